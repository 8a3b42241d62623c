// A long day at the sheets: clicked at random, opened and closed again and again, and the DLL loaded afresh.

#include <doctest/doctest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "base/Library.h"
#include "base/PrinterInterface.h"
#include "devicetype/DeviceTypeTable.h"
#include "host/DialogWalk.h"
#include "host/Settings.h"
#include "support/EventLogSpy.h"
#include "support/FaultTrace.h"
#include "support/FuzzRounds.h"
#include "support/ProcessUsage.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

using test::DrawingObjects;
using test::ProcessUsage;
using test::Windows;

/// What a round may leave behind for good, though nothing of the driver's own does.
struct Allowance {
    size_t bytes = 2048;  // the allocator and Wine keep some memory for reuse
    DWORD handles = 0;
};

/// Usage after `rounds` more rounds is no more than noise and the allowance above usage after a few.
template <typename Round>
void CheckFlat(int rounds, Allowance allowance, Round round) {
    constexpr int kWarmUpRounds = 3;
    constexpr size_t kSlackBytes = size_t{2} << 20;
    constexpr DWORD kHandleSlack = 4;
    // The system keeps device contexts for windows' drawing in a cache of its own, each with its region and surface.
    // It grows in the first twenty rounds or so, by dozens of objects in steps at no fixed round, and stays once it
    // is full. So usage is measured once that many rounds in a row have changed no drawing object; growth that goes on
    // past the longest warm-up is for the check to find.
    constexpr int kSettledRounds = 10;
    constexpr int kLongestWarmUp = 80;
    constexpr DWORD kDrawingObjectSlack = 8;
    for (int warmUp = 0; warmUp < kWarmUpRounds; ++warmUp) round(warmUp);
    for (int warmUp = kWarmUpRounds, settled = 0; settled < kSettledRounds && warmUp < kLongestWarmUp; ++warmUp) {
        const DWORD objects = DrawingObjects();
        round(warmUp);
        settled = DrawingObjects() == objects ? settled + 1 : 0;
    }
    const ProcessUsage before = ProcessUsage::Now();
    const std::string objectsBefore = test::DescribeDrawingObjects();
    for (int index = 0; index < rounds; ++index) round(index);
    const ProcessUsage after = ProcessUsage::Now();
    const std::string objectsAfter = test::DescribeDrawingObjects();

    // Each measure is seen to count something, or the check would prove nothing.
    REQUIRE(before.heapBytes > 0);
    REQUIRE(before.handles > 0);
    {
        const DWORD windows = Windows();
        const DWORD objects = DrawingObjects();
        const UniqueWindow window(
            CreateWindowExW(0, WC_STATICW, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
        const UniqueBrush brush(CreateSolidBrush(RGB(1, 2, 3)));
        REQUIRE(Windows() == windows + 1);
        REQUIRE(DrawingObjects() == objects + 1);
    }
    CAPTURE(before.drawingObjects);
    CAPTURE(after.drawingObjects);
    CAPTURE(objectsBefore);
    CAPTURE(objectsAfter);
    CAPTURE(before.heapBytes);
    CAPTURE(after.heapBytes);
    CAPTURE(before.privateBytes);
    CAPTURE(after.privateBytes);
    const auto count = static_cast<size_t>(rounds);
    CHECK(after.heapBytes <= before.heapBytes + kSlackBytes + allowance.bytes * count);
    CHECK(after.privateBytes <= before.privateBytes + kSlackBytes + allowance.bytes * count);
    CHECK(after.handles <= before.handles + kHandleSlack + allowance.handles * static_cast<DWORD>(rounds));
    CHECK(after.windows <= before.windows);
    CHECK(after.drawingObjects <= before.drawingObjects + kDrawingObjectSlack);
}

void OpenAndLeave(const TestPrinter& printer, int round) {
    const bool preferences = round % 2 == 0;
    WindowDriver driver([&] {
        if (preferences) {
            static_cast<void>(EditSettings(printer, GetDefaultSettings(printer)));
        } else {
            EditPrinterProperties(printer);
        }
    });
    driver.top().Answer(round % 4 < 2 ? IDCANCEL : IDOK);
    driver.Finish();
}

/// Random walks over one sheet and the dialogs it opens, seed after seed, until `actions` are made. Each walk's seed
/// is in the report of a fault, with the event that the crash guard logged and the stack of the fault: the run can be
/// made again from its first seed, which `QTRX_FUZZ_SEED` sets, since a walk meets what the walks before it stored.
void ClickAtRandom(DeviceModel model, void (*edit)(const Printer&), uint32_t firstSeed, int actions) {
    const TestPrinter printer(model);
    const UniqueModule driverModule = LoadLibraryAt(printer.interfaceModuleFile());
    const EventLogSpy crashes(driverModule.get());
    const test::FaultTrace faults(driverModule.get());
    uint32_t seed = firstSeed;
    for (int done = 0; done < actions; ++seed) {
        CAPTURE(seed);
        // A window that will not close ends the process before the report: the seed is told as each walk begins.
        std::printf("walk from seed %u\n", seed);
        std::fflush(stdout);
        WindowDriver driver([&] { edit(printer); });
        done += WalkAtRandom(driver, seed, actions - done);
        driver.CancelDownTo(0);
        driver.Finish();
        REQUIRE_MESSAGE(crashes.events().empty(), (crashes.Describe() + faults.Describe()));
    }
}

int RandomActions() {
    return test::FuzzRounds(200, 5'000);
}

TEST_CASE("random clicks and keys over the colour printer's preferences and their dialogs fault nowhere") {
    ClickAtRandom(DeviceModel::Colour, EditUserDefaults, test::FirstSeed(1), RandomActions());
}

TEST_CASE("random clicks and keys over the colour printer's properties and their dialogs fault nowhere") {
    ClickAtRandom(DeviceModel::Colour, EditPrinterProperties, test::FirstSeed(1'001), RandomActions());
}

TEST_CASE("random clicks and keys over the mono printer's preferences and their dialogs fault nowhere") {
    ClickAtRandom(DeviceModel::Mono, EditUserDefaults, test::FirstSeed(2'001), RandomActions());
}

TEST_CASE("random clicks and keys over the mono printer's properties and their dialogs fault nowhere") {
    ClickAtRandom(DeviceModel::Mono, EditPrinterProperties, test::FirstSeed(3'001), RandomActions());
}

TEST_CASE("each device type shows every page of both sheets") {
    // The short run opens a sample of the types, the long one every type.
    const std::span<const DeviceTypeTableRow> types = GetDeviceTypeTable();
    const size_t count = test::IsLongFuzzRun() ? types.size() : 10;
    std::mt19937 random(3);
    for (size_t round = 0; round < count; ++round) {
        const DeviceTypeId type = types[test::IsLongFuzzRun() ? round : random() % types.size()].id;
        CAPTURE(std::to_underlying(type.category));
        CAPTURE(type.index);
        const TestPrinter printer(static_cast<DeviceModel>(MAKELONG(type.index, std::to_underlying(type.category))));
        const UniqueModule driverModule = LoadLibraryAt(printer.interfaceModuleFile());
        const EventLogSpy crashes(driverModule.get());
        for (void (*edit)(const Printer&) : {EditUserDefaults, EditPrinterProperties}) {
            WindowDriver driver([&] { edit(printer); });
            int pages = 0;
            WalkPages(driver, [&](const Window&, const std::wstring&) { ++pages; });
            CHECK(pages > 1);
            driver.CancelDownTo(0);
            driver.Finish();
        }
        CHECK_MESSAGE(crashes.events().empty(), crashes.Describe());
    }
}

TEST_CASE("opening and closing the sheets leaves memory, handles and windows as they were") {
    const TestPrinter printer(DeviceModel::Colour);
    CheckFlat(test::FuzzRounds(16, 1'000), {}, [&](int round) { OpenAndLeave(printer, round); });
}

TEST_CASE("the DLL loads and unloads a hundred times, and keeps nothing of its own") {
    const TestPrinter printer(DeviceModel::Mono);
    // Other cases keep the installed DLL loaded, so a copy of its own name is the one that comes and goes.
    const std::wstring installed = printer.interfaceModuleFile();
    const std::wstring copy = installed.substr(0, installed.size() - 4) + L"-loaded.dll";
    REQUIRE(CopyFileW(installed.c_str(), copy.c_str(), FALSE));

    // The C++ runtime that is linked in keeps, for each load, its exception emergency pool and the semaphore of its
    // guard for static objects: it never frees them, and the driver cannot.
    constexpr Allowance kRuntimeKeeps{.bytes = 80 * 1024, .handles = 1};
    CheckFlat(test::FuzzRounds(12, 100), kRuntimeKeeps, [&](int) {
        UniqueModule module = LoadLibraryAt(copy);
        REQUIRE(module);
        const auto capabilities = FindExport<decltype(DrvDeviceCapabilities)>(module.get(), "DrvDeviceCapabilities");
        REQUIRE((capabilities != nullptr));
        CHECK(capabilities(printer.handle(), std::wstring(printer.name()).data(), DC_PAPERS, nullptr, nullptr) > 0);
        module.reset();
        CHECK(GetModuleHandleW(copy.c_str()) == nullptr);
    });
    DeleteFileW(copy.c_str());
}

}  // namespace
}  // namespace velmo
