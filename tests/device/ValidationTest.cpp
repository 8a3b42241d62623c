/*
 * Fits settings records to devices and checks what is granted, changed or withdrawn. Most cases
 * equip a TestCore's device, copy its default record, change the copy and send it through
 * ValidateDevmodeAgainstDevice by way of Validated or Merged; others call the range check, the
 * DEVMODE merge, the reset for disabled spooling or the source list directly. The device record
 * and the options belong to the core and are edited in place, so the next validation sees a
 * change, while records pass through Validated by value and keep what the case wrote. No reference
 * to the device is used again after StoreAndReopen.
 */
#include "device/validation/Validation.h"

#include <doctest/doctest.h>

#include <cstring>
#include <random>
#include <vector>

#include "base/Registry.h"
#include "base/SplitPrinterData.h"
#include "core/paper/PaperSourceInfo.h"
#include "core/record/DefaultRecord.h"
#include "core/record/RecordIntake.h"
#include "core/record/SerializedRecord.h"
#include "device/DeviceDefaults.h"
#include "device/DeviceQueries.h"
#include "device/PdlRegistry.h"
#include "device/media/DeviceMediaRow.h"
#include "device/media/JobMedia.h"
#include "device/media/PaperTypeTable.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/paper/SpecialCustomSize.h"
#include "device/source/PaperSourceInfoList.h"
#include "device/source/PaperSourceList.h"
#include "device/source/PaperSourceTable.h"
#include "device/validation/ObjectivePreset.h"
#include "device/validation/Validators.h"
#include "support/DataFiles.h"
#include "support/ImportRedirect.h"
#include "support/ScopedMeasurement.h"
#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using Record = WorkingSettingsRecord;

/// A production colour device with three drawers and every finishing.
void FitEverything(TestCore& core) {
    DeviceRecord& device = core.device();
    device.category = DeviceCategory{5};
    // The category is read from the device itself, so it has to be assigned first. The sets below
    // come after the call, because they replace or extend what the defaults put there.
    SetDeviceRecordDefaults(core->productClass(), device.category, device, DefaultsPass::Full);
    // The assignment replaces the whole set, so just these four finishings are fitted. Cases about
    // perfect binding, trimmers or staple-free binding add theirs afterwards.
    device.finishing = {Finishing::Staple, Finishing::Punch, Finishing::SaddleStitch, Finishing::Fold};
    device.functions.Set(DeviceFunction::Shift);
    device.foldKinds.Set(FoldKind::C);
    device.installedTrays = {OutputTrayBit::FinisherUpper, OutputTrayBit::SampleLower};
    core.StoreAndReopen();
}

void UsePaper(TestCore& core, Record& record, PaperCode paper) {
    // A record names its paper in several places. Here the paper code, the page's full entry from
    // the core's list and the output paper all get the same size, so a case starts without any
    // scaling between page and output.
    record.setPaperSize(paper);
    // The result of the search is dereferenced at once, so the size has to be in the core's list
    // of papers.
    record.page.paper.Assign(*FindPaper(core->paperSizes(), paper));
    record.page.outputPaper = record.page.paper;
}

/// `FitEverything`, which makes a multifunction device.
DeviceRecord& FitMultifunction(TestCore& core) {
    FitEverything(core);
    REQUIRE(core.device().isMfp());
    return core.device();
}

/// The core's default record, on `paper`.
Record DefaultsOn(TestCore& core, PaperCode paper) {
    // The copy matters: each case edits its own record, and the next call starts from the core's
    // defaults again.
    Record record = *GetDefaultWorkingRecord(*core);
    UsePaper(core, record, paper);
    return record;
}

void TwoSided(Record& record) {
    // Two sides are recorded twice, in the driver's page flags and in the public dmDuplex. Both
    // are set, so that a validation that looks at either sees the same request; cases that
    // withdraw it clear both as well.
    record.page.flags.Set(PageFlag::TwoSided);
    record.dm.dmDuplex = DMDUP_VERTICAL;
}

void Staple(Record& record) {
    // Assigning drops the other finishing flags, Collate and Group included. A case that wants a
    // staple together with grouping therefore sets the second flag after this call.
    record.finishing.flags = FinishingFlag::Staple;
    record.finishing.staplePosition = StaplePosition::UpperLeft;
}

void Punch(Record& record) {
    // Unlike the staple, the holes are added to the flags already there, so the two helpers
    // combine when Staple runs first. The type On names no number of holes; cases about particular
    // holes overwrite it afterwards.
    record.finishing.flags.Set(FinishingFlag::Punch);
    record.pdl.finishing.punchType = PunchType::On;
}

void OnMedia(Record& record, MediaId media) {
    // The job is made one-sided as well, so a medium that takes one side only, as labels do, is
    // not refused for that. TwoSided has to come after this call, not before, or its two sides are
    // lost.
    record.setDefaultSource(PaperSource::ByPaperType);
    record.pdl.paper.jobMedia = {BrandId::BuiltIn, media};
    record.page.flags.Clear(PageFlag::TwoSided);
    record.dm.dmDuplex = DMDUP_SIMPLEX;
}

/// The validators' work on a target into which the core has already copied the source's sections.
Record Validated(TestCore& core, Record source, const DriverDataRecord* driverData = nullptr) {
    // The target starts as a copy of the source, so whatever differs in the result was changed by
    // the validators. The context refers to target, which they write into and which is then
    // returned; the caller's own record stays as it was.
    Record target = source;
    ValidationContext context{
        *core,         target,           source, core.options(), driverData ? *driverData : *core->driverData(),
        core.device(), MergeMode::Caller};
    ValidateDevmodeAgainstDevice(context);
    return target;
}

/// The same for a source merged into another target, in `mode`.
Record Merged(TestCore& core, Record source, Record target, MergeMode mode) {
    // Here the target is not built from the source, so a value that the validators leave alone is
    // the target's, and one that they bring over is the source's. That difference is what the
    // merge cases compare.
    ValidationContext context{*core, target, source, core.options(), *core->driverData(), core.device(), mode};
    ValidateDevmodeAgainstDevice(context);
    return target;
}

// One row of the table below: a change to the record, a test whether it survived, and one
// circumstance that rules it out. A spoiler left at its default is skipped, so a row fills just
// the one that it is about.
struct Request {
    const char* name;
    void (*ask)(Record&);
    bool (*granted)(const Record&);
    void (*spoilDevice)(DeviceRecord&) = nullptr;  // one of these three makes the request impossible
    PaperCode spoilPaper = PaperCode::None;
    void (*spoilJob)(Record&) = nullptr;
};

bool IsTwoSided(const Record& r) {
    // Either mark counts as two-sided. A withdrawn request therefore passes the negative check
    // only when the validation has cleared the page flag and set dmDuplex back to simplex.
    return r.page.flags.has(PageFlag::TwoSided) || r.dm.dmDuplex != DMDUP_SIMPLEX;
}
bool IsStapled(const Record& r) {
    return r.finishing.flags.has(FinishingFlag::Staple);
}
bool IsPunched(const Record& r) {
    return r.finishing.flags.has(FinishingFlag::Punch);
}

// clang-format off
const Request kRequests[] = {
    {"two sides without the unit", TwoSided, IsTwoSided, [](DeviceRecord& d) { d.functions.Clear(DeviceFunction::Duplex); }},
    {.name = "two sides on A6", .ask = TwoSided, .granted = IsTwoSided, .spoilPaper = PaperCode::A6},
    {"colour on a monochrome device",
     [](Record& r) { r.graphics.colorMode = OutputColor::Color; r.dm.dmColor = DMCOLOR_COLOR; },
     [](const Record& r) { return r.graphics.colorMode != OutputColor::Monochrome || r.dm.dmColor == DMCOLOR_COLOR; },
     [](DeviceRecord& d) { d.colorClass = ColorClass::Mono; }},
    {"staples without a stapler", Staple, IsStapled, [](DeviceRecord& d) { d.finishing.Clear(Finishing::Staple); }},
    {.name = "staples in A5", .ask = Staple, .granted = IsStapled, .spoilPaper = PaperCode::A5},
    {"holes without a puncher", Punch, IsPunched, [](DeviceRecord& d) { d.finishing.Clear(Finishing::Punch); }},
    {.name = "holes in the long edge of A3", .ask = Punch, .granted = IsPunched, .spoilPaper = PaperCode::A3},
    {.name = "a C fold of A3",
     .ask = [](Record& r) { r.pdl.finishing.output.Set(OutputFlag::CFold); },
     .granted = [](const Record& r) { return r.pdl.finishing.output.has(OutputFlag::CFold); },
     .spoilPaper = PaperCode::A3},
    {.name = "a Z fold of stapled A4",
     .ask = [](Record& r) { r.finishing.flags.Set(FinishingFlag::ZFold); },
     .granted = [](const Record& r) { return r.finishing.flags.has(FinishingFlag::ZFold); },
     .spoilJob = [](Record& r) { r.finishing.flags.Set(FinishingFlag::Staple); }},
    {.name = "staples in labels, which gives other paper",
     .ask = [](Record& r) { OnMedia(r, MediaId::Labels); },
     .granted = [](const Record& r) { return r.pdl.paper.jobMedia.media == MediaId::Labels; },
     .spoilJob = Staple},
    {.name = "staples into the sample tray",
     .ask = [](Record& r) { r.pdl.finishing.outputTray = OutputTray::SampleLower; },
     .granted = [](const Record& r) { return r.pdl.finishing.outputTray != OutputTray::Auto; },
     .spoilJob = Staple},
    {.name = "a saddle-stitched booklet printed on one side",
     .ask = [](Record& r) { TwoSided(r); r.page.layout = PageLayout::Booklet; r.layout.booklet.flags.Set(BookletFlag::SaddleStitch); },
     .granted = [](const Record& r) { return r.layout.booklet.flags.has(BookletFlag::SaddleStitch); },
     .spoilJob = [](Record& r) { r.page.flags.Clear(PageFlag::TwoSided); r.dm.dmDuplex = DMDUP_SIMPLEX; }},
    {.name = "a saddle stitch of pages that make no booklet",
     .ask = [](Record& r) { TwoSided(r); r.page.layout = PageLayout::Booklet; r.layout.booklet.flags.Set(BookletFlag::SaddleStitch); },
     .granted = [](const Record& r) { return r.layout.booklet.flags.has(BookletFlag::SaddleStitch); },
     .spoilJob = [](Record& r) { r.page.layout = PageLayout::Normal; }},
    {"secured print that the device lacks",
     [](Record& r) { r.job.operation = JobOperation::Secured; },
     [](const Record& r) { return r.job.operation != JobOperation::Print; },
     [](DeviceRecord& d) { d.enabled.Clear(FlagId::SecurePrint); }},
    {"1200 dpi on a device with 600",
     [](Record& r) { r.graphics.resolution = r.dm.dmPrintQuality = 1200; },
     [](const Record& r) { return r.graphics.resolution != 600 || r.dm.dmPrintQuality != 600; },
     [](DeviceRecord& d) { d.enabled.Clear(FlagId::Resolution1200); }},
};
// clang-format on

TEST_CASE("A request is granted while it is possible, and withdrawn when it is not") {
    // One core serves the whole table, and the spoilers edit its device, so FitEverything runs
    // again for each row to undo what the row before took away.
    TestCore core;
    for (const Request& request : kRequests) {
        INFO(std::string(request.name));
        FitEverything(core);
        Record record = DefaultsOn(core, PaperCode::A4);
        request.ask(record);
        // The request is first shown to be possible. Without this check a row whose request is
        // refused for some unrelated reason would still pass the negative check further down.
        CHECK(request.granted(Validated(core, record)));

        // The spoilers act on the device in place and on the record that already carries the
        // request. In the row of A6, for example, the two sides were granted on A4, and nothing
        // but the paper changes before the second validation.
        if (request.spoilDevice) request.spoilDevice(core.device());
        if (request.spoilPaper != PaperCode::None) UsePaper(core, record, request.spoilPaper);
        if (request.spoilJob) request.spoilJob(record);
        CHECK_FALSE(request.granted(Validated(core, record)));
    }
}

TEST_CASE("The binding edge follows the orientation, and the staple moves with it") {
    struct Case {
        BindingEdge edge;
        short orientation;
        StaplePosition position;
        int edgeAfter, positionAfter;
        PagesPerSheet pages = PagesPerSheet::Unset;  // several pages to a sheet, which two, six or eight turn
    };
    using enum StaplePosition;
    // The fourth row asks for ShortBottom and BottomDouble on a portrait page and gets edge 2 with
    // position 10. The same request with two pages to a sheet gets 3 and 16, as the landscape row
    // with ShortTop and TopDouble does, because two pages turn the sheet. Four pages do not, and
    // give 2 and 10 again.
    const Case cases[] = {
        {BindingEdge::LongRight, DMORIENT_PORTRAIT, RightDouble, 0, 12},
        {BindingEdge::LongRight, DMORIENT_LANDSCAPE, LeftDouble, 0, 15},
        {BindingEdge::LongRight, DMORIENT_PORTRAIT, UpperRight, 0, 9},
        {BindingEdge::ShortBottom, DMORIENT_PORTRAIT, BottomDouble, 2, 10},
        {BindingEdge::ShortTop, DMORIENT_LANDSCAPE, TopDouble, 3, 16},
        {BindingEdge::ShortTop, DMORIENT_PORTRAIT, LeftDouble, 2, 9},
        {BindingEdge::ShortBottom, DMORIENT_LANDSCAPE, TopDouble, 3, 15},
        {BindingEdge::ShortBottom, DMORIENT_PORTRAIT, BottomDouble, 3, 16, PagesPerSheet::Two},
        {BindingEdge::ShortBottom, DMORIENT_PORTRAIT, BottomDouble, 2, 10, PagesPerSheet::Four},
        {BindingEdge::ShortTop, DMORIENT_PORTRAIT, TopDouble, 3, 16, PagesPerSheet::Six},
    };
    TestCore core;
    FitEverything(core);
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.edge));
        CAPTURE(std::to_underlying(c.position));
        Record record = DefaultsOn(core, PaperCode::A4);
        // Staple sets the upper-left position, which the row's own position replaces below. In the
        // other order each row would be tested with the same staple.
        Staple(record);
        record.dm.dmOrientation = c.orientation;
        record.layout.bindingEdge = c.edge;
        record.finishing.staplePosition = c.position;
        // Unset keeps the layout of the default record. The rows that name a number of pages set
        // both the layout and the number, as these are separate settings.
        if (c.pages != PagesPerSheet::Unset) {
            record.page.layout = PageLayout::MultiplePages;
            record.layout.pagesPerSheet = c.pages;
        }
        record = Validated(core, record);
        CHECK(std::to_underlying(record.layout.bindingEdge) == c.edgeAfter);
        CHECK(std::to_underlying(record.finishing.staplePosition) == c.positionAfter);
    }
}

/// Sizes that mix as A3 with A4: A3 fed short edge first, A4 long edge first.
void FeedA3WithA4(DeviceRecord& device) {
    for (const PaperCode paper : {PaperCode::A3, PaperCode::A4}) SetPaperSizeFlag(device, paper, PaperSizeFlag::On);
    SetPaperSizeFlag(device, PaperCode::A3, PaperSizeFlag::ShortEdgeFeed);
    SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::LongEdgeFeed);
}

TEST_CASE("Mixed paper sizes take the pair of the job's size, and are dropped for a size in no pair") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    // The device feeds B4 short edge first with B5 long edge first, and likewise A4 with A5. The
    // leading edges of such a pair are equally long, which is what lets the two sizes be mixed. A3
    // gets no flag at this point.
    device.sizeClass = SizeClass::A3;
    device.enabled.Set(FlagId::MixedPaper);
    device.details.mixedPaper = MixedPaperMode::DifferentWidth;
    for (const PaperCode larger : {PaperCode::B4, PaperCode::A4}) {
        SetPaperSizeFlag(device, larger, PaperSizeFlag::On);
        SetPaperSizeFlag(device, larger, PaperSizeFlag::ShortEdgeFeed);
    }
    for (const PaperCode smaller : {PaperCode::B5, PaperCode::A5}) {
        SetPaperSizeFlag(device, smaller, PaperSizeFlag::On);
        SetPaperSizeFlag(device, smaller, PaperSizeFlag::LongEdgeFeed);
    }
    core.StoreAndReopen();

    // The record asks for A3 with A4 in each row, and the job's own size decides what it gets: B4
    // and B5 both lead to kind 3 and A5 to kind 2, while A6 belongs to no pair. The 0 in its row
    // stands for mixing switched off.
    const std::pair<PaperCode, int> cases[] = {
        {PaperCode::B4, 3}, {PaperCode::B5, 3}, {PaperCode::A5, 2}, {PaperCode::A6, 0}};
    for (const auto& [paper, kind] : cases) {
        CAPTURE(std::to_underlying(paper));
        Record record = DefaultsOn(core, paper);
        record.pdl.finishing.mixedPaper = {.flags = MixedPaperFlag::On, .kind = MixedPaperKind::A3WithA4, .pattern = 1};
        record.layout.gutter = 10;
        record = Validated(core, record);
        CHECK(record.pdl.finishing.mixedPaper.isOn() == (kind != 0));
        if (kind != 0) CHECK(std::to_underlying(record.pdl.finishing.mixedPaper.kind) == kind);
        // The binding margin of a mixed job means something else, so it goes with the mixed sizes.
        CHECK(record.layout.gutter == (kind != 0 ? 10 : 0));
    }

    // A4 pairs with A3 or with A5: a pair that the device feeds is kept, another pair takes the first it feeds.
    FeedA3WithA4(core.device());
    core.device().enabled.Set(FlagId::Resolution1200);
    core.StoreAndReopen();
    // B4 with B5 is no pair of an A4 job, so the third row falls back to A3 with A4, the first
    // pair that the device feeds. In the last row the pair stays the same at 1200 dpi, a
    // resolution that the device was given just before.
    const struct {
        MixedPaperKind asked;
        int16_t resolution;
        MixedPaperKind kept;
    } onA4[] = {
        {MixedPaperKind::A4WithA5, 600, MixedPaperKind::A4WithA5},
        {MixedPaperKind::A3WithA4, 600, MixedPaperKind::A3WithA4},
        {MixedPaperKind::B4WithB5, 600, MixedPaperKind::A3WithA4},
        {MixedPaperKind::A4WithA5, 1200, MixedPaperKind::A4WithA5},
    };
    for (const auto& row : onA4) {
        CAPTURE(&row - onA4);
        Record record = DefaultsOn(core, PaperCode::A4);
        record.pdl.finishing.mixedPaper = {.flags = MixedPaperFlag::On, .kind = row.asked, .pattern = 1};
        record.graphics.resolution = record.dm.dmPrintQuality = row.resolution;
        const MixedPaperSettings mixed = Validated(core, record).pdl.finishing.mixedPaper;
        CHECK(mixed.isOn());
        CHECK(mixed.kind == row.kept);
    }
}

TEST_CASE("A device whose type cannot mix sizes at 1200 dpi mixes none at that resolution, inserted tab paper too") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    // The device can mix sizes and print at 1200 dpi, so neither ability is missing when the
    // mixing is refused. What varies below is one flag, Conflicts1200Dpi.
    device.enabled.Set({FlagId::MixedPaper, FlagId::Resolution1200});
    FeedA3WithA4(device);
    EnablePaperType(device, MediaId::Tab, 0, 0xFFFF);
    core.StoreAndReopen();

    // A4 with A3, and tab paper inserted into a job of a custom size, whose mixing the validation leaves as it is.
    const auto job = [&](bool tabs) {
        Record record = DefaultsOn(core, tabs ? PaperCode::Custom : PaperCode::A4);
        if (tabs) {
            // Inserted tab paper takes several settings together: the selection of inserted
            // sheets, the insert flag for tabs, and the size that stands in for the tab sheet,
            // here A4.
            record.source.selection = PaperSelection::InsertSheets;
            record.pdl.paper.flags.Set(PaperFlag::TabInsertShiftOff);
            record.pdl.paper.inserts.Set(InsertFlag::Tabs);
            record.pdl.paper.tabInsertPaper = PaperCode::A4;
        }
        return record;
    };
    for (const bool conflicts : {false, true}) {
        // Assign sets or clears the flag according to the loop value, and the device is stored
        // again, so the second round does not inherit the state of the first.
        core.device().enabled.Assign(FlagId::Conflicts1200Dpi, conflicts);
        core.StoreAndReopen();
        for (const bool tabs : {false, true}) {
            for (const int16_t resolution : {600, 1200}) {
                CAPTURE(conflicts);
                CAPTURE(tabs);
                CAPTURE(resolution);
                Record record = job(tabs);
                // The pattern is 3 and not 0, so that the refused jobs can show all three parts of
                // the setting being cleared: the flags, the kind and the pattern.
                record.pdl.finishing.mixedPaper = {
                    .flags = MixedPaperFlag::On, .kind = MixedPaperKind::A3WithA4, .pattern = 3};
                record.graphics.resolution = record.dm.dmPrintQuality = resolution;
                const MixedPaperSettings mixed = Validated(core, record).pdl.finishing.mixedPaper;
                // Of the eight combinations two lose the mixing: the conflicting device at 1200
                // dpi, with and without tabs. The other six keep both the switch and the kind, so
                // neither the resolution nor the device flag is enough alone.
                if (conflicts && resolution == 1200) {
                    CHECK(mixed.flags.word() == 0);
                    CHECK(mixed.kind == MixedPaperKind::None);
                    CHECK(mixed.pattern == 0);
                } else {
                    CHECK(mixed.isOn());
                    CHECK(mixed.kind == MixedPaperKind::A3WithA4);
                }
            }
        }
    }
}

TEST_CASE("A custom size that the device prints on one side only is printed so, with inserted tab paper too") {
    TestCore core;
    FitEverything(core);
    core.device().enabled.Clear(FlagId::DeviceBooklet);
    EnablePaperType(core.device(), MediaId::Tab, 0, 0xFFFF);
    // The first row shows that tabs alone do not force one side: there the custom size may be
    // printed on both. The other two take that ability away, once for a plain job and once with
    // inserted tab paper.
    const struct {
        bool customTwoSided;
        bool tabs;
        bool twoSided;
    } cases[] = {{true, true, true}, {false, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        CAPTURE(c.customTwoSided);
        CAPTURE(c.tabs);
        if (c.customTwoSided) {
            // The other branch clears the flag explicitly, because the core lives through the
            // whole table and the first row has already set it.
            SetPaperSizeFlag(core.device(), PaperCode::Custom, PaperSizeFlag::Duplex);
        } else {
            ClearPaperSizeFlag(core.device(), PaperCode::Custom, PaperSizeFlag::Duplex);
        }
        core.StoreAndReopen();
        Record record = DefaultsOn(core, PaperCode::Custom);
        TwoSided(record);
        if (c.tabs) {
            record.source.selection = PaperSelection::InsertSheets;
            record.pdl.paper.flags.Set(PaperFlag::TabInsertShiftOff);
            record.pdl.paper.inserts.Set(InsertFlag::Tabs);
            record.pdl.paper.tabInsertPaper = PaperCode::A4;
        }
        const Record validated = Validated(core, record);
        // If the validation had dropped the insertion, the tab row would merely repeat the plain
        // one, so the selection has to have survived before the sides are judged.
        REQUIRE(validated.source.selection == record.source.selection);
        CHECK(validated.page.flags.has(PageFlag::TwoSided) == c.twoSided);
        // The public dmDuplex has to say the same as the page flag: vertical is what TwoSided
        // asked for, and simplex is the withdrawn state.
        CHECK(validated.dm.dmDuplex == (c.twoSided ? DMDUP_VERTICAL : DMDUP_SIMPLEX));
    }
}

TEST_CASE("A job chosen by paper type on a medium that takes one side only is printed on one side") {
    TestCore core;
    FitMultifunction(core).enabled.Set(FlagId::SelectPaperType);
    for (const bool mediaTakeTwoSides : {true, false}) {
        CAPTURE(mediaTakeTwoSides);
        // Where no medium takes two sides, the job keeps one that does not.
        for (PaperTypeSlot& slot : core.device().paperTypes)
            slot.abilities.Assign(MediaAbility::Duplex, mediaTakeTwoSides);
        core.StoreAndReopen();
        Record record = DefaultsOn(core, PaperCode::A4);
        record.pdl.paper.jobMedia = {BrandId::BuiltIn, MediaId::Plain};
        TwoSided(record);
        const Record validated = Validated(core, record);
        REQUIRE(validated.pdl.paper.jobMedia.isBuiltIn());
        // The ability is asked of the medium that the validation left in the record, which need
        // not be the one asked for. With that confirmed, the sides can be compared directly with
        // the loop value.
        REQUIRE(IsPaperTypeAbilityAllowed(core.device(), validated.pdl.paper.jobMedia.media, MediaAbility::Duplex) ==
                mediaTakeTwoSides);
        CHECK(validated.page.flags.has(PageFlag::TwoSided) == mediaTakeTwoSides);
        CHECK(validated.dm.dmDuplex == (mediaTakeTwoSides ? DMDUP_VERTICAL : DMDUP_SIMPLEX));
    }
}

TEST_CASE("A device without a perfect binder forgets the whole book: its cover, its offsets and its adjustments") {
    TestCore core;
    FitEverything(core);
    // The record below is given a full set of binder settings, so that each zero in the result has
    // been written by the validation and was not there from the start.
    core.device().finishing.Clear(Finishing::PerfectBinding);
    Record record = DefaultsOn(core, PaperCode::A4);
    PdlFinishingSettings& binding = record.pdl.finishing;
    binding.output.Set(OutputFlag::PerfectBinding);
    binding.bindingCoverSource = PaperSource::Drawer2;
    binding.bindingCoverPrinting = 2;
    binding.bindingFrontCover = binding.bindingBackCover = PrintSide::Both;
    // The cover offsets all get the value 7, and counting zeros afterwards has to find three, so
    // three offsets have been reset.
    std::ranges::fill(binding.bindingCoverOffsets, int16_t{7});
    binding.contentShiftVertical = binding.coverShiftVertical = binding.coverShiftHorizontal = 3;
    binding.trimAngleTop = binding.trimAngleBottom = binding.trimAngleFore = binding.trimShiftVertical = 4;
    const PdlFinishingSettings validated = Validated(core, record).pdl.finishing;
    CHECK_FALSE(validated.output.has(OutputFlag::PerfectBinding));
    // The cover source is not emptied: it goes back to the first drawer, while both cover sides go
    // to none.
    CHECK(validated.bindingCoverSource == PaperSource::Drawer1);
    CHECK(validated.bindingCoverPrinting == 0);
    CHECK(validated.bindingFrontCover == PrintSide::None);
    CHECK(validated.bindingBackCover == PrintSide::None);
    CHECK(std::ranges::count(validated.bindingCoverOffsets, 0) == 3);
    for (const int16_t value :
         {validated.contentShiftVertical, validated.coverShiftVertical, validated.coverShiftHorizontal,
          validated.trimAngleTop, validated.trimAngleBottom, validated.trimAngleFore, validated.trimShiftVertical}) {
        CHECK(value == 0);
    }
}

TEST_CASE("On a metric system the print origins of each side and the binder's adjustments are kept within range") {
    for (const bool inches : {false, true}) {
        CAPTURE(inches);
        // The measurement system is switched before the core exists and stays switched until the
        // end of the round, so that the core works under it throughout. Here 1 stands for U.S.
        // units and 0 for metric ones.
        const ScopedMeasurement measurement(inches ? L"1" : L"0");
        TestCore core;
        FitEverything(core);
        core.device().finishing.Set(Finishing::PerfectBinding);
        core.StoreAndReopen();
        Record record = DefaultsOn(core, PaperCode::A4);
        PdlFinishingSettings& asked = record.pdl.finishing;
        // The values break two different ranges. Shifts are held to 50 either way, so -80 becomes
        // -50 and 51 becomes 50, whereas trim angles may go to 100, so -120 becomes -100 and 101
        // becomes 100. A value is cut to the nearest end, not reset to 0.
        asked.frontShiftRight = -80;
        asked.backShiftTop = 51;
        asked.contentShiftVertical = 120;
        asked.trimAngleTop = -120;
        asked.trimAngleFore = 101;
        asked.trimShiftVertical = 60;
        const PdlFinishingSettings kept = Validated(core, record).pdl.finishing;
        // On a U.S. system the device is left to refuse them.
        CHECK(kept.frontShiftRight == (inches ? -80 : -50));
        CHECK(kept.backShiftTop == (inches ? 51 : 50));
        CHECK(kept.contentShiftVertical == (inches ? 120 : 50));
        CHECK(kept.trimAngleTop == (inches ? -120 : -100));
        CHECK(kept.trimAngleFore == (inches ? 101 : 100));
        CHECK(kept.trimShiftVertical == (inches ? 60 : 50));
    }
}

TEST_CASE("Perfect binding keeps the sizes and the cover source that the device binds, and the rest of a Letter book") {
    struct Case {
        PaperCode finished;
        PaperCode finishedAfter;
    };
    // The finished size is the one under test; body A5 and cover A3 are switched on and come
    // through in each row. A refused finished size is replaced by Letter, the default paper of the
    // driver data, and the rest of the book is left alone.
    const Case cases[] = {
        {PaperCode::A5, PaperCode::A5},
        {PaperCode::B5, PaperCode::Letter},                // a size that the device does not take
        {PaperCode::GovernmentLetter, PaperCode::Letter},  // a regional size, whose measures would do
    };
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.finished));
        TestCore core;
        FitEverything(core);
        DeviceRecord& device = core.device();
        device.finishing.Set(Finishing::PerfectBinding);
        SetPaperSizeFlag(device, PaperCode::A5, PaperSizeFlag::On);
        SetPaperSizeFlag(device, PaperCode::A3, PaperSizeFlag::On);
        SetPaperSizeFlag(device, PaperCode::GovernmentLetter, PaperSizeFlag::On);
        // B5 is switched off explicitly, so its row tests a size that the device lacks. Government
        // Letter is switched on, so its refusal has another cause.
        ClearPaperSizeFlag(device, PaperCode::B5, PaperSizeFlag::On);
        core.StoreAndReopen();
        // These two requirements secure the meaning of the expected values: Letter is the default
        // paper, and Government Letter is known to the core and so is not refused as an unknown
        // size.
        REQUIRE(core->driverData()->defaultPaper == PaperCode::Letter);
        REQUIRE(FindPaper(core->paperSizes(), PaperCode::GovernmentLetter));
        Record record = DefaultsOn(core, PaperCode::A4);
        PdlFinishingSettings& binding = record.pdl.finishing;
        binding.output.Set(OutputFlag::PerfectBinding);
        binding.bindingFinishedSize = c.finished;
        binding.bindingBodySize = PaperCode::A5;
        binding.bindingCoverSize = PaperCode::A3;
        binding.bindingCoverSource = PaperSource::Inserter1;  // on a device without an inserter
        const PdlFinishingSettings validated = Validated(core, record).pdl.finishing;
        CHECK(validated.bindingFinishedSize == c.finishedAfter);
        CHECK(validated.bindingBodySize == PaperCode::A5);
        CHECK(validated.bindingCoverSize == PaperCode::A3);
        CHECK(validated.bindingCoverSource == PaperSource::Drawer1);
    }
}

