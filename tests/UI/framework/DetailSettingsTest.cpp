/*
 * Exercises a details page whose rows share one set of value controls: selecting a row lends the
 * combo box to that row's setting, and the setting selected before gives it up. The page classes
 * here supply little more than a table of rows. Controls are added before the page opens; after
 * that the tests select rows, make choices and read back the windows, the settings and the control
 * that each setting holds.
 */
#include "UI/framework/CmSvDetailSettingsProc.h"

#include <windowsx.h>

#include "ids/CommonChoices.h"
#include "ids/DetailSettings.h"
#include "ids/SettingPages.h"
#include "support/PageWindow.h"
#include "support/TestSettings.h"
#include "support/TestText.h"

namespace velmo {
namespace {

// The one state listed is for record value 0, under which the button is shown but greyed. For a
// choice without an entry the last fixture test expects the button hidden.
constexpr DetailButtonState kDitherButton[] = {{RecordValue(0), DetailButton::Disabled}};

// The second text of a row is its prompt. The rows differ in what they ask of the details button:
// row 0 names no dialog, row 1 names one without conditions, and row 2 names one and lists button
// states. The tests address the rows by these indexes.
constexpr DetailRow kRows[] = {
    {text::Off, text::On, SettingId::TonerSave},
    {text::On, text::Off, SettingId::UsePrinterFonts, DialogId::Trapping},
    {text::Off, text::Off, SettingId::DeviceImageDither, DialogId::Trapping, kDitherButton},
};

// The second using-declaration makes the sub-dialog table public, so that the tests can read it.
class SampleDetails : public CmSvDetailSettingsProc {
public:
    using CmSvDetailSettingsProc::CmSvDetailSettingsProc;
    using CmSvDetailSettingsProc::GetSubDialogTable;

private:
    std::span<const DetailRow> GetDetailRows() const override { return kRows; }
};

struct Fixture {
    // The page is not opened here, so that a test can still change a setting or a control's text
    // before it calls Open.
    Fixture() {
        test.Rebuild();
        list = window.Add(WC_LISTVIEWW, control::DetailsList, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS);
        window.Add(WC_STATICW, control::DetailsValueLabel);
        combo = window.Add(WC_COMBOBOXW, control::DetailsValueList, CBS_DROPDOWNLIST);
        edit = window.Add(WC_EDITW, control::DetailsValueText);
        button = window.Add(WC_BUTTONW, control::DetailsButton);
    }

    std::wstring Cell(int row, int column) const {
        wchar_t text[128]{};
        ListView_GetItemText(list, row, column, text, 128);
        return text;
    }

    // The list view reports the state change to its parent by itself, so no notification has to be
    // sent by hand.
    void SelectRow(int row) const { ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED); }

    ControlId ControlOf(SettingId id) const { return test.item(id).controlId(); }

