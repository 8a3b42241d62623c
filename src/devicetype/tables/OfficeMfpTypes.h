/*
 * Defines one constexpr capability table per device type and gathers pointers to them in two
 * arrays at the end. Each table joins fields of its own (size class, colour class, basic tray,
 * length and width ranges, flags) with shared pieces named by reference: a list of absent sizes, a
 * media offer, a details block and the family flags. Many tables differ from an earlier one in
 * only one or two of these, and a few types are plain references to another table. A change to a
 * shared piece therefore reaches each type that names it, and an alias follows its target in
 * everything.
 */
#pragma once

// The device types of the office multifunction devices.
// Where a type is modelled on another, only the number of its media and flags is on record, not the lists.

#include "devicetype/tables/TypeWords.h"

namespace velmo::types {

// clang-format off
inline constexpr FlagId kOfficeMfpFlags[] = {MixedPaper, TopBottomTrim13x19, BannerPage, PrintStartPosition,
    MediaLibrary, PaperTypeSwitch, HighResolutionHalftone, MixedPaperA4A5};

// Base of the A3 mono tables with cassettes. Type 86 repeats it with another absent-size list, and
// type 111 takes the same media with fewer flags. The flags in kOfficeMfpFlags are not repeated in
// this list; a type's own list holds just what the family list lacks, here and in the tables
// below.
inline constexpr TypeCapabilities kType80 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes2,
    .length = {1480, 6300}, .width = {980, 2970}, .absentSizes = sizes::kWithout18, .media = media::kOffers80,
    .details = &kDetails80, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet,
        DeviceRotate, CopyNumbering, SuperSmoothing, LineRefine, BookletShift, SaddleFold, DeviceBindMargin,
        DeviceTransparency, FrontBackCover, InsertSheet, SelectPaperType, CarbonCopy, GetCalibration, TonerDensity,
        DensityAdjust, MonoQualityRefine, Resolution1200, TqlaSecured, OfficeHalftone, UnicodeTqla, HoldQueue,
        SaddleFoldPaperOrderRevised}};

// Deck variant of type 80: same details block and flags, plus FaceOfOutputCopies and
// PrintOnInsertedTabs. Throughout this file three things go together: the BaseDecks2Cassettes2
// tray, a smallest width of 1000 and FaceOfOutputCopies. A width of 990 thus falls inside type
// 80's range, which starts at 980, but outside this one.
inline constexpr TypeCapabilities kType81 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 2970}, .absentSizes = sizes::kWithout81, .media = media::kOffers81,
    .details = &kDetails80, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet,
        DeviceRotate, FaceOfOutputCopies, CopyNumbering, SuperSmoothing, LineRefine, BookletShift, SaddleFold,
        DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet, SelectPaperType, PrintOnInsertedTabs,
        CarbonCopy, GetCalibration, TonerDensity, DensityAdjust, MonoQualityRefine, Resolution1200, TqlaSecured,
        OfficeHalftone, UnicodeTqla, HoldQueue, SaddleFoldPaperOrderRevised}};

// A3 colour table whose length runs up to 12000, against 6300 for the mono types 80 and 81. It has
// neither BoxHold nor DeviceOverlay; in this file a type with BoxHold also has DeviceOverlay,
// though not the other way round. GetCalibration and LineRefine are missing because those two
// flags appear on the mono types alone.
inline constexpr TypeCapabilities kType82 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout35, .media = media::kOffers35,
    .details = &kDetails82, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate, CopyNumbering,
        SpecialImageMode, BookletShift, SaddleFold, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet,
        SelectPaperType, CarbonCopy, MonoDepth, TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment,
        TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile, HyperSharpnessPrinterDefault,
        Conflicts1200Dpi, TqlaSecured, OfficeHalftone, UnicodeTqla, HoldQueue, SaddleFoldPaperOrderRevised}};

// A4 counterpart of type 82. Its flags are those of 82 without eight: LongPaper, DeviceBooklet,
// DeviceRotate, SaddleFold, DeviceTransparency, FrontBackCover, InsertSheet and
// SaddleFoldPaperOrderRevised. BookletShift stays although DeviceBooklet is gone, so neither flag
// may be taken to imply the other. The A4 types here all use the BaseCassettes1 tray.
inline constexpr TypeCapabilities kType83 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1480, 3556}, .width = {980, 2160}, .absentSizes = sizes::kWithout50, .media = media::kOffers83,
    .details = &kDetails83, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, DeviceSort, CopyNumbering, SpecialImageMode, BookletShift,
        DeviceBindMargin, SelectPaperType, CarbonCopy, MonoDepth, TonerDensity, DensityAdjust, HyperSharpness,
        TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        HyperSharpnessPrinterDefault, Conflicts1200Dpi, TqlaSecured, OfficeHalftone, UnicodeTqla, HoldQueue}};

// Differs from the colour type 82 by adding BoxHold, DeviceOverlay, PrintOnInsertedTabs,
// Sharpness, ImageCompression, Trapping and StrokeWidth, and by dropping SpecialImageMode,
// MonoDepth, TonerVolumeForColor, Conflicts1200Dpi and OfficeHalftone. The length range starts at
// 984 while the width range starts at 980, so the two lower bounds are not interchangeable.
inline constexpr TypeCapabilities kType84 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {984, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout35, .media = media::kOffers84,
    .details = &kDetails84, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet,
        DeviceRotate, CopyNumbering, BookletShift, SaddleFold, DeviceBindMargin, DeviceTransparency, FrontBackCover,
        InsertSheet, SelectPaperType, PrintOnInsertedTabs, CarbonCopy, TonerDensity, DensityAdjust, Sharpness,
        ImageCompression, Trapping, HyperSharpness, StrokeWidth, TonerVolumeAdjustment, TrueCms, Resolution1200,
        ChinaRed, DownloadCustomProfile, HyperSharpnessPrinterDefault, TqlaSecured, UnicodeTqla, HoldQueue,
        SaddleFoldPaperOrderRevised}};

// A4 mono table with a smaller lower limit than type 83: length from 1270 and width from 762. It
// is the first of four types (85, 112, 130, 139) that carry DotThinningMode, and these four are
// also the mono types without OfficeHalftone. The upper width is 2159, one less than the 2160 of
// type 112.
inline constexpr TypeCapabilities kType85 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout19, .media = media::kOffers85,
    .details = &kDetails85, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, DeviceSort, CopyNumbering, SuperSmoothing, BarcodeAdjust, LineRefine,
        BookletShift, DeviceBindMargin, DotThinningMode, OffsetDefaultOff, SelectPaperType, CarbonCopy, GetCalibration,
        TonerDensity, DensityAdjust, MonoQualityRefine, Resolution1200, Conflicts1200Dpi, TqlaSecured, UnicodeTqla,
        HoldQueue}};

// Equal to type 80 in everything but the absent-size list, which is kWithout17 here and kWithout18
// there. The flags are written out again rather than shared, so a flag added to one table does not
// reach the other. Type 113 is a reference to this table and follows any edit made here.
inline constexpr TypeCapabilities kType86 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes2,
    .length = {1480, 6300}, .width = {980, 2970}, .absentSizes = sizes::kWithout17, .media = media::kOffers80,
    .details = &kDetails80, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet,
        DeviceRotate, CopyNumbering, SuperSmoothing, LineRefine, BookletShift, SaddleFold, DeviceBindMargin,
        DeviceTransparency, FrontBackCover, InsertSheet, SelectPaperType, CarbonCopy, GetCalibration, TonerDensity,
        DensityAdjust, MonoQualityRefine, Resolution1200, TqlaSecured, OfficeHalftone, UnicodeTqla, HoldQueue,
        SaddleFoldPaperOrderRevised}};

