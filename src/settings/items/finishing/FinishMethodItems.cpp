/*
 * Turns one finishing choice into the several record flags that hold it and back, and handles
 * turning, offsetting and the number of copies per offset beside it. The descriptors at the end
 * bind the item classes to record fields, dialog controls and command functions. A preview click
 * is looked up in one table; the method item first hands it to the Rotate and Shift items through
 * the manager, then selects its own row. Command callers can also use one combined number, with
 * the method in the low half and rotate, punch and fold as high bits. The user's wish about offset
 * is kept in a record flag apart from the offset itself.
 */
#include "settings/items/finishing/FinishMethodItems.h"

#include <algorithm>

#include "context/Units.h"
#include "core/datafile/DriverDataRecord.h"
#include "device/DeviceQueries.h"
#include "device/media/PaperTypes.h"
#include "ids/Finishing.h"
#include "ids/MainPages.h"
#include "settings/framework/Items.h"
#include "settings/items/finishing/FinishingSpot.h"

namespace velmo {
namespace {

using enum FinishMethod;

// The last number is not the enum value: StapleGroup is 4 in `FinishMethod` but 6 here. The order
// matters too, because `Initialize` expects STAPLE to be the last row once the rows below it are
// removed.
constexpr Option kMethods[] = {
    {"OFF", Off, text::FinishingOff, 0},
    {"SORT", Collate, text::FinishingCollate, 1},
    {"GROUP", Group, text::FinishingGroup, 2},
    {"STAPLE", Staple, text::FinishingStapleCollate, 3},
    {"ECOSTAPLE", StapleFree, text::FinishingStapleFreeCollate, 7},
    {"STAPLEGROUP", StapleGroup, text::FinishingStapleGroup, 6},
    {"ECOSTAPLEGROUP", StapleFreeGroup, text::FinishingStapleFreeGroup, 8},
};

// Relies on the order of the enum: everything from Staple (3) up is stapled, the staple-free
// methods included. A new unstapled method must get a value below 3.
constexpr bool IsStapled(FinishMethod method) {
    return method >= Staple;
}
// Holds for StapleFree (5) and StapleFreeGroup (6), so these two must stay the highest values of
// the enum.
constexpr bool IsStapleFree(FinishMethod method) {
    return method >= StapleFree;
}
constexpr bool IsGrouped(FinishMethod method) {
    return method == Group || method == StapleGroup || method == StapleFreeGroup;
}

// Collate is tested first and wins over the other flags. Without it, Staple decides whether the
// StapleFree flag counts at all: Staple, Group and StapleFree together give StapleFreeGroup, while
// StapleFree without Staple gives Off or Group.
RecordValue ReadMethod(DriverContext&, const WorkingSettingsRecord& record) {
    const Flags<FinishingFlag> flags = record.finishing.flags;
    const bool grouped = flags.has(FinishingFlag::Group);
    if (flags.has(FinishingFlag::Collate)) return Collate;
    if (!flags.has(FinishingFlag::Staple)) return grouped ? Group : Off;
    if (record.pdl.finishing.finisher.has(FinisherFlag::StapleFree)) return grouped ? StapleFreeGroup : StapleFree;
    return grouped ? StapleGroup : Staple;
}

// The reverse of `ReadMethod`. Each flag is assigned both ways, so nothing of the previous method
// stays behind; StapleFreeGroup, for example, sets Staple, Group and StapleFree and clears
// Collate. The Rotate flag shares this word and is left as it is.
void WriteMethod(DriverContext& context, WorkingSettingsRecord& record, RecordValue value) {
    const auto method = value.as<FinishMethod>();
    Flags<FinishingFlag>& flags = record.finishing.flags;
    flags.Clear({FinishingFlag::FaceUp, FinishingFlag::JobOffset});
    flags.Assign(FinishingFlag::Collate, method == Collate);
    flags.Assign(FinishingFlag::Staple, IsStapled(method));
    flags.Assign(FinishingFlag::Group, IsGrouped(method));
    record.pdl.finishing.finisher.Assign(FinisherFlag::StapleFree, IsStapleFree(method));

    // Stapling without grouping counts as collated here, although the Collate flag of the record
    // is clear for it.
    record.dm.dmCollate = method == Off || IsGrouped(method) ? DMCOLLATE_FALSE : DMCOLLATE_TRUE;
    record.SetFields(DM_COLLATE);
    // A DEVMODE member counts only while its bit in dmFields is set, so on such devices Off leaves
    // the collation unstated instead of asking for uncollated copies. This must come after
    // `SetFields`.
    if (method == Off && context.deviceOptions().flags().has(DeviceOptionFlag::FinishingCollates)) {
        record.ClearFields(DM_COLLATE);
    }
}

/// How a preview element keeps the copies apart.
enum class Separation { None, Declined, Rotate, Offset };

struct SpotMeaning {
    FinishingSpot spot;
    FinishMethod method;
    Separation separation;
};

// Declined differs from None only for the offset: both switch it off, but Declined also records
// that the user does not want it. A plain Collate, Group or staple element therefore declines the
// offset, while Off leaves the remembered wish alone.
constexpr SpotMeaning kSpots[] = {
    {FinishingSpot::Off, Off, Separation::None},
    {FinishingSpot::Rotate, Off, Separation::Rotate},
    {FinishingSpot::Offset, Off, Separation::Offset},
    {FinishingSpot::Collate, Collate, Separation::Declined},
    {FinishingSpot::CollateRotate, Collate, Separation::Rotate},
    {FinishingSpot::CollateOffset, Collate, Separation::Offset},
    {FinishingSpot::Group, Group, Separation::Declined},
    {FinishingSpot::GroupRotate, Group, Separation::Rotate},
    {FinishingSpot::GroupOffset, Group, Separation::Offset},
    {FinishingSpot::Staple, Staple, Separation::Declined},
    {FinishingSpot::StapleOffset, Staple, Separation::Offset},
    {FinishingSpot::StapleGroup, StapleGroup, Separation::Declined},
    {FinishingSpot::StapleGroupOffset, StapleGroup, Separation::Offset},
    {FinishingSpot::StapleFree, StapleFree, Separation::Declined},
    {FinishingSpot::StapleFreeGroup, StapleFreeGroup, Separation::Declined},
};

// Returns null for elements that are not in the table, such as OneSided or Booklet.
const SpotMeaning* FindSpot(const PreviewClick& click) {
    const auto* found = std::ranges::find(kSpots, FinishingSpot{click.hotSpot}, &SpotMeaning::spot);
    return found == std::end(kSpots) ? nullptr : found;
}

Separation SeparationOf(const PreviewClick& click) {
    const SpotMeaning* spot = FindSpot(click);
    return spot ? spot->separation : Separation::None;
}

/// The corner that is stapled by custom: the first one of the binding edge as the sheet is read.
std::string_view UsualCorner(const WorkingSettingsRecord& record) {
    // The corner depends on the effective orientation, which takes the layout and the pages per
    // sheet into account and not just dmOrientation. A LongRight binding gives the upper right
    // corner in portrait and the lower left one in landscape.
    const bool landscape = GetEffectiveOrientation(record.page.layout, record.layout.pagesPerSheet,
                                                   record.dm.dmOrientation) == DMORIENT_LANDSCAPE;
    switch (record.layout.bindingEdge) {
    case BindingEdge::LongRight: return landscape ? "LOWER_LEFT_S" : "UPPER_RIGHT_S";
    case BindingEdge::ShortTop: return landscape ? "UPPER_RIGHT_S" : "UPPER_LEFT_S";
    case BindingEdge::ShortBottom: return landscape ? "UPPER_LEFT_S" : "LOWER_LEFT_S";
    default: return "UPPER_LEFT_S";
    }
}

/// The high bits of `SdkFunctionId::FinishingMethod`, whose low half is the method.
enum class Extra : uint32_t { Rotate = 0x10000, Punch = 0x20000, Fold = 0x40000 };
// Splits the combined number: 0x20003 is Punch (0x20000) with 3, the number of the STAPLE row.
constexpr uint32_t kMethodBits = 0xFFFF;

/// The method that a function switches on and off; Off for the other functions.
FinishMethod MethodOf(SdkFunctionId function) {
    // Off also stands for "no method of its own", so callers that must tell the two apart test the
    // function first.
    switch (function) {
    case SdkFunctionId::Staple: return Staple;
    case SdkFunctionId::StapleWithGroup: return StapleGroup;
    case SdkFunctionId::EcoStaple: return StapleFree;
    case SdkFunctionId::EcoStapleWithGroup: return StapleFreeGroup;
    default: return Off;
    }
}

class FinishMethodBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // Removes the rows that the device cannot do. OFF, SORT, GROUP and STAPLE always stay;
    // StapleFreeGroup needs both features, as it is staple-free and grouped at once.
    void Initialize(const WorkingSettingsRecord&) override {
        const bool staplesGroups = context().has(FeatureId::StapleWithGroup);
        const bool crimps = context().has(FeatureId::EcoStaple);
        std::vector<OptionRow> rows = MakeRows(kMethods);
        std::erase_if(rows, [&](const OptionRow& row) {
            const auto method = row.value.as<FinishMethod>();
            return (IsStapleFree(method) && !crimps) || (IsStapled(method) && IsGrouped(method) && !staplesGroups);
        });
        // With neither feature the last row left is STAPLE, and it gets the plain staple text,
        // there being no other kind of stapling to tell it from.
        if (!staplesGroups && !crimps) rows.back().text = text::FinishingStaple;
        SetOptions(std::move(rows));
    }

