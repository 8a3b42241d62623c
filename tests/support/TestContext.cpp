/*
 * Makes driver contexts and pseudo printer blocks for tests, and stores changed device records
 * through a context made for that one call.
 */
#include "support/TestContext.h"

#include "base/Text.h"
#include "entry/ContextFactory.h"
#include "host/HostError.h"

namespace velmo {

std::unique_ptr<DriverContext> MakeTestContext(const Printer& printer, DriverRequest request) {
    // Replaces whatever printer the request names, so the constant requests can leave it out.
    request.printer = printer.handle();
    auto context = CreateDriverContext(request);
    Require(context != nullptr, L"make a driver context");
    return context;
}

std::unique_ptr<PseudoPrinterHandle> MakePseudoPrinterBlock(const Printer& printer) {
    const auto driver = printer.GetPrinterDriverInfo<DRIVER_INFO_2W>();
    Require(static_cast<bool>(driver), L"read the printer's driver");
    auto block = std::make_unique<PseudoPrinterHandle>(PseudoPrinterHandle::kMark);
    CopyText(block->renderingModule, driver->pDriverPath);
    CopyText(block->dataFile, driver->pDataFile);
    return block;
}

void StoreDeviceRecord(const Printer& printer, const std::function<void(DeviceRecord&)>& change) {
    const auto context = MakeTestContext(printer, kPlainRequest);
    // The change has to come before the store, which saves the options of this same context.
    change(context->device());
    Require(context->core().StoreDeviceOptions(*context->core().deviceOptions()), L"store the device options");
}

}  // namespace velmo
