// What the lists of papers cost as they grow: the user's own papers, the spooler's forms and the favourites. A paper
// list is built for every capability query about papers and for every merge, so its cost for each paper must not
// grow with their number. QTRX_BENCH_ANSWERS prints a digest of each answer, which must stay the same when the code
// under them changes. The instructions of one DC_PAPERS, which the load does not change, tell whether its cost for
// each paper grows.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "InstructionCount.h"
#include "PlatformMeter.h"
#include "base/PrinterInterface.h"
#include "core/CoreContext.h"
#include "core/customization/Profiles.h"
#include "core/paper/UserFormsStore.h"
#include "device/hooks/Pcl6Hooks.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

/// The spooler takes some 50 ms to list 800 forms under Wine, so that fewer rounds of those have to do.
constexpr int kRounds = 100;
constexpr int kRoundsWithManyForms = 20;
constexpr int kManyForms = 800;

/// The cost of one more paper at the largest count may be this many times that at the middle one, and this much
/// more, in milliseconds, since the figures at the middle count are small enough for the machine's noise to show.
constexpr double kGrowth = 2;
constexpr double kNoisePerItem = 0.003;

/// 0.001 mm, as forms are measured: papers a little wider each, with margins of 10 mm, all of them usable.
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

RECTL AreaOf(SIZEL size) {
    return {kMargin, kMargin, size.cx - kMargin, size.cy - kMargin};
}

/// The user's own papers, stored as the driver stores them; removed again when this ends.
class StoredPapers {
public:
    StoredPapers(const TestPrinter& printer, int count)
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
    StoredPapers(const StoredPapers&) = delete;
    StoredPapers& operator=(const StoredPapers&) = delete;
    ~StoredPapers() { StoreUserForms(*core_, {}); }

private:
    std::unique_ptr<CoreContext> core_;
};

/// Forms added to the spooler, which every printer lists; deleted again when this ends.
class SpoolerForms {
public:
    SpoolerForms(const Printer& printer, int count) : printer_(printer) {
        for (int number = 0; number < count; ++number) {
            std::wstring name = Numbered(L"Spooler form ", number);
            const SIZEL size = SizeOf(number);
            Require(printer.AddFormEntry(
                        {.Flags = FORM_USER, .pName = name.data(), .Size = size, .ImageableArea = AreaOf(size)}),
                    L"add a form");
            names_.push_back(std::move(name));
        }
    }
    SpoolerForms(const SpoolerForms&) = delete;
    SpoolerForms& operator=(const SpoolerForms&) = delete;
    ~SpoolerForms() {
        for (const std::wstring& name : names_) printer_.DeleteFormEntry(name);
    }

private:
    const Printer& printer_;
    std::vector<std::wstring> names_;
};

/// Favourites in the printer's table; the table is emptied again when this ends.
class Favourites {
public:
    Favourites(const Printer& printer, int count) : printer_(printer) {
        std::vector<ProfileTableRow> rows;
        for (int number = 0; number < count; ++number) {
            ProfileTableRow& row = rows.emplace_back(
                ProfileTableRow{.kind = ProfileKind::Printer, .id = static_cast<uint16_t>(number + 1)});
            CopyText(row.name, Numbered(L"Favourite ", number));
        }
        Require(WriteProfileTable(printer, rows), L"write the favourites");
    }
    Favourites(const Favourites&) = delete;
    Favourites& operator=(const Favourites&) = delete;
    ~Favourites() { WriteProfileTable(printer_, {}); }

private:
    const Printer& printer_;
};

struct Counts {
    int papers = 0;
    int forms = 0;
    int favourites = 0;
};

/// Of the bytes of an answer, so that answers can be compared between builds.
uint64_t Digest(ByteView bytes) {
    uint64_t digest = 0xCBF2'9CE4'8422'2325;
    for (const std::byte each : bytes) digest = (digest ^ static_cast<uint8_t>(each)) * 0x100'0000'01B3;
    return digest;
}

void PrintAnswer(const char* call, const Counts& counts, ByteView answer) {
    if (std::getenv("QTRX_BENCH_ANSWERS") == nullptr) return;
    std::printf("answer of %s with %d papers, %d forms, %d favourites: %zu bytes, digest %016llx\n", call,
                counts.papers, counts.forms, counts.favourites, answer.size(),
                static_cast<unsigned long long>(Digest(answer)));
}

struct Costs {
    double papers = 0;  // the driver's own time of DC_PAPERS
    double merge = 0;   // and of a merge
    /// Of one DC_PAPERS, when counted: unlike the times, the count does not depend on the load of the machine, nor on
    /// whether the memory that the list takes is fresh.
    uint64_t paperInstructions = 0;
};

