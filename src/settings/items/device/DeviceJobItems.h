#pragma once

// The device options that say how jobs are processed, and whose they are.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

extern const ItemDescriptor PCSvCB_SpoolSetting;
extern const ItemDescriptor PCSvCB_AuthManagement;
extern const ItemDescriptor PCSvCB_LogonNameType;
extern const ItemDescriptor PDLSvCK_FixedUsername;
extern const ItemDescriptor PCSvCK_SecureWatermark_DSS;

/// [ISKESP] holds while a customization is being prepared, without a printer.
extern const ItemDescriptor PCSvCK_SetUsername;

}  // namespace velmo
