/*
 * Fills a tree with the page sections of the report and scrolls it to the section that belongs to
 * the page it is shown on. The texts come from the context's ViewSettings, which may be absent;
 * the tree then stays empty and the copy button does nothing. Locked controls are disabled unless
 * the customization withholds one particular function.
 */
#include "UI/viewsettings/ViewSettingsProc.h"

#include <algorithm>

#include "UI/viewsettings/ReportTree.h"
#include "UI/viewsettings/ViewSettings.h"
#include "context/PDLUserData.h"
#include "context/window/Controls.h"
#include "ids/SettingsReport.h"

namespace velmo {
namespace {

/// The sections that the tree shows; the others belong only to the clipboard text.
constexpr ReportSection kShownSections[] = {ReportSection::PageSetup, ReportSection::Finishing,
                                            ReportSection::PaperSource, ReportSection::Quality,
                                            ReportSection::DeviceSettings};

/// The section of each page of the report sheets. Every page shows the whole report, and opens at its own section.
struct PageSection {
    DialogId page;
    ReportSection section;
};
constexpr PageSection kPageSections[] = {
    {DialogId::ViewFinishing, ReportSection::Finishing},
    {DialogId::ViewPaperSource, ReportSection::PaperSource},
    {DialogId::ViewQuality, ReportSection::Quality},
    {DialogId::ViewDeviceSettings, ReportSection::DeviceSettings},
    {DialogId::ViewFavouriteFinishing, ReportSection::Finishing},
    {DialogId::ViewFavouritePaperSource, ReportSection::PaperSource},
    {DialogId::ViewFavouriteQuality, ReportSection::Quality},
};

/// A customization that withholds it leaves the report's controls usable whatever is locked.
constexpr UiFunctionId kReportIgnoresLocks{134};

}  // namespace

void ViewSettingsProc::OnInitDialog() {
    ViewSettings* report = context().userData().report();
    if (report == nullptr) return;
    const HWND tree = item(control::ReportTree);
    const std::wstring separator = context().text(text::ReportContinuation);
    // A dialog without a row, such as one that has no section of its own, leaves `own` null, and
    // the tree is then neither scrolled nor given a selection.
    const auto page = std::ranges::find(kPageSections, id(), &PageSection::page);
    HTREEITEM own = nullptr;
    for (const ReportSection section : kShownSections) {
        const HTREEITEM title = InsertReportLines(
            tree, ParseReportText(report->BuildSection(section).str(), separator.empty() ? L'\0' : separator.front()));
        if (page != std::end(kPageSections) && page->section == section) own = title;
    }
    if (own != nullptr) {
        // The title is first scrolled to the top, as far as the tree's length allows, and then
        // selected.
        SendMessageW(tree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(own));
        SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(own));
    }
}

bool ViewSettingsProc::OnCommand(const Command& command) {
    if (command.is(control::CopyReport, BN_CLICKED)) {
        if (ViewSettings* report = context().userData().report()) report->CopyReportToClipboard();
        // The click ends here, without reaching CmProc, and gives false whether or not the copy
        // succeeded.
        return false;
    }
    return CmProc::OnCommand(command);
}

void ViewSettingsProc::DisableLockedControls() {
    const auto& withheld = context().disableList();
    // With the id in the list nothing is disabled, whatever lockedControls holds.
    if (withheld && std::ranges::find(withheld->ids, kReportIgnoresLocks) != withheld->ids.end()) return;
    const CustomizedControlList& locked = context().userData().lockedControls();
    DisableControls(window(), locked.scope, locked.controls);
}

}  // namespace velmo
