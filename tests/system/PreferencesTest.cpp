/*
 * Drives the printer's dialogs as a user would and checks what they leave behind. A test hands the
 * call that opens a dialog to a WindowDriver, works on whichever window top() reports, closes the
 * windows one by one and calls Finish() before it looks at the outcome. Settings chosen in the
 * preferences sheet come back through a captured variable and are compared with the defaults or
 * with a second merge. Choices in Printer Properties and added favourites are instead looked for
 * in a newly opened sheet or in the stored printer data, since they have to outlast the sheet that
 * made them.
 */
#include <algorithm>
#include <functional>

#include "base/DataProtection.h"
#include "base/Registry.h"
#include "base/SplitPrinterData.h"
#include "device/ScriptedDevice.h"
#include "device/accounts/AccountRecord.h"
#include "host/WindowDriver.h"
#include "ids/DeviceSettings.h"
#include "ids/Favourites.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/MainPages.h"
#include "ids/PageSetup.h"
#include "ids/PaperSource.h"
#include "ids/Quality.h"
#include "ids/SettingPages.h"
#include "ids/Wizard.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

/// One edit on one page of the sheet, and what it makes of the returned record.
struct PageEdit {
    // The page's title, which is also the key by which SelectPage finds it.
    const wchar_t* page;
    std::function<void(const Window&)> edit;
    // Has to be false for the default record, or a lost edit would pass unnoticed. It is asked
    // only after OK, as Cancel yields no record.
    std::function<bool(const DEVMODEW&)> shows;
};

// Five pages with two buttons make ten sheets, and each starts from the same defaults, so no edit
// can lean on an earlier one.
TEST_CASE("an edit on each page reaches the returned record, but only with OK") {
    const TestPrinter printer(DeviceModel::Colour);
    const SettingsBuffer defaults = GetDefaultSettings(printer);
    // The rows for one-sided and for black and white printing look for exactly these other values.
    // Defaults that already held them would make both rows pass with no edit at all.
    REQUIRE(defaults->dmDuplex != DMDUP_SIMPLEX);
    REQUIRE(defaults->dmColor == DMCOLOR_COLOR);

    // The source behind the second entry is known only to the printer, so the Paper Source row
    // tests for a change from the defaults and not for a fixed number. It captures the defaults by
    // reference, which is why they are declared before the table.
    const PageEdit edits[] = {
        {L"Basic Settings", [](const Window& page) { page.control(control::Copies).Type(L"3"); },
         [](const DEVMODEW& chosen) { return chosen.dmCopies == 3; }},
        {L"Page Setup", [](const Window& page) { page.control(control::Landscape).Click(); },
         [](const DEVMODEW& chosen) { return chosen.dmOrientation == DMORIENT_LANDSCAPE; }},
        {L"Finishing", [](const Window& page) { page.control(control::PrintingSides).Select(L"One-sided"); },
         [](const DEVMODEW& chosen) { return chosen.dmDuplex == DMDUP_SIMPLEX; }},
        {L"Paper Source", [](const Window& page) { page.control(control::AllPagesSource).Select(1); },
         [&](const DEVMODEW& chosen) { return chosen.dmDefaultSource != defaults->dmDefaultSource; }},
        {L"Quality", [](const Window& page) { page.control(control::Color).Select(L"Black and white"); },
         [](const DEVMODEW& chosen) { return chosen.dmColor == DMCOLOR_MONOCHROME; }},
    };
    for (const PageEdit& row : edits) {
        for (const int button : {IDOK, IDCANCEL}) {
            CAPTURE(WideToAnsi(row.page));
            CAPTURE(button);
            std::optional<SettingsBuffer> chosen;
            // The callback writes to a variable outside it, so that variable is declared before
            // the driver and read only after Finish(), when the call that opened the sheet has
            // returned.
            WindowDriver driver([&] { chosen = EditSettings(printer, defaults); });
            const Window sheet = driver.top();
            row.edit(sheet.SelectPage(row.page));
            // Leaving the page commits it, as the user does who looks at another one.
            sheet.SelectPage(row.page == std::wstring_view(L"Basic Settings") ? L"Quality" : L"Basic Settings");
            sheet.Answer(button);
            driver.Finish();

            // An empty result after Cancel is as much a part of the check as a record after OK.
            // With Cancel the row's own test is then skipped.
            REQUIRE(chosen.has_value() == (button == IDOK));
            if (chosen) CHECK(row.shows(*chosen->get()));
        }
    }
}

