#pragma once

// The paper sources that the handout and booklet wizards offer, and the choices that their steps share.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "UI/wizard/WizardChain.h"
#include "base/ResourceIds.h"
#include "context/messages/MessageId.h"
#include "core/PaperIds.h"

namespace velmo {

class CmSvProc;
class DriverContext;

/// The size of a library entry's row, whose paper no device reports.
inline constexpr PaperCode kLibraryEntrySize{0xFFFF};
/// Its medium, which is that of the entry, not of a paper type.
inline constexpr MediaChoice kLibraryEntryMedia{BrandId{0xFFFF}, MediaId::None};

/// One paper source as a wizard lists it.
struct WizardSourceRow {
    std::wstring sourceName;
    std::wstring sizeName;
    std::wstring mediaName;
    std::wstring levelText;
    /// Whether the device lets the source be used; empty where the device reports no states.
    std::wstring stateText;
    PaperSource sourceId{};
    /// `PaperCode::None` when the device has reported no size; `kLibraryEntrySize` for a library entry.
    PaperCode sizeCode = PaperCode::None;
    /// 1 when the paper lies with its short edge first, 2 with its long edge.
    uint16_t feed = 1;
    /// The source holds one size only, as the device last reported it.
    bool sizeFixed = false;
    MediaChoice media{};
    /// The row is a library entry: one of the cover's sources 291 to 300 of "PaperSource$FrontSource" (the inserters'
    /// trays), not a source of the printer's own. Only a cover's list offers it, and it never carries the job.
    bool isLibraryEntry = false;

    /// Whether the row names the size of its paper.
    bool hasKnownSize() const { return sizeCode != PaperCode::None && sizeCode != kLibraryEntrySize; }
};

/// The choices of the handout and booklet wizards, which their steps share. One per context; each run starts afresh.
struct WizardWorkBlock {
    static constexpr size_t kMaxRows = 25;

    std::vector<WizardSourceRow> rows;
    /// The sources that may not carry the job.
    std::array<bool, kMaxRows> bodyBlocked{};
    /// The source chosen for the job, if any.
    std::optional<size_t> body;
    /// The sources that may not carry a booklet's cover.
    std::array<bool, kMaxRows> coverBlocked{};
    /// The source of the booklet's cover, if any.
    std::optional<size_t> cover;
    PaperCode devicePaperSize = PaperCode::None;
    // The output size chosen for the job is kept by the settings, as WizardChosenOutputSize
    // (settings/groups/WizardGroups.h).
    DialogId next = kWizardCancelled;
    /// The user gave the size that a source lacked, with OK in the output size dialog.
    bool sizeDialogAccepted = false;

    // The booklet's own choices.
    /// 1 for all pages at once, 2 for sets of sheets.
    uint32_t printingMethod = 1;
    /// The driver may lay out the booklet itself.
    bool hostBookletAllowed = true;
    /// The cover comes from a source of its own, and is printed on.
    bool useCover = false;
    bool printOnCover = false;
    /// The picture of the finished booklet that the steps show.
    BitmapId bookletPicture = BitmapId::None;
    /// A booklet's sheets must have the size of its cover.
    bool sheetsMatchCover = false;

    const WizardSourceRow* bodyRow() const { return RowAt(body); }
    bool isBodyBlocked() const { return body && *body < rows.size() && bodyBlocked[*body]; }
    const WizardSourceRow* coverRow() const { return RowAt(cover); }
    bool isCoverBlocked() const { return cover && *cover < rows.size() && coverBlocked[*cover]; }
    /// Whether the row's paper has another size than the chosen cover's, which the sheets must have. A cover that
    /// cannot carry its part, or whose size is not known, asks nothing of the sheets.
    bool differsFromCover(const WizardSourceRow& row) const {
        const WizardSourceRow* chosen = coverRow();
        if (!sheetsMatchCover || !chosen || isCoverBlocked() || !chosen->hasKnownSize()) return false;
        return row.sizeCode != PaperCode::None && row.sizeCode != chosen->sizeCode;
    }

private:
    const WizardSourceRow* RowAt(std::optional<size_t> at) const {
        return at && *at < rows.size() ? &rows[*at] : nullptr;
    }
};

WizardWorkBlock& GetWizardWorkBlock(DriverContext& context);

/// The block, started afresh for a run of a wizard.
WizardWorkBlock& RestartWizardWorkBlock(DriverContext& context);

/// Whether a row may not carry a wizard's job. The first row may be a deck, which no envelope attachment occupies.
using SourceRule = bool (*)(DriverContext& context, const WizardSourceRow& row, bool first);

/// Lists the printer's sources in the block. False when none of them can carry the job; a library entry never can.
bool ListWizardSources(DriverContext& context, WizardWorkBlock& block, SourceRule unusable);

/// A wizard whose job is printed on paper from a source that the user chooses.
struct SourceWizard {
    DialogId first;
    /// Brings the settings to where the job can be made. False ends the wizard before any step.
    std::function<bool()> prepare;
    SourceRule unusable;
    /// What the user is told when no source can carry the job.
    MessageId noSource;
    /// Runs once the sources are listed, before the first step.
    std::function<void()> ready = [] {};
};

/// Runs the wizard from `page` on a work block started afresh, as `RunWizardChain` does.
bool RunSourceWizardChain(const CmSvProc& page, const SourceWizard& wizard);

/// The printer's paper sources, with what the device last reported about their paper, as far as a list can hold.
/// What was reported counts only while it is current: the user's own copy is at least as new as the printer's, or
/// the printer's was fetched and not edited since. Otherwise no size, medium, level or state is known.
/// Where the device takes covers, the library entries among the cover's sources follow, while room is left.
std::vector<WizardSourceRow> BuildWizardPaperSourceRows(DriverContext& context);

/// What a handout asks of its paper: to be printed on both sides, and which staples. Before the user has chosen,
/// either kind of staple will do.
struct HandoutNeeds {
    enum class Staples { Either, Metal, Eco };
    bool twoSided = false;
    Staples staples = Staples::Either;
};

/// True when the row cannot carry a stapled handout as `needs` asks: its size, its medium or the envelope attachment
/// that occupies its drawer rules it out. The first row may be a deck, which no attachment occupies.
bool IsHandoutSourceUnusable(DriverContext& context, const WizardSourceRow& row, bool first, HandoutNeeds needs);

/// The same for a handout whose sides and staples are not chosen yet.
bool IsHandoutSourceUnusable(DriverContext& context, const WizardSourceRow& row, bool first);

/// True when the row cannot carry the sheets of a booklet, or its cover: its size cannot be folded into one, or its
/// medium cannot be stitched.
bool IsBookletBodyUnusable(DriverContext& context, const WizardSourceRow& row, bool first);

}  // namespace velmo
