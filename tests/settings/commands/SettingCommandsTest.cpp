/*
 * Sends the settings commands through TestCommands and checks what they answer and what they leave
 * in the settings record, the device record and the printer's store. A command is a mode with a
 * function number and mostly a buffer; Set, Get, Reset and List wrap Run for the usual modes. Many
 * tests write a record directly to play a caller who bypasses the items, and call Reload, Refit or
 * Rebuild where the items or the device's abilities must follow such a change. The driver data are
 * shared between contexts, so tests that edit them put the old value back through a ScopeExit.
 * Values that no command would give, such as 77 or a run of x's, show whether a buffer was
 * written.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "base/ScopeExit.h"
#include "context/PDLUserData.h"
#include "core/customization/CustomValueId.h"
#include "core/customization/PreConfigStatus.h"
#include "datacompiler/TokenFileWriter.h"
#include "device/MailboxSet.h"
#include "device/ScriptedDevice.h"
#include "device/accounts/AccountRecord.h"
#include "device/media/PaperTypes.h"
#include "devicetype/DeviceTypeStore.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/DeviceInformationRecord.h"
#include "devinfo/PCConfiguration.h"
#include "ids/CommonChoices.h"
#include "ids/Finishing.h"
#include "settings/PaperSourceOverrides.h"
#include "settings/commands/CommandForms.h"
#include "settings/commands/DeviceTypeValues.h"
#include "settings/commands/TestCommands.h"
#include "settings/commands/topics/AccountValues.h"
#include "settings/commands/topics/CenterFoldQuery.h"
#include "settings/commands/topics/WatermarkCommands.h"
#include "settings/items/finishing/FoldItems.h"
#include "support/DataFiles.h"
#include "support/ImportRedirect.h"
#include "support/ScopedMeasurement.h"
#include "support/TestContext.h"
#include "support/TestDevice.h"
#include "support/TestPrinter.h"
#include "support/Threads.h"

namespace velmo {
namespace {

using enum SdkResult;
using Triple = std::array<uint32_t, 3>;

// Each row sets a value, reads the word at its offset and compares the masked bits, so the place
// in the record is tested and not just the round trip. For 0x100C9 the value n stands for the nth
// bit from bit 20: 6 gives bit 25, which is 0x2000000.
TEST_CASE("switches and choices land in their bits of the record") {
    TestCommands test;
    test.SkipGate();
    const struct {
        uint32_t function;
        uint32_t value;
        size_t offset;  // of a word in the record
        uint32_t mask;
        uint32_t bits;
    } cases[] = {
        {0x10047, 1, offsetof(WorkingSettingsRecord, job), 0x80000, 0x80000},
        {0x100C9, 6, offsetof(WorkingSettingsRecord, page), 0x3F00000, 0x2000000},
        {0x100C9, 1, offsetof(WorkingSettingsRecord, page), 0x3F00000, 0x100000},
        {0x10113, 1, offsetof(WorkingSettingsRecord, page), 0x80000, 0x80000},
        {0x1001A, 0, offsetof(WorkingSettingsRecord, graphics), 0x800, 0},
        {0x1001B, 2, offsetof(WorkingSettingsRecord, graphics), 0x400, 0},
        {0x1001F, 1, offsetof(WorkingSettingsRecord, graphics), 0x18000, 0x18000},
        {0x10063, 1, offsetof(WorkingSettingsRecord, pdl) + 372, 0x140, 0x40},
        {0x100E1, 1, offsetof(WorkingSettingsRecord, pdl) + 372, 0x140, 0x140},
        {0x1001C, 0, offsetof(WorkingSettingsRecord, pdl) + 415, 0xFF, 1},
        {0x100E3, 1, offsetof(WorkingSettingsRecord, pdl) + 2420, 0x3, 0x1},
        {0x101AB, 1, offsetof(WorkingSettingsRecord, pdl) + 2420, 0x40, 0x40},
        {0x101A1, 3, offsetof(WorkingSettingsRecord, pdl) + 2437, 0xFF, 3},
    };
    // The rows share one record, so their order counts. The row for 0x10063 leaves 0x40 in the
    // word at pdl + 372, and the next one adds 0x100 to it and expects 0x140; swapped, both would
    // fail.
    for (const auto& row : cases) {
        CAPTURE(row.function);
        CHECK(test.Set(Fn{row.function}, row.value) == Ok);
        CHECK((*LoadAt<uint32_t>(BytesOf(test.settings()), row.offset) & row.mask) == row.bits);
        // 7 is out of range for every row. The layout function answers Failed where the others
        // answer Unsupported, and the read after it shows that the refused value did not replace
        // the one just stored.
        CHECK(test.Set(Fn{row.function}, 7) == (row.function == 0x100C9 ? Failed : Unsupported));
        CHECK(test.Get(Fn{row.function}) == row.value);
    }
    CHECK(test.Reset(Fn::ThreeWaySwitch) == Ok);
    CHECK(test.Get(Fn::ThreeWaySwitch) == 2U);
    CHECK(test.Reset(Fn::EDocDespoolPrint) == Unsupported);
}

TEST_CASE("the constant answers tell their size and value, refuse a change, and need a buffer to answer") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    const std::pair<uint32_t, uint32_t> constants[] = {
        {0x10000, 0x50000}, {0x1004E, 0x20032}, {0x1010E, 255},        {0x100CA, 1},
        {0x1010A, 1},       {0x1016D, 0x10000}, {0x1004A, 0xFFFFFFFF},
    };
    // Each constant is put through the same five questions: its size is 4 bytes, its value is
    // fixed, a read without a buffer fails, and neither a change, even to the value it already
    // has, nor a reset is supported.
    for (const auto& [function, answer] : constants) {
        CAPTURE(function);
        CHECK(test.Get(Fn{function}, SdkMode::ValueType) == 4U);
        CHECK(test.Get(Fn{function}) == answer);
        CHECK(test.Run(SdkMode::GetValue, Fn{function}) == Failed);
        CHECK(test.Set(Fn{function}, answer) == Unsupported);
        CHECK(test.Reset(Fn{function}) == Unsupported);
    }
    // Ids that no layer answers, and ids that the table refuses for the layers that know them.
    for (const uint32_t refused : {0x10005U, 0x1001DU, 0x10017U, 0x10018U, 0x100DDU}) {
        CAPTURE(refused);
        // Every mode is given a valid buffer, so the refusal can come from the function number
        // alone and not from a missing argument.
        for (const SdkMode mode : {SdkMode::ValueType, SdkMode::GetValue, SdkMode::SetValue, SdkMode::SetDefault}) {
            uint32_t value = 0;
            CHECK(test.Run(mode, Fn{refused}, SdkBuffer::Of(value)) == Unsupported);
        }
    }
}

TEST_CASE("a program's own layout is the lowest of its six bits, and a change of it keeps the other page flags") {
    TestCommands test;
    test.SkipGate();
    const size_t page = offsetof(WorkingSettingsRecord, page);
    const auto flags = [&] { return *LoadAt<uint32_t>(BytesOf(test.settings()), page); };
    const auto store = [&](uint32_t word) { StoreAt(WritableBytesOf(test.settings()), page, word); };
    // kOthers has one bit just below the six layout bits and one at the bottom of the word. A
    // shift or a mask that is off by one would disturb bit 19.
    constexpr uint32_t kLayoutBits = 0x3F00000, kOthers = 0x80001;
    // The answer is the position of the lowest set bit, counted from 1 at bit 20. For 0x1200000
    // bits 21 and 24 are set; the lower is 21, so the answer is 2. With all six bits set it is 1,
    // and with none it is 0.
    for (const auto& [bits, told] :
         {std::pair{0U, 0U}, {0x200000U | 0x1000000U, 2U}, {0x1000000U, 5U}, {0x2000000U, 6U}, {0x3F00000U, 1U}}) {
        CAPTURE(bits);
        store(kOthers | bits);
        CHECK(test.Get(Fn::LayoutSelection) == told);
    }
    // Bits 20 and 25 are set at once here, and choosing 3 must replace both with bit 22 alone.
    // Merely adding the new bit would leave 20 as the lowest, and the layout would still read as
    // 1.
    store(kOthers | 0x2100000);
    REQUIRE(test.Set(Fn::LayoutSelection, 3) == Ok);
    CHECK(flags() == (kOthers | 0x400000));
    REQUIRE(test.Set(Fn::LayoutSelection, 0) == Ok);
    CHECK(flags() == kOthers);
    // Bit 23, layout 4, has to survive a refused 7, so the old bits may not be cleared before the
    // value has been checked.
    store(kOthers | 0x800000);
    CHECK(test.Set(Fn::LayoutSelection, 7) == Failed);
    CHECK(flags() == (kOthers | 0x800000));
    REQUIRE(test.Reset(Fn::LayoutSelection) == Ok);
    CHECK((flags() & kLayoutBits) == 0);
    CHECK(flags() == kOthers);
}

TEST_CASE("a booklet laid out by the program takes the device's own booklet off, and only when it is switched on") {
    TestCommands test;
    test.SkipGate();
    const size_t output = offsetof(WorkingSettingsRecord, pdl) + 372;
    const auto outputFlags = [&] { return *LoadAt<uint32_t>(BytesOf(test.settings()), output); };
    // Both bits lie in the same word. kCallerSwitch belongs to another switch and is set from the
    // start, so that the test notices a command that rewrites the whole word.
    constexpr uint32_t kDeviceBooklet = 0x400000, kCallerSwitch = 0x40;
    StoreAt(WritableBytesOf(test.settings()), output, kDeviceBooklet | kCallerSwitch);
    // Switching off what is already off is the case in which the device's booklet must stay; the
    // refused 2 must not take it off either. The bit goes with the change to 1 and nothing here
    // brings it back.
    REQUIRE(test.Set(Fn::AppBooklet, 0) == Ok);
    CHECK(outputFlags() == (kDeviceBooklet | kCallerSwitch));
    CHECK(test.Set(Fn::AppBooklet, 2) == Unsupported);
    CHECK(outputFlags() == (kDeviceBooklet | kCallerSwitch));
    CHECK(test.Get(Fn::AppBooklet) == 0U);
    REQUIRE(test.Set(Fn::AppBooklet, 1) == Ok);
    CHECK(outputFlags() == kCallerSwitch);
    CHECK(test.Get(Fn::AppBooklet) == 1U);
    REQUIRE(test.Reset(Fn::AppBooklet) == Ok);
    CHECK(test.Get(Fn::AppBooklet) == 0U);
}

TEST_CASE(
    "the defaults of the program's own switches clear only their own bit, and its choice goes back to the first") {
    TestCommands test;
    test.SkipGate();
    const size_t pdl = offsetof(WorkingSettingsRecord, pdl);
    const auto word = [&](size_t at) { return *LoadAt<uint32_t>(BytesOf(test.settings()), pdl + at); };
    const struct {
        uint32_t function;
        size_t offset;
        uint32_t bit;
    } switches[] = {{0x10063, 372, 0x40}, {0x100E1, 372, 0x100}, {0x101AB, 2420, 0x40}};
    for (const auto& [function, offset, bit] : switches) {
        CAPTURE(function);
        // The word starts with the bits of both switches at 372 and two more that belong to
        // neither. The reset of 0x10063 turns 0x80141 into 0x80101: bit 0x40 goes and the rest
        // stays.
        StoreAt(WritableBytesOf(test.settings()), pdl + offset, uint32_t{0x141 | 0x80000});
        REQUIRE(test.Reset(Fn{function}) == Ok);
        CHECK(word(offset) == ((0x141 | 0x80000) & ~bit));
        CHECK(test.Get(Fn{function}) == 0U);
    }

    // The choice is a single byte of the record, reached by its offset so that the test can store
    // values the command itself refuses.
    uint8_t& choice = *(reinterpret_cast<uint8_t*>(&test.settings()) + pdl + 2437);
    choice = 0;  // as no choice of the program's
    uint32_t told = 9;
    CHECK(test.Run(SdkMode::GetValue, Fn::CallerChoice, SdkBuffer::Of(told)) == Unsupported);
    choice = 2;
    // 0 and 4 lie on either side of the range 1 to 3. Both are refused, and the stored 2 stays.
    for (const uint32_t refused : {0U, 4U}) {
        CHECK(test.Set(Fn::CallerChoice, refused) == Unsupported);
        CHECK(choice == 2);
    }
    REQUIRE(test.Reset(Fn::CallerChoice) == Ok);
    CHECK(choice == 1);
}

TEST_CASE("the colour class is told by the driver's language") {
    TestCommands test;
    test.SkipGate();
    // The reference leads into the driver data and not into a copy, so each assignment to it
    // changes what the next command sees.
    PdlCode& language = test.context().core().editableDriverData()->pdl.code;
    const ScopeExit restore{[&language, original = language] { language = original; }};
    using enum PdlCode;
    // Two pairs of languages share no answer by number, but Pcl5e, Zepl4 and Trusk all tell 1. The
    // class is read afresh for each language, so no earlier answer may be kept.
    for (const auto& [code, told] : {std::pair{Pcl5e, 1U}, {Pcl6, 2U}, {Pcl5c, 3U}, {Zepl4, 1U}, {Trusk, 1U}}) {
        CAPTURE(std::to_underlying(code));
        language = code;
        CHECK(test.Get(Fn::ColourClass, SdkMode::ValueType) == 4U);
        CHECK(test.Get(Fn::ColourClass) == told);
        CHECK(test.Set(Fn::ColourClass, told) == Unsupported);
    }
}

TEST_CASE("the rendering depth is told by the driver's language, and a depth of one bit is for PCL 5 alone") {
    TestCommands test;
    test.SkipGate();
    // The driver data are shared by the printer's contexts.
    PdlCode& language = test.context().core().editableDriverData()->pdl.code;
    const ScopeExit restore{[&language, original = language] { language = original; }};
    GraphicsSettings& graphics = test.settings().graphics;
    Flags<Pcl6Flag>& pcl6 = test.settings().pdl.pcl6.flags;
    const struct {
        PdlCode language;
        uint8_t bits;
        GraphicsMode mode;
        bool oneBit;
        uint32_t told;
    } reads[] = {
        {PdlCode::Pcl6, 24, GraphicsMode::Raster, true, 3},
        {PdlCode::Pcl6, 1, GraphicsMode::Auto, true, 2},
        {PdlCode::Pcl5e, 1, GraphicsMode::Raster, true, 1},
        {PdlCode::Pcl5e, 1, GraphicsMode::Raster, false, 2},
        {PdlCode::Pcl5e, 1, GraphicsMode::Auto, false, 1},
        {PdlCode::Pcl5e, 1, GraphicsMode::Vector, false, 2},
        // A language that has no one-bit depth of its own tells one bit from colour, rather than nothing.
        {PdlCode::Pcl5c, 1, GraphicsMode::Auto, true, 2},
    };
    // The depth comes from several fields together. For Pcl5e with one bit per pixel, the raster
    // mode tells 1 with the one-bit switch and 2 without it, the automatic mode tells 1 even
    // without it, and the vector mode tells 2. Pcl6 does not tell 1 in either of its rows,
    // although the switch is on in both.
    for (const auto& row : reads) {
        CAPTURE(row.told);
        language = row.language;
        graphics.bitsPerPixel = row.bits;
        graphics.mode = row.mode;
        pcl6.Assign(Pcl6Flag::OneBitRendering, row.oneBit);
        CHECK(test.Get(Fn::ColourOutputMode) == row.told);
    }

    // In Pcl6, depth 1 is not supported at all, while depth 2 exists but is disabled at 1200 dots
    // per inch and taken at 600. The two refusals are kept apart: Unsupported for a value the
    // language lacks, Disabled for one that the present settings forbid.
    language = PdlCode::Pcl6;
    graphics = {.resolution = 1200, .mode = GraphicsMode::Raster, .bitsPerPixel = 24, .surfaceBitsPerPixel = 24};
    CHECK(test.Set(Fn::ColourOutputMode, 1) == Unsupported);
    CHECK(test.Set(Fn::ColourOutputMode, 2) == Disabled);
    graphics.resolution = 600;
    CHECK(test.Set(Fn::ColourOutputMode, 3) == Ok);
    CHECK(test.Set(Fn::ColourOutputMode, 2) == Ok);
    // In Pcl6 one bit per pixel goes with a surface that stays at 24 bits, and the one-bit switch
    // is taken off. In Pcl5e depth 1 narrows the surface to one bit as well and sets the switch.
    CHECK(graphics.bitsPerPixel == 1);
    CHECK(graphics.surfaceBitsPerPixel == 24);
    CHECK_FALSE(pcl6.has(Pcl6Flag::OneBitRendering));

    language = PdlCode::Pcl5e;
    CHECK(test.Set(Fn::ColourOutputMode, 4) == Unsupported);
    CHECK(test.Set(Fn::ColourOutputMode, 1) == Ok);
    CHECK(graphics.surfaceBitsPerPixel == 1);
    CHECK(pcl6.has(Pcl6Flag::OneBitRendering));
    // The default has to undo all three fields that depth 1 changed. If one were left behind, a
    // later read could take the job for a one-bit job again.
    CHECK(test.Reset(Fn::ColourOutputMode) == Ok);
    CHECK(graphics.bitsPerPixel == 24);
    CHECK(graphics.surfaceBitsPerPixel == 24);
    CHECK_FALSE(pcl6.has(Pcl6Flag::OneBitRendering));
}

TEST_CASE("the font and graphics switches change their bits together, and refuse what the language or mode forbids") {
    TestCommands test;
    test.SkipGate();
    PdlCode& language = test.context().core().editableDriverData()->pdl.code;
    const ScopeExit restore{[&language, original = language] { language = original; }};
    WorkingSettingsRecord& settings = test.settings();
    using enum PdlCode;
    using enum GraphicsMode;
    // These bits all lie in the word of graphics flags. The cases give the whole word before and
    // after, so a bit that changes without being asked for makes a case fail.
    constexpr uint32_t kTrueType = 0x400, kPrinterFonts = 0x800, kColour = 0x1000, kAutomatic = 0x2000;
    constexpr uint32_t kSpooling = 0x8000, kSpoolingAllowed = 0x10000;
    struct Case {
        Fn function;
        PdlCode language;
        GraphicsMode mode;
        uint32_t before;
        uint32_t value;
        SdkResult answer;
        uint32_t after;
        bool edited;  // the objective is marked as changed in its details
    };
    // The switches exclude one another. Switching colour flag 12 on takes away the printer fonts
    // and the automatic choice; switching it off keeps TrueType where it was set and drops the
    // automatic choice, but leaves that choice alone where TrueType was not set. Spooling that is
    // already on is left as it is, without the bit that allows it being added.
    const Case cases[] = {
        {Fn::ColourFlag12, Pcl6, Raster, kPrinterFonts | kAutomatic, 1, Ok, kColour, false},
        {Fn::ColourFlag12, Pcl6, Raster, kColour | kTrueType | kAutomatic, 0, Ok, kTrueType, false},
        {Fn::ColourFlag12, Pcl6, Raster, kColour | kAutomatic, 0, Ok, kAutomatic, false},
        {Fn::ColourFlag12, Pcl6, Vector, 0, 1, Disabled, 0, false},
        {Fn::ColourFlag12, Pcl6, Raster, 0, 2, Unsupported, 0, false},
        {Fn::ColourFlag11, Pcl5e, Raster, kColour, 1, Disabled, kColour, false},
        {Fn::ColourFlag11, Pcl5e, Vector, kColour | kAutomatic, 1, Ok, kColour | kPrinterFonts, true},
        {Fn::ColourFlag11, Pcl6, Raster, kColour, 1, Ok, kColour | kPrinterFonts, true},
        {Fn::ColourFlag11, Pcl6, Raster, kPrinterFonts | kAutomatic, 1, Ok, kPrinterFonts | kAutomatic, false},
        {Fn::ColourFlag11, Pcl6, Raster, kPrinterFonts | kAutomatic, 0, Ok, kAutomatic, true},
        {Fn::ColourFlag11, Pcl6, Raster, 0, 2, Unsupported, 0, false},
        {Fn::TrueTypeFontMode, Pcl6, Raster, kAutomatic, 1, Ok, kTrueType, true},
        {Fn::TrueTypeFontMode, Pcl6, Raster, kTrueType | kAutomatic, 2, Ok, kAutomatic, true},
        {Fn::TrueTypeFontMode, Pcl6, Raster, kTrueType, 1, Ok, kTrueType, false},
        {Fn::TrueTypeFontMode, Pcl6, Raster, 0, 3, Unsupported, 0, false},
        {Fn::TrueTypeFontMode, Pcl5e, Raster, kColour, 1, Disabled, kColour, false},
        {Fn::ColourFlags15And16, Pcl6, Raster, 0, 1, Ok, kSpooling | kSpoolingAllowed, false},
        {Fn::ColourFlags15And16, Pcl6, Raster, kSpooling, 1, Ok, kSpooling, false},
        {Fn::ColourFlags15And16, Pcl6, Raster, kSpoolingAllowed, 0, Ok, 0, false},
        {Fn::ColourFlags15And16, Pcl6, Raster, 0, 2, Unsupported, 0, false},
    };
    for (const Case& each : cases) {
        CAPTURE(std::to_underlying(each.function));
        CAPTURE(each.before);
        CAPTURE(each.value);
        language = each.language;
        settings.graphics.mode = each.mode;
        settings.graphics.flags = Flags<GraphicsFlag>::FromWord(each.before);
        // The objective and the TrueType option are put back before each case. Otherwise the mark
        // of an edited objective that one case sets would be read as the work of the next.
        settings.quality.objective = PrintObjective{};
        settings.dm.dmTTOption = DMTT_BITMAP;
        CHECK(test.Set(each.function, each.value) == each.answer);
        CHECK(settings.graphics.flags.word() == each.after);
        // The mark follows a real change and not the call. Setting printer fonts to 1 where they
        // were already on answers Ok, changes no flag and leaves the objective unmarked.
        CHECK(((std::to_underlying(settings.quality.objective) & kObjectiveEdited) != 0) == each.edited);
        // A change of the TrueType mode must reach the option in the public part of the record
        // too: 1 stores DMTT_DOWNLOAD_OUTLINE and 2 stores DMTT_DOWNLOAD. The bitmap option set
        // before the command is neither of them.
        if (each.function == Fn::TrueTypeFontMode && each.edited) {
            CHECK(settings.dm.dmTTOption == (each.value == 1 ? DMTT_DOWNLOAD_OUTLINE : DMTT_DOWNLOAD));
            CHECK(test.Get(Fn::TrueTypeFontMode) == each.value);
        }
    }

    // The defaults, from switches set the other way.
    language = Pcl6;
    settings.graphics.mode = Raster;
    // Each of the four functions starts from the opposite of its default: flag 12 and spooling are
    // on, printer fonts and TrueType are off. A reset that does nothing would therefore fail the
    // read after it.
    settings.graphics.flags = Flags<GraphicsFlag>::FromWord(kColour | kSpooling | kSpoolingAllowed);
    for (const auto [function, value] : {std::pair{Fn::ColourFlag12, 0U},
                                         {Fn::ColourFlag11, 1U},
                                         {Fn::TrueTypeFontMode, 1U},
                                         {Fn::ColourFlags15And16, 0U}}) {
        CAPTURE(std::to_underlying(function));
        CHECK(test.Reset(function) == Ok);
        CHECK(test.Get(function) == value);
    }
}

TEST_CASE("super smoothing is told and set by the callers' own numbers") {
    TestCommands test;
    test.SkipGate();
    DefaultOffOn& stored = test.settings().pdl.finishing.superSmoothing;
    using enum DefaultOffOn;
    // The callers' numbers differ from the stored ones: 2 is the printer's default, 0 is off and 1
    // is on. The byte is set to 9 between the read and the write, so the check after the write
    // cannot pass on the value left over from the read.
    for (const auto [value, told] : {std::pair{PrinterDefault, 2U}, {Off, 0U}, {On, 1U}}) {
        stored = value;
        CHECK(test.Get(Fn::SuperSmoothing) == told);
        stored = DefaultOffOn{9};
        CHECK(test.Set(Fn::SuperSmoothing, told) == Ok);
        CHECK(stored == value);
    }
    stored = DefaultOffOn{9};  // a stored byte that means none of them
    // The read yields no value at all, rather than one of the three numbers a caller would take at
    // face value.
    CHECK_FALSE(test.Get(Fn::SuperSmoothing));
    CHECK(test.Set(Fn::SuperSmoothing, 3) == Unsupported);
    CHECK(stored == DefaultOffOn{9});
    CHECK(test.Reset(Fn::SuperSmoothing) == Ok);
    CHECK(stored == PrinterDefault);
}

TEST_CASE(
    "a department that could not be looked up is told by the module's status first, then by the device's answer") {
    using enum VerifyAccountValue::Reason;
    const struct {
        int32_t status;
        uint32_t deviceCode;
        bool numericId;
        VerifyAccountValue::Reason reason;
    } cases[] = {
        {0, 0, true, NoAnswer},
        {-21, 0, true, NotConnected},
        {-23, 0, true, NotConnected},
        {-24, 0, false, NotConnected},
        {-25, 0xC09884C9, true, NotConnected},
        {-11, 0, true, OutOfMemory},
        {-28, 0xC098B001, true, NumberUnsupported},
        {-28, 0xC098B001, false, IdNotNumeric},
        // An unknown status is no answer, whatever the device said.
        {-2, 0xC021000F, true, NoAnswer},
        {0, 0xC09884C9, true, DeviceRefused},
        {0, 0xC021000F, true, DeviceBusy},
        {0, 0xC0528009, true, DepartmentLocked},
        {0, 0xC052800E, true, DepartmentLocked},
        {0, 0xC0000001, true, NoAnswer},
    };
    // The same device code shows the order of the two sources: 0xC09884C9 tells DeviceRefused with
    // status 0, but NotConnected with status -25. For status -28 the kind of ID decides: a numeric
    // one is NumberUnsupported, any other IdNotNumeric.
    for (const auto& row : cases) {
        CAPTURE(row.status);
        CAPTURE(row.deviceCode);
        CHECK(ReasonOfLookup({row.status, row.deviceCode}, row.numericId) == row.reason);
    }
}

TEST_CASE("the device address is the dotted text that the printer's port gives, else the device module's") {
    TestCommands test(DeviceModel::Colour, {DeviceInformationModuleFile()});
    test.SkipGate();
    // The buffer is filled with x's up to its last place, which holds the terminator. A command
    // that fails without touching it therefore reads back as exactly 63 x's, and a partly written
    // answer does not.
    const auto askWithPort = [&](const std::wstring& port) {
        test.printer().MoveToPort(port);
        std::array<wchar_t, 64> text{};
        text.fill(L'x');
        text.back() = L'\0';
        const SdkResult result = test.Run(SdkMode::GetValue, Fn::DeviceAddress, SdkBuffer(text.data()));
        return std::pair(result, std::wstring(text.data()));
    };
    // 64 wide characters of 2 bytes make 128 bytes, the size of the buffer that the helper passes.
    CHECK(test.Get(Fn::DeviceAddress, SdkMode::ValueType) == 128U);
    CHECK(askWithPort(L"http://10.0.0.9/ipp/print") == std::pair(Ok, std::wstring(L"10.0.0.9")));
    // Without a device the module answers nothing either, and the caller's text stays as it was.
    CHECK(askWithPort(L"FILE:") == std::pair(Failed, std::wstring(63, L'x')));
    // 63 characters and the terminator fill the field; one more is no address of the device's.
    const std::wstring longest = std::wstring(59, L'a') + L".net";
    // 59 letters and the 4 characters of the ending make 63, which fill the field together with
    // the terminator. The b in front makes it 64, and the command fails rather than cutting the
    // name short.
    CHECK(askWithPort(L"http://" + longest + L"/ipp") == std::pair(Ok, longest));
    CHECK(askWithPort(L"http://b" + longest + L"/ipp").first == Failed);
    std::array<wchar_t, 64> text{};
    CHECK(test.Run(SdkMode::SetValue, Fn::DeviceAddress, SdkBuffer(text.data())) == Unsupported);

    // The module tells the device's connections: the first one's IPv4 address, when it travels by 6 or 17.
    struct Case {
        std::string_view connections;
        SdkResult result;
        std::wstring_view text;
    };
    // Each connection is six bytes: a kind of two bytes, low byte first, and four address bytes.
    // 06 00 is kind 6 and 11 00 is kind 17. The second connection is not tried when the first is
    // of another kind, as the third case shows, and the answer is then Ok with an empty text.
    const Case cases[] = {
        {"blob 06 00 0A 00 00 09", Ok, L"10.0.0.9"},
        {"blob 11 00 C0 A8 01 14 02 00 0A 00 00 01", Ok, L"192.168.1.20"},
        {"blob 02 00 0A 00 00 01 06 00 0A 00 00 09", Ok, L""},
        {"blob 07 00 FF FF FF FF", Ok, L""},
        {"blob 06 00 0A 00", Failed, L"-"},  // no whole connection: the module refuses
    };
    for (const Case& row : cases) {
        CAPTURE(row.connections);
        // The scripted device lasts for one round of the loop, so each case meets a device that
        // tells just its own connections.
        const device::ScriptedDevice scripted(
            std::string(device::ColourDeviceDescription()) +
            "\n\\Printer.Velmo.Qox.Device.Connection_Binary:Data = " + std::string(row.connections) + "\n");
        const auto [result, address] = askWithPort(L"FILE:");
        CHECK(result == row.result);
        // An empty answer and no answer are kept apart: Ok must write a terminator at the front,
        // while Failed must leave all the x's.
        CHECK(address == (row.result == Ok ? std::wstring(row.text) : std::wstring(63, L'x')));
    }
    // A module that wants more room however much it is given answers nothing.
    const device::ScriptedDevice growing(std::string(device::ColourDeviceDescription()) +
                                         "\n\\Printer.Velmo.Qox.Device.Connection_Binary:Data = blob 06 00 0A 00 00 09"
                                         "\n\\Printer.Velmo.Qox.Device.Connection:Growing = int 1\n");
    CHECK(askWithPort(L"FILE:") == std::pair(Failed, std::wstring(63, L'x')));
}

TEST_CASE("a context without the device's configuration or items answers what needs neither, and no address") {
    const TestPrinter printer(DeviceModel::Colour);
    // The port carries an address that the command answers when the device's configuration is
    // there, so the failure below comes from the missing configuration and not from the port.
    printer.MoveToPort(L"http://10.0.0.9/ipp/print");
    const auto context = MakeTestContext(printer, kPlainRequest);
    // The two REQUIREs hold the ground of the whole test: should such a context ever come with a
    // configuration or with items, the failures expected below would lose their cause.
    REQUIRE(context->userData().configuration() == nullptr);
    REQUIRE(context->userData().conflict() == nullptr);
    // The command is run on the bare context and not through TestCommands, which brings along the
    // items that this test has to do without.
    const auto run = [&context](SdkMode mode, Fn function, auto& value) {
        return RunSdkCommand(*context, mode, function, SdkBuffer::Of(value));
    };

    std::array<wchar_t, 64> text{};
    text.fill(L'x');
    CHECK(run(SdkMode::GetValue, Fn::DeviceAddress, text) == Failed);
    CHECK(text[0] == L'x');
    uint32_t size = 0;
    // The size of the address is fixed and so needs no configuration, unlike the size of the paper
    // types below, which fails and leaves the caller's 0.
    CHECK(run(SdkMode::ValueType, Fn::DeviceAddress, size) == Ok);
    CHECK(size == 128);
    // The paper types by page are named as the device's configuration names them.
    size = 0;
    CHECK(run(SdkMode::ValueType, Fn::PaperSelectionWithMedia, size) == Failed);
    CHECK(size == 0);
    // The centre fold has no item to answer.
    CHECK(run(SdkMode::ValueType, Fn::CenterFoldMode, size) == Failed);

    // A setting of the command table is changed in the record alone.
    uint32_t on = 1;
    // This setting does not need an item to carry it: the command writes the flag straight into
    // the record, so it succeeds where the centre fold fails.
    CHECK(run(SdkMode::SetValue, Fn::ColourFlag11, on) == Ok);
    CHECK(context->settings().graphics.flags.has(GraphicsFlag::UsePrinterFonts));
}

TEST_CASE("the items follow a setting that a command wrote into the record") {
    TestCommands test;
    // The item must start as ON, or finding it OFF afterwards would say nothing about whether it
    // followed the record.
    REQUIRE(test.value(SettingId::UsePrinterFonts) == "ON");
    CHECK(test.Set(Fn::ColourFlag11, 0) == Ok);
    CHECK(test.value(SettingId::UsePrinterFonts) == "OFF");
}

// Takes one watermark through the whole command: the conversion into the record and back, the
// refusals, the default, and the cases where the item is disabled or missing. The steps build on
// each other, since each refusal is proved by a text that an earlier step stored.
TEST_CASE("a watermark is stored in the record's units, or not at all") {
    TestCommands test(DeviceModel::Colour);
    test.Switch(SettingId::Stamp, true);
    WatermarkValue value{L"Mine",
                         L"DRAFT",
                         L"Arial",
                         900,
                         30,
                         -70,
                         5,
                         WatermarkValue::Style::BoldItalic,
                         4,
                         1,
                         WatermarkValue::Frame::Round,
                         1};
    REQUIRE(test.Set<WatermarkValue>(Fn::Watermark, value) == Ok);
    const StampSettings& stamp = test.settings().stamp;
    // A free angle is stored as minus ten times the angle, less a full turn of 3600: 30 degrees
    // give -300 - 3600 = -3900. The font keeps the plain -300. The two diagonals are stored
    // without the full turn, which is how they can be told from free angles further down.
    CHECK(stamp.angle == -3900);
    CHECK(stamp.font.escapement == -300);
    CHECK(stamp.font.height == 500);
    CHECK(stamp.position.x == -50);
    CHECK(stamp.color == 0x0000FF);
    CHECK((stamp.flags.word() & 0x7F8) == 0x668);
    CHECK(stamp.builtInId == 0xFFFF);
    CHECK(FieldText(stamp.name) == L"Mine");
    CHECK(FieldText(stamp.text) == L"DRAFT");
    CHECK(stamp.font.weight == FW_BOLD);
    CHECK(stamp.font.italic);
    const auto told = test.Get<WatermarkValue>(Fn::Watermark);
    REQUIRE(told);
    CHECK(told->angle == 30);
    CHECK(told->style == WatermarkValue::Style::BoldItalic);
    CHECK(told->colour == 4);
    CHECK(told->frame == WatermarkValue::Frame::Round);
    CHECK(told->transparent == 1);
    // Neither over the page nor under it: the caller's word stays.
    test.settings().stamp.flags.Clear({StampFlag::Superimposed, StampFlag::Transparent});
    // With both flags cleared the record says nothing about transparency. The 5 that the caller
    // put there is none of the command's answers, so finding it again shows that the field was
    // skipped.
    WatermarkValue unsaid{.transparent = 5};
    REQUIRE(test.Run(SdkMode::GetValue, Fn::Watermark, SdkBuffer::Of(unsaid)) == Ok);
    CHECK(unsaid.transparent == 5);

    // Without a name or a text nothing is stored.
    for (wchar_t* field : {value.name, value.text}) {
        const std::wstring kept(FieldText(std::span(field, 32)));
        field[0] = L'\0';
        CHECK(test.Set<WatermarkValue>(Fn::Watermark, value) == Unsupported);
        CHECK(FieldText(stamp.name) == L"Mine");
        CopyText(std::span(field, 32), kept);
    }
    value.style = WatermarkValue::Style::Regular;
    REQUIRE(test.Set<WatermarkValue>(Fn::Watermark, value) == Ok);
    CHECK(stamp.font.weight == FW_NORMAL);
    CHECK_FALSE(stamp.font.italic);

    value.angle = 181;  // a record with such an angle would be thrown away when it is next read
    // The text is changed together with the bad angle, so a command that stored the text before it
    // checked the angle would be caught by finding OTHER in the record.
    CopyText(value.text, L"OTHER");
    CHECK(test.Set<WatermarkValue>(Fn::Watermark, value) == Unsupported);
    CHECK(FieldText(stamp.text) == L"DRAFT");
    // 180 is the largest angle taken, stored as -1800 - 3600 = -5400. It must come back as 180,
    // and -180 as -180, although both turn the text the same way.
    value.angle = 180;
    CHECK(test.Set<WatermarkValue>(Fn::Watermark, value) == Ok);
    CHECK(stamp.angle == -5400);
    CHECK(test.Get<WatermarkValue>(Fn::Watermark)->angle == 180);
    value.angle = -180;
    value.frame = WatermarkValue::Frame::Square;
    CHECK(test.Set<WatermarkValue>(Fn::Watermark, value) == Ok);
    CHECK(test.Get<WatermarkValue>(Fn::Watermark)->angle == -180);
    CHECK(test.Get<WatermarkValue>(Fn::Watermark)->frame == WatermarkValue::Frame::Square);
    value.frame = WatermarkValue::Frame::Round;
    // A seventeenth colour, and a name without its end, are none.
    value.colour = 16;
    CopyText(value.text, L"GREEN");
    // Colours are numbered from 0 to 15, so 16 is unsupported. A name whose 32 places are all
    // filled has no terminator and fails instead, a different answer for a value that cannot even
    // be read. The text OTHER shows that neither was stored.
    CHECK(test.Set<WatermarkValue>(Fn::Watermark, value) == Unsupported);
    value.colour = 4;
    std::ranges::fill(value.name, L'n');
    CHECK(test.Set<WatermarkValue>(Fn::Watermark, value) == Failed);
    CHECK(FieldText(stamp.text) == L"OTHER");
    CopyText(value.name, L"Mine");
    value.angle = -45;
    // -45 is a diagonal and is stored as 450, without the full turn that a free angle gets. Its
    // opposite gives -450, and the return to 30 must bring back an angle that reads as free.
    CHECK(test.Set<WatermarkValue>(Fn::Watermark, value) == Ok);
    CHECK(stamp.angle == 450);
    // Down the other diagonal, then back to a free angle, which takes the diagonal off again.
    value.angle = 45;
    CHECK(test.Set<WatermarkValue>(Fn::Watermark, value) == Ok);
    CHECK(stamp.angle == -450);
    CHECK(test.Get<WatermarkValue>(Fn::Watermark)->angle == 45);
    value.angle = 30;
    CHECK(test.Set<WatermarkValue>(Fn::Watermark, value) == Ok);
    CHECK(test.Get<WatermarkValue>(Fn::Watermark)->angle == 30);
    // The default is the default record's watermark.
    const StampSettings& initial = test.context().defaultSettings().stamp;
    REQUIRE(FieldText(initial.text) != L"DRAFT");
    CHECK(test.Reset(Fn::Watermark) == Ok);
    CHECK(FieldText(stamp.text) == FieldText(initial.text));
    CHECK(stamp.angle == initial.angle);

    // A font name that fills its field leaves no room for the terminator of the value's.
    std::ranges::fill(test.settings().stamp.font.faceName, L'F');
    // A read can fail as well: the record's font name may fill its field without a terminator, but
    // the caller's value needs one. The name is put right afterwards, so that the later reads do
    // not fail for the same cause.
    CHECK(test.Run(SdkMode::GetValue, Fn::Watermark, SdkBuffer::Of(value)) == Failed);
    SetFieldText(test.settings().stamp.font.faceName, L"Arial");

    // Where the watermark cannot be chosen now, it is told but not stored.
    test.item(SettingId::StampSelect).SetEnabled(false);
    CopyText(value.text, L"LATER");
    // A disabled item blocks the change and the default alike with Disabled, while the read after
    // them still answers. The text stays that of the default record, stored by the reset before.
    CHECK(test.Set<WatermarkValue>(Fn::Watermark, value) == Disabled);
    CHECK(test.Reset(Fn::Watermark) == Disabled);
    CHECK(FieldText(stamp.text) == FieldText(initial.text));
    CHECK(test.Get<WatermarkValue>(Fn::Watermark));

    // Where the printer has no watermarks, every mode answers that all is well and does nothing.
    test.Rebuild(std::span<const ItemDescriptor>{});
    uint32_t size = 77;
    CHECK(test.Run(SdkMode::ValueType, Fn::Watermark, SdkBuffer::Of(size)) == Ok);
    CHECK(size == 77U);
    CHECK(test.Set<WatermarkValue>(Fn::Watermark, value) == Ok);
    CHECK(FieldText(stamp.text) == FieldText(initial.text));
    WatermarkValue untouched{L"caller's"};
    CHECK(test.Run(SdkMode::GetValue, Fn::Watermark, SdkBuffer::Of(untouched)) == Ok);
    CHECK(FieldText(untouched.name) == L"caller's");
}

TEST_CASE("colour matching offers what the device's family has") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    // Both flags are cleared so that the family's offer does not depend on what the test printer
    // happens to have. The first is set again further down.
    test.device().enabled.Clear({FlagId::TrueCms, FlagId::ObjectiveDefault2});
    REQUIRE(test.Reset(Fn::ColourMatchingMode) == Ok);
    CHECK(test.Get(Fn::ColourMatchingMode) == 2U);
    CHECK(test.Get<Triple>(Fn::ColourMatchingIntents) == Triple{4, 0, 2});
    CHECK(test.Set<Triple>(Fn::ColourMatchingIntents, {0, 3, 0}) == Unsupported);
    // Intents chosen by command replace a profile of the user's own.
    PdlQualitySettings& quality = test.settings().pdl.quality;
    SetFieldText(quality.customProfileName, L"Mine.icm");
    // The record starts with a profile name of the user's own. Choosing intents empties it, for
    // with the name still there two sources would claim the same colours. The first intent, 5,
    // shows up in byte 149 of the colour settings.
    CHECK(test.Set<Triple>(Fn::ColourMatchingIntents, {5, 1, 0}) == Ok);
    CHECK(FieldText(quality.customProfileName).empty());
    CHECK(BytesOf(test.settings().color)[149] == std::byte{5});
    // The vivid intent that was set has no code of the callers' to be told by.
    CHECK(test.Get<Triple>(Fn::ColourMatchingIntents) == std::nullopt);
    CHECK(test.settings().pdl.quality.imageProfileId == -5);

    // With the device matching colours the mode reads as 9, and intents, which are the driver's
    // business, are refused as Disabled.
    test.settings().pdl.quality.flags.Set(QualityFlag::DeviceColorMatching);
    CHECK(test.Get(Fn::ColourMatchingMode) == 9U);
    CHECK(test.Set<Triple>(Fn::ColourMatchingIntents, {0, 0, 0}) == Disabled);

    // Where the device matches colours under the true colour management, no profile of the driver's is named; the
    // driver's own matching there, and the device's matching under other colour management, keep the profiles.
    const auto nameProfiles = [&] {
        for (ObjectColor& object : test.settings().color.objects) CopyText(object.profileFile, "Photo");
    };
    const auto profilesNamed = [&](std::string_view name) {
        return std::ranges::all_of(test.settings().color.objects,
                                   [&](const ObjectColor& object) { return FieldText(object.profileFile) == name; });
    };
    nameProfiles();
    // The four combinations differ in one answer only. Mode 9 without the true colour management
    // keeps Photo, mode 2 with it keeps Photo, and mode 9 with it replaces every name by None. The
    // last step has to come at the end, because it destroys the names that the others look for.
    REQUIRE(test.Set(Fn::ColourMatchingMode, 9) == Ok);
    CHECK(profilesNamed("Photo"));
    test.device().enabled.Set(FlagId::TrueCms);
    REQUIRE(test.Set(Fn::ColourMatchingMode, 2) == Ok);
    CHECK(profilesNamed("Photo"));
    REQUIRE(test.Set(Fn::ColourMatchingMode, 9) == Ok);
    CHECK(profilesNamed("None"));
}

TEST_CASE("who matches colours is chosen by its code, and the intents count only while the driver matches") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    test.device().enabled.Clear({FlagId::TrueCms, FlagId::ObjectiveDefault2});
    PdlQualitySettings& quality = test.settings().pdl.quality;
    CHECK(test.Set(Fn::ColourMatchingMode, 3) == Unsupported);
    // Mode 6 is manual matching, seen by its flag in the graphics settings. The intents are then
    // disabled, as they are in any mode here in which the driver does not match.
    CHECK(test.Set(Fn::ColourMatchingMode, 6) == Ok);
    CHECK(test.Get(Fn::ColourMatchingMode) == 6U);
    CHECK(test.settings().graphics.flags.has(GraphicsFlag::ManualColor));
    CHECK(test.Set<Triple>(Fn::ColourMatchingIntents, {4, 0, 0}) == Disabled);
    CHECK(test.Set(Fn::ColourMatchingMode, 0) == Ok);
    CHECK(test.Get(Fn::ColourMatchingMode) == 0U);
    CHECK_FALSE(quality.flags.has(QualityFlag::DriverColorMatching));
    CHECK(test.Set(Fn::ColourMatchingMode, 2) == Ok);
    CHECK(quality.flags.has(QualityFlag::DriverColorMatching));
    // The profile is set to 0 before each choice of intents. With the first intent at 4 the
    // command writes -5; with the external controller and a first intent of 3 it stays at 0.
    quality.imageProfileId = 0;
    CHECK(test.Set<Triple>(Fn::ColourMatchingIntents, {4, 0, 0}) == Ok);
    CHECK(quality.imageProfileId == -5);

    // A device with an external controller matches perceptually, and has the absolute intent in place of the general.
    test.device().enabled.Set(FlagId::ExternalController);
    // The controller changes which intents exist: 3 is taken in place of 4, and the default
    // becomes three zeros. Mode 2 is set again first, so that the intents are open to change.
    CHECK(test.Set(Fn::ColourMatchingMode, 2) == Ok);
    CHECK(test.Reset(Fn::ColourMatchingIntents) == Ok);
    CHECK(test.Get<Triple>(Fn::ColourMatchingIntents) == Triple{0, 0, 0});
    CHECK(test.Set<Triple>(Fn::ColourMatchingIntents, {4, 0, 0}) == Unsupported);
    quality.imageProfileId = 0;
    CHECK(test.Set<Triple>(Fn::ColourMatchingIntents, {3, 1, 2}) == Ok);
    CHECK(quality.imageProfileId == 0);

    // Without colours the application's matching is kept.
    TestCommands mono(DeviceModel::Mono);
    mono.SkipGate();
    // The flag is cleared by hand so that the reset has something to restore. A monochrome printer
    // reads as mode 0 and does not support the driver's own matching.
    mono.settings().graphics.flags.Clear(GraphicsFlag::ApplicationColorMatching);
    CHECK(mono.Reset(Fn::ColourMatchingMode) == Ok);
    CHECK(mono.settings().graphics.flags.has(GraphicsFlag::ApplicationColorMatching));
    CHECK(mono.Get(Fn::ColourMatchingMode) == 0U);
    CHECK(mono.Set(Fn::ColourMatchingMode, 2) == Unsupported);
}

TEST_CASE("code lists are kept in order, and only offered codes can be chosen") {
    using Codes = std::array<int32_t, 30>;
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    test.device().enabled.Set(FlagId::ExternalController);
    // The list is normalised on its way in. Zeros mark unused places and are dropped, the second 5
    // goes too, and the rest is sorted with negative codes first: 5, 3, 5, 0, -2, 1 becomes -2, 1,
    // 3, 5, followed by zeros.
    CHECK(test.Set<Codes>(Fn::OfferedCodeList, {5, 3, 5, 0, -2, 1}) == Ok);
    CHECK(test.Get<Codes>(Fn::OfferedCodeList) == Codes{-2, 1, 3, 5});
    // The 4 was not offered, so the whole choice is refused, the valid 5 included. With 5 and -2,
    // which are both on offer, the choice is stored in sorted order.
    CHECK(test.Set<Codes>(Fn::ChosenCodeList, {5, 4}) == Disabled);
    CHECK(test.Set<Codes>(Fn::ChosenCodeList, {5, -2}) == Ok);
    CHECK(test.Get<Codes>(Fn::ChosenCodeList) == Codes{-2, 5});
    // A value is compared as the caller's 32 bits with the stored code widened by its sign.
    CHECK(test.Set<Codes>(Fn::ChosenCodeList, {0xFFFE}) == Disabled);
    CHECK(test.Get<Codes>(Fn::ChosenCodeList) == Codes{-2, 5});

    // Only a device that staples keeps a list of chosen codes.
    test.device().finishing.Clear(Finishing::Staple);
    CHECK(test.Set<Codes>(Fn::ChosenCodeList, {-2}) == Disabled);
    CHECK(test.Reset(Fn::ChosenCodeList) == Disabled);
    // Without the stapler the list can be neither changed nor reset, but it is still told, so the
    // earlier choice comes back untouched once the stapler is there again.
    CHECK(test.Get<Codes>(Fn::ChosenCodeList) == Codes{-2, 5});
    test.device().finishing.Set(Finishing::Staple);
    CHECK(test.Reset(Fn::ChosenCodeList) == Ok);
    CHECK(test.Get<Codes>(Fn::ChosenCodeList) == Codes{});
    CHECK(test.Reset(Fn::OfferedCodeList) == Ok);
    CHECK(test.Get<Codes>(Fn::OfferedCodeList) == Codes{});
    // 30 codes of 4 bytes make the 120 bytes of either list, whatever number of codes is in use.
    CHECK(test.Get(Fn::OfferedCodeList, SdkMode::ValueType) == 120U);

    // Neither list without the external controller.
    test.device().enabled.Clear(FlagId::ExternalController);
    for (const Fn function : {Fn::OfferedCodeList, Fn::ChosenCodeList}) {
        CHECK(test.Run(SdkMode::ValueType, function, SdkBuffer::Of(test.settings().pdl.pcl6.flags)) == Unsupported);
    }
}

TEST_CASE("the secure watermark's dots are told for the toners that the device has") {
    using Details = std::array<uint8_t, 192>;
    TestCommands test(DeviceModel::Mono);
    test.SkipGate();
    test.device().enabled.Clear(FlagId::SecureMarkSetting);
    CHECK_FALSE(test.Get(Fn::SecureDotDetails, SdkMode::ValueType));

    test.device().enabled.Set(FlagId::SecureMarkSetting);
    // The answer has 64 bytes for each of three toners: two sizes of 4 bytes, then seven patterns
    // of 8 bytes. The last of the seven dot codes therefore lands at 8 + 6 * 8 = 56.
    test.device().dotSizes.detail[0] = test.device().dotSizes.detail[1] = {7, 9, {2, 2, 2, 2, 2, 2, 13}};
    const Details details = test.Get<Details>(Fn::SecureDotDetails).value();
    // These are the eight bytes of the first toner's last pattern and the first byte of the second
    // toner's block. The latter must stay 0, although the device record describes a second toner,
    // because a monochrome device has none.
    CHECK(std::vector(details.begin() + 56, details.begin() + 65) ==
          std::vector<uint8_t>{0, 0, 0x3C, 0x3C, 0x3C, 0x04, 0, 0, 0});
    // The code 1 has no pattern, and a single such code takes the whole answer away.
    test.device().dotSizes.detail[0].detailDots[3] = 1;
    CHECK_FALSE(test.Get<Details>(Fn::SecureDotDetails));
    // The sizes of a monochrome device are black's alone.
    for (auto& [big, small] : test.device().dotSizes.basic) big = small = 6;
    test.device().dotSizes.basic[0] = {4, 3};
    CHECK(test.Get<std::array<int32_t, 6>>(Fn::SecureDotSizes) == std::array<int32_t, 6>{4, 3, 0, 0, 0, 0});

    // A colour device tells all three toners; a dot code without a pattern ends the answer after the toners before.
    TestCommands colour(DeviceModel::Colour);
    colour.SkipGate();
    colour.device().enabled.Set(FlagId::SecureMarkSetting);
    for (auto& toner : colour.device().dotSizes.detail) toner = {7, 9, {2, 2, 2, 2, 2, 2, 16}};
    // The third toner gets a big dot of its own, 8 instead of 7, so that the word at byte 128
    // identifies its block. Its last pattern then stands at 128 + 56 = 184.
    colour.device().dotSizes.detail[2].lvbcBigDot = 8;
    REQUIRE(colour.device().isColor());
    Details written{};
    REQUIRE(colour.Run(SdkMode::GetValue, Fn::SecureDotDetails, SdkBuffer(written.data())) == Ok);
    CHECK(LoadAt<uint32_t>(std::as_bytes(std::span(written)), 128) == 8U);
    CHECK(std::vector(written.begin() + 184, written.end()) ==
          std::vector<uint8_t>{0, 0, 0x3C, 0x3C, 0x3C, 0x3C, 0, 0});
    colour.device().dotSizes.detail[1].detailDots[0] = 17;
    written.fill(0xEE);
    // The command writes toner by toner and stops at the bad code. The first block has arrived,
    // with its 7 at the front, while everything from byte 64 on still holds the 0xEE. A caller
    // must not rely on the buffer being unchanged after Failed.
    CHECK(colour.Run(SdkMode::GetValue, Fn::SecureDotDetails, SdkBuffer(written.data())) == Failed);
    CHECK(LoadAt<uint32_t>(std::as_bytes(std::span(written)), 0) == 7U);
    CHECK(std::ranges::all_of(std::span(written).subspan(64), [](uint8_t b) { return b == 0xEE; }));
}

TEST_CASE("the saddle finisher's limits, the insertion abilities, the overlay and two options follow the device") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    DeviceRecord& device = test.device();

    const struct {
        bool saddle;
        SheetsPerSetLimit sheets;
        FoldSheetsLimit folds;
        uint32_t stitched;
        uint32_t folded;
    } limits[] = {
        {true, SheetsPerSetLimit{1}, FoldSheetsLimit{1}, 15, 1},
        {true, SheetsPerSetLimit{2}, FoldSheetsLimit{2}, 16, 3},
        {true, SheetsPerSetLimit{3}, FoldSheetsLimit{3}, 20, 5},
        {true, SheetsPerSetLimit{4}, FoldSheetsLimit{4}, 25, 1},
        {true, SheetsPerSetLimit{5}, FoldSheetsLimit{3}, 20, 5},
        {false, SheetsPerSetLimit{4}, FoldSheetsLimit{3}, 15, 1},
    };
    // The limits are codes that stand for numbers of sheets, not the numbers themselves. Without
    // the saddle stitcher both codes are ignored and the lowest limits are told, as the last row
    // shows with 15 and 1 for codes that gave 25 and 5 before.
    for (const auto& row : limits) {
        CAPTURE(std::to_underlying(row.sheets));
        device.finishing.Assign(Finishing::SaddleStitch, row.saddle);
        device.details.maxSheetsPerSet = row.sheets;
        device.details.saddleFoldSheetsPerSet = row.folds;
        CHECK(test.Get(Fn::MaxSaddleStitchSheets) == row.stitched);
        CHECK(test.Get(Fn::SaddleFoldSheets) == row.folded);
    }
    // A stitching unit that the record does not know has no limit to tell.
    device.finishing.Set(Finishing::SaddleStitch);
    // The stitcher is there but its limit is unknown. The command answers Ok and writes nothing,
    // so a caller that passes an uncleared buffer would read its own old value.
    for (const SheetsPerSetLimit unknown : {SheetsPerSetLimit::None, SheetsPerSetLimit{6}}) {
        device.details.maxSheetsPerSet = unknown;
        uint32_t untouched = 77;
        CHECK(test.Run(SdkMode::GetValue, Fn::MaxSaddleStitchSheets, SdkBuffer::Of(untouched)) == Ok);
        CHECK(untouched == 77U);
    }

    // Bit 2 is always there; the device type's insertion options add the others.
    TestCommands mono(DeviceModel::Mono);
    mono.SkipGate();
    // These four features would add bits of their own, so their absence is required first; the
    // bits found below then come from the media options alone.
    for (const FeatureId feature : {FeatureId::TabPaperPerSource, FeatureId::InsertedSheetsPerPage,
                                    FeatureId::InsertedSheetCommands, FeatureId::TabPaperFromInserter}) {
        REQUIRE_FALSE(mono.context().has(feature));
    }
    mono.device().mediaOptions = {};
    // Without options the answer is the base bit 0x04. Two options make it 0x64, which is 0x04 +
    // 0x60, and InsertedSheetsPerPage makes it 0x07, adding two bits for one option.
    CHECK(mono.Get(Fn::CapabilityBits) == 0x04U);
    mono.device().mediaOptions = {MediaOption::TabPaperPerSource, MediaOption::InsertBeforeFirstPage};
    CHECK(mono.Get(Fn::CapabilityBits) == 0x64U);
    mono.device().mediaOptions = MediaOption::InsertedSheetsPerPage;
    CHECK(mono.Get(Fn::CapabilityBits) == 0x07U);

    const std::pair<OverlayMode, uint32_t> overlays[] = {
        {OverlayMode::None, 0}, {OverlayMode::CreateForm, 2}, {OverlayMode::UseForm, 1}};
    // The callers' numbers are not the record's order: creating a form is told as 2 and using one
    // as 1.
    for (const auto& [mode, answer] : overlays) {
        test.settings().overlay.mode = mode;
        CHECK(test.Get(Fn::OverlayMode) == answer);
    }
    CHECK(test.Run(SdkMode::GetValue, Fn::OverlayMode) == Unsupported);
    CHECK(test.Run(SdkMode::ValueType, Fn::OverlayMode) == Unsupported);
    // A mode that the record does not know is no answer.
    test.settings().overlay.mode = OverlayMode{3};
    // As with the unknown stitching limit, Ok does not promise that a value was written; the 7
    // shows that it was not.
    uint32_t untouched = 7;
    CHECK(test.Run(SdkMode::GetValue, Fn::OverlayMode, SdkBuffer::Of(untouched)) == Ok);
    CHECK(untouched == 7);

    CHECK(test.Set(Fn::PrintProcessorOption, 1) == Ok);
    CHECK(device.enabled.has(FlagId::PrintProcessor));
    // Only 0 and 1 are on and off: any other value is refused, and leaves the flag as it was.
    const bool boxNumber = device.enabled.has(FlagId::BoxNumber);
    for (const uint32_t refused : {2U, 7U, 0xFFFF'FFFFU}) {
        CHECK(test.Set(Fn::PrintProcessorOption, refused) == Unsupported);
        CHECK(device.enabled.has(FlagId::PrintProcessor));
        CHECK(test.Set(Fn::BoxNumberOption, refused) == Unsupported);
        CHECK(device.enabled.has(FlagId::BoxNumber) == boxNumber);
    }
    // The two options differ when they are reset without a buffer. The print processor's default
    // is stored and clears its flag, while the box number's fails and leaves its flag set.
    CHECK(test.Reset(Fn::PrintProcessorOption) == Ok);  // without a buffer
    CHECK_FALSE(device.enabled.has(FlagId::PrintProcessor));
    CHECK(test.Set(Fn::BoxNumberOption, 1) == Ok);
    CHECK(test.Reset(Fn::BoxNumberOption) == Failed);
    CHECK(device.enabled.has(FlagId::BoxNumber));
}

TEST_CASE("the binder's two trays are named in the caller's entries, whose other bytes stay the caller's") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    CHECK(test.Get(Fn::BindingInserterChoices, SdkMode::ValueType) == 72U);
    CHECK(test.Get(Fn::BindingInserterChoices, SdkMode::OptionCount) == 2U);
    // A list without a buffer fails, whereas a read of the current value is not supported at all,
    // because the function only lists.
    CHECK(test.Run(SdkMode::OptionList, Fn::BindingInserterChoices) == Failed);
    CHECK(test.Run(SdkMode::GetValue, Fn::BindingInserterChoices) == Unsupported);

    std::array<std::array<std::byte, 72>, 2> entries{};
    // Each entry is 72 bytes, of which the command should write the number, the name and its
    // terminator. The fill makes every other byte it touches visible.
    for (auto& entry : entries) entry.fill(std::byte{0xCD});
    REQUIRE(test.Run(SdkMode::OptionList, Fn::BindingInserterChoices, SdkBuffer(entries.data())) == Ok);
    const struct {
        uint32_t value;
        std::wstring_view name;
    } expected[] = {{0x101F4, L"Inserter tray 2"}, {0x101F5, L"Inserter tray 3"}};
    for (size_t i = 0; i < entries.size(); ++i) {
        CAPTURE(i);
        const std::span<const std::byte> entry = entries[i];
        CHECK(LoadAt<uint32_t>(entry) == expected[i].value);
        // For a name of 15 characters the written part ends at 4 + 2 * 16 = 36, and bytes 36 to 71
        // must still hold the fill.
        const size_t end = 4 + 2 * (expected[i].name.size() + 1);
        // The copy has one place more than the name and is filled with question marks, so the
        // comparison also checks that a terminator was written and not just the letters.
        std::wstring name(expected[i].name.size() + 1, L'?');
        std::memcpy(name.data(), entry.data() + 4, end - 4);
        CHECK(name == std::wstring(expected[i].name) + L'\0');
        CHECK(std::ranges::all_of(entry.subspan(end), [](std::byte b) { return b == std::byte{0xCD}; }));
    }
}

TEST_CASE("the fixed answers of the trimmer, the saddle stitcher and the device's version") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    test.device().finishing.Clear(Finishing::ForeTrimmer);
    const struct {
        uint32_t function;
        uint32_t answer;
        SdkResult withoutBuffer;
    } cases[] = {{0x10050, 350, Failed}, {0x10040, 0, Failed}, {0x10197, 0x40014, Failed}};
    // Three fixed answers behave alike: 4 bytes in size, a failure without a buffer, and no
    // support for a change. The trimmer's 350 depends on the device having no fore trimmer, which
    // is why that ability was cleared first.
    for (const auto& row : cases) {
        CAPTURE(row.function);
        CHECK(test.Get(Fn{row.function}, SdkMode::ValueType) == 4U);
        CHECK(test.Get(Fn{row.function}) == row.answer);
        CHECK(test.Run(SdkMode::GetValue, Fn{row.function}) == row.withoutBuffer);
        uint32_t given = 1;
        CHECK(test.Run(SdkMode::SetValue, Fn{row.function}, SdkBuffer::Of(given)) == Unsupported);
    }
    // A device that takes the trimmer's commands trims without that allowance.
    test.device().finishing.Set(Finishing::ForeTrimmer);
    CHECK(test.Get(Fn{0x10050}) == 0U);
}

TEST_CASE("the answers that only their callers understand follow the kind of device and its options") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    // The answers below are those of a device that is not a legacy one, so this is made certain
    // before the table is used.
    REQUIRE_FALSE(test.context().has(FeatureId::LegacyDevice));
    const struct {
        DeviceKind kind;
        bool reduced;
        uint32_t answer158;
        uint32_t answer159;
        uint32_t answer196;
        uint32_t encryptionKinds;
        uint32_t encryptionMethods;
        uint32_t skipsMono;
        uint32_t kindsTold;
        uint32_t methodsTold;
        uint32_t accountsMono;
    } cases[] = {
        {DeviceKind::Mfp, false, 1, 7, 12, 0xFF, 0xFFFF, 1, 0x7, 0x3F, 0},
        {DeviceKind::Sfp, true, 0, 1, 8, 0x5, 0x41, 0, 0x5, 0x1, 1},
    };
    // The two rows differ in every input, and the first has all bits set to show which are passed
    // on. Encryption kinds 0xFF come back as 0x7 and methods 0xFFFF as 0x3F, so in the second row
    // 0x41 loses its upper bit and gives 0x1. The mono accounting is the reverse of the stored
    // skip flag.
    for (const auto& row : cases) {
        CAPTURE(std::to_underlying(row.kind));
        DeviceRecord& device = test.device();
        device.kind = row.kind;
        device.legacyOptions.Assign(LegacyOption::ReducedCommandValue, row.reduced);
        device.jobEncryptionKinds = row.encryptionKinds;
        device.jobEncryptionMethods = row.encryptionMethods;
        device.accounts.departmentSkipMono = row.skipsMono;
        CHECK(test.Get(Fn{0x10158}) == row.answer158);
        CHECK(test.Get(Fn{0x10159}) == row.answer159);
        CHECK(test.Get(Fn{0x10196}) == row.answer196);
        CHECK(test.Get(Fn::DeviceOptionBits) == row.kindsTold);
        CHECK(test.Get(Fn::JobEncryptionMethods) == row.methodsTold);
        CHECK(test.Get(Fn::AccountsMonoJobs) == row.accountsMono);
    }
    // The size of the encryption kinds is refused, not failed, without a buffer.
    CHECK(test.Get(Fn::DeviceOptionBits, SdkMode::ValueType) == 4U);
    CHECK(test.Run(SdkMode::ValueType, Fn::DeviceOptionBits) == Unsupported);
    CHECK(test.Run(SdkMode::GetValue, Fn::DeviceOptionBits) == Failed);
    // The caller's value comes back with its lowest bit set.
    for (const auto& [given, answer] : {std::pair{6U, 7U}, std::pair{0U, 1U}, std::pair{9U, 9U}}) {
        uint32_t value = given;
        CHECK(test.Run(SdkMode::GetValue, Fn{0x1019F}, SdkBuffer::Of(value)) == Ok);
        CHECK(value == answer);
    }
}

TEST_CASE("a multifunction device binds up to 400 pages into one job, since no finishing forces a source") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    WorkingSettingsRecord& record = test.settings();
    // Stapled, several pages to a sheet in twos, which turns the sheet: the language still forces no source.
    record.page.layout = PageLayout::MultiplePages;
    record.layout.pagesPerSheet = PagesPerSheet::Two;
    record.finishing.flags = FinishingFlag::Staple;
    record.finishing.staplePosition = StaplePosition::UpperLeft;
    // Neither the paper nor the finishing may force a source with this stapled two-up job. Both
    // are checked before the commands, since a forced source would point to another cause for the
    // limit.
    CHECK(GetPaperSourceOverrideByMedia(test.context()) == PaperSource::None);
    CHECK(GetPaperSourceOverrideByFinishing(test.context()) == PaperSource::None);

    for (const DeviceKind kind : {DeviceKind::Mfp, DeviceKind::Sfp}) {
        CAPTURE(std::to_underlying(kind));
        // The kind of device decides whether the binder can be set, but not the limit: both kinds
        // tell 400 pages, and only the multifunction one accepts the change.
        test.device().kind = kind;
        CHECK(test.context().has(FeatureId::MfpCommands) == (kind == DeviceKind::Mfp));
        CHECK(test.Get(Fn::PageLimit) == 400U);
        CHECK(test.Set(Fn::MultiBinder, 1) == (kind == DeviceKind::Mfp ? Ok : Disabled));
    }
}

/// The device record as the printer keeps it, read afresh.
DeviceRecord StoredDevice(TestCommands& test) {
    // A new context is opened on the same printer, because the record held by the test would show
    // a change even if it had never been stored.
    return MakeTestContext(test.printer(), kPlainRequest)->device();
}

/// The text of at most `characters` wide characters that the device record keeps at `offset`.
std::wstring StoredText(const DeviceRecord& device, size_t offset, size_t characters) {
    // The caller has to keep the range inside the record: for the domain name it is 834 + 256 * 2
    // = 1346 bytes. Without a terminator in the range, find gives npos and the whole range comes
    // back.
    std::wstring text(characters, L'\0');
    std::memcpy(text.data(), BytesOf(device).subspan(offset).data(), characters * sizeof(wchar_t));
    return text.substr(0, text.find(L'\0'));
}

TEST_CASE("an entered domain name is stored with the printer, and only a logon name has one") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    DeviceRecord& device = test.device();
    // Both conditions are needed: the device takes user information, and the user's name is the
    // logon name. The end of the test takes each away in turn.
    device.functions.Set(DeviceFunction::SetUserInformation);
    device.userDefaults.nameSource = UserNameSource::LogonName;

    DomainNameValue value{.source = DomainNameValue::Source::Entered};
    CopyText(value.name, L"CORP");
    CHECK(test.Set<DomainNameValue>(Fn::DomainName, value) == Ok);
    CHECK(device.userDefaults.domainSource == DomainNameSource::Entered);
    CHECK(FieldText(device.userDefaults.domainName) == L"CORP");
    const auto entered = test.Get<DomainNameValue>(Fn::DomainName);
    REQUIRE(entered);
    CHECK(entered->source == DomainNameValue::Source::Entered);
    CHECK(FieldText(entered->name) == L"CORP");
    CHECK(test.Get(Fn::DomainName, SdkMode::ValueType) == 520U);
    // As the printer keeps them: the source at 833, 1 for an entered name, and the name at 834.
    CHECK(StoredAt<uint8_t>(StoredDevice(test), 833) == 1);
    CHECK(StoredText(StoredDevice(test), 834, 256) == L"CORP");
    // The fixed name keeps the entered one; only the default clears it.
    DomainNameValue fixed{.source = DomainNameValue::Source::Fixed};
    CopyText(fixed.name, L"OTHER");
    CHECK(test.Set<DomainNameValue>(Fn::DomainName, fixed) == Ok);
    CHECK(StoredAt<uint8_t>(StoredDevice(test), 833) == 0);
    CHECK(StoredText(StoredDevice(test), 834, 256) == L"CORP");

    CHECK(test.Reset(Fn::DomainName) == Ok);
    CHECK(device.userDefaults.domainSource == DomainNameSource::Fixed);
    CHECK(FieldText(device.userDefaults.domainName).empty());
    CHECK(StoredAt<uint8_t>(StoredDevice(test), 833) == 0);
    CHECK(StoredText(StoredDevice(test), 834, 256).empty());

    device.userDefaults.nameSource = UserNameSource::ComputerName;
    // A domain without a logon name is refused in each mode, even the question for its size.
    // Without the device's user information the default is refused as well.
    CHECK(test.Run(SdkMode::ValueType, Fn::DomainName, SdkBuffer::Of(value)) == Disabled);
    CHECK(test.Set<DomainNameValue>(Fn::DomainName, value) == Disabled);
    device.userDefaults.nameSource = UserNameSource::LogonName;
    device.functions.Clear(DeviceFunction::SetUserInformation);
    CHECK(test.Reset(Fn::DomainName) == Disabled);
}

TEST_CASE("a failed account check tells its reason in the caller's value, and the job's user name is answered") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    VerifyAccountValue check{.login = {L"12a"}};
    // The ID contains a letter, so it is refused as malformed. The command fails, but the caller's
    // block still receives the reason.
    CHECK(test.Run(SdkMode::Execute, Fn::VerifyAccount, SdkBuffer::Of(check)) == Failed);
    CHECK(check.reason == VerifyAccountValue::Reason::Malformed);

    DeviceRecord& device = test.device();
    device.userDefaults.nameSource = UserNameSource::Entered;
    CopyText(device.userDefaults.userName, L"Mika");
    // The two functions give the same name in buffers of 130 and 514 characters. The text is the
    // same in both; only the room for it differs.
    const auto shortName = test.Get<std::array<wchar_t, 130>>(Fn::UserName);
    REQUIRE(shortName);
    CHECK(FieldText(*shortName) == L"Mika");
    const auto longName = test.Get<std::array<wchar_t, 514>>(Fn::UserNameLong);
    REQUIRE(longName);
    CHECK(FieldText(*longName) == L"Mika");
}

TEST_CASE("a department login is checked with the device where one is asked, and a lookup that fails tells why") {
    using enum VerifyAccountValue::Reason;
    // No reason has the value 77. Finding it after a call shows that the command left the field
    // alone, which it does when it succeeds and when there is nobody to ask.
    constexpr auto kUntold = VerifyAccountValue::Reason{77};
    VerifyAccountValue::Reason reason{};
    // Runs one check with a fresh block, returns the result and leaves the reason in the variable
    // outside. The reason is therefore that of the latest call and must be checked before the next
    // one.
    const auto verify = [&reason](DriverContext& context, const DepartmentLogin& login = {L"777", L"5678"}) {
        VerifyAccountValue check{.login = login, .reason = kUntold};
        const SdkResult result = RunSdkCommand(context, SdkMode::Execute, Fn::VerifyAccount, SdkBuffer::Of(check));
        reason = check.reason;
        return result;
    };
    {
        // Without the device's configuration there is nobody to ask: a failure without a reason.
        const TestPrinter printer(DeviceModel::Colour);
        printer.MoveToPort(L"http://10.0.0.9/ipp/print");
        const auto context = MakeTestContext(printer, kPlainRequest);
        REQUIRE(context->userData().configuration() == nullptr);
        // Department management is switched on here so that a login would be asked for; the
        // failure then comes from the missing configuration.
        context->device().management = ManagementMode::Department;
        CHECK(verify(*context) == Failed);
        CHECK(reason == kUntold);
    }
    TestCommands test(DeviceModel::Colour, {DeviceInformationModuleFile()});
    test.device().management = ManagementMode::Department;
    // The direct route is required at this point, because the bidirectional one handles the ID
    // differently, as the end of the test shows.
    REQUIRE_FALSE(test.context().userData().configuration()->IsBidiRoute());
    // The device library reaches no device: the module's status is the reason.
    CHECK(verify(test.context()) == Failed);
    CHECK(reason == NoAnswer);
    {
        const device::ScriptedDevice scripted(device::ColourDeviceDescription());
        CHECK(verify(test.context()) == Ok);
        CHECK(reason == kUntold);
    }
    {
        // A device without the unit that looks departments up (kind 4) is given the ID as the number it reads as,
        // with the PIN as typed.
        std::string description(device::ColourDeviceDescription());
        // The device's description is edited as text: the unit is replaced by another kind, and
        // the accepted login changes from 1234 to 777. The new ID is what the device receives when
        // it gets the typed number instead of one it looked up.
        for (const auto& [from, to] :
             {std::pair{"OptionalUnits_Binary:Data = bytes 00 02 04", "OptionalUnits_Binary:Data = bytes 00 02 05"},
              std::pair{"accepts 1234 5678", "accepts 777 5678"}}) {
            // A text that is no longer in the description must stop the test, for otherwise the
            // device would stay as it was and the next checks would test the wrong case. The
            // length to replace is that of the old text, as the new one may differ.
            const size_t at = description.find(from);
            REQUIRE(at != std::string::npos);
            description.replace(at, std::strlen(from), to);
        }
        const device::ScriptedDevice scripted(description);
        CHECK(verify(test.context()) == Ok);
        CHECK(reason == kUntold);
        // The same ID with a PIN that is off by one is refused, which shows that the device judged
        // the PIN as typed. A refusal by the device has a reason of its own, unlike an unreachable
        // one.
        CHECK(verify(test.context(), {L"777", L"5679"}) == Failed);
        CHECK(reason == Refused);
    }
    // Over the bidirectional channel with no device, the ID is not looked up but verified as it stands: refused.
    test.device().enabled.Set(FlagId::GenericCompatible);
    REQUIRE(test.context().userData().configuration()->IsBidiRoute());
    CHECK(verify(test.context()) == Failed);
    CHECK(reason == Refused);
}

TEST_CASE("department management is stored with the printer, and a job's login is checked first") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    // A refused value changes nothing, not even the record in memory that the next store would write.
    const Flags<ManagementMode> before = test.device().management;
    CHECK(test.Set<DepartmentManagementValue>(Fn::DepartmentIdManagement, {1, 2}) == Unsupported);
    CHECK(test.Set<DepartmentManagementValue>(Fn::DepartmentIdManagement, {2, 0}) == Unsupported);
    CHECK(test.device().management == before);
    CHECK(test.Set<DepartmentManagementValue>(Fn::DepartmentIdManagement, {1, 1}) == Ok);
    // A second context on the same printer shows that the two fields were stored and not merely
    // set in memory.
    const auto later = MakeTestContext(test.printer(), kPlainRequest);
    CHECK(later->device().management == ManagementMode::Department);
    CHECK(later->device().accounts.departmentAllowPin == 1);

    // The bad logins are an ID of zeros alone, an empty one, one of eight digits, one with a
    // letter, and a good ID with a PIN of eight digits or with a letter. None may change the
    // account settings, whose use is still the printer's afterwards.
    for (const DepartmentLogin& login :
         {DepartmentLogin{L"0000000"}, {L""}, {L"12345678"}, {L"12a"}, {L"12", L"12345678"}, {L"12", L"x"}}) {
        CHECK(test.Set<JobDepartmentValue>(Fn::JobDepartmentId, {2, 1, login}) == Failed);
    }
    const AccountSettings& account = test.settings().pdl.account;
    CHECK(account.use == AccountUse::PrinterSetting);
    // IDs and PINs are texts and not numbers, so the leading zeros of 0012 and 0700 must be kept.
    CHECK(test.Set<JobDepartmentValue>(Fn::JobDepartmentId, {2, 1, {L"0012", L"0700"}}) == Ok);
    CHECK(account.use == AccountUse::Given);
    CHECK(FieldText(account.pin) == L"0700");
    CHECK(account.confirm == 1);
    // Only 1 asks for confirmation; the IDs stay where none are given.
    CHECK(test.Set<JobDepartmentValue>(Fn::JobDepartmentId, {1, 2, {L"99"}}) == Ok);
    CHECK(account.use == AccountUse::None);
    CHECK(account.confirm == 0);
    CHECK(FieldText(account.departmentId) == L"0012");
}

TEST_CASE(
    "department management tells the user's own ID, its PIN only where the PIN is checked, and its default is off") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    const auto management = [&] { return test.Get<DepartmentManagementValue>(Fn::DepartmentIdManagement); };
    // Management is switched off first, so that the on state found later is the work of this test
    // whatever the printer started with.
    REQUIRE(test.Set<DepartmentManagementValue>(Fn::DepartmentIdManagement, {0}) == Ok);
    CHECK(management()->managementOn == 0);

    AccountRecord account{};
    SetFieldText(account.departmentId, L"4711");
    // The PIN is held as a number with its count of digits: 42 in 4 digits is told as 0042.
    // Without the count the leading zeros would be lost.
    account.pin = {.digits = 4, .value = 42};
    DeviceInfoCache& cache = *test.context().userData().deviceInfo();
    cache.StoreAccountRecord(account);
    // The user's account lives in the device information cache and not in the device record, so
    // the command has to bring the two together.
    REQUIRE(cache.Save());

    REQUIRE(test.Set<DepartmentManagementValue>(Fn::DepartmentIdManagement, {1, 0}) == Ok);
    auto value = management();
    REQUIRE(value);
    CHECK(value->managementOn == 1);
    CHECK(value->pinCheck == 0);
    CHECK(FieldText(value->login.departmentId) == L"4711");
    // The account has a PIN, but as the printer does not check it the answer leaves it empty. The
    // same read gives 0042 as soon as the check is on.
    CHECK(FieldText(value->login.pin).empty());
    REQUIRE(test.Set<DepartmentManagementValue>(Fn::DepartmentIdManagement, {1, 1}) == Ok);
    value = management();
    CHECK(value->pinCheck == 1);
    CHECK(FieldText(value->login.pin) == L"0042");

    // All three fields are filled first, so that the default is seen to clear them. They belong to
    // the device record, unlike the account whose ID was told above.
    SetFieldText(test.device().accounts.departmentId, L"1234");
    SetFieldText(test.device().accounts.departmentPin, L"5678");
    std::ranges::fill(test.device().accounts.reserved360, uint8_t{0xFF});
    CHECK(test.Reset(Fn::DepartmentIdManagement) == Ok);
    // The default clears the 64 bytes from the department ID on.
    CHECK(std::ranges::all_of(test.device().accounts.reserved360, [](uint8_t byte) { return byte == 0; }));
    CHECK(test.device().management == ManagementMode::Off);
    CHECK(test.device().accounts.departmentAllowPin == 0U);
    CHECK(FieldText(test.device().accounts.departmentId).empty());
    CHECK(FieldText(test.device().accounts.departmentPin).empty());
    CHECK(management()->managementOn == 0);
}

TEST_CASE("department management is stored as it is set or reset, byte for byte") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    DeviceRecord& device = test.device();
    // As the printer keeps them: the management word at 3448, the PIN check at 376 and the department fields from 312.
    const struct {
        DepartmentManagementValue value;
        uint32_t word;
        uint32_t pinCheck;
    } settings[] = {{{1, 1}, 0x2, 1}, {{0, 1}, 0x1, 0}, {{1, 0}, 0x2, 0}};
    // In the second row a PIN check is asked for while management is off, and it is stored as 0:
    // the check has no meaning without management. The management word is 0x2 when on and 0x1 when
    // off, so off is a value of its own and not an empty word.
    for (const auto& [value, word, pinCheck] : settings) {
        CAPTURE(value.managementOn);
        CAPTURE(value.pinCheck);
        REQUIRE(test.Set<DepartmentManagementValue>(Fn::DepartmentIdManagement, value) == Ok);
        // The record is read afresh in every row, because one read before the command would still
        // hold the row before.
        const DeviceRecord stored = StoredDevice(test);
        CHECK(StoredAt(stored, 3448) == word);
        CHECK(StoredAt(stored, 376) == pinCheck);
    }
    // The default turns management off and clears the 64 bytes of the department ID, its PIN and what follows them.
    REQUIRE(test.Set<DepartmentManagementValue>(Fn::DepartmentIdManagement, {1, 1}) == Ok);
    SetFieldText(device.accounts.departmentId, L"1234");
    SetFieldText(device.accounts.departmentPin, L"5678");
    std::ranges::fill(device.accounts.reserved360, uint8_t{0xFF});
    REQUIRE(test.Reset(Fn::DepartmentIdManagement) == Ok);
    const DeviceRecord stored = StoredDevice(test);
    CHECK(StoredAt(stored, 3448) == 0x1U);
    CHECK(StoredAt(stored, 376) == 0U);
    // Bytes 312 to 375 are the cleared range, and the PIN check follows directly at 376. It is
    // checked on its own above, so the test sees both the end of the range and its neighbour.
    CHECK(std::ranges::all_of(BytesOf(stored).subspan(312, 64), [](std::byte byte) { return byte == std::byte{0}; }));
}

TEST_CASE("whether each job asks for the department login follows the user's account as the driver holds it") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    DeviceInfoCache& cache = *test.context().userData().deviceInfo();
    // The account record is loaded, changed in one field and stored back, so its other fields
    // stay. It is deliberately not saved, since the command has to follow the cache and not what
    // was last written to the registry.
    const auto store = [&cache](uint32_t needed) {
        AccountRecord account = cache.LoadAccountRecord();
        account.departmentEntryNeeded = needed;
        cache.StoreAccountRecord(account);
    };
    CHECK(test.Get(Fn::DepartmentPinCheck, SdkMode::ValueType) == 4U);
    CHECK(test.Run(SdkMode::GetValue, Fn::DepartmentPinCheck) == Failed);

    REQUIRE(test.Set<DepartmentManagementValue>(Fn::DepartmentIdManagement, {0}) == Ok);
    // The account asks for the entry, but with management off no job is asked for a login, so the
    // answer is 0. The record's own word counts from the next step on.
    store(1);
    CHECK(test.Get(Fn::DepartmentPinCheck) == 0U);

    // A change not yet saved counts; the registry still holds the record as it was.
    REQUIRE(test.Set<DepartmentManagementValue>(Fn::DepartmentIdManagement, {1, 1}) == Ok);
    CHECK(test.Get(Fn::DepartmentPinCheck) == 1U);
    store(0);
    CHECK(test.Get(Fn::DepartmentPinCheck) == 0U);

    // Where the printer checks no PIN, the ID is asked for with each job whatever the record said.
    REQUIRE(test.Set<DepartmentManagementValue>(Fn::DepartmentIdManagement, {1, 0}) == Ok);
    // The record still says 0 from the step before. Since no PIN is checked now, the command
    // answers 1 all the same, so the management setting comes before the record.
    CHECK(test.Get(Fn::DepartmentPinCheck) == 1U);
}

TEST_CASE("a program's job text and printed document name are kept as it gives them, within their fields") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    using Text = std::array<wchar_t, 32>;
    Text text{};
    // 31 characters leave the last place for the terminator, the longest text that is taken. One
    // more fills the field and is refused; the text is not cut.
    std::ranges::fill_n(text.begin(), 31, L't');
    CHECK(test.Set<Text>(Fn::JobText, text) == Ok);
    CHECK(FieldText(*test.Get<Text>(Fn::JobText)) == std::wstring(31, L't'));
    text.back() = L't';  // no room left for its end
    CHECK(test.Set<Text>(Fn::JobText, text) == Unsupported);
    CHECK(test.Reset(Fn::JobText) == Ok);
    CHECK(FieldText(*test.Get<Text>(Fn::JobText)).empty());

    // The printed document name: 256 characters, then whether it replaces the document's own.
    std::array<std::byte, 516> name{};
    // A word that could not be read would become 9, which is neither of the two values the switch
    // can have.
    const auto given = [&] { return LoadAt<uint32_t>(name, 512).value_or(9); };
    // The nine letters are copied without a terminator; the zeroed array behind them supplies it.
    // The switch follows at byte 512, after 256 characters of 2 bytes, which makes 516 bytes in
    // all.
    CopyBytes(name, std::as_bytes(std::span(L"Quarterly", 9)));
    StoreAt(name, 512, uint32_t{1});
    CHECK(test.Run(SdkMode::SetValue, Fn::PrintedDocumentName, SdkBuffer(name.data())) == Ok);
    name = {};
    REQUIRE(test.Run(SdkMode::GetValue, Fn::PrintedDocumentName, SdkBuffer(name.data())) == Ok);
    CHECK(std::wstring(reinterpret_cast<const wchar_t*>(name.data())) == L"Quarterly");
    CHECK(given() == 1U);
    // The switch takes 0 and 1 alone. The array still holds the good name, so the refusal is due
    // to the 2.
    StoreAt(name, 512, uint32_t{2});
    CHECK(test.Run(SdkMode::SetValue, Fn::PrintedDocumentName, SdkBuffer(name.data())) == Unsupported);
    CHECK(test.Reset(Fn::PrintedDocumentName) == Ok);
    REQUIRE(test.Run(SdkMode::GetValue, Fn::PrintedDocumentName, SdkBuffer(name.data())) == Ok);
    CHECK(name[0] == std::byte{0});
    CHECK(given() == 0U);

    // 256 characters without an end are taken as 255; 150 kana are 300 bytes, which are refused, but the switch stays.
    const auto setName = [&](std::wstring_view text) {
        name = {};
        CopyBytes(name, std::as_bytes(std::span(text)));
        StoreAt(name, 512, uint32_t{1});
        return test.Run(SdkMode::SetValue, Fn::PrintedDocumentName, SdkBuffer(name.data()));
    };
    CHECK(setName(std::wstring(256, L'n')) == Ok);
    CHECK(FieldText(test.settings().pdl.finishing.documentName) == std::wstring(255, L'n'));
    CHECK(test.Reset(Fn::PrintedDocumentName) == Ok);
    // The limit counts bytes in the system's code page, which is redirected so that the test does
    // not depend on the machine. In the Japanese one a kana takes two bytes.
    const ImportRedirect codePage(ModuleHandle(), "GetACP", JapaneseCodePage);
    CHECK(setName(std::wstring(150, L'\u3042')) == Unsupported);
    // The refused name has an effect all the same: the switch is set while the name stays empty as
    // the reset left it. The order in the command shows here, and callers can see it.
    CHECK(test.settings().pdl.finishing.finisher.has(FinisherFlag::DocumentNameGiven));
    CHECK(FieldText(test.settings().pdl.finishing.documentName).empty());
    // 255 bytes are the most.
    CHECK(setName(std::wstring(128, L'\u3042')) == Unsupported);
    CHECK(setName(std::wstring(127, L'\u3042') + L"a") == Ok);
}

TEST_CASE("a customized driver tells which of its parts were customized, and whether it was made for one customer") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    // The driver's own file customizes none of them.
    CHECK(test.Get(Fn::DriverDataFlag) == 1U);
    CHECK(test.Get(Fn::DriverDataBits) == 0U);
    CHECK(test.Run(SdkMode::GetValue, Fn::DriverDataBits) == Failed);

    using datacompiler::TokenFileWriter;
    using Id = CustomValueId;
    // The file has to lie in the driver's own directory to be found under the bare name that the
    // printer's data give it. The context is not reopened afterwards, so the commands read the
    // name and the file when they are asked.
    const test::ScratchFile file(L"Custom.vov",
                                 TokenFileWriter()
                                     .Add(Id::CustomCode, 12)
                                     .Add(Id::WatermarkCount, 1)
                                     .Add(Id::HiddenControls, 3)
                                     .Add(Id::Preconfiguration, 1)
                                     .Finish(),
                                 test.context().core().GetDriverDirectoryName());
    test.printer().SetPrinterDataString(L"RenameConfigFile02", L"Custom.vov");
    CHECK(test.Get(Fn::DriverDataFlag) == 0U);
    // Three bits are told together, 0x34 in all. The flag changed from 1 to 0 with the same file.
    CHECK(test.Get(Fn::DriverDataBits) == 0x10U + 0x4U + 0x20U);
}

TEST_CASE("the model names are the device's where it has named itself, else the driver's") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    using Name = std::array<wchar_t, 32>;
    const std::wstring own = test.context().driverData().modelName;
    DeviceInfoCache& cache = *test.context().userData().deviceInfo();
    // Nothing has been stored for the device yet, so the driver's own name is the answer. The same
    // command gives the device's name once the cache holds one, without a new context.
    CHECK(FieldText(*test.Get<Name>(Fn::ModelName)) == own);
    CHECK(test.Get(Fn::SecondModelName, SdkMode::ValueType) == 64U);

    cache.StoreModelNameInfo(L"Office C5");
    cache.StoreModelName2Info(L"C5 Plus");
    CHECK(FieldText(*test.Get<Name>(Fn::ModelName)) == L"Office C5");
    CHECK(FieldText(*test.Get<Name>(Fn::SecondModelName)) == L"C5 Plus");
    Name name{};
    CHECK(test.Run(SdkMode::SetValue, Fn::SecondModelName, SdkBuffer(name.data())) == Unsupported);
}

TEST_CASE("the device's configuration is fetched by command and marked current, and a device that is not there fails") {
    TestCommands test(DeviceModel::Colour);
    // These two flags are set so that the configuration is fetched from the device by command.
    // With no scripted device yet, the first fetch has nobody to answer it and must not mark the
    // configuration as current.
    test.device().enabled.Set(FlagId::GenericCompatible);
    test.device().enabled.Set(FlagId::UseBidi);
    test.SkipGate();
    const auto current = [&] {
        return test.context().deviceOptions().flags().has(DeviceOptionFlag::DeviceInfoCurrent);
    };
    CHECK(test.Run(SdkMode::Execute, Fn::FetchDeviceConfiguration) == Failed);
    CHECK_FALSE(current());

    // Installing notes whether the configuration came from the device; a new connection notes nothing.
    const auto fetch = [&test](FetchOccasion occasion) {
        return test.Run(SdkMode::Execute, Fn::FetchDeviceConfiguration, SdkBuffer::Of(occasion));
    };
    // 7 is used both as the stored status and as the fallback of the read. A fetch that notes
    // nothing therefore reads as 7, whereas a noted failure is 0 and a noted success is 1.
    constexpr uint32_t kNothing = 7;
    REQUIRE(SetPreConfigStatus(test.context().printer(), kNothing));
    // The new connection comes first, while the 7 is still there, since that is how its silence
    // can be seen. The installation then fails as well, but writes its 0.
    CHECK(fetch(FetchOccasion::NewConnection) == Failed);
    CHECK(GetPreConfigStatus(test.context().printer(), kNothing) == kNothing);
    CHECK(fetch(FetchOccasion::Installation) == Failed);
    CHECK(GetPreConfigStatus(test.context().printer(), kNothing) == 0U);

    // From here on a device answers, and the same command without an occasion succeeds and marks
    // the configuration as current.
    const device::ScriptedDevice scripted(device::ColourDeviceDescription());
    CHECK(test.Run(SdkMode::Execute, Fn::FetchDeviceConfiguration) == Ok);
    CHECK(current());
    CHECK(test.Get(Fn::FetchDeviceConfiguration, SdkMode::ValueType) == 4U);
    CHECK(fetch(FetchOccasion::Installation) == Ok);
    CHECK(GetPreConfigStatus(test.context().printer(), kNothing) == 1U);
    // The status is 1 from the installation just before, and a new connection that succeeds leaves
    // it so.
    CHECK(fetch(FetchOccasion::NewConnection) == Ok);
    CHECK(GetPreConfigStatus(test.context().printer(), kNothing) == 1U);
    uint32_t unused = 0;
    CHECK(test.Run(SdkMode::GetValue, Fn::FetchDeviceConfiguration, SdkBuffer::Of(unused)) == Unsupported);
}

TEST_CASE(
    "a configuration fetched by command widens the stored paper range to the device's sizes, and keeps its name") {
    TestCommands test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::GenericCompatible);
    test.device().enabled.Set(FlagId::UseBidi);
    test.SkipGate();
    // The range is in tenths of a millimetre. A4 with 2100 by 2970 already fits below the maxima
    // of 2200 and 3000, but A3 with 2970 by 4200 does not, so just the two maxima have to grow.
    // The minima are below both sizes and stay.
    UserPaperRange& range = test.device().userPaper;
    range.minWidth = 1000;
    range.minLength = 1500;
    range.maxWidth = 2200;
    range.maxLength = 3000;
    // The device offers A4 and A3 alone, 210 x 297 and 297 x 420 mm, so the range must take in A3.
    const device::ScriptedDevice scripted(device::ColourDeviceDescription());
    REQUIRE(test.Run(SdkMode::Execute, Fn::FetchDeviceConfiguration) == Ok);
    // A new context reads the range from the printer's store, so the widened values must have been
    // saved with the configuration.
    const auto later = MakeTestContext(test.printer());
    const UserPaperRange stored = later->device().userPaper;
    CHECK(stored.minWidth == 1000);
    CHECK(stored.minLength == 1500);
    CHECK(stored.maxWidth == 2970);
    CHECK(stored.maxLength == 4200);
    // The model name that the device told, with the language that the driver speaks to it, is kept for the next
    // program too.
    std::array<wchar_t, 32> model{};
    // The question goes to the second context, not the one that fetched, to show that the name was
    // stored for others.
    CHECK(RunSdkCommand(*later, SdkMode::GetValue, Fn::ModelName, SdkBuffer(model.data())) == Ok);
    CHECK(FieldText(model) == L"Velmo C500 PCL6");
}

TEST_CASE("a configuration fetched from the device that the store refuses stays out of the device record") {
    TestCommands test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::GenericCompatible);
    test.device().enabled.Set(FlagId::UseBidi);
    test.SkipGate();
    const device::ScriptedDevice scripted(device::ColourDeviceDescription());
    // A copy and not a reference, because it has to outlast the fetches that it is compared with.
    const DeviceOptionBlock before = test.context().deviceOptions();
    {
        // While this handle is held, the printer's store cannot be written. The device answers as
        // usual, so the failure lies in the saving alone, and the system's error code must still
        // tell access denied when the command returns.
        const UniqueKernelHandle closed = test::MakeClosedStoreLock(test.printer().name());
        CHECK(test.Run(SdkMode::Execute, Fn::FetchDeviceConfiguration) == Failed);
        CHECK(GetLastError() == ERROR_ACCESS_DENIED);
    }
    // The record must be changed only after the store has accepted the new one. Otherwise the
    // program would work with a configuration that no other context can see.
    CHECK(test.context().deviceOptions() == before);
    // Stored, the configuration changes the record, which the check above would have seen.
    CHECK(test.Run(SdkMode::Execute, Fn::FetchDeviceConfiguration) == Ok);
    CHECK(test.context().deviceOptions() != before);
}

TEST_CASE("a secured or stored job takes its details only while it is one") {
    using User = SecuredPrintUserValue<>;
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    WorkingSettingsRecord& settings = test.settings();
    CHECK(test.Set<User>(Fn::SecuredPrintUser, {1, 2, L"ann", L"1234"}) == Disabled);
    // The operation itself is another one, but it carries Secured as its saved operation, and the
    // job counts as secured. The same holds for storing a job, which a later test uses.
    settings.job.operation = JobOperation::Folverin;
    settings.pdl.job.savedOperation = JobOperation::Secured;
    // Three refusals in turn: a PIN of eight digits, a PIN with a letter, and a name of 33 bytes.
    // The longest that is taken is a name of 32 bytes with a PIN of seven digits.
    CHECK(test.Set<User>(Fn::SecuredPrintUser, {1, 2, L"ann", L"12345678"}) == Failed);
    CHECK(test.Set<User>(Fn::SecuredPrintUser, {1, 2, L"ann", L"12a"}) == Failed);
    CHECK(test.Set<User>(Fn::SecuredPrintUser, {1, 2, L"a23456789012345678901234567890123", L"1"}) == Failed);
    // The job is released at the device by its PIN.
    CHECK(test.Set<User>(Fn::SecuredPrintUser, {1, 2, L"bob", L""}) == Failed);
    CHECK(test.Set<User>(Fn::SecuredPrintUser, {1, 2, L"a2345678901234567890123456789012", L"1234567"}) == Ok);
    // A name that starts with a double-byte character counts two bytes for each: 17 of them do not fit.
    CHECK(test.Set<User>(Fn::SecuredPrintUser, {1, 2, L"\u3042bcdefghijklmnopq", L"1"}) == Failed);
    // One kana and 15 letters are 16 characters; at two bytes each they fill the 32 exactly. With
    // 17 characters it would be 34, although counting the letters as single bytes would give 18.
    CHECK(test.Set<User>(Fn::SecuredPrintUser, {1, 2, L"\u3042bcdefghijklmnop", L"1"}) == Ok);
    CHECK(test.Set<User>(Fn::SecuredPrintUser, {1, 2, L"ann", L"1234"}) == Ok);
    CHECK(FieldText(settings.pdl.securedPrint.userName) == L"ann");
    CHECK(FieldText(settings.pdl.securedPrint.pin) == L"1234");
    CHECK(settings.pdl.caller.userNameSource == 2);
    // A source that is refused leaves the source, but not the name and PIN given with it.
    CHECK(test.Set<User>(Fn::SecuredPrintUser, {1, 3, L"cyd", L"99"}) == Unsupported);
    CHECK(FieldText(settings.pdl.securedPrint.userName) == L"cyd");
    CHECK(FieldText(settings.pdl.securedPrint.pin) == L"99");
    CHECK(settings.pdl.caller.userNameSource == 2);

    CHECK(test.Set<JobMailboxValue>(Fn::JobMailbox, {0, L"Report", 9}) == Disabled);
    settings.job.operation = JobOperation::Store;
    // The job now stores, so the mailbox is open to change and the name of 25 bytes is refused for
    // its length. Before, the same function was disabled.
    CHECK(test.Set<JobMailboxValue>(Fn::JobMailbox, {0, L"1234567890123456789012345", 9}) == Unsupported);
    // 24 bytes of name are the most.
    CHECK(test.Set<JobMailboxValue>(Fn::JobMailbox, {0, L"123456789012345678901234", 9}) == Ok);
    settings.pdl.storage.mailboxCount = 0;
    CHECK(test.Set<JobMailboxValue>(Fn::JobMailbox, {0, L"Report", 9}) == Ok);
    // The mailboxes are a set of bits, eight to a byte: 9 is 8 + 1, so bit 1 of the second byte is
    // set, which is 0x02. The count was cleared before the command and must be 1 again.
    CHECK(settings.pdl.storage.mailboxes == MailboxSet{0, 0x02});
    CHECK(settings.pdl.storage.mailboxCount == 1);
    CHECK(test.Get<JobMailboxValue>(Fn::JobMailbox)->number == 9);
    CHECK(FieldText(test.Get<JobMailboxValue>(Fn::JobMailbox)->name) == L"Report");
    // A job that goes without a mailbox name reads none.
    CHECK(test.Set<JobMailboxValue>(Fn::JobMailbox, {1, L"Report", 9}) == Ok);
    CHECK(test.Get<JobMailboxValue>(Fn::JobMailbox)->usesDocumentName == 1);
    CHECK(FieldText(test.Get<JobMailboxValue>(Fn::JobMailbox)->name).empty());
    // An empty set holds no mailbox, which the callers know as number 255.
    settings.pdl.storage.mailboxes = {};
    CHECK(test.Get<JobMailboxValue>(Fn::JobMailbox)->number == 255);
}

TEST_CASE("the mailboxes that the device named are listed by number, and the job's first one is told with its name") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    CHECK(test.Get(Fn::MailboxNames, SdkMode::ValueType) == 68U);
    CHECK(test.Get(Fn::MailboxNames, SdkMode::OptionCount) == 0U);
    MailboxNameValue entries[3]{};
    // Without names from the device the count is 0, and asking for the list is Disabled rather
    // than an empty success.
    CHECK(test.Run(SdkMode::OptionList, Fn::MailboxNames, SdkBuffer(entries)) == Disabled);

    auto record = std::make_unique<DeviceInformationRecord>();
    for (const auto& [number, name] : {std::pair{0, "Zero"}, std::pair{5, "Five"}, std::pair{99, "Last"}}) {
        record->fileBoxes.push_back({.number = static_cast<uint32_t>(number), .nameCode = 1010});
        CopyText(record->fileBoxes.back().name, name);
    }
    // The names reach the driver as an information record, in the way a device's answer would
    // bring them. From then on the count and the list answer without a rebuild.
    test.context().userData().configuration()->TakeMailBoxInfo(record.get(), false);
    REQUIRE(test.Get(Fn::MailboxNames, SdkMode::OptionCount) == 3U);
    REQUIRE(test.Run(SdkMode::OptionList, Fn::MailboxNames, SdkBuffer(entries)) == Ok);
    CHECK(entries[0].number == 0);
    CHECK(FieldText(entries[0].name) == L"Zero");
    CHECK(entries[1].number == 5);
    CHECK(FieldText(entries[1].name) == L"Five");
    CHECK(entries[2].number == 99);

    // The job's mailbox: the first of its set, with the device's name; none is 255 without a name.
    test.settings().pdl.storage.mailboxes = {};
    // The record holds only the number; the name Five in the answer comes from the device's list.
    REQUIRE(SelectSingleMailbox(test.settings().pdl.storage.mailboxes, 5));
    const auto chosen = test.Get<MailboxNameValue>(Fn::MailboxNames);
    REQUIRE(chosen);
    CHECK(chosen->number == 5);
    CHECK(FieldText(chosen->name) == L"Five");
    test.settings().pdl.storage.mailboxes = {};
    // No mailbox is told as 255 with an empty name. Box 0 cannot stand for none, since the device
    // lists it as a real one.
    CHECK(test.Get<MailboxNameValue>(Fn::MailboxNames)->number == 255);
    CHECK(FieldText(test.Get<MailboxNameValue>(Fn::MailboxNames)->name).empty());
}

TEST_CASE("of the mailboxes that the device named, only as many as the data file's range holds are listed") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    auto record = std::make_unique<DeviceInformationRecord>();
    for (const auto& [number, name] : {std::pair{0, "Zero"}, std::pair{5, "Five"}, std::pair{99, "Last"}}) {
        record->fileBoxes.push_back({.number = static_cast<uint32_t>(number), .nameCode = 1010});
        CopyText(record->fileBoxes.back().name, name);
    }
    test.context().userData().configuration()->TakeMailBoxInfo(record.get(), false);
    FeatureBlock& features = test.context().core().editableDriverData()->features;
    const ScopeExit restore{[&features, original = features] { features = original; }};
    const struct {
        uint32_t lowest;
        uint32_t highest;
        uint32_t listed;
    } ranges[] = {{1, 0, 0}, {1, 5, 1}, {0, 5, 2}, {1, 200, 3}, {7, 7, 1}};
    // The size of the range counts, not its position. It holds highest - lowest + 1 boxes, and the
    // named ones with numbers below that are listed. For 1 to 5 that is 5, so box 0 is listed but
    // box 5 is not; for 0 to 5 it is 6, and both are. For 7 to 7 it is 1, which leaves box 0.
    for (const auto& [lowest, highest, listed] : ranges) {
        CAPTURE(lowest);
        CAPTURE(highest);
        features.lowestMailbox = lowest;
        features.highestMailbox = highest;
        CHECK(test.Get(Fn::MailboxNames, SdkMode::OptionCount) == listed);
        std::array<MailboxNameValue, 3> entries{};
        CHECK(test.Run(SdkMode::OptionList, Fn::MailboxNames, SdkBuffer(entries.data())) ==
              (listed == 0 ? Disabled : Ok));
    }
}

TEST_CASE("a stored job's mailbox refuses one past the highest or while forms keep it, and goes back to the first") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    WorkingSettingsRecord& settings = test.settings();
    // The driver data are shared by the printer's contexts.
    uint32_t& highest = test.context().core().editableDriverData()->features.highestMailbox;
    const ScopeExit restore{[&highest, original = highest] { highest = original; }};
    // The highest number is set in the shared driver data, and the limit used below is the one
    // that the command tells.
    highest = 20;
    CHECK(test.Get(Fn::HighestMailbox) == 20U);
    // Even the default is refused while the job is not one that is stored.
    CHECK(test.Reset(Fn::JobMailbox) == Disabled);

    settings.job.operation = JobOperation::Folverin;
    settings.pdl.job.savedOperation = JobOperation::Store;
    // 21 is one past the highest and is refused, while 20 itself is taken. The saved operation is
    // what opens the mailbox here, as the job's own operation is another.
    CHECK(test.Set<JobMailboxValue>(Fn::JobMailbox, {0, L"Report", 21}) == Unsupported);
    CHECK(test.Set<JobMailboxValue>(Fn::JobMailbox, {1, L"Report", 20}) == Ok);
    CHECK(test.Get<JobMailboxValue>(Fn::JobMailbox)->number == 20);
    // While the mailbox is used to register a form it may not change, so box 20 stays. The default
    // is exempt from this rule and clears the flag, and the last step shows that the mailbox can
    // be set again afterwards.
    settings.job.flags.Set(JobFlag::MailboxRegistersForm);
    CHECK(test.Set<JobMailboxValue>(Fn::JobMailbox, {0, L"Other", 3}) == Disabled);
    CHECK(test.Get<JobMailboxValue>(Fn::JobMailbox)->number == 20);

    // The default needs no buffer, and frees the mailbox for a job again.
    settings.pdl.storage.mailboxCount = 0;
    CHECK(test.Reset(Fn::JobMailbox) == Ok);
    CHECK_FALSE(settings.job.flags.has(JobFlag::MailboxRegistersForm));
    CHECK_FALSE(settings.job.flags.has(JobFlag::MailboxUsesDocumentName));
    CHECK(FieldText(settings.mailbox.documentName).empty());
    // Bit 0 of the first byte is box 0, the first mailbox. The count was set to 0 before the
    // reset, so the 1 is its work.
    CHECK(settings.pdl.storage.mailboxes == MailboxSet{0x01});
    CHECK(settings.pdl.storage.mailboxCount == 1);
    CHECK(test.Set<JobMailboxValue>(Fn::JobMailbox, {0, L"Other", 3}) == Ok);
}

TEST_CASE("the long form of a secured job's user takes a name of as many bytes as the device does, the short form 32") {
    using ShortUser = SecuredPrintUserValue<>;
    using LongUser = SecuredPrintUserValue<256>;
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    test.settings().job.operation = JobOperation::Secured;
    CHECK(test.Get(Fn::SecuredPrintUserLong, SdkMode::ValueType) == 548U);
    LongUser unread{};
    // The PIN and the name can be given but not read back through this function; its size is told
    // nevertheless.
    CHECK(test.Run(SdkMode::GetValue, Fn::SecuredPrintUserLong, SdkBuffer::Of(unread)) == Unsupported);

    const std::wstring name(100, L'n');
    LongUser value{.nameGiven = 1, .nameSource = 1};
    CopyText(value.userName, name);
    CopyText(value.pin, L"42");
    ShortUser shortValue{.nameGiven = 1, .nameSource = 1};
    CopyText(shortValue.userName, std::wstring(32, L'n'));
    CopyText(shortValue.pin, L"42");
    // The device's limit applies to the long form alone. 100 bytes fail where the device takes 32
    // and pass where it takes 128, while a name of 32 bytes in the short form passes with both.
    for (const NameByteLimit limit : {NameByteLimit::Max32, NameByteLimit::Max128}) {
        CAPTURE(std::to_underlying(limit));
        test.device().details.userNameMaxBytes = limit;
        CHECK(test.Set<LongUser>(Fn::SecuredPrintUserLong, value) == (limit == NameByteLimit::Max128 ? Ok : Failed));
        CHECK(test.Set<ShortUser>(Fn::SecuredPrintUser, shortValue) == Ok);
    }
    test.device().details.userNameMaxBytes = NameByteLimit::Max128;
    REQUIRE(test.Set<LongUser>(Fn::SecuredPrintUserLong, value) == Ok);
    CHECK(FieldText(test.settings().pdl.securedPrint.userName) == name);
    CHECK(FieldText(test.settings().pdl.securedPrint.pin) == L"42");
    // No device takes more than 128 characters.
    CopyText(value.userName, std::wstring(129, L'n'));
    // 129 bytes exceed even the larger limit. The name of 100 characters stored just before must
    // still be there.
    CHECK(test.Set<LongUser>(Fn::SecuredPrintUserLong, value) == Failed);
    CHECK(FieldText(test.settings().pdl.securedPrint.userName) == name);
}

TEST_CASE("storing a job in a device with a single box drops its covers, on the change to storing only") {
    for (const BoxStore box : {BoxStore::Single, BoxStore::Multiple}) {
        CAPTURE(std::to_underlying(box));
        TestCommands test(DeviceModel::Colour);
        test.device().enabled.Set(FlagId::BoxStore);
        test.device().details.boxStore = box;
        // Box storage was added to the device record, so the items have to be fitted to it before
        // the operation can be set to storing.
        test.Refit();
        test.SkipGate();
        Flags<InsertFlag>& inserts = test.settings().pdl.paper.inserts;
        // Both covers are set before the change, so that the test sees whether they are dropped.
        // With several boxes they are kept.
        inserts.Set({InsertFlag::FrontCover, InsertFlag::BackCover});

        CHECK(test.Set(Fn::JobOperation, 3) == Ok);  // store
        CHECK(test.settings().job.operation == JobOperation::Store);
        CHECK(inserts.has(InsertFlag::FrontCover) == (box != BoxStore::Single));
        CHECK(inserts.has(InsertFlag::BackCover) == (box != BoxStore::Single));

        // The operation is already storing when it is set again, so nothing changes and the front
        // cover put back in between survives, even with a single box. A command that dropped
        // covers on every call would remove it.
        inserts.Set(InsertFlag::FrontCover);
        CHECK(test.Set(Fn::JobOperation, 3) == Ok);
        CHECK(inserts.has(InsertFlag::FrontCover));
    }
}

TEST_CASE("the output method is read from the record as it now is, in the calling program's numbers") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    const auto& box = test.choice(SettingId::JobOperation);
    const struct {
        JobOperation stored;
        std::optional<uint32_t> read;
    } cases[] = {
        {JobOperation::Print, 0}, {JobOperation::Hold, 7},      {JobOperation::Secured, 5},
        {JobOperation::Store, 3}, {JobOperation::Interrupt, 2}, {JobOperation::Promote, 6},
        {JobOperation::Timed, 8}, {JobOperation::Folverin, 1},  {JobOperation{2}, std::nullopt},
    };
    // The operation is written to the record behind the item's back. The read has to bring the
    // item up to date first, as the check on its current value shows. The stored 2 belongs to no
    // operation and yields no answer.
    for (const auto& [stored, read] : cases) {
        CAPTURE(std::to_underlying(stored));
        test.settings().job.operation = stored;
        CHECK(test.Get(Fn::JobOperation) == read);
        if (read) CHECK(box.current().value == stored);
    }
    CHECK(test.Get(Fn::JobOperationFlag) == 0U);
    CHECK(test.Run(SdkMode::GetValue, Fn::JobOperation) == Failed);
    CHECK(test.Set(Fn::JobOperationFlag, 1) == Unsupported);

    // Its default is printing.
    REQUIRE(test.Set(Fn::JobOperation, 3) == Ok);
    REQUIRE(test.settings().job.operation == JobOperation::Store);
    CHECK(test.Reset(Fn::JobOperation) == Ok);
    CHECK(test.settings().job.operation == JobOperation::Print);
    CHECK(test.Get(Fn::JobOperation) == 0U);
}

TEST_CASE("the output method's default is printing, also where the rules grey it, but not where they hide it") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    CmSvMulti& box = test.choice(SettingId::JobOperation);
    const OptionRow& print = *box.findByValue(RecordValue(JobOperation::Print));
    // Each try starts from a secured job, so that the default has something to replace. The item's
    // method is called directly, because the subject is what the item makes of greyed and hidden
    // rows.
    const auto setDefault = [&] {
        REQUIRE(box.SelectValue(RecordValue(JobOperation::Secured)));
        return box.SetDefault(Fn::JobOperation, {});
    };
    // A greyed row can still be reached by the default, although a user could not pick it. A
    // hidden one means that the printer does not offer it, and the secured job then stays.
    box.SetOptionEnabled(print, false);
    CHECK(setDefault() == Ok);
    CHECK(box.current().value == JobOperation::Print);

    box.SetOptionEnabled(print, true);
    box.SetOptionShown(print, false);
    CHECK(setDefault() == Disabled);
    CHECK(box.current().value == JobOperation::Secured);
    CHECK(box.SetDefault(Fn::JobOperationFlag, {}) == Unsupported);
}

TEST_CASE("the PCL6 switches without a control each keep one bit of the record") {
    TestCommands test(DeviceModel::Colour);
    WorkingSettingsRecord& settings = test.settings();
    // The two references show the record as it is at each check, whereas before and
    // finishingBefore are copies that stay as they were.
    Flags<OutputFlag>& output = settings.pdl.finishing.output;
    Flags<FinishingFlag>& finishing = settings.finishing.flags;
    output.Clear({OutputFlag::OffsetDeclined, OutputFlag::StackerOffset, OutputFlag::GutterInInches});
    finishing.Clear({FinishingFlag::BinStack, FinishingFlag::BinPerUser});
    const auto before = output;
    const auto finishingBefore = finishing;
    // Each check compares the whole set of flags with the earlier one plus a single flag, so a
    // switch that disturbs a neighbour fails as well as one that sets nothing.
    const struct {
        SettingId id;
        std::function<bool()> isSet;
    } cases[] = {
        {SettingId::ResetShift, [&] { return output == (before | OutputFlag::OffsetDeclined); }},
        {SettingId::StackerShift, [&] { return output == (before | OutputFlag::StackerOffset); }},
        {SettingId::BindMarginInch, [&] { return output == (before | OutputFlag::GutterInInches); }},
        {SettingId::BinStack, [&] { return finishing == (finishingBefore | FinishingFlag::BinStack); }},
        {SettingId::BinUserSeparate, [&] { return finishing == (finishingBefore | FinishingFlag::BinPerUser); }},
        {SettingId::RetainLastPagePrint, [&] { return settings.pdl.pcl6.retainLastPage == 1; }},
    };
    for (const auto& [id, isSet] : cases) {
        CAPTURE(std::to_underlying(id));
        test.Reload();
        test.Switch(id, true);
        CHECK(isSet());
        // After switching off, all fields are checked and not just the one in turn, so each case
        // leaves the next one a clean start.
        test.Switch(id, false);
        CHECK(output == before);
        CHECK(finishing == finishingBefore);
        CHECK(settings.pdl.pcl6.retainLastPage == 0);
    }
    // A fact of the driver, which no record holds.
    CHECK(test.value(SettingId::IsPcl6) == "ON");

    // Metafile spooling is read from the record, whatever the item last held.
    settings.graphics.flags.Set(GraphicsFlag::MetafileSpooling);
    CHECK(test.Get(Fn::EmfSpool) == 1U);
    settings.graphics.flags.Clear(GraphicsFlag::MetafileSpooling);
    CHECK(test.Get(Fn::EmfSpool) == 0U);
}

TEST_CASE("the binding margin's unit goes back to the user's measurement system") {
    for (const bool inches : {true, false}) {
        CAPTURE(inches);
        const ScopedMeasurement measurement(inches ? L"1" : L"0");
        TestCommands test(DeviceModel::Colour);
        // The switch is first set against the user's measurement system. With inches as the system
        // it starts at 0 and must come back as 1, and the other way round.
        test.Switch(SettingId::BindMarginInch, !inches);
        CHECK(test.Reset(Fn::BindMarginInch) == Ok);
        CHECK(test.Get(Fn::BindMarginInch) == uint32_t{inches});
    }
}

TEST_CASE("a device that is filed under a name can be chosen by it, and the gate follows the choice") {
    const TestCommands test(DeviceModel::Colour);
    DeviceTypeFileValue file{DeviceTypeFileOperation::StoreUnderName, L"Press"};
    REQUIRE(test.Run(SdkMode::Execute, Fn::DeviceTypeTable, SdkBuffer::Of(file)) == Ok);
    // A type that is filed is added at the end of the list, behind the built-in types.
    CHECK(FieldText(test.List<DeviceTypeValue>(Fn::DeviceType).back().name) == L"Press");

    // Type 2 is chosen first because the saddle fold is not offered with it. Choosing Press brings
    // the function back, so the filed type has carried the original device's abilities. 99 is the
    // number under which types are chosen by name.
    REQUIRE(test.Set<DeviceTypeValue>(Fn::DeviceType, {2}) == Ok);
    CHECK_FALSE(test.offers(Fn::SaddleFold));
    REQUIRE(test.Set<DeviceTypeValue>(Fn::DeviceType, {99, L"Press"}) == Ok);
    CHECK(test.offers(Fn::SaddleFold));
}

TEST_CASE("a type filed or imported by command whose list cannot be saved is not offered, and the printer's stay") {
    wchar_t folder[MAX_PATH]{};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"unsaved.typ";
    // The file is removed when the test ends, whichever check stops it.
    const ScopeExit remove([&] { DeleteFileW(path.c_str()); });
    const TestCommands test(DeviceModel::Colour);
    DeviceTypeFileValue exported{DeviceTypeFileOperation::Export, L"Exported"};
    SetFieldText(exported.path, path);
    // The file is written while saving still works, so that the later import fails for the list
    // that cannot be saved and not for a missing file.
    REQUIRE(test.Run(SdkMode::Execute, Fn::DeviceTypeTable, SdkBuffer::Of(exported)) == Ok);

    DeviceTypeFileValue kept{DeviceTypeFileOperation::StoreUnderName, L"Kept"};
    REQUIRE(test.Run(SdkMode::Execute, Fn::DeviceTypeTable, SdkBuffer::Of(kept)) == Ok);

    DeviceTypeFileValue filed{DeviceTypeFileOperation::StoreUnderName, L"Filed"};
    DeviceTypeFileValue imported{DeviceTypeFileOperation::Import};
    SetFieldText(imported.path, path);
    for (DeviceTypeFileValue* value : {&filed, &imported}) {
        CAPTURE(std::to_underlying(value->operation));
        {
            // The redirect is in force inside these braces alone. The checks after them read and
            // choose types with the store working again.
            const ImportRedirect fullDisk(ModuleHandle(), "SetPrinterDataW", RefuseDeviceTypeList);
            CHECK(test.Run(SdkMode::Execute, Fn::DeviceTypeTable, SdkBuffer::Of(*value)) == Failed);
        }
        // The printer's own types are offered as before.
        const std::vector<DeviceTypeValue> offered = test.List<DeviceTypeValue>(Fn::DeviceType);
        // Exactly one imported type may be on offer, the one filed earlier. A type that was added
        // to the list in memory before its saving failed would make it two.
        CHECK(std::ranges::count(offered, DeviceTypeValue::kImported, &DeviceTypeValue::type) == 1);
        CHECK(FieldText(offered.back().name) == L"Kept");
        // Not being listed is not enough: the unsaved types must not be open to choice by name
        // either. Kept can still be chosen at the end, so the failures have not damaged what was
        // saved.
        CHECK(test.Set<DeviceTypeValue>(Fn::DeviceType, {DeviceTypeValue::kImported, L"Filed"}) == Failed);
        CHECK(test.Set<DeviceTypeValue>(Fn::DeviceType, {DeviceTypeValue::kImported, L"Exported"}) == Failed);
    }
    CHECK(test.Set<DeviceTypeValue>(Fn::DeviceType, {DeviceTypeValue::kImported, L"Kept"}) == Ok);
}

TEST_CASE("a type exported from one printer through its file is imported and chosen on another") {
    wchar_t folder[MAX_PATH]{};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"command.typ";
    // A file left over from an earlier run is removed, so that the import reads what this run has
    // exported.
    DeleteFileW(path.c_str());

    const TestCommands from(DeviceModel::Colour);
    // Callers number the kinds of device otherwise than the type files do.
    DeviceTypeFileValue file{DeviceTypeFileOperation::Export, L"Colour", L"From the office", 13};
    // Two paths that cannot be written, an empty one and one in a folder that does not exist, must
    // fail before the good one is used.
    SetFieldText(file.path, L"");
    CHECK(from.Run(SdkMode::Execute, Fn::DeviceTypeTable, SdkBuffer::Of(file)) == Failed);
    SetFieldText(file.path, std::wstring(folder) + L"no such folder\\command.typ");
    CHECK(from.Run(SdkMode::Execute, Fn::DeviceTypeTable, SdkBuffer::Of(file)) == Failed);
    SetFieldText(file.path, path);
    REQUIRE(from.Run(SdkMode::Execute, Fn::DeviceTypeTable, SdkBuffer::Of(file)) == Ok);

    const TestCommands to(DeviceModel::Mono);
    DeviceTypeFileValue imported{DeviceTypeFileOperation::Import, L"ignored"};
    SetFieldText(imported.path, path);
    REQUIRE(to.Run(SdkMode::Execute, Fn::DeviceTypeTable, SdkBuffer::Of(imported)) == Ok);
    // The name comes from the file and replaces the one the caller passed, so the caller learns
    // under which name the type can be chosen.
    CHECK(FieldText(imported.name) == L"Colour");
    CHECK(FieldText(to.List<DeviceTypeValue>(Fn::DeviceType).back().name) == L"Colour");
    REQUIRE(to.Set<DeviceTypeValue>(Fn::DeviceType, {99, L"Colour"}) == Ok);
    // The mono printer has become a colour one through the type alone. The caller's kind 13 has
    // arrived as icon 15.
    CHECK(to.device().isColor());
    CHECK(to.device().typeInfo.icon == 15);

    // The second time the name is taken.
    CHECK(to.Run(SdkMode::Execute, Fn::DeviceTypeTable, SdkBuffer::Of(imported)) == Failed);
    CHECK(FieldText(imported.name).empty());
    DeleteFileW(path.c_str());
}

TEST_CASE("the type file command gives its size and count, numbers the caller's kinds, and refuses the rest") {
    const TestCommands test(DeviceModel::Colour);
    CHECK(test.Run(SdkMode::ValueType, Fn::DeviceTypeTable) == Failed);
    CHECK(test.Get(Fn::DeviceTypeTable, SdkMode::ValueType) == 1108U);
    CHECK(test.Get(Fn::DeviceTypeTable, SdkMode::OptionCount) == 1U);
    DeviceTypeFileValue value{DeviceTypeFileOperation::StoreUnderName, L"Press"};
    CHECK(test.Run(SdkMode::GetValue, Fn::DeviceTypeTable, SdkBuffer::Of(value)) == Unsupported);
    value.operation = DeviceTypeFileOperation{4};
    CHECK(test.Run(SdkMode::Execute, Fn::DeviceTypeTable, SdkBuffer::Of(value)) == Failed);
    value = {DeviceTypeFileOperation::StoreUnderName, L""};
    CHECK(test.Run(SdkMode::Execute, Fn::DeviceTypeTable, SdkBuffer::Of(value)) == Failed);
    // The import names a type but no path, so there is no file to read and it fails.
    value = {DeviceTypeFileOperation::Import, L"Office"};
    CHECK(test.Run(SdkMode::Execute, Fn::DeviceTypeTable, SdkBuffer::Of(value)) == Failed);

    wchar_t folder[MAX_PATH]{};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"kinds.typ";
    DeleteFileW(path.c_str());
    const ScopeExit remove([&] { DeleteFileW(path.c_str()); });
    // A type without a name is not written.
    value = {DeviceTypeFileOperation::Export, L""};
    SetFieldText(value.path, path);
    CHECK(test.Run(SdkMode::Execute, Fn::DeviceTypeTable, SdkBuffer::Of(value)) == Failed);
    // The answer alone would not prove it, so the test looks for the file too: the export must
    // check the name before it creates anything.
    CHECK(GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES);
    // Kinds 2 to 12 stay, 13 is written as 15, 14 as 13, 15 and 16 as 14, and any other as 1. Each is written to the
    // file and read back as the type that the file brings, which then goes again.
    constexpr int16_t kWritten[] = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 13, 14, 14, 1};
    P6DeviceTypeProfile& profile = *test.context().userData().deviceTypeProfile();
    // Each index of the table is the caller's kind and each entry the one expected in the type:
    // kind 13 gives 15, kind 14 gives 13. The first and last entries cover the numbers outside the
    // range, which become 1.
    for (uint32_t kind = 0; kind < std::size(kWritten); ++kind) {
        CAPTURE(kind);
        DeviceTypeFileValue file{DeviceTypeFileOperation::Export, L"Office", L"", kind};
        SetFieldText(file.path, path);
        REQUIRE(test.Run(SdkMode::Execute, Fn::DeviceTypeTable, SdkBuffer::Of(file)) == Ok);
        DeviceTypeFileValue imported{DeviceTypeFileOperation::Import};
        SetFieldText(imported.path, path);
        REQUIRE(test.Run(SdkMode::Execute, Fn::DeviceTypeTable, SdkBuffer::Of(imported)) == Ok);
        REQUIRE(FieldText(imported.name) == L"Office");
        const auto written = profile.store().LoadImportedTypeRecord(L"Office", test.context().productClass());
        REQUIRE(written);
        CHECK(written->typeInfo.icon == kWritten[kind]);
        // The same name is used for each kind, and an import fails when its name is taken, so the
        // type has to go before the next round.
        REQUIRE(profile.RemoveImportedType(L"Office", nullptr));
    }
}

TEST_CASE("collating, folds and holes go through the finishing items") {
    const TestCommands test(DeviceModel::Colour);
    CHECK(test.Set(Fn::Punch, 2) == Unsupported);  // its unit makes one kind of holes only
    REQUIRE(test.Set(Fn::Punch, 1) == Ok);
    CHECK(test.Get(Fn::PunchHoleCount) == 2U);
    CHECK(test.Set(Fn::CollateSwitch, 0) == Ok);
    // Collating off is stored as grouping, and the command reads that back as 0. The holes set
    // earlier must survive the changes, as the later read of the punch shows.
    CHECK(test.settings().finishing.flags.has(FinishingFlag::Group));
    CHECK(test.Get(Fn::CollateSwitch) == 0U);
    CHECK(test.Set(Fn::CollateSwitch, 1) == Ok);
    CHECK(test.Get(Fn::CollateSwitch) == 1U);
    CHECK(test.Get(Fn::Punch) == 1U);
    CHECK(test.Set(Fn::CollateSwitch, 2) == Unsupported);
    CHECK(test.Get(Fn::CollateSwitch) == 1U);
    CHECK(test.Set(Fn::FoldKind, 99) == Unsupported);

    // A unit that an earlier record noted in the word that now holds the locale makes its holes too.
    test.device().punchKinds = {};
    test.device().locale = Flags<DeviceLocale>::FromWord(std::to_underlying(PunchKind::FourHoles));
    CHECK(test.Get(Fn::PunchHoleCount) == 4U);

    const TestCommands mono(DeviceModel::Mono);
    CHECK(mono.Set(Fn::CollateSwitch, 1) == Ok);  // although it has no holes to put back

    // The holes of each punch choice of a unit with two kinds of them.
    const struct {
        PunchKind unit;
        PunchType type;
        uint32_t holes;
    } holes[] = {
        {PunchKind::TwoOrFourHoles, PunchType::None, 0},
        {PunchKind::TwoOrFourHoles, PunchType::TwoHoles, 2},
        {PunchKind::TwoOrFourHoles, PunchType::FourHoles, 4},
        {PunchKind::TwoOrThreeHoles, PunchType::ThreeHoles, 3},
        {PunchKind::TwoOrThreeHoles, PunchType::MultipleHoles, 47},
        {PunchKind::TwoOrThreeHoles, PunchType::MultipleHolesDouble, 47},
        {PunchKind::TwoOrThreeHoles, PunchType::SaddleDouble, 47},
    };
    TestCommands punching(DeviceModel::Colour);
    for (const auto& [unit, type, count] : holes) {
        CAPTURE(std::to_underlying(type));
        // The order matters: the unit is put in the device and the items are fitted to it before
        // the punch type is written, and the reload then takes that type over from the record.
        punching.device().punchKinds = unit;
        punching.Refit();
        punching.settings().pdl.finishing.punchType = type;
        punching.Reload();
        // For the three types with many holes the answer is 47, whatever the arrangement of the
        // holes.
        CHECK(punching.Get(Fn::PunchHoleCount) == count);
    }
}

TEST_CASE("a fold kind is judged by the finishing that the settings hold, which the finishing items take in first") {
    const TestCommands test(DeviceModel::Colour);
    test.Select(SettingId::FinishingMethod, "SORT");
    test.Select(SettingId::OutputSize, "DRAFT");
    test.Select(SettingId::PageSize, "A4");
    // The two edges start out different, so the fold edge found afterwards must have been taken
    // from the binding edge by the Z fold.
    test.settings().layout.bindingEdge = BindingEdge::ShortTop;
    test.settings().finishing.foldEdge = BindingEdge::LongLeft;
    REQUIRE(test.Set(Fn::FoldKind, 1) == Ok);
    CHECK(test.Get(Fn::FoldKind) == 1U);
    CHECK(test.settings().finishing.foldEdge == BindingEdge::ShortTop);  // a Z fold folds along the binding edge
    REQUIRE(test.Reset(Fn::FoldKind) == Ok);
    CHECK(test.Get(Fn::FoldKind) == 0U);
    // A narrow sheet that is stapled is not Z-folded; the staple is the caller's, and no item has seen it yet.
    test.settings().finishing.flags.Clear(FinishingFlag::Collate);
    // The staple is written straight into the record. The command has to bring the finishing items
    // up to date before it judges the fold; otherwise it would still see a sorted job and allow
    // it.
    test.settings().finishing.flags.Set(FinishingFlag::Staple);
    CHECK(test.Set(Fn::FoldKind, 1) == Disabled);
    CHECK(test.Get(Fn::FoldKind) == 0U);

    // No fold asks nothing of the paper, even of a type that the device's library does not know.
    test.settings().pdl.paper.flags.Set(PaperFlag::ByPaperType);
    test.settings().pdl.paper.jobMedia = kLibraryPaper;
    CHECK(test.Set(Fn::FoldKind, 0) == Ok);
}

TEST_CASE("the fold's default is stored as no fold, and every item then follows the record, with or without a choice") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        CAPTURE(std::to_underlying(model));
        TestCommands test(model);
        test.SkipGate();
        test.Select(SettingId::FinishingMethod, "SORT");
        test.Select(SettingId::PageSize, "A4");
        // Without a choice of folds the Z fold's switch answers, which this printer does not have.
        const bool chooses = model == DeviceModel::Colour;
        if (chooses) REQUIRE(test.Set(Fn::FoldKind, 1) == Ok);
        // A caller turned the page in the record behind the items' backs.
        test.settings().dm.dmOrientation = DMORIENT_LANDSCAPE;
        // On the mono printer the reset is not supported, but the orientation item must have
        // followed the record all the same. The reload therefore happens whether or not the
        // default could be stored.
        CHECK(test.Reset(Fn::FoldKind) == (chooses ? Ok : Unsupported));
        if (chooses) CHECK(test.value(SettingId::Fold) == "OFF");
        CHECK(test.value(SettingId::Orientation) == "LANDSCAPE");
    }
}

TEST_CASE("a job stored in the device is told what the device cannot do with it") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    DeviceRecord& device = test.device();
    device.enabled.Clear(FlagId::BoxStore);
    device.finishing.Clear(Finishing::PerfectBinding);
    // Five bits, one for each thing that the device cannot do with the stored job. With box
    // storage, tab paper and the binder the three bits 0x13 go, and 0xC remains.
    CHECK(test.Get(Fn::MissingFinishing) == 0x1FU);

    // Tab paper and finishing in the box, and a perfect binder; no device keeps the other two.
    device.enabled.Set(FlagId::BoxStore);
    EnablePaperType(device, MediaId::Tab, 100, 200);
    device.finishing.Set(Finishing::PerfectBinding);
    CHECK(test.Get(Fn::MissingFinishing) == 0xCU);
    CHECK(test.Get(Fn::MissingFinishing, SdkMode::ValueType) == 4U);
}

/// A printer on A4 that makes every fold, with its rules.
struct Folder : TestCommands {
    Folder() : TestCommands(DeviceModel::Colour) {
        device().foldKinds.Set({FoldKind::Z, FoldKind::C, FoldKind::Half, FoldKind::Accordion, FoldKind::Four});
        device().details.saddleFold = SaddleFoldKind::VAndCFold;
        // The folds have to be in the device record before the reopening, and the sorting and the
        // paper are chosen last, as the state from which the tests start.
        Reopen();
        ForgetSupportedFunctions(context());
        Select(SettingId::FinishingMethod, "SORT");
        Select(SettingId::PageSize, "A4");
    }
};

TEST_CASE("the folds are listed with their names as the fold item shows them, else as off and Z") {
    const struct {
        const char* device;
        bool choosesFold;
    } devices[] = {{"without folds to choose", false}, {"with folds to choose", true}};
    for (const auto& [device, choosesFold] : devices) {
        CAPTURE(device);
        std::unique_ptr<TestCommands> test =
            choosesFold ? std::make_unique<Folder>() : std::make_unique<TestCommands>(DeviceModel::Colour);
        if (!choosesFold) {
            // The plain printer can fold, so its fold unit and its saddle fold are taken away for
            // the case without a choice.
            test->device().finishing.Clear(Finishing::Fold);
            test->device().enabled.Clear(FlagId::SaddleFold);
            test->Refit();
        }
        test->SkipGate();
        std::vector<NamedValue> expected;
        if (choosesFold) {
            const auto& folds = dynamic_cast<const CmSvMulti&>(test->item(SettingId::Fold));
            // The expected list is built from the item itself: hidden rows are left out, and a row
            // without a number for callers counts as 0. The command must then give the same rows
            // in the same order.
            for (const OptionRow& row : folds.options()) {
                if (row.shown) expected.push_back(NamedValue::Of(row.sdkValue.value_or(0), folds.displayText(row)));
            }
            // More than two folds are required, because the fallback list of off and Z also has
            // two entries and could not be told from a short choice.
            REQUIRE(expected.size() > 2);
        } else {
            REQUIRE_FALSE(test->context().has(FeatureId::LegacyFinishing));
            REQUIRE_FALSE(test->context().has(FeatureId::FoldCommands));
            REQUIRE_FALSE(test->context().has(FeatureId::SaddleFold));
            expected = {NamedValue::Of(0, test->context().text(text::Off)),
                        NamedValue::Of(1, test->context().text(text::ZFold))};
        }
        CHECK(test->Get(Fn::FoldOptions, SdkMode::ValueType) == 72U);
        const auto folds = test->List<NamedValue>(Fn::FoldOptions);
        // The sizes are required to be equal before the loop, which uses one index for both lists.
        REQUIRE(folds.size() == expected.size());
        for (size_t i = 0; i < folds.size(); ++i) {
            CAPTURE(i);
            CHECK(folds[i].value == expected[i].value);
            CHECK(FieldText(folds[i].name) == FieldText(expected[i].name));
        }
        // The fold kinds are the same values.
        const auto kinds = test->List(Fn::FoldKind);
        // The other function lists bare numbers, so the expected entries are reduced to their
        // values for the comparison.
        CHECK(std::ranges::equal(kinds, expected, {}, {}, &NamedValue::value));
        uint32_t value = 0;
        CHECK(test->Run(SdkMode::GetValue, Fn::FoldOptions, SdkBuffer::Of(value)) == Unsupported);
        CHECK(test->Run(SdkMode::OptionList, Fn::FoldOptions) == Failed);
    }
}

TEST_CASE("a printer without add-ins tells none, and lists no names") {
    TestCommands test(DeviceModel::Colour);
    CHECK(test.Get(Fn::AddinCount, SdkMode::ValueType) == 4U);
    CHECK(test.Get(Fn::AddinCount) == 0U);
    CHECK(test.Get(Fn::AddinNames, SdkMode::ValueType) == 520U);
    CHECK(test.Get(Fn::AddinNames, SdkMode::OptionCount) == 0U);
    std::array<wchar_t, 260> name{};
    // The list is empty, so the command answers Ok and writes nothing; the question mark shows
    // that not even a terminator was put into the buffer.
    name[0] = L'?';
    CHECK(test.Run(SdkMode::OptionList, Fn::AddinNames, SdkBuffer(name.data())) == Ok);
    CHECK(name[0] == L'?');
    CHECK(test.Run(SdkMode::GetValue, Fn::AddinNames, SdkBuffer(name.data())) == Unsupported);
    uint32_t count = 0;
    CHECK(test.Run(SdkMode::SetValue, Fn::AddinCount, SdkBuffer::Of(count)) == Unsupported);
}

TEST_CASE("whether the booklet margin is there is told only where its function is, and then in every mode it has") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    // The margin itself must be offered, since the answer about its presence depends on that
    // function. Without any items, further down, the same questions are refused and the buffer
    // keeps its 7.
    REQUIRE(test.Get(Fn::BookletMargin, SdkMode::ValueType));
    CHECK(test.Get(Fn::BookletMarginPresence, SdkMode::ValueType) == 4U);
    CHECK(test.Get(Fn::BookletMarginPresence) == 0U);
    CHECK(test.Set(Fn::BookletMarginPresence, 0) == Unsupported);

    test.Rebuild(std::span<const ItemDescriptor>{});
    for (const SdkMode mode : {SdkMode::ValueType, SdkMode::GetValue, SdkMode::SetValue}) {
        uint32_t value = 7;
        CHECK(test.Run(mode, Fn::BookletMarginPresence, SdkBuffer::Of(value)) == Unsupported);
        CHECK(value == 7U);
    }
}

TEST_CASE("a fold set by command has its own flag, and a change of fold starts its details afresh") {
    const Folder test;
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    using enum FinisherFlag;
    const struct {
        uint32_t fold;
        FinisherFlag flag;
    } folds[] = {{3, SaddleFold}, {7, SaddleCFold}, {4, HalfFold}, {5, AccordionFold}, {6, DoubleParallelFold}};
    for (const auto& [fold, flag] : folds) {
        CAPTURE(fold);
        // The three details are given values that a new fold has to remove: the pattern goes back
        // to 0, the sheets to 1, and the mark of an adjusted width is cleared.
        finishing.foldPattern = 2;
        finishing.saddleFoldSheetsPerSet = 5;
        finishing.finisher.Set(FoldWidthAdjusted);
        REQUIRE(test.Set(Fn::FoldKind, fold) == Ok);
        CHECK(test.Get(Fn::FoldKind) == fold);
        CHECK(finishing.finisher.has(flag));
        // The flags are masked to the five kinds of fold and compared with the one expected, so
        // the fold of the previous round must be gone. Other flags of the word do not matter here.
        CHECK((finishing.finisher & Flags<FinisherFlag>{SaddleFold, SaddleCFold, HalfFold, AccordionFold,
                                                        DoubleParallelFold}) == Flags<FinisherFlag>{flag});
        CHECK(finishing.foldPattern == 0);
        CHECK(finishing.saddleFoldSheetsPerSet == 1);
        CHECK_FALSE(finishing.finisher.has(FoldWidthAdjusted));
    }
    // The same fold again leaves its details as they are.
    finishing.foldPattern = 2;
    // Fold 6 was the last one of the loop, so this sets the fold that is there already. Starting
    // its details afresh would lose the pattern a caller has chosen for it.
    REQUIRE(test.Set(Fn::FoldKind, 6) == Ok);
    CHECK(finishing.foldPattern == 2);

    // A C fold is a flag of the output, which any other fold clears.
    REQUIRE(test.Set(Fn::FoldKind, 2) == Ok);
    CHECK(finishing.output.has(OutputFlag::CFold));
    CHECK_FALSE(finishing.finisher.has(DoubleParallelFold));
    REQUIRE(test.Set(Fn::FoldKind, 4) == Ok);
    CHECK_FALSE(finishing.output.has(OutputFlag::CFold));
}

TEST_CASE("a fold pattern set by command is stored and answered, also under a fold that the caller wrote itself") {
    // A saddle C fold or a C fold has four patterns. The caller chooses it by command, or in the record, which no item
    // has seen then.
    const struct {
        const char* fold;
        std::function<void(const Folder&)> choose;
        std::function<bool(const Folder&)> kept;
    } cases[] = {
        {"saddle C by command", [](const Folder& test) { REQUIRE(test.Set(Fn::FoldKind, 7) == Ok); },
         [](const Folder& test) { return test.Get(Fn::FoldKind) == 7U; }},
        {"saddle C in the record",
         [](const Folder& test) { test.settings().pdl.finishing.finisher.Set(FinisherFlag::SaddleCFold); },
         [](const Folder& test) { return test.settings().pdl.finishing.finisher.has(FinisherFlag::SaddleCFold); }},
        {"C in the record", [](const Folder& test) { test.settings().pdl.finishing.output.Set(OutputFlag::CFold); },
         [](const Folder& test) { return test.settings().pdl.finishing.output.has(OutputFlag::CFold); }},
    };
    for (const auto& [fold, choose, kept] : cases) {
        CAPTURE(fold);
        const Folder test;
        // The fold is chosen before any pattern is set, because choosing one puts the pattern back
        // to the first.
        choose(test);
        const uint8_t& stored = test.settings().pdl.finishing.foldPattern;
        CHECK(test.Set(Fn::FoldDetailsPattern, 4) == Ok);
        // Callers number the patterns from 1 and the record from 0: pattern 4 is stored as 3, and
        // the default, 0 in the record, is told as 1.
        CHECK(stored == 3);
        CHECK(test.Get(Fn::FoldDetailsPattern) == 4U);
        CHECK(kept(test));
        CHECK(test.Reset(Fn::FoldDetailsPattern) == Ok);
        CHECK(stored == 0);
        CHECK(test.Get(Fn::FoldDetailsPattern) == 1U);
    }
}

TEST_CASE(
    "a two-pattern fold that the caller wrote takes the pattern set by command, unless the device cannot make it") {
    // Bit 2 of the fold flags is the half fold, bit 3 the accordion fold and bit 23 the saddle fold: two patterns each.
    // The record holds that fold alone, and the first pattern.
    for (const uint32_t fold : {0x4U, 0x8U, 0x800000U}) {
        CAPTURE(fold);
        const Folder test;
        PdlFinishingSettings& finishing = test.settings().pdl.finishing;
        // The whole word is replaced, not one flag added, so the last check can compare it in
        // full: setting the pattern must not change the fold or anything beside it.
        finishing.finisher = Flags<FinisherFlag>::FromWord(fold);
        CHECK(test.Set(Fn::FoldDetailsPattern, 2) == Ok);
        CHECK(finishing.foldPattern == 1);
        CHECK(test.Get(Fn::FoldDetailsPattern) == 2U);
        CHECK(finishing.finisher.word() == fold);
    }

    // The colour printer's fold unit makes the Z fold alone: a half fold is no fold of it, and has no patterns. The
    // command is refused, and the record is left as the caller wrote it.
    const TestCommands test(DeviceModel::Colour);
    REQUIRE(test.device().has(FeatureId::SaddleFold));
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    finishing.finisher = Flags<FinisherFlag>::FromWord(0x4);
    // The read and the write are judged differently for a fold the device cannot make: the pattern
    // in the record is told as 1, but none can be set.
    CHECK(test.Set(Fn::FoldDetailsPattern, 2) == SdkResult::Unsupported);
    CHECK(finishing.foldPattern == 0);
    CHECK(finishing.finisher.word() == 0x4U);
    CHECK(test.Get(Fn::FoldDetailsPattern) == 1U);
}

TEST_CASE("a fold pattern set by command changes the pattern alone, and one that no pattern has changes nothing") {
    // The first offset at which the settings differ from `expected`, or -1.
    const auto differs = [](const WorkingSettingsRecord& expected, const WorkingSettingsRecord& settings) {
        const ByteView a = BytesOf(expected);
        const auto [at, other] = std::ranges::mismatch(a, BytesOf(settings));
        return at == a.end() ? ptrdiff_t{-1} : at - a.begin();
    };

    // A grouped job on a saddle fold that the caller wrote: the rules would collate it instead, once they are asked
    // about the fold, but the pattern does not ask them.
    const Folder folder;
    folder.Select(SettingId::FinishingMethod, "GROUP");
    folder.settings().pdl.finishing.finisher = Flags<FinisherFlag>::FromWord(0x800000);
    // A full copy taken after the fold was written and before the command. The one change that is
    // expected is then made to the copy by hand, and any other difference fails.
    WorkingSettingsRecord expected = folder.settings();
    CHECK(folder.Set(Fn::FoldDetailsPattern, 2) == Ok);
    expected.pdl.finishing.foldPattern = 1;
    CHECK(differs(expected, folder.settings()) == -1);
    // Pattern 9 does not exist for any fold. The command answers Ok all the same and stores
    // nothing, so the answer does not tell a caller that its pattern is in force.
    CHECK(folder.Set(Fn::FoldDetailsPattern, 9) == Ok);
    CHECK(differs(expected, folder.settings()) == -1);

    // A half fold that the colour printer cannot make: it has its two patterns as written, but none can be chosen,
    // however often the caller asks.
    const TestCommands colour(DeviceModel::Colour);
    colour.settings().pdl.finishing.finisher = Flags<FinisherFlag>::FromWord(0x4);
    expected = colour.settings();
    // The sequence is deliberate: pattern 1 is asked for before and after the others, to show that
    // no earlier attempt opens the choice. The pattern that does not exist gets its Ok here too,
    // while existing ones are refused.
    CHECK(colour.Set(Fn::FoldDetailsPattern, 1) == SdkResult::Unsupported);
    CHECK(colour.Set(Fn::FoldDetailsPattern, 9) == Ok);
    CHECK(colour.Set(Fn::FoldDetailsPattern, 3) == SdkResult::Unsupported);
    CHECK(colour.Set(Fn::FoldDetailsPattern, 2) == SdkResult::Unsupported);
    CHECK(colour.Set(Fn::FoldDetailsPattern, 1) == SdkResult::Unsupported);
    CHECK(differs(expected, colour.settings()) == -1);
}

TEST_CASE("the resolution is given as a word of dots per inch, or by a name of up to 32 characters") {
    const TestCommands test(DeviceModel::Colour);
    CHECK(test.Get(Fn::Resolution, SdkMode::ValueType) == 4U);
    // 32 wide characters take 64 bytes, so a name that uses all of them leaves no room for a
    // terminator within that size.
    CHECK(test.Get(Fn::ResolutionName, SdkMode::ValueType) == 64U);
}

TEST_CASE("whether the saddle finisher only folds is told by the centre fold, also where the device folds no sheets") {
    TestCommands test(DeviceModel::Colour);
    REQUIRE(test.device().finishing.has(Finishing::SaddleStitch));
    for (const bool foldsSheets : {false, true}) {
        CAPTURE(foldsSheets);
        // The centre fold's answer must not depend on whether the device folds loose sheets, so
        // both states are tried. The items are fitted again because the ability has changed.
        test.device().enabled.Assign(FlagId::SaddleFold, foldsSheets);
        test.Refit();
        REQUIRE(test.offers(Fn::CenterFoldMode));
        CHECK(test.Get(Fn::CenterFoldMode, SdkMode::ValueType) == 4U);
        CHECK(test.Get(Fn::CenterFoldMode) == 1U);  // not folded
        uint32_t mode = 0;
        CHECK(test.Run(SdkMode::Execute, Fn::CenterFoldMode, SdkBuffer::Of(mode)) == Unsupported);
    }
}

TEST_CASE("a booklet that the caller lays out is no longer made by the device, and a divided job tells its parts") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    WorkingSettingsRecord& settings = test.settings();
    settings.pdl.finishing.output.Set(OutputFlag::DeviceBooklet);
    REQUIRE(test.Set(Fn::AppBooklet, 0) == Ok);
    CHECK(settings.pdl.finishing.output.has(OutputFlag::DeviceBooklet));
    REQUIRE(test.Set(Fn::AppBooklet, 1) == Ok);
    CHECK_FALSE(settings.pdl.finishing.output.has(OutputFlag::DeviceBooklet));
    CHECK(test.Get(Fn::AppBooklet) == 1U);

    // The number of parts is kept in the record even while the job is not divided. It is told as 0
    // until the page flag is set, and then as 5.
    settings.layout.jobDivision = 5;
    CHECK(test.Get(Fn::JobDivision) == 0U);
    settings.page.flags.Set(PageFlag::JobDivide);
    CHECK(test.Get(Fn::JobDivision) == 5U);
}

TEST_CASE("a booklet that the caller lays out and has stitched is printed on both sides, and not by the device") {
    TestCommands test(DeviceModel::Colour);
    REQUIRE(test.offers(Fn::SaddleStitchBooklet));
    WorkingSettingsRecord& settings = test.settings();
    constexpr BookletFlag kLaidOutByCaller{0x80000};
    for (const bool on : {true, false}) {
        CAPTURE(on);
        // The device's booklet is set in both rounds. Switching on must remove it, and switching
        // off must leave it alone, which could not be seen if the flag were already gone from the
        // first round.
        settings.pdl.finishing.output.Set(OutputFlag::DeviceBooklet);
        REQUIRE(test.Set(Fn::SaddleStitchBooklet, on ? 1 : 0) == Ok);
        CHECK(settings.page.flags.has(PageFlag::TwoSided) == on);
        CHECK(settings.layout.booklet.flags.has(kLaidOutByCaller) == on);
        CHECK(settings.pdl.finishing.output.has(OutputFlag::DeviceBooklet) == !on);
        // The item that stands for the caller's own booklet follows as well, although it was not
        // named in the command.
        CHECK(test.value(SettingId::AppBooklet) == (on ? "ON" : "OFF"));
    }
}

TEST_CASE("a booklet that the caller has laid out is folded without the fold item") {
    const TestCommands test(DeviceModel::Colour);
    REQUIRE(test.Set(Fn::AppBooklet, 1) == Ok);
    WorkingSettingsRecord& settings = test.settings();
    // The stitches and the trim are put in place first, because a booklet that is folded may keep
    // neither, and the test has to see them go.
    settings.layout.booklet.flags.Set(BookletFlag::SaddleStitch);
    settings.pdl.finishing.output.Set(OutputFlag::Trim);
    CHECK(test.Set(Fn::SaddleFold, 2) == Ok);
    // The two lowest bits of the word are set together by the fold. Both must be there, so the
    // masked word is compared with 0x3 and not merely with something other than 0.
    CHECK((settings.pdl.finishing.finisher.word() & 0x3) == 0x3);
    CHECK_FALSE(settings.layout.booklet.flags.has(BookletFlag::SaddleStitch));
    CHECK_FALSE(settings.pdl.finishing.output.has(OutputFlag::Trim));
    CHECK(test.Get(Fn::SaddleFold) == 2U);
    // The default leaves neither a fold nor the stitches and trim that a caller's booklet may have asked for.
    settings.layout.booklet.flags.Set(BookletFlag::SaddleStitch);
    settings.pdl.finishing.output.Set(OutputFlag::Trim);
    CHECK(test.Reset(Fn::SaddleFold) == Ok);
    // The default removes both kinds of fold, along with the stitches and the trim that were put
    // back just before. The function then tells 1, which is its number for no fold.
    CHECK_FALSE(settings.pdl.finishing.finisher.has(FinisherFlag::CenterFold));
    CHECK_FALSE(settings.pdl.finishing.finisher.has(FinisherFlag::SaddleFold));
    CHECK_FALSE(settings.layout.booklet.flags.has(BookletFlag::SaddleStitch));
    CHECK_FALSE(settings.pdl.finishing.output.has(OutputFlag::Trim));
    CHECK(test.Get(Fn::SaddleFold) == 1U);
}

TEST_CASE("the saddle fold's default also takes away a centre fold that the rules would keep") {
    const TestCommands test(DeviceModel::Colour);
    test.Select(SettingId::PrintingSides, "BOOKLET");
    // The centre fold is reached through the items here, so the rules have seen it and have
    // disabled the shift. That gives the test a second sign of whether the rules ran again after
    // the reset.
    test.Select(SettingId::CenterFold, "STPL");
    REQUIRE(test.value(SettingId::CenterFold) == "STPL");
    WorkingSettingsRecord& settings = test.settings();
    PdlFinishingSettings& finishing = settings.pdl.finishing;
    REQUIRE(settings.layout.booklet.flags.has(BookletFlag::SaddleStitch));
    // A folded booklet is not shifted.
    REQUIRE_FALSE(test.item(SettingId::Shift).enabled());
    // Sheets folded in the middle as well, which the centre fold knows nothing of.
    finishing.finisher.Set(FinisherFlag::SaddleFold);

    CHECK(test.Reset(Fn::SaddleFold) == Ok);
    CHECK(test.value(SettingId::CenterFold) == "OFF");
    // The rules have seen the change.
    CHECK(test.item(SettingId::Shift).enabled());
    // With the item at OFF the record must agree with it: no fold of either kind, no stitches and
    // no trim.
    CHECK_FALSE(finishing.finisher.has(FinisherFlag::CenterFold));
    CHECK_FALSE(finishing.finisher.has(FinisherFlag::SaddleFold));
    CHECK_FALSE(settings.layout.booklet.flags.has(BookletFlag::SaddleStitch));
    CHECK_FALSE(finishing.output.has(OutputFlag::Trim));
}

TEST_CASE("sheets are saddle folded only by a device that folds them, and not while the job is a booklet") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    REQUIRE(test.Get(Fn::AppBooklet) == 0U);
    // The ability is taken away and then given back, with the items fitted to the device each
    // time. The refusal in between is Disabled, like the one for a booklet after it.
    test.device().enabled.Clear(FlagId::SaddleFold);
    test.Refit();
    CHECK(test.Set(Fn::SaddleFold, 2) == Disabled);

    test.device().enabled.Set(FlagId::SaddleFold);
    test.Refit();
    REQUIRE(test.context().has(FeatureId::SaddleFold));
    // The layout is changed in the record alone, and the command must notice it there. For the
    // fold that follows, the normal layout is put back and the items are reloaded.
    test.settings().page.layout = PageLayout::Booklet;
    CHECK(test.Set(Fn::SaddleFold, 2) == Disabled);

    // Else the fold setting takes the saddle fold, and gives it up for no fold.
    test.settings().page.layout = PageLayout::Normal;
    test.Reload();
    CmSvMulti& folds = test.choice(SettingId::Fold);
    REQUIRE(folds.findBySdkValue(3) != nullptr);
    CHECK(test.Set(Fn::SaddleFold, 2) == Ok);
    // The fold item counts the saddle fold as 3 and no fold as 0, while the command uses 2 and 1.
    // The fold type read from the record confirms that item and record agree.
    CHECK(folds.current().sdkValue == 3U);
    CHECK(GetFoldType(test.settings()) == FoldType::Saddle);
    CHECK(test.Set(Fn::SaddleFold, 1) == Ok);
    CHECK(folds.current().sdkValue == 0U);
    CHECK(GetFoldType(test.settings()) == FoldType::Off);

    // A saddle fold that the rules have greyed under a fold setting still open is not taken.
    folds.SetOptionEnabled(*folds.findBySdkValue(3), false);
    REQUIRE(folds.enabled());
    CHECK(test.Set(Fn::SaddleFold, 2) == Disabled);
    CHECK(folds.current().sdkValue == 0U);
}

// CenterFoldQuery takes a context, the number of a question and a place for the answer, and so
// serves callers who have no commands object. The questions are asked in a fixed order, since the
// third one changes the record that the later ones read.
TEST_CASE("a caller with a context of its own asks about the centre fold of a two-sided booklet") {
    TestCommands test(DeviceModel::Colour);
    DriverContext& context = test.context();
    WorkingSettingsRecord& settings = test.settings();
    REQUIRE(test.device().finishing.has(Finishing::SaddleStitch));
    REQUIRE(context.has(FeatureId::SaddleStitchCommands));
    uint32_t answer = 5;
    // The missing place for the answer is tested first and fails by itself, before the layout is
    // set up for a booklet.
    CHECK(CenterFoldQuery(context, 1, nullptr) == Failed);
    settings.page.layout = PageLayout::Normal;
    CHECK(CenterFoldQuery(context, 1, &answer) == Disabled);

    settings.page.layout = PageLayout::Booklet;
    settings.page.flags.Set(PageFlag::TwoSided);
    settings.layout.booklet.flags.Set(BookletFlag::SaddleStitch);
    // The record is written by hand with stitches and a centre fold but without a trim, and then
    // reloaded so that the items agree with it. This state is answered as 6.
    settings.pdl.finishing.finisher.Set(FinisherFlag::CenterFold);
    settings.pdl.finishing.output.Clear(OutputFlag::Trim);
    test.Reload();
    CHECK(CenterFoldQuery(context, 1, &answer) == Ok);
    CHECK(answer == 6);
    CHECK(CenterFoldQuery(context, 2, &answer) == Ok);
    CHECK(answer == 6);  // stitched, not only folded
    // The third question is a change: it keeps the centre fold and takes the stitches away. The
    // second question, which gave 6 for the stitched booklet, now gives 3.
    CHECK(CenterFoldQuery(context, 3, &answer) == Ok);
    CHECK(settings.pdl.finishing.finisher.has(FinisherFlag::CenterFold));
    CHECK_FALSE(settings.layout.booklet.flags.has(BookletFlag::SaddleStitch));
    CHECK(CenterFoldQuery(context, 2, &answer) == Ok);
    CHECK(answer == 3);
    // The answer already holds 3, so it is cleared before the fourth question; otherwise a query
    // that wrote nothing would pass.
    answer = 0;
    CHECK(CenterFoldQuery(context, 4, &answer) == Ok);
    CHECK(answer == 3);
    CHECK(CenterFoldQuery(context, 5, &answer) == Unsupported);

    // Without the saddle stitcher the question is not supported, although the record still
    // describes a folded booklet. The answer keeps its 3.
    test.device().finishing.Clear(Finishing::SaddleStitch);
    CHECK(CenterFoldQuery(context, 1, &answer) == Unsupported);
    CHECK(answer == 3);
}

}  // namespace
}  // namespace velmo
