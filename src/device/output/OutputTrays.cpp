#include "device/output/OutputTrays.h"

#include <algorithm>

#include "device/DeviceRecord.h"

namespace velmo {
namespace {

constexpr OutputTrayInfo kTrays[] = {
    {OutputTray::Right, OutputTrayBit::Right, "PAPEROUTPUT_TRAY_RIGHT", L"copy-tray"},
    {OutputTray::InnerFinisher, OutputTrayBit::InnerFinisher, "PAPEROUTPUT_TRAY_INNER", L"inner-finisher-tray1"},
    {OutputTray::InnerFinisherUpper, OutputTrayBit::InnerFinisherUpper, "PAPEROUTPUT_TRAY_INNER_UPPER",
     L"inner-finisher-tray2"},
    {OutputTray::FinisherUpper, OutputTrayBit::FinisherUpper, "PAPEROUTPUT_TRAY_UPPER", L"finisher-tray1"},
    {OutputTray::FinisherLower, OutputTrayBit::FinisherLower, "PAPEROUTPUT_TRAY_LOWER", L"finisher-tray2"},
    {OutputTray::SampleUpper, OutputTrayBit::SampleUpper, "PAPEROUTPUT_SAMPLE_UPPER", L"finisher-sample-tray1"},
    {OutputTray::SampleLower, OutputTrayBit::SampleLower, "PAPEROUTPUT_SAMPLE_LOWER", L"finisher-sample-tray2"},
    {OutputTray::OldFinisherUpper, OutputTrayBit::OldFinisherUpper, "PAPEROUTPUT_TRAY_UPPER_2", L"old-finisher-tray1"},
    {OutputTray::OldFinisherLower, OutputTrayBit::OldFinisherLower, "PAPEROUTPUT_TRAY_LOWER_2", L"old-finisher-tray2"},
    {OutputTray::Inner, OutputTrayBit::Inner, "PAPEROUTPUT_TRAY_INNER_2", L"inner-tray1"},
    {OutputTray::InnerUpper, OutputTrayBit::InnerUpper, "PAPEROUTPUT_TRAY_INNER_UPPER_2", L"inner-tray2"},
    {OutputTray::StackerAStack, OutputTrayBit::StackerAStack, "PAPEROUTPUT_STACKER_A_STACK", L"stacker1-tray"},
    {OutputTray::StackerBStack, OutputTrayBit::StackerBStack, "PAPEROUTPUT_STACKER_B_STACK", L"stacker2-tray"},
    {OutputTray::StackerASample, OutputTrayBit::StackerASample, "PAPEROUTPUT_STACKER_A_OUTTRAY",
     L"stacker1-sample-tray"},
    {OutputTray::StackerBSample, OutputTrayBit::StackerBSample, "PAPEROUTPUT_STACKER_B_OUTTRAY",
     L"stacker2-sample-tray"},
    {OutputTray::OldStackerAStack, OutputTrayBit::OldStackerAStack, "PAPEROUTPUT_STACKER_A_STACK_2",
     L"old-stacker1-tray"},
    {OutputTray::OldStackerBStack, OutputTrayBit::OldStackerBStack, "PAPEROUTPUT_STACKER_B_STACK_2",
     L"old-stacker2-tray"},
    {OutputTray::OldStackerASample, OutputTrayBit::OldStackerASample, "PAPEROUTPUT_STACKER_A_OUTTRAY_2",
     L"old-stacker1-sample-tray"},
    {OutputTray::OldStackerBSample, OutputTrayBit::OldStackerBSample, "PAPEROUTPUT_STACKER_B_OUTTRAY_2",
     L"old-stacker2-sample-tray"},
    {OutputTray::DfdAdapter, OutputTrayBit::DfdAdapter, "PAPEROUTPUT_DFD_ADAPTER_TRAY", L"dfd-adapter-tray"},
};

}  // namespace

std::span<const OutputTrayInfo, kOutputTrayCount> OutputTrayTable() {
    return kTrays;
}

size_t GetOutputTrayIndex(OutputTray tray) {
    const OutputTrayInfo* found = std::ranges::find(kTrays, tray, &OutputTrayInfo::tray);
    return found == std::end(kTrays) ? 0 : found - kTrays;
}

OutputTrayBit GetOutputTrayBit(OutputTray tray) {
    return kTrays[GetOutputTrayIndex(tray)].bit;
}

bool IsOutputTrayAbilitySet(const DeviceRecord& device, OutputTray tray, TrayAbility ability) {
    return device.trayAbilities[GetOutputTrayIndex(tray)].has(ability);
}

}  // namespace velmo
