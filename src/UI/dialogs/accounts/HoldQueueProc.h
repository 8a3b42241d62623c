#pragma once

#include <span>

#include "UI/framework/CmProc.h"
#include "core/record/PdlSettingValues.h"

namespace velmo {

/// The hold queue that a job waits in: one that the user names, or the device's own. `HoldQueueProc` edits the
/// settings; `HoldQueueGDProc` asks at print time, through the root object's exchange buffer.
class HoldQueueProc : public CmProc {
public:
    using CmProc::CmProc;

protected:
    struct Fields {
        Flags<HoldQueueFlag>& flags;
        std::span<wchar_t, 25> name;
    };
    /// Where the flags and the name live while the dialog is open.
    virtual Fields fields();

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    void EnableName(bool enable) const;
};

class HoldQueueGDProc final : public HoldQueueProc {
public:
    using HoldQueueProc::HoldQueueProc;

private:
    Fields fields() override;
};

}  // namespace velmo
