#pragma once

// Which media can carry the finishing of a job.

#include <optional>

#include "core/record/WorkingSettingsRecord.h"
#include "device/media/MediaRows.h"

namespace velmo {

struct DriverDataRecord;

/// A job on its way through validation. Part of its finishing may so far stand only in the record it is merged from.
struct JobUnderCheck {
    const WorkingSettingsRecord& settings;
    const PdlFinishingSettings& requested;  // of that other record; outside a merge, of `settings` itself
};

/// What a medium is wanted for.
enum class MediaRole { Pages = 0, Interleaf = 1, Cover = 2 };

/// Whether CheckMediaRowForJob asks about the stitching or folding of a booklet's spine, and as for which pages. Where
/// the device tells them apart, the pages inside a cover ask less of a medium than the cover itself. Included takes
/// the pages for inner ones when the job has no cover; InnerPages says that the medium is chosen for them; Whole asks
/// the stitching of the whole booklet, whatever the medium is for.
enum class SpineCheck { Included, InnerPages, Whole, Skipped };

/// Whether the row's medium can take every finishing of the job.
bool CheckMediaRowForJob(const DeviceRecord& device, const JobUnderCheck& job, const DeviceMediaRow& row,
                         SpineCheck spine = SpineCheck::Included);

/// The same for the first row of `medium`; false when it has none.
bool CheckJobMediaByIds(const DeviceRecord& device, const JobUnderCheck& job, MediaRows rows, MediaChoice medium);

/// The enabled built-in media that can take the job's finishing in `role`. Pages other than a cover are stitched as
/// inner pages where the device tells them apart.
MediaSet BuildUsableMediaBits(const DeviceRecord& device, const JobUnderCheck& job, MediaRole role);

/// The first medium of the data file's media library that is in `set`; MediaId::None when there is none.
MediaId GetFirstEnabledLibraryMedia(const DriverDataRecord& driverData, const MediaSet& set);

/// A medium for `role`: preferably one that is loaded in a tray, and of those one that prints on both sides; else a
/// built-in one; else one of the device's library `rows`. Nothing when no medium can carry the job.
std::optional<MediaChoice> SelectSourceMedia(const DeviceRecord& device, const DriverDataRecord& driverData,
                                             const JobUnderCheck& job, MediaRows rows, MediaRole role);

using MediaField = MediaChoice PdlPaperSettings::*;

/// The media that a job is printed on under `selection`.
std::span<const MediaField> MediaUsedUnder(PaperSelection selection);

/// What IsFinishingBlockedByJobMedia is asked.
enum class JobFinishing {
    Duplex = 1,
    NeedsOrdinarySheets = 2,  // refused by tab paper alone, as are 8 and 10 to 13
    Staple = 3,
    Rotate = 4,
    Punch = 5,
    SaddleStitch = 6,
    Offset = 7,
    PerfectBinding = 14,
    ProPunch = 20,
    ZFold = 21,
    CFold = 22,
    EcoStaple = 23,
    DeviceBooklet = 24,
    Crease = 25,
    DoublePunch = 26,
    SaddleCFold = 27,
};

/// True when one of the media that the job uses under `selection` cannot take the finishing. Library media are looked
/// at only on a device with FlagId::DetectType2.
bool IsFinishingBlockedByJobMedia(const DeviceRecord& device, const PdlPaperSettings& paper, PaperSelection selection,
                                  JobFinishing finishing, MediaRows rows);

}  // namespace velmo
