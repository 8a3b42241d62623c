/*
 * Describes the device types driven through an external controller as compile-time constants and
 * gathers them in one table of pointers. Each entry holds its own limits and flags but points to
 * shared parts: the common flag list and a details variant that several types may use, so an edit
 * to a shared part reaches all its users. The two flag lists do not overlap. Some flags go hand in
 * hand with the details: SaddleFold appears exactly where the variant sets a saddleFold kind,
 * MaxEcoStapleSheets where it sets maxEcoStapleSheets, and ImageCompression where it sets
 * imageCompression. A new type needs both its constant and a table entry.
 */
#pragma once

// The device types of the devices that are driven through an external controller.
// Where a type is modelled on another, only the number of its media and flags is on record, not the lists.

#include "devicetype/tables/TypeWords.h"

namespace velmo::types {

// clang-format off
inline constexpr FlagId kControllerFlags[] = {SecurePrint, BoxStore, DeviceOverlay, DeviceSort, DeviceBooklet,
    DeviceRotate, CopyNumbering, MixedPaper, DeviceBindMargin, PrintStartPosition, DeviceTransparency, FrontBackCover,
    InsertSheet, MediaLibrary, PaperTypeSwitch, Resolution1200, HighResolutionHalftone, ExternalController,
    MixedPaperA4A5};

// Media and flags are modelled on type 157.
inline constexpr TypeCapabilities kType167 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes3,
    .length = {1480, 7620}, .width = {1000, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers157,
    .details = &kDetails167, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, BookletShift, BannerPage, TonerDensity, DensityAdjust, Sharpness,
        ImageCompression, StrokeWidth, TqlaSecured, HoldQueue}};

// Media and flags are modelled on type 146.
inline constexpr TypeCapabilities kType168 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes3,
    .length = {1480, 7620}, .width = {1000, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers146,
    .details = &kDetails167, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, BookletShift, TopBottomTrim13x19, BannerPage, PrintOnInsertedTabs,
        TonerDensity, ImageCompression, TqlaSecured, UnicodeTqla, HoldQueue}};

// Media and flags are modelled on type 146.
inline constexpr TypeCapabilities kType169 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {900, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers146,
    .details = &kDetails169, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, BookletShift, SaddleFold, BannerPage, PrintOnInsertedTabs, TonerDensity,
        ImageCompression, TqlaSecured, UnicodeTqla}};

// Media and flags are modelled on type 159.
inline constexpr TypeCapabilities kType170 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes3,
    .length = {1480, 13000}, .width = {984, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers159,
    .details = &kDetails170, .familyFlags = kControllerFlags,
    .flags = {BoxHold, LongPaper, FaceOfOutputCopies, BookletShift, CopyForStack, BannerPage, TonerDensity,
        DensityAdjust, Sharpness, ImageCompression, StrokeWidth, TqlaSecured, HoldQueue}};

// Media and flags are modelled on type 120.
inline constexpr TypeCapabilities kType171 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {984, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers84,
    .details = &kDetails169, .familyFlags = kControllerFlags,
    .flags = {LongPaper, BookletShift, SaddleFold, BannerPage, PrintOnInsertedTabs, TonerDensity, ImageCompression,
        TqlaSecured, UnicodeTqla}};

// Media and flags are modelled on type 148.
inline constexpr TypeCapabilities kType172 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 13000}, .width = {900, 3302}, .absentSizes = sizes::kWithout148, .media = media::kOffers146,
    .details = &kDetails169, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, BookletShift, SaddleFold, BannerPage, PrintOnInsertedTabs, TonerDensity,
        ImageCompression, TqlaSecured, UnicodeTqla}};

// Two neighbours are close to this type and easy to mix up with it. kType179 differs in
// absentSizes alone, with kWithout81 instead of kWithout87, and kType174 differs in absentSizes
// and in the upper width, 3302 instead of 2970. As a Mono type it carries no ImageCompression
// flag, and kDetails173 likewise leaves imageCompression at its default. kType197 is bound to this
// very object, so any change here changes that type too. The designators have to stay in the order
// in which TypeCapabilities declares its members, or the initializer does not compile.
inline constexpr TypeCapabilities kType173 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 2970}, .absentSizes = sizes::kWithout87, .media = media::kOffers81,
    .details = &kDetails173, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, LineRefine, BookletShift, SaddleFold, PrintOnInsertedTabs,
        MonoQualityRefine, TqlaSecured, OfficeHalftone, UnicodeTqla}};

// Media and flags are modelled on type 147.
inline constexpr TypeCapabilities kType174 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout147, .media = media::kOffers81,
    .details = &kDetails173, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, LineRefine, BookletShift, SaddleFold, PrintOnInsertedTabs,
        MonoQualityRefine, TqlaSecured, OfficeHalftone, UnicodeTqla}};

