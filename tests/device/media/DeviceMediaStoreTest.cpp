/*
 * Checks the store that keeps a device's media list, the enabled media and the paper weights,
 * partly in the printer's data and partly in a copy under the user's registry key. A counter on
 * each side decides which list is read: the user's copy counts only while its counter is one ahead
 * of the printer's. The tests write both sides directly with lists of different lengths, so the
 * number of rows tells where a list came from. Further cases cover the table cached in the
 * context, reads shared within one call, and the sorting and selection of media.
 */
#include "device/media/DeviceMediaStore.h"

#include <algorithm>

#include "base/SplitPrinterData.h"
#include "base/SpoolerReadScope.h"
#include "device/hooks/Pcl6Hooks.h"
#include "device/media/PaperTypes.h"
#include "support/ImportRedirect.h"
#include "support/TestCore.h"
#include "support/TestDevice.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

constexpr MediaChoice Library(uint16_t brand, uint16_t media) {
    return {BrandId{brand}, MediaId{media}};
}

/// Rows of `rowSize` bytes: brand 1, media 1, 2 and so on, all transparencies, and every byte after the name set.
Bytes StoredRows(uint16_t count, size_t rowSize) {
    Bytes bytes;
    for (uint16_t media = 1; media <= count; ++media) {
        // Each row starts with four 16-bit fields, eight bytes in all. The resize then fills the
        // row up to its end, so with 144 bytes a row the second begins at byte 144 and ends before
        // 288.
        for (const uint16_t field : {uint16_t{1}, media, uint16_t{100}, uint16_t{6}}) Append(bytes, field);
        bytes.resize(media * rowSize, std::byte{0x55});
    }
    return bytes;
}

// The count is stored apart from the rows, so a test can later overwrite it with one that does not
// fit the bytes.
void StoreList(const Printer& printer, uint32_t count, ByteView rows) {
    REQUIRE(printer.SetPrinterDataDword(L"MediaCount", count));
    REQUIRE(WriteSplitPrinterData(printer, L"MediaParameter", rows));
}

TEST_CASE("the user's copy of the media list serves only while its counter is one ahead of the printer's") {
    const TestPrinter printer;
    const DeviceMediaStore store(printer, PdlCode::Pcl6, printer.name());
    CHECK(store.keyPath() == L"Software\\Velmo\\PCL6\\" + printer.name() + L"\\PDLBrandMedia");
    CHECK(store.ReadBrandMediaList().value().rows.empty());

    // Nine rows at the printer and two in the user's copy: the count alone tells which list was
    // used.
    StoreList(printer, 9, StoredRows(9, 144));
    const RegistryKey cache = RegistryKey::Create(HKEY_CURRENT_USER, store.keyPath());
    cache.WriteDword(L"MediaCount", 2);
    cache.WriteBinary(L"MediaParameter", StoredRows(2, 144));
    // The copy has rows but no counter yet, so it is out of date. Medium 9 exists at the printer
    // alone, and finding it shows that the lookup went there.
    CHECK(store.IsMediaCacheStale());
    CHECK(store.IsTransparencyMediumFromCache(Library(1, 9)));

    // The printer has no counter, which counts as 0, so a 1 in the copy is exactly one ahead and
    // the two rows become valid.
    cache.WriteBinary(L"MediaGetCnt", BytesOf(uint32_t{1}));
    CHECK(store.GetBrandMediaCount() == 2);
    CHECK_FALSE(store.ReadBrandMediaList().value().fromPrinter);
    CHECK_FALSE(store.IsTransparencyMediumFromCache(Library(1, 9)));

    // With the printer at 1 the copy would need a 2. Its unchanged 1 makes it stale, and the nine
    // rows are read again.
    printer.SetPrinterDataDword(L"MediaGetCnt", 1);
    CHECK(store.ReadBrandMediaList().value().rows.size() == 9);
}

