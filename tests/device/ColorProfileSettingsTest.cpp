/*
 * Checks when a job has to give up the device's downloaded or custom colour profiles, what
 * normalising does to such a job, and how the stored profile list is read back. A fixture supplies
 * a device and a job in which nothing rules the profiles out, and a case then changes a condition
 * and states the expected answer. The question is asked before the job is normalised, because
 * normalising rewrites the object kinds in the same record. The profile list is tested apart from
 * this, on a test printer that holds nothing but what the case stores.
 */
#include "device/ColorProfileSettings.h"

#include <doctest/doctest.h>

#include <functional>
#include <utility>

#include "core/record/DefaultRecord.h"
#include "support/TestCore.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

/// A device that applies its own profiles and checks the settings that rule them out.
struct ProfileDevice {
    TestCore core;

    // TrueCms and NewColorMatchingConflict both have to be on before toner saving counts, so they
    // are set here and the rows that clear one of them expect false.
    ProfileDevice() {
        core.device().colorClass = ColorClass::Color;
        core.device().enabled.Set({FlagId::TrueCms, FlagId::NewColorMatchingConflict});
        core.device().enabled.Clear(FlagId::ExternalController);
    }

    /// A job whose every object takes the downloaded profile, with nothing that rules it out.
    WorkingSettingsRecord Job() const {
        // The default record is copied, so what a case changes stays in its own job.
        WorkingSettingsRecord record = *GetDefaultWorkingRecord(*core);
        record.job.operation = JobOperation::Print;
        // Set explicitly, since On is by itself a reason to rule the profiles out.
        record.quality.tonerSave = DefaultOffOn::Off;
        for (ObjectColor& object : record.color.objects) {
            object.adjustment = {};
            object.kind = MatchingKind::DownloadedProfile;
        }
        return record;
    }
};

TEST_CASE("a stored job, toner saving or adjusted colours rule out the device's profiles, and only those") {
    struct Case {
        const char* what;
        // Takes the device as well as the job, because some conditions lie in the device's flags
        // or product class.
        std::function<void(DeviceRecord&, WorkingSettingsRecord&)> change;
        bool rulesOut;
    };
    const Case cases[] = {
        {"nothing", [](DeviceRecord&, WorkingSettingsRecord&) {}, false},
        {"toner saving", [](DeviceRecord&, WorkingSettingsRecord& r) { r.quality.tonerSave = DefaultOffOn::On; }, true},
        {"toner left to the printer",
         [](DeviceRecord&, WorkingSettingsRecord& r) { r.quality.tonerSave = DefaultOffOn::PrinterDefault; }, false},
        {"stored", [](DeviceRecord&, WorkingSettingsRecord& r) { r.job.operation = JobOperation::Store; }, true},
        {"edited, then stored",
         [](DeviceRecord&, WorkingSettingsRecord& r) {
             // With this operation the saved one decides: Store rules the profiles out and Print
             // does not. Under plain Print a saved Store is ignored.
             r.job.operation = JobOperation::Folverin;
             r.pdl.job.savedOperation = JobOperation::Store;
         },
         true},
        {"edited, then printed",
         [](DeviceRecord&, WorkingSettingsRecord& r) {
             r.job.operation = JobOperation::Folverin;
             r.pdl.job.savedOperation = JobOperation::Print;
         },
         false},
        {"a saved store without the edit",
         [](DeviceRecord&, WorkingSettingsRecord& r) { r.pdl.job.savedOperation = JobOperation::Store; }, false},
        {"the images' contrast",
         [](DeviceRecord&, WorkingSettingsRecord& r) {
             // One adjusted object is enough, and all the objects then lose the profile, not just
             // the images.
             r.color.objects[ColorSettings::kImages].adjustment.contrast = 1;
         },
         true},
        {"the text's balance",
         [](DeviceRecord&, WorkingSettingsRecord& r) {
             r.color.objects[ColorSettings::kText].adjustment.balanceX = -1;
         },
         true},
        {"toner saving on a record without its private part",
         [](DeviceRecord&, WorkingSettingsRecord& r) {
             r.quality.tonerSave = DefaultOffOn::On;
             // With a core length of 0 the toner setting no longer counts, although it is On.
             r.header.coreLength = 0;
         },
         false},
        {"toner saving on a PostScript device",
         [](DeviceRecord& d, WorkingSettingsRecord& r) {
             d.productClass = ProductClass::TessaroPs3;
             r.quality.tonerSave = DefaultOffOn::On;
         },
         false},
        {"toner saving without the newer check",
         [](DeviceRecord& d, WorkingSettingsRecord& r) {
             d.enabled.Clear(FlagId::NewColorMatchingConflict);
             r.quality.tonerSave = DefaultOffOn::On;
         },
         false},
        {"toner saving without the device's colour system",
         [](DeviceRecord& d, WorkingSettingsRecord& r) {
             d.enabled.Clear(FlagId::TrueCms);
             r.quality.tonerSave = DefaultOffOn::On;
         },
         false},
    };
    for (const Case& sample : cases) {
        CAPTURE(sample.what);
        // Built anew for each row, since some rows change the device and would otherwise affect
        // the rows after them.
        ProfileDevice test;
        WorkingSettingsRecord record = test.Job();
        sample.change(test.core.device(), record);
        CHECK(RulesOutDeviceProfiles(test.core.device(), record) == sample.rulesOut);

        // Normalising answers the same and takes the profile away exactly when it is ruled out.
        CHECK(NormalizeColorProfileSettings(test.core.device(), record) == sample.rulesOut);
        const MatchingKind expected = sample.rulesOut ? MatchingKind::General : MatchingKind::DownloadedProfile;
        for (const ObjectColor& object : record.color.objects) CHECK(object.kind == expected);
    }
}

