#include <doctest/doctest.h>

#include <span>

#include "base/Text.h"
#include "ids/FinishingDialogs.h"
#include "ids/MediaLibrary.h"
#include "ids/Quality.h"
#include "support/AccessKeyFaults.h"
#include "support/DialogSetUp.h"
#include "support/KeyboardDriving.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/TimeLimit.h"

namespace velmo {
namespace {

TEST_CASE(
    "the inserted sheets, colour adjustment, print quality, hold queue and custom paper dialogs are worked with the "
    "keyboard alone") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        for (const DialogId id : {DialogId::InsertingSheet, DialogId::ColorAdjustment, DialogId::QualityMode,
                                  DialogId::HoldQueue, DialogId::UserDefinedPaper}) {
            CAPTURE(std::to_underlying(model));
            CAPTURE(std::to_underlying(id));
            TestSettings test(model);
            TestDialog dialog(test.context(), id);
            WindowDriver& driver = dialog.driver();
            const std::wstring missed = MissedTabStops(driver, dialog.page());
            CHECK_MESSAGE(missed.empty(), WideToAnsi(L"Tab does not reach" + missed));
            const std::wstring keys = AccessKeyFaultsOfSwitches(driver, dialog.frame(), dialog.page());
            CHECK_MESSAGE(keys.empty(), WideToAnsi(L"Access keys:" + keys));
            const std::wstring lone = LoneOptionButtons(driver, dialog.page());
            CHECK_MESSAGE(lone.empty(), WideToAnsi(L"An option button is alone in its group:" + lone));
            const std::wstring stuck = StuckArrowKeys(driver, dialog.page());
            CHECK_MESSAGE(stuck.empty(), WideToAnsi(L"The arrow keys do not move:" + stuck));
            // Escape cancels, on a dialog as on a sheet.
            Press(driver, VK_ESCAPE);
            REQUIRE(driver.finished());
            driver.Finish();
            CHECK(dialog.result().result != IDOK);
            CHECK_FALSE(dialog.result().changed);
        }
    }
}

TEST_CASE("Enter takes the objective that the arrow keys chose in the print quality dialog") {
    TestSettings test(DeviceModel::Colour);
    const PrintObjective before = test.settings().quality.objective;
    TestDialog dialog(test.context(), DialogId::QualityMode);
    WindowDriver& driver = dialog.driver();
    const Window objectives = dialog.control(control::Objective);
    REQUIRE(objectives.selection() == 0);
    driver.Perform([&] { SetFocus(objectives.handle()); });
    Press(driver, VK_DOWN);
    CHECK(objectives.selection() == 1);
    Press(driver, VK_RETURN);
    REQUIRE(driver.finished());
    driver.Finish();
    CHECK(dialog.result().result == IDOK);
    CHECK(test.settings().quality.objective != before);
}

TEST_CASE("Down goes from the paper source to the paper type of the banner sheet, and Enter keeps the paper type") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE_FALSE(test.settings().pdl.finishing.bannerPaper.has(BannerPaperFlag::ByPaperType));
    TestDialog dialog(test.context(), DialogId::Banner);
    WindowDriver& driver = dialog.driver();
    driver.Perform([&] { SetFocus(dialog.control(control::BannerBySource).handle()); });
    Press(driver, VK_DOWN);
    CHECK(dialog.focused() == control::BannerByType);
    CHECK(dialog.control(control::BannerByType).checked());
    Press(driver, VK_RETURN);
    REQUIRE(driver.finished());
    driver.Finish();
    CHECK(dialog.result().result == IDOK);
    CHECK(test.settings().pdl.finishing.bannerPaper.has(BannerPaperFlag::ByPaperType));
}

/// What Enter does in a dialog opened as a user reaches it: it keeps the choices, or it first asks, in a message or a
/// dialog of its own, for one that is missing, or it waits, with OK off, until one is typed. Where the dialog opens
/// with the focus on a push button of its own, Enter presses that button: it opens what the button opens (as it asks),
/// leaves the dialog open (as it waits), or cancels.
enum class OnEnter { Keeps, Asks, Waits, Cancels };

