/*
 * Puts finishing and page questions to the media checks while the device's media are altered, and
 * reads yes or no from whether the answer holds a value. The cases start from a device stripped of
 * its switched-on media and then offer chosen media with exact abilities, so that an answer can be
 * traced to one ability, flag or page. AvailableMedia asks whether some usable medium will do,
 * CheckMediaLibrary asks about the medium chosen for one page, and MediaCatalog is also asked
 * directly. The last case goes through the registry, where weights are kept together with a time.
 */
#include <doctest/doctest.h>

#include <algorithm>

#include "base/Registry.h"
#include "base/ScopeExit.h"
#include "core/datafile/DriverDataRecord.h"
#include "device/media/DeviceMediaStore.h"
#include "device/media/PaperTypes.h"
#include "devinfo/MediaCatalog.h"
#include "settings/items/MediaChecks.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

constexpr MediaChoice kPlain{BrandId::BuiltIn, MediaId::Plain};
constexpr MediaChoice kTab{BrandId::BuiltIn, MediaId::Tab};

/// A device whose only media are those that a test switches on, and whose library holds one plain paper.
struct MediaDevice : TestSettings {
    // The slots, the enabled set and the job's own choices are all emptied, because a medium left
    // in one of them could answer yes on its own. The single library row stays, so a case that
    // must not count it calls SetDeviceMedia with an empty list first.
    MediaDevice() {
        ClearPaperTypeSlots(device());
        device().enabledMedia = {};
        settings().pdl.paper = {};
        Rebuild();

        const DeviceMediaRow libraryPaper = PlainLibraryPaper(260);
        SetDeviceMedia(std::span(&libraryPaper, 1));
    }

    /// Switched on and usable, with nothing but `abilities`.
    void Offer(MediaId media, Flags<MediaAbility> abilities) const {
        // Enabling has to come first: a type without a slot is found as null, and the next line
        // dereferences the result. The abilities are replaced, not added to, so offering the same
        // medium again starts it afresh.
        EnablePaperType(device(), media, 60, 105);
        FindPaperTypeSlot(device(), media)->abilities = abilities;
    }

    // Drops the text of the answer and keeps only whether there is one. Check below returns the
    // text as well, since some of its questions answer with ON or OFF.
    bool Available(const char* function) const { return Act(SettingId::AvailableMedia, {function}).has_value(); }
    std::optional<std::string> Check(std::initializer_list<const char*> words) const {
        return Act(SettingId::CheckMediaLibrary, words);
    }
};

TEST_CASE("a finishing is available when some usable medium, built-in or of the library, takes it") {
    const MediaDevice test;
    // The library row is there already, but no slot stands behind it yet to lend it abilities.
    CHECK_FALSE(test.Available("STAPLE"));

    // The library's paper stands for the switched-on paper of its weight, which need not be usable itself.
    EnablePaperType(test.device(), MediaId::Plain, 60, 105);
    FindPaperTypeSlot(test.device(), MediaId::Plain)->abilities = MediaAbility::Staple;
    // Emptying the enabled set leaves the slot and its Staple ability in place, so the yes that
    // follows can come only through the library row.
    test.device().enabledMedia = {};
    CHECK(test.Available("STAPLE"));
    CHECK_FALSE(test.Available("PUNCH"));
    CHECK_FALSE(test.Available("NO_SUCH_FINISHING"));
    CHECK_FALSE(test.Available(""));
    // A set that also holds the rows yet to come asks only of the rows there are.
    test.device().enabledMedia = MediaSet::All();
    CHECK_FALSE(test.Available("PUNCH"));
    test.device().enabledMedia = {};

    // Tab paper alone never makes stapled groups, whatever it can do.
    test.Offer(MediaId::Tab, MediaAbility::Staple);
    CHECK_FALSE(test.Available("STAPLEGROUP"));
    // Recycled paper comes with no abilities at all, so what turns the answer is just that an
    // enabled medium other than tab paper now exists.
    test.Offer(MediaId::Recycled, {});
    CHECK(test.Available("STAPLEGROUP"));
}

