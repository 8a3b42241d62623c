#include "settings/groups/PDLSvConflict.h"

#include "base/Trace.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/ruletext/CmSvCnfRuleMng.h"

namespace velmo {
namespace {

struct GroupBuilder {
    GroupId id;
    SharedControls sharedControls;
    void (*build)(CmSvGroup& group);
    bool (*isWanted)(const DriverContext& context) = nullptr;
};

bool HasWizard(const DriverContext& context) {
    return context.has(FeatureId::SimpleWizard);
}

bool HasOwnPaperTypeDialog(const DriverContext& context) {
    return !context.has(FeatureId::SfpMediaLibrary);
}

constexpr GroupId kTonerDensityGroup{114};

using enum SharedControls;

// A group that links the items of another comes after it.
constexpr GroupBuilder kBuilders[] = {
    {GroupId::Capabilities, Without, BuildCapabilityGroup},

    {GroupId::SharedControls, Without, BuildCommonControlsGroup},

    {GroupId::NonGuiSettings, Without, BuildNonGuiSettingsGroup},

    {GroupId::PageSetup, With, BuildPageSetupGroup},

    {GroupId::Finishing, With, BuildFinishingGroup},

    {GroupId::PaperSource, With, BuildPaperSourceGroup},

    {GroupId::Quality, With, BuildQualityGroup},

    {GroupId::DeviceSettings, Without, BuildDeviceSettingsGroup},

    {GroupId::PosterDetails, Without, BuildPosterDetailsGroup},

    {GroupId::InputTray, Without, BuildInputTrayGroup},

    {GroupId::MailBoxSettings, Without, BuildMailBoxSettingsGroup},

    {GroupId::JobOwnerName, With, BuildJobOwnerNameGroup},

    {GroupId::MixedPaper, Without, BuildMixedPaperGroup},

    {GroupId::AutoEject, With, BuildAutoEjectGroup},

    {GroupId::ColorDetailsClarvex, Without, nullptr},  // has no items

    {GroupId::LayoutOptions, Without, BuildLayoutOptionsGroup},

    {GroupId::Gutter, Without, BuildGutterGroup},

    {GroupId::Staple, Without, BuildStapleGroup},

    {GroupId::BookletOptions, Without, BuildBookletOptionsGroup},

    {GroupId::CreaseDetails, Without, BuildCreaseDetailsGroup},

    {GroupId::FoldDetails, Without, BuildFoldDetailsGroup},

    {GroupId::TabPaperDetails, Without, BuildTabPaperDetailsGroup},

    {GroupId::FrontAndBackCover, Without, BuildFrontAndBackCoverGroup},

    {GroupId::InsertingSheet, Without, BuildInsertingSheetGroup},

    {GroupId::DeviceFunction, Without, BuildDeviceFunctionGroup},

    {GroupId::FinishingAdjust, Without, BuildFinishingAdjustGroup},

    {GroupId::TabPosition, Without, BuildTabPositionGroup},

    {GroupId::PaperType, With, BuildPaperTypeGroup, HasOwnPaperTypeDialog},

    {GroupId::QualityDetails, Without, BuildQualityDetailsGroup},

    {GroupId::Trapping, Without, BuildTrappingGroup},

    {GroupId::FinishingDetails, Without, BuildFinishingDetailsGroup},

    {GroupId::Banner, Without, BuildBannerGroup},

    {GroupId::Numbering, Without, BuildNumberingGroup},

    {GroupId::DrawingShift, Without, BuildDrawingShiftGroup},

    {GroupId::FinishingBinding, With, BuildFinishingBindingGroup},

    {GroupId::ClarvexSet, Without, BuildClarvexSetGroup},

    {GroupId::FineAdjustCyan, Without, BuildFineAdjustCyanGroup},

    {GroupId::FineAdjustMagenta, Without, BuildFineAdjustMagentaGroup},

    {GroupId::FineAdjustYellow, Without, BuildFineAdjustYellowGroup},

    {GroupId::FineAdjustBlack, Without, BuildFineAdjustBlackGroup},

    // The toner density dialog shows the overall densities of the four toners beside their switch: without a group of
    // its own its fields would be bound to no item, and what the user set there would be neither shown nor kept.
    {kTonerDensityGroup, Without, BuildTonerDensityGroup},

    {GroupId::BookletCover, With, BuildBookletCoverGroup},

    {GroupId::QualityMode, With, BuildQualityModeGroup},

    {GroupId::BasicSettings, With, BuildBasicSettingsGroup},

    {GroupId::PageRotateDetail, Without, BuildPageRotateDetailGroup},

    {GroupId::DyrkJobOperation, With, BuildDyrkJobOperationGroup},

    {GroupId::SaddleFoldMicroAdjust, Without, BuildSaddleFoldMicroAdjustGroup},

    // The start page's items exist on every device, so that rules and commands may ask them; only the steps of the
    // wizard are left out where the device has none.
    {GroupId::SimpleWizardStart, Without, BuildSimpleWizardStartGroup},

    {GroupId::WizardStaple, Without, BuildWizardStapleGroup, HasWizard},

    {GroupId::WizardHandout, Without, BuildWizardHandoutGroup, HasWizard},

    {GroupId::WizardHandoutPaperSource, Without, BuildWizardHandoutPaperSourceGroup, HasWizard},

    {GroupId::WizardPaperSize, Without, BuildWizardPaperSizeGroup, HasWizard},

    {GroupId::WizardBooklet, With, BuildWizardBookletGroup, HasWizard},

    {GroupId::WizardBookletPaperSource, Without, BuildWizardBookletPaperSourceGroup, HasWizard},

    {GroupId::WizardBookletOthers, Without, BuildWizardBookletOthersGroup, HasWizard},
};

}  // namespace

PDLSvConflict::~PDLSvConflict() {
    TeardownControls();
}

bool PDLSvConflict::BuildControls() {
    const TraceScope trace;
    BuildGroups();

    const CmSvCnfRuleMng texts(context());
    const bool loaded = LoadRules({texts.GetInitialRules(), texts.GetMainRules()});

    // The binding edges on offer depend on the layout, so the stored one is checked against them once.
    if (CmSvItem* bindingLocation = FindItem(SettingId::BindingLocation)) {
        const Silence silence(*this);
        CommitItemChange(*bindingLocation);
    }
    return loaded;
}

void PDLSvConflict::BuildGroups() {
    for (const GroupBuilder& builder : kBuilders) {
        if (builder.isWanted && !builder.isWanted(context())) continue;
        CmSvGroup& group = AddGroup(builder.id, builder.sharedControls);
        if (builder.build) builder.build(group);
    }
}

void PDLSvConflict::TeardownControls() {
    // A group that was not built is not there to forget.
    for (const GroupBuilder& builder : kBuilders) RemoveGroup(builder.id);
}

}  // namespace velmo
