#pragma once

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// The pattern of a fold, the sheets of a saddle fold, and the way to the width of the first panel.
class CFoldDetailsProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;
    bool ValidateInput() override;
};

/// The crease lines and the sheets that are creased. A device that creases only in one way shows the second alone.
class PCCreaseDetailsProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
};

}  // namespace velmo
