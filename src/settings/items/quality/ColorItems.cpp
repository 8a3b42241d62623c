// The objective, the colour mode and the two colour switches of the Quality page.

#include <algorithm>
#include <utility>

#include "context/window/Controls.h"
#include "core/KeywordTable.h"
#include "core/datafile/DriverDataRecord.h"
#include "device/validation/PresetValues.h"
#include "ids/Quality.h"
#include "settings/items/quality/QualityItems.h"
#include "settings/quality/Objective.h"

namespace velmo {
namespace {

// --- Objective

constexpr Keyword<PrintObjective> kObjectiveKeywords[] = {
    {PrintObjective::DocumentAndTable, "DOCUMENT_TABLE"},
    {PrintObjective::Publication, "DTP"},
    {PrintObjective::Graphics, "GRAPHICS"},
    {PrintObjective::Photo, "PHOTO"},
    {PrintObjective::TonerSave, "TONERSAVE"},
    {PrintObjective::Cad, "CAD"},
    {PrintObjective::Other, "OTHER"},
    {PrintObjective::General, "GENERAL"},
    {PrintObjective::SpecialRed, "SPECIALRED"},
};

// Used in place of the table above on devices with SimpleColorAdjust. An objective in both tables
// has two keywords, so General is "GENERAL" there and "GENERALMODE" here; rules that compare
// keywords depend on which table applies.
constexpr Keyword<PrintObjective> kSimpleColorKeywords[] = {
    {PrintObjective::General, "GENERALMODE"},
    {PrintObjective::BlueMode, "BLUEMODE"},
    {PrintObjective::GreenMode, "GREENMODE"},
    {PrintObjective::RedMode, "REDMODE"},
    {PrintObjective::DarkMode, "DARKMODE"},
    {PrintObjective::LightMode, "LIGHTMODE"},
    {PrintObjective::SmoothMode, "SMOOTHMODE"},
    {PrintObjective::ClearMode, "CLEARMODE"},
    {PrintObjective::FreshMode, "FRESHMODE"},
    {PrintObjective::CadMode, "CADMODE"},
    {PrintObjective::HighDefinitionMode, "HIGHDEFINITIONMODE"},
    {PrintObjective::VividMode, "VIVIDMODE"},
    {PrintObjective::PublicationMode, "DTPMODE"},
    {PrintObjective::SpecialRed, "SPECIALREDMODE"},
};

// The list of objectives with the description of the selected one beside it. The rows carry no
// description, so the entries they were made from are kept and looked up by row index.
class ObjectiveList final : public CmSvListBox {
public:
    using CmSvListBox::CmSvListBox;

    void Initialize(const WorkingSettingsRecord&) override {
        const Objective* objectives = context().userData().objectives();
        // Without objectives the list becomes empty, and entries_ is emptied with it, so that no
        // old descriptions stay behind.
        entries_ = objectives ? objectives->GetList() : std::vector<ObjectiveEntry>();

        std::vector<OptionRow> rows;
        rows.reserve(entries_.size());
        for (const ObjectiveEntry& entry : entries_) {
            rows.push_back({KeywordOf(entry.id), entry.id, entry.name, std::to_underlying(entry.id)});
        }
        // Rows and entries_ are filled in the same order and must stay so: ShowDescription uses
        // the index of a row as an index into entries_.
        SetOptions(std::move(rows));
    }

    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        // Selects by baseObjective(), although the binding names quality.objective itself.
        return SelectValue(record.quality.baseObjective());
    }

    void UpdateControl(HWND dialog, Refresh refresh) override {
        CmSvListBox::UpdateControl(dialog, refresh);
        // Comes after the base class has updated the control, since the label shows the text of
        // the current row.
        ShowDescription(dialog);
    }

    bool ReadControl(HWND dialog, ControlId control) override {
        // When the base class does not take the input, the description stays as it is.
        if (!CmSvListBox::ReadControl(dialog, control)) return false;
        ShowDescription(dialog);
        return true;
    }

private:
    std::string KeywordOf(PrintObjective objective) const {
        using Table = std::span<const Keyword<PrintObjective>>;
        const bool simple = context().has(FeatureId::SimpleColorAdjust);
        // The tables have 9 and 14 entries and so are different array types; as spans they share
        // one type, which the conditional needs.
        for (const auto& [code, keyword] : simple ? Table(kSimpleColorKeywords) : Table(kObjectiveKeywords)) {
            if (code == objective) return std::string(keyword);
        }
        // Keeps a keyword available for an objective that the chosen table lacks: one with the
        // number 99 would become "UNDEF99".
        return "UNDEF" + std::to_string(std::to_underlying(objective));
    }

