#include <cstring>
#include <memory>
#include <string>

#include "base/Registry.h"
#include "base/SplitPrinterData.h"
#include "context/PDLUserData.h"
#include "context/messages/MessageTable.h"
#include "device/ColorProfileSettings.h"
#include "device/PdlRegistry.h"
#include "device/ScriptedDevice.h"
#include "device/source/FeedUnits.h"
#include "devinfo/ApplyDeviceAnswers.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/DeviceInformationRecord.h"
#include "devinfo/DeviceText.h"
#include "devinfo/PCConfiguration.h"
#include "support/ImportRedirect.h"
#include "support/PageWindow.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using device::ScriptedDevice;

/// A colour printer whose device is asked over the bidirectional channel.
struct Printer {
    Printer() : context(MakeTestContext(printer, kPlainRequest)), configuration(*context) {
        context->device().enabled.Set(FlagId::GenericCompatible);
    }

    DeviceRecord& device() const { return context->device(); }

    const TestPrinter printer{DeviceModel::Colour};
    std::unique_ptr<DriverContext> context;
    PCConfiguration configuration;
};

std::string WithoutLine(std::string_view description, std::string_view start) {
    std::string text(description);
    const size_t begin = text.find(start);
    if (begin != std::string::npos) text.erase(begin, text.find('\n', begin) - begin);
    return text;
}

IccProfile InnerProfile(std::string_view name, uint8_t codeSet, std::string_view file = "inner.icc") {
    IccProfile profile{.entry = {.usedFlag = 1, .colorSpace = 2, .codeSet = codeSet, .originalNameSwitch = 7}};
    std::ranges::copy(name.substr(0, profile.entry.name.size()), profile.entry.name.begin());
    std::ranges::copy(file, profile.file.innerFileName.begin());
    return profile;
}

TEST_CASE("the device's own colour profiles are kept with their count, or not at all") {
    const Printer printer;
    const velmo::Printer& data = printer.context->printer();
    DeviceInformationRecord record;
    CHECK_FALSE(printer.configuration.SaveInnerProfileList(record));

    record.iccProfiles = {InnerProfile("Office", 0), InnerProfile("Downloaded", 3), InnerProfile("Photo", 1, "p.icc")};
    REQUIRE(printer.configuration.SaveInnerProfileList(record));
    CHECK(data.GetPrinterDataDword(L"InnerProfileCount") == 2u);
    const Bytes list = data.GetPrinterDataValue(L"InnerProfileList").value().data;
    REQUIRE(list.size() == 2 * 392);
    CHECK(std::string_view(reinterpret_cast<const char*>(list.data()) + 392) == "Photo");
    CHECK(std::string_view(reinterpret_cast<const char*>(list.data()) + 392 + 128) == "p.icc");
    CHECK(LoadAt<uint8_t>(list, 392 + 385) == 2);
    CHECK(LoadAt<uint32_t>(list, 392 + 388) == 7u);

    // A name that fills its field leaves the former list and count as they were.
    for (const IccProfile& unfit :
         {InnerProfile(std::string(128, 'n'), 0), InnerProfile("Long", 0, std::string(128, 'f'))}) {
        record.iccProfiles = {InnerProfile("Office", 0), InnerProfile("Photo", 1), unfit};
        CHECK_FALSE(printer.configuration.SaveInnerProfileList(record));
        CHECK(data.GetPrinterDataDword(L"InnerProfileCount") == 2u);
        CHECK(data.GetPrinterDataValue(L"InnerProfileList").value().data == list);
    }
}

TEST_CASE("the downloaded custom profiles that are ready keep their names, sixteen at most") {
    const Printer printer;
    DeviceInformationRecord record;
    record.customProfiles.push_back({.codeSet = 3, .state = 1, .name = "Not ready"});
    record.customProfiles.push_back({.codeSet = 0, .state = 2, .name = "Built in"});
    CHECK_FALSE(printer.configuration.SaveCustomDownloadProfileList(record));

    for (int i = 1; i <= 20; ++i) {
        record.customProfiles.push_back(
            {.codeSet = 3, .state = 2, .nameCode = 106, .name = "Profile " + std::to_string(i)});
    }
    REQUIRE(printer.configuration.SaveCustomDownloadProfileList(record));
    const auto names = ReadCustomProfileNames(printer.context->printer());
    REQUIRE(names.size() == 16);
    CHECK(names.front() == L"Profile 1");
    CHECK(names.back() == L"Profile 16");
}

TEST_CASE("the two-sided unit, the finisher and the model follow the device's answers") {
    Printer printer;
    DeviceRecord& device = printer.device();
    device.shown.Set({ShownFlagId::DuplexUnit, ShownFlagId::Staple, ShownFlagId::Puncher, ShownFlagId::Punch2Holes,
                      ShownFlagId::DrawerCount});
    device.shown.Clear(ShownFlagId::PaperSourceDetails);
    device.feed.basicTray = {};
    device.drawers = DrawerOption::Four;
    device.functions.Clear(DeviceFunction::Duplex);
    device.finishing.Clear({Finishing::Staple, Finishing::Punch});
    {
        ScriptedDevice scripted(device::ColourDeviceDescription());
        CHECK(printer.configuration.RetrieveDeviceSettings(nullptr, false));
        CHECK(scripted.leftBound() == 0);
    }
    CHECK(device.functions.has(DeviceFunction::Duplex));
    CHECK(device.finishing.hasAll({Finishing::Staple, Finishing::Punch}));
    CHECK(device.punchKinds.has(PunchKind::TwoHoles));
    CHECK(FieldText(device.modelName) == "Velmo C500");
    CHECK(device.engineSpeed == 50);
    // The cache keeps the model as the device named it, and its speed.
    REQUIRE(printer.context->userData().deviceInfo()->Save());
    CHECK(printer.printer.GetPrinterDataString(L"ModelNameOrg") == L"Velmo C500");
    const auto speed = printer.printer.GetPrinterDataValue(L"PrintPagePerMinute");
    REQUIRE(speed);
    CHECK(speed->data == Bytes{std::byte{50}, {}, {}, {}, {}, {}, {}, {}});
    // Drawers 101 and 102 are the basic tray's two cassettes.
    CHECK(device.drawers == DrawerOption::Two);
    CHECK(device.feed.basicTray.option == FeedOption::BaseCassettes2);
    CHECK(device.retrievalState == 1);
    const MailBoxInfo& boxes = printer.configuration.mailBoxInfo();
    CHECK(FieldText(boxes.names[1]) == "Accounts");
    CHECK(boxes.proofPrint[1] == 1);
    CHECK(printer.configuration.IsMailBoxInfoFromDevice());

    // The same device without its two-sided unit and finishing units.
    std::string bare = WithoutLine(device::ColourDeviceDescription(), "\\Printer.Velmo.Qox.Device.DuplexUnit");
    bare = WithoutLine(bare, "\\Printer.Velmo.Qox.Device.FinishingUnitInfo");
    ScriptedDevice scripted(bare);
    CHECK(printer.configuration.RetrieveDeviceSettings(nullptr, false));
    CHECK_FALSE(device.functions.has(DeviceFunction::Duplex));
    CHECK_FALSE(device.finishing.has(Finishing::Staple));
}

