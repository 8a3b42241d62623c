/*
 * Reads device records in any of their stored layouts and moves their contents into the current
 * one. A version number selects the layout, and the layout's number selects the column in the
 * offset tables. Areas that merely moved are copied as raw bytes from one table, while rows whose
 * shape or count changed are converted one by one. The current layout bypasses the tables, which
 * have no column for it. The offsets are used without a length check of their own, so a record
 * must be as long as SizeOf says before it is read.
 */
#include "device/conversion/StoredLayouts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmo::conversion {
namespace {

/// Where something lies in each of the old layouts.
using Offsets = std::array<uint16_t, std::to_underlying(Layout::Current)>;
// Larger than the size of every old layout, so it cannot be a real offset.
constexpr uint16_t kAbsent = 0xFFFF;

constexpr Version kFirstVersions[] = {0x2175, 0x3020, 0x3030, 0x3250, 0x3300, 0x330A};  // of V2 to Current
// Like each Offsets table, this has one column per old layout, from V1 to V6.
constexpr Offsets kSizes{10232, 12564, 15400, 16440, 16444, 16476};
constexpr Offsets kCategory{2700, 2716, 2716, 2716, 2716, 2748};
constexpr Offsets kTypeNumber{kAbsent, kAbsent, 15380, 16420, 16424, 16456};
constexpr Offsets kSourceInfo{664, 664, 664, 664, 664, 664};
constexpr Offsets kPaperTypes{4284, 5452, 5452, 5452, 5452, 5484};
constexpr Offsets kFeedUnits{6516, 8836, 10884, 10884, 10884, 10916};
constexpr Offsets kPaperSources{6624, 8956, 11004, 11004, 11004, 11036};
constexpr Offsets kTrayAbilities{8680, 11012, 13828, 13828, 13828, 13860};

/// Bytes that have only moved.
struct Area {
    size_t at;
    size_t size;
    Offsets from;
    // Set for areas that are taken from the record only when its category is Imported; otherwise
    // the target keeps what it holds.
    bool importedOnly = false;
};

constexpr size_t kUserDefaults = offsetof(DeviceRecord, userDefaults);
// Offsets on the left follow DeviceRecord, but the sizes are plain numbers and may span several
// neighbouring members. After a change to the order or size of members, the rows that span them
// must be checked by hand.
constexpr Area kAreas[] = {
    {0, 266, {0, 0, 0, 0, 0, 0}},
    {offsetof(DeviceRecord, punchKinds), 277, {268, 268, 268, 268, 268, 268}},
    {kUserDefaults + offsetof(UserDefaults, userName), 68, {546, 546, 546, 546, 546, 546}},
    {kUserDefaults + offsetof(UserDefaults, prohibitNameChange), 28, {616, 616, 616, 616, 616, 616}},
    {offsetof(DeviceRecord, enabledMedia), 20, {644, 644, 644, 644, 644, 644}},
    {offsetof(DeviceRecord, sourceInfoTime), 16, {kAbsent, 2644, 2644, 2644, 2644, 2674}},
    {offsetof(DeviceRecord, specificationId), 123, {2644, 2660, 2660, 2660, 2660, 2692}},
    {offsetof(DeviceRecord, typeInfo), 966, {2772, 2788, 2788, 2788, 2788, 2820}},
    {offsetof(DeviceRecord, engineSpeed), 10, {3740, 3756, 3756, 3756, 3756, 3788}},
    {offsetof(DeviceRecord, userPaper), 20, {3752, 3768, 3768, 3768, 3768, 3800}},
    {offsetof(DeviceRecord, paperSizes), 512, {3772, 3788, 3788, 3788, 3788, 3820}},
    {offsetof(DeviceRecord, margins), 1152, {kAbsent, 4300, 4300, 4300, 4300, 4332}, true},
    {offsetof(DeviceRecord, hidden), 312, {6204, 8524, 10572, 10572, 10572, 10604}},
    {offsetof(DeviceRecord, shownTrays), 8, {8672, 11004, 13820, 13820, 13820, 13852}},
    {offsetof(DeviceRecord, reserved17124), 16, {10200, 12532, 15348, 16388, 16388, 16420}},
    {offsetof(DeviceRecord, objectiveDefaultChanges), 16, {10216, 12548, 15364, 16404, 16408, 16440}},
    {offsetof(DeviceRecord, resetTime), 16, {kAbsent, kAbsent, 15384, 16424, 16428, 16460}},
};

/// The rows of V1 and V2, which had room for only 28 paper sizes.
struct NarrowPaperTypeSlot {
    uint32_t shown;
    uint32_t on;
    Flags<MediaAbility> abilities;
    uint16_t minWeight;
    uint16_t maxWeight;
    uint32_t sizes;
    Flags<OutputTrayBit> outputTrays;
};
// Rows are copied as raw bytes and found by multiplying the index by this size, so it must equal
// the stored one. In V1, 80 rows of 24 bytes fill the 1920 bytes from 4284 to 6204.
static_assert(sizeof(NarrowPaperTypeSlot) == 24);

struct NarrowPaperSourceEntry {
    uint32_t inUse;
    UnitMask unit;
    DeviceSource source;
    uint32_t sizes;
    MediaSet media;
};
static_assert(sizeof(NarrowPaperSourceEntry) == 32);

class OldRecord {
public:
    // The layout must be an old one, because Layout::Current would index past the end of every
    // Offsets table.
    explicit OldRecord(const StoredRecord& stored) : layout_(stored.layout), bytes_(stored.bytes) {}

