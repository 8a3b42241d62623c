// A long day at the sheets: clicked at random, opened and closed again and again, and the DLL loaded afresh.

#include <doctest/doctest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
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

/// Windows draw with device contexts from a cache that the system keeps, each context with its visible region and
/// its drawing surface. An entry stays tied to the window that drew with it last until that window goes; the cache
/// grows whenever every entry is taken or tied, up to a size of its own (64 under Wine), and never shrinks. So how far
/// it grows in a round depends on how many of a sheet's controls had painted by the time the sheet closed, and a bare
/// window with as many controls makes it grow alike. Past that size a tied entry is taken over rather than the cache
/// grown. These contexts are taken until the cache grows past that size, and all but a few are held through the
/// rounds: a context that the driver takes and never gives back then grows the cache within a few rounds.
class HeldDeviceContexts {
public:
    HeldDeviceContexts() {
        constexpr size_t kPastCacheSize = 96;
        constexpr size_t kMostTaken = 1'024;
        bool grew = false;
        while ((held_.size() < kPastCacheSize || !grew) && held_.size() < kMostTaken) {
            const DWORD objects = DrawingObjects();
            held_.emplace_back();
            REQUIRE(held_.back());
            grew = DrawingObjects() > objects;
        }
        REQUIRE(grew);
        for (int freed = 0; freed < kLeftFree; ++freed) held_.pop_back();
    }

    /// How many entries the rounds have to themselves.
    static constexpr int kLeftFree = 8;

private:
    std::deque<WindowDc> held_;
};

/// The visual style loads the pictures of a kind of control when one is first drawn, and keeps them for the process:
/// a round that closes a sheet before its check boxes have painted loads none, a later one does, at no fixed round.
/// So a bare window draws each kind of control that the sheets have, in each state, before the count.
void DrawEachKindOfControl() {
    struct Kind {
        const wchar_t* windowClass;
        DWORD style;
    };
    constexpr Kind kKinds[] = {
        {WC_BUTTONW, BS_PUSHBUTTON},
        {WC_BUTTONW, BS_DEFPUSHBUTTON},
        {WC_BUTTONW, BS_AUTOCHECKBOX},
        {WC_BUTTONW, BS_AUTORADIOBUTTON},
        {WC_BUTTONW, BS_AUTO3STATE},
        {WC_BUTTONW, BS_GROUPBOX},
        {WC_STATICW, SS_LEFT},
        {WC_EDITW, WS_BORDER},
        {WC_COMBOBOXW, CBS_DROPDOWNLIST},
        {WC_COMBOBOXW, CBS_DROPDOWN},
        {WC_LISTBOXW, WS_VSCROLL},
        {WC_SCROLLBARW, SBS_VERT},
        {WC_SCROLLBARW, SBS_HORZ},
        {TRACKBAR_CLASSW, 0},
        {UPDOWN_CLASSW, 0},
        {WC_LISTVIEWW, LVS_REPORT},
        {WC_TABCONTROLW, 0},
        {WC_TREEVIEWW, 0},
    };
    constexpr int kRowHeight = 26;
    const UniqueWindow frame(CreateWindowExW(0, WC_DIALOG, L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400,
                                             kRowHeight * static_cast<int>(std::size(kKinds)) + 40, nullptr, nullptr,
                                             nullptr, nullptr));
    REQUIRE(frame);
    std::vector<HWND> controls;
    for (const Kind& kind : kKinds) {
        const int top = kRowHeight * static_cast<int>(controls.size());
        controls.push_back(CreateWindowExW(0, kind.windowClass, L"Text", WS_CHILD | WS_VISIBLE | kind.style, 4, top,
                                           200, kRowHeight - 2, frame.get(), nullptr, nullptr, nullptr));
        REQUIRE(controls.back() != nullptr);
    }
    const auto draw = [](HWND control) {
        RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    };
    UpdateWindow(frame.get());
    for (const BOOL enabled : {FALSE, TRUE}) {
        for (size_t index = 0; index < controls.size(); ++index) {
            const HWND control = controls[index];
            EnableWindow(control, enabled);
            draw(control);
            if (std::wstring_view(kKinds[index].windowClass) != WC_BUTTONW) continue;
            for (const WPARAM check : {BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE}) {
                SendMessageW(control, BM_SETCHECK, check, 0);
                for (const BOOL pushed : {TRUE, FALSE}) {
                    SendMessageW(control, BM_SETSTATE, pushed, 0);
                    draw(control);
                }
            }
        }
    }
}

/// Usage after `rounds` more rounds is no more than noise and the allowance above usage after a few, once the
/// system's own caches of drawing objects are as full as the rounds could make them.
template <typename Round>
void CheckFlat(int rounds, Allowance allowance, Round round) {
    constexpr int kWarmUpRounds = 3;
    constexpr size_t kSlackBytes = size_t{2} << 20;
    constexpr DWORD kHandleSlack = 4;
    constexpr DWORD kDrawingObjectSlack = 8;
    DrawEachKindOfControl();
    const HeldDeviceContexts held;
    for (int warmUp = 0; warmUp < kWarmUpRounds; ++warmUp) round(warmUp);
    const ProcessUsage before = ProcessUsage::Now();
    const std::string objectsBefore = test::DescribeDrawingObjects();
    for (int index = 0; index < rounds; ++index) round(index);
    const ProcessUsage after = ProcessUsage::Now();
    const std::string objectsAfter = test::DescribeDrawingObjects();
    std::printf("drawing objects before %d rounds: %s\nand after: %s\n", rounds, objectsBefore.c_str(),
                objectsAfter.c_str());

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
    {
        // A context kept past the free entries shows.
        const DWORD objects = DrawingObjects();
        std::deque<WindowDc> kept(HeldDeviceContexts::kLeftFree + 1);
        REQUIRE(DrawingObjects() > objects);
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
        // A sheet that ends before it shows has given the user nothing, and would leave the walk no action to count.
        if (driver.finished()) driver.Finish();
        REQUIRE_MESSAGE(!driver.finished(), "The sheet ended before it showed a window");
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

/// The long run shows every device type, in eight parts that run side by side; the short run shows a sample of ten
/// types, in the first part.
void ShowEveryPage(size_t part) {
    constexpr size_t kParts = 8;
    const std::span<const DeviceTypeTableRow> types = GetDeviceTypeTable();
    std::vector<DeviceTypeId> shown;
    if (test::IsLongFuzzRun()) {
        for (size_t index = types.size() * (part - 1) / kParts; index < types.size() * part / kParts; ++index) {
            shown.push_back(types[index].id);
        }
    } else if (part == 1) {
        std::mt19937 random(3);
        for (int round = 0; round < 10; ++round) shown.push_back(types[random() % types.size()].id);
    }
    for (const DeviceTypeId type : shown) {
        CAPTURE(std::to_underlying(type.category));
        CAPTURE(type.index);
        std::printf("device type %u.%u\n", static_cast<unsigned>(type.category), type.index);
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

#define DEVICE_TYPE_PAGES(part)                                                            \
    TEST_CASE("each device type in part " #part " of 8 shows every page of both sheets") { \
        ShowEveryPage(part);                                                               \
    }

DEVICE_TYPE_PAGES(1)
DEVICE_TYPE_PAGES(2)
DEVICE_TYPE_PAGES(3)
DEVICE_TYPE_PAGES(4)
DEVICE_TYPE_PAGES(5)
DEVICE_TYPE_PAGES(6)
DEVICE_TYPE_PAGES(7)
DEVICE_TYPE_PAGES(8)

#undef DEVICE_TYPE_PAGES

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