/// The record that OK handed back is the one that the next call's merge makes of it, byte for byte.
void CheckKeptByMerge(const TestPrinter& printer, const SettingsBuffer& chosen) {
    const Bytes& handed = chosen.bytes();
    // A copy, because the buffer that the merge returns is a temporary and is gone at the end of
    // this line.
    const Bytes merged = MergeSettings(printer, chosen).bytes();
    // The sizes come first because mismatch stops at the end of the shorter range. A merged record
    // that was merely cut short would otherwise count as equal.
    REQUIRE(merged.size() == handed.size());
    // in1 points into the merged record, so its distance from the beginning is the offset to
    // report. If byte 300 is the first that differs, the message says 300, and with no difference
    // in1 is the end.
    const auto differ = std::ranges::mismatch(merged, handed);
    CHECK_MESSAGE(differ.in1 == merged.end(), "the first byte that differs: ", differ.in1 - merged.begin());
}

TEST_CASE("a record that OK hands back after a switch of the paper selection comes back the same from the merge") {
    // The monochrome printer has no sheets to insert.
    for (const auto& [model, offered] : {std::pair{DeviceModel::Colour, 6U}, std::pair{DeviceModel::Mono, 5U}}) {
        CAPTURE(model == DeviceModel::Colour);
        const TestPrinter printer(model);
        const SettingsBuffer defaults = GetDefaultSettings(printer);
        // Each selection but the first, all pages, which the defaults hold; as many as the first sheet shows.
        size_t choices = 2;
        // The true number of entries is known only once a sheet is open, so the starting value of
        // 2 just lets the first pass run. With six entries the loop then goes through 1 to 5, in a
        // new sheet each time.
        for (size_t index = 1; index < choices; ++index) {
            std::optional<SettingsBuffer> chosen;
            WindowDriver driver([&] { chosen = EditSettings(printer, defaults); });
            const Window sheet = driver.top();
            const Window selection = sheet.SelectPage(L"Paper Source").control(control::PaperSelection);
            const std::vector<std::wstring> items = selection.items();
            choices = items.size();
            // Guards items[index] below. On the first pass it also demands that there is a second
            // entry to choose.
            REQUIRE(index < choices);
            const std::string item = WideToAnsi(items[index]);
            CAPTURE(item);
            selection.Select(static_cast<int>(index));
            sheet.SelectPage(L"Basic Settings");
            sheet.Answer(IDOK);
            driver.Finish();
            REQUIRE(chosen.has_value());
            CheckKeptByMerge(printer, *chosen);
        }
        // Ties the loop to the expected number. A list that lost an entry would otherwise only
        // mean fewer passes, and the test would still succeed.
        CHECK(choices == offered);
    }
}

/// The sheet on `start`, with `edit` made and then OK, as a user does who looks at another page before OK.
SettingsBuffer ChooseInSheet(const TestPrinter& printer, const SettingsBuffer& start,
                             const std::function<void(WindowDriver& driver, const Window& sheet)>& edit) {
    std::optional<SettingsBuffer> chosen;
    // The edit gets the driver as well as the sheet, because it may open further windows. It must
    // close them again before it returns, since the page change and the OK that follow are meant
    // for the sheet.
    WindowDriver driver([&] { chosen = EditSettings(printer, start); });
    const Window sheet = driver.top();
    edit(driver, sheet);
    sheet.SelectPage(L"Basic Settings");
    sheet.Answer(IDOK);
    driver.Finish();
    // Ends the test here if OK gave no record, as the next line reads the optional without asking
    // again.
    REQUIRE(chosen.has_value());
    return *chosen;
}

/// Starts the booklet wizard from the sheet's page of wizards and takes it to Finish with a cover of its own.
void RunBookletWizardWithCover(WindowDriver& driver, const Window& sheet) {
    sheet.SelectPage(L"Wizard").control(control::WizardBookletChoice).Click();
    // The window on top changes with each step of the wizard, so it is fetched anew after every
    // click on OK. A Window kept from the step before would still name the old one.
    Window step = driver.top();
    step.control(control::Ok).Click();
    const Window paper = driver.top();
    paper.control(control::BookletWithCover).Click();
    // Two different positions, 1 here and 2 for the cover, so that the cover does not simply
    // repeat the choice made for the rest.
    paper.control(control::HandoutSources).Select(1);
    paper.control(control::CoverSources).Select(2);
    paper.control(control::Ok).Click();
    step = driver.top();
    // A source that reports no paper asks for the size.
    if (step.FindControl(std::to_underlying(control::OutputSize))) {
        step.control(control::Ok).Click();
        step = driver.top();
    }
    step.control(control::Ok).Click();
    const Window finished = driver.top();
    // Makes sure that the last window is the wizard's closing message and not one more step,
    // before IDOK is sent to it.
    REQUIRE(finished.message().find(L"wizard") != std::wstring::npos);
    finished.Answer(IDOK);
}

