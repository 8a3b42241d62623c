/*
 * Checks how SNMP answers become an SnmpDeviceSummary at three depths: single answers built by
 * hand, walks of one subtree, and a manager's walk over several modes. The first cases pass an
 * SnmpVarBind straight to ApplySnmpAnswer, so they need no agent. The later ones keep a
 * ScriptedDevice in scope, which supplies the answers although no call receives it. A summary
 * carries state from one answer to the next, so the order of calls within a case matters.
 */
#include <cstring>
#include <string>

#include "device/ScriptedDevice.h"
#include "devinfo/SnmpManager.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using device::ScriptedDevice;

constexpr char kAgent[] = "10.0.0.9";

// The type tag and the union member must agree, since the tag tells a reader which member is
// valid. The name stays empty because callers pass the kind of object separately.
SnmpVarBind NumberAnswer(AsnInteger value) {
    SnmpVarBind answer{};
    answer.value.asnType = ASN_INTEGER;
    answer.value.asnValue.number = value;
    return answer;
}

// The answer points into the caller's text instead of owning a copy, and FALSE marks the bytes as
// not allocated by the SNMP library. The string must therefore outlive the answer, and the
// non-const reference keeps temporaries out. The length leaves out the terminating null.
SnmpVarBind TextAnswer(std::string& text) {
    SnmpVarBind answer{};
    answer.value.asnType = ASN_OCTETSTRING;
    answer.value.asnValue.string = {reinterpret_cast<BYTE*>(text.data()), static_cast<UINT>(text.size()), FALSE};
    return answer;
}

bool Contains(std::string_view value, std::string_view pattern) {
    return SnmpValueContains({reinterpret_cast<const BYTE*>(value.data()), value.size()}, pattern);
}

TEST_CASE("a pattern is found in the value without regard to the case of its letters") {
    CHECK(Contains("Velmo Quillet C500", "velmo"));
    CHECK(Contains("colorant cyan", "Cyan"));
    CHECK(Contains("anything", ""));
    // The value ends one letter before the pattern does, so a partial match at the end must not
    // count.
    CHECK_FALSE(Contains("Duple", "Duplex"));
    CHECK_FALSE(Contains(std::string(259, 'x') + "HDD", "HDD"));  // only the first 259 bytes are compared
    // The last place where a match still fits: 256 bytes of filler and 3 of pattern make exactly
    // 259.
    CHECK(Contains(std::string(256, 'x') + "HDD", "HDD"));
}

TEST_CASE("media path sizes in ten-thousandths of an inch are truncated to micrometres before they are compared") {
    struct Case {
        AsnInteger feed;
        bool a3;
    };
    // The two values lie on either side of the 420000 micrometre limit. One unit is 2.54
    // micrometres, so 165355 gives 420001.7, cut to 420001, and 165354 gives 419999.16, cut to
    // 419999. Rounding to the nearest would give 420002 and 419999.
    for (const Case sample : {Case{165355, true}, Case{165354, false}}) {
        CAPTURE(sample.feed);
        SnmpDeviceSummary summary;
        // The unit has to arrive before the size, because the size is converted by the flag that
        // this answer clears.
        ApplySnmpAnswer(NumberAnswer(3), &summary, 1, SnmpWalkMode::MediaPathSizes);
        CHECK((summary.flags & SnmpFlag::Micrometres) == 0);
        ApplySnmpAnswer(NumberAnswer(sample.feed), &summary, 2, SnmpWalkMode::MediaPathSizes);
        CHECK(((summary.flags & SnmpFlag::FeedsA3) != 0) == sample.a3);
    }
    SnmpDeviceSummary narrow;
    ApplySnmpAnswer(NumberAnswer(420000), &narrow, 2, SnmpWalkMode::MediaPathSizes);
    // The first size meets its limit exactly and the second misses its own by one micrometre, so
    // the A3 bit must not survive on one good dimension.
    ApplySnmpAnswer(NumberAnswer(296999), &narrow, 3, SnmpWalkMode::MediaPathSizes);
    CHECK((narrow.flags & SnmpFlag::FeedsA3) == 0);
}

