#pragma once

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// The perfect binder's fine adjustments, with pictures that follow the side on which the book opens.
class FinishingAdjustProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool ValidateInput() override;

    void ShowPictures() const;
};

}  // namespace velmo
