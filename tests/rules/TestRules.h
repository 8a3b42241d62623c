#pragma once

#include <doctest/doctest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/RuleHost.h"

namespace velmo::rules {

using test::RuleHost;

inline constexpr QvxOptionFlags kHostOptions = kQvxCheckMode | kQvxWin2k;

struct LastError {
    explicit LastError(const RuleHost& host) {
        std::array<char, 600> buffer{};
        code = QVX_Error(host.handle, buffer.data(), buffer.size());
        text = buffer.data();
    }

    int32_t code;
    std::string text;
};

/// Runs `goal` as a query, which must raise no error.
inline bool Holds(RuleHost& host, const std::string& goal) {
    constexpr int32_t kReached = 9999;
    host.messages.clear();
    const QvxResult result = host.Load("?- true, (" + goal + "), message(9999).");
    REQUIRE_MESSAGE(result == kQvxOk, LastError(host).text);
    return !host.messages.empty() && host.messages.back() == kReached;
}

/// The user clauses as the trace lists them, one to a line and without their numbers.
inline std::string Listing(RuleHost& host, const std::string& text, QvxOptionFlags options = kHostOptions) {
    host.trace.clear();
    QVX_setOption(host.handle, options | kQvxTrace);
    REQUIRE_MESSAGE(host.Load(text) == kQvxOk, LastError(host).text);
    QVX_setOption(host.handle, options);

    std::string clauses;
    const size_t end = host.trace.find("<< COMPLETE");
    for (size_t at = host.trace.find(": ", host.trace.find("<< USER")); at < end; at = host.trace.find(": ", at)) {
        const size_t lineEnd = host.trace.find('\n', at);
        clauses += (clauses.empty() ? "" : "\n") + host.trace.substr(at + 2, lineEnd - at - 2);
        at = lineEnd;
    }
    return clauses;
}

/// The program that `host` has loaded, compiled to an image.
inline std::string CompiledImage(RuleHost& host) {
    const std::string path = std::getenv("TEMP") + std::string("\\rules.img");
    REQUIRE(host.Compile(path) == kQvxOk);
    std::string image(std::istreambuf_iterator(std::ifstream(path, std::ios::binary).rdbuf()), {});
    std::remove(path.c_str());
    return image;
}

}  // namespace velmo::rules
