#pragma once

// The option names of papers, media and sources. Stored tickets hold them, so none may change.

#include <algorithm>
#include <optional>
#include <span>

#include "core/PaperIds.h"
#include "printticket/schema/SchemaDocument.h"

namespace velmo {

/// A stored number and its option.
template <typename Id>
struct NamedId {
    Id id;
    SchemaName name;
};

std::span<const NamedId<PaperCode>> MediaSizeKeywordTable();
std::span<const NamedId<MediaId>> MediaTypeKeywordTable();

/// In the order in which the sources are offered.
std::span<const NamedId<PaperSource>> InputBinSourceTable();

/// Nothing for an id without a row.
template <typename Id>
std::optional<SchemaName> FindOptionName(std::span<const NamedId<Id>> table, Id id) {
    const auto row = std::ranges::find(table, id, &NamedId<Id>::id);
    if (row == table.end()) return std::nullopt;
    return row->name;
}

}  // namespace velmo
