#include "devicetype/P6DeviceTypeProfile.h"

#include "context/DriverContext.h"
#include "context/PDLUserData.h"
#include "context/messages/PCMessage.h"
#include "device/DeviceDefaults.h"
#include "device/ResourceLocale.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/FeedUnitRules.h"
#include "devicetype/ConsistencyRules.h"
#include "devicetype/ModelCatalogue.h"
#include "devicetype/UserPaperLimits.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/DevicePaperSizes.h"
#include "ids/Locales.h"

namespace velmo {
namespace {

/// No device is wide enough to take these by their long edge.
constexpr PaperCode kLargeSizes[] = {PaperCode::Tabloid, PaperCode::Legal,     PaperCode::B4,       PaperCode::A3,
                                     PaperCode::Sra3,    PaperCode::Size12x18, PaperCode::Size13x19};

void ApplyDevicePaperSizes(const DriverDataRecord& driverData, DeviceRecord& device) {
    ApplyDevicePaperSizeList(driverData, device);
    for (const PaperCode size : kLargeSizes) {
        SetPaperSizeFlag(device, size, PaperSizeFlag::ShortEdgeFeed);
        ClearPaperSizeFlag(device, size, PaperSizeFlag::LongEdgeFeed);
    }
    ClampUserPaperRange(device);
}

bool HoldsImportedType(const DeviceRecord& device, std::wstring_view displayName) {
    return device.category == DeviceCategory::Imported && FieldText(device.typeInfo.displayName) == displayName;
}

}  // namespace

P6DeviceTypeProfile::P6DeviceTypeProfile(DriverContext& context) : context_(context) {
    // These two must see things as they are at the start; every other entry is spared the reading.
    if (context.kind() == EntryKind::DeviceSheets || context.printer().isPseudo()) store();
}

DeviceTypeStore& P6DeviceTypeProfile::store() {
    if (store_) return *store_;

    store_.emplace(context_.printer());
    if (!context_.printer().isPseudo()) {
        using enum DeviceTypeStore::Leftovers;
        store_->LoadTypeStore(context_.kind() == EntryKind::DeviceSheets ? Discard : Keep);
    } else if (context_.device().holdsImportedType == 1) {
        store_->AdoptTypeOf(context_.device());
    }
    return *store_;
}

void P6DeviceTypeProfile::CompleteRecord() {
    const ProductClass productClass = context_.productClass();
    DeviceRecord& device = context_.device();
    DeviceOptionHeader& header = context_.deviceOptions().header();

    // The settings core does not look into the device record, so the header repeats what it must know: the
    // collation as the type left it, and the spooling as the shown choices leave it.
    header.flags.Assign(DeviceOptionFlag::FinishingCollates, device.enabled.has(FlagId::OutputAppFirst));
    FixShownChoices(device);
    header.spoolMode = device.spoolMode;
    ApplyUserPaperRangeDefaults(productClass, device);
    ClearClassUnsupportedFlags(productClass, device);
    ApplyDevicePaperSizes(context_.driverData(), device);
    FixFunctionSettings(device);
    FixDetailValues(productClass, device);
    SyncMediaEnabledSet(productClass, device, MatchesResourceString(context_.core(), text::OverseasLocale));
    BuildPaperSourceTableFromUnits(device);
    // The cache also knows a value that is not saved yet; without one the record allows no custom paper.
    DeviceInfoCache* cache = context_.userData().deviceInfo();
    device.enabled.Assign(FlagId::CustomPaper, cache && cache->GetIrregularPaperSetting() != 0);
    header.flags.Assign(DeviceOptionFlag::UserAuthentication, device.enabled.has(FlagId::PrintProcessor));
    ApplyAuthenticationDefaults(device);
    ApplyHeavyMediaLimits(device);
}

bool P6DeviceTypeProfile::RemoveImportedType(std::wstring_view displayName, HWND owner) {
    if (HoldsImportedType(context_.device(), displayName)) {
        ShowMessage(context_, owner, MessageId::DeviceTypeInUse);
        return false;
    }
    return store().Remove(displayName);
}

void P6DeviceTypeProfile::ChooseTypeOfModel(std::string_view modelName) {
    if (ChooseImportedTypeOfModel(modelName)) return;
    DeviceRecord& device = context_.device();
    const ProductClass productClass = device.productClass;
    const auto type = FindBuiltInTypeOfModel(GetModelCatalogue(productClass), productClass, modelName);
    type.value_or(DeviceTypeId{GetDefaultCategory(productClass)}).AssignTo(device);
}

bool P6DeviceTypeProfile::ChooseImportedTypeOfModel(std::string_view modelName) {
    const ImportSlot* slot = modelName.empty() ? nullptr : store().FindByModel(AnsiToWide(modelName));
    if (slot == nullptr) return false;
    DeviceTypeId{DeviceCategory::Imported}.AssignTo(context_.device());
    SetFieldText(context_.device().typeInfo.displayName, slot->name());
    return true;
}

bool P6DeviceTypeProfile::IsRecordForModel(std::string_view modelName) {
    if (modelName.empty()) return false;
    const DeviceRecord& device = context_.device();
    if (const ImportSlot* slot = store().FindByModel(AnsiToWide(modelName))) {
        return HoldsImportedType(device, slot->name());
    }
    const ProductClass productClass = device.productClass;
    return FindBuiltInTypeOfModel(GetModelCatalogue(productClass), productClass, modelName) == DeviceTypeId::Of(device);
}

std::wstring P6DeviceTypeProfile::GetTypeDisplayName() const {
    const DeviceRecord& device = context_.device();
    if (device.category == DeviceCategory::Imported) return std::wstring(FieldText(device.typeInfo.displayName));
    const DeviceTypeTableRow* row = FindDeviceTypeRow(device.productClass, DeviceTypeId::Of(device));
    return row != nullptr ? GetRowDisplayName(context_.resources(), context_.productClass(), *row) : std::wstring();
}

}  // namespace velmo