TEST_CASE("each walk's numbers change only the bits of their own rule") {
    struct Case {
        SnmpWalkMode mode;
        uint32_t kind;
        AsnInteger value;
        uint32_t flags;
    };
    constexpr uint32_t kInitial = SnmpFlag::Initial;
    // Some bits start set and are cleared by evidence, such as Monochrome by a colorant value of
    // 4, while Stitcher and AddIn start clear and are set. Rows that expect kInitial hold a kind
    // or value that must have no effect.
    const Case cases[] = {
        {SnmpWalkMode::Colorants, 2, 4, kInitial & ~SnmpFlag::Monochrome},
        {SnmpWalkMode::Colorants, 1, 3, kInitial},
        {SnmpWalkMode::MediaPathTypes, 1, 3, kInitial & ~SnmpFlag::NoDuplex},
        {SnmpWalkMode::MediaPathTypes, 2, 4, kInitial & ~SnmpFlag::NoDuplex},
        {SnmpWalkMode::MediaPathTypes, 1, 5, kInitial},
        {SnmpWalkMode::Storage, 2, 4, kInitial & ~SnmpFlag::NoHardDisk},
        {SnmpWalkMode::Storage, 1, 3, kInitial},
        {SnmpWalkMode::Finisher, 1, 3, kInitial | SnmpFlag::Stitcher},
        {SnmpWalkMode::Finisher, 2, 3, kInitial},
        {SnmpWalkMode::Finisher, 1, 4, kInitial},
        {SnmpWalkMode::AddIn, 1, 1, kInitial | SnmpFlag::AddIn},
        {SnmpWalkMode::AddIn, 1, 2, kInitial},
        {SnmpWalkMode::Identity, 1, 1, kInitial},
    };
    for (const Case& sample : cases) {
        CAPTURE(static_cast<int>(sample.mode));
        CAPTURE(sample.kind);
        CAPTURE(sample.value);
        SnmpDeviceSummary summary;
        ApplySnmpAnswer(NumberAnswer(sample.value), &summary, sample.kind, sample.mode);
        // Comparing the whole word, not one bit, also catches a rule that touches a bit of another
        // walk.
        CHECK(summary.flags == sample.flags);
    }
}

TEST_CASE("identification answers keep the first model text, unless the other vendor's object answers") {
    std::string maker = "Velmo private";
    std::string description = "Velmo C500 PS";
    std::string other = "Other 641";
    SnmpDeviceSummary summary;
    ApplySnmpAnswer(TextAnswer(description), &summary, 2, SnmpWalkMode::Identity);
    CHECK(summary.flags == (SnmpFlag::Initial | SnmpFlag::Maker));
    // Kind 1 arrives after kind 2 has filled the model text, so it must leave that text alone;
    // kind 3 below replaces it.
    ApplySnmpAnswer(TextAnswer(maker), &summary, 1, SnmpWalkMode::Identity);
    CHECK(std::string(summary.modelText) == description);
    ApplySnmpAnswer(TextAnswer(other), &summary, 3, SnmpWalkMode::Identity);
    CHECK(std::string(summary.modelText) == other);
    CHECK((summary.flags & SnmpFlag::OtherVendor) != 0);

    std::string longText(80, 'm');
    SnmpDeviceSummary bounded;
    ApplySnmpAnswer(TextAnswer(longText), &bounded, 3, SnmpWalkMode::Identity);
    // The 80 letters are cut to 63, and strlen also relies on the terminator being there.
    CHECK(std::strlen(bounded.modelText) == 63);

    // Answers of other types tell nothing.
    SnmpVarBind nothing{};
    nothing.value.asnType = ASN_NULL;
    SnmpDeviceSummary untouched;
    ApplySnmpAnswer(nothing, &untouched, 1, SnmpWalkMode::Colorants);
    CHECK(untouched.flags == SnmpFlag::Initial);
}

// The fourth object lies in the next column and holds 3, a value that counts as a tray, so a walk
// that ran past the subtree would report 3 trays instead of 2.
TEST_CASE("a walk reads every object of the subtree and stops at its end") {
    const ScriptedDevice device(
        "snmp .1.3.6.1.2.1.43.8.2.1.2.1.1 = int 3\n"
        "snmp .1.3.6.1.2.1.43.8.2.1.2.1.2 = int 4\n"
        "snmp .1.3.6.1.2.1.43.8.2.1.2.1.3 = int 1\n"
        "snmp .1.3.6.1.2.1.43.8.2.1.3.1.1 = int 3\n");
    const SnmpOidEntry trays = SnmpWalkList(SnmpWalkMode::InputTrays)[0];
    SnmpDeviceSummary summary;
    // A stale count shows that the walk starts counting afresh: adding to it would give 11.
    summary.automaticTrays = 9;
    REQUIRE(SnmpWalkOid(&trays, SnmpWalkMode::InputTrays, kAgent, &summary));
    CHECK(summary.automaticTrays == 2);
    // The vendor bit changes which tray types count, so the same three answers now yield 1. A
    // count carried over from the first walk would make it 3.
    summary.flags |= SnmpFlag::OtherVendor;
    REQUIRE(SnmpWalkOid(&trays, SnmpWalkMode::InputTrays, kAgent, &summary));
    CHECK(summary.automaticTrays == 1);
}

