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

/// As the carbon copy dialog, which holds no setting and is not walked, does on OK: the copies come from the first
/// drawer, until they are switched off.
void ChooseCarbonCopySource(TestSettings& test) {
    test.settings().pdl.paper.carbonCopySources[0] = PaperSource::Drawer1;
    test.Reload();
}

/// A printer to walk, and how its device is set up.
struct WalkedPrinter {
    const char* name;
    DeviceModel model;
    bool mediaLibrary;
    bool longFormOnly;
};

/// Without its media library the colour printer lists the paper types of each page on the paper source page itself.
constexpr WalkedPrinter kPrinters[] = {
    {"colour", DeviceModel::Colour, true, false},
    {"mono", DeviceModel::Mono, true, false},
    {"colour without media library", DeviceModel::Colour, false, true},
};

/// Each walk is a subcase of its own, so that one can be run alone: -sc="mono seed 5".
void WalkPrinter(const WalkedPrinter& printer) {
    const int walks = test::FuzzRounds(1, 10);
    const int steps = test::FuzzRounds(1'500, 5'000);
    if (printer.longFormOnly && !test::IsLongFuzzRun()) return;
    for (int walk = 0; walk < walks; ++walk) {
        const uint32_t seed = 1 + walk;
        const std::string name = std::string(printer.name) + " seed " + std::to_string(seed);
        SUBCASE(name.c_str()) {
            TestSettings test(printer.model);
            if (!printer.mediaLibrary) {
                // As the administrator does in the device settings of Printer Properties.
                test.device().enabled.Clear(FlagId::MediaLibrary);
                test.Reopen();
            }
            ChooseCarbonCopySource(test);
            WalkAtRandom(test, kPages, kPages, steps, seed);
        }
    }
}

// A case for each printer, so that the long walks run side by side.
TEST_CASE("random changes on the colour printer's pages leave the settings as the pages show them") {
    WalkPrinter(kPrinters[0]);
}

TEST_CASE("random changes on the mono printer's pages leave the settings as the pages show them") {
    WalkPrinter(kPrinters[1]);
}

TEST_CASE("random changes on the pages of the colour printer without its media library leave the settings as shown") {
    WalkPrinter(kPrinters[2]);
}

}  // namespace
}  // namespace velmo