TEST_CASE("one call opens the user's copy of the media list once, whether it is there or not") {
    const TestPrinter printer;
    const DeviceMediaStore store(printer, PdlCode::Pcl6, printer.name());
    // Removes the user's key when the case ends, also when a REQUIRE ends it early.
    const ScopeExit cleanUp{[&] { store.DeleteBrandMediaCache(); }};
    StoreList(printer, 3, StoredRows(3, 144));
    RegistryKeyOpenings keysOpened;
    const auto readAll = [&] {
        keysOpened.Reset();
        // The scope starts after the reset and spans all four reads, so they have to share one
        // opening of the key. Without sharing, the count would be higher.
        const SpoolerReadScope oneCall;
        const bool stale = store.IsMediaCacheStale();
        const uint32_t count = store.GetBrandMediaCount();
        CHECK(store.ReadBrandMediaList().value().rows.size() == count);
        CHECK(store.GetBrandMediaCharset() == (stale ? 0U : 932U));
        CHECK(keysOpened.count() == 1);
        return std::pair(stale, count);
    };
    // The key does not exist yet. The failed opening has to be remembered as well, or each of the
    // four reads would try again.
    CHECK(readAll() == std::pair(true, 3U));

    // These writes open the key themselves, which does not disturb the count, because readAll
    // resets it at its start.
    const RegistryKey cache = RegistryKey::Create(HKEY_CURRENT_USER, store.keyPath());
    REQUIRE(cache.WriteDword(L"MediaCount", 2));
    REQUIRE(cache.WriteBinary(L"MediaParameter", StoredRows(2, 144)));
    REQUIRE(cache.WriteDword(L"MediaCharCode", 932));
    REQUIRE(cache.WriteBinary(L"MediaGetCnt", BytesOf(uint32_t{1})));
    CHECK(readAll() == std::pair(false, 2U));
}

TEST_CASE("a context reads the device's media once, and again only after a new fetch") {
    const TestCore core;
    StoreList(core.printer(), 3, StoredRows(3, 144));
    const auto count = [&] { return GetBrandMediaTable(*core, core.device()).value().size(); };
    CHECK(count() == 3);

    // The printer now holds five rows, but the context keeps to the three it has read until the
    // flag announces a new list.
    StoreList(core.printer(), 5, StoredRows(5, 144));
    CHECK(count() == 3);
    core.device().mediaOptions.Set(MediaOption::MediaListChanged);
    CHECK(count() == 5);
    // The read takes the flag back, so the next call uses the table in the context again.
    CHECK_FALSE(core.device().mediaOptions.has(MediaOption::MediaListChanged));
}

TEST_CASE("rows of earlier drivers are widened, and a count that the bytes do not bear out is refused") {
    const TestPrinter printer;
    const DeviceMediaStore store(printer, PdlCode::Pcl6, printer.name());
    // These rows are 142 bytes long, two short of the present 144.
    StoreList(printer, 8, StoredRows(8, 142));

    const auto rows = store.ReadBrandMediaList().value().rows;
    REQUIRE(rows.size() == 8);
    CHECK(rows[7].key == Library(1, 8));
    // The four bytes from 140 on straddle the old end of the row: two are the old filling and the
    // two added ones must be zero, which reads as 0x5555.
    CHECK(LoadAt<uint32_t>(BytesOf(rows[0]), 140) == 0x5555u);

    // There are 8 times 142, or 1136 bytes. Nine rows do not fit them, and the largest count
    // checks that the size is not worked out in a number that overflows.
    for (const uint32_t count : {9u, 0xFFFFFFFFu}) {
        printer.SetPrinterDataDword(L"MediaCount", count);
        CHECK_FALSE(store.ReadBrandMediaList());
    }
    // Two rows take 284 bytes in the old width and 288 in the new one, so 287 fits neither and
    // must not be rounded to either.
    CHECK_FALSE(WidenMediaRows(Bytes(287), 2));
}

