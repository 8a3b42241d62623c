// What a program that uses print tickets waits for. The time inside MSXML counts as the driver's own.

#include <cstdio>
#include <string>

#include "InstructionCount.h"
#include "PlatformMeter.h"
#include "base/Com.h"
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

/// The ticket with that many features of another driver appended, each with an option of its own.
XmlDocument WithForeignFeatures(const XmlDocument& ticket, int count) {
    constexpr std::wstring_view kOtherDriver = L"http://www.example.org/another-driver";
    XmlDocument copy = CreateXmlDocument();
    BSTR text = nullptr;
    REQUIRE(ticket->get_xml(&text) == S_OK);
    const UniqueBstr owned(text);
    REQUIRE(LoadXml(*copy, BstrText(owned.get())) == S_OK);
    const XmlElement root = XmlElement::RootOf(*copy);
    const std::wstring_view framework = UriOf(Namespace::Framework);
    root.SetAttribute(L"xmlns:other", kOtherDriver);
    for (int feature = 0; feature < count; ++feature) {
        const XmlElement element = root.Append(L"framework:Feature", framework);
        element.SetAttribute(L"name", L"other:Feature" + std::to_wstring(feature));
        element.Append(L"framework:Option", framework)
            .SetAttribute(L"name", L"other:Choice" + std::to_wstring(feature % 7));
    }
    return copy;
}

TEST_CASE("print tickets") {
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

}  // namespace
}  // namespace velmo
