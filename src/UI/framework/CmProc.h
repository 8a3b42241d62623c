#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "UI/DialogId.h"
#include "UI/controls/CmTooltip.h"
#include "UI/controls/NumberCheck.h"
#include "UI/framework/ComboGuard.h"
#include "UI/framework/PageHelp.h"
#include "UI/framework/PageMessages.h"
#include "UI/framework/PageScroller.h"
#include "base/Com.h"
#include "context/DriverContext.h"
#include "context/PageParameters.h"
#include "context/messages/PCMessage.h"
#include "context/window/Controls.h"
#include "context/window/DialogRunner.h"
#include "context/window/GapCloser.h"

namespace velmo {

/// What the object of a page is made from. A subclass only passes it on.
struct PageCreation {
    HWND window;
    const PageParameters& parameters;
    StringId helpTopic;
};

/// A button that opens a dialog.
struct SubDialogRow {
    ControlId button;
    DialogId dialog;
};

/// A button that opens a property sheet.
struct SubSheetRow {
    ControlId button;
    SheetId sheet;
    size_t startPage = 0;
};

/// The base of every page and dialog, which turns window messages into calls of its handlers. One object serves one
/// window, from WM_INITDIALOG to WM_DESTROY, on the window's thread. A window whose controls are setting items derives
/// from `CmSvProc` instead.
class CmProc {
public:
    explicit CmProc(const PageCreation& creation);
    CmProc(const CmProc&) = delete;
    CmProc& operator=(const CmProc&) = delete;
    virtual ~CmProc() = default;

    /// Answers what a dialog procedure answers.
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    DialogId id() const { return parameters_.dialog; }
    HWND window() const { return window_; }
    PageKind pageKind() const { return parameters_.kind; }
    /// Pixels; 0 where the opening measured none.
    int fontHeight() const { return parameters_.fontHeight; }
    StringId helpTopic() const { return helpTopic_; }
    DriverContext& context() const { return parameters_.context; }

    /// The record that this window edits: for a sub-dialog, its copy.
    WorkingSettingsRecord& settings() const { return *settings_; }
    DeviceRecord& device() const { return context().device(); }

    // --- Controls. One that the template lacks is skipped, and reads as empty or unchecked.

