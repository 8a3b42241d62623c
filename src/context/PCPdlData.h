#pragma once

#include <bitset>
#include <optional>

#include "base/ResourceIds.h"
#include "core/paper/PaperSizeList.h"

namespace velmo {

class DriverContext;
struct DeviceRecord;
struct DriverDataRecord;

/// The smallest and the largest width and length among the paper sizes that a device takes, in 0.1 mm.
struct PaperSizeRange {
    PaperExtent smallest;
    PaperExtent largest;

    bool operator==(const PaperSizeRange&) const = default;
};

/// It always includes A4. Empty for a device whose size class decides its range.
std::optional<PaperSizeRange> GetPaperSizeRange(const DeviceRecord& device, const DriverDataRecord& driverData);

/// Which of `DeviceRecord::paperSizes` the device takes.
using OfferedPaperSizes = std::bitset<64>;
OfferedPaperSizes CollectPaperSizeFlags(const DeviceRecord& device);

/// What a context has worked out from its device, and what its pages and items leave for each other.
struct PCPdlData {
    explicit PCPdlData(const DriverContext& context) { Refresh(context); }

    /// Works out the first two fields anew, from the device as it is being edited.
    void Refresh(const DriverContext& context);

    PaperSizeRange paperSizeRange{};
    OfferedPaperSizes offeredPaperSizes;

    /// The help topic of the page or of the part of the device that the pop-up device picture is to show.
    StringId pictureTopic = StringId::None;
    /// The pop-up picture changed a setting; Paper Source then focuses the control of `pictureTopic`.
    bool pickedInPicture = false;

    // Each is cleared by the page that acts on it.

    /// A new paper type changed other settings, and the user is to be told.
    bool mediaChangedSettings = false;
    /// The paper type may now be tab paper, which rules out the page layouts.
    bool tabPaperChosen = false;

    /// The rules are to warn of perforating several pages on a sheet.
    bool warnOfPerforation = false;
};

}  // namespace velmo
