#include <doctest/doctest.h>

#include <string>

#include "UI/framework/CmOverlayProc.h"
#include "context/PDLUserData.h"
#include "ids/Overlay.h"
#include "ids/SettingPages.h"
#include "settings/overlays/Overlay.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

OverlayEntry Entry(std::wstring_view path) {
    OverlayEntry entry{};
    CopyText(entry.path, path);
    CopyText(entry.title, path.substr(path.find_last_of(L'\\') + 1));
    return entry;
}

std::wstring PathOf(const OverlayEntry& entry) {
    return std::wstring(FieldText(entry.path));
}

/// The user's list of files to print over: invoice.ovl, then letter.ovl, both in C:\forms.
void StoreUseList(TestSettings& test) {
    Overlay& store = *test.context().userData().overlays();
    store.Load();
    store.Register(OverlayList::Use, Entry(L"C:\\forms\\letter.ovl"));
    store.Register(OverlayList::Use, Entry(L"C:\\forms\\invoice.ovl"));
    REQUIRE(store.Store());
}

TEST_CASE("Each list of overlay files keeps five, newest first, one to a path, and is stored for the user") {
    TestSettings test(DeviceModel::Colour);
    {
        Overlay overlay(test.context());
        overlay.Load();
        for (const wchar_t* path : {L"C:\\forms\\a.ovl", L"C:\\forms\\b.ovl", L"C:\\forms\\c.ovl", L"C:\\forms\\d.ovl",
                                    L"C:\\forms\\e.ovl", L"C:\\forms\\f.ovl"}) {
            CHECK(overlay.Register(OverlayList::Use, Entry(path)));
        }
        CHECK(overlay.Register(OverlayList::Use, Entry(L"c:\\FORMS\\C.ovl")));
        CHECK_FALSE(overlay.Register(OverlayList::Use, OverlayEntry{}));
        CHECK(overlay.Register(OverlayList::Create, Entry(L"C:\\saved\\new.ovl")));

        const auto used = overlay.entries(OverlayList::Use);
        REQUIRE(used.size() == Overlay::kMaxEntries);
        CHECK(PathOf(used[0]) == L"c:\\FORMS\\C.ovl");
        CHECK(PathOf(used[1]) == L"C:\\forms\\f.ovl");
        CHECK(PathOf(used[4]) == L"C:\\forms\\b.ovl");
        REQUIRE(overlay.Store());
    }
    Overlay reloaded(test.context());
    reloaded.Load();
    REQUIRE(reloaded.entries(OverlayList::Use).size() == Overlay::kMaxEntries);
    CHECK(PathOf(reloaded.entries(OverlayList::Use)[0]) == L"c:\\FORMS\\C.ovl");
    REQUIRE(reloaded.entries(OverlayList::Create).size() == 1);
    CHECK(FieldText(reloaded.entries(OverlayList::Create)[0].title) == L"new.ovl");
}

TEST_CASE("Network paths are those of a server share or a network drive") {
    struct Case {
        const wchar_t* path;
        bool network;
    };
    for (const Case row : {Case{L"\\\\server\\forms\\a.ovl", true}, Case{L"C:\\forms\\a.ovl", false},
                           Case{L"\\\\", false}, Case{L"C:", false}, Case{L"", false}, Case{L"forms\\a.ovl", false}}) {
        CAPTURE(std::wstring(row.path));
        CHECK(CmOverlayProc::IsNetworkPath(row.path) == row.network);
    }
}

TEST_CASE("The overlay page enables what its mode uses, and keeps the form option of each mode") {
    TestSettings test(DeviceModel::Colour);
    OverlaySettings& overlay = test.settings().overlay;
    overlay.mode = OverlayMode::None;
    overlay.flags = Flags<OverlayFlag>(OverlayFlag::OptionWhenUsing) | OverlayFlag::OptionWhenCreating;
    {
        TestDialog dialog(test.context(), DialogId::Overlay);
        for (const ControlId control : {control::OverlayFiles, control::BrowseOverlay, control::OverlayFileInfo,
                                        control::OverlayComment, control::OverlayOwnSize, control::OverlayNote}) {
            CHECK_FALSE(dialog.control(control).enabled());
        }
        CHECK(dialog.control(control::OverlayFiles).items() == std::vector<std::wstring>{L"(No file chosen yet)"});

        dialog.control(control::OverlayUse).Click();
        CHECK(dialog.control(control::OverlayFileInfo).enabled());
        CHECK_FALSE(dialog.control(control::OverlayComment).enabled());
        // The flags were cleared while there was no overlay.
        CHECK(dialog.control(control::OverlayFitted).checked());
        dialog.control(control::OverlayOwnSize).Click();

        dialog.control(control::OverlayCreate).Click();
        CHECK(dialog.control(control::OverlayComment).enabled());
        CHECK_FALSE(dialog.control(control::OverlayFileInfo).enabled());
        CHECK(dialog.control(control::OverlayFitted).checked());
        dialog.control(control::OverlayComment).Type(std::wstring(70, L'x'));
        dialog.control(control::OverlayComment).Leave();
        dialog.control(control::OverlayFormName).Type(L"Letterhead");
        dialog.control(control::OverlayFormName).Leave();

        dialog.control(control::OverlayUse).Click();
        CHECK(dialog.control(control::OverlayOwnSize).checked());
        CHECK(dialog.control(control::OverlayComment).text().empty());
        CHECK(dialog.control(control::OverlayFormName).text().empty());
        REQUIRE(dialog.Confirm());
    }
    CHECK(overlay.mode == OverlayMode::UseForm);
    CHECK(overlay.flags == Flags<OverlayFlag>(OverlayFlag::OptionWhenUsing));
    CHECK(std::string(FieldText(overlay.comment)) == std::string(63, 'x'));
}

