#pragma once

// How document pages are laid out on the sheet, and the buttons of Page Setup.

#include <cstdint>

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

/// The values of the options of `PCSvCB_Layout`. The record spreads them over the layout and its two sizes.
enum class LayoutChoice : uint8_t {
    OnePage,
    TwoPages,
    FourPages,
    SixPages,
    EightPages,
    NinePages,
    SixteenPages,
    Poster2x2,
    Poster3x3,
    Poster4x4,
    Poster1x2,
};

/// What the layout list shows for `record`. Whether a booklet holds several pages is asked of the working record.
LayoutChoice GetLayoutValueFromRecord(const DriverContext& context, const WorkingSettingsRecord& record);

extern const ItemDescriptor PCSvCB_Layout;
extern const ItemDescriptor CmSvCB_PageOrder;
extern const ItemDescriptor PCSvCk_1in1Priority;
extern const ItemDescriptor CmSvRB_Orientation;
extern const ItemDescriptor PCSvDGT_Copy;
extern const ItemDescriptor CmSvCK_PSTBorder;

extern const ItemDescriptor PCSvPB_PosterDetails;
extern const ItemDescriptor CmSvPB_CustomPaper;
extern const ItemDescriptor CmSvPB_PageOptions;
extern const ItemDescriptor PCSvPB_Envelope;
extern const ItemDescriptor CmSvPB_PageDefault;

}  // namespace velmo
