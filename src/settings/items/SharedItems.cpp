/*
 * Offers the output methods of a job as a list and keeps what hangs on the choice in step with it.
 * One option table feeds the main list and, without its last row, the two lists for the operation
 * that follows editing. JobOperationBox is reached in two ways: the dialog comes in through
 * ReadControl, which refreshes buttons and rules out mono distinction, and SDK callers come in
 * through the Get and Set methods, which check the function id because two ids lead here. The
 * other items are plain lists, buttons and a check box, described by data alone.
 */
#include "settings/items/SharedItems.h"

#include <algorithm>
#include <string>

#include "context/window/Controls.h"
#include "ids/JobOperations.h"
#include "ids/MainPages.h"
#include "ids/OutputMethods.h"
#include "ids/SettingPages.h"
#include "settings/ItemQueries.h"
#include "settings/framework/Items.h"

namespace velmo {
namespace {

// Folverin must stay the last row, because kFollowingOperations leaves it out by position. New
// methods go above it.
constexpr Option kJobOperations[] = {
    {"PRINT", JobOperation::Print, text::MethodPrint, 0, {}, Icons(icon::MethodPrint)},
    {"HOLD", JobOperation::Hold, text::MethodHold, 7, {}, Icons(icon::MethodHold)},
    {"SECURED", JobOperation::Secured, text::MethodSecured, 5, {}, Icons(icon::MethodSecured)},
    {"STORE", JobOperation::Store, text::MethodStore, 3, {}, Icons(icon::MethodStore)},
    {"INTRPT", JobOperation::Interrupt, text::MethodInterrupt, 2, {}, Icons(icon::MethodInterrupt)},
    {"PROMOTE", JobOperation::Promote, text::MethodPromote, 6, {}, Icons(icon::MethodPromote)},
    {"TIMING", JobOperation::Timed, text::MethodTimed, 8, {}, Icons(icon::MethodTimed)},
    {"FOLVERIN", JobOperation::Folverin, text::MethodEditAndPreview, 1, {}, Icons(icon::MethodEditAndPreview)},
};

/// `SdkFunctionId::JobOperationFlag` asks for a method that this driver does not have, so it can only be read, as 0.
class JobOperationBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    bool ReadControl(HWND dialog, ControlId control) override {
        // The base class has to read the control first, since the steps below go by current(),
        // which must already be the new choice.
        const bool changed = CmSvComboBox::ReadControl(dialog, control);
        if (changed) FollowChosenMethod(dialog);
        // Not tied to a change of this list: leadsToStoring also depends on the DyrkJobOperation
        // item, which can change while the choice here stays the same.
        if (leadsToStoring()) RuleOutMonoDistinction(manager());
        return changed;
    }

    SdkResult GetOptionCount(SdkFunctionId function, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        // JobOperationFlag has no options to count, so it is refused here, although GetValue does
        // answer it.
        return IsMethod(function) ? CmSvComboBox::GetOptionCount(function, buffer) : SdkResult::Unsupported;
    }

    SdkResult GetOptionList(SdkFunctionId function, SdkBuffer buffer) override {
        // The base class deals with the method itself and with the refusals for a missing buffer
        // or an unsupported item. What remains is JobOperationFlag with a buffer on a supported
        // item, which gets Ok and an untouched buffer.
        return IsMethod(function) || !buffer || !supported() ? CmSvComboBox::GetOptionList(function, buffer)
                                                             : SdkResult::Ok;
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        // JobOperationFlag reads as 0. A missing buffer takes the same way, even when the method
        // is asked for, so the outcome is then whatever Write returns.
        if (!buffer || !IsMethod(function)) return buffer.Write(0);
        // The item is loaded from the record first, so the caller gets the job's present setting
        // and not what the item last held.
        return LoadFromRecord(context().settings()) ? CmSvComboBox::GetValue(function, buffer) : SdkResult::Unsupported;
    }

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        // A refusal goes before the checks of the arguments, so an item that cannot be changed
        // says so even when the buffer is missing.
        if (const auto refusal = refusalToChange()) return *refusal;
        if (!buffer) return SdkResult::Failed;
        if (!IsMethod(function)) return SdkResult::Unsupported;

        // Has to be noted before the base class sets the value, because current() changes with it.
        const bool wasStoring = current().value == JobOperation::Store;
        const SdkResult result = CmSvComboBox::SetValue(function, buffer);
        // Covers go only on the step into storing: from Print to Store they are dropped, from
        // Store to Store they stay. The test looks at current() and not at the result, so a
        // refused change that leaves the old method in place drops nothing.
        if (!wasStoring && current().value == JobOperation::Store && context().has(FeatureId::SingleBox)) DropCovers();
        return result;
    }

