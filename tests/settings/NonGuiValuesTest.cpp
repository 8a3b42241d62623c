/*
 * Checks settings that mostly have no control on a page, driving them from three sides: the
 * working record, the item in memory and the SDK commands that a calling program sends. An item
 * keeps its own value beside the record, so a test writes raw values, has the items rebuilt or
 * reloaded, and then compares the keyword and the command's answer. Tables of single-bit switches
 * go through FlagWord, which reads and writes a whole flag word whatever its flag type. Near the
 * end, the Folverin switch shows that the order of rules, loads and reads decides the answer when
 * there are no dialogs.
 */
#include <doctest/doctest.h>

#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("a document's spool setting is two bits of the job flags") {
    TestSettings test;
    // 0x300004 is bits 20 and 21, the field under test, plus bit 2, which belongs to another
    // switch. The command's numbers are not the stored ones: both bits set read as 1, and setting
    // 2 stores bit 20 without bit 21. The 4 still present in 0x100004 shows that the rest of the
    // word is kept.
    test.settings().job.flags = Flags<JobFlag>::FromWord(0x300004);
    test.Rebuild();
    CHECK(test.Get(SdkFunctionId::DocumentSpoolSetting) == 1);

    CHECK(test.Set(SdkFunctionId::DocumentSpoolSetting, 2) == SdkResult::Ok);
    CHECK(test.settings().job.flags.word() == 0x100004);
    // A number outside the command's choices is refused, not cut to two bits, which would have
    // turned 4 into 0.
    CHECK(test.Set(SdkFunctionId::DocumentSpoolSetting, 4) == SdkResult::Unsupported);
}

TEST_CASE("the picture of mixed paper lies as the output sheet does, the larger of a pair across the smaller") {
    TestSettings test;
    WorkingSettingsRecord& record = test.settings();
    // In these rows the picture is turned against the orientation when the output sheet is the
    // half-sized one of the pair, as A4 is beside A3 or A5 beside A4. It keeps the orientation
    // when the output sheet is the larger, as A4 beside A5, or belongs to neither size, as A4 with
    // B4 and B5. Letter beside Legal is not turned either. Two pages on a sheet turn it once more:
    // A3 with A4 goes from BITMAP_PORT to BITMAP_LAND.
    const struct {
        PaperCode output;
        MixedPaperKind pair;
        short orientation;
        bool twoOnASheet;
        const char* pattern;
    } cases[] = {
        {PaperCode::A4, MixedPaperKind::A3WithA4, DMORIENT_PORTRAIT, false, "BITMAP_LAND"},
        {PaperCode::A4, MixedPaperKind::A3WithA4, DMORIENT_LANDSCAPE, false, "BITMAP_PORT"},
        {PaperCode::A4, MixedPaperKind::A4WithA5, DMORIENT_PORTRAIT, false, "BITMAP_PORT"},
        {PaperCode::A4, MixedPaperKind::A4WithA5, DMORIENT_LANDSCAPE, false, "BITMAP_LAND"},
        {PaperCode::A4, MixedPaperKind::B4WithB5, DMORIENT_PORTRAIT, false, "BITMAP_PORT"},
        {PaperCode::Letter, MixedPaperKind::LetterWith11x17, DMORIENT_PORTRAIT, false, "BITMAP_LAND"},
        {PaperCode::Letter, MixedPaperKind::LetterWithLegal, DMORIENT_LANDSCAPE, false, "BITMAP_LAND"},
        {PaperCode::A3, MixedPaperKind::A3WithA4, DMORIENT_PORTRAIT, false, "BITMAP_PORT"},
        {PaperCode::A3, MixedPaperKind::A3WithA4, DMORIENT_PORTRAIT, true, "BITMAP_LAND"},
        {PaperCode::A5, MixedPaperKind::A4WithA5, DMORIENT_PORTRAIT, false, "BITMAP_LAND"},
    };
    for (const auto& row : cases) {
        CAPTURE(std::to_underlying(row.output));
        CAPTURE(std::to_underlying(row.pair));
        CAPTURE(row.orientation);
        CAPTURE(row.twoOnASheet);
        record.page.outputPaper.form = row.output;
        record.pdl.finishing.mixedPaper.kind = row.pair;
        record.dm.dmOrientation = row.orientation;
        // The layout decides whether the number of pages counts. pagesPerSheet is Two in every
        // row, yet the rows with a normal layout are not turned by it.
        record.page.layout = row.twoOnASheet ? PageLayout::MultiplePages : PageLayout::Normal;
        record.layout.pagesPerSheet = PagesPerSheet::Two;
        test.Reload();
        CHECK(test.value(SettingId::BitmapPattern) == row.pattern);
    }
}

