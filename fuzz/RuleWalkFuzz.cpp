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

/// The long run makes ten walks of each printer, two to a case so that they run side by side; the short run makes the
/// first walk, shorter, in the first case of each printer. Each walk is a subcase of its own, so that one can be run
/// alone: -sc="mono seed 5".
void WalkPrinter(const WalkedPrinter& printer, int firstWalk) {
    constexpr int kWalksEachCase = 2;
    const int lastWalk = test::IsLongFuzzRun() ? firstWalk + kWalksEachCase - 1 : 1;
    const int steps = test::FuzzRounds(1'500, 5'000);
    if (printer.longFormOnly && !test::IsLongFuzzRun()) return;
    for (int walk = firstWalk; walk <= lastWalk; ++walk) {
        const auto seed = static_cast<uint32_t>(walk);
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

#define PRINTER_WALKS(printer, description, firstWalk)                                                      \
    TEST_CASE("random changes on the " description " leave the settings as shown, from walk " #firstWalk) { \
        WalkPrinter(kPrinters[printer], firstWalk);                                                         \
    }

PRINTER_WALKS(0, "colour printer's pages", 1)
PRINTER_WALKS(0, "colour printer's pages", 3)
PRINTER_WALKS(0, "colour printer's pages", 5)
PRINTER_WALKS(0, "colour printer's pages", 7)
PRINTER_WALKS(0, "colour printer's pages", 9)
PRINTER_WALKS(1, "mono printer's pages", 1)
PRINTER_WALKS(1, "mono printer's pages", 3)
PRINTER_WALKS(1, "mono printer's pages", 5)
PRINTER_WALKS(1, "mono printer's pages", 7)
PRINTER_WALKS(1, "mono printer's pages", 9)
PRINTER_WALKS(2, "pages of the colour printer without its media library", 1)
PRINTER_WALKS(2, "pages of the colour printer without its media library", 3)
PRINTER_WALKS(2, "pages of the colour printer without its media library", 5)
PRINTER_WALKS(2, "pages of the colour printer without its media library", 7)
PRINTER_WALKS(2, "pages of the colour printer without its media library", 9)

#undef PRINTER_WALKS

}  // namespace
}  // namespace velmo
