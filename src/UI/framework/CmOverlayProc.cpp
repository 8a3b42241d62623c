/*
 * Lets the user choose whether a job uses no overlay, uses an overlay file or creates one, and
 * keeps the controls in step with that mode. The overlay settings in the record are the common
 * source: handlers change them, and the refresh methods then show texts and radio buttons from
 * them. overlay_ holds the lists of known files; it is loaded when the dialog opens and stored on
 * apply. While it is null, commands go straight to the base class. Enabling by mode has to come
 * before UpdateFormOption, which may narrow it again.
 */
#include "UI/framework/CmOverlayProc.h"

#include <algorithm>

#include "UI/framework/FileChoice.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "core/record/WorkingSettingsRecord.h"
#include "core/stores/DeviceOptionBlock.h"
#include "ids/Overlay.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

// With the terminating zero this makes the 64 bytes of the buffer in TakeEdit; the edit fields are
// limited to the same length.
constexpr int kLongestText = 63;
constexpr int kInfoTabStop = 58;  // dialog units

/// Every control that follows the mode, by the modes in which it is enabled.
struct ModeControl {
    ControlId control;
    bool whenCreating;
    bool whenUsing;
};

// A mode of None disables all of these. OverlayFileInfo, for example, has false and true: greyed
// while a form is created, enabled while one is used.
constexpr ModeControl kModeControls[] = {
    {control::OverlayFileLabel, true, true}, {control::OverlayFiles, true, true},
    {control::BrowseOverlay, true, true},    {control::OverlayFileInfoLabel, false, true},
    {control::OverlayFileInfo, false, true}, {control::OverlayCommentLabel, true, false},
    {control::OverlayComment, true, false},  {control::OverlayFormNameLabel, true, false},
    {control::OverlayFormName, true, false}, {control::OverlaySizeGroup, true, true},
    {control::OverlayFitted, true, true},    {control::OverlayOwnSize, true, true},
    {control::OverlayNote, true, true},
};

}  // namespace

bool CmOverlayProc::IsNetworkPath(std::wstring_view path) {
    if (path.size() < 3) return false;
    if (IsCharAlphaW(path[0]) && path[1] == L':') {
        // GetDriveTypeW wants the root with its trailing backslash, so Z:\forms\a.frm is asked
        // about as Z:\, which is remote when Z: is a mapped network drive.
        const wchar_t root[] = {path[0], L':', L'\\', L'\0'};
        return GetDriveTypeW(root) == DRIVE_REMOTE;
    }
    return path.starts_with(L"\\\\");
}

// --- Life

void CmOverlayProc::OnInitDialog() {
    CmProc::OnInitDialog();
    overlay_ = GetOverlayObject();
    if (overlay_ == nullptr) return;
    // Loading comes first, because the file tables are filled from the entries of overlay_.
    overlay_->Load();
    chosenUse_ = 0;

    ShowOverlayMode();
    FillInitialControls();
    SetListTabStops();
    FillTextFields();
    ShowFormOption();
    EnableByOverlayMode();
    RefreshAfterChange();
    // Runs after EnableByOverlayMode, which enables OverlayOwnSize whenever a form is used; this
    // call disables it again where the form option is locked.
    UpdateFormOption();

    const PDLUserData& user = context().userData();
    // Last of all, since the calls above enable controls by mode and would undo it.
    if (user.isReadOnly() || user.layoutMode() != LayoutMode::Normal) DisableChildControlsExcept(window(), {});
}

void CmOverlayProc::OnDestroy() {
    // Commands that still arrive after this go to the base class alone.
    overlay_ = nullptr;
    CmProc::OnDestroy();
}

void CmOverlayProc::OnSetActive() {
    SetMessageResult(0);
    CmProc::OnSetActive();
}

void CmOverlayProc::OnApply() {
    // The conditions run in order: registering the chosen files must precede Store, and nothing is
    // written when no entry was registered.
    if (overlay_ != nullptr && RegisterChosenForms() && !overlay_->Store()) {
        // The lists only offer files again; the settings are applied all the same.
        TraceNote("The overlay lists could not be stored");
    }
    CmProc::OnApply();
}

// --- Commands

