/*
 * Runs the dialogs that export a device type to a file and that choose, import or remove one, and
 * checks the messages, controls, painting and device record that result. The fixture holds two
 * printers: a type is written from the first one's context and read into the second's through a
 * temporary file. The system's file dialogs are replaced by a script whose settings are static, so
 * a test sets the path or the failures before the click that opens one. Changes to the record are
 * checked after a dialog has been confirmed, and several tests then open a second dialog to see
 * how the stored choice is shown.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <optional>

#include "UI/framework/FileChoice.h"
#include "base/Files.h"
#include "devicetype/DeviceTypeTable.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "devicetype/typefile/TypeFileText.h"
#include "ids/DeviceTypes.h"
#include "support/ImportRedirect.h"
#include "support/ScriptedFileDialogs.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

// The contexts are made from the printers declared above them, so the order of the members has to
// stay. The file is deleted before and after each test, so that no test reads what an earlier one
// left behind.
struct TwoPrinters {
    TestPrinter from{DeviceModel::Colour};
    TestPrinter to{DeviceModel::Mono};
    std::unique_ptr<DriverContext> source = MakeTestContext(from, kDeviceSheetRequest);
    std::unique_ptr<DriverContext> target = MakeTestContext(to, kDeviceSheetRequest);
    ScriptedFileDialogs files;
    const std::wstring path = TempFilePath(L"dialog.typ");

    // By default the scripted file dialog answers with this path. A test that clears or changes it
    // has to set it again before it relies on the file.
    TwoPrinters() {
        DeleteFileW(path.c_str());
        ScriptedFileDialogs::path = path;
    }
    ~TwoPrinters() { DeleteFileW(path.c_str()); }

    // Goes through the whole export with the third picture chosen. The file lands at the path the
    // script holds at that moment, so a test that imports calls this first and leaves the path
    // alone until then. The dialog ends with the function.
    void Export(std::wstring_view name) {
        TestDialog dialog(*source, DialogId::TypeExport);
        dialog.control(control::TypeName).Type(name);
        dialog.control(control::TypeComment).Type(L"From the office");
        dialog.control(control::TypeIcons).Select(2);
        dialog.control(control::ExportTypeNow).Click();
    }
};

TEST_CASE_FIXTURE(TwoPrinters, "the export dialog writes the type under the name, description and picture chosen") {
    {
        TestDialog dialog(*source, DialogId::TypeExport);
        CHECK(dialog.control(control::TypeIcons).items().size() == 15);
        // Without a name the dialog says so, moves the focus to the name field and does not get as
        // far as asking for a file.
        dialog.control(control::ExportTypeNow).Click();
        CHECK(dialog.Dismiss() == MessageId::NameMissing);
        CHECK(dialog.focused() == control::TypeName);
        CHECK(ScriptedFileDialogs::shown == 0);

        // The name contains a colon, which a file name cannot have, so no name is offered.
        // Cancelling the file dialog brings no message and leaves the export dialog open for the
        // next try.
        dialog.control(control::TypeName).Type(L"Office: 9");
        ScriptedFileDialogs::path.clear();  // cancelled
        dialog.control(control::ExportTypeNow).Click();
        CHECK(ScriptedFileDialogs::offered.empty());
        CHECK(dialog.Dismiss() == MessageId::None);

        // The folder does not exist, so writing fails. The dialog reports that and stays open, so
        // that what was typed is not lost.
        ScriptedFileDialogs::path = TempFilePath(L"no such folder\\dialog.typ");
        dialog.control(control::ExportTypeNow).Click();
        CHECK(dialog.Dismiss() == MessageId::DeviceTypeNotExported);
        CHECK(dialog.frame().exists());
    }
    ScriptedFileDialogs::path = path;
    {
        // The first picture is chosen until the user chooses another, and an export that succeeds closes the dialog.
        TestDialog dialog(*source, DialogId::TypeExport);
        dialog.control(control::TypeName).Type(L"Office 8");
        dialog.control(control::ExportTypeNow).Click();
        CHECK_FALSE(dialog.frame().exists());
        // value() throws if the file is missing or cannot be read as a type file, which ends the
        // test here and not at a later, less telling check.
        const TypeFileDocument file = ReadTypeFileText(ReadWholeFile(path).value()).value();
        // The file holds the picture's number from the table, not its position in the list; the
        // two need not agree.
        CHECK(file.at(L"gzepl.meta-info.type-icon-id.value") ==
              TypeFileWords{std::to_wstring(DeviceTypeIconTable()[0].number)});
    }
    // Writes over the file of the block above, so the checks that follow also show that an
    // existing file is replaced.
    Export(L"Office 9");
    CHECK(ScriptedFileDialogs::offered == L"Office 9");
    const TypeFileDocument file = ReadTypeFileText(ReadWholeFile(path).value()).value();
    CHECK(file.at(L"gzepl.meta-info.type-display-name.value") == TypeFileWords{L"Office 9"});
    CHECK(file.at(L"gzepl.meta-info.type-description.value") == TypeFileWords{L"From the office"});
    CHECK(file.at(L"gzepl.meta-info.type-icon-id.value") ==
          TypeFileWords{std::to_wstring(DeviceTypeIconTable()[2].number)});
    // Exporting only writes the file. The name typed must not find its way into the source
    // printer's own record.
    CHECK(FieldText(source->device().typeInfo.displayName).empty());
}

TEST_CASE_FIXTURE(TwoPrinters, "the save dialog offers the type's name as the file's, unless it could not name one") {
    // Pairs of the type's name and the file name expected from it. A dot inside a name is kept,
    // and ".." is offered, but "." alone is not. A name with one of the characters * / " | ; gives
    // an empty offer, not a corrected name.
    const struct {
        const wchar_t* name;
        const wchar_t* offered;
    } cases[] = {{L"Office.9", L"Office.9"}, {L"..", L".."}, {L".", L""},  {L"Office*", L""}, {L"A/B", L""},
                 {L"say \"hi\"", L""},       {L"x|y", L""},  {L"a;b", L""}};
    ScriptedFileDialogs::path.clear();  // cancelled: the dialog stays open, and says nothing
    TestDialog dialog(*source, DialogId::TypeExport);
    // As long as a type's name and description may be, and no longer.
    dialog.control(control::TypeName).Type(std::wstring(40, L'n'));
    // The fields cut off what is typed beyond their limits: 31 of 40 characters remain of the
    // name, 255 of 300 of the description.
    CHECK(dialog.control(control::TypeName).text() == std::wstring(31, L'n'));
    dialog.control(control::TypeComment).Type(std::wstring(300, L'd'));
    CHECK(dialog.control(control::TypeComment).text() == std::wstring(255, L'd'));
    for (const auto& [name, offered] : cases) {
        CAPTURE(std::wstring(name));
        // One dialog serves all the cases, since a cancelled export keeps it open. Typing replaces
        // the previous name, as the offers that follow show.
        dialog.control(control::TypeName).Type(name);
        dialog.control(control::ExportTypeNow).Click();
        CHECK(ScriptedFileDialogs::offered == offered);
        CHECK(dialog.Dismiss() == MessageId::None);
    }
    // A name that the file dialog refuses is not offered again.
    ScriptedFileDialogs::failures = {FNERR_INVALIDFILENAME};
    dialog.control(control::TypeName).Type(L"Office 9");
    dialog.control(control::ExportTypeNow).Click();
    // The click opens the file dialog twice. The first attempt fails with the scripted error and
    // brings the message; the second offers no name and ends as cancelled, because the path is
    // still empty.
    CHECK(dialog.Dismiss() == MessageId::FileNameInvalid);
    CHECK(ScriptedFileDialogs::offered.empty());
    CHECK(dialog.frame().exists());
}

/// Stands in for the drawing of icons: remembers where each one went, how large, and how large its picture was.
struct ScriptedIconDrawing {
    // One call to draw an icon. The place is where it went in the window; the picture is the size
    // of the icon's own bitmap, which shows whether it was loaded to fit or stretched while
    // drawing.
    struct Drawn {
        RECT place;
        SIZE picture;
    };
    // Static, because the replacement for an imported function is a plain function with no object
    // to write to. Paint empties it before each recording.
    static inline std::vector<Drawn> drawn;

    // Records the call and draws nothing, so the pictures taken show everything but the icons. An
    // icon without a colour bitmap is measured by its mask. GetIconInfo hands out copies of both
    // bitmaps, which must be deleted here or each call would leak them. If it fails, the size is
    // recorded as 0 by 0.
    static BOOL WINAPI Draw(HDC, int x, int y, HICON icon, int width, int height, UINT, HBRUSH, UINT) {
        ICONINFO info{};
        BITMAP colour{};
        if (GetIconInfo(icon, &info)) {
            GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof colour, &colour);
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        }
        drawn.push_back({{x, y, x + width, y + height}, {colour.bmWidth, colour.bmHeight}});
        return TRUE;
    }

    /// The picture of `window` painting itself with the icons scripted, which `drawn` then lists. It is taken on the
    /// windows' thread after what was already to be painted there, so that no other painting adds to the list.
    static ClientPicture Paint(TestDialog& dialog, HWND window) {
        // The picture is made inside the callback but returned from out here, so it needs a place
        // that can start out empty.
        std::optional<ClientPicture> painted;
        dialog.driver().Perform([&] {
            // The order counts: painting still due is done first, then the list is emptied, and
            // only then is the drawing function replaced. The replacement ends with the callback,
            // so it covers this one picture and nothing else.
            UpdateWindow(window);
            drawn.clear();
            const ImportRedirect draw{ModuleHandle(), "DrawIconEx", Draw};
            painted.emplace(window);
        });
        return std::move(*painted);
    }
};

TEST_CASE_FIXTURE(TwoPrinters,
                  "each picture of the export dialog is a square in the middle of its item, above the scroll bar") {
    TestDialog dialog(*source, DialogId::TypeExport);
    const HWND list = dialog.control(control::TypeIcons).handle();
    RECT items[2]{};
    for (int item = 0; item < 2; ++item)
        SendMessageW(list, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&items[item]));
    // Columns 35 wide and items 45 high, at the 96 dots per inch of the tests.
    CHECK(items[0].right - items[0].left == 35);
    CHECK(items[0].bottom - items[0].top == 45);

    const ClientPicture painted = ScriptedIconDrawing::Paint(dialog, list);

    // The scroll bar covers the bottom of each item, so the picture has only the height above it.
    // If the bar is 17 high, 28 remain: the picture is 28 square, placed (35 - 28) / 2 = 3 from
    // the left and 0 from the top.
    const int above = 45 - GetSystemMetrics(SM_CYHSCROLL);
    const int side = std::min(above, 35);
    for (const RECT& item : items) {
        // Assigns a drawing to an item by its top left corner. The right and bottom edges are
        // excluded, so a drawing that starts on the border of two items counts for one of them
        // only.
        const auto inItem = [&](const ScriptedIconDrawing::Drawn& d) {
            return d.place.left >= item.left && d.place.left < item.right && d.place.top >= item.top &&
                   d.place.top < item.bottom;
        };
        const auto drawn = std::ranges::find_if(ScriptedIconDrawing::drawn, inItem);
        REQUIRE(drawn != ScriptedIconDrawing::drawn.end());
        // Its own picture only.
        CHECK(std::ranges::count_if(ScriptedIconDrawing::drawn, inItem) == 1);
        // Only the left and top are used; the size is checked on its own below.
        const RECT expected{item.left + (35 - side) / 2, item.top + (above - side) / 2, 0, 0};
        CHECK(drawn->place.left == expected.left);
        CHECK(drawn->place.top == expected.top);
        CHECK(drawn->place.right - drawn->place.left == side);
        CHECK(drawn->place.bottom - drawn->place.top == side);
        // The icon was loaded at the very size it is drawn in, so nothing is scaled and blurred.
        CHECK(drawn->picture.cx == side);
        CHECK(drawn->picture.cy == side);
    }
}

TEST_CASE_FIXTURE(TwoPrinters,
                  "each device type of the list has its picture before its name, and the chosen one stands out") {
    // The file has to exist before the import below, which also selects the new type.
    Export(L"Office 9");
    TestDialog dialog(*target, DialogId::TypeSelect);
    dialog.control(control::TypeFromList).Click();
    dialog.control(control::ImportType).Click();
    const Window list = dialog.control(control::TypeList);
    const int imported = list.selection();
    // Scrolls the entry before the imported one to the top, so that a built-in type and the
    // imported one are both in view and both get painted.
    list.Send(LB_SETTOPINDEX, imported - 1);
    const int items[] = {imported - 1, imported};
    const ClientPicture painted = ScriptedIconDrawing::Paint(dialog, list.handle());
    for (const int item : items) {
        CAPTURE(item);
        RECT place{};
        list.Send(LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&place));
        CHECK(place.bottom - place.top == 20);
        // 18 pixels square, 2 from the left and 1 from the top, for the imported type as for a built-in one.
        const auto drawn = std::ranges::find_if(ScriptedIconDrawing::drawn, [&](const ScriptedIconDrawing::Drawn& d) {
            return d.place.top >= place.top && d.place.top < place.bottom;
        });
        REQUIRE(drawn != ScriptedIconDrawing::drawn.end());
        CHECK(drawn->place.left == place.left + 2);
        CHECK(drawn->place.top == place.top + 1);
        CHECK(drawn->place.right - drawn->place.left == 18);
        CHECK(drawn->picture.cy == 18);
        // The highlight must appear in the selected row and be absent from the other; a check of
        // one row alone would also pass if all rows were painted alike.
        CHECK(painted.HasColourIn(place, GetSysColor(COLOR_HIGHLIGHT)) == (item == imported));
    }
}

TEST_CASE_FIXTURE(TwoPrinters, "a type exported from one printer is imported, chosen and removed on another") {
    Export(L"Office 9");
    target->device().typeIndex = 3;  // of a single type chosen before
    TestDialog dialog(*target, DialogId::TypeSelect);
    dialog.control(control::TypeFromList).Click();
    // The number of built-in entries, against which the later counts are compared.
    const size_t listed = dialog.control(control::TypeList).items().size();
    // Only an imported type can be deleted, and at this point a built-in one is selected.
    CHECK_FALSE(dialog.control(control::DeleteType).enabled());

    // A cancelled file dialog must leave the list as it was and bring no message. The path is then
    // put back for the real import.
    ScriptedFileDialogs::path.clear();  // cancelled
    dialog.control(control::ImportType).Click();
    CHECK(dialog.Dismiss() == MessageId::None);
    CHECK(dialog.control(control::TypeList).items().size() == listed);
    ScriptedFileDialogs::path = path;
    dialog.control(control::ImportType).Click();
    CHECK(dialog.control(control::TypeList).items().size() == listed + 1);
    const Window list = dialog.control(control::TypeList);
    // The import selects the new type by itself, and its description and the delete button follow
    // without a further click.
    CHECK(list.items().at(list.selection()) == L"Office 9");
    CHECK(dialog.control(control::TypeDescription).text() == L"From the office");
    CHECK(dialog.control(control::DeleteType).enabled());

    // doctest runs the whole test again for each subcase, with a new fixture. The import above is
    // thus repeated, and neither branch sees what the other did.
    SUBCASE("chosen") {
        dialog.control(control::ImportType).Click();  // again: the name is taken
        CHECK(dialog.Dismiss() == MessageId::DeviceTypeNameTaken);
        CHECK(dialog.control(control::TypeList).items().size() == listed + 1);
        REQUIRE(dialog.Confirm());
        // On OK the record gets the imported category and the type's name. The index, which was 3
        // before, goes back to 0, as it has a meaning only for single types.
        CHECK(target->device().category == DeviceCategory::Imported);
        CHECK(target->device().typeIndex == 0);
        CHECK(FieldText(target->device().typeInfo.displayName) == L"Office 9");
        CHECK(target->device().functions.has(DeviceFunction::TypeChosenByHand));
        CHECK(target->userData().deviceTypeProfile()->selectionAccepted());

        // Opened again, the dialog shows the choice by hand, with the chosen type selected.
        TestDialog again(*target, DialogId::TypeSelect);
        CHECK(again.control(control::TypeFromList).checked());
        CHECK_FALSE(again.control(control::TypeAutomatic).checked());
        CHECK(again.control(control::TypeList).enabled());
        const Window shown = again.control(control::TypeList);
        CHECK(shown.items().at(shown.selection()) == L"Office 9");
        // Cancel takes back what the last OK told the device settings page.
        REQUIRE(again.Cancel());
        CHECK_FALSE(target->userData().deviceTypeProfile()->selectionAccepted());
    }
    SUBCASE("removed") {
        // The position is read before the deletion, since afterwards the selection has moved to
        // the entry above.
        const int position = dialog.control(control::TypeList).selection();
        dialog.control(control::DeleteType).Click();
        // The deletion waits for the answer to its question; yes removes the entry at once,
        // without waiting for OK.
        CHECK(dialog.Dismiss(IDYES) == MessageId::ConfirmDeleteDeviceType);
        CHECK(dialog.control(control::TypeList).items().size() == listed);
        CHECK(dialog.control(control::TypeList).selection() == position - 1);
        CHECK_FALSE(dialog.control(control::DeleteType).enabled());
        // The type now selected is described, as it is when chosen in the list.
        const std::wstring described = dialog.control(control::TypeDescription).text();
        CHECK(described != L"From the office");
        // Chooses the same entry as a user would and expects the same description, which shows
        // that the text was brought up to date by the deletion itself.
        list.Select(list.items().at(static_cast<size_t>(position - 1)));
        CHECK(dialog.control(control::TypeDescription).text() == described);
        CHECK(dialog.Cancel());
        CHECK_FALSE(target->userData().deviceTypeProfile()->selectionAccepted());
        // After Cancel no type is left in the store and the profile does not count as accepted.
        CHECK(target->userData().deviceTypeProfile()->store().types().empty());
    }
}

TEST_CASE_FIXTURE(TwoPrinters,
                  "a type file is looked for among the user's documents, and a failed file dialog says why") {
    Export(L"Office 9");
    // The export has already opened one file dialog. The count starts again from 0, so that the
    // numbers below stand for the import alone.
    ScriptedFileDialogs::shown = 0;
    const std::wstring folder = DocumentsFolder();
    REQUIRE_FALSE(folder.empty());
    TestDialog dialog(*target, DialogId::TypeSelect);
    dialog.control(control::TypeFromList).Click();
    const size_t listed = dialog.control(control::TypeList).items().size();

    // A name that cannot be used, or that is too long, is asked for anew; the dialog cannot open at all: no type.
    ScriptedFileDialogs::failures = {FNERR_INVALIDFILENAME, FNERR_BUFFERTOOSMALL};
    // Each attempt uses up one scripted failure. A single click therefore opens the dialog three
    // times: two failures, each with its own message, and then the success that adds the type.
    dialog.control(control::ImportType).Click();
    CHECK(dialog.Dismiss() == MessageId::FileNameInvalid);
    CHECK(dialog.Dismiss() == MessageId::FilePathTooLong);
    CHECK(ScriptedFileDialogs::shown == 3);
    CHECK(ScriptedFileDialogs::offered.empty());
    CHECK(dialog.control(control::TypeList).items().size() == listed + 1);

    const auto& asked = ScriptedFileDialogs::asked;
    // The filter contains zero characters, so its length has to be given; otherwise the string
    // would end at the first one. The text takes 25 characters, the pattern 5 and the two zeros 2,
    // which makes 32.
    CHECK(asked.filter == std::wstring(L"Device type files (*.typ)\0*.typ\0", 32));
    CHECK(asked.filterIndex == 1);
    CHECK(asked.extension == L"typ");
    CHECK(asked.folder == folder);
    // Only these two flags are compared, so that others may be set without failing the test.
    CHECK((asked.flags & (OFN_FILEMUSTEXIST | OFN_HIDEREADONLY)) == (OFN_FILEMUSTEXIST | OFN_HIDEREADONLY));

    // This error is not a matter of the name, so the dialog is not opened again: the count goes up
    // by just one, there is one message, and the list stays the same.
    ScriptedFileDialogs::failures = {CDERR_INITIALIZATION};
    dialog.control(control::ImportType).Click();
    CHECK(dialog.Dismiss() == MessageId::FileDialogFailed);
    CHECK(ScriptedFileDialogs::shown == 4);
    CHECK(dialog.Dismiss() == MessageId::None);
    CHECK(dialog.control(control::TypeList).items().size() == listed + 1);
}

TEST_CASE_FIXTURE(TwoPrinters, "choosing the type that is already chosen keeps the device check as the user set it") {
    TestDialog dialog(*target, DialogId::TypeSelect);
    dialog.control(control::TypeFromList).Click();
    const Window list = dialog.control(control::TypeList);
    const Window asks = dialog.control(control::TypeAsksDevice);
    // Choosing a type sets the box to that type's own default. The value is noted, turned round by
    // hand, and must survive the second choice of the same entry.
    list.Select(2);
    REQUIRE(asks.enabled());
    const bool asked = asks.checked();
    asks.Click();
    list.Select(2);
    CHECK(asks.checked() != asked);
}

TEST_CASE_FIXTURE(TwoPrinters, "settings that may not be changed leave the choice of type closed") {
    // The permission is set before the dialog is made, so that the dialog opens with it.
    target->userData().SetPermissionLevel(PermissionLevel::Locked);
    TestDialog dialog(*target, DialogId::TypeSelect);
    for (const ControlId id :
         {control::TypeList, control::TypeFromList, control::TypeAutomatic, control::TypeAsksDevice})
        CHECK_FALSE(dialog.control(id).enabled());
}

TEST_CASE_FIXTURE(TwoPrinters, "a category chosen by hand leaves the index at 0") {
    TestDialog dialog(*target, DialogId::TypeSelect);
    dialog.control(control::TypeFromList).Click();
    // The entry chosen stands for a whole category, which the category field alone describes. The
    // index tells single types apart and has to be 0 here.
    dialog.control(control::TypeList).Select(2);
    REQUIRE(dialog.Confirm());
    CHECK(target->device().typeIndex == 0);
    CHECK(target->device().category == DeviceCategory::Press);
}

TEST_CASE_FIXTURE(TwoPrinters,
                  "the single types are offered only where the record allows it, and OK names the type chosen") {
    DeviceRecord& device = target->device();
    device.functions.Set(DeviceFunction::TypeChosenByHand);
    // With this flag clear the list holds only the categories. Those entries are kept for
    // comparison with the longer list below.
    device.enabled.Clear(FlagId::DetailedCustomPaper);
    std::vector<std::wstring> categories;
    {
        TestDialog dialog(*target, DialogId::TypeSelect);
        categories = dialog.control(control::TypeList).items();
        CHECK(std::ranges::find(categories, L"Office device family 68") == categories.end());
    }
    device.enabled.Set(FlagId::DetailedCustomPaper);
    // OK sets this field to 1 when the type has changed and leaves it alone otherwise. It is put
    // back to 0 before each dialog, so that the check afterwards speaks for that dialog alone.
    device.reserved17124 = 0;
    {
        TestDialog dialog(*target, DialogId::TypeSelect);
        const Window list = dialog.control(control::TypeList);
        // With the flag set the list has 200 entries more than before.
        CHECK(list.items().size() == categories.size() + 208 - 8);
        list.Select(L"Office device family 68");
        REQUIRE(dialog.Confirm());
    }
    // A single type is stored as its category together with its index within it. This type has
    // index 3, and the next one, chosen further down, has index 4 in the same category.
    CHECK(device.category == DeviceCategory::LaterOfficeMfp);
    CHECK(device.typeIndex == 3);
    CHECK(device.reserved17124 == 1);

    device.reserved17124 = 0;
    {
        // The dialog has to find the stored pair in the list again. Confirming without a new
        // choice is not a change, so the mark stays 0.
        TestDialog dialog(*target, DialogId::TypeSelect);
        const Window list = dialog.control(control::TypeList);
        CHECK(list.items().at(list.selection()) == L"Office device family 68");
        REQUIRE(dialog.Confirm());
    }
    CHECK(device.reserved17124 == 0);

    // Another type of the same category is a change too.
    {
        TestDialog dialog(*target, DialogId::TypeSelect);
        dialog.control(control::TypeList).Select(L"Office device family 69");
        REQUIRE(dialog.Confirm());
    }
    CHECK(device.category == DeviceCategory::LaterOfficeMfp);
    CHECK(device.typeIndex == 4);
    CHECK(device.reserved17124 == 1);
}

TEST_CASE_FIXTURE(TwoPrinters, "the dialog opens on how the record chose its type, and asks the device as stored") {
    // The first fields say how the record is set up before the dialog opens, and the last two how
    // the box for asking the device must then look.
    struct Case {
        const char* name;
        bool byHand;
        DeviceCategory category;
        uint32_t asks;
        bool locked;
        bool asksChecked;
        bool asksEnabled;
    };
    const Case cases[] = {
        // Found out from the device: the device is always asked, and nothing else can be chosen.
        {"automatic", false, DeviceCategory::Generic, 0, false, true, false},
        {"by hand, device asked", true, DeviceCategory::Generic, 1, false, true, true},
        {"by hand, device not asked", true, DeviceCategory::Generic, 0, false, false, true},
        // A basic device of this driver, and category 6, have no options to ask for.
        {"by hand, basic device", true, DeviceCategory::Default, 1, false, true, false},
        {"by hand, category 6", true, DeviceCategory{6}, 0, false, false, false},
        {"by hand, locked", true, DeviceCategory::Generic, 0, true, false, false},
    };
    for (const Case& test : cases) {
        CAPTURE(test.name);
        DeviceRecord& device = target->device();
        // All cases share one record, so each field is written in every round, and the permission
        // goes back to full after a locked case. Otherwise one case would leak into the next.
        device.functions.Assign(DeviceFunction::TypeChosenByHand, test.byHand);
        device.category = test.category;
        device.typeIndex = 0;
        device.autoGetDeviceInfo = test.asks;
        target->userData().SetPermissionLevel(test.locked ? PermissionLevel::Locked : PermissionLevel::Full);

        TestDialog dialog(*target, DialogId::TypeSelect);
        CHECK(dialog.control(control::TypeAutomatic).checked() == !test.byHand);
        CHECK(dialog.control(control::TypeFromList).checked() == test.byHand);
        CHECK(dialog.control(control::TypeList).enabled() == (test.byHand && !test.locked));
        // A lock closes the list but not the import button or the description; these two depend
        // only on the choice by hand.
        CHECK(dialog.control(control::ImportType).enabled() == test.byHand);
        CHECK(dialog.control(control::TypeDescription).enabled() == test.byHand);
        // On opening, the box shows the stored value even where it cannot be changed. The basic
        // device stored with 1 therefore appears checked, although choosing it from the list
        // clears the box.
        CHECK(dialog.control(control::TypeAsksDevice).checked() == test.asksChecked);
        CHECK(dialog.control(control::TypeAsksDevice).enabled() == test.asksEnabled);
        if (test.category == DeviceCategory::Generic) {
            CHECK(
                dialog.control(control::TypeDescription).text() ==
                L"Offers the settings that most devices have. Choose it when you do not know the kind of your device.");
        }
    }
}

TEST_CASE("where no device can be asked, as in a customization's set-up, the type is chosen by hand") {
    // The context is made from a pointer into the block, so the block is declared first and
    // outlives it.
    const TestPrinter printer(DeviceModel::Colour);
    const auto block = MakePseudoPrinterBlock(printer);
    const auto context = MakeTestContext(Printer(block.get()), kDeviceSheetRequest);
    DeviceRecord& device = context->device();
    // The record asks for the automatic way, which needs a device. The dialog must open on the
    // list all the same, with the automatic choice greyed.
    device.functions.Clear(DeviceFunction::TypeChosenByHand);
    device.category = DeviceCategory::Generic;
    device.autoGetDeviceInfo = 1;

    TestDialog dialog(*context, DialogId::TypeSelect);
    CHECK(dialog.control(control::TypeFromList).checked());
    CHECK_FALSE(dialog.control(control::TypeAutomatic).checked());
    CHECK_FALSE(dialog.control(control::TypeAutomatic).enabled());
    CHECK(dialog.control(control::TypeList).enabled());
    const Window asks = dialog.control(control::TypeAsksDevice);
    // The box shows the 1 stored above, but is disabled because nobody can be asked.
    CHECK(asks.checked());
    CHECK_FALSE(asks.enabled());
    // Each type still says whether the device is asked, but there is no device to let the user decide it.
    dialog.control(control::TypeList).Select(L"Production press");
    CHECK(asks.checked());
    CHECK_FALSE(asks.enabled());
    dialog.control(control::TypeList).Select(L"Basic device");
    CHECK_FALSE(asks.checked());
    REQUIRE(dialog.Confirm());
    // OK writes the choice by hand into the record even though the user never clicked it, along
    // with the basic type's setting of not asking the device.
    CHECK(device.functions.has(DeviceFunction::TypeChosenByHand));
    CHECK(device.category == DeviceCategory::Default);
    CHECK(device.autoGetDeviceInfo == 0);
}

TEST_CASE_FIXTURE(TwoPrinters, "each type chosen in the list shows its description and whether it asks the device") {
    DeviceRecord& device = target->device();
    device.functions.Set(DeviceFunction::TypeChosenByHand);
    device.category = DeviceCategory::Generic;
    // These start values make the effects visible: the device is not asked, the trays count as
    // known, and both times are zero.
    device.autoGetDeviceInfo = 0;
    device.sourceInfoFetched = 1;
    device.resetTime = device.sourceInfoTime = {};

    TestDialog dialog(*target, DialogId::TypeSelect);
    const Window list = dialog.control(control::TypeList);
    const Window asks = dialog.control(control::TypeAsksDevice);
    const Window description = dialog.control(control::TypeDescription);
    list.Select(L"Basic device");
    CHECK(description.text() ==
          L"Offers only the settings that every device has, and does not ask the device for its options.");
    CHECK_FALSE(asks.checked());
    CHECK_FALSE(asks.enabled());
    list.Select(L"Production press");
    CHECK(description.text() ==
          L"A press for commercial printing, with large paper decks and a full range of finishing.");
    // The type's own default checks the box, whatever the record held; 0 was stored here.
    CHECK(asks.checked());
    CHECK(asks.enabled());

    // A type that does not ask the device dates the record, whose trays must then be told anew.
    asks.Click();
    REQUIRE(dialog.Confirm());
    CHECK(device.category == DeviceCategory::Press);
    CHECK(device.autoGetDeviceInfo == 0);
    CHECK(device.sourceInfoFetched == 0);
    // Both times were zeroed above, so a year in them can only come from OK.
    CHECK(device.resetTime.wYear >= 2027);
    CHECK(device.sourceInfoTime.wYear >= 2027);
    CHECK(device.reserved17124 == 1);
}

TEST_CASE_FIXTURE(TwoPrinters,
                  "the type dialogs draw every entry of their lists, the chosen picture on the highlight") {
    {
        TestDialog dialog(*target, DialogId::TypeSelect);
        for (const size_t entry : {0U, 1U}) {
            CAPTURE(entry);
            // At least one pixel must differ from white, or the entry was not drawn at all.
            const std::vector<COLORREF> drawn =
                PixelsOfDrawnEntry(dialog.page(), control::TypeList, entry, {0, 0, 160, 16});
            CHECK(std::ranges::count(drawn, RGB(255, 255, 255)) < std::ssize(drawn));
        }
        // The dialog for the other printer is closed before the next one opens.
        REQUIRE(dialog.Cancel());
    }
    TestDialog dialog(*source, DialogId::TypeExport);
    // Sends the page a made-up draw request for the first picture and returns the first pixel,
    // which belongs to the ground and not to the picture. This way each state can be tested
    // without bringing the list into it.
    const auto groundOf = [&](UINT state) {
        constexpr RECT kArea{0, 0, 48, 64};
        return PixelsPaintedBy(kArea,
                               [&](HDC target) {
                                   DRAWITEMSTRUCT item{.CtlType = ODT_LISTBOX,
                                                       .CtlID = std::to_underlying(control::TypeIcons),
                                                       .itemID = 0,
                                                       .itemAction = ODA_DRAWENTIRE,
                                                       .itemState = state,
                                                       .hwndItem = dialog.control(control::TypeIcons).handle(),
                                                       .hDC = target,
                                                       .rcItem = kArea};
                                   dialog.page().Send(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
                               })
            .front();
    };
    // The ground follows the state: highlight when selected, window colour normally, and button
    // face when disabled.
    CHECK(groundOf(ODS_SELECTED) == GetSysColor(COLOR_HIGHLIGHT));
    CHECK(groundOf(0) == GetSysColor(COLOR_WINDOW));
    CHECK(groundOf(ODS_DISABLED) == GetSysColor(COLOR_BTNFACE));
    REQUIRE(dialog.Cancel());
}

TEST_CASE_FIXTURE(TwoPrinters, "on a printer of class 5003 every category may ask the device, the basic one too") {
    DeviceRecord& device = target->device();
    device.functions.Set(DeviceFunction::TypeChosenByHand);
    device.category = DeviceCategory::Generic;
    // The override is in place before the dialog opens and lasts until the end of the test. Under
    // it even the basic device leaves the box enabled, which is greyed for that type elsewhere.
    const ProductClassOverride zepl(*target, ProductClass::Zepl);

    TestDialog dialog(*target, DialogId::TypeSelect);
    const Window list = dialog.control(control::TypeList);
    for (const wchar_t* category : {L"Basic device", L"Production press"}) {
        CAPTURE(WideToAnsi(category));
        list.Select(category);
        CHECK(dialog.control(control::TypeAsksDevice).enabled());
    }
    REQUIRE(dialog.Cancel());
}

TEST_CASE_FIXTURE(TwoPrinters,
                  "finding out from the device, chosen after the list, closes the list and asks the device") {
    Export(L"Office 9");
    DeviceRecord& device = target->device();
    device.functions.Set(DeviceFunction::TypeChosenByHand);
    device.category = DeviceCategory::Generic;
    // The record starts with the device not asked and the trays known, so that the checks at the
    // end can tell what OK wrote from what it left alone.
    device.autoGetDeviceInfo = 0;
    device.sourceInfoFetched = 1;
    device.resetTime = {};

    TestDialog dialog(*target, DialogId::TypeSelect);
    // The import works at once, since the record already has the choice by hand, and it selects
    // the new type, so that the delete button is enabled.
    dialog.control(control::ImportType).Click();
    REQUIRE(dialog.control(control::DeleteType).enabled());
    dialog.control(control::TypeAutomatic).Click();
    CHECK_FALSE(dialog.control(control::TypeFromList).checked());
    for (const ControlId id : {control::TypeList, control::ImportType, control::DeleteType, control::TypeDescription})
        CHECK_FALSE(dialog.control(id).enabled());
    // Finding out automatically means asking the device, so the box is checked and fixed, whatever
    // the record or the type says.
    CHECK(dialog.control(control::TypeAsksDevice).checked());
    CHECK_FALSE(dialog.control(control::TypeAsksDevice).enabled());

    // Back to the list: the imported type is still chosen, and its own setting for asking the device comes back.
    dialog.control(control::TypeFromList).Click();
    CHECK_FALSE(dialog.control(control::TypeAutomatic).checked());
    CHECK(dialog.control(control::TypeList).enabled());
    CHECK(dialog.control(control::DeleteType).enabled());
    CHECK(dialog.control(control::TypeAsksDevice).enabled());

    dialog.control(control::TypeAutomatic).Click();
    REQUIRE(dialog.Confirm());
    // OK clears the choice by hand and has the device asked. The trays stay known and the time
    // stays zero, unlike for a type that does not ask the device.
    CHECK_FALSE(device.functions.has(DeviceFunction::TypeChosenByHand));
    CHECK(device.autoGetDeviceInfo == 1);
    CHECK(device.sourceInfoFetched == 1);
    CHECK(device.resetTime.wYear == 0);
}

TEST_CASE_FIXTURE(TwoPrinters, "an imported type that the record names is chosen when the dialog opens") {
    Export(L"Office 9");
    {
        // The first dialog imports the type and stores it in the record. It is gone before the
        // second opens, so the second has only the printer's stored data to go by.
        TestDialog dialog(*target, DialogId::TypeSelect);
        dialog.control(control::TypeFromList).Click();
        dialog.control(control::ImportType).Click();
        REQUIRE(dialog.Confirm());
    }
    // Only the way of choosing is changed; the category and the name of the imported type remain
    // in the record. The list must still point to that type, although it is closed and nothing can
    // be deleted.
    target->device().functions.Clear(DeviceFunction::TypeChosenByHand);
    TestDialog dialog(*target, DialogId::TypeSelect);
    const Window list = dialog.control(control::TypeList);
    CHECK(list.items().at(list.selection()) == L"Office 9");
    CHECK_FALSE(list.enabled());
    CHECK(dialog.control(control::TypeAutomatic).checked());
    CHECK_FALSE(dialog.control(control::DeleteType).enabled());
}

}  // namespace
}  // namespace velmo
