#include "UI/framework/CmSvDetailSettingsProc.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <utility>

#include "UI/controls/ReportList.h"
#include "ids/DetailSettings.h"
#include "ids/FinishingSummary.h"
#include "ids/PageFramework.h"
#include "ids/SettingPages.h"
#include "settings/framework/CmSvMulti.h"
#include "settings/framework/CmSvValues.h"

namespace velmo {
namespace {

/// The shared control that lends itself to an item of this type; none for the types that a list cannot edit.
ControlId SharedControlFor(ControlType type) {
    if (type == ControlType::ComboBox) return control::DetailsValueList;
    if (type == ControlType::Text) return control::DetailsValueText;
    return ControlId::None;
}

std::wstring ValueTextOf(const CmSvItem& item) {
    if (const auto* multi = dynamic_cast<const CmSvMulti*>(&item); multi && multi->hasValue()) {
        return multi->displayText(multi->current());
    }
    if (const auto* text = dynamic_cast<const CmSvString*>(&item)) return text->value();
    return {};
}

/// The letters that the access keys of the dialog's other controls take, in capitals.
std::wstring TakenAccessKeys(HWND dialog, HWND except) {
    std::wstring taken;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (child == except) continue;
        std::array<wchar_t, 128> text{};
        GetWindowTextW(child, text.data(), static_cast<int>(text.size()));
        const std::wstring_view label(text.data());
        for (size_t i = 0; i + 1 < label.size(); ++i) {
            if (label[i] != L'&') continue;
            if (label[i + 1] != L'&') taken += static_cast<wchar_t>(std::towupper(label[i + 1]));
            ++i;
        }
    }
    return taken;
}

/// The prompt of a row names the value control below the list, so it takes the first of its letters that no other
/// control of the dialog takes as its access key, whichever row is chosen.
std::wstring WithFreeAccessKey(std::wstring prompt, std::wstring_view taken) {
    if (prompt.contains(L'&')) return prompt;
    for (size_t i = 0; i < prompt.size(); ++i) {
        const auto letter = static_cast<wchar_t>(std::towupper(prompt[i]));
        if (std::iswalpha(prompt[i]) && !taken.contains(letter)) return prompt.insert(i, 1, L'&');
    }
    return prompt;
}

}  // namespace

CmSvItem* CmSvDetailSettingsProc::itemOf(const DetailRow& row) const {
    CmSvConflict* conflict = manager();
    CmSvGroup* group = conflict ? conflict->FindGroup(this->group()) : nullptr;
    return group ? group->FindItem(row.setting) : nullptr;
}

DetailButton CmSvDetailSettingsProc::ButtonStateOf(const DetailRow& row, const CmSvItem& item) const {
    const auto* multi = dynamic_cast<const CmSvMulti*>(&item);
    if (multi == nullptr || row.buttonStates.empty()) return row.details ? DetailButton::Enabled : DetailButton::Hidden;
    const RecordValue option = multi->current().value;
    const auto state = std::ranges::find(row.buttonStates, option, &DetailButtonState::option);
    return state == row.buttonStates.end() ? DetailButton::Hidden : state->state;
}

void CmSvDetailSettingsProc::ShowDetailsButton(DetailButton state) const {
    Show(control::DetailsButton, state != DetailButton::Hidden);
    Enable(control::DetailsButton, state == DetailButton::Enabled);
}

// --- The list

void CmSvDetailSettingsProc::InitializeList() {
    const ReportList list(item(control::DetailsList));
    list.AddNameValueColumns(context().text(text::ColumnName), context().text(text::ColumnSetting));
    list.AddStyles(LVS_EX_FULLROWSELECT);

    const auto rows = GetDetailRows();
    ownControls_.assign(rows.size(), ControlId::None);
    for (size_t index = 0; index < rows.size(); ++index) {
        if (const CmSvItem* found = itemOf(rows[index])) ownControls_[index] = found->controlId();
    }
}

void CmSvDetailSettingsProc::FillList() {
    const ReportList list(item(control::DetailsList));
    const auto rows = GetDetailRows();
    list.Clear();
    std::optional<DetailButton> button;
    for (size_t index = 0; index < rows.size(); ++index) {
        const CmSvItem* found = itemOf(rows[index]);
        list.AddRow({context().text(rows[index].name), found ? ValueTextOf(*found) : std::wstring()});
        if (found && index == selected_) button = ButtonStateOf(rows[index], *found);
    }
    if (!selected_ || *selected_ >= rows.size()) return;
    list.SelectRow(static_cast<int>(*selected_));
    ShowDetailsButton(button.value_or(DetailButton::Hidden));
}

