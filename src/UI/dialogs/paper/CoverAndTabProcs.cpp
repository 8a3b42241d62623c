#include "UI/dialogs/paper/CoverAndTabProcs.h"

#include "UI/dialogs/paper/MixedPaperView.h"
#include "context/window/Bitmaps.h"
#include "context/window/Controls.h"
#include "device/source/PaperSourceList.h"
#include "devinfo/MediaCatalog.h"
#include "ids/FinishingDialogs.h"
#include "ids/PaperDialogs.h"
#include "ids/SettingPages.h"
#include "settings/items/source/MixedPaperMargin.h"

namespace velmo {
NumberCheck TabShiftCheck(ControlId field, uint16_t inInches) {
    constexpr NumberRange kMillimetres{0, 254, 1};
    constexpr NumberRange kInches{0, 100, 2};
    return {.field = field, .range = inInches != 0 ? kInches : kMillimetres, .message = MessageId::TabShiftOutOfRange};
}

// --- Covers

void FrontAndBackCoverProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    // Tab paper and the inserters' trays decide what the lists may offer, so they are read again.
    if (needsReload()) ReloadGroup();
}

bool FrontAndBackCoverProc::needsReload() const {
    const PdlPaperSettings& paper = settings().pdl.paper;
    if (MediaCatalog(context()).IsTabMedia(paper.jobMedia)) return true;
    // Folverin offers the inserters' trays in its own way, so a cover taken from one is read again.
    const bool edited = std::to_underlying(settings().job.operation) & std::to_underlying(JobOperation::Folverin);
    return edited && (IsInserterSource(paper.frontCoverSource) || IsInserterSource(paper.backCoverSource));
}

bool FrontAndBackCoverProc::OnCommand(const Command& command) {
    // The cover sources that the lists offer are the configuration's. Without it the dialog takes no choice, yet it
    // still closes, which it could not otherwise do at all.
    const bool closes = command.control == control::Ok || command.control == control::Cancel;
    if (context().userData().configuration() == nullptr && !closes) return false;
    return CmSvProc::OnCommand(command);
}

void FrontAndBackCoverProc::UpdateControls() {
    const Flags<InsertFlag> covers = settings().pdl.paper.inserts;
    const bool front = covers.has(InsertFlag::FrontCover);
    const bool back = covers.has(InsertFlag::BackCover);

    // The picture shows the one cover that the job gets; with both, the list's own picture says it.
    SetIcon(control::FrontCoverPicture, icon::CoverFront);
    SetIcon(control::BackCoverPicture, icon::CoverBack);
    Show(control::FrontCoverPicture, front && !back);
    Show(control::BackCoverPicture, back && !front);

    const bool editable = !context().userData().isReadOnly() && context().hasPermission();
    Enable(control::FrontCoverGroup, editable && front);
    Enable(control::BackCoverGroup, editable && back);
}

// --- Tab paper

void TabPaperDetailsProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    // The inserted-sheets dialog may have changed the record without telling these items.
    ReloadGroup();
}

bool TabPaperDetailsProc::ValidateInput() {
    const PdlPaperSettings& paper = settings().pdl.paper;
    // The width counts only while the job inserts tab paper.
    if (!paper.inserts.has(InsertFlag::Tabs)) return true;
    return CheckNumber(TabShiftCheck(control::TabInsertWidth, paper.tabInsertInInches)).has_value();
}

bool TABPositionProc::ValidateInput() {
    return CheckNumber(TabShiftCheck(control::TabCreateWidth, settings().pdl.paper.tabCreateInInches)).has_value();
}

// --- Paper types

void PaperTypeProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    // A program may open the dialog by its number where the Paper Source page offers no button for it: it then says
    // where the types are chosen, and restores none of them behind the user's back.
    const bool filled = HideUnfilledLists();
    Show(control::PaperTypesElsewhere, !filled);
    // Only the rows of the pages that the paper selection names show.
    KeepGapsClosedAbove(control::RestoreDefaults);
    const PermissionLevel level = context().userData().permissionLevel();
    const bool mayRestore =
        filled && level != PermissionLevel::Locked && level != PermissionLevel::SelectOnly && context().hasPermission();
    Enable(control::RestoreDefaults, mayRestore);
}

