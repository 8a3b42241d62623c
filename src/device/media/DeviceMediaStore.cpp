#include "device/media/DeviceMediaStore.h"

#include <utility>

#include "base/SplitPrinterData.h"
#include "device/PdlRegistry.h"
#include "device/TextChecks.h"

namespace velmo {
namespace {

constexpr size_t kOldRowSize = 142;

/// A stored counter of this value counts as missing.
constexpr uint32_t kNoCounter = 0xFFFFFFFF;

std::optional<Bytes> ReadPrinterRows(const Printer& printer, size_t count) {
    if (auto bytes = ReadSplitPrinterData(printer, media_value::kRows, count * sizeof(DeviceMediaRow))) return bytes;
    return ReadSplitPrinterData(printer, media_value::kRows, count * kOldRowSize);
}

}  // namespace

DeviceMediaStore::DeviceMediaStore(const Printer& printer, PdlCode pdl, std::wstring_view printerName)
    : printer_(printer), keyPath_(BuildPdlKeyPath(pdl, printerName, L"PDLBrandMedia").value_or(L"")) {}

bool DeviceMediaStore::IsMediaCacheStale() const {
    return !IsCacheCurrent();
}

uint32_t DeviceMediaStore::GetBrandMediaCount() const {
    return CountOfCurrentList(IsCacheCurrent());
}

std::optional<DeviceMediaList> DeviceMediaStore::ReadBrandMediaList() const {
    const bool fromCache = IsCacheCurrent();
    const size_t count = CountOfCurrentList(fromCache);
    if (count == 0) return DeviceMediaList{.fromPrinter = !fromCache};

    const auto stored =
        fromCache
            ? ReadCacheValue(media_value::kRows).transform([](RegistryValue value) { return std::move(value.data); })
            : ReadPrinterRows(printer_, count);
    auto rows = stored ? WidenMediaRows(*stored, count) : std::nullopt;
    if (!rows) return std::nullopt;
    return DeviceMediaList{.rows = std::move(*rows), .fromPrinter = !fromCache};
}

std::optional<BuiltInMediaWeights> DeviceMediaStore::ReadBuiltInMediaWeights(const SYSTEMTIME& notBefore) const {
    if (keyPath_.empty()) return std::nullopt;
    const auto stamp = WholeValueOf<SYSTEMTIME>(ReadCacheValue(media_value::kWeightsTime));
    if (!stamp || std::is_lt(CompareSystemTimes(*stamp, notBefore))) return std::nullopt;
    return WholeValueOf<BuiltInMediaWeights>(ReadCacheValue(media_value::kWeights));
}

bool DeviceMediaStore::StoreGsmList(const BuiltInMediaWeights& weights, const SYSTEMTIME& fetched) const {
    if (keyPath_.empty()) return false;
    const RegistryKey cache = RegistryKey::Create(HKEY_CURRENT_USER, keyPath_);
    cache.DeleteValue(media_value::kWeightsTime);
    cache.DeleteValue(media_value::kWeights);
    return cache.WriteBinary(media_value::kWeights, BytesOf(weights)) &&
           cache.WriteBinary(media_value::kWeightsTime, BytesOf(fetched));
}

bool DeviceMediaStore::SaveMediaAvailability(const DeviceRecord& device, CacheCounter counter) const {
    if (keyPath_.empty()) return false;
    const RegistryKey cache = RegistryKey::Create(HKEY_CURRENT_USER, keyPath_);
    if (counter == CacheCounter::Create &&
        cache.ReadDword(media_value::kFetchCounter).value_or(kNoCounter) == kNoCounter) {
        if (!cache.WriteBinary(media_value::kFetchCounter, BytesOf(CurrentCacheCounter()))) return false;
    }
    return cache.WriteBinary(media_value::kEnabledSet, BytesOf(device.enabledMedia));
}

bool DeviceMediaStore::IsTabMediumFromCache(const DeviceRecord& device, MediaChoice medium) const {
    return IsTabMediumWithRows(device, medium, RowsToFind(medium));
}

bool DeviceMediaStore::IsTransparencyMediumFromCache(MediaChoice medium) const {
    return IsTransparencyMediumWithRows(medium, RowsToFind(medium));
}

uint32_t DeviceMediaStore::GetBrandMediaCharset() const {
    return (IsCacheCurrent() ? DwordOf(ReadCacheValue(media_value::kCharset))
                             : printer_.GetPrinterDataDword(media_value::kCharset))
        .value_or(0);
}

bool DeviceMediaStore::SaveDeviceMediaList(std::span<const DeviceMediaRow> rows, uint32_t charset) const {
    // The count goes last: until then a reader finds the former count, which the new rows cannot bear out if fewer.
    return CountFetch() && ReplaceSplitPrinterData(printer_, media_value::kRows, std::as_bytes(rows)) &&
           printer_.SetPrinterDataDword(media_value::kCharset, charset) &&
           printer_.SetPrinterDataDword(media_value::kCount, static_cast<uint32_t>(rows.size()));
}

bool DeviceMediaStore::SaveBrandMediaCache(std::span<const DeviceMediaRow> rows, uint32_t charset) const {
    if (keyPath_.empty()) return false;
    const RegistryKey cache = RegistryKey::Create(HKEY_CURRENT_USER, keyPath_);
    // A counter left from before would make the cache current while its other values are half written.
    cache.DeleteValue(media_value::kFetchCounter);
    return cache.WriteBinary(media_value::kRows, std::as_bytes(rows)) &&
           cache.WriteDword(media_value::kCharset, charset) &&
           cache.WriteDword(media_value::kCount, static_cast<uint32_t>(rows.size())) &&
           cache.WriteBinary(media_value::kFetchCounter, BytesOf(CurrentCacheCounter()));
}

bool DeviceMediaStore::BumpMediaGetCount() const {
    CountFetch();
    printer_.SetPrinterDataDword(media_value::kCount, 0);
    return DeleteSplitPrinterData(printer_, media_value::kRows);
}

bool DeviceMediaStore::CountFetch() const {
    const uint32_t next = CurrentCacheCounter();
    return printer_.SetPrinterDataDword(media_value::kFetchCounter, next > INT32_MAX ? 0 : next);
}

void DeviceMediaStore::DeleteBrandMediaCache() const {
    if (!keyPath_.empty()) DeleteRegistryKey(HKEY_CURRENT_USER, keyPath_);
}

uint32_t DeviceMediaStore::CurrentCacheCounter() const {
    const uint32_t fetches = printer_.GetPrinterDataDword(media_value::kFetchCounter).value_or(kNoCounter);
    return (fetches == kNoCounter ? 0 : fetches) + 1;
}

bool DeviceMediaStore::IsCacheCurrent() const {
    if (keyPath_.empty()) return false;
    const uint32_t counter = DwordOf(ReadCacheValue(media_value::kFetchCounter)).value_or(kNoCounter);
    return counter != kNoCounter && counter == CurrentCacheCounter();
}

std::optional<RegistryValue> DeviceMediaStore::ReadCacheValue(ZStringView name) const {
    return ReadRegistryValue(HKEY_CURRENT_USER, keyPath_, name);
}

uint32_t DeviceMediaStore::CountOfCurrentList(bool cacheIsCurrent) const {
    return (cacheIsCurrent ? DwordOf(ReadCacheValue(media_value::kCount))
                           : printer_.GetPrinterDataDword(media_value::kCount))
        .value_or(0);
}

std::vector<DeviceMediaRow> DeviceMediaStore::RowsToFind(MediaChoice medium) const {
    if (medium.isBuiltIn()) return {};
    return ReadBrandMediaList().value_or(DeviceMediaList{}).rows;
}

std::optional<std::vector<DeviceMediaRow>> WidenMediaRows(ByteView stored, size_t count) {
    if (count > stored.size() / kOldRowSize) return std::nullopt;
    const size_t rowSize = stored.size() == count * kOldRowSize ? kOldRowSize : sizeof(DeviceMediaRow);

    std::vector<DeviceMediaRow> rows(count);
    ByteReader reader(stored);
    for (DeviceMediaRow& row : rows) reader.ReadBytes(WritableBytesOf(row).first(rowSize));
    if (!reader.ok()) return std::nullopt;
    return rows;
}

}  // namespace velmo
