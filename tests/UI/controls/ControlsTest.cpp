/*
 * Drives the byte-limited edit field, the tooltip, the accessibility helpers and the icon button
 * through real windows, then compares text, pixels or recorded calls with the expected result.
 * Input reaches the controls as window messages sent directly, so each check sees the state as
 * soon as the message has been handled. The tests share the page that the fixture builds, along
 * with the clipboard, keyboard state, mouse capture and tip window, which lie outside any one
 * test. Tools are added once the page is open, and a mouse message then brings up the tip that a
 * search by window class finds. The accessibility tests put a recording object in place of the
 * system's annotation service and compare what it was told, in order.
 */
#include <windowsx.h>

#include <oleacc.h>

#include "UI/controls/Accessibility.h"
#include "UI/controls/ByteLimitedEdit.h"
#include "UI/controls/IconButton.h"
#include "support/ClassStandIn.h"
#include "support/Clipboard.h"
#include "support/ImportRedirect.h"
#include "support/PageWindow.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

constexpr ControlId kFirst{100};
constexpr ControlId kSecond{101};

// The order of the members matters: the context is made from the printer and the window refers to
// the context. They are destroyed in reverse, so the window goes first and the printer last.
struct Fixture {
    TestPrinter printer;
    std::unique_ptr<DriverContext> context = MakeTestContext(printer);
    PageWindow<CmProc> window{*context, DialogId::About, PageKind::Dialog};
};

// Sends one message for each UTF-16 unit. A character outside the basic plane, such as U+1F600,
// therefore arrives as two messages, and the field has to join the halves before it can count the
// bytes.
void Type(HWND edit, std::wstring_view text) {
    for (const wchar_t character : text) SendMessageW(edit, WM_CHAR, character, 0);
}

// Puts the text on the clipboard with its terminator, as CF_UNICODETEXT requires, and then asks
// the field to paste. Once SetClipboardData has taken the block it belongs to the system, so it is
// not freed here. The clipboard is closed before WM_PASTE, because the field has to open it
// itself.
void Paste(HWND edit, ZStringView text) {
    const ByteView bytes = TerminatedBytesOf(text);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    REQUIRE(OpenClipboardWithin(edit));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
    SendMessageW(edit, WM_PASTE, 0, 0);
}

// Looks for the tip by its window class among the top-level windows, whoever owns it. FindWindowW
// also finds hidden windows, so a null result means that the tip window is gone, not merely out of
// sight.
HWND Tip() {
    return FindWindowW(L"CMUITOOLTIPWIN", nullptr);
}

TEST_CASE_FIXTURE(Fixture, "a byte-limited field takes whole characters as far as they fit") {
    const ClipboardTurn turn;
    HWND edit = window.Add(WC_EDITW, kFirst, ES_AUTOHSCROLL);
    LimitEditBytes(edit, {5, TextEncoding::Utf8});
    const Beeps beeps;

    // Of the 5 bytes ä and ö take 2 each. The ü would make 6 and is refused, x fills the last
    // byte, and "!" and the blank are refused: three beeps. A refusal does not stop later
    // characters that still fit.
    Type(edit, L"äöüx! ");
    CHECK(GetControlText(edit) == L"äöx");
    CHECK(beeps.count() == 3);
    // Two backspaces remove x and ö, which leaves the 2 bytes of ä. The next character needs 4 and
    // only 3 are free; its two halves together cause a single beep.
    Type(edit, L"\b\b\U0001F600");
    CHECK(GetControlText(edit) == L"ä");
    // The selected text counts as free room, since typing replaces it: without ä all 5 bytes are
    // available for the 4 needed.
    Edit_SetSel(edit, 0, -1);
    Type(edit, L"\U0001F600");
    CHECK(GetControlText(edit) == L"\U0001F600");

    // Without the selected "23" the text has 2 bytes, so 3 are free. The paste takes "a" and "b",
    // stops at ä, which needs 2 where 1 is left, and does not go on to "c", although that would
    // fit. The caret lands behind the inserted text.
    SetWindowTextW(edit, L"1234");
    Edit_SetSel(edit, 1, 3);
    Paste(edit, L"abäc");
    CHECK(GetControlText(edit) == L"1ab4");
    CHECK(Edit_GetSel(edit) == MAKELONG(3, 3));
    // One byte is free and ä needs two, so nothing changes. The beep count further down shows that
    // a paste cut short in this way is silent, unlike a typed character.
    Paste(edit, L"ä");
    CHECK(GetControlText(edit) == L"1ab4");
    // Where some room is left, but too little for the first character, the selection goes all the same.
    Edit_SetSel(edit, 1, 3);
    Paste(edit, L"\U0001F600x");
    CHECK(GetControlText(edit) == L"14");
    CHECK(Edit_GetSel(edit) == MAKELONG(1, 1));
    // Removing the selected "5" frees one byte, too few for ä, so only the removal remains.
    SetWindowTextW(edit, L"12345");
    Edit_SetSel(edit, 4, 5);
    Paste(edit, L"ä");
    CHECK(GetControlText(edit) == L"1234");
    // The only refusal since is that of a character that is too long.
    CHECK(beeps.count() == 4);
    // Without any room the paste is refused.
    Edit_SetSel(edit, 4, 4);
    // With 4 of 5 bytes used, "x" still goes in and "y" is dropped without a sound. Only the
    // second paste finds the field full, and that brings the fifth beep.
    Paste(edit, L"xy");
    CHECK(GetControlText(edit) == L"1234x");
    Paste(edit, L"x");
    CHECK(GetControlText(edit) == L"1234x");
    CHECK(beeps.count() == 5);

    // A field of one line takes a pasted text up to its first line break.
    SetWindowTextW(edit, L"");
    Paste(edit, L"ab\r\ncd");
    CHECK(GetControlText(edit) == L"ab");
}

