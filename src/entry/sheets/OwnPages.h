#pragma once

#include <vector>

#include "UI/DialogId.h"

namespace velmo {

class DriverContext;
class PropertyPages;

/// The driver's pages of the context's sheet, in the order of their tabs.
std::vector<DialogId> PdlBuildPageList(const DriverContext& context);

/// Adds those pages to `pages`.
void BuildOwnPages(DriverContext& context, PropertyPages& pages);

}  // namespace velmo
