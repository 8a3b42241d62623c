#include <doctest/doctest.h>

#include "UI/controls/SourceSizeIcons.h"
#include "UI/wizard/EnvelopeWizard.h"
#include "UI/wizard/WizardChain.h"
#include "UI/wizard/WizardWorkBlock.h"
#include "base/Text.h"
#include "context/PDLUserData.h"
#include "device/ScriptedDevice.h"
#include "devinfo/PCConfiguration.h"
#include "ids/MediaLibrary.h"
#include "ids/SettingPages.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

/// The row of the list that shows drawer 1.
int DrawerRow(const Window& list) {
    const std::vector<std::wstring> names = list.items();
    const auto found = std::ranges::find(names, L"Drawer 1");
    REQUIRE(found != names.end());
    return static_cast<int>(found - names.begin());
}

/// The envelope's block as the source step finds it for an A4 envelope that was to come from drawer 1.
EnvelopeWorkBlock& EnvelopeOnA4FromDrawer1(TestSettings& test) {
    EnvelopeWorkBlock& envelope = GetEnvelopeWorkBlock(test.context());
    envelope.paperCode = PaperCode::A4;
    envelope.sourceId = PaperSource::Drawer1;
    return envelope;
}

/// Whether the size column shows the picture of a source that holds one size only: its guides' colour near the top.
bool ShowsFixedSize(const Window& list, int row) {
    constexpr COLORREF kGuide = RGB(0x2B, 0x6C, 0xB0);
    RECT cell{.left = LVIR_BOUNDS, .top = 1};
    list.Send(LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    const int top = cell.top + (cell.bottom - cell.top - 16) / 2;
    return PaintsColourIn(list.handle(), {cell.left, top, cell.left + 19, top + 5}, kGuide);
}

TEST_CASE("the paper sources show what the device reported, until they are edited by hand") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    device.enabled.Set(FlagId::RestrictedInputTray);  // which shows the state of each tray
    TrayStatus& tray = device.sourceInfo[0];
    tray = {.sourceName = L"Drawer 1",
            .source = PaperSource::Drawer1,
            .paper = PaperCode::A4,
            .fixedSize = TraySize::Fixed,
            .level = 50,
            .media = MediaId::Plain2,
            .listedByDevice = 1};
    device.sourceInfo[1].media = MediaId::NotLoaded;
    device.sourceInfo[1].sourceName[0] = L'\0';
    device.sourceInfoFetched = 1;
    struct Case {
        uint32_t edited;
        const wchar_t* size;
        const wchar_t* level;
        const wchar_t* state;
        PaperCode code;
    };
    for (const Case& state : {Case{0, L"A4", L"50%", L"Enabled on the device", PaperCode::A4},
                              Case{1, L"Unknown", L"Unknown", L"Unknown", PaperCode::None}}) {
        device.sourceInfoEdited = state.edited;
        TestDialog dialog(test.context(), DialogId::PaperSourceInfo);
        const Window list = dialog.control(control::SourceList);
        const int row = DrawerRow(list);
        CHECK(ListCell(list, row, 1) == state.size);
        CHECK(ShowsFixedSize(list, row) == (state.edited == 0));
        CHECK(ListCell(list, row, 3) == state.level);
        // The state is whether the device listed the tray, not whether its size is fixed.
        CHECK(ListCell(list, row, 4) == state.state);
        // The wizards take no size from what is no longer current, and ask for one instead.
        const auto rows = BuildWizardPaperSourceRows(test.context());
        const auto drawer = std::ranges::find(rows, PaperSource::Drawer1, &WizardSourceRow::sourceId);
        REQUIRE(drawer != rows.end());
        CHECK(drawer->sizeCode == state.code);
        // The refresh button draws its picture beside its text.
        const Window refresh = dialog.control(control::SourceRefresh);
        RECT face{};
        GetClientRect(refresh.handle(), &face);
        CHECK((refresh.style() & BS_TYPEMASK) == BS_OWNERDRAW);
        CHECK(PaintsColourIn(refresh.handle(), face, RGB(0x2B, 0x6C, 0xB0)));
    }
}

