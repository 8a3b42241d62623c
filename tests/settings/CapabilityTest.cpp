/*
 * Checks the two ways in which a driver data record is read: BuildInitialRules turns a record into
 * a text of facts for the rules, and Act answers a question about the record that the settings
 * hold. One sample record feeds both, and the two do not treat every number and word alike. For
 * the answers, the sample is written over the editable record of a TestSettings, where the
 * questions then find it. The last test checks the keyword tables for papers, sources and media on
 * their own, without a record.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <ranges>

#include "core/MediaKeywords.h"
#include "core/PaperKeywords.h"
#include "core/datafile/DriverDataRecord.h"
#include "settings/capabilities/CapabilityFields.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

// The tests compare with these exact numbers, so a value changed here needs a look at both the
// facts and the answers. Faxes and color spaces stay empty, and the checks count on that.
DriverDataRecord SampleData() {
    DriverDataRecord data;
    data.engineType = EngineType{3};
    // The facts call this language CATALAN, while the answers accept ANDORRA for it.
    data.language = 1027;
    data.ram.slots = 2;
    data.color = TriState::On;
    data.forms = TriState{3};
    data.finishing = TriState::Off;
    data.features.staple = TriState::On;
    data.features.highestMailbox = 70000;
    data.features.folds = {{.fold = 2}};
    data.fonts.defaultFont.id = 5;
    // This one shift gives -1 in the facts, where its 16 bits are read as signed, and 65535 in the
    // answers. The single default entry is needed because the resolution facts are written only
    // for a record with a resolution entry.
    data.resolutions = {.verticalShift = 0xFFFF, .entries = {{}}};
    data.tonerSave = {{5}, {{.value = 2}}};
    data.defaultPaper = PaperCode::A4;
    data.papers = {{.code = PaperCode::A4, .traits = {.twoUp = {1}}, .features = {.duplex = TriState::On}},
                   {.code = PaperCode::Letter},
                   {.code = PaperCode::Custom}};
    data.papers[0].media.entries = {{.value = MediaId::Plain}};
    // None of the sources listed next has this code: the default need not be one of them.
    data.defaultSource = PaperSource{400};
    // The same source stands twice with different papers. A4 is in the second entry, so a search
    // that stopped at the first match of the source would miss it.
    data.sources = {{.source = PaperSource{1}, .papers = {PaperCode::Letter}},
                    {.source = PaperSource{1}, .papers = {PaperCode::A4}}};
    data.destinations = {{.destination = 3, .papers = {{.code = PaperCode::A4}}}};
    return data;
}

TEST_CASE("the capabilities as facts") {
    const std::string facts = BuildInitialRules(SampleData());

    // Type 3 has no keyword, so the fact gets UNDEFINED with the number after it. The speed is not
    // set in the sample and is written as 0 instead of being left out.
    CHECK(facts.starts_with("# Initial Rule >\n$EngineType(UNDEFINED3) :- true.\n$EngineSpeedPPM(0) :- true.\n"));
    CHECK(facts.contains(
        "$DefaultPaper(A4) :- true.\n$NumPaper(3) :- true.\n$Paper(A4) :- true.\n$Paper(LETTER) :- true.\n"));
    CHECK(facts.contains("$DefaultResoShift(-1) :- true.\n"));
    CHECK(facts.contains("$PaperSource(CASSETTE1) :- true.\n"));
    // Color is switched on in the sample, but the entries decide whether the section is written,
    // and there are none.
    CHECK_FALSE(facts.contains("ColorSpace"));
    CHECK(facts.ends_with("$Locale(CATALAN) :- true.\n# > Initial Rule\n"));
}

/// The names of the facts, in order.
std::vector<std::string> FactNames(const std::string& facts) {
    std::vector<std::string> names;
    // The pieces are views into the caller's text, which lives until the call ends. The names are
    // copied out as strings, so the result may outlive a temporary text, as it does in the next
    // test.
    for (const auto line : std::views::split(std::string_view(facts), '\n')) {
        const std::string_view text(line.begin(), line.end());
        // Skips the empty piece after the last line break and the # lines that frame the facts.
        // "$NumPaper(3) :- true." gives "$NumPaper"; a line without a bracket would be kept whole,
        // since find then gives npos.
        if (!text.empty() && !text.starts_with('#')) names.emplace_back(text.substr(0, text.find('(')));
    }
    return names;
}

TEST_CASE("a fact of a section is written only where the data file has the section, the others always") {
    // Compared as a whole, so the list fixes the order too: a new fact that needs no section must
    // be put in at the place where it is written.
    const std::vector<std::string> always = {"$EngineType",
                                             "$EngineSpeedPPM",
                                             "$RamSupported",
                                             "$DefaultMemorySize",
                                             "$RamWorkSize",
                                             "$RamSlotNum",
                                             "$RomSupported",
                                             "$RomSlotNum",
                                             "$RomFontSlotNum",
                                             "$RomFlashSlotNum",
                                             "$Color",
                                             "$MemMngID",
                                             "$FinishingState",
                                             "$FN_Duplex",
                                             "$FN_Booklet",
                                             "$FN_ReverseOrder",
                                             "$FN_JobOffSet",
                                             "$FN_JobRotation",
                                             "$FN_Collate",
                                             "$FN_Group",
                                             "$FN_MailBox",
                                             "$FN_Staple",
                                             "$FN_HolePunch",
                                             "$FN_CollateType",
                                             "$FN_MailBoxNumMax",
                                             "$FN_MailBoxNumMin",
                                             "$ProofSupported",
                                             "$FN_HolePunchBindNumMax",
                                             "$FormState",
                                             "$PDLFormSupported",
                                             "$CopyFormSupported",
                                             "$MaxCopies",
                                             "$MaxBindMarginMm",
                                             "$DefaultFace",
                                             "$PrinterPaperNameSupported",
                                             "$FixingModeSupported",
                                             "$HiRegistrationModeSupported",
                                             "$ColorCalibrationSupported",
                                             "$JobManagementState",
                                             "$JobMngPromoteState",
                                             "$JobMngInterruptState",
                                             "$JobMngStoreState",
                                             "$JobMngSecureState",
                                             "$Locale"};
    CHECK(FactNames(BuildInitialRules(DriverDataRecord{})) == always);

    using Data = DriverDataRecord;
    struct Case {
        void (*add)(Data& data);  // one entry of one section
        std::vector<std::string> facts;
    };
    // Each row lists the facts in the order written. Some sections give a count but no fact for
    // the default entry itself, as inserters, faxes and resolutions do.
    const Case cases[] = {
        {[](Data& d) { d.inserters.entries.resize(1); }, {"$InserterState", "$NumInserter"}},
        {[](Data& d) { d.storage.entries.resize(1); }, {"$StorageState", "$NumStorage", "$Storage"}},
        {[](Data& d) { d.faxes.entries.resize(1); }, {"$FaxState", "$NumFax"}},
        {[](Data& d) { d.pageProtect.entries.resize(1); },
         {"$PageProtectSupported", "$NumPageProtect", "$PageProtect"}},
        {[](Data& d) { d.fonts.entries.resize(1); },
         {"$FontSupported", "$DefaultFontSizePt", "$DefaultFontID", "$NumInternalFont"}},
        {[](Data& d) { d.colorSpaces.entries.resize(1); },
         {"$ColorSpaceSupported", "$NumColorSpace", "$ColorSpace", "$BaceColorSpace", "$ColorSwitch"}},
        {[](Data& d) { d.resolutions.entries.resize(1); },
         {"$DefaultResoDPI", "$DefaultResoShift", "$DefaultResoUnit", "$NumResolution"}},
        {[](Data& d) { d.pixelDepths.entries.resize(1); }, {"$PixelDepthSupported", "$NumPixelDepth", "$PixelDepth"}},
        {[](Data& d) { d.layouts.entries.resize(1); }, {"$LayoutState", "$NumLayout", "$Layout"}},
        {[](Data& d) { d.features.staplePositions.resize(1); },
         {"$FN_StapleBindNumMax", "$FN_StapleNumLocation", "$StapleLocation"}},
        {[](Data& d) { d.features.folds.resize(1); }, {"$FN_FoldsMaxNum", "$FN_FoldsID"}},
        {[](Data& d) { d.papers.resize(1); }, {"$DefaultPaper", "$NumPaper", "$Paper"}},
        {[](Data& d) { d.customSizes.entries.resize(1); }, {"$UDPSupported", "$NumUDPInfo"}},
        {[](Data& d) { d.sources.resize(1); }, {"$DefaultPaperSource", "$NumPaperSource", "$PaperSource"}},
        {[](Data& d) { d.destinations.resize(1); },
         {"$DefaultPaperDestination", "$NumPaperDestination", "$PaperDestination"}},
        {[](Data& d) { d.media.entries.resize(1); }, {"$PaperTypeSupported", "$NumPaperType", "$PaperType"}},
        {[](Data& d) { d.tonerSave.entries.resize(1); }, {"$TonerSaveSupported", "$NumTonerSave", "$TonerSave"}},
        {[](Data& d) { d.smoothing.entries.resize(1); },
         {"$SmoothingModeSupported", "$NumSmoothingMode", "$SmoothingMode"}},
        {[](Data& d) { d.ditherSmoothing.entries.resize(1); },
         {"$DitherSmoothingModeSupported", "$NumDitherSmoothingMode", "$DitherSmoothingMode"}},
        {[](Data& d) { d.halftones.entries.resize(1); }, {"$HalfToneSupported", "$NumHalfTone", "$HalfTone"}},
        {[](Data& d) { d.halftoneSets.entries.resize(1); },
         {"$HalfToneObjSupported", "$NumHalfToneObj", "$HalfToneObj"}},
        {[](Data& d) { d.grayout.entries.resize(1); }, {"$GrayoutSupported", "$NumGrayout", "$Grayout"}},
        {[](Data& d) { d.deviceOptions.memory.entries.resize(1); }, {"$IsMemoryExpanding", "$NumExpRam"}},
        {[](Data& d) { d.deviceOptions.fontCards.entries.resize(1); }, {"$ExpFontCard", "$NumExpFontCard"}},
        {[](Data& d) { d.deviceOptions.duplexUnits.entries.resize(1); }, {"$IsExpDuplex", "$NumExpDuplex"}},
        {[](Data& d) { d.deviceOptions.feeders.entries.resize(1); }, {"$IsExpPaperSource", "$NumExpPaperSource"}},
        {[](Data& d) { d.deviceOptions.finishers.entries.resize(1); },
         {"$IsExpPaperDestination", "$NumExpPaperDestination"}},
        {[](Data& d) { d.deviceOptions.inserters.entries.resize(1); }, {"$IsExpInserter", "$NumExpInserter"}},
        {[](Data& d) { d.deviceOptions.storage.entries.resize(1); }, {"$IsExpStorage", "$NumExpStorage"}},
        {[](Data& d) { d.deviceOptions.faxes.entries.resize(1); }, {"$IsExpFax", "$NumExpFax"}},
    };
    for (const Case& row : cases) {
        CAPTURE(row.facts.front());
        Data data;
        row.add(data);
        std::vector<std::string> added;
        // Drops the names known from the empty record and keeps the order of the rest, so what is
        // left is what the one entry brought. Comparing lists also catches a section's fact that
        // is written twice.
        std::ranges::copy_if(FactNames(BuildInitialRules(data)), std::back_inserter(added),
                             [&](const std::string& name) { return std::ranges::find(always, name) == always.end(); });
        CHECK(added == row.facts);
    }
}

TEST_CASE("the capabilities as answers") {
    using enum SettingId;
    const TestSettings test;
    REQUIRE(FindPaper(test.context().core().paperSizes(), PaperCode::A4));
    *test.context().core().editableDriverData() = SampleData();
    // Any value in the answer counts as yes and an empty optional as no; what the value says is
    // checked by the direct calls to Act below. The words are pointers, so a null one can be
    // passed.
    const auto holds = [&](SettingId item, std::initializer_list<const char*> words) {
        return test.Act(item, words).has_value();
    };

    CHECK(holds(CapHeader, {"LOCALE", "ANDORRA"}));
    // 65538 is 65536 + 2, so it matches the two slots of the sample only when compared in 16 bits.
    CHECK(holds(CapRam, {"SLOTNUM", "65538"}));
    CHECK(holds(CapMailBox, {"MAXNUM", "70000"}));
    // The mailbox number is compared in full: 70000 - 65536 = 4464, its low 16 bits, is refused.
    CHECK_FALSE(holds(CapMailBox, {"MAXNUM", "4464"}));
    CHECK(holds(CapFax, {"NUM", ""}));
    CHECK_FALSE(holds(CapFax, {"NUM", "-0"}));
    // A word that the rule left out is no number.
    CHECK_FALSE(holds(CapFax, {"NUM", nullptr}));
    // Only decimal digits make a number: "A" is not the 17 that it would give counted from '0'.
    test.context().core().editableDriverData()->maxCopies = 17;
    CHECK(holds(CapFunctions, {"COPY_MAXNUM", "17"}));
    CHECK_FALSE(holds(CapFunctions, {"COPY_MAXNUM", "A"}));
    CHECK(holds(CapColorSpace, {"STATE", "ON"}));
    CHECK_FALSE(holds(CapForm, {"STATE", "ON"}));
    CHECK(holds(CapTonerSave, {"SUPPORT"}));
    // SUPPORT stands alone, and a further word makes the question fail, whereas EXIST takes the
    // word of an entry.
    CHECK_FALSE(holds(CapTonerSave, {"SUPPORT", "ON"}));
    CHECK(holds(CapTonerSave, {"EXIST", "ON"}));
    CHECK_FALSE(holds(CapTonerSave, {"EXIST", "OFF"}));
    // Without a further word FSH asks for the finishing state itself, which is Off; in the next
    // question STAPLE picks one function, which is On.
    CHECK(holds(CapFunctions, {"STATE", "FSH", "OFF"}));
    CHECK(holds(CapFunctions, {"STATE", "FSH", "STAPLE", "ON"}));
    CHECK(holds(CapFunctions, {"RESOL", "SHIFT", "65535"}));

    CHECK(test.Act(CapFold, {"GET_ID"}) == "SADDLE");
    // Answered although the sample has no font entries: the default has a field of its own.
    CHECK(test.Act(CapFont, {"GET_DEFAULT"}) == "5");
    CHECK(test.Act(CapPaperSource, {"GET_DEFAULT"}) == "ROLLONLYONE");
    CHECK_FALSE(holds(CapPaperDestination, {"GET_DEFAULT"}));

    CHECK(holds(CapPaper, {"EXIST", "USER301"}));
    CHECK(holds(CapPaper, {"CHK", "2UP", "A4"}));
    CHECK_FALSE(holds(CapPaper, {"CHK", "4UP", "A4"}));
    CHECK(holds(CapPaper, {"STATE", "DUPLEX", "A4", "ON"}));
    // A3 is not among the papers of the record, so not even the state DISABLE is accepted for it.
    CHECK_FALSE(holds(CapPaper, {"STATE", "DUPLEX", "A3", "DISABLE"}));
    CHECK(holds(CapPaper, {"CHK_PAPERTYPE", "A4", "PLANE"}));
    CHECK_FALSE(holds(CapPaper, {"CHK_PAPERTYPE", "A4", "COATED"}));
    CHECK(holds(CapPaperSource, {"CHK_PAPERSIZE", "ONLYONE", "A4"}));
    // Destinations have their own numbering: number 3 answers to CASSETTE2 here, while among the
    // sources CASSETTE3 has the code 2. A word must be looked up in the table of its own kind.
    CHECK(holds(CapPaperDestination, {"CHK_PAPERSIZE", "CASSETTE2", "A4"}));
    CHECK_FALSE(holds(CapPaperDestination, {"CHK_PAPERSIZE", "CASSETTE3", "A4"}));
}

TEST_CASE("each staple position of the data file has its word in the facts and in the answers") {
    struct Case {
        uint32_t code;
        const char* word;
    };
    // The words "1" and "2" belong to the codes 2 and 3, so a word that looks like a number must
    // not be read as the code.
    constexpr Case kPositions[] = {
        {0, "NONE"}, {1, "AUTO"}, {2, "1"},    {3, "2"},    {4, "LE"},   {5, "SE"},   {6, "LE2"},
        {7, "SE2"},  {9, "TL"},   {10, "TC"},  {11, "TR"},  {12, "ML"},  {13, "MC"},  {14, "MR"},
        {15, "BL"},  {16, "BC"},  {17, "BR"},  {18, "TL2"}, {19, "TC2"}, {20, "TR2"}, {21, "ML2"},
        {22, "MC2"}, {23, "MR2"}, {24, "BL2"}, {25, "BC2"}, {26, "BR2"},
    };
    const TestSettings test;
    // A reference to the live record: what the loop assigns is seen by Act through the context as
    // well as by BuildInitialRules, which gets the record directly.
    DriverDataRecord& data = *test.context().core().editableDriverData();
    data = SampleData();
    for (const Case& row : kPositions) {
        CAPTURE(row.code);
        data.features.staplePositions = {{.value = row.code}};
        CHECK(BuildInitialRules(data).contains("$StapleLocation(" + std::string(row.word) + ") :- true.\n"));
        CHECK(test.Act(SettingId::CapStaple, {"EXIST", row.word}).has_value());
    }
    // No word stands for the code 8.
    data.features.staplePositions = {{.value = 8}};
    CHECK(BuildInitialRules(data).contains("$StapleLocation(UNDEFINED8) :- true.\n"));
}

TEST_CASE("paper keywords") {
    CHECK(KeywordOf(PaperCode{4462}) == "JENV_YOU6");
    CHECK(KeywordOf(PaperCode{17}) == "P11X17");
    CHECK(KeywordOf(PaperSource{2}) == "CASSETTE3");
    // The number after UNDEFINED is signed: 0xFFFB is 65531, and 65531 - 65536 = -5.
    CHECK(KeywordOf(PaperSource{0xFFFB}) == "UNDEFINED-5");
    CHECK(FindPaperCode("JENV_Y6") == PaperCode{4462});
    CHECK(FindPaperCode("user1") == std::nullopt);
    CHECK(FindPaperSource("USER1") == std::nullopt);
    // The first of two keywords of one code names it.
    CHECK(KeywordOf(PaperSource{1}) == "CASSETTE1");
    CHECK(FindPaperSource("ONLYONE") == PaperSource{1});
    CHECK(KeywordOf(PaperSource{400}) == "ROLLONLYONE");
    CHECK(FindPaperCode("USER3") == PaperCode{256});
    // A word is found only whole, not as the start of an earlier one.
    CHECK(FindPaperCode("ARCH_D") == PaperCode{4442});
    // CASSETTE1 begins with this word and has the code 1, but CASSETTE has a code of its own.
    CHECK(FindPaperSource("CASSETTE") == PaperSource{14});
    CHECK(FindPaperCode("ARCH_D_EXTRA_") == std::nullopt);
    CHECK(FindMediaId("MAGNETIC") == MediaId::Magnetic);
    CHECK(std::to_underlying(MediaId::Magnetic) == 144);
    // An unknown medium gives a null pointer, unlike the unknown source above, which gets an
    // UNDEFINED text. A caller must check for null before using the keyword.
    CHECK(FindMediaKeyword(MediaId{145}) == nullptr);
}

}  // namespace
}  // namespace velmo
