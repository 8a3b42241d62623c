#include "UI/framework/CmProc.h"

#include <shellapi.h>
#include <windowsx.h>

#include "base/PseudoPrinterHandle.h"
#include "base/Text.h"
#include "context/HelpTopics.h"
#include "context/messages/MessageTable.h"
#include "core/stores/DeviceOptionStore.h"
#include "ids/SettingPages.h"
#include "support/PageWindow.h"
#include "support/RecordingSheet.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

constexpr ControlId kCombo{100};
constexpr ControlId kField{101};

class SamplePage : public CmProc {
public:
    using CmProc::CmProc;

    std::vector<WORD> codes;
    std::function<void()> onCommand = [] {};
    std::optional<NumberCheck> check;

private:
    bool OnCommand(const Command& command) override {
        codes.push_back(command.code);
        onCommand();
        return CmProc::OnCommand(command);
    }
    bool ValidateInput() override { return !check || CheckNumber(*check); }
};

struct Fixture {
    TestPrinter printer;
    std::unique_ptr<DriverContext> context = MakeTestContext(printer);
    ScriptedMessages messages;
};

DWORD WINAPI RefusePrinterData(HANDLE, wchar_t*, DWORD, BYTE*, DWORD) {
    return ERROR_ACCESS_DENIED;
}

TEST_CASE_FIXTURE(Fixture, "a selection that changes while a change is being handled is put back") {
    PageWindow<SamplePage> window(*context, DialogId::About, PageKind::Dialog);
    HWND combo = window.Add(WC_COMBOBOXW, kCombo, CBS_DROPDOWNLIST);
    for (const wchar_t* entry : {L"a", L"b", L"c"}) ComboBox_AddString(combo, entry);
    SamplePage& page = window.Open();
    page.onCommand = [&] {
        ComboBox_SetCurSel(combo, 2);
        window.SendCommand(kCombo, CBN_SELCHANGE);
        window.SendCommand(kCombo, CBN_CLOSEUP);
    };

    ComboBox_SetCurSel(combo, 1);
    window.SendCommand(kCombo, CBN_SELCHANGE);
    window.SendCommand(kCombo, CBN_EDITCHANGE);
    CHECK(ComboBox_GetCurSel(combo) == 1);
    CHECK(page.codes == std::vector<WORD>{CBN_SELCHANGE});

    page.onCommand = [] {};
    window.SendCommand(kCombo, CBN_SELCHANGE);
    CHECK(page.codes.size() == 2);

    // A list that opens and closes without a choice keeps what the page showed when it opened.
    ComboBox_SetCurSel(combo, 0);
    window.SendCommand(kCombo, CBN_DROPDOWN);
    window.SendCommand(kCombo, CBN_CLOSEUP);
    CHECK(ComboBox_GetCurSel(combo) == 0);
}

/// A page whose every command and preview click changes a setting.
class ChangingPage : public CmProc {
public:
    using CmProc::CmProc;

private:
    bool OnCommand(const Command& command) override { return CmProc::OnCommand(command) || command.is(kField, 0); }
    bool OnPreviewChange(const PreviewNotification& /*click*/) override { return true; }
};

TEST_CASE_FIXTURE(Fixture, "the sheet is told of a change by the pages that take part in its Apply") {
    // The sheet holds the page's host, which stands for an embedded page.
    const RecordingSheet sheet;
    const RecordingSheet host(sheet.handle());
    enum class Told { Host, Sheet, Nobody };
    const struct {
        PageKind kind;
        Told ofCommand;
        Told ofPreview;
    } kCases[] = {
        {PageKind::HostPage, Told::Host, Told::Host},          {PageKind::OwnSheetPage, Told::Nobody, Told::Nobody},
        {PageKind::Dialog, Told::Nobody, Told::Nobody},        {PageKind::Embedded, Told::Sheet, Told::Sheet},
        {PageKind::FirstDevicePage, Told::Host, Told::Nobody},
    };
    for (const auto& [kind, ofCommand, ofPreview] : kCases) {
        CAPTURE(std::to_underlying(kind));
        PageWindow<ChangingPage> window(*context, DialogId::About, kind, 0, host.handle());
        window.Add(WC_STATICW, kField);
        window.Open();
        const auto expected = [&](Told told) {
            using Change = std::pair<HWND, HWND>;
            switch (told) {
            case Told::Host: return std::vector<Change>{{host.handle(), window.window()}};
            case Told::Sheet: return std::vector<Change>{{sheet.handle(), host.handle()}};
            case Told::Nobody: break;
            }
            return std::vector<Change>{};
        };

        RecordingSheet::changes.clear();
        window.SendCommand(kField, 0);
        CHECK(RecordingSheet::changes == expected(ofCommand));

        RecordingSheet::changes.clear();
        PreviewChangeBlock click{};
        click.code = PageNotifyCode::PreviewChange;
        SendMessageW(window.window(), kPageNotifyMessage, 0, reinterpret_cast<LPARAM>(&click));
        CHECK(RecordingSheet::changes == expected(ofPreview));
    }
}

