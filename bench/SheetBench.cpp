// Printing Preferences as a user meets it: opening the sheet, one change on a page, and the memory that the open sheet
// holds. The driver's own share of the time is sampled: another thread stops the sheet's thread again and again and
// looks whether it was inside the driver's code, so that the platform's work, the painting of its controls and the
// calls into the spooler do not count. The platform calls of each opening, each change, each turn to a page and each
// dialog's opening are counted too, and none of them may ask again what the same one asked before.

#include <doctest/doctest.h>
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "OwnInstructionCount.h"
#include "PlatformMeter.h"
#include "UI/registry/DialogRegistry.h"
#include "UI/registry/DialogRows.h"
#include "base/Text.h"
#include "context/DriverContext.h"
#include "context/window/PropertyPages.h"
#include "host/DialogWalk.h"
#include "host/HostError.h"
#include "host/Settings.h"
#include "host/WindowDriver.h"
#include "ids/PageSetup.h"
#include "support/DialogSetUp.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 6;
/// One change takes too little time for the samples of one; these many in a row have enough.
constexpr int kChanges = 40;
constexpr auto kSamplePause = std::chrono::microseconds(200);

/// The share of a thread's time that it spends inside one module, by sampling where it stands.
class OwnTimeSampler {
public:
    explicit OwnTimeSampler(HMODULE module) {
        MODULEINFO info{};
        GetModuleInformation(GetCurrentProcess(), module, &info, sizeof(info));
        first_ = reinterpret_cast<DWORD64>(info.lpBaseOfDll);
        last_ = first_ + info.SizeOfImage;
    }

    /// Samples `thread` until `Stop`. It may be called on that thread; it makes no test assertions.
    void Start(DWORD thread) {
        target_.reset(OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, thread));
        inside_ = 0;
        total_ = 0;
        running_ = true;
        sampler_.reset(CreateThread(nullptr, 0, &OwnTimeSampler::Run, this, 0, nullptr));
    }

    long samples() const { return total_; }

    /// The share of the samples that found the thread inside the module.
    double Stop() {
        running_ = false;
        REQUIRE(sampler_);
        WaitForSingleObject(sampler_.get(), INFINITE);
        REQUIRE(total_ > 0);
        return static_cast<double>(inside_) / total_;
    }

private:
    static DWORD WINAPI Run(void* self) {
        auto& sampler = *static_cast<OwnTimeSampler*>(self);
        // A pause between samples leaves the thread to run at nearly its usual pace.
        while (sampler.running_) {
            sampler.Sample();
            for (const auto resume = Clock::now() + kSamplePause; Clock::now() < resume;) YieldProcessor();
        }
        return 0;
    }

    void Sample() {
        if (!target_ || SuspendThread(target_.get()) == static_cast<DWORD>(-1)) return;
        CONTEXT registers{.ContextFlags = CONTEXT_CONTROL};
        const bool read = GetThreadContext(target_.get(), &registers) != FALSE;
        ResumeThread(target_.get());
        if (!read) return;
        ++total_;
        if (registers.Rip >= first_ && registers.Rip < last_) ++inside_;
    }

    DWORD64 first_ = 0;
    DWORD64 last_ = 0;
    UniqueKernelHandle target_;
    UniqueKernelHandle sampler_;
    std::atomic<bool> running_ = false;
    long inside_ = 0;
    long total_ = 0;
};

