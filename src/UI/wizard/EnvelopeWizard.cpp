/*
 * Carries the envelope choices from the settings into one `EnvelopeWorkBlock` per context, lets
 * the wizard's steps change them there, and writes them back when the wizard finishes.
 * `RunSubDialogChain` drives a run: it starts the block afresh, hands the steps to
 * `RunWizardChain`, and passes `ApplyEnvelopeSettings` as the finishing action. That action sets
 * most choices through the items of the context's conflict manager and a few directly in the
 * settings record. The feed queries combine the sizes each source takes with the block's feed
 * table to tell which source can feed a given style, flap and turn. `ConfirmEnvelopeSettings` is
 * the way in after a size was chosen and runs the wizard only when the job looks like an envelope
 * job and the user agrees.
 */
#include "UI/wizard/EnvelopeWizard.h"

#include <algorithm>

#include "UI/dialogs/paper/PaperInformationRefresh.h"
#include "UI/framework/CmSvProc.h"
#include "UI/wizard/WizardSettings.h"
#include "context/PDLUserData.h"
#include "core/CoreContext.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "devinfo/MediaCatalog.h"
#include "ids/Messages.h"
#include "ids/PageSetup.h"
#include "settings/PaperSizeQueries.h"
#include "settings/framework/CmSvMulti.h"
#include "settings/groups/PDLSvConflict.h"
#include "settings/groups/WizardGroups.h"
#include "settings/rows/SourceRows.h"

