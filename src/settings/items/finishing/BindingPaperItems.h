#pragma once

// The cover, body and finished size of a perfectly bound book, where its cover comes from, and how it is printed.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

extern const ItemDescriptor PCSvCB_BindPrintingMethod;
extern const ItemDescriptor PCSvCB_BindFrontCover;
extern const ItemDescriptor PCSvCB_BindBackCover;
extern const ItemDescriptor PCSvCB_BindingPaper;
extern const ItemDescriptor PCSvCB_BodyPageSize;
extern const ItemDescriptor PCSvCB_FinishingPaperSize;
extern const ItemDescriptor PCSvCB_FeedBindingPaper;

}  // namespace velmo
