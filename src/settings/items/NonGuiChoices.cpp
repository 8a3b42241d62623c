/*
 * Supplies choices that no dialog control shows and whose values are computed from the settings
 * record. Each descriptor pairs a table of keywords with a function that reads the record and
 * returns one of the table's values. The staple position and the picture pattern can only be read,
 * while the overlay choice also has a function that spreads a new choice back over several record
 * fields. The overlay item adds rule actions and an answer for programs on top of that.
 */
#include "settings/items/NonGuiChoices.h"

#include "settings/framework/Items.h"

namespace velmo {
namespace {

constexpr Option kCustomStaplePositions[] = {{"OFF", 0}, {"CUSTOM", 1}, {"OFICIO", 2}};

// The reader ignores both arguments and gives the value of the table's first row, so that row has
// to stay OFF if the table is rearranged.
RecordValue NoCustomStaplePosition(DriverContext&, const WorkingSettingsRecord&) {
    return kCustomStaplePositions[0].value;
}

// --- The pictures of mixed paper

constexpr Option kBitmapPatterns[] = {{"BITMAP_LAND", true}, {"BITMAP_PORT", false}};

// Two, six or eight pages to a sheet turn the sheet against the page. A portrait document printed
// two to a sheet gives true != true, so the sheet is landscape; a landscape one gives false !=
// true and comes out portrait. The count matters only while the layout is MultiplePages, so one
// left over from an earlier choice turns nothing.
bool IsSheetPortrait(const WorkingSettingsRecord& record) {
    const PagesPerSheet pages = record.layout.pagesPerSheet;
    const bool turned = record.page.layout == PageLayout::MultiplePages &&
                        (pages == PagesPerSheet::Two || pages == PagesPerSheet::Six || pages == PagesPerSheet::Eight);
    return (record.dm.dmOrientation == DMORIENT_PORTRAIT) != turned;
}

/// The larger sheet of a mixed pair lies across the smaller one, so the pattern depends on which of them the job names.
RecordValue IsLandscapePattern(DriverContext&, const WorkingSettingsRecord& record) {
    const bool portrait = IsSheetPortrait(record);
    const MixedPaperKind pair = record.pdl.finishing.mixedPaper.kind;
    // Letter and A4 can be either partner of a pair. Portrait Letter gives true when paired with
    // 11x17, where it is the smaller sheet, and false when paired with Legal, where it is the
    // larger. With any other pair the answer is false in both orientations.
    const auto eitherOf = [&](MixedPaperKind asSmaller, MixedPaperKind asLarger) {
        return pair == asSmaller ? portrait : pair == asLarger && !portrait;
    };

    // True selects BITMAP_LAND and false BITMAP_PORT. Sizes that occur only as the larger sheet
    // answer `!portrait`, so portrait A3 gives BITMAP_PORT, and those that occur only as the
    // smaller one answer `portrait`, so portrait A5 gives BITMAP_LAND. Sizes not listed get
    // BITMAP_PORT.
    switch (record.page.outputPaper.form) {
    case PaperCode::Letter: return eitherOf(MixedPaperKind::LetterWith11x17, MixedPaperKind::LetterWithLegal);
    case PaperCode::A4: return eitherOf(MixedPaperKind::A3WithA4, MixedPaperKind::A4WithA5);
    case PaperCode::Tabloid:
    case PaperCode::Legal:
    case PaperCode::A3:
    case PaperCode::B4:
    case PaperCode::Size11x17: return !portrait;
    case PaperCode::A5:
    case PaperCode::B5: return portrait;
    default: return false;
    }
}

// --- Overlays

enum class OverlayChoice { None, UseFile, CreateFile, UseOnDevice, CreateOnDevice, UsePdlFile };

constexpr Option kOverlayChoices[] = {
    {.keyword = "NONE", .value = OverlayChoice::None},
    {.keyword = "USEOVERLAY", .value = OverlayChoice::UseFile},
    {.keyword = "CREATEFORMFILE", .value = OverlayChoice::CreateFile},
    {.keyword = "USEOVERLAYDEV", .value = OverlayChoice::UseOnDevice},
    {.keyword = "CREATEFORMFILEDEV", .value = OverlayChoice::CreateOnDevice},
    {.keyword = "USEOVERLAYPDL", .value = OverlayChoice::UsePdlFile},
};

// The mode decides which of the two locations is read, and the other is ignored even if it holds
// something. A form can be used from a PDL file but there is no choice for creating one there, so
// every create location except the device reads as CreateFile.
RecordValue ReadOverlayChoice(DriverContext&, const WorkingSettingsRecord& record) {
    const PdlOverlaySettings& forms = record.pdl.overlay;
    switch (record.overlay.mode) {
    case OverlayMode::CreateForm:
        return forms.createLocation == FormLocation::Device ? OverlayChoice::CreateOnDevice : OverlayChoice::CreateFile;
    case OverlayMode::UseForm:
        if (forms.useLocation == FormLocation::PdlFile) return OverlayChoice::UsePdlFile;
        return forms.useLocation == FormLocation::Device ? OverlayChoice::UseOnDevice : OverlayChoice::UseFile;
    default: return OverlayChoice::None;
    }
}

// The reverse of ReadOverlayChoice: whatever is written here reads back as the same choice. Using
// and creating each set only their own location and leave the other as it was.
void WriteOverlayChoice(DriverContext&, WorkingSettingsRecord& record, RecordValue choice) {
    PdlOverlaySettings& forms = record.pdl.overlay;
    const auto use = [&](FormLocation location) {
        record.overlay.mode = OverlayMode::UseForm;
        forms.useLocation = location;
    };
    const auto create = [&](FormLocation location) {
        record.overlay.mode = OverlayMode::CreateForm;
        forms.createLocation = location;
    };

    switch (choice.as<OverlayChoice>()) {
    case OverlayChoice::UseFile: return use(FormLocation::File);
    case OverlayChoice::UseOnDevice: return use(FormLocation::Device);
    case OverlayChoice::UsePdlFile: return use(FormLocation::PdlFile);
    case OverlayChoice::CreateFile: return create(FormLocation::File);
    case OverlayChoice::CreateOnDevice: return create(FormLocation::Device);
    // Without an overlay both locations go back to File, so a device or PDL location does not
    // linger behind a mode that ignores it.
    case OverlayChoice::None:
        record.overlay.mode = OverlayMode::None;
        forms.useLocation = forms.createLocation = FormLocation::File;
        return;
    }
}

class OverlayChoiceItem final : public CmSvMulti {
public:
    using CmSvMulti::CmSvMulti;

    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        const WorkingSettingsRecord& settings = context().settings();
        if (action.is("CHECKCOLOR")) {
            return settings.overlay.mode == OverlayMode::UseForm && settings.pdl.overlay.formColor == kColorForm;
        }
        // Fails when there is nothing to update, so a rule can tell by the outcome whether the
        // choice has moved.
        if (!action.is("CHECKVALUE") || MatchesRecord(settings)) return false;

