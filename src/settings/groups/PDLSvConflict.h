#pragma once

#include "settings/conflict/CmSvConflict.h"

namespace velmo {

/// The conflict manager with the items and the rules of the PCL6 driver.
class PDLSvConflict final : public CmSvConflict {
public:
    using CmSvConflict::CmSvConflict;
    PDLSvConflict(const PDLSvConflict&) = delete;
    PDLSvConflict& operator=(const PDLSvConflict&) = delete;
    ~PDLSvConflict();

    /// Makes all groups and items and loads the printer's rules. Call it once, when the user data has this object.
    /// False when the rules have an error; the items work all the same.
    bool BuildControls();

    /// The groups and items alone, for a caller that brings rules of its own.
    void BuildGroups();

    /// Forgets the groups that `BuildGroups` made, as the object ends. Their items, the options' elements and the rules
    /// stay until the manager itself ends, right after; nothing may be looked up in between.
    void TeardownControls();

    /// The two constants by which this layer's conflict manager answers its callers. The driver itself does not ask
    /// for them.
    static constexpr uint32_t GetFixedValue1() { return 0x4400; }
    static constexpr uint32_t GetFixedValue2() { return 0x4401; }
};

}  // namespace velmo
