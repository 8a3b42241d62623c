#include "support/TestCore.h"

namespace velmo {

TestCore::TestCore(const std::vector<std::wstring>& files) : printer_(std::nullopt, files) {
    Reopen();
}

CoreRequest TestCore::request() const {
    return {.printer = printer_.handle(),
            .printerName = printer_.name(),
            .module = ModuleHandle(),
            .resourceModule = ModuleHandle()};
}

CoreContext& TestCore::Reopen(const DEVMODEW* settings) {
    CoreRequest next = request();
    next.settings = settings;
    core_ = CreateCoreContext(next, GetPdlHookTable());
    Require(core_ && core_->deviceOptions(), L"create a core context");
    return *core_;
}

CoreContext& TestCore::StoreAndReopen() {
    Require(core_->StoreDeviceOptions(options()), L"store the device options");
    return Reopen();
}

}  // namespace velmo