TEST_CASE("the media that the job's pages name count as usable, unless the device has no media library") {
    const MediaDevice test;
    test.SetDeviceMedia({});
    test.Offer(MediaId::Recycled, MediaAbility::Staple);
    // Offer also switched the paper on. Taking that back leaves a slot that can staple but is not
    // enabled, so only the job's naming of it can make it count.
    test.device().enabledMedia = {};
    test.device().enabled.Set(FlagId::MediaLibrary);
    REQUIRE_FALSE(test.context().has(FeatureId::NoMediaLibrary));
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.jobMedia = {BrandId::BuiltIn, MediaId::Recycled};
    CHECK(test.Available("STAPLE"));

    // Only the pages that the paper selection prints on are asked.
    test.settings().source.selection = PaperSelection::Transparency;
    CHECK_FALSE(test.Available("STAPLE"));
    // Under this selection the interleaf paper is printed on and the job medium is not, so the
    // same medium counts again once it is named there.
    paper.interleafPaper = paper.jobMedia;
    CHECK(test.Available("STAPLE"));

    // Nothing but the flag changes here: the interleaf paper still names a medium that staples,
    // and the answer still becomes no.
    test.device().enabled.Clear(FlagId::MediaLibrary);
    REQUIRE(test.context().has(FeatureId::NoMediaLibrary));
    CHECK_FALSE(test.Available("STAPLE"));
}

TEST_CASE("between transparencies goes only a medium that can be put there") {
    const MediaDevice test;
    test.SetDeviceMedia({});
    test.Offer(MediaId::Recycled, {});
    CHECK_FALSE(test.Available("INTERLEAF"));
    test.Offer(MediaId::Recycled, MediaAbility::Interleaf);
    CHECK(test.Available("INTERLEAF"));
}

TEST_CASE("an enabled medium of the library is asked for all of the abilities, and tab paper can be left out") {
    const MediaDevice test;
    test.SetDeviceMedia({});
    test.Offer(MediaId::Tab, {MediaAbility::Staple, MediaAbility::Duplex});
    // The catalog is made once and asked again after later changes to the slots and the enabled
    // set, so its answers must follow the device record and not a copy taken here.
    const MediaCatalog catalog(test.context());
    using enum MediaCatalog::Tabs;
    CHECK(catalog.HasEnabledDeviceMediaWithAbility(MediaAbility::Staple));
    CHECK(catalog.HasEnabledDeviceMediaWithAbility({MediaAbility::Staple, MediaAbility::Duplex}));
    CHECK_FALSE(catalog.HasEnabledDeviceMediaWithAbility({MediaAbility::Staple, MediaAbility::Punch}));
    CHECK_FALSE(catalog.HasEnabledDeviceMediaWithAbility(MediaAbility::Staple, Excluded));
    // With tabs excluded, an empty ability set asks whether an enabled medium other than tab paper
    // exists: no while there is only tab paper, yes once plain paper is offered. Without the
    // exclusion the empty set stays a no.
    CHECK_FALSE(catalog.HasEnabledDeviceMediaWithAbility({}, Excluded));
    // No ability asked is no question, whatever is enabled.
    CHECK_FALSE(catalog.HasEnabledDeviceMediaWithAbility({}));

    test.Offer(MediaId::Plain, MediaAbility::Duplex);
    CHECK(catalog.HasEnabledDeviceMediaWithAbility({}, Excluded));
    CHECK(catalog.HasEnabledDeviceMediaWithAbility(MediaAbility::Duplex, Excluded));
    CHECK_FALSE(catalog.HasEnabledDeviceMediaWithAbility({}));
    // A medium that is not enabled counts for nothing, whatever its slot can do.
    test.device().enabledMedia.Assign(MediaId::Plain, false);
    CHECK_FALSE(catalog.HasEnabledDeviceMediaWithAbility(MediaAbility::Duplex, Excluded));
}

