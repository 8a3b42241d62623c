/*
 * Sets the device record up for the printer in use: decides on a device type, replaces the record
 * with that type's values and, if wanted, fetches the installed options from the device. A pseudo
 * printer is never asked and takes its type from the record alone. For a real one the type is
 * identified first unless it was chosen by hand, then applied, and paper sizes and cached
 * information are brought into line before anything is fetched. The steps work on the one record
 * held by the context, so choices that must outlast its replacement are saved beforehand and put
 * back.
 */
#include <memory>
#include <optional>
#include <string>

#include "base/Trace.h"
#include "context/DriverContext.h"
#include "context/PCPdlData.h"
#include "context/PDLUserData.h"
#include "context/messages/PCMessage.h"
#include "device/media/DeviceMediaStore.h"
#include "devicetype/ConsistencyRules.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "devicetype/RecordReset.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/DevicePaperSizes.h"
#include "devinfo/PCConfiguration.h"
#include "ids/Messages.h"

namespace velmo {
namespace {

struct ReportedModel {
    std::string name;
    /// False for a PostScript device that answers by SNMP alone, which the built-in types do not describe.
    bool suitsBuiltInTypes = true;
};

/// Nothing when the device does not answer.
std::optional<ReportedModel> AskForModel(DriverContext& context) {
    PCConfiguration* configuration = context.userData().configuration();
    if (configuration == nullptr) return std::nullopt;
    // A PostScript device that is not the maker's names its model over SNMP alone.
    if (context.productClass() == ProductClass::Ps3) {
        bool makers = false;
        // A name counts here only if the call leaves the maker flag false; otherwise the ordinary
        // query below decides.
        if (auto name = configuration->GetDeviceModelNameBySnmp(makers); name && !makers) {
            return ReportedModel{.name = std::move(*name), .suitsBuiltInTypes = false};
        }
    }
    auto name = configuration->GetDeviceModelName(nullptr);
    if (!name) return std::nullopt;
    return ReportedModel{.name = std::move(*name)};
}

// The first matching class decides. The first two give the same message whether or not the USB
// device is unknown.
MessageId GetNoModelMessage(ProductClass productClass, bool unknownUsbDevice) {
    if (IsTessaroClass(productClass)) return MessageId::DeviceQueryFailed;
    if (productClass == ProductClass::KrvDl) return MessageId::TessaroDeviceTypeNotDetected;
    if (productClass == ProductClass::Pcl6 || productClass == ProductClass::Ps3) {
        return unknownUsbDevice ? MessageId::PclDeviceModelNotReceived : MessageId::PclDeviceTypeNotDetected;
    }
    return unknownUsbDevice ? MessageId::DeviceModelNotReceived : MessageId::DeviceTypeNotDetected;
}

void ChooseDefaultCategory(DeviceRecord& device) {
    DeviceTypeId{GetDefaultCategory(device.productClass)}.AssignTo(device);
}

void EnsureValidCategory(DeviceRecord& device) {
    // Imported is the highest valid category, so a larger number is treated like None and replaced
    // by the default of the product class.
    if (device.category == DeviceCategory::None || device.category > DeviceCategory::Imported) {
        ChooseDefaultCategory(device);
    }
}

}  // namespace

TypeOutcome P6DeviceTypeProfile::ApplyDeviceInformation(HWND owner) {
    TraceScope trace;
    // Without the device's configuration nothing can be told about it, and the type in use stays.
    if (context_.userData().configuration() == nullptr) return trace.Result(TypeOutcome::Failed);
    if (context_.printer().isPseudo()) {
        ApplyTypeWithoutPrinter();
        FitPaperSizes();
        CompleteRecord();
        return trace.Result(TypeOutcome::Applied);
    }

    DeviceRecord& device = context_.device();
    const bool byHand = device.functions.has(DeviceFunction::TypeChosenByHand);
    const bool unknownUsbDevice = context_.userData().configuration()->IsUnknownUsbDevice();
    // Identification already changes the category, so the whole record is copied before it, to be
    // restored if the named type cannot be loaded.
    const auto before = std::make_unique<DeviceRecord>(device);
    // A type chosen by hand is not identified again; whether the device can be asked then depends
    // only on its USB connection being known.
    const bool canAskDevice = byHand ? !unknownUsbDevice : IdentifyDevice(owner, unknownUsbDevice);
    if (!ApplyNamedType()) {
        device = *before;
        return trace.Result(TypeOutcome::Failed);
    }
    FitPaperSizes();
    ForgetFormerDevice();

    bool fetched = false;
    if (device.autoGetDeviceInfo != 0 && canAskDevice) {
        fetched = FetchDeviceSettings(owner);
    } else {
        // With nothing to fetch, an empty entry replaces the mailbox information in the cache.
        if (DeviceInfoCache* cache = context_.userData().deviceInfo()) cache->StoreMailBoxInfo(MailBoxInfo{});
        // Reached with a type chosen by hand only for an unknown USB device. In the other case
        // IdentifyDevice has already shown a message, so a second one is avoided.
        if (device.autoGetDeviceInfo != 0 && byHand) {
            ShowMessage(context_, owner, MessageId::UnknownUsbDevice, context_.text(text::DeviceQueryFailedMessage));
        }
    }
    CompleteRecord();
    return trace.Result(fetched ? TypeOutcome::Fetched : TypeOutcome::Applied);
}

void P6DeviceTypeProfile::ApplyTypeWithoutPrinter() {
    DeviceRecord& device = context_.device();
    // Read before the record is replaced, and set again at the end so that the store-only choice
    // survives.
    const bool storeOnly = device.functions.has(DeviceFunction::StoreOnly);
    EnsureValidCategory(device);

    const bool imported = device.category == DeviceCategory::Imported;
    if (!imported) {
        ResetRecord(context_.productClass(), device.category, device);
    } else if (const DeviceRecord* type = store().importedRecordCopy()) {
        // Without a copy of the imported type the record keeps its present values.
        ReplaceRecordKeepingInstallation(device, *type);
    }
    device.holdsImportedType = imported;
    device.functions.Set(DeviceFunction::TypeChosenByHand);
    if (storeOnly) device.functions.Set(DeviceFunction::StoreOnly);
}

bool P6DeviceTypeProfile::IdentifyDevice(HWND owner, bool unknownUsbDevice) {
    DeviceRecord& device = context_.device();
    const auto model = unknownUsbDevice ? std::nullopt : AskForModel(context_);
    // The default category is set before the answer is used, so a device that stays silent gets
    // the default type of its class and not the former one. The caller still applies that type and
    // only skips the fetch.
    ChooseDefaultCategory(device);
    if (!model) {
        ShowMessage(context_, owner, GetNoModelMessage(device.productClass, unknownUsbDevice));
    } else if (model->suitsBuiltInTypes) {
        ChooseTypeOfModel(model->name);
    } else {
        ChooseImportedTypeOfModel(model->name);
    }
    return model.has_value();
}

// Fails only when an imported type cannot be loaded.
bool P6DeviceTypeProfile::ApplyNamedType() {
    DeviceRecord& device = context_.device();
    const Flags<DeviceFunction> functions = device.functions;
    const uint32_t autoGetDeviceInfo = device.autoGetDeviceInfo;
    EnsureValidCategory(device);

    if (device.category == DeviceCategory::Imported) {
        const auto type = store().LoadImportedTypeRecord(FieldText(device.typeInfo.displayName), device.productClass);
        if (!type) return false;
        // Validation compares these counters with the copies in a settings record, so the loaded
        // type takes on the present ones; its own could look like administrator changes.
        type->changes = device.changes;
        ReplaceRecordKeepingInstallation(device, *type);
        StampRecordTimes(device);
    } else {
        ResetRecord(context_.productClass(), device.category, device);
    }
    // The mark for a choice by hand is restored exactly, set or clear, while StoreOnly is only
    // ever added to what the type brings.
    device.functions.Assign(DeviceFunction::TypeChosenByHand, functions.has(DeviceFunction::TypeChosenByHand));
    device.functions.Set(functions & DeviceFunction::StoreOnly);
    device.autoGetDeviceInfo = autoGetDeviceInfo;
    return true;
}

void P6DeviceTypeProfile::FitPaperSizes() {
    ApplyDevicePaperSizeList(context_.driverData(), context_.device());
    // The derived data is refreshed after the size list has been applied, so that it can take the
    // new sizes into account.
    if (PCPdlData* derived = context_.userData().pdlData()) derived->Refresh(context_);
    ApplyHiddenAreas(context_.device());
}

// Has to run before the fetch, or it would wipe out what the new device has just reported.
void P6DeviceTypeProfile::ForgetFormerDevice() {
    ResetDeviceInformation(context_);
    const DeviceMediaStore media(context_.printer(), context_.driverData().pdl.code, context_.printerName());
    media.BumpMediaGetCount();
    media.DeleteBrandMediaCache();
    SetFieldText(context_.device().modelName, "");
}

bool P6DeviceTypeProfile::FetchDeviceSettings(HWND owner) {
    // The name is not used; the question only shows whether the device answers, which is not yet
    // known for a type chosen by hand.
    if (!AskForModel(context_)) {
        ShowMessage(context_, owner, MessageId::DeviceQueryFailed);
        return false;
    }
    PCConfiguration* configuration = context_.userData().configuration();
    return configuration != nullptr && configuration->RetrieveDeviceSettings(owner, false);
}

}  // namespace velmo