// Equal to type 81 except that the absent-size list is kWithout87 in place of kWithout81. Media,
// details and the flag list are the same, but the flags are a separate copy. Type 114 refers to
// this table, so an edit here changes both types.
inline constexpr TypeCapabilities kType87 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 2970}, .absentSizes = sizes::kWithout87, .media = media::kOffers81,
    .details = &kDetails80, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet,
        DeviceRotate, FaceOfOutputCopies, CopyNumbering, SuperSmoothing, LineRefine, BookletShift, SaddleFold,
        DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet, SelectPaperType, PrintOnInsertedTabs,
        CarbonCopy, GetCalibration, TonerDensity, DensityAdjust, MonoQualityRefine, Resolution1200, TqlaSecured,
        OfficeHalftone, UnicodeTqla, HoldQueue, SaddleFoldPaperOrderRevised}};

// Type 82 with the absent sizes and media offer numbered 63 instead of 35, and with
// GrayCompensationDefault added. The details block is still kDetails82, so a change to that block
// touches both types.
inline constexpr TypeCapabilities kType88 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers63,
    .details = &kDetails82, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate, CopyNumbering,
        SpecialImageMode, BookletShift, SaddleFold, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet,
        SelectPaperType, CarbonCopy, MonoDepth, TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment,
        TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile, HyperSharpnessPrinterDefault,
        Conflicts1200Dpi, GrayCompensationDefault, TqlaSecured, OfficeHalftone, UnicodeTqla, HoldQueue,
        SaddleFoldPaperOrderRevised}};

// Type 83 with two changes: the absent-size list is kWithout19 rather than kWithout50, and
// GrayCompensationDefault is added. Media and details are the very objects that type 83 uses.
inline constexpr TypeCapabilities kType89 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1480, 3556}, .width = {980, 2160}, .absentSizes = sizes::kWithout19, .media = media::kOffers83,
    .details = &kDetails83, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, DeviceSort, CopyNumbering, SpecialImageMode, BookletShift,
        DeviceBindMargin, SelectPaperType, CarbonCopy, MonoDepth, TonerDensity, DensityAdjust, HyperSharpness,
        TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        HyperSharpnessPrinterDefault, Conflicts1200Dpi, GrayCompensationDefault, TqlaSecured, OfficeHalftone,
        UnicodeTqla, HoldQueue}};

// Type 84 with kWithout63 in place of kWithout35 and with GrayCompensationDefault added; media and
// details are shared with 84. Type 119 is a reference to this table, so the two cannot be changed
// apart as long as that reference stands.
inline constexpr TypeCapabilities kType90 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {984, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers84,
    .details = &kDetails84, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet,
        DeviceRotate, CopyNumbering, BookletShift, SaddleFold, DeviceBindMargin, DeviceTransparency, FrontBackCover,
        InsertSheet, SelectPaperType, PrintOnInsertedTabs, CarbonCopy, TonerDensity, DensityAdjust, Sharpness,
        ImageCompression, Trapping, HyperSharpness, StrokeWidth, TonerVolumeAdjustment, TrueCms, Resolution1200,
        ChinaRed, DownloadCustomProfile, HyperSharpnessPrinterDefault, GrayCompensationDefault, TqlaSecured,
        UnicodeTqla, HoldQueue, SaddleFoldPaperOrderRevised}};

// Has the small-sheet ranges of type 85 (from 1270 by 762, up to 3556 by 2159) on a colour device.
// Against type 89 it gains SuperSmoothing, BarcodeAdjust and OffsetDefaultOff and loses MonoDepth.
// SuperSmoothing is therefore not a mark of mono types: 91, 117 and 121 are colour types that
// carry it.
inline constexpr TypeCapabilities kType91 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2159}, .absentSizes = sizes::kWithout19, .media = media::kOffers91,
    .details = &kDetails91, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, DeviceSort, CopyNumbering, SuperSmoothing, SpecialImageMode,
        BarcodeAdjust, BookletShift, DeviceBindMargin, OffsetDefaultOff, SelectPaperType, CarbonCopy, TonerDensity,
        DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed,
        DownloadCustomProfile, HyperSharpnessPrinterDefault, Conflicts1200Dpi, GrayCompensationDefault, TqlaSecured,
        OfficeHalftone, UnicodeTqla, HoldQueue}};

// The one A4 type here with LongPaper: its length reaches 6300, where the other A4 tables stop at
// 3556. Size class alone thus does not tell whether long paper is possible. Its details block,
// kDetails92, is also used by the A3 colour types 97 to 100, so an edit to that block must suit
// both size classes and both colour classes.
inline constexpr TypeCapabilities kType92 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1397, 6300}, .width = {990, 2160}, .absentSizes = sizes::kWithout50, .media = media::kOffers92,
    .details = &kDetails92, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, LongPaper, DeviceSort, CopyNumbering, SuperSmoothing, LineRefine, GetCalibration,
        TonerDensity, DensityAdjust, Resolution1200, Conflicts1200Dpi, OfficeHalftone, HoldQueue}};

// A3 mono table whose width starts at 990, between the 980 of type 80 and the 1000 of the deck
// types. TonerDensity, DensityAdjust and TqlaSecured are all missing, and type 94 adds them.
// Hide2Or3Holes makes its first appearance here; it is found on types 93 to 96 and 106 to 110.
inline constexpr TypeCapabilities kType93 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes2,
    .length = {1480, 6300}, .width = {990, 2970}, .absentSizes = sizes::kWithout56, .media = media::kOffers93,
    .details = &kDetails93, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate, CopyNumbering,
        SuperSmoothing, LineRefine, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet, GetCalibration,
        Resolution1200, OfficeHalftone, HoldQueue, Hide2Or3Holes}};

// Type 93 with four more flags (BookletShift, TonerDensity, DensityAdjust and TqlaSecured) and
// with kWithout18 as its absent-size list. Media and details stay those of 93. Type 131 is in turn
// this table without Hide2Or3Holes and with an absent-size list of its own.
inline constexpr TypeCapabilities kType94 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes2,
    .length = {1480, 6300}, .width = {990, 2970}, .absentSizes = sizes::kWithout18, .media = media::kOffers93,
    .details = &kDetails93, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate, CopyNumbering,
        SuperSmoothing, LineRefine, BookletShift, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet,
        GetCalibration, TonerDensity, DensityAdjust, Resolution1200, TqlaSecured, OfficeHalftone, HoldQueue,
        Hide2Or3Holes}};

// Deck variant of type 93, with the deck tray, the width from 1000 and FaceOfOutputCopies that
// belong together in this file. It takes its absent sizes from type 81 and its details from type
// 93. Plain1NamedPlain is set on this type and on 96 and nowhere else here.
inline constexpr TypeCapabilities kType95 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 2970}, .absentSizes = sizes::kWithout81, .media = media::kOffers95,
    .details = &kDetails93, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate,
        FaceOfOutputCopies, CopyNumbering, SuperSmoothing, LineRefine, DeviceBindMargin, DeviceTransparency,
        FrontBackCover, Plain1NamedPlain, InsertSheet, GetCalibration, Resolution1200, OfficeHalftone, HoldQueue,
        Hide2Or3Holes}};

