// The paper source items together with the shipped rules.

#include <doctest/doctest.h>

#include <algorithm>
#include <utility>

#include "device/media/PaperTypes.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

using Id = SettingId;

// Visibility and greying are two separate answers here. The device's ManualDuplex flag decides
// whether the item is visible, and the job then decides whether it is enabled, so the flag is
// tested first and the jobs after it.
TEST_CASE("manual two-sided printing is offered only for one-sided jobs fed by hand from one source") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE_FALSE(test.device().enabled.has(FlagId::ManualDuplex));
    CHECK_FALSE(test.item(Id::ManualTwoSided).visible());

    test.device().enabled.Set(FlagId::ManualDuplex);
    test.Reopen();
    struct Case {
        const char* selection;
        const char* source;
        const char* sides;
        bool offered;
    };
    const Case cases[] = {
        {"ALLPAGES", "MANUAL", "ONESIDED", true},   {"ALLPAGES", "CASSETTE1", "ONESIDED", false},
        {"ALLPAGES", "MANUAL", "TWOSIDED", false},  {"ALLPAGES", "MANUAL", "BOOKLET", false},
        {"FIRSTLAST", "MANUAL", "ONESIDED", false},
    };
    // Each round goes back to the combination that offers the item and switches it on. A refused
    // case therefore has to show the flag being dropped, and not merely a flag that was never set.
    for (const Case& job : cases) {
        const std::string what = std::string(job.selection) + " from " + job.source + ", " + job.sides;
        CAPTURE(what);
        test.Select(Id::PaperSelection, "ALLPAGES");
        test.Select(Id::AllPagesSource, "MANUAL");
        test.Select(Id::PrintingSides, "ONESIDED");
        test.Switch(Id::ManualTwoSided, true);
        REQUIRE(test.settings().pdl.paper.flags.has(PaperFlag::ManualTwoSided));

        test.Select(Id::AllPagesSource, job.source);
        test.Select(Id::PrintingSides, job.sides);
        // For FIRSTLAST the source and the sides repeat the starting values MANUAL and ONESIDED,
        // so this change of selection has to clear the flag by itself. In the CASSETTE1 row it is
        // the source that does so.
        test.Select(Id::PaperSelection, job.selection);
        CHECK(test.item(Id::ManualTwoSided).enabled() == job.offered);
        // Greying alone would let the job go on printing by hand behind a control that the user
        // cannot reach, so the bit in the record is held to the same expectation.
        CHECK(test.settings().pdl.paper.flags.has(PaperFlag::ManualTwoSided) == job.offered);
    }

    // A device that takes the sheets back from where it likes turns them from any drawer.
    test.device().enabled.Set(FlagId::PaperSourceNs);
    // The device record is changed first and the page reopened after it, so that the items are
    // judged by the new flag. The job below is the second row of the table, CASSETTE1 with
    // ONESIDED and ALLPAGES, which was refused without it.
    test.Reopen();
    test.Select(Id::AllPagesSource, "CASSETTE1");
    test.Select(Id::PrintingSides, "ONESIDED");
    test.Select(Id::PaperSelection, "ALLPAGES");
    CHECK(test.item(Id::ManualTwoSided).enabled());
}

/// Prints on A4, as the page is.
void PrintOnA4(const TestSettings& test) {
    // Callers later change only PageSize, to A5 or ENV_C5, and expect the paper types to follow.
    // That rests on the output size having been left to the page here.
    test.Select(Id::OutputSize, "DRAFT");
    test.Select(Id::PageSize, "A4");
}

