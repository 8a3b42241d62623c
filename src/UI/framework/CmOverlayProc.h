#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "UI/framework/CmProc.h"
#include "context/window/OptionLists.h"
#include "settings/overlays/Overlay.h"

namespace velmo {

/// The base of the overlay page, on which the user chooses whether a job is printed over an overlay form, saved as
/// one, or neither, and picks the file, a comment and a form name. The page edits its settings as the user works; the
/// lists of files chosen before are stored on apply.
///
/// Mode radios, the file list, the texts and the form option each have an operation that the page may replace; the
/// base calls them in the orders that keep the controls in step.
class CmOverlayProc : public CmProc {
public:
    using CmProc::CmProc;

    /// A path on a mapped network drive or of the form "\\server\share".
    static bool IsNetworkPath(std::wstring_view path);

protected:
    static constexpr size_t kFormRows = Overlay::kMaxEntries;

    void OnInitDialog() override;
    void OnDestroy() override;
    bool OnCommand(const Command& command) override;
    void OnSetActive() override;
    void OnApply() override;

    Overlay* overlay() const { return overlay_; }
    OverlayMode mode() const { return settings().overlay.mode; }
    std::span<ListOptionRow> formTable() { return formTable_; }
    void SetChosen(OverlayList list, size_t index) { (list == OverlayList::Use ? chosenUse_ : chosenCreate_) = index; }

    // --- What the page may replace

    /// The store of the files chosen before; null leaves the page without overlay controls.
    virtual Overlay* GetOverlayObject() { return context().userData().overlays(); }
    virtual void ShowOverlayMode();
    /// After the radios: what else the page fills once.
    virtual void FillInitialControls() {}
    virtual void SetListTabStops();
    virtual void FillTextFields();
    virtual void EnableByOverlayMode();
    virtual void RefreshAfterFileChoice() {}
    virtual void RefreshAfterChange() {}
    /// Each answers true when it changed the settings.
    virtual bool OnModeClicked(ControlId /*radio*/) { return false; }
    virtual bool OnFileListCommand(const Command& /*command*/) { return false; }
    virtual bool BrowseOverlayFile();
    virtual bool OnCommentEdit(const Command& command);
    virtual bool OnFormNameEdit(const Command& command);
    virtual bool RestoreOverlaySettings();
    virtual bool IsFormOptionLocked() const { return false; }

    // --- The base's own steps

    /// The form table from the use list, or from the create list. False without a store.
    bool FillUseFormTable();
    bool FillCreateFormTable();
    void ShowFormOption();
    void UpdateFormOption();
    void ShowFormTexts();
    bool OnFormOptionClick(ControlId radio);
    /// Registers the chosen entry of each list again, so that it comes first. False when neither was registered.
    bool RegisterChosenForms();

private:
    bool FillFormTable(OverlayList list);
    void ShowTexts(bool limit);
    bool TakeEdit(ControlId edit, std::span<char> field);
    void Refresh(bool afterFileChoice);

    Overlay* overlay_ = nullptr;
    std::array<ListOptionRow, kFormRows> formTable_;
    size_t chosenUse_ = 0;
    size_t chosenCreate_ = 0;
};

}  // namespace velmo