TEST_CASE("the speeds of the four known kinds are kept, each in its 16 bits, and a speed of another kind is not") {
    Printer printer;
    std::string description(device::ColourDeviceDescription());
    const std::string speed = "EngineSpeed_Binary:Data = bytes 01 01 00 00 00 32";
    REQUIRE(description.find(speed) != std::string::npos);
    // 50 pages a minute of kind 1, 30 of kind 3 and 99 of kind 5.
    description.replace(description.find(speed), speed.size(),
                        "EngineSpeed_Binary:Data = bytes 03 01 00 00 00 32 03 00 00 00 1E 05 00 00 00 63");
    {
        ScriptedDevice scripted(description);
        REQUIRE(printer.configuration.RetrieveDeviceSettings(nullptr, false));
    }
    REQUIRE(printer.context->userData().deviceInfo()->Save());
    const auto speeds = printer.printer.GetPrinterDataValue(L"PrintPagePerMinute");
    REQUIRE(speeds);
    CHECK(speeds->data == Bytes{std::byte{50}, {}, {}, {}, std::byte{30}, {}, {}, {}});
}

TEST_CASE("the output trays, point-counting units, locale and job encryption follow the device's answers") {
    Printer printer;
    DeviceRecord& device = printer.device();
    device.shown.Set({ShownFlagId::OutputOptions, ShownFlagId::Details});
    device.hidden.Clear(FlagId::DeviceCountPoints);
    device.shownTrays = Flags<OutputTrayBit>{OutputTrayBit::Right, OutputTrayBit::Inner, OutputTrayBit::FinisherUpper};
    const MediaInformationRecord media;
    const auto apply = [&](std::initializer_list<uint32_t> bins, std::initializer_list<uint32_t> capacities,
                           const char* country) {
        auto answers = std::make_unique<DeviceInformationRecord>();
        answers->outputBins.count = 1;
        for (const uint32_t id : bins)
            answers->outputBins.rows[0].items.rows[answers->outputBins.rows[0].items.count++] = id;
        // A unit of another sub-kind counts nothing.
        answers->optionalUnits.rows[answers->optionalUnits.count++] = {.id = 2, .numbers = {4, 3, 100}};
        for (const uint32_t capacity : capacities) {
            answers->optionalUnits.rows[answers->optionalUnits.count++] = {.id = 2, .numbers = {4, 4, capacity}};
        }
        CopyText(answers->locale.country, country);
        answers->jobEncryption[0] = {.count = 3, .rows = {1, 3, 4}};
        answers->jobEncryption[1] = {.count = 3, .rows = {2, 6, 7}};
        device.installedTrays =
            Flags<OutputTrayBit>{OutputTrayBit::Right, OutputTrayBit::Inner, OutputTrayBit::DfdAdapter};
        ApplyDeviceAnswers(ProductClass::Pcl6, *answers, media, device);
    };

    // The inner tray alone says nothing; the trays that the type cannot have stay as they were.
    apply({118}, {0x30000, 0x30000}, "JP");
    CHECK(device.installedTrays.word() == 0x800);
    CHECK(device.unitCapacity == 0x60000);
    CHECK_FALSE(device.enabled.has(FlagId::DeviceCountPoints));
    CHECK(device.locale.word() == 0x80000000);
    CHECK(device.jobEncryptionKinds == 0x5);
    CHECK(device.jobEncryptionMethods == 0x22);

    apply({101, 118, 179}, {0x5FFFF}, "JPN");
    CHECK(device.installedTrays.word() == 0xA01);
    CHECK(device.unitCapacity == 0x5FFFF);
    CHECK(device.enabled.has(FlagId::DeviceCountPoints));
    CHECK(device.locale.word() == 0);
}

/// A port monitor that knows the device's address and nothing else.
BOOL WINAPI PortMonitorWithAddress(HANDLE, PCWSTR name, BYTE*, DWORD, BYTE* output, DWORD size, DWORD* needed,
                                   DWORD* status) {
    constexpr wchar_t kAddress[] = L"10.0.0.9";
    *needed = sizeof kAddress;
    *status = ERROR_INVALID_PARAMETER;
    if (std::wstring_view(name) != L"IPAddress" || size < sizeof kAddress) return TRUE;
    std::memcpy(output, kAddress, sizeof kAddress);
    *status = ERROR_SUCCESS;
    return TRUE;
}

TEST_CASE("the access-management add-in is told by the maker's object over SNMP") {
    const ImportRedirect monitor(ModuleHandle(), "XcvDataW", PortMonitorWithAddress);
    struct Case {
        const char* answer;
        bool takesAddIn;
    };
    for (const Case sample : {Case{"snmp .1.3.6.1.4.1.47213.1.10.1.0 = int 1\n", true},
                              Case{"snmp .1.3.6.1.4.1.47213.1.10.1.0 = int 2\n", false}, Case{"", false}}) {
        CAPTURE(sample.answer);
        Printer printer;
        DeviceRecord& device = printer.device();
        device.enabled.Assign(FlagId::AccessManagementAddin, !sample.takesAddIn);
        const ScriptedDevice scripted(std::string(device::ColourDeviceDescription()) + sample.answer);
        REQUIRE(printer.configuration.RetrieveDeviceSettings(nullptr, false));
        CHECK(device.enabled.has(FlagId::AccessManagementAddin) == sample.takesAddIn);
    }
    // An administrator's choice stays.
    Printer printer;
    printer.device().hidden.Set(FlagId::AccessManagementAddin);
    printer.device().enabled.Set(FlagId::AccessManagementAddin);
    const ScriptedDevice scripted(device::ColourDeviceDescription());
    REQUIRE(printer.configuration.RetrieveDeviceSettings(nullptr, false));
    CHECK(printer.device().enabled.has(FlagId::AccessManagementAddin));
}

TEST_CASE("the model name asked over SNMP tells whether the device is the maker's") {
    const ImportRedirect monitor(ModuleHandle(), "XcvDataW", PortMonitorWithAddress);
    Printer printer;
    bool makers = false;
    {
        const ScriptedDevice scripted("snmp .1.3.6.1.2.1.1.1.0 = text Other Laser 40\n");
        CHECK(printer.configuration.GetDeviceModelNameBySnmp(makers) == "Other Laser 40");
        CHECK_FALSE(makers);
    }
    {
        // The maker's identity object answers with no text: no name, but the device is the maker's.
        const ScriptedDevice scripted("snmp .1.3.6.1.4.1.47213.1.1.1.0 = text \n");
        CHECK_FALSE(printer.configuration.GetDeviceModelNameBySnmp(makers));
        CHECK(makers);
    }
    CHECK_FALSE(printer.configuration.GetDeviceModelNameBySnmp(makers));
}

TEST_CASE("a retrieval forgets the custom profiles of the former device, which takes none of its own") {
    Printer printer;
    DeviceRecord& device = printer.device();
    device.enabled.Set(FlagId::DownloadCustomProfile);
    REQUIRE(printer.printer.SetPrinterDataBinary(L"DLCustomProfileList", Bytes(4096, std::byte{'n'})));
    const ScriptedDevice scripted(device::ColourDeviceDescription());
    REQUIRE(printer.configuration.RetrieveDeviceSettings(nullptr, false));
    CHECK_FALSE(device.enabled.has(FlagId::DownloadCustomProfile));
    CHECK_FALSE(printer.printer.GetPrinterDataValue(L"DLCustomProfileList"));
}