TEST_CASE("the method is chosen only where no source stands beside the type, and only for the pages it serves") {
    const TestSettings test(DeviceModel::Colour);
    test.Select(Id::PaperSelection, "INSERTSHEET");
    REQUIRE(test.item(Id::PaperMethod).enabled());
    test.Select(Id::PaperMethod, "PAPERTYPE");
    // ByPaperType is itself a value of the source, so choosing the type as the method replaces the
    // default source. The text pages then have no source left to choose, and their item is greyed.
    CHECK(test.settings().defaultSource() == PaperSource::ByPaperType);
    CHECK_FALSE(test.item(Id::TextPaperSource).enabled());

    // Two pages of their own keep the method as it is, greyed.
    test.Select(Id::PaperSelection, "FIRSTLAST");
    CHECK_FALSE(test.item(Id::PaperMethod).enabled());
    CHECK(test.value(Id::PaperMethod) == "PAPERTYPE");
    // The kept method still applies. With PAPERTYPE in force the source of the other pages stays
    // greyed, as that of the text pages was.
    CHECK_FALSE(test.item(Id::OtherPageSource).enabled());

    // For all pages, source and type stand side by side.
    test.Select(Id::PaperSelection, "ALLPAGES");
    CHECK_FALSE(test.item(Id::PaperMethod).enabled());
    // The method is greyed as it was for FIRSTLAST, but here its value changes as well. It goes
    // back to PAPERSELECTION, and the default source has to leave ByPaperType with it before
    // AllPagesSource can be used.
    CHECK(test.value(Id::PaperMethod) == "PAPERSELECTION");
    CHECK(test.settings().defaultSource() != PaperSource::ByPaperType);
    CHECK(test.item(Id::AllPagesSource).enabled());
}

// A refusal can arise in two ways: from a setting changed while the page is open, or from a device
// record changed between two openings. After either one the row must be greyed and a job that
// holds TRANSPARENCY moved to AllPages.
TEST_CASE("a paper selection that the device or the size refuses is greyed, and a chosen one returns to all pages") {
    SUBCASE("transparencies on a size other than letter and A4") {
        const TestSettings test(DeviceModel::Colour);
        PrintOnA4(test);
        REQUIRE(Offers(test, Id::PaperSelection, "TRANSPARENCY"));
        test.Select(Id::PaperSelection, "TRANSPARENCY");
        test.Select(Id::PageSize, "A5");
        CHECK_FALSE(Offers(test, Id::PaperSelection, "TRANSPARENCY"));
        CHECK(test.settings().source.selection == PaperSelection::AllPages);
    }
    SUBCASE("transparencies where their paper type is switched off") {
        TestSettings test(DeviceModel::Colour);
        PrintOnA4(test);
        test.Select(Id::PaperSelection, "TRANSPARENCY");
        REQUIRE(test.settings().source.selection == PaperSelection::Transparency);
        // The slot is switched off in the device record while the job still holds TRANSPARENCY, so
        // the return to all pages is the work of the Reopen that follows.
        FindPaperTypeSlot(test.device(), MediaId::Transparency)->on = 0;
        test.Reopen();
        CHECK_FALSE(Offers(test, Id::PaperSelection, "TRANSPARENCY"));
        CHECK(test.settings().source.selection == PaperSelection::AllPages);
    }
    SUBCASE("inserted sheets on a single-function device") {
        const TestSettings test(DeviceModel::Mono);
        CHECK_FALSE(Offers(test, Id::PaperSelection, "INSERTSHEET"));
        // FIRSTLAST is the counterpart: it shows that the refusal concerns INSERTSHEET and not the
        // whole list.
        CHECK(Offers(test, Id::PaperSelection, "FIRSTLAST"));
    }
}

TEST_CASE("the job's paper type on a single-function device is one that the size takes, in every paper selection") {
    const TestSettings test(DeviceModel::Mono);
    PrintOnA4(test);
    REQUIRE(Offers(test, Id::PaperType, "PASTEBOARD"));
    test.Select(Id::PaperType, "PASTEBOARD");

    for (const char* selection : {"ALLPAGES", "FIRSTLAST"}) {
        CAPTURE(selection);
        test.Select(Id::PaperSelection, selection);
        test.Select(Id::PageSize, "ENV_C5");
        CHECK(test.value(Id::PaperType) == "ENVELOPE");
        CHECK_FALSE(Offers(test, Id::PaperType, "PASTEBOARD"));
        // PRINTERDEFAULT is no way round the size either. On the envelope the type has to be
        // named, so both the old choice and the printer's own are refused and ENVELOPE is left as
        // the value.
        CHECK_FALSE(Offers(test, Id::PaperType, "PRINTERDEFAULT"));

        test.Select(Id::PageSize, "A4");
        CHECK(Offers(test, Id::PaperType, "PASTEBOARD"));
        // Chosen again so that the FIRSTLAST round, too, starts from a type that the envelope
        // refuses. Otherwise it would start from whatever the return to A4 had left.
        test.Select(Id::PaperType, "PASTEBOARD");
    }
}

