/*
 * Turns a stored options block in one of three header layouts into the current header and a view
 * of its payload. The first 16-bit word picks the layout, the matching struct is read and its
 * values are moved to the current layout; WithPayload then checks the header's own size before it
 * cuts off the payload. That view points into the caller's bytes, which must outlive the result.
 */
#include "core/stores/DeviceOptionBlock.h"

#include <array>

#include "base/Bytes.h"

namespace velmo {
namespace {

/// The last twelve bytes of every header layout.
struct CommonValues {
    uint16_t optionFonts[3];
    uint16_t optionFontMemory;
    uint16_t reserved;
    SpoolMode spoolMode;
};

/// Has no format mark; it is known by its size, which comes first.
struct OldestHeader {
    // Doubles as the mark of this layout: both switches below look for 28, the size of the struct.
    uint16_t headerSize;
    uint16_t payloadSize;
    DeviceOptionFlags flags;
    std::byte reserved[8];
    CommonValues values;
};
static_assert(offsetof(OldestHeader, values) == 16 && sizeof(OldestHeader) == 28);

struct Version1Header {
    static constexpr uint16_t kFormat = 0x0100;

    uint16_t format;
    uint16_t pdlCode;
    uint32_t versionStamp;
    uint16_t headerSize;
    uint16_t payloadSize;
    DeviceOptionFlags flags;
    std::byte reserved[8];
    CommonValues values;
};
// Version 1 comes to 36 bytes, as the current header does, so only the format word can tell the
// two apart.
static_assert(offsetof(Version1Header, flags) == 12 && offsetof(Version1Header, values) == 24);

// Leaves `format`, `pdlCode` and `versionStamp` at 0, since the oldest layout has none of them.
// `headerSize` stays that of the stored header, because WithPayload finds the payload by it.
template <typename OldHeader>
DeviceOptionHeader InCurrentLayout(const OldHeader& old) {
    const CommonValues& values = old.values;
    return {.headerSize = old.headerSize,
            .payloadSize = old.payloadSize,
            .flags = old.flags,
            .optionFonts = {values.optionFonts[0], values.optionFonts[1], values.optionFonts[2]},
            .optionFontMemory = values.optionFontMemory,
            .reserved3 = values.reserved,
            .spoolMode = values.spoolMode};
}

std::optional<StoredDeviceOptions> WithPayload(DeviceOptionFormat format, const DeviceOptionHeader& header,
                                               size_t fixedSize, ByteView bytes) {
    // The size must cover the struct and lie within the bytes, so bytes shorter than the struct
    // fail whatever was read from them. In a 40-byte block, a header size of 28 gives a 12-byte
    // payload, and one of 44 gives nothing.
    if (header.headerSize < fixedSize || header.headerSize > bytes.size()) return std::nullopt;
    return StoredDeviceOptions{.format = format, .header = header, .payload = bytes.subspan(header.headerSize)};
}

}  // namespace

std::span<const StoredField> DeviceOptionHeaderFields() {
    static constexpr auto kFields = std::to_array<StoredField>({
        STORED_FIELD(DeviceOptionHeader, format),
        STORED_FIELD(DeviceOptionHeader, pdlCode),
        STORED_FIELD(DeviceOptionHeader, versionStamp),
        STORED_FIELD(DeviceOptionHeader, headerSize),
        STORED_FIELD(DeviceOptionHeader, payloadSize),
        STORED_BITS(DeviceOptionHeader, flags),
        STORED_ROWS(DeviceOptionHeader, optionFonts),
        STORED_FIELD(DeviceOptionHeader, optionFontMemory),
        STORED_FIELD(DeviceOptionHeader, spoolMode),
    });
    static_assert(AreInOrder(kFields));
    return kFields;
}

DeviceOptionFormat GetDeviceOptionFormat(ByteView bytes) {
    // When no word can be loaded, 0 stands in for it: that counts as Current here, while
    // ParseStoredDeviceOptions refuses it.
    switch (LoadAt<uint16_t>(bytes).value_or(0)) {
    case sizeof(OldestHeader): return DeviceOptionFormat::Oldest;
    case Version1Header::kFormat: return DeviceOptionFormat::Version1;
    default: return DeviceOptionFormat::Current;
    }
}

std::optional<StoredDeviceOptions> ParseStoredDeviceOptions(ByteView bytes) {
    ByteReader reader(bytes);
    switch (LoadAt<uint16_t>(bytes).value_or(0)) {
    case sizeof(OldestHeader):
        return WithPayload(DeviceOptionFormat::Oldest, InCurrentLayout(reader.Read<OldestHeader>()),
                           sizeof(OldestHeader), bytes);
    case Version1Header::kFormat: {
        const auto old = reader.Read<Version1Header>();
        DeviceOptionHeader header = InCurrentLayout(old);
        header.format = old.format;
        header.pdlCode = old.pdlCode;
        header.versionStamp = old.versionStamp;
        return WithPayload(DeviceOptionFormat::Version1, header, sizeof(old), bytes);
    }
    case DeviceOptionHeader::kCurrentFormat:
        return WithPayload(DeviceOptionFormat::Current, reader.Read<DeviceOptionHeader>(), sizeof(DeviceOptionHeader),
                           bytes);
    default: return std::nullopt;
    }
}

}  // namespace velmo
