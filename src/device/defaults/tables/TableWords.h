#pragma once

// Lets the tables of this folder name papers, media and sources briefly. Only they include it.

#include "device/defaults/ClassTables.h"

namespace velmo::defaults {

namespace papers {
using enum PaperCode;
}
namespace media {
using enum MediaId;
}
namespace sources {
using enum DeviceSource;
}
using namespace papers;
using namespace media;
using namespace sources;

inline constexpr FeedUnit kNoUnit{FeedOption::None, FeedUnit::kHidden};

}  // namespace velmo::defaults
