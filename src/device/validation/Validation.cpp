/*
 * Corrects a settings record until the device can carry it out, taking the shared private settings
 * over from a source record on the way. The main pass reads the device's lists, notes which
 * administrator changes are new and fits the job operation, then runs the validators, and last
 * copies the remaining sections and applies the resets for restricted devices. The steps share one
 * ValidationContext and depend on their order, since early ones also write to the source record
 * from which later ones copy. Two smaller entry points correct a record outside a merge, after a
 * changed paper selection or for a printer that does not spool.
 */
#include "device/validation/Validation.h"

#include <memory>

#include "device/MailboxSet.h"
#include "device/hooks/Addins.h"
#include "device/hooks/Pcl6Hooks.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/PaperSourceInfoList.h"
#include "device/validation/PaperValidator.h"
#include "device/validation/PresetValues.h"
#include "device/validation/Validators.h"

namespace velmo {
namespace validation {
namespace {

/// In the order in which they are judged.
constexpr JobOperation kSpecialOperations[] = {JobOperation::Store,   JobOperation::Interrupt, JobOperation::Secured,
                                               JobOperation::Promote, JobOperation::Hold,      JobOperation::Folverin,
                                               JobOperation::Timed};

// Plain printing, like any operation without a case of its own, counts as possible. A new special
// operation therefore needs a case here as well as an entry in kSpecialOperations.
bool CanCarryOut(const ValidationContext& context, JobOperation operation) {
    switch (operation) {
    case JobOperation::Store:
        // Box storage is enough by itself unless the driver's class needs job control mode, which
        // must then be switched on too.
        return context.enabled(FlagId::BoxStore) &&
               (!context.driverHas(FeatureId::NeedsJobControlMode) || context.enabled(FlagId::JobControlMode));
    case JobOperation::Interrupt: return context.enabled(FlagId::Interrupt);
    case JobOperation::Secured: return context.enabled(FlagId::SecurePrint);
    case JobOperation::Promote: return context.driverHas(FeatureId::PromotePrint);
    case JobOperation::Hold:
        return context.enabled(FlagId::BoxHold) && !context.driverHas(FeatureId::ExternalController);
    case JobOperation::Folverin: return !context.spoolingDisabled() && !context.enabled(FlagId::PrintProcessor);
    case JobOperation::Timed: return context.enabled(FlagId::TimingPrint);
    default: return true;
    }
}

}  // namespace

// Treats the operation as a set of bits: Store together with Print, on a device without box
// storage, comes out as Print alone. The first special operation in table order decides, and the
// loop ends with it whether it was kept or dropped.
JobOperation ValidateJobOperation(ValidationContext& context, JobOperation operation) {
    Flags<JobOperation> asked = operation;
    for (const JobOperation special : kSpecialOperations) {
        if (!asked.has(special)) continue;
        if (!CanCarryOut(context, special)) {
            asked.Clear(special);
            asked.Set(JobOperation::Print);
            // Dropping this operation also takes the lock off the device options, so a call can
            // change more than its result shows.
            if (special == JobOperation::Folverin) context.deviceOptions.flags().Clear(DeviceOptionFlag::Locked);
        }
        break;
    }
    const JobOperation result{asked.word()};
    // While the encrypted secured print add-in is in use, a job that would stay in the device is
    // printed instead, even where the device could keep it.
    return IsKeptInDevice(result) && IsEncryptedSecuredPrintAddinInUse(context.core) ? JobOperation::Print : result;
}

PaperCode OutputPaperOf(const ValidationContext& context) {
    const PageSettings& page = context.record.page;
    // The output size counts only while its flag is set; otherwise the document's own form,
    // normalised for this device, is the sheet too.
    return page.flags.has(PageFlag::OutputSizeDiffers) ? page.outputPaper.size
                                                       : NormalizePaperCode(context.device, page.paper.form);
}

bool IsPaperSizeFunctionAllowed(const DeviceRecord& device, PaperCode paper, PaperSizeFlag flag,
                                bool specialCustomSize) {
    // A special custom size is judged by the flags of Letter instead of its own code.
    return GetPaperSizeFlagMapped(device, specialCustomSize ? PaperCode::Letter : paper, flag);
}

}  // namespace validation

namespace {

using namespace validation;

/// The counters go into the source record, from which the last validator takes them over.
void NoteDeviceChanges(ValidationContext& context) {
    const DeviceRecord& device = context.device;
    PdlFinishingSettings& seen = context.sourceRecord.pdl.finishing;
    // Stores the device's counter in the copy and tells whether the two differed. A copy of 3 and
    // a counter of 4 give true and leave 4 in the copy, so a second run reports nothing. Testing
    // for inequality also catches a counter that wraps from 255 to 0.
    const auto catchUp = [](uint8_t& copy, uint8_t counter) { return std::exchange(copy, counter) != counter; };
    // While ObjectiveDefault2 is hidden, the last test stops before catchUp. That copy then stays
    // behind, and the change is still reported once the flag is no longer hidden.
    context.changed = {
        .paperClass = catchUp(seen.paperClassCounter, device.changes.sizeClass),
        .colorMode = catchUp(seen.colorModeCounter, device.changes.colorClass),
        .deviceKind = catchUp(seen.deviceKindCounter, device.changes.deviceKind),
        .objectiveDefault = !device.hidden.has(FlagId::ObjectiveDefault2) &&
                            catchUp(seen.objectiveDefaultCounter, device.objectiveDefaultChanges),
    };
}

void FollowSortDefault(ValidationContext& context) {
    PdlFinishingSettings& source = context.sourceRecord.pdl.finishing;
    const FinishingDefault applied{source.appliedSortDefault};
    const FinishingDefault current = context.device.details.finishingDefault;
    // Nothing is done for a record that does not follow the default or already has the current
    // one, nor for a former value that is Unset or lies beyond None, the highest one accepted.
    if (!source.finisher.has(FinisherFlag::FollowsSortDefault) || applied == current ||
        applied == FinishingDefault::Unset || applied > FinishingDefault::None) {
        return;
    }
    // Noted in the source because ValidateDeviceFunctions takes the finishing section over from
    // there. This comes before the staple test, so for a stapled job the new default counts as
    // applied although its sorting is kept.
    source.appliedSortDefault = std::to_underlying(current);

    Flags<FinishingFlag>& finishing = context.record.finishing.flags;
    if (finishing.has(FinishingFlag::Staple)) return;
    // Both flags go first, so that at most one of them is set afterwards.
    finishing.Clear({FinishingFlag::Collate, FinishingFlag::Group});
    if (current == FinishingDefault::None) {
        context.record.dm.dmCollate = DMCOLLATE_FALSE;
    } else {
        finishing.Set(current == FinishingDefault::Group ? FinishingFlag::Group : FinishingFlag::Collate);
    }
}

// Settles the operation and the saved operation, which leadsTo and isJob read together, so it has
// to run before a validator asks them.
void FitJobOperations(ValidationContext& context) {
    const DeviceRecord& device = context.device;
    Flags<JobOperation> operation = ValidateJobOperation(context, context.record.job.operation);
    // A store-only device with its box storage on overrides the request: a job that asked for Hold
    // and Print ends as Store alone.
    if (device.functions.has(DeviceFunction::StoreOnly) && context.enabled(FlagId::BoxStore) &&
        device.details.boxStore != BoxStore::Off) {
        operation.Clear(JobOperation::Print);
        for (const JobOperation special : kSpecialOperations) operation.Clear(special);
        operation.Set(JobOperation::Store);
    }
    context.record.job.operation = JobOperation{operation.word()};

    if (context.mergeMode == MergeMode::Profile) return;
    PdlJobSettings& job = context.record.pdl.job;
    job = context.sourceRecord.pdl.job;
    // The saved operation is what follows editing and previewing, so it can be neither Folverin
    // again nor nothing. Both become Print; other values are tested like the operation itself.
    const bool unusable = job.savedOperation == JobOperation::Folverin || job.savedOperation == JobOperation::None;
    job.savedOperation = unusable ? JobOperation::Print : ValidateJobOperation(context, job.savedOperation);
}

void TakeMailboxes(ValidationContext& context) {
    JobStorageSettings& storage = context.record.pdl.storage;
    storage = context.sourceRecord.pdl.storage;
    const bool several = context.enabled(FlagId::BoxStore) && context.device.details.boxStore == BoxStore::Multiple;
    // A count of 3 where only one mailbox is allowed becomes 1, with mailbox 0 selected. A count
    // of 0 ends the same way, so a mailbox is selected in either case.
    if (storage.mailboxCount == 0 || (storage.mailboxCount > 1 && !several)) {
        storage.mailboxCount = 1;
        SelectSingleMailbox(storage.mailboxes, 0);
    }
}

/// A profile carries neither a mailbox nor a secured-print user.
void TakeRemainingSections(ValidationContext& context) {
    PdlPrivateBlock& target = context.record.pdl;
    const PdlPrivateBlock& source = context.sourceRecord.pdl;
    target.account = source.account;
    target.overlay = source.overlay;
    target.poster = source.poster;
    target.envelope = source.envelope;
    target.caller = source.caller;
    if (target.caller.flags.has(CallerFlag::NoJobCopies)) context.record.job.flags.Clear(JobFlag::JobCopies);
    if (context.mergeMode != MergeMode::Profile) {
        TakeMailboxes(context);
        target.securedPrint = source.securedPrint;
    }
}

// Reads the paper section and the sorting flags, so it must follow the validators that settle
// them. Grouped output rules carbon copies out, and their sources are emptied along with the flag.
void FitCarbonCopyToSorting(WorkingSettingsRecord& record) {
    const Flags<FinishingFlag> finishing = record.finishing.flags;
    const bool inSets =
        finishing.has({FinishingFlag::Collate, FinishingFlag::Staple}) && !finishing.has(FinishingFlag::Group);
    if (record.pdl.paper.flags.has(PaperFlag::CarbonCopy) && !inSets) {
        record.pdl.paper.flags.Clear(PaperFlag::CarbonCopy);
        record.pdl.paper.carbonCopySources = {};
    }
}

void ResetForGenericDevice(WorkingSettingsRecord& record) {
    record.layout.annotations.SwitchOff();
    record.overlay.mode = OverlayMode::None;
    record.pdl.finishing.finisher.Clear({FinisherFlag::OneSixthInchMargin, FinisherFlag::PageRotation});
    record.pdl.finishing.output.Clear(OutputFlag::Rotate180);
    record.setDefaultSource(PaperSource::Auto);
    record.source.selection = PaperSelection::AllPages;
}

/// A PostScript device that takes no job control commands cannot be told about any of these.
void ResetWithoutJobControl(const DeviceRecord& device, WorkingSettingsRecord& record) {
    // The values come from the preset for general printing of the device's class and replace what
    // the user chose.
    const ClassCapabilityMask preset = GetClassCapabilityMask(device.productClass, PrintObjective::General, device);
    record.overlay.mode = OverlayMode::None;
    record.pdl.finishing.output.Clear(OutputFlag::Rotate180);
    SetRenderingDepth(record, preset.renderingDepth.standard);
    record.quality.tonerSave = preset.tonerSave;

    PdlQualitySettings& quality = record.pdl.quality;
    quality.monoHalftoning = preset.monoHalftoning.standard;
    quality.colorHalftoning = preset.colorHalftoning.standard;
    quality.advancedSmoothing = preset.advancedSmoothing;
    quality.sharpenText = preset.sharpenText;
    quality.highlightThinLines = preset.highlightThinLines;
}

/// The media of the device's library and the sources that the printer offers, as the validators look them up.
void ReadDeviceLists(ValidationContext& context) {
    // The table stays empty without the media library and when none can be obtained, so a lookup
    // finds no rows instead of needing a separate test.
    if (context.enabled(FlagId::MediaLibrary))
        context.brandMedia = GetBrandMediaTable(context.core, context.device).value_or(MediaRows{});
    context.paperSources = ListPaperSources(context.device);
}

}  // namespace

void ValidateDevmodeAgainstDevice(ValidationContext& context) {
    ReadDeviceLists(context);
    NoteDeviceChanges(context);
    FollowSortDefault(context);
    FitJobOperations(context);

    // Each validator that takes over a private section overwrites the target's former values
    // there. A correction to such a section made earlier has to go into the source record, or it
    // is lost.
    ValidateColourAndQuality(context);
    ValidateColourMatching(context);
    ValidatePageLayout(context);
    ValidatePaperSource(context);
    ValidateDeviceFunctions(context);

    TakeRemainingSections(context);
    FitCarbonCopyToSorting(context.record);
    // The resets come last so that no validator puts a value back. A generic device gets only the
    // first one, even if it also lacks job control mode.
    if (context.has(FeatureId::GenericCompatible)) {
        ResetForGenericDevice(context.record);
    } else if (context.has(FeatureId::NeedsJobControlMode) && !context.enabled(FlagId::JobControlMode)) {
        ResetWithoutJobControl(context.device, context.record);
    }
}

bool FitMediaToPaperSelection(CoreContext& core, WorkingSettingsRecord& record) {
    DeviceOptionBlock* options = core.deviceOptions();
    if (!options || !core.driverData()) return false;
    // The record asks for what it holds, as validation takes each part over from the record that it fits.
    const auto wishes = std::make_unique<WorkingSettingsRecord>(record);
    // NoteDeviceChanges does not run here, so the change marks stay false and no administrator
    // change counts as new.
    ValidationContext context{
        core, record, *wishes, *options, *core.driverData(), DeviceRecordOf(*options), MergeMode::Caller};
    ReadDeviceLists(context);
    PaperValidator(context).FitMedia();
    return true;
}

bool ResetForDisabledSpooling(CoreContext& core, WorkingSettingsRecord& record) {
    const DeviceOptionBlock* options = core.deviceOptions();
    const DeviceRecord* device = options ? FindDeviceRecord(*options) : nullptr;
    if (!device) return false;
    // True without a change to the record: while the printer spools there is nothing to switch
    // off.
    if (options->spoolMode() != SpoolMode::Disabled) return true;

    record.job.flags.Clear({JobFlag::Folverin, JobFlag::FolverinSwitch});
    if (record.job.operation == JobOperation::Folverin) record.job.operation = JobOperation::Print;

    PageSettings& page = record.page;
    // A host booklet keeps its layout if the device can make booklets itself, and loses only the
    // host flag below; a host catalog always goes back to the normal layout. The flags are tested
    // here before they are cleared.
    if (page.flags.has(PageFlag::HostCatalog) ||
        (page.flags.has(PageFlag::HostBooklet) && !device->enabled.has(FlagId::DeviceBooklet))) {
        page.layout = PageLayout::Normal;
    }
    page.flags.Clear({PageFlag::HostBooklet, PageFlag::HostCatalog});
    record.graphics.flags.Clear(GraphicsFlag::Clarvex);
    record.layout.annotations.SwitchOff();
    if (record.source.selection == PaperSelection::AddCover) record.source.selection = PaperSelection::AllPages;
    return true;
}

}  // namespace velmo
