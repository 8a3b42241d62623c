// The groups of the two dialogs about tab paper: the tabs of inserted sheets, and the tabs that the printer makes.

#include "device/media/PaperTypes.h"
#include "ids/Finishing.h"
#include "ids/PaperDialogs.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"

namespace velmo {
namespace {

using InchField = uint16_t PdlPaperSettings::*;

/// How far the printing is moved onto the tab, in 0.1 mm, shown in the unit that the record names for it.
template <InchField Unit>
class TabShiftWidth : public PCSvPubDigit {
public:
    using PCSvPubDigit::PCSvPubDigit;

    /// A rule only asks that the width be taken again.
    bool DoAction(const RuleAction&, TaggedValue&) override {
        MarkChanged();
        return true;
    }

protected:
    bool prefersInches() const override { return context().settings().pdl.paper.*Unit != 0; }
};

constexpr int32_t kMostShift = 254;  // 25.4 mm, one inch

constexpr NumberField ShiftWidthField(ControlId spin, ControlId unit) {
    return {.maximum = kMostShift,
            .spin = spin,
            .textLimit = 4,
            .rangeLabel = unit,
            .rangeText = text::TabShiftUnitMillimetres,
            .decimals = 1,
            // A width typed in millimetres is held to the range at once, one typed in inches is left as it was; the
            // dialog refuses either out of range on OK, with its message.
            .inches =
                InchDisplay{
                    .maximum = 100, .decimals = 2, .rangeText = text::TabShiftUnitInches, .badEntry = BadEntry::Refuse},
            // So that an arrow up from no number shows the least width.
            .unreadableStep = -1};
}

constexpr Option kTabPapers[] = {{"LETTER", PaperCode::Letter, text::MixedLetter, 2},
                                 {"A4", PaperCode::A4, text::SizeNameA4, 1}};

// --- The tabs of inserted sheets, which other programs can also set

bool AreTabsSwitchedOn(const DeviceRecord& device) {
    return std::ranges::any_of(kTabMedia, [&](MediaId tab) { return GetPaperTypeValue(device, tab) != 0; });
}

/// The command value of the choice to shift the printing onto the tabs of inserted sheets.
enum : uint32_t { kShiftOn = 1, kShiftOff = 2 };

bool IsShiftOn(const CmSvMulti& shift) {
    return shift.current().sdkValue == kShiftOn;
}

class InsertShiftWidth final : public TabShiftWidth<&PdlPaperSettings::tabInsertInInches> {
public:
    using TabShiftWidth::TabShiftWidth;

    // Commands count in 0.01 mm.
    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override { return buffer.Write(value() * 10); }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (const auto refusal = refusalToSet()) return *refusal;
        const auto wanted = buffer.Read<int32_t>();
        if (!wanted) return SdkResult::Failed;
        const int32_t width = *wanted / 10;
        if (!inRange(width)) return SdkResult::Unsupported;
        // A width given in 0.01 mm is shown in millimetres from now on, even where it is then refused.
        uint16_t& unit = context().settings().pdl.paper.tabInsertInInches;
        if (unit > 1) return SdkResult::Unsupported;
        unit = 0;
        if (!visible()) return SdkResult::Disabled;
        const auto* shift = manager().Find<CmSvMulti>(SettingId::TabInsertShift);
        if (AreTabsSwitchedOn(context().device()) && (!shift || !IsShiftOn(*shift))) return SdkResult::Disabled;

        Assign(width);
        return SdkResult::Ok;
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = refusalToSet()) return *refusal;
        auto* shift = manager().Find<CmSvMulti>(SettingId::TabInsertShift);
        if (!shift) return SdkResult::Disabled;
        if (!IsShiftOn(*shift) && shift->SelectValue(0)) manager().QueueChange(*shift);
        context().settings().pdl.paper.tabInsertInInches = 0;
        Assign(kDefaultWidth);
        return SdkResult::Ok;
    }

private:
    static constexpr int32_t kDefaultWidth = 127;  // half an inch

    /// Only while the dialog can insert tab paper.
    std::optional<SdkResult> refusalToSet() const {
        const auto* kinds = manager().Find<CmSvMulti>(SettingId::InsertSheet);
        const OptionRow* tabs = kinds ? kinds->findByValue(InsertKind::Tab) : nullptr;
        if (!tabs || !tabs->shown || !tabs->enabled) return SdkResult::Disabled;
        return std::nullopt;
    }
};

/// A choice for inserted tab sheets. Its commands follow the rules of the dialog, whatever the item's own state: a
/// value is found among the shown options, and refused when the rules have greyed it.
template <class Control>
class TabInsertChoice : public Control {
public:
    using Control::Control;

    SdkResult GetValueType(SdkFunctionId, SdkBuffer buffer) override { return buffer.Write(kValueType); }
    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        return buffer.Write(this->current().sdkValue.value_or(0));
    }

protected:
    SdkResult SelectShown(uint32_t sdkValue) {
        const OptionRow* row = this->findShownBySdkValue(sdkValue);
        if (!row) return SdkResult::Unsupported;
        if (!row->enabled) return SdkResult::Disabled;
        this->Select(row);
        return SdkResult::Ok;
    }

private:
    static constexpr uint32_t kValueType = sizeof(uint32_t);
};

/// Stays as it is unless the job inserts tab paper.
class InsertShiftChoice final : public TabInsertChoice<CmSvRadioButton> {
public:
    using TabInsertChoice::TabInsertChoice;

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        const auto wanted = buffer.Read();
        if (!wanted) return SdkResult::Failed;
        if (context().settings().pdl.paper.insertSheets[0].kind != InsertKind::Tab) return SdkResult::Disabled;
        return SelectShown(*wanted);
    }

    SdkResult SetDefault(SdkFunctionId function, SdkBuffer) override {
        uint32_t on = kShiftOn;
        return SetValue(function, SdkBuffer::Of(on));
    }
};

