/*
 * Turns finishing settings into a mask of demands on the paper, and tests media against such a
 * mask. The mask is built in one go from the record, or follows single rule actions through
 * `kUpdates`, so a new demand needs a place in both. The two tests at the end translate the mask
 * into media abilities by the `NeededAbility` tables, and `Serves` compares these with the
 * medium's slot on the device. The tests differ in how they treat folds, creases and perforation.
 * No state is kept between calls: the caller holds the mask.
 */
#include "settings/paper/FinishingRequirements.h"

#include <algorithm>
#include <string_view>

#include "device/media/PaperTypes.h"

namespace velmo {
namespace {

using Mask = FinishingRequirementMask;
using Need = FinishingRequirement;

// Cleared together by each PRINTING row, so that a change from one way of printing to another
// leaves no demand of the earlier one behind.
constexpr Mask kSides{Need::TwoSided, Need::PerfectBinding, Need::DeviceBooklet};
constexpr Mask kLooseSheets{Need::Group, Need::Unsorted};
// Each FINIMETHOD row clears all four, as a value may set two of them: STAPLEGROUP after ECOSTAPLE
// drops EcoStaple, then sets Staple and Group.
constexpr Mask kMethods = kLooseSheets | Mask{Need::Staple, Need::EcoStaple};
constexpr Mask kPunches{Need::Punch, Need::ProPunch, Need::DoublePunch};
// The two saddle folds have their abilities in `kCommonAbilities` and not in `kFoldAbilities`, so
// both tests ask for them whatever other fold is set.
constexpr Mask kFolds{Need::ZFold,    Need::CFold,      Need::HalfFold,   Need::AccordionFold,
                      Need::FourFold, Need::SaddleFold, Need::SaddleCFold};

/// Tabs come in ordered sets, and each needs a page to itself.
constexpr Mask kRulesOutTabs = kLooseSheets | Mask{Need::MixedPaper, Need::SharedSheets};

/// What one value of a setting clears and then sets. The row without a value stands for all that are not listed.
struct RequirementUpdate {
    std::string_view setting;
    std::string_view value;
    // Taken out before `set` is added, so a row can name the same requirement in both.
    Mask cleared;
    Mask set = {};
};

// The first row that matches wins, so a setting's row without a value has to stand after its other
// rows; placed before them, it would hide them. FOLD has no such row: an unlisted value changes
// nothing, and folds add up until OFF clears them. PRINTING's row without a value leaves Group and
// Unsorted alone, while the named ones clear these too.
constexpr RequirementUpdate kUpdates[] = {
    {"PRINTING", "TWOSIDED", kSides | kLooseSheets, Need::TwoSided},
    {"PRINTING", "BOOKLET", kSides | kLooseSheets, Need::TwoSided},
    {"PRINTING", "BINDING", kSides | kLooseSheets, Need::PerfectBinding},
    {"PRINTING", "BINDINGONE", kSides | kLooseSheets, Need::PerfectBinding},
    {"PRINTING", "DEVICEBOOKLET", kSides | kLooseSheets, {Need::TwoSided, Need::DeviceBooklet}},
    {"PRINTING", {}, kSides},
    {"FINIMETHOD", "OFF", kMethods, Need::Unsorted},
    {"FINIMETHOD", "GROUP", kMethods, Need::Group},
    {"FINIMETHOD", "STAPLE", kMethods, Need::Staple},
    {"FINIMETHOD", "STAPLEGROUP", kMethods, {Need::Staple, Need::Group}},
    {"FINIMETHOD", "ECOSTAPLE", kMethods, Need::EcoStaple},
    {"FINIMETHOD", "ECOSTAPLEGROUP", kMethods, {Need::EcoStaple, Need::Group}},
    {"FINIMETHOD", {}, kMethods},
    {"PUNCH", "NONE", kPunches},
    {"PUNCH", "HOLEM", kPunches, {Need::Punch, Need::ProPunch}},
    {"PUNCH", "HOLEMD", kPunches, {Need::Punch, Need::DoublePunch}},
    {"PUNCH", "HOLESD", kPunches, {Need::Punch, Need::DoublePunch}},
    {"PUNCH", {}, kPunches, Need::Punch},
    {"ROTATE", "ON", {}, Need::Rotate},
    {"ROTATE", {}, Need::Rotate},
    {"CENTERFOLD", "OFF", Need::CenterFold},
    {"CENTERFOLD", {}, {}, Need::CenterFold},
    {"CREASE", "ON", {}, Need::BookletCrease},
    {"CREASE", {}, Need::BookletCrease},
    {"PERFORATION", "ON", {}, Need::Perforation},
    {"PERFORATION", {}, Need::Perforation},
    {"CREASEMIDDLE", "ON", {}, Need::CreaseMiddle},
    {"CREASEMIDDLE", {}, Need::CreaseMiddle},
    {"CREASEDOUBLE", "ON", {}, Need::CreaseDouble},
    {"CREASEDOUBLE", {}, Need::CreaseDouble},
    {"MIXEDPAPER", "ON", {}, Need::MixedPaper},
    {"MIXEDPAPER", {}, Need::MixedPaper},
    {"FOLD", "OFF", kFolds},
    {"FOLD", "ZFOLD", {}, Need::ZFold},
    {"FOLD", "CFOLD", {}, Need::CFold},
    {"FOLD", "MIDDLE", {}, Need::HalfFold},
    {"FOLD", "ACCORDION", {}, Need::AccordionFold},
    {"FOLD", "FOUR", {}, Need::FourFold},
    {"FOLD", "SADDLE", {}, Need::SaddleFold},
    {"FOLD", "SADDLECFOLD", {}, Need::SaddleCFold},
    {"PAGELAYOUT", "NUP_1PAGES", Need::SharedSheets},
    {"PAGELAYOUT", {}, {}, Need::SharedSheets},
};

struct NeededAbility {
    Need need;
    MediaAbility ability;
};

// CenterFold has no row, since the ability it needs depends on which pages the medium is for;
// `BasicAbilities` adds it.
constexpr NeededAbility kCommonAbilities[] = {
    {Need::TwoSided, MediaAbility::Duplex},
    {Need::DeviceBooklet, MediaAbility::DeviceBooklet},
    {Need::PerfectBinding, MediaAbility::PerfectBinding},
    {Need::Rotate, MediaAbility::Rotate},
    {Need::Staple, MediaAbility::Staple},
    {Need::EcoStaple, MediaAbility::EcoStaple},
    {Need::SaddleFold, MediaAbility::SaddleStitch},
    {Need::SaddleCFold, MediaAbility::SaddleCFold},
};

// Punch stands last because it is also set along with the other two. With Punch and ProPunch in
// the mask, `FirstNeeded` stops at ProPunch; were Punch on top, the rows below it would never be
// reached.
constexpr NeededAbility kPunchAbilities[] = {
    {Need::ProPunch, MediaAbility::ProPunch},
    {Need::DoublePunch, MediaAbility::DoublePunch},
    {Need::Punch, MediaAbility::Punch},
};

// The order decides in `IsMediaUsableForRequirements`: with CFold and FourFold both set, it asks
// for CFold alone.
constexpr NeededAbility kFoldAbilities[] = {
    {Need::ZFold, MediaAbility::ZFold},       {Need::CFold, MediaAbility::CFold},
    {Need::HalfFold, MediaAbility::HalfFold}, {Need::AccordionFold, MediaAbility::AccordionFold},
    {Need::FourFold, MediaAbility::FourFold},
};

constexpr NeededAbility kScoringAbilities[] = {
    {Need::BookletCrease, MediaAbility::Crease},
    {Need::Perforation, MediaAbility::Perforation},
    {Need::CreaseMiddle, MediaAbility::CreaseMiddle},
    {Need::CreaseDouble, MediaAbility::CreaseDouble},
};

Flags<MediaAbility> AllNeeded(std::span<const NeededAbility> table, Mask mask) {
    Flags<MediaAbility> abilities;
    for (const auto& [need, ability] : table) {
        if (mask.has(need)) abilities.Set(ability);
    }
    return abilities;
}

// Gives one ability at most, that of the topmost row whose need is in the mask, and an empty set
// when there is none.
Flags<MediaAbility> FirstNeeded(std::span<const NeededAbility> table, Mask mask) {
    const auto first = std::ranges::find_if(table, [mask](const NeededAbility& row) { return mask.has(row.need); });
    return first == table.end() ? Flags<MediaAbility>() : first->ability;
}

/// What both tests ask for. `bodyDiffers` is true when the inner pages of a booklet have an ability of their own.
Flags<MediaAbility> BasicAbilities(PaperTypeUse use, Mask mask, bool bodyDiffers) {
    Flags<MediaAbility> abilities = AllNeeded(kCommonAbilities, mask) | FirstNeeded(kPunchAbilities, mask);
    if (use == PaperTypeUse::Interleaf) abilities.Set(MediaAbility::Interleaf);
    // CenterFold adds an ability only together with TwoSided. With both set, BookletBody asks for
    // SaddleStitchOther if `bodyDiffers`; in all other cases it is SaddleStitch.
    if (mask.hasAll({Need::TwoSided, Need::CenterFold})) {
        const bool body = bodyDiffers && use == PaperTypeUse::BookletBody;
        abilities.Set(body ? MediaAbility::SaddleStitchOther : MediaAbility::SaddleStitch);
    }
    return abilities;
}

// A medium without a slot on the device fails whatever the mask holds. Tab paper is judged by the
// mask as well as by its abilities, and a single requirement from `kRulesOutTabs` is enough to
// refuse it.
bool Serves(const DeviceRecord& device, MediaId media, Mask mask, Flags<MediaAbility> abilities) {
    const PaperTypeSlot* slot = FindPaperTypeSlot(device, media);
    return slot && slot->abilities.hasAll(abilities) && !(mask.has(kRulesOutTabs) && IsTabPaperMedia(media));
}

/// Three holes too ask for a punchable medium, as the rules' REFRESH of any punch does.
Mask RequirementOf(PunchType punch) {
    switch (punch) {
    case PunchType::On:
    case PunchType::TwoHoles:
    case PunchType::ThreeHoles:
    case PunchType::FourHoles: return Need::Punch;
    case PunchType::MultipleHoles: return {Need::Punch, Need::ProPunch};
    case PunchType::MultipleHolesDouble:
    case PunchType::SaddleDouble: return {Need::Punch, Need::DoublePunch};
    default: return {};
    }
}

// Gives one requirement at most. Crease::Double is BookletCrease in a booklet and CreaseDouble
// elsewhere, so the layout has to be known first.
Mask RequirementOf(Crease crease, bool booklet) {
    if (crease != Crease::Off && booklet) return Need::BookletCrease;
    if (crease == Crease::Single) return Need::CreaseMiddle;
    return crease == Crease::Double || crease == Crease::DoubleForBooklet ? Need::CreaseDouble : Mask();
}

}  // namespace

FinishingRequirementMask BuildFinishingRequirementFromRecord(const WorkingSettingsRecord& record) {
    const PdlFinishingSettings& pdl = record.pdl.finishing;
    const Flags<FinishingFlag> flags = record.finishing.flags;
    const PageLayout layout = record.page.layout;
    const bool booklet = layout == PageLayout::Booklet;

    Mask mask = RequirementOf(pdl.crease, booklet);
    if (flags.has(FinishingFlag::Punch)) mask.Set(RequirementOf(pdl.punchType));
    // A booklet counts as two-sided even when the page flag is not set, which matches the BOOKLET
    // row of `kUpdates`.
    mask.Assign(Need::TwoSided, booklet || record.page.flags.has(PageFlag::TwoSided));
    mask.Assign(Need::DeviceBooklet, booklet && pdl.output.has(OutputFlag::DeviceBooklet));
    mask.Assign(Need::PerfectBinding, pdl.output.has(OutputFlag::PerfectBinding));
    mask.Assign(Need::Rotate, flags.has(FinishingFlag::Rotate));
    mask.Assign(Need::Staple, flags.has(FinishingFlag::Staple));
    mask.Assign(Need::EcoStaple, pdl.finisher.has(FinisherFlag::StapleFree));
    mask.Assign(Need::Perforation, pdl.perforation != Perforation::Off);
    mask.Assign(Need::CenterFold, record.layout.booklet.flags.has(BookletFlag::SaddleStitch) ||
                                      pdl.finisher.has(FinisherFlag::CenterFold));
    mask.Assign(Need::Group, flags.has(FinishingFlag::Group));
    mask.Assign(Need::Unsorted, !flags.has({FinishingFlag::Collate, FinishingFlag::Staple, FinishingFlag::Group}));
    mask.Assign(Need::MixedPaper, pdl.mixedPaper.isOn());
    mask.Assign(Need::ZFold, flags.has(FinishingFlag::ZFold));
    mask.Assign(Need::CFold, pdl.output.has(OutputFlag::CFold));
    mask.Assign(Need::HalfFold, pdl.finisher.has(FinisherFlag::HalfFold));
    mask.Assign(Need::AccordionFold, pdl.finisher.has(FinisherFlag::AccordionFold));
    mask.Assign(Need::FourFold, pdl.finisher.has(FinisherFlag::DoubleParallelFold));
    mask.Assign(Need::SaddleFold, pdl.finisher.has(FinisherFlag::SaddleFold));
    mask.Assign(Need::SaddleCFold, pdl.finisher.has(FinisherFlag::SaddleCFold));
    // Layouts that are not named here count as sharing, so a new layout with one page to a sheet
    // has to be added to the exceptions.
    mask.Assign(Need::SharedSheets,
                layout != PageLayout::Normal && layout != PageLayout::Scaled && layout != PageLayout::Catalog);
    return mask;
}

void UpdateFinishingRequirement(const RuleAction& action, FinishingRequirementMask& mask) {
    const std::string_view setting = action[1];
    const std::string_view value = action[2];
    const auto* update = std::ranges::find_if(kUpdates, [&](const RequirementUpdate& row) {
        return row.setting == setting && (row.value.empty() || row.value == value);
    });
    if (action.size() < 3 || update == std::end(kUpdates)) return;
    // The order matters, as most rows that set something also clear it. TWOSIDED on a mask of
    // 0x182 (PerfectBinding, Group, Unsorted) first leaves 0 and then gives 0x1; the other way
    // round, TwoSided would be lost again.
    mask.Clear(update->cleared);
    mask.Set(update->set);
}

// All folds in the mask count here: with ZFold and HalfFold set, the medium needs both abilities,
// where `IsMediaUsableForRequirements` asks for ZFold only. Whether a booklet's body is treated
// apart depends on the record's saddle stitch.
bool IsMediaFinishingCapable(const DeviceRecord& device, const WorkingSettingsRecord& record, PaperTypeUse use,
                             MediaId media, FinishingRequirementMask mask) {
    const bool stitched = record.layout.booklet.flags.has(BookletFlag::SaddleStitch);
    return Serves(device, media, mask, BasicAbilities(use, mask, stitched) | AllNeeded(kFoldAbilities, mask));
}

// Takes no record: whether a booklet's body is treated apart depends on a feature of the device
// instead.
bool IsMediaUsableForRequirements(const DeviceRecord& device, PaperTypeUse use, MediaId media,
                                  FinishingRequirementMask mask) {
    return Serves(device, media, mask,
                  BasicAbilities(use, mask, device.has(FeatureId::SaddleStitchOtherPages)) |
                      AllNeeded(kScoringAbilities, mask) | FirstNeeded(kFoldAbilities, mask));
}

}  // namespace velmo