TEST_CASE("a ruled-out job loses its profile by the text's kind, and every object's kind goes with it") {
    struct Case {
        MatchingKind text;
        MatchingKind other;
        MatchingKind after;  // of all three, when they change
        bool changes;
    };
    // The first two rows have a profile on the text, so all three objects become General, even
    // those of kind 2. In the third only the graphics and images have one, and nothing is changed;
    // its "after" value is not used.
    const Case cases[] = {
        {MatchingKind::CustomProfile, MatchingKind::CustomProfile, MatchingKind::General, true},
        {MatchingKind::DownloadedProfile, MatchingKind{2}, MatchingKind::General, true},
        {MatchingKind{2}, MatchingKind::DownloadedProfile, MatchingKind{}, false},
    };
    for (const Case& sample : cases) {
        CAPTURE(std::to_underlying(sample.text));
        ProfileDevice test;
        WorkingSettingsRecord record = test.Job();
        record.quality.tonerSave = DefaultOffOn::On;
        record.color.objects[ColorSettings::kText].kind = sample.text;
        record.color.objects[ColorSettings::kGraphics].kind = sample.other;
        record.color.objects[ColorSettings::kImages].kind = sample.other;
        const ColorSettings before = record.color;

        // True in the third row too: the result says that the profiles are ruled out, not that the
        // record was altered.
        CHECK(NormalizeColorProfileSettings(test.core.device(), record));
        for (size_t i = 0; i < record.color.objects.size(); ++i) {
            CAPTURE(i);
            CHECK(record.color.objects[i].kind == (sample.changes ? sample.after : before.objects[i].kind));
        }
    }
}

TEST_CASE("the device's downloaded profiles are read row by row, a piece of a row left over") {
    const TestPrinter printer;
    // With no value stored yet the reader gives an empty list.
    CHECK(ReadDownloadProfileRows(printer).empty());
    // The zero fill also ends the name copied below, which is read back up to its first null
    // character.
    std::array<DownloadProfileRow, 2> stored{};
    stored[0].id = 3;
    stored[1].id = 7;
    std::ranges::copy(std::wstring_view(L"Proof"), stored[1].name.begin());
    Bytes value(BytesOf(stored).begin(), BytesOf(stored).end());
    // The 100 extra bytes are less than a row, so two rows are still expected and the rest is
    // dropped.
    value.resize(value.size() + 100);
    REQUIRE(printer.SetPrinterDataValue(kDownloadProfileNamesValue, REG_BINARY, value));
    const std::vector<DownloadProfileRow> rows = ReadDownloadProfileRows(printer);
    // Stops the case on a wrong count, since the checks below index both rows.
    REQUIRE(rows.size() == 2);
    CHECK(rows[0].id == 3);
    CHECK(rows[1].id == 7);
    CHECK(std::wstring_view(rows[1].name.data()) == L"Proof");
}

}  // namespace
}  // namespace velmo
