/*
 * Runs the PCL6 merge hook, the PCL6 defaults and the PCL6 validation against a TestCore and
 * compares the resulting fields. Most cases take a copy of the core's default record, change a few
 * fields, send it through Merged and look at the returned target. The device's colour class, its
 * feature flags and the driver options are shared state inside the TestCore, so a case sets them
 * there before it merges. Where a change has to show in the defaults too, the case calls
 * StoreAndReopen and fetches the defaults again afterwards.
 */
#include "device/hooks/Pcl6Merge.h"

#include "base/DataProtection.h"
#include "core/record/DefaultRecord.h"
#include "core/record/RecordIntake.h"
#include "core/record/SerializedRecord.h"
#include "device/accounts/AccountRecord.h"
#include "device/validation/Validation.h"
#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo {
namespace {

// Hands out a copy, so a test can edit its record without changing the core's own defaults. A core
// without defaults ends the test here, before the pointer is dereferenced.
WorkingSettingsRecord DefaultsOf(const TestCore& core) {
    const WorkingSettingsRecord* defaults = GetDefaultWorkingRecord(*core);
    REQUIRE(defaults);
    return *defaults;
}

/// The hook's work on a target into which the core has already copied the source's sections.
WorkingSettingsRecord Merged(const TestCore& core, WorkingSettingsRecord source, MergeMode mode = MergeMode::Caller) {
    WorkingSettingsRecord target = source;
    // The private PDL part goes back to the defaults, so a value of the source's that is found
    // there afterwards was carried over by the hook and not by the copy above.
    target.pdl = DefaultsOf(core).pdl;
    REQUIRE(MergeDevmodeHook(*core, source, target, mode));
    return target;
}

}  // namespace

TEST_CASE("The default record suits the device") {
    TestCore core;
    for (const bool colour : {true, false}) {
        core.device().colorClass = colour ? ColorClass::Color : ColorClass::Mono;
        // The class has to be set before the core is stored and reopened, and the defaults fetched
        // after that; a record taken earlier would still be that of the previous pass.
        core.StoreAndReopen();
        const WorkingSettingsRecord record = DefaultsOf(core);

        CHECK(record.dm.dmDriverVersion == 780);
        CHECK(record.dm.dmColor == (colour ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME));
        CHECK(record.dm.dmPrintQuality == 600);
        CHECK(record.dm.dmTTOption == DMTT_DOWNLOAD_OUTLINE);
        CHECK((record.graphics.colorMode != OutputColor::Monochrome) == colour);
        CHECK(FieldText(record.favorite.name) == L"Default settings");
        CHECK(record.favorite.id == 1);
        // Comparing with the whole mask requires all three bits, 0x2000, 0x1000 and 0x0800; a test
        // for nonzero would pass with a single one of them.
        CHECK((record.job.flags.word() & 0x3800) == 0x3800);
        CHECK((record.graphics.flags.word() & 0x0C00) == 0x0C00);
        // Both bits have to be off in black and white. Nothing is claimed for a colour device,
        // because the case makes no check of them there.
        if (!colour) CHECK((record.graphics.flags.word() & 0x5000) == 0);
        CHECK(record.graphics.mode == GraphicsMode::Vector);
        CHECK(record.quality.smoothing == OffOnDefault::PrinterDefault);
        CHECK(record.quality.tonerSave == DefaultOffOn::PrinterDefault);
        CHECK(record.quality.imageLevel == 0);
        CHECK(record.color.monochrome == (colour ? 0 : 1));
        // Bit 0x800 is expected on both kinds of device and bit 0x001 on a colour one alone, so
        // the mask covers both and a stray 0x001 in black and white fails.
        CHECK((record.pdl.pcl6.flags.word() & 0x801) == (colour ? 0x801 : 0x800));
        CHECK(record.pdl.caller.userNameSource == 2);
        CHECK(ValidatePdlPrivatePart(*core, record));
    }
}

