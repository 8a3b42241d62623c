#include "UI/framework/CmSvProc.h"

#include <utility>

#include "settings/groups/PDLSvConflict.h"

namespace velmo {

CmSvConflict* CmSvProc::manager() const {
    return context().userData().conflict();
}

std::optional<CmSvPage> CmSvProc::items() const {
    if (manager() == nullptr) return std::nullopt;
    return CmSvPage(*manager(), window(), group());
}

// --- Operations on the items

bool CmSvProc::IsItemVisible(SettingId setting) const {
    return manager() != nullptr && manager()->IsItemVisible(setting);
}

void CmSvProc::Commit(std::initializer_list<SettingId> settings) const {
    if (manager() == nullptr) return;
    for (const SettingId setting : settings) {
        if (CmSvItem* found = manager()->FindItem(setting)) manager()->CommitItemChange(*found);
    }
}

void CmSvProc::CommitSilently(std::initializer_list<SettingId> settings) const {
    if (manager() == nullptr) return;
    const CmSvConflict::Silence silence(*manager());
    Commit(settings);
}

void CmSvProc::LoadItems(std::initializer_list<SettingId> settings) const {
    if (manager() != nullptr) manager()->LoadItemsFromRecord(this->settings(), settings);
}

void CmSvProc::RedrawChanges() const {
    if (manager() != nullptr) manager()->UpdateGroupControls(window(), group(), Refresh::Change);
}

void CmSvProc::RefreshPage() const {
    if (manager() != nullptr) manager()->InitializePage(window(), group());
}

void CmSvProc::ReloadGroup() const {
    if (manager() != nullptr) manager()->ReloadGroupFromRecord(window(), group());
}

/// The items still hold what was entered in a dialog that has since been cancelled, and must not show it here.
void CmSvProc::ForgetCancelledEdits() const {
    if (manager() != nullptr && std::exchange(manager()->pageFlags().reloadPending, false)) {
        manager()->ReloadFromWorkingRecord();
    }
}

// --- Handlers

void CmSvProc::OnInitDialog() {
    ForgetCancelledEdits();
    if (const auto page = items()) page->OnInitDialog();
}

bool CmSvProc::OnCommand(const Command& command) {
    const bool opened = CmProc::OnCommand(command);
    const auto page = items();
    return (page && page->OnCommand(command.control)) || opened;
}

bool CmSvProc::OnNotify(const NMHDR& notification) {
    if (CmProc::OnNotify(notification)) return true;

    const auto page = items();
    if (!page || !page->OnNotify(notification)) return false;
    // The item has taken the step, so the up-down control must not.
    SetMessageResult(TRUE);
    MarkChanged();
    return true;
}

void CmSvProc::OnSetActive() {
    ForgetCancelledEdits();
    if (const auto page = items()) page->OnSetActive();
}

void CmSvProc::OnKillActive() {
    if (const auto page = items()) page->OnKillActive();
}

void CmSvProc::OnApply() {
    CmProc::OnApply();
    if (const auto page = items()) page->OnApply();
}

void CmSvProc::OnReset() {
    const auto page = items();
    if (page && !takesPartInApply()) page->OnDialogReset();
}

bool CmSvProc::OnPreviewChange(const PreviewNotification& click) {
    const auto page = items();
    return page && page->OnPreviewChange(previewLayer(), click);
}

bool CmSvProc::OnDrawItem(ControlId /*control*/, const DRAWITEMSTRUCT& draw) {
    if (const auto page = items()) page->OnDrawItem(draw);
    return false;
}

bool CmSvProc::OnMeasureItem(MEASUREITEMSTRUCT& measure) {
    if (const auto page = items()) page->OnMeasureItem(measure);
    return false;
}

bool CmSvProc::OnHScroll(const ScrollRequest& request) {
    const auto page = items();
    return page && page->OnHScroll(request.control, request.code);
}

bool CmSvProc::OnVScroll(const ScrollRequest& request) {
    CmProc::OnVScroll(request);
    const auto page = items();
    return page && request.window != nullptr && page->OnVScroll(request.control);
}

}  // namespace velmo