TEST_CASE("saving the enabled media gives a new cache its counter and leaves an old one's") {
    const TestPrinter printer;
    const DeviceMediaStore store(printer, PdlCode::Pcl6, printer.name());
    const RegistryKey cache = RegistryKey::Create(HKEY_CURRENT_USER, store.keyPath());
    DeviceRecord device = BareDevice();
    EnablePaperType(device, MediaId::Plain, 0, 0);
    printer.SetPrinterDataDword(L"MediaGetCnt", 5);

    // Leave stores the availability without a counter, so this alone does not make a new copy
    // count as up to date.
    REQUIRE(store.SaveMediaAvailability(device, CacheCounter::Leave));
    CHECK_FALSE(cache.ReadValue(L"MediaGetCnt"));
    // The set is stored as 16 bytes with one bit for each medium; Plain is bit 1 of the first
    // byte, hence 0x02.
    Bytes expected(16);
    expected[0] = std::byte{0x02};
    CHECK(cache.ReadBytes(L"MediaAvailArray") == expected);

    REQUIRE(store.SaveMediaAvailability(device, CacheCounter::Create));
    // The first save with Create wrote 5 plus 1. The printer then moves on to 9, and a second save
    // must leave the 6 as it is; a 10 would declare an old list up to date.
    printer.SetPrinterDataDword(L"MediaGetCnt", 9);
    REQUIRE(store.SaveMediaAvailability(device, CacheCounter::Create));
    CHECK(cache.ReadDword(L"MediaGetCnt") == 6u);
    // The counter is kept as binary data, not as a DWORD value, though it can be read as a number.
    CHECK(cache.ReadValue(L"MediaGetCnt").value().type == REG_BINARY);

    CHECK_FALSE(
        DeviceMediaStore(printer, PdlCode{288}, printer.name()).SaveMediaAvailability(device, CacheCounter::Create));
}

TEST_CASE("a fetched list saved for the printer puts the caches out of date until the user's own copy is saved") {
    const TestPrinter printer;
    const DeviceMediaStore store(printer, PdlCode::Pcl6, printer.name());
    const RegistryKey cache = RegistryKey::Create(HKEY_CURRENT_USER, store.keyPath());
    const DeviceMediaRow fetched[] = {{.key = Library(3, 7), .name = "Heavy"}, {.key = Library(3, 8), .name = "Tab"}};
    StoreList(printer, 9, StoredRows(9, 144));
    printer.SetPrinterDataDword(L"MediaGetCnt", 4);
    // Stores one row with the counter 5, one ahead of the printer's 4, so the count of 1 comes
    // from the user's copy and not from the nine rows.
    REQUIRE(store.SaveBrandMediaCache(std::span(fetched).first(1), 17));
    REQUIRE(store.GetBrandMediaCount() == 1);

    // Saving for the printer raises its counter from 4 to 5. The user's copy stays at 5 and is no
    // longer one ahead, so it is passed over without being touched.
    REQUIRE(store.SaveDeviceMediaList(fetched, 2026));
    CHECK(printer.GetPrinterDataDword(L"MediaGetCnt") == 5u);
    CHECK(store.IsMediaCacheStale());
    const auto shared = store.ReadBrandMediaList().value();
    CHECK(shared.fromPrinter);
    REQUIRE(shared.rows.size() == 2);
    CHECK(shared.rows[1].key == Library(3, 8));
    CHECK(store.GetBrandMediaCharset() == 2026);

    // The copy now gets 6, one ahead of 5, and rows and character set come from it again: 17 where
    // the printer has 2026.
    REQUIRE(store.SaveBrandMediaCache(fetched, 17));
    CHECK(cache.ReadDword(L"MediaGetCnt") == 6u);
    const auto own = store.ReadBrandMediaList().value();
    CHECK_FALSE(own.fromPrinter);
    CHECK(own.rows.size() == 2);
    CHECK(store.GetBrandMediaCharset() == 17);

    // The counter wraps to 0 past the largest positive value.
    printer.SetPrinterDataDword(L"MediaGetCnt", 0x7FFFFFFE);
    REQUIRE(store.SaveDeviceMediaList({}, 0));
    REQUIRE(store.BumpMediaGetCount());
    CHECK(printer.GetPrinterDataDword(L"MediaGetCnt") == 0u);
    CHECK(store.ReadBrandMediaList().value().rows.empty());
}

