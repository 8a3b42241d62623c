/*
 * Runs the Finishing page: it routes the commands, checks the typed amounts and keeps pictures,
 * texts and the summary of a bound book in step with the settings record. A command goes through
 * RouteCommand, which hands most of them to the base class and then commits the settings that
 * depend on the changed one. RefreshPictures then compares the wanted pictures with those last
 * shown and invalidates the controls, and OnDrawItem works the picture out afresh from the record
 * when the control is painted. The summary is never patched but emptied and filled again, so a
 * caller that wants to keep the selected row must save it first. Typed amounts are checked before
 * the page is left and before settings are saved as a favourite or viewed.
 */
#include "UI/pages/FinishingProc.h"

#include <commctrl.h>
#include "UI/controls/ReportList.h"
#include "UI/dialogs/paper/MixedPaperView.h"
#include "UI/pages/FinishingPictures.h"
#include "UI/wizard/BookletWizard.h"

#include <algorithm>
#include <cstdlib>

#include "context/Units.h"
#include "context/utility/DecimalText.h"
#include "context/window/Bitmaps.h"
#include "core/datafile/DriverDataRecord.h"
#include "device/DeviceQueries.h"
#include "device/paper/MixedPaper.h"
#include "device/source/PaperSourceList.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/FinishingPictures.h"
#include "ids/FinishingSummary.h"
#include "ids/MainPages.h"
#include "ids/PaperSource.h"
#include "ids/QualityDetails.h"
#include "ids/SettingPages.h"
#include "settings/framework/ListControls.h"
#include "settings/items/finishing/TrimItems.h"
#include "settings/paper/UnitLabels.h"
#include "settings/rows/SourceRows.h"