TEST_CASE("Margins wider than the driver allows, and any on a poster, are taken back") {
    TestCore core;
    FitEverything(core);
    // The limit comes from the driver data, so the case does not depend on a particular number. It
    // has to stay below 250, because widest + 1 is stored in a gutter of one byte.
    const auto widest = static_cast<int>(core->driverData()->maxBindingMargin);
    REQUIRE(widest > 0);
    REQUIRE(widest < 250);
    Record record = DefaultsOn(core, PaperCode::A4);
    record.layout.gutter = static_cast<uint8_t>(widest + 1);
    // The booklet margin is kept in tenths of the other gutter's unit. With a limit of n, a margin
    // of n * 10 + 9 still counts as n and is kept, while n * 10 + 10 counts as n + 1 and is
    // refused.
    record.layout.booklet.gutter = static_cast<int16_t>(widest * 10 + 10);
    Record validated = Validated(core, record);
    // Too wide a margin is not cut to the limit. The ordinary gutter goes back to 0 and the
    // booklet's to 50.
    CHECK(validated.layout.gutter == 0);
    CHECK(validated.layout.booklet.gutter == 50);

    record.layout.gutter = static_cast<uint8_t>(widest);
    record.layout.booklet.gutter = static_cast<int16_t>(widest * 10 + 9);
    validated = Validated(core, record);
    CHECK(validated.layout.gutter == widest);
    CHECK(validated.layout.booklet.gutter == widest * 10 + 9);

    record.page.layout = PageLayout::Poster;
    // The gutter is the widest allowed one, which was kept a moment ago, so it is the poster
    // layout that takes it away.
    CHECK(Validated(core, record).layout.gutter == 0);
}

TEST_CASE("A binding margin of a job that the host spools is made by the host, except in a booklet") {
    TestCore core;
    FitEverything(core);
    Record record = DefaultsOn(core, PaperCode::A4);
    record.layout.gutter = 10;
    // Without the host's own processing, which makes every margin on the host; automatic colour would ask for it.
    record.job.flags.Clear({JobFlag::Folverin, JobFlag::FolverinSwitch});
    record.graphics.colorMode = OutputColor::Color;
    for (const SpoolMode mode : {SpoolMode::Automatic, SpoolMode::AtHost}) {
        CAPTURE(mode);
        // The spool mode is an option of the core, not of the record, and decides who makes the
        // margin: with AtHost the host's flag is set, with Automatic the device's. The width of 10
        // stays in both rounds.
        core.options().header().spoolMode = mode;
        const Record validated = Validated(core, record);
        REQUIRE(validated.layout.gutter == 10);
        CHECK(validated.page.flags.has(PageFlag::HostGutter) == (mode == SpoolMode::AtHost));
        CHECK(validated.page.flags.has(PageFlag::DeviceGutter) == (mode != SpoolMode::AtHost));
    }
    // The options still say AtHost from the last round. In spite of that the booklet keeps the
    // device's gutter flag, which is the exception that the case is about.
    record.page.layout = PageLayout::Booklet;
    TwoSided(record);
    record.page.flags.Set(PageFlag::DeviceGutter);
    CHECK(Validated(core, record).page.flags.has(PageFlag::DeviceGutter));
}

TEST_CASE("Sorted sets are offset by default, unless the user declined it") {
    TestCore core;
    FitEverything(core);
    SetPaperSizeFlag(core.device(), PaperCode::A4, PaperSizeFlag::Shift);
    core.StoreAndReopen();
    Record record = DefaultsOn(core, PaperCode::A4);
    record.finishing.flags = FinishingFlag::Collate;
    // All three flags are cleared, so the record neither asks for offset nor declines it, and what
    // the validation adds is the default. The mask 0x600 covers two bits, which the checks here
    // expect either both on or both off.
    record.pdl.finishing.output.Clear({OutputFlag::Offset, OutputFlag::OffsetInEffect, OutputFlag::OffsetDeclined});
    CHECK((Validated(core, record).pdl.finishing.output.word() & 0x600) == 0x600);

    record.pdl.finishing.output.Set(OutputFlag::OffsetDeclined);
    CHECK((Validated(core, record).pdl.finishing.output.word() & 0x600) == 0);

    // Whether offset is in effect follows the user's own choice, whatever the record said of it.
    record.pdl.finishing.output.Set(OutputFlag::OffsetInEffect);
    CHECK((Validated(core, record).pdl.finishing.output.word() & 0x600) == 0);
    record.pdl.finishing.output.Clear(OutputFlag::OffsetInEffect);
    // OffsetDeclined is still set from above. An explicit Offset outweighs it, and both bits come
    // back.
    record.pdl.finishing.output.Set(OutputFlag::Offset);
    CHECK((Validated(core, record).pdl.finishing.output.word() & 0x600) == 0x600);

    // A size that the device cannot shift is not offset, whatever the record asks.
    ClearPaperSizeFlag(core.device(), PaperCode::A5, PaperSizeFlag::Shift);
    core.StoreAndReopen();
    Record other = DefaultsOn(core, PaperCode::A5);
    other.finishing.flags = FinishingFlag::Collate;
    // Offset is asked for outright here, and the job collates as before, so it is the paper, whose
    // shifting was just switched off, that rules it out.
    other.pdl.finishing.output.Set({OutputFlag::Offset, OutputFlag::OffsetInEffect});
    CHECK((Validated(core, other).pdl.finishing.output.word() & 0x600) == 0);
}

TEST_CASE("The public part collates as the sorting that the validation settled on") {
    struct Case {
        const char* name;
        Flags<FinishingFlag> sorting;
        short collate;
    };
    // Stapling makes sets, so it counts as collated even without the Collate flag; together with
    // Group it does not. The public field follows the finishing flags, not the other way round.
    const Case cases[] = {
        {"collated sets", FinishingFlag::Collate, DMCOLLATE_TRUE},
        {"stapled sets", FinishingFlag::Staple, DMCOLLATE_TRUE},
        {"stapled groups", {FinishingFlag::Staple, FinishingFlag::Group}, DMCOLLATE_FALSE},
        {"groups", FinishingFlag::Group, DMCOLLATE_FALSE},
    };
    TestCore core;
    FitEverything(core);
    for (const Case& c : cases) {
        CAPTURE(c.name);
        Record record = DefaultsOn(core, PaperCode::A4);
        // Staple is called for its position; the flags that it sets are replaced by the row's on
        // the next line.
        Staple(record);
        record.finishing.flags = c.sorting;
        // The caller's public part says the opposite, and leaves the field out.
        record.dm.dmCollate = c.collate == DMCOLLATE_TRUE ? DMCOLLATE_FALSE : DMCOLLATE_TRUE;
        record.dm.dmFields &= ~DWORD{DM_COLLATE};
        const Record validated = Validated(core, record);
        // The sorting has to come through unchanged, or the collate value would be compared with a
        // mode that the row did not ask for.
        REQUIRE(validated.finishing.flags == c.sorting);
        CHECK(validated.dm.dmCollate == c.collate);
        // A caller that left DM_COLLATE out gets it back, since a DEVMODE value counts for its
        // readers when its field bit is set.
        CHECK((validated.dm.dmFields & DM_COLLATE) != 0);
    }
}

TEST_CASE("Stapled sets are offset one by one only on a device that shifts stapled sets apart") {
    for (const bool shiftsStapled : {true, false}) {
        CAPTURE(shiftsStapled);
        TestCore core;
        FitEverything(core);
        SetPaperSizeFlag(core.device(), PaperCode::A4, PaperSizeFlag::Shift);
        core.device().enabled.Set(FlagId{0x02000001});
        // Just this flag differs between the rounds. With it the stapled sets are offset; without
        // it the same job on the same paper is not.
        core.device().enabled.Assign(FlagId{0x02800000}, shiftsStapled);
        core.StoreAndReopen();
        Record record = DefaultsOn(core, PaperCode::A4);
        Staple(record);
        // Five copies for each offset are asked for. Offsetting stapled sets one by one turns the
        // count into 1; where the sets are not offset, the 5 is left as it is.
        record.pdl.finishing.copiesPerOffset = 5;
        record.pdl.finishing.output.Clear({OutputFlag::Offset, OutputFlag::OffsetInEffect, OutputFlag::OffsetDeclined});
        const Record validated = Validated(core, record);
        CHECK((validated.pdl.finishing.output.word() & 0x600) == (shiftsStapled ? 0x600u : 0u));
        CHECK(validated.pdl.finishing.copiesPerOffset == (shiftsStapled ? 1 : 5));
    }
}

TEST_CASE("Covers and tab sheets come in whole sets, which the host sorts where the device cannot") {
    struct Case {
        const char* name;
        bool deviceSorts;
        void (*job)(Record&);
        FinishingFlag sorting;
        bool hostCollates;
    };
    // Two rules meet in this table. Covers and tab sheets turn missing or grouped sorting into
    // collated sets, which the host collates when the device cannot. Stapled jobs keep their own
    // mode: the sets stay stapled, Group is dropped, and the host does not collate.
    const Case cases[] = {
        {"a front cover", false, [](Record& r) { r.pdl.paper.inserts.Set(InsertFlag::FrontCover); },
         FinishingFlag::Collate, true},
        {"tab sheets", false, [](Record& r) { r.pdl.paper.inserts.Set(InsertFlag::Tabs); }, FinishingFlag::Collate,
         true},
        {"a back cover on a device that sorts", true, [](Record& r) { r.pdl.paper.inserts.Set(InsertFlag::BackCover); },
         FinishingFlag::Collate, false},
        {"stapled sets", false,
         [](Record& r) {
             // The order of these two calls does not matter, since Staple replaces the finishing
             // flags and not the inserts.
             r.pdl.paper.inserts.Set(InsertFlag::FrontCover);
             Staple(r);
         },
         FinishingFlag::Staple, false},
        {"grouped stapled sets with a cover", false,
         [](Record& r) {
             r.pdl.paper.inserts.Set(InsertFlag::FrontCover);
             Staple(r);
             r.finishing.flags.Set(FinishingFlag::Group);
         },
         FinishingFlag::Staple, false},
        {"grouped tab paper", false,
         [](Record& r) {
             OnMedia(r, MediaId::Tab);
             r.finishing.flags = FinishingFlag::Group;
         },
         FinishingFlag::Collate, true},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        TestCore core;
        FitEverything(core);
        core.device().enabled.Assign(FlagId::DeviceSort, c.deviceSorts);
        core.device().enabled.Clear(FlagId::HostSort);
        core.StoreAndReopen();
        Record record = DefaultsOn(core, PaperCode::A4);
        // Each job starts without a sort mode and with HostCollate already set. A row that expects
        // no collating by the host therefore shows the flag being cleared, not merely left unset.
        record.finishing.flags = {};
        record.page.flags.Set(PageFlag::HostCollate);
        c.job(record);
        const Record validated = Validated(core, record);
        // In this mask 0x1 is Collate, 0x10 is Staple and 0x100 is Group. Comparing the masked
        // word with a single flag also shows that the other two are off.
        CHECK((validated.finishing.flags.word() & 0x111) == std::to_underlying(c.sorting));
        CHECK(validated.page.flags.has(PageFlag::HostCollate) == c.hostCollates);
    }
}

TEST_CASE("Grouping that the caller did not ask for stays only while the collate box is ticked") {
    TestCore core;
    FitEverything(core);
    Record caller = DefaultsOn(core, PaperCode::A4);
    // The source brings no sort mode, while the target below already holds Group. The target's
    // public dmCollate settles who wins: with FALSE the grouping stays, with TRUE it gives way to
    // collating.
    caller.finishing.flags = {};
    for (const short collate : {DMCOLLATE_FALSE, DMCOLLATE_TRUE}) {
        CAPTURE(collate);
        Record target = caller;
        target.finishing.flags = FinishingFlag::Group;
        target.dm.dmCollate = collate;
        // Without a sort mode the device collates.
        const uint32_t sorting = collate == DMCOLLATE_TRUE ? 0x100 : 0x1;
        CHECK((Merged(core, caller, target, MergeMode::Caller).finishing.flags.word() & 0x111) == sorting);
    }
}

TEST_CASE("A saddle press is forgotten when the booklet settings had to change") {
    for (const PaperCode paper : {PaperCode::A4, PaperCode::A5}) {  // only A4 takes several pages on a booklet page
        CAPTURE(std::to_underlying(paper));
        TestCore core;
        FitEverything(core);
        DeviceRecord& device = core.device();
        // The device can make booklets itself and has the press, and the paper of the round is
        // switched on for two sides, so none of these is missing. What remains as a difference is
        // whether the size takes several pages on a booklet page.
        device.enabled.Set({FlagId::DeviceBooklet, FlagId::SaddlePress});
        for (const PaperSizeFlag flag : {PaperSizeFlag::On, PaperSizeFlag::Duplex}) {
            SetPaperSizeFlag(device, paper, flag);
        }
        core.StoreAndReopen();
        Record record = DefaultsOn(core, paper);
        TwoSided(record);
        record.page.layout = PageLayout::Booklet;
        record.job.flags.Set({JobFlag::Folverin, JobFlag::FolverinSwitch});
        record.pdl.layout.flags.Set(PdlLayoutFlag::BookletMultiplePages);
        record.layout.booklet.flags.Set(BookletFlag::MultiplePages);
        record.layout.pagesPerSheet = PagesPerSheet::Four;
        record.pdl.finishing.finisher.Set(FinisherFlag::SaddlePress);
        const Record validated = Validated(core, record);
        const bool dropsPages = paper == PaperCode::A5;
        REQUIRE(validated.page.layout == PageLayout::Booklet);
        // The precondition of the last check: on A5 the several pages on a booklet page are
        // dropped, on A4 they stay. The press then goes exactly where that change was made, though
        // nothing about the press itself differs.
        REQUIRE(validated.layout.booklet.flags.has(BookletFlag::MultiplePages) == !dropsPages);
        CHECK(validated.pdl.finishing.finisher.has(FinisherFlag::SaddlePress) == !dropsPages);
    }
}

TEST_CASE("A job that mixes sheets of one size is not stapled") {
    TestCore core;
    FitEverything(core);
    core.device().enabled.Set(FlagId::MixedPaper);
    core.device().details.mixedPaper = MixedPaperMode::SameWidth;
    core.StoreAndReopen();
    Record record = DefaultsOn(core, PaperCode::A4);
    Staple(record);
    // The kind is SameSize, on a device that mixes sheets of the same width. That the mixing stays
    // on and keeps its kind is required below, so the missing staple can be put down to it.
    record.pdl.finishing.mixedPaper = {.flags = MixedPaperFlag::On, .kind = MixedPaperKind::SameSize, .pattern = 1};
    const Record validated = Validated(core, record);
    REQUIRE(validated.pdl.finishing.mixedPaper.isOn());
    REQUIRE(validated.pdl.finishing.mixedPaper.kind == MixedPaperKind::SameSize);
    // The mask leaves 0x1 alone: the staple is gone, and the sets are collated instead of left
    // unsorted.
    CHECK((validated.finishing.flags.word() & 0x111) == 0x1);
}

TEST_CASE("Perforation needs the punch unit's blade, a size it perforates, and for any place the device's choice") {
    struct Case {
        const char* name;
        Perforation asked;
        bool kept;
        // Null means that the row keeps the device as the common setup made it. The function runs
        // after that setup, so a row takes away or changes one thing of a device that perforates.
        void (*device)(DeviceRecord&) = nullptr;
        bool byPaperType = false;
    };
    const Case cases[] = {
        {"in one place", Perforation::OnePlace, true},
        {"in one place, on paper chosen by type", Perforation::OnePlace, true, nullptr, true},
        {"without the blade", Perforation::OnePlace, false,
         [](DeviceRecord& d) { d.enabled.Clear(FlagId::Perforation); }},
        {"on a size that is not perforated", Perforation::OnePlace, false,
         [](DeviceRecord& d) { ClearPaperSizeFlag(d, PaperCode::A4, PaperSizeFlag::Perforation); }},
        {"anywhere", Perforation::OnePlaceAnywhere, false},
        {"anywhere, where the device lets the place be chosen", Perforation::OnePlaceAnywhere, true,
         [](DeviceRecord& d) { d.details.perforation = DetailMode::Mode2; }},
    };
    for (const Case& c : cases) {
        CAPTURE(std::string(c.name));
        TestCore core;
        FitEverything(core);
        DeviceRecord& device = core.device();
        device.punchKinds.Set(PunchKind::ProPuncher);
        device.enabled.Set(FlagId::Perforation);
        // Mode1 takes a request for one place but not for any place. The last row raises the
        // detail to Mode2, under which the refused request is kept.
        device.details.perforation = DetailMode::Mode1;
        SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::Perforation);
        if (c.device) c.device(device);
        core.StoreAndReopen();
        Record record = DefaultsOn(core, PaperCode::A4);
        if (c.byPaperType) OnMedia(record, MediaId::Plain);
        record.pdl.finishing.perforation = c.asked;
        const Record validated = Validated(core, record);
        // Choosing paper by type has to survive, or the row would silently test an ordinary job.
        if (c.byPaperType) REQUIRE(validated.pdl.paper.flags.has(PaperFlag::ByPaperType));
        CHECK(validated.pdl.finishing.perforation == (c.kept ? c.asked : Perforation::Off));
    }
}

TEST_CASE("The saddle unit folds where it has the fold and the size takes it") {
    struct Case {
        const char* name;
        void (*device)(DeviceRecord&);
        bool kept;
    };
    const Case cases[] = {
        {"a unit that folds", [](DeviceRecord&) {}, true},
        {"a unit without the fold", [](DeviceRecord& d) { d.enabled.Clear(FlagId::SaddleFold); }, false},
        {"a size that is not folded",
         [](DeviceRecord& d) { ClearPaperSizeFlag(d, PaperCode::A4, PaperSizeFlag::FoldOnly); }, false},
    };
    for (const Case& c : cases) {
        CAPTURE(std::string(c.name));
        TestCore core;
        FitEverything(core);
        core.device().enabled.Set(FlagId::SaddleFold);
        SetPaperSizeFlag(core.device(), PaperCode::A4, PaperSizeFlag::FoldOnly);
        c.device(core.device());
        core.StoreAndReopen();
        Record record = DefaultsOn(core, PaperCode::A4);
        record.pdl.finishing.finisher.Set(FinisherFlag::SaddleFold);
        // Group is asked for on purpose. Where the fold is kept the sorting has to change to
        // collated sets; where it is refused the sorting is not looked at.
        record.finishing.flags = FinishingFlag::Group;
        const Record validated = Validated(core, record);
        CHECK(validated.pdl.finishing.finisher.has(FinisherFlag::SaddleFold) == c.kept);
        // Folded sheets are sorted, not grouped.
        if (c.kept) CHECK((validated.finishing.flags.word() & 0x111) == 0x1);
    }
}

TEST_CASE("A page larger than the device's paper is judged by the record's product class") {
    for (const ProductClass recordClass : {ProductClass::Pcl6, ProductClass::Krv}) {
        CAPTURE(std::to_underlying(recordClass));
        TestCore core;
        FitEverything(core);
        REQUIRE(IsPcl6Class(core.device().productClass));
        Record record = DefaultsOn(core, PaperCode::Letter);
        // The record's own family number is changed, while the device stays of the PCL6 class. In
        // the Krv round the two disagree, and the outcome follows the record.
        record.header.familyNumber = std::to_underlying(recordClass);
        // Just the page becomes A0; the output paper stays Letter from DefaultsOn. The output size
        // then tells whether the large page was reduced.
        record.page.paper.form = record.page.paper.size = PaperCode::A0;
        const Record validated = Validated(core, record);
        // Only a class that reduces large pages gives the page an output size of the device's own.
        const bool reduced = recordClass == ProductClass::Krv;
        CHECK((validated.page.outputPaper.size != PaperCode::Letter) == reduced);
    }
}

TEST_CASE("A crease needs the creasing unit and a size that it creases so") {
    struct Case {
        Crease asked;
        bool kept;
        DetailMode kinds = DetailMode::Mode1;  // Mode3 also creases twice for a booklet
        PaperSizeFlag missing = PaperSizeFlag{};
    };
    // Each kind of crease has its own condition: Single needs CreaseMiddle on the size, Double
    // needs CreaseDouble, and DoubleForBooklet needs a unit in Mode3.
    const Case cases[] = {
        {Crease::Single, true},
        {Crease::Single, false, DetailMode::Mode1, PaperSizeFlag::CreaseMiddle},
        {Crease::Double, true},
        {Crease::Double, false, DetailMode::Mode1, PaperSizeFlag::CreaseDouble},
        {Crease::DoubleForBooklet, false},
        {Crease::DoubleForBooklet, true, DetailMode::Mode3},
    };
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.asked));
        CAPTURE(std::to_underlying(c.kinds));
        TestCore core;
        FitEverything(core);
        DeviceRecord& device = core.device();
        device.punchKinds.Set(PunchKind::ProPuncher);
        device.enabled.Set(FlagId::Crease);
        device.details.crease = c.kinds;
        // Both flags are set except the one that the row leaves out. That one is cleared as well,
        // in case the device's defaults had it.
        for (const PaperSizeFlag flag : {PaperSizeFlag::CreaseMiddle, PaperSizeFlag::CreaseDouble}) {
            if (flag != c.missing) SetPaperSizeFlag(device, PaperCode::A4, flag);
        }
        if (c.missing != PaperSizeFlag{}) ClearPaperSizeFlag(device, PaperCode::A4, c.missing);
        core.StoreAndReopen();
        Record record = DefaultsOn(core, PaperCode::A4);
        record.pdl.finishing.crease = c.asked;
        CHECK(Validated(core, record).pdl.finishing.crease == (c.kept ? c.asked : Crease::Off));
    }
}

TEST_CASE("A C fold needs a fold unit that makes more than Z folds") {
    for (const bool cFolds : {true, false}) {
        CAPTURE(cFolds);
        TestCore core;
        FitEverything(core);
        // The size takes a C fold in both rounds, so it is the unit that decides: with Z alone
        // among its kinds the request is withdrawn.
        core.device().foldKinds = cFolds ? Flags<FoldKind>{FoldKind::Z, FoldKind::C} : Flags<FoldKind>{FoldKind::Z};
        SetPaperSizeFlag(core.device(), PaperCode::A4, PaperSizeFlag::CFold);
        core.StoreAndReopen();
        Record record = DefaultsOn(core, PaperCode::A4);
        record.pdl.finishing.output.Set(OutputFlag::CFold);
        CHECK(Validated(core, record).pdl.finishing.output.has(OutputFlag::CFold) == cFolds);
    }
}

TEST_CASE("A half, accordion or double parallel fold needs the device's fold of that kind and a size that it folds") {
    // Three names belong to each fold, and they do not line up everywhere: a double parallel fold
    // needs the unit's kind Four and the size flag FourFold.
    const struct {
        FinisherFlag fold;
        FoldKind kind;
        PaperSizeFlag size;
    } folds[] = {
        {FinisherFlag::HalfFold, FoldKind::Half, PaperSizeFlag::HalfFold},
        {FinisherFlag::AccordionFold, FoldKind::Accordion, PaperSizeFlag::AccordionFold},
        {FinisherFlag::DoubleParallelFold, FoldKind::Four, PaperSizeFlag::FourFold},
    };
    for (const auto& [fold, kind, size] : folds) {
        CAPTURE(std::to_underlying(fold));
        for (const bool hasKind : {true, false}) {
            CAPTURE(hasKind);
            TestCore core;
            FitEverything(core);
            // The unit starts with a C fold, so it folds in both rounds, and just the kind in
            // question is added or left out. A refusal then means the missing kind, not a missing
            // unit.
            core.device().foldKinds = Flags<FoldKind>{FoldKind::C};
            if (hasKind) core.device().foldKinds.Set(kind);
            SetPaperSizeFlag(core.device(), PaperCode::A4, size);
            core.StoreAndReopen();
            Record record = DefaultsOn(core, PaperCode::A4);
            record.pdl.finishing.finisher.Set(fold);
            CHECK(Validated(core, record).pdl.finishing.finisher.has(fold) == hasKind);
            // Nor on a size that the device does not fold so.
            if (hasKind) {
                // A3 was not given the size flag that A4 got, and the device has the kind in this
                // branch, so the size alone refuses the fold.
                Record onA3 = DefaultsOn(core, PaperCode::A3);
                onA3.pdl.finishing.finisher.Set(fold);
                CHECK_FALSE(Validated(core, onA3).pdl.finishing.finisher.has(fold));
            }
        }
    }
}

TEST_CASE("A banner sheet by paper type takes the first plain or recycled medium that the device has switched on") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    // From here on the device is edited without being stored again. The validation reads the
    // core's record directly, so each change of the media counts in the next call.
    device.enabled.Set(FlagId::BannerPage);
    Record record = DefaultsOn(core, PaperCode::A4);
    PdlFinishingSettings& finishing = record.pdl.finishing;
    finishing.banner.Set(BannerFlag::On);
    // The banner asks for its sheet by type, and Drawer2 is set beside it so that the last checks
    // can show the source being replaced by the automatic one.
    finishing.bannerPaper.Set(BannerPaperFlag::ByPaperType);
    finishing.bannerSource = PaperSource::Drawer2;
    finishing.bannerMedia = MediaId::Labels;
    const auto switchOffBannerMedia = [&] {
        // These are the eight plain and recycled media that may replace a missing banner medium.
        // With all of them off, the case can switch on the one that should be found.
        for (const MediaId media : {MediaId::Plain, MediaId::Recycled, MediaId::Color, MediaId::Plain2,
                                    MediaId::Recycled2, MediaId::Recycled5, MediaId::Recycled7, MediaId::Plain3}) {
            device.enabledMedia.Assign(media, false);
        }
    };
    switchOffBannerMedia();
    device.enabledMedia.Assign(MediaId::Labels, false);
    device.enabledMedia.Assign(MediaId::Recycled, true);
    PdlFinishingSettings valid = Validated(core, record).pdl.finishing;
    CHECK(valid.bannerPaper.has(BannerPaperFlag::ByPaperType));
    // Labels are off, and Recycled is the one of the eight left on, so the banner falls to it
    // although Plain stands before it in the list.
    CHECK(valid.bannerMedia == MediaId::Recycled);

    // A medium that the device has is kept; without any of them the sheet comes from anywhere, on plain paper.
    device.enabledMedia.Assign(MediaId::Labels, true);
    CHECK(Validated(core, record).pdl.finishing.bannerMedia == MediaId::Labels);
    device.enabledMedia.Assign(MediaId::Labels, false);
    switchOffBannerMedia();
    valid = Validated(core, record).pdl.finishing;
    CHECK_FALSE(valid.bannerPaper.has(BannerPaperFlag::ByPaperType));
    CHECK(valid.bannerSource == PaperSource::Auto);
    CHECK(valid.bannerMedia == MediaId::Plain);
}

TEST_CASE("A printer that does not spool groups PCL jobs without a sort mode unless the device collates") {
    struct Case {
        TriState collateMode;
        bool deviceSorts;
        uint32_t sorting;
    };
    // Off leaves the choice to the device, which collates with 0x1 if it sorts and groups with
    // 0x100 if not. Disable groups even on a device that sorts, and On collates even on one that
    // does not.
    const Case cases[] = {
        {TriState::Off, true, 0x1},
        {TriState::Off, false, 0x100},
        {TriState::Disable, true, 0x100},
        {TriState::On, false, 0x1},
    };
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.collateMode));
        CAPTURE(c.deviceSorts);
        TestCore core;
        FitEverything(core);
        core.device().enabled.Assign(FlagId::DeviceSort, c.deviceSorts);
        core.options().header().spoolMode = SpoolMode::Disabled;
        core.StoreAndReopen();
        // The collate switch belongs to the driver data, not to the device, so the case edits its
        // own copy and hands it to Validated, leaving the core's alone.
        DriverDataRecord driverData = *core->driverData();
        driverData.features.collate = c.collateMode;
        Record record = DefaultsOn(core, PaperCode::A4);
        record.finishing.flags = {};
        CHECK((Validated(core, record, &driverData).finishing.flags.word() & 0x111) == c.sorting);
    }
}

