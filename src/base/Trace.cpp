#include "base/Trace.h"

#include <cstring>
#include <utility>

#include "base/Handles.h"

// clang-format off
#include <wmistr.h>
#include <evntrace.h>
// clang-format on

namespace velmo {

constinit std::array<TraceControlRecord, 3> detail::traceControl{};

namespace {

constexpr std::array<GUID, 3> kControlGuids{{
    {0x77cf0c1b, 0x59a2, 0x4632, {0x87, 0xee, 0x4d, 0x68, 0x1f, 0xff, 0x24, 0xa5}},
    {0xe3af77c9, 0xfccd, 0x44bb, {0xab, 0x8f, 0xee, 0xc5, 0xc7, 0x70, 0xcd, 0xd9}},
    {0x6b5a5cbc, 0x4112, 0x4173, {0x83, 0x20, 0xdb, 0x4e, 0xb5, 0x39, 0x2f, 0x20}},
}};

/// All events have one form, a terminated 8-bit text and a 64-bit number, and so share one message GUID.
constexpr GUID kMessageGuid{0x3d0c6f52, 0x8a17, 0x4e9b, {0x9c, 0x41, 0x27, 0xb5, 0xe0, 0x6a, 0xd3, 0x18}};
constexpr ULONG kMessageFlags =
    TRACE_MESSAGE_SEQUENCE | TRACE_MESSAGE_GUID | TRACE_MESSAGE_TIMESTAMP | TRACE_MESSAGE_SYSTEMINFO;

void DisableProvider(TraceControlRecord& record) {
    record.enableFlags = 0;
    record.enableLevel = 0;
    record.logger = 0;
}

ULONG WINAPI TraceControlCallback(WMIDPREQUESTCODE request, void* context, ULONG* bufferSize, void* buffer) {
    return detail::ControlTraceProvider(*static_cast<TraceControlRecord*>(context), request, bufferSize, buffer);
}

}  // namespace

uint32_t detail::ControlTraceProvider(TraceControlRecord& record, uint32_t request, unsigned long* bufferSize,
                                      void* buffer) {
    *bufferSize = 0;
    switch (request) {
    case WMI_ENABLE_EVENTS:
        record.logger = GetTraceLoggerHandle(buffer);
        record.enableLevel = GetTraceEnableLevel(record.logger);
        record.enableFlags = GetTraceEnableFlags(record.logger);
        return ERROR_SUCCESS;
    case WMI_DISABLE_EVENTS: DisableProvider(record); return ERROR_SUCCESS;
    default: return ERROR_INVALID_PARAMETER;
    }
}

void detail::WriteTraceEvent(TraceProvider provider, TraceEvent event, const char* text, int64_t value) {
    const LastErrorKeeper keepError;
    TraceMessage(traceControl[std::to_underlying(provider)].logger, kMessageFlags, &kMessageGuid,
                 std::to_underlying(event), text, std::strlen(text) + 1, &value, sizeof(value), nullptr);
}

void RegisterTraceProviders() {
    for (size_t i = 0; i < kControlGuids.size(); ++i) {
        TraceControlRecord& record = detail::traceControl[i];
        TRACE_GUID_REGISTRATION eventClass{.Guid = &kControlGuids[i], .RegHandle = nullptr};
        RegisterTraceGuidsW(TraceControlCallback, &record, &kControlGuids[i], 1, &eventClass, nullptr, nullptr,
                            &record.registration);
    }
}

void UnregisterTraceProviders() {
    for (TraceControlRecord& record : detail::traceControl) {
        if (record.registration != 0) UnregisterTraceGuids(std::exchange(record.registration, 0));
        DisableProvider(record);
    }
}

}  // namespace velmo
