#include <doctest/doctest.h>

#include <set>

#include "base/PseudoPrinterHandle.h"
#include "base/SplitPrinterData.h"
#include "core/record/RecordIntake.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/PrinterValues.h"
#include "device/hooks/Addins.h"
#include "device/hooks/DefaultPublicPart.h"
#include "device/hooks/DeviceFontTable.h"
#include "device/hooks/MediaBins.h"
#include "device/hooks/PaperSizeFilter.h"
#include "device/hooks/Pcl6Capabilities.h"
#include "device/hooks/Pcl6Defaults.h"
#include "device/media/MediaNames.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo::test {
namespace {

/// A context whose device has nothing but what the test gives it.
struct BlankDevice {
    TestCore core;
    const TestPrinter& printer = core.printer();
    DeviceRecord& device = core.device() = DeviceRecord{.productClass = ProductClass::Pcl6};
};

TEST_CASE_FIXTURE(BlankDevice, "the paper list holds what the device prints, and always A4") {
    wchar_t fits[] = L"13229";
    wchar_t tooWide[] = L"Too wide";
    REQUIRE(printer.AddFormEntry(
        {.pName = fits, .Size = {150'000, 250'000}, .ImageableArea = {10'000, 10'000, 140'000, 240'000}}));
    REQUIRE(printer.AddFormEntry(
        {.pName = tooWide, .Size = {250'000, 300'000}, .ImageableArea = {10'000, 10'000, 240'000, 290'000}}));
    device.userPaper = {.minLength = 1000, .maxLength = 3556, .minWidth = 1000, .maxWidth = 2159};
    device.sizeClass = SizeClass::A4;
    for (const PaperCode code : {PaperCode::A3, PaperCode::Oficio}) SetPaperSizeFlag(device, code, PaperSizeFlag::On);
    SetPaperSizeFlag(device, PaperCode::Oficio, PaperSizeFlag::StapleLong);

    const PaperSizeList papers = FilterPaperSizeTable(*core);
    REQUIRE(papers.size() == 3);
    CHECK(papers[0].code == PaperCode::A4);
    CHECK(std::wstring(papers[1].name) == L"Oficio");
    CHECK(papers[1].abilities.has(PaperAbility::Staple));
    CHECK_FALSE(papers[1].abilities.has({PaperAbility::Duplex, PaperAbility::Punch, PaperAbility::Booklet}));
    CHECK(std::wstring(papers[2].name) == L"13229");
}

TEST_CASE_FIXTURE(BlankDevice, "each paper size carries the abilities that the device gives it") {
    using enum PaperSizeFlag;
    const std::pair<PaperSizeFlag, PaperAbility> abilities[] = {
        {Duplex, PaperAbility::Duplex},       {StapleShort, PaperAbility::Staple}, {StapleLong, PaperAbility::Staple},
        {SaddleStitch, PaperAbility::Saddle}, {ZFold, PaperAbility::ZFold},        {Punch2Short, PaperAbility::Punch},
        {Punch2Long, PaperAbility::Punch},    {Shift, PaperAbility::Shift},        {Rotate, PaperAbility::Rotate},
    };
    constexpr Flags<PaperAbility> kMarked{PaperAbility::Large,   PaperAbility::Duplex, PaperAbility::Staple,
                                          PaperAbility::Saddle,  PaperAbility::ZFold,  PaperAbility::Punch,
                                          PaperAbility::Booklet, PaperAbility::Shift,  PaperAbility::Rotate};
    for (const auto& [flag, ability] : abilities) {
        CAPTURE(std::to_underlying(flag));
        std::ranges::fill(device.paperSizes, PaperSizeFlags{});
        SetPaperSizeFlag(device, PaperCode::Oficio, On);
        SetPaperSizeFlag(device, PaperCode::Oficio, flag);
        const PaperSizeList papers = FilterPaperSizeTable(*core);
        const auto oficio = std::ranges::find(papers, PaperCode::Oficio, &PaperSizeEntry::code);
        REQUIRE(oficio != papers.end());
        CHECK((oficio->abilities & kMarked).word() == Flags<PaperAbility>{ability}.word());
    }
}

TEST_CASE_FIXTURE(BlankDevice, "media have the device's names, with their weights") {
    const auto name = [&](MediaId media) { return GetMediaDisplayName(core->resources(), device, media, L"Library"); };
    CHECK(FindMediaNameOfDevice(device, MediaId{19}) == StringId{18182});
    CHECK(FindMediaNameOfDevice(device, MediaId{131}) == StringId{25320});
    device.enabled.Set(FlagId::NumberedHeavyPaperNames);
    CHECK(FindMediaNameOfDevice(device, MediaId{19}) == StringId{22014});
    device.kind = DeviceKind::Sfp;
    CHECK(FindMediaNameOfDevice(device, MediaId{19}) == StringId{18182});

    CHECK(name(MediaId::Labels) == L"Library");
    EnablePaperType(device, MediaId::Labels, 64, 0);
    CHECK(name(MediaId::Labels) == L"Library (64 g/m\u00B2)");
    EnablePaperType(device, MediaId::Heavy, 106, 128);
    CHECK(name(MediaId::Heavy) == L"Heavy 1 (106-128 g/m\u00B2)");
    // A range needs both ends; one end alone is the weight.
    EnablePaperType(device, MediaId::Heavy, 0, 128);
    CHECK(name(MediaId::Heavy) == L"Heavy 1 (128 g/m\u00B2)");
    EnablePaperType(device, MediaId::Heavy, 128, 0);
    CHECK(name(MediaId::Heavy) == L"Heavy 1 (128 g/m\u00B2)");
    EnablePaperType(device, MediaId::Heavy, 1, 2);
    CHECK(name(MediaId::Heavy) == L"Heavy 1 (1-2 g/m\u00B2)");
}

TEST_CASE_FIXTURE(BlankDevice, "no two media of a device have one name, even as sources") {
    device.enabled.Set(FlagId::MediaBinType1);
    device.enabledMedia = MediaSet::All();
    for (const FlagId naming :
         {FlagId::LowEndDevice, FlagId::NumberedHeavyPaperNames, FlagId::LightHeavyPaperNames, FlagId::RoughNamedBond,
          FlagId::PrepunchedNamed3Hole, FlagId::Plain1NamedPlain, FlagId::ThinNamedPlain}) {
        for (const DeviceKind kind : {DeviceKind::Mfp, DeviceKind::Sfp}) {
            // Single-function devices call their plain paper "Plain 1" already.
            if (naming == FlagId::ThinNamedPlain && kind == DeviceKind::Sfp) continue;
            device.kind = kind;
            device.enabled.Set(naming);
            std::set<std::wstring> names;
            for (const PaperSourceInfo& bin : GetMediaBinRows(*core)) names.insert(bin.name);
            CHECK(names.size() == 110);
            device.enabled.Clear(naming);
        }
    }
}

TEST_CASE_FIXTURE(BlankDevice, "enabled media are offered as sources when the device asks for it") {
    device.enabledMedia.Assign(MediaId::Recycled, true);
    device.enabled.Set(FlagId::MediaBinType2);
    CHECK_FALSE(HasMediaBins(*core));
    CHECK(GetMediaBinRows(*core).empty());

    device.enabled.Set(FlagId::MediaBinType1);
    const PaperSourceInfoList bins = GetMediaBinRows(*core);
    REQUIRE(bins.size() == 1);
    CHECK(bins[0].source == PaperSource{0x4008});
    CHECK(std::wstring(bins[0].name) == L"Recycled 1");

    // Programs that know no paper types are offered the medium as a bin after the device's sources.
    const size_t sources = core->paperSources().size();
    REQUIRE(sources > 0);
    std::vector<WORD> ids(sources + 1);
    REQUIRE(core->QueryDeviceCapabilities(DC_BINS, ids.data()) == sources + 1);
    CHECK(ids.back() == 0x4008);
}

TEST_CASE_FIXTURE(BlankDevice, "the device's own media are sources too, under names cut to fit") {
    DeviceMediaRow rows[2]{};
    SetFieldText(rows[1].name, "A paper with a very long name");
    printer.SetPrinterDataDword(L"MediaCount", 2);
    WriteSplitPrinterData(printer, L"MediaParameter", BytesOf(rows));
    device.enabled.Set(FlagId::MediaBinType2);
    device.enabled.Set(FlagId::MediaLibrary);
    // The driver's own media come only with a switch of their own.
    device.enabledMedia.Assign(MediaId::Recycled, true);

    const PaperSourceInfoList bins = GetMediaBinRows(*core);
    REQUIRE(bins.size() == 2);
    CHECK(bins[1].source == PaperSource{0x4101});
    CHECK(std::wstring(bins[1].name) == L"A paper with a very lon");

    // Neither comes without the device's switch for them.
    device.enabled.Clear(FlagId::MediaBinType2);
    CHECK(GetMediaBinRows(*core).empty());
}

TEST_CASE("the customization tool is told of the real sources in their order") {
    const TestCore core;
    core.device().kind = DeviceKind::Mfp;
    core.device().shown.Set(ShownFlagId::FormToTray);
    const PaperSourceInfoList bins = GetPseudoHandleBins(*core);
    REQUIRE(bins.size() >= 4);
    CHECK(bins[0].source == PaperSource{7});
    CHECK(bins[1].source == PaperSource{4});
    CHECK(bins[2].source == PaperSource{1});
    CHECK(bins.back().source == PaperSource{500});

    core.device().kind = DeviceKind::Sfp;
    CHECK(GetPseudoHandleBins(*core).back().source != PaperSource{500});
    core.device().kind = DeviceKind::Mfp;
    core.device().shown.Clear(ShownFlagId::FormToTray);
    CHECK(GetPseudoHandleBins(*core).back().source != PaperSource{500});
}

TEST_CASE("a customization tool is told of the sources only from the version that expects them") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto driver = printer.GetPrinterDriverInfo<DRIVER_INFO_2W>();
    REQUIRE(driver);
    const auto block = std::make_unique<PseudoPrinterHandle>(PseudoPrinterHandle::kMark);
    CopyText(block->renderingModule, driver->pDriverPath);
    CopyText(block->dataFile, driver->pDataFile);
    uint32_t version = 0;
    PseudoPrinterHandle::Attribute entries[] = {{PseudoPrinterHandle::AttributeKind::Version, 4, &version}};
    PseudoPrinterHandle::AttributeList attributes{1, entries};
    block->attributes = &attributes;
    for (const auto& [tool, told] : {std::pair{0x2FFFFU, false}, std::pair{0x30000U, true}}) {
        CAPTURE(tool);
        version = tool;
        const auto core = CreateCoreContext(
            {.printer = block.get(), .module = ModuleHandle(), .resourceModule = ModuleHandle()}, GetPdlHookTable());
        REQUIRE(core);
        const size_t sources = GetPseudoHandleBins(*core).size();
        REQUIRE(sources > 1);
        std::vector<WORD> ids(sources, 0xAAAA);
        CHECK(core->QueryDeviceCapabilities(DC_BINS, ids.data()) == (told ? sources : 0));
        CHECK(ids.front() == (told ? DMBIN_AUTO : 0xAAAA));
    }
}

