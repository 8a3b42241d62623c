#include "support/Clipboard.h"

#include "base/Windows.h"

namespace velmo {

std::wstring ReadClipboardText() {
    if (!OpenClipboard(nullptr)) return {};
    std::wstring text;
    if (const HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(block))) {
            text = chars;
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace velmo
