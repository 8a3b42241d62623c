/*
 * Checks how a settings record from a program, from the printer's store, from another driver or
 * from a customization file becomes the current record of a core. Fixture opens a context and
 * keeps a copy of its defaults; the cases edit that copy or a foreign public structure and send it
 * through MergePublicPart, MergeSettingsRecord, CreateCoreContext or CoreConvertDevMode. A refused
 * value usually shows as a return to the defaults. Some calls also change the context's printer or
 * device options, so the order within a case matters; doctest builds a new Fixture for each case
 * and for each pass over its subcases.
 */
#include <doctest/doctest.h>

#include "base/PrinterInterface.h"
#include "core/record/ConvertDevMode.h"
#include "core/record/DefaultRecord.h"
#include "core/record/RecordIntake.h"
#include "core/record/RecordMerge.h"
#include "core/record/SerializedRecord.h"
#include "datacompiler/TokenFileWriter.h"
#include "support/DataFiles.h"
#include "support/RecordSamples.h"
#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo::test {
namespace {

// Members are initialized in the order of their declaration, and that order is needed: `core`
// refers into `context`, and `defaults` is read through `core`. `defaults` is a copy, so a case
// may spoil it without changing what GetDefaultWorkingRecord returns for the context.
struct Fixture {
    TestCore context;
    CoreContext& core = *context;
    WorkingSettingsRecord defaults = *GetDefaultWorkingRecord(core);

    /// The current record of a new context that was handed `settings`.
    WorkingSettingsRecord TakeIn(ByteView settings) {
        CoreRequest request = context.request();
        // The request borrows the bytes of `settings`, which therefore have to live until the new
        // context exists. An empty view hands in no record at all, like a caller that leaves the
        // choice to the printer's store.
        request.settings = reinterpret_cast<const DEVMODEW*>(settings.data());
        const auto caller = CreateCoreContext(request, GetPdlHookTable());
        REQUIRE(caller);
        const WorkingSettingsRecord* current = GetCurrentWorkingRecord(*caller);
        REQUIRE(current);
        // Returned by value, as the pointer was obtained from `caller`, which ends here.
        return *current;
    }

    /// Makes the defaults, with that document name, the record that the spooler keeps with the printer.
    void StoreWithPrinter(std::wstring_view documentName) {
        WorkingSettingsRecord record = defaults;
        CopyText(record.mailbox.documentName, documentName);
        Bytes stored = SerializeRecord(core, record);
        // The level 2 information is read first and only its record exchanged, so that writing it
        // back leaves the printer's other properties as they were. `stored` owns the bytes behind
        // pDevMode and has to outlive SetPrinterInfo.
        const auto info = context.printer().GetPrinterInfo<PRINTER_INFO_2W>();
        info->pDevMode = reinterpret_cast<DEVMODEW*>(stored.data());
        REQUIRE(context.printer().SetPrinterInfo(*info));
    }

