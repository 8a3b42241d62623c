/*
 * Answers questions about paper sizes from constant tables, and checks user-defined dimensions
 * against fixed bounds or the device's own range. The table lookups take the first match and fall
 * back to a neutral answer for a size that is not listed. The range checks rest on FitsInto, which
 * compares width with width and length with length, so a size has to arrive in the same
 * orientation as its bounds. Apart from CheckUnsetPaperSize, which sets a flag in the settings,
 * the functions change nothing.
 */
#include "device/paper/PaperRules.h"

#include <algorithm>
#include <span>

#include "device/paper/PaperSizeFlags.h"
#include "device/source/PaperSourceList.h"

namespace velmo {
namespace {

using enum PaperCode;

constexpr PaperCode kWesternEnvelopes[] = {Envelope10, EnvelopeDL,      EnvelopeC5,   EnvelopeC6,
                                           EnvelopeB5, EnvelopeMonarch, EnvelopeYou6, EnvelopeYou0};
constexpr PaperCode kJapaneseEnvelopes[] = {EnvelopeKaku2, EnvelopeChou3, EnvelopeChou4, EnvelopeYou4, EnvelopeChou40};

struct FoldedSize {
    PaperCode whole;
    PaperCode half;
};
// Searched from either column, and the first match wins. Letter is the half of two rows, so
// Tabloid has to stay ahead of Size11x17: doubling Letter without as11x17 gives Tabloid through
// that order.
constexpr FoldedSize kFoldedSizes[] = {
    {Letter, Statement}, {Tabloid, Letter}, {Size11x17, Letter}, {A3, A4}, {A4, A5}, {B4, B5}};

struct FeedRule {
    PaperCode code;
    PaperFeedCode unchosen;  // automatic selection and the bypass
    PaperFeedCode drawers;   // the first eight
    PaperFeedCode ninthDrawer;
};

constexpr auto kShort = PaperFeedCode::ShortEdge;
constexpr auto kLong = PaperFeedCode::LongEdge;
constexpr auto kEither = PaperFeedCode::EitherEdge;
constexpr auto kUnknown = PaperFeedCode::Unknown;

// A size with no row, such as A6, gets Unknown from every source. Within a row kUnknown does the
// same for one group of sources: A5 answers ShortEdge for the bypass but Unknown for a drawer.
constexpr FeedRule kFeedRules[] = {
    {A3, kShort, kShort, kShort},
    {B4, kShort, kShort, kShort},
    {A4, kEither, kEither, kEither},
    {B5, kEither, kEither, kLong},
    {A5, kShort, kUnknown, kUnknown},
    {Size11x17, kShort, kShort, kShort},
    {Tabloid, kShort, kShort, kShort},
    {Legal, kShort, kShort, kShort},
    {Letter, kEither, kEither, kEither},
    {Statement, kShort, kUnknown, kUnknown},
    {Executive, kLong, kLong, kUnknown},
    {Sra3, kShort, kShort, kShort},
    {Size12x18, kShort, kShort, kShort},
    {Size13x19, kShort, kShort, kShort},
    {DoublePostcard, kShort, kUnknown, kUnknown},
    {FourPostcard, kEither, kEither, kUnknown},
    {Custom, kEither, kEither, kUnknown},
    {Size8K, kShort, kShort, kUnknown},
    {Size16K, kLong, kLong, kUnknown},
};

constexpr ProductClass kClassesWithFeedRules[] = {ProductClass{1037}, ProductClass{1038}, ProductClass::Zepl};
constexpr ProductClass kClassesWithWidthLimit[] = {ProductClass{1058}, ProductClass{1059}, ProductClass{1098},
                                                   ProductClass{1099}};

template <class List, class Value>
bool IsListed(const List& list, Value value) {
    return std::ranges::find(list, value) != std::end(list);
}

// Both sides have to fit, bounds included, and the sheet is not turned: 2970 x 2100 does not fit
// into 2100 x 2970, because its width is over.
bool FitsInto(PaperExtent size, PaperExtent limit) {
    return size.width <= limit.width && size.length <= limit.length;
}

bool LiesBetween(PaperExtent size, PaperExtent smallest, PaperExtent largest) {
    return FitsInto(smallest, size) && FitsInto(size, largest);
}

}  // namespace

bool IsEnvelopePaperCode(PaperCode code) {
    return IsListed(kWesternEnvelopes, code) || IsJapaneseEnvelopeCode(code);
}

bool IsJapaneseEnvelopeCode(PaperCode code) {
    return IsListed(kJapaneseEnvelopes, code);
}

bool IsPostcardPaperCode(PaperCode code) {
    return code == Postcard || code == DoublePostcard || code == FourPostcard;
}

PaperCode GetHalfPaperCode(PaperCode code) {
    const FoldedSize* size = std::ranges::find(kFoldedSizes, code, &FoldedSize::whole);
    return size == std::end(kFoldedSizes) ? None : size->half;
}

// Goes up one step a call: A5 gives A4, and A4 gives A3. A3 is no half in the table and comes back
// unchanged, so a caller has to compare the result with `code` to learn whether the size doubles.
PaperCode GetDoubledPaperCode(PaperCode code, bool as11x17) {
    if (code == Letter && as11x17) return Size11x17;
    const FoldedSize* size = std::ranges::find(kFoldedSizes, code, &FoldedSize::half);
    return size == std::end(kFoldedSizes) ? code : size->whole;
}

PaperFeedCode GetPaperFeedCode(ProductClass productClass, PaperCode code, PaperSource source) {
    const FeedRule* rule = std::ranges::find(kFeedRules, code, &FeedRule::code);
    if (rule == std::end(kFeedRules) || !IsListed(kClassesWithFeedRules, productClass)) return kUnknown;

    if (source == PaperSource::Auto || source == PaperSource::StackBypass) return rule->unchosen;
    // Asked apart from the other drawers because some rows differ here: B5 is EitherEdge in the
    // first eight and LongEdge in the ninth.
    if (source == PaperSource::Drawer9) return rule->ninthDrawer;
    return IsListed(std::span(kDrawerSources).first<8>(), source) ? rule->drawers : kUnknown;
}

// The sizes named outright are granted whatever the record says of them. Another size needs the
// flag and has to be switched on as well, since GetPaperSizeFlagMapped asks for both.
bool IsPaperSizeAllowedForMode(const DeviceRecord& device, PaperCode code, BindingPart part) {
    const auto has = [&](PaperSizeFlag flag) { return GetPaperSizeFlagMapped(device, code, flag); };
    switch (part) {
    case BindingPart::Cover: return code == A3 || code == Size11x17 || has(PaperSizeFlag::BindingCover);
    case BindingPart::Body: return code == A4 || code == Letter || has(PaperSizeFlag::BindingContent);
    case BindingPart::Finished: return code == A4 || code == Letter || has(PaperSizeFlag::FinishingSize);
    }
    return false;
}

// A4, 2100 x 2970, passes as a body, between 1820 x 2570 and 2286 x 3200, but not as a cover,
// whose width starts at 2570.
bool IsSizeInRangeForMode(PaperExtent size, BindingPart part) {
    switch (part) {
    case BindingPart::Cover: return LiesBetween(size, {2570, 3640}, {3302, 4877});
    case BindingPart::Body: return LiesBetween(size, {1820, 2570}, {2286, 3200});
    case BindingPart::Finished: return LiesBetween(size, {1380, 2030}, {2160, 2970});
    }
    return false;
}

// One side over the device's maximum is enough, provided that CustomPaper is enabled and the whole
// size fits into A3 on the A4 class or into A0 otherwise. With a maximum of 2159 x 3556 on the A4
// class, 2500 x 3000 is taken, while 3000 x 3000 is wider than A3 and refused.
bool IsCustomSizeBeyondLimit(const DeviceRecord& device, PaperExtent size, PdlCode pdl) {
    constexpr PaperExtent kA3{2970, 4200};
    constexpr PaperExtent kA0{8410, 11890};
    return pdl != PdlCode::Pcl6 && device.enabled.has(FlagId::CustomPaper) &&
           FitsInto(size, device.isA4Class() ? kA3 : kA0) &&
           !FitsInto(size, {device.userPaper.maxWidth, device.userPaper.maxLength});
}

bool IsCustomSizeInRange(const DeviceRecord& device, PaperExtent size, PdlCode pdl) {
    const UserPaperRange& range = device.userPaper;
    return LiesBetween(size, {range.minWidth, range.minLength}, {range.maxWidth, range.maxLength}) ||
           IsCustomSizeBeyondLimit(device, size, pdl);
}

bool IsPaperWidthWithinLimit(ProductClass productClass, PaperExtent size) {
    constexpr int32_t kWidthLimit = 3000;
    // The first test turns away negative sides and lets zero pass. A width of exactly 3000 is
    // still within the limit.
    return FitsInto({0, 0}, size) && (size.width <= kWidthLimit || !IsListed(kClassesWithWidthLimit, productClass));
}

std::optional<int32_t> CheckUnsetPaperSize(WorkingSettingsRecord& settings) {
    constexpr int32_t kTolerance = 10;
    if (settings.paperSize() != None) return std::nullopt;
    settings.pdl.envelope.Set(EnvelopeFlag::PaperSizeUnset);
    return kTolerance;
}

}  // namespace velmo
