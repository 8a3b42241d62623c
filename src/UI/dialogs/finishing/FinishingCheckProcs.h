#pragma once

// The small finishing dialogs whose only behaviour of their own is a check of what was typed.

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// When the stacker ejects its stack, and after how many copies.
class FinishingAutoEjectProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    bool ValidateInput() override;
};

/// The first number that is printed on the copies.
class FinishingNumberingProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    bool ValidateInput() override;
};

/// How far the print origin moves on each side of the sheet.
class FinishingDrawingShiftProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    bool ValidateInput() override;
};

}  // namespace velmo
