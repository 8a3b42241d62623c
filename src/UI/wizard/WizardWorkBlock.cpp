/*
 * Lists the paper sources that a wizard offers and judges which of them can carry a handout or a
 * booklet. RunSourceWizardChain clears the work block kept with the context, and its prepare
 * callback refreshes the trays, builds the rows and refuses to go on when none passes the wizard's
 * rule. The rows are kept whole, unusable ones included, so the steps can apply a rule row by row.
 * In these rules a size or medium given as none counts as passing, so a row is not ruled out for
 * what the device has left unsaid.
 */
#include "UI/wizard/WizardWorkBlock.h"

#include <algorithm>

#include "UI/dialogs/paper/PaperInformationRefresh.h"
#include "UI/framework/CmSvProc.h"
#include "context/DriverContext.h"
#include "context/PDLUserData.h"
#include "core/CoreContext.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/FeedUnitRules.h"
#include "device/source/PaperSourceInfoList.h"
#include "devinfo/MediaCatalog.h"
#include "devinfo/PaperSourceRows.h"
#include "ids/PaperSource.h"
#include "ids/ReportDevice.h"
#include "ids/Wizard.h"
#include "settings/commands/CurrentMedia.h"
#include "settings/framework/CmSvMulti.h"
#include "settings/groups/PDLSvConflict.h"
#include "settings/groups/WizardGroups.h"