namespace velmo {
namespace {

// These are compared with a paper's size code, not its own code. `PaperCode::Custom` in the list
// therefore lets every user-defined form through, whatever code the form itself has.
constexpr PaperCode kWizardEnvelopes[] = {
    PaperCode{37}, PaperCode{20},   PaperCode{27}, PaperCode{28},   PaperCode{71},
    PaperCode{73}, PaperCode{4620}, PaperCode{74}, PaperCode{4618}, PaperCode::Custom,
};

/// What the job may not have for the wizard to offer itself: inserted covers, and finishing that envelopes cannot take.
constexpr Flags<InsertFlag> kInsertedCovers{InsertFlag::FrontCover, InsertFlag::BackCover};
constexpr Flags<FinishingFlag> kEnvelopeFreeFinishing{FinishingFlag::Staple, FinishingFlag::Punch,
                                                      FinishingFlag::ZFold};
constexpr Flags<FinisherFlag> kFolds{FinisherFlag::HalfFold, FinisherFlag::AccordionFold,
                                     FinisherFlag::DoubleParallelFold, FinisherFlag::SaddleFold,
                                     FinisherFlag::SaddleCFold};

/// The output size's record values for the choices of the printing method, the finishing and the source selection.
constexpr RecordValue kNone = 0;
using wizard_job::kBookletSides;
constexpr RecordValue kOneSided = 0;
// No finishing is 1 here, not 0, so the finishing method cannot be reset with the default value of
// `Clear`.
constexpr RecordValue kNoFinishing = 1;
constexpr RecordValue kRotated = 8;

// Every code that is not a Japanese envelope counts as Western, `PaperCode::None` included unless
// it is listed as Japanese.
EnvelopeStyle StyleOf(PaperCode code) {
    return IsJapaneseEnvelopeCode(code) ? EnvelopeStyle::Japanese : EnvelopeStyle::Western;
}

/// The style that a user-defined envelope has in the settings; `current` when they say none.
EnvelopeStyle StoredStyle(Flags<EnvelopeFlag> envelope, EnvelopeStyle current) {
    // Japanese is asked first, so it wins when both flags are set. `ApplyEnvelopeFlags` ranks the
    // two flags the same way, and the two must stay in step.
    if (envelope.has(EnvelopeFlag::JapaneseStyle)) return EnvelopeStyle::Japanese;
    if (envelope.has(EnvelopeFlag::WesternStyle)) return EnvelopeStyle::Western;
    return current;
}

// A user-defined size passes as a standard one only when the settings ask for that and its width
// and length match a standard size. Both the offer of the wizard and its size list use this test,
// so a size refused by one is not listed by the other.
bool IsCustomSizeStandard(const DriverContext& context, const WorkingSettingsRecord& record, PaperExtent extent) {
    return record.pdl.layout.flags.has(PdlLayoutFlag::CustomSizeAsStandard) &&
           MatchesStandardSize(context.productClass(), extent.width, extent.length);
}

/// The job leaves the envelope wizard nothing to do, or does what envelopes cannot.
bool RulesOutEnvelopes(const DriverContext& context, const WorkingSettingsRecord& record) {
    // One match is enough to rule the wizard out. The printer and user data are asked before the
    // record's paper, layout and finishing.
    const PdlPrivateBlock& pdl = record.pdl;
    return context.printer().isPseudo() || context.userData().layoutMode() != LayoutMode::Normal ||
           !context.has(FeatureId::SelectPaperType) || record.source.selection != PaperSelection::AllPages ||
           pdl.paper.inserts.has(kInsertedCovers) || record.page.layout == PageLayout::Booklet ||
           record.finishing.flags.has(kEnvelopeFreeFinishing) || pdl.finishing.output.has(OutputFlag::CFold) ||
           pdl.finishing.finisher.has(kFolds) || pdl.finishing.crease != Crease::Off ||
           pdl.finishing.perforation != Perforation::Off;
}

// A known envelope code decides at once, whatever the medium. A user-defined size says nothing by
// itself, so it counts only when the job's medium is an envelope medium and the size does not pass
// as a standard one.
bool LooksLikeEnvelopeJob(const DriverContext& context, const WorkingSettingsRecord& record) {
    const PaperCode code = record.page.outputPaper.size;
    if (IsEnvelopePaperCode(code)) return true;
    return code == PaperCode::Custom && !IsCustomSizeStandard(context, record, record.page.outputPaper.extent) &&
           MediaCatalog(context).IsEnvelopeMedia(record.pdl.paper.jobMedia);
}

void Select(CmSvConflict* manager, SettingId id, RecordValue value) {
    SelectEnabledItemOption(manager, id, value);
}

/// Sets it to `value` unless it has that already.
void Clear(CmSvConflict* manager, SettingId id, RecordValue value = kNone) {
    // An item that already has the value is left alone, so a job with nothing to undo does not go
    // through a selection.
    if (!IsItemValue(manager, id, value)) Select(manager, id, value);
}

void ApplyLayout(const DriverContext& context, CmSvConflict* manager, const EnvelopeWorkBlock& block) {
    // The envelope is written as the page size, so a separate output size is taken away first.
    // `LoadEnvelopeWorkBlock` reads the output paper instead of the page's while the two differ.
    Select(manager, SettingId::OutputSize, PaperCode::None);
    if (block.paperCode == PaperCode::Custom) {
        // A user-defined envelope is reached from a standard size, so that the page size really changes. A form's
        // own code is not 256, so whether a size is user-defined is the paper list's to say.
        const auto papers = context.core().paperSizes();
        // Takes the first row whose paper is known and is not user-defined. The entry that asks
        // for a size has no paper of its own to match. When no row fits, the envelope's size is
        // selected directly.
        const auto standard = std::ranges::find_if(block.sizeRows, [&](const EnvelopeSizeRow& row) {
            const PaperSizeEntry* paper = FindPaper(papers, row.value);
            return paper && paper->sizeCode != PaperCode::Custom;
        });
        if (standard != block.sizeRows.end()) Select(manager, SettingId::PageSize, standard->value);
    }
    Select(manager, SettingId::PageSize, block.sizeId);
    Clear(manager, SettingId::PaperSelection);
    Clear(manager, SettingId::CoverSettings);

    // These two values give way to one-sided printing only for a user-defined envelope; a standard
    // envelope keeps them. Booklet sides, handled below, are undone for every size.
    for (const RecordValue sides : {RecordValue{3}, RecordValue{4}}) {
        if (block.paperCode == PaperCode::Custom && IsItemValue(manager, SettingId::PrintingSides, sides)) {
            Select(manager, SettingId::PrintingSides, kOneSided);
        }
    }
    if (IsItemValue(manager, SettingId::PrintingSides, kBookletSides)) {
        Select(manager, SettingId::PrintingSides, kOneSided);
    }
}

void ApplyFinishing(const DriverContext& context, CmSvConflict* manager) {
    // Only methods 3 to 6 are taken back to no finishing: 4 becomes 1, while 2 stays as it is.
    for (const RecordValue method : {3, 4, 5, 6}) {
        if (IsItemValue(manager, SettingId::FinishingMethod, method))
            Select(manager, SettingId::FinishingMethod, kNoFinishing);
    }
    Clear(manager, SettingId::Punch);
    Clear(manager, SettingId::Fold);
    // Crease and perforation are touched only on devices that have them enabled.
    if (context.device().enabled.has(FlagId::Crease)) Clear(manager, SettingId::UseCreaseSheets);
    if (context.device().enabled.has(FlagId::Perforation)) Clear(manager, SettingId::Perforation);
}

void ApplyFeed(CmSvConflict* manager, const EnvelopeWorkBlock& block) {
    // The block holds the orientation as dmOrientation does, with 1 for portrait and 2 for
    // landscape, while the item counts from 0. Landscape, 2 in the block, is thus selected as 1.
    Select(manager, SettingId::Orientation, block.orientation == DMORIENT_PORTRAIT ? 0 : 1);
    Select(manager, SettingId::AllPagesSource, block.sourceId);
    Select(manager, SettingId::RotatePrint180, block.rotate ? kRotated : kNone);
}

void ApplyEnvelopeFlags(WorkingSettingsRecord& record, const EnvelopeWorkBlock& block) {
    Flags<EnvelopeFlag>& envelope = record.pdl.envelope;
    // A standard envelope has its style in its code, as `StyleOf` reads it, so only a user-defined
    // one needs the style flags. The flap is stored for every size.
    if (block.paperCode == PaperCode::Custom) {
        const bool western = envelope.has(EnvelopeFlag::WesternStyle) && !envelope.has(EnvelopeFlag::JapaneseStyle);
        if (western != (block.style == EnvelopeStyle::Western)) {
            // Both flags are written together, so that after a change exactly one of them is set.
            envelope.Assign(EnvelopeFlag::JapaneseStyle, block.style == EnvelopeStyle::Japanese);
            envelope.Assign(EnvelopeFlag::WesternStyle, block.style == EnvelopeStyle::Western);
        }
    }
    envelope.Assign(EnvelopeFlag::Flap, block.flap);
}

void ApplyMedia(DriverContext& context, CmSvConflict* manager, const EnvelopeWorkBlock& block) {
    WorkingSettingsRecord& record = context.settings();
    // With the medium unchanged, the printing sides and paper type stay as the earlier steps left
    // them.
    if (block.media == record.pdl.paper.jobMedia) return;

    // Envelopes go through the printer once.
    if (block.media.media != MediaId{} &&
        (record.dm.dmDuplex != DMDUP_SIMPLEX || record.pdl.finishing.output.has(OutputFlag::PerfectBinding))) {
        Select(manager, SettingId::PrintingSides, kOneSided);
    }
    // The record takes the whole media choice directly. The paper type items take only its media
    // id, and only on devices without the matching media library.
    record.pdl.paper.jobMedia = block.media;
    if (context.device().isSfp()) {
        if (!context.has(FeatureId::SfpMediaLibrary)) Select(manager, SettingId::PaperType, block.media.media);
    } else if (!context.has(FeatureId::MfpMediaLibrary)) {
        Select(manager, SettingId::AllPagesType, block.media.media);
    }
}

}  // namespace

EnvelopeWorkBlock& GetEnvelopeWorkBlock(DriverContext& context) {
    return context.userData().GetWorkBlock<EnvelopeWorkBlock>();
}

bool IsWizardEnvelopeCode(PaperCode code) {
    return std::ranges::find(kWizardEnvelopes, code) != std::end(kWizardEnvelopes);
}

void LoadEnvelopeWorkBlock(const DriverContext& context, const WorkingSettingsRecord& record,
                           EnvelopeWorkBlock& block) {
    // When the device type has no table, the block's table stays as it was, which is empty after a
    // fresh start. `HasEnvelopeFeed` then answers false and the feed queries use their fallbacks.
    if (const auto feed = SelectEnvelopeFeedTable(context.productClass(), context.device())) {
        block.feedTable = feed->table;
        block.directionTableVariant = feed->directionTableVariant;
    }
    // The envelope is the paper printed on: the output paper when it differs from the page,
    // otherwise the page's own.
    const PaperDescriptor& paper =
        record.page.flags.has(PageFlag::OutputSizeDiffers) ? record.page.outputPaper : record.page.paper;
    block.sizeId = paper.form;
    block.paperCode = paper.size;
    block.sourceId = record.defaultSource();
    block.orientation = record.dm.dmOrientation;
    // Needs the paper code set above. A user-defined envelope without a style flag keeps the
    // block's style, which is Western after a fresh start.
    block.style =
        block.paperCode == PaperCode::Custom ? StoredStyle(record.pdl.envelope, block.style) : StyleOf(block.paperCode);
    block.rotate = record.pdl.finishing.output.has(OutputFlag::Rotate180);
    block.flap = record.pdl.envelope.has(EnvelopeFlag::Flap);
    block.media = record.pdl.paper.jobMedia;
}

EnvelopeWorkBlock& StartEnvelopeWorkBlock(DriverContext& context, const WorkingSettingsRecord& record,
                                          bool fromStartPage) {
    EnvelopeWorkBlock& block = GetEnvelopeWorkBlock(context);
    // The reset must come first, since it would wipe `fromStartPage` too, and the size rows must
    // come last, because building them reads that member.
    block = {};
    block.fromStartPage = fromStartPage;
    LoadEnvelopeWorkBlock(context, record, block);
    block.sizeRows = BuildEnvelopeSizeRows(context, record, block);
    return block;
}

std::vector<EnvelopeSizeRow> BuildEnvelopeSizeRows(const DriverContext& context, const WorkingSettingsRecord& record,
                                                   const EnvelopeWorkBlock& block) {
    const auto* sizes =
        context.userData().conflict() ? context.userData().conflict()->Find<CmSvMulti>(SettingId::OutputSize) : nullptr;
    // Alone, the entry that asks for a size would take the place of the envelope that the settings have.
    if (!sizes) return {};
    std::vector<EnvelopeSizeRow> rows;
    if (block.fromStartPage) {
        rows.push_back({.text = text::WizardChooseEnvelopeSizeMessage,
                        .name = context.text(text::WizardChooseEnvelopeSizeMessage)});
    }
    const auto papers = context.core().paperSizes();
    for (const OptionRow& option : sizes->options()) {
        // The option's value finds the paper by its own code, and the paper's size code then
        // decides whether the wizard offers it. Sizes missing from the paper list are skipped.
        const PaperSizeEntry* paper = FindPaper(papers, option.value.as<PaperCode>());
        if (!paper || !IsWizardEnvelopeCode(paper->sizeCode)) continue;
        if (IsCustomSizeStandard(context, record, paper->size)) continue;
        rows.push_back({.value = paper->code, .text = option.text, .name = sizes->displayText(option)});
    }
    return rows;
}

BitmapId GetEnvelopeLoadingPicture(const DriverContext& context, const EnvelopeWorkBlock& block) {
    // The source must take the size before the feed table is asked, so a picture is never shown
    // for a source that cannot hold the envelope.
    if (!IsPaperSizeAvailableForSource(context, block.sourceId, block.paperCode)) return BitmapId::None;
    const auto loading = FindEnvelopeLoading(context.device(), block.feedTable, block.sourceId,
                                             {.paper = block.paperCode, .style = block.style, .flap = block.flap});
    return loading ? loading->picture : BitmapId::None;
}

namespace {

/// The source takes the envelope's size, and a row of the feed that holds for the device's units feeds the envelope.
bool FeedsFromSource(const DriverContext& context, const EnvelopeWorkBlock& block, PaperSource source,
                     const EnvelopeToFeed& envelope, bool rotate) {
    return IsPaperSizeAvailableForSource(context, source, envelope.paper) &&
           FindEnvelopeFeed(context.device(), block.feedTable, source, envelope, rotate);
}

}  // namespace

// Style, flap and turn are parameters, so that callers can try combinations without changing the
// block; the size and feed table still come from it. The order of the source rows decides which
// source wins when several would do.
std::optional<PaperSource> FindEnvelopeFeedSource(const DriverContext& context, const EnvelopeWorkBlock& block,
                                                  EnvelopeStyle style, bool flap, bool rotate) {
    if (!HasEnvelopeFeed(block)) return std::nullopt;
    const EnvelopeToFeed envelope{.paper = block.paperCode, .style = style, .flap = flap};
    for (const OptionRow& row : BuildPaperSourceRows(context, SourceList::Pages)) {
        const auto source = row.value.as<PaperSource>();
        if (FeedsFromSource(context, block, source, envelope, rotate)) return source;
    }
    return std::nullopt;
}

bool IsPaperSizeFeedableFromSource(DriverContext& context, PaperSource source, PaperCode code) {
    const EnvelopeWorkBlock& block = GetEnvelopeWorkBlock(context);
    // A device type that does not describe its feed leaves the choice to the sizes that each source takes, as the
    // wizard's other steps do; refusing every source would leave the user nothing to choose.
    if (!HasEnvelopeFeed(block)) return IsPaperSizeAvailableForSource(context, source, code);
    // The size is the caller's, not the block's, while style, flap and turn are those chosen in
    // the wizard.
    return FeedsFromSource(context, block, source, {.paper = code, .style = block.style, .flap = block.flap},
                           block.rotate);
}

bool IsEnvelopeFeedAvailable(const DriverContext& context, const EnvelopeWorkBlock& block, EnvelopeStyle style,
                             bool flap, bool rotate) {
    return FindEnvelopeFeedSource(context, block, style, flap, rotate).has_value();
}

void FitEnvelopeFeed(const DriverContext& context, EnvelopeWorkBlock& block, bool flapFollows) {
    const auto fed = [&](bool flap, bool rotate) {
        return IsEnvelopeFeedAvailable(context, block, block.style, flap, rotate);
    };
    // The starting values are kept aside because the block changes below while the tests still
    // refer to them.
    const bool flap = block.flap;
    const bool rotate = block.rotate;
    if (fed(flap, rotate)) return;
    // Turning the flap over helps only when a source feeds the other flap; without one the user's choice stays.
    if (!fed(!flap, !rotate) && !fed(!flap, rotate) && !fed(flap, !rotate)) return;
    // With `flapFollows`, changing both is tried before the turn alone. Otherwise the turn alone
    // comes first, and the flap changes only when that does not help.
    if (flapFollows && fed(!flap, !rotate)) {
        block.flap = !flap;
        block.rotate = !rotate;
    } else if (fed(flap, !rotate)) {
        block.rotate = !rotate;
    } else {
        block.flap = !flap;
        // The checks above leave only the other flap, with the old or the new turn, so if the old
        // turn is not fed the new one is. Say flap and turn are off, only both on is fed, and
        // `flapFollows` is false: the flap goes on, flap on with turn off is not fed, so the turn
        // goes on too.
        if (!fed(!flap, rotate)) block.rotate = !rotate;
    }
}

bool ApplyEnvelopeSettings(DriverContext& context, const EnvelopeWorkBlock& block) {
    CmSvConflict* manager = context.userData().conflict();
    // Without a conflict manager nothing is written at all, not even the flags and medium that go
    // directly into the record.
    if (!manager) return false;
    ApplyLayout(context, manager, block);
    ApplyFinishing(context, manager);
    ApplyFeed(manager, block);
    ApplyEnvelopeFlags(context.settings(), block);
    ApplyMedia(context, manager, block);
    return true;
}

bool RunSubDialogChain(const CmSvProc& page, bool fromStartPage) {
    DriverContext& context = page.context();
    if (context.printer().isPseudo() || !page.settings().hasPrivatePart()) return false;

    // The block lives in the context's user data, so the steps reach the same choices through
    // `GetEnvelopeWorkBlock`, and the finishing action sees what they changed.
    EnvelopeWorkBlock& block = StartEnvelopeWorkBlock(context, page.settings(), fromStartPage);

    const WizardChain chain{
        .next = block.next,
        .first = DialogId::WizardEnvelope,
        .prepare =
            [&] {
                // The trays are refreshed only once the reset has gone through.
                if (!ResetIfWizardStartsAfresh(page)) return false;
                RefreshDeviceTrays(page);
                return true;
            },
        .finish = [&] { return ApplyEnvelopeSettings(context, block); },
    };
    const bool changed = RunWizardChain(page, chain);
    // The rows serve a single run. They must last until the chain is over, because `ApplyLayout`
    // searches them for a standard size.
    block.sizeRows.clear();
    return changed;
}

bool OffersEnvelopeWizard(const CmSvProc& page, const Command& command) {
    // While a separate output size is set, a new page size does not change the paper printed on,
    // so it gives no reason to offer the wizard.
    const bool outputKept =
        command.control == control::PageSize && page.settings().page.flags.has(PageFlag::OutputSizeDiffers);
    return page.context().has(FeatureId::EnvelopeWizard) && !outputKept;
}

bool ConfirmEnvelopeSettings(const CmSvProc& page) {
    const WorkingSettingsRecord& record = page.settings();
    // Both tests come before the message, so the user is asked only about jobs the wizard can
    // handle.
    if (RulesOutEnvelopes(page.context(), record) || !LooksLikeEnvelopeJob(page.context(), record)) return false;
    if (page.ShowMessage(MessageId::ConfirmEnvelopeSettings) != IDYES) return false;
    // The settings already have an envelope here, so the size list goes without the entry that
    // asks for one.
    return RunSubDialogChain(page, false);
}

}  // namespace velmo
