/*
 * Three scripted functions stand in for a module's event-log imports and append each report to one
 * list shared by the whole file, which the spy reads back. Registering sets the source that later
 * reports are filed under, and deregistering clears it. A new spy empties the list, so it would
 * also wipe the events of one still alive.
 */
#include "support/EventLogSpy.h"

#include <array>
#include <cwchar>

#include "base/Text.h"

namespace velmo {
namespace {

std::wstring openSource;
std::vector<LoggedEvent> loggedEvents;

HANDLE WINAPI Register(const wchar_t*, const wchar_t* source) {
    openSource = source;
    // Any non-null address serves as the handle, since Report and Deregister ignore it.
    return &openSource;
}

BOOL WINAPI Report(HANDLE, WORD type, WORD category, DWORD id, PSID user, WORD count, DWORD dataSize,
                   const wchar_t** texts, void*) {
    loggedEvents.push_back(
        {openSource, type, category, id, user && IsValidSid(user), {texts, texts + count}, dataSize});
    return TRUE;
}

BOOL WINAPI Deregister(HANDLE) {
    openSource.clear();
    return TRUE;
}

}  // namespace

EventLogSpy::EventLogSpy(HMODULE module)
    : registration_(module, "RegisterEventSourceW", Register),
      report_(module, "ReportEventW", Report),
      deregistration_(module, "DeregisterEventSource", Deregister) {
    loggedEvents.clear();
}

const std::vector<LoggedEvent>& EventLogSpy::events() const {
    return loggedEvents;
}

std::string EventLogSpy::Describe() const {
    std::wstring text;
    for (const LoggedEvent& event : loggedEvents) {
        std::array<wchar_t, 16> id{};
        _snwprintf(id.data(), id.size() - 1, L"%08lX", event.id);
        text += event.source + L" event " + id.data() + L':';
        for (const std::wstring& each : event.texts) text += L' ' + each;
        text += L'\n';
    }
    return WideToMultiByte(text, CP_UTF8);
}

}  // namespace velmo
