/*
 * Numbers the paper type names in two families. Those from 42002 to 42144 are tied to media ids,
 * so changing such a number also changes which id it answers to. The names for particular groups
 * of devices, further down, have numbers below 42000 and carry no media id. A digit at the end of
 * a name is part of that name and does not give its number. Two format strings at the end join a
 * name to its weight.
 */
#pragma once

// The names of the paper types. Commands choose a paper type by its name, so no two of one device may be the same.

#include "base/ResourceIds.h"

namespace velmo::text {

// The media library: the driver data file refers to these by number, which is 42000 plus the media id.
constexpr StringId MediaPlain{42002};
// Media id 19, since 42019 - 42000 = 19. The plain papers have the ids 2, 19, 100 and 122, so the
// next grade cannot be reached by adding one.
constexpr StringId MediaPlain2{42019};
constexpr StringId MediaPlain3{42100};
constexpr StringId MediaPlain4{42122};
constexpr StringId MediaPlainL{42006};
constexpr StringId MediaThin{42008};
constexpr StringId MediaThin2{42096};
constexpr StringId MediaThin3{42097};
constexpr StringId MediaHeavy{42034};
constexpr StringId MediaHeavy2{42035};
constexpr StringId MediaHeavy3{42036};
constexpr StringId MediaHeavy4{42037};
constexpr StringId MediaHeavy5{42038};
// The first five heavy grades run from 42034 to 42038. This one jumps to 42064, as 42039 is
// MediaBond2.
constexpr StringId MediaHeavy6{42064};
constexpr StringId MediaHeavy7{42065};
constexpr StringId MediaHeavy8{42123};
constexpr StringId MediaHeavy9{42129};
constexpr StringId MediaRecycled{42009};
constexpr StringId MediaRecycled2{42066};
constexpr StringId MediaRecycled3{42067};
constexpr StringId MediaRecycled4{42068};
constexpr StringId MediaRecycled5{42069};
// The grades go from 5 straight to 7, and the numbers do the same, from 42069 to 42071. A loop
// over the grades must not expect a sixth.
constexpr StringId MediaRecycled7{42071};
constexpr StringId MediaColor{42017};
constexpr StringId MediaColor2{42116};
constexpr StringId MediaPrepunched{42021};
constexpr StringId MediaPrepunched2{42081};
constexpr StringId MediaBond{42018};
constexpr StringId MediaBond2{42039};
constexpr StringId MediaBond3{42040};
constexpr StringId MediaRough{42011};
constexpr StringId MediaRough2{42106};
constexpr StringId MediaRough3{42107};
constexpr StringId MediaLetterhead{42010};
// A different entry from MediaLetterhead, with media id 135 against 10. Both can be looked up, so
// the name without a digit is not short for the first grade.
constexpr StringId MediaLetterhead1{42135};
constexpr StringId MediaLetterhead2{42047};
constexpr StringId MediaLetterhead3{42048};
constexpr StringId MediaLetterhead4{42049};
constexpr StringId MediaLetterhead5{42050};
constexpr StringId MediaLetterhead6{42136};
constexpr StringId MediaLetterhead7{42137};
constexpr StringId MediaTab{42022};
constexpr StringId MediaTab2{42043};
constexpr StringId MediaTab3{42044};
constexpr StringId MediaTab4{42045};
constexpr StringId MediaOneSideCoatedThin1{42102};
constexpr StringId MediaOneSideCoatedThin2{42125};
constexpr StringId MediaOneSideCoatedThin3{42138};
// Grades 1 to 7 are consecutive here, 42082 to 42088. Grades 8 and 9 and the thin papers lie
// elsewhere.
constexpr StringId MediaOneSideCoated1{42082};
constexpr StringId MediaOneSideCoated2{42083};
constexpr StringId MediaOneSideCoated3{42084};
constexpr StringId MediaOneSideCoated4{42085};
constexpr StringId MediaOneSideCoated5{42086};
constexpr StringId MediaOneSideCoated6{42087};
constexpr StringId MediaOneSideCoated7{42088};
constexpr StringId MediaOneSideCoated8{42104};
constexpr StringId MediaOneSideCoated9{42131};
// The distance to the one-side coated twin is not constant. It is one for the thin papers and for
// grades 8 and 9, such as 42102 and 42103, but seven for grades 1 to 7, such as 42082 and 42089.
constexpr StringId MediaTwoSideCoatedThin1{42103};
constexpr StringId MediaTwoSideCoatedThin2{42126};
constexpr StringId MediaTwoSideCoatedThin3{42139};
constexpr StringId MediaTwoSideCoated1{42089};
constexpr StringId MediaTwoSideCoated2{42090};
constexpr StringId MediaTwoSideCoated3{42091};
constexpr StringId MediaTwoSideCoated4{42092};
constexpr StringId MediaTwoSideCoated5{42093};
constexpr StringId MediaTwoSideCoated6{42094};
constexpr StringId MediaTwoSideCoated7{42095};
constexpr StringId MediaTwoSideCoated8{42105};
constexpr StringId MediaTwoSideCoated9{42132};
// The first thin matte paper has no digit, unlike the thin papers coated on one or two sides,
// which start at Thin1.
constexpr StringId MediaMatteCoatedThin{42127};
constexpr StringId MediaMatteCoatedThin2{42128};
constexpr StringId MediaMatteCoatedThin3{42140};
constexpr StringId MediaMatteCoated1{42109};
constexpr StringId MediaMatteCoated2{42110};
constexpr StringId MediaMatteCoated3{42111};
constexpr StringId MediaMatteCoated4{42112};
constexpr StringId MediaMatteCoated5{42113};
constexpr StringId MediaMatteCoated6{42114};
// Leaves the run that ends at 42114, because 42115 is MediaVellum3 and 42116 is MediaColor2.
constexpr StringId MediaMatteCoated7{42119};
constexpr StringId MediaMatteCoated8{42124};
constexpr StringId MediaMatteCoated9{42130};
constexpr StringId MediaEmbossed1{42072};
constexpr StringId MediaEmbossed2{42073};
constexpr StringId MediaEmbossed3{42074};
constexpr StringId MediaEmbossed4{42075};
constexpr StringId MediaEmbossed5{42076};
constexpr StringId MediaEmbossed6{42077};
constexpr StringId MediaEmbossed7{42078};
constexpr StringId MediaEmbossed8{42117};
constexpr StringId MediaVellum1{42079};
constexpr StringId MediaVellum2{42080};
constexpr StringId MediaVellum3{42115};
constexpr StringId MediaGlossy{42023};
constexpr StringId MediaInkjetGlossy{42120};
constexpr StringId MediaInkjetMatte{42121};
constexpr StringId MediaTracing{42014};
constexpr StringId MediaJapanesePaper{42025};
constexpr StringId MediaCarbonlessCopy{42101};
constexpr StringId MediaTransparency{42004};
constexpr StringId MediaTransparentFilm{42118};
constexpr StringId MediaTranslucentFilm{42141};
constexpr StringId MediaPolypropylene{42133};
constexpr StringId MediaPolyester{42134};
constexpr StringId MediaWaterResistant{42143};
constexpr StringId MediaMagnetic{42144};
constexpr StringId MediaLabels{42012};
constexpr StringId MediaPostcard{42016};
constexpr StringId MediaEnvelope{42015};
constexpr StringId MediaEnvelope2{42108};
constexpr StringId MediaMedicineEnvelope{42142};

// On low-end multifunction devices.
constexpr StringId LowEndMfpThin1{22000};
constexpr StringId LowEndMfpThin2{22001};
// Not 22002, which is LowEndMfpPlain. Thin papers 1 and 2 are consecutive, the third is apart.
constexpr StringId LowEndMfpThin3{22087};
constexpr StringId LowEndMfpPlain{22002};
// The coated grades 1 to 8 are consecutive in this group and in the two after it, starting at
// 22029, 22067 and 22075. Grade 3 is thus 22031, 22069 or 22077, depending on the device.
constexpr StringId LowEndMfpCoated1{22029};
constexpr StringId LowEndMfpCoated2{22030};
constexpr StringId LowEndMfpCoated3{22031};
constexpr StringId LowEndMfpCoated4{22032};
constexpr StringId LowEndMfpCoated5{22033};
constexpr StringId LowEndMfpCoated6{22034};
constexpr StringId LowEndMfpCoated7{22035};
constexpr StringId LowEndMfpCoated8{22036};
constexpr StringId LowEndMfpEnvelope1{25224};
// Lower than the number of the first envelope, 25224, so the two must not be treated as a range.
constexpr StringId LowEndMfpEnvelope2{25180};

// On other multifunction devices.
constexpr StringId MfpThin1{23519};
constexpr StringId MfpThin2{23520};
constexpr StringId MfpCoated1{22067};
constexpr StringId MfpCoated2{22068};
constexpr StringId MfpCoated3{22069};
constexpr StringId MfpCoated4{22070};
constexpr StringId MfpCoated5{22071};
constexpr StringId MfpCoated6{22072};
constexpr StringId MfpCoated7{22073};
constexpr StringId MfpCoated8{22074};
// The ninth grade exists in this group alone of the three. 22075, the number after grade 8, is
// SfpCoated1.
constexpr StringId MfpCoated9{25320};

// On single-function devices.
constexpr StringId SfpThin2{18252};
constexpr StringId SfpThin3{18425};
constexpr StringId SfpPlain2{18049};
constexpr StringId SfpCoated1{22075};
constexpr StringId SfpCoated2{22076};
constexpr StringId SfpCoated3{22077};
constexpr StringId SfpCoated4{22078};
constexpr StringId SfpCoated5{22079};
constexpr StringId SfpCoated6{22080};
constexpr StringId SfpCoated7{22081};
constexpr StringId SfpCoated8{22082};
constexpr StringId SfpEnvelope2{22025};
constexpr StringId SfpPostcard{22023};

// On devices that divide a kind of paper into other grades.
constexpr StringId GradePlain{13219};
constexpr StringId GradePlain1{18181};
constexpr StringId GradePlain2{18182};
constexpr StringId GradePlainHeavy{22004};
// The plain paper that goes with the six heavy grades. It sits right before them, at 22014.
constexpr StringId SixGradePlain2{22014};
constexpr StringId SixGradeHeavy1{22015};
constexpr StringId SixGradeHeavy2{22016};
constexpr StringId SixGradeHeavy3{22017};
constexpr StringId SixGradeHeavy4{22018};
constexpr StringId SixGradeHeavy5{22019};
// Breaks the run: grades 1 to 5 are 22015 to 22019, while the sixth is 22066, directly before
// MfpCoated1.
constexpr StringId SixGradeHeavy6{22066};
// The same digit means another text than in the scale of six: heavy 1 is 18050 here and 22015
// there.
constexpr StringId TwoGradeHeavy1{18050};
constexpr StringId TwoGradeHeavy2{18051};
// Higher than grades 2 and 3, which are 20594 and 20595.
constexpr StringId GradeRough1{22086};
constexpr StringId GradeRough2{20594};
constexpr StringId GradeRough3{20595};
constexpr StringId GradePrepunched{13226};

// Formats: the name, then one weight or the two ends of a range.
constexpr StringId MediaWithWeight{25185};
// Takes one argument more than MediaWithWeight, so a call must supply what its format expects: a
// name and one weight there, a name and two weights here.
constexpr StringId MediaWithWeightRange{25186};

}  // namespace velmo::text
