#pragma once

// The device types of the compact multifunction devices.

#include "devicetype/tables/TypeWords.h"

namespace velmo::types {

// clang-format off
inline constexpr FlagId kCompactMfpFlags[] = {TopBottomTrim13x19, Conflicts1200Dpi, OfficeHalftone, LowEndDevice};

inline constexpr TypeCapabilities kType26 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout2, .media = media::kOffers26,
    .details = &kDetails26, .familyFlags = kCompactMfpFlags,
    .flags = {SuperSmoothing, MixedPaper, TrayCheck, DuplexCheck, SpecialServiceA, SpecialServiceC, CurlPaperAdjust,
        WrinkleEscape, BarcodeAdjust, DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, ManualDuplex,
        SelectPaperType, PaperTypeSwitch, TonerDensity, DensityAdjust, HyperSharpness, MonoQualityRefine,
        Resolution1200, HighResolutionHalftone, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType27 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout2, .media = media::kOffers27,
    .details = &kDetails27, .familyFlags = kCompactMfpFlags,
    .flags = {SpecialServiceA, NumberedHeavyPaperNames, ManualDuplex, RoughNamedBond, MonoDepth, TonerDensity,
        DensityAdjust, HyperSharpness, MonoQualityRefine, Resolution1200, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType28 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout2, .media = media::kOffers27,
    .details = &kDetails27, .familyFlags = kCompactMfpFlags,
    .flags = {SpecialServiceA, NumberedHeavyPaperNames, ManualDuplex, RoughNamedBond, TonerDensity, DensityAdjust,
        HyperSharpness, MonoQualityRefine, Resolution1200, UnicodeTqla, PaperSourceNs, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType29 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout2, .media = media::kOffers29,
    .details = &kDetails29, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SuperSmoothing, MixedPaper, SpecialServiceA, SpecialServiceC, CurlPaperAdjust, WrinkleEscape,
        BarcodeAdjust, DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, SelectPaperType, PaperTypeSwitch,
        TonerDensity, DensityAdjust, HyperSharpness, MonoQualityRefine, Resolution1200, HighResolutionHalftone,
        TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType30 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout2, .media = media::kOffers26,
    .details = &kDetails26, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SuperSmoothing, MixedPaper, SpecialServiceA, SpecialServiceC, CurlPaperAdjust, WrinkleEscape,
        BarcodeAdjust, DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, SelectPaperType, PaperTypeSwitch,
        TonerDensity, DensityAdjust, HyperSharpness, MonoQualityRefine, Resolution1200, HighResolutionHalftone,
        TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType31 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout31, .media = media::kOffers31,
    .details = &kDetails31, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, MixedPaper, TrayCheck, FixColor, WrinkleEscape, BarcodeAdjust,
        DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, ManualDuplex, SelectPaperType, PaperTypeSwitch,
        MonoDepth, TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TrueCms, Resolution1200,
        ChinaRed, DownloadCustomProfile, GrayCompensationDefault, UnicodeTqla, BarcodeAdjustDefault, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType32 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout31, .media = media::kOffers32,
    .details = &kDetails31, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, MixedPaper, TrayCheck, DuplexCheck, FixColor, WrinkleEscape, BarcodeAdjust,
        DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, ManualDuplex, SelectPaperType, PaperTypeSwitch,
        MonoDepth, TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TrueCms, Resolution1200,
        ChinaRed, DownloadCustomProfile, GrayCompensationDefault, UnicodeTqla, BarcodeAdjustDefault, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType33 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout31, .media = media::kOffers33,
    .details = &kDetails31, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, MixedPaper, FixColor, WrinkleEscape, BarcodeAdjust, DeviceBindMargin,
        BannerPage, PrintStartPosition, HostSort, SpecialPrintMode, SelectPaperType, PaperTypeSwitch, MonoDepth,
        TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TrueCms, Resolution1200, ChinaRed,
        DownloadCustomProfile, GrayCompensationDefault, UnicodeTqla, BarcodeAdjustDefault, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType34 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout31, .media = media::kOffers34,
    .details = &kDetails31, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, MixedPaper, FixColor, WrinkleEscape, BarcodeAdjust, DeviceBindMargin,
        BannerPage, PrintStartPosition, HostSort, SelectPaperType, PaperTypeSwitch, MonoDepth, TonerDensity,
        DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        GrayCompensationDefault, UnicodeTqla, BarcodeAdjustDefault, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType35 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {1397, 12000}, .width = {984, 3200}, .absentSizes = sizes::kWithout35, .media = media::kOffers35,
    .details = &kDetails35, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, LongPaper, DeviceRotate, SpecialImageMode, MixedPaper, FixColor, BookletShift,
        DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, SelectPaperType, PaperTypeSwitch, MonoDepth,
        TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TonerVolumeForColor, TrueCms,
        Resolution1200, ChinaRed, DownloadCustomProfile, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType36 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .duplex = false, .length = {1480, 4318}, .width = {950, 2970}, .absentSizes = sizes::kWithout18,
    .media = media::kOffers36, .details = &kDetails36, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, DeviceRotate, MixedPaper, DeviceBindMargin, PaperTypeSwitch, TonerDensity, DensityAdjust,
        HyperSharpness, MonoQualityRefine, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType37 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout31, .media = media::kOffers37,
    .details = &kDetails37, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, MixedPaper, FixColor, WrinkleEscape, BarcodeAdjust, DeviceBindMargin,
        BannerPage, PrintStartPosition, HostSort, SelectPaperType, PaperTypeSwitch, MonoDepth, TonerDensity,
        DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        GrayCompensationDefault, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType38 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout31, .media = media::kOffers37,
    .details = &kDetails38, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, MixedPaper, FixColor, WrinkleEscape, BarcodeAdjust, DeviceBindMargin,
        BannerPage, PrintStartPosition, HostSort, SelectPaperType, PaperTypeSwitch, MonoDepth, TonerDensity,
        DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        GrayCompensationDefault, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType39 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout31, .media = media::kOffers39,
    .details = &kDetails37, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, MixedPaper, FixColor, WrinkleEscape, BarcodeAdjust, DeviceBindMargin,
        BannerPage, PrintStartPosition, HostSort, SelectPaperType, PaperTypeSwitch, MonoDepth, TonerDensity,
        DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        GrayCompensationDefault, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType40 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout31, .media = media::kOffers39,
    .details = &kDetails38, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, MixedPaper, FixColor, WrinkleEscape, BarcodeAdjust, DeviceBindMargin,
        BannerPage, PrintStartPosition, HostSort, SelectPaperType, PaperTypeSwitch, MonoDepth, TonerDensity,
        DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        GrayCompensationDefault, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType41 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout31, .media = media::kOffers37,
    .details = &kDetails37, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, MixedPaper, TrayCheck, DuplexCheck, FixColor, WrinkleEscape, BarcodeAdjust,
        DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, ManualDuplex, SelectPaperType, PaperTypeSwitch,
        MonoDepth, TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TrueCms, Resolution1200,
        ChinaRed, DownloadCustomProfile, GrayCompensationDefault, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType42 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout31, .media = media::kOffers37,
    .details = &kDetails38, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, MixedPaper, TrayCheck, DuplexCheck, FixColor, WrinkleEscape, BarcodeAdjust,
        DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, ManualDuplex, SelectPaperType, PaperTypeSwitch,
        MonoDepth, TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TrueCms, Resolution1200,
        ChinaRed, DownloadCustomProfile, GrayCompensationDefault, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType43 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout31, .media = media::kOffers39,
    .details = &kDetails38, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, MixedPaper, TrayCheck, DuplexCheck, FixColor, WrinkleEscape, BarcodeAdjust,
        DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, ManualDuplex, SelectPaperType, PaperTypeSwitch,
        MonoDepth, TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TrueCms, Resolution1200,
        ChinaRed, DownloadCustomProfile, GrayCompensationDefault, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType44 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3560}, .width = {762, 2160}, .absentSizes = sizes::kWithout2, .media = media::kOffers44,
    .details = &kDetails44, .familyFlags = kCompactMfpFlags,
    .flags = {PlainPaperMode, SpecialServiceA, SpecialServiceB, BarcodeAdjust, DeviceBindMargin, BannerPage,
        SpecialServiceBDefault, SelectPaperType, PaperTypeSwitch, TonerDensity, DensityAdjust, Resolution1200,
        HighResolutionHalftone, TqlaSecured, UnicodeTqla, BarcodeAdjustDefault, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType45 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3560}, .width = {762, 2160}, .absentSizes = sizes::kWithout2, .media = media::kOffers44,
    .details = &kDetails45, .familyFlags = kCompactMfpFlags,
    .flags = {PlainPaperMode, SpecialServiceA, SpecialServiceB, BarcodeAdjust, DeviceBindMargin, BannerPage,
        SpecialServiceBDefault, SelectPaperType, PaperTypeSwitch, TonerDensity, DensityAdjust, Resolution1200,
        HighResolutionHalftone, TqlaSecured, UnicodeTqla, BarcodeAdjustDefault, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType46 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::NoBaseTray,
    .length = {1270, 3560}, .width = {762, 2160}, .absentSizes = sizes::kWithout31, .media = media::kOffers46,
    .details = &kDetails46, .familyFlags = kCompactMfpFlags,
    .flags = {SpecialServiceA, SpecialPrintMode, NumberedHeavyPaperNames, PaperTypeSwitch, RoughNamedBond, TonerDensity,
        DensityAdjust, Resolution1200, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType47 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::NoBaseTray,
    .duplex = false, .length = {1270, 3560}, .width = {762, 2160}, .absentSizes = sizes::kWithout31,
    .media = media::kOffers46, .details = &kDetails46, .familyFlags = kCompactMfpFlags,
    .flags = {SpecialServiceA, SpecialPrintMode, NumberedHeavyPaperNames, PaperTypeSwitch, RoughNamedBond, TonerDensity,
        DensityAdjust, Resolution1200, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType48 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3560}, .width = {762, 2160}, .absentSizes = sizes::kWithout31, .media = media::kOffers48,
    .details = &kDetails44, .familyFlags = kCompactMfpFlags,
    .flags = {PlainPaperMode, SpecialServiceA, SpecialServiceB, BarcodeAdjust, DeviceBindMargin, SpecialServiceBDefault,
        SelectPaperType, PaperTypeSwitch, TonerDensity, DensityAdjust, Resolution1200, HighResolutionHalftone,
        TqlaSecured, UnicodeTqla, BarcodeAdjustDefault, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType49 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3560}, .width = {762, 2160}, .absentSizes = sizes::kWithout31, .media = media::kOffers49,
    .details = &kDetails49, .familyFlags = kCompactMfpFlags,
    .flags = {SpecialServiceA, SpecialServiceB, SpecialServiceC, CurlPaperAdjust, WrinkleEscape, BarcodeAdjust,
        DeviceBindMargin, SpecialServiceBDefault, SelectPaperType, PaperTypeSwitch, TonerDensity, DensityAdjust,
        Resolution1200, HighResolutionHalftone, TqlaSecured, UnicodeTqla, WrinkleEscapeDefault, BarcodeAdjustDefault,
        MixedPaperA4A5}};

inline constexpr TypeCapabilities kType50 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout50, .media = media::kOffers50,
    .details = &kDetails50, .familyFlags = kCompactMfpFlags,
    .flags = {SpecialImageMode, BarcodeAdjust, DeviceBindMargin, SelectPaperType, PaperTypeSwitch, ThinNamedPlain,
        MonoDepth, TonerDensity, DensityAdjust, ChinaRed, DepthDefault, TqlaSecured, UnicodeTqla, BarcodeAdjustDefault,
        MixedPaperA4A5}};

inline constexpr TypeCapabilities kType51 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1480, 3556}, .width = {984, 2160}, .absentSizes = sizes::kWithout50, .media = media::kOffers51,
    .details = &kDetails51, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, DeviceBindMargin, PrintStartPosition, PaperTypeSwitch, MonoDepth,
        TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TonerVolumeForColor, ObjectiveDefault2,
        TqlaSecured, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType52 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3560}, .width = {762, 2160}, .absentSizes = sizes::kWithout52, .media = media::kOffers52,
    .details = &kDetails52, .familyFlags = kCompactMfpFlags,
    .flags = {SpecialImageProcess, DeviceBindMargin, BannerPage, PaperTypeSwitch, MonoDepth, TonerDensity,
        MonoQualityRefine, DepthDefault, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType53 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3560}, .width = {760, 2160}, .absentSizes = sizes::kWithout50, .media = media::kOffers53,
    .details = &kDetails53, .familyFlags = kCompactMfpFlags,
    .flags = {SuperSmoothing, DeviceBindMargin, BannerPage, PaperTypeSwitch, TonerDensity, DensityAdjust,
        HighResolutionHalftone, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType54 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3560}, .width = {760, 2160}, .absentSizes = sizes::kWithout50, .media = media::kOffers54,
    .details = &kDetails54, .familyFlags = kCompactMfpFlags,
    .flags = {SuperSmoothing, DeviceBindMargin, BannerPage, PaperTypeSwitch, HighResolutionHalftone, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType55 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1400, 6300}, .width = {990, 2160}, .absentSizes = sizes::kWithout52, .media = media::kOffers55,
    .details = &kDetails55, .familyFlags = kCompactMfpFlags,
    .flags = {LongPaper, DeviceSort, SuperSmoothing, MixedPaper, LineRefine, DeviceBindMargin, BannerPage,
        PrepunchedNamed3Hole, HighResolutionHalftone, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType56 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1480, 6300}, .width = {990, 2970}, .absentSizes = sizes::kWithout56, .media = media::kOffers56,
    .details = &kDetails56, .familyFlags = kCompactMfpFlags,
    .flags = {LongPaper, DeviceSort, DeviceBooklet, SuperSmoothing, MixedPaper, LineRefine, DeviceBindMargin,
        BannerPage, PaperTypeSwitch, PrepunchedNamed3Hole, HighResolutionHalftone, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType57 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes2,
    .length = {1480, 6300}, .width = {990, 2970}, .absentSizes = sizes::kWithout56, .media = media::kOffers56,
    .details = &kDetails56, .familyFlags = kCompactMfpFlags,
    .flags = {LongPaper, DeviceSort, DeviceBooklet, SuperSmoothing, MixedPaper, LineRefine, DeviceBindMargin,
        BannerPage, PaperTypeSwitch, PrepunchedNamed3Hole, HighResolutionHalftone, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType58 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3560}, .width = {762, 2160}, .absentSizes = sizes::kWithout52, .media = media::kOffers52,
    .details = &kDetails52, .familyFlags = kCompactMfpFlags,
    .flags = {SuperSmoothing, SpecialImageProcess, DeviceBindMargin, BannerPage, PaperTypeSwitch, MonoDepth,
        DownloadCustomProfile, DepthDefault, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType59 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1480, 3556}, .width = {984, 2160}, .absentSizes = sizes::kWithout50, .media = media::kOffers59,
    .details = &kDetails51, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, DeviceBindMargin, PrintStartPosition, PaperTypeSwitch, MonoDepth,
        TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TonerVolumeForColor, ObjectiveDefault2,
        TqlaSecured, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType60 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout2, .media = media::kOffers60,
    .details = &kDetails26, .familyFlags = kCompactMfpFlags,
    .flags = {SuperSmoothing, MixedPaper, TrayCheck, DuplexCheck, SpecialServiceA, CurlPaperAdjust, WrinkleEscape,
        BarcodeAdjust, DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, StillnessMode, ManualDuplex,
        SelectPaperType, PaperTypeSwitch, TonerDensity, DensityAdjust, HyperSharpness, MonoQualityRefine,
        Resolution1200, HighResolutionHalftone, TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType61 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout2, .media = media::kOffers61,
    .details = &kDetails29, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SuperSmoothing, MixedPaper, SpecialServiceA, CurlPaperAdjust, WrinkleEscape, BarcodeAdjust,
        DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, StillnessMode, SelectPaperType, PaperTypeSwitch,
        TonerDensity, DensityAdjust, HyperSharpness, MonoQualityRefine, Resolution1200, HighResolutionHalftone,
        TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType62 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout2, .media = media::kOffers60,
    .details = &kDetails26, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SuperSmoothing, MixedPaper, SpecialServiceA, CurlPaperAdjust, WrinkleEscape, BarcodeAdjust,
        DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, StillnessMode, SelectPaperType, PaperTypeSwitch,
        TonerDensity, DensityAdjust, HyperSharpness, MonoQualityRefine, Resolution1200, HighResolutionHalftone,
        TqlaSecured, UnicodeTqla, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType63 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {1397, 12000}, .width = {984, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers63,
    .details = &kDetails35, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, LongPaper, DeviceRotate, SpecialImageMode, MixedPaper, FixColor, BookletShift,
        DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, SelectPaperType, PaperTypeSwitch, MonoDepth,
        TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TonerVolumeForColor, TrueCms,
        Resolution1200, ChinaRed, DownloadCustomProfile, GrayCompensationDefault, TqlaSecured, UnicodeTqla,
        MixedPaperA4A5}};

inline constexpr const TypeCapabilities& kType64 = kType60;

inline constexpr const TypeCapabilities& kType65 = kType62;

inline constexpr const TypeCapabilities& kType66 = kType43;

inline constexpr const TypeCapabilities& kType67 = kType40;

inline constexpr const TypeCapabilities& kType68 = kType61;

inline constexpr TypeCapabilities kType69 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3560}, .width = {760, 2160}, .absentSizes = sizes::kWithout2, .media = media::kOffers69,
    .details = &kDetails69, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, MixedPaper, FixColor, BarcodeAdjust, DeviceBindMargin, BannerPage,
        PrintStartPosition, HostSort, SelectPaperType, PaperTypeSwitch, MonoDepth, TonerDensity, DensityAdjust,
        HyperSharpness, TonerVolumeAdjustment, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        GrayCompensationDefault, TqlaSecured, UnicodeTqla, UseSpecificConflict, BarcodeAdjustDefault}};

