/*
 * Checks how the items of the finishing details read and write their part of the settings record,
 * and how commands reach the same values. Many items share a flag word, so the cases set
 * neighbouring bits beforehand and compare whole words afterwards. The usual path is to write a
 * raw code into the record, call Reload and read the item's keyword, or to go the other way with
 * Select or a command and look at the record. Changes to the device, the product class or the
 * rules go through Rebuild instead, because they decide which rows an item has.
 */
#include <doctest/doctest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "core/datafile/DriverDataRecord.h"
#include "ids/CommonChoices.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

using Id = SettingId;
using Fn = SdkFunctionId;

// Neighbours of the tray check's 0x4 in the output word, which is itself left out. They are the
// bits of StartingPoint, RotatePrint180, EmbedDocument and SecureWatermark in the table below, so
// a write that touched one of those would show.
constexpr uint32_t kOutputBitsAround = 0x2 | 0x8 | 0x1000 | 0x80000000;

TEST_CASE("the switches of the finishing details change their own bit of a shared word") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;

    // doctest runs the case again from the top for each subcase, so they do not see one another's
    // changes. The loop after the subcases runs in each of those passes too.
    SUBCASE("the tray size check is on while its bit is clear") {
        finishing.output = Flags<OutputFlag>::FromWord(0x4);
        test.Reload();
        CHECK(test.value(Id::TraySizeCheck) == "OFF");
        // The check is stored inverted, so choosing ON clears 0x4 and leaves exactly the bits
        // around it.
        finishing.output = Flags<OutputFlag>::FromWord(0x4 | kOutputBitsAround);
        test.Select(Id::TraySizeCheck, "ON");
        CHECK(finishing.output.word() == kOutputBitsAround);
    }
    SUBCASE("the banner sheet is bit 20 of its word") {
        // 0x100000 is bit 20, and 0x200000 next to it has to outlast the change. The switched-on
        // state has the keyword AUTO rather than ON.
        finishing.banner = Flags<BannerFlag>::FromWord(0x100000 | 0x200000);
        test.Reload();
        CHECK(test.value(Id::Banner) == "AUTO");
        test.Select(Id::Banner, "OFF");
        CHECK(finishing.banner.word() == 0x200000);
    }
    SUBCASE("metafile spooling keeps the other graphics flags, and the item without a control follows it") {
        Flags<GraphicsFlag>& graphics = test.settings().graphics.flags;
        graphics = Flags<GraphicsFlag>::FromWord(0x800 | 0x4);
        test.Reload();
        test.Select(Id::Metafile, "ON");
        CHECK(graphics.has(GraphicsFlag::MetafileSpooling));
        // EmfSpool reads the same flag and must follow the selection at once, with no Reload in
        // between.
        CHECK(test.value(Id::EmfSpool) == "ON");
        test.Select(Id::Metafile, "OFF");
        CHECK(graphics.word() == (0x800 | 0x4));
        CHECK(test.value(Id::EmfSpool) == "OFF");
    }

    struct Switch {
        Id id;
        uint32_t bit;
        bool inFinisherWord;
    };
    // Unlike the tray check, these switches are on while their bit is set. The last column tells
    // which of the two words holds the bit.
    const Switch switches[] = {
        {Id::StartingPoint, 0x2, false},    {Id::RotatePrint180, 0x8, false},
        {Id::EmbedDocument, 0x1000, false}, {Id::SecureWatermark, 0x80000000, false},
        {Id::ShiftOrigin, 0x20, false},     {Id::FullColorFix, 0x80000, false},
        {Id::PageRotate, 0x100000, true},   {Id::PrintDocumentName, 0x8000000, true},
    };
    for (const Switch& entry : switches) {
        CAPTURE(entry.id);
        // Both words start with an unrelated bit, so an overwrite of either one shows. ShiftOrigin
        // takes the output word from 0x4 to 0x24 and leaves the finisher word at 0x20; PageRotate
        // takes the finisher word from 0x20 to 0x100020 and leaves the output word at 0x4.
        finishing.output = Flags<OutputFlag>::FromWord(0x4);
        finishing.finisher = Flags<FinisherFlag>::FromWord(0x20);
        test.Reload();
        test.Select(entry.id, "ON");
        CHECK(finishing.output.word() == (entry.inFinisherWord ? 0x4 : 0x4 | entry.bit));
        CHECK(finishing.finisher.word() == (entry.inFinisherWord ? 0x20 | entry.bit : 0x20));
        test.Select(entry.id, "OFF");
        CHECK(finishing.output.word() == 0x4);
        CHECK(finishing.finisher.word() == 0x20);
    }
}

