#include "UI/framework/CmProc.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "UI/registry/DialogRegistry.h"
#include "context/HelpTopics.h"
#include "ids/PageFramework.h"
#include "ids/SettingPages.h"
#include "settings/favourites/Profile.h"

namespace velmo {
namespace {

ScrollRequest ScrollRequestOf(WPARAM wParam, LPARAM lParam) {
    const auto bar = reinterpret_cast<HWND>(lParam);
    return {.control = bar ? static_cast<ControlId>(GetDlgCtrlID(bar)) : ControlId::None,
            .window = bar,
            .code = LOWORD(wParam),
            .position = HIWORD(wParam)};
}

/// An access key can press a button while a list is dropped down, which would then float above what the button opens.
void CloseDroppedList(HWND focus) {
    if (GetControlClassKind(focus) != ControlClassKind::ComboBox) return;
    if (SendMessageW(focus, CB_GETDROPPEDSTATE, 0, 0)) SendMessageW(focus, CB_SHOWDROPDOWN, FALSE, 0);
}

/// Over the face that its owner drew, a button that has the focus shows the dotted rectangle that a push button shows,
/// unless the keyboard's cues are hidden.
void DrawButtonFocus(const DRAWITEMSTRUCT& draw) {
    if (draw.CtlType != ODT_BUTTON || (draw.itemState & ODS_FOCUS) == 0 || (draw.itemState & ODS_NOFOCUSRECT) != 0) {
        return;
    }
    RECT focus = draw.rcItem;
    InflateRect(&focus, -GetSystemMetrics(SM_CXEDGE) - 1, -GetSystemMetrics(SM_CYEDGE) - 1);
    if (focus.right > focus.left && focus.bottom > focus.top) DrawFocusRect(draw.hDC, &focus);
}

}  // namespace

CmProc::CmProc(const PageCreation& creation)
    : window_(creation.window),
      parameters_(creation.parameters),
      helpTopic_(MapHelpTopicForProductClass(&creation.parameters.context, creation.helpTopic)),
      scroller_(window_, parameters_.extraHeight),
      contextHelp_(window_, parameters_) {}

void CmProc::SetHelpTopic(StringId topic) {
    helpTopic_ = MapHelpTopicForProductClass(&context(), topic);
}

// --- Routing

INT_PTR CmProc::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Every message that a handler causes resets the window's result, so it is kept here until the handler is done.
    const LRESULT outerResult = std::exchange(messageResult_, 0);
    const bool handled = Route(message, wParam, lParam);
    const LRESULT result = std::exchange(messageResult_, outerResult);
    if (message != WM_NOTIFY || (!handled && result == 0)) return handled;

    SetWindowLongPtrW(window_, DWLP_MSGRESULT, result);
    return TRUE;
}