// Type 95 plus BookletShift, TonerDensity and DensityAdjust, with no other field changed. This is
// nearly the step from type 93 to 94, but TqlaSecured is not added here, so the deck and cassette
// variants do not match flag for flag.
inline constexpr TypeCapabilities kType96 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 2970}, .absentSizes = sizes::kWithout81, .media = media::kOffers95,
    .details = &kDetails93, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate,
        FaceOfOutputCopies, CopyNumbering, SuperSmoothing, LineRefine, BookletShift, DeviceBindMargin,
        DeviceTransparency, FrontBackCover, Plain1NamedPlain, InsertSheet, GetCalibration, TonerDensity, DensityAdjust,
        Resolution1200, OfficeHalftone, HoldQueue, Hide2Or3Holes}};

// Colour table with a short list of fourteen flags. It has neither DeviceSort nor HostSort, so
// code that reads these flags has to cope with a type that names no sorting at all. It has
// TonerDensity without DensityAdjust; the two often appear together but are separate flags.
inline constexpr TypeCapabilities kType97 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {1397, 12000}, .width = {990, 3200}, .absentSizes = sizes::kWithout97, .media = media::kOffers97,
    .details = &kDetails92, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, LongPaper, CopyNumbering, SpecialImageMode, DeviceBindMargin, DeviceTransparency,
        FrontBackCover, InsertSheet, MonoDepth, TonerDensity, Resolution1200, Conflicts1200Dpi, OfficeHalftone,
        HoldQueue}};

// Type 97 with DeviceSort added and nothing else changed; ranges, absent sizes, media and details
// are the same. The extra flag is the only thing that tells the two tables apart by content.
inline constexpr TypeCapabilities kType98 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {1397, 12000}, .width = {990, 3200}, .absentSizes = sizes::kWithout97, .media = media::kOffers97,
    .details = &kDetails92, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, LongPaper, DeviceSort, CopyNumbering, SpecialImageMode, DeviceBindMargin, DeviceTransparency,
        FrontBackCover, InsertSheet, MonoDepth, TonerDensity, Resolution1200, Conflicts1200Dpi, OfficeHalftone,
        HoldQueue}};

// Type 97 without SecurePrint and CopyNumbering, which leaves twelve flags. It is the only type in
// this file without SecurePrint, so that flag cannot be moved into kOfficeMfpFlags without
// changing what this type offers.
inline constexpr TypeCapabilities kType99 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {1397, 12000}, .width = {990, 3200}, .absentSizes = sizes::kWithout97, .media = media::kOffers97,
    .details = &kDetails92, .familyFlags = kOfficeMfpFlags,
    .flags = {LongPaper, SpecialImageMode, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet, MonoDepth,
        TonerDensity, Resolution1200, Conflicts1200Dpi, OfficeHalftone, HoldQueue}};

// Type 97 with DeviceBooklet, HostSort and DensityAdjust added and with its own absent-size list.
// HostSort is found on this type and on 101, and both leave out DeviceSort: in this file no type
// carries the two sorting flags together.
inline constexpr TypeCapabilities kType100 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {1397, 12000}, .width = {990, 3200}, .absentSizes = sizes::kWithout100, .media = media::kOffers97,
    .details = &kDetails92, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, LongPaper, DeviceBooklet, CopyNumbering, SpecialImageMode, DeviceBindMargin, HostSort,
        DeviceTransparency, FrontBackCover, InsertSheet, MonoDepth, TonerDensity, DensityAdjust, Resolution1200,
        Conflicts1200Dpi, OfficeHalftone, HoldQueue}};

// Same ranges, media and flags as type 100, but with the absent sizes of the 35 list and a details
// block of its own instead of kDetails92. Type 102 below refers to this object, so edits here
// count for both types.
inline constexpr TypeCapabilities kType101 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {1397, 12000}, .width = {990, 3200}, .absentSizes = sizes::kWithout35, .media = media::kOffers97,
    .details = &kDetails101, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, LongPaper, DeviceBooklet, CopyNumbering, SpecialImageMode, DeviceBindMargin, HostSort,
        DeviceTransparency, FrontBackCover, InsertSheet, MonoDepth, TonerDensity, DensityAdjust, Resolution1200,
        Conflicts1200Dpi, OfficeHalftone, HoldQueue}};

// A reference, not a copy: &kType102 and &kType101 are the same address. Code that compares
// pointers cannot tell the two types apart, and a difference between them would first need a full
// table here. The target must be declared above, since a constexpr reference has to bind to an
// object already known.
inline constexpr const TypeCapabilities& kType102 = kType101;

// A4 colour table with two peculiarities: it is the only type here with ObjectiveDefault2 and the
// only one without Resolution1200. Resolution1200 thus cannot be assumed for the whole family. The
// width starts at 984, not at 980 as in type 83, although both share the absent-size list
// kWithout50.
inline constexpr TypeCapabilities kType103 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1480, 3556}, .width = {984, 2160}, .absentSizes = sizes::kWithout50, .media = media::kOffers103,
    .details = &kDetails103, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, DeviceSort, CopyNumbering, SpecialImageMode, DeviceBindMargin, MonoDepth, TonerDensity,
        DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TonerVolumeForColor, ObjectiveDefault2,
        HyperSharpnessPrinterDefault, Conflicts1200Dpi, TqlaSecured, OfficeHalftone, HoldQueue}};

// Has the flags of type 82 without TimingPrint, SaddleFold, SelectPaperType, CarbonCopy,
// DownloadCustomProfile and SaddleFoldPaperOrderRevised. The lower limits are higher as well, with
// length from 1397 and width from 984, so a sheet 1000 long is in range for type 82 but too short
// for this one.
inline constexpr TypeCapabilities kType104 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {1397, 12000}, .width = {984, 3200}, .absentSizes = sizes::kWithout35, .media = media::kOffers104,
    .details = &kDetails104, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate, CopyNumbering,
        SpecialImageMode, BookletShift, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet, MonoDepth,
        TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TonerVolumeForColor, TrueCms,
        Resolution1200, ChinaRed, HyperSharpnessPrinterDefault, Conflicts1200Dpi, TqlaSecured, OfficeHalftone,
        UnicodeTqla, HoldQueue}};

// Type 104 with a BaseCassettes1 tray; every other field is equal. It shows that BaseCassettes1
// does not mean A4: types 105, 118 and 136 are A3 types that have it too.
inline constexpr TypeCapabilities kType105 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1397, 12000}, .width = {984, 3200}, .absentSizes = sizes::kWithout35, .media = media::kOffers104,
    .details = &kDetails104, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate, CopyNumbering,
        SpecialImageMode, BookletShift, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet, MonoDepth,
        TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TonerVolumeForColor, TrueCms,
        Resolution1200, ChinaRed, HyperSharpnessPrinterDefault, Conflicts1200Dpi, TqlaSecured, OfficeHalftone,
        UnicodeTqla, HoldQueue}};

