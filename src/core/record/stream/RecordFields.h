#pragma once

// The fields of a working settings record as they are stored. All places count from the start of the record.

#include <cstdint>

#include "core/record/WorkingSettingsRecord.h"
#include "core/record/stream/FieldLayout.h"

namespace velmo {

/// The tags that introduce the core's sections.
enum class SectionTag : uint8_t {
    Main = 1,
    Layout = 10,
    Quality = 11,
    OldColor = 12,  // only the first block of Color; never written
    Finishing = 13,
    Overlay = 14,
    Stamp = 15,
    Source = 16,
    Rendering = 17,
    Favorite = 18,
    Mailbox = 19,
    Color = 20,
};

/// The sections 2 to 12 in that order, each a group whose number is its SectionTag.
extern const FieldList kSections;
extern const StreamSize kSectionsStreamSize;

/// The start of the colour settings, up to the profile paths, which is stored as one block.
inline constexpr FieldPlace kColorBlockPlace =
    FieldPlace::Of<std::byte[offsetof(ColorSettings, profilePaths)]>(offsetof(WorkingSettingsRecord, color));

/// The items in the private header, which is not stored in the streams.
extern const FieldList kHeaderItems;

/// The PCL6 part: one group whose number is kPdlPartTag.
extern const FieldList kPdlPart;
extern const StreamSize kPdlPartStreamSize;

}  // namespace velmo
