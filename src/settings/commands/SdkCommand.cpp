#include "settings/commands/SdkCommand.h"

namespace velmo {

std::optional<std::wstring> SdkBuffer::ReadText(size_t capacity) const {
    std::wstring text;
    while (text.size() < capacity) {
        const auto character = Read<wchar_t>(text.size());
        if (!character) break;
        if (*character == L'\0') return text;
        text += *character;
    }
    return std::nullopt;
}

SdkResult SdkBuffer::WriteText(std::wstring_view text, size_t capacity) const {
    if (!data_ || capacity == 0) return SdkResult::Failed;
    const std::wstring_view fitting = text.substr(0, capacity - 1);
    WriteList<wchar_t>(fitting);
    Write<wchar_t>(L'\0', fitting.size());
    return fitting.size() == text.size() ? SdkResult::Ok : SdkResult::Failed;
}

}  // namespace velmo