// First of a group (106 to 110, and 132) marked by DensityFineAdjust. It has Sharpness,
// ImageCompression and Trapping but, unlike type 84, no HyperSharpness, StrokeWidth or TrueCms.
// kDetails106 is shared by types 106 to 109, so a change to it reaches cassette and deck types
// alike.
inline constexpr TypeCapabilities kType106 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {1397, 12000}, .width = {990, 3200}, .absentSizes = sizes::kWithout97, .media = media::kOffers106,
    .details = &kDetails106, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate, CopyNumbering,
        DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet, TonerDensity, Sharpness, ImageCompression,
        Trapping, Resolution1200, DensityFineAdjust, HoldQueue, Hide2Or3Holes}};

// Type 106 with DensityAdjust added, another absent-size list and a media offer of its own. The
// details block is still the one of type 106, so only part of the table can be changed without
// touching its neighbours.
inline constexpr TypeCapabilities kType107 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {1397, 12000}, .width = {990, 3200}, .absentSizes = sizes::kWithout35, .media = media::kOffers107,
    .details = &kDetails106, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate, CopyNumbering,
        DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet, TonerDensity, DensityAdjust, Sharpness,
        ImageCompression, Trapping, Resolution1200, DensityFineAdjust, HoldQueue, Hide2Or3Holes}};

// Deck variant of type 106, with FaceOfOutputCopies and TrueCms added. Its width goes up to 3302,
// a limit found only on types 108 to 110, while its length stops at 6300 instead of 12000. It is
// therefore not simply larger: a sheet 3300 wide fits here and not in type 106, and for one 10000
// long it is the reverse.
inline constexpr TypeCapabilities kType108 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout108, .media = media::kOffers108,
    .details = &kDetails106, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate,
        FaceOfOutputCopies, CopyNumbering, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet,
        TonerDensity, Sharpness, ImageCompression, Trapping, TrueCms, Resolution1200, DensityFineAdjust, HoldQueue,
        Hide2Or3Holes}};

// Type 108 with BoxHold and DensityAdjust added, TrueCms removed, and its own absent sizes and
// media. The missing TrueCms is easy to overlook when copying from 108; a number of colour types
// here do without it, so a colour class does not imply that flag.
inline constexpr TypeCapabilities kType109 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers109,
    .details = &kDetails106, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate,
        FaceOfOutputCopies, CopyNumbering, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet,
        TonerDensity, DensityAdjust, Sharpness, ImageCompression, Trapping, Resolution1200, DensityFineAdjust,
        HoldQueue, Hide2Or3Holes}};

// Type 109 with a details block of its own and nothing else changed. Whatever sets the two types
// apart has to be found in kDetails110 as against kDetails106, not in this table.
inline constexpr TypeCapabilities kType110 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers109,
    .details = &kDetails110, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate,
        FaceOfOutputCopies, CopyNumbering, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet,
        TonerDensity, DensityAdjust, Sharpness, ImageCompression, Trapping, Resolution1200, DensityFineAdjust,
        HoldQueue, Hide2Or3Holes}};

// Type 86 cut down by ten flags: BoxHold, BoxStore, DeviceOverlay, DeviceBooklet, CopyNumbering,
// SaddleFold, DeviceTransparency, FrontBackCover, InsertSheet and SaddleFoldPaperOrderRevised.
// Ranges, absent sizes and media stay those of 86, but the details block is separate. Paper
// handling limits are thus equal while the functions on offer are not.
inline constexpr TypeCapabilities kType111 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes2,
    .length = {1480, 6300}, .width = {980, 2970}, .absentSizes = sizes::kWithout17, .media = media::kOffers80,
    .details = &kDetails111, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, TimingPrint, LongPaper, DeviceSort, DeviceRotate, SuperSmoothing, LineRefine, BookletShift,
        DeviceBindMargin, SelectPaperType, CarbonCopy, GetCalibration, TonerDensity, DensityAdjust, MonoQualityRefine,
        Resolution1200, TqlaSecured, OfficeHalftone, UnicodeTqla, HoldQueue}};

// Type 85 with an upper width of 2160 instead of 2159; all other fields are equal. Because of that
// single unit the table cannot be replaced by a reference to 85: a width of exactly 2160 lies
// beyond the limit there.
inline constexpr TypeCapabilities kType112 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout19, .media = media::kOffers85,
    .details = &kDetails85, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, DeviceSort, CopyNumbering, SuperSmoothing, BarcodeAdjust, LineRefine,
        BookletShift, DeviceBindMargin, DotThinningMode, OffsetDefaultOff, SelectPaperType, CarbonCopy, GetCalibration,
        TonerDensity, DensityAdjust, MonoQualityRefine, Resolution1200, Conflicts1200Dpi, TqlaSecured, UnicodeTqla,
        HoldQueue}};

// Bound to type 86, so it brings no object of its own. In the array below, the entries for 86 and
// 113 hold the same pointer, and a search by address finds the earlier one first.
inline constexpr const TypeCapabilities& kType113 = kType86;

// Bound to type 87, the deck table with kWithout87. An edit meant for this type alone needs a
// separate table, since writing to 87 changes both.
inline constexpr const TypeCapabilities& kType114 = kType87;

// Built from type 88: same ranges, absent sizes and media, with Sharpness, ImageCompression,
// Trapping and StrokeWidth added and OfficeHalftone taken out. Sharpness and ImageCompression go
// together on every type here, and apart from type 205 no type has them along with OfficeHalftone.
inline constexpr TypeCapabilities kType115 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers63,
    .details = &kDetails115, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate, CopyNumbering,
        SpecialImageMode, BookletShift, SaddleFold, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet,
        SelectPaperType, CarbonCopy, MonoDepth, TonerDensity, DensityAdjust, Sharpness, ImageCompression, Trapping,
        HyperSharpness, StrokeWidth, TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed,
        DownloadCustomProfile, HyperSharpnessPrinterDefault, Conflicts1200Dpi, GrayCompensationDefault, TqlaSecured,
        UnicodeTqla, HoldQueue, SaddleFoldPaperOrderRevised}};

// Type 89 with its own media offer; ranges, absent sizes, details and flags are unchanged. Type
// 124 does the same again with kOffers124, so 89, 116 and 124 differ in media alone.
inline constexpr TypeCapabilities kType116 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1480, 3556}, .width = {980, 2160}, .absentSizes = sizes::kWithout19, .media = media::kOffers116,
    .details = &kDetails83, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, DeviceSort, CopyNumbering, SpecialImageMode, BookletShift,
        DeviceBindMargin, SelectPaperType, CarbonCopy, MonoDepth, TonerDensity, DensityAdjust, HyperSharpness,
        TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        HyperSharpnessPrinterDefault, Conflicts1200Dpi, GrayCompensationDefault, TqlaSecured, OfficeHalftone,
        UnicodeTqla, HoldQueue}};

// Type 91 with the upper width raised from 2159 to 2160, the same one-unit step as from 85 to 112.
// Media and details are shared with 91, so an edit to either of those shows up in both types.
inline constexpr TypeCapabilities kType117 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout19, .media = media::kOffers91,
    .details = &kDetails91, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, DeviceSort, CopyNumbering, SuperSmoothing, SpecialImageMode,
        BarcodeAdjust, BookletShift, DeviceBindMargin, OffsetDefaultOff, SelectPaperType, CarbonCopy, TonerDensity,
        DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed,
        DownloadCustomProfile, HyperSharpnessPrinterDefault, Conflicts1200Dpi, GrayCompensationDefault, TqlaSecured,
        OfficeHalftone, UnicodeTqla, HoldQueue}};

