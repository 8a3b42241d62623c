/*
 * Turns a message id into a message box and answers the button that was chosen. The id first
 * selects a row, where a user without the Device Settings page gets a plain note instead, and the
 * insert must then have the type that the row's text needs. Calls with an owner also notify the
 * page and record the open id; ownerless ones do neither.
 */
#include "context/messages/PCMessage.h"

#include <utility>

#include "context/DriverContext.h"
#include "context/messages/MessageTable.h"
#include "context/window/MessageBoxes.h"
#include "context/window/PageNotify.h"

namespace velmo {
namespace {

// A new message that leads to the page needs a case here, since `default` passes an id on
// unchanged.
MessageId WithoutDeviceSettingsPage(MessageId id) {
    switch (id) {
    case MessageId::ConfirmStoreDetails: return MessageId::StoreNote;
    case MessageId::ConfirmSecuredDetails: return MessageId::SecuredNote;
    case MessageId::ConfirmTimedDetails: return MessageId::TimedNote;
    case MessageId::ConfirmHoldDetails: return MessageId::HoldNote;
    case MessageId::SeeDeviceSettings: return MessageId::AskAboutDeviceSettings;
    default: return id;
    }
}

}  // namespace

std::optional<MessageRow> PCMessage::FindMessage(MessageId id) const {
    return FindMessageRow(IsIdAllowed(context_, UiFunctionId::DeviceSettingsPage) ? id : WithoutDeviceSettingsPage(id));
}

int PCMessage::ShowMessage(HWND owner, MessageId id, MessageInsert insert) {
    if (owner == nullptr) return IDCANCEL;
    NotifyPage(owner, {.code = PageNotifyCode::BeforeMessageBox});

    // The id recorded is the one asked for, not the note that may replace it. A box opened while
    // another is up saves the outer id here and puts it back on closing.
    const ScopeExit closed{[this, outer = std::exchange(showing_, id)] { showing_ = outer; }};
    return Show(owner, id, insert);
}

int PCMessage::ShowOwnerlessMessage(MessageId id, MessageInsert insert) const {
    return Show(nullptr, id, insert);
}

int PCMessage::Show(HWND owner, MessageId id, const MessageInsert& insert) const {
    const auto row = FindMessage(id);
    if (!row) return IDCANCEL;

    const auto showWith = [&](const auto* argument) {
        // `get_if` gives null when the insert holds another type, so a text that needs a number is
        // never formatted with a string or with nothing.
        if (argument == nullptr) return IDCANCEL;
        return ShowFormattedMessageBoxById(context_, owner, row->text, *argument, row->caption, row->style);
    };
    switch (row->argument) {
    case MessageArgument::Text: return showWith(std::get_if<ZStringView>(&insert));
    case MessageArgument::Number: return showWith(std::get_if<int32_t>(&insert));
    case MessageArgument::None: break;
    }
    return ShowMessageBoxById(context_, owner, row->text, row->caption, row->style);
}

int ShowMessage(const DriverContext& context, HWND owner, MessageId id, MessageInsert insert) {
    PCMessage* messages = context.userData().messages();
    return messages ? messages->ShowMessage(owner, id, insert) : IDCANCEL;
}

}  // namespace velmo