double Milliseconds(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

/// The committed private memory of the process, region by region, since Wine counts no private usage.
SIZE_T PrivateBytes() {
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (auto* address = static_cast<const char*>(nullptr);
         VirtualQuery(address, &region, sizeof(region)) == sizeof(region); address += region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    }
    return total;
}

/// Printing Preferences as an application opens it: it knows the size of the settings from an earlier call of its
/// own, so the meter's span begins with the call that shows the sheet, on the sheet's thread.
void ShowPreferences(const TestPrinter& printer, const SettingsBuffer& settings, const std::function<void()>& begin) {
    SettingsBuffer input = settings;
    SettingsBuffer output(settings.bytes().size());
    std::wstring name = printer.name();
    begin();
    DocumentPropertiesW(nullptr, printer.handle(), name.data(), output.get(), input.get(),
                        DM_IN_PROMPT | DM_IN_BUFFER | DM_OUT_BUFFER);
}

void ShowPreferences(const TestPrinter& printer, const SettingsBuffer& settings, PlatformMeter& meter) {
    ShowPreferences(printer, settings, [&] { meter.Begin(); });
}

/// Ends a span of the meter, which keeps it with the others of `lane`, and checks that it asked nothing twice. A span
/// that calls the platform not at all was not measured: the driver's windows cannot be made or shown without it.
void CheckNoRepeats(PlatformMeter& meter, const std::string& what, size_t lane = 0) {
    const PlatformMeter::SpanCalls span = meter.End(lane);
    if (span.repeats != 0) std::printf("%s asked %d questions again\n", what.c_str(), span.repeats);
    CAPTURE(what);
    CHECK(span.calls > 0);
    CHECK(span.repeats == 0);
}

/// Opens a sheet, then turns to each of its pages and opens each dialog that they lead to, and cancels it. `edit`
/// begins the meter's span.
void WalkMeasured(const char* title, const std::function<void(PlatformMeter&)>& edit) {
    PlatformMeter meter(LoadLibraryW(L"Qtrx90ui.dll"));
    WindowDriver driver([&] { edit(meter); });
    CheckNoRepeats(meter, std::string("opening ") + title);
    PrintCost((std::string("Opening ") + title + ", the platform's part").c_str(), meter.Cost());
    const size_t pages = driver.top().pageTitles().size();
    size_t steps = 0;
    WalkDialogSteps(
        driver, [](const Window&, const std::wstring&) {},
        [&](const std::wstring& path, const std::function<void()>& step) {
            meter.Begin();
            step();
            CheckNoRepeats(meter, title + std::string(": ") + WideToMultiByte(path, CP_UTF8));
            ++steps;
        });
    driver.CancelDownTo(0);
    driver.Finish();
    const CallCost cost = meter.Cost();
    std::printf("%s and %zu turns to a page or openings of a dialog: %g platform calls each, %g of them repeats\n",
                title, steps, cost.calls(), cost.repeats());
    // Beyond its pages, the walk must have opened dialogs for their openings to be counted.
    INFO(std::string(title));
    CHECK(steps > pages);
}

/// The platform calls of an opening of Printing Preferences, the mean of the openings after the first, and of a change
/// on Page Setup, by function: the most that the bench counted, and for the functions of windows, whose calls follow
/// the painting, and the mapping of memory, which follows how the blocks fall into the arena's chunks, a quarter more
/// and at least two. The reads of values, files and resources are budgeted exactly, and so is the measuring of the
/// screen, once for all the pages.
constexpr CallBudget kOpeningCalls[] = {
    {"BitBlt", 13},
    {"CheckDlgButton", 10},
    {"CoInitializeEx", 1},
    {"CreateBitmap", 3},
    {"CreateCompatibleDC", 9},
    {"CreateFileW", 1},
    {"CreateFontIndirectW", 3},
    {"DefSubclassProc", 502},
    {"DeleteDC", 9},
    {"DeleteObject", 22},
    {"DestroyIcon", 9},
    {"DrawFocusRect", 3},
    {"DrawIcon", 3},
    {"DrawIconEx", 3},
    {"DrawTextW", 5},
    {"EnableWindow", 272},
    {"EnumDisplayMonitors", 1},
    {"EnumFormsW", 1},
    {"EqualRect", 200},
    {"FillRect", 8},
    {"FindResourceW", 6},
    {"FindWindowExW", 3},
    {"GetClassNameW", 191},
    {"GetCurrentThreadStackLimits", 1},
    {"GetDC", 7},
    {"GetDeviceCaps", 18},
    {"GetDialogBaseUnits", 3},
    {"GetDlgItem", 549},
    {"GetFileSizeEx", 1},
    {"GetFocus", 7},
    {"GetIconInfo", 6},
    {"GetLocaleInfoW", 4},
    {"GetModuleFileNameW", 1},
    {"GetMonitorInfoW", 1},
    {"GetObjectW", 14},
    {"GetParent", 4},
    {"GetPrinterDataW", 21},
    {"GetPrinterDriverW", 2},
    {"GetPrinterW", 1},
    {"GetSysColor", 3},
    {"GetSysColorBrush", 8},
    {"GetSystemMetrics", 25},
    {"GetTextColor", 5},
    {"GetTextMetricsW", 1},
    {"GetUserDefaultUILanguage", 1},
    {"GetUserNameW", 1},
    {"GetWindow", 153},
    {"GetWindowLongPtrW", 410},
    {"GetWindowLongW", 1124},
    {"GetWindowRect", 275},
    {"InitCommonControls", 1},
    {"InvalidateRect", 4},
    {"IsChild", 3},
    {"IsWindow", 6},
    {"LoadImageW", 22},
    {"LoadResource", 6},
    {"LoadStringW", 281},
    {"LockResource", 6},
    {"MapDialogRect", 4},
    {"MapWindowPoints", 275},
    {"PropertySheetW", 1},
    {"ReadFile", 6},
    {"RegCloseKey", 2},
    {"RegEnumValueW", 1},
    {"RegOpenCurrentUser", 1},
    {"RegOpenKeyExW", 10},
    {"RegQueryValueExW", 1},
    {"ReleaseDC", 7},
    {"SelectObject", 18},
    {"SendDlgItemMessageW", 18},
    {"SendMessageW", 1173},
    {"SetBkColor", 13},
    {"SetBkMode", 15},
    {"SetDlgItemInt", 6},
    {"SetDlgItemTextW", 4},
    {"SetMapMode", 8},
    {"SetTextColor", 17},
    {"SetWindowLongPtrW", 4},
    {"SetWindowSubclass", 24},
    {"SetWindowTextW", 4},
    {"ShowWindow", 114},
    {"SizeofResource", 6},
    {"VirtualAlloc", 10},
    {"VirtualFree", 2},
};
constexpr CallBudget kChangeCalls[] = {
    {"BeginPaint", 3},
    {"BitBlt", 2},
    {"CreateBitmap", 2},
    {"CreateCompatibleDC", 2},
    {"CreateSolidBrush", 22},
    {"DefSubclassProc", 3},
    {"DeleteDC", 2},
    {"DeleteObject", 22},
    {"DestroyIcon", 3},
    {"DrawIcon", 3},
    {"DrawIconEx", 3},
    {"DrawTextW", 3},
    {"EndPaint", 3},
    {"EqualRect", 47},
    {"FillRect", 21},
    {"FrameRect", 3},
    {"GetClassNameW", 7},
    {"GetClientRect", 3},
    {"GetDC", 3},
    {"GetDeviceCaps", 3},
    {"GetDlgItem", 4},
    {"GetFocus", 4},
    {"GetIconInfo", 3},
    {"GetObjectW", 3},
    {"GetParent", 3},
    {"GetSysColorBrush", 3},
    {"GetSystemMetrics", 3},
    {"GetTextColor", 3},
    {"GetWindowLongPtrW", 18},
    {"GetWindowLongW", 204},
    {"GetWindowRect", 47},
    {"InflateRect", 3},
    {"InvalidateRect", 3},
    {"IsWindowEnabled", 3},
    {"IsWindowVisible", 3},
    {"LoadImageW", 3},
    {"LoadStringW", 1},
    {"MapWindowPoints", 47},
    {"OffsetRect", 3},
    {"ReleaseDC", 3},
    {"SelectObject", 2},
    {"SendMessageW", 4},
    {"SetBkColor", 2},
    {"SetBkMode", 3},
    {"SetMapMode", 3},
    {"SetTextColor", 3},
    {"ShowWindow", 3},
    {"VirtualAlloc", 2},
    {"VirtualFree", 2},
};

/// The spans of the meter: the first opening, which also loads what a process loads once, the later ones, and the
/// changes.
enum Lane : size_t { kFirstOpening, kOpening, kChange };

TEST_CASE("opening Printing Preferences, and changing a setting on it") {
    const TestPrinter printer(DeviceModel::Colour);
    const SettingsBuffer settings = GetDefaultSettings(printer);
    const HMODULE driverModule = LoadLibraryW(L"Qtrx90ui.dll");
    REQUIRE(driverModule != nullptr);
    OwnTimeSampler sampler(driverModule);
    const SIZE_T before = PrivateBytes();
    PlatformMeter meter(driverModule);

    // The whole times, and the driver's sampled share of them, which the time that other programs take from its code
    // makes grow with the load of the machine: printed, not checked.
    std::vector<double> openingWall;
    std::vector<double> changingWall;
    std::vector<double> opening;
    std::vector<double> changing;
    SIZE_T mostPrivate = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Until the sheet waits for the user, which is once its pages are drawn.
        Clock::time_point start;
        WindowDriver driver([&] {
            start = Clock::now();
            sampler.Start(GetCurrentThreadId());
            ShowPreferences(printer, settings, meter);
        });
        const double openWall = Milliseconds(Clock::now() - start);
        const double openShare = sampler.Stop();
        CheckNoRepeats(meter, "opening Printing Preferences", round == 0 ? kFirstOpening : kOpening);

        const Window page = driver.top().SelectPage(L"Page Setup");
        // The time of a click on the page's thread is the button's and the driver's work, painting included.
        Clock::duration handling{};
        sampler.Start(GetWindowThreadProcessId(page.handle(), nullptr));
        for (int change = 0; change < kChanges; ++change) {
            const HWND button = page.control(change % 2 == 0 ? control::Landscape : control::Portrait).handle();
            meter.Begin();
            driver.Perform([&] {
                const auto clicked = Clock::now();
                SendMessageW(button, BM_CLICK, 0, 0);
                // What the click made to be painted is painted now, so that each change counts its own painting
                // however the thread's messages fall.
                RedrawWindow(GetAncestor(button, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                handling += Clock::now() - clicked;
            });
            CheckNoRepeats(meter, "a change on Page Setup", kChange);
        }
        const double changeWall = Milliseconds(handling) / kChanges;
        const double changeShare = sampler.Stop();
        REQUIRE(page.control(control::Portrait).checked());
        mostPrivate = std::max(mostPrivate, PrivateBytes() - before);

        driver.top().Answer(IDCANCEL);
        driver.Finish();
        std::printf(
            "round %d: open %.1f ms, %.1f ms of them the driver's; change %.2f ms, %.2f ms the driver's "
            "(%ld samples)\n",
            round, openWall, openWall * openShare, changeWall, changeWall * changeShare, sampler.samples());
        // The first round also loads the modules and the data file, which a process does once.
        if (round == 0) continue;
        opening.push_back(openWall * openShare);
        changing.push_back(changeWall * changeShare);
        openingWall.push_back(openWall);
        changingWall.push_back(changeWall);
    }

    const double megabytes = static_cast<double>(mostPrivate) / (1024.0 * 1024.0);
    PrintCost("Opening Printing Preferences", meter.Cost(kOpening));
    PrintCost("A change on Page Setup", meter.Cost(kChange));
    std::printf(
        "Printing Preferences: %.1f ms to open, %.1f ms of them the driver's; %.2f ms for a change, %.2f ms of them "
        "the "
        "driver's (medians, the driver's share sampled); %.1f MB private with it open\n",
        Median(openingWall), Median(opening), Median(changingWall), Median(changing), megabytes);
    CheckCalls(meter.Cost(kOpening), kOpeningCalls);
    CheckCalls(meter.Cost(kChange), kChangeCalls);
    CHECK(megabytes < 16);
}

/// The instructions that the driver's own code runs in an opening of each sheet, up to the moment that the sheet waits
/// for the user, as counted and 15 percent more, which leaves room for its painting and fails a slowdown of its own
/// work by three tenths. They leave out what the platform runs, which is most of an opening, and whose share the
/// count of platform calls budgets: making the windows of the sheet and its pages, and painting them. An opening
/// counted so takes minutes.
constexpr uint64_t kPreferencesOwnInstructions = 43'300'000;
constexpr uint64_t kPropertiesOwnInstructions = 28'100'000;
/// An opening whose own instructions are counted one by one takes minutes, in which its windows do not respond.
constexpr DWORD kCountingPatienceMilliseconds = 40 * 60'000;
/// Fewer than this are none: the count did not see the pages' work.
constexpr uint64_t kLeastOwnInstructions = 100'000;

/// The driver's own instructions in an opening of a sheet, after an opening that loads what a process loads once.
uint64_t CountOwnInstructions(const char* title, const std::function<void(const std::function<void()>&)>& open) {
    const HMODULE driverModule = LoadLibraryW(L"Qtrx90ui.dll");
    REQUIRE(driverModule != nullptr);
    {
        WindowDriver first([&] { open([] {}); });
        first.top().Answer(IDCANCEL);
        first.Finish();
    }
    OwnInstructionCount count(driverModule);
    const auto start = Clock::now();
    WindowDriver driver([&] { open([&] { count.Start(); }); }, kCountingPatienceMilliseconds);
    const uint64_t instructions = count.Stop();
    std::printf("Opening %s: %.3f million instructions of the driver's own, counted in %.0f s\n", title,
                static_cast<double>(instructions) / 1e6, Milliseconds(Clock::now() - start) / 1000);
    INFO(std::string(title));
    CHECK(count.othersEntering() == 0);
    CHECK(instructions >= kLeastOwnInstructions);
    driver.top().Answer(IDCANCEL);
    driver.Finish();
    return instructions;
}

/// The two openings take some nine minutes to count, and more than half an hour while other builds and tests share the
/// processors: Printing Preferences alone took 929 s at a load of 35.
constexpr double kOwnInstructionSeconds = 60 * 60;

TEST_CASE("the driver's own instructions in an opening of each sheet" * doctest::timeout(kOwnInstructionSeconds)) {
    const TestPrinter printer(DeviceModel::Colour);
    const SettingsBuffer settings = GetDefaultSettings(printer);
    CHECK(CountOwnInstructions("Printing Preferences", [&](const std::function<void()>& begin) {
              ShowPreferences(printer, settings, begin);
          }) <= kPreferencesOwnInstructions);
    CHECK(CountOwnInstructions("Printer Properties", [&](const std::function<void()>& begin) {
              begin();
              EditPrinterProperties(printer);
          }) <= kPropertiesOwnInstructions);
}

TEST_CASE("opening Printer Properties") {
    const TestPrinter printer(DeviceModel::Colour);
    PlatformMeter meter(LoadLibraryW(L"Qtrx90ui.dll"));
    for (int round = 0; round < kRounds; ++round) {
        WindowDriver driver([&] {
            meter.Begin();
            EditPrinterProperties(printer);
        });
        CheckNoRepeats(meter, "opening Printer Properties");
        driver.top().Answer(IDCANCEL);
        driver.Finish();
    }
}

/// Opens the dialog as the printer's sheet would, on a context that keeps its reads as the sheet does, and checks that
/// its opening asks nothing twice. The dialog is cancelled again. Its span is kept in `lane`.
void OpenMeasured(PlatformMeter& meter, DriverContext& context, DialogId id, const std::wstring& name, size_t lane) {
    const TemplateId layout = SelectDialogTemplate(context, id);
    const DialogReach reach(context, id, layout);
    PageDefinition definition = GetDialogEntry(context, id);
    definition.layout = layout;
    meter.Begin();
    try {
        const TestDialog dialog(context, definition);
        CheckNoRepeats(meter, "opening " + WideToMultiByte(name, CP_UTF8), lane);
    } catch (const HostError& error) {
        meter.End(lane);
        FAIL_CHECK(WideToMultiByte(name, CP_UTF8) << ": " << error.what());
    }
}

/// How often a span made a dialog or a sheet of its own: the calls of the driver's code, which the bench's own does
/// not make.
double WindowsMade(const CallCost& cost) {
    return cost.callsOf("DialogBoxIndirectParamW") + cost.callsOf("PropertySheetW");
}

TEST_CASE("opening each dialog, with the device and the settings that give it its button") {
    const TestPrinter printer(DeviceModel::Colour);
    DialogContexts contexts(printer);
    contexts.KeepReadsAsSheets();
    // The dialogs open in the bench's own copy of the driver's code, and the bench's own calls of the platform are
    // counted with them: each opening must have made its window through the driver's code.
    PlatformMeter meter(GetModuleHandleW(nullptr));
    std::vector<std::wstring> openings;
    for (const DialogRow* row : ListDialogs()) {
        if (row->create == nullptr || row->layout == TemplateId::None) continue;
        openings.push_back(NameOf(row->id));
        OpenMeasured(meter, contexts.of(row->id), row->id, openings.back(), openings.size() - 1);
        if (AlsoInPrinterProperties(row->id)) {
            openings.push_back(NameOf(row->id) + L" in Printer Properties");
            OpenMeasured(meter, contexts.properties(), row->id, openings.back(), openings.size() - 1);
        }
    }
    double calls = 0;
    for (size_t lane = 0; lane < openings.size(); ++lane) {
        const CallCost cost = meter.Cost(lane);
        calls += cost.calls();
        INFO(WideToMultiByte(openings[lane], CP_UTF8));
        CHECK(WindowsMade(cost) == 1);
    }
    std::printf("%zu openings of a dialog: %g platform calls each\n", openings.size(),
                calls / static_cast<double>(openings.size()));
    CHECK(openings.size() > 100);
}

TEST_CASE("pages of Printer Properties taller than the screen") {
    // Where the work area is shorter than a page, each page is shortened, but not below the tallest of the system's
    // own pages on the sheet. The screen and those pages are measured once for all the pages.
    const TestPrinter printer(DeviceModel::Colour);
    DialogContexts contexts(printer);
    DriverContext& context = contexts.properties();
    REQUIRE(context.sheetMode() == SheetMode::Device);
    const std::vector<const DialogRow*> rows = ListDialogs();
    const auto row = std::ranges::find_if(rows, [](const DialogRow* each) {
        return each->create != nullptr && each->layout != TemplateId::None && AlsoInPrinterProperties(each->id);
    });
    REQUIRE(row != rows.end());
    const PageDefinition definition = GetDialogEntry(context, (*row)->id);
    // The page with far more room than any screen has.
    constexpr int kTallerThanAnyScreen = -5'000;
    // A page that fits reads the sheet frame's font, which the process keeps, and loads none of the system's pages:
    // so the spans below load only those.
    REQUIRE(PropertyPages(context, context.settings()).Add(definition, PageKind::FirstDevicePage, 0));
    PlatformMeter meter(GetModuleHandleW(nullptr));
    // The first round in a lane of its own, since it alone finds the tallest of the system's pages.
    constexpr size_t kFirstRound = 0;
    constexpr size_t kLaterRounds = 1;
    for (int round = 0; round < kRounds; ++round) {
        PropertyPages pages(context, context.settings());
        meter.Begin();
        for (int page = 0; page < 3; ++page) {
            REQUIRE(pages.Add(definition, PageKind::FirstDevicePage, kTallerThanAnyScreen));
        }
        CheckNoRepeats(meter, "fitting three pages of Printer Properties to the screen",
                       round == 0 ? kFirstRound : kLaterRounds);
        // Each page is fitted alike.
        const auto extraHeight = [&](size_t page) {
            return reinterpret_cast<const PageParameters*>(pages.records()[page].page.lParam)->extraHeight;
        };
        CHECK(extraHeight(1) == extraHeight(0));
        CHECK(extraHeight(2) == extraHeight(0));
        if (round == 0) std::printf("Pages taller than the screen: %d pixels cut off each\n", extraHeight(0));
    }
    // Only a page that the screen cannot hold looks for the system's pages: one load asked for each of their three
    // libraries in the process, none after.
    const auto loads = [&](size_t lane) { return meter.Cost(lane).callsOf("LoadLibraryExW"); };
    CHECK(loads(kFirstRound) == 3);
    CHECK(loads(kLaterRounds) == 0);
    PrintCost("Fitting three pages of Printer Properties to the screen, the first time", meter.Cost(kFirstRound));
    PrintCost("Fitting three pages of Printer Properties to the screen, later", meter.Cost(kLaterRounds));
}

TEST_CASE("every page and dialog of both sheets") {
    const TestPrinter printer(DeviceModel::Colour);
    const SettingsBuffer settings = GetDefaultSettings(printer);
    WalkMeasured("Printing Preferences", [&](PlatformMeter& meter) { ShowPreferences(printer, settings, meter); });
    WalkMeasured("Printer Properties", [&](PlatformMeter& meter) {
        meter.Begin();
        EditPrinterProperties(printer);
    });
}

}  // namespace
}  // namespace velmo
