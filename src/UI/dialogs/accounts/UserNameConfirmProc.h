#pragma once

#include "UI/framework/CmProc.h"

namespace velmo {

/// Asks at print time to confirm, or to type, the user name that goes with the job, where the device and the user's
/// own choice ask for it. The name goes into the root object's exchange buffer and is remembered as the last user.
class PCUserNameConfirmProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool ValidateInput() override;
    bool OnCommand(const Command& command) override;

    bool AsksForConfirmation() const;
};

}  // namespace velmo