TEST_CASE("A printer that does not spool has the device make a booklet on the sizes that it makes booklets of") {
    struct Case {
        const char* name;
        PaperCode paper;
        PageLayout layout;
        bool byDevice;
        bool byApplication = false;
        DeviceLayout twoOnASheet = DeviceLayout::None;
        bool ownOutputSize = false;
    };
    // On A4 the layout stays a booklet whether the device or the application makes it, but in the
    // second case the device is not told to. On A3 the layout is given up, for single pages or for
    // the two on a sheet that the device layout asks for, while the device's booklet switch is
    // still set.
    const Case cases[] = {
        {"A4", PaperCode::A4, PageLayout::Booklet, true},
        {"A4 that the application lays out", PaperCode::A4, PageLayout::Booklet, false, true},
        {"A4 printed on an output size of its own", PaperCode::A4, PageLayout::Booklet, true, false, DeviceLayout::None,
         true},
        // The device is still told to make booklets, of the pages that the job sends.
        {"A3", PaperCode::A3, PageLayout::Normal, true},
        {"A3 with two pages on a sheet", PaperCode::A3, PageLayout::MultiplePages, true, false, DeviceLayout::TwoUp},
    };
    for (const Case& c : cases) {
        CAPTURE(std::string(c.name));
        TestCore core;
        FitEverything(core);
        core.device().enabled.Set(FlagId::DeviceBooklet);
        core.options().header().spoolMode = SpoolMode::Disabled;
        core.StoreAndReopen();
        Record record = DefaultsOn(core, c.paper);
        TwoSided(record);
        record.page.layout = PageLayout::Booklet;
        record.page.deviceLayout = c.twoOnASheet;
        record.page.flags.Assign(PageFlag::OutputSizeDiffers, c.ownOutputSize);
        // The switch is cleared first, so a row that expects it to be set shows the validation
        // turning it on.
        record.pdl.finishing.output.Clear(OutputFlag::DeviceBooklet);
        record.pdl.finishing.finisher.Assign(FinisherFlag::ApplicationBooklet, c.byApplication);
        const Record validated = Validated(core, record);
        CHECK(validated.page.layout == c.layout);
        CHECK(validated.pdl.finishing.output.has(OutputFlag::DeviceBooklet) == c.byDevice);
        CHECK(IsTwoSided(validated));
    }
}

TEST_CASE("Tab paper in a custom size is stapled as the sheet without its tab is") {
    struct Case {
        const char* name;
        bool measuredWithoutTab;
        bool stapled;
    };
    const Case cases[] = {
        {"measured without its tab", true, true},
        {"measured as it is", false, false},
    };
    for (const Case& c : cases) {
        CAPTURE(std::string(c.name));
        TestCore core;
        FitEverything(core);
        DeviceRecord& device = core.device();
        for (const PaperSizeFlag flag : {PaperSizeFlag::StapleShort, PaperSizeFlag::StapleLong}) {
            // Stapling is taken from the custom size and given to Letter. The job's own size
            // therefore refuses the staple, and the one way to it is through the substitute size
            // of the tab paper.
            ClearPaperSizeFlag(device, PaperCode::Custom, flag);
            SetPaperSizeFlag(device, PaperCode::Letter, flag);
        }
        // The medium has to accept staples too, or the row measured without its tab would lose
        // them to the paper type instead of the size.
        FindPaperTypeSlot(device, MediaId::Tab)->abilities.Set(MediaAbility::Staple);
        core.StoreAndReopen();
        Record record = DefaultsOn(core, PaperCode::Custom);
        OnMedia(record, MediaId::Tab);
        Staple(record);
        // With the flag set the sheet is judged as tabCreatePaper, here Letter, and the staple
        // stays. Without it the custom size itself counts, and the staple goes.
        record.pdl.paper.flags.Assign(PaperFlag::TabCreateShiftOff, c.measuredWithoutTab);
        record.pdl.paper.tabCreatePaper = PaperCode::Letter;
        const Record validated = Validated(core, record);
        REQUIRE(validated.pdl.paper.jobMedia.media == MediaId::Tab);
        CHECK(IsStapled(validated) == c.stapled);
    }
}

// The limit is a template argument because the table below holds plain function pointers. A lambda
// that captured the limit could not be converted to one, while each instantiation of this function
// can.
template <FoldSheetsLimit limit>
void SaddleFoldUnit(DeviceRecord& device) {
    device.enabled.Set(FlagId::SaddleFold);
    SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::FoldOnly);
    device.details.saddleFoldSheetsPerSet = limit;
}

TEST_CASE("A device switch stays only where the device has the function and the job can use it") {
    // The last member is the expected answer of kept, which is not simply whether the request was
    // granted. Some of these functions join two signs of failure, so that false means that both
    // are absent; read them before changing a row.
    struct Case {
        const char* name;
        void (*device)(DeviceRecord&);
        void (*job)(Record&);
        bool (*kept)(const Record&);
        bool expected;
    };
    const auto fixColor = [](DeviceRecord& d) { d.enabled.Set(FlagId::FixColor); };
    // Static and constexpr, so that the lambdas of the table can call it without capturing it;
    // with a capture they would no longer convert to function pointers. The same holds for
    // saddleFolded and zFolded.
    static constexpr auto fixColorJob = [](Record& r) { r.pdl.finishing.output.Set(OutputFlag::FullColorFix); };
    const auto colorFixed = [](const Record& r) { return r.pdl.finishing.output.has(OutputFlag::FullColorFix); };
    const auto stacks = [](DeviceRecord& d) { d.enabled.Set(FlagId::CopyForStack); };
    const auto stacked = [](const Record& r) { return r.pdl.finishing.finisher.has(FinisherFlag::CopiesPerStack); };
    const auto checksSides = [](DeviceRecord& d) { d.enabled.Set(FlagId::DuplexCheck); };
    // Stackers that take everything but Z-folded sheets, which only a stacker of the pair that takes turns need not.
    const auto stackersWithoutFold = [](DeviceRecord& d) {
        d.installedTrays.Set({OutputTrayBit::StackerAStack, OutputTrayBit::StackerBStack});
        SetPaperSizeFlag(d, PaperCode::A4, PaperSizeFlag::ZFold);
        for (const OutputTray tray : {OutputTray::StackerAStack, OutputTray::StackerBStack}) {
            // Both stackers are made to offer everything, and then the Z fold is taken out. A row
            // that loses its tray does so for the fold, not for some other missing ability.
            OutputTrayAbility& abilities = d.trayAbilities[GetOutputTrayIndex(tray)];
            std::ranges::fill(abilities.offered, uint8_t{1});
            abilities.offered[std::to_underlying(TrayAbility::ZFold)] = 0;
        }
    };
    static constexpr auto saddleFolded = [](Record& r, uint8_t sheets) {
        r.pdl.finishing.finisher.Set(FinisherFlag::SaddleFold);
        r.pdl.finishing.saddleFoldSheetsPerSet = sheets;
    };
    static constexpr auto zFolded = [](Record& r) {
        r.finishing.flags = {FinishingFlag::Collate, FinishingFlag::ZFold};
    };
    const auto sidesChecked = [](const Record& r) { return r.pdl.finishing.output.has(OutputFlag::DuplexCheck); };
    // clang-format off
    const Case cases[] = {
        {"colour fixing", fixColor, fixColorJob, colorFixed, true},
        {"colour fixing of a black-and-white job", fixColor,
         [](Record& r) { fixColorJob(r); r.graphics.colorMode = OutputColor::Monochrome; r.dm.dmColor = DMCOLOR_MONOCHROME; },
         colorFixed, false},
        {"copies for each stack, into the stacker", stacks,
         [](Record& r) { r.pdl.finishing.finisher.Set(FinisherFlag::CopiesPerStack); r.pdl.finishing.outputTray = OutputTray::StackerAStack; },
         stacked, true},
        {"copies for each stack, into another tray", stacks,
         [](Record& r) { r.pdl.finishing.finisher.Set(FinisherFlag::CopiesPerStack); r.pdl.finishing.outputTray = OutputTray::Auto; },
         stacked, false},
        {"a check of both sides", checksSides,
         [](Record& r) { TwoSided(r); r.pdl.finishing.output.Set(OutputFlag::DuplexCheck); }, sidesChecked, true},
        {"a check of both sides of a one-sided job", checksSides,
         [](Record& r) {
             r.page.flags.Clear(PageFlag::TwoSided);
             r.dm.dmDuplex = DMDUP_SIMPLEX;
             r.pdl.finishing.output.Set(OutputFlag::DuplexCheck);
         },
         sidesChecked, false},
        {"the fold of a stitched booklet", [](DeviceRecord&) {},
         [](Record& r) { TwoSided(r); r.page.layout = PageLayout::Booklet; r.layout.booklet.flags.Set(BookletFlag::SaddleStitch); },
         [](const Record& r) { return r.pdl.finishing.finisher.has(FinisherFlag::CenterFold); }, true},
        {"a device booklet at 1200 dpi, where the device cannot make one",
         [](DeviceRecord& d) { d.enabled.Set({FlagId::DeviceBooklet, FlagId::Resolution1200, FlagId::Conflicts1200Dpi}); },
         [](Record& r) {
             // The device's booklet switch has to go and the host's has to come in its place. The
             // test that follows is true if either half is missing, so the row expects false.
             TwoSided(r);
             r.page.layout = PageLayout::Booklet;
             r.pdl.finishing.output.Set(OutputFlag::DeviceBooklet);
             r.graphics.resolution = r.dm.dmPrintQuality = 1200;
         },
         [](const Record& r) { return r.pdl.finishing.output.has(OutputFlag::DeviceBooklet) || !r.page.flags.has(PageFlag::HostBooklet); },
         false},
        {"trimming at three sides",
         [](DeviceRecord& d) { d.finishing.Set({Finishing::ForeTrimmer, Finishing::TopBottomTrimmer}); }, [](Record&) {},
         [](const Record& r) { return r.pdl.finishing.output.has(OutputFlag::TrimWidthGiven); }, true},
        {"six sheets in a C-folded set, on a unit that folds five",
         [](DeviceRecord& d) { d.enabled.Set(FlagId::SaddleFold); d.details.saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5; },
         [](Record& r) { r.pdl.finishing.saddleFoldSheetsPerSet = 6; },
         [](const Record& r) { return r.pdl.finishing.saddleFoldSheetsPerSet == 6; }, false},
        {"six sheets in a C-folded set, on a unit that folds six",
         [](DeviceRecord& d) { d.enabled.Set(FlagId::SaddleFold); d.details.saddleCFoldSheetsPerSet = FoldSheetsLimit::Max6; },
         [](Record& r) { r.pdl.finishing.saddleFoldSheetsPerSet = 6; },
         [](const Record& r) { return r.pdl.finishing.saddleFoldSheetsPerSet == 6; }, true},
        {"copy-set numbers on plain paper chosen by type", [](DeviceRecord& d) { d.enabled.Set(FlagId::CopyNumbering); },
         [](Record& r) { OnMedia(r, MediaId::Plain); r.finishing.flags = FinishingFlag::Collate; r.pdl.finishing.output.Set(OutputFlag::CopySetNumbering); },
         [](const Record& r) { return r.pdl.finishing.output.has(OutputFlag::CopySetNumbering); }, true},
        {"copy-set numbers on film", [](DeviceRecord& d) { d.enabled.Set(FlagId::CopyNumbering); },
         [](Record& r) {
             // The first number is set to 5 so that its return to 1 can be seen. The test is true
             // while either the switch or the changed number remains, and the row expects false.
             OnMedia(r, MediaId::TransparentFilm);
             r.finishing.flags = FinishingFlag::Collate;
             r.pdl.finishing.output.Set(OutputFlag::CopySetNumbering);
             r.pdl.finishing.firstCopySetNumber = 5;
         },
         [](const Record& r) {
             return r.pdl.finishing.output.has(OutputFlag::CopySetNumbering) || r.pdl.finishing.firstCopySetNumber != 1;
         },
         false},
        {"a Z-folded job into the two stackers that take turns", stackersWithoutFold,
         [](Record& r) { zFolded(r); r.pdl.finishing.outputTray = OutputTray::StackerAAutoChange; },
         [](const Record& r) { return r.pdl.finishing.outputTray == OutputTray::StackerAAutoChange; }, true},
        {"a Z-folded job into one stacker", stackersWithoutFold,
         [](Record& r) { zFolded(r); r.pdl.finishing.outputTray = OutputTray::StackerAStack; },
         [](const Record& r) { return r.pdl.finishing.outputTray == OutputTray::StackerAStack; }, false},
        {"copy-set numbers on a custom size", [](DeviceRecord& d) { d.enabled.Set(FlagId::CopyNumbering); },
         [](Record& r) {
             // Just the form becomes a custom size, on the page and on the output paper; the other
             // paper settings stay those of A4. The form is enough to refuse the numbering.
             r.page.paper.form = r.page.outputPaper.form = PaperCode::Custom;
             r.finishing.flags = FinishingFlag::Collate;
             r.pdl.finishing.output.Set(OutputFlag::CopySetNumbering);
         },
         [](const Record& r) { return r.pdl.finishing.output.has(OutputFlag::CopySetNumbering); }, false},
        {"one page on one sheet first", [](DeviceRecord&) {},
         [](Record& r) { r.pdl.layout.flags.Set(PdlLayoutFlag::OneOnOnePriority); },
         [](const Record& r) { return r.pdl.layout.flags.has(PdlLayoutFlag::OneOnOnePriority); }, true},
        {"one page on one sheet first, in a booklet", [](DeviceRecord&) {},
         [](Record& r) { TwoSided(r); r.page.layout = PageLayout::Booklet; r.pdl.layout.flags.Set(PdlLayoutFlag::OneOnOnePriority); },
         [](const Record& r) { return r.pdl.layout.flags.has(PdlLayoutFlag::OneOnOnePriority); }, false},
        {"five sheets in a saddle-folded set, on a unit that folds five", SaddleFoldUnit<FoldSheetsLimit::Max5>,
         [](Record& r) { saddleFolded(r, 5); },
         [](const Record& r) {
             // Both the fold and its count of sheets have to survive here, since the count means
             // little without the fold.
             return r.pdl.finishing.finisher.has(FinisherFlag::SaddleFold) && r.pdl.finishing.saddleFoldSheetsPerSet == 5;
         },
         true},
        {"six sheets in a saddle-folded set, on a unit that folds five", SaddleFoldUnit<FoldSheetsLimit::Max5>,
         [](Record& r) { saddleFolded(r, 6); }, [](const Record& r) { return r.pdl.finishing.saddleFoldSheetsPerSet == 6; },
         false},
        {"three sheets in a saddle-folded set, on a unit that folds three", SaddleFoldUnit<FoldSheetsLimit::Max3>,
         [](Record& r) { saddleFolded(r, 3); }, [](const Record& r) { return r.pdl.finishing.saddleFoldSheetsPerSet == 3; },
         true},
        {"four sheets in a saddle-folded set, on a unit that folds three", SaddleFoldUnit<FoldSheetsLimit::Max3>,
         [](Record& r) { saddleFolded(r, 4); }, [](const Record& r) { return r.pdl.finishing.saddleFoldSheetsPerSet == 4; },
         false},
        {"five sheets in a C-folded set, on a unit that folds five",
         [](DeviceRecord& d) { d.enabled.Set(FlagId::SaddleFold); d.details.saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5; },
         [](Record& r) { r.pdl.finishing.saddleFoldSheetsPerSet = 5; },
         [](const Record& r) { return r.pdl.finishing.saddleFoldSheetsPerSet == 5; }, true},
        {"blank pages printed", [](DeviceRecord&) {},
         [](Record& r) { r.pdl.finishing.skipBlankPages = SkipBlankPages::Off; },
         [](const Record& r) { return r.pdl.finishing.skipBlankPages == SkipBlankPages::Off; }, true},
        {"blank pages by an older record's value 1", [](DeviceRecord&) {},
         [](Record& r) { r.pdl.finishing.skipBlankPages = SkipBlankPages{1}; },
         [](const Record& r) { return r.pdl.finishing.skipBlankPages != SkipBlankPages::PrinterDefault; }, false},
        {"the last special service, 4", [](DeviceRecord& d) { d.enabled.Set(FlagId::SpecialServiceA); },
         [](Record& r) { r.pdl.finishing.specialService = 4; },
         [](const Record& r) { return r.pdl.finishing.specialService == 4; }, true},
        {"a special service past the last, 5", [](DeviceRecord& d) { d.enabled.Set(FlagId::SpecialServiceA); },
         [](Record& r) { r.pdl.finishing.specialService = 5; },
         [](const Record& r) { return r.pdl.finishing.specialService == 5; }, false},
        {"creep correction on a device that makes no booklets", [](DeviceRecord& d) { d.enabled.Clear(FlagId::DeviceBooklet); },
         [](Record& r) { TwoSided(r); r.page.layout = PageLayout::Booklet; r.pdl.finishing.output.Set(OutputFlag::CreepCorrection); },
         [](const Record& r) { return r.pdl.finishing.output.has(OutputFlag::CreepCorrection); }, false},
        {"trimming without a width, on a device without an external controller",
         [](DeviceRecord& d) { d.finishing.Set(Finishing::ForeTrimmer); d.finishing.Clear(Finishing::TopBottomTrimmer); },
         [](Record& r) { r.pdl.finishing.output.Set(OutputFlag::Trim); },
         [](const Record& r) { return r.pdl.finishing.output.has(OutputFlag::TrimWidthGiven); }, false},
        {"trimming without a width, on a device with an external controller",
         [](DeviceRecord& d) {
             // With a trimmer for the fore edge alone and an external controller, trimming without
             // a width is kept. The validation adds the mark that a width is given and the one for
             // the fore edge only. The row before, without a controller, must not get the first of
             // these marks.
             d.finishing.Set(Finishing::ForeTrimmer);
             d.finishing.Clear(Finishing::TopBottomTrimmer);
             d.enabled.Set(FlagId::ExternalController);
         },
         [](Record& r) { r.pdl.finishing.output.Set(OutputFlag::Trim); },
         [](const Record& r) {
             return r.pdl.finishing.output.hasAll({OutputFlag::Trim, OutputFlag::TrimWidthGiven}) &&
                    r.pdl.finishing.finisher.has(FinisherFlag::TrimForeEdgeOnly);
         },
         true},
        {"a fold position of another size", [](DeviceRecord&) {},
         [](Record& r) { r.pdl.finishing.foldWidthPaper = PaperCode::A3; r.pdl.finishing.foldWidth = 77; },
         [](const Record& r) {
             // A fold width belongs to one paper size. The record holds 77 for A3 while the job is
             // on A4, so the width is not carried over but replaced by the initial value of A4's
             // metric limits.
             return r.pdl.finishing.foldWidthPaper == PaperCode::A4 &&
                    r.pdl.finishing.foldWidth == GetFoldAdjustLimits(PaperCode::A4).metric.initial;
         },
         true},
    };
    // clang-format on
    for (const Case& c : cases) {
        CAPTURE(std::string(c.name));
        TestCore core;
        FitEverything(core);
        // Each row gets the first stacker here, since FitEverything assigns its trays anew and has
        // no stacker among them. The row's own function comes afterwards and may add the second.
        core.device().installedTrays.Set(OutputTrayBit::StackerAStack);
        c.device(core.device());
        core.StoreAndReopen();
        Record record = DefaultsOn(core, PaperCode::A4);
        c.job(record);
        // One comparison covers both directions: a row of true guards against withdrawing too
        // much, and a row of false against letting too much pass.
        CHECK(c.kept(Validated(core, record)) == c.expected);
    }
}

TEST_CASE("Staple-free binding needs a size that the device can bind so, and takes the staple with it") {
    TestCore core;
    FitEverything(core);
    Record record = DefaultsOn(core, PaperCode::A4);
    Staple(record);
    // Staple-free binding is a flag beside the ordinary staple, and both are set. The equipped
    // device has no finishing for it, and the job ends with neither binding but with collated
    // sets, 0x1 in the mask.
    record.pdl.finishing.finisher.Set(FinisherFlag::StapleFree);
    const Record validated = Validated(core, record);
    CHECK_FALSE(validated.pdl.finishing.finisher.has(FinisherFlag::StapleFree));
    CHECK((validated.finishing.flags.word() & 0x111) == 0x1);
}

TEST_CASE("Staples that the job's paper refuses are taken away, and the sets are sorted again where the driver says") {
    struct Case {
        const char* name;
        MediaAbility refused;  // by the film, the one medium of the job that the paper validation leaves as it is
        bool stapleFree;
        TriState sortAgain;
        uint32_t sorting;
        bool stapleFreeAfter = false;
    };
    // An empty ability: clearing it from the film changes nothing, which gives the rows on film
    // that takes what is asked of it.
    const MediaAbility none{};
    // The column with the numbers shows what is left in the mask. Refused staples end as 0x1 when
    // sortAgain is On and as 0x100, the grouping of the PostScript driver, when it is Off.
    // Accepted ones stay as 0x10.
    const Case cases[] = {
        {"staples", MediaAbility::Staple, false, TriState::On, 0x1},
        {"staples, with no sorting after them", MediaAbility::Staple, false, TriState::Off, 0x100},
        {"staples on film that takes them", none, false, TriState::Off, 0x10},
        {"staple-free binding", MediaAbility::EcoStaple, true, TriState::On, 0x1},
        {"staple-free binding on film that takes it", none, true, TriState::Off, 0x10, true},
        {"staples on film that only refuses staple-free binding", MediaAbility::EcoStaple, false, TriState::Off, 0x10},
    };
    for (const Case& c : cases) {
        CAPTURE(std::string(c.name));
        TestCore core;
        FitEverything(core);
        DeviceRecord& device = core.device();
        device.enabled.Clear(FlagId::DeviceTransparency);
        device.finishing.Set(Finishing::EcoStaple);
        SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::EcoStapleLong);
        PaperTypeSlot& film = *FindPaperTypeSlot(device, MediaId::Transparency);
        // Both abilities are given first and the row's one is then removed, so the two refusals
        // are independent: film that refuses staple-free binding still takes ordinary staples, as
        // the last row shows.
        film.abilities.Set({MediaAbility::Staple, MediaAbility::EcoStaple});
        film.abilities.Clear(c.refused);
        core.StoreAndReopen();
        // A PostScript driver groups where nothing else sorts: that tells the group that it fills from the collate
        // that the fallback sets.
        DriverDataRecord driverData = *core->driverData();
        driverData.pdl.code = PdlCode::PostScript3;
        driverData.features.collate = c.sortAgain;

        Record record = DefaultsOn(core, PaperCode::A4);
        OnMedia(record, MediaId::Plain);
        // The film enters the job as interleaved transparencies, while the pages themselves are
        // plain. The case does not set filmMedia, so a check below confirms that it names the film
        // whose abilities were edited.
        record.source.selection = PaperSelection::Transparency;
        Staple(record);
        record.pdl.finishing.finisher.Assign(FinisherFlag::StapleFree, c.stapleFree);
        const Record validated = Validated(core, record, &driverData);
        CHECK(validated.pdl.paper.filmMedia.media == MediaId::Transparency);
        CHECK((validated.finishing.flags.word() & 0x111) == c.sorting);
        CHECK(validated.pdl.finishing.finisher.has(FinisherFlag::StapleFree) == c.stapleFreeAfter);
    }
}

TEST_CASE("Sets are turned only by a device that turns them and has no better way to keep them apart") {
    struct Case {
        const char* name;
        void (*device)(DeviceRecord&);
        PaperCode paper;
        bool turned;
        FinishingFlag sorting = FinishingFlag::Rotate;
        int resolution = 600;
    };
    // The first of these lambdas gives the device its own sorting, the second takes away both the
    // device's and the host's. With one of the two left, something could still sort the sets.
    const auto sorts = [](DeviceRecord& d) { d.enabled.Set(FlagId::DeviceSort); };
    const auto sortsNot = [](DeviceRecord& d) { d.enabled.Clear({FlagId::DeviceSort, FlagId::HostSort}); };
    const auto conflicts1200 = [](DeviceRecord& d) {
        d.enabled.Set({FlagId::Resolution1200, FlagId::Conflicts1200Dpi});
    };
    const Case cases[] = {
        {"a device that turns sets", [](DeviceRecord&) {}, PaperCode::A4, true},
        {"a device that also offsets", [](DeviceRecord& d) { d.functions.Set(DeviceFunction::Shift); }, PaperCode::A4,
         false},
        {"a device that cannot turn", [](DeviceRecord& d) { d.enabled.Clear(FlagId::DeviceRotate); }, PaperCode::A4,
         false},
        {"a size that cannot be turned", [](DeviceRecord&) {}, PaperCode::A3, false},
        {"collated sets that the device sorts", sorts, PaperCode::A4, true, FinishingFlag::Collate},
        {"collated sets that nothing sorts", sortsNot, PaperCode::A4, false, FinishingFlag::Collate},
        {"a device that cannot turn at 1200 dpi, at 600", conflicts1200, PaperCode::A4, true},
        {"a device that cannot turn at 1200 dpi, at 1200", conflicts1200, PaperCode::A4, false, FinishingFlag::Rotate,
         1200},
    };
    for (const Case& c : cases) {
        CAPTURE(std::string(c.name));
        TestCore core;
        FitEverything(core);
        DeviceRecord& device = core.device();
        // The common device turns sets and lacks the two better ways of keeping them apart,
        // offsetting and stapling. The row's function runs after that, so a row can give
        // offsetting back or take the turning away.
        device.enabled.Set(FlagId::DeviceRotate);
        device.functions.Clear(DeviceFunction::Shift);
        device.finishing.Clear(Finishing::Staple);
        SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::Rotate);
        c.device(device);
        core.StoreAndReopen();
        Record record = DefaultsOn(core, c.paper);
        // Where the row names no sorting, its value is Rotate itself and the set holds one flag.
        // The rows with Collate ask for both, and the turning then depends on whether anything
        // sorts the sets.
        record.finishing.flags = {FinishingFlag::Rotate, c.sorting};
        record.pdl.finishing.output.Clear(OutputFlag::Offset);
        record.graphics.resolution = record.dm.dmPrintQuality = static_cast<int16_t>(c.resolution);
        const Record validated = Validated(core, record);
        // Had the resolution been put back to 600 dpi, the last row would say nothing about 1200.
        REQUIRE(validated.graphics.resolution == c.resolution);
        CHECK(validated.finishing.flags.has(FinishingFlag::Rotate) == c.turned);
    }
}

TEST_CASE("Holes at the top or bottom edge move the staple to the pair that the size takes there, or take it away") {
    struct Case {
        BindingEdge edge;
        bool pairFits;
        bool stapled;
        StaplePosition position;
        bool punched = true;
    };
    using enum StaplePosition;
    // In the first row the holes move the staple from the upper left to the top pair. In the
    // second the size takes no such pair, and the staple is dropped. The third has no holes, so
    // the staple stays at the upper left although the pair would fit.
    const Case cases[] = {
        {BindingEdge::ShortTop, true, true, TopDouble},
        {BindingEdge::ShortTop, false, false, UpperLeft},
        {BindingEdge::ShortTop, true, true, UpperLeft, false},
    };
    for (const Case& c : cases) {
        CAPTURE(static_cast<int>(c.edge));
        CAPTURE(c.pairFits);
        TestCore core;
        FitEverything(core);
        DeviceRecord& device = core.device();
        // Single staples at the short edge are switched off, so that with holes there the pair is
        // the one staple that could remain.
        ClearPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::StapleShort);
        if (c.pairFits) {
            SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::DoubleStapleShort);
        } else {
            ClearPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::DoubleStapleShort);
        }
        // Two holes are allowed along both edges, so that the punching survives in the rows that
        // ask for it, as the requirement below confirms.
        for (const PaperSizeFlag punch : {PaperSizeFlag::Punch2Short, PaperSizeFlag::Punch2Long}) {
            SetPaperSizeFlag(device, PaperCode::A4, punch);
        }
        core.StoreAndReopen();
        Record record = DefaultsOn(core, PaperCode::A4);
        Staple(record);
        if (c.punched) Punch(record);
        record.layout.bindingEdge = c.edge;
        const Record validated = Validated(core, record);
        REQUIRE(validated.finishing.flags.has(FinishingFlag::Punch) == c.punched);
        CHECK(validated.finishing.flags.has(FinishingFlag::Staple) == c.stapled);
        if (c.stapled) CHECK(validated.finishing.staplePosition == c.position);
        // A job that loses its staple is not left unsorted: it collates.
        if (!c.stapled) CHECK(validated.finishing.flags.has(FinishingFlag::Collate));
    }
}

TEST_CASE("A job chosen by paper type keeps its holes on a paper that takes them") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    // Three things have to allow the holes: the unit, the size along its edges, and the plain
    // paper type. Each is set here, so that it is the choice by paper type that is put to the
    // test.
    device.punchKinds = PunchKind::TwoHoles;
    SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::Punch2Short);
    SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::Punch2Long);
    FindPaperTypeSlot(device, MediaId::Plain)->abilities.Set(MediaAbility::Punch);
    core.StoreAndReopen();
    Record record = DefaultsOn(core, PaperCode::A4);
    OnMedia(record, MediaId::Plain);
    record.pdl.paper.flags.Set(PaperFlag::ByPaperType);
    Punch(record);
    const Record validated = Validated(core, record);
    REQUIRE(validated.pdl.paper.flags.has(PaperFlag::ByPaperType));
    REQUIRE(validated.pdl.paper.jobMedia.media == MediaId::Plain);
    CHECK(IsPunched(validated));
    CHECK(validated.pdl.finishing.punchType == PunchType::On);
}

