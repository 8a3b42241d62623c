#include <algorithm>

#include "device/BookletLimits.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/validation/FinishingValidator.h"

namespace velmo::validation {
namespace {

using enum FinishingFlag;
using Size = PaperSizeFlag;

constexpr Flags<OutputFlag> kOffset{OutputFlag::Offset, OutputFlag::OffsetInEffect};
constexpr Flags<FinisherFlag> kFoldUnitFolds{FinisherFlag::HalfFold, FinisherFlag::AccordionFold,
                                             FinisherFlag::DoubleParallelFold};
constexpr Flags<FinisherFlag> kSaddleFolds{FinisherFlag::SaddleFold, FinisherFlag::SaddleCFold};

/// Bits 2, 3 and 10 to 13: the sorters of other page-description languages.
constexpr auto kForeignFinishings = Flags<FinishingFlag>::FromWord(0x3C0C);

constexpr MediaId kBannerMedia[] = {MediaId::Plain,     MediaId::Recycled,  MediaId::Color,     MediaId::Plain2,
                                    MediaId::Recycled2, MediaId::Recycled5, MediaId::Recycled7, MediaId::Plain3};

}  // namespace

bool FinishingValidator::folds() const {
    return pdl_.output.has(OutputFlag::CFold) || pdl_.finisher.has(kFoldUnitFolds | kSaddleFolds);
}

bool FinishingValidator::jobMediumLacks(MediaAbility ability) const {
    return !IsPaperTypeAbilityAllowed(device_, record_.source.media(), ability);
}

void FinishingValidator::FitPerforation() {
    const bool anywhere = pdl_.perforation == Perforation::OnePlaceAnywhere;
    if (!has(FeatureId::Perforation) || (anywhere && device_.details.perforation != DetailMode::Mode2) ||
        !sizeAllows(Size::Perforation) || (byPaperType() && jobMediumLacks(MediaAbility::Perforation))) {
        pdl_.perforation = Perforation::Off;
    }
}

void FinishingValidator::FitSaddleFinishing() {
    const bool refused = checkedMediaRefuse(JobFinishing::SaddleStitch);
    if (record_.dm.dmDuplex == DMDUP_SIMPLEX || refused) DropSaddleFinishing();

    const auto sheetAllows = [&](Size flag) { return sizeAllows(flag) || bookletSheetAllows(flag); };
    if (saddleStitched() && !sheetAllows(Size::SaddleStitch)) {
        record_.layout.booklet.flags.Clear(BookletFlag::SaddleStitch);
        saddleDropped_ = true;
    }
    if (!sheetAllows(Size::FoldOnly)) pdl_.finisher.Clear(FinisherFlag::CenterFold);

    if (!has(FeatureId::SaddleFold) || !sizeAllows(Size::FoldOnly) || refused) {
        pdl_.finisher.Clear(FinisherFlag::SaddleFold);
    }
    if (!has(FeatureId::SaddleCFold) || !sizeAllows(Size::SaddleCFold) ||
        checkedMediaRefuse(JobFinishing::SaddleCFold)) {
        pdl_.finisher.Clear(FinisherFlag::SaddleCFold);
    }
    if (pdl_.finisher.has(kSaddleFolds)) ReplaceGroup(true);
    const bool bookletChanged = saddleDropped_ || record_.layout.booklet.flags != bookletAsked_;
    if (bookletChanged || !has(FeatureId::SaddlePress)) pdl_.finisher.Clear(FinisherFlag::SaddlePress);
}

/// A Z-folded sheet of the smaller sizes is too narrow to be stapled, and mostly to be punched.
bool FinishingValidator::zFoldConflictsWithBinding() const {
    const bool standard = paper_ == PaperCode::Letter || paper_ == PaperCode::Legal || paper_ == PaperCode::A4;
    if (!standard && !IsGroupPaperCode(paper_)) return false;
    if (pdl_.mixedPaper.isOn() && !IsMixedPaperKind6(device_, paper_, PrintedSides::Unknown)) return false;
    if (stapled() && !stapleFree()) return true;

    const bool punchesShortEdge =
        standard && enabled(FlagId::ZFoldWithPunch) &&
        (enabled(FlagId::UseSpecificConflict) || !device_.punchKinds.has(PunchKind::TwoHoles));
    return finishing_.has(Punch) && !(punchesShortEdge && bindsAtShortEdge());
}

void FinishingValidator::FitZFold() {
    const bool hasUnit = capabilities_.has(FinishingCapability::ZFold);
    const bool refused = checkedMediaRefuse(JobFinishing::ZFold);
    if (!hasUnit) pdl_.finisher.Clear(kFoldUnitFolds);
    if (refused) pdl_.finisher.Clear(FinisherFlag::HalfFold);

    const bool sizeFits = pdl_.mixedPaper.isOn() ? pdl_.mixedPaper.kind != MixedPaperKind::A4WithA5 && !mixesSameSize()
                                                 : sizeAllows(Size::ZFold) || insertsTabs_;
    if (!hasUnit || refused || !sizeFits || zFoldConflictsWithBinding() ||
        (stapleFree() && !sizeAllows(Size::EcoStapleShort))) {
        finishing_.Clear(ZFold);
    }
}

void FinishingValidator::FitOtherFolds() {
    const Flags<FoldKind> kinds = device_.foldKinds;
    const bool refused = checkedMediaRefuse(JobFinishing::CFold);
    if (!capabilities_.has(FinishingCapability::Fold) || !sizeAllows(Size::CFold) || refused ||
        (kinds.has(FoldKind::Z) && !kinds.has(FoldKind::C))) {
        pdl_.output.Clear(OutputFlag::CFold);
    }
    if (refused) pdl_.finisher.Clear({FinisherFlag::AccordionFold, FinisherFlag::DoubleParallelFold});

    const auto require = [&](FinisherFlag fold, FoldKind kind, Size size) {
        if (!kinds.has(kind) || !sizeAllows(size)) pdl_.finisher.Clear(fold);
    };
    require(FinisherFlag::HalfFold, FoldKind::Half, Size::HalfFold);
    require(FinisherFlag::AccordionFold, FoldKind::Accordion, Size::AccordionFold);
    require(FinisherFlag::DoubleParallelFold, FoldKind::Four, Size::FourFold);

    if (folds()) {
        pdl_.output.Clear(OutputFlag::Rotate180);
    } else {
        pdl_.foldPattern = 0;
    }
    if (folds() || !has(FeatureId::FaceOfOutputCopies)) pdl_.outputFace = DefaultOffOn::PrinterDefault;
}

void FinishingValidator::FitCrease() {
    const bool single = pdl_.crease == Crease::Single;
    const bool sizeFits = booklet() ? sizeAllows(Size::Crease) || bookletSheetAllows(Size::Crease)
                                    : sizeAllows(single ? Size::CreaseMiddle : Size::CreaseDouble);
    const MediaAbility ability = booklet() ? MediaAbility::Crease
                                 : single  ? MediaAbility::CreaseMiddle
                                           : MediaAbility::CreaseDouble;
    if (!has(FeatureId::Crease) || !sizeFits || (byPaperType() && jobMediumLacks(ability)) ||
        (pdl_.crease == Crease::DoubleForBooklet && device_.details.crease != DetailMode::Mode3)) {
        pdl_.crease = Crease::Off;
    }
}

void FinishingValidator::FitSheetsPerSet() {
    if (context_.mergeMode == MergeMode::Normalize) return;
    uint8_t& sheets = record_.layout.booklet.sheetsPerSet;
    sheets = std::min(sheets, GetMaxSheetsPerSet(device_));
}

/// For a device that always sorts in some way.
void FinishingValidator::FillSorting() {
    finishing_.Clear(kForeignFinishings);
    if (!has(FeatureId::SortByDefault) || finishing_.has(kSorting)) return;
    if (context_.language() == PdlCode::PostScript3) {
        finishing_.Set(Group);
    } else if (context_.speaksPcl()) {
        const TriState collate = context_.driverData.features.collate;
        const bool needsHost =
            collate == TriState::Disable || (collate == TriState::Off && !enabled(FlagId::DeviceSort));
        finishing_.Set(context_.spoolingDisabled() && needsHost ? Group : Collate);
    }
}

/// Brings what follows from the corrected layout and sorting in line with them.
void FinishingValidator::SettleSorting() {
    PaperSelection& selection = record_.source.selection;
    if (bookletGivenUp_ && selection == PaperSelection::AddCover) selection = PaperSelection::AllPages;

    DEVMODEW& dm = record_.dm;
    dm.dmCollate = finishing_.has(Collate) || (stapled() && !grouped()) ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
    dm.dmFields |= DM_COLLATE;
    if (!finishing_.has(kSorting) && collatesByFinishing()) dm.dmFields &= ~DWORD{DM_COLLATE};
}

/// True when the paper itself can be offset, which is what makes offset the default.
bool FinishingValidator::FitOffsetToPaper() {
    pdl_.output.Assign(OutputFlag::OffsetInEffect, pdl_.output.has(OutputFlag::Offset));
    const bool hasUnit = capabilities_.has(FinishingCapability::Offset);
    const bool sizeFits = hasUnit && sizeAllows(tabSheetPaper(), Size::Shift);
    if (hasUnit && !sizeFits && has(FeatureId::BookletShift) && bookletSheetAllows(Size::Shift)) return false;

    const bool refused =
        checksMedia() ? mediaRefuse(JobFinishing::Offset) : device_.isSfp() && jobMediumLacks(MediaAbility::Offset);
    if (!sizeFits || refused) pdl_.output.Clear(kOffset);
    return sizeFits && !refused;
}

bool FinishingValidator::conflictsWithOffset() const {
    const bool bookletRefuses = (!has(FeatureId::BookletShift) && !enabled(FlagId::BookletShift)) ||
                                pdl_.finisher.has(FinisherFlag::CenterFold);
    return (record_.source.selection == PaperSelection::Transparency &&
            !IsPaperTypeAbilityAllowed(device_, MediaId::Transparency, MediaAbility::Offset)) ||
           (stapled() && !shiftsStapledSets()) || (finishing_.has(Collate) && !canCollate()) ||
           (booklet() && bookletRefuses) || !finishing_.has(kSorting);
}

void FinishingValidator::FitOffset() {
    const bool paperFits = FitOffsetToPaper();
    if (has(FeatureId::OffsetDefaultOff)) pdl_.output.Set(OutputFlag::OffsetDeclined);
    if (paperFits) {
        if (!pdl_.output.has(OutputFlag::OffsetDeclined) && !folds()) pdl_.output.Set(kOffset);
        if (conflictsWithOffset()) pdl_.output.Clear(kOffset);
    }
    if (record_.pdl.paper.flags.hasAll({PaperFlag::ByPaperType, PaperFlag::NoOffset})) pdl_.output.Clear(kOffset);
}

void FinishingValidator::FitBanner() {
    const auto useAnyPaper = [&] {
        pdl_.bannerSource = PaperSource::Auto;
        pdl_.bannerMedia = MediaId::Plain;
    };
    if (!has(FeatureId::BannerPage)) {
        pdl_.banner.Clear({BannerFlag::On, BannerFlag::Manual});
        pdl_.bannerPaper = {};
        return useAnyPaper();
    }

    if (pdl_.bannerPaper.has(BannerPaperFlag::ByPaperType) && !device_.enabledMedia.has(pdl_.bannerMedia)) {
        MediaSet suitable{};
        for (const MediaId media : kBannerMedia) suitable.Assign(media, device_.enabledMedia.has(media));
        pdl_.bannerMedia = GetFirstEnabledLibraryMedia(context_.driverData, suitable);
        if (pdl_.bannerMedia == MediaId::None) {
            pdl_.bannerPaper.Clear(BannerPaperFlag::ByPaperType);
            useAnyPaper();
        }
    }
    if (has(FeatureId::PaperSourceNs)) {
        pdl_.bannerPaper.Set(BannerPaperFlag::ByPaperType);
        pdl_.bannerSource = PaperSource::Auto;
    } else if (!pdl_.bannerPaper.has(BannerPaperFlag::ByPaperType) && !context_.offers(pdl_.bannerSource)) {
        pdl_.bannerSource = PaperSource::Auto;
    }
}

bool FinishingValidator::usesFilm(bool onlyTransparency) const {
    const auto isFilm = [&](MediaField field) {
        const MediaChoice medium = record_.pdl.paper.*field;
        if (medium.isBuiltIn()) {
            return medium.media == MediaId::Transparency ||
                   (!onlyTransparency &&
                    (medium.media == MediaId::TransparentFilm || medium.media == MediaId::TranslucentFilm));
        }
        const DeviceMediaRow* row =
            enabled(FlagId::DetectType2) ? FindMediaRowLinear(context_.brandMedia, medium) : nullptr;
        return row &&
               (row->material == Material::Transparency || (!onlyTransparency && row->material == Material::Film));
    };
    return std::ranges::any_of(MediaUsedUnder(record_.source.selection), isFilm);
}

void FinishingValidator::FitCopySetNumbering() {
    const PaperCode paper = perfectBound() ? pdl_.bindingBodySize : tabSheetPaper();
    if ((paper == PaperCode::Custom && !specialSize_) || grouped() || !finishing_.has(kSorting) ||
        (context_.spoolingDisabled() && booklet() && !has(FeatureId::CopyNumberingInBooklet)) ||
        (context_.leadsTo(JobOperation::Store) && !has(FeatureId::CopyNumberingInBox)) || lacksDeviceSort()) {
        pdl_.output.Clear(OutputFlag::CopySetNumbering);
    }
    pdl_.firstCopySetNumber = std::min<uint32_t>(pdl_.firstCopySetNumber, GetMaxCopyCount(device_));

    const bool onFilm = pdl_.output.has(OutputFlag::CopySetNumbering) && namesMedia() && usesFilm(false);
    if (onFilm || !has(FeatureId::CopyNumbering)) {
        pdl_.output.Clear(OutputFlag::CopySetNumbering);
        pdl_.firstCopySetNumber = 1;
    }
}

bool FinishingValidator::trayTakesPunch(const OutputTrayAbility& tray) const {
    using enum TrayAbility;
    const Flags<PunchKind> units = device_.punchKinds;
    const Flags<PunchKind> anyUnits = device_.punchUnits();
    switch (pdl_.punchType) {
    case PunchType::TwoHoles:
        if (units.has(PunchKind::TwoOrFourHoles)) return tray.has(Punch2);
        return !units.has(PunchKind::TwoOrThreeHoles) || tray.has(Punch2Of2Or3);
    case PunchType::On:
        if (anyUnits.has(PunchKind::TwoHoles)) return tray.has(Punch2);
        if (anyUnits.has(PunchKind::FourHoles)) return tray.has(SwedishPunch4);
        if (units.has(PunchKind::TwoOrFourHoles)) return tray.has(Punch2) || tray.has(Punch4);
        return !units.has(PunchKind::TwoOrThreeHoles) || tray.has(Punch2Of2Or3) || tray.has(Punch3);
    case PunchType::FourHoles: return tray.has(Punch4);
    case PunchType::ThreeHoles: return tray.has(Punch3);
    case PunchType::MultipleHoles: return tray.has(ProPunch);
    case PunchType::MultipleHolesDouble:
    case PunchType::SaddleDouble: return tray.has(DoublePunch);
    default: return true;
    }
}

bool FinishingValidator::trayTakesJob(OutputTray tray, bool inStackerPair) const {
    const OutputTrayBit bit = GetOutputTrayBit(tray);
    const OutputTrayAbility& abilities = device_.trayAbilities[GetOutputTrayIndex(tray)];
    const auto takes = [&](bool asked, TrayAbility ability) { return !asked || abilities.has(ability); };
    const bool onFilm = record_.source.selection == PaperSelection::Transparency || (byPaperType() && usesFilm(true));

    return device_.installedTrays.has(bit) && takes(pdl_.output.has(OutputFlag::Offset), TrayAbility::Shift) &&
           takes(stapled(), TrayAbility::Staple) && trayTakesPunch(abilities) &&
           (inStackerPair || (takes(finishing_.has(ZFold), TrayAbility::ZFold) &&
                              takes(pdl_.finisher.has(FinisherFlag::HalfFold), TrayAbility::HalfFold) &&
                              takes(stapleFree(), TrayAbility::EcoStaple))) &&
           (!onFilm || FindPaperTypeSlot(device_, MediaId::Transparency)->outputTrays.has(bit));
}

void FinishingValidator::FitOutputTray() {
    using enum OutputTray;
    OutputTray& tray = pdl_.outputTray;
    bool usable = false;
    if (tray == StackerAAutoChange || tray == StackerBAutoChange) {
        usable = trayTakesJob(StackerAStack, true) && trayTakesJob(StackerBStack, true);
    } else if (tray == OldStackerAAutoChange || tray == OldStackerBAutoChange) {
        usable = trayTakesJob(OldStackerAStack, true) && trayTakesJob(OldStackerBStack, true);
    } else {
        usable = trayTakesJob(tray, false);
    }
    if (!usable || !has(FeatureId::OutputTrayChoice)) tray = Auto;
}

}  // namespace velmo::validation