TEST_CASE("fetched weights are kept with the time of the fetch and replace those of an earlier one") {
    const TestPrinter printer;
    const DeviceMediaStore store(printer, PdlCode::Pcl6, printer.name());
    BuiltInMediaWeights weights;
    // Starts with no weight anywhere, so that only the first and the last of the 128 entries hold
    // a real one.
    std::ranges::fill(weights.weights, BuiltInMediaWeights::kNoWeight);
    weights.weights[0] = 0x0102;
    weights.weights[127] = 80;
    const SYSTEMTIME fetched{.wYear = 2026, .wMonth = 3, .wDay = 4, .wHour = 5};
    REQUIRE(store.StoreGsmList(weights, fetched));

    // Opened and not created, so the key must already have been made by the store.
    const RegistryKey cache = RegistryKey::Open(HKEY_CURRENT_USER, store.keyPath());
    const auto stored = cache.ReadBytes(L"Type1GsmList").value();
    REQUIRE(stored.size() == 256);
    // Each weight takes two bytes, the low one first: 0x0102 becomes 02 and 01, and entry 127
    // starts at byte 254.
    CHECK(stored[0] == std::byte{0x02});
    CHECK(stored[1] == std::byte{0x01});
    CHECK(stored[2] == std::byte{0xFF});
    CHECK(stored[254] == std::byte{80});
    CHECK(cache.ReadBytes(L"TimeStamp").value().size() == 16);
    // The date asked for is the earliest fetch that will do. The same day is accepted although the
    // hour is left out, and the day after is refused because the stored weights are older.
    CHECK(store.ReadBuiltInMediaWeights(SYSTEMTIME{.wYear = 2026, .wMonth = 3, .wDay = 4}).value().weights[127] == 80);
    CHECK_FALSE(store.ReadBuiltInMediaWeights(SYSTEMTIME{.wYear = 2026, .wMonth = 3, .wDay = 5}));

    weights.weights[127] = 90;
    REQUIRE(store.StoreGsmList(weights, SYSTEMTIME{.wYear = 2027, .wMonth = 1, .wDay = 1}));
    // The fetch of 1 January 2027 is later than the last day of 2026, so the year has to be
    // compared before month and day.
    CHECK(store.ReadBuiltInMediaWeights(SYSTEMTIME{.wYear = 2026, .wMonth = 12, .wDay = 31}).value().weights[127] ==
          90);

    // A language without a branch of its own keeps no weights, and says so.
    const DeviceMediaStore homeless(printer, PdlCode{0x7777}, printer.name());
    REQUIRE(homeless.keyPath().empty());
    CHECK_FALSE(homeless.StoreGsmList(weights, fetched));
    CHECK_FALSE(homeless.ReadBuiltInMediaWeights(fetched));
}

TEST_CASE("media rows sort by signed ids or unsigned name bytes, and equal ones keep their order") {
    // The ids are compared as signed numbers, so 0x8001 is negative and sorts before 1. The name
    // bytes are unsigned, so 0xE4 comes after the letter b.
    DeviceMediaRow rows[] = {{.key = Library(1, 2), .name = "\xE4"},
                             {.key = Library(1, 1), .name = "b"},
                             {.key = Library(0x8001, 5), .name = "b"}};
    SortMediaRows(rows, MediaRowOrder::ByIds);
    CHECK(rows[0].key == Library(0x8001, 5));
    CHECK(FindMediaRow(rows, Library(1, 2)) == &rows[2]);
    CHECK(FindMediaRow(rows, Library(0x8001, 5)) == &rows[0]);
    CHECK(FindMediaRow(rows, Library(1, 3)) == nullptr);

    // Undoes the order by ids, so that the sort by name has something to do. The two rows named b
    // now stand with 1, 1 ahead of 0x8001, 5, and have to stay that way.
    std::swap(rows[0], rows[2]);
    SortMediaRows(rows, MediaRowOrder::ByName);
    CHECK(rows[0].key == Library(1, 1));
    CHECK(rows[2].key == Library(1, 2));
}

