#pragma once

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// Perfect binding: the opening, the cover, and how much the binder trims off the book.
class FinishingBindingProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;
    bool ValidateInput() override;
};

}  // namespace velmo