    HWND item(ControlId control) const { return DlgItem(window_, control); }
    std::wstring GetText(ControlId control) const { return GetControlText(item(control)); }
    void SetText(ControlId control, ZStringView text) const;
    void SetText(ControlId control, StringId text) const { SetText(control, context().text(text)); }
    bool IsChecked(ControlId control) const { return Send(control, BM_GETCHECK) == BST_CHECKED; }
    void SetChecked(ControlId control, bool checked) const { Send(control, BM_SETCHECK, checked); }
    void SetIcon(ControlId control, IconId icon) const;
    void Enable(ControlId control, bool enable) const { EnableDlgItem(window_, control, enable); }
    /// Shows and enables, or hides and disables.
    void Show(ControlId control, bool show) const { ShowDlgItem(window_, control, show); }
    LRESULT Send(ControlId control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    /// Gives the control the focus and, when it is an edit field, selects its text.
    void FocusAndSelect(ControlId control) const;

    /// The window's tips. It is told of mouse moves, and hidden whenever the page is left or a message is shown.
    CmTooltip& tooltip();

    // --- Messages and other windows

    /// Answers the button that was chosen.
    int ShowMessage(MessageId message, MessageInsert insert = {}) const;

    /// Shows the message and puts the user back in the field. Always false, so that a check can return it.
    bool RefuseField(ControlId field, MessageId message, MessageInsert insert = {}) const;

    /// The number in a field, in the last decimal place of the unit shown. When the entry is no number or out of
    /// range, the field is refused with the check's message and the answer is empty.
    std::optional<int32_t> CheckNumber(const NumberCheck& check) const;

    /// `CheckNumber` for each, as far as the first that fails.
    bool CheckNumbers(std::span<const NumberCheck> checks) const;

    /// The range of an up-down control, for a check that takes what the field's item allows. One that takes nothing
    /// when the dialog lacks the control.
    NumberRange SpinRange(ControlId upDown, unsigned decimals = 0) const;

    /// Each runs on copies of the settings, which are kept only when the user confirms.
    SettingsDialogResult RunSubDialog(DialogId dialog) const;
    SettingsDialogResult RunSubSheet(SheetId sheet, size_t startPage = 0) const;

    /// Asks the user, and opens the page's topic of the online help.
    void ShowHelp() const { ShowOnlineHelp(context(), window_, helpTopic_); }

    /// Enables the sheet's Apply button. A command that answers true needs no such call.
    void MarkChanged() const;
    /// For a dialog whose settings the page that opened it saves: enables the sheet's Apply button for that page.
    void MarkOpenerChanged() const;

protected:
    /// From now on edits the record that the context edits, whichever this window was opened on.
    void EditContextRecord() { settings_ = &context().settings(); }

    /// For a page whose topic depends on where it was opened from.
    void SetHelpTopic(StringId topic);

    // --- Handlers. An override calls its base, unless it means to keep the message from it.

    /// The first tab stop gets the focus afterwards, unless this has focused a control.
    virtual void OnInitDialog() {}
    virtual void OnDestroy() {}

    /// Whether a command reaches `OnCommand`: clicks, new selections, a combo box closing, and an edit field changing
    /// or losing the focus do.
    virtual bool IsMessageHandled(const Command& command) const;

    /// Opens what the two tables name, shows help, and closes a dialog on OK and Cancel. True when something changed:
    /// the sheet is then told, and `UpdateControls` runs.
    virtual bool OnCommand(const Command& command);
    /// Runs after `OnCommand` answered true, once every override has done its part.
    virtual void AfterCommand(const Command& /*command*/) {}
    virtual std::span<const SubDialogRow> GetSubDialogTable() const { return {}; }
    virtual std::span<const SubSheetRow> GetSubSheetTable() const { return {}; }

    /// Asked before a dialog takes OK, and after `OnKillActive` of a page. False keeps the user where he is.
    virtual bool ValidateInput() { return true; }

    /// Brings the controls up to date after initialisation, and after a command or notification that answered true.
    virtual void UpdateControls() {}

    /// Both apply the customization's lists, after everything that may have enabled or shown a control.
    virtual void DisableLockedControls();
    virtual void HideHiddenControls();
    /// `DisableLockedControls` of a page that a caller's list of functions may name. Where the list names `function`
    /// it decides alone: naming what is allowed, nothing is greyed; naming what is withheld, the customization's
    /// locked controls are taken in `withheld` scope (by default every control but those is greyed).
    void DisableLockedControlsNamedBy(UiFunctionId function, ControlScope withheld = ControlScope::AllExceptListed);

    /// Passes the notifications of a property sheet to the four handlers below. True when it was handled.
    virtual bool OnNotify(const NMHDR& notification);
    virtual void OnSetActive() {}
    virtual void OnKillActive() {}
    /// Tells the system's host that the changes are to be kept; the first device page also stores the device options.
    virtual void OnApply();
    virtual void OnReset() {}

    /// Passes `kPageNotifyMessage` to the two handlers below. True when something changed.
    virtual bool OnPrivateNotify(const PageNotifyBlock& block);
    virtual bool OnPreviewChange(const PreviewNotification& /*click*/) { return false; }
    virtual void OnBeforeMessageBox() {}

    // Each of these answers true when the system is to do no more about the message.

    virtual bool OnPaint() { return false; }
    virtual bool OnDrawItem(ControlId /*control*/, const DRAWITEMSTRUCT& /*draw*/) { return false; }
    virtual bool OnMeasureItem(MEASUREITEMSTRUCT& /*measure*/) { return false; }
    virtual bool OnHScroll(const ScrollRequest& /*request*/) { return false; }
    /// Scrolls a page that was made shorter than its template.
    virtual bool OnVScroll(const ScrollRequest& request);
    virtual bool OnQueryNewPalette() { return false; }

    virtual void OnPaletteChanged(HWND /*changer*/) {}
    virtual void OnActivate(bool /*active*/) {}
    /// In client coordinates.
    virtual void OnMouseMove(POINT /*position*/) {}
    /// F1.
    virtual void OnHelp() { ShowHelp(); }

    /// Sets what the sender of the notification that is being handled gets back; 0 unless this is called.
    void SetMessageResult(LRESULT result) { messageResult_ = result; }
    LRESULT messageResult() const { return messageResult_; }

    /// Ends a modal dialog. Only IDOK keeps what it edited.
    void Close(INT_PTR result) const { EndDialog(window_, result); }

    /// True for a page of a sheet that the host runs, whose Apply and Cancel are the sheet's.
    bool takesPartInApply() const;

    /// From now on, after every change, keeps the group boxes within `area` (client coordinates) free of the holes
    /// that hidden controls would leave: see `GapCloser`.
    void KeepGapsClosed(const RECT& area);
    /// The same for the width of the dialog, from its top down to the row of `below`, such as its OK button, or to
    /// its bottom where it has no such control. A dialog of its own shrinks by what closed, and that row moves up with
    /// its lower edge; so does a sheet of the driver's own around its only page. A page among others keeps its size,
    /// and that row moves up alone.
    void KeepGapsClosedAbove(ControlId below);

private:
    GapCloser::Fit FitOfGaps() const;
    bool Route(UINT message, WPARAM wParam, LPARAM lParam);
    bool Initialize();
    bool RouteCommand(const Command& command);
    bool OpenListedWindow(ControlId button) const;
    bool Settle(bool changed);
    bool StoreDeviceOptions() const;
    void HideTip() const;

    // First, so that whatever a subclass holds of COM is gone before it.
    const ComApartment com_;
    const HWND window_;
    const PageParameters parameters_;
    WorkingSettingsRecord* settings_ = &parameters_.settings;
    StringId helpTopic_;
    ComboGuard comboGuard_;
    PageScroller scroller_;
    ContextHelpRemoval contextHelp_;
    std::unique_ptr<CmTooltip> tooltip_;
    std::optional<GapCloser> gaps_;
    LRESULT messageResult_ = 0;
};

}  // namespace velmo
