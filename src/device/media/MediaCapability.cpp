/*
 * Decides whether a medium can take a finishing by reducing both sides to terms that the device's
 * paper types know. A FinishingCheck becomes a set of abilities, and a media row becomes one
 * built-in medium: its own, or for a library row the nearest by weight within a family of the same
 * make. CheckDeviceCapabilityByKind joins the two paths and leaves the verdict to
 * IsPaperTypeAbilityAllowed. Nothing is kept between calls, so each answer follows the device
 * record as it stands at that moment.
 */
#include "device/media/MediaCapability.h"

#include <algorithm>
#include <optional>
#include <span>

#include "device/media/PaperTypes.h"

namespace velmo {
namespace {

using enum MediaId;

// Within each list the earlier medium wins a tie.
constexpr MediaId kLetterheads[] = {Letterhead,  Letterhead1,     Letterhead2, Letterhead3, Letterhead4,
                                    Letterhead5, LetterheadPlain, Letterhead6, Letterhead7};
constexpr MediaId kEnvelopes[] = {Envelope, Envelope2};
constexpr MediaId kPrepunched[] = {Prepunched, Prepunched2};
constexpr MediaId kTabs[] = {Tab, Tab2, Tab3, Tab4, Tab5};
constexpr MediaId kMedicineEnvelopes[] = {MedicineEnvelope};
constexpr MediaId kTranslucentFilms[] = {TranslucentFilm};
constexpr MediaId kClearFilms[] = {TransparentFilm};
constexpr MediaId kMatteCoated[] = {MatteCoated1, MatteCoated2,    MatteCoated3,     MatteCoated4,
                                    MatteCoated5, MatteCoated6,    MatteCoated7,     MatteCoated8,
                                    MatteCoated9, MatteCoatedThin, MatteCoatedThin2, MatteCoatedThin3};
constexpr MediaId kCarbonless[] = {CarbonlessCopy};
constexpr MediaId kBond[] = {Bond, Bond2, Bond3, Bond4, Bond5};
constexpr MediaId kVellum[] = {Vellum1, Vellum2, Vellum3, Tracing};
constexpr MediaId kPostcards[] = {Postcard, PostcardGloss, InkjetPostcard, PostcardMatte, PostcardSemiGloss};
constexpr MediaId kLabels[] = {Labels};
constexpr MediaId kTransparencies[] = {Transparency};
// JapanesePaper is a candidate for embossed library media as well, but as the last one it needs a
// strictly smaller weight distance than the rest.
constexpr MediaId kEmbossed[] = {Embossed1, Embossed2, Embossed3, Embossed4,    Embossed5,
                                 Embossed6, Embossed7, Embossed8, JapanesePaper};
constexpr MediaId kRecycled[] = {Recycled, Recycled2, Recycled3, Recycled4, Recycled5, Recycled6, Recycled7};
constexpr MediaId kTwoSideCoated[] = {TwoSideCoated1, TwoSideCoated2,     TwoSideCoated3,     TwoSideCoated4,
                                      TwoSideCoated5, TwoSideCoated6,     TwoSideCoated7,     TwoSideCoated8,
                                      TwoSideCoated9, TwoSideCoatedThin1, TwoSideCoatedThin2, TwoSideCoatedThin3};
constexpr MediaId kOneSideCoated[] = {OneSideCoated1, OneSideCoated2,     OneSideCoated3,     OneSideCoated4,
                                      OneSideCoated5, OneSideCoated6,     OneSideCoated7,     OneSideCoated8,
                                      OneSideCoated9, OneSideCoatedThin1, OneSideCoatedThin2, OneSideCoatedThin3};
// Besides white plain paper, this list serves the rows that fit no family, so a change here also
// changes what those rows can do.
constexpr MediaId kWhitePlain[] = {Plain,  Plain2, Plain3, Plain4, PlainL, Thin,          Thin2,
                                   Thin3,  Thin4,  Thin5,  Heavy,  Heavy2, Heavy3,        Heavy4,
                                   Heavy5, Heavy6, Heavy7, Heavy8, Heavy9, PrinterDefault};
constexpr MediaId kColoredPlain[] = {Color, Color2};
constexpr MediaId kPolypropylene[] = {Polypropylene};
constexpr MediaId kPolyester[] = {Polyester};
constexpr MediaId kWaterResistant[] = {WaterResistant};
constexpr MediaId kMagnetic[] = {Magnetic};

/// The built-in media that can stand for a library medium of one make.
struct MediaFamily {
    // A view of one of the arrays above, which have static storage and so outlast every use of it.
    std::span<const MediaId> members;
    MediaKind kind;
    // Left empty, the family takes any material, as for letterheads and envelopes, where the kind
    // alone decides.
    std::optional<Material> material;
    // Left empty, the family takes any colour. Such a family has to stand after the one that names
    // a colour for the same material, or it would hide it: Film with Translucent comes before
    // plain Film.
    std::optional<MediaColor> color;
};

// The first that fits counts.
constexpr MediaFamily kFamilies[] = {
    {kLetterheads, MediaKind::Letterhead},
    {kEnvelopes, MediaKind::Envelope},
    {kPrepunched, MediaKind::Prepunched},
    {kTabs, MediaKind::Tab},
    {kMedicineEnvelopes, MediaKind::MedicineEnvelope},
    {kTranslucentFilms, MediaKind::Ordinary, Material::Film, MediaColor::Translucent},
    {kClearFilms, MediaKind::Ordinary, Material::Film},
    {kMatteCoated, MediaKind::Ordinary, Material::MatteCoated},
    {kCarbonless, MediaKind::Ordinary, Material::Carbonless},
    {kBond, MediaKind::Ordinary, Material::Bond},
    {kVellum, MediaKind::Ordinary, Material::Vellum},
    {kPostcards, MediaKind::Ordinary, Material::Postcard},
    {kLabels, MediaKind::Ordinary, Material::Labels},
    {kTransparencies, MediaKind::Ordinary, Material::Transparency},
    {kEmbossed, MediaKind::Ordinary, Material::Embossed},
    {kRecycled, MediaKind::Ordinary, Material::Recycled},
    {kTwoSideCoated, MediaKind::Ordinary, Material::TwoSideCoated},
    {kOneSideCoated, MediaKind::Ordinary, Material::OneSideCoated},
    {kWhitePlain, MediaKind::Ordinary, Material::Plain, MediaColor::White},
    {kColoredPlain, MediaKind::Ordinary, Material::Plain},
    {kPolypropylene, MediaKind::Ordinary, Material::Polypropylene},
    {kPolyester, MediaKind::Ordinary, Material::Polyester},
    {kWaterResistant, MediaKind::Ordinary, Material::WaterResistant},
    {kMagnetic, MediaKind::Ordinary, Material::Magnetic},
};

std::span<const MediaId> CandidatesFor(const DeviceMediaRow& row) {
    // Both translucent values must compare equal here, or a film row with the alias would miss
    // kTranslucentFilms and end up among the clear films.
    const MediaColor color = row.color == MediaColor::TranslucentAlias ? MediaColor::Translucent : row.color;
    for (const MediaFamily& family : kFamilies) {
        // An empty criterion falls back to the row's own value, so it is compared with itself and
        // holds. A white Recycled row of kind Ordinary passes the translucent film family by its
        // material and stops at kRecycled, whatever its colour.
        if (family.kind == row.kind && family.material.value_or(row.material) == row.material &&
            family.color.value_or(color) == color) {
            return family.members;
        }
    }
    // A row whose kind, material and colour match no family is treated as white plain paper, so
    // the result is never an empty list.
    return kWhitePlain;
}

/// 0 inside the slot's range. A slot with only one weight has just that one.
int WeightDistance(const PaperTypeSlot& slot, int weight) {
    // The bounds are put in order first, so a slot that stores them the other way round gives the
    // same distance.
    const int high = std::max(slot.minWeight, slot.maxWeight);
    const int smaller = std::min(slot.minWeight, slot.maxWeight);
    // A zero bound means that it is not set. With 0 and 80 both ends become 80, and a weight of 70
    // is 10 away instead of falling inside a range from 0 to 80.
    const int low = smaller != 0 ? smaller : high;
    // At most one of the differences is positive. For a slot of 60 to 90, a weight of 52 gives 8,
    // 100 gives 10 and 75 gives 0.
    return std::max({low - weight, weight - high, 0});
}

// Compares the enum's numbers, so a new finishing must be numbered inside one of these ranges or
// be added here. Unnamed numbers inside them, such as 28, pass too; they need no ability and so
// end up as allowed.
bool IsAboutFinishing(FinishingCheck check) {
    return check == FinishingCheck::Duplex ||
           (check >= FinishingCheck::Collate && check <= FinishingCheck::SaddleStitch) ||
           (check >= FinishingCheck::Rotate && check <= FinishingCheck::CreaseDouble);
}

}  // namespace

// Several checks share one ability where only the sorting or grouping differs, as with Punch,
// PunchUnsorted and PunchGroup. A new check without a case here is taken as one that needs nothing
// of the medium.
Flags<MediaAbility> AbilitiesFor(FinishingCheck check) {
    switch (check) {
    case FinishingCheck::Duplex: return MediaAbility::Duplex;
    case FinishingCheck::Offset: return MediaAbility::Offset;
    case FinishingCheck::Staple:
    case FinishingCheck::StapleGroup: return MediaAbility::Staple;
    // The one check that asks for two abilities together.
    case FinishingCheck::StapleDuplex: return {MediaAbility::Staple, MediaAbility::Duplex};
    case FinishingCheck::Punch:
    case FinishingCheck::PunchUnsorted:
    case FinishingCheck::PunchGroup: return MediaAbility::Punch;
    case FinishingCheck::Rotate:
    case FinishingCheck::RotateGroup: return MediaAbility::Rotate;
    case FinishingCheck::SaddleStitch: return MediaAbility::SaddleStitch;
    case FinishingCheck::SaddleStitchOther: return MediaAbility::SaddleStitchOther;
    case FinishingCheck::PerfectBinding: return MediaAbility::PerfectBinding;
    case FinishingCheck::BindingCover: return MediaAbility::BindingCover;
    case FinishingCheck::ProPunch: return MediaAbility::ProPunch;
    case FinishingCheck::DoublePunch: return MediaAbility::DoublePunch;
    case FinishingCheck::CFold: return MediaAbility::CFold;
    case FinishingCheck::ZFold: return MediaAbility::ZFold;
    case FinishingCheck::HalfFold: return MediaAbility::HalfFold;
    case FinishingCheck::AccordionFold: return MediaAbility::AccordionFold;
    case FinishingCheck::FourFold: return MediaAbility::FourFold;
    case FinishingCheck::SaddleCFold: return MediaAbility::SaddleCFold;
    case FinishingCheck::EcoStaple: return MediaAbility::EcoStaple;
    case FinishingCheck::DeviceBooklet: return MediaAbility::DeviceBooklet;
    case FinishingCheck::Interleaf: return MediaAbility::Interleaf;
    case FinishingCheck::Perforation: return MediaAbility::Perforation;
    case FinishingCheck::Crease: return MediaAbility::Crease;
    case FinishingCheck::CreaseMiddle: return MediaAbility::CreaseMiddle;
    case FinishingCheck::CreaseDouble: return MediaAbility::CreaseDouble;
    // Collate and EarlyFold end here along with the numbers that have no name. The empty set tells
    // IsFinishingBlockedForMedia that there is nothing to look up.
    default: return {};
    }
}

// With no ability needed the answer is false before the device is consulted. That also holds for
// checks that are not about finishing, so false alone does not mean that the medium was examined.
bool IsFinishingBlockedForMedia(const DeviceRecord& device, MediaId media, FinishingCheck check) {
    const Flags<MediaAbility> needed = AbilitiesFor(check);
    return !needed.empty() && !IsPaperTypeAbilityAllowed(device, media, needed);
}

MediaId SelectMediaByWeight(const DeviceRecord& device, const DeviceMediaRow& row) {
    if (row.key.isBuiltIn()) return row.key.media;

    // Stays the answer when no candidate is switched on, even for a row of another make such as an
    // envelope. Plain itself is not tested for being switched on in that case.
    MediaId nearest = Plain;
    int nearestDistance = INT16_MAX;
    for (const MediaId candidate : CandidatesFor(row)) {
        const PaperTypeSlot* slot = FindPaperTypeSlot(device, candidate);
        // Candidates that the device does not have, or has switched off, must not lend their
        // abilities to the row.
        if (!slot || !slot->on) continue;
        const int distance = WeightDistance(*slot, row.weight);
        // Strictly smaller, so that the order of the list settles ties. If Plain covers 60 to 80
        // and Plain2 81 to 90, a row of 85 is 5 from the first and 0 from the second, and Plain2
        // is chosen.
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The kind of check is tested first, because IsFinishingBlockedForMedia would report other checks
// as not blocked and they would then count as allowed.
bool CheckDeviceCapabilityByKind(const DeviceRecord& device, FinishingCheck check, const DeviceMediaRow& row) {
    return IsAboutFinishing(check) && !IsFinishingBlockedForMedia(device, SelectMediaByWeight(device, row), check);
}

}  // namespace velmo