TEST_CASE_FIXTURE(Fixture,
                  "a byte-limited field pastes within its limit at Shift+Insert, and nothing at Insert alone") {
    const ClipboardTurn turn;
    HWND edit = window.Add(WC_EDITW, kFirst, ES_AUTOHSCROLL);
    LimitEditBytes(edit, {4, TextEncoding::Utf8});
    // The key message carries no Shift state, so the field has to read it from the thread's
    // keyboard state, which is set here for each round. The high bit of an entry means that the
    // key is down.
    for (const bool shift : {false, true}) {
        CAPTURE(shift);
        BYTE keys[256]{};
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        REQUIRE(SetKeyboardState(keys));
        // This call is needed for the clipboard it fills. The text it pastes along the way is
        // cleared on the next line, so whatever the field holds afterwards came from the key.
        Paste(edit, L"abcdef");
        SetWindowTextW(edit, L"");
        SendMessageW(edit, WM_KEYDOWN, VK_INSERT, 0);
        CHECK(GetControlText(edit) == (shift ? L"abcd" : L""));
    }
    // The keyboard state belongs to the thread and outlives the test. Left as it was, Shift would
    // still count as held in whatever runs next.
    BYTE released[256]{};
    SetKeyboardState(released);
}

TEST_CASE_FIXTURE(Fixture, "a byte-limited field that refuses double-byte text refuses a paste that holds any") {
    const ClipboardTurn turn;
    // The kana has two bytes in the Japanese code page.
    const ImportRedirect codePage(ModuleHandle(), "GetACP", JapaneseCodePage);
    HWND refusing = window.Add(WC_EDITW, kFirst, ES_AUTOHSCROLL);
    LimitEditBytes(refusing, {10, TextEncoding::Ansi}, DoubleBytes::Refused);
    HWND allowing = window.Add(WC_EDITW, kSecond, ES_AUTOHSCROLL);
    LimitEditBytes(allowing, {10, TextEncoding::Ansi});
    const Beeps beeps;

    // The text takes 4 of the 10 bytes, so the limit is not what stops it. The kana turns the
    // whole paste away, including the "ab" in front of it, with one beep.
    Paste(refusing, L"ab\u3042");
    CHECK(GetControlText(refusing).empty());
    CHECK(beeps.count() == 1);
    Paste(refusing, L"abc");
    CHECK(GetControlText(refusing) == L"abc");
    Paste(allowing, L"ab\u3042");
    CHECK(GetControlText(allowing) == L"ab\u3042");
    // Still the one beep from the refused paste: the field that allows double-byte text took the
    // same characters silently.
    CHECK(beeps.count() == 1);
}