    bool has(const Offsets& area) const { return area[std::to_underlying(layout_)] != kAbsent; }

    /// The bytes from the start of an area to the end of the record.
    ByteView from(const Offsets& area) const { return bytes_.subspan(area[std::to_underlying(layout_)]); }

    template <class Row>
    Row row(const Offsets& area, size_t index = 0) const {
        Row value{};
        // Copying into a local value avoids any demand on the alignment of the stored bytes.
        Copy(from(area).subspan(index * sizeof(Row), sizeof(Row)), value);
        return value;
    }

    void CopyTo(DeviceRecord& device, bool imported) const {
        const auto target = std::as_writable_bytes(std::span(&device, 1));
        for (const Area& area : kAreas) {
            // Skipped areas leave the target untouched, so the caller has to fill `device` with
            // sensible values beforehand.
            if (!has(area.from) || (area.importedOnly && !imported)) continue;
            std::ranges::copy(from(area.from).first(area.size), target.subspan(area.at, area.size).begin());
        }
        ClearDomain(device.userDefaults);
        CopySourceInfo(device);
        CopyPaperTypes(device);
        CopyPaperSources(device);
        // V1 has one feed unit fewer. The distance to the paper sources shows it: 108 bytes in V1
        // and 120 in V2, at 12 bytes a unit.
        Copy(from(kFeedUnits).first((layout_ == Layout::V1 ? 9 : 10) * sizeof(FeedUnit)), device.feed);
        if (imported) {
            // Up to V3 the area holds 19 rows: 1520 bytes at 80 each. Later layouts have 2560
            // bytes, which is 32 rows.
            const size_t trays = layout_ <= Layout::V3 ? 19 : std::size(device.trayAbilities);
            Copy(from(kTrayAbilities).first(trays * sizeof(OutputTrayAbility)), device.trayAbilities);
        }
    }

private:
    bool narrow() const { return layout_ <= Layout::V2; }

    /// Overwrites the first bytes of `target`.
    template <class T>
    static void Copy(ByteView source, T& target) {
        // `source` may be shorter than `target`, whose remaining bytes then stay as they are, but
        // it must not be longer.
        std::ranges::copy(source, std::as_writable_bytes(std::span(&target, 1)).first(source.size()).begin());
    }

    static void ClearDomain(UserDefaults& user) {
        user.logonNameForm = LogonNameForm::AccountName;
        user.domainSource = DomainNameSource::Fixed;
        std::ranges::fill(user.domainName, L'\0');
    }

    void CopySourceInfo(DeviceRecord& device) const {
        // Before V6 a row ended where listedByDevice now begins. The size is also the distance
        // between stored rows, so stepping by sizeof(TrayStatus) would misread every row after the
        // first.
        const size_t size = layout_ == Layout::V6 ? sizeof(TrayStatus) : offsetof(TrayStatus, listedByDevice);
        for (size_t i = 0; i < std::size(device.sourceInfo); ++i) {
            Copy(from(kSourceInfo).subspan(i * size, size), device.sourceInfo[i]);
        }
    }