    // Declared before the window, which is built from its context and so has to be destroyed
    // first.
    TestSettings test;
    PageWindow<SampleDetails> window{test.context(), DialogId::QualityDetails, PageKind::Dialog};
    HWND list;
    HWND combo;
    HWND edit;
    HWND button;
};

TEST_CASE_FIXTURE(Fixture, "the selected row lends its item the value control, and each gets its own back") {
    test.Select(SettingId::UsePrinterFonts, "OFF");
    // Noted before the page opens: these are the controls that the two items must have back at the
    // end.
    const ControlId tonerSave = ControlOf(SettingId::TonerSave);
    const ControlId printerFonts = ControlOf(SettingId::UsePrinterFonts);
    SampleDetails& page = window.Open();

    // Row 0 is selected by opening alone. It names no dialog, hence the hidden button and the
    // empty sub-dialog table.
    CHECK(ListView_GetItemCount(list) == 3);
    CHECK(ControlOf(SettingId::TonerSave) == control::DetailsValueList);
    CHECK(ComboBox_GetCount(combo) == 3);
    CHECK_FALSE(IsWindowVisible(edit));
    CHECK_FALSE(IsWindowVisible(button));
    CHECK(page.GetSubDialogTable().empty());

    SelectRow(1);
    // Its own control is on another page, so it holds none until the dialog closes.
    CHECK(ControlOf(SettingId::TonerSave) == ControlId::None);
    CHECK(ControlOf(SettingId::UsePrinterFonts) == control::DetailsValueList);
    // The box is refilled for the new setting: three options for row 0, two for row 1.
    CHECK(ComboBox_GetCount(combo) == 2);
    CHECK((IsWindowVisible(button) && IsWindowEnabled(button)));
    REQUIRE(page.GetSubDialogTable().size() == 1);
    CHECK(page.GetSubDialogTable()[0].dialog == DialogId::Trapping);

    // The value column follows the choice at once.
    ComboBox_SetCurSel(combo, 1);
    // Setting the selection by message raises no CBN_SELCHANGE, so the page would not learn of the
    // choice without this command.
    window.SendCommand(control::DetailsValueList, CBN_SELCHANGE);
    CHECK(test.value(SettingId::UsePrinterFonts) == "ON");
    wchar_t chosen[64]{};
    ComboBox_GetLBText(combo, 1, chosen);
    CHECK(Cell(1, 1) == chosen);

    // The items get their controls back when the window is destroyed, with no button pressed.
    DestroyWindow(window.window());
    CHECK(ControlOf(SettingId::TonerSave) == tonerSave);
    CHECK(ControlOf(SettingId::UsePrinterFonts) == printerFonts);
}

TEST_CASE_FIXTURE(Fixture,
                  "the value's label takes the first of its letters that no other control of the dialog takes") {
    // Set before Open, so that the O is already taken when the label first looks for a letter.
    SetWindowTextW(button, L"&Options...");
    window.Open();
    const auto label = [&] {
        wchar_t text[32]{};
        GetDlgItemTextW(window.window(), std::to_underlying(control::DetailsValueLabel), text, 32);
        return std::wstring(text);
    };
    // The first two rows' prompts read "On" and "Off", whose O the button takes.
    CHECK(label() == L"O&n");
    SelectRow(1);
    CHECK(label() == L"O&ff");
}

TEST_CASE_FIXTURE(Fixture, "the details button follows the option of a row that lists button states") {
    test.Select(SettingId::DeviceImageDither, "OFF");
    SampleDetails& page = window.Open();
    SelectRow(2);
    CHECK(IsWindowVisible(button));
    CHECK_FALSE(IsWindowEnabled(button));

    ComboBox_SetCurSel(combo, 1);
    window.SendCommand(control::DetailsValueList, CBN_SELCHANGE);
    CHECK(test.value(SettingId::DeviceImageDither) == "ON");
    CHECK_FALSE(IsWindowVisible(button));
    // The table follows the row and not the button: the dialog stays listed while its button is
    // hidden.
    CHECK(page.GetSubDialogTable().size() == 1);
}

/// A row whose setting is no item of the dialog's group, as where the device lacks it.
constexpr DetailRow kRowsWithAbsent[] = {
    {text::On, text::Off, SettingId::UsePrinterFonts},
    {text::Off, text::On, SettingId::StaplePosition, DialogId::Trapping},
};

class DetailsWithAbsentRow : public CmSvDetailSettingsProc {
public:
    using CmSvDetailSettingsProc::CmSvDetailSettingsProc;

private:
    std::span<const DetailRow> GetDetailRows() const override { return kRowsWithAbsent; }
};

TEST_CASE("a row whose setting the dialog lacks is listed without a value, and offers no value control to change") {
    TestSettings test;
    test.Rebuild();
    PageWindow<DetailsWithAbsentRow> window{test.context(), DialogId::QualityDetails, PageKind::Dialog};
    const HWND list = window.Add(WC_LISTVIEWW, control::DetailsList, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS);
    const HWND label = window.Add(WC_STATICW, control::DetailsValueLabel);
    const HWND combo = window.Add(WC_COMBOBOXW, control::DetailsValueList, CBS_DROPDOWNLIST);
    const HWND edit = window.Add(WC_EDITW, control::DetailsValueText);
    window.Add(WC_BUTTONW, control::DetailsButton);
    window.Open();
    // Row 0 has its setting, so the box starts visible; otherwise finding it hidden later would
    // prove nothing.
    REQUIRE(IsWindowVisible(combo));

    ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
    wchar_t value[64]{};
    ListView_GetItemText(list, 1, 1, value, 64);
    CHECK(std::wstring(value).empty());
    // Neither shows the former row's value under the former row's prompt.
    CHECK_FALSE(IsWindowVisible(combo));
    CHECK_FALSE(IsWindowVisible(edit));
    CHECK(GetWindowTextLengthW(label) == 0);

    // Going back to row 0 shows that the controls were hidden for the one row and not for good.
    ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
    CHECK(IsWindowVisible(combo));
    CHECK(GetWindowTextLengthW(label) > 0);
}

}  // namespace
}  // namespace velmo