TEST_CASE("an agent that repeats an identifier does not keep the walk going") {
    const ScriptedDevice device(
        "snmp .1.3.6.1.2.1.43.8.2.1.2.1.1 = int 3\n"
        "snmp .1.3.6.1.2.1.43.8.2.1.2.1.2 = int 3\n"
        "snmp .1.3.6.1.2.1.43.8.2.1.2.1.2 = int 3\n"
        "snmp .1.3.6.1.2.1.43.8.2.1.2.1.3 = int 3\n");
    const SnmpOidEntry trays = SnmpWalkList(SnmpWalkMode::InputTrays)[0];
    SnmpDeviceSummary summary;
    CHECK(SnmpWalkOid(&trays, SnmpWalkMode::InputTrays, kAgent, &summary));
    // The walk ends at the repeated identifier and still succeeds. Skipping only the repeat would
    // give 3, and counting every line would give 4.
    CHECK(summary.automaticTrays == 2);
}

TEST_CASE("an agent that cannot be reached fails only the walks that must answer") {
    const auto identity = SnmpWalkList(SnmpWalkMode::Identity);
    SnmpDeviceSummary summary;
    // The test case runs afresh for each subcase, so each gets a new summary and the checks after
    // the last subcase run every time.
    SUBCASE("no agent") {
        CHECK(SnmpWalkOid(&identity[0], SnmpWalkMode::Identity, kAgent, &summary));
        CHECK_FALSE(SnmpWalkOid(&identity[1], SnmpWalkMode::Identity, kAgent, &summary));
        CHECK(SnmpWalkOid(&identity[2], SnmpWalkMode::Identity, kAgent, &summary));
        CHECK_FALSE(SnmpManager(kAgent).Walk(SnmpWalkMode::Identity, summary));
    }
    SUBCASE("an agent that does not answer") {
        const ScriptedDevice device("snmp silent = 1\nsnmp .1.3.6.1.2.1.1.1.0 = text Velmo C500\n");
        // Entry 0 tolerates a missing agent but not a silent one.
        CHECK_FALSE(SnmpWalkOid(&identity[0], SnmpWalkMode::Identity, kAgent, &summary));
    }
    SUBCASE("another community") {
        const ScriptedDevice device("snmp community = public\nsnmp .1.3.6.1.2.1.1.1.0 = text Velmo C500\n");
        CHECK_FALSE(SnmpWalkOid(&identity[1], SnmpWalkMode::Identity, kAgent, &summary));
    }
    CHECK_FALSE(SnmpWalkOid(nullptr, SnmpWalkMode::Identity, kAgent, &summary));
    CHECK_FALSE(SnmpWalkOid(&identity[1], SnmpWalkMode::Identity, nullptr, &summary));
    // A failed walk must leave the flags as they were.
    CHECK(summary.flags == SnmpFlag::Initial);
}

TEST_CASE("a device described by the Printer MIB alone") {
    const ScriptedDevice device(
        "snmp .1.3.6.1.2.1.1.1.0 = text Other Laser 40\n"
        "snmp .1.3.6.1.2.1.25.2.1.4 = int 4\n"
        "snmp .1.3.6.1.2.1.43.10.2.1.6.1.1 = int 4\n"
        "snmp .1.3.6.1.2.1.43.13.4.1.3.1.1 = int 4\n"
        "snmp .1.3.6.1.2.1.43.13.4.1.5.1.1 = int 431800\n"
        "snmp .1.3.6.1.2.1.43.13.4.1.6.1.1 = int 297000\n"
        "snmp .1.3.6.1.2.1.43.13.4.1.10.1.1 = text Duplex path\n"
        "snmp .1.3.6.1.2.1.43.30.1.1.2.1.1 = int 3\n");
    // Identity is listed ahead of InputTrays because the vendor bit it can set affects the tray
    // count. The script has no tray objects, and the walk must succeed all the same.
    const SnmpWalkMode modes[] = {SnmpWalkMode::Identity,       SnmpWalkMode::Colorants, SnmpWalkMode::MediaPathSizes,
                                  SnmpWalkMode::MediaPathTypes, SnmpWalkMode::Storage,   SnmpWalkMode::Finisher,
                                  SnmpWalkMode::InputTrays};
    SnmpDeviceSummary summary;
    REQUIRE(SnmpManager(kAgent).Walk(modes, summary));
    CHECK(std::string(summary.modelText) == "Other Laser 40");
    // Monochrome, NoDuplex and NoHardDisk must all have been cleared. FeedsA3 holds with the
    // second size exactly at its limit of 297000, one above the value that failed earlier.
    CHECK(summary.flags == (SnmpFlag::Micrometres | SnmpFlag::FeedsA3 | SnmpFlag::Stitcher));
}

}  // namespace
}  // namespace velmo