TEST_CASE("A punch unit makes only the kinds of holes that it has") {
    struct Case {
        Flags<PunchKind> units;
        PunchType type;
        bool punched;
        ProductClass recordClass = ProductClass::Pcl6;
        bool hideTwoOrThree = false;  // the device names its holes only "on"
        // Defaults to the type asked for, which works because members are initialised in the order
        // of their declaration and type comes first. The rows where the device hides its numbers
        // of holes give another value.
        PunchType typeAfter = type;
    };
    using enum PunchType;
    const auto unknownUnit = Flags<PunchKind>::FromWord(0x20);
    // The two-hole unit takes On but not TwoHoles: with one kind of holes there is nothing to
    // choose by number. A unit with two kinds takes either number and also On, except that a
    // record of the Zepl class has to give the number.
    const Case cases[] = {
        {{}, On, false},
        {Flags<PunchKind>::FromWord(0x100), On, false},  // beside the unit byte
        {unknownUnit, FourHoles, true},
        {PunchKind::TwoHoles, On, true},
        {PunchKind::TwoHoles, TwoHoles, false},
        {PunchKind::FourHoles, On, true},
        {PunchKind::FourHoles, ThreeHoles, false},
        {PunchKind::TwoOrFourHoles, TwoHoles, true},
        {PunchKind::TwoOrFourHoles, FourHoles, true},
        {PunchKind::TwoOrFourHoles, ThreeHoles, false},
        {PunchKind::TwoOrFourHoles, On, true},
        {PunchKind::TwoOrFourHoles, On, false, ProductClass::Zepl},
        {PunchKind::TwoOrFourHoles, TwoHoles, true, ProductClass::Zepl},
        {PunchKind::TwoOrThreeHoles, ThreeHoles, true},
        {PunchKind::TwoOrThreeHoles, TwoHoles, true},
        {PunchKind::TwoOrThreeHoles, On, true},
        {PunchKind::TwoOrThreeHoles, FourHoles, false},
        {PunchKind::TwoOrThreeHoles, ThreeHoles, true, ProductClass::Pcl6, true, On},
        {PunchKind::TwoOrThreeHoles, TwoHoles, true, ProductClass::Pcl6, true, On},
        {{PunchKind::TwoOrThreeHoles, PunchKind::FourHoles}, TwoHoles, false, ProductClass::Pcl6, true, None},
    };
    using F = PaperSizeFlag;
    // The size is allowed each of these kinds of holes on both edges, so that a refusal comes from
    // the unit and not from the paper.
    const PaperSizeFlag everyPunch[] = {F::Punch2Short,       F::Punch2Long,         F::FrenchPunch2Short,
                                        F::FrenchPunch2Long,  F::FrenchPunch4Short,  F::FrenchPunch4Long,
                                        F::Punch2Of2Or3Short, F::Punch2Of2Or3Long,   F::Punch3Short,
                                        F::Punch3Long,        F::SwedishPunch4Short, F::SwedishPunch4Long};
    for (const Case& c : cases) {
        CAPTURE(c.units.word());
        CAPTURE(std::to_underlying(c.type));
        CAPTURE(std::to_underlying(c.recordClass));
        TestCore core;
        FitEverything(core);
        core.device().punchKinds = c.units;
        // With this flag the numbers are hidden: two or three holes, on the unit that makes both,
        // are rewritten as On. With a four-hole unit beside it, the request for two holes is
        // refused.
        core.device().enabled.Assign(FlagId::Hide2Or3Holes, c.hideTwoOrThree);
        for (const PaperSizeFlag flag : everyPunch) SetPaperSizeFlag(core.device(), PaperCode::A4, flag);
        core.StoreAndReopen();
        Record record = DefaultsOn(core, PaperCode::A4);
        record.header.familyNumber = std::to_underlying(c.recordClass);
        Punch(record);
        record.pdl.finishing.punchType = c.type;
        const Record validated = Validated(core, record);
        CHECK(validated.finishing.flags.has(FinishingFlag::Punch) == c.punched);
        // Without holes the type goes to None as well, so the flag and the type do not contradict
        // each other.
        CHECK(validated.pdl.finishing.punchType == (c.punched ? c.typeAfter : None));
    }
}

TEST_CASE("A professional punch makes the holes of its dies, and double holes only where the sheet allows them") {
    struct Case {
        const char* name;
        PunchType type;
        bool punched;
        void (*device)(DeviceRecord&) = nullptr;
        PagesPerSheet pages = PagesPerSheet::Unset;  // several pages on a sheet
    };
    using enum PunchType;
    const auto doubleDies = [](DeviceRecord& d) { d.enabled.Set(FlagId::DoublePunch); };
    // Double holes need the double dies, and for saddle stitching the matching kind of them. They
    // also depend on the sheet: four pages are accepted, six and nine are refused, while ordinary
    // multiple holes are made on six pages too.
    const Case cases[] = {
        {"multiple holes", MultipleHoles, true},
        {"multiple holes without the professional punch", MultipleHoles, false,
         [](DeviceRecord& d) { d.punchKinds.Clear(PunchKind::ProPuncher); }},
        {"multiple holes where the unit creases", MultipleHoles, false,
         [](DeviceRecord& d) { d.enabled.Set(FlagId::Crease); }},
        {"double holes without double dies", MultipleHolesDouble, false},
        {"double holes", MultipleHolesDouble, true, doubleDies},
        {"double holes for saddle stitching by a plain double punch", SaddleDouble, false, doubleDies},
        {"double holes for saddle stitching", SaddleDouble, true,
         [](DeviceRecord& d) {
             d.enabled.Set(FlagId::DoublePunch);
             d.details.doublePunch = DoublePunchKind::SaddlePunch;
         }},
        {"multiple holes on six pages a sheet", MultipleHoles, true, nullptr, PagesPerSheet::Six},
        {"double holes on four pages a sheet", MultipleHolesDouble, true, doubleDies, PagesPerSheet::Four},
        {"double holes on six pages a sheet", MultipleHolesDouble, false, doubleDies, PagesPerSheet::Six},
        {"double holes on nine pages a sheet", MultipleHolesDouble, false, doubleDies, PagesPerSheet::Nine},
    };
    for (const Case& c : cases) {
        CAPTURE(std::string(c.name));
        TestCore core;
        FitEverything(core);
        DeviceRecord& device = core.device();
        // The ordinary two-hole unit stays fitted beside the professional one. The row without the
        // professional punch therefore still has a punch unit, but none that makes these holes.
        device.punchKinds = {PunchKind::TwoHoles, PunchKind::ProPuncher};
        device.details.doublePunch = DoublePunchKind::DoublePunch;
        using F = PaperSizeFlag;
        // The flags cover the professional and the double punch on both edges, so that neither the
        // edge nor the paper decides a row.
        for (const F flag : {F::ProPunchShort, F::ProPunchLong, F::DoublePunchShort, F::DoublePunchLong}) {
            SetPaperSizeFlag(device, PaperCode::A4, flag);
        }
        if (c.device) c.device(device);
        core.StoreAndReopen();
        Record record = DefaultsOn(core, PaperCode::A4);
        Punch(record);
        record.pdl.finishing.punchType = c.type;
        if (c.pages != PagesPerSheet::Unset) {
            record.page.layout = PageLayout::MultiplePages;
            record.layout.pagesPerSheet = c.pages;
        }
        const Record validated = Validated(core, record);
        // Had the validation changed the number of pages to suit the holes, the rows on six and
        // nine pages would be judged on a different sheet.
        REQUIRE(validated.layout.pagesPerSheet == record.layout.pagesPerSheet);
        CHECK(validated.finishing.flags.has(FinishingFlag::Punch) == c.punched);
        CHECK(validated.pdl.finishing.punchType == (c.punched ? c.type : None));
    }
}

TEST_CASE("Stapled sets stay grouped only on a device that staples groups") {
    for (const bool lowEnd : {false, true}) {
        CAPTURE(lowEnd);
        TestCore core;
        FitEverything(core);
        core.device().enabled.Assign(FlagId::LowEndDevice, lowEnd);
        core.StoreAndReopen();
        Record record = DefaultsOn(core, PaperCode::A4);
        Staple(record);
        record.finishing.flags.Set(FinishingFlag::Group);
        // 0x110 is the staple with grouping and 0x10 the staple alone. The low-end device loses
        // the grouping but keeps the staple.
        CHECK((Validated(core, record).finishing.flags.word() & 0x111) == (lowEnd ? 0x10u : 0x110u));
    }
}

TEST_CASE("The host reverses the pages only where the driver lets the order be reversed at all") {
    // The scratch file outlives the cores made in the loop, of which the second takes its path as
    // an extra data file. It disables ReverseOrder, so the host's reversal is refused by the
    // driver data while the device is equipped as in the first round.
    const test::ScratchFile file(
        L"NoReverse.xpd", test::MakeDriverDataVariant("Device { Finishing state=ON { ReverseOrder state=DISABLE } }"));
    for (const bool reversible : {true, false}) {
        CAPTURE(reversible);
        TestCore core(reversible ? std::vector<std::wstring>{} : std::vector<std::wstring>{file.path()});
        FitEverything(core);
        Record record = DefaultsOn(core, PaperCode::A4);
        record.page.flags.Set(PageFlag::HostReverse);
        CHECK(Validated(core, record).page.flags.has(PageFlag::HostReverse) == reversible);
    }
}

TEST_CASE("A single-function device takes the print position in tenths of a millimetre") {
    TestCore core;
    FitEverything(core);
    core.device().kind = DeviceKind::Sfp;
    core.device().enabled.Set(FlagId::PrintStartPosition);
    core.StoreAndReopen();
    Record record = DefaultsOn(core, PaperCode::A4);
    record.graphics.mode = GraphicsMode::Vector;
    // The coarse shift becomes a fine one ten times as large: -3 gives -30 and 2 gives 20. The
    // coarse values then go to 0, so the same shift is not held twice.
    record.pdl.finishing.coarseShiftX = -3;
    record.pdl.finishing.coarseShiftY = 2;
    record = Validated(core, record);
    CHECK(record.pdl.finishing.fineShiftX == -30);
    CHECK(record.pdl.finishing.fineShiftY == 20);
    CHECK(record.pdl.finishing.coarseShiftX == 0);
    CHECK(record.pdl.finishing.coarseShiftY == 0);
}

TEST_CASE("Values come back inside their ranges") {
    TestCore core;
    FitEverything(core);
    Record record = DefaultsOn(core, PaperCode::A4);
    Staple(record);
    record.layout.bindingEdge = BindingEdge::ShortTop;
    record.finishing.staplePosition = StaplePosition::LeftDouble;
    record.layout.booklet.sheetsPerSet = 30;
    // Numbers out of range go to the nearest end: 70000 becomes 9999, 30 sheets become 25, and a
    // mailbox count of 0 becomes 1. The staple is different: a pair at the left does not suit a
    // binding at the top, so it returns to the upper left corner.
    record.pdl.finishing.firstCopySetNumber = 70000;
    record.pdl.storage.mailboxCount = 0;
    record.pdl.paper.insertSheetCount = 3;
    const auto sheet = [](uint16_t page, PaperSource source) {
        return InsertSheetEntry{page, static_cast<uint8_t>(GetSourceIndexById(source))};
    };
    // Each entry is judged alone. The first stays, the second keeps its page but gets Drawer1 in
    // place of a drawer that the device lacks, and the third has its page 10000 set to 0.
    record.pdl.paper.insertSheets = {sheet(2, PaperSource::Drawer2), sheet(5, PaperSource::Drawer9),
                                     sheet(10000, PaperSource::Drawer2)};

    const Record valid = Validated(core, record);
    CHECK(valid.finishing.staplePosition == StaplePosition::UpperLeft);
    CHECK(valid.layout.booklet.sheetsPerSet == 25);
    CHECK(valid.pdl.finishing.firstCopySetNumber == 9999);
    CHECK(valid.pdl.storage.mailboxCount == 1);
    CHECK(valid.pdl.paper.insertSheets[0] == sheet(2, PaperSource::Drawer2));
    CHECK(valid.pdl.paper.insertSheets[1] == sheet(5, PaperSource::Drawer1));
    CHECK(valid.pdl.paper.insertSheets[2].page == 0);
    // What the validation returns has to satisfy the range check too; the two are separate
    // functions and have to agree.
    CHECK(IsPdlPrivateBlockInRange(core.device(), valid));

    record.pdl.paper.insertSheetCount = 101;
    CHECK_FALSE(IsPdlPrivateBlockInRange(core.device(), record));
}

TEST_CASE("A PCL6 part is in range only while every value is one that the driver writes") {
    // Each row changes one thing in a record that is in range. The accepted values are not all
    // without gaps: special service 9 passes while 5 does not, and colour depth 255 passes while 5
    // does not.
    struct Case {
        const char* name;
        void (*change)(PdlPrivateBlock&);
        bool inRange;
    };
    // clang-format off
    const Case cases[] = {
        {"colour depth 255", [](PdlPrivateBlock& p) { p.quality.userColorDepth = ColorDepth{255}; }, true},
        {"colour depth 5", [](PdlPrivateBlock& p) { p.quality.userColorDepth = ColorDepth{5}; }, false},
        {"2 bits per pixel", [](PdlPrivateBlock& p) { p.quality.userBitsPerPixel = 2; }, false},
        {"700 dpi", [](PdlPrivateBlock& p) { p.quality.userResolution = 700; }, false},
        {"a negative objective", [](PdlPrivateBlock& p) { p.quality.userObjective = PrintObjective{0xFFFF}; }, false},
        {"trapping density 30", [](PdlPrivateBlock& p) { p.quality.trappingDensity = 30; }, false},
        {"output tray 41", [](PdlPrivateBlock& p) { p.finishing.outputTray = OutputTray{41}; }, true},
        {"output tray 42", [](PdlPrivateBlock& p) { p.finishing.outputTray = OutputTray{42}; }, false},
        {"priority 0", [](PdlPrivateBlock& p) { p.finishing.processingPriority = 0; }, false},
        {"special service 9", [](PdlPrivateBlock& p) { p.finishing.specialService = 9; }, true},
        {"special service 5", [](PdlPrivateBlock& p) { p.finishing.specialService = 5; }, false},
        {"an unended caller text", [](PdlPrivateBlock& p) { std::ranges::fill(p.finishing.callerText, 'x'); }, false},
        {"an unended job text", [](PdlPrivateBlock& p) { std::ranges::fill(p.finishing.jobText, L'x'); }, false},
        {"an unended PIN", [](PdlPrivateBlock& p) { std::ranges::fill(p.securedPrint.pin, L'1'); }, false},
        {"an unended form name", [](PdlPrivateBlock& p) { std::ranges::fill(p.overlay.formName, L'f'); }, false},
        {"a composite saved job", [](PdlPrivateBlock& p) { p.job.savedOperation = JobOperation::Folverin; }, false},
        {"a held saved job", [](PdlPrivateBlock& p) { p.job.savedOperation = JobOperation::Hold; }, true},
        {"101 inserted sheets", [](PdlPrivateBlock& p) { p.paper.insertSheetCount = 101; }, false},
    };
    // clang-format on
    TestCore core;
    FitEverything(core);
    const Record valid = Validated(core, *GetDefaultWorkingRecord(*core));
    // The starting record has to pass, otherwise the rows that expect false would prove nothing.
    REQUIRE(IsPdlPrivateBlockInRange(core.device(), valid));
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        Record record = valid;
        c.change(record.pdl);
        CHECK(IsPdlPrivateBlockInRange(core.device(), record) == c.inRange);
    }
}

/// Stores the low `width` bytes of `value` at byte `offset` of the PCL6 part, as another driver's record might hold it.
void PutAt(PdlPrivateBlock& pdl, size_t offset, size_t width, int64_t value) {
    // The offset is checked against the size of the part first, so a wrong row in a table stops
    // the case and does not write past the record.
    REQUIRE(offset + width <= sizeof(pdl));
    // Copying the first width bytes of the number gives its low bytes because the platform is
    // little-endian. A value of -1 in two bytes becomes FF FF, which a signed field reads as -1
    // again.
    std::memcpy(reinterpret_cast<std::byte*>(&pdl) + offset, &value, width);
}

TEST_CASE("Each value of a PCL6 part is judged at its own place, and passes with every value that the driver writes") {
    // Addressing by offset ties the rows to the stored layout. When a member of the part is moved
    // or resized, the offsets after it no longer match, and records already stored would be read
    // differently as well.
    struct Values {
        uint16_t offset;
        uint8_t width;
        std::vector<int64_t> accepted;
        std::vector<int64_t> refused;
    };
    // By byte offset in the stored part. A range lists its two ends and the values just outside it.
    const auto range = [](uint16_t offset, uint8_t width, int64_t lowest, int64_t highest) {
        // As an example, range(4, 1, 0, 19) accepts 0 and 19 and refuses 20. A value below the
        // range is added just when the range begins above 0, since -1 stored in an unsigned byte
        // would be 255 and not a value below the range.
        std::vector<int64_t> outside{highest + 1};
        if (lowest > 0) outside.push_back(lowest - 1);
        return Values{offset, width, {lowest, highest}, outside};
    };
    const auto signedAtLeastZero = [](uint16_t offset, uint8_t width) {
        // For signed fields the largest positive number of the width is accepted, 32767 in two
        // bytes, and the one value refused is -1.
        return Values{offset, width, {0, width == 2 ? INT16_MAX : INT32_MAX}, {-1}};
    };
    // Fields that take single values instead of a range list them one by one. At offset 10, for
    // instance, 96 and 150 pass, while 100 lies between them and is refused all the same.
    std::vector<Values> rows = {
        range(4, 1, 0, 19),
        {7, 1, {0, 1, 3, 4, 8, 24}, {2, 5, 23}},
        {8, 1, {1, 8, 24}, {0, 2}},
        {10, 2, {96, 150, 200, 300, 400, 600, 1200, 2400}, {0, 100, 2401}},
        {12, 1, {0, 1, 2, 3, 4, 255}, {5, 254}},
        range(13, 1, 0, 19),
        range(14, 1, 0, 2),
        range(15, 1, 0, 2),
        signedAtLeastZero(20, 2),
        signedAtLeastZero(22, 2),
        range(37, 1, 0, 3),
        range(44, 1, 0, 3),
        range(45, 1, 0, 5),
        range(46, 1, 0, 3),
        range(47, 1, 0, 7),
        range(48, 1, 0, 2),
        range(54, 1, 0, 17),
        range(55, 1, 0, 17),
        range(56, 1, 0, 17),
        range(57, 1, 0, 17),
        range(58, 1, 0, 2),
        range(59, 1, 0, 3),
        {60, 1, {0, 25, 50, 75, 100}, {1, 24, 76, 101}},
        range(86, 1, 0, 2),
        range(96, 1, 0, 2),
        range(97, 1, 0, 5),
        range(100, 1, 0, 3),
        range(361, 1, 0, 2),
        range(362, 1, 0, 2),
        range(363, 1, 0, 2),
        range(379, 1, 0, 4),
        {414, 1, {1, 2, 3}, {0, 4}},
        range(415, 1, 0, 2),
        range(416, 1, 0, 4),
        range(419, 1, 0, 3),
        range(500, 1, 0, 41),
        range(501, 1, 0, 2),
        range(504, 1, 0, 2),
        range(505, 1, 0, 2),
        range(506, 1, 0, 3),
        range(507, 1, 0, 3),
        range(508, 1, 0, 5),
        range(509, 1, 0, 2),
        range(516, 1, 0, 2),
        range(524, 1, 0, 2),
        range(525, 1, 0, 3),
        range(526, 1, 0, 3),
        {538, 1, {0, 1, 2, 3, 4, 9, 10}, {5, 8, 11}},
        signedAtLeastZero(540, 4),
        signedAtLeastZero(544, 4),
        signedAtLeastZero(548, 4),
        signedAtLeastZero(552, 4),
        signedAtLeastZero(556, 4),
        signedAtLeastZero(560, 4),
        range(564, 1, 0, 1),
        range(580, 1, 0, 2),
        range(581, 1, 0, 3),
        range(582, 1, 0, 4),
        range(600, 1, 0, 8),
        range(608, 1, 0, 6),
        range(613, 1, 0, 6),
        range(617, 1, 0, 3),
        range(618, 1, 0, 4),
        range(619, 1, 0, 2),
        range(1209, 1, 0, 2),
        range(1264, 2, 0, 1),
        range(1266, 2, 0, 1),
        range(1284, 2, 0, 100),
        range(2348, 1, 0, 2),
        range(2349, 1, 0, 1),
        range(2444, 2, 0, 2),
        {2614, 2, {1, 2, 4, 8, 16, 64, 128, 256, 512}, {0, 3, 32, 1024}},
    };
    // Tested only on a device with complex trapping, and with the toner reduction.
    const std::vector<Values> gated = {
        range(91, 1, 0, 3),
        range(92, 1, 0, 3),
        range(93, 1, 0, 3),
        {94, 1, {0, 25, 50, 75, 100}, {30}},
        {95, 1, {0, 25, 50, 75, 100}, {30}},
        range(98, 2, 0, 3),
    };

    TestCore core;
    FitEverything(core);
    // A copy of the device is changed, so the core's own stays as it was. The base record is
    // validated against the core's device and afterwards has to pass the range check against the
    // copy too.
    DeviceRecord device = core.device();
    device.colorClass = ColorClass::Color;
    device.enabled.Set(FlagId::Trapping);
    device.enabled.Set(FlagId::TonerVolumeAdjustment);
    device.details.trapping = DetailLevel::Complex;
    const Record valid = Validated(core, *GetDefaultWorkingRecord(*core));
    REQUIRE(IsPdlPrivateBlockInRange(device, valid));

    const auto judge = [&](const DeviceRecord& judging, const Values& row, int64_t value) {
        // Each value goes into a fresh copy of the valid record, so a refused value does not
        // linger when the next is judged.
        Record record = valid;
        PutAt(record.pdl, row.offset, row.width, value);
        return IsPdlPrivateBlockInRange(judging, record);
    };
    // The gated rows are judged with the others on a device that has both features. Afterwards a
    // device with neither has to accept values that were refused here.
    rows.insert(rows.end(), gated.begin(), gated.end());
    for (const Values& row : rows) {
        CAPTURE(row.offset);
        for (const int64_t value : row.accepted) {
            CAPTURE(value);
            CHECK(judge(device, row, value));
        }
        for (const int64_t value : row.refused) {
            CAPTURE(value);
            CHECK_FALSE(judge(device, row, value));
        }
    }
    DeviceRecord plain = device;
    plain.details.trapping = DetailLevel::Simple;
    plain.enabled.Clear(FlagId::TonerVolumeAdjustment);
    for (const Values& row : gated) {
        CAPTURE(row.offset);
        // The value is still out of its range, but on this device the field is not tested, and the
        // record passes.
        CHECK(judge(plain, row, row.refused.front()));
    }

    // Texts end within their fields; the 8-bit job text counts only on a device that takes no Unicode one, and there
    // is none.
    struct Text {
        // The number of units and the size of a unit are kept apart because the texts have 8-bit
        // or 16-bit characters. The field at 620 has 34 units of 2 bytes, so its last unit begins
        // at 620 + 33 * 2 = 686.
        uint16_t offset;
        uint8_t units;
        uint8_t unitSize;
    };
    const Text texts[] = {{420, 64, 1},  {620, 34, 2},  {1922, 17, 2}, {1956, 129, 2},
                          {2350, 16, 2}, {2382, 16, 2}, {2452, 33, 2}, {380, 34, 1}};
    for (const Text& text : texts) {
        CAPTURE(text.offset);
        Record record = valid;
        // Filling the whole field leaves no terminator, which has to be refused everywhere but at
        // 380. A zero written over the last unit alone makes the text valid, so the longest text
        // has one character fewer than the field has units.
        std::memset(reinterpret_cast<std::byte*>(&record.pdl) + text.offset, 'x', size_t{text.units} * text.unitSize);
        CHECK(IsPdlPrivateBlockInRange(device, record) == (text.offset == 380));
        PutAt(record.pdl, text.offset + (text.units - 1) * text.unitSize, text.unitSize, 0);
        CHECK(IsPdlPrivateBlockInRange(device, record));
    }
}

TEST_CASE("An objective is renumbered for the device's colour adjustment, and one it cannot print falls back") {
    // The same request gives different numbers on the two devices: 2 stays 2 with the usual
    // adjustment and becomes 26 with the simple one, and 26 goes the opposite way. An objective
    // that neither prints, such as 1, becomes 7, and 257 passes on both.
    struct Case {
        int asked;
        int usual;   // on a device with the usual colour adjustment
        int simple;  // on one with the simple colour adjustment
    };
    const Case cases[] = {
        {2, 2, 26}, {6, 6, 24}, {12, 12, 25}, {26, 2, 26}, {24, 6, 24}, {25, 12, 25},  {7, 7, 7},
        {1, 7, 7},  {3, 3, 7},  {15, 7, 15},  {23, 7, 23}, {13, 7, 7},  {256, 256, 7}, {257, 257, 257},
    };
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    device.enabled.Set({FlagId::Objective, FlagId::Resolution1200});
    device.enabled.Clear({FlagId::ExternalController, FlagId::ChinaRed});
    const Record defaults = *GetDefaultWorkingRecord(*core);

    for (const bool simple : {false, true}) {
        // The two flags are switched together, so the table knows two kinds of device and no
        // mixture of them.
        device.enabled.Assign(FlagId::TrueCms, simple);
        device.enabled.Assign(FlagId::SimpleColorAdjust, simple);
        for (const Case& c : cases) {
            CAPTURE(simple);
            CAPTURE(c.asked);
            Record record = defaults;
            record.quality.objective = PrintObjective{static_cast<uint16_t>(c.asked)};
            CHECK(std::to_underlying(Validated(core, record).quality.objective) == (simple ? c.simple : c.usual));
        }
    }
}

