/*
 * Corrects the two-sided, binding, booklet, mixed paper and staple position settings of a job to
 * what the device, the paper size and the media allow, and fixes the order in which finishing as a
 * whole is validated. ValidateDeviceFunctions builds a FinishingValidator on the context; Run()
 * copies the requested finishing over the working settings and then has the steps narrow them.
 * Results pass from step to step through the record and through members such as insertsTabs_,
 * mixesOneSize_ and bookletGivenUp_, so the sequence in Run() cannot be changed freely.
 */
#include <algorithm>

#include "device/paper/MixedPaper.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/paper/SpecialCustomSize.h"
#include "device/source/FeedUnitRules.h"
#include "device/source/PaperSourceList.h"
#include "device/validation/FinishingValidator.h"

namespace velmo::validation {
namespace {

constexpr Flags<OutputFlag> kMixedOutputSizes{OutputFlag::MixedPaperLargeSize, OutputFlag::MixedPaperSmallSize};

template <class T>
void LimitBothWays(T& value, int most) {
    // The comparison is made in int and the result cast back, so most has to fit the type of the
    // value; for the int8_t shifts that means at most 127.
    value = static_cast<T>(std::clamp<int>(value, -most, most));
}

}  // namespace

// The cover is twice the size of the page, since it wraps around the block: A3 for A4, or an 11x17
// sheet for Letter. Zepl devices know that sheet as Tabloid.
BindingSizes DefaultBindingSizes(const DriverDataRecord& driverData, ProductClass productClass) {
    if (driverData.defaultPaper != PaperCode::Letter) return {PaperCode::A3, PaperCode::A4};
    return {productClass == ProductClass::Zepl ? PaperCode::Tabloid : PaperCode::Size11x17, PaperCode::Letter};
}

// Members are initialised in the order the class declares them, whatever the order here.
// specialSize_ is computed from paper_, so paper_ has to be declared first.
FinishingValidator::FinishingValidator(ValidationContext& context)
    : context_(context),
      record_(context.record),
      device_(context.device),
      pdl_(context.record.pdl.finishing),
      requested_(context.sourceRecord.pdl.finishing),
      page_(context.record.page),
      finishing_(context.record.finishing.flags),
      capabilities_(GetFinishingCapabilityBits(context.device)),
      paper_(OutputPaperOf(context)),
      specialSize_(IsSpecialCustomSize(paper_, context.record)),
      bookletAsked_(context.record.layout.booklet.flags) {}

void FinishingValidator::Run() {
    // Starts again from the request, so whatever the working finishing settings held before is
    // overwritten. requested_ remains available for later steps that need the original wish.
    pdl_ = requested_;
    // The old flag is translated into the crease setting and then cleared, so it cannot force
    // Crease::Single again after the crease has been changed.
    if (pdl_.finisher.has(FinisherFlag::OldCrease)) pdl_.crease = Crease::Single;
    pdl_.finisher.Clear(FinisherFlag::OldCrease);
    if (pdl_.crease > Crease::DoubleForBooklet) pdl_.crease = Crease::Off;

    if (!device_.functions.has(DeviceFunction::Duplex)) {
        // Has to be asked before SwitchTwoSidedOff(), which clears the TwoSided flag. A one-sided
        // job keeps its perfect binding on a device without duplex.
        if (page_.flags.has(PageFlag::TwoSided)) pdl_.output.Clear(OutputFlag::PerfectBinding);
        SwitchTwoSidedOff();
        LeaveBooklet();
    }
    FitBindingEdge();
    // Must precede FitMixedPaper and FitBookletToSize, which treat a job with inserted tabs
    // differently.
    NoteTabPaper();
    FitPerfectBinding();
    if (metric()) LimitAdjustments();
    FitTwoSidedToSize();
    FitMixedPaper();
    DropMixedPaperAt1200Dpi();
    FitBookletToSize();
    FitTwoSidedToMedia();

    FitGutters();
    FitSorting();
    FitSortingToPages();
    FitStapling();
    FitRotation();
    FitPunching();
    FitStaplingWithPunch();

    FitPerforation();
    FitSaddleFinishing();
    FitZFold();
    FitOtherFolds();
    FitCrease();
    FitSheetsPerSet();
    FillSorting();
    SettleSorting();

    FitOffset();
    FitBanner();
    FitCopySetNumbering();
    FitOutputTray();

    FitSpecialModes();
    FitOriginShift();
    FitDeviceBooklet();
    FitJobText();
    FitCopyCounts();
    // The next four steps belong in this order: the fore trim reads the centre fold, and the trim
    // pattern reads the TrimWidthGiven flag that both trim steps may change.
    FitCenterFold();
    FitForeTrim();
    FitTopBottomTrim();
    FitTrimPattern();
    FitFoldedSheets();
    FitFoldWidth();
    FitServiceModes();
    FitSecureWatermark();
}

bool FinishingValidator::namesMedia() const {
    return byPaperType() || (record_.source.selection == PaperSelection::AllPages && has(FeatureId::SelectPaperType));
}

// Wider than namesMedia(): a device with the SfpMediaLibrary feature has its media checked however
// the paper was selected.
bool FinishingValidator::checksMedia() const {
    return namesMedia() || has(FeatureId::SfpMediaLibrary);
}

bool FinishingValidator::mediaRefuse(JobFinishing finishing) const {
    return IsFinishingBlockedByJobMedia(device_, record_.pdl.paper, record_.source.selection, finishing,
                                        context_.brandMedia);
}

bool FinishingValidator::sizeAllows(PaperCode paper, PaperSizeFlag flag) const {
    return IsPaperSizeFunctionAllowed(device_, paper, flag, specialSize_);
}

/// A device booklet may be printed on a sheet of twice the job's size, which then has the say.
bool FinishingValidator::bookletSheetAllows(PaperSizeFlag flag) const {
    // False means that the doubled sheet gives no permission, not that the function is forbidden;
    // the job's own size is judged separately by sizeAllows(). Statement, A5 and B5 count as
    // doubled without asking IsSourceKind2Allowed.
    if (custom() || !booklet() || !pdl_.output.has(OutputFlag::DeviceBooklet)) return false;
    if (record_.job.isInsideFolverin()) return true;
    const bool doubled = paper_ == PaperCode::Statement || paper_ == PaperCode::A5 || paper_ == PaperCode::B5 ||
                         IsSourceKind2Allowed(device_, context_.spoolMode(), record_.pdl);
    return doubled && sizeAllows(GetDoubledPaperCode(paper_, record_.productClass() != ProductClass::Zepl), flag);
}

/// The pages of a device booklet arrive in their own size, which need not be one that is printed on both sides.
bool FinishingValidator::isInsideBookletJob() const {
    return pdl_.output.has(OutputFlag::DeviceBooklet) && !page_.flags.has(PageFlag::HostBooklet) &&
           !context_.spoolingDisabled() && record_.job.isInsideFolverin();
}

bool FinishingValidator::sheetIsLandscape() const {
    const PagesPerSheet pages = record_.layout.pagesPerSheet;
    // Two, six or eight pages on a sheet turn it against the page, so a portrait job with two
    // pages per sheet is printed on a landscape sheet, and a landscape job on a portrait one.
    // Inside a Folverin the turn is not counted.
    const bool turned = page_.layout == PageLayout::MultiplePages && !record_.job.isInsideFolverin() &&
                        (pages == PagesPerSheet::Two || pages == PagesPerSheet::Six || pages == PagesPerSheet::Eight);
    return record_.isLandscape() != turned;
}

/// The size that finishing is judged by: that of the tab paper without its tab, else the job's own.
PaperCode FinishingValidator::tabSheetPaper() const {
    const PdlPaperSettings& paper = record_.pdl.paper;
    return insertsTabs_ ? paper.tabInsertPaper : createsTabs_ ? paper.tabCreatePaper : paper_;
}

// The page flag and the DEVMODE field state the same fact and have to change together;
// FitServiceModes, for one, reads both.
void FinishingValidator::SwitchTwoSidedOff() {
    page_.flags.Clear(PageFlag::TwoSided);
    record_.dm.dmDuplex = DMDUP_SIMPLEX;
}

// Returns whether there was a booklet to leave. GiveUpBooklet uses the answer; a direct call
// changes the layout without recording that a booklet was lost.
bool FinishingValidator::LeaveBooklet() {
    if (!booklet()) return false;
    page_.layout = PageLayout::Normal;
    return true;
}

void FinishingValidator::GiveUpBooklet() {
    // The |= keeps an earlier true: a second call finds no booklet and returns false, which would
    // otherwise erase the record of the first.
    bookletGivenUp_ |= LeaveBooklet();
}

void FinishingValidator::DropSaddleFinishing() {
    // Has to be read before the flags are cleared below, or the loss of the stitching would go
    // unnoticed.
    saddleDropped_ |= saddleStitched();
    record_.layout.booklet.flags.Clear(BookletFlag::SaddleStitch);
    pdl_.finisher.Clear(FinisherFlag::CenterFold);
}

/// Most devices bind at the left or the top of the page as it is read.
void FinishingValidator::FitBindingEdge() {
    const bool zepl = record_.productClass() == ProductClass::Zepl;
    if (!zepl && !has(FeatureId::BookletBindingLocation)) record_.layout.booklet.opening = BookletOpening::LeftOrTop;

    BindingEdge& edge = record_.layout.bindingEdge;
    // Kept for comparison, because the staples have to move only if the edge really changes.
    const BindingEdge asked = edge;
    if (!zepl && !has(FeatureId::AllBindingEdges) && !record_.job.isInsideFolverin()) {
        if (edge == BindingEdge::LongRight) edge = BindingEdge::LongLeft;
        // The short edge at the left or top of the page as read depends on how the sheet lies: a
        // portrait job with two pages per sheet has a landscape sheet and gets ShortBottom.
        if (bindsAtShortEdge()) edge = sheetIsLandscape() ? BindingEdge::ShortBottom : BindingEdge::ShortTop;
    }
    if (stapled()) FitStaplePosition(edge != asked);
}

// Moves a double staple to the opposite edge. A corner staple is not mirrored but returns to the
// usual corner for the sheet's orientation.
void FinishingValidator::MirrorStaplePosition() {
    using enum StaplePosition;
    StaplePosition& position = record_.finishing.staplePosition;
    switch (position) {
    case TopDouble: position = BottomDouble; break;
    case BottomDouble: position = TopDouble; break;
    case LeftDouble: position = RightDouble; break;
    case RightDouble: position = LeftDouble; break;
    default: position = sheetIsLandscape() ? LowerLeft : UpperLeft; break;
    }
}

void FinishingValidator::FitStaplePosition(bool edgeChanged) {
    using enum StaplePosition;
    StaplePosition& position = record_.finishing.staplePosition;
    const StaplePosition usualCorner = sheetIsLandscape() ? LowerLeft : UpperLeft;
    if (has(FeatureId::NeedsJobControlMode) && !enabled(FlagId::JobControlMode)) {
        position = usualCorner;
        return;
    }
    // The positions of a mixed job are left alone here. FitMixedPaper runs later and resets them
    // if the mixing is refused.
    if (pdl_.mixedPaper.isOn()) return;
    // Mirroring comes before the check against the edge. When LongRight has become LongLeft,
    // RightDouble turns into LeftDouble, which that edge allows; unmirrored, it would fail the
    // check and shrink to a single corner staple.
    if (edgeChanged) MirrorStaplePosition();

    const auto allowOnly = [&](std::initializer_list<StaplePosition> allowed, StaplePosition otherwise) {
        if (std::ranges::count(allowed, position) == 0) position = otherwise;
    };
    switch (record_.layout.bindingEdge) {
    // The fallback is itself a valid position for the edge and so need not be listed: UpperLeft
    // fails the test for ShortTop and is assigned to itself.
    case BindingEdge::ShortTop: allowOnly({TopDouble, UpperRight}, UpperLeft); break;
    case BindingEdge::ShortBottom: allowOnly({BottomDouble, LowerRight}, LowerLeft); break;
    case BindingEdge::LongLeft: allowOnly({LeftDouble, UpperLeft, LowerLeft}, usualCorner); break;
    default: break;
    }
}

void FinishingValidator::NoteTabPaper() {
    if (!custom() || !has(FeatureId::TabPaper) || !context_.core.printer()) return;
    const PdlPaperSettings& paper = record_.pdl.paper;
    const PaperSelection selection = record_.source.selection;
    // The two flags exclude each other, since one needs the selection AllPages and the other
    // InsertSheets. tabSheetPaper() uses them to pick the size that finishing is judged by.
    createsTabs_ = selection == PaperSelection::AllPages && paper.flags.has(PaperFlag::TabCreateShiftOff) &&
                   namesMedia() && IsTabMediumWithRows(device_, paper.jobMedia, context_.brandMedia);
    insertsTabs_ = selection == PaperSelection::InsertSheets && paper.flags.has(PaperFlag::TabInsertShiftOff) &&
                   paper.inserts.has(InsertFlag::Tabs);
}

void FinishingValidator::FitPerfectBinding() {
    if (namesMedia() && mediaRefuse(JobFinishing::PerfectBinding)) pdl_.output.Clear(OutputFlag::PerfectBinding);
    if (!device_.finishing.has(Finishing::PerfectBinding)) {
        ResetPerfectBinding();
    } else if (perfectBound()) {
        // The sizes are still put in order below when the binding is dropped here, so the stored
        // choices stay usable.
        if (Flags(record_.job.operation).has(JobOperation::Folverin)) pdl_.output.Clear(OutputFlag::PerfectBinding);
        FitBindingChoices();
    }
    // Checked for unbound jobs too, because ResetPerfectBinding may just have put in an 11x17 or
    // Tabloid cover that the device does not take.
    PaperCode& cover = pdl_.bindingCoverSize;
    if ((cover == PaperCode::Tabloid || cover == PaperCode::Size11x17) &&
        !IsPaperSizeFlagSetMapped(device_, cover, PaperSizeFlag::On)) {
        cover = PaperCode::A3;
    }
}

void FinishingValidator::ResetPerfectBinding() {
    // Uses the same default sizes as FitBindingChoices, so a job without a binder and a job with
    // unsuitable sizes end with the same cover and page.
    const BindingSizes sizes = DefaultBindingSizes(context_.driverData, record_.productClass());
    pdl_.output.Clear(OutputFlag::PerfectBinding);
    pdl_.bindingCoverSize = sizes.cover;
    pdl_.bindingBodySize = pdl_.bindingFinishedSize = sizes.page;
    pdl_.bindingCoverSource = PaperSource::Drawer1;
    pdl_.bindingCoverPrinting = 0;
    pdl_.bindingFrontCover = pdl_.bindingBackCover = PrintSide::None;
    std::ranges::fill(pdl_.bindingCoverOffsets, 0);
    pdl_.contentShiftVertical = pdl_.coverShiftVertical = pdl_.coverShiftHorizontal = 0;
    pdl_.trimAngleTop = pdl_.trimAngleBottom = pdl_.trimAngleFore = pdl_.trimShiftVertical = 0;
}

void FinishingValidator::FitBindingChoices() {
    // A standard size is bound where the device takes it, a user-defined one where its measures fit; a regional
    // size is neither, and the user-defined sizes do not list it.
    const auto suits = [&](PaperCode size, BindingPart part) {
        // A user-defined size that is no longer in the list yields a null pointer and counts as
        // unsuitable, so the default size takes its place.
        if (IsUserFormCode(size)) {
            const PaperSizeEntry* paper = FindPaper(context_.core.paperSizes(), size);
            return paper && IsSizeInRangeForMode(paper->size, part);
        }
        return !IsGroupPaperCode(size) && IsPaperSizeFlagSetMapped(device_, size, PaperSizeFlag::On);
    };
    const BindingSizes sizes = DefaultBindingSizes(context_.driverData, record_.productClass());
    if (!suits(pdl_.bindingFinishedSize, BindingPart::Finished)) pdl_.bindingFinishedSize = sizes.page;
    if (!suits(pdl_.bindingCoverSize, BindingPart::Cover)) pdl_.bindingCoverSize = sizes.cover;
    if (!suits(pdl_.bindingBodySize, BindingPart::Body)) pdl_.bindingBodySize = sizes.page;

    PaperSource& source = pdl_.bindingCoverSource;
    // Inserters are checked by whether they are installed, other sources by whether the context
    // offers them. Drawer1 is the fallback for both.
    if (!(IsInserterSource(source) ? IsInserterSourceInstalled(device_, source) : context_.offers(source))) {
        source = PaperSource::Drawer1;
    }
}

/// In inches the same limits round to values just outside them, so they hold on metric systems only.
void FinishingValidator::LimitAdjustments() {
    for (int8_t* shift : {&pdl_.frontShiftRight, &pdl_.frontShiftTop, &pdl_.backShiftRight, &pdl_.backShiftTop}) {
        LimitBothWays(*shift, 50);
    }
    if (device_.isSfp()) {
        // The fine shift counts tenths of a millimetre and the coarse one whole millimetres, so
        // 300 and 30 are the same 30 mm limit.
        for (int16_t* shift : {&pdl_.fineShiftX, &pdl_.fineShiftY}) LimitBothWays(*shift, 300);
        for (int8_t* shift : {&pdl_.coarseShiftX, &pdl_.coarseShiftY}) LimitBothWays(*shift, 30);
    }
    for (int16_t* shift :
         {&pdl_.contentShiftVertical, &pdl_.coverShiftVertical, &pdl_.coverShiftHorizontal, &pdl_.trimShiftVertical}) {
        LimitBothWays(*shift, 50);
    }
    for (int16_t* angle : {&pdl_.trimAngleTop, &pdl_.trimAngleBottom, &pdl_.trimAngleFore}) LimitBothWays(*angle, 100);
    // Margins and creep width are bounded from above only; a smaller value passes unchanged.
    for (int16_t* margin : {&pdl_.userMarginTop, &pdl_.userMarginLeft, &pdl_.userMarginRight, &pdl_.userMarginBottom}) {
        *margin = std::min<int16_t>(*margin, 150);
    }
    pdl_.creepWidth = std::min<int16_t>(pdl_.creepWidth, 1000);
}

void FinishingValidator::FitTwoSidedToSize() {
    // A size without duplex is excused by perfect binding if it is custom, and otherwise by a
    // device booklet whose pages arrive in their own size.
    if (sizeAllows(PaperSizeFlag::Duplex) || (custom() ? perfectBound() : isInsideBookletJob())) return;
    // A perfect-bound job stays two-sided, but the booklet layout goes in either case.
    // LeaveBooklet() is called directly, so bookletGivenUp_ is not set here.
    if (!perfectBound()) SwitchTwoSidedOff();
    LeaveBooklet();
}

void FinishingValidator::FitMixedPaper() {
    MixedPaperSettings& mixed = pdl_.mixedPaper;
    if (!mixed.isOn()) {
        mixed.kind = MixedPaperKind::None;
        pdl_.output.Clear(kMixedOutputSizes);
        return;
    }

    // The printed sides matter only on devices with the MixedPaperA4A5 flag; for others Unknown
    // keeps them out of the lookup.
    const PrintedSides sides = !enabled(FlagId::MixedPaperA4A5)      ? PrintedSides::Unknown
                               : page_.flags.has(PageFlag::TwoSided) ? PrintedSides::Two
                                                                     : PrintedSides::One;
    const MixedPaperKind first = LookupMixedPaperEntry(device_, paper_, sides);
    if (first == MixedPaperKind::None && !insertsTabs_) return ResetMixedPaperSizes();

    if (enabled(FlagId::MixedPaper)) {
        const bool sameSize = mixed.kind == MixedPaperKind::SameSize;
        if (device_.details.mixedPaper == MixedPaperMode::SameWidth && !sameSize) mixed.pattern = 2;
        if (device_.details.mixedPaper == MixedPaperMode::DifferentWidth && sameSize) mixed.pattern = 1;
    }

    mixesOneSize_ = first == MixedPaperKind::SameSize;
    // Inserted tabs in a job of differing sizes keep the requested mixing as it is, so neither the
    // kind nor the media is checked.
    if (insertsTabs_ && !mixesOneSize_) return;
    const auto kind = mixesOneSize_ ? first : MixedKindForPaper(sides);
    if (!kind || (namesMedia() && mediaRefuse(JobFinishing::NeedsOrdinarySheets))) return ResetMixedPaperSizes();
    // The large and small output sizes were chosen for the former kind, so they are dropped when
    // the kind changes and kept when it stays the same.
    if (std::exchange(mixed.kind, *kind) != *kind) pdl_.output.Clear(kMixedOutputSizes);
}

/// A device whose type marks the conflict cannot mix sizes at 1200 dpi, whatever the kind of mixing.
void FinishingValidator::DropMixedPaperAt1200Dpi() {
    if (enabled(FlagId::Conflicts1200Dpi) && record_.graphics.resolution == 1200 && pdl_.mixedPaper.isOn()) {
        // Empties the mixed paper settings alone; the gutter, binding edge and staple position
        // stay, unlike in ResetMixedPaperSizes().
        pdl_.mixedPaper = {};
    }
}

std::optional<MixedPaperKind> FinishingValidator::MixedKindForPaper(PrintedSides sides) const {
    using enum MixedPaperKind;
    // Serves the sizes that belong to two pairs. A request for one of the pairs is kept if
    // possible and otherwise gives nullopt, which ends the mixing: an A4 job asking for A4WithA5
    // is not switched to A3WithA4. Only a request for neither pair falls to the preferred one, or
    // to the other if that is not possible.
    const auto eitherOf = [&](MixedPaperKind preferred, MixedPaperKind other) -> std::optional<MixedPaperKind> {
        const auto possible = [&](MixedPaperKind kind) {
            return GetMixedPaperSizeInfo(device_, paper_, kind, kind == A4WithA5 ? sides : PrintedSides::Unknown);
        };
        const MixedPaperKind asked = pdl_.mixedPaper.kind;
        if (asked != preferred && asked != other) return possible(preferred) ? preferred : other;
        return possible(asked) ? std::optional(asked) : std::nullopt;
    };
    switch (paper_) {
    case PaperCode::Letter: return eitherOf(LetterWith11x17, LetterWithLegal);
    case PaperCode::A4: return eitherOf(A3WithA4, A4WithA5);
    case PaperCode::Tabloid:
    case PaperCode::Size11x17: return LetterWith11x17;
    case PaperCode::Legal: return LetterWithLegal;
    case PaperCode::A3: return A3WithA4;
    case PaperCode::A5: return A4WithA5;
    case PaperCode::B4:
    case PaperCode::B5: return B4WithB5;
    default: return std::nullopt;
    }
}

/// The binding settings of a mixed job mean something else, so they go with it.
void FinishingValidator::ResetMixedPaperSizes() {
    pdl_.mixedPaper.flags = {};
    pdl_.output.Clear(kMixedOutputSizes);
    record_.finishing.staplePosition = StaplePosition::UpperLeft;
    record_.layout.gutter = 0;
    record_.layout.bindingEdge = BindingEdge::LongLeft;
}

void FinishingValidator::FitBookletToSize() {
    const bool twoSidedSize = sizeAllows(PaperSizeFlag::Duplex);
    if (!enabled(FlagId::DeviceBooklet)) {
        if (twoSidedSize) return;
        GiveUpBooklet();
        // Inserted tabs keep the job two-sided, although the size itself does not allow it.
        if (!insertsTabs_) SwitchTwoSidedOff();
    } else if (custom()) {
        if (!twoSidedSize && !mixesOneSize_) {
            GiveUpBooklet();
            if (!perfectBound() && !insertsTabs_) SwitchTwoSidedOff();
        } else if (context_.spoolingDisabled() && !pdl_.finisher.has(FinisherFlag::ApplicationBooklet)) {
            GiveUpBooklet();
        }
    } else if (!twoSidedSize) {
        if (booklet() && isInsideBookletJob()) return;
        if (!perfectBound()) SwitchTwoSidedOff();
        GiveUpBooklet();
    } else if (booklet()) {
        context_.spoolingDisabled() ? FitBookletWithoutSpooling() : FitBookletPagesPerSheet();
    }
}

/// Only a few sizes take several document pages on a booklet page.
void FinishingValidator::FitBookletPagesPerSheet() {
    using enum PaperCode;
    const bool takesSeveral = paper_ == Tabloid || paper_ == Size11x17 || paper_ == A3 || paper_ == A4 ||
                              paper_ == B4 || (paper_ == Letter && record_.productClass() != ProductClass::Zepl);
    const Flags<JobFlag> job = record_.job.flags;
    // The host counts as asked when both Folverin flags are set together or when host processing
    // is forced.
    const bool hostAsked =
        job.hasAll({JobFlag::Folverin, JobFlag::FolverinSwitch}) || job.has(JobFlag::ForcedHostProcessing);
    if (has(FeatureId::DeviceBookletWithNup) && !takesSeveral && hostAsked &&
        record_.pdl.layout.flags.has(PdlLayoutFlag::BookletMultiplePages) &&
        record_.layout.pagesPerSheet <= PagesPerSheet::Sixteen) {
        DropBookletPagesPerSheet(record_);
    }
}

void FinishingValidator::FitBookletWithoutSpooling() {
    const PdlPrivateBlock& source = context_.sourceRecord.pdl;
    // The size is judged against the source record, not the working one that earlier steps have
    // already changed.
    const bool sizeFits = IsBookletPaperSizeAllowed(device_, paper_, SpoolMode::Disabled, source);
    if (!has(FeatureId::BookletPrintProcess)) {
        if (sizeFits) GiveUpBooklet();
        return;
    }
    const bool postScript = context_.language() == PdlCode::PostScript3;
    if ((postScript && source.caller.flags.has(CallerFlag::BookletException)) ||
        pdl_.finisher.has(FinisherFlag::ApplicationBooklet)) {
        return;
    }
    if (sizeFits) return pdl_.output.Set(OutputFlag::DeviceBooklet);

    Flags<PdlLayoutFlag>& layoutFlags = record_.pdl.layout.flags;
    // Has to be worked out before the flags are cleared below, because BookletMultiplePages is
    // part of the test.
    const bool severalPages = page_.deviceLayout == DeviceLayout::TwoUp || page_.deviceLayout == DeviceLayout::FourUp ||
                              (postScript && IsPlacedByHostOnly(record_.layout.pagesPerSheet) &&
                               layoutFlags.has(PdlLayoutFlag::BookletMultiplePages));
    GiveUpBooklet();
    // Comes after GiveUpBooklet(), which sets the layout to Normal. A booklet with several pages
    // to a side thus becomes an ordinary job with multiple pages per sheet instead of losing that
    // choice.
    if (severalPages) page_.layout = PageLayout::MultiplePages;
    layoutFlags.Clear(PdlLayoutFlag::BookletMultiplePages);
    record_.layout.booklet.flags.Clear(BookletFlag::MultiplePages);
}

void FinishingValidator::FitTwoSidedToMedia() {
    if (checkedMediaRefuse(JobFinishing::Duplex)) {
        GiveUpBooklet();
        // Perfect binding keeps its two-sided setting here as in the size checks, while the
        // booklet is given up first in either case.
        if (!perfectBound()) SwitchTwoSidedOff();
    }
    if (enabled(FlagId::DeviceBooklet) && context_.spoolingDisabled() && page_.flags.has(PageFlag::OutputSizeDiffers) &&
        !has(FeatureId::BookletPrintProcess)) {
        LeaveBooklet();
    }
}

// A new validator is built for each call, so notes such as bookletGivenUp_ never carry over from
// one validation to the next; the results stay in context.record.
void ValidateDeviceFunctions(ValidationContext& context) {
    FinishingValidator(context).Run();
}

}  // namespace velmo::validation
