#pragma once

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// The mailboxes of the device that a stored job goes to, and the name it is stored under, in the settings. Its
/// setting items fill the list and carry the selection into the settings record.
class MailBoxSettingsProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    void DisableLockedControls() override;
};

}  // namespace velmo
