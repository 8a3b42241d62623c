#pragma once

#include "settings/commands/SdkCommand.h"

namespace velmo {

class DriverContext;

/// The way of a settings command to the items that are bound to its function.
class CmSvSDK {
public:
    explicit CmSvSDK(DriverContext& context) : context_(context) {}

    /// Unsupported in a context without items, and for a function that no item declares.
    SdkResult Execute(SdkMode mode, SdkFunctionId function, SdkBuffer buffer) const;

    /// Sets the finishing method, or gives it its default, together with rotation, punching and folding, which the
    /// bits 16 to 18 of the value switch on. When any of the four fails, all is left as it was.
    SdkResult SetValueWithDependents(SdkMode mode, SdkFunctionId function, SdkBuffer buffer) const;

private:
    DriverContext& context_;
};

}  // namespace velmo