TEST_CASE("a booklet with a second page needs a medium that is both stitched and printed on both sides") {
    const MediaDevice test;
    test.settings().source.selection = PaperSelection::FirstSecondAndLast;
    // Between them the two papers have both abilities, but neither has both, so abilities must not
    // be added up across media.
    test.Offer(MediaId::Plain, MediaAbility::SaddleStitch);
    test.Offer(MediaId::Recycled, MediaAbility::Duplex);
    CHECK_FALSE(test.Available("CENTER"));
    test.Offer(MediaId::Recycled, {MediaAbility::Duplex, MediaAbility::SaddleStitch});
    CHECK(test.Available("CENTER"));
}

TEST_CASE("the check of every chosen finishing leaves tab paper out while the job is sorted into sets") {
    const MediaDevice test;
    // Tab paper gets more abilities than plain paper does later, so the first no cannot come from
    // an ability it lacks. Two-sided printing is what makes Duplex necessary.
    test.Offer(MediaId::Tab, {MediaAbility::Duplex, MediaAbility::Staple});
    test.Select(SettingId::PrintingSides, "TWOSIDED");
    test.Select(SettingId::FinishingMethod, "OFF");
    CHECK_FALSE(test.Available("CHECKALL"));
    test.Offer(MediaId::Plain, MediaAbility::Duplex);
    CHECK(test.Available("CHECKALL"));
}

TEST_CASE("the check of every chosen finishing needs a medium that takes each fold and the turn") {
    // One chosen setting and the abilities that are enough for a medium to pass with it.
    struct Case {
        SettingId id;
        const char* keyword;  // none for a switch turned on
        Flags<MediaAbility> needs;
    };
    using enum MediaAbility;
    for (const Case row : {
             Case{SettingId::Fold, "CFOLD", CFold},
             Case{SettingId::Fold, "ZFOLD", ZFold},
             Case{SettingId::Fold, "FOUR", FourFold},
             Case{SettingId::Fold, "MIDDLE", HalfFold},
             Case{SettingId::Fold, "ACCORDION", AccordionFold},
             Case{SettingId::CenterFold, "FOLD", {SaddleStitch, SaddleStitchOther}},
             Case{SettingId::Rotate, nullptr, Rotate},
         }) {
        CAPTURE(row.keyword);
        // A new device for each row keeps the fold or turn chosen in one row from being asked for
        // in the next.
        const MediaDevice test;
        test.SetDeviceMedia({});
        // Two-sided printing would ask for Duplex too, and then the abilities in the row would not
        // be enough for the second check.
        test.Select(SettingId::PrintingSides, "ONESIDED");
        row.keyword ? test.Select(row.id, row.keyword) : test.Switch(row.id, true);
        test.Offer(MediaId::Plain, {});
        CHECK_FALSE(test.Available("CHECKALL"));
        test.Offer(MediaId::Plain, row.needs);
        CHECK(test.Available("CHECKALL"));
    }
}

TEST_CASE("a fold is asked of the media only in the classes that keep fold abilities for them") {
    // Whether a product class asks the media about each fold. In class 1083 the medium without
    // abilities passes ZFOLD, which is not asked, but fails CFOLD, which is.
    struct Case {
        uint32_t productClass;
        bool zFoldAsked;
        bool cFoldAsked;
    };
    const MediaDevice test;
    test.SetDeviceMedia({});
    test.Offer(MediaId::Plain, {});
    ProductClass& productClass = test.context().core().editableDriverData()->productClass;
    // The class is changed through a reference into the driver data, so the old value is copied
    // here and put back on leaving the scope, even by an exception. Being declared after `test`,
    // this runs before `test` is destroyed.
    const ScopeExit restore{[&productClass, original = productClass] { productClass = original; }};
    for (const Case row :
         {Case{5001, false, false}, Case{5002, true, true}, Case{5011, true, true}, Case{1095, true, true},
          Case{1083, false, true}, Case{1079, false, true}, Case{1084, false, false}}) {
        CAPTURE(row.productClass);
        productClass = ProductClass{row.productClass};
        // A medium that takes no fold passes where nothing is asked of it.
        CHECK(test.Available("ZFOLD") != row.zFoldAsked);
        CHECK(test.Available("CFOLD") != row.cFoldAsked);
    }
}

