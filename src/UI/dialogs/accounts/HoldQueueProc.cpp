#include "UI/dialogs/accounts/HoldQueueProc.h"

#include "UI/controls/ByteLimitedEdit.h"
#include "UI/dialogs/accounts/PrintTimeBuffers.h"
#include "ids/Accounts.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

constexpr ByteLimit kQueueNameLimit{24};

}  // namespace

HoldQueueProc::Fields HoldQueueProc::fields() {
    JobStorageSettings& storage = settings().pdl.storage;
    return {storage.holdFlags, storage.holdQueueName};
}

HoldQueueProc::Fields HoldQueueGDProc::fields() {
    HoldQueueExchange& exchange = context().userData().GetWorkBlock<PrintTimeExchangeBuffers>().holdQueue;
    return {exchange.flags, exchange.name};
}

void HoldQueueProc::OnInitDialog() {
    const Fields queue = fields();
    const bool unnamed = queue.flags.has(HoldQueueFlag::UsesDocumentName);
    CheckRadioButton(window(), std::to_underlying(control::HoldQueueNamed),
                     std::to_underlying(control::HoldQueueUnnamed),
                     std::to_underlying(unnamed ? control::HoldQueueUnnamed : control::HoldQueueNamed));
    EnableName(!unnamed);

    // A name without its terminator came from elsewhere, and is not shown.
    const std::wstring_view name = FieldText(queue.name);
    SetText(control::HoldQueueName, name.size() < queue.name.size() ? std::wstring(name) : std::wstring());
    LimitEditBytes(item(control::HoldQueueName), kQueueNameLimit);
    SetWindowPos(window(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void HoldQueueProc::EnableName(bool enable) const {
    Enable(control::HoldQueueName, enable);
    Enable(control::HoldQueueNameLabel, enable);
}

bool HoldQueueProc::OnCommand(const Command& command) {
    const Fields queue = fields();
    switch (command.control) {
    case control::HoldQueueNamed:
    case control::HoldQueueUnnamed: {
        const bool unnamed = command.control == control::HoldQueueUnnamed;
        queue.flags.Assign(HoldQueueFlag::UsesDocumentName, unnamed);
        EnableName(!unnamed);
        return false;
    }
    case control::HoldQueueName:
        if (command.code == EN_CHANGE) SetFieldText(queue.name, GetText(control::HoldQueueName));
        return false;
    default: return CmProc::OnCommand(command);
    }
}

}  // namespace velmo
