/*
 * Brings a printer's stored device options into the context's block and back. Loading takes bytes
 * from the printer's data or else from the customization, then copies them, converts them or falls
 * back to defaults. The lock button is kept per user in the registry and laid over the block's
 * flag. Storing sets the size value to 0, and a later load that can copy the block as it stands
 * writes the real size back.
 */
#include "core/stores/DeviceOptionStore.h"

#include <algorithm>

#include "base/Registry.h"
#include "base/SplitPrinterData.h"
#include "core/CoreContext.h"
#include "core/customization/CustomizationSource.h"
#include "core/extension/ExtensionModule.h"

namespace velmo {
namespace {

using printer_value::kDeviceOption;
using printer_value::kDeviceOptionSize;

constexpr std::wstring_view kCoreDataKey = L"CoreData";
constexpr ZStringView kLockButtonValue = L"LockButtonStatus";

DeviceOptionHeader NewHeader(const DriverDataRecord& data) {
    return {.format = DeviceOptionHeader::kCurrentFormat,
            .pdlCode = static_cast<uint16_t>(data.pdl.code),
            .headerSize = sizeof(DeviceOptionHeader)};
}

Bytes ReadCustomizedDeviceOptions(CoreContext& core) {
    const auto source = OpenCustomizationSource(core);
    return source ? source->GetCustomValue(CustomValueId::DefaultDeviceOptions) : Bytes();
}

/// The oldest format does not say which language it is for.
bool IsForLanguage(const StoredDeviceOptions& stored, const DeviceOptionHeader& own) {
    return stored.format == DeviceOptionFormat::Oldest || stored.header.pdlCode == own.pdlCode;
}

// Takes the block's identity and header size from `own` and keeps the other stored values. The
// stamp of an older layout is dropped to 0.
DeviceOptionHeader CarriedOver(const StoredDeviceOptions& stored, const DeviceOptionHeader& own) {
    DeviceOptionHeader header = stored.header;
    header.format = own.format;
    header.pdlCode = own.pdlCode;
    header.headerSize = own.headerSize;
    if (stored.format != DeviceOptionFormat::Current) header.versionStamp = 0;
    return header;
}

/// `Foreign` options are another language's, which this driver's defaults replace; `Unreadable` ones are cut short or
/// damaged, and this driver cannot tell what they held.
enum class Adoption { Copied, Converted, Foreign, Unreadable };

Adoption AdoptStoredOptions(CoreContext& core, DeviceOptionBlock& block, ByteView bytes) {
    const DeviceOptionHeader own = NewHeader(*core.driverData());
    auto stored = ParseStoredDeviceOptions(bytes);
    if (!stored) return Adoption::Unreadable;
    if (!IsForLanguage(*stored, own)) return Adoption::Foreign;

    // The hook stands first in the condition, so it is called for older layouts too.
    const bool isCurrent =
        core.hooks().CheckDeviceBlockVersion(core, *stored) && stored->format == DeviceOptionFormat::Current;
    ExtensionModule* extension = core.extension();
    const bool sameExtension = !extension || extension->CheckDeviceOptions(bytes, stored->format);

    block.header() = CarriedOver(*stored, own);
    if (isCurrent) {
        // When the extension agrees, or there is none, the block's whole payload must be in the
        // store; otherwise just the bytes that the stored header counts. The header is already
        // overwritten when this fails, so the caller has to reset the block.
        const size_t size = sameExtension ? block.payload().size() : stored->header.payloadSize;
        if (size > stored->payload.size()) return Adoption::Unreadable;
        CopyBytes(block.payload(), stored->payload.first(size));
    }
    // Conversions see the user's own lock button.
    ApplyLockButtonStatus(core, block);
    if (isCurrent && sameExtension) return Adoption::Copied;
    // The extension converts after the hook, on the block as the hook left it, and is not asked
    // when the hook fails.
    if (!core.hooks().ConvertDeviceBlock(core, block, *stored)) return Adoption::Unreadable;
    if (extension) extension->ConvertDeviceOptions(block, bytes, stored->format);
    return Adoption::Converted;
}

}  // namespace

StoredDeviceOptionBytes ReadStoredDeviceOptions(const Printer& printer) {
    const uint32_t knownSize = printer.GetPrinterDataDword(kDeviceOptionSize).value_or(0);
    if (knownSize != 0) {
        if (auto bytes = ReadSplitPrinterData(printer, kDeviceOption, knownSize)) return {.bytes = std::move(*bytes)};
    }
    // Without a size value, or with one that the chunks belie, they are measured.
    const size_t size = GetSplitPrinterDataSize(printer, kDeviceOption);
    // No chunks is a different answer from chunks that fail to read: the first lets the
    // customization supply options, the second makes the loader keep what is stored.
    if (size == 0) return {};
    auto bytes = ReadSplitPrinterData(printer, kDeviceOption, size);
    if (!bytes) return {.unreadable = true};
    return {.bytes = std::move(*bytes), .sizeValueMissing = true};
}

LoadedDeviceOptions LoadDeviceOptionBlock(CoreContext& core, StoredDeviceOptionBytes stored) {
    LoadedDeviceOptions loaded{.block = DeviceOptionBlock(core.deviceOptionsSize()), .keepsStored = stored.unreadable};
    DeviceOptionBlock& block = loaded.block;
    // Must be taken before the customization's bytes replace the empty ones, or a damaged
    // customization would set `keepsStored`.
    const bool fromPrinter = !stored.bytes.empty();
    if (stored.bytes.empty() && !stored.unreadable) stored.bytes = ReadCustomizedDeviceOptions(core);
    if (stored.bytes.empty()) {
        InitDeviceOptionBlock(core, block);
        return loaded;
    }

    const Adoption adoption = AdoptStoredOptions(core, block, stored.bytes);
    if (adoption == Adoption::Foreign || adoption == Adoption::Unreadable) {
        // Adoption may have changed the block before it gave up. The reset replaces the flags as
        // well, so the lock button has to be applied again.
        InitDeviceOptionBlock(core, block);
        ApplyLockButtonStatus(core, block);
    }
    // The printer's own options may still be whole elsewhere, or be repaired: the defaults must not replace them.
    if (adoption == Adoption::Unreadable && fromPrinter) loaded.keepsStored = true;

    // With the size known, later loads need not measure the chunks.
    if (adoption == Adoption::Copied && stored.sizeValueMissing) {
        core.printer().SetPrinterDataDword(kDeviceOptionSize, static_cast<uint32_t>(stored.bytes.size()));
    }
    return loaded;
}

// Clears the payload and renews the header before the hook, and after it the extension, put in
// their defaults, so nothing of the earlier contents remains. Without a data file the block is
// left untouched.
bool InitDeviceOptionBlock(CoreContext& core, DeviceOptionBlock& block) {
    const DriverDataRecord* data = core.driverData();
    if (!data) return false;
    std::ranges::fill(block.payload(), std::byte{0});
    block.header() = NewHeader(*data);
    core.hooks().SetDeviceBlockDefaults(core, block);
    return !core.extension() || core.extension()->SetDeviceOptionDefaults(block);
}

bool StoreDeviceOptionBlock(const Printer& printer, const DeviceOptionBlock& block) {
    // The chunks go first; if that fails, the size value is not touched. The 0 makes
    // ReadStoredDeviceOptions measure the new chunks instead of relying on the size of the old
    // ones.
    return ReplaceSplitPrinterData(printer, kDeviceOption, block.bytes()) &&
           printer.SetPrinterDataDword(kDeviceOptionSize, 0);
}

void ApplyLockButtonStatus(CoreContext& core, DeviceOptionBlock& block) {
    if (core.printerName().empty()) return;
    const auto user = RegistryKey::OpenCurrentUser();
    if (!user) return;
    const std::wstring path = PrinterUserKeyPath(core.moduleInfo().moduleName, core.printerName(), kCoreDataKey);
    // A value of 1 locks and any other unlocks; without a value, the flag that the block already
    // has stands.
    if (const auto status = RegistryKey::Open(user.get(), path).ReadDword(kLockButtonValue)) {
        block.flags().Assign(DeviceOptionFlag::Locked, *status == 1);
    }
}

bool WriteLockButtonStatus(const CoreContext& core, bool locked) {
    const uint32_t status = locked ? 1 : 0;
    return WritePrinterUserValue(core.moduleInfo().moduleName, core.printerName(), kCoreDataKey, kLockButtonValue,
                                 REG_DWORD, BytesOf(status));
}

void DeleteLockButtonStatus(const CoreContext& core) {
    DeletePrinterUserKey(core.moduleInfo().moduleName, core.printerName(), kCoreDataKey);
}

}  // namespace velmo
