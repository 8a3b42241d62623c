/*
 * Exercises the quality and colour settings from two sides, by choosing options by keyword as a
 * page does and by sending SDK commands, and checks that both arrive in the same fields of the
 * working record. A typical case sets device flags or driver data, calls Rebuild or Reopen so that
 * the lists are made from them, and then compares the item's value, the command's answer and the
 * record. Reload makes the items read a record that was changed behind them. The cases that edit
 * the driver data in place put it back at their end.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "base/ScopeExit.h"
#include "core/datafile/DriverDataRecord.h"
#include "device/defaults/ClassCapabilityMask.h"
#include "settings/quality/ColorProfileFiles.h"
#include "settings/quality/Objective.h"
#include "settings/quality/PCColorSettings.h"
#include "support/DataFiles.h"
#include "support/RuleWalk.h"
#include "support/ScriptedProfileLibrary.h"
#include "support/TestSettings.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using Id = SettingId;
using Fn = SdkFunctionId;

TEST_CASE("the colour mode reaches the public part and the colour settings") {
    const TestSettings test(DeviceModel::Colour);
    const WorkingSettingsRecord& record = test.settings();
    CHECK(test.List(Fn::Color) == std::vector<uint32_t>{1, 2, 0});

    // One command has to reach three places: the public dmColor, the private monochrome byte and
    // the automatic colour item.
    CHECK(test.Set(Fn::Color, 1) == SdkResult::Ok);
    CHECK(record.dm.dmColor == DMCOLOR_MONOCHROME);
    CHECK(record.color.monochrome == 1);
    CHECK(test.value(Id::AutoColor) == "OFF");

    // The public field knows only monochrome and colour, so automatic colour is stored there as
    // colour and the private flag alone tells the two apart.
    test.Select(Id::Color, "AUTO");
    CHECK(record.dm.dmColor == DMCOLOR_COLOR);
    CHECK(record.color.monochrome == 0);
    CHECK(record.graphics.flags.has(GraphicsFlag::AutoColor));

    // Programs get back the colour mode of the default settings, not plain colour.
    test.Select(Id::Color, "MONO");
    // The defaults are handed out as const, so the cast is needed to give them a mode that differs
    // both from the MONO selected above and from plain colour.
    const_cast<WorkingSettingsRecord&>(test.context().defaultSettings()).graphics.colorMode = OutputColor::Auto;
    test.settings().dm.dmICMMethod = DMICMMETHOD_SYSTEM;
    CHECK(test.Run(SdkMode::SetDefault, Fn::Color) == SdkResult::Ok);
    CHECK(test.value(Id::Color) == "AUTO");
    CHECK(test.settings().dm.dmICMMethod == DMICMMETHOD_NONE);  // the matching starts afresh

    // A command starts the colour matching afresh, unless the user set the colours by hand.
    WorkingSettingsRecord& settings = test.settings();
    // With the manual flag set, the command still changes the mode to MONO but leaves the system's
    // colour matching in place.
    settings.graphics.flags.Set(GraphicsFlag::ManualColor);
    settings.dm.dmICMMethod = DMICMMETHOD_SYSTEM;
    CHECK(test.Set(Fn::Color, 1) == SdkResult::Ok);
    CHECK(test.value(Id::Color) == "MONO");
    CHECK(settings.dm.dmICMMethod == DMICMMETHOD_SYSTEM);
    settings.graphics.flags.Clear(GraphicsFlag::ManualColor);
    CHECK(test.Set(Fn::Color, 2) == SdkResult::Ok);
    CHECK(settings.dm.dmICMMethod == DMICMMETHOD_NONE);
    // Starting afresh also sets each object's own matching: on for code 2, off again for the
    // monochrome code 1.
    for (const ObjectColor& object : settings.color.objects) CHECK(object.matching == MatchingState::On);
    CHECK(test.Set(Fn::Color, 1) == SdkResult::Ok);
    for (const ObjectColor& object : settings.color.objects) CHECK(object.matching == MatchingState::Off);
}

TEST_CASE("a click on the colour of the preview chooses that mode, unless it is chosen already or no mode") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    test.Select(Id::Color, "MONO");
    // The numbers of the preview are not those of the command: detail 0 is MONO here, whereas the
    // command calls it 1. Detail 3 is no mode, so that click is turned down and AUTO stays.
    CHECK(test.manager().ApplyPreviewClick(PreviewCode::Color, {.detail = 2}));
    CHECK(test.value(Id::Color) == "AUTO");
    CHECK_FALSE(test.manager().ApplyPreviewClick(PreviewCode::Color, {.detail = 2}));
    CHECK_FALSE(test.manager().ApplyPreviewClick(PreviewCode::Color, {.detail = 3}));
    CHECK(test.value(Id::Color) == "AUTO");
    CHECK(test.manager().ApplyPreviewClick(PreviewCode::Color, {.detail = 0}));
    CHECK(test.value(Id::Color) == "MONO");
    CHECK(test.settings().dm.dmColor == DMCOLOR_MONOCHROME);
}

TEST_CASE("the rules ask the quality details button which settings its dialog lacks, and nothing else") {
    const TestSettings test(DeviceModel::Colour);
    // The button answers true for a setting that its dialog does not have. An unknown question
    // word and a missing setting name both answer false, so a rule cannot tell them from a setting
    // that is present.
    CHECK(test.Act(SettingId::QualityDetailsButton, {"LACKS", "Quality$NoSuchSetting"}));
    CHECK_FALSE(test.Act(SettingId::QualityDetailsButton, {"LACKS", "Quality$Resolution"}));
    CHECK_FALSE(test.Act(SettingId::QualityDetailsButton, {"OFFERS", "Quality$NoSuchSetting"}));
    CHECK_FALSE(test.Act(SettingId::QualityDetailsButton, {"LACKS"}));
}

TEST_CASE("a monochrome printer offers no colour") {
    const TestSettings test(DeviceModel::Mono);
    CHECK(test.offered(Id::Color) == "MONO");
    CHECK(test.Set(Fn::Color, 2) == SdkResult::Disabled);
    // Hidden and missing are different things: the samples and Clarvex items exist but are not
    // visible, while the colour halftone item is not created at all, so code that looks it up has
    // to expect a null pointer.
    CHECK_FALSE(test.item(Id::Catalog).visible());
    CHECK_FALSE(test.item(Id::Clarvex).visible());
    CHECK(test.item(Id::DeviceImageDither).visible());
    CHECK(test.manager().FindItem(Id::ColorHalftoning) == nullptr);
    CHECK(test.options(Id::PrintImage).starts_with("DOCUMENT_TABLE DTP GRAPHICS PHOTO CAD"));

    // Nor does any colour depth differ from another, so restoring the defaults leaves it be.
    WorkingSettingsRecord other = test.settings();
    // The other depth is picked so that it surely differs: Highest if the record holds High,
    // otherwise High. A match can then come only from the item leaving the depth out of the
    // comparison.
    other.quality.colorDepth =
        test.settings().quality.colorDepth == ColorDepth::High ? ColorDepth::Highest : ColorDepth::High;
    CHECK(test.item(Id::ColorDepth).MatchesRecord(other));
}

TEST_CASE("switching the samples off leaves another layout alone") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    test.Switch(Id::Catalog, true);
    CHECK(test.settings().page.layout == PageLayout::Catalog);
    // The layout changes in the record while the samples switch is still on. Switching it off may
    // undo the catalogue layout but not a booklet that has replaced it.
    test.settings().page.layout = PageLayout::Booklet;
    test.Switch(Id::Catalog, false);
    CHECK(test.settings().page.layout == PageLayout::Booklet);
}

TEST_CASE("switching the samples on prints them in the colours of the colour mode, and grey leaves them as they were") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    WorkingSettingsRecord& record = test.settings();
    const struct {
        OutputColor mode;
        uint8_t before;
        uint8_t after;
    } cases[] = {{OutputColor::Monochrome, 0, 1},
                 {OutputColor::Color, 1, 0},
                 {OutputColor::Auto, 1, 0},
                 {OutputColor::Gray, 1, 1},
                 {OutputColor::Gray, 0, 0}};
    for (const auto& row : cases) {
        CAPTURE(std::to_underlying(row.mode));
        CAPTURE(row.before);
        // The switch goes off first so that switching it on is a change in every pass, and the
        // mode and the old byte are written in between.
        test.Switch(Id::Catalog, false);
        record.graphics.colorMode = row.mode;
        record.color.monochrome = row.before;
        test.Switch(Id::Catalog, true);
        CHECK(record.page.layout == PageLayout::Catalog);
        CHECK(record.color.monochrome == row.after);
    }
}

TEST_CASE("the quality page's defaults reset its detail settings and the Clarvex switches too") {
    TestSettings test(DeviceModel::Colour);
    const WorkingSettingsRecord& defaults = test.context().defaultSettings();
    // The defaults must differ from the values chosen below, or the reset would prove nothing.
    REQUIRE(defaults.quality.tonerSave != DefaultOffOn::On);
    REQUIRE_FALSE(defaults.graphics.flags.has(GraphicsFlag::ClarvexVivid));
    test.Select(Id::TonerSave, "ON");
    test.Switch(Id::ClarvexVivid, true);
    REQUIRE(test.settings().quality.tonerSave == DefaultOffOn::On);
    REQUIRE(test.settings().graphics.flags.has(GraphicsFlag::ClarvexVivid));

    // One reset of the Quality group has to reach settings that are shown elsewhere, among the
    // details and the Clarvex switches.
    test.manager().ResetGroupToDefaults(GroupId::Quality);
    CHECK(test.settings().quality.tonerSave == defaults.quality.tonerSave);
    CHECK_FALSE(test.settings().graphics.flags.has(GraphicsFlag::ClarvexVivid));
}

TEST_CASE("an edited objective is shown as its base, but cannot be applied") {
    const TestSettings test(DeviceModel::Mono);
    // This is 0x80 laid over 4. The list drops the upper bit and shows PHOTO, but applying the
    // objective takes the exact number, so 0x84 is refused below.
    const PrintObjective editedPhoto{0x84};
    test.settings().quality.objective = editedPhoto;
    test.Reload();
    CHECK(test.value(Id::PrintImage) == "PHOTO");

    const Objective& objectives = *test.context().userData().objectives();
    CHECK_FALSE(objectives.SelectObjective(editedPhoto));
    // The general objective is refused because a monochrome device does not have it in its list.
    CHECK_FALSE(objectives.SelectObjective(PrintObjective::General));
    CHECK(objectives.SelectObjective(PrintObjective::Photo));
}

TEST_CASE("an objective that has no word of its own is named by its number for the rules") {
    TestSettings test(DeviceModel::Mono);
    // The flag and the resolution range are both set before the rebuild, since the offer of
    // objectives is worked out from them; the REQUIRE below confirms that 300 dpi has become
    // available.
    test.device().enabled.Set(FlagId::Resolution1200);
    test.device().details.resolution = ResolutionRange::With1200And300;
    test.Rebuild();
    REQUIRE(test.context().has(FeatureId::Resolution300));
    // The keyword is put together from UNDEF and the objective's number, 14, so renumbering the
    // objective would change the word that rules have to use.
    const OptionRow* draft = test.choice(Id::PrintImage).findByKeyword("UNDEF14");
    REQUIRE(draft != nullptr);
    CHECK(draft->value == PrintObjective::Draft);
    CHECK(test.choice(Id::PrintImage).findByKeyword("PHOTO") != nullptr);
}

TEST_CASE("the objectives and matching choices that a device offers") {
    // Each pair holds the text's id and the objective's number in the order of the list, so a
    // changed order fails as much as a changed name.
    const auto ids = [](const TestSettings& test) {
        std::vector<std::pair<uint32_t, uint32_t>> rows;
        for (const ObjectiveEntry& entry : test.context().userData().objectives()->GetList()) {
            rows.emplace_back(static_cast<uint32_t>(entry.name), static_cast<uint32_t>(entry.id));
        }
        return rows;
    };
    // The same form for the matching modes: the text's id, then the value that is stored.
    const auto modes = [](const TestSettings& test) {
        std::vector<std::pair<uint32_t, uint32_t>> rows;
        for (const ColorModePair& mode : test.context().userData().colorSettings()->modes()) {
            rows.emplace_back(static_cast<uint32_t>(mode.text), mode.value);
        }
        return rows;
    };
    using Rows = std::vector<std::pair<uint32_t, uint32_t>>;

    // Without colour there is no general objective; a device without colorimetric matching keeps the plain photo name.
    const TestSettings mono(DeviceModel::Mono);
    REQUIRE(mono.context().has(FeatureId::NoColorimetricMatching));
    CHECK(ids(mono) == Rows{{13008, 1}, {13010, 2}, {13011, 3}, {13009, 4}, {13012, 6}});
    CHECK(modes(mono) == Rows{{13032, 0}, {13034, 1}, {13035, 2}});

    // A colour device has no document objective, and the high-definition one comes with 1200 dpi.
    const TestSettings colour(DeviceModel::Colour);
    REQUIRE(colour.context().has(FeatureId::Resolution1200));
    CHECK(ids(colour) == Rows{{13013, 7}, {13010, 2}, {13011, 3}, {18226, 4}, {13012, 6}, {13019, 12}});
    CHECK(modes(colour) == Rows{{13032, 0}, {13037, 4}, {13034, 1}, {13035, 2}, {15257, 5}});

    // The printer's profiles end with the built-in ones, -1 left out; a device without colour has none.
    const auto profileIds = [](const TestSettings& test) {
        std::vector<int16_t> found;
        for (const PrinterProfile& profile : test.context().userData().colorSettings()->printerProfiles()) {
            found.push_back(profile.id);
        }
        return found;
    };
    CHECK(profileIds(mono).empty());
    const std::vector<int16_t> colourProfiles = profileIds(colour);
    // Stepping back four places from the end below is valid only if there are at least four
    // profiles, so this has to stop the case.
    REQUIRE(colourProfiles.size() >= 4);
    CHECK(std::vector<int16_t>(colourProfiles.end() - 4, colourProfiles.end()) == std::vector<int16_t>{-5, -4, -3, -2});
}

TEST_CASE("the resolution by number and by name") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::Resolution1200);
    test.Rebuild();

    CHECK(test.Set(Fn::Resolution, 1200) == SdkResult::Ok);
    // The command takes a plain 1200 but answers with the resolution in both halves of the number:
    // 1200 is 0x04B0, which gives 0x04B004B0.
    CHECK(test.Get(Fn::Resolution) == 0x04B004B0U);
    CHECK(test.settings().dm.dmPrintQuality == 1200);
    CHECK(test.Set(Fn::Resolution, 400) == SdkResult::Unsupported);

    wchar_t name[32] = L"600 dpi";
    CHECK(test.Run(SdkMode::SetValue, Fn::ResolutionName, SdkBuffer(name)) == SdkResult::Ok);
    // An empty name answers that it is no resolution, but makes the first row current; the record keeps its own.
    name[0] = L'\0';
    CHECK(test.Run(SdkMode::SetValue, Fn::ResolutionName, SdkBuffer(name)) == SdkResult::Unsupported);
    CHECK(test.value(Id::Resolution) == "SUPERFINE");
    CHECK(test.settings().graphics.resolution == 600);

    // The size is in bytes for the whole list of texts. 1200 dpi takes 9 characters with its
    // terminator, 600 dpi and 300 dpi take 8 each, and one more zero closes the list: 26
    // characters of 2 bytes, 52 in all.
    CHECK(test.Get(Fn::ResolutionName, SdkMode::OptionTextsSize) == (9U + 8 + 8 + 1) * 2);
}

TEST_CASE("the rules ask about 1200 dpi: the user's own resolution, and fine printing, which no device offers") {
    TestSettings test(DeviceModel::Colour);
    WorkingSettingsRecord& record = test.settings();
    // A rule's answer cannot be read directly, so the question becomes the condition of a rule
    // that centres the page, and the centring flag shows whether it held. The flag is cleared
    // first, or a yes from the last question would be taken for a new one.
    const auto centred = [&](std::string_view question) {
        record.page.flags.Clear(PageFlag::CenterOnPaper);
        test.Rebuild("Layout$PaperCenter(ON) :- action(Quality$Resolution, [" + std::string(question) + "]).");
        return record.page.flags.has(PageFlag::CenterOnPaper);
    };
    record.pdl.quality.userResolution = 1200;
    CHECK(centred("USER_1200dpi"));
    record.pdl.quality.userResolution = 600;
    CHECK_FALSE(centred("USER_1200dpi"));

    // The feature that fine printing asks for is none that a device has; the enabled flag of that number is another.
    test.device().enabled.Set(FlagId::PsError);
    for (const PrintObjective objective : {PrintObjective::General, PrintObjective::Cad, PrintObjective::CadMode}) {
        CAPTURE(std::to_underlying(objective));
        record.quality.objective = objective;
        CHECK_FALSE(centred("FINE_1200dpi"));
    }
}

TEST_CASE("the resolution's default follows the preset variant, and a data file with fewer resolutions offers fewer") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::Resolution1200);
    test.Rebuild();
    WorkingSettingsRecord& record = test.settings();
    // The default is asked for by command each time, and the REQUIRE keeps a refused command from
    // passing off the old value as the default.
    const auto byDefault = [&] {
        REQUIRE(test.Run(SdkMode::SetDefault, Fn::Resolution) == SdkResult::Ok);
        return test.value(Id::Resolution);
    };
    // The finest resolution is the default only when both conditions meet, 1200 dpi in the record
    // and preset variant 0. The next two checks break one condition each and get FINE.
    record.graphics.verticalResolution = 1200;
    record.pdl.quality.presetVariant = 0;
    CHECK(byDefault() == "SUPERFINE");
    record.pdl.quality.presetVariant = 1;
    CHECK(byDefault() == "FINE");
    record.pdl.quality.presetVariant = 0;
    record.graphics.verticalResolution = 600;
    CHECK(byDefault() == "FINE");

    auto& data = const_cast<DriverDataRecord&>(test.context().driverData());
    // A copy is kept because resize drops the entries for good; the last line of the case puts
    // them back for whoever uses the data next.
    const auto resolutions = data.resolutions;
    data.resolutions.entries.resize(2);
    test.Rebuild();
    CHECK(test.options(Id::Resolution) == "SUPERFINE FINE");
    CHECK(test.Get(Fn::Resolution, SdkMode::OptionCount) == 2U);

    // With one resolution the caller has room for one, and may not change it.
    data.resolutions.entries.resize(1);
    test.Rebuild();
    CHECK(test.Get(Fn::Resolution, SdkMode::OptionCount) == 1U);
    // The one entry left is 600 dpi, which is 0x0258 in both halves of the number.
    CHECK(test.List(Fn::Resolution) == std::vector<uint32_t>{0x02580258});
    CHECK(test.Set(Fn::Resolution, 1200) == SdkResult::Unsupported);
    CHECK(test.Run(SdkMode::SetDefault, Fn::Resolution) == SdkResult::Unsupported);
    data.resolutions = resolutions;
}

TEST_CASE("commands list 1200 dpi only on a device that prints it") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Clear(FlagId::Resolution1200);
    test.Rebuild();
    REQUIRE(test.options(Id::Resolution) == "SUPERFINE FINE QUICK");
    const std::vector<uint32_t> without = test.List(Fn::Resolution);
    REQUIRE(without.size() >= 2);
    // The first two codes are compared by position, 600 and then 300 dpi. The count below looks
    // through the whole list, so 1200 dpi cannot hide further back.
    CHECK(std::vector(without.begin(), without.begin() + 2) == std::vector<uint32_t>{0x02580258, 0x012C012C});
    CHECK(std::ranges::count(without, 0x04B004B0U) == 0);

    test.device().enabled.Set(FlagId::Resolution1200);
    test.Rebuild();
    CHECK(test.List(Fn::Resolution) == std::vector<uint32_t>{0x04B004B0, 0x02580258, 0x012C012C});
}

TEST_CASE("halftones: commands reach rows without a state, and a refused one changes nothing") {
    TestSettings colour(DeviceModel::Colour);
    colour.Rebuild();
    // The command's code is not the stored value: code 9 stores the third pattern, and reading the
    // record turns that pattern back into 9.
    CHECK(colour.Set(Fn::ColorHalftoning, 9) == SdkResult::Ok);
    CHECK(colour.settings().pdl.quality.colorHalftoning == Halftoning::Pattern3);
    CHECK(colour.Get(Fn::ColorHalftoning) == 9U);
    // Read from the record: a halftone that no option names has no command value.
    colour.settings().pdl.quality.colorHalftoning = Halftoning{3};
    CHECK_FALSE(colour.Get(Fn::ColorHalftoning));

    TestSettings mono(DeviceModel::Mono);
    mono.Rebuild();
    PdlQualitySettings& quality = mono.settings().pdl.quality;
    quality.presetVariant = 1;
    // The variant starts at 1 so that each outcome shows: the refused code 99 leaves the 1, and
    // the accepted code 8 makes it 2.
    CHECK(mono.Set(Fn::MonoHalftoning, 99) == SdkResult::Unsupported);
    CHECK(quality.presetVariant == 1);
    CHECK(mono.Set(Fn::MonoHalftoning, 8) == SdkResult::Ok);
    CHECK(quality.monoHalftoning == Halftoning::Pattern4);
    CHECK(quality.presetVariant == 2);
}

TEST_CASE("a halftone asked for by command marks the preset variant as the user's, even when it is then refused") {
    // The preset variant becomes 2 on a monochrome device or at 1200 dpi. The colour halftone asks before it looks the
    // code up; the monochrome one once it has found a row that the record does not hold yet.
    const struct {
        DeviceModel model;
        int16_t dpi;
        uint32_t code;
        bool greyed;  // the row of the code
        SdkResult answer;
        uint8_t variant;
    } cases[] = {
        {DeviceModel::Colour, 1200, 4, false, SdkResult::Unsupported, 2},  // no row has the code 4
        {DeviceModel::Colour, 600, 4, false, SdkResult::Unsupported, 0},
        {DeviceModel::Colour, 1200, 17, true, SdkResult::Disabled, 2},
        {DeviceModel::Colour, 600, 17, false, SdkResult::Ok, 0},
        {DeviceModel::Mono, 600, 99, false, SdkResult::Unsupported, 0},
        {DeviceModel::Mono, 600, 8, true, SdkResult::Disabled, 2},
        {DeviceModel::Mono, 600, 3, false, SdkResult::Ok, 0},  // the halftone that the record holds
        {DeviceModel::Mono, 600, 8, false, SdkResult::Ok, 2},
    };
    for (const auto& [model, dpi, code, greyed, answer, variant] : cases) {
        CAPTURE(model);
        CAPTURE(dpi);
        CAPTURE(code);
        TestSettings test(model);
        test.Rebuild();
        WorkingSettingsRecord& record = test.settings();
        // The resolution goes straight into the record after the lists are built, because the
        // decision about the variant reads it there.
        record.graphics.verticalResolution = dpi;
        record.pdl.quality.presetVariant = 0;
        record.pdl.quality.monoHalftoning = Halftoning::Pattern2;  // command code 3
        const SettingId id = model == DeviceModel::Colour ? Id::ColorHalftoning : Id::MonoHalftoning;
        auto& halftones = test.choice(id);
        // The greyed row has to be the one that the code asks for: BLACK for code 17 and PATTERN4
        // for code 8. Greying another would let the command succeed.
        if (greyed) halftones.SetOptionEnabled(*halftones.findByKeyword(code == 17 ? "BLACK" : "PATTERN4"), false);
        CHECK(test.Set(model == DeviceModel::Colour ? Fn::ColorHalftoning : Fn::MonoHalftoning, code) == answer);
        // Take the monochrome device with code 8 greyed: the row is found and differs from the
        // second pattern in the record, so the variant becomes 2, and only then is the row refused
        // as disabled.
        CHECK(record.pdl.quality.presetVariant == variant);
    }
}

TEST_CASE("a halftone's default by command is the standard one of the general objective") {
    // The colour printer's class prints colour with the printer's own halftone, the monochrome one with its second
    // pattern (command code 3).
    TestSettings colour(DeviceModel::Colour);
    colour.Rebuild();
    // The halftone is moved away from the default first, so that the command below has something
    // to restore.
    REQUIRE(colour.Set(Fn::ColorHalftoning, 17) == SdkResult::Ok);
    REQUIRE(colour.settings().pdl.quality.colorHalftoning == Halftoning::Black);
    CHECK(colour.Run(SdkMode::SetDefault, Fn::ColorHalftoning) == SdkResult::Ok);
    CHECK(colour.settings().pdl.quality.colorHalftoning == Halftoning::PrinterDefault);
    CHECK(colour.value(Id::ColorHalftoning) == "PRNDEF");

    TestSettings mono(DeviceModel::Mono);
    mono.Rebuild();
    REQUIRE(mono.Set(Fn::MonoHalftoning, 8) == SdkResult::Ok);
    CHECK(mono.Run(SdkMode::SetDefault, Fn::MonoHalftoning) == SdkResult::Ok);
    // The stored pattern and its command code differ by name as well: the second pattern is read
    // back as 3.
    CHECK(mono.settings().pdl.quality.monoHalftoning == Halftoning::Pattern2);
    CHECK(mono.Get(Fn::MonoHalftoning) == 3U);
}

TEST_CASE("the colour halftones follow the device, and the rules learn the default halftone of the preset variant") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::OfficeHalftone);
    test.Rebuild();
    // With the office halftone the list ends its sets at SET6; without it a SET7 is added before
    // BLACK. Both need a rebuild after the flag changes.
    CHECK(test.options(Id::ColorHalftoning) == "PRNDEF RESOLUTION GRADATION TBIC SET1 SET2 SET3 SET4 SET5 SET6 BLACK");
    test.device().enabled.Clear(FlagId::OfficeHalftone);
    test.Rebuild();
    CHECK(test.options(Id::ColorHalftoning) ==
          "PRNDEF RESOLUTION GRADATION TBIC SET1 SET2 SET3 SET4 SET5 SET6 SET7 BLACK");

    // A drawing prints with error diffusion on this device, also when the user has changed a detail of it.
    test.settings().quality.objective = PrintObjective{kObjectiveEdited | std::to_underlying(PrintObjective::Cad)};
    CHECK(test.Act(Id::ColorHalftoning, {"BLACKCONF"}) == "TBIC");
    CHECK(test.Act(Id::ColorHalftoning, {"NO_SUCH_WORD"}) == "");

    // A device that has become a monochrome one since the list was made offers the patterns, and the command reads
    // its halftone (the third pattern is code 7).
    test.device().colorClass = ColorClass::Mono;
    test.settings().pdl.quality.monoHalftoning = Halftoning::Pattern3;
    test.Reload();
    CHECK(test.options(Id::ColorHalftoning) == "PANEL PATTERN1 PATTERN2 PATTERN3 PATTERN4 PATTERN5 BLACK");
    CHECK(test.Get(Fn::ColorHalftoning) == 7U);
}

TEST_CASE("the overall trapping width and density share their bytes with the upper side and cyan") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    const PdlQualitySettings& quality = test.settings().pdl.quality;
    // Two items stand over one byte here. A choice in either one shows in the other, as long as
    // the other has a row for the value.
    test.Select(Id::TrappingDensity, "DENSITY75");
    CHECK(quality.trappingDensity == 75);
    CHECK(test.value(Id::TrappingDensityCyan) == "DENSITY75");
    // The byte becomes 0, but the overall list keeps showing 75, so the record and that item
    // disagree from here on and the record is the one to trust.
    test.Select(Id::TrappingDensityCyan, "DENSITY0");
    CHECK(quality.trappingDensity == 0);
    CHECK(test.value(Id::TrappingDensity) == "DENSITY75");  // no row of its own for 0

    test.Select(Id::TrappingWidthUpper, "PIXEL3");
    CHECK(test.value(Id::TrappingWidth) == "PIXEL3");
    CHECK(test.options(Id::TrappingWidth) == "PIXEL1 PIXEL2 PIXEL3");

    test.Select(Id::Trapping, "OFF");
    // Off is stored as 2 and not as 0, so this field cannot be read as a plain boolean.
    CHECK(quality.trapping == DefaultOnOff{2});

    // The other sides and toners each have a byte of their own.
    test.Select(Id::TrappingWidthLower, "PIXEL2");
    test.Select(Id::TrappingWidthLeft, "PIXEL1");
    test.Select(Id::TrappingWidthRight, "PIXEL0");
    test.Select(Id::TrappingDensityMagenta, "DENSITY25");
    test.Select(Id::TrappingDensityYellow, "DENSITY100");
    CHECK(quality.trappingWidthLower == 2);
    CHECK(quality.trappingWidthLeft == 1);
    CHECK(quality.trappingWidthRight == 0);
    CHECK(quality.trappingDensityMagenta == 25);
    CHECK(quality.trappingDensityYellow == 100);
    // The shared bytes still hold the last values written through their partners, 3 from the upper
    // width and 0 from cyan, so none of the five choices above spilled over into them.
    CHECK(quality.trappingWidth == 3);
    CHECK(quality.trappingDensity == 0);
}

TEST_CASE("a colour depth is set by its command code, and a refused one leaves the preset variant alone") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    WorkingSettingsRecord& record = test.settings();
    record.graphics.verticalResolution = 1200;  // where a command's choice counts as the user's own
    record.pdl.quality.presetVariant = 1;
    record.quality.colorDepth = ColorDepth::Standard;
    CmSvItem& depth = test.item(Id::ColorDepth);
    // The command goes to the item itself, so the answers below come from the item's own checks.
    const auto set = [&](uint32_t code) { return depth.SetValue(Fn::ColorDepth, SdkBuffer::Of(code)); };

    CHECK(set(4) == SdkResult::Unsupported);  // the stored value of the highest depth is no command code
    CHECK(record.pdl.quality.presetVariant == 1);
    // A greyed depth is refused, but was asked for all the same.
    auto& depths = test.choice(Id::ColorDepth);
    // Code 2 stands for HQ1, so this greys the very row that the next command asks for. The
    // variant still moves from 1 to 2, because the row exists and differs from the record.
    depths.SetOptionEnabled(*depths.findByKeyword("HQ1"), false);
    CHECK(set(2) == SdkResult::Disabled);
    CHECK(record.quality.colorDepth == ColorDepth::Standard);
    CHECK(record.pdl.quality.presetVariant == 2);
    record.pdl.quality.presetVariant = 1;
    // The depth that the record holds is no change, greyed or not, and no choice of the user's.
    record.quality.colorDepth = ColorDepth::High;
    CHECK(set(2) == SdkResult::Ok);
    CHECK(record.quality.colorDepth == ColorDepth::High);
    CHECK(record.pdl.quality.presetVariant == 1);
    record.quality.colorDepth = ColorDepth::Standard;
    CHECK(set(3) == SdkResult::Ok);
    CHECK(test.value(Id::ColorDepth) == "HQ2");
    CHECK(record.pdl.quality.presetVariant == 2);

    // It is read from the record, which validation may have changed behind the list.
    uint32_t code = 0;
    // The record changes without a Reload, and both the command and the item's value follow it,
    // from HQ2 to HQ1.
    record.quality.colorDepth = ColorDepth::High;
    CHECK(depth.GetValue(Fn::ColorDepth, SdkBuffer(&code)) == SdkResult::Ok);
    CHECK(code == 2);
    CHECK(test.value(Id::ColorDepth) == "HQ1");
    // This number belongs to no row, so there is no command code to give back.
    record.quality.colorDepth = ColorDepth{3};
    CHECK(depth.GetValue(Fn::ColorDepth, SdkBuffer(&code)) == SdkResult::Unsupported);
}

TEST_CASE("the colour depth's command keeps a depth that the record holds behind the list") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::MonoDepth);
    test.Reopen();
    // The device flag shows up as this feature only once the settings have been opened again, and
    // the behaviour checked below depends on it.
    REQUIRE(test.context().has(FeatureId::PixelDepth));
    WorkingSettingsRecord& record = test.settings();
    test.Select(Id::ColorDepth, "HQ1");
    // From here the list was last set to HQ1 while the record says Highest.
    record.quality.colorDepth = ColorDepth::Highest;  // as validation may leave it

    // The command asks for what the record already holds, so the record stays and the item catches
    // up with it.
    CHECK(test.Set(Fn::ColorDepth, 3) == SdkResult::Ok);
    CHECK(record.quality.colorDepth == ColorDepth::Highest);
    CHECK(test.value(Id::ColorDepth) == "HQ2");
    CHECK(test.Get(Fn::ColorDepth) == 3U);

    // HQ1 was the last choice made in the list, so a comparison with that old choice would wrongly
    // find nothing to do. The record has to move to High.
    CHECK(test.Set(Fn::ColorDepth, 2) == SdkResult::Ok);
    CHECK(record.quality.colorDepth == ColorDepth::High);
    CHECK(test.Get(Fn::ColorDepth) == 2U);
}

TEST_CASE(
    "a colour depth set by command where the device tells the variants apart is the user's at any resolution, "
    "and the same depth again changes nothing") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::MonoDepth);
    test.Reopen();
    REQUIRE(test.context().has(FeatureId::PixelDepth));
    WorkingSettingsRecord& record = test.settings();
    // At 1200 dpi a command's choice counts as the user's in any case, so the check on the variant
    // would not show what the pixel depth feature adds.
    REQUIRE(record.graphics.verticalResolution != 1200);
    record.pdl.quality.presetVariant = 0;
    test.Select(Id::ColorDepth, "STD");

    CHECK(test.Set(Fn::ColorDepth, 3) == SdkResult::Ok);
    CHECK(record.quality.colorDepth == ColorDepth::Highest);
    CHECK(record.pdl.quality.presetVariant == 2);
    CHECK(test.Get(Fn::ColorDepth) == 3U);

    record.pdl.quality.presetVariant = 0;
    // The whole record is copied and compared byte by byte, so a change in any field would show,
    // not only in the depth and the variant.
    const WorkingSettingsRecord expected = record;
    CHECK(test.Set(Fn::ColorDepth, 3) == SdkResult::Ok);
    CHECK(std::ranges::equal(BytesOf(record), BytesOf(expected)));
    CHECK(test.Set(Fn::ColorDepth, 4) == SdkResult::Unsupported);
    CHECK(std::ranges::equal(BytesOf(record), BytesOf(expected)));

    // The default is the objective's depth for the variant: the first, the third, and the standard one for any other.
    const ClassCapabilityMask preset =
        GetClassCapabilityMask(test.context().productClass(), record.quality.objective, test.context().device());
    for (const auto& [variant, depth] : {std::pair{uint8_t{0}, preset.colorDepth.first},
                                         {uint8_t{1}, preset.colorDepth.standard},
                                         {uint8_t{2}, preset.colorDepth.third},
                                         {uint8_t{7}, preset.colorDepth.standard}}) {
        CAPTURE(variant);
        // HQ2 is selected before each default, so a default of the same depth would hide a command
        // that did nothing.
        REQUIRE(depth != ColorDepth::Highest);
        test.Select(Id::ColorDepth, "HQ2");
        record.pdl.quality.presetVariant = variant;
        CHECK(test.Run(SdkMode::SetDefault, Fn::ColorDepth) == SdkResult::Ok);
        CHECK(record.quality.colorDepth == depth);
        // Unlike a depth set by command, going back to the default does not mark the variant as
        // the user's: it stays as written just before.
        CHECK(record.pdl.quality.presetVariant == variant);
    }
}

TEST_CASE("the graphics mode tells one-bit rendering from high speed only by its flag") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    WorkingSettingsRecord& record = test.settings();
    const struct {
        const char* mode;
        int16_t bitsPerPixel;
        bool oneBit;
    } cases[] = {{"BPP1", 1, true}, {"HIGHSPEED", 1, false}, {"HIGHQUARITY", 24, false}};
    for (const auto& c : cases) {
        CAPTURE(c.mode);
        test.Select(Id::GraphicsModeDetail, c.mode);
        CHECK(record.graphics.bitsPerPixel == c.bitsPerPixel);
        CHECK(record.graphics.surfaceBitsPerPixel == 24);
        CHECK(record.pdl.quality.flags.has(QualityFlag::OneBitRendering) == c.oneBit);
        test.Reload();
        CHECK(test.value(Id::GraphicsModeDetail) == c.mode);
    }
    // No mode stores 8 bits; such a record is shown as the high quality mode.
    record.graphics.bitsPerPixel = 8;
    test.Reload();
    CHECK(test.value(Id::GraphicsModeDetail) == "HIGHQUARITY");

    // The oldest language of the data files has plainer texts for the two modes.
    const auto texts = [&] {
        std::vector<uint16_t> ids;
        for (const OptionRow& row : test.choice(Id::GraphicsModeDetail).options())
            ids.push_back(std::to_underlying(row.text));
        return ids;
    };
    CHECK(texts() == std::vector<uint16_t>{12956, 12954, 12955});
    auto& data = const_cast<DriverDataRecord&>(test.context().driverData());
    // The language is changed in the driver data itself, so the old one is kept here and written
    // back at the end of the case. The rebuild is needed because the rows carry the ids of their
    // texts.
    const PdlCode language = data.pdl.code;
    data.pdl.code = PdlCode::Zepl4;
    test.Rebuild();
    CHECK(texts() == std::vector<uint16_t>{12956, 15881, 15883});
    data.pdl.code = language;
}

TEST_CASE("the photo enhancement switches keep the other bits of their word") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    auto& flags = test.settings().graphics.flags;
    // The word starts with one flag that none of the switches owns, so that losing it would show
    // in the comparisons of the whole word.
    flags = GraphicsFlag::MonoHighGradation;
    test.Select(Id::Clarvex, "ON");
    test.Switch(Id::ClarvexAll, true);
    test.Switch(Id::ClarvexVivid, true);
    CHECK(flags.word() == 0x0200001CU);
    // Switching Clarvex off takes away just the bit 4, from 0x1C to 0x18 in the low byte. The two
    // switches that depend on it keep their bits and are there again when it comes back on.
    test.Select(Id::Clarvex, "OFF");
    CHECK(flags.word() == 0x02000018U);

    // Off lies above the scale and not at zero: MS3 is stored as 0, PS3 as 6 and OFF as 7. A 0 in
    // this field is therefore the lowest sharpness.
    test.Select(Id::Sharpness, "OFF");
    CHECK(test.settings().pdl.quality.sharpness == 7);
    test.Select(Id::Sharpness, "MS3");
    CHECK(test.settings().pdl.quality.sharpness == 0);
    test.Select(Id::Sharpness, "PS3");
    CHECK(test.settings().pdl.quality.sharpness == 6);

    test.Select(Id::TonerSave, "ON");
    CHECK(test.Run(SdkMode::SetDefault, Fn::TonerSave) == SdkResult::Ok);
    CHECK(test.value(Id::TonerSave) == "OFF");
}

TEST_CASE("high gradation and colour distinction share the bit that has the application draw in colour") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    // Both settings use this one flag, so it tells what the application does but not which of the
    // two asked for it.
    const auto drawsInColor = [&] { return test.settings().graphics.flags.has(GraphicsFlag::MonoHighGradation); };

    test.Select(Id::MonoHighGradation, "ON");
    test.Select(Id::MonoDistinctionMode, "EDGE");
    // High gradation goes off while the distinction still needs the bit, so the bit stays. After
    // the Reload the item reads OFF all the same, so it cannot be going by the bit alone.
    test.Select(Id::MonoHighGradation, "OFF");
    test.Reload();
    CHECK(drawsInColor());
    CHECK(test.value(Id::MonoHighGradation) == "OFF");
    // The second user of the bit goes as well, and now it is cleared.
    test.Select(Id::MonoDistinctionMode, "OFF");
    CHECK_FALSE(drawsInColor());

    // Only a 1 says that the user did not ask for high gradation; with any other byte the bit stays.
    for (const uint8_t highGradationOff : {0, 2}) {
        CAPTURE(highGradationOff);
        test.Select(Id::MonoDistinctionMode, "DENSITY");
        CHECK(drawsInColor());
        test.settings().pdl.quality.monoHighGradationOff = highGradationOff;
        test.Select(Id::MonoDistinctionMode, "OFF");
        CHECK(drawsInColor());
    }

    // A distinction that no option names keeps nothing drawn in colour once high gradation is off.
    test.Select(Id::MonoHighGradation, "ON");
    // The number matches no option, so it must not count as a distinction that still needs colour.
    test.settings().pdl.quality.monoDistinction = MonoDistinction{3};
    test.Select(Id::MonoHighGradation, "OFF");
    CHECK_FALSE(drawsInColor());
    CHECK(test.settings().pdl.quality.monoHighGradationOff == 1);
}

TEST_CASE("telling colours apart in black and white is switched off for a stored job and for raster graphics") {
    struct Case {
        const char* name;
        const char* operation;
        const char* following;
        GraphicsMode mode;
        bool ruledOut;
    };
    // Storing rules the distinction out in two ways: as the operation itself, or as the one that
    // follows FOLVERIN. A HOLD after FOLVERIN does not, and raster graphics do so even for a plain
    // print.
    const Case cases[] = {
        {"printed", "PRINT", "PRINT", GraphicsMode::Vector, false},
        {"stored", "STORE", "PRINT", GraphicsMode::Vector, true},
        {"stored after editing", "FOLVERIN", "STORE", GraphicsMode::Vector, true},
        {"held after editing", "FOLVERIN", "HOLD", GraphicsMode::Vector, false},
        {"raster", "PRINT", "PRINT", GraphicsMode::Raster, true},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Set(FlagId::MonoDistinctionMode);
        test.Reopen();
        test.Select(Id::MonoDistinctionMode, "EDGE");
        // The item has to be usable before the case is applied, or its being disabled afterwards
        // would say nothing about the rules.
        REQUIRE(test.item(Id::MonoDistinctionMode).enabled());
        test.settings().graphics.mode = c.mode;
        test.Select(Id::DyrkJobOperation, c.following);
        test.Select(Id::JobOperation, c.operation);
        // Nothing announces the graphics mode to the rules; the next change of the job has them look at it.
        test.Select(Id::PrintingSides, test.value(Id::PrintingSides) == "TWOSIDED" ? "ONESIDED" : "TWOSIDED");
        // The rules may touch other settings on each change, so this makes sure that both
        // operations are still the ones of the case.
        REQUIRE(test.value(Id::JobOperation) == c.operation);
        REQUIRE(test.value(Id::DyrkJobOperation) == c.following);
        CHECK(test.value(Id::MonoDistinctionMode) == std::string(c.ruledOut ? "OFF" : "EDGE"));
        CHECK(test.item(Id::MonoDistinctionMode).enabled() == !c.ruledOut);
    }
}

TEST_CASE("the font download mode is coded 0 for outlines and 1 for bitmaps, and keeps only its own flag") {
    TestSettings test(DeviceModel::Colour);
    Flags<GraphicsFlag>& flags = test.settings().graphics.flags;
    // The word holds both 0x400, the flag for outlines, and 0x800, the flag for printer fonts. The
    // option's value runs the other way round: with its bit set, outlines are coded 0.
    flags = Flags<GraphicsFlag>::FromWord(0xC00);
    test.Reload();
    CHECK(test.value(Id::TrueTypeMode) == "TRUETYPE");
    CHECK(test.choice(Id::TrueTypeMode).current().value == 0);

    test.Select(Id::TrueTypeMode, "BITIMAGE");
    CHECK(test.choice(Id::TrueTypeMode).current().value == 1);
    // Bitmaps clear 0x400 and leave the printer fonts' bit alone.
    CHECK(flags.word() == 0x800);

    flags.Clear(GraphicsFlag::UsePrinterFonts);
    test.Reload();
    CHECK(test.value(Id::TrueTypeMode) == "BITIMAGE");
    test.Select(Id::TrueTypeMode, "TRUETYPE");
    CHECK(flags.word() == 0x400);
}

TEST_CASE("the printer fonts, the device's dithering and its grey compensation each switch one bit of their word") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    WorkingSettingsRecord& record = test.settings();
    record.graphics.flags = Flags<GraphicsFlag>::FromWord(0x400);
    // The bits 0x10000 and 1 belong to neither of the two switches, so they have to come through
    // unchanged.
    record.pdl.pcl6.flags = Flags<Pcl6Flag>::FromWord(0x10001);
    test.Reload();
    for (const Id id : {Id::UsePrinterFonts, Id::DeviceImageDither, Id::GrayCompensation})
        CHECK(test.value(id) == "OFF");

    test.Select(Id::UsePrinterFonts, "ON");
    test.Select(Id::DeviceImageDither, "ON");
    test.Select(Id::GrayCompensation, "ON");
    CHECK(record.graphics.flags.word() == 0xC00);
    // Dithering adds 0x800 and grey compensation adds 4, which makes 0x10001 into 0x10805.
    CHECK(record.pdl.pcl6.flags.word() == 0x10805);

    // Now the two bits stand alone, and switching them off one after the other takes the word from
    // 0x804 to 0x800 and then to 0.
    record.pdl.pcl6.flags = Flags<Pcl6Flag>::FromWord(0x804);
    test.Reload();
    CHECK(test.value(Id::DeviceImageDither) == "ON");
    CHECK(test.value(Id::GrayCompensation) == "ON");
    test.Select(Id::GrayCompensation, "OFF");
    CHECK(record.pdl.pcl6.flags.word() == 0x800);
    test.Select(Id::DeviceImageDither, "OFF");
    CHECK(record.pdl.pcl6.flags.word() == 0);
    test.Select(Id::UsePrinterFonts, "OFF");
    CHECK(record.graphics.flags.word() == 0x400);
}

TEST_CASE("the density command sets the toners that the job uses") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::TonerDensity);
    test.Rebuild();
    PdlQualitySettings& quality = test.settings().pdl.quality;

    // The command counts one higher than the stored density, since 1 is taken by off: 14 stores
    // 13. The page shows the distance from the neutral 9, so 13 appears as 4.
    CHECK(test.Set(Fn::TonerDensityAdjust, 14) == SdkResult::Ok);
    CHECK((quality.cyanDensity == 13 && quality.blackDensity == 13));
    CHECK(test.value(Id::DensityYellowEdit) == "4");
    CHECK(test.Set(Fn::TonerDensityAdjust, 19) == SdkResult::Unsupported);

    test.Select(Id::Color, "MONO");
    // In monochrome the command reaches black alone, so cyan keeps the 13 from before, and reading
    // looks at black alone as well.
    CHECK(test.Set(Fn::TonerDensityAdjust, 2) == SdkResult::Ok);
    CHECK((quality.cyanDensity == 13 && quality.blackDensity == 1));
    CHECK(test.Get(Fn::TonerDensityAdjust) == 2U);

    test.Select(Id::Color, "COLOR");
    // Back in colour the toners differ, cyan 13 against black 1, so no single number describes
    // them and the command gives none.
    CHECK_FALSE(test.Get(Fn::TonerDensityAdjust));
    // The number 0x101 is accepted and reads back as 1, its low byte, which is the code for off.
    CHECK(test.Set(Fn::TonerDensityAdjust, 0x101) == SdkResult::Ok);
    CHECK(test.Get(Fn::TonerDensityAdjust) == 1U);

    // The default switches the adjustment off, even where the rules greyed that option, as the value 1 does.
    CHECK(test.Set(Fn::TonerDensityAdjust, 14) == SdkResult::Ok);
    // Read in colour, every toner's density must be the same.
    quality.magentaDensity = 12;
    CHECK_FALSE(test.Get(Fn::TonerDensityAdjust));
    quality.magentaDensity = 13;
    quality.yellowDensity = 12;
    CHECK_FALSE(test.Get(Fn::TonerDensityAdjust));
    quality.yellowDensity = 13;
    CHECK(test.Get(Fn::TonerDensityAdjust) == 14U);
    CmSvMulti& adjust = test.choice(Id::TonerDensityAdjust);
    // The option for off is greyed here, so the default below has to set it without asking whether
    // it can be chosen.
    adjust.SetOptionEnabled(*adjust.findByKeyword("OFF"), false);
    CHECK(test.Run(SdkMode::SetDefault, Fn::TonerDensityAdjust) == SdkResult::Ok);
    CHECK(test.value(Id::TonerDensityAdjust) == "OFF");
    CHECK_FALSE(quality.flags.has(QualityFlag::DensityAdjustment));

    // Without the caller's buffer nothing is read or written.
    for (const SdkMode mode : {SdkMode::ValueType, SdkMode::GetValue, SdkMode::SetValue}) {
        CAPTURE(mode);
        CHECK(test.Run(mode, Fn::TonerDensityAdjust) == SdkResult::Failed);
    }
}

TEST_CASE("the density command is refused on a printer that cannot adjust its density, and takes no list") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Clear(FlagId::TonerDensity);
    test.Rebuild();
    REQUIRE_FALSE(test.context().has(FeatureId::TonerDensity));
    PdlQualitySettings& quality = test.settings().pdl.quality;
    // An arbitrary number that a refused call must leave in the caller's buffer.
    uint32_t answer = 77;
    for (const SdkMode mode : {SdkMode::ValueType, SdkMode::GetValue, SdkMode::SetDefault}) {
        CAPTURE(mode);
        CHECK(test.Run(mode, Fn::TonerDensityAdjust, SdkBuffer::Of(answer)) == SdkResult::Unsupported);
    }
    CHECK(test.Set(Fn::TonerDensityAdjust, 14) == SdkResult::Unsupported);
    CHECK(answer == 77U);
    // The neutral density and the cleared flag show that the refused commands did not write to the
    // record either.
    CHECK(quality.blackDensity == 9);
    CHECK_FALSE(quality.flags.has(QualityFlag::DensityAdjustment));

    test.device().enabled.Set(FlagId::TonerDensity);
    test.Rebuild();
    CHECK(test.Get(Fn::TonerDensityAdjust, SdkMode::ValueType) == 4U);
    // The printer has the feature by now, and the two list modes are still refused: the density is
    // a plain number without options to list.
    for (const SdkMode mode : {SdkMode::OptionCount, SdkMode::OptionList}) {
        CAPTURE(mode);
        CHECK(test.Run(mode, Fn::TonerDensityAdjust, SdkBuffer::Of(answer)) == SdkResult::Unsupported);
    }
}

TEST_CASE("a printer whose density cannot be left unadjusted reads the neutral density, and refuses the command off") {
    TestSettings test(DeviceModel::Mono);
    test.device().enabled.Set({FlagId::TonerDensity, FlagId::DensityAdjust});
    test.Rebuild();
    REQUIRE_FALSE(test.context().has(FeatureId::ColorTonerDensity));
    Flags<QualityFlag>& flags = test.settings().pdl.quality.flags;

    // No adjustment is set, yet the answer is 10 and not the code 1 for off: the neutral 9 plus
    // one.
    CHECK(test.Get(Fn::TonerDensityAdjust) == 10U);
    CHECK(test.Set(Fn::TonerDensityAdjust, 14) == SdkResult::Ok);
    CHECK(flags.has(QualityFlag::DensityAdjustment));
    // On this printer a density set by command switches on the fine adjustment too, so the two
    // flags have to be cleared together, as the default does below.
    CHECK(flags.has(QualityFlag::DensityFineAdjustment));
    CHECK(test.settings().pdl.quality.blackDensity == 13);

    // The refusal comes without side effects: the flag and the density of 14 are read back as they
    // were.
    CHECK(test.Set(Fn::TonerDensityAdjust, 1) == SdkResult::Unsupported);
    CHECK(flags.has(QualityFlag::DensityAdjustment));
    CHECK(test.Get(Fn::TonerDensityAdjust) == 14U);

    // The default switches it off all the same.
    CHECK(test.Run(SdkMode::SetDefault, Fn::TonerDensityAdjust) == SdkResult::Ok);
    CHECK_FALSE(flags.has(QualityFlag::DensityAdjustment));
    CHECK_FALSE(flags.has(QualityFlag::DensityFineAdjustment));
    CHECK(test.Get(Fn::TonerDensityAdjust) == 10U);
}

TEST_CASE("the toner save command speaks its own numbers, and its default is refused while off cannot be chosen") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    const struct {
        uint32_t command;
        uint16_t stored;
    } codes[] = {{2, 0}, {0, 1}, {1, 2}};
    for (const auto& code : codes) {
        CAPTURE(code.command);
        CHECK(test.Set(Fn::TonerSave, code.command) == SdkResult::Ok);
        CHECK(std::to_underlying(test.settings().quality.tonerSave) == code.stored);
        CHECK(test.Get(Fn::TonerSave) == code.command);
    }
    CHECK(test.Set(Fn::TonerSave, 3) == SdkResult::Unsupported);
    CHECK(test.value(Id::TonerSave) == "ON");

    CmSvMulti& save = test.choice(Id::TonerSave);
    const OptionRow& off = *save.findByKeyword("OFF");
    // Unlike the toner density, this default respects the state of its row. Greyed or hidden,
    // either one alone is enough for a refusal that keeps ON.
    save.SetOptionEnabled(off, false);
    CHECK(test.Run(SdkMode::SetDefault, Fn::TonerSave) == SdkResult::Disabled);
    CHECK(test.value(Id::TonerSave) == "ON");
    save.SetOptionEnabled(off, true);
    save.SetOptionShown(off, false);
    CHECK(test.Run(SdkMode::SetDefault, Fn::TonerSave) == SdkResult::Disabled);
    CHECK(test.value(Id::TonerSave) == "ON");
}

/// The four bitmaps of an option: image and mask, then the greyed image and its mask; empty without pictures.
std::vector<uint16_t> GrayOutPictures(const TestSettings& test, std::string_view keyword) {
    for (const OptionRow& row : test.choice(SettingId::GrayOut).options()) {
        if (row.keyword != keyword) continue;
        // A row without bitmaps holds another alternative of the variant, for which get_if gives a
        // null pointer; an empty list then says that there is no picture.
        const auto* bitmaps = std::get_if<OptionPicture<MaskedBitmap>>(&row.pictures);
        if (bitmaps == nullptr) return {};
        return {std::to_underlying(bitmaps->normal.image), std::to_underlying(bitmaps->normal.mask),
                std::to_underlying(bitmaps->disabled.image), std::to_underlying(bitmaps->disabled.mask)};
    }
    // FAIL ends the case by throwing, so the return after it is there only to give the function a
    // value on every path.
    FAIL("no option ", keyword);
    return {};
}

UINT GrayOutRowHeight(const TestSettings& test) {
    // The structure starts at zero, so the height that comes back is the one the item itself has
    // filled in.
    MEASUREITEMSTRUCT measure{};
    test.item(SettingId::GrayOut).MeasureItem(measure);
    return measure.itemHeight;
}

TEST_CASE("only the devices of the home market draw a picture beside each gray-out option, in taller rows") {
    // The file is declared before the settings that load it and is therefore destroyed after them.
    const test::ScratchFile home(L"Class5003.xpd", test::MakeDriverDataVariant("General { ProductClass value=5003 }"));
    const TestSettings test(DeviceModel::Colour, Audience::Dialogs, {home.path()});
    REQUIRE(test.context().productClass() == ProductClass::Zepl);
    CHECK(test.options(Id::GrayOut) == "PRINTDEFAULT TEXTGRAPHIC TEXT OFF GRAPHIC IMAGE GRAPHICIMAGE TEXTIMAGE ALL");
    CHECK(GrayOutRowHeight(test) == 20);
    // The options share the mask 17118 but have greyed masks of their own. PRINTDEFAULT stands
    // apart with the mask 17117 and its own greyed pair.
    const std::pair<std::string_view, std::vector<uint16_t>> pictures[] = {
        {"TEXTGRAPHIC", {17076, 17118, 17159, 17168}}, {"TEXT", {17077, 17118, 17160, 17169}},
        {"OFF", {17078, 17118, 17161, 17170}},         {"PRINTDEFAULT", {17085, 17117, 17121, 17122}},
        {"GRAPHIC", {17079, 17118, 17162, 17171}},     {"IMAGE", {17080, 17118, 17163, 17172}},
        {"TEXTIMAGE", {17081, 17118, 17164, 17173}},   {"GRAPHICIMAGE", {17082, 17118, 17165, 17174}},
        {"ALL", {17083, 17118, 17166, 17175}},
    };
    for (const auto& [keyword, ids] : pictures) {
        CAPTURE(keyword);
        CHECK(GrayOutPictures(test, keyword) == ids);
    }

    // Any other class lists the same options as plain text.
    const test::ScratchFile overseas(L"Class5001.xpd",
                                     test::MakeDriverDataVariant("General { ProductClass value=5001 }"));
    const TestSettings plain(DeviceModel::Colour, Audience::Dialogs, {overseas.path()});
    // The options match word for word, so the class changes the look of the rows and not the
    // choice.
    CHECK(plain.options(Id::GrayOut) == test.options(Id::GrayOut));
    CHECK(GrayOutRowHeight(plain) == 15);
    CHECK(GrayOutPictures(plain, "TEXTGRAPHIC").empty());
}

TEST_CASE("the advanced quality lists of this driver, and the colour toner volume's command") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::TonerVolumeForColor);
    test.Rebuild();
    PdlQualitySettings& quality = test.settings().pdl.quality;

    CHECK(test.options(Id::DensityAdjust) == "OFF MS2 MS1 ZERO PS1 PS2");
    CHECK(test.options(Id::HyperSharpness) == "DEFAULT BLURRING OFF WEAK MIDDLE STRONG");
    CHECK(test.options(Id::GrayOut) == "PRINTDEFAULT OFF TEXTGRAPHIC");
    CHECK(test.options(Id::AdvancedSmooth) == "PRINTDEFAULT OFF SMOOTH1 SMOOTH2");
    test.Select(Id::AdvancedSmooth, "SMOOTH2");
    // The stored number counts from the printer's default, so SMOOTH2, the fourth option, is 3.
    CHECK(std::to_underlying(quality.advancedSmoothing) == 3);
    test.Select(Id::GrayOut, "OFF");
    // The keyword and the stored name do not match word for word: OFF in this list is stored as
    // GrayCompensation::Text.
    CHECK(test.settings().quality.grayCompensation == GrayCompensation::Text);
    test.Select(Id::ImageCompressionMixed, "OFF");
    CHECK(std::to_underlying(quality.mixedImageCompression) == 2);

    // The command numbers the volumes from OFF, and calls the printer's default 3.
    CHECK(test.Set(Fn::TonerVolumeForColor, 2) == SdkResult::Ok);
    CHECK(test.value(Id::TonerVolumeForColor) == "Level2");
    CHECK(std::to_underlying(quality.colorTonerVolume) == 3);
    CHECK(test.Set(Fn::TonerVolumeForColor, 4) == SdkResult::Unsupported);
    CHECK(test.Run(SdkMode::SetDefault, Fn::TonerVolumeForColor) == SdkResult::Ok);
    CHECK(std::to_underlying(quality.colorTonerVolume) == 0);
    CHECK(test.Get(Fn::TonerVolumeForColor) == 3U);
}

TEST_CASE("the PCL6 drivers and the devices with complex sharpness offer blurring among the sharpness levels") {
    TestSettings test(DeviceModel::Colour);
    // Both flags are cleared so that the device no longer has complex sharpness; the blurring
    // still on offer can then come only from the driver's product class.
    test.device().enabled.Clear({FlagId::HyperSharpness, FlagId::HyperSharpnessPrinterDefault});
    test.Rebuild();
    REQUIRE_FALSE(test.context().has(FeatureId::ComplexSharpness));
    CHECK(test.options(Id::HyperSharpness) == "DEFAULT BLURRING OFF WEAK MIDDLE STRONG");

    ProductClass& productClass = test.context().core().editableDriverData()->productClass;
    // The class is changed in the driver data through a reference, so the old value is captured
    // here and written back when the scope ends, however the case ends.
    const ScopeExit restore{[&productClass, original = productClass] { productClass = original; }};
    productClass = ProductClass::Krv;
    test.Rebuild();
    CHECK(test.options(Id::HyperSharpness) == "DEFAULT OFF WEAK MIDDLE STRONG");
}

TEST_CASE("the colour toner volume's command takes any of its options, and is refused only while the list is greyed") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::TonerVolumeForColor);
    test.Rebuild();
    CmSvMulti& volume = test.choice(Id::TonerVolumeForColor);

    // A greyed level is accepted here, as is the greyed default further down. This command looks
    // at the state of the whole list and not at the single row.
    volume.SetOptionEnabled(*volume.findByKeyword("Level1"), false);
    CHECK(test.Set(Fn::TonerVolumeForColor, 1) == SdkResult::Ok);
    CHECK(test.value(Id::TonerVolumeForColor) == "Level1");
    volume.SetOptionEnabled(*volume.findByKeyword("DEFAULT"), false);
    CHECK(test.Run(SdkMode::SetDefault, Fn::TonerVolumeForColor) == SdkResult::Ok);
    CHECK(test.value(Id::TonerVolumeForColor) == "DEFAULT");
    // This leaves Level1 in place, so that the refusals below have a known value to keep.
    REQUIRE(test.Set(Fn::TonerVolumeForColor, 1) == SdkResult::Ok);

    volume.MakeUnsupported();
    REQUIRE_FALSE(volume.enabled());
    CHECK(test.Set(Fn::TonerVolumeForColor, 2) == SdkResult::Disabled);
    CHECK(test.Run(SdkMode::SetDefault, Fn::TonerVolumeForColor) == SdkResult::Disabled);
    // Reading still works while the list is greyed, and shows that neither refused command changed
    // the level.
    CHECK(test.Get(Fn::TonerVolumeForColor) == 1U);
}

TEST_CASE("validation leaves what the quality controls show") {
    for (const auto model :
         {std::optional(DeviceModel::Colour), std::optional(DeviceModel::Mono), std::optional<DeviceModel>()}) {
        // The empty optional adds a run in which no device model is named.
        TestSettings test(model);
        using enum GroupId;
        // The walk covers the quality groups together with the shared controls, since changing one
        // of those can alter what the quality items show.
        WalkAtRandom(test, {SharedControls, Quality, QualityDetails, Trapping, ClarvexSet},
                     {Quality, QualityDetails, Trapping, ClarvexSet}, 1500);
    }
}

TEST_CASE("only input and display profiles are listed") {
    const ScriptedProfileLibrary library({
        {"Q:\\icc\\sRGB Color Space Profile.icm", "mntr", "sRGB"},
        {"Q:\\icc\\press.icc", "prtr", "Press"},
        {"Q:\\icc\\broken.icc", "", ""},
        {"Q:\\icc\\scan.icc", "scnr", "0123456789012345678901234567890123456789012345678901234567890123456789"},
    });
    const auto files = ListColorProfileFiles(library.entryPoints(), "Q:\\icc");
    // The display profile and the scanner profile remain. The printer profile is left out for its
    // class, and the broken one has no class to go by.
    REQUIRE(files.size() == 2);
    // The file is named by its short 8.3 form, which replaces the long name with blanks; scan.icc
    // fits that form already and stays as it is.
    CHECK(files[0].fileName == "\\SRGBCO~1.ICM");
    CHECK(files[1].fileName == "\\scan.icc");
    // The scripted description is longer than this and is cut to 63 characters.
    CHECK(files[1].description.size() == 63);
    CHECK(library.listedFolders() == std::vector<std::string>{"Q:\\icc\\"});
    // Profiles that are opened and then left out of the list have to be closed as well as the ones
    // that are kept.
    CHECK(library.openHandles() == 0);
}

}  // namespace
}  // namespace velmo