TEST_CASE("the check of every chosen finishing passes over the settings that the sheet does not have") {
    MediaDevice test;
    // The sheet is rebuilt with AvailableMedia as its only item, so there are no side, fold or
    // finishing settings to read. CHECKALL has to take their absence as nothing chosen, not as a
    // failure.
    test.Rebuild(std::span(&PCSvOnOff_AvailableMedia, 1));
    CHECK(test.Available("CHECKALL"));
}

TEST_CASE("the media of a page are asked what they are and what they take") {
    const MediaDevice test;
    // The first word of a check picks the choice that is asked: FIRST and COVER read
    // firstPageMedia, OTHER and PAPERTYPE read jobMedia, and TABINSERT reads tabMedia.
    PdlPaperSettings& paper = test.settings().pdl.paper;
    // doctest runs the whole test case again for each subcase, so each one starts from a fresh
    // device with plain paper that can do nothing.
    test.Offer(MediaId::Plain, {});

    SUBCASE("whether the medium is one of the library's, which always succeeds") {
        paper.firstPageMedia = kLibraryPaper;
        // ON and OFF are both values, so the text has to be compared; has_value alone would take
        // OFF for a yes. A medium found in no row gives no value at all.
        CHECK(test.Check({"FIRST", "CHK_REVERSE"}) == "ON");
        paper.firstPageMedia = kPlain;
        CHECK(test.Check({"FIRST", "CHK_REVERSE"}) == "OFF");
        paper.firstPageMedia = {BrandId{3}, MediaId{99}};
        CHECK_FALSE(test.Check({"FIRST", "CHK_REVERSE"}));
    }
    SUBCASE("a failed offset check is noted in the record, and a later one that passes clears it") {
        paper.jobMedia = kPlain;
        // This question also writes: its result is left in NoOffset, so asking it changes the
        // job's record.
        CHECK_FALSE(test.Check({"OTHER", "SHIFT"}));
        CHECK(paper.flags.has(PaperFlag::NoOffset));
        FindPaperTypeSlot(test.device(), MediaId::Plain)->abilities = MediaAbility::Offset;
        CHECK(test.Check({"OTHER", "SHIFT"}));
        CHECK_FALSE(paper.flags.has(PaperFlag::NoOffset));
    }
    SUBCASE("a tab-paper cover is never stapled as a group") {
        // Tab paper is given Staple so that the refusal comes from the kind of medium and not from
        // its abilities.
        test.Offer(MediaId::Tab, MediaAbility::Staple);
        paper.firstPageMedia = kTab;
        CHECK_FALSE(test.Check({"COVER", "STAPLEGROUP"}));
        CHECK(test.Check({"COVER", "INDEXTAB_2"}));
        CHECK_FALSE(test.Check({"COVER", "TRANSPARENCY"}));
    }
    SUBCASE("tab paper is asked about only while tabs are inserted") {
        test.settings().source.selection = PaperSelection::AllPages;
        CHECK(test.Check({"INTERLEAF", "STAPLE"}));
        test.settings().source.selection = PaperSelection::InsertSheets;
        // The choice is given as number 2, while the answer follows the slot of Tab2: it turns to
        // yes only when that slot gains Staple.
        paper.inserts.Set(InsertFlag::Tabs);
        paper.tabMedia = {BrandId::BuiltIn, MediaId{2}};
        test.Offer(MediaId::Tab2, {});
        CHECK_FALSE(test.Check({"TABINSERT", "STAPLE"}));
        FindPaperTypeSlot(test.device(), MediaId::Tab2)->abilities = MediaAbility::Staple;
        CHECK(test.Check({"TABINSERT", "STAPLE"}));
    }
    SUBCASE("a library medium is judged by its row, whether or not the device tells its library's types apart") {
        for (const bool detects : {false, true}) {
            CAPTURE(detects);
            test.device().enabled.Assign(FlagId::DetectType2, detects);
            // The pass before ended with Staple on this slot, so the abilities are emptied again
            // before anything is asked.
            test.Offer(MediaId::Plain, {});
            paper.firstPageMedia = {BrandId{3}, MediaId{99}};  // that the device no longer lists
            CHECK_FALSE(test.Check({"FIRST", "STAPLE"}));
            CHECK_FALSE(test.Check({"FIRST", "INDEXTAB"}));

            paper.firstPageMedia = kLibraryPaper;  // which stands for the plain paper
            // NoOffset may still be set from the first pass. Without clearing it, the later check
            // of the flag would hold even if the SHIFT question had not written it.
            paper.flags.Clear(PaperFlag::NoOffset);
            CHECK_FALSE(test.Check({"FIRST", "STAPLE"}));
            CHECK_FALSE(test.Check({"FIRST", "SHIFT"}));
            CHECK(paper.flags.has(PaperFlag::NoOffset));
            FindPaperTypeSlot(test.device(), MediaId::Plain)->abilities = MediaAbility::Staple;
            CHECK(test.Check({"FIRST", "STAPLE"}));
        }
    }
    SUBCASE("no medium on a single-function device is left to it") {
        paper.jobMedia = {};
        // From here only the device kind changes, so the empty choice passes on one kind and fails
        // on the other for that reason alone.
        test.device().kind = DeviceKind::Sfp;
        CHECK(test.Check({"PAPERTYPE", "AUTO"}));
        CHECK(test.Check({"PAPERTYPE", "PUNCH"}));
        test.device().kind = DeviceKind::Mfp;
        CHECK_FALSE(test.Check({"PAPERTYPE", "AUTO"}));
    }
    SUBCASE("no medium on a multifunction device is one that the device picks, which takes any finishing") {
        paper.firstPageMedia = {};
        CHECK(test.Check({"FIRST", "PUNCH"}));
        CHECK(test.Check({"FIRST", "ZFOLD"}));
        // Finishings pass because the device may still pick a medium that suits, but a question
        // about what the medium is has nothing to answer it.
        CHECK_FALSE(test.Check({"FIRST", "INDEXTAB"}));
        CHECK_FALSE(test.Check({"FIRST", "CHK_REVERSE"}));
        // A named medium is judged by itself. The constructor removed the envelope's slot, so
        // nothing vouches for punching it.
        paper.firstPageMedia = {BrandId::BuiltIn, MediaId::Envelope};
        CHECK_FALSE(test.Check({"FIRST", "PUNCH"}));
    }
    SUBCASE("the body of a stitched booklet is asked as an inner page, its cover as the outside") {
        REQUIRE(test.context().has(FeatureId::SaddleStitchOtherPages));
        // Both pages name the same paper with one ability, so the answers can differ only by the
        // page word and the finishing asked.
        paper.firstPageMedia = paper.jobMedia = kPlain;
        FindPaperTypeSlot(test.device(), MediaId::Plain)->abilities = MediaAbility::SaddleStitchOther;
        CHECK(test.Check({"PAPERTYPE", "CENTERFOLD"}));
        CHECK(test.Check({"OTHER", "CENTERFOLD"}));
        CHECK_FALSE(test.Check({"FIRST", "CENTERFOLD"}));
        CHECK_FALSE(test.Check({"OTHER", "CENTER_FOLDONLY"}));
    }
    SUBCASE("a narrow custom size needs a medium heavy enough to be fed narrow") {
        paper.jobMedia = kPlain;
        PaperDescriptor& output = test.settings().page.outputPaper;
        output.size = PaperCode::Custom;
        output.extent.width = 800;
        // The custom size is added to the slot, here and for the labels and envelopes below, so
        // that an unsupported size cannot be the reason for a no.
        FindPaperTypeSlot(test.device(), MediaId::Plain)->sizes.Add(PaperCode::Custom);
        CHECK(test.Check({"OTHER", "CHK_PAPERTYPE"}));
        // The device weighs only when its check is there and switched on.
        test.device().details.userPaperWeightCheck = DetailMode::Mode1;
        CHECK(test.Check({"OTHER", "CHK_PAPERTYPE"}));
        test.device().enabled.Set(FlagId::UserPaperWeightCheck);
        test.device().details.userPaperWeightCheck = DetailMode::Off;
        CHECK(test.Check({"OTHER", "CHK_PAPERTYPE"}));
        test.device().details.userPaperWeightCheck = DetailMode::Mode1;
        CHECK_FALSE(test.Check({"OTHER", "CHK_PAPERTYPE"}));
        // A width of zero must not be taken for the narrowest sheet: it passes although the weight
        // check is fully on.
        output.extent.width = 0;  // not known
        CHECK(test.Check({"OTHER", "CHK_PAPERTYPE"}));
        output.extent.width = 800;
        // Labels and envelopes are never weighed, even light ones.
        for (const MediaId media : {MediaId::Labels, MediaId::Envelope}) {
            CAPTURE(std::to_underlying(media));
            // These are given 50 and 60, less than plain paper's 60 and 105, and pass at the very
            // width where plain paper was refused.
            EnablePaperType(test.device(), media, 50, 60);
            FindPaperTypeSlot(test.device(), media)->sizes.Add(PaperCode::Custom);
            paper.jobMedia = {BrandId::BuiltIn, media};
            CHECK(test.Check({"OTHER", "CHK_PAPERTYPE"}));
        }
        paper.jobMedia = kPlain;
        // Compared with the refused case only the width differs, so the limit lies between 800 and
        // 900.
        output.extent.width = 900;
        CHECK(test.Check({"OTHER", "CHK_PAPERTYPE"}));
    }
    CHECK_FALSE(test.Check({"NO_SUCH_PAGE", "STAPLE"}));
    CHECK_FALSE(test.Check({"FIRST", "NO_SUCH_CHECK"}));
    CHECK_FALSE(test.Check({"FIRST"}));
}

