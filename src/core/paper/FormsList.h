#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Windows.h"
#include "core/paper/PaperSizeList.h"

namespace velmo {

/// Where a form comes from.
enum class FormKind { BuiltIn, Printer, SpoolerUser, UserStore };

/// A paper form of the spooler or of the user's own store. Lengths are in 0.001 mm, as the spooler has them.
struct Form {
    FormKind kind;
    std::wstring name;
    SIZEL size;
    RECTL area;
};

using FormsList = std::vector<Form>;

/// The spooler's forms in its order, followed by the user's own. Empty when either cannot be read.
std::optional<FormsList> BuildFormsList(CoreContext& core);

}  // namespace velmo