    /// Printing, also where the rules grey it: only a hidden option is refused.
    SdkResult SetDefault(SdkFunctionId function, SdkBuffer /*buffer*/) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        if (!IsMethod(function)) return SdkResult::Unsupported;
        // A missing row and a hidden one are told apart: the first gives Unsupported, the second
        // Disabled.
        const OptionRow* print = findByValue(RecordValue(JobOperation::Print));
        if (!print) return SdkResult::Unsupported;
        if (!print->shown) return SdkResult::Disabled;
        // Selecting the row directly passes by SetValue and its step for the covers, which is not
        // needed here because Print is not Store.
        Select(print);
        return SdkResult::Ok;
    }

private:
    static bool IsMethod(SdkFunctionId function) { return function == SdkFunctionId::JobOperation; }

    /// Where the details button shows its caption, it names the details of a stored or secured job.
    void FollowChosenMethod(HWND dialog) const {
        // With any other page style nothing below is done, neither the caption nor the repainting
        // of the Folverin button.
        if (context().userData().pageStyle() != 0) return;
        const JobOperation chosen = current().value.as<JobOperation>();
        if (chosen == JobOperation::Store || chosen == JobOperation::Secured) {
            const HWND details = DlgItem(dialog, control::JobOperationDetails);
            // A dialog need not have the button, and then there is nothing to name.
            if (details == nullptr) return;
            std::wstring caption =
                context().text(chosen == JobOperation::Store ? text::StoreDetailsButton : text::SecuredDetailsButton);
            // The min keeps resize from lengthening the text: a caption of 70 characters is cut to
            // 63, while one of 12 stays at 12 and is not filled up with null characters.
            caption.resize(std::min<size_t>(caption.size(), kMaxCaption));
            SetWindowTextW(details, caption.c_str());
            RepaintNow(details);
        } else if (chosen == JobOperation::Folverin) {
            // This button keeps its caption and is only drawn again.
            if (const HWND composition = DlgItem(dialog, control::FolverinButton)) RepaintNow(composition);
        }
    }

    static void RepaintNow(HWND control) {
        // InvalidateRect only marks the area, with TRUE so that the background is erased too.
        // UpdateWindow then has it painted at once instead of when the message queue has run
        // empty.
        InvalidateRect(control, nullptr, TRUE);
        UpdateWindow(control);
    }

    static constexpr size_t kMaxCaption = 63;

    // Editing and previewing counts as storing when the operation chosen to follow it is Store:
    // Folverin followed by Store gives true, Folverin followed by Print gives false. The second
    // choice comes from its item, found through the manager.
    bool leadsToStoring() const {
        return current().value == JobOperation::Store ||
               (current().value == JobOperation::Folverin &&
                GetItemOptionValue(manager(), SettingId::DyrkJobOperation) == RecordValue(JobOperation::Store));
    }

    void DropCovers() const {
        WorkingSettingsRecord& record = context().settings();
        record.pdl.paper.inserts.Clear({InsertFlag::FrontCover, InsertFlag::BackCover});
        // The items are loaded again only after the record has been cleared; the other way round
        // they would go on showing the old covers. CoverSettings is among them because it depends
        // on the same flags.
        manager().LoadItemsFromRecord(record, {SettingId::FrontCover, SettingId::BackCover, SettingId::CoverSettings});
    }
};

/// Editing and previewing is followed by any other operation, but not by itself.
constexpr std::span<const Option> kFollowingOperations(kJobOperations, std::size(kJobOperations) - 1);
// The span drops the last row whatever it is: of eight rows it keeps seven. If a method were added
// after Folverin, the lists would lose that method and offer Folverin, so the build stops here
// instead.
static_assert(kJobOperations[std::size(kJobOperations) - 1].value == RecordValue(JobOperation::Folverin));

/// What the job-operation program is to do after editing. Only the list that chooses it stores it.
RecordValue ReadFollowingOperation(DriverContext& /*context*/, const WorkingSettingsRecord& record) {
    return RecordValue(record.pdl.job.savedOperation);
}

}  // namespace

// All rows are given, Folverin and those hidden or greyed at the moment included. The span points
// at a constant array and stays valid for as long as the program runs.
std::span<const Option> GetJobOperationOptionTable() {
    return kJobOperations;
}

