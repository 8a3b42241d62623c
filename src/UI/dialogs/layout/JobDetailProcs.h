#pragma once

#include <vector>

#include "UI/framework/CmProc.h"
#include "base/Handles.h"

namespace velmo {

/// The time of day at which a timed job is printed. The record keeps it in UTC; the user sees and types local time.
class PCTimingPrintSettingsProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
};

/// The paper sources from which carbon copies of each page are printed, kept by their place in the list.
class PCCarbonCopyProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(const NMHDR& notification) override;
    /// A row as the list shows it, with a check box before its name that is greyed while the list may not be changed.
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;

    std::vector<PaperSource> sources_;
    UniqueImageList checks_;
};

/// The name under which the device lists the job.
class PCDocNameSettingProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
};

}  // namespace velmo