TEST_CASE("Colour mode, objective, resolution, depth and trapping are fitted to the device") {
    // doctest runs the case once for each subcase, from the top. Each one therefore gets a fresh
    // core, device and record, and may change them without restoring anything.
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    device.enabled.Set(FlagId::Resolution1200);
    Record record = DefaultsOn(core, PaperCode::A4);

    SUBCASE("automatic colour becomes colour behind an outside controller") {
        device.enabled.Set(FlagId::ExternalController);
        record.graphics.colorMode = OutputColor::Auto;
        record.graphics.flags.Set(GraphicsFlag::AutoColor);
        record.page.flags.Set(PageFlag::HostAutoColor);
        // The public part contradicts the driver's: it says monochrome and leaves its field out.
        // The marks of automatic colour have to go from the graphics and from the page flags, and
        // the public part has to end as colour with its field bit set.
        record.dm.dmColor = DMCOLOR_MONOCHROME;
        record.dm.dmFields &= ~DWORD{DM_COLOR};
        const Record valid = Validated(core, record);
        CHECK(valid.graphics.colorMode == OutputColor::Color);
        CHECK(valid.dm.dmColor == DMCOLOR_COLOR);
        CHECK((valid.dm.dmFields & DM_COLOR) != 0);
        CHECK_FALSE(valid.graphics.flags.has(GraphicsFlag::AutoColor));
        CHECK_FALSE(valid.page.flags.has(PageFlag::HostAutoColor));
    }
    SUBCASE("density is adjusted only on a device that adjusts it, and finely only where it has the fine steps") {
        // Fine steps without density adjustment count for nothing, as the first row shows.
        const struct {
            bool density;
            bool fine;
            bool adjusted;
            bool finely;
        } cases[] = {{false, true, false, false}, {true, true, true, true}, {true, false, true, false}};
        for (const auto& c : cases) {
            CAPTURE(&c - cases);
            device.enabled.Assign(FlagId::TonerDensity, c.density);
            device.enabled.Assign(FlagId::DensityAdjust, c.fine);
            record.pdl.quality.flags.Set(QualityFlag::DensityAdjustment);
            // The flag for fine steps is cleared in the request, so where it is expected the
            // validation has added it from the device's ability.
            record.pdl.quality.flags.Clear(QualityFlag::DensityFineAdjustment);
            const Flags<QualityFlag> flags = Validated(core, record).pdl.quality.flags;
            CHECK(flags.has(QualityFlag::DensityAdjustment) == c.adjusted);
            CHECK(flags.has(QualityFlag::DensityFineAdjustment) == c.finely);
        }
    }
    SUBCASE("a black-and-white device prints in black and white, and with one colour only") {
        device.colorClass = ColorClass::Mono;
        record.graphics.colorMode = OutputColor::Color;
        // Colour is asked for in more than one place. The colour mode, the public dmColor and the
        // separate monochrome switch all have to say black and white afterwards, and the second
        // colour goes back to 0 together with its flag.
        record.color.monochrome = false;
        record.pdl.quality.flags.Set(QualityFlag::TwoColorPrinting);
        record.pdl.quality.secondColor = 3;
        const Record valid = Validated(core, record);
        CHECK(valid.graphics.colorMode == OutputColor::Monochrome);
        CHECK(valid.dm.dmColor == DMCOLOR_MONOCHROME);
        CHECK(valid.color.monochrome);
        CHECK_FALSE(valid.pdl.quality.flags.has(QualityFlag::TwoColorPrinting));
        CHECK(valid.pdl.quality.secondColor == 0);
    }
    SUBCASE("without a choice of objectives only the general one, or none, is kept") {
        device.enabled.Clear({FlagId::Objective, FlagId::GenericCompatible});
        // Here 7 is the general objective and 0 is none. 3 and 26 are pulled to 7, whereas 0 is
        // left, so a record without an objective does not gain one.
        for (const auto& [asked, kept] : {std::pair{3, 7}, {26, 7}, {7, 7}, {0, 0}}) {
            CAPTURE(asked);
            record.quality.objective = PrintObjective{static_cast<uint16_t>(asked)};
            CHECK(std::to_underlying(Validated(core, record).quality.objective) == kept);
        }
    }
    SUBCASE("1200 dpi falls to 600 for the largest papers, for jobs kept in a single box, and without the detail") {
        // The lambda writes the paper, the operation and the resolution in each call, so none of
        // them carries over from one check to the next. What does carry over are the device's
        // settings, which the lines below change step by step.
        const auto resolutionFor = [&](PaperCode paper, JobOperation operation) {
            record.page.paper.form = paper;
            record.job.operation = operation;
            record.graphics.resolution = record.dm.dmPrintQuality = 1200;
            const Record valid = Validated(core, record);
            CHECK(valid.dm.dmPrintQuality == valid.graphics.resolution);
            return valid.graphics.resolution;
        };
        for (const PaperCode paper : {PaperCode::A0, PaperCode::A1, PaperCode::B1, PaperCode::B2}) {
            CHECK(resolutionFor(paper, JobOperation::Print) == 600);
        }
        CHECK(resolutionFor(PaperCode::A3, JobOperation::Print) == 1200);
        device.enabled.Set(FlagId::BoxStore);
        // Storing into a single box lowers the resolution, and storing into several does not. When
        // the 1200 dpi ability itself is gone, a plain print job falls to 600 as well.
        device.details.boxStore = BoxStore::Single;
        CHECK(resolutionFor(PaperCode::A4, JobOperation::Store) == 600);
        device.details.boxStore = BoxStore::Multiple;
        CHECK(resolutionFor(PaperCode::A4, JobOperation::Store) == 1200);
        device.enabled.Clear(FlagId::Resolution1200);
        CHECK(resolutionFor(PaperCode::A4, JobOperation::Print) == 600);
    }
    SUBCASE("without a choice of depth a PCL6 black-and-white device prints at the printer's own") {
        device.enabled.Clear(FlagId::MonoDepth);
        // The record asks for High, and the device gives no choice. A colour device is put on
        // Standard, a black-and-white one on the printer's own depth.
        record.quality.colorDepth = ColorDepth::High;
        CHECK(Validated(core, record).quality.colorDepth == ColorDepth::Standard);
        device.colorClass = ColorClass::Mono;
        CHECK(Validated(core, record).quality.colorDepth == ColorDepth::PrinterDefault);
    }
    SUBCASE("with a choice of depth a colour device's raster job keeps the printer's own depth") {
        device.enabled.Set(FlagId::MonoDepth);
        for (const GraphicsMode mode : {GraphicsMode::Vector, GraphicsMode::Raster}) {
            CAPTURE(mode);
            record.graphics.mode = mode;
            record.quality.colorDepth = ColorDepth::PrinterDefault;
            const Record valid = Validated(core, record);
            REQUIRE(valid.graphics.mode == mode);
            CHECK(valid.quality.colorDepth == ColorDepth::PrinterDefault);
        }
    }
    SUBCASE("a job that asks its user something is not spooled as a metafile, unless the printer authenticates") {
        constexpr Flags<GraphicsFlag> kMetafile{GraphicsFlag::MetafileSpooling, GraphicsFlag::MetafileSpoolingAllowed};
        device.enabled.Set(FlagId::SecurePrint);
        device.functions.Clear(DeviceFunction::SetUserInformation);
        record.pdl.account.use = AccountUse::None;
        // Spooling as a metafile takes both flags. They stay for a plain job, and go either for a
        // secured job or for one with account information given, since each of these asks the user
        // something.
        record.graphics.flags.Set(kMetafile);
        record.job.operation = JobOperation::Print;
        CHECK(Validated(core, record).graphics.flags.hasAll(kMetafile));
        record.job.operation = JobOperation::Secured;
        CHECK_FALSE(Validated(core, record).graphics.flags.has(kMetafile));
        record.pdl.account.use = AccountUse::Given;
        record.job.operation = JobOperation::Print;
        CHECK_FALSE(Validated(core, record).graphics.flags.has(kMetafile));

        // With user authentication the rule turns round: the flags are cleared in the request and
        // the account use is still Given, and the validation sets both flags nevertheless.
        core.options().flags().Set(DeviceOptionFlag::UserAuthentication);
        record.graphics.flags.Clear(kMetafile);
        CHECK(Validated(core, record).graphics.flags.hasAll(kMetafile));
    }
    SUBCASE("an adjustment that the device lacks takes the objective's value, and one that it has stays") {
        const ClassCapabilityMask preset = GetClassCapabilityMask(
            record.productClass(), DefaultObjective(core->driverData()->productClass, device), device);
        PdlQualitySettings& quality = record.pdl.quality;
        // The values asked for are chosen to differ from the preset, whatever it is: sharpness 4
        // if the preset has 2, otherwise 2. If they could coincide, a kept value and a replaced
        // one would look alike.
        quality.sharpness = preset.sharpness == 2 ? 4 : 2;
        quality.strokeWidthMode = preset.strokeWidthMode == DefaultOnOff::On ? DefaultOnOff::Off : DefaultOnOff::On;
        for (const bool sharpness : {false, true}) {
            CAPTURE(sharpness);
            device.enabled.Assign(FlagId::Sharpness, sharpness);
            // The two abilities are switched against each other, so in each round one adjustment
            // stays as asked and the other takes the preset.
            device.enabled.Assign(FlagId::StrokeWidth, !sharpness);
            const PdlQualitySettings valid = Validated(core, record).pdl.quality;
            CHECK(valid.sharpness == (sharpness ? quality.sharpness : preset.sharpness));
            CHECK(valid.strokeWidthMode == (sharpness ? preset.strokeWidthMode : quality.strokeWidthMode));
        }
    }
    SUBCASE("the colour mode's extension stays on colour jobs printed on one side, or on a low-end device") {
        device.enabled.Set({FlagId::ColorModeExtension, FlagId::TrueCms});
        device.enabled.Clear({FlagId::LowEndDevice, FlagId::ExternalController});
        record.graphics.colorMode = OutputColor::Color;
        record.dm.dmColor = DMCOLOR_COLOR;
        record.graphics.resolution = record.dm.dmPrintQuality = 600;
        record.page.flags.Clear(PageFlag::TwoSided);
        record.dm.dmDuplex = DMDUP_SIMPLEX;
        record.pdl.quality.colorModeExtension = 1;
        CHECK(Validated(core, record).pdl.quality.colorModeExtension == 1);
        // Two sides alone make the extension go, with colour and resolution unchanged. The low-end
        // flag then brings it back for the same two-sided job.
        TwoSided(record);
        CHECK(Validated(core, record).pdl.quality.colorModeExtension == 0);
        device.enabled.Set(FlagId::LowEndDevice);
        CHECK(Validated(core, record).pdl.quality.colorModeExtension == 1);
    }
    SUBCASE("automatic colour in PCL6 has the host look at the pages first, unless the printer does not spool") {
        record.graphics.colorMode = OutputColor::Auto;
        // Both flags are cleared in the request, so finding them set shows that automatic colour
        // itself has the host process the pages first.
        record.job.flags.Clear({JobFlag::Folverin, JobFlag::FolverinSwitch});
        const Record valid = Validated(core, record);
        REQUIRE(valid.graphics.colorMode == OutputColor::Auto);
        CHECK(valid.job.flags.hasAll({JobFlag::Folverin, JobFlag::FolverinSwitch}));
        core.options().header().spoolMode = SpoolMode::Disabled;
        CHECK_FALSE(Validated(core, record).job.flags.has(JobFlag::Folverin));
    }
    SUBCASE(
        "in the ZEPL class a one-bit raster job leaves the colour to the driver, and a vector one keeps the user's") {
        device.colorClass = ColorClass::Mono;
        // The class is changed in a copy of the driver data, while the device's own class stays as
        // it was. The rule for ZEPL therefore hangs on the class in the data that Validated is
        // given.
        DriverDataRecord zepl = *core->driverData();
        zepl.productClass = ProductClass::Zepl;
        record.graphics.colorMode = OutputColor::Monochrome;
        record.dm.dmColor = DMCOLOR_MONOCHROME;
        for (const GraphicsMode mode : {GraphicsMode::Raster, GraphicsMode::Vector}) {
            CAPTURE(std::to_underlying(mode));
            record.graphics.mode = mode;
            record.graphics.bitsPerPixel = 1;
            record.graphics.flags.Set(GraphicsFlag::ManualColor);
            record.pdl.quality.flags.Set(QualityFlag::OneBitRendering);
            const Record valid = Validated(core, record, &zepl);
            REQUIRE(valid.pdl.quality.flags.has(QualityFlag::OneBitRendering));
            CHECK(valid.graphics.flags.has(GraphicsFlag::ManualColor) == (mode == GraphicsMode::Vector));
        }
    }
    SUBCASE("simple trapping is off for black-and-white jobs and has its usual width and density") {
        device.enabled.Set(FlagId::Trapping);
        device.details.trapping = DetailLevel::Simple;
        record.pdl.quality.trapping = DefaultOnOff::On;
        // Zero is no usable value for simple trapping: the width becomes 1 and the density 100.
        // The switch itself stays On at first and goes Off once the job is monochrome.
        record.pdl.quality.trappingWidth = 0;
        record.pdl.quality.trappingDensity = 0;
        Record valid = Validated(core, record);
        CHECK(valid.pdl.quality.trapping == DefaultOnOff::On);
        CHECK(valid.pdl.quality.trappingWidth == 1);
        CHECK(valid.pdl.quality.trappingDensity == 100);
        record.graphics.colorMode = OutputColor::Monochrome;
        CHECK(Validated(core, record).pdl.quality.trapping == DefaultOnOff::Off);
    }
}

TEST_CASE(
    "The host puts pages on a sheet, scales them and adds the gutter where it spools the job and edits it first") {
    TestCore core;
    FitEverything(core);
    Record record = DefaultsOn(core, PaperCode::A4);
    record.graphics.colorMode = OutputColor::Color;  // automatic colour would have the host look at every job first
    record.job.flags.Clear({JobFlag::Folverin, JobFlag::FolverinSwitch});

    SUBCASE("several pages to a sheet, spooled at the host") {
        core.options().header().spoolMode = SpoolMode::AtHost;
        record.page.layout = PageLayout::MultiplePages;
        record.layout.pagesPerSheet = PagesPerSheet::Two;
        // The host's flag is cleared in the request. Spooling at the host together with a layout
        // of several pages is enough for the validation to set it.
        record.page.flags.Clear(PageFlag::HostPagesPerSheet);
        const Record valid = Validated(core, record);
        REQUIRE(valid.page.layout == PageLayout::MultiplePages);
        CHECK(valid.page.flags.has(PageFlag::HostPagesPerSheet));
    }
    SUBCASE("a page scaled to an output size of its own") {
        record.page.flags.Set(PageFlag::OutputSizeDiffers);
        record.page.outputPaper.Assign(*FindPaper(core->paperSizes(), PaperCode::A5));
        // Folverin marks the job as one that the host edits first, and then the host's scaling is
        // switched on. With spooling disabled the flag is set beforehand instead, so that its
        // removal can be seen.
        record.job.flags.Set(JobFlag::Folverin);
        record.page.flags.Clear(PageFlag::HostScaling);
        CHECK(Validated(core, record).page.flags.has(PageFlag::HostScaling));
        // A printer that does not spool leaves the scaling to the device.
        core.options().header().spoolMode = SpoolMode::Disabled;
        record.page.flags.Set(PageFlag::HostScaling);
        CHECK_FALSE(Validated(core, record).page.flags.has(PageFlag::HostScaling));
    }
    SUBCASE("a gutter is the host's in a job that it edits first, else the device's, and nobody's at 0") {
        struct Case {
            uint8_t gutter;
            bool edited;
            bool hostGutter;
            bool deviceGutter;
        };
        // Three outcomes for two flags: a gutter of 5 is the host's in an edited job and the
        // device's otherwise, and a gutter of 0 sets neither. Both flags are cleared in the
        // request, so the validation has set whichever is found.
        for (const Case c : {Case{5, true, true, false}, Case{5, false, false, true}, Case{0, false, false, false}}) {
            CAPTURE(int{c.gutter});
            CAPTURE(c.edited);
            record.layout.gutter = c.gutter;
            record.job.flags.Assign(JobFlag::Folverin, c.edited);
            record.page.flags.Clear({PageFlag::HostGutter, PageFlag::DeviceGutter});
            const Record valid = Validated(core, record);
            REQUIRE(valid.layout.gutter == c.gutter);
            CHECK(valid.page.flags.has(PageFlag::HostGutter) == c.hostGutter);
            CHECK(valid.page.flags.has(PageFlag::DeviceGutter) == c.deviceGutter);
        }
    }
}

TEST_CASE("A printer that does not spool draws a device booklet of two or four pages a sheet as vectors") {
    TestCore core;
    FitEverything(core);
    core.device().enabled.Set(FlagId::DeviceBooklet);
    core.device().enabled.Clear({FlagId::LowEndDevice, FlagId::ExternalController});
    core.options().header().spoolMode = SpoolMode::Disabled;
    Record record = DefaultsOn(core, PaperCode::A4);
    TwoSided(record);
    record.page.layout = PageLayout::Booklet;
    record.pdl.layout.flags.Set(PdlLayoutFlag::BookletMultiplePages);
    // Two and four pages to a sheet change raster into vector graphics. With six the job stays
    // raster, although it is still a booklet on the same device.
    for (const auto& [pages, mode] : {std::pair{PagesPerSheet::Two, GraphicsMode::Vector},
                                      {PagesPerSheet::Four, GraphicsMode::Vector},
                                      {PagesPerSheet::Six, GraphicsMode::Raster}}) {
        CAPTURE(std::to_underlying(pages));
        record.layout.pagesPerSheet = pages;
        record.graphics.mode = GraphicsMode::Raster;
        const Record valid = Validated(core, record);
        REQUIRE(valid.page.layout == PageLayout::Booklet);
        CHECK(valid.graphics.mode == mode);
    }
}

TEST_CASE("The page layout takes the device's scale, page order, booklet margin and user margins") {
    TestCore core;
    FitEverything(core);
    Record record = DefaultsOn(core, PaperCode::A4);

    SUBCASE("a scale that fits the output is the smaller ratio, and 100 outside 25 to 200") {
        // Pages that the host processes first are scaled there.
        record.graphics.colorMode = OutputColor::Color;
        record.job.flags.Clear({JobFlag::Folverin, JobFlag::FolverinSwitch});
        record.page.flags.Clear(PageFlag::HostScaling);
        record.page.flags.Set(PageFlag::OutputSizeDiffers);
        record.page.deviceLayout = DeviceLayout::Fit;
        // The page measures 2000 by 3000 and the output has the same proportions, so both ratios
        // agree. A width of 1000 gives 50 percent and 4000 gives 200. 400 would give 20 and 5000
        // would give 250, both outside 25 to 200, and become 100.
        record.page.paper.area = {0, 0, 2000, 3000};
        for (const auto& [width, scaling] : {std::pair{1000, 50}, {500, 25}, {400, 100}, {4000, 200}, {5000, 100}}) {
            CAPTURE(width);
            record.page.outputPaper.area = {0, 0, width, width * 3 / 2};
            CHECK(Validated(core, record).layout.scaling == scaling);
        }
    }
    SUBCASE("a device booklet of several pages to a sheet, edited first, is fitted only to paper of its own size") {
        core.device().enabled.Set(FlagId::DeviceBooklet);
        core.device().enabled.Clear({FlagId::LowEndDevice, FlagId::ExternalController});
        TwoSided(record);
        record.page.layout = PageLayout::Booklet;
        record.pdl.layout.flags.Set(PdlLayoutFlag::BookletMultiplePages);
        record.job.flags.Set(JobFlag::Folverin);
        record.job.flags.Clear(JobFlag::FolverinSwitch);
        // No output size of its own and no device layout are asked for, so the Fit found
        // afterwards was chosen by the validation. With an A3 page on A4 output the sizes differ,
        // and the device layout stays None.
        record.page.flags.Clear(PageFlag::OutputSizeDiffers);
        record.page.deviceLayout = DeviceLayout::None;
        Record valid = Validated(core, record);
        REQUIRE(valid.page.layout == PageLayout::Booklet);
        CHECK(valid.page.deviceLayout == DeviceLayout::Fit);

        UsePaper(core, record, PaperCode::A3);
        record.page.outputPaper.Assign(*FindPaper(core->paperSizes(), PaperCode::A4));
        valid = Validated(core, record);
        REQUIRE(valid.page.layout == PageLayout::Booklet);
        CHECK(valid.page.deviceLayout == DeviceLayout::None);
    }
    SUBCASE("a job by paper type on a device that has only tab paper prints a page to a sheet") {
        DeviceRecord& device = core.device();
        device.enabled.Clear({FlagId::MediaLibrary, FlagId::SelectPaperType});
        // Emptying the set first leaves tab paper as the one medium switched on, and the booklet,
        // the several pages and the poster each fall back to Normal. Once plain paper is on, the
        // booklet is accepted again.
        device.enabledMedia = {};
        device.enabledMedia.Assign(MediaId::Tab, true);
        record.pdl.paper.flags.Set(PaperFlag::ByPaperType);
        TwoSided(record);
        for (const PageLayout layout : {PageLayout::Booklet, PageLayout::MultiplePages, PageLayout::Poster}) {
            CAPTURE(std::to_underlying(layout));
            record.page.layout = layout;
            CHECK(Validated(core, record).page.layout == PageLayout::Normal);
        }
        device.enabledMedia.Assign(MediaId::Plain, true);
        record.page.layout = PageLayout::Booklet;
        CHECK(Validated(core, record).page.layout == PageLayout::Booklet);
    }
    SUBCASE("a catalog is printed only in colour, on a device that is not held to black and white") {
        DeviceRecord& device = core.device();
        device.enabled.Clear({FlagId::SpecialMonochrome, FlagId::GenericCompatible});
        record.page.layout = PageLayout::Catalog;
        record.graphics.colorMode = OutputColor::Color;
        record.dm.dmColor = DMCOLOR_COLOR;
        CHECK(Validated(core, record).page.layout == PageLayout::Catalog);
        for (const FlagId flag : {FlagId::SpecialMonochrome, FlagId::GenericCompatible}) {
            CAPTURE(std::to_underlying(flag));
            device.enabled.Set(flag);
            CHECK(Validated(core, record).page.layout == PageLayout::Normal);
            // The flag is cleared again, so that the next round has just its own flag set and the
            // last check of this subcase is decided by the colour alone.
            device.enabled.Clear(flag);
        }
        record.graphics.colorMode = OutputColor::Monochrome;
        record.dm.dmColor = DMCOLOR_MONOCHROME;
        CHECK(Validated(core, record).page.layout == PageLayout::Normal);
    }
    SUBCASE("a scale of its own stays from 25 to 400 percent, and without limit on a poster") {
        record.page.flags.Set(PageFlag::OutputSizeDiffers);
        record.page.deviceLayout = DeviceLayout::None;
        // The limits are inclusive: 400 and 25 stay, while 401 and 24 become 100 and are not cut
        // to the nearest limit.
        for (const auto& [asked, kept] : {std::pair{300, 300}, {400, 400}, {401, 100}, {25, 25}, {24, 100}}) {
            CAPTURE(asked);
            record.layout.scaling = static_cast<int16_t>(asked);
            CHECK(Validated(core, record).layout.scaling == kept);
        }
        record.page.layout = PageLayout::Poster;
        // A scale of 500 would become 100 on an ordinary page; on a poster it stays as it is.
        record.layout.scaling = 500;
        CHECK(Validated(core, record).layout.scaling == 500);
    }
    SUBCASE("two pages on a sheet go across") {
        using enum PageOrder;
        record.layout.pagesPerSheet = PagesPerSheet::Two;
        // Two pages lie side by side, so TopToBottom and BottomToTop cannot be followed and become
        // across from the left. RightToLeft keeps its direction as AcrossFromRight, and
        // DownFromRight is left alone. With four pages RightToLeft stays as it was asked.
        const std::pair<PageOrder, PageOrder> orders[] = {{LeftToRight, AcrossFromLeft},
                                                          {RightToLeft, AcrossFromRight},
                                                          {TopToBottom, AcrossFromLeft},
                                                          {BottomToTop, AcrossFromLeft},
                                                          {DownFromRight, DownFromRight}};
        for (const auto& [asked, kept] : orders) {
            record.layout.pageOrder = asked;
            CHECK(Validated(core, record).layout.pageOrder == kept);
        }
        record.layout.pagesPerSheet = PagesPerSheet::Four;
        record.layout.pageOrder = RightToLeft;
        CHECK(Validated(core, record).layout.pageOrder == RightToLeft);
    }
    SUBCASE("after the device became another, a booklet's margin is that of the device") {
        // 70 is neither of the two usual margins, so keeping it shows that the margin is not
        // touched while the device's change counter is the one that the record knows.
        record.layout.booklet.gutter = 70;
        CHECK(Validated(core, record).layout.booklet.gutter == 70);
        using enum ColorClass;
        using enum DeviceKind;
        for (const auto& [color, kind, gutter] : {std::tuple{Color, Mfp, 100}, {Color, Sfp, 50}, {Mono, Mfp, 50}}) {
            core.device().colorClass = color;
            core.device().kind = kind;
            // The record still holds the old counter, since Validated returns a copy. The device
            // therefore looks changed in each round, and the margin is set anew: 100 on a colour
            // multifunction device, 50 on the other two.
            ++core.device().changes.deviceKind;
            const Record valid = Validated(core, record);
            CHECK(valid.layout.booklet.gutter == gutter);
            CHECK(valid.layout.booklet.flags.has(BookletFlag::UseGutter) == (gutter == 100));
        }
    }
}

TEST_CASE("User margins reach the paper areas in tenths of a millimetre and in dots") {
    const test::ScratchFile file(L"Class5004.xpd", test::MakeDriverDataVariant("General { ProductClass value=5004 }"));
    // This core takes a data file with product class 5004. The second half of the case repeats the
    // margins on a core without that file, to show that they are lost there.
    TestCore core({file.path()});
    FitEverything(core);
    Record record = DefaultsOn(core, PaperCode::A4);
    record.dm.dmPrintQuality = record.graphics.resolution = 600;
    PdlFinishingSettings& finishing = record.pdl.finishing;
    finishing.output.Set(OutputFlag::UserMargins);
    finishing.userMarginLeft = 50;
    finishing.userMarginTop = 100;
    finishing.userMarginRight = 3;  // 3.5 dots at 300 dpi, of which the half dot is dropped before doubling
    finishing.userMarginBottom = 0;

    // Binding the reference to a member of the returned record keeps the whole temporary record
    // alive until the end of the scope, so area stays valid for the checks below.
    const PaperArea& area = Validated(core, record).pdl.layout.pageArea;
    CHECK(area.margins.left == 50);
    CHECK(area.margins.top == 100);
    CHECK(area.margins.right == 3);
    CHECK(area.area.left == 50);
    // The area is the A4 sheet of 2100 by 2970 less the margins; the bottom margin of 0 leaves the
    // full length.
    CHECK(area.area.right == 2100 - 3);
    CHECK(area.area.bottom == 2970);
    // 50 tenths of a millimetre are 5 / 25.4 * 300 = 59.06 dots at 300 dpi. The fraction is
    // dropped and 59 is doubled for 600 dpi, which gives 118. Converting at 600 dpi directly would
    // give the same here, but 7 instead of 6 for the right margin.
    CHECK(area.marginsInDots.left == 118);
    CHECK(area.marginsInDots.top == 236);
    CHECK(area.marginsInDots.right == 6);
    CHECK(area.marginsInDots.bottom == 0);

    finishing.output.Clear(OutputFlag::UserMargins);
    CHECK(Validated(core, record).pdl.layout.pageArea.marginsInDots.left == 0);

    TestCore pcl6;  // whose devices know no user margins
    FitEverything(pcl6);
    Record pcl6Record = *GetDefaultWorkingRecord(*pcl6);
    UsePaper(pcl6, pcl6Record, PaperCode::A4);
    // finishing refers to the first record, whose UserMargins flag was cleared above, so the flag
    // has to be set again after the copy.
    pcl6Record.pdl.finishing = finishing;
    pcl6Record.pdl.finishing.output.Set(OutputFlag::UserMargins);
    const Record valid = Validated(pcl6, pcl6Record);
    CHECK(valid.pdl.finishing.userMarginLeft == 0);
    CHECK(valid.pdl.finishing.userMarginTop == 0);
    CHECK(valid.pdl.layout.pageArea.marginsInDots.left == 0);
}

TEST_CASE("The paper source, the paper selection and the paper type are fitted to what the device feeds") {
    using enum PaperSelection;
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    Record record = DefaultsOn(core, PaperCode::A4);

    SUBCASE("without spooling only the interleaving of transparencies stays, and only where the device does it") {
        core.options().header().spoolMode = SpoolMode::Disabled;
        // The two-sided unit is present, so covers are not refused for its absence but for the
        // missing spooling.
        device.functions.Set(DeviceFunction::Duplex);
        FindPaperTypeSlot(device, MediaId::Transparency)->on = 1;
        device.enabled.Clear(FlagId::DeviceTransparency);
        for (const PaperSelection selection : {FirstAndLast, AddCover, InsertSheets, Transparency}) {
            record.source.selection = selection;
            CHECK(Validated(core, record).source.selection == AllPages);
        }
        device.enabled.Set(FlagId::DeviceTransparency);
        // The record still has the last selection of the loop, Transparency, which this device can
        // now carry out by itself.
        CHECK(Validated(core, record).source.selection == Transparency);
    }
    SUBCASE("covers need the two-sided unit") {
        record.source.selection = AddCover;
        device.functions.Set(DeviceFunction::Duplex);
        CHECK(Validated(core, record).source.selection == AddCover);
        device.functions.Clear(DeviceFunction::Duplex);
        CHECK(Validated(core, record).source.selection == AllPages);
    }
    SUBCASE("a tray that cannot feed the paper gives way to the automatic choice, and that to the bypass") {
        const auto takeAway = [&](PaperSource source) {
            // The entry is found through the device's own name for the source, and just A4 is
            // taken from its sizes. The source still exists and merely cannot feed this job.
            const DeviceSource fed = FindDeviceSource(device, source);
            for (PaperSourceEntry& entry : device.paperSources) {
                if (entry.inUse && entry.source == fed) entry.sizes.Remove(PaperCode::A4);
            }
        };
        // A multifunction device chooses the tray page by page.
        device.kind = DeviceKind::Sfp;
        takeAway(PaperSource::Drawer1);
        REQUIRE_FALSE(CanSourceFeedPaperSize(device, PaperSource::Drawer1, PaperCode::A4));
        REQUIRE(CanSourceFeedPaperSize(device, PaperSource::Auto, PaperCode::A4));
        record.setDefaultSource(PaperSource::Drawer1);
        CHECK(Validated(core, record).defaultSource() == PaperSource::Auto);
        // The fallback has two steps. With A4 gone from Drawer1 the job goes to the automatic
        // choice, and with A4 gone from there too it goes to the bypass. The requirements before
        // the checks confirm the device's state at each step.
        takeAway(PaperSource::Auto);
        REQUIRE_FALSE(CanSourceFeedPaperSize(device, PaperSource::Auto, PaperCode::A4));
        CHECK(Validated(core, record).defaultSource() == PaperSource::StackBypass);
        // Covers come from sources of their own, so the tray of the other pages is left as it is.
        device.functions.Set(DeviceFunction::Duplex);
        record.source.selection = AddCover;
        CHECK(Validated(core, record).defaultSource() == PaperSource::Drawer1);
    }
    SUBCASE("the envelope feeder is asked for only where it is fitted") {
        device.feed.envelopeFeeder.option = FeedOption::None;
        record.setDefaultSource(PaperSource::EnvelopeFeeder);
        // The feeder is asked for in three places, the default source, the first page and the last
        // page. All three have to be replaced.
        record.source.firstPage = record.source.lastPage = PaperSource::EnvelopeFeeder;
        const Record valid = Validated(core, record);
        CHECK(valid.defaultSource() == PaperSource::Auto);
        CHECK(valid.source.firstPage == PaperSource::Auto);
        CHECK(valid.source.lastPage == PaperSource::Auto);
    }
    SUBCASE("a device that takes one paper type for the whole job") {
        device.kind = DeviceKind::Sfp;
        device.enabled.Clear(FlagId::MediaLibrary);
        record.setDefaultSource(PaperSource::ByPaperType);
        const Record valid = Validated(core, record);
        CHECK(valid.defaultSource() == PaperSource::Auto);
        CHECK_FALSE(valid.pdl.paper.flags.has(PaperFlag::ByPaperType));

        UsePaper(core, record, PaperCode::Envelope10);
        record.setDefaultSource(PaperSource::Auto);
        record.page.flags.Clear(PageFlag::TwoSided);
        record.dm.dmDuplex = DMDUP_SIMPLEX;
        record.pdl.finishing.output.Clear(OutputFlag::Offset);  // which envelopes cannot take
        PaperTypeSlot& envelopes = *FindPaperTypeSlot(device, MediaId::Envelope2);
        envelopes.on = 1;
        device.enabledMedia.Assign(MediaId::Envelope2, true);
        envelopes.sizes.Add(PaperCode::Envelope10);
        // Plain paper is given the envelope's size, so when it is replaced by envelope media the
        // size is not the reason, but the rule for envelopes.
        FindPaperTypeSlot(device, MediaId::Plain)->sizes.Add(PaperCode::Envelope10);
        for (const auto& [asked, kept] : {std::pair{MediaId::Envelope2, MediaId::Envelope2},
                                          {MediaId::Plain, MediaId::Envelope},
                                          {MediaId::PrinterDefault, MediaId::Envelope}}) {
            CAPTURE(std::to_underlying(asked));
            record.source.setMedia(asked);
            CHECK(Validated(core, record).source.media() == kept);
        }
        // Once Envelope2 no longer lists the size, the general Envelope takes its place, where a
        // moment ago Envelope2 was kept.
        envelopes.sizes = {};
        record.source.setMedia(MediaId::Envelope2);
        CHECK(Validated(core, record).source.media() == MediaId::Envelope);

        UsePaper(core, record, PaperCode::A4);
        record.source.setMedia(MediaId::Plain);
        CHECK(Validated(core, record).source.media() == MediaId::Plain);
        // Only tab paper asks for collated sets; any other medium takes a job that is not sorted.
        const Flags<FinishingFlag> sorting = record.finishing.flags;
        // The sorting is taken away for one check and put back afterwards, since the checks that
        // follow go on with the same record.
        record.finishing.flags = {};
        CHECK(Validated(core, record).source.media() == MediaId::Plain);
        record.finishing.flags = sorting;
        TwoSided(record);
        device.functions.Set(DeviceFunction::Duplex);
        CHECK(Validated(core, record).source.media() == MediaId::Plain);
        // The same two-sided job on plain paper keeps its medium while the medium takes two sides,
        // and is left to the printer's default once it does not.
        FindPaperTypeSlot(device, MediaId::Plain)->abilities.Clear(MediaAbility::Duplex);
        CHECK(Validated(core, record).source.media() == MediaId::PrinterDefault);
    }
}

