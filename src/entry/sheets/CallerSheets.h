#pragma once

#include "context/EntryHandlers.h"

namespace velmo {

/// Shows the driver's own pages of the document sheet for a program that asked for them, without the system's host.
CallerSheetsResult OpenSheetsForCaller(const CallerSheetsRequest& request);

}  // namespace velmo