inline constexpr TypeCapabilities kType70 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3560}, .width = {760, 2160}, .absentSizes = sizes::kWithout2, .media = media::kOffers69,
    .details = &kDetails70, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, MixedPaper, FixColor, BarcodeAdjust, DeviceBindMargin, BannerPage,
        PrintStartPosition, HostSort, SelectPaperType, PaperTypeSwitch, MonoDepth, TonerDensity, DensityAdjust,
        HyperSharpness, TonerVolumeAdjustment, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        GrayCompensationDefault, TqlaSecured, UnicodeTqla, UseSpecificConflict, BarcodeAdjustDefault}};

inline constexpr TypeCapabilities kType71 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3560}, .width = {760, 2160}, .absentSizes = sizes::kWithout2, .media = media::kOffers69,
    .details = &kDetails69, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, MixedPaper, TrayCheck, DuplexCheck, FixColor, BarcodeAdjust,
        DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, ManualDuplex, SelectPaperType, PaperTypeSwitch,
        MonoDepth, TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TrueCms, Resolution1200,
        ChinaRed, DownloadCustomProfile, GrayCompensationDefault, TqlaSecured, UnicodeTqla, UseSpecificConflict,
        BarcodeAdjustDefault}};

inline constexpr TypeCapabilities kType72 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3560}, .width = {760, 2160}, .absentSizes = sizes::kWithout2, .media = media::kOffers69,
    .details = &kDetails70, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SpecialImageMode, MixedPaper, TrayCheck, DuplexCheck, FixColor, BarcodeAdjust,
        DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, ManualDuplex, SelectPaperType, PaperTypeSwitch,
        MonoDepth, TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TrueCms, Resolution1200,
        ChinaRed, DownloadCustomProfile, GrayCompensationDefault, TqlaSecured, UnicodeTqla, UseSpecificConflict,
        BarcodeAdjustDefault}};

