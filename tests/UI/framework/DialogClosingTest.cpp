/*
 * Opens one dialog after another, closes it, and compares the context's records with copies taken
 * before it opened. One path changes several controls and then leaves the dialog in each of three
 * ways; the other presses OK at once. Both expect unchanged records and a result that reports no
 * change. The order matters: copy the records, close the dialog, finish its driver, read the
 * result, and compare once the dialog object is gone. Dialogs of one run share their contexts, so
 * a record that one of them altered would be the starting point of the next.
 */
#include <doctest/doctest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "UI/controls/ReportList.h"
#include "base/Text.h"
#include "context/PCPdlData.h"
#include "context/PDLUserData.h"
#include "devinfo/DeviceInfoCache.h"
#include "ids/Accounts.h"
#include "ids/DeviceSettings.h"
#include "ids/FinishingDialogs.h"
#include "ids/InputTray.h"
#include "ids/JobDetails.h"
#include "ids/PageSizeSettings.h"
#include "ids/PaperDialogs.h"
#include "ids/QualityDetails.h"
#include "ids/SettingPages.h"
#include "settings/groups/PDLSvConflict.h"
#include "support/DialogSetUp.h"
#include "support/KeyboardDriving.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

/// The ways a user leaves a dialog without keeping it.
enum class Leaving { CancelButton, Escape, CloseBox };

// Each way reaches the dialog by a different message: a button's command, a key press, or a system
// command. A dialog that handled just one of them could still store its edits on another.
void Leave(TestDialog& dialog, Leaving way) {
    WindowDriver& driver = dialog.driver();
    const HWND frame = dialog.frame().handle();
    switch (way) {
    // Sent as the button sends it: under Wine a click does not get past a date picker that has the focus.
    case Leaving::CancelButton:
        driver.Perform([&] {
            SendMessageW(frame, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(frame, IDCANCEL)));
        });
        break;
    // The dialog manager turns Escape into an IDCANCEL command, so this goes through keyboard
    // handling first.
    case Leaving::Escape: Press(driver, VK_ESCAPE); break;
    // SC_CLOSE is what a click on the close box sends; default handling turns it into WM_CLOSE.
    case Leaving::CloseBox: driver.Perform([&] { SendMessageW(frame, WM_SYSCOMMAND, SC_CLOSE, 0); }); break;
    }
}

// Compares all bytes, so a change shows without the fields being listed here. It suits plain
// records alone: for a type that owns memory it would compare pointers and not contents, hence the
// == for the model name.
template <typename T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// What a dialog may touch beyond the copies it edits: the context's own records and what it keeps of the device.
struct Kept {
    // Copies everything by value, so that nothing the dialog does later can reach the copies. The
    // PDL data and the device info are dereferenced without a check and must exist by now.
    explicit Kept(DriverContext& context)
        : settings(context.settings()),
          defaults(context.defaultSettings()),
          device(context.device()),
          range(context.userData().pdlData()->paperSizeRange),
          offered(context.userData().pdlData()->offeredPaperSizes),
          secured(context.userData().deviceInfo()->LoadSecuredPrintSettings().block),
          modelName(context.userData().deviceInfo()->GetModelNameInfo()) {}

    // Fetches each record from the context again, so a record that was replaced as a whole is
    // noticed too. CHECK goes on after a failure, so one difference does not hide the others.
    void CheckUnchanged(DriverContext& context) const {
        CHECK(SameBytes(settings, context.settings()));
        CHECK(SameBytes(defaults, context.defaultSettings()));
        CHECK(SameBytes(device, context.device()));
        const PCPdlData& known = *context.userData().pdlData();
        CHECK(SameBytes(range, known.paperSizeRange));
        CHECK(offered == known.offeredPaperSizes);
        DeviceInfoCache& cache = *context.userData().deviceInfo();
        CHECK(SameBytes(secured, cache.LoadSecuredPrintSettings().block));
        CHECK(modelName == cache.GetModelNameInfo());
    }

    // Whole records and not just a dialog's own fields, so that a write outside the dialog's
    // subject shows as well.
    WorkingSettingsRecord settings;
    WorkingSettingsRecord defaults;
    DeviceRecord device;
    PaperSizeRange range;
    OfferedPaperSizes offered;
    SecuredPrintBlock secured;
    std::wstring modelName;
};

