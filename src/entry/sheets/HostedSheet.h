#pragma once

#include <memory>

#include "base/PrinterInterface.h"
#include "context/Addins.h"
#include "context/DriverContext.h"
#include "context/window/PropertyPages.h"

namespace velmo {

/// The driver's share of a sheet of the system's property-sheet host: the context and the pages, from when the host
/// initialises the sheet until it destroys it.
class HostedSheet {
public:
    explicit HostedSheet(std::unique_ptr<DriverContext> context);

    DriverContext& context() const { return *context_; }

    /// Gives the host the driver's own pages and then those of the add-ins. False, with no page given, when the driver
    /// has none.
    bool AddPages(const PROPSHEETUI_INFO& host, AddinPageBlocks addinPages);

private:
    // The pages refer to the context, and the blocks to the add-ins that it has loaded, so it is the last to go.
    std::unique_ptr<DriverContext> context_;
    PropertyPages pages_;
    AddinPageBlocks addinPages_;
};

/// The page that the host is given for one of an add-in's. A page without an activation context of its own gets
/// `fallback`, which may be null. `pageSize` is that of the add-in's block.
PropSheetPageRecord AdoptAddinPage(const PROPSHEETPAGEW& page, uint32_t pageSize, HANDLE fallback);

}  // namespace velmo
