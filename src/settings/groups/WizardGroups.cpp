// The wizard's page of Printing Preferences.

#include "settings/groups/WizardGroups.h"

#include <algorithm>
#include <array>

#include "context/PDLUserData.h"
#include "core/stores/DeviceOptionBlock.h"
#include "device/paper/PaperSizeFlags.h"
#include "ids/PageSetup.h"
#include "ids/Wizard.h"
#include "settings/ItemQueries.h"
#include "settings/framework/ButtonControls.h"
#include "settings/framework/Items.h"
#include "settings/framework/ListControls.h"
#include "settings/framework/RuleAction.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/rows/PaperRows.h"

namespace velmo {
namespace {

/// The sizes that the rules' questions of stapling and stitching look at: the common office sizes, the large ones
/// only on a device that takes them.
constexpr std::array kSmallDeviceSizes{PaperCode::A4, PaperCode::B5, PaperCode::Letter, PaperCode::Custom};
constexpr std::array kLargeDeviceSizes{PaperCode::A4, PaperCode::B5, PaperCode::Letter,
                                       PaperCode::B4, PaperCode::A3, PaperCode::Custom};

/// The booklet's choice, which also tells the rules whether the device can make a booklet, staple or stitch.
class WizardBookletButton final : public CmSvPushButton {
public:
    using CmSvPushButton::CmSvPushButton;

    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        result = TaggedValue::OnOff(Answer(action));
        return true;
    }

private:
    bool Answer(const RuleAction& action) const {
        const DeviceRecord& device = context().device();
        if (action.is("CHECK_DEVBOOKLET")) {
            return !context().userData().BuildBookletPaperList().empty() || CanHostLayOutBooklet(context());
        }
        if (action.is("CHECK_DEVICESTAPLE")) {
            return SomeWizardSizeHas(device, {PaperSizeFlag::StapleShort, PaperSizeFlag::StapleLong});
        }
        if (action.is("CHECK_DEVICESADDLE")) return SomeWizardSizeHas(device, {PaperSizeFlag::SaddleStitch});
        return false;
    }
};

/// The output size for a source whose paper the device has not reported. It offers what suits the job, starts at the
/// printer's default paper whatever the settings hold, and keeps the choice for the wizard, not in the record.
class WizardOutputSizeBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void Initialize(const WorkingSettingsRecord&) override { SetOptions(BuildWizardOutputSizeRows(manager())); }

    bool LoadFromRecord(const WorkingSettingsRecord&) override {
        if (SelectValue(context().driverData().defaultPaper)) return true;
        SelectIndex(0);
        return false;
    }

    void StoreToRecord(WorkingSettingsRecord&) override {
        if (hasValue()) WizardChosenOutputSize(context()) = current().value.as<PaperCode>();
    }
};

using wizard_job::kBookletSides;
using wizard_job::kEcoStaple;
using wizard_job::kStaple;
using wizard_job::kTwoSided;

constexpr ItemDescriptor PCSvPB_SimpleWizard_handout{
    .kind = Kind<CmSvPushButton>,
    .key = "SimpleWizard$Handout",
    .id = SettingId::WizardHandout,
    .control = control::WizardHandoutChoice,
    .related = {control::WizardHandoutTitle, control::WizardHandoutNote}};

constexpr ItemDescriptor PCSvPB_SimpleWizard_Booklet{
    .kind = Kind<WizardBookletButton>,
    .key = "SimpleWizard$Booklet",
    .id = SettingId::WizardBooklet,
    .control = control::WizardBookletChoice,
    .related = {control::WizardBookletTitle, control::WizardBookletNote}};

constexpr ItemDescriptor PCSvPB_SimpleWizard_Envelope{
    .kind = Kind<CmSvPushButton>,
    .key = "SimpleWizard$Envelope",
    .id = SettingId::WizardEnvelope,
    .control = control::WizardEnvelopeChoice,
    .related = {control::WizardEnvelopeTitle, control::WizardEnvelopeNote}};

constexpr ItemDescriptor PCSvCB_Handout_OutPutSize{.kind = Kind<WizardOutputSizeBox>,
                                                   .key = "SimpleWizard$OutPutSize",
                                                   .id = SettingId::WizardOutputSize,
                                                   .control = control::OutputSize,
                                                   .related = {control::WizardOutputSizeLabel}};

