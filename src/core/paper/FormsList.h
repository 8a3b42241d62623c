#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Windows.h"
#include "core/paper/PaperSizeList.h"

namespace velmo {

/// Forms are measured in 0.001 mm, papers in 0.1 mm.
inline constexpr int32_t kFormUnitsPerPaperUnit = 100;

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

/// The spooler's forms in its order, followed by the user's own. Nothing when the spooler's cannot be read; a
/// damaged store of the user's is passed over, since nothing could be printed without the list.
std::optional<FormsList> BuildFormsList(CoreContext& core);

}  // namespace velmo
