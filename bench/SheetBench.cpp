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

#include "PlatformMeter.h"
#include "base/Text.h"
#include "host/DialogWalk.h"
#include "host/Settings.h"
#include "host/WindowDriver.h"
#include "ids/PageSetup.h"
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

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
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
void ShowPreferences(const TestPrinter& printer, const SettingsBuffer& settings, PlatformMeter& meter) {
    SettingsBuffer input = settings;
    SettingsBuffer output(settings.bytes().size());
    std::wstring name = printer.name();
    meter.Begin();
    DocumentPropertiesW(nullptr, printer.handle(), name.data(), output.get(), input.get(),
                        DM_IN_PROMPT | DM_IN_BUFFER | DM_OUT_BUFFER);
}

/// Ends a span of the meter and checks that it asked nothing twice.
void CheckNoRepeats(PlatformMeter& meter, const std::string& what) {
    const int repeats = meter.End();
    if (repeats != 0) std::printf("%s asked %d questions again\n", what.c_str(), repeats);
    CAPTURE(what);
    CHECK(repeats == 0);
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
    CAPTURE(title);
    CHECK(steps > pages);
}

TEST_CASE("opening Printing Preferences, and changing a setting on it") {
    const TestPrinter printer(DeviceModel::Colour);
    const SettingsBuffer settings = GetDefaultSettings(printer);
    const HMODULE driverModule = LoadLibraryW(L"Qtrx90ui.dll");
    REQUIRE(driverModule != nullptr);
    OwnTimeSampler sampler(driverModule);
    const SIZE_T before = PrivateBytes();
    PlatformMeter meter(driverModule);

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
        CheckNoRepeats(meter, "opening Printing Preferences");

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
                handling += Clock::now() - clicked;
            });
            CheckNoRepeats(meter, "a change on Page Setup");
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
    }

    const double open = Median(opening);
    const double change = Median(changing);
    const double megabytes = static_cast<double>(mostPrivate) / (1024.0 * 1024.0);
    std::printf(
        "Printing Preferences: %.1f ms of its own to open, %.2f ms for a change; %.1f MB private with it open\n", open,
        change, megabytes);
    CHECK(open < 100);
    CHECK(change < 2);
    CHECK(megabytes < 16);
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
