#include "rules/trace/TraceText.h"

#include <cstdarg>
#include <cstdio>

namespace velmo::rules {

void TraceText::Print(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    Append(format, arguments);
    va_end(arguments);
}

void TraceText::PrintLine(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    Append(format, arguments);
    va_end(arguments);
    EndLine();
}

void TraceText::Append(const char* format, std::va_list arguments) {
    Piece piece{};
    std::vsnprintf(piece.data(), piece.size(), format, arguments);
    text_ += piece.data();
    // Each piece reaches the standard output as soon as it is made, so what an error cuts short is seen there.
    if (echo_) {
        std::fputs(piece.data(), stdout);
        std::fflush(stdout);
    }
}

void TraceText::EndLine() {
    Print("\n");
    host_.WriteTrace(text_.c_str());
    text_.clear();
}

}  // namespace velmo::rules
