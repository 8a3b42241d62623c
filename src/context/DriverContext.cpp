/*
 * Builds the object that stands for one entry into the driver and ties its parts together. The
 * constructor takes over the core, makes the user data on top of it and gathers the id lists that
 * grey or hide functions. Later queries go through the user data, so they see a sub-dialog's
 * copies while those are in place. Add-ins are loaded on demand and are the first part to go.
 */
#include "context/DriverContext.h"

#include <utility>

#include "context/Addins.h"
#include "core/customization/CustomizationSource.h"
#include "core/record/DefaultRecord.h"
#include "device/hooks/Pcl6Hooks.h"

namespace velmo {
namespace {

/// The ids of `forAllSheets` and, on the device sheet, those of `forDeviceSheet`; no list when there are none.
std::optional<CustomizationIdList> ReadIdList(const CustomizationSource& source, SheetMode sheet,
                                              CustomValueId forAllSheets, CustomValueId forDeviceSheet) {
    // Stored lists keep the default `namesAllowed` of false, so their ids name what is withheld.
    CustomizationIdList list;
    list.AppendStored(source.GetCustomValue(forAllSheets));
    if (sheet == SheetMode::Device) list.AppendStored(source.GetCustomValue(forDeviceSheet));
    if (list.ids.empty()) return std::nullopt;
    return list;
}

}  // namespace

DriverContext::DriverContext(const DriverRequest& request, std::unique_ptr<CoreContext> core,
                             const EntryHandlers& handlers)
    : handlers_(handlers),
      kind_(request.kind),
      subKind_(request.subKind),
      sheetMode_(request.sheetMode),
      permission_(request.permission),
      session_(CreateSessionRecord(request.printer)),
      core_(std::move(core)),
      userData_(std::make_unique<PDLUserData>(*this)) {
    if (request.sheetHost != nullptr) {
        hostSheet_ = request.sheetHost->hComPropSheet;
        hostCallback_ = request.sheetHost->pfnComPropSheet;
    }
    if (request.callerIdList != nullptr) disableList_ = CustomizationIdList::FromCaller(request.callerIdList);
    // The lists are read only as a sheet starts: reason 0 gives sub-kind 0 + 1 = 1 for document
    // sheets and 0 + 11 = 11 for device sheets.
    if (subKind_ == EntrySubKind::DocumentSheetsInitialise || subKind_ == EntrySubKind::DeviceSheetsInitialise) {
        ReadCustomizationIdLists();
    }
}

DriverContext::~DriverContext() {
    // Both still call on the context while they go, so they go while it is whole.
    addins_.reset();
    // Only the contents go here; `userData_` itself must stay valid, since the objects being
    // destroyed may reach it through the context.
    userData_->DestroyMembers();
}

void DriverContext::ReadCustomizationIdLists() {
    const auto source = OpenCustomizationSource(*core_);
    if (!source) return;
    // A caller's list takes precedence over the stored one and is not merged with it. The hide
    // list has no caller's counterpart.
    if (!disableList_) {
        disableList_ =
            ReadIdList(*source, sheetMode_, CustomValueId::DisabledControls, CustomValueId::DisabledDeviceControls);
    }
    hideList_ = ReadIdList(*source, sheetMode_, CustomValueId::HiddenControls, CustomValueId::HiddenDeviceControls);
}

DeviceRecord& DriverContext::device() const {
    return DeviceRecordOf(deviceOptions());
}

bool DriverContext::has(FeatureId feature) const {
    return IsDeviceFeatureAvailable(productClass(), device(), feature);
}

// The working record is built over this one, so it is there.
const WorkingSettingsRecord& DriverContext::defaultSettings() const {
    return *GetCustomizedDefaultRecord(*core_);
}

Addins* DriverContext::LoadAddins() {
    // A null answer is not remembered, so the next call asks the handlers again.
    if (!addins_) addins_ = handlers_.LoadAddins(*this);
    return addins_.get();
}

}  // namespace velmo
