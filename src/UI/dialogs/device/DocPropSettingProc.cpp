#include "UI/dialogs/device/DocPropSettingProc.h"

#include <algorithm>
#include <utility>

#include "UI/controls/Accessibility.h"
#include "base/CrashGuard.h"
#include "context/PDLUserData.h"
#include "device/hooks/Addins.h"
#include "devinfo/DeviceInfoCache.h"
#include "ids/DeviceProperties.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

constexpr int kValueColumn = 1;
constexpr int kDroppedHeight = 180;

int HeightOf(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    return area.bottom - area.top;
}

bool MovesCells(UINT message, LPARAM lParam) {
    if (message == WM_NOTIFY) return reinterpret_cast<const NMHDR*>(lParam)->code == HDN_ITEMCHANGEDW;
    return message == WM_VSCROLL || message == WM_HSCROLL || message == WM_MOUSEWHEEL || message == WM_KEYDOWN;
}

}  // namespace

ReportList DocPropSettingProc::list() const {
    return ReportList(item(control::DevicePropertyList));
}

// --- Setting up

void DocPropSettingProc::OnInitDialog() {
    rows_ = GetFunctionTable(context(), device(), id());
    list().AddStyles(LVS_EX_FULLROWSELECT);
    list().AddEqualColumns(
        {context().text(text::DevicePropertyColumn), context().text(text::DevicePropertyValueColumn)});

    if (!rows_.empty()) {
        CreateValueCombo();
        SetUpIcons();
        FillPropertyList();
        ShowCurrentRow();
    }
    if (!context().hasPermission()) {
        static constexpr ControlId kControls[] = {control::DevicePropertiesLabel, control::DevicePropertyList,
                                                  control::DevicePropertyNoteGroup, control::DevicePropertyName,
                                                  control::DevicePropertyNote};
        DisableControls(window(), ControlScope::Listed, kControls);
    }
}