TEST_CASE("A default record's finishing follows the locale's units and the default paper") {
    TestCore core;
    WorkingSettingsRecord record = DefaultsOf(core);
    SetPdlPrivateDefaults(*core, record);
    // A reference into the record, so the checks below see what SetPdlPrivateDefaults has just
    // written.
    const PdlFinishingSettings& finishing = record.pdl.finishing;
    // The mask spans three bits. 0x40000 is expected either way, while 0x20000 goes with inches
    // and 0x08000 with the other units, so having both or neither of those two fails.
    CHECK((finishing.output.word() & 0x68000) == (core->LocaleUsesInches() ? 0x60000u : 0x48000u));
    CHECK((finishing.finisher.word() & 0x10000400) == 0x10000400);

    // The binding sizes follow the driver data's default paper and not the locale. A core that
    // uses inches but defaults to another paper than Letter must give 0x60000 above and 8, 9 and 9
    // here.
    const bool letter = core->driverData()->defaultPaper == PaperCode::Letter;
    CHECK(std::to_underlying(finishing.bindingCoverSize) == (letter ? 17 : 8));
    CHECK(std::to_underlying(finishing.bindingBodySize) == (letter ? 1 : 9));
    CHECK(std::to_underlying(finishing.bindingFinishedSize) == (letter ? 1 : 9));
    CHECK(std::to_underlying(finishing.bindingCoverSource) == 1);
}

TEST_CASE("A caller's PCL6 settings come through a new context") {
    TestCore core;
    WorkingSettingsRecord settings = DefaultsOf(core);
    // One value from the public DEVMODE and two from the private part, a number and a text, show
    // that both parts survive being serialized and taken in again.
    settings.dm.dmCopies = 3;
    settings.pdl.pcl6.retainLastPage = 1;
    SetFieldText(settings.pdl.storage.holdQueueName, L"Friday");
    const Bytes serialized = SerializeRecord(*core, settings);

    // The serialized bytes are passed as a DEVMODEW, the form in which a caller hands in settings.
    // The current record is read from the reopened context, so the values cannot come from the
    // local settings.
    const auto* current = GetCurrentWorkingRecord(core.Reopen(reinterpret_cast<const DEVMODEW*>(serialized.data())));
    REQUIRE(current);
    CHECK(current->dm.dmCopies == 3);
    CHECK(current->pdl.pcl6.retainLastPage == 1);
    CHECK(FieldText(current->pdl.storage.holdQueueName) == L"Friday");
}

TEST_CASE("A favourite does not say where the job is stored") {
    const TestCore core;
    WorkingSettingsRecord source = DefaultsOf(core);
    SetFieldText(source.pdl.storage.holdQueueName, L"Friday");
    // The default caller mode is overridden here. In profile mode the hook must leave the target's
    // queue name as the defaults have it, which is empty, although the source names a queue.
    CHECK(FieldText(Merged(core, source, MergeMode::Profile).pdl.storage.holdQueueName) == L"");
}

TEST_CASE("Several mailboxes become the first one on a device that stores in one") {
    const TestCore core;
    // This is set on the device directly, without a reopen: the hook is given the core itself and
    // has to act on the device as it stands at the time of the merge.
    core.device().enabled.Set(FlagId::BoxStore);
    WorkingSettingsRecord source = DefaultsOf(core);
    // The count agrees with the two bits set in 0x06. A device with a single store gives 0x01,
    // which is neither of those bits: the merge takes the first mailbox of all, not the lowest of
    // those chosen.
    source.pdl.storage.mailboxCount = 2;
    source.pdl.storage.mailboxes = {0x06};

    core.device().details.boxStore = BoxStore::Multiple;
    CHECK(Merged(core, source).pdl.storage.mailboxes[0] == 0x06);
    core.device().details.boxStore = BoxStore::Single;
    CHECK(Merged(core, source).pdl.storage.mailboxes[0] == 0x01);
    CHECK(Merged(core, source).pdl.storage.mailboxCount == 1);
}

