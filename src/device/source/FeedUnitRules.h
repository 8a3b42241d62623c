#pragma once

// What the fitted paper feed units add up to, and which of them go together.

#include <cstddef>

#include "device/DeviceRecord.h"

namespace velmo {

/// True for a device type that only says how many drawers there are, not which units they belong to.
bool HasCountedDrawersOnly(const DeviceRecord& device);

/// True when the stack bypass can be used; a POD deck is mounted in its place.
bool HasBypassAndNonPodDeck(const DeviceRecord& device);

/// The sources of the base unit: automatic selection, the bypass, the envelope feeder and its own drawers.
size_t CountInstalledPaperSources(const DeviceRecord& device);

/// The drawers that option cassettes and decks add.
size_t CountOptionPaperSources(const DeviceRecord& device);

/// All drawers of the device.
size_t CountDrawers(const DeviceRecord& device);

/// False when the envelope attachment is set for a drawer that the device lacks, or on a base that takes none.
bool IsExtendedPaperUnitSet(const DeviceRecord& device);

/// Adds the source entries that every device has, and takes out the units that do not fit the others.
void BuildPaperSourceTableFromUnits(DeviceRecord& device);

/// What an inserter tray is wanted for.
enum class InserterUse { None = 0, Sheets = 1, FrontCover = 2, BackCover = 3 };

/// Whether `source` is an inserter tray that is fitted and can serve `use`, in a job with or without perfect binding.
bool IsInserterSourceAvailable(const DeviceRecord& device, PaperSource source, InserterUse use, bool perfectBinding);

/// Whether `source` is an inserter tray that is fitted and can serve anything at all.
bool IsInserterSourceInstalled(const DeviceRecord& device, PaperSource source);

}  // namespace velmo
