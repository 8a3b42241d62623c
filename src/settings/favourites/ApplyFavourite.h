#pragma once

// Putting other settings in the place of the context's. The setting items are not told: reload them afterwards.

#include "settings/favourites/FavouriteEntry.h"

namespace velmo {

class DriverContext;

enum class FavouriteOutcome {
    /// The settings are as they were.
    Failed,
    Applied,
    /// Applied, but the device cannot do all that the favourite asks for.
    Adjusted,
};

/// Applies a favourite, fitted to the device. What belongs to the job stays: the output method with its details, and
/// the document's page size, orientation and copies.
FavouriteOutcome ApplyFavourite(DriverContext& context, const FavouriteEntry& entry);

/// Gives `favourite` the paper of `current`, with its copies and orientation, and an output size that follows it
/// unless the favourite chose one of its own. For when the application, rather than a favourite, decides on the paper.
void KeepPaper(DriverContext& context, const WorkingSettingsRecord& current, WorkingSettingsRecord& favourite);

/// What follows new settings from a favourite: a user-defined size that they name is the one on offer, and the
/// watermarks are read again.
void AfterRecordApplied(DriverContext& context);

/// Whether `settings` are again as they were, in `unmodified`, when a favourite had just given them: what belongs to
/// the job, which no favourite changes, and what they say of their favourite are not compared.
bool HasSettingsOfFavourite(const WorkingSettingsRecord& unmodified, const WorkingSettingsRecord& settings);

/// Fits `settings` to the device and makes them the context's. False, with nothing changed, when they do not merge.
bool ReplaceRecord(DriverContext& context, const WorkingSettingsRecord& settings);

}  // namespace velmo