TEST_CASE("a record that OK hands back after another way of switching the paper selection comes back the same") {
    // Selects the record that a case begins with. The booklet cases need one that already has
    // Booklet chosen, as the cover options belong to it.
    enum class Start { Defaults, Booklet };
    const struct {
        const char* name;
        Start start;
        // False leaves the case out for the monochrome printer, which applies to the wizard case
        // alone.
        bool monoToo;
        std::function<void(WindowDriver& driver, const Window& sheet)> edit;
    } cases[] = {
        {"Restore defaults on Paper Source after another selection", Start::Defaults, true,
         [](WindowDriver&, const Window& sheet) {
             const Window page = sheet.SelectPage(L"Paper Source");
             // Moves away from the first entry, so that the return to 0 below can only come from
             // the button.
             page.control(control::PaperSelection).Select(1);
             page.control(control::RestoreDefaults).Click();
             CHECK(page.control(control::PaperSelection).selection() == 0);
         }},
        {"a favourite with other paper for the first and last pages, chosen in the list", Start::Defaults, true,
         [](WindowDriver& driver, const Window& sheet) {
             const Window page = sheet.SelectPage(L"Paper Source");
             const Window selection = page.control(control::PaperSelection);
             selection.Select(1);
             page.control(control::AddFavourite).Click();
             driver.top().control(control::FavouriteName).Type(L"First and last");
             driver.top().Answer(IDOK);
             const Window favourites = page.control(control::Favourites);
             // Right after the dialog closes the list shows the new favourite. Its text is kept to
             // find it again later, because its position in the list is not known here.
             const std::wstring added = favourites.text();
             // A choice in the list is applied as the list loses the focus.
             favourites.Select(0);
             favourites.Leave();
             // The first favourite has to bring the selection back from 1 to 0. Otherwise the
             // final check for 1 would be met by the choice made at the start and would say
             // nothing about the favourite.
             REQUIRE(selection.selection() == 0);
             favourites.Select(added);
             favourites.Leave();
             CHECK(selection.selection() == 1);
         }},
        {"a booklet's cover on paper of its own", Start::Booklet, true,
         [](WindowDriver& driver, const Window& sheet) {
             sheet.SelectPage(L"Finishing").control(control::BookletOptionsButton).Click();
             const Window options = driver.top();
             const Window cover = options.SelectPage(L"Cover").control(control::CoverOnOwnPaper);
             cover.Click();
             // The click toggles the box, so one that was already ticked would now be cleared and
             // the case would test no cover at all.
             REQUIRE(cover.checked());
             options.Answer(IDOK);
         }},
        {"the booklet wizard with a cover of its own", Start::Booklet, false, RunBookletWizardWithCover},
    };
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        const TestPrinter printer(model);
        const SettingsBuffer defaults = GetDefaultSettings(printer);
        // A booklet as the next call gives it back, so that only the switch of the selection is weighed.
        const SettingsBuffer booklet =
            MergeSettings(printer, ChooseInSheet(printer, defaults, [](WindowDriver& driver, const Window& sheet) {
                              sheet.SelectPage(L"Finishing").control(control::PrintingSides).Select(L"Booklet");
                              const Window question = driver.top();
                              // Choosing Booklet can raise a question. If the window on top is not
                              // the sheet itself, one is open and gets a No. If it is the sheet,
                              // there is nothing to answer.
                              if (question.handle() != sheet.handle()) question.Answer(IDNO);
                          }));
        for (const auto& c : cases) {
            if (model == DeviceModel::Mono && !c.monoToo) continue;
            CAPTURE(model == DeviceModel::Colour);
            CAPTURE(std::string(c.name));
            // The edit starts from the record its case names, and the merge of the outcome must
            // leave each byte as it is.
            CheckKeptByMerge(printer, ChooseInSheet(printer, c.start == Start::Booklet ? booklet : defaults, c.edit));
        }
    }
}