class PaperLists {
public:
    /// The driver's own time of either call, with `counts` of each item stored, and on `countInstructions` those of
    /// one DC_PAPERS.
    Costs Measure(const Counts& counts, bool countInstructions = false) {
        const int rounds = counts.forms >= kManyForms ? kRoundsWithManyForms : kRounds;
        const StoredPapers papers(printer_, counts.papers);
        const SpoolerForms forms(printer_, counts.forms);
        const Favourites favourites(printer_, counts.favourites);

        auto& ask = printer_.Export<decltype(DrvDeviceCapabilities)>("DrvDeviceCapabilities");
        Bytes list(100'000);
        DWORD listed = 0;
        const CallCost paperCost = MeasureCalls(driver_, rounds, [&] {
            listed = ask(nullptr, name_.data(), DC_PAPERS, list.data(), settings_.get());
            REQUIRE(listed != GDI_ERROR);
        });
        CHECK(listed >= static_cast<DWORD>(counts.papers + counts.forms));
        PrintAnswer("DC_PAPERS", counts, ByteView(list).first(listed * sizeof(WORD)));
        for (const auto& [index, title, size] : {std::tuple{DC_PAPERNAMES, "DC_PAPERNAMES", 64 * sizeof(wchar_t)},
                                                 {DC_PAPERSIZE, "DC_PAPERSIZE", sizeof(POINT)}}) {
            Bytes answer(listed * size);
            REQUIRE(ask(nullptr, name_.data(), index, answer.data(), settings_.get()) == listed);
            PrintAnswer(title, counts, answer);
        }

        SettingsBuffer output(settings_.bytes().size());
        const CallCost mergeCost = MeasureCalls(driver_, rounds, [&] {
            REQUIRE(DocumentPropertiesW(nullptr, nullptr, name_.data(), output.get(), settings_.get(),
                                        DM_IN_BUFFER | DM_OUT_BUFFER) == IDOK);
        });
        PrintAnswer("a merge", counts, output.bytes());

        uint64_t instructions = 0;
        if (countInstructions) {
            instructions =
                CountInstructions([&] { ask(nullptr, name_.data(), DC_PAPERS, list.data(), settings_.get()); });
        }

        const std::string title = std::to_string(counts.papers) + " papers, " + std::to_string(counts.forms) +
                                  " spooler forms, " + std::to_string(counts.favourites) + " favourites";
        PrintCost(("DC_PAPERS with " + title).c_str(), paperCost);
        PrintCost(("Merge with " + title).c_str(), mergeCost);
        if (countInstructions) {
            std::printf("DC_PAPERS with %s: %.3f million instructions\n", title.c_str(),
                        static_cast<double>(instructions) / 1e6);
        }
        CHECK(paperCost.repeats() == 0);
        CHECK(mergeCost.repeats() == 0);
        return {paperCost.fastOwnMilliseconds, mergeCost.fastOwnMilliseconds, instructions};
    }

private:
    TestPrinter printer_{DeviceModel::Colour};
    std::wstring name_ = printer_.name();
    SettingsBuffer settings_ = GetDefaultSettings(printer_);
    HMODULE driver_ = GetModuleHandleW(L"Qtrx90ui.dll");
};

/// Fails when one more item costs more at `most` items than at `middle`: what a cost in the square of them does.
void CheckLinear(const char* what, int middle, int most, const Costs& none, const Costs& some, const Costs& many) {
    const auto perItem = [&](double cost, double base, int count) { return (cost - base) / count; };
    const Costs atMiddle{perItem(some.papers, none.papers, middle), perItem(some.merge, none.merge, middle)};
    const Costs atMost{perItem(many.papers, none.papers, most), perItem(many.merge, none.merge, most)};
    std::printf("Each of %s: DC_PAPERS %.2f us at %d, %.2f us at %d; a merge %.2f us at %d, %.2f us at %d\n", what,
                atMiddle.papers * 1000, middle, atMost.papers * 1000, most, atMiddle.merge * 1000, middle,
                atMost.merge * 1000, most);
    CAPTURE(what);
    CHECK(atMost.papers < kGrowth * std::max(atMiddle.papers, 0.0) + kNoisePerItem);
    CHECK(atMost.merge < kGrowth * std::max(atMiddle.merge, 0.0) + kNoisePerItem);
}

/// The instructions of one more paper at `most` papers may be this many times those at `middle`.
constexpr double kInstructionGrowth = 1.5;

TEST_CASE_FIXTURE(PaperLists, "papers, forms and favourites as they grow") {
    const Costs none = Measure({}, true);
    const Costs some = Measure({.papers = 100}, true);
    const Costs many = Measure({.papers = 1'000}, true);
    CheckLinear("the user's own papers", 100, 1'000, none, some, many);
    const auto perPaper = [&](const Costs& costs, int count) {
        return static_cast<double>(costs.paperInstructions - none.paperInstructions) / count;
    };
    std::printf("Each of the user's own papers: DC_PAPERS %.0f instructions at 100, %.0f at 1000\n",
                perPaper(some, 100), perPaper(many, 1'000));
    CHECK(perPaper(many, 1'000) < kInstructionGrowth * perPaper(some, 100));
    CheckLinear("the spooler's forms", 100, kManyForms, none, Measure({.forms = 100}), Measure({.forms = kManyForms}));
    CheckLinear("the favourites", 25, 200, none, Measure({.favourites = 25}), Measure({.favourites = 200}));
    Measure({.papers = 1'000, .forms = kManyForms, .favourites = 200});
}

}  // namespace
}  // namespace velmo
