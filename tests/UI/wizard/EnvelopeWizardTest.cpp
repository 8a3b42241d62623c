/*
 * Drives the envelope wizard through its dialog windows, and in other cases calls the functions
 * beneath it directly. A window case prepares a device and its settings, opens a page on them,
 * presses the envelope button and reads each step through its controls; the steps stand above the
 * page, so a driver depth of 1 means that the wizard has closed. The choices live in the
 * EnvelopeWorkBlock that GetEnvelopeWorkBlock hands out by reference, so a case can watch it while
 * a step is open or fill it before opening a step alone. ApplyEnvelopeSettings carries a block
 * into the working settings record, while cancelling has to leave that record alone.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "UI/wizard/EnvelopeWizard.h"
#include "UI/wizard/WizardSettings.h"
#include "UI/wizard/WizardWorkBlock.h"
#include "context/PDLUserData.h"
#include "core/paper/CmCustomPaper.h"
#include "device/ScriptedDevice.h"
#include "device/media/DeviceMediaStore.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/PaperSourceInfoList.h"
#include "device/source/PaperSourceList.h"
#include "device/source/PaperSourceTable.h"
#include "devinfo/MediaCatalog.h"
#include "ids/MediaLibrary.h"
#include "ids/PageSetup.h"
#include "ids/SettingPages.h"
#include "ids/Wizard.h"
#include "settings/PaperSizeQueries.h"
#include "settings/groups/PDLSvConflict.h"
#include "support/DataFiles.h"
#include "support/ImportRedirect.h"
#include "support/KeyboardDriving.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

// Compares the raw storage, padding included. A copy to compare with must therefore be made by
// memcpy, as the callers do: copying member by member may leave other values in the padding, and
// two equal records would then look different.
bool SameBytes(const WorkingSettingsRecord& a, const WorkingSettingsRecord& b) {
    return std::memcmp(&a, &b, sizeof(WorkingSettingsRecord)) == 0;
}

/// A colour printer whose envelope button shows on Page Setup.
struct EnvelopePrinter {
    // The body runs after the member declared below it has been constructed, so the flags land on
    // a finished device, and Rebuild comes last so that what is built from the device sees them.
    // The second flag matters to the offer of the wizard as well: with it cleared, choosing an
    // envelope size asks nothing.
    EnvelopePrinter() {
        test.device().enabled.Set(FlagId::EnvelopeWizard);
        test.device().enabled.Set(FlagId::SelectPaperType);
        test.Rebuild();
    }
    TestSettings test{DeviceModel::Colour};
};

/// The step that is open, once the one before it has closed.
Window Step(TestDialog& page, DialogId expected) {
    // The topmost window is taken as the step, whatever it is. Since the checks here are CHECK and
    // not REQUIRE, a wrong window is reported but still returned, and the caller goes on with it.
    Window step = page.driver().top();
    CHECK(GetDlgItem(step.handle(), std::to_underlying(control::WizardSteps)) != nullptr);
    // One control tells the steps apart: the size list, the source list or the summary text. An id
    // other than the first two is checked as the summary, so the helper suits just the three
    // wizard steps.
    CHECK(step.FindControl(std::to_underlying(expected == DialogId::WizardEnvelope         ? control::EnvelopeSize
                                              : expected == DialogId::WizardEnvelopeSource ? control::EnvelopeSource
                                                                                           : control::EnvelopeSummary))
              .has_value());
    return step;
}

/// Where a control of a step lies, in the step's client coordinates.
RECT PlaceOf(const Window& step, ControlId id) {
    RECT area{};
    GetWindowRect(step.control(id).handle(), &area);
    // A null source window means that the rectangle is in screen coordinates, as GetWindowRect
    // gives it. The count of 2 converts both corners of the RECT in one call.
    MapWindowPoints(nullptr, step.handle(), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

/// The help that F1 opens from the window that is open, once the user agrees to go online for it.
std::wstring HelpOf(TestDialog& page, ShellOpenings& shell) {
    // Forgets the address of an earlier call, so that what is returned below was opened by this F1
    // and not left from the step before.
    shell.Reset();
    // What the system sends the dialog for F1 on the control that has the focus.
    page.driver().Perform([] {
        // GetFocus answers for the calling thread's message queue only, which is why the focus is
        // looked up inside Perform and not in the test's own code.
        const HWND focus = GetFocus();
        // The structure lives on this stack frame, and SendMessageW does not return before the
        // message is handled, so the pointer stays valid even while the handler waits on a box
        // that it opened. The message goes to the root window of the focused control, so the open
        // dialog receives it.
        HELPINFO help{.cbSize = sizeof(help),
                      .iContextType = HELPINFO_WINDOW,
                      .iCtrlId = GetDlgCtrlID(focus),
                      .hItemHandle = focus};
        SendMessageW(GetAncestor(focus, GA_ROOT), WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
    });
    // The confirmation has to be answered before the address is read: going online is what records
    // an address.
    CHECK(page.Dismiss(IDYES) == MessageId::ConfirmOnlineHelp);
    return shell.address();
}

TEST_CASE("each step of the envelope wizard has the wizard's help when it starts from its page, else page setup's") {
    ShellOpenings shell;
    struct Case {
        DialogId page;
        ControlId start;
        std::wstring_view help;
    };
    // The help depends on the starting page alone: the simple wizard gives the wizard's help and
    // Page Setup its own, at all three steps and in the flap dialog opened from the first.
    for (const Case& c :
         {Case{DialogId::SimpleWizard, control::WizardEnvelopeChoice, L"https://help.velmo.example/pcl6/en/wizard"},
          Case{DialogId::PageSetup, control::EnvelopeSettings, L"https://help.velmo.example/pcl6/en/page-setup"}}) {
        CAPTURE(std::to_underlying(c.page));
        EnvelopePrinter printer;
        printer.test.device().enabled.Set(FlagId::SimpleWizard);
        // SimpleWizard is enabled after the constructor's own Rebuild, so a second one is needed
        // before the page opens.
        printer.test.Rebuild();
        TestDialog page(printer.test.context(), c.page);
        page.control(c.start).Click();
        Window size = Step(page, DialogId::WizardEnvelope);
        // The cases that pick entry 1 count on its being a real envelope. The walk to Finish shows
        // that it is one, since the page size ends up with that entry's name.
        size.control(control::EnvelopeSize).Select(1);
        CHECK(HelpOf(page, shell) == c.help);
        size.control(control::EnvelopeStyleButton).Click();
        CHECK(HelpOf(page, shell) == c.help);
        // The flap dialog lies above the first step. It is closed here, or the Ok below would be
        // pressed on a step that is not on top, and Step would look at the flap dialog.
        page.driver().top().control(control::Cancel).Click();
        size.control(control::Ok).Click();
        Step(page, DialogId::WizardEnvelopeSource);
        CHECK(HelpOf(page, shell) == c.help);
        page.driver().top().control(control::Ok).Click();
        Step(page, DialogId::WizardEnvelopeSummary);
        CHECK(HelpOf(page, shell) == c.help);
        page.driver().top().control(control::Cancel).Click();
    }
}

TEST_CASE("the envelope wizard walks on and back to Finish and prints on the envelope that its summary names") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    TestDialog page(test.context(), DialogId::PageSetup);
    REQUIRE(page.control(control::EnvelopeSettings).visible());
    page.control(control::EnvelopeSettings).Click();

    Window size = Step(page, DialogId::WizardEnvelope);
    CHECK_FALSE(size.control(control::WizardBack).enabled());
    // Each step opens with the focus on Next, so that Enter goes on.
    CHECK(Focus(page.driver()) == size.control(control::Ok).handle());
    // The names are kept so that the summary and the page can be compared with entry 1 later, once
    // this step is gone. Two entries are required because index 1 is used.
    const std::vector<std::wstring> envelopes = size.control(control::EnvelopeSize).items();
    REQUIRE(envelopes.size() >= 2);
    size.control(control::EnvelopeSize).Select(1);
    size.control(control::EnvelopeDirection3).Click();
    size.control(control::Ok).Click();

    // Back from the second step finds the first as it was left.
    Step(page, DialogId::WizardEnvelopeSource).control(control::WizardBack).Click();
    // The step is looked up again, since the earlier Window belongs to the dialog that closed when
    // Next was pressed. The size and the direction must have been kept outside the window to be
    // found here.
    size = Step(page, DialogId::WizardEnvelope);
    CHECK(size.control(control::EnvelopeSize).selection() == 1);
    CHECK(size.control(control::EnvelopeDirection3).checked());
    size.control(control::Ok).Click();
    const Window source = Step(page, DialogId::WizardEnvelopeSource);
    CHECK(Focus(page.driver()) == source.control(control::Ok).handle());
    source.control(control::Ok).Click();

    Window summary = Step(page, DialogId::WizardEnvelopeSummary);
    CHECK(Focus(page.driver()) == summary.control(control::Ok).handle());
    // Under its heading, a line for each choice, indented.
    const std::wstring text = summary.control(control::EnvelopeSummary).text();
    // The summary's beginning and end are compared in full, with CR LF breaks and an indent of
    // five spaces. Between them only the presence of a paper type line is checked, so its value
    // may vary. The third direction, clicked above, is worded as the flap at the side.
    CHECK(text.starts_with(L"Envelope\r\n     Size: " + envelopes[1] + L"\r\n     Style: "));
    CHECK(text.find(L"\r\n     Paper type: ") != std::wstring::npos);
    CHECK(text.ends_with(L"\r\n     Direction: Flap at the side\r\n"));
    CHECK(summary.control(control::EnvelopeSourceSummary).text().starts_with(L"Paper\r\n     Paper source: "));
    summary.control(control::Ok).Click();

    CHECK(page.driver().depth() == 1);
    // Finish writes back to the page below: the page size takes the envelope's name, and the
    // output size follows the page size and takes no name of its own.
    CHECK(page.control(control::PageSize).text() == envelopes[1]);
    CHECK(page.control(control::OutputSize).text() == L"Same as page size");
    REQUIRE(page.Confirm());
    CHECK(test.settings().source.selection == PaperSelection::AllPages);
}

TEST_CASE(
    "the envelope wizard asks the device what its trays hold before its first step, and its media with a library") {
    // The run without a library comes first, then the one with it. Both must ask for the trays,
    // and only the second may fill the media rows.
    for (const bool library : {false, true}) {
        CAPTURE(library);
        EnvelopePrinter printer;
        TestSettings& test = printer.test;
        // The trays are asked over the bidirectional channel.
        test.device().enabled.Set({FlagId::GenericCompatible, FlagId::UseBidi});
        test.device().enabled.Assign(FlagId::MediaLibrary, library);
        test.Rebuild();
        REQUIRE(test.context().has(FeatureId::MfpMediaLibrary) == library);
        // Tray status or media rows known beforehand would let the checks below pass without the
        // device having been asked, so both are required to be missing at the start.
        REQUIRE_FALSE(HasReportedTrayStatus(test.context().core(), test.context().device()));
        REQUIRE(MediaCatalog(test.context()).deviceRows().empty());
        TestDialog page(test.context(), DialogId::PageSetup);
        // The scripted device is in place before the button is pressed, because the questions go
        // out on the press, and it stays for the rest of the pass.
        const device::ScriptedDevice scripted(device::ColourDeviceDescription());
        page.control(control::EnvelopeSettings).Click();
        // Two boxes come in a fixed order: the question, answered yes, and then the notice that
        // the status has arrived. The first step opens only after the second box is closed.
        CHECK(page.Dismiss(IDYES) == MessageId::ConfirmGetDeviceStatus);
        CHECK(page.Dismiss() == MessageId::DeviceStatusReceived);
        CHECK(HasReportedTrayStatus(test.context().core(), test.context().device()));
        CHECK(MediaCatalog(test.context()).deviceRows().empty() == !library);
        // What each source holds, as the source step lists it.
        const std::vector<WizardSourceRow> sources = BuildWizardPaperSourceRows(test.context());
        // The projection compares the name of each row with the wanted one, so the result points
        // at the whole row and its size can be read. The REQUIRE that follows guards the
        // dereference.
        const auto drawer = std::ranges::find(sources, std::wstring(L"Drawer 1"), &WizardSourceRow::sourceName);
        REQUIRE(drawer != sources.end());
        CHECK(drawer->sizeName == L"A4");
        Step(page, DialogId::WizardEnvelope).control(control::Cancel).Click();
        CHECK(page.driver().depth() == 1);
        // The store is addressed by printer, language code and printer name, and not by this
        // TestSettings. Its rows are deleted so that they cannot be found by a later run, where
        // the requirement above that the catalogue starts empty would fail.
        DeviceMediaStore(test.printer(), test.context().driverData().pdl.code, test.context().printerName())
            .DeleteBrandMediaCache();
    }
}

/// The icons that the first step shows for the three directions.
std::vector<LRESULT> DirectionPictures(const Window& size) {
    // Index 0 holds the picture of the first direction, and so on up to 2. STM_GETICON returns a
    // handle, or 0 where the control has no icon, so callers compare which icon is shown and not
    // its pixels.
    std::vector<LRESULT> shown;
    for (const ControlId picture :
         {control::EnvelopeDirection1Picture, control::EnvelopeDirection2Picture, control::EnvelopeDirection3Picture}) {
        shown.push_back(size.control(picture).Send(STM_GETICON));
    }
    return shown;
}

TEST_CASE("the first step pictures each direction with an envelope of the style of the size chosen") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    const std::vector<EnvelopeSizeRow> envelopes = BuildEnvelopeSizeRows(test.context(), test.settings(), {});
    const auto japanese =
        std::ranges::find_if(envelopes, [](const EnvelopeSizeRow& row) { return IsJapaneseEnvelopeCode(row.value); });
    // A user-defined size is left out of the search, since its style comes from the settings and
    // not from its code, and its picture would say nothing about Western sizes.
    const auto western = std::ranges::find_if(envelopes, [](const EnvelopeSizeRow& row) {
        return !IsJapaneseEnvelopeCode(row.value) && row.value != PaperCode::Custom;
    });
    REQUIRE(japanese != envelopes.end());
    REQUIRE(western != envelopes.end());
    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::EnvelopeSettings).Click();
    const Window size = Step(page, DialogId::WizardEnvelope);
    size.control(control::EnvelopeSize).Select(western->name);
    const std::vector<LRESULT> westernPictures = DirectionPictures(size);
    size.control(control::EnvelopeSize).Select(japanese->name);
    const std::vector<LRESULT> japanesePictures = DirectionPictures(size);
    for (size_t i = 0; i < 3; ++i) {
        CAPTURE(i);
        // The two checks against 0 are needed beside the comparison: if one style had no icon at
        // all, the handles would still differ and the last check alone would pass.
        CHECK(westernPictures[i] != 0);
        CHECK(japanesePictures[i] != 0);
        CHECK(japanesePictures[i] != westernPictures[i]);
    }
    size.control(control::Cancel).Click();
}

TEST_CASE("the first step turns the envelope as soon as a direction is chosen") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::EnvelopeSettings).Click();
    Window size = Step(page, DialogId::WizardEnvelope);
    size.control(control::EnvelopeSize).Select(1);
    // A reference to the context's own block, so the clicks below show in it at once, without Next
    // being pressed.
    const EnvelopeWorkBlock& block = GetEnvelopeWorkBlock(test.context());
    size.control(control::EnvelopeDirection1).Click();
    // The orientation is copied by value, because the next click changes the block that the
    // reference reads.
    const short along = block.orientation;
    size.control(control::EnvelopeDirection3).Click();
    // Flap at the side: the envelope lies the other way round.
    CHECK(block.orientation == OtherOrientation(along));
}

TEST_CASE("a user-defined envelope lies in each direction as the devices that turn it the other way have it") {
    EnvelopePrinter printer;
    EnvelopeWorkBlock& block = GetEnvelopeWorkBlock(printer.test.context());
    struct Case {
        uint16_t variant;
        PaperCode paper;
        std::array<bool, 3> rotated;  // by direction, for a Western envelope with its flap closed
    };
    // The variant matters only to the user-defined size: with variant 0 directions 1 and 3 are
    // turned, with variant 2 only direction 2 is. The last row pairs variant 2 with C5 and gets
    // the same turns as the first row, so a standard size ignores the variant.
    constexpr Case cases[] = {
        {0, PaperCode::Custom, {true, false, true}},
        {2, PaperCode::Custom, {false, true, false}},
        {2, PaperCode::EnvelopeC5, {true, false, true}},
    };
    constexpr ControlId kDirections[] = {control::EnvelopeDirection1, control::EnvelopeDirection2,
                                         control::EnvelopeDirection3};
    constexpr short kOrientations[] = {DMORIENT_PORTRAIT, DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE};
    for (const Case& c : cases) {
        CAPTURE(c.variant);
        CAPTURE(std::to_underlying(c.paper));
        // A device type that does not describe its feed, so that every direction is offered as the table has it.
        block = {};
        // The step is opened alone and not through the wizard button, so the block has to hold
        // what the step lists. One row with the same code as the block's size is enough for it to
        // find its selection.
        block.sizeId = block.paperCode = c.paper;
        block.directionTableVariant = c.variant;
        block.sizeRows = {{.value = c.paper, .name = L"Envelope"}};
        TestDialog size(printer.test.context(), DialogId::WizardEnvelope);
        for (size_t i = 0; i < std::size(kDirections); ++i) {
            CAPTURE(i + 1);
            size.control(kDirections[i]).Click();
            // Directions count from 1 and the array from 0, hence i + 1. The orientation comes
            // from the direction alone, portrait for 1 and 2 and landscape for 3, while the turn
            // also depends on the case.
            CHECK(block.direction == i + 1);
            CHECK(block.orientation == kOrientations[i]);
            CHECK(block.rotate == c.rotated[i]);
            CHECK_FALSE(block.flap);
        }
        size.Cancel();
    }
}

TEST_CASE("finishing on a user-defined envelope passes through the first standard size, and takes the form afresh") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    CmCustomPaper editor(test.context().core());
    // The form has to exist, and the sizes be loaded again, before the record refers to it by code
    // 300. Its 1100 by 2200 differs from the 1000 by 1000 put in the record below, which is how a
    // fresh reading is told from the old extent.
    REQUIRE(editor.AddForm(L"Wallet", {1100, 2200}) == FormStatus::Done);
    test.context().core().ReloadPaperSizes();
    WorkingSettingsRecord& record = test.settings();
    record.page.paper.size = PaperCode::Custom;
    record.page.paper.form = PaperCode{300};
    record.page.paper.extent = {1000, 1000};  // what the form measured before it was edited
    test.Reload();

    // The form is listed before the standard envelope: it is passed over, being user-defined itself.
    EnvelopeWorkBlock block{.sizeId = PaperCode{300}, .paperCode = PaperCode::Custom};
    // This block is built by hand and not loaded, so the source and the medium are taken from the
    // record. That way applying the block asks for no other change than the envelope.
    block.sourceId = record.defaultSource();
    block.media = record.pdl.paper.jobMedia;
    // Row 300 comes first and C5 second. Since 300 is a form, C5 is the first standard size and
    // serves only on the way.
    block.sizeRows = {{.value = PaperCode{300}}, {.value = PaperCode::EnvelopeC5}};
    REQUIRE(ApplyEnvelopeSettings(test.context(), block));
    // The pass through C5 must leave no trace: the form is 300 again, and the extent is the form's
    // own, neither that of C5 nor the stale 1000 by 1000.
    CHECK(record.page.paper.form == PaperCode{300});
    CHECK(record.page.paper.extent.width == 1100);
    CHECK(record.page.paper.extent.length == 2200);
}

TEST_CASE("finishing the wizard turns off what envelopes cannot take and stores the envelope's feed") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    CmSvConflict* manager = test.context().userData().conflict();
    // Two sides, a finishing method, a punch and a fold are all switched on first, each under a
    // REQUIRE. Were one refused here, finding it off after the wizard would prove nothing.
    REQUIRE(SelectEnabledItemOption(manager, SettingId::PrintingSides, 2));
    REQUIRE(SelectEnabledItemOption(manager, SettingId::FinishingMethod, 3));
    REQUIRE(SelectEnabledItemOption(manager, SettingId::Punch, 1));
    test.Select(SettingId::Fold, "ZFOLD");
    REQUIRE_FALSE(IsItemValue(manager, SettingId::Fold, 0));

    EnvelopeWorkBlock block;
    // The block is loaded from the settings first and then changed, so the fields that this case
    // does not name keep what the job says. Loading after the changes could overwrite them.
    LoadEnvelopeWorkBlock(test.context(), test.settings(), block);
    block.sizeId = block.paperCode = PaperCode::EnvelopeC5;
    block.orientation = DMORIENT_LANDSCAPE;
    // Flap and turn are stored in different places, the flap in the envelope flags and the turn in
    // the finishing output flags. The two checks after the table look at each.
    block.flap = block.rotate = true;
    REQUIRE(ApplyEnvelopeSettings(test.context(), block));

    const WorkingSettingsRecord& record = test.settings();
    CHECK(record.page.paper.form == PaperCode::EnvelopeC5);
    // Only the first pair names its type, and the rest take it from there. The finishing method
    // goes from 3 to 1 and not to 0, while the sides, the punch and the fold go to 0. The last two
    // rows are what the block asked for, landscape and turned.
    for (const auto& [id, value] : {std::pair{SettingId::PrintingSides, 0},
                                    {SettingId::FinishingMethod, 1},
                                    {SettingId::Punch, 0},
                                    {SettingId::Fold, 0},
                                    {SettingId::Orientation, 1},
                                    {SettingId::RotatePrint180, 8}}) {
        CAPTURE(std::to_underlying(id));
        CHECK(IsItemValue(manager, id, value));
    }
    CHECK(record.pdl.envelope.has(EnvelopeFlag::Flap));
    CHECK(record.pdl.finishing.output.has(OutputFlag::Rotate180));

    // Sorting into groups is no finishing that an envelope cannot take.
    REQUIRE(SelectEnabledItemOption(manager, SettingId::FinishingMethod, 2));
    // The same block is applied a second time with method 2 chosen. It stays at 2, whereas 3
    // became 1 above, so the wizard resets chosen methods and does not clear the setting outright.
    REQUIRE(ApplyEnvelopeSettings(test.context(), block));
    CHECK(IsItemValue(manager, SettingId::FinishingMethod, 2));
}

TEST_CASE("finishing the wizard prints on one side, staples, binds, creases and perforates nothing") {
    struct Case {
        SettingId id;
        const char* keyword;
        bool userDefined;
        const char* after;
    };
    // Each row selects one keyword, applies an envelope and names the keyword expected afterwards.
    // The four kinds of stapling all fall back to SORT, the bindings to ONESIDED, and crease and
    // perforation to OFF.
    const Case cases[] = {
        {SettingId::FinishingMethod, "STAPLE", false, "SORT"},
        {SettingId::FinishingMethod, "STAPLEGROUP", false, "SORT"},
        {SettingId::FinishingMethod, "ECOSTAPLE", false, "SORT"},
        {SettingId::FinishingMethod, "ECOSTAPLEGROUP", false, "SORT"},
        // Only a user-defined envelope is taken out of a perfect binding by the wizard itself.
        {SettingId::PrintingSides, "BINDINGONE", true, "ONESIDED"},
        {SettingId::PrintingSides, "BINDING", true, "ONESIDED"},
        {SettingId::UseCreaseSheets, "SINGLE", false, "OFF"},
        {SettingId::Perforation, "ONEPLACE", false, "OFF"},
    };
    for (const Case& c : cases) {
        const std::string keyword = c.keyword;
        CAPTURE(keyword);
        EnvelopePrinter printer;
        TestSettings& test = printer.test;
        DeviceRecord& device = test.device();
        // The device must offer the finishing that a row selects, or Select could not make it
        // stick. Everything is switched on for all the rows, so one setup serves the whole table.
        device.finishing.Set({Finishing::Staple, Finishing::EcoStaple, Finishing::PerfectBinding});
        device.punchKinds = PunchKind::ProPuncher;
        device.enabled.Set({FlagId::Perforation, FlagId::Crease});
        // The flags are given to both envelope codes as well as to A4. The finishing is then
        // allowed on the paper that the block changes to, so the change seen below does not come
        // from a size that lacks the flag.
        for (const PaperCode size : {PaperCode::A4, PaperCode::EnvelopeC5, PaperCode::Custom}) {
            for (const PaperSizeFlag flag :
                 {PaperSizeFlag::Perforation, PaperSizeFlag::CreaseMiddle, PaperSizeFlag::StapleShort,
                  PaperSizeFlag::StapleLong, PaperSizeFlag::EcoStapleShort, PaperSizeFlag::EcoStapleLong}) {
                SetPaperSizeFlag(device, size, flag);
            }
        }
        test.Rebuild();
        test.Select(c.id, c.keyword);
        // Confirms that the keyword really is the current value. Without it, a selection that was
        // refused and left at OFF would pass the final check unnoticed.
        REQUIRE(test.value(c.id) == c.keyword);

        EnvelopeWorkBlock block;
        LoadEnvelopeWorkBlock(test.context(), test.settings(), block);
        block.sizeId = block.paperCode = c.userDefined ? PaperCode::Custom : PaperCode::EnvelopeC5;
        REQUIRE(ApplyEnvelopeSettings(test.context(), block));
        CHECK(test.value(c.id) == c.after);
    }
}

TEST_CASE("finishing the wizard stores the style of a user-defined envelope, and leaves the stored one for others") {
    using enum EnvelopeFlag;
    struct Case {
        PaperCode paper;
        Flags<EnvelopeFlag> stored;
        EnvelopeStyle style;
        Flags<EnvelopeFlag> after;
    };
    // Two rows show that agreement writes nothing: an empty word and a word with both styles read
    // as Japanese already, so choosing Japanese leaves them as they are, even with both flags set.
    // Choosing Western on the word with both clears the Japanese flag. The C5 row keeps its stored
    // Japanese style although the block says Western.
    const Case cases[] = {
        // A style word that says neither, or both, reads as Japanese.
        {PaperCode::Custom, {}, EnvelopeStyle::Western, WesternStyle},
        {PaperCode::Custom, {}, EnvelopeStyle::Japanese, {}},
        {PaperCode::Custom, {JapaneseStyle, WesternStyle}, EnvelopeStyle::Western, WesternStyle},
        {PaperCode::Custom, {JapaneseStyle, WesternStyle}, EnvelopeStyle::Japanese, {JapaneseStyle, WesternStyle}},
        {PaperCode::Custom, JapaneseStyle, EnvelopeStyle::Western, WesternStyle},
        {PaperCode::Custom, WesternStyle, EnvelopeStyle::Japanese, JapaneseStyle},
        {PaperCode::EnvelopeC5, JapaneseStyle, EnvelopeStyle::Western, JapaneseStyle},
    };
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.paper));
        CAPTURE(c.stored.word());
        CAPTURE(c.style == EnvelopeStyle::Western);
        EnvelopePrinter printer;
        TestSettings& test = printer.test;
        EnvelopeWorkBlock block;
        // Loading reads the envelope flags of the settings, so the stored word is written only
        // afterwards. The block and the record can then disagree, which is what the table needs.
        LoadEnvelopeWorkBlock(test.context(), test.settings(), block);
        block.sizeId = block.paperCode = c.paper;
        block.style = c.style;
        // The flap is stored in the same flags as the style. It is closed here so that the whole
        // word can be compared with the expected one.
        block.flap = false;
        test.settings().pdl.envelope = c.stored;
        REQUIRE(ApplyEnvelopeSettings(test.context(), block));
        CHECK(test.settings().pdl.envelope == c.after);
    }
}

TEST_CASE("the first step shows its medium in a tip, and the source step names automatic selection its own way") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    // The record holds the source as a short, so the code is converted twice: from the enumeration
    // to its number, then to the field's type.
    test.settings().dm.dmDefaultSource = static_cast<short>(std::to_underlying(PaperSource::Auto));
    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::EnvelopeSettings).Click();

    Window size = Step(page, DialogId::WizardEnvelope);
    const Window media = size.control(control::EnvelopeMedia);
    RECT area{};
    GetWindowRect(media.handle(), &area);
    MapWindowPoints(nullptr, size.handle(), reinterpret_cast<POINT*>(&area), 2);
    SetActiveWindow(size.handle());
    // The message is sent to the step and not to the medium's control, so its position must be in
    // the step's client coordinates. Two pixels inside the corner puts it within the control.
    size.Send(WM_MOUSEMOVE, 0, MAKELPARAM(area.left + 2, area.top + 2));
    // The tip is looked for among top-level windows by its class name, with any title, since it is
    // not a child of the step.
    CHECK(FindWindowW(L"CMUITOOLTIPWIN", nullptr) != nullptr);

    size.control(control::EnvelopeSize).Select(1);
    size.control(control::Ok).Click();
    Window source = Step(page, DialogId::WizardEnvelopeSource);
    CHECK(source.control(control::EnvelopeSource).text() == L"Paper source: Automatic selection");
    // Without a picture of the loading, its text takes the picture's place.
    CHECK_FALSE(source.control(control::EnvelopeLoadingPicture).visible());
    // A hidden window still has a rectangle, so the place of the picture can be read though it is
    // not shown. Equal left edges mean that the text has moved over it.
    CHECK(PlaceOf(source, control::EnvelopeLoadingText).left == PlaceOf(source, control::EnvelopeLoadingPicture).left);
    source.control(control::Cancel).Click();
}

TEST_CASE("the first step shows the envelope medium that the library takes for a one-sided job") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    // The library checks a medium against the job as it stands; a job printed on both sides takes no envelope.
    test.settings().page.flags.Clear(PageFlag::TwoSided);
    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::EnvelopeSettings).Click();
    Window size = Step(page, DialogId::WizardEnvelope);
    size.control(control::EnvelopeSize).Select(1);
    // The control is fetched once and its text read twice, before and after the library closes.
    // The step stays open beneath the library, so the Window still refers to the same control.
    const Window media = size.control(control::EnvelopeMedia);
    CHECK(media.text() == L"Automatic");

    size.control(control::EnvelopeMediaButton).Click();
    const Window library = page.driver().top();
    const std::vector<std::wstring> rows = library.control(control::MediaList).items();
    // The row is found by the start of its name, since its position in the list depends on which
    // media the library holds.
    const auto envelope =
        std::ranges::find_if(rows, [](const std::wstring& row) { return row.starts_with(L"Envelope"); });
    REQUIRE(envelope != rows.end());
    library.control(control::MediaList).Select(*envelope);
    library.Answer(IDOK);
    // No message may follow the choice. A medium that does not suit the job as it stands would
    // raise one here, and the text below would not be the envelope's.
    CHECK(page.Dismiss() == MessageId::None);
    CHECK(media.text() == L"Envelope (70-128 g/m\u00B2)");
    size.control(control::Cancel).Click();
}

TEST_CASE("cancelling the envelope wizard at any step leaves every byte of the settings and every control") {
    // The number says how often Next is pressed before Cancel: 0 cancels at the size, 1 at the
    // source and 2 at the summary.
    for (const int steps : {0, 1, 2}) {
        CAPTURE(steps);
        EnvelopePrinter printer;
        TestSettings& test = printer.test;
        TestDialog page(test.context(), DialogId::PageSetup);
        const std::wstring pageSize = page.control(control::PageSize).text();
        const std::wstring orientation = page.control(control::Landscape).checked() ? L"landscape" : L"portrait";
        WorkingSettingsRecord before;
        // Taken by memcpy after the page has opened, so that the comparison covers the padding and
        // does not count anything that opening the page may write.
        std::memcpy(&before, &test.settings(), sizeof before);

        page.control(control::EnvelopeSettings).Click();
        Window step = page.driver().top();
        // A size and a direction are chosen first, so that there is something to be dropped.
        // Cancelling an untouched wizard would show little.
        step.control(control::EnvelopeSize).Select(1);
        step.control(control::EnvelopeDirection3).Click();
        for (int i = 0; i < steps; ++i) {
            step.control(control::Ok).Click();
            // Next replaces the step, so the new topmost window must be fetched before the next
            // press or before Cancel.
            step = page.driver().top();
        }
        step.control(control::Cancel).Click();

        CHECK(page.driver().depth() == 1);
        CHECK(SameBytes(test.settings(), before));
        CHECK(page.control(control::PageSize).text() == pageSize);
        // The two literals have different lengths and become plain pointers in the conditional,
        // but the right side is a std::wstring, so the text is compared and not the addresses.
        CHECK((page.control(control::Landscape).checked() ? L"landscape" : L"portrait") == orientation);
    }
}

TEST_CASE("the envelope button offers Apply for what the wizard stores and for what the button itself changes") {
    struct Case {
        bool ruled;  // a rule turns the page when the button is pressed
        bool finished;
    };
    for (const DialogId id : {DialogId::BasicSettings, DialogId::PageSetup}) {
        // Three of the four combinations are run: nothing happens, the button alone changes a
        // setting, or the wizard alone does.
        for (const Case row : {Case{false, false}, Case{true, false}, Case{false, true}}) {
            CAPTURE(id);
            CAPTURE(row.ruled);
            CAPTURE(row.finished);
            EnvelopePrinter printer;
            TestSettings& test = printer.test;
            // The rule turns the page to landscape as soon as the envelope setting is on, which
            // the press of the button brings about. Portrait is selected after the Rebuild, so
            // that the turn is visible as a change.
            if (row.ruled) test.Rebuild("Devmode$Orientation(LANDSCAPE) :- Page$EnvelopeSetting(ON).");
            test.Select(SettingId::Orientation, "PORTRAIT");
            // The mark is cleared after the selections made in preparation, so if it is set at the
            // end, the button or the wizard has set it.
            test.settings().job.flags.Clear(JobFlag::FavoriteModified);
            TestDialog page(test.context(), id, TestDialog::Sheet::Host);
            // Listening starts before the press and covers only what follows it.
            const ChangedPages changed(page);
            page.control(control::EnvelopeSettings).Click();
            Window step = Step(page, DialogId::WizardEnvelope);
            if (row.finished) {
                for (const DialogId next : {DialogId::WizardEnvelopeSource, DialogId::WizardEnvelopeSummary}) {
                    step.control(control::Ok).Click();
                    step = Step(page, next);
                }
                step.control(control::Ok).Click();
            } else {
                step.control(control::Cancel).Click();
            }
            REQUIRE(page.driver().depth() == 1);
            const bool offered = row.ruled || row.finished;
            // The list holds an entry for each notice, so this also demands that the page reports
            // itself once and not several times. With nothing changed, no notice may come at all.
            CHECK(changed.pages() == (offered ? std::vector<HWND>{page.page().handle()} : std::vector<HWND>{}));
            CHECK(test.settings().job.flags.has(JobFlag::FavoriteModified) == offered);
            if (!row.finished) {
                // Cancelling takes back the wizard's choices but not the rule's effect: with the
                // rule the page stays landscape, in the settings and on the page, though the
                // wizard was cancelled.
                CHECK(test.value(SettingId::Orientation) == (row.ruled ? "LANDSCAPE" : "PORTRAIT"));
                CHECK(page.control(control::Landscape).checked() == row.ruled);
            }
        }
    }
}

TEST_CASE("the envelope's style follows its size, and a user-defined one keeps what the settings say") {
    TestSettings test(DeviceModel::Colour);
    struct Case {
        PaperCode code;
        Flags<EnvelopeFlag> stored;
        EnvelopeStyle style;
    };
    const Case cases[] = {
        {PaperCode{20}, EnvelopeFlag::JapaneseStyle, EnvelopeStyle::Western},
        {PaperCode{71}, EnvelopeFlag::WesternStyle, EnvelopeStyle::Japanese},
        {PaperCode::Custom, EnvelopeFlag::JapaneseStyle, EnvelopeStyle::Japanese},
        {PaperCode::Custom, {EnvelopeFlag::WesternStyle, EnvelopeFlag::Flap}, EnvelopeStyle::Western},
    };
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.code));
        // A copy, so that each case alters its own record and the settings of the test stay as
        // they were for the next one.
        WorkingSettingsRecord record = test.settings();
        // With a differing output size, the page size would not be the paper that is printed on.
        // Clearing the flag makes the code set below the envelope in question.
        record.page.flags.Clear(PageFlag::OutputSizeDiffers);
        record.page.paper.size = c.code;
        record.pdl.envelope = c.stored;
        EnvelopeWorkBlock block;
        // The block starts with the opposite of the expected style, so the loading has to write
        // the field. A load that left it alone would fail each row.
        block.style = c.style == EnvelopeStyle::Western ? EnvelopeStyle::Japanese : EnvelopeStyle::Western;
        LoadEnvelopeWorkBlock(test.context(), record, block);
        CHECK(block.style == c.style);
        // The flap is taken from the stored flags whatever the style does. In the last row, for
        // example, Western with an open flap gives both back, and in the others the flap is
        // closed.
        CHECK(block.flap == c.stored.has(EnvelopeFlag::Flap));
    }
}

TEST_CASE("only a job on envelope paper with nothing that envelopes cannot take offers the wizard") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    CHECK(IsWizardEnvelopeCode(PaperCode{20}));
    CHECK(IsWizardEnvelopeCode(PaperCode::Custom));
    CHECK_FALSE(IsWizardEnvelopeCode(PaperCode{9}));

    // The rows are built with an empty block, as for a wizard that does not come from the start
    // page, so the first row is a real envelope and not an entry that asks for one.
    const std::vector<EnvelopeSizeRow> envelopes = BuildEnvelopeSizeRows(test.context(), test.settings(), {});
    REQUIRE_FALSE(envelopes.empty());
    CHECK(envelopes.front().value != PaperCode::None);

    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::PageSize).Select(L"A4");
    // An answer of None means that no box was up: choosing A4 asks nothing, while the envelope
    // chosen next brings the question. Answering No keeps the wizard closed, so the depth stays at
    // 1.
    CHECK(page.Dismiss(IDNO) == MessageId::None);
    page.control(control::PageSize).Select(envelopes.front().name);
    CHECK(page.Dismiss(IDNO) == MessageId::ConfirmEnvelopeSettings);
    CHECK(page.driver().depth() == 1);

    // A page size printed on a fixed output size is no envelope job; the output size, once an envelope, is.
    page.control(control::PageSize).Select(L"A4");
    // From here on the output size is fixed to A4, so the page size is scaled onto it and no
    // longer decides the paper.
    page.control(control::OutputSize).Select(L"A4");
    page.control(control::PageSize).Select(envelopes.front().name);
    CHECK(page.Dismiss(IDNO) == MessageId::None);
    page.control(control::OutputSize).Select(envelopes.front().name);
    CHECK(page.Dismiss(IDNO) == MessageId::ConfirmEnvelopeSettings);

    test.settings().source.selection = PaperSelection::AddCover;
    // The differing output size is cleared as well, so that the cover is the only thing left to
    // keep the question away. Reload then brings the open page in line with the record, which was
    // changed behind its back.
    test.settings().page.flags.Clear(PageFlag::OutputSizeDiffers);
    test.Reload();
    page.control(control::PageSize).Select(L"A4");
    page.control(control::PageSize).Select(envelopes.front().name);
    CHECK(page.Dismiss(IDNO) == MessageId::None);
}

TEST_CASE("without output sizes the wizard lists no envelope, nor the entry that asks for one") {
    TestSettings test(DeviceModel::Colour);
    const EnvelopeWorkBlock fromStartPage{.fromStartPage = true};
    // The list must have more than one entry, because the entry that asks for a size would make it
    // non-empty all by itself.
    CHECK(BuildEnvelopeSizeRows(test.context(), test.settings(), fromStartPage).size() > 1);
    // The type is written out to choose the form of Rebuild that takes item descriptors; an empty
    // list of them leaves the device without output sizes.
    test.Rebuild(std::span<const ItemDescriptor>{});
    CHECK(BuildEnvelopeSizeRows(test.context(), test.settings(), fromStartPage).empty());
}

TEST_CASE("the wizard offered for a chosen envelope size starts on that size, with no entry that asks for one") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    const std::vector<EnvelopeSizeRow> envelopes = BuildEnvelopeSizeRows(test.context(), test.settings(), {});
    REQUIRE(envelopes.size() >= 2);
    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::PageSize).Select(envelopes[1].name);
    CHECK(page.Dismiss(IDYES) == MessageId::ConfirmEnvelopeSettings);
    const Window size = Step(page, DialogId::WizardEnvelope);
    const std::vector<std::wstring> offered = size.control(control::EnvelopeSize).items();
    // Equal counts show that the asking entry is missing, since it would make the step's list one
    // longer than the rows built above.
    CHECK(offered.size() == envelopes.size());
    CHECK(size.control(control::EnvelopeSize).text() == envelopes[1].name);
    size.control(control::Cancel).Click();
}

TEST_CASE("a change made in the wizard offered for the job's own envelope size, chosen again, offers Apply") {
    for (const DialogId id : {DialogId::BasicSettings, DialogId::PageSetup}) {
        for (const bool turned : {false, true}) {
            CAPTURE(id);
            CAPTURE(turned);
            EnvelopePrinter printer;
            TestSettings& test = printer.test;
            const std::vector<EnvelopeSizeRow> envelopes = BuildEnvelopeSizeRows(test.context(), test.settings(), {});
            REQUIRE(envelopes.size() >= 2);
            TestDialog page(test.context(), id, TestDialog::Sheet::Host);
            const ChangedPages changed(page);
            page.control(control::PageSize).Select(envelopes[1].name);
            // The first choice is answered No, so the size is stored without the wizard. This
            // gives the first notice, and the record already holds the envelope when it is chosen
            // again.
            CHECK(page.Dismiss(IDNO) == MessageId::ConfirmEnvelopeSettings);
            const std::vector<HWND> sizeChanged{page.page().handle()};
            CHECK(changed.pages() == sizeChanged);

            // The same size again changes no setting: only the wizard can.
            page.control(control::PageSize).Select(envelopes[1].name);
            CHECK(page.Dismiss(IDYES) == MessageId::ConfirmEnvelopeSettings);
            Window step = Step(page, DialogId::WizardEnvelope);
            // Read while the wizard is open and before anything is applied, so it is the
            // orientation that the job had.
            const bool wasLandscape = test.settings().dm.dmOrientation == DMORIENT_LANDSCAPE;
            // With the flap at the side, the envelope lies the other way round.
            REQUIRE_FALSE(step.control(control::EnvelopeDirection3).checked());
            if (turned) step.control(control::EnvelopeDirection3).Click();
            for (const DialogId next : {DialogId::WizardEnvelopeSource, DialogId::WizardEnvelopeSummary}) {
                step.control(control::Ok).Click();
                step = Step(page, next);
            }
            step.control(control::Ok).Click();
            REQUIRE(page.driver().depth() == 1);
            CHECK(page.Dismiss() == MessageId::None);
            // The handles are listed by notice and not by page, so a second change on the same
            // page appears as the same handle twice. Without the turn the wizard stores what was
            // there, and the list stays at one entry.
            std::vector<HWND> expected = sizeChanged;
            if (turned) expected.push_back(page.page().handle());
            CHECK(changed.pages() == expected);
            // The page shows what the wizard stored.
            const bool landscape = test.settings().dm.dmOrientation == DMORIENT_LANDSCAPE;
            // Comparing two booleans for inequality flips the first when the second is true: a
            // portrait job that is turned becomes landscape, a landscape job that is turned
            // becomes portrait, and an unturned one keeps its orientation.
            CHECK(landscape == (wasLandscape != turned));
            CHECK(page.control(control::Landscape).checked() == landscape);
        }
    }
}

TEST_CASE("an envelope output size offers the wizard, an envelope page size only when the output size followed it") {
    // Rules that make the output size follow any page size but A4: whether to ask is settled by what the user saw.
    for (const DialogId id : {DialogId::BasicSettings, DialogId::PageSetup}) {
        CAPTURE(id);
        EnvelopePrinter printer;
        TestSettings& test = printer.test;
        // In this rule DRAFT stands for an output size that follows the page size. Any page size
        // but A4 brings it about, so a fixed output size lasts only while the page is A4.
        test.Rebuild("Layout$OutPutSize(DRAFT) :- not Layout$PageSize(A4).");
        // The page size goes to A4 before the output size is fixed to A3. The other way round, the
        // rule could turn the A3 back.
        test.Select(SettingId::PageSize, "A4");
        test.Select(SettingId::OutputSize, "A3");
        const std::vector<EnvelopeSizeRow> envelopes = BuildEnvelopeSizeRows(test.context(), test.settings(), {});
        // Two envelopes are needed for index 1, and for the last choice below, which takes index 2
        // % size: with exactly two that is 0, with three or more it is 2, so it never is envelope
        // 1 again.
        REQUIRE(envelopes.size() >= 2);
        TestDialog page(test.context(), id);
        page.control(control::OutputSize).Select(envelopes[1].name);
        CHECK(page.Dismiss(IDNO) == MessageId::ConfirmEnvelopeSettings);
        // When this is chosen, the output size on show is still the envelope fixed above, so the
        // page size does not decide the paper and nothing is asked. The rule then sets the output
        // size to follow, but that comes too late for the question.
        page.control(control::PageSize).Select(envelopes[1].name);
        CHECK(page.Dismiss(IDNO) == MessageId::None);
        CHECK(test.value(SettingId::OutputSize) == "DRAFT");

        // Now that the output size follows the page size, another envelope asks.
        page.control(control::PageSize).Select(envelopes[2 % envelopes.size()].name);
        CHECK(page.Dismiss(IDNO) == MessageId::ConfirmEnvelopeSettings);
    }
}

TEST_CASE("a job with a cover, a booklet, a fold or any finishing that envelopes cannot take offers no wizard") {
    using Change = void (*)(TestSettings&);
    struct Case {
        const char* what;
        Change change;
    };
    // The first row changes nothing and is the only one that must bring the question. It shows
    // that the setup offers the wizard, so in the other rows the silence is due to their change.
    const Case cases[] = {
        {"nothing", [](TestSettings&) {}},
        {"no paper types", [](TestSettings& test) { test.device().enabled.Clear(FlagId::SelectPaperType); }},
        {"front cover", [](TestSettings& test) { test.settings().pdl.paper.inserts.Set(InsertFlag::FrontCover); }},
        {"back cover", [](TestSettings& test) { test.settings().pdl.paper.inserts.Set(InsertFlag::BackCover); }},
        {"booklet",
         [](TestSettings& test) {
             // This row goes through the conflict manager and not straight to the record, and then
             // requires that the layout really became a booklet.
             REQUIRE(SelectEnabledItemOption(test.context().userData().conflict(), SettingId::PrintingSides, 2));
             REQUIRE(test.settings().page.layout == PageLayout::Booklet);
         }},
        {"staple", [](TestSettings& test) { test.settings().finishing.flags.Set(FinishingFlag::Staple); }},
        {"punch", [](TestSettings& test) { test.settings().finishing.flags.Set(FinishingFlag::Punch); }},
        {"z fold", [](TestSettings& test) { test.settings().finishing.flags.Set(FinishingFlag::ZFold); }},
        {"c fold", [](TestSettings& test) { test.settings().pdl.finishing.output.Set(OutputFlag::CFold); }},
        {"half fold", [](TestSettings& test) { test.settings().pdl.finishing.finisher.Set(FinisherFlag::HalfFold); }},
        {"accordion fold",
         [](TestSettings& test) { test.settings().pdl.finishing.finisher.Set(FinisherFlag::AccordionFold); }},
        {"double parallel fold",
         [](TestSettings& test) { test.settings().pdl.finishing.finisher.Set(FinisherFlag::DoubleParallelFold); }},
        {"saddle fold",
         [](TestSettings& test) { test.settings().pdl.finishing.finisher.Set(FinisherFlag::SaddleFold); }},
        {"saddle c fold",
         [](TestSettings& test) { test.settings().pdl.finishing.finisher.Set(FinisherFlag::SaddleCFold); }},
        {"crease", [](TestSettings& test) { test.settings().pdl.finishing.crease = Crease::Single; }},
        {"perforation", [](TestSettings& test) { test.settings().pdl.finishing.perforation = Perforation::OnePlace; }},
    };
    // Copied into a std::string so that the comparison with "nothing" below looks at the
    // characters. Two const char pointers would be compared by address.
    for (const Case& c : cases) {
        const std::string what = c.what;
        CAPTURE(what);
        EnvelopePrinter printer;
        TestSettings& test = printer.test;
        const std::vector<EnvelopeSizeRow> envelopes = BuildEnvelopeSizeRows(test.context(), test.settings(), {});
        REQUIRE_FALSE(envelopes.empty());
        TestDialog page(test.context(), DialogId::PageSetup);
        page.control(control::PageSize).Select(L"A4");
        REQUIRE(page.Dismiss() == MessageId::None);
        // The change is made after A4 has been chosen and just before the envelope, and the page
        // is not reloaded. The question has to be decided from the record as it stands at the
        // moment of the choice.
        c.change(test);
        page.control(control::PageSize).Select(envelopes.front().name);
        CHECK(page.Dismiss(IDNO) == (what == "nothing" ? MessageId::ConfirmEnvelopeSettings : MessageId::None));
    }
}

TEST_CASE("the source step shows how to load the envelope into a source whose feed the device type describes") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    // The category and type index select the feed description, and the options say which units are
    // present. They are set before the Rebuild, and the requirement below makes sure that the
    // block received a table.
    test.device().category = DeviceCategory::LaterOfficeMfp;
    test.device().typeIndex = 1;
    test.device().feed.stackBypass.option = FeedOption::Fitted;
    test.device().feed.basicTray.option = FeedOption{0x1};
    test.Rebuild();

    EnvelopeWorkBlock block;
    LoadEnvelopeWorkBlock(test.context(), test.settings(), block);
    REQUIRE_FALSE(block.feedTable.empty());
    block.paperCode = PaperCode::EnvelopeC5;
    block.style = EnvelopeStyle::Western;
    block.flap = true;
    block.sourceId = PaperSource::StackBypass;
    // The picture depends on four fields of the block together: source, paper, style and flap.
    // Changing only the flap to closed, as below, leaves no picture at all.
    CHECK(GetEnvelopeLoadingPicture(test.context(), block) == bitmap::EnvelopeInBypassWesternFlapFixed);

    // The feed describes no such envelope; the drawer's feed does, but the drawer does not take the size.
    block.flap = false;
    CHECK(GetEnvelopeLoadingPicture(test.context(), block) == BitmapId::None);
    block.flap = true;
    block.sourceId = PaperSource::Drawer1;
    // States the reason for the next result: a feed row alone is not enough, the source must take
    // the size too. If the drawer took C5, the missing picture would mean something else.
    REQUIRE_FALSE(IsPaperSizeAvailableForSource(test.context(), PaperSource::Drawer1, PaperCode::EnvelopeC5));
    CHECK(GetEnvelopeLoadingPicture(test.context(), block) == BitmapId::None);
}

/// An office device type whose feed is described: the bypass takes C5 only with its flap open, and the first drawer,
/// which also feeds it, does not take the size.
struct OfficeEnvelopePrinter : EnvelopePrinter {
    // The base constructor has already enabled the wizard and built once. The device type is set
    // here, and the second Rebuild makes the feed description take effect.
    OfficeEnvelopePrinter() {
        test.device().category = DeviceCategory::LaterOfficeMfp;
        test.device().typeIndex = 1;
        test.device().feed.stackBypass.option = FeedOption::Fitted;
        test.device().feed.basicTray.option = FeedOption{0x1};
        test.Rebuild();
    }

    // Loading comes first, because it brings the feed table that matches the device; the envelope
    // is then laid over it. The block is returned by value, so a case can change it without
    // touching the one that the context holds.
    EnvelopeWorkBlock C5(bool flap, bool rotate) {
        EnvelopeWorkBlock block;
        LoadEnvelopeWorkBlock(test.context(), test.settings(), block);
        block.sizeId = block.paperCode = PaperCode::EnvelopeC5;
        block.style = EnvelopeStyle::Western;
        block.flap = flap;
        block.rotate = rotate;
        return block;
    }
};

/// Lets every source of the device take `sizes`, under every option of its units.
void LetSourcesTake(DeviceRecord& device, std::initializer_list<PaperCode> sizes) {
    // The old entries are emptied first, so a size that is not in the list is taken by none of the
    // sources. The cases that expect a refusal for a size left out rely on this.
    for (PaperSourceEntry& entry : device.paperSources) entry = {};
    for (const PaperSource source : {PaperSource::StackBypass, PaperSource::Drawer1, PaperSource::Drawer2,
                                     PaperSource::Drawer3, PaperSource::Drawer5}) {
        // A size is recorded against the device's own listing of a source and not against the
        // source's code, so the listing is looked up once for each source.
        const DeviceSource listed = FindDeviceSource(device, source);
        for (const PaperCode size : sizes) AddSourcePaperCode(device, UnitMask::Any, listed, size);
    }
}

TEST_CASE("a source feeds the wizard's envelope when it takes the size and its feed row has the envelope") {
    using enum PaperSource;
    using enum EnvelopeStyle;
    using PaperCode::Custom, PaperCode::EnvelopeC5, PaperCode::EnvelopeYou0, PaperCode::EnvelopeKaku2,
        PaperCode::EnvelopeChou3, PaperCode::Envelope10;
    enum class Type { Office, Press };
    struct Case {
        Type type;
        ProductClass productClass;
        PaperSource source;
        PaperCode paper;
        EnvelopeStyle style;
        bool flap, rotate;
        bool fed;
    };
    constexpr ProductClass Pcl6 = ProductClass::Pcl6;
    constexpr ProductClass Zepl = ProductClass::Zepl;
    // The rows mostly come in pairs that differ in one value. For example, C5 turned in the office
    // bypass is fed on a PCL6 device and not on a ZEPL one, while You 0 turned on ZEPL is fed, so
    // the refusal belongs to that envelope and not to the class as a whole.
    const Case cases[] = {
        // The office bypass: C5 only with its flap open, and on a ZEPL device never turned.
        {Type::Office, Pcl6, StackBypass, EnvelopeC5, Western, true, false, true},
        {Type::Office, Pcl6, StackBypass, EnvelopeC5, Western, false, false, false},
        {Type::Office, Pcl6, StackBypass, EnvelopeC5, Japanese, true, false, false},
        {Type::Office, Pcl6, StackBypass, EnvelopeC5, Western, true, true, true},
        {Type::Office, Zepl, StackBypass, EnvelopeC5, Western, true, true, false},
        {Type::Office, Zepl, StackBypass, EnvelopeYou0, Western, true, true, true},
        {Type::Office, Zepl, Drawer2, EnvelopeKaku2, Japanese, false, true, true},
        // Kaku 2 is fed by the second drawer only; the third has no feed row at all.
        {Type::Office, Pcl6, Drawer1, EnvelopeKaku2, Japanese, false, false, false},
        {Type::Office, Pcl6, Drawer3, EnvelopeC5, Western, true, false, false},
        // No source takes a No. 10 envelope, though every feed row has it.
        {Type::Office, Pcl6, StackBypass, Envelope10, Western, true, false, false},
        // The press's drawers and its deck feed the same envelopes, turned or not; Western ones only with the flap
        // open, but for a user-defined one.
        {Type::Press, Pcl6, Drawer3, EnvelopeChou3, Japanese, true, false, true},
        {Type::Press, Pcl6, Drawer5, EnvelopeChou3, Japanese, true, true, true},
        {Type::Press, Pcl6, Drawer5, EnvelopeC5, Western, false, false, false},
        {Type::Press, Pcl6, Drawer5, Custom, Western, false, false, true},
        {Type::Press, Pcl6, StackBypass, EnvelopeKaku2, Western, false, false, false},
        {Type::Press, Pcl6, Drawer1, EnvelopeChou3, Japanese, true, false, false},
    };
    for (const Case& c : cases) {
        CAPTURE(c.type == Type::Press);
        CAPTURE(std::to_underlying(c.productClass));
        CAPTURE(std::to_underlying(c.source));
        CAPTURE(std::to_underlying(c.paper));
        CAPTURE(c.flap);
        CAPTURE(c.rotate);
        EnvelopePrinter printer;
        DeviceRecord& device = printer.test.device();
        device.productClass = c.productClass;
        device.feed.stackBypass.option = FeedOption::Fitted;
        if (c.type == Type::Office) {
            device.category = DeviceCategory::LaterOfficeMfp;
            device.typeIndex = 1;
            device.feed.basicTray.option = FeedOption{0x1};
        } else {
            device.category = DeviceCategory::Press;
            device.typeIndex = 9;
            device.feed.basicTray.option = FeedOption{0x3F};
            device.feed.optionDeck.option = FeedOption{0xFFFF};
        }
        // No. 10 is left out of the list on purpose of its row: the feed rows have it, but no
        // source takes it, and both are needed. The other sizes are given to all listed sources,
        // so their results are decided by the feed row.
        LetSourcesTake(device, {EnvelopeC5, EnvelopeYou0, EnvelopeKaku2, EnvelopeChou3, Custom});

        EnvelopeWorkBlock& block = GetEnvelopeWorkBlock(printer.test.context());
        // For the press the table is always asked for as PCL6. For the office type it follows the
        // row's class, which is how turned C5 on ZEPL comes to be refused.
        const auto feed = SelectEnvelopeFeedTable(c.type == Type::Office ? c.productClass : ProductClass::Pcl6, device);
        REQUIRE(feed);
        // The function under test is given only the context, the source and the paper. Table,
        // style, flap and turn have to be placed in the context's block for it to find them there.
        block.feedTable = feed->table;
        block.style = c.style;
        block.flap = c.flap;
        block.rotate = c.rotate;
        CHECK(IsPaperSizeFeedableFromSource(printer.test.context(), c.source, c.paper) == c.fed);
    }
}

TEST_CASE("without a described feed a source feeds the wizard's envelope when it takes the size") {
    EnvelopePrinter printer;
    DeviceRecord& device = printer.test.device();
    LetSourcesTake(device, {PaperCode::EnvelopeC5});
    // With an empty table there is no feed row to consult, so the size list of the source decides
    // alone: C5 was given to it and DL was not.
    REQUIRE(GetEnvelopeWorkBlock(printer.test.context()).feedTable.empty());
    CHECK(IsPaperSizeFeedableFromSource(printer.test.context(), PaperSource::Drawer1, PaperCode::EnvelopeC5));
    CHECK_FALSE(IsPaperSizeFeedableFromSource(printer.test.context(), PaperSource::Drawer1, PaperCode::EnvelopeDL));
}

TEST_CASE("a user-defined envelope of a standard size is fed where Letter is taken, when the settings say so") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    LetSourcesTake(test.device(), {PaperCode::Letter});
    test.context().core().UseUserDefinedPaper({2160, 3170});
    // A lambda, so that the question is put afresh after each change to the paper or to the
    // settings.
    const auto fed = [&] {
        return IsPaperSizeFeedableFromSource(test.context(), PaperSource::Drawer1, PaperCode::Custom);
    };
    CHECK_FALSE(fed());
    test.settings().pdl.layout.flags.Set(PdlLayoutFlag::CustomSizeAsStandard);
    CHECK(fed());
    // The flag is still set here, so the refusal comes from the measurements: 2160 by 3170 counts
    // as a standard size, 2000 by 2500 does not. Size and flag are both needed.
    test.context().core().UseUserDefinedPaper({2000, 2500});
    CHECK_FALSE(fed());
}

TEST_CASE("the wizard's flap and turn move to what a source of the device type feeds") {
    OfficeEnvelopePrinter printer;
    const DriverContext& context = printer.test.context();
    // Open flap, not turned: a state that the bypass feeds. The style, flap and turn passed to the
    // calls below are the ones asked about, so this one block serves for several questions.
    const EnvelopeWorkBlock fed = printer.C5(true, false);
    REQUIRE_FALSE(fed.feedTable.empty());
    CHECK(IsEnvelopeFeedAvailable(context, fed, EnvelopeStyle::Western, true, false));
    CHECK(IsEnvelopeFeedAvailable(context, fed, EnvelopeStyle::Western, true, true));
    CHECK_FALSE(IsEnvelopeFeedAvailable(context, fed, EnvelopeStyle::Western, false, false));
    CHECK_FALSE(IsEnvelopeFeedAvailable(context, fed, EnvelopeStyle::Japanese, false, false));
    CHECK(FindEnvelopeFeedSource(context, fed, EnvelopeStyle::Western, true, false) == PaperSource::StackBypass);

    struct Case {
        bool flap, rotate, flapFollows;
        bool flapAfter, rotateAfter;
    };
    // The first two rows are fed as they are and stay unchanged. In the others the closed flap is
    // not fed and is opened. The third flag then decides about the turn: closed and turned becomes
    // open and unturned when it is set, and open but still turned when it is not.
    const Case cases[] = {
        {true, true, false, true, true},  {true, false, true, true, false}, {false, false, false, true, false},
        {false, true, true, true, false}, {false, true, false, true, true},
    };
    for (const Case& c : cases) {
        CAPTURE(c.flap);
        CAPTURE(c.rotate);
        CAPTURE(c.flapFollows);
        EnvelopeWorkBlock block = printer.C5(c.flap, c.rotate);
        FitEnvelopeFeed(context, block, c.flapFollows);
        CHECK(block.flap == c.flapAfter);
        CHECK(block.rotate == c.rotateAfter);
    }

    // Where only the other turn is fed, the turn alone moves.
    DeviceRecord& device = printer.test.device();
    device.productClass = ProductClass::Zepl;
    EnvelopeWorkBlock turned = printer.C5(true, true);
    // The table is selected again for the changed class, because the device was not rebuilt and
    // the block loaded from it may still carry the former one. Turned is now refused, and so is a
    // closed flap, which leaves open and unturned.
    turned.feedTable = SelectEnvelopeFeedTable(ProductClass::Zepl, device)->table;
    REQUIRE_FALSE(IsEnvelopeFeedAvailable(context, turned, EnvelopeStyle::Western, true, true));
    REQUIRE_FALSE(IsEnvelopeFeedAvailable(context, turned, EnvelopeStyle::Western, false, false));
    FitEnvelopeFeed(context, turned, true);
    CHECK(turned.flap);
    CHECK_FALSE(turned.rotate);
    // The class is set back, since the blocks that follow are made from the same printer and
    // expect the office feed as it was at the start.
    device.productClass = ProductClass::Pcl6;

    // No source feeds a Western Chou 4, so nothing is moved; nor on a device type that does not describe its feed.
    EnvelopeWorkBlock unfed = printer.C5(false, true);
    unfed.sizeId = unfed.paperCode = PaperCode::EnvelopeChou4;
    FitEnvelopeFeed(context, unfed, true);
    CHECK_FALSE(unfed.flap);
    CHECK(unfed.rotate);
    EnvelopeWorkBlock undescribed = printer.C5(false, true);
    // An empty table offers no feed, so there is no state to move to, and the closed flap stays
    // although C5 would have been opened with the table in place.
    undescribed.feedTable = {};
    CHECK_FALSE(IsEnvelopeFeedAvailable(context, undescribed, EnvelopeStyle::Western, true, false));
    FitEnvelopeFeed(context, undescribed, true);
    CHECK_FALSE(undescribed.flap);
}

TEST_CASE("the first step keeps the turn of the settings where only the other flap is fed, and finds its direction") {
    OfficeEnvelopePrinter printer;
    TestSettings& test = printer.test;
    WorkingSettingsRecord& record = test.settings();
    // Both the size and the form name the envelope, and the flap and the turn are set to closed
    // and turned. This all goes straight into the record, so Reload is needed before the page
    // opens.
    record.page.paper.size = record.page.paper.form = PaperCode::EnvelopeC5;
    record.dm.dmOrientation = DMORIENT_PORTRAIT;
    record.pdl.envelope.Assign(EnvelopeFlag::Flap, false);
    record.pdl.finishing.output.Set(OutputFlag::Rotate180);
    test.Reload();
    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::EnvelopeSettings).Click();
    const Window size = Step(page, DialogId::WizardEnvelope);
    // Only the open flap is fed: it opens, and the envelope stays turned, which is the second direction.
    const EnvelopeWorkBlock& block = GetEnvelopeWorkBlock(test.context());
    CHECK(block.flap);
    CHECK(block.rotate);
    // The control is derived from the corrected block: upright and turned is the second direction.
    // Had the turn been dropped when the flap opened, another direction would be checked.
    CHECK(size.control(control::EnvelopeDirection2).checked());
}

TEST_CASE("the first step opens with only the directions in which a source feeds the envelope") {
    OfficeEnvelopePrinter printer;
    TestSettings& test = printer.test;
    // The bypass of a ZEPL device feeds C5 with its flap open, but never turned: not with the flap at the bottom.
    test.device().productClass = ProductClass::Zepl;
    WorkingSettingsRecord& record = test.settings();
    record.page.paper.size = record.page.paper.form = PaperCode::EnvelopeC5;
    record.dm.dmOrientation = DMORIENT_PORTRAIT;
    test.Reload();
    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::EnvelopeSettings).Click();
    const Window size = Step(page, DialogId::WizardEnvelope);
    // The first and third directions lie unturned for this envelope and stay available. The second
    // needs the turn that the ZEPL bypass does not feed, so it is greyed from the moment the step
    // opens.
    CHECK(size.control(control::EnvelopeDirection1).enabled());
    CHECK_FALSE(size.control(control::EnvelopeDirection2).enabled());
    CHECK(size.control(control::EnvelopeDirection3).enabled());
    size.control(control::Cancel).Click();
}

TEST_CASE("the wizard offers only the flaps that a source feeds and chooses a source that feeds the envelope") {
    OfficeEnvelopePrinter printer;
    TestSettings& test = printer.test;
    // The job starts on the first drawer, which does not take C5, so the wizard has to move to
    // another source by itself.
    test.settings().dm.dmDefaultSource = static_cast<short>(std::to_underlying(PaperSource::Drawer1));
    test.Reload();
    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::EnvelopeSettings).Click();

    Window size = Step(page, DialogId::WizardEnvelope);
    const std::vector<std::wstring> envelopes = size.control(control::EnvelopeSize).items();
    // The envelope is found by a part of its name, and the iterator is turned into an index for
    // the list box. That works because the names were read in list order.
    const auto c5 =
        std::ranges::find_if(envelopes, [](const std::wstring& name) { return name.find(L"C5") != name.npos; });
    REQUIRE(c5 != envelopes.end());
    size.control(control::EnvelopeSize).Select(static_cast<int>(c5 - envelopes.begin()));
    // No flap has been chosen yet. Choosing the size alone opened it, because a closed one is not
    // fed.
    CHECK(GetEnvelopeWorkBlock(test.context()).flap);

    // Only the Western envelope with its flap open is fed, so there is nothing to choose.
    size.control(control::EnvelopeStyleButton).Click();
    Window flaps = page.driver().top();
    for (const ControlId choice : {control::WesternWithFlap, control::WesternWithoutFlap, control::JapaneseWithFlap,
                                   control::JapaneseWithoutFlap}) {
        CHECK_FALSE(flaps.control(choice).enabled());
    }
    // A greyed choice can still be the checked one: the dialog shows the state that the step
    // arrived at, though it cannot be changed.
    CHECK(flaps.control(control::WesternWithFlap).checked());
    flaps.control(control::Cancel).Click();

    size.control(control::Ok).Click();
    Window source = Step(page, DialogId::WizardEnvelopeSource);
    CHECK(GetEnvelopeWorkBlock(test.context()).sourceId == PaperSource::StackBypass);
    // The bypass has a picture of the loading, with its text beside it: how its row loads, then what of the flaps.
    CHECK(source.control(control::EnvelopeLoadingPicture).visible());
    const std::wstring loading = source.control(control::EnvelopeLoadingText).text();
    CHECK(loading.starts_with(L"Load the envelopes into this paper source as the picture shows, print side "));
    CHECK(loading.ends_with(L"\n\nOpen the flaps and lay them as the picture shows."));
    // The text begins to the right of the picture here. Where there is no picture, the two share
    // their left edge.
    CHECK(PlaceOf(source, control::EnvelopeLoadingText).left > PlaceOf(source, control::EnvelopeLoadingPicture).right);
    source.control(control::Cancel).Click();
}

TEST_CASE("a style chosen in the flap dialog turns the first step's pictures and direction to it, on OK only") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    const EnvelopeWorkBlock& block = GetEnvelopeWorkBlock(test.context());
    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::EnvelopeSettings).Click();
    const Window size = Step(page, DialogId::WizardEnvelope);
    size.control(control::EnvelopeSize).Select(1);
    REQUIRE(block.style == EnvelopeStyle::Western);
    size.control(control::EnvelopeDirection1).Click();
    const std::vector<LRESULT> western = DirectionPictures(size);

    // The cancelled run must come first. It leaves the Western style in place, which the accepted
    // run needs as its starting point for the comparison.
    for (const bool accepted : {false, true}) {
        CAPTURE(accepted);
        size.control(control::EnvelopeStyleButton).Click();
        Window flaps = page.driver().top();
        flaps.control(control::JapaneseWithoutFlap).Click();
        flaps.control(accepted ? control::Ok : control::Cancel).Click();
        // With two booleans, this says that the pictures are the Western ones exactly when the
        // choice was cancelled, so a single line covers both runs.
        CHECK((DirectionPictures(size) == western) == !accepted);
        CHECK(block.style == (accepted ? EnvelopeStyle::Japanese : EnvelopeStyle::Western));
    }
    // No direction has the Japanese envelope lie as the Western one did, upright and turned: an upright Japanese
    // envelope has its flap at the side, unturned with its flap closed.
    CHECK(size.control(control::EnvelopeDirection3).checked());
    // Before the dialog the first direction was chosen. After OK the block, the checked control
    // and the orientation must all tell the same new story, so each is checked by itself.
    CHECK(block.direction == 3);
    CHECK(block.orientation == DMORIENT_PORTRAIT);
    CHECK_FALSE(block.rotate);
    size.control(control::Cancel).Click();
}

TEST_CASE("the flap dialog offers each style and flap that a source feeds in the chosen direction, or in any") {
    EnvelopePrinter printer;
    DeviceRecord& device = printer.test.device();
    device.category = DeviceCategory::Press;
    device.typeIndex = 9;
    device.feed.stackBypass.option = FeedOption::Fitted;
    device.feed.basicTray.option = FeedOption{0x3F};
    device.feed.optionDeck.option = FeedOption{0xFFFF};
    // Both papers are taken by the sources, so a choice that is greyed below is greyed by the feed
    // table and not for want of the size.
    LetSourcesTake(device, {PaperCode::EnvelopeChou3, PaperCode::Custom});
    const auto feed = SelectEnvelopeFeedTable(ProductClass::Pcl6, device);
    REQUIRE(feed);
    struct Case {
        PaperCode paper;
        short orientation;
        uint16_t direction;
        std::array<bool, 4> offered;  // Western open, Western closed, Japanese open, Japanese closed
    };
    // Chou 3 is offered with both flaps in the Japanese style and in neither as Western, and it
    // makes no difference whether it lies in direction 1 or 3. The user-defined size gets all
    // four, since it is fed in either style with the flap open or closed.
    const Case cases[] = {
        {PaperCode::EnvelopeChou3, DMORIENT_LANDSCAPE, 1, {false, false, true, true}},
        {PaperCode::EnvelopeChou3, DMORIENT_PORTRAIT, 3, {false, false, true, true}},
        {PaperCode::Custom, DMORIENT_PORTRAIT, 1, {true, true, true, true}},
    };
    constexpr ControlId kChoices[] = {control::WesternWithFlap, control::WesternWithoutFlap, control::JapaneseWithFlap,
                                      control::JapaneseWithoutFlap};
    EnvelopeWorkBlock& block = GetEnvelopeWorkBlock(printer.test.context());
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.paper));
        CAPTURE(c.orientation);
        CAPTURE(c.direction);
        // The block is shared by all the cases through the context, so it is emptied and filled
        // again, feed table included, before the dialog opens and reads it.
        block = {};
        block.sizeId = block.paperCode = c.paper;
        block.feedTable = feed->table;
        block.style = IsJapaneseEnvelopeCode(c.paper) ? EnvelopeStyle::Japanese : EnvelopeStyle::Western;
        block.flap = true;
        block.orientation = c.orientation;
        block.direction = c.direction;
        TestDialog flaps(printer.test.context(), DialogId::WizardEnvelopeFlap);
        for (size_t i = 0; i < std::size(kChoices); ++i) {
            CAPTURE(i);
            // The index links two lists, the controls and the expected values, so both must keep
            // the same order of style and flap.
            CHECK(flaps.control(kChoices[i]).enabled() == c.offered[i]);
        }
        flaps.Cancel();
    }
}

TEST_CASE("the flap dialog marks a change of the flap alone, and changes nothing but on OK") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    EnvelopeWorkBlock& block = GetEnvelopeWorkBlock(test.context());
    struct Case {
        ControlId choice;
        bool accepted;
        bool flapChanged;
    };
    // The block starts as a Western envelope with its flap open.
    for (const Case& c :
         {Case{control::WesternWithoutFlap, true, true}, Case{control::WesternWithFlap, true, false},
          Case{control::JapaneseWithoutFlap, true, false}, Case{control::WesternWithoutFlap, false, false}}) {
        CAPTURE(std::to_underlying(c.choice));
        CAPTURE(c.accepted);
        // The dialog takes its starting choice from the block, so the block is set before the
        // dialog is opened. Resetting it also clears the two marks that are checked below.
        block = {};
        block.style = EnvelopeStyle::Western;
        block.flap = true;
        TestDialog flaps(test.context(), DialogId::WizardEnvelopeFlap);
        CHECK(flaps.control(control::WesternWithFlap).checked());
        CHECK(flaps.focused() == control::Ok);
        flaps.control(c.choice).Click();
        CHECK((c.accepted ? flaps.Confirm() : flaps.Cancel()));
        CHECK(block.flapAccepted == c.accepted);
        // The mark is meant for the flap alone. Western without flap sets it; Japanese without
        // flap closes the flap too, but changes the style with it and leaves the mark off.
        // Choosing what was there already, or cancelling, leaves it off as well.
        CHECK(block.flapChanged == c.flapChanged);
        // The flap begins open. After OK it stays so only for the one choice in the table that has
        // a flap, and after Cancel it is open whatever was clicked.
        CHECK(block.flap == (c.accepted ? c.choice == control::WesternWithFlap : true));
    }
}

TEST_CASE("locked settings grey the flap dialog's label and pictures, and leave its choices as the feeds offer them") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    EnvelopeWorkBlock& block = GetEnvelopeWorkBlock(test.context());
    constexpr ControlId kChoices[] = {control::WesternWithFlap, control::WesternWithoutFlap, control::JapaneseWithFlap,
                                      control::JapaneseWithoutFlap};
    constexpr ControlId kGreyedWhenLocked[] = {control::EnvelopeFlapLabel, control::WesternWithFlapPicture,
                                               control::WesternWithoutFlapPicture, control::JapaneseWithFlapPicture,
                                               control::JapaneseWithoutFlapPicture};
    // Lives outside the loop, because the unlocked pass, which comes first, fills it and the
    // locked pass compares with it.
    std::vector<bool> offered;
    for (const PermissionLevel level : {PermissionLevel::Full, PermissionLevel::Locked}) {
        const bool locked = level == PermissionLevel::Locked;
        CAPTURE(locked);
        test.context().userData().SetPermissionLevel(level);
        block = {};
        block.style = EnvelopeStyle::Western;
        block.flap = true;
        TestDialog flaps(test.context(), DialogId::WizardEnvelopeFlap);
        for (const ControlId control : kGreyedWhenLocked) {
            CAPTURE(std::to_underlying(control));
            CHECK(flaps.control(control).enabled() == !locked);
            // Each choice shows its envelope, greyed or not.
            if (control != control::EnvelopeFlapLabel) CHECK(flaps.control(control).Send(STM_GETICON) != 0);
        }
        std::vector<bool> choices;
        for (const ControlId control : kChoices) choices.push_back(flaps.control(control).enabled());
        if (locked) CHECK(choices == offered);
        offered = choices;
        flaps.Cancel();
    }
    // Keeps the comparison above from being empty of meaning: had all the choices been greyed in
    // both passes, they would have been equal too.
    CHECK(std::ranges::count(offered, true) > 1);
    test.context().userData().SetPermissionLevel(PermissionLevel::Full);
}

TEST_CASE("locked settings grey what each step of the envelope wizard shows and offers, but not its buttons") {
    struct Case {
        DialogId step;
        std::vector<ControlId> greyed;
    };
    const Case cases[] = {
        {DialogId::WizardEnvelope,
         {control::EnvelopeSizeLabel, control::EnvelopeStyleLabel, control::EnvelopeSize, control::EnvelopeStyleButton,
          control::EnvelopeMediaLabel, control::EnvelopeMedia, control::EnvelopeMediaButton,
          control::EnvelopeDirectionLabel, control::EnvelopeDirection1, control::EnvelopeDirection2,
          control::EnvelopeDirection3}},
        {DialogId::WizardEnvelopeSource,
         {control::EnvelopeSource, control::EnvelopeSourceButton, control::EnvelopeLoadingText}},
        {DialogId::WizardEnvelopeSummary,
         {control::EnvelopeSummaryLabel, control::EnvelopeSummary, control::EnvelopeSourceSummary}},
    };
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    EnvelopeWorkBlock& block = GetEnvelopeWorkBlock(test.context());
    for (const Case& c : cases) {
        for (const PermissionLevel level : {PermissionLevel::Full, PermissionLevel::Locked}) {
            const bool locked = level == PermissionLevel::Locked;
            CAPTURE(std::to_underlying(c.step));
            CAPTURE(locked);
            test.context().userData().SetPermissionLevel(level);
            // The steps are opened one at a time without the wizard before them, so the block gets
            // here what the wizard would have given it. The size rows are built last, since they
            // are built from the loaded block.
            block = {};
            LoadEnvelopeWorkBlock(test.context(), test.settings(), block);
            block.sizeRows = BuildEnvelopeSizeRows(test.context(), test.settings(), block);
            TestDialog step(test.context(), c.step);
            for (const ControlId control : c.greyed) {
                CAPTURE(std::to_underlying(control));
                // Both levels are run over the same controls, so each is seen enabled when
                // unlocked. A control that is greyed for another reason would fail the first pass
                // and not slip through in the second.
                CHECK(step.control(control).enabled() == !locked);
            }
            // The buttons stay enabled at both levels, so that a user with locked settings can
            // still walk through the steps and leave them.
            CHECK(step.control(control::Ok).enabled());
            CHECK(step.control(control::Cancel).enabled());
            step.Cancel();
        }
    }
    test.context().userData().SetPermissionLevel(PermissionLevel::Full);
}

TEST_CASE("a PostScript printer that asks the wizards to start afresh resets the settings first, or runs no step") {
    // The scratch file describes a driver of another product class. It is created before the loop
    // and outlives the settings that are built from its path.
    const test::ScratchFile postScript(L"Class5004.xpd",
                                       test::MakeDriverDataVariant("General { ProductClass value=5004 }"));
    struct Case {
        bool postScriptClass;
        uint32_t resetWord;
        int answer;  // 0 where nothing is asked
    };
    // The question needs both conditions: the PostScript class and a word that is not 0. The last
    // two rows each lack one of them, and the wizard opens at once.
    for (const Case c : {Case{true, 1, IDYES}, Case{true, 1, IDNO}, Case{true, 0, 0}, Case{false, 1, 0}}) {
        CAPTURE(c.postScriptClass);
        CAPTURE(c.resetWord);
        CAPTURE(c.answer);
        TestSettings test(DeviceModel::Colour, Audience::Dialogs,
                          c.postScriptClass ? std::vector{postScript.path()} : std::vector<std::wstring>{});
        REQUIRE(IsPs3Class(test.context().productClass()) == c.postScriptClass);
        test.device().enabled.Set(FlagId::EnvelopeWizard);
        test.Rebuild();
        test.context().userData().SetWizardResetWord(c.resetWord);
        // Two settings mark what a reset does: the turn of the pages is expected to go, and the 3
        // copies to stay.
        test.settings().pdl.finishing.output.Set(OutputFlag::Rotate180);
        test.settings().dm.dmCopies = 3;
        TestDialog page(test.context(), DialogId::PageSetup);
        WorkingSettingsRecord before;
        std::memcpy(&before, &test.settings(), sizeof before);

        page.control(control::EnvelopeSettings).Click();
        if (c.answer != 0) CHECK(page.Dismiss(c.answer) == MessageId::ConfirmWizardReset);
        if (c.answer == IDNO) {
            // Declining the reset ends the matter: no step opens, and no further message comes.
            CHECK(page.driver().depth() == 1);
            CHECK(page.Dismiss() == MessageId::None);
        } else {
            Window size = Step(page, DialogId::WizardEnvelope);
            // Only a reset takes the turn of the pages away; the job keeps its copies either way.
            CHECK(test.settings().pdl.finishing.output.has(OutputFlag::Rotate180) == (c.answer == 0));
            CHECK(test.settings().dm.dmCopies == 3);
            size.control(control::Cancel).Click();
        }
        // Holds for all four rows. Where the reset was accepted, the turn had already been removed
        // from the record, so cancelling has to bring back the state from before the button was
        // pressed, and not merely skip the storing.
        CHECK(SameBytes(before, test.settings()));
    }
}

}  // namespace
}  // namespace velmo