    void CopyPaperTypes(DeviceRecord& device) const {
        const size_t stored = layout_ == Layout::V1 ? 80 : std::size(device.paperTypes);
        for (size_t i = 0; i < std::size(device.paperTypes); ++i) {
            PaperTypeSlot& slot = device.paperTypes[i];
            if (i >= stored) {
                // V1 has no data for these slots. They are hidden and switched off, and their
                // other fields keep what `device` held.
                slot.shown = slot.on = 0;
            } else if (narrow()) {
                const auto old = row<NarrowPaperTypeSlot>(kPaperTypes, i);
                slot.shown = old.shown;
                slot.on = old.on;
                slot.abilities = old.abilities;
                slot.minWeight = old.minWeight;
                slot.maxWeight = old.maxWeight;
                // The narrow layouts know just the first word of sizes; the other words are left
                // alone.
                slot.sizes.words[0] = old.sizes;
                slot.outputTrays = old.outputTrays;
            } else {
                Copy(from(kPaperTypes).subspan(i * sizeof(slot), offsetof(PaperTypeSlot, reserved)), slot);
            }
        }
    }

    void CopyPaperSources(DeviceRecord& device) const {
        for (size_t i = 0; i < std::size(device.paperSources); ++i) {
            PaperSourceEntry& entry = device.paperSources[i];
            if (!narrow()) {
                CopyPaperSourceFields(row<PaperSourceEntry>(kPaperSources, i), entry);
                continue;
            }
            const auto old = row<NarrowPaperSourceEntry>(kPaperSources, i);
            entry.inUse = old.inUse;
            entry.unit = old.unit;
            entry.source = old.source;
            entry.sizes.words[0] = old.sizes;
            entry.media = old.media;
        }
    }

    Layout layout_;
    ByteView bytes_;
};

template <class T>
T FieldAt(ByteView bytes, size_t offset) {
    // Falls back to a zero value when the field cannot be loaded.
    return LoadAt<T>(bytes, offset).value_or(T{});
}

}  // namespace

void CopyPaperSourceFields(const PaperSourceEntry& from, PaperSourceEntry& to) {
    to.inUse = from.inUse;
    to.unit = from.unit;
    to.source = from.source;
    to.sizes = from.sizes;
    to.media = from.media;
}

Layout LayoutOf(Version version) {
    // Counts the first versions that are not above `version`. 0x3100 has passed 0x2175, 0x3020 and
    // 0x3030, so the count is 3 and the layout V4; 0x3250 itself already gives V5. A negative
    // version passes none and gives V1.
    return static_cast<Layout>(std::ranges::upper_bound(kFirstVersions, version) - kFirstVersions);
}

size_t StoredRecord::SizeOf(Layout layout) {
    return layout == Layout::Current ? sizeof(DeviceRecord) : kSizes[std::to_underlying(layout)];
}

DeviceCategory StoredRecord::category() const {
    if (layout == Layout::Current) return FieldAt<DeviceCategory>(bytes, offsetof(DeviceRecord, category));
    const auto stored = OldRecord(*this).row<DeviceCategory>(kCategory);
    // The oldest drivers kept category 1 under a second number.
    return layout == Layout::V1 && stored == DeviceCategory{6} ? DeviceCategory{1} : stored;
}

uint32_t StoredRecord::typeNumber() const {
    if (layout == Layout::Current) return FieldAt<uint32_t>(bytes, offsetof(DeviceRecord, typeIndex));
    const OldRecord old(*this);
    return old.has(kTypeNumber) ? old.row<uint32_t>(kTypeNumber) : 0;
}

void StoredRecord::CopyTo(DeviceRecord& device) const {
    if (layout == Layout::Current) {
        // The current layout is copied whole, type index included. Bytes beyond the record's size
        // are ignored.
        std::ranges::copy(bytes.first(sizeof(device)), std::as_writable_bytes(std::span(&device, 1)).begin());
        return;
    }
    OldRecord(*this).CopyTo(device, category() == DeviceCategory::Imported);
    // Has to follow the copy. The stored category lies inside the area that starts at
    // specificationId (in V1, 2700 is 56 bytes into the 123 from 2644), so the raw number may have
    // come along. This puts the translated one in place: 6 in V1 becomes 1.
    device.category = category();
}

}  // namespace velmo::conversion
