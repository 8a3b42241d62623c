#include <string>

#include "printticket/keywords/FinishingKeywords.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

/// Where the eight staple positions bind, from top left to bottom right: L, R, T or B for the edge, "-" for none.
std::string ImpliedBindings(const WorkingSettingsRecord& settings) {
    std::string edges;
    for (uint32_t position = 1; position <= 8; ++position) {
        const auto location = GetImpliedBinding(settings, position);
        edges += location ? "LRTB"[std::to_underlying(*location)] : '-';
    }
    return edges;
}

TEST_CASE("a staple position that the device refuses binds at the edge it lies on") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);
    WorkingSettingsRecord base = context->settings();
    base.page.layout = PageLayout::Normal;
    base.pdl.finishing.output.Assign(OutputFlag::PerfectBinding, false);

    struct Case {
        short duplex;
        BindingEdge edge;
        short orientation;
        const char* edges;
    };
    const Case cases[] = {
        {DMDUP_SIMPLEX, BindingEdge::LongLeft, DMORIENT_PORTRAIT, "LTTLRLBR"},
        {DMDUP_SIMPLEX, BindingEdge::ShortTop, DMORIENT_LANDSCAPE, "BLLBTBRT"},
        {DMDUP_VERTICAL, BindingEdge::LongLeft, DMORIENT_PORTRAIT, "L-RLRL-R"},
        {DMDUP_VERTICAL, BindingEdge::LongRight, DMORIENT_LANDSCAPE, "LLL--RRR"},
        {DMDUP_HORIZONTAL, BindingEdge::ShortTop, DMORIENT_PORTRAIT, "TTT--BBB"},
        {DMDUP_HORIZONTAL, BindingEdge::ShortBottom, DMORIENT_LANDSCAPE, "B-TBTB-T"},
        {DMDUP_HORIZONTAL, BindingEdge::Unset, DMORIENT_PORTRAIT, "--------"},
    };
    for (const Case& c : cases) {
        CAPTURE(&c - cases);
        WorkingSettingsRecord settings = base;
        settings.dm.dmDuplex = c.duplex;
        settings.page.flags.Assign(PageFlag::TwoSided, c.duplex != DMDUP_SIMPLEX);
        settings.layout.bindingEdge = c.edge;
        settings.dm.dmOrientation = c.orientation;
        CHECK(ImpliedBindings(settings) == c.edges);
        // A position that is none binds at the left, or at the top of a short-edge two-sided job.
        if (c.edge != BindingEdge::Unset) {
            const bool shortEdge = c.duplex != DMDUP_SIMPLEX && c.edge > BindingEdge::LongRight;
            const BindingLocation start = shortEdge ? BindingLocation::Top : BindingLocation::Left;
            CHECK(GetImpliedBinding(settings, 0) == start);
            CHECK(GetImpliedBinding(settings, 9) == start);
        }
    }

    // Two or six pages on a portrait sheet turn it; four do not.
    WorkingSettingsRecord turned = base;
    turned.dm.dmDuplex = DMDUP_SIMPLEX;
    turned.page.flags.Assign(PageFlag::TwoSided, false);
    turned.dm.dmOrientation = DMORIENT_PORTRAIT;
    turned.page.layout = PageLayout::MultiplePages;
    turned.layout.pagesPerSheet = PagesPerSheet::Six;
    CHECK(ImpliedBindings(turned) == "BLLBTBRT");
    turned.layout.pagesPerSheet = PagesPerSheet::Four;
    CHECK(ImpliedBindings(turned) == "LTTLRLBR");

    // A booklet, a poster, a perfect binding and a record at odds with itself bind nowhere.
    const auto unbound = [&](auto change) {
        WorkingSettingsRecord settings = base;
        settings.dm.dmDuplex = DMDUP_SIMPLEX;
        settings.page.flags.Assign(PageFlag::TwoSided, false);
        change(settings);
        return ImpliedBindings(settings) == "--------";
    };
    CHECK(unbound([](WorkingSettingsRecord& r) { r.page.layout = PageLayout::Booklet; }));
    CHECK(unbound([](WorkingSettingsRecord& r) { r.page.layout = PageLayout::Poster; }));
    CHECK(unbound([](WorkingSettingsRecord& r) { r.pdl.finishing.output.Assign(OutputFlag::PerfectBinding, true); }));
    CHECK(unbound([](WorkingSettingsRecord& r) { r.page.flags.Assign(PageFlag::TwoSided, true); }));
    CHECK(unbound([](WorkingSettingsRecord& r) {
        r.dm.dmDuplex = DMDUP_VERTICAL;
        r.page.flags.Assign(PageFlag::TwoSided, false);
    }));
}

}  // namespace
}  // namespace velmo
