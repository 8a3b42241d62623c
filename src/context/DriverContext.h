#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/PrinterInterface.h"
#include "base/SpoolerReadScope.h"
#include "base/SystemServices.h"
#include "context/CustomizationIdList.h"
#include "context/EntryHandlers.h"
#include "context/EntryKind.h"
#include "context/PDLUserData.h"
#include "context/ServiceTable.h"
#include "core/CoreContext.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "device/ids/FeatureId.h"

namespace velmo {

/// What a driver context is made from. Nothing in it need outlive the creation but the handles.
struct DriverRequest {
    /// A spooler or pseudo handle, which the context never closes.
    HANDLE printer = nullptr;
    /// Asked of the spooler when it is empty.
    std::wstring_view printerName;
    EntryKind kind{};
    EntrySubKind subKind = EntrySubKind::None;
    /// The caller's settings record, of any driver; null for the printer's defaults.
    const DEVMODEW* settings = nullptr;
    /// The property-sheet host's block of the present call, if it is the caller.
    const PROPSHEETUI_INFO* sheetHost = nullptr;
    /// Whether the caller may change the printer's settings.
    bool permission = true;
    SheetMode sheetMode = SheetMode::Document;
    /// A calling program's block of function ids (see `CustomizationIdList::FromCaller`), or null.
    const void* callerIdList = nullptr;
    /// Keeps the two Folverin bits of the caller's record, whatever setting up the items makes of them.
    bool keepFolverinBits = false;
};

/// One entry into the driver for one printer: a single call, a property sheet while it is open, or a print-ticket
/// binding. It is what pages, setting items and settings commands are handed, and everything else is reached from it.
/// There is no context without the driver's data file, so the records are always there. One thread uses it at a time.
///
/// `CreateDriverContext` (entry/ContextFactory.h) makes a complete one.
class DriverContext {
public:
    /// `core` must have its driver data, its device options and a working record.
    DriverContext(const DriverRequest& request, std::unique_ptr<CoreContext> core, const EntryHandlers& handlers);
    DriverContext(const DriverContext&) = delete;
    DriverContext& operator=(const DriverContext&) = delete;
    ~DriverContext();

    // What is being edited. While a sub-dialog is open these are its copies, so ask anew rather than keep a reference.

    WorkingSettingsRecord& settings() const { return userData_->settings(); }
    DeviceOptionBlock& deviceOptions() const { return userData_->deviceOptions(); }
    DeviceRecord& device() const;

    /// Whether the device, as it is being edited, has the feature.
    bool has(FeatureId feature) const;

    // What stays the same

    /// The driver's defaults, with those of a customization: what "Restore Defaults" goes back to.
    const WorkingSettingsRecord& defaultSettings() const;
    const DriverDataRecord& driverData() const { return *core_->driverData(); }
    ProductClass productClass() const { return driverData().productClass; }

    const Printer& printer() const { return core_->printer(); }
    const std::wstring& printerName() const { return core_->printerName(); }

    /// A text in the user's language; empty when there is none of that id.
    std::wstring text(StringId id) const { return std::wstring(resources().Text(id)); }
    ResourceLoader resources() const { return core_->resources(); }

    /// The module of the dialog templates; null when it cannot be loaded.
    HMODULE languageModule() const { return core_->resourceModules().GetSatelliteModule(); }

    // The entry

    EntryKind kind() const { return kind_; }
    EntrySubKind subKind() const { return subKind_; }
    SheetMode sheetMode() const { return sheetMode_; }
    /// Whether the caller may change the printer's settings.
    bool hasPermission() const { return permission_; }
    const SessionRecord& session() const { return session_; }

    /// The functions that are greyed and those that are hidden; ask them with `IsIdAllowed` and its relatives.
    const std::optional<CustomizationIdList>& disableList() const { return disableList_; }
    const std::optional<CustomizationIdList>& hideList() const { return hideList_; }

    /// True once the rendering side was told that the job is cancelled.
    bool isJobCancelled() const { return jobCancelled_; }

    // The parts

    CoreContext& core() const { return *core_; }
    PDLUserData& userData() const { return *userData_; }
    ServiceTable services() { return ServiceTable(*this); }

    /// What a property sheet, and the dialogs that its pages open, have read while it is open; null for other entries.
    SpoolerReadScope* sheetReads() const { return sheetReads_.get(); }
    void KeepSheetReads(std::unique_ptr<SpoolerReadScope> reads) { sheetReads_ = std::move(reads); }

    /// Loads the printer's UI add-ins unless they are loaded. Null when it uses none.
    Addins* LoadAddins();
    /// Null unless add-ins are loaded.
    Addins* addins() const { return addins_.get(); }

private:
    friend class ServiceTable;

    void ReadCustomizationIdLists();

    const EntryHandlers& handlers_;
    const EntryKind kind_;
    const EntrySubKind subKind_;
    const SheetMode sheetMode_;
    const bool permission_;
    const SessionRecord session_;
    HANDLE hostSheet_ = nullptr;
    PFNCOMPROPSHEET hostCallback_ = nullptr;
    bool jobCancelled_ = false;
    std::optional<CustomizationIdList> disableList_;
    std::optional<CustomizationIdList> hideList_;

    // Each of these calls on those before it until it is destroyed.
    std::unique_ptr<SpoolerReadScope> sheetReads_;
    const std::unique_ptr<CoreContext> core_;
    const std::unique_ptr<PDLUserData> userData_;
    std::unique_ptr<Addins> addins_;
};

}  // namespace velmo
