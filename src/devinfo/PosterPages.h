#pragma once

#include <cstdint>
#include <string>

#include "core/record/SettingValues.h"

namespace velmo {

/// Every page of a poster of that size, page n being bit n - 1; 0 for a size that is not known. The pages that the
/// settings choose count only as far as they fall within it.
uint16_t GetPosterPageMask(PosterSize size);

/// The pages of `mask` as the user reads them, page n being bit n - 1: "1-2,4" for 0x000B, empty for none.
std::wstring FormatPageRanges(uint16_t mask);

}  // namespace velmo