/// A device whose Paper Source page chooses the types of the single pages itself gives this dialog no list to fill, and
/// a list that no item fills would stand empty: it goes with its label. True when a list is left.
bool PaperTypeProc::HideUnfilledLists() {
    bool filled = false;
    for (HWND child = GetWindow(window(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetControlClassKind(child) != ControlClassKind::ComboBox) continue;
        const ControlId list{static_cast<uint16_t>(GetDlgCtrlID(child))};
        if (manager() != nullptr && manager()->FindGroupControl(group(), list) != nullptr) {
            filled = true;
            continue;
        }
        Show(list, false);
        if (const HWND label = GetWindow(child, GW_HWNDPREV)) ShowWindow(label, SW_HIDE);
    }
    return filled;
}

bool PaperTypeProc::OnCommand(const Command& command) {
    if (command.is(control::RestoreDefaults, BN_CLICKED)) RestoreDefaultTypes();
    return CmSvProc::OnCommand(command);
}

void PaperTypeProc::RestoreDefaultTypes() const {
    using Media = MediaChoice PdlPaperSettings::*;
    constexpr Media kFirstAndLast[] = {&PdlPaperSettings::firstPageMedia, &PdlPaperSettings::lastPageMedia,
                                       &PdlPaperSettings::jobMedia};
    constexpr Media kFirstSecondAndLast[] = {&PdlPaperSettings::firstPageMedia, &PdlPaperSettings::secondPageMedia,
                                             &PdlPaperSettings::lastPageMedia, &PdlPaperSettings::jobMedia};
    constexpr Media kCover[] = {&PdlPaperSettings::firstPageMedia, &PdlPaperSettings::jobMedia};

    std::span<const Media> restored;
    switch (settings().source.selection) {
    case PaperSelection::FirstAndLast: restored = kFirstAndLast; break;
    case PaperSelection::FirstSecondAndLast: restored = kFirstSecondAndLast; break;
    case PaperSelection::AddCover: restored = kCover; break;
    default: break;
    }
    PdlPaperSettings& paper = settings().pdl.paper;
    const PdlPaperSettings& defaults = context().defaultSettings().pdl.paper;
    for (const Media media : restored) (paper.*media).media = (defaults.*media).media;
    if (context().has(FeatureId::PlainPaperByDefault) && paper.jobMedia.media == MediaId::PrinterDefault) {
        paper.jobMedia.media = MediaId::Plain;
    }
}

// --- The book cover warning

void BookCoverWarningProc::OnInitDialog() {
    CmProc::OnInitDialog();
    Send(control::BookCoverWarningIcon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_INFORMATION)));
}

bool BookCoverWarningProc::OnCommand(const Command& command) {
    // Esc and the close box send IDCANCEL, which this notice does not take.
    if (command.control == control::Ok) Close(IDOK);
    return false;
}

// --- Mixed paper sizes

bool MixPaperSettingProc::ValidateInput() {
    // Where the device places the sheets itself, it takes any margin.
    if (context().has(FeatureId::NoDeviceBindMargin)) return true;
    const DriverDataRecord* driverData = context().core().driverData();
    const auto most = static_cast<int32_t>(driverData ? driverData->maxBindingMargin : 0);
    return CheckNumber({.field = control::MixedMargin,
                        .range = {0, most, 0},
                        .message = MessageId::GutterOutOfRange,
                        .inches = NumberRange{0, MostInchTenthsWithin(most), 1}})
        .has_value();
}

void MixPaperSettingProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    KeepGapsClosedAbove(control::Ok);
    SetIcon(control::MixedMarginIcon, icon::Gutter);
}

void MixPaperSettingProc::UpdateControls() {
    constexpr ControlId kLines[] = {control::MixedDocumentLine, control::MixedPortraitSmaller,
                                    control::MixedPortraitLarger, control::MixedLandscapeSmaller,
                                    control::MixedLandscapeLarger};
    const auto repaint = [&](ControlId control, bool second, BitmapId& shown) {
        const BitmapId picture = GetMixPaperPicture(context(), second).image;
        Show(control, picture != BitmapId::None);
        if (picture == shown) return;
        shown = picture;
        RepaintDlgItem(window(), control);
    };
    repaint(control::MixedFirstPicture, false, firstPicture_);
    repaint(control::MixedSecondPicture, true, secondPicture_);
    const std::array<std::wstring, 5> lines = BuildMixPaperTexts(context());
    // A line that has nothing to say for these sizes leaves no empty label behind.
    for (size_t line = 0; line < lines.size(); ++line) {
        SetText(kLines[line], lines[line]);
        Show(kLines[line], !lines[line].empty());
    }
}

bool MixPaperSettingProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control != control::MixedFirstPicture && control != control::MixedSecondPicture) {
        return CmSvProc::OnDrawItem(control, draw);
    }
    const MaskedBitmap picture = GetMixPaperPicture(context(), control == control::MixedSecondPicture);
    if (picture.image != BitmapId::None) {
        const RECT& area = draw.rcItem;
        DrawMaskedBitmap(context(), draw.hDC,
                         Placement::Stretched(area.left, area.top, area.right - area.left, area.bottom - area.top),
                         picture, COLOR_BTNFACE);
    }
    return true;
}

bool MixPaperSettingProc::OnCommand(const Command& command) {
    // The finishing and punching that the pair allows follow once the dialog is confirmed, before it closes.
    if (command.control == control::Ok) {
        CommitSilently({SettingId::FinishingMethod, SettingId::Punch});
        RedrawChanges();
    }
    return CmSvProc::OnCommand(command);
}

}  // namespace velmo
