/*
 * Reads and works Win32 dialogs and their controls from outside, mostly through window messages.
 * Queries send their message directly, while user actions go through `Use`, which refuses what a
 * user could not reach and hands the rest to the `WindowDriver` to perform. Since many controls
 * stay silent when a program changes them, the actions also send the notifications that a user's
 * input would have caused. Lookups by title or text build on the same readers, so they compare
 * labels as they appear on the screen.
 */
#include <algorithm>
#include <array>

#include "host/HostError.h"
#include "host/Picture.h"
#include "host/WindowDriver.h"

namespace velmo {
namespace {

using TextBuffer = std::array<wchar_t, 1024>;

/// A label as it reads on the screen: "&Copies" is "Copies", and "&&" is "&".
std::wstring WithoutAccessKey(std::wstring_view label) {
    std::wstring text;
    for (size_t i = 0; i < label.size(); ++i) {
        // Skips the "&" and takes the character after it, whatever it is, so the second "&" of a
        // pair is kept. A lone "&" at the end is dropped.
        if (label[i] == L'&' && ++i == label.size()) break;
        text += label[i];
    }
    return text;
}

/// An owner-drawn list may keep no texts; its entries then read as empty.
std::wstring ListText(const Window& list, int index, UINT lengthMessage, UINT textMessage, bool hasTexts) {
    // Without stored texts, the text message would deliver the entry's item data instead of
    // characters.
    if (!hasTexts) return {};
    // The length leaves out the terminator, which lands on the string's own closing null.
    std::wstring text(static_cast<size_t>(list.Send(lengthMessage, index)), L'\0');
    list.Send(textMessage, index, reinterpret_cast<LPARAM>(text.data()));
    return text;
}

std::wstring ComboBoxItem(const Window& box, int index) {
    // A box that is not owner-drawn keeps its texts even without the HASSTRINGS style.
    const bool hasTexts =
        (box.style() & CBS_HASSTRINGS) || !(box.style() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE));
    return ListText(box, index, CB_GETLBTEXTLEN, CB_GETLBTEXT, hasTexts);
}

std::wstring ListBoxItem(const Window& box, int index) {
    const bool hasTexts =
        (box.style() & LBS_HASSTRINGS) || !(box.style() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE));
    return ListText(box, index, LB_GETTEXTLEN, LB_GETTEXT, hasTexts);
}

std::wstring ListViewItem(const Window& view, int index) {
    TextBuffer buffer{};
    LVITEMW item{.pszText = buffer.data(), .cchTextMax = buffer.size()};
    view.Send(LVM_GETITEMTEXTW, index, reinterpret_cast<LPARAM>(&item));
    // Read through `pszText`, not `buffer`, because the control may point it at storage of its own
    // instead of filling the buffer.
    return item.pszText;
}

std::wstring TabItem(const Window& tabs, int index) {
    TextBuffer buffer{};
    TCITEMW item{.mask = TCIF_TEXT, .pszText = buffer.data(), .cchTextMax = buffer.size()};
    tabs.Send(TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
    return WithoutAccessKey(item.pszText);
}

/// How the entries of one class of control are read.
struct ListKind {
    const wchar_t* className;
    UINT countMessage;
    std::wstring (*item)(const Window&, int);
};

constexpr ListKind kListKinds[] = {
    {WC_COMBOBOXW, CB_GETCOUNT, ComboBoxItem},
    {WC_LISTBOXW, LB_GETCOUNT, ListBoxItem},
    {WC_LISTVIEWW, LVM_GETITEMCOUNT, ListViewItem},
    {WC_TABCONTROLW, TCM_GETITEMCOUNT, TabItem},
};

// Of equal entries, the first is found. The error lists what was offered, so that a misspelt or
// translated text is easy to spot.
int IndexOf(const std::vector<std::wstring>& items, std::wstring_view item) {
    const auto found = std::ranges::find(items, item);
    if (found != items.end()) return static_cast<int>(found - items.begin());
    std::wstring message = L"\"" + std::wstring(item) + L"\" is not offered among:";
    for (const std::wstring& offered : items) message += L" \"" + offered + L"\"";
    throw HostError(message);
}

// Pages of a sheet can repeat an id or a text, so a match that shows wins over one on a hidden
// page. If none shows, the first match is returned, and `Use` can then say why it cannot be
// worked.
template <typename Predicate>
std::optional<Window> FindPreferringVisible(std::vector<Window> windows, Predicate matches) {
    std::erase_if(windows, std::not_fn(matches));
    if (windows.empty()) return std::nullopt;
    const auto shown = std::ranges::find_if(windows, &Window::visible);
    return shown != windows.end() ? *shown : windows.front();
}

}  // namespace

bool Window::hasClass(std::wstring_view name) const {
    TextBuffer buffer{};
    GetClassNameW(handle_, buffer.data(), buffer.size());
    return EqualsIgnoringCase(FieldText(buffer), name);
}