bool CmProc::Route(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return Initialize();
    case WM_COMMAND: return RouteCommand({ControlId{LOWORD(wParam)}, HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
    case WM_NOTIFY: return OnNotify(*reinterpret_cast<const NMHDR*>(lParam)) && Settle(true);
    case kPageNotifyMessage:
        return lParam != 0 && OnPrivateNotify(*reinterpret_cast<const PageNotifyBlock*>(lParam)) && Settle(true);
    case WM_PAINT: return OnPaint();
    case WM_DRAWITEM: {
        const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const bool drawn = OnDrawItem(ControlId{LOWORD(wParam)}, draw);
        // Whoever drew the face, a page or the item of its button.
        DrawButtonFocus(draw);
        return drawn;
    }
    case WM_MEASUREITEM: return OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    case WM_HSCROLL: return OnHScroll(ScrollRequestOf(wParam, lParam));
    case WM_VSCROLL: return OnVScroll(ScrollRequestOf(wParam, lParam));
    case WM_QUERYNEWPALETTE: return OnQueryNewPalette();
    case WM_CONTEXTMENU: return true;
    case WM_HELP: OnHelp(); return true;
    case WM_MOUSEWHEEL: scroller_.ScrollBy(-GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA); break;
    case WM_PALETTECHANGED: OnPaletteChanged(reinterpret_cast<HWND>(wParam)); break;
    case WM_MOUSEMOVE: {
        const POINT position{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (tooltip_) tooltip_->HitTest(position);
        OnMouseMove(position);
        break;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) HideTip();
        OnActivate(LOWORD(wParam) != WA_INACTIVE);
        break;
    case WM_DESTROY:
        OnDestroy();
        tooltip_.reset();
        break;
    default: break;
    }
    return false;
}

bool CmProc::Initialize() {
    KeepDefaultLookWithFocus(window_);
    OnInitDialog();
    Settle(true);
    return !IsChild(window_, GetFocus());
}

bool CmProc::RouteCommand(const Command& command) {
    const ComboGuard::Pass pass(comboGuard_, command);
    if (!pass || !IsMessageHandled(command)) return false;

    const HWND focus = GetFocus();
    if (GetControlClassKind(command.window) == ControlClassKind::Button) CloseDroppedList(focus);
    if (command.control == control::Ok && !ValidateInput()) return false;

    const bool changed = OnCommand(command);
    if (changed) {
        AfterCommand(command);
        MarkChanged();
        MoveFocusFromDisabledControl(focus, window_);
    }
    return Settle(changed);
}

bool CmProc::Settle(bool changed) {
    if (changed) UpdateControls();
    DisableLockedControls();
    HideHiddenControls();
    // Last, once everything that shows or hides a control has run.
    if (gaps_) gaps_->Apply(window_);
    return changed;
}

void CmProc::KeepGapsClosed(const RECT& area) {
    gaps_.emplace(area);
}

void CmProc::KeepGapsClosedAbove(ControlId below) {
    RECT area{};
    GetClientRect(window_, &area);
    // A page of a sheet has no closing row of its own: the whole page is the area.
    if (item(below) != nullptr) area.bottom = GetDlgItemPlace(window_, below).top;
    gaps_.emplace(area, FitOfGaps());
}

GapCloser::Fit CmProc::FitOfGaps() const {
    if ((GetWindowLongW(window_, GWL_STYLE) & WS_CHILD) == 0) return GapCloser::Fit::ShrinkDialog;
    // A sheet is as large as its largest page, so only one that holds a single page of the driver's own follows it.
    const HWND tabs = PropSheet_GetTabControl(GetParent(window_));
    const bool alone = pageKind() == PageKind::OwnSheetPage && tabs != nullptr && TabCtrl_GetItemCount(tabs) == 1;
    return alone ? GapCloser::Fit::ShrinkSheet : GapCloser::Fit::RaiseBelow;
}

// --- Default handlers

bool CmProc::IsMessageHandled(const Command& command) const {
    switch (GetControlClassKind(command.window)) {
    case ControlClassKind::Button: return command.code == BN_CLICKED;
    case ControlClassKind::ListBox: return command.code == LBN_SELCHANGE;
    case ControlClassKind::Edit: return command.code == EN_KILLFOCUS || command.code == EN_CHANGE;
    case ControlClassKind::ComboBox: {
        // A message box that takes the focus closes the list too, and that is not the user's choice.
        const PCMessage* messages = context().userData().messages();
        const bool interrupted = messages != nullptr && messages->showing() != MessageId::None;
        return command.code == CBN_SELCHANGE || (command.code == CBN_CLOSEUP && !interrupted);
    }
    default: return true;
    }
}

bool CmProc::OnCommand(const Command& command) {
    if (command.control == control::Ok || command.control == control::Cancel) {
        if (pageKind() != PageKind::Dialog) return false;
        Close(std::to_underlying(command.control));
        return true;
    }
    if (command.control == control::Help) {
        ShowHelp();
        return false;
    }
    return command.code == BN_CLICKED && OpenListedWindow(command.control);
}

bool CmProc::OpenListedWindow(ControlId button) const {
    const auto dialogs = GetSubDialogTable();
    const auto dialog = std::ranges::find(dialogs, button, &SubDialogRow::button);
    if (dialog != dialogs.end() && RunSubDialog(dialog->dialog).changed) return true;

    const auto sheets = GetSubSheetTable();
    const auto sheet = std::ranges::find(sheets, button, &SubSheetRow::button);
    return sheet != sheets.end() && RunSubSheet(sheet->sheet, sheet->startPage).changed;
}

bool CmProc::OnNotify(const NMHDR& notification) {
    switch (notification.code) {
    case PSN_SETACTIVE: OnSetActive(); return true;
    case PSN_KILLACTIVE:
        HideTip();
        OnKillActive();
        if (messageResult_ == 0 && !ValidateInput()) SetMessageResult(TRUE);
        return true;
    case PSN_APPLY: OnApply(); return true;
    case PSN_RESET: OnReset(); return true;
    case PSN_HELP: ShowHelp(); return true;
    default: return false;
    }
}

void CmProc::OnApply() {
    if (!takesPartInApply()) return;

    const bool pseudo = context().printer().isPseudo();
    if ((pageKind() == PageKind::FirstDevicePage || pseudo) && !StoreDeviceOptions()) {
        ShowMessage(MessageId::DeviceOptionsNotSaved);
        SetMessageResult(PSNRET_INVALID_NOCHANGEPAGE);
        return;
    }
    PropSheet_UnChanged(GetParent(window_), window_);
    if (pseudo) GetFavourites(context()).AddDefaultToCustomization(settings());
    context().services().SetSheetResult(parameters_);
}

bool CmProc::StoreDeviceOptions() const {
    if (!context().hasPermission()) return true;

    // Through the core, which keeps the user's own account out of what every user of the printer reads.
    if (!context().core().StoreDeviceOptions(context().services().deviceOptions())) return false;
    const Printer& printer = context().printer();
    if (!printer.isPseudo()) printer.RepublishPrinter();
    return true;
}

bool CmProc::OnPrivateNotify(const PageNotifyBlock& block) {
    if (block.code == PageNotifyCode::BeforeMessageBox) {
        HideTip();
        OnBeforeMessageBox();
    } else if (block.code == PageNotifyCode::PreviewChange &&
               OnPreviewChange(static_cast<const PreviewChangeBlock&>(block).click)) {
        // The first device page shows no document, so a preview there changes nothing that the sheet applies.
        if (pageKind() != PageKind::FirstDevicePage) MarkChanged();
        return true;
    }
    return false;
}

bool CmProc::OnVScroll(const ScrollRequest& request) {
    if (request.window == nullptr) scroller_.ScrollPage(request.code, request.position);
    return false;
}

void CmProc::DisableLockedControls() {
    if (context().printer().isPseudo()) {
        Enable(control::AddFavourite, false);
        Enable(control::EditFavourite, false);
        return;
    }
    const CustomizedControlList& locked = context().userData().lockedControls();
    DisableControls(window_, locked.scope, locked.controls);
}

void CmProc::DisableLockedControlsNamedBy(UiFunctionId function, ControlScope withheld) {
    const CustomizedControlList& locked = context().userData().lockedControls();
    const std::optional<CustomizationIdList>& list = context().disableList();
    if (list && std::ranges::find(list->ids, function) != list->ids.end()) {
        if (!list->namesAllowed) DisableControls(window_, withheld, locked.controls);
        return;
    }
    DisableControls(window_, locked.scope, locked.controls);
}

void CmProc::HideHiddenControls() {
    const CustomizedControlList& hidden = context().userData().hiddenControls();
    HideAndDisableControls(window_, hidden.scope, hidden.controls);
}

// --- Services

void CmProc::SetText(ControlId control, ZStringView text) const {
    if (const HWND target = item(control)) SetWindowTextW(target, text.c_str());
}

void CmProc::SetIcon(ControlId control, IconId icon) const {
    SetStaticIcon(window_, control, context().resources().LoadResourceIcon(icon));
}

LRESULT CmProc::Send(ControlId control, UINT message, WPARAM wParam, LPARAM lParam) const {
    const HWND target = item(control);
    return target ? SendMessageW(target, message, wParam, lParam) : 0;
}

void CmProc::FocusAndSelect(ControlId control) const {
    const HWND target = item(control);
    if (target == nullptr) return;
    SetFocus(target);
    if (GetControlClassKind(target) == ControlClassKind::Edit) SendMessageW(target, EM_SETSEL, 0, -1);
}

CmTooltip& CmProc::tooltip() {
    if (!tooltip_) tooltip_ = std::make_unique<CmTooltip>(context(), window_);
    return *tooltip_;
}

void CmProc::HideTip() const {
    if (tooltip_) tooltip_->HideTip();
}

int CmProc::ShowMessage(MessageId message, MessageInsert insert) const {
    return velmo::ShowMessage(context(), window_, message, insert);
}

bool CmProc::RefuseField(ControlId field, MessageId message, MessageInsert insert) const {
    ShowMessage(message, insert);
    FocusAndSelect(field);
    return false;
}

std::optional<int32_t> CmProc::CheckNumber(const NumberCheck& check) const {
    const auto number = ReadCheckedNumber(context(), GetText(check.field), check);
    if (!number) RefuseField(check.field, check.message);
    return number;
}

bool CmProc::CheckNumbers(std::span<const NumberCheck> checks) const {
    return std::ranges::all_of(checks, [this](const NumberCheck& check) { return CheckNumber(check).has_value(); });
}

NumberRange CmProc::SpinRange(ControlId upDown, unsigned decimals) const {
    INT lowest = 0;
    INT highest = -1;
    Send(upDown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lowest), reinterpret_cast<LPARAM>(&highest));
    return {lowest, highest, decimals};
}

SettingsDialogResult CmProc::RunSubDialog(DialogId dialog) const {
    HideTip();
    return RunRegisteredDialog(context(), window_, dialog);
}

SettingsDialogResult CmProc::RunSubSheet(SheetId sheet, size_t startPage) const {
    HideTip();
    return RunRegisteredSheet(context(), window_, sheet, startPage);
}

bool CmProc::takesPartInApply() const {
    return pageKind() == PageKind::HostPage || pageKind() == PageKind::FirstDevicePage ||
           pageKind() == PageKind::Embedded;
}

void CmProc::MarkChanged() const {
    if (!takesPartInApply()) return;
    const HWND page = pageKind() == PageKind::Embedded ? GetParent(window_) : window_;
    PropSheet_Changed(GetParent(page), page);
}

void CmProc::MarkOpenerChanged() const {
    const HWND page = parameters_.opener;
    if (page == nullptr || (GetWindowLongW(page, GWL_STYLE) & WS_CHILD) == 0) return;
    PropSheet_Changed(GetParent(page), page);
}

}  // namespace velmo
