/*
 * Reads the clipboard's text through an open that retries for a bounded time, and lets programs
 * take turns by a named mutex, which the reading itself does not take.
 */
#include "support/Clipboard.h"

namespace velmo {

namespace {

constexpr DWORD kClipboardWaitMs = 5000;
constexpr DWORD kRetryMs = 20;

}  // namespace

std::wstring ReadClipboardText() {
    if (!OpenClipboardWithin(nullptr)) return {};
    std::wstring text;
    if (const HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
        // The block stays the clipboard's own, so its text is copied before the clipboard closes
        // and the block is not freed.
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(block))) {
            text = chars;
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return text;
}

bool OpenClipboardWithin(HWND owner) {
    const ULONGLONG until = GetTickCount64() + kClipboardWaitMs;
    while (!OpenClipboard(owner)) {
        // Checked only after a failed try, so one attempt is certain.
        if (GetTickCount64() >= until) return false;
        Sleep(kRetryMs);
    }
    return true;
}

ClipboardTurn::ClipboardTurn() : mutex_{CreateMutexW(nullptr, FALSE, L"Local\\QtrxTestClipboardTurn")} {
    // A program that ended holding its turn leaves it abandoned, which hands it on as well.
    if (mutex_ != nullptr) WaitForSingleObject(mutex_, INFINITE);
}

// A mutex belongs to the thread that waited for it, so the turn must end on that thread.
ClipboardTurn::~ClipboardTurn() {
    if (mutex_ == nullptr) return;
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
}

}  // namespace velmo
