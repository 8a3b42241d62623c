#pragma once

#include <string>
#include <vector>

#include "support/ImportRedirect.h"

namespace velmo {

struct LoggedEvent {
    std::wstring source;
    WORD type;
    WORD category;
    DWORD id;
    bool hasUser;
    std::vector<std::wstring> texts;
    DWORD dataSize;
};

/// Collects what a module writes to the event log, which under Wine keeps nothing. One at a time.
class EventLogSpy {
public:
    explicit EventLogSpy(HMODULE module);

    [[nodiscard]] const std::vector<LoggedEvent>& events() const;

    /// The events so far, one a line with its source, id and texts, for the report of a failed check.
    [[nodiscard]] std::string Describe() const;

private:
    ImportRedirect registration_;
    ImportRedirect report_;
    ImportRedirect deregistration_;
};

}  // namespace velmo