// A3 mono table for a single-cassette base, with length from 1397 to 4318 and width from 950, the
// lowest start among the A3 types. The flags are those of type 111 plus BarcodeAdjust. LongPaper
// is present although 4318 is far below the 6300 of type 111, so the flag says nothing about how
// long the limit is.
inline constexpr TypeCapabilities kType118 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1397, 4318}, .width = {950, 2970}, .absentSizes = sizes::kWithout18, .media = media::kOffers118,
    .details = &kDetails118, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, TimingPrint, LongPaper, DeviceSort, DeviceRotate, SuperSmoothing, BarcodeAdjust, LineRefine,
        BookletShift, DeviceBindMargin, SelectPaperType, CarbonCopy, GetCalibration, TonerDensity, DensityAdjust,
        MonoQualityRefine, Resolution1200, TqlaSecured, OfficeHalftone, UnicodeTqla, HoldQueue}};

// Another name for type 90, including its details block. Type 120 has the same media and ranges
// too but is a full table, because its details and flags differ.
inline constexpr const TypeCapabilities& kType119 = kType90;

// Based on type 90, with SpecialMonochrome added and Trapping, TonerVolumeAdjustment, ChinaRed,
// DownloadCustomProfile and GrayCompensationDefault removed. No type in this file has
// SpecialMonochrome together with Trapping or GrayCompensationDefault. The types with
// SpecialMonochrome are all declared as ColorClass::Color, so code must not read mono from that
// flag.
inline constexpr TypeCapabilities kType120 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {984, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers84,
    .details = &kDetails120, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet,
        DeviceRotate, CopyNumbering, BookletShift, SaddleFold, DeviceBindMargin, DeviceTransparency, FrontBackCover,
        InsertSheet, SelectPaperType, PrintOnInsertedTabs, CarbonCopy, TonerDensity, DensityAdjust, Sharpness,
        ImageCompression, HyperSharpness, StrokeWidth, TrueCms, Resolution1200, HyperSharpnessPrinterDefault,
        TqlaSecured, UnicodeTqla, SpecialMonochrome, HoldQueue, SaddleFoldPaperOrderRevised}};

// Type 117 with its own media offer and no other difference. The details block is the one that
// types 91 and 117 use, so it serves two media offers at once.
inline constexpr TypeCapabilities kType121 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout19, .media = media::kOffers121,
    .details = &kDetails91, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, DeviceSort, CopyNumbering, SuperSmoothing, SpecialImageMode,
        BarcodeAdjust, BookletShift, DeviceBindMargin, OffsetDefaultOff, SelectPaperType, CarbonCopy, TonerDensity,
        DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed,
        DownloadCustomProfile, HyperSharpnessPrinterDefault, Conflicts1200Dpi, GrayCompensationDefault, TqlaSecured,
        OfficeHalftone, UnicodeTqla, HoldQueue}};

// Type 86 with its own media and details, with MaxEcoStapleSheets added and
// SaddleFoldPaperOrderRevised removed. SaddleFold itself stays: types 122 and 123 have the fold
// without the revised order, so the second flag must be tested for itself and not derived from the
// first.
inline constexpr TypeCapabilities kType122 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes2,
    .length = {1480, 6300}, .width = {980, 2970}, .absentSizes = sizes::kWithout17, .media = media::kOffers122,
    .details = &kDetails122, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet,
        DeviceRotate, CopyNumbering, SuperSmoothing, LineRefine, BookletShift, SaddleFold, DeviceBindMargin,
        DeviceTransparency, FrontBackCover, InsertSheet, SelectPaperType, CarbonCopy, GetCalibration, TonerDensity,
        DensityAdjust, MonoQualityRefine, Resolution1200, TqlaSecured, OfficeHalftone, UnicodeTqla, HoldQueue,
        MaxEcoStapleSheets}};

// Type 87 with its own media offer and without SaddleFoldPaperOrderRevised. It does not get the
// MaxEcoStapleSheets flag that type 122 has, so the changes from 86 to 122 and from 87 to 123 are
// not the same. Details still come from kDetails80.
inline constexpr TypeCapabilities kType123 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 2970}, .absentSizes = sizes::kWithout87, .media = media::kOffers123,
    .details = &kDetails80, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet,
        DeviceRotate, FaceOfOutputCopies, CopyNumbering, SuperSmoothing, LineRefine, BookletShift, SaddleFold,
        DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet, SelectPaperType, PrintOnInsertedTabs,
        CarbonCopy, GetCalibration, TonerDensity, DensityAdjust, MonoQualityRefine, Resolution1200, TqlaSecured,
        OfficeHalftone, UnicodeTqla, HoldQueue}};

// Repeats types 89 and 116 with the media offer kOffers124. Type 138 later takes over this offer,
// so a change to the offer affects both types even though their details and flags are apart.
inline constexpr TypeCapabilities kType124 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1480, 3556}, .width = {980, 2160}, .absentSizes = sizes::kWithout19, .media = media::kOffers124,
    .details = &kDetails83, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, DeviceSort, CopyNumbering, SpecialImageMode, BookletShift,
        DeviceBindMargin, SelectPaperType, CarbonCopy, MonoDepth, TonerDensity, DensityAdjust, HyperSharpness,
        TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        HyperSharpnessPrinterDefault, Conflicts1200Dpi, GrayCompensationDefault, TqlaSecured, OfficeHalftone,
        UnicodeTqla, HoldQueue}};

// Grows out of type 90: the length starts at 980 instead of 984, and NewColorMatchingConflict,
// MaxEcoStapleSheets, SaddleCFoldMicroAdjust and ZFoldWithPunch are added. With forty-one flags of
// its own it is one of the longest lists here. Its media offer also serves types 129, 133, 206 and
// 207.
inline constexpr TypeCapabilities kType125 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers125,
    .details = &kDetails125, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet,
        DeviceRotate, CopyNumbering, BookletShift, SaddleFold, DeviceBindMargin, DeviceTransparency, FrontBackCover,
        InsertSheet, SelectPaperType, PrintOnInsertedTabs, CarbonCopy, TonerDensity, DensityAdjust, Sharpness,
        ImageCompression, Trapping, HyperSharpness, StrokeWidth, TonerVolumeAdjustment, TrueCms, Resolution1200,
        ChinaRed, DownloadCustomProfile, HyperSharpnessPrinterDefault, GrayCompensationDefault, TqlaSecured,
        UnicodeTqla, NewColorMatchingConflict, HoldQueue, MaxEcoStapleSheets, SaddleCFoldMicroAdjust, ZFoldWithPunch,
        SaddleFoldPaperOrderRevised}};

// Small A4 colour type that leaves out BoxStore, CopyNumbering and BookletShift, all present in
// type 117. It also lacks SuperSmoothing, OffsetDefaultOff and HyperSharpnessPrinterDefault, and
// it gains MonoDepth. The number in kOffers19 is not this type's own: the offer is shared, and
// type 144 uses it as well.
inline constexpr TypeCapabilities kType126 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout19, .media = media::kOffers19,
    .details = &kDetails126, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, TimingPrint, DeviceSort, SpecialImageMode, BarcodeAdjust, DeviceBindMargin, SelectPaperType,
        CarbonCopy, MonoDepth, TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TonerVolumeForColor,
        TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile, Conflicts1200Dpi, GrayCompensationDefault,
        TqlaSecured, OfficeHalftone, UnicodeTqla, HoldQueue}};

