#pragma once

// Whether the media that a job is printed on suit its paper, and keeping them so.

#include "core/PaperIds.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/media/MediaRows.h"

namespace velmo {

class DriverContext;

/// The sheet that the job's pages are printed on: the body of a perfect-bound book, the doubled sheet of a booklet
/// that the device folds, or else the output size.
PaperCode GetMediaSheetSize(const DriverContext& context, const WorkingSettingsRecord& record);

/// The same for the output size as it is stored, which a page larger than the device's sheets keeps as it is.
PaperCode GetOutputSheetSize(const DriverContext& context, const WorkingSettingsRecord& record);

/// Whether the medium comes in the size of that sheet and, for a narrow sheet of the user's own size, in its weight.
bool IsMediumFitForSheet(const DriverContext& context, const WorkingSettingsRecord& record, MediaChoice medium);

/// The same for `paper`, one of the two sheets above.
bool IsMediumFitForSheet(const DriverContext& context, const WorkingSettingsRecord& record, MediaChoice medium,
                         PaperCode paper);

/// Whether every medium that the paper selection uses is fit for the sheet. False names the first that is not.
bool CheckMediaChoicesAgainstPaper(const DriverContext& context, const WorkingSettingsRecord& record);

/// Gives the job an envelope or postcard medium when its output size is one, and takes such a medium away from any
/// other size.
void AdjustMainMediaForPaperKind(const DriverContext& context, WorkingSettingsRecord& record);

/// Whether a medium the device reported can carry the finishing of the working record, for the pages that the media
/// library chooses for; always while it chooses tab paper. Quick leaves out the stitching or folding of a booklet's
/// spine.
bool IsMediaRowUsable(const DriverContext& context, const DeviceMediaRow& row, bool quick);

/// Replaces each medium of the working record's paper selection that can no longer carry the job: by one loaded in a
/// tray, preferably one that prints on both sides, else by one of the device's own media, else by the first usable
/// medium of the media library (or plain paper), or by none where the device chooses the medium itself.
void RepairMediaChoices(const DriverContext& context);

}  // namespace velmo
