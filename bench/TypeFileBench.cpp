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
/// blocks fall into the chunks, a quarter more. Their own time follows the speed that the machine gives the process,
/// which moved from one run to the next by half at the same load, and a count of an import's 60 million instructions
/// would take the counter eight minutes: it is printed, and these are checked. They fail on a text made, read or parsed
/// twice; what the export saved by writing its joined lines without the plain ones (6.3 `VirtualAlloc` and 1.9
/// `VirtualFree` a call to 5.4 and 1.45) lies within the quarter, and only the printed time shows its loss.
constexpr CallBudget kExportCalls[] = {
    {"CloseHandle", 1}, {"CreateFileW", 1}, {"VirtualAlloc", 7}, {"VirtualFree", 2}, {"WriteFile", 1},
};
/// The first import takes what the exports left among the arena's spares, and maps a little more than the later ones.
constexpr CallBudget kImportCalls[] = {
    {"CloseHandle", 1}, {"CreateFileW", 1},   {"GetFileSizeEx", 1},
    {"ReadFile", 1},    {"VirtualAlloc", 10}, {"VirtualFree", 5},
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
