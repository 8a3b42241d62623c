#pragma once

#include <string>
#include <vector>

#include "UI/framework/CmProc.h"
#include "context/window/ThemedIconButton.h"
#include "core/stores/DeviceOptionBlock.h"
#include "device/media/DeviceMediaRow.h"
#include "devinfo/MediaCatalog.h"

namespace velmo {

/// Lets the user choose one medium of the media library, built in or reported by the device, for the paper that
/// `MediaCatalog::role` names. OK stores the choice only when the medium can carry the job as it is set, and leaves
/// the device options as they were when the dialog opened: what a refresh fetched is kept in the user's cache, not in
/// the printer's configuration. Serves the envelope wizard's step, which keeps its choice in the wizard's work block,
/// and the paper pages.
class PCMediaLibrarySettingsProc : public CmProc {
public:
    using CmProc::CmProc;

    /// A medium that the list offers: what it is, and the name it is shown under.
    struct LibraryMedium {
        DeviceMediaRow row;
        std::wstring name;
    };

protected:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(const NMHDR& notification) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    bool ValidateInput() override;
    void DisableLockedControls() override;

private:
    bool forEnvelopeStep() const { return id() == DialogId::EnvelopeMediaLibrary; }
    MediaLibraryRole role() const;

    /// The medium that the paper has now; for tab paper a stored kind reads as its tab medium.
    MediaChoice currentChoice() const;
    void StoreChoice(MediaChoice medium);

    bool OffersNone() const;
    bool IsListed(const DeviceMediaRow& row, bool builtIn) const;
    void CollectMedia();
    void ShowRefreshButton() const;
    void AddColumns() const;
    void FillMediaList() const;
    void AddMediumRow(int index, LPARAM key, std::wstring_view name) const;
    void SortBy(int column);
    void UpdateMediaOkButton() const;
    void Refresh();

    /// Null for the row that chooses no medium.
    const LibraryMedium* selectedMedium(bool& chosen) const;
    bool IsChoiceUsable(const DeviceMediaRow& row) const;
    void ShowHeavyPaperNotice(const DeviceMediaRow& row) const;
    bool ApplyChosenMedia();

    std::vector<LibraryMedium> media_;
    ThemedIconButton refreshButton_;
    DeviceOptionBlock openingOptions_;
    bool envelopesOnly_ = false;
    int sortColumn_ = -1;
    bool descending_ = false;
};

/// The media library of the paper pages.
class MediaLibrarySettingsProc final : public PCMediaLibrarySettingsProc {
public:
    using PCMediaLibrarySettingsProc::PCMediaLibrarySettingsProc;
};

/// The page of a single-function device that shows, for each paper of the paper selection, the medium chosen for it,
/// with a button that opens the media library for that paper.
class PCSFPMediaLibraryProc : public CmProc {
public:
    using CmProc::CmProc;

protected:
    void OnInitDialog() override;
    bool IsMessageHandled(const Command& command) const override;
    bool OnCommand(const Command& command) override;

    void UpdateSFPMediaControls();

private:
    /// The name of the medium of `role`; after a choice, the user is told once when it does not take the paper size.
    std::wstring GetTargetMediaName(MediaLibraryRole role);
    void SFPMediaLibraryButtonTexts(ControlId button);
    void RestoreDefaultMedia() const;

    bool justChosen_ = false;
};

class SFPMediaLibraryProc final : public PCSFPMediaLibraryProc {
public:
    using PCSFPMediaLibraryProc::PCSFPMediaLibraryProc;
};

}  // namespace velmo
