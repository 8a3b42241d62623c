// Random changes through the pages of Printing Preferences, as a user could make them, on both kinds of printer. What
// the dialog shows must be what prints.

#include <doctest/doctest.h>

#include <string>

#include "support/FuzzRounds.h"
#include "support/RuleWalk.h"

namespace velmo {
namespace {

/// The main pages, and the dialogs that their buttons open.
constexpr WalkedGroup kPages[] = {
    {GroupId::SharedControls, {}},
    {GroupId::PageSetup, {}},
    {GroupId::LayoutOptions, SettingId::PageOptionsButton},
    {GroupId::PosterDetails, SettingId::PosterDetailsButton},
    {GroupId::Finishing, {}},
    {GroupId::BookletOptions, SettingId::BookletOptionsButton},
    {GroupId::Gutter, SettingId::GutterButton},
    {GroupId::Staple, SettingId::StaplePositionButton},
    {GroupId::FoldDetails, SettingId::FoldDetailsButton},
    {GroupId::CreaseDetails, SettingId::CreaseDetailsButton},
    {GroupId::MixedPaper, SettingId::MixedPaperDetailsButton},
    {GroupId::PaperSource, {}},
    {GroupId::Quality, {}},
    {GroupId::QualityDetails, SettingId::QualityDetailsButton},
    {GroupId::BasicSettings, {}},
};

/// Settings whose promise is not kept yet: validation still corrects them behind the pages' back, or the record does
/// not hold what they show, for want of the rules that would offer only what validation keeps.
/// TODO(rules) each leaves this list with the rule that mends it.
constexpr SettingId kUnruled[] = {
    // Validation drops carbon copies for which no source was chosen; the sources are chosen in a dialog that holds no
    // setting, so no rule sees whether any was.
    SettingId::CarbonCopy,
};

TEST_CASE("random changes on the pages leave the settings as the pages show them") {
    const int walks = test::FuzzRounds(1, 10);
    const int steps = test::FuzzRounds(1'500, 5'000);
    // Each walk is a subcase of its own, so that one can be run alone: -sc="mono seed 5".
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        for (int walk = 0; walk < walks; ++walk) {
            const uint32_t seed = 1 + walk;
            const std::string name =
                std::string(model == DeviceModel::Colour ? "colour" : "mono") + " seed " + std::to_string(seed);
            SUBCASE(name.c_str()) {
                TestSettings test(model);
                WalkAtRandom(test, kPages, kPages, steps, seed, kUnruled);
            }
        }
    }
}

}  // namespace
}  // namespace velmo
