#include "settings/rows/SourceRows.h"

#include "context/DriverContext.h"
#include "core/PaperKeywords.h"
#include "device/source/PaperSourceTable.h"
#include "ids/SourceNames.h"

namespace velmo {
namespace {

bool FeedsInterleafSheets(const DeviceRecord& device, PaperSource source) {
    // The bypass is left to the transparencies when no drawer takes them.
    if (source == PaperSource::StackBypass) return !device.isSfp() && CountUsablePaperSources(device) != 0;
    return source != PaperSource::EnvelopeFeeder || !device.isSfp();
}

bool FeedsTransparencies(const DriverContext& context, PaperSource source) {
    if (source == PaperSource::StackBypass) return true;
    const bool upperDrawer = source == PaperSource::Drawer1 || source == PaperSource::Drawer2;
    if (source == PaperSource::Auto || (upperDrawer && context.has(FeatureId::NoTransparencyInUpperDrawers))) {
        return false;
    }
    return IsMediaAllowedInSource(context.device(), source, MediaId::Transparency);
}

std::vector<OptionRow> BuildTransparencySourceRows(const DriverContext& context) {
    auto rows = BuildPaperSourceRows(context, [&](PaperSource source) { return FeedsTransparencies(context, source); });
    const DeviceRecord& device = context.device();
    if (CountUsablePaperSources(device) == 0 && device.feed.stackBypass.option == FeedOption::None) {
        rows.push_back({.keyword = KeywordOf(PaperSource::StackBypass),
                        .value = PaperSource::StackBypass,
                        .text = text::SourceStackBypass});
    }
    return rows;
}

}  // namespace

std::vector<OptionRow> BuildPaperSourceRows(const DriverContext& context, const SourceFilter& accepts) {
    const auto sources = context.core().paperSources();
    std::vector<OptionRow> rows;
    rows.reserve(sources.size());
    for (const PaperSourceInfo& info : sources) {
        if (info.source == PaperSource::ByPaperType || info.name[0] == L'\0' || !accepts(info.source)) continue;
        rows.push_back({.keyword = KeywordOf(info.source), .value = info.source, .displayText = info.name});
    }
    return rows;
}

std::vector<OptionRow> BuildPaperSourceRows(const DriverContext& context, SourceList list) {
    if (list == SourceList::Transparency) return BuildTransparencySourceRows(context);
    return BuildPaperSourceRows(context, [&](PaperSource source) {
        return list == SourceList::Pages || FeedsInterleafSheets(context.device(), source);
    });
}

std::optional<PaperSource> FindListedSource(const DriverContext& context, std::string_view keyword) {
    for (const PaperSourceInfo& info : context.core().paperSources()) {
        if (KeywordOf(info.source) == keyword) return info.source;
    }
    return std::nullopt;
}

}  // namespace velmo
