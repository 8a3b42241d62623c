/*
 * Builds the lists of paper sources, first from the printer's own sources and then, for inserted
 * sheets and covers, from the inserter trays. One filtered walk in BuildPaperSourceRows makes the
 * printer's rows, and the other builders hand it their test. The tray tables come from
 * InserterRows, which goes by the fitted units; whether a tray can serve the job is mostly decided
 * here, tray by tray. Both kinds of row share the limit kMaxSourceRows, so the printer's sources
 * take their places first.
 */
#include "settings/rows/SourceRows.h"

#include "context/DriverContext.h"
#include "core/PaperKeywords.h"
#include "device/source/PaperSourceTable.h"
#include "ids/SourceNames.h"
#include "settings/rows/InserterRows.h"

namespace velmo {
namespace {

bool FeedsInterleafSheets(const DeviceRecord& device, PaperSource source) {
    // The bypass is left to the transparencies when no drawer takes them.
    if (source == PaperSource::StackBypass) return !device.isSfp() && CountUsablePaperSources(device);
    return source != PaperSource::EnvelopeFeeder || !device.isSfp();
}

bool FeedsTransparencies(const DriverContext& context, PaperSource source) {
    if (source == PaperSource::StackBypass) return true;
    const bool upperDrawer = source == PaperSource::Drawer1 || source == PaperSource::Drawer2;
    // Automatic selection and, under the feature, the two upper drawers are refused before the
    // media rule is asked, so what that rule allows for them has no effect. The bypass was
    // accepted above without it.
    if (source == PaperSource::Auto || (upperDrawer && context.has(FeatureId::NoTransparencyInUpperDrawers))) {
        return false;
    }
    return IsMediaAllowedInSource(context.device(), source, MediaId::Transparency);
}

std::vector<OptionRow> BuildTransparencySourceRows(const DriverContext& context) {
    auto rows = BuildPaperSourceRows(context, [&](PaperSource source) { return FeedsTransparencies(context, source); });
    const DeviceRecord& device = context.device();
    // Without drawers the bypass is offered even when the printer lists no name for it; the rules know it by its
    // keyword, whatever the language of its name.
    if (rows.size() < kMaxSourceRows && !CountUsablePaperSources(device) &&
        device.feed.stackBypass.option == FeedOption::None) {
        // The row names its text by ID, since there is no name from the printer to show.
        rows.push_back({.keyword = KeywordOf(PaperSource::StackBypass),
                        .value = PaperSource::StackBypass,
                        .text = text::SourceStackBypass});
    }
    return rows;
}

/// The printer's own sources, without automatic selection, which feeds no particular sheet.
std::vector<OptionRow> BuildFeedingSourceRows(const DriverContext& context, const SourceFilter& accepts) {
    return BuildPaperSourceRows(context,
                                [&](PaperSource source) { return source != PaperSource::Auto && accepts(source); });
}

void AddInserterRow(std::vector<OptionRow>& rows, const InserterRow& tray) {
    // A tray that finds the list full is dropped without notice, so the order of the calls
    // matters: with 99 rows present, the first tray gets in and the next does not.
    if (rows.size() >= kMaxSourceRows) return;
    rows.push_back({.keyword = tray.keyword, .value = tray.source, .text = tray.name, .sdkValue = tray.commandCode});
}

bool IsFolderInserterFitted(const DeviceRecord& device) {
    return device.feed.folderInserter.isFitted();
}

}  // namespace

std::vector<OptionRow> BuildInsertionSourceRows(const DriverContext& context, InsertKind kind, bool perfectBinding) {
    const DeviceRecord& device = context.device();
    const bool tabs = kind == InsertKind::Tab;
    auto rows = BuildFeedingSourceRows(context,
                                       [&](PaperSource source) { return !tabs || IsTabPaperInSource(device, source); });
    // Chapter pages leave before the trays are added; their rows were not put to the tab test
    // either.
    if (kind == InsertKind::Chapter) return rows;

    const auto takes = [&](PaperSource tray) { return !tabs || IsTabPaperAllowedForInserter(device, tray); };
    const InserterRow& folder = FolderInserterRow();
    // A bound job takes the fitted folder inserter without asking whether it is available for
    // sheets. Tabs must still be allowed in it.
    if (IsFolderInserterFitted(device) &&
        (perfectBinding || IsInserterSourceAvailable(device, folder.source, InserterUse::Sheets, perfectBinding)) &&
        takes(folder.source)) {
        AddInserterRow(rows, folder);
    }
    for (const InserterRow& tray : GetInserterTrayRows(device, perfectBinding)) {
        // For a bound job this question is skipped, and the tests below decide alone.
        if (!perfectBinding && !IsInserterSourceAvailable(device, tray.source, InserterUse::Sheets, false)) continue;
        // Plain sheets come from the binder's trays only for a bound book, and from the old inserter only without one.
        const bool binderTray =
            tray.source == PaperSource::BinderInserter1 || tray.source == PaperSource::BinderInserter2;
        const bool oldTray = tray.source == PaperSource::OldInserter1 || tray.source == PaperSource::OldInserter2;
        // A bound job on a device with the old inserter but no binder inserter is given the old
        // trays by the table. Plain sheets drop them here, while tabs go on to the test of the
        // tray.
        if (!tabs && (perfectBinding ? oldTray : binderTray)) continue;
        if (takes(tray.source)) AddInserterRow(rows, tray);
    }
    return rows;
}

std::vector<OptionRow> BuildCoverSourceRows(const DriverContext& context, InserterUse cover, bool perfectBinding) {
    const DeviceRecord& device = context.device();
    auto rows = BuildFeedingSourceRows(context, [](PaperSource) { return true; });
    // Unlike for inserted sheets, the availability rule is asked for bound jobs too, with the
    // binding as an argument, and its answer is final.
    const auto serves = [&](PaperSource tray) {
        return IsInserterSourceAvailable(device, tray, cover, perfectBinding);
    };
    if (IsFolderInserterFitted(device) && serves(FolderInserterRow().source)) AddInserterRow(rows, FolderInserterRow());
    for (const InserterRow& tray : GetInserterTrayRows(device, perfectBinding)) {
        if (serves(tray.source)) AddInserterRow(rows, tray);
    }
    return rows;
}

std::vector<OptionRow> BuildBindingCoverSourceRows(const DriverContext& context) {
    auto rows = BuildFeedingSourceRows(context, [](PaperSource) { return true; });
    // The trays need no further test here, because the table was already chosen for this cover.
    for (const InserterRow& tray : GetBindingCoverInserterRows(context.device())) AddInserterRow(rows, tray);
    return rows;
}

std::vector<OptionRow> BuildPaperSourceRows(const DriverContext& context, const SourceFilter& accepts) {
    const auto sources = context.core().paperSources();
    std::vector<OptionRow> rows;
    rows.reserve(sources.size());
    for (const PaperSourceInfo& info : sources) {
        // Testing for equality is enough: the list starts empty and grows by at most one row a
        // turn.
        if (rows.size() == kMaxSourceRows) break;
        if (info.source == PaperSource::ByPaperType || info.name[0] == L'\0' || !accepts(info.source)) continue;
        rows.push_back({.keyword = KeywordOf(info.source), .value = info.source, .displayText = info.name});
    }
    return rows;
}

std::vector<OptionRow> BuildPaperSourceRows(const DriverContext& context, SourceList list) {
    if (list == SourceList::Transparency) return BuildTransparencySourceRows(context);
    // The test for interleaf sheets applies to that list alone; the one for pages takes the named
    // sources as they are, automatic selection included.
    return BuildPaperSourceRows(context, [&](PaperSource source) {
        return list == SourceList::Pages || FeedsInterleafSheets(context.device(), source);
    });
}

}  // namespace velmo
