#include "device/paper/MixedPaper.h"

#include <algorithm>

#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"

namespace velmo {
namespace {

using enum PaperCode;

/// Two sizes that can be fed so that their leading edges are equally long. The larger goes short edge first.
struct SizePair {
    MixedPaperKind kind;
    PaperCode larger;
    PaperCode smaller;
    PaperSizeFlag smallerFeed;
    bool needsA3Class;
};

// In order of preference.
constexpr SizePair kPairs[] = {
    {MixedPaperKind::LetterWith11x17, Tabloid, Letter, PaperSizeFlag::LongEdgeFeed, true},
    {MixedPaperKind::A3WithA4, A3, A4, PaperSizeFlag::LongEdgeFeed, true},
    {MixedPaperKind::B4WithB5, B4, B5, PaperSizeFlag::LongEdgeFeed, true},
    {MixedPaperKind::LetterWithLegal, Legal, Letter, PaperSizeFlag::ShortEdgeFeed, false},
    {MixedPaperKind::A4WithA5, A4, A5, PaperSizeFlag::LongEdgeFeed, false},
};

constexpr PaperCode kMixableSizes[] = {A4, Letter, Legal, Tabloid, A6, B6, A5, B5, B4, A3, Statement};

PaperCode SheetOf(const DeviceRecord& device, PaperCode code) {
    return code == Size11x17 ? Tabloid : NormalizePaperCode(device, code);
}

bool MixesA4WithA5(const DeviceRecord& device, PrintedSides sides) {
    if (sides == PrintedSides::Unknown || !device.enabled.has(FlagId::MixedPaperA4A5)) return true;
    if (device.details.mixedPaperA4A5 == MixedA4A5::OneSidedOnly) return sides != PrintedSides::Two;
    return device.details.mixedPaperA4A5 != MixedA4A5::Unsupported;
}

bool CanPair(const DeviceRecord& device, const SizePair& pair, PaperCode sheet, PrintedSides sides) {
    const MixedPaperMode mode = device.details.mixedPaper;
    if (mode != MixedPaperMode::DifferentWidth && mode != MixedPaperMode::Both) return false;
    if (sheet != pair.larger && sheet != pair.smaller) return false;
    if (pair.needsA3Class && device.isA4Class()) return false;
    if (pair.kind == MixedPaperKind::A4WithA5 && !MixesA4WithA5(device, sides)) return false;
    return GetPaperSizeFlagMapped(device, pair.larger, PaperSizeFlag::ShortEdgeFeed) &&
           GetPaperSizeFlagMapped(device, pair.smaller, pair.smallerFeed);
}

bool TakesBookletSheet(const DeviceRecord& device, PaperCode sheet) {
    return GetPaperSizeFlagMapped(device, sheet, PaperSizeFlag::Duplex) &&
           GetPaperSizeFlagMapped(device, sheet, PaperSizeFlag::ShortEdgeFeed);
}

}  // namespace

MixedPaperKind LookupMixedPaperEntry(const DeviceRecord& device, PaperCode code, PrintedSides sides) {
    if (!device.enabled.has(FlagId::MixedPaper)) return MixedPaperKind::None;

    const PaperCode sheet = SheetOf(device, code);
    for (const SizePair& pair : kPairs) {
        if (CanPair(device, pair, sheet, sides)) return pair.kind;
    }
    const MixedPaperMode mode = device.details.mixedPaper;
    const bool mixesFreely = mode == MixedPaperMode::SameWidth || mode == MixedPaperMode::Both;
    const bool mixable = std::ranges::find(kMixableSizes, sheet) != std::end(kMixableSizes);
    return mixesFreely && mixable ? MixedPaperKind::SameSize : MixedPaperKind::None;
}

bool GetMixedPaperSizeInfo(const DeviceRecord& device, PaperCode code, MixedPaperKind kind, PrintedSides sides) {
    if (kind == MixedPaperKind::SameSize) return true;
    const SizePair* pair = std::ranges::find(kPairs, kind, &SizePair::kind);
    return pair != std::end(kPairs) && CanPair(device, *pair, SheetOf(device, code), sides);
}

Flags<OutputFlag> MixedSizeClassOf(PaperCode paper) {
    switch (paper) {
    case PaperCode::Letter:
    case PaperCode::A4:
    case PaperCode::B5: return OutputFlag::MixedPaperSmallSize;
    case PaperCode::Tabloid:
    case PaperCode::Legal:
    case PaperCode::A3:
    case PaperCode::A5:
    case PaperCode::B4:
    case PaperCode::Size11x17: return OutputFlag::MixedPaperLargeSize;
    default: return {};
    }
}

bool MixesFreely(const DeviceRecord& device, const MixedPaperSettings& mixed) {
    const bool mixedPaper = device.enabled.has(FlagId::MixedPaper);
    return (mixedPaper && mixed.kind == MixedPaperKind::SameSize) || device.has(FeatureId::FreeMixedPaper) ||
           (mixedPaper && device.details.mixedPaper == MixedPaperMode::SameWidth);
}

bool IsSourceKind2Allowed(const DeviceRecord& device, SpoolMode spoolMode, const PdlPrivateBlock& pdl) {
    if (spoolMode != SpoolMode::Disabled) return false;
    return IsPcl6Class(device.productClass) ||
           (IsPs3Class(device.productClass) && pdl.caller.flags.has(CallerFlag::BookletException));
}

bool IsBookletPaperSizeAllowed(const DeviceRecord& device, PaperCode code, SpoolMode spoolMode,
                               const PdlPrivateBlock& pdl) {
    if (IsSourceKind2Allowed(device, spoolMode, pdl)) {
        const PaperCode sheet = GetDoubledPaperCode(code, true);
        const bool tooLarge = device.isA4Class() && (sheet == A3 || sheet == B4);
        return sheet != code && !tooLarge && TakesBookletSheet(device, sheet);
    }
    return TakesBookletSheet(device, code) &&
           IsPaperSizeFlagSetMapped(device, GetHalfPaperCode(code), PaperSizeFlag::On);
}

}  // namespace velmo