TEST_CASE("the paper types of the pages are those that take the finishing that the job asks for") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Clear(FlagId::MediaLibrary);  // so that the page itself lists the types
    test.Reopen();
    // One side and SORT ask nothing that vellum cannot do, so VELLUM_1 can be chosen for the first
    // page before the stapling takes it away.
    test.Select(Id::PrintingSides, "ONESIDED");
    test.Select(Id::FinishingMethod, "SORT");
    test.Select(Id::PaperSelection, "FIRSTLAST");
    test.Select(Id::FirstPageType, "VELLUM_1");

    // Vellum, film and magnetic sheets cannot be stapled.
    test.Select(Id::FinishingMethod, "STAPLE");
    // Finishing applies to the whole job, so the lists of the first, the other and the last pages
    // lose the same three media, although vellum was chosen for the first page alone. PLANE shows
    // that the lists were not simply emptied.
    for (const SettingId id : {Id::FirstPageType, Id::OtherPageType, Id::LastPageType}) {
        INFO(std::to_underlying(id));
        for (const char* medium : {"VELLUM_1", "TRANSPARENT_FILM", "MAGNETIC"}) CHECK_FALSE(Offers(test, id, medium));
        CHECK(Offers(test, id, "PLANE"));
    }
    CHECK(test.value(Id::FirstPageType) != "VELLUM_1");

    test.Select(Id::FinishingMethod, "SORT");
    // The finishing of the moment decides about the row, which is not lost for good: with SORT it
    // is offered again.
    CHECK(Offers(test, Id::FirstPageType, "VELLUM_1"));
}

TEST_CASE("where the media library gives the paper types, an envelope is printed on its own type") {
    const TestSettings test(DeviceModel::Colour);
    // A reference into the record, so it shows the new type after each Select without being
    // fetched again.
    MediaChoice& medium = test.settings().pdl.paper.jobMedia;
    test.Select(Id::PageSize, "A4");
    medium = {BrandId::BuiltIn, MediaId::Heavy};
    struct Case {
        const char* size;
        MediaId media;
    };
    // The cases run in order, each starting from what the one before left. Heavy becomes Envelope
    // at ENV_C5, and A4 then gives PrinterDefault and not Heavy, because the type from before the
    // envelope is not brought back.
    for (const Case change : {Case{"ENV_C5", MediaId::Envelope}, Case{"A4", MediaId::PrinterDefault},
                              Case{"JENV_YOU4", MediaId::Envelope}, Case{"LETTER", MediaId::PrinterDefault}}) {
        INFO(change.size);
        test.Select(Id::PageSize, change.size);
        CHECK(medium.media == change.media);
    }
}

TEST_CASE("a single-function device feeds all pages from a source that takes the size, or lets the printer choose") {
    const TestSettings test(DeviceModel::Mono);
    test.Select(Id::PageSize, "A4");
    test.Select(Id::AllPagesSource, "CASSETTE1");
    test.Select(Id::PageSize, "JENV_YOU4");
    CHECK(test.value(Id::AllPagesSource) != "CASSETTE1");
    // Either value satisfies the rule: MANUAL as a source that takes the envelope, AUTO as the
    // printer's own choice. The extra parentheses are needed because doctest cannot take an
    // expression with || apart.
    CHECK((test.value(Id::AllPagesSource) == "AUTO" || test.value(Id::AllPagesSource) == "MANUAL"));
}

/// A device whose page lists the paper types, where the job turns to transparencies on A4.
struct TransparencyJob : TestSettings {
    // Prepares the device only. The job is not yet on transparencies, so that a test can change
    // the device record further before it calls Open.
    TransparencyJob() : TestSettings(DeviceModel::Colour) {
        device().enabled.Clear(FlagId::MediaLibrary);
        Reopen();
    }

    // Changes to the device have to be made before this call, whose Reopen takes them up. A4, one
    // side and SORT come before the selection, since TRANSPARENCY has to be offered at the moment
    // it is chosen; the REQUIRE stops a test whose job never got there.
    void Open() {
        Reopen();
        PrintOnA4(*this);
        Select(Id::PrintingSides, "ONESIDED");
        Select(Id::FinishingMethod, "SORT");
        Select(Id::PaperSelection, "TRANSPARENCY");
        REQUIRE(settings().source.selection == PaperSelection::Transparency);
    }

    // Reads the record and not the list, so a test learns what the job holds whichever row is
    // shown.
    MediaId interleaf() const { return settings().pdl.paper.interleafPaper.media; }
};

