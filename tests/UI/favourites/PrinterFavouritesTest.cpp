/*
 * Tests the favourites page of Printer Properties and the sheet that New and Edit open from it.
 * The page works on a list of its own: new, changed and deleted favourites show there at once but
 * reach the store, with the permission level and the enforced favourite, when the page is
 * confirmed. So most tests act in the dialog, close it with Confirm or Cancel, and then read
 * GetFavourites and the user data. What is stored outlives the dialog, and therefore the tests
 * that store something delete it at their end, after setting the permission level back to full
 * where they locked it.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <functional>

#include "base/Files.h"
#include "ids/Favourites.h"
#include "ids/Finishing.h"
#include "ids/MainPages.h"
#include "ids/PaperSource.h"
#include "ids/Quality.h"
#include "ids/SettingPages.h"
#include "settings/favourites/Profile.h"
#include "support/ScriptedFileDialogs.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

// A test printer with a driver context opened for its property sheet. The printer is declared
// before the context that is made from it, so it is built first and destroyed last; swapping the
// two members would break that.
struct PrinterProperties {
    explicit PrinterProperties(bool permission) {
        DriverRequest request = kDeviceSheetRequest;
        // The right to change the printer is part of the request, so it has to be set before the
        // context is made.
        request.permission = permission;
        context = MakeTestContext(printer, request);
    }

    TestPrinter printer{DeviceModel::Colour};
    std::unique_ptr<DriverContext> context;
};

/// Keeps the context's settings as a favourite of the printer.
void AddPrinters(DriverContext& context, FavouriteEntry entry) {
    // The kind is set here whatever the caller passed, so the callers name just the fields that
    // matter to them.
    entry.kind = ProfileKind::Printer;
    REQUIRE(entry.TakeSettings(context.core(), context.settings()));
    REQUIRE(GetFavourites(context).Save(entry));
}

// Opens the page twice on the same stored favourite: the first round deletes it and cancels, the
// second locks the users to it and confirms.
TEST_CASE("The printer's favourites page holds users to the chosen favourite on Apply, and deletes only then") {
    const PrinterProperties properties(true);
    DriverContext& context = *properties.context;
    AddPrinters(context, {.name = L"Team drafts", .comment = L"Two-sided, in grey", .icon = 2});
    {
        TestDialog page(context, DialogId::FavouritesList);
        CHECK(page.control(control::FavouriteList).items() == std::vector<std::wstring>{L"Team drafts"});
        CHECK(page.control(control::FavouriteDescription).text() == L"Two-sided, in grey");
        CHECK(page.control(control::PermitEditing).checked());
        // While users may edit freely there is no favourite to hold them to, so the choice of one
        // rests until PermitNothing is clicked below.
        CHECK_FALSE(page.control(control::EnforcedFavourite).enabled());

        page.control(control::DeleteFavourite).Click();
        // Dismiss answers the open question and returns which message it was, so one line both
        // checks the question and says yes to it.
        CHECK(page.Dismiss(IDYES) == MessageId::ConfirmDeleteFavourite);
        CHECK(page.control(control::FavouriteList).items().empty());
        REQUIRE(page.Cancel());
    }
    // The list in the dialog was empty, yet Cancel dropped that list and the stored favourite
    // stands.
    REQUIRE(GetFavourites(context).Find(L"Team drafts") != nullptr);
    {
        TestDialog page(context, DialogId::FavouritesList);
        page.control(control::PermitNothing).Click();
        CHECK(page.control(control::EnforcedFavourite).enabled());
        page.control(control::EnforcedFavourite).Select(L"Team drafts");
        REQUIRE(page.Confirm());
    }
    CHECK(context.userData().ReadPermissionLevel() == PermissionLevel::Locked);
    const FavouriteEntry* enforced = GetFavourites(context).FindEnforced();
    REQUIRE(enforced != nullptr);
    CHECK(enforced->name == L"Team drafts");

    // The page stored the locked level, so the test writes the full one back before it deletes the
    // favourite.
    CHECK(context.userData().WritePermissionLevel(PermissionLevel::Full));
    CHECK(GetFavourites(context).Delete(L"Team drafts", ProfileKind::Printer));
}

TEST_CASE("New on the printer's favourites page names a favourite in its sheet, which is stored on Apply") {
    const PrinterProperties properties(true);
    DriverContext& context = *properties.context;
    // A number of copies unlike a plain job's shows below that the new favourite took the settings
    // of this context.
    context.settings().dm.dmCopies = 3;
    {
        TestDialog page(context, DialogId::FavouritesList);
        page.control(control::NewFavourite).Click();
        const Window sheet = page.driver().top();
        sheet.currentPage().control(control::FavouriteName).Type(L"Posters");
        // The comment field cuts what is typed: of 300 characters 255 stay. The next Type replaces
        // them with a short text.
        sheet.currentPage().control(control::FavouriteComment).Type(std::wstring(300, L'x'));
        CHECK(sheet.currentPage().control(control::FavouriteComment).text().size() == 255);
        sheet.currentPage().control(control::FavouriteComment).Type(L"A3, on card");
        // Photo is the entry at index 4 of the icon list, which is the number found in the stored
        // favourite.
        sheet.currentPage().control(control::FavouriteIcon).Select(L"Photo");
        sheet.Answer(IDOK);
        CHECK(page.control(control::FavouriteList).items() == std::vector<std::wstring>{L"Posters"});
        CHECK(page.control(control::FavouriteDescription).text() == L"A3, on card");
        REQUIRE(page.Confirm());
    }
    const FavouriteEntry* saved = GetFavourites(context).Find(L"Posters");
    REQUIRE(saved != nullptr);
    CHECK(saved->kind == ProfileKind::Printer);
    CHECK(saved->icon == 4);
    CHECK(saved->LoadSettings(context.core())->dm.dmCopies == 3);
    // Once the sheet has closed and the page is applied, no favourite may be left marked as being
    // edited.
    CHECK(GetFavourites(context).edited() == nullptr);
    CHECK(GetFavourites(context).Delete(L"Posters", ProfileKind::Printer));
}

// The choice has to follow the name and not the index. The list of enforced favourites begins with
// the driver's own, so Team stands at 2; when Aa goes it moves to 1, and a kept index of 2 would
// hold the users to Zeta.
TEST_CASE("The favourite that users are held to stays chosen when another favourite of the printer goes") {
    const PrinterProperties properties(true);
    DriverContext& context = *properties.context;
    // Names so short that a string keeps them within itself, in the list's own entries, which a new filling reuses.
    for (const wchar_t* name : {L"Aa", L"Team", L"Zeta"}) AddPrinters(context, {.name = name});
    {
        TestDialog page(context, DialogId::FavouritesList);
        const Window enforced = page.control(control::EnforcedFavourite);
        page.control(control::PermitNothing).Click();
        enforced.Select(L"Team");
        page.control(control::FavouriteList).Select(L"Aa");
        page.control(control::DeleteFavourite).Click();
        REQUIRE(page.Dismiss(IDYES) == MessageId::ConfirmDeleteFavourite);
        // An empty selection is negative, and cast to size_t it would index far outside the items,
        // so this must hold before the next line.
        REQUIRE(enforced.selection() >= 0);
        CHECK(enforced.items()[static_cast<size_t>(enforced.selection())] == L"Team");
        REQUIRE(page.Confirm());
    }
    const FavouriteEntry* held = GetFavourites(context).FindEnforced();
    REQUIRE(held != nullptr);
    CHECK(held->name == L"Team");
    CHECK(GetFavourites(context).Find(L"Aa") == nullptr);

    CHECK(context.userData().WritePermissionLevel(PermissionLevel::Full));
    for (const wchar_t* name : {L"Team", L"Zeta"}) CHECK(GetFavourites(context).Delete(name, ProfileKind::Printer));
}

TEST_CASE("New on the printer's favourites page follows how many the list holds, not how many are stored") {
    const PrinterProperties properties(true);
    DriverContext& context = *properties.context;
    std::vector<std::wstring> names;
    // Fills the store to its limit for one kind, so that the page opens with a full list and New
    // disabled.
    for (size_t index = 0; index < Profile::kMaxPerKind; ++index) {
        names.push_back(L"Team " + std::to_wstring(index));
        AddPrinters(context, {.name = names.back()});
    }
    {
        TestDialog page(context, DialogId::FavouritesList);
        CHECK_FALSE(page.control(control::NewFavourite).enabled());
        // No row is chosen first: the page opens with one already selected, on which Delete acts.
        page.control(control::DeleteFavourite).Click();
        REQUIRE(page.Dismiss(IDYES) == MessageId::ConfirmDeleteFavourite);
        CHECK(page.control(control::NewFavourite).enabled());
        // Cancel brings the deleted favourite back, which is why the loop below can expect to
        // delete all the names with success.
        REQUIRE(page.Cancel());
    }
    for (const std::wstring& name : names) CHECK(GetFavourites(context).Delete(name, ProfileKind::Printer));
}

/// In dialog units of the page.
int TopOf(const Window& page, ControlId control) {
    RECT bounds{};
    GetWindowRect(page.control(control).handle(), &bounds);
    // A RECT is two POINTs in a row, so one call with a count of 2 maps both corners from the
    // screen to the page.
    MapWindowPoints(HWND_DESKTOP, page.handle(), reinterpret_cast<POINT*>(&bounds), 2);
    // MapDialogRect turns 8 vertical units into the pixels they take in this page's font, which
    // gives the scale for the way back.
    RECT eight{0, 0, 0, 8};
    MapDialogRect(page.handle(), &eight);
    // Adds half the divisor so that the division rounds to the nearest unit. Where 8 units are 13
    // pixels, a control at 7 units lies at pixel 11, and (11 * 8 + 6) / 13 gives 7 again; plain
    // division would give 6.
    return (bounds.top * 8 + eight.bottom / 2) / eight.bottom;
}

TEST_CASE("The pages of a favourite's sheet have no favourites strip, and their controls take its place") {
    const PrinterProperties properties(true);
    TestDialog favourites(*properties.context, DialogId::FavouritesList);
    favourites.control(control::NewFavourite).Click();
    const Window sheet = favourites.driver().top();
    sheet.currentPage().control(control::FavouriteName).Type(L"Posters");
    // Page 0 holds the favourite's name and comment; the setting pages that have the strip
    // elsewhere follow it.
    for (const int index : {1, 2, 3, 4}) {
        const Window page = sheet.SelectPage(index);
        CAPTURE(WideToAnsi(page.text()));
        for (const ControlId strip : {control::Favourites, control::AddFavourite, control::JobOperation,
                                      control::JobOperationDetails, control::StripRule}) {
            CAPTURE(std::to_underlying(strip));
            // A page may lack a control of the strip altogether. One that is there must be
            // disabled as well as hidden, because a hidden control that is still enabled can be
            // reached by its access key.
            if (const auto shown = page.FindControl(std::to_underlying(strip))) {
                CHECK_FALSE(shown->visible());
                CHECK_FALSE(shown->enabled());
            }
        }
        // The preview stands 52 units down on a page of Printing Preferences.
        for (const ControlId preview :
             {control::Preview, control::FinishingPreview, control::PaperSourcePreview, control::QualityPreview}) {
            // The controls move up by 45 units, the height that the strip gives free: 52 - 45 is
            // 7.
            if (page.FindControl(std::to_underlying(preview))) CHECK(TopOf(page, preview) == 7);
        }
        CHECK(TopOf(page, control::RestoreDefaults) == 279 - 45);
    }
    sheet.Answer(IDCANCEL);
}

// Follows a chain of three windows, each owned by the one below it. Opening a window disables its
// owner, and closing it must enable that owner alone.
TEST_CASE(
    "Printer Properties takes no input while a favourite's sheet is open, nor after a dialog of that sheet closes") {
    const PrinterProperties properties(true);
    TestDialog favourites(*properties.context, DialogId::FavouritesList);
    const Window printerSheet = favourites.frame();
    favourites.control(control::NewFavourite).Click();
    const Window sheet = favourites.driver().top();
    REQUIRE(sheet.handle() != printerSheet.handle());
    CHECK(GetWindow(sheet.handle(), GW_OWNER) == printerSheet.handle());
    // The new sheet is modal to Printer Properties, which would otherwise let its page change
    // under the favourite being made.
    CHECK_FALSE(printerSheet.enabled());

    sheet.currentPage().control(control::FavouriteName).Type(L"Posters");
    sheet.SelectPage(L"Finishing").control(control::FinishingDetailsButton).Click();
    const Window details = favourites.driver().top();
    REQUIRE(details.handle() != sheet.handle());
    CHECK(GetWindow(details.handle(), GW_OWNER) == sheet.handle());
    CHECK_FALSE(sheet.enabled());
    details.Answer(IDCANCEL);
    CHECK(sheet.enabled());
    // The regression to guard against is here: closing the details gives input back to the
    // favourite's sheet, but Printer Properties still waits for that sheet.
    CHECK_FALSE(printerSheet.enabled());

    sheet.Answer(IDCANCEL);
    CHECK(printerSheet.enabled());
    REQUIRE(favourites.Cancel());
}

TEST_CASE("Without the right to change the printer nothing on the favourites page can be used") {
    const PrinterProperties properties(false);
    AddPrinters(*properties.context, {.name = L"Team drafts"});
    TestDialog page(*properties.context, DialogId::FavouritesList);
    // The list has to show its row all the same; otherwise a page that failed to fill would pass
    // the loop below too.
    REQUIRE(page.control(control::FavouriteList).items().size() == 1);
    for (const ControlId control :
         {control::FavouriteList, control::NewFavourite, control::ChangeFavourite, control::DeleteFavourite,
          control::ImportFavourite, control::ExportFavourite, control::PermitEditing, control::PermitChoosing,
          control::PermitNothing, control::EnforcedFavourite}) {
        CHECK_FALSE(page.control(control).enabled());
    }
    CHECK(GetFavourites(*properties.context).Delete(L"Team drafts", ProfileKind::Printer));
}

// Edits the same favourite twice within one opening of the page, first its comment and then its
// name, and reads the store after the page is confirmed.
TEST_CASE(
    "Edit... on the printer's favourites page shows the favourite in its sheet, where a new name replaces the old") {
    const PrinterProperties properties(true);
    DriverContext& context = *properties.context;
    AddPrinters(context, {.name = L"Team drafts", .comment = L"Two-sided, in grey", .icon = 2});
    AddPrinters(context, {.name = L"Posters", .comment = L"A3, on card"});
    {
        TestDialog page(context, DialogId::FavouritesList);
        const Window list = page.control(control::FavouriteList);
        const Window comment = page.control(control::FavouriteDescription);
        // Users can be held to the driver's own favourite as well as to the printer's.
        CHECK(page.control(control::EnforcedFavourite).items() ==
              std::vector<std::wstring>{L"Default settings", L"Team drafts", L"Posters"});
        list.Select(L"Posters");
        CHECK(comment.text() == L"A3, on card");
        list.Select(L"Team drafts");
        CHECK(comment.text() == L"Two-sided, in grey");

        // Opens the sheet of the selected favourite, lets the caller act on its first page and
        // closes it with OK. The checks made inside the callback therefore run while the sheet is
        // open.
        const auto edit = [&](const std::function<void(const Window&)>& change) {
            page.control(control::ChangeFavourite).Click();
            const Window sheet = page.driver().top();
            change(sheet.currentPage());
            sheet.Answer(IDOK);
        };
        edit([](const Window& attributes) {
            CHECK(attributes.control(control::FavouriteName).text() == L"Team drafts");
            CHECK(attributes.control(control::FavouriteComment).text() == L"Two-sided, in grey");
            CHECK(attributes.control(control::FavouriteIcon).selection() == 2);
            attributes.control(control::FavouriteComment).Type(L"Two-sided");
        });
        // Under its own name it keeps its place.
        CHECK(list.items() == std::vector<std::wstring>{L"Team drafts", L"Posters"});
        CHECK(comment.text() == L"Two-sided");
        edit([](const Window& attributes) { attributes.control(control::FavouriteName).Type(L"Team copies"); });
        // Under a new name the place in the list is left open, so the names are sorted before they
        // are compared.
        std::vector<std::wstring> listed = list.items();
        std::ranges::sort(listed);
        CHECK(listed == std::vector<std::wstring>{L"Posters", L"Team copies"});
        // The enforced list is filled again with the main one and must hold the new name once,
        // without a leftover of the old.
        CHECK(std::ranges::count(page.control(control::EnforcedFavourite).items(), std::wstring(L"Team copies")) == 1);

        page.control(control::PermitNothing).Click();
        page.control(control::EnforcedFavourite).Select(L"Default settings");
        REQUIRE(page.Confirm());
    }
    // The rename has to remove the old entry from the store too, or both names would remain.
    CHECK(GetFavourites(context).Find(L"Team drafts") == nullptr);
    const FavouriteEntry* renamed = GetFavourites(context).Find(L"Team copies");
    REQUIRE(renamed != nullptr);
    CHECK(renamed->comment == L"Two-sided");
    CHECK(context.userData().ReadPermissionLevel() == PermissionLevel::Locked);
    const FavouriteEntry* enforced = GetFavourites(context).FindEnforced();
    REQUIRE(enforced != nullptr);
    CHECK(enforced->name == L"Default settings");

    CHECK(context.userData().WritePermissionLevel(PermissionLevel::Full));
    for (const wchar_t* name : {L"Team copies", L"Posters"})
        CHECK(GetFavourites(context).Delete(name, ProfileKind::Printer));
}

// The page runs in a host sheet that records which pages report a change. Everything that fails or
// is given up must leave that record empty, while the radio button and the choice of a favourite
// must each add to it.
TEST_CASE(
    "The printer's favourites page offers Apply for a favourite that users are held to, and not for what failed") {
    const PrinterProperties properties(true);
    DriverContext& context = *properties.context;
    AddPrinters(context, {.name = L"Team drafts"});
    // A favourite whose settings were written by something else: it cannot be brought back to edit.
    const std::string_view junk = "not a settings record";
    const auto junkBytes = std::as_bytes(std::span(junk));
    // Saved straight into the store, since the page itself would have no way to make a record that
    // cannot be read.
    REQUIRE(GetFavourites(context).Save(
        {.name = L"Damaged", .kind = ProfileKind::Printer, .record = Bytes(junkBytes.begin(), junkBytes.end())}));
    const ScriptedFileDialogs files;
    const std::wstring unreadable = TempFilePath(L"unreadable.fav");
    REQUIRE(WriteWholeFile(unreadable, junkBytes));
    {
        TestDialog page(context, DialogId::FavouritesList, TestDialog::Sheet::Host);
        const ChangedPages changed(page);
        const Window list = page.control(control::FavouriteList);

        // With no path the first import has nothing to read and ends without a message; the single
        // Dismiss below belongs to the second import, of the unreadable file.
        ScriptedFileDialogs::path.clear();
        page.control(control::ImportFavourite).Click();
        ScriptedFileDialogs::path = unreadable;
        page.control(control::ImportFavourite).Click();
        CHECK(page.Dismiss() == MessageId::FavouriteUnreadable);
        list.Select(L"Damaged");
        page.control(control::ChangeFavourite).Click();
        CHECK(page.Dismiss() == MessageId::FavouriteUnreadable);
        CHECK(list.items().size() == 2);
        CHECK(changed.pages().empty());

        page.control(control::PermitNothing).Click();
        // One click may report more than one change, so the test compares the count before and
        // after instead of asking for an exact number.
        const size_t afterRadio = changed.pages().size();
        CHECK(afterRadio > 0);
        page.control(control::EnforcedFavourite).Select(L"Team drafts");
        CHECK(changed.pages().size() > afterRadio);
        REQUIRE(page.Cancel());
    }
    DeleteFileW(unreadable.c_str());
    for (const wchar_t* name : {L"Team drafts", L"Damaged"}) {
        CHECK(GetFavourites(context).Delete(name, ProfileKind::Printer));
    }
}

}  // namespace
}  // namespace velmo
