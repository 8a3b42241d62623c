#include "support/EventLogSpy.h"

namespace velmo {
namespace {

std::wstring openSource;
std::vector<LoggedEvent> loggedEvents;

HANDLE WINAPI Register(const wchar_t*, const wchar_t* source) {
    openSource = source;
    return &openSource;
}

BOOL WINAPI Report(HANDLE, WORD type, WORD, DWORD id, PSID user, WORD count, DWORD, const wchar_t** texts, void*) {
    loggedEvents.push_back({openSource, type, id, user && IsValidSid(user), {texts, texts + count}});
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

}  // namespace velmo
