#include "UI/dialogs/paper/InsertingSheetProc.h"

#include <windowsx.h>

#include "UI/controls/CmTooltip.h"
#include "UI/controls/ReportList.h"
#include "UI/dialogs/paper/CoverAndTabProcs.h"
#include "base/Placeholders.h"
#include "context/Units.h"
#include "context/utility/DecimalText.h"
#include "context/window/Scaling.h"
#include "device/source/PaperSourceList.h"
#include "devinfo/MediaCatalog.h"
#include "ids/MediaAttributes.h"
#include "ids/PaperDialogs.h"
#include "ids/PaperSource.h"
#include "ids/SettingPages.h"
#include "settings/framework/ListControls.h"

namespace velmo {
namespace {

constexpr size_t kLongestPageText = 399;
constexpr size_t kLongestShiftText = 9;
constexpr size_t kLongestCellText = 128;

constexpr SubDialogRow kSubDialogs[] = {{control::TabPaperDetailsButton, DialogId::TabPaperDetails}};

constexpr ControlId kListControls[] = {control::InsertListFrame, control::InsertList,    control::InsertDelete,
                                       control::InsertListLabel, control::InsertPages,   control::InsertPagesLabel,
                                       control::InsertAdd,       control::TabPaperFrame, control::TabPaperNameLabel,
                                       control::TabPaperName};

constexpr ControlId kShiftWidthControls[] = {control::TabInsertWidthLabel, control::TabInsertWidth,
                                             control::TabInsertWidthUnit};

StringId KindText(InsertKind kind) {
    switch (kind) {
    case InsertKind::Sheet: return text::InsertKindSheet;
    case InsertKind::Chapter: return text::InsertKindChapter;
    default: return text::MediaKindTab;
    }
}

}  // namespace

std::span<const SubDialogRow> InsertingSheetProc::GetSubDialogTable() const {
    return kSubDialogs;
}

template <class Value>
Value InsertingSheetProc::chosen(SettingId setting, Value fallback) const {
    const auto* item = manager() ? manager()->Find<CmSvMulti>(setting) : nullptr;
    return item && item->hasValue() ? item->current().value.as<Value>() : fallback;
}

InsertKind InsertingSheetProc::kind() const {
    return chosen(SettingId::InsertSheet, InsertKind::Sheet);
}

PaperSource InsertingSheetProc::source() const {
    return chosen(SettingId::InsertSheetSource, PaperSource::Drawer1);
}

PrintSide InsertingSheetProc::side() const {
    return chosen(SettingId::InsertSheetPrintSide, PrintSide::None);
}

void InsertingSheetProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    KeepGapsClosedAbove(control::Ok);
    Send(control::InsertPages, EM_LIMITTEXT, kLongestPageText);
    // Pages are added on every printer, so the list shows them on every printer, where they can be deleted again.
    SetUpColumns();
    FillList();
    if (context().has(FeatureId::TabPaperInsertion)) {
        ShowTabPaperName();
        if (context().userData().isReadOnly()) {
            for (const ControlId control : kListControls) Enable(control, false);
        }
        SetFocus(item(control::InsertKind));
        // The source and print side shown are those of the first sheet, which the items load.
        if (perPage() && !list().entries().empty()) ReportList(item(control::InsertList)).SelectRow(0);
        // The button's caption may be cut short; its tip says it whole.
        if (context().has(FeatureId::MfpMediaLibrary)) {
            tooltip().AddTool({.control = control::TabPaperLibraryButton, .makeText = GetOwnTipText});
        }
        // The tab sheets' shift is the details dialog's alone.
        for (const ControlId control : kShiftWidthControls) Show(control, false);
    } else {
        ShowTabPaperName();
        Send(control::TabInsertWidth, EM_LIMITTEXT, kLongestShiftText);
        ShowShiftWidth();
    }
    if (tabsBySource()) {
        list().LoadTabPaperFor(source());
        ShowTabPaperName();
    }
    lastKind_ = kind();
    UpdatePageLabel();
    UpdateAddButton();
    UpdateControls();
    UpdateDeleteButton();
}

