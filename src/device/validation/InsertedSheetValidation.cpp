/*
 * Fits the paper part of a print job to the device: inserted sheets, tab paper, covers, film
 * source, tray name, manual two-sided printing and carbon copies. A setting that the device cannot
 * honour is replaced or cleared in place, and the Fit methods report nothing to the caller.
 * FitInsertedSheets drives the steps for inserted sheets; each works on the list that the step
 * before it left, so their order matters. The other steps stand alone but share tests such as
 * offersSource(). The free functions at the top write the fallback values that several steps
 * return to.
 */
#include <algorithm>
#include <ranges>

#include "base/Text.h"
#include "device/DeviceQueries.h"
#include "device/media/PaperTypes.h"
#include "device/source/PaperSourceInfoList.h"
#include "device/source/PaperSourceList.h"
#include "device/source/PaperSourceTable.h"
#include "device/validation/PaperValidator.h"
#include "device/validation/Validation.h"

namespace velmo::validation {
namespace {

constexpr Flags<InsertFlag> kAnyInsertion{InsertFlag::Sheets, InsertFlag::Chapters, InsertFlag::Tabs};
constexpr Flags<InsertFlag> kCovers{InsertFlag::FrontCover, InsertFlag::BackCover};
// The highest page that an entry may name: FitSheetPages() keeps 9999 and blanks an entry with
// 10000.
constexpr uint16_t kLastPage = 9999;

// Entries hold an index into the source table instead of a PaperSource, so a source must be
// converted before it is compared or tested.
PaperSource SourceOf(const InsertSheetEntry& sheet) {
    return GetSourceIdByIndex(sheet.sourceIndex);
}

// The index has to lie between 0 and 255, as the cast drops higher bits.
uint8_t IndexOf(PaperSource source) {
    return static_cast<uint8_t>(GetSourceIndexById(source));
}

// Blanks the whole array along with the count, so that no old entry is left beyond the end of the
// list.
void ClearSheets(PdlPaperSettings& paper) {
    paper.insertSheetCount = 0;
    paper.insertSheets = {};
}

// Tab itself is left out because it is the value that FitTabSourceMedia() falls back to.
bool IsFurtherTabPaper(MediaId media) {
    return media == MediaId::Tab2 || media == MediaId::Tab3 || media == MediaId::Tab4;
}

}  // namespace

void StartInsertSheetsAfresh(PdlPaperSettings& paper) {
    ClearSheets(paper);
    // Must follow the clearing, which would wipe the source again. The count stays 0, so sheets()
    // is still empty although the first entry names Drawer1.
    paper.insertSheets.front().sourceIndex = IndexOf(PaperSource::Drawer1);
}

void ResetTabSources(PdlPaperSettings& paper) {
    using enum PaperSource;
    // The three tab arrays run in parallel: position i of the media and of the brands belongs to
    // the source at position i here.
    paper.tabSources = {Auto,         StackBypass,  Drawer1,        Drawer2,        Drawer3,
                        Drawer4,      Drawer5,      Drawer6,        Drawer7,        Drawer8,
                        Drawer9,      Drawer10,     FolderInserter, Inserter1,      Inserter2,
                        OldInserter1, OldInserter2, MultiInserter1, MultiInserter2, MultiInserter3};
    paper.tabSourceMedia.fill(MediaId::Tab);
    paper.tabSourceBrands.fill(BrandId::BuiltIn);
}

void ResetCovers(PdlPaperSettings& paper) {
    // Clears the two cover flags alone; those for sheets, chapters and tabs live in the same set
    // and survive.
    paper.inserts.Clear(kCovers);
    paper.frontCoverSide = paper.backCoverSide = 0;
    paper.frontCoverMedia.media = paper.backCoverMedia.media = MediaId::Plain;
    paper.frontCoverSource = paper.backCoverSource = PaperSource::Drawer1;
}

std::span<InsertSheetEntry> PaperValidator::sheets() const {
    // The stored count may exceed the array, so it is capped before the span is made. The span
    // refers to the settings themselves: writing through it edits the job, and after a change of
    // the count it has to be fetched again.
    return std::span(pdl_.insertSheets).first(std::min<size_t>(pdl_.insertSheetCount, kMaxInsertSheets));
}

// Needs both the job's wish and the device's unit. ReplacementSource() and FitSheetSources() go by
// the wish alone.
bool PaperValidator::perfectBound() const {
    return requested_.output.has(OutputFlag::PerfectBinding) && device_.finishing.has(Finishing::PerfectBinding);
}

bool PaperValidator::allowsInsertion() const {
    if (context_.spoolingDisabled() || !has(FeatureId::InsertedSheets)) return false;
    // A job that is stored needs more than a printed one: the device must take inserted sheets in
    // a box and must not be of the single box kind.
    return !context_.isJob(JobOperation::Store) || (has(FeatureId::InsertedSheetsInBox) && !has(FeatureId::SingleBox));
}

// The inserter rules, which depend on the use, apply only if the device has an inserter. Otherwise
// even an inserter source is looked up in the context like a drawer.
bool PaperValidator::offersSource(PaperSource source, InserterUse use) const {
    return IsInserterSource(source) && HasInserter(device_)
               ? IsInserterSourceAvailable(device_, source, use, perfectBound())
               : context_.offers(source);
}

bool PaperValidator::hasTabSource() const {
    const auto drawerTakesTabs = [&](PaperSource source) {
        // Auto and ByPaperType are skipped, so that only a definite source can count as one that
        // holds tabs.
        return source != PaperSource::Auto && source != PaperSource::ByPaperType && IsTabPaperInSource(device_, source);
    };
    const auto inserterTakesTabs = [&](std::initializer_list<PaperSource> trays) {
        return std::ranges::any_of(trays, [&](PaperSource tray) {
            // For a perfect bound job the availability of the tray is not asked; whether the tray
            // may take tab paper decides alone.
            return (perfectBound() || IsInserterSourceAvailable(device_, tray, InserterUse::Sheets, false)) &&
                   IsTabPaperAllowedForInserter(device_, tray);
        });
    };
    using enum PaperSource;
    if (std::ranges::any_of(context_.paperSources, drawerTakesTabs)) return true;
    if (device_.feed.folderInserter.isFitted() && inserterTakesTabs({FolderInserter})) return true;

    // From here one unit gives the answer. A fitted Inserter or MultiInserter settles it with its
    // own trays, and for a perfect bound job a fitted binder inserter is asked before the old
    // inserter, which then has no say.
    const FeedOption inserter = device_.feed.inserter.option;
    if (inserter == FeedOption::Inserter) return inserterTakesTabs({Inserter1, Inserter2});
    if (inserter == FeedOption::MultiInserter)
        return inserterTakesTabs({MultiInserter1, MultiInserter2, MultiInserter3});
    if (perfectBound() && device_.feed.binderInserter.isFitted())
        return inserterTakesTabs({BinderInserter1, BinderInserter2});
    return inserter == FeedOption::OldInserter && inserterTakesTabs({OldInserter1, OldInserter2});
}

PaperSource PaperValidator::ReplacementSource() const {
    const bool bound = requested_.output.has(OutputFlag::PerfectBinding);
    // A perfect bound job is matched by the size of its body and not by the page size, since the
    // inserted sheets go into the body.
    return FindSourceForPaperSize(device_, bound ? requested_.bindingBodySize : paper_);
}

void PaperValidator::FitInsertedSheets() {
    pdl_.tabCreateInInches = pdl_.tabInsertInInches = context_.core.LocaleUsesInches();
    if (!allowsInsertion()) return StopInserting();

    // Tabs without both tab paper and a source for it turn into plain sheets. The list restarts
    // empty, because its entries were made for tabs.
    if (pdl_.inserts.has(InsertFlag::Tabs) && !(IsAnyTabPaperOn(device_) && hasTabSource())) {
        pdl_.inserts.Clear(kAnyInsertion);
        pdl_.inserts.Set(InsertFlag::Sheets);
        StartInsertSheetsAfresh(pdl_);
    }
    // General sources are settled first, then those of tab entries, then the pages.
    // FitMixedSheetSources() has to come after all of them, as it compares the final sources and
    // print sides.
    FitSheetSources();
    FitTabSheetSources();
    FitSheetPages();
    // With no kind of insertion switched on the entries have no meaning, so the list is emptied
    // and the check for mixed sources finds nothing to do.
    if (!pdl_.inserts.has(kAnyInsertion)) StartInsertSheetsAfresh(pdl_);
    FitMixedSheetSources();
    if (pdl_.inserts.has(InsertFlag::Tabs)) FitTabSourceMedia();
}

void PaperValidator::StopInserting() {
    // The selection that stands for inserted sheets cannot outlast them; any other selection is
    // kept.
    if (selection_ == PaperSelection::InsertSheets) selection_ = PaperSelection::AllPages;
    pdl_.inserts.Clear(kAnyInsertion);
    ClearSheets(pdl_);
    pdl_.tabsPerSet = kDefaultTabsPerSet;
    pdl_.tabMedia.media = kFirstTabKind;
}

/// `kept` is a part of the list itself.
void PaperValidator::KeepSheets(std::span<const InsertSheetEntry> kept) {
    // The copy goes through a separate array because the source and the target overlap. It also
    // leaves blank entries behind the kept ones.
    std::array<InsertSheetEntry, kMaxInsertSheets> list{};
    std::ranges::copy(kept, list.begin());
    pdl_.insertSheets = list;
    pdl_.insertSheetCount = static_cast<uint16_t>(kept.size());
}

void PaperValidator::FitSheetSources() {
    bool tabsMoved = false;
    for (InsertSheetEntry& sheet : sheets()) {
        if (offersSource(SourceOf(sheet), InserterUse::Sheets)) continue;
        sheet.sourceIndex = IndexOf(ReplacementSource());
        // A replaced source in a tab job means that the tab is now printed on its front. Perfect
        // bound jobs keep their print side.
        if (pdl_.inserts.has(InsertFlag::Tabs) && !requested_.output.has(OutputFlag::PerfectBinding)) {
            sheet.printSide = PrintSide::Front;
            tabsMoved = true;
        }
    }
    // A tab that is printed on takes the place of its page, and a page has only one place.
    if (tabsMoved) {
        // Only neighbours with the same page are merged, and the first of them stays. Pages 3, 3,
        // 5 become 3, 5 with a surplus of one, so the count drops from 3 to 2; pages 3, 5, 3 all
        // remain.
        const auto surplus = std::ranges::unique(sheets(), {}, &InsertSheetEntry::page);
        KeepSheets(sheets().first(sheets().size() - surplus.size()));
    }
}

void PaperValidator::FitTabSheetSources() {
    for (InsertSheetEntry& sheet : sheets()) {
        if (sheet.kind != InsertKind::Tab || IsTabPaperInSource(device_, SourceOf(sheet))) continue;
        const PaperSource source = FindSourceForTabPaper(device_);
        sheet.sourceIndex = IndexOf(source);
        // A tab from an inserter is left unprinted. FitTabSourceMedia() counts blank sheets from
        // other sources only, so this one does not end the insertion there.
        if (IsInserterSource(source)) sheet.printSide = PrintSide::None;
    }
}

void PaperValidator::FitSheetPages() {
    // Stores the capped size, so that the count in the settings agrees with what sheets() shows.
    pdl_.insertSheetCount = static_cast<uint16_t>(sheets().size());
    for (InsertSheetEntry& sheet : sheets()) {
        // The entry is blanked but keeps its place, so the count does not change.
        if (sheet.page > kLastPage) sheet = {};
    }
    if (has(FeatureId::InsertBeforeFirstPage) || pdl_.inserts.has(InsertFlag::Tabs)) return;
    // Searches from the back for the last entry at page 1 and drops it with everything before it:
    // pages 1, 1, 4 match at the second entry and leave only 4. Devices that can insert before the
    // first page, and tab jobs, return above.
    for (size_t after = sheets().size(); after > 0; --after) {
        if (sheets()[after - 1].page == 1) return KeepSheets(sheets().subspan(after));
    }
}

/// Some devices take the sheets of one job from a single source, printed on in one way.
void PaperValidator::FitMixedSheetSources() {
    const auto differ = [](const InsertSheetEntry& a, const InsertSheetEntry& b) {
        return a.sourceIndex != b.sourceIndex || a.printSide != b.printSide;
    };
    // If no two neighbours differ, all entries share one source and one print side. An empty list
    // or a single entry passes in the same way.
    if (std::ranges::adjacent_find(sheets(), differ) == sheets().end()) return;

    const bool restricted = context_.enabled(FlagId::ExternalController) && !context_.enabled(FlagId::MultiInsertSheet);
    const auto contains = [&](InsertKind kind) {
        return std::ranges::any_of(sheets(), [&](const InsertSheetEntry& sheet) { return sheet.kind == kind; });
    };
    // The tab sources are reset even when the list holds no tab; the list is emptied only when it
    // does.
    if (restricted || !has(FeatureId::TabPaperPerSource)) {
        ResetTabSources(pdl_);
        if (contains(InsertKind::Tab)) StartInsertSheetsAfresh(pdl_);
    }
    // Looks at the list as the block above left it; once emptied there, it contains neither kind
    // and nothing more happens.
    if ((restricted || !has(FeatureId::InsertedSheetsPerPage)) &&
        (contains(InsertKind::Sheet) || contains(InsertKind::Chapter))) {
        StartInsertSheetsAfresh(pdl_);
    }
}

void PaperValidator::FitTabSourceMedia() {
    for (size_t i = 0; i < kSourceListLength; ++i) {
        MediaId& media = pdl_.tabSourceMedia[i];
        // Tab2 to Tab4 stay only if the device knows the type and the source at the same position
        // accepts it.
        if (IsFurtherTabPaper(media) &&
            !(GetPaperTypeValue(device_, media) && IsMediaAllowedInSource(device_, pdl_.tabSources[i], media))) {
            media = MediaId::Tab;
        }
    }
    const auto blankFromDrawer = [](const InsertSheetEntry& sheet) {
        return sheet.printSide == PrintSide::None && !IsInserterSource(SourceOf(sheet));
    };
    // One blank sheet from a source other than an inserter is enough to end the whole insertion,
    // unless the device is enabled to print on inserted tabs.
    if (!context_.enabled(FlagId::PrintOnInsertedTabs) && std::ranges::any_of(sheets(), blankFromDrawer))
        StopInserting();
}

/// The first of the media that is tab paper decides, by whether the selection uses it.
bool PaperValidator::printsOnTabPaper() const {
    using enum PaperSelection;
    const auto isTab = [&](MediaChoice medium) { return IsTabMediumWithRows(device_, medium, context_.brandMedia); };
    const bool ownFirstAndLast = selection_ == FirstAndLast || selection_ == FirstSecondAndLast;
    // Relies on the order of the enumerators: the job medium counts for every selection up to
    // InsertSheets except Transparency. With tab paper here, the media below are not looked at,
    // even if the answer is no.
    if (isTab(pdl_.jobMedia)) return selection_ != Transparency && selection_ <= InsertSheets;
    if (isTab(pdl_.firstPageMedia)) return ownFirstAndLast || selection_ == AddCover;
    if (isTab(pdl_.secondPageMedia)) return selection_ == FirstSecondAndLast;
    return isTab(pdl_.lastPageMedia) && ownFirstAndLast;
}

void PaperValidator::FitCovers() {
    if (!has(FeatureId::Covers) || device_.isSfp()) {
        ResetCovers(pdl_);
    } else {
        if (pdl_.flags.has(PaperFlag::ByPaperType) && printsOnTabPaper()) pdl_.inserts.Clear(kCovers);
        if (choosesTypeApart() && IsTabMediumWithRows(device_, pdl_.jobMedia, context_.brandMedia)) {
            const PageLayout layout = record_.page.layout;
            // These three layouts give up the covers. Any other layout keeps them and gives up the
            // tab medium instead.
            if (layout == PageLayout::Normal || layout == PageLayout::Scaled || layout == PageLayout::Catalog) {
                pdl_.inserts.Clear(kCovers);
            } else {
                pdl_.jobMedia.media = MediaId::PrinterDefault;
            }
        }
        if (context_.isJob(JobOperation::Store) && has(FeatureId::SingleBox)) ResetCovers(pdl_);
    }

    const auto fitSource = [&](PaperSource& source, InserterUse use) {
        if (offersSource(source, use)) return;
        // Has to be read before the source is overwritten. A cover from an inserter is matched to
        // the page size, any other through ReplacementSource(), which may use the size of a bound
        // body.
        const bool wasInserter = IsInserterSource(source) && HasInserter(device_);
        source = wasInserter ? FindSourceForPaperSize(device_, paper_) : ReplacementSource();
    };
    // Runs after a reset too, since the Drawer1 written there may not be offered for covers.
    fitSource(pdl_.frontCoverSource, InserterUse::FrontCover);
    fitSource(pdl_.backCoverSource, InserterUse::BackCover);
}

void PaperValidator::FitTabSettings() {
    // The media value serves as a position counted from 1: a value of 2 looks up kTabMedia[1].
    // Values of 0 and 1, and those beyond the table, skip the lookup and are kept.
    const size_t kind = std::to_underlying(pdl_.tabMedia.media);
    if (pdl_.tabMedia.isBuiltIn() && kind > 1 && kind <= std::size(kTabMedia) &&
        !GetPaperTypeValue(device_, kTabMedia[kind - 1])) {
        pdl_.tabMedia.media = kFirstTabKind;
    }
    const bool storedOrHeld = context_.isJob(JobOperation::Store) || context_.isJob(JobOperation::Hold);
    if (!has(FeatureId::TabPaper) || (storedOrHeld && has(FeatureId::NoTabShiftForStoredJobs))) {
        pdl_.flags.Clear({PaperFlag::TabInsertShiftOff, PaperFlag::TabCreateShiftOff});
    }
    for (PaperCode* paper : {&pdl_.tabInsertPaper, &pdl_.tabCreatePaper}) {
        // Two sizes are possible: Letter stays and every other code becomes A4.
        if (*paper != PaperCode::Letter) *paper = PaperCode::A4;
    }
}

void PaperValidator::FitFilmSource() {
    PaperSource& source = record_.source.filmSource;
    // The source has to pass all three tests, for usable sources at all, for this source and for
    // film in it; failing one leads to the fallback.
    if (!CountUsablePaperSources(device_) || !context_.offers(source) ||
        !IsMediaAllowedInSource(device_, source, MediaId::Transparency)) {
        source = HasBypassAndNonPodDeck(device_) ? PaperSource::StackBypass : PaperSource::Drawer1;
    }
}

/// A job may ask for a tray by the name that it has on the device.
void PaperValidator::FitTrayName() {
    auto& name = record_.source.trayName;
    if (has(FeatureId::SfpMediaLibrary) || !context_.enabled(FlagId::PaperName)) {
        SetFieldText(name, {});
        return;
    }
    if (selection_ != PaperSelection::AllPages) return;

    // The list of trays ends at the first entry without a source name, so entries after it are not
    // seen.
    auto trays = device_.sourceInfo | std::views::take_while([](const TrayStatus& tray) { return tray.sourceName[0]; });
    // With Auto the name is a wish and survives only if a tray bears it; without trays it is
    // cleared. With a definite source the name follows from that source and replaces what was
    // there.
    if (record_.defaultSource() == PaperSource::Auto) {
        const std::string asked = WideToAnsi(FieldText(name));
        const auto isAsked = [&](const TrayStatus& tray) { return FieldText(tray.trayName) == asked; };
        if (std::ranges::none_of(trays, isAsked)) SetFieldText(name, {});
    } else if (!trays.empty()) {
        const TrayStatus* tray = FindTrayStatus(device_.sourceInfo, record_.defaultSource());
        SetFieldText(name, tray ? AnsiToWide(FieldText(tray->trayName)) : std::wstring());
    }
}

void PaperValidator::FitManualTwoSided() {
    const bool byHand = record_.defaultSource() == PaperSource::StackBypass || has(FeatureId::PaperSourceNs);
    // The flag survives only for a job on one kind of page, fed by hand, on a capable device and
    // without automatic two-sided printing.
    if (!has(FeatureId::ManualDuplex) || selection_ != PaperSelection::AllPages || !byHand || twoSided_) {
        pdl_.flags.Clear(PaperFlag::ManualTwoSided);
    }
    if (!has(FeatureId::FeedStandardPaperVertically)) pdl_.flags.Clear(PaperFlag::FeedStandardPaperVertically);
    if (!has(FeatureId::FeedCustomPaperVertically)) pdl_.flags.Clear(PaperFlag::FeedCustomPaperVertically);
}

bool PaperValidator::allowsCarbonCopy() const {
    const PaperSource source = record_.defaultSource();
    const bool namesType = NamesPaperTypeForCopies(has(FeatureId::SelectPaperType), record_);
    // Collating counts against carbon copies only when the device does not do the sorting.
    const bool hostCollates =
        record_.finishing.flags.has(FinishingFlag::Collate) && !context_.enabled(FlagId::DeviceSort);
    return has(FeatureId::CarbonCopy) && !namesType && selection_ == PaperSelection::AllPages &&
           source != PaperSource::Auto && !context_.isJob(JobOperation::Store) && !context_.isJob(JobOperation::Hold) &&
           !requested_.mixedPaper.isOn() && record_.page.layout != PageLayout::Booklet && !hostCollates &&
           record_.graphics.resolution != 1200;
}

void PaperValidator::FitCarbonCopy() {
    if (!pdl_.flags.has(PaperFlag::CarbonCopy)) return;
    const bool allowed = allowsCarbonCopy();
    // If carbon copies are not allowed, every source counts as gone, so one rule covers both
    // cases.
    const auto isGone = [&](PaperSource source) { return !allowed || !context_.offers(source); };
    std::ranges::replace_if(pdl_.carbonCopySources, isGone, PaperSource::None);
    // The flag falls only when no source is left. With Drawer1 offered and Drawer9 not, the second
    // becomes None and carbon copies stay on.
    if (std::ranges::all_of(pdl_.carbonCopySources, isGone)) pdl_.flags.Clear(PaperFlag::CarbonCopy);
}

void PaperValidator::LeaveSourceToDevice() {
    // Where the paper type is chosen beside the source, the source becomes Auto. Elsewhere the
    // type takes the place of the source, so the flag and the source must be set together.
    const bool byType = !has(FeatureId::SelectPaperType);
    selection_ = PaperSelection::AllPages;
    pdl_.flags.Assign(PaperFlag::ByPaperType, byType);
    record_.setDefaultSource(byType ? PaperSource::ByPaperType : PaperSource::Auto);
}

}  // namespace velmo::validation

namespace velmo {

// Where type and source are separate settings, a type counts as named once the job medium is not
// the printer default; otherwise the source itself tells.
bool NamesPaperTypeForCopies(bool typeBesideSource, const WorkingSettingsRecord& record) {
    return typeBesideSource ? record.pdl.paper.jobMedia.media != MediaId::PrinterDefault
                            : record.defaultSource() == PaperSource::ByPaperType;
}

}  // namespace velmo
