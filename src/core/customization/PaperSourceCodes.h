#pragma once

#include <vector>

#include "core/PaperIds.h"

namespace velmo {

class CoreContext;

/// The numbers under which an administrator wants programs to see the paper sources, typically those of the driver
/// that this one replaced. The first matching pair counts, and a source without one keeps its number.
class PaperSourceCodes {
public:
    /// Those of the printer's customization; empty when it has none.
    static PaperSourceCodes Read(CoreContext& core);

    bool empty() const { return pairs_.empty(); }
    PaperSource ToExternal(PaperSource source) const;
    PaperSource ToInternal(PaperSource source) const;

private:
    struct Pair {
        PaperSource internal;
        PaperSource external;
    };

    std::vector<Pair> pairs_;
};

enum class SourceCodeDirection { ToInternal, ToExternal };

/// Translates a record's `dmDefaultSource`. Does nothing during set-up, or for a printer that keeps the plain defaults.
void MapPaperSourceCode(CoreContext& core, short& source, SourceCodeDirection direction);

}  // namespace velmo
