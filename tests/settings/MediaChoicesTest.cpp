#include <doctest/doctest.h>

#include "device/media/PaperTypes.h"
#include "settings/paper/MediaChoices.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

constexpr MediaChoice kPlain{BrandId::BuiltIn, MediaId::Plain};
constexpr MediaChoice kThick{BrandId::BuiltIn, MediaId::Thick};

TEST_CASE("only the media that the paper selection uses must come in the size of the sheet") {
    TestSettings test;
    WorkingSettingsRecord& record = test.settings();
    record.page.outputPaper.size = PaperCode::A4;
    record.pdl.finishing.output.Clear(OutputFlag::PerfectBinding);
    // The device has no thick paper at all.
    REQUIRE(FindPaperTypeSlot(test.device(), MediaId::Thick) == nullptr);
    PaperTypeSlot* plain = FindPaperTypeSlot(test.device(), MediaId::Plain);
    REQUIRE(plain);
    plain->sizes.Add(PaperCode::A4);

    PdlPaperSettings& media = record.pdl.paper;
    media.jobMedia = kPlain;
    media.firstPageMedia = kPlain;
    media.lastPageMedia = kThick;
    media.interleafPaper = kPlain;
    media.filmMedia = {};

    record.source.selection = PaperSelection::AllPages;
    CHECK(CheckMediaChoicesAgainstPaper(test.context(), record));
    record.source.selection = PaperSelection::FirstAndLast;
    CHECK_FALSE(CheckMediaChoicesAgainstPaper(test.context(), record));
    record.source.selection = PaperSelection::Transparency;
    CHECK(CheckMediaChoicesAgainstPaper(test.context(), record));

    media.lastPageMedia = {};
    record.source.selection = PaperSelection::FirstAndLast;
    CHECK(CheckMediaChoicesAgainstPaper(test.context(), record));
    plain->sizes.Remove(PaperCode::A4);
    CHECK_FALSE(CheckMediaChoicesAgainstPaper(test.context(), record));
}

TEST_CASE("envelope and postcard sizes take their medium, and every other size gives it up") {
    TestSettings test;
    WorkingSettingsRecord& record = test.settings();
    const auto adjusted = [&](PaperCode paper, MediaChoice medium) {
        record.page.outputPaper.size = paper;
        record.pdl.paper.jobMedia = medium;
        AdjustMainMediaForPaperKind(test.context(), record);
        return record.pdl.paper.jobMedia.media;
    };
    CHECK(adjusted(PaperCode::Envelope10, kPlain) == MediaId::Envelope);
    CHECK(adjusted(PaperCode::Envelope10, {BrandId::BuiltIn, MediaId::Envelope2}) == MediaId::Envelope2);
    CHECK(adjusted(PaperCode::Postcard, kPlain) == MediaId::Postcard);
    CHECK(adjusted(PaperCode::A4, {BrandId::BuiltIn, MediaId::Envelope2}) == MediaId::PrinterDefault);
    CHECK(adjusted(PaperCode::A4, {BrandId::BuiltIn, MediaId::Postcard}) == MediaId::PrinterDefault);
    CHECK(adjusted(PaperCode::A4, kThick) == MediaId::Thick);
}

}  // namespace
}  // namespace velmo