bool CmOverlayProc::OnCommand(const Command& command) {
    if (overlay_ == nullptr) return CmProc::OnCommand(command);

    bool changed = false;
    switch (command.control) {
    case control::OverlayNone:
    case control::OverlayUse:
    case control::OverlayCreate:
        if (command.code != BN_CLICKED) break;
        changed = OnModeClicked(command.control);
        Refresh(false);
        break;
    case control::OverlayFiles:
        if (command.code != CBN_SELCHANGE) break;
        changed = OnFileListCommand(command);
        Refresh(false);
        break;
    case control::BrowseOverlay:
        if (command.code != BN_CLICKED) break;
        changed = BrowseOverlayFile();
        Refresh(true);
        break;
    case control::OverlayComment: changed = OnCommentEdit(command); break;
    case control::OverlayFormName: changed = OnFormNameEdit(command); break;
    case control::OverlayFitted:
    case control::OverlayOwnSize:
        if (command.code == BN_CLICKED) changed = OnFormOptionClick(command.control);
        break;
    case control::RestoreDefaults:
        if (command.code == BN_CLICKED) changed = RestoreOverlaySettings();
        break;
    default: break;
    }
    if (changed) MarkChanged();
    // A change made here counts as handled even if the base class does not take the command;
    // MarkChanged has run by then.
    return CmProc::OnCommand(command) || changed;
}

/// What follows a change of the mode, the list or the file.
void CmOverlayProc::Refresh(bool afterFileChoice) {
    if (!afterFileChoice) EnableByOverlayMode();
    RefreshAfterChange();
    UpdateFormOption();
    ShowFormTexts();
}

// --- Mode, texts and the form option

void CmOverlayProc::ShowOverlayMode() {
    const auto check = [&](ControlId radio) {
        CheckRadioButton(window(), static_cast<int>(control::OverlayNone), static_cast<int>(control::OverlayCreate),
                         static_cast<int>(radio));
    };
    switch (mode()) {
    case OverlayMode::None: return check(control::OverlayNone);
    case OverlayMode::CreateForm: return check(control::OverlayCreate);
    case OverlayMode::UseForm: return check(control::OverlayUse);
    default: return;
    }
}

void CmOverlayProc::EnableByOverlayMode() {
    const OverlayMode current = mode();
    // A mode other than these three leaves the controls as they are instead of disabling them.
    if (current != OverlayMode::None && current != OverlayMode::CreateForm && current != OverlayMode::UseForm) return;
    for (const ModeControl& row : kModeControls) {
        Enable(row.control, current == OverlayMode::CreateForm ? row.whenCreating
                            : current == OverlayMode::UseForm  ? row.whenUsing
                                                               : false);
    }
}