// Media and flags are modelled on type 157.
inline constexpr TypeCapabilities kType175 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes3,
    .length = {1480, 7620}, .width = {1000, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers157,
    .details = &kDetails167, .familyFlags = kControllerFlags,
    .flags = {BoxHold, LongPaper, FaceOfOutputCopies, BookletShift, CopyForStack, BannerPage, TonerDensity,
        DensityAdjust, Sharpness, ImageCompression, StrokeWidth, TqlaSecured, HoldQueue}};

// Media and flags are modelled on type 84.
inline constexpr TypeCapabilities kType176 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {984, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout35, .media = media::kOffers84,
    .details = &kDetails176, .familyFlags = kControllerFlags,
    .flags = {LongPaper, BookletShift, BannerPage, PrintOnInsertedTabs, TonerDensity, ImageCompression, TqlaSecured,
        UnicodeTqla}};

// Media and flags are modelled on type 81.
inline constexpr TypeCapabilities kType177 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 2970}, .absentSizes = sizes::kWithout81, .media = media::kOffers81,
    .details = &kDetails177, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, LineRefine, BookletShift, PrintOnInsertedTabs, MonoQualityRefine,
        TqlaSecured, OfficeHalftone, UnicodeTqla}};

// Media and flags are modelled on type 145.
inline constexpr TypeCapabilities kType178 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout145, .media = media::kOffers81,
    .details = &kDetails177, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, SuperSmoothing, LineRefine, BookletShift, BannerPage, PrintOnInsertedTabs,
        MonoQualityRefine, TqlaSecured, OfficeHalftone, UnicodeTqla}};

// Media and flags are modelled on type 81.
inline constexpr TypeCapabilities kType179 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 2970}, .absentSizes = sizes::kWithout81, .media = media::kOffers81,
    .details = &kDetails173, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, LineRefine, BookletShift, SaddleFold, PrintOnInsertedTabs,
        MonoQualityRefine, TqlaSecured, OfficeHalftone, UnicodeTqla}};

// Media and flags are modelled on type 145.
inline constexpr TypeCapabilities kType180 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout145, .media = media::kOffers81,
    .details = &kDetails173, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, SuperSmoothing, LineRefine, BookletShift, SaddleFold, BannerPage,
        PrintOnInsertedTabs, MonoQualityRefine, TqlaSecured, OfficeHalftone, UnicodeTqla}};

// Media and flags are modelled on type 157.
inline constexpr TypeCapabilities kType181 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes3,
    .length = {1480, 7620}, .width = {1000, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers157,
    .details = &kDetails167, .familyFlags = kControllerFlags,
    .flags = {BoxHold, LongPaper, FaceOfOutputCopies, BookletShift, BannerPage, TonerDensity, DensityAdjust, Sharpness,
        ImageCompression, StrokeWidth, TqlaSecured, HoldQueue}};

// Media and flags are modelled on type 163.
inline constexpr TypeCapabilities kType182 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes3,
    .length = {1480, 7620}, .width = {1000, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers163,
    .details = &kDetails167, .familyFlags = kControllerFlags,
    .flags = {BoxHold, LongPaper, FaceOfOutputCopies, BookletShift, BannerPage, TonerDensity, DensityAdjust, Sharpness,
        ImageCompression, StrokeWidth, TqlaSecured, HoldQueue}};

// Media and flags are modelled on type 160.
inline constexpr TypeCapabilities kType183 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks1,
    .length = {1820, 4877}, .width = {1820, 3302}, .absentSizes = sizes::kWithout160, .media = media::kOffers160,
    .details = &kDetails183, .familyFlags = kControllerFlags,
    .flags = {BoxHold, FaceOfOutputCopies, SuperSmoothing, LineRefine, BookletShift, CopyForStack, BannerPage,
        Plain1NamedPlain, HoldQueue, Hide2Or3Holes}};

// Media and flags are modelled on type 95.
inline constexpr TypeCapabilities kType184 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 2970}, .absentSizes = sizes::kWithout81, .media = media::kOffers95,
    .details = &kDetails184, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, SuperSmoothing, LineRefine, BannerPage, OfficeHalftone, HoldQueue}};

// Media and flags are modelled on type 149.
inline constexpr TypeCapabilities kType185 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout145, .media = media::kOffers95,
    .details = &kDetails183, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, SuperSmoothing, LineRefine, TopBottomTrim13x19, BannerPage, HoldQueue}};

