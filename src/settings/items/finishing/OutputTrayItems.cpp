#include "settings/items/finishing/OutputTrayItems.h"

#include <algorithm>

#include "device/ResourceLocale.h"
#include "ids/Finishing.h"
#include "ids/Locales.h"
#include "settings/framework/Items.h"
#include "settings/items/finishing/NamedOption.h"

namespace velmo {
namespace {

using enum OutputTray;

// Command values that the code below needs by name.
constexpr uint32_t kStackerChange = 44;
constexpr uint32_t kStackA = 47;
constexpr uint32_t kStackB = 48;
constexpr uint32_t kOldStackA = 51;
constexpr uint32_t kOldStackB = 52;

constexpr Option kOutputs[] = {
    {"PAPEROUTPUT_AUTO", Auto, text::OutputAuto, 1},
    {"PAPEROUTPUT_TRAY_INNER", InnerFinisher, text::OutputInnerFinisher, 8},
    {"PAPEROUTPUT_TRAY_INNER_UPPER", InnerFinisherUpper, text::OutputInnerFinisherUpper, 9},
    {"PAPEROUTPUT_TRAY_UPPER", FinisherUpper, text::OutputFinisherUpper, 10},
    {"PAPEROUTPUT_TRAY_LOWER", FinisherLower, text::OutputFinisherLower, 11},
    {"PAPEROUTPUT_TRAY_RIGHT", Right, text::OutputRight, 7},
    {"PAPEROUTPUT_SAMPLE_UPPER", SampleUpper, text::OutputSampleUpper, 12},
    {"PAPEROUTPUT_SAMPLE_LOWER", SampleLower, text::OutputSampleLower, 13},
    {"PAPEROUTPUT_TRAY_UPPER_2", OldFinisherUpper, text::OutputFinisherUpper, 14},
    {"PAPEROUTPUT_TRAY_LOWER_2", OldFinisherLower, text::OutputFinisherLower, 15},
    {"PAPEROUTPUT_TRAY_INNER_2", Inner, text::OutputInner, 16},
    {"PAPEROUTPUT_TRAY_INNER_UPPER_2", InnerUpper, text::OutputInnerUpper, 17},
    {"PAPEROUTPUT_STACKER_A_STACK", StackerAStack, text::OutputStackerAStack, kStackA},
    {"PAPEROUTPUT_STACKER_B_STACK", StackerBStack, text::OutputStackerBStack, kStackB},
    {"PAPEROUTPUT_STACKER_A_OUTTRAY", StackerASample, text::OutputStackerASample, 49},
    {"PAPEROUTPUT_STACKER_B_OUTTRAY", StackerBSample, text::OutputStackerBSample, 50},
    {"PAPEROUTPUT_STACKER_A_STACK_2", OldStackerAStack, text::OutputStackerAStack, kOldStackA},
    {"PAPEROUTPUT_STACKER_B_STACK_2", OldStackerBStack, text::OutputStackerBStack, kOldStackB},
    {"PAPEROUTPUT_STACKER_A_OUTTRAY_2", OldStackerASample, text::OutputStackerASample, 53},
    {"PAPEROUTPUT_STACKER_B_OUTTRAY_2", OldStackerBSample, text::OutputStackerBSample, 54},
    {"PAPEROUTPUT_AUTOCHANGE_STACKER_A", StackerAAutoChange, text::OutputStackerAThenB, kStackerChange},
    {"PAPEROUTPUT_AUTOCHANGE_STACKER_B", StackerBAutoChange, text::OutputStackerBThenA, kStackerChange},
    {"PAPEROUTPUT_AUTOCHANGE_STACKER_A2", OldStackerAAutoChange, text::OutputStackerAThenB, kStackerChange},
    {"PAPEROUTPUT_AUTOCHANGE_STACKER_B2", OldStackerBAutoChange, text::OutputStackerBThenA, kStackerChange},
    {"PAPEROUTPUT_DFD_ADAPTER_TRAY", DfdAdapter, text::OutputDfdAdapter, 55},
};

/// The value of `SdkFunctionId::StackerOutput`: the command values of two stacks, in the order of their use.
struct StackOrder {
    uint32_t first;
    uint32_t second;
};

/// Two stackers between which the device changes when one is full.
struct StackerPair {
    Flags<OutputTrayBit> stacks;
    OutputTray startingWithA;
    OutputTray startingWithB;
    uint32_t commandA;
    uint32_t commandB;
};

constexpr StackerPair kStackerPairs[] = {
    {kStackerStacks, StackerAAutoChange, StackerBAutoChange, kStackA, kStackB},
    {kOldStackerStacks, OldStackerAAutoChange, OldStackerBAutoChange, kOldStackA, kOldStackB},
};

class PaperOutputBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    /// The rows start with the automatic choice alone shown, and the inner finisher's and the right-hand trays also
    /// greyed. Registration then shows and enables every row, and the rules hide and grey what the device lacks.
    void Initialize(const WorkingSettingsRecord&) override {
        std::vector<OptionRow> rows = MakeRows(kOutputs);
        for (OptionRow& row : rows) {
            row.shown = row.value == Auto;
            row.enabled = row.value != InnerFinisher && row.value != Right;
        }
        SetOptions(std::move(rows));
    }