TEST_CASE_FIXTURE(Fixture, "OK and Cancel end only a dialog of its own, and change nothing") {
    // Ending a page of a sheet would leave the sheet with a hidden page.
    const RecordingSheet sheet;
    for (const PageKind kind : {PageKind::HostPage, PageKind::OwnSheetPage, PageKind::Dialog, PageKind::Embedded,
                                PageKind::SecondEmbedded, PageKind::FirstDevicePage}) {
        for (const ControlId button : {control::Ok, control::Cancel}) {
            CAPTURE(std::to_underlying(kind));
            CAPTURE(std::to_underlying(button));
            PageWindow<CmProc> window(*context, DialogId::About, kind, 0, sheet.handle());
            window.Add(WC_BUTTONW, button);
            window.Open();
            RecordingSheet::changes.clear();
            window.SendCommand(button);
            CHECK(IsWindowVisible(window.window()) == (kind != PageKind::Dialog));
            CHECK(RecordingSheet::changes.empty());
        }
    }
}

TEST_CASE_FIXTURE(Fixture, "a customization takes the settings as its favourite at the first apply only") {
    const auto block = MakePseudoPrinterBlock(printer);
    uint32_t added = 0;
    uint32_t version = 0x2FFFF;
    using Kind = PseudoPrinterHandle::AttributeKind;
    PseudoPrinterHandle::Attribute entries[] = {{Kind::FavouriteAdded, 4, &added}, {Kind::Version, 4, &version}};
    PseudoPrinterHandle::AttributeList attributes{2, entries};
    block->attributes = &attributes;
    context = MakeTestContext(Printer(block.get()));
    PageWindow<CmProc> window(*context, DialogId::About, PageKind::HostPage);
    // The favourites of a customization are its program's to edit.
    for (const ControlId button : {control::AddFavourite, control::EditFavourite}) window.Add(WC_BUTTONW, button);
    window.Open();
    CHECK_FALSE(IsWindowEnabled(DlgItem(window.window(), control::AddFavourite)));
    CHECK_FALSE(IsWindowEnabled(DlgItem(window.window(), control::EditFavourite)));

    // A format older than the one that lists defaults has no place for them.
    CHECK(window.Notify(PSN_APPLY) == PSNRET_NOERROR);
    CHECK(block->thirdBlock.word == 0);
    CHECK(added == 0);

    version = 0x30000;
    for (int apply = 0; apply < 2; ++apply) {
        CHECK(window.Notify(PSN_APPLY) == PSNRET_NOERROR);
        CHECK(block->thirdBlock.word == 1);
        CHECK(added == 1);
    }
    block->thirdBlock.Clear();
}

TEST_CASE_FIXTURE(Fixture, "a refused field keeps OK from the dialog, and the user on the page") {
    PageWindow<SamplePage> window(*context, DialogId::About, PageKind::OwnSheetPage);
    HWND field = window.Add(WC_EDITW, kField);
    SetWindowTextW(field, L"10000");
    SamplePage& page = window.Open();
    page.check = {kField, {1, 9999}, MessageId::StackCopiesOutOfRange};

    window.SendCommand(control::Ok);
    CHECK(page.codes.empty());
    CHECK(GetFocus() == field);
    CHECK(Edit_GetSel(field) == MAKELONG(0, 5));
    CHECK(window.Notify(PSN_KILLACTIVE) == TRUE);
    CHECK(messages.shown.size() == 2);

    SetWindowTextW(field, L"9999");
    CHECK(window.Notify(PSN_KILLACTIVE) == FALSE);
}

