#pragma once

// What screen readers say about controls that cannot speak for themselves. Without the system's service for that, or
// for a null window, nothing happens. COM must be initialised, as it is while a page exists.

#include <string>

#include "base/Windows.h"

namespace velmo {

/// Names a control by the text of `label`, without its access-key marks.
void SetAccessibleName(HWND control, HWND label);

/// That name: the first 63 characters of the label's text, the most the label is read for, without its access-key
/// marks. Empty for a null window.
std::wstring AccessibleNameOf(HWND label);

enum class SliderValues { Rising, Reversed };

/// Has a slider announce the value of each position from `low` to `high`, rather than a percentage.
void SetSliderValueMap(HWND slider, int low, int high, SliderValues values);

/// That map as the system wants it: "A:0:1:3:2:2:3:1:". Empty unless `low` is less than `high`.
std::wstring BuildValueMap(int low, int high, SliderValues values);

}  // namespace velmo
