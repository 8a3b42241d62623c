// What the lists of papers cost as they grow: the user's own papers and the spooler's forms. A paper list is built for
// every capability query about papers and for every merge, so its cost for each paper must not grow with their
// number. What the load of the machine does not change tells whether it grows: the instructions of one DC_PAPERS and
// of one merge, and their platform calls by name, among them the mapping of memory, whose work the instructions do not
// see. The driver's own time for each paper is printed beside them. The favourites are read by neither call, and must
// cost them nothing. QTRX_BENCH_ANSWERS prints a digest of each answer, which must stay the same when the code under
// them changes.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "InstructionCount.h"
#include "PlatformMeter.h"
#include "base/PrinterInterface.h"
#include "device/media/DeviceMediaStore.h"
#include "support/StockedPrinterData.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using test::DeviceMedia;
using test::Favourites;
using test::SpoolerForms;
using test::StoredPapers;

/// The spooler takes some 50 ms to list 800 forms under Wine, so that fewer rounds of those have to do.
constexpr int kRounds = 100;
constexpr int kRoundsWithManyForms = 20;
constexpr int kManyForms = 800;
constexpr int kManyFavourites = 200;

struct Counts {
    int papers = 0;
    int forms = 0;
    int favourites = 0;
    int media = 0;
};

/// Of the bytes of an answer, so that answers can be compared between builds.
uint64_t Digest(ByteView bytes) {
    uint64_t digest = 0xCBF2'9CE4'8422'2325;
    for (const std::byte each : bytes) digest = (digest ^ static_cast<uint8_t>(each)) * 0x100'0000'01B3;
    return digest;
}

void PrintAnswer(const char* call, const Counts& counts, ByteView answer) {
    if (std::getenv("QTRX_BENCH_ANSWERS") == nullptr) return;
    std::printf("answer of %s with %d papers, %d forms, %d favourites%s: %zu bytes, digest %016llx\n", call,
                counts.papers, counts.forms, counts.favourites,
                counts.media == 0 ? "" : (", " + std::to_string(counts.media) + " device media").c_str(), answer.size(),
                static_cast<unsigned long long>(Digest(answer)));
}

struct Costs {
    CallCost papers;  // DC_PAPERS
    CallCost merge;
    /// Of one DC_PAPERS and of one merge, when counted: unlike the times, they hardly depend on the load of the machine
    /// or on whether the memory that the list takes is fresh. What one more item costs is the same in every run; the
    /// whole counts differ by a few hundredths of a percent, the waits of the spooler's client among them.
    uint64_t paperInstructions = 0;
    uint64_t mergeInstructions = 0;
};

/// A printer with its own papers and favourites stored, so that printers with different counts can be measured in
/// turn in the same rounds, and see the same load of the machine.
class StockedPrinter {
public:
    StockedPrinter(int papers, int favourites, int media = 0)
        : counts_{.papers = papers, .favourites = favourites, .media = media},
          papers_(printer_, papers),
          favourites_(printer_, favourites),
          media_(printer_, media) {}

    [[nodiscard]] Counts counts(int forms) const { return {counts_.papers, forms, counts_.favourites, counts_.media}; }
    [[nodiscard]] const Printer& printer() const { return printer_; }

    DWORD AskPapers() {
        const DWORD listed = ask_(nullptr, name_.data(), DC_PAPERS, list_.data(), settings_.get());
        REQUIRE(listed != GDI_ERROR);
        return listed;
    }

    void Merge() {
        REQUIRE(DocumentPropertiesW(nullptr, nullptr, name_.data(), output_.get(), settings_.get(),
                                    DM_IN_BUFFER | DM_OUT_BUFFER) == IDOK);
    }

