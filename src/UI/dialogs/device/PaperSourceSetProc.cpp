/*
 * Shows the paper sources with a switch for a fixed size, and below them the paper types with a
 * lowest and a highest weight that are edited in place. The fixed size goes straight into the
 * tray's record, when the dialog opens, when a source is selected and when the box is clicked.
 * Weights stay as text in weights_, whose index is the list row, until ValidateInput has passed
 * all of them and ApplySourceTable stores them. Only one edit field exists at a time:
 * BeginWeightEdit creates it over a cell, WeightEditProc filters its input, and EndWeightEdit
 * takes its text back and destroys it.
 */
#include "UI/dialogs/device/PaperSourceSetProc.h"

#include <algorithm>
#include <charconv>

#include "UI/dialogs/paper/PaperSourceInfoProc.h"
#include "context/window/Scaling.h"
#include "device/media/MediaRows.h"
#include "device/media/PaperTypeTable.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperRules.h"
#include "devinfo/MediaCatalog.h"
#include "ids/MediaLibrary.h"
#include "ids/PageFramework.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

constexpr int kMostWeightDigits = 4;

/// The sizes that the device detects by itself in a tray.
bool IsDetectablePaperSize(PaperCode code) {
    // The codes are compared as signed 16-bit numbers, which is what lets the negative entry
    // match.
    constexpr int kDetectable[] = {-3, 0, 1, 6, 7, 9, 11, 13, 4327, 4328};
    return std::ranges::count(kDetectable, static_cast<int16_t>(code)) != 0;
}

/// How a source may hold a size: 0x1 the size may be fixed, 0x2 it may not be changed, 0x4 it is fixed, 0x8 it is
/// not. Nothing when the size says nothing of it.
std::optional<uint32_t> GetSourcePaperFlags(const DriverContext& context, PaperCode code, PaperSource source) {
    const int number = static_cast<int16_t>(code);
    if (number == -3) return std::nullopt;
    // 0x6 is 0x2 and 0x4 together: the size is fixed and the user cannot change that.
    if (code == PaperCode::Custom || (number >= 300 && number <= 4000)) return 0x6;
    const DeviceRecord& device = context.device();
    // When envelopes go into drawer 1 and the envelope feeder is fitted, the feed rule is looked
    // up as for the feeder instead of the drawer.
    const bool envelopeDrawer = source == PaperSource::Drawer1 && context.has(FeatureId::EnvelopeInDrawer1) &&
                                device.feed.envelopeFeeder.isFitted();
    switch (GetPaperFeedCode(context.productClass(), code, envelopeDrawer ? PaperSource::EnvelopeFeeder : source)) {
    // The feed edge decides: short edge only means fixed for good, long edge only means not fixed
    // for good (0x2 and 0x8), and either edge leaves the choice to the user.
    case PaperFeedCode::ShortEdge: return 0x6;
    case PaperFeedCode::LongEdge: return 0xA;
    case PaperFeedCode::EitherEdge: return 0x1;
    default: return std::nullopt;
    }
}

std::optional<uint16_t> WeightOf(std::wstring_view text) {
    // Empty text is no weight at all, which is different from 0: ValidateInput compares only
    // weights that are present.
    if (text.empty()) return std::nullopt;
    uint32_t value = 0;
    for (const wchar_t digit : text) {
        if (digit < L'0' || digit > L'9') return std::nullopt;
        value = value * 10 + static_cast<uint32_t>(digit - L'0');
    }
    // Larger numbers stop at 65535 instead of wrapping round in the 16-bit field of the record.
    return static_cast<uint16_t>(std::min<uint32_t>(value, UINT16_MAX));
}

std::wstring WeightText(uint16_t weight) {
    // The record keeps a missing weight as 0, so 0 shows as an empty cell; ApplySourceTable turns
    // the empty cell back into 0.
    return weight == 0 ? std::wstring() : std::to_wstring(weight);
}

}  // namespace

