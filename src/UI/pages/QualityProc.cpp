/*
 * Runs the controls for print objective, colour mode and hand-set colours, and keeps the settings
 * record in step with them. OnCommand is the centre: some controls need work before the base class
 * handles the command, others react to the record that the base class leaves behind. The follow-up
 * methods write straight into the record, so the item manager's quality group is reloaded from it
 * where its items would otherwise be stale; without a manager those reloads are skipped. The
 * colour mode list goes through colorModes_, which comes before the base class in commands, hiding
 * and drawing.
 */
#include "UI/pages/QualityProc.h"

#include "UI/dialogs/quality/ColorAdjustmentProc.h"
#include "UI/pages/ObjectiveChange.h"
#include "context/PDLUserData.h"
#include "core/customization/CustomizationSource.h"
#include "core/datafile/DriverDataRecord.h"
#include "devinfo/PCConfiguration.h"
#include "ids/MainPages.h"
#include "ids/Quality.h"
#include "ids/SettingPages.h"
#include "settings/framework/ListControls.h"
#include "settings/quality/Objective.h"

namespace velmo {
namespace {

constexpr CustomizedOption kColorModes[] = {
    {std::to_underlying(OutputColor::Monochrome), UiFunctionId::MonochromeColorMode},
    {std::to_underlying(OutputColor::Color), UiFunctionId::ColorColorMode},
    {std::to_underlying(OutputColor::Auto), UiFunctionId::AutoColorMode},
};

constexpr SubDialogRow kSubDialogs[] = {
    {control::QualityDetails, DialogId::QualityDetails},
    {control::QualityAbout, DialogId::About},
    {control::Language, DialogId::SelectLanguage},
};

constexpr SubSheetRow kSubSheets[] = {
    {control::SecondColorSettings, SheetId::ColorSettings},
    {control::ColorSettings, SheetId::ColorSettings},
};

/// The quality details dialog shows these, so it must find them as the record now has them.
constexpr auto kDetailSettings = {SettingId::GraphicsModeDetail, SettingId::TonerSave, SettingId::UsePrinterFonts,
                                  SettingId::TrueTypeMode};

/// The colour mode that Restore defaults gives in Printer Properties. Unless a customization set the driver's default,
/// it is automatic, and an automatic one becomes what the device can do.
OutputColor DefaultDeviceColorMode(DriverContext& context) {
    // Without a customization the stored default is not consulted: the mode starts as Auto and
    // goes on to the device checks below. A customized default of Color or Monochrome is returned
    // at once.
    const OutputColor mode =
        HasCustomCode(context.core()) ? context.defaultSettings().graphics.colorMode : OutputColor::Auto;
    if (mode != OutputColor::Auto) return mode;
    const bool generic = context.has(FeatureId::GenericCompatible);
    // An external controller without GenericCompatible turns Auto into Color. With
    // GenericCompatible and the PrintProcessor flag enabled it becomes Monochrome, even if there
    // is an external controller too. In the remaining cases it stays Auto.
    if (context.has(FeatureId::ExternalController) && !generic) return OutputColor::Color;
    if (generic && context.device().enabled.has(FlagId::PrintProcessor)) return OutputColor::Monochrome;
    return mode;
}

}  // namespace

QualityProc::QualityProc(const PageCreation& creation)
    : PDLSvBsProc(creation), colorModes_(*this, SettingId::Color, kColorModes) {}

ControlId QualityProc::previewControl() const {
    return control::QualityPreview;
}

std::span<const SubDialogRow> QualityProc::GetSubDialogTable() const {
    return kSubDialogs;
}

std::span<const SubSheetRow> QualityProc::GetSubSheetTable() const {
    return kSubSheets;
}

void QualityProc::OnInitDialog() {
    PDLSvBsProc::OnInitDialog();
    // Two separate conditions: the feature decides whether the button is visible, the permission
    // level whether it can be pressed.
    const bool calibrates = context().has(FeatureId::GetCalibration);
    Show(control::GetCalibration, calibrates);
    if (calibrates && context().userData().permissionLevel() != PermissionLevel::Full) {
        Enable(control::GetCalibration, false);
    }
    if (context().sheetMode() == SheetMode::Device) Show(control::Language, false);
    UpdateColorLabels();
}

void QualityProc::UpdateColorLabels() const {
    // A device with SpecialMonochrome gets the grey wording even if isColor() is true.
    const bool gray = !device().isColor() || context().has(FeatureId::SpecialMonochrome);
    SetText(control::ManualColor, gray ? text::ManualGray : text::ManualColor);
    SetText(control::ColorSettings, gray ? text::GraySettings : text::ColorSettings);
    SetText(control::Catalog, gray ? text::GraySamples : text::ColorSamples);
}

// --- Commands

bool QualityProc::OnCommand(const Command& command) {
    // A command that lands on an unusable colour mode ends here as handled, so neither the base
    // class nor the follow-ups below act on it.
    if (colorModes_.IsFor(command.control) && colorModes_.SkipUnusableOption()) return true;

    switch (command.control) {
    case control::RestoreDefaults:
        // Code 0 is BN_CLICKED, so other notifications of the button leave the record alone. The
        // colour defaults are in the record before the base class handles the same command.
        if (command.code == 0) PrepareDefaults();
        break;
    case control::QualityDetails:
        if (manager()) manager()->LoadItemsFromRecord(settings(), kDetailSettings);
        break;
    case control::GetCalibration:
        if (PCConfiguration* configuration = context().userData().configuration()) {
            configuration->GetCalibrationData(window());
        }
        break;
    default: break;
    }

    // Read before the base class runs, because handling the command can change the resolution and
    // FollowObjective needs the old one.
    const int16_t previousResolution = settings().graphics.resolution;
    if (!PDLSvBsProc::OnCommand(command)) return false;

    switch (command.control) {
    case control::RestoreDefaults:
        if (context().sheetMode() == SheetMode::Device) {
            // Written after the base class has handled the command, so this mode replaces whatever
            // the restore put there. The Color item is then loaded again to show it.
            settings().graphics.colorMode = DefaultDeviceColorMode(context());
            LoadItems({SettingId::Color});
        }
        if (manager()) {
            // Lives until the end of the block, so the manager is silenced for the whole reload.
            const CmSvConflict::Silence silence(*manager());
            ReloadGroup();
        }
        break;
    case control::Objective: FollowObjective(previousResolution); break;
    case control::Color: FollowColorMode(); break;
    case control::ManualColor: FollowManualColor(command); break;
    default: break;
    }
    return true;
}

// Colours set by hand take precedence: with the ManualColor flag nothing changes and the result is
// false. Otherwise the colours follow the objective, and the result tells only whether the user
// data has objectives.
bool QualityProc::ApplyObjective() const {
    if (settings().graphics.flags.has(GraphicsFlag::ManualColor)) return false;
    FollowObjectiveColors(context());
    return context().userData().objectives() != nullptr;
}

// Copies chosen fields and single flags, not the whole default record, so settings such as the
// resolution and the objective are not touched here.
void QualityProc::PrepareDefaults() const {
    WorkingSettingsRecord& record = settings();
    const WorkingSettingsRecord& defaults = context().defaultSettings();

    // The colour settings come back as a whole, as the device had them when it was set up.
    const auto kMatchingFlags = {GraphicsFlag::Clarvex, GraphicsFlag::ClarvexAll, GraphicsFlag::ClarvexVivid};
    // The ICM method and intent and the Clarvex flags return to their defaults only when the
    // driver data names a base colour space; with 0 they keep their present values.
    if (context().driverData().baseColorSpace != 0) {
        record.dm.dmICMMethod = defaults.dm.dmICMMethod;
        record.dm.dmICMIntent = defaults.dm.dmICMIntent;
        record.pdl.pcl6.flags.Clear(Pcl6Flag::ManualColor);
        for (const GraphicsFlag flag : kMatchingFlags)
            record.graphics.flags.Assign(flag, defaults.graphics.flags.has(flag));
    }
    record.color = defaults.color;
    for (const MatchingFlag flag : {MatchingFlag::AlternativeGeneral, MatchingFlag::DriverMatching}) {
        record.pdl.quality.matchingFlags.Assign(flag, defaults.pdl.quality.matchingFlags.has(flag));
    }
    for (const QualityFlag flag :
         {QualityFlag::DriverColorMatching, QualityFlag::PrinterDefaultMatching, QualityFlag::DeviceColorMatching}) {
        record.pdl.quality.flags.Assign(flag, defaults.pdl.quality.flags.has(flag));
    }
    record.graphics.flags.Assign(GraphicsFlag::ApplicationColorMatching,
                                 defaults.graphics.flags.has(GraphicsFlag::ApplicationColorMatching));

    if (manager()) {
        const CmSvConflict::Silence silence(*manager());
        ReloadGroup();
    }
}

void QualityProc::FollowObjective(int16_t previousResolution) const {
    FollowObjectiveChange(*this, previousResolution, DeviceProfileReset::WithResolution);
    ColorAdjustmentProc::ShowFirstSampleAgain(context().userData());
    RefreshPreview();
}

void QualityProc::FollowColorMode() const {
    if (settings().graphics.colorMode == OutputColor::Monochrome) DropSoravinMatching(context());
}

void QualityProc::FollowManualColor(const Command& command) const {
    WorkingSettingsRecord& record = settings();
    // The check box is the source here, and the PCL 6 flag is made to follow it.
    if (IsChecked(control::ManualColor)) {
        record.pdl.pcl6.flags.Set(Pcl6Flag::ManualColor);
        // Colours set by hand are the driver's own, which the system's matching would change again.
        if (record.dm.dmICMMethod == DMICMMETHOD_SYSTEM) record.dm.dmICMMethod = DMICMMETHOD_NONE;
    } else {
        record.pdl.pcl6.flags.Clear(Pcl6Flag::ManualColor);
    }
    // The flag and the ICM method above follow the box on every notification. Taking the
    // objective's colours and the default device profiles is kept for a real click.
    if (command.code != BN_CLICKED) return;

    ApplyObjective();
    TakeDefaultDeviceProfiles(record.color, context().defaultSettings().color);
    // With manual colour off, ApplyObjective has just changed the record behind the items of the
    // details group, so they are read from it again.
    if (!record.graphics.flags.has(GraphicsFlag::ManualColor) && manager()) {
        manager()->ReloadGroupFromRecord(nullptr, GroupId::QualityDetails);
    }
}

// --- Restrictions and drawing

void QualityProc::DisableLockedControls() {
    // This page takes the common locks only, not those that the other pages of its base add.
    CmProc::DisableLockedControls();  // NOLINT(bugprone-parent-virtual-call): skips its base's locks on purpose
    if (context().printer().isPseudo()) Enable(control::GetCalibration, false);
}

void QualityProc::HideHiddenControls() {
    // The colour mode list loses its hidden options first, then the base class hides whole
    // controls.
    colorModes_.RemoveHiddenOptions();
    PDLSvBsProc::HideHiddenControls();
}

bool QualityProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (colorModes_.IsFor(control) && colorModes_.DrawOption(draw)) return true;
    return PDLSvBsProc::OnDrawItem(control, draw);
}

}  // namespace velmo
