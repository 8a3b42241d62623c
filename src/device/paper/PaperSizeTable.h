#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/PaperIds.h"

namespace velmo {

/// Regional sizes have no abilities of their own in a type file; they take those of one standard size.
enum class SizeGroup : uint8_t { Standard, Regional };

/// A paper size that a device record keeps flags for.
struct DevicePaperSize {
    PaperCode code;
    std::wstring_view fileWord;  // its name in device type files; empty when it has none
    uint32_t sizeBit;            // its place in a PaperSizeSet: the word in the top four bits, then the bit
    SizeGroup group = SizeGroup::Standard;
};

constexpr size_t kDevicePaperSizeCount = 57;

/// The sizes in the order of `DeviceRecord::paperSizes`.
std::span<const DevicePaperSize, kDevicePaperSizeCount> GetPaperCodeList();

/// The position of exactly this code in the list.
std::optional<size_t> FindPaperSizeIndex(PaperCode code);

/// True for the regional sizes.
bool IsGroupPaperCode(PaperCode code);

/// User forms share the bit of the custom size, regional sizes that of Letter, and unlisted sizes that of A4.
uint32_t PaperCodeToSizeBit(PaperCode code);

/// The sizes that a paper source or a paper type takes.
struct PaperSizeSet {
    uint32_t words[4];

    bool has(PaperCode code) const {
        const uint32_t bit = PaperCodeToSizeBit(code);
        return (words[bit >> kWordShift] & bit & kBitMask) != 0;
    }

    /// The word number is stored along with the bit, as every driver version has done.
    void Add(PaperCode code) {
        const uint32_t bit = PaperCodeToSizeBit(code);
        words[bit >> kWordShift] |= bit;
    }

    void Remove(PaperCode code) {
        const uint32_t bit = PaperCodeToSizeBit(code);
        words[bit >> kWordShift] &= ~bit;
    }

private:
    static constexpr int kWordShift = 28;
    static constexpr uint32_t kBitMask = 0x0FFFFFFF;
};

}  // namespace velmo