namespace velmo {
namespace {

constexpr CustomizedOption kPrintingSides[] = {
    {0, UiFunctionId::OneSided},
    {1, UiFunctionId::TwoSided},
    {2, UiFunctionId::Booklet},
};

constexpr CustomizedOption kFinishingMethods[] = {
    {1, UiFunctionId::Collate},
    {2, UiFunctionId::GroupFinishing},
    {3, UiFunctionId::StapleFinishing},
    {4, UiFunctionId::StapleGroupFinishing},
};

// The base class gets this table through GetSubDialogTable. A button listed here can still have
// its own case in RouteCommand, as FinishingBindingButton does, where the summary is rebuilt after
// the base has handled the command.
constexpr SubDialogRow kSubDialogs[] = {
    {control::GutterButton, DialogId::Gutter},
    {control::StaplePositionButton, DialogId::Staple},
    {control::FinishingDetailsButton, DialogId::FinishingDetails},
    {control::FinishingAdjustmentButton, DialogId::FinishingAdjust},
    {control::MixedPaperDetailsButton, DialogId::MixedPaper},
    {control::DevicePictureButton, DialogId::DevicePreview},
    {control::FoldDetailsButton, DialogId::FoldDetails},
    {control::SaddleCFoldAdjustButton, DialogId::SaddleFoldMicroAdjust},
    {control::FinishingBindingButton, DialogId::FinishingBinding},
    {control::AutoEjectButton, DialogId::AutoEject},
    {control::Language, DialogId::SelectLanguage},
    {control::CreaseDetailsButton, DialogId::CreaseDetails},
};

constexpr SubSheetRow kSubSheets[] = {{control::BookletOptionsButton, SheetId::Booklet}};

/// What the settings that follow the trimmed amounts show.
constexpr auto kTrimSettings = {SettingId::TrimmerSize, SettingId::TrimmerSizeTopBottom, SettingId::TrimmerSizeExtend,
                                SettingId::TrimmerSizeTopBottomExtend};

/// The summary looks at no more rows than a bound book has.
constexpr int kSummaryRows = 20;

/// The summary columns are laid out for a screen of 96 dots per inch.
constexpr int kColumnWidth = 110;
constexpr int kColumnMargin = 230;

// Trimming to width and height includes a finished width, so either flag will do here, while the
// height below needs the combined one. ValidateInput uses the pair to choose between the field for
// a finished size and the field for a trimmed amount.
bool ShowsFinishedWidth(const WorkingSettingsRecord& record) {
    return record.pdl.finishing.finisher.has(FinisherFlag::TrimToWidth) ||
           record.pdl.finishing.finisher.has(FinisherFlag::TrimToWidthAndHeight);
}

bool ShowsFinishedHeight(const WorkingSettingsRecord& record) {
    return record.pdl.finishing.finisher.has(FinisherFlag::TrimToWidthAndHeight);
}

// Converts a length laid out for 96 dots per inch: 110 pixels stay 110 at 96 and become 165 at
// 144. MulDiv keeps the product in 64 bits and rounds to the nearest pixel.
int ScaleByScreen(HWND window, int pixels) {
    const WindowDc screen(window);
    return MulDiv(pixels, GetDeviceCaps(screen.get(), LOGPIXELSX), 96);
}

/// The label of a summary row: its resource text as far as the first colon, behind the blanks of its level.
std::wstring SummaryLabel(const DriverContext& context, StringId id, bool indented) {
    std::wstring label = context.text(id);
    // A text without a colon is used whole. The colon itself is dropped, so "Size: A4" would give
    // "Size".
    if (const size_t colon = label.find(L':'); colon != std::wstring::npos) label.resize(colon);
    return indented ? L"  " + label : label;
}

/// A length of the record, in 0.1 mm, as the user reads lengths. A length below zero has texts of its own.
std::wstring FormatSummaryLength(DriverContext& context, int16_t length) {
    const bool inches = context.userData().usesInches();
    // Millimetres are shown with one decimal and inches with two, so the stored 125 reads as 12.5
    // in millimetres.
    const int32_t value = inches ? ConvertMmTenthsToInchHundredths(length) : length;
    // The sign comes from the chosen text and the number is passed without it, so that a minus
    // never appears twice. The test looks at the converted value: a length slightly below zero
    // that converts to 0 takes the ordinary text.
    const StringId pattern = value < 0
                                 ? (inches ? text::SummaryNegativeLengthInches : text::SummaryNegativeLengthMillimetres)
                                 : (inches ? text::SummaryLengthInches : text::SummaryLengthMillimetres);
    return Format(context.text(pattern).c_str(), FormatLocaleDecimal(context, std::abs(value), inches ? 2 : 1).c_str());
}

std::wstring PaperSizeName(const DriverContext& context, PaperCode code) {
    const auto papers = context.core().paperSizes();
    const PaperSizeEntry* paper = FindPaper(papers, code);
    // A code that is not in the list shows the name of the default paper instead. The result is
    // empty only if that paper is not listed either.
    if (paper == nullptr) paper = FindPaper(papers, context.driverData().defaultPaper);
    return paper ? std::wstring(paper->name) : std::wstring();
}

std::wstring PaperSourceName(const DriverContext& context, PaperSource source, bool bound) {
    // Inserters are asked for their name first, and the flag for a bound book goes into that
    // choice. An inserter without a name of its own is looked up among the ordinary sources below.
    if (IsInserterSource(source)) {
        const StringId name = GetInserterSourceNameId(context.device(), source, bound);
        if (name != StringId::None) return context.text(name);
    }
    // The filter lets through just the wanted source, and the loop returns on its first row. It
    // stands in for a lookup: with no matching row the body does not run and the name is empty. A
    // row with a display text of its own takes that before its resource text.
    for (const OptionRow& row : BuildPaperSourceRows(context, [&](PaperSource listed) { return listed == source; })) {
        return row.displayText.empty() ? context.text(row.text) : row.displayText;
    }
    return {};
}

StringId CoverSideName(PrintSide side) {
    switch (side) {
    case PrintSide::Front: return text::CoverPrintedOutside;
    case PrintSide::Back: return text::CoverPrintedInside;
    case PrintSide::Both: return text::CoverPrintedBoth;
    default: return text::CoverBlank;
    }
}

void Repaint(HWND control) {
    // A missing control is skipped, as not every layout of the page need have it, and a hidden one
    // is not invalidated. The background is erased too, because a new picture may leave parts
    // uncovered that the old one painted.
    if (control != nullptr && IsWindowVisible(control)) InvalidateRect(control, nullptr, TRUE);
}

}  // namespace

FinishingProc::FinishingProc(const PageCreation& creation)
    : PDLSvBsProc(creation),
      printingSides_(*this, SettingId::PrintingSides, kPrintingSides),
      finishingMethods_(*this, SettingId::FinishingMethod, kFinishingMethods) {}

std::span<const SubDialogRow> FinishingProc::GetSubDialogTable() const {
    return kSubDialogs;
}

std::span<const SubSheetRow> FinishingProc::GetSubSheetTable() const {
    return kSubSheets;
}

bool FinishingProc::isBound() const {
    return settings().pdl.finishing.output.has(OutputFlag::PerfectBinding);
}

// --- Life of the page

ControlId FinishingProc::previewControl() const {
    return control::FinishingPreview;
}

void FinishingProc::OnInitDialog() {
    PDLSvBsProc::OnInitDialog();
    // Hidden here once, on top of whatever the rules do with other controls, if the device cannot
    // crease or belongs to this product class.
    if (!context().has(FeatureId::Crease) || context().productClass() == ProductClass::Zepl) {
        Show(control::CreaseDetailsButton, false);
    }
    // Two buttons whose settings not every device has; the rules show and hide the others.
    for (const auto& [button, setting] :
         {std::pair{control::FinishingAdjustmentButton, SettingId::FinishingAdjustmentButton},
          std::pair{control::SaddleCFoldAdjustButton, SettingId::SaddleCFoldMicroAdjustButton}}) {
        if (!IsItemVisible(setting)) Show(button, false);
    }
    // The gutter button's picture, beside it whether or not the sizes are mixed.
    SetIcon(control::GutterPicture, icon::Gutter);
    SetIcon(control::MixedGutterPicture, icon::Gutter);
    RefreshPage();
    RefreshPictures();
    SetText(control::StaplePositionButton,
            context().has(FeatureId::PlainStapleName) ? text::StapleButtonPlain : text::StapleButton);
    // The order of these three calls matters. The second text of a row needs its column to exist,
    // and the first row can be selected only after the list has been filled.
    AddSummaryColumns();
    FillSummary();
    SelectSummaryRow(0);
    if (context().sheetMode() == SheetMode::Device) Show(control::Language, false);
}

void FinishingProc::OnSetActive() {
    // Settings can have changed while another page was in front, so the controls are loaded again
    // before the pictures are chosen from the record. The summary is rebuilt only for a bound
    // book.
    ReloadGroup();
    CommitSilently({SettingId::BindingLocation});
    RefreshPictures();
    PDLSvBsProc::OnSetActive();
    if (isBound()) FillSummary();
}

void FinishingProc::RefreshOnActivate() {
    RefreshPictures();
}

bool FinishingProc::OnPreviewChange(const PreviewNotification& click) {
    const bool changed = PDLSvBsProc::OnPreviewChange(click);
    // The base class applies the click and reports whether it changed a setting; without a change
    // the pictures still fit.
    if (changed) RefreshPictures();
    return changed;
}

// --- The fields that are typed

bool FinishingProc::ValidateInput() {
    const WorkingSettingsRecord& record = settings();
    const auto lengthCheck = [this](SettingId setting, ControlId field,
                                    MessageId message) -> std::optional<NumberCheck> {
        const auto* length = manager() ? manager()->Find<FinishingLengthField>(setting) : nullptr;
        // Nothing is checked when the item does not exist or its field is hidden, as the user
        // could neither see nor correct the value. The callers treat the empty result as accepted.
        if (length == nullptr || !IsWindowVisible(item(field))) return std::nullopt;
        const AdjustLimits& limits = length->limits();
        // In the unit that the field shows, which the record keeps for these lengths.
        return NumberCheck{.field = field,
                           .range = {limits.metric.min, limits.metric.max, 1},
                           .message = message,
                           .inches = NumberRange{limits.inches.min, limits.inches.max, 2},
                           .unit = length->prefersInches() ? LengthUnit::Inches : LengthUnit::Millimetres};
    };

    bool widthAccepted = true;
    if (TrimsByAmount(record)) {
        // One setting at a time is checked, in the field that belongs to the trimming mode: the
        // finished size when trimming to a size, otherwise the amount cut off.
        const auto width =
            ShowsFinishedWidth(record)
                ? lengthCheck(SettingId::TrimmerSizeExtend, control::FinishedWidth, MessageId::FinishedSizeOutOfRange)
                : lengthCheck(SettingId::TrimmerSize, control::ForeTrim, MessageId::TrimWidthOutOfRange);
        widthAccepted = !width || CheckNumber(*width).has_value();
    }
    bool heightAccepted = true;
    // The height is looked at only after the width has passed, so that a refused width is not
    // followed at once by a second message about a length. It also needs a device that trims top
    // and bottom.
    if (widthAccepted && TrimsByAmount(record) && context().has(FeatureId::TopBottomTrimmer)) {
        const auto height =
            ShowsFinishedHeight(record)
                ? lengthCheck(SettingId::TrimmerSizeTopBottomExtend, control::FinishedHeight,
                              MessageId::FinishedSizeOutOfRange)
                : lengthCheck(SettingId::TrimmerSizeTopBottom, control::TopBottomTrim, MessageId::TrimWidthOutOfRange);
        heightAccepted = !height || CheckNumber(*height).has_value();
    }

    // The copies are checked even when a length was refused, as the user may have typed both wrongly.
    bool copiesAccepted = true;
    // The number of copies counts only while offsetting is on and the device offers it. It must be
    // a whole number from 1 up to the device's copy limit.
    if (!context().has(FeatureId::LegacyFinishing) && context().has(FeatureId::Offset) &&
        record.pdl.finishing.output.has(OutputFlag::Offset)) {
        copiesAccepted = CheckNumber({.field = control::CopiesPerOffset,
                                      .range = {1, GetMaxCopyCount(device())},
                                      .message = MessageId::OffsetCopiesOutOfRange,
                                      .rounding = Rounding::Exact})
                             .has_value();
    }
    return widthAccepted && heightAccepted && copiesAccepted;
}

void FinishingProc::OnKillActive() {
    // Whatever already keeps the page open has said so to the user.
    if (messageResult() != 0) return;
    if (!ValidateInput()) {
        // For a property sheet, TRUE as the result of the kill-active notification keeps the page
        // in front. The base class is not called in that case, so nothing is done that belongs to
        // leaving the page.
        SetMessageResult(TRUE);
        return;
    }
    // The fields show again what was stored, in the unit shown, also where that reads as what was typed.
    if (TrimsByAmount(settings()) && manager() != nullptr) {
        LoadItems(kTrimSettings);
        // Loading brings the items in line with the record, and the update then writes them to the
        // fields. An item may be absent on this device, hence the test for null.
        for (const SettingId setting : kTrimSettings) {
            if (CmSvItem* field = manager()->FindItem(setting)) field->UpdateControl(window(), Refresh::Fill);
        }
    }
    PDLSvBsProc::OnKillActive();
}

// --- Commands

bool FinishingProc::OnCommand(const Command& command) {
    // These lists can show options that cannot be used. If the choice landed on one and was moved
    // on, the command ends here, before it can reach the record or the pictures.
    if (printingSides_.IsFor(command.control) && printingSides_.SkipUnusableOption()) return true;
    if (finishingMethods_.IsFor(command.control) && finishingMethods_.SkipUnusableOption()) return true;

    const bool changed = RouteCommand(command);
    switch (command.control) {
    case control::BookletOptionsButton:
        // The booklet dialog can change what the output size depends on, so that size is settled
        // first and the controls and the preview are brought up to date afterwards.
        CommitSilently({SettingId::OutputSize});
        RedrawChanges();
        ReloadGroup();
        RefreshPreview();
        break;
    // Offset changes both the preview and the finishing icon, and the command is reported as a
    // change whatever RouteCommand returned.
    case control::Offset:
        RefreshPreview();
        RefreshPictures();
        return true;
    default: break;
    }
    if (changed) RefreshPictures();
    return changed;
}

// Returns whether a setting changed, which decides in OnCommand whether the pictures are
// refreshed. Where other settings follow the changed one, the base class handles the command
// first, so that the followers are worked out from the new value.
bool FinishingProc::RouteCommand(const Command& command) {
    switch (command.control) {
    case control::RestoreDefaults: RestoreFinishingDefaults(); return true;
    case control::AddFavourite:
    case control::ViewSettings:
        // They would take the amounts as they were before the typing.
        if (!ValidateInput()) return false;
        return PDLSvBsProc::OnCommand(command);
    case control::BindingLocation: {
        const bool changed = PDLSvBsProc::OnCommand(command);
        FollowBindingLocation();
        return changed;
    }
    case control::Fold: {
        const bool changed = PDLSvBsProc::OnCommand(command);
        // The number of sheets per set for a saddle fold depends on the fold just chosen, so the
        // item is set up again from the record. Doing this before the base class has run would use
        // the old fold.
        if (CmSvItem* sheets = manager() ? manager()->FindItem(SettingId::SheetsPerSetSaddleFold) : nullptr) {
            sheets->Initialize(settings());
        }
        return changed;
    }
    case control::MixedPaperPrint: return FollowMixedPaperPrint(command);
    case control::PrintingSides: return ChoosePrintingSides(command);
    case control::Punch: {
        const bool changed = PDLSvBsProc::OnCommand(command);
        CommitSilently({SettingId::Rotate});
        RedrawChanges();
        return changed;
    }
    case control::FinishingBindingButton: return RunFinishingBinding(command);
    case control::TrimmingExtra:
    case control::TrimmingExtraFinished: RedrawChanges(); return PDLSvBsProc::OnCommand(command);
    default: return PDLSvBsProc::OnCommand(command);
    }
}

// Called after the binding location has been handled. The finishing method, the punch and the fold
// may no longer suit the new edge, so they are committed again, and the location itself once more
// after them.
void FinishingProc::FollowBindingLocation() const {
    CommitSilently({SettingId::FinishingMethod, SettingId::Punch, SettingId::Fold, SettingId::BindingLocation});
    RedrawChanges();
}

bool FinishingProc::FollowMixedPaperPrint(const Command& command) {
    const bool changed = PDLSvBsProc::OnCommand(command);
    const CmSvList* size = manager() ? manager()->Find<CmSvList>(SettingId::MixedPaperSize) : nullptr;
    if (size == nullptr) return false;

    // The kind in the record is taken from the row that the size list has now. It must be written
    // before the load and commit below, which would otherwise work from the previous kind. The
    // settings that depend on the paper follow silently after that.
    settings().pdl.finishing.mixedPaper.kind = size->current().value.as<MixedPaperKind>();
    LoadItems({SettingId::MixedPaperSize});
    Commit({SettingId::MixedPaperSize});
    CommitSilently(
        {SettingId::BindingLocation, SettingId::FinishingMethod, SettingId::Punch, SettingId::Fold, SettingId::Rotate});
    RedrawChanges();
    return changed;
}

// Puts both trim amounts back to the initial value of their limits. It changes the record alone;
// callers load kTrimSettings afterwards so that the items show the new amounts. The adjustment
// tells a bound book from a booklet, whose limits differ.
void FinishingProc::ResetTrimAmounts(TrimAdjustment adjustment) const {
    PdlFinishingSettings& finishing = settings().pdl.finishing;
    finishing.foreTrimWidth = GetTrimmerAdjustLimits(device(), adjustment).metric.initial;
    finishing.topBottomTrimWidth = GetBindingAdjustLimits(adjustment).metric.initial;
}

void FinishingProc::RestoreFinishingDefaults() {
    WorkingSettingsRecord& record = settings();
    const WorkingSettingsRecord& defaults = context().defaultSettings();

    // A booklet that the device lays out in several pages a sheet goes back to several pages a sheet.
    if (context().has(FeatureId::DeviceBookletWithNup) &&
        record.pdl.layout.flags.has(PdlLayoutFlag::BookletMultiplePages) && record.page.layout == PageLayout::Booklet &&
        std::to_underlying(record.layout.pagesPerSheet) < 6 && defaults.page.layout != PageLayout::Booklet) {
        // This happens only if the default layout is not itself a booklet, and before the base
        // class restores the rest, so that the restore starts from the layout with several pages.
        record.page.layout = PageLayout::MultiplePages;
    }
    // Mixed paper is switched to its default ahead of the general restore and committed by itself,
    // since other settings depend on it. If it already has the default state, or the device does
    // not have it, the step is skipped.
    if (device().enabled.has(FlagId::MixedPaper) &&
        record.pdl.finishing.mixedPaper.isOn() != defaults.pdl.finishing.mixedPaper.isOn() && manager()) {
        manager()->LoadItemFromRecord(defaults, SettingId::MixedPaperPrint);
        RedrawChanges();
        Commit({SettingId::MixedPaperPrint});
    }

    // Goes straight to the base class with a made-up button click. Sending it through this page's
    // own routing would lead back into this method without end.
    PDLSvBsProc::OnCommand({.control = control::RestoreDefaults, .code = BN_CLICKED});

    Flags<OutputFlag>& output = record.pdl.finishing.output;
    // A secure watermark and a booklet made by the device do not stay together after the restore.
    // Both booklet flags are cleared and the item for the booklet process is loaded again to show
    // it.
    if (context().has(FeatureId::BookletPrintProcess) && context().has(FeatureId::SecureWatermark) &&
        output.has(OutputFlag::SecureWatermark) && output.has(OutputFlag::DeviceBooklet)) {
        record.pdl.finishing.finisher.Clear(FinisherFlag::ApplicationBooklet);
        output.Clear(OutputFlag::DeviceBooklet);
        LoadItems({SettingId::BookletPrintingProcess});
    }
    if (device().finishing.empty()) {
        // Without any finishing on the device, the sheets per set are put to 15 here, whatever the
        // restore left in the record.
        record.layout.booklet.sheetsPerSet = 15;
        LoadItems({SettingId::BookletSheetsPerSet});
    }
    // A bound book keeps the amounts that it has now, because its cutting uses the same two fields
    // of the record.
    if (!isBound()) {
        ResetTrimAmounts(TrimAdjustment::BookletWidth);
        LoadItems(kTrimSettings);
    }
    if (manager()) {
        // The silence lasts until the end of this block, so it covers the refresh. It needs a
        // name: an unnamed object would be destroyed at once, before RefreshPage runs.
        const CmSvConflict::Silence silence(*manager());
        RefreshPage();
    }
}

// Handles a choice between one-sided, two-sided and booklet. The trim amounts are reset and the
// base class applies the choice; a new booklet may then take a centre fold and offer the wizard.
// The settings that depend on the layout are committed last, when the layout is final.
bool FinishingProc::ChoosePrintingSides(const Command& command) {
    if (isBound()) {
        FillSummary();
        SelectSummaryRow(0);
    }
    ResetTrimAmounts(isBound() ? TrimAdjustment::BoundWidth : TrimAdjustment::BookletWidth);
    bool changed = PDLSvBsProc::OnCommand(command);

    WorkingSettingsRecord& record = settings();
    // A combo box sends other notifications too, such as opening its list. Only a real change of
    // selection may set the fold and ask about the wizard, or the question would come up at the
    // wrong moment.
    if (command.code == CBN_SELCHANGE && record.page.layout == PageLayout::Booklet) {
        bool followed = false;
        if (auto* centerFold = manager() ? manager()->Find<CmSvMulti>(SettingId::CenterFold) : nullptr) {
            const OptionRow* folded = centerFold->findByValue(2);
            // The fold is selected only if it is offered, enabled and not already chosen.
            // Comparing addresses works because both pointers lead to rows of the same item.
            if (folded && folded->offered() && &centerFold->current() != folded && centerFold->enabled()) {
                centerFold->Select(folded);
                Commit({SettingId::CenterFold});
                followed = true;
            }
        }
        // The tests run from left to right, so the question is asked only where the wizard is
        // available, and the wizard starts only after Yes. A chain that reports failure does not
        // count as a change.
        if (IsItemVisible(SettingId::WizardBooklet) && ShowMessage(MessageId::ConfirmBookletWizard) == IDYES) {
            if (RunWizardSubDialogChain(*this)) followed = true;
        }
        if (followed) {
            RefreshFavoriteState({.touched = true});
            changed = true;
        }
    }

    CommitSilently({SettingId::OutputSize});
    RedrawChanges();
    CommitSilently({SettingId::Shift});
    RedrawChanges();
    // The same test of the spool mode chooses the device booklet pictures in GetSidesPicture. For
    // such a booklet, and on a device that can bind, the whole page is refreshed, not just the
    // items committed above.
    const bool deviceBooklet =
        record.page.layout == PageLayout::Booklet && context().deviceOptions().spoolMode() == SpoolMode::Disabled;
    if ((deviceBooklet || device().finishing.has(Finishing::PerfectBinding)) && manager()) RefreshPage();
    if (device().enabled.has(FlagId::MixedPaperA4A5) && manager()) RefreshPage();
    LoadItems(kTrimSettings);
    RefreshPreview();
    return changed;
}

bool FinishingProc::RunFinishingBinding(const Command& command) {
    // Read before the dialog opens, because refilling the summary deletes the rows and with them
    // the selection.
    const int selected = SelectedSummaryRow();
    const bool changed = PDLSvBsProc::OnCommand(command);
    FillSummary();
    SelectSummaryRow(selected);
    return changed;
}

void FinishingProc::HideHiddenControls() {
    // The options are removed from the two lists before the base class hides whole controls, and
    // only while a conflict object exists.
    if (context().userData().conflict() != nullptr) {
        printingSides_.RemoveHiddenOptions();
        finishingMethods_.RemoveHiddenOptions();
    }
    PDLSvBsProc::HideHiddenControls();
}

// --- Pictures

void FinishingProc::RefreshPictures() {
    const DriverContext& driver = context();
    const WorkingSettingsRecord& record = settings();

    // The last icon is remembered so that an unchanged one is not set again, which would make the
    // control flicker for nothing. The sides and the trimming below are handled in the same way.
    if (const IconId finishingIcon = GetFinishingIcon(driver); finishingIcon != shownIcon_) {
        shownIcon_ = finishingIcon;
        SetIcon(control::FinishingPicture, finishingIcon);
    }
    if (const BitmapId sides = GetSidesPicture(driver).image; sides != shownSides_) {
        shownSides_ = sides;
        Repaint(item(control::SidesPicture));
    }
    // Without a trimmer, or with nothing trimmed, there is no picture to show.
    const BitmapId trimming = driver.has(FeatureId::Trimmer) ? GetTrimmingPicture(driver) : BitmapId::None;
    if (trimming != shownTrimming_) {
        shownTrimming_ = trimming;
        Repaint(item(control::TrimmingPicture));
    }
    // Having a picture is not enough: the control appears only if the booklet is also
    // centre-folded.
    Show(control::TrimmingPicture, trimming != BitmapId::None && TrimsByAmount(record) &&
                                       record.pdl.finishing.finisher.has(FinisherFlag::CenterFold));

    const bool mixed = record.pdl.finishing.mixedPaper.isOn();
    if (mixed) {
        const auto picture = GetMixedPaperPicture(driver);
        // Here the control is repainted without comparing first. A pair without a picture is kept
        // as None, and OnDrawItem then draws nothing.
        shownMixedPaper_ = picture ? picture->image : BitmapId::None;
        Repaint(item(control::MixedPaperPicture));
        ShowMixedPaperTexts();
    }
    for (const ControlId control : {control::MixedPaperPicture, control::MixedSizesLabel, control::MixedSizesText,
                                    control::MixedAlignmentLabel, control::MixedAlignmentText}) {
        Show(control, mixed);
    }
    Show(control::GutterPicture, !mixed);
    Show(control::MixedGutterPicture, mixed);
    Show(control::PerfectBindingPicture, false);

    // Where A4 is mixed with A5 on one side only, the printed sides decide which kind the output size takes.
    PrintedSides sides = PrintedSides::Unknown;
    if (device().enabled.has(FlagId::MixedPaperA4A5)) {
        sides = record.page.flags.has(PageFlag::TwoSided) ? PrintedSides::Two : PrintedSides::One;
        RefreshPreview();
    }
    // When both sizes share a width the checkbox gets another caption and the line naming the
    // sizes is hidden. This has to come after the loop above, which shows that line whenever
    // mixing is on.
    const bool sameSize = device().details.mixedPaper == MixedPaperMode::SameWidth ||
                          IsMixedPaperKind6(device(), record.page.outputPaper.form, sides);
    SetText(control::MixedPaperPrint, sameSize ? text::MixedPaperSameWidth : text::MixedPaperSizes);
    if (sameSize) {
        Show(control::MixedSizesLabel, false);
        Show(control::MixedSizesText, false);
    }

    if (record.page.layout != PageLayout::Booklet) {
        // Binding is considered only outside a booklet. A bound book replaces the gutter and
        // finishing pictures with its own; otherwise one of the two gutter pictures remains,
        // depending on mixed paper.
        const bool bound = isBound();
        Show(control::MixedGutterPicture, !bound && mixed);
        Show(control::GutterPicture, !bound && !mixed);
        Show(control::FinishingPicture, !bound);
        Show(control::PerfectBindingPicture, bound);
    } else {
        Show(control::MixedGutterPicture, false);
        Show(control::PerfectBindingPicture, false);
        // A trimmed booklet gives up the gutter and finishing pictures. The Trim flag alone
        // decides this, without the given width that TrimsByAmount also asks for. The finishing
        // picture is hidden as well when the application makes the booklet.
        const bool trimmed = driver.has(FeatureId::Trimmer) && record.pdl.finishing.output.has(OutputFlag::Trim);
        Show(control::GutterPicture, !trimmed);
        Show(control::FinishingPicture,
             !trimmed && !record.pdl.finishing.finisher.has(FinisherFlag::ApplicationBooklet));
    }

    if (context().userData().isReadOnly() || !context().hasPermission()) {
        for (const ControlId control :
             {control::MixedPaperPicture, control::MixedSizesLabel, control::MixedSizesText,
              control::MixedAlignmentLabel, control::MixedAlignmentText, control::MixedGutterPicture}) {
            Enable(control, false);
        }
    }
}

void FinishingProc::ShowMixedPaperTexts() const {
    const MixedPaperSettings& mixed = settings().pdl.finishing.mixedPaper;
    // Freely mixed sizes have no fixed pair of names, so only the alignment is written. Patterns
    // 2, 3 and 4 have their own wording and any other value reads as aligned at an edge, matching
    // the fallback in GetFreeMixedPicture.
    if (MixesFreely(device(), mixed)) {
        const StringId pattern = mixed.pattern == 2   ? text::MixedAlternate
                                 : mixed.pattern == 3 ? text::MixedZFolded
                                 : mixed.pattern == 4 ? text::MixedFolded
                                                      : text::MixedAlignedAtEdge;
        SetText(control::MixedAlignmentText,
                Format(context().text(text::MixedAlignmentFormat).c_str(), context().text(pattern).c_str()));
        return;
    }
    struct SizeNames {
        std::wstring small, large;
    };
    // The return type is spelled out because it cannot be deduced from the braced lists. A and B
    // sizes have the same name in every language and stand as literals, while the inch sizes come
    // from the resources. An unlisted kind gives two empty names.
    const SizeNames names = [&]() -> SizeNames {
        switch (mixed.kind) {
        case MixedPaperKind::A3WithA4: return {L"A4", L"A3"};
        case MixedPaperKind::A4WithA5: return {L"A5", L"A4"};
        case MixedPaperKind::B4WithB5: return {L"B5", L"B4"};
        case MixedPaperKind::LetterWith11x17:
            return {context().text(text::MixedLetter), context().text(text::MixedLedger)};
        case MixedPaperKind::LetterWithLegal:
            return {context().text(text::MixedLetter), context().text(text::MixedLegal)};
        default: return {};
        }
    }();
    SetText(control::MixedSizesText,
            Format(context().text(text::MixedSizesFormat).c_str(), names.small.c_str(), names.large.c_str()));
    // A fixed pair is aligned by the first or the second pattern, whose names the halftone patterns share.
    SetText(control::MixedAlignmentText,
            Format(context().text(text::MixedAlignmentFormat).c_str(),
                   context().text(mixed.pattern == 2 ? text::HalftonePattern2 : text::HalftonePattern1).c_str()));
}

bool FinishingProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    // The two option lists draw their own rows and get the first chance. A control that neither
    // they nor the cases below handle goes to the base class.
    if (printingSides_.IsFor(control) && printingSides_.DrawOption(draw)) return true;
    if (finishingMethods_.IsFor(control) && finishingMethods_.DrawOption(draw)) return true;

