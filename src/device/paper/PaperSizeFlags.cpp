/*
 * Reads and changes the flags that a device record keeps for each paper size, and derives size
 * limits from the size class. The flags lie in device.paperSizes, in the order of
 * GetPaperCodeList, and the functions for a single size reach them through FlagsIndexOf. The
 * mapped queries first pass the code through NormalizePaperCode, so that a reduced page is judged
 * by the sheet it is printed on. The group functions carry the flags of one size over to the
 * regional sizes. ResetPaperSizeFlags wipes all abilities, so it has to run before they are filled
 * in.
 */
#include "device/paper/PaperSizeFlags.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace velmo {
namespace {

using enum PaperCode;

// Tabloid and Size11x17 share one set of flags, but both have to be listed, because
// IsTooLargeForA4Class compares the bare code.
constexpr PaperCode kTooLargeForA4Class[] = {Tabloid,
                                             Size11x17,
                                             B4,
                                             A3,
                                             Sra3,
                                             Size12x18,
                                             Size13x19,
                                             EnvelopeKaku2,
                                             ArgentinaOficio,
                                             EcuadorOficio,
                                             ArgentinaLetter,
                                             Size8K,
                                             Size10x12,
                                             Banner297x900,
                                             Banner297x1200};

constexpr PaperCode kA4ClassStandardSizes[] = {A4, B5, Letter, Custom};
constexpr PaperCode kA3ClassStandardSizes[] = {A4, B5, Letter, B4, A3, Custom};

constexpr PaperCode kA4ClassChangeSizes[] = {Legal,   Executive, A5,       Statement, A6,      Index3x5,
                                             Photo2L, Index4x6,  Index5x8, Size5x7,   Size10x8};
constexpr PaperCode kA3ClassChangeSizes[] = {Sra3,      Size12x18, Size13x19, Size11x17, Legal,
                                             Executive, A5,        Statement, A6,        Index3x5,
                                             Photo2L,   Index4x6,  Index5x8,  Size5x7,   Size10x8};

// Sides are stored short before long, and MatchesStandardSize sorts its input the same way before
// comparing. A size with inEarlyFamilies false is passed over for the classes in kEarlyFamilies.
struct RegionalSize {
    int32_t shortSide;  // 0.1 mm
    int32_t longSide;
    bool inEarlyFamilies;
};

constexpr RegionalSize kRegionalSizes[] = {
    {2160, 3170, true},  {2200, 3200, false}, {2160, 3550, true}, {2160, 3410, true},  {2200, 3400, false},
    {2200, 2800, false}, {2030, 2670, true},  {2030, 3300, true}, {2060, 3370, true},  {2160, 3300, true},
    {1900, 2680, false}, {2700, 3900, false}, {1950, 2700, true}, {2160, 3430, false}, {2150, 3450, false},
};

/// Product classes from before the present ones, which knew fewer regional sizes.
constexpr uint32_t kEarlyFamilies[] = {1033, 1034, 1035, 1051, 1052, 1053, 1060, 1066, 1067, 1068, 1069};

// Empty for a size without flags. The callers test for that before they index the record, which is
// why such a size reads as unset and changes to it do nothing.
std::optional<size_t> FlagsIndexOf(PaperCode code) {
    return FindPaperSizeIndex(code == Size11x17 ? Tabloid : code);
}

std::span<const PaperCode> StandardSizesOf(const DeviceRecord& device) {
    if (device.isA4Class()) return kA4ClassStandardSizes;
    return kA3ClassStandardSizes;
}

bool IsOversizeA(PaperCode code) {
    return code == A0 || code == A1 || code == A2;
}

bool IsOversizeB(PaperCode code) {
    return code == B1 || code == B2 || code == B3;
}

bool ExceedsA4Class(const DeviceRecord& device, PaperCode code) {
    return device.isA4Class() && (code == A3 || code == B4);
}

// Clears On and leaves the abilities alone, so a size that is switched on again later still has
// them.
void SwitchOffLargeSizes(DeviceRecord& device) {
    for (const PaperCode code : kTooLargeForA4Class) ClearPaperSizeFlag(device, code, PaperSizeFlag::On);
}

// Works on a copy, so the mask does not touch the record: bits outside kFlagBits stay with the
// source size and are not handed on to others.
PaperSizeFlags OwnFlagsOf(const DeviceRecord& device, PaperCode code) {
    const auto index = FindPaperSizeIndex(code);
    PaperSizeFlags flags = index ? device.paperSizes[*index] : PaperSizeFlags{};
    for (uint32_t& word : flags.words) word &= PaperSizeFlags::kFlagBits;
    return flags;
}

PaperSizeFlags AbilitiesOf(const DeviceRecord& device, PaperCode code) {
    PaperSizeFlags flags = OwnFlagsOf(device, code);
    flags.Clear({PaperSizeFlag::Hidden, PaperSizeFlag::On});
    return flags;
}

template <class Change>
void ChangeRegionalSizes(DeviceRecord& device, Change change) {
    // Index i serves both the list and device.paperSizes, so the two have to keep the same order
    // and length.
    const auto sizes = GetPaperCodeList();
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i].group == SizeGroup::Regional) change(device.paperSizes[i]);
    }
}

