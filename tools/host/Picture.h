#pragma once

#include "base/Text.h"
#include "base/Windows.h"

namespace velmo {

/// Writes what `window` shows, frame included, to a PNG file. Throws `HostError` when it cannot.
void SaveWindowPicture(HWND window, ZStringView path);

}  // namespace velmo