PCPaperSourceSetProc::~PCPaperSourceSetProc() {
    // The subclass holds a pointer to this object. Taking it off keeps an edit field that is still
    // open from calling into a destroyed page.
    if (editor_ != nullptr) RemoveWindowSubclass(editor_, WeightEditProc, 0);
}

void PCPaperSourceSetProc::OnInitDialog() {
    CmProc::OnInitDialog();
    KeepGapsClosedAbove(control::Ok);
    DeviceRecord& device = this->device();
    // Kept until ApplySourceTable, which hands it back after the set of enabled media has been
    // rebuilt.
    libraryOnly_ = GetMediaEnabledArray(device);

    const HWND sources = item(control::SourceList);
    icons_.emplace(context());
    icons_->MatchRowHeight(sources);
    AddSourceListColumns(context(), sources, SourceListColumnsOf(context()), GetSystemMetrics(SM_CYVTHUMB));
    // The rows must be known before one is selected below, because selecting sends a notification
    // that looks them up by row number.
    sources_ = FillSourceList(context(), sources, SourceListColumnsOf(context()));
    // A source whose size the device cannot detect, and that holds its size, has it fixed.
    for (const WizardSourceRow& row : sources_) {
        for (TrayStatus& tray : device.sourceInfo) {
            if (tray.source != row.sourceId || tray.sourceName[0] == L'\0') continue;
            const auto flags = GetSourcePaperFlags(context(), tray.paper, tray.source);
            // With the feature every named source shown in the list is fixed. Otherwise a size
            // with flags 0x6 is, unless the device detects it; 0xA and 0x1 lack the bit 0x4 and
            // leave the tray as it was.
            if (context().has(FeatureId::FixedSourceSizes) ||
                (!IsDetectablePaperSize(tray.paper) && flags && (*flags & 0x4) != 0)) {
                tray.fixedSize = TraySize::Fixed;
            }
        }
    }
    if (!sources_.empty()) {
        ListView_SetItemState(sources, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    FillMediaWeightList();
    const bool offersLoadedOnly = device.shown.has(ShownFlagId::OnlyLoadedPaper);
    Show(control::OnlyLoadedPaper, offersLoadedOnly);
    SetChecked(control::OnlyLoadedPaper, device.functions.has(DeviceFunction::OnlyLoadedPaper));
    // Last, so that nothing shown above is enabled again for a user who may not change the printer.
    if (!context().hasPermission()) {
        const ControlId kept[] = {control::Ok, control::Cancel, control::Help};
        DisableChildControlsExcept(window(), kept);
    }
    // Also covers an empty list, where no selection has called it. It may follow the disabling
    // above, because it checks the permission itself before it enables the box.
    OnSourceSelected();
}

TrayStatus* PCPaperSourceSetProc::selectedTray() {
    return trayOfRow(ListView_GetNextItem(item(control::SourceList), -1, LVNI_SELECTED));
}

TrayStatus* PCPaperSourceSetProc::trayOfRow(int row) {
    if (row < 0 || static_cast<size_t>(row) >= sources_.size()) return nullptr;
    for (TrayStatus& tray : device().sourceInfo) {
        // The first tray without a name ends the search, so a row whose source comes later has no
        // tray.
        if (tray.sourceName[0] == L'\0') break;
        if (tray.source == sources_[static_cast<size_t>(row)].sourceId) return &tray;
    }
    return nullptr;
}

void PCPaperSourceSetProc::OnSourceSelected() {
    TrayStatus* tray = selectedTray();
    const int row = ListView_GetNextItem(item(control::SourceList), -1, LVNI_SELECTED);
    SetText(control::SourceName, row < 0 ? std::wstring() : sources_[static_cast<size_t>(row)].sourceName);
    if (tray == nullptr) {
        // Without a tray there is nothing that the box could switch.
        SetChecked(control::FixedSize, false);
        Enable(control::FixedSize, false);
        return;
    }
    bool enabled = false;
    TraySize state = tray->fixedSize;
    if (context().has(FeatureId::FixedSourceSizes)) {
        state = TraySize::Fixed;
    } else {
        const bool detectable = IsDetectablePaperSize(tray->paper);
        if (const auto flags = GetSourcePaperFlags(context(), tray->paper, tray->source)) {
            // Flags 0x6 and 0xA contain 0x2 and grey the box; 0x1 enables it. Without flags only a
            // size that the device detects leaves the choice open.
            enabled = (*flags & 0x2) == 0 && ((*flags & 0x1) != 0 || detectable);
            if ((*flags & 0x4) != 0) state = TraySize::Fixed;
            if ((*flags & 0x8) != 0) state = TraySize::NotFixed;
        } else {
            enabled = detectable;
        }
    }
    // Whatever else the record held becomes NotFixed, so that after a selection the tray has one
    // of the two states that the box can show.
    if (state != TraySize::Fixed) state = TraySize::NotFixed;
    tray->fixedSize = state;
    SetChecked(control::FixedSize, state == TraySize::Fixed);
    Enable(control::FixedSize, enabled && context().hasPermission());
}

void PCPaperSourceSetProc::OnFixedSizeClicked() {
    TrayStatus* tray = selectedTray();
    if (tray == nullptr) return;
    tray->fixedSize = IsChecked(control::FixedSize) ? TraySize::Fixed : TraySize::NotFixed;
    const HWND list = item(control::SourceList);
    const int row = ListView_GetNextItem(list, -1, LVNI_SELECTED);
    // The icon in the size column depends on the state just written, and the list does not know
    // that it has changed.
    ListView_RedrawItems(list, row, row);
}

/// The size column shows before its text whether the source holds one size only, which the check box switches.
LRESULT PCPaperSourceSetProc::DrawSourceRow(const NMLVCUSTOMDRAW& draw) {
    // Custom drawing goes down in steps: the answer for the whole list asks for each row, the one
    // for a row asks for each cell, and only then does the size cell arrive.
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT) return CDRF_NOTIFYSUBITEMDRAW;
    const int row = static_cast<int>(draw.nmcd.dwItemSpec);
    // Only column 1 is drawn here. Other cells, a row without an entry in sources_, and a list
    // without icons are left to the list view.
    if (draw.nmcd.dwDrawStage != (CDDS_SUBITEM | CDDS_ITEMPREPAINT) || draw.iSubItem != 1 ||
        static_cast<size_t>(row) >= sources_.size() || !icons_ || !*icons_) {
        return CDRF_DODEFAULT;
    }
    const TrayStatus* tray = trayOfRow(row);
    const bool fixed = tray != nullptr && tray->fixedSize == TraySize::Fixed;
    if (!DrawSourceSizeCell(draw, *icons_, fixed, sources_[static_cast<size_t>(row)].sizeName, false)) {
        return CDRF_DODEFAULT;
    }
    // The cell is finished, so the list view must not draw its own text over it.
    return CDRF_SKIPDEFAULT;
}

/// A paper type that is switched off shows its name and weights grey; they cannot be edited.
LRESULT PCPaperSourceSetProc::DrawWeightRow(NMLVCUSTOMDRAW& draw) const {
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT || draw.nmcd.dwItemSpec >= weights_.size()) return CDRF_DODEFAULT;
    if (GetPaperTypeValue(device(), weights_[draw.nmcd.dwItemSpec].media)) return CDRF_DODEFAULT;
    draw.clrText = GetSysColor(COLOR_GRAYTEXT);
    // Tells the list view to take up the colour that was changed in the structure.
    return CDRF_NEWFONT;
}

