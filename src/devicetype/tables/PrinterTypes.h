#pragma once

// The device types of the printers.

#include "devicetype/tables/TypeWords.h"

namespace velmo::types {

// clang-format off
inline constexpr FlagId kPrinterFlags[] = {TopBottomTrim13x19, DeviceBindMargin, PaperTypeSwitch, TonerDensity,
    HighResolutionHalftone, Conflicts1200Dpi, OfficeHalftone};

inline constexpr TypeCapabilities kType1 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1200, 12000}, .width = {640, 3048}, .absentSizes = sizes::kWithout1, .media = media::kOffers1,
    .details = &kDetails1, .familyFlags = kPrinterFlags,
    .flags = {LongPaper, SpecialImageMode, MixedPaper, TrayCheck, SpecialImageProcess, DuplexCheck, FixColor,
        WrinkleEscape, BarcodeAdjust, Plain1NamedPlain, ManualDuplex, MonoDepth, DensityAdjust, HyperSharpness,
        ObjectiveDefault2, HostCms, GrayCompensationDefault, ColorModeExtension, TqlaSecured, UnicodeTqla}};

inline constexpr TypeCapabilities kType2 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout2, .media = media::kOffers2,
    .details = &kDetails2, .familyFlags = kPrinterFlags,
    .flags = {SuperSmoothing, MixedPaper, TrayCheck, DuplexCheck, SpecialServiceA, SpecialServiceC, CurlPaperAdjust,
        WrinkleEscape, BarcodeAdjust, Plain1NamedPlain, ManualDuplex, DensityAdjust, HyperSharpness, MonoQualityRefine,
        Resolution1200, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType3 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout2, .media = media::kOffers3,
    .details = &kDetails3, .familyFlags = kPrinterFlags,
    .flags = {SuperSmoothing, MixedPaper, TrayCheck, DuplexCheck, SpecialServiceA, BarcodeAdjust, Plain1NamedPlain,
        ManualDuplex, DensityAdjust, HyperSharpness, MonoQualityRefine, Resolution1200, TqlaSecured, UnicodeTqla,
        MixedPaperA4A5}};

inline constexpr TypeCapabilities kType4 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout4, .media = media::kOffers4,
    .details = &kDetails4, .familyFlags = kPrinterFlags,
    .flags = {SuperSmoothing, MixedPaper, TrayCheck, DuplexCheck, PlainPaperMode, SpecialServiceA, SpecialServiceB,
        DeviceTransparency, Plain1NamedPlain, DensityAdjust, Resolution1200, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType5 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout4, .media = media::kOffers4,
    .details = &kDetails5, .familyFlags = kPrinterFlags,
    .flags = {TrayCheck, DuplexCheck, PlainPaperMode, SpecialServiceA, SpecialServiceB, DeviceTransparency,
        Plain1NamedPlain, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType6 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout4, .media = media::kOffers4,
    .details = &kDetails6, .familyFlags = kPrinterFlags,
    .flags = {SuperSmoothing, MixedPaper, TrayCheck, DuplexCheck, PlainPaperMode, SpecialServiceA, SpecialServiceB,
        DeviceTransparency, Plain1NamedPlain, DensityAdjust, Resolution1200, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType7 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout4, .media = media::kOffers4,
    .details = &kDetails7, .familyFlags = kPrinterFlags,
    .flags = {SuperSmoothing, MixedPaper, TrayCheck, DuplexCheck, SpecialServiceA, SpecialServiceB, SpecialServiceC,
        CurlPaperAdjust, WrinkleEscape, DeviceTransparency, Plain1NamedPlain, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType8 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout2, .media = media::kOffers4,
    .details = &kDetails8, .familyFlags = kPrinterFlags,
    .flags = {SuperSmoothing, MixedPaper, TrayCheck, DuplexCheck, SpecialServiceA, SpecialServiceB, SpecialServiceC,
        CurlPaperAdjust, WrinkleEscape, DeviceTransparency, Plain1NamedPlain, DensityAdjust, Resolution1200,
        MixedPaperA4A5}};

inline constexpr TypeCapabilities kType9 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .duplex = false, .length = {1270, 12000}, .width = {762, 3120}, .absentSizes = sizes::kWithout9,
    .media = media::kOffers9, .details = &kDetails9, .familyFlags = kPrinterFlags,
    .flags = {LongPaper, SuperSmoothing, MixedPaper, TrayCheck, SpecialServiceA, SpecialServiceB, WrinkleEscape,
        BarcodeAdjust, FormMode, DeviceTransparency, Plain1NamedPlain, DensityAdjust, Resolution1200}};

inline constexpr TypeCapabilities kType10 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 12000}, .width = {762, 3120}, .absentSizes = sizes::kWithout9, .media = media::kOffers9,
    .details = &kDetails9, .familyFlags = kPrinterFlags,
    .flags = {LongPaper, SuperSmoothing, MixedPaper, TrayCheck, DuplexCheck, SpecialServiceA, SpecialServiceB,
        WrinkleEscape, BarcodeAdjust, FormMode, DeviceTransparency, Plain1NamedPlain, ManualDuplex, DensityAdjust,
        Resolution1200}};

