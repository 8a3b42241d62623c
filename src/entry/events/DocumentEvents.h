#pragma once

#include <span>

#include "context/Addins.h"

namespace velmo {

class DriverContext;

/// Whether the event's input and output are as large as what the driver reads and writes of them for this code, and the
/// document information of a document start as large as the fields that the driver reads. Nothing else of the event
/// is read before this.
bool HoldsWhatItCarries(const DocumentEvent& event);

/// The settings that come with the creation or the reset of a device context; null for any other event.
const DEVMODEW* SettingsOfEvent(const DocumentEvent& event);

/// The driver's own answer to a document event: DOCUMENTEVENT_SUCCESS, _UNSUPPORTED or _FAILURE.
int PdlOnDocumentEvent(DriverContext& context, const DocumentEvent& event);

/// Passes the event on to the add-ins, given the driver's own `result`, and returns the result of all. Empty when an
/// add-in has cancelled the job.
std::optional<int> PassEventToAddins(DriverContext& context, Addins& addins, const DocumentEvent& event, int result);

/// Adds `codes` to the events that a filter query has been answered with so far. When the filter has no room for them
/// all, it keeps its codes and tells how many it needs. False when there is no filter.
bool MergeEventFilter(const DocumentEvent& query, std::span<const DWORD> codes);

}  // namespace velmo
