/*
 * Keeps one live core context and those it replaced, so that a stale reference is detected instead
 * of dangling. Reopen fills the old options with a fixed byte, and CheckRetired later looks for
 * bytes that differ.
 */
#include "support/TestCore.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <span>

namespace velmo {

TestCore::TestCore(const std::vector<std::wstring>& files) : printer_(std::nullopt, files) {
    Reopen();
}

TestCore::~TestCore() {
    CheckRetired();
}

CoreRequest TestCore::request() const {
    return {.printer = printer_.handle(),
            .printerName = printer_.name(),
            .module = ModuleHandle(),
            .resourceModule = ModuleHandle()};
}

CoreContext& TestCore::Reopen(const DEVMODEW* settings) {
    CheckRetired();
    if (core_) {
        // The fill precedes the move because options() reads through core_. Moving the pointer
        // leaves the context at its address, so old references stay readable.
        std::ranges::fill(options().bytes(), kRetiredByte);
        retired_.push_back(std::move(core_));
    }
    CoreRequest next = request();
    next.settings = settings;
    core_ = CreateCoreContext(next, GetPdlHookTable());
    Require(core_ && core_->deviceOptions(), L"create a core context");
    return *core_;
}

CoreContext& TestCore::StoreAndReopen() {
    // Storing comes first, since Reopen overwrites these options with kRetiredByte.
    Require(core_->StoreDeviceOptions(options()), L"store the device options");
    return Reopen();
}

void TestCore::CheckRetired() const {
    for (const std::unique_ptr<CoreContext>& old : retired_) {
        const std::span<std::byte> bytes = old->deviceOptions()->bytes();
        if (std::ranges::all_of(bytes, [](std::byte b) { return b == kRetiredByte; })) continue;
        // FAIL_CHECK does not throw, so the remaining contexts are checked too and the destructor
        // can call this.
        FAIL_CHECK(
            "the test wrote into the device options of a context that it had reopened since: take "
            "core.device() or core.options() anew after Reopen or StoreAndReopen");
        std::ranges::fill(bytes, kRetiredByte);  // tells each write once
    }
}

}  // namespace velmo
