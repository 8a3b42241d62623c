#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "UI/wizard/WizardSteps.h"
#include "context/PDLUserData.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "ids/SettingPages.h"
#include "ids/Wizard.h"
#include "support/DataFiles.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

RECT RectOf(const Window& window) {
    RECT rect{};
    GetWindowRect(window.handle(), &rect);
    return rect;
}

/// The device staples none of the sizes that the rules ask about.
void ClearStapleSizes(DeviceRecord& device) {
    for (const PaperCode code :
         {PaperCode::A4, PaperCode::B5, PaperCode::Letter, PaperCode::B4, PaperCode::A3, PaperCode::Custom}) {
        for (const PaperSizeFlag flag : {PaperSizeFlag::StapleShort, PaperSizeFlag::StapleLong}) {
            ClearPaperSizeFlag(device, code, flag);
        }
    }
}

TEST_CASE("the wizard's page moves the rows up past one that the device cannot do, and the envelope asks for a size") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set({FlagId::SimpleWizard, FlagId::EnvelopeWizard, FlagId::SelectPaperType});
    ClearStapleSizes(test.device());
    test.Reopen();
    TestDialog page(test.context(), DialogId::SimpleWizard);
    const Window envelope = page.control(control::WizardEnvelopeChoice);
    CHECK(envelope.visible());
    // Without a size that it staples there is no handout: the booklet takes its row, and the envelope the booklet's.
    const Window handout = page.control(control::WizardHandoutChoice);
    const Window booklet = page.control(control::WizardBookletChoice);
    CHECK_FALSE(handout.visible());
    REQUIRE(booklet.visible());
    CHECK(RectOf(booklet).top == RectOf(handout).top);
    CHECK(RectOf(envelope).top > RectOf(booklet).top);
    CHECK(RectOf(envelope).top < RectOf(booklet).bottom + (RectOf(booklet).bottom - RectOf(booklet).top));
    // Its title and its note go with it, to where the handout's were.
    for (const auto [moved, place] : {std::pair{control::WizardBookletTitle, control::WizardHandoutTitle},
                                      std::pair{control::WizardBookletNote, control::WizardHandoutNote}}) {
        CHECK(page.control(moved).visible());
        CHECK_FALSE(page.control(place).visible());
        CHECK(RectOf(page.control(moved)).left == RectOf(page.control(place)).left);
        CHECK(RectOf(page.control(moved)).top == RectOf(page.control(place)).top);
    }

    envelope.Click();
    Window step = page.driver().top();
    REQUIRE(step.control(control::EnvelopeSize).items().size() >= 2);
    CHECK(step.control(control::EnvelopeSize).selection() == 0);
    step.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::WizardChooseEnvelopeSize);
    CHECK(page.driver().depth() == 2);

    // A cancelled wizard leaves the page without a word.
    step.control(control::Cancel).Click();
    CHECK(page.driver().depth() == 1);
    CHECK(page.Dismiss() == MessageId::None);
}

TEST_CASE(
    "an envelope finished from the wizard's page marks the settings as changed, offers Apply and says so, unless it "
    "was cancelled or changed nothing") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set({FlagId::SimpleWizard, FlagId::EnvelopeWizard, FlagId::SelectPaperType});
    test.Rebuild();
    REQUIRE_FALSE(IsEnvelopePaperCode(test.settings().page.paper.size));
    // On the host's sheet, which offers Apply for each page that it is told has changed.
    TestDialog page(test.context(), DialogId::SimpleWizard, TestDialog::Sheet::Host);
    const ChangedPages changed(page);
    struct Run {
        const char* name;
        bool finished;
        // The first entry asks for a size; the second is the first envelope, which a run after a finished one finds
        // chosen.
        int offered;
        bool changes;
    };
    const Run runs[] = {
        {"cancelled", false, 0, false},
        {"finished with a change", true, 0, true},
        {"finished with the same envelope", true, 1, false},
    };
    for (const Run& run : runs) {
        CAPTURE(run.name);
        test.settings().job.flags.Clear(JobFlag::FavoriteModified);
        const std::size_t told = changed.pages().size();
        WorkingSettingsRecord before;
        std::memcpy(&before, &test.settings(), sizeof before);
        Window size = StartWizard(page, control::WizardEnvelopeChoice);
        CHECK(size.control(control::EnvelopeSize).selection() == run.offered);
        size.control(control::EnvelopeSize).Select(1);
        if (run.finished) {
            Press(page, control::Ok);
            Press(page, control::Ok).control(control::Ok).Click();
        } else {
            size.control(control::Cancel).Click();
        }
        CHECK(page.Dismiss() == (run.changes ? MessageId::WizardFinished : MessageId::None));
        CHECK(page.driver().depth() == 1);
        CHECK(test.settings().job.flags.has(JobFlag::FavoriteModified) == run.changes);
        if (run.finished) {
            CHECK(IsEnvelopePaperCode(test.settings().page.paper.size));
        } else {
            CHECK(std::memcmp(&before, &test.settings(), sizeof before) == 0);
        }
        // Told only of this page. The framework may tell the sheet again of a change that the page has reported.
        const std::span<const HWND> now = std::span(changed.pages()).subspan(told);
        CHECK(now.empty() == !run.changes);
        CHECK(std::ranges::all_of(now, [&](HWND to) { return to == page.page().handle(); }));
    }
}