TEST_CASE("the finishing details and binding dialogs hold all their items") {
    const TestSettings test(DeviceModel::Colour);
    // The counts are exact, so an item added to or taken from one of these dialogs needs its
    // number changed here as well.
    const struct {
        GroupId group;
        size_t items;
    } groups[] = {{GroupId::FinishingDetails, 36}, {GroupId::FinishingBinding, 18}};
    for (const auto& expected : groups) {
        CAPTURE(expected.group);
        const CmSvGroup* group = test.manager().FindGroup(expected.group);
        REQUIRE(group != nullptr);
        CHECK(group->items().size() == expected.items);
    }
    const CmSvGroup* details = test.manager().FindGroup(GroupId::FinishingDetails);
    // A count would not notice one item standing in for another, so these three are looked up by
    // their ids.
    for (const SettingId id : {Id::BackSide, Id::OneSixthInchMargin, Id::ReverseOrder}) {
        CHECK(details->FindItem(id) != nullptr);
    }
}

TEST_CASE("the back side, reverse order and narrow margin keep their values in the PCL6 part") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    Pcl6Settings& pcl6 = test.settings().pdl.pcl6;

    pcl6.reverseOrder = ReverseOrder::Off;
    test.Reload();
    CHECK(test.value(Id::ReverseOrder) == "OFF");
    // A value that no row carries is refused, and the choice stays.
    pcl6.reverseOrder = ReverseOrder{2};
    // Called on the item itself to get at the result of the load: false tells that the code 2 was
    // refused, and the OFF loaded before stays selected.
    CHECK_FALSE(test.choice(Id::ReverseOrder).LoadFromRecord(test.settings()));
    CHECK(test.value(Id::ReverseOrder) == "OFF");
    test.Select(Id::ReverseOrder, "Printer Default");
    CHECK(pcl6.reverseOrder == ReverseOrder::PrinterDefault);
    // The keywords of this list differ in their spelling, with OFF in capitals and On not, and are
    // given here as the rows have them.
    test.Select(Id::ReverseOrder, "On");
    CHECK(pcl6.reverseOrder == ReverseOrder::On);

    test.Select(Id::BackSide, "REDUCE");
    CHECK(pcl6.backSide == BackSideFit::Reduce);
    pcl6.backSide = BackSideFit::Rotate;
    test.Reload();
    CHECK(test.value(Id::BackSide) == "ROTATE");

    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    // 0x21 is the margin's 0x20 together with a neighbour, 0x01. OFF brings the word to 0x01 and
    // ON back to 0x21, so the neighbour outlasts both.
    finishing.finisher = Flags<FinisherFlag>::FromWord(0x21);
    test.Reload();
    CHECK(test.value(Id::OneSixthInchMargin) == "ON");
    // The rules see the choice coded 1, not the record's flag.
    CHECK(test.choice(Id::OneSixthInchMargin).current().value == 1U);
    test.Select(Id::OneSixthInchMargin, "OFF");
    CHECK(finishing.finisher.word() == 0x01);
    CHECK(test.choice(Id::OneSixthInchMargin).current().value == 0U);
    test.Select(Id::OneSixthInchMargin, "ON");
    CHECK(finishing.finisher.word() == 0x21);
    finishing.finisher = Flags<FinisherFlag>::FromWord(0x01);
    test.Reload();
    CHECK(test.value(Id::OneSixthInchMargin) == "OFF");
}

TEST_CASE("the back side and reverse order put their own rows back whenever the items reload") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    for (const SettingId id : {Id::BackSide, Id::ReverseOrder}) {
        CAPTURE(id);
        CmSvMulti& list = test.choice(id);
        // The last row is hidden and given a false text by hand, and Reload has to undo both.
        // Afterwards the row is fetched from the list again instead of through this reference,
        // which a replaced set of rows would leave dangling.
        OptionRow& last = list.options().back();
        last.shown = false;
        last.displayText = L"stale";
        test.Reload();
        CHECK(list.options().back().shown);
        CHECK(list.options().back().displayText.empty());
    }
    CHECK(test.options(Id::BackSide) == "ROTATE REDUCE");
    CHECK(test.options(Id::ReverseOrder) == "Printer Default OFF On");
}