TEST_CASE("a retrieval keeps the names of the custom profiles that a device of the Rovk family holds") {
    Printer printer;
    const std::string profiles =
        "\\Printer.Velmo.Qox.Device.FirmwareVersion_Binary:Data = bytes 00 01 15 03 10 04 52 4F 56 4B 00 00 00 00 00 "
        "00\n"
        "\\Printer.Velmo.Qox.Resource.CustomDownloadProfile.CustomProfileEntry.0:CodeSet = int 3\n"
        "\\Printer.Velmo.Qox.Resource.CustomDownloadProfile.CustomProfileEntry.0:State = int 2\n"
        "\\Printer.Velmo.Qox.Resource.CustomDownloadProfile.CustomProfileEntry.0:NameCode = int 106\n"
        "\\Printer.Velmo.Qox.Resource.CustomDownloadProfile.CustomProfileEntry.0:Name = text Vivid\n";
    const ScriptedDevice scripted(std::string(device::ColourDeviceDescription()) + profiles);
    REQUIRE(printer.configuration.RetrieveDeviceSettings(nullptr, false));
    CHECK(printer.device().enabled.has(FlagId::DownloadCustomProfile));
    const auto names = ReadCustomProfileNames(printer.context->printer());
    REQUIRE(names.size() == 1);
    CHECK(names.front() == L"Vivid");
}

IccProfile ResidentProfile(std::string_view name, uint8_t usedFlag, uint8_t codeSet, uint32_t option = 0) {
    IccProfile profile{.entry = {.usedFlag = usedFlag,
                                 .colorSpace = 3,
                                 .resourceState = 2,
                                 .codeSet = codeSet,
                                 .originalNameSwitch = option}};
    std::ranges::copy(name, profile.entry.name.begin());
    return profile;
}

DownloadProfileRow StoredProfile(int16_t id, std::wstring_view name) {
    DownloadProfileRow row{.id = id};
    std::ranges::copy(name, row.name.begin());
    return row;
}

std::vector<std::pair<int16_t, std::wstring>> StoredProfiles(const velmo::Printer& printer) {
    std::vector<std::pair<int16_t, std::wstring>> rows;
    for (const DownloadProfileRow& row : ReadDownloadProfileRows(printer)) {
        rows.emplace_back(row.id, std::wstring(FieldText(row.name)));
    }
    return rows;
}

TEST_CASE("the downloaded profiles that the device offers keep their ids; new ones take free ids") {
    const Printer printer;
    const velmo::Printer& data = printer.context->printer();
    const DownloadProfileRow stored[] = {StoredProfile(1, L"Gone"), StoredProfile(2, L"Proof"),
                                         StoredProfile(3, L"Matte")};
    REQUIRE(data.SetPrinterDataBinary(kDownloadProfileNamesValue, std::as_bytes(std::span(stored))));

    DeviceInformationRecord record;
    record.iccProfiles = {
        ResidentProfile("Matte", 5, 3), ResidentProfile("Newsprint", 5, 3, 1), ResidentProfile("Proof", 5, 3, 3),
        // Not offered: another kind, another code set, an option without bit 0, not resident.
        ResidentProfile("Own", 1, 3), ResidentProfile("Locked", 5, 2), ResidentProfile("Odd", 5, 3, 2)};
    IccProfile absent = ResidentProfile("Absent", 5, 3);
    absent.entry.resourceState = 1;
    record.iccProfiles.push_back(absent);
    REQUIRE(printer.configuration.TakeDownloadProfileNames(record));
    using Rows = std::vector<std::pair<int16_t, std::wstring>>;
    CHECK(StoredProfiles(data) == Rows{{2, L"Proof"}, {3, L"Matte"}, {1, L"Newsprint"}});

    // A device that offers none leaves none.
    REQUIRE(printer.configuration.TakeDownloadProfileNames(DeviceInformationRecord{}));
    CHECK_FALSE(data.GetPrinterDataValue(kDownloadProfileNamesValue));
}

TEST_CASE("the device's resident ICC profiles are kept all, and those that may be chosen apart") {
    const Printer printer;
    const velmo::Printer& data = printer.context->printer();
    DeviceInformationRecord record;
    record.iccProfiles = {ResidentProfile("Office", 1, 0), ResidentProfile("Service", 1, 2),
                          ResidentProfile("Pending", 1, 0)};
    record.iccProfiles[0].file.nameCodeSet = 17;
    record.iccProfiles[2].entry.resourceState = 1;
    printer.configuration.LoadDeviceIccProfile(record);

    const auto nameAt = [](const Bytes& block, size_t row) {
        return std::string(FieldText(std::span(reinterpret_cast<const char*>(block.data()) + 16 + row * 136, 128)));
    };
    const Bytes all = data.GetPrinterDataValue(kIccProfileAllValue).value().data;
    CHECK(data.GetPrinterDataDword(kIccProfileAllSizeValue) == 16u + 2 * 136);
    REQUIRE(all.size() == 16 + 2 * 136);
    CHECK(LoadAt<uint16_t>(all, 0) == 256);
    CHECK(LoadAt<uint16_t>(all, 2) == 2);
    CHECK(nameAt(all, 0) == "Office");
    CHECK(LoadAt<uint32_t>(all, 16 + 132) == 17u);
    CHECK(nameAt(all, 1) == "Service");
    const Bytes offered = data.GetPrinterDataValue(kIccProfileValue).value().data;
    CHECK(data.GetPrinterDataDword(kIccProfileSizeValue) == 16u + 136);
    REQUIRE(offered.size() == 16 + 136);
    CHECK(LoadAt<uint16_t>(offered, 2) == 1);
    CHECK(nameAt(offered, 0) == "Office");

    printer.configuration.LoadDeviceIccProfile(DeviceInformationRecord{});
    CHECK(data.GetPrinterDataDword(kIccProfileAllSizeValue) == 0u);
    CHECK(data.GetPrinterDataValue(kIccProfileAllValue).value().data.size() == 4);
    CHECK(data.GetPrinterDataDword(kIccProfileSizeValue) == 0u);
    CHECK(data.GetPrinterDataValue(kIccProfileValue).value().data.size() == 4);
}

TEST_CASE("the module's function attributes switch the abilities that they decide, unless they are fixed") {
    const Printer printer;
    DeviceRecord& device = printer.device();
    device.shown.Set(ShownFlagId::Details);
    device.enabled.Set({FlagId::FrontBackCover, FlagId::StackDetail, FlagId::CopyNumbering});
    device.enabled.Clear({FlagId::InsertSheet, FlagId::ImageCompression, FlagId::SecurePrint});
    device.hidden.Set(FlagId::CopyNumbering);
    device.hidden.Clear({FlagId::InsertSheet, FlagId::FrontBackCover, FlagId::StackDetail, FlagId::ImageCompression,
                         FlagId::SecurePrint});
    auto answers = std::make_unique<DeviceInformationRecord>();
    answers->securePrintSupport = 1;

    // Over the bidirectional channel no function attributes come, and the abilities stay as the type has them.
    ApplyDeviceAnswers(ProductClass::Pcl6, *answers, {}, device);
    for (const FlagId kept : {FlagId::FrontBackCover, FlagId::StackDetail, FlagId::SecurePrint}) {
        CHECK(device.enabled.has(kept));
    }
    CHECK_FALSE(device.enabled.has(FlagId::InsertSheet));

    answers->functionAttributes = {{2284, 1}, {2173, 0}, {2426, 1}, {2301, 0}};
    ApplyDeviceAnswers(ProductClass::Pcl6, *answers, {}, device);
    CHECK(device.enabled.has(FlagId::InsertSheet));
    CHECK(device.enabled.has(FlagId::ImageCompression));  // the second of its two attributes
    CHECK_FALSE(device.enabled.has(FlagId::FrontBackCover));
    CHECK_FALSE(device.enabled.has(FlagId::StackDetail));  // not answered
    CHECK(device.enabled.has(FlagId::CopyNumbering));      // fixed by the administrator
}

