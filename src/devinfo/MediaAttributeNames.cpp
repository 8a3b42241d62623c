/*
 * Turns the numbers that describe a medium's material, kind and colour into the string resources
 * that name them. Each public function keeps a table in the order of its enum and passes the
 * number to one shared lookup, which answers StringId::None beyond the table's end. Position alone
 * ties a number to its name, so a row inserted or removed in the middle renames everything after
 * it.
 */
#include "devinfo/MediaAttributeNames.h"

#include <span>
#include <utility>

#include "ids/MediaAttributes.h"

namespace velmo {
namespace {

// The index is unsigned, so one comparison covers every number out of range. In the table of media
// kinds, which has 7 rows, 6 gives the last name and 7 gives StringId::None.
StringId NameAt(std::span<const StringId> names, size_t index) {
    return index < names.size() ? names[index] : StringId::None;
}

}  // namespace

StringId GetMaterialName(Material material) {
    static constexpr StringId kNames[] = {
        text::MaterialOther,         text::MaterialUncoated, text::MaterialOneSideCoated,
        text::MaterialTwoSideCoated, text::MaterialRecycled, text::MaterialEmbossed,
        text::MaterialTransparency,  text::MaterialLabels,   text::MaterialPostcard,
        text::MaterialVellum,        text::MaterialBond,     text::MaterialCarbonless,
        text::MaterialMatteCoated,   text::MaterialFilm,     text::MaterialPolypropylene,
        text::MaterialPolyester,     text::MaterialMagnetic, text::MaterialWaterResistant,
    };
    return NameAt(kNames, std::to_underlying(material));
}

StringId GetMediaKindName(MediaKind kind) {
    static constexpr StringId kNames[] = {
        text::MediaKindOther,
        text::MediaKindNormal,
        text::MediaKindTab,
        text::MediaKindPrepunched,
        text::MediaKindEnvelope,
        text::MediaKindLetterhead,
        text::MediaKindMedicineEnvelope,
    };
    return NameAt(kNames, std::to_underlying(kind));
}

StringId GetMediaColorName(MediaColor color) {
    static constexpr StringId kNames[] = {
        text::MediaColourOther, text::MediaColourWhite,       text::MediaColourBlue,
        text::MediaColourCream, text::MediaColourGold,        text::MediaColourGrey,
        text::MediaColourGreen, text::MediaColourIvory,       text::MediaColourOrange,
        text::MediaColourPink,  text::MediaColourRed,         text::MediaColourYellow,
        text::MediaColourClear, text::MediaColourTranslucent, text::MediaColourTranslucentFilm,
    };
    // The alias is answered before the table is consulted, so its number needs no row of its own;
    // it shares the name of the table's last row.
    return color == MediaColor::TranslucentAlias ? text::MediaColourTranslucentFilm
                                                 : NameAt(kNames, std::to_underlying(color));
}

}  // namespace velmo
