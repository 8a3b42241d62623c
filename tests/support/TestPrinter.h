#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Printer.h"
#include "base/Registry.h"
#include "host/HostError.h"
#include "host/Installation.h"
#include "host/Settings.h"
#include "winspool/DriverModule.h"

namespace velmo {

/// A real printer of the built driver, open with full access, that lives as long as this object.
/// What the driver keeps for the user, and the forms that were added, go with the last such printer.
///
///     const TestPrinter bare;                         // no printer data: the driver has not heard of it
///     const TestPrinter colour(DeviceModel::Colour);  // set up by the built DLL, as at installation
class TestPrinter : public Printer {
public:
    /// `files` are full paths of further files of the driver; a data or customization file replaces the shipped one.
    /// All drivers share one folder, so files that differ need names that differ.
    explicit TestPrinter(std::optional<DeviceModel> model = std::nullopt, const std::vector<std::wstring>& files = {});
    TestPrinter(const TestPrinter&) = delete;
    TestPrinter& operator=(const TestPrinter&) = delete;
    ~TestPrinter();

    [[nodiscard]] const std::wstring& name() const { return name_; }
    /// The full path of the installed user-interface DLL.
    [[nodiscard]] std::wstring interfaceModuleFile() const;

    /// The key in which the spooler keeps the printer, with its stored settings record ("Default DevMode"): for
    /// tests that damage what the spooler hands the driver.
    [[nodiscard]] RegistryKey OpenSpoolerKey() const;

    /// Moves the printer to the port `port`, as the port page of its properties would.
    void MoveToPort(std::wstring port) const;

    /// An export of the installed DLL: `printer.Export<decltype(DrvDocumentEvent)>("DrvDocumentEvent")`.
    template <typename Function>
    [[nodiscard]] Function& Export(const char* exportName) const {
        Function* function = FindDriverExport<Function>(*this, exportName);
        Require(function != nullptr, L"find the export " + AnsiToWide(exportName));
        return *function;
    }

private:
    std::wstring name_;
    OpenedPrinter opened_;
};

/// The stand-in for the maker's device-information module, to be installed beside the driver with a `TestPrinter`.
[[nodiscard]] std::wstring DeviceInformationModuleFile();
/// The stand-in for the maker's download module, to be installed beside the driver.
[[nodiscard]] std::wstring DownloadModuleFile();
/// The stand-in for the port's language monitor, to be installed beside the driver.
[[nodiscard]] std::wstring LanguageMonitorFile();

}  // namespace velmo