TEST_CASE("the device's other answers and its model family decide the abilities of the rules that read them") {
    using Answer = void (*)(DeviceInformationRecord&);
    struct Case {
        const char* rule;
        Answer answer;
        DeviceCategory family;
        FlagId flag;
        bool typeHasIt;
        bool deviceHasIt;
    };
    using enum DeviceCategory;
    const Answer nothing = [](DeviceInformationRecord&) {};
    const Answer anyAttribute = [](DeviceInformationRecord& a) { a.functionAttributes = {{2000, 1}}; };
    const Case cases[] = {
        {"secure print jobs", [](DeviceInformationRecord& a) { a.jobEncryption[2] = {.count = 2, .rows = {5, 6}}; },
         OfficeMfp, FlagId::SecurePrint, false, true},
        {"other protected jobs",
         [](DeviceInformationRecord& a) {
             a.jobEncryption[1] = {.count = 1, .rows = {6}};
             a.jobEncryption[2] = {.count = 1, .rows = {5}};
         },
         OfficeMfp, FlagId::SecurePrint, true, false},
        {"secure print answered", [](DeviceInformationRecord& a) { a.securePrintSupport = 1; }, OfficeMfp,
         FlagId::SecurePrint, false, true},
        {"compact family", nothing, CompactMfp, FlagId::LowEndDevice, false, true},
        {"Tessaro family", nothing, TessaroDefault, FlagId::LowEndDevice, false, true},
        {"office family", nothing, OfficeMfp, FlagId::LowEndDevice, true, false},
        {"printers rotate", nothing, Printer, FlagId::DriverRotate, false, true},
        {"compact devices rotate", nothing, CompactMfp, FlagId::DriverRotate, false, true},
        {"office devices do not", nothing, OfficeMfp, FlagId::DriverRotate, true, false},
        {"nor those of no family", nothing, None, FlagId::DriverRotate, true, false},
        {"secured TQLA", nothing, OfficeMfp, FlagId::TqlaSecured, false, true},
        {"attributes clear the colour system first", anyAttribute, Printer, FlagId::TrueCms, true, false},
        {"and the job note", anyAttribute, Printer, FlagId::JobNote, true, false},
        {"which no attributes leave", nothing, Printer, FlagId::JobNote, true, true},
        {"booklets of a printer", [](DeviceInformationRecord& a) { a.functionAttributes = {{2176, 1}}; }, Printer,
         FlagId::DeviceBooklet, false, true},
        {"not of another family", [](DeviceInformationRecord& a) { a.functionAttributes = {{2176, 1}}; }, OfficeMfp,
         FlagId::DeviceBooklet, false, false},
        {"which keeps its type's", [](DeviceInformationRecord& a) { a.functionAttributes = {{2176, 0}}; }, OfficeMfp,
         FlagId::DeviceBooklet, true, true},
        {"image process of a printer", [](DeviceInformationRecord& a) { a.functionAttributes = {{2305, 1}}; }, Printer,
         FlagId::SpecialImageProcess, false, true},
        {"not of another family", [](DeviceInformationRecord& a) { a.functionAttributes = {{2305, 1}}; }, OfficeMfp,
         FlagId::SpecialImageProcess, false, false},
        {"the same attribute's toner volume", [](DeviceInformationRecord& a) { a.functionAttributes = {{2305, 1}}; },
         OfficeMfp, FlagId::TonerVolumeForColor, false, true},
        {"fixed colour of a compact device", [](DeviceInformationRecord& a) { a.functionAttributes = {{2104, 1}}; },
         CompactMfp, FlagId::FixColor, false, true},
        {"and of a printer", [](DeviceInformationRecord& a) { a.functionAttributes = {{2104, 1}}; }, Printer,
         FlagId::FixColor, false, true},
        {"not of an office device", [](DeviceInformationRecord& a) { a.functionAttributes = {{2104, 0}}; }, OfficeMfp,
         FlagId::FixColor, true, true},
    };
    const auto apply = [](const Case& sample, auto adjust) {
        auto answers = std::make_unique<DeviceInformationRecord>();
        sample.answer(*answers);
        auto device = std::make_unique<DeviceRecord>();
        device->category = sample.family;
        device->colorClass = ColorClass::Color;
        device->shown.Set(ShownFlagId::Details);
        device->enabled.Assign(sample.flag, sample.typeHasIt);
        adjust(*device);
        ApplyCapabilityFlags(*answers, ModelFamilyKindsOf(*device), *device);
        return device->enabled.has(sample.flag);
    };
    for (const Case& sample : cases) {
        CAPTURE(sample.rule);
        CHECK(apply(sample, [](DeviceRecord&) {}) == sample.deviceHasIt);
        // A flag that the administrator fixed, and a type that does not show the device's details, keep the type's.
        CHECK(apply(sample, [&](DeviceRecord& device) { device.hidden.Set(sample.flag); }) == sample.typeHasIt);
        CHECK(apply(sample, [](DeviceRecord& device) { device.shown.Clear(ShownFlagId::Details); }) ==
              sample.typeHasIt);
    }
    // Fixed colour is for colour devices, and not for those held to monochrome.
    const Case colour = cases[std::size(cases) - 2];
    CHECK_FALSE(apply(colour, [](DeviceRecord& device) { device.colorClass = ColorClass::Mono; }));
    CHECK_FALSE(apply(colour, [](DeviceRecord& device) { device.enabled.Set(FlagId::SpecialMonochrome); }));
}

TEST_CASE("a device of a family other than the printers' is a multifunction device where its type allows that") {
    struct Case {
        DeviceCategory family;
        std::vector<ShownFlagId> shown;
        DeviceKind kind;
    };
    using enum DeviceCategory;
    const std::vector both{ShownFlagId::DeviceKind, ShownFlagId::DeviceKindSfp, ShownFlagId::DeviceKindMfp};
    const Case cases[] = {
        {Printer, both, DeviceKind::Sfp},
        {OfficeMfp, both, DeviceKind::Mfp},
        {None, both, DeviceKind::Mfp},
        {OfficeMfp, {ShownFlagId::DeviceKind, ShownFlagId::DeviceKindSfp}, DeviceKind::Sfp},
        {Printer, {ShownFlagId::DeviceKind, ShownFlagId::DeviceKindMfp}, DeviceKind::Mfp},
    };
    for (const Case& sample : cases) {
        CAPTURE(&sample - cases);
        auto device = std::make_unique<DeviceRecord>();
        device->category = sample.family;
        device->kind = DeviceKind::Sfp;
        for (const ShownFlagId area : sample.shown) device->shown.Set(area);
        ApplyDeviceAnswers(ProductClass::Pcl6, *std::make_unique<DeviceInformationRecord>(), {}, *device);
        CHECK(device->kind == sample.kind);
    }
}

TEST_CASE("a retrieval from a colour device keeps the profiles that it offers for printing") {
    Printer printer;
    const ScriptedDevice scripted(device::ColourDeviceDescription());
    REQUIRE(printer.configuration.RetrieveDeviceSettings(nullptr, false));
    REQUIRE(printer.device().isColor());
    using Rows = std::vector<std::pair<int16_t, std::wstring>>;
    CHECK(StoredProfiles(printer.printer) == Rows{{1, L"Proof coated"}});
}