// Type 115 without SpecialImageMode, MonoDepth and HyperSharpness, and with
// NewColorMatchingConflict and MaxEcoStapleSheets. HyperSharpnessPrinterDefault remains although
// HyperSharpness is gone, so the one flag does not imply the other. The media offer is used by
// many later types (128, 134, 135, 140, 141, 142 and 205), so check them all before changing it.
inline constexpr TypeCapabilities kType127 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers127,
    .details = &kDetails127, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate, CopyNumbering,
        BookletShift, SaddleFold, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet, SelectPaperType,
        CarbonCopy, TonerDensity, DensityAdjust, Sharpness, ImageCompression, Trapping, StrokeWidth,
        TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        HyperSharpnessPrinterDefault, Conflicts1200Dpi, GrayCompensationDefault, TqlaSecured, UnicodeTqla,
        NewColorMatchingConflict, HoldQueue, MaxEcoStapleSheets, SaddleFoldPaperOrderRevised}};

// Shares ranges, absent sizes and media with type 127 but offers far fewer functions: BoxStore,
// DeviceBooklet, CopyNumbering, SaddleFold, CarbonCopy and the cover and insert flags are missing.
// HoldQueue is missing too, which holds for types 128, 135 and 140 and for 143 through its
// reference. OfficeHalftone stands here where 127 has Sharpness and ImageCompression.
inline constexpr TypeCapabilities kType128 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers127,
    .details = &kDetails128, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, TimingPrint, LongPaper, DeviceSort, DeviceRotate, SpecialImageMode, BookletShift,
        DeviceBindMargin, SelectPaperType, MonoDepth, TonerDensity, DensityAdjust, HyperSharpness,
        TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        Conflicts1200Dpi, GrayCompensationDefault, TqlaSecured, OfficeHalftone, UnicodeTqla, MaxEcoStapleSheets}};

// Uses the media of type 125 with other flags: SimpleWizard, SpecialMonochrome and
// UseSpecificConflict come in, while Trapping, HyperSharpness, TonerVolumeAdjustment, ChinaRed,
// DownloadCustomProfile, GrayCompensationDefault, NewColorMatchingConflict and ZFoldWithPunch go
// out. SaddleCFoldMicroAdjust stays, so it can occur without ZFoldWithPunch.
inline constexpr TypeCapabilities kType129 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers125,
    .details = &kDetails129, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, SimpleWizard, DeviceSort,
        DeviceBooklet, DeviceRotate, CopyNumbering, BookletShift, SaddleFold, DeviceBindMargin, DeviceTransparency,
        FrontBackCover, InsertSheet, SelectPaperType, PrintOnInsertedTabs, CarbonCopy, TonerDensity, DensityAdjust,
        Sharpness, ImageCompression, StrokeWidth, TrueCms, Resolution1200, HyperSharpnessPrinterDefault, TqlaSecured,
        UnicodeTqla, SpecialMonochrome, UseSpecificConflict, HoldQueue, MaxEcoStapleSheets, SaddleCFoldMicroAdjust,
        SaddleFoldPaperOrderRevised}};

// Type 112 with its own media offer. Details remain kDetails85, which types 85, 112 and 130 share;
// type 139 is the first of this line to have a separate block.
inline constexpr TypeCapabilities kType130 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout19, .media = media::kOffers130,
    .details = &kDetails85, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, DeviceSort, CopyNumbering, SuperSmoothing, BarcodeAdjust, LineRefine,
        BookletShift, DeviceBindMargin, DotThinningMode, OffsetDefaultOff, SelectPaperType, CarbonCopy, GetCalibration,
        TonerDensity, DensityAdjust, MonoQualityRefine, Resolution1200, Conflicts1200Dpi, TqlaSecured, UnicodeTqla,
        HoldQueue}};

// Type 94 without Hide2Or3Holes and with its own absent-size list. As media and details are still
// those of type 93, any hole-related difference has to be looked for in the flags and not in those
// shared objects.
inline constexpr TypeCapabilities kType131 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes2,
    .length = {1480, 6300}, .width = {990, 2970}, .absentSizes = sizes::kWithout131, .media = media::kOffers93,
    .details = &kDetails93, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate, CopyNumbering,
        SuperSmoothing, LineRefine, BookletShift, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet,
        GetCalibration, TonerDensity, DensityAdjust, Resolution1200, TqlaSecured, OfficeHalftone, HoldQueue}};

// Close to type 107, with SelectPaperType and TqlaSecured added and Hide2Or3Holes removed. Absent
// sizes come from type 100, while media and details are its own. It keeps DensityFineAdjust, which
// otherwise occurs only on types 106 to 110.
inline constexpr TypeCapabilities kType132 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {1397, 12000}, .width = {990, 3200}, .absentSizes = sizes::kWithout100, .media = media::kOffers132,
    .details = &kDetails132, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet, DeviceRotate, CopyNumbering,
        DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet, SelectPaperType, TonerDensity, DensityAdjust,
        Sharpness, ImageCompression, Trapping, Resolution1200, DensityFineAdjust, TqlaSecured, HoldQueue}};

// Type 125 without SaddleCFoldMicroAdjust and ZFoldWithPunch, leaving thirty-nine flags instead of
// forty-one. Everything else, the details block included, is shared or equal, so these two flags
// are the whole difference between the types.
inline constexpr TypeCapabilities kType133 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers125,
    .details = &kDetails125, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, DeviceSort, DeviceBooklet,
        DeviceRotate, CopyNumbering, BookletShift, SaddleFold, DeviceBindMargin, DeviceTransparency, FrontBackCover,
        InsertSheet, SelectPaperType, PrintOnInsertedTabs, CarbonCopy, TonerDensity, DensityAdjust, Sharpness,
        ImageCompression, Trapping, HyperSharpness, StrokeWidth, TonerVolumeAdjustment, TrueCms, Resolution1200,
        ChinaRed, DownloadCustomProfile, HyperSharpnessPrinterDefault, GrayCompensationDefault, TqlaSecured,
        UnicodeTqla, NewColorMatchingConflict, HoldQueue, MaxEcoStapleSheets, SaddleFoldPaperOrderRevised}};

// Combines the media of type 127 with the details of type 129. Its flags are those of 129 without
// BoxHold, DeviceOverlay, PrintOnInsertedTabs and SaddleCFoldMicroAdjust, plus Conflicts1200Dpi.
// Media and details thus need not come from the same type, and a change to either one has to be
// checked against its own set of users.
inline constexpr TypeCapabilities kType134 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers127,
    .details = &kDetails129, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, LongPaper, SimpleWizard, DeviceSort, DeviceBooklet, DeviceRotate,
        CopyNumbering, BookletShift, SaddleFold, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet,
        SelectPaperType, CarbonCopy, TonerDensity, DensityAdjust, Sharpness, ImageCompression, StrokeWidth, TrueCms,
        Resolution1200, HyperSharpnessPrinterDefault, Conflicts1200Dpi, TqlaSecured, UnicodeTqla, SpecialMonochrome,
        UseSpecificConflict, HoldQueue, MaxEcoStapleSheets, SaddleFoldPaperOrderRevised}};

