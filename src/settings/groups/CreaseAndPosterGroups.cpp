// The details of creasing the sheets, and of a poster: its margin, its marks and which of its tiles are printed.

#include <array>

#include "ids/FinishingDialogs.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/items/pagesetup/PageLayoutItems.h"

namespace velmo {
namespace {

// Describes the items of two independent groups, one for creasing and one for the details of a
// poster. Nearly all of it is constant tables that bind a control to a field, or to some bits of a
// field, of the finishing or poster settings. Only the list of crease lines is chosen at run time,
// by the device's crease mode. The check boxes of the poster's tiles are generated at compile time
// from two parallel tables, and all of them share one bit mask in the record.
constexpr Option kCreaseLines[] = {
    {"OFF", Crease::Off, text::CreaseOff},
    {"SINGLE", Crease::Single, text::CreaseSingle},
    {"DOUBLE", Crease::Double, text::CreaseDouble},
};
/// A device with the third crease mode creases a booklet's spine twice apart from a single sheet.
constexpr Option kCreaseLinesWithBooklet[] = {
    {"OFF", Crease::Off, text::CreaseOff},
    {"SINGLE", Crease::Single, text::CreaseSingle},
    {"DOUBLE", Crease::Double, text::CreaseDoubleSheet},
    {"DOUBLEBOOKLET", Crease::DoubleForBooklet, text::CreaseDoubleForBooklet},
};

// The list of crease lines, whose rows depend on the device; its descriptor therefore names no
// options, and Initialize sets them.
class CreaseLinesBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void Initialize(const WorkingSettingsRecord&) override {
        // With Mode3 the list has four rows, and DOUBLE gets the text for a single sheet because
        // DOUBLEBOOKLET stands beside it. In any other mode it has three rows, and DOUBLE keeps
        // its general text.
        const bool withBooklet = context().device().details.crease == DetailMode::Mode3;
        // The two tables differ in length and so in type; the explicit span gives both branches of
        // the conditional a common type.
        SetOptions(withBooklet ? std::span<const Option>(kCreaseLinesWithBooklet) : kCreaseLines);
    }
};

// Which sheets are creased, stored apart from the number of crease lines, so either can change
// without the other.
constexpr Option kCreasedSheets[] = {
    {"FRONT", CreasedSheets::FrontCover, text::CreaseFrontCover},
    {"BACK", CreasedSheets::BackCover, text::CreaseBackCover},
    {"BOTH", CreasedSheets::BothCovers, text::CreaseBothCovers},
    {"ALL", CreasedSheets::All, text::CreaseAllSheets},
};

constexpr ItemDescriptor PCSvCB_UseCreaseSheets{.kind = Kind<CreaseLinesBox>,
                                                .key = "Crease$UseCreaseSheets",
                                                .id = SettingId::UseCreaseSheets,
                                                .control = control::CreaseSheets,
                                                .related = {control::CreaseSheetsLabel},
                                                .binding = BIND_SETTING(pdl.finishing.crease)};

constexpr ItemDescriptor PCSvCB_CreaseType{.kind = Kind<CmSvComboBox>,
                                           .key = "Crease$CreaseType",
                                           .id = SettingId::CreaseType,
                                           .control = control::CreaseType,
                                           .related = {control::CreaseTypeLabel},
                                           .options = kCreasedSheets,
                                           .binding = BIND_SETTING(pdl.finishing.creasedSheets)};

// --- The poster

constexpr Option kPosterMargins[] = {
    {"THIN", PosterMargin::Thin, text::PosterMarginThin},
    {"NORMAL", PosterMargin::Normal, text::PosterMarginNormal},
    {"THICK", PosterMargin::Thick, text::PosterMarginThick},
};

// The values are the flag's bit in place: 0 prints the whole poster, the set bit only the tiles
// ticked in chosenPages.
constexpr Option kPosterPages[] = {
    {.keyword = "ALL", .value = 0, .button = control::PosterAllPages},
    {.keyword = "SPECIFYPAGES", .value = PosterFlag::ChosenPagesOnly, .button = control::PosterChosenPages},
};

// The margin switch, the print marks and the choice of pages share pdl.poster.flags. Each names
// its own bit, so that storing one is kept apart from the others.
constexpr ItemDescriptor PCSvCK_PosterSetMargin{.kind = Kind<CmSvCheckBox>,
                                                .key = "Page$PosterSetMargin",
                                                .id = SettingId::PosterSetMargin,
                                                .control = control::PosterUseMargin,
                                                .binding = BIND_SETTING(pdl.poster.flags).Bits(PosterFlag::UseMargin)};

// The width is a field of its own, separate from the UseMargin bit that says whether there is a
// margin.
constexpr ItemDescriptor PCSvCB_PosterMargin{.kind = Kind<CmSvComboBox>,
                                             .key = "Page$PosterMargin",
                                             .id = SettingId::PosterMargin,
                                             .control = control::PosterMargin,
                                             .related = {control::PosterMarginLabel},
                                             .options = kPosterMargins,
                                             .binding = BIND_SETTING(pdl.poster.margin)};

constexpr ItemDescriptor PCSvCK_PosterPrintMarks{
    .kind = Kind<CmSvCheckBox>,
    .key = "Page$PosterPrintMarks",
    .id = SettingId::PosterPrintMarks,
    .control = control::PosterPrintMarks,
    .binding = BIND_SETTING(pdl.poster.flags).Bits(PosterFlag::PrintMarks)};

constexpr ItemDescriptor PCSvRB_PosterPagesToPrint{
    .kind = Kind<CmSvRadioButton>,
    .key = "Page$PosterPagesToPrint",
    .id = SettingId::PosterPagesToPrint,
    .options = kPosterPages,
    .binding = BIND_SETTING(pdl.poster.flags).Bits(PosterFlag::ChosenPagesOnly)};

// The length of this table sets the number of tile items. Its order must match kPosterPageBoxes,
// since both are read with the same index.
constexpr const char* kPosterPageKeys[] = {
    "Page$PosterPage01", "Page$PosterPage02", "Page$PosterPage03", "Page$PosterPage04",
    "Page$PosterPage05", "Page$PosterPage06", "Page$PosterPage07", "Page$PosterPage08",
    "Page$PosterPage09", "Page$PosterPage10", "Page$PosterPage11", "Page$PosterPage12",
    "Page$PosterPage13", "Page$PosterPage14", "Page$PosterPage15", "Page$PosterPage16",
};

// Must have at least as many entries as the keys: the items are built in a constant expression,
// where reading past the end does not compile.
constexpr ControlId kPosterPageBoxes[] = {
    control::PosterPage01, control::PosterPage02, control::PosterPage03, control::PosterPage04,
    control::PosterPage05, control::PosterPage06, control::PosterPage07, control::PosterPage08,
    control::PosterPage09, control::PosterPage10, control::PosterPage11, control::PosterPage12,
    control::PosterPage13, control::PosterPage14, control::PosterPage15, control::PosterPage16,
};

/// Tile n of the poster is bit n - 1 of the chosen pages.
constexpr auto MakePosterPages() {
    std::array<ItemDescriptor, std::size(kPosterPageKeys)> pages{};
    for (size_t index = 0; index < pages.size(); ++index) {
        // Index 4, for example, gives the key Page$PosterPage05, the fifth box, the id
        // PosterPage01 + 4 and the bit 1 << 4 = 16. The ids are computed, so those of the tiles
        // must stay consecutive and in order in SettingId. Tile 16 takes bit 15, the last that
        // fits the uint16_t; a seventeenth would be cut to an empty mask.
        pages[index] = {.kind = Kind<CmSvCheckBox>,
                        .key = kPosterPageKeys[index],
                        .id = SettingId{std::to_underlying(SettingId::PosterPage01) + static_cast<uint32_t>(index)},
                        .control = kPosterPageBoxes[index],
                        .binding = BIND_SETTING(pdl.poster.chosenPages).Bits(static_cast<uint16_t>(1u << index))};
    }
    return pages;
}

// Being constexpr, the array is built by the compiler and lasts as long as the program, like the
// single descriptors above.
constexpr auto kPosterPageItems = MakePosterPages();

constexpr auto PCSvPB_Poster_Default =
    PushButton("PosterDetails$Default", SettingId::PosterDetailsDefaults, control::RestoreDefaults);

}  // namespace

void BuildCreaseDetailsGroup(CmSvGroup& group) {
    group.Add(PCSvCB_UseCreaseSheets, PCSvCB_CreaseType);
}

// The tile boxes are added whatever PosterPagesToPrint holds; nothing here ties them to that
// choice.
void BuildPosterDetailsGroup(CmSvGroup& group) {
    // The page setup's own border check box, a second time.
    group.Add(CmSvCK_PSTBorder, PCSvCK_PosterSetMargin, PCSvCB_PosterMargin, PCSvCK_PosterPrintMarks,
              PCSvPB_Poster_Default, PCSvRB_PosterPagesToPrint);
    // The whole array goes in with one call, in tile order, so this line stays the same if the
    // tables change in length.
    group.Add(kPosterPageItems);
}

}  // namespace velmo