    // Compares the new selection with the Staple flag in the record, so it works only while the
    // record still holds the earlier choice. The staple returns to its usual corner when stapling
    // goes on and also when it goes off.
    bool ReadControl(HWND dialog, ControlId control) override {
        if (!CmSvComboBox::ReadControl(dialog, control)) return false;
        if (IsStapled(method()) != isStoredStapled()) MoveStapleToUsualCorner();
        return true;
    }

    bool SetFromPreview(const PreviewClick& click) override {
        const SpotMeaning* spot = FindSpot(click);
        if (readOnly()) return false;

        // A booklet is always collated, so its method is locked; the same elements still switch its offset.
        const bool forOffset = spot && spot->method == Collate && context().has(FeatureId::BookletShift);
        // While the method is locked, CollateOffset and plain Collate still pass if the device can
        // offset booklets; CollateRotate and the elements of other methods are refused.
        if (!enabled() && (!forOffset || spot->separation == Separation::Rotate)) return false;

        // Every element of the finishing tells the copies' separation, also one that chooses no method.
        bool changed = PassOn(click, SettingId::Rotate);
        // Both items must see the click, whether or not the first one changed, since an element
        // that turns the copies also means that they are not offset.
        changed |= PassOn(click, SettingId::Shift);
        if (!spot) return changed;
        const OptionRow* row = findByValue(spot->method);
        // `forOffset` lets the Collate row be selected even while it is disabled.
        if (row && row != &current() && (row->enabled || forOffset)) changed |= Select(row);

        // A click on a staple position arrives with that position as its detail.
        if (changed && click.detail == click.hotSpot && IsStapled(method()) && !isStoredStapled()) {
            // Reached only when the click carried no position of its own, as the usual corner
            // would otherwise replace the one that was clicked. Unlike in `ReadControl`, only the
            // step from unstapled to stapled counts.
            MoveStapleToUsualCorner();
        }
        return changed;
    }