TEST_CASE("the device modes store the device's own numbers") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;

    test.Select(Id::SpecialService, "OFF");
    // The stored numbers follow neither the order of the rows nor their names: OFF is 9 here and 6
    // for SpSettings1, and MODE2 of the form mode is 3. A number worked out from the row's
    // position would be the wrong code.
    CHECK(finishing.specialService == 9);
    test.Select(Id::SpSettings1, "OFF");
    CHECK(finishing.specialSettings1 == 6);
    test.Select(Id::FormMode, "MODE2");
    CHECK(finishing.formMode == 3);

    // For dot thinning OFF has the code 0x15, while MODE1 is plainly 1.
    finishing.dotThinningMode = 0x15;
    test.Reload();
    CHECK(test.value(Id::DotThinningMode) == "OFF");
    finishing.dotThinningMode = 1;
    test.Reload();
    CHECK(test.value(Id::DotThinningMode) == "MODE1");

    // A code that no row has leaves the selection as it was.
    finishing.wrinkleEscape = 1;
    test.Reload();
    finishing.wrinkleEscape = 7;
    test.Reload();
    CHECK(test.value(Id::WrinkleEscape) == "MODE1");
}

TEST_CASE("the duplex checks are spread over both words of the finishing flags") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;

    // Two bits carry each check, one in either word: 0x10 and 0x400 for the duplex check, 0x80 and
    // 0x800 for the user's own. With the four set at once the output word's bit decides, so the
    // first check reads ON and the second OFF.
    finishing.output = Flags<OutputFlag>::FromWord(0x10 | 0x80);
    finishing.finisher = Flags<FinisherFlag>::FromWord(0x400 | 0x800);
    test.Reload();
    CHECK(test.value(Id::DuplexCheck) == "ON");
    CHECK(test.value(Id::UserSetDuplexCheck) == "OFF");

    // For this check PANEL is 0x400 without 0x10, ON is 0x10 without 0x400, and OFF is neither.
    // The other check's 0x80 and 0x800 stay through the three selections.
    test.Select(Id::DuplexCheck, "PANEL");
    CHECK(finishing.output.word() == 0x80);
    CHECK(finishing.finisher.word() == (0x400 | 0x800));
    test.Select(Id::DuplexCheck, "ON");
    CHECK(finishing.output.word() == (0x10 | 0x80));
    CHECK(finishing.finisher.word() == 0x800);
    test.Select(Id::DuplexCheck, "OFF");
    CHECK(finishing.output.word() == 0x80);
    CHECK(finishing.finisher.word() == 0x800);

    // The second check is coded differently: 0x800 alone is ON, neither bit is PANEL, and 0x80 is
    // OFF. Choosing ON therefore clears 0x80 and keeps 0x800, and PANEL then clears that too. The
    // bit patterns of the first check cannot be reused here.
    test.Select(Id::UserSetDuplexCheck, "ON");
    CHECK(finishing.output.word() == 0);
    CHECK(finishing.finisher.word() == 0x800);
    test.Select(Id::UserSetDuplexCheck, "PANEL");
    CHECK(finishing.finisher.word() == 0);
}

TEST_CASE("curl correction is a switch or a choice of modes, as the device has it") {
    TestSettings test(DeviceModel::Colour);
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    finishing.curlCorrectionMode = 2;
    finishing.finisher = {};

    test.device().enabled.Clear(FlagId::CurlPaperAdjust);
    test.Rebuild();
    CHECK(test.options(Id::CurlPaper).empty());
    // With no rows there is nothing to choose from, and the stored mode must not be reset for
    // that.
    CHECK(finishing.curlCorrectionMode == 2);

    test.device().enabled.Set(FlagId::CurlPaperAdjust);
    test.device().details.curlPaperAdjust = CurlCorrection::Modes;
    test.Rebuild();
    CHECK(test.options(Id::CurlPaper) == "PANEL OFF MODE1 MODE2");
    // As a choice of modes the value lies in curlCorrectionMode, where OFF is 1 and MODE1 is 2, so
    // the code is one above the mode's number. The finisher word takes no part.
    CHECK(test.value(Id::CurlPaper) == "MODE1");
    test.Select(Id::CurlPaper, "OFF");
    CHECK(finishing.curlCorrectionMode == 1);
    CHECK(finishing.finisher.word() == 0);

    test.device().details.curlPaperAdjust = CurlCorrection::Switch;
    test.Rebuild();
    // As a switch the choice moves to 0x200 of the finisher word. The mode's field keeps the 1
    // from the OFF before, so the two forms do not overwrite each other.
    test.Select(Id::CurlPaper, "ON");
    CHECK(finishing.finisher.word() == 0x200);
    CHECK(finishing.curlCorrectionMode == 1);
}