struct KeyboardRow {
    DialogId id;
    OnEnter enter = OnEnter::Keeps;
    UINT keyBeforeEnter = 0;  // on the control that has the focus when the dialog opens, or on `focus`
    ControlId focus{};
};

/// The wizards' steps and the small dialogs that they and the quality, layout and job pages open.
constexpr KeyboardRow kKeyboardRows[] = {
    {DialogId::SimpleWizard},
    {DialogId::WizardBooklet},
    {DialogId::WizardBookletPaperSource, OnEnter::Asks},
    {DialogId::WizardBookletSummary},
    {DialogId::WizardPaperSize},
    {DialogId::WizardBookletOthers},
    {DialogId::WizardStaple},
    {DialogId::BookletCover},
    {DialogId::WizardHandout},
    {DialogId::WizardHandoutPaperSource, OnEnter::Asks},
    {DialogId::WizardHandoutSummary},
    {DialogId::WizardEnvelope},
    {DialogId::WizardEnvelopeSource},
    {DialogId::WizardEnvelopeSummary},
    {DialogId::WizardEnvelopeFlap},
    // Down adjusts the density, which the fine adjustments after it take, so that their fields are on.
    {DialogId::TonerDensity, OnEnter::Keeps, VK_DOWN},
    {DialogId::FineAdjustCyan},
    {DialogId::FineAdjustMagenta},
    {DialogId::FineAdjustYellow},
    {DialogId::FineAdjustBlack},
    {DialogId::PosterDetails},
    {DialogId::TimedPrint},
    {DialogId::CarbonCopy},
    {DialogId::DocumentName},
    {DialogId::QualityDetails},
    {DialogId::Trapping},
    {DialogId::ClarvexSet},
};

/// The dialogs that the finishing page and its details open.
constexpr KeyboardRow kFinishingRows[] = {
    {DialogId::Staple},
    {DialogId::BookletOptions},
    {DialogId::MixedPaper},
    // Without a fold to detail, the focus starts on Restore defaults.
    {DialogId::FinishingAdjust},
    {DialogId::FoldDetails, OnEnter::Waits},
    {DialogId::SaddleFoldMicroAdjust},
    {DialogId::FinishingDetails},
    {DialogId::Banner},
    {DialogId::Numbering},
    {DialogId::DrawingShift},
    {DialogId::PageRotateDetail},
    {DialogId::AutoEject},
    {DialogId::CreaseDetails},
    {DialogId::FinishingBinding},
};

/// Those of covers, tab paper, the media library and the paper sources.
constexpr KeyboardRow kPaperRows[] = {
    {DialogId::FrontAndBackCover},
    {DialogId::TabPaperDetails},
    {DialogId::TabPosition},
    {DialogId::PaperType},
    // Where the job's medium is not in the library, as on the mono printer, OK waits for a choice.
    {DialogId::MediaLibrary, OnEnter::Keeps, VK_DOWN, control::MediaList},
    // The focus starts on the button that chooses the first page's paper, and Cancel in the paper sources.
    {DialogId::SfpMediaLibrary, OnEnter::Asks},
    {DialogId::EnvelopeMediaLibrary},
    {DialogId::PaperSourceInfo, OnEnter::Cancels},
    {DialogId::EnvelopeSourceInfo},
};

/// What the Device Settings page opens, and the dialogs of accounts and user names.
constexpr KeyboardRow kDeviceRows[] = {
    {DialogId::PageSizeSettings},    {DialogId::InputTray},
    {DialogId::OutputOptions},       {DialogId::DeviceProperties1},
    {DialogId::DeviceProperties2},   {DialogId::DeviceProperties3},
    {DialogId::DeviceProperties4},   {DialogId::DeviceProperties5},
    {DialogId::DeviceProperties6},   {DialogId::DeviceFunction},
    {DialogId::PaperSourceSetup},    {DialogId::AccountManagement},
    {DialogId::UserNameAtPrintTime}, {DialogId::SecuredPrint, OnEnter::Waits},
    {DialogId::DefaultSecuredPrint}, {DialogId::TypeSelect},
};

/// The page options with their overlays, and the watermarks, text format and language that the pages open. Enter on
/// the language asks to confirm a choice where none was stored yet.
constexpr KeyboardRow kLayoutRows[] = {
    {DialogId::LayoutOptions},
    {DialogId::Overlay},
    {DialogId::Watermark},
    {DialogId::FormatSettings},
    {DialogId::SelectLanguage, OnEnter::Asks},
};