inline constexpr TypeCapabilities kType73 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .duplex = false, .length = {1397, 4318}, .width = {950, 2970}, .absentSizes = sizes::kWithout17,
    .media = media::kOffers73, .details = &kDetails73, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, DeviceRotate, MixedPaper, PaperTypeSwitch, TonerDensity, DensityAdjust, HyperSharpness,
        MonoQualityRefine, TqlaSecured, UnicodeTqla, UseSpecificConflict, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType74 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3560}, .width = {760, 2160}, .absentSizes = sizes::kWithout2, .media = media::kOffers74,
    .details = &kDetails74, .familyFlags = kCompactMfpFlags,
    .flags = {SuperSmoothing, SpecialServiceA, CurlPaperAdjust, DeviceBindMargin, BannerPage, PrintStartPosition,
        HostSort, StillnessMode, ManualDuplex, SelectPaperType, PaperTypeSwitch, TonerDensity, DensityAdjust,
        HyperSharpness, MonoQualityRefine, Resolution1200, TqlaSecured, UnicodeTqla, UseSpecificConflict, PaperSourceNs,
        MixedPaperA4A5}};

inline constexpr TypeCapabilities kType75 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1397, 4318}, .width = {950, 2970}, .absentSizes = sizes::kWithout17, .media = media::kOffers73,
    .details = &kDetails75, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, DeviceRotate, SuperSmoothing, MixedPaper, DeviceBindMargin, BannerPage, PrintStartPosition,
        HostSort, SelectPaperType, PaperTypeSwitch, TonerDensity, DensityAdjust, HyperSharpness, MonoQualityRefine,
        Resolution1200, TqlaSecured, UnicodeTqla, UseSpecificConflict, BarcodeAdjustDefault}};