    // A staple function is enabled when its method is offered. EcoStapleLimit has no method, so it
    // follows the Off row.
    bool IsEnabled(SdkFunctionId function) const override {
        if (function == SdkFunctionId::FinishingMethod) return CmSvComboBox::IsEnabled(function);
        return offers(MethodOf(function));
    }

    // Counts the extras along with the methods, to match `GetOptionList`. For a booklet it writes
    // 0 and still reports Unsupported.
    SdkResult GetOptionCount(SdkFunctionId function, SdkBuffer buffer) override {
        if (function != SdkFunctionId::FinishingMethod || !supported()) return SdkResult::Unsupported;
        if (!isBooklet()) return buffer.Write(ListCombinedValues().size());
        buffer.Write(0);
        return SdkResult::Unsupported;
    }

    SdkResult GetOptionList(SdkFunctionId function, SdkBuffer buffer) override {
        if (function != SdkFunctionId::FinishingMethod || !supported() || isBooklet()) return SdkResult::Disabled;
        const std::vector<uint32_t> values = ListCombinedValues();
        return values.empty() ? SdkResult::Disabled : buffer.WriteList(values);
    }

    // A staple function answers 1 only for exactly its own method: with StapleGroup selected,
    // Staple answers 0 and StapleWithGroup answers 1.
    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        switch (function) {
        case SdkFunctionId::FinishingMethod: return buffer.Write(CombinedValue());
        case SdkFunctionId::EcoStapleLimit:
            // The device value is not passed on as it is: 1 is reported as 10, anything else as 5.
            return buffer.Write(context().device().details.maxEcoStapleSheets == 1 ? 10 : 5);
        default: return buffer.Write(method() == MethodOf(function));
        }
    }

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (function == SdkFunctionId::EcoStapleLimit) return SdkResult::Unsupported;
        const auto input = buffer.Read();
        if (!input) return SdkResult::Failed;
        if (function == SdkFunctionId::FinishingMethod) return SetCombinedValue(*input);

