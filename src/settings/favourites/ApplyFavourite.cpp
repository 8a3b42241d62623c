/*
 * Puts the settings of a favourite in force while keeping what belongs to the current job.
 * `ApplyFavourite` works on a loaded copy: it carries over the job's details, then the paper when
 * the application decides on it, then fits the cover sources to the device, and only then merges
 * the copy into the context's record. The order counts, because the sheet for the covers is worked
 * out from the paper that was carried over. `HasSettingsOfFavourite` goes through the same
 * `KeepJobFromFavourite`, so a field that is kept there when applying is also ignored when
 * comparing.
 */
#include "settings/favourites/ApplyFavourite.h"

#include "base/Trace.h"
#include "context/DriverContext.h"
#include "core/record/RecordMerge.h"
#include "device/ResourceLocale.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/PaperSourceTable.h"
#include "ids/Locales.h"
#include "settings/PaperSizeQueries.h"
#include "settings/favourites/FavouriteDifferences.h"
#include "settings/watermarks/PCWaterMark.h"

namespace velmo {
namespace {

/// True while the application, rather than a favourite, decides on the paper.
bool KeepsPaper(const WorkingSettingsRecord& settings) {
    return settings.job.flags.has(JobFlag::RenderingOptions);
}

// Copies from the current record into the other, and replaces whole blocks such as the mailbox and
// the account, so nothing that a favourite stored in them survives.
void KeepJobDetails(const WorkingSettingsRecord& current, WorkingSettingsRecord& settings) {
    settings.job.operation = current.job.operation;
    settings.mailbox = current.mailbox;
    settings.pdl.securedPrint = current.pdl.securedPrint;
    settings.pdl.account = current.pdl.account;
    settings.pdl.storage = current.pdl.storage;
    settings.pdl.job = current.pdl.job;
}

void KeepJobFromFavourite(const WorkingSettingsRecord& current, WorkingSettingsRecord& favourite) {
    using enum JobFlag;
    constexpr Flags<JobFlag> kKept{RenderingOptions, MailboxUsesDocumentName, MailboxOption, MailboxRegistersForm};
    // The favourite's own bits must go first, since `Set` only adds. If the favourite has
    // `MailboxOption` and the job does not, leaving out `Clear` would turn it on for the job.
    favourite.job.flags.Clear(kKept);
    favourite.job.flags.Set(current.job.flags & kKept);
    favourite.pdl.caller.userNameSource = current.pdl.caller.userNameSource;
    KeepJobDetails(current, favourite);
}

/// An output size that follows the page size does so, unless the page is larger than any sheet.
void FollowPageSize(DriverContext& context, const WorkingSettingsRecord& current, WorkingSettingsRecord& favourite) {
    const auto papers = context.core().paperSizes();
    const PaperSizeEntry* page = FindPaper(papers, current.page.paper.form);
    // A form that the table of papers does not know leaves the favourite's output size as it was.
    if (page == nullptr) return;

    if (!page->abilities.has(PaperAbility::Large)) {
        favourite.page.outputPaper = current.page.paper;
    } else if (const PaperSizeEntry* sheet = FindPaper(papers, context.driverData().defaultPaper)) {
        // For a page too large to be a sheet, the driver's default paper becomes the output size.
        // The checksum is refreshed after the size is assigned, so that it is worked out from the
        // new paper. When the default paper is not in the table either, nothing changes.
        favourite.page.outputPaper.Assign(*sheet);
        favourite.page.outputPaper.RefreshChecksum(papers);
        if (current.page.deviceLayout == DeviceLayout::None) favourite.page.deviceLayout = DeviceLayout::Fit;
    }
}

/// The sheet that the device would be fed with.
PaperCode GetSheetOf(DriverContext& context, const WorkingSettingsRecord& favourite) {
    using enum PaperCode;
    const bool deviceLaysOut = context.deviceOptions().spoolMode() == SpoolMode::Disabled;
    // The favourite's own output size does not count when the device does the layout on a PCL 6
    // class product; the page's size is used then.
    const bool ownOutputSize = favourite.page.flags.has(PageFlag::OutputSizeDiffers) &&
                               !(deviceLaysOut && IsPcl6Class(context.productClass()));
    PaperCode paper = ownOutputSize ? favourite.page.outputPaper.form : favourite.page.paper.form;
    // A favourite that names no form falls back on the paper of the settings in force.
    if (paper == PaperCode{}) paper = context.settings().page.paper.form;

    // The order of these three lines matters, because the last one takes up the results of the
    // first two. On a device of the A4 class, A1 becomes A3 and then A4, and B2 becomes B4 and
    // then A4.
    if (paper == B1 || paper == B2 || paper == B3) paper = B4;
    if (paper == A0 || paper == A1 || paper == A2) paper = A3;
    if (context.device().isA4Class() && (paper == A3 || paper == B4)) paper = A4;

    // A booklet's sheet carries two pages side by side, so it is twice the size of the paper found
    // so far. That holds only when the device lays the booklet out, the application has not done
    // so, and the booklet process is either absent or trims with a saddle.
    const bool doubled = deviceLaysOut && favourite.page.layout == PageLayout::Booklet &&
                         !favourite.pdl.finishing.finisher.has(FinisherFlag::ApplicationBooklet) &&
                         (!context.has(FeatureId::BookletPrintProcess) || IsTrimmingWithSaddle(context, favourite));
    if (doubled) paper = GetDoubledPaperCode(paper, MatchesResourceString(context.core(), text::OverseasLocale));

    const PaperSizeEntry* form = FindPaper(context.core().paperSizes(), paper);
    const bool asStandard = form != nullptr && favourite.pdl.layout.flags.has(PdlLayoutFlag::CustomSizeAsStandard) &&
                            MatchesStandardSize(context.productClass(), form->size.width, form->size.length);
    // A custom size that is to be treated as standard, and matches one, is reported as Letter. A
    // form missing from the table keeps its own code.
    return asStandard ? Letter : paper;
}

/// The favourite's source of a cover or, when that cannot feed the sheet, one that can.
PaperSource ChooseFavoritePaperSource(const DeviceRecord& device, PaperSource source, PaperCode sheet) {
    return CanSourceFeedPaperSize(device, source, sheet) ? source : FindSourceForPaperSize(device, sheet);
}

// Expects the paper of the favourite to be final, since `GetSheetOf` reads it to choose the
// sources of both covers.
void PrepareFavorite(DriverContext& context, WorkingSettingsRecord& favourite) {
    const DeviceRecord& device = context.device();
    PdlFinishingSettings& finishing = favourite.pdl.finishing;
    if (!context.has(FeatureId::OffsetDefaultOff) && finishing.output.has(OutputFlag::Offset)) {
        finishing.output.Clear(OutputFlag::OffsetDeclined);
    }

    PdlPaperSettings& paper = favourite.pdl.paper;
    const PaperCode sheet = GetSheetOf(context, favourite);
    paper.frontCoverSource = ChooseFavoritePaperSource(device, paper.frontCoverSource, sheet);
    paper.backCoverSource = ChooseFavoritePaperSource(device, paper.backCoverSource, sheet);

    // Settings that were made for an earlier state of the device would be reset, rather than fitted to it.
    favourite.header.familyNumber = std::to_underlying(context.productClass());
    finishing.paperClassCounter = device.changes.sizeClass;
    finishing.colorModeCounter = device.changes.colorClass;
    finishing.deviceKindCounter = device.changes.deviceKind;
    finishing.objectiveDefaultCounter = device.objectiveDefaultChanges;
    finishing.appliedSortDefault = std::to_underlying(device.details.finishingDefault);
}

}  // namespace

// The paper is held both in the `dm` fields and in the page settings, so both are carried over;
// taking only one would leave the record disagreeing with itself.
void KeepPaper(DriverContext& context, const WorkingSettingsRecord& current, WorkingSettingsRecord& favourite) {
    favourite.setPaperSize(current.page.paper.form);
    favourite.setPaperExtent(current.page.paper.extent);
    SetFieldText(favourite.dm.dmFormName, FieldText(current.dm.dmFormName));
    favourite.dm.dmCopies = current.dm.dmCopies;
    favourite.dm.dmOrientation = current.dm.dmOrientation;
    favourite.page.paper = current.page.paper;

    // A favourite with an output size of its own keeps it, and the new page is then fitted to that
    // size.
    if (!favourite.page.flags.has(PageFlag::OutputSizeDiffers)) FollowPageSize(context, current, favourite);
    if (favourite.page.paper.size == PaperCode::Custom || favourite.page.outputPaper.size == PaperCode::Custom) {
        favourite.layout.customSizeUnit = current.layout.customSizeUnit;
    }
}

void AfterRecordApplied(DriverContext& context) {
    const PageSettings& page = context.settings().page;
    // When the page is not custom, the output paper is looked at instead, so a custom size in
    // either place is found. This reads the context's settings, so the record must have been
    // replaced before the call.
    const PaperDescriptor& paper = page.paper.form == PaperCode::Custom ? page.paper : page.outputPaper;
    if (!KeepsPaper(context.settings()) && paper.form == PaperCode::Custom)
        context.core().UseUserDefinedPaper(paper.extent);
    if (PCWaterMark* watermarks = context.userData().watermarks()) watermarks->Reload();
}

FavouriteOutcome ApplyFavourite(DriverContext& context, const FavouriteEntry& entry) {
    const TraceScope trace;
    auto favourite = entry.LoadSettings(context.core());
    if (!favourite) return FavouriteOutcome::Failed;

    WorkingSettingsRecord& current = context.settings();
    KeepJobFromFavourite(current, *favourite);
    if (KeepsPaper(current)) KeepPaper(context, current, *favourite);
    const StampSettings& stamp = favourite->stamp;
    // A stored favourite whose stamp is off and has no name holds nothing worth keeping there, so
    // the default stamp is used. One that is off but named stays as it was saved.
    if (entry.kind != ProfileKind::BuiltIn && !stamp.flags.has(StampFlag::On) && FieldText(stamp.name).empty()) {
        favourite->stamp = context.defaultSettings().stamp;
    }
    PrepareFavorite(context, *favourite);

    if (!ReplaceRecord(context, *favourite)) return FavouriteOutcome::Failed;
    // Must follow `ReplaceRecord`, which overwrites the whole of `current`; a mark set earlier
    // would be lost.
    entry.MarkAsOriginOf(current);
    AfterRecordApplied(context);
    // Compares what was asked for with what stands after the merge, so the caller learns whether
    // some setting did not come through as the favourite had it.
    return WasFavouriteAdjusted(context, *favourite, current) ? FavouriteOutcome::Adjusted : FavouriteOutcome::Applied;
}

bool HasSettingsOfFavourite(const WorkingSettingsRecord& unmodified, const WorkingSettingsRecord& settings) {
    WorkingSettingsRecord favourite = unmodified;
    KeepJobFromFavourite(settings, favourite);
    // Takes over all the job flags, not just the four that applying keeps, so a difference in any
    // of them does not count as a departure from the favourite.
    favourite.job.flags = settings.job.flags;
    favourite.favorite = settings.favorite;
    // Where nothing is stapled, the corner is only the one that a staple would take: the device's defaults have none,
    // a page's put back the first.
    const auto staples = [](const WorkingSettingsRecord& record) {
        return record.finishing.flags.has(FinishingFlag::Staple);
    };
    // When either record staples, the corner is left alone and a different one counts as a change.
    if (!staples(favourite) && !staples(settings))
        favourite.finishing.staplePosition = settings.finishing.staplePosition;
    return favourite.HasSameBytes(settings);
}

// The merge works on copies, so when it fails the context's record is exactly what it was.
bool ReplaceRecord(DriverContext& context, const WorkingSettingsRecord& settings) {
    WorkingSettingsRecord source = settings;
    WorkingSettingsRecord merged = context.settings();
    if (!MergeSettingsRecord(context.core(), MergeMode::Caller, source, merged)) return false;
    context.settings() = merged;
    return true;
}

}  // namespace velmo
