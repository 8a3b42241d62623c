#pragma once

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// The threshold of the quality settings: a whole number from 0 to 3000, which OK refuses otherwise.
class ThresholdSetProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    bool ValidateInput() override;
};

/// The trapping of colours. A printer that traps no colours shows no row of it, and the dialog closes up to its note.
class TrappingSetProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
};

/// The Clarvex colour details. A customization may lock them as a whole; the buttons that close the dialog and open
/// its help stay usable all the same.
class ColorDetailsClarvexProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void DisableLockedControls() override;
};

}  // namespace velmo
