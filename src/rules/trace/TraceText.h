#pragma once

#include <array>
#include <cstdarg>

#include "rules/run/Host.h"
#include "rules/support/Heap.h"

namespace velmo::rules {

/// Collects trace output and hands it to the host line by line.
class TraceText {
public:
    explicit TraceText(const Host& host) : host_(host) {}

    /// Appends formatted text, cut at 511 characters.
    [[gnu::format(printf, 2, 3)]] void Print(const char* format, ...);
    /// Appends formatted text and ends the line.
    [[gnu::format(printf, 2, 3)]] void PrintLine(const char* format, ...);
    /// Appends a line feed and hands the collected text to the host.
    void EndLine();

    /// From now on every piece also goes to the standard output as it is appended.
    void EnableTraceEcho() { echo_ = true; }
    /// Drops a line that an error left unfinished.
    void Discard() { text_.clear(); }

private:
    using Piece = std::array<char, 512>;

    [[gnu::format(printf, 2, 0)]] void Append(const char* format, std::va_list arguments);

    const Host& host_;
    String text_;
    bool echo_ = false;
};

}  // namespace velmo::rules
