#pragma once

// Trimming a booklet or a perfect-bound book.

#include "device/DeviceQueries.h"
#include "settings/framework/EditControls.h"

namespace velmo {

/// The options of "Finishing$TrimmerSelectCB".
enum class TrimChoice { ByDevice = 0, ByAmount = 1, ForeEdgeOnly = 2, ToWidth = 3, ToWidthAndHeight = 4 };

/// A field for a finishing length, in 0.1 mm. The record says whether it is shown in inches.
class FinishingLengthField : public PCSvPubDigit {
public:
    using PCSvPubDigit::PCSvPubDigit;

    const AdjustLimits& limits() const { return limits_; }
    bool prefersInches() const override;

protected:
    void SetLimits(const AdjustLimits& limits);

    /// While the user measures in inches, a length beyond the limits in inches is taken as that limit.
    int32_t withinInchLimits(int32_t length) const;

private:
    AdjustLimits limits_{};
};

extern const ItemDescriptor PCSvCB_TrimmerSelect;
extern const ItemDescriptor PCSvDGT_TrimmerSize;
extern const ItemDescriptor PCSvDGT_TrimmerSizeTopBtm;
extern const ItemDescriptor PCSvDGT_TrimmerSizeExtend;
extern const ItemDescriptor PCSvDGT_TrimmerSizeTopBtmExtend;
extern const ItemDescriptor PCSvCB_SelectFinishing;
extern const ItemDescriptor PCSvDGT_BindTrimmerSize;
extern const ItemDescriptor PCSvDGT_BindTopbtmSize;

}  // namespace velmo