TEST_CASE_FIXTURE(Fixture, "typed numbers") {
    const struct {
        const wchar_t* text;
        Rounding rounding;
        std::optional<int32_t> number;
    } kCases[] = {
        {L"30.09", Rounding::TowardZero, 300}, {L"-30.09", Rounding::TowardZero, -300},
        {L"30.1", Rounding::TowardZero, {}},   {L"-1.25", Rounding::Nearest, -13},
        {L"1.249", Rounding::Nearest, 12},     {L"30.05", Rounding::Nearest, {}},
        {L"1.25", Rounding::Exact, {}},        {L"1.20", Rounding::Exact, 12},
        {L"", Rounding::TowardZero, {}},       {L"1x", Rounding::TowardZero, {}},
    };
    for (const auto& [text, rounding, number] : kCases) {
        INFO(WideToAnsi(text));
        CHECK(ReadCheckedNumber(*context, text, {.field = kField, .range = {-300, 300, 1}, .rounding = rounding}) ==
              number);
    }
}

TEST_CASE_FIXTURE(Fixture, "typed lengths") {
    // A gutter of 0 to 30 mm; in inches tenths count, and the millimetres are cut or rounded.
    constexpr NumberRange kGutter{0, 30, 0};
    const struct {
        const wchar_t* text;
        LengthUnit unit;
        std::optional<InchEntry> entry;
        std::optional<int32_t> number;
    } kCases[] = {
        {L"30", LengthUnit::Millimetres, {}, 30},
        {L"31", LengthUnit::Millimetres, {}, {}},
        {L"1.19", LengthUnit::Inches, InchEntry{1, Rounding::TowardZero}, 27},
        {L"1.19", LengthUnit::Inches, InchEntry{1, Rounding::Nearest}, 28},
        {L"1.2", LengthUnit::Inches, InchEntry{1, Rounding::TowardZero}, 30},
        {L"1.3", LengthUnit::Inches, InchEntry{1, Rounding::Nearest}, {}},
        {L"-0.1", LengthUnit::Inches, InchEntry{1, Rounding::TowardZero}, {}},
        // Without a conversion the inch range applies, here 0 to 1.2.
        {L"1.2", LengthUnit::Inches, {}, 12},
        {L"1.21", LengthUnit::Inches, {}, 12},
        {L"1.3", LengthUnit::Inches, {}, {}},
    };
    for (const auto& [text, unit, entry, number] : kCases) {
        INFO(WideToAnsi(text));
        const NumberCheck check{.field = kField,
                                .range = kGutter,
                                .inches = NumberRange{0, 12, 1},
                                .inchesToMillimetres = entry,
                                .unit = unit};
        CHECK(ReadCheckedNumber(*context, text, check) == number);
    }
}

TEST_CASE_FIXTURE(Fixture, "a shortened page scrolls no further than its first and last line") {
    for (const int extraHeight : {0, 30}) {
        PageWindow<CmProc> window(*context, DialogId::About, PageKind::Dialog, extraHeight);
        SetWindowPos(window.window(), nullptr, 0, 0, 200, 200, SWP_NOZORDER);
        HWND field = window.Add(WC_EDITW, kField);
        window.Open();
        const auto topAfter = [&](UINT message, WPARAM request) {
            SendMessageW(window.window(), message, request, 0);
            POINT corner{};
            MapWindowPoints(field, window.window(), &corner, 1);
            CHECK(corner.x == 10);
            return corner.y;
        };
        // The bar covers the whole page in lines of 10 pixels, as many as the window shows at a time.
        if (extraHeight != 0) {
            SCROLLINFO bar{.cbSize = sizeof(bar), .fMask = SIF_RANGE | SIF_PAGE};
            REQUIRE(GetScrollInfo(window.window(), SB_VERT, &bar));
            CHECK((bar.nMax == 23 && bar.nPage == 20));
        }

        CHECK(topAfter(WM_VSCROLL, SB_LINEUP) == 10);
        CHECK(topAfter(WM_VSCROLL, SB_PAGEDOWN) == 10 - extraHeight);
        CHECK(topAfter(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA)) == (extraHeight ? -10 : 10));
    }
}

