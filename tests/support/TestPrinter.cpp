#include "support/TestPrinter.h"

#include "base/Library.h"
#include "winspool/SpoolerKeys.h"

namespace velmo {
namespace {

int printersMade = 0;
int printersAlive = 0;

void ForgetUserState() {
    RegistryKey::OpenCurrentUser(KEY_ALL_ACCESS).DeleteTree(kVendorKeyPath);
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kFormsKeyPath.c_str());
}

/// Every driver keeps its files in one folder, and the driver finds a stand-in module there by its name, whichever
/// driver brought it. So the stand-ins that an earlier program installed are taken out before a program installs its
/// first printer, or a printer installed without one would find it.
void RemoveStandInModules() {
    const std::wstring folder = InstalledDriverFolder();
    for (const std::wstring& module : {DeviceInformationModuleFile(), DownloadModuleFile(), LanguageMonitorFile()}) {
        const std::wstring path = JoinPath(folder, FindFileName(module));
        const bool gone = DeleteFileW(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND ||
                          GetLastError() == ERROR_PATH_NOT_FOUND;
        Require(gone, L"remove " + path);
    }
}

/// Installs the built driver, and clears what an earlier run may have left. Once is enough for a program.
const DriverPackage& BuiltDriver() {
    static const DriverPackage package = [] {
        RemoveStandInModules();
        DriverPackage built = DriverPackage::Built();
        InstallDriver(built);
        ForgetUserState();
        return built;
    }();
    return package;
}

std::wstring DriverWith(const std::vector<std::wstring>& files) {
    DriverPackage package = BuiltDriver();
    if (files.empty()) return package.name;
    package.name += L" Variant " + std::to_wstring(printersMade);
    for (const std::wstring& file : files) package.Add(file);
    InstallDriver(package);
    return package.name;
}

}  // namespace

TestPrinter::TestPrinter(std::optional<DeviceModel> model, const std::vector<std::wstring>& files)
    : name_(L"Velmo Test " + std::to_wstring(++printersMade)) {
    AddBarePrinter(name_, DriverWith(files));
    if (model) InitialisePrinter(name_, *model);
    opened_ = OpenedPrinter::Open(name_, PRINTER_ALL_ACCESS);
    Require(static_cast<bool>(opened_), L"open " + name_);
    Printer::operator=(opened_);
    ++printersAlive;
}

TestPrinter::~TestPrinter() {
    DeleteBarePrinter(name_);
    if (--printersAlive == 0) ForgetUserState();
}

std::wstring TestPrinter::interfaceModuleFile() const {
    const auto driver = GetPrinterDriverInfo<DRIVER_INFO_2W>();
    Require(static_cast<bool>(driver), L"ask for the printer's driver");
    return driver->pConfigFile;
}

RegistryKey TestPrinter::OpenSpoolerKey() const {
    auto key = RegistryKey::Open(HKEY_LOCAL_MACHINE, std::wstring(kPrintersKeyPath) + L"\\" + name_, KEY_ALL_ACCESS);
    Require(static_cast<bool>(key), L"open the spooler's key of the printer");
    return key;
}

namespace {

std::wstring BesideProgram(std::wstring_view file) {
    const std::wstring program = ModulePath(nullptr);
    return JoinPath(program.substr(0, program.size() - FindFileName(program).size()), file);
}

}  // namespace

std::wstring DeviceInformationModuleFile() {
    return BesideProgram(L"VlxQUOR2.dll");
}

std::wstring DownloadModuleFile() {
    return BesideProgram(L"VlxTOBRA.dll");
}

std::wstring LanguageMonitorFile() {
    return BesideProgram(L"VLAS0MTK.DLL");
}

void TestPrinter::MoveToPort(std::wstring port) const {
    const auto info = GetPrinterInfo<PRINTER_INFO_2W>();
    Require(static_cast<bool>(info), L"read the printer's information");
    PRINTER_INFO_2W moved = *info;
    moved.pPortName = port.data();
    moved.pSecurityDescriptor = nullptr;
    Require(SetPrinterInfo(moved), L"move the printer to another port");
}

}  // namespace velmo