inline constexpr TypeCapabilities kType76 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout2, .media = media::kOffers76,
    .details = &kDetails76, .tonerStatusDetail = 0x80050010, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SuperSmoothing, MixedPaper, TrayCheck, DuplexCheck, SpecialServiceA, CurlPaperAdjust,
        WrinkleEscape, BarcodeAdjust, DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, StillnessMode,
        ManualDuplex, SelectPaperType, PaperTypeSwitch, TonerDensity, DensityAdjust, HyperSharpness, MonoQualityRefine,
        Resolution1200, HighResolutionHalftone, TqlaSecured, UnicodeTqla, UseSpecificConflict, BarcodeAdjustDefault,
        MixedPaperA4A5}};

inline constexpr TypeCapabilities kType77 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout2, .media = media::kOffers76,
    .details = &kDetails76, .tonerStatusDetail = 0x80070010, .familyFlags = kCompactMfpFlags,
    .flags = {SecurePrint, SuperSmoothing, MixedPaper, SpecialServiceA, CurlPaperAdjust, WrinkleEscape, BarcodeAdjust,
        DeviceBindMargin, BannerPage, PrintStartPosition, HostSort, StillnessMode, SelectPaperType, PaperTypeSwitch,
        TonerDensity, DensityAdjust, HyperSharpness, MonoQualityRefine, Resolution1200, HighResolutionHalftone,
        TqlaSecured, UnicodeTqla, UseSpecificConflict, BarcodeAdjustDefault, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType78 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3560}, .width = {760, 2160}, .absentSizes = sizes::kWithout2, .media = media::kOffers78,
    .details = &kDetails78, .tonerStatusDetail = 0x80070010, .familyFlags = kCompactMfpFlags,
    .flags = {SuperSmoothing, SpecialServiceA, BarcodeAdjust, DeviceBindMargin, BannerPage, PrintStartPosition,
        HostSort, StillnessMode, SelectPaperType, PaperTypeSwitch, TonerDensity, DensityAdjust, HyperSharpness,
        MonoQualityRefine, Resolution1200, TqlaSecured, UnicodeTqla, UseSpecificConflict, PaperSourceNs,
        BarcodeAdjustDefault, MixedPaperA4A5}};

