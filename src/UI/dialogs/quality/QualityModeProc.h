#pragma once

#include <memory>

#include "UI/framework/CmSvProc.h"
#include "UI/preview/PagePreview.h"

namespace velmo {

/// The print objective, chosen from the basic settings with a preview of the quality. Another objective brings its
/// settings with it, as on the Quality page.
class QualityModeProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    void OnDestroy() override;
    bool OnCommand(const Command& command) override;

    std::unique_ptr<PagePreview> preview_;
};

}  // namespace velmo
