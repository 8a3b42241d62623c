#include "UI/pages/OutputMethodControl.h"

#include <windowsx.h>

#include <algorithm>
#include <optional>

#include "UI/framework/CmSvProc.h"
#include "ids/SettingPages.h"
#include "settings/framework/ListControls.h"

namespace velmo {
namespace {

/// A value that only other programs store.
constexpr JobOperation kSecondPromote{0x80};

struct OutputMethod {
    JobOperation operation;
    /// The function by which the id lists grey the method, and the one by which they hide it.
    UiFunctionId greyedBy;
    UiFunctionId hiddenBy;
    std::optional<DialogId> details = std::nullopt;
    /// Asks whether the details are to be entered now.
    MessageId question = MessageId::None;
    /// The details can also be entered for this method when it follows editing and previewing.
    bool detailsAfterEditing = false;
};

constexpr OutputMethod kOutputMethods[] = {
    {JobOperation::Print, UiFunctionId::Print, UiFunctionId::Print},
    {JobOperation::Store, UiFunctionId::Store, UiFunctionId::Store, DialogId::MailBoxSettings,
     MessageId::ConfirmStoreDetails, true},
    {JobOperation::PrintAndStore, UiFunctionId::None, UiFunctionId::None, DialogId::MailBoxSettings},
    {JobOperation::Interrupt, UiFunctionId::InterruptPrint, UiFunctionId::None},
    {JobOperation::Secured, UiFunctionId::SecuredPrint, UiFunctionId::SecuredPrint, DialogId::SecuredPrint,
     MessageId::ConfirmSecuredDetails, true},
    {JobOperation::Folverin, UiFunctionId::EditAndPreview, UiFunctionId::EditAndPreview, DialogId::DyrkJobOperation},
    {JobOperation::Promote, UiFunctionId::PromotePrint, UiFunctionId::PromotePrint},
    {kSecondPromote, UiFunctionId::PromotePrint, UiFunctionId::None},
    {JobOperation::Hold, UiFunctionId::Hold, UiFunctionId::Hold, DialogId::HoldQueue, MessageId::ConfirmHoldDetails,
     true},
    {JobOperation::Timed, UiFunctionId::TimedPrint, UiFunctionId::TimedPrint, DialogId::TimedPrint,
     MessageId::ConfirmTimedDetails, true},
};

OutputMethod MethodOf(JobOperation operation) {
    const auto* method = std::ranges::find(kOutputMethods, operation, &OutputMethod::operation);
    return method != std::end(kOutputMethods) ? *method
                                              : OutputMethod{operation, UiFunctionId::None, UiFunctionId::None};
}

bool IsGreyed(const DriverContext& context, UiFunctionId function) {
    if (function == UiFunctionId::None || !context.disableList()) return false;
    // A list of what is allowed need not name plain printing.
    if (function == UiFunctionId::Print && context.disableList()->namesAllowed) return false;
    return !IsIdAllowedByControlList10(context, function);
}

bool CanAnyMethodFollowEditing(const DriverContext& context) {
    const std::pair<UiFunctionId, bool> methods[] = {
        {UiFunctionId::Print, true},
        {UiFunctionId::Store, context.device().enabled.has(FlagId::BoxStore)},
        {UiFunctionId::PromotePrint, context.has(FeatureId::PromotePrint)},
        {UiFunctionId::InterruptPrint, context.has(FeatureId::Interrupt)},
        {UiFunctionId::SecuredPrint, !context.has(FeatureId::NoSecurePrint)},
        {UiFunctionId::Hold, context.has(FeatureId::BoxHold)},
        {UiFunctionId::TimedPrint, context.has(FeatureId::TimingPrint)},
    };
    return std::ranges::any_of(methods,
                               [&](const auto& method) { return method.second && IsIdAllowed(context, method.first); });
}

}  // namespace

const CmSvList* OutputMethodControl::list() const {
    return page_.manager() ? page_.manager()->Find<CmSvList>(setting_) : nullptr;
}

JobOperation OutputMethodControl::operation() const {
    const WorkingSettingsRecord& settings = page_.settings();
    return setting_ == SettingId::JobOperation ? settings.job.operation : settings.pdl.job.savedOperation;
}

bool OutputMethodControl::OpenOutputMethodDialog() const {
    const OutputMethod method = MethodOf(operation());
    // Printing and storing has no details of its own after editing, and editing does not follow itself.
    if (setting_ == SettingId::DyrkJobOperation && !method.detailsAfterEditing) return false;
    return method.details && page_.RunSubDialog(*method.details).changed;
}

void OutputMethodControl::OfferDetails() const {
    const OutputMethod method = MethodOf(operation());
    if (method.question == MessageId::None) return;

    const DeviceRecord& device = page_.device();
    const bool customizing = page_.context().printer().isPseudo();
    if (method.operation == JobOperation::Secured &&
        (customizing || !device.functions.has(DeviceFunction::SetUserInformation))) {
        page_.ShowMessage(customizing ? MessageId::SecuredNote : MessageId::SecuredAskedAtPrintTime);
        page_.Enable(control::JobOperationDetails, false);
        return;
    }

    // With the print processor in use nothing can be asked at print time, so the details are needed now.
    const bool needed = method.operation != JobOperation::Timed && device.enabled.has(FlagId::PrintProcessor);
    if (needed || page_.ShowMessage(method.question) == IDYES) OpenOutputMethodDialog();
}

bool OutputMethodControl::IsOutputMethodUsable(int entry) const {
    const OptionRow* row = list()->rowAt(page_.item(combo_), entry);
    return row == nullptr || !IsGreyed(page_.context(), MethodOf(row->value.as<JobOperation>()).greyedBy);
}

bool OutputMethodControl::SkipUnusableOutputMethod() const {
    const CmSvList* methods = list();
    if (methods == nullptr || !page_.context().disableList()) return false;

    const HWND combo = page_.item(combo_);
    int present = ComboBox_GetCount(combo) - 1;
    while (present > 0 && methods->rowAt(combo, present) != &methods->current()) --present;
    return SkipDisabledComboSelection(combo, present, [this](int entry) { return IsOutputMethodUsable(entry); });
}

bool OutputMethodControl::DrawOutputMethodItem(const DRAWITEMSTRUCT& draw) const {
    const auto entry = static_cast<int>(draw.itemID);
    if (list() == nullptr || IsOutputMethodUsable(entry)) return false;
    return DrawSettingComboItem(page_.context(), draw,
                                {.usable = false, .picture = list()->rowAt(draw.hwndItem, entry)->pictures});
}

void OutputMethodControl::DisableIdleDetails() const {
    if (page_.settings().job.operation == JobOperation::Folverin && !CanAnyMethodFollowEditing(page_.context())) {
        page_.Enable(control::JobOperationDetails, false);
    }
}

void OutputMethodControl::RemoveHiddenMethods() const {
    const HWND combo = page_.item(combo_);
    const CmSvList* methods = page_.context().hideList() ? list() : nullptr;
    if (combo == nullptr || methods == nullptr || ComboBox_GetCount(combo) <= 1) return;

    for (int entry = ComboBox_GetCount(combo) - 1; entry >= 0; --entry) {
        const OptionRow* row = methods->rowAt(combo, entry);
        const UiFunctionId function = row ? MethodOf(row->value.as<JobOperation>()).hiddenBy : UiFunctionId::None;
        if (function == UiFunctionId::None || IsIdAllowedByControlList11(page_.context(), function)) continue;
        ComboBox_DeleteString(combo, entry);
        if (ComboBox_GetCurSel(combo) == CB_ERR) ComboBox_SetCurSel(combo, 0);
    }
}

}  // namespace velmo
