/*
 * Checks how the calibration tables kept for a printer in the user's registry follow a scripted
 * device, first through a whole settings retrieval and then through a language-monitor session
 * used directly. The synchronisation cases store an earlier pattern, retrieve while a
 * ScriptedDevice is alive, and afterwards read the registry back, so that order has to stay. The
 * stored time, the pattern count and the first table byte together tell whether the earlier tables
 * or the device's are there. The script text is shared, and single cases cut or extend a copy of
 * it to bring about a failure.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "base/Registry.h"
#include "context/messages/MessageTable.h"
#include "device/PdlRegistry.h"
#include "device/ScriptedDevice.h"
#include "devinfo/CalibrationStore.h"
#include "devinfo/PCConfiguration.h"
#include "devinfo/module/LanguageMonitor.h"
#include "support/PageWindow.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using device::ScriptedDevice;

// The third member of SYSTEMTIME is the day of the week, so this is Tuesday, 29 December 2026,
// 10:20:30.250. The TimeStamp blobs below hold the same time as little-endian words: EA 07 is
// 0x07EA, or 2026, 1D 00 is 29 and FA 00 is 250. A change here needs the same change in both
// blobs.
constexpr SYSTEMTIME kDeviceTime{2026, 12, 2, 29, 10, 20, 30, 250};
// Has to differ from kDeviceTime, because the tests recognise an outdated store by it.
constexpr SYSTEMTIME kStoredTime{2025, 1, 3, 1, 8, 0, 0, 0};

// The main calibration (entry 1) and its companion (entry 0), with the device's one table.
constexpr std::string_view kCalibration =
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.0:Kind = int 3\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.0:Subtype = int 4\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.0:TimeStamp = blob EA 07 0C 00 02 00 1D 00 0A 00 14 00 "
    "1E 00 FA 00\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.0:InputDataDepth = int 1\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.1:Kind = int 3\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.1:Subtype = int 1\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.1:TimeStamp = blob EA 07 0C 00 02 00 1D 00 0A 00 14 00 "
    "1E 00 FA 00\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.1:InputDataDepth = int 1\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationData:LUT = blob 05 00 00 00 AA BB CC DD\n";

// The tests read PatternNum and the Pattern0 subkey below this path directly, so they check the
// stored layout itself and not just what the reading functions make of it.
std::wstring StorePath(const TestPrinter& printer) {
    return BuildPrinterRegistryPath(printer, printer.name(), L"\\Calibration\\TABLE").value();
}

/// Stores one pattern of an earlier calibration, as a former fetch left it.
void StoreEarlierPattern(const TestPrinter& printer) {
    // Eight bytes of 0x11 cannot be mistaken for the device's table, which is stored as 16 bytes
    // beginning with 0xAA.
    const CalibrationPattern pattern{.timeStamp = kStoredTime, .table = Bytes(8, std::byte{0x11})};
    REQUIRE(SaveCalibrationPattern(printer, printer.name(), pattern, 0));
    // The count is stored apart from the patterns, so it has to match the single pattern saved at
    // index 0.
    REQUIRE(SaveCalibrationPatternCount(printer, printer.name(), 1));
}

std::optional<SYSTEMTIME> StoredTime(const TestPrinter& printer) {
    return ReadStoredCalibrationTime(printer, printer.name());
}

// No stored time counts as a different time, so a missing store fails a check instead of being
// dereferenced.
bool SameTime(const std::optional<SYSTEMTIME>& time, const SYSTEMTIME& expected) {
    return time && IsSameCalibrationTime(*time, expected);
}

// The earlier store has one pattern and the device two entries, so a count of 2, the device's time
// and a longer table each show that the store was replaced.
TEST_CASE("a device that keeps calibration tables has the user's kept in step by a retrieval through the module") {
    const TestPrinter printer(DeviceModel::Colour, {DeviceInformationModuleFile()});
    const auto context = MakeTestContext(printer, kPlainRequest);
    PCConfiguration configuration(*context);
    // The case is about the route through the module; on the other route the checks below would
    // prove nothing about it.
    REQUIRE_FALSE(configuration.IsBidiRoute());
    StoreEarlierPattern(printer);
    {
        // The scripted device lives just for the retrieval. What is checked after the block comes
        // from the registry alone.
        const ScriptedDevice scripted(std::string(device::ColourDeviceDescription()) + std::string(kCalibration));
        REQUIRE(configuration.RetrieveDeviceSettings(nullptr, false));
    }
    CHECK(SameTime(StoredTime(printer), kDeviceTime));
    const RegistryKey store = RegistryKey::Open(HKEY_CURRENT_USER, StorePath(printer));
    CHECK(store.ReadDword(L"PatternNum") == 2u);
    const auto table =
        RegistryKey::Open(HKEY_CURRENT_USER, StorePath(printer) + L"\\Pattern0").ReadBytes(L"Calib_Table");
    // Stops the case here if the value is missing, since the next lines dereference it; the size
    // check likewise comes before the indexing.
    REQUIRE(table);
    REQUIRE(table->size() == 16);
    CHECK((*table)[0] == std::byte{0xAA});
}

TEST_CASE("stored tables of the device's own calibration are current: nothing is fetched, and they stay") {
    const TestPrinter printer(DeviceModel::Colour, {DeviceInformationModuleFile()});
    const auto context = MakeTestContext(printer, kPlainRequest);
    PCConfiguration configuration(*context);
    // Bears the device's own time but other bytes than the device would send. The time would read
    // the same after a needless fetch, so the byte 0x11 and the count of 1 are what prove that the
    // store was left alone.
    const CalibrationPattern pattern{.timeStamp = kDeviceTime, .table = Bytes(8, std::byte{0x11})};
    REQUIRE(SaveCalibrationPattern(printer, printer.name(), pattern, 0));
    REQUIRE(SaveCalibrationPatternCount(printer, printer.name(), 1));
    {
        const ScriptedDevice scripted(std::string(device::ColourDeviceDescription()) + std::string(kCalibration));
        REQUIRE(configuration.RetrieveDeviceSettings(nullptr, false));
        // Taken while the scripted device is still alive. The entries may be asked for, as their
        // time has to be compared, but no request may name CalibrationData.
        const auto asked = scripted.SchemasOf(BIDI_ACTION_GET);
        CHECK(std::ranges::none_of(
            asked, [](const std::wstring& schema) { return schema.find(L"CalibrationData") != std::wstring::npos; }));
    }
    CHECK(SameTime(StoredTime(printer), kDeviceTime));
    CHECK(RegistryKey::Open(HKEY_CURRENT_USER, StorePath(printer)).ReadDword(L"PatternNum") == 1u);
    const auto table =
        RegistryKey::Open(HKEY_CURRENT_USER, StorePath(printer) + L"\\Pattern0").ReadBytes(L"Calib_Table");
    REQUIRE(table);
    CHECK((*table)[0] == std::byte{0x11});
}

TEST_CASE(
    "a synchronisation that cannot read the entries or fetch the tables keeps the stored ones and says so, and "
    "the retrieval stands") {
    const TestPrinter printer(DeviceModel::Colour, {DeviceInformationModuleFile()});
    const auto context = MakeTestContext(printer, kDeviceSheetRequest);
    PCConfiguration configuration(*context);
    const std::wstring notReceived = context->text(FindMessageRow(MessageId::CalibrationNotReceived)->text);
    std::string withoutTables(kCalibration);
    // Erases from the LUT line to the end of the text. That removes just the table because its
    // line is the last one in kCalibration; a line added after it would vanish too.
    withoutTables.erase(withoutTables.find("\\Printer.Velmo.Qox.Resource.Calibration.CalibrationData:LUT"));
    // The entries are listed, but the device does not answer the main one's subtype when they are read.
    const std::string unreadEntry =
        std::string(kCalibration) + "refuses = \\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.1:Subtype\n";
    for (const std::string& description : {withoutTables, unreadEntry}) {
        CAPTURE(description);
        // Stored anew in each round, so that the second description does not depend on what the
        // first left behind.
        StoreEarlierPattern(printer);
        // Created in each round, so the expected count of one message holds for that round alone.
        const ScriptedMessages messages;
        {
            const ScriptedDevice scripted(std::string(device::ColourDeviceDescription()) + description);
            // The retrieval succeeds although the calibration step fails; the failure shows in the
            // message instead. Unlike the other cases, this one passes a window.
            CHECK(configuration.RetrieveDeviceSettings(GetDesktopWindow(), false));
        }
        CHECK(std::ranges::count(messages.shown, notReceived, &ScriptedMessages::Box::text) == 1);
        CHECK(SameTime(StoredTime(printer), kStoredTime));
        CHECK(RegistryKey::Open(HKEY_CURRENT_USER, StorePath(printer)).ReadDword(L"PatternNum") == 1u);
    }
}

TEST_CASE("a device whose main calibration bears no time has the stored tables left as they are") {
    const TestPrinter printer(DeviceModel::Colour, {DeviceInformationModuleFile()});
    const auto context = MakeTestContext(printer, kPlainRequest);
    PCConfiguration configuration(*context);
    StoreEarlierPattern(printer);
    // The stored time differs from the device's, yet the device has not calibrated itself since.
    std::string description(kCalibration);
    // Has to equal the script's line to the byte, with its line end. Entry 0 bears the same time,
    // but its index differs, so the search finds entry 1.
    const std::string mainTime =
        "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.1:TimeStamp = blob EA 07 0C 00 02 00 1D 00 0A 00 "
        "14 00 1E 00 FA 00\n";
    // Guards the erase below, which would throw if the line were not found.
    REQUIRE(description.find(mainTime) != std::string::npos);
    description.erase(description.find(mainTime), mainTime.size());
    {
        const ScriptedDevice scripted(std::string(device::ColourDeviceDescription()) + description);
        REQUIRE(configuration.RetrieveDeviceSettings(nullptr, false));
    }
    CHECK(SameTime(StoredTime(printer), kStoredTime));
    CHECK(RegistryKey::Open(HKEY_CURRENT_USER, StorePath(printer)).ReadDword(L"PatternNum") == 1u);
}

TEST_CASE("the language monitor opens only when it is installed, whole, and the device is there") {
    const TestPrinter bare(DeviceModel::Colour);
    // One session serves the failed opening here and both openings at the end, so it also shows
    // that a session can be opened after a failure and after a Close.
    LanguageMonitorSession session;
    DeviceQueryStatus status;
    CHECK_FALSE(session.Open(bare.name(), status));
    CHECK(status.code == DeviceQueryCode::ModuleNotLoaded);

    // The device-information module has none of the monitor's entry points.
    const TestPrinter misnamed(DeviceModel::Colour, {DeviceInformationModuleFile()});
    LanguageMonitorServices services;
    CHECK(services.LoadLanguageMonitorModule(L"VlxQUOR2.dll", misnamed.name()) == 0);
    // A second load into the same services object is refused, even for the same file.
    CHECK(services.LoadLanguageMonitorModule(L"VlxQUOR2.dll", misnamed.name()) == -1);
    // Filled beforehand so that the check after the failed lookup can see the entry being cleared.
    LanguageMonitorProcs procs{.closePrinter = [](HANDLE) {}};
    CHECK(services.GetLanguageMonitorProcs(procs) == -1);
    CHECK_FALSE(static_cast<bool>(procs.closePrinter));

    // A file of the monitor's name without its entry points does not open.
    wchar_t temporary[MAX_PATH]{};
    REQUIRE(GetTempPathW(MAX_PATH, temporary) != 0);
    const std::wstring folder = std::wstring(temporary) + L"monitor-without-entries";
    // The result is ignored because the folder may already exist; the copy below overwrites a file
    // of the same name.
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring fake = folder + L"\\VLAS0MTK.DLL";
    REQUIRE(CopyFileW(DeviceInformationModuleFile().c_str(), fake.c_str(), FALSE));
    {
        // The printer and the session end before the file is deleted, since Windows does not
        // delete a DLL that is still loaded.
        const TestPrinter hollow(DeviceModel::Colour, {fake});
        LanguageMonitorSession refused;
        CHECK_FALSE(refused.Open(hollow.name(), status));
        CHECK(status.code == DeviceQueryCode::NoAnswer);
        // With no monitor to ask there is no device error. The last opening of this case differs:
        // there the monitor is installed, the device is gone, and deviceError holds the failure.
        CHECK(status.deviceError == 0);
    }
    DeleteFileW(fake.c_str());
    RemoveDirectoryW(folder.c_str());

    const TestPrinter installed(DeviceModel::Colour, {LanguageMonitorFile()});
    {
        const ScriptedDevice scripted(kCalibration);
        CHECK(session.Open(installed.name(), status));
        session.Close();
    }
    CHECK_FALSE(session.Open(installed.name(), status));
    CHECK(status.deviceError == static_cast<int32_t>(DeviceQueryCode::NoAnswer));
}

TEST_CASE("the monitor's lists of a record are emptied, and the colour profiles' files and the custom profiles stay") {
    auto record = std::make_unique<DeviceInformationRecord>();
    record->fileBoxes.resize(2);
    record->forms.resize(1);
    record->iccProfiles.resize(2);
    // The marks 7, 3 and 9 are not zero, so a field that is reset can be told from one that is
    // kept. In an ICC profile the entry is reset to 0 while the file beside it stays.
    record->iccProfiles[1].entry.objectId = 7;
    record->iccProfiles[1].file.nameCodeSet = 3;
    record->customProfiles.resize(1);
    record->customProfiles[0].objectId = 9;
    record->category603.resize(1);
    record->calibrations.resize(2);
    record->calibrationData.push_back(std::make_unique<const Bytes>(Bytes(4)));
    record->calibrationLuts.resize(2);
    FreeLanguageMonitorLists(*record);
    CHECK(record->fileBoxes.empty());
    CHECK(record->forms.empty());
    CHECK(record->category603.empty());
    CHECK(record->calibrations.empty());
    CHECK(record->calibrationData.empty());
    CHECK(record->calibrationLuts.empty());
    REQUIRE(record->iccProfiles.size() == 2);
    CHECK(record->iccProfiles[1].entry.objectId == 0);
    CHECK(record->iccProfiles[1].file.nameCodeSet == 3);
    REQUIRE(record->customProfiles.size() == 1);
    CHECK(record->customProfiles[0].objectId == 9);
}

TEST_CASE("the language monitor gives the times of its two calibrations and their tables") {
    const TestPrinter printer(DeviceModel::Colour, {LanguageMonitorFile()});
    const ScriptedDevice scripted(kCalibration);
    LanguageMonitorSession session;
    DeviceQueryStatus status;
    REQUIRE(session.Open(printer.name(), status));
    auto record = std::make_unique<DeviceInformationRecord>();
    REQUIRE(GetCalibrationTimesViaLanguageMonitor(session, *record, status));
    CHECK(status.code == DeviceQueryCode::Done);
    REQUIRE(record->calibrations.size() == 2);
    // The main calibration comes first, against the order of the script: index 0 is entry 1 with
    // subtype 1, and index 1 is entry 0 with subtype 4.
    CHECK(record->calibrations[0].objectId == 0xF3000001);
    CHECK(record->calibrations[0].subtype == 1);
    CHECK(record->calibrations[1].subtype == 4);
    CHECK(IsSameCalibrationTime(record->calibrations[0].time, kDeviceTime));
    CHECK(IsSameCalibrationTime(record->calibrations[1].time, kDeviceTime));

    // Nothing is stored yet, which counts as needing an update.
    CHECK(IsCalibrationUpdateNeeded(printer, printer.name(), record->calibrations));
    StoreEarlierPattern(printer);
    CHECK(IsCalibrationUpdateNeeded(printer, printer.name(), record->calibrations));
    // Leaves just the companion, whose time also differs from the stored one. No update is needed,
    // so the main calibration alone decides.
    CHECK_FALSE(IsCalibrationUpdateNeeded(printer, printer.name(), std::span(record->calibrations).subspan(1)));

    REQUIRE(GetCalibrationLutsViaLanguageMonitor(session, *record, kLanguageMonitorCalibrations, status));
    REQUIRE(record->calibrationLuts.size() == 2);
    CHECK(record->calibrationLuts[1].objectId == 0xF3000000);
    // The script's blob is eight bytes long; its first four, 05 00 00 00, are not part of the
    // table.
    CHECK(record->calibrationLuts[1].data == Bytes{std::byte{0xAA}, std::byte{0xBB}, std::byte{0xCC}, std::byte{0xDD}});
}

TEST_CASE("a device without the calibration tables leaves the language monitor's fetch failed") {
    const TestPrinter printer(DeviceModel::Colour, {LanguageMonitorFile()});
    const ScriptedDevice scripted("\\Printer.Velmo.Qox.Device:DeviceModelName = text Velmo\n");
    LanguageMonitorSession session;
    DeviceQueryStatus status;
    REQUIRE(session.Open(printer.name(), status));
    auto record = std::make_unique<DeviceInformationRecord>();
    // Returns true although the device did not answer, so a caller has to look at deviceError as
    // well. The fetch of the tables, in contrast, returns false.
    CHECK(GetCalibrationTimesViaLanguageMonitor(session, *record, status));
    CHECK(status.deviceError == static_cast<int32_t>(DeviceQueryCode::NoAnswer));
    CHECK_FALSE(GetCalibrationLutsViaLanguageMonitor(session, *record, kLanguageMonitorCalibrations, status));
}

}  // namespace
}  // namespace velmo
