#pragma once

#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/Windows.h"

namespace velmo {

/// One function that a loaded module imports. `function` is empty for an import by number.
struct ModuleImport {
    std::string_view library;
    std::string_view function;
    /// Where the module keeps the function's address; the linker does not always align it.
    MutableByteView slot;
    /// Whether the library is loaded only when the module first calls one of its functions: until then the slot
    /// leads to the code that loads it.
    bool delayed = false;
};

[[nodiscard]] std::vector<ModuleImport> ListImports(HMODULE module);

/// The names that a loaded module exports.
[[nodiscard]] std::vector<std::string_view> ListExports(HMODULE module);

}  // namespace velmo