        // The order matters: the result is made from the item's value, so it has to be loaded from
        // the record before the keyword is taken.
        LoadFromRecord(settings);
        MarkChanged();
        result = keywordResult();
        return true;
    }

    /// Programs are told what is done, but not where the form is kept.
    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        // These numbers are what programs receive, so they must not change with the order of
        // OverlayChoice. UseOnDevice and UsePdlFile both answer 1, and CreateOnDevice answers 2
        // just as CreateFile does.
        enum : uint32_t { NoForm = 0, UsesForm = 1, CreatesForm = 2 };
        switch (current().value.as<OverlayChoice>()) {
        case OverlayChoice::None: return buffer.Write(NoForm);
        case OverlayChoice::CreateFile:
        case OverlayChoice::CreateOnDevice: return buffer.Write(CreatesForm);
        default: return buffer.Write(UsesForm);
        }
    }
};

}  // namespace

constexpr ItemDescriptor PDLSvMulti_CustomStaplePos{.kind = Kind<CmSvMulti>,
                                                    .key = "Dev$IsCustomStaplePosPossible",
                                                    .id = SettingId::CustomStaplePosition,
                                                    .options = kCustomStaplePositions,
                                                    .binding = RecordBinding(NoCustomStaplePosition)};

constexpr ItemDescriptor PDLSvMulti_BitMapPattern{.kind = Kind<CmSvMulti>,
                                                  .key = "Mix$BitMapPattern",
                                                  .id = SettingId::BitmapPattern,
                                                  .options = kBitmapPatterns,
                                                  .binding = RecordBinding(IsLandscapePattern)};

constexpr ItemDescriptor PDLSvMulti_OverlayChoice{.kind = Kind<OverlayChoiceItem>,
                                                  .key = "Overlay$Choice",
                                                  .id = SettingId::OverlayChoice,
                                                  .options = kOverlayChoices,
                                                  .binding = RecordBinding(ReadOverlayChoice, WriteOverlayChoice),
                                                  .command = {.functions = {SdkFunctionId::OverlayMode}}};

}  // namespace velmo
