#include "settings/commands/RunSdkCommand.h"

namespace velmo {

SdkResult RunSdkCommand(DriverContext& /*context*/, SdkMode /*mode*/, SdkFunctionId /*function*/,
                        SdkBuffer /*buffer*/) {
    // TODO(SDK): offer the command to the gate, the PCL6 layer, the product class and the bound item, in that order.
    return SdkResult::Unsupported;
}

}  // namespace velmo
