#pragma once

#include "UI/framework/CmSvPreviewProc.h"

namespace velmo {

/// The staple position, chosen by the corners and edges of a sheet drawn among the options. The sheet is drawn as
/// the page lies: upright, or on its side for a landscape page.
class StapleProc : public CmSvPreviewProc {
public:
    explicit StapleProc(const PageCreation& creation);

protected:
    void OnInitDialog() override;
};

}  // namespace velmo
