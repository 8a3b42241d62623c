#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Windows.h"
#include "devicetype/DeviceTypeStore.h"
#include "devicetype/DeviceTypeTable.h"
#include "devicetype/typefile/TypeFileKeyRegistry.h"

namespace velmo {

class DriverContext;

/// What became of applying a device type.
enum class TypeOutcome {
    Failed,   ///< The record of the imported type cannot be read. The device record is as it was.
    Applied,  ///< The device has the type's own options.
    Fetched,  ///< And then those that the device reported.
};

/// The device type of one context's printer: the types that were imported for it, and bringing its device record to
/// the type that it should have. All of it works on the record that is being edited, and stores none of that.
class P6DeviceTypeProfile {
public:
    /// On the device sheets, discards the imports that an earlier sheet left unsaved.
    explicit P6DeviceTypeProfile(DriverContext& context);

    /// Read on first use.
    DeviceTypeStore& store();

    /// Set by the selection dialog when it is closed with OK, for the page that is to apply the choice.
    bool selectionAccepted() const { return selectionAccepted_; }
    void SetSelectionAccepted(bool accepted) { selectionAccepted_ = accepted; }

    /// Fills the record for the type that it names or, unless DeviceFunction::TypeChosenByHand is set, for the model
    /// that the device reports; a device that does not answer gets the default category. Then fetches the device's
    /// options if the record asks for that, and completes the record. Without an `owner` it shows no messages.
    TypeOutcome ApplyDeviceInformation(HWND owner);

    /// Makes the record consistent after it was filled or edited, and has the device options' header follow it.
    void CompleteRecord();

    /// Stamps `type` with its author, the date and this driver, and writes it as a device type file. False when the
    /// file cannot be written.
    bool ExportTypeFile(ZStringView path, DeviceRecord& type);

    /// Reads a device type file into the store, pending until the store is saved, and gives the type's name. Refuses,
    /// with a message when there is an `owner`, a full store, a file that is not a type of this driver, one of a newer
    /// version and a name that is taken; the store is then as it was.
    std::optional<std::wstring> ImportTypeFile(ZStringView path, HWND owner);

    /// Removes an imported type from the store. The one that the record holds is refused, with a message.
    bool RemoveImportedType(std::wstring_view displayName, HWND owner);

    /// Has the record name the type of that model: an imported one before a built-in one, else the default category.
    void ChooseTypeOfModel(std::string_view modelName);

    /// True when the record already names the type of that model.
    bool IsRecordForModel(std::string_view modelName);

    /// The record's type as the user knows it; empty for one that this driver does not know.
    std::wstring GetTypeDisplayName() const;

private:
    TypeFileKeyRegistry& registry();
    std::unique_ptr<DeviceRecord> LoadTypeFile(ZStringView path, HWND owner);
    void ApplyTypeWithoutPrinter();
    bool IdentifyDevice(HWND owner, bool unknownUsbDevice);
    bool ChooseImportedTypeOfModel(std::string_view modelName);
    bool ApplyNamedType();
    void FitPaperSizes();
    void ForgetFormerDevice();
    bool FetchDeviceSettings(HWND owner);

    DriverContext& context_;
    std::optional<DeviceTypeStore> store_;
    std::optional<TypeFileKeyRegistry> registry_;
    bool selectionAccepted_ = false;
};

}  // namespace velmo
