/*
 * Copies a driver's files to the spooler's upload folder, registers the driver from there, and
 * then brings a printer up on it in steps. The steps build on one another: the driver must be
 * registered before a printer can change to it, and the printer must exist before it can be
 * initialised. Steps hand their results on through the spooler and the registry, not through
 * objects in memory. A failed system call usually ends the work by way of `Require`, which leaves
 * the steps before it in effect.
 */
#include "host/Installation.h"

#include <algorithm>
#include <cstdlib>

#include "base/PrinterInterface.h"
#include "base/SplitPrinterData.h"
#include "device/DeviceRecord.h"
#include "host/HostError.h"
#include "host/Settings.h"
#include "winspool/DriverModule.h"

namespace velmo {
namespace {

constexpr std::wstring_view kRenderingModule = L"Qtrx90R.DLL";
constexpr std::wstring_view kDataExtension = L".XPD";
constexpr std::wstring_view kCustomizationExtension = L".VOV";
constexpr DWORD kUserModeDriverVersion = 3;

/// What the set-up program leaves for the driver to find at the initialise event.
struct TypeSelection {
    DeviceModel model;
    // Stays zero-filled in `InitialisePrinter`, but is written all the same, because the registry
    // value holds the whole struct.
    wchar_t typeFile[MAX_PATH];
};

// The length is compared first because `substr` would throw on an offset that had wrapped below
// zero. For "a.xpd" and ".XPD" the offset is 5 - 4 = 1, and ".xpd" matches without regard to case.
bool EndsWith(std::wstring_view path, std::wstring_view ending) {
    return path.size() >= ending.size() && EqualsIgnoringCase(path.substr(path.size() - ending.size()), ending);
}

/// Takes the file whose name ends so out of `files`.
std::wstring TakeFile(std::vector<std::wstring>& files, std::wstring_view ending) {
    // Takes the first match and leaves any further one in `files`. `InstallDriver` relies on the
    // removal: what remains there becomes the list of dependent files.
    const auto found = std::ranges::find_if(files, [&](const std::wstring& path) { return EndsWith(path, ending); });
    if (found == files.end()) throw HostError(L"The driver has no file " + std::wstring(ending));
    // Copied before `erase`, which destroys or overwrites the element that `found` points to.
    std::wstring path = *found;
    files.erase(found);
    return path;
}

/// The folder in which the spooler expects the files of a new driver.
std::wstring UploadFolder() {
    wchar_t folder[MAX_PATH]{};
    DWORD size = 0;
    // This call measures the buffer in bytes, hence `sizeof` and not the number of characters.
    Require(GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof(folder), &size),
            L"find the driver folder");
    return folder;
}

/// Where the spooler expects the file `name` of a new driver.
std::wstring UploadPath(std::wstring_view name) {
    return JoinPath(UploadFolder(), name);
}

/// Copies `path` to there, and returns the file's name.
std::wstring Upload(const std::wstring& path) {
    const std::wstring_view name = FindFileName(path);
    // FALSE lets the copy replace a file of that name, so the same driver can be installed
    // repeatedly.
    Require(CopyFileW(path.c_str(), UploadPath(name).c_str(), FALSE), L"copy " + path);
    return std::wstring(name);
}

/// Installs a driver that consists of one empty file, and returns its name.
std::wstring InstallSilentDriver() {
    std::wstring name = L"Silent";
    // OPEN_ALWAYS creates the file on the first run and accepts the one that is there on later
    // runs. No access is requested because nothing is read or written.
    const UniqueKernelHandle file(
        NullIfInvalid(CreateFileW(UploadPath(name).c_str(), 0, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr)));
    // The one file stands in for the driver, the data file and the configuration module, since the
    // structure has a place for each.
    DRIVER_INFO_2W driver{kUserModeDriverVersion, name.data(), nullptr, name.data(), name.data(), name.data()};
    Require(AddPrinterDriverExW(nullptr, 2, reinterpret_cast<BYTE*>(&driver), APD_COPY_ALL_FILES), L"install " + name);
    return name;
}

/// Fits what an administrator would on the Device Settings page, so that every other page has something to show.
void FitOptions(const Printer& printer) {
    struct {
        DeviceOptionHeader header;
        DeviceRecord device;
    } options{};
    // Header and record are stored as one block. Reading it whole first means that the header and
    // the fields not set below go back as they were.
    Require(ReadSplitPrinterData(printer, printer_value::kDeviceOption, WritableBytesOf(options)),
            L"read the device options");

    DeviceRecord& device = options.device;
    device.functions.Set({DeviceFunction::Duplex, DeviceFunction::Shift});
    device.finishing.Set({Finishing::Staple, Finishing::Punch, Finishing::SaddleStitch, Finishing::Fold});
    device.installedTrays.Set({OutputTrayBit::FinisherUpper, OutputTrayBit::FinisherLower});
    device.feed.optionDeck.option = FeedOption::MultiDeck;
    Require(WriteSplitPrinterData(printer, printer_value::kDeviceOption, BytesOf(options)), L"fit the options");
}

}  // namespace

