#pragma once

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// The details of a poster: the gluing margin, the marks, and which of its tiles are printed, beside a picture of how
/// the page is cut into tiles. OK is refused while none of the tiles that are to be printed lies on the poster.
class PCPosterDetailsProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    bool ValidateInput() override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
};

}  // namespace velmo
