/*
 * Builds the list of quality details from a fixed table, keeping just the rows the device offers,
 * and lets the base class show and edit them. A choice in one of the deciding rows is first taken
 * by the base class and then decides whether the mono distinction row stays usable. At OK the
 * record is adjusted for one-bit raster jobs before the colour mode is reloaded from it, and only
 * then does the base class handle the command. The button of the toner density row is redirected
 * from a dialog to a sheet.
 */
#include "UI/dialogs/quality/QualityDetailsSetProc.h"

#include "device/validation/Validation.h"
#include "ids/DetailSettings.h"
#include "ids/QualityDetails.h"
#include "ids/SettingPages.h"
#include "settings/ItemQueries.h"
#include "settings/conflict/CmSvConflict.h"
#include "settings/quality/Objective.h"
#include "settings/quality/QualityDetails.h"

namespace velmo {
namespace {

/// Where the toner density row's button leads: the row names the dialog, and the button opens the fine adjustment.
constexpr DialogId kTonerDensityDetails = DialogId::TonerDensity;

// Rows appear in this order, since the constructor copies them one after the other. Toner save
// stands here twice under different names, and IsRowOffered lets through at most one of the two.
constexpr DetailRow kQualityDetailRows[] = {
    {text::GraphicsModeRow, text::GraphicsModePrompt, SettingId::GraphicsModeDetail},
    {text::ResolutionRow, text::ResolutionPrompt, SettingId::Resolution},
    {text::ColorDepthRow, text::ColorDepthPrompt, SettingId::ColorDepth},
    {text::MonoHalftonesRow, text::HalftonesPrompt, SettingId::MonoHalftoning},
    {text::HalftonesRow, text::HalftonesPrompt, SettingId::ColorHalftoning},
    {text::UseCalibrationRow, text::UseCalibrationPrompt, SettingId::GetCalibrationInfo},
    {text::TonerSaveRow, text::TonerSavePrompt, SettingId::TonerSave},
    {text::DraftModeRow, text::DraftModePrompt, SettingId::TonerSave},
    {text::TonerDensityRow, text::TonerDensityPrompt, SettingId::TonerDensityAdjust, kTonerDensityDetails},
    {text::AdvancedSmoothingRow, text::AdvancedSmoothingPrompt, SettingId::AdvancedSmooth},
    {text::TonerReductionRow, text::TonerReductionPrompt, SettingId::TonerReductionMode},
    {text::LineControlRow, text::LineControlPrompt, SettingId::LineControl},
    {text::SharpnessRow, text::SharpnessPrompt, SettingId::Sharpness},
    {text::HyperSharpnessRow, text::HyperSharpnessPrompt, SettingId::HyperSharpness},
    {text::UsePrinterFontsRow, text::UsePrinterFontsPrompt, SettingId::UsePrinterFonts},
    {text::TrueTypeModeRow, text::TrueTypeModePrompt, SettingId::TrueTypeMode},
    {text::ImageDitheringRow, text::ImageDitheringPrompt, SettingId::DeviceImageDither},
    {text::DensityFineAdjustRow, text::DensityFineAdjustPrompt, SettingId::DensityAdjust},
    {text::MonoDistinctionRow, text::MonoDistinctionPrompt, SettingId::MonoDistinctionMode},
    {text::GrayOutRow, text::GrayOutPrompt, SettingId::GrayOut},
    {text::GrayCompensationRow, text::GrayCompensationPrompt, SettingId::GrayCompensation},
    {text::GradationSmoothingRow, text::GradationSmoothingPrompt, SettingId::GradationSmoothing},
    {text::ImageCompressionRow, text::ImageCompressionPrompt, SettingId::ImageCompression},
    {text::MixedCompressionRow, text::MixedCompressionPrompt, SettingId::ImageCompressionMixed},
    {text::JpegCompressionRow, text::JpegCompressionPrompt, SettingId::JpegCompression},
    {text::ColorExtensionRow, text::ColorExtensionPrompt, SettingId::ColorModeExtension},
    {text::StrokeWidthRow, text::StrokeWidthPrompt, SettingId::PrintStrokeWidthMode},
    {text::TrappingRow, text::TrappingPrompt, SettingId::Trapping, DialogId::Trapping},
    {text::TonerVolumeRow, text::TonerVolumePrompt, SettingId::TonerVolumeForColor},
    {text::MonoHighGradationRow, text::MonoHighGradationPrompt, SettingId::MonoHighGradation},
    {text::BlackDensityRow, text::BlackDensityPrompt, SettingId::BlackDensityIncreaseMode},
    {text::ClarvexRow, text::ClarvexPrompt, SettingId::Clarvex, DialogId::ClarvexSet},
    {text::SharpenTextRow, text::SharpenTextPrompt, SettingId::SharpenText},
    {text::HighlightThinLinesRow, text::HighlightThinLinesPrompt, SettingId::HighlightThinLine},
};

/// Of the two names of toner save, the one of this device.
bool IsRowOffered(const DriverContext& context, const DetailRow& row) {
    if (row.setting == SettingId::TonerSave) {
        // With the feature, draftMode is true: TonerSaveRow compares as false != true and drops
        // out, while DraftModeRow passes on to the device check. Without it the two swap places.
        const bool draftMode = context.has(FeatureId::TessaroTonerSave);
        if ((row.name == text::DraftModeRow) != draftMode) return false;
    }
    return IsQualityDetailOffered(context, row.setting);
}

/// A job of one-bit raster graphics prints in black and white: its colour settings cannot be the user's own, and its
/// pages cannot be colour samples.
void DropColorChoicesOfOneBitJob(DriverContext& context) {
    WorkingSettingsRecord& record = context.settings();
    const bool oneBitRaster = record.graphics.mode == GraphicsMode::Raster &&
                              record.graphics.bitsPerPixel == kMonochromeBits &&
                              record.pdl.quality.flags.has(QualityFlag::OneBitRendering);
    if (!oneBitRaster || !record.graphics.flags.has(GraphicsFlag::ManualColor)) return;

    // The flag and the layout are settled before FollowObjectiveColors runs, so it works on a
    // record that no longer claims manual colours.
    record.graphics.flags.Clear(GraphicsFlag::ManualColor);
    if (record.page.layout == PageLayout::Catalog) record.page.layout = PageLayout::Normal;
    FollowObjectiveColors(context);
}

// GetSubSheetTable returns spans over these two tables, so they must have static lifetime.
constexpr SubSheetRow kColorFineAdjustment[] = {{control::DetailsButton, SheetId::ColorDensity}};
constexpr SubSheetRow kMonoFineAdjustment[] = {{control::DetailsButton, SheetId::MonoDensity}};

}  // namespace

QualityDetailsSetProc::QualityDetailsSetProc(const PageCreation& creation) : CmSvDetailSettingsProc(creation) {
    // GetDetailRows hands out a view of rows_, so the vector is filled here once; adding rows
    // later could leave that view and a selected row dangling.
    for (const DetailRow& row : kQualityDetailRows) {
        if (IsRowOffered(context(), row)) rows_.push_back(row);
    }
}

/// The rows whose choice decides whether colours can be told apart in black and white.
constexpr SettingId kDistinctionDeciders[] = {SettingId::MonoHalftoning, SettingId::TonerSave,
                                              SettingId::ColorHalftoning};

void QualityDetailsSetProc::OnInitDialog() {
    CmSvDetailSettingsProc::OnInitDialog();
    // Opening the dialog only greys or enables the row: without force, a stored choice is not
    // switched off before the user has done anything.
    SettleMonoDistinction(false);
}

bool QualityDetailsSetProc::OnCommand(const Command& command) {
    if (command.is(control::Ok, BN_CLICKED)) {
        DropColorChoicesOfOneBitJob(context());
        // Whatever OK found, the colour mode that the quality page shows is the record's again.
        RefreshColorMode();
    }
    // The selected row is read before the base class handles the command, and the distinction is
    // settled after it, because EvaluateMonoDistinction judges the settings and has to see the new
    // choice.
    const DetailRow* row = selectedRow();
    const bool decides = command.is(control::DetailsValueList, CBN_SELCHANGE) && row != nullptr &&
                         std::ranges::find(kDistinctionDeciders, row->setting) != std::end(kDistinctionDeciders);
    const bool handled = CmSvDetailSettingsProc::OnCommand(command);
    if (decides) SettleMonoDistinction(true);
    return handled;
}

void QualityDetailsSetProc::SettleMonoDistinction(bool mayForce) {
    if (!device().enabled.has(FlagId::MonoDistinctionMode)) return;
    const DistinctionState state = EvaluateMonoDistinction();
    SetDetailItemState(SettingId::MonoDistinctionMode, state.allowed, mayForce && state.switchOff,
                       RecordValue(MonoDistinction::Off));
}

QualityDetailsSetProc::DistinctionState QualityDetailsSetProc::EvaluateMonoDistinction() const {
    // Toner save, halftoning in black, raster graphics, a mailbox, an overlay, a poster or a booklet.
    if (RulesOutMonoDistinction(device(), settings())) return {.allowed = false, .switchOff = true};
    return {.allowed = true, .switchOff = false};
}

void QualityDetailsSetProc::SetDetailItemState(SettingId setting, bool enable, bool force, RecordValue value) {
    CmSvConflict* conflict = manager();
    CmSvItem* found = conflict ? conflict->FindItem(setting) : nullptr;
    // With no manager, no item or an item without a control, nothing changes, not even the record.
    if (found == nullptr || !found->hasControl()) return;
    found->SetEnabled(enable);
    // The option is selected without running the rules, and the list is redrawn only if the
    // selection reports success.
    if (!enable && force && SelectItemOptionByValue(*conflict, setting, value, RunRules::No, {.enabled = false})) {
        RefreshList();
    }
    // Only the selected row's item holds the shared value control.
    const ControlId bound = found->controlId();
    // With another row selected, the mono distinction item is bound to neither of these, and
    // enabling the shared control would act on the wrong row's value.
    if (bound == control::DetailsValueList || bound == control::DetailsValueText) Enable(bound, enable);
}

void QualityDetailsSetProc::RefreshColorMode() const {
    CmSvConflict* conflict = manager();
    if (conflict == nullptr) return;
    // The order counts: the item takes the record's value, the rules run from it, the control
    // shows the result, and the commit comes last.
    conflict->LoadItemsFromRecord(settings(), {SettingId::ColorMode});
    conflict->PreSetAll();
    if (CmSvItem* colorMode = conflict->FindItem(SettingId::ColorMode)) {
        colorMode->UpdateControl(window(), Refresh::Change);
        conflict->CommitItemChange(*colorMode);
    }
}

std::span<const SubDialogRow> QualityDetailsSetProc::GetSubDialogTable() const {
    const auto rows = CmSvDetailSettingsProc::GetSubDialogTable();
    // The toner density row opens a sheet instead, so its dialog is withheld here; the trapping
    // and Clarvex rows pass through. The empty check must come first, as front() needs an element.
    if (!rows.empty() && rows.front().dialog == kTonerDensityDetails) return {};
    return rows;
}

std::span<const SubSheetRow> QualityDetailsSetProc::GetSubSheetTable() const {
    // The base class is asked directly: this class's own GetSubDialogTable returns nothing for the
    // toner density row, so calling that one would never lead to a sheet.
    const auto rows = CmSvDetailSettingsProc::GetSubDialogTable();
    if (rows.empty() || rows.front().dialog != kTonerDensityDetails) return {};
    const bool allToners = device().isColor() && !context().has(FeatureId::SpecialMonochrome);
    return allToners ? std::span<const SubSheetRow>(kColorFineAdjustment) : kMonoFineAdjustment;
}

}  // namespace velmo