TEST_CASE("several pages on a booklet's sheet are noted in the booklet too where the device lays them out itself") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        const TestSettings test(model);
        const bool deviceLaysOut = test.context().has(FeatureId::DeviceBookletWithNup);
        CAPTURE(deviceLaysOut);
        // The colour model must have the feature, or the case where both flags are written would
        // go untested. The mono model is free to lack it, and the checks below follow what the
        // device says.
        if (model == DeviceModel::Colour) REQUIRE(deviceLaysOut);
        auto& nup = dynamic_cast<CmSvOnOff&>(test.item(SettingId::BookletNup));
        WorkingSettingsRecord& record = test.settings();
        // Where the device lacks the feature the flag is expected to stay clear, so a bit left
        // from before would fail the check.
        record.layout.booklet.flags.Clear(BookletFlag::MultiplePages);
        // On comes before off, so that the second pass proves that storing clears the flags and
        // does not merely set them.
        for (const bool on : {true, false}) {
            CAPTURE(on);
            nup.Assign(on);
            nup.StoreToRecord(record);
            CHECK(record.pdl.layout.flags.has(PdlLayoutFlag::BookletMultiplePages) == on);
            CHECK(record.layout.booklet.flags.has(BookletFlag::MultiplePages) == (on && deviceLaysOut));
        }
    }
}

TEST_CASE("a calling program's name holds until the next load") {
    const TestSettings test;
    CHECK(test.Set(SdkFunctionId::SettingForApps, 6) == SdkResult::Ok);
    CHECK(test.value(SettingId::SettingForApps) == "QOF");
    // The name lives in the item alone: the load puts NONE back, so a program has to set its name
    // again after it.
    test.Reload();
    CHECK(test.value(SettingId::SettingForApps) == "NONE");
}