TEST_CASE("Without spooling at the host a job is printed on its own paper size") {
    const TestCore core;
    core.options().header().spoolMode = SpoolMode::Disabled;
    WorkingSettingsRecord source = DefaultsOf(core);
    // Layout, scaling, flag and output paper all ask for a differing output size, so the checks
    // below show that each of the four is reset and not just one of them.
    source.page.layout = PageLayout::Scaled;
    source.layout.scaling = 70;
    source.page.flags.Set(PageFlag::OutputSizeDiffers);
    source.page.outputPaper.Assign(*FindPaper(core->paperSizes(), PaperCode::A5));
    // Two different checksums, so that the result tells which of the papers it came from.
    source.page.paper.nameChecksum = 0x1234;
    source.page.outputPaper.nameChecksum = 0x5678;

    const WorkingSettingsRecord merged = Merged(core, source);
    CHECK(merged.page.layout == PageLayout::Normal);
    CHECK(merged.layout.scaling == 100);
    const PaperDescriptor& output = merged.page.outputPaper;
    CHECK(output.size == merged.page.paper.size);
    CHECK(output.form == merged.page.paper.form);
    CHECK(output.extent == merged.page.paper.extent);
    CHECK(output.area == merged.page.paper.area);
    // The output paper takes over size, form, extent and area from the page's paper but keeps its
    // own name checksum, 0x5678 and not 0x1234. Assigning the whole descriptor in the hook would
    // break this.
    CHECK(output.nameChecksum == 0x5678);
    CHECK_FALSE(merged.page.flags.has(PageFlag::OutputSizeDiffers));
}

TEST_CASE("The merge keeps the user's colours only when the caller does, and collates on the host only when needed") {
    const TestCore core;
    // With neither the host nor the device sorting, collated copies leave the host to collate. The
    // matching flags are cleared in the source below, so finding them set after the merge shows
    // the hook's work.
    core.device().enabled.Clear({FlagId::HostSort, FlagId::DeviceSort, FlagId::GenericCompatible});
    WorkingSettingsRecord source = DefaultsOf(core);
    source.job.flags.Clear({JobFlag::Folverin, JobFlag::FolverinSwitch});
    source.page.flags.Clear(PageFlag::HostCollate);
    source.finishing.flags.Set(FinishingFlag::Collate);

    WorkingSettingsRecord target = source;
    // The target has to differ from the source before the merge, which Merged does not allow, so
    // the hook is called directly. The source lacks the flag, and the hook must take it from the
    // target.
    target.graphics.flags.Set(GraphicsFlag::ManualColor);
    REQUIRE(MergeDevmodeHook(*core, source, target, MergeMode::Caller));
    CHECK_FALSE(target.graphics.flags.has(GraphicsFlag::ManualColor));
    CHECK(target.page.flags.has(PageFlag::HostCollate));
    CHECK((target.job.flags.word() & 0x3) == 0x3);

    source.graphics.flags.Set(GraphicsFlag::ManualColor);
    // The second half turns both conditions round: the source now has the manual colours, and the
    // device sorts. The hook must therefore keep the first flag and clear HostCollate, which the
    // target brings along, together with the two low job bits.
    core.device().enabled.Set(FlagId::DeviceSort);
    target = source;
    target.page.flags.Set(PageFlag::HostCollate);
    REQUIRE(MergeDevmodeHook(*core, source, target, MergeMode::Caller));
    CHECK(target.graphics.flags.has(GraphicsFlag::ManualColor));
    CHECK_FALSE(target.page.flags.has(PageFlag::HostCollate));
    CHECK((target.job.flags.word() & 0x3) == 0);
}

