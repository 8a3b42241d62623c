#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/Flags.h"
#include "base/StoredFields.h"

namespace velmo {

/// Whether the driver processes pages on the computer before it sends them.
enum class SpoolMode : uint16_t { Automatic = 0, AtHost = 1, Disabled = 2 };

/// The printer-wide switches that the settings core itself looks at.
enum class DeviceOptionFlag : uint32_t {
    DeviceInfoCurrent = 0x1,  // the options were fetched from the device and not edited since
    Locked = 0x2,             // the lock button; each user's own state replaces the stored one
    FinishingCollates = 0x4,  // collation follows the finishing settings instead of `dmCollate`
    PageOrderByCorner = 0x8,  // page orders name a starting corner, whatever the orientation
    UserAuthentication = 0x10,
};
using DeviceOptionFlags = Flags<DeviceOptionFlag>;

/// The start of the stored device options: the values that are common to all page-description languages.
struct DeviceOptionHeader {
    static constexpr uint16_t kCurrentFormat = 0x0200;

    uint16_t format;
    uint16_t pdlCode;       // of the data file that the block was made for
    uint32_t versionStamp;  // product class << 16 | layout of the payload
    uint32_t reserved1;
    uint16_t headerSize;
    uint16_t payloadSize;
    uint32_t reserved2;
    DeviceOptionFlags flags;
    uint16_t optionFonts[3];  // ids of the installed option fonts; 0 for none
    uint16_t optionFontMemory;
    uint16_t reserved3;
    SpoolMode spoolMode;
};
static_assert(offsetof(DeviceOptionHeader, headerSize) == 12 && offsetof(DeviceOptionHeader, flags) == 20);
static_assert(offsetof(DeviceOptionHeader, spoolMode) == 34 && sizeof(DeviceOptionHeader) == 36);

/// A printer's device options as they are stored: the header, then the PCL6 layer's payload (the `DeviceRecord`).
/// A copy is independent of its original; assigning a block of the same size leaves references into this one valid.
class DeviceOptionBlock {
public:
    /// A zero-filled block of `size` bytes, the header included.
    explicit DeviceOptionBlock(size_t size = sizeof(DeviceOptionHeader))
        : bytes_(size < sizeof(DeviceOptionHeader) ? sizeof(DeviceOptionHeader) : size) {}
    DeviceOptionBlock(const DeviceOptionBlock&) = default;
    DeviceOptionBlock& operator=(const DeviceOptionBlock&) = default;

    DeviceOptionHeader& header() { return *reinterpret_cast<DeviceOptionHeader*>(bytes_.data()); }
    const DeviceOptionHeader& header() const { return *reinterpret_cast<const DeviceOptionHeader*>(bytes_.data()); }

    DeviceOptionFlags& flags() { return header().flags; }
    const DeviceOptionFlags& flags() const { return header().flags; }
    SpoolMode spoolMode() const { return header().spoolMode; }

    std::span<std::byte> payload() { return bytes().subspan(sizeof(DeviceOptionHeader)); }
    std::span<const std::byte> payload() const { return bytes().subspan(sizeof(DeviceOptionHeader)); }

    std::span<std::byte> bytes() { return bytes_; }
    std::span<const std::byte> bytes() const { return bytes_; }

    bool operator==(const DeviceOptionBlock&) const = default;

private:
    std::vector<std::byte> bytes_;
};

/// The header's fields, by which the writers of one printer's options keep each other's changes.
std::span<const StoredField> DeviceOptionHeaderFields();

/// The header layouts that drivers have stored. Extension modules see these values.
enum class DeviceOptionFormat : uint32_t { Oldest = 1, Version1 = 2, Current = 16 };

/// Device options as they were found, by whichever driver version they were written.
struct StoredDeviceOptions {
    DeviceOptionFormat format;
    DeviceOptionHeader header;           // in the current layout; what an older layout lacks is 0
    std::span<const std::byte> payload;  // all that follows the stored header, whatever size that claims
};

/// The layout that a block's first word stands for; one that is unknown counts as the current one.
DeviceOptionFormat GetDeviceOptionFormat(std::span<const std::byte> bytes);

/// Takes a stored block apart. Empty when the format is unknown or the header does not fit the bytes.
std::optional<StoredDeviceOptions> ParseStoredDeviceOptions(std::span<const std::byte> bytes);

}  // namespace velmo