    void ShowDescription(HWND dialog) const {
        const HWND label = DlgItem(dialog, control::ObjectiveDescription);
        // A dialog without the label, or a list without a selection, shows nothing new. The second
        // test also keeps an index that does not exist away from at().
        if (label == nullptr || !hasValue()) return;
        SetWindowTextW(label, context().text(entries_.at(currentIndex()).description).c_str());
        // The label is greyed here for such jobs but is not enabled again here.
        if (context().settings().job.flags.has(JobFlag::DyrkJobStore)) EnableWindow(label, FALSE);
    }

    std::vector<ObjectiveEntry> entries_;  // one for each row
};

// --- Colour mode

constexpr Option kColorModes[] = {
    {"MONO", OutputColor::Monochrome, text::MonochromeColor, 1},
    {"COLOR", OutputColor::Color, text::FullColor, 2},
    {"AUTO", OutputColor::Auto, text::AutoColor, 0},
};

// The colour mode, which is held in several places of the record at once. StoreToRecord keeps them
// in agreement; the commands only select a row and leave word, in restartsMatching_, for the store
// that follows.
class ColorBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void StoreToRecord(WorkingSettingsRecord& record) override {
        record.graphics.colorMode = mode();
        // Auto counts as colour here: "AUTO" stores DMCOLOR_COLOR and leaves monochrome off, and
        // only "MONO" turns it on.
        record.dm.dmColor = isMonochrome() ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
        record.color.monochrome = isMonochrome();
        // A fixed mode clears the flag. Auto sets it only where the data file's colour switch is
        // Auto as well; with another switch the flag keeps the value it had.
        if (mode() != OutputColor::Auto) {
            record.graphics.flags.Clear(GraphicsFlag::AutoColor);
        } else if (context().driverData().colorSwitch == ColorSwitch::Auto) {
            record.graphics.flags.Set(GraphicsFlag::AutoColor);
        }
        FollowObjectiveColors(context());
        // A settings command starts the matching afresh once the objective's colours are in place.
        if (std::exchange(restartsMatching_, false)) RestartMatching(record);
        // Comes last, so that the siblings are reloaded from a record in which mode, flags and
        // matching are already settled.
        ReloadSiblings(record);
    }

    // Accepts whatever action a rule sends and changes nothing.
    bool DoAction(const RuleAction&, TaggedValue&) override { return true; }

    bool SetFromPreview(const PreviewClick& click) override {
        if (!CmSvComboBox::SetFromPreview(click)) return false;
        // Tested after the base class has taken the click, so that isMonochrome() speaks of the
        // new mode.
        if (isMonochrome()) DropSoravinMatching(context());
        return true;
    }

    SdkResult GetOptionCount(SdkFunctionId function, SdkBuffer buffer) override {
        return buffer ? CmSvComboBox::GetOptionCount(function, buffer) : SdkResult::Failed;
    }

    SdkResult GetOptionList(SdkFunctionId function, SdkBuffer buffer) override {
        // A greyed list answers Ok without writing anything to the buffer; an unsupported one is
        // left to the base class.
        return supported() && !enabled() ? SdkResult::Ok : CmSvComboBox::GetOptionList(function, buffer);
    }

    /// The change is committed, and so stored, right after an accepted command.
    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        const SdkResult result = buffer ? CmSvComboBox::SetValue(function, buffer) : SdkResult::Failed;
        const bool manual = context().settings().graphics.flags.has(GraphicsFlag::ManualColor);
        // Assigned after refused commands too, so that a mark left by an earlier command cannot
        // act on a later store. With manual colour on, an accepted command leaves the matching
        // alone.
        restartsMatching_ = result == SdkResult::Ok && !manual;
        return result;
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        const SdkResult result = SelectForCommand(findByValue(context().defaultSettings().graphics.colorMode));
        // Unlike SetValue, this does not ask for the manual colour flag: an accepted default
        // restarts the matching in either case.
        restartsMatching_ = result == SdkResult::Ok;
        return result;
    }