TEST_CASE("A colour device dithers images itself, and the host tells colour pages only where it sees them") {
    TestCore core;
    // The last two columns belong together: the image dithering follows the colour class alone,
    // while automatic colour on the host needs a colour device, spooling at the host and no print
    // processor. The second row meets the first two conditions and still expects false.
    const struct {
        const char* name;
        bool colour;
        SpoolMode spool;
        bool printProcessor;
        bool hostAutoColor;
    } cases[] = {
        {"a colour device that spools at the host", true, SpoolMode::AtHost, false, true},
        {"a colour device whose print processor sees the pages", true, SpoolMode::AtHost, true, false},
        {"a colour device that does not spool", true, SpoolMode::Disabled, false, false},
        {"a black-and-white device", false, SpoolMode::AtHost, false, false},
    };
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        core.device().colorClass = c.colour ? ColorClass::Color : ColorClass::Mono;
        // Assign sets or clears the flag, so a row does not inherit the print processor of the row
        // before it.
        core.device().enabled.Assign(FlagId::PrintProcessor, c.printProcessor);
        core.options().header().spoolMode = c.spool;
        core.StoreAndReopen();
        WorkingSettingsRecord source = DefaultsOf(core);
        // Both flags start cleared, so one that is set after the merge was set by the hook and not
        // taken over from the defaults.
        source.pdl.pcl6.flags.Clear(Pcl6Flag::DeviceImageDither);
        source.page.flags.Clear(PageFlag::HostAutoColor);
        if (c.colour) {
            source.dm.dmColor = DMCOLOR_COLOR;
            source.graphics.colorMode = OutputColor::Auto;
        }

        const WorkingSettingsRecord merged = Merged(core, source);
        CHECK(merged.pdl.pcl6.flags.has(Pcl6Flag::DeviceImageDither) == c.colour);
        CHECK(merged.page.flags.has(PageFlag::HostAutoColor) == c.hostAutoColor);
    }
}

TEST_CASE("A black-and-white device drops the host's work that only told colour pages apart") {
    TestCore core;
    for (const bool colour : {false, true}) {
        CAPTURE(colour);
        core.device().colorClass = colour ? ColorClass::Color : ColorClass::Mono;
        core.device().enabled.Set(FlagId::HostSort);  // so that the host does not collate either
        core.StoreAndReopen();
        WorkingSettingsRecord source = DefaultsOf(core);
        source.graphics.colorMode = OutputColor::Auto;
        WorkingSettingsRecord target = source;
        // The source still asks for automatic colour while the target is already monochrome, in
        // both passes. What differs is the device's class with its defaults, and that decides
        // whether the two job bits stay at 0x3 or drop to 0.
        target.graphics.colorMode = OutputColor::Monochrome;
        target.job.flags.Set({JobFlag::Folverin, JobFlag::FolverinSwitch});
        REQUIRE(MergeDevmodeHook(*core, source, target, MergeMode::Caller));
        CHECK((target.job.flags.word() & 0x3) == (colour ? 0x3 : 0));
    }
}

TEST_CASE("An objective that the device lacks brings the PCL6 switches of the one that replaces it") {
    TestCore core;
    core.device().colorClass = ColorClass::Mono;
    core.StoreAndReopen();
    for (const bool lacked : {true, false}) {
        CAPTURE(lacked);
        WorkingSettingsRecord source = DefaultsOf(core);
        // General stands for an objective that this black-and-white device lacks. In the other
        // pass the default objective stays, which the device has.
        if (lacked) source.quality.objective = PrintObjective::General;
        // The flags are the opposite of the preset: the two switches on and the dithering off. A
        // kept objective must leave them so, giving 0x005, and a replaced one must turn all three
        // round, giving 0x800.
        source.pdl.pcl6.flags.Set({Pcl6Flag::Color, Pcl6Flag::GrayCompensation});
        source.pdl.pcl6.flags.Clear(Pcl6Flag::DeviceImageDither);

        const WorkingSettingsRecord merged = Merged(core, source);
        const PrintObjective kept = source.quality.baseObjective();
        // Makes sure that the objective was replaced in exactly the pass that expects it. Without
        // this, the check of the flags could pass or fail for the wrong reason.
        REQUIRE((merged.quality.baseObjective() == kept) == !lacked);
        // The preset of every PCL6 objective asks for the device's dithering alone.
        CHECK((merged.pdl.pcl6.flags.word() & 0x805) == (lacked ? 0x800u : 0x005u));
    }
}