TEST_CASE_FIXTURE(BlankDevice, "the default DEVMODE collates as the device does") {
    WorkingSettingsRecord record{};
    const auto collation = [&] {
        REQUIRE(BuildPdlDefaultPublicPart(*core, record));
        return std::pair<bool, int>(record.hasFields(DM_COLLATE), record.dm.dmCollate);
    };
    core->deviceOptions()->flags().Clear(DeviceOptionFlag::FinishingCollates);
    device.details.finishingDefault = FinishingDefault::Group;
    CHECK(collation() == std::pair(true, 0));
    device.details.finishingDefault = FinishingDefault::None;
    CHECK(collation() == std::pair(true, 1));
    CHECK_FALSE(record.hasFields(DM_ICMMETHOD));

    core->editableDriverData()->productClass = ProductClass::Krv;
    CHECK(collation() == std::pair(true, 0));
    core->editableDriverData()->productClass = ProductClass::Pcl6;
    for (const FinishingDefault setting : {FinishingDefault::Collate, FinishingDefault::Unset}) {
        device.details.finishingDefault = setting;
        CHECK(collation() == std::pair(true, 1));
    }
    core->editableDriverData()->features.collate = TriState::Off;
    CHECK(collation() == std::pair(true, 0));
    // Every device collates without the host, so not even a printer that does not spool loses the choice.
    core->deviceOptions()->header().spoolMode = SpoolMode::Disabled;
    CHECK(collation() == std::pair(true, 0));
}