        if (const auto refusal = refusalToChange()) return *refusal;
        // 1 selects the function's own method; other nonzero numbers select Off.
        if (*input != 0) return SelectShown(findByValue(*input == 1 ? MethodOf(function) : Off));
        // Zero takes the first of these that is offered, whatever the method was before, so
        // switching stapling off normally ends at Collate.
        for (const FinishMethod unstapled : {Collate, Off, Group}) {
            if (offers(unstapled)) return SelectForCommand(findByValue(unstapled));
        }
        return SdkResult::Disabled;
    }

    SdkResult SetDefault(SdkFunctionId function, SdkBuffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        if (function == SdkFunctionId::FinishingMethod && isBooklet()) return SdkResult::Disabled;
        return SelectForCommand(findByValue(collatesByDefault(function) ? Collate : Off));
    }

private:
    // Reads the selected row, which may already differ from the record; `isStoredStapled` reads
    // the record. Comparing the two shows whether stapling is about to change.
    FinishMethod method() const { return current().value.as<FinishMethod>(); }
    bool isStoredStapled() const { return context().settings().finishing.flags.has(FinishingFlag::Staple); }
    // A function that gives no value counts as 0, that is, as switched off.
    uint32_t commandValue(SdkFunctionId function) const { return manager().SdkGetValue(function).value_or(0); }
    bool isBooklet() const { return commandValue(SdkFunctionId::Booklet) != 0; }

    bool offers(FinishMethod method) const {
        const OptionRow* row = findByValue(method);
        return row && row->offered();
    }

    // The whole method and Staple follow the driver data; the other staple functions follow the
    // device's sorting. EcoStapleLimit has no method and so gets false.
    bool collatesByDefault(SdkFunctionId function) const {
        if (function == SdkFunctionId::FinishingMethod || function == SdkFunctionId::Staple) {
            return context().driverData().features.collate != TriState::Disable;
        }
        return MethodOf(function) != Off && context().device().enabled.has(FlagId::DeviceSort);
    }

    // Pulls the item into the manager only if the click changed it; a missing item counts as
    // unchanged.
    bool PassOn(const PreviewClick& click, SettingId id) const {
        CmSvItem* item = manager().FindItem(id);
        if (!item || !item->SetFromPreview(click)) return false;
        manager().Pull(*item);
        return true;
    }

    // Does nothing if there is no position item or if the corner is missing or disabled. The
    // change is queued only when the selection really moved.
    void MoveStapleToUsualCorner() const {
        auto* position = manager().Find<CmSvMulti>(SettingId::StaplePosition);
        const OptionRow* corner = position ? position->findByKeyword(UsualCorner(context().settings())) : nullptr;
        if (corner && corner->enabled && position->Select(corner)) manager().QueueChange(*position);
    }

    // A hidden row is treated like one that was not found: both reach `SelectForCommand` as null.
    SdkResult SelectShown(const OptionRow* row) { return SelectForCommand(row && row->shown ? row : nullptr); }

    // With Staple selected and punching on, the result is 3 | 0x20000 = 0x20003. The value of
    // Punch must be in the list, so 4 leaves the bit clear.
    uint32_t CombinedValue() const {
        // The double punches have no place in this value.
        constexpr uint32_t kPunches[] = {1, 2, 3, 5, 6};
        Flags<Extra> extras;
        extras.Assign(Extra::Rotate, commandValue(SdkFunctionId::Rotate) == 1);
        extras.Assign(Extra::Punch, std::ranges::count(kPunches, commandValue(SdkFunctionId::Punch)) != 0);
        extras.Assign(Extra::Fold, commandValue(SdkFunctionId::Fold) == 1);
        // Dereferenced without a check, so every row of `kMethods` needs its number.
        return *current().sdkValue | extras.word();
    }

    std::vector<uint32_t> ListCombinedValues() const {
        std::vector<uint32_t> values;
        for (const OptionRow& row : options()) {
            if (row.offered()) values.push_back(*row.sdkValue);
        }
        // The extras are listed as bare bits after the methods, not combined with them: four
        // methods with Rotate and Punch available give six values.
        for (const auto& [extra, function] :
             {std::pair{Extra::Rotate, SdkFunctionId::Rotate}, std::pair{Extra::Punch, SdkFunctionId::Punch},
              std::pair{Extra::Fold, SdkFunctionId::Fold}}) {
            if (CanSwitchOn(function)) values.push_back(std::to_underlying(extra));
        }
        return values;
    }

    // Finds out by really setting the function to 1 and then undoing it. The checkpoint must exist
    // before the attempt, and the result is kept before the rollback.
    bool CanSwitchOn(SdkFunctionId function) const {
        if (!manager().IsSdkFunctionSupported(function)) return false;
        CmSvConflict::Checkpoint checkpoint(manager());
        const bool accepted = manager().SdkSetValue(function, 1) == SdkResult::Ok;
        checkpoint.RollBack();
        return accepted;
    }

    /// The extras are only tested: callers set them through their own functions. The last one asked for decides.
    SdkResult CheckExtras(Flags<Extra> extras) const {
        const struct {
            Extra extra;
            SettingId item;
            bool fitted;
        } controls[] = {{Extra::Punch, SettingId::Punch, context().has(FeatureId::Punch)},
                        {Extra::Fold, SettingId::Fold, context().has(FeatureId::Fold)},
                        {Extra::Rotate, SettingId::Rotate, true}};

        // Once a disabled control has been met, a later one that is not fitted or not visible is
        // also reported as Disabled.
        auto refusal = SdkResult::Unsupported;
        bool passes = true;
        for (const auto& control : controls) {
            if (!extras.has(control.extra)) continue;
            if (!control.fitted || !manager().IsItemVisible(control.item)) return refusal;
            // Overwritten on each pass, so the order of `controls` matters: a disabled Punch
            // followed by an enabled Rotate ends as Ok.
            passes = manager().IsItemEnabled(control.item);
            if (!passes) refusal = SdkResult::Disabled;
        }
        return passes ? SdkResult::Ok : refusal;
    }

    // Only the method is changed. A bare extra such as 0x20000 has 0 as its low half and therefore
    // selects Off, provided that Punch passes the check.
    SdkResult SetCombinedValue(uint32_t value) {
        if (isBooklet()) return SdkResult::Disabled;
        const SdkResult extras = CheckExtras(Flags<Extra>::FromWord(value));
        return extras == SdkResult::Ok ? SelectShown(findBySdkValue(value & kMethodBits)) : extras;
    }
};