    const RECT& area = draw.rcItem;
    const Placement whole = Placement::Stretched(area.left, area.top, area.right - area.left, area.bottom - area.top);
    switch (control) {
    case control::SidesPicture: {
        // Worked out again from the settings instead of taken from shownSides_, which keeps the
        // image without its mask.
        const SidesPicture sides = GetSidesPicture(context());
        DrawMaskedBitmap(context(), draw.hDC, whole, {sides.image, sides.mask}, COLOR_BTNFACE);
        return true;
    }
    case control::MixedPaperPicture:
        // The control counts as drawn even if mixing is off or the pair has no picture, so the
        // base class does not draw into it.
        if (settings().pdl.finishing.mixedPaper.isOn()) {
            if (const auto picture = GetMixedPaperPicture(context())) {
                DrawMaskedBitmap(context(), draw.hDC, whole, {picture->image, picture->mask}, COLOR_BTNFACE);
            }
        }
        return true;
    case control::TrimmingPicture:
        if (const BitmapId trimming = GetTrimmingPicture(context()); trimming != BitmapId::None) {
            // This picture has no mask. Magenta marks the pixels that are left out, so that colour
            // cannot be used inside the drawing.
            DrawColorKeyedBitmap(context(), draw.hDC, whole, trimming, RGB(0xFF, 0, 0xFF));
        }
        return true;
    case control::FinishingSummary:
        ReportList::DrawRow(draw);
        // The focus rectangle comes after the row because DrawFocusRect inverts what is already
        // there. It is drawn only while the list itself has the focus.
        if ((draw.itemState & ODS_FOCUS) != 0 && GetFocus() == draw.hwndItem) DrawFocusRect(draw.hDC, &draw.rcItem);
        return true;
    default: return PDLSvBsProc::OnDrawItem(control, draw);
    }
}

