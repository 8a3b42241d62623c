/*
 * Checks which paper types the list functions offer for a request, and which keyword and command
 * code a type's row gets. Each case shapes the device record, the paper form or the media library
 * by hand and then asks ListPaperTypesMfp, ListPaperTypesSfp or ListSourcePaperTypes. The answer
 * depends on the request's use and finishing and on the current settings, which the request refers
 * to, so one request can be asked again after a change.
 */
#include <doctest/doctest.h>

#include <algorithm>

#include "base/ScopeExit.h"
#include "device/media/PaperTypes.h"
#include "settings/rows/PaperTypeRows.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("a list of paper types that nothing passes falls back on one that the printer surely has") {
    TestSettings test;
    test.Rebuild();
    DeviceRecord& device = test.device();
    // The request is built once and asked again after the device kind and the form have changed.
    // That works because it sees the live settings, not a copy of them.
    const PaperTypeRequest request{test.manager(), test.settings(), PaperTypeUse::Job, {}};
    device.enabledMedia = {};

    CHECK(ListPaperTypesMfp(request) == std::vector{MediaId::Plain});

    // A single-function printer offers its default, except on envelopes, which need their own medium.
    device.kind = DeviceKind::Sfp;
    CHECK(ListPaperTypesSfp(request) == std::vector{MediaId::PrinterDefault});
    // The raw code 20 counts as an envelope size, which turns the fallback from the printer's
    // default into the envelope medium.
    test.settings().page.paper.form = PaperCode{20};
    CHECK(ListPaperTypesSfp(request) == std::vector{MediaId::Envelope});
}

bool Lists(const std::vector<MediaId>& media, MediaId medium) {
    // A medium that is listed twice still counts as listed.
    return std::ranges::count(media, medium) != 0;
}

TEST_CASE(
    "a single-function printer takes envelopes and postcards for their own sizes, whatever source and finishing") {
    TestSettings test;
    test.Rebuild();
    DeviceRecord& device = test.device();
    device.kind = DeviceKind::Sfp;
    // No source takes either medium any more, so a list that asked the sources would leave both
    // out.
    for (PaperSourceEntry& entry : device.paperSources) {
        entry.media.Assign(MediaId::Envelope, false);
        entry.media.Assign(MediaId::Postcard, false);
    }
    for (const MediaId medium : {MediaId::Envelope, MediaId::Postcard}) {
        device.enabledMedia.Assign(medium, true);
        PaperTypeSlot* slot = FindPaperTypeSlot(device, medium);
        REQUIRE(slot != nullptr);
        // Stapling is ruled out for both media and both sizes are entered for both. What separates
        // them in the checks below is therefore the current form alone.
        slot->abilities.Clear(MediaAbility::Staple);
        slot->sizes.Add(PaperCode::Envelope10);
        slot->sizes.Add(PaperCode::Postcard);
    }
    const PaperTypeRequest stapled{test.manager(), test.settings(), PaperTypeUse::Job, FinishingRequirement::Staple};
    // This refers to the form in the live record, so each assignment below changes what the same
    // request is asked about.
    PaperCode& paper = test.settings().page.paper.form;

    paper = PaperCode::Envelope10;
    CHECK(Lists(ListPaperTypesSfp(stapled), MediaId::Envelope));
    CHECK_FALSE(Lists(ListPaperTypesSfp(stapled), MediaId::Postcard));
    paper = PaperCode::Postcard;
    CHECK(Lists(ListPaperTypesSfp(stapled), MediaId::Postcard));
    CHECK_FALSE(Lists(ListPaperTypesSfp(stapled), MediaId::Envelope));
}

TEST_CASE("an envelope that cannot take the finishing lets no medium after it in the library past that test") {
    TestSettings test;
    test.Rebuild();
    DeviceRecord& device = test.device();
    device.kind = DeviceKind::Sfp;
    const auto& library = test.context().driverData().media.entries;
    const auto envelope = std::ranges::find(library, MediaId::Envelope, &MediaEntry::value);
    REQUIRE(envelope != library.end());
    // The search starts behind the envelope, since the order of the library is the point of this
    // case. Postcards and the second envelope are passed over, as are entries without a name.
    const auto later = std::find_if(envelope + 1, library.end(), [](const MediaEntry& entry) {
        return entry.value != MediaId::Postcard && entry.value != MediaId::Envelope2 && !entry.name.empty();
    });
    REQUIRE(later != library.end());
    // Both media get the same switches, sources, abilities and size, so a difference between their
    // answers comes from the medium itself.
    for (const MediaId medium : {MediaId::Envelope, later->value}) {
        device.enabledMedia.Assign(medium, true);
        for (PaperSourceEntry& entry : device.paperSources) entry.media.Assign(medium, true);
        PaperTypeSlot* slot = FindPaperTypeSlot(device, medium);
        REQUIRE(slot != nullptr);
        slot->abilities.Clear(MediaAbility::Staple);
        slot->sizes.Add(PaperCode::Envelope10);
    }
    test.settings().page.paper.form = PaperCode::Envelope10;
    const PaperTypeRequest stapled{test.manager(), test.settings(), PaperTypeUse::Job, FinishingRequirement::Staple};
    CHECK(Lists(ListPaperTypesSfp(stapled), MediaId::Envelope));
    CHECK_FALSE(Lists(ListPaperTypesSfp(stapled), later->value));
    // This is the counter-check: without a finishing the later medium is listed, so it was the
    // stapling that kept it out above, not its size or source.
    const PaperTypeRequest unfinished{test.manager(), test.settings(), PaperTypeUse::Job, {}};
    CHECK(Lists(ListPaperTypesSfp(unfinished), later->value));
}