// The change runs once for each way of leaving, on a newly opened dialog each time, so it must not
// rely on an earlier run.
struct Row {
    DialogId id;
    /// Changes several controls, as a user would before thinking better of it.
    std::function<void(TestDialog&)> change;
    /// A page of a sheet of its own, which ends with no button's id.
    bool sheet = false;
};

// Flips the tick instead of setting it, so the row changes whatever its state was. Two calls for
// the same row would cancel out.
void TickRow(TestDialog& dialog, ControlId list, int row) {
    const HWND handle = dialog.control(list).handle();
    dialog.driver().Perform([&] { ListView_SetCheckState(handle, row, !ListView_GetCheckState(handle, row)); });
}

// Reads the present value first because the picker takes a whole SYSTEMTIME: with only hour and
// minute filled in, the date would be zero and not valid.
void SetPicker(TestDialog& dialog, WORD hour, WORD minute) {
    const Window picker = dialog.control(control::TimedPrintTime);
    SYSTEMTIME time{};
    picker.Send(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
    time.wHour = hour;
    time.wMinute = minute;
    dialog.driver().Perform([&] { picker.Send(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time)); });
}

/// The dialogs of a job's settings, on Printing Preferences.
const Row kJobRows[] = {
    {DialogId::TimedPrint,
     [](TestDialog& dialog) {
         SetPicker(dialog, 8, 30);
         dialog.control(control::TimedPrintNow).Click();
         SetPicker(dialog, 23, 59);
     }},
    {DialogId::Gutter, [](TestDialog& dialog) { dialog.control(control::Gutter).Type(L"1"); }},
    {DialogId::AutoEject,
     [](TestDialog& dialog) {
         dialog.control(control::EjectAfter).Click();
         dialog.control(control::UseStackCopies).Click();
         dialog.control(control::StackCopies).Type(L"25");
     }},
    {DialogId::DrawingShift,
     [](TestDialog& dialog) {
         // The first edit gives Restore Defaults something to undo, and the one after it leaves
         // the dialog edited when it is closed. The rows for page rotation, document name, carbon
         // copy and trapping follow the same pattern.
         dialog.control(control::FrontShiftRight).Type(L"9");
         dialog.control(control::RestoreDefaults).Click();
         dialog.control(control::FrontShiftRight).Type(L"-3");
     }},
    {DialogId::Numbering, [](TestDialog& dialog) { dialog.control(control::FirstNumber).Type(L"42"); }},
    {DialogId::PageRotateDetail,
     [](TestDialog& dialog) {
         dialog.control(control::PageRotate).Select(2);
         dialog.control(control::RestoreDefaults).Click();
         dialog.control(control::PageRotate).Select(1);
     }},
    {DialogId::DocumentName,
     [](TestDialog& dialog) {
         dialog.control(control::JobDocumentName).Type(L"Agenda");
         dialog.control(control::RestoreDefaults).Click();
         dialog.control(control::JobDocumentName).Type(L"Minutes");
     }},
    {DialogId::CarbonCopy,
     [](TestDialog& dialog) {
         // Each of the three rows is flipped once, so no tick takes back an earlier one.
         TickRow(dialog, control::CarbonCopySources, 1);
         TickRow(dialog, control::CarbonCopySources, 2);
         dialog.control(control::RestoreDefaults).Click();
         TickRow(dialog, control::CarbonCopySources, 0);
     }},
    {DialogId::PosterDetails, [](TestDialog& dialog) { dialog.control(control::PosterPage08).Click(); }},
    {DialogId::Staple,
     [](TestDialog& dialog) {
         // Two positions are clicked so that at least one click moves the choice, whichever was
         // stored.
         dialog.control(control::StapleLowerLeft).Click();
         dialog.control(control::StapleLeft).Click();
     }},
    {DialogId::BookletOptions,
     [](TestDialog& dialog) {
         dialog.control(control::DivideIntoSets).Click();
         dialog.control(control::SheetsPerSet).Type(L"3");
         dialog.control(control::UseBookletGutter).Click();
         dialog.control(control::BookletOpening).Select(1);
     },
     true},
    {DialogId::FrontAndBackCover,
     [](TestDialog& dialog) {
         dialog.control(control::CoverSettings).Select(3);
         dialog.control(control::FrontCoverSide).Select(2);
         dialog.control(control::BackCoverSource).Select(1);
     }},
    {DialogId::Trapping,
     [](TestDialog& dialog) {
         dialog.control(control::TrappingUpper).Select(1);
         dialog.control(control::RestoreDefaults).Click();
         dialog.control(control::TrappingCyan).Select(2);
     }},
    {DialogId::ClarvexSet, [](TestDialog& dialog) { dialog.control(control::ClarvexVivid).Click(); }},
    {DialogId::FinishingAdjust,
     [](TestDialog& dialog) {
         dialog.control(control::ContentVertical).Type(L"2");
         dialog.control(control::TrimAngleTop).Type(L"-4");
     }},
    {DialogId::QualityDetails, [](TestDialog& dialog) { dialog.control(control::RestoreDefaults).Click(); }},
    {DialogId::FinishingDetails, [](TestDialog& dialog) { dialog.control(control::RestoreDefaults).Click(); }},
};