TEST_CASE_FIXTURE(Fixture, "help opens only after one confirmation") {
    ShellOpenings shell;
    PageWindow<CmProc> window(*context, DialogId::About, PageKind::Dialog);
    window.Open();
    CHECK((GetWindowLongW(window.window(), GWL_EXSTYLE) & WS_EX_CONTEXTHELP) == 0);

    messages.answer = IDNO;
    messages.whileOpen = [&] { window.Notify(PSN_HELP); };
    window.Notify(PSN_HELP);
    CHECK(messages.shown.size() == 1);
    CHECK(shell.address().empty());

    messages.answer = IDYES;
    window.Notify(PSN_HELP);
    CHECK(shell.address() == L"https://help.velmo.example/pcl6/en/finishing");

    // F1 opens the page's topic too; a control has no help of its own, so its context menu opens none.
    shell.Reset();
    HELPINFO help{.cbSize = sizeof(help), .iContextType = HELPINFO_WINDOW, .iCtrlId = 1};
    SendMessageW(window.window(), WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
    CHECK(shell.address() == L"https://help.velmo.example/pcl6/en/finishing");
    shell.Reset();
    SendMessageW(window.window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window.window()), MAKELPARAM(5, 5));
    CHECK(shell.address().empty());
    CHECK(messages.shown.size() == 3);
}

TEST_CASE_FIXTURE(Fixture,
                  "help of the title bar leaves a sheet while one of its pages is open, but not Printer Properties") {
    for (const bool device : {false, true}) {
        CAPTURE(device);
        if (device) context = MakeTestContext(printer, kDeviceSheetRequest);
        const UniqueWindow sheet(CreateWindowExW(WS_EX_CONTEXTHELP, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                                 nullptr, ModuleHandle(), nullptr));
        const auto hasButton = [&] { return (GetWindowLongW(sheet.get(), GWL_EXSTYLE) & WS_EX_CONTEXTHELP) != 0; };
        REQUIRE(hasButton());
        {
            PageWindow<CmProc> window(*context, DialogId::About, PageKind::HostPage, 0, sheet.get());
            window.Open();
            CHECK(hasButton() == device);
        }
        CHECK(hasButton());
    }
}

TEST_CASE_FIXTURE(Fixture, "the product-class dialogs take their help topics from the PCL6 help") {
    REQUIRE(IsPcl6Class(context->productClass()));
    struct Case {
        uint16_t topic;
        uint16_t mapped;
    };
    // 25645 has no PCL6 topic, and takes that of the first row.
    for (const Case row : {Case{25642, 25630}, Case{25636, 25624}, Case{25635, 25633}, Case{25645, 25624},
                           Case{25627, 25627}, Case{25648, 25648}}) {
        CAPTURE(row.topic);
        CHECK(MapHelpTopicForProductClass(context.get(), StringId{row.topic}) == StringId{row.mapped});
    }
    CHECK(MapHelpTopicForProductClass(nullptr, StringId{25642}) == StringId{25642});
}

TEST_CASE_FIXTURE(Fixture, "the first device page stores the device options, or says that it could not") {
    context = MakeTestContext(printer, kDeviceSheetRequest);
    PageWindow<CmProc> window(*context, DialogId::DeviceSettings, PageKind::FirstDevicePage);
    window.Open();
    const auto storedSpeed = [&] { return MakeTestContext(printer, kPlainRequest)->device().engineSpeed; };

    context->device().engineSpeed = 77;
    CHECK(window.Notify(PSN_APPLY) == PSNRET_NOERROR);
    CHECK(storedSpeed() == 77);

    context->device().engineSpeed = 78;
    {
        const ImportRedirect spooler(ModuleHandle(), "SetPrinterDataW", RefusePrinterData);
        CHECK(window.Notify(PSN_APPLY) == PSNRET_INVALID_NOCHANGEPAGE);
    }
    CHECK(messages.shown.size() == 1);
    CHECK(storedSpeed() == 77);
}

