/*
 * Puts to the driver the questions and commands that its rules use, and checks the answers against
 * a device and a job set up by hand. They go mainly through Act, which takes an item and a list of
 * words and gives back an optional text: an answer such as ON or OFF, or nothing where the action
 * fails. The tests write straight into the device record and the working settings and see the
 * effect of a command through references into them. Several change the device between two
 * questions without a rebuild, so an answer has to come from the record as it stands.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <array>

#include "base/Text.h"
#include "core/PaperKeywords.h"
#include "core/datafile/DriverDataRecord.h"
#include "device/ColorProfileSettings.h"
#include "device/media/PaperTypes.h"
#include "device/paper/MixedPaper.h"
#include "device/paper/PaperSizeTable.h"
#include "device/source/PaperSourceList.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("a question about a detail tells its variants apart") {
    TestSettings test;
    test.Rebuild();
    const auto ask = [&](std::initializer_list<const char*> words) {
        return test.Act(SettingId::QueryDocumentSettings, words);
    };
    DeviceRecord& device = test.device();

    device.enabled.Set(FlagId::MaxSheetsPerSet);
    // The flag answers the question that has no second word, and this value decides which variant
    // gets ON. With 5 it is MAXSHEETPERSETS_20_3, so MAXSHEETPERSETS_20 must get OFF although the
    // longer name begins with it: variants are compared whole.
    device.details.maxSheetsPerSet = SheetsPerSetLimit{5};
    CHECK(ask({"DOCPROP_FUNCFLAG_MAXSHEETPERSETS"}) == "ON");
    CHECK(ask({"DOCPROP_FUNCFLAG_MAXSHEETPERSETS", "MAXSHEETPERSETS_20_3"}) == "ON");
    CHECK(ask({"DOCPROP_FUNCFLAG_MAXSHEETPERSETS", "MAXSHEETPERSETS_20"}) == "OFF");
    CHECK(ask({"DOCPROP_FUNCFLAG_MAXSHEETPERSETS", "NO_SUCH_VARIANT"}) == "OFF");
    // An unknown detail is answered with OFF and does not make the action fail, and the same holds
    // for an unknown variant.
    CHECK(ask({"NO_SUCH_DETAIL"}) == "OFF");

    // With the flag cleared the kind of device is left to decide: the same question gets OFF on an
    // Mfp and ON on an Sfp.
    device.enabled.Clear(FlagId::SourceAndTypeTogether);
    device.kind = DeviceKind::Mfp;
    CHECK(ask({"DOCPROP_FUNCFLAG_PSPT_SETSAMETIME"}) == "OFF");
    device.kind = DeviceKind::Sfp;
    CHECK(ask({"DOCPROP_FUNCFLAG_PSPT_SETSAMETIME"}) == "ON");

    device.enabled.Set(FlagId::SelectPaperType);
    // The device's flag is not enough, since the caller's flags have a say too. 0x28 and 0x20
    // differ in bit 0x8 alone, and without that bit the answer turns to OFF.
    test.settings().pdl.caller.flags = CallerFlag{0x28};
    CHECK(ask({"DOCPROP_FUNCFLAG_SELECT_PAPERTYPE"}) == "ON");
    test.settings().pdl.caller.flags = CallerFlag{0x20};
    CHECK(ask({"DOCPROP_FUNCFLAG_SELECT_PAPERTYPE"}) == "OFF");
}

TEST_CASE("a job is on tab paper only when every page that it names is, and the device offers nothing else") {
    TestSettings test;
    test.Rebuild();
    DeviceRecord& device = test.device();
    device.enabledMedia = {};
    // With nothing but two tab types enabled, the device's half of the condition is met, so the
    // rows below differ by the job alone.
    device.enabledMedia.Add(std::array{MediaId::Tab, MediaId::Tab2});
    // The body of a job may then be left to the type of the paper in the tray.
    device.enabled.Set(FlagId::SelectPaperType);
    device.kind = DeviceKind::Mfp;
    REQUIRE(test.context().has(FeatureId::SelectPaperType));
    PdlPaperSettings& paper = test.settings().pdl.paper;
    constexpr MediaChoice kTab{.media = MediaId::Tab};
    constexpr MediaChoice kPlain{.media = MediaId::Plain};
    struct Case {
        const char* name;
        PaperSelection selection;
        MediaChoice body;
        MediaChoice last;
        MediaChoice interleaf;
        bool onTabs;
    };
    using enum PaperSelection;
    // Only the paper that the selection uses counts. A plain body fails AllPages even with tabs in
    // the other fields, while InsertSheets passes over a plain last page and plain interleaf
    // sheets, and Transparency looks at the interleaf paper and not at the plain body. AddCover is
    // refused even with tabs everywhere.
    for (const Case row : {
             Case{"all pages on tabs", AllPages, kTab, kPlain, kPlain, true},
             Case{"all pages on plain paper", AllPages, kPlain, kTab, kTab, false},
             Case{"inserted sheets into tabs", InsertSheets, kTab, kPlain, kPlain, true},
             Case{"first and last on tabs", FirstAndLast, kTab, kTab, kPlain, true},
             Case{"the last page on plain paper", FirstAndLast, kTab, kPlain, kPlain, false},
             Case{"the body by paper type", FirstAndLast, {}, kTab, kPlain, true},
             Case{"interleaved with tabs", Transparency, kPlain, kPlain, kTab, true},
             Case{"covers added", AddCover, kTab, kTab, kTab, false},
         }) {
        CAPTURE(std::string(row.name));
        test.settings().source.selection = row.selection;
        paper.jobMedia = row.body;
        // Held at tab paper throughout, so that the last page decides the FirstAndLast rows. The
        // first page gets its own check after the loop.
        paper.firstPageMedia = kTab;
        paper.lastPageMedia = row.last;
        paper.interleafPaper = row.interleaf;
        // The action takes no words and gives its answer by succeeding or failing, so what matters
        // is whether there is a value.
        CHECK(test.Act(SettingId::DeviceIndexTab, {}).has_value() == row.onTabs);
    }

    // The first page counts as much as the last.
    test.settings().source.selection = FirstAndLast;
    paper.jobMedia = paper.lastPageMedia = kTab;
    paper.firstPageMedia = kPlain;
    CHECK_FALSE(test.Act(SettingId::DeviceIndexTab, {}));
    // And the second, where it has paper of its own.
    test.settings().source.selection = FirstSecondAndLast;
    paper.firstPageMedia = kTab;
    paper.secondPageMedia = kPlain;
    CHECK_FALSE(test.Act(SettingId::DeviceIndexTab, {}));
    paper.secondPageMedia = kTab;
    CHECK(test.Act(SettingId::DeviceIndexTab, {}));

    test.settings().source.selection = AllPages;
    paper.jobMedia = kTab;
    // The job is still wholly on tabs. One other medium on the device is enough to turn the
    // answer.
    device.enabledMedia.Assign(MediaId::Plain, true);
    CHECK_FALSE(test.Act(SettingId::DeviceIndexTab, {}));
    // Nor on a device that tells of no media at all.
    device.enabledMedia = {};
    CHECK_FALSE(test.Act(SettingId::DeviceIndexTab, {}));
}

TEST_CASE("the rules ask whether a job's names are confirmed as the device has it") {
    TestSettings test;
    test.Rebuild();
    // A device that fixes the confirmation answers for every user, whatever the user chose.
    test.device().functions.Set({DeviceFunction::FixNameConfirmation, DeviceFunction::ConfirmUserName});
    // The word names a state, and the action succeeds if that is the state in force. While the
    // confirmation is fixed, the device's ConfirmUserName is that state, so clearing it below
    // makes the question about ON fail.
    CHECK(test.Act(SettingId::ConfirmUserNamePrinting, {"CONFIRMUSERNAMEON"}));
    CHECK_FALSE(test.Act(SettingId::ConfirmUserNamePrinting, {"CONFIRMUSERNAMEOFF"}));
    test.device().functions.Clear(DeviceFunction::ConfirmUserName);
    CHECK_FALSE(test.Act(SettingId::ConfirmUserNamePrinting, {"CONFIRMUSERNAMEON"}));
}

TEST_CASE("the rules check and mend the colour matching of a job with a custom profile") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set({FlagId::DownloadCustomProfile, FlagId::NewColorMatchingConflict});
    test.Rebuild();
    WorkingSettingsRecord& settings = test.settings();
    // The product class decides several answers, and the context hands out its driver data as
    // const, so the cast lets the test change the class in place. The first class is kept below so
    // that a subcase can return to it. Each subcase runs the whole case anew, with settings of its
    // own.
    auto& data = const_cast<DriverDataRecord&>(test.context().driverData());
    const ProductClass productClass = data.productClass;
    REQUIRE(productClass == ProductClass::Pcl6);
    const auto ask = [&](const char* verb, const char* what) {
        return test.Act(SettingId::QueryOtherSettings, {verb, what});
    };
    const auto match = [&](MatchingKind kind) {
        for (ObjectColor& object : settings.color.objects) object.kind = kind;
    };
    const auto matchesAll = [&](MatchingKind kind) {
        return std::ranges::all_of(settings.color.objects, [kind](const ObjectColor& o) { return o.kind == kind; });
    };

    SUBCASE("a custom profile is selected where the driver matches with profiles of the user's choice") {
        match(MatchingKind::DownloadedProfile);
        CHECK(ask("Check", "IsCustomColorProfileSelected") == "ON");
        match(MatchingKind::CustomProfile);
        CHECK(ask("Check", "IsCustomColorProfileSelected") == "ON");
        // The objects still say CustomProfile, but the matching is now the device's, so the driver
        // no longer uses the profile and it does not count as selected.
        settings.pdl.quality.flags.Set(QualityFlag::DeviceColorMatching);
        CHECK(ask("Check", "IsCustomColorProfileSelected") == "OFF");
        settings.pdl.quality.flags.Clear(QualityFlag::DeviceColorMatching);
        data.productClass = ProductClass::TessaroPs3;
        CHECK(ask("Check", "IsCustomColorProfileSelected") == "OFF");
        // General is set before the class is put back, so the last OFF is owed to the kind of
        // matching and no longer to the class.
        match(MatchingKind::General);
        data.productClass = productClass;
        CHECK(ask("Check", "IsCustomColorProfileSelected") == "OFF");
    }
    SUBCASE("only a class without PCL6 and PS asks whether the printer holds the job's profile") {
        std::array<CustomProfileName, kCustomProfileCapacity> list{};
        // The name stands at index 1, so the printer's list has to be searched beyond its first
        // entry.
        SetFieldText(list[1], L"Proof");
        REQUIRE(test.printer().SetPrinterDataBinary(kCustomProfileListValue, BytesOf(list)));
        SetFieldText(settings.pdl.quality.customProfileName, L"Proof");
        match(MatchingKind::CustomProfile);
        CHECK(ask("Check", "IsOnlyCustomColorProfileSelected") == "OFF");
        // Nothing but the class changes here, and the answer turns to ON. Each check after it
        // takes away one condition, the operation, the kind or the name, and the first two are
        // restored before the next is tried.
        data.productClass = ProductClass::Krv;
        CHECK(ask("Check", "IsOnlyCustomColorProfileSelected") == "ON");
        // A stored job rules the profile out.
        settings.job.operation = JobOperation::Store;
        CHECK(ask("Check", "IsOnlyCustomColorProfileSelected") == "OFF");
        settings.job.operation = JobOperation::Print;
        match(MatchingKind::DownloadedProfile);
        CHECK(ask("Check", "IsOnlyCustomColorProfileSelected") == "OFF");
        match(MatchingKind::CustomProfile);
        // The new name begins with the one that the printer holds, so a comparison of beginnings
        // would wrongly find it.
        SetFieldText(settings.pdl.quality.customProfileName, L"Proof 2");
        CHECK(ask("Check", "IsOnlyCustomColorProfileSelected") == "OFF");
        data.productClass = productClass;
    }
    SUBCASE("a stored job leaves its custom profile for the general matching") {
        match(MatchingKind::CustomProfile);
        settings.job.operation = JobOperation::Print;
        // ON does not mean that something was changed: a job that is printed gets it with its
        // profile left alone. OFF comes below for the Ps3 class, where the objects stay as they
        // are although the job is to be stored.
        CHECK(ask("Fix", "ColorMatchingMethod") == "ON");
        CHECK(matchesAll(MatchingKind::CustomProfile));
        // One that is edited first and then stored, too.
        settings.job.operation = JobOperation::Folverin;
        // The operation itself is Folverin, so the Store that counts against the profile is found
        // only in savedOperation. Looking at job.operation alone would miss it.
        settings.pdl.job.savedOperation = JobOperation::Store;
        data.productClass = ProductClass::Ps3;
        CHECK(ask("Fix", "ColorMatchingMethod") == "OFF");
        CHECK(matchesAll(MatchingKind::CustomProfile));
        data.productClass = productClass;
        CHECK(ask("Fix", "ColorMatchingMethod") == "ON");
        CHECK(matchesAll(MatchingKind::General));
    }
    SUBCASE("a job that is no longer stored gets the matching of its objective back") {
        match(MatchingKind::General);
        settings.quality.objective = PrintObjective::Photo;
        settings.graphics.flags.Set(GraphicsFlag::ManualColor);
        // A restore needs three things: no manual colour, a job that is not stored, and matching
        // that is still General. The first two are refused in turn here; with both out of the way,
        // the Photo objective turns every object to Saturation.
        CHECK(ask("Assist", "RestoreColorMatching") == "OFF");
        settings.graphics.flags.Clear(GraphicsFlag::ManualColor);
        settings.job.operation = JobOperation::Store;
        CHECK(ask("Assist", "RestoreColorMatching") == "OFF");
        CHECK(matchesAll(MatchingKind::General));
        settings.job.operation = JobOperation::Print;
        CHECK(ask("Assist", "RestoreColorMatching") == "ON");
        CHECK(matchesAll(MatchingKind::Saturation));
        // Matching of the user's choice is not the objective's to replace.
        match(MatchingKind::Perceptual);
        // Perceptual is neither General nor what Photo would give, so an unwanted restore would
        // show in the objects.
        CHECK(ask("Assist", "RestoreColorMatching") == "OFF");
        CHECK(matchesAll(MatchingKind::Perceptual));
    }
    // Without the second word, or with another, the action fails.
    CHECK_FALSE(test.Act(SettingId::QueryOtherSettings, {"Check"}));
    CHECK_FALSE(ask("Check", "IsCustomColorProfile"));
    CHECK_FALSE(ask("Mend", "ColorMatchingMethod"));
}

TEST_CASE("the rules get the answer of a question as its result") {
    TestSettings test;
    test.device().shown.Set(ShownFlagId::PerfectBinder);
    test.device().shown.Clear(ShownFlagId::Shift);
    // A rule takes effect when the action returns the word that stands last in it. The binder is
    // shown, so BinStack asks for ON and gets it. Shift is not shown, so the question about the
    // offset gives OFF: the second rule must stay idle and the third must take effect.
    test.Rebuild(
        "Finishing$BinStack(ON) :- action(Spec$DevOptFuncData, [DEVOPT_FUNCFLAG_BINDER], ON).\n"
        "Finishing$ResetShift(ON) :- action(Spec$DevOptFuncData, [DEVOPT_FUNCFLAG_OFFSET], ON).\n"
        "Finishing$StackerShift(ON) :- action(Spec$DevOptFuncData, [DEVOPT_FUNCFLAG_OFFSET], OFF).\n");
    CHECK(test.settings().finishing.flags.has(FinishingFlag::BinStack));
    CHECK_FALSE(test.settings().pdl.finishing.output.has(OutputFlag::OffsetDeclined));
    CHECK(test.settings().pdl.finishing.output.has(OutputFlag::StackerOffset));
}

TEST_CASE("the paper type follows an envelope or a postcard size, and leaves it again") {
    TestSettings test;
    test.Rebuild();
    MediaChoice& body = test.settings().pdl.paper.jobMedia;
    // The inner CHECK makes each call test that the action succeeded, even where it leaves the
    // type as it was. The type is read after the action, through the reference into the record.
    const auto adjust = [&](const char* paper) {
        CHECK(test.Act(SettingId::CheckPaperSizes, {paper, "ADJUSTPAPERTYPE"}));
        return body.media;
    };

    body = {.media = MediaId::Recycled};
    CHECK(adjust("A4") == MediaId::Recycled);
    // The calls build on one another: Recycled has survived A4, turns to Postcard here, and turns
    // from that to Envelope at the DL size.
    CHECK(adjust(KeywordOf(PaperCode::Postcard).c_str()) == MediaId::Postcard);
    CHECK(test.Act(SettingId::CheckPaperSizes, {"HAGAKI", "SPECIALPAPERTYPE"}));
    CHECK(adjust(KeywordOf(PaperCode::EnvelopeDL).c_str()) == MediaId::Envelope);
    // Envelope2 is an envelope type already, so the DL size keeps it and does not put the plain
    // Envelope in its place. A4 then leads to PrinterDefault, since an envelope type does not stay
    // on an ordinary size.
    body = {.media = MediaId::Envelope2};
    CHECK(adjust(KeywordOf(PaperCode::EnvelopeDL).c_str()) == MediaId::Envelope2);
    CHECK(adjust("A4") == MediaId::PrinterDefault);

    CHECK(test.Act(SettingId::CheckPaperSizes, {"A4", "PRINTERDEFAULT"}));
    CHECK_FALSE(test.Act(SettingId::CheckPaperSizes, {"A4", "NO_SUCH_TYPE"}));
}

TEST_CASE("a paper size is checked against the media of the pages that the paper selection uses") {
    TestSettings test;
    test.Rebuild();
    PaperTypeSlot* recycled = FindPaperTypeSlot(test.device(), MediaId::Recycled);
    REQUIRE(recycled);
    // One size is added and the other removed, so the answers do not depend on the sizes that the
    // test device starts with.
    recycled->sizes.Add(PaperCode::A4);
    recycled->sizes.Remove(PaperCode::A3);
    CHECK(test.Act(SettingId::CheckPaperSizes, {"A4", "RECYCLED"}));
    CHECK_FALSE(test.Act(SettingId::CheckPaperSizes, {"A3", "RECYCLED"}));
    // The size alone is no complete question. Without a second word, which names a type or a
    // command, the action fails.
    CHECK_FALSE(test.Act(SettingId::CheckPaperSizes, {"A3"}));

    // Only the first page is on a paper type that cannot take A3.
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.firstPageMedia = {.media = MediaId::Recycled};
    paper.jobMedia = {};
    // With that feature the question would go to the body's type alone, as the single-function
    // subcase of the next test shows, and the first page would not count.
    REQUIRE_FALSE(test.context().has(FeatureId::SfpMediaLibrary));
    const struct {
        const char* selection;
        bool fits;
    } cases[] = {{"ALLPAGES", true},     {"FIRSTLAST", false}, {"FIRST2NDLAST", false},
                 {"TRANSPARENCY", true}, {"ADDCOVER", false},  {"INSERTSHEET", true}};
    // Recycled paper is named for the first page only, and the body is left open. A3 therefore
    // fails for FIRSTLAST, FIRST2NDLAST and ADDCOVER, which use that page's paper, and fits the
    // other three, which pass over it.
    for (const auto& c : cases) {
        CAPTURE(c.selection);
        REQUIRE(test.choice(SettingId::PaperSelection).SelectKeyword(c.selection));
        CHECK(test.Act(SettingId::CheckPaperSizes, {"A3", "MEDIALIBRARY"}).has_value() == c.fits);
    }
}

TEST_CASE("a paper size is checked as the sheet that the job is printed on") {
    TestSettings test;
    test.Rebuild();
    const auto fits = [&](const char* paper, const char* media) {
        return test.Act(SettingId::CheckPaperSizes, {paper, media}).has_value();
    };
    PdlPaperSettings& paper = test.settings().pdl.paper;
    for (const MediaId media : {MediaId::Recycled, MediaId::Tab, MediaId::Transparency}) {
        PaperTypeSlot* slot = FindPaperTypeSlot(test.device(), media);
        REQUIRE(slot);
        // The three types are cut down to A4 and Letter, so that a size fits or fails because of
        // the rule under test and not because of the device's defaults.
        slot->sizes = {};
        slot->sizes.Add(PaperCode::A4);
        slot->sizes.Add(PaperCode::Letter);
    }

    SUBCASE("a single-function device takes no transparency of a regional size") {
        // The regional size is looked up by its property and not named, so the subcase holds for
        // whichever such size the table lists first.
        const auto regional =
            std::ranges::find_if(PaperSizeKeywords(), [](const auto& k) { return IsGroupPaperCode(k.id); });
        REQUIRE(regional != PaperSizeKeywords().end());
        const std::string keyword(regional->text);
        FindPaperTypeSlot(test.device(), MediaId::Transparency)->sizes.Add(regional->id);
        // Both types now take the size. The refusal on the Sfp must then come from the rule for
        // transparencies, and the same size on recycled paper still fits.
        FindPaperTypeSlot(test.device(), MediaId::Recycled)->sizes.Add(regional->id);
        test.device().kind = DeviceKind::Mfp;
        CHECK(fits(keyword.c_str(), "TRANSPARENCY"));
        test.device().kind = DeviceKind::Sfp;
        CHECK_FALSE(fits(keyword.c_str(), "TRANSPARENCY"));
        CHECK(fits(keyword.c_str(), "RECYCLED"));
        CHECK(fits("A4", "TRANSPARENCY"));
    }
    SUBCASE("tab paper that is made from a larger sheet is checked as that sheet") {
        REQUIRE(test.choice(SettingId::PaperSelection).SelectKeyword("ALLPAGES"));
        paper.jobMedia = {.media = MediaId::Tab};
        paper.flags.Set({PaperFlag::ByPaperType, PaperFlag::TabCreateShiftOff});
        paper.tabCreatePaper = PaperCode::A4;
        // A3 is not among the sizes of the tab slot. It passes only because the sheet that the
        // tabs are cut from is checked in its place.
        CHECK(fits("A3", "MEDIALIBRARY"));
        paper.tabCreatePaper = PaperCode::Letter;
        CHECK(fits("A3", "MEDIALIBRARY"));
        // Tab paper is cut from Letter or, for any other choice, from A4.
        FindPaperTypeSlot(test.device(), MediaId::Tab)->sizes.Remove(PaperCode::A4);
        // The choice is still Letter, which the slot keeps, so losing A4 does no harm. In the loop
        // A4 is refused directly, and B4 is refused because it counts as A4.
        CHECK(fits("A3", "MEDIALIBRARY"));
        for (const PaperCode cutFrom : {PaperCode::A4, PaperCode::B4}) {
            paper.tabCreatePaper = cutFrom;
            CHECK_FALSE(fits("A3", "MEDIALIBRARY"));
        }
        // Recycled paper takes A4, so it would pass if the larger sheet were put in here as well.
        // The refusal shows that A3 itself was asked, and that the exchange is for tab paper.
        paper.jobMedia = {.media = MediaId::Recycled};
        CHECK_FALSE(fits("A3", "MEDIALIBRARY"));
        paper.jobMedia = {.media = MediaId::Tab};
        REQUIRE(test.choice(SettingId::PaperSelection).SelectKeyword("FIRSTLAST"));
        CHECK_FALSE(fits("A3", "MEDIALIBRARY"));
    }
    SUBCASE("a booklet that the device lays out is checked on sheets of twice the size") {
        paper.jobMedia = {.media = MediaId::Recycled};
        test.Select(SettingId::PrintingSides, "BOOKLET");
        test.Select(SettingId::BookletPrintingProcess, "INDEVICE");
        // INDEVICE by itself does not double the sheet here: A4 is still checked as A4. That
        // changes below, once the spool mode is Disabled and the device may lay out the booklet.
        CHECK(fits("A4", "MEDIALIBRARY"));
        test.context().deviceOptions().header().spoolMode = SpoolMode::Disabled;
        REQUIRE(IsSourceKind2Allowed(test.device(), SpoolMode::Disabled, test.settings().pdl));
        // A page of A5 needs a sheet of A4, which recycled paper takes; a page of A4 needs A3,
        // which it does not. With INHOST the size is checked undoubled again, and A4 fits.
        CHECK(fits("A5", "MEDIALIBRARY"));
        CHECK_FALSE(fits("A4", "MEDIALIBRARY"));
        test.Select(SettingId::BookletPrintingProcess, "INHOST");
        CHECK(fits("A4", "MEDIALIBRARY"));
    }
    SUBCASE("a single-function device with one type for the whole job asks only the body's") {
        auto& data = const_cast<DriverDataRecord&>(test.context().driverData());
        const ProductClass productClass = data.productClass;
        // The class is what gives the device one type for the whole job, together with the kind
        // and the flag set below. B5 then fits, because the recycled body takes it and the tab
        // paper of the first page is not asked. With the first class back, that page counts and B5
        // fails.
        data.productClass = ProductClass::Krv;
        test.device().kind = DeviceKind::Sfp;
        test.device().enabled.Set(FlagId::MediaLibrary);
        REQUIRE(test.context().has(FeatureId::SfpMediaLibrary));
        REQUIRE_FALSE(test.context().has(FeatureId::SfpPaperTypePerPage));
        REQUIRE(test.choice(SettingId::PaperSelection).SelectKeyword("FIRSTLAST"));
        paper.jobMedia = {.media = MediaId::Recycled};
        FindPaperTypeSlot(test.device(), MediaId::Recycled)->sizes.Add(PaperCode::B5);
        paper.firstPageMedia = {.media = MediaId::Tab};
        CHECK(fits("B5", "MEDIALIBRARY"));
        data.productClass = productClass;
        CHECK_FALSE(fits("B5", "MEDIALIBRARY"));
    }
}

TEST_CASE("inserted sheets leave the inserter that the finishing cannot use") {
    TestSettings test;
    test.Rebuild();
    PdlPaperSettings& paper = test.settings().pdl.paper;
    // An entry holds the index of a source and not the PaperSource itself, so each source is
    // translated before it is stored or compared.
    const auto from = [](PaperSource source) { return static_cast<uint8_t>(GetSourceIndexById(source)); };
    paper.insertSheetCount = 1;
    paper.insertSheets[0] = {.page = 2, .sourceIndex = from(PaperSource::OldInserter2)};
    // This entry, printed on its front, lies beyond the count of 1, so PRINTON fails at first. It
    // succeeds once the count is raised and takes the entry in.
    paper.insertSheets[1] = {.sourceIndex = from(PaperSource::BinderInserter1), .printSide = PrintSide::Front};

    CHECK_FALSE(test.Act(SettingId::CheckInsertList, {"PRINTON"}));
    paper.insertSheetCount = 0xFFFF;
    CHECK(test.Act(SettingId::CheckInsertList, {"PRINTON"}));

    test.Act(SettingId::CheckInsertList, {"UPDATE_INSERTLIST", "BINDING"});
    // The whole entry is compared, so the move from the inserter to Drawer1 must leave the page
    // number and the other fields alone. The binder's own inserter can be used with BINDING and
    // stays.
    CHECK(paper.insertSheets[0] == InsertSheetEntry{.page = 2, .sourceIndex = from(PaperSource::Drawer1)});
    CHECK(paper.insertSheets[1].sourceIndex == from(PaperSource::BinderInserter1));
}

TEST_CASE("switches without a control reach their bits") {
    TestSettings test;
    test.Rebuild();

    CHECK(test.Set(FunctionOf(SettingId::PresetAdd), 0x40) == SdkResult::Ok);
    CHECK((test.settings().job.flags.word() & 0x40) != 0);
    // The value is a command and is not stored as given: 0x40 sets the bit, and 0x20 clears that
    // same bit.
    CHECK(test.Set(FunctionOf(SettingId::PresetAdd), 0x20) == SdkResult::Ok);
    CHECK((test.settings().job.flags.word() & 0x40) == 0);

    // Switched off first, so that switching on has to set the bits itself, whatever the record
    // began with. The mask 0x18000 covers two bits, 0x8000 and 0x10000, and both must go on and
    // off together.
    test.Switch(SettingId::EmfSpool, false);
    test.Switch(SettingId::EmfSpool, true);
    CHECK((test.settings().graphics.flags.word() & 0x18000) == 0x18000);
    test.Switch(SettingId::EmfSpool, false);
    CHECK((test.settings().graphics.flags.word() & 0x18000) == 0);

    test.context().deviceOptions().flags().Set(DeviceOptionFlag::Locked);
    // A refused value must also leave the lock standing, which the next line checks before 1 lifts
    // it.
    CHECK(test.Set(SdkFunctionId::RepealLockButtonSetting, 2) == SdkResult::Unsupported);
    CHECK(test.context().deviceOptions().flags().has(DeviceOptionFlag::Locked));
    CHECK(test.Set(SdkFunctionId::RepealLockButtonSetting, 1) == SdkResult::Ok);
    CHECK_FALSE(test.context().deviceOptions().flags().has(DeviceOptionFlag::Locked));

    // The lock button keeps its state in the printer's options, as bit 0x2, not in the settings.
    const uint32_t settingsFlags = test.settings().job.flags.word();
    test.Switch(SettingId::FolverinLock, true);
    CHECK((test.context().deviceOptions().flags().word() & 0x2) != 0);
    test.Switch(SettingId::FolverinLock, false);
    CHECK((test.context().deviceOptions().flags().word() & 0x2) == 0);
    CHECK(test.settings().job.flags.word() == settingsFlags);
}

TEST_CASE("the rules are told what the user may do with the settings") {
    struct Case {
        PermissionLevel level;
        const char* permission;
        const char* permitSelect;
        const char* permitEdit;
    };
    for (const auto& [level, permission, permitSelect, permitEdit] : {
             Case{PermissionLevel::Full, "NORMAL", "ON", "ON"},
             Case{PermissionLevel::Locked, "NOEDIT", "OFF", "OFF"},
             Case{PermissionLevel::SelectOnly, "PROFILESELECT", "ON", "OFF"},
             Case{PermissionLevel::NoPermission, "NOPERMISSION", "OFF", "OFF"},
         }) {
        CAPTURE(permission);
        TestSettings test;
        // The level is set before Rebuild, so that the rules find it when they run. Locked and
        // NoPermission give the same two permits and differ only in the permission's keyword;
        // SelectOnly is the level at which selecting and editing part ways.
        test.context().userData().SetPermissionLevel(level);
        test.Rebuild();
        CHECK(test.value(SettingId::Permission) == permission);
        CHECK(test.value(SettingId::PermitSelect) == permitSelect);
        CHECK(test.value(SettingId::PermitEdit) == permitEdit);
    }
}

TEST_CASE("the overlay choice and the picture pattern follow the record") {
    TestSettings test;
    test.Rebuild();
    WorkingSettingsRecord& settings = test.settings();

    CHECK_FALSE(test.Act(SettingId::OverlayChoice, {"CHECKVALUE"}));
    settings.overlay.mode = OverlayMode{2};
    settings.pdl.overlay.useLocation = FormLocation{2};
    CHECK(test.Act(SettingId::OverlayChoice, {"CHECKVALUE"}) == "USEOVERLAYPDL");
    // The record's numbers are not those of the SDK: a mode of 2 in the record is reported as 1.
    CHECK(test.Get(SdkFunctionId::OverlayMode) == 1);

    settings.dm.dmOrientation = DMORIENT_LANDSCAPE;
    settings.page.outputPaper.form = PaperCode::A5;
    // OptionIn works the row out from the record it is given, so no Reload is needed after the
    // writes. The landscape A5 job gives the portrait pattern, and two pages to a sheet turn it to
    // the landscape one.
    CHECK(test.choice(SettingId::BitmapPattern).OptionIn(settings).keyword == "BITMAP_PORT");
    settings.page.layout = PageLayout::MultiplePages;
    settings.layout.pagesPerSheet = PagesPerSheet::Two;
    CHECK(test.choice(SettingId::BitmapPattern).OptionIn(settings).keyword == "BITMAP_LAND");
}

TEST_CASE("each overlay choice is kept in the record as a mode and a place, and read back as itself") {
    TestSettings test;
    WorkingSettingsRecord& settings = test.settings();
    const struct {
        const char* keyword;
        OverlayMode mode;
        FormLocation use;
        FormLocation create;
        uint32_t command;
    } cases[] = {
        {"USEOVERLAY", OverlayMode::UseForm, FormLocation::File, FormLocation::Device, 1},
        {"CREATEFORMFILE", OverlayMode::CreateForm, FormLocation::PdlFile, FormLocation::File, 2},
        {"USEOVERLAYDEV", OverlayMode::UseForm, FormLocation::Device, FormLocation::Device, 1},
        {"CREATEFORMFILEDEV", OverlayMode::CreateForm, FormLocation::PdlFile, FormLocation::Device, 2},
        {"USEOVERLAYPDL", OverlayMode::UseForm, FormLocation::PdlFile, FormLocation::Device, 1},
        {"NONE", OverlayMode::None, FormLocation::File, FormLocation::File, 0},
    };
    for (const auto& [keyword, mode, use, create, command] : cases) {
        CAPTURE(std::string(keyword));
        // The place of the other kind of form is left as it was, except by "NONE".
        settings.pdl.overlay.useLocation = FormLocation::PdlFile;
        // The starting places make a stray write visible. USEOVERLAY puts File in the first and
        // must leave Device in the second, CREATEFORMFILE does the reverse and leaves PdlFile in
        // the first, and NONE puts File in both.
        settings.pdl.overlay.createLocation = FormLocation::Device;
        test.Select(SettingId::OverlayChoice, keyword);
        CHECK(settings.overlay.mode == mode);
        CHECK(settings.pdl.overlay.useLocation == use);
        CHECK(settings.pdl.overlay.createLocation == create);
        CHECK(test.Get(SdkFunctionId::OverlayMode) == command);
        // After Reload the item has only the record to go by, so the keyword must be recoverable
        // from the mode and the place. USEOVERLAY and USEOVERLAYDEV share a mode and are told
        // apart by the place alone.
        test.Reload();
        CHECK(test.value(SettingId::OverlayChoice) == keyword);
    }

    settings.overlay.mode = OverlayMode::UseForm;
    settings.pdl.overlay.formColor = kColorForm;
    CHECK(test.Act(SettingId::OverlayChoice, {"CHECKCOLOR"}));
    // The form's colour is unchanged, so the failure comes from the mode: the question concerns a
    // form that is used and not one that is being made.
    settings.overlay.mode = OverlayMode::CreateForm;
    CHECK_FALSE(test.Act(SettingId::OverlayChoice, {"CHECKCOLOR"}));
}

TEST_CASE("the rules ask the record how its colours are matched") {
    TestSettings test;
    WorkingSettingsRecord& settings = test.settings();
    const auto ask = [&](const char* word) { return test.Act(SettingId::CheckRecord, {word}); };
    for (const DWORD method : {DMICMMETHOD_NONE, DMICMMETHOD_SYSTEM, DMICMMETHOD_DRIVER, DMICMMETHOD_DEVICE}) {
        CAPTURE(method);
        settings.dm.dmICMMethod = method;
        CHECK(ask("NONSV_ICM") == (method == DMICMMETHOD_NONE ? "OFF" : "ON"));
    }
    settings.dm.dmICMMethod = DMICMMETHOD_NONE;
    // Set on the images alone, which is enough for ON. The matching stays as it is when the ICM
    // method becomes DRIVER below, yet the answer turns to OFF, so ICM takes precedence.
    settings.color.objects[ColorSettings::kImages].matching = MatchingState::Soravin;
    CHECK(ask("NONSV_SORAVIN") == "ON");
    settings.dm.dmICMMethod = DMICMMETHOD_DRIVER;
    CHECK(ask("NONSV_SORAVIN") == "OFF");

    settings.graphics.flags.Set(GraphicsFlag::Clarvex);
    CHECK(ask("NONSV_CLARVEX") == "ON");
    settings.graphics.flags.Clear(GraphicsFlag::Clarvex);
    CHECK(ask("NONSV_CLARVEX") == "OFF");

    Flags<QualityFlag>& quality = settings.pdl.quality.flags;
    // Both flags start cleared, so matching that is On for the images is not enough.
    // DriverColorMatching gives ON together with it and loses that answer when the images go to
    // Off, whereas DeviceColorMatching gives ON even then.
    quality.Clear({QualityFlag::DeviceColorMatching, QualityFlag::DriverColorMatching});
    settings.color.objects[ColorSettings::kImages].matching = MatchingState::On;
    CHECK(ask("NONSV_DEVICEORNONE") == "OFF");
    quality.Set(QualityFlag::DriverColorMatching);
    CHECK(ask("NONSV_DEVICEORNONE") == "ON");
    settings.color.objects[ColorSettings::kImages].matching = MatchingState::Off;
    CHECK(ask("NONSV_DEVICEORNONE") == "OFF");
    quality.Set(QualityFlag::DeviceColorMatching);
    CHECK(ask("NONSV_DEVICEORNONE") == "ON");
    // A word that this item does not know gets OFF, and the action still succeeds.
    CHECK(ask("NONSV_OTHER") == "OFF");
}

}  // namespace
}  // namespace velmo