TEST_CASE("The scale that fits is the smaller ratio, if the device can print at it") {
    // The printable part is 1000 by 1000 units, so the ratios below can be read off directly: 1500
    // by 800 gives 150 and 80 percent, and the smaller one, 80, is taken.
    constexpr ImageableArea kPage{50, 50, 1050, 1050};
    CHECK(ScaleToFit(kPage, {0, 0, 1500, 800}) == 80);
    // 25 percent is still accepted, whereas the 20 percent of the next line is refused and gives
    // 100. The line after that has 401 as its smaller ratio and is refused as well.
    CHECK(ScaleToFit(kPage, {0, 0, 250, 4000}) == 25);
    CHECK(ScaleToFit(kPage, {0, 0, 200, 300}) == 100);
    CHECK(ScaleToFit(kPage, {0, 0, 4010, 5000}) == 100);
    // An area without extent gives 100 and must not lead to a division by zero.
    CHECK(ScaleToFit({}, kPage) == 100);
    // The width from INT32_MIN to INT32_MAX is 4294967295, more than a signed 32-bit number holds,
    // so the difference has to be taken in a wider type.
    CHECK(ScaleToFit({0, 0, 1, 1}, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}) == 100);
}

TEST_CASE("A merged job that fits its pages to the output takes the scale that fits, and one of its own keeps it") {
    const TestCore core;
    WorkingSettingsRecord source = DefaultsOf(core);
    // Both directions give the same ratio, 1000 of 2000 and 1500 of 3000, so the scale that fits
    // is exactly 50.
    source.page.paper.area = {0, 0, 2000, 3000};
    source.page.outputPaper.area = {0, 0, 1000, 1500};
    source.page.flags.Set(PageFlag::OutputSizeDiffers);
    // Pages that the host processes first are scaled there.
    source.graphics.colorMode = OutputColor::Color;
    source.job.flags.Clear({JobFlag::Folverin, JobFlag::FolverinSwitch});
    source.page.flags.Clear(PageFlag::HostScaling);
    // 150 is neither the neutral 100 nor the fitting 50, so the checks can tell a scale that was
    // kept from one that was reset or worked out.
    source.layout.scaling = 150;
    source.page.deviceLayout = DeviceLayout::Zoom;
    CHECK(Merged(core, source).layout.scaling == 150);
    source.page.deviceLayout = DeviceLayout::Fit;
    CHECK(Merged(core, source).layout.scaling == 50);
}

TEST_CASE("An overlay form is used only where it can be") {
    const TestCore core;
    core.device().enabled.Clear(FlagId::GenericCompatible);
    core.device().enabled.Set(FlagId::BoxStore);
    // A row whose mode is None expects the form to be dropped. The third one, for example, asks
    // for a form from a device that keeps none, and must end with no overlay and the location put
    // back to File.
    const struct {
        const char* name;
        bool deviceKeepsForms;
        FormLocation location;
        JobOperation operation;
        OverlayMode mode;
    } cases[] = {
        {"a file", false, FormLocation::File, JobOperation::Print, OverlayMode::UseForm},
        {"the device's", true, FormLocation::Device, JobOperation::Print, OverlayMode::UseForm},
        {"a device that keeps none", false, FormLocation::Device, JobOperation::Print, OverlayMode::None},
        {"the device's, for a job kept in a mailbox", true, FormLocation::Device, JobOperation::Store,
         OverlayMode::None},
        {"a file, for a job that is edited first", false, FormLocation::File, JobOperation::Folverin,
         OverlayMode::None},
    };
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        core.device().enabled.Assign(FlagId::DeviceOverlay, c.deviceKeepsForms);
        WorkingSettingsRecord source = DefaultsOf(core);
        source.job.operation = c.operation;
        source.overlay.mode = OverlayMode::UseForm;
        source.pdl.overlay.useLocation = c.location;

        const WorkingSettingsRecord merged = Merged(core, source);
        CHECK(merged.overlay.mode == c.mode);
        CHECK(merged.pdl.overlay.useLocation == (c.mode == OverlayMode::None ? FormLocation::File : c.location));
    }

    // A colour form from the device cannot be printed in black and white.
    core.device().enabled.Set(FlagId::DeviceOverlay);
    for (const bool colour : {true, false}) {
        CAPTURE(colour);
        WorkingSettingsRecord source = DefaultsOf(core);
        source.overlay.mode = OverlayMode::UseForm;
        source.pdl.overlay.useLocation = FormLocation::Device;
        source.pdl.overlay.formColor = kColorForm;
        // The record holds the colour choice twice, in the graphics part and in the public
        // DEVMODE, and the two are set to agree so that the merge does not meet a contradiction.
        source.graphics.colorMode = colour ? OutputColor::Color : OutputColor::Monochrome;
        source.dm.dmColor = colour ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
        CHECK(Merged(core, source).overlay.mode == (colour ? OverlayMode::UseForm : OverlayMode::None));
    }

    // A printer that knows its users keeps forms itself, and a job that needs a form file loses the form.
    core.options().flags().Set(DeviceOptionFlag::UserAuthentication);
    core.device().enabled.Set(FlagId::DeviceOverlay);
    WorkingSettingsRecord source = DefaultsOf(core);
    source.overlay.mode = OverlayMode::UseForm;
    source.pdl.overlay.useLocation = FormLocation::File;
    const WorkingSettingsRecord merged = Merged(core, source);
    // Here a dropped form leaves both locations at Device, unlike in the loop above, where a
    // dropped form ends at File.
    CHECK(merged.overlay.mode == OverlayMode::None);
    CHECK(merged.pdl.overlay.useLocation == FormLocation::Device);
    CHECK(merged.pdl.overlay.createLocation == FormLocation::Device);
}