bool Window::isPushButton() const {
    // The button type is a number in the low bits, not a set of flags, so it has to be masked and
    // compared whole. The class is checked too, because other classes give these bits other
    // meanings.
    const DWORD type = style() & BS_TYPEMASK;
    return hasClass(WC_BUTTONW) && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

bool Window::visible() const {
    return IsWindowVisible(handle_) != FALSE;
}

std::wstring Window::text() const {
    if (hasClass(WC_COMBOBOXW) && selection() >= 0) return ComboBoxItem(*this, selection());
    std::wstring text(static_cast<size_t>(Send(WM_GETTEXTLENGTH)), L'\0');
    // The size passed counts the terminator. The text is then cut to the number of characters
    // copied, since the length reported before may be larger than the real one.
    text.resize(static_cast<size_t>(Send(WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data()))));
    // In a label "&" marks an access key, but in a field it is content: "R&D" reads "RD" on a
    // button and stays "R&D" in an edit field.
    const bool isLabel = hasClass(WC_BUTTONW) || (hasClass(WC_STATICW) && !(style() & SS_NOPREFIX));
    return isLabel ? WithoutAccessKey(text) : text;
}

std::wstring Window::message() const {
    std::wstring lines;
    for (const Window& label : controls()) {
        const DWORD type = label.style() & SS_TYPEMASK;
        if (!label.hasClass(WC_STATICW) || !label.visible() || type == SS_ICON || type == SS_BITMAP) continue;
        lines += (lines.empty() ? L"" : L"\n") + label.text();
    }
    return lines;
}

std::vector<std::wstring> Window::items() const {
    std::vector<std::wstring> items;
    for (const ListKind& kind : kListKinds) {
        if (!hasClass(kind.className)) continue;
        // A control whose class is not in the table gets no entries, and so `Select` refuses any
        // index for it.
        for (int index = 0; index < Send(kind.countMessage); ++index) items.push_back(kind.item(*this, index));
    }
    return items;
}

// No selection is -1 for each class, the value of CB_ERR and LB_ERR, and is also the answer for
// other controls.
int Window::selection() const {
    if (hasClass(WC_COMBOBOXW)) return static_cast<int>(Send(CB_GETCURSEL));
    if (hasClass(WC_LISTBOXW)) return static_cast<int>(Send(LB_GETCURSEL));
    if (hasClass(WC_TABCONTROLW)) return static_cast<int>(Send(TCM_GETCURSEL));
    return hasClass(WC_LISTVIEWW) ? ListView_GetNextItem(handle_, -1, LVNI_SELECTED) : -1;
}

std::vector<Window> Window::controls() const {
    std::vector<Window> all;
    // Lists a control before its descendants: children A and B, with C inside B, give A, B, C. The
    // inner result is complete before `all` grows again, which may move the element just added.
    for (HWND child = GetWindow(handle_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::vector<Window> within = all.emplace_back(*driver_, child).controls();
        all.insert(all.end(), within.begin(), within.end());
    }
    return all;
}

std::optional<Window> Window::next() const {
    const HWND sibling = GetWindow(handle_, GW_HWNDNEXT);
    if (sibling == nullptr) return std::nullopt;
    return Window(*driver_, sibling);
}

std::optional<Window> Window::FindControl(int id) const {
    return FindPreferringVisible(controls(), [&](const Window& window) { return window.id() == id; });
}

Window Window::control(int id) const {
    if (const auto found = FindControl(id)) return *found;
    throw HostError(L"\"" + text() + L"\" has no control " + std::to_wstring(id));
}

Window Window::control(std::wstring_view text) const {
    const auto found = FindPreferringVisible(controls(), [&](const Window& window) { return window.text() == text; });
    if (!found) throw HostError(L"\"" + this->text() + L"\" has no control \"" + std::wstring(text) + L"\"");
    return *found;
}

// The checks run in this order before anything is performed, so a refused action changes nothing
// in the dialog.
void Window::Use(std::function<void(const Window&)> action) const {
    const auto refuse = [&](const wchar_t* reason) {
        throw HostError(L"Control " + std::to_wstring(id()) + L" \"" + text() + L"\" " + reason);
    };
    if (!visible()) refuse(L"does not show");
    if (!enabled()) refuse(L"is disabled");
    // A modal dialog disables the window that owns it, not the controls within, so the root window
    // has to be asked. The message of the dialog on top tells what is in the way.
    if (!IsWindowEnabled(GetAncestor(handle_, GA_ROOT))) refuse((L"lies under: " + driver_->top().message()).c_str());
    // Action and window are captured by value, so they do not depend on this call's variables.
    driver_->Perform([action = std::move(action), window = *this] { action(window); });
}

// Sends what a control would tell its parent after user input, for messages that change a control
// silently.
void Window::NotifyParent(WORD code) const {
    SendMessageW(GetParent(handle_), WM_COMMAND, MAKEWPARAM(id(), code), reinterpret_cast<LPARAM>(handle_));
}

void Window::Click() const {
    Use([](const Window& button) { button.Send(BM_CLICK); });
}

void Window::Type(std::wstring_view text) const {
    Use([keys = std::wstring(text)](const Window& field) {
        SetFocus(field.handle());
        // Of a combo box, this is its edit field.
        HWND edit = GetFocus();
        // Selecting everything makes the first character replace the old text. With no characters
        // to type, WM_CLEAR has to remove it.
        SendMessageW(edit, EM_SETSEL, 0, -1);
        if (keys.empty()) SendMessageW(edit, WM_CLEAR, 0, 0);
        // Typed character by character, so that the field's own filtering of input applies.
        for (const wchar_t key : keys) SendMessageW(edit, WM_CHAR, key, 1);
    });
}

void Window::Paste(std::wstring_view text) const {
    // Room for the terminator: "12" takes 3 characters, 6 bytes. It is written separately because
    // a view need not end in a null.
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (block == nullptr) throw HostError(L"no memory for the clipboard");
    auto* copy = static_cast<wchar_t*>(GlobalLock(block));
    std::ranges::copy(text, copy);
    copy[text.size()] = L'\0';
    GlobalUnlock(block);
    if (!OpenClipboard(handle())) {
        // Until the clipboard has accepted the block, it is still this function's to free.
        GlobalFree(block);
        throw HostError(L"the clipboard cannot be opened");
    }
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, block);  // the clipboard owns it now
    // Must be closed before WM_PASTE, as the field opens the clipboard itself to read it.
    CloseClipboard();
    Use([](const Window& field) {
        SetFocus(field.handle());
        HWND edit = GetFocus();
        SendMessageW(edit, EM_SETSEL, 0, -1);
        SendMessageW(edit, WM_PASTE, 0, 0);
    });
}

