#include "entry/devicemode/DeviceModeEngine.h"

#include <algorithm>

#include "base/PseudoPrinterHandle.h"
#include "base/Trace.h"
#include "context/Addins.h"
#include "core/record/SerializedRecord.h"
#include "entry/ContextFactory.h"
#include "settings/commands/SdkCommand.h"
#include "settings/joboperations/JobOperationCommand.h"

namespace velmo {
namespace {

/// The smallest record that can be the driver's own: the DEVMODE, the signature and the private header's sizes.
constexpr size_t kSmallestOwnRecord = 328;
constexpr size_t kSignatureOffset = sizeof(DEVMODEW);

/// The add-ins' own function, which the driver hands to them unseen.
constexpr uint32_t kAddinFunction = 0x1997A0;

/// Whether a command of this mode changes the settings, so that they go back into the caller's record.
bool ChangesSettings(uint32_t mode) {
    const auto changing = static_cast<SdkMode>(mode);
    return changing == SdkMode::SetValue || changing == SdkMode::SetDefault || changing == SdkMode::Execute;
}

/// A public field of the caller's record, and the settings command that applies a change of it to a context that
/// was built for the old value. Without a command a change needs a new context.
struct ReusableField {
    size_t offset;
    size_t size;
    std::optional<SdkFunctionId> apply;
};

// The settings items that stand for these fields answer these functions.
constexpr SdkFunctionId kOrientationItem{0x10040F};
constexpr SdkFunctionId kPageSizeItem{0x10040B};
constexpr SdkFunctionId kCopiesItem{0x100414};
constexpr SdkFunctionId kPaperSourceItem{0x100426};

constexpr ReusableField kReusableFields[] = {
    {offsetof(DEVMODEW, dmDeviceName), 31, {}},
    {offsetof(DEVMODEW, dmSpecVersion), 2, {}},
    {offsetof(DEVMODEW, dmDriverVersion), 2, {}},
    {offsetof(DEVMODEW, dmSize), 2, {}},
    {offsetof(DEVMODEW, dmDriverExtra), 2, {}},
    {offsetof(DEVMODEW, dmFields), 4, {}},
    {offsetof(DEVMODEW, dmOrientation), 2, kOrientationItem},
    {offsetof(DEVMODEW, dmPaperSize), 2, kPageSizeItem},
    {offsetof(DEVMODEW, dmPaperLength), 2, {}},
    {offsetof(DEVMODEW, dmPaperWidth), 2, {}},
    {offsetof(DEVMODEW, dmScale), 2, {}},
    {offsetof(DEVMODEW, dmCopies), 2, kCopiesItem},
    {offsetof(DEVMODEW, dmDefaultSource), 2, kPaperSourceItem},
    {offsetof(DEVMODEW, dmPrintQuality), 2, {}},
    {offsetof(DEVMODEW, dmColor), 2, {}},
    {offsetof(DEVMODEW, dmDuplex), 2, {}},
    {offsetof(DEVMODEW, dmYResolution), 2, {}},
    {offsetof(DEVMODEW, dmTTOption), 2, {}},
    {offsetof(DEVMODEW, dmCollate), 2, {}},
    {offsetof(DEVMODEW, dmFormName), sizeof(DEVMODEW::dmFormName), {}},
    {offsetof(DEVMODEW, dmLogPixels), 2, {}},
    // dmBitsPerPel to dmPanningHeight.
    {offsetof(DEVMODEW, dmBitsPerPel), sizeof(DEVMODEW) - offsetof(DEVMODEW, dmBitsPerPel), {}},
};

/// The bytes that the caller's record claims: dmSize + dmDriverExtra. The record need not be aligned.
MutableByteView ClaimedBytes(DEVMODEW* settings) {
    return WritableBytesAt(settings, IdentityOf(settings).claimed());
}

bool IsSignedRecord(ByteView record) {
    if (record.size() < kSmallestOwnRecord) return false;
    return std::ranges::equal(record.subspan(kSignatureOffset, sizeof(kRecordSignature)), BytesOf(kRecordSignature));
}

/// The private part: dmDriverExtra bytes after the public part.
ByteView PrivatePart(ByteView record) {
    const size_t publicSize = LoadAt<WORD>(record, offsetof(DEVMODEW, dmSize)).value_or(0);
    const size_t privateSize = LoadAt<WORD>(record, offsetof(DEVMODEW, dmDriverExtra)).value_or(0);
    return Slice(record, publicSize, privateSize).value_or(ByteView{});
}

EntrySubKind SubKindFor(uint32_t function, bool bound) {
    switch (function) {
    case 0x802:
    case 0x803:
    case 0x816: return EntrySubKind::SettingsCommands;
    default: break;
    }
    if (!IsSettingsFunction(function)) return EntrySubKind::JobOperationCommands;
    const auto id = static_cast<SdkFunctionId>(function);
    const bool needsNoItems = id == SdkFunctionId::SdkVersion || id == SdkFunctionId::ModelName ||
                              id == SdkFunctionId::SecondVersion || function == 0x101CC;
    return needsNoItems && !bound ? EntrySubKind::SettingsCommandsWithoutItems : EntrySubKind::SettingsCommands;
}

std::unique_ptr<DriverContext> BuildContext(HANDLE printer, ZStringView printerName, uint32_t function,
                                            const DEVMODEW* settings, bool bound) {
    // These three job operations keep the caller's host-processing bits, whatever the items make of them.
    const bool keepsBits = function == 0x802 || function == 0x803 || function == 0x816;
    return CreateDriverContext({
        .printer = printer,
        .printerName = printerName,
        .kind = EntryKind::DeviceMode,
        .subKind = SubKindFor(function, bound),
        .settings = settings,
        .permission = true,
        .keepFolverinBits = keepsBits,
    });
}

uint32_t Dispatch(DriverContext& context, const DeviceModeCall& request) {
    const auto mode = static_cast<SdkMode>(request.mode);
    if (request.function == kAddinFunction) {
        Addins* addins = context.LoadAddins();
        const auto answer =
            addins ? addins->OnDeviceModeCall(request.mode, request.function, request.settings, request.buffer)
                   : std::nullopt;
        return answer.value_or(std::to_underlying(SdkResult::Failed));
    }
    if (IsSettingsFunction(request.function)) {
        return std::to_underlying(context.services().RunSettingsCommand(
            mode, static_cast<SdkFunctionId>(request.function), SdkBuffer(request.buffer)));
    }
    return std::to_underlying(
        RunDyrkCommand(context, request.mode, static_cast<DyrkItemId>(request.function), SdkBuffer(request.buffer)));
}

/// Writes the context's settings into the caller's record. It fits, as the command was not run otherwise.
/// `before` is what the record said of host processing before an add-in's command: when the add-in turned host
/// processing on, the driver's own request for it is not passed on.
void WriteSettingsBack(DriverContext& context, MutableByteView record, std::optional<Flags<JobFlag>> before) {
    WorkingSettingsRecord settings = context.settings();
    const Flags<JobFlag> after = settings.job.flags;
    if (before && before->has(JobFlag::Folverin) && !before->has(JobFlag::FolverinSwitch) &&
        after.hasAll({JobFlag::Folverin, JobFlag::FolverinSwitch})) {
        settings.job.flags.Clear(JobFlag::FolverinSwitch);
    }
    StoreSerializedRecord(context.core(), record, settings);
}

/// The job flags of the caller's record as it came.
std::optional<Flags<JobFlag>> JobFlagsOf(DriverContext& context, ByteView record) {
    const auto loaded = LoadSerializedRecord(context.core(), record);
    return loaded ? std::optional(loaded->job.flags) : std::nullopt;
}

}  // namespace

bool CanReuseDeviceModeContext(DriverContext& context, ByteView saved, ByteView current) {
    if (saved.empty() || saved.size() != current.size()) return false;
    if (LoadAt<WORD>(saved, offsetof(DEVMODEW, dmSize)) != LoadAt<WORD>(current, offsetof(DEVMODEW, dmSize))) {
        return false;
    }
    if (!std::ranges::equal(PrivatePart(saved), PrivatePart(current))) return false;

    for (const ReusableField& field : kReusableFields) {
        const auto before = Slice(saved, field.offset, field.size);
        const auto after = Slice(current, field.offset, field.size);
        if (!before || !after) return false;
        if (std::ranges::equal(*before, *after)) continue;
        if (!field.apply) return false;
        // The new value in a zeroed block a little larger than the field, as the item reads a whole number.
        std::array<std::byte, 80> value{};
        CopyBytes(value, *after);
        const SdkResult applied =
            context.services().RunSettingsCommand(SdkMode::SetValue, *field.apply, SdkBuffer(value.data()));
        if (applied != SdkResult::Ok) return false;
    }
    return true;
}

uint32_t RunDeviceModeCommand(const DeviceModeCall& request, CallResources& call) {
    TraceScope trace;
    const MutableByteView record = ClaimedBytes(request.settings);
    if (!IsSignedRecord(record)) return trace.Result(std::to_underlying(DeviceModeResult::BadRecord));

    DeviceModeBinding* binding = IsSettingsFunction(request.function) ? request.binding : nullptr;
    DriverContext* context = nullptr;
    bool built = false;
    if (binding != nullptr && binding->context) {
        if (request.mode == std::to_underlying(SdkMode::ValueType) ||
            CanReuseDeviceModeContext(*binding->context, binding->saved, record)) {
            context = binding->context.get();
        } else {
            binding->context.reset();
        }
    }

    if (context == nullptr) {
        HANDLE printer = binding != nullptr ? binding->printer : nullptr;
        if (printer == nullptr) {
            call.printer = OpenedPrinter::OpenWithBestAccess(request.printerName, SpoolerRetry::WhileBusy);
            if (!call.printer) return trace.Result(std::to_underlying(DeviceModeResult::Failed));
            printer = call.printer.handle();
        }
        const ZStringView name = binding != nullptr ? ZStringView(binding->printerName) : request.printerName;
        auto fresh = BuildContext(printer, name, request.function, request.settings, binding != nullptr);
        if (!fresh) return trace.Result(std::to_underlying(DeviceModeResult::Failed));
        built = true;
        if (binding != nullptr) {
            if (binding->printer == nullptr) {
                binding->opened = std::move(call.printer);
                binding->printer = printer;
            }
            binding->context = std::move(fresh);
            context = binding->context.get();
        } else {
            call.context = std::move(fresh);
            context = call.context.get();
        }
    }

    // The settings of a changing command go back into the caller's record, so it must have room for them all.
    const bool changes = ChangesSettings(request.mode);
    if (changes && record.size() < GetSerializedRecordSize(context->core())) {
        return trace.Result(std::to_underlying(DeviceModeResult::BadRecord));
    }

    const bool addinSets =
        request.function == kAddinFunction && static_cast<SdkMode>(request.mode) == SdkMode::SetValue;
    const auto flagsBefore = addinSets ? JobFlagsOf(*context, record) : std::nullopt;
    const uint32_t result = Dispatch(*context, request);

    bool renewCopy = built;
    if (result == 0 && changes) {
        WriteSettingsBack(*context, record, flagsBefore);
        renewCopy |= IsSettingsFunction(request.function) &&
                     request.function != std::to_underlying(SdkFunctionId::OpenPropertySheets);
    }
    if (binding != nullptr && renewCopy) binding->saved.assign(record.begin(), record.end());
    return trace.Result(result);
}

std::unique_ptr<DeviceModeBinding> OpenDeviceModeBinding(ZStringView printerName, const DEVMODEW* settings) {
    TraceScope trace;
    auto binding = std::make_unique<DeviceModeBinding>();
    binding->printerName = std::wstring(printerName);
    const DEVMODEW* record = settings;
    // A record of the driver's own may begin with the block's mark, and must then not be read past its end.
    const bool ownRecord = settings != nullptr && IsSignedRecord(SettingsRecordBytes(settings));
    if (!ownRecord && PseudoPrinterHandle::From(const_cast<DEVMODEW*>(settings)) != nullptr) {
        // A customization program passes its block in place of both: the printer is the block, and the settings are
        // the printer's defaults as the block gives them.
        binding->printer = const_cast<DEVMODEW*>(settings);
        record = nullptr;
    } else {
        binding->opened = OpenedPrinter::OpenWithBestAccess(printerName, SpoolerRetry::WhileBusy);
        if (!binding->opened) return nullptr;
        binding->printer = binding->opened.handle();
    }

    binding->context = CreateDriverContext({
        .printer = binding->printer,
        .printerName = printerName,
        .kind = EntryKind::DeviceMode,
        .subKind = EntrySubKind::SettingsCommands,
        .settings = record,
        .permission = true,
    });
    if (!binding->context) return nullptr;
    const ByteView bytes = SettingsRecordBytes(record);
    binding->saved.assign(bytes.begin(), bytes.end());
    return binding;
}

BindingUse::BindingUse(DeviceModeBinding& binding) {
    auto idle = DeviceModeBinding::Use::Idle;
    if (binding.use.compare_exchange_strong(idle, DeviceModeBinding::Use::InCall)) binding_ = &binding;
}

BindingUse::~BindingUse() {
    if (binding_ == nullptr) return;
    auto inCall = DeviceModeBinding::Use::InCall;
    if (!binding_->use.compare_exchange_strong(inCall, DeviceModeBinding::Use::Idle)) delete binding_;
}

void CloseDeviceModeBinding(DeviceModeBinding* binding) {
    if (binding == nullptr) return;
    // An idle binding goes now; one that a call is in goes as that call ends.
    if (binding->use.exchange(DeviceModeBinding::Use::InCallThenClose) == DeviceModeBinding::Use::Idle) delete binding;
}

}  // namespace velmo