class RotateBox final : public CmSvCheckBox {
public:
    using CmSvCheckBox::CmSvCheckBox;

    // Any element that does not ask for turning switches it off, including those that `kSpots`
    // does not know.
    bool SetFromPreview(const PreviewClick& click) override {
        return acceptsInput() && Assign(SeparationOf(click) == Separation::Rotate);
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (!supported()) return SdkResult::Unsupported;
        Assign(false);
        return SdkResult::Ok;
    }
};

class OffsetBox final : public CmSvCheckBox {
public:
    using CmSvCheckBox::CmSvCheckBox;

    // True only for this one action, and only if the device allows transparencies to be offset.
    bool DoAction(const RuleAction& action, TaggedValue&) override {
        return action.is("CHECK_OHPSHIFT") &&
               IsPaperTypeAbilityAllowed(context().device(), MediaId::Transparency, MediaAbility::Offset);
    }

    // Validation switches the offset on wherever it can, unless the user switched it off; a rule that turns it off
    // goes through `Assign` and so declines nothing. Where the offset is off by default, validation never switches
    // it on, so nothing need be remembered.
    bool Choose(bool on) override {
        const bool changed = Assign(on);
        if (!context().has(FeatureId::OffsetDefaultOff)) NoteOffsetChoice(manager(), on);
        return changed;
    }

    bool SetFromPreview(const PreviewClick& click) override {
        if (!acceptsInput()) return false;
        const Separation separation = SeparationOf(click);
        const bool changed = Assign(separation == Separation::Offset);
        // Looks at the value after `Assign`, so what is remembered is what took effect. Switching
        // off by way of None or Rotate records nothing, and the offset may come back by default.
        if (value() || separation == Separation::Declined) NoteOffsetChoice(manager(), value());
        return changed;
    }

    // A saddle-stitched booklet is refused before anything else is looked at.
    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (context().settings().layout.booklet.flags.has(BookletFlag::SaddleStitch)) return SdkResult::Disabled;
        if (const auto refusal = refusalToChange()) return *refusal;
        const auto input = buffer.Read();
        if (!input) return SdkResult::Failed;
        Assign(*input != 0);
        // A command counts as the user's own choice in both directions, so 0 declines the offset.
        NoteOffsetChoice(manager(), value());
        return SdkResult::Ok;
    }

    // On by default unless the device says otherwise. Only a return to on is recorded; a default
    // of off is not a wish of the user and must not mark the offset as declined.
    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        Assign(!context().has(FeatureId::OffsetDefaultOff));
        if (value()) NoteOffsetChoice(manager(), true);
        return SdkResult::Ok;
    }
};