void Window::Leave() const {
    // Asks the dialog to move the focus to its next control, so that the field it leaves sees the
    // loss of focus and can act on its content. It moves on from whichever control has the focus,
    // so `Type` or `Paste` should come first.
    Use([](const Window& field) { SendMessageW(GetAncestor(field.handle(), GA_ROOT), WM_NEXTDLGCTL, 0, FALSE); });
}

void Window::Select(int index) const {
    if (index < 0 || index >= std::ssize(items())) throw HostError(L"There is no entry " + std::to_wstring(index));
    Use([index](const Window& list) {
        SetFocus(list.handle());
        if (list.hasClass(WC_COMBOBOXW)) {
            // CB_SETCURSEL notifies nobody, so the two notifications of a user's choice follow it,
            // in their usual order.
            list.Send(CB_SETCURSEL, index);
            list.NotifyParent(CBN_SELENDOK);
            list.NotifyParent(CBN_SELCHANGE);
        } else if (list.hasClass(WC_LISTBOXW)) {
            // LB_SETCURSEL works for single-selection boxes and LB_SETSEL for multiple-selection
            // ones. Both are sent, and the one that does not fit fails without effect. Index -1
            // clears every entry first.
            list.Send(LB_SETCURSEL, index);
            list.Send(LB_SETSEL, FALSE, -1);
            list.Send(LB_SETSEL, TRUE, index);
            list.NotifyParent(LBN_SELCHANGE);
        } else {
            // Index -1 deselects all items. No notification is added, because a list view reports
            // changes of state itself.
            ListView_SetItemState(list.handle(), -1, 0, LVIS_SELECTED);
            ListView_SetItemState(list.handle(), index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        }
    });
}

void Window::Select(std::wstring_view item) const {
    Select(IndexOf(items(), item));
}

void Window::Slide(int position) const {
    Use([position](const Window& slider) {
        // Moves the thumb without telling the parent, so the messages of a drag follow. They carry
        // the position read back from the slider, which keeps within its range: with a range of 0
        // to 10, `Slide(50)` reports 10.
        slider.Send(TBM_SETPOS, TRUE, position);
        const UINT message = slider.style() & TBS_VERT ? WM_VSCROLL : WM_HSCROLL;
        for (const int code : {TB_THUMBTRACK, TB_THUMBPOSITION, TB_ENDTRACK}) {
            SendMessageW(GetParent(slider.handle()), message, MAKEWPARAM(code, slider.Send(TBM_GETPOS)),
                         reinterpret_cast<LPARAM>(slider.handle()));
        }
    });
}

void Window::Answer(int button) const {
    control(button).Click();
}

std::vector<std::wstring> Window::pageTitles() const {
    constexpr int kSheetTabsId = 0x3020;
    return Window(*driver_, GetDlgItem(handle_, kSheetTabsId)).items();
}

Window Window::currentPage() const {
    return {*driver_, PropSheet_GetCurrentPageHwnd(handle_)};
}

Window Window::SelectPage(int index) const {
    Use([index](const Window& sheet) { sheet.Send(PSM_SETCURSEL, index); });
    // Asked afresh instead of assumed, because a page can refuse to be left, and the old one then
    // stays.
    return currentPage();
}

Window Window::SelectPage(std::wstring_view title) const {
    return SelectPage(IndexOf(pageTitles(), title));
}

void Window::SavePicture(ZStringView path) const {
    // Goes to `Perform` directly, since a disabled or covered window may be pictured too.
    // RDW_UPDATENOW paints before the call returns, so the copy does not catch a half-drawn
    // window.
    driver_->Perform([window = handle_] {
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    });
    SaveWindowPicture(handle_, path);
}

}  // namespace velmo