TEST_CASE("a library medium serves as an interleaf sheet unless it is special stock; a built-in one by its ability") {
    DeviceRecord device = BareDevice();
    // Material and kind are checked apart: four rows fail by their material with an ordinary kind,
    // and three by their kind with plain material.
    const struct {
        Material material;
        MediaKind kind;
        bool usable;
    } rows[] = {
        {Material::Plain, MediaKind::Ordinary, true},
        {Material::Recycled, MediaKind::Letterhead, true},
        {Material::Transparency, MediaKind::Ordinary, false},
        {Material::Labels, MediaKind::Ordinary, false},
        {Material::Postcard, MediaKind::Ordinary, false},
        {Material::Film, MediaKind::Ordinary, false},
        {Material::Plain, MediaKind::Tab, false},
        {Material::Plain, MediaKind::Envelope, false},
        {Material::Plain, MediaKind::MedicineEnvelope, false},
    };
    for (const auto& r : rows) {
        CAPTURE(std::to_underlying(r.material));
        CAPTURE(std::to_underlying(r.kind));
        CHECK(IsMediaRecordUsable(device, {.key = Library(7, 300), .material = r.material, .kind = r.kind}) ==
              r.usable);
    }
    EnablePaperType(device, MediaId::Plain, 60, 90);
    // This key names no library brand, so the row is a medium built into the device. Its material
    // is one that a library medium would be refused for, yet the result must depend on the ability
    // of its slot alone.
    const DeviceMediaRow plain{.key = {.media = MediaId::Plain}, .material = Material::Transparency};
    CHECK_FALSE(IsMediaRecordUsable(device, plain));
    FindPaperTypeSlot(device, MediaId::Plain)->abilities = MediaAbility::Interleaf;
    CHECK(IsMediaRecordUsable(device, plain));
}

TEST_CASE("the enabled media of the library alone are saved and put back, and those of the device type stay") {
    DeviceRecord device = BareDevice();
    EnablePaperType(device, MediaId::Plain, 60, 90);  // a medium of the device type: shown
    device.enabledMedia.Assign(MediaId::Recycled, true);
    // The last row of the set, which catches a loop that stops one short.
    device.enabledMedia.AssignRow(127, true);

    const MediaSet saved = GetMediaEnabledArray(device);
    CHECK_FALSE(saved.has(MediaId::Plain));
    CHECK(saved.has(MediaId::Recycled));
    CHECK(saved.hasRow(127));
    CHECK_FALSE(saved.has(MediaId::Bond));

    // Before the copy is put back all media are on except Plain. Bond is missing from the copy and
    // has to go off, while Plain belongs to the device type and keeps its own state.
    device.enabledMedia = MediaSet::All();
    device.enabledMedia.Assign(MediaId::Plain, false);
    SetMediaEnabledFromArray(device, saved);
    CHECK_FALSE(device.enabledMedia.has(MediaId::Plain));
    CHECK(device.enabledMedia.has(MediaId::Recycled));
    CHECK_FALSE(device.enabledMedia.has(MediaId::Bond));
    CHECK(device.enabledMedia.hasRow(127));
}

TEST_CASE("deleting the user's copy of the media list forgets what the running call had read of it") {
    const TestPrinter printer;
    const DeviceMediaStore store(printer, PdlCode::Pcl6, printer.name());
    REQUIRE(RegistryKey::Create(HKEY_CURRENT_USER, store.keyPath()).WriteDword(media_value::kCount, 2));
    const auto count = [&] { return ReadRegistryValue(HKEY_CURRENT_USER, store.keyPath(), media_value::kCount); };

    const SpoolerReadScope oneCall;
    // This first read inside the scope is what gets remembered. Without it the last check would
    // pass even if the deletion forgot nothing.
    REQUIRE(count());
    store.DeleteBrandMediaCache();
    CHECK_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, store.keyPath()));
    // The key is already gone, so a value found here could only be the remembered one.
    CHECK_FALSE(count());
}

}  // namespace
}  // namespace velmo