TEST_CASE_FIXTURE(Fixture, "a message is shown only with an owner and with what it needs inserted") {
    HWND owner = GetDesktopWindow();
    CHECK(ShowMessage(*context, nullptr, MessageId::NameMissing) == IDCANCEL);
    CHECK(ShowMessage(*context, owner, MessageId{999}) == IDCANCEL);
    CHECK(ShowMessage(*context, owner, MessageId::ConfirmDeletePaper) == IDCANCEL);
    CHECK(ShowMessage(*context, owner, MessageId::ConfirmDeletePaper, 5) == IDCANCEL);
    CHECK(messages.shown.empty());

    CHECK(ShowMessage(*context, owner, MessageId::ConfirmDeletePaper, L"Card") == IDOK);
    CHECK(messages.shown.back().text == L"Delete the paper size \"Card\"?");
    CHECK(messages.shown.back().style == (MB_YESNO | MB_ICONWARNING));
    ShowMessage(*context, owner, MessageId::TooManyCopies, 399);
    CHECK(messages.shown.back().text.ends_with(L"from 1 to 399."));
}

TEST_CASE_FIXTURE(Fixture, "every message has the insertion point of its argument, and no other") {
    for (const MessageRow& row : GetMessageTable()) {
        const std::wstring text = context->text(row.text);
        INFO(text);
        if (row.argument == MessageArgument::None) {
            CHECK_FALSE((text.contains(L"%s") || text.contains(L"%d")));
        } else {
            CHECK(std::ranges::count(text, L'%') == 1);
            CHECK(text.contains(row.argument == MessageArgument::Text ? L"%s" : L"%d"));
        }
    }
}

TEST_CASE("each message asks, warns or notes with the buttons and caption of its kind") {
    const struct {
        uint16_t id;
        UINT style;
        uint16_t caption;
    } kCases[] = {
        {6, MB_OK | MB_ICONWARNING, 4808},
        {13, MB_YESNO | MB_ICONWARNING, 4808},
        {1252, MB_YESNO | MB_ICONWARNING, 4808},
        {1102, MB_YESNO | MB_ICONINFORMATION, 4809},
        {1035, MB_OK | MB_ICONINFORMATION, 4809},
        {127, MB_YESNO | MB_ICONINFORMATION, 4810},
        {1324, MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON2, 4809},
        // Messages of rule texts whose caption is not that of their kind.
        {1000, MB_OK | MB_ICONWARNING, 4514},
        {1125, MB_OK | MB_ICONINFORMATION, 4514},
        {1057, MB_OK | MB_ICONWARNING, 13442},
        {1105, MB_OK | MB_ICONWARNING, 4809},
        {1118, MB_OK | MB_ICONWARNING, 4516},
    };
    for (const auto& [id, style, caption] : kCases) {
        CAPTURE(id);
        const auto row = FindMessageRow(MessageId{id});
        REQUIRE(row);
        CHECK(row->style == style);
        CHECK(row->caption == StringId{caption});
    }
    CHECK_FALSE(FindMessageRow(MessageId{1341}));
}

TEST_CASE_FIXTURE(Fixture, "without the Device Settings page a question becomes a note") {
    constexpr uint16_t kWithholdsThePage[] = {0, 0, 0, 0, 0, 0, 1, 0, 5, 0};
    context = MakeTestContext(printer, {.kind = EntryKind::CallerSheets, .callerIdList = kWithholdsThePage});
    messages.whileOpen = [&] { CHECK(context->userData().messages()->showing() == MessageId::ConfirmStoreDetails); };
    ShowMessage(*context, GetDesktopWindow(), MessageId::ConfirmStoreDetails);
    CHECK(messages.shown.at(0).style == (MB_OK | MB_ICONINFORMATION));
    CHECK(context->userData().messages()->showing() == MessageId::None);
}

}  // namespace
}  // namespace velmo