inline constexpr TypeCapabilities kType79 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3560}, .width = {760, 2160}, .absentSizes = sizes::kWithout2, .media = media::kOffers78,
    .details = &kDetails78, .tonerStatusDetail = 0x80050010, .familyFlags = kCompactMfpFlags,
    .flags = {SuperSmoothing, SpecialServiceA, BarcodeAdjust, DeviceBindMargin, BannerPage, PrintStartPosition,
        HostSort, StillnessMode, SelectPaperType, PaperTypeSwitch, TonerDensity, DensityAdjust, HyperSharpness,
        MonoQualityRefine, Resolution1200, TqlaSecured, UnicodeTqla, UseSpecificConflict, PaperSourceNs,
        BarcodeAdjustDefault, MixedPaperA4A5}};

inline constexpr const TypeCapabilities* kCompactMfpTypes[] = {
    &kType26, &kType27, &kType28, &kType29, &kType30, &kType31, &kType32, &kType33, &kType34, &kType35, &kType36,
    &kType37, &kType38, &kType39, &kType40, &kType41, &kType42, &kType43, &kType44, &kType45, &kType46, &kType47,
    &kType48, &kType49, &kType50, &kType51, &kType52, &kType53, &kType54, &kType55, &kType56, &kType57, &kType58,
    &kType59, &kType60, &kType61, &kType62, &kType63, &kType64, &kType65, &kType66, &kType67, &kType68, &kType69,
    &kType70, &kType71, &kType72, &kType73, &kType74, &kType75, &kType76, &kType77, &kType78, &kType79};
// clang-format on

}  // namespace velmo::types
