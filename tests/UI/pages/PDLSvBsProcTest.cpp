/*
 * Drives the main settings page through the messages that a property sheet and its controls send,
 * then checks the settings record, the messages shown and the state of the controls. Many cases
 * work on a small page of their own: the settings are rebuilt with a few item descriptors,
 * matching controls are added to a host window, and opening the page comes last. From there a case
 * changes a control, sends its notification or a PSN_ code, and compares. Others run the whole
 * dialog, or call the check of an overlay file's header directly.
 */
#include "UI/pages/PDLSvBsProc.h"

#include <windowsx.h>

#include "UI/pages/ApplyWarnings.h"
#include "ids/Finishing.h"
#include "ids/MainPages.h"
#include "ids/Messages.h"
#include "ids/SettingPages.h"
#include "settings/items/finishing/TrimItems.h"
#include "support/DataFiles.h"
#include "support/KeyboardDriving.h"
#include "support/PageWindow.h"
#include "support/RecordingSheet.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestSettings.h"
#include "support/TestText.h"

namespace velmo {
namespace {

constexpr ControlId kCentre{100};

// The order matters: the tests choose a method by its index in the list, so entry 1 has to stay
// Hold and entry 2 Secured.
constexpr Option kMethods[] = {{"PRINT", JobOperation::Print, text::GeneralHelp},
                               {"HOLD", JobOperation::Hold, text::QualityHelp},
                               {"SECURED", JobOperation::Secured, text::WizardHelp}};

// Each item ties one control to one field of the settings record. The ranges are what the tests
// probe at their edges: 25 to 400 for the scaling, 1 to 9999 for the copies. The upper limit of
// the copies is wider than what some sorting flags allow, so a refusal of 400 or 1000 copies comes
// from those flags and not from this table.
constexpr ItemDescriptor kItems[] = {
    {.kind = Kind<CmSvCheckBox>,
     .key = "Test$Centre",
     .id = SettingId::PaperCenter,
     .control = kCentre,
     .binding = BIND_SETTING(page.flags).Bits(PageFlag::CenterOnPaper)},
    {.kind = Kind<CmSvDigit>,
     .key = "Test$Scaling",
     .id = SettingId::ScalingRatio,
     .control = control::ScalingRatio,
     .number = {.minimum = 25, .maximum = 400},
     .binding = BIND_SETTING(layout.scaling)},
    {.kind = Kind<CmSvDigit>,
     .key = "Test$Copies",
     .id = SettingId::Copies,
     .control = control::Copies,
     .number = {.minimum = 1, .maximum = 9999},
     .binding = BIND_SETTING(dm.dmCopies)},
    {.kind = Kind<CmSvComboBox>,
     .key = "Test$Method",
     .id = SettingId::JobOperation,
     .control = control::JobOperation,
     .options = kMethods,
     .binding = BIND_SETTING(job.operation)},
};

class MainPage : public PDLSvBsProc {
public:
    using PDLSvBsProc::PDLSvBsProc;

private:
    // Whether the page may be left rests on the number fields alone here, so the PSN_KILLACTIVE
    // cases need nothing valid beyond the scaling and the copies.
    bool ValidateInput() override { return ValidateNumberFields(); }
};

// The member initialisers add the controls before the constructor's body runs, so the items and
// the group are in place and the controls exist by the time the page opens.
struct Fixture {
    Fixture() {
        test.Rebuild(kItems);
        // Links the output method to the group of shared controls, after Rebuild has put the
        // test's items in place.
        test.manager().AddGroup(GroupId::SharedControls).Link({SettingId::JobOperation});
        page = &window.Open();
    }

    // CB_SETCURSEL changes the list without notifying the parent, so the CBN_SELCHANGE that a
    // user's choice would cause is sent by hand. The index is that of the methods' table, counted
    // from 0.
    void ChooseMethod(int entry) const {
        ComboBox_SetCurSel(methods, entry);
        window.SendCommand(control::JobOperation, CBN_SELCHANGE);
    }

