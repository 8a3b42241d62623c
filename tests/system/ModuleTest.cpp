#include <algorithm>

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
        CHECK_FALSE((name.starts_with('_') || name.find_first_of("@?") != std::string_view::npos));
    }

    constexpr std::string_view kSystemLibraries[] = {
        "advapi32.dll", "comctl32.dll", "comdlg32.dll", "crypt32.dll", "gdi32.dll",    "kernel32.dll",
        "mgmtapi.dll",  "mscms.dll",    "msimg32.dll",  "msvcrt.dll",  "netapi32.dll", "ole32.dll",
        "oleacc.dll",   "oleaut32.dll", "secur32.dll",  "shell32.dll", "shlwapi.dll",  "snmpapi.dll",
        "user32.dll",   "uxtheme.dll",  "version.dll",  "wininet.dll", "winspool.drv", "ws2_32.dll"};
    for (const ModuleImport& import : ListImports(module.get())) {
        CAPTURE(std::string(import.library));
        REQUIRE(
            std::ranges::any_of(kSystemLibraries, [&](auto name) { return EqualsIgnoringCase(name, import.library); }));
    }
}

}  // namespace
}  // namespace velmo