bool InsertingSheetProc::OnCommand(const Command& command) {
    switch (command.control) {
    case control::InsertPages:
        if (command.code == EN_CHANGE) UpdateAddButton();
        return false;
    case control::InsertAdd:
        if (command.code == BN_CLICKED) AddTypedPages();
        return false;
    case control::InsertDelete:
        if (command.code == BN_CLICKED) DeleteSelected();
        return false;
    case control::TabPaperLibraryButton:
        tooltip().HideTip();
        if (command.code == BN_CLICKED) ChooseTabPaper();
        return false;
    case control::TabPaperDetailsButton: tooltip().HideTip(); break;
    case control::InsertKind:
        if (command.code == CBN_CLOSEUP) FollowClosedKindList();
        if (PutBackDisabledKind()) FillList();
        break;
    case control::Ok:
        // Without a source for each sheet, all take the one that the dialog shows. With one, each sheet has kept its
        // own print side, and the choice goes back to what the record holds.
        if (perPage()) {
            LoadItems({SettingId::InsertSheetPrintSide});
        } else {
            list().StampAll(source(), side());
        }
        break;
    default: break;
    }

    const bool changed =
        command.control == control::TabPaperDetailsButton ? OpenTabPaperDetails(command) : CmSvProc::OnCommand(command);
    if (command.control == control::InsertKind && kind() != lastKind_) FollowKind();
    if ((command.control == control::InsertSource || command.control == control::InsertSide) &&
        command.code == CBN_SELCHANGE && tabsBySource()) {
        list().LoadTabPaperFor(source());
        ShowTabPaperName();
    }
    if (command.control == control::InsertSource || command.control == control::InsertSide) UpdateAddButton();
    lastKind_ = kind();
    if (changed) UpdatePageLabel();
    return changed;
}

/// The shift counts only for tab sheets, and can be changed only while they are chosen.
void InsertingSheetProc::UpdateControls() {
    if (context().has(FeatureId::TabPaperInsertion)) return;
    const bool usable = kind() == InsertKind::Tab && !context().userData().isReadOnly();
    for (const ControlId control : kShiftWidthControls) Enable(control, usable);
}

bool InsertingSheetProc::ValidateInput() {
    // With the list of tab sheets, their shift is checked where it is typed, in the details dialog.
    if (context().has(FeatureId::TabPaperInsertion)) return true;
    if (kind() == InsertKind::Tab && !CheckNumber(shiftCheck())) return false;
    StoreShiftWidth();
    return true;
}

bool InsertingSheetProc::OnNotify(const NMHDR& notification) {
    if (notification.idFrom == std::to_underlying(control::InsertList) && notification.code == LVN_ITEMCHANGED) {
        UpdateDeleteButton();
        return false;
    }
    return CmSvProc::OnNotify(notification);
}

void InsertingSheetProc::SetUpColumns() const {
    const ReportList rows(item(control::InsertList));
    rows.AddStyles(LVS_EX_FULLROWSELECT);
    const auto scaled = [this](int pixels) { return ScaleByScreenDpiX(context(), pixels); };
    const std::wstring page = context().text(text::InsertPageHeading);
    const std::wstring what = context().text(kindHeading());
    if (perPage()) {
        rows.AddColumn(page, scaled(55));
        rows.AddColumn(what, scaled(95));
        rows.AddColumn(context().text(text::InsertSourceHeading), scaled(95));
        rows.AddColumn(context().text(text::InsertSideHeading), scaled(95));
    } else {
        // The kind takes what the page number leaves of the list.
        RECT frame{};
        GetWindowRect(rows.window(), &frame);
        rows.AddColumn(page, scaled(70));
        rows.AddColumn(what, frame.right - frame.left - scaled(95));
    }
}

StringId InsertingSheetProc::kindHeading() const {
    return tabsBySource() ? text::InsertTabPaperHeading : text::InsertKindHeading;
}

std::wstring InsertingSheetProc::KindCell(const InsertSheetEntry& entry) const {
    // Where each source keeps a tab paper of its own, a tab sheet is named by the paper of its source.
    if (entry.kind != InsertKind::Tab || !modes_.tabPerSource || modes_.tabInAllSources) {
        return context().text(KindText(entry.kind));
    }
    const auto medium = list().tabPaperNotedFor(GetSourceIdByIndex(entry.sourceIndex));
    return medium ? MediaCatalog(context()).GetBrandMediaDisplayName(*medium) : std::wstring();
}

