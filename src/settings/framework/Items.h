#pragma once

// All that a file of setting items needs.

#include "settings/conflict/CmSvConflict.h"
#include "settings/framework/ButtonControls.h"
#include "settings/framework/EditControls.h"
#include "settings/framework/ListControls.h"
