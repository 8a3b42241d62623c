#pragma once

#include <initializer_list>
#include <optional>

#include "UI/framework/CmProc.h"
#include "settings/conflict/CmSvConflict.h"
#include "settings/pages/CmSvPage.h"

namespace velmo {

/// A page or dialog whose controls are the setting items of the group that has its number. It serves a plain dialog as
/// it is. In an entry that has no items it behaves like `CmProc`, and the operations below do nothing.
class CmSvProc : public CmProc {
public:
    using CmProc::CmProc;

    GroupId group() const { return GroupId{std::to_underlying(id())}; }
    CmSvConflict* manager() const;

    /// False for an item that does not exist.
    bool IsItemVisible(SettingId setting) const;

    /// Stores each item and runs the rules for it, in this order. An id without an item is skipped.
    void Commit(std::initializer_list<SettingId> settings) const;

    /// The same without the rules' messages, for what merely follows from the user's change.
    void CommitSilently(std::initializer_list<SettingId> settings) const;

    /// Lets items take what the page itself wrote into the record.
    void LoadItems(std::initializer_list<SettingId> settings) const;

    /// Writes the controls whose items have changed.
    void RedrawChanges() const;

    /// Initializes and reloads every item of the context, runs the rules afresh and redraws what changed here.
    void RefreshPage() const;

    /// The same for the items of this page's group only.
    void ReloadGroup() const;

protected:
    /// Which of the preview's buttons the page takes, and what follows a click.
    virtual PageLayer previewLayer() const { return PageLayer::Pcl6; }

    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(const NMHDR& notification) override;
    void OnSetActive() override;
    void OnKillActive() override;
    void OnApply() override;
    void OnReset() override;
    bool OnPreviewChange(const PreviewNotification& click) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    bool OnMeasureItem(MEASUREITEMSTRUCT& measure) override;
    bool OnHScroll(const ScrollRequest& request) override;
    bool OnVScroll(const ScrollRequest& request) override;

private:
    std::optional<CmSvPage> items() const;
    void ForgetCancelledEdits() const;
};

}  // namespace velmo