TEST_CASE("only a single-function device without a media library has no media column") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    device.enabled.Clear(FlagId::RestrictedInputTray);  // no state column
    device.enabled.Clear(FlagId::MediaLibrary);
    const struct {
        DeviceKind kind;
        int columns;
    } kCases[] = {{DeviceKind::Mfp, 4}, {DeviceKind::Sfp, 3}, {DeviceKind{2}, 4}};
    for (const auto& [kind, columns] : kCases) {
        CAPTURE(static_cast<int>(kind));
        device.kind = kind;
        TestDialog dialog(test.context(), DialogId::PaperSourceInfo);
        CHECK(Header_GetItemCount(ListView_GetHeader(dialog.control(control::SourceList).handle())) == columns);
        // Where nothing is chosen, OK only closes.
        CHECK(dialog.Confirm());
    }
}

TEST_CASE("the columns share the list's width in tenths, or sevenths without the media, here and in the setup") {
    const struct {
        DeviceKind kind;
        bool state;
        std::vector<int> sixths;  // of a unit, so that 15 / 6 and 10 / 6 stay whole
    } kCases[] = {
        {DeviceKind::Mfp, true, {12, 12, 15, 12, 10}},
        {DeviceKind::Mfp, false, {18, 12, 18, 12}},
        {DeviceKind::Sfp, false, {18, 12, 12}},
    };
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    device.enabled.Clear(FlagId::MediaLibrary);
    for (const auto& [kind, state, sixths] : kCases) {
        CAPTURE(static_cast<int>(kind));
        CAPTURE(state);
        device.kind = kind;
        device.enabled.Assign(FlagId::RestrictedInputTray, state);
        // The setup leaves room for a scroll thumb beside the columns, the information 20 pixels.
        for (const auto& [id, room] : {std::pair{DialogId::PaperSourceInfo, 20},
                                       std::pair{DialogId::PaperSourceSetup, GetSystemMetrics(SM_CYVTHUMB)}}) {
            CAPTURE(id);
            TestDialog dialog(test.context(), id);
            const Window list = dialog.control(control::SourceList);
            RECT client{};
            GetClientRect(list.handle(), &client);
            const int unit = (client.right - room) / (kind == DeviceKind::Sfp ? 7 : 10);
            REQUIRE(Header_GetItemCount(ListView_GetHeader(list.handle())) == static_cast<int>(sixths.size()));
            for (size_t column = 0; column < sixths.size(); ++column) {
                CAPTURE(column);
                CHECK(list.Send(LVM_GETCOLUMNWIDTH, column) == sixths[column] * unit / 6);
            }
            REQUIRE(dialog.Cancel());
        }
    }
}