void DocPropSettingProc::CreateValueCombo() {
    const HWND parent = list().window();
    const auto id = reinterpret_cast<HMENU>(UINT_PTR{std::to_underlying(control::DevicePropertyValue)});
    valueCombo_ = CreateWindowExW(0, WC_COMBOBOXW, L"", WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 0, 0,
                                  kDroppedHeight, parent, id, nullptr, nullptr);
    SendMessageW(valueCombo_, WM_SETFONT, static_cast<WPARAM>(SendMessageW(parent, WM_GETFONT, 0, 0)), FALSE);

    for (const HWND window : {parent, valueCombo_}) {
        SetWindowSubclass(window, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
    }
}

void DocPropSettingProc::OnDestroy() {
    if (valueCombo_ == nullptr) return;
    for (const HWND window : {list().window(), valueCombo_}) RemoveWindowSubclass(window, SubclassProc, 0);
}

/// The icons also make each row as high as the drop-down list.
void DocPropSettingProc::SetUpIcons() const {
    const int side = HeightOf(valueCombo_) - 1;
    UniqueImageList icons(ImageList_Create(side, side, ILC_COLOR32 | ILC_MASK, 2, 0));
    if (!icons) return;
    for (const IconId icon : {icon::DeviceBehaviour, icon::DeviceFeature}) {  // in the order of DetailRole
        ImageList_ReplaceIcon(icons.get(), -1, context().resources().LoadResourceImage(icon, {side, side}).get());
    }
    list().SetIcons(std::move(icons));
}

void DocPropSettingProc::FillPropertyList() const {
    for (const DocPropRow& row : rows_) list().AddRow({context().text(row.name)}, std::to_underlying(row.role));
    ShowValues();
    list().SelectRow(currentRow_);
}

// --- Showing

void DocPropSettingProc::OnSetActive() {
    if (rows_.empty()) return;
    ShowValues();
    ShowCurrentRow();
}

void DocPropSettingProc::ShowValues() const {
    int index = 0;
    for (const DocPropRow& row : rows_) {
        list().SetCell(index++, kValueColumn, context().text(GetValueTextId(device(), row.key)));
    }
}

void DocPropSettingProc::ShowCurrentRow() const {
    const DocPropRow& row = current();
    SetText(control::DevicePropertyName, row.name);
    SetText(control::DevicePropertyNote, row.note);

    SendMessageW(valueCombo_, CB_RESETCONTENT, 0, 0);
    LRESULT chosen = 0;
    for (const DocPropOption& option : GetFunctionOptions(row.key)) {
        const std::wstring name = context().text(option.text);
        const LRESULT entry = SendMessageW(valueCombo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        if (option.value == GetFunctionValue(device(), row.key)) chosen = entry;
    }
    SendMessageW(valueCombo_, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    SetAccessibleName(valueCombo_, item(control::DevicePropertyName));
    EnableWindow(valueCombo_, context().hasPermission() && !IsRowLocked(row.key));
    PlaceValueCombo();
}

void DocPropSettingProc::PlaceValueCombo() const {
    const auto cell = list().VisibleCell(currentRow_, kValueColumn);
    if (!cell) {
        // A hidden window must not keep the keyboard.
        if (GetFocus() == valueCombo_) SetFocus(list().window());
        ShowWindow(valueCombo_, SW_HIDE);
        return;
    }
    SetWindowPos(valueCombo_, nullptr, cell->left, cell->top, cell->right - cell->left, kDroppedHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

bool DocPropSettingProc::IsRowLocked(FlagId key) const {
    const bool asksNothingWhenPrinting = device().enabled.has(FlagId::PrintProcessor);
    switch (key) {
    case FlagId::CustomPaper:
    case FlagId::AccessManagementAddin:
    case FlagId::EncryptedPrintAddin: return context().printer().isPseudo();
    case FlagId::BoxStore: return device().functions.has(DeviceFunction::StoreOnly);
    case FlagId::BoxNumber:
        return asksNothingWhenPrinting || !IsIdAllowedByControlList10(context(), kMailboxAtPrintTimeFunction);
    case FlagId::HoldQueue: return asksNothingWhenPrinting;
    default: return false;
    }
}

/// Greys the value of a locked row.
LRESULT DocPropSettingProc::ColorCell(NMLVCUSTOMDRAW& draw) const {
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT) return CDRF_NOTIFYSUBITEMDRAW;

    const size_t row = draw.nmcd.dwItemSpec;
    if (draw.iSubItem == kValueColumn && row < rows_.size() && IsRowLocked(rows_[row].key)) {
        draw.clrText = GetSysColor(COLOR_GRAYTEXT);
    }
    return CDRF_DODEFAULT;
}

// --- The user's input

bool DocPropSettingProc::OnNotify(const NMHDR& notification) {
    if (notification.hwndFrom != list().window() || rows_.empty()) return CmProc::OnNotify(notification);

    switch (notification.code) {
    case NM_CUSTOMDRAW:
        // The list reads its colours back from the notification.
        SetMessageResult(ColorCell(reinterpret_cast<NMLVCUSTOMDRAW&>(const_cast<NMHDR&>(notification))));
        return true;
    case LVN_ITEMCHANGED:
        if (list().hasSelection() && list().selectedRow() != currentRow_) {
            currentRow_ = list().selectedRow();
            list().Reveal(currentRow_);
            ShowCurrentRow();
        }
        return false;
    case NM_CLICK:
    case NM_RCLICK:
        // A click below the last row takes the selection away.
        if (!list().hasSelection()) list().SelectRow(currentRow_);
        return false;
    default: return false;
    }
}

bool DocPropSettingProc::OnCommand(const Command& command) {
    if (command.is(control::DevicePropertyValue, CBN_SELCHANGE)) return TakeChosenValue();
    if (command.control == control::Cancel) PropSheet_PressButton(GetParent(window()), PSBTN_CANCEL);
    return CmProc::OnCommand(command);
}

bool DocPropSettingProc::TakeChosenValue() {
    const FlagId key = current().key;
    const DocPropOptions options = GetFunctionOptions(key);
    const auto entry = static_cast<size_t>(SendMessageW(valueCombo_, CB_GETCURSEL, 0, 0));
    if (entry >= options.size()) return false;
    const uint8_t value = options.begin()[entry].value;

    if (key == FlagId::PrintProcessor && value != 0 && !device().enabled.has(key)) {
        if (!ConfirmPrintProcessor()) {
            ShowCurrentRow();
            return false;
        }
        device().enabled.Clear({FlagId::BoxNumber, FlagId::HoldQueue});
    }
    SetFunctionValue(device(), key, value);

    if (DeviceInfoCache* cache = context().userData().deviceInfo(); cache && key == FlagId::CustomPaper) {
        cache->SetIrregularPaperSetting(value != 0 ? 1 : 0);
    }
    if (key == FlagId::OutputAppFirst) {
        context().deviceOptions().flags().Assign(DeviceOptionFlag::FinishingCollates, value != 0);
    }
    ShowValues();
    InvalidateRect(list().window(), nullptr, FALSE);
    return true;
}

bool DocPropSettingProc::ConfirmPrintProcessor() const {
    SendMessageW(valueCombo_, CB_SHOWDROPDOWN, FALSE, 0);
    return ShowMessage(GetAddinSupport(context().core(), AddinLanguage::ResourcesFirst)
                           ? MessageId::ConfirmPrintProcessorWithAddins
                           : MessageId::ConfirmPrintProcessor) != IDNO;
}

// --- The list and its drop-down list

LRESULT CALLBACK DocPropSettingProc::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                  DWORD_PTR page) {
    const auto& self = *reinterpret_cast<const DocPropSettingProc*>(page);
    const bool isCombo = window == self.valueCombo_;
    const bool taken = Guarded(L"DocPropSettingProc", true, [&] {
        return isCombo ? self.InterceptForCombo(message, wParam) : self.InterceptForList(message, wParam, lParam);
    });
    if (taken) return 0;

    const bool movesCells = !isCombo && MovesCells(message, lParam);
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (movesCells && IsWindow(window)) RunGuarded(L"DocPropSettingProc", [&] { self.PlaceValueCombo(); });
    return result;
}

bool DocPropSettingProc::InterceptForList(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE && reinterpret_cast<HWND>(lParam) == valueCombo_) {
        // Posted, so that a question about the new value comes after the drop-down list has closed.
        PostMessageW(window(), message, wParam, lParam);
        return true;
    }
    if (message != WM_KEYDOWN || wParam != VK_RIGHT) return false;

    if (IsWindowEnabled(valueCombo_)) {
        list().Reveal(currentRow_);
        PlaceValueCombo();
        SetFocus(valueCombo_);
        SendMessageW(window(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    }
    return true;
}

bool DocPropSettingProc::InterceptForCombo(UINT message, WPARAM wParam) const {
    if (message != WM_KEYDOWN) return false;
    if (wParam == VK_LEFT) SetFocus(list().window());
    return wParam == VK_LEFT || wParam == VK_RIGHT;
}

}  // namespace velmo