// Type 128 with SimpleWizard, SpecialMonochrome and UseSpecificConflict in place of
// TonerVolumeAdjustment, TonerVolumeForColor, ChinaRed, DownloadCustomProfile and
// GrayCompensationDefault. Like 128 it has no HoldQueue. Type 143 refers to this table and so
// shares that gap.
inline constexpr TypeCapabilities kType135 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers127,
    .details = &kDetails128, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, TimingPrint, LongPaper, SimpleWizard, DeviceSort, DeviceRotate, SpecialImageMode,
        BookletShift, DeviceBindMargin, SelectPaperType, MonoDepth, TonerDensity, DensityAdjust, HyperSharpness,
        TrueCms, Resolution1200, Conflicts1200Dpi, TqlaSecured, OfficeHalftone, UnicodeTqla, SpecialMonochrome,
        UseSpecificConflict, MaxEcoStapleSheets}};

// Type 118 with duplex switched off, the only table here that names that field; the others leave
// it at the default given in TypeCapabilities. The field stands between basicTray and length
// because designated initializers must follow the order in which the members are declared, and
// moving it would not compile in standard C++.
inline constexpr TypeCapabilities kType136 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .duplex = false, .length = {1397, 4318}, .width = {950, 2970}, .absentSizes = sizes::kWithout18,
    .media = media::kOffers118, .details = &kDetails118, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, TimingPrint, LongPaper, DeviceSort, DeviceRotate, SuperSmoothing, BarcodeAdjust, LineRefine,
        BookletShift, DeviceBindMargin, SelectPaperType, CarbonCopy, GetCalibration, TonerDensity, DensityAdjust,
        MonoQualityRefine, Resolution1200, TqlaSecured, OfficeHalftone, UnicodeTqla, HoldQueue}};

// Type 123 with SimpleWizard, UseSpecificConflict and SaddleFoldPaperOrderRevised added. The last
// flag is in type 87 and absent from 123, so it comes back here. Media, absent sizes and details
// are the same as for 123.
inline constexpr TypeCapabilities kType137 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 2970}, .absentSizes = sizes::kWithout87, .media = media::kOffers123,
    .details = &kDetails80, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, SimpleWizard, DeviceSort,
        DeviceBooklet, DeviceRotate, FaceOfOutputCopies, CopyNumbering, SuperSmoothing, LineRefine, BookletShift,
        SaddleFold, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet, SelectPaperType,
        PrintOnInsertedTabs, CarbonCopy, GetCalibration, TonerDensity, DensityAdjust, MonoQualityRefine, Resolution1200,
        TqlaSecured, OfficeHalftone, UnicodeTqla, UseSpecificConflict, HoldQueue, SaddleFoldPaperOrderRevised}};

// Type 124 with its own details and a different set of image flags: Sharpness, ImageCompression
// and Trapping replace HyperSharpness and OfficeHalftone. SimpleWizard, NewColorMatchingConflict,
// UseSpecificConflict and MonoDistinctionMode are added. It is the only A4 type here with
// Sharpness, so that flag must not be tied to the A3 class.
inline constexpr TypeCapabilities kType138 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1480, 3556}, .width = {980, 2160}, .absentSizes = sizes::kWithout19, .media = media::kOffers124,
    .details = &kDetails138, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, SimpleWizard, DeviceSort, CopyNumbering, SpecialImageMode,
        BookletShift, DeviceBindMargin, SelectPaperType, CarbonCopy, MonoDepth, TonerDensity, DensityAdjust, Sharpness,
        ImageCompression, Trapping, TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed,
        DownloadCustomProfile, HyperSharpnessPrinterDefault, Conflicts1200Dpi, GrayCompensationDefault, TqlaSecured,
        UnicodeTqla, NewColorMatchingConflict, UseSpecificConflict, HoldQueue, MonoDistinctionMode}};

inline constexpr TypeCapabilities kType139 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout19, .media = media::kOffers139,
    .details = &kDetails139, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, SimpleWizard, DeviceSort, CopyNumbering, SuperSmoothing,
        BarcodeAdjust, LineRefine, BookletShift, DeviceBindMargin, DotThinningMode, OffsetDefaultOff, SelectPaperType,
        CarbonCopy, GetCalibration, TonerDensity, DensityAdjust, MonoQualityRefine, Resolution1200, Conflicts1200Dpi,
        TqlaSecured, UnicodeTqla, UseSpecificConflict, HoldQueue}};

// Type 128 with SimpleWizard and UseSpecificConflict added. Unlike type 135, which also starts
// from 128, it keeps the toner volume flags, ChinaRed, DownloadCustomProfile and
// GrayCompensationDefault and does not get SpecialMonochrome. All three share media and details,
// so only the flags separate them.
inline constexpr TypeCapabilities kType140 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers127,
    .details = &kDetails128, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, TimingPrint, LongPaper, SimpleWizard, DeviceSort, DeviceRotate, SpecialImageMode,
        BookletShift, DeviceBindMargin, SelectPaperType, MonoDepth, TonerDensity, DensityAdjust, HyperSharpness,
        TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        Conflicts1200Dpi, GrayCompensationDefault, TqlaSecured, OfficeHalftone, UnicodeTqla, UseSpecificConflict,
        MaxEcoStapleSheets}};

// Type 134 with MonoDistinctionMode added and no other change. It has SpecialMonochrome as well,
// whereas type 142 has MonoDistinctionMode without it; the two similar-sounding flags are set
// independently.
inline constexpr TypeCapabilities kType141 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers127,
    .details = &kDetails129, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, LongPaper, SimpleWizard, DeviceSort, DeviceBooklet, DeviceRotate,
        CopyNumbering, BookletShift, SaddleFold, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet,
        SelectPaperType, CarbonCopy, TonerDensity, DensityAdjust, Sharpness, ImageCompression, StrokeWidth, TrueCms,
        Resolution1200, HyperSharpnessPrinterDefault, Conflicts1200Dpi, TqlaSecured, UnicodeTqla, SpecialMonochrome,
        UseSpecificConflict, HoldQueue, MaxEcoStapleSheets, MonoDistinctionMode, SaddleFoldPaperOrderRevised}};

// Type 127 with SimpleWizard, UseSpecificConflict and MonoDistinctionMode added and
// TonerVolumeForColor removed. TonerVolumeAdjustment stays, so a type may have the general flag
// without the colour one; types 84 and 125 are further examples.
inline constexpr TypeCapabilities kType142 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers127,
    .details = &kDetails127, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, LongPaper, SimpleWizard, DeviceSort, DeviceBooklet, DeviceRotate,
        CopyNumbering, BookletShift, SaddleFold, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet,
        SelectPaperType, CarbonCopy, TonerDensity, DensityAdjust, Sharpness, ImageCompression, Trapping, StrokeWidth,
        TonerVolumeAdjustment, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile, HyperSharpnessPrinterDefault,
        Conflicts1200Dpi, GrayCompensationDefault, TqlaSecured, UnicodeTqla, NewColorMatchingConflict,
        UseSpecificConflict, HoldQueue, MaxEcoStapleSheets, MonoDistinctionMode, SaddleFoldPaperOrderRevised}};

// Refers to type 135, not to the nearer type 140, although both have the same media and details.
// This type therefore has SpecialMonochrome and lacks ChinaRed and DownloadCustomProfile.
inline constexpr const TypeCapabilities& kType143 = kType135;