TEST_CASE("each outcome of a query shows its one message, and only success is true") {
    struct Row {
        int32_t status;
        uint32_t deviceCode;
        int message;
    };
    constexpr Row kRows[] = {
        {0, 0, 1018},          {0, 0xC0528004, 1017}, {0, 0xC021000F, 1017}, {0, 0xC0310017, 1017},
        {0, 0xC052000C, 1017}, {0, 0xC031000C, 1012}, {0, 0xC098800E, 1012}, {0, 0xC0988036, 1016},
        {0, 0xC09884C9, 1016}, {0, 0xC098B001, 1137}, {0, 0x80000000, 1015}, {-28, 0, 1137},
        {-26, 0, 1011},        {-21, 5, 1011},        {-20, 0, 1015},        {-27, 0, 1015},
        {-11, 0, 1012},        {-2, 0, 1015},         {-1, 7, 1015},
    };
    const TestPrinter printer{DeviceModel::Colour};
    const auto context = MakeTestContext(printer, kDeviceSheetRequest);
    const PCConfiguration configuration(*context);
    const ScriptedMessages messages;
    for (const Row& row : kRows) {
        CAPTURE(row.status);
        CAPTURE(row.deviceCode);
        messages.shown.clear();
        const RetrievalResult result{row.status, row.deviceCode};
        CHECK(configuration.ShowDeviceResultMessage(GetDesktopWindow(), result) == (row.message == 1018));
        REQUIRE(messages.shown.size() == 1);
        CHECK(messages.shown[0].text == context->text(FindMessageRow(MessageId{row.message})->text));
    }
}

TEST_CASE("the forms that the device keeps are asked with its model, and the outcome is shown") {
    const TestPrinter printer{DeviceModel::Colour};
    const auto context = MakeTestContext(printer, kDeviceSheetRequest);
    context->device().enabled.Set(FlagId::GenericCompatible);
    PCConfiguration configuration(*context);
    const ScriptedMessages messages;
    const auto shown = [&] {
        REQUIRE(messages.shown.size() == 1);
        return messages.shown[0].text;
    };
    const auto textOf = [&](MessageId id) { return context->text(FindMessageRow(id)->text); };
    auto record = std::make_unique<DeviceInformationRecord>();
    {
        const ScriptedDevice scripted(
            "\\Printer.Velmo.Qox.Device:DeviceModelName = text Velmo C500\n"
            "\\Printer.Velmo.Qox.Resource.Form.FormEntry.2:NameString = text Letterhead\n"
            "\\Printer.Velmo.Qox.Resource.Form.FormEntry.2:FileListHandles = bytes 00 00 00 09\n"
            "image 9 = 3\n");
        CHECK(configuration.GetDeviceFormInformation(GetDesktopWindow(), *record));
        CHECK(FieldText(record->modelName) == "Velmo C500");
        // The device numbers its entries; this one is its third.
        REQUIRE(record->forms.size() == 3);
        CHECK(FieldText(record->forms[2].name) == "Letterhead");
        CHECK(record->forms[2].imageType == 3);  // of its file 9
        CHECK(shown() == textOf(MessageId::DeviceStatusReceived));
    }
    // A device that names no model has no forms to give; a PCL6 driver tells of its overlays.
    messages.shown.clear();
    record = std::make_unique<DeviceInformationRecord>();
    {
        const ScriptedDevice scripted("\\Printer.Velmo.Qox.Resource.Form.FormEntry.2:NameString = text Letterhead\n");
        CHECK_FALSE(configuration.GetDeviceFormInformation(GetDesktopWindow(), *record));
        CHECK(record->forms.empty());
        CHECK(shown() == textOf(MessageId::OverlayFormsNotReceived));
    }
    messages.shown.clear();
    CHECK_FALSE(configuration.GetDeviceFormInformation(GetDesktopWindow(), *record));
    CHECK(shown() == textOf(MessageId::OverlayFormsNotReceived));
}

TEST_CASE("a device of the basic type is asked over the channel even where the user has not set it to be") {
    const TestPrinter printer{DeviceModel::Colour};
    const auto context = MakeTestContext(printer, kDeviceSheetRequest);
    context->device().enabled.Set(FlagId::GenericCompatible);
    REQUIRE_FALSE(context->device().enabled.has(FlagId::UseBidi));
    PCConfiguration configuration(*context);
    const ScriptedDevice scripted(device::ColourDeviceDescription());

    CHECK(configuration.GetDeviceModelName(nullptr) == "Velmo C500");
    CHECK(configuration.EnsureBidiManager() != nullptr);
    CHECK_FALSE(scripted.requests().empty());
}

TEST_CASE("without a device, or with one that names no model, the record stays as it was") {
    const char* descriptions[] = {nullptr, "bind = none\n", "exchange = fails\n",
                                  "\\Printer.Velmo.Qox.Device.DuplexUnit_Binary:Data = bytes 01 01 01\n"};
    for (const char* description : descriptions) {
        CAPTURE(description);
        Printer printer;
        const auto before = std::make_unique<DeviceRecord>(printer.device());
        std::optional<ScriptedDevice> scripted;
        if (description) scripted.emplace(description);
        CHECK_FALSE(printer.configuration.RetrieveDeviceSettings(nullptr, false));
        CHECK_FALSE(printer.configuration.GetDeviceModelName(nullptr));
        CHECK(std::memcmp(before.get(), &printer.device(), sizeof(DeviceRecord)) == 0);
    }
}

TEST_CASE("the model name is asked alone") {
    Printer printer;
    {
        ScriptedDevice scripted("\\Printer.Velmo.Qox.Device:DeviceModelName = text Velmo M200\n");
        CHECK(printer.configuration.GetDeviceModelName(nullptr) == "Velmo M200");
    }
    // A name that the callers' 64-byte fields cannot hold with its end is no answer.
    for (const size_t length : {63, 64}) {
        const std::string name(length, 'M');
        ScriptedDevice scripted("\\Printer.Velmo.Qox.Device:DeviceModelName = text " + name + "\n");
        CHECK(printer.configuration.GetDeviceModelName(nullptr) == (length == 63 ? std::optional(name) : std::nullopt));
    }
}

TEST_CASE("the finishing scan finds trimmers by how often the device lists them") {
    struct Case {
        std::vector<uint32_t> values;
        bool trimmer;
    };
    const Case cases[] = {{{16, 8, 8}, true}, {{8}, true}, {{8, 8}, false}, {{16, 8}, false}};
    for (const Case& sample : cases) {
        auto answers = std::make_unique<DeviceInformationRecord>();
        answers->finishingUnits.count = 1;
        auto& functions = answers->finishingUnits.rows[0].functions;
        functions.count = 1;
        for (const uint32_t value : sample.values) {
            auto& values = functions.rows[0].values;
            values.rows[values.count++].kind = value;
        }
        DeviceRecord device{};
        device.shown.Set(ShownFlagId::ForeTrimmer);
        ApplyFunctionSettings(ProductClass::Pcl6, *answers, device);
        CHECK(device.finishing.has(Finishing::ForeTrimmer) == sample.trimmer);
    }
}

template <typename Row, size_t Capacity>
Row& AddRow(CappedList<Row, Capacity>& list) {
    return list.rows.at(list.count++);
}