TEST_CASE("the printer chooses the paper type only while all pages are alike") {
    struct Case {
        const char* selection;
        SettingId list;  // of the pages without paper of their own
    };
    const Case cases[] = {
        {"FIRSTLAST", Id::OtherPageType},
        {"FIRST2NDLAST", Id::OtherPage2ndType},
        {"INSERTSHEET", Id::TextPaperType},
    };
    for (const Case& job : cases) {
        CAPTURE(std::string(job.selection));
        TransparencyJob test;
        test.Select(Id::PaperSelection, "ALLPAGES");
        REQUIRE(Offers(test, Id::AllPagesType, "PRINTERDEFAULT"));
        // The printer's choice is put in force first, so that the change of selection meets a job
        // that uses it. It must then be gone from the list that the row names, and return once all
        // pages are alike again.
        test.Select(Id::AllPagesType, "PRINTERDEFAULT");

        test.Select(Id::PaperSelection, job.selection);
        CHECK_FALSE(Offers(test, job.list, "PRINTERDEFAULT"));
        // Refusing the row is not enough; the value left in the list has to pass validation too.
        CHECK(ValidationKeeps(test, job.list));

        test.Select(Id::PaperSelection, "ALLPAGES");
        CHECK(Offers(test, Id::AllPagesType, "PRINTERDEFAULT"));
    }
}

TEST_CASE("the interleaf sheets are of a paper type that takes all the finishing of the job") {
    struct Change {
        SettingId id;
        const char* value;
    };
    struct Case {
        Change refused;  // by recycled paper, which lacks the ability
        MediaAbility lacked;
        // Takes back the refused change and nothing else, so recycled paper has to return while
        // the other requirement still stands.
        Change undone;
        Change another;
    };
    const Case cases[] = {
        {{Id::FinishingMethod, "STAPLE"}, MediaAbility::Staple, {Id::FinishingMethod, "SORT"}, {Id::Punch, "ON"}},
        {{Id::Punch, "ON"}, MediaAbility::Punch, {Id::Punch, "NONE"}, {Id::FinishingMethod, "STAPLE"}},
        {{Id::PrintingSides, "TWOSIDED"}, MediaAbility::Duplex, {Id::PrintingSides, "ONESIDED"}, {Id::Punch, "ON"}},
    };
    for (const Case& job : cases) {
        CAPTURE(std::string(job.refused.value));
        TransparencyJob test;
        // The ability is taken away before Open, so the page opens with a recycled paper that has
        // lost this one. In the first row that is Staple, and punching, asked for later, must not
        // be what refuses the paper.
        FindPaperTypeSlot(test.device(), MediaId::Recycled)->abilities.Clear(job.lacked);
        test.Open();
        REQUIRE(Offers(test, Id::InterleafType, "RECYCLED"));
        test.Select(Id::InterleafType, "RECYCLED");

        const auto make = [&](const Change& change) {
            test.Select(change.id, change.value);
            // A change that some other rule refused would leave the job as it was, and the checks
            // after it would prove nothing.
            REQUIRE(test.value(change.id) == change.value);
        };
        make(job.refused);
        CHECK_FALSE(Offers(test, Id::InterleafType, "RECYCLED"));
        CHECK(test.interleaf() != MediaId::Recycled);
        CHECK(ValidationKeeps(test, Id::InterleafType));

        // A further requirement leaves the first one standing, and the list is drawn again.
        test.item(Id::InterleafType).Redraw(nullptr, Refresh::Change);
        make(job.another);
        CHECK(test.item(Id::InterleafType).needsRedraw());
        CHECK_FALSE(Offers(test, Id::InterleafType, "RECYCLED"));
        CHECK(ValidationKeeps(test, Id::InterleafType));

        // In the first row the job was stapled, then punched as well, and SORT now ends the
        // stapling alone. RECYCLED is offered again with the punching still on, which shows that
        // each requirement is held against its own ability.
        make(job.undone);
        CHECK(Offers(test, Id::InterleafType, "RECYCLED"));
    }
}

