/*
 * Chooses the driver's pages by sheet mode and printer, and adds them to the sheet in that order.
 */
#include "entry/sheets/OwnPages.h"

#include "UI/favourites/PDLCmBsProc.h"
#include "UI/registry/DialogRegistry.h"
#include "context/DriverContext.h"
#include "context/window/PropertyPages.h"

namespace velmo {

std::vector<DialogId> PdlBuildPageList(const DriverContext& context) {
    // Returning here keeps a pseudo printer from getting the device page twice.
    if (context.sheetMode() == SheetMode::Device) return {DialogId::DeviceSettings, DialogId::FavouritesList};

    std::vector pages{DialogId::BasicSettings, DialogId::PageSetup, DialogId::Finishing, DialogId::PaperSource,
                      DialogId::Quality};
    if (IsWizardPageAllowed(context)) pages.push_back(DialogId::SimpleWizard);
    // A customization tool has no Printer Properties, so it sets up the device on this sheet.
    if (context.printer().isPseudo()) pages.push_back(DialogId::DeviceSettings);
    return pages;
}

void BuildOwnPages(DriverContext& context, PropertyPages& pages) {
    for (const DialogId page : PdlBuildPageList(context)) {
        // `pages` must be empty on entry: only then does DeviceSettings, added first in device
        // mode, become the FirstDevicePage, while FavouritesList after it is a HostPage.
        const bool firstDevicePage = context.sheetMode() == SheetMode::Device && pages.empty();
        pages.Add(GetDialogEntry(context, page), firstDevicePage ? PageKind::FirstDevicePage : PageKind::HostPage,
                  GetStripHeightReduction(context, page));
    }
}

}  // namespace velmo
