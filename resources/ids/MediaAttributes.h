/*
 * Numbers the texts for a medium's material, kind and colour, in three blocks. The main run from
 * 13280 to 13310 is shared with MediaLibrary.h, which holds 13286 (MediaKindPlain) and 13300
 * (MediaColourOtherFilm), so look there too before taking a number that seems free. Later entries
 * have numbers far outside the run.
 */
#pragma once

// What the media library says about a medium.

#include "base/ResourceIds.h"

namespace velmo::text {
constexpr StringId MaterialOther{13301};
constexpr StringId MaterialUncoated{13302};
constexpr StringId MaterialOneSideCoated{13303};
constexpr StringId MaterialTwoSideCoated{13304};
constexpr StringId MaterialRecycled{13305};
constexpr StringId MaterialEmbossed{13306};
constexpr StringId MaterialTransparency{13307};
constexpr StringId MaterialLabels{13308};
// Listed between 13308 and 13309 although its number is 15527, so the order of the lines is not
// the order of the numbers.
constexpr StringId MaterialPostcard{15527};
constexpr StringId MaterialVellum{13309};
constexpr StringId MaterialBond{13310};
constexpr StringId MaterialCarbonless{18145};
constexpr StringId MaterialMatteCoated{20633};
constexpr StringId MaterialFilm{23718};
constexpr StringId MaterialPolypropylene{25364};
constexpr StringId MaterialPolyester{25365};
constexpr StringId MaterialMagnetic{25691};
constexpr StringId MaterialWaterResistant{25687};

constexpr StringId MediaKindOther{13280};
constexpr StringId MediaKindNormal{13281};
constexpr StringId MediaKindTab{13282};
constexpr StringId MediaKindPrepunched{13283};
constexpr StringId MediaKindEnvelope{13284};
constexpr StringId MediaKindLetterhead{13285};
constexpr StringId MediaKindMedicineEnvelope{25516};

// Starts at 13287 because 13286, right after MediaKindLetterhead, belongs to the kinds.
constexpr StringId MediaColourOther{13287};
constexpr StringId MediaColourWhite{13288};
constexpr StringId MediaColourBlue{13289};
constexpr StringId MediaColourCream{13290};
constexpr StringId MediaColourGold{13291};
constexpr StringId MediaColourGrey{13292};
constexpr StringId MediaColourGreen{13293};
constexpr StringId MediaColourIvory{13294};
constexpr StringId MediaColourOrange{13295};
constexpr StringId MediaColourPink{13296};
constexpr StringId MediaColourRed{13297};
constexpr StringId MediaColourYellow{13298};
constexpr StringId MediaColourClear{13299};
constexpr StringId MediaColourTranslucent{25499};
constexpr StringId MediaColourTranslucentFilm{25500};
}  // namespace velmo::text