/// The dialogs that Device Settings opens, on Printer Properties.
const Row kDeviceRows[] = {
    {DialogId::PageSizeSettings,
     [](TestDialog& dialog) {
         TickRow(dialog, control::DevicePaperSizes, 1);
         TickRow(dialog, control::DevicePaperSizes, 2);
         dialog.control(control::MinWidth).Type(L"100");
     }},
    {DialogId::OutputOptions, [](TestDialog& dialog) { TickRow(dialog, control::OutputOptions, 0); }},
    {DialogId::InputTray,
     [](TestDialog& dialog) {
         // Two different entries are chosen in turn, so at least one of them differs from the
         // entry shown at first.
         dialog.control(control::InputTrayBasic).Select(1);
         dialog.control(control::InputTrayBasic).Select(2);
     }},
    {DialogId::DeviceFunction, [](TestDialog& dialog) { dialog.control(control::ModelName).Type(L"Front office"); }},
    {DialogId::SecuredPrint, [](TestDialog& dialog) { dialog.control(control::DefaultPin).Type(L"2468"); }},
};

// Runs one row three times, once for each way of leaving. The context is the caller's and is not
// reset in between; the comparison at the end of each round is what shows that the next one starts
// from the same records.
void CheckLeavingKeepsNothing(DriverContext& context, const Row& row) {
    for (const Leaving way : {Leaving::CancelButton, Leaving::Escape, Leaving::CloseBox}) {
        // One test case goes through dozens of combinations, so a failure has to name its dialog
        // and its way of leaving.
        CAPTURE(WideToAnsi(NameOf(row.id)));
        CAPTURE(std::to_underlying(way));
        const Kept before(context);
        {
            // The block ends the dialog's life before the comparison, so that anything written
            // while it is torn down is compared too.
            TestDialog dialog(context, row.id);
            row.change(dialog);
            Leave(dialog, way);
            // A dialog that is still open has no result to read, so the test stops here instead of
            // going on to Finish.
            REQUIRE(dialog.driver().finished());
            dialog.driver().Finish();
            // BookletOptions, marked as a sheet, is expected to give 0, while a plain dialog such
            // as Gutter gives IDCANCEL.
            CHECK(dialog.result().result == (row.sheet ? 0 : IDCANCEL));
            // The flag must stay false although controls were edited: it tells of settings kept,
            // not of edits made.
            CHECK_FALSE(dialog.result().changed);
        }
        before.CheckUnchanged(context);
    }
}

TEST_CASE("a dialog left by Cancel, Escape or its close box keeps none of its changes, Restore Defaults among them") {
    // The contexts are built from the printer, so it is declared first and destroyed last.
    const TestPrinter printer(DeviceModel::Colour);
    const DialogContexts contexts(printer);
    DriverContext& document = contexts.document();
    // Each dialog where it can be worked: the document name where the device takes one, the stack's count where the
    // device counts copies per stack, the poster's tiles where only chosen ones print, and the print time once a time
    // is stored.
    document.settings().pdl.finishing.finisher.Set(FinisherFlag::DocumentNameGiven);
    SetFieldText(document.settings().pdl.finishing.documentName, L"Report");
    // 10:15 is neither of the times that the TimedPrint row sets, 8:30 and 23:59, so a time kept
    // by mistake would differ from it.
    document.settings().pdl.job.printHour = 10;
    document.settings().pdl.job.printMinute = 15;
    document.device().enabled.Set(FlagId::CopyForStack);
    document.settings().pdl.poster.flags.Set(PosterFlag::ChosenPagesOnly);
    document.settings().pdl.poster.chosenPages = 0x0001;
    // Trapping and Clarvex on, whose details are then chosen.
    document.settings().pdl.quality.trapping = DefaultOnOff::On;
    document.settings().graphics.flags.Set(GraphicsFlag::Clarvex);
    document.userData().conflict()->ReloadAllFromRecord();
    // The values above go into the document's context, while contexts.of picks the context that
    // belongs to each dialog. That lets both tables share one helper.
    for (const Row& row : kJobRows) CheckLeavingKeepsNothing(contexts.of(row.id), row);
    for (const Row& row : kDeviceRows) CheckLeavingKeepsNothing(contexts.of(row.id), row);
}