TEST_CASE("where a single-function printer has a type for each page, the pages' lists ask neither size nor source") {
    TestSettings test;
    test.Rebuild();
    DeviceRecord& device = test.device();
    device.kind = DeviceKind::Sfp;
    REQUIRE(test.context().has(FeatureId::SfpPaperTypePerPage));
    test.settings().page.paper.form = PaperCode::A4;
    // The form is A4 and plain paper loses that size, so a list that asks for the size has to
    // leave plain paper out.
    FindPaperTypeSlot(device, MediaId::Plain)->sizes.Remove(PaperCode::A4);
    // The selection is made before the list is asked for, because the answer for the same use
    // changes with it.
    const auto offersPlain = [&](PaperTypeUse use, const char* selection) {
        test.Select(SettingId::PaperSelection, selection);
        return Lists(ListPaperTypesSfp({test.manager(), test.settings(), use, {}}), MediaId::Plain);
    };

    CHECK(offersPlain(PaperTypeUse::OwnPage, "ALLPAGES"));
    CHECK_FALSE(offersPlain(PaperTypeUse::OtherPages, "ALLPAGES"));
    CHECK_FALSE(offersPlain(PaperTypeUse::OtherPages, "INSERTSHEET"));
    // With these selections the other pages have a type of their own and skip the size test, while
    // the list for the whole job still applies it.
    for (const char* selection : {"FIRSTLAST", "FIRST2NDLAST", "ADDCOVER"}) {
        CAPTURE(selection);
        CHECK(offersPlain(PaperTypeUse::OtherPages, selection));
        CHECK_FALSE(offersPlain(PaperTypeUse::Job, selection));
    }
}

TEST_CASE("a library without entries offers only the automatic type, and a library that is not used offers none") {
    TestSettings test;
    test.device().enabled.Set(FlagId::SelectPaperType);
    test.Rebuild();
    REQUIRE(test.context().has(FeatureId::SelectPaperType));
    auto& library = test.context().core().editableDriverData()->media;
    // The library belongs to the driver data, not to this case's settings record, so a copy taken
    // here is put back when the scope ends, also when a REQUIRE stops the case early.
    const ScopeExit restore{[&library, original = library] { library = original; }};
    const PaperTypeRequest pages{test.manager(), test.settings(), PaperTypeUse::OtherPages, {}};
    const PaperTypeRequest job{test.manager(), test.settings(), PaperTypeUse::Job, {}};

    library.entries.clear();
    CHECK(ListPaperTypesMfp(pages) == std::vector{MediaId::PrinterDefault});
    CHECK(ListSourcePaperTypes(pages) == std::vector{MediaId::PrinterDefault});
    // The list for the job stays empty here, whereas the lists for the other pages still offer the
    // automatic type.
    CHECK(ListPaperTypesMfp(job).empty());

    library.supported = DataFlag{};
    CHECK(ListPaperTypesMfp(pages).empty());
    CHECK(ListSourcePaperTypes(pages).empty());
}

TEST_CASE("a paper type's row carries its command code only when the rules have a word for it") {
    TestSettings test;
    const auto rows = BuildPaperTypeRows(test.context(), std::vector{MediaId{150}, MediaId::Heavy});
    REQUIRE(rows.size() == 2);
    CHECK(rows[0].keyword == "UNDEFINED150");
    // The code is absent, not 0, because 0 is a real code: medium 0 of class 5002 has it in the
    // table below.
    CHECK_FALSE(rows[0].sdkValue);
    CHECK(rows[1].sdkValue == 13U);

    struct Case {
        uint32_t productClass;
        uint16_t media;
        uint32_t code;
    };
    // The code depends on the product class as well as the medium. Medium 34 is 13 for class 5002
    // but 22 for class 34, and medium 35 is 14 for class 5002 but 6 for class 85.
    const Case cases[] = {
        {5002, 0, 0},   {5002, 2, 1},   {5002, 4, 3},   {5002, 5, 4},   {5002, 6, 5},   {5002, 12, 11},
        {5002, 15, 12}, {5002, 16, 20}, {5002, 19, 24}, {5002, 34, 13}, {5002, 35, 14}, {5002, 36, 15},
        {5002, 37, 22}, {5002, 38, 17}, {5002, 22, 8},  {34, 34, 22},   {85, 35, 6},    {85, 36, 15},
    };
    for (const Case& c : cases) {
        CAPTURE(c.media);
        CHECK(GetSdkMediaCode(ProductClass{c.productClass}, MediaId{c.media}) == c.code);
    }
}

}  // namespace
}  // namespace velmo
