// What a program that uses print tickets waits for. The time inside MSXML counts as the driver's own.

#include <cstdio>
#include <string>

#include "InstructionCount.h"
#include "PlatformMeter.h"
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

}  // namespace
}  // namespace velmo
