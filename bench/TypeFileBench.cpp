// Writing and reading a device type file, which the user waits for in the type dialogs.

#include "PlatformMeter.h"
#include "devicetype/RecordReset.h"
#include "devicetype/typefile/TypeFileKeyRegistry.h"
#include "support/TestDevice.h"
#include "support/TestText.h"

namespace velmo {
namespace {

constexpr int kRounds = 20;

/// What an export and an import may ask of the platform, by function, as the bench counted them: the file opened,
/// read or written and closed once, and the mapping of the arena's chunks that the texts take, which follows how their
/// blocks fall into the chunks, a quarter more (an export 4 `VirtualAlloc` and 1.2 `VirtualFree` a call, an import 6.6
/// and 3.3). Their own time follows the speed that the machine gives the process, which moved from one run to the next
/// by half at the same load, and a count of an import's 60 million instructions would take the counter eight minutes:
/// it is printed, and these are checked. They fail on a text made, read or parsed twice, and on an export that makes
/// its plain text before the joined one (5 and 1.7).
constexpr CallBudget kExportCalls[] = {
    {"CloseHandle", 1}, {"CreateFileW", 1}, {"VirtualAlloc", 5}, {"VirtualFree", 1.5}, {"WriteFile", 1},
};
constexpr CallBudget kImportCalls[] = {
    {"CloseHandle", 1}, {"CreateFileW", 1},     {"GetFileSizeEx", 1},
    {"ReadFile", 1},    {"VirtualAlloc", 8.25}, {"VirtualFree", 4.1},
};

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
    CheckCalls(exported, kExportCalls);

    DeviceRecord imported = BareDevice();
    const CallCost read = MeasureCalls(
        module, kRounds, [&] { REQUIRE(ImportDeviceTypeFile(registry, path, ProductClass::Pcl6, imported)); });
    PrintCost("Type file import", read);
    CheckCalls(read, kImportCalls);
}

}  // namespace
}  // namespace velmo
