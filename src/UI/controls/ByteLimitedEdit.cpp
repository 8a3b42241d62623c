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

        text.resize(acceptedPartOf(text).size());
        if (text.empty()) {
            Refuse();
        } else {
            SendMessageW(edit_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
        }
    }

    /// As much of `text` as may take the place of the selection.
    std::wstring_view acceptedPartOf(std::wstring_view text) const {
        if (doubleBytes_ == DoubleBytes::Refused && HasDoubleByteChar(text)) return {};

        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        std::wstring kept = GetControlText(edit_);
        if (start <= kept.size()) kept.erase(start, end - start);

        const size_t used = GetAnsiLength(kept, limit_.encoding);
        if (used >= limit_.bytes) return {};
        return TruncateToByteLength(text, {limit_.bytes - used, limit_.encoding});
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

void LimitEditBytes(HWND edit, ByteLimit limit, DoubleBytes doubleBytes) {
    if (edit == nullptr) return;

    auto field = std::make_unique<ByteLimitField>(edit, limit, doubleBytes);
    const auto id = reinterpret_cast<UINT_PTR>(field.get());
    // Once the subclass is in place it owns the field, and frees it when the edit goes.
    if (SetWindowSubclass(edit, ByteLimitedEditProc, id, id)) std::ignore = field.release();
}

}  // namespace velmo
