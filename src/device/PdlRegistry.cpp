#include "device/PdlRegistry.h"

#include <algorithm>

#include "base/Registry.h"

namespace velmo {
namespace {

constexpr size_t kLongestPrinterName = 255;

constexpr std::wstring_view kZepl4 = L"ZEPL4";
constexpr std::wstring_view kZeplLx = L"ZEPLLX";
constexpr std::wstring_view kKrv = L"KRV II";

struct LanguageBranch {
    PdlCode language;
    std::wstring_view branch;
};

constexpr LanguageBranch kLanguageBranches[] = {
    {PdlCode::Zepl4, kZepl4}, {PdlCode::Pcl5e, L"PCL5e"},     {PdlCode::Pcl5c, L"PCL5c"},
    {PdlCode::Pcl6, L"PCL6"}, {PdlCode::PostScript3, L"PS3"}, {PdlCode::ZeplLX, kZeplLx},
};

struct DriverNameBranch {
    std::wstring_view word;
    std::wstring_view branch;
};

/// The first word that a driver's name contains decides.
constexpr DriverNameBranch kDriverNameBranches[] = {
    {L"ZEPLLX", kZeplLx}, {L"ZEPL", kZepl4},    {L"TRUSK2", kZeplLx}, {L"KRV II", kZeplLx},
    {L"KRVII", kKrv},     {L"PCL5c", L"PCL5c"}, {L"PCL5e", L"PCL5e"}, {L"PCL6", L"PCL6"},
    {L"PS3", L"PS3"},     {L"JQO", kZeplLx},    {L"WYX", kZeplLx},
};

bool HasZeplLxFile(const Printer& printer) {
    const auto driver = printer.GetPrinterDriverInfo<DRIVER_INFO_3W>();
    return driver && std::ranges::any_of(SplitMultiString(driver->pDependentFiles), [](std::wstring_view path) {
               return FindFileName(path).contains(L"VLTK0411");
           });
}

std::optional<std::wstring> PathInBranch(std::wstring_view branch, std::wstring_view printerName,
                                         std::wstring_view subKey) {
    const std::wstring printerKey = MakePrinterKeyName(printerName);
    std::wstring path = RegistryPath({kVendorKeyPath, branch, printerKey, subKey});
    if (printerKey.empty() || path.size() >= MAX_PATH) return std::nullopt;
    return path;
}

}  // namespace

std::wstring MakePrinterKeyName(std::wstring_view printerName) {
    if (printerName.size() > kLongestPrinterName) return {};
    if (printerName.starts_with(L"\\\\")) printerName.remove_prefix(2);
    std::wstring name;
    std::ranges::unique_copy(printerName, std::back_inserter(name),
                             [](wchar_t a, wchar_t b) { return a == L'\\' && b == L'\\'; });
    return name;
}

std::optional<std::wstring> BuildPdlKeyPath(PdlCode language, std::wstring_view printerName, std::wstring_view subKey) {
    const auto row = std::ranges::find(kLanguageBranches, language, &LanguageBranch::language);
    if (row == std::end(kLanguageBranches)) return std::nullopt;
    return PathInBranch(row->branch, printerName, subKey);
}

std::optional<std::wstring_view> FindBranchOfDriverName(std::wstring_view driverName) {
    for (const DriverNameBranch& row : kDriverNameBranches) {
        if (driverName.contains(row.word)) return row.branch;
    }
    return std::nullopt;
}

std::optional<std::wstring_view> GetPdlRegistrySubkey(const Printer& printer) {
    const auto info = printer.GetPrinterInfo<PRINTER_INFO_2W>();
    if (!info) return std::nullopt;
    if (const auto branch = FindBranchOfDriverName(ZStringView(info->pDriverName))) return branch;
    return HasZeplLxFile(printer) ? kZeplLx : kKrv;
}

std::optional<std::wstring> BuildPrinterRegistryPath(const Printer& printer, std::wstring_view printerName,
                                                     std::wstring_view subKey) {
    const auto branch = GetPdlRegistrySubkey(printer);
    return branch ? PathInBranch(*branch, printerName, subKey) : std::nullopt;
}

std::optional<std::wstring> GetDriverFolderOfPrinter(ZStringView printerName) {
    const OpenedPrinter printer = OpenedPrinter::OpenWithBestAccess(printerName);
    if (!printer) return std::nullopt;
    const auto driver = printer.GetPrinterDriverInfo<DRIVER_INFO_2W>();
    if (!driver) return std::nullopt;
    const ZStringView path = driver->pDriverPath;
    // A path without a folder names no place to look in.
    const size_t cut = path.rfind(L'\\');
    if (cut == ZStringView::npos || cut == 0) return std::nullopt;
    return std::wstring(path.substr(0, cut));
}

}  // namespace velmo