TEST_CASE("each finishing value sets what it names and no other, and a Z fold without its own kind is no C fold") {
    // One finishing function of `kind` with these values; the device shows the stapler, the saddle stitcher, the
    // puncher and the fold unit, and had all of them before.
    const auto apply = [](uint32_t kind, std::initializer_list<uint32_t> values) {
        auto answers = std::make_unique<DeviceInformationRecord>();
        FinishingFunctionEntry& function = AddRow(AddRow(answers->finishingUnits).functions);
        function.id = kind;
        for (const uint32_t value : values) AddRow(function.values).kind = value;
        DeviceRecord device{};
        device.shown.Set({ShownFlagId::Staple, ShownFlagId::SaddleStitch, ShownFlagId::Puncher, ShownFlagId::FoldUnit,
                          ShownFlagId::CzFold, ShownFlagId::ZFold});
        device.finishing.Set({Finishing::Staple, Finishing::SaddleStitch, Finishing::Punch, Finishing::Fold});
        ApplyFunctionSettings(ProductClass::Pcl6, *answers, device);
        return device;
    };
    const DeviceRecord saddle = apply(1, {2});
    CHECK(saddle.finishing.has(Finishing::SaddleStitch));
    CHECK_FALSE(saddle.finishing.has(Finishing::Punch));
    CHECK_FALSE(saddle.finishing.has(Finishing::Staple));
    CHECK_FALSE(saddle.finishing.has(Finishing::Fold));
    CHECK_FALSE(apply(1, {1}).finishing.has(Finishing::SaddleStitch));

    // A fold unit of kind 5 that lists 12 folds Z and C; one that lists 11 alone folds Z, and the C fold goes.
    const DeviceRecord both = apply(5, {11, 12});
    CHECK(both.finishing.has(Finishing::Fold));
    CHECK(both.foldKinds.hasAll({FoldKind::Z, FoldKind::C}));
    const DeviceRecord zOnly = apply(5, {11});
    CHECK(zOnly.foldKinds.has(FoldKind::Z));
    CHECK_FALSE(zOnly.foldKinds.has(FoldKind::C));
}

TEST_CASE("the device's authentication types choose how users are managed") {
    using enum ManagementMode;
    struct Case {
        uint32_t mustAuthenticate;
        uint32_t level;
        std::vector<uint32_t> types;  // values of kind 1
        bool byDepartmentShown;
        bool byUserShown;
        Flags<ManagementMode> mode;
        bool switchesOn;
    };
    const Case cases[] = {
        {0, 4, {1, 2, 4}, true, true, Department, true},  // all three ways, a type that shows departments
        {0, 4, {1, 2, 4}, false, false, Off, false},
        {0, 4, {4}, true, true, User, true},  // only the second way of authentication
        {0, 4, {4}, true, false, Off, false},
        {0, 4, {3}, true, true, Off, false},  // a way the driver does not offer
        {0, 4, {1}, true, true, Department, true},
        {0, 3, {}, true, true, Off, false},         // no management level that the driver knows
        {1, 4, {1, 2, 4}, true, true, User, true},  // users must authenticate: the types are not asked
        {1, 4, {}, true, false, Off, false},
    };
    for (const Case& sample : cases) {
        CAPTURE(&sample - cases);
        auto answers = std::make_unique<DeviceInformationRecord>();
        answers->userMustAuthenticate = sample.mustAuthenticate;
        answers->userManagementLevel = sample.level;
        for (const uint32_t value : sample.types) AddRow(answers->authenticationTypes) = {1, value};
        AddRow(answers->authenticationTypes) = {2, 4};  // another kind says nothing
        auto device = std::make_unique<DeviceRecord>();
        device->shown.Set(ShownFlagId::DepartmentAllowPin);
        if (sample.byDepartmentShown) device->shown.Set(ShownFlagId::ManagementByDepartment);
        if (sample.byUserShown) device->shown.Set(ShownFlagId::ManagementByUser);
        device->management = Department;
        device->accounts.departmentAllowPin = device->accounts.userAllowPin = 1;
        ApplyDeviceAnswers(ProductClass::Pcl6, *answers, {}, *device);
        CHECK(device->management == sample.mode);
        CHECK(device->accounts.departmentAllowPin == (sample.switchesOn ? 1u : 0u));
        CHECK(device->accounts.userAllowPin == (sample.switchesOn ? 1u : 0u));
    }

    // A type that does not show the management keeps its own.
    auto answers = std::make_unique<DeviceInformationRecord>();
    auto device = std::make_unique<DeviceRecord>();
    device->management = User;
    ApplyDeviceAnswers(ProductClass::Pcl6, *answers, {}, *device);
    CHECK(device->management == User);
}