TEST_CASE("the values without a control select the row of their record value, and keep theirs for an unknown one") {
    // write puts a raw byte into the record, known is a byte that selects keyword, and unknown is
    // one that no option has. function is the command's number, cast to SdkFunctionId at the call.
    struct Case {
        SettingId item;
        void (*write)(WorkingSettingsRecord& record, uint8_t value);
        uint8_t known;
        const char* keyword;
        uint8_t unknown;
        uint32_t function;
    };
    const Case cases[] = {
        {SettingId::DeviceLayoutCategory,
         [](WorkingSettingsRecord& record, uint8_t value) { record.page.deviceLayout = DeviceLayout{value}; }, 16,
         "LAYOUT_TWICE", 10, 0x1004CC},
        {SettingId::BitsPixel,
         [](WorkingSettingsRecord& record, uint8_t value) { record.graphics.bitsPerPixel = value; }, 24, "BIT24", 2,
         0x1004C6},
        {SettingId::SurfaceBitsPixel,
         [](WorkingSettingsRecord& record, uint8_t value) { record.graphics.surfaceBitsPerPixel = value; }, 8, "BIT8",
         4, 0x1004C7},
        {SettingId::PixelDepth,
         [](WorkingSettingsRecord& record, uint8_t value) { record.quality.colorDepth = ColorDepth{value}; }, 4,
         "DEPTH4", 3, 0x1004C8},
    };
    TestSettings test;
    test.Rebuild();
    for (const Case& row : cases) {
        CAPTURE(row.item);
        row.write(test.settings(), row.known);
        test.Reload();
        CHECK(test.value(row.item) == row.keyword);
        // The command answers with the record's number, such as 24 for BIT24, and not with the
        // index of an option.
        CHECK(test.Get(SdkFunctionId{row.function}) == row.known);
        row.write(test.settings(), row.unknown);
        // Only the pixel depth counts an unknown value as loaded.
        CHECK(test.choice(row.item).LoadFromRecord(test.settings()) == (row.item == SettingId::PixelDepth));
        // No option matched, so the item still has the keyword of the known value. That holds for
        // the pixel depth too: it stays at DEPTH4 on a 3, although its load reports success.
        CHECK(test.value(row.item) == row.keyword);
    }

    CHECK(test.Set(SdkFunctionId::SettingForApps, 7) == SdkResult::Unsupported);
    CHECK(test.Set(SdkFunctionId::SettingForApps, 2) == SdkResult::Ok);
    CHECK(test.value(SettingId::SettingForApps) == "LORQ");
    // The name can be set but not read back by its command, even while the item holds LORQ.
    CHECK_FALSE(test.Get(SdkFunctionId::SettingForApps));
    CHECK(test.Get(SdkFunctionId::SdkVersion) == 0x50000u);
    CHECK(test.Set(SdkFunctionId::SdkVersion, 0x60000) == SdkResult::Unsupported);
    // The value type of a text setting is its size in bytes: 257 wide characters of two bytes make
    // 514, the size of the buffers that the next test passes.
    CHECK(test.Get(FunctionOf(SettingId::LoginName), SdkMode::ValueType) == 514u);
}

TEST_CASE("the login name is the name of the calling thread's user, asked of Windows at each load") {
    TestSettings test;
    test.Rebuild();
    wchar_t user[257]{};
    // GetUserNameW takes the size in characters, not bytes, with the terminator included, and
    // overwrites it with the length used. The longest user name is 256 characters, hence 257.
    DWORD size = std::size(user);
    REQUIRE(GetUserNameW(user, &size));
    auto& name = dynamic_cast<CmSvString&>(test.item(SettingId::LoginName));
    CHECK(name.value() == user);
    // A wrong name goes in first, so that the load has something to replace. The load takes the
    // name from Windows and reports success, whatever the item held.
    name.AssignText(L"someone else");
    CHECK(name.LoadFromRecord(test.settings()));
    CHECK(name.value() == user);

    // A program that sets the name through its command is answered with it, until the next load asks Windows again.
    wchar_t asked[257] = L"Somebody";
    REQUIRE(test.Run(SdkMode::SetValue, FunctionOf(SettingId::LoginName), SdkBuffer(asked)) == SdkResult::Ok);
    CHECK(name.value() == L"Somebody");
    // Zeroed, so that a command that wrote nothing would leave an empty text and fail the
    // comparison, instead of reading past the buffer's end.
    wchar_t answered[257]{};
    REQUIRE(test.Run(SdkMode::GetValue, FunctionOf(SettingId::LoginName), SdkBuffer(answered)) == SdkResult::Ok);
    CHECK(std::wstring_view(answered) == L"Somebody");
}

TEST_CASE("the rules know the sheet type as a constant") {
    TestSettings test;
    // The sheet type counts as STANDARD, so the body of the first rule holds and switches
    // PaperCenter on. The second rule asks for PRNPROP and must not fire, which leaves the
    // orientation at PORTRAIT.
    test.Rebuild(
        "Layout$PaperCenter(ON) :- Core$SheetType(STANDARD). Devmode$Orientation(LANDSCAPE) :- "
        "Core$SheetType(PRNPROP).");
    CHECK(test.value(SettingId::PaperCenter) == "ON");
    CHECK(test.value(SettingId::Orientation) == "PORTRAIT");
}

}  // namespace
}  // namespace velmo

