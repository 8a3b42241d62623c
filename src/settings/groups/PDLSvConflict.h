#pragma once

#include "settings/conflict/CmSvConflict.h"

namespace velmo {

/// The conflict manager with the items and the rules of the PCL6 driver.
class PDLSvConflict final : public CmSvConflict {
public:
    using CmSvConflict::CmSvConflict;

    /// Makes all groups and items and loads the printer's rules. Call it once, when the user data has this object.
    /// False when the rules have an error; the items work all the same.
    bool BuildControls();

    /// The groups and items alone, for a caller that brings rules of its own.
    void BuildGroups();
};

}  // namespace velmo
