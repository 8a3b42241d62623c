#pragma once

// What a device's units add up to, as the commands and the items that answer them ask it.

#include "device/DeviceQueries.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// The trays of the inserter that is a unit of its own.
inline size_t CountInserterTrays(const DeviceRecord& device) {
    return FittedSources(device.feed, &FeedUnits::inserter).size();
}

/// True when a fold unit with one of the folds `kinds` is fitted, or the saddle finisher folds.
inline bool CanFold(const DeviceRecord& device, Flags<FoldKind> kinds = FoldKind::Z) {
    return (device.finishing.has(Finishing::Fold) && device.foldKinds.has(kinds)) || device.has(FeatureId::SaddleFold);
}

inline bool IsFoldAvailable(const DeviceRecord& device) {
    return CanFold(device, {FoldKind::Z, FoldKind::C});
}

inline bool IsTrimmerAvailable(const DeviceRecord& device) {
    return device.finishing.has({Finishing::ForeTrimmer, Finishing::TopBottomTrimmer});
}

/// True when the job says for each source which tab paper it holds.
inline bool HasTabPaperPerSource(const DeviceRecord& device) {
    return device.has(FeatureId::TabPaperPerSource) || device.mediaOptions.has(MediaOption::TabPaperPerSource);
}

/// True when each inserted sheet can come from a source of its own.
inline bool HasSourcePerInsertedSheet(const DeviceRecord& device) {
    return device.has(FeatureId::InsertedSheetsPerPage) || device.mediaOptions.has(MediaOption::InsertedSheetsPerPage);
}

/// True when a sheet or chapter may come before the first page.
inline bool CanInsertBeforeFirstPage(const DeviceRecord& device) {
    return device.has(FeatureId::InsertBeforeFirstPage) || device.mediaOptions.has(MediaOption::InsertBeforeFirstPage);
}

}  // namespace velmo