namespace velmo {
namespace {

/// One flag word of the record.
struct FlagWord {
    const char* name;
    // Plain function pointers to whole 32-bit words, so that one table can mix flag words whose
    // flag types differ.
    uint32_t (*read)(const WorkingSettingsRecord& record);
    void (*write)(WorkingSettingsRecord& record, uint32_t word);
};

// Builds a FlagWord from an accessor given as a template argument. The accessor is a generic
// lambda, so it serves both the const record in read and the mutable one in write. Because it is
// not captured, the two inner lambdas still convert to function pointers.
template <auto flags>
constexpr FlagWord Word(const char* name) {
    return {name, [](const WorkingSettingsRecord& record) { return flags(record).word(); },
            [](WorkingSettingsRecord& record, uint32_t word) {
                auto& target = flags(record);
                // The field's own Flags type is recovered from the reference, and the assignment
                // replaces the whole word, including bits that other switches own.
                target = std::remove_cvref_t<decltype(target)>::FromWord(word);
            }};
}

// The names shown on a failure follow the switches, not the record: "layout" is the page's flag
// word and "quality" the graphics one.
constexpr auto kJob = Word<[](auto& record) -> auto& { return record.job.flags; }>("job");
constexpr auto kLayout = Word<[](auto& record) -> auto& { return record.page.flags; }>("layout");
constexpr auto kFinishing = Word<[](auto& record) -> auto& { return record.finishing.flags; }>("finishing");
constexpr auto kQuality = Word<[](auto& record) -> auto& { return record.graphics.flags; }>("quality");

TEST_CASE("each switch without a control is its own bit of the record, and its command exchanges that bit") {
    struct Case {
        SettingId item;
        FlagWord word;
        // Serves both as the switch's bit in the record and as the word that its command
        // exchanges. PcNup, for example, reads as 0x10 when on, not as 1.
        uint32_t mask;
        uint32_t function;
    };
    using enum SettingId;
    const Case cases[] = {
        {Folverin, kJob, 0x1, 0x1004EB},
        {PresetPP, kJob, 0x4, 0x1004ED},
        {PresetOnEdit, kJob, 0x8, 0x1004EE},
        {PresetAdd, kJob, 0x40, 0x1004EF},
        {DyrkUIDisUnion, kJob, 0x100, 0x1004F1},
        {DyrkUIUnion, kJob, 0x200, 0x1004F2},
        {DyrkJobStore, kJob, 0x400, 0x1004F3},
        {LorqPrint, kJob, 0x1000000, 0x1004FF},
        {PcStretch, kLayout, 0x4, 0x1004D9},
        {PcBooklet, kLayout, 0x8, 0x1004D8},
        {PcNup, kLayout, 0x10, 0x1004D4},
        {PcCollate, kLayout, 0x20, 0x1004D6},
        {PcBind, kLayout, 0x40, 0x1004DA},
        {PcReverse, kLayout, 0x80, 0x1004D7},
        {PosterReverse, kLayout, 0x400, 0x1004D2},
        {DeviceBind, kLayout, 0x800, 0x1004D0},
        {JobDivide, kLayout, 0x1000, 0x1004CA},
        {PcPaperSelection, kLayout, 0x2000, 0x1004D1},
        {PcAutoColor, kLayout, 0x4000, 0x1004CD},
        {PcStamp, kLayout, 0x8000, 0x1004DB},
        {PcPoster, kLayout, 0x10000, 0x1004CE},
        {PcCatalog, kLayout, 0x20000, 0x1004CF},
        {NupPattern1, kLayout, 0x40000, 0x1004D5},
        {Mechanical, kFinishing, 0x800, 0x1004DD},
        {MechanicalBin, kFinishing, 0x1000, 0x1004DC},
        {AutoColor, kQuality, 0x4000, 0x1004C4},
    };
    TestSettings test;
    for (const Case& row : cases) {
        CAPTURE(row.item);
        CAPTURE(row.word.name);
        const SdkFunctionId function{row.function};
        // The word is cleared before the rebuild because the check after switching on compares the
        // whole word: with 0 before, exactly the mask must be there afterwards, which shows that
        // no neighbouring bit was touched.
        row.word.write(test.settings(), 0);
        test.Rebuild();
        CHECK(test.value(row.item) == "OFF");
        CHECK(test.Get(function) == 0u);
        test.Switch(row.item, true);
        CHECK(row.word.read(test.settings()) == row.mask);

        // Loaded from the bit alone, whatever the others hold.
        row.word.write(test.settings(), ~row.mask);
        test.Reload();
        CHECK(test.value(row.item) == "OFF");
        row.word.write(test.settings(), row.mask);
        test.Reload();
        CHECK(test.value(row.item) == "ON");
        CHECK(test.Get(function) == row.mask);

        // A command's word turns the switch on when it has the bit.
        CHECK(test.Set(function, ~row.mask) == SdkResult::Ok);
        CHECK(test.value(row.item) == "OFF");
        CHECK(test.Set(function, row.mask) == SdkResult::Ok);
        CHECK(test.value(row.item) == "ON");
    }
}

TEST_CASE("the switches that commands set by 0 and 1 are each their own bit, and one is no command's at all") {
    struct Case {
        SettingId item;
        FlagWord word;
        uint32_t bit;
        // These commands exchange 0 and 1 whatever the bit is, unlike the ones in the test above.
        // MultiBinder is read by its command but is not tested for being set.
        uint32_t function;  // 0 for none
        bool settable;
    };
    using enum SettingId;
    const Case cases[] = {
        {DontDisplayUi, kJob, 0x4000, 0x1002A, true},     {RepealLockButtonSetting, kJob, 0x10000, 0x1002D, true},
        {JobCopies, kJob, 0x20000, 0x1003D, true},        {MultiBinder, kJob, 0x40000, 0x1003C, false},
        {EDocDespoolPrint, kJob, 0x80000, 0x10047, true}, {EmfSpool, kQuality, 0x8000, 0x10052, true},
        {AppBooklet, kLayout, 0x80000, 0, false},
    };
    TestSettings test;
    for (const Case& row : cases) {
        CAPTURE(row.item);
        row.word.write(test.settings(), 0);
        test.Rebuild();
        CHECK(test.value(row.item) == "OFF");
        test.Switch(row.item, true);
        // Masked, not compared whole, because metafile spooling sets a second bit, 0x10000, beside
        // its 0x8000.
        CHECK((row.word.read(test.settings()) & row.bit) == row.bit);
        row.word.write(test.settings(), ~row.bit);
        test.Reload();
        CHECK(test.value(row.item) == "OFF");
        row.word.write(test.settings(), row.bit);
        test.Reload();
        CHECK(test.value(row.item) == "ON");

        if (row.function == 0) {
            CHECK(test.item(row.item).descriptor().command.functions.empty());
            continue;
        }
        const SdkFunctionId function{row.function};
        CHECK(test.Get(function) == 1u);
        if (!row.settable) continue;
        CHECK(test.Set(function, 0) == SdkResult::Ok);
        CHECK(test.value(row.item) == "OFF");
        // Tried while the switch is off, so that a command that took any number but 0 for on would
        // be caught by the next check.
        CHECK(test.Set(function, 2) == SdkResult::Unsupported);
        CHECK(test.value(row.item) == "OFF");
        CHECK(test.Set(function, 1) == SdkResult::Ok);
        CHECK(test.value(row.item) == "ON");
    }

    // Metafile spooling is stored in two bits and read from the first alone.
    kQuality.write(test.settings(), 0x10000);
    test.Reload();
    CHECK(test.value(EmfSpool) == "OFF");

    // A fact about the calling program is only the rules': a command's word passes it unchanged, and turns it off.
    uint32_t word = 0x1234;
    CHECK(test.Run(SdkMode::GetValue, FunctionOf(AppInfoEmf), SdkBuffer::Of(word)) == SdkResult::Ok);
    CHECK(word == 0x1234);
    CHECK(test.Set(FunctionOf(AppInfoEmf), ~0u) == SdkResult::Ok);
    CHECK(test.value(AppInfoEmf) == "OFF");
}

}  // namespace
}  // namespace velmo