// Pressing OK at once sends each stored value into its control and back. A value that a control
// rounds, clamps or cannot show would return altered and fail the comparison.
void CheckOkKeepsEverything(DeviceModel model, std::initializer_list<DialogId> ids) {
    const TestPrinter printer(model);
    const DialogContexts contexts(printer);
    DriverContext& document = contexts.document();
    // A stored time of day survives the way through local time and back.
    document.settings().pdl.job.printHour = 10;
    document.settings().pdl.job.printMinute = 15;
    document.settings().pdl.finishing.finisher.Set(FinisherFlag::DocumentNameGiven);
    SetFieldText(document.settings().pdl.finishing.documentName, L"Report");
    // The values above were written straight into the record, so the conflict object has to read
    // them again before a dialog opens.
    document.userData().conflict()->ReloadAllFromRecord();
    for (const DialogId id : ids) {
        CAPTURE(std::to_underlying(model));
        CAPTURE(WideToAnsi(NameOf(id)));
        DriverContext& context = contexts.of(id);
        // Copied anew for each dialog, so that a change made by one is not reported again for
        // those after it.
        const Kept before(context);
        {
            TestDialog dialog(context, id);
            // Under Wine a click on OK does not get past a date picker that has the focus; the command does.
            dialog.driver().Perform([&] { SendMessageW(dialog.frame().handle(), WM_COMMAND, IDOK, 0); });
            // None means that OK raised no message. Checked first, because a message would explain
            // a dialog that is still open below.
            CHECK(dialog.Dismiss() == MessageId::None);
            REQUIRE(dialog.driver().finished());
            dialog.driver().Finish();
            // Sheets need no exception here: BookletOptions is expected to end with IDOK like the
            // others, though it gives 0 when it is left.
            CHECK(dialog.result().result == IDOK);
            CHECK_FALSE(dialog.result().changed);
        }
        before.CheckUnchanged(context);
    }
}

TEST_CASE("OK without a change keeps every record as it was and reports nothing changed") {
    // This list also holds dialogs that have no row above, such as the colour adjustments, the
    // quality mode and the banner, since no edit has to be written for them.
    CheckOkKeepsEverything(DeviceModel::Colour,
                           {DialogId::TimedPrint,        DialogId::Gutter,         DialogId::AutoEject,
                            DialogId::DrawingShift,      DialogId::Numbering,      DialogId::PageRotateDetail,
                            DialogId::DocumentName,      DialogId::CarbonCopy,     DialogId::FineAdjustBlack,
                            DialogId::PosterDetails,     DialogId::OutputOptions,  DialogId::DeviceFunction,
                            DialogId::InputTray,         DialogId::Staple,         DialogId::BookletOptions,
                            DialogId::FrontAndBackCover, DialogId::QualityDetails, DialogId::Trapping,
                            DialogId::ClarvexSet,        DialogId::FineAdjustCyan, DialogId::FineAdjustMagenta,
                            DialogId::FineAdjustYellow,  DialogId::QualityMode,    DialogId::FinishingDetails,
                            DialogId::FinishingAdjust,   DialogId::Banner,         DialogId::FinishingBinding});
    // Those whose controls are the device's own.
    CheckOkKeepsEverything(DeviceModel::Mono,
                           {DialogId::QualityDetails, DialogId::FineAdjustBlack, DialogId::Staple,
                            DialogId::BookletOptions, DialogId::FrontAndBackCover, DialogId::FinishingDetails});
}

}  // namespace
}  // namespace velmo
