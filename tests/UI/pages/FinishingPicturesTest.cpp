#include <doctest/doctest.h>

#include "UI/pages/FinishingPictures.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// The settings of a job with no finishing at all, which each case adds to.
struct Pictures {
    Pictures() {
        WorkingSettingsRecord& record = test.settings();
        record.page.layout = PageLayout::Normal;
        record.page.flags.Clear(PageFlag::TwoSided);
        record.finishing.flags = {};
        record.pdl.finishing.output = {};
        record.pdl.finishing.finisher = {};
        record.layout.booklet.opening = BookletOpening{0};
        record.dm.dmOrientation = DMORIENT_PORTRAIT;
    }

    WorkingSettingsRecord& record() const { return test.settings(); }
    uint32_t icon() const { return std::to_underlying(GetFinishingIcon(test.context())); }

    TestSettings test;
};

TEST_CASE("the finishing icon shows how the sheets are finished") {
    const struct {
        Flags<FinishingFlag> finishing;
        bool offset;
        bool ecoStaple;
        uint32_t icon;
    } cases[] = {
        {{}, false, false, 6735},
        {{}, true, false, 20491},
        {FinishingFlag::Collate, false, false, 6743},
        {FinishingFlag::Collate, true, false, 20495},
        {{FinishingFlag::Collate, FinishingFlag::Rotate}, false, false, 6745},
        {{FinishingFlag::Collate, FinishingFlag::ZFold, FinishingFlag::Punch}, true, false, 20498},
        {FinishingFlag::Staple, false, false, 6751},
        {FinishingFlag::Staple, false, true, 6969},
        {{FinishingFlag::Staple, FinishingFlag::Group}, true, false, 6950},
        {{FinishingFlag::Staple, FinishingFlag::Group, FinishingFlag::ZFold, FinishingFlag::Punch}, false, true, 6973},
        {{FinishingFlag::Group, FinishingFlag::Punch}, false, false, 6739},
        {FinishingFlag::ZFold, true, false, 20493},
    };
    const Pictures pictures;
    for (const auto& c : cases) {
        CAPTURE(c.icon);
        pictures.record().finishing.flags = c.finishing;
        pictures.record().pdl.finishing.output.Assign(OutputFlag::Offset, c.offset);
        pictures.record().pdl.finishing.finisher.Assign(FinisherFlag::StapleFree, c.ecoStaple);
        CHECK(pictures.icon() == c.icon);
    }

    // A booklet shows the way it opens, across a landscape page.
    pictures.record().page.layout = PageLayout::Booklet;
    pictures.record().pdl.finishing.output.Assign(OutputFlag::Offset, false);
    CHECK(pictures.icon() == 6761);
    pictures.record().dm.dmOrientation = DMORIENT_LANDSCAPE;
    CHECK(pictures.icon() == 6759);
    pictures.record().pdl.finishing.output.Assign(OutputFlag::Offset, true);
    CHECK(pictures.icon() == 6954);
}

TEST_CASE("the sheets picture shows the sides, and the trimming picture the edges that are cut") {
    const Pictures pictures;
    const auto sides = [&] { return std::to_underlying(GetSidesPicture(pictures.test.context()).image); };
    const auto mask = [&] { return std::to_underlying(GetSidesPicture(pictures.test.context()).mask); };
    CHECK((sides() == 6440 && mask() == 6441));
    pictures.record().page.flags.Set(PageFlag::TwoSided);
    pictures.record().layout.bindingEdge = BindingEdge::LongRight;
    CHECK((sides() == 6442 && mask() == 6443));
    pictures.record().layout.bindingEdge = BindingEdge::ShortTop;
    CHECK((sides() == 6444 && mask() == 6445));

    const auto trimming = [&] { return std::to_underlying(GetTrimmingPicture(pictures.test.context())); };
    pictures.record().page.layout = PageLayout::Booklet;
    pictures.record().pdl.finishing.output.Set({OutputFlag::Trim});
    CHECK(trimming() == 0);
    pictures.record().pdl.finishing.output.Set({OutputFlag::Trim, OutputFlag::TrimWidthGiven});
    const std::pair<FinisherFlag, uint32_t> cuts[] = {{FinisherFlag::TrimForeEdgeOnly, 21030},
                                                      {FinisherFlag::TrimToWidthAndHeight, 21033},
                                                      {FinisherFlag::TrimToWidth, 21032}};
    for (const auto& [cut, picture] : cuts) {
        pictures.record().pdl.finishing.finisher = cut;
        CHECK(trimming() == picture);
    }
}

}  // namespace
}  // namespace velmo
