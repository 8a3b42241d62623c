/*
 * Checks that the Edit favourites dialog works on a list of its own, which reaches the stored
 * favourites on OK and is dropped on Cancel. The tests put entries straight into the store, drive
 * the dialog's rename, delete, export and import buttons, then compare the store with what the
 * list showed. File dialogs are answered by ScriptedFileDialogs, whose static path has to be set
 * before the button that asks for it is clicked. Each test deletes its favourites at the end.
 */
#include <doctest/doctest.h>

#include <algorithm>

#include "base/Files.h"
#include "ids/Favourites.h"
#include "settings/favourites/Profile.h"
#include "support/ScriptedFileDialogs.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

// Keeps the order that List returns, so comparisons with the result check the order of the names
// as well as the names. Entries of other kinds are left out and cannot upset them.
std::vector<std::wstring> UsersOwn(DriverContext& context) {
    std::vector<std::wstring> names;
    for (const FavouriteEntry& entry : GetFavourites(context).List(ProfileKind::User)) names.push_back(entry.name);
    return names;
}

// Saves without going through a dialog. The entry takes the current settings before it is saved,
// and a failure of either step ends the test, since the checks that follow would mean nothing.
void AddUsersOwn(TestSettings& test, std::wstring_view name, std::wstring_view comment) {
    FavouriteEntry entry{.name = std::wstring(name), .comment = std::wstring(comment), .kind = ProfileKind::User};
    REQUIRE(entry.TakeSettings(test.context().core(), test.settings()));
    REQUIRE(GetFavourites(test.context()).Save(entry));
}

// Applies to whichever favourite is chosen in the list. It does not tell whether the name was
// accepted; the caller learns that from the next Dismiss, which gives None if no message came up.
void Rename(TestDialog& dialog, std::wstring_view name) {
    dialog.control(control::FavouriteName).Type(name);
    dialog.control(control::ChangeFavourite).Click();
}

TEST_CASE("Edit favourites changes nothing on Cancel, and on OK keeps what was renamed and deleted") {
    TestSettings test(DeviceModel::Colour);
    AddUsersOwn(test, L"Alpha", L"Drafts on both sides");
    AddUsersOwn(test, L"Beta", L"Photos");
    // Set before the dialogs open, so that the last checks can show the link to the settings
    // surviving a rename.
    GetFavourites(test.context()).Find(L"Alpha")->MarkAsOriginOf(test.settings());
    {
        TestDialog dialog(test.context(), DialogId::EditFavourites);
        const Window list = dialog.control(control::FavouriteList);
        CHECK(list.items() == std::vector<std::wstring>{L"Alpha", L"Beta"});
        // Nothing has been selected yet, so this also shows that the dialog opens with the first
        // favourite chosen.
        CHECK(dialog.control(control::FavouriteDescription).text() == L"Drafts on both sides");

        Rename(dialog, L"Al\\pha");
        CHECK(dialog.Dismiss() == MessageId::FavouriteNameInvalid);
        Rename(dialog, L"Beta");
        CHECK(dialog.Dismiss() == MessageId::FavouriteNameTaken);
        CHECK(dialog.focused() == control::FavouriteName);

        list.Select(L"Beta");
        CHECK(dialog.control(control::FavouriteDescription).text() == L"Photos");
        dialog.control(control::DeleteFavourite).Click();
        CHECK(dialog.Dismiss(IDYES) == MessageId::ConfirmDeleteFavourite);
        CHECK(list.items() == std::vector<std::wstring>{L"Alpha"});
        REQUIRE(dialog.Cancel());
    }
    // Beta had already gone from the dialog's list, yet it is still stored, because Cancel dropped
    // the deletion.
    CHECK(UsersOwn(test.context()) == std::vector<std::wstring>{L"Alpha", L"Beta"});

    {
        TestDialog dialog(test.context(), DialogId::EditFavourites);
        Rename(dialog, L"Beta");
        CHECK(dialog.Dismiss() == MessageId::FavouriteNameTaken);
        dialog.control(control::FavouriteList).Select(L"Beta");
        dialog.control(control::DeleteFavourite).Click();
        // Only Alpha is left in the list, and the rename that follows relies on it now being the
        // chosen one.
        CHECK(dialog.Dismiss(IDYES) == MessageId::ConfirmDeleteFavourite);
        // Alpha may now take the name that Beta gave up.
        Rename(dialog, L"Beta");
        // The name is judged against the dialog's list: Beta counts as free here although its
        // deletion is not stored until OK.
        CHECK(dialog.Dismiss() == MessageId::None);
        CHECK(dialog.control(control::FavouriteList).items() == std::vector<std::wstring>{L"Beta"});
        REQUIRE(dialog.Confirm());
    }
    CHECK(UsersOwn(test.context()) == std::vector<std::wstring>{L"Beta"});
    const FavouriteEntry* renamed = GetFavourites(test.context()).Find(L"Beta");
    REQUIRE(renamed != nullptr);
    // The comment is Alpha's, which proves that this Beta is the renamed entry and not the deleted
    // one.
    CHECK(renamed->comment == L"Drafts on both sides");
    CHECK(renamed->isOriginOf(test.settings()));
    CHECK(GetFavourites(test.context()).Delete(L"Beta", ProfileKind::User));
}