TEST_CASE("the details' commands choose by their own values") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;

    // The numbers differ from command to command: 2 is the printer's default here but means on for
    // the face of the copies below.
    CHECK(test.Set(Fn::LineRefine, 2) == SdkResult::Ok);
    CHECK(finishing.lineRefine == DefaultOffOn::PrinterDefault);
    CHECK(test.Set(Fn::LineRefine, 1) == SdkResult::Ok);
    CHECK(finishing.lineRefine == DefaultOffOn::On);
    CHECK(test.Run(SdkMode::SetDefault, Fn::LineRefine) == SdkResult::Ok);
    CHECK(finishing.lineRefine == DefaultOffOn::PrinterDefault);

    // Automatic skipping shares its command value with the device's own choice, which comes first.
    finishing.skipBlankPages = SkipBlankPages::Auto;
    test.Reload();
    // Reading and writing back does not keep the automatic choice: Auto is read as 0, and setting
    // 0 stores PrinterDefault.
    CHECK(test.Get(Fn::SkipWhitePage) == 0u);
    CHECK(test.Set(Fn::SkipWhitePage, 0) == SdkResult::Ok);
    CHECK(finishing.skipBlankPages == SkipBlankPages::PrinterDefault);
    CHECK(test.Set(Fn::SkipWhitePage, 1) == SdkResult::Ok);
    CHECK(finishing.skipBlankPages == SkipBlankPages::Off);
    // A greyed item still takes its default by this command, whereas LineRefine refuses the same
    // with Disabled in a later case.
    test.item(Id::SkipWhitePage).SetEnabled(false);
    CHECK(test.Run(SdkMode::SetDefault, Fn::SkipWhitePage) == SdkResult::Ok);
    CHECK(finishing.skipBlankPages == SkipBlankPages::PrinterDefault);

    CHECK(test.Set(Fn::EmbedDocument, 1) == SdkResult::Ok);
    // The item and the command are named EmbedDocument, but the flag behind them is
    // CopySetNumbering.
    CHECK(finishing.output.has(OutputFlag::CopySetNumbering));
    CHECK(test.Set(Fn::EmbedDocument, 5) == SdkResult::Unsupported);
    CHECK(test.Run(SdkMode::SetDefault, Fn::EmbedDocument) == SdkResult::Ok);
    CHECK_FALSE(finishing.output.has(OutputFlag::CopySetNumbering));

    CHECK(test.Set(Fn::FaceOfOutputCopies, 2) == SdkResult::Ok);
    CHECK(finishing.outputFace == DefaultOffOn::On);
    CHECK(test.Get(Fn::FaceOfOutputCopies) == 2u);
    CHECK(test.Run(SdkMode::SetDefault, Fn::FaceOfOutputCopies) == SdkResult::Ok);
    CHECK(finishing.outputFace == DefaultOffOn::PrinterDefault);

    CHECK(test.Set(Fn::EmbedDocumentNumber, 7) == SdkResult::Ok);
    CHECK(finishing.firstCopySetNumber == 7);
    // The first number must be at least 1, so 0 is refused, and the default is 1 rather than an
    // empty value.
    CHECK(test.Set(Fn::EmbedDocumentNumber, 0) == SdkResult::Unsupported);
    CHECK(test.Run(SdkMode::SetDefault, Fn::EmbedDocumentNumber) == SdkResult::Ok);
    CHECK(finishing.firstCopySetNumber == 1);
}

