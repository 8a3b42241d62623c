#pragma once

#include <cstdint>

#include "base/ResourceIds.h"
#include "base/Text.h"
#include "base/Windows.h"

// Message boxes whose texts are the driver's resources. Each returns the button that was chosen.

namespace velmo {

class DriverContext;

int ShowMessageBoxById(const DriverContext& context, HWND owner, StringId text, StringId title, UINT style);

/// `format` has one insertion point, which suits the argument. A message that comes to more than 1,023 characters is
/// not shown, and the answer is IDCANCEL.
int ShowFormattedMessageBoxById(const DriverContext& context, HWND owner, StringId format, ZStringView argument,
                                StringId title, UINT style);
int ShowFormattedMessageBoxById(const DriverContext& context, HWND owner, StringId format, int32_t argument,
                                StringId title, UINT style);

}  // namespace velmo
