#pragma once

#include <memory>

#include "UI/favourites/PDLCmBsProc.h"
#include "UI/framework/CmSvProc.h"
#include "UI/pages/OutputMethodControl.h"
#include "UI/preview/PagePreview.h"

namespace velmo {

/// The base of the pages of Printing Preferences. It serves what they have in common: the favourites strip, the output
/// method, the summary button, the preview, and the warnings that are given when the settings are applied.
class PDLSvBsProc : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

    /// Null on a page that has none.
    PagePreview* preview() const { return preview_.get(); }
    void RefreshPreview() const;

    /// What a command did, as far as the favourites strip is concerned.
    struct FavouriteState {
        /// The user changed a setting, so the favourite shows as modified.
        bool touched = false;
        /// The list or all the settings were replaced, so the page is filled as on activation.
        bool changed = false;
    };

    /// For a command that a page handles without its base. The preview is refreshed in any case.
    void RefreshFavoriteState(FavouriteState state);

protected:
    /// The control in which the preview is drawn.
    virtual ControlId previewControl() const;

    /// Runs on every activation, once the controls are filled.
    virtual void RefreshOnActivate() {}

    /// Checks the copies and the scaling, as far as the page has them. False when one of the fields was refused.
    bool ValidateNumberFields() const;

    void OnInitDialog() override;
    void OnDestroy() override;
    bool IsMessageHandled(const Command& command) const override;
    bool OnCommand(const Command& command) override;
    void AfterCommand(const Command& command) override;
    bool OnNotify(const NMHDR& notification) override;
    void DisableLockedControls() override;
    void HideHiddenControls() override;
    void OnSetActive() override;
    void OnKillActive() override;
    void OnApply() override;
    bool OnPreviewChange(const PreviewNotification& click) override;
    void OnBeforeMessageBox() override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    bool OnQueryNewPalette() override;
    void OnPaletteChanged(HWND changer) override;
    void OnActivate(bool active) override;

private:
    void AddTools();
    bool RouteCommand(const Command& command);
    bool RunSharedButton(ControlId button, FavouriteState& favourite);
    bool AddFavorite();
    void FollowOutputMethod();
    void ForgetOverlay() const;
    void FollowFavourite(bool chosen);
    void HidePreviewTip() const;

    PDLCmBsProc favourites_{*this};
    OutputMethodControl outputMethod_{*this};
    std::unique_ptr<PagePreview> preview_;
};

}  // namespace velmo
