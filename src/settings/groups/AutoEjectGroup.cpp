// When the stacker ejects its stack, and how many copies make a stack.

#include "core/PaperIds.h"
#include "device/DeviceQueries.h"
#include "ids/FinishingDialogs.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/items/finishing/FinishMethodItems.h"

namespace velmo {
namespace {

// Ties the eject timing and the copies per stack to the finishing settings, for the dialog's
// controls and for commands alike. The table below gives each timing its stored value, its radio
// button and the number that commands use for it, from 1 to 5. EjectTimingButtons translates
// through this table and lets commands read or change the timing only while the output tray is
// StackerAStack. StackCopiesSwitch folds a flag and a number into one command value, so the field
// that holds the number has no command of its own. BuildAutoEjectGroup puts these items and the
// dialog's buttons in the group.
constexpr Option kEjectTimings[] = {
    {.keyword = "PRINTERDEFAULT",
     .value = EjectTiming::PrinterDefault,
     .sdkValue = 1,
     .button = control::EjectByPrinter},
    {.keyword = "DISABLE", .value = EjectTiming::Disabled, .sdkValue = 2, .button = control::EjectNever},
    {.keyword = "BEFOREHAND", .value = EjectTiming::Before, .sdkValue = 3, .button = control::EjectBefore},
    {.keyword = "LATER", .value = EjectTiming::After, .sdkValue = 4, .button = control::EjectAfter},
    {.keyword = "BEFOREHAND_AND_LATER",
     .value = EjectTiming::BeforeAndAfter,
     .sdkValue = 5,
     .button = control::EjectBeforeAndAfter},
};

/// The command value of "PRINTERDEFAULT".
constexpr uint32_t kEjectByPrinter = 1;

/// Only the stack of the stacker is ejected; while the paper goes elsewhere, commands may not touch the timing. Whether
/// the rules found the timing supported does not count: the paper output decides.
class EjectTimingButtons final : public CmSvRadioButton {
public:
    using CmSvRadioButton::CmSvRadioButton;

    // Answers with the value's size in bytes, 4, which matches what GetValue writes and SetValue
    // reads.
    SdkResult GetValueType(SdkFunctionId, SdkBuffer buffer) override {
        return buffer ? buffer.Write<uint32_t>(sizeof(uint32_t)) : SdkResult::Failed;
    }

    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (!toStacker()) return SdkResult::Disabled;
        // 0 lies outside the table's 1 to 5, so a row without a command value can't be mistaken
        // for one of the timings.
        return buffer.Write<uint32_t>(current().sdkValue.value_or(0));
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        const auto input = buffer.Read<uint32_t>();
        if (!input) return SdkResult::Failed;
        return SelectTiming(*input);
    }

    // Takes the same path as a command that sets 1, so the default too is refused while the paper
    // goes elsewhere.
    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override { return SelectTiming(kEjectByPrinter); }

private:
    bool toStacker() const { return context().settings().pdl.finishing.outputTray == OutputTray::StackerAStack; }

    SdkResult SelectTiming(uint32_t sdkValue) {
        if (!toStacker()) return SdkResult::Disabled;
        // The order of the tests decides the answer: the tray comes first, then a number without a
        // row, such as 6, is Unsupported, and a row that is hidden or not enabled is Disabled. A
        // command thus can't choose a timing that the dialog does not offer.
        const OptionRow* row = findBySdkValue(sdkValue);
        if (row == nullptr) return SdkResult::Unsupported;
        if (!row->shown || !row->enabled) return SdkResult::Disabled;
        Select(row);
        return SdkResult::Ok;
    }
};

/// To a command the switch is the number of copies in a stack, or 0 for off.
class StackCopiesSwitch final : public CmSvCheckBox {
public:
    using CmSvCheckBox::CmSvCheckBox;

    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        // A switch that is off reads as 0, even though the record may still hold a number of
        // copies.
        return buffer.Write<uint32_t>(value() ? context().settings().pdl.finishing.copiesPerStack : 0);
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        // Signed, though GetValue writes an unsigned number: the range test below can then refuse
        // -1 by its sign.
        const auto copies = buffer.Read<int32_t>();
        if (!copies) return SdkResult::Failed;
        if (*copies < 0 || *copies > GetMaxCopyCount(context().device())) return SdkResult::Disabled;
        Assign(*copies != 0);
        // 25 turns the switch on, stores 25 and reloads the item of the number, which takes its
        // value from the record. 0 only clears the flag and leaves the stored number as it was.
        if (*copies != 0) {
            context().settings().pdl.finishing.copiesPerStack = static_cast<uint16_t>(*copies);
            manager().LoadItemFromRecord(context().settings(), SettingId::CopyForStack);
        }
        return SdkResult::Ok;
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        Assign(false);
        return SdkResult::Ok;
    }
};

constexpr ItemDescriptor PCSvRB_AutoEjectTiming{.kind = Kind<EjectTimingButtons>,
                                                .key = "Finishing$AuotEjectTiming",
                                                .id = SettingId::AutoEjectTiming,
                                                .related = {control::EjectTimingGroup},
                                                .options = kEjectTimings,
                                                .binding = BIND_SETTING(pdl.finishing.ejectTiming),
                                                .command = {.functions = {SdkFunctionId::AutoEjectTiming}}};

// The switch is one bit of the finisher flags, apart from the number, which has a field of its own
// in the record.
constexpr ItemDescriptor PCSvCK_UseCopyForStack2{
    .kind = Kind<StackCopiesSwitch>,
    .key = "Finishing$UseCopyForStack",
    .id = SettingId::UseCopyForStack,
    .control = control::UseStackCopies,
    .binding = BIND_SETTING(pdl.finishing.finisher).Bits(FinisherFlag::CopiesPerStack),
    .command = {.functions = {SdkFunctionId::UseCopyForStack}}};

// The field starts at 1 because off is the switch's business, not a count of 0. Four characters
// are just enough for 9999.
constexpr ItemDescriptor PCSvDGT_StackUnit2{
    .kind = Kind<CopiesField>,
    .key = "Finishing$CopyForStack",
    .id = SettingId::CopyForStack,
    .control = control::StackCopies,
    .related = {control::StackCopiesLabel, control::StackCopiesSpin, control::StackCopiesRange},
    .number = {.minimum = 1,
               .maximum = 9999,
               .spin = control::StackCopiesSpin,
               .textLimit = 4,
               .rangeLabel = control::StackCopiesRange,
               .rangeText = text::StackCopiesRange},
    .initial = 1,
    .binding = BIND_SETTING(pdl.finishing.copiesPerStack)};

constexpr auto PCSvPB_AutoEject_OK = PushButton("AutoEject$OK", SettingId::AutoEjectOk, control::Ok);
constexpr auto PCSvPB_AutoEject_Cancel = PushButton("AutoEject$Cancel", SettingId::AutoEjectCancel, control::Cancel);
constexpr auto PCSvPB_AutoEject_Default =
    PushButton("AutoEject$Default", SettingId::AutoEjectDefaults, control::RestoreDefaults);

}  // namespace

void BuildAutoEjectGroup(CmSvGroup& group) {
    group.Add(PCSvRB_AutoEjectTiming, PCSvCK_UseCopyForStack2, PCSvDGT_StackUnit2, PCSvPB_AutoEject_OK,
              PCSvPB_AutoEject_Cancel, PCSvPB_AutoEject_Default);
}

}  // namespace velmo
