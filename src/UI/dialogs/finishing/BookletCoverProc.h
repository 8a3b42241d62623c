#pragma once

#include <string>

#include "UI/framework/CmSvProc.h"
#include "devinfo/MediaCatalog.h"

namespace velmo {

/// The booklet's cover paper, as every product class shows it: the paper sources of the cover and of the other pages
/// and, with a media library, the names of the media chosen for them.
class PCBookletCoverProc : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    bool IsMessageHandled(const Command& command) const override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;

    /// Writes the name of the medium that the media button stands for next to it.
    void SetCoverSourceText(ControlId button);
    /// The name of the medium of the cover (`FirstPage`) or of the other pages. The first name shown after a change in
    /// the media library is also checked against the job's paper.
    std::wstring GetCoverSourceText(MediaLibraryRole role);
    /// With the multi-function media library: shows the media rows of the paper selection.
    void ShowCoverControlsA();
    /// With the single-function media library.
    void ShowCoverControlsB();
    /// Hides the source lists of the paper selection that does not stand.
    void ShowSelectionRows() const;
    /// Checked while the cover takes paper of its own.
    void UpdateCoverCheckBox() const;

    bool hasFullPermission() const;

    /// Set after the media library changed something, so that the next name shown is checked against the paper.
    bool checkMediaOnce_ = false;
};

/// The second page of the booklet sheet: where the booklet's cover paper comes from.
class BookletCoverProc final : public PCBookletCoverProc {
public:
    using PCBookletCoverProc::PCBookletCoverProc;

private:
    bool OnCommand(const Command& command) override;

    bool ChoosePaperMethod(const Command& command);
    void ChooseOwnCoverPaper();
    /// True when the dialog changed the settings.
    bool RunMediaLibrary(ControlId button);
    bool RunSfpMediaLibrary();
    void ActOnTabPaper(MediaLibraryRole role);
};

}  // namespace velmo
