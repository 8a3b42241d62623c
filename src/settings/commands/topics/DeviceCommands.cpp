// What the device is and can do, and two of its options.

#include <algorithm>
#include <array>
#include <span>

#include "context/PDLUserData.h"
#include "device/DeviceQueries.h"
#include "devinfo/DeviceAddress.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/module/DevCommServices.h"
#include "devinfo/module/DeviceInfoConnection.h"
#include "devinfo/module/QuorInterface.h"
#include "settings/PaperSourceOverrides.h"
#include "settings/commands/CommandForms.h"
#include "settings/commands/DeviceUnits.h"

namespace velmo {
namespace {

// --- Identity

constexpr size_t kModelNameCapacity = 32;
constexpr size_t kAddressCapacity = 64;

std::wstring GetModelName(const SDK& command) {
    DeviceInfoCache* cache = command.context.userData().deviceInfo();
    if (cache != nullptr && command.context.has(FeatureId::EditableModelName)) {
        if (std::wstring name = cache->GetModelNameInfo(); !name.empty()) return name;
    }
    return command.context.driverData().modelName;
}

SdkResult SecondModelName(const SDK& command) {
    if (command.mode == SdkMode::ValueType) return WriteSize(command, kModelNameCapacity * sizeof(wchar_t));
    if (command.mode != SdkMode::GetValue) return SdkResult::Unsupported;
    // Without a cache the name is empty.
    DeviceInfoCache* cache = command.context.userData().deviceInfo();
    return command.buffer.WriteText(cache ? cache->GetModelName2Info() : std::wstring(), kModelNameCapacity);
}

/// The IPv4 address of the first connection in a reply of the device-information module's connection item, as
/// dotted text; empty when that connection travels otherwise. The entries lie in the reply itself, so a first entry
/// elsewhere is read as none.
std::wstring FirstIpv4Address(const Bytes& reply) {
    constexpr size_t kCountAt = 16;
    constexpr size_t kFirstEntryAt = 24;
    constexpr size_t kAddressAt = 4;
    constexpr size_t kTransportAt = 32;
    constexpr uint16_t kIpv4Transports[] = {6, 17};
    const auto count = LoadAt<uint32_t>(reply, kCountAt);
    const auto first = LoadAt<uint64_t>(reply, kFirstEntryAt);
    const auto start = reinterpret_cast<uintptr_t>(reply.data());
    if (!count || *count == 0 || !first || *first < start || *first - start > reply.size()) return {};
    const size_t entry = static_cast<size_t>(*first - start);
    const auto transport = LoadAt<uint16_t>(reply, entry + kTransportAt);
    const auto address = LoadAt<std::array<uint8_t, 4>>(reply, entry + kAddressAt);
    if (!transport || !address || std::ranges::find(kIpv4Transports, *transport) == std::end(kIpv4Transports)) {
        return {};
    }
    return Format(L"%d.%d.%d.%d", (*address)[0], (*address)[1], (*address)[2], (*address)[3]);
}

/// The address that the maker's device-information module, from the driver's folder, knows for the printer: 2 when
/// the module is not there, 1 when it does not answer.
SdkResult ModuleDeviceAddress(const SDK& command) {
    if (command.mode == SdkMode::ValueType) return WriteSize(command, kAddressCapacity * sizeof(wchar_t));
    if (command.mode != SdkMode::GetValue) return SdkResult::Unsupported;
    const ZStringView printerName = command.context.printerName();
    DevCommServices services;
    const auto files = DeviceInfoConnection::ModuleFilesFor(false);
    if (services.LoadDeviceModule(files.first, files.second, printerName) != 0) return SdkResult::Unsupported;
    const auto getInterface =
        reinterpret_cast<quor::GetInterfaceExport>(services.GetDeviceModuleProc(quor::kGetInterfaceExport));
    const quor::Interface* module = getInterface != nullptr ? getInterface(quor::kInterfaceVersion) : nullptr;
    if (module == nullptr || module->initialize == nullptr || module->terminate == nullptr ||
        module->initialize() < 0) {
        return SdkResult::Failed;
    }
    // The printer-information entries of the table, as the module lays them out.
    const std::span table(reinterpret_cast<void* const*>(module), sizeof(quor::Interface) / sizeof(void*));
    DevCommServices::PrinterInfoStatus status;
    const auto reply = DevCommServices::QueryPrinterInfoItem(printerName, 1, table, status);
    module->terminate(0);
    if (!reply) return SdkResult::Failed;
    return command.buffer.WriteText(FirstIpv4Address(*reply), kAddressCapacity);
}

/// The address that the device's configuration finds; else the module's.
SdkResult DeviceAddress(const SDK& command) {
    if (command.mode != SdkMode::GetValue) return ModuleDeviceAddress(command);
    // Only a context that knows the device's configuration knows where the device is.
    if (command.context.userData().configuration() == nullptr) return SdkResult::Failed;
    if (const auto address = GetDeviceAddress(command.context.printer(), command.context.printerName())) {
        const std::wstring text = AnsiToWide(*address);
        if (text.size() < kAddressCapacity) return command.buffer.WriteText(text, kAddressCapacity);
    }
    return ModuleDeviceAddress(command);
}

/// Callers tell from the language which colours the driver can render.
enum class ColourClass : uint32_t { Pcl5e = 1, Pcl6 = 2, Pcl5c = 3 };

ColourClass GetColourClass(const SDK& command) {
    switch (command.context.driverData().pdl.code) {
    case PdlCode::Pcl6: return ColourClass::Pcl6;
    case PdlCode::Pcl5c: return ColourClass::Pcl5c;
    default: return ColourClass::Pcl5e;
    }
}

// --- Abilities

enum class InsertionAbility : uint32_t {
    SourcePerSheet = 0x1,
    SeveralSheetsPerPage = 0x2,
    Always = 0x4,
    TabPaperPerSource = 0x20,
    BeforeFirstPage = 0x40,
    TabPaperFromInserter = 0x80,
};

Flags<InsertionAbility> GetDeviceCapabilityBits(const DeviceRecord& device) {
    using enum InsertionAbility;
    Flags<InsertionAbility> bits = Always;
    bits.Assign({SourcePerSheet, SeveralSheetsPerPage}, HasSourcePerInsertedSheet(device));
    bits.Assign(TabPaperPerSource, HasTabPaperPerSource(device));
    bits.Assign(BeforeFirstPage, device.has(FeatureId::InsertedSheetCommands) ||
                                     device.mediaOptions.has(MediaOption::InsertBeforeFirstPage));
    bits.Assign(TabPaperFromInserter, device.has(FeatureId::TabPaperFromInserter));
    return bits;
}

uint32_t GetJobEncryptionKinds(const DeviceRecord& device) {
    constexpr uint32_t kKnownKinds = 0x7;
    return device.has(FeatureId::LegacyDevice) ? 1 : device.jobEncryptionKinds & kKnownKinds;
}

/// Callers that ask for its size without a buffer are told that there is no such question, as for the other modes.
SdkResult JobEncryptionKinds(const SDK& command) {
    if (command.mode == SdkMode::ValueType && !command.buffer) return SdkResult::Unsupported;
    return Query<GetJobEncryptionKinds>(command);
}

uint32_t GetJobEncryptionMethods(const DeviceRecord& device) {
    constexpr uint32_t kKnownMethods = 0x3F;
    return device.jobEncryptionMethods & kKnownMethods;
}

uint32_t AccountsMonoJobs(const DeviceRecord& device) {
    return device.accounts.departmentSkipMono != 1;
}

/// One answer for a device with any of the features, and another for the rest.
template <auto With, auto Without, FeatureId... Features>
auto ByFeature(const DeviceRecord& device) {
    return (device.has(Features) || ...) ? With : Without;
}

/// The most pages of one bound job. Where the finishing or the media force a source, the limit cannot be relied on.
Answer<uint32_t> GetPageLimit(const SDK& command) {
    constexpr uint32_t kPageLimit = 400;
    if (!command.context.has(FeatureId::MfpCommands)) return kPageLimit;
    if (HasPaperSourceOverride(command.context)) return std::unexpected(SdkResult::Disabled);
    // Product class 1100 binds up to 999 pages; it is not one of the classes that this driver's data files name.
    return command.context.productClass() == ProductClass{1100} ? 999 : kPageLimit;
}

uint32_t GetCommandValue(const DeviceRecord& device) {
    constexpr uint32_t kFull = 12;
    constexpr uint32_t kReduced = 8;
    return device.legacyOptions.has(LegacyOption::ReducedCommandValue) ? kReduced : kFull;
}

// --- The background pattern of the secure watermark, for black, cyan and magenta

size_t CountToners(const DeviceRecord& device) {
    return device.isColor() ? std::size(device.dotSizes.basic) : 1;
}

std::array<SecureDotSizes::Basic, 3> GetSecureDotSizes(const DeviceRecord& device) {
    std::array<SecureDotSizes::Basic, 3> sizes{};
    std::copy_n(device.dotSizes.basic, CountToners(device), sizes.begin());
    return sizes;
}

/// A cell of 8 by 8 dots, one byte for each row.
using DotPattern = std::array<uint8_t, 8>;

constexpr size_t kFewestDots = 2;

/// By the number of their dots.
constexpr DotPattern kDotPatterns[] = {
    {0, 0, 0x18},
    {0, 0, 0x18, 0x08},
    {0, 0, 0x18, 0x18},
    {0, 0, 0x1C, 0x18},
    {0, 0, 0x1C, 0x1C},
    {0, 0, 0x1C, 0x1C, 0x04},
    {0, 0, 0x1C, 0x1C, 0x0C},
    {0, 0, 0x1C, 0x1C, 0x1C},
    {0, 0, 0x3C, 0x38, 0x38},
    {0, 0, 0x3C, 0x3C, 0x38},
    {0, 0, 0x3C, 0x3C, 0x3C},
    {0, 0, 0x3C, 0x3C, 0x3C, 0x04},
    {0, 0, 0x3C, 0x3C, 0x3C, 0x0C},
    {0, 0, 0x3C, 0x3C, 0x3C, 0x1C},
    {0, 0, 0x3C, 0x3C, 0x3C, 0x3C},
};

struct DotDetails {
    int32_t bigDot;
    int32_t smallDot;
    std::array<DotPattern, 7> patterns;
};
static_assert(sizeof(DotDetails) == 64);

/// False when a dot code has no pattern.
bool DescribeToner(const SecureDotSizes::Detail& stored, DotDetails& details) {
    details = {stored.lvbcBigDot, stored.tlSmallDot};
    for (size_t index = 0; index < std::size(stored.detailDots); ++index) {
        const size_t pattern = stored.detailDots[index] - kFewestDots;
        if (pattern >= std::size(kDotPatterns)) return false;
        details.patterns[index] = kDotPatterns[pattern];
    }
    return true;
}

/// Only while the device takes the secure watermark's own dot settings.
SdkResult CheckSecureDotsOffered(const SDK& command) {
    const bool asks = command.mode == SdkMode::ValueType || command.mode == SdkMode::GetValue;
    return asks && !command.device().enabled.has(FlagId::SecureMarkSetting) ? SdkResult::Disabled : SdkResult::Ok;
}

SdkResult SecureDotSizesQuery(const SDK& command) {
    const SdkResult offered = CheckSecureDotsOffered(command);
    return offered == SdkResult::Ok ? Query<GetSecureDotSizes>(command) : offered;
}

/// Black, cyan and magenta, each written as soon as it is complete: a dot code without a pattern ends the answer, and
/// leaves the toners before it written.
SdkResult SecureDotDetails(const SDK& command) {
    constexpr size_t kToners = 3;
    if (const SdkResult offered = CheckSecureDotsOffered(command); offered != SdkResult::Ok) return offered;
    if (command.mode == SdkMode::ValueType) return WriteSize(command, kToners * sizeof(DotDetails));
    if (command.mode != SdkMode::GetValue) return SdkResult::Unsupported;
    if (!command.buffer) return SdkResult::Failed;

    const DeviceRecord& device = command.device();
    for (size_t toner = 0; toner < kToners; ++toner) {
        DotDetails details{};
        if (toner < CountToners(device) && !DescribeToner(device.dotSizes.detail[toner], details)) {
            return SdkResult::Failed;
        }
        command.buffer.Write<DotDetails>(details, toner);
    }
    return SdkResult::Ok;
}

// --- Options that are stored with the printer at once

template <FlagId Flag>
uint32_t GetOption(const DeviceRecord& device) {
    return device.enabled.has(Flag);
}

/// Only 0 and 1: any other value is refused, and nothing is stored.
template <FlagId Flag>
SdkResult SetOption(const SDK& command, uint32_t on) {
    if (on > 1) return SdkResult::Unsupported;
    return OkOr(command.ChangeDeviceOptions([on](DeviceRecord& device) { device.enabled.Assign(Flag, on != 0); }),
                SdkResult::Failed);
}

template <FlagId Flag>
SdkResult DeviceOption(const SDK& command) {
    return Setting<GetOption<Flag>, SetOption<Flag>, 0U>(command);
}

SdkResult BoxNumberOption(const SDK& command) {
    if (command.mode == SdkMode::SetDefault && !command.buffer) return SdkResult::Failed;
    return DeviceOption<FlagId::BoxNumber>(command);
}

using Fn = SdkFunctionId;
using Triple = std::array<uint32_t, 3>;

constexpr CommandRow kRows[] = {
    {Fn::ModelName, TextQuery<GetModelName, kModelNameCapacity>},
    {Fn::SecondModelName, SecondModelName},
    {Fn::DeviceAddress, DeviceAddress},
    {Fn::ColourClass, Query<GetColourClass>},
    {Fn::CapabilityBits, Query<GetDeviceCapabilityBits>},
    {Fn::CodeListSupport, Query<ByFeature<1U, 0U, FeatureId::ExternalController>>},
    {Fn::DeviceOptionBits, JobEncryptionKinds},
    {Fn::JobEncryptionMethods, Query<GetJobEncryptionMethods>},
    {Fn::AccountsMonoJobs, Query<AccountsMonoJobs>},
    {Fn::MaxEmbedDocumentNumber, Query<GetMaxCopyCount>},
    {Fn::MaxCopyForOffset, Query<GetMaxCopyCount>},
    {Fn::PageLimit, Query<GetPageLimit>},
    {Fn::SecureDotSizes, SecureDotSizesQuery},
    {Fn::SecureDotDetails, SecureDotDetails},
    {Fn::PrintProcessorOption, DeviceOption<FlagId::PrintProcessor>},
    {Fn::BoxNumberOption, BoxNumberOption},

    // Answers that only their callers know the meaning of
    {Fn{0x10050}, Query<ByFeature<0U, 350U, FeatureId::TrimmerCommands>>},
    {Fn{0x10158}, Query<ByFeature<0U, 1U, FeatureId::SingleFunctionDevice, FeatureId::LegacyDevice>>},
    {Fn{0x10159}, Query<ByFeature<1U, 7U, FeatureId::SingleFunctionDevice>>},
    {Fn{0x1015A},
     Query<ByFeature<Triple{16, 16, 8}, Triple{34, 34, 50}, FeatureId::SingleFunctionDevice, FeatureId::LegacyDevice>>},
    {Fn{0x1016A}, Query<ByFeature<0U, 1U, FeatureId{0x06080000}>>},
    {Fn{0x10196}, Query<GetCommandValue>},
};

}  // namespace

constinit const CommandRows kDeviceCommands = kRows;

}  // namespace velmo