TEST_CASE("Edit favourites names the one chosen, and brings back by Import what Export wrote") {
    TestSettings test(DeviceModel::Colour);
    AddUsersOwn(test, L"Alpha", L"Drafts on both sides");
    AddUsersOwn(test, L"Beta", L"Photos");
    // Named so that it lives until the end of the test, although it is only used through its
    // static members.
    const ScriptedFileDialogs files;
    const std::wstring path = TempFilePath(L"Beta.fav");
    const std::wstring unreadable = TempFilePath(L"unreadable.fav");
    const std::string_view junk = "not a favourite";
    REQUIRE(WriteWholeFile(unreadable, std::as_bytes(std::span(junk))));
    {
        TestDialog dialog(test.context(), DialogId::EditFavourites);
        const Window list = dialog.control(control::FavouriteList);
        CHECK(dialog.control(control::FavouriteName).text() == L"Alpha");
        list.Select(L"Beta");
        CHECK(dialog.control(control::FavouriteName).text() == L"Beta");
        dialog.control(control::FavouriteName).Type(std::wstring(40, L'b'));
        // 40 letters are typed and 31 kept, the same limit as in the Add favourite dialog.
        CHECK(dialog.control(control::FavouriteName).text() == std::wstring(31, L'b'));

        ScriptedFileDialogs::path = path;
        dialog.control(control::ExportFavourite).Click();
        // The letters typed above were never applied with the change button, so the file is still
        // offered under the favourite's own name.
        CHECK(ScriptedFileDialogs::offered == L"Beta");
        // The length is given because the filter holds zeros, at the first of which the string
        // would otherwise end: 18 characters, a zero, 5 characters and a zero make 25.
        CHECK(ScriptedFileDialogs::asked.filter == std::wstring(L"Favourites (*.fav)\0*.fav\0", 25));
        CHECK(ScriptedFileDialogs::asked.extension == L"fav");
        CHECK(dialog.Dismiss() == MessageId::None);
        dialog.control(control::DeleteFavourite).Click();
        CHECK(dialog.Dismiss(IDYES) == MessageId::ConfirmDeleteFavourite);
        CHECK(list.items() == std::vector<std::wstring>{L"Alpha"});

        // The scripted path still names the file just exported. Beta was deleted from the list
        // first, so this import meets no entry of that name and asks nothing.
        dialog.control(control::ImportFavourite).Click();
        CHECK(dialog.Dismiss() == MessageId::None);
        CHECK(list.items() == std::vector<std::wstring>{L"Alpha", L"Beta"});
        CHECK(list.items().at(list.selection()) == L"Beta");
        CHECK(dialog.control(control::FavouriteDescription).text() == L"Photos");
        // Once more: it is there already, and the user keeps it.
        dialog.control(control::ImportFavourite).Click();
        CHECK(dialog.Dismiss(IDNO) == MessageId::ConfirmReplaceFavourite);
        CHECK(list.items().size() == 2);

        ScriptedFileDialogs::path = unreadable;
        dialog.control(control::ImportFavourite).Click();
        CHECK(dialog.Dismiss() == MessageId::FavouriteUnreadable);
        CHECK(list.items().size() == 2);

        // The folder does not exist, so the file cannot be created. The failed export must not
        // keep OK from working afterwards.
        ScriptedFileDialogs::path = TempFilePath(L"no such folder\\Beta.fav");
        dialog.control(control::ExportFavourite).Click();
        CHECK(dialog.Dismiss() == MessageId::FavouriteNotExported);
        REQUIRE(dialog.Confirm());
    }
    CHECK(UsersOwn(test.context()) == std::vector<std::wstring>{L"Alpha", L"Beta"});
    const FavouriteEntry* imported = GetFavourites(test.context()).Find(L"Beta");
    REQUIRE(imported != nullptr);
    // The original Beta was deleted in the dialog, so this comment can only have come back through
    // the exported file.
    CHECK(imported->comment == L"Photos");
    DeleteFileW(path.c_str());
    DeleteFileW(unreadable.c_str());
    for (const wchar_t* name : {L"Alpha", L"Beta"})
        CHECK(GetFavourites(test.context()).Delete(name, ProfileKind::User));
}

TEST_CASE("a favourite is offered for export under its name, with what a file name may not hold made underscores") {
    TestSettings test(DeviceModel::Colour);
    const struct {
        const wchar_t* name;
        const wchar_t* offered;
    } cases[] = {{L"Plain", L"Plain"}, {L"Q1: reports", L"Q1_ reports"}, {L"a/b*c?<d>|\"e\"", L"a_b_c__d___e_"}};
    const ScriptedFileDialogs files;
    ScriptedFileDialogs::path.clear();  // cancelled
    for (const auto& [name, offered] : cases) {
        CAPTURE(WideToAnsi(name));
        AddUsersOwn(test, name, L"");
        {
            TestDialog dialog(test.context(), DialogId::EditFavourites);
            dialog.control(control::ExportFavourite).Click();
            // The offered name is recorded even when the file dialog is cancelled, and cancelling
            // brings up no message.
            CHECK(ScriptedFileDialogs::offered == offered);
            CHECK(dialog.Dismiss() == MessageId::None);
        }
        // Deleted within the loop so that the next dialog opens on one favourite alone, which is
        // then chosen without a Select.
        CHECK(GetFavourites(test.context()).Delete(name, ProfileKind::User));
    }
}

}  // namespace
}  // namespace velmo
