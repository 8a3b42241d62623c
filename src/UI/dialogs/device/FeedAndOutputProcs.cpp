#include "UI/dialogs/device/FeedAndOutputProcs.h"

#include "UI/OutputTrayNames.h"
#include "UI/controls/ReportList.h"
#include "context/window/Controls.h"
#include "ids/DeviceSettings.h"
#include "ids/InputTray.h"
#include "ids/SettingPages.h"

namespace velmo {

/// The device type hides the units that the device cannot have; their lines close.
void PaperSourceSettingProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    KeepGapsClosedAbove(control::Ok);
}

bool PaperSourceSettingProc::drawersChanged() const {
    const FeedUnits& feed = device().feed;
    return feed.basicTray.option != opened_.basicTray.option ||
           feed.optionCassette.option != opened_.optionCassette.option ||
           feed.optionDeck.option != opened_.optionDeck.option;
}

bool PaperSourceSettingProc::OnCommand(const Command& command) {
    if (command.control == control::Ok && drawersChanged()) {
        device().sourceInfoEdited = 1;
        GetSystemTime(&device().sourceInfoTime);
    }
    return CmSvProc::OnCommand(command);
}

void OutputOptionProc::OnInitDialog() {
    FillOutputOptionList();
    Enable(control::OutputOptionsLabel, context().hasPermission());
    Enable(control::OutputOptions, context().hasPermission());
}

void OutputOptionProc::FillOutputOptionList() {
    const ReportList list(item(control::OutputOptions));
    list.AddStyles(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    list.AddEqualColumns({context().text(text::TrayColumn)});

    for (const auto& [tray, name] : kOutputTrayNames) {
        if (!device().shownTrays.has(tray)) continue;
        list.AddRow({context().text(name)});
        list.SetChecked(static_cast<int>(trays_.size()), device().installedTrays.has(tray));
        trays_.push_back(tray);
    }
}

bool OutputOptionProc::OnNotify(const NMHDR& notification) {
    const ReportList list(item(control::OutputOptions));
    if (notification.hwndFrom == list.window() && notification.code == NM_CLICK) {
        list.ToggleClickedRow(reinterpret_cast<const NMITEMACTIVATE&>(notification).ptAction);
    }
    return CmProc::OnNotify(notification);
}

bool OutputOptionProc::OnCommand(const Command& command) {
    if (command.control == control::Ok) {
        const ReportList list(item(control::OutputOptions));
        Flags<OutputTrayBit>& installed = device().installedTrays;
        installed.Clear(device().shownTrays);
        int row = 0;
        for (const OutputTrayBit tray : trays_) installed.Assign(tray, list.isChecked(row++));
    }
    return CmProc::OnCommand(command);
}

}  // namespace velmo