TEST_CASE("A merge takes the department's ID and PIN from the user's account") {
    const TestCore core;
    const WorkingSettingsRecord source = DefaultsOf(core);
    const auto key =
        RegistryKey::Create(HKEY_CURRENT_USER, L"Software\\Velmo\\PCL6\\" + core.printer().name() + L"\\AccountMngTBL");
    // Four digits and the value 42 have to come out as 0042: the number of digits is kept apart
    // from the value so that leading zeros survive.
    const AccountRecord account{.size = 396, .departmentId = L"7001", .pin = {.digits = 4, .value = 42}};
    // The test case runs again for each subcase, so each pass stores the account in one form and
    // then goes through the same checks.
    SUBCASE("protected") {
        key.WriteBinary(L"DATA", *ProtectForCurrentUser(BytesOf(account)));
    }
    SUBCASE("plain") {
        key.WriteBinary(L"DATA", BytesOf(account));
    }
    SUBCASE("in the earlier form") {
        // The earlier form is the first 204 bytes of the same record; the ID and the PIN must both
        // be readable from them.
        key.WriteBinary(L"DATA", BytesOf(account).first(204));
    }
    // The merged record is dropped on purpose. What counts is the side effect: the hook puts the
    // account into the device held by the core.
    Merged(core, source);
    CHECK(FieldText(core.device().accounts.departmentId) == L"7001");
    CHECK(FieldText(core.device().accounts.departmentPin) == L"0042");

    // These 500 bytes hold no account. The device still has 0042 from the merge before, so an
    // empty PIN shows that the hook clears the old one when it cannot read a new one.
    key.WriteBinary(L"DATA", Bytes(500));
    Merged(core, source);
    CHECK(FieldText(core.device().accounts.departmentPin) == L"");
}

TEST_CASE("A PCL6 part with values that no page writes is refused") {
    const TestCore core;
    // The offsets count bytes from the start of the PDL part. A change to the layout of that part
    // would move them onto other fields without a compile error, so they have to be adjusted with
    // it.
    const struct {
        size_t offset;
        uint16_t value;
        bool valid;
    } cases[] = {
        {3006, 3, true},  {3006, 2, false}, {2628, 0x21, true},    {2628, 0x20, false},
        {2640, 2, false}, {2652, 1, false}, {2792, 0x8000, false}, {2860, 2, false},
        {3002, 2, false}, {3010, 2, false}, {3010, 1, true},
    };
    for (const auto& c : cases) {
        CAPTURE(c.offset);
        // A fresh default record in each pass keeps the refused value of one row from spoiling the
        // next.
        WorkingSettingsRecord record = DefaultsOf(core);
        StoreAt(WritableBytesOf(record.pdl), c.offset, c.value);
        CHECK(ValidatePdlPrivatePart(*core, record) == c.valid);
    }
    WorkingSettingsRecord record = DefaultsOf(core);
    // The name is filled to its last character and so has no terminator, which must be refused
    // although each single character is a valid one.
    std::ranges::fill(record.pdl.pcl6.overlayFormName, L'x');
    CHECK_FALSE(ValidatePdlPrivatePart(*core, record));
}

}  // namespace velmo