// The flags to add come by value, taken before the loop starts. The source may therefore be a
// regional size itself, and flags that a size already has are kept.
void AddToRegionalSizes(DeviceRecord& device, PaperSizeFlags added) {
    ChangeRegionalSizes(device, [&](PaperSizeFlags& flags) {
        flags.words[0] |= added.words[0];
        flags.words[1] |= added.words[1];
    });
}

}  // namespace

// User forms are settled first, whatever the class. On an A4-class device A3 and B4 become A4,
// except under the PCL6 classes, where they stay as they are. On larger devices A2 becomes A3 and
// B1 becomes B4.
PaperCode NormalizePaperCode(const DeviceRecord& device, PaperCode code) {
    if (IsUserFormCode(code)) return Custom;
    if (device.isA4Class()) return ExceedsA4Class(device, code) && !IsPcl6Class(device.productClass) ? A4 : code;
    if (IsOversizeA(code)) return A3;
    return IsOversizeB(code) ? B4 : code;
}

void SetPaperSizeFlag(DeviceRecord& device, PaperCode code, PaperSizeFlag flag) {
    if (const auto index = FlagsIndexOf(code)) device.paperSizes[*index].Set(flag);
}

void ClearPaperSizeFlag(DeviceRecord& device, PaperCode code, PaperSizeFlag flag) {
    if (const auto index = FlagsIndexOf(code)) device.paperSizes[*index].Clear(flag);
}

bool IsPaperSizeFlagSet(const DeviceRecord& device, PaperCode code, PaperSizeFlag flag) {
    const auto index = FlagsIndexOf(code);
    return index && device.paperSizes[*index].has(flag);
}

bool HasAnyPaperSizeFlag(const DeviceRecord& device, PaperCode code, Flags<PaperSizeFlag> flags) {
    // Walks the single bits from 1 up to 0x00800000, since the flag test is made for one flag at a
    // time. A flag above that bit is not looked at, even when the caller passes it.
    for (uint32_t bit = 1; bit != 0 && bit <= 0x00800000; bit <<= 1) {
        const auto flag = PaperSizeFlag{bit};
        if (flags.has(flag) && IsPaperSizeFlagSet(device, code, flag)) return true;
    }
    return false;
}

bool IsPaperSizeFlagSetMapped(const DeviceRecord& device, PaperCode code, PaperSizeFlag flag) {
    return IsPaperSizeFlagSet(device, NormalizePaperCode(device, code), flag);
}

// Unlike IsPaperSizeFlagSetMapped, this also needs On, so an ability left on a size that is
// switched off does not count. Asked about A2 on an A3-class device, it answers for A3.
bool GetPaperSizeFlagMapped(const DeviceRecord& device, PaperCode code, PaperSizeFlag flag) {
    const auto index = FlagsIndexOf(NormalizePaperCode(device, code));
    return index && device.paperSizes[*index].has(PaperSizeFlag::On) && device.paperSizes[*index].has(flag);
}

void ResetPaperSizeFlags(DeviceRecord& device) {
    std::ranges::fill(device.paperSizes, PaperSizeFlags{});
    for (const DevicePaperSize& size : GetPaperCodeList()) SetPaperSizeFlag(device, size.code, PaperSizeFlag::On);
    // Has to come after the loop, which switches on the whole list and would bring the large sizes
    // back.
    if (device.isA4Class()) SwitchOffLargeSizes(device);
}

void PropagatePaperSizeFlags(DeviceRecord& device, PaperCode source) {
    AddToRegionalSizes(device, OwnFlagsOf(device, source));
}

void CopyPaperSizeFlagsToGroup(DeviceRecord& device, PaperCode source) {
    AddToRegionalSizes(device, AbilitiesOf(device, source));
}

