#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/Text.h"
#include "core/ProductClass.h"
#include "device/DeviceRecord.h"
#include "devicetype/typefile/TypeFileKeys.h"

namespace velmo {

/// Every key of device type files, in key order. Made on first use.
std::span<const TypeFileKey> TypeFileKeyTable();

/// The keys of device type files and what the last file brought in.
class TypeFileKeyRegistry {
public:
    explicit TypeFileKeyRegistry(std::wstring driverPdlName) { meta_.driverPdlName = std::move(driverPdlName); }

    const TypeFileMeta& meta() const { return meta_; }

    /// Forgets what the last file said of itself, so that a file that does not say it is judged on its own.
    void ForgetFileMeta() {
        meta_.filePdlName.clear();
        meta_.fileTypeVersion = 0;
    }

    /// The words of every key that has any.
    TypeFileDocument RunExportCallbacks(const DeviceRecord& device) const;

    /// Stores the words of every known key, in key order; a key that shares its field with an earlier one wins.
    /// Keys that the document lacks leave their part of the record as it was.
    void RunImportCallbacks(const TypeFileDocument& document, DeviceRecord& device);

private:
    TypeFileMeta meta_;
};

/// Writes the record as a device type file. False when the file cannot be written in full.
bool ExportDeviceTypeFile(const TypeFileKeyRegistry& registry, ZStringView path, const DeviceRecord& device);

/// Reads a device type file into a record that the caller has reset, and completes what the keys leave: the media on
/// offer, the abilities of regional sizes, the user paper range in 0.1 mm and the options of the installation.
/// False, with the record unchanged, for a file that cannot be read or is not a device type file.
bool ImportDeviceTypeFile(TypeFileKeyRegistry& registry, ZStringView path, ProductClass productClass,
                          DeviceRecord& device);

}  // namespace velmo
