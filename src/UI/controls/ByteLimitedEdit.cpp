#include "UI/controls/ByteLimitedEdit.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "base/CrashGuard.h"
#include "base/Handles.h"
#include "base/Text.h"
#include "context/window/Controls.h"

namespace velmo {
namespace {

constexpr wchar_t kControlV = 0x16;

std::wstring ReadClipboardText(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return {};
    const ScopeExit close{[] { CloseClipboard(); }};

    const HANDLE block = GetClipboardData(CF_UNICODETEXT);
    const void* text = block ? GlobalLock(block) : nullptr;
    if (text == nullptr) return {};
    const ScopeExit unlock{[block] { GlobalUnlock(block); }};
    return WideTextFromBytes(BytesAt(text, GlobalSize(block)));
}

bool IsPaste(UINT message, WPARAM key) {
    return message == WM_PASTE || (message == WM_CHAR && key == kControlV) ||
           (message == WM_KEYDOWN && key == VK_INSERT && GetKeyState(VK_SHIFT) < 0);
}

/// The limit of one edit field.
class ByteLimitField {
public:
    ByteLimitField(HWND edit, ByteLimit limit, DoubleBytes doubleBytes)
        : edit_(edit), limit_(limit), doubleBytes_(doubleBytes) {}

    /// True when the message is dealt with, and the edit field must not see it.
    bool Intercept(UINT message, WPARAM wParam) {
        const bool paste = IsPaste(message, wParam);
        if (!paste && message != WM_CHAR) return false;
        if (GetWindowLongW(edit_, GWL_STYLE) & ES_READONLY) return false;
        if (!paste) return Type(static_cast<wchar_t>(wParam));
        Paste();
        return true;
    }

private:
    bool Type(wchar_t character) {
        const wchar_t firstHalf = std::exchange(firstHalf_, L'\0');
        if (character < L' ') return false;
        if (IS_HIGH_SURROGATE(character)) {
            firstHalf_ = character;
            return true;
        }

        std::wstring typed(1, character);
        if (firstHalf != L'\0') typed.insert(typed.begin(), firstHalf);
        if (acceptedPartOf(typed).size() < typed.size()) return Refuse();
        if (firstHalf != L'\0') DefSubclassProc(edit_, WM_CHAR, firstHalf, 0);
        return false;
    }

    void Paste() const {
        std::wstring text = ReadClipboardText(edit_);
        if (!(GetWindowLongW(edit_, GWL_STYLE) & ES_MULTILINE)) text = text.substr(0, text.find_first_of(L"\r\n"));
        if (text.empty()) return;

        if (room().bytes == 0 || (doubleBytes_ == DoubleBytes::Refused && HasDoubleByteChar(text))) {
            Refuse();
        } else if (acceptedPartOf(text).size() == text.size()) {
            SendMessageW(edit_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
        } else {
            // Even where not one character fits, the selection goes, as it would for a paste that fits.
            PasteCut(text);
        }
    }

    /// Puts the part of a pasted text that fits in place of the selection, with the caret behind it.
    void PasteCut(std::wstring_view text) const {
        const auto [start, end] = selection();
        std::wstring shown = GetControlText(edit_);
        size_t caret = start;
        if (!InsertTextWithinByteLimit(shown, caret, end, text, room())) {
            Refuse();
            return;
        }
        SetWindowTextW(edit_, shown.c_str());
        SendMessageW(edit_, EM_SETSEL, caret, caret);
    }

    std::pair<DWORD, DWORD> selection() const {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }

    /// The bytes that may take the place of the selection.
    ByteLimit room() const {
        const auto [start, end] = selection();
        std::wstring kept = GetControlText(edit_);
        RemoveTextRange(kept, start, end);
        const size_t used = GetAnsiLength(kept, limit_.encoding);
        return {used < limit_.bytes ? limit_.bytes - used : 0, limit_.encoding};
    }

    /// As much of `text` as may take the place of the selection.
    std::wstring_view acceptedPartOf(std::wstring_view text) const {
        if (doubleBytes_ == DoubleBytes::Refused && HasDoubleByteChar(text)) return {};
        return TruncateToByteLength(text, room());
    }

    static bool Refuse() {
        constexpr UINT kSimpleBeep = 0xFFFFFFFF;
        MessageBeep(kSimpleBeep);
        return true;
    }

    HWND edit_;
    ByteLimit limit_;
    DoubleBytes doubleBytes_;
    /// Of a character that arrives as two messages, and fits or not as a whole.
    wchar_t firstHalf_ = L'\0';
};

LRESULT CALLBACK ByteLimitedEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR data) {
    auto* field = reinterpret_cast<ByteLimitField*>(data);
    if (message == WM_NCDESTROY) {
        const std::unique_ptr<ByteLimitField> owner(field);
        RemoveWindowSubclass(edit, ByteLimitedEditProc, id);
    } else if (Guarded(L"ByteLimitedEditProc", true, [&] { return field->Intercept(message, wParam); })) {
        return 0;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

bool RemoveTextRange(std::wstring& text, size_t from, size_t to) {
    if (from > to || to > text.size()) return false;
    text.erase(from, to - from);
    return true;
}

bool InsertTextWithinByteLimit(std::wstring& text, size_t& caret, size_t selectionEnd, std::wstring_view inserted,
                               ByteLimit room) {
    if (caret > selectionEnd || selectionEnd > text.size()) return false;
    const std::wstring_view fitting = TruncateToByteLength(inserted, room);
    text.replace(caret, selectionEnd - caret, fitting);
    caret += fitting.size();
    return true;
}

void LimitEditBytes(HWND edit, ByteLimit limit, DoubleBytes doubleBytes) {
    if (edit == nullptr) return;

    auto field = std::make_unique<ByteLimitField>(edit, limit, doubleBytes);
    const auto id = reinterpret_cast<UINT_PTR>(field.get());
    // Once the subclass is in place it owns the field, and frees it when the edit goes.
    if (SetWindowSubclass(edit, ByteLimitedEditProc, id, id)) std::ignore = field.release();
}

}  // namespace velmo