TEST_CASE_FIXTURE(Fixture, "a byte-limited field leaves a read-only text and a clipboard without text alone") {
    const ClipboardTurn turn;
    HWND edit = window.Add(WC_EDITW, kFirst, ES_AUTOHSCROLL);
    LimitEditBytes(edit, {4, TextEncoding::Utf8});
    SetWindowTextW(edit, L"ab");
    // The caret stands at the end with 2 of 4 bytes free, so any text pasted by mistake would
    // show.
    Edit_SetSel(edit, 2, 2);
    REQUIRE(OpenClipboardWithin(edit));
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, CreateBitmap(1, 1, 1, 1, nullptr));
    CloseClipboard();
    SendMessageW(edit, WM_PASTE, 0, 0);
    CHECK(GetControlText(edit) == L"ab");

    // Read-only, the field is the edit's own: it pastes nothing, whatever fits, and Ctrl+C copies the selection.
    Edit_SetReadOnly(edit, TRUE);
    Paste(edit, L"c");
    CHECK(GetControlText(edit) == L"ab");
    Edit_SetSel(edit, 0, 2);
    // The character that Ctrl+C produces as WM_CHAR. The field must pass it on to the edit
    // control, which does the copying, and not treat it as text to be counted or refused.
    constexpr wchar_t kControlC = 0x03;
    SendMessageW(edit, WM_CHAR, kControlC, 0);
    CHECK(ReadClipboardText() == L"ab");
}

TEST_CASE("a text is edited between whole characters within a count of bytes") {
    std::wstring text = L"1234";
    // The range runs from the first position up to, but not including, the second: 1 to 3 takes
    // "23" out of "1234". An empty range within the text succeeds and changes nothing.
    CHECK(RemoveTextRange(text, 1, 3));
    CHECK(text == L"14");
    CHECK(RemoveTextRange(text, 1, 1));
    CHECK(text == L"14");
    // Both ranges are refused and the text stays as it is: the first ends at 3 in a text of 2
    // characters, the second ends before it starts.
    CHECK_FALSE(RemoveTextRange(text, 1, 3));
    CHECK_FALSE(RemoveTextRange(text, 2, 1));
    CHECK(text == L"14");

    // Three bytes of UTF-8 leave no room for a second two-byte character.
    text = L"1234";
    size_t caret = 1;
    // The byte count applies to what is inserted, not to the whole result. "23" is replaced, ä
    // takes 2 of the 3 bytes, ö would make 4, and x is not tried after it. The result has 4 bytes
    // in UTF-8, and the caret moves from 1 to 2, behind the ä.
    CHECK(InsertTextWithinByteLimit(text, caret, 3, L"\u00E4\u00F6x", {3, TextEncoding::Utf8}));
    CHECK(text == L"1\u00E44");
    CHECK(caret == 2);
    // The range ends at 9 in a text of 3 characters, so the call fails and leaves both text and
    // caret untouched.
    CHECK_FALSE(InsertTextWithinByteLimit(text, caret, 9, L"x", {3, TextEncoding::Utf8}));
    CHECK(text == L"1\u00E44");
    CHECK(caret == 2);
}