TEST_CASE("The overlay page offers the files of its mode, and restores the defaults' overlay") {
    TestSettings test(DeviceModel::Colour);
    StoreUseList(test);
    OverlaySettings& overlay = test.settings().overlay;
    overlay.mode = OverlayMode::UseForm;
    CopyText(overlay.path, "C:\\forms\\letter.ovl");
    {
        TestDialog dialog(test.context(), DialogId::Overlay);
        const Window files = dialog.control(control::OverlayFiles);
        CHECK(files.items() == std::vector<std::wstring>{L"invoice.ovl", L"letter.ovl"});
        CHECK(files.text() == L"letter.ovl");
        CHECK(dialog.control(control::OverlayFileInfo).text() == L"File:\tletter.ovl\r\nFolder:\tC:\\forms");
        files.Select(L"invoice.ovl");
        CHECK(dialog.control(control::OverlayFileInfo).text() == L"File:\tinvoice.ovl\r\nFolder:\tC:\\forms");
        files.Select(L"letter.ovl");

        dialog.control(control::RestoreDefaults).Click();
        CHECK(dialog.control(control::OverlayNone).checked());
        CHECK_FALSE(dialog.control(control::OverlayFiles).enabled());
        REQUIRE(dialog.Confirm());
    }
    const OverlaySettings& defaults = test.context().defaultSettings().overlay;
    CHECK(overlay.mode == defaults.mode);
    CHECK(FieldText(overlay.path) == FieldText(defaults.path));
    // OK registered the chosen file again, so it now comes first.
    Overlay reloaded(test.context());
    reloaded.Load();
    CHECK(PathOf(reloaded.entries(OverlayList::Use)[0]) == L"C:\\forms\\letter.ovl");
}

TEST_CASE("Another file chosen on the overlay page offers Apply, and the same file again does not") {
    TestSettings test(DeviceModel::Colour);
    StoreUseList(test);
    test.settings().overlay.mode = OverlayMode::UseForm;
    CopyText(test.settings().overlay.path, "C:\\forms\\letter.ovl");
    TestDialog dialog(test.context(), DialogId::Overlay, TestDialog::Sheet::Host);
    const ChangedPages changed(dialog);
    const Window files = dialog.control(control::OverlayFiles);
    files.Select(L"letter.ovl");
    CHECK(changed.pages().empty());
    files.Select(L"invoice.ovl");
    CHECK_FALSE(changed.pages().empty());
    CHECK(std::string_view(test.settings().overlay.path) == "C:\\forms\\invoice.ovl");
    REQUIRE(dialog.Cancel());
}

TEST_CASE("The overlay page's file list shows the settings' own file, and none where the settings name another") {
    TestSettings test(DeviceModel::Colour);
    StoreUseList(test);
    OverlaySettings& overlay = test.settings().overlay;
    overlay.mode = OverlayMode::UseForm;
    // From a favourite, say, or a file that the list no longer holds; and no file at all.
    for (const char* path : {"C:\\other\\memo.ovl", ""}) {
        CAPTURE(path);
        CopyText(overlay.path, path);
        TestDialog dialog(test.context(), DialogId::Overlay);
        const Window files = dialog.control(control::OverlayFiles);
        CHECK(files.items() == std::vector<std::wstring>{L"invoice.ovl", L"letter.ovl"});
        CHECK(files.selection() == -1);
        REQUIRE(dialog.Confirm());
        CHECK(std::string_view(FieldText(overlay.path)) == path);
    }

    CopyText(overlay.path, "C:\\other\\memo.ovl");
    TestDialog dialog(test.context(), DialogId::Overlay);
    dialog.control(control::OverlayFiles).Select(L"letter.ovl");
    CHECK(dialog.control(control::OverlayFileInfo).text() == L"File:\tletter.ovl\r\nFolder:\tC:\\forms");
    REQUIRE(dialog.Confirm());
    CHECK(std::string_view(FieldText(overlay.path)) == "C:\\forms\\letter.ovl");
}

}  // namespace
}  // namespace velmo
