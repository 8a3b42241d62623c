#pragma once

// The device types of the high-volume multifunction devices.

#include "devicetype/tables/OfficeMfpTypes.h"
#include "devicetype/tables/TypeWords.h"

namespace velmo::types {

// clang-format off
inline constexpr FlagId kHighVolumeMfpFlags[] = {SecurePrint, BoxStore, DeviceOverlay, LongPaper, DeviceSort,
    DeviceBooklet, DeviceRotate, FaceOfOutputCopies, CopyNumbering, MixedPaper, TopBottomTrim13x19, DeviceBindMargin,
    BannerPage, PrintStartPosition, DeviceTransparency, FrontBackCover, InsertSheet, MediaLibrary, PaperTypeSwitch,
    Resolution1200, HighResolutionHalftone, HoldQueue, MixedPaperA4A5};

inline constexpr TypeCapabilities kType145 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout145, .media = media::kOffers81,
    .details = &kDetails80, .familyFlags = kHighVolumeMfpFlags,
    .flags = {BoxHold, TimingPrint, SuperSmoothing, LineRefine, BookletShift, SaddleFold, SelectPaperType,
        PrintOnInsertedTabs, CarbonCopy, GetCalibration, TonerDensity, DensityAdjust, MonoQualityRefine, TqlaSecured,
        OfficeHalftone, UnicodeTqla, SaddleFoldPaperOrderRevised}};

inline constexpr TypeCapabilities kType146 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {900, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers146,
    .details = &kDetails84, .familyFlags = kHighVolumeMfpFlags,
    .flags = {BoxHold, TimingPrint, BookletShift, SaddleFold, SelectPaperType, PrintOnInsertedTabs, CarbonCopy,
        TonerDensity, DensityAdjust, Sharpness, ImageCompression, Trapping, HyperSharpness, StrokeWidth,
        TonerVolumeAdjustment, TrueCms, ChinaRed, DownloadCustomProfile, HyperSharpnessPrinterDefault, TqlaSecured,
        UnicodeTqla, SaddleFoldPaperOrderRevised}};

inline constexpr TypeCapabilities kType147 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout147, .media = media::kOffers81,
    .details = &kDetails80, .familyFlags = kHighVolumeMfpFlags,
    .flags = {BoxHold, TimingPrint, SuperSmoothing, LineRefine, BookletShift, SaddleFold, SelectPaperType,
        PrintOnInsertedTabs, CarbonCopy, GetCalibration, TonerDensity, DensityAdjust, MonoQualityRefine, TqlaSecured,
        OfficeHalftone, UnicodeTqla, SaddleFoldPaperOrderRevised}};

inline constexpr TypeCapabilities kType148 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 13000}, .width = {900, 3302}, .absentSizes = sizes::kWithout148, .media = media::kOffers146,
    .details = &kDetails84, .familyFlags = kHighVolumeMfpFlags,
    .flags = {BoxHold, TimingPrint, BookletShift, SaddleFold, SelectPaperType, PrintOnInsertedTabs, CarbonCopy,
        TonerDensity, DensityAdjust, Sharpness, ImageCompression, Trapping, HyperSharpness, StrokeWidth,
        TonerVolumeAdjustment, TrueCms, ChinaRed, DownloadCustomProfile, HyperSharpnessPrinterDefault,
        GrayCompensationDefault, TqlaSecured, UnicodeTqla, SaddleFoldPaperOrderRevised}};

inline constexpr TypeCapabilities kType149 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout145, .media = media::kOffers95,
    .details = &kDetails149, .familyFlags = kHighVolumeMfpFlags,
    .flags = {SuperSmoothing, LineRefine, Plain1NamedPlain, GetCalibration, Hide2Or3Holes}};

inline constexpr TypeCapabilities kType150 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout145, .media = media::kOffers95,
    .details = &kDetails150, .familyFlags = kHighVolumeMfpFlags,
    .flags = {BoxHold, SuperSmoothing, LineRefine, BookletShift, StapleShift, Plain1NamedPlain, GetCalibration,
        TonerDensity, DensityAdjust, Hide2Or3Holes}};

inline constexpr TypeCapabilities kType151 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout108, .media = media::kOffers151,
    .details = &kDetails110, .familyFlags = kHighVolumeMfpFlags,
    .flags = {TonerDensity, Sharpness, ImageCompression, Trapping, DensityFineAdjust, Hide2Or3Holes}};

inline constexpr const TypeCapabilities& kType152 = kType110;

inline constexpr TypeCapabilities kType153 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout147, .media = media::kOffers153,
    .details = &kDetails80, .familyFlags = kHighVolumeMfpFlags,
    .flags = {BoxHold, TimingPrint, SuperSmoothing, LineRefine, BookletShift, SaddleFold, SelectPaperType,
        PrintOnInsertedTabs, CarbonCopy, GetCalibration, TonerDensity, DensityAdjust, MonoQualityRefine, TqlaSecured,
        OfficeHalftone, UnicodeTqla, SaddleFoldPaperOrderRevised}};

inline constexpr const TypeCapabilities& kType154 = kType148;

inline constexpr TypeCapabilities kType155 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout147, .media = media::kOffers155,
    .details = &kDetails80, .familyFlags = kHighVolumeMfpFlags,
    .flags = {BoxHold, TimingPrint, SimpleWizard, SuperSmoothing, LineRefine, BookletShift, SaddleFold, SelectPaperType,
        PrintOnInsertedTabs, CarbonCopy, GetCalibration, TonerDensity, DensityAdjust, MonoQualityRefine, TqlaSecured,
        OfficeHalftone, UnicodeTqla, UseSpecificConflict, SaddleFoldPaperOrderRevised}};

inline constexpr TypeCapabilities kType156 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 13000}, .width = {900, 3302}, .absentSizes = sizes::kWithout148, .media = media::kOffers156,
    .details = &kDetails156, .familyFlags = kHighVolumeMfpFlags,
    .flags = {BoxHold, TimingPrint, BookletShift, SaddleFold, SelectPaperType, PrintOnInsertedTabs, CarbonCopy,
        TonerDensity, DensityAdjust, Sharpness, ImageCompression, Trapping, HyperSharpness, StrokeWidth,
        TonerVolumeAdjustment, TrueCms, ChinaRed, DownloadCustomProfile, HyperSharpnessPrinterDefault,
        GrayCompensationDefault, TqlaSecured, UnicodeTqla, MaxEcoStapleSheets}};

inline constexpr const TypeCapabilities* kHighVolumeMfpTypes[] = {
    &kType145, &kType146, &kType147, &kType148, &kType149, &kType150, &kType151, &kType152, &kType153, &kType154,
    &kType155, &kType156};
// clang-format on

}  // namespace velmo::types