TEST_CASE_FIXTURE(BlankDevice,
                  "a new record is of this driver's version, downloads outlines and leaves the image level") {
    device.colorClass = ColorClass::Mono;
    WorkingSettingsRecord record{};
    record.quality.imageLevel = 100;
    record.dm.dmColor = DMCOLOR_COLOR;
    REQUIRE(SetPdlDevmodeDefaults(*core, record));
    CHECK(record.dm.dmDriverVersion == 780);
    CHECK(record.header.pdlLength == 3012);
    CHECK(record.dm.dmTTOption == DMTT_DOWNLOAD_OUTLINE);
    CHECK(record.quality.imageLevel == 0);
    CHECK(record.dm.dmPrintQuality == 600);
    CHECK(record.graphics.resolution == 600);
    CHECK(record.dm.dmColor == DMCOLOR_MONOCHROME);
    CHECK(record.graphics.colorMode == OutputColor::Monochrome);
}

TEST_CASE_FIXTURE(BlankDevice, "the default DEVMODE is two-sided where the family prints both sides by default") {
    WorkingSettingsRecord record{};
    const auto duplex = [&](ProductClass productClass) {
        record.header.familyNumber = std::to_underlying(productClass);
        record.dm.dmDuplex = DMDUP_SIMPLEX;
        REQUIRE(BuildPdlDefaultPublicPart(*core, record));
        return record.dm.dmDuplex;
    };
    CHECK(duplex(ProductClass::Pcl6) == DMDUP_VERTICAL);  // outside Japan
    CHECK(duplex(ProductClass::Krv) == DMDUP_VERTICAL);
    CHECK(duplex(ProductClass{5099}) == DMDUP_SIMPLEX);
}