TEST_CASE("the paper type of all pages is one that takes the finishing of the job") {
    TransparencyJob test;
    FindPaperTypeSlot(test.device(), MediaId::Recycled)->abilities.Clear(MediaAbility::Staple);
    test.Open();
    // Open leaves the job on TRANSPARENCY, where the list of all pages is not the one in use, so
    // the selection is changed before the list is asked.
    test.Select(Id::PaperSelection, "ALLPAGES");
    REQUIRE(Offers(test, Id::AllPagesType, "RECYCLED"));
    test.Select(Id::FinishingMethod, "STAPLE");
    REQUIRE(test.value(Id::FinishingMethod) == "STAPLE");
    CHECK_FALSE(Offers(test, Id::AllPagesType, "RECYCLED"));
    test.Select(Id::FinishingMethod, "SORT");
    CHECK(Offers(test, Id::AllPagesType, "RECYCLED"));
}

TEST_CASE("the interleaf sheets' paper type is offered only where the device has plain or recycled paper") {
    TransparencyJob test;
    // The whole set is switched off and Recycled7 alone switched on again, which shows that a
    // single medium of kInterleafMedia is enough to bring up the item.
    for (const MediaId media : kInterleafMedia) test.device().enabledMedia.Assign(media, false);
    test.device().enabledMedia.Assign(MediaId::Recycled7, true);
    test.Open();
    CHECK(test.item(Id::InterleafType).visible());

    test.device().enabledMedia.Assign(MediaId::Recycled7, false);
    test.Open();
    CHECK_FALSE(test.item(Id::InterleafType).visible());
    // Only the type goes away. The sheets still have to be fed from somewhere, so their source
    // stays visible.
    CHECK(test.item(Id::InterleafSource).visible());
}

TEST_CASE("a single-function printer offers interleaf sheets of the paper types that it has, after any finishing") {
    const TestSettings test(DeviceModel::Mono);
    REQUIRE(test.context().has(FeatureId::SfpPaperTypePerPage));
    PrintOnA4(test);
    test.Select(Id::PaperSelection, "TRANSPARENCY");
    // On the colour device above, TWOSIDED removes a type that cannot be printed on both sides.
    // Here the rows are held only against the media that the device has, with either value of the
    // sides.
    for (const char* sides : {"ONESIDED", "TWOSIDED"}) {
        CAPTURE(sides);
        test.Select(Id::PrintingSides, sides);
        for (const OptionRow& row : test.choice(Id::InterleafType).options()) {
            const MediaId media = row.value.as<MediaId>();
            CAPTURE(row.keyword);
            // PrinterDefault is let through separately, since it leaves the choice to the printer
            // and names no medium that the device would have to list.
            CHECK((media == MediaId::PrinterDefault || test.device().enabledMedia.has(media)));
        }
        CHECK(ValidationKeeps(test, Id::InterleafType));
    }
}

/// A job from the first drawer, collated, whose carbon copies come from the same drawer.
struct CarbonCopyJob : TestSettings {
    // Builds the state in which copies are offered, so that a test can take away one condition at
    // a time. PAPERSELECTION comes before CASSETTE1, as a method by paper type would leave no
    // source to name.
    CarbonCopyJob() : TestSettings(DeviceModel::Colour) {
        Select(Id::PaperSelection, "ALLPAGES");
        Select(Id::PaperMethod, "PAPERSELECTION");
        Select(Id::AllPagesSource, "CASSETTE1");
        Select(Id::FinishingMethod, "SORT");
        ChooseCopySource();
    }

    /// As the carbon copy dialog does on OK, and the page after it.
    void ChooseCopySource() const {
        // One entry is enough, and it need not be the first: with the rest of the list cleared, as
        // in the next test, index 2 alone enables the item. The record is written past the page,
        // so Reload has to follow.
        settings().pdl.paper.carbonCopySources[2] = PaperSource::Drawer1;
        Reload();
    }

    bool copies() const { return settings().pdl.paper.flags.has(PaperFlag::CarbonCopy); }
};

