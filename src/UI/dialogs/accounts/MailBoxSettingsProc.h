#pragma once

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// The mailboxes of the device that a stored job goes to, and the name it is stored under, in the settings. Its
/// setting items fill the list; this class carries the selection to and from the settings record.
class MailBoxSettingsProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    void DisableLockedControls() override;

    void SelectStoredBoxes() const;
    void StoreMailboxSelection() const;
};

/// Lets the list take more than one row where the device stores a job in several mailboxes.
void AllowSeveralMailboxes(HWND list, bool several);

}  // namespace velmo