    SdkResult GetValueType(SdkFunctionId function, SdkBuffer buffer) override {
        return buffer.Write(function == SdkFunctionId::PaperOutputNames ? sizeof(NamedOption) : sizeof(uint32_t));
    }

    SdkResult GetOptionCount(SdkFunctionId function, SdkBuffer buffer) override {
        if (function != SdkFunctionId::StackerOutput) return buffer.Write(ListedRows(function).size());
        if (buffer.Write(0) != SdkResult::Ok) return SdkResult::Failed;
        return fittedPair() ? buffer.Write(sizeof(StackOrder) / sizeof(uint32_t)) : SdkResult::Unsupported;
    }

    SdkResult GetOptionList(SdkFunctionId function, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Disabled;
        bool written = false;
        size_t index = 0;
        for (const OptionRow* row : ListedRows(function)) {
            written |= function == SdkFunctionId::PaperOutputNames
                           ? WriteNamedOption(buffer, index, *this, *row)
                           : buffer.Write(*row->sdkValue, index) == SdkResult::Ok;
            ++index;
        }
        return written ? SdkResult::Ok : SdkResult::Disabled;
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (function == SdkFunctionId::PaperOutputNames) return SdkResult::Unsupported;
        if (!buffer) return SdkResult::Failed;
        return function == SdkFunctionId::PaperOutput ? buffer.Write(*current().sdkValue) : GetStackOrder(buffer);
    }

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        if (function == SdkFunctionId::StackerOutput) return SetStackOrder(*buffer.Read<StackOrder>());
        return function == SdkFunctionId::PaperOutput ? SelectForCommand(findShownBySdkValue(*buffer.Read()))
                                                      : SdkResult::Unsupported;
    }

    SdkResult SetDefault(SdkFunctionId function, SdkBuffer) override {
        if (function == SdkFunctionId::PaperOutput)
            return enabled() && SelectValue(Auto) ? SdkResult::Ok : SdkResult::Disabled;
        if (function != SdkFunctionId::StackerOutput || !fittedPair()) return SdkResult::Unsupported;
        return current().sdkValue == kStackerChange ? SetStackOrder({kStackA, kStackB}) : SdkResult::Disabled;
    }

private:
    const StackerPair* fittedPair() const {
        // A device type that has stackers also has one of these trays.
        constexpr auto kTraysOfStackerTypes = Flags<OutputTrayBit>::FromWord(0x1111);
        const DeviceRecord& device = context().device();
        if (!device.shownTrays.has(kTraysOfStackerTypes)) return nullptr;
        for (const StackerPair& pair : kStackerPairs) {
            if (device.installedTrays.hasAll(pair.stacks)) return &pair;
        }
        return nullptr;
    }

    /// True when a list holds only the automatic choice.
    bool hasNoTrayChoice(SdkFunctionId function) const {
        if (enabled()) return false;
        if (function == SdkFunctionId::PaperOutput)
            return !MatchesResourceString(context().core(), text::OverseasLocale);
        const Flags<Finishing> units = context().device().finishing;
        return units.empty() || units == Finishing::PerfectBinding;
    }

    bool isListed(SdkFunctionId function, const OptionRow& row) const {
        if (function == SdkFunctionId::StackerOutput) {
            return row.offered() && (row.sdkValue == kStackA || row.sdkValue == kStackB) && fittedPair();
        }
        if (hasNoTrayChoice(function)) return row.value == Auto;
        return function == SdkFunctionId::PaperOutput ? row.offered() : row.shown;
    }

    std::vector<const OptionRow*> ListedRows(SdkFunctionId function) const {
        std::vector<const OptionRow*> rows;
        for (const OptionRow& row : options()) {
            if (isListed(function, row)) rows.push_back(&row);
        }
        return rows;
    }

    SdkResult GetStackOrder(SdkBuffer buffer) const {
        for (const StackerPair& pair : kStackerPairs) {
            const bool startsWithA = current().value == pair.startingWithA;
            if (!startsWithA && current().value != pair.startingWithB) continue;
            if (!context().device().installedTrays.hasAll(pair.stacks)) return SdkResult::Disabled;
            return buffer.Write<StackOrder>(startsWithA ? StackOrder{pair.commandA, pair.commandB}
                                                        : StackOrder{pair.commandB, pair.commandA});
        }
        return buffer.Write(0);
    }

    SdkResult SetStackOrder(StackOrder order) {
        const StackerPair* pair = fittedPair();
        if (!pair || order.first == order.second) return SdkResult::Unsupported;
        SelectValue(order.first < order.second ? pair->startingWithA : pair->startingWithB);
        return SdkResult::Ok;
    }
};

}  // namespace

constexpr ItemDescriptor PCSvCB_PaperOutput{
    .kind = Kind<PaperOutputBox>,
    .key = "Finishing$PaperOutput",
    .id = SettingId::PaperOutput,
    .control = control::PaperOutput,
    .related = {control::PaperOutputLabel},
    .options = kOutputs,
    .binding = BIND_SETTING(pdl.finishing.outputTray),
    .command = {
        .functions = {SdkFunctionId::PaperOutput, SdkFunctionId::PaperOutputNames, SdkFunctionId::StackerOutput}}};

}  // namespace velmo
