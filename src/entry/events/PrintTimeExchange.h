#pragma once

#include <optional>

#include "context/Addins.h"

namespace velmo {

class DriverContext;

/// At the start of a document: reads the job block that the rendering side prepared, asks the user what it asks for,
/// in a fixed order, and writes the block back after each answer. A cancelled answer cancels the job. A rendering side
/// that has no block to give is no fault: the document prints without questions. Empty when the start of the document
/// goes on; otherwise the event's result, -1 when a dialog could not be shown at all.
std::optional<int> RunPrintTimeExchange(DriverContext& context, const DocumentEvent& event);

}  // namespace velmo