TEST_CASE("the wizard's page offers a handout only where the device staples one of the common sizes") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::SimpleWizard);
    test.device().functions.Set(DeviceFunction::Duplex);
    ClearStapleSizes(test.device());
    // A device of the smaller class is not asked about the large sizes.
    test.device().sizeClass = SizeClass::A4;
    SetPaperSizeFlag(test.device(), PaperCode::B4, PaperSizeFlag::StapleLong);
    // The choice goes or stays whole: its button, its title and its note.
    const auto shown = [](TestDialog& page) {
        std::vector<bool> visible;
        for (const ControlId id :
             {control::WizardHandoutChoice, control::WizardHandoutTitle, control::WizardHandoutNote}) {
            visible.push_back(page.control(id).visible());
        }
        return visible;
    };
    // Where a choice is missing, the next one takes its place.
    const auto placesOf = [](TestDialog& page, std::span<const ControlId> ids) {
        std::vector<std::pair<LONG, LONG>> places;
        for (const ControlId id : ids) {
            RECT area{};
            GetWindowRect(page.control(id).handle(), &area);
            MapWindowPoints(nullptr, page.page().handle(), reinterpret_cast<POINT*>(&area), 2);
            places.emplace_back(area.left, area.top);
        }
        return places;
    };
    constexpr std::array kHandout{control::WizardHandoutChoice, control::WizardHandoutTitle,
                                  control::WizardHandoutNote};
    constexpr std::array kBooklet{control::WizardBookletChoice, control::WizardBookletTitle,
                                  control::WizardBookletNote};
    std::vector<std::pair<LONG, LONG>> bookletFirst;
    test.Reopen();
    {
        TestDialog page(test.context(), DialogId::SimpleWizard);
        CHECK(shown(page) == std::vector{false, false, false});
        bookletFirst = placesOf(page, kBooklet);
    }

    test.device().sizeClass = SizeClass::A3;
    test.Reopen();
    {
        TestDialog page(test.context(), DialogId::SimpleWizard);
        CHECK(shown(page) == std::vector{true, true, true});
        CHECK(placesOf(page, kHandout) == bookletFirst);
        CHECK(placesOf(page, kBooklet) != bookletFirst);
    }

    // The stapled sizes alone decide, also on a device without a duplex unit or a stapler of its own.
    test.device().functions.Clear(DeviceFunction::Duplex);
    test.device().finishing.Clear(Finishing::Staple);
    test.Reopen();
    TestDialog page(test.context(), DialogId::SimpleWizard);
    CHECK(page.control(control::WizardHandoutChoice).visible());
}

TEST_CASE("the wizard's page offers a booklet only where the device saddle-stitches one of the common sizes") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    for (const PaperCode code :
         {PaperCode::A4, PaperCode::B5, PaperCode::Letter, PaperCode::B4, PaperCode::A3, PaperCode::Custom}) {
        ClearPaperSizeFlag(test.device(), code, PaperSizeFlag::SaddleStitch);
    }
    test.Reopen();
    {
        // Its sources and output sizes would all be ruled out.
        TestDialog page(test.context(), DialogId::SimpleWizard);
        CHECK_FALSE(page.control(control::WizardBookletChoice).visible());
        CHECK(page.control(control::WizardHandoutChoice).visible());
    }

    SetPaperSizeFlag(test.device(), PaperCode::Letter, PaperSizeFlag::SaddleStitch);
    test.Reopen();
    TestDialog page(test.context(), DialogId::SimpleWizard);
    CHECK(page.control(control::WizardBookletChoice).visible());
}

/// What a choice paints: the colours of its pixels, row by row.
std::vector<COLORREF> Painted(const Window& button) {
    RECT client{};
    GetClientRect(button.handle(), &client);
    const WindowDc screen(button.handle());
    const UniqueDc canvas(CreateCompatibleDC(screen.get()));
    const UniqueBitmap picture(CreateCompatibleBitmap(screen.get(), client.right, client.bottom));
    const ScopedSelection selected(canvas.get(), picture.get());
    button.Send(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.get()), PRF_CLIENT);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) pixels.push_back(GetPixel(canvas.get(), x, y));
    }
    return pixels;
}