    /// The defaults after the core's own merge of the public fields that `edit` sets.
    template <class Edit>
    DEVMODEW MergePublic(DWORD fields, Edit edit) {
        WorkingSettingsRecord source{.dm = MakeForeignDevMode()};
        // `edit` runs after the field mask is set and may fill members that the mask does not
        // name. The target begins as the defaults, so a value that the merge refuses or ignores
        // shows up as the default one.
        source.dm.dmFields = fields;
        edit(source.dm);
        WorkingSettingsRecord target = defaults;
        REQUIRE(MergePublicPart(core, source, target));
        return target.dm;
    }
};

TEST_CASE_FIXTURE(Fixture, "the default record describes the printer and its default paper") {
    CHECK(FieldText(defaults.dm.dmDeviceName) == context.printer().name());
    CHECK(FieldText(defaults.header.modelName) == L"Velmo Generic PCL6");
    CHECK(defaults.productClass() == ProductClass::Pcl6);
    CHECK(defaults.hasFields(0x14703));
    // The data file offers colour, with its matching, and two-sided printing.
    CHECK(defaults.hasFields(DM_COLOR | DM_ICMMETHOD | DM_ICMINTENT | DM_DUPLEX));
    CHECK(defaults.paperSize() == core.driverData()->defaultPaper);
    CHECK(defaults.page.paper.form == defaults.paperSize());
    CHECK(defaults.page.outputPaper.extent == defaults.paperExtent());
    CHECK(defaults.graphics.resolution == 600);
    CHECK(defaults.layout.scaling == 100);
    CHECK(GetDefaultWorkingRecord(core) == GetCustomizedDefaultRecord(core));
}

TEST_CASE_FIXTURE(Fixture, "the default sections hold the core's first settings where the PCL6 layer keeps them") {
    // Offsets from the start of the record: the sections follow one another from byte 348.
    const struct {
        size_t offset;
        uint32_t value;
        size_t size;
    } cases[] = {
        {352, 1, 2},       {440, 1, 4},                                              // job, graphics
        {444, 100, 2},     {464, 1, 1},   {466, 1, 2},  {468, 1, 2},  {470, 1, 2},   // layout
        {476, 11, 4},      {484, 400, 4},                                            // its font
        {606, 1, 2},       {740, 1, 1},   {744, 2, 1},  {745, 2, 1},                 // colour
        {2516, 0xFFFF, 2},                                                           // finishing
        {3026, 7, 2},      {3028, 7, 2},  {3030, 7, 2}, {3032, 4, 2}, {3034, 7, 2},  // sources
    };
    const ByteView bytes = BytesOf(defaults);
    for (const auto& [offset, value, size] : cases) {
        INFO(offset);
        // The four-byte target starts at 0 and gets `size` bytes in little-endian order, so a
        // narrow field is compared without its sign: the two FF bytes at 2516 read as 0xFFFF, not
        // as 0xFFFFFFFF.
        uint32_t stored = 0;
        CopyBytes(WritableBytesOf(stored), bytes.subspan(offset, size));
        CHECK(stored == value);
    }
}

TEST_CASE_FIXTURE(Fixture, "a customization file changes the defaults") {
    defaults.dm.dmCopies = 8;
    Bytes customized = SerializeRecord(core, defaults);
    StoreAt(customized, 244, uint32_t{1536});  // reading this version asks for the defaults in its turn
    const ScratchFile file(L"Defaults.vov",
                           datacompiler::TokenFileWriter()
                               .Add(CustomValueId::DefaultSettings, customized)
                               .Add(CustomValueId::ProfileName, BytesOf(L"House"), CustomValueKind::WideText)
                               .Finish());
    // The rule refers to the customization file by the name under which the scratch file above is
    // written, so the two names have to change together. Both files are declared before `other`
    // and so outlive it.
    const ScratchFile data(L"Defaults.xpd",
                           MakeDriverDataVariant(R"(Rules { RuleFile kind=BINFILE name="Defaults.vov" })"));
    const TestCore other({data.path(), file.path()});

    CHECK(GetDefaultWorkingRecord(*other)->dm.dmCopies == 1);
    const WorkingSettingsRecord& record = *GetCustomizedDefaultRecord(*other);
    CHECK(record.dm.dmCopies == 8);
    CHECK(record.job.flags.has(JobFlag::CustomizedDefault));
    CHECK(FieldText(record.favorite.name) == L"House");
    CHECK(FieldText(record.dm.dmDeviceName) == other.printer().name());
}

TEST_CASE_FIXTURE(Fixture, "public fields are held to what the data file allows") {
    // Copies run from 1 to 9999. Beyond either end the default 1 stays, and nothing is clamped:
    // 10000 does not become 9999. In the DM_SCALE line the copies are 5, yet their field bit is
    // missing and they are ignored.
    CHECK(MergePublic(DM_COPIES, [](auto& dm) { dm.dmCopies = 9999; }).dmCopies == 9999);
    CHECK(MergePublic(DM_COPIES, [](auto& dm) { dm.dmCopies = 10000; }).dmCopies == 1);
    CHECK(MergePublic(DM_COPIES, [](auto& dm) { dm.dmCopies = 0; }).dmCopies == 1);
    CHECK(MergePublic(DM_SCALE, [](auto& dm) { dm.dmCopies = 5; }).dmCopies == 1);
    CHECK(MergePublic(DM_PRINTQUALITY, [](auto& dm) { dm.dmPrintQuality = 601; }).dmPrintQuality == 600);
    CHECK(MergePublic(DM_PRINTQUALITY, [](auto& dm) { dm.dmPrintQuality = DMRES_HIGH; }).dmPrintQuality == 600);
    CHECK(MergePublic(DM_ORIENTATION, [](auto& dm) { dm.dmOrientation = 3; }).dmOrientation == DMORIENT_PORTRAIT);
    CHECK(MergePublic(DM_DUPLEX, [](auto& dm) { dm.dmDuplex = 4; }).dmDuplex == defaults.dm.dmDuplex);
    CHECK(MergePublic(DM_COLOR, [](auto& dm) { dm.dmColor = DMCOLOR_MONOCHROME; }).dmColor == DMCOLOR_MONOCHROME);
    for (const short color : {0, 3, -1}) {
        CAPTURE(color);
        CHECK(MergePublic(DM_COLOR, [color](auto& dm) { dm.dmColor = color; }).dmColor == defaults.dm.dmColor);
    }
    // Measures without a paper size name the listed size that lies within a millimetre of them.
    const auto unsetSize = [&](short width, short length) {
        return MergePublic(DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH,
                           [=](auto& dm) {
                               dm.dmPaperSize = 0;
                               dm.dmPaperWidth = width;
                               dm.dmPaperLength = length;
                           })
            .dmPaperSize;
    };
    CHECK(unsetSize(2110, 2960) == DMPAPER_A4);
    CHECK(unsetSize(2111, 2970) != DMPAPER_A4);
    // An intent is one of the four of the platform, or one of a driver's own from 256 on.
    const DWORD usual = defaults.dm.dmICMIntent;
    REQUIRE(usual != DMICM_ABS_COLORIMETRIC);
    const std::pair<DWORD, DWORD> intents[] = {
        {DMICM_ABS_COLORIMETRIC, DMICM_ABS_COLORIMETRIC},
        {0, usual},
        {5, usual},
        {255, usual},
        {DMICM_USER, DMICM_USER},
    };
    for (const auto [given, kept] : intents) {
        CAPTURE(given);
        CHECK(MergePublic(DM_ICMINTENT, [given](auto& dm) { dm.dmICMIntent = given; }).dmICMIntent == kept);
    }
}

TEST_CASE_FIXTURE(Fixture, "a black-and-white job that programs draw in colour is printed in black and white") {
    WorkingSettingsRecord source{.dm = MakeForeignDevMode()};
    source.dm.dmFields = DM_COLOR;
    source.dm.dmColor = DMCOLOR_COLOR;
    // The public part asks for colour and the private part for black and white with high
    // gradation. On a printer with colour the private choice wins and pulls dmColor to monochrome
    // along with it.
    source.graphics.flags.Set(GraphicsFlag::MonoHighGradation);
    source.graphics.colorMode = OutputColor::Monochrome;
    const auto merged = [&] {
        WorkingSettingsRecord target = defaults;
        target.graphics.colorMode = OutputColor::Color;
        REQUIRE(MergePublicPart(core, source, target));
        return target;
    };
    REQUIRE(core.driverData()->color == TriState::On);
    const WorkingSettingsRecord gray = merged();
    CHECK(gray.dm.dmColor == DMCOLOR_MONOCHROME);
    CHECK(gray.graphics.colorMode == OutputColor::Monochrome);

    // Only such a job: one in colour, or one that does not say that it asks for colour, stays as it is.
    source.graphics.colorMode = OutputColor::Color;
    CHECK(merged().dm.dmColor == DMCOLOR_COLOR);
    source.graphics.colorMode = OutputColor::Monochrome;
    source.dm.dmFields = 0;
    CHECK(merged().graphics.colorMode == OutputColor::Color);
}

TEST_CASE_FIXTURE(Fixture, "a record made from another driver's is taken back whole when it comes again") {
    const struct {
        const char* name;
        DWORD field;
        void (*set)(DEVMODEW&);
    } cases[] = {
        {"media type 0", DM_MEDIATYPE, [](DEVMODEW& dm) { dm.dmMediaType = 0; }},
        {"media type 4", DM_MEDIATYPE, [](DEVMODEW& dm) { dm.dmMediaType = 4; }},
        {"dither type 11", DM_DITHERTYPE, [](DEVMODEW& dm) { dm.dmDitherType = 11; }},
        {"colour matching 0", DM_ICMMETHOD, [](DEVMODEW& dm) { dm.dmICMMethod = 0; }},
        {"colour matching 5", DM_ICMMETHOD, [](DEVMODEW& dm) { dm.dmICMMethod = 5; }},
        {"intent 0", DM_ICMINTENT, [](DEVMODEW& dm) { dm.dmICMIntent = 0; }},
        {"intent 255", DM_ICMINTENT, [](DEVMODEW& dm) { dm.dmICMIntent = 255; }},
        {"font option 5", DM_TTOPTION, [](DEVMODEW& dm) { dm.dmTTOption = 5; }},
        {"font option 0", DM_TTOPTION, [](DEVMODEW& dm) { dm.dmTTOption = 0; }},
    };
    // There are two rounds: the first makes an own record from the foreign one, the second hands
    // that record in again, serialized. The document name is private and survives only if the
    // second round finds the record sound, so an odd value that the first round let through into
    // the public part could cost the name.
    for (const auto& each : cases) {
        INFO(std::string(each.name));
        DEVMODEW foreign = MakeForeignDevMode();
        foreign.dmFields = DM_PAPERSIZE | each.field;
        each.set(foreign);
        WorkingSettingsRecord merged = TakeIn(BytesOf(foreign));
        // The user then changes a private setting, and the program hands the record in again.
        CopyText(merged.mailbox.documentName, L"memo");
        CHECK(FieldText(TakeIn(SerializeRecord(core, merged)).mailbox.documentName) == L"memo");
    }
}

TEST_CASE_FIXTURE(Fixture, "a paper is found by its code, its name or its measures") {
    const DEVMODEW legal = MergePublic(DM_PAPERSIZE, [](auto& dm) { dm.dmPaperSize = DMPAPER_LEGAL; });
    CHECK(legal.dmPaperWidth == 2159);
    CHECK(legal.dmPaperLength == 3556);
    CHECK(MergePublic(DM_FORMNAME, [&](auto& dm) { CopyText(dm.dmFormName, legal.dmFormName); }).dmPaperSize ==
          DMPAPER_LEGAL);
    CHECK(MergePublic(DM_PAPERSIZE, [](auto& dm) { dm.dmPaperSize = 255; }).dmPaperSize == defaults.dm.dmPaperSize);

    // Only the paper size bit is set, yet for DMPAPER_USER the measures count as well. A sheet
    // wider than it is long is stored upright and the orientation is turned instead: 2000 by 1500
    // becomes 1500 by 2000, landscape.
    const DEVMODEW turned = MergePublic(DM_PAPERSIZE, [](auto& dm) {
        dm.dmPaperSize = DMPAPER_USER;
        dm.dmPaperWidth = 2000;
        dm.dmPaperLength = 1500;
    });
    CHECK(turned.dmPaperWidth == 1500);
    CHECK(turned.dmPaperLength == 2000);
    CHECK(turned.dmOrientation == DMORIENT_LANDSCAPE);

    // 2150 by 3560 misses Legal, 2159 by 3556, by 9 and 4 tenths of a millimetre and so gets its
    // code. The merge still keeps the measures as given; ApplyRememberedPaperSize then replaces
    // them with the listed ones. Here `defaults` is itself the target and is changed.
    WorkingSettingsRecord source = defaults;
    source.SetFields(DM_PAPERWIDTH | DM_PAPERLENGTH);
    source.setPaperSize(PaperCode::None);
    source.setPaperExtent({2150, 3560});
    REQUIRE(MergePublicPart(core, source, defaults));
    CHECK(defaults.dm.dmPaperSize == DMPAPER_LEGAL);
    CHECK(defaults.paperExtent() == PaperExtent{2150, 3560});
    ApplyRememberedPaperSize(core, defaults.dm);
    CHECK(defaults.paperExtent() == PaperExtent{2159, 3556});
}

TEST_CASE_FIXTURE(Fixture, "another driver's record gives its public part, and the private part follows") {
    // The three sizes are public structures of different age. Whichever comes in, the result has
    // the full 220 bytes, and the paper is carried on into the private page members, for the sheet
    // and the output alike, which a foreign record cannot supply itself.
    for (const WORD size : {WORD{188}, WORD{212}, WORD{220}}) {
        CAPTURE(size);
        DEVMODEW foreign = MakeForeignDevMode(size);
        foreign.dmFields = DM_PAPERSIZE | DM_ORIENTATION | DM_COPIES | DM_COLOR;
        foreign.dmPaperSize = DMPAPER_LEGAL;
        foreign.dmOrientation = DMORIENT_LANDSCAPE;
        foreign.dmCopies = 4;
        foreign.dmColor = DMCOLOR_MONOCHROME;

        const WorkingSettingsRecord current = TakeIn(BytesOf(foreign));
        CHECK(current.dm.dmSize == 220);
        CHECK(current.dm.dmCopies == 4);
        CHECK(current.isLandscape());
        CHECK(current.page.paper.extent == PaperExtent{2159, 3556});
        CHECK(current.page.outputPaper.form == PaperCode{DMPAPER_LEGAL});
        CHECK(current.layout.scaling == 100);
    }
}

TEST_CASE_FIXTURE(Fixture, "of an own record, the private part counts only when it is sound and for this model") {
    defaults.dm.dmCopies = 6;
    CopyText(defaults.mailbox.documentName, L"memo");
    // Just the sound record keeps its private document name. In the other subcases the public part
    // is still good, so the six copies arrive although the name falls back to empty.
    bool kept = false;
    SUBCASE("sound") {
        kept = true;
    }
    SUBCASE("out of range") {
        defaults.graphics.verticalResolution = 1;
    }
    SUBCASE("another model") {
        CopyText(defaults.header.modelName, L"Velmo Plotter");
    }
    SUBCASE("another data file") {
        defaults.header.dataFileStamp = 8192;
    }
    const WorkingSettingsRecord current = TakeIn(SerializeRecord(core, defaults));
    CHECK(current.dm.dmCopies == 6);
    CHECK(FieldText(current.mailbox.documentName) == std::wstring_view(kept ? L"memo" : L""));
}

TEST_CASE_FIXTURE(Fixture, "the record stored with the printer is what a caller without one gets") {
    StoreWithPrinter(L"memo");

    CHECK(FieldText(TakeIn({}).mailbox.documentName) == L"memo");
    // A size of 200 fits no version of the structure, and on this path the record is passed over
    // for the stored one. CoreConvertDevMode treats the same size differently and takes the fields
    // that it reaches.
    CHECK(FieldText(TakeIn(BytesOf(MakeForeignDevMode(200))).mailbox.documentName) == L"memo");
}

TEST_CASE_FIXTURE(Fixture, "a record stored with the printer gives every user its settings, and no user's secrets") {
    WorkingSettingsRecord record = defaults;
    CopyText(record.mailbox.documentName, L"memo");
    CopyText(record.pdl.securedPrint.userName, L"bob");
    CopyText(record.pdl.securedPrint.pin, L"918273");
    CopyText(record.pdl.account.departmentId, L"4711");
    CopyText(record.pdl.account.pin, L"2468");
    Bytes stored = SerializeRecord(core, record);
    const auto info = context.printer().GetPrinterInfo<PRINTER_INFO_2W>();
    info->pDevMode = reinterpret_cast<DEVMODEW*>(stored.data());
    REQUIRE(context.printer().SetPrinterInfo(*info));

    // No record is handed in, so the stored one is used, with its secured print and account data
    // emptied. The same bytes passed in by a caller keep them further down: what counts is the way
    // a record arrives, not what it contains.
    const WorkingSettingsRecord everyones = TakeIn({});
    CHECK(FieldText(everyones.mailbox.documentName) == L"memo");
    CHECK(FieldText(everyones.pdl.securedPrint.userName).empty());
    CHECK(FieldText(everyones.pdl.securedPrint.pin).empty());
    CHECK(FieldText(everyones.pdl.account.departmentId).empty());
    CHECK(FieldText(everyones.pdl.account.pin).empty());

    // A job's own record keeps them, for the rendering side.
    const WorkingSettingsRecord job = TakeIn(stored);
    CHECK(FieldText(job.pdl.securedPrint.userName) == L"bob");
    CHECK(FieldText(job.pdl.securedPrint.pin) == L"918273");
    CHECK(FieldText(job.pdl.account.departmentId) == L"4711");
    CHECK(FieldText(job.pdl.account.pin) == L"2468");
}

TEST_CASE_FIXTURE(Fixture, "a damaged record stored with the printer leaves the defaults, and every call working") {
    StoreWithPrinter(L"memo");

    const RegistryKey key = context.printer().OpenSpoolerKey();
    // The value goes straight into the registry, past SetPrinterInfo, so that bytes which are no
    // record get in. Filled with FF, the two size members both say 65535, more than even 20000
    // bytes hold; 220 is the length of the public part alone and 5556 that of a whole record.
    for (const size_t size : {220, 5556, 20000}) {
        CAPTURE(size);
        REQUIRE(key.WriteBinary(L"Default DevMode", Bytes(size, std::byte{0xFF})));
        const WorkingSettingsRecord current = TakeIn({});
        CHECK(FieldText(current.mailbox.documentName) == L"");
        CHECK(current.dm.dmCopies == defaults.dm.dmCopies);
    }
}

TEST_CASE_FIXTURE(Fixture, "a merge settles what the core's own settings rule out") {
    WorkingSettingsRecord source = defaults;
    // `merged` sees `source` by reference and starts from a fresh copy of the defaults, so a
    // subcase can edit the source, merge, edit again and merge once more without leftovers in the
    // target. What a merge writes to the device options does stay.
    const auto merged = [&] {
        WorkingSettingsRecord target = defaults;
        REQUIRE(MergeSettingsRecord(core, MergeMode::Caller, source, target));
        return target;
    };

    SUBCASE("a poster has no stamp") {
        source.dm.dmDuplex = DMDUP_SIMPLEX;
        source.page.layout = PageLayout::Poster;
        source.stamp.flags.Set(StampFlag::On);
        CHECK_FALSE(merged().stamp.flags.has(StampFlag::On));
    }
    SUBCASE("sorting follows the public collation") {
        for (const short collate : {DMCOLLATE_TRUE, DMCOLLATE_FALSE}) {
            source.dm.dmCollate = collate;
            source.dm.dmFields |= DM_COLLATE;
            const Flags<FinishingFlag> sorting = merged().finishing.flags;
            CHECK(sorting.has(FinishingFlag::Collate) == (collate == DMCOLLATE_TRUE));
            CHECK(sorting.has(FinishingFlag::Group) == (collate == DMCOLLATE_FALSE));
        }
    }
    SUBCASE("the output colour follows the public colour, unless the device chooses it") {
        source.graphics.colorMode = OutputColor::Gray;
        source.dm.dmColor = DMCOLOR_MONOCHROME;
        CHECK(merged().graphics.colorMode == OutputColor::Monochrome);
        source.graphics.colorMode = OutputColor::Auto;
        CHECK(merged().graphics.colorMode == OutputColor::Auto);
    }
    SUBCASE("the binding edge follows two-sided printing to the edge that it turns on") {
        source.dm.dmFields |= DM_DUPLEX | DM_ORIENTATION;
        // `before` is the edge in the source and `after` the one expected. One-sided jobs keep
        // theirs. Turning on the long edge changes ShortTop to LongLeft; turning on the short edge
        // changes LongLeft to ShortTop in portrait and to ShortBottom in landscape.
        const struct {
            short duplex;
            short orientation;
            BindingEdge before;
            BindingEdge after;
        } cases[] = {
            {DMDUP_SIMPLEX, DMORIENT_PORTRAIT, BindingEdge::LongLeft, BindingEdge::LongLeft},
            {DMDUP_SIMPLEX, DMORIENT_LANDSCAPE, BindingEdge::ShortBottom, BindingEdge::ShortBottom},
            {DMDUP_VERTICAL, DMORIENT_PORTRAIT, BindingEdge::LongLeft, BindingEdge::LongLeft},
            {DMDUP_VERTICAL, DMORIENT_PORTRAIT, BindingEdge::ShortTop, BindingEdge::LongLeft},
            {DMDUP_HORIZONTAL, DMORIENT_PORTRAIT, BindingEdge::LongLeft, BindingEdge::ShortTop},
            {DMDUP_HORIZONTAL, DMORIENT_LANDSCAPE, BindingEdge::LongLeft, BindingEdge::ShortBottom},
        };
        for (const auto& [duplex, orientation, before, after] : cases) {
            CAPTURE(duplex);
            CAPTURE(std::to_underlying(before));
            source.dm.dmDuplex = duplex;
            source.dm.dmOrientation = orientation;
            source.layout.bindingEdge = before;
            CHECK(merged().layout.bindingEdge == after);
        }
    }
    SUBCASE("a source that the printer lacks becomes automatic") {
        source.source.lastPage = PaperSource::Tractor;
        CHECK(merged().source.lastPage == PaperSource::Auto);
    }
    SUBCASE("an output size that the printer lacks becomes the default paper") {
        source.page.flags.Set(PageFlag::OutputSizeDiffers);
        source.page.outputPaper.form = PaperCode{255};
        CHECK(merged().page.outputPaper.form == core.driverData()->defaultPaper);
    }
    SUBCASE("the lock button sends the job through Folverin") {
        // The lock sits in the device options and not in the record, so it stays in force from one
        // merge to the next. A merge with RepealLockButton prints normally and also clears Locked,
        // which is why the locked merge has to come first.
        core.deviceOptions()->flags().Set(DeviceOptionFlag::Locked);
        CHECK(merged().job.operation == JobOperation::Folverin);
        source.job.flags.Set(JobFlag::RepealLockButton);
        CHECK(merged().job.operation == JobOperation::Print);
        CHECK_FALSE(core.deviceOptions()->flags().has(DeviceOptionFlag::Locked));
    }
    SUBCASE("a job that is not to be spooled is not processed on the host") {
        // Spooling at the printer contradicts the Folverin operation and the added cover. The
        // merge settles this in favour of the printer, and the device options, which show the
        // spool mode as disabled, are looked at after it.
        source.job = {{JobFlag::SpoolAtPrinter, JobFlag::Folverin, JobFlag::FolverinSwitch}, JobOperation::Folverin};
        source.source.selection = PaperSelection::AddCover;
        const WorkingSettingsRecord target = merged();
        CHECK(core.deviceOptions()->spoolMode() == SpoolMode::Disabled);
        CHECK(target.job.operation == JobOperation::Print);
        CHECK_FALSE(target.job.flags.has(JobFlag::Folverin));
        CHECK(target.source.selection == PaperSelection::AllPages);
    }
}

/// The printer's defaults after a merge of a colour job whose user chose how its colours are matched: every object
/// matched, and of one kind, which is not the objective's alternative.
WorkingSettingsRecord MergeMatchedByHand(CoreContext& core, MatchingKind kind) {
    WorkingSettingsRecord source = *GetDefaultWorkingRecord(core);
    source.graphics.colorMode = OutputColor::Color;
    source.graphics.flags.Set(GraphicsFlag::ManualColor);
    for (ObjectColor& object : source.color.objects) {
        object.kind = kind;
        object.matching = MatchingState::On;
    }
    source.pdl.quality.matchingFlags.Clear(MatchingFlag::AlternativeGeneral);
    WorkingSettingsRecord target = *GetDefaultWorkingRecord(core);
    REQUIRE(MergeSettingsRecord(core, MergeMode::Caller, source, target));
    return target;
}

TEST_CASE("a job's colour matching chosen by hand keeps its kinds, as far as the printer can match them") {
    using enum MatchingKind;
    // A printer that is not a generic one, whose objective would take the choice back.
    const struct {
        bool controller;
        MatchingKind asked;
        bool kept;
    } cases[] = {
        {true, Perceptual, true},
        {true, Colorimetric, true},
        {true, Saturation, true},
        {true, AbsoluteColorimetric, true},
        {false, Perceptual, true},
        {false, Colorimetric, true},
        {false, Saturation, true},
        // Only a controller in front of the printer matches absolute colorimetry.
        {false, AbsoluteColorimetric, false},
    };
    TestCore context;
    context.device().enabled.Clear({FlagId::GenericCompatible, FlagId::TrueCms});
    for (const auto& [controller, asked, kept] : cases) {
        CAPTURE(controller);
        CAPTURE(std::to_underlying(asked));
        context.device().enabled.Assign(FlagId::ExternalController, controller);
        // The changed flag has to reach a context through StoreAndReopen before the merge, so the
        // device is stored and opened anew for every row.
        const WorkingSettingsRecord merged = MergeMatchedByHand(context.StoreAndReopen(), asked);
        CHECK(merged.graphics.flags.has(GraphicsFlag::ManualColor));
        // Works in both directions: with `kept` false, an object that held on to the asked kind
        // fails the check as well.
        for (const ObjectColor& object : merged.color.objects) CHECK((object.kind == asked) == kept);
    }

    // A black-and-white printer, whose data has no colour, takes absolute colorimetry as the relative kind.
    context.device().colorClass = ColorClass::Mono;
    CoreContext& core = context.StoreAndReopen();
    REQUIRE(core.driverData()->color == TriState::Disable);
    // Pairs the kind asked for with the kind expected. The external controller is still off from
    // the last row above, and the device is now monochrome: AbsoluteColorimetric falls to
    // Colorimetric, while Saturation passes unchanged.
    for (const auto& [asked, merged] : {std::pair{AbsoluteColorimetric, Colorimetric}, {Saturation, Saturation}}) {
        CAPTURE(std::to_underlying(asked));
        for (const ObjectColor& object : MergeMatchedByHand(core, asked).color.objects) CHECK(object.kind == merged);
    }
}

TEST_CASE_FIXTURE(
    Fixture,
    "a merge keeps a medium's bin where the device offers its media as bins, and no source that the printer lacks") {
    context.device().enabled.Set(FlagId::MediaBinType1);
    context.device().enabledMedia.Assign(MediaId::Recycled, true);
    // The media bins are switched on after the fixture was built, so its `defaults` were made
    // without them; the case takes its defaults from the reopened context instead.
    CoreContext& reopened = context.StoreAndReopen();
    REQUIRE(reopened.hooks().HasMediaBins(reopened));
    WorkingSettingsRecord source = *GetDefaultWorkingRecord(reopened);
    source.source.firstPage = PaperSource{kMediaBinBit | 5};
    source.source.lastPage = PaperSource::Tractor;
    // As a copy of the source, the target already holds the tractor, so the merge has to replace
    // it actively. The bin made of kMediaBinBit and 5 must not be caught by the same rule.
    WorkingSettingsRecord target = source;
    REQUIRE(MergeSettingsRecord(reopened, MergeMode::Caller, source, target));
    CHECK(target.source.firstPage == PaperSource{kMediaBinBit | 5});
    CHECK(target.source.lastPage == PaperSource::Auto);
}

TEST_CASE_FIXTURE(Fixture, "the check after a merge takes host processing away from a job that the printer spools") {
    WorkingSettingsRecord record = defaults;
    record.job.operation = JobOperation::Folverin;
    record.page.layout = PageLayout::Booklet;
    record.page.flags.Set(PageFlag::HostBooklet);
    record.source.selection = PaperSelection::AddCover;
    REQUIRE(CheckAfterMerge(core, record));
    CHECK(record.source.selection == PaperSelection::AddCover);

    // Between the two checks only the spool mode of the device options is changed by hand. Before
    // that the cover stays; once spooling is disabled, the operation, the booklet made on the host
    // and the cover all go back to their plain values. InsertSheets, tried last, passes even then.
    core.deviceOptions()->header().spoolMode = SpoolMode::Disabled;
    REQUIRE(CheckAfterMerge(core, record));
    CHECK(record.job.operation == JobOperation::Print);
    CHECK(record.page.layout == PageLayout::Normal);
    CHECK_FALSE(record.page.flags.has(PageFlag::HostBooklet));
    CHECK(record.source.selection == PaperSelection::AllPages);
    record.source.selection = PaperSelection::InsertSheets;
    REQUIRE(CheckAfterMerge(core, record));
    CHECK(record.source.selection == PaperSelection::InsertSheets);
}

TEST_CASE_FIXTURE(Fixture, "conversion for the spooler follows its sizing protocol") {
    const DEVMODEW foreign = MakeForeignDevMode();
    Bytes buffer(5556);
    auto* const output = reinterpret_cast<DEVMODEW*>(buffer.data());
    // `size` goes in as the caller's room, and `reported` is what the call leaves in it, the size
    // needed: 5556 for the current form, 188 for the oldest. It is reported on failure too. A
    // missing output counts as too little room even with 9000 given, and -1 is not mistaken for a
    // huge unsigned number.
    const struct {
        DWORD mode;
        const DEVMODEW* input;
        DEVMODEW* output;
        LONG size;
        DWORD error;
        LONG reported;
    } cases[] = {
        {CDM_DRIVER_DEFAULT, nullptr, nullptr, 9000, ERROR_INSUFFICIENT_BUFFER, 5556},
        {CDM_DRIVER_DEFAULT, nullptr, output, -1, ERROR_INSUFFICIENT_BUFFER, 5556},
        {CDM_DRIVER_DEFAULT, nullptr, output, 5556, ERROR_SUCCESS, 5556},
        {CDM_CONVERT, nullptr, output, 5556, ERROR_INVALID_PARAMETER, 5556},
        {CDM_CONVERT, &foreign, output, 5555, ERROR_INSUFFICIENT_BUFFER, 5556},
        {CDM_CONVERT351, nullptr, output, 5556, ERROR_INVALID_PARAMETER, 188},
        {CDM_CONVERT351, &foreign, output, 187, ERROR_INSUFFICIENT_BUFFER, 188},
        {CDM_CONVERT351, &foreign, output, 188, ERROR_SUCCESS, 188},
    };
    for (const auto& row : cases) {
        CAPTURE(&row - cases);
        LONG size = row.size;
        const bool converted = CoreConvertDevMode(core, row.input, row.output, &size, row.mode);
        // The core's last error is asked for only after a failure, as an earlier row may have left
        // its own there. The size was copied into a local because the call overwrites it.
        CHECK((converted ? ERROR_SUCCESS : core.GetCoreLastError()) == row.error);
        CHECK(size == row.reported);
    }
    // The rows share one buffer, so these checks describe the last row, the successful
    // CDM_CONVERT351, and depend on it staying last.
    CHECK(output->dmSpecVersion == 0x320);
    CHECK(output->dmSize == 188);
    CHECK(output->dmDriverExtra == 0);
    CHECK(output->dmPaperSize == DMPAPER_A4);

    // A mode that the spooler does not have fails without a reason, and says nothing of sizes.
    core.SetCoreLastError(ERROR_SUCCESS);
    LONG size = 5556;
    CHECK_FALSE(CoreConvertDevMode(core, &foreign, output, &size, CDM_CONVERT351 + 1));
    CHECK(core.GetCoreLastError() == ERROR_SUCCESS);
    CHECK(size == 5556);
}

TEST_CASE_FIXTURE(Fixture, "conversion of the oldest form writes its public part alone, whatever the room") {
    Bytes buffer(5556);
    auto* const output = reinterpret_cast<DEVMODEW*>(buffer.data());
    LONG size = 5556;
    REQUIRE(CoreConvertDevMode(core, nullptr, output, &size, CDM_DRIVER_DEFAULT));
    // The buffer now holds a complete current record. Its copy serves twice: the refused call with
    // 187 bytes must change nothing, and the successful one nothing from byte 188 on.
    const Bytes before = buffer;

    DEVMODEW old = MakeForeignDevMode(188);
    old.dmSpecVersion = 0x320;
    old.dmFields = DM_COPIES;
    old.dmCopies = 5;
    size = 187;
    CHECK_FALSE(CoreConvertDevMode(core, &old, output, &size, CDM_CONVERT));
    CHECK(core.GetCoreLastError() == ERROR_INSUFFICIENT_BUFFER);
    CHECK(size == 188);
    CHECK(buffer == before);

    // The refused call has put 188 into `size`; it is raised to the whole buffer again to show
    // that more room does not bring more output.
    size = 5556;
    REQUIRE(CoreConvertDevMode(core, &old, output, &size, CDM_CONVERT));
    CHECK(size == 188);
    CHECK(FieldText(output->dmDeviceName) == L"Other printer");
    CHECK(output->dmCopies == 5);
    // The output says what it is as before, and nothing after the old public part is touched.
    CHECK(output->dmSpecVersion == 0x401);
    CHECK(output->dmSize == 220);
    CHECK(output->dmDriverExtra == 5336);
    CHECK(std::ranges::equal(ByteView(buffer).subspan(188), ByteView(before).subspan(188)));
}

TEST_CASE_FIXTURE(Fixture, "conversion brings any record into the current form, in place too") {
    const auto convert = [&](ByteView input) {
        // The input is laid at the front of a buffer with room for the current form, and the same
        // pointer serves as input and output, so the conversion must not overwrite what it has yet
        // to read.
        Bytes buffer(5556);
        CopyBytes(buffer, input);
        auto* const record = reinterpret_cast<DEVMODEW*>(buffer.data());
        LONG size = 5556;
        REQUIRE(CoreConvertDevMode(core, record, record, &size, CDM_CONVERT));
        REQUIRE(CheckSettingsRecord(core, buffer).result == RecordCheckResult::Current);
        return LoadSerializedRecord(core, buffer).value();
    };

    DEVMODEW foreign = MakeForeignDevMode();
    foreign.dmFields = DM_COPIES;
    foreign.dmCopies = 4;
    CHECK(convert(BytesOf(foreign)).dm.dmCopies == 4);
    CHECK(FieldText(convert(BytesOf(foreign)).dm.dmDeviceName) == L"Other printer");
    CHECK(convert(MakeLegacySample(1024)).layout.scaling == 141);

    // A size that no version of the structure has gives the fields that it reaches; an ANSI record its widened ones.
    DEVMODEW odd = MakeForeignDevMode(200);
    odd.dmFields = DM_COPIES | DM_ORIENTATION;
    odd.dmCopies = 6;
    odd.dmOrientation = DMORIENT_LANDSCAPE;
    const WorkingSettingsRecord fromOdd = convert(BytesOf(odd));
    CHECK(fromOdd.dm.dmCopies == 6);
    CHECK(fromOdd.dm.dmOrientation == DMORIENT_LANDSCAPE);
    CHECK(FieldText(fromOdd.dm.dmDeviceName) == L"Other printer");

    // In this form names have one byte per character, so the members after the device name lie
    // elsewhere than in the wide structure. Finding the 7 copies shows that the layout was
    // recognized, not just the name widened.
    DEVMODEA ansi{};
    StoreAt(WritableBytesOf(ansi.dmDeviceName), 0, "Old printer");
    ansi.dmSize = 148;
    ansi.dmFields = DM_COPIES;
    ansi.dmCopies = 7;
    const WorkingSettingsRecord fromAnsi = convert(BytesOf(ansi));
    CHECK(fromAnsi.dm.dmCopies == 7);
    CHECK(FieldText(fromAnsi.dm.dmDeviceName) == L"Old printer");

    // An own record that holds what no page writes is merged as another driver's would be: its sound fields stay.
    WorkingSettingsRecord unsound = defaults;
    unsound.dm.dmFields |= DM_ORIENTATION | DM_COPIES;
    unsound.dm.dmOrientation = 9;
    unsound.dm.dmCopies = 3;
    const WorkingSettingsRecord fromUnsound = convert(SerializeRecord(core, unsound));
    // Orientation 9 gives way to portrait while the three copies next to it are kept, so one bad
    // field does not cost the others.
    CHECK(fromUnsound.dm.dmOrientation == DMORIENT_PORTRAIT);
    CHECK(fromUnsound.dm.dmCopies == 3);

    defaults.mailbox.number = 9;
    // The mailbox number is private: 9 survives while the data file stamp fits, and with the stamp
    // 8192 it returns to 0, as the private part no longer counts.
    CHECK(convert(SerializeRecord(core, defaults)).mailbox.number == 9);
    defaults.header.dataFileStamp = 8192;
    CHECK(convert(SerializeRecord(core, defaults)).mailbox.number == 0);
}

}  // namespace
}  // namespace velmo::test
