#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>

#include "rules/Platform.h"
#include "support/RuleHost.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Each fuzzer is one source file, which gets the engine's platform functions from here.
size_t velmo::rules::FreeStackBytes() {
    return 1024 * 1024;
}

size_t velmo::rules::ReadableBytes(const void*, size_t wanted) {
    return wanted;
}

namespace velmo::test {

/// Rules that between them use most of the language; mutation starts from these.
inline constexpr std::string_view kSampleRules[] = {
    "B(ON) :- A(ON), disable, sreason(5).\n",
    "A(OFF) :- ^B, B(OFF), not N(3), readonly, rreason(B).\n",
    "C(_) :- (win2k | SDK ; B(ON)), hide, reason(_R), wait([A, N]).\n",
    "$$(_) :- A(ON), disable_element(C, [X, Y]), sreason_element(C, X, 7), message(1).\n",
    "$$(_) :- B(ON), select_show(C, [X]), unsupported_element(C, _).\n",
    "$f(ON) :- C(_V), member(_V, [X, Y, 2]), not $g(1).\n$g(1) :- B(ON), $f(OFF).\n",
    "N(_V) :- N(_W), _W > 3 * 2, _V is (_W + 1KB) mod 7 << 1, cstatus(N, _V).\n",
    "N(1) :- A(ON), B(ON), not C(X).\nN(2) :- A(ON), B(ON), not C(X), !.\nN(3) :- not A(ON) | B(ON).\n",
    "C(X) :: P(ON) :- A(ON).\n$t(_R) :: Q(_V) :- C(_R) :: P(_V).\nB(_) :- apply(C(X) :: P(_V)), $t(X) :: Q(ON).\n",
    "A(_) :- action(N, [GO, 3], _R), action(C, [_R]), sstatus(N, _R), status(C, X, P, _S).\n",
    "C(_T) :- C(_E), get_top_enable(C, _E, _T), count_element(C, ON, _, _N), init_status(C, _I).\n",
    "B(OFF) :- asserta(p(_X)), assert((p(1) :- p(_Y))), clause(p(_Z), _B), retract(p(_)), abolish(p, 1).\n",
    "$k(5) :- constant.\nN(_V) :- $k(_V), f(_V, [a | _T]) = f(_U, _L), _L \\== _U, sub(_D, 2, _U).\n",
    "?- op(700, xfy, and), op(700, yf, and), abbrev(A, x), add_element(C, Z, _O), hide_element(C, [X]).\n",
};

/// A host with the settings that the sample rules speak of.
struct FuzzedHost : RuleHost {
    explicit FuzzedHost(rules::QvxOptionFlags options) : RuleHost(options) {
        AddSwitches({"A", "B"});
        AddChoice("C", {"X", "Y", "2"}).cells = {{"X.P", 0}, {"Y.P", 1}};
        Add("N", Kind::Numeric).number = 9;
        actionResult = rules::TaggedValue::Number(4);
    }

    void Exercise() {
        PreSetAll();
        Change("A", "ON");
        Change("B", "ON");
        Change("C", "Y");
        Change("N", "");
        const rules::QvxValueEntry* values = nullptr;
        rules::QVX_GetTmpSVInfo(handle, &values);
    }

    /// The image of the program; empty if it has none.
    std::string Image() {
        const auto path = std::filesystem::temp_directory_path() / ("rule-image-" + std::to_string(getpid()));
        if (Compile(path) != rules::kQvxOk) return {};
        std::ifstream file(path, std::ios::binary);
        std::filesystem::remove(path);
        return {std::istreambuf_iterator(file), {}};
    }
};

/// Loads all but the last byte of `input`, which chooses the options, and uses the engine whatever came of that.
inline void LoadAndExercise(std::span<const uint8_t> input) {
    using namespace rules;
    [[maybe_unused]] static const bool traceIsSilenced = std::freopen("/dev/null", "w", stdout);
    if (input.empty()) return;

    const auto chosen = [&](uint8_t bits, QvxOptionFlags option) { return (input.back() & bits) == bits ? option : 0; };
    FuzzedHost host((kQvxCheckMode ^ chosen(0x06, kQvxCheckMode)) | chosen(0x01, kQvxPrepareRules) |
                    chosen(0x18, kQvxNoPreprocessing) |
                    chosen(0xE0, kQvxTrace | kQvxDumpFunctors | kQvxDumpReferences) | chosen(0x02, kQvxPrintTyped) |
                    chosen(0x04, kQvxPrintAddresses));

    // A copy of exactly this size, so that reading past its end is noticed.
    const std::vector<char> source(input.begin(), input.end() - 1);
    LoadRuleSource(host.handle, {source.data(), source.size()});
    QVX_setOption(host.handle, kQvxCheckMode ^ chosen(0x06, kQvxCheckMode));
    host.Exercise();
    if (chosen(0x50, 1)) LoadRuleSource(host.handle, host.Image());

    host.messages.clear();
    host.Load("?- message(1).");
    if (host.messages.empty()) std::abort();
}

}  // namespace velmo::test
