// Commands about the interface, the driver and the settings record as a whole.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/SystemServices.h"
#include "core/customization/CustomizationSource.h"
#include "core/record/SerializedRecord.h"
#include "settings/commands/CommandForms.h"
#include "settings/commands/SupportedFunctions.h"

namespace velmo {
namespace {

SdkResult Refused(const SDK& /*command*/) {
    return SdkResult::Unsupported;
}

SdkResult WholeRecord(const SDK& command) {
    if (command.mode == SdkMode::ValueType) return WriteSize(command, GetSerializedRecordSize(command.context.core()));
    if (command.mode != SdkMode::SetDefault) return SdkResult::Unsupported;
    command.settings() = command.context.defaultSettings();
    command.ReloadAllItems();
    return SdkResult::Ok;
}

uint32_t SetLowestBit(const SDK& command) {
    return command.buffer.Read().value_or(0) | 1U;
}

// --- Many functions in one call. The buffer starts with the offset of the output, then lists them up to a zero.

struct BatchHeader {
    SdkFunctionId function;
    SdkResult result;
    uint32_t count;
    uint32_t size;  // of the data that follow
};

/// What a record takes besides its data: the header, and a word of padding at the end.
constexpr size_t kBatchOverhead = sizeof(BatchHeader) + sizeof(uint32_t);

/// The functions that the list names, up to its zero. The list ends at the output at the latest, so a buffer of one
/// word 0 has none.
std::vector<SdkFunctionId> ReadBatchFunctions(SdkBuffer buffer, size_t outputAt) {
    std::vector<SdkFunctionId> functions;
    for (size_t index = 1; index < outputAt / sizeof(uint32_t); ++index) {
        const uint32_t function = buffer.Read(index).value_or(0);
        if (function == 0) break;
        functions.push_back(SdkFunctionId{function});
    }
    return functions;
}

/// The buffer comes without a size, and its output may lie anywhere after its list. What the batch reads and writes
/// must be memory that runs on from the buffer's start without a break, as one buffer of that size does.
bool ReachesThrough(SdkBuffer buffer, size_t end) {
    const MutableByteView bytes = buffer.bytes(end);
    return IsWritableMemory(bytes.data(), bytes.size());
}

/// The header of the function's value or list, with the result of asking for its size.
BatchHeader MeasureForBatch(const SDK& command, SdkFunctionId function, bool list) {
    BatchHeader header{function, OkOr(function != SdkFunctionId::BatchQuery, SdkResult::Unsupported)};
    const auto ask = [&](SdkMode mode) {
        uint32_t number = 0;
        if (header.result == SdkResult::Ok) {
            header.result = command.RunNestedCommand(mode, function, SdkBuffer::Of(number));
        }
        return header.result == SdkResult::Ok ? number : 0;
    };
    if (list) header.count = ask(SdkMode::OptionCount);
    header.size = ask(SdkMode::ValueType) * (list ? header.count : 1);
    return header;
}

/// The bytes that modes 2 and 4 write at the output: what modes 0 and 1 announce.
size_t BatchSize(const SDK& command, std::span<const SdkFunctionId> functions, bool lists) {
    size_t size = kBatchOverhead;
    for (const SdkFunctionId function : functions) {
        size += kBatchOverhead + MeasureForBatch(command, function, lists).size;
    }
    return size;
}

SdkResult FillBatch(const SDK& command, std::span<const SdkFunctionId> functions, SdkBuffer output) {
    const auto writeEmptyData = [&output] { return output.from(sizeof(BatchHeader)).Write<uint8_t>(0); };

    for (const SdkFunctionId function : functions) {
        BatchHeader header = MeasureForBatch(command, function, command.mode == SdkMode::OptionList);
        if (header.result == SdkResult::Ok) {
            header.result = command.RunNestedCommand(command.mode, function, output.from(sizeof(header)));
        } else {
            writeEmptyData();
        }
        output.Write<BatchHeader>(header);
        output = output.from(kBatchOverhead + header.size);
    }
    output.Write<BatchHeader>({});
    return writeEmptyData();
}

SdkResult BatchQuery(const SDK& command) {
    const bool measures = command.mode == SdkMode::ValueType || command.mode == SdkMode::OptionCount;
    if (!measures && command.mode != SdkMode::GetValue && command.mode != SdkMode::OptionList) {
        return SdkResult::Unsupported;
    }
    const size_t outputAt = command.buffer.Read().value_or(0);
    if (command.buffer && !ReachesThrough(command.buffer, outputAt + sizeof(uint32_t))) return SdkResult::Unsupported;
    const auto functions = ReadBatchFunctions(command.buffer, outputAt);
    const bool lists = command.mode == SdkMode::OptionCount || command.mode == SdkMode::OptionList;
    const SdkBuffer output = command.buffer.from(outputAt);
    if (measures) return output.Write(static_cast<uint32_t>(BatchSize(command, functions, lists)));
    if (command.buffer && !ReachesThrough(command.buffer, outputAt + BatchSize(command, functions, lists))) {
        return SdkResult::Unsupported;
    }
    return FillBatch(command, functions, output);
}

// --- Add-ins

uint32_t GetAddinCount(const SDK& command) {
    return static_cast<uint32_t>(command.context.services().GetAddinNames().size());
}

SdkResult AddinNames(const SDK& command) {
    return AnswerNames<MAX_PATH>(command, command.context.services().GetAddinNames());
}

// --- Customization

/// 0 for a driver that was customized for one customer.
uint32_t DriverDataFlag(const SDK& command) {
    const auto source = OpenCustomizationSource(command.context.core());
    return !source || source->GetCustomValueSize(CustomValueId::CustomCode) != sizeof(uint32_t);
}

enum class Customized : uint32_t {
    Settings = 0x1,
    DeviceOptions = 0x2,
    Controls = 0x4,
    Favourites = 0x8,
    Watermarks = 0x10,
    Preconfiguration = 0x20,
    PaperSourceCodes = 0x80,
};

Flags<Customized> CustomizedParts(const CustomizationSource& source) {
    using enum CustomValueId;
    constexpr std::pair<CustomValueId, Customized> kValues[] = {
        {DefaultSettings, Customized::Settings},
        {DefaultDeviceOptions, Customized::DeviceOptions},
        {DisabledControls, Customized::Controls},
        {HiddenControls, Customized::Controls},
        {Profiles, Customized::Favourites},
        {ProfileCount, Customized::Favourites},
        {Watermarks, Customized::Watermarks},
        {WatermarkCount, Customized::Watermarks},
        {PaperSourceCodes, Customized::PaperSourceCodes},
    };

    Flags<Customized> bits;
    for (const auto& [value, bit] : kValues) {
        if (source.has(value)) bits.Set(bit);
    }
    bits.Assign(Customized::Preconfiguration, LoadAt<uint32_t>(source.GetCustomValue(Preconfiguration)) == 1U);
    return bits;
}

/// A driver without customization data has nothing to tell, and leaves the caller's word as it was.
SdkResult DriverDataBits(const SDK& command) {
    if (command.mode == SdkMode::ValueType) return WriteSize(command, sizeof(Flags<Customized>));
    if (command.mode != SdkMode::GetValue) return SdkResult::Unsupported;
    if (!command.buffer) return SdkResult::Failed;
    const auto source = OpenCustomizationSource(command.context.core());
    return source ? command.buffer.Write<Flags<Customized>>(CustomizedParts(*source)) : SdkResult::Ok;
}

// --- Language

uint32_t GetDriverLocale(const SDK& command) {
    return command.context.services().GetDriverLocale();
}

SdkResult SetDriverLocale(const SDK& command, uint32_t language) {
    return OkOr(command.context.services().SetDriverLocale(language), SdkResult::Failed);
}

using Fn = SdkFunctionId;

constexpr CommandRow kRows[] = {
    {Fn::SdkVersion, Constant<kSdkVersion>},
    {Fn::SecondVersion, Constant<0x20032>},
    {Fn::Pcl6Marker, Constant<0xFFFFFFFF>},
    {Fn::SupportedFunctions, ListSupportedFunctions},
    {Fn::WholeRecord, WholeRecord},
    {Fn::BatchQuery, BatchQuery},
    {Fn::AddinCount, Query<GetAddinCount>},
    {Fn::AddinNames, AddinNames},
    {Fn::DriverDataFlag, Query<DriverDataFlag>},
    {Fn::DriverDataBits, DriverDataBits},
    {Fn::DriverLocale, Setting<GetDriverLocale, SetDriverLocale, 0U>},

    // Answers that only their callers know the meaning of
    {Fn{0x10040}, Constant<0>},
    {Fn{0x10042}, Constant<0>},
    {Fn{0x10056}, Constant<0>},
    {Fn{0x100CA}, Constant<1>},
    {Fn{0x1010A}, Constant<1>},
    {Fn{0x1010E}, Constant<255>},
    {Fn{0x1016D}, Constant<0x10000>},
    {Fn{0x10178}, Constant<1>},
    {Fn{0x1018E}, Constant<19000>},
    {Fn{0x10197}, Constant<0x40014>},
    {Fn{0x1019F}, Query<SetLowestBit>},

    // Functions of other page-description languages, which no item may answer either
    {Fn{0x10005}, Refused},
    {Fn{0x10017}, Refused},
    {Fn{0x10018}, Refused},
    {Fn{0x1001D}, Refused},
    {Fn{0x10058}, Refused},
    {Fn{0x1005A}, Refused},
    {Fn{0x1005B}, Refused},
    {Fn{0x1005C}, Refused},
    {Fn{0x10081}, Refused},
    {Fn{0x10086}, Refused},
    {Fn{0x100CB}, Refused},
    {Fn{0x100D0}, Refused},
    {Fn{0x100D6}, Refused},
    {Fn{0x100D9}, Refused},
    {Fn{0x100DA}, Refused},
    {Fn{0x100DD}, Refused},
    {Fn{0x100DE}, Refused},
};

}  // namespace

constinit const CommandRows kGeneralCommands = kRows;

}  // namespace velmo
