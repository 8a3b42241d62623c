#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Printer.h"
#include "devinfo/module/DevCommServices.h"

namespace velmo {

/// A printer's device opened through the maker's device-information module: the module loaded from the driver
/// folder and started, and the device opened by the printer's name and, where the port gives one, its address.
/// Closes the device, stops the module and unloads it when it goes.
class DeviceInfoConnection {
public:
    explicit DeviceInfoConnection(DevCommServices& services) : services_(services) {}
    DeviceInfoConnection(const DeviceInfoConnection&) = delete;
    DeviceInfoConnection& operator=(const DeviceInfoConnection&) = delete;
    ~DeviceInfoConnection() { Close(); }

    /// True when the device is open. Otherwise the status tells why, and what was done is undone.
    bool Open(const Printer& printer, ZStringView printerName, DeviceQueryStatus& status);
    /// True when the module loads and says that it reaches the printer's device by the printer's name, which needs
    /// neither the module started nor the device opened. The module is unloaded again.
    bool IsDeviceReachable(ZStringView printerName);
    void Close();

    /// How the printer's product class asks the module for its version.
    struct VersionQuery {
        bool ownModule = false;        // the class brings a module of its own
        bool nameWithAddress = false;  // the class names the printer with its port's address where it has one
    };
    /// The version that the module tells for the printer, without opening its device. Nothing when the module does
    /// not load or cannot tell.
    std::optional<quor::VersionData> ReadModuleVersion(const Printer& printer, ZStringView printerName,
                                                       VersionQuery query);

    /// The file of the module, and the one to try when that is missing.
    struct ModuleFiles {
        std::wstring_view first;
        std::wstring_view second;
    };
    [[nodiscard]] static ModuleFiles ModuleFilesFor(bool ownModule);

    /// The name that the module knows the printer's device by: with the port's address, after "!!!", where one is
    /// given. Nothing when that name is too long for the module.
    struct OpenName {
        std::string text;  // in the ANSI code page
        quor::NameForm form;
    };
    [[nodiscard]] static std::optional<OpenName> NameFor(ZStringView printerName,
                                                         const std::optional<std::wstring>& address);
    /// The name that the module is asked the version by: with the port's address only for a class that asks so.
    [[nodiscard]] static std::optional<OpenName> VersionName(ZStringView printerName, VersionQuery query,
                                                             const std::optional<std::wstring>& portAddress);

    [[nodiscard]] DevCommServices& services() const { return services_; }
    [[nodiscard]] const quor::Interface* module() const { return module_; }
    [[nodiscard]] uint64_t device() const { return device_; }
    [[nodiscard]] bool isOpen() const { return openResult_ == 0; }

private:
    /// The name that the module opens the printer's device by: with the port's address where the port has one.
    static std::optional<OpenName> DeviceName(const Printer& printer, ZStringView printerName);
    /// Loads the module from the printer's driver folder and starts it.
    bool Start(ZStringView printerName, DeviceQueryStatus& status, ModuleFiles files);

    DevCommServices& services_;
    const quor::Interface* module_ = nullptr;
    uint64_t device_ = 0;
    int32_t initResult_ = -1;
    int32_t openResult_ = -1;
};

/// True when the device reports `expected` as its model name, or a name that the driver knows for `modelId`. A
/// different name is `NotAsked`.
bool CheckDeviceModel(const DeviceInfoConnection& connection, DeviceQueryStatus& status, std::string_view expected,
                      uint32_t modelId);

/// True when the driver knows `name` as one that a device of `modelId` reports.
[[nodiscard]] bool IsKnownModelName(uint32_t modelId, std::string_view name);

/// True when the device takes texts in UTF-16 (it lists kind 4 with value 1). The pairs go into the record.
bool QueryUnicodeSupportViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                  DeviceQueryStatus& status);

}  // namespace velmo
