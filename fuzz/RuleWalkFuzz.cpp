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

/// The long run makes ten walks of each printer, each a case of its own so that they run side by side; the short run
/// makes the first walk, shorter. The walk is also a subcase, named as in "mono seed 5".
void WalkPrinter(const WalkedPrinter& printer, int walk) {
    const int steps = test::FuzzRounds(1'500, 5'000);
    if (!test::IsLongFuzzRun() && (printer.longFormOnly || walk > 1)) return;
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

#define PRINTER_WALK(printer, description, walk)                                                       \
    TEST_CASE("random changes on the " description " in walk " #walk " leave the settings as shown") { \
        WalkPrinter(kPrinters[printer], walk);                                                         \
    }

PRINTER_WALK(0, "colour printer's pages", 1)
PRINTER_WALK(0, "colour printer's pages", 2)
PRINTER_WALK(0, "colour printer's pages", 3)
PRINTER_WALK(0, "colour printer's pages", 4)
PRINTER_WALK(0, "colour printer's pages", 5)
PRINTER_WALK(0, "colour printer's pages", 6)
PRINTER_WALK(0, "colour printer's pages", 7)
PRINTER_WALK(0, "colour printer's pages", 8)
PRINTER_WALK(0, "colour printer's pages", 9)
PRINTER_WALK(0, "colour printer's pages", 10)
PRINTER_WALK(1, "mono printer's pages", 1)
PRINTER_WALK(1, "mono printer's pages", 2)
PRINTER_WALK(1, "mono printer's pages", 3)
PRINTER_WALK(1, "mono printer's pages", 4)
PRINTER_WALK(1, "mono printer's pages", 5)
PRINTER_WALK(1, "mono printer's pages", 6)
PRINTER_WALK(1, "mono printer's pages", 7)
PRINTER_WALK(1, "mono printer's pages", 8)
PRINTER_WALK(1, "mono printer's pages", 9)
PRINTER_WALK(1, "mono printer's pages", 10)
PRINTER_WALK(2, "pages of the colour printer without its media library", 1)
PRINTER_WALK(2, "pages of the colour printer without its media library", 2)
PRINTER_WALK(2, "pages of the colour printer without its media library", 3)
PRINTER_WALK(2, "pages of the colour printer without its media library", 4)
PRINTER_WALK(2, "pages of the colour printer without its media library", 5)
PRINTER_WALK(2, "pages of the colour printer without its media library", 6)
PRINTER_WALK(2, "pages of the colour printer without its media library", 7)
PRINTER_WALK(2, "pages of the colour printer without its media library", 8)
PRINTER_WALK(2, "pages of the colour printer without its media library", 9)
PRINTER_WALK(2, "pages of the colour printer without its media library", 10)

#undef PRINTER_WALK

}  // namespace
}  // namespace velmo