inline constexpr TypeCapabilities kType11 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout2, .media = media::kOffers11,
    .details = &kDetails11, .familyFlags = kPrinterFlags,
    .flags = {SpecialImageMode, MixedPaper, TrayCheck, SpecialImageProcess, DuplexCheck, FixColor, WrinkleEscape,
        BarcodeAdjust, Plain1NamedPlain, ManualDuplex, MonoDepth, DensityAdjust, HyperSharpness, ObjectiveDefault2,
        HostCms, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType12 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout12, .media = media::kOffers12,
    .details = &kDetails12, .familyFlags = kPrinterFlags,
    .flags = {SpecialImageMode, MixedPaper, TrayCheck, SpecialImageProcess, DuplexCheck, FixColor, DeviceTransparency,
        Plain1NamedPlain, ManualDuplex, MonoDepth, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType13 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout12, .media = media::kOffers12,
    .details = &kDetails13, .familyFlags = kPrinterFlags,
    .flags = {SpecialImageMode, MixedPaper, TrayCheck, SpecialImageProcess, DuplexCheck, FixColor, DeviceTransparency,
        Plain1NamedPlain, ManualDuplex, MonoDepth, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType14 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout2, .media = media::kOffers14,
    .details = &kDetails14, .familyFlags = kPrinterFlags,
    .flags = {MixedPaper, TrayCheck, SpecialImageProcess, DuplexCheck, FixColor, DeviceTransparency, Plain1NamedPlain,
        ManualDuplex, MonoDepth, DensityAdjust, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType15 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1200, 12000}, .width = {762, 3048}, .absentSizes = sizes::kWithout15, .media = media::kOffers15,
    .details = &kDetails15, .familyFlags = kPrinterFlags,
    .flags = {LongPaper, SpecialImageMode, MixedPaper, TrayCheck, SpecialImageProcess, DuplexCheck, FixColor,
        PlainPaperMode, BarcodeAdjust, DeviceTransparency, Plain1NamedPlain, ManualDuplex, MonoDepth, DensityAdjust,
        Resolution1200, HostCms, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType16 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout2, .media = media::kOffers16,
    .details = &kDetails2, .familyFlags = kPrinterFlags,
    .flags = {SuperSmoothing, MixedPaper, TrayCheck, DuplexCheck, SpecialServiceA, SpecialServiceC, CurlPaperAdjust,
        WrinkleEscape, BarcodeAdjust, Plain1NamedPlain, ManualDuplex, DensityAdjust, HyperSharpness, MonoQualityRefine,
        Resolution1200, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType17 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .duplex = false, .length = {1270, 12000}, .width = {762, 3120}, .absentSizes = sizes::kWithout17,
    .media = media::kOffers17, .details = &kDetails17, .familyFlags = kPrinterFlags,
    .flags = {SecurePrint, LongPaper, DeviceSort, SuperSmoothing, MixedPaper, BarcodeAdjust, LineRefine,
        DotThinningMode, MediaLibrary, UserPaperWeightCheck, DensityAdjust, MonoQualityRefine, Resolution1200,
        TqlaSecured, UnicodeTqla}};

inline constexpr TypeCapabilities kType18 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 12000}, .width = {762, 3120}, .absentSizes = sizes::kWithout18, .media = media::kOffers17,
    .details = &kDetails17, .familyFlags = kPrinterFlags,
    .flags = {SecurePrint, LongPaper, DeviceSort, SuperSmoothing, MixedPaper, BarcodeAdjust, LineRefine,
        DotThinningMode, MediaLibrary, UserPaperWeightCheck, DensityAdjust, MonoQualityRefine, Resolution1200,
        TqlaSecured, UnicodeTqla, UseSpecificConflict}};

inline constexpr TypeCapabilities kType19 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout19, .media = media::kOffers19,
    .details = &kDetails19, .familyFlags = kPrinterFlags,
    .flags = {SecurePrint, DeviceSort, SpecialImageMode, MixedPaper, FixColor, BarcodeAdjust, MediaLibrary, MonoDepth,
        DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed,
        DownloadCustomProfile, GrayCompensationDefault, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType20 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout20, .media = media::kOffers20,
    .details = &kDetails20, .familyFlags = kPrinterFlags,
    .flags = {SecurePrint, DeviceSort, SuperSmoothing, MixedPaper, TrayCheck, DuplexCheck, BarcodeAdjust, LineRefine,
        DotThinningMode, MediaLibrary, DensityAdjust, MonoQualityRefine, Resolution1200, TqlaSecured, UnicodeTqla,
        UseSpecificConflict, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType21 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1200, 12000}, .width = {640, 3200}, .absentSizes = sizes::kWithout21, .media = media::kOffers21,
    .details = &kDetails21, .familyFlags = kPrinterFlags,
    .flags = {SecurePrint, LongPaper, DeviceSort, SpecialImageMode, MixedPaper, TrayCheck, DuplexCheck, FixColor,
        WrinkleEscape, BarcodeAdjust, MediaLibrary, MonoDepth, DensityAdjust, HyperSharpness, TonerVolumeAdjustment,
        TonerVolumeForColor, TrueCms, Resolution1200, DownloadCustomProfile, GrayCompensationDefault,
        ColorModeExtension, TqlaSecured, UnicodeTqla, UseSpecificConflict}};

inline constexpr TypeCapabilities kType22 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout20, .media = media::kOffers19,
    .details = &kDetails19, .tonerStatusDetail = 0x80050000, .familyFlags = kPrinterFlags,
    .flags = {SecurePrint, DeviceSort, SpecialImageMode, MixedPaper, FixColor, BarcodeAdjust, MediaLibrary, MonoDepth,
        DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed,
        DownloadCustomProfile, GrayCompensationDefault, TqlaSecured, UnicodeTqla, UseSpecificConflict, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType23 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1200, 13200}, .width = {640, 2970}, .absentSizes = sizes::kWithout23, .media = media::kOffers23,
    .details = &kDetails21, .tonerStatusDetail = 0x80050000, .familyFlags = kPrinterFlags,
    .flags = {SecurePrint, LongPaper, DeviceSort, SpecialImageMode, MixedPaper, TrayCheck, DuplexCheck, FixColor,
        WrinkleEscape, BarcodeAdjust, MediaLibrary, MonoDepth, DensityAdjust, HyperSharpness, TonerVolumeAdjustment,
        TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile, GrayCompensationDefault,
        TqlaSecured, UnicodeTqla, UseSpecificConflict}};

inline constexpr TypeCapabilities kType24 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1200, 13200}, .width = {640, 2970}, .absentSizes = sizes::kWithout23, .media = media::kOffers23,
    .details = &kDetails21, .familyFlags = kPrinterFlags,
    .flags = {SecurePrint, LongPaper, DeviceSort, SpecialImageMode, MixedPaper, TrayCheck, DuplexCheck, FixColor,
        WrinkleEscape, BarcodeAdjust, MediaLibrary, MonoDepth, DensityAdjust, HyperSharpness, TonerVolumeAdjustment,
        TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile, GrayCompensationDefault,
        TqlaSecured, UnicodeTqla, UseSpecificConflict}};

inline constexpr TypeCapabilities kType25 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1200, 13200}, .width = {640, 2970}, .absentSizes = sizes::kWithout23, .media = media::kOffers25,
    .details = &kDetails21, .tonerStatusDetail = 0x80050000, .familyFlags = kPrinterFlags,
    .flags = {SecurePrint, LongPaper, DeviceSort, SpecialImageMode, MixedPaper, DuplexCheck, BarcodeAdjust,
        MediaLibrary, MonoDepth, DensityAdjust, HyperSharpness, TrueCms, MonoQualityRefine, Resolution1200, TqlaSecured,
        UnicodeTqla, SpecialMonochrome, UseSpecificConflict}};

inline constexpr const TypeCapabilities* kPrinterTypes[] = {
    &kType1, &kType2, &kType3, &kType4, &kType5, &kType6, &kType7, &kType8, &kType9, &kType10, &kType11, &kType12,
    &kType13, &kType14, &kType15, &kType16, &kType17, &kType18, &kType19, &kType20, &kType21, &kType22, &kType23,
    &kType24, &kType25};
// clang-format on

}  // namespace velmo::types
