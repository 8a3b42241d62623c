#pragma once

// Job-operation commands: other programs read and write print settings by a small item number, below the settings
// commands' function ids, straight in the working settings record.

#include <cstdint>

#include "settings/commands/SdkCommand.h"

namespace velmo {

class DriverContext;

/// The number by which a calling program names a job-operation value.
enum class DyrkItemId : uint32_t {
    WholeSet = 1024,          ///< the 432-byte block of the values below
    Scaling = 1030,           ///< four 16-bit words
    BindingShift = 1031,      ///< two numbers, or one where the product class shifts by half the gutter
    ColourBalance = 1038,     ///< two numbers of the chosen colour entry
    ColourContrast = 1039,    ///< two more of them
    StampCount = 1056,        ///< how many descriptors 1071 holds
    ColourAdjustment = 1057,  ///< read only on colour devices
    StampEntries = 1071,
    ColourProfiles = 1148,    ///< the colour matching of each kind of object
    UserKey = 1151,           ///< the printer's registry key under the current user
    PrintInformation = 1160,  ///< the texts that the device prints beside the pages
    SheetNumbers = 1169,      ///< the sheets that the inserter adds, by number
    LanguageName = 1182,
    HelpTopic = 1186,  ///< the address of the troubleshooting help
    RecordCopy = 1191,
    ColourAdjustmentTexts = 1194,
    ServiceText = 2058,
    PaperSizeCount = 2068,
    PaperSizes = 2069,  ///< as many entries as item 2068 counts
    LayoutCodes = 2085,
};

enum class DyrkOperation : uint32_t { SizeQuery = 0, Read = 2, Write = 3 };

enum class DyrkResult : uint32_t {
    Ok = 0,
    Failed = 1,       ///< no buffer, a text that does not fit, a copy that failed
    Unsupported = 2,  ///< the operation, the item or the value
    OutOfRange = 3,
    Conflict = 7,  ///< refused, or done against another setting or the device
};

/// Runs one operation on one item of the context's working settings record. `value` is the caller's buffer, as large
/// as the size query says; it may be missing.
DyrkResult RunDyrkCommand(DriverContext& context, uint32_t operation, DyrkItemId id, SdkBuffer value);

/// The common layer's answer to a read: the record's items, the public part and a few values of the driver.
DyrkResult ReadCommonJobItem(DriverContext& context, DyrkItemId id, SdkBuffer value);

/// A write of one item, by the row of the topmost layer that writes it. Unsupported for an item that none writes.
DyrkResult WriteJobItem(DriverContext& context, DyrkItemId id, SdkBuffer value);

}  // namespace velmo
