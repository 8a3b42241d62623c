#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <windows.h>

#include <doctest/doctest.h>

#include <cstdio>

#include "support/FuzzRounds.h"
#include "support/TimeLimit.h"

namespace {

/// A listener that ignores every event it does not override.
class Listener : public doctest::IReporter {
public:
    void report_query(const doctest::QueryData&) override {}
    void test_run_start() override {}
    void test_run_end(const doctest::TestRunStats&) override {}
    void test_case_start(const doctest::TestCaseData&) override {}
    void test_case_reenter(const doctest::TestCaseData&) override {}
    void test_case_end(const doctest::CurrentTestCaseStats&) override {}
    void test_case_exception(const doctest::TestCaseException&) override {}
    void subcase_start(const doctest::SubcaseSignature&) override {}
    void subcase_end() override {}
    void log_assert(const doctest::AssertData&) override {}
    void log_message(const doctest::MessageData&) override {}
    void test_case_skipped(const doctest::TestCaseData&) override {}
};

/// Ends the program when a case runs too long, so that a window left open fails the run instead of hanging it. Ten
/// minutes is many times what any case takes, even on a machine that is busy with much else: a case under a minute
/// was seen to take three. A case that needs more time says so with `doctest::timeout`, or renews the limit after each
/// of its steps. The long mutation runs are allowed hours.
class TimeLimit : public Listener {
public:
    explicit TimeLimit(const doctest::ContextOptions&) { running = this; }
    TimeLimit(const TimeLimit&) = delete;
    TimeLimit& operator=(const TimeLimit&) = delete;
    ~TimeLimit() override { running = nullptr; }

    void test_case_start(const doctest::TestCaseData& testCase) override {
        const double usual = velmo::test::IsLongFuzzRun() ? kLongFuzzSeconds : kDefaultSeconds;
        milliseconds_ = static_cast<DWORD>((testCase.m_timeout > 0 ? testCase.m_timeout : usual) * 1000);
        CreateTimerQueueTimer(&timer_, nullptr, Expire, const_cast<char*>(testCase.m_name), milliseconds_, 0,
                              WT_EXECUTEONLYONCE);
    }

    void test_case_end(const doctest::CurrentTestCaseStats&) override {
        static_cast<void>(DeleteTimerQueueTimer(nullptr, timer_, INVALID_HANDLE_VALUE));
        timer_ = nullptr;
    }

    void Renew() const {
        if (timer_) static_cast<void>(ChangeTimerQueueTimer(nullptr, timer_, milliseconds_, 0));
    }

    static inline const TimeLimit* running = nullptr;

private:
    static constexpr double kDefaultSeconds = 600;
    static constexpr double kLongFuzzSeconds = 4 * 60 * 60;

    static void CALLBACK Expire(void* name, BOOLEAN) {
        std::printf("Time limit passed in \"%s\"\n", static_cast<const char*>(name));
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    }

    HANDLE timer_ = nullptr;
    DWORD milliseconds_ = 0;
};

/// Counts the cases that really ran: doctest's own totals count every case that passes the name filters, also those
/// that a range (`--first`, `--last`) leaves out. A line as each case starts and ends tells the test runner how far a
/// program came that did not reach the end of its range, and in which case it stopped.
class CaseCount : public Listener {
public:
    explicit CaseCount(const doctest::ContextOptions&) {}

    void test_case_start(const doctest::TestCaseData& testCase) override {
        current_ = testCase.m_name;
        std::printf("[case] started: %s\n", current_);
        std::fflush(stdout);
    }

    void test_case_end(const doctest::CurrentTestCaseStats& stats) override {
        ++ran_;
        if (!stats.testCaseSuccess) ++failed_;
        std::printf("[case] %s: %s (%.1f s)\n", stats.testCaseSuccess ? "passed" : "failed", current_, stats.seconds);
        std::fflush(stdout);
    }

    void test_run_end(const doctest::TestRunStats&) override {
        std::printf("[doctest] cases run: %u | %u passed | %u failed\n", ran_, ran_ - failed_, failed_);
        std::fflush(stdout);
    }

private:
    const char* current_ = "";
    unsigned ran_ = 0;
    unsigned failed_ = 0;
};

/// Unbuffered, so that a log holds all that its run printed, also when the run is stopped or ends itself.
[[maybe_unused]] const int unbufferedOutput = std::setvbuf(stdout, nullptr, _IONBF, 0);

}  // namespace

void velmo::test::RenewTimeLimit() {
    if (TimeLimit::running) TimeLimit::running->Renew();
}

REGISTER_LISTENER("time limit", 1, TimeLimit);
REGISTER_LISTENER("case count", 2, CaseCount);
