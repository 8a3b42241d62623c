#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Bytes.h"
#include "device/DeviceRecord.h"

namespace velmo::conversion {

/// The low half of a stored stamp. Versions compare as signed numbers, so those from 0x8000 on are the oldest.
using Version = int16_t;

/// The arrangements that the device record has had, oldest first.
enum class Layout { V1, V2, V3, V4, V5, V6, Current };

Layout LayoutOf(Version version);

/// Copies every field of a paper-source entry; the bytes after the source id belong to none and are left alone.
void CopyPaperSourceFields(const PaperSourceEntry& from, PaperSourceEntry& to);

/// A stored record that is known to be as long as its layout.
struct StoredRecord {
    Layout layout;
    ByteView bytes;

    static size_t SizeOf(Layout layout);

    DeviceCategory category() const;

    /// The type index as stored: in Layout::V3 a code of an older numbering, and 0 before that.
    uint32_t typeNumber() const;

    /// Moves every stored area to its place in `device`, but for the type index. What the layout lacks stays as it is.
    void CopyTo(DeviceRecord& device) const;
};

}  // namespace velmo::conversion
