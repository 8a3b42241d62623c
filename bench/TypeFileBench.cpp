// Writing and reading a device type file, which the user waits for in the type dialogs.

#include "PlatformMeter.h"
#include "devicetype/RecordReset.h"
#include "devicetype/typefile/TypeFileKeyRegistry.h"
#include "support/TestDevice.h"
#include "support/TestText.h"

namespace velmo {
namespace {

constexpr int kRounds = 20;

struct TypeFile {
    TypeFileKeyRegistry registry{L"OMPCL6"};
    DeviceRecord type = BareDevice();
    std::wstring path;
    HMODULE module = GetModuleHandleW(nullptr);

    TypeFile() {
        ResetRecord(ProductClass::Pcl6, DeviceCategory::HighVolumeMfp, type);
        wchar_t folder[MAX_PATH]{};
        GetTempPathW(MAX_PATH, folder);
        path = std::wstring(folder) + L"bench.typ";
        REQUIRE(ExportDeviceTypeFile(registry, path, type));  // and the key table is made
    }
    ~TypeFile() { DeleteFileW(path.c_str()); }
};

TEST_CASE_FIXTURE(TypeFile, "exporting and importing a device type") {
    const CallCost exported =
        MeasureCalls(module, kRounds, [&] { REQUIRE(ExportDeviceTypeFile(registry, path, type)); });
    PrintCost("Type file export", exported);
    CHECK(exported.fastOwnMilliseconds < 20);
    CheckAskedOnce(exported);

    DeviceRecord imported = BareDevice();
    const CallCost read = MeasureCalls(
        module, kRounds, [&] { REQUIRE(ImportDeviceTypeFile(registry, path, ProductClass::Pcl6, imported)); });
    PrintCost("Type file import", read);
    CHECK(read.fastOwnMilliseconds < 20);
    CheckAskedOnce(read);
}

}  // namespace
}  // namespace velmo
