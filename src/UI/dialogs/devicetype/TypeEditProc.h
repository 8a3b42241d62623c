#pragma once

#include "UI/framework/CmProc.h"

namespace velmo {

/// Saves the printer's device settings as a device type file, under a name, a description and a picture that the
/// user chooses. The device record itself is not changed.
class TypeEditProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;

    bool ExportTypeFromDialog();
};

}  // namespace velmo