TEST_CASE("carbon copies are offered by a sorting device, once their sources are chosen") {
    const TestSettings mono(DeviceModel::Mono);
    CHECK_FALSE(mono.item(Id::CarbonCopy).visible());
    CHECK_FALSE(mono.item(Id::CarbonCopyDetail).visible());

    const CarbonCopyJob test;
    test.settings().pdl.paper.carbonCopySources = {};
    test.Reload();
    CHECK_FALSE(test.item(Id::CarbonCopy).enabled());
    // The detail stays enabled without any sources, because its dialog is the place to choose
    // them. Greying both would leave the user no way to get copies.
    CHECK(test.item(Id::CarbonCopyDetail).enabled());

    test.ChooseCopySource();
    REQUIRE(test.item(Id::CarbonCopy).enabled());
    test.Switch(Id::CarbonCopy, true);
    REQUIRE(test.copies());
    CHECK(ValidationKeeps(test, Id::CarbonCopy));

    // Switching them off forgets the sources, which have to be chosen again.
    test.Switch(Id::CarbonCopy, false);
    // The whole list has to be None, and not just the entry at index 2 that was set.
    CHECK(std::ranges::count(test.settings().pdl.paper.carbonCopySources, PaperSource::None) == kSourceListLength);
    CHECK_FALSE(test.item(Id::CarbonCopy).enabled());

    // Nor are they made of a paper type that the media library names for all pages.
    test.ChooseCopySource();
    test.settings().pdl.paper.jobMedia.media = MediaId::Recycled;
    test.Reload();
    CHECK_FALSE(test.item(Id::CarbonCopy).enabled());
    // Unlike the case of the missing sources, this one greys the detail too: choosing sources
    // would not help while a paper type is named.
    CHECK_FALSE(test.item(Id::CarbonCopyDetail).enabled());
    test.settings().pdl.paper.jobMedia.media = MediaId::PrinterDefault;
    test.Reload();
    // Greying does not forget the sources, as switching off does. Drawer1 at index 2 still counts,
    // so the item is enabled again without a new choice.
    CHECK(test.item(Id::CarbonCopy).enabled());

    // A source that the printer no longer offers makes no copies.
    test.settings().pdl.paper.carbonCopySources = {};
    test.settings().pdl.paper.carbonCopySources[0] = PaperSource::LargeFormat;
    test.Reload();
    CHECK_FALSE(test.item(Id::CarbonCopy).enabled());
}

TEST_CASE("carbon copies follow the paper type that an envelope size gives the pages") {
    const CarbonCopyJob test;
    test.Select(Id::PageSize, "A4");
    MediaChoice& medium = test.settings().pdl.paper.jobMedia;
    medium = {BrandId::BuiltIn, MediaId::Heavy};
    test.Reload();
    REQUIRE_FALSE(test.item(Id::CarbonCopy).enabled());

    struct Case {
        const char* size;
        bool switchOn;
        MediaId media;
        bool offered;
    };
    // One job runs through the rows in order. At A4 the copies are offered and switched on, at
    // JENV_YOU4 they are dropped, and at LETTER they stay greyed although the type is back at
    // PrinterDefault.
    for (const Case change :
         {Case{"ENV_C5", false, MediaId::Envelope, false}, Case{"A4", true, MediaId::PrinterDefault, true},
          Case{"JENV_YOU4", false, MediaId::Envelope, false}, Case{"LETTER", false, MediaId::PrinterDefault, false}}) {
        INFO(std::string(change.size));
        test.Select(Id::PageSize, change.size);
        REQUIRE(medium.media == change.media);
        CHECK(test.item(Id::CarbonCopy).enabled() == change.offered);
        // In these rows the detail follows the paper type alone. At LETTER it is enabled while the
        // copies are not, which lets the user choose the sources anew.
        CHECK(test.item(Id::CarbonCopyDetail).enabled() == (change.media == MediaId::PrinterDefault));
        if (change.switchOn) {
            test.Switch(Id::CarbonCopy, true);
            REQUIRE(test.copies());
        }
        CHECK(ValidationKeeps(test, Id::CarbonCopy));
    }
    // The envelope switched the copies off, which forgot their sources.
    CHECK_FALSE(test.copies());
}

