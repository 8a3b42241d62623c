#pragma once

#include <optional>

#include "UI/pages/PDLSvBsProc.h"
#include "devinfo/MediaCatalog.h"

namespace velmo {

/// The Paper Source page of Printing Preferences: where each part of the job takes its paper from, and which paper. A
/// device with a media library names the chosen paper on the page and chooses it in the library's dialog.
class PaperSourceProc final : public PDLSvBsProc {
public:
    using PDLSvBsProc::PDLSvBsProc;

private:
    ControlId previewControl() const override;
    void OnInitDialog() override;
    bool IsMessageHandled(const Command& command) const override;
    bool OnCommand(const Command& command) override;
    void OnSetActive() override;
    void OnKillActive() override;
    void OnActivate(bool active) override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;

    bool hasMediaLibrary() const;
    /// The selection that the command leaves, which the record does not yet hold while the list's choice is routed.
    PaperSelection chosenSelection(const Command& command) const;
    bool RouteCommand(const Command& command);
    void RestoreSourceDefaults(const Command& command, bool& changed);
    bool HighlightPart(const Command& command) const;
    bool RunMediaLibrary(ControlId button);
    void FollowPictureChoice();

    void UpdateMediaLibraryRows();
    void UpdateSingleMediaLibraryRow();
    void ShowMediaNameForButton(ControlId button);
    /// The name of the medium chosen for the role. After the library's dialog it is also checked against the paper.
    std::wstring GetMediaNameForRole(MediaLibraryRole role);
    void FocusControlForTopic(StringId topic) const;

    /// Set when the library's dialog was confirmed, so that the next name shown is checked against the paper.
    bool checkMedia_ = false;
};

}  // namespace velmo