TEST_CASE("Inserted sheets, carbon copies and the source left to the device follow what the device can do") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    device.enabled.Set({FlagId::InsertSheet, FlagId::DeviceSort, FlagId::CarbonCopy});
    Record record = DefaultsOn(core, PaperCode::A4);

    SUBCASE("without spooling no sheets are inserted") {
        PdlPaperSettings& paper = record.pdl.paper;
        record.source.selection = PaperSelection::InsertSheets;
        paper.inserts.Set(InsertFlag::Sheets);
        paper.insertSheetCount = 2;
        // An entry stores the index of its source in one byte and not the source's id, hence the
        // conversion.
        paper.insertSheets[0] = {3, static_cast<uint8_t>(GetSourceIndexById(PaperSource::Drawer1))};
        paper.insertSheets[1] = {5, static_cast<uint8_t>(GetSourceIndexById(PaperSource::Drawer1))};
        paper.tabsPerSet = 9;
        paper.tabMedia = {BrandId::BuiltIn, MediaId{3}};
        // The sheets come through while the printer spools, so their loss below has one cause, the
        // spool mode.
        CHECK(Validated(core, record).pdl.paper.insertSheetCount == 2);

        core.options().header().spoolMode = SpoolMode::Disabled;
        const Record valid = Validated(core, record);
        CHECK(valid.source.selection == PaperSelection::AllPages);
        CHECK_FALSE(valid.pdl.paper.inserts.has(InsertFlag::Sheets));
        CHECK(valid.pdl.paper.insertSheetCount == 0);
        CHECK(valid.pdl.paper.insertSheets[0].page == 0);
        // The tab settings return to usual values along with the sheets: 9 tabs in a set become 5,
        // and the third kind of tab paper becomes the first.
        CHECK(valid.pdl.paper.tabsPerSet == 5);
        CHECK(valid.pdl.paper.tabMedia.media == MediaId{1});
    }
    SUBCASE("the substitute sizes of tab paper are Letter or A4") {
        record.pdl.paper.tabInsertPaper = PaperCode::Legal;
        record.pdl.paper.tabCreatePaper = PaperCode::Letter;
        const Record valid = Validated(core, record);
        CHECK(valid.pdl.paper.tabInsertPaper == PaperCode::A4);
        CHECK(valid.pdl.paper.tabCreatePaper == PaperCode::Letter);
    }
    SUBCASE("the tab-paper shift settings need a device with tab paper, and stay with stored and held jobs") {
        const Flags<PaperFlag> shifts{PaperFlag::TabInsertShiftOff, PaperFlag::TabCreateShiftOff};
        record.pdl.paper.flags.Set(shifts);
        // Each kind of tab paper is switched off, and the requirement confirms that none is left,
        // since the shift settings stay on a device that has any tab paper.
        for (const MediaId tab : kTabMedia) SwitchPaperType(device, tab, false);
        REQUIRE_FALSE(IsAnyTabPaperOn(device));
        CHECK_FALSE(Validated(core, record).pdl.paper.flags.has(shifts));

        EnablePaperType(device, MediaId::Tab, 0, 0xFFFF);
        REQUIRE(IsAnyTabPaperOn(device));
        // Only the devices with the feature that keeps them from stored and held jobs drop them there.
        for (const JobOperation operation : {JobOperation::Print, JobOperation::Store, JobOperation::Hold}) {
            CAPTURE(std::to_underlying(operation));
            record.job.operation = operation;
            CHECK(Validated(core, record).pdl.paper.flags.hasAll(shifts));
        }
    }
    SUBCASE("a kind of tab paper that the device has switched off becomes the first kind, a library's own stays") {
        PdlPaperSettings& paper = record.pdl.paper;
        for (const MediaId tab : kTabMedia) EnablePaperType(device, tab, 0, 0xFFFF);
        SwitchPaperType(device, MediaId::Tab2, false);
        SwitchPaperType(device, MediaId::Tab4, false);
        const struct {
            MediaChoice stored;
            MediaChoice valid;
        } cases[] = {
            {{BrandId::BuiltIn, MediaId{2}}, {BrandId::BuiltIn, MediaId{1}}},
            {{BrandId::BuiltIn, MediaId{3}}, {BrandId::BuiltIn, MediaId{3}}},
            {{BrandId::BuiltIn, MediaId{4}}, {BrandId::BuiltIn, MediaId{1}}},
            {{BrandId::BuiltIn, MediaId{5}}, {BrandId::BuiltIn, MediaId{5}}},
            // A medium of the device's library is named by its own number, which is no kind of tab paper.
            {{BrandId{3}, MediaId{2}}, {BrandId{3}, MediaId{2}}},
        };
        for (const auto& [stored, valid] : cases) {
            CAPTURE(std::to_underlying(stored.brand));
            CAPTURE(std::to_underlying(stored.media));
            paper.tabMedia = stored;
            CHECK(Validated(core, record).pdl.paper.tabMedia == valid);
        }
    }
    SUBCASE("carbon copies need a source of their own, and are not made at 1200 dpi") {
        record.finishing.flags = FinishingFlag::Collate;
        record.setDefaultSource(PaperSource::Drawer1);
        record.job.operation = JobOperation::Print;
        record.graphics.resolution = record.dm.dmPrintQuality = 600;
        record.pdl.paper.flags.Set(PaperFlag::CarbonCopy);
        // Two sources for two copies. They are kept at 600 dpi; at 1200 dpi the flag goes, and the
        // sources are emptied with it.
        record.pdl.paper.carbonCopySources = {PaperSource::Drawer2, PaperSource::Drawer3};
        Record valid = Validated(core, record);
        CHECK(valid.pdl.paper.flags.has(PaperFlag::CarbonCopy));
        CHECK(valid.pdl.paper.carbonCopySources[1] == PaperSource::Drawer3);

        // The resolution has to be one that the device offers, or the job could fall back to 600
        // dpi and keep its copies.
        device.enabled.Set(FlagId::Resolution1200);
        record.graphics.resolution = record.dm.dmPrintQuality = 1200;
        valid = Validated(core, record);
        CHECK_FALSE(valid.pdl.paper.flags.has(PaperFlag::CarbonCopy));
        CHECK(valid.pdl.paper.carbonCopySources[0] == PaperSource::None);
    }
    SUBCASE("a device that chooses its source itself is asked for none") {
        device.enabled.Set(FlagId::PaperSourceNs);
        record.setDefaultSource(PaperSource::Drawer2);
        record.source.selection = PaperSelection::FirstAndLast;
        // The Drawer2 asked for is dropped in both rounds. If the device takes a paper type beside
        // the source, the source becomes automatic; otherwise the choice by paper type takes its
        // place and the matching flag is set.
        for (const bool typeBesideSource : {false, true}) {
            CAPTURE(typeBesideSource);
            device.enabled.Assign(FlagId::SelectPaperType, typeBesideSource);
            const Record valid = Validated(core, record);
            CHECK(valid.source.selection == PaperSelection::AllPages);
            CHECK(valid.defaultSource() == (typeBesideSource ? PaperSource::Auto : PaperSource::ByPaperType));
            CHECK(valid.pdl.paper.flags.has(PaperFlag::ByPaperType) == !typeBesideSource);
        }
    }
}

TEST_CASE("Inserted sheets, covers, the tray's name and manual two-sided printing keep to what the device can do") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    device.enabled.Set({FlagId::InsertSheet, FlagId::FrontBackCover});
    Record record = DefaultsOn(core, PaperCode::A4);
    PdlPaperSettings& paper = record.pdl.paper;
    const auto indexOf = [](PaperSource source) { return static_cast<uint8_t>(GetSourceIndexById(source)); };
    const auto insertOn = [&](std::initializer_list<std::pair<uint16_t, PaperSource>> sheets) {
        record.source.selection = PaperSelection::InsertSheets;
        // The whole list is emptied before it is filled, so a shorter list does not leave entries
        // of a longer one behind.
        paper.insertSheets = {};
        paper.insertSheetCount = static_cast<uint16_t>(sheets.size());
        size_t i = 0;
        for (const auto& [page, source] : sheets) paper.insertSheets[i++] = {page, indexOf(source)};
    };
    const auto isOneSheet = [&](const PdlPaperSettings& valid) {
        // This is how the list looks after a reset: a count of 0, and a first entry with page 0
        // from Drawer1.
        return valid.insertSheetCount == 0 &&
               valid.insertSheets[0] == InsertSheetEntry{0, indexOf(PaperSource::Drawer1)};
    };

    SUBCASE("plain sheets stay on a device without tab paper, and tab sheets there become plain ones") {
        for (const MediaId tab : kTabMedia) SwitchPaperType(device, tab, false);
        REQUIRE_FALSE(IsAnyTabPaperOn(device));
        insertOn({{3, PaperSource::Drawer1}, {5, PaperSource::Drawer1}});
        paper.inserts = InsertFlag::Sheets;
        PdlPaperSettings valid = Validated(core, record).pdl.paper;
        CHECK(valid.insertSheetCount == 2);
        CHECK(valid.insertSheets[1].page == 5);

        // The request for tabs is not refused outright but turned into one for plain sheets, and
        // the list of pages that belonged to the tabs is reset.
        paper.inserts = InsertFlag::Tabs;
        valid = Validated(core, record).pdl.paper;
        CHECK(valid.inserts.has(InsertFlag::Sheets));
        CHECK_FALSE(valid.inserts.has(InsertFlag::Tabs));
        CHECK(isOneSheet(valid));
    }
    SUBCASE("where the controller takes inserted sheets from one source only, sheets from two become one") {
        device.enabled.Set(FlagId::ExternalController);
        device.enabled.Clear(FlagId::MultiInsertSheet);
        paper.inserts = InsertFlag::Sheets;
        // What counts is the number of different sources, not the number of sheets: two sheets
        // from Drawer2 stay, while one from Drawer1 and one from Drawer2 are reset.
        insertOn({{3, PaperSource::Drawer2}, {5, PaperSource::Drawer2}});
        CHECK(Validated(core, record).pdl.paper.insertSheetCount == 2);
        insertOn({{3, PaperSource::Drawer1}, {5, PaperSource::Drawer2}});
        CHECK(isOneSheet(Validated(core, record).pdl.paper));
        // A controller that takes several keeps them.
        device.enabled.Set(FlagId::MultiInsertSheet);
        CHECK(Validated(core, record).pdl.paper.insertSheetCount == 2);
    }
    SUBCASE("a cover from the binder's inserter stays only on a perfect-bound job") {
        device.finishing.Set(Finishing::PerfectBinding);
        // Just the binder's inserter is fitted, so the cover source exists on the device in both
        // checks, and perfect binding is what makes the difference.
        device.feed.inserter.option = FeedOption::None;
        device.feed.binderInserter.option = FeedOption::Fitted;
        paper.inserts.Set(InsertFlag::FrontCover);
        paper.frontCoverSource = PaperSource::BinderInserter1;
        CHECK(Validated(core, record).pdl.paper.frontCoverSource == FindSourceForPaperSize(device, PaperCode::A4));
        record.pdl.finishing.output.Set(OutputFlag::PerfectBinding);
        CHECK(Validated(core, record).pdl.paper.frontCoverSource == PaperSource::BinderInserter1);
    }
    SUBCASE("a cover from an inserter that the device lacks comes from the tray of the job's paper") {
        device.feed.inserter.option = FeedOption::None;
        device.feed.binderInserter.option = FeedOption::None;
        // The expected tray is looked up and not written down, so the case does not depend on a
        // particular drawer. It has to be an actual source for the comparison to say anything.
        const PaperSource tray = FindSourceForPaperSize(device, PaperCode::A4);
        REQUIRE(tray != PaperSource{});
        paper.inserts.Set({InsertFlag::FrontCover, InsertFlag::BackCover});
        paper.frontCoverSource = PaperSource::Inserter1;
        paper.backCoverSource = PaperSource::Inserter2;
        const PdlPaperSettings valid = Validated(core, record).pdl.paper;
        CHECK(valid.frontCoverSource == tray);
        CHECK(valid.backCoverSource == tray);
    }
    SUBCASE("the tray's name is that of the chosen source, or with automatic selection one that the device has") {
        device.enabled.Set(FlagId::PaperName);
        device.sourceInfo[0] = {.sourceName = L"1", .source = PaperSource::Drawer1};
        device.sourceInfo[1] = {.sourceName = L"2", .source = PaperSource::Drawer2};
        // Drawer1 is named Top and Drawer2 Low. The record claims Top while it draws from Drawer2,
        // so the fixed source corrects the name. With automatic selection Top is accepted because
        // one tray has it, and Side is emptied because none does.
        SetFieldText(device.sourceInfo[0].trayName, "Top");
        SetFieldText(device.sourceInfo[1].trayName, "Low");
        record.source.selection = PaperSelection::AllPages;
        record.setDefaultSource(PaperSource::Drawer2);
        SetFieldText(record.source.trayName, L"Top");
        CHECK(FieldText(Validated(core, record).source.trayName) == L"Low");

        record.setDefaultSource(PaperSource::Auto);
        CHECK(FieldText(Validated(core, record).source.trayName) == L"Top");
        SetFieldText(record.source.trayName, L"Side");
        CHECK(FieldText(Validated(core, record).source.trayName).empty());

        // A device that does not name its trays takes no name, not even one that it has.
        SetFieldText(record.source.trayName, L"Top");
        device.enabled.Clear(FlagId::PaperName);
        CHECK(FieldText(Validated(core, record).source.trayName).empty());
    }
    SUBCASE("manual two-sided printing needs one-sided pages all from the bypass, on a device that offers it") {
        // The first row meets all the conditions, and each of the other four breaks one: the
        // offer, the source, the selection, the single side.
        const struct {
            bool offered;
            PaperSource source;
            PaperSelection selection;
            bool twoSided;
            bool kept;
        } cases[] = {
            {true, PaperSource::StackBypass, PaperSelection::AllPages, false, true},
            {false, PaperSource::StackBypass, PaperSelection::AllPages, false, false},
            {true, PaperSource::Drawer1, PaperSelection::AllPages, false, false},
            {true, PaperSource::StackBypass, PaperSelection::FirstAndLast, false, false},
            {true, PaperSource::StackBypass, PaperSelection::AllPages, true, false},
        };
        for (const auto& c : cases) {
            CAPTURE(&c - cases);
            device.enabled.Assign(FlagId::ManualDuplex, c.offered);
            record.setDefaultSource(c.source);
            record.source.selection = c.selection;
            if (c.twoSided) {
                TwoSided(record);
            } else {
                record.page.flags.Clear(PageFlag::TwoSided);
                record.dm.dmDuplex = DMDUP_SIMPLEX;
            }
            paper.flags.Set(PaperFlag::ManualTwoSided);
            CHECK(Validated(core, record).pdl.paper.flags.has(PaperFlag::ManualTwoSided) == c.kept);
        }
    }
}

TEST_CASE("A device that keeps a stored job in a single mailbox takes no sheets or covers into it, but prints them") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    device.enabled.Set({FlagId::InsertSheet, FlagId::BoxStore, FlagId::FrontBackCover});
    device.details.boxStore = BoxStore::Single;
    Record record = DefaultsOn(core, PaperCode::A4);
    PdlPaperSettings& paper = record.pdl.paper;
    paper.inserts.Set({InsertFlag::Sheets, InsertFlag::FrontCover});
    paper.insertSheetCount = 2;
    paper.insertSheets[0] = {3, static_cast<uint8_t>(GetSourceIndexById(PaperSource::Drawer1))};
    paper.insertSheets[1] = {5, static_cast<uint8_t>(GetSourceIndexById(PaperSource::Drawer1))};

    using enum JobOperation;
    // The first member is what happens to the job now, the second what an edited job leads to. The
    // sheets and covers go where the one that counts is a plain Store, and stay where the job is
    // printed as well.
    const struct {
        JobOperation operation;
        JobOperation afterEditing;
        bool kept;
    } cases[] = {
        {Print, None, true},
        {Store, None, false},
        // Printed at once and kept as well: no stored job of its own.
        {PrintAndStore, None, true},
        {Folverin, Store, false},
        {Folverin, PrintAndStore, true},
    };
    for (const auto& [operation, afterEditing, kept] : cases) {
        CAPTURE(std::to_underlying(operation));
        CAPTURE(std::to_underlying(afterEditing));
        record.job.operation = operation;
        record.pdl.job.savedOperation = afterEditing;
        const Record valid = Validated(core, record);
        REQUIRE(valid.job.operation == operation);
        // A saved operation of None comes back as Print, so the requirement allows for this and
        // still confirms that nothing else was changed.
        REQUIRE(valid.pdl.job.savedOperation == (afterEditing == None ? Print : afterEditing));
        CHECK(valid.pdl.paper.insertSheetCount == (kept ? 2 : 0));
        CHECK(valid.pdl.paper.insertSheets[1].page == (kept ? 5 : 0));
        CHECK(valid.pdl.paper.inserts.has(InsertFlag::FrontCover) == kept);
    }
}

TEST_CASE("A job on tab paper of the device's library leaves the medium to the printer where it cannot print tabs") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    device.enabled.Set({FlagId::MediaLibrary, FlagId::SelectPaperType, FlagId::FrontBackCover});
    constexpr MediaChoice kLibraryTabs{BrandId{1}, MediaId{7}};
    // The library consists of one row, a medium of kind Tab under a brand and a number of its own.
    // The count and the rows are stored as separate values in the printer's data, and both are
    // written before the record is validated.
    DeviceMediaRow rows[1]{};
    rows[0].key = kLibraryTabs;
    rows[0].kind = MediaKind::Tab;
    REQUIRE(core.printer().SetPrinterDataDword(L"MediaCount", 1));
    REQUIRE(WriteSplitPrinterData(core.printer(), L"MediaParameter", BytesOf(rows)));
    Record record = DefaultsOn(core, PaperCode::A4);
    record.pdl.paper.jobMedia = kLibraryTabs;
    record.pdl.paper.inserts.Set(InsertFlag::FrontCover);

    // On a page at a time the covers go; on several pages to a sheet the medium's own number does, and the library's
    // stays, as the record keeps it.
    record.page.layout = PageLayout::Normal;
    Record valid = Validated(core, record);
    CHECK(valid.pdl.paper.jobMedia == kLibraryTabs);
    CHECK_FALSE(valid.pdl.paper.inserts.has(InsertFlag::FrontCover));

    record.page.layout = PageLayout::MultiplePages;
    valid = Validated(core, record);
    // The brand of the library stays, and just the medium goes to the printer's default. The
    // covers, which were dropped in the ordinary layout, are kept here.
    CHECK(valid.pdl.paper.jobMedia == MediaChoice{BrandId{1}, MediaId::PrinterDefault});
    CHECK(valid.pdl.paper.inserts.has(InsertFlag::FrontCover));
}

TEST_CASE(
    "Tab paper of the library that the device no longer has becomes the first tab paper loaded in a tray, else the "
    "plain tab paper") {
    TestCore core;
    DeviceRecord& device = FitMultifunction(core);
    device.enabled.Set({FlagId::MediaLibrary, FlagId::DetectType2});
    // The library's first medium is ordinary paper. It serves as a loaded tray that has to be
    // passed over on the way to the tab paper.
    constexpr MediaChoice kLoadedPlain{BrandId{1}, MediaId{7}};
    constexpr MediaChoice kLoadedTabs{BrandId{1}, MediaId{8}};
    constexpr MediaChoice kBuiltInTabs{BrandId::BuiltIn, MediaId::Tab2};
    constexpr MediaChoice kPlainTabs{BrandId::BuiltIn, MediaId::Tab};
    DeviceMediaRow rows[2]{};
    rows[0].key = kLoadedPlain;
    rows[0].kind = MediaKind::Ordinary;
    rows[1].key = kLoadedTabs;
    rows[1].kind = MediaKind::Tab;
    REQUIRE(core.printer().SetPrinterDataDword(L"MediaCount", 2));
    REQUIRE(WriteSplitPrinterData(core.printer(), L"MediaParameter", BytesOf(rows)));
    Record record = DefaultsOn(core, PaperCode::A4);
    const struct {
        std::vector<MediaChoice> loaded;
        MediaChoice tabs;
    } cases[] = {
        {{kLoadedPlain, kLoadedTabs}, kLoadedTabs},
        {{kLoadedTabs, kBuiltInTabs}, kLoadedTabs},
        {{kLoadedPlain, kBuiltInTabs, kLoadedTabs}, kBuiltInTabs},
        {{kLoadedPlain}, kPlainTabs},
    };
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        // The loop runs one past the loaded trays and marks that one as not loaded. Entries
        // further back are left from the case before: in the last case the third still holds
        // library tabs, and the expected plain tab paper shows that they are not taken.
        for (size_t i = 0; i <= c.loaded.size(); ++i) {
            device.sourceInfo[i] = {.sourceName = L"1",
                                    .source = GetSourceIdByIndex(i),
                                    .media = i < c.loaded.size() ? c.loaded[i].media : MediaId::NotLoaded,
                                    .brand = i < c.loaded.size() ? c.loaded[i].brand : BrandId::BuiltIn};
        }
        // Number 9 is in neither of the two rows of the library, so this is the medium that the
        // device no longer has.
        record.pdl.paper.tabMedia = {BrandId{1}, MediaId{9}};
        CHECK(Validated(core, record).pdl.paper.tabMedia == c.tabs);
    }
}

TEST_CASE("A job chosen by paper type loses its covers where the pages that it prints on are tab paper") {
    TestCore core;
    DeviceRecord& device = FitMultifunction(core);
    device.enabled.Set({FlagId::MediaLibrary, FlagId::FrontBackCover, FlagId::InsertSheet});
    device.shown.Set(ShownFlagId::FormToTray);
    EnablePaperType(device, MediaId::Tab, 0, 0xFFFF);
    Record record = DefaultsOn(core, PaperCode::A4);
    OnMedia(record, MediaId::Plain);
    PdlPaperSettings& paper = record.pdl.paper;
    paper.flags.Set(PaperFlag::ByPaperType);
    paper.inserts.Set({InsertFlag::FrontCover, InsertFlag::BackCover});

    using Paper = PdlPaperSettings;
    using enum PaperSelection;
    // The first medium that is tab paper decides, by whether the pages of the selection are printed on it.
    const struct {
        // A pointer to a member of the paper settings, so that one loop can put the tab paper on
        // any of the four kinds of pages.
        MediaChoice Paper::* tabs;
        PaperSelection selection;
        bool dropped;
    } cases[] = {
        {&Paper::jobMedia, AllPages, true},
        {&Paper::jobMedia, InsertSheets, true},
        {&Paper::firstPageMedia, AllPages, false},
        {&Paper::firstPageMedia, FirstAndLast, true},
        {&Paper::firstPageMedia, AddCover, true},
        {&Paper::secondPageMedia, FirstAndLast, false},
        {&Paper::secondPageMedia, FirstSecondAndLast, true},
        {&Paper::lastPageMedia, FirstAndLast, true},
        {&Paper::lastPageMedia, AddCover, false},
    };
    // The same tab paper for the first page counts with FirstAndLast and AddCover, but not with
    // AllPages, where no page is printed on it.
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        const auto [tabs, selection, dropped] = c;
        for (const MediaField field :
             {&Paper::jobMedia, &Paper::firstPageMedia, &Paper::secondPageMedia, &Paper::lastPageMedia}) {
            // The four media are set back to plain paper before one of them becomes tab paper, as
            // the record lives through the whole table.
            paper.*field = {BrandId::BuiltIn, MediaId::Plain};
        }
        paper.*tabs = {BrandId::BuiltIn, MediaId::Tab};
        record.source.selection = selection;
        const Record valid = Validated(core, record);
        // The selection and the tab medium both have to have survived. If the validation had
        // replaced either, the covers would be judged for another job than the row describes.
        REQUIRE(valid.source.selection == selection);
        REQUIRE(valid.pdl.paper.*tabs == MediaChoice{BrandId::BuiltIn, MediaId::Tab});
        CHECK(valid.pdl.paper.inserts.has(InsertFlag::FrontCover) == !dropped);
        CHECK(valid.pdl.paper.inserts.has(InsertFlag::BackCover) == !dropped);
    }
}

TEST_CASE(
    "A multifunction device keeps the choice by paper type only where it shows form-to-tray and takes no type apart") {
    TestCore core;
    DeviceRecord& device = FitMultifunction(core);
    Record record = DefaultsOn(core, PaperCode::A4);
    record.setDefaultSource(PaperSource::ByPaperType);
    // One of the three rows keeps the choice: form-to-tray has to be shown, and taking the type
    // beside the source has to be off.
    const struct {
        bool formToTray;
        bool typeApart;
        PaperSource kept;
    } cases[] = {
        {true, false, PaperSource::ByPaperType},
        {false, false, PaperSource::Auto},
        {true, true, PaperSource::Auto},
    };
    // Without media in the data file the record's sources are not read for a medium, and the paper types of the
    // pages still send a record that takes a type apart to automatic selection.
    DriverDataRecord withoutMedia = *core->driverData();
    // The support is required to be there before it is removed, so the second validation really
    // works with different data.
    REQUIRE(withoutMedia.media.supported);
    withoutMedia.media.supported = {};
    for (const auto& row : cases) {
        CAPTURE(&row - cases);
        device.shown.Assign(ShownFlagId::FormToTray, row.formToTray);
        device.enabled.Assign(FlagId::SelectPaperType, row.typeApart);
        const Record valid = Validated(core, record);
        CHECK(valid.defaultSource() == row.kept);
        CHECK(valid.pdl.paper.flags.has(PaperFlag::ByPaperType) == (row.kept == PaperSource::ByPaperType));
        // With and without media in the driver data the job has to end on the same source.
        CHECK(Validated(core, record, &withoutMedia).defaultSource() == row.kept);
    }
}

TEST_CASE(
    "A multifunction device takes the paper type of the pages, and a source's type only while the host interleaves") {
    TestCore core;
    DeviceRecord& device = FitMultifunction(core);
    Record record = DefaultsOn(core, PaperCode::A4);

    SUBCASE("a job medium that the device has switched off is left to the device where types are taken apart") {
        device.enabled.Set(FlagId::SelectPaperType);
        const MediaId off = MediaId::Labels;
        device.enabledMedia.Assign(off, false);
        for (const auto& [asked, kept] : {std::pair{MediaId::Plain, MediaId::Plain}, {off, MediaId::PrinterDefault}}) {
            CAPTURE(std::to_underlying(asked));
            record.pdl.paper.jobMedia = {BrandId::BuiltIn, asked};
            CHECK(Validated(core, record).pdl.paper.jobMedia.media == kept);
        }
    }
    SUBCASE("the source's paper type stays only for transparencies that the host interleaves") {
        FindPaperTypeSlot(device, MediaId::Transparency)->on = 1;
        record.source.selection = PaperSelection::Transparency;
        record.source.setMedia(MediaId::Plain);
        for (const bool deviceInterleaves : {false, true}) {
            CAPTURE(deviceInterleaves);
            // When the host interleaves the film, the type Plain beside the source is kept. When
            // the device does it, the type goes to the printer's default, and it goes there as
            // well once all pages are alike.
            device.enabled.Assign(FlagId::DeviceTransparency, deviceInterleaves);
            const Record valid = Validated(core, record);
            REQUIRE(valid.source.selection == PaperSelection::Transparency);
            CHECK(valid.source.media() == (deviceInterleaves ? MediaId::PrinterDefault : MediaId::Plain));
        }
        record.source.selection = PaperSelection::AllPages;
        CHECK(Validated(core, record).source.media() == MediaId::PrinterDefault);
    }
}

TEST_CASE("A paper type offered as a source is chosen by type, unless types stand apart, and is the job's medium") {
    TestCore core;
    DeviceRecord& device = FitMultifunction(core);
    device.enabled.Set(FlagId::MediaBinType1);
    device.shown.Set(ShownFlagId::FormToTray);
    // Labels take one side only, so a two-sided job falls back to plain paper.
    REQUIRE(device.enabledMedia.has(MediaId::Labels));
    REQUIRE_FALSE(IsPaperTypeAbilityAllowed(device, MediaId::Labels, MediaAbility::Duplex));
    Record record = DefaultsOn(core, PaperCode::A4);
    const size_t labels = *FindPaperTypeIndex(MediaId::Labels);
    // Such a source is a number with kMediaBinBit set and the index of the paper type in its other
    // bits. The record names labels through it alone: the flag for choosing by type is cleared,
    // and the case does not set the job's medium.
    record.setDefaultSource(PaperSource(kMediaBinBit | labels));
    record.pdl.paper.flags.Clear(PaperFlag::ByPaperType);
    for (const bool twoSided : {false, true}) {
        if (twoSided) {
            TwoSided(record);
        } else {
            record.page.flags.Clear(PageFlag::TwoSided);
            record.dm.dmDuplex = DMDUP_SIMPLEX;
        }
        for (const bool typeApart : {false, true}) {
            CAPTURE(twoSided);
            CAPTURE(typeApart);
            device.enabled.Assign(FlagId::SelectPaperType, typeApart);
            const Record valid = Validated(core, record);
            CHECK(valid.pdl.paper.flags.has(PaperFlag::ByPaperType) == !typeApart);
            // The medium is read out of the source whether types stand apart or not; that setting
            // changes just the flag. Two sides replace the labels by plain paper.
            CHECK(valid.pdl.paper.jobMedia ==
                  MediaChoice{BrandId::BuiltIn, twoSided ? MediaId::Plain : MediaId::Labels});
        }
    }
}