DriverPackage DriverPackage::Built() {
    const ZStringView folder = _wgetenv(L"QTRX_DRIVER_DIR");
    WIN32_FIND_DATAW entry{};
    const UniqueFindHandle search(NullIfInvalid(FindFirstFileW(JoinPath(folder, L"*").c_str(), &entry)));
    // The folder is tested as well as the search, since a pattern built from an empty folder could
    // still match files somewhere else.
    Require(!folder.empty() && search, L"list the folder that QTRX_DRIVER_DIR names");
    DriverPackage package{.name = L"Velmo PCL6"};
    // `FindFirstFileW` has already filled in the first entry, so the body runs before the next one
    // is fetched. The directory test also drops "." and "..".
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            package.files.push_back(JoinPath(folder, entry.cFileName));
    } while (FindNextFileW(search.get(), &entry));
    return package;
}

void DriverPackage::Add(const std::wstring& path) {
    // Adding "new.xpd" first removes each file that ends in ".XPD", in any case of letters. A file
    // with another extension matches neither round and is just appended, even when its name is
    // already in the list.
    for (const std::wstring_view extension : {kDataExtension, kCustomizationExtension}) {
        if (EndsWith(path, extension))
            std::erase_if(files, [&](const auto& file) { return EndsWith(file, extension); });
    }
    files.push_back(path);
}

std::wstring InstalledDriverFolder() {
    return JoinPath(UploadFolder(), std::to_wstring(kUserModeDriverVersion));
}

void InstallDriver(const DriverPackage& package) {
    // A copy, because the next step replaces full paths by bare file names, while the caller's
    // package keeps its paths.
    std::vector<std::wstring> files = package.files;
    std::ranges::transform(files, files.begin(), Upload);
    std::wstring name = package.name;
    // The modules are taken out by name after the upload, so a package that lacks one throws here,
    // with its files copied but no driver registered.
    std::wstring renderingModule = TakeFile(files, kRenderingModule);
    std::wstring interfaceModule = TakeFile(files, package.interfaceModule);
    // The spooler insists on a data file, so a package without one gets a file that the driver will not accept as such.
    const bool hasData = std::ranges::any_of(files, [](const auto& file) { return EndsWith(file, kDataExtension); });
    std::wstring dataFile = hasData ? TakeFile(files, kDataExtension) : renderingModule;
    std::wstring dependentFiles;
    // Builds a list in which a null ends each name and one more ends the list: "a.dll" and "b.dll"
    // give "a.dll\0b.dll\0", and the string's own terminator supplies the last null.
    for (const std::wstring& file : files) dependentFiles += file + L'\0';
    std::wstring dataType = L"RAW";

    // The structure holds bare pointers into the strings above, so these must live, unchanged,
    // until the call returns.
    DRIVER_INFO_3W driver{.cVersion = kUserModeDriverVersion,
                          .pName = name.data(),
                          .pDriverPath = renderingModule.data(),
                          .pDataFile = dataFile.data(),
                          .pConfigFile = interfaceModule.data(),
                          .pDependentFiles = dependentFiles.data(),
                          .pDefaultDataType = dataType.data()};
    Require(AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_ALL_FILES), L"install " + name);
}