private:
    OutputColor mode() const { return current().value.as<OutputColor>(); }
    bool isMonochrome() const { return mode() == OutputColor::Monochrome; }

    // Turns the system's own colour matching off in the DEVMODE and sets the driver's state by the
    // mode: Off for monochrome, On for colour and also for Auto.
    void RestartMatching(WorkingSettingsRecord& record) const {
        record.dm.dmICMMethod = DMICMMETHOD_NONE;
        validation::SetMatchingState(record.color, isMonochrome() ? MatchingState::Off : MatchingState::On);
    }

    // Set by SetValue and SetDefault, and cleared by the next StoreToRecord, so that one command
    // restarts the matching at most once.
    bool restartsMatching_ = false;
};

// --- Colour samples

RecordValue ReadCatalog(DriverContext&, const WorkingSettingsRecord& record) {
    // The samples have no flag of their own. They are one value of the page layout, so switching
    // them on replaces the layout chosen before, and switching them off leads to Normal rather
    // than back to that one.
    return record.page.layout == PageLayout::Catalog;
}

void WriteCatalog(DriverContext&, WorkingSettingsRecord& record, RecordValue on) {
    if (on.as<bool>()) {
        record.page.layout = PageLayout::Catalog;
        // The samples are printed in the colours of the mode; a mode of no known value leaves them as they were.
        switch (record.graphics.colorMode) {
        case OutputColor::Monochrome: record.color.monochrome = 1; break;
        case OutputColor::Color:
        case OutputColor::Auto: record.color.monochrome = 0; break;
        default: break;
        }
    } else if (record.page.layout == PageLayout::Catalog) {
        // Any other layout has just taken the samples' place, and must stay.
        record.page.layout = PageLayout::Normal;
    }
}

}  // namespace

// The binding covers the stored objective, while the selection is made from baseObjective() in
// LoadFromRecord. A command's value takes 2 bytes.
constexpr ItemDescriptor PDLSvLB_PrintImage{
    .kind = Kind<ObjectiveList>,
    .key = "Quality$PrintImage",
    .id = SettingId::PrintImage,
    .control = control::Objective,
    .related = {control::ObjectiveLabel, control::ObjectiveDescription},
    .binding = BIND_SETTING(quality.objective),
    .command = {.functions = {FunctionOf(SettingId::PrintImage)}, .valueType = sizeof(uint16_t)}};

// StoreToRecord writes more than the bound colorMode, among it the AutoColor flag, and the item
// AutoColor is named for reloading.
constexpr ItemDescriptor PCSvCB_Color{.kind = Kind<ColorBox>,
                                      .key = "Quality$Color",
                                      .id = SettingId::Color,
                                      .control = control::Color,
                                      .related = {control::ColorLabel},
                                      .options = kColorModes,
                                      .look = kTallOnBasicPage,
                                      .binding = BIND_SETTING(graphics.colorMode),
                                      .reloads = {SettingId::AutoColor},
                                      .command = {.functions = {SdkFunctionId::Color}, .listsOptions = true},
                                      .preview = PreviewCode::Color};

// Changes one bit of the graphics flags. ColorBox reads the same bit in SetValue to decide whether
// a command restarts the matching.
constexpr ItemDescriptor PCSvCK_ColorMode{
    .kind = Kind<CmSvCheckBox>,
    .key = "Quality$ColorMode",
    .id = SettingId::ColorMode,
    .control = control::ManualColor,
    .binding = BIND_SETTING(graphics.flags).Bits(GraphicsFlag::ManualColor),
    .command = MaskCommand(FunctionOf(SettingId::ColorMode), std::to_underlying(GraphicsFlag::ManualColor))};

// Bound through functions instead of a field, because on and off have to be translated to and from
// a page layout.
constexpr ItemDescriptor CmSvCK_Catalog{.kind = Kind<CmSvCheckBox>,
                                        .key = "Layout$Catalog",
                                        .id = SettingId::Catalog,
                                        .control = control::Catalog,
                                        .binding = RecordBinding(ReadCatalog, WriteCatalog),
                                        .command = {.functions = {SdkFunctionId::Catalog}, .defaultValue = false}};

}  // namespace velmo
