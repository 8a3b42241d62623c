// The paper sources, and what they hold.

#include <algorithm>

#include "device/media/PaperTypes.h"
#include "device/source/PaperSourceTable.h"
#include "devinfo/MediaCatalog.h"
#include "settings/commands/DeviceUnits.h"
#include "settings/commands/topics/CommandCodes.h"
#include "settings/commands/topics/OfferedMedia.h"
#include "settings/commands/topics/PaperValues.h"

namespace velmo {
namespace {

// --- Sources with the numbers that the device has for them

std::optional<DeviceSource> FindSourceCode(PaperSource source) {
    using enum DeviceSource;
    using Row = std::pair<PaperSource, DeviceSource>;
    // Drawers 5 to 7 share OptionDeck1, so the number does not tell them apart. A source without a
    // row, such as OldInserter2, has no number.
    static constexpr Row kCodes[] = {
        {PaperSource::Auto, Auto},
        {PaperSource::StackBypass, StackBypass},
        {PaperSource::Drawer1, BaseDeck1},
        {PaperSource::Drawer2, BaseDeck2},
        {PaperSource::Drawer3, BaseCassette1},
        {PaperSource::Drawer4, BaseCassette2},
        {PaperSource::Drawer5, OptionDeck1},
        {PaperSource::Drawer6, OptionDeck1},
        {PaperSource::Drawer7, OptionDeck1},
        {PaperSource::Drawer8, OptionDeck2},
        {PaperSource::Drawer9, OptionDeck3},
        {PaperSource::Inserter1, Inserter1},
        {PaperSource::Inserter2, Inserter2},
        {PaperSource::FolderInserter, FolderInserter},
    };
    const auto* row = std::ranges::find(kCodes, source, &Row::first);
    return row == std::end(kCodes) ? std::nullopt : std::optional(row->second);
}

SdkResult SourceCodeList(const SDK& command) {
    const auto* drawers = command.Find<CmSvMulti>(SettingId::AllPagesSource);
    const auto* coverSources = command.Find<CmSvMulti>(SettingId::FrontCoverSource);
    // Both settings must exist, even if one of them offers nothing; when either is absent the
    // command fails before it counts.
    if (!drawers || !coverSources) return SdkResult::Failed;

    // Every source offered is counted, but one that the device has no number for is not told: the list is then shorter
    // than the count. After the first cover source told, one without a number still takes its entry, which stays as
    // the caller left it.
    std::vector<CodedValue> sources;
    size_t count = 0;
    for (const OptionRow& row : drawers->options()) {
        if (!row.offered()) continue;
        ++count;
        if (const auto code = FindSourceCode(row.value.as<PaperSource>())) {
            sources.push_back({row.value.as<uint16_t>(), std::to_underlying(*code)});
        }
    }
    bool coverTold = false;
    for (const OptionRow& row : coverSources->options()) {
        // Cover sources are listed under their command value, not their source id. A row without
        // one is neither counted nor listed.
        if (!row.offered() || !row.sdkValue) continue;
        ++count;
        const auto code = FindSourceCode(row.value.as<PaperSource>());
        if (code)
            sources.push_back({*row.sdkValue, std::to_underlying(*code)});
        else if (coverTold)
            sources.push_back({});
        // Cover sources with no number, Inserter1 and again no number add 3 to the count but only
        // two entries: Inserter1 and a blank.
        coverTold = coverTold || code.has_value();
    }
    return AnswerCodeList(command, sources, count, SdkResult::Ok);
}

// --- The source that a program has chosen for itself

uint32_t GetCallerSource(const SDK& command) {
    const PaperSource source = command.settings().pdl.caller.source;
    // With nothing chosen, the job's default source is reported without being stored.
    if (source == PaperSource::None) return std::to_underlying(command.settings().defaultSource());
    // The folder inserter shares its code with Inserter1. When the code is set, FindInserterTray
    // decides by the Inserter feature which of the two it means.
    if (source == PaperSource::FolderInserter) return kFirstInserterCode;
    if (source < PaperSource::Inserter1 || source > PaperSource::OldInserter2) return std::to_underlying(source);
    // Relies on the inserter ids being consecutive from Inserter1: the id two after it is told as
    // kFirstInserterCode + 2.
    return kFirstInserterCode + std::to_underlying(source) - std::to_underlying(PaperSource::Inserter1);
}

std::optional<PaperSource> FindInserterTray(const SDK& command, uint32_t tray) {
    const DeviceRecord& device = command.device();
    if (command.has(FeatureId::Inserter)) {
        if (tray >= CountInserterTrays(device)) return std::nullopt;
        return static_cast<PaperSource>(std::to_underlying(PaperSource::Inserter1) + tray);
    }
    const bool fitted = device.feed.binderInserter.isFitted() || device.feed.folderInserter.isFitted();
    // Without the feature there is only tray 0, and either kind of inserter, binder or folder, is
    // addressed as FolderInserter.
    return tray == 0 && fitted ? std::optional(PaperSource::FolderInserter) : std::nullopt;
}

SdkResult SetCallerSource(const SDK& command, uint32_t code) {
    constexpr uint32_t kInserterCodes = 10;
    // A code below kFirstInserterCode wraps to a huge unsigned number, fails the test below and is
    // taken as a source id. The ten codes from kFirstInserterCode on are kept for inserter trays,
    // and only these can end in Unsupported.
    const uint32_t tray = code - kFirstInserterCode;
    const auto source = tray < kInserterCodes ? FindInserterTray(command, tray) : static_cast<PaperSource>(code);
    if (!source) return SdkResult::Unsupported;
    command.settings().pdl.caller.source = *source;
    return SdkResult::Ok;
}

// --- The table of sources, which on some devices also lists the media

using Entry = SourceTableEntry;

bool ListsBuiltInMedia(const DeviceRecord& device) {
    return device.enabled.has(FlagId::MediaBinType1);
}

bool ListsDeviceMedia(const DeviceRecord& device) {
    return device.enabled.has(FlagId::MediaBinType2) && device.enabled.has(FlagId::MediaLibrary);
}

// Positive levels pass unchanged, so 40 stays 40, while 0 becomes 65534. Of the negative levels,
// those from kLevelUnknown up mean unknown, and the lower ones mean that some paper is left.
uint16_t ReportedLevel(int16_t level) {
    if (level > 0) return static_cast<uint16_t>(level);
    if (level == 0) return Entry::kEmpty;
    return level >= TrayStatus::kLevelUnknown ? Entry::kUnknown : Entry::kSomeLeft;
}

Entry DescribeSource(const DeviceRecord& device, const PaperSourceInfo& info) {
    Entry entry{std::to_underlying(info.source), info.paper, ReportedLevel(info.remainingPaper), info.media};
    entry.flags.Assign(Entry::Flag::TakesTabPaper, IsAnyTabPaperOn(device) && info.source != PaperSource::Auto &&
                                                       IsTabPaperInSource(device, info.source));
    return entry;
}

// Sources come first, then the device's media, then the built-in ones. SourceTable cuts surplus
// entries off the end, so only built-in media can be lost; keep them last.
std::vector<Entry> ListSourceTable(const SDK& command) {
    const DeviceRecord& device = command.device();
    std::vector<Entry> entries;
    const auto addMedium = [&entries](size_t row) {
        // Row 5 of the paper type table gets id 0x4005, and the device's row 2 gets 0x4102. Paper,
        // level and media stay zero, since the id alone names the medium.
        entries.push_back({.id = static_cast<uint16_t>(Entry::kMediumBit | row), .flags = Entry::Flag::Medium});
    };

    for (const PaperSourceInfo& info : command.context.core().paperSources()) {
        entries.push_back(DescribeSource(device, info));
    }
    if (ListsDeviceMedia(device)) {
        const size_t count = MediaCatalog(command.context).deviceRows().size();
        for (size_t row = 0; row < count; ++row) addMedium(Entry::kFirstDeviceRow + row);
    }
    if (ListsBuiltInMedia(device)) {
        for (const DeviceMediaRow& row : ListOfferedMedia(command.context)) {
            const auto index = FindPaperTypeIndex(row.key.media);
            // ListOfferedMedia also returns the device's own media, which were listed above if at
            // all; isBuiltIn keeps them out here.
            if (row.key.isBuiltIn() && index) addMedium(*index);
        }
    }
    return entries;
}

Answer<MediaChoice> FindListedMedium(const SDK& command, size_t row) {
    const DeviceRecord& device = command.device();
    if (row >= Entry::kFirstDeviceRow && ListsDeviceMedia(device)) {
        // A device that has reported no media has no list to choose from.
        const MediaRows rows = MediaCatalog(command.context).deviceRows();
        if (rows.empty()) return std::unexpected(SdkResult::Failed);
        // Row 258 is the device's row 2, the reverse of what ListSourceTable does.
        const size_t index = row - Entry::kFirstDeviceRow;
        if (index >= rows.size()) return std::unexpected(SdkResult::Unsupported);
        return rows[index].key;
    }
    const size_t libraryRows = command.context.driverData().media.entries.size();
    // The bounds are tested first, so neither hasRow nor the table below is asked for a row that
    // the library or the paper type table lacks. A row from 256 on also lands here if the device's
    // media are not listed.
    if (!ListsBuiltInMedia(device) || row >= std::min(libraryRows, kPaperTypeCount) ||
        !device.enabledMedia.hasRow(row)) {
        return std::unexpected(SdkResult::Unsupported);
    }
    return MediaChoice{BrandId::BuiltIn, PaperTypeTable()[row].id};
}

SdkResult ChooseListedMedium(const SDK& command, const Entry& entry) {
    const auto medium = FindListedMedium(command, entry.id & ~uint32_t{Entry::kMediumBit});
    if (!medium) return medium.error();
    PdlPaperSettings& paper = command.settings().pdl.paper;
    // The first, second and last page follow the job's medium; an error above leaves all four as
    // they were.
    paper.firstPageMedia = paper.secondPageMedia = paper.lastPageMedia = paper.jobMedia = *medium;
    return SdkResult::Ok;
}

/// What the caller says about a source holds for the life of the context.
SdkResult SetSourceTableEntry(const SDK& command, const Entry& entry) {
    // The flag decides, not the id: an entry with kMediumBit but without the flag is looked up as
    // a source.
    if (entry.flags.has(Entry::Flag::Medium)) return ChooseListedMedium(command, entry);

    const PaperSource source{entry.id};
    const auto sources = command.context.core().editablePaperSources();
    const auto info = std::ranges::find(sources, source, &PaperSourceInfo::source);
    if (info == sources.end()) return SdkResult::Unsupported;
    info->paper = entry.paper;
    info->media = entry.media;
    // 65534 would turn into -2, a negative level, so empty is turned into 0 explicitly. 65535
    // becomes -1 and 65533 becomes -3, and ReportedLevel sorts such negative levels by
    // kLevelUnknown.
    info->remainingPaper = static_cast<int16_t>(entry.level == Entry::kEmpty ? 0 : entry.level);
    // What the caller says the source holds is kept even where it cannot feed the tab paper that the caller says.
    const bool refusesTabs = entry.flags == Entry::Flag::TakesTabPaper && !IsTabPaperInSource(command.device(), source);
    return refusesTabs ? SdkResult::Unsupported : SdkResult::Ok;
}

/// Counts every medium that the device has switched on, of the library or not, although only the library's are listed.
size_t CountSourceTable(const SDK& command) {
    const DeviceRecord& device = command.device();
    size_t count = command.context.core().paperSources().size();
    if (ListsBuiltInMedia(device)) {
        for (size_t row = 0; row < kPaperTypeCount; ++row) count += device.enabledMedia.hasRow(row) ? 1 : 0;
    }
    if (ListsDeviceMedia(device)) count += MediaCatalog(command.context).deviceRows().size();
    return count;
}

SdkResult SourceTable(const SDK& command) {
    switch (command.mode) {
    case SdkMode::SetValue: return Input<Entry, SetSourceTableEntry>(command);
    case SdkMode::OptionCount: return WriteSize(command, CountSourceTable(command));
    case SdkMode::OptionList: {
        // A library that names a medium twice would list more than was counted.
        std::vector<Entry> entries = ListSourceTable(command);
        // The count can also be larger than the list, and a resize to the bare count would then
        // pad it with blank entries.
        entries.resize(std::min(entries.size(), CountSourceTable(command)));
        return AnswerList(command, entries);
    }
    default: return AnswerList(command, std::span<const Entry>{});
    }
}

constexpr CommandRow kRows[] = {
    {SdkFunctionId::PaperSourceList, SourceCodeList},
    {SdkFunctionId::PaperSourceWord, Setting<GetCallerSource, SetCallerSource>},
    {SdkFunctionId::PaperSourceTable, SourceTable},
};

}  // namespace

constinit const CommandRows kPaperSourceCommands = kRows;

}  // namespace velmo
