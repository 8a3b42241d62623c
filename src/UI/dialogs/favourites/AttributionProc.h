#pragma once

#include "UI/framework/CmProc.h"

namespace velmo {

/// The first page of the sheet of one favourite: its name, icon and comment. They are kept in the favourite that the
/// sheet edits when the sheet is confirmed.
class AttributionProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool ValidateInput() override;
    void OnApply() override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
};

}  // namespace velmo