TEST_CASE_FIXTURE(BlankDevice, "the default DEVMODE matches colours on the device behind an outside controller") {
    WorkingSettingsRecord record{};
    device.kind = DeviceKind::Mfp;
    device.enabled.Set(FlagId::ExternalController);
    REQUIRE(BuildPdlDefaultPublicPart(*core, record));
    CHECK(record.hasFields(DM_ICMMETHOD | DM_ICMINTENT));
    CHECK(record.dm.dmICMMethod == DMICMMETHOD_NONE);
    CHECK(record.dm.dmICMIntent == DMICM_SATURATE);

    device.enabled.Set(FlagId::MonoFixedMode);
    REQUIRE(BuildPdlDefaultPublicPart(*core, record));
    CHECK_FALSE(record.hasFields(DM_ICMMETHOD));
    CHECK_FALSE(record.hasFields(DM_ICMINTENT));
    CHECK(record.dm.dmICMIntent == DMICM_CONTRAST);
}

TEST_CASE("the core learns whether a black-and-white job tells colours apart") {
    const TestCore core;
    WorkingSettingsRecord& record = *GetCurrentWorkingRecord(*core);
    const auto isOn = [&](OutputColor color, MonoDistinction distinction) {
        record.graphics.colorMode = color;
        record.pdl.quality.monoDistinction = distinction;
        return GetPdlHookTable().IsMonochromeDistinctionOn(*core);
    };
    CHECK(isOn(OutputColor::Monochrome, MonoDistinction::Density));
    CHECK(isOn(OutputColor::Monochrome, MonoDistinction::Edge));
    CHECK_FALSE(isOn(OutputColor::Monochrome, MonoDistinction::Off));
    CHECK_FALSE(isOn(OutputColor::Color, MonoDistinction::Edge));
    CHECK_FALSE(isOn(OutputColor::Auto, MonoDistinction::Density));
}

TEST_CASE_FIXTURE(BlankDevice, "the layer names its companion module and version, except in the Tessaro families") {
    const auto companion = GetPdlHookTable().GetCompanionModuleInfo(*core);
    REQUIRE(companion);
    CHECK(companion->fileName == L"VLXP0CG.dll");
    CHECK(companion->version == L"0x03020000");
    for (const ProductClass tessaro : {ProductClass::TessaroKrv, ProductClass::TessaroPcl6, ProductClass::TessaroPs3}) {
        CAPTURE(std::to_underlying(tessaro));
        core->editableDriverData()->productClass = tessaro;
        CHECK_FALSE(GetPdlHookTable().GetCompanionModuleInfo(*core));
    }
}

TEST_CASE_FIXTURE(BlankDevice, "the core is told of the device's fonts, the driver's model, and irregular paper") {
    const CoreHookTable& hooks = GetPdlHookTable();
    const size_t resident = core->driverData()->fonts.entries.size();
    CHECK(hooks.GetDeviceFontList(*core, false).count() == GetDeviceFontList(resident).count());
    CHECK(hooks.GetDriverModelName(*core) == std::wstring(GetDriverModelName(ProductClass::Pcl6, device)));

    for (const uint32_t irregular : {0u, 1u, 2u}) {
        CAPTURE(irregular);
        REQUIRE(WriteIrregularPaperSetting(printer, irregular));
        const auto info = hooks.GetPdlModuleInfo(*core);
        REQUIRE(info);
        CHECK(info->flags.has(ModuleFlag::IrregularPaper) == (irregular == 1));
    }
}

TEST_CASE("device options are stamped with the product class over the current layout, and are current only so") {
    TestCore core;
    SetDeviceBlockDefaults(ProductClass::Ps3, core.options());
    const uint32_t stamp = core.options().header().versionStamp;
    CHECK(stamp == (uint32_t{std::to_underlying(ProductClass::Ps3)} << 16 | 0x330C));
    CHECK(core.options().header().payloadSize == 17180);

    StoredDeviceOptions stored{.format = DeviceOptionFormat::Current, .header = core.options().header()};
    CHECK(CheckDeviceBlockVersion(ProductClass::Ps3, stored));
    CHECK_FALSE(CheckDeviceBlockVersion(ProductClass::Pcl6, stored));
    stored.header.versionStamp = stamp - 1;
    CHECK_FALSE(CheckDeviceBlockVersion(ProductClass::Ps3, stored));
}

