#include "UI/registry/DialogRows.h"

namespace velmo {
namespace {

constexpr DialogRow kRows[] = {
    // TODO(ViewSettingsProc)
    {DialogId::ViewSettings, nullptr, layout::ViewSettings, text::SharedControlsHelp},
    // TODO(ViewSettingsProc)
    {DialogId::ViewFavourite, nullptr, layout::ViewSettings, text::SharedControlsHelp},
    // TODO(ViewSettingsProc)
    {DialogId::ViewPageSetup, nullptr, layout::ViewSettingsPage, text::SharedControlsHelp, {}, text::PageSetupTitle},
    // TODO(ViewSettingsProc)
    {DialogId::ViewFinishing, nullptr, layout::ViewSettingsPage, text::SharedControlsHelp, {}, text::FinishingTitle},
    // TODO(ViewSettingsProc)
    {DialogId::ViewPaperSource,
     nullptr,
     layout::ViewSettingsPage,
     text::SharedControlsHelp,
     {},
     text::PaperSourceTitle},
    // TODO(ViewSettingsProc)
    {DialogId::ViewQuality, nullptr, layout::ViewSettingsPage, text::SharedControlsHelp, {}, text::QualityTitle},
    // TODO(ViewSettingsProc)
    {DialogId::ViewDeviceSettings,
     nullptr,
     layout::ViewSettingsPage,
     text::SharedControlsHelp,
     {},
     text::DeviceSettingsTitle},
    // TODO(ViewSettingsProc)
    {DialogId::ViewFavouritePageSetup,
     nullptr,
     layout::ViewSettingsPage,
     text::SharedControlsHelp,
     {},
     text::PageSetupTitle},
    // TODO(ViewSettingsProc)
    {DialogId::ViewFavouriteFinishing,
     nullptr,
     layout::ViewSettingsPage,
     text::SharedControlsHelp,
     {},
     text::FinishingTitle},
    // TODO(ViewSettingsProc)
    {DialogId::ViewFavouritePaperSource,
     nullptr,
     layout::ViewSettingsPage,
     text::SharedControlsHelp,
     {},
     text::PaperSourceTitle},
    // TODO(ViewSettingsProc)
    {DialogId::ViewFavouriteQuality,
     nullptr,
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