void CmSvDetailSettingsProc::BindSelectedRow() {
    CmSvConflict* conflict = manager();
    const auto rows = GetDetailRows();
    if (!selected_ || *selected_ >= rows.size() || conflict == nullptr) return;

    // Only the selected row's item holds a shared control, so that the commands of that control reach it alone.
    ControlId bound = ControlId::None;
    DetailButton button = DetailButton::Hidden;
    for (size_t index = 0; index < rows.size(); ++index) {
        CmSvItem* found = itemOf(rows[index]);
        if (found == nullptr || SharedControlFor(found->controlType()) == ControlId::None) continue;
        if (index != *selected_) {
            found->SetControlId(ownControls_[index]);
            continue;
        }
        bound = SharedControlFor(found->controlType());
        found->SetControlId(bound);
        button = ButtonStateOf(rows[index], *found);
        const HWND label = item(control::DetailsValueLabel);
        SetText(control::DetailsValueLabel,
                WithFreeAccessKey(context().text(rows[index].valueLabel), TakenAccessKeys(window(), label)));
    }
    conflict->UpdateGroupControls(window(), group(), Refresh::Fill);

    if (const CmSvItem* selected = itemOf(rows[*selected_]); selected && bound != ControlId::None) {
        Show(control::DetailsValueLabel, selected->visible());
        Enable(control::DetailsValueLabel, selected->visible() && selected->enabled());
    }
    ShowDetailsButton(button);
    // A row whose setting this device lacks has nothing to edit.
    if (bound != control::DetailsValueText) Show(control::DetailsValueText, false);
    if (bound != control::DetailsValueList) Show(control::DetailsValueList, false);
    if (bound == ControlId::None) SetText(control::DetailsValueLabel, L"");

    subDialog_.reset();
    if (const auto details = rows[*selected_].details) subDialog_ = SubDialogRow{control::DetailsButton, *details};
}

void CmSvDetailSettingsProc::ReturnControls() const {
    const auto rows = GetDetailRows();
    for (size_t index = 0; index < rows.size() && index < ownControls_.size(); ++index) {
        CmSvItem* found = itemOf(rows[index]);
        if (found && SharedControlFor(found->controlType()) != ControlId::None) {
            found->SetControlId(ownControls_[index]);
        }
    }
}

// --- Handlers

/// An item whose control this dialog lacks holds none while the dialog is open, so that nothing looks for it here.
void CmSvDetailSettingsProc::ParkAbsentControls() {
    CmSvConflict* conflict = manager();
    CmSvGroup* group = conflict ? conflict->FindGroup(this->group()) : nullptr;
    if (group == nullptr) return;
    std::vector<int> present;
    for (HWND child = GetWindow(window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        present.push_back(GetDlgCtrlID(child));
    }
    for (CmSvItem* found : group->items()) {
        const ControlId own = found->controlId();
        if (own == ControlId::None || std::ranges::find(present, std::to_underlying(own)) != present.end()) continue;
        parked_.emplace_back(found, own);
        found->SetControlId(ControlId::None);
    }
}

void CmSvDetailSettingsProc::RestoreParkedControls() {
    for (const auto& [found, own] : parked_) found->SetControlId(own);
    parked_.clear();
}

void CmSvDetailSettingsProc::OnInitDialog() {
    ParkAbsentControls();
    CmSvProc::OnInitDialog();
    const bool wasRefreshing = std::exchange(refreshing_, true);
    InitializeList();
    selected_ = GetDetailRows().empty() ? std::nullopt : std::optional<size_t>(0);
    if (!selected_) {
        ShowDetailsButton(DetailButton::Hidden);
        Show(control::DetailsValueList, false);
        Show(control::DetailsValueText, false);
    }
    BindSelectedRow();
    FillList();
    refreshing_ = wasRefreshing;
}

const DetailRow* CmSvDetailSettingsProc::selectedRow() const {
    const auto rows = GetDetailRows();
    return selected_ && *selected_ < rows.size() ? &rows[*selected_] : nullptr;
}

void CmSvDetailSettingsProc::RefreshList() {
    const bool wasRefreshing = std::exchange(refreshing_, true);
    FillList();
    refreshing_ = wasRefreshing;
}

void CmSvDetailSettingsProc::OnDestroy() {
    CmSvProc::OnDestroy();
    ReturnControls();
    RestoreParkedControls();
}

bool CmSvDetailSettingsProc::OnCommand(const Command& command) {
    if (refreshing_) return false;
    const bool handled = CmSvProc::OnCommand(command);
    if (!handled) return false;

    refreshing_ = true;
    if (command.control == control::RestoreDefaults) BindSelectedRow();
    FillList();
    refreshing_ = false;
    return handled;
}

bool CmSvDetailSettingsProc::OnNotify(const NMHDR& notification) {
    if (notification.idFrom != std::to_underlying(control::DetailsList) || notification.code != LVN_ITEMCHANGED) {
        return CmSvProc::OnNotify(notification);
    }
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(notification);
    if (refreshing_ || (change.uNewState & LVIS_SELECTED) == 0 || change.iItem < 0 ||
        std::cmp_equal(change.iItem, selected_.value_or(SIZE_MAX))) {
        return false;
    }
    selected_ = static_cast<size_t>(change.iItem);
    refreshing_ = true;
    BindSelectedRow();
    refreshing_ = false;
    return false;
}

std::span<const SubDialogRow> CmSvDetailSettingsProc::GetSubDialogTable() const {
    if (!subDialog_) return {};
    return {&*subDialog_, 1};
}

}  // namespace velmo