// Media and flags are modelled on type 106.
inline constexpr TypeCapabilities kType186 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {1397, 12000}, .width = {990, 3200}, .absentSizes = sizes::kWithout97, .media = media::kOffers106,
    .details = &kDetails186, .familyFlags = kControllerFlags,
    .flags = {LongPaper, TopBottomTrim13x19, BannerPage, TonerDensity, Sharpness, ImageCompression, HoldQueue}};

// Media and flags are modelled on type 108.
inline constexpr TypeCapabilities kType187 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout108, .media = media::kOffers108,
    .details = &kDetails187, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, TopBottomTrim13x19, BannerPage, TonerDensity, ImageCompression, TrueCms,
        HoldQueue}};

// Media and flags are modelled on type 151.
inline constexpr TypeCapabilities kType188 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout108, .media = media::kOffers151,
    .details = &kDetails188, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, TopBottomTrim13x19, BannerPage, TonerDensity, Sharpness, ImageCompression,
        HoldQueue}};

// Media and flags are modelled on type 160.
inline constexpr TypeCapabilities kType189 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks1,
    .length = {1820, 4877}, .width = {1820, 3302}, .absentSizes = sizes::kWithout160, .media = media::kOffers160,
    .details = &kDetails183, .familyFlags = kControllerFlags,
    .flags = {BoxHold, FaceOfOutputCopies, SuperSmoothing, LineRefine, BookletShift, CopyForStack, BannerPage,
        Plain1NamedPlain, HoldQueue, Hide2Or3Holes}};

// Media and flags are modelled on type 95.
inline constexpr TypeCapabilities kType190 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 2970}, .absentSizes = sizes::kWithout81, .media = media::kOffers95,
    .details = &kDetails184, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, SuperSmoothing, LineRefine, TopBottomTrim13x19, BannerPage, OfficeHalftone,
        HoldQueue}};

// Media and flags are modelled on type 149.
inline constexpr TypeCapabilities kType191 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout145, .media = media::kOffers95,
    .details = &kDetails183, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, SuperSmoothing, LineRefine, TopBottomTrim13x19, BannerPage, GetCalibration,
        HoldQueue, Hide2Or3Holes}};

// Media and flags are modelled on type 109.
inline constexpr TypeCapabilities kType192 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers109,
    .details = &kDetails187, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, TopBottomTrim13x19, BannerPage, TonerDensity, DensityAdjust,
        ImageCompression, HoldQueue}};

// Media and flags are modelled on type 110.
inline constexpr TypeCapabilities kType193 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers109,
    .details = &kDetails188, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, TopBottomTrim13x19, BannerPage, TonerDensity, DensityAdjust,
        ImageCompression, HoldQueue}};

// Media and flags are modelled on type 107.
inline constexpr TypeCapabilities kType194 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {1397, 12000}, .width = {990, 3200}, .absentSizes = sizes::kWithout35, .media = media::kOffers107,
    .details = &kDetails186, .familyFlags = kControllerFlags,
    .flags = {LongPaper, TopBottomTrim13x19, BannerPage, TonerDensity, DensityAdjust, ImageCompression, HoldQueue}};

// Media and flags are modelled on type 164.
inline constexpr TypeCapabilities kType195 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 13000}, .width = {900, 3302}, .absentSizes = sizes::kWithout148, .media = media::kOffers164,
    .details = &kDetails169, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, BookletShift, SaddleFold, BannerPage, PrintOnInsertedTabs, TonerDensity,
        DensityAdjust, ImageCompression, TqlaSecured, UnicodeTqla, HoldQueue}};

// A reference and not a copy: it binds to the object of kType172, so &kType196 == &kType172 and
// both always have the same capabilities, kDetails169 included. An edit to kType172 therefore
// changes type 196 as well. Should the two ever have to differ, this has to become a
// TypeCapabilities of its own; the table below can stay as it is, since it takes the address by
// name. The declaration has to come after kType172, which it names.
inline constexpr const TypeCapabilities& kType196 = kType172;

// Bound to kType173 in the same way, so the table holds that one address twice, at index 6 for
// type 173 and at index 30 for type 197. Code that has just the pointer cannot tell which of the
// two numbers was meant; the number has to come from the position in the table or from elsewhere.
inline constexpr const TypeCapabilities& kType197 = kType173;

// Media and flags are modelled on type 153.
inline constexpr TypeCapabilities kType198 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Mono, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 6300}, .width = {1000, 3302}, .absentSizes = sizes::kWithout147, .media = media::kOffers153,
    .details = &kDetails173, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, LineRefine, BookletShift, SaddleFold, PrintOnInsertedTabs,
        MonoQualityRefine, TqlaSecured, OfficeHalftone, UnicodeTqla}};

