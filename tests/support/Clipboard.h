#pragma once

#include <string>

namespace velmo {

/// The text on the clipboard; empty when it holds none or cannot be opened.
std::wstring ReadClipboardText();

}  // namespace velmo