void InsertingSheetProc::FillList() const {
    const ReportList rows(item(control::InsertList));
    rows.Clear();
    const auto* sources = manager() ? manager()->Find<CmSvMulti>(SettingId::InsertSheetSource) : nullptr;
    const auto* sides = manager() ? manager()->Find<CmSvMulti>(SettingId::InsertSheetPrintSide) : nullptr;
    const auto textOf = [](const CmSvMulti* item, RecordValue value) {
        const OptionRow* row = item ? item->findByValue(value) : nullptr;
        return row ? item->displayText(*row) : std::wstring();
    };
    for (const InsertSheetEntry& entry : list().entries()) {
        const std::wstring page =
            FillPlaceholders(context().text(text::InsertPageFormat), {std::to_wstring(entry.page)});
        const std::wstring what = KindCell(entry);
        if (perPage()) {
            rows.AddRow(
                {page, what, textOf(sources, GetSourceIdByIndex(entry.sourceIndex)), textOf(sides, entry.printSide)});
        } else {
            rows.AddRow({page, what});
        }
    }
}

bool InsertingSheetProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control != control::InsertList) return CmSvProc::OnDrawItem(control, draw);
    ReportList::DrawRow(draw, kLongestCellText);
    return true;
}

void InsertingSheetProc::UpdatePageLabel() const {
    const bool sheetsOnly = kind() == InsertKind::Sheet && side() == PrintSide::None;
    SetText(control::InsertPagesLabel, sheetsOnly ? text::InsertSheetPagesPrompt : text::InsertPagesPrompt);
}

void InsertingSheetProc::UpdateAddButton() const {
    const bool firstPage = kind() == InsertKind::Tab || modes_.pageOne;
    const auto ranges = ParsePageText(GetText(control::InsertPages), firstPage);
    const bool fits = ranges && (!perPage() || list().AcceptsPages(*ranges, side()));
    Enable(control::InsertAdd, fits && !context().userData().isReadOnly());
}

/// A chosen row can be deleted, by a user who may change the settings.
void InsertingSheetProc::UpdateDeleteButton() const {
    const bool chosen = ReportList(item(control::InsertList)).hasSelection();
    Enable(control::InsertDelete, chosen && !context().userData().isReadOnly());
}

void InsertingSheetProc::ShowTabPaperName() {
    // The first standard tab paper may be stored by its media id; the kind setting knows it as its first type.
    MediaChoice& stored = settings().pdl.paper.tabMedia;
    if (!modes_.tabPerSource && stored == MediaChoice{BrandId::BuiltIn, MediaId::Tab}) stored.media = MediaId{1};
    // No paper of its own leaves the choice to the printer.
    const std::wstring name = MediaCatalog(context()).GetBrandMediaDisplayName(list().chosenTabPaper());
    SetText(control::TabPaperName, name.empty() ? context().text(text::MediaAutomatic) : name);
    // The library or a source may have chosen another tab paper than the list of tab kinds still shows.
    LoadItems({SettingId::IndexPaperType});
    RedrawChanges();
}

void InsertingSheetProc::AddTypedPages() {
    const bool firstPage = kind() == InsertKind::Tab || modes_.pageOne;
    const auto ranges = ParsePageText(GetText(control::InsertPages), firstPage);
    if (!ranges) return;
    InsertSheetList sheets = list();
    const auto refusal = sheets.Add(*ranges, kind(), source(), side());
    settings().pdl.paper.insertSheetCount = static_cast<uint16_t>(sheets.CompactAndSort());
    FillList();
    if (refusal) ShowMessage(*refusal);
    SetText(control::InsertPages, L"");
    FocusAndSelect(control::InsertPages);
    Enable(control::InsertDelete, false);
    MarkChanged();
}

void InsertingSheetProc::DeleteSelected() {
    const ReportList rows(item(control::InsertList));
    if (!rows.hasSelection() || !list().Remove(static_cast<size_t>(rows.selectedRow()))) return;
    FillList();
    Enable(control::InsertDelete, false);
    FocusAndSelect(control::InsertPages);
    UpdateAddButton();
    MarkChanged();
}

const OptionRow* InsertingSheetProc::pickedKind() const {
    const auto* kinds = manager() ? manager()->Find<CmSvList>(SettingId::InsertSheet) : nullptr;
    const HWND combo = item(control::InsertKind);
    return kinds ? kinds->rowAt(combo, ComboBox_GetCurSel(combo)) : nullptr;
}

