#pragma once

#include "UI/framework/CmProc.h"

namespace velmo {

struct MailboxExchange;

/// Asks at print time which mailboxes of the device a job is stored in, and under which name, through the root
/// object's exchange buffer.
class MailBoxGDProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(const NMHDR& notification) override;

    MailboxExchange& exchange() const;
    void FillList() const;
    void SelectChosenBoxes() const;
    void StoreSelection() const;
};

}  // namespace velmo
