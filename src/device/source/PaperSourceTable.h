#pragma once

// Which sizes and media each paper source takes. An entry is found by its source and by the feed option it belongs
// to; an entry for UnitMask::Any serves every option. Once all 64 entries are taken, further ones are dropped.

#include <cstdint>

#include "device/DeviceRecord.h"

namespace velmo {

/// The first entry that serves the request; null when there is none.
const PaperSourceEntry* FindPaperSourceEntry(const DeviceRecord& device, UnitMask unit, DeviceSource source);

/// Adds `sizes` to the source's sizes and replaces its media.
void AddPaperSourceEntry(DeviceRecord& device, UnitMask unit, DeviceSource source, const PaperSizeSet& sizes,
                         const MediaSet& media);

void AddSourceSizeBits(DeviceRecord& device, UnitMask unit, DeviceSource source, const PaperSizeSet& sizes);
void AddSourcePaperCode(DeviceRecord& device, UnitMask unit, DeviceSource source, PaperCode code);
void AddSourcePaperType(DeviceRecord& device, UnitMask unit, DeviceSource source, MediaId media);

bool IsPaperSizeInSourceEntry(const DeviceRecord& device, UnitMask unit, DeviceSource source, PaperCode code);
bool IsPaperTypeInSourceEntry(const DeviceRecord& device, UnitMask unit, DeviceSource source, MediaId media);

/// Whether a source of the settings takes the medium or size, with the units that are fitted. On a device whose
/// drawers are only counted, every source takes everything; MediaId::PrinterDefault fits every source that exists.
bool IsMediaAllowedInSource(const DeviceRecord& device, PaperSource source, MediaId media);
bool CanSourceFeedPaperSize(const DeviceRecord& device, PaperSource source, PaperCode code);

/// Whether the source takes any of the tab papers, switched on or not.
bool IsTabPaperInSource(const DeviceRecord& device, PaperSource source);

/// False unless `source` is an inserter tray that can put sheets between pages.
bool IsMediaAllowedInInserter(const DeviceRecord& device, PaperSource source, MediaId media);

/// Whether the inserter tray, or any of them, takes a tab paper that is switched on.
bool IsTabPaperAllowedForInserter(const DeviceRecord& device, PaperSource source);
bool IsTabPaperAllowedInAnyInserter(const DeviceRecord& device);

/// Whether the envelope feeder or one of the fitted drawers takes transparencies.
bool CountUsablePaperSources(const DeviceRecord& device);

/// The envelope feeder or the topmost drawer that takes the size; failing that, the bypass or the first drawer.
PaperSource FindSourceForPaperSize(const DeviceRecord& device, PaperCode code);

/// The first of the drawers, the bypass and the inserters that takes tab paper; failing that, the first drawer.
PaperSource FindSourceForTabPaper(const DeviceRecord& device);

}  // namespace velmo