TEST_CASE("the wizard's choices are pictures that light up under the pointer and leave the default to OK") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::SimpleWizard);
    test.Rebuild();
    TestDialog page(test.context(), DialogId::SimpleWizard);
    const Window handout = page.control(control::WizardHandoutChoice);
    const Window booklet = page.control(control::WizardBookletChoice);
    REQUIRE(handout.visible());
    REQUIRE(booklet.visible());
    CHECK(page.control(control::WizardIntroduction).enabled());

    // The two choices are tabbed past on activation, so that Enter presses OK and starts no wizard.
    CHECK(page.focused() == control::Ok);

    RECT client{};
    GetClientRect(handout.handle(), &client);
    constexpr COLORREF kStaple = RGB(0x2B, 0x6C, 0xB0);
    CHECK(PaintsColourIn(handout.handle(), client, kStaple));

    // The dialog manager's default look goes to the choice that has the focus, which stays a picture button.
    page.driver().Perform([&] {
        CHECK((handout.Send(WM_GETDLGCODE) & DLGC_UNDEFPUSHBUTTON) != 0);
        handout.Send(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        CHECK((handout.Send(WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON) != 0);
        CHECK((handout.style() & BS_TYPEMASK) == BS_OWNERDRAW);
        handout.Send(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        CHECK((handout.Send(WM_GETDLGCODE) & DLGC_UNDEFPUSHBUTTON) != 0);
        // Nor does a type of another kind of button make it one.
        handout.Send(BM_SETSTYLE, BS_RADIOBUTTON, TRUE);
        CHECK((handout.style() & BS_TYPEMASK) == BS_OWNERDRAW);
    });

    // The pointer lights one choice at a time, and none once it is over the page itself.
    const std::vector<COLORREF> handoutLook = Painted(handout);
    const std::vector<COLORREF> bookletLook = Painted(booklet);
    // Each choice whose look changes is painted again at once.
    CHECK(LeavesToRepaint(page.driver(), handout.handle(), [&] { handout.Send(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)); }));
    CHECK(Painted(handout) != handoutLook);
    CHECK(LeavesToRepaint(page.driver(), handout.handle(), [&] { booklet.Send(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)); }));
    CHECK(Painted(handout) == handoutLook);
    CHECK(Painted(booklet) != bookletLook);
    CHECK(
        LeavesToRepaint(page.driver(), booklet.handle(), [&] { page.page().Send(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1)); }));
    CHECK(Painted(booklet) == bookletLook);

    // A choice pressed follows the pointer that it holds: it comes up as the pointer leaves it, and starts nothing.
    LRESULT pressed = 0;
    LRESULT left = 0;
    page.driver().Perform([&] {
        handout.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        pressed = handout.Send(BM_GETSTATE) & BST_PUSHED;
        handout.Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.right + 20, client.bottom + 20));
        left = handout.Send(BM_GETSTATE) & BST_PUSHED;
        handout.Send(WM_LBUTTONUP, 0, MAKELPARAM(client.right + 20, client.bottom + 20));
    });
    CHECK(pressed != 0);
    CHECK(left == 0);
    CHECK(page.driver().depth() == 1);
}

TEST_CASE("the wizard's introduction is greyed where the settings may not be changed") {
    // The administrator's levels grey it; the last level leaves it to the caller's right, which this context has.
    for (const auto& [level, enabled] : {std::pair{PermissionLevel::Full, true},
                                         {PermissionLevel::Locked, false},
                                         {PermissionLevel::SelectOnly, false},
                                         {PermissionLevel::NoPermission, true}}) {
        CAPTURE(std::to_underlying(level));
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Set(FlagId::SimpleWizard);
        test.Rebuild();
        test.context().userData().SetPermissionLevel(level);
        TestDialog page(test.context(), DialogId::SimpleWizard);
        CHECK(page.control(control::WizardIntroduction).enabled() == enabled);
    }
}

TEST_CASE("on a PostScript printer that asks it, the booklet and handout wizards start afresh or not at all") {
    const test::ScratchFile postScript(L"Class5004.xpd",
                                       test::MakeDriverDataVariant("General { ProductClass value=5004 }"));
    for (const ControlId choice : {control::WizardBookletChoice, control::WizardHandoutChoice}) {
        for (const int answer : {IDYES, IDNO}) {
            CAPTURE(std::to_underlying(choice));
            CAPTURE(answer);
            WizardPrinter printer({postScript.path()});
            TestSettings& test = printer.test;
            test.context().userData().SetWizardResetWord(1);
            test.settings().pdl.finishing.output.Set(OutputFlag::Rotate180);
            test.Reload();
            TestDialog page(test.context(), DialogId::SimpleWizard);
            WorkingSettingsRecord before;
            std::memcpy(&before, &test.settings(), sizeof before);

            REQUIRE(page.control(choice).visible());
            page.control(choice).Click();
            CHECK(page.Dismiss(answer) == MessageId::ConfirmWizardReset);
            if (answer == IDNO) {
                CHECK(page.driver().depth() == 1);
                CHECK(page.Dismiss() == MessageId::None);
            } else {
                AllowReset(page);
                REQUIRE(page.driver().depth() == 2);
                CHECK_FALSE(test.settings().pdl.finishing.output.has(OutputFlag::Rotate180));
                page.driver().top().control(control::Cancel).Click();
            }
            CHECK(std::memcmp(&before, &test.settings(), sizeof before) == 0);
        }
    }
}

}  // namespace
}  // namespace velmo
