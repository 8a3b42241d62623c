/*
 * Runs the driver's pages in a property sheet of its own: it opens the printer, makes a context
 * from the caller's record, shows the pages and, on OK, writes the settings back into that same
 * record.
 */
#include "entry/sheets/CallerSheets.h"

#include "base/Trace.h"
#include "context/window/PropertyPages.h"
#include "core/record/SerializedRecord.h"
#include "entry/ContextFactory.h"
#include "entry/sheets/OwnPages.h"

namespace velmo {

CallerSheetsResult OpenSheetsForCaller(const CallerSheetsRequest& request) {
    TraceScope trace;
    // Declared before the context that is given its handle, so it is destroyed after it.
    const OpenedPrinter printer = OpenedPrinter::OpenWithBestAccess(request.printerName);
    if (!printer) return CallerSheetsResult::Failed;

    const auto context = CreateDriverContext({
        .printer = printer.handle(),
        .printerName = request.printerName,
        .kind = EntryKind::CallerSheets,
        .settings = reinterpret_cast<const DEVMODEW*>(request.settings.data()),
        .sheetMode = request.userDefaults ? SheetMode::UserDefaults : SheetMode::Document,
        .callerIdList = request.callerIdList,
    });
    if (!context) return CallerSheetsResult::Failed;

    PropertyPages pages(*context, context->settings());
    BuildOwnPages(*context, pages);
    InitCommonControls();
    switch (pages.RunPropertySheet(request.parent, context->printerName(), PSH_PROPTITLE)) {
    case IDOK:
        // A record that cannot be stored is a failure even though the user confirmed the sheet.
        return StoreSerializedRecord(context->core(), request.settings, context->settings())
                   ? CallerSheetsResult::Saved
                   : CallerSheetsResult::Failed;
    case 0: return CallerSheetsResult::Unchanged;
    default: return CallerSheetsResult::Failed;
    }
}

}  // namespace velmo