void PCPaperSourceSetProc::FillMediaWeightList() {
    const HWND list = item(control::MediaWeights);
    ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    RECT client{};
    GetClientRect(list, &client);
    const int width = client.right - GetSystemMetrics(SM_CYVTHUMB);
    const int unit = width / 10;
    const struct {
        // The name column takes what the division leaves over. With 313 pixels the unit is 31, the
        // weight columns get 93 each and the name gets 127.
        StringId title;
        int format;
        int width;
    } kColumns[] = {{text::WeightMediaColumn, LVCFMT_LEFT, width - 6 * unit},
                    {text::WeightLowestColumn, LVCFMT_RIGHT, 3 * unit},
                    {text::WeightHighestColumn, LVCFMT_RIGHT, 3 * unit}};
    for (int i = 0; i < 3; ++i) {
        std::wstring title = context().text(kColumns[i].title);
        const LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT,
                               .fmt = kColumns[i].format,
                               .cx = kColumns[i].width,
                               .pszText = title.data()};
        ListView_InsertColumn(list, i, &column);
    }

    const MediaCatalog catalog(context());
    weights_.clear();
    for (const DeviceMediaRow& medium : catalog.BuildMediaLibraryRows()) {
        const PaperTypeSlot* slot = FindPaperTypeSlot(device(), medium.key.media);
        // A medium without a slot, or with one that is not shown, gets no row. Its weights are
        // therefore never written back either.
        if (slot == nullptr || slot->shown == 0) continue;
        // Each row is added to weights_ together with its list entry, which keeps the two in step:
        // drawing, editing and storing all use the row number as index.
        const WeightRow& row =
            weights_.emplace_back(medium.key.media, WeightText(slot->minWeight), WeightText(slot->maxWeight));
        std::wstring name = catalog.GetBrandMediaDisplayName(medium.key);
        const LVITEMW entry{.mask = LVIF_TEXT | LVIF_PARAM,
                            .iItem = static_cast<int>(weights_.size() - 1),
                            .pszText = name.data(),
                            .lParam = static_cast<LPARAM>(weights_.size() - 1)};
        const int index = ListView_InsertItem(list, &entry);
        std::wstring lowest = row.lowest;
        std::wstring highest = row.highest;
        ListView_SetItemText(list, index, 1, lowest.data());
        ListView_SetItemText(list, index, 2, highest.data());
    }
}

