#pragma once

#include <string>

#include "base/Windows.h"

namespace velmo::test {

/// Notes the call stack of each fault that passes through a module, before any handler of the module's own catches
/// it: a crash guard's event says where the fault was, not who called there. One at a time.
class FaultTrace {
public:
    explicit FaultTrace(HMODULE module);
    FaultTrace(const FaultTrace&) = delete;
    FaultTrace& operator=(const FaultTrace&) = delete;
    ~FaultTrace();

    /// The last few faults, each with its code and its frames as module and offset, innermost first.
    [[nodiscard]] std::string Describe() const;

private:
    void* handler_;
};

}  // namespace velmo::test