TEST_CASE("the face of the copies has the texts of its product line, and skipping blank pages its automatic choice") {
    TestSettings test(DeviceModel::Colour);
    struct Row {
        const char* keyword;
        int64_t value;
        uint16_t text;
        uint32_t command;
    };
    const auto rowsOf = [&](Id id) {
        std::vector<Row> rows;
        for (const OptionRow& row : test.choice(id).options()) {
            // The keyword is kept as a pointer into the row's own string, so the result must be
            // used before the rows change. The calls below compare it at once.
            rows.push_back(
                {row.keyword.c_str(), row.value.number(), std::to_underlying(row.text), row.sdkValue.value()});
        }
        return rows;
    };
    const auto check = [](const std::vector<Row>& rows, std::initializer_list<Row> expected) {
        // Ends the case when the lengths differ, since the loop would otherwise read past the end
        // of the shorter list.
        REQUIRE(rows.size() == expected.size());
        for (size_t i = 0; const Row& row : expected) {
            CAPTURE(row.keyword);
            CHECK(std::string_view(rows[i].keyword) == row.keyword);
            CHECK(rows[i].value == row.value);
            CHECK(rows[i].text == row.text);
            CHECK(rows[i].command == row.command);
            ++i;
        }
    };
    // The product class is swapped inside the context's own record, and a new class shows in the
    // rows after a Rebuild. The former class is kept to be put back for the checks after the loop.
    auto& data = const_cast<DriverDataRecord&>(test.context().driverData());
    const ProductClass productClass = data.productClass;
    for (const uint16_t line : {1002, 1091}) {
        CAPTURE(line);
        data.productClass = ProductClass{line};
        test.Rebuild();
        check(rowsOf(Id::FaceOfOutputCopies), {{"PANEL", 0, 16119, 0}, {"OFF", 1, 15671, 1}, {"ON", 2, 15672, 2}});
    }
    data.productClass = productClass;
    test.Rebuild();
    // Just the text numbers of OFF and ON depend on the product line, 12917 and 12918 here against
    // 15671 and 15672 above. Keywords, stored values and command numbers are the same, so records
    // and callers carry over between the lines.
    check(rowsOf(Id::FaceOfOutputCopies), {{"PANEL", 0, 16119, 0}, {"OFF", 1, 12917, 1}, {"ON", 2, 12918, 2}});

    // No device of this driver decides alone whether blank pages are skipped, so the automatic choice is offered.
    REQUIRE_FALSE(test.context().has(FeatureId::SkipBlankPagesWithoutAuto));
    // PANEL and AUTO2 store 0 and 3 but share command number 0, so the order of these rows decides
    // which one a command picks.
    check(rowsOf(Id::SkipWhitePage), {{"PANEL", 0, 18337, 0}, {"AUTO2", 3, 18338, 0}, {"OFF", 2, 16110, 1}});
}

TEST_CASE("a device mode offers the device's own setting first only on the product lines whose devices have it") {
    TestSettings test(DeviceModel::Colour);
    auto& data = const_cast<DriverDataRecord&>(test.context().driverData());
    const ProductClass productClass = data.productClass;
    const struct {
        ProductClass line;
        Id id;
        const char* rows;
    } kCases[] = {
        {ProductClass::Pcl6, Id::WrinkleEscape, "PANEL OFF MODE1 MODE2"},
        {ProductClass::Zepl, Id::WrinkleEscape, "OFF MODE1 MODE2"},
        {ProductClass::Pcl6, Id::SpecialServiceB, "PRNDEF OFF MODE1 MODE2 MODE3"},
        {ProductClass::Zepl, Id::SpecialServiceB, "OFF MODE1 MODE2 MODE3"},
        {ProductClass::Pcl6, Id::SpecialServiceC, "PRNDEF OFF ON"},
        {ProductClass::Pcl6, Id::SpecialImage, "PRNDEF MODE1 MODE2 MODE3 MODE4 MODE5 MODE6"},
        {ProductClass::Pcl6, Id::SpecialImageProcessing, "PANEL NONE LEVEL1 LEVEL2"},
        {ProductClass::Pcl6, Id::SpecialService, "PRNDEF OFF MODE1 MODE2 MODE3 MODE4"},
        {ProductClass::Pcl6, Id::StillnessMode, "PRNDEF OFF ON"},
    };
    for (const auto& [line, id, rows] : kCases) {
        CAPTURE(line);
        CAPTURE(id);
        data.productClass = line;
        // The rows are chosen while the items are built, so a changed product class needs a
        // Rebuild before the list is read.
        test.Rebuild();
        CHECK(test.options(id) == rows);
    }
    data.productClass = ProductClass::Zepl;
    test.Rebuild();
    // The printer's default of Zepl's other lines matches no row there, and leaves the choice as it was.
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    // The codes 1 and 2 have rows on this line and give the two items a known selection. The 3 and
    // 4 that follow match none, so MODE1 and MODE2 have to stay.
    finishing.wrinkleEscape = 1;
    finishing.specialServiceB = 2;
    test.Reload();
    finishing.wrinkleEscape = 3;
    finishing.specialServiceB = 4;
    test.Reload();
    CHECK(test.value(Id::WrinkleEscape) == "MODE1");
    CHECK(test.value(Id::SpecialServiceB) == "MODE2");
    data.productClass = productClass;
}

