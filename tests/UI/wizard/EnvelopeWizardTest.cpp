#include <doctest/doctest.h>

#include <cstring>

#include "UI/wizard/EnvelopeWizard.h"
#include "ids/PageSetup.h"
#include "ids/SettingPages.h"
#include "ids/Wizard.h"
#include "settings/PaperSizeQueries.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

bool SameBytes(const WorkingSettingsRecord& a, const WorkingSettingsRecord& b) {
    return std::memcmp(&a, &b, sizeof(WorkingSettingsRecord)) == 0;
}

/// A colour printer whose envelope button shows on Page Setup.
struct EnvelopePrinter {
    EnvelopePrinter() {
        test.device().enabled.Set(FlagId::EnvelopeWizard);
        test.device().enabled.Set(FlagId::SelectPaperType);
        test.Rebuild();
    }
    TestSettings test{DeviceModel::Colour};
};

/// The step that is open, once the one before it has closed.
Window Step(TestDialog& page, DialogId expected) {
    Window step = page.driver().top();
    CHECK(GetDlgItem(step.handle(), std::to_underlying(control::WizardSteps)) != nullptr);
    CHECK(step.FindControl(std::to_underlying(expected == DialogId::WizardEnvelope         ? control::EnvelopeSize
                                              : expected == DialogId::WizardEnvelopeSource ? control::EnvelopeSource
                                                                                           : control::EnvelopeSummary))
              .has_value());
    return step;
}

TEST_CASE("the envelope wizard walks on and back to Finish and prints on the envelope that its summary names") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    TestDialog page(test.context(), DialogId::PageSetup);
    REQUIRE(page.control(control::EnvelopeSettings).visible());
    page.control(control::EnvelopeSettings).Click();

    Window size = Step(page, DialogId::WizardEnvelope);
    CHECK_FALSE(size.control(control::WizardBack).enabled());
    const std::vector<std::wstring> envelopes = size.control(control::EnvelopeSize).items();
    REQUIRE(envelopes.size() >= 2);
    size.control(control::EnvelopeSize).Select(1);
    size.control(control::EnvelopeDirection3).Click();
    size.control(control::Ok).Click();

    // Back from the second step finds the first as it was left.
    Step(page, DialogId::WizardEnvelopeSource).control(control::WizardBack).Click();
    size = Step(page, DialogId::WizardEnvelope);
    CHECK(size.control(control::EnvelopeSize).selection() == 1);
    CHECK(size.control(control::EnvelopeDirection3).checked());
    size.control(control::Ok).Click();
    Step(page, DialogId::WizardEnvelopeSource).control(control::Ok).Click();

    Window summary = Step(page, DialogId::WizardEnvelopeSummary);
    const std::wstring text = summary.control(control::EnvelopeSummary).text();
    CHECK(text.find(L"Size: " + envelopes[1]) != std::wstring::npos);
    CHECK(text.find(L"Direction: Flap at the side") != std::wstring::npos);
    summary.control(control::Ok).Click();

    CHECK(page.driver().depth() == 1);
    CHECK(page.control(control::PageSize).text() == envelopes[1]);
    CHECK(page.control(control::OutputSize).text() == L"Same as page size");
    REQUIRE(page.Confirm());
    CHECK(test.settings().source.selection == PaperSelection::AllPages);
}

TEST_CASE("cancelling the envelope wizard at any step leaves every byte of the settings and every control") {
    for (const int steps : {0, 1, 2}) {
        CAPTURE(steps);
        EnvelopePrinter printer;
        TestSettings& test = printer.test;
        TestDialog page(test.context(), DialogId::PageSetup);
        const std::wstring pageSize = page.control(control::PageSize).text();
        const std::wstring orientation = page.control(control::Landscape).checked() ? L"landscape" : L"portrait";
        WorkingSettingsRecord before;
        std::memcpy(&before, &test.settings(), sizeof before);

        page.control(control::EnvelopeSettings).Click();
        Window step = page.driver().top();
        step.control(control::EnvelopeSize).Select(1);
        step.control(control::EnvelopeDirection3).Click();
        for (int i = 0; i < steps; ++i) {
            step.control(control::Ok).Click();
            step = page.driver().top();
        }
        step.control(control::Cancel).Click();

        CHECK(page.driver().depth() == 1);
        CHECK(SameBytes(test.settings(), before));
        CHECK(page.control(control::PageSize).text() == pageSize);
        CHECK((page.control(control::Landscape).checked() ? L"landscape" : L"portrait") == orientation);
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
        WorkingSettingsRecord record = test.settings();
        record.page.flags.Clear(PageFlag::OutputSizeDiffers);
        record.page.paper.size = c.code;
        record.pdl.envelope = c.stored;
        EnvelopeWorkBlock block;
        block.style = c.style == EnvelopeStyle::Western ? EnvelopeStyle::Japanese : EnvelopeStyle::Western;
        LoadEnvelopeWorkBlock(test.context(), record, block);
        CHECK(block.style == c.style);
        CHECK(block.flap == c.stored.has(EnvelopeFlag::Flap));
    }
}

TEST_CASE("only a job on envelope paper with nothing that envelopes cannot take offers the wizard") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
    CHECK(IsWizardEnvelopeCode(PaperCode{20}));
    CHECK(IsWizardEnvelopeCode(PaperCode::Custom));
    CHECK_FALSE(IsWizardEnvelopeCode(PaperCode{9}));

    const std::vector<EnvelopeSizeRow> envelopes = BuildEnvelopeSizeRows(test.context(), test.settings(), {});
    REQUIRE_FALSE(envelopes.empty());
    CHECK(envelopes.front().value != PaperCode::None);

    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::PageSize).Select(L"A4");
    CHECK(page.Dismiss(IDNO) == MessageId::None);
    page.control(control::PageSize).Select(envelopes.front().name);
    CHECK(page.Dismiss(IDNO) == MessageId::ConfirmEnvelopeSettings);
    CHECK(page.driver().depth() == 1);

    test.settings().source.selection = PaperSelection::AddCover;
    test.Reload();
    page.control(control::PageSize).Select(L"A4");
    page.control(control::PageSize).Select(envelopes.front().name);
    CHECK(page.Dismiss(IDNO) == MessageId::None);
}

TEST_CASE("the source step shows how to load the envelope into a source whose feed the device type describes") {
    EnvelopePrinter printer;
    TestSettings& test = printer.test;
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
    CHECK(GetEnvelopeLoadingPicture(test.context(), block) == bitmap::EnvelopeInBypassWesternFlapFixed);

    // The feed describes no such envelope; the drawer's feed does, but the drawer does not take the size.
    block.flap = false;
    CHECK(GetEnvelopeLoadingPicture(test.context(), block) == BitmapId::None);
    block.flap = true;
    block.sourceId = PaperSource::Drawer1;
    REQUIRE_FALSE(IsPaperSizeAvailableForSource(test.context(), PaperSource::Drawer1, PaperCode::EnvelopeC5));
    CHECK(GetEnvelopeLoadingPicture(test.context(), block) == BitmapId::None);
}

}  // namespace
}  // namespace velmo