// --- Editing a weight in place

void PCPaperSourceSetProc::BeginWeightEdit(int row, int column) {
    // Column 0 is the name. A double click beside the rows brings row -1, which ends here too.
    if (row < 0 || static_cast<size_t>(row) >= weights_.size() || column < 1 || column > 2) return;
    if (!GetPaperTypeValue(device(), weights_[static_cast<size_t>(row)].media)) return;
    // An edit still open is kept first, as editor_, editRow_ and editColumn_ can describe only
    // one.
    EndWeightEdit(true);

    const HWND list = item(control::MediaWeights);
    // This message takes its input through the rectangle: left says which part of the cell is
    // wanted and top which column. The result replaces both.
    RECT cell{.left = LVIR_LABEL, .top = column};
    if (!SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell))) return;
    InflateRect(&cell, -1, -1);
    const WeightRow& weight = weights_[static_cast<size_t>(row)];
    const std::wstring& text = column == 1 ? weight.lowest : weight.highest;
    // The field is a child of the list, so the cell's coordinates in the list fit without
    // conversion.
    editor_ = CreateWindowExW(
        0, L"EDIT", text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL, cell.left,
        cell.top, cell.right - cell.left, cell.bottom - cell.top, list,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(std::to_underlying(control::WeightEditor))), nullptr, nullptr);
    if (editor_ == nullptr) return;
    editRow_ = row;
    editColumn_ = column;
    SendMessageW(editor_, WM_SETFONT, SendMessageW(list, WM_GETFONT, 0, 0), TRUE);
    SendMessageW(editor_, EM_LIMITTEXT, kMostWeightDigits, 0);
    SendMessageW(editor_, EM_SETSEL, 0, -1);
    SetWindowSubclass(editor_, WeightEditProc, 0, reinterpret_cast<DWORD_PTR>(this));
    SetFocus(editor_);
}

