#include "UI/favourites/PDLCmBsProc.h"

#include <algorithm>

#include "UI/framework/CmProc.h"
#include "ids/MainPages.h"
#include "ids/SettingPages.h"

namespace velmo {

// TODO(PDLCmBsProc): these four need the favourites store. Until then the list stays empty and applies nothing.

void PDLCmBsProc::Initialize() {}

bool PDLCmBsProc::OnCommand(const Command& /*command*/) {
    return false;
}

bool PDLCmBsProc::OnDrawItem(ControlId /*control*/, const DRAWITEMSTRUCT& /*draw*/) {
    return false;
}

void PDLCmBsProc::OnSetActive() {}

bool PDLCmBsProc::IsMessageHandled(const Command& command) const {
    return command.is(control::Favourites, CBN_DROPDOWN) || command.is(control::Favourites, CBN_CLOSEUP);
}

void PDLCmBsProc::MarkModified() {
    Flags<JobFlag>& job = page_.settings().job.flags;
    if (page_.context().sheetMode() == SheetMode::Device || job.has(JobFlag::FavoriteModified)) return;
    job.Set(JobFlag::FavoriteModified);
    RepaintDlgItem(page_.window(), control::Favourites);
}

bool PDLCmBsProc::IsSettingControl(ControlId control) {
    constexpr ControlId kStrip[] = {control::Favourites,   control::AddFavourite,        control::EditFavourite,
                                    control::JobOperation, control::JobOperationDetails, control::FolverinButton,
                                    control::FolverinLock};
    return std::ranges::find(kStrip, control) == std::end(kStrip);
}

}  // namespace velmo