// Media and flags are modelled on type 120.
inline constexpr TypeCapabilities kType199 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {984, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers84,
    .details = &kDetails199, .familyFlags = kControllerFlags,
    .flags = {LongPaper, BookletShift, SaddleFold, BannerPage, PrintOnInsertedTabs, TonerDensity, ImageCompression,
        TqlaSecured, UnicodeTqla}};

// Media and flags are modelled on type 129.
inline constexpr TypeCapabilities kType200 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 12000}, .width = {980, 3200}, .absentSizes = sizes::kWithout63, .media = media::kOffers125,
    .details = &kDetails200, .familyFlags = kControllerFlags,
    .flags = {LongPaper, BookletShift, TopBottomTrim13x19, SaddleFold, BannerPage, PrintOnInsertedTabs, TonerDensity,
        DensityAdjust, ImageCompression, TqlaSecured, UnicodeTqla, HoldQueue, MaxEcoStapleSheets}};

// Media and flags are modelled on type 165.
inline constexpr TypeCapabilities kType201 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseDecks2Cassettes2,
    .length = {1480, 13000}, .width = {900, 3302}, .absentSizes = sizes::kWithout148, .media = media::kOffers165,
    .details = &kDetails201, .familyFlags = kControllerFlags,
    .flags = {LongPaper, FaceOfOutputCopies, BookletShift, SaddleFold, BannerPage, PrintOnInsertedTabs, TonerDensity,
        DensityAdjust, ImageCompression, TrueCms, TqlaSecured, UnicodeTqla, UseSpecificConflict, HoldQueue,
        MaxEcoStapleSheets}};

// Media and flags are modelled on type 166.
inline constexpr TypeCapabilities kType202 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes3,
    .length = {1480, 13000}, .width = {900, 3302}, .absentSizes = sizes::kWithout109, .media = media::kOffers166,
    .details = &kDetails170, .familyFlags = kControllerFlags,
    .flags = {TimingPrint, LongPaper, FaceOfOutputCopies, BookletShift, BannerPage, SelectPaperType,
        PrintOnInsertedTabs, TonerDensity, DensityAdjust, Sharpness, ImageCompression, TrueCms, TqlaSecured,
        UnicodeTqla, UseSpecificConflict, HoldQueue}};

// Media and flags are modelled on type 134.
inline constexpr TypeCapabilities kType203 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 13000}, .width = {980, 3200}, .absentSizes = sizes::kWithout203, .media = media::kOffers127,
    .details = &kDetails203, .familyFlags = kControllerFlags,
    .flags = {TimingPrint, LongPaper, BookletShift, TopBottomTrim13x19, SaddleFold, BannerPage, SelectPaperType,
        TonerDensity, DensityAdjust, ImageCompression, TrueCms, TqlaSecured, UnicodeTqla, UseSpecificConflict,
        HoldQueue, MaxEcoStapleSheets}};

// Media and flags are modelled on type 129.
inline constexpr TypeCapabilities kType204 = {
    .sizeClass = SizeClass::A3, .colorClass = ColorClass::Color, .basicTray = FeedOption::BaseCassettes2,
    .length = {980, 13000}, .width = {980, 3200}, .absentSizes = sizes::kWithout203, .media = media::kOffers125,
    .details = &kDetails203, .familyFlags = kControllerFlags,
    .flags = {LongPaper, BookletShift, TopBottomTrim13x19, SaddleFold, BannerPage, PrintOnInsertedTabs, TonerDensity,
        DensityAdjust, ImageCompression, TqlaSecured, UnicodeTqla, UseSpecificConflict, HoldQueue, MaxEcoStapleSheets}};

// The entries stand in the order of their numbers without a gap, so the index is the type number
// less 167: kType183 is at 183 - 167 = 16 and the last, kType204, at 37, which makes 38 entries.
// An entry carries no number of its own in its initializer, so a type left out or put in the wrong
// place would shift the numbers of those after it for any reader that counts from 167. The
// pointers for 196 and 197 repeat those for 172 and 173, hence the addresses are not unique.
inline constexpr const TypeCapabilities* kControllerTypes[] = {
    &kType167, &kType168, &kType169, &kType170, &kType171, &kType172, &kType173, &kType174, &kType175, &kType176,
    &kType177, &kType178, &kType179, &kType180, &kType181, &kType182, &kType183, &kType184, &kType185, &kType186,
    &kType187, &kType188, &kType189, &kType190, &kType191, &kType192, &kType193, &kType194, &kType195, &kType196,
    &kType197, &kType198, &kType199, &kType200, &kType201, &kType202, &kType203, &kType204};
// clang-format on

}  // namespace velmo::types
