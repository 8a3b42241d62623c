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
