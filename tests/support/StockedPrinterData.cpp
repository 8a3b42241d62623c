/*
 * Stocks a printer with numbered papers, forms, favourites or device media for as long as an
 * object lives. Each constructor builds its items from a number that counts up from 0 and checks
 * with Require that they were stored. The destructors clear the same store: spooler forms are
 * deleted by name, the other lists are overwritten with an empty one. The printer must outlive the
 * object, as clearing still goes through it.
 */
#include "support/StockedPrinterData.h"

#include <algorithm>

#include "core/customization/Profiles.h"
#include "core/paper/UserFormsStore.h"
#include "device/hooks/Pcl6Hooks.h"
#include "host/HostError.h"

namespace velmo::test {
namespace {

// Form sizes are in thousandths of a millimetre, so the papers start at 150 mm by 220 mm and grow
// by 0.05 mm each.
constexpr LONG kFirstWidth = 150'000;
constexpr LONG kWidthStep = 50;
constexpr LONG kLength = 220'000;
constexpr LONG kMargin = 10'000;

std::wstring Numbered(std::wstring_view stem, int number) {
    return std::wstring(stem) + std::to_wstring(number);
}

SIZEL SizeOf(int number) {
    return {kFirstWidth + number * kWidthStep, kLength};
}

// The result holds edges, not a width and height: paper 3 is 150150 wide, so its area runs from
// 10000 to 140150 across.
RECTL AreaOf(SIZEL size) {
    return {kMargin, kMargin, size.cx - kMargin, size.cy - kMargin};
}

}  // namespace

StoredPapers::StoredPapers(const TestPrinter& printer, int count)
    : core_(CreateCoreContext({.printer = printer.handle(),
                               .printerName = printer.name(),
                               .module = ModuleHandle(),
                               .resourceModule = ModuleHandle()},
                              GetPdlHookTable())) {
    Require(core_ != nullptr, L"create a core context");
    FormsList forms;
    for (int number = 0; number < count; ++number) {
        const SIZEL size = SizeOf(number);
        forms.push_back({FormKind::UserStore, Numbered(L"Own paper ", number), size, AreaOf(size)});
    }
    Require(StoreUserForms(*core_, forms), L"store the user's papers");
}

StoredPapers::~StoredPapers() {
    StoreUserForms(*core_, {});
}

SpoolerForms::SpoolerForms(const Printer& printer, int count) : printer_(printer) {
    for (int number = 0; number < count; ++number) {
        std::wstring name = Numbered(L"Spooler form ", number);
        const SIZEL size = SizeOf(number);
        Require(printer.AddFormEntry(
                    {.Flags = FORM_USER, .pName = name.data(), .Size = size, .ImageableArea = AreaOf(size)}),
                L"add a form");
        // Noted only once the form was added, so the destructor deletes just those names.
        names_.push_back(std::move(name));
    }
}

SpoolerForms::~SpoolerForms() {
    for (const std::wstring& name : names_) printer_.DeleteFormEntry(name);
}

Favourites::Favourites(const Printer& printer, int count) : printer_(printer) {
    std::vector<ProfileTableRow> rows;
    for (int number = 0; number < count; ++number) {
        ProfileTableRow& row =
            rows.emplace_back(ProfileTableRow{.kind = ProfileKind::Printer, .id = static_cast<uint16_t>(number + 1)});
        CopyText(row.name, Numbered(L"Favourite ", number));
    }
    Require(WriteProfileTable(printer, rows), L"write the favourites");
}

Favourites::~Favourites() {
    WriteProfileTable(printer_, {});
}

DeviceMedia::DeviceMedia(const Printer& printer, int count) : store_(printer, PdlCode::Pcl6, L"") {
    // Nothing is written for no media, though the destructor still saves an empty list.
    if (count == 0) return;
    std::vector<DeviceMediaRow> rows;
    for (int number = 0; number < count; ++number) {
        // Ids count from 1, so up to 65535 rows get distinct ids other than 0.
        DeviceMediaRow& row = rows.emplace_back(
            DeviceMediaRow{.key = {BrandId{1}, MediaId{static_cast<uint16_t>(number + 1)}}, .weight = 80, .name = {}});
        const std::string name = "Device medium " + std::to_string(number);
        // The copy brings no terminating null; the zeroed name supplies it.
        std::ranges::copy(name, row.name);
    }
    Require(store_.SaveDeviceMediaList(rows, 0), L"store the device's media");
}

DeviceMedia::~DeviceMedia() {
    store_.SaveDeviceMediaList({}, 0);
}

}  // namespace velmo::test