TEST_CASE("The cover of a stitched booklet that the device cannot take becomes a medium that stitches as a cover") {
    TestCore core;
    DeviceRecord& device = FitMultifunction(core);
    device.enabledMedia = {};
    // Plain paper stitches only as a cover, recycled paper only as the pages inside one.
    for (const auto& [media, stitching] : {std::pair{MediaId::Plain, 0x100u}, {MediaId::Recycled, 0x200u}}) {
        EnablePaperType(device, media, 0, 0xFFFF);
        // The abilities are assigned, not added, so each medium has exactly one of the two
        // stitching bits: 0x100 for plain paper, which stitches as a cover, and 0x200 for recycled
        // paper, which stitches inside.
        FindPaperTypeSlot(device, media)->abilities = MediaAbility{0x1 | stitching};
    }
    device.sourceInfo[0].media = MediaId::NotLoaded;
    Record record = DefaultsOn(core, PaperCode::A4);
    TwoSided(record);
    record.page.layout = PageLayout::Booklet;
    record.layout.booklet.flags.Set(BookletFlag::SaddleStitch);
    // Labels are not switched on, so the first page needs another medium. Under AddCover that page
    // is the cover and gets plain paper; under FirstAndLast it is an ordinary page and gets
    // recycled paper.
    record.pdl.paper.jobMedia = record.pdl.paper.firstPageMedia = {BrandId::BuiltIn, MediaId::Labels};
    for (const auto& [selection, cover] :
         {std::pair{PaperSelection::AddCover, MediaId::Plain}, {PaperSelection::FirstAndLast, MediaId::Recycled}}) {
        CAPTURE(std::to_underlying(selection));
        record.source.selection = selection;
        const Record valid = Validated(core, record);
        REQUIRE(valid.source.selection == selection);
        REQUIRE(valid.layout.booklet.flags.has(BookletFlag::SaddleStitch));
        CHECK(valid.pdl.paper.firstPageMedia == MediaChoice{BrandId::BuiltIn, cover});
    }
}

TEST_CASE("Without a media library no medium of the library is left in the record") {
    TestCore core;
    DeviceRecord& device = FitMultifunction(core);
    device.enabled.Clear({FlagId::MediaLibrary, FlagId::DetectType2});
    Record record = DefaultsOn(core, PaperCode::A4);
    constexpr BrandId kBrand{3};
    PdlPaperSettings& paper = record.pdl.paper;
    using Paper = PdlPaperSettings;
    constexpr MediaChoice Paper::* kPages[] = {&Paper::jobMedia, &Paper::firstPageMedia, &Paper::secondPageMedia,
                                               &Paper::lastPageMedia, &Paper::interleafPaper};
    // Each of the five media gets the library's brand together with a built-in number, so a
    // leftover brand would show even though the number itself is known.
    for (const auto medium : kPages) paper.*medium = {kBrand, MediaId::Plain};
    paper.filmMedia = {kBrand, MediaId::Transparency};
    paper.tabMedia = {kBrand, MediaId::Tab};
    // The brand and the number of a tab source are kept in two arrays under the same index, so a
    // replacement has to change both.
    paper.tabSourceBrands[4] = kBrand;
    paper.tabSourceMedia[4] = MediaId{300};
    // A tab source of the driver's own media that the device has switched off takes the plain tab paper.
    device.enabledMedia.Assign(MediaId::Labels, false);
    paper.tabSourceMedia[5] = MediaId::Labels;
    // A tab paper of the library takes the plain tab paper even where its number is that of a built-in tab paper
    // that the device has; the built-in one itself stays.
    EnablePaperType(device, MediaId::Tab2, 0, 0xFFFF);
    paper.tabSourceBrands[6] = kBrand;
    paper.tabSourceMedia[6] = MediaId::Tab2;
    paper.tabSourceMedia[7] = MediaId::Tab2;
    const Record valid = Validated(core, record);
    for (const auto medium : kPages) CHECK((valid.pdl.paper.*medium).isBuiltIn());
    CHECK(valid.pdl.paper.filmMedia == MediaChoice{BrandId::BuiltIn, MediaId::Transparency});
    CHECK(valid.pdl.paper.tabMedia.isBuiltIn());
    CHECK(valid.pdl.paper.tabSourceBrands[4] == BrandId::BuiltIn);
    CHECK(valid.pdl.paper.tabSourceMedia[4] == MediaId::Tab);
    CHECK(valid.pdl.paper.tabSourceBrands[5] == BrandId::BuiltIn);
    CHECK(valid.pdl.paper.tabSourceMedia[5] == MediaId::Tab);
    CHECK(valid.pdl.paper.tabSourceBrands[6] == BrandId::BuiltIn);
    CHECK(valid.pdl.paper.tabSourceMedia[6] == MediaId::Tab);
    CHECK(valid.pdl.paper.tabSourceBrands[7] == BrandId::BuiltIn);
    CHECK(valid.pdl.paper.tabSourceMedia[7] == MediaId::Tab2);
}

TEST_CASE(
    "A device that takes one paper type for the job keeps postcard media on postcards and envelope media on envelopes "
    "whatever the source, and other media only from a source that takes them, or from the bypass or the automatic "
    "source where only the bypass feeds the paper") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    device.kind = DeviceKind::Sfp;
    device.enabled.Clear(FlagId::MediaLibrary);
    device.feed.stackBypass.option = FeedOption::Fitted;
    constexpr MediaId kMedia[] = {MediaId::Postcard, MediaId::Plain, MediaId::Envelope};
    // Envelope media that the device also lists for postcards are held to the source there, as plain paper is.
    for (const MediaId media : kMedia) {
        PaperTypeSlot* slot = FindPaperTypeSlot(device, media);
        REQUIRE(slot);
        slot->on = 1;
        // Each of the three media lists the same three sizes, so a refusal below is not due to the
        // size. It comes from the source or from the rules for postcards and envelopes.
        slot->sizes.Add(PaperCode::Postcard);
        slot->sizes.Add(PaperCode::Envelope10);
        slot->sizes.Add(PaperCode::A5);
        device.enabledMedia.Assign(media, true);
    }
    // The first drawer, the bypass and the automatic source feed postcards and envelopes, but none of the media. No
    // drawer feeds A5: only the bypass and the automatic source do.
    const DeviceSource drawer = FindDeviceSource(device, PaperSource::Drawer1);
    for (PaperSourceEntry& entry : device.paperSources) {
        if (!entry.inUse) continue;
        const bool bypass = entry.source == DeviceSource::StackBypass || entry.source == DeviceSource::Auto;
        // The conditional expression is used for its effect: A5 is added to the bypass and the
        // automatic source, and taken from the other sources.
        bypass ? entry.sizes.Add(PaperCode::A5) : entry.sizes.Remove(PaperCode::A5);
        // Sources other than the first drawer, the bypass and the automatic one are finished here.
        // The rest of the body gives these three postcards and envelopes, and takes the three
        // media away from them.
        if (entry.source != drawer && !bypass) continue;
        entry.sizes.Add(PaperCode::Postcard);
        entry.sizes.Add(PaperCode::Envelope10);
        for (const MediaId media : kMedia) entry.media.Assign(media, false);
    }
    Record record = DefaultsOn(core, PaperCode::A4);
    record.page.flags.Clear(PageFlag::OutputSizeDiffers);
    record.page.flags.Clear(PageFlag::TwoSided);
    record.dm.dmDuplex = DMDUP_SIMPLEX;
    record.finishing.flags = FinishingFlag::Collate;
    record.pdl.finishing.output.Clear(OutputFlag::Offset);
    constexpr auto kDeck = FeedOption::PaperDeck;
    constexpr auto kNoDeck = FeedOption::None;
    constexpr auto kAuto = PaperSource::Auto;
    struct Case {
        PaperCode paper;
        PaperSource source;
        FeedOption deck;
        MediaId asked, kept;
    };
    // On a postcard from Drawer1 the postcard medium stays and plain paper does not, because the
    // drawer lists none of the media. On an envelope from the same drawer plain paper is not left
    // to the printer but replaced by envelope media.
    const Case cases[] = {
        {PaperCode::Postcard, PaperSource::Drawer1, kDeck, MediaId::Postcard, MediaId::Postcard},
        {PaperCode::Postcard, PaperSource::Drawer1, kDeck, MediaId::Plain, MediaId::PrinterDefault},
        {PaperCode::Postcard, PaperSource::Drawer1, kDeck, MediaId::Envelope, MediaId::PrinterDefault},
        {PaperCode::Envelope10, PaperSource::Drawer1, kDeck, MediaId::Envelope, MediaId::Envelope},
        {PaperCode::Envelope10, PaperSource::Drawer1, kDeck, MediaId::Plain, MediaId::Envelope},
        // The bypass is fed by hand with whatever the job asks for.
        {PaperCode::A5, PaperSource::StackBypass, kDeck, MediaId::Plain, MediaId::Plain},
        {PaperCode::Postcard, PaperSource::StackBypass, kNoDeck, MediaId::Plain, MediaId::Plain},
        // The automatic source stands for the bypass where no drawer holds the paper and a deck is fitted.
        {PaperCode::A5, kAuto, kDeck, MediaId::Plain, MediaId::Plain},
        {PaperCode::A5, kAuto, kNoDeck, MediaId::Plain, MediaId::PrinterDefault},
        {PaperCode::Postcard, kAuto, kDeck, MediaId::Plain, MediaId::PrinterDefault},
        {PaperCode::Postcard, kAuto, kDeck, MediaId::Postcard, MediaId::Postcard},
    };
    for (const Case& c : cases) {
        CAPTURE(&c - cases);
        device.feed.optionDeck.option = c.deck;
        // The bypass has to be the source found for A5 with a deck, and for no other row. Two
        // later rows depend on it: with the automatic source, Plain stays on A5 when a deck is
        // fitted and goes when it is not.
        REQUIRE((FindSourceForPaperSize(device, c.paper) == PaperSource::StackBypass) ==
                (c.paper == PaperCode::A5 && c.deck == kDeck));
        // Just the size code and the form are changed; the other paper settings of the page stay
        // those of A4.
        record.setPaperSize(c.paper);
        record.page.paper.form = c.paper;
        record.setDefaultSource(c.source);
        record.source.setMedia(c.asked);
        const Record valid = Validated(core, record);
        REQUIRE(valid.defaultSource() == c.source);
        CHECK(valid.source.media() == c.kept);
    }
}

TEST_CASE("A single-function device with a media library prints envelopes on envelope media where its driver says") {
    using enum ProductClass;
    using enum PaperSelection;
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    device.kind = DeviceKind::Sfp;
    device.enabled.Set(FlagId::MediaLibrary);
    // Plain paper in the envelope's size, so that only the envelope rule replaces it.
    FindPaperTypeSlot(device, MediaId::Plain)->sizes.Add(PaperCode::Envelope10);
    Record record = DefaultsOn(core, PaperCode::Envelope10);
    record.page.flags.Clear(PageFlag::TwoSided);
    record.dm.dmDuplex = DMDUP_SIMPLEX;
    record.pdl.paper.jobMedia = {BrandId::BuiltIn, MediaId::Plain};
    const struct {
        ProductClass productClass;
        PaperSelection selection;
        bool envelope;
    } cases[] = {
        // Drivers that print the kinds of pages apart: all pages, the first, second and last, and covers.
        {Krv, AllPages, true},
        {Zepl, FirstSecondAndLast, true},
        {KrvDl, AddCover, true},
        {Krv, InsertSheets, false},
        // The others only where every page is alike.
        {Pcl6, AllPages, true},
        {Ps3, AllPages, true},
        {Pcl6, FirstAndLast, false},
        {TessaroPcl6, AllPages, false},
    };
    for (const auto& row : cases) {
        CAPTURE(&row - cases);
        // The class is changed on the device, and the outcome of the rows follows it; the driver
        // data and the record keep their own.
        device.productClass = row.productClass;
        record.source.selection = row.selection;
        const MediaChoice job = Validated(core, record).pdl.paper.jobMedia;
        // A row of false expects plain paper to stay as asked, which it can because it was given
        // the envelope's size above.
        CHECK(job == MediaChoice{BrandId::BuiltIn, row.envelope ? MediaId::Envelope : MediaId::Plain});
    }
    // Envelope media of either kind are already what the rule asks for.
    device.productClass = Pcl6;
    record.source.selection = AllPages;
    record.pdl.paper.jobMedia = {BrandId::BuiltIn, MediaId::Envelope2};
    CHECK(Validated(core, record).pdl.paper.jobMedia == MediaChoice{BrandId::BuiltIn, MediaId::Envelope2});
}

TEST_CASE("A device that keeps every job in a mailbox turns each job into one to be kept") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    device.enabled.Set({FlagId::BoxStore, FlagId::SecurePrint});
    device.functions.Set(DeviceFunction::StoreOnly);
    Record record = *GetDefaultWorkingRecord(*core);
    const auto operation = [&](uint16_t asked) {
        // The operation is built from a raw number, so that combinations and bits without a name
        // can be asked for too.
        record.job.operation = JobOperation{asked};
        return std::to_underlying(Validated(core, record).job.operation);
    };
    for (const BoxStore mode : {BoxStore::Single, BoxStore::Multiple}) {
        device.details.boxStore = mode;
        CHECK(operation(0x10) == 0x4);
        CHECK(operation(0x1) == 0x4);
        // 0x12 is the unnamed bit 0x2 together with 0x10. The named part is replaced by 0x4 and
        // the other bit stays, which gives 0x6.
        CHECK(operation(0x12) == 0x6);  // a bit that names no operation stays
    }
    // With storing switched off the operation is left alone, although the store-only function is
    // still set.
    device.details.boxStore = BoxStore::Off;
    CHECK(operation(0x10) == 0x10);
}

TEST_CASE("A printer that does not spool keeps nothing that needs the host") {
    TestCore core;
    FitEverything(core);
    Record record = *GetDefaultWorkingRecord(*core);
    record.page.layout = PageLayout::Poster;
    record.stamp.flags.Set(StampFlag::On);
    record.job.operation = JobOperation::Folverin;
    // With spooling on, the poster is accepted, so its loss below is due to the spool mode.
    CHECK(Validated(core, record).page.layout == PageLayout::Poster);

    core.options().header().spoolMode = SpoolMode::Disabled;
    const Record valid = Validated(core, record);
    CHECK(valid.page.layout == PageLayout::Normal);
    CHECK_FALSE(valid.stamp.flags.has(StampFlag::On));
    CHECK(valid.job.operation == JobOperation::Print);
}

TEST_CASE("A merged record is reset for a printer that does not spool") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    Record record = *GetDefaultWorkingRecord(*core);
    record.job.flags.Set({JobFlag::Folverin, JobFlag::FolverinSwitch});
    record.job.operation = JobOperation::Folverin;
    record.page.layout = PageLayout::Booklet;
    record.page.flags.Set(PageFlag::HostBooklet);
    record.graphics.flags.Set(GraphicsFlag::Clarvex);
    record.layout.annotations.edging = Edging::DashedLine;
    record.layout.annotations.userNamePlace = AnnotationPlace::Printed;
    record.source.selection = PaperSelection::AddCover;

    Record reset = record;
    REQUIRE(ResetForDisabledSpooling(*core, reset));
    // While the printer spools the reset has to change nothing, and this is compared byte by byte,
    // not just on the fields set above. Working on a copy also leaves the original for the rounds
    // below.
    CHECK(reset.HasSameBytes(record));

    core.options().header().spoolMode = SpoolMode::Disabled;
    for (const bool deviceBooklet : {true, false}) {
        CAPTURE(deviceBooklet);
        // The booklet layout is what the device's ability decides here: a device that makes
        // booklets keeps it, though the host's booklet flag goes in both rounds.
        device.enabled.Assign(FlagId::DeviceBooklet, deviceBooklet);
        reset = record;
        REQUIRE(ResetForDisabledSpooling(*core, reset));
        CHECK_FALSE(reset.job.flags.has({JobFlag::Folverin, JobFlag::FolverinSwitch}));
        CHECK(reset.job.operation == JobOperation::Print);
        CHECK(reset.page.layout == (deviceBooklet ? PageLayout::Booklet : PageLayout::Normal));
        CHECK_FALSE(reset.page.flags.has(PageFlag::HostBooklet));
        CHECK_FALSE(reset.graphics.flags.has(GraphicsFlag::Clarvex));
        CHECK(reset.layout.annotations.edging == Edging::None);
        CHECK(reset.layout.annotations.userNamePlace.word() == 1);
        CHECK(reset.source.selection == PaperSelection::AllPages);
    }
    reset = record;
    // After the last round the device no longer makes booklets, so the layout goes to normal. What
    // is new is the host's catalog flag, which has to go with it.
    reset.page.flags.Set(PageFlag::HostCatalog);
    REQUIRE(ResetForDisabledSpooling(*core, reset));
    CHECK(reset.page.layout == PageLayout::Normal);
    CHECK_FALSE(reset.page.flags.has(PageFlag::HostCatalog));
}

TEST_CASE("A user-defined size of a standard size's measures is judged as Letter where the record asks for that") {
    TestCore core;
    DeviceRecord& device = core.device();
    Record record = *GetDefaultWorkingRecord(*core);
    record.page.outputPaper.extent = {2160, 3550};  // a regional size
    record.pdl.layout.flags.Set(PdlLayoutFlag::CustomSizeAsStandard);
    CHECK(IsSpecialCustomSize(PaperCode::Custom, record));
    // A code of 300 counts like Custom here. A4 with the same measures does not, because its own
    // code already says which size it is.
    CHECK(IsSpecialCustomSize(PaperCode{300}, record));
    CHECK_FALSE(IsSpecialCustomSize(PaperCode::A4, record));
    record.page.outputPaper.extent = {2000, 2000};
    CHECK_FALSE(IsSpecialCustomSize(PaperCode::Custom, record));
    record.page.outputPaper.extent = {2160, 3550};  // a regional size
    record.pdl.layout.flags.Clear(PdlLayoutFlag::CustomSizeAsStandard);
    CHECK_FALSE(IsSpecialCustomSize(PaperCode::Custom, record));

    // The size flags are emptied, so Letter is the one size switched on, and a function can come
    // from nowhere else.
    std::ranges::fill(device.paperSizes, PaperSizeFlags{});
    SetPaperSizeFlag(device, PaperCode::Letter, PaperSizeFlag::On);
    SetPaperSizeFlag(device, PaperCode::Letter, PaperSizeFlag::Duplex);
    using validation::IsPaperSizeFunctionAllowed;
    // The last argument says whether a custom size is to be judged as Letter. With it the custom
    // size borrows Letter's two sides; without it the custom size's own empty flags count. Shift
    // is refused because Letter does not have it here.
    CHECK(IsPaperSizeFunctionAllowed(device, PaperCode::Custom, PaperSizeFlag::Duplex, true));
    CHECK_FALSE(IsPaperSizeFunctionAllowed(device, PaperCode::Custom, PaperSizeFlag::Duplex, false));
    CHECK_FALSE(IsPaperSizeFunctionAllowed(device, PaperCode::Letter, PaperSizeFlag::Shift, true));
    SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::Duplex);
    CHECK_FALSE(IsPaperSizeFunctionAllowed(device, PaperCode::A4, PaperSizeFlag::Duplex, false));  // A4 is off
}

TEST_CASE("A record notes the device's objective default counter, unless the device hides that default") {
    for (const bool hidden : {false, true}) {
        CAPTURE(hidden);
        TestCore core;
        FitEverything(core);
        core.device().hidden.Assign(FlagId::ObjectiveDefault2, hidden);
        // The device's counter is 3 and the record knows 1. The record takes over the 3, or stays
        // at 1 where the default is hidden.
        core.device().objectiveDefaultChanges = 3;
        Record record = *GetDefaultWorkingRecord(*core);
        record.pdl.finishing.objectiveDefaultCounter = 1;
        CHECK(Validated(core, record).pdl.finishing.objectiveDefaultCounter == (hidden ? 1 : 3));
    }
}

TEST_CASE(
    "The operation that an edited job leads to is kept where the device can do it, and one that leads nowhere prints") {
    // Folverin is the editing itself, so an edited job does not lead to it again and prints
    // instead; None comes back as Print too.
    const std::pair<JobOperation, JobOperation> cases[] = {
        {JobOperation::Store, JobOperation::Store},
        {JobOperation::Folverin, JobOperation::Print},
        {JobOperation::None, JobOperation::Print},
    };
    TestCore core;
    FitEverything(core);
    core.device().enabled.Set(FlagId::BoxStore);
    for (const auto& [saved, kept] : cases) {
        CAPTURE(std::to_underlying(saved));
        Record record = *GetDefaultWorkingRecord(*core);
        record.pdl.job.savedOperation = saved;
        CHECK(Validated(core, record).pdl.job.savedOperation == kept);
    }
}