void SetGroupPaperSizeFlags(DeviceRecord& device, PaperCode source) {
    // Copied before the loop because the source may be regional too, in which case the loop
    // overwrites its flags.
    const PaperSizeFlags abilities = AbilitiesOf(device, source);
    ChangeRegionalSizes(device, [&](PaperSizeFlags& flags) { flags = abilities; });
}

std::span<const PaperCode> GetPaperSizeTable(SizeClass sizeClass) {
    if (sizeClass == SizeClass::A4) return kA4ClassChangeSizes;
    return kA3ClassChangeSizes;
}

bool IsTooLargeForA4Class(PaperCode code) {
    return std::ranges::count(kTooLargeForA4Class, code) != 0;
}

bool IsPaperCodeInDeviceList(const DeviceRecord& device, PaperCode code) {
    const auto sizes = StandardSizesOf(device);
    return std::ranges::find(sizes, code) != sizes.end();
}

bool HasStapleCapableSize(const DeviceRecord& device) {
    return std::ranges::any_of(StandardSizesOf(device), [&](PaperCode code) {
        return GetPaperSizeFlagMapped(device, code, PaperSizeFlag::StapleShort) ||
               GetPaperSizeFlagMapped(device, code, PaperSizeFlag::StapleLong);
    });
}

// The class is a parameter of its own, so the question can be put for a class other than the
// record's. A3 counts as special on an A4-class device, but not on a larger one.
bool IsSpecialLargePaperCode(ProductClass productClass, const DeviceRecord& device, PaperCode code) {
    return !IsPcl6Class(productClass) && (IsOversizeA(code) || IsOversizeB(code) || ExceedsA4Class(device, code));
}

bool IsPaperCodeAllowedForClass(ProductClass productClass, const DeviceRecord& device, PaperCode code) {
    return !IsPcl6Class(productClass) || !ExceedsA4Class(device, code);
}

// The two branches do not mirror each other: going to A4 and back to A3 restores A3 and B4, while
// Sra3 or Tabloid stays off until something else switches it on.
void SwitchLargeSizesFor(DeviceRecord& device, SizeClass sizeClass) {
    if (sizeClass == SizeClass::A4) {
        SwitchOffLargeSizes(device);
    } else {
        SetPaperSizeFlag(device, A3, PaperSizeFlag::On);
        SetPaperSizeFlag(device, B4, PaperSizeFlag::On);
    }
}

// The A4 maximum equals Legal, 2159 x 3556. The other one joins the width of A3, 2970, to the
// length of 11 x 17, 4318. Mixed paper is enabled in both cases, and the mode says whether widths
// may differ.
void SetLargestUserPaperFor(DeviceRecord& device, SizeClass sizeClass) {
    const bool a4 = sizeClass == SizeClass::A4;
    device.userPaper.maxWidth = a4 ? 2159 : 2970;
    device.userPaper.maxLength = a4 ? 3556 : 4318;
    device.details.mixedPaper = a4 ? MixedPaperMode::SameWidth : MixedPaperMode::DifferentWidth;
    device.enabled.Set(FlagId::MixedPaper);
}

void ApplyUserPaperRangeDefaults(ProductClass productClass, DeviceRecord& device) {
    // Without the feature the record is left exactly as it was, the minimum included.
    if (!IsDeviceFeatureAvailable(productClass, device, FeatureId::SizeClassSetsPaperRange)) return;

    SwitchLargeSizesFor(device, device.sizeClass);
    SetLargestUserPaperFor(device, device.sizeClass);
    device.userPaper.minWidth = 1000;
    device.userPaper.minLength = 1480;
}

bool MatchesStandardSize(ProductClass productClass, int32_t side, int32_t otherSide) {
    constexpr int64_t kTolerance = 10;
    const bool early = std::ranges::binary_search(kEarlyFamilies, std::to_underlying(productClass));
    // The sides are widened to 64 bits so that the subtractions below cannot overflow, even for
    // extreme input.
    const int64_t shortSide = std::min(side, otherSide);
    const int64_t longSide = std::max(side, otherSide);
    // A difference of exactly 10 still matches. A sheet of 2797 x 2205 is sorted to 2205 x 2797,
    // which is 5 and 3 off 2200 x 2800, so it matches for a present class; an early one skips that
    // row and finds no other.
    return std::ranges::any_of(kRegionalSizes, [&](const RegionalSize& size) {
        return (size.inEarlyFamilies || !early) && std::abs(size.shortSide - shortSide) <= kTolerance &&
               std::abs(size.longSide - longSide) <= kTolerance;
    });
}

}  // namespace velmo