namespace velmo {
namespace {

bool IsCustomCode(PaperCode code) {
    return code == PaperCode::Custom || IsUserFormCode(code);
}

/// What a medium must be able to do for a part of the job: an ability of a paper type, or a finishing that one of the
/// device's own media must take.
struct MediaNeed {
    MediaAbility ability;
    FinishingCheck check;
};

constexpr MediaNeed kTwoSided{MediaAbility::Duplex, FinishingCheck::Duplex};
constexpr MediaNeed kStaple{MediaAbility::Staple, FinishingCheck::Staple};
constexpr MediaNeed kEcoStaple{MediaAbility::EcoStaple, FinishingCheck::EcoStaple};
constexpr MediaNeed kSaddleStitch{MediaAbility::SaddleStitch, FinishingCheck::SaddleStitch};

/// Whether the row's medium meets one of `any`. A row that reports no medium, or one of the device's that the device no
/// longer lists, passes.
bool IsMediaAble(const DriverContext& context, const WizardSourceRow& row, std::initializer_list<MediaNeed> any) {
    const MediaId media = row.media.media;
    if (media == MediaId::PrinterDefault || media == MediaId::None) return true;
    // Built-in types are judged by the paper type's ability, others by the finishing check; that
    // is why each need carries both. One need met is enough, so {kStaple, kEcoStaple} passes a
    // medium that takes either.
    if (row.media.isBuiltIn()) {
        return std::ranges::any_of(
            any, [&](MediaNeed need) { return IsPaperTypeAbilityAllowed(context.device(), media, need.ability); });
    }
    return std::ranges::any_of(any, [&](MediaNeed need) { return IsMediumCapable(context, row.media, need.check); });
}

bool IsSizeAllowed(const DeviceRecord& device, PaperCode code) {
    if (code == PaperCode::None) return true;
    // The user's forms are never offered, whatever flags their codes may find.
    if (code == PaperCode::Custom || (code >= PaperCode::FirstUserForm && code < PaperCode::LastUserForm)) return false;
    return IsPaperSizeFlagSet(device, code, PaperSizeFlag::On);
}

/// An envelope attachment takes the place of a drawer, which can then feed nothing else. The first row is the stack
/// bypass where the device has one that no POD deck displaces.
bool IsTakenByEnvelopes(const DeviceRecord& device, const WizardSourceRow& row, bool first) {
    // The first row is then the stack bypass and no drawer, so the attachment is not compared for
    // it.
    if (first && HasBypassAndNonPodDeck(device)) return false;
    const auto attachment = static_cast<uint32_t>(device.feed.envelopeAttachment.option);
    // Mind the number of digits: 0x1FFFFFF takes drawer 1, while 0x1FFFFFFF takes drawers 2 and 3
    // both.
    switch (row.sourceId) {
    case PaperSource::Drawer1: return attachment == 0x1FFFFFF;
    case PaperSource::Drawer3: return attachment == 0x7FFFFFF || attachment == 0x1FFFFFFF;
    case PaperSource::Drawer2: return attachment == 0x3FFFFFF || attachment == 0x1FFFFFFF;
    default: return false;
    }
}

// Relies on the values from FolderInserter to BinderInserter2 standing in one run; a source given
// a value between them would be taken for a cover source.
bool IsLibraryEntryValue(RecordValue value) {
    return value.number() >= std::to_underlying(PaperSource::FolderInserter) &&
           value.number() <= std::to_underlying(PaperSource::BinderInserter2);
}

/// The cover's sources beyond the printer's own, as rows that report nothing of their paper.
void AddLibraryEntryRows(DriverContext& context, std::vector<WizardSourceRow>& rows) {
    if (!context.has(FeatureId::Covers)) return;
    const CmSvConflict* manager = context.userData().conflict();
    const auto* covers = manager ? manager->Find<CmSvMulti>(SettingId::FrontCoverSource) : nullptr;
    if (!covers) return;
    const std::wstring unknownSize = context.text(text::ReportUnknown);
    const std::wstring unknownMedia = context.text(text::MediaUnknown);
    // As long as a source's name may be where the device reports it.
    constexpr size_t kNameLength = std::size(PaperSourceInfo{}.name) - 1;
    for (const OptionRow& option : covers->options()) {
        // The printer's rows are already counted here, so cover sources get just what is left of
        // kMaxRows.
        if (rows.size() >= WizardWorkBlock::kMaxRows) return;
        if (!IsLibraryEntryValue(option.value)) continue;
        rows.push_back({.sourceName = covers->displayText(option).substr(0, kNameLength),
                        .sizeName = unknownSize,
                        .mediaName = unknownMedia,
                        .levelText = unknownMedia,
                        .stateText = unknownMedia,
                        .sourceId = option.value.as<PaperSource>(),
                        .sizeCode = kLibraryEntrySize,
                        .feed = 1,
                        .media = kLibraryEntryMedia,
                        .isLibraryEntry = true});
    }
}

}  // namespace

WizardWorkBlock& GetWizardWorkBlock(DriverContext& context) {
    return context.userData().GetWorkBlock<WizardWorkBlock>();
}

WizardWorkBlock& RestartWizardWorkBlock(DriverContext& context) {
    WizardWorkBlock& block = GetWizardWorkBlock(context);
    // Cleared in place, so references to the block stay valid while its rows are dropped.
    block = {};
    // Held outside the block, so clearing the block does not reach it.
    WizardChosenOutputSize(context) = PaperCode::None;
    // Must follow the clearing, which would wipe it.
    block.devicePaperSize = context.driverData().defaultPaper;
    return block;
}

bool ListWizardSources(DriverContext& context, WizardWorkBlock& block, SourceRule unusable) {
    block.rows = BuildWizardPaperSourceRows(context);
    for (size_t i = 0; i < block.rows.size(); ++i) {
        // Cover-only entries do not count, as the job needs a source of the printer's own.
        // Stopping at the first usable row is enough, since the whole list was built above.
        if (!block.rows[i].isLibraryEntry && !unusable(context, block.rows[i], i == 0)) return true;
    }
    return false;
}

bool RunSourceWizardChain(const CmSvProc& page, const SourceWizard& wizard) {
    DriverContext& context = page.context();
    if (!page.manager()) return false;
    WizardWorkBlock& block = RestartWizardWorkBlock(context);
    const WizardChain chain{
        .next = block.next,
        .first = wizard.first,
        .prepare =
            [&] {
                if (!wizard.prepare()) return false;
                // The rows are built from the tray status, so the refresh has to come before the
                // listing, and ready() after it, when the rows are there to choose from.
                RefreshDeviceTrays(page);
                if (!ListWizardSources(context, block, wizard.unusable)) {
                    page.ShowMessage(wizard.noSource);
                    return false;
                }
                wizard.ready();
                return true;
            },
    };
    return RunWizardChain(page, chain);
}

std::vector<WizardSourceRow> BuildWizardPaperSourceRows(DriverContext& context) {
    const DeviceRecord& device = context.device();
    // When this is false no tray is looked up, and the printer's rows show unknown size and
    // medium.
    const bool reported = HasReportedTrayStatus(context.core(), device);
    const TrayStatusRows trays = ReadTrayStatus(context.core(), device);
    const bool showsStates = context.has(FeatureId::RestrictedInputTray);
    const MediaCatalog catalog(context);
    const auto papers = context.core().paperSizes();
    const std::wstring unknownSize = context.text(text::ReportUnknown);
    const std::wstring unknownMedia = context.text(text::MediaUnknown);

    std::vector<WizardSourceRow> rows;
    for (const PaperSourceInfo& source : ReadPaperSourceInfo(context.core())) {
        if (source.choosesTray) continue;
        if (rows.size() == WizardWorkBlock::kMaxRows) break;
        // The reference holds until the next emplace_back may move the rows, which is why it is
        // taken anew for each source.
        WizardSourceRow& row = rows.emplace_back();
        row.sourceId = source.source;
        row.sourceName = FieldText(source.name);
        const TrayStatus* tray = reported ? FindTrayStatus(trays, source.source) : nullptr;
        row.levelText = FormatPaperLevelText(context, tray ? tray->level : -1);
        if (showsStates) row.stateText = FormatSourceStateText(context, tray ? tray->listedByDevice : 0xFFFF);

        const PaperSizeEntry* paper = tray ? FindPaper(papers, tray->paper) : nullptr;
        // A paper missing from the size list gives None as well, which the usability rules let
        // pass as unknown.
        row.sizeCode = paper ? paper->code : PaperCode::None;
        const bool longEdge =
            GetPaperFeedCode(context.productClass(), row.sizeCode, row.sourceId) == PaperFeedCode::LongEdge;
        row.feed = longEdge ? 2 : 1;
        row.sizeFixed = tray && tray->fixedSize == TraySize::Fixed;
        row.sizeName = !paper                      ? unknownSize
                       : IsCustomCode(paper->code) ? context.text(text::ReportCustomSize)
                                                   : std::wstring(FieldText(paper->name));
        row.media = tray ? tray->medium() : MediaChoice{};
        row.mediaName = tray ? catalog.GetBrandMediaDisplayName(row.media) : unknownMedia;
    }
    // Added last, so the printer's sources keep the front of the list, where the first row may be
    // read as the bypass.
    AddLibraryEntryRows(context, rows);
    return rows;
}

bool IsHandoutSourceUnusable(DriverContext& context, const WizardSourceRow& row, bool first, HandoutNeeds needs) {
    const DeviceRecord& device = context.device();
    const PaperCode code = row.sizeCode;
    if (!IsSizeAllowed(device, code) || IsTakenByEnvelopes(device, row, first)) return true;
    // Both hold when the staples are neither Eco nor Metal; then either kind of stapling will do,
    // for the size and the medium alike.
    const bool metal = needs.staples != HandoutNeeds::Staples::Eco;
    const bool eco = needs.staples != HandoutNeeds::Staples::Metal;
    const Flags<PaperSizeFlag> staples = metal && eco ? kStapleSizeFlags | kEcoStapleSizeFlags
                                         : metal      ? kStapleSizeFlags
                                                      : kEcoStapleSizeFlags;
    // Flags are asked only of a known size. The staple test takes one match out of the set, not
    // all of them.
    if (code != PaperCode::None) {
        if (needs.twoSided && !IsPaperSizeFlagSet(device, code, PaperSizeFlag::Duplex)) return true;
        if (!HasAnyPaperSizeFlag(device, code, staples)) return true;
    }
    // Asked apart from the stapling: a medium that can be stapled but not printed on both sides
    // must fail here. In a single call with kStaple, either ability would be enough.
    if (needs.twoSided && !IsMediaAble(context, row, {kTwoSided})) return true;
    if (metal && eco) return !IsMediaAble(context, row, {kStaple, kEcoStaple});
    return !IsMediaAble(context, row, {metal ? kStaple : kEcoStaple});
}

bool IsHandoutSourceUnusable(DriverContext& context, const WizardSourceRow& row, bool first) {
    return IsHandoutSourceUnusable(context, row, first, {});
}

bool IsBookletBodyUnusable(DriverContext& context, const WizardSourceRow& row, bool first) {
    const DeviceRecord& device = context.device();
    if (!IsSizeAllowed(device, row.sizeCode) || IsTakenByEnvelopes(device, row, first)) return true;
    if (row.sizeCode != PaperCode::None) {
        // Sheets that run long edge first cannot be folded across their middle.
        if (row.feed == 2) return true;
        if (!GetPaperSizeFlagMapped(device, row.sizeCode, PaperSizeFlag::SaddleStitch)) return true;
        // Only the first ten sizes of the device's list can be folded into a booklet.
        const auto booklets = context.userData().BuildBookletPaperList();
        // The smaller count matters, as taking ten from a shorter list would be undefined
        // behaviour.
        const auto listed = booklets.first(std::min<size_t>(booklets.size(), 10));
        if (std::ranges::find(listed, row.sizeCode) == listed.end()) return true;
    }
    // Reached for an unknown size too, so the medium can still rule the row out.
    return !IsMediaAble(context, row, {kSaddleStitch});
}

}  // namespace velmo
