#include <array>
#include <cstring>
#include <ostream>

#include "settings/commands/TestCommands.h"
#include "support/TestContext.h"

namespace velmo {
namespace {

using enum SdkResult;
using Triple = std::array<uint32_t, 3>;

// What a caller of the two commands can see, read from the record's bytes: the colour block (item 250), the PCL6
// part's words at 0 and 40, its 16-bit field at 30 and 256 bytes at 104, and the colour flags (item 220).
constexpr size_t kPdl = offsetof(WorkingSettingsRecord, pdl);
constexpr size_t kFlagBytes[] = {36, 92, 148};
constexpr size_t kValueBytes[] = {149, 93, 37};  // in the order of the command's three values
constexpr size_t kNames[] = {40, 96, 152};
constexpr uint32_t kBit9 = 1U << 9, kBit12 = 1U << 12, kBit24 = 1U << 24;
constexpr uint32_t kQualityBits = kBit9 | kBit12 | kBit24;
constexpr uint32_t kManualColour = 1U << 1, kApplicationMatching = 1U << 23;

std::byte* Bytes(WorkingSettingsRecord& settings) {
    return reinterpret_cast<std::byte*>(&settings);
}
std::byte* Block(WorkingSettingsRecord& settings) {
    return reinterpret_cast<std::byte*>(&settings.color);
}

struct Matching {
    uint32_t icmMethod = DMICMMETHOD_NONE;
    std::array<uint8_t, 3> on{};             // bytes 36, 92, 148
    std::array<uint8_t, 3> values{3, 3, 3};  // bytes 149, 93, 37
    uint32_t quality = 0;                    // bits 9, 12 and 24 of the word at 0
    uint32_t matching = 0;                   // bits 0 and 1 of the word at 40
    uint32_t colourFlags = 0;                // bits 1 and 23 of item 220
    bool namedNone = false;                  // all three names are "None"
    uint16_t field30 = 7;
    bool profileCleared = false;  // the 256 bytes at 104 are zero
    uint32_t icmIntent = DMICM_ABS_COLORIMETRIC;