/// The size of the tab sheets counts only while the printing is not shifted onto the tab.
class InsertTabPaper final : public TabInsertChoice<CmSvComboBox> {
public:
    using TabInsertChoice::TabInsertChoice;

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        const auto wanted = buffer.Read();
        if (!wanted) return SdkResult::Failed;
        return SelectSize(*wanted);
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (!context().core().driverData()) return SdkResult::Failed;
        return SelectSize(context().core().GetLocaleDefaultPaper() == PaperCode::Letter ? kLetter : kA4);
    }

private:
    static constexpr uint32_t kLetter = 2;
    static constexpr uint32_t kA4 = 1;

    SdkResult SelectSize(uint32_t size) {
        const auto* shift = manager().Find<CmSvMulti>(SettingId::TabInsertShift);
        if (!shift) return SdkResult::Failed;
        if (shift->current().sdkValue != kShiftOff) return SdkResult::Disabled;
        return SelectShown(size);
    }
};

constexpr ItemDescriptor PCSvDGT_ShiftWidth{
    .kind = Kind<InsertShiftWidth>,
    .key = "Chapter$ShiftWidth",
    .id = SettingId::InsertSheetShiftWidth,
    .control = control::TabInsertWidth,
    .related = {control::TabInsertWidthLabel, control::TabInsertWidthUnit},
    .number = ShiftWidthField(control::TabInsertWidthSpin, control::TabInsertWidthUnit),
    .binding = BIND_SETTING(pdl.paper.tabInsertShift),
    .command = {.functions = {SdkFunctionId::InsertSheetShiftWidth}}};

constexpr Option kInsertShifts[] = {
    {"SHIFT_ON", 0, text::TabShiftOn, kShiftOn, control::TabInsertShiftOn},
    {"SHIFT_OFF", PaperFlag::TabInsertShiftOff, text::TabShiftOff, kShiftOff, control::TabInsertShiftOff},
};

constexpr ItemDescriptor PCSvRB_TabInsertShift{
    .kind = Kind<InsertShiftChoice>,
    .key = "Index$TabInsertShift",
    .id = SettingId::TabInsertShift,
    .related = {control::TabInsertShiftLabel},
    .options = kInsertShifts,
    .binding = BIND_SETTING(pdl.paper.flags).Bits(PaperFlag::TabInsertShiftOff),
    .command = {.functions = {SdkFunctionId::TabInsertShift}}};

constexpr ItemDescriptor PCSvCB_TabInsertPaper{.kind = Kind<InsertTabPaper>,
                                               .key = "Index$TabInsertPaper",
                                               .id = SettingId::TabInsertPaper,
                                               .control = control::TabInsertPaper,
                                               .related = {control::TabInsertPaperLabel},
                                               .options = kTabPapers,
                                               .binding = BIND_SETTING(pdl.paper.tabInsertPaper),
                                               .command = {.functions = {SdkFunctionId::TabInsertPaper}}};

// --- The tabs that the printer makes

constexpr ItemDescriptor PCSvDGT_IndexPaperShiftWidth{
    .kind = Kind<TabShiftWidth<&PdlPaperSettings::tabCreateInInches>>,
    .key = "PaperSource$TabCreateShift",
    .id = SettingId::PaperSourceTabCreateShift,
    .control = control::TabCreateWidth,
    .related = {control::TabCreateWidthLabel, control::TabCreateWidthUnit},
    .number = ShiftWidthField(control::TabCreateWidthSpin, control::TabCreateWidthUnit),
    .binding = BIND_SETTING(pdl.paper.tabCreateShift)};

constexpr Option kCreateShifts[] = {
    {"SHIFT_ON", 0, text::TabShiftOn, std::nullopt, control::TabCreateShiftOn},
    {"SHIFT_OFF", PaperFlag::TabCreateShiftOff, text::TabShiftOff, std::nullopt, control::TabCreateShiftOff},
};

constexpr ItemDescriptor PCSvRB_TabCreateShift{
    .kind = Kind<CmSvRadioButton>,
    .key = "Index$TabCreateShift",
    .id = SettingId::TabCreateShift,
    .related = {control::TabCreateShiftLabel},
    .options = kCreateShifts,
    .binding = BIND_SETTING(pdl.paper.flags).Bits(PaperFlag::TabCreateShiftOff)};

constexpr ItemDescriptor PCSvCB_TabCreatePaper{.kind = Kind<CmSvComboBox>,
                                               .key = "Index$TabCreatePaper",
                                               .id = SettingId::TabCreatePaper,
                                               .control = control::TabCreatePaper,
                                               .related = {control::TabCreatePaperLabel},
                                               .options = kTabPapers,
                                               .binding = BIND_SETTING(pdl.paper.tabCreatePaper)};

constexpr auto PCSvPB_IndexPaperCreationOK = PushButton("Index$OK", SettingId::TabPaperOk, control::Ok);
constexpr auto PCSvPB_IndexPaperCreationCancel = PushButton("Index$Cancel", SettingId::TabPaperCancel, control::Cancel);

}  // namespace

void BuildTabPaperDetailsGroup(CmSvGroup& group) {
    group.Add(PCSvDGT_ShiftWidth, PCSvRB_TabInsertShift, PCSvCB_TabInsertPaper);
}

void BuildTabPositionGroup(CmSvGroup& group) {
    group.Add(PCSvDGT_IndexPaperShiftWidth, PCSvPB_IndexPaperCreationOK, PCSvPB_IndexPaperCreationCancel,
              PCSvRB_TabCreateShift, PCSvCB_TabCreatePaper);
}

}  // namespace velmo
