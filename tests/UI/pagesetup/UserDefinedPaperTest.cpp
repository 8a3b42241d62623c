/*
 * Drives the custom paper size dialog through its controls, as a user would, and then reads what
 * came of it in the core's paper list, the print settings and the dialog's result. Each case
 * builds its own settings or context and opens a dialog on it. A click on Save acts on the paper
 * list at once, while OK and Cancel close the dialog and decide what result it reports. Messages
 * are read and answered with Dismiss, which gives MessageId::None when nothing was shown. Where a
 * case needs several dialogs, inner scopes end one before the next opens, so that the later one
 * starts from the settings the earlier one left.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <array>

#include "base/Bytes.h"
#include "base/Text.h"
#include "core/CoreContext.h"
#include "device/paper/PaperSizeFlags.h"
#include "ids/PageFramework.h"
#include "ids/PageSetup.h"
#include "ids/SettingPages.h"
#include "ids/UserDefinedPaper.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// The row of the list whose name begins with `name`.
int RowOf(TestDialog& dialog, std::wstring_view name) {
    // The match is case-sensitive and by prefix, and the first row that fits wins, so a test must
    // not save two papers of which one name begins with the other. A name that no row has ends the
    // test here instead of giving a row past the end.
    const auto rows = dialog.control(control::PaperList).items();
    const auto row = std::ranges::find_if(rows, [&](const std::wstring& text) { return text.starts_with(name); });
    REQUIRE(row != rows.end());
    return static_cast<int>(row - rows.begin());
}

// Types a paper of the user's own and presses Save. The unit is set first, because a change of
// unit rewrites the figures already in the fields; "150" therefore means 150 mm whatever the
// settings say. A message raised by Save is left for the caller to Dismiss.
void Enter(TestDialog& dialog, std::wstring_view name, std::wstring_view width, std::wstring_view length) {
    dialog.control(control::PaperInMillimetres).Click();
    dialog.control(control::PaperName).Type(name);
    dialog.control(control::PaperWidth).Type(width);
    dialog.control(control::PaperLength).Type(length);
    dialog.control(control::SavePaper).Click();
}

// Asks twice, as callers of DeviceCapabilities do: without a buffer for the count, then with room
// for that many names of 64 characters each. The second count must equal the first, or the names
// read below would not match the buffer.
std::vector<std::wstring> CapabilityPaperNames(CoreContext& core) {
    const DWORD count = core.QueryDeviceCapabilities(DC_PAPERNAMES, nullptr);
    std::vector<std::array<wchar_t, 64>> names(count);
    REQUIRE(core.QueryDeviceCapabilities(DC_PAPERNAMES, names.data()) == count);
    std::vector<std::wstring> texts;
    for (const auto& name : names) texts.emplace_back(FieldText(name));
    return texts;
}

// Ends the test when the paper is missing, so callers can use the result unchecked. It is a
// reference to an entry of the core's list: copy what is needed from it before a paper is saved or
// deleted.
const PaperSizeEntry& Listed(TestSettings& test, std::wstring_view name) {
    const PaperSizeEntry* paper = FindPaperByName(test.context().core().paperSizes(), name);
    REQUIRE(paper);
    return *paper;
}

// Two papers are saved so that deleting one can be seen to change the code of the other. The
// settings are then made to use first both papers and later only Stamp, which takes Card from
// protected to deletable.
TEST_CASE("A saved paper is a page size, also to the capability query, and deleting another keeps it chosen") {
    TestSettings test(DeviceModel::Colour);
    {
        TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
        Enter(dialog, L"Card", L"150", L"200");
        // The blanks around the name are trimmed, since the paper is found as "Stamp" below. Its
        // width of 100.05 mm is kept in tenths of a millimetre as 1000, the last digit being
        // dropped.
        Enter(dialog, L"  Stamp ", L"100.05", L"150");
        const HWND list = dialog.control(control::PaperList).handle();
        // The paper saved last is the one selected, although Card was saved just before it.
        CHECK(ListView_GetNextItem(list, -1, LVNI_SELECTED) == RowOf(dialog, L"Stamp"));
        // The papers of the device bear the list's mark; those of the user do not.
        CHECK(ImageList_GetImageCount(ListView_GetImageList(list, LVSIL_SMALL)) == 1);
        // Asks the list view for the image index alone. Index 0 is the single image counted above,
        // and I_IMAGENONE means that the row draws none.
        const auto image = [&](int row) {
            LVITEMW item{.mask = LVIF_IMAGE, .iItem = row};
            ListView_GetItem(list, &item);
            return item.iImage;
        };
        CHECK(image(RowOf(dialog, L"A4")) == 0);
        CHECK(image(RowOf(dialog, L"Card")) == I_IMAGENONE);
        REQUIRE(dialog.Confirm());
        CHECK(dialog.result().result == IDOK);
    }
    // Sizes are held in tenths of a millimetre, so 150 by 200 mm is 1500 by 2000.
    CHECK(Listed(test, L"Card").size == PaperExtent{1500, 2000});
    CHECK(Listed(test, L"Stamp").size == PaperExtent{1000, 1500});
    const auto names = CapabilityPaperNames(test.context().core());
    CHECK(std::ranges::count(names, L"Card") == 1);
    {
        TestDialog page(test.context(), DialogId::PageSetup);
        const auto sizes = page.control(control::PageSize).items();
        // The page setup shows a user's paper with a suffix that the capability query leaves out.
        // A count of exactly one also rules out a paper listed twice.
        CHECK(std::ranges::count(sizes, L"Card (custom)") == 1);
    }

    const PaperSizeEntry& stamp = Listed(test, L"Stamp");
    // The code is copied now because the reference will not outlast the deletion of Card, and the
    // old value is needed to show that the number changed.
    const PaperCode stampCode = stamp.code;
    // Stamp's code goes into the page size, the output size and the DEVMODE, places that must all
    // follow when it is renumbered.
    test.settings().page.paper.Assign(stamp);
    test.settings().page.outputPaper.Assign(stamp);
    test.settings().setPaperSize(stamp.code);
    PdlFinishingSettings& binding = test.settings().pdl.finishing;
    const PaperCode unbound = binding.bindingCoverSize;
    // Card is used only by the cover of the perfect binding, so the refusal below shows that the
    // binding sizes are searched too, not just the page size.
    binding.bindingCoverSize = Listed(test, L"Card").code;
    {
        // Neither the page size nor a size of the perfect binding can be deleted from under the settings.
        TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
        for (const wchar_t* used : {L"Stamp", L"Card"}) {
            CAPTURE(std::wstring(used));
            dialog.control(control::PaperList).Select(RowOf(dialog, used));
            dialog.control(control::DeletePaper).Click();
            // The refusal comes in place of the question whether to delete, not after it.
            CHECK(dialog.Dismiss() == MessageId::PaperInUse);
        }
        REQUIRE(dialog.Cancel());
        CHECK(dialog.result().result == IDCANCEL);
    }
    // Frees Card for deletion and gives Stamp a fourth user, the body of the binding, whose code
    // must follow as well.
    binding.bindingCoverSize = unbound;
    binding.bindingBodySize = stampCode;
    {
        TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
        dialog.control(control::PaperList).Select(RowOf(dialog, L"Card"));
        dialog.control(control::DeletePaper).Click();
        // Dismiss returns the message that was shown and answers it, here with Yes, which lets the
        // deletion go on.
        CHECK(dialog.Dismiss(IDYES) == MessageId::ConfirmDeletePaper);
        REQUIRE(dialog.Cancel());
        CHECK(dialog.result().result == IDOK);  // what was deleted stays deleted
    }
    CHECK_FALSE(FindPaperByName(test.context().core().paperSizes(), L"Card"));
    // Deleting Card gives Stamp another code, so a paper's code is no lasting name for it. Any
    // setting left with the old number would point at no paper or at the wrong one, hence the
    // check of each place that was given the code above.
    const PaperCode renumbered = Listed(test, L"Stamp").code;
    CHECK(renumbered != stampCode);
    CHECK(test.settings().page.paper.form == renumbered);
    CHECK(test.settings().page.outputPaper.form == renumbered);
    CHECK(test.settings().dm.dmPaperSize == static_cast<short>(renumbered));
    CHECK(test.settings().pdl.finishing.bindingBodySize == renumbered);
}

TEST_CASE("Without the store of the user's papers a paper is neither saved nor deleted, and the user is told") {
    TestSettings test(DeviceModel::Colour);
    {
        TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
        Enter(dialog, L"Card", L"150", L"200");
        CHECK(dialog.Dismiss() == MessageId::None);
        REQUIRE(dialog.Confirm());
    }
    // The store is taken away only after Card was saved through it, so that there is still a paper
    // whose deletion can be tried.
    test.context().userData().members().customPaper.reset();
    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    Enter(dialog, L"Stamp", L"100", L"150");
    CHECK(dialog.Dismiss() == MessageId::PaperNotSaved);
    dialog.control(control::PaperList).Select(RowOf(dialog, L"Card"));
    dialog.control(control::DeletePaper).Click();
    // The user is asked first and the store is tried after the Yes, so two messages come one after
    // the other. The second is the same one that a failed save gives.
    CHECK(dialog.Dismiss(IDYES) == MessageId::ConfirmDeletePaper);
    CHECK(dialog.Dismiss() == MessageId::PaperNotSaved);
    REQUIRE(dialog.Cancel());
    CHECK(dialog.result().result == IDCANCEL);  // nothing was saved or deleted
    CHECK_FALSE(FindPaperByName(test.context().core().paperSizes(), L"Stamp"));
    // The paper list must agree with what the user was told: the failed save added nothing, and
    // the failed deletion left Card with its size.
    CHECK(Listed(test, L"Card").size == PaperExtent{1500, 2000});
}

TEST_CASE("While the page size is a paper that the list lacks, no paper is deleted and nothing is asked") {
    TestSettings test(DeviceModel::Colour);
    {
        TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
        Enter(dialog, L"Card", L"150", L"200");
        REQUIRE(dialog.Confirm());
    }
    // Puts a code into the page size that no entry of the list bears. Deleting renumbers papers,
    // and a page size that cannot be found could not be carried over to a new number.
    test.settings().page.paper.form = PaperCode{2999};
    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    dialog.control(control::PaperList).Select(RowOf(dialog, L"Card"));
    dialog.control(control::DeletePaper).Click();
    // None stands for both possible messages: neither the question nor the warning that the paper
    // is in use appears, and the click does nothing.
    CHECK(dialog.Dismiss() == MessageId::None);
    REQUIRE(dialog.Cancel());
    CHECK(dialog.result().result == IDCANCEL);
    CHECK(FindPaperByName(test.context().core().paperSizes(), L"Card"));
}

TEST_CASE("A device that has every oversize of its own offers none to pick") {
    using enum PaperCode;
    constexpr PaperCode kOversizes[] = {Oficio,       ArgentinaOficio, BrazilOficio,       EcuadorOficio,
                                        MexicoOficio, ArgentinaLetter, GovernmentLetter,   GovernmentLegal,
                                        IndianLegal,  Foolscap,        AustralianFoolscap, F4a,
                                        Size16K,      Size8K};
    TestSettings test(DeviceModel::Colour);
    {
        TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
        // Shows that the choice is open before the flags are set, so that the disabled button at
        // the end is due to them.
        REQUIRE(dialog.control(control::PredefinedSizeRadio).enabled());
    }
    for (const PaperCode code : kOversizes) SetPaperSizeFlag(test.device(), code, PaperSizeFlag::On);
    // The order matters: the flags are set on the device, the context is built again from it, and
    // then the core reloads its papers. The dialog is opened last, since what it offers depends on
    // that list.
    test.Rebuild();
    test.context().core().ReloadPaperSizes();
    // Checks that every flag reached the list. Otherwise a code without effect would show up only
    // as a puzzling item left in the dialog.
    for (const PaperCode code : kOversizes) REQUIRE(FindPaper(test.context().core().paperSizes(), code));
    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    CHECK(dialog.control(control::PredefinedSize).items().empty());
    CHECK_FALSE(dialog.control(control::PredefinedSizeRadio).enabled());
}

TEST_CASE("A user who may not change the printer can only close the custom paper sizes") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto unprivileged = MakeTestContext(printer, kDeviceSheetRequestWithoutRight);
    TestDialog dialog(*unprivileged, DialogId::UserDefinedPaper);
    for (const Window& control : dialog.page().controls()) {
        CAPTURE(control.id());
        const ControlId id{static_cast<uint16_t>(control.id())};
        // An equality and not an implication: the three buttons must be enabled, and every other
        // control must be disabled. A control added to the page later is thus covered without a
        // change here.
        CHECK(control.enabled() == (id == control::Ok || id == control::Cancel || id == control::Help));
    }
    REQUIRE(dialog.Confirm());
    // OK closes the page but reports IDCANCEL, because nothing could have been changed.
    CHECK(dialog.result().result == IDCANCEL);
}

TEST_CASE("The fields take no more than a paper's name or a size can hold") {
    const struct {
        ControlId field;
        const wchar_t* typed;
        // What the field holds after typing: the first 31 characters of the name, and the first
        // six of a size. The excess is cut at the end, without a message.
        const wchar_t* kept;
    } kCases[] = {
        {control::PaperName, L"A paper of a name longer than 31 letters", L"A paper of a name longer than 3"},
        {control::PaperWidth, L"1234567", L"123456"},
        {control::PaperLength, L"7654321", L"765432"},
    };
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    for (const auto& [field, typed, kept] : kCases) {
        CAPTURE(std::wstring(typed));
        dialog.control(field).Type(typed);
        CHECK(dialog.control(field).text() == kept);
    }
}

TEST_CASE("A device of the default family has no switch for custom sizes that match a standard one") {
    TestSettings test(DeviceModel::Colour);
    {
        TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
        CHECK(dialog.control(control::CustomSizeAsStandard).visible());
    }
    // The dialog looks at the category when it is opened, so the change is made between two
    // dialogs.
    test.device().category = DeviceCategory::Default;
    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    CHECK_FALSE(dialog.control(control::CustomSizeAsStandard).visible());
}

TEST_CASE("Names that the ANSI code page cannot tell apart are still two papers") {
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    // The two names are Cyrillic and of five letters each. In an ANSI code page without those
    // letters both turn into five question marks, so a comparison made after such a conversion
    // would take the second for the first and ask to replace it.
    Enter(dialog, L"\u041a\u0430\u0440\u0442\u0430", L"150", L"200");
    CHECK(dialog.Dismiss() == MessageId::None);
    Enter(dialog, L"\u041c\u0430\u0440\u043a\u0430", L"160", L"210");
    CHECK(dialog.Dismiss() == MessageId::None);
    REQUIRE(dialog.Confirm());
    CHECK(Listed(test, L"\u041a\u0430\u0440\u0442\u0430").size == PaperExtent{1500, 2000});
    CHECK(Listed(test, L"\u041c\u0430\u0440\u043a\u0430").size == PaperExtent{1600, 2100});
}

TEST_CASE("A paper is refused for its name or size, with the field to correct in focus") {
    struct Case {
        const wchar_t* name;
        const wchar_t* width;
        const wchar_t* length;
        MessageId message;
        // The control that must have the focus once the message is dismissed.
        ControlId focus;
    };
    // Names are compared without regard to case, so "a4" collides with the device's A4. Text that
    // is no size, such as a lone plus sign or one that starts with a point, gets the same message
    // as a number beyond the limits. Wide has a size of 200 by 150 mm, which fails only because
    // the width exceeds the length.
    constexpr Case kCases[] = {
        {L"a4", L"150", L"200", MessageId::PaperNameTaken, control::PaperName},
        {L"Huge", L"5000", L"6000", MessageId::PaperSizeOutOfRange, control::PaperWidth},
        {L"Long", L"150", L"90000", MessageId::PaperSizeOutOfRange, control::PaperLength},
        {L"Wide", L"200", L"150", MessageId::PaperWiderThanLong, control::PaperWidth},
        {L"Signed", L"-150", L"200", MessageId::PaperSizeOutOfRange, control::PaperWidth},
        {L"Point", L".5", L"200", MessageId::PaperSizeOutOfRange, control::PaperWidth},
        {L"Plus", L"+", L"200", MessageId::PaperSizeOutOfRange, control::PaperWidth},
    };
    // One dialog serves for all the rows: a refused paper stays in the fields, and the next Enter
    // types over it.
    TestSettings test(DeviceModel::Mono);
    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    for (const Case& row : kCases) {
        CAPTURE(std::wstring(row.name));
        Enter(dialog, row.name, row.width, row.length);
        CHECK(dialog.Dismiss() == row.message);
        CHECK(dialog.focused() == row.focus);
    }
    // What was edited and not saved is lost only when the user agrees.
    CHECK_FALSE(dialog.Confirm());
    CHECK(dialog.Dismiss(IDNO) == MessageId::ConfirmDiscardPaper);
    REQUIRE(dialog.Cancel());
    CHECK(dialog.result().result == IDCANCEL);
    CHECK_FALSE(FindPaperByName(test.context().core().paperSizes(), L"Wide"));
}

TEST_CASE("A typed size may begin with a plus sign, decimals past the unit's last are dropped, and a square is taken") {
    // The length is 200 mm throughout, so Square is exactly as wide as it is long. Digits past the
    // tenth are cut and not rounded: 150.36 mm gives 1503, where rounding would give 1504.
    const struct {
        const wchar_t* name;
        const wchar_t* width;
        int32_t saved;
    } kCases[] = {
        {L"Plus", L"+150", 1500}, {L"Cut", L"150.09", 1500}, {L"Tenth", L"150.36", 1503}, {L"Square", L"200", 2000}};
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    for (const auto& [name, width, saved] : kCases) {
        CAPTURE(std::wstring(width));
        Enter(dialog, name, width, L"200");
        CHECK(dialog.Dismiss() == MessageId::None);
        // The paper is looked up while the dialog is still open, since Save puts it into the list
        // without waiting for OK.
        CHECK(Listed(test, name).size == PaperExtent{saved, 2000});
    }
}

TEST_CASE("A size at the device's limits is taken, and a predefined size beyond them is refused") {
    TestSettings test(DeviceModel::Colour);
    test.settings().pdl.layout.flags.Clear(PdlLayoutFlag::Inches);
    // A reference to the device's own range, so the maximum lowered further down is what the
    // second dialog works with.
    UserPaperRange& range = test.device().userPaper;
    // Writes tenths of a millimetre as the text a user would type: 2794 becomes "279.4".
    const auto typed = [](int32_t tenths) {
        return std::to_wstring(tenths / 10) + L"." + std::to_wstring(tenths % 10);
    };
    {
        TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
        Enter(dialog, L"Smallest", typed(range.minWidth), typed(range.minLength));
        CHECK(dialog.Dismiss() == MessageId::None);
        Enter(dialog, L"Largest", typed(range.maxWidth), typed(range.maxLength));
        CHECK(dialog.Dismiss() == MessageId::None);
        REQUIRE(dialog.Confirm());
    }
    // Both ends of the range are inclusive, and the text must come back as the very same number of
    // tenths.
    CHECK(Listed(test, L"Smallest").size == PaperExtent{range.minWidth, range.minLength});
    CHECK(Listed(test, L"Largest").size == PaperExtent{range.maxWidth, range.maxLength});

    // The 8K size is 2700 tenths wide and now exceeds the limit by 100. Being predefined does not
    // exempt it from the check that typed sizes go through.
    range.maxWidth = 2600;  // narrower than 8K's 270 mm
    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    dialog.control(control::PredefinedSizeRadio).Click();
    dialog.control(control::PredefinedSize).Select(L"8K");
    dialog.control(control::SavePaper).Click();
    CHECK(dialog.Dismiss() == MessageId::PaperSizeOutOfRange);
    CHECK_FALSE(FindPaperByName(test.context().core().paperSizes(), L"8K"));
}

TEST_CASE("In inches a limit's own inch value is taken as that limit, which a value past it is not") {
    TestSettings test(DeviceModel::Colour);
    UserPaperRange& range = test.device().userPaper;
    // 90.0 mm shows as 3.54 inches, which gives back 89.9 mm; 330.2 mm is 13.00 inches either way.
    range.minWidth = 900;
    range.maxWidth = 3302;
    test.settings().pdl.layout.flags.Set(PdlLayoutFlag::Inches);
    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    // Enter is not used here because it would switch the dialog to millimetres. The length of
    // 11.00 inches is 279.4 mm, longer than either width tried.
    const auto save = [&](std::wstring_view name, std::wstring_view width) {
        dialog.control(control::PaperName).Type(name);
        dialog.control(control::PaperWidth).Type(width);
        dialog.control(control::PaperLength).Type(L"11.00");
        dialog.control(control::SavePaper).Click();
    };
    // 3.54 inches is 89.916 mm, or 899 tenths, one below the minimum of 900. As it is how the
    // minimum itself is shown in inches, it is saved as 900. The 3.53 tried next is 89.66 mm and
    // gets no such allowance.
    save(L"Narrow", L"3.54");
    CHECK(Listed(test, L"Narrow").size.width == 900);
    save(L"Narrower", L"3.53");
    CHECK(dialog.Dismiss() == MessageId::PaperSizeOutOfRange);
    CHECK_FALSE(FindPaperByName(test.context().core().paperSizes(), L"Narrower"));
    REQUIRE(dialog.Cancel());
}

TEST_CASE("A paper of a name already saved is replaced only when the user agrees, and its users take its size") {
    TestSettings test(DeviceModel::Colour);
    {
        TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
        Enter(dialog, L"Card", L"150", L"200");
        REQUIRE(dialog.Confirm());
    }
    // Makes the page size a user of Card, to see at the end whether the new size reaches it.
    test.settings().page.paper.Assign(Listed(test, L"Card"));

    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    const int started = dialog.control(control::PaperList).selection();
    // The starting row must not be Card's, or the later check could not tell a selection that was
    // kept from one that moved to the saved paper.
    REQUIRE(started != RowOf(dialog, L"Card"));
    // "CARD" differs from "Card" only in case and counts as the same name, hence the question.
    Enter(dialog, L"CARD", L"160", L"210");
    CHECK(dialog.Dismiss(IDNO) == MessageId::ConfirmReplacePaper);
    CHECK(Listed(test, L"Card").size == PaperExtent{1500, 2000});
    // After a No the typed values are still in the fields, so pressing Save again is enough to
    // raise the question once more.
    dialog.control(control::SavePaper).Click();
    CHECK(dialog.Dismiss(IDYES) == MessageId::ConfirmReplacePaper);
    // The row that the user started from stays chosen.
    CHECK(dialog.control(control::PaperList).selection() == started);
    REQUIRE(dialog.Confirm());
    CHECK(Listed(test, L"Card").size == PaperExtent{1600, 2100});
    // The settings hold the extent beside the code, so replacing the paper has to update that as
    // well.
    CHECK(test.settings().page.paper.extent == PaperExtent{1600, 2100});
}

TEST_CASE("What was typed survives a change of the unit") {
    TestSettings test(DeviceModel::Colour);
    test.settings().pdl.layout.flags.Clear(PdlLayoutFlag::Inches);
    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    dialog.control(control::PaperName).Type(L"Card");
    dialog.control(control::PaperWidth).Type(L"150");
    dialog.control(control::PaperLength).Type(L"200");
    dialog.control(control::PaperInInches).Click();
    CHECK(dialog.control(control::PaperName).text() == L"Card");
    CHECK(dialog.control(control::PaperWidth).text() == L"5.91");
    CHECK(dialog.control(control::PaperLength).text() == L"7.87");
    dialog.control(control::SavePaper).Click();
    CHECK(dialog.Dismiss() == MessageId::None);
    REQUIRE(dialog.Confirm());
    // The fields show rounded inches, and reading those back would give 5.91 inches as 150.1 mm
    // and 7.87 inches as 199.8 mm. The exact 1500 by 2000 shows that the typed measures were kept
    // and the shown text was not parsed again.
    CHECK(Listed(test, L"Card").size == PaperExtent{1500, 2000});
}

TEST_CASE("A predefined size shows its numbers, and the range beside them names the unit once") {
    TestSettings test(DeviceModel::Colour);
    test.settings().pdl.layout.flags.Set(PdlLayoutFlag::Inches);
    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    const std::wstring width = dialog.control(control::PredefinedWidth).text();
    // An empty text would pass the next check, as it has no character outside the set either.
    REQUIRE_FALSE(width.empty());
    CHECK(width.find_first_not_of(L"0123456789.") == std::wstring::npos);
    CHECK(dialog.control(control::PredefinedWidthRangeInches).text().starts_with(L"inches ("));
    CHECK(dialog.control(control::PredefinedLengthRangeInches).text().starts_with(L"inches ("));
    // Each range has one label per unit, and only that of the current unit is visible.
    CHECK(dialog.control(control::PredefinedLengthRangeInches).visible());
    CHECK_FALSE(dialog.control(control::PredefinedLengthRangeMetric).visible());
    CHECK(HasNameValueColumns(dialog.control(control::PaperList)));
    // The dialog opens on a size of the user's own, from a standard paper that cannot be deleted.
    CHECK_FALSE(dialog.control(control::DeletePaper).enabled());
    CHECK(dialog.control(control::CustomSizeRadio).checked());
    CHECK_FALSE(dialog.control(control::PredefinedSizeRadio).checked());
    CHECK_FALSE(dialog.control(control::PredefinedSize).enabled());
    dialog.control(control::PredefinedSizeRadio).Click();
    CHECK_FALSE(dialog.control(control::CustomSizeRadio).checked());
    CHECK(dialog.control(control::PredefinedSize).enabled());
    CHECK_FALSE(dialog.control(control::PaperName).enabled());
    CHECK_FALSE(dialog.control(control::PaperWidth).enabled());
}

TEST_CASE("A predefined size chosen from its list is saved under its own name and measures") {
    TestSettings test(DeviceModel::Colour);
    test.settings().pdl.layout.flags.Clear(PdlLayoutFlag::Inches);
    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    dialog.control(control::PredefinedSizeRadio).Click();
    const Window sizes = dialog.control(control::PredefinedSize);
    sizes.Select(L"Government Letter");
    CHECK(dialog.control(control::PredefinedWidth).text() == L"203.0");
    CHECK(dialog.control(control::PredefinedLength).text() == L"267.0");
    dialog.control(control::SavePaper).Click();
    CHECK(dialog.Dismiss() == MessageId::None);
    // The paper is found under the name it has in the list of sizes, though the name field was not
    // typed into.
    CHECK(Listed(test, L"Government Letter").size == PaperExtent{2030, 2670});
    // Every one of them has a name that a paper can have.
    const std::vector<std::wstring> offered = sizes.items();
    // With a single size offered, the loop below would skip it and check nothing.
    REQUIRE(offered.size() > 1);
    for (const std::wstring& name : offered) {
        CAPTURE(name);
        // It was saved above, and a second save under a name already in the list would not pass
        // without a message.
        if (name == L"Government Letter") continue;
        sizes.Select(name);
        dialog.control(control::SavePaper).Click();
        CHECK(dialog.Dismiss() == MessageId::None);
        CHECK(FindPaperByName(test.context().core().paperSizes(), name));
    }

    // Back to a size of the user's own: its fields are open again, and the list of sizes is not.
    dialog.control(control::CustomSizeRadio).Click();
    CHECK(dialog.control(control::PaperName).enabled());
    CHECK(dialog.control(control::PaperLength).enabled());
    CHECK_FALSE(sizes.enabled());
    REQUIRE(dialog.Confirm());
    CHECK(dialog.result().result == IDOK);
}

TEST_CASE("The user-defined size stays the paper to save when its row loses the selection") {
    TestSettings test(DeviceModel::Colour);
    test.settings().pdl.layout.flags.Clear(PdlLayoutFlag::Inches);
    // The count taken here shows later that saving changed the existing entry and did not add
    // another.
    const size_t papers = test.context().core().paperSizes().size();
    const PaperSizeEntry* free = FindPaper(test.context().core().paperSizes(), PaperCode::Custom);
    REQUIRE(free);
    // The name is copied out of the entry, because the list may change when the paper is saved.
    const std::wstring name(FieldText(free->name));
    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    const Window list = dialog.control(control::PaperList);
    const int row = RowOf(dialog, name);
    list.Select(row);
    CHECK(dialog.control(control::PaperName).text() == name);

    // The row loses the selection as it does to Ctrl+Space or a click beside the rows.
    LVITEMW unselected{.stateMask = LVIS_SELECTED};
    list.Send(LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&unselected));
    REQUIRE(list.selection() == -1);
    // Deleting needs a selected row, whereas saving goes by the paper that the fields still
    // describe.
    CHECK_FALSE(dialog.control(control::DeletePaper).enabled());
    CHECK(dialog.control(control::PaperName).text() == name);

    dialog.control(control::PaperWidth).Type(L"150");
    dialog.control(control::PaperLength).Type(L"250");
    dialog.control(control::SavePaper).Click();
    // No question about replacing comes up, although the name is already in the list: this paper
    // is the one being edited.
    CHECK(dialog.Dismiss() == MessageId::None);
    CHECK(FindPaper(test.context().core().paperSizes(), PaperCode::Custom)->size == PaperExtent{1500, 2500});
    CHECK(test.context().core().paperSizes().size() == papers);
    // Unlike the save of a new paper, this one does not select a row again.
    CHECK(list.selection() == -1);
    REQUIRE(dialog.Confirm());
    CHECK(dialog.result().result == IDOK);
}

TEST_CASE("The arrows step a size from what the field shows, else from where they left it, within the range") {
    TestSettings test(DeviceModel::Colour);
    test.settings().pdl.layout.flags.Clear(PdlLayoutFlag::Inches);
    // A copy suffices, as the limits are only read here.
    const UserPaperRange range = test.device().userPaper;
    const auto shown = [](int32_t tenths) {
        return std::to_wstring(tenths / 10) + L"." + std::to_wstring(tenths % 10);
    };
    TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
    const Window width = dialog.control(control::PaperWidth);
    const auto spin = [&](int delta) { dialog.Spin(control::PaperWidthSpin, delta); };

    // The arrows start where the chosen paper's size is.
    const int row = dialog.control(control::PaperList).selection();
    REQUIRE(row >= 0);
    // The row number serves as the index into the core's list, which relies on the dialog showing
    // the papers in the same order.
    const PaperExtent chosen = test.context().core().paperSizes()[static_cast<size_t>(row)].size;
    // This text is no number, so the step starts from the chosen paper's width. One step is a
    // tenth of a millimetre.
    width.Type(L"x");
    spin(1);
    CHECK(width.text() == shown(chosen.width + 1));

    width.Type(L"150");
    spin(3);
    CHECK(width.text() == L"150.3");
    // Neither a sign nor a separator may come first: such a text is no size, and the arrows go on from where they
    // were.
    for (const auto& [noSize, next] :
         {std::pair{L"x", L"150.4"}, std::pair{L"-150", L"150.5"}, std::pair{L".5", L"150.6"}}) {
        CAPTURE(std::wstring(noSize));
        width.Type(noSize);
        spin(1);
        CHECK(width.text() == next);
    }
    // A step far beyond the range stops at its limit. The length was not typed into, and its
    // arrows stop at the minimum in the same way.
    spin(1'000'000'000);
    CHECK(width.text() == shown(range.maxWidth));
    dialog.Spin(control::PaperLengthSpin, -1'000'000'000);
    CHECK(dialog.control(control::PaperLength).text() == shown(range.minLength));
}

TEST_CASE("The unit and the option are kept on OK and on a Cancel after a save, and given back on a Cancel alone") {
    TestSettings test(DeviceModel::Colour);
    // A reference, so the checks after each dialog see the settings as that dialog left them.
    Flags<PdlLayoutFlag>& flags = test.settings().pdl.layout.flags;
    flags.Clear(PdlLayoutFlag::Inches);
    flags.Clear(PdlLayoutFlag::CustomSizeAsStandard);
    {
        TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
        const Window list = dialog.control(control::PaperList);
        const int a4 = RowOf(dialog, L"A4");
        // Column 1 holds the size as text. The same 210.0 by 297.0 mm reads 8.27 by 11.69 inches
        // after the switch, so the rows are written anew while the dialog is open.
        CHECK(ListCell(list, a4, 1) == L"210.0 \u00d7 297.0 mm");
        dialog.control(control::PaperInInches).Click();
        dialog.control(control::CustomSizeAsStandard).Click();
        CHECK(dialog.control(control::PaperWidthRangeInches).visible());
        CHECK_FALSE(dialog.control(control::PaperWidthRangeMetric).visible());
        CHECK(ListCell(list, a4, 1) == L"8.27 \u00d7 11.69 inches");
        REQUIRE(dialog.Cancel());
        CHECK(dialog.result().result == IDCANCEL);
    }
    CHECK_FALSE(flags.has(PdlLayoutFlag::Inches));
    CHECK_FALSE(flags.has(PdlLayoutFlag::CustomSizeAsStandard));
    {
        TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
        // The flag was given back as clear by the Cancel before, so this one click sets it.
        dialog.control(control::CustomSizeAsStandard).Click();
        REQUIRE(dialog.Confirm());
        CHECK(dialog.result().result == IDOK);
    }
    CHECK(flags.has(PdlLayoutFlag::CustomSizeAsStandard));
    {
        // The paper stays saved, and the switches made beside it stay as they were made.
        TestDialog dialog(test.context(), DialogId::UserDefinedPaper);
        // A save cannot be undone by Cancel, and from here on Cancel keeps the switches too and
        // reports IDOK.
        Enter(dialog, L"Card", L"150", L"200");
        // The paper chosen after it stays chosen as the list shows the new unit.
        const Window list = dialog.control(control::PaperList);
        list.Select(RowOf(dialog, L"A4"));
        dialog.control(control::PaperInInches).Click();
        // The row is looked up again, since the list has been rewritten for the new unit.
        CHECK(list.selection() == RowOf(dialog, L"A4"));
        dialog.control(control::CustomSizeAsStandard).Click();
        REQUIRE(dialog.Cancel());
        CHECK(dialog.result().result == IDOK);
    }
    CHECK(flags.has(PdlLayoutFlag::Inches));
    // The option was set when this dialog opened, so the click cleared it, and the Cancel did not
    // bring it back.
    CHECK_FALSE(flags.has(PdlLayoutFlag::CustomSizeAsStandard));
}

}  // namespace
}  // namespace velmo
