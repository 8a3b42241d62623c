#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreContext.h"
#include "device/DeviceRecord.h"
#include "device/hooks/Pcl6Hooks.h"
#include "support/TestPrinter.h"

namespace velmo {

/// A core context of the PCL6 layer on a real printer of its own, which starts with the defaults of its product class.
///
///     TestCore core;
///     core.device().functions.Set(DeviceFunction::Duplex);
///     core.StoreAndReopen();
///     CHECK(core->QueryDeviceCapabilities(DC_DUPLEX, nullptr) == 1);
///
/// A reopening ends every reference into the context before it, `device()` and `options()` included: take them anew.
/// The context that was replaced lives on until this object ends, its device options filled with `kRetiredByte`, so a
/// reference that a test kept reads nonsense instead of what it set, and a write through one fails the test.
class TestCore {
public:
    /// `files` are as for TestPrinter.
    explicit TestCore(const std::vector<std::wstring>& files = {});
    ~TestCore();

    static constexpr std::byte kRetiredByte{0xA5};

    CoreContext& operator*() const { return *core_; }
    CoreContext* operator->() const { return core_.get(); }

    const TestPrinter& printer() const { return printer_; }
    DeviceOptionBlock& options() const { return *core_->deviceOptions(); }
    DeviceRecord& device() const { return DeviceRecordOf(options()); }

    /// What the context is made from, without a caller's record.
    CoreRequest request() const;

    /// Replaces the context by a new one, as the driver's next call would make it. References into the old one end.
    CoreContext& Reopen(const DEVMODEW* settings = nullptr);

    /// Stores the context's device options with the printer first.
    CoreContext& StoreAndReopen();

private:
    /// Fails the test for each replaced context whose device options were written since it was replaced.
    void CheckRetired() const;

    TestPrinter printer_;
    std::vector<std::unique_ptr<CoreContext>> retired_;
    std::unique_ptr<CoreContext> core_;
};

}  // namespace velmo
