/*
 * Keeps a page's size-list tips, size-dependent items and layout controls in step with the paper,
 * doing nothing where the page lacks the item manager or shared data that the step needs.
 */
#include "UI/pages/PaperSizeCommands.h"

#include <utility>

#include "context/PCPdlData.h"
#include "ids/MainPages.h"
#include "ids/PageSetup.h"
#include "settings/items/pagesetup/PaperSizeItems.h"

namespace velmo {

void AddPaperSizeTips(CmSvProc& page) {
    const CmSvConflict* manager = page.manager();
    if (!manager) return;
    // The tips keep this pointer and use it when a text is made, so the manager must outlive them.
    const auto measures = [manager](HWND list, int entry) { return PaperSizeTooltipText(*manager, list, entry); };
    for (const ControlId list : {control::PageSize, control::OutputSize}) {
        page.tooltip().AddTool({.kind = ToolKind::ListEntries, .control = list, .makeText = measures});
    }
}

bool IsSizeListOpeningOrClosing(const Command& command) {
    return (command.control == control::PageSize || command.control == control::OutputSize) &&
           (command.code == CBN_DROPDOWN || command.code == CBN_CLOSEUP || command.code == CBN_KILLFOCUS);
}

void ReinitializeItems(const CmSvProc& page, std::initializer_list<SettingId> ids) {
    for (const SettingId id : ids) {
        CmSvItem* item = page.manager() ? page.manager()->FindItem(id) : nullptr;
        if (!item) continue;
        // The item is set up before its control is loaded, so that the control shows the new rows
        // or range.
        item->Initialize(page.settings());
        page.LoadItems({id});
    }
}

void ResetLayoutControlsForTabPaper(const CmSvProc& page) {
    PCPdlData* shared = page.context().userData().pdlData();
    // The flag is cleared as it is read: when true, this call resets the controls, and the next
    // finds false and returns.
    if (!shared || !std::exchange(shared->tabPaperChosen, false)) return;

    for (const ControlId order : {control::PageOrderLabel, control::PageOrder}) {
        page.Show(order, false);
        page.Enable(order, false);
    }
    page.Show(control::Scaling, true);
    page.Enable(control::Scaling, true);
    // Shown but disabled, unlike the scaling control above, which stays usable.
    for (const ControlId part :
         {control::ScalingRatioLabel, control::ScalingRatio, control::ScalingRatioRange, control::PaperCenter}) {
        page.Show(part, true);
        page.Enable(part, false);
    }
}

}  // namespace velmo