void PCPaperSourceSetProc::EndWeightEdit(bool keep) {
    if (editor_ == nullptr) return;
    // Cleared before the window goes, because destroying a focused window sends WM_KILLFOCUS. A
    // second call then finds no editor and returns, so the text is not taken twice.
    const HWND editor = std::exchange(editor_, nullptr);
    RemoveWindowSubclass(editor, WeightEditProc, 0);
    if (keep) {
        std::wstring text = GetControlText(editor);
        // Text that is no weight empties the cell; the former value does not come back.
        if (!WeightOf(text)) text.clear();
        WeightRow& row = weights_[static_cast<size_t>(editRow_)];
        (editColumn_ == 1 ? row.lowest : row.highest) = text;
        // Both copies are written: weights_ is what gets checked and stored, the list is what the
        // user sees.
        ListView_SetItemText(item(control::MediaWeights), editRow_, editColumn_, text.data());
    }
    DestroyWindow(editor);
    const HWND list = item(control::MediaWeights);
    ListView_SetItemState(list, editRow_, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SetFocus(list);
}

LRESULT CALLBACK PCPaperSourceSetProc::WeightEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                                      UINT_PTR /*id*/, DWORD_PTR self) {
    auto* page = reinterpret_cast<PCPaperSourceSetProc*>(self);
    // Otherwise the dialog would take Enter and Escape for its own buttons, and they would never
    // end the edit.
    if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS | DefSubclassProc(edit, message, wParam, lParam);
    if (message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
        // Enter keeps the text, Escape drops it. The field is destroyed by the call, so the
        // message must not be passed on to it.
        page->EndWeightEdit(wParam == VK_RETURN);
        return 0;
    }
    if (message == WM_PASTE || message == WM_CHAR) {
        // A weight is digits only: a change that brings anything else is undone.
        const std::wstring before = GetControlText(edit);
        // The field handles the key or the paste first and the outcome is checked. This way
        // Backspace passes without a list of permitted keys, and pasted text is judged as a whole.
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        const std::wstring after = GetControlText(edit);
        const std::wstring_view head = std::wstring_view(after).substr(0, kMostWeightDigits);
        if (!std::ranges::all_of(head, [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
            SetWindowTextW(edit, before.c_str());
            SendMessageW(edit, EM_SETSEL, before.size(), before.size());
        }
        return result;
    }
    if (message == WM_KILLFOCUS) {
        // Default handling comes first, because EndWeightEdit destroys the window. Leaving the
        // field by a click elsewhere keeps the weight, as Enter does.
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        page->EndWeightEdit(true);
        return result;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

// --- Messages

bool PCPaperSourceSetProc::OnNotify(const NMHDR& notification) {
    const auto control = static_cast<ControlId>(notification.idFrom);
    if (control == control::SourceList && notification.code == NM_CUSTOMDRAW) {
        SetMessageResult(DrawSourceRow(reinterpret_cast<const NMLVCUSTOMDRAW&>(notification)));
        return false;
    }
    if (control == control::SourceList && notification.code == LVN_ITEMCHANGED) {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(notification);
        if ((change.uNewState & LVIS_SELECTED) != 0) {
            OnSourceSelected();
        } else if ((change.uOldState & LVIS_SELECTED) != 0) {
            // Moving to another row also takes the selection from the old one first. So the loss
            // is only noted here, and a later notification finds out whether a new row was
            // selected.
            lostSelection_ = true;
        }
    } else if (control == control::SourceList && std::exchange(lostSelection_, false)) {
        // A click beside the rows takes the selection away; the source that has the focus keeps it.
        const HWND list = item(control::SourceList);
        if (ListView_GetNextItem(list, -1, LVNI_SELECTED) < 0) {
            const int focused = ListView_GetNextItem(list, -1, LVNI_FOCUSED);
            // With no focused row the search gives -1, which the list view would take as every
            // row; the first row is used instead.
            ListView_SetItemState(list, std::max(focused, 0), LVIS_SELECTED | LVIS_FOCUSED,
                                  LVIS_SELECTED | LVIS_FOCUSED);
        }
    }
    if (control == control::MediaWeights && notification.code == NM_CUSTOMDRAW) {
        SetMessageResult(DrawWeightRow(reinterpret_cast<NMLVCUSTOMDRAW&>(const_cast<NMHDR&>(notification))));
        return false;
    }
    if (control == control::MediaWeights) {
        if (notification.code == NM_DBLCLK) {
            const auto& click = reinterpret_cast<const NMITEMACTIVATE&>(notification);
            BeginWeightEdit(click.iItem, click.iSubItem);
        } else if (notification.code == LVN_BEGINSCROLL) {
            // The field stands at fixed coordinates and would be left over another row once the
            // list has scrolled.
            EndWeightEdit(true);
        }
    }
    return CmProc::OnNotify(notification);
}

bool PCPaperSourceSetProc::OnCommand(const Command& command) {
    if (command.is(control::FixedSize, BN_CLICKED)) OnFixedSizeClicked();
    return CmProc::OnCommand(command);
}

// OK: a weight range whose lowest weight is not below its highest keeps the dialog open on its row.
bool PCPaperSourceSetProc::ValidateInput() {
    // An open edit is taken first, so that the weight just typed is checked and stored with the
    // others.
    EndWeightEdit(true);
    for (size_t i = 0; i < weights_.size(); ++i) {
        const auto lowest = WeightOf(weights_[i].lowest);
        const auto highest = WeightOf(weights_[i].highest);
        // 80 to 80 is refused, 80 to 90 passes, and a range with one end empty is open and passes
        // as well.
        if (lowest && highest && *lowest >= *highest) {
            ShowMessage(MessageId::WeightRangeInvalid);
            const HWND list = item(control::MediaWeights);
            ListView_SetItemState(list, static_cast<int>(i), LVIS_SELECTED | LVIS_FOCUSED,
                                  LVIS_SELECTED | LVIS_FOCUSED);
            ListView_EnsureVisible(list, static_cast<int>(i), FALSE);
            SetFocus(list);
            return false;
        }
    }
    // Reached only when every row has passed, so a refused range leaves the weights in the record
    // untouched.
    ApplySourceTable();
    return true;
}

/// The media of the list keep whether they are offered, and no other medium stays offered; where none of the list is
/// and no media library offers the media, the first of the list is.
void PCPaperSourceSetProc::ApplyEnabledMedia(DeviceRecord& device) const {
    // Collected before the set is emptied below, since the record is the only place that knows
    // which media are offered.
    std::vector<MediaId> offered;
    for (const WeightRow& row : weights_) {
        if (device.enabledMedia.has(row.media)) offered.push_back(row.media);
    }
    if (offered.empty() && !weights_.empty() && !context().has(FeatureId::MfpMediaLibrary) &&
        !context().has(FeatureId::SfpMediaLibrary)) {
        offered.push_back(weights_.front().media);
    }
    // Happens when the list is empty, or when a media library exists and none of the listed media
    // is offered. The record then keeps its set.
    if (offered.empty()) return;
    device.enabledMedia = {};
    for (const MediaId media : offered) device.enabledMedia.Assign(media, true);
}

void PCPaperSourceSetProc::ApplySourceTable() {
    DeviceRecord& device = this->device();
    for (const WeightRow& row : weights_) {
        PaperTypeSlot* slot = FindPaperTypeSlot(device, row.media);
        if (slot == nullptr) continue;
        // An empty cell is stored as 0, which WeightText shows as empty the next time.
        slot->minWeight = WeightOf(row.lowest).value_or(0);
        slot->maxWeight = WeightOf(row.highest).value_or(0);
    }
    ApplyEnabledMedia(device);
    // Must follow ApplyEnabledMedia, which may empty the whole set; what was read when the dialog
    // opened is applied on top.
    SetMediaEnabledFromArray(device, libraryOnly_);
    // When the box is hidden the user had no say, so the function keeps its stored state.
    if (device.shown.has(ShownFlagId::OnlyLoadedPaper)) {
        device.functions.Assign(DeviceFunction::OnlyLoadedPaper, IsChecked(control::OnlyLoadedPaper));
    }
}

}  // namespace velmo
