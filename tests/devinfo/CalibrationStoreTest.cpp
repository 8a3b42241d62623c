/*
 * Checks how a device's calibration entries and tables are read into a DeviceInformationRecord,
 * selected, sized and saved as numbered patterns under the current user's registry. A
 * ScriptedDevice plays the device: its text gives the answers, and it keeps the requests it
 * received, so that tests can check what was asked and in which order. The lower queries are
 * called directly with a record and a status, while the tests of the whole path go through
 * PCConfiguration and read the registry back. Giving a TestPrinter the file of the
 * device-information module moves it from the bidirectional route to the module. Many tests first
 * plant old values, so that a result that was left alone differs from one that was cleared or
 * replaced.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "base/Registry.h"
#include "context/PDLUserData.h"
#include "device/PdlRegistry.h"
#include "device/ScriptedDevice.h"
#include "devinfo/CalibrationStore.h"
#include "devinfo/PCConfiguration.h"
#include "devinfo/bidi/CalibrationAnswers.h"
#include "devinfo/module/DeviceInfoConnection.h"
#include "devinfo/module/ModuleQueries.h"
#include "support/ImportRedirect.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using device::ScriptedDevice;

// The eight parameters go by position: three words of resolution (its kind and the two dpi
// values), then density characteristic, target medium type, input data depth, output data depth
// and one more word. In {8, 600, 600, 3, 7, 8, 10, 1} the input depth is therefore 8 and the
// output depth 10. The type stays at its default.
CalibrationEntry Entry(uint32_t id, uint32_t halftone, std::array<uint32_t, 8> parameters) {
    return {.subtype = halftone, .objectId = id, .parameters = parameters};
}

// The path is relative to HKEY_CURRENT_USER. The key itself holds the count as PatternNum, and the
// patterns are its subkeys Pattern0, Pattern1 and so on.
std::wstring StorePath(const TestPrinter& printer) {
    return BuildPrinterRegistryPath(printer, printer.name(), L"\\Calibration\\TABLE").value();
}

TEST_CASE("the tables of 600 or 1200 dpi both ways are taken, with the halftone of their density characteristic") {
    DeviceInformationRecord record;
    // Entry 1 falls out because its two resolutions differ, entry 6 because its first word is 7
    // and not 8, entry 7 because of 300 dpi, and entry 8 because no halftone goes with density
    // characteristic 4.
    record.calibrations = {
        Entry(1, 2, {8, 600, 1200, 3}), Entry(2, 2, {8, 1200, 1200, 3}), Entry(3, 4, {8, 600, 600, 1}),
        Entry(4, 2, {8, 600, 600, 1}),  Entry(5, 3, {8, 600, 600, 2}),   Entry(6, 3, {7, 600, 600, 2}),
        Entry(7, 1, {8, 300, 300, 3}),  Entry(8, 1, {8, 600, 600, 4}),
    };
    // Without the flag a density characteristic goes with one halftone in this list: 3 with 2, 1
    // with 4, and 2 with 3. Entry 4 has characteristic 1 but halftone 2, so it is left out. The
    // chosen ids keep the order of the record.
    CHECK(SelectCalibrationTables(record, false) == std::vector<uint32_t>{2, 3, 5});
    // The flag lets halftone 2 pass for density characteristic 1 as well, which adds entry 4.
    // Entry 3, with halftone 4, is still taken.
    CHECK(SelectCalibrationTables(record, true) == std::vector<uint32_t>{2, 3, 4, 5});
}

TEST_CASE("a pattern's table is as large as its input depth says, and a monochrome one fills its fourth plane") {
    const CalibrationEntry entry = Entry(1, 2, {8, 600, 600, 3, 7, 8, 10, 1});
    // The 4000 bytes are more than the pattern's table can hold, so the copy has to be bounded by
    // the size of the plane and not by the size of the data.
    CalibrationLutEntry table{.objectId = 1, .presence = 1, .data = Bytes(4000, std::byte{0x5A})};
    CalibrationPattern pattern;
    // The last argument false is the monochrome case: the data goes to the fourth plane instead of
    // the start of the table.
    REQUIRE(CopyCalibrationEntry(entry, table, pattern, false));
    // The size follows from the input depth of 8: 256 values of two bytes make a plane of 512
    // bytes, and four planes make 2048. The fourth plane thus starts at 3 * 512 = 1536.
    REQUIRE(pattern.table.size() == 2048);
    CHECK(std::ranges::all_of(std::span(pattern.table).first(1536), [](std::byte b) { return b == std::byte{}; }));
    CHECK(
        std::ranges::all_of(std::span(pattern.table).subspan(1536), [](std::byte b) { return b == std::byte{0x5A}; }));
    CHECK(pattern.resolution == std::array<uint32_t, 3>{8, 600, 600});
    CHECK(pattern.outputDataDepth == 10);

    table.data = {std::byte{1}, std::byte{2}};
    // With true the data is copied from the start of the table. The same pattern is used again,
    // and the zero at index 2 shows that data shorter than the table is followed by zeros.
    REQUIRE(CopyCalibrationEntry(entry, table, pattern, true));
    CHECK(pattern.table[1] == std::byte{2});
    CHECK(pattern.table[2] == std::byte{});

    // A depth whose table could not be made is refused, and the pattern keeps what it had.
    CHECK_FALSE(CopyCalibrationEntry(Entry(1, 2, {8, 600, 600, 3, 7, 61}), table, pattern, true));
    // The refused entry has an input depth of 61. The size is still that of depth 8 from the copy
    // before, so the depth has to be checked before the pattern is touched.
    CHECK(pattern.table.size() == 2048);
}

TEST_CASE("the hooks' two slots take the main entry of type 2 and the companion of the kind") {
    // The year serves as a label: it tells which entry landed in a slot without comparing whole
    // entries.
    const auto dated = [](uint32_t type, uint32_t subtype, WORD year) {
        return CalibrationEntry{.type = type, .time = {.wYear = year}, .subtype = subtype};
    };
    // The entry of 1999 has the main subtype 1 but type 3, and it stands first, so a search by
    // subtype alone would pick it. The main entry is the one of 2001, and the companions are 2003
    // for subtype 3 and 2004 for subtype 4.
    const CalibrationEntry entries[] = {dated(3, 1, 1999), dated(2, 3, 2003), dated(2, 1, 2001), dated(2, 4, 2004)};
    struct Case {
        CalibrationKind kind;
        std::span<const CalibrationEntry> entries;
        bool filled;
        WORD first, second;
    };
    // The first three entries lack subtype 4, and the last one alone lacks both the main entry and
    // subtype 3. In the first of these two rows the main entry is there, yet slot 0 keeps its 7:
    // both entries must be found before either slot is written. A kind of 4 has no companion and
    // fails in the same way.
    const Case cases[] = {
        {CalibrationKind::WithSubtype4, entries, true, 2001, 2004},
        {CalibrationKind::WithSubtype3, entries, true, 2001, 2003},
        {CalibrationKind::WithSubtype4, std::span(entries).first(3), false, 7, 7},
        {CalibrationKind::WithSubtype3, std::span(entries).subspan(3), false, 7, 7},
        {static_cast<CalibrationKind>(4), entries, false, 7, 7},
    };
    for (const Case& c : cases) {
        CAPTURE(static_cast<uint32_t>(c.kind));
        CalibrationSlots slots{};
        // The year 7 occurs in none of the entries, so finding it afterwards means that the slot
        // was not written.
        slots.slot[0].time.wYear = slots.slot[1].time.wYear = 7;
        CHECK(FillCalibrationSlotsByKind(slots, c.entries, c.kind) == c.filled);
        CHECK(slots.slot[0].time.wYear == c.first);
        CHECK(slots.slot[1].time.wYear == c.second);
    }
}

TEST_CASE("the hooks' slots take the two entries with the first two tables as their data blocks") {
    // The companion has subtype 4 in the rows of WithSubtype3 too. The caller has already chosen
    // the two entries here, and the kind decides which data block the second table goes to.
    const CalibrationEntry main{.type = 2, .time = {.wYear = 2001}, .subtype = 1};
    const CalibrationEntry companion{.type = 2, .time = {.wYear = 2004}, .subtype = 4};
    // Three bytes of 9 differ from the tables in both length and content, so a block that still
    // equals this was not written.
    const Bytes kept(3, std::byte{9});
    // The first table is longer than a work block and the second much shorter, which covers both
    // cutting and filling up. The third must reach no block, as the slots take two tables at most.
    CalibrationLutEntry tables[] = {{.data = Bytes(40'000, std::byte{7})},
                                    {.data = {std::byte{1}, std::byte{2}, std::byte{3}}},
                                    {.data = Bytes(5, std::byte{5})}};
    struct Case {
        CalibrationKind kind;
        size_t tableCount;
        bool filled;
        WORD second;
        CalibrationIndex companionIndex;  // the data block that the second table goes to
    };
    using enum CalibrationIndex;
    // With one table both slots are still filled, and the companion's block merely keeps its
    // content. The unknown kind returns false, but by then the main entry and its block are in
    // place and the second slot still has its 7. A caller can therefore not take false to mean
    // that the slots are unchanged.
    const Case cases[] = {
        {CalibrationKind::WithSubtype4, 3, true, 2004, Subtype4},
        {CalibrationKind::WithSubtype3, 2, true, 2004, Subtype3},
        {CalibrationKind::WithSubtype4, 1, true, 2004, Subtype4},
        {static_cast<CalibrationKind>(4), 3, false, 7, Subtype4},
    };
    for (const Case& c : cases) {
        // The distance from the start of the array is the number of the row. This needs the loop
        // to take its case by reference, since a copy would not lie in the array.
        CAPTURE(&c - cases);
        CalibrationSlots slots{};
        slots.slot[1].time.wYear = 7;
        slots.dataBlocks.fill(kept);
        CHECK(FillCalibrationSlotsWithData(slots, std::span(tables).first(c.tableCount), c.kind, main, companion) ==
              c.filled);
        CHECK(slots.slot[0].time.wYear == 2001);
        CHECK(slots.slot[1].time.wYear == c.second);

        // Each block is the whole work block: the table, then zeros; a longer table is cut to it.
        CHECK(slots.dataBlock(Main) == Bytes(32'648, std::byte{7}));
        const Bytes& second = slots.dataBlock(c.companionIndex);
        // A second block is written when the kind is known and a second table was handed over.
        // Otherwise it must still hold the three bytes it began with.
        if (c.filled && c.tableCount >= 2) {
            REQUIRE(second.size() == 32'648);
            CHECK(second[2] == std::byte{3});
            // The table's three bytes are all other than zero, so the zeros are exactly the
            // filling: 32648 - 3 = 32645.
            CHECK(std::ranges::count(second, std::byte{}) == 32'645);
        } else {
            CHECK(second == kept);
        }
        const CalibrationIndex other = c.companionIndex == Subtype4 ? Subtype3 : Subtype4;
        // The block of the kind that was not asked for must stay as it was, so that one kind does
        // not overwrite the data of the other.
        CHECK(slots.dataBlock(other) == kept);
    }

    // A table without data hands nothing over for its entry.
    tables[0].data.clear();
    CalibrationSlots slots{};
    slots.dataBlocks.fill(kept);
    CHECK(FillCalibrationSlotsWithData(slots, tables, CalibrationKind::WithSubtype4, main, companion));
    CHECK(slots.dataBlock(Main) == kept);
    // The empty first table is skipped, but the second one does not move up into its place: tables
    // and entries stay paired by position.
    CHECK(slots.dataBlock(Subtype4)[0] == std::byte{1});
}

TEST_CASE("saved patterns are numbered from 0 and counted, and deleting removes them with the store") {
    const TestPrinter printer(DeviceModel::Colour);
    CalibrationPattern pattern{.halftoneType = 2, .resolution = {8, 600, 600}, .inputDataDepth = 1};
    // An input depth of 1 gives two values of two bytes for four planes, hence 16 bytes.
    pattern.table.assign(16, std::byte{7});
    REQUIRE(SaveCalibrationPattern(printer, printer.name(), pattern, 0));
    REQUIRE(SaveCalibrationPattern(printer, printer.name(), pattern, 1));
    // The count is saved by a call of its own, after the patterns, and has to agree with the
    // numbers they were given: patterns 0 and 1 make a count of 2.
    REQUIRE(SaveCalibrationPatternCount(printer, printer.name(), 2));
    const std::wstring path = StorePath(printer);
    CHECK(RegistryKey::Open(HKEY_CURRENT_USER, path).ReadDword(L"PatternNum") == 2u);
    const RegistryKey second = RegistryKey::Open(HKEY_CURRENT_USER, path + L"\\Pattern1");
    CHECK(second.ReadDword(L"Halftone_Type") == 2u);
    CHECK(second.ReadBytes(L"Calib_Table").value().size() == 16);
    // Three words of four bytes: the kind and the two dpi values.
    CHECK(second.ReadBytes(L"Resolution").value().size() == 12);

    CHECK(DeleteCalibrationStore(printer, printer.name()));
    // The subkeys are checked as well as the store, because a registry key that still has subkeys
    // cannot be removed by a plain delete: the patterns have to go with it.
    CHECK_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, path + L"\\Pattern0"));
    CHECK_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, path));
    // With the store gone there is nothing left to delete, and the call says so by returning
    // false.
    CHECK_FALSE(DeleteCalibrationStore(printer, printer.name()));
}

/// The registry, but the second calibration table that is written fails.
struct FailingSecondTable {
    // Static, because Set stands in for a plain C function and has no object to keep the count in.
    // It lasts from one use to the next, so a test has to set it to 0 before it counts.
    static inline int tables = 0;
    static LSTATUS WINAPI Set(HKEY key, const wchar_t* name, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
        // The real function is fetched from advapi32.dll by name. A plain call of RegSetValueExW
        // would go through the redirected import and come back here without end. The pointer is
        // looked up on the first call and then kept.
        static auto* const system = SystemFunction<decltype(RegSetValueExW)>(L"advapi32.dll", "RegSetValueExW");
        // The order of the tests matters. A null name, which stands for a key's default value,
        // must not reach the wstring_view, and the count goes up only for values named
        // Calib_Table. The first table is written, the second is denied, and a third would be
        // written again, so a run that went on after the failure would leave a Pattern2.
        if (name != nullptr && std::wstring_view(name) == L"Calib_Table" && ++tables == 2) return ERROR_ACCESS_DENIED;
        return system(key, name, reserved, type, data, size);
    }
};

TEST_CASE("a pattern that cannot be saved ends the run, and the patterns before it are counted") {
    const TestPrinter printer(DeviceModel::Colour);
    DeviceInformationRecord record;
    for (const uint32_t id : {1u, 2u, 3u}) {
        // The input depth of 1 calls for a table of 16 bytes, which is what the data below has.
        // The tables themselves are thus in order, and the failure comes from the registry alone.
        record.calibrations.push_back(Entry(id, 2, {8, 600, 600, 3, 0, 1, 0, 0}));
        record.calibrationLuts.push_back({.objectId = id, .data = Bytes(16, std::byte{7})});
    }
    const uint32_t selected[] = {1, 2, 3};
    {
        // The block limits the redirection to the storing, so that the checks and the deletion
        // after it work on the registry with the system's own function.
        const ImportRedirect failing(ModuleHandle(), "RegSetValueExW", FailingSecondTable::Set);
        FailingSecondTable::tables = 0;
        CHECK_FALSE(StoreCalibrationPatterns(printer, printer.name(), record, selected, true));
    }
    const std::wstring path = StorePath(printer);
    // Pattern 0 was saved whole and pattern 1 failed at its table, so the count is 1 although
    // three were selected. The count is written even when the run fails, so a reader that goes by
    // it does not come to the pattern that is not whole.
    CHECK(RegistryKey::Open(HKEY_CURRENT_USER, path).ReadDword(L"PatternNum") == 1u);
    CHECK_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, path + L"\\Pattern2"));
    CHECK(DeleteCalibrationStore(printer, printer.name()));
    // Deleting takes the whole key, including whatever the failed pattern left behind beyond the
    // count.
    CHECK_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, path));
}

// One entry of 1200 dpi, halftone 2, input depth 2, and its table of four bytes.
constexpr std::string_view kCalibration =
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationData = blob 05 00 00 00 EA 07 0C 00 02 00 1D 00 0A 00 14 00 "
    "1E 00 FA 00 02 00 00 00 08 00 B0 04 B0 04 00 00 03 00 00 00 07 00 00 00 02 00 00 00 08 00 00 00 01 00 00 00\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationData:LUT = blob 05 00 00 00 AA BB CC DD\n";

TEST_CASE("the device's calibration over the bidirectional channel becomes the user's patterns") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto context = MakeTestContext(printer, kPlainRequest);
    context->device().enabled.Set(FlagId::GenericCompatible);
    PCConfiguration configuration(*context);
    // Patterns kept from before go: the device's calibration takes the store whole.
    REQUIRE(RegistryKey::Create(HKEY_CURRENT_USER, StorePath(printer) + L"\\Pattern3").WriteDword(L"Kept", 1));
    // The old count of 4 must give way to the new one. If it stayed, it would speak for patterns
    // that are no longer there.
    REQUIRE(RegistryKey::Create(HKEY_CURRENT_USER, StorePath(printer)).WriteDword(L"PatternNum", 4));
    {
        // The block ends this device before the one without calibration begins further down.
        const ScriptedDevice scripted(kCalibration);
        REQUIRE(configuration.GetCalibrationData(nullptr));
    }
    CHECK_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, StorePath(printer) + L"\\Pattern3"));
    const RegistryKey pattern = RegistryKey::Open(HKEY_CURRENT_USER, StorePath(printer) + L"\\Pattern0");
    // The fields are year, month, day of the week, day, hour, minute, second and milliseconds,
    // each a 16-bit word with its low byte first. EA 07 is 0x07EA, or 2026, and 1D 00 is the 29th.
    const SYSTEMTIME expected{2026, 12, 2, 29, 10, 20, 30, 250};
    CHECK(pattern.ReadBytes(L"Time_Stamp") == Bytes(BytesOf(expected).begin(), BytesOf(expected).end()));
    CHECK(pattern.ReadDword(L"Target_Medium_Type") == 7u);
    // The input depth of 2 gives four values of two bytes for four planes, hence 32 bytes. The
    // device sent four bytes after the object id, and the other 28 are zero.
    Bytes table(32);
    table[0] = std::byte{0xAA};
    table[1] = std::byte{0xBB};
    table[2] = std::byte{0xCC};
    table[3] = std::byte{0xDD};
    CHECK(pattern.ReadBytes(L"Calib_Table") == table);
    CHECK(RegistryKey::Open(HKEY_CURRENT_USER, StorePath(printer)).ReadDword(L"PatternNum") == 1u);

    // A device without calibration leaves the user's patterns as they were.
    const ScriptedDevice none("");
    CHECK_FALSE(configuration.GetCalibrationData(nullptr));
    CHECK(RegistryKey::Open(HKEY_CURRENT_USER, StorePath(printer)).ReadDword(L"PatternNum") == 1u);
}

TEST_CASE("each calibration answer with data takes an entry, filled only when it is whole") {
    const std::string path = "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationData";
    // A whole entry has 52 bytes: the object id (4), the time (16), the subtype (4), the
    // resolution (8) and five words (20). In the resolution the kind is one byte and the dpi
    // values are 16-bit words at offsets 2 and 4. The FF and EE bytes lie in the gaps and must not
    // show up in the parameters.
    const std::string whole =
        "05 00 00 00 EA 07 0C 00 02 00 1D 00 0A 00 14 00 1E 00 FA 00 02 00 00 00 08 FF B0 04 "
        "58 02 EE EE 03 00 00 00 07 00 00 00 02 00 00 00 08 00 00 00 01 00 00 00";
    const std::string shorter = whole.substr(0, whole.size() - 3);  // 51 bytes
    // The first answer has a byte 99 after its 52, which is ignored: an answer may be longer than
    // an entry but not shorter.
    const ScriptedDevice scripted(path + " = blob " + whole + " 99\n" + path + " = blob " + shorter + "\n" + path +
                                  " = blob\n" + path + ".0:Copy = blob " + whole + "\n");
    const TestPrinter printer(DeviceModel::Colour);
    auto record = std::make_unique<DeviceInformationRecord>();
    // The old entries with id 9 must be replaced. Where an answer fills nothing, the id has to
    // read 0 afterwards and not 9.
    record->calibrations = {Entry(9, 1, {}), Entry(9, 1, {}), Entry(9, 1, {}), Entry(9, 1, {})};
    // The status begins with an old error, so that a clean one at the end cannot merely be left
    // over from the start.
    DeviceQueryStatus status{DeviceQueryCode::NoMemory};
    REQUIRE(GetCalibrationEntriesViaBidi(*record, status, printer.name()));
    CHECK(IsClean(status));

    // Every answer counts an entry. The empty answer fills none; the short one and the one of another path take
    // empty ones, and the last entry stays empty.
    REQUIRE(record->calibrations.size() == 4);
    const CalibrationEntry& entry = record->calibrations[0];
    CHECK(entry.objectId == 5);
    CHECK(entry.time.wYear == 2026);
    CHECK(entry.time.wMilliseconds == 250);
    CHECK(entry.subtype == 2);
    // This answer carries a subtype but no type, so the type keeps its default. Entries read
    // through the module do have one.
    CHECK(entry.type == 0);
    CHECK(entry.parameters == std::array<uint32_t, 8>{8, 1200, 600, 3, 7, 2, 8, 1});
    for (size_t index = 1; index < 4; ++index) {
        CAPTURE(index);
        CHECK(record->calibrations[index].objectId == 0);
        CHECK(record->calibrations[index].time.wYear == 0);
        CHECK(record->calibrations[index].parameters == std::array<uint32_t, 8>{});
    }
}

TEST_CASE("each table answer of its own path takes the entry of its place, with its object and its table") {
    const std::string path = "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationData:LUT";
    // The first four bytes of an answer are the object id, and the rest is the table: 07 00 00 00
    // gives object 7 with AA BB. The second answer has two bytes, too few for an id, so its entry
    // is there but stays empty.
    const ScriptedDevice scripted(path + " = blob 07 00 00 00 AA BB\n" + path + " = blob 01 02\n");
    const TestPrinter printer(DeviceModel::Colour);
    auto record = std::make_unique<DeviceInformationRecord>();
    DeviceQueryStatus status;
    const uint32_t objects[] = {7, 8};
    REQUIRE(GetCalibrationLutsViaBidi(*record, objects, status, printer.name()));
    CHECK(IsClean(status));
    REQUIRE(record->calibrationLuts.size() == 2);
    const CalibrationLutEntry& table = record->calibrationLuts[0];
    CHECK(table.objectId == 7);
    CHECK(table.data == Bytes{std::byte{0xAA}, std::byte{0xBB}});
    // The answer gives no words of the table's header: they stay as the entry began.
    CHECK(table.presence == 0);
    CHECK(table.firstWord == 0);
    CHECK(record->calibrationLuts[1].objectId == 0);
    CHECK(record->calibrationLuts[1].data.empty());
}

TEST_CASE("on a USB port the language monitor is told how to reach the device before the calibration is asked") {
    const TestPrinter printer(DeviceModel::Colour);
    // The copy made below shares its strings with this buffer, so the buffer has to live until
    // SetPrinterInfo has run.
    auto info = printer.GetPrinterInfo<PRINTER_INFO_2W>();
    REQUIRE(info);
    std::wstring port = L"USB001";
    PRINTER_INFO_2W onUsb = *info;
    onUsb.pPortName = port.data();
    // A null security descriptor leaves the printer's security as it is, so that changing the port
    // does not need the right to change the descriptor.
    onUsb.pSecurityDescriptor = nullptr;
    REQUIRE(printer.SetPrinterInfo(onUsb));
    const auto context = MakeTestContext(printer, kPlainRequest);
    PCConfiguration configuration(*context);
    REQUIRE(configuration.IsBidiRoute());
    {
        const ScriptedDevice scripted(kCalibration);
        REQUIRE(configuration.GetCalibrationData(nullptr));
        // The requests belong to the scripted device, so they are examined inside its block.
        const std::vector<device::ReceivedRequest>& requests = scripted.requests();
        const auto told = std::ranges::find_if(requests, [](const device::ReceivedRequest& request) {
            return request.schema == L"\\Printer.Velmo.Qox.LMAttribute:USBInterfaceProtocol";
        });
        const auto asked = std::ranges::find_if(requests, [](const device::ReceivedRequest& request) {
            return request.schema.starts_with(L"\\Printer.Velmo.Qox.Resource.Calibration");
        });
        REQUIRE(told != requests.end());
        CHECK(told->action == L"Set");
        CHECK(told->text() == L"usbprint");
        // Both iterators point into the same list, so the smaller one came first. That the
        // calibration was really asked for is shown by the pattern count of 1 below, which needs
        // an answer.
        CHECK(told < asked);
        CHECK(RegistryKey::Open(HKEY_CURRENT_USER, StorePath(printer)).ReadDword(L"PatternNum") == 1u);
    }

    // A monitor that does not take it keeps its way, and the device is asked all the same; with nothing answered the
    // stored patterns stay.
    const ScriptedDevice refusing("exchange = fails\n" + std::string(kCalibration));
    CHECK_FALSE(configuration.GetCalibrationData(nullptr));
    // The size is required first, because the two checks after it index the list. They show that
    // the calibration request directly follows the refused setting.
    REQUIRE(refusing.requests().size() >= 2);
    CHECK(refusing.requests()[0].schema == L"\\Printer.Velmo.Qox.LMAttribute:USBInterfaceProtocol");
    CHECK(refusing.requests()[1].schema.starts_with(L"\\Printer.Velmo.Qox.Resource.Calibration"));
    CHECK(RegistryKey::Open(HKEY_CURRENT_USER, StorePath(printer)).ReadDword(L"PatternNum") == 1u);
}

TEST_CASE("a retrieval takes a monochrome device's calibration along and says whether it came") {
    // The printer starts out as a colour one. The model name in the device's answer turns the
    // record monochrome during the retrieval, which the test requires before it looks at the flag.
    const TestPrinter printer(DeviceModel::Colour);
    const auto context = MakeTestContext(printer, kPlainRequest);
    DeviceRecord& device = context->device();
    device.enabled.Set(FlagId::GenericCompatible);
    device.hidden.Clear(FlagId::GetCalibration);
    PCConfiguration configuration(*context);
    const std::string model = "\\Printer.Velmo.Qox.Device:DeviceModelName = text Velmo M40\n";
    {
        const ScriptedDevice scripted(model + std::string(kCalibration));
        REQUIRE(configuration.RetrieveDeviceSettings(nullptr, false));
    }
    REQUIRE_FALSE(device.isColor());
    // The flag reports whether the calibration came, while the return value reports on the
    // retrieval as a whole. Below, a device that answers with its model alone still gives true,
    // but the flag, set by the first retrieval, is taken back.
    CHECK(device.enabled.has(FlagId::GetCalibration));
    CHECK(RegistryKey::Open(HKEY_CURRENT_USER, StorePath(printer)).ReadDword(L"PatternNum") == 1u);

    const ScriptedDevice uncalibrated(model);
    REQUIRE(configuration.RetrieveDeviceSettings(nullptr, false));
    CHECK_FALSE(device.enabled.has(FlagId::GetCalibration));
}

// The same entry as the device-information module lists it, and its table.
constexpr std::string_view kModuleCalibration =
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.0:Kind = int 2\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.0:TimeStamp = blob EA 07 0C 00 02 00 1D 00 0A 00 14 00 "
    "1E 00 FA 00\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.0:Subtype = int 2\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.0:Resolution = blob 08 00 00 00 B0 04 00 00 B0 04 00 "
    "00\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.0:DensityCharacteristic = int 3\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.0:TargetMediumType = int 7\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.0:InputDataDepth = int 2\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.1:Kind = int 2\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry.1:Resolution = blob 08 00 00 00 58 02 00 00 B0 04 00 "
    "00\n"
    "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationData:LUT = blob 05 00 00 00 AA BB CC DD\n";

TEST_CASE("the device's calibration through the device-information module becomes the user's patterns") {
    // The module's file comes with the printer, and that makes IsBidiRoute false in the check
    // below. Without that check the test could pass or fail on the wrong route.
    const TestPrinter printer(DeviceModel::Colour, {DeviceInformationModuleFile()});
    const auto context = MakeTestContext(printer, kPlainRequest);
    PCConfiguration configuration(*context);
    REQUIRE_FALSE(configuration.IsBidiRoute());
    {
        const ScriptedDevice scripted(kModuleCalibration);
        REQUIRE(configuration.GetCalibrationData(nullptr));
    }
    // The entry at 600 x 1200 dpi is not the printer's.
    CHECK(RegistryKey::Open(HKEY_CURRENT_USER, StorePath(printer)).ReadDword(L"PatternNum") == 1u);
    const RegistryKey pattern = RegistryKey::Open(HKEY_CURRENT_USER, StorePath(printer) + L"\\Pattern0");
    const SYSTEMTIME expected{2026, 12, 2, 29, 10, 20, 30, 250};
    CHECK(pattern.ReadBytes(L"Time_Stamp") == Bytes(BytesOf(expected).begin(), BytesOf(expected).end()));
    // The module lists the depth as a property of its own, while the bidirectional answer has it
    // inside the blob. Both must end in the same registry value.
    CHECK(pattern.ReadDword(L"Input_Data_Depth") == 2u);
    const Bytes table = pattern.ReadBytes(L"Calib_Table").value();
    // An input depth of 2 gives 4 planes * 4 values * 2 bytes. The size is required before the
    // table is indexed: its fourth byte is the last that the device sent, and the fifth is the
    // first of the filling.
    REQUIRE(table.size() == 32);
    CHECK(table[3] == std::byte{0xDD});
    CHECK(table[4] == std::byte{});
}

TEST_CASE("tables that the module cannot give all leave the former ones, with their count") {
    const TestPrinter printer(DeviceModel::Colour, {DeviceInformationModuleFile()});
    std::string description(kModuleCalibration);
    // The table is the last line of the description, so erasing from there to the end leaves the
    // entries and takes away just the table.
    description.erase(description.find("\\Printer.Velmo.Qox.Resource.Calibration.CalibrationData:LUT"));
    const ScriptedDevice scripted(description);
    DevCommServices services;
    DeviceInfoConnection connection(services);
    DeviceQueryStatus status;
    REQUIRE(connection.Open(printer, printer.name(), status));
    auto record = std::make_unique<DeviceInformationRecord>();
    // One old table against two requested ids: a list that was resized before the query succeeded
    // would show up in its size as well as in its content.
    record->calibrationLuts = {{.objectId = 9, .presence = 1, .data = Bytes(4, std::byte{1})}};
    const uint32_t ids[] = {1, 2};
    CHECK_FALSE(GetCalibrationLutsViaModule(connection, *record, ids, status));
    REQUIRE(record->calibrationLuts.size() == 1);
    CHECK(record->calibrationLuts[0].objectId == 9);
    CHECK(record->calibrationLuts[0].data.size() == 4);
}

TEST_CASE("an empty calibration listing leaves the entries, and fails the query unless the module ended it with 1") {
    const TestPrinter printer(DeviceModel::Colour, {DeviceInformationModuleFile()});
    struct Case {
        std::string_view description;
        DeviceQueryCode code;
        int32_t libraryResult;
    };
    // All three listings are empty and return false, so the caller has to look at the status to
    // tell them apart. A module result of 1 counts as a finished query that found nothing, while 0
    // and 2 leave it at NotAsked. The module's own number is kept in libraryResult in every row.
    const Case cases[] = {
        {"", DeviceQueryCode::NotAsked, 0},
        {"\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry = int 1\n", DeviceQueryCode::Done, 1},
        {"\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry = int 2\n", DeviceQueryCode::NotAsked, 2},
    };
    for (const Case& c : cases) {
        CAPTURE(c.description);
        const ScriptedDevice scripted(c.description);
        DevCommServices services;
        DeviceInfoConnection connection(services);
        DeviceQueryStatus status;
        REQUIRE(connection.Open(printer, printer.name(), status));
        auto record = std::make_unique<DeviceInformationRecord>();
        record->calibrations.resize(1);
        // The id 9 marks the old entry. It must survive even in the row that ends with Done, so an
        // empty listing does not clear the record.
        record->calibrations[0].objectId = 9;
        CHECK_FALSE(ListCalibrationEntriesViaModule(connection, *record, status));
        CHECK(status.code == c.code);
        CHECK(status.libraryResult == c.libraryResult);
        CHECK(status.deviceError == 0);
        REQUIRE(record->calibrations.size() == 1);
        CHECK(record->calibrations[0].objectId == 9);
    }
}

/// A calibration entry of the device as the module reads it: its type, subtype and the two data lists, each a count
/// byte and then, for each block, its kind byte, its length byte and its bytes.
std::string ModuleEntry(int index, int type, int subtype, std::string_view first, std::string_view second) {
    const std::string path = "\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry." + std::to_string(index);
    std::string entry = path + ":Kind = int " + std::to_string(type) + "\n" + path + ":Subtype = int " +
                        std::to_string(subtype) + "\n" + path + ":InputDataDepth = int 8\n";
    // An empty argument leaves the property out altogether, which is not the same as a list of
    // "00", which is present and counts no blocks.
    if (!first.empty()) entry += path + ":FirstDataList = blob " + std::string(first) + "\n";
    if (!second.empty()) entry += path + ":SecondDataList = blob " + std::string(second) + "\n";
    return entry;
}

/// The object id that the stand-in module gives the calibration entry of that index.
constexpr uint32_t ModuleCalibrationId(uint32_t index) {
    // The shift binds more tightly than the bitwise or, so the 5 sits in the upper 16 bits and the
    // index in the lower: index 1 gives 0x00050001.
    return 5u << 16 | index;
}

// std::byte does not convert from a plain number, so this spares the tests a cast for each
// expected byte.
Bytes Data(std::initializer_list<uint8_t> bytes) {
    Bytes data;
    for (const uint8_t b : bytes) data.push_back(std::byte{b});
    return data;
}

bool AskedFor(const ScriptedDevice& scripted, std::wstring_view property) {
    // The name is compared at its end, so the length of the argument sets how much it covers:
    // "SecondDataList" finds a request for any entry, while "CalibrationEntry.1:SecondDataList"
    // finds that of entry 1 alone.
    return std::ranges::any_of(scripted.requests(), [&](const device::ReceivedRequest& request) {
        return request.schema.ends_with(property);
    });
}

TEST_CASE("the same attributes are asked of a few objects a request, the last with the rest") {
    const uint32_t ids[] = {11, 12, 13, 14, 15};
    const uint16_t attributes[] = {11614};
    struct Case {
        size_t objects;
        size_t perRequest;
        std::vector<size_t> sizes;
    };
    // Five objects at four a request give 4 and 1, and four give a single full request with no
    // empty one after it. With no objects there is no request at all.
    const Case cases[] = {{5, 4, {4, 1}}, {4, 4, {4}}, {5, 1, {1, 1, 1, 1, 1}}, {0, 4, {}}};
    for (const Case& c : cases) {
        CAPTURE(c.objects);
        CAPTURE(c.perRequest);
        const auto requests = SplitAttributeRequests(std::span(ids).first(c.objects), attributes, c.perRequest);
        std::vector<size_t> sizes;
        for (const DeviceAttributeRequest& request : requests) {
            sizes.push_back(request.objects.size());
            CHECK(request.attributes == std::vector<uint16_t>{11614});
        }
        CHECK(sizes == c.sizes);
    }
    // Sizes alone would not show which objects went where. The second request must hold 15, the
    // last id, so the order is kept and nothing is sent twice.
    const auto requests = SplitAttributeRequests(ids, attributes, 4);
    REQUIRE(requests.size() == 2);
    CHECK(requests[1].objects == std::vector<uint32_t>{15});
}

TEST_CASE("the module's calibration entries come with their first data list, and those of type 2 with the second") {
    const TestPrinter printer(DeviceModel::Colour, {DeviceInformationModuleFile()});
    // Five entries of type 2 take two requests for their second lists; the entry of type 3 is not asked for its own,
    // and the second list of entry 6, which does not read whole, leaves that entry without one.
    const ScriptedDevice scripted(ModuleEntry(0, 2, 1, "02 01 02 AA BB 07 00", "01 08 03 11 22 33") +
                                  ModuleEntry(1, 3, 1, "01 09 01 CC", "01 01 01 DD") +
                                  ModuleEntry(2, 2, 4, "", "01 07 01 02") + ModuleEntry(3, 2, 2, "", "00") +
                                  ModuleEntry(4, 2, 3, "", "05 01 01 A1 07 01 A7 08 01 A8 09 01 A9 01 01 B1") +
                                  ModuleEntry(5, 2, 1, "", "01 09 02 E5 E6") + ModuleEntry(6, 2, 1, "", "02 01 05 AA"));
    DevCommServices services;
    DeviceInfoConnection connection(services);
    DeviceQueryStatus status;
    REQUIRE(connection.Open(printer, printer.name(), status));
    auto record = std::make_unique<DeviceInformationRecord>();
    REQUIRE(GetCalibrationEntriesViaModule(connection, *record, status));
    CHECK(IsClean(status));
    REQUIRE(record->calibrations.size() == 7);
    CHECK_FALSE(AskedFor(scripted, L"CalibrationEntry.1:SecondDataList"));
    // Entry 6 was asked for its list, so its count of 0 further down comes from the answer: it
    // announces two blocks, and the first claims five bytes where one follows.
    CHECK(AskedFor(scripted, L"CalibrationEntry.6:SecondDataList"));
    // Each scripted entry has an input depth that the device could give. This query leaves it
    // alone, which is why the parameters below are all zero.
    CHECK_FALSE(AskedFor(scripted, L":InputDataDepth"));

    const CalibrationEntry& first = record->calibrations[0];
    CHECK(first.objectId == ModuleCalibrationId(0));
    CHECK(first.type == 2);
    CHECK(first.subtype == 1);
    CHECK(first.parameters == std::array<uint32_t, 8>{});
    // The list reads 02, then 01 02 AA BB, then 07 00: two blocks, the first of kind 1 with two
    // bytes, the second of kind 7 with none. A block of length 0 still counts as a block.
    REQUIRE(first.first.count == 2);
    CHECK(first.first.items[0].code == CalibrationItemCode::Black);
    CHECK(std::ranges::equal(first.first.items[0].data, Data({0xAA, 0xBB})));
    CHECK(first.first.items[1].code == CalibrationItemCode::Cyan);
    CHECK(first.first.items[1].data.empty());
    REQUIRE(first.second.count == 1);
    CHECK(first.second.items[0].code == CalibrationItemCode::Magenta);
    CHECK(std::ranges::equal(first.second.items[0].data, Data({0x11, 0x22, 0x33})));

    const CalibrationEntry& state = record->calibrations[1];
    CHECK(state.type == 3);
    REQUIRE(state.first.count == 1);
    CHECK(std::ranges::equal(state.first.items[0].data, Data({0xCC})));
    // The script does hold a second list for this entry, so the count of 0 comes from its type 3
    // and not from a device that had nothing to give.
    CHECK(state.second.count == 0);

    CHECK(record->calibrations[3].second.count == 0);
    // At most four blocks of a list are kept.
    const CalibrationItems& capped = record->calibrations[4].second;
    // The list announces five blocks of kinds 1, 7, 8, 9 and 1. The first four are kept in their
    // order, so the last kept one is kind 9 with A9, and the block with B1 is dropped.
    REQUIRE(capped.count == 4);
    CHECK(capped.items[3].code == CalibrationItemCode::Yellow);
    CHECK(std::ranges::equal(capped.items[3].data, Data({0xA9})));
    // The fifth entry of type 2 went in a request of its own.
    const CalibrationItems& last = record->calibrations[5].second;
    REQUIRE(last.count == 1);
    CHECK(std::ranges::equal(last.items[0].data, Data({0xE5, 0xE6})));
    CHECK(record->calibrations[6].second.count == 0);

    // The lists are the record's own: they outlive the device and the connection.
    connection.Close();
    CHECK(std::ranges::equal(record->calibrations[2].second.items[0].data, Data({0x02})));
}

TEST_CASE("the second data lists are asked only of entries of type 2, and need the module") {
    const TestPrinter printer(DeviceModel::Colour, {DeviceInformationModuleFile()});
    // The entry of type 3 has a second list in the script. If it were asked for, the answer would
    // show up in the count.
    const ScriptedDevice scripted(ModuleEntry(0, 3, 1, "", "01 08 01 11"));
    DevCommServices services;
    DeviceInfoConnection connection(services);
    DeviceQueryStatus status{DeviceQueryCode::NoMemory, 0, -5};
    REQUIRE(connection.Open(printer, printer.name(), status));
    auto record = std::make_unique<DeviceInformationRecord>();
    record->calibrations = {{.type = 3, .objectId = ModuleCalibrationId(0)}};
    // With no entry of type 2 there is nothing to request, and that is a success with a clean
    // status, not a failure.
    REQUIRE(GetCalibrationBlocksViaModule(connection, *record, status));
    CHECK(IsClean(status));
    CHECK(record->calibrations[0].second.count == 0);
    CHECK_FALSE(AskedFor(scripted, L"SecondDataList"));

    // Without the module nothing is asked, and the entries stay as they were.
    connection.Close();
    // This time the entry is of type 2 and would be asked for, so it is the closed connection
    // alone that stops the query.
    record->calibrations = {{.type = 2, .objectId = ModuleCalibrationId(0)}};
    CHECK_FALSE(GetCalibrationBlocksViaModule(connection, *record, status));
    CHECK(status.code == DeviceQueryCode::BadArgument);
    REQUIRE(record->calibrations.size() == 1);
    CHECK(record->calibrations[0].second.count == 0);
    CHECK_FALSE(AskedFor(scripted, L"SecondDataList"));
}

TEST_CASE("a device without calibration entries leaves the record's as they were") {
    const TestPrinter printer(DeviceModel::Colour, {DeviceInformationModuleFile()});
    const ScriptedDevice scripted("\\Printer.Velmo.Qox.Device:DeviceModelName = text Velmo\n");
    DevCommServices services;
    DeviceInfoConnection connection(services);
    DeviceQueryStatus status;
    REQUIRE(connection.Open(printer, printer.name(), status));
    auto record = std::make_unique<DeviceInformationRecord>();
    // An entry of type 2 would normally lead to a request for its second list. The listing fails
    // first, so the old entry must not be taken for one that was just read.
    record->calibrations = {{.type = 2, .objectId = 9}};
    CHECK_FALSE(GetCalibrationEntriesViaModule(connection, *record, status));
    CHECK(status.code == DeviceQueryCode::NotAsked);
    REQUIRE(record->calibrations.size() == 1);
    CHECK(record->calibrations[0].objectId == 9);
    CHECK_FALSE(AskedFor(scripted, L"SecondDataList"));

    // This printer comes without the module's file, so the connection does not open. The query on
    // it then fails by itself and leaves the record alone, even though the caller went on after
    // the failed Open.
    const TestPrinter bare(DeviceModel::Colour);
    DevCommServices noModule;
    DeviceInfoConnection missing(noModule);
    CHECK_FALSE(missing.Open(bare, bare.name(), status));
    CHECK_FALSE(GetCalibrationEntriesViaModule(missing, *record, status));
    CHECK(record->calibrations[0].objectId == 9);
}

}  // namespace
}  // namespace velmo