// The lists of the sources that a handout, a booklet's sheets and its cover come from. Their steps fill and draw them
// from the wizard's work block; the items give the rules their keys and carry what the rules say of the lists.
constexpr ItemDescriptor PCSvLV_Handout_PaperSource{.kind = Kind<CmSvListView>,
                                                    .key = "SimpleWizard$PaperSource",
                                                    .id = SettingId::WizardPaperSource,
                                                    .control = control::HandoutSources,
                                                    .related = {control::HandoutSourcesLabel}};

constexpr ItemDescriptor PCSvLV_Booklet_SimpleWizardPs_Body{.kind = Kind<CmSvListView>,
                                                            .key = "SimpleWizard$BodyPaperSource",
                                                            .id = SettingId::WizardBodyPaperSource,
                                                            .control = control::HandoutSources,
                                                            .related = {control::HandoutSourcesLabel}};

constexpr ItemDescriptor PCSvLV_Booklet_SimpleWizardPs_Cover{.kind = Kind<CmSvListView>,
                                                             .key = "SimpleWizard$CoverPaperSource",
                                                             .id = SettingId::WizardCoverPaperSource,
                                                             .control = control::CoverSources,
                                                             .related = {control::CoverSourcesLabel}};

}  // namespace

bool SomeWizardSizeHas(const DeviceRecord& device, std::initializer_list<PaperSizeFlag> flags) {
    const auto has = [&](PaperCode code) {
        return std::ranges::any_of(flags,
                                   [&](PaperSizeFlag flag) { return GetPaperSizeFlagMapped(device, code, flag); });
    };
    if (device.sizeClass == SizeClass::A4) return std::ranges::any_of(kSmallDeviceSizes, has);
    return std::ranges::any_of(kLargeDeviceSizes, has);
}

bool CanHostLayOutBooklet(const DriverContext& context) {
    if (context.deviceOptions().spoolMode() == SpoolMode::Disabled) return false;
    const ProductClass productClass = context.productClass();
    if (productClass != ProductClass::Ps3 && productClass != ProductClass::TessaroPs3) return true;
    return context.settings().job.flags.has(Flags<JobFlag>{JobFlag::Folverin, JobFlag::FolverinSwitch});
}

PaperCode& WizardChosenOutputSize(DriverContext& context) {
    return context.userData().GetWorkBlock<WizardOutputSizeChoice>().size;
}

std::vector<OptionRow> BuildWizardOutputSizeRows(const CmSvConflict& manager) {
    const auto is = [&](SettingId id, RecordValue value) { return GetItemOptionValue(manager, id) == value; };
    const WizardPaperJob job{.booklet = is(SettingId::PrintingSides, kBookletSides),
                             .twoSided = is(SettingId::PrintingSides, kTwoSided),
                             .staples = is(SettingId::FinishingMethod, kStaple)      ? WizardPaperJob::Staples::Metal
                                        : is(SettingId::FinishingMethod, kEcoStaple) ? WizardPaperJob::Staples::Eco
                                                                                     : WizardPaperJob::Staples::None,
                             .bookletSizes = manager.context().userData().BuildBookletPaperList()};
    return BuildWizardOutputSizeRows(manager.context(), job);
}

void BuildWizardPaperSizeGroup(CmSvGroup& group) {
    group.Add(PCSvCB_Handout_OutPutSize);
}

void BuildWizardHandoutGroup(CmSvGroup& group) {
    group.Link({SettingId::Orientation, SettingId::PageOrder});
}

void BuildWizardHandoutPaperSourceGroup(CmSvGroup& group) {
    group.Add(PCSvLV_Handout_PaperSource);
}

void BuildWizardBookletGroup(CmSvGroup& group) {
    group.Link({SettingId::BookletSheetsPerSet, SettingId::Orientation});
}

void BuildWizardBookletPaperSourceGroup(CmSvGroup& group) {
    group.Add(PCSvLV_Booklet_SimpleWizardPs_Body, PCSvLV_Booklet_SimpleWizardPs_Cover);
}

void BuildWizardBookletOthersGroup(CmSvGroup& group) {
    group.Link({SettingId::PageOrder, SettingId::BookletMargin, SettingId::BookletPrintingMethod,
                SettingId::CreepCorrection, SettingId::CreepSetting, SettingId::CreepCorrectionWidth,
                SettingId::UseFlatten, SettingId::SaddlePress, SettingId::BookletUseMargin,
                SettingId::BookletPressType});
}

void BuildSimpleWizardStartGroup(CmSvGroup& group) {
    group.Add(PCSvPB_SimpleWizard_handout, PCSvPB_SimpleWizard_Booklet, PCSvPB_SimpleWizard_Envelope);
}

}  // namespace velmo
