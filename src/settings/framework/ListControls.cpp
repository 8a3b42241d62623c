#include "settings/framework/ListControls.h"

#include "context/window/Controls.h"
#include "context/window/OptionLists.h"
#include "context/window/Scaling.h"
#include "settings/conflict/CmSvConflict.h"

namespace velmo {
namespace {

int Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return static_cast<int>(SendMessageW(window, message, wParam, lParam));
}

constexpr auto kSelectionField = static_cast<WPARAM>(-1);

}  // namespace

struct CmSvList::Messages {
    UINT reset;
    UINT add;
    UINT count;
    UINT getSelection;
    UINT setSelection;
    UINT getData;
    UINT setData;
    UINT setHeight;
    LONG ownerDrawStyles;
    UINT ownerDrawType;
};

const CmSvList::Messages& CmSvList::messages() const {
    static constexpr Messages kComboBox{CB_RESETCONTENT, CB_ADDSTRING,     CB_GETCOUNT,
                                        CB_GETCURSEL,    CB_SETCURSEL,     CB_GETITEMDATA,
                                        CB_SETITEMDATA,  CB_SETITEMHEIGHT, CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE,
                                        ODT_COMBOBOX};
    static constexpr Messages kListBox{LB_RESETCONTENT, LB_ADDSTRING,     LB_GETCOUNT,
                                       LB_GETCURSEL,    LB_SETCURSEL,     LB_GETITEMDATA,
                                       LB_SETITEMDATA,  LB_SETITEMHEIGHT, LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE,
                                       ODT_LISTBOX};
    return controlType() == ControlType::ComboBox ? kComboBox : kListBox;
}

// An entry holds its row's index rather than its address, which would dangle once the rows are rebuilt.
const OptionRow* CmSvList::rowAt(HWND list, int entry) const {
    if (entry < 0) return nullptr;
    const auto index = static_cast<size_t>(Ask(list, messages().getData, entry));
    return index < options().size() ? &options()[index] : nullptr;
}

void CmSvList::FillList(HWND list) const {
    if (controlType() == ControlType::ComboBox && Ask(list, CB_GETDROPPEDSTATE)) return;

    Ask(list, messages().reset);
    int selection = 0;
    for (const OptionRow& row : options()) {
        if (!row.shown || (row.text == StringId::None && row.displayText.empty())) continue;
        const int entry = Ask(list, messages().add, 0, reinterpret_cast<LPARAM>(displayText(row).c_str()));
        if (entry < 0) continue;
        Ask(list, messages().setData, entry, static_cast<LPARAM>(indexOf(row)));
        if (&row == &current()) selection = entry;
    }
    Ask(list, messages().setSelection, selection);
}

void CmSvList::SetRowHeight(HWND list) const {
    if ((GetWindowLongW(list, GWL_STYLE) & messages().ownerDrawStyles) == 0) return;
    const CmSvGroup* basicPage = manager().FindGroup(GroupId::BasicSettings);
    const bool taller = look_.basicPageRowHeight != 0 && basicPage && basicPage->dialog() == dialog();
    const int height = ScaleByScreenDpiY(context(), taller ? look_.basicPageRowHeight : look_.rowHeight);
    if (controlType() == ControlType::ComboBox) Ask(list, messages().setHeight, kSelectionField, height);
    Ask(list, messages().setHeight, 0, height);
}

void CmSvList::UpdateControl(HWND dialog, Refresh refresh) {
    const HWND list = DlgItem(dialog, controlId());
    if (!list) return;
    if (refresh == Refresh::Fill) SetRowHeight(list);
    ShowControls(dialog, refresh);
    FillList(list);
    EnableControls(dialog);
}

bool CmSvList::ReadControl(HWND dialog, ControlId) {
    const HWND list = DlgItem(dialog, controlId());
    if (!list) return false;
    const int entry = Ask(list, messages().getSelection);
    const OptionRow* picked = rowAt(list, entry);
    if (!picked || picked->value == current().value) return false;
    // The record holds only the value, so of options that share one the first is what the user chose.
    const OptionRow* chosen = findByValue(picked->value);
    if (!chosen) return false;
    return Select(chosen->enabled ? chosen : MoveToEnabledEntry(list, entry));
}

const OptionRow* CmSvList::MoveToEnabledEntry(HWND list, int refused) const {
    const int count = Ask(list, messages().count);
    int previous = 0;
    const auto holdsCurrentValue = [&](int entry) {
        const OptionRow* row = rowAt(list, entry);
        return row && row->value == current().value;
    };
    while (previous < count && !holdsCurrentValue(previous)) ++previous;
    if (previous == count) previous = 0;

    const auto neighbour = FindUsableNeighbour(count, previous, refused, [&](int entry) {
        const OptionRow* row = rowAt(list, entry);
        return row && row->enabled;
    });
    if (!neighbour) return nullptr;
    Ask(list, messages().setSelection, *neighbour);
    return rowAt(list, *neighbour);
}

void CmSvList::DrawItem(const DRAWITEMSTRUCT& draw) {
    if (const OptionRow* row = rowAt(draw.hwndItem, static_cast<int>(draw.itemID))) {
        DrawSettingComboItem(context(), draw, {row->enabled, row->pictures, look_.widePictures});
    }
}

void CmSvList::MeasureItem(MEASUREITEMSTRUCT& measure) {
    measure.CtlType = messages().ownerDrawType;
    measure.itemHeight = look_.rowHeight;
}

}  // namespace velmo
