#include "UI/dialogs/device/FeedAndOutputProcs.h"

#include "UI/controls/ReportList.h"
#include "ids/DeviceSettings.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

struct OutputOption {
    OutputTrayBit tray;
    StringId name;
};

constexpr OutputOption kOutputOptionTable[] = {
    {OutputTrayBit::Right, text::OptionRightTray},
    {OutputTrayBit::InnerFinisher, text::OptionInnerFinisher},
    {OutputTrayBit::InnerFinisherUpper, text::OptionInnerFinisherUpper},
    {OutputTrayBit::FinisherUpper, text::OptionFinisherUpper},
    {OutputTrayBit::FinisherLower, text::OptionFinisherLower},
    {OutputTrayBit::SampleUpper, text::OptionSampleUpper},
    {OutputTrayBit::SampleLower, text::OptionSampleLower},
    {OutputTrayBit::OldFinisherUpper, text::OptionOldFinisherUpper},
    {OutputTrayBit::OldFinisherLower, text::OptionOldFinisherLower},
    {OutputTrayBit::Inner, text::OptionInnerTray},
    {OutputTrayBit::InnerUpper, text::OptionInnerTrayUpper},
    {OutputTrayBit::StackerAStack, text::OptionStackerAStack},
    {OutputTrayBit::StackerBStack, text::OptionStackerBStack},
    {OutputTrayBit::StackerASample, text::OptionStackerASample},
    {OutputTrayBit::StackerBSample, text::OptionStackerBSample},
    {OutputTrayBit::OldStackerAStack, text::OptionOldStackerAStack},
    {OutputTrayBit::OldStackerBStack, text::OptionOldStackerBStack},
    {OutputTrayBit::OldStackerASample, text::OptionOldStackerASample},
    {OutputTrayBit::OldStackerBSample, text::OptionOldStackerBSample},
    {OutputTrayBit::DfdAdapter, text::OptionDfdAdapter},
};

}  // namespace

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
    list.AddEqualColumns({context().text(text::OutputOptionColumn)});

    for (const auto& [tray, name] : kOutputOptionTable) {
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