TEST_CASE("a source's name starts where its column does, on rows as tall as the size pictures") {
    TestSettings test(DeviceModel::Colour);
    const SourceSizeIcons icons(test.context());
    for (const DialogId id : {DialogId::PaperSourceInfo, DialogId::PaperSourceSetup}) {
        CAPTURE(id);
        TestDialog dialog(test.context(), id);
        const Window list = dialog.control(control::SourceList);
        REQUIRE(ListView_GetItemCount(list.handle()) > 0);
        RECT row{.left = LVIR_BOUNDS};
        RECT label{.left = LVIR_LABEL};
        REQUIRE(ListView_GetItemRect(list.handle(), 0, &row, LVIR_BOUNDS));
        REQUIRE(ListView_GetItemRect(list.handle(), 0, &label, LVIR_LABEL));
        // Only the list's own few pixels before the text; a picture's width would be 19 at least.
        CHECK(label.left - row.left < 8);
        CHECK(row.bottom - row.top >= icons.sizeOn(list.handle()).cy);
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE("without a device to ask, as in a customization's set-up, the sources are not asked for afresh") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto block = MakePseudoPrinterBlock(printer);
    // A set-up where the settings may be changed, so that only the missing device keeps Refresh from being pressed.
    block->permitSelect = 1;
    block->permitEdit = 1;
    const auto context = MakeTestContext(Printer(block.get()));
    REQUIRE_FALSE(context->userData().isReadOnly());
    TestDialog dialog(*context, DialogId::PaperSourceInfo);
    CHECK_FALSE(dialog.control(control::SourceRefresh).enabled());
}

TEST_CASE("the envelope's source starts at the one chosen before, and OK keeps the new choice") {
    TestSettings test(DeviceModel::Colour);
    EnvelopeWorkBlock& envelope = EnvelopeOnA4FromDrawer1(test);
    {
        TestDialog dialog(test.context(), DialogId::EnvelopeSourceInfo);
        const Window list = dialog.control(control::SourceList);
        CHECK(list.selection() == DrawerRow(list));
        list.Select(0);
        CHECK(dialog.control(control::Ok).enabled());
        REQUIRE(dialog.Confirm());
        CHECK(envelope.sourceId != PaperSource::Drawer1);
    }
}

TEST_CASE("the envelope's source can be only one that feeds the envelope as the device type describes") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    device.category = DeviceCategory::LaterOfficeMfp;
    device.typeIndex = 1;
    device.feed.stackBypass.option = FeedOption::Fitted;
    device.feed.basicTray.option = FeedOption{0x1};
    test.Rebuild();
    EnvelopeWorkBlock& envelope = GetEnvelopeWorkBlock(test.context());
    LoadEnvelopeWorkBlock(test.context(), test.settings(), envelope);
    REQUIRE_FALSE(envelope.feedTable.empty());
    envelope.paperCode = PaperCode::EnvelopeC5;
    envelope.style = EnvelopeStyle::Western;
    envelope.flap = true;
    envelope.sourceId = PaperSource::StackBypass;
    // The bypass feeds C5 with its flap open; the first drawer does not take the size.
    TestDialog dialog(test.context(), DialogId::EnvelopeSourceInfo);
    const Window list = dialog.control(control::SourceList);
    const std::vector<std::wstring> names = list.items();
    const auto bypass =
        std::ranges::find_if(names, [](const std::wstring& name) { return name.find(L"Multi-purpose") != name.npos; });
    REQUIRE(bypass != names.end());
    CHECK(list.selection() == static_cast<int>(bypass - names.begin()));
    // The choice is made in the list, which has the keyboard.
    CHECK(dialog.focused() == control::SourceList);
    CHECK(dialog.control(control::Ok).enabled());
    list.Select(DrawerRow(list));
    CHECK_FALSE(dialog.control(control::Ok).enabled());
    list.Select(static_cast<int>(bypass - names.begin()));
    CHECK(dialog.control(control::Ok).enabled());
    // Taken out of the choice and chosen again where it keeps the keyboard's focus, as Ctrl+Space does.
    const int row = static_cast<int>(bypass - names.begin());
    ListView_SetItemState(list.handle(), row, 0, LVIS_SELECTED);
    CHECK_FALSE(dialog.control(control::Ok).enabled());
    ListView_SetItemState(list.handle(), row, LVIS_SELECTED, LVIS_SELECTED);
    CHECK(dialog.control(control::Ok).enabled());
}

TEST_CASE("the chosen source's size is drawn highlighted while the list has the keyboard, and grey when it has not") {
    TestSettings test(DeviceModel::Colour);
    EnvelopeOnA4FromDrawer1(test);
    TestDialog dialog(test.context(), DialogId::EnvelopeSourceInfo);
    const Window list = dialog.control(control::SourceList);
    REQUIRE(dialog.focused() == control::SourceList);
    RECT cell{.left = LVIR_BOUNDS, .top = 1};
    list.Send(LVM_GETSUBITEMRECT, static_cast<WPARAM>(DrawerRow(list)), reinterpret_cast<LPARAM>(&cell));
    // The end of the cell, past its picture and its text.
    const RECT end{cell.right - 6, cell.top + 2, cell.right - 1, cell.bottom - 2};
    const int whole = (end.right - end.left) * (end.bottom - end.top);
    CHECK(ClientPicture(list.handle()).CountOf(end, GetSysColor(COLOR_HIGHLIGHT)) == whole);
    const HWND ok = dialog.control(control::Ok).handle();
    dialog.driver().Perform([ok] { SetFocus(ok); });
    REQUIRE(dialog.focused() == control::Ok);
    CHECK(ClientPicture(list.handle()).CountOf(end, GetSysColor(COLOR_BTNFACE)) == whole);
}

