#include "device/media/JobMedia.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/datafile/DriverDataRecord.h"
#include "device/media/MediaCapability.h"
#include "device/media/PaperTypes.h"

namespace velmo {
namespace {

bool IsBooklet(const WorkingSettingsRecord& settings) {
    return settings.page.layout == PageLayout::Booklet;
}

bool IsTwoSided(const WorkingSettingsRecord& settings) {
    return IsBooklet(settings) || settings.page.flags.has(PageFlag::TwoSided);
}

/// A tab needs a page to itself.
bool LayoutAllowsTabs(const WorkingSettingsRecord& settings) {
    const PageLayout layout = settings.page.layout;
    return layout == PageLayout::Normal || layout == PageLayout::Scaled || layout == PageLayout::Catalog;
}

/// Tabs come in ordered sets, so they also need whole copies printed one after the other.
bool JobAllowsTabs(const WorkingSettingsRecord& settings) {
    const Flags<FinishingFlag> flags = settings.finishing.flags;
    return LayoutAllowsTabs(settings) && !flags.has(FinishingFlag::Group) &&
           flags.has({FinishingFlag::Collate, FinishingFlag::Staple});
}

bool IsDoublePunch(PunchType type) {
    return type == PunchType::MultipleHolesDouble || type == PunchType::SaddleDouble;
}

FinishingCheck PunchCheck(PunchType type, PunchType otherType) {
    if (IsDoublePunch(type) || IsDoublePunch(otherType)) return FinishingCheck::DoublePunch;
    const bool pro = type == PunchType::MultipleHoles || otherType == PunchType::MultipleHoles;
    return pro ? FinishingCheck::ProPunch : FinishingCheck::Punch;
}

FinishingCheck CreaseCheck(Crease crease, bool booklet) {
    if (booklet) return FinishingCheck::Crease;
    switch (crease) {
    case Crease::Single: return FinishingCheck::CreaseMiddle;
    case Crease::Double:
    case Crease::DoubleForBooklet: return FinishingCheck::CreaseDouble;
    default: return FinishingCheck::Crease;
    }
}

/// Nothing when the job is not folded.
std::optional<FinishingCheck> FoldCheck(const WorkingSettingsRecord& settings) {
    const bool zFold = settings.finishing.flags.has(FinishingFlag::ZFold);
    const bool cFold = settings.pdl.finishing.output.has(OutputFlag::CFold);
    const Flags<FinisherFlag> folds =
        settings.pdl.finishing.finisher &
        Flags<FinisherFlag>{FinisherFlag::HalfFold, FinisherFlag::AccordionFold, FinisherFlag::DoubleParallelFold};
    if (!zFold && !cFold && folds.empty()) return std::nullopt;

    // Settings of early product classes, whose devices told fewer folds apart.
    switch (std::to_underlying(settings.productClass())) {
    case 1079:
    case 1080:
    case 1082:
    case 1083: return cFold ? FinishingCheck::CFold : FinishingCheck::EarlyFold;
    case 1095:
    case 1096: return zFold || folds.has(FinisherFlag::HalfFold) ? FinishingCheck::ZFold : FinishingCheck::CFold;
    default: break;
    }

    if (zFold) return FinishingCheck::ZFold;
    if (cFold) return FinishingCheck::CFold;
    if (folds.has(FinisherFlag::HalfFold)) return FinishingCheck::HalfFold;
    return folds.has(FinisherFlag::AccordionFold) ? FinishingCheck::AccordionFold : FinishingCheck::FourFold;
}

FinishingCheck SpineCheckOf(const DeviceRecord& device, const WorkingSettingsRecord& settings, SpineCheck spine) {
    if (spine == SpineCheck::Whole) return FinishingCheck::SaddleStitch;
    const bool inner = spine == SpineCheck::InnerPages || settings.source.selection == PaperSelection::AllPages;
    return inner && device.has(FeatureId::SaddleStitchOtherPages) ? FinishingCheck::SaddleStitchOther
                                                                  : FinishingCheck::SaddleStitch;
}

/// `stitch` is what a stitched booklet asks of the medium.
Flags<MediaAbility> NeededAbilities(const JobUnderCheck& job, FinishingCheck stitch) {
    const WorkingSettingsRecord& settings = job.settings;
    const PdlFinishingSettings& requested = job.requested;
    const Flags<FinishingFlag> flags = settings.finishing.flags;
    const bool booklet = IsBooklet(settings);

    Flags<MediaAbility> needed;
    const auto need = [&](bool wanted, FinishingCheck check) {
        if (wanted) needed.Set(AbilitiesFor(check));
    };
    need(settings.layout.booklet.flags.has(BookletFlag::SaddleStitch), stitch);
    need(IsTwoSided(settings), FinishingCheck::Duplex);
    need(booklet && requested.output.has(OutputFlag::DeviceBooklet), FinishingCheck::DeviceBooklet);
    need(flags.has(FinishingFlag::Rotate), FinishingCheck::Rotate);
    need(flags.has(FinishingFlag::Staple),
         requested.finisher.has(FinisherFlag::StapleFree) ? FinishingCheck::EcoStaple : FinishingCheck::Staple);
    need(requested.crease != Crease::Off, CreaseCheck(requested.crease, booklet));
    need(flags.has(FinishingFlag::Punch), PunchCheck(requested.punchType, PunchType::None));
    need(settings.source.selection == PaperSelection::Transparency, FinishingCheck::Interleaf);
    return needed;
}

/// The enabled built-in media that can take the job's finishing.
MediaSet CollectMediaFor(const DeviceRecord& device, const JobUnderCheck& job, FinishingCheck stitch) {
    const Flags<MediaAbility> needed = NeededAbilities(job, stitch);
    const bool tabsAllowed = LayoutAllowsTabs(job.settings);

    MediaSet media{};
    for (size_t row = 0; row < kPaperTypeCount; ++row) {
        media.AssignRow(row, device.enabledMedia.hasRow(row) && device.paperTypes[row].abilities.hasAll(needed) &&
                                 (tabsAllowed || PaperTypeTable()[row].kind != MediaKind::Tab));
    }
    return media;
}

bool CanServe(const DeviceRecord& device, const JobUnderCheck& job, const DeviceMediaRow& row, MediaRole role) {
    return CheckMediaRowForJob(device, job, row) && (role != MediaRole::Interleaf || IsMediaRecordUsable(device, row));
}

std::optional<MediaChoice> SelectLoadedMedium(const DeviceRecord& device, const JobUnderCheck& job, MediaRows rows,
                                              MediaRole role, const MediaSet& candidates) {
    std::optional<MediaChoice> oneSided;
    for (const TrayStatus& tray : device.sourceInfo) {
        if (tray.media == MediaId::NotLoaded) break;

        const MediaChoice medium = tray.medium();
        const DeviceMediaRow builtIn{.key = medium};
        const DeviceMediaRow* row = medium.isBuiltIn() ? &builtIn : FindMediaRowLinear(rows, medium);
        const bool serves =
            medium.isBuiltIn() ? candidates.has(medium.media) : row && CanServe(device, job, *row, role);
        if (!serves) continue;

        if (CheckDeviceCapabilityByKind(device, FinishingCheck::Duplex, *row)) return medium;
        if (!oneSided) oneSided = medium;
    }
    return oneSided;
}

bool Refuses(const DeviceRecord& device, MediaChoice medium, JobFinishing finishing) {
    const auto lacks = [&](MediaAbility ability) { return !IsPaperTypeAbilityAllowed(device, medium.media, ability); };
    switch (finishing) {
    // Asked by its number alone, as the abilities are: a library medium that the device no longer lists keeps its own.
    case JobFinishing::NeedsOrdinarySheets: return IsTabPaperMedia(medium.media);
    case JobFinishing::Duplex: return lacks(MediaAbility::Duplex);
    case JobFinishing::Staple: return lacks(MediaAbility::Staple);
    case JobFinishing::Rotate: return lacks(MediaAbility::Rotate);
    case JobFinishing::Punch: return lacks(MediaAbility::Punch);
    case JobFinishing::SaddleStitch: return lacks(MediaAbility::SaddleStitch);
    case JobFinishing::Offset: return lacks(MediaAbility::Offset);
    case JobFinishing::PerfectBinding: return lacks(MediaAbility::PerfectBinding);
    case JobFinishing::ProPunch: return lacks(MediaAbility::ProPunch);
    case JobFinishing::ZFold: return lacks(MediaAbility::ZFold);
    case JobFinishing::CFold: return lacks(MediaAbility::CFold);
    case JobFinishing::EcoStaple: return lacks(MediaAbility::EcoStaple);
    case JobFinishing::DeviceBooklet: return lacks(MediaAbility::DeviceBooklet);
    case JobFinishing::Crease: return lacks(MediaAbility::Crease);
    case JobFinishing::DoublePunch: return lacks(MediaAbility::DoublePunch);
    case JobFinishing::SaddleCFold: return lacks(MediaAbility::SaddleCFold);
    }
    return false;
}

}  // namespace

std::span<const MediaField> MediaUsedUnder(PaperSelection selection) {
    using Paper = PdlPaperSettings;
    static constexpr MediaField kAllPages[] = {&Paper::jobMedia};
    static constexpr MediaField kFirstAndLast[] = {&Paper::firstPageMedia, &Paper::lastPageMedia, &Paper::jobMedia};
    static constexpr MediaField kFirstSecondAndLast[] = {&Paper::firstPageMedia, &Paper::secondPageMedia,
                                                         &Paper::lastPageMedia, &Paper::jobMedia};
    static constexpr MediaField kTransparency[] = {&Paper::interleafPaper, &Paper::filmMedia};
    static constexpr MediaField kCover[] = {&Paper::firstPageMedia, &Paper::jobMedia};

    switch (selection) {
    case PaperSelection::AllPages:
    case PaperSelection::InsertSheets: return kAllPages;
    case PaperSelection::FirstAndLast: return kFirstAndLast;
    case PaperSelection::FirstSecondAndLast: return kFirstSecondAndLast;
    case PaperSelection::Transparency: return kTransparency;
    case PaperSelection::AddCover: return kCover;
    default: return {};
    }
}

bool CheckMediaRowForJob(const DeviceRecord& device, const JobUnderCheck& job, const DeviceMediaRow& row,
                         SpineCheck spine) {
    const WorkingSettingsRecord& settings = job.settings;
    if (row.kind == MediaKind::Tab && !JobAllowsTabs(settings)) return false;

    const PdlFinishingSettings& pdl = settings.pdl.finishing;
    const Flags<FinishingFlag> flags = settings.finishing.flags;
    const bool booklet = IsBooklet(settings);
    const bool hasSpine =
        settings.layout.booklet.flags.has(BookletFlag::SaddleStitch) || pdl.finisher.has(FinisherFlag::CenterFold);

    Flags<MediaAbility> needed;
    const auto need = [&](bool wanted, FinishingCheck check) {
        if (wanted) needed.Set(AbilitiesFor(check));
    };
    need(pdl.output.has(OutputFlag::PerfectBinding), FinishingCheck::PerfectBinding);
    need(hasSpine && spine != SpineCheck::Skipped, SpineCheckOf(device, settings, spine));
    need(IsTwoSided(settings), FinishingCheck::Duplex);
    need(booklet && pdl.output.has(OutputFlag::DeviceBooklet), FinishingCheck::DeviceBooklet);
    need(flags.has(FinishingFlag::Rotate), FinishingCheck::Rotate);
    need(pdl.finisher.has(FinisherFlag::SaddleFold), FinishingCheck::SaddleStitch);
    need(pdl.finisher.has(FinisherFlag::SaddleCFold), FinishingCheck::SaddleCFold);
    need(flags.has(FinishingFlag::Staple), FinishingCheck::Staple);
    need(pdl.finisher.has(FinisherFlag::StapleFree), FinishingCheck::EcoStaple);
    need(pdl.crease != Crease::Off, CreaseCheck(pdl.crease, booklet));
    need(pdl.perforation != Perforation::Off, FinishingCheck::Perforation);
    need(flags.has(FinishingFlag::Punch), PunchCheck(pdl.punchType, job.requested.punchType));
    if (const auto fold = FoldCheck(settings)) needed.Set(AbilitiesFor(*fold));

    return needed.empty() || IsPaperTypeAbilityAllowed(device, SelectMediaByWeight(device, row), needed);
}

bool CheckJobMediaByIds(const DeviceRecord& device, const JobUnderCheck& job, MediaRows rows, MediaChoice medium) {
    const DeviceMediaRow* row = FindMediaRowLinear(rows, medium);
    return row && CheckMediaRowForJob(device, job, *row);
}

MediaSet BuildUsableMediaBits(const DeviceRecord& device, const JobUnderCheck& job, MediaRole role) {
    const bool inner = role != MediaRole::Cover && device.has(FeatureId::SaddleStitchOtherPages);
    return CollectMediaFor(device, job, inner ? FinishingCheck::SaddleStitchOther : FinishingCheck::SaddleStitch);
}

MediaId GetFirstEnabledLibraryMedia(const DriverDataRecord& driverData, const MediaSet& set) {
    for (const MediaEntry& entry : driverData.media.entries) {
        if (set.has(entry.value)) return entry.value;
    }
    return MediaId::None;
}

std::optional<MediaChoice> SelectSourceMedia(const DeviceRecord& device, const DriverDataRecord& driverData,
                                             const JobUnderCheck& job, MediaRows rows, MediaRole role) {
    // Unlike the usable set, the candidates ask the inner pages' stitching of every medium but a cover's.
    const MediaSet candidates = CollectMediaFor(
        device, job, role == MediaRole::Cover ? FinishingCheck::SaddleStitch : FinishingCheck::SaddleStitchOther);
    if (const auto loaded = SelectLoadedMedium(device, job, rows, role, candidates)) return loaded;

    const MediaId builtIn = GetFirstEnabledLibraryMedia(driverData, candidates);
    if (builtIn != MediaId::None) return MediaChoice{BrandId::BuiltIn, builtIn};

    for (const DeviceMediaRow& row : rows) {
        if (CanServe(device, job, row, role)) return row.key;
    }
    return std::nullopt;
}

bool IsFinishingBlockedByJobMedia(const DeviceRecord& device, const PdlPaperSettings& paper, PaperSelection selection,
                                  JobFinishing finishing, MediaRows rows) {
    for (const MediaField field : MediaUsedUnder(selection)) {
        MediaChoice medium = paper.*field;
        if (medium.media == MediaId::None) break;
        if (!medium.isBuiltIn()) {
            if (!device.enabled.has(FlagId::DetectType2)) continue;
            if (const DeviceMediaRow* row = FindMediaRowLinear(rows, medium)) {
                medium = {BrandId::BuiltIn, SelectMediaByWeight(device, *row)};
            }
        }
        if (Refuses(device, medium, finishing)) return true;
    }
    return false;
}

}  // namespace velmo
