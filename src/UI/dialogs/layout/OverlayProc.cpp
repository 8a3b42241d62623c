#include "UI/dialogs/layout/OverlayProc.h"

#include <algorithm>

#include "base/Text.h"
#include "core/record/WorkingSettingsRecord.h"
#include "ids/Overlay.h"

namespace velmo {

bool OverlayProc::OnModeClicked(ControlId radio) {
    const OverlayMode chosen = radio == control::OverlayUse      ? OverlayMode::UseForm
                               : radio == control::OverlayCreate ? OverlayMode::CreateForm
                                                                 : OverlayMode::None;
    WorkingSettingsRecord& record = settings();
    if (record.overlay.mode == chosen) return false;
    record.overlay.mode = chosen;
    // This page works with files; forms kept on the device are chosen elsewhere.
    record.pdl.overlay.useLocation = record.pdl.overlay.createLocation = FormLocation::File;
    return true;
}

/// Choosing a file of the list makes it the settings' file.
bool OverlayProc::OnFileListCommand(const Command& /*command*/) {
    const OverlayList list = mode() == OverlayMode::UseForm ? OverlayList::Use : OverlayList::Create;
    const int selected = static_cast<int>(Send(control::OverlayFiles, CB_GETCURSEL));
    const auto* row = reinterpret_cast<const ListOptionRow*>(Send(control::OverlayFiles, CB_GETITEMDATA, selected));
    const auto entries = overlay()->entries(list);
    if (selected < 0 || row == nullptr || row == reinterpret_cast<const ListOptionRow*>(CB_ERR) ||
        static_cast<size_t>(row->value) >= entries.size()) {
        return false;
    }

    const size_t index = static_cast<size_t>(row->value);
    char path[sizeof(OverlaySettings::path)]{};
    if (!WideToAnsiBounded(path, FieldText(entries[index].path))) return false;
    SetChosen(list, index);
    char(&stored)[sizeof(OverlaySettings::path)] = settings().overlay.path;
    if (std::ranges::equal(path, stored)) return false;
    std::ranges::copy(path, stored);
    return true;
}

/// The files of the current mode, with the one that the settings name selected.
void OverlayProc::FillFileList() {
    const bool using_ = mode() == OverlayMode::UseForm;
    if (!(using_ ? FillUseFormTable() : FillCreateFormTable())) return;

    const std::wstring path = AnsiToWide(FieldText(settings().overlay.path));
    const auto entries = overlay()->entries(using_ ? OverlayList::Use : OverlayList::Create);
    const auto found = std::ranges::find_if(
        entries, [&](const OverlayEntry& entry) { return EqualsIgnoringCase(FieldText(entry.path), path); });
    // A file that the settings do not name is not shown as theirs: the list then shows none, or the row that says
    // that there is none to show.
    constexpr int64_t kNone = -1;
    const int64_t chosen = found != entries.end() ? found - entries.begin() : entries.empty() ? 0 : kNone;
    FillComboFromOptionTable(context(), item(control::OverlayFiles), chosen, formTable());
    ShowFileInfo();
}

/// "File:" and "Folder:" of the settings' file, one to a line, or nothing without one.
void OverlayProc::ShowFileInfo() {
    const std::wstring path = AnsiToWide(FieldText(settings().overlay.path));
    const size_t slash = path.find_last_of(L'\\');
    if (path.empty()) return SetText(control::OverlayFileInfo, L"");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
    SetText(control::OverlayFileInfo, context().text(text::OverlayFileTitle) + L"\t" + name + L"\r\n" +
                                          context().text(text::OverlayFileFolder) + L"\t" + folder);
}

}  // namespace velmo
