/*
 * Checks the quality part of the settings report, from whole sections built by ViewSettings down
 * to single writers for density, trapping, halftones and colour matching. A test usually copies
 * the default record into the working one, switches the device's features, changes a few fields
 * and then looks for label, tab and value, with the bold mark where the value counts as changed.
 * The copy comes first because a field that already differed would bring marks of its own. Helpers
 * beside the writers are covered too: the text of a device option and the bounded list of colour
 * profile names.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UI/dialogs/device/DeviceProperties.h"
#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ViewSettings.h"
#include "base/Text.h"
#include "context/PDLUserData.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/ColorProfileSettings.h"
#include "device/DeviceRecord.h"
#include "device/source/PaperSourceInfoList.h"
#include "ids/CommonChoices.h"
#include "ids/DeviceProperties.h"
#include "ids/Quality.h"
#include "ids/QualityDetails.h"
#include "ids/ReportDevice.h"
#include "ids/ReportQuality.h"
#include "ids/SettingsReport.h"
#include "settings/quality/PCColorSettings.h"
#include "support/ReportTestText.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("the quality section of both printers marks only what was changed") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        TestSettings test(model);
        ViewSettings& report = *test.context().userData().report();
        WorkingSettingsRecord& settings = test.settings();
        // Starting from the default record, any mark in the first text would come from the writers
        // and not from the settings.
        settings = test.context().defaultSettings();
        const std::wstring unchanged = report.BuildSection(ReportSection::Quality).str();
        CheckEveryLineHasNameAndValue(unchanged);
        CHECK(unchanged.find(kBoldMark) == std::wstring::npos);

        // The new value is chosen from the current one, so that it differs whatever the default
        // is; the resolution below is switched between 600 and 1200 in the same way.
        settings.pdl.quality.trapping =
            settings.pdl.quality.trapping == DefaultOnOff::On ? DefaultOnOff::Off : DefaultOnOff::On;
        settings.graphics.resolution = settings.graphics.resolution == 600 ? 1200 : 600;
        const std::wstring changed = report.BuildSection(ReportSection::Quality).str();
        CheckEveryLineHasNameAndValue(changed);
        // This demands that no other line is marked. It does not demand that both of these are, so
        // a printer without a trapping line passes as well.
        for (const std::wstring& line : MarkedLines(changed)) {
            // Each wide character is narrowed by itself, which is enough for the message of a
            // failing check; no comparison uses the result.
            INFO(std::string(line.begin(), line.end()));
            CHECK((line.starts_with(L"Trapping") || line.starts_with(L"Resolution")));
        }
    }
}

TEST_CASE("the sections of the paper source, the quality and the device name every value; device lines mark none") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        TestSettings test(model);
        test.device().specificationVersion = 0x0102;  // a device that has told its version
        ViewSettings& report = *test.context().userData().report();
        for (const ReportSection section : {ReportSection::PaperSource, ReportSection::Quality,
                                            ReportSection::DeviceSettings, ReportSection::DeviceConfiguration}) {
            const std::wstring text = report.BuildSection(section).str();
            CheckEveryLineHasNameAndValue(text);
            if (section == ReportSection::DeviceSettings || section == ReportSection::DeviceConfiguration) {
                CHECK(text.find(kBoldMark) == std::wstring::npos);
            }
        }
    }
}

TEST_CASE("the trays' paper is reported only once the device has told it") {
    TestSettings test(DeviceModel::Colour);
    ViewSettings& report = *test.context().userData().report();
    DeviceRecord& device = test.device();
    // The trays' paper has a place in the section only where the device can assign forms to trays,
    // so the test depends on this flag.
    REQUIRE(device.shown.has(ShownFlagId::FormToTray));
    const PaperSourceInfoList sources = ReadPaperSourceInfo(test.context().core());
    REQUIRE_FALSE(sources.empty());
    // The name of the first source stands between two tabs, so whatever follows this text is the
    // next column, the paper in the tray.
    const std::wstring automatic = L"\t" + std::wstring(FieldText(sources.front().name)) + L"\t";
    const std::wstring unknown = test.context().text(text::ReportUnknown);

    device.sourceInfoFetched = 0;
    std::wstring text = report.BuildSection(ReportSection::DeviceConfiguration).str();
    // The position is used for cutting the text in the next line, so the source has to be there.
    REQUIRE(text.find(automatic) != std::wstring::npos);
    CHECK(text.substr(text.find(automatic) + automatic.size()).starts_with(unknown + L"\t"));

    device.sourceInfoFetched = 1;
    device.sourceInfoEdited = 0;
    text = report.BuildSection(ReportSection::DeviceConfiguration).str();
    CHECK_FALSE(text.substr(text.find(automatic) + automatic.size()).starts_with(unknown));
}

TEST_CASE("the toner density of a colour reads each step from -9 to +9 and marks only the changed colour") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE(test.context().has(FeatureId::TonerDensity));
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    settings.pdl.quality.flags.Set(QualityFlag::DensityAdjustment);
    // The cyan line is expected below, and monochrome output would have no use for it.
    REQUIRE(settings.graphics.colorMode != OutputColor::Monochrome);
    struct Case {
        // The stored step runs from 0 to 18 and is shown less 9: 0 reads -9, 9 reads 0 and 18
        // reads +9. Steps above the middle carry a plus sign.
        uint8_t step;
        const wchar_t* text;
    };
    for (const Case c : {Case{0, L"-9"}, Case{8, L"-1"}, Case{9, L"0"}, Case{10, L"+1"}, Case{18, L"+9"}}) {
        CAPTURE(c.step);
        settings.pdl.quality.blackDensity = c.step;
        const std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WriteQualityDetails));
        // Gives the whole line that starts with the label and a tab, or an empty string. The tab
        // keeps a label from matching a longer one that begins alike.
        const auto line = [&lines](std::wstring_view label) {
            const auto found = std::ranges::find_if(
                lines, [label](const std::wstring& l) { return l.starts_with(std::wstring(label) + L"\t"); });
            return found == lines.end() ? std::wstring() : *found;
        };
        const std::wstring black = line(L"  Black");
        // A find result of 0 means that the value begins with the step's text; a mark may follow
        // it.
        CHECK(black.substr(black.find(L'\t') + 1).find(c.text) == 0);
        // If one of the five steps is the default's own, its line must stay unmarked, so the
        // expectation is worked out for each case.
        const bool changed = c.step != test.context().defaultSettings().pdl.quality.blackDensity;
        CHECK((black.find(kBoldMark) != std::wstring::npos) == changed);
        const std::wstring cyan = line(L"  Cyan");
        REQUIRE_FALSE(cyan.empty());
        CHECK(cyan.find(kBoldMark) == std::wstring::npos);
    }

    // Where the device adjusts each density range, each range of each colour has its line, marked by itself.
    test.device().enabled.Set(FlagId::DensityAdjust);
    // Black goes back to its default step, so that the medium range of cyan is the density left to
    // be marked.
    settings.pdl.quality.blackDensity = test.context().defaultSettings().pdl.quality.blackDensity;
    // Taking 2 from the default's level makes sure that the two differ, whatever that level is.
    // The cast is needed because the subtraction is done in int.
    settings.pdl.quality.cyanLevels.medium =
        static_cast<int16_t>(test.context().defaultSettings().pdl.quality.cyanLevels.medium - 2);
    std::vector<std::wstring> ranges;
    for (const std::wstring& l : MarkedLines(WrittenLines(test, WriteQualityDetails))) {
        // Four blanks pick the lines two levels down, the ranges. Marked lines at a higher level,
        // such as that of the colour itself, are left out.
        if (l.starts_with(L"    ")) ranges.push_back(l.substr(0, l.find(L'\t')));
    }
    CHECK(ranges == std::vector<std::wstring>{L"    " + test.context().text(text::ReportMediumDensity)});
}

TEST_CASE("the halftone line of each printer reads its own field, and trapping groups mark by their own fields") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        TestSettings test(model);
        CAPTURE(static_cast<int>(model));
        WorkingSettingsRecord& settings = test.settings();
        settings = test.context().defaultSettings();
        const bool color = test.device().isColor();
        // The other printer's field changes nothing.
        (color ? settings.pdl.quality.monoHalftoning : settings.pdl.quality.colorHalftoning) =
            static_cast<Halftoning>(13);
        const std::wstring untouched = WrittenLines(test, WriteQualityDetails);
        CHECK(untouched.find(kBoldMark) == std::wstring::npos);
        CHECK(untouched.find(L"\t" + test.context().text(text::HalftonePattern3)) == std::wstring::npos);
        if (test.context().has(FeatureId::ComplexTrapping)) {
            settings.pdl.quality.trapping = DefaultOnOff::On;
            settings.pdl.quality.trappingWidthLeft = 2;
            const std::vector<std::wstring> marked = MarkedLines(WrittenLines(test, WriteQualityDetails));
            std::vector<std::wstring> labels;
            for (const std::wstring& line : marked) labels.push_back(line.substr(0, line.find(L'\t')));
            // One changed width marks two lines, the heading of the widths and the left width two
            // blanks below it. The other widths and the densities stay unmarked.
            std::vector<std::wstring> expected{test.context().text(text::ReportTrappingWidthGroup),
                                               L"  " + test.context().text(text::ReportTrappingLeft)};
            // Trapping was switched on above, which is a change only if the default is another
            // value. Its line then comes before the group's heading, hence the insertion at the
            // front.
            if (settings.pdl.quality.trapping != test.context().defaultSettings().pdl.quality.trapping) {
                expected.insert(expected.begin(), test.context().text(text::ReportTrapping));
            }
            CHECK(labels == expected);
        }
    }
}

TEST_CASE("the quality section names the objective by its number, and the catalogue and the resolution as set") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::Objective);
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    // Gives the value without label and mark. Where the line has no mark, find returns npos; less
    // the label's length that is still far beyond the line's end, and substr stops at the end. The
    // text "(none)" tells a missing line from an empty value.
    const auto value = [&test] {
        const std::wstring name = test.context().text(text::ReportObjective) + L"\t";
        for (const std::wstring& line : LinesOf(WrittenLines(test, WriteQualitySection))) {
            if (line.starts_with(name)) return line.substr(name.size(), line.find(kBoldMark) - name.size());
        }
        return std::wstring(L"(none)");
    };
    // The edit mark is the bit 0x80: 0x87 without it is 7, which has the same text as a plain 7.
    // 256 lies outside that bit and has a text of its own, while 11 and 27 lie among or beside
    // named numbers and still read as "other".
    struct Case {
        uint16_t objective;
        StringId name;
    };
    // The edit mark is not part of the number; numbers without a text of their own are "other".
    for (const Case c :
         {Case{7, text::ObjectiveGeneral}, Case{0x87, text::ObjectiveGeneral}, Case{19, text::ObjectiveLight},
          Case{20, text::ObjectiveSmooth}, Case{26, text::ObjectivePublicationMode},
          Case{256, text::ReportObjectiveCustom}, Case{11, text::ReportOther}, Case{27, text::ReportOther}}) {
        CAPTURE(c.objective);
        settings.quality.objective = static_cast<PrintObjective>(c.objective);
        CHECK(value() == test.context().text(c.name));
    }
    // Puts the objective back, so that the checks of the catalogue and the resolution start from
    // the defaults.
    settings.quality.objective = test.context().defaultSettings().quality.objective;

    // Unlike the function above, this one keeps label and mark, because the checks below compare
    // the whole line.
    const auto line = [&test](StringId label) {
        const std::wstring name = test.context().text(label) + L"\t";
        for (const std::wstring& l : LinesOf(WrittenLines(test, WriteQualitySection))) {
            if (l.starts_with(name)) return l;
        }
        return std::wstring();
    };
    // Both checks rest on this: with a catalogue as default, the first line would say on, and the
    // changed one would not be marked.
    REQUIRE(test.context().defaultSettings().page.layout != PageLayout::Catalog);
    CHECK(line(text::ReportCatalog) ==
          test.context().text(text::ReportCatalog) + L"\t" + test.context().text(text::Off));
    settings.page.layout = PageLayout::Catalog;
    CHECK(line(text::ReportCatalog) ==
          test.context().text(text::ReportCatalog) + L"\t" + test.context().text(text::On) + L"\x11");
    settings.page.layout = test.context().defaultSettings().page.layout;

    settings.graphics.resolution = 600;
    // Only the start is compared, because the mark depends on whether 600 is the default's
    // resolution.
    CHECK(line(text::ReportResolution)
              .starts_with(test.context().text(text::ReportResolution) + L"\t" +
                           test.context().text(text::Resolution600)));
}

TEST_CASE("the job's own document name is a switch, with the name below it while it is on") {
    const TestSettings test;
    test.settings() = test.context().defaultSettings();
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    // Switch and name are cleared in the default record too, so the marks expected below follow
    // from this test's values alone.
    initial.pdl.finishing.finisher.Clear(FinisherFlag::DocumentNameGiven);
    SetFieldText(initial.pdl.finishing.documentName, L"");
    const auto text = [&test](StringId id) { return test.context().text(id); };
    test.settings().pdl.finishing.finisher.Clear(FinisherFlag::DocumentNameGiven);
    // The whole output is one line, so nothing about the name is written while the switch is off.
    CHECK(WrittenLines(test, WriteFlagAndText696) ==
          text(text::ReportDocumentName) + L"\t" + text(text::Off) + L"\r\n");
    test.settings().pdl.finishing.finisher.Set(FinisherFlag::DocumentNameGiven);
    SetFieldText(test.settings().pdl.finishing.documentName, L"Minutes");
    // Both lines are marked, each for its own difference: the switch is off and the name is empty
    // in the default record.
    CHECK(WrittenLines(test, WriteFlagAndText696) == text(text::ReportDocumentName) + L"\t" + text(text::On) +
                                                         L"\x11\r\n  " + text(text::ReportDocumentNameText) +
                                                         L"\tMinutes\x11\r\n");
}

TEST_CASE("trapping of one width and density names both below its switch only while it is on") {
    TestSettings test(DeviceModel::Colour);
    // The flag says that the device has trapping, the detail level which kind; the check after
    // them makes sure that the context takes the two together as the simple kind.
    test.device().enabled.Set(FlagId::Trapping);
    test.device().details.trapping = DetailLevel::Simple;
    REQUIRE(test.context().has(FeatureId::SimpleTrapping));
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    // Fixed defaults of off, 1 and 50 make each mark below certain, since the test later sets on,
    // 3 and 99.
    initial.pdl.quality.trapping = DefaultOnOff::Off;
    initial.pdl.quality.trappingWidth = 1;
    initial.pdl.quality.trappingDensity = 50;
    const auto line = [&test](StringId label, StringId value, bool bold, size_t blanks = 0) {
        return std::wstring(blanks, L' ') + test.context().text(label) + L"\t" + test.context().text(value) +
               (bold ? L"\x11" : L"");
    };
    const auto lines = [&test] { return LinesOf(WrittenLines(test, WriteQualityDetails)); };
    const auto has = [](const std::vector<std::wstring>& all, const std::wstring& wanted) {
        return std::ranges::find(all, wanted) != all.end();
    };
    settings.pdl.quality.trapping = DefaultOnOff::Off;
    std::vector<std::wstring> off = lines();
    CHECK(has(off, line(text::ReportTrapping, text::Off, false)));
    // The label is searched without a tab and at the indented level, so no width line of any value
    // may follow the switch that is off.
    CHECK_FALSE(std::ranges::any_of(off, [&](const std::wstring& l) {
        return l.starts_with(L"  " + test.context().text(text::ReportTrappingWidth));
    }));

    settings.pdl.quality.trapping = DefaultOnOff::On;
    settings.pdl.quality.trappingWidth = 3;
    settings.pdl.quality.trappingDensity = 99;  // no text of its own
    const std::vector<std::wstring> on = lines();
    CHECK(has(on, line(text::ReportTrapping, text::On, true)));
    CHECK(has(on, line(text::ReportTrappingWidth, text::TrappingPixels3, true, 2)));
    // The stored 99 is shown with the text for 100 percent, and marked because the stored number
    // differs from the default's 50.
    CHECK(has(on, line(text::ReportTrappingDensity, text::TrappingPercent100, true, 2)));
}

TEST_CASE("the single-byte quality options name each value of their byte, and mark it when it was changed") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(
        {FlagId::HighlightThinLine, FlagId::ColorModeExtension, FlagId::BlackDensityIncrease, FlagId::HyperSharpness});
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    PdlQualitySettings& quality = settings.pdl.quality;
    using Byte = uint8_t& (*)(PdlQualitySettings&);
    // Each accessor is a lambda without captures, turned into a plain function pointer, that
    // refers to one byte of the settings. The table below can thus write and read fields of
    // different types in one way. An unsigned char may refer to the bytes of any object, which is
    // why the cast to uint8_t is allowed for the enumerations.
    const Byte thinLines = [](PdlQualitySettings& q) -> uint8_t& {
        return reinterpret_cast<uint8_t&>(q.highlightThinLines);
    };
    const Byte extension = [](PdlQualitySettings& q) -> uint8_t& { return q.colorModeExtension; };
    const Byte blackDensity = [](PdlQualitySettings& q) -> uint8_t& {
        return reinterpret_cast<uint8_t&>(q.blackDensityIncrease);
    };
    const Byte compression = [](PdlQualitySettings& q) -> uint8_t& {
        return reinterpret_cast<uint8_t&>(q.jpegCompression);
    };
    const Byte sharpness = [](PdlQualitySettings& q) -> uint8_t& {
        return reinterpret_cast<uint8_t&>(q.hyperSharpness);
    };
    struct Case {
        uint16_t label;
        Byte byte;
        uint8_t value;
        uint16_t text;
    };
    // clang-format off
    const Case cases[] = {
        {25235, thinLines, 0, 16119}, {25235, thinLines, 1, 4585}, {25235, thinLines, 2, 4584},
        {25235, thinLines, 7, 16119},
        {25279, extension, 0, 4585}, {25279, extension, 1, 25299}, {25279, extension, 2, 25277},
        {25279, extension, 3, 25278}, {25279, extension, 9, 4585},
        {25830, blackDensity, 0, 16119}, {25830, blackDensity, 1, 4584}, {25830, blackDensity, 2, 4585},
        {18411, compression, 0, 15211}, {18411, compression, 1, 12880}, {18411, compression, 2, 25128},
        {18417, sharpness, 0, 16119}, {18417, sharpness, 1, 18428}, {18417, sharpness, 2, 18429},
        {18417, sharpness, 3, 18430}, {18417, sharpness, 4, 18431}, {18417, sharpness, 5, 18427},
    };
    // clang-format on
    for (const Case& c : cases) {
        CAPTURE(c.label);
        CAPTURE(static_cast<int>(c.value));
        // The old byte is put back at the end of the round, so each row of the table is tried with
        // the other fields as they were.
        const uint8_t before = c.byte(quality);
        c.byte(quality) = c.value;
        const std::wstring label = test.context().text(StringId{c.label}) + L"\t";
        const std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WriteQualityDetails));
        const auto line = std::ranges::find_if(lines, [&](const std::wstring& l) { return l.starts_with(label); });
        REQUIRE(line != lines.end());
        // The accessor takes a reference that can be written to, so the default's settings are
        // copied instead of being passed as they are.
        PdlQualitySettings initial = test.context().defaultSettings().pdl.quality;
        const bool changed = c.value != c.byte(initial);
        // The full line is compared. Two bytes with the same text are still told apart by the
        // mark, which follows the stored byte.
        CHECK(*line == label + test.context().text(StringId{c.text}) + (changed ? std::wstring(1, kBoldMark) : L""));
        c.byte(quality) = before;
    }

    // Only the PCL6 classes and devices of complex sharpness have the finer levels.
    test.device().details.hyperSharpness = DetailLevel::Simple;
    test.device().enabled.Clear(FlagId::HyperSharpnessPrinterDefault);
    // With complex sharpness the finer levels would also show for the second class, and the two
    // could not be told apart.
    REQUIRE_FALSE(test.context().has(FeatureId::ComplexSharpness));
    struct Level {
        ProductClass productClass;
        HyperSharpness level;
        uint16_t text;
    };
    const ProductClass productClass = test.device().productClass;
    // The same level reads differently by class: switched off, it has the text 18428 for the first
    // class and 18418 for the second.
    for (const Level c : {Level{ProductClass::Pcl6, HyperSharpness::Off, 18428},
                          {ProductClass::Pcl6, HyperSharpness::Blurring, 18427},
                          {ProductClass::Krv, HyperSharpness::Off, 18418},
                          {ProductClass::Krv, HyperSharpness::Strong, 18421}}) {
        CAPTURE(static_cast<int>(c.productClass));
        test.device().productClass = c.productClass;
        quality.hyperSharpness = c.level;
        const std::wstring lines = WrittenLines(test, WriteQualityDetails);
        CHECK(lines.find(test.context().text(StringId{18417}) + L"\t" + test.context().text(StringId{c.text})) !=
              std::wstring::npos);
    }
    test.device().productClass = productClass;
}

TEST_CASE("the photo enhancement's lines of one level are marked by its switch alone") {
    const TestSettings test;
    test.settings() = test.context().defaultSettings();
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    const auto line = [&test](StringId label, StringId value, bool bold) {
        return test.context().text(label) + L"\t" + test.context().text(value) + (bold ? L"\x11" : L"") + L"\r\n";
    };
    // A reference into the working record: the changes made through it below reach the writer
    // without being copied back.
    Flags<GraphicsFlag>& flags = test.settings().graphics.flags;
    flags.Clear({GraphicsFlag::Clarvex, GraphicsFlag::ClarvexAll, GraphicsFlag::ClarvexVivid});
    initial.graphics.flags.Clear({GraphicsFlag::Clarvex, GraphicsFlag::ClarvexAll, GraphicsFlag::ClarvexVivid});
    flags.Set(GraphicsFlag::ClarvexVivid);
    // The vivid option is already set and differs from the default, but while the switch is off
    // neither its line nor a mark appears.
    CHECK(WrittenLines(test, WriteOption13926Bits) == line(text::ReportClarvex, text::Off, false));

    flags.Set(GraphicsFlag::Clarvex);
    // The option for all is clear in both records and is marked all the same, because the mark of
    // all three lines comes from the switch.
    CHECK(WrittenLines(test, WriteOption13926Bits) == line(text::ReportClarvex, text::On, true) +
                                                          line(text::ReportClarvexAll, text::Off, true) +
                                                          line(text::ReportClarvexVivid, text::On, true));
    initial.graphics.flags.Set({GraphicsFlag::Clarvex, GraphicsFlag::ClarvexAll});
    // The reverse case: the default's switch is on now, so nothing is marked, although the vivid
    // option is set here and clear in the default.
    CHECK(WrittenLines(test, WriteOption13926Bits) == line(text::ReportClarvex, text::On, false) +
                                                          line(text::ReportClarvexAll, text::Off, false) +
                                                          line(text::ReportClarvexVivid, text::On, false));
}

TEST_CASE("two-colour printing names its second colour only while it is on") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::TwoColor);
    REQUIRE(test.context().has(FeatureId::TwoColor));
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    // The mark expected on the switch's line below depends on the default being off.
    REQUIRE_FALSE(settings.pdl.quality.flags.has(QualityFlag::TwoColorPrinting));
    const std::wstring label = test.context().text(StringId{18396}) + L"\t";
    const std::wstring colorLabel = L"  " + test.context().text(StringId{18198}) + L"\t";
    // Gives the lines from the first one with this start to the end of the section, or none. The
    // line at index 1 is then the one directly below the switch.
    const auto linesAfter = [&](const std::wstring& start) {
        const std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WriteQualitySection));
        const auto found = std::ranges::find_if(lines, [&](const std::wstring& l) { return l.starts_with(start); });
        return found == lines.end() ? std::vector<std::wstring>{} : std::vector<std::wstring>(found, lines.end());
    };

    const std::vector<std::wstring> off = linesAfter(label);
    REQUIRE(off.size() >= 2);
    CHECK(off[0] == label + test.context().text(StringId{18196}));
    // Checked by the indented label: the line after the switch belongs to something else while
    // two-colour printing is off.
    CHECK_FALSE(off[1].starts_with(colorLabel));

    settings.pdl.quality.flags.Set(QualityFlag::TwoColorPrinting);
    // The texts do not follow the codes in order: 0 to 2 go up from 18189 to 18191, but 3 to 5 go
    // down from 18194 to 18192. A text worked out by adding the code would name the wrong colour.
    for (const auto [color, text] :
         {std::pair<uint8_t, uint16_t>{0, 18189}, {1, 18190}, {2, 18191}, {3, 18194}, {4, 18193}, {5, 18192}}) {
        CAPTURE(static_cast<int>(color));
        settings.pdl.quality.secondColor = color;
        const std::vector<std::wstring> on = linesAfter(label);
        REQUIRE(on.size() >= 2);
        CHECK(on[0] == label + test.context().text(StringId{18197}) + kBoldMark);
        // The colour's line is marked by its own code, the switch's line by the switch, so a
        // colour equal to the default's stays unmarked below a marked switch.
        const bool changed = color != test.context().defaultSettings().pdl.quality.secondColor;
        CHECK(on[1] == colorLabel + test.context().text(StringId{text}) + (changed ? std::wstring(1, kBoldMark) : L""));
    }
}

TEST_CASE("colour matching names its mode and method as the device matches: by the driver, a controller or itself") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    Flags<QualityFlag>& flags = settings.pdl.quality.flags;
    const auto text = [&](uint16_t id) { return test.context().text(StringId{id}); };
    // The value after the label, without its mark; "-" when there is no such line.
    const auto valueOf = [&](uint16_t label) {
        const std::wstring start = L"  " + text(label) + L"\t";
        // The loop takes each line by value, so that the mark can be erased from the copy before
        // the value is cut out.
        for (std::wstring line : LinesOf(WrittenLines(test, WriteColorMatching))) {
            if (!line.starts_with(start)) continue;
            std::erase(line, kBoldMark);
            return line.substr(start.size());
        }
        return std::wstring(L"-");
    };
    // One object that does not match is enough to change the mode's text, so the second state
    // turns off object 1 alone.
    const auto matchAll = [&](bool all) {
        for (ObjectColor& object : settings.color.objects) object.matching = MatchingState::On;
        if (!all) settings.color.objects[1].matching = MatchingState::Off;
    };
    // Brings the flags and the objects back to one starting state. Without it a flag from the
    // check before would still be set, and the mode would depend on which flag the writer looks at
    // first.
    const auto reset = [&] {
        flags.Clear(
            {QualityFlag::PrinterDefaultMatching, QualityFlag::DeviceColorMatching, QualityFlag::DriverColorMatching});
        settings.pdl.quality.matchingFlags.Clear({MatchingFlag::DriverMatching, MatchingFlag::AlternativeGeneral});
        matchAll(true);
    };
    struct Method {
        ObjectColor& object;
        uint8_t code;
        uint16_t text;
    };
    // Tries each code on the object given and puts the old method back, so that the codes do not
    // affect the checks that follow.
    const auto checkMethods = [&](std::initializer_list<Method> methods) {
        for (const Method& m : methods) {
            CAPTURE(static_cast<int>(m.code));
            const MatchingKind before = m.object.kind;
            m.object.kind = static_cast<MatchingKind>(m.code);
            CHECK(valueOf(4726) == text(m.text));
            m.object.kind = before;
        }
    };
    ObjectColor& text0 = settings.color.objects[0];
    ObjectColor& images = settings.color.objects[2];

    SUBCASE("the driver") {
        device.enabled.Clear({FlagId::TrueCms, FlagId::ExternalController});
        reset();
        flags.Set(QualityFlag::PrinterDefaultMatching);
        CHECK(valueOf(13925) == text(16119));
        reset();
        flags.Set(QualityFlag::DeviceColorMatching);
        CHECK(valueOf(13925) == text(23642));
        reset();
        // The next checks cross two conditions. With the driver's flag the mode is 13042 if all
        // objects match and 13044 if one does not; without any flag it is 13029 or 13043.
        flags.Set(QualityFlag::DriverColorMatching);
        CHECK(valueOf(13925) == text(13042));
        matchAll(false);
        CHECK(valueOf(13925) == text(13044));
        reset();
        CHECK(valueOf(13925) == text(13029));
        matchAll(false);
        CHECK(valueOf(13925) == text(13043));
        reset();
        checkMethods({{images, 0, 13032},
                      {images, 1, 13034},
                      {images, 2, 13035},
                      {images, 3, 13029},
                      {images, 4, 13037},
                      {images, 5, 15257}});
        // The flag changes the text of code 4 from 13037 to 15258.
        settings.pdl.quality.matchingFlags.Set(MatchingFlag::AlternativeGeneral);
        checkMethods({{images, 4, 15258}});
        CHECK(valueOf(4728) != L"-");
    }
    SUBCASE("an external controller") {
        // Here the driver's matching is chosen by a flag among the matching flags, not by the
        // quality flag that the case above uses.
        device.enabled.Set(FlagId::ExternalController);
        REQUIRE(test.context().has(FeatureId::ExternalController));
        reset();
        flags.Set(QualityFlag::DeviceColorMatching);
        CHECK(valueOf(13925) == text(23642));
        reset();
        settings.pdl.quality.matchingFlags.Set(MatchingFlag::DriverMatching);
        CHECK(valueOf(13925) == text(13042));
        reset();
        CHECK(valueOf(13925) == text(13029));
        matchAll(false);
        CHECK(valueOf(13925) == text(15524));
        reset();
        // The codes are the same as for the driver but have other texts: code 1 is 15692 here and
        // 13034 there.
        checkMethods(
            {{images, 0, 15694}, {images, 1, 15692}, {images, 2, 15695}, {images, 3, 15691}, {images, 4, 13029}});
        // No profile line is written with an external controller, while the line of the level
        // remains.
        CHECK(valueOf(4727) == L"-");
        CHECK(valueOf(4728) != L"-");
    }
    SUBCASE("the device's own profiles") {
        device.enabled.Clear(FlagId::ExternalController);
        device.enabled.Set(FlagId::TrueCms);
        REQUIRE(test.context().has(FeatureId::TrueCms));
        reset();
        flags.Set(QualityFlag::DeviceColorMatching);
        CHECK(valueOf(13925) == text(23765));
        reset();
        CHECK(valueOf(13925) == text(23764));
        // The methods are set on object 0 here, where the two cases above set them on the images:
        // this way of matching takes its method from the first object.
        checkMethods({{text0, 0, 23768},
                      {text0, 1, 13034},
                      {text0, 2, 15257},
                      {text0, 3, 23764},
                      {text0, 4, 23767},
                      {text0, 100, 23792}});
        // A file name that leads to no known profile gives a text of its own instead of the name,
        // and the level's line is left out.
        CopyText(text0.profileFile, "NOSUCH.ICC");
        CHECK(valueOf(4727) == text(23766));
        CHECK(valueOf(4728) == L"-");
    }
}

TEST_CASE("the product-class colour matching gives each kind of object its method and the printer's profile") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    device.enabled.Clear({FlagId::TrueCms, FlagId::ExternalController});
    WorkingSettingsRecord& settings = test.settings();
    auto& initial = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    settings = initial;
    const auto text = [&](uint16_t id) { return test.context().text(StringId{id}); };
    const auto line = [&](int indent, uint16_t label, const std::wstring& value, bool bold) {
        return std::wstring(indent, L' ') + text(label) + L"\t" + value + (bold ? std::wstring(1, kBoldMark) : L"");
    };
    const std::vector<PrinterProfile>& profiles = test.context().userData().colorSettings()->printerProfiles();
    REQUIRE_FALSE(profiles.empty());
    const PrinterProfile& known = profiles.front();
    // Both records get the same profile, method and file name for all objects, so the first
    // comparison can expect no mark at all.
    for (WorkingSettingsRecord* record : {&settings, &initial}) {
        PdlQualitySettings& quality = record->pdl.quality;
        quality.imageProfileId = quality.graphicsProfileId = quality.textProfileId = known.id;
        for (ObjectColor& object : record->color.objects) {
            object.kind = MatchingKind{0};
            CopyText(object.profileFile, "abc.icm");
        }
    }
    // Cuts off the two lines before the groups and the level after them. Nine lines remain, three
    // for each group: the heading at 0, 3 and 6, followed by its method and its profile.
    const auto groupLines = [&] {
        std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WriteProductClassColorMatching));
        REQUIRE(lines.size() == 12);  // the mode, the application's matching, three groups of three, the level
        CHECK(lines[0].starts_with(L"  " + text(13925) + L"\t"));
        return std::vector<std::wstring>(lines.begin() + 2, lines.end() - 1);
    };
    const std::wstring perceptual = text(13032);
    CHECK(groupLines() == std::vector<std::wstring>{line(2, 4722, L"", false), line(4, 4726, perceptual, false),
                                                    line(4, 4727, known.name, false), line(2, 4723, L"", false),
                                                    line(4, 4726, perceptual, false), line(4, 4727, known.name, false),
                                                    line(2, 4724, L"", false), line(4, 4726, perceptual, false),
                                                    line(4, 4727, known.name, false)});

    // A profile that the list lacks is empty and marked in its own group alone; a file name that differs only in
    // case marks nothing; another method marks its group and itself.
    settings.pdl.quality.graphicsProfileId = 12345;
    // Written in capitals, the name still counts as the same file, as names of files do on
    // Windows.
    CopyText(settings.color.objects[ColorSettings::kImages].profileFile, "ABC.ICM");
    settings.color.objects[ColorSettings::kText].kind = MatchingKind{5};
    CHECK(groupLines() == std::vector<std::wstring>{line(2, 4722, L"", false), line(4, 4726, perceptual, false),
                                                    line(4, 4727, known.name, false), line(2, 4723, L"", true),
                                                    line(4, 4726, perceptual, false), line(4, 4727, L"", true),
                                                    line(2, 4724, L"", true), line(4, 4726, text(15257), true),
                                                    line(4, 4727, known.name, false)});
    CopyText(settings.color.objects[ColorSettings::kImages].profileFile, "abd.icm");
    // Another file name marks the heading of its group even though the profile's number is
    // unchanged.
    CHECK(groupLines()[0] == line(2, 4722, L"", true));

    // Methods that the list does not name are told apart by their numbers.
    settings = initial;
    MatchingKind& images = settings.color.objects[ColorSettings::kImages].kind;
    MatchingKind& initialImages = initial.color.objects[ColorSettings::kImages].kind;
    // Neither 3 nor 6 has a name in the list, so the text alone could not show the change. The
    // last character of the line, the mark or not, tells whether the numbers were compared.
    images = initialImages = MatchingKind{3};
    CHECK(groupLines()[1].back() != kBoldMark);
    images = MatchingKind{6};
    CHECK(groupLines()[1].back() == kBoldMark);
    // The subcases below start from these records, so the method that has no name is taken out of
    // both.
    images = initialImages = MatchingKind{0};

    SUBCASE("a device that matches by the profiles it holds names its method and profile once") {
        device.enabled.Set({FlagId::TrueCms, FlagId::DownloadCustomProfile});
        REQUIRE(test.context().has(FeatureId::TrueCms));
        // Drops what the checks above changed in the working record, so that the marks below come
        // from the method and the name of the profile.
        settings = initial;
        // The list has a fixed number of entries. The name goes into the fourth and the ones
        // before it stay empty, so the search must go on past empty entries.
        std::array<CustomProfileName, kCustomProfileCapacity> list{};
        SetFieldText(list[3], L"Spring catalogue");
        // The list is kept in the printer's data and not in a record, which is why it is removed
        // at the end of the test.
        REQUIRE(test.printer().SetPrinterDataBinary(kCustomProfileListValue, BytesOf(list)));
        settings.color.objects[ColorSettings::kText].kind = MatchingKind{120};
        // The second name is not in the stored list, so the method's line shows the text 23793 in
        // place of the name.
        for (const auto& [name, value] :
             {std::pair<std::wstring, std::wstring>{L"Spring catalogue", L"Spring catalogue"},
              {L"Autumn catalogue", text(23793)}}) {
            CAPTURE(std::string(name.begin(), name.end()));
            SetFieldText(settings.pdl.quality.customProfileName, name);
            const std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WriteProductClassColorMatching));
            // There are no groups here: the method and the profile stand once, at the level where
            // the groups had their headings.
            REQUIRE(lines.size() == 4);  // the mode, the application's matching, the method, the profile
            CHECK(lines[2] == line(2, 4726, value, true));
            CHECK(lines[3].starts_with(L"  " + text(4727) + L"\t"));
        }
    }
    SUBCASE("a monochrome device has the level alone, and one that refines its quality not even that") {
        device.colorClass = ColorClass::Mono;
        device.enabled.Clear(FlagId::MonoQualityRefine);
        REQUIRE_FALSE(test.context().has(FeatureId::MonoQualityRefine));
        const std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WriteProductClassColorMatching));
        REQUIRE(lines.size() == 1);
        CHECK(lines[0].starts_with(L"  " + text(4728) + L"\t"));
        device.enabled.Set(FlagId::MonoQualityRefine);
        REQUIRE(test.context().has(FeatureId::MonoQualityRefine));
        // With the refinement on, nothing at all is written, so the level checked before depends
        // on this feature being off.
        CHECK(WrittenLines(test, WriteProductClassColorMatching).empty());
    }
    DeleteCustomProfileList(test.printer());
}

TEST_CASE("the colour profiles' list holds whole names within its 511 characters, and ends at the first cut one") {
    std::wstring list;
    std::wstring name(300, L'a');
    // Works as a callback of an enumeration: the list arrives as the LPARAM, and the result is 1
    // to go on and 0 to stop.
    CHECK(CollectColorProfileName(name.data(), reinterpret_cast<LPARAM>(&list)) == 1);
    CHECK(list == name + L"\n");
    std::wstring second(209, L'b');  // 301 + 209 + 1 = 511: exactly full
    CHECK(CollectColorProfileName(second.data(), reinterpret_cast<LPARAM>(&list)) == 1);
    CHECK(list.size() == 511U);
    std::wstring third(L"c");
    // The list is full, so nothing of the name is added and the 0 ends the enumeration.
    CHECK(CollectColorProfileName(third.data(), reinterpret_cast<LPARAM>(&list)) == 0);
    CHECK(list.size() == 511U);
    CHECK(SplitProfileList(list) == std::vector<std::wstring>{name, second});

    list.clear();
    std::wstring cut(511, L'd');
    CHECK(CollectColorProfileName(cut.data(), reinterpret_cast<LPARAM>(&list)) == 0);  // its line feed is cut
    CHECK(list == cut);
    // A name counts only once its line feed is there, so one that fills the list to the end is
    // left out.
    CHECK(SplitProfileList(list).empty());
    std::wstring longer(600, L'e');
    list = name + L"\n";
    CHECK(CollectColorProfileName(longer.data(), reinterpret_cast<LPARAM>(&list)) == 0);
    // After 301 characters there is room for 510 - 300 = 210 more. They are kept in the list, but
    // without a line feed they make no name when it is split.
    CHECK(list == name + L"\n" + longer.substr(0, 210));
    CHECK(SplitProfileList(list) == std::vector<std::wstring>{name});
    // Two line feeds in a row are an empty name, which ends the list: what comes after it is not
    // returned.
    CHECK(SplitProfileList(L"one\n\ntwo\n") == std::vector<std::wstring>{L"one"});
}

TEST_CASE("the density line names its five steps and the printer's setting, and only where the device adjusts finely") {
    TestSettings test(DeviceModel::Colour);
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    const std::wstring label = test.context().text(StringId{13910}) + L"\t";
    test.device().enabled.Clear(FlagId::DensityFineAdjust);
    // Without fine adjustment the writer leaves the line out altogether instead of showing a fixed
    // value.
    CHECK(WrittenLines(test, WriteDensityAdjustment).empty());

    test.device().enabled.Set({FlagId::Resolution1200, FlagId::DensityFineAdjust});
    const uint8_t initial = test.context().defaultSettings().pdl.quality.density;
    // The values 0 to 4 are the five steps; 5 and 9 share one text, so anything tried above 4
    // reads as the printer's setting.
    for (const auto [density, text] : {std::pair<uint8_t, uint16_t>{0, 17942},
                                       {1, 17943},
                                       {2, 17944},
                                       {3, 17945},
                                       {4, 17946},
                                       {5, 16119},
                                       {9, 16119}}) {
        CAPTURE(static_cast<int>(density));
        settings.pdl.quality.density = density;
        // The mark compares the stored numbers, so 5 and 9 can differ in it although their text is
        // the same.
        const std::wstring bold = density != initial ? std::wstring(1, kBoldMark) : L"";
        CHECK(WrittenLines(test, WriteDensityAdjustment) ==
              label + test.context().text(StringId{text}) + bold + L"\r\n");
    }
}

TEST_CASE("a device option's text is that of its value: 0 while its flag is clear, else its variant or 1") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    device.enabled.Clear(FlagId::BoxStore);
    // The variant is set while the flag is clear and must have no effect: the text is that of
    // value 0. The same variant counts as soon as the flag is set.
    device.details.boxStore = BoxStore{2};
    CHECK(GetValueTextId(device, FlagId::BoxStore) == StringId{24013});
    device.enabled.Set(FlagId::BoxStore);
    CHECK(GetValueTextId(device, FlagId::BoxStore) == text::VariantSeveralMailboxes);
    device.details.boxStore = BoxStore{1};
    CHECK(GetValueTextId(device, FlagId::BoxStore) == text::VariantOneMailbox);
    device.details.boxStore = BoxStore{7};  // no option has it
    // A variant without a text falls back to the text for a clear flag, although the flag is set.
    CHECK(GetValueTextId(device, FlagId::BoxStore) == StringId{24013});

    device.enabled.Set(FlagId::BoxHold);
    // This option has no variants, so a set flag counts as 1 and a clear one as 0.
    CHECK(GetValueTextId(device, FlagId::BoxHold) == StringId{24012});
    device.enabled.Clear(FlagId::BoxHold);
    CHECK(GetValueTextId(device, FlagId::BoxHold) == StringId{24013});
}

TEST_CASE("toner saving is named as the draft mode where the class offers it so") {
    TestSettings test(DeviceModel::Mono);
    REQUIRE(test.item(SettingId::TonerSave).visible());
    test.device().kind = DeviceKind::Sfp;
    // The class that decides the label is read from the driver's data, not from the device record
    // as for the sharpness. That data is handed out as const, hence the cast.
    auto& data = const_cast<DriverDataRecord&>(test.context().driverData());
    const ProductClass before = data.productClass;
    struct Case {
        ProductClass productClass;
        StringId label;
    };
    for (const Case c :
         {Case{ProductClass::Zepl, text::ReportTonerSaveDraft}, Case{ProductClass::Krv, text::ReportTonerSaveDraft},
          Case{ProductClass::Pcl6, text::ReportTonerSave}}) {
        CAPTURE(static_cast<uint32_t>(c.productClass));
        data.productClass = c.productClass;
        // Asked in each round, because the class has just been changed and this feature would
        // bring a label of its own.
        REQUIRE_FALSE(test.context().has(FeatureId::TessaroTonerSave));
        const std::wstring lines = WrittenLines(test, WriteTonerSave);
        CHECK(lines.starts_with(test.context().text(c.label) + L"\t"));
    }
    // The driver's data was changed through the cast, so the class that it had is written back.
    data.productClass = before;
}

}  // namespace
}  // namespace velmo