/// A device without a stapler offers no stapling, and so no staple position either.
bool OffersStapling(const Window& finishing) {
    // The button is fetched in either case, and its visibility is what tells the two kinds of
    // device apart.
    return finishing.control(control::StaplePositionButton).visible();
}

/// Opens Printer Properties, sets the stapler as asked, and tells whether it was fitted before.
bool FitStapler(const TestPrinter& printer, bool fitted) {
    WindowDriver driver([&] { EditPrinterProperties(printer); });
    const Window stapler = driver.top().SelectPage(L"Device Settings").control(control::DeviceStapler);
    // Read before the click, since the caller wants the state that the sheet opened with.
    const bool before = stapler.checked();
    // A click flips the box, so it is made only when the state differs. With the stapler fitted
    // and asked for, nothing is clicked, but OK is still pressed and the sheet is stored.
    if (before != fitted) stapler.Click();
    driver.top().Answer(IDOK);
    driver.Finish();
    return before;
}

TEST_CASE("a device option set in Printer Properties outlasts the sheet and decides what Printing Preferences offers") {
    const TestPrinter printer(DeviceModel::Colour);
    // Opens a new sheet for each question, so the answer can come only from what was stored.
    // Cancel keeps the question itself from changing anything.
    const auto finishingOffersStapling = [&] {
        WindowDriver driver([&] { EditSettings(printer, GetDefaultSettings(printer)); });
        const bool offered = OffersStapling(driver.top().SelectPage(L"Finishing"));
        driver.top().Answer(IDCANCEL);
        driver.Finish();
        return offered;
    };
    // True here means that a new printer starts with its stapler. The next call to FitStapler, two
    // lines on, returns false because this one took it away and the setting lasted.
    REQUIRE(FitStapler(printer, false));
    CHECK_FALSE(finishingOffersStapling());
    CHECK_FALSE(FitStapler(printer, true));
    CHECK(finishingOffersStapling());
}

TEST_CASE("Printer Properties fetch the device's configuration through the device-information module") {
    const TestPrinter printer(DeviceModel::Colour, {DeviceInformationModuleFile()});
    // Stands in for the device and is declared before the driver, so it is still there to answer
    // for as long as the sheet is open.
    const device::ScriptedDevice scripted(device::ColourDeviceDescription());
    WindowDriver driver([&] { EditPrinterProperties(printer); });
    const Window page = driver.top().SelectPage(L"Device Settings");
    page.control(control::GetDeviceStatus).Click();
    // The question whether to ask the device, then what the device's answers did.
    for (int box = 0; box < 4 && driver.depth() > 1; ++box) {
        const Window question = driver.top();
        INFO(question.message());
        // A box with a Yes button is a question and gets Yes, any other is a message and gets OK.
        question.Answer(question.FindControl(IDYES) ? IDYES : IDOK);
    }
    REQUIRE(driver.depth() == 1);
    CHECK(page.control(control::DeviceStatusLine).text().contains(L"(Velmo C500)"));
    driver.top().Answer(IDOK);
    driver.Finish();
}

TEST_CASE("the user's department ID and PIN stay out of the configuration that every user of the printer reads") {
    const TestPrinter printer(DeviceModel::Colour);
    const AccountRecord account{.size = 396, .departmentId = L"7913", .pin = {.digits = 6, .value = 271828}};
    // Planted before the sheet opens, under the current user's key for this very printer and
    // protected for that user, so that Printer Properties have an account to find.
    RegistryKey::Create(HKEY_CURRENT_USER, L"Software\\Velmo\\PCL6\\" + printer.name() + L"\\AccountMngTBL")
        .WriteBinary(kAccountValue, *ProtectForCurrentUser(BytesOf(account)));
    // Run for its OK, which writes the configuration that is searched below. What it returns does
    // not matter here.
    FitStapler(printer, true);

    const auto stored = ReadSplitPrinterData(printer, printer_value::kDeviceOption,
                                             GetSplitPrinterDataSize(printer, printer_value::kDeviceOption));
    REQUIRE(stored);
    const auto holds = [&](std::wstring_view text) {
        // Compares raw bytes, with the text as two-byte characters: the four digits of the
        // department ID are looked for as eight bytes in a row. An empty search result means that
        // they do not occur.
        return !std::ranges::search(*stored, std::as_bytes(std::span(text))).empty();
    };
    CHECK_FALSE(holds(L"7913"));
    CHECK_FALSE(holds(L"271828"));
}

