#pragma once

// The labels of the device picture: the parts of the printer, and the pages whose paper source it shows.

#include "base/ResourceIds.h"

namespace velmo::text {
constexpr StringId PicturePrinter{30960};
constexpr StringId PictureOutputTray{30961};
constexpr StringId PictureFinisher{30962};
constexpr StringId PictureAllPages{30963};
constexpr StringId PictureOtherPages{30964};
constexpr StringId PictureFirstPage{30965};
constexpr StringId PictureSecondPage{30966};
constexpr StringId PictureLastPage{30967};
constexpr StringId PictureCover{30968};
constexpr StringId PictureInterleaf{30969};
constexpr StringId PictureTransparencies{30970};
constexpr StringId PictureTextPages{30971};
}  // namespace velmo::text
