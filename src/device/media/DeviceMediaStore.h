#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Printer.h"
#include "core/datafile/DriverDataValues.h"
#include "device/media/MediaRows.h"

namespace velmo {

/// The values that the printer's data and each user's cache both keep.
namespace media_value {
inline constexpr ZStringView kFetchCounter = L"MediaGetCnt";
inline constexpr ZStringView kCount = L"MediaCount";
inline constexpr ZStringView kCharset = L"MediaCharCode";
inline constexpr ZStringView kRows = L"MediaParameter";         // split into chunks in the printer's data
inline constexpr ZStringView kEnabledSet = L"MediaAvailArray";  // in the cache only
inline constexpr ZStringView kWeights = L"Type1GsmList";        // in the cache only, with the time of the fetch
inline constexpr ZStringView kWeightsTime = L"TimeStamp";
}  // namespace media_value

/// The media that a device has reported.
struct DeviceMediaList {
    std::vector<DeviceMediaRow> rows;
    bool fromPrinter = false;  // rather than from the user's cache
};

/// The weights in g/m2 that a device reported for the built-in media, one per row of the paper type table, as many as
/// the stored list has room for. A row that the device gave no weight for holds kNoWeight.
struct BuiltInMediaWeights {
    static constexpr size_t kRows = 128;
    static constexpr uint16_t kNoWeight = 0xFFFF;
    std::array<uint16_t, kRows> weights{};
};

/// What SaveMediaAvailability does about a cache that has no fetch counter yet.
enum class CacheCounter { Create = 1, Leave = 2 };

/// The device's own media as kept for one printer. The printer's data has the list of the last fetch. A user's registry
/// may have a copy, which stands in for it while its counter is one more than the printer's.
class DeviceMediaStore {
public:
    DeviceMediaStore(const Printer& printer, PdlCode pdl, std::wstring_view printerName);

    /// Of the user's cache, under HKEY_CURRENT_USER; empty for a language that has no registry branch.
    const std::wstring& keyPath() const { return keyPath_; }

    /// True when the user has no cache, or one of an earlier fetch.
    bool IsMediaCacheStale() const;

    /// The number of media that the current list claims to have.
    uint32_t GetBrandMediaCount() const;

    /// The number of the character set that the names of the current list are in; 0 when none is stored.
    uint32_t GetBrandMediaCharset() const;

    /// The current list, in stored order. Nothing when it is not all there; no rows when none were ever stored.
    std::optional<DeviceMediaList> ReadBrandMediaList() const;

    /// The weights that the user's cache holds, unless they were fetched before `notBefore` (the time the device
    /// record was last reset), or are not all there.
    std::optional<BuiltInMediaWeights> ReadBuiltInMediaWeights(const SYSTEMTIME& notBefore) const;

    /// Keeps the weights of a fetch in the user's cache with the time of the fetch, in place of those kept before.
    /// The time goes last, so that weights that could not all be written are never read. False when either failed.
    bool StoreGsmList(const BuiltInMediaWeights& weights, const SYSTEMTIME& fetched) const;

    /// Keeps the record's enabled media in the user's cache.
    bool SaveMediaAvailability(const DeviceRecord& device, CacheCounter counter) const;

    /// Makes a fetched list the printer's, for all its users, and counts that as a fetch. Each value is written only
    /// when the one before it was.
    bool SaveDeviceMediaList(std::span<const DeviceMediaRow> rows, uint32_t charset) const;

    /// Keeps a fetched list in the user's cache, current for the printer's list as it stands. The counter is written
    /// last, so that a cache whose rows could not all be written is never taken for current.
    bool SaveBrandMediaCache(std::span<const DeviceMediaRow> rows, uint32_t charset) const;

    /// Empties the printer's list and counts that as a fetch, which puts every user's cache out of date.
    bool BumpMediaGetCount() const;

    /// Deletes the calling user's cache.
    void DeleteBrandMediaCache() const;

    /// As IsTabMediumWithRows and IsTransparencyMediumWithRows. The list is read only for a library medium.
    bool IsTabMediumFromCache(const DeviceRecord& device, MediaChoice medium) const;
    bool IsTransparencyMediumFromCache(MediaChoice medium) const;

private:
    uint32_t CurrentCacheCounter() const;
    /// Writes the printer's next fetch counter, which puts every user's cache out of date.
    bool CountFetch() const;
    /// True when the user has a cache of the printer's latest fetch.
    bool IsCacheCurrent() const;
    /// A value of the user's cache, which a call reads once.
    std::optional<RegistryValue> ReadCacheValue(ZStringView name) const;
    /// The cache's count when it is current, else the printer's.
    uint32_t CountOfCurrentList(bool cacheIsCurrent) const;
    std::vector<DeviceMediaRow> RowsToFind(MediaChoice medium) const;

    Printer printer_;
    std::wstring keyPath_;
};

/// `count` stored rows, which earlier drivers wrote two bytes shorter. Nothing when the bytes are too few for them.
std::optional<std::vector<DeviceMediaRow>> WidenMediaRows(ByteView stored, size_t count);

}  // namespace velmo