    friend bool operator==(const Matching&, const Matching&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Matching& m) {
        out << "icm " << m.icmMethod << " on " << +m.on[0] << +m.on[1] << +m.on[2] << " values " << +m.values[0] << ','
            << +m.values[1] << ',' << +m.values[2] << std::hex << " quality 0x" << m.quality << " matching 0x"
            << m.matching << " item220 0x" << m.colourFlags << std::dec << (m.namedNone ? " None" : "") << " @30 "
            << m.field30 << (m.profileCleared ? " cleared" : "") << " intent " << m.icmIntent;
        return out;
    }
};

Matching Observe(WorkingSettingsRecord& settings) {
    Matching seen{.icmMethod = settings.dm.dmICMMethod, .icmIntent = settings.dm.dmICMIntent};
    for (size_t index = 0; index < 3; ++index) {
        seen.on[index] = FieldAt<uint8_t>(Block(settings), kFlagBytes[index]);
        seen.values[index] = FieldAt<uint8_t>(Block(settings), kValueBytes[index]);
    }
    seen.namedNone =
        std::ranges::all_of(kNames, [&](size_t at) { return std::memcmp(Block(settings) + at, "None", 5) == 0; });
    seen.quality = FieldAt<uint32_t>(Bytes(settings), kPdl) & kQualityBits;
    seen.matching = FieldAt<uint32_t>(Bytes(settings), kPdl + 40) & 3;
    seen.colourFlags = FieldAt<uint32_t>(&settings.graphics) & (kManualColour | kApplicationMatching);
    seen.field30 = FieldAt<uint16_t>(Bytes(settings), kPdl + 30);
    const std::byte* profile = Bytes(settings) + kPdl + 104;
    seen.profileCleared = std::all_of(profile, profile + 256, [](std::byte b) { return b == std::byte{0}; });
    return seen;
}

/// Writes the state into the record; the names become "Photo", the profile at 104 a name of the user's own.
void Prepare(WorkingSettingsRecord& settings, const Matching& state) {
    settings.dm.dmICMMethod = state.icmMethod;
    settings.dm.dmICMIntent = state.icmIntent;
    for (size_t index = 0; index < 3; ++index) {
        StoreFieldAt<uint8_t>(Block(settings), kFlagBytes[index], state.on[index]);
        StoreFieldAt<uint8_t>(Block(settings), kValueBytes[index], state.values[index]);
        std::memcpy(Block(settings) + kNames[index], "Photo", 6);
    }
    const auto replace = [](std::byte* at, uint32_t mask, uint32_t bits) {
        StoreFieldAt<uint32_t>(at, 0, (FieldAt<uint32_t>(at) & ~mask) | bits);
    };
    replace(Bytes(settings) + kPdl, kQualityBits, state.quality);
    replace(Bytes(settings) + kPdl + 40, 3, state.matching);
    replace(reinterpret_cast<std::byte*>(&settings.graphics), kManualColour | kApplicationMatching, state.colourFlags);
    StoreFieldAt<uint16_t>(Bytes(settings), kPdl + 30, state.field30);
    std::memset(Bytes(settings) + kPdl + 104, 0, 256);
    std::memcpy(Bytes(settings) + kPdl + 104, L"Mine.icm", sizeof(L"Mine.icm"));
}

/// How a device manages colours: family A has the feature 0x40000, family B the feature 0x16002000, the classic
/// devices neither (with or without the enabled flag 0x6040000); the last two print no colours.
enum class Colours { FamilyA, FamilyB, Classic, ClassicObjective, Mono, HiddenColour };

/// The colour printer of `colour`, or the black-and-white one of `mono`, made into a device of that kind.
const TestCommands& Device(const TestCommands& colour, const TestCommands& mono, Colours colours) {
    if (colours == Colours::Mono) return mono;
    DeviceRecord& device = colour.device();
    device.enabled.Clear({FlagId::ExternalController, FlagId::TrueCms});
    device.enabled.Clear({FlagId::ObjectiveDefault2, FlagId::SpecialMonochrome});
    if (colours == Colours::FamilyA) device.enabled.Set(FlagId::ExternalController);
    if (colours == Colours::FamilyB) device.enabled.Set(FlagId::TrueCms);
    if (colours == Colours::ClassicObjective) device.enabled.Set(FlagId::ObjectiveDefault2);
    if (colours == Colours::HiddenColour) device.enabled.Set(FlagId::SpecialMonochrome);
    return colour;
}

const char* NameOf(Colours colours) {
    constexpr const char* kNamesOf[] = {"family A", "family B", "classic", "classic, 0x6040000", "mono", "0x17000800"};
    return kNamesOf[static_cast<size_t>(colours)];
}

TEST_CASE("who matches colours: each code that the device's family offers, set by the caller or by default") {
    TestCommands colour(DeviceModel::Colour), mono(DeviceModel::Mono);
    colour.SkipGate();
    mono.SkipGate();
    REQUIRE(colour.device().isColor());
    REQUIRE_FALSE(mono.device().isColor());

    // Another matcher's state, with every flag that a change clears set and the system matching colours.
    const Matching before{.icmMethod = DMICMMETHOD_DRIVER, .on = {1, 0, 1}, .quality = kQualityBits, .matching = 3};
    // A change clears all the flags, matches by none, and marks the colours as the user's own.
    const Matching set{.colourFlags = kManualColour};
    const Matching reset{};
    constexpr std::array<uint8_t, 3> kOn{1, 1, 1};
    using enum Colours;
    constexpr SdkMode kSet = SdkMode::SetValue, kReset = SdkMode::SetDefault;
    const struct {
        Colours colours;
        SdkMode mode;
        uint32_t code;
        SdkResult result;
        Matching after;  // when the command succeeds; else the record stays as it was
        uint32_t reads;  // then the code that the command tells
    } cases[] = {
        {FamilyA, kSet, 0, Ok, set, 0},
        {FamilyA, kSet, 2, Ok, {.on = kOn, .matching = 2, .colourFlags = kManualColour}, 2},
        {FamilyA, kSet, 9, Ok, {.quality = kBit24, .colourFlags = kManualColour}, 9},
        {FamilyA, kSet, 6, Unsupported},
        {FamilyA, kSet, 3, Unsupported},
        {FamilyA, kSet, 1, Unsupported},
        {FamilyA, kReset, 0, Ok, {.on = kOn, .matching = 2}, 2},
        // Family B's driver matching is the device's own: the flags stay clear.
        {FamilyB, kSet, 2, Ok, set, 2},
        {FamilyB, kSet, 9, Ok, {.quality = kBit24, .colourFlags = kManualColour, .namedNone = true}, 9},
        {FamilyB, kSet, 0, Unsupported},
        {FamilyB, kSet, 6, Unsupported},
        {FamilyB, kReset, 0, Ok, reset, 2},
        {Classic, kSet, 0, Ok, set, 0},
        {Classic, kSet, 6, Ok, {.quality = kBit12, .colourFlags = kManualColour}, 6},
        {Classic,
         kSet,
         2,
         Ok,
         {.on = kOn, .values = {4, 0, 2}, .quality = kBit9, .matching = 3, .colourFlags = kManualColour},
         2},
        {Classic, kSet, 9, Ok, {.quality = kBit24, .colourFlags = kManualColour}, 9},
        {Classic, kSet, 3, Unsupported},
        {Classic, kSet, 7, Unsupported},
        {Classic, kReset, 0, Ok, {.on = kOn, .values = {4, 0, 2}, .quality = kBit9, .matching = 3}, 2},
        {ClassicObjective,
         kSet,
         2,
         Ok,
         {.on = kOn, .values = {4, 4, 4}, .quality = kBit9, .matching = 2, .colourFlags = kManualColour},
         2},
        {ClassicObjective, kReset, 0, Ok, {.on = kOn, .values = {4, 4, 4}, .quality = kBit9, .matching = 2}, 2},
        // Without colours only the default can be set: nobody matches, and the application's matching is kept.
        {Mono, kSet, 0, Unsupported},
        {Mono, kSet, 2, Unsupported},
        {Mono, kReset, 0, Ok, {.colourFlags = kApplicationMatching}, 0},
        {HiddenColour, kSet, 9, Unsupported},
        {HiddenColour, kSet, 2, Unsupported},
        {HiddenColour, kReset, 0, Ok, {.colourFlags = kApplicationMatching}, 0},
    };
    for (const auto& row : cases) {
        CAPTURE(NameOf(row.colours));
        CAPTURE(row.mode);
        CAPTURE(row.code);
        const TestCommands& test = Device(colour, mono, row.colours);
        Prepare(test.settings(), before);
        const SdkResult result =
            row.mode == kSet ? test.Set(Fn::ColourMatchingMode, row.code) : test.Reset(Fn::ColourMatchingMode);
        CHECK(result == row.result);
        CHECK(Observe(test.settings()) == (row.result == Ok ? row.after : before));
        CHECK(test.Get(Fn::ColourMatchingMode) == (row.result == Ok ? row.reads : 3U));
    }

    SUBCASE("the size, the modes it lacks, and a missing buffer") {
        const TestCommands& test = Device(colour, mono, Classic);
        CHECK(test.Get(Fn::ColourMatchingMode, SdkMode::ValueType) == 4U);
        for (const SdkMode mode : {SdkMode::OptionCount, SdkMode::OptionList, SdkMode::Execute}) {
            CAPTURE(mode);
            CHECK(test.Get(Fn::ColourMatchingMode, mode) == std::nullopt);
            uint32_t value = 0;
            CHECK(test.Run(mode, Fn::ColourMatchingMode, SdkBuffer::Of(value)) == Unsupported);
        }
        for (const SdkMode mode : {SdkMode::ValueType, SdkMode::OptionCount, SdkMode::GetValue, SdkMode::SetValue}) {
            CAPTURE(mode);
            CHECK(test.Run(mode, Fn::ColourMatchingMode) == Failed);
        }
        CHECK(test.Run(SdkMode::SetDefault, Fn::ColourMatchingMode) == Ok);
    }

    SUBCASE("while the colour mode is greyed, a code is refused and the default still set") {
        const TestCommands& test = Device(colour, mono, Classic);
        Prepare(test.settings(), before);
        test.item(SettingId::ColorMode).SetEnabled(false);
        CHECK(test.Set(Fn::ColourMatchingMode, 0) == Disabled);
        CHECK(test.Set(Fn::ColourMatchingMode, 3) == Disabled);
        CHECK(Observe(test.settings()) == before);
        CHECK(test.Reset(Fn::ColourMatchingMode) == Ok);
        CHECK(Observe(test.settings()).quality == kBit9);
    }
}

TEST_CASE("who matches colours is set only where the settings have their items, and the default always") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto context = MakeTestContext(printer, kPlainRequest);
    REQUIRE(context->userData().conflict() == nullptr);
    uint32_t code = 0;
    CHECK(RunSdkCommand(*context, SdkMode::SetValue, Fn::ColourMatchingMode, SdkBuffer::Of(code)) == Failed);
    CHECK(RunSdkCommand(*context, SdkMode::SetDefault, Fn::ColourMatchingMode, {}) == Ok);
}

TEST_CASE("the matching intents of the three objects are set while the driver matches, from the family's list") {
    TestCommands colour(DeviceModel::Colour), mono(DeviceModel::Mono);
    colour.SkipGate();
    mono.SkipGate();
    const uint32_t defaultIntent = colour.context().defaultSettings().dm.dmICMIntent;
    REQUIRE(defaultIntent != DMICM_ABS_COLORIMETRIC);

    using enum Colours;
    constexpr SdkMode kSet = SdkMode::SetValue, kReset = SdkMode::SetDefault;
    constexpr uint16_t kSrgb = 65531;
    const struct {
        Colours colours;
        uint32_t quality;   // the matching that was chosen, as the word at 0
        uint32_t matching;  // and the word at 40
        SdkMode mode;
        Triple intents;
        SdkResult result;
        std::array<uint8_t, 3> values{};  // when the command succeeds
        uint16_t field30 = 7;
    } cases[] = {
        // Family A: while the driver matches, its four intents.
        {FamilyA, 0, 3, kSet, {3, 2, 1}, Ok, {3, 2, 1}},
        {FamilyA, 0, 3, kSet, {0, 0, 0}, Ok, {0, 0, 0}},
        {FamilyA, 0, 1, kSet, {0, 0, 0}, Disabled},
        {FamilyA, kBit24, 3, kSet, {0, 0, 0}, Disabled},
        {FamilyA, 0, 3, kSet, {4, 0, 0}, Unsupported},
        {FamilyA, 0, 3, kSet, {0, 0, 5}, Unsupported},
        {FamilyA, 0, 3, kReset, {}, Ok, {0, 0, 0}},
        {FamilyA, 0, 1, kReset, {}, Disabled},
        // Family B: unless the device matches.
        {FamilyB, 0, 1, kSet, {4, 0, 2}, Ok, {4, 0, 2}},
        {FamilyB, kBit24, 0, kSet, {0, 0, 0}, Disabled},
        {FamilyB, 0, 0, kSet, {3, 0, 0}, Unsupported},
        {FamilyB, 0, 0, kSet, {0, 5, 0}, Unsupported},
        {FamilyB, 0, 1, kReset, {}, Ok, {4, 4, 4}},
        {FamilyB, kBit24, 0, kReset, {}, Disabled},
        // The classic devices: while the driver matches by object; the general and the vivid intent take sRGB.
        {Classic, kBit9, 3, kSet, {1, 0, 2}, Ok, {1, 0, 2}},
        {Classic, kBit9, 3, kSet, {5, 1, 0}, Ok, {5, 1, 0}, kSrgb},
        {Classic, kBit9, 3, kSet, {0, 0, 4}, Ok, {0, 0, 4}, kSrgb},
        {Classic, 0, 3, kSet, {0, 0, 0}, Disabled},
        {Classic, kBit9 | kBit12, 3, kSet, {0, 0, 0}, Disabled},
        {Classic, kBit9 | kBit24, 3, kSet, {0, 0, 0}, Disabled},
        {Classic, kBit9, 3, kSet, {3, 0, 0}, Unsupported},
        {Classic, kBit9, 3, kSet, {0, 0, 6}, Unsupported},
        {Classic, kBit9, 3, kSet, {260, 0, 0}, Unsupported},
        {Classic, kBit9, 2, kReset, {}, Ok, {4, 0, 2}},
        {Classic, kBit12 | kBit9, 2, kReset, {}, Disabled},
        {ClassicObjective, kBit9, 3, kReset, {}, Ok, {4, 4, 4}},
        // Without colours there is nothing to match.
        {Mono, kBit9, 3, kSet, {0, 0, 0}, Unsupported},
        {Mono, kBit9, 3, kReset, {}, Unsupported},
        {HiddenColour, kBit9, 3, kSet, {0, 0, 0}, Unsupported},
    };
    for (const auto& row : cases) {
        CAPTURE(NameOf(row.colours));
        CAPTURE(row.quality);
        CAPTURE(row.matching);
        CAPTURE(row.mode);
        CAPTURE(row.intents);
        const TestCommands& test = Device(colour, mono, row.colours);
        const Matching before{.values = {1, 2, 0}, .quality = row.quality, .matching = row.matching};
        Prepare(test.settings(), before);
        const SdkResult result = row.mode == kSet ? test.Set<Triple>(Fn::ColourMatchingIntents, row.intents)
                                                  : test.Reset(Fn::ColourMatchingIntents);
        CHECK(result == row.result);
        Matching after = before;
        if (row.result == Ok) {
            // The values replace the user's own profile, and the second alternative of the general intent.
            after.values = row.values;
            after.matching = row.matching & ~1U;
            after.profileCleared = true;
            after.field30 = row.field30;
            if (row.mode == kReset) after.icmIntent = defaultIntent;
            // Which is the classic devices' default, unless the enabled flag 0x6040000 rules it out.
            if (row.mode == kReset && row.colours == Classic) after.matching |= 1;
        }
        CHECK(Observe(test.settings()) == after);
    }

    SUBCASE("the intents are told as the record holds them, and not when one is beyond the caller's codes") {
        const TestCommands& test = Device(colour, mono, Classic);
        Prepare(test.settings(), {.values = {1, 2, 0}});
        CHECK(test.Get(Fn::ColourMatchingIntents, SdkMode::ValueType) == 12U);
        CHECK(test.Get<Triple>(Fn::ColourMatchingIntents) == Triple{1, 2, 0});
        Prepare(test.settings(), {.values = {4, 5, 0}});
        Triple untouched{9, 9, 9};
        CHECK(test.Run(SdkMode::GetValue, Fn::ColourMatchingIntents, SdkBuffer::Of(untouched)) == Unsupported);
        CHECK(untouched == Triple{9, 9, 9});
        CHECK(test.Get<Triple>(Fn::ColourMatchingIntents, SdkMode::OptionCount) == std::nullopt);
        CHECK(test.Run(SdkMode::GetValue, Fn::ColourMatchingIntents) == Failed);
        CHECK(test.Run(SdkMode::SetValue, Fn::ColourMatchingIntents) == Failed);
    }
}

}  // namespace
}  // namespace velmo
