#pragma once

// The rows of every list of paper sources. A row's value is its PaperSource.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/paper/PaperSourceInfo.h"
#include "settings/framework/Option.h"

namespace velmo {

class DriverContext;

using SourceFilter = std::function<bool(PaperSource)>;

/// A row for each named source of the printer that `accepts`, in the printer's order. PaperSource::ByPaperType is no
/// place that paper comes from, so it is never among them.
std::vector<OptionRow> BuildPaperSourceRows(const DriverContext& context, const SourceFilter& accepts);

/// What a list of sources feeds.
enum class SourceList { Pages, Interleaf, Transparency };

std::vector<OptionRow> BuildPaperSourceRows(const DriverContext& context, SourceList list);

/// The source that a rule names, if the printer has it.
std::optional<PaperSource> FindListedSource(const DriverContext& context, std::string_view keyword);

}  // namespace velmo
