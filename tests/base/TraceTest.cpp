/*
 * Drives the control callback of a trace provider through enabling, refused requests and
 * disabling, on one record whose state carries over from step to step, so the order of the steps
 * matters.
 */
#include "base/Trace.h"

// clang-format off
#include <wmistr.h>
#include <evntrace.h>
// clang-format on

#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("a trace session enables and disables a provider, and a request of any other kind is refused") {
    TraceControlRecord record{};
    WNODE_HEADER session{};
    // GetTraceLoggerHandle reads the session's handle from this member of the header.
    session.HistoricalContext = 0x1234;
    unsigned long bufferSize = 99;

    CHECK(detail::ControlTraceProvider(record, WMI_ENABLE_EVENTS, &bufferSize, &session) == ERROR_SUCCESS);
    CHECK(bufferSize == 0);
    CHECK(record.logger == GetTraceLoggerHandle(&session));

    // Values other than zero show both that a refused request leaves them alone and that disabling
    // clears them.
    record.enableFlags = 7;
    record.enableLevel = 4;
    for (const uint32_t request : {0U, 1U, 6U, 7U}) {
        CAPTURE(request);
        bufferSize = 99;
        CHECK(detail::ControlTraceProvider(record, request, &bufferSize, &session) == ERROR_INVALID_PARAMETER);
        CHECK(bufferSize == 0);
        CHECK(record.enableFlags == 7U);
        CHECK(record.enableLevel == 4);
    }

    bufferSize = 99;
    CHECK(detail::ControlTraceProvider(record, WMI_DISABLE_EVENTS, &bufferSize, &session) == ERROR_SUCCESS);
    CHECK(bufferSize == 0);
    CHECK(record.enableFlags == 0U);
    CHECK(record.enableLevel == 0);
    CHECK(record.logger == 0U);
}

}  // namespace
}  // namespace velmo
