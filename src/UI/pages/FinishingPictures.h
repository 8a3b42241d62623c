#pragma once

// What the pictures of the Finishing page show for the settings as they stand.

#include <optional>

#include "base/ResourceIds.h"

namespace velmo {

class DriverContext;
struct WorkingSettingsRecord;

/// A picture and the mask that it is drawn through.
struct SidesPicture {
    BitmapId image;
    BitmapId mask;

    friend bool operator==(const SidesPicture&, const SidesPicture&) = default;
};

/// Whether the booklet is trimmed by amounts that the user gives.
bool TrimsByAmount(const WorkingSettingsRecord& record);

/// The sheets of the job: one-sided, two-sided by either edge, or a booklet.
SidesPicture GetSidesPicture(const DriverContext& context);

/// How the two sizes of mixed paper lie together; none for a pair that has no picture.
std::optional<SidesPicture> GetMixedPaperPicture(const DriverContext& context);

/// The finishing as a whole: collating, grouping or stapling, with the units that work on the sheets.
IconId GetFinishingIcon(const DriverContext& context);

/// The edges that the trimmer cuts; none unless a booklet is trimmed by amounts.
BitmapId GetTrimmingPicture(const DriverContext& context);

}  // namespace velmo
