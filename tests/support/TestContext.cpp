#include "support/TestContext.h"

#include "entry/ContextFactory.h"
#include "host/HostError.h"

namespace velmo {

std::unique_ptr<DriverContext> MakeTestContext(const Printer& printer, DriverRequest request) {
    request.printer = printer.handle();
    auto context = CreateDriverContext(request);
    Require(context != nullptr, L"make a driver context");
    return context;
}

void StoreDeviceRecord(const Printer& printer, const std::function<void(DeviceRecord&)>& change) {
    const auto context = MakeTestContext(printer, kPlainRequest);
    change(context->device());
    Require(context->core().StoreDeviceOptions(*context->core().deviceOptions()), L"store the device options");
}

}  // namespace velmo
