/*
 * Shows message boxes whose text and title are looked up in the context by string ID. Both
 * formatted overloads pass through `ShowFormatted`, which fills in the argument and checks the
 * length before `Show` opens the box.
 */
#include "context/window/MessageBoxes.h"

#include "context/DriverContext.h"

namespace velmo {
namespace {

constexpr size_t kLongestMessage = 1023;

int Show(const DriverContext& context, HWND owner, const std::wstring& text, StringId title, UINT style) {
    return MessageBoxW(owner, text.c_str(), context.text(title).c_str(), style);
}

// One body serves a string pointer and a 32-bit number. The argument reaches `Format` unchanged,
// so the insertion point in the resource must match its type.
int ShowFormatted(const DriverContext& context, HWND owner, StringId format, auto argument, StringId title,
                  UINT style) {
    const std::wstring text = Format(context.text(format).c_str(), argument);
    // 1,023 characters are still shown. At 1,024 the caller gets the same answer as from a user
    // who cancelled.
    return text.size() > kLongestMessage ? IDCANCEL : Show(context, owner, text, title, style);
}

}  // namespace

int ShowMessageBoxById(const DriverContext& context, HWND owner, StringId text, StringId title, UINT style) {
    return Show(context, owner, context.text(text), title, style);
}

int ShowFormattedMessageBoxById(const DriverContext& context, HWND owner, StringId format, ZStringView argument,
                                StringId title, UINT style) {
    return ShowFormatted(context, owner, format, argument.c_str(), title, style);
}

int ShowFormattedMessageBoxById(const DriverContext& context, HWND owner, StringId format, int32_t argument,
                                StringId title, UINT style) {
    return ShowFormatted(context, owner, format, argument, title, style);
}

}  // namespace velmo