    /// Prints the digests of the paper lists and of the merged record, with `forms` spooler forms.
    void PrintAnswers(int forms) {
        const Counts counts = this->counts(forms);
        const DWORD listed = AskPapers();
        CHECK(listed >= static_cast<DWORD>(counts.papers + counts.forms));
        PrintAnswer("DC_PAPERS", counts, ByteView(list_).first(listed * sizeof(WORD)));
        for (const auto& [index, title, size] : {std::tuple{DC_PAPERNAMES, "DC_PAPERNAMES", 64 * sizeof(wchar_t)},
                                                 {DC_PAPERSIZE, "DC_PAPERSIZE", sizeof(POINT)}}) {
            Bytes answer(listed * size);
            REQUIRE(ask_(nullptr, name_.data(), index, answer.data(), settings_.get()) == listed);
            PrintAnswer(title, counts, answer);
        }
        Merge();
        PrintAnswer("a merge", counts, output_.bytes());
    }

private:
    Counts counts_;
    TestPrinter printer_{DeviceModel::Colour};
    std::wstring name_ = printer_.name();
    SettingsBuffer settings_ = GetDefaultSettings(printer_);
    StoredPapers papers_;
    Favourites favourites_;
    DeviceMedia media_;
    decltype(DrvDeviceCapabilities)& ask_ = printer_.Export<decltype(DrvDeviceCapabilities)>("DrvDeviceCapabilities");
    Bytes list_ = Bytes(100'000);
    SettingsBuffer output_{settings_.bytes().size()};
};

std::string Title(const Counts& counts) {
    return std::to_string(counts.papers) + " papers, " + std::to_string(counts.forms) + " spooler forms, " +
           std::to_string(counts.favourites) + " favourites" +
           (counts.media == 0 ? "" : ", " + std::to_string(counts.media) + " device media");
}

/// The driver's own time of DC_PAPERS and of a merge of each printer, measured in turn in the same rounds with `forms`
/// spooler forms, and on `countInstructions` the instructions of one DC_PAPERS and of one merge.
std::vector<Costs> Measure(std::span<StockedPrinter* const> printers, int forms, bool countInstructions = false) {
    const SpoolerForms added(printers.front()->printer(), forms);
    const int rounds = forms >= kManyForms ? kRoundsWithManyForms : kRounds;
    std::vector<std::function<void()>> asks;
    std::vector<std::function<void()>> merges;
    for (StockedPrinter* printer : printers) {
        printer->PrintAnswers(forms);
        asks.emplace_back([printer] { printer->AskPapers(); });
        merges.emplace_back([printer] { printer->Merge(); });
    }
    const HMODULE driver = GetModuleHandleW(L"Qtrx90ui.dll");
    const std::vector<CallCost> paperCosts = MeasureSideBySide(driver, rounds, asks);
    const std::vector<CallCost> mergeCosts = MeasureSideBySide(driver, rounds, merges);

    std::vector<Costs> costs;
    for (size_t i = 0; i < printers.size(); ++i) {
        const std::string title = Title(printers[i]->counts(forms));
        PrintCost(("DC_PAPERS with " + title).c_str(), paperCosts[i]);
        PrintCost(("Merge with " + title).c_str(), mergeCosts[i]);
        CheckAskedOnce(paperCosts[i]);
        CheckAskedOnce(mergeCosts[i]);
        Costs& cost = costs.emplace_back(Costs{paperCosts[i], mergeCosts[i]});
        if (!countInstructions) continue;
        cost.paperInstructions = CountInstructions(asks[i]);
        cost.mergeInstructions = CountInstructions(merges[i]);
        std::printf("DC_PAPERS with %s: %.3f million instructions; a merge %.3f million\n", title.c_str(),
                    static_cast<double>(cost.paperInstructions) / 1e6,
                    static_cast<double>(cost.mergeInstructions) / 1e6);
    }
    return costs;
}

/// The driver's own time that `cost` takes beyond `base`. Measured in the same rounds, it is the median of the
/// differences of each round, which takes out the load of the moment; else that of their fastest tenths.
double Beyond(const CallCost& cost, const CallCost& base, bool sideBySide) {
    if (!sideBySide) return cost.fastOwnMilliseconds - base.fastOwnMilliseconds;
    std::vector<double> differences;
    for (size_t i = 0; i < cost.ownRounds.size() && i < base.ownRounds.size(); ++i) {
        differences.push_back(cost.ownRounds[i] - base.ownRounds[i]);
    }
    std::ranges::sort(differences);
    return differences.at(differences.size() / 2);
}

/// One more item at `most` of them may cost this many times the instructions that it costs at `middle`. A cost in the
/// square of the items makes it as many times more as there are times more items, 10 for the papers, from 100 to
/// 1,000, and for the forms, from 80 to 800. What one more item costs differs by a few hundredths between the counts
/// (longer numbers in the names), so that a cost in the square fails once it adds about a hundredth to what an item
/// costs at the middle count.
constexpr double kInstructionGrowth = 1.1;
/// The least instructions that one more item costs at either count: a paper or a form is named, sized and put in its
/// place in the list, some thousands of instructions. Fewer are a call, or a count, that did not look at the items.
constexpr double kLeastItemInstructions = 1'000;

/// What one more item costs the calls, DC_PAPERS and a merge, at `middle` and at `most` of them, beyond none. It fails
/// when one more item costs `kInstructionGrowth` times as many instructions at `most` as at `middle`, or when the calls
/// at `most` ask the platform for anything more, or less, than those at `middle`, which the mapping of memory that
/// grows with the items would. The driver's own time for each item is printed: measured `sideBySide` in the same
/// rounds, it is the median of the differences of each round.
struct Call {
    const char* title;
    CallCost Costs::* cost;
    uint64_t Costs::* instructions;
};
constexpr Call kPapersCall{"DC_PAPERS", &Costs::papers, &Costs::paperInstructions};
constexpr Call kMergeCall{"a merge", &Costs::merge, &Costs::mergeInstructions};
constexpr Call kBothCalls[] = {kPapersCall, kMergeCall};

void CheckLinear(const char* what, int middle, int most, const Costs& none, const Costs& some, const Costs& many,
                 bool sideBySide, std::span<const Call> calls = kBothCalls, CallGrowth growth = {}) {
    for (const auto& [call, cost, instructions] : calls) {
        const auto perItem = [&](const Costs& at, int count) {
            return (static_cast<double>(at.*instructions) - static_cast<double>(none.*instructions)) / count;
        };
        std::printf("Each of %s: %s %.2f us at %d, %.2f us at %d of its own; %.0f instructions at %d, %.0f at %d\n",
                    what, call, Beyond(some.*cost, none.*cost, sideBySide) / middle * 1000, middle,
                    Beyond(many.*cost, none.*cost, sideBySide) / most * 1000, most, perItem(some, middle), middle,
                    perItem(many, most), most);
        INFO(std::string(what) << ", " << std::string(call) << " at " << most << " and at " << middle);
        for (const Costs* counted : {&none, &some, &many}) REQUIRE(counted->*instructions > 0);
        CHECK(perItem(some, middle) >= kLeastItemInstructions);
        CHECK(perItem(many, most) >= kLeastItemInstructions);
        CHECK(perItem(many, most) < kInstructionGrowth * perItem(some, middle));
        CheckSameCalls(many.*cost, some.*cost, growth);
    }
}

/// Counting the instructions of the calls at 1,000 papers and 800 forms takes some five minutes, and more than twice
/// that while other builds and tests share the processors.
constexpr double kGrowthSeconds = 30 * 60;

TEST_CASE("papers, forms and favourites as they grow" * doctest::timeout(kGrowthSeconds)) {
    StockedPrinter none(0, 0);
    StockedPrinter somePapers(100, 0);
    StockedPrinter manyPapers(1'000, 0);
    {
        StockedPrinter* const printers[] = {&none, &somePapers, &manyPapers};
        const std::vector<Costs> costs = Measure(printers, 0, true);
        CheckLinear("the user's own papers", 100, 1'000, costs[0], costs[1], costs[2], true);
    }
    {
        // The spooler's forms are every printer's, so that their counts are measured one after the other, and the
        // load may change between them.
        StockedPrinter* const printers[] = {&none};
        const Costs noForms = Measure(printers, 0, true).front();
        const Costs someForms = Measure(printers, kManyForms / 10, true).front();
        const Costs manyForms = Measure(printers, kManyForms, true).front();
        CheckLinear("the spooler's forms", kManyForms / 10, kManyForms, noForms, someForms, manyForms, false);
    }
    {
        // Neither call reads the favourites, so that they cannot grow with them: many cost them no platform call more
        // than none, which would be their reading.
        StockedPrinter manyFavourites(0, kManyFavourites);
        StockedPrinter* const printers[] = {&none, &manyFavourites};
        const std::vector<Costs> costs = Measure(printers, 0);
        for (const auto& [call, of] : {std::pair{"DC_PAPERS", &Costs::papers}, std::pair{"a merge", &Costs::merge}}) {
            std::printf("%d favourites: %s %.3f ms of its own beyond none\n", kManyFavourites, call,
                        Beyond(costs[1].*of, costs[0].*of, true));
            INFO(std::string(call) << " with " << kManyFavourites << " favourites and with none");
            CheckSameCalls(costs[1].*of, costs[0].*of);
        }
    }
    // The favourites beside the most papers and forms ask the platform for what the papers and forms alone ask for,
    // by function: more would be reading the favourites. That comparison cannot see memory that the papers and forms
    // map together, which both rows would map; so neither may map any: the arena keeps emptied large chunks, up to
    // 1 MB, for later calls, and lists that outgrow them would map memory afresh in every call.
    StockedPrinter everything(1'000, kManyFavourites);
    StockedPrinter* const printers[] = {&manyPapers, &everything};
    const std::vector<Costs> costs = Measure(printers, kManyForms);
    for (const auto& [call, of] : {std::pair{"DC_PAPERS", &Costs::papers}, std::pair{"a merge", &Costs::merge}}) {
        INFO(std::string(call) << " with 1,000 papers, " << kManyForms << " forms and " << kManyFavourites
                               << " favourites, and without the favourites");
        CheckSameCalls(costs[1].*of, costs[0].*of);
        for (const char* mapping : {"VirtualAlloc", "VirtualFree"}) {
            for (const Costs& each : costs) CHECK_MESSAGE((each.*of).callsOf(mapping) == 0, mapping);
        }
    }
}

/// The device's own media that a merge validates the settings against: from 100 to 400 of them, a cost in their
/// square makes one more cost four times as much. The printer keeps their list in parts of 1,024 bytes, each a value
/// of its own, which a merge reads once each.
constexpr int kSomeDeviceMedia = 100;
constexpr int kManyDeviceMedia = 400;
constexpr int kMediaListPart = 1024;

int MediaListParts(int media) {
    return static_cast<int>(media * sizeof(DeviceMediaRow) / kMediaListPart + 1);
}

TEST_CASE("the device's media list as it grows") {
    // A capability query about papers does not read the list; a merge validates the settings against it.
    StockedPrinter none(0, 0);
    StockedPrinter some(0, 0, kSomeDeviceMedia);
    StockedPrinter many(0, 0, kManyDeviceMedia);
    StockedPrinter* const printers[] = {&none, &some, &many};
    const std::vector<Costs> costs = Measure(printers, 0, true);
    const Call merge[] = {kMergeCall};
    const CallGrowth parts{"GetPrinterDataW", MediaListParts(kManyDeviceMedia) - MediaListParts(kSomeDeviceMedia)};
    CheckLinear("the device's media", kSomeDeviceMedia, kManyDeviceMedia, costs[0], costs[1], costs[2], true, merge,
                parts);
}

}  // namespace
}  // namespace velmo
