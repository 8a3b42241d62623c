/*
 * Checks the rules for paper sizes against device records whose size flags, size class and product
 * class are set by hand. One group of cases covers how flags are stored, shared between sizes and
 * replaced when a size is too large for the device. Another covers ranges and matching of measured
 * sheets, with lengths in tenths of a millimetre. The last cases combine flags and device details
 * to decide on mixed sizes and booklets. Flags and modes often build up within a case, so the
 * order of its statements counts.
 */
#include "device/paper/PaperRules.h"

#include <doctest/doctest.h>

#include <utility>

#include "device/paper/MixedPaper.h"
#include "device/paper/PaperSizeFlags.h"
#include "support/TestDevice.h"

namespace velmo {
namespace {

using enum PaperCode;

// The size class has to be set before the reset, because the reset chooses the flags by it: A3
// ends up switched on for an A3 device and off for an A4 one.
DeviceRecord DeviceWithAllSizes(SizeClass sizeClass, ProductClass productClass = ProductClass::Pcl6) {
    DeviceRecord device = BareDevice(productClass);
    device.sizeClass = sizeClass;
    ResetPaperSizeFlags(device);
    return device;
}

TEST_CASE("a size's flags lie at its stored position, and 11 x 17 shares those of Tabloid") {
    DeviceRecord device = BareDevice();
    SetPaperSizeFlag(device, Size11x17, PaperSizeFlag::ShortEdgeFeed);
    SetPaperSizeFlag(device, Banner297x1200, PaperSizeFlag::Crease);
    SetPaperSizeFlag(device, PaperCode{2}, PaperSizeFlag::On);

    // The offsets pin the stored layout. The short-edge flag set for 11 x 17 appears in the word
    // that Tabloid uses, and the word at 4868 stays empty.
    CHECK(StoredAt(device, 4556) == 0x10);
    CHECK(StoredAt(device, 4868) == 0);
    CHECK(StoredAt(device, 4976) == 0x4000);
    CHECK(StoredAt(device, 4980) == 0);
    CHECK(IsPaperSizeFlagSet(device, Tabloid, PaperSizeFlag::ShortEdgeFeed));
    // The same flag of the same size reads as set through one function and as unset through the
    // other, so the two readers cannot be swapped for each other.
    CHECK_FALSE(GetPaperSizeFlagMapped(device, Tabloid, PaperSizeFlag::ShortEdgeFeed));
}

TEST_CASE("sizes too large for the device are kept under the size they are reduced to") {
    struct Case {
        SizeClass sizeClass;
        ProductClass productClass;
        int code;
        int expected;
    };
    // The result depends on both classes. Code 8 becomes 9 on an A4 device under Krv but stays 8
    // under Pcl6, and 66 is replaced on an A3 device but kept on an A4 one. Codes 299 and 300 mark
    // a boundary: the first is kept, the second becomes 256.
    const Case cases[] = {
        {SizeClass::A3, ProductClass::Krv, 4414, 12},  {SizeClass::A3, ProductClass::Pcl6, 66, 8},
        {SizeClass::A4, ProductClass::Krv, 8, 9},      {SizeClass::A4, ProductClass::Pcl6, 8, 8},
        {SizeClass::A4, ProductClass::Krv, 66, 66},    {SizeClass::A3, ProductClass::Pcl6, 299, 299},
        {SizeClass::A3, ProductClass::Pcl6, 300, 256}, {SizeClass::A3, ProductClass::Pcl6, 4001, 4001},
    };
    for (const Case& c : cases) {
        CAPTURE(c.code);
        CHECK(NormalizePaperCode(DeviceWithAllSizes(c.sizeClass, c.productClass), PaperCode(c.code)) ==
              PaperCode(c.expected));
    }
    CHECK(IsPaperSizeFlagSet(DeviceWithAllSizes(SizeClass::A3), A3, PaperSizeFlag::On));
    CHECK_FALSE(IsPaperSizeFlagSet(DeviceWithAllSizes(SizeClass::A4), A3, PaperSizeFlag::On));
}

TEST_CASE("oversizes are printed reduced, except A3 and B4 under the PCL6 classes, which refuse them on A4 devices") {
    struct Case {
        ProductClass productClass;
        SizeClass sizeClass;
        int code;
        bool reduced;
        bool allowed;
    };
    // The two answers are independent. Code 8 on an A4 device is reduced and allowed under Krv,
    // but neither under Pcl6. Under Pcl6 on an A3 device, code 66 is not reported as reduced,
    // although NormalizePaperCode files it under 8.
    const Case cases[] = {
        {ProductClass::Krv, SizeClass::A3, 66, true, true},
        {ProductClass::Ps3, SizeClass::A3, 4414, true, true},
        {ProductClass::Krv, SizeClass::A3, 8, false, true},
        {ProductClass::Krv, SizeClass::A4, 8, true, true},
        {ProductClass::Krv, SizeClass::A4, 12, true, true},
        {ProductClass::Krv, SizeClass::A4, 9, false, true},
        {ProductClass::Pcl6, SizeClass::A3, 66, false, true},
        {ProductClass::Pcl6, SizeClass::A4, 8, false, false},
        {ProductClass::TessaroPcl6, SizeClass::A4, 12, false, false},
        {ProductClass::Pcl6, SizeClass::A3, 12, false, true},
    };
    for (const Case& c : cases) {
        CAPTURE(c.code);
        CAPTURE(std::to_underlying(c.productClass));
        const DeviceRecord device = DeviceWithAllSizes(c.sizeClass, c.productClass);
        CHECK(IsSpecialLargePaperCode(device, PaperCode(c.code)) == c.reduced);
        CHECK(IsPaperCodeAllowedForClass(c.productClass, device, PaperCode(c.code)) == c.allowed);
    }
}

TEST_CASE("a device of the A4 class offers none of the larger sizes, one of the A3 class offers A3 and B4") {
    DeviceRecord device = BareDevice();
    SwitchLargeSizesFor(device, SizeClass::A3);
    for (const PaperCode code : {A3, B4}) CHECK(IsPaperSizeFlagSet(device, code, PaperSizeFlag::On));
    // Tabloid is switched on by hand so that the A4 call has a third large size to switch off.
    SetPaperSizeFlag(device, Tabloid, PaperSizeFlag::On);
    SwitchLargeSizesFor(device, SizeClass::A4);
    for (const PaperCode code : {A3, B4, Tabloid}) CHECK_FALSE(IsPaperSizeFlagSet(device, code, PaperSizeFlag::On));
}

TEST_CASE("sizes mix freely where the job mixes sheets of one size, or the device mixes sizes of one width") {
    DeviceRecord device = BareDevice();
    device.enabled.Set(FlagId::MixedPaper);
    device.details.mixedPaper = MixedPaperMode::DifferentWidth;
    // DifferentWidth alone does not allow free mixing; here the job's own kind, SameSize, does.
    // With SameWidth the device allows it even for a job that pairs A3 with A4.
    CHECK(MixesFreely(device, {.kind = MixedPaperKind::SameSize}));
    CHECK_FALSE(MixesFreely(device, {.kind = MixedPaperKind::A3WithA4}));
    device.details.mixedPaper = MixedPaperMode::SameWidth;
    CHECK(MixesFreely(device, {.kind = MixedPaperKind::A3WithA4}));
    // Without the flag neither the mode nor the job's kind counts, and the mode left at SameWidth
    // has no effect.
    device.enabled.Clear(FlagId::MixedPaper);
    CHECK_FALSE(MixesFreely(device, {.kind = MixedPaperKind::SameSize}));
}

TEST_CASE("regional sizes take over a size's flags in three ways") {
    constexpr size_t kOficio = 4740;
    DeviceRecord device = BareDevice();
    for (const auto flag :
         {PaperSizeFlag::Hidden, PaperSizeFlag::On, PaperSizeFlag::Duplex, PaperSizeFlag::Punch3Long}) {
        SetPaperSizeFlag(device, Letter, flag);
    }
    // Oficio starts with a flag that Letter was not given, so the checks also cover what happens
    // to flags already there.
    SetPaperSizeFlag(device, Oficio, PaperSizeFlag::Shift);

    // Each call works on what the one before it left, so the order matters. The copy leaves 0x48
    // in Oficio's first word and 0x200 in its second. Propagating adds 0x4 and 0x1, which gives
    // 0x4D, and the last call brings the first word down to 0x08.
    CopyPaperSizeFlagsToGroup(device, Letter);
    CHECK(StoredAt(device, kOficio) == 0x48);
    CHECK(StoredAt(device, kOficio + 4) == 0x200);
    PropagatePaperSizeFlags(device, Letter);
    CHECK(StoredAt(device, kOficio) == 0x4D);
    SetGroupPaperSizeFlags(device, Letter);
    CHECK(StoredAt(device, kOficio) == 0x08);
    // Legal is not part of Letter's group, so Letter's duplex flag does not reach it.
    CHECK_FALSE(IsPaperSizeFlagSet(device, Legal, PaperSizeFlag::Duplex));
}

TEST_CASE("a sheet matches a regional size within a millimetre, either way up") {
    // The first pair gives the long side first and still matches. The accepted sizes also depend
    // on the product class: 2200 by 3200 matches under Krv and not under class 1033.
    CHECK(MatchesStandardSize(ProductClass::Krv, 3180, 2150));
    CHECK_FALSE(MatchesStandardSize(ProductClass::Krv, 2171, 3170));
    CHECK(MatchesStandardSize(ProductClass::Krv, 2200, 3200));
    CHECK_FALSE(MatchesStandardSize(ProductClass{1033}, 2200, 3200));
    // Subtracting any positive size from INT32_MIN overflows 32 bits, so extreme measures must be
    // compared without such a difference.
    CHECK_FALSE(MatchesStandardSize(ProductClass::Krv, INT32_MIN, INT32_MAX));
}

TEST_CASE("a record that gives measures but no paper size is marked, and may be a millimetre off a listed size") {
    WorkingSettingsRecord record{};
    record.setPaperSize(PaperCode::A4);
    CHECK_FALSE(CheckUnsetPaperSize(record));
    CHECK_FALSE(record.pdl.envelope.has(EnvelopeFlag::PaperSizeUnset));
    record.setPaperSize(PaperCode{0});
    // The check also writes to the record, setting the PaperSizeUnset flag. Its result is the
    // tolerance for later matching in tenths of a millimetre: 10 is one millimetre, and a record
    // with a size gives 0.
    CHECK(CheckUnsetPaperSize(record) == 10);
    CHECK(record.pdl.envelope.has(EnvelopeFlag::PaperSizeUnset));
}

TEST_CASE("halving, doubling, postcards and feed edges") {
    CHECK(GetHalfPaperCode(Size11x17) == Letter);
    // A size with no half gives None, whereas doubling Tabloid, which has no larger partner, gives
    // Tabloid back. Callers have to handle the two ends differently.
    CHECK(GetHalfPaperCode(Statement) == None);
    // The second argument picks which of two codes names the doubled sheet, Size11x17 or Tabloid.
    CHECK(GetDoubledPaperCode(Letter, true) == Size11x17);
    CHECK(GetDoubledPaperCode(Letter, false) == Tabloid);
    CHECK(GetDoubledPaperCode(Tabloid, true) == Tabloid);
    for (const PaperCode postcard : {Postcard, DoublePostcard, FourPostcard}) CHECK(IsPostcardPaperCode(postcard));
    CHECK_FALSE(IsPostcardPaperCode(A6));

    // The source matters as much as the size: B5 under Zepl gives 3, 2 or 4 for sources 268, 269
    // and 5.
    CHECK(GetPaperFeedCode(ProductClass::Zepl, B5, PaperSource{268}) == PaperFeedCode{3});
    CHECK(GetPaperFeedCode(ProductClass::Zepl, B5, PaperSource{269}) == PaperFeedCode{2});
    CHECK(GetPaperFeedCode(ProductClass::Zepl, A5, PaperSource{4}) == PaperFeedCode{1});
    CHECK(GetPaperFeedCode(ProductClass::Zepl, B5, PaperSource{5}) == PaperFeedCode{4});
    CHECK(GetPaperFeedCode(ProductClass::Krv, A4, PaperSource{1}) == PaperFeedCode{4});
}

TEST_CASE("each part of a perfect-bound book takes the sizes flagged for it, and two sizes always") {
    const struct {
        BindingPart part;
        PaperSizeFlag flag;
        PaperCode always[2];
    } parts[] = {
        {BindingPart::Cover, PaperSizeFlag::BindingCover, {A3, Size11x17}},
        {BindingPart::Body, PaperSizeFlag::BindingContent, {A4, Letter}},
        {BindingPart::Finished, PaperSizeFlag::FinishingSize, {A4, Letter}},
    };
    for (const auto& p : parts) {
        CAPTURE(std::to_underlying(p.part));
        DeviceRecord device = BareDevice();
        // These two sizes pass on a bare device, before any flag has been set.
        for (const PaperCode code : p.always) CHECK(IsPaperSizeAllowedForMode(device, code, p.part));
        CHECK_FALSE(IsPaperSizeAllowedForMode(device, B5, p.part));
        // Being switched on is not enough. B5 is accepted once the part's own flag is added.
        SetPaperSizeFlag(device, B5, PaperSizeFlag::On);
        CHECK_FALSE(IsPaperSizeAllowedForMode(device, B5, p.part));
        SetPaperSizeFlag(device, B5, p.flag);
        CHECK(IsPaperSizeAllowedForMode(device, B5, p.part));
    }

    // The smallest size of each part is in its range, and the largest; a tenth less or more is not.
    const struct {
        BindingPart part;
        PaperExtent smallest;
        PaperExtent largest;
    } ranges[] = {
        {BindingPart::Cover, {2570, 3640}, {3302, 4877}},
        {BindingPart::Body, {1820, 2570}, {2286, 3200}},
        {BindingPart::Finished, {1380, 2030}, {2160, 2970}},
    };
    for (const auto& r : ranges) {
        CAPTURE(std::to_underlying(r.part));
        CHECK(IsSizeInRangeForMode(r.smallest, r.part));
        CHECK(IsSizeInRangeForMode(r.largest, r.part));
        // One side at a time goes a tenth past its limit while the other stays at a valid end. For
        // a cover, 2569 by 3640 fails on width alone, so a missing test of either side would show.
        CHECK_FALSE(IsSizeInRangeForMode({r.smallest.width - 1, r.smallest.length}, r.part));
        CHECK_FALSE(IsSizeInRangeForMode({r.smallest.width, r.smallest.length - 1}, r.part));
        CHECK_FALSE(IsSizeInRangeForMode({r.largest.width + 1, r.largest.length}, r.part));
        CHECK_FALSE(IsSizeInRangeForMode({r.largest.width, r.largest.length + 1}, r.part));
    }
}

TEST_CASE("user-defined sizes are checked up to the last tenth of a millimetre") {
    DeviceRecord device = DeviceWithAllSizes(SizeClass::A4);
    // The extents below give the width first, so 2159 by 1480 is the largest width with the
    // smallest length, and both ends count as inside.
    device.userPaper = {.minLength = 1480, .maxLength = 3556, .minWidth = 1000, .maxWidth = 2159};
    CHECK(IsCustomSizeInRange(device, {2159, 1480}, PdlCode::Pcl6));
    CHECK_FALSE(IsCustomSizeInRange(device, {2970, 4200}, PdlCode::Krv));

    // With the flag on, Krv accepts sizes beyond the user limits, up to a width of 2970, while
    // Pcl6 keeps to those limits. The lower limits still hold, so a width of 999 is refused.
    device.enabled.Set(FlagId::CustomPaper);
    CHECK(IsCustomSizeInRange(device, {2970, 4200}, PdlCode::Krv));
    CHECK_FALSE(IsCustomSizeInRange(device, {2971, 4200}, PdlCode::Krv));
    CHECK_FALSE(IsCustomSizeInRange(device, {2970, 4200}, PdlCode::Pcl6));
    CHECK_FALSE(IsCustomSizeInRange(device, {999, 1480}, PdlCode::Krv));
}

TEST_CASE("only settings without a paper size are marked as such") {
    WorkingSettingsRecord settings{};
    settings.setPaperSize(A4);
    CHECK_FALSE(CheckUnsetPaperSize(settings));
    CHECK(settings.pdl.envelope.empty());

    settings.setPaperSize(None);
    CHECK(CheckUnsetPaperSize(settings) == 10);
    // Comparing the whole word shows that the mark sets bit 0 and no other envelope flag.
    CHECK(settings.pdl.envelope.word() == 1);
}

TEST_CASE("mixed sizes pair up by their feed edges") {
    using enum MixedPaperKind;
    DeviceRecord device = DeviceWithAllSizes(SizeClass::A3);
    // A pair shares one edge length: the short edge of A3 is the long edge of A4, 297 mm, and the
    // short edge of A4 is the long edge of A5, 210 mm. A4 therefore needs both feed edges to take
    // part in either pair.
    SetPaperSizeFlag(device, A3, PaperSizeFlag::ShortEdgeFeed);
    SetPaperSizeFlag(device, A4, PaperSizeFlag::LongEdgeFeed);
    SetPaperSizeFlag(device, A4, PaperSizeFlag::ShortEdgeFeed);
    SetPaperSizeFlag(device, A5, PaperSizeFlag::LongEdgeFeed);
    device.details.mixedPaper = MixedPaperMode::DifferentWidth;
    const auto kindOf = [&](PaperCode code, PrintedSides sides = PrintedSides::Unknown) {
        return LookupMixedPaperEntry(device, code, sides);
    };
    // The lookup finds nothing until the MixedPaper flag is on, yet asking directly about SameSize
    // already succeeds.
    CHECK(kindOf(A4) == MixedPaperKind::None);
    CHECK(GetMixedPaperSizeInfo(device, A6, SameSize, PrintedSides::Unknown));

    device.enabled.Set(FlagId::MixedPaper);
    // A4 could pair with A3 or A5, and on an A3 device the pair with A3 is found first. The pair
    // with A5 can still be asked for by name.
    CHECK(kindOf(A4) == A3WithA4);
    CHECK(kindOf(A6) == MixedPaperKind::None);
    CHECK(GetMixedPaperSizeInfo(device, A4, A4WithA5, PrintedSides::Two));
    CHECK(kindOf(B5) == MixedPaperKind::None);
    // Both sizes of a pair need their feed edge.
    SetPaperSizeFlag(device, B5, PaperSizeFlag::LongEdgeFeed);
    // B5 now has its long edge, but B4 has not been given the short edge that would match it.
    CHECK(kindOf(B5) == MixedPaperKind::None);
    CHECK_FALSE(GetMixedPaperSizeInfo(device, B5, B4WithB5, PrintedSides::Unknown));

    // The flags of A3 are unchanged; the size class alone rules out that pair, and A4 falls to its
    // pair with A5.
    device.sizeClass = SizeClass::A4;
    CHECK(kindOf(A4) == A4WithA5);

    // This flag brings in a separate rule for A4 with A5 that looks at the printed sides.
    device.enabled.Set(FlagId::MixedPaperA4A5);
    device.details.mixedPaperA4A5 = MixedA4A5::OneSidedOnly;
    CHECK(kindOf(A5, PrintedSides::One) == A4WithA5);
    CHECK(kindOf(A5, PrintedSides::Two) == MixedPaperKind::None);
    device.details.mixedPaperA4A5 = MixedA4A5::Unsupported;
    CHECK(kindOf(A5, PrintedSides::One) == MixedPaperKind::None);
    // When the sides are unknown the rule is not applied, so the pair is found even under
    // Unsupported.
    CHECK(kindOf(A5) == A4WithA5);

    device.details.mixedPaper = MixedPaperMode::Both;
    // When sizes of one width may mix, a size can be SameSize without a partner. Executive still
    // gets none under Both, while A6, which had no pair under DifferentWidth, gets SameSize under
    // SameWidth.
    CHECK(kindOf(B5) == SameSize);
    CHECK(kindOf(Executive) == MixedPaperKind::None);
    device.details.mixedPaper = MixedPaperMode::SameWidth;
    CHECK(kindOf(A4) == SameSize);
    CHECK(kindOf(A6) == SameSize);
}

TEST_CASE("a booklet's sheet is the output size, or twice that when the host does not spool") {
    const PdlPrivateBlock pdl{};
    DeviceRecord device = DeviceWithAllSizes(SizeClass::A3);
    for (const PaperCode code : {A3, Legal}) {
        SetPaperSizeFlag(device, code, PaperSizeFlag::Duplex);
        SetPaperSizeFlag(device, code, PaperSizeFlag::ShortEdgeFeed);
    }
    CHECK(IsBookletPaperSizeAllowed(device, A3, SpoolMode::Automatic, pdl));
    CHECK_FALSE(IsBookletPaperSizeAllowed(device, A4, SpoolMode::Automatic, pdl));
    // Legal has both flags that A3 has and is still refused, so the flags alone do not make a
    // booklet sheet.
    CHECK_FALSE(IsBookletPaperSizeAllowed(device, Legal, SpoolMode::Automatic, pdl));
    // With spooling disabled the size is doubled before the check: A4 is judged as A3, which has
    // the flags. A3 would need a sheet twice its size and is refused.
    CHECK(IsBookletPaperSizeAllowed(device, A4, SpoolMode::Disabled, pdl));
    CHECK_FALSE(IsBookletPaperSizeAllowed(device, A3, SpoolMode::Disabled, pdl));
    // A sheet that can be printed on both sides but not fed short edge first makes no booklet.
    SetPaperSizeFlag(device, B4, PaperSizeFlag::Duplex);
    CHECK_FALSE(IsBookletPaperSizeAllowed(device, B4, SpoolMode::Automatic, pdl));

    // A3 keeps its flags, but a device of the A4 class cannot take the doubled sheet, so the same
    // request now fails.
    device.sizeClass = SizeClass::A4;
    CHECK_FALSE(IsBookletPaperSizeAllowed(device, A4, SpoolMode::Disabled, pdl));
}

}  // namespace
}  // namespace velmo
