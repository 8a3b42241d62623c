/*
 * Registers the pages that show settings as a report, for the current settings and for a
 * favourite. One class, ViewSettingsProc, runs them all, and the rows differ in id, layout and
 * title. The sheets in GetSheetEntry combine the titled pages by id.
 */
#include "UI/registry/DialogRows.h"
#include "UI/viewsettings/ViewSettingsProc.h"

namespace velmo {
namespace {

// The first two rows use a layout of their own and have no title; the rest share ViewSettingsPage
// and borrow the titles of the main pages. The constructor receives the PageCreation alone, so a
// page's topic is not stated in its class or arguments here. A favourite has no row for device
// settings, and its sheet lists four pages where the other lists five.
constexpr DialogRow kRows[] = {
    {DialogId::ViewSettings, Page<ViewSettingsProc>, layout::ViewSettings, text::SharedControlsHelp},
    {DialogId::ViewFavourite, Page<ViewSettingsProc>, layout::ViewSettings, text::SharedControlsHelp},
    {DialogId::ViewPageSetup,
     Page<ViewSettingsProc>,
     layout::ViewSettingsPage,
     text::SharedControlsHelp,
     {},
     text::PageSetupTitle},
    {DialogId::ViewFinishing,
     Page<ViewSettingsProc>,
     layout::ViewSettingsPage,
     text::SharedControlsHelp,
     {},
     text::FinishingTitle},
    {DialogId::ViewPaperSource,
     Page<ViewSettingsProc>,
     layout::ViewSettingsPage,
     text::SharedControlsHelp,
     {},
     text::PaperSourceTitle},
    {DialogId::ViewQuality,
     Page<ViewSettingsProc>,
     layout::ViewSettingsPage,
     text::SharedControlsHelp,
     {},
     text::QualityTitle},
    {DialogId::ViewDeviceSettings,
     Page<ViewSettingsProc>,
     layout::ViewSettingsPage,
     text::SharedControlsHelp,
     {},
     text::DeviceSettingsTitle},
    {DialogId::ViewFavouritePageSetup,
     Page<ViewSettingsProc>,
     layout::ViewSettingsPage,
     text::SharedControlsHelp,
     {},
     text::PageSetupTitle},
    {DialogId::ViewFavouriteFinishing,
     Page<ViewSettingsProc>,
     layout::ViewSettingsPage,
     text::SharedControlsHelp,
     {},
     text::FinishingTitle},
    {DialogId::ViewFavouritePaperSource,
     Page<ViewSettingsProc>,
     layout::ViewSettingsPage,
     text::SharedControlsHelp,
     {},
     text::PaperSourceTitle},
    {DialogId::ViewFavouriteQuality,
     Page<ViewSettingsProc>,
     layout::ViewSettingsPage,
     text::SharedControlsHelp,
     {},
     text::QualityTitle},
};

}  // namespace

std::span<const DialogRow> GetReportDialogRows() {
    return kRows;
}

}  // namespace velmo
