#include "device/validation/FinishingValidator.h"

namespace velmo::validation {
namespace {

using enum FinishingFlag;
using Size = PaperSizeFlag;

constexpr Size Either(Size a, Size b) {
    return Size{std::to_underlying(a) | std::to_underlying(b)};
}

/// The size ability that one kind of holes needs, at the short and at the long edge.
struct PunchSizes {
    PunchKind unit;
    PunchType type;
    Size shortEdge;
    Size longEdge;
};

/// A device with several units uses the first one here.
constexpr PunchSizes kPunchSizes[] = {
    {PunchKind::TwoHoles, PunchType::On, Size::Punch2Short, Size::Punch2Long},
    {PunchKind::TwoOrFourHoles, PunchType::TwoHoles, Size::FrenchPunch2Short, Size::FrenchPunch2Long},
    {PunchKind::TwoOrFourHoles, PunchType::FourHoles, Size::FrenchPunch4Short, Size::FrenchPunch4Long},
    {PunchKind::TwoOrFourHoles, PunchType::On, Either(Size::FrenchPunch2Short, Size::FrenchPunch4Short),
     Either(Size::FrenchPunch2Long, Size::FrenchPunch4Long)},
    {PunchKind::TwoOrThreeHoles, PunchType::TwoHoles, Size::Punch2Of2Or3Short, Size::Punch2Of2Or3Long},
    {PunchKind::TwoOrThreeHoles, PunchType::ThreeHoles, Size::Punch3Short, Size::Punch3Long},
    {PunchKind::TwoOrThreeHoles, PunchType::On, Either(Size::Punch2Of2Or3Short, Size::Punch3Short),
     Either(Size::Punch2Of2Or3Long, Size::Punch3Long)},
    {PunchKind::FourHoles, PunchType::On, Size::SwedishPunch4Short, Size::SwedishPunch4Long},
};

/// The fitted unit for ordinary holes.
std::optional<PunchKind> OrdinaryPunchUnit(const DeviceRecord& device) {
    if (!device.finishing.has(Finishing::Punch)) return std::nullopt;
    for (const PunchSizes& row : kPunchSizes) {
        if (device.punchKinds.has(row.unit)) return row.unit;
    }
    return std::nullopt;
}

/// The low byte of the record's punch word names the fitted units; a word without any of those bits has none.
bool HasPunchUnit(const DeviceRecord& device) {
    return (device.punchKinds.word() & 0xFF) != 0;
}

bool IsDoublePunch(PunchType type) {
    return type == PunchType::MultipleHolesDouble || type == PunchType::SaddleDouble;
}

bool IsProPunchType(PunchType type) {
    return type == PunchType::MultipleHoles || IsDoublePunch(type);
}

}  // namespace

bool FinishingValidator::collatesByFinishing() const {
    return context_.deviceOptions.flags().has(DeviceOptionFlag::FinishingCollates);
}

void FinishingValidator::FitGutters() {
    const uint32_t widest = context_.driverData.maxBindingMargin;
    uint8_t& gutter = record_.layout.gutter;
    if (gutter > widest || page_.layout == PageLayout::Poster) gutter = 0;
    if (context_.spoolMode() == SpoolMode::AtHost && !booklet() && gutter != 0) {
        page_.flags.Clear(PageFlag::DeviceGutter);
        page_.flags.Set(PageFlag::HostGutter);
    }
    // A device that leaves no margin of its own has none for a job sent to it as it is, nor between mixed sizes.
    // Any other device keeps the margin of mixed sizes, which their dialog sets.
    if (has(FeatureId::NoDeviceBindMargin) && (context_.spoolingDisabled() || pdl_.mixedPaper.isOn())) gutter = 0;

    int16_t& bookletGutter = record_.layout.booklet.gutter;
    if (bookletGutter / 10 > static_cast<int16_t>(widest)) bookletGutter = kSmallBookletGutter;
}

void FinishingValidator::ReplaceGroup(bool byCollate) {
    if (!grouped()) return;
    finishing_.Clear(Group);
    if (byCollate) finishing_.Set(Collate);
}

/// For a printer whose sorting follows `dmCollate`.
void FinishingValidator::FitSorting() {
    if (!collatesByFinishing()) {
        if (!context_.sourceRecord.finishing.flags.has(kSorting) && record_.dm.dmCollate == DMCOLLATE_FALSE) {
            finishing_.Clear(Group);
        }
        if (stapled()) finishing_.Clear(Collate);

        const PaperSelection selection = record_.source.selection;
        const bool covers = record_.pdl.paper.inserts.has({InsertFlag::FrontCover, InsertFlag::BackCover});
        if (selection == PaperSelection::Transparency) ReplaceGroup(has(FeatureId::CollateInsteadOfGroup));
        if (selection == PaperSelection::InsertSheets || covers || pdl_.output.has(OutputFlag::CopySetNumbering)) {
            ReplaceGroup(!stapled());
        }
        if (booklet() || perfectBound()) ReplaceGroup(true);

        if (grouped() && !has(FeatureId::CollateInsteadOfGroup)) finishing_ = {};
        if (grouped() || (stapled() && shiftsStapledSets())) pdl_.copiesPerOffset = 1;
    }
    groupChosen_ = grouped();
}

bool FinishingValidator::shiftsStapledSets() const {
    return IsFeature12020000OptionSet(context_.record.productClass(), &device_);
}

/// Covers and tabs make sense only in whole sets.
void FinishingValidator::FitSortingToPages() {
    const bool onTabs = checkedMediaRefuse(JobFinishing::NeedsOrdinarySheets);
    const bool inserts =
        record_.pdl.paper.inserts.has({InsertFlag::FrontCover, InsertFlag::BackCover, InsertFlag::Tabs});
    if ((inserts || onTabs) && !finishing_.has(kSorting)) finishing_.Set(Collate);

    if (finishing_.has(Collate)) page_.flags.Assign(PageFlag::HostCollate, !canCollate());
    if (context_.spoolingDisabled() || (stapled() && !grouped())) page_.flags.Clear(PageFlag::HostCollate);
    if (context_.driverData.features.reverseOrder == TriState::Disable) page_.flags.Clear(PageFlag::HostReverse);
    if (onTabs) ReplaceGroup(!stapled());
}

void FinishingValidator::DropStaple(bool group) {
    finishing_.Clear(kSorting);
    finishing_.Set(group ? Group : Collate);
}

bool FinishingValidator::fallsBackToGroup() const {
    return groupChosen_ && !collatesByFinishing();
}

void FinishingValidator::FitStapling() {
    const PaperCode paper = tabSheetPaper();
    const bool canStaple = capabilities_.has(FinishingCapability::Staple) &&
                           (sizeAllows(paper, Size::StapleShort) || sizeAllows(paper, Size::StapleLong));
    if (stapled() && !canStaple) {
        DropStaple(collatesByFinishing() ? has(FeatureId::Ps3Driver) && !canCollate() : groupChosen_);
    }
    if (stapled() && paper != PaperCode::Custom && mixesSameSize()) DropStaple(fallsBackToGroup());

    const bool canCrimp = has(FeatureId::EcoStaple) &&
                          (sizeAllows(paper, Size::EcoStapleShort) || sizeAllows(paper, Size::EcoStapleLong));
    if (stapleFree() && !canCrimp) {
        pdl_.finisher.Clear(FinisherFlag::StapleFree);
        DropStaple(fallsBackToGroup());
    }

    if (!capabilities_.has(FinishingCapability::SaddleStitch) ||
        (!booklet() && !page_.flags.has(PageFlag::ApplicationBooklet))) {
        DropSaddleFinishing();
        saddleDropped_ = true;
    }

    const bool crimpRefused = stapleFree() && checkedMediaRefuse(JobFinishing::EcoStaple);
    if (crimpRefused) pdl_.finisher.Clear(FinisherFlag::StapleFree);
    if (crimpRefused || (stapled() && checkedMediaRefuse(JobFinishing::Staple))) {
        DropStaple(fallsBackToGroup());
        if (context_.driverData.features.collate != TriState::On) finishing_.Clear(kSorting);
    }
    if (stapled() && !has(FeatureId::StapleWithGroup)) finishing_.Clear(Group);
}

/// Sets are turned only by a device that has no better way to keep them apart.
void FinishingValidator::FitRotation() {
    if (!finishing_.has(Rotate)) return;
    const bool possible = capabilities_.has(FinishingCapability::Rotate) &&
                          !capabilities_.has({FinishingCapability::Staple, FinishingCapability::Offset}) &&
                          !device_.finishing.has(Finishing::PerfectBinding) && sizeAllows(Size::Rotate) &&
                          !checkedMediaRefuse(JobFinishing::Rotate);
    const bool conflicts = stapled() || pdl_.output.has(OutputFlag::Offset) ||
                           (finishing_.has(Collate) && !canCollate()) ||
                           (has(FeatureId::Conflict1200Dpi) && record_.graphics.resolution == 1200);
    if (!possible || conflicts) finishing_.Clear(Rotate);
}

bool FinishingValidator::isProPunch() const {
    return device_.punchKinds.has(PunchKind::ProPuncher) && IsProPunchType(pdl_.punchType);
}

bool FinishingValidator::bindsAtShortEdge() const {
    const BindingEdge edge = record_.layout.bindingEdge;
    return edge == BindingEdge::ShortTop || edge == BindingEdge::ShortBottom;
}

std::optional<PaperSizeFlag> FinishingValidator::PunchSizeFlag() const {
    const bool shortEdge = bindsAtShortEdge();
    if (isProPunch()) {
        if (IsDoublePunch(pdl_.punchType)) return shortEdge ? Size::DoublePunchShort : Size::DoublePunchLong;
        return shortEdge ? Size::ProPunchShort : Size::ProPunchLong;
    }
    const auto unit = OrdinaryPunchUnit(device_);
    for (const PunchSizes& row : kPunchSizes) {
        if (row.unit == unit && row.type == pdl_.punchType) return shortEdge ? row.shortEdge : row.longEdge;
    }
    return std::nullopt;
}

bool FinishingValidator::canPunchSheets() const {
    if (!capabilities_.has(FinishingCapability::Punch) || !HasPunchUnit(device_)) return false;

    const bool doublePunch = isProPunch() && IsDoublePunch(pdl_.punchType);
    const PagesPerSheet pages = record_.layout.pagesPerSheet;
    const bool threeAcross =
        page_.layout == PageLayout::MultiplePages && (pages == PagesPerSheet::Six || pages == PagesPerSheet::Nine);
    if (doublePunch && (pdl_.mixedPaper.isOn() || threeAcross)) return false;

    const JobFinishing holes = doublePunch    ? JobFinishing::DoublePunch
                               : isProPunch() ? JobFinishing::ProPunch
                                              : JobFinishing::Punch;
    if (byPaperType() && mediaRefuse(holes)) return false;
    if (pdl_.mixedPaper.isOn()) return !mixesSameSize();
    if (const auto flag = PunchSizeFlag()) return sizeAllows(tabSheetPaper(), *flag);

    // A unit with one kind of holes makes them whatever kind is named.
    const auto unit = OrdinaryPunchUnit(device_);
    return !device_.punchKinds.has(PunchKind::ProPuncher) && (!unit || unit == PunchKind::TwoHoles);
}

bool FinishingValidator::offersPunchType() const {
    const Flags<PunchKind> units = device_.punchKinds;
    const PunchType type = pdl_.punchType;
    if (IsProPunchType(type)) {
        if (!isProPunch() || enabled(FlagId::Crease) || enabled(FlagId::Perforation)) return false;
        if (!IsDoublePunch(type)) return true;
        return enabled(FlagId::DoublePunch) &&
               (type != PunchType::SaddleDouble || device_.details.doublePunch == DoublePunchKind::SaddlePunch);
    }

    if (!device_.finishing.has(Finishing::Punch)) return false;
    if (type == PunchType::None) return true;
    if (units.has(PunchKind::TwoOrFourHoles)) {
        const ProductClass c = record_.productClass();
        return type == PunchType::TwoHoles || type == PunchType::FourHoles ||
               (type == PunchType::On && (IsKrvClass(c) || IsPcl6Class(c) || IsPs3Class(c)));
    }
    if (units.has({PunchKind::TwoHoles, PunchKind::FourHoles})) return type == PunchType::On;
    if (units.has(PunchKind::TwoOrThreeHoles)) {
        return type == PunchType::On || type == PunchType::TwoHoles || type == PunchType::ThreeHoles;
    }
    return true;  // a unit that the driver does not know by name is not held to a kind of holes
}

void FinishingValidator::FitPunching() {
    PunchType& type = pdl_.punchType;
    if (!finishing_.has(Punch) || !has(FeatureId::Punch) || !canPunchSheets() || !offersPunchType()) {
        finishing_.Clear(Punch);
        type = PunchType::None;
    } else if (enabled(FlagId::Hide2Or3Holes) && OrdinaryPunchUnit(device_) == PunchKind::TwoOrThreeHoles &&
               (type == PunchType::TwoHoles || type == PunchType::ThreeHoles)) {
        type = PunchType::On;
    }
}

/// Punching fixes the edge that a sheet is fed by, and so where it can be stapled.
void FinishingValidator::FitStaplingWithPunch() {
    if (!stapled() || !finishing_.has(Punch)) return;
    const PaperCode paper = tabSheetPaper();
    if (bindsAtShortEdge() && !pdl_.mixedPaper.isOn() && !sizeAllows(paper, Size::StapleShort)) {
        if (!sizeAllows(paper, Size::DoubleStapleShort)) return DropStaple(grouped());
        const bool top = record_.layout.bindingEdge == BindingEdge::ShortTop;
        record_.finishing.staplePosition = top ? StaplePosition::TopDouble : StaplePosition::BottomDouble;
    }
    if (stapleFree() && !sizeAllows(paper, bindsAtShortEdge() ? Size::EcoStapleShort : Size::EcoStapleLong)) {
        pdl_.finisher.Clear(FinisherFlag::StapleFree);
        DropStaple(fallsBackToGroup());
    }
}

}  // namespace velmo::validation