TEST_CASE("carbon copies are greyed and dropped where validation refuses them") {
    struct Case {
        SettingId id;
        const char* value;
        bool offered;
    };
    // CASSETTE2 stays offered although the copies come from Drawer1, so the job and its copies
    // need not share a drawer. AUTO is refused, as it names no source for the pages.
    const Case cases[] = {
        {Id::PaperSelection, "FIRSTLAST", false}, {Id::AllPagesSource, "AUTO", false},
        {Id::AllPagesSource, "CASSETTE2", true},  {Id::FinishingMethod, "GROUP", false},
        {Id::FinishingMethod, "STAPLE", true},    {Id::PrintingSides, "BOOKLET", false},
        {Id::PrintingSides, "TWOSIDED", true},    {Id::MixedPaperPrint, "ON", false},
        {Id::Resolution, "SUPERFINE", false},     {Id::JobOperation, "STORE", false},
        {Id::JobOperation, "HOLD", false},        {Id::JobOperation, "SECURED", true},
    };
    for (const Case& job : cases) {
        CAPTURE(std::string(job.value));
        // A new job for each row, with the copies on before the change, so that a refusal has
        // something to drop and no row inherits another's settings.
        const CarbonCopyJob test;
        test.Switch(Id::CarbonCopy, true);
        REQUIRE(test.copies());

        // ON marks the one row that is a switch and not a list of keywords. The string_view
        // compares the text, where == between two const char pointers would compare addresses.
        if (std::string_view(job.value) == "ON") {
            test.Switch(job.id, true);
        } else {
            test.Select(job.id, job.value);
        }
        // Without this, a change that was turned down in favour of the copies would pass for one
        // that they tolerate.
        REQUIRE(test.value(job.id) == job.value);
        CHECK(test.item(Id::CarbonCopy).enabled() == job.offered);
        CHECK(test.copies() == job.offered);
        CHECK(test.item(Id::CarbonCopyDetail).enabled() == job.offered);
        CHECK(ValidationKeeps(test, Id::CarbonCopy));
    }
}

TEST_CASE("the tab position is chosen for a job whose pages are all printed on tab paper") {
    const TestSettings test(DeviceModel::Colour);
    struct Case {
        const char* selection;
        MediaId media;
        bool tabs;
    };
    // Every row sets both the selection and the medium, so the order does not matter. In the last
    // one jobMedia is tab paper, but FIRSTLAST gives some pages paper of their own, and the tab
    // position is greyed.
    const Case cases[] = {
        {"ALLPAGES", MediaId::Tab, true},
        {"ALLPAGES", MediaId::Plain, false},
        {"FIRSTLAST", MediaId::Tab, false},
    };
    for (const Case& job : cases) {
        CAPTURE(job.selection);
        CAPTURE(job.tabs);
        test.Select(Id::PaperSelection, job.selection);
        test.settings().pdl.paper.jobMedia = {BrandId::BuiltIn, job.media};
        test.Reload();
        CHECK(test.item(Id::IndexPaperButton).enabled() == job.tabs);
    }
}

TEST_CASE("the device type hides the feed units, and the options of a unit, that it cannot have") {
    TestSettings test(DeviceModel::Colour);
    FeedUnits& feed = test.device().feed;
    feed.optionCassette.hideFlags = 0x4000;  // the row of OPTIONCASSETTE_7
    // The same kind of field works at two levels: this bit hides the whole unit, while the one
    // above hides a row and leaves its item visible.
    feed.stackBypass.hideFlags = 0x80000000;
    test.Reopen();
    CHECK(test.item(Id::InputTrayOptionCassette).visible());
    // A hidden row stays in the list and is only marked as not shown, so findByKeyword still finds
    // it and the pointer can be followed.
    CHECK_FALSE(test.choice(Id::InputTrayOptionCassette).findByKeyword("OPTIONCASSETTE_7")->shown);
    CHECK(test.choice(Id::InputTrayOptionCassette).findByKeyword("OPTIONCASSETTE_1")->shown);
    CHECK_FALSE(test.item(Id::InputTrayStackBypass).visible());
}

TEST_CASE("the covers and the trays kept to their users are offered by a device that has them") {
    struct Case {
        DeviceModel model;
        FlagId flag;
        SettingId id;
    };
    const Case cases[] = {
        {DeviceModel::Colour, FlagId::FrontBackCover, Id::CoversButton},
        {DeviceModel::Colour, FlagId::RestrictedInputTray, Id::RestrictedInputTray},
        {DeviceModel::Mono, FlagId::RestrictedInputTray, Id::RestrictedInputTray},
    };
    for (const Case& device : cases) {
        CAPTURE(std::to_underlying(device.id));
        TestSettings test(device.model);
        // The flag is set and then cleared on the same device, so the item has to go away again as
        // well as appear.
        for (const bool has : {true, false}) {
            CAPTURE(has);
            test.device().enabled.Assign(device.flag, has);
            test.Reopen();
            CHECK(test.item(device.id).visible() == has);
        }
    }

    // A single-function device adds no covers, whatever its details say.
    TestSettings mono(DeviceModel::Mono);
    mono.device().enabled.Set(FlagId::FrontBackCover);
    mono.Reopen();
    CHECK_FALSE(mono.item(Id::CoversButton).visible());
}

}  // namespace
}  // namespace velmo
