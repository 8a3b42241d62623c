#pragma once

#include <vector>

#include "UI/DialogId.h"
#include "base/ResourceIds.h"

namespace velmo {

class DriverContext;
class PropertyPages;

struct PageTableRow {
    DialogId page;
    /// None for the template's own caption.
    StringId title = StringId::None;
};

/// The driver's pages of the context's sheet, in the order of their tabs.
std::vector<PageTableRow> PdlBuildPageList(const DriverContext& context);

/// Adds those pages to `pages`.
void BuildOwnPages(DriverContext& context, PropertyPages& pages);

}  // namespace velmo
