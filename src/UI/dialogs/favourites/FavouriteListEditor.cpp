#include "UI/dialogs/favourites/FavouriteListEditor.h"

#include <windowsx.h>

#include <algorithm>

#include "UI/dialogs/favourites/FavouriteFiles.h"
#include "UI/favourites/PDLCmBsProc.h"
#include "context/window/OptionLists.h"
#include "context/window/Scaling.h"
#include "ids/Favourites.h"
#include "settings/favourites/Profile.h"

namespace velmo {

FavouriteListEditor::FavouriteListEditor(const CmProc& dialog, ProfileKind kind) : dialog_(dialog), kind_(kind) {}

void FavouriteListEditor::Load() {
    dialog_.Send(control::FavouriteList, LB_SETITEMHEIGHT, 0, ScaleByScreenDpiY(dialog_.context(), 20));
    stored_ = GetFavourites(dialog_.context()).List(kind_);
    rows_.clear();
    for (const FavouriteEntry& entry : stored_) rows_.push_back({entry, entry.name});
    Fill({});
}

/// The rows are listed in their order; an entry's item data is its row's index.
void FavouriteListEditor::Fill(std::wstring_view select) {
    const HWND list = dialog_.item(control::FavouriteList);
    ListBox_ResetContent(list);
    int chosen = 0;
    for (size_t index = 0; index < rows_.size(); ++index) {
        const int entry = ListBox_AddString(list, rows_[index].entry.name.c_str());
        ListBox_SetItemData(list, entry, index);
        if (rows_[index].entry.name == select) chosen = entry;
    }
    ListBox_SetCurSel(list, rows_.empty() ? -1 : chosen);
    ShowSelection();
}

std::optional<size_t> FavouriteListEditor::selectedRow() const {
    const HWND list = dialog_.item(control::FavouriteList);
    const int entry = ListBox_GetCurSel(list);
    if (entry < 0) return std::nullopt;
    const auto index = static_cast<size_t>(ListBox_GetItemData(list, entry));
    return index < rows_.size() ? std::optional(index) : std::nullopt;
}

const FavouriteEntry* FavouriteListEditor::selected() const {
    const auto row = selectedRow();
    return row ? &rows_[*row].entry : nullptr;
}

void FavouriteListEditor::ShowSelection() const {
    const FavouriteEntry* entry = selected();
    // An empty list has nothing to choose, and its note says so.
    dialog_.Enable(control::FavouriteList, !rows_.empty());
    if (rows_.empty()) {
        dialog_.SetText(control::FavouriteDescription, text::NoFavourites);
    } else {
        dialog_.SetText(control::FavouriteDescription, entry ? ZStringView(entry->comment) : ZStringView(L""));
    }
    dialog_.Enable(control::DeleteFavourite, entry != nullptr);
    dialog_.Enable(control::ExportFavourite, entry != nullptr);
}

bool FavouriteListEditor::isNameTaken(std::wstring_view name, const Row* except) const {
    return std::ranges::any_of(rows_, [&](const Row& row) { return &row != except && row.entry.name == name; });
}

bool FavouriteListEditor::OnCommand(const Command& command) {
    if (command.control == control::FavouriteList && command.code == LBN_SELCHANGE) ShowSelection();
    if (command.code != BN_CLICKED) return false;
    if (command.control == control::DeleteFavourite) return DeleteSelected();
    if (command.control == control::ImportFavourite) return Import();
    if (command.control == control::ExportFavourite) ExportSelected();
    return false;
}

bool FavouriteListEditor::RenameSelected(ControlId nameField) {
    const auto index = selectedRow();
    if (!index) return false;
    Row* row = &rows_[*index];
    const std::wstring name = dialog_.GetText(nameField);
    if (name == row->entry.name) return false;
    if (!FavouriteEntry::IsValidName(name)) return dialog_.RefuseField(nameField, MessageId::FavouriteNameInvalid);
    if (isNameTaken(name, row)) return dialog_.RefuseField(nameField, MessageId::FavouriteNameTaken, ZStringView(name));
    row->entry.name = name;
    Fill(name);
    return true;
}

bool FavouriteListEditor::DeleteSelected() {
    const auto row = selectedRow();
    if (!row || dialog_.ShowMessage(MessageId::ConfirmDeleteFavourite, ZStringView(rows_[*row].entry.name)) != IDYES) {
        return false;
    }
    rows_.erase(rows_.begin() + static_cast<ptrdiff_t>(*row));
    Fill({});
    return true;
}

bool FavouriteListEditor::full() const {
    return rows_.size() >= Profile::kMaxPerKind;
}

bool FavouriteListEditor::isNameTaken(std::wstring_view name, std::wstring_view except) const {
    return name != except && isNameTaken(name, nullptr);
}

void FavouriteListEditor::Put(FavouriteEntry entry, std::wstring_view replacing) {
    entry.kind = kind_;
    const std::wstring name = entry.name;
    if (!replacing.empty() && replacing != name) {
        std::erase_if(rows_, [&](const Row& row) { return row.entry.name == replacing; });
    }
    const auto same = std::ranges::find_if(rows_, [&](const Row& row) { return row.entry.name == name; });
    if (same != rows_.end()) {
        *same = {std::move(entry), {}};
    } else {
        rows_.push_back({std::move(entry), {}});
    }
    Fill(name);
}

bool FavouriteListEditor::Import() {
    const auto path = ChooseFavouriteToImport(dialog_);
    if (!path) return false;
    auto entry = ReadFavouriteFile(dialog_.context().core(), *path);
    if (!entry) {
        dialog_.ShowMessage(MessageId::FavouriteUnreadable);
        return false;
    }
    if (isNameTaken(entry->name, nullptr)) {
        if (dialog_.ShowMessage(MessageId::ConfirmReplaceFavourite, ZStringView(entry->name)) != IDYES) return false;
    } else if (full()) {
        dialog_.ShowMessage(MessageId::TooManyFavourites, static_cast<int32_t>(Profile::kMaxPerKind));
        return false;
    }
    Put(std::move(*entry));
    return true;
}

void FavouriteListEditor::ExportSelected() const {
    const FavouriteEntry* entry = selected();
    if (entry == nullptr) return;
    const auto path = ChooseFavouriteExportPath(dialog_, entry->name);
    if (path && !WriteFavouriteFile(*path, *entry)) dialog_.ShowMessage(MessageId::FavouriteNotExported);
}

std::vector<FavouriteEntry> FavouriteListEditor::current() const {
    std::vector<FavouriteEntry> entries;
    entries.reserve(rows_.size());
    for (const Row& row : rows_) entries.push_back(row.entry);
    return entries;
}

bool FavouriteListEditor::Save() {
    Profile& favourites = GetFavourites(dialog_.context());
    bool saved = true;
    for (const FavouriteEntry& entry : stored_) {
        const bool kept = std::ranges::any_of(
            rows_, [&](const Row& row) { return row.storedName == entry.name && row.entry.name == entry.name; });
        if (!kept) saved = favourites.Delete(entry.name, entry.kind) && saved;
    }
    for (const Row& row : rows_) {
        if (row.storedName != row.entry.name) saved = favourites.Save(row.entry) && saved;
    }
    if (saved) return true;

    dialog_.ShowMessage(MessageId::FavouriteNotSaved);
    Load();
    return false;
}

void FavouriteListEditor::FollowRenames(WorkingSettingsRecord& settings) const {
    for (const Row& row : rows_) {
        if (row.storedName.empty() || row.storedName == row.entry.name) continue;
        FavouriteEntry before = row.entry;
        before.name = row.storedName;
        if (before.isOriginOf(settings)) SetFieldText(settings.favorite.name, row.entry.name);
    }
}

bool FavouriteListEditor::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) const {
    if (control != control::FavouriteList || static_cast<int>(draw.itemID) < 0 || draw.itemData >= rows_.size()) {
        return false;
    }
    const FavouriteEntry& entry = rows_[draw.itemData].entry;
    return DrawSettingComboItem(dialog_.context(), draw,
                                {.picture = OptionPicture<IconId>{GetFavouriteIcon(entry.icon)}, .text = entry.name});
}

}  // namespace velmo
