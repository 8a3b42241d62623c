#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <source_location>
#include <type_traits>

namespace velmo {

/// The driver's software-trace providers, in the order in which they are registered.
enum class TraceProvider : uint8_t {
    Notes,   ///< Remarks on decisions taken.
    Calls,   ///< Entry into and exit from the exports and main operations.
    Details  ///< Known to trace sessions, though nothing is written through it.
};

/// What a trace session has asked of one provider. A session may change it at any moment, from any thread.
struct TraceControlRecord {
    std::atomic<uint32_t> enableFlags;
    std::atomic<uint8_t> enableLevel;
    std::atomic<uint64_t> logger;
    uint64_t registration;
};

namespace detail {

inline constexpr uint32_t kTraceNotesFlag = 1;
inline constexpr uint32_t kTraceCallsFlag = 2;

enum class TraceEvent : uint16_t { Enter = 10, Exit, Note };

extern constinit std::array<TraceControlRecord, 3> traceControl;

inline bool IsTracing(TraceProvider provider, uint32_t flag) {
    return (traceControl[static_cast<size_t>(provider)].enableFlags.load(std::memory_order_relaxed) & flag) != 0;
}

void WriteTraceEvent(TraceProvider provider, TraceEvent event, const char* text, int64_t value);

/// A trace session's request to one provider: 4 enables it with the session's level and flags from `buffer`, 5
/// disables it. Any other request is refused with ERROR_INVALID_PARAMETER and leaves the record alone. Whatever the
/// request, nothing is returned in the buffer.
uint32_t ControlTraceProvider(TraceControlRecord& record, uint32_t request, unsigned long* bufferSize, void* buffer);

}  // namespace detail

/// Registers the providers with the system. One that cannot be registered is simply never enabled.
void RegisterTraceProviders();
void UnregisterTraceProviders();

/// Traces entry into and exit from the enclosing function, at the cost of one test each while nobody listens.
/// Never changes the thread's last error.
///
///     TraceScope trace;
///     ...
///     return trace.Result(answer);  // or a plain return
class TraceScope {
public:
    explicit TraceScope(std::source_location where = std::source_location::current())
        : function_(where.function_name()) {
        Write(detail::TraceEvent::Enter);
    }
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;
    ~TraceScope() { Write(detail::TraceEvent::Exit); }

    /// Notes `result` for the exit event and returns it.
    template <typename T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    T Result(T result) {
        result_ = static_cast<int64_t>(result);
        return result;
    }

private:
    void Write(detail::TraceEvent event) const {
        if (detail::IsTracing(TraceProvider::Calls, detail::kTraceCallsFlag)) [[unlikely]] {
            detail::WriteTraceEvent(TraceProvider::Calls, event, function_, result_);
        }
    }

    const char* function_;
    int64_t result_ = 0;
};

/// Traces a remark with one number. Never pass a PIN or a password.
inline void TraceNote(const char* text, int64_t value = 0) {
    if (detail::IsTracing(TraceProvider::Notes, detail::kTraceNotesFlag)) [[unlikely]] {
        detail::WriteTraceEvent(TraceProvider::Notes, detail::TraceEvent::Note, text, value);
    }
}

}  // namespace velmo
