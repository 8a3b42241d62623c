#include "UI/dialogs/accounts/MailBoxGDProc.h"

#include "UI/dialogs/accounts/PrintTimeBuffers.h"
#include "device/MailboxSet.h"
#include "ids/MailBox.h"
#include "ids/SettingPages.h"
#include "settings/items/MailBoxItems.h"

namespace velmo {
namespace {

constexpr size_t kMostNameCharacters = 24;

}  // namespace

MailboxExchange& MailBoxGDProc::exchange() const {
    return context().userData().GetWorkBlock<PrintTimeExchangeBuffers>().mailbox;
}

void MailBoxGDProc::OnInitDialog() {
    CmProc::OnInitDialog();
    // The names are fetched in the settings, not while printing.
    Show(control::MailboxRefresh, false);
    FillList();

    MailboxExchange& box = exchange();
    const bool usesFileName = box.usesFileName == 1;
    CheckRadioButton(window(), std::to_underlying(control::UseEnteredName), std::to_underlying(control::UseFileName),
                     std::to_underlying(usesFileName ? control::UseFileName : control::UseEnteredName));
    Enable(control::MailboxDocumentName, !usesFileName);
    Send(control::MailboxDocumentName, EM_LIMITTEXT, kMostNameCharacters);
    // A name without its terminator came from elsewhere, and is not shown.
    const std::wstring_view name = FieldText(box.documentName);
    if (name.size() < std::size(box.documentName)) SetText(control::MailboxDocumentName, std::wstring(name));

    // A booklet cannot be kept as a form.
    if (settings().page.layout == PageLayout::Booklet) {
        Enable(control::RegisterForm, false);
        box.registersForm = 0;
    }
    const bool registers = box.registersForm == 1;
    CheckRadioButton(window(), std::to_underlying(control::RegisterForm), std::to_underlying(control::SendToMailboxes),
                     std::to_underlying(registers ? control::RegisterForm : control::SendToMailboxes));
    Enable(control::Mailboxes, !registers);
    PrepareMailboxDialog(context(), window());
}

void MailBoxGDProc::FillList() const {
    const HWND list = item(control::Mailboxes);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    AllowSeveralMailboxes(list, context().has(FeatureId::MultipleBoxes));
    FillMailboxList(context(), list);
    SelectChosenBoxes();
}

void MailBoxGDProc::SelectChosenBoxes() const {
    const HWND list = item(control::Mailboxes);
    const MailboxExchange& box = exchange();
    const auto select = [list](size_t number, bool focus) {
        const UINT state = LVIS_SELECTED | (focus ? LVIS_FOCUSED : 0);
        ListView_SetItemState(list, static_cast<int>(number), state, state);
        if (focus) ListView_EnsureVisible(list, static_cast<int>(number), FALSE);
    };
    if (!context().has(FeatureId::MultipleBoxes)) {
        if (box.singleMailbox < kMailboxCount) select(box.singleMailbox, true);
        return;
    }
    for (auto number = FindNextMailboxBit(box.mailboxes, 0); number;
         number = FindNextMailboxBit(box.mailboxes, *number + 1)) {
        select(*number, false);
    }
}

void MailBoxGDProc::StoreSelection() const {
    MailboxExchange& box = exchange();
    box.selectedCount = ReadSelectedMailboxes(item(control::Mailboxes), box.mailboxes);
}

bool MailBoxGDProc::OnCommand(const Command& command) {
    MailboxExchange& box = exchange();
    switch (command.control) {
    case control::UseEnteredName:
    case control::UseFileName:
        box.usesFileName = command.control == control::UseFileName;
        Enable(control::MailboxDocumentName, box.usesFileName == 0);
        return false;
    case control::RegisterForm:
    case control::SendToMailboxes:
        box.registersForm = command.control == control::RegisterForm;
        Enable(control::Mailboxes, box.registersForm == 0);
        return false;
    case control::MailboxDocumentName:
        if (command.code == EN_CHANGE) {
            SetFieldText(box.documentName,
                         std::wstring_view(GetText(control::MailboxDocumentName)).substr(0, kMostNameCharacters));
        }
        return false;
    case control::Ok: StoreSelection(); return CmProc::OnCommand(command);
    default: return CmProc::OnCommand(command);
    }
}

/// A click beside the rows keeps the selection, which a list view would otherwise clear.
bool MailBoxGDProc::OnNotify(const NMHDR& notification) {
    const bool handled = CmProc::OnNotify(notification);
    if (static_cast<ControlId>(notification.idFrom) != control::Mailboxes) return handled;

    if (notification.code == LVN_ITEMCHANGED) {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(notification);
        if ((change.uNewState & LVIS_SELECTED) != 0 && !context().has(FeatureId::MultipleBoxes)) {
            exchange().singleMailbox = static_cast<uint8_t>(change.lParam);
        }
        return true;
    }
    if (notification.code == LVN_ITEMCHANGING) {
        const bool buttonDown = (GetKeyState(VK_LBUTTON) & 0x8000) != 0 || (GetKeyState(VK_RBUTTON) & 0x8000) != 0;
        LVHITTESTINFO hit{};
        GetCursorPos(&hit.pt);
        ScreenToClient(notification.hwndFrom, &hit.pt);
        const bool beside = buttonDown && ListView_HitTest(notification.hwndFrom, &hit) < 0;
        SetMessageResult(beside ? TRUE : FALSE);
        return true;
    }
    return handled;
}

}  // namespace velmo
