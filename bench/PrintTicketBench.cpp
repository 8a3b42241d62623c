// What a program that uses print tickets waits for. The time inside MSXML counts as the driver's own.

#include "PlatformMeter.h"
#include "support/TestProvider.h"
#include "support/TestText.h"

namespace velmo {
namespace {

constexpr int kRounds = 50;
constexpr double kBudget = 5;
/// Reading each of two sets of settings anew runs the rules over all of them.
constexpr double kSwitchingBudget = 2.5;

TEST_CASE("print tickets") {
    TestProvider provider;
    const SettingsBuffer settings = GetDefaultSettings(provider.printer());
    const XmlDocument ticket = provider.ToTicket(settings);
    const auto measure = [](const char* title, const std::function<void()>& call) {
        const CallCost cost = MeasureCalls(GetModuleHandleW(L"Qtrx90ui.dll"), kRounds, call);
        PrintCost(title, cost);
        return cost.totalMilliseconds;
    };

    CHECK(measure("Settings to ticket", [&] { provider.ToTicket(settings); }) < kBudget);
    CHECK(measure("Ticket to settings", [&] { provider.ToSettings(ticket); }) < kBudget);

    // A program that switches between two sets of settings makes the driver read each anew.
    const SettingsBuffer landscape = provider.ToSettings(MakeTicket(FeatureXml(L"k:PageOrientation", L"k:Landscape")));
    const XmlDocument landscapeTicket = provider.ToTicket(landscape);
    bool flip = false;
    CHECK(measure("Settings to ticket, switching", [&] { provider.ToTicket((flip = !flip) ? landscape : settings); }) <
          kSwitchingBudget);
    CHECK(measure("Ticket to settings, switching",
                  [&] { provider.ToSettings((flip = !flip) ? landscapeTicket : ticket); }) < kSwitchingBudget);
    measure("Print capabilities", [&] { provider.GetCapabilities(ticket); });
    measure("Binding a printer", [&] { provider.Rebind(); });
}

}  // namespace
}  // namespace velmo
