#pragma once

#include <memory>
#include <string_view>

#include "printticket/keywords/CmPskBase.h"

namespace velmo {

/// The object that serves a keyword of the template; null for one that the driver does not understand.
std::unique_ptr<CmPskBase> CreateFeature(KeywordSet& owner, std::wstring_view keyword);

}  // namespace velmo