TEST_CASE("the printer's device options keep no user's department ID or PIN, while the user's own copy does") {
    TestCore core;
    SetFieldText(core.device().accounts.departmentId, L"4711");
    SetFieldText(core.device().accounts.departmentPin, L"1234");
    SetFieldText(core.device().userDefaults.userName, L"Printing Office");
    REQUIRE(core->StoreDeviceOptions(core.options()));
    CHECK(FieldText(core.device().accounts.departmentId) == L"4711");
    core.StoreAndReopen();
    CHECK(FieldText(core.device().accounts.departmentId).empty());
    CHECK(FieldText(core.device().accounts.departmentPin).empty());
    CHECK(FieldText(core.device().userDefaults.userName) == L"Printing Office");
}

TEST_CASE_FIXTURE(BlankDevice, "no device lets a preview switch between colour and black and white") {
    // The enabled flag of the same number is another thing.
    device.enabled.Set(FlagId::BlackDensityIncrease);
    CHECK_FALSE(GetPdlHookTable().HasPreviewColorSwitch(*core));
}

TEST_CASE_FIXTURE(BlankDevice, "add-ins narrow the languages and the settings") {
    CHECK(IsAddinModuleSupported(*core, L"vladepm.x.dll"));
    CHECK_FALSE(IsAddinModuleSupported(*core, L"VlDLAdEPM.dll"));

    // The PCL6 class has no Japanese add-ins; the language module is English, the data file says Japanese.
    DriverDataRecord& data = *core->editableDriverData();
    const DriverDataRecord kept = data;
    data.productClass = ProductClass::Pcl6;
    data.language = 1041;
    CHECK_FALSE(GetAddinSupport(*core));
    CHECK(GetAddinSupport(*core, AddinLanguage::ResourcesFirst));
    CHECK(IsAddinModuleSupported(*core, L"VlAdAPM.dll"));
    data.language = 0;  // a data file that names no language leaves it to the language module
    CHECK(GetAddinSupport(*core));
    data = kept;

    const LocaleEntry installed[] = {{.language = 1049}, {.language = 1041}, {.language = 1033}};
    printer.SetPrinterDataDword(L"ADDIN_QMV_USE", 1);
    CHECK_FALSE(FilterLocaleTableForAddins(*core, installed));
    printer.SetPrinterDataDword(L"VlAdAPM", 1);
    const LocaleTable spoken = FilterLocaleTableForAddins(*core, installed).value();
    REQUIRE(spoken.size() == 1);
    CHECK(spoken[0].language == 1033);
    data.productClass = ProductClass::Zepl;  // whose family has no access-management add-in here
    CHECK_FALSE(FilterLocaleTableForAddins(*core, installed));
    data = kept;

    WorkingSettingsRecord record{};
    record.overlay.mode = OverlayMode::UseForm;
    record.job.operation = JobOperation::Secured;
    device.enabled.Set(FlagId::EncryptedPrintAddin);
    ResetAddinDependentSettings(*core, record);
    CHECK(record.job.operation == JobOperation::Secured);

    printer.SetPrinterDataDword(L"ADDIN_EncryptedSecuredPrint01", 1);
    ResetAddinDependentSettings(*core, record);
    CHECK(record.job.operation == JobOperation::Print);
    CHECK(record.overlay.mode == OverlayMode::UseForm);
    for (const JobOperation kept : {JobOperation::Store, JobOperation::Hold, JobOperation::Timed}) {
        record.job.operation = kept;
        ResetAddinDependentSettings(*core, record);
        CHECK(record.job.operation == JobOperation::Print);
    }
    record.job.operation = JobOperation::Interrupt;
    ResetAddinDependentSettings(*core, record);
    CHECK(record.job.operation == JobOperation::Interrupt);
    record.overlay.mode = OverlayMode::CreateForm;
    ResetAddinDependentSettings(*core, record);
    CHECK(record.overlay.mode == OverlayMode::None);
    record.overlay.mode = OverlayMode::UseForm;

    device.enabled.Set(FlagId::AccessManagementAddin);
    ResetAddinDependentSettings(*core, record);
    CHECK(record.overlay.mode == OverlayMode::None);
}

}  // namespace
}  // namespace velmo::test
