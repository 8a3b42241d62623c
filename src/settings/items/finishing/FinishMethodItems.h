#pragma once

// How the copies leave the printer: collated, grouped, stapled, turned or offset.

#include "settings/framework/EditControls.h"

namespace velmo {

/// The options of "Finishing$Method". The record holds them as several flags.
enum class FinishMethod {
    Off = 0,
    Collate = 1,
    Group = 2,
    Staple = 3,
    StapleGroup = 4,
    StapleFree = 5,
    StapleFreeGroup = 6,
};

/// A number of copies, from the item's minimum up to the most that the device prints of one job.
class CopiesField : public CmSvDigit {
public:
    using CmSvDigit::CmSvDigit;

    void UpdateControl(HWND dialog, Refresh refresh) override;

protected:
    /// Takes the range, and room for its digits, from the device as it is now.
    void FollowDevice();
};

/// Remembers whether the user wants offset, so that it is not switched on by default against that wish.
void NoteOffsetChoice(CmSvConflict& manager, bool wanted);

extern const ItemDescriptor PCSvCB_FinishMethod;
extern const ItemDescriptor PCSvCK_Rotate;
extern const ItemDescriptor PCSvCK_Offset;
extern const ItemDescriptor PCSvDGT_ShiftUnit;

}  // namespace velmo