namespace velmo {
namespace {

TEST_CASE("a program's first read of the Folverin switch after rules without dialogs gives what the record held") {
    constexpr std::string_view kSwitchOn = "DocProp$FolverinSW(ON) :- true.\n";
    TestSettings test(DeviceModel::Colour, Audience::WithoutDialogs);
    test.settings().job.flags = Flags<JobFlag>::FromWord(0);
    test.Rebuild(kSwitchOn);
    // Looks at the record directly, since a read through the command would use up the first read
    // that the next line is about.
    REQUIRE(test.settings().job.flags.word() == 0x2);
    // The same call gives two answers in a row. The record held 0 when the items were loaded and
    // the rule then set bit 1, so the first read gives 0 and the second gives the 1 that the rule
    // made.
    CHECK(test.Get(SdkFunctionId::FolverinSwitch) == 0u);
    CHECK(test.Get(SdkFunctionId::FolverinSwitch) == 1u);
    CHECK(test.Set(SdkFunctionId::FolverinSwitch, 0) == SdkResult::Unsupported);
    CHECK(test.Run(SdkMode::GetValue, SdkFunctionId::FolverinSwitch) == SdkResult::Failed);

    // With dialogs a read gives the switch as it is; it is bit 1 of the job flags.
    TestSettings dialogs(DeviceModel::Colour);
    dialogs.settings().job.flags = Flags<JobFlag>::FromWord(0);
    dialogs.Rebuild(kSwitchOn);
    CHECK(dialogs.Get(SdkFunctionId::FolverinSwitch) == 1u);
    dialogs.settings().job.flags = Flags<JobFlag>::FromWord(~0x2u);
    dialogs.Rebuild();
    CHECK(dialogs.Get(SdkFunctionId::FolverinSwitch) == 0u);
    dialogs.Switch(SettingId::FolverinSwitch, true);
    // Every other bit was set beforehand, so a full word shows that switching on added bit 1 and
    // lost none of the rest.
    CHECK(dialogs.settings().job.flags.word() == ~0u);
    dialogs.settings().job.flags = Flags<JobFlag>::FromWord(0x2);
    dialogs.Rebuild();
    CHECK(dialogs.value(SettingId::FolverinSwitch) == "ON");

    // A load after the rules gives the first read the value loaded, as the record now holds it.
    TestSettings reloaded(DeviceModel::Colour, Audience::WithoutDialogs);
    reloaded.settings().job.flags = Flags<JobFlag>::FromWord(0);
    reloaded.Rebuild(kSwitchOn);
    reloaded.Reload();
    CHECK(reloaded.Get(SdkFunctionId::FolverinSwitch) == 1u);
}

TEST_CASE("a program may always turn the dialogs back on by the default") {
    TestSettings test;
    test.Switch(SettingId::DontDisplayUi, true);
    // Makes sure that the switch really reached the record, so that the OFF at the end is a change
    // made by the default.
    REQUIRE(test.settings().job.flags.has(JobFlag::DontDisplayUi));
    uint32_t unused = 0;
    CHECK(test.Run(SdkMode::SetDefault, SdkFunctionId::DontDisplayUi, SdkBuffer::Of(unused)) == SdkResult::Ok);
    CHECK(test.value(SettingId::DontDisplayUi) == "OFF");
}

}  // namespace
}  // namespace velmo
