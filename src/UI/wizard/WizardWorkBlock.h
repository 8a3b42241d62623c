#pragma once

// The paper sources that the handout and booklet wizards offer, and the choices that their steps share.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "UI/wizard/WizardChain.h"
#include "core/PaperIds.h"

namespace velmo {

class DriverContext;

/// One paper source as a wizard lists it.
struct WizardSourceRow {
    std::wstring sourceName;
    std::wstring sizeName;
    std::wstring mediaName;
    std::wstring levelText;
    PaperSource sourceId{};
    /// `PaperCode::None` when the device has reported no size.
    PaperCode sizeCode = PaperCode::None;
    /// 1 when the paper lies with its short edge first, 2 with its long edge.
    uint16_t feed = 1;
    MediaChoice media{};
};

/// The choices of the handout and booklet wizards, which their steps share. One per context; each run starts afresh.
struct WizardWorkBlock {
    static constexpr size_t kMaxRows = 25;

    std::vector<WizardSourceRow> rows;
    /// The sources that may not carry the job.
    std::array<bool, kMaxRows> bodyBlocked{};
    /// The source chosen for the job, if any.
    std::optional<size_t> body;
    PaperCode devicePaperSize = PaperCode::None;
    DialogId next = kWizardCancelled;

    const WizardSourceRow* bodyRow() const { return body && *body < rows.size() ? &rows[*body] : nullptr; }
    bool isBodyBlocked() const { return body && *body < rows.size() && bodyBlocked[*body]; }
};

WizardWorkBlock& GetWizardWorkBlock(DriverContext& context);

/// The printer's paper sources, with what the device last reported about their paper, as far as a list can hold.
std::vector<WizardSourceRow> BuildWizardPaperSourceRows(DriverContext& context);

/// True when the row cannot carry a stapled handout: its size, its medium or the envelope attachment that occupies
/// its drawer rules it out. The first row may be a deck, which no attachment occupies.
bool IsHandoutSourceUnusable(const DriverContext& context, const WizardSourceRow& row, bool first);

/// True when none of the rows can carry a stapled handout: their size, their medium or the envelope attachment that
/// occupies them rules them out. True for no rows at all.
bool AreAllWizardSourcesUnusable(const DriverContext& context, std::span<const WizardSourceRow> rows);

}  // namespace velmo
