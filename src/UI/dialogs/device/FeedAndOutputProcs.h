#pragma once

#include <vector>

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// The dialog of the feed units. When the drawers change, what the device last said about its trays is out of date.
class PaperSourceSettingProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool drawersChanged() const;

    const FeedUnits opened_ = device().feed;
};

/// The check list of the output trays that the device type can have. OK leaves all other trays as they are.
class OutputOptionProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(const NMHDR& notification) override;

    void FillOutputOptionList();

    std::vector<OutputTrayBit> trays_;  // one for each row
};

}  // namespace velmo