TEST_CASE("Only the first special operation of a job is judged, and one the device cannot carry out prints") {
    using enum JobOperation;
    constexpr auto kBoth = [](JobOperation a, JobOperation b) {
        return JobOperation(std::to_underlying(a) | std::to_underlying(b));
    };
    struct Case {
        const char* name;
        JobOperation asked;
        // The three parameters are what the judgement can depend on: the device, the options and
        // the driver data. A row changes the ones that it needs and leaves the others unnamed.
        void (*prepare)(DeviceRecord&, DeviceOptionBlock&, DriverDataRecord&);
        JobOperation expected;
        bool unlocked = false;  // the lock button of the device options is released
    };
    const Case cases[] = {
        {"a hold", Hold, [](DeviceRecord& d, DeviceOptionBlock&, DriverDataRecord&) { d.enabled.Set(FlagId::BoxHold); },
         Hold},
        {"a hold on a device behind an external controller", Hold,
         [](DeviceRecord& d, DeviceOptionBlock&, DriverDataRecord&) {
             d.enabled.Set({FlagId::BoxHold, FlagId::ExternalController});
         },
         Print},
        {"a store that the device refuses, with a hold that is not judged", kBoth(Store, Hold),
         [](DeviceRecord& d, DeviceOptionBlock&, DriverDataRecord&) { d.enabled.Set(FlagId::BoxHold); },
         kBoth(Print, Hold)},
        {"a store on a PostScript device without job control", Store,
         [](DeviceRecord& d, DeviceOptionBlock&, DriverDataRecord& data) {
             d.enabled.Set(FlagId::BoxStore);
             data.productClass = ProductClass::Ps3;
         },
         Print},
        {"a store on a PostScript device with job control", Store,
         [](DeviceRecord& d, DeviceOptionBlock&, DriverDataRecord& data) {
             d.enabled.Set({FlagId::BoxStore, FlagId::JobControlMode});
             data.productClass = ProductClass::Ps3;
         },
         Store},
        {"an interruption", Interrupt,
         [](DeviceRecord& d, DeviceOptionBlock&, DriverDataRecord&) { d.enabled.Set(FlagId::Interrupt); }, Interrupt},
        {"an interruption the device lacks", kBoth(Interrupt, Timed),
         [](DeviceRecord& d, DeviceOptionBlock&, DriverDataRecord&) { d.enabled.Set(FlagId::TimingPrint); },
         kBoth(Print, Timed)},
        {"a timed job", Timed,
         [](DeviceRecord& d, DeviceOptionBlock&, DriverDataRecord&) { d.enabled.Set(FlagId::TimingPrint); }, Timed},
        {"a timed job the device lacks", Timed, [](DeviceRecord&, DeviceOptionBlock&, DriverDataRecord&) {}, Print},
        {"an edited job", Folverin, [](DeviceRecord&, DeviceOptionBlock&, DriverDataRecord&) {}, Folverin},
        {"an edited job without spooling", Folverin,
         [](DeviceRecord&, DeviceOptionBlock& o, DriverDataRecord&) { o.header().spoolMode = SpoolMode::Disabled; },
         Print, true},
        {"an edited job through the print processor", Folverin,
         [](DeviceRecord& d, DeviceOptionBlock&, DriverDataRecord&) { d.enabled.Set(FlagId::PrintProcessor); }, Print,
         true},
        {"a promoted job", Promote, [](DeviceRecord&, DeviceOptionBlock&, DriverDataRecord&) {}, Promote},
        {"a promoted job on a single-function device", Promote,
         [](DeviceRecord& d, DeviceOptionBlock&, DriverDataRecord&) { d.kind = DeviceKind::Sfp; }, Print},
        {"an unknown bit", JobOperation{2}, [](DeviceRecord&, DeviceOptionBlock&, DriverDataRecord&) {},
         JobOperation{2}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        TestCore core;
        DeviceRecord& device = core.device();
        device.kind = DeviceKind::Mfp;
        // The device starts without a single ability, so a row enables what its operation needs,
        // and a row with an empty function shows what is granted or refused without any.
        device.enabled = {};
        DriverDataRecord data = *core->driverData();
        // The lock is set beforehand because refusing an edited job also releases it. That happens
        // in the two rows marked unlocked; the other refusals leave it set.
        core.options().flags().Set(DeviceOptionFlag::Locked);
        c.prepare(device, core.options(), data);
        Record record = *GetDefaultWorkingRecord(*core);
        Record source = record;
        // The context refers to the local objects instead of copying them, so they have to outlive
        // the call, and the release of the lock can be read from the core's options afterwards.
        ValidationContext context{*core, record, source, core.options(), data, device, MergeMode::Caller};
        CHECK(validation::ValidateJobOperation(context, c.asked) == c.expected);
        CHECK(core.options().flags().has(DeviceOptionFlag::Locked) == !c.unlocked);
    }
}

TEST_CASE("An operation that leaves the job in the device prints while the encrypted secured-print add-in is in use") {
    TestCore core;
    DeviceRecord& device = core.device();
    device.enabled = {};
    device.enabled.Set({FlagId::BoxStore, FlagId::SecurePrint, FlagId::BoxHold, FlagId::TimingPrint, FlagId::Interrupt,
                        FlagId::EncryptedPrintAddin});
    Record record = *GetDefaultWorkingRecord(*core);
    Record source = record;
    // Built once for the whole case: the context refers to the core and the device, so the changes
    // below count without a new one.
    ValidationContext context{*core, record, source, core.options(), *core->driverData(), device, MergeMode::Caller};
    using enum JobOperation;
    for (const bool inUse : {false, true}) {
        // The device has the add-in in both rounds; this value in the printer's data tells whether
        // it is in use.
        core.printer().SetPrinterDataDword(L"ADDIN_EncryptedSecuredPrint01", inUse ? 1 : 0);
        for (const JobOperation kept : {Store, Secured, Hold, Timed}) {
            CAPTURE(std::to_underlying(kept));
            CHECK(validation::ValidateJobOperation(context, kept) == (inUse ? Print : kept));
        }
        CHECK(validation::ValidateJobOperation(context, Interrupt) == Interrupt);
        CHECK(validation::ValidateJobOperation(context, JobOperation{0x14}) == JobOperation{0x14});  // not one alone
    }
    device.enabled.Clear(FlagId::SecurePrint);
    CHECK(validation::ValidateJobOperation(context, Secured) == Print);
}

TEST_CASE("A job keeps several mailboxes only on a device that stores into several") {
    for (const BoxStore mode : {BoxStore::Single, BoxStore::Multiple}) {
        CAPTURE(std::to_underlying(mode));
        TestCore core;
        FitEverything(core);
        core.device().enabled.Set(FlagId::BoxStore);
        core.device().details.boxStore = mode;
        core.StoreAndReopen();
        Record record = *GetDefaultWorkingRecord(*core);
        record.pdl.storage.mailboxCount = 3;
        // On a device with a single box the choice is not cut to the first of the three boxes but
        // replaced by bit 0, with a count of 1.
        record.pdl.storage.mailboxes = {0x0E};  // boxes 1, 2 and 3
        const JobStorageSettings storage = Validated(core, record).pdl.storage;
        const bool several = mode == BoxStore::Multiple;
        CHECK(storage.mailboxCount == (several ? 3 : 1));
        CHECK(storage.mailboxes[0] == (several ? 0x0E : 0x01));
    }
}

TEST_CASE("A record learns once that the device has become a colour device") {
    TestCore core;
    FitEverything(core);
    Record record = *GetDefaultWorkingRecord(*core);
    record.graphics.colorMode = OutputColor::Monochrome;
    // The counter tells a record that the device's colour class has changed since the record last
    // took note of it; the class itself is not touched here.
    ++core.device().changes.colorClass;

    // The result is assigned back, so the record now carries the new counter. That is why the
    // second request for monochrome stays, where the first was turned into automatic colour.
    record = Validated(core, record);
    CHECK(record.graphics.colorMode == OutputColor::Auto);
    record.graphics.colorMode = OutputColor::Monochrome;
    CHECK(Validated(core, record).graphics.colorMode == OutputColor::Monochrome);
}

TEST_CASE("Sorting follows a change of the device's default only where the record asks for it") {
    struct Case {
        uint8_t applied;  // the default that the record last followed
        FinishingDefault device;
        Flags<FinishingFlag> asked;
        Flags<FinishingFlag> sorting;
    };
    using enum FinishingFlag;
    // A record follows the device's new default when the one that it last applied is 1 to 3. With
    // 0 or 4 nothing is followed, and the sorting asked for stays. In the last row the staple wins
    // over the default Group.
    const Case cases[] = {
        {2, FinishingDefault::Collate, Group, Collate},
        {1, FinishingDefault::Group, Collate, Group},
        {3, FinishingDefault::Group, Collate, Group},
        {0, FinishingDefault::Group, Collate, Collate},
        {4, FinishingDefault::Group, Collate, Collate},
        {2, FinishingDefault::Group, {Collate, Staple}, Staple},  // stapling fixes the sorting
    };
    TestCore core;
    FitEverything(core);
    Record record = DefaultsOn(core, PaperCode::A4);
    record.finishing.staplePosition = StaplePosition::UpperLeft;
    for (const Case& c : cases) {
        CAPTURE(c.applied);
        CAPTURE(c.asked.word());
        core.device().details.finishingDefault = c.device;
        record.pdl.finishing.appliedSortDefault = c.applied;
        record.finishing.flags = c.asked;
        for (const bool follows : {true, false}) {
            CAPTURE(follows);
            record.pdl.finishing.finisher.Assign(FinisherFlag::FollowsSortDefault, follows);
            const Record valid = Validated(core, record);
            // The expected values are computed: when the record follows, the row's sorting
            // applies; when it does not, what was asked for stays, except that a staple replaces
            // the collating beside it.
            const bool changes = follows && c.applied >= 1 && c.applied <= 3;
            const Flags<FinishingFlag> sorting = changes ? c.sorting : c.asked.has(Staple) ? Staple : c.asked;
            CHECK((valid.finishing.flags & Flags<FinishingFlag>{Collate, Group, Staple}).word() == sorting.word());
            // The record notes the default that it has now followed; a record that did not follow
            // keeps its old note.
            CHECK(valid.pdl.finishing.appliedSortDefault == (changes ? std::to_underlying(c.device) : c.applied));
        }
    }
}

TEST_CASE("A favourite leaves the target's stored job and secured-print user, and brings the rest") {
    TestCore core;
    FitEverything(core);
    const Record defaults = *GetDefaultWorkingRecord(*core);
    Record source = defaults;
    // Source and target differ in what depends on the mode, so the result tells whose value was
    // taken. The account, caller and overlay values are set in the source alone and have to arrive
    // in each mode.
    SetFieldText(source.pdl.securedPrint.userName, L"source");
    source.pdl.storage.holdFlags = HoldQueueFlag::UsesDocumentName;
    source.pdl.job.printHour = 7;
    source.pdl.account.use = AccountUse::Given;
    source.pdl.caller.userNameSource = 2;
    source.pdl.overlay.side = 1;
    Record target = defaults;
    SetFieldText(target.pdl.securedPrint.userName, L"target");
    target.pdl.job.printHour = 9;

    for (const MergeMode mode : {MergeMode::Caller, MergeMode::Profile, MergeMode::Normalize}) {
        CAPTURE(std::to_underlying(mode));
        const Record merged = Merged(core, source, target, mode);
        const bool profile = mode == MergeMode::Profile;
        CHECK(FieldText(merged.pdl.securedPrint.userName) == (profile ? L"target" : L"source"));
        // The target was not given a hold flag, so 0 is the target's own value and 1 the source's.
        CHECK(merged.pdl.storage.holdFlags.word() == (profile ? 0 : 1));
        CHECK(merged.pdl.job.printHour == (profile ? 9 : 7));
        CHECK(merged.pdl.account.use == AccountUse::Given);
        CHECK(merged.pdl.caller.userNameSource == 2);
        CHECK(merged.pdl.overlay.side == 1);
    }
}

TEST_CASE("Two device families leave every merge without what they cannot be told") {
    SUBCASE("a generic device: no frame, texts, overlay, rotation, source or selection") {
        TestCore core;
        FitEverything(core);
        core.device().enabled.Set(FlagId::GenericCompatible);
        Record record = *GetDefaultWorkingRecord(*core);
        record.layout.annotations.edging = Edging::SolidLine;
        record.layout.annotations.datePlace = AnnotationPlace::UpperRight;
        record.layout.annotations.pageNumberPlace = AnnotationPlace::Printed;
        record.overlay.mode = OverlayMode::UseForm;
        record.pdl.finishing.finisher.Set({FinisherFlag::OneSixthInchMargin, FinisherFlag::PageRotation});
        record.pdl.finishing.output.Set(OutputFlag::Rotate180);
        record.setDefaultSource(PaperSource::Drawer1);
        record.source.selection = PaperSelection::FirstAndLast;

        const Record valid = Validated(core, record);
        CHECK(valid.layout.annotations.edging == Edging::None);
        // A word of 1 is what remains of a place that has been taken away, as in the reset for
        // disabled spooling.
        CHECK(valid.layout.annotations.datePlace.word() == 1);
        CHECK(valid.layout.annotations.pageNumberPlace.word() == 1);
        CHECK(valid.overlay.mode == OverlayMode::None);
        CHECK_FALSE(valid.pdl.finishing.finisher.has({FinisherFlag::OneSixthInchMargin, FinisherFlag::PageRotation}));
        CHECK_FALSE(valid.pdl.finishing.output.has(OutputFlag::Rotate180));
        // 7 is DMBIN_AUTO in the Windows headers: Drawer1 is replaced by automatic selection.
        CHECK(valid.dm.dmDefaultSource == 7);
        CHECK(valid.source.selection == PaperSelection::AllPages);
    }
    SUBCASE("a PostScript device without job control: no overlay, and the quality of the general objective") {
        const test::ScratchFile file(L"Class5004.xpd",
                                     test::MakeDriverDataVariant("General { ProductClass value=5004 }"));
        TestCore core({file.path()});
        FitEverything(core);
        core.device().enabled.Clear(FlagId::JobControlMode);
        Record record = *GetDefaultWorkingRecord(*core);
        record.overlay.mode = OverlayMode::UseForm;
        // The record asks for one bit per pixel, in both depths and in the flag. The device is
        // left with 24 bits in both, and the flag is cleared.
        record.graphics.bitsPerPixel = record.graphics.surfaceBitsPerPixel = 1;
        record.pdl.quality.flags.Set(QualityFlag::OneBitRendering);
        record.quality.tonerSave = DefaultOffOn::On;
        record.pdl.finishing.output.Set(OutputFlag::Rotate180);

        const Record valid = Validated(core, record);
        CHECK(valid.overlay.mode == OverlayMode::None);
        CHECK(valid.graphics.bitsPerPixel == 24);
        CHECK(valid.graphics.surfaceBitsPerPixel == 24);
        CHECK_FALSE(valid.pdl.quality.flags.has(QualityFlag::OneBitRendering));
        CHECK(valid.quality.tonerSave == DefaultOffOn::PrinterDefault);
        CHECK_FALSE(valid.pdl.finishing.output.has(OutputFlag::Rotate180));

        // The same record keeps its overlay once job control is present, so the loss above is due
        // to its absence.
        core.device().enabled.Set(FlagId::JobControlMode);
        CHECK(Validated(core, record).overlay.mode == OverlayMode::UseForm);
    }
}

TEST_CASE("Copies and custom paper are brought within the device's limits") {
    TestCore core;
    FitEverything(core);
    Record target = *GetDefaultWorkingRecord(*core);
    Record source = target;
    // Just these fields are announced as given, the copies and the paper among them. 20000 copies
    // are cut to 9999, and a length of 1300 is raised to 1480; the width is not checked.
    source.dm.dmFields = DM_COPIES | DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
    source.dm.dmCopies = 20000;
    source.setPaperSize(PaperCode::Custom);
    source.dm.dmPaperWidth = 950;
    source.dm.dmPaperLength = 1300;
    REQUIRE(MergeDevmodePartChecked(*core, source, target));
    CHECK(target.dm.dmCopies == 9999);
    CHECK(target.dm.dmPaperLength == 1480);
}

TEST_CASE("Merging the DEVMODE part lets the driver's sides and the device's paper limits win") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    // The case sets limits of its own for custom paper, in tenths of a millimetre like the DEVMODE
    // fields, so the expected sizes do not depend on how the core's device was equipped.
    device.enabled.Clear(FlagId::ImprovedUserPaper);
    device.userPaper.minWidth = 900;
    device.userPaper.minLength = 1400;
    device.userPaper.maxWidth = 3200;
    device.userPaper.maxLength = 4500;
    const Record defaults = *GetDefaultWorkingRecord(*core);

    SUBCASE("a custom size is kept within the limits, and turned when it is wider than long") {
        struct Case {
            short width, length;
            short keptWidth, keptLength, orientation;
        };
        // 3000 by 2000 is wider than long, so it is stored as 2000 by 3000 and the page becomes
        // landscape. 500 by 9000 is brought to 900 by 4500: each side is held to its own limits.
        const Case cases[] = {
            {3000, 2000, 2000, 3000, DMORIENT_LANDSCAPE},
            {500, 9000, 900, 4500, DMORIENT_PORTRAIT},
            {700, 1000, 900, 1400, DMORIENT_PORTRAIT},
            {3100, 4800, 3100, 4500, DMORIENT_PORTRAIT},
        };
        for (const Case& c : cases) {
            CAPTURE(c.width);
            Record source = defaults;
            Record target = defaults;
            source.dm.dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
            source.dm.dmPaperWidth = c.width;
            source.dm.dmPaperLength = c.length;
            source.setPaperSize(PaperCode::Custom);
            source.dm.dmOrientation = DMORIENT_PORTRAIT;
            REQUIRE(MergeDevmodePartChecked(*core, source, target));
            CHECK(target.dm.dmPaperWidth == c.keptWidth);
            CHECK(target.dm.dmPaperLength == c.keptLength);
            CHECK(target.dm.dmOrientation == c.orientation);
        }
    }
    SUBCASE("the families that reduce custom sizes take the data file's larger limits where they have custom paper") {
        DriverDataRecord& data = *core->editableDriverData();
        REQUIRE_FALSE(data.customSizes.entries.empty());
        // Two upper limits now compete, 3200 by 4500 from the device and 5000 by 9000 from the
        // driver data. The 4800 by 8000 asked for lies between them, so the result tells which
        // limit was used.
        data.customSizes.entries.front().maxSize = {5000, 9000};
        device.enabled.Set(FlagId::CustomPaper);
        const struct {
            ProductClass productClass;
            bool customPaper;
            short width, length;
        } cases[] = {
            {ProductClass::Ps3, true, 4800, 8000},  {ProductClass::Krv, true, 4800, 8000},
            {ProductClass::Zepl, true, 4800, 8000}, {ProductClass::Ps3, false, 3200, 4500},
            {ProductClass::Pcl6, true, 3200, 4500},
        };
        for (const auto& c : cases) {
            CAPTURE(&c - cases);
            device.productClass = c.productClass;
            device.enabled.Assign(FlagId::CustomPaper, c.customPaper);
            Record source = defaults;
            Record target = defaults;
            source.dm.dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
            source.dm.dmPaperWidth = 4800;
            source.dm.dmPaperLength = 8000;
            source.setPaperSize(PaperCode::Custom);
            REQUIRE(MergeDevmodePartChecked(*core, source, target));
            CHECK(target.dm.dmPaperWidth == c.width);
            CHECK(target.dm.dmPaperLength == c.length);
        }
    }
    SUBCASE("no copies count as one, and the system's colour matching becomes none") {
        Record source = defaults;
        Record target = defaults;
        source.dm.dmFields |= DM_COPIES;
        source.dm.dmCopies = 0;
        source.dm.dmICMMethod = DMICMMETHOD_SYSTEM;
        REQUIRE(MergeDevmodePartChecked(*core, source, target));
        CHECK(target.dm.dmCopies == 1);
        CHECK(target.dm.dmICMMethod == DMICMMETHOD_NONE);
    }
    SUBCASE("where the driver's sides come first, both records print on the sides that the page flags ask") {
        struct Case {
            bool twoSided;
            BindingEdge edge;
            short asked, duplex;
        };
        using enum BindingEdge;
        // With the driver first, the page flag decides between one side and two, and the binding
        // edge between the two ways of turning: a long edge gives vertical, a short edge
        // horizontal. Without an edge the caller's horizontal stays.
        const Case cases[] = {
            {true, LongLeft, DMDUP_SIMPLEX, DMDUP_VERTICAL},   {true, LongRight, DMDUP_SIMPLEX, DMDUP_VERTICAL},
            {true, ShortTop, DMDUP_SIMPLEX, DMDUP_HORIZONTAL}, {true, ShortBottom, DMDUP_VERTICAL, DMDUP_HORIZONTAL},
            {true, Unset, DMDUP_HORIZONTAL, DMDUP_HORIZONTAL}, {false, LongLeft, DMDUP_VERTICAL, DMDUP_SIMPLEX},
        };
        for (const bool driverFirst : {true, false}) {
            device.enabled.Assign(FlagId::PrintStyleDriverFirst, driverFirst);
            for (const Case& c : cases) {
                CAPTURE(driverFirst);
                CAPTURE(std::to_underlying(c.edge));
                Record source = defaults;
                source.page.layout = PageLayout::Normal;
                source.page.flags.Assign(PageFlag::TwoSided, c.twoSided);
                source.layout.bindingEdge = c.edge;
                source.dm.dmFields |= DM_DUPLEX;
                source.dm.dmDuplex = c.asked;
                Record target = defaults;
                REQUIRE(MergeDevmodePartChecked(*core, source, target));
                // The merge writes into its source as well as its target, which is why the source
                // is built anew for each row. When the driver does not come first, the source
                // keeps the value that the caller asked for.
                CHECK(source.dm.dmDuplex == (driverFirst ? c.duplex : c.asked));
                if (driverFirst) CHECK(target.dm.dmDuplex == c.duplex);
            }
        }
        // Only the host's booklet of the family that makes one keeps the sides that the host gives its pages.
        device.enabled.Set(FlagId::PrintStyleDriverFirst);
        Record source = defaults;
        source.page.layout = PageLayout::Booklet;
        source.page.flags.Set({PageFlag::TwoSided, PageFlag::HostBooklet});
        source.layout.bindingEdge = BindingEdge::LongLeft;
        source.job.flags.Set(JobFlag::Folverin);
        // The job is edited first, but without the second flag. The simplex asked for becomes
        // vertical, so this booklet is not one that keeps the host's sides, and the rule of the
        // long edge applies to it too.
        source.job.flags.Clear(JobFlag::FolverinSwitch);
        source.dm.dmFields |= DM_DUPLEX;
        source.dm.dmDuplex = DMDUP_SIMPLEX;
        Record target = defaults;
        REQUIRE(MergeDevmodePartChecked(*core, source, target));
        CHECK(source.dm.dmDuplex == DMDUP_VERTICAL);
    }
    SUBCASE("black-and-white distinction is given up where another setting rules it out") {
        device.enabled.Set(FlagId::MonoDistinctionMode);
        Record source = defaults;
        source.pdl.quality.monoDistinction = MonoDistinction::Edge;
        source.pdl.quality.monoHighGradationOff = 1;
        source.graphics.flags.Set(GraphicsFlag::MonoHighGradation);
        source.graphics.mode = GraphicsMode::Vector;
        source.quality.tonerSave = DefaultOffOn::Off;
        source.overlay.mode = OverlayMode::None;
        source.job.operation = JobOperation::Print;
        source.page.layout = PageLayout::Normal;
        // The settings above are put in a state that permits the distinction, and the first merge
        // has to leave it alone. The toner saving switched on below is then the one thing that
        // rules it out.
        Record target = source;
        REQUIRE(MergeDevmodePartChecked(*core, source, target));
        CHECK(source.pdl.quality.monoDistinction == MonoDistinction::Edge);
        CHECK(source.graphics.flags.has(GraphicsFlag::MonoHighGradation));

        source.quality.tonerSave = DefaultOffOn::On;
        REQUIRE(MergeDevmodePartChecked(*core, source, target));
        CHECK(source.pdl.quality.monoDistinction == MonoDistinction::Off);
        CHECK_FALSE(source.graphics.flags.has(GraphicsFlag::MonoHighGradation));
    }
}

TEST_CASE("The source list takes the newer of the two tray reports, and a tray name that fills its field ends it") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    // The year 2020 dates the device's report; the last subcase weighs the user's copy against it.
    device.sourceInfoTime = {.wYear = 2020};
    device.sourceInfo[0] = {.sourceName = L"1",
                            .source = PaperSource::Drawer1,
                            .paper = PaperCode::A3,
                            .fixedSize = TraySize{4},
                            .level = 40,
                            .media = MediaId{5},
                            .brand = BrandId{3},
                            .listedByDevice = 1};
    device.sourceInfo[1] = {.sourceName = L"2", .source = PaperSource::Drawer2, .paper = PaperCode::B4};

    SUBCASE("a short name leaves every tray its own contents") {
        // 17 characters and a terminator fill the field of 18 bytes exactly, which makes this the
        // longest name that still ends inside it.
        SetFieldText(device.sourceInfo[0].trayName, std::string(17, 'x'));
        const PaperSourceInfoList list = ReadPaperSourceInfo(*core);
        REQUIRE(list.size() == 6);  // automatic, the bypass, three drawers, by paper type
        // Index 2 is the first drawer, since the automatic source and the bypass come before the
        // drawers.
        const PaperSourceInfo& drawer1 = list[2];
        CHECK(drawer1.source == PaperSource::Drawer1);
        CHECK(drawer1.paper == PaperCode::A3);
        CHECK(drawer1.feedOrientation == 4);
        CHECK(drawer1.media == MediaId{5});
        CHECK(FieldText(drawer1.trayName) == std::string(17, 'x'));
        CHECK(drawer1.remainingPaper == 40);
        CHECK(drawer1.choosesTray == 0);
        CHECK(drawer1.listedByDevice == 1);
        CHECK(list[3].paper == PaperCode::B4);
        // A source without a row: A4, plain paper, nothing known of the level.
        CHECK(list[4].paper == PaperCode::A4);
        CHECK(list[4].media == MediaId{2});
        CHECK(list[4].remainingPaper == -2);
        CHECK(list[4].listedByDevice == 0);
        // The mark is set for the sources that stand for no tray of their own, the automatic one
        // and the choice by paper type.
        CHECK(list[0].choosesTray == 1);
        CHECK(list[5].choosesTray == 1);
    }
    SUBCASE("a name of 18 bytes is cut, and neither its tray nor any later one gives more") {
        // Without a terminator in its 18 bytes the name ends the reading of the trays in the
        // middle of an entry. The paper and the medium are already there; the level and the
        // device's mark stay 0.
        std::ranges::fill(device.sourceInfo[0].trayName, 'x');
        const PaperSourceInfoList list = ReadPaperSourceInfo(*core);
        REQUIRE(list.size() == 6);
        CHECK(list[0].choosesTray == 1);
        CHECK(list[1].paper == PaperCode::A4);
        const PaperSourceInfo& drawer1 = list[2];
        CHECK(drawer1.paper == PaperCode::A3);
        CHECK(drawer1.media == MediaId{5});
        CHECK(FieldText(drawer1.trayName) == std::string(17, 'x'));
        CHECK(drawer1.remainingPaper == 0);
        CHECK(drawer1.listedByDevice == 0);
        // The later entries still have their sources and names, but nothing of the trays' contents
        // arrives. Their paper and medium are zero, not the A4 and plain paper that a source
        // without a row gets.
        for (size_t i = 3; i < list.size(); ++i) {
            CAPTURE(i);
            CHECK(!FieldText(list[i].name).empty());
            CHECK(list[i].paper == PaperCode{});
            CHECK(list[i].media == MediaId{});
            CHECK(list[i].remainingPaper == 0);
            CHECK(list[i].choosesTray == 0);
        }
        CHECK(list[3].source == PaperSource::Drawer2);
        CHECK(list[5].source == PaperSource::ByPaperType);
    }
    SUBCASE("the user's copy counts when it is not older than the record's") {
        // Without a copy, the record's rows are the device's while nobody has edited them since they were fetched.
        device.sourceInfoFetched = 1;
        device.sourceInfoEdited = 1;
        CHECK_FALSE(HasReportedTrayStatus(*core, device));
        device.sourceInfoEdited = 0;
        CHECK(HasReportedTrayStatus(*core, device));
        device.sourceInfoFetched = 0;
        CHECK_FALSE(HasReportedTrayStatus(*core, device));
        // The shorter layout of the user's copy: 15 rows of 132 bytes make 1980. The second row
        // begins at 132, and the 11 at its byte 70 is the paper, which comes back as A5.
        Bytes oldRows(1980);
        oldRows[132] = oldRows[0] = std::byte{'n'};
        oldRows[132 + 68] = std::byte{3};
        oldRows[132 + 70] = std::byte{11};
        oldRows[264] = std::byte{'z'};  // the next row, which a row of 134 bytes would take in
        const auto key = RegistryKey::Create(HKEY_CURRENT_USER,
                                             *BuildPdlKeyPath(PdlCode::Pcl6, core->printerName(), tray_cache::kSubKey));
        key.WriteBinary(tray_cache::kRows, oldRows);
        // 2019 is older than the device's 2020, so the record's B4 counts. 2020 is just as old,
        // and equal age goes to the user's copy, which gives A5.
        for (const auto& [year, paper] : {std::pair{WORD{2019}, PaperCode::B4}, {2020, PaperCode::A5}}) {
            const SYSTEMTIME time{.wYear = year};
            key.WriteBinary(tray_cache::kTime, BytesOf(time));
            const PaperSourceInfoList list = ReadPaperSourceInfo(*core);
            CHECK(list[3].paper == paper);
            CHECK(list[3].listedByDevice == 0);
            // Drawer1's mark also tells which report was used: it is 1 in the device's row and 0
            // from the copy, whose rows of 132 bytes end before the place of the mark.
            CHECK(list[2].listedByDevice == (year == 2019 ? 1 : 0));
            CHECK(HasReportedTrayStatus(*core, device) == (year == 2020));
        }
        // The longer layout has 15 rows of 134 bytes, 2010 in all. The mark of the device lies at
        // byte 132 of a row and is set here for the second. The time left in the key is 2020, so
        // this copy counts.
        Bytes newRows(2010);
        newRows[134] = newRows[0] = std::byte{'n'};
        newRows[134 + 68] = std::byte{3};
        newRows[134 + 132] = std::byte{1};
        key.WriteBinary(tray_cache::kRows, newRows);
        CHECK(ReadPaperSourceInfo(*core)[3].listedByDevice == 1);
        // A copy of more rows than there are, or with a time that is not a SYSTEMTIME, is not the user's.
        key.WriteBinary(tray_cache::kRows, Bytes(2012, std::byte{'n'}));
        CHECK(ReadPaperSourceInfo(*core)[3].paper == PaperCode::B4);
        key.WriteBinary(tray_cache::kRows, newRows);
        // The value begins with a time in 2021 that would make the copy the newer one, but it is
        // two bytes too long and so does not count as a time.
        Bytes longTime(sizeof(SYSTEMTIME) + 2);
        std::ranges::copy(BytesOf(SYSTEMTIME{.wYear = 2021}), longTime.begin());
        key.WriteBinary(tray_cache::kTime, longTime);
        CHECK(ReadPaperSourceInfo(*core)[3].listedByDevice == 0);
        key.DeleteValue(tray_cache::kTime);
        CHECK(ReadPaperSourceInfo(*core)[3].paper == PaperCode::B4);
        // Both values are gone at the end, since the key lies in the current user's registry and
        // would outlast the case.
        key.DeleteValue(tray_cache::kRows);
    }
}

/// The name of the second drawer, for as long as `NameDrawer2` stands in for the system's string loading.
std::wstring_view gDrawer2Name;

int WINAPI NameDrawer2(HINSTANCE module, UINT id, wchar_t* buffer, int size) {
    // The real function is looked up in user32 itself, since a call by name from this module would
    // come back here while the import is redirected. The static variable keeps the result of the
    // first lookup.
    static auto* const system = SystemFunction<decltype(LoadStringW)>(L"user32.dll", "LoadStringW");
    // With a buffer size of 0 LoadStringW does not copy: it stores a pointer to the string in
    // buffer and returns the length. The replacement answers just that form for the one id and
    // passes other calls to the system.
    if (id != 13230 || size != 0) return system(module, id, buffer, size);
    *reinterpret_cast<const wchar_t**>(buffer) = gDrawer2Name.data();
    return static_cast<int>(gDrawer2Name.size());
}

TEST_CASE("A source without a name ends what the source list takes from the trays") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    // The rows are found by their source and not by their position: the first row belongs to
    // Drawer2, which is the fourth entry of the list.
    device.sourceInfo[0] = {.sourceName = L"2", .source = PaperSource::Drawer2, .paper = PaperCode::B4};
    device.sourceInfo[1] = {.sourceName = L"3", .source = PaperSource::Drawer3, .paper = PaperCode::A5};
    const ImportRedirect strings(ModuleHandle(), "LoadStringW", NameDrawer2);
    for (const std::wstring_view name : {std::wstring_view(L"B"), std::wstring_view()}) {
        CAPTURE(name.size());
        // The empty name makes the replacement return 0, as for a string that is not there. From
        // Drawer2 on the entries then get neither paper nor the mark for choosing a tray, while
        // Drawer1 before it keeps its default A4.
        gDrawer2Name = name;
        const PaperSourceInfoList list = ReadPaperSourceInfo(*core);
        REQUIRE(list.size() == 6);
        CHECK(FieldText(list[3].name) == name);
        CHECK(list[2].paper == PaperCode::A4);
        CHECK(list[3].paper == (name.empty() ? PaperCode{} : PaperCode::B4));
        CHECK(list[4].paper == (name.empty() ? PaperCode{} : PaperCode::A5));
        CHECK(list[5].choosesTray == (name.empty() ? 0 : 1));
    }
}

TEST_CASE("Where drawers are only counted, a fitted envelope feeder takes the place of the last drawer") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    device.shown.Set(ShownFlagId::DrawerCount);
    device.shown.Clear(ShownFlagId::PaperSourceDetails);
    device.drawers = DrawerOption::Three;
    // Reduces the list to its source ids, so that the content and the order can be compared in one
    // step.
    const auto sources = [&] {
        std::vector<PaperSource> ids;
        for (const PaperSourceInfo& info : ReadPaperSourceInfo(*core)) ids.push_back(info.source);
        return ids;
    };
    using enum PaperSource;
    CHECK(sources() == std::vector{Auto, StackBypass, Drawer1, Drawer2, Drawer3, ByPaperType});
    // Three counted drawers with a feeder give the feeder and two drawers. The feeder stands
    // before the drawers in the list, but it is the last drawer that disappears.
    device.feed.envelopeFeeder.option = FeedOption::Fitted;
    CHECK(sources() == std::vector{Auto, StackBypass, EnvelopeFeeder, Drawer1, Drawer2, ByPaperType});
    // A single counted drawer leaves nothing for the drawers beside the feeder.
    device.drawers = DrawerOption::One;
    CHECK(sources() == std::vector{Auto, StackBypass, EnvelopeFeeder, ByPaperType});
    device.drawers = DrawerOption::Three;
    device.shown.Set(ShownFlagId::PaperSourceDetails);
    // Seven entries mean that the feeder no longer costs a drawer: the six sources of the first
    // check and the feeder beside them.
    CHECK(sources().size() == 7);
}

TEST_CASE("Only a multifunction device that shows form-to-tray offers the choice by paper type") {
    TestCore core;
    FitEverything(core);
    DeviceRecord& device = core.device();
    const struct {
        DeviceKind kind;
        bool formToTray;
        bool offered;
    } cases[] = {
        {DeviceKind::Mfp, true, true},
        {DeviceKind::Mfp, false, false},
        {DeviceKind::Sfp, true, false},
    };
    for (const auto& row : cases) {
        CAPTURE(&row - cases);
        device.kind = row.kind;
        device.shown.Assign(ShownFlagId::FormToTray, row.formToTray);
        const PaperSourceInfoList list = ReadPaperSourceInfo(*core);
        REQUIRE_FALSE(list.empty());
        CHECK((list.back().source == PaperSource::ByPaperType) == row.offered);
        // The choice has to stand last and just once; counting it over the whole list rules out a
        // second entry elsewhere. The bool compares as 0 or 1.
        CHECK(std::ranges::count(list, PaperSource::ByPaperType, &PaperSourceInfo::source) == row.offered);
    }
}

TEST_CASE("Random PCL6 settings never fault, and come back as a record of the driver's own") {
    // The seed is fixed, and the standard prescribes the sequence of mt19937, so a failure comes
    // back in the next run with the same bytes.
    std::mt19937 random(7);
    for (const int productClass : {5001, 5002, 5003, 5004, 5010, 5011, 5012, 5020}) {
        INFO("class ", productClass);
        const std::string number = std::to_string(productClass);
        const test::ScratchFile file(L"Class" + std::to_wstring(productClass) + L".xpd",
                                     test::MakeDriverDataVariant("General { ProductClass value=" + number + " }"));
        TestCore core({file.path()});
        // The bare device comes first, because FitEverything changes the core for good. The second
        // round then meets a device with many more abilities.
        for (const bool equipped : {false, true}) {
            if (equipped) FitEverything(core);
            const Record defaults = *GetDefaultWorkingRecord(*core);
            for (int round = 0; round < 100; ++round) {
                Record source = defaults;
                // The view covers the whole private part of the record, so a change can hit texts,
                // counts and enumerations alike. The rest of the source stays as the defaults have
                // it.
                const auto bytes = WritableBytesOf(source.pdl);
                // The damage grows with the square of the round: 1 byte in round 0, 26 in round 10
                // and 2451 in round 99. Early rounds try single odd values, late ones a part that
                // is largely noise.
                for (int changes = round * round / 4; changes >= 0; --changes) {
                    bytes[random() % bytes.size()] = static_cast<std::byte>(random());
                }
                Record target = defaults;
                REQUIRE(MergeSettingsRecord(*core, MergeMode::Caller, source, target));
                // The merged record is serialised and judged anew. Anything but Current means that
                // a damaged value came through the merge.
                CHECK(CheckSettingsRecord(*core, SerializeRecord(*core, target)).result == RecordCheckResult::Current);
            }
        }
    }
}

}  // namespace
}  // namespace velmo