void CmOverlayProc::SetListTabStops() {
    const int stop = kInfoTabStop;
    // With a count of 1, the one distance is repeated across the whole field: stops at 58, 116 and
    // so on.
    Send(control::OverlayFileInfo, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
}

void CmOverlayProc::FillTextFields() {
    ShowTexts(true);
}

void CmOverlayProc::ShowFormTexts() {
    ShowTexts(false);
}

void CmOverlayProc::ShowTexts(bool limit) {
    if (limit) {
        Send(control::OverlayComment, EM_LIMITTEXT, kLongestText);
        Send(control::OverlayFormName, EM_LIMITTEXT, kLongestText);
    }
    const OverlaySettings& overlay = settings().overlay;
    switch (overlay.mode) {
    case OverlayMode::CreateForm:
        SetText(control::OverlayComment, AnsiToWide(FieldText(overlay.comment)));
        SetText(control::OverlayFormName, AnsiToWide(FieldText(overlay.formName)));
        return;
    case OverlayMode::None:
    case OverlayMode::UseForm:
        // Only the fields are emptied; the record keeps its comment and form name, and a later
        // call in CreateForm mode shows what it holds.
        SetText(control::OverlayComment, L"");
        SetText(control::OverlayFormName, L"");
        return;
    default: return;
    }
}

bool CmOverlayProc::OnCommentEdit(const Command& command) {
    return command.code == EN_KILLFOCUS && TakeEdit(control::OverlayComment, settings().overlay.comment);
}

bool CmOverlayProc::OnFormNameEdit(const Command& command) {
    return command.code == EN_KILLFOCUS && TakeEdit(control::OverlayFormName, settings().overlay.formName);
}

/// Takes the text of an edit field into a field of the settings. True when that changed it.
bool CmOverlayProc::TakeEdit(ControlId edit, std::span<char> field) {
    std::wstring text = GetText(edit);
    if (text.size() > kLongestText) text.resize(kLongestText);
    char taken[kLongestText + 1]{};
    WideToAnsiBounded(taken, text);
    // The whole field is compared, zeros included. As the buffer starts out all zero, a shorter
    // text also overwrites the tail of a longer one: Bill over Invoice leaves no trace of the last
    // three letters.
    if (std::ranges::equal(std::span<const char>(taken).first(field.size()), field)) return false;
    std::ranges::fill(field, '\0');
    std::ranges::copy(std::span<const char>(taken).first(std::min(field.size(), std::size(taken))), field.begin());
    return true;
}

void CmOverlayProc::ShowFormOption() {
    const OverlaySettings& overlay = settings().overlay;
    bool ownSize = false;
    switch (overlay.mode) {
    case OverlayMode::CreateForm: ownSize = overlay.flags.has(OverlayFlag::OptionWhenCreating); break;
    case OverlayMode::UseForm:
        ownSize = !IsFormOptionLocked() && overlay.flags.has(OverlayFlag::OptionWhenUsing);
        break;
    default: break;
    }
    SetChecked(control::OverlayFitted, !ownSize);
    SetChecked(control::OverlayOwnSize, ownSize);
}

void CmOverlayProc::UpdateFormOption() {
    // Unlike ShowFormOption, this also corrects the record: without an overlay both flags are
    // cleared, and with a locked option OptionWhenUsing is cleared, so that the settings do not
    // keep a choice that the radio buttons do not show.
    OverlaySettings& overlay = settings().overlay;
    bool ownSize = false;
    switch (overlay.mode) {
    case OverlayMode::None:
        overlay.flags.Clear(OverlayFlag::OptionWhenUsing);
        overlay.flags.Clear(OverlayFlag::OptionWhenCreating);
        break;
    case OverlayMode::CreateForm: ownSize = overlay.flags.has(OverlayFlag::OptionWhenCreating); break;
    case OverlayMode::UseForm:
        if (!IsFormOptionLocked() && overlay.flags.has(OverlayFlag::OptionWhenUsing)) {
            ownSize = true;
        } else {
            overlay.flags.Clear(OverlayFlag::OptionWhenUsing);
        }
        Enable(control::OverlayOwnSize, !IsFormOptionLocked());
        break;
    default: return;
    }
    SetChecked(control::OverlayFitted, !ownSize);
    SetChecked(control::OverlayOwnSize, ownSize);
}

bool CmOverlayProc::OnFormOptionClick(ControlId radio) {
    OverlaySettings& overlay = settings().overlay;
    const Flags<OverlayFlag> before = overlay.flags;
    const bool ownSize = radio == control::OverlayOwnSize;
    // Creating and using have a flag each, so a choice made in one mode does not carry over to the
    // other.
    overlay.flags.Assign(
        overlay.mode == OverlayMode::UseForm ? OverlayFlag::OptionWhenUsing : OverlayFlag::OptionWhenCreating, ownSize);

    const WorkingSettingsRecord& record = settings();
    // True where the page is scaled, laid out two or four to a sheet with a spool mode other than
    // AtHost, or put out on another form than its own. Four pages to a sheet with AtHost do not
    // count by themselves.
    const bool rearranged =
        record.page.layout == PageLayout::Scaled ||
        (record.page.layout == PageLayout::MultiplePages &&
         (record.layout.pagesPerSheet == PagesPerSheet::Two || record.layout.pagesPerSheet == PagesPerSheet::Four) &&
         context().userData().deviceOptions().spoolMode() != SpoolMode::AtHost) ||
        record.page.paper.form != record.page.outputPaper.form;
    if (ownSize && IsChecked(control::OverlayOwnSize) && overlay.mode == OverlayMode::UseForm && rearranged) {
        ShowMessage(MessageId::OverlayFormLayout);
    }
    // A click on the option already in force returns false and marks nothing as changed.
    return overlay.flags != before;
}

// --- Files

bool CmOverlayProc::FillUseFormTable() {
    return FillFormTable(OverlayList::Use);
}

bool CmOverlayProc::FillCreateFormTable() {
    return FillFormTable(OverlayList::Create);
}

bool CmOverlayProc::FillFormTable(OverlayList list) {
    // All rows start hidden, so entries from an earlier filling do not remain when the new list is
    // shorter.
    for (ListOptionRow& row : formTable_) row = ListOptionRow{.shown = false};
    if (overlay_ == nullptr) return false;

    const auto entries = overlay_->entries(list);
    for (size_t index = 0; index < std::min(entries.size(), formTable_.size()); ++index) {
        const std::wstring_view title = FieldText(entries[index].title);
        // The first untitled entry ends the list: with titles A, B, none and D, rows 0 and 1 are
        // shown and D is not.
        if (title.empty()) break;
        formTable_[index] = ListOptionRow{.value = static_cast<int64_t>(index), .text = std::wstring(title)};
    }
    // The placeholder has the value 0, as a first real entry would, so the value alone does not
    // tell them apart.
    if (!formTable_[0].shown) formTable_[0] = ListOptionRow{.value = 0, .text = context().text(text::NoOverlayFiles)};
    return true;
}

bool CmOverlayProc::BrowseOverlayFile() {
    const OverlayMode current = mode();
    if (overlay_ == nullptr || (current != OverlayMode::CreateForm && current != OverlayMode::UseForm)) return false;

    OverlaySettings& overlay = settings().overlay;
    std::wstring folder = AnsiToWide(FieldText(overlay.path));
    const size_t slash = folder.find_last_of(L'\\');
    folder = slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash + 1);
    if (folder.empty()) folder = DocumentsFolder();

    const std::wstring filter = overlay_->fileFilter();
    const std::wstring extension = overlay_->defaultExtension();
    const auto path = ChooseFile(*this, {.use = current == OverlayMode::UseForm ? FileUse::Open : FileUse::Save,
                                         .filter = filter,
                                         .extension = extension,
                                         .folder = folder});
    if (!path || !Overlay::IsUsableFile(*path, current)) return false;

    const OverlayEntry entry = MakeOverlayEntry(*path);
    char stored[sizeof(overlay.path)]{};
    // Both checks come before anything is registered or copied, so a path turned away here leaves
    // the lists and the record as they were.
    if (FieldText(entry.path).empty() || !WideToAnsiBounded(stored, *path)) return false;

    const OverlayList list = current == OverlayMode::UseForm ? OverlayList::Use : OverlayList::Create;
    // Once registered, the file is chosen as entry 0 of its list, so the old index must not be
    // kept.
    if (overlay_->Register(list, entry)) SetChosen(list, 0);
    if (current == OverlayMode::CreateForm && IsNetworkPath(*path)) ShowMessage(MessageId::OverlayOnNetwork);

    std::ranges::copy(stored, overlay.path);
    RefreshAfterFileChoice();
    return true;
}