void AddBarePrinter(ZStringView name, ZStringView driverName) {
    // `AddPrinterW` refuses a name that is already in use.
    DeleteBarePrinter(name);
    // Unlike Windows, Wine asks a driver about a new printer before the driver has set it up. So the printer starts
    // with a driver that cannot answer, and changes to the real one afterwards.
    static const std::wstring silentDriver = InstallSilentDriver();
    // With `dmDriverExtra` left at zero, the record is the public part alone and carries no
    // driver's private data.
    DEVMODEW plainSettings{};
    plainSettings.dmSpecVersion = DM_SPECVERSION;
    plainSettings.dmSize = sizeof(plainSettings);
    std::wstring printerName(name);
    std::wstring driver = silentDriver;
    std::wstring port = L"LPT1:";
    std::wstring processor = L"WinPrint";
    std::wstring dataType = L"RAW";
    PRINTER_INFO_2W info{.pPrinterName = printerName.data(),
                         .pPortName = port.data(),
                         .pDriverName = driver.data(),
                         .pDevMode = &plainSettings,
                         .pPrintProcessor = processor.data(),
                         .pDatatype = dataType.data(),
                         .Attributes = PRINTER_ATTRIBUTE_LOCAL};
    const UniqueHandle<HANDLE, CloseWith<ClosePrinter>> added(AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info)));
    Require(static_cast<bool>(added), L"add the printer " + printerName);

    // The assignment may move the string's buffer, so `pDriverName` has to be set again. The other
    // fields of `info` go back to the spooler as they were given at creation.
    driver = driverName;
    info.pDriverName = driver.data();
    Require(Printer(added.get()).SetPrinterInfo(info), L"give the printer its driver");
}

void InitialisePrinter(ZStringView name, DeviceModel model) {
    // Must be in the registry before the event is sent, because the driver looks for it while it
    // handles the event.
    const TypeSelection selection{.model = model};
    Require(RegistryKey::Create(HKEY_LOCAL_MACHINE, RegistryPath({kVendorKeyPath, L"Ompcl", name}))
                .WriteBinary(L"TypeSelection", BytesOf(selection)),
            L"choose the device type");
    Require(SendPrinterEvent(name, PRINTER_EVENT_INITIALIZE), L"initialise the printer");

    const OpenedPrinter printer = OpenedPrinter::OpenWithBestAccess(name);
    // Comes before the defaults are asked for, so that the driver's answer can take the fitted
    // options into account.
    if (model == DeviceModel::Colour) FitOptions(printer);
    SettingsBuffer defaults = GetDefaultSettings(printer);
    // Level 8 holds the printer's defaults for all users; the level 9 that `EditUserDefaults`
    // writes belongs to the current user.
    Require(printer.SetPrinterInfo(PRINTER_INFO_8W{defaults.get()}), L"store the default settings");
}

bool SendPrinterEvent(ZStringView name, int event, LPARAM parameter) {
    // The function is called directly in this process, so the driver gets the event without the
    // spooler sending one.
    const auto handle = FindDriverExport<decltype(DrvPrinterEvent)>(OpenedPrinter::Open(name), "DrvPrinterEvent");
    Require(handle != nullptr, L"find DrvPrinterEvent");
    // The export takes a writable name. The temporary string provides one and lives until the call
    // has returned.
    return handle(std::wstring(name).data(), event, PRINTER_EVENT_FLAG_NO_UI, parameter) != FALSE;
}

void DeleteBarePrinter(ZStringView name) {
    // Deleting needs more than the default access. When the printer cannot be opened, nothing
    // happens and nothing is thrown, which lets `AddBarePrinter` call this for a name not yet in
    // use.
    if (const auto printer = OpenedPrinter::Open(name, PRINTER_ALL_ACCESS)) DeletePrinter(printer.handle());
}

}  // namespace velmo
