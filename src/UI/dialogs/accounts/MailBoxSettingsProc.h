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
    bool OnCommand(const Command& command) override;
    void DisableLockedControls() override;
    /// The settings get exactly the selected rows' mailboxes, and how many they are.
    void StoreMailboxSelection() const;
};

}  // namespace velmo