/// Where each source keeps a tab paper, the sources follow the kind each time the list closes on one that may be had.
void InsertingSheetProc::FollowClosedKindList() {
    const OptionRow* picked = pickedKind();
    if (!modes_.tabPerSource || picked == nullptr || !picked->enabled) return;
    list().FollowKind(picked->value.as<InsertKind>(), source());
    ShowTabPaperName();
}

bool InsertingSheetProc::PutBackDisabledKind() const {
    const auto* kinds = manager() ? manager()->Find<CmSvList>(SettingId::InsertSheet) : nullptr;
    const HWND combo = item(control::InsertKind);
    if (kinds == nullptr) return false;
    const OptionRow* picked = pickedKind();
    if (picked == nullptr || picked->enabled) return false;
    for (int entry = 0; entry < ComboBox_GetCount(combo); ++entry) {
        if (kinds->rowAt(combo, entry) == &kinds->current()) ComboBox_SetCurSel(combo, entry);
    }
    return true;
}

void InsertingSheetProc::FollowKind() {
    InsertSheetList sheets = list();
    if (modes_.tabPerSource) sheets.FollowKind(kind(), source());
    sheets.Clear(kind(), side());
    // Plain sheets start unprinted; chapter pages and tab sheets keep the print side chosen.
    if (kind() == InsertKind::Sheet) LoadItems({SettingId::InsertSheetPrintSide});
    RedrawChanges();
    if (context().has(FeatureId::TabPaperInsertion))
        ReportList(item(control::InsertList)).SetHeading(1, context().text(kindHeading()));
    ShowTabPaperName();
    FillList();
    Enable(control::InsertDelete, false);
    UpdateAddButton();
}

bool InsertingSheetProc::OpenTabPaperDetails(const Command& command) {
    // The details are those of the sheets as the dialog shows them, which entry 0 holds for them only while it is open.
    InsertSheetEntry& first = settings().pdl.paper.insertSheets[0];
    const InsertSheetEntry kept = first;
    first.sourceIndex = static_cast<uint8_t>(GetSourceIndexById(source()));
    first.printSide = side();
    const bool changed = CmSvProc::OnCommand(command);
    InsertSheetEntry& after = settings().pdl.paper.insertSheets[0];
    after.sourceIndex = kept.sourceIndex;
    after.printSide = kept.printSide;
    if (!context().has(FeatureId::TabPaperInsertion)) ShowShiftWidth();
    return changed;
}

/// The record keeps the shift in 0.1 mm; the field shows it in the unit that the record names for it.
void InsertingSheetProc::ShowShiftWidth() const {
    const PdlPaperSettings& paper = settings().pdl.paper;
    const bool inches = paper.tabInsertInInches != 0;
    const auto shift = static_cast<int32_t>(std::min<uint32_t>(paper.tabInsertShift, INT32_MAX));
    const NumberRange range = shiftCheck().range;
    const auto format = [&](int32_t number) { return FormatLocaleDecimal(context(), number, range.decimals); };
    SetText(control::TabInsertWidth, format(inches ? ConvertMmTenthsToInchHundredths(shift) : shift));
    SetText(control::TabInsertWidthUnit,
            context().text(inches ? text::TabShiftUnitInches : text::TabShiftUnitMillimetres));
}

/// A width that is no number is kept as it was: it counts only for tab sheets, which refuse it.
void InsertingSheetProc::StoreShiftWidth() const {
    PdlPaperSettings& paper = settings().pdl.paper;
    const auto typed = ReadCheckedNumber(context(), GetText(control::TabInsertWidth), shiftCheck());
    if (!typed) return;
    paper.tabInsertShift =
        static_cast<uint32_t>(paper.tabInsertInInches != 0 ? InchHundredthsToMmTenths(*typed) : *typed);
}

NumberCheck InsertingSheetProc::shiftCheck() const {
    return TabShiftCheck(control::TabInsertWidth, settings().pdl.paper.tabInsertInInches);
}

void InsertingSheetProc::ChooseTabPaper() {
    MediaCatalog(context()).SetRole(MediaLibraryRole::TabPaper);
    if (RunSubDialog(DialogId::MediaLibrary).result != IDOK) return;
    ShowTabPaperName();
    if (tabsBySource()) {
        list().StoreTabPaperFor(source());
        FillList();
    }
}

}  // namespace velmo