TEST_CASE("OK in Printer Properties leaves a stored configuration that could not be read as it was, and says so") {
    const TestPrinter printer(DeviceModel::Colour);
    // Puts a configuration in place first, as there would otherwise be nothing stored to damage.
    FitStapler(printer, false);
    // Asks for the size on every call, because the damaged data can be shorter than the whole.
    const auto stored = [&] {
        return ReadSplitPrinterData(printer, printer_value::kDeviceOption,
                                    GetSplitPrinterDataSize(printer, printer_value::kDeviceOption));
    };
    const auto whole = stored();
    REQUIRE(whole);
    const struct {
        const char* name;
        void (*damage)(Bytes&);
    } damages[] = {
        {"cut short", [](Bytes& bytes) { bytes.resize(bytes.size() / 2); }},
        {"a damaged header", [](Bytes& bytes) { StoreAt<uint16_t>(bytes, 0, 0xFFFF); }},
    };
    for (const auto& [name, damage] : damages) {
        INFO(std::string(name));
        // Each damage is done to a new copy of the whole, so the second case has only its header
        // spoilt and is not cut short as well.
        Bytes damaged = *whole;
        damage(damaged);
        REQUIRE(ReplaceSplitPrinterData(printer, printer_value::kDeviceOption, damaged));

        WindowDriver driver([&] { EditPrinterProperties(printer); });
        driver.top().SelectPage(L"Device Settings");
        driver.top().Answer(IDOK);
        // OK brings up a message in place of closing the sheet. The answers that follow close
        // first the message and then the sheet, which is still open and is left with Cancel.
        CHECK(driver.top().message().find(L"could not be saved") != std::wstring::npos);
        driver.top().Answer(IDOK);
        driver.top().Answer(IDCANCEL);
        driver.Finish();
        // Equality with the damaged bytes shows that nothing was written over them, neither
        // defaults nor a repaired version.
        CHECK(stored() == damaged);
    }
}

TEST_CASE("a favourite added in one sheet is offered in the next") {
    const TestPrinter printer(DeviceModel::Mono);
    constexpr std::wstring_view kName = L"Kept between sheets";
    {
        WindowDriver driver([&] { EditSettings(printer, GetDefaultSettings(printer)); });
        driver.top().SelectPage(L"Basic Settings").control(control::AddFavourite).Click();
        driver.top().control(control::FavouriteName).Type(kName);
        // The first OK closes the dialog for the name, the second the sheet beneath it.
        driver.top().Answer(IDOK);
        driver.top().Answer(IDOK);
        driver.Finish();
    }
    WindowDriver driver([&] { EditSettings(printer, GetDefaultSettings(printer)); });
    const auto listed = driver.top().SelectPage(L"Basic Settings").control(control::Favourites).items();
    // Exactly one, so a favourite that was stored twice fails just like one that was lost.
    CHECK(std::ranges::count(listed, std::wstring(kName)) == 1);
    driver.top().Answer(IDCANCEL);
    driver.Finish();
}

TEST_CASE("a favourite chosen from the keyboard is applied before the next page shows the settings") {
    const TestPrinter printer(DeviceModel::Colour);
    WindowDriver driver([&] { EditSettings(printer, GetDefaultSettings(printer)); });
    const Window sheet = driver.top();
    const Window quality = sheet.SelectPage(L"Quality");
    // The text for colour is read from the sheet before it is changed, and later serves as the
    // expected value.
    const std::wstring inColour = quality.control(control::Color).text();
    quality.control(control::Color).Select(L"Black and white");
    const Window basic = sheet.SelectPage(L"Basic Settings");
    const Window list = basic.control(control::Favourites);
    // The entry shown before the new one is added, to be chosen again below. Only going back to it
    // can undo the black and white that the favourite "Grey" holds.
    const std::wstring standard = list.text();
    basic.control(control::AddFavourite).Click();
    driver.top().control(control::FavouriteName).Type(L"Grey");
    driver.top().Answer(IDOK);
    REQUIRE(list.text() == L"Grey");

    // An arrow key on the closed list chooses without applying; the sheet's next page is reached from the list.
    list.Select(standard);
    // No Leave() comes before this, so the page change itself has to apply the pending choice. If
    // it came too late, Quality would still show black and white.
    CHECK(sheet.SelectPage(L"Quality").control(control::Color).text() == inColour);
    sheet.Answer(IDCANCEL);
    driver.Finish();
}

}  // namespace
}  // namespace velmo