TEST_CASE("the commands of the face of the copies and the secure watermark refuse what no row offers now") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild(
        "Detl$FaceOfOutputCopies(_) :- hide_element(Detl$FaceOfOutputCopies, [ON]), "
        "disable_element(Detl$FaceOfOutputCopies, [OFF]).");
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    // The rules above hide ON and grey OFF, and the two are refused differently. The hidden 2 gets
    // Unsupported, just like the unknown 3, while the greyed 1 gets Disabled.
    CHECK(test.Set(Fn::FaceOfOutputCopies, 3) == SdkResult::Unsupported);
    CHECK(test.Set(Fn::FaceOfOutputCopies, 2) == SdkResult::Unsupported);
    CHECK(test.Set(Fn::FaceOfOutputCopies, 1) == SdkResult::Disabled);
    CHECK(test.Get(Fn::FaceOfOutputCopies) == 0u);

    // The watermark is written into the working settings at once, as the command is given.
    finishing.output = Flags<OutputFlag>::FromWord(0x1002);
    test.Reload();
    CHECK(test.Set(Fn::SecureWatermark, 1) == SdkResult::Ok);
    // The watermark's 0x80000000 joins the 0x1002 already there, which makes 0x80001002. The
    // default takes that one bit off again and gives back 0x1002.
    CHECK(finishing.output.word() == 0x80001002);
    CHECK(test.Get(Fn::SecureWatermark) == 1u);
    CHECK(test.Set(Fn::SecureWatermark, 5) == SdkResult::Unsupported);
    CHECK(test.Run(SdkMode::SetDefault, Fn::SecureWatermark) == SdkResult::Ok);
    CHECK(finishing.output.word() == 0x1002);
}

TEST_CASE("the secure watermark refuses a hidden choice as one not available now, and an unknown one as unsupported") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild("Detl$SecureWatermarkCB(_) :- hide_element(Detl$SecureWatermarkCB, [ON]).");
    const PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    // A hidden row counts as Disabled for this command, while the face of the copies answers
    // Unsupported for one. Here Unsupported is kept for a number such as 2 that no row has.
    CHECK(test.Set(Fn::SecureWatermark, 1) == SdkResult::Disabled);
    CHECK(test.Set(Fn::SecureWatermark, 2) == SdkResult::Unsupported);
    // Hiding ON does not stand in the way of the default, which is the unset flag.
    CHECK(test.Run(SdkMode::SetDefault, Fn::SecureWatermark) == SdkResult::Ok);
    CHECK_FALSE(finishing.output.has(OutputFlag::SecureWatermark));
}

