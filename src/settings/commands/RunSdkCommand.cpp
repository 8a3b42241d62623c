#include "settings/commands/RunSdkCommand.h"

#include "base/Trace.h"
#include "settings/commands/SDK.h"

namespace velmo {

SdkResult RunSdkCommand(DriverContext& context, SdkMode mode, SdkFunctionId function, SdkBuffer buffer) {
    TraceScope trace;
    TraceNote("settings command", std::to_underlying(function));
    return trace.Result(SDK{context, mode, function, buffer}.Execute());
}

}  // namespace velmo
