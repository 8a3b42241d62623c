#pragma once

#include "UI/framework/CmProc.h"

namespace velmo {

/// The About dialog: the driver's name and version, and that of the library which talks to the device.
class AboutProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    void OnHelp() override {}
};

}  // namespace velmo