class CopiesPerOffsetField final : public CopiesField {
public:
    using CopiesField::CopiesField;

    // The default comes from the default settings record, not from the `initial` value of the
    // descriptor.
    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        LoadFromRecord(context().defaultSettings());
        return SdkResult::Ok;
    }
};

}  // namespace

// The range is refreshed first, so that the base class updates the control with the limits of the
// current device.
void CopiesField::UpdateControl(HWND dialog, Refresh refresh) {
    FollowDevice();
    CmSvDigit::UpdateControl(dialog, refresh);
}

// `SetRange` must come first, because the text limit is counted from the new maximum: 999 copies
// leave room for three digits, 9999 for four.
void CopiesField::FollowDevice() {
    SetRange(minimum(), GetMaxCopyCount(context().device()));
    SetTextLimit(static_cast<uint8_t>(std::to_wstring(maximum()).size()));
}

// The flag has the opposite sense: wanting the offset clears OffsetDeclined. ResetShift and
// StackerShift are then loaded again from the changed record, so that they do not keep their old
// state.
void NoteOffsetChoice(CmSvConflict& manager, bool wanted) {
    WorkingSettingsRecord& record = manager.context().settings();
    record.pdl.finishing.output.Assign(OutputFlag::OffsetDeclined, !wanted);
    manager.LoadItemsFromRecord(record, {SettingId::ResetShift, SettingId::StackerShift});
}

// No single field holds the method, so it is bound through a pair of functions. All six command
// functions arrive at this one item, which is why its command methods branch on the function.
constexpr ItemDescriptor PCSvCB_FinishMethod{
    .kind = Kind<FinishMethodBox>,
    .key = "Finishing$Method",
    .id = SettingId::FinishingMethod,
    .control = control::FinishingMethod,
    .related = {control::FinishingMethodLabel},
    .look = kTallOnBasicPage,
    .binding = RecordBinding(ReadMethod, WriteMethod),
    .command = {.functions = {SdkFunctionId::FinishingMethod, SdkFunctionId::Staple, SdkFunctionId::StapleWithGroup,
                              SdkFunctionId::EcoStaple, SdkFunctionId::EcoStapleWithGroup,
                              SdkFunctionId::EcoStapleLimit}},
    .preview = PreviewCode::FinishingMethod};

constexpr ItemDescriptor PCSvCK_Rotate{.kind = Kind<RotateBox>,
                                       .key = "Finishing$Rotate",
                                       .id = SettingId::Rotate,
                                       .control = control::Rotate,
                                       .binding = BIND_SETTING(finishing.flags).Bits(FinishingFlag::Rotate),
                                       .command = {.functions = {SdkFunctionId::Rotate}},
                                       .preview = PreviewCode::Rotate};

// The offset and OffsetDeclined are separate bits of the same output word, so switching the offset
// off does not by itself decline it.
constexpr ItemDescriptor PCSvCK_Offset{.kind = Kind<OffsetBox>,
                                       .key = "Finishing$Shift",
                                       .id = SettingId::Shift,
                                       .control = control::Offset,
                                       .binding = BIND_SETTING(pdl.finishing.output).Bits(OutputFlag::Offset),
                                       .command = {.functions = {SdkFunctionId::Shift}},
                                       .preview = PreviewCode::Shift};

// The maximum and the text limit are only starting values; `FollowDevice` replaces them when the
// control is updated.
constexpr ItemDescriptor PCSvDGT_ShiftUnit{.kind = Kind<CopiesPerOffsetField>,
                                           .key = "Finishing$CopyForOffset",
                                           .id = SettingId::CopyForOffset,
                                           .control = control::CopiesPerOffset,
                                           .related = {control::CopiesPerOffsetLabel, control::CopiesPerOffsetRange},
                                           .number = {.minimum = 1,
                                                      .maximum = 9999,
                                                      .spin = control::CopiesPerOffsetSpin,
                                                      .textLimit = 4,
                                                      .rangeLabel = control::CopiesPerOffsetRange,
                                                      .rangeText = text::CopiesPerOffsetRange},
                                           .initial = 1,
                                           .binding = BIND_SETTING(pdl.finishing.copiesPerOffset),
                                           .command = {.functions = {SdkFunctionId::CopyForOffset}}};

}  // namespace velmo
