#pragma once

// The rows of every list of paper sources. A row's value is its PaperSource.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/paper/PaperSourceInfo.h"
#include "core/record/PdlSettingValues.h"
#include "device/source/FeedUnitRules.h"
#include "settings/framework/Option.h"

namespace velmo {

class DriverContext;

using SourceFilter = std::function<bool(PaperSource)>;

/// A list of sources holds at most this many rows, the inserters' trays included.
inline constexpr size_t kMaxSourceRows = 100;

/// A row for each named source of the printer that `accepts`, in the printer's order, up to `kMaxSourceRows`.
/// PaperSource::ByPaperType is no place that paper comes from, so it is never among them.
std::vector<OptionRow> BuildPaperSourceRows(const DriverContext& context, const SourceFilter& accepts);

/// What a list of sources feeds.
enum class SourceList { Pages, Interleaf, Transparency };

std::vector<OptionRow> BuildPaperSourceRows(const DriverContext& context, SourceList list);

/// The sources that sheets of `kind` can be inserted from: the printer's, then the inserters' trays that can feed them.
/// Chapter pages never come from an inserter.
std::vector<OptionRow> BuildInsertionSourceRows(const DriverContext& context, InsertKind kind, bool perfectBinding);

/// The sources of a front or back cover: the printer's, then the inserters' trays that can feed that cover.
std::vector<OptionRow> BuildCoverSourceRows(const DriverContext& context, InserterUse cover, bool perfectBinding);

/// The sources of the cover of a perfectly bound book: the printer's, then the inserters' trays that can feed it.
std::vector<OptionRow> BuildBindingCoverSourceRows(const DriverContext& context);

}  // namespace velmo