TEST_CASE_FIXTURE(Fixture, "a tip follows the mouse from tool to tool, disabled or not") {
    HWND first = window.Add(WC_BUTTONW, kFirst);
    HWND second = window.Add(WC_BUTTONW, kSecond, WS_DISABLED);
    // Gives the second button a known place, so that the page coordinates (110, 15) used below lie
    // inside it.
    MoveWindow(second, 100, 10, 40, 20, TRUE);
    SetWindowTextW(second, L"Second");
    CmTooltip& tooltip = window.Open().tooltip();
    tooltip.AddTool({.control = kFirst, .text = text::GeneralHelp});
    tooltip.AddTool({.control = kSecond, .makeText = GetOwnTipText});
    SetActiveWindow(window.window());

    SendMessageW(first, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    HWND tip = Tip();
    REQUIRE(tip != nullptr);
    // Two pixels below the control, as wide as the text and its frame
    RECT tool{};
    RECT shown{};
    GetWindowRect(first, &tool);
    GetWindowRect(tip, &shown);
    CHECK((shown.left == tool.left && shown.top == tool.bottom + 2));
    // An empty text leaves only what the frame adds to the width: a border on either side and 5
    // pixels.
    CHECK(TipWindow::MeasureTipText(window.window(), L"").cx == 2 * GetSystemMetrics(SM_CXBORDER) + 5);
    // A move within the same tool must keep the window that is already up. A new one for each move
    // would flicker.
    SendMessageW(first, WM_MOUSEMOVE, 0, MAKELPARAM(6, 6));
    CHECK(Tip() == tip);
    // The point lies one pixel left of the button. A window hears of such a move only while it
    // holds the mouse capture, which is how leaving a tool is noticed. Both the tip and the
    // capture must end here.
    SendMessageW(first, WM_MOUSEMOVE, 0, MAKELPARAM(-1, 6));
    CHECK((Tip() == nullptr && GetCapture() == nullptr));

    // A disabled window gets no mouse input; Windows gives it to the parent. The move is therefore
    // sent to the page, in the page's coordinates, and the tool is found from the point.
    SendMessageW(window.window(), WM_MOUSEMOVE, 0, MAKELPARAM(110, 15));
    CHECK((Tip() != nullptr && GetCapture() == window.window()));
    // A page that is about to show a message box must first drop its tip and the capture, or the
    // mouse would still be tied to the page.
    NotifyPage(window.window(), {.code = PageNotifyCode::BeforeMessageBox});
    CHECK((Tip() == nullptr && GetCapture() == nullptr));

    // Closing the dialog with a tip on show must leave nothing behind.
    SendMessageW(first, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    DestroyWindow(window.window());
    CHECK(Tip() == nullptr);
}

TEST_CASE_FIXTURE(Fixture, "a label, which gets no mouse moves of its own, shows its tip as the mouse is over it") {
    HWND label = window.Add(WC_STATICW, kFirst);
    MoveWindow(label, 10, 10, 60, 20, TRUE);
    SetWindowTextW(label, L"A label too short for its text");
    CmTooltip& tooltip = window.Open().tooltip();
    tooltip.AddTool({.kind = ToolKind::Label, .control = kFirst, .makeText = GetOwnTipText});
    SetActiveWindow(window.window());

    // WM_NCHITTEST carries screen coordinates, unlike WM_MOUSEMOVE, so the points are taken from
    // the window rectangle. A static control without SS_NOTIFY answers the hit test as transparent
    // and passes its mouse moves to the parent, which leaves the hit test as the sign that the
    // mouse is over it.
    RECT frame{};
    GetWindowRect(label, &frame);
    SendMessageW(label, WM_NCHITTEST, 0, MAKELPARAM(frame.left + 5, frame.top + 5));
    CHECK(Tip() != nullptr);
    SendMessageW(label, WM_NCHITTEST, 0, MAKELPARAM(frame.right + 5, frame.top + 5));
    CHECK(Tip() == nullptr);
}

TEST_CASE_FIXTURE(Fixture, "an information sign draws itself, and lights up while its tip shows") {
    HWND sign = window.Add(WC_STATICW, kFirst);
    MoveWindow(sign, 10, 10, 32, 32, TRUE);
    CmTooltip& tooltip = window.Open().tooltip();
    tooltip.AddTool({.kind = ToolKind::InfoIcon, .control = kFirst, .text = text::GeneralHelp});
    tooltip.EnableTool(kFirst, true);
    SetActiveWindow(window.window());
    // Repaints the sign at once and reads back its 32 by 32 pixels, so that each call shows the
    // present state and not an earlier painting.
    const auto shown = [&] {
        InvalidateRect(sign, nullptr, TRUE);
        UpdateWindow(sign);
        const WindowDc dc(sign);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) pixels.push_back(GetPixel(dc.get(), x, y));
        }
        return pixels;
    };
    const std::vector<COLORREF> unlit = shown();
    // Fewer pixels share the first one's colour than there are pixels in all, so the sign has
    // drawn something on its ground.
    CHECK(std::ranges::count(unlit, unlit.front()) < std::ssize(unlit));
    SendMessageW(sign, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    REQUIRE(Tip() != nullptr);
    CHECK(shown() != unlit);
}

TEST_CASE_FIXTURE(Fixture, "a label's own tip shows the first 128 characters of its text") {
    HWND label = window.Add(WC_STATICW, kFirst);
    // The lengths lie below, at and above the limit: 127 and 128 come back whole, 200 is cut to
    // 128.
    for (const size_t length : {size_t{127}, size_t{128}, size_t{200}}) {
        CAPTURE(length);
        const std::wstring text(length, L'x');
        SetWindowTextW(label, text.c_str());
        CHECK(GetOwnTipText(label, 0) == text.substr(0, 128));
    }
}

TEST_CASE_FIXTURE(Fixture, "a dialog holds the tips of its first 20 tools") {
    std::vector<HWND> buttons;
    // Five rows of five buttons that do not overlap: each is 15 by 20 in a cell of 20 by 30.
    // Button 7, for example, stands at x = 10 + 20 * 2 = 50 and y = 10 + 30 * 1 = 40.
    for (uint16_t i = 0; i < 25; ++i) {
        buttons.push_back(window.Add(WC_BUTTONW, ControlId{static_cast<uint16_t>(200 + i)}));
        MoveWindow(buttons.back(), 10 + 20 * (i % 5), 10 + 30 * (i / 5), 15, 20, TRUE);
    }
    CmTooltip& tooltip = window.Open().tooltip();
    for (uint16_t i = 0; i < 25; ++i) {
        tooltip.AddTool({.control = ControlId{static_cast<uint16_t>(200 + i)}, .text = text::GeneralHelp});
    }
    SetActiveWindow(window.window());
    // Index 19 is the last tool that is kept and 20 the first that is not. Adding more than 20 is
    // no error; the surplus tools just have no tip.
    for (const size_t i : {size_t{0}, size_t{19}, size_t{20}, size_t{24}}) {
        CAPTURE(i);
        SendMessageW(buttons[i], WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        CHECK((Tip() != nullptr) == (i < 20));
        // Without this, the tip of one round could still be up in the next and be taken for that
        // button's own.
        tooltip.HideTip();
    }
}

TEST_CASE_FIXTURE(Fixture, "the hot entry of an open list has a tip") {
    HWND combo = window.Add(WC_COMBOBOXW, kFirst, CBS_DROPDOWNLIST);
    for (const wchar_t* entry : {L"One", L"Two"}) ComboBox_AddString(combo, entry);
    CmTooltip& tooltip = window.Open().tooltip();
    // CB_ERR is no valid entry index, so the check below can tell a callback that was never run
    // from one asked about entry 0.
    int asked = CB_ERR;
    tooltip.AddTool({.kind = ToolKind::ListEntries, .control = kFirst, .makeText = [&](HWND, int entry) {
                         asked = entry;
                         return std::wstring(L"Entry tip");
                     }});

    ComboBox_SetCurSel(combo, 1);
    // The tooltip hears of the opening before the list drops, in the order in which a combo box
    // sends CBN_DROPDOWN. It has to be following the list by the time the list paints.
    tooltip.FollowList(kFirst, CBN_DROPDOWN);
    ComboBox_ShowDropdown(combo, TRUE);
    COMBOBOXINFO parts{.cbSize = sizeof(parts)};
    GetComboBoxInfo(combo, &parts);
    // Painting at once spares the test a message loop. Entry 1 is the current selection, so it is
    // the hot one when the list opens and the one whose tip must be asked for.
    RedrawWindow(parts.hwndList, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    CHECK(asked == 1);
    CHECK(Tip() != nullptr);
    tooltip.FollowList(kFirst, CBN_CLOSEUP);
    CHECK(Tip() == nullptr);
}

// The screen's origin is not 0, so fitting must use its real edges. The first rectangle runs 50
// pixels past the right edge and 20 below the bottom; the second lies 100 to the left and 20
// above. Each must end up flush with the edges it crossed.
TEST_CASE("a tip stays on a screen that starts left of the main monitor") {
    constexpr RECT kScreen{-800, -100, 1000, 700};
    const RECT low = FitToVirtualScreen({950, 690, 1050, 720}, kScreen);
    CHECK((low.right == 1000 && low.bottom == 700));
    const RECT high = FitToVirtualScreen({-900, -120, -800, -90}, kScreen);
    CHECK((high.left == -800 && high.top == -100));
}

TEST_CASE_FIXTURE(Fixture,
                  "a screen reader names a control by the first 63 characters of its label, without access keys") {
    HWND label = window.Add(WC_STATICW, kFirst);
    const struct {
        std::wstring text, name;
    } labels[] = {
        {L"Staple &position:", L"Staple position:"},
        {std::wstring(63, L'x'), std::wstring(63, L'x')},
        {std::wstring(64, L'x'), std::wstring(63, L'x')},
        // The mark counts while the label is read, and goes afterwards.
        {L"&" + std::wstring(70, L'x'), std::wstring(62, L'x')},
        {L"", L""},
    };
    for (const auto& [text, name] : labels) {
        CAPTURE(text.size());
        SetWindowTextW(label, text.c_str());
        CHECK(AccessibleNameOf(label) == name);
    }
    CHECK(AccessibleNameOf(nullptr).empty());
}

/// Stands for the system's service that screen readers ask, and records what it is told while it lives.
class AnnotationService final : public ClassStandIn<IAccPropServices> {
public:
    // One call as the service received it. The text is copied, because the caller's pointer need
    // not outlive the call, and the default comparison lets whole lists of calls be checked at
    // once.
    struct Said {
        HWND control;
        DWORD object, child;
        GUID property;
        std::wstring text;
        bool operator==(const Said&) const = default;
    };

    // The system's class of the service.
    AnnotationService()
        : ClassStandIn({{0xB5F8350B, 0x0548, 0x48B1, {0xA6, 0xEE, 0x88, 0xBD, 0x00, 0xB4, 0xA5, 0xE7}}}) {}

    // Kept in the order of the calls, which the comparisons rely on.
    std::vector<Said> said;

    HRESULT WINAPI SetHwndPropStr(HWND control, DWORD object, DWORD child, MSAAPROPID property, LPCWSTR text) override {
        said.push_back({control, object, child, property, text});
        return S_OK;
    }

    // From here on the methods only answer that they are not implemented, and record nothing. Code
    // that used one of them to name a control would show up as an entry missing from the list.
    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHwndProps(HWND, DWORD, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override { return E_NOTIMPL; }

private:
    // Answers for the one service interface and gives null for any other. The cast comes before
    // the conversion to void*, so that the caller gets the address of the interface part and not
    // of the whole object.
    void* Find(REFIID iid) override {
        constexpr IID kService{0x6E26E776, 0x04F0, 0x495D, {0x80, 0xE4, 0x33, 0x30, 0x35, 0x2E, 0x31, 0x69}};
        return iid == kService ? static_cast<IAccPropServices*>(this) : nullptr;
    }
};

constexpr GUID kNameProperty{0x608D3DF8, 0x8128, 0x4AA7, {0xA4, 0x28, 0xF5, 0x5E, 0x49, 0x26, 0x72, 0x91}};
constexpr GUID kValueMapProperty{0xDA1C3D79, 0xFC5C, 0x420E, {0xB3, 0x99, 0x9D, 0x15, 0x33, 0x54, 0x9E, 0x75}};
// OBJID_CLIENT is a negative LONG. The cast gives it the type of the recorded field, where a
// braced list would reject the narrowing.
constexpr DWORD kClient = static_cast<DWORD>(OBJID_CLIENT);

TEST_CASE_FIXTURE(Fixture,
                  "a screen reader is told a control's name, a combo box's on its field too, and a slider's "
                  "values, and nothing where there is nothing to tell") {
    AnnotationService service;
    HWND label = window.Add(WC_STATICW, kFirst);
    HWND edit = window.Add(WC_EDITW, kSecond);
    HWND combo = window.Add(WC_COMBOBOXW, ControlId{102}, CBS_DROPDOWNLIST);
    HWND slider = window.Add(TRACKBAR_CLASSW, ControlId{103});
    using Said = AnnotationService::Said;

    SetWindowTextW(label, L"&Lightness:");
    SetAccessibleName(edit, label);
    CHECK(service.said == std::vector<Said>{{edit, kClient, CHILDID_SELF, kNameProperty, L"Lightness:"}});
    service.said.clear();
    // A combo box is told twice, first for itself and then for its child 1, so that the name is
    // also found on the field inside it.
    SetAccessibleName(combo, label);
    CHECK(service.said == std::vector<Said>{{combo, kClient, CHILDID_SELF, kNameProperty, L"Lightness:"},
                                            {combo, kClient, 1, kNameProperty, L"Lightness:"}});
    service.said.clear();

    // Behind the opening "A:0:" the string holds pairs of position and announced value. Reversed,
    // from -1 to 1, position -1 reads as 1, 0 as 0 and 1 as -1.
    SetSliderValueMap(slider, -1, 1, SliderValues::Reversed);
    CHECK(service.said == std::vector<Said>{{slider, kClient, CHILDID_SELF, kValueMapProperty, L"A:0:-1:1:0:0:1:-1:"}});
    service.said.clear();

    // None of these calls may reach the service: a slider with a single position, no control to
    // name, no label, and a label whose text is empty.
    SetSliderValueMap(slider, 2, 2, SliderValues::Rising);
    SetAccessibleName(nullptr, label);
    SetAccessibleName(combo, nullptr);
    SetWindowTextW(label, L"");
    SetAccessibleName(combo, label);
    CHECK(service.said.empty());
}

TEST_CASE_FIXTURE(Fixture, "an icon button shows the icon of its state, centred and as large as it fits") {
    const IconButton button{.control = kFirst,
                            .normal = IconId{22500},
                            .focused = IconId{22501},
                            .pressed = IconId{22502},
                            .disabled = IconId{22503}};
    // The largest square that fits 40 by 32 has sides of 32, which leaves 8 pixels of width and
    // puts the icon at x = 4, y = 0. The expected picture below is drawn there.
    const RECT area{0, 0, 40, 32};
    // Lets the button code paint a made-up draw request and returns both its answer and the
    // pixels, so that one comparison covers the two.
    const auto drawn = [&](ControlId control, UINT state) {
        bool answered = false;
        const std::vector<COLORREF> pixels = PixelsPaintedBy(area, [&](HDC target) {
            const DRAWITEMSTRUCT draw{.CtlType = ODT_BUTTON,
                                      .CtlID = std::to_underlying(control),
                                      .itemAction = ODA_DRAWENTIRE,
                                      .itemState = state,
                                      .hDC = target,
                                      .rcItem = area};
            answered = DrawIconButton(*context, std::span(&button, 1), draw);
        });
        return std::pair{answered, pixels};
    };
    const auto icon = [&](uint16_t id) {
        return PixelsPaintedBy(area, [&](HDC target) {
            const UniqueIcon picture = context->resources().LoadResourceImage(IconId{id}, {32, 32});
            DrawIconEx(target, 4, 0, picture.get(), 32, 32, 0, nullptr, DI_NORMAL);
        });
    };
    // If the two icons looked alike, the comparisons below could not tell the states apart.
    REQUIRE(icon(22500) != icon(22501));
    // The third case sets two states at once: pressed wins over focused.
    for (const auto& [state, shown] : {std::pair<UINT, uint16_t>{0, 22500},
                                       {ODS_FOCUS, 22501},
                                       {ODS_SELECTED | ODS_FOCUS, 22502},
                                       {ODS_DISABLED, 22503}}) {
        CAPTURE(state);
        CHECK(drawn(kFirst, state) == std::pair{true, icon(shown)});
    }
    // The second control is not in the list of buttons, so the call must answer false and leave
    // the area as it was, for other code to draw.
    CHECK(drawn(kSecond, 0) == std::pair{false, PixelsPaintedBy(area, [](HDC) {})});
}

TEST_CASE("what a slider announces") {
    // Rising, each position is announced as itself. A range of one value gives an empty string,
    // since there is nothing to map.
    CHECK(BuildValueMap(1, 3, SliderValues::Rising) == L"A:0:1:1:2:2:3:3:");
    CHECK(BuildValueMap(-1, 1, SliderValues::Reversed) == L"A:0:-1:1:0:0:1:-1:");
    CHECK(BuildValueMap(2, 2, SliderValues::Rising).empty());
}

}  // namespace
}  // namespace velmo
