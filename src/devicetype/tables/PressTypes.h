#pragma once

// The device types of the production presses.

#include "devicetype/tables/TypeWords.h"

namespace velmo::types {

// clang-format off
inline constexpr FlagId kPressFlags[] = {BoxHold, SecurePrint, BoxStore, DeviceOverlay, DeviceSort, DeviceBooklet,
    DeviceRotate, FaceOfOutputCopies, CopyNumbering, MixedPaper, DeviceBindMargin, BannerPage, PrintStartPosition,
    DeviceTransparency, FrontBackCover, InsertSheet, MediaLibrary, PaperTypeSwitch, Resolution1200,
    HighResolutionHalftone, HoldQueue, MixedPaperA4A5};

inline constexpr TypeCapabilities kType157 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes3,
    .length = {1480, 7620}, .width = {1000, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers157,
    .details = &kDetails157, .familyFlags = kPressFlags,
    .flags = {LongPaper, BookletShift, CopyForStack, StackDetail, ForeEdgeTrimWidth, TonerDensity, DensityAdjust,
        Sharpness, ImageCompression, Trapping, StrokeWidth, ObjectiveDefault2, TqlaSecured}};

inline constexpr const TypeCapabilities& kType158 = kType157;

inline constexpr TypeCapabilities kType159 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes3,
    .length = {1480, 13000}, .width = {984, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers159,
    .details = &kDetails159, .familyFlags = kPressFlags,
    .flags = {LongPaper, BookletShift, CopyForStack, StackDetail, ForeEdgeTrimWidth, TonerDensity, DensityAdjust,
        Sharpness, ImageCompression, Trapping, StrokeWidth, ObjectiveDefault2, HostCms, TqlaSecured}};

inline constexpr TypeCapabilities kType160 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks1,
    .length = {1820, 4877}, .width = {1820, 3302}, .absentSizes = sizes::kWithout160, .media = media::kOffers160,
    .details = &kDetails150, .familyFlags = kPressFlags,
    .flags = {SuperSmoothing, LineRefine, BookletShift, CopyForStack, Plain1NamedPlain, NumberedHeavyPaperNames,
        ResolutionDefault1200, Hide2Or3Holes}};

inline constexpr TypeCapabilities kType161 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes3,
    .length = {1480, 7620}, .width = {1000, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers157,
    .details = &kDetails157, .familyFlags = kPressFlags,
    .flags = {LongPaper, BookletShift, CopyForStack, TopBottomTrim13x19, StackDetail, TonerDensity, DensityAdjust,
        Sharpness, ImageCompression, Trapping, StrokeWidth, ObjectiveDefault2, TqlaSecured}};

inline constexpr TypeCapabilities kType162 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2,
    .length = {1820, 4877}, .width = {1397, 3302}, .absentSizes = sizes::kWithout145, .media = media::kOffers162,
    .details = &kDetails162, .familyFlags = kPressFlags,
    .flags = {LineRefine, TopBottomTrim13x19, SaddlePress, Plain1NamedPlain, NumberedHeavyPaperNames, TonerDensity,
        Sharpness, ImageCompression, DensityFineAdjust, Hide2Or3Holes}};

inline constexpr TypeCapabilities kType163 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes3,
    .length = {1480, 7620}, .width = {1000, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers163,
    .details = &kDetails157, .familyFlags = kPressFlags,
    .flags = {LongPaper, BookletShift, CopyForStack, StackDetail, TonerDensity, DensityAdjust, Sharpness,
        ImageCompression, Trapping, StrokeWidth, ObjectiveDefault2, TqlaSecured}};

inline constexpr TypeCapabilities kType164 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 13000}, .width = {900, 3302}, .absentSizes = sizes::kWithout148, .media = media::kOffers164,
    .details = &kDetails84, .familyFlags = kPressFlags,
    .flags = {TimingPrint, LongPaper, BookletShift, SaddleFold, ForeEdgeTrimWidth, SelectPaperType, PrintOnInsertedTabs,
        CarbonCopy, TonerDensity, DensityAdjust, Sharpness, ImageCompression, Trapping, HyperSharpness, StrokeWidth,
        TonerVolumeAdjustment, TrueCms, ChinaRed, DownloadCustomProfile, HyperSharpnessPrinterDefault,
        GrayCompensationDefault, TqlaSecured, UnicodeTqla, SaddleFoldPaperOrderRevised}};

inline constexpr TypeCapabilities kType165 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 13000}, .width = {900, 3302}, .absentSizes = sizes::kWithout148, .media = media::kOffers165,
    .details = &kDetails125, .familyFlags = kPressFlags,
    .flags = {TimingPrint, LongPaper, EnvelopeWizard, BookletShift, SaddleFold, ForeEdgeTrimWidth, SelectPaperType,
        PrintOnInsertedTabs, CarbonCopy, TonerDensity, DensityAdjust, Sharpness, ImageCompression, Trapping,
        HyperSharpness, StrokeWidth, TonerVolumeAdjustment, TrueCms, ChinaRed, DownloadCustomProfile,
        HyperSharpnessPrinterDefault, GrayCompensationDefault, TqlaSecured, UnicodeTqla, NewColorMatchingConflict,
        UseSpecificConflict, MaxEcoStapleSheets, SaddleFoldPaperOrderRevised}};

inline constexpr TypeCapabilities kType166 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes3,
    .length = {1480, 13000}, .width = {900, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers166,
    .details = &kDetails127, .familyFlags = kPressFlags,
    .flags = {TimingPrint, LongPaper, SimpleWizard, BookletShift, CopyForStack, StackDetail, SaddleFold,
        ForeEdgeTrimWidth, SelectPaperType, PrintOnInsertedTabs, CarbonCopy, TonerDensity, DensityAdjust, Sharpness,
        ImageCompression, Trapping, StrokeWidth, TonerVolumeAdjustment, TrueCms, DownloadCustomProfile,
        HyperSharpnessPrinterDefault, GrayCompensationDefault, TqlaSecured, UnicodeTqla, NewColorMatchingConflict,
        UseSpecificConflict, MaxEcoStapleSheets, SaddleFoldPaperOrderRevised}};

inline constexpr const TypeCapabilities* kPressTypes[] = {
    &kType157, &kType158, &kType159, &kType160, &kType161, &kType162, &kType163, &kType164, &kType165, &kType166};
// clang-format on

}  // namespace velmo::types