TEST_CASE("the weights that the device last reported stand for those of its type, unless the type was reset since") {
    const MediaDevice test;
    EnablePaperType(test.device(), MediaId::Plain, 60, 105);
    const DeviceMediaStore store(test.printer(), test.context().driverData().pdl.code, test.context().printerName());
    const RegistryKey cache = RegistryKey::Create(HKEY_CURRENT_USER, store.keyPath());
    const auto weightOfPlain = [&] {
        MediaCatalog catalog(test.context());
        // Rows read earlier are dropped on each call; otherwise a weight written to the registry
        // since the last call might not be seen.
        catalog.ForgetDeviceMedia();
        const auto row = catalog.FindRow(kPlain);
        REQUIRE(row);
        return row->weight;
    };
    // Read before this test writes any weights, so it is the value to fall back to in the checks
    // below.
    const uint16_t ofType = weightOfPlain();

    BuiltInMediaWeights fetched;
    // Each entry starts as having no weight, so that only plain paper is given one. The array is
    // indexed by the position of the paper type, not by its MediaId.
    std::ranges::fill(fetched.weights, BuiltInMediaWeights::kNoWeight);
    const size_t plain = *FindPaperTypeIndex(MediaId::Plain);
    fetched.weights[plain] = 99;
    REQUIRE(cache.WriteBinary(media_value::kWeights, BytesOf(fetched)));
    // The stored time equals the reset time, and that still counts as current.
    SYSTEMTIME when = test.device().resetTime;
    REQUIRE(cache.WriteBinary(media_value::kWeightsTime, BytesOf(when)));
    CHECK(weightOfPlain() == 99);

    fetched.weights[plain] = BuiltInMediaWeights::kNoWeight;  // a row the device gave no weight for
    REQUIRE(cache.WriteBinary(media_value::kWeights, BytesOf(fetched)));
    CHECK(weightOfPlain() == ofType);

    fetched.weights[plain] = 99;
    // A stored value one byte short of the structure is not used in part; the weight of the type
    // stands.
    REQUIRE(cache.WriteBinary(media_value::kWeights, BytesOf(fetched).first(sizeof(fetched) - 1)));
    CHECK(weightOfPlain() == ofType);

    // The full value is written again so that only the time is in question next. Moving the reset
    // a year past the stored time makes the weights outdated.
    REQUIRE(cache.WriteBinary(media_value::kWeights, BytesOf(fetched)));
    test.device().resetTime.wYear = static_cast<WORD>(when.wYear + 1);
    CHECK(weightOfPlain() == ofType);
}

}  // namespace
}  // namespace velmo