TEST_CASE("the saddle fold, the professional puncher and the point-counting units follow the finisher's answers") {
    const auto controller = [](DeviceInformationRecord& answers, uint32_t version) {
        FirmwareEntry& entry = AddRow(answers.firmware);
        entry.id = 21;
        entry.number = version;
    };
    SUBCASE("saddle fold") {
        struct Case {
            std::vector<std::pair<uint32_t, uint32_t>> functions;  // kind, value
            uint32_t version;
            bool enabled;
            SaddleFoldKind kind;
        };
        const Case cases[] = {
            {{{2, 2}, {2, 12}}, 700, true, SaddleFoldKind::VAndCFold},
            {{{3, 2}}, 771, true, SaddleFoldKind::VFold},
            {{{3, 2}}, 770, false, SaddleFoldKind::Off},
            {{{2, 12}}, 800, false, SaddleFoldKind::Off},  // no saddle stitcher
        };
        for (const Case& sample : cases) {
            CAPTURE(&sample - cases);
            auto answers = std::make_unique<DeviceInformationRecord>();
            FinishingUnitEntry& unit = AddRow(answers->finishingUnits);
            for (const auto& [kind, value] : sample.functions) {
                FinishingFunctionEntry& function = AddRow(unit.functions);
                function.id = kind;
                AddRow(function.values).kind = value;
            }
            controller(*answers, sample.version);
            auto device = std::make_unique<DeviceRecord>();
            device->enabled.Set(FlagId::SaddleFold);
            ApplyDeviceAnswers(ProductClass::Pcl6, *answers, {}, *device);
            CHECK(device->enabled.has(FlagId::SaddleFold) == sample.enabled);
            CHECK(device->details.saddleFold == sample.kind);
        }
    }
    SUBCASE("professional puncher") {
        auto answers = std::make_unique<DeviceInformationRecord>();
        FinishingFunction2Entry& function = AddRow(AddRow(answers->finishingUnits2).functions);
        FinishingItem2& puncher = AddRow(function.items);
        puncher.id = 14;
        for (const uint32_t value : {4u, 12u}) AddRow(puncher.subItems).first = value;
        FinishingItem2& other = AddRow(function.items);
        other.id = 3;
        for (const uint32_t value : {5u, 11u}) AddRow(other.subItems).first = value;
        answers->dieName.detailInfo = 4;
        answers->dieName.code = static_cast<uint32_t>(DeviceCharset::Utf8);
        const std::string die = "Crease die \xC3\xA9t\xC3\xA9 long";
        std::ranges::copy(die, answers->dieName.text.begin());

        for (const uint32_t version : {789u, 790u}) {
            CAPTURE(version);
            answers->firmware = {};
            controller(*answers, version);
            auto device = std::make_unique<DeviceRecord>();
            device->shown.Set(ShownFlagId::ProPuncher);
            ApplyDeviceAnswers(ProductClass::Pcl6, *answers, {}, *device);
            CHECK(device->punchKinds.has(PunchKind::ProPuncher));
            CHECK(device->enabled.has(FlagId::DoublePunch));
            CHECK(device->details.doublePunch ==
                  (version >= 790 ? DoublePunchKind::SaddlePunch : DoublePunchKind::DoublePunch));
            CHECK(device->enabled.has(FlagId::SaddleCFoldMicroAdjust));
            CHECK(device->enabled.has(FlagId::Crease));
            CHECK(device->details.crease == DetailMode::Mode2);
            CHECK_FALSE(device->enabled.has(FlagId::Perforation));
            CHECK(std::wstring_view(device->dieName, std::size(device->dieName)) == L"Crease die \u00e9t\u00e9");
        }

        // Without the puncher shown, nothing of it is taken, and what the administrator fixed stays.
        auto device = std::make_unique<DeviceRecord>();
        device->hidden.Set(FlagId::Crease);
        device->enabled.Set(FlagId::Crease);
        ApplyDeviceAnswers(ProductClass::Pcl6, *answers, {}, *device);
        CHECK_FALSE(device->punchKinds.has(PunchKind::ProPuncher));
        CHECK_FALSE(device->enabled.has(FlagId::DoublePunch));
        CHECK(device->enabled.has(FlagId::Crease));
        CHECK(device->dieName[0] == L'\0');
    }
    SUBCASE("point-counting units") {
        struct Case {
            std::vector<std::array<uint32_t, 4>> units;  // kind, two sub-kinds, capacity
            uint32_t capacity;
            bool counts;
        };
        const Case cases[] = {
            {{{2, 4, 4, 0x1000}, {2, 4, 3, 0x2000}, {1, 4, 4, 0x4000}, {2, 4, 4, 0x500}}, 0x1500, true},
            {{{2, 4, 4, 0x30000}, {2, 4, 4, 0x30000}}, 0x60000, false},
            {{}, 0, false},
        };
        for (const Case& sample : cases) {
            CAPTURE(&sample - cases);
            auto answers = std::make_unique<DeviceInformationRecord>();
            for (const auto& [kind, first, second, capacity] : sample.units) {
                OptionalUnitDescription& unit = AddRow(answers->optionalUnits);
                unit.id = kind;
                unit.numbers = {first, second, capacity, 0};
            }
            auto device = std::make_unique<DeviceRecord>();
            device->shown.Set(ShownFlagId::Details);
            device->unitCapacity = 7;
            ApplyDeviceAnswers(ProductClass::Pcl6, *answers, {}, *device);
            CHECK(device->unitCapacity == sample.capacity);
            CHECK(device->enabled.has(FlagId::DeviceCountPoints) == sample.counts);
        }
    }
}

TEST_CASE("trays tell the basic tray, the option cassettes and the decks") {
    struct Tray {
        uint32_t kind;
        uint32_t source;
        uint32_t sheets = 0;
    };
    struct Case {
        std::vector<Tray> trays;
        FeedOption basic;
        FeedOption cassettes;
        FeedOption deck;
        DeviceCategory family = DeviceCategory::Printer;
    };
    const Case cases[] = {
        {{{1, 102}, {1, 142}}, FeedOption::BaseDecks2Cassettes2, FeedOption::None, FeedOption::None},
        {{{1, 142}, {1, 102}}, FeedOption::BaseDecks2Cassettes2, FeedOption::None, FeedOption::None},
        {{{1, 101}, {1, 121}, {1, 122}}, FeedOption::BaseCassettes1, FeedOption::Cassettes2, FeedOption::None},
        // The other families stand on pedestals rather than cassettes, where the type offers both.
        {{{1, 101}, {1, 121}, {1, 122}},
         FeedOption::BaseCassettes1,
         FeedOption::Pedestal2,
         FeedOption::None,
         DeviceCategory::OfficeMfp},
        {{{1, 101}, {1, 121}, {1, 122}, {1, 123}},
         FeedOption::BaseCassettes1,
         FeedOption::Pedestal3,
         FeedOption::None,
         DeviceCategory::OfficeMfp},
        {{{1, 101}, {1, 121, 500}}, FeedOption::BaseCassettes1, FeedOption::Cassettes1, FeedOption::None},
        {{{1, 101}, {1, 121, 500}},
         FeedOption::BaseCassettes1,
         FeedOption::Pedestal1,
         FeedOption::None,
         DeviceCategory::None},
        {{{1, 101}, {1, 121, 2450}}, FeedOption::BaseCassettes1, FeedOption::LargePedestal, FeedOption::None},
        {{{3, 161}}, FeedOption::NoBaseTray, FeedOption::None, FeedOption::PaperDeck},
        {{{6, 161}}, FeedOption::NoBaseTray, FeedOption::None, FeedOption::PaperDeckLite},
        // The pod deck outranks the paper deck that came before it.
        {{{3, 161}, {1, 162}}, FeedOption::NoBaseTray, FeedOption::None, FeedOption::PodDeck},
        // Decks of 6,000 sheets in all are the multi-deck; fewer are no deck of their own.
        {{{3, 161, 3000}, {1, 163, 3000}}, FeedOption::NoBaseTray, FeedOption::None, FeedOption::MultiDeck},
        {{{1, 163, 500}}, FeedOption::NoBaseTray, FeedOption::None, FeedOption::None},
    };
    for (const Case& sample : cases) {
        CAPTURE(&sample - cases);
        auto answers = std::make_unique<DeviceInformationRecord>();
        for (const Tray& source : sample.trays) {
            UnitDescription& tray = answers->trays.rows[answers->trays.count++];
            tray.kind = source.kind;
            tray.value = source.sheets;
            tray.items.rows[tray.items.count++] = source.source;
        }
        auto device = std::make_unique<DeviceRecord>();
        device->category = sample.family;
        device->shown.Set(ShownFlagId::PaperSourceDetails);
        device->engineSpeed = 7;
        ApplyDeviceAnswers(ProductClass::Pcl6, *answers, {}, *device);
        CHECK(device->feed.basicTray.option == sample.basic);
        CHECK(device->feed.optionCassette.option == sample.cassettes);
        CHECK(device->feed.optionDeck.option == sample.deck);
        CHECK(device->feed.envelopeFeeder.option == FeedOption::None);
        // A device that names no engine speed has none.
        CHECK(device->engineSpeed == 0);
    }

    // An envelope feeder is the unit of its own id.
    auto answers = std::make_unique<DeviceInformationRecord>();
    UnitDescription& feeder = answers->trays.rows[answers->trays.count++];
    feeder.items.rows[feeder.items.count++] = 6;
    auto device = std::make_unique<DeviceRecord>();
    device->shown.Set(ShownFlagId::PaperSourceDetails);
    ApplyDeviceAnswers(ProductClass::Pcl6, *answers, {}, *device);
    CHECK(device->feed.envelopeFeeder.option == FeedOption::Fitted);
}