TEST_CASE("where the settings may not be changed, the sources are only shown: none is asked for or chosen") {
    TestSettings test(DeviceModel::Colour);
    test.context().userData().SetPermissionLevel(PermissionLevel::Locked);
    EnvelopeWorkBlock& envelope = EnvelopeOnA4FromDrawer1(test);
    {
        TestDialog dialog(test.context(), DialogId::PaperSourceInfo);
        CHECK_FALSE(dialog.control(control::SourceRefresh).enabled());
        CHECK(dialog.control(control::SourceList).enabled());
        CHECK(dialog.focused() == control::Cancel);
        REQUIRE(dialog.Confirm());
    }
    TestDialog dialog(test.context(), DialogId::EnvelopeSourceInfo);
    CHECK_FALSE(dialog.control(control::SourceRefresh).enabled());
    CHECK_FALSE(dialog.control(control::SourceList).enabled());
    CHECK_FALSE(dialog.control(control::SourceListLabel).enabled());
    CHECK(dialog.focused() == control::Ok);
    REQUIRE(dialog.Confirm());
    CHECK(envelope.sourceId == PaperSource::Drawer1);
}

TEST_CASE("the envelope's source step opens on the first source when the one chosen before is not listed") {
    TestSettings test(DeviceModel::Colour);
    EnvelopeWorkBlock& envelope = GetEnvelopeWorkBlock(test.context());
    envelope.paperCode = PaperCode::A4;
    envelope.sourceId = PaperSource{250};
    envelope.next = DialogId::EnvelopeSourceInfo;
    TestDialog dialog(test.context(), DialogId::EnvelopeSourceInfo);
    // Until a step says where to go on, the wizard ends.
    CHECK(envelope.next == kWizardCancelled);
    CHECK(dialog.control(control::SourceList).selection() == 0);
    CHECK(dialog.Cancel());
    CHECK(envelope.sourceId == PaperSource{250});
}

TEST_CASE("Refresh shows the sources as the device reports them now") {
    // A device without a media library of its own is asked for its trays alone, after the same question.
    for (const bool library : {true, false}) {
        CAPTURE(library);
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Set(FlagId::GenericCompatible);  // which asks the device as the scripted one answers
        test.device().enabled.Set(FlagId::UseBidi);
        test.device().enabled.Assign(FlagId::MediaLibrary, library);
        test.Rebuild();
        REQUIRE(test.context().has(FeatureId::MfpMediaLibrary) == library);
        EnvelopeWorkBlock& envelope = EnvelopeOnA4FromDrawer1(test);
        TestDialog dialog(test.context(), DialogId::EnvelopeSourceInfo);
        const Window list = dialog.control(control::SourceList);
        const int drawer = DrawerRow(list);
        REQUIRE(ListCell(list, drawer, 1) == L"Unknown");

        const device::ScriptedDevice scripted(device::ColourDeviceDescription());
        dialog.control(control::SourceRefresh).Click();
        CHECK(dialog.Dismiss(IDYES) == MessageId::ConfirmGetDeviceStatus);
        CHECK(dialog.Dismiss() == MessageId::DeviceStatusReceived);
        CHECK(ListCell(list, drawer, 1) == L"A4");
        // Only a device with a library of its own is asked for its media.
        CHECK(test.context().userData().configuration()->TakeMediaListChange() == library);
        // The list is made anew on the envelope's source.
        CHECK(list.selection() == drawer);
        CHECK(dialog.control(control::Ok).enabled());
        REQUIRE(dialog.Confirm());
        CHECK(envelope.sourceId == PaperSource::Drawer1);
    }
}

}  // namespace
}  // namespace velmo