    // Declaration order is construction order: the window takes its context from the settings, and
    // the control handles come from the window, so neither may move above what it uses.
    TestSettings test;
    ScriptedMessages messages;
    PageWindow<MainPage> window{test.context(), DialogId::PageSetup, PageKind::HostPage};
    HWND centre = window.Add(WC_BUTTONW, kCentre, BS_AUTOCHECKBOX);
    HWND scaling = window.Add(WC_EDITW, control::ScalingRatio);
    HWND copies = window.Add(WC_EDITW, control::Copies);
    HWND methods = window.Add(WC_COMBOBOXW, control::JobOperation, CBS_DROPDOWNLIST);
    HWND details = window.Add(WC_BUTTONW, control::JobOperationDetails);
    MainPage* page = nullptr;
};

TEST_CASE("a booklet fed by hand tells how to load its cover at OK, until the user asks not to be told again") {
    for (const bool toldEnough : {false, true}) {
        CAPTURE(toldEnough);
        TestSettings test(DeviceModel::Colour);
        test.settings().page.layout = PageLayout::Booklet;
        test.settings().source.flags.Set(SourceFlag::ManualFeed);
        test.settings().pdl.paper.flags.Assign(PaperFlag::BookCoverWarningOff, toldEnough);
        TestDialog page(test.context(), DialogId::PageSetup);
        page.Confirm();
        // The depth counts the open dialogs: 2 is the page with the warning over it, and 0 means
        // that OK has already closed the page.
        CHECK(page.driver().depth() == (toldEnough ? 0U : 2U));
        if (toldEnough) continue;
        CHECK(page.driver().top().text() == L"Book Cover");
        // Answering the warning lets the interrupted OK finish, so both dialogs are gone
        // afterwards.
        page.driver().top().Answer(IDOK);
        CHECK(page.driver().depth() == 0U);
    }
}

TEST_CASE("without settings items the page leaves the interface language's button as it is") {
    const TestPrinter printer(DeviceModel::Colour);
    for (const bool items : {true, false}) {
        CAPTURE(items);
        const auto context = items ? MakeTestContext(printer) : MakeTestContext(printer, kPlainRequest);
        // Makes sure that the two contexts really differ in having settings items, since the
        // captions compared below would prove nothing otherwise.
        REQUIRE((context->userData().conflict() != nullptr) == items);
        PageWindow<MainPage> window{*context, DialogId::PageSetup, PageKind::HostPage};
        const HWND language = window.Add(WC_BUTTONW, control::Language);
        window.Open();
        CHECK(CaptionOf(language) == (items ? L"Language Settings(&W)..." : L""));
    }
}

TEST_CASE("a page opened on other settings edits the context's own where inserted sheets are chosen") {
    for (const bool inserts : {false, true}) {
        CAPTURE(inserts);
        TestSettings test;
        test.Rebuild(kItems);
        ScriptedMessages messages;
        // The context's settings are warned of; those that the page is opened on are not.
        WorkingSettingsRecord& settings = test.settings();
        // This combination gives one message at apply. Taking away the overlay mode alone, as is
        // done in the copy below, is enough to silence it, so the number of messages tells which
        // of the two records the page works on.
        settings.overlay.mode = OverlayMode::CreateForm;
        settings.stamp.flags.Set(StampFlag::On);
        settings.job.flags.Set({JobFlag::Folverin, JobFlag::FolverinSwitch});
        const auto other = std::make_unique<WorkingSettingsRecord>(settings);
        other->overlay.mode = OverlayMode::None;
        // With inserted sheets the page turns to the context's record, which has CreateForm, and
        // one message appears. With AllPages it stays on the copy, whose mode is None, and there
        // is none.
        other->source.selection = inserts ? PaperSelection::InsertSheets : PaperSelection::AllPages;

        PageWindow<MainPage> window{test.context(), *other, DialogId::PageSetup, PageKind::HostPage};
        window.Open();
        window.Notify(PSN_APPLY);
        CHECK(messages.shown.size() == (inserts ? 1U : 0U));
    }
}

TEST_CASE_FIXTURE(Fixture, "a setting modifies the favourite, and the output method does not") {
    Flags<JobFlag>& job = test.settings().job.flags;
    job.Clear(JobFlag::FavoriteModified);
    test.device().enabled.Clear(FlagId::PrintProcessor);

    // The answer has to be set before the choice, because the question is asked while the
    // notification is still being handled. Answering No leaves the method chosen all the same.
    messages.answer = IDNO;
    ChooseMethod(1);
    CHECK(test.settings().job.operation == JobOperation::Hold);
    CHECK(messages.shown.at(0).style == (MB_YESNO | MB_ICONINFORMATION));
    CHECK_FALSE(job.has(JobFlag::FavoriteModified));

    // The old state is read first, as the click only toggles it and the test doesn't depend on
    // which way the default goes.
    const bool centred = test.settings().page.flags.has(PageFlag::CenterOnPaper);
    SendMessageW(centre, BM_CLICK, 0, 0);
    CHECK(test.settings().page.flags.has(PageFlag::CenterOnPaper) != centred);
    CHECK(job.has(JobFlag::FavoriteModified));
}

TEST_CASE_FIXTURE(Fixture, "secured print has no details on a printer that asks for them at print time") {
    // Cleared before the method is chosen, since both the message and the state of the details
    // button are settled during that choice.
    test.device().functions.Clear(DeviceFunction::SetUserInformation);
    ChooseMethod(2);
    CHECK(messages.shown.at(0).text.ends_with(L"when you print."));
    CHECK_FALSE(IsWindowEnabled(details));
}

TEST_CASE("opening and closing the output-method list is no change of the settings, and a choice in it is") {
    TestSettings test;
    test.Rebuild(kItems);
    test.manager().AddGroup(GroupId::SharedControls).Link({SettingId::JobOperation});
    ScriptedMessages messages;
    messages.answer = IDNO;
    const RecordingSheet sheet;
    // The window is given the recording sheet as its parent sheet, so each report of a change that
    // the page makes can be counted.
    PageWindow<MainPage> window{test.context(), DialogId::PageSetup, PageKind::HostPage, 0, sheet.handle()};
    const HWND methods = window.Add(WC_COMBOBOXW, control::JobOperation, CBS_DROPDOWNLIST);
    window.Open();
    // Drops whatever was recorded while the page opened, so that the checks count only what the
    // list's notifications cause.
    RecordingSheet::changes.clear();
    for (const WORD code : {CBN_DROPDOWN, CBN_CLOSEUP, CBN_KILLFOCUS}) window.SendCommand(control::JobOperation, code);
    CHECK(RecordingSheet::changes.empty());

    ComboBox_SetCurSel(methods, 1);
    window.SendCommand(control::JobOperation, CBN_SELCHANGE);
    CHECK(test.settings().job.operation == JobOperation::Hold);
    CHECK(RecordingSheet::changes.size() == 1);
}

TEST_CASE_FIXTURE(Fixture, "the page is not left with a scaling out of range") {
    // A valid number of copies leaves the scaling as the only field that can keep the page.
    SetWindowTextW(copies, L"1");
    // Both limits belong to the range: 25 and 400 let the page go, while 24 and 401 keep it. A
    // field without a number keeps it too.
    for (const auto& [typed, kept] :
         {std::pair{L"24", true}, {L"25", false}, {L"400", false}, {L"401", true}, {L"", true}}) {
        SetWindowTextW(scaling, typed);
        // A true result of PSN_KILLACTIVE keeps the page active, a false one lets it lose the
        // activation.
        CHECK(window.Notify(PSN_KILLACTIVE) == kept);
    }
}

TEST_CASE_FIXTURE(Fixture, "copies are refused below one, and above what the host can collate") {
    // All the flags that any case sets. They are cleared before each case, as the device is shared
    // by the whole loop and a flag left from one case would widen the limit of the next.
    constexpr FlagId kSorting[] = {FlagId::HostSort, FlagId::DeviceSort, FlagId::HostSortLimit999,
                                   FlagId::HostSortUnlimited};
    // A null refusal marks a number that is accepted; otherwise the message has to end with the
    // given text. HostSort alone stops at 399, HostSortLimit999 raises that to 999, and either
    // HostSortUnlimited or DeviceSort lifts it, so 5000 passes.
    const struct {
        std::initializer_list<FlagId> flags;
        const wchar_t* typed;
        const wchar_t* refusal;
    } kCases[] = {
        {{FlagId::HostSort}, L"0", L""},
        {{FlagId::HostSort}, L"399", nullptr},
        {{FlagId::HostSort}, L"400", L"from 1 to 399."},
        {{FlagId::HostSort, FlagId::HostSortLimit999}, L"999", nullptr},
        {{FlagId::HostSort, FlagId::HostSortLimit999}, L"1000", L"from 1 to 999."},
        {{FlagId::HostSort, FlagId::HostSortLimit999, FlagId::HostSortUnlimited}, L"5000", nullptr},
        {{FlagId::HostSort, FlagId::DeviceSort}, L"5000", nullptr},
        {{}, L"5000", nullptr},
    };
    SetWindowTextW(scaling, L"100");
    for (const auto& [flags, typed, refusal] : kCases) {
        CAPTURE(WideToAnsi(typed));
        for (const FlagId flag : kSorting) test.device().enabled.Clear(flag);
        for (const FlagId flag : flags) test.device().enabled.Set(flag);
        // Messages pile up over the loop, so the list is emptied for the count of exactly one to
        // mean this case.
        messages.shown.clear();
        SetWindowTextW(copies, typed);

        CHECK(window.Notify(PSN_KILLACTIVE) == (refusal != nullptr));
        if (refusal == nullptr) continue;
        REQUIRE(messages.shown.size() == 1);
        CHECK(messages.shown[0].text.ends_with(refusal));
        // A refusal also takes the user back to the field at fault.
        CHECK(GetFocus() == copies);
    }
}

TEST_CASE_FIXTURE(Fixture, "a warning is given once, and again after a change") {
    WorkingSettingsRecord& settings = test.settings();
    settings.overlay.mode = OverlayMode::CreateForm;
    settings.stamp.flags.Set(StampFlag::On);
    settings.job.flags.Set({JobFlag::Folverin, JobFlag::FolverinSwitch});

    // The warning only informs: the apply that shows it still succeeds.
    CHECK(window.Notify(PSN_APPLY) == PSNRET_NOERROR);
    window.Notify(PSN_APPLY);
    CHECK(messages.shown.size() == 1);
    // Clicking the check box changes a setting, which makes the warning due again although its
    // cause has stayed the same throughout.
    SendMessageW(centre, BM_CLICK, 0, 0);
    window.Notify(PSN_APPLY);
    CHECK(messages.shown.size() == 2);
}

TEST_CASE_FIXTURE(Fixture, "an overlay file made for another paper is warned of at the first apply after each change") {
    // Only the paper code at byte 64 matters to this case. The buffer has the full 387 bytes
    // because a shorter header isn't compared at all, as the last test case shows.
    Bytes letter(387);
    const uint16_t code = DMPAPER_LETTER;
    std::memcpy(&letter[64], &code, sizeof(code));
    const test::ScratchFile file(L"Letter.ovl", letter);
    WorkingSettingsRecord& settings = test.settings();
    settings.overlay.mode = OverlayMode::UseForm;
    settings.overlay.formStore = 0;
    settings.pdl.overlay.useLocation = FormLocation::File;
    SetFieldText(settings.overlay.path, WideToAnsi(file.path()));
    settings.page.outputPaper.size = PaperCode::A4;
    settings.dm.dmOrientation = DMORIENT_PORTRAIT;

    window.Notify(PSN_APPLY);
    window.Notify(PSN_APPLY);
    REQUIRE(messages.shown.size() == 1);
    CHECK(messages.shown[0].text == test.context().text(text::OverlayPaperDiffersMessage));
    // The check box has nothing to do with the overlay; any change made on the page brings the
    // warning back at the next apply.
    SendMessageW(centre, BM_CLICK, 0, 0);
    window.Notify(PSN_APPLY);
    CHECK(messages.shown.size() == 2);

    // The file is the one compared with, even where the form is also said to be kept on the device.
    settings.overlay.formStore = 1;
    SendMessageW(centre, BM_CLICK, 0, 0);
    window.Notify(PSN_APPLY);
    CHECK(messages.shown.size() == 3);
    // A form that is used from the device has no file to compare with.
    settings.pdl.overlay.useLocation = FormLocation::Device;
    SendMessageW(centre, BM_CLICK, 0, 0);
    window.Notify(PSN_APPLY);
    CHECK(messages.shown.size() == 3);
}

TEST_CASE_FIXTURE(Fixture, "a large scaling is warned of once it reaches 301, and again after a change") {
    // Writes to the live record behind the page's back. The step from 300 to 301 therefore isn't a
    // change made by the user, and the second check at 301 stays silent.
    int16_t& scaling = test.settings().layout.scaling;
    scaling = 300;
    CHECK_FALSE(CheckItem125Limit(*page));
    scaling = 301;
    CHECK(CheckItem125Limit(*page));
    CHECK_FALSE(CheckItem125Limit(*page));
    REQUIRE(messages.shown.size() == 1);
    CHECK(messages.shown[0].text.starts_with(L"Enlarging by more than 300%"));

    // The scaling is still 301. The click on another setting is what makes the warning due once
    // more.
    SendMessageW(centre, BM_CLICK, 0, 0);
    CHECK(CheckItem125Limit(*page));
}

TEST_CASE("a length at its limit shows in inches within the limits in inches, and stays as it is when left") {
    // Stored values are tenths of a millimetre, and the inch limits are hundredths of an inch. The
    // largest value, 200, is 20.0 mm or 0.787 inches, which would round to 0.79 and lie above the
    // limit of 78, so 0.78 is shown. The smallest, 20, is 0.079 inches and shows as 0.08.
    constexpr ItemDescriptor kTrim[] = {
        {.kind = Kind<FinishingLengthField>,
         .key = "Test$Trim",
         .id = SettingId::TrimmerSize,
         .control = control::ForeTrim,
         .number = {.minimum = 20,
                    .maximum = 200,
                    .spin = control::ForeTrimSpin,
                    .textLimit = 5,
                    .decimals = 1,
                    .inches = InchDisplay{.minimum = 8, .maximum = 78}},
         .binding = BIND_SETTING(pdl.finishing.foreTrimWidth)},
    };
    TestSettings test;
    test.Rebuild(kTrim);
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    for (const auto& [stored, shown] : {std::pair{200, L"0.78"}, std::pair{20, L"0.08"}, std::pair{100, L"0.39"}}) {
        CAPTURE(stored);
        // With metric units off the field shows inches; the stored value remains metric.
        finishing.output.Clear(OutputFlag::MetricUnits);
        finishing.foreTrimWidth = static_cast<int16_t>(stored);
        test.Reload();
        PageWindow<MainPage> window(test.context(), DialogId::PageSetup, PageKind::HostPage);
        const HWND field = window.Add(WC_EDITW, control::ForeTrim);
        window.Add(UPDOWN_CLASSW, control::ForeTrimSpin);
        window.Open();
        CHECK(WideToAnsi(GetControlText(field)) == WideToAnsi(shown));
        // Leaving the field mustn't store what it shows. Read back, 0.78 inches is 19.8 mm, which
        // would turn 200 into 198, and 0.39 would turn 100 into 99.
        window.SendCommand(control::ForeTrim, EN_KILLFOCUS);
        CHECK(finishing.foreTrimWidth == stored);
    }
}

TEST_CASE("an overlay file has to be made for the output size and the orientation") {
    // Builds the part of an overlay file that the comparison reads: paper code at 64, orientation
    // at 68, width at 383 and length at 385. The last field ends at byte 387, which is therefore
    // the least size a file can be judged by.
    const auto header = [](uint16_t paper, bool landscape, uint16_t width, uint16_t length) {
        Bytes bytes(387);
        std::memcpy(&bytes[64], &paper, 2);
        bytes[68] = std::byte{landscape};
        std::memcpy(&bytes[383], &width, 2);
        std::memcpy(&bytes[385], &length, 2);
        return bytes;
    };
    WorkingSettingsRecord settings{};
    settings.dm.dmOrientation = DMORIENT_PORTRAIT;
    settings.page.outputPaper.size = PaperCode::A4;
    CHECK_FALSE(OverlayPaperDiffers(settings, header(DMPAPER_A4, false, 0, 0)));
    CHECK(OverlayPaperDiffers(settings, header(DMPAPER_A4, true, 0, 0)));
    CHECK(OverlayPaperDiffers(settings, header(DMPAPER_LETTER, false, 0, 0)));
    // One byte short of the full header: such a file counts as not differing, so no warning is
    // given for it.
    CHECK_FALSE(OverlayPaperDiffers(settings, Bytes(386)));

    // A custom size is compared by its measurements, with the sides exchanged for landscape. An
    // extent of 1000 by 2000 matches a file of 2000 by 1000 only when both are landscape.
    settings.page.outputPaper = {.size = PaperCode::Custom, .extent = {1000, 2000}};
    CHECK(OverlayPaperDiffers(settings, header(300, false, 2000, 1000)));
    settings.dm.dmOrientation = DMORIENT_LANDSCAPE;
    CHECK_FALSE(OverlayPaperDiffers(settings, header(300, true, 2000, 1000)));
    // The measurements fit, yet the file names a standard size where the output is custom, and
    // that is enough to differ.
    CHECK(OverlayPaperDiffers(settings, header(DMPAPER_A4, true, 2000, 1000)));
}

}  // namespace
}  // namespace velmo
