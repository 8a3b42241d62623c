/*
 * Checks how ValidateColourMatching settles who matches the colours of a job (application, driver
 * or device) and with which kind and profile for each object. Each case prepares the device's
 * flags or colour class, stores them, builds a job with ManualColourJob, changes a few fields and
 * compares the validated copy. The outcome depends on three inputs together: what the device can
 * do, whether the user chose by hand or follows the print objective, and what the objects ask for.
 * Device changes must go through StoreAndReopen before the validation that is meant to see them.
 */
#include <doctest/doctest.h>

#include "base/Text.h"
#include "core/record/DefaultRecord.h"
#include "device/validation/Validators.h"
#include "support/TestCore.h"

namespace velmo {
namespace {

// Takes the job by value and validates a copy of it against the unchanged source. The caller's
// record stays as it was, which lets the cases validate one job several times under different
// settings.
WorkingSettingsRecord MatchingValidated(TestCore& core, WorkingSettingsRecord source) {
    WorkingSettingsRecord target = source;
    ValidationContext context{*core,         target,           source, core.options(), *core->driverData(),
                              core.device(), MergeMode::Caller};
    validation::ValidateColourMatching(context);
    return target;
}

/// Lets the device match colours itself, behind an external controller, or neither (the driver matches).
void SetDeviceMatching(TestCore& core, bool itself, bool controller) {
    core.device().enabled.Assign(FlagId::TrueCms, itself);
    core.device().enabled.Assign(FlagId::ExternalController, controller);
    core.StoreAndReopen();
}

/// A colour job whose user has chosen the matching by hand, and named no profile.
WorkingSettingsRecord ManualColourJob(const TestCore& core) {
    // Copies the core's default record, so that fields not set here hold valid defaults and the
    // core's own record is not edited.
    WorkingSettingsRecord record = *GetDefaultWorkingRecord(*core);
    record.graphics.colorMode = OutputColor::Color;
    record.graphics.flags.Set(GraphicsFlag::ManualColor);
    record.dm.dmICMMethod = DMICMMETHOD_DRIVER;
    for (ObjectColor& object : record.color.objects) {
        object.matching = MatchingState::On;
        // "NONE" is the stored text for having no profile; the field is not left empty. The
        // validator reacts to it by putting in the default profile.
        SetFieldText(object.profileFile, "NONE");
    }
    return record;
}

TEST_CASE("a black-and-white device matches no colours, whatever the job asks") {
    TestCore core;
    core.device().colorClass = ColorClass::Mono;
    core.StoreAndReopen();
    const WorkingSettingsRecord record = MatchingValidated(core, ManualColourJob(core));

    // 1 is DMICMMETHOD_NONE, although the job asked for matching by the driver. The masks below
    // read the raw words, to show that the matching bits are gone from both flag fields.
    CHECK(record.dm.dmICMMethod == 1);
    CHECK((record.pdl.quality.flags.word() & 0x1001200) == 0);
    CHECK((record.pdl.quality.matchingFlags.word() & 0x3) == 0);
    for (const ObjectColor& object : record.color.objects) CHECK(std::to_underlying(object.matching) == 0);
}

TEST_CASE("without profiles of its own the device is given the default profile in place of none") {
    TestCore core;
    const WorkingSettingsRecord record = MatchingValidated(core, ManualColourJob(core));

    for (const ObjectColor& object : record.color.objects) {
        // The "NONE" of the job has been replaced in each object, while matching itself stays on.
        CHECK(FieldText(object.profileFile) == "\\VLZSRGBC.ICC");
        CHECK(std::to_underlying(object.matching) == 1);
    }
    CHECK((record.pdl.quality.flags.word() & 0x200) == 0x200);
}

TEST_CASE("a downloaded profile that the job rules out gives way before the kinds are fitted to the device") {
    TestCore core;
    core.device().enabled.Set({FlagId::TrueCms, FlagId::NewColorMatchingConflict});
    core.device().enabled.Clear(FlagId::ExternalController);
    core.StoreAndReopen();
    WorkingSettingsRecord record = ManualColourJob(core);
    // Both steps have something to do here: toner saving rules out the profile, and the objective
    // offers kinds to fit. The kind that remains therefore shows which step went first.
    record.quality.objective = PrintObjective::Photo;
    record.quality.tonerSave = DefaultOffOn::On;
    for (ObjectColor& object : record.color.objects) object.kind = MatchingKind::DownloadedProfile;
    record = MatchingValidated(core, record);

    for (const ObjectColor& object : record.color.objects) CHECK(std::to_underlying(object.kind) == 4);
}

TEST_CASE(
    "a downloaded profile gives way to a mailbox, toner saving or colour adjustment, also one that fitting chose") {
    TestCore core;
    core.device().enabled.Set({FlagId::TrueCms, FlagId::NewColorMatchingConflict, FlagId::DownloadCustomProfile});
    core.device().enabled.Clear(FlagId::ExternalController);
    core.StoreAndReopen();
    WorkingSettingsRecord job = ManualColourJob(core);
    // Fixes the values that could themselves rule out a profile, so that the row "none" really is
    // free of conflicts and each other row adds exactly one.
    job.quality.objective = PrintObjective::General;
    job.quality.tonerSave = DefaultOffOn::Off;
    job.job.operation = JobOperation::Print;
    const struct {
        const char* name;
        void (*conflict)(WorkingSettingsRecord&);
    } conflicts[] = {
        {"none", [](WorkingSettingsRecord&) {}},
        {"toner saving", [](WorkingSettingsRecord& r) { r.quality.tonerSave = DefaultOffOn::On; }},
        {"a mailbox", [](WorkingSettingsRecord& r) { r.job.operation = JobOperation::Store; }},
        {"an adjusted object", [](WorkingSettingsRecord& r) { r.color.objects[2].adjustment.brightness = 3; }},
    };
    // The job's own profile, and a kind that the device cannot match, for which the objective's profile is taken.
    for (const MatchingKind asked : {MatchingKind::DownloadedProfile, MatchingKind::AbsoluteColorimetric}) {
        for (const auto& [name, conflict] : conflicts) {
            INFO(name);
            CAPTURE(std::to_underlying(asked));
            WorkingSettingsRecord record = job;
            for (ObjectColor& object : record.color.objects) object.kind = asked;
            conflict(record);
            // Compares the text through a string_view, since comparing two character pointers
            // would compare addresses.
            const bool conflicts = std::string_view(name) != "none";
            record = MatchingValidated(core, record);
            for (const ObjectColor& object : record.color.objects) {
                CHECK(object.kind == (conflicts ? MatchingKind::General : MatchingKind::DownloadedProfile));
            }
        }
    }
    // A device that does not match colours itself takes the objective's kinds in place of a profile, conflict or not.
    core.device().enabled.Clear({FlagId::TrueCms, FlagId::DownloadCustomProfile});
    core.StoreAndReopen();
    for (const PrintObjective objective : {PrintObjective::General, PrintObjective::Photo, PrintObjective::Cad}) {
        CAPTURE(std::to_underlying(objective));
        WorkingSettingsRecord record = job;
        record.quality.objective = objective;
        for (ObjectColor& object : record.color.objects) object.kind = MatchingKind::DownloadedProfile;
        const WorkingSettingsRecord plain = MatchingValidated(core, record);
        record.quality.tonerSave = DefaultOffOn::On;
        const WorkingSettingsRecord saving = MatchingValidated(core, record);
        for (size_t object = 0; object < std::size(plain.color.objects); ++object) {
            CAPTURE(object);
            CHECK(saving.color.objects[object].kind == plain.color.objects[object].kind);
        }
    }
    // Puts back the flags cleared above. They reach the stored device together with the next
    // change, at the single StoreAndReopen that follows.
    core.device().enabled.Set({FlagId::TrueCms, FlagId::DownloadCustomProfile});

    // A device without the rule keeps the profile.
    core.device().enabled.Clear(FlagId::NewColorMatchingConflict);
    core.StoreAndReopen();
    // Toner saving is a conflict under the rule, as shown above, so a profile that survives it
    // proves that the rule was off.
    job.quality.tonerSave = DefaultOffOn::On;
    for (ObjectColor& object : job.color.objects) object.kind = MatchingKind::DownloadedProfile;
    for (const ObjectColor& object : MatchingValidated(core, job).color.objects) {
        CHECK(object.kind == MatchingKind::DownloadedProfile);
    }
}

TEST_CASE("a black-and-white job that follows its objective leaves the matching to the application") {
    TestCore core;
    core.device().colorClass = ColorClass::Mono;
    core.StoreAndReopen();
    WorkingSettingsRecord manual = ManualColourJob(core);
    // The flag starts cleared in both jobs, which differ only in ManualColor. Finding it set
    // afterwards is therefore the work of the validator, and only for the job that follows its
    // objective.
    manual.graphics.flags.Clear(GraphicsFlag::ApplicationColorMatching);
    WorkingSettingsRecord objective = manual;
    objective.graphics.flags.Clear(GraphicsFlag::ManualColor);

    CHECK_FALSE(MatchingValidated(core, manual).graphics.flags.has(GraphicsFlag::ApplicationColorMatching));
    CHECK(MatchingValidated(core, objective).graphics.flags.has(GraphicsFlag::ApplicationColorMatching));
}

TEST_CASE("a black-and-white job that follows its objective takes the objective's adjusted objects and adjustment") {
    TestCore core;
    core.device().colorClass = ColorClass::Mono;
    core.StoreAndReopen();
    WorkingSettingsRecord manual = ManualColourJob(core);
    // Starts from values that the objective does not use (no adjusted objects, brightness 7,
    // contrast -3), so that each field taken from the objective visibly changes.
    manual.color.adjustImages = manual.color.adjustGraphics = manual.color.adjustText = 0;
    for (ObjectColor& object : manual.color.objects) {
        object.adjustment.brightness = 7;
        object.adjustment.contrast = -3;
    }
    WorkingSettingsRecord objective = manual;
    objective.graphics.flags.Clear(GraphicsFlag::ManualColor);

    // The objective adjusts all three kinds of object, with neither brightness nor contrast.
    const WorkingSettingsRecord followed = MatchingValidated(core, objective);
    CHECK(followed.color.adjustImages == 1);
    CHECK(followed.color.adjustGraphics == 1);
    CHECK(followed.color.adjustText == 1);
    for (const ObjectColor& object : followed.color.objects) {
        CHECK(object.adjustment.brightness == 0);
        CHECK(object.adjustment.contrast == 0);
    }
    // A job whose user chose by hand keeps the choice.
    const WorkingSettingsRecord chosen = MatchingValidated(core, manual);
    CHECK(chosen.color.adjustImages == 0);
    CHECK(chosen.color.objects[0].adjustment.brightness == 7);
}

TEST_CASE("under matching by the system or the driver the general kind becomes each object's own") {
    TestCore core;
    SetDeviceMatching(core, false, false);
    WorkingSettingsRecord record = ManualColourJob(core);
    // Clears the matching flags, so that the driver method set by ManualColourJob is what brings
    // about the change of kinds.
    record.pdl.quality.matchingFlags = {};
    for (ObjectColor& object : record.color.objects) object.kind = MatchingKind::General;
    record = MatchingValidated(core, record);

    CHECK(record.color.objects[ColorSettings::kText].kind == MatchingKind::Saturation);
    CHECK(record.color.objects[ColorSettings::kGraphics].kind == MatchingKind::Perceptual);
    CHECK(record.color.objects[ColorSettings::kImages].kind == MatchingKind::Perceptual);

    // Without such matching the objects keep one kind.
    WorkingSettingsRecord unmatched = ManualColourJob(core);
    // The opposite condition: no method and no matching flags. General is then not split into
    // Saturation for text and Perceptual for graphics, so those two must still be equal, and the
    // kind chosen for images is left alone.
    unmatched.dm.dmICMMethod = DMICMMETHOD_NONE;
    unmatched.pdl.quality.matchingFlags = {};
    for (ObjectColor& object : unmatched.color.objects) object.kind = MatchingKind::General;
    unmatched.color.objects[ColorSettings::kImages].kind = MatchingKind::VividPhoto;
    unmatched = MatchingValidated(core, unmatched);
    CHECK(unmatched.color.objects[ColorSettings::kText].kind == unmatched.color.objects[ColorSettings::kGraphics].kind);
    CHECK(unmatched.color.objects[ColorSettings::kImages].kind == MatchingKind::VividPhoto);
}

TEST_CASE("a device that matches colours itself takes the objective's kinds for one it cannot match") {
    TestCore core;
    SetDeviceMatching(core, true, false);
    for (const MatchingKind kind : {MatchingKind::VividPhoto, MatchingKind::AbsoluteColorimetric}) {
        WorkingSettingsRecord record = ManualColourJob(core);
        record.color.objects[ColorSettings::kText].kind = kind;
        record = MatchingValidated(core, record);
        // Checks only that the kind was replaced, not by which. VividPhoto is among those replaced
        // here, although a device without matching of its own keeps it in the case above.
        CHECK(record.color.objects[ColorSettings::kText].kind != kind);
    }
}

TEST_CASE("a device that matches colours itself gives every object the first object's profile and kind") {
    TestCore core;
    SetDeviceMatching(core, true, false);
    WorkingSettingsRecord record = ManualColourJob(core);
    SetFieldText(record.color.objects[0].profileFile, "\\FIRST.ICC");
    // Sets flags that the validator has to clear. Without this, finding them empty afterwards
    // would prove nothing.
    record.pdl.quality.flags.Set({QualityFlag::PrinterDefaultMatching, QualityFlag::DriverColorMatching});
    record.pdl.quality.matchingFlags.Set({MatchingFlag::AlternativeGeneral, MatchingFlag::DriverMatching});
    // Three different kinds, so that Colorimetric in all objects at the end can only have come
    // from the first.
    record.color.objects[0].kind = MatchingKind::Colorimetric;
    record.color.objects[1].kind = MatchingKind::Saturation;
    record.color.objects[2].kind = MatchingKind::Perceptual;
    record = MatchingValidated(core, record);

    CHECK(record.dm.dmICMMethod == 1);
    CHECK((record.pdl.quality.flags.word() & 0x1200) == 0);
    CHECK(record.pdl.quality.matchingFlags.empty());
    for (const ObjectColor& object : record.color.objects) {
        CHECK(FieldText(object.profileFile) == "\\FIRST.ICC");
        CHECK(object.kind == MatchingKind::Colorimetric);
        CHECK(std::to_underlying(object.matching) == 0);
    }
}

TEST_CASE("a device behind a controller stops the driver's matching where an object does not match") {
    TestCore core;
    SetDeviceMatching(core, false, true);
    WorkingSettingsRecord record = ManualColourJob(core);
    record.pdl.quality.flags.Set(QualityFlag::DriverColorMatching);
    // One object that does not match is enough to stop the driver's matching for the whole job,
    // even though the other two still ask for it.
    record.color.objects[1].matching = MatchingState::Off;
    record = MatchingValidated(core, record);

    CHECK_FALSE(record.pdl.quality.flags.has(QualityFlag::DriverColorMatching));
    CHECK(record.dm.dmICMMethod == 1);
}

TEST_CASE("a colour job matched by hand on a plain colour device has the driver match where every object matches") {
    TestCore core;
    SetDeviceMatching(core, false, false);
    WorkingSettingsRecord job = ManualColourJob(core);
    // Both flags start cleared, so the first validation must set them itself. Turning off the
    // graphics object alone then leaves both of them clear.
    job.pdl.quality.flags.Clear(QualityFlag::DriverColorMatching);
    job.pdl.quality.matchingFlags.Clear(MatchingFlag::DriverMatching);
    const WorkingSettingsRecord all = MatchingValidated(core, job);
    CHECK(all.pdl.quality.flags.has(QualityFlag::DriverColorMatching));
    CHECK(all.pdl.quality.matchingFlags.has(MatchingFlag::DriverMatching));

    job.color.objects[ColorSettings::kGraphics].matching = MatchingState::Off;
    const WorkingSettingsRecord one = MatchingValidated(core, job);
    CHECK_FALSE(one.pdl.quality.flags.has(QualityFlag::DriverColorMatching));
    CHECK_FALSE(one.pdl.quality.matchingFlags.has(MatchingFlag::DriverMatching));
}

TEST_CASE("a ZEPL job matched by hand keeps the objects that its user chose to adjust, under a ZEPL driver alone") {
    TestCore core;
    WorkingSettingsRecord job = ManualColourJob(core);
    // The job's class and the driver's class are separate: this one travels in the record's
    // header, the other is set in the driver data inside the loop. The user's choice is kept when
    // both are ZEPL.
    job.header.familyNumber = std::to_underlying(ProductClass::Zepl);
    job.quality.colorProcessing = 0;
    job.color.adjustImages = job.color.adjustGraphics = 0;
    job.color.adjustText = 1;
    for (const ProductClass driver : {ProductClass::Zepl, ProductClass::Pcl6}) {
        CAPTURE(std::to_underlying(driver));
        core->editableDriverData()->productClass = driver;
        const ColorSettings color = MatchingValidated(core, job).color;
        const bool chosen = driver == ProductClass::Zepl;
        // The job adjusts text alone. Under the Pcl6 driver all three become 1, so images and
        // graphics show the difference, while text is 1 either way.
        CHECK(color.adjustImages == (chosen ? 0 : 1));
        CHECK(color.adjustGraphics == (chosen ? 0 : 1));
        CHECK(color.adjustText == 1);
    }
}

TEST_CASE("a job without an objective keeps a profile for every object only where the device takes profiles") {
    TestCore core;
    WorkingSettingsRecord job = ManualColourJob(core);
    job.graphics.flags.Clear(GraphicsFlag::ManualColor);
    // With ManualColor cleared the job follows its objective, and this objective stands for having
    // none. The kinds are then decided by whether the device takes profiles.
    job.quality.objective = PrintObjective::Other;
    for (const MatchingKind kind : {MatchingKind::CustomProfile, MatchingKind::DownloadedProfile}) {
        CAPTURE(std::to_underlying(kind));
        for (ObjectColor& object : job.color.objects) object.kind = kind;
        for (const bool takesProfiles : {false, true}) {
            CAPTURE(takesProfiles);
            core.device().enabled.Set(FlagId::TrueCms);
            core.device().enabled.Clear(FlagId::ExternalController);
            core.device().enabled.Assign(FlagId::DownloadCustomProfile, takesProfiles);
            core.StoreAndReopen();
            for (const ObjectColor& object : MatchingValidated(core, job).color.objects) {
                // Tests both directions at once: the kind must be kept when the device takes
                // profiles, and must be changed when it does not.
                CHECK((object.kind == kind) == takesProfiles);
            }
        }
    }
}

TEST_CASE("a colour job that follows its objective has the driver match its colours") {
    TestCore core;
    SetDeviceMatching(core, false, false);
    WorkingSettingsRecord record = ManualColourJob(core);
    record.graphics.flags.Clear(GraphicsFlag::ManualColor);
    record.pdl.quality.flags.Clear(QualityFlag::DriverColorMatching);
    // Matching by the device is given up; matching by the driver stays.
    record.dm.dmICMMethod = DMICMMETHOD_DEVICE;
    CHECK(MatchingValidated(core, record).dm.dmICMMethod == DMICMMETHOD_NONE);
    record.dm.dmICMMethod = DMICMMETHOD_DRIVER;
    record = MatchingValidated(core, record);

    CHECK(record.dm.dmICMMethod == DMICMMETHOD_DRIVER);
    // The flag was cleared beforehand, so the validator has set it: following the objective is
    // enough, without a choice made by hand.
    CHECK(record.pdl.quality.flags.has(QualityFlag::DriverColorMatching));
    for (const ObjectColor& object : record.color.objects) CHECK(object.matching == MatchingState::On);
}

}  // namespace
}  // namespace velmo