// The only table that sets tonerStatusDetail; the others keep the default from TypeCapabilities.
// The value lies above the signed 32-bit range, so the field must be able to hold it unsigned, as
// brace initialization rejects a narrowing constant. Otherwise this is type 126 without CarbonCopy
// and OfficeHalftone and with UseSpecificConflict. It has that flag without SimpleWizard, which
// elsewhere in this file comes with it.
inline constexpr TypeCapabilities kType144 = {
    .sizeClass = SizeClass::A4, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes1,
    .length = {1270, 3556}, .width = {762, 2160}, .absentSizes = sizes::kWithout20, .media = media::kOffers19,
    .details = &kDetails19, .tonerStatusDetail = 0x80050000, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, TimingPrint, DeviceSort, SpecialImageMode, BarcodeAdjust, DeviceBindMargin, SelectPaperType,
        MonoDepth, TonerDensity, DensityAdjust, HyperSharpness, TonerVolumeAdjustment, TonerVolumeForColor, TrueCms,
        Resolution1200, ChinaRed, DownloadCustomProfile, Conflicts1200Dpi, GrayCompensationDefault, TqlaSecured,
        UnicodeTqla, UseSpecificConflict, HoldQueue}};

// Media and flags are modelled on type 127.
inline constexpr TypeCapabilities kType205 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 13000}, .width = {980, 3200}, .absentSizes = sizes::kWithout203, .media = media::kOffers127,
    .details = &kDetails205, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, EnvelopeWizard, SimpleWizard, DeviceSort,
        DeviceBooklet, DeviceRotate, CopyNumbering, SpecialImageMode, BookletShift, StapleShift, SaddleFold,
        DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet, SelectPaperType, PrintOnInsertedTabs,
        CarbonCopy, MonoDepth, TonerDensity, DensityAdjust, Sharpness, ImageCompression, Trapping, StrokeWidth,
        TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        HyperSharpnessPrinterDefault, Conflicts1200Dpi, GrayCompensationDefault, TqlaSecured, OfficeHalftone,
        UnicodeTqla, NewColorMatchingConflict, UseSpecificConflict, HoldQueue, MaxEcoStapleSheets, MonoDistinctionMode,
        SaddleFoldPaperOrderRevised}};

// Media and flags are modelled on type 125.
inline constexpr TypeCapabilities kType206 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 13000}, .width = {980, 3200}, .absentSizes = sizes::kWithout203, .media = media::kOffers125,
    .details = &kDetails206, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, SimpleWizard, DeviceSort,
        DeviceBooklet, DeviceRotate, CopyNumbering, BookletShift, DeviceBindMargin, DeviceTransparency, FrontBackCover,
        InsertSheet, SelectPaperType, PrintOnInsertedTabs, CarbonCopy, TonerDensity, DensityAdjust, Sharpness,
        ImageCompression, Trapping, StrokeWidth, TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200,
        ChinaRed, DownloadCustomProfile, HyperSharpnessPrinterDefault, GrayCompensationDefault, TqlaSecured,
        UnicodeTqla, NewColorMatchingConflict, UseSpecificConflict, HoldQueue, MaxEcoStapleSheets,
        SaddleCFoldMicroAdjust, ZFoldWithPunch, MonoDistinctionMode, SaddleFoldPaperOrderRevised}};

// Media and flags are modelled on type 129.
inline constexpr TypeCapabilities kType207 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 13000}, .width = {980, 3200}, .absentSizes = sizes::kWithout203, .media = media::kOffers125,
    .details = &kDetails207, .familyFlags = kOfficeMfpFlags,
    .flags = {BoxHold, SecurePrint, BoxStore, TimingPrint, DeviceOverlay, LongPaper, SimpleWizard, DeviceSort,
        DeviceBooklet, DeviceRotate, CopyNumbering, BookletShift, DeviceBindMargin, DeviceTransparency, FrontBackCover,
        InsertSheet, SelectPaperType, PrintOnInsertedTabs, CarbonCopy, TonerDensity, DensityAdjust, Sharpness,
        ImageCompression, StrokeWidth, TonerVolumeAdjustment, TrueCms, Resolution1200, ChinaRed, DownloadCustomProfile,
        HyperSharpnessPrinterDefault, TqlaSecured, UnicodeTqla, SpecialMonochrome, UseSpecificConflict, HoldQueue,
        MaxEcoStapleSheets, SaddleCFoldMicroAdjust, SaddleFoldPaperOrderRevised}};

// The only table that sets stackBypass, here to false, and the only A3 type without LongPaper. Its
// length ends at 4318, as it does for types 118 and 136, which do have LongPaper, so the flag
// cannot be worked out from the range. Its width ends at 2970, while the other A3 colour types
// reach 3200 or more. SaddleFoldPaperOrderRevised is present without SaddleFold, as on types 206
// and 207.
inline constexpr TypeCapabilities kType208 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .stackBypass = false, .length = {1397, 4318}, .width = {984, 2970}, .absentSizes = sizes::kWithout87,
    .media = media::kOffers208, .details = &kDetails208, .familyFlags = kOfficeMfpFlags,
    .flags = {SecurePrint, BoxStore, TimingPrint, DeviceOverlay, SimpleWizard, DeviceSort, DeviceBooklet, DeviceRotate,
        CopyNumbering, BookletShift, StapleShift, DeviceBindMargin, DeviceTransparency, FrontBackCover, InsertSheet,
        SelectPaperType, PrintOnInsertedTabs, CarbonCopy, TonerDensity, DensityAdjust, Sharpness, ImageCompression,
        Trapping, StrokeWidth, TonerVolumeAdjustment, TonerVolumeForColor, TrueCms, Resolution1200, ChinaRed,
        DownloadCustomProfile, HyperSharpnessPrinterDefault, GrayCompensationDefault, TqlaSecured, UnicodeTqla,
        NewColorMatchingConflict, UseSpecificConflict, HoldQueue, MaxEcoStapleSheets, MonoDistinctionMode,
        SaddleFoldPaperOrderRevised}};

// Runs without a gap from 80 to 144, so entry i is type 80 + i: index 22 is type 102. No table
// stores its own number, so the position is the only link to it in this array, and a new entry in
// the middle would shift all later ones. The 65 entries point to 60 distinct tables, because 102,
// 113, 114, 119 and 143 are references and yield the address of their target. The array has to
// follow the tables it names.
inline constexpr const TypeCapabilities* kOfficeMfpTypes[] = {
    &kType80, &kType81, &kType82, &kType83, &kType84, &kType85, &kType86, &kType87, &kType88, &kType89, &kType90,
    &kType91, &kType92, &kType93, &kType94, &kType95, &kType96, &kType97, &kType98, &kType99, &kType100, &kType101,
    &kType102, &kType103, &kType104, &kType105, &kType106, &kType107, &kType108, &kType109, &kType110, &kType111,
    &kType112, &kType113, &kType114, &kType115, &kType116, &kType117, &kType118, &kType119, &kType120, &kType121,
    &kType122, &kType123, &kType124, &kType125, &kType126, &kType127, &kType128, &kType129, &kType130, &kType131,
    &kType132, &kType133, &kType134, &kType135, &kType136, &kType137, &kType138, &kType139, &kType140, &kType141,
    &kType142, &kType143, &kType144};

// Kept apart from the array above because the numbers jump from 144 to 205; joining the two would
// break the step of one per entry. Here entry i is type 205 + i, so index 3 is type 208. All four
// pointers are distinct, as none of these types is a reference.
inline constexpr const TypeCapabilities* kLaterOfficeMfpTypes[] = {
    &kType205, &kType206, &kType207, &kType208};
// clang-format on

}  // namespace velmo::types
