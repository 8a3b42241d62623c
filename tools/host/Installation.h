#pragma once

// Installs the driver and its printers as Windows and the set-up program would. Failures throw `HostError`.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Printer.h"

namespace velmo {

/// A device type, by the value with which the set-up program chooses it.
enum class DeviceModel : uint32_t { Colour = 0x0005000A, Mono = 0x00020005 };

/// A driver's name and the full paths of its files.
struct DriverPackage {
    std::wstring name;
    std::vector<std::wstring> files;
    /// The name of the file that is the user-interface module.
    std::wstring interfaceModule = L"Qtrx90ui.dll";

    /// What the build made: the files in the folder that QTRX_DRIVER_DIR names.
    [[nodiscard]] static DriverPackage Built();

    /// Adds a file. A data or customization file takes the place of the package's own.
    void Add(const std::wstring& path);
};

/// Copies the files into the spooler's folder and registers the driver, which gets the driver event.
void InstallDriver(const DriverPackage& package);

/// The one folder in which the spooler keeps the files of every installed driver of this platform.
[[nodiscard]] std::wstring InstalledDriverFolder();

/// Adds a printer, in place of any of that name, without telling its driver.
void AddBarePrinter(ZStringView name, ZStringView driverName);

/// Chooses the device type, sends the initialise event, and makes the driver's defaults the printer's. The colour
/// printer also gets a finisher that staples, punches, stitches and folds, and a deck of three more drawers.
void InitialisePrinter(ZStringView name, DeviceModel model);

/// Calls `DrvPrinterEvent` of the printer's driver and returns its answer.
bool SendPrinterEvent(ZStringView name, int event, LPARAM parameter = 0);

/// Deletes the printer with its data, if there is one, without telling its driver.
void DeleteBarePrinter(ZStringView name);

}  // namespace velmo
