#pragma once

// Small questions about a device that are more than one field or flag of its record.

#include <cstdint>

#include "device/DeviceRecord.h"

namespace velmo {

struct DriverDataRecord;

/// True with either kind of puncher.
bool IsPunchFunctionOn(const DeviceRecord& device);

/// True when any inserter is fitted: the unit of its own, or the one of the binder or of the folder.
bool HasInserter(const DeviceRecord& device);

/// 99, 999 or 9999.
int GetMaxCopyCount(const DeviceRecord& device);

/// The paper type that a sheet gets when the job names none.
constexpr MediaId kDefaultPaperType = MediaId::Plain;

/// The paper type that a job starts with: a single-function printer chooses for itself.
MediaId GetSourceSelectionMode(const DeviceRecord& device);

/// The paper type that restoring the defaults gives a job on `paper`, where `defaultMedia` is that of the default
/// settings: a postcard or an envelope is fed as such, whatever the defaults say.
MediaId GetDefaultMediaForPaper(const DeviceRecord& device, PaperCode paper, MediaId defaultMedia);

/// The first length, in 0.1 mm, that is too long for the standard paper path of the device's size class.
int GetSizeCodeDefaults(const DeviceRecord& device);

/// The finishing that a device offers. Other programs see these values.
enum class FinishingCapability : uint32_t {
    Collate = 0x1,
    SaddleStitch = 0x2,
    Staple = 0x10,
    ZFold = 0x40,
    Rotate = 0x80,
    Group = 0x100,
    Offset = 0x200,
    Fold = 0x400,
    Punch = 0x40000000,
};

Flags<FinishingCapability> GetFinishingCapabilityBits(const DeviceRecord& device);

struct AdjustRange {
    int16_t min;
    int16_t max;
    int16_t initial;

    friend bool operator==(const AdjustRange&, const AdjustRange&) = default;
};

/// How far a position can be adjusted. The two ranges are rounded apart, so neither follows from the other.
struct AdjustLimits {
    AdjustRange metric;  // 0.1 mm
    AdjustRange inches;  // 0.01 inch

    friend bool operator==(const AdjustLimits&, const AdjustLimits&) = default;
};

enum class TrimAdjustment {
    Shift = 0,         // of the cut as a whole, either way
    BookletWidth = 1,  // what the trimmer cuts off a booklet
    BoundWidth = 2,    // what the perfect binder cuts off a book
};

/// The width of the first panel of a saddle C fold. A size without limits of its own has those of A4.
AdjustLimits GetFoldAdjustLimits(PaperCode code);

/// The cut at the top and the bottom.
AdjustLimits GetBindingAdjustLimits(TrimAdjustment adjustment);

/// The cut at the fore edge.
AdjustLimits GetTrimmerAdjustLimits(const DeviceRecord& device, TrimAdjustment adjustment);

/// Converts 0.01 inch to 0.1 mm, for finishing adjustments. Stored values depend on exactly this rounding.
constexpr int TenthInchToMillimetres(int16_t hundredthsInch) {
    if (hundredthsInch == 79) return 203;  // stored like 0.80 inch
    return (254 * hundredthsInch + (hundredthsInch < 0 ? -5 : 5)) / 100;
}

/// True when the rule file's short name has an "E" before its first dot.
bool IsRuleFileNameEndingInE(const DriverDataRecord& driverData);

}  // namespace velmo
