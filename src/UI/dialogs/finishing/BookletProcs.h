#pragma once

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// The gutter at the bound edge of a job that is no booklet.
class GutterProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool ValidateInput() override;
};

}  // namespace velmo
