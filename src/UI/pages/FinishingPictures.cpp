/*
 * Chooses, from the settings as they stand, the bitmap and icon identifiers that stand for sides,
 * mixed paper, finishing and trimming. The functions read the settings record and neither draw nor
 * store anything, so the page can call them once to see whether a picture has changed and again
 * while drawing it. Most decisions are chains in which the first match wins, so the order of the
 * tests is the precedence between settings. A mixed pair may have no picture, which comes back as
 * an empty optional, while trimming reports the same with BitmapId::None.
 */
#include "UI/pages/FinishingPictures.h"

#include "UI/dialogs/paper/MixedPaperView.h"
#include "context/DriverContext.h"
#include "device/paper/MixedPaper.h"
#include "ids/FinishingDialogs.h"
#include "ids/FinishingPictures.h"

namespace velmo {

// Both flags are needed: a job with Trim set but TrimWidthGiven clear counts as not trimmed by
// amount. The page also uses this test to decide whether the typed lengths are checked at all.
bool TrimsByAmount(const WorkingSettingsRecord& record) {
    return record.pdl.finishing.output.has(OutputFlag::Trim) &&
           record.pdl.finishing.output.has(OutputFlag::TrimWidthGiven);
}

SidesPicture GetSidesPicture(const DriverContext& context) {
    const WorkingSettingsRecord& record = context.settings();
    if (record.page.layout == PageLayout::Booklet) {
        const bool stitched = record.layout.booklet.flags.has(BookletFlag::SaddleStitch);
        // The booklet has two sets of pictures, and the spool mode picks between them. The mask
        // depends on that choice alone, because the stitched and the unstitched picture of a set
        // have the same outline.
        if (context.deviceOptions().spoolMode() != SpoolMode::Disabled) {
            return {stitched ? bitmap::SidesBookletStitched : bitmap::SidesBooklet, bitmap::SidesBookletMask};
        }
        return {stitched ? bitmap::SidesDeviceBookletStitched : bitmap::SidesDeviceBooklet,
                bitmap::SidesDeviceBookletMask};
    }
    if (!record.page.flags.has(PageFlag::TwoSided)) return {bitmap::SidesOneSided, bitmap::SidesOneSidedMask};
    // The edge matters only for a two-sided job, since the one-sided case has already returned.
    // Edge values 0 and 1 both show the long edge and anything above shows the short one.
    const auto edge = std::to_underlying(record.layout.bindingEdge);
    if (edge <= 1) return {bitmap::SidesLongEdge, bitmap::SidesLongEdgeMask};
    return {bitmap::SidesShortEdge, bitmap::SidesShortEdgeMask};
}

namespace {

/// Two sizes of any kind, which the device alternates in the job's pattern.
SidesPicture GetFreeMixedPicture(uint8_t pattern, bool landscape) {
    struct Pair {
        SidesPicture portrait;
        SidesPicture landscape;
    };
    constexpr Pair kTwoSided{{bitmap::MixedPortraitTwoSided, bitmap::MixedPortraitTwoSidedMask},
                             {bitmap::MixedLandscapeTwoSided, bitmap::MixedLandscapeTwoSidedMask}};
    constexpr Pair kZFolded{{bitmap::MixedPortraitZFolded, bitmap::MixedPortraitZFoldedMask},
                            {bitmap::MixedLandscapeZFolded, bitmap::MixedLandscapeZFoldedMask}};
    constexpr Pair kFolded{{bitmap::MixedPortraitFolded, bitmap::MixedPortraitFoldedMask},
                           {bitmap::MixedLandscapeFolded, bitmap::MixedLandscapeFoldedMask}};
    constexpr Pair kOther{{bitmap::MixedPortraitOther, bitmap::MixedPortraitOtherMask},
                          {bitmap::MixedLandscapeOther, bitmap::MixedLandscapeOtherMask}};
    // Patterns 2, 3 and 4 have pairs of their own, and any other value, 1 and 0 included, falls
    // back to kOther. This function therefore has a picture for every pattern, unlike the one for
    // a fixed series.
    const Pair& pair = pattern == 2 ? kTwoSided : pattern == 3 ? kZFolded : pattern == 4 ? kFolded : kOther;
    return landscape ? pair.landscape : pair.portrait;
}

/// A fixed pair of one series: the smaller size upright or turned, aligned at an edge (pattern 1) or centred.
std::optional<SidesPicture> GetSeriesMixedPicture(PaperCode paper, MixedPaperKind kind, uint8_t pattern,
                                                  bool landscape) {
    // Once this test has passed, a pattern that is not 1 must be 2, so the single flag below is
    // enough to tell aligned from centred.
    if (pattern != 1 && pattern != 2) return std::nullopt;
    const bool aligned = pattern == 1;
    const SidesPicture upright{aligned ? bitmap::MixedUprightAligned : bitmap::MixedUprightCentred,
                               bitmap::MixedUprightMask};
    const SidesPicture turned{aligned ? bitmap::MixedTurnedAligned : bitmap::MixedTurnedCentred,
                              bitmap::MixedTurnedMask};
    const SidesPicture wideUpright{aligned ? bitmap::MixedWideUprightAligned : bitmap::MixedWideUprightCentred,
                                   bitmap::MixedWideUprightMask};
    const SidesPicture wideTurned{aligned ? bitmap::MixedWideTurnedAligned : bitmap::MixedWideTurnedCentred,
                                  bitmap::MixedWideTurnedMask};
    // The flag turns the meaning of the orientation round for papers that need it. With
    // series(false) a portrait job gets the upright picture and a landscape job the turned one.
    // With series(true) the portrait job gets the turned picture, as landscape (false) differs
    // from reversed (true).
    const auto series = [&](bool reversed) { return landscape != reversed ? turned : upright; };
    const auto wide = [&] { return landscape ? wideTurned : wideUpright; };

    switch (std::to_underlying(paper)) {
    case 3:
    case 8:
    case 12:
    case 17: return series(false);
    case 11:
    case 13: return series(true);
    // This code occurs in two kinds of pair, so the paper alone does not settle the picture. In
    // A4WithA5 it follows the orientation directly, in any other kind it is reversed.
    case 9: return series(kind != MixedPaperKind::A4WithA5);
    case 5: return wide();
    case 1: return kind == MixedPaperKind::LetterWithLegal ? wide() : series(true);
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<SidesPicture> GetMixedPaperPicture(const DriverContext& context) {
    const WorkingSettingsRecord& record = context.settings();
    const MixedPaperSettings& mixed = record.pdl.finishing.mixedPaper;
    // The two branches take the orientation from different sources: free mixing asks
    // IsMixedSheetLandscape, a fixed series uses the orientation of the record. Only the second
    // branch can return an empty optional, for an unlisted paper or a pattern other than 1 and 2.
    if (MixesFreely(context.device(), mixed)) return GetFreeMixedPicture(mixed.pattern, IsMixedSheetLandscape(record));
    return GetSeriesMixedPicture(record.page.outputPaper.size, mixed.kind, mixed.pattern, record.isLandscape());
}

namespace {

/// The finishing icon of a booklet: how it opens, and whether the copies are offset.
IconId GetBookletIcon(const DriverContext& context, bool offset) {
    const WorkingSettingsRecord& record = context.settings();
    const bool deviceNup = context.has(FeatureId::DeviceBookletWithNup) &&
                           record.pdl.layout.flags.has(PdlLayoutFlag::BookletMultiplePages);
    const auto pages = std::to_underlying(record.layout.pagesPerSheet);
    // Normally a landscape booklet opens at the top or bottom. When the device puts several pages
    // on a sheet, the values 0, 2 and 3 swap this. With 2 in portrait, true != false gives across,
    // so the booklet opens at the top or bottom; with 2 in landscape it opens left or right. Other
    // values follow the orientation as usual.
    const bool across =
        deviceNup ? (pages == 0 || pages == 2 || pages == 3) != record.isLandscape() : record.isLandscape();
    const bool reversed = record.layout.booklet.opening != BookletOpening{0};
    if (across) {
        if (offset) return reversed ? icon::OpensBottomOffset : icon::OpensTopOffset;
        return reversed ? icon::OpensBottom : icon::OpensTop;
    }
    if (offset) return reversed ? icon::OpensRightOffset : icon::OpensLeftOffset;
    return reversed ? icon::OpensRight : icon::OpensLeft;
}

/// The icon of a fold that the finisher makes, for the plain, the collated or the grouped job.
std::optional<IconId> GetFoldIcon(Flags<FinisherFlag> finisher, int kind) {
    struct FoldIcons {
        IconId plain, collated, grouped;
    };
    constexpr FoldIcons kCenter{icon::CenterFoldOnly, icon::CollateCenterFold, icon::GroupCenterFold};
    constexpr FoldIcons kHalf{icon::HalfFoldOnly, icon::CollateHalfFold, icon::GroupHalfFold};
    constexpr FoldIcons kAccordion{icon::AccordionFoldOnly, icon::CollateAccordionFold, icon::GroupAccordionFold};
    constexpr FoldIcons kParallel{icon::DoubleParallelFoldOnly, icon::CollateDoubleParallelFold,
                                  icon::GroupDoubleParallelFold};
    // Kind 0 is the plain job and 1 the collated one; any other number gives the grouped icon.
    const auto pick = [&](const FoldIcons& icons) {
        return kind == 0 ? icons.plain : kind == 1 ? icons.collated : icons.grouped;
    };

    // Several fold flags may be set together, and the first one tested here wins. SaddleCFold
    // returns nothing although it is a fold, because GetFinishingIcon shows it with its own C fold
    // icons. That test has to stay ahead of the accordion and the parallel fold, or their icons
    // would replace it.
    if (finisher.has(FinisherFlag::CenterFold)) return pick(kCenter);
    if (finisher.has(FinisherFlag::HalfFold) || finisher.has(FinisherFlag::SaddleFold)) return pick(kHalf);
    if (finisher.has(FinisherFlag::SaddleCFold)) return std::nullopt;
    if (finisher.has(FinisherFlag::AccordionFold)) return pick(kAccordion);
    if (!finisher.has(FinisherFlag::DoubleParallelFold)) return std::nullopt;
    return pick(kParallel);
}

IconId GetStapleIcon(Flags<FinishingFlag> finishing, bool offset, bool ecoStaple) {
    // By group, Z fold, punch, offset, then the kind of staple.
    constexpr IconId kIcons[2][2][2][2][2] = {
        {{{{icon::StapleOnly, icon::EcoStapleOnly}, {icon::StapleOffset, icon::EcoStapleOffset}},
          {{icon::StaplePunch, icon::EcoStaplePunch}, {icon::StaplePunchOffset, icon::EcoStaplePunchOffset}}},
         {{{icon::StapleZFold, icon::EcoStapleZFold}, {icon::StapleZFoldOffset, icon::EcoStapleZFoldOffset}},
          {{icon::StapleZFoldPunch, icon::EcoStapleZFoldPunch},
           {icon::StapleZFoldPunchOffset, icon::EcoStapleZFoldPunchOffset}}}},
        {{{{icon::StapleGroup, icon::EcoStapleGroup}, {icon::StapleGroupOffset, icon::EcoStapleGroupOffset}},
          {{icon::StapleGroupPunch, icon::EcoStapleGroupPunch},
           {icon::StapleGroupPunchOffset, icon::EcoStapleGroupPunchOffset}}},
         {{{icon::StapleGroupZFold, icon::EcoStapleGroupZFold},
           {icon::StapleGroupZFoldOffset, icon::EcoStapleGroupZFoldOffset}},
          {{icon::StapleGroupZFoldPunch, icon::EcoStapleGroupZFoldPunch},
           {icon::StapleGroupZFoldPunchOffset, icon::EcoStapleGroupZFoldPunchOffset}}}}};
    // Each condition is a bool that serves as index 0 or 1, in the order given above the table. A
    // grouped and punched job without Z fold, offset or eco staple reads kIcons[1][0][1][0][0],
    // which is StapleGroupPunch. A new dimension must be added to the table and to this expression
    // at the same place.
    return kIcons[finishing.has(FinishingFlag::Group)][finishing.has(FinishingFlag::ZFold)]
                 [finishing.has(FinishingFlag::Punch)][offset][ecoStaple];
}

}  // namespace

IconId GetFinishingIcon(const DriverContext& context) {
    const WorkingSettingsRecord& record = context.settings();
    const Flags<FinishingFlag> finishing = record.finishing.flags;
    const Flags<OutputFlag> output = record.pdl.finishing.output;
    const Flags<FinisherFlag> finisher = record.pdl.finishing.finisher;
    const bool offset = output.has(OutputFlag::Offset);
    // A booklet leaves before the other flags are looked at, so collating, stapling, punching and
    // folding do not affect its icon.
    if (record.page.layout == PageLayout::Booklet) return GetBookletIcon(context, offset);

    const bool punch = finishing.has(FinishingFlag::Punch);
    const bool zFold = finishing.has(FinishingFlag::ZFold);
    const bool cFold = output.has(OutputFlag::CFold);
    if (finishing.has(FinishingFlag::Collate)) {
        if (finishing.has(FinishingFlag::Rotate)) return icon::CollateRotate;
        if (zFold) {
            if (punch) return offset ? icon::CollateZFoldPunchOffset : icon::CollateZFoldPunch;
            return offset ? icon::CollateZFoldOffset : icon::CollateZFold;
        }
        if (punch) return offset ? icon::CollatePunchOffset : icon::CollatePunch;
        if (offset) return icon::CollateOffset;
        // CollateCFold serves two settings. The CFold output flag skips this block, and
        // SaddleCFold passes through it, because GetFoldIcon returns nothing and the test below
        // then fails. With no fold at all the block ends in CollateOnly.
        if (!cFold) {
            if (const auto fold = GetFoldIcon(finisher, 1)) return *fold;
            if (!finisher.has(FinisherFlag::SaddleCFold) && !finisher.has(FinisherFlag::DoubleParallelFold))
                return icon::CollateOnly;
        }
        return icon::CollateCFold;
    }
    if (finishing.has(FinishingFlag::Staple)) {
        return GetStapleIcon(finishing, offset, finisher.has(FinisherFlag::StapleFree));
    }
    if (finishing.has(FinishingFlag::Rotate)) return icon::RotateOnly;

    const bool grouped = finishing.has(FinishingFlag::Group);
    if (zFold) {
        // Offset is tested before grouping, so a grouped job that is also offset shows the offset
        // icon and its grouping is not visible.
        if (punch) return offset ? icon::ZFoldPunchOffset : grouped ? icon::GroupZFoldPunch : icon::ZFoldPunch;
        return offset ? icon::ZFoldOffset : grouped ? icon::GroupZFold : icon::ZFoldOnly;
    }
    if (punch) return offset ? icon::PunchOffset : grouped ? icon::GroupPunch : icon::PunchOnly;
    if (offset) return icon::OffsetOnly;
    if (!cFold) {
        if (const auto fold = GetFoldIcon(finisher, grouped ? 2 : 0)) return *fold;
        if (!finisher.has(FinisherFlag::SaddleCFold) && !finisher.has(FinisherFlag::DoubleParallelFold))
            return icon::NoFinishing;
    }
    return grouped ? icon::GroupCFold : icon::CFoldOnly;
}

BitmapId GetTrimmingPicture(const DriverContext& context) {
    const WorkingSettingsRecord& record = context.settings();
    if (record.page.layout != PageLayout::Booklet || !TrimsByAmount(record)) return BitmapId::None;
    const Flags<FinisherFlag> finisher = record.pdl.finishing.finisher;
    // The modes are tested from the narrowest. If none is set, the picture follows the device:
    // three edges with a top and bottom trimmer, otherwise the fore edge alone.
    if (finisher.has(FinisherFlag::TrimForeEdgeOnly)) return bitmap::TrimForeEdge;
    if (finisher.has(FinisherFlag::TrimToWidthAndHeight)) return bitmap::TrimToWidthAndHeight;
    if (finisher.has(FinisherFlag::TrimToWidth)) return bitmap::TrimToWidth;
    return context.has(FeatureId::TopBottomTrimmer) ? bitmap::TrimThreeEdges : bitmap::TrimForeEdge;
}

}  // namespace velmo