// Both function ids lead to this one item, which is why JobOperationBox has to ask which of them
// it was called with. The default must agree with SetDefault, which looks for Print by itself.
constexpr ItemDescriptor PCSvCB_JobOperation{
    .kind = Kind<JobOperationBox>,
    .key = "Bs$JobOperation",
    .id = SettingId::JobOperation,
    .control = control::JobOperation,
    .related = {control::JobOperationLabel},
    .options = kJobOperations,
    .look = {.rowHeight = 20},
    .binding = BIND_SETTING(job.operation),
    .command = {.functions = {SdkFunctionId::JobOperationFlag, SdkFunctionId::JobOperation},
                .defaultValue = JobOperation::Print,
                .listsOptions = true}};

// Besides filling savedOperation, this choice is looked up by its id in leadsToStoring, so
// changing the id or the options affects the main list too.
constexpr ItemDescriptor PCSvCB_DYRKJobOperation{.kind = Kind<CmSvComboBox>,
                                                 .key = "DYRK$JobOperation",
                                                 .id = SettingId::DyrkJobOperation,
                                                 .control = control::DyrkJobOperation,
                                                 .related = {control::DyrkJobOperationLabel},
                                                 .options = kFollowingOperations,
                                                 .look = {.rowHeight = 20},
                                                 .binding = BIND_SETTING(pdl.job.savedOperation)};

// Bound through a reading function and not to the field, so it shows what the list above has
// stored without writing it back.
constexpr ItemDescriptor PCSvCB_DYRKJobOperationResult{.kind = Kind<CmSvComboBox>,
                                                       .key = "DYRK$JobOperationResult",
                                                       .id = SettingId::DyrkJobOperationResult,
                                                       .control = control::DyrkJobOperationResult,
                                                       .related = {control::DyrkJobOperationResultLabel},
                                                       .options = kFollowingOperations,
                                                       .look = {.rowHeight = 20},
                                                       .binding = RecordBinding(ReadFollowingOperation)};

// The fields are given by position here, as kind, key, id and control, and must keep to the order
// in which ItemDescriptor declares them.
constexpr ItemDescriptor PCSvPB_DYRKJobOperationsDetailSetting{Kind<CmSvPushButton>, "DYRK$JobOperationsDetailSetting",
                                                               SettingId::DyrkJobOperationDetailsButton,
                                                               control::DyrkJobOperationDetails};

constexpr ItemDescriptor CmSvCK_FolverinLock2{.kind = Kind<CmSvCheckBox>,
                                              .key = "Bs$FolverinLock",
                                              .id = SettingId::FolverinLock,
                                              .control = control::FolverinLock,
                                              .binding = BIND_OPTION(flags).Bits(DeviceOptionFlag::Locked)};

// Both draw their faces. Magenta is the ground of the details button's pictures, which have no mask.
constexpr ItemDescriptor PCSvPB_JobOperationsDetailSetting{.kind = Kind<CmSvPushButton>,
                                                           .key = "Bs$JobOperationsDetailSetting",
                                                           .id = SettingId::JobOperationDetailsButton,
                                                           .control = control::JobOperationDetails,
                                                           .face = {bitmap::JobOperationDetailsFace}};
// The second bitmap is the mask that the details button lacks; the two favourites buttons below
// have one as well.
constexpr ItemDescriptor PCSvPB_StatusMonitor{.kind = Kind<CmSvPushButton>,
                                              .key = "Bs$StatusMonitor",
                                              .id = SettingId::StatusMonitorButton,
                                              .control = control::StatusMonitor,
                                              .face = {bitmap::StatusMonitorFace, bitmap::StatusMonitorMask}};
constexpr ItemDescriptor CmSvPB_AddProfile2{.kind = Kind<CmSvPushButton>,
                                            .key = "Bs$AddPreset",
                                            .id = SettingId::AddPresetButton,
                                            .control = control::AddFavourite,
                                            .face = {bitmap::AddFavouriteFace, bitmap::AddFavouriteMask}};
constexpr ItemDescriptor CmSvPB_EditProfile2{.kind = Kind<CmSvPushButton>,
                                             .key = "Bs$EditPreset",
                                             .id = SettingId::EditPresetButton,
                                             .control = control::EditFavourite,
                                             .face = {bitmap::EditFavouriteFace, bitmap::EditFavouriteMask}};
constexpr ItemDescriptor CmSvPB_ViewSettings2{Kind<CmSvPushButton>, "Bs$ViewSetting", SettingId::ViewSettingsButton,
                                              control::ViewSettings};

}  // namespace velmo