// --- The summary of a bound book

void FinishingProc::AddSummaryColumns() const {
    const HWND list = item(control::FinishingSummary);
    if (list == nullptr) return;
    for (const auto& [column, title] : {std::pair{0, text::ColumnName}, std::pair{1, text::ColumnSetting}}) {
        // A local copy is needed because pszText points to writable characters. The list view
        // copies the caption, so the string may go at the end of the pass.
        std::wstring caption = context().text(title);
        LVCOLUMNW entry{
            .mask = LVCF_TEXT | LVCF_WIDTH, .cx = ScaleByScreen(list, kColumnWidth), .pszText = caption.data()};
        ListView_InsertColumn(list, column, &entry);
    }
    RECT client{};
    GetClientRect(list, &client);
    // Both columns get the same width, which never falls below the layout width. At 96 dots per
    // inch a list 400 pixels wide gives 400 - 230 = 170, while one of 300 would give 70 and is
    // raised to 110.
    const int width =
        std::max<int>(client.right - ScaleByScreen(list, kColumnMargin), ScaleByScreen(list, kColumnWidth));
    ListView_SetColumnWidth(list, 0, width);
    ListView_SetColumnWidth(list, 1, width);
}

void FinishingProc::FillSummary() const {
    const HWND list = item(control::FinishingSummary);
    if (list == nullptr) return;
    ListView_DeleteAllItems(list);

    DriverContext& driver = context();
    const WorkingSettingsRecord& record = settings();
    const PdlFinishingSettings& bound = record.pdl.finishing;
    int row = 0;
    // Adds one row at the end and moves the counter on. The label goes in with the item and the
    // value afterwards as the text of column 1, which can only be set on an item that exists. Both
    // strings are copied by the list view, so locals are enough.
    const auto add = [&](StringId label, bool indented, const std::wstring& value) {
        std::wstring text = SummaryLabel(driver, label, indented);
        LVITEMW entry{.mask = LVIF_TEXT | LVIF_PARAM, .iItem = row, .pszText = text.data(), .lParam = row};
        const int inserted = ListView_InsertItem(list, &entry);
        std::wstring setting = value;
        if (inserted >= 0) ListView_SetItemText(list, inserted, 1, setting.data());
        ++row;
    };
    const auto length = [&](int16_t value) { return FormatSummaryLength(driver, value); };

    // A zero opening means top in landscape and left in portrait; any other value means the
    // opposite edge.
    const bool reversed = record.layout.booklet.opening != BookletOpening{0};
    const StringId opening = record.isLandscape() ? (reversed ? text::OpensBottom : text::OpensTop)
                                                  : (reversed ? text::OpensRight : text::OpensLeft);
    add(text::SummaryOpening, false, driver.text(opening));
    // A row with an empty value is a heading, and the indented rows after it belong to it. Labels
    // such as the vertical shift occur several times and make sense only under their heading.
    add(text::SummaryCover, false, {});
    add(text::SummaryCoverSize, true, PaperSizeName(driver, bound.bindingCoverSize));
    add(text::SummaryPaperSource, true, PaperSourceName(driver, bound.bindingCoverSource, true));
    add(text::SummaryCoverPrinting, true,
        driver.text(bound.bindingCoverPrinting == 2 ? text::CoverPrinted : text::CoverLeftBlank));
    add(text::SummaryFrontCover, true, driver.text(CoverSideName(bound.bindingFrontCover)));
    add(text::SummaryBackCover, true, driver.text(CoverSideName(bound.bindingBackCover)));
    add(text::SummaryBodySize, false, PaperSizeName(driver, bound.bindingBodySize));

    // The way of cutting decides between one row and two, so the rows after it have no fixed
    // index. The content shift heading is row 10 with a finished size and row 11 with trim
    // amounts, counting from 0.
    const bool byTrimWidth = bound.finisher.has(FinisherFlag::BindingByTrimWidth);
    add(text::SummaryCutBy, false, driver.text(byTrimWidth ? text::CutByTrimWidth : text::CutToFinishedSize));
    if (!byTrimWidth) {
        add(text::SummaryFinishedSize, false, PaperSizeName(driver, bound.bindingFinishedSize));
    } else {
        add(text::SummaryForeTrim, false, length(bound.foreTrimWidth));
        add(text::SummaryTopBottomTrim, false, length(bound.topBottomTrimWidth));
    }
    add(text::SummaryContentShift, false, {});
    add(text::SummaryVerticalShift, true, length(bound.contentShiftVertical));
    add(text::SummaryCoverShift, false, {});
    add(text::SummaryVerticalShift, true, length(bound.coverShiftVertical));
    add(text::SummaryHorizontalShift, true, length(bound.coverShiftHorizontal));
    add(text::SummaryTrimAngle, false, {});
    // The three angles are formatted like the shifts, as lengths with a sign, and not in degrees.
    add(text::SummaryTopAngle, true, length(bound.trimAngleTop));
    add(text::SummaryBottomAngle, true, length(bound.trimAngleBottom));
    add(text::SummaryForeAngle, true, length(bound.trimAngleFore));
    add(text::SummaryTrimShift, false, {});
    add(text::SummaryVerticalShift, true, length(bound.trimShiftVertical));
}

// Returns 0 when nothing is selected or the list is absent, so that a caller can pass the result
// straight to SelectSummaryRow.
int FinishingProc::SelectedSummaryRow() const {
    const HWND list = item(control::FinishingSummary);
    for (int row = 0; list != nullptr && row < kSummaryRows; ++row) {
        if (ListView_GetItemState(list, row, LVIS_SELECTED) != 0) return row;
    }
    return 0;
}

void FinishingProc::SelectSummaryRow(int row) const {
    const HWND list = item(control::FinishingSummary);
    if (list == nullptr) return;
    // The last argument is the mask of the state bits to change, so other bits of the row stay as
    // they are. Focus moves together with the selection, so the arrow keys go on from this row.
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // FALSE means that a partly visible row is not enough: the list scrolls until the whole row
    // can be seen.
    ListView_EnsureVisible(list, row, FALSE);
}

}  // namespace velmo
