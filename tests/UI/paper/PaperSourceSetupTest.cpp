/*
 * Drives the paper source dialog through its window messages and checks what it shows and what it
 * writes back to the device record. A test sets up TestSettings, changes the record before the
 * dialog opens, works the controls, and then confirms or cancels. After OK the record holds the
 * result, and a dialog opened later on the same settings starts from it, so steps within a test
 * depend on their order. The first tests edit weights in the media list, the middle ones cover
 * which media and choices are offered, and the last ones deal with the list of sources and its
 * fixed-size tick. The helpers find the first drawer, stock it, and read the size picture from the
 * pixels that the list paints.
 */
#include <doctest/doctest.h>

#include <optional>

#include "device/media/PaperTypeTable.h"
#include "device/media/PaperTypes.h"
#include "devinfo/MediaCatalog.h"
#include "ids/MediaLibrary.h"
#include "ids/SettingPages.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

/// Double-clicks a weight of the first row, types the weight and presses Enter, or the key given, or none.
void EditFirstWeight(TestDialog& dialog, int column, std::wstring_view weight, std::optional<WPARAM> key = VK_RETURN) {
    const Window list = dialog.control(control::MediaWeights);
    // The double-click is the notification that a list view sends its parent, built by hand so
    // that no pointer has to hit the cell. Column 1 holds the lower weight and column 2 the upper
    // one.
    NMITEMACTIVATE click{
        .hdr = {.hwndFrom = list.handle(), .idFrom = static_cast<UINT_PTR>(list.id()), .code = NM_DBLCLK},
        .iItem = 0,
        .iSubItem = column};
    dialog.page().Send(WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
    // The editor is looked up only after the notification, because the double-click is what brings
    // it up.
    const Window editor = dialog.control(control::WeightEditor);
    editor.Type(weight);
    // Enter takes the text into the list and Escape drops it. With std::nullopt no key is sent, so
    // the editor stays open with its text pending, which is how the last part of the next test
    // reaches OK.
    if (key) editor.Send(WM_KEYDOWN, *key, 0);
}

// The dialogs share one record, so each part starts from the range that the one before it left: 70
// to 89 after the first, the same after Cancel, 0 to 89 after the emptied weight, and 80 to 89 at
// the end.
TEST_CASE("the weights of a paper type are edited in place, and a range that is not one keeps the dialog open") {
    TestSettings test(DeviceModel::Colour);
    const MediaId first = MediaId::Plain;
    // The later lookups dereference the slot without a check, so its presence is required here.
    REQUIRE(FindPaperTypeSlot(test.device(), first) != nullptr);
    {
        TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
        REQUIRE(dialog.control(control::MediaWeights).items().front() == L"Plain 1 (64-79 g/m²)");
        // Both limits become 70, and OK refuses that: the lower weight has to be below the upper
        // one, not just equal to it.
        EditFirstWeight(dialog, 1, L"70");
        EditFirstWeight(dialog, 2, L"70");
        const Window weights = dialog.control(control::MediaWeights);
        // Another row is chosen, so that finding row 0 selected after the refusal shows that the
        // dialog moved the selection to the faulty row.
        weights.Select(1);
        // The row is brought back into sight.
        const int rows = ListView_GetItemCount(weights.handle());
        // The list can only scroll if it has more rows than fit on a page. Without that, the top
        // index would be 0 from the start and the check after the refusal would prove nothing.
        REQUIRE(ListView_GetCountPerPage(weights.handle()) < rows);
        ListView_EnsureVisible(weights.handle(), rows - 1, FALSE);
        REQUIRE(ListView_GetTopIndex(weights.handle()) > 0);
        CHECK_FALSE(dialog.Confirm());
        CHECK(dialog.Dismiss() == MessageId::WeightRangeInvalid);
        CHECK(weights.selection() == 0);
        CHECK(ListView_GetTopIndex(weights.handle()) == 0);
        // Only the upper weight is typed again. The 70 entered before the refusal is still in the
        // open dialog, so 70 to 89 is what OK now accepts.
        EditFirstWeight(dialog, 2, L"89");
        REQUIRE(dialog.Confirm());
    }
    const PaperTypeSlot& slot = *FindPaperTypeSlot(test.device(), first);
    CHECK(slot.minWeight == 70);
    CHECK(slot.maxWeight == 89);

    TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
    // 60 would make a valid range with 89, so nothing but Cancel keeps it out of the record.
    EditFirstWeight(dialog, 1, L"60");
    CHECK(dialog.Cancel());
    CHECK(FindPaperTypeSlot(test.device(), first)->minWeight == 70);

    // Escape leaves the weight as it was.
    TestDialog escaped(test.context(), DialogId::PaperSourceSetup);
    // Had Escape let the 60 through, the upper weight read after OK would be 60 and not 89.
    EditFirstWeight(escaped, 2, L"60", VK_ESCAPE);
    // An emptied weight is no limit.
    EditFirstWeight(escaped, 1, L"\b");
    REQUIRE(escaped.Confirm());
    CHECK(FindPaperTypeSlot(test.device(), first)->maxWeight == 89);
    CHECK(FindPaperTypeSlot(test.device(), first)->minWeight == 0);

    // OK takes a weight still being typed, and checks it against the other; the focus goes to the list.
    TestDialog typing(test.context(), DialogId::PaperSourceSetup);
    // 95 lies above the stored upper weight of 89. No key ends the edit, so the refusal shows that
    // OK took the pending text before it checked the range.
    EditFirstWeight(typing, 1, L"95", std::nullopt);
    REQUIRE(typing.focused() == control::WeightEditor);
    CHECK_FALSE(typing.Confirm());
    CHECK(typing.Dismiss() == MessageId::WeightRangeInvalid);
    CHECK(typing.focused() == control::MediaWeights);
    // The refused 95 is replaced by 80, again without Enter. 80 is below 89, so this time OK both
    // takes the text and closes the dialog.
    EditFirstWeight(typing, 1, L"80", std::nullopt);
    REQUIRE(typing.Confirm());
    CHECK(FindPaperTypeSlot(test.device(), first)->minWeight == 80);
}

TEST_CASE("the paper weights share their list's width beside a scroll thumb, the name taking four tenths") {
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
    // The columns were made while the list was empty, without the scroll bar that its rows brought.
    const Window weights = dialog.control(control::MediaWeights);
    RECT client{};
    GetClientRect(weights.handle(), &client);
    // The client area leaves out the scroll bar, so its width is added back where the list has
    // one. The sum is then the width that the list had before its rows came.
    const int scrollBar = (weights.style() & WS_VSCROLL) != 0 ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int width = client.right + scrollBar - GetSystemMetrics(SM_CYVTHUMB);
    // The division rounds down and the name column takes what is left over. With a width of 203, a
    // tenth is 20, the weights get 60 each and the name gets 83, so the three columns still add up
    // to 203.
    const int tenth = width / 10;
    REQUIRE(Header_GetItemCount(ListView_GetHeader(weights.handle())) == 3);
    CHECK(weights.Send(LVM_GETCOLUMNWIDTH, 0) == width - 6 * tenth);
    CHECK(weights.Send(LVM_GETCOLUMNWIDTH, 1) == 3 * tenth);
    CHECK(weights.Send(LVM_GETCOLUMNWIDTH, 2) == 3 * tenth);
    REQUIRE(dialog.Cancel());
}

TEST_CASE("a pasted weight that is not a number is undone") {
    TestSettings test(DeviceModel::Colour);
    // Set before the dialog opens, which gives the editor a known text of 64 to fall back to.
    FindPaperTypeSlot(test.device(), MediaId::Plain)->minWeight = 64;
    TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
    const Window list = dialog.control(control::MediaWeights);
    NMITEMACTIVATE click{
        .hdr = {.hwndFrom = list.handle(), .idFrom = static_cast<UINT_PTR>(list.id()), .code = NM_DBLCLK},
        .iItem = 0,
        .iSubItem = 1};
    dialog.page().Send(WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
    const Window editor = dialog.control(control::WeightEditor);
    // A letter after the digit and one before it are both tried. The whole paste is undone, with
    // no 7 left behind, so the second round starts from 64 again.
    for (const wchar_t* pasted : {L"7a", L"a7"}) {
        editor.Paste(pasted);
        CHECK(editor.text() == L"64");
    }
    // An accepted paste takes the place of the old text; the result is 72, not 6472.
    editor.Paste(L"72");
    CHECK(editor.text() == L"72");
    // Enter moves the text into the list, and only OK writes it to the slot.
    editor.Send(WM_KEYDOWN, VK_RETURN, 0);
    REQUIRE(dialog.Confirm());
    CHECK(FindPaperTypeSlot(test.device(), MediaId::Plain)->minWeight == 72);
}

TEST_CASE("where no medium of the list is offered, OK offers the first, and keeps what only the library offers") {
    TestSettings test(DeviceModel::Colour);
    // With the flag cleared, the context has neither of the two media library features, as the
    // next two lines require. The rows built below are then the ones for a device without them.
    test.device().enabled.Clear(FlagId::MediaLibrary);
    REQUIRE_FALSE(test.context().has(FeatureId::MfpMediaLibrary));
    REQUIRE_FALSE(test.context().has(FeatureId::SfpMediaLibrary));
    DeviceRecord& device = test.device();
    // The rows are built before any slot is hidden, so they still include the medium that is about
    // to leave the dialog's list. Three are needed: one to be added, one to stay out and one to
    // hide.
    const std::vector<DeviceMediaRow> listed = MediaCatalog(test.context()).BuildMediaLibraryRows();
    REQUIRE(listed.size() > 2);
    // A medium that the device type does not know is offered by the media library alone.
    const MediaId libraryOnly = listed[2].key.media;
    // Hiding the slot takes this medium out of the dialog's list. As the only medium enabled, it
    // leaves the list with none offered, although the set itself is not empty.
    FindPaperTypeSlot(device, libraryOnly)->shown = 0;
    device.enabledMedia = {};
    device.enabledMedia.Assign(libraryOnly, true);

    TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
    REQUIRE(dialog.Confirm());
    // OK adds the first row because no listed medium was enabled, adds no second one, and leaves
    // alone the bit of a medium that it does not list.
    CHECK(device.enabledMedia.has(listed[0].key.media));
    CHECK_FALSE(device.enabledMedia.has(listed[1].key.media));
    CHECK(device.enabledMedia.has(libraryOnly));
}

TEST_CASE("a medium of the list that is offered stays offered, and OK adds the first of the list only where none is") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Clear(FlagId::MediaLibrary);
    DeviceRecord& device = test.device();
    const std::vector<DeviceMediaRow> listed = MediaCatalog(test.context()).BuildMediaLibraryRows();
    REQUIRE(listed.size() > 2);
    device.enabledMedia = {};
    // The second row is enabled and not the first, so a dialog that added the first row in every
    // case would be caught.
    device.enabledMedia.Assign(listed[1].key.media, true);

    TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
    REQUIRE(dialog.Confirm());
    CHECK(device.enabledMedia.has(listed[1].key.media));
    CHECK_FALSE(device.enabledMedia.has(listed[0].key.media));
    CHECK_FALSE(device.enabledMedia.has(listed[2].key.media));
}

TEST_CASE("a paper type that is switched off shows grey, and its weights are not edited") {
    TestSettings test(DeviceModel::Colour);
    // Clearing `on` keeps the row in the list, unlike clearing `shown`, so there is still a row to
    // draw grey.
    FindPaperTypeSlot(test.device(), MediaId::Plain)->on = 0;
    TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
    const Window list = dialog.control(control::MediaWeights);
    // Plays the list view's part in custom drawing: it sends the item stage for one row and reads
    // back the colour that the page wrote into the structure. The colour starts as CLR_DEFAULT, so
    // that value coming back means the page left the row alone.
    const auto textColour = [&](int row) {
        NMLVCUSTOMDRAW draw{.nmcd = {.hdr = {.hwndFrom = list.handle(),
                                             .idFrom = static_cast<UINT_PTR>(list.id()),
                                             .code = static_cast<UINT>(NM_CUSTOMDRAW)},
                                     .dwDrawStage = CDDS_ITEMPREPAINT,
                                     .dwItemSpec = static_cast<DWORD_PTR>(row)},
                            .clrText = CLR_DEFAULT};
        dialog.page().Send(WM_NOTIFY, draw.nmcd.hdr.idFrom, reinterpret_cast<LPARAM>(&draw));
        return draw.clrText;
    };
    CHECK(textColour(0) == GetSysColor(COLOR_GRAYTEXT));
    // The second row is still switched on and shows that the grey is given per row, not to the
    // whole list.
    CHECK(textColour(1) == CLR_DEFAULT);

    // The message is sent here and not through EditFirstWeight, because that helper goes on to
    // type into an editor, and none may appear.
    NMITEMACTIVATE click{
        .hdr = {.hwndFrom = list.handle(), .idFrom = static_cast<UINT_PTR>(list.id()), .code = NM_DBLCLK},
        .iItem = 0,
        .iSubItem = 1};
    dialog.page().Send(WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
    CHECK_FALSE(dialog.page().FindControl(static_cast<int>(control::WeightEditor)));
}

TEST_CASE("only the paper types that are loaded are offered where the device type shows that choice") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    // Two separate flags are at work: `shown` decides whether the box is visible, and `functions`
    // holds the choice itself. The choice starts cleared so that the click has something to
    // change.
    device.shown.Set(ShownFlagId::OnlyLoadedPaper);
    device.functions.Clear(DeviceFunction::OnlyLoadedPaper);
    {
        TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
        const Window box = dialog.control(control::OnlyLoadedPaper);
        CHECK(box.visible());
        CHECK_FALSE(box.checked());
        box.Click();
        REQUIRE(dialog.Confirm());
    }
    CHECK(device.functions.has(DeviceFunction::OnlyLoadedPaper));

    // Where it does not show, the choice is out of reach and stays as it is.
    device.shown.Clear(ShownFlagId::OnlyLoadedPaper);
    {
        TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
        CHECK_FALSE(dialog.control(control::OnlyLoadedPaper).visible());
        CHECK_FALSE(dialog.control(control::OnlyLoadedPaper).enabled());
        REQUIRE(dialog.Confirm());
        // The choice was switched on in the block above. OK must not take a box that is hidden for
        // one that is unticked and clear it.
        CHECK(device.functions.has(DeviceFunction::OnlyLoadedPaper));
    }
    // Nor can a user who may not change the printer reach it.
    const TestPrinter printer(DeviceModel::Colour);
    const auto unprivileged = MakeTestContext(printer, kDeviceSheetRequestWithoutRight);
    // This context has a device record of its own, so the flag set and cleared on the other record
    // has no effect here.
    unprivileged->device().shown.Set(ShownFlagId::OnlyLoadedPaper);
    TestDialog dialog(*unprivileged, DialogId::PaperSourceSetup);
    // The missing right disables the box but does not hide it, unlike the missing flag above.
    CHECK(dialog.control(control::OnlyLoadedPaper).visible());
    CHECK_FALSE(dialog.control(control::OnlyLoadedPaper).enabled());
}

/// The guides of the fixed-size picture reach above the arrows of the other, in the picture's upper rows.
bool ShowsSizeFixed(const Window& list, int row) {
    constexpr COLORREF kGuide = RGB(0x2B, 0x6C, 0xB0);
    RECT cell{};
    // Column 1 of the source list holds the size and its picture.
    ListView_GetSubItemRect(list.handle(), row, 1, LVIR_BOUNDS, &cell);
    // The picture is 16 pixels high and centred in the cell. In a cell from 100 to 120 it starts
    // at 102, and the strip searched is rows 102 to 106, 19 pixels wide from the cell's left edge.
    const int top = cell.top + (cell.bottom - cell.top - 16) / 2;
    return PaintsColourIn(list.handle(), {cell.left, top, cell.left + 19, top + 5}, kGuide);
}

/// The first drawer, holding plain paper of `paper` whose size is not fixed.
TrayStatus& StockFirstDrawer(TestSettings& test, PaperCode paper) {
    // A reference into the device record, handed back so that a test can read after OK what the
    // dialog wrote there.
    TrayStatus& tray = test.device().sourceInfo[0];
    tray = {.sourceName = L"Drawer 1",
            .source = PaperSource::Drawer1,
            .paper = paper,
            .fixedSize = TraySize::NotFixed,
            .media = MediaId::Plain};
    return tray;
}

/// Chooses the first drawer in the dialog's list of sources; its row.
int SelectFirstDrawer(const Window& list) {
    // The drawer is found by its name, since its row depends on the sources that the device lists.
    // A missing drawer ends the test here, before the iterator is turned into a row.
    const std::vector<std::wstring> names = list.items();
    const auto drawer = std::ranges::find(names, L"Drawer 1");
    REQUIRE(drawer != names.end());
    const int row = static_cast<int>(drawer - names.begin());
    list.Select(row);
    return row;
}

TEST_CASE("a source of a size that the device cannot detect, and that holds its size, has it fixed") {
    TestSettings test(DeviceModel::Colour);
    TrayStatus& tray = StockFirstDrawer(test, PaperCode::Custom);
    {
        TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
        // The drawer is not even selected. OK alone is enough to have the size fixed.
        REQUIRE(dialog.Confirm());
    }
    CHECK(tray.fixedSize == TraySize::Fixed);

    // Put back, so that the tick seen in the second dialog comes from the dialog's own rule and
    // not from the value stored by the first.
    tray.fixedSize = TraySize::NotFixed;
    TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
    SelectFirstDrawer(dialog.control(control::SourceList));
    // Which the user cannot change.
    CHECK(dialog.control(control::FixedSize).checked());
    CHECK_FALSE(dialog.control(control::FixedSize).enabled());
}

TEST_CASE("a source of a size that may be fed either way keeps its size free, for the user to fix") {
    TestSettings test(DeviceModel::Colour);
    // A class whose drawers take postcards four to a sheet either way round.
    const ProductClassOverride feedRules(test.context(), ProductClass::Zepl);
    TrayStatus& tray = StockFirstDrawer(test, PaperCode::FourPostcard);
    {
        TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
        const Window list = dialog.control(control::SourceList);
        const int row = SelectFirstDrawer(list);
        // The size is free in the list and in the box, yet the box is enabled. For the custom size
        // above it was ticked and disabled.
        CHECK_FALSE(ShowsSizeFixed(list, row));
        const Window fixed = dialog.control(control::FixedSize);
        CHECK_FALSE(fixed.checked());
        CHECK(fixed.enabled());
        REQUIRE(dialog.Confirm());
    }
    CHECK(tray.fixedSize == TraySize::NotFixed);
}

TEST_CASE("whether a source's size is fixed is kept by OK and dropped by Cancel") {
    TestSettings test(DeviceModel::Colour);
    TrayStatus& tray = StockFirstDrawer(test, PaperCode::A4);
    // Compares the picture before and after the click, so it works from either state. It leaves
    // the dialog open, and the caller decides between OK and Cancel.
    const auto toggle = [&](TestDialog& dialog) {
        const Window list = dialog.control(control::SourceList);
        const int row = SelectFirstDrawer(list);
        const Window fixed = dialog.control(control::FixedSize);
        REQUIRE(fixed.enabled());
        const bool before = ShowsSizeFixed(list, row);
        fixed.Click();
        // The size column shows it.
        CHECK(ShowsSizeFixed(list, row) == !before);
    };
    {
        TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
        toggle(dialog);
        CHECK(dialog.Cancel());
    }
    // Read from the record after the dialog has gone: the click had changed the picture in the
    // list, but nothing was stored.
    CHECK(tray.fixedSize == TraySize::NotFixed);

    TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
    CHECK_FALSE(ShowsSizeFixed(dialog.control(control::SourceList), 0));
    toggle(dialog);
    REQUIRE(dialog.Confirm());
    CHECK(tray.fixedSize == TraySize::Fixed);
}

TEST_CASE("a click beside the paper sources keeps a source chosen") {
    TestSettings test(DeviceModel::Colour);
    StockFirstDrawer(test, PaperCode::A4);
    TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
    const Window list = dialog.control(control::SourceList);
    const int row = SelectFirstDrawer(list);
    RECT client{};
    GetClientRect(list.handle(), &client);
    // A point halfway across and two pixels above the lower edge of the list.
    const LPARAM below = MAKELPARAM(client.right / 2, client.bottom - 2);
    // With fewer rows than fit on a page, that point lies below the last row and hits no item.
    REQUIRE(ListView_GetItemCount(list.handle()) < ListView_GetCountPerPage(list.handle()));
    // A list view drops its selection on a click into its empty part, so the dialog has to restore
    // it for the checks below to hold.
    list.Send(WM_LBUTTONDOWN, MK_LBUTTON, below);
    list.Send(WM_LBUTTONUP, 0, below);
    CHECK(list.selection() == row);
    CHECK(dialog.control(control::SourceName).text() == L"Drawer 1");
}

TEST_CASE("a source that the device has told nothing about has no fixed size to switch") {
    TestSettings test(DeviceModel::Colour);
    // Emptied before the dialog opens, so every source in it is without a status.
    std::ranges::fill(test.device().sourceInfo, TrayStatus{});
    TestDialog dialog(test.context(), DialogId::PaperSourceSetup);
    const std::vector<std::wstring> sources = dialog.control(control::SourceList).items();
    REQUIRE_FALSE(sources.empty());
    // The first is chosen as the dialog opens.
    CHECK(dialog.control(control::SourceName).text() == sources.front());
    const Window fixed = dialog.control(control::FixedSize);
    CHECK_FALSE(fixed.checked());
    CHECK_FALSE(fixed.enabled());

    // Nor when it is chosen after a source whose size is fixed.
    StockFirstDrawer(test, PaperCode::A4).fixedSize = TraySize::Fixed;
    TestDialog stocked(test.context(), DialogId::PaperSourceSetup);
    const Window list = stocked.control(control::SourceList);
    const int drawer = SelectFirstDrawer(list);
    const Window tick = stocked.control(control::FixedSize);
    REQUIRE(tick.checked());
    REQUIRE(tick.enabled());
    // Any row other than the drawer's will do, as the remaining sources still have the empty
    // status. Both the tick and the enabled state have to follow the new row and not linger from
    // the drawer.
    list.Select(drawer == 0 ? 1 : 0);
    CHECK_FALSE(tick.checked());
    CHECK_FALSE(tick.enabled());
}

}  // namespace
}  // namespace velmo