TEST_CASE("a refresh asks for the file boxes only of a device that takes interrupting jobs into them") {
    const struct {
        const char* pairs;
        bool asked;
    } cases[] = {
        {"01 03 01", true}, {"02 04 00 03 01", true}, {"01 03 00", false}, {"01 01 03", false}, {"00 03 01", false},
    };
    for (const auto& c : cases) {
        CAPTURE(c.pairs);
        Printer printer;
        const ScriptedDevice scripted(
            std::string("\\Printer.Velmo.Qox.Printer.Capability.InterruptPrint_Binary:Data = bytes ") + c.pairs +
            "\n\\Printer.Velmo.Qox.FileBox.FileBoxEntry.0:Number = int 4\n"
            "\\Printer.Velmo.Qox.FileBox.FileBoxEntry.0:NameString = text Drafts\n");
        printer.configuration.RefreshMailBoxInfo(nullptr);
        const bool asked = std::ranges::any_of(scripted.requests(), [](const device::ReceivedRequest& request) {
            return request.schema.starts_with(L"\\Printer.Velmo.Qox.FileBox");
        });
        CHECK(asked == c.asked);
        CHECK(FieldText(printer.configuration.mailBoxInfo().names[4]) == (c.asked ? "Drafts" : ""));
    }
}

TEST_CASE("the record's interrupt-print pairs tell whether the device has file boxes to ask for") {
    CHECK_FALSE(PCConfiguration::IsInterruptPrintPairPresent(nullptr));
    auto record = std::make_unique<DeviceInformationRecord>();
    record->interruptPrint = {.count = 2, .rows = {BytePair{1, 3}, BytePair{3, 0}}};
    CHECK_FALSE(PCConfiguration::IsInterruptPrintPairPresent(record.get()));
    record->interruptPrint = {.count = 2, .rows = {BytePair{4, 0}, BytePair{3, 1}}};
    CHECK(PCConfiguration::IsInterruptPrintPairPresent(record.get()));
    // Only the pairs that the count covers.
    record->interruptPrint.count = 1;
    CHECK_FALSE(PCConfiguration::IsInterruptPrintPairPresent(record.get()));
}

TEST_CASE("mailboxes keep their number, and proof-print flags count from the first box") {
    Printer printer;
    auto record = std::make_unique<DeviceInformationRecord>();
    const auto box = [](uint32_t number, const char* name, uint32_t kind) {
        FileBoxEntry entry{.number = number, .nameCode = 1010, .jobExecutePrint = kind};
        CopyText(entry.name, name);
        return entry;
    };
    record->fileBoxes = {box(5, "Five", 3), box(2, "Two", 3), box(120, "Far", 3), box(6, "", 0)};
    printer.configuration.TakeMailBoxInfo(record.get(), false);
    const MailBoxInfo& boxes = printer.configuration.mailBoxInfo();
    CHECK(FieldText(boxes.names[5]) == "Five");
    CHECK(FieldText(boxes.names[2]) == "Two");
    CHECK(boxes.codePages[2] == 1010);
    CHECK(boxes.proofPrint[0] == 1);  // box 5
    CHECK(boxes.proofPrint[1] == 0);  // box 6
    CHECK(std::ranges::count(boxes.proofPrint, 1) == 1);
    CHECK(printer.configuration.HasNamedMailBoxes());

    DeviceInfoCache& cache = *printer.context->userData().deviceInfo();
    const auto storedName = [&printer](size_t box) {
        std::vector<std::array<char, 66>> names(100);
        ReadSplitPrinterData(printer.printer, L"BoxName", std::as_writable_bytes(std::span(names)));
        return std::string(FieldText(names[box]));
    };
    REQUIRE(cache.Save());
    CHECK(storedName(5) == "Five");

    // Without file boxes the tables are cleared, in the printer's data too.
    printer.configuration.TakeMailBoxInfo(nullptr, false);
    CHECK(FieldText(printer.configuration.mailBoxInfo().names[5]).empty());
    CHECK_FALSE(printer.configuration.IsMailBoxInfoFromDevice());
    REQUIRE(cache.Save());
    CHECK(storedName(5).empty());
}

TEST_CASE("a new context finds the mailbox names that were stored last, by the user or for the printer") {
    Printer printer;
    CHECK_FALSE(PCConfiguration(*printer.context).HasStoredMailBoxNames());
    auto record = std::make_unique<DeviceInformationRecord>();
    record->fileBoxes.push_back({.number = 5, .nameCode = 1010});
    CopyText(record->fileBoxes[0].name, "Five");
    printer.configuration.TakeMailBoxInfo(record.get(), true);

    const PCConfiguration own(*printer.context);
    CHECK(own.HasStoredMailBoxNames());
    CHECK(FieldText(own.mailBoxInfo().names[5]) == "Five");
    CHECK(own.mailBoxInfo().codePages[5] == 1010);

    // Later tables in the printer's data win; a name that fills its field loses its last byte.
    const auto& features = printer.context->driverData().features;
    const size_t boxes = std::min<size_t>(features.highestMailbox - features.lowestMailbox + 1, 100);
    std::vector<std::array<char, 66>> names(boxes);
    names[5].fill('s');
    REQUIRE(WriteSplitPrinterData(printer.printer, L"BoxName", std::as_bytes(std::span(names))));
    REQUIRE(printer.printer.SetPrinterDataBinary(L"BoxTimeStamp", BytesOf(SYSTEMTIME{.wYear = 9000})));
    const PCConfiguration shared(*printer.context);
    CHECK(shared.HasStoredMailBoxNames());
    CHECK(FieldText(shared.mailBoxInfo().names[5]) == std::string(65, 's'));

    // Tables as old as the printer's are the user's.
    const auto path = BuildPdlKeyPath(printer.context->driverData().pdl.code, printer.printer.name(), L"MailBoxInfo");
    REQUIRE(RegistryKey::Open(HKEY_CURRENT_USER, path.value(), KEY_SET_VALUE)
                .WriteBinary(L"BoxTimeStamp", BytesOf(SYSTEMTIME{.wYear = 9000})));
    CHECK(FieldText(PCConfiguration(*printer.context).mailBoxInfo().names[5]) == "Five");
}

TEST_CASE("accounts are looked up and verified by the device, and refused") {
    Printer printer;
    ScriptedDevice scripted(device::ColourDeviceDescription());
    RetrievalResult result;
    AccountEntry account{.idText = L"777", .pin = 5678};
    REQUIRE(printer.configuration.QueryDepartmentId(account, result));
    CHECK(account.departmentId == 1234);
    printer.device().management = ManagementMode::Department;
    CHECK(printer.configuration.VerifyAccountWithDevice(account, result));
    account.pin = 5679;
    CHECK_FALSE(printer.configuration.VerifyAccountWithDevice(account, result));

    printer.device().management = ManagementMode::User;
    CHECK(printer.configuration.VerifyAccountWithDevice({.userName = L"alice", .password = L"secret"}, result));
    CHECK_FALSE(printer.configuration.VerifyAccountWithDevice({.userName = L"alice", .password = L"Secret"}, result));
    CHECK(scripted.requests().back().schema == L"\\Printer.Velmo.Qox.Service.CheckUserPasswordUA");
}

TEST_CASE("account IDs are numbers, or letters and digits") {
    CHECK(PCConfiguration::ParseAccountId(L"0042", false) == 42u);
    CHECK(PCConfiguration::ParseAccountId(L"", false) == 0u);
    CHECK_FALSE(PCConfiguration::ParseAccountId(L"4a", false));
    CHECK(PCConfiguration::ParseAccountId(L"4a", true) == 1u);
    CHECK(PCConfiguration::ParseAccountId(L"", true) == 0u);
    CHECK_FALSE(PCConfiguration::ParseAccountId(L"a-b", true));
}

}  // namespace
}  // namespace velmo
