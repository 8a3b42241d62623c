// What a program that uses print tickets waits for. The time inside MSXML counts as the driver's own.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "InstructionCount.h"
#include "PlatformMeter.h"
#include "base/Com.h"
#include "base/Text.h"
#include "printticket/schema/SchemaDocument.h"
#include "printticket/schema/XmlElement.h"
#include "support/TestProvider.h"
#include "support/TestText.h"

namespace velmo {
namespace {

constexpr int kRounds = 50;
/// The driver's own time.
constexpr double kBudget = 5;
/// Reading each of two sets of settings anew runs the rules over all of them. A switch is the driver's own work, so
/// its budget is counted in instructions, which do not depend on the load of the machine: each direction's, and a
/// fifth more.
constexpr uint64_t kToTicketInstructions = 13'000'000;
constexpr uint64_t kToSettingsInstructions = 19'000'000;
/// Running the rules over all the settings takes some millions of instructions; a switch that counts fewer than this
/// read nothing anew, or the count did not see it.
constexpr uint64_t kLeastSwitchInstructions = 2'000'000;
/// A ticket that carries the features of another driver besides the driver's own: their number, and the most that
/// reading so large a ticket may cost against one without them. Each costs a look, so the cost grows with the ticket;
/// a look through the names gathered so far for each of them would make it grow with the square.
constexpr int kForeignFeatures = 4'000;
constexpr double kForeignFeaturesMostRatio = 5;

/// The ticket with that many features appended, each with an option of its own: another driver's, or features of
/// this driver's namespace that it does not know.
enum class Appended { OtherDriver, UnknownOwn };

XmlDocument WithForeignFeatures(const XmlDocument& ticket, int count, Appended appended = Appended::OtherDriver) {
    constexpr std::wstring_view kOtherDriver = L"http://www.example.org/another-driver";
    XmlDocument copy = CreateXmlDocument();
    BSTR text = nullptr;
    REQUIRE(ticket->get_xml(&text) == S_OK);
    const UniqueBstr owned(text);
    REQUIRE(LoadXml(*copy, BstrText(owned.get())) == S_OK);
    const XmlElement root = XmlElement::RootOf(*copy);
    const std::wstring_view framework = UriOf(Namespace::Framework);
    root.SetAttribute(L"xmlns:other", appended == Appended::OtherDriver ? kOtherDriver : UriOf(Namespace::Private));
    for (int feature = 0; feature < count; ++feature) {
        const XmlElement element = root.Append(L"framework:Feature", framework);
        element.SetAttribute(L"name", L"other:Feature" + std::to_wstring(feature));
        element.Append(L"framework:Option", framework)
            .SetAttribute(L"name", L"other:Choice" + std::to_wstring(feature % 7));
    }
    return copy;
}

/// Counting the switches' instructions takes some three minutes, and more than ten while other builds and tests share
/// the processors.
constexpr double kSwitchSeconds = 30 * 60;

TEST_CASE("print tickets" * doctest::timeout(kSwitchSeconds)) {
    TestProvider provider;
    const SettingsBuffer settings = GetDefaultSettings(provider.printer());
    const XmlDocument ticket = provider.ToTicket(settings);
    const auto measure = [](const char* title, const std::function<void()>& call) {
        const CallCost cost = MeasureCalls(GetModuleHandleW(L"Qtrx90ui.dll"), kRounds, call);
        PrintCost(title, cost);
        INFO(std::string(title));
        CheckAskedOnce(cost);
        return cost.fastOwnMilliseconds;
    };
    // One switch, after a call with the other set.
    const auto count = [](const char* title, const std::function<void()>& other, const std::function<void()>& call) {
        other();
        const uint64_t instructions = CountInstructions(call);
        std::printf("%s: %.2f million instructions\n", title, static_cast<double>(instructions) / 1e6);
        INFO(std::string(title));
        CHECK(instructions >= kLeastSwitchInstructions);
        return instructions;
    };

    CHECK(measure("Settings to ticket", [&] { provider.ToTicket(settings); }) < kBudget);
    CHECK(measure("Ticket to settings", [&] { provider.ToSettings(ticket); }) < kBudget);

    // A program that switches between two sets of settings makes the driver read each anew.
    const SettingsBuffer landscape = provider.ToSettings(MakeTicket(FeatureXml(L"k:PageOrientation", L"k:Landscape")));
    const XmlDocument landscapeTicket = provider.ToTicket(landscape);
    bool flip = false;
    measure("Settings to ticket, switching", [&] { provider.ToTicket((flip = !flip) ? landscape : settings); });
    measure("Ticket to settings, switching", [&] { provider.ToSettings((flip = !flip) ? landscapeTicket : ticket); });
    CHECK(count(
              "Settings to ticket, one switch", [&] { provider.ToTicket(settings); },
              [&] { provider.ToTicket(landscape); }) < kToTicketInstructions);
    CHECK(count(
              "Ticket to settings, one switch", [&] { provider.ToSettings(ticket); },
              [&] { provider.ToSettings(landscapeTicket); }) < kToSettingsInstructions);
    measure("Print capabilities", [&] { provider.GetCapabilities(ticket); });
    measure("Binding a printer", [&] { provider.Rebind(); });
}

/// Counting the large ticket's instructions takes some ten minutes.
constexpr double kForeignFeaturesSeconds = 40 * 60;

TEST_CASE("a print ticket with the features of another driver" * doctest::timeout(kForeignFeaturesSeconds)) {
    TestProvider provider;
    const XmlDocument ticket = provider.ToTicket(GetDefaultSettings(provider.printer()));
    const XmlDocument landscapeTicket =
        provider.ToTicket(provider.ToSettings(MakeTicket(FeatureXml(L"k:PageOrientation", L"k:Landscape"))));
    const XmlDocument large = WithForeignFeatures(ticket, kForeignFeatures);
    const CallCost cost = MeasureCalls(GetModuleHandleW(L"Qtrx90ui.dll"), kRounds, [&] { provider.ToSettings(large); });
    PrintCost("Ticket to settings, with 4,000 features of another driver", cost);
    CheckAskedOnce(cost);

    // Each after a ticket of other settings, so that the settings are read anew, as for a program that prints
    // different documents. One of the features of another driver costs a few times less than the driver's own.
    const auto count = [&](const char* title, const XmlDocument& counted) {
        provider.ToSettings(landscapeTicket);
        const uint64_t instructions = CountInstructions([&] { provider.ToSettings(counted); });
        std::printf("%s: %.2f million instructions\n", title, static_cast<double>(instructions) / 1e6);
        return instructions;
    };
    const uint64_t plain = count("Ticket to settings, the driver's own features, one switch", ticket);
    const uint64_t foreign = count("Ticket to settings, with 4,000 features of another driver, one switch", large);
    std::printf("4,000 features of another driver: %.2f times the instructions of the driver's own\n",
                static_cast<double>(foreign) / static_cast<double>(plain));
    CHECK(plain >= kLeastSwitchInstructions);
    CHECK(static_cast<double>(foreign) <= kForeignFeaturesMostRatio * static_cast<double>(plain));
}

/// Tickets as large as those that a program may make, with some thousands of features that the driver does not know,
/// read to settings and written from them, and a ticket whose root declares thousands of prefixes, validated. A cost
/// that grows with their size makes four times as many cost about four times as long (4.3 to 4.4 times for the
/// features, 3.8 for the prefixes, on 2027-01-01); the walk through the arena's chunks for each block freed, whose
/// number grows with the ticket, made the features' cost grow with an exponent of 1.3 to 1.4, 6.1 to 7 times from
/// 4,000 to 16,000 of them, and a look through all the prefixes for each free one made the prefixes' grow with the
/// square. Counting the instructions of so large tickets would take hours, so the driver's own time is measured, in
/// the same rounds for both sizes, and the median of their ratios in each round checked.
constexpr int kFewerFeatures = 4'000;
constexpr int kMoreFeatures = 4 * kFewerFeatures;
constexpr int kFewerDeclarations = 2'000;
constexpr int kGrowthRounds = 15;
constexpr double kMostGrowth = 5.5;
/// Less than this, and the larger ticket was not read as a whole.
constexpr double kLeastGrowth = 2;

/// The median of the ratios of the driver's own time for the larger and the smaller ticket in each round.
double GrowthOf(const std::vector<CallCost>& costs) {
    std::vector<double> ratios;
    for (size_t round = 0; round < costs[0].ownRounds.size() && round < costs[1].ownRounds.size(); ++round) {
        ratios.push_back(costs[1].ownRounds[round] / costs[0].ownRounds[round]);
    }
    std::ranges::sort(ratios);
    return ratios.at(ratios.size() / 2);
}

/// Prints the costs of `fewer` and four times as many `what`, and checks how their own times grow.
void CheckGrowth(const char* title, const char* what, int fewer, const std::vector<CallCost>& costs) {
    for (size_t size = 0; size < costs.size(); ++size) {
        const std::string count = std::to_string(size == 0 ? fewer : 4 * fewer) + " " + what;
        PrintCost((std::string(title) + ", " + count).c_str(), costs[size]);
        CheckAskedOnce(costs[size]);
    }
    const double growth = GrowthOf(costs);
    std::printf("%s: %d %s take %.2f times the own time of %d\n", title, 4 * fewer, what, growth, fewer);
    INFO(std::string(title));
    CHECK(growth >= kLeastGrowth);
    CHECK(growth <= kMostGrowth);
}

TEST_CASE("print tickets with many features that the driver does not know") {
    TestProvider provider;
    const SettingsBuffer settings = GetDefaultSettings(provider.printer());
    const XmlDocument ticket = provider.ToTicket(settings);
    const HMODULE driver = GetModuleHandleW(L"Qtrx90ui.dll");

    // Each feature of its own name, in the driver's own namespace, read to settings.
    const XmlDocument fewer = WithForeignFeatures(ticket, kFewerFeatures, Appended::UnknownOwn);
    const XmlDocument more = WithForeignFeatures(ticket, kMoreFeatures, Appended::UnknownOwn);
    const std::function<void()> reads[] = {[&] { provider.ToSettings(fewer); }, [&] { provider.ToSettings(more); }};
    CheckGrowth("Ticket to settings, with unknown features of the driver's own", "features", kFewerFeatures,
                MeasureSideBySide(driver, kGrowthRounds, reads));

    // Settings written into a ticket that carries another driver's features, a fresh copy of it each time.
    std::vector<std::vector<XmlDocument>> targets(2);
    for (int round = 0; round <= kGrowthRounds; ++round) {
        targets[0].push_back(WithForeignFeatures(ticket, kFewerFeatures));
        targets[1].push_back(WithForeignFeatures(ticket, kMoreFeatures));
    }
    const auto write = [&](size_t size) {
        SettingsBuffer copy = settings;
        const XmlDocument target = std::move(targets[size].back());
        targets[size].pop_back();
        REQUIRE(provider->ConvertDevModeToPrintTicket(static_cast<ULONG>(copy.bytes().size()), copy.get(),
                                                      target.get()) == S_OK);
    };
    const std::function<void()> writes[] = {[&] { write(0); }, [&] { write(1); }};
    CheckGrowth("Settings to ticket, into one with another driver's features", "features", kFewerFeatures,
                MeasureSideBySide(driver, kGrowthRounds, writes));

    // A ticket whose root declares many prefixes, named as those that the driver declares for the namespaces that a
    // ticket lacks: finding free ones among them by a look through all of them for each made it grow with the square.
    std::vector<std::vector<XmlDocument>> declaring(2);
    for (size_t size = 0; size < declaring.size(); ++size) {
        std::wstring xml = L"<f:PrintTicket version='1' xmlns:f='" + std::wstring(UriOf(Namespace::Framework)) + L"'";
        for (int number = 0; number < (size == 0 ? kFewerDeclarations : 4 * kFewerDeclarations); ++number) {
            xml += Format(L" xmlns:ns%04d='http://www.example.org/%d'", number, number);
        }
        xml += L"/>";
        for (int round = 0; round <= kGrowthRounds; ++round) {
            XmlDocument& made = declaring[size].emplace_back(CreateXmlDocument());
            REQUIRE(LoadXml(*made, xml) == S_OK);
        }
    }
    const auto validate = [&](size_t size) {
        const XmlDocument validated = std::move(declaring[size].back());
        declaring[size].pop_back();
        REQUIRE(SUCCEEDED(provider->ValidatePrintTicket(validated.get())));
    };
    const std::function<void()> validations[] = {[&] { validate(0); }, [&] { validate(1); }};
    CheckGrowth("Validating a ticket", "declared prefixes", kFewerDeclarations,
                MeasureSideBySide(driver, kGrowthRounds, validations));
}

}  // namespace
}  // namespace velmo
