#include <doctest/doctest.h>

#include "base/Text.h"
#include "core/record/DefaultRecord.h"
#include "device/validation/PresetValues.h"
#include "device/validation/Validation.h"
#include "support/JapaneseModule.h"
#include "support/TestCore.h"

namespace velmo {
namespace {

/// The defaults written over a record whose PCL6 part another job has used.
WorkingSettingsRecord Defaults(TestCore& core) {
    WorkingSettingsRecord record = *GetDefaultWorkingRecord(*core);
    PdlPaperSettings& paper = record.pdl.paper;
    paper.frontCoverSource = paper.backCoverSource = PaperSource::Drawer3;
    paper.inserts.Set({InsertFlag::FrontCover, InsertFlag::BackCover});
    record.pdl.finishing.bindingCoverSource = PaperSource::Drawer3;
    record.pdl.quality.imageProfileId = record.pdl.quality.graphicsProfileId = record.pdl.quality.textProfileId = 3;
    for (ObjectColor& object : record.color.objects) {
        object.matching = MatchingState::On;
        SetFieldText(object.profileFile, "OWN.ICC");
    }
    SetPdlPrivateDefaults(*core, record);
    return record;
}

TEST_CASE(
    "a new record takes its covers from the first drawer, its graphics and image data reduced as the objective says, "
    "and no "
    "matching, with the default profile where the driver matches") {
    TestCore core;
    for (const bool deviceMatches : {false, true}) {
        CAPTURE(deviceMatches);
        DeviceRecord& device = core.device();
        device.colorClass = ColorClass::Color;
        device.enabled.Assign(FlagId::TrueCms, deviceMatches);
        device.enabled.Clear(FlagId::ExternalController);
        core.StoreAndReopen();
        const WorkingSettingsRecord record = Defaults(core);
        const PdlPaperSettings& paper = record.pdl.paper;
        CHECK(paper.frontCoverSource == PaperSource::Drawer1);
        CHECK(paper.backCoverSource == PaperSource::Drawer1);
        CHECK_FALSE(paper.inserts.has(InsertFlag::FrontCover));
        CHECK_FALSE(paper.inserts.has(InsertFlag::BackCover));
        // Graphics and image data are reduced as the general objective says.
        const ClassCapabilityMask preset =
            GetClassCapabilityMask(core->driverData()->productClass, PrintObjective::General, core.device());
        CHECK(record.pdl.quality.flags.has(QualityFlag::ReduceGraphics) == (preset.reduceGraphics != 0));
        CHECK(record.pdl.quality.flags.has(QualityFlag::ReduceImageData) == (preset.keepImageData == 0));
        // Each kind of object starts with the standard monitor profile.
        for (const int16_t id : {record.pdl.quality.imageProfileId, record.pdl.quality.graphicsProfileId,
                                 record.pdl.quality.textProfileId}) {
            CHECK(id == -5);
        }
        for (const ObjectColor& object : record.color.objects) {
            CHECK(object.matching == MatchingState::Off);
            CHECK(FieldText(object.profileFile) ==
                  (deviceMatches ? validation::kNoProfile : validation::kDefaultProfile));
        }
    }
}

TEST_CASE("a new record's perfect-bound cover comes from the binder's second tray only where no inserter is fitted") {
    TestCore core;
    const struct {
        bool binder;
        FeedOption inserter;
        PaperSource cover;
    } cases[] = {
        {true, FeedOption::None, PaperSource::BinderInserter2},
        {true, FeedOption::OldInserter, PaperSource::BinderInserter2},
        {true, FeedOption::Inserter, PaperSource::Drawer1},
        {true, FeedOption::MultiInserter, PaperSource::Drawer1},
        {false, FeedOption::None, PaperSource::Drawer1},
    };
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        FeedUnits& feed = core.device().feed;
        feed.binderInserter.option = c.binder ? FeedOption::Fitted : FeedOption::None;
        feed.inserter.option = c.inserter;
        core.StoreAndReopen();
        CHECK(Defaults(core).pdl.finishing.bindingCoverSource == c.cover);
    }
}

TEST_CASE("a new record sorts as the device does by default, with no staple") {
    TestCore core;
    REQUIRE(core->driverData()->features.collate == TriState::On);
    const struct {
        FinishingDefault device;
        Flags<FinishingFlag> sorting;
        uint8_t applied;
    } cases[] = {
        {FinishingDefault::Collate, FinishingFlag::Collate, 1},
        {FinishingDefault::Group, FinishingFlag::Group, 2},
        // Only the KRV drivers leave a job unsorted by default; this one collates it.
        {FinishingDefault::None, FinishingFlag::Collate, 3},
        {FinishingDefault::Unset, FinishingFlag::Collate, 1},
        {FinishingDefault{9}, FinishingFlag::Collate, 1},
    };
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        core.device().details.finishingDefault = c.device;
        core.StoreAndReopen();
        WorkingSettingsRecord record = *GetDefaultWorkingRecord(*core);
        record.finishing.flags = {FinishingFlag::Staple, FinishingFlag::Punch};
        record.finishing.staplePosition = StaplePosition::UpperLeft;
        SetPdlPrivateDefaults(*core, record);
        CHECK(record.finishing.flags == c.sorting);
        CHECK(record.finishing.staplePosition == StaplePosition::None);
        CHECK(record.pdl.finishing.appliedSortDefault == c.applied);
    }
}

TEST_CASE("a new record's stamp leans up the page, and in Japanese is an upright seal") {
    const TestCore core;
    WorkingSettingsRecord record = *GetDefaultWorkingRecord(*core);
    record.stamp.angle = 0;
    SetFieldText(record.stamp.text, L"DRAFT");
    SetPdlPrivateDefaults(*core, record);
    CHECK(FieldText(record.stamp.name) == L"CONFIDENTIAL");
    CHECK(FieldText(record.stamp.text) == L"CONFIDENTIAL");
    CHECK(record.stamp.angle == 450);
    CHECK(record.stamp.flags.has(StampFlag::DiagonalUp));
    CHECK_FALSE(record.stamp.flags.has(StampFlag::RoundFrame));

    const JapaneseModule japanese;
    SetPdlPrivateDefaults(*core, record);
    CHECK(record.stamp.angle == -3600);
    CHECK(record.stamp.flags.hasAll({StampFlag::Framed, StampFlag::RoundFrame, StampFlag::FreeAngle}));
}

}  // namespace
}  // namespace velmo
