#include "rules/trace/TraceText.h"

#include <cstdarg>
#include <cstdio>

namespace velmo::rules {

void TraceText::Print(const char* format, ...) {
    Piece piece{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(piece.data(), piece.size(), format, arguments);
    va_end(arguments);
    text_ += piece.data();
}

void TraceText::PrintLine(const char* format, ...) {
    Piece piece{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(piece.data(), piece.size(), format, arguments);
    va_end(arguments);
    text_ += piece.data();
    EndLine();
}

void TraceText::EndLine() {
    text_ += '\n';
    if (echo_) {
        std::fputs(text_.c_str(), stdout);
        std::fflush(stdout);
    }
    host_.WriteTrace(text_.c_str());
    text_.clear();
}

}  // namespace velmo::rules