bool CmOverlayProc::RegisterChosenForms() {
    if (overlay_ == nullptr) return false;
    bool registered = false;
    for (const OverlayList list : {OverlayList::Use, OverlayList::Create}) {
        const auto entries = overlay_->entries(list);
        const size_t chosen = list == OverlayList::Use ? chosenUse_ : chosenCreate_;
        // An empty list is skipped here as well, since a choice of 0 is not below a size of 0.
        if (chosen >= entries.size()) continue;
        const OverlayEntry entry = MakeOverlayEntry(FieldText(entries[chosen].path));
        if (overlay_->Register(list, entry)) {
            registered = true;
            SetChosen(list, 0);
        }
    }
    return registered;
}

bool CmOverlayProc::RestoreOverlaySettings() {
    const OverlaySettings& defaults = context().defaultSettings().overlay;
    OverlaySettings& overlay = settings().overlay;
    std::ranges::copy(defaults.path, overlay.path);
    std::ranges::copy(defaults.comment, overlay.comment);
    std::ranges::copy(defaults.formName, overlay.formName);
    overlay.flags = defaults.flags;
    overlay.mode = defaults.mode;
    overlay.formStore = defaults.formStore;
    overlay.formNumber = defaults.formNumber;

    ShowOverlayMode();
    FillInitialControls();
    FillTextFields();
    EnableByOverlayMode();
    RefreshAfterChange();
    UpdateFormOption();
    // Restoring may have disabled the control that has the focus, which would leave the keyboard
    // without a target; so this follows all the enabling.
    MoveFocusFromDisabledControl(GetFocus(), window());
    return true;
}

}  // namespace velmo
