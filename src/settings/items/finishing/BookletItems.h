#pragma once

// The details of a booklet.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

/// Who lays out the pages of a booklet: the options of "Booklet$PrintingProcess".
enum class BookletProcess { Host = 0, Device = 1, Application = 2 };

/// Why a command may not change a setting of the booklet dialog: it is unsupported, or the dialog cannot be opened.
std::optional<SdkResult> RefusalOutsideBooklet(const CmSvItem& item);

extern const ItemDescriptor PCSvRB_PrintingMethod;
extern const ItemDescriptor PCSvDGT_SheetPerSets;
extern const ItemDescriptor PCSvDGT_SheetPerSetsVFLD;
extern const ItemDescriptor PCSvRB_BookletPrintingProcess;
extern const ItemDescriptor PCSvCK_UseDisplacementCorrection;
extern const ItemDescriptor PCSvRB_DisplacementWidthAdjustment;
extern const ItemDescriptor PCSvDGT_DeviceBookletCorrectionWidth;
extern const ItemDescriptor PCSvCK_UseFlatten;
extern const ItemDescriptor PCSvDGT_SaddlePress;
extern const ItemDescriptor PCSvRB_SquareFoldingOrSaddlePress;

}  // namespace velmo
