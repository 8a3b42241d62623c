/*
 * Checks the driver DLL as a loaded module: what its export and import tables hold, and that the
 * process reads the driver's data file once. The first test walks both tables and compares the
 * imports with two lists, one of permitted libraries and one of those that may load at once. The
 * second test diverts the DLL's CreateFileW to a counting function, which shares the file name and
 * the count with the test through namespace-scope variables. There the order matters: the first
 * settings call comes before the diversion, and the second one is counted.
 */
#include <algorithm>
#include <span>
#include <string>

#include "host/Settings.h"
#include "support/ImportRedirect.h"
#include "support/ModuleImage.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("the installed DLL loads, exports plain names and needs nothing but Windows") {
    const TestPrinter printer;
    const UniqueModule module = LoadLibraryAt(printer.interfaceModuleFile());
    REQUIRE(module);

    const auto exports = ListExports(module.get());
    CHECK(std::ranges::count(exports, "DllMain") == 1);
    for (const std::string_view name : exports) {
        CAPTURE(std::string(name));
        // Decorated names are caught by their marks: a leading underscore or an @ from a calling
        // convention, a question mark from C++ mangling. The extra parentheses are needed because
        // doctest cannot take apart an expression with ||.
        CHECK_FALSE((name.starts_with('_') || name.find_first_of("@?") != std::string_view::npos));
    }

    constexpr std::string_view kSystemLibraries[] = {
        "advapi32.dll", "comctl32.dll", "comdlg32.dll", "crypt32.dll", "gdi32.dll",    "kernel32.dll",
        "mgmtapi.dll",  "mscms.dll",    "msimg32.dll",  "msvcrt.dll",  "netapi32.dll", "ole32.dll",
        "oleacc.dll",   "oleaut32.dll", "secur32.dll",  "shell32.dll", "shlwapi.dll",  "snmpapi.dll",
        "user32.dll",   "uxtheme.dll",  "version.dll",  "wininet.dll", "winspool.drv", "ws2_32.dll"};
    // What a merge or a capability query needs is loaded with the DLL, and so are the common controls, which load
    // under the DLL's own manifest; the rest waits for the driver's first call of one of its functions.
    constexpr std::string_view kLoadedWithTheDll[] = {"advapi32.dll", "comctl32.dll", "gdi32.dll",   "kernel32.dll",
                                                      "msvcrt.dll",   "user32.dll",   "winspool.drv"};
    // Case is ignored, since import tables spell library names in varying case.
    const auto isOneOf = [](std::span<const std::string_view> names, std::string_view library) {
        return std::ranges::any_of(names, [&](auto name) { return EqualsIgnoringCase(name, library); });
    };
    size_t delayed = 0;
    for (const ModuleImport& import : ListImports(module.get())) {
        CAPTURE(std::string(import.library));
        REQUIRE(isOneOf(kSystemLibraries, import.library));
        // A delay-loaded library just has to be a permitted one; a library that loads with the DLL
        // has to be in the short list too.
        CHECK((import.delayed || isOneOf(kLoadedWithTheDll, import.library)));
        delayed += import.delayed ? 1 : 0;
    }
    // Guards the loop itself: if delayed imports were not listed at all, the checks above would
    // pass without having seen them.
    CHECK(delayed > 0);
}

std::wstring dataFileName;
int dataFileOpenings = 0;

HANDLE WINAPI CountDataFileOpenings(const wchar_t* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                                    DWORD disposition, DWORD attributes, HANDLE model) {
    // The null test comes first because the name is taken from the path. Only the file name is
    // compared, so the directory and its spelling do not matter.
    if (path != nullptr && EqualsIgnoringCase(FindFileName(path), dataFileName)) ++dataFileOpenings;
    return SystemFunction<decltype(CreateFileW)>(L"kernel32.dll", "CreateFileW")(path, access, sharing, security,
                                                                                 disposition, attributes, model);
}

TEST_CASE("the process keeps the parsed data file from the first call on, and a thread that comes and goes keeps it") {
    const TestPrinter printer;
    const auto driver = printer.GetPrinterDriverInfo<DRIVER_INFO_3W>();
    REQUIRE(driver);
    dataFileName = FindFileName(driver->pDataFile);
    // This call has the data file parsed, so the count below concerns later calls alone.
    static_cast<void>(GetDefaultSettings(printer));

    const ImportRedirect openings(GetModuleHandleW(L"Qtrx90ui.dll"), "CreateFileW", CountDataFileOpenings);
    dataFileOpenings = 0;
    // The thread does no work of its own; its start and end are what the DLL is notified of.
    // Waiting for it makes sure that its end lies before the next settings call.
    const UniqueKernelHandle thread(CreateThread(nullptr, 0, [](void*) -> DWORD { return 0; }, nullptr, 0, nullptr));
    REQUIRE(thread);
    WaitForSingleObject(thread.get(), INFINITE);
    // 220 is the size of a DEVMODEW, so real settings came back and the count of zero is not that
    // of a failed call.
    CHECK(GetDefaultSettings(printer)->dmSize == 220);
    CHECK(dataFileOpenings == 0);
}

}  // namespace
}  // namespace velmo