void CheckKeyboard(std::span<const KeyboardRow> rows) {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        const TestPrinter printer(model);
        const DialogContexts contexts(printer);
        for (const KeyboardRow& row : rows) {
            test::RenewTimeLimit();
            CAPTURE(std::to_underlying(model));
            CAPTURE(WideToAnsi(NameOf(row.id)));
            DriverContext& context = contexts.of(row.id);
            const TemplateId layout = SelectDialogTemplate(context, row.id);
            {
                const DialogReach reach(context, row.id, layout);
                if (!reach.reachesContent(true)) continue;
                TestDialog dialog(context, row.id);
                WindowDriver& driver = dialog.driver();
                const std::wstring missed = MissedTabStops(driver, dialog.page());
                CHECK_MESSAGE(missed.empty(), WideToAnsi(L"Tab does not reach" + missed));
                const std::wstring unordered = TabStopsOutOfOrder(driver, dialog.page());
                CHECK_MESSAGE(unordered.empty(), WideToAnsi(L"Tab goes out of reading order:" + unordered));
                const std::wstring keys = AccessKeyFaultsOfSwitches(driver, dialog.frame(), dialog.page());
                CHECK_MESSAGE(keys.empty(), WideToAnsi(L"Access keys:" + keys));
                const std::wstring stuck = StuckArrowKeys(driver, dialog.page());
                CHECK_MESSAGE(stuck.empty(), WideToAnsi(L"The arrow keys do not move:" + stuck));
                const std::wstring lone = LoneOptionButtons(driver, dialog.page());
                CHECK_MESSAGE(lone.empty(), WideToAnsi(L"An option button is alone in its group:" + lone));
                Press(driver, VK_ESCAPE);
                CHECK_MESSAGE(driver.finished(), WideToAnsi(L"Escape leaves open:\n" + driver.DescribeDialogs()));
                driver.CancelDownTo(0);
                driver.Finish();
                CHECK(dialog.result().result != IDOK);
            }
            // Enter from where the dialog puts the focus when it opens.
            const DialogReach reach(context, row.id, layout);
            TestDialog dialog(context, row.id);
            WindowDriver& driver = dialog.driver();
            if (row.focus != ControlId{}) driver.Perform([&] { SetFocus(dialog.control(row.focus).handle()); });
            if (row.keyBeforeEnter != 0) Press(driver, row.keyBeforeEnter);
            Press(driver, VK_RETURN);
            if (row.enter == OnEnter::Cancels) {
                CHECK(driver.finished());
                driver.CancelDownTo(0);
                driver.Finish();
                CHECK(dialog.result().result == IDCANCEL);
                continue;
            }
            if (row.enter != OnEnter::Keeps) {
                CHECK(driver.depth() == (row.enter == OnEnter::Asks ? 2 : 1));
                driver.CancelDownTo(0);
                driver.Finish();
                continue;
            }
            CHECK(dialog.Dismiss() == MessageId::None);
            CHECK_MESSAGE(driver.finished(), WideToAnsi(L"Enter leaves open:\n" + driver.DescribeDialogs()));
            driver.CancelDownTo(0);
            driver.Finish();
            CHECK(dialog.result().result == IDOK);
        }
    }
}

TEST_CASE("the wizards' steps and the small detail dialogs are worked with the keyboard alone") {
    CheckKeyboard(kKeyboardRows);
}

TEST_CASE("the page options, the watermarks, the text format and the language are worked with the keyboard alone") {
    CheckKeyboard(kLayoutRows);
}

TEST_CASE("the finishing dialogs are worked with the keyboard alone") {
    CheckKeyboard(kFinishingRows);
}

TEST_CASE(
    "the dialogs of covers, tab paper, the media library and the paper sources are worked with the keyboard alone") {
    CheckKeyboard(kPaperRows);
}

TEST_CASE("the device's dialogs and pages and those of accounts and user names are worked with the keyboard alone") {
    CheckKeyboard(kDeviceRows);
}

}  // namespace
}  // namespace velmo
