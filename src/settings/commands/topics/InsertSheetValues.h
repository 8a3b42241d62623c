#pragma once

#include <array>
#include <cstdint>

#include "core/record/PdlPrivateBlock.h"

namespace velmo {

/// The value of SdkFunctionId::InsertSheetPages and InsertSheetPageNumbers. An unused entry is 0.
using PageNumbers = std::array<uint32_t, kMaxInsertSheets>;

/// The tab sheets that come from one source: one group of the value of SdkFunctionId::ChapterPages.
struct SourcePages {
    uint32_t source;  // its command code; 0 ends the groups
    PageNumbers pages;
    uint32_t media;  // the command code of a built-in medium, else the device's own number
    uint32_t brand;
};
static_assert(sizeof(SourcePages) == 412);

struct PagePair {
    uint32_t page;
    uint32_t source;  // its command code
};

/// The value of SdkFunctionId::ChapterPageSources and ChapterSources.
using PagePairs = std::array<PagePair, kMaxInsertSheets>;

}  // namespace velmo