TEST_CASE("a greyed control refuses the details' commands, except the banner sheet's") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    // The items are greyed directly instead of by rules, and they stay greyed through the Reload
    // below, as the refusals show.
    for (const Id id : {Id::SecureWatermark, Id::EmbedDocument, Id::FaceOfOutputCopies, Id::LineRefine, Id::Banner,
                        Id::EmbedDocumentNumber}) {
        test.item(id).SetEnabled(false);
    }

    finishing.output = Flags<OutputFlag>::FromWord(0x80000000);
    test.Reload();
    // Both ways of clearing the bit are refused and the word stays as it was, but the value can
    // still be read and answers 1.
    CHECK(test.Run(SdkMode::SetDefault, Fn::SecureWatermark) == SdkResult::Disabled);
    CHECK(test.Set(Fn::SecureWatermark, 0) == SdkResult::Disabled);
    CHECK(finishing.output.word() == 0x80000000);
    CHECK(test.Get(Fn::SecureWatermark) == 1u);

    // Greyed, this command gives no value even for reading, unlike the secure watermark just
    // above.
    CHECK_FALSE(test.Get(Fn::EmbedDocument));
    CHECK(test.Set(Fn::EmbedDocument, 1) == SdkResult::Disabled);
    CHECK(test.Set(Fn::FaceOfOutputCopies, 1) == SdkResult::Disabled);
    CHECK(test.Run(SdkMode::SetDefault, Fn::LineRefine) == SdkResult::Disabled);
    // The first number's default is refused as unsupported.
    CHECK(test.Run(SdkMode::SetDefault, Fn::EmbedDocumentNumber) == SdkResult::Unsupported);

    CHECK(test.Set(Fn::Banner, 1) == SdkResult::Ok);
    CHECK(finishing.banner.has(BannerFlag::On));
    // Being open while greyed does not lift the other checks: a number without a choice is
    // Unsupported, and a call without a buffer is Failed.
    CHECK(test.Set(Fn::Banner, 2) == SdkResult::Unsupported);
    CHECK(test.Run(SdkMode::SetValue, Fn::Banner) == SdkResult::Failed);
}

TEST_CASE("the number of the first copy goes back to 1 by command, and the page turn keeps a code it has no row for") {
    TestSettings test(DeviceModel::Colour);
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    CHECK(test.Set(Fn::EmbedDocumentNumber, 7) == SdkResult::Ok);
    CHECK(test.Set(Fn::EmbedDocumentNumber, 0) == SdkResult::Unsupported);
    CHECK(finishing.firstCopySetNumber == 7);
    CHECK(test.Run(SdkMode::SetDefault, Fn::EmbedDocumentNumber) == SdkResult::Ok);
    CHECK(finishing.firstCopySetNumber == 1);
    // A greyed field refuses its default as unsupported, as it did when the command was first offered.
    test.item(Id::EmbedDocumentNumber).SetEnabled(false);
    CHECK(test.Run(SdkMode::SetDefault, Fn::EmbedDocumentNumber) == SdkResult::Unsupported);

    CHECK(test.options(Id::PageRotateSettings) == "AUTO RIGHTROTATE LEFTROTATE");
    finishing.pageRotation = PageRotation::Left;
    test.Reload();
    CHECK(test.value(Id::PageRotateSettings) == "LEFTROTATE");
    // LEFTROTATE was loaded just before and is the last row, so keeping it can be told from
    // falling back to the first row, AUTO. A size of a bound book that its list lacks does fall
    // back in that way.
    finishing.pageRotation = PageRotation{3};
    test.Reload();
    CHECK(test.value(Id::PageRotateSettings) == "LEFTROTATE");
    test.Select(Id::PageRotateSettings, "RIGHTROTATE");
    CHECK(finishing.pageRotation == PageRotation::Right);
}

TEST_CASE("the unshifted origin is the printer's default on a multifunction device, and the narrow margin one flag") {
    TestSettings test(DeviceModel::Colour);
    // Looks the row up anew at each call, since a Rebuild lies between the two uses and may
    // replace the rows. The front row is the one for the unshifted origin.
    const auto offText = [&] { return test.choice(Id::ShiftOrigin).options().front().text; };
    test.device().kind = DeviceKind::Mfp;
    test.Rebuild();
    CHECK(offText() == text::PrinterDefault);
    test.device().kind = DeviceKind::Sfp;
    test.Rebuild();
    CHECK(offText() == text::Off);

    // The flag is set and cleared by its name here, which leaves the rest of the word alone and
    // does not depend on the bit's number.
    Flags<FinisherFlag>& finisher = test.settings().pdl.finishing.finisher;
    finisher.Clear(FinisherFlag::OneSixthInchMargin);
    test.Reload();
    CHECK(test.value(Id::OneSixthInchMargin) == "OFF");
    finisher.Set(FinisherFlag::OneSixthInchMargin);
    test.Reload();
    CHECK(test.value(Id::OneSixthInchMargin) == "ON");
}

}  // namespace
}  // namespace velmo
