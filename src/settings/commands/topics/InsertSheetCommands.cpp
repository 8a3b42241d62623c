// The table of inserted sheets, in the five shapes in which callers exchange it, and the kind of the tab paper.

#include <algorithm>
#include <limits>

#include "device/media/PaperTypes.h"
#include "device/source/PaperSourceList.h"
#include "devinfo/MediaCatalog.h"
#include "settings/commands/CommandForms.h"
#include "settings/commands/DeviceUnits.h"
#include "settings/commands/SupportedFunctions.h"
#include "settings/commands/topics/CommandCodes.h"
#include "settings/commands/topics/InsertSheetValues.h"
#include "settings/commands/topics/PageTable.h"
#include "settings/items/source/PaperSelectionItems.h"

namespace velmo {
namespace {

PageTable TableOf(const SDK& command) {
    return PageTable(command.settings().pdl.paper);
}

/// The sources that sheets can be inserted from; null in a context without that item.
CmSvMulti* FindSources(const SDK& command) {
    return command.Find<CmSvMulti>(SettingId::InsertSheetSource);
}

std::vector<uint32_t> ListSourceCodes(const CmSvMulti& sources) {
    std::vector<uint32_t> codes;
    for (const OptionRow& row : sources.options()) {
        if (row.enabled) codes.push_back(CommandCodeOf(row));
    }
    return codes;
}

std::optional<uint32_t> FindSourceCode(const CmSvMulti& sources, PaperSource source) {
    const OptionRow* row = sources.findByValue(source);
    return row ? std::optional(CommandCodeOf(*row)) : std::nullopt;
}

/// Lets `run` answer all modes but the count and the list, which are those of the sources.
template <auto Run>
SdkResult WithSourceList(const SDK& command) {
    const CmSvMulti* sources = FindSources(command);
    if (!sources) return SdkResult::Failed;
    if (command.mode != SdkMode::OptionCount && command.mode != SdkMode::OptionList) return Run(command);
    return AnswerList(command, ListSourceCodes(*sources), SdkResult::Disabled);
}

/// A grouped job has no pages to insert sheets between.
bool IsGrouped(const WorkingSettingsRecord& settings) {
    return settings.finishing.flags.has(FinishingFlag::Group);
}

/// Sheets from the inserter go between the pages of neither a grouped job nor one of job operation 2.
bool AllowsInserterSheets(const WorkingSettingsRecord& settings) {
    constexpr JobOperation kWithoutInserterSheets{2};
    return !IsGrouped(settings) && settings.job.operation != kWithoutInserterSheets;
}

/// Makes the job one that inserts sheets. Where it was not one, the paper types follow the new selection.
void SelectInsertSheets(const SDK& command) {
    const bool switched = std::exchange(command.settings().source.selection, PaperSelection::InsertSheets) !=
                          PaperSelection::InsertSheets;
    if (switched && command.manager()) FitMediaToSelection(*command.manager());
}

/// False when it was that kind already.
bool SwitchToTabs(PdlPaperSettings& paper) {
    if (paper.inserts.has(InsertFlag::Tabs)) return false;
    paper.inserts.Clear({InsertFlag::Sheets, InsertFlag::Chapters});
    paper.inserts.Set(InsertFlag::Tabs);
    return true;
}

bool AreInsertPages(const PageNumbers& pages) {
    return std::ranges::max(pages) <= kLastInsertPage;
}

/// An entry holds its page in 16 bits: a larger number would stand for another page.
bool FitInEntries(const PageNumbers& pages) {
    return std::ranges::max(pages) <= std::numeric_limits<decltype(InsertSheetEntry::page)>::max();
}

std::vector<InsertSheetEntry> SheetsAt(std::span<const uint32_t> pages, InsertSheetEntry like) {
    std::vector<InsertSheetEntry> sheets;
    for (const uint32_t page : pages) {
        like.page = static_cast<uint16_t>(page);
        if (page != 0) sheets.push_back(like);
    }
    return sheets;
}

// --- Tab sheets, as plain page numbers

PageNumbers GetTabPages(const SDK& command) {
    PageNumbers pages{};
    std::ranges::transform(TableOf(command).entries(), pages.begin(), &InsertSheetEntry::page);
    return pages;
}

SdkResult CheckTabsOffered(const SDK& command) {
    const auto* selection = command.Find<CmSvMulti>(SettingId::PaperSelection);
    const auto* kind = command.Find<CmSvMulti>(SettingId::InsertSheet);
    if (!selection || !kind || !FindSources(command)) return SdkResult::Failed;

    const auto isRefused = [](const OptionRow* row) { return row && !row->offered(); };
    return OkOr(!isRefused(selection->findByValue(PaperSelection::InsertSheets)) &&
                    !isRefused(kind->findByValue(InsertKind::Tab)),
                SdkResult::Disabled);
}

/// Notes the chosen tab paper as what the chosen source holds.
void LoadTabPaperInto(const SDK& command, PaperSource source) {
    const MediaChoice stored = command.settings().pdl.paper.tabMedia;
    MediaChoice medium = TabMediumOf(stored);
    // A built-in word that is not the place of a tab paper in the list stands for plain tab paper.
    if (medium.isBuiltIn() && medium == stored) medium.media = MediaId::Tab;
    TableOf(command).SetTabPaper(source, medium);
}

SdkResult SetTabPages(const SDK& command, PageNumbers pages) {
    if (const SdkResult offered = CheckTabsOffered(command); offered != SdkResult::Ok) return offered;
    WorkingSettingsRecord& settings = command.settings();
    if (settings.page.layout == PageLayout::Booklet || IsGrouped(settings)) return SdkResult::Ok;
    if (!FitInEntries(pages)) return SdkResult::Unsupported;

    const bool switched =
        std::exchange(settings.source.selection, PaperSelection::InsertSheets) != PaperSelection::InsertSheets;
    if (switched) command.ReloadAndCommit(SettingId::PaperSelection);
    const auto source = FindSources(command)->current().value.as<PaperSource>();
    const PageTable table = TableOf(command);
    if (table.entries().front().kind != InsertKind::Tab) {
        table.Replace({}, MakeInsertEntry(0, source, InsertKind::Tab, PrintSide::Front));
    }
    if (SwitchToTabs(settings.pdl.paper)) command.ReloadAndCommit(SettingId::CoverSettings);

    SortWithoutRepeats(pages);
    table.SetPages(pages);
    if (HasTabPaperPerSource(command.device())) LoadTabPaperInto(command, source);
    if (switched) FitMediaToSelection(*command.manager());
    return SdkResult::Ok;
}

/// No pages. Where the layout leaves the table as it is, the count still says that no sheet is inserted.
SdkResult ResetTabPages(const SDK& command) {
    const SdkResult result = SetTabPages(command, PageNumbers{});
    if (result == SdkResult::Ok) command.settings().pdl.paper.insertSheetCount = 0;
    return result;
}

// --- The kind of tab paper, from 0, and the names of the kinds

/// A kind's name fills a field of this many characters.
constexpr size_t kTabKindNameCapacity = 64;

/// The setting that a kind of tab paper is chosen with and the sources of the text pages must be there, and the
/// kinds of index paper where the device does not insert tab paper by itself.
bool HasTabKindItems(const SDK& command) {
    return command.Find<CmSvMulti>(SettingId::PaperSelection) && command.Find<CmSvMulti>(SettingId::TextPaperSource) &&
           (command.has(FeatureId::TabPaperInsertion) || command.Find(SettingId::IndexPaperType));
}

std::optional<uint32_t> TabKindOf(MediaId media) {
    const auto* found = std::ranges::find(kTabMedia, media);
    return found == std::end(kTabMedia) ? std::nullopt : std::optional(static_cast<uint32_t>(found - kTabMedia));
}

/// The tab papers of the library that the device has switched on, in the library's order.
std::vector<DeviceMediaRow> ListTabMedia(const SDK& command) {
    std::vector<DeviceMediaRow> rows = MediaCatalog(command.context).BuildMediaLibraryRows();
    std::erase_if(rows, [&command](const DeviceMediaRow& row) {
        return !TabKindOf(row.key.media) || !GetPaperTypeValue(command.device(), row.key.media);
    });
    return rows;
}

/// Their count, and their kinds or their names. The first word is cleared before anything is known.
SdkResult AnswerTabMedia(const SDK& command) {
    if (!command.buffer) return SdkResult::Failed;
    command.buffer.Write(0);
    if (command.context.userData().configuration() == nullptr) return SdkResult::Failed;

    const std::vector<DeviceMediaRow> rows = ListTabMedia(command);
    if (command.mode == SdkMode::OptionCount) return WriteSize(command, rows.size());
    if (rows.empty()) return SdkResult::Disabled;
    if (command.function == SdkFunctionId::TabPaperKind) {
        return command.buffer.WriteList(
            rows | std::views::transform([](const DeviceMediaRow& row) { return *TabKindOf(row.key.media); }));
    }
    std::vector<std::wstring> names;
    for (const DeviceMediaRow& row : rows) {
        names.push_back(MediaCatalog(command.context).GetBrandMediaDisplayName(row.key));
    }
    return AnswerNames<kTabKindNameCapacity>(command, names);
}

Answer<uint32_t> GetTabKind(const SDK& command) {
    const auto* kind = command.Find<CmSvMulti>(SettingId::InsertSheet);
    if (!kind || kind->current().value != InsertKind::Tab) return std::unexpected(SdkResult::Disabled);
    const CmSvMulti* sources = FindSources(command);
    if (!sources) return std::unexpected(SdkResult::Failed);

    const auto medium = TableOf(command).FindTabPaper(sources->current().value.as<PaperSource>());
    if (!medium) return std::unexpected(SdkResult::Unsupported);
    return TabKindOf(medium->media).value_or(0);
}

/// The job inserts sheets, from the source that its text pages come from already.
SdkResult SwitchToInsertSheets(const SDK& command) {
    auto& selection = *command.Find<CmSvMulti>(SettingId::PaperSelection);
    if (selection.current().value == PaperSelection::InsertSheets) return SdkResult::Ok;
    const OptionRow* row = selection.findByValue(PaperSelection::InsertSheets);
    if (!row || !row->sdkValue) return SdkResult::Disabled;

    const auto& textSource = *command.Find<CmSvMulti>(SettingId::TextPaperSource);
    PaperSelectionValue value{.mode = *row->sdkValue};
    if (textSource.hasValue()) value.otherPages = textSource.current().value.as<PaperSource>();
    if (selection.SetValue(SdkFunctionId::PaperSelection, SdkBuffer::Of(value)) != SdkResult::Ok) {
        return SdkResult::Disabled;
    }
    selection.StoreToRecord(command.settings());
    FitMediaToSelection(*command.manager());
    return SdkResult::Ok;
}

/// False when there is no such setting or it has no such option.
bool ChooseTabSheets(const SDK& command) {
    auto* sheetKind = command.Find<CmSvMulti>(SettingId::InsertSheet);
    if (!sheetKind || !sheetKind->SelectValue(InsertKind::Tab)) return false;
    sheetKind->StoreToRecord(command.settings());
    return true;
}

/// Keeps a kind that the device has switched on, and notes the tab paper, new or not, as what the chosen source holds.
SdkResult ChooseTabKind(const SDK& command, uint32_t kind) {
    const bool on = kind < std::size(kTabMedia) && GetPaperTypeValue(command.device(), kTabMedia[kind]);
    if (on) command.settings().pdl.paper.tabMedia = StoredTabMedium({BrandId::BuiltIn, kTabMedia[kind]});

    const CmSvMulti* sources = FindSources(command);
    if (!sources) return SdkResult::Failed;
    LoadTabPaperInto(command, sources->current().value.as<PaperSource>());
    return OkOr(on, SdkResult::Unsupported);
}

SdkResult SetTabKind(const SDK& command, uint32_t kind) {
    if (const SdkResult switched = SwitchToInsertSheets(command); switched != SdkResult::Ok) return switched;
    if (!ChooseTabSheets(command)) return SdkResult::Failed;
    return ChooseTabKind(command, kind);
}

SdkResult ResetTabKind(const SDK& command) {
    if (!command.Find<CmSvMulti>(SettingId::InsertSheet)) return SdkResult::Failed;
    return ChooseTabSheets(command) ? ChooseTabKind(command, 0) : SdkResult::Unsupported;
}

/// Serves the kind of tab paper and the names of the kinds, which share their list.
SdkResult TabPaperKind(const SDK& command) {
    if (!HasTabKindItems(command)) return SdkResult::Failed;
    if (!command.buffer && command.mode <= SdkMode::OptionList) return SdkResult::Failed;
    const bool names = command.function == SdkFunctionId::TabPaperNames;

    switch (command.mode) {
    case SdkMode::ValueType:
        return WriteSize(command, names ? kTabKindNameCapacity * sizeof(wchar_t) : sizeof(uint32_t));
    case SdkMode::OptionCount:
    case SdkMode::OptionList: return AnswerTabMedia(command);
    case SdkMode::GetValue:
    case SdkMode::SetValue:
    case SdkMode::SetDefault:
        return names ? SdkResult::Unsupported : Setting<GetTabKind, SetTabKind, ResetTabKind>(command);
    default: return SdkResult::Unsupported;
    }
}

SdkResult TabPaper(const SDK& command) {
    const bool asks = command.mode == SdkMode::ValueType || command.mode == SdkMode::GetValue;
    if (asks && command.buffer && !IsAnyTabPaperOn(command.device())) return SdkResult::Disabled;
    return Constant<12>(command);
}

// --- Tab sheets, grouped by source. The list has a group for each source, and an empty one at its end.

size_t CountSources(const SDK& command) {
    return ListSourceCodes(*FindSources(command)).size();
}

SourcePages StartGroup(const PageTable& table, PaperSource source, uint32_t code) {
    const MediaChoice medium = table.FindTabPaper(source).value_or(MediaChoice{});
    return {.source = code, .media = CommandCodeOf(medium), .brand = std::to_underlying(medium.brand)};
}

/// Every tab sheet of the table, also one without a page, which names its source only. A source that no option has
/// goes by its own number.
std::vector<SourcePages> GetPagesBySource(const SDK& command) {
    const size_t sourceCount = CountSources(command);
    const PageTable table = TableOf(command);
    std::vector<SourcePages> groups;
    for (const InsertSheetEntry& entry : table.entries()) {
        if (entry.kind != InsertKind::Tab) break;
        const PaperSource source = SourceOf(entry);
        const uint32_t code = FindSourceCode(*FindSources(command), source).value_or(std::to_underlying(source));

        auto group = std::ranges::find(groups, code, &SourcePages::source);
        if (group == groups.end()) {
            if (groups.size() == sourceCount) break;
            group = groups.insert(group, StartGroup(table, source, code));
        }
        if (const auto free = std::ranges::find(group->pages, 0U); free != group->pages.end()) *free = entry.page;
    }
    groups.resize(sourceCount + 1);
    return groups;
}

/// Paper from these trays does not pass the print engine.
bool FeedsUnprinted(PaperSource source) {
    return source >= PaperSource::FolderInserter && source <= PaperSource::OldInserter1;
}

/// A page can have several unprinted sheets, but nothing beside a printed one.
void DropRepeatedPages(std::vector<InsertSheetEntry>& sheets) {
    const auto clash = [](const InsertSheetEntry& a, const InsertSheetEntry& b) {
        return a.page == b.page && (a.printSide != PrintSide::None || b.printSide != PrintSide::None);
    };
    std::vector<InsertSheetEntry> kept;
    for (const InsertSheetEntry& sheet : sheets) {
        if (kept.empty() || !clash(kept.back(), sheet)) kept.push_back(sheet);
    }
    sheets = std::move(kept);
}

MediaChoice MediumOf(const SourcePages& group) {
    const auto brand = static_cast<BrandId>(group.brand);
    return {brand,
            brand == BrandId::BuiltIn ? CommandCodeToTabMediaId(group.media) : static_cast<MediaId>(group.media)};
}

/// The first shown option with that code, or null.
const OptionRow* FindShownSource(const CmSvMulti& sources, uint32_t code) {
    const auto rows = sources.options();
    const auto row = std::ranges::find_if(
        rows, [code](const OptionRow& option) { return option.shown && CommandCodeOf(option) == code; });
    return row == rows.end() ? nullptr : &*row;
}

/// A page that the table's entry cannot hold.
bool HoldsLargePage(const PageNumbers& pages) {
    return std::ranges::max(pages) > std::numeric_limits<uint16_t>::max();
}

/// Replaces the table, or, when a group names a source that no shown option has or a page beyond what an entry holds,
/// leaves the record as it was: the previous table would be lost for one that is neither it nor the caller's.
SdkResult SetPagesBySource(const SDK& command) {
    PdlPaperSettings paper = command.settings().pdl.paper;
    const PageTable table(paper);
    std::vector<InsertSheetEntry> sheets;
    for (size_t index = 0, count = CountSources(command); index < count; ++index) {
        const SourcePages group = command.buffer.Read<SourcePages>(index).value_or(SourcePages{});
        if (group.source == 0) break;
        const OptionRow* row = FindShownSource(*FindSources(command), group.source);
        if (!row || HoldsLargePage(group.pages)) return SdkResult::Unsupported;

        const auto source = row->value.as<PaperSource>();
        const PrintSide side = FeedsUnprinted(source) ? PrintSide::None : PrintSide::Front;
        table.SetTabPaper(source, MediumOf(group));
        std::ranges::copy(SheetsAt(group.pages, MakeInsertEntry(0, source, InsertKind::Tab, side)),
                          std::back_inserter(sheets));
    }
    sheets.resize(std::min(sheets.size(), kMaxInsertSheets));
    SortByPage(sheets);
    DropRepeatedPages(sheets);
    table.Replace(sheets, MakeInsertEntry(0, SourceOf(table.entries().front()), kUnsetInsertKind));

    SwitchToTabs(paper);
    command.settings().pdl.paper = paper;
    SelectInsertSheets(command);
    return SdkResult::Ok;
}

/// The source that an empty table names: that of id 1 on two earlier product lines, else that of id 2.
PaperSource EmptyTableSource(ProductClass productClass) {
    constexpr ProductClass kFirstDrawerClasses[] = {ProductClass{1001}, ProductClass{1091}};
    return std::ranges::count(kFirstDrawerClasses, productClass) != 0 ? PaperSource::Drawer1 : PaperSource::Drawer3;
}

SdkResult PagesBySource(const SDK& command) {
    switch (command.mode) {
    case SdkMode::ValueType: return WriteSize(command, (CountSources(command) + 1) * sizeof(SourcePages));
    case SdkMode::GetValue: return command.buffer.WriteList<SourcePages>(GetPagesBySource(command));
    case SdkMode::SetValue: return SetPagesBySource(command);
    case SdkMode::SetDefault:
        TableOf(command).ClearTabPapers();
        TableOf(command).Reset(EmptyTableSource(command.context.productClass()));
        return SdkResult::Ok;
    default: return SdkResult::Unsupported;
    }
}

SdkResult ChapterPages(const SDK& command) {
    if (!command.buffer && command.mode != SdkMode::SetDefault) return SdkResult::Failed;
    return HasTabPaperPerSource(command.device()) ? WithSourceList<PagesBySource>(command) : SdkResult::Unsupported;
}

// --- Sheets from the folder's inserter, as plain page numbers

bool IsFromFolderInserter(const InsertSheetEntry& entry) {
    return entry.page != 0 && SourceOf(entry) == PaperSource::FolderInserter;
}

PageNumbers GetInserterPages(const SDK& command) {
    PageNumbers pages{};
    std::ranges::transform(TableOf(command).entries() | std::views::filter(IsFromFolderInserter), pages.begin(),
                           &InsertSheetEntry::page);
    return pages;
}

SdkResult SetInserterPages(const SDK& command, const PageNumbers& pages) {
    if (!AllowsInserterSheets(command.settings()) || !HasInserter(command.device())) return SdkResult::Disabled;
    if (!FindSources(command)) return SdkResult::Failed;
    if (!AreInsertPages(pages)) return SdkResult::Disabled;

    // Pages of plain sheets from other sources stay, and move to the inserter.
    const PageTable table = TableOf(command);
    const bool holdsSheets = table.entries().front().kind == InsertKind::Sheet;
    std::vector<uint32_t> allPages;
    for (const InsertSheetEntry& entry : table.entries()) {
        if (holdsSheets && !IsFromFolderInserter(entry)) allPages.push_back(entry.page);
    }
    allPages.insert(allPages.end(), pages.begin(), pages.end());

    const bool removesPages = holdsSheets && std::ranges::any_of(table.entries(), IsFromFolderInserter);
    if (pages == PageNumbers{} && !removesPages) return SdkResult::Disabled;

    const InsertSheetEntry blank = MakeInsertEntry(0, PaperSource::FolderInserter, InsertKind::Sheet);
    std::vector<InsertSheetEntry> sheets = SheetsAt(allPages, blank);
    // Pages that find no room in the table are refused, not lost.
    if (sheets.size() > kMaxInsertSheets) return SdkResult::Disabled;
    SortByPage(sheets);

    command.settings().pdl.paper.inserts.Set(InsertFlag::Sheets);
    command.ReloadAndCommit(SettingId::CoverSettings);
    table.Replace(sheets, blank);
    return SdkResult::Ok;
}

SdkResult ResetPages(const SDK& command) {
    TableOf(command).Reset();
    return SdkResult::Ok;
}

// --- Sheets, as pairs of page and source

constexpr uint32_t kSecondPage = 2;

uint32_t FirstInsertPage(const DeviceRecord& device) {
    return CanInsertBeforeFirstPage(device) ? 1 : kSecondPage;
}

/// As the device tells its callers. Such a device also takes several sheets at one page.
bool HasSourcePerSheet(const SDK& command) {
    return IsFunctionAvailable(command.context, SdkFunctionId::CapabilityBits) &&
           HasSourcePerInsertedSheet(command.device());
}

uint32_t SourceCodeOf(const SDK& command, const InsertSheetEntry& entry) {
    return FindSourceCode(*FindSources(command), SourceOf(entry)).value_or(0);
}

PagePairs GetPairsOfOneSource(const SDK& command) {
    const auto entries = TableOf(command).entries();
    const uint32_t source = SourceCodeOf(command, entries.front());
    PagePairs pairs{};
    for (size_t index = 0; index < pairs.size(); ++index) pairs[index] = {entries[index].page, source};
    return pairs;
}

PagePairs GetPairs(const SDK& command) {
    if (!HasSourcePerSheet(command)) return GetPairsOfOneSource(command);

    PagePairs pairs{};
    for (size_t index = 0; index < pairs.size(); ++index) {
        const InsertSheetEntry& entry = TableOf(command).entries()[index];
        if (entry.page >= FirstInsertPage(command.device())) pairs[index] = {entry.page, SourceCodeOf(command, entry)};
    }
    return pairs;
}

/// The pairs from page `firstPage` on, by page. Without `repeats`, only the first of each page.
std::vector<PagePair> SortPairs(const PagePairs& pairs, uint32_t firstPage, bool repeats) {
    std::vector<PagePair> used;
    std::ranges::copy_if(pairs, std::back_inserter(used), [&](const PagePair& pair) { return pair.page >= firstPage; });
    SortByPage(used);
    if (!repeats) used.erase(std::ranges::unique(used, {}, &PagePair::page).begin(), used.end());
    return used;
}

/// A table that holds another kind of sheets becomes one of plain sheets, printed as the job is. A table of plain
/// sheets keeps the print side of each entry.
void MakeSheetsPlain(PdlPaperSettings& paper) {
    if (paper.insertSheets.front().kind == InsertKind::Sheet) return;
    for (InsertSheetEntry& entry : paper.insertSheets) {
        entry.kind = InsertKind::Sheet;
        entry.printSide = PrintSide::None;
    }
}

/// Writes the pages in their order. With one source for all, every entry takes it; else each sheet takes its own, and
/// the unused entries keep theirs.
void InsertPlainSheets(const SDK& command, std::span<const PagePair> pages, std::span<const uint8_t> sources,
                       bool sourcePerSheet) {
    PdlPaperSettings& paper = command.settings().pdl.paper;
    auto& entries = paper.insertSheets;
    for (size_t index = 0; index < entries.size(); ++index) {
        if (!sourcePerSheet || index < sources.size()) entries[index].sourceIndex = sources[sourcePerSheet ? index : 0];
        entries[index].page = index < pages.size() ? static_cast<uint16_t>(pages[index].page) : 0;
    }
    paper.insertSheetCount = static_cast<uint16_t>(std::min(pages.size(), entries.size()));
    TableOf(command).EnsureKind();
    SelectInsertSheets(command);
}

SdkResult SetPairs(const SDK& command, const PagePairs& pairs) {
    const bool sourcePerSheet = HasSourcePerSheet(command);
    const std::vector<PagePair> used = SortPairs(pairs, FirstInsertPage(command.device()), sourcePerSheet);

    // A source that no option knows refuses the whole list: the pages after it would take the sources of others.
    std::vector<uint8_t> sources;
    for (const PagePair& pair : used) {
        const OptionRow* row = FindByCommandCode(*FindSources(command), (sourcePerSheet ? pair : used.front()).source);
        if (!row || pair.page > kLastInsertPage) return SdkResult::Disabled;
        sources.push_back(static_cast<uint8_t>(GetSourceIndexById(row->value.as<PaperSource>())));
    }

    PdlPaperSettings& paper = command.settings().pdl.paper;
    MakeSheetsPlain(paper);
    if (used.empty()) return SdkResult::Ok;
    InsertPlainSheets(command, used, sources, sourcePerSheet);
    return SdkResult::Ok;
}

// --- The same within a perfect-bound book, where one source serves all pages

SdkResult SetBookPairs(const SDK& command, const PagePairs& pairs) {
    const std::vector<PagePair> used = SortPairs(pairs, kSecondPage, false);
    if (!used.empty() && used.back().page > kLastInsertPage) return SdkResult::Disabled;

    PdlPaperSettings& paper = command.settings().pdl.paper;
    uint8_t source = paper.insertSheets.front().sourceIndex;
    if (!used.empty()) {
        // A code that no option has is the source's own number.
        const OptionRow* row = FindByCommandCode(*FindSources(command), used.front().source);
        source = static_cast<uint8_t>(
            GetSourceIndexById(row ? row->value.as<PaperSource>() : static_cast<PaperSource>(used.front().source)));
    }
    MakeSheetsPlain(paper);
    InsertPlainSheets(command, used, std::span(&source, 1), false);
    return SdkResult::Ok;
}

/// No pages, and the first drawer for them; the kinds and print sides stay.
SdkResult ResetBookPairs(const SDK& command) {
    PdlPaperSettings& paper = command.settings().pdl.paper;
    for (InsertSheetEntry& entry : paper.insertSheets) {
        entry.page = 0;
        entry.sourceIndex = static_cast<uint8_t>(GetSourceIndexById(PaperSource::Drawer1));
    }
    paper.insertSheetCount = 0;
    return SdkResult::Ok;
}

SdkResult PerfectBindingPages(const SDK& command) {
    if (!command.has(FeatureId::Inserter) || !command.has(FeatureId::PerfectBinding) ||
        !command.device().finishing.has(Finishing::PerfectBinding)) {
        return SdkResult::Unsupported;
    }
    return WithSourceList<Setting<GetPairsOfOneSource, SetBookPairs, ResetBookPairs>>(command);
}

using Fn = SdkFunctionId;

constexpr CommandRow kRows[] = {
    {Fn::InsertSheetPages, Setting<GetTabPages, SetTabPages, ResetTabPages>},
    {Fn::TabPaper, TabPaper},
    {Fn::TabPaperKind, TabPaperKind},
    {Fn::TabPaperNames, TabPaperKind},
    {Fn::ChapterPages, ChapterPages},
    {Fn::InsertSheetPageNumbers, Setting<GetInserterPages, SetInserterPages, ResetPages>},
    {Fn::ChapterPageSources, WithSourceList<Setting<GetPairs, SetPairs, ResetPages>>},
    {Fn::ChapterSources, PerfectBindingPages},
};

}  // namespace

constinit const CommandRows kInsertSheetCommands = kRows;

}  // namespace velmo
