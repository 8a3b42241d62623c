// Covers from an inserter, and what the inserter's trays are called and take.

#include <algorithm>
#include <cstddef>

#include "device/ResourceLocale.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/PaperSourceList.h"
#include "ids/Locales.h"
#include "ids/UnitLabels.h"
#include "settings/PaperSizeQueries.h"
#include "settings/commands/CommandForms.h"
#include "settings/commands/DeviceUnits.h"
#include "settings/commands/topics/CommandCodes.h"
#include "settings/commands/topics/PaperValues.h"

namespace velmo {
namespace {

/// Where the settings keep one of the two covers.
struct Cover {
    // This bit alone tells whether the cover is on. The side and the source hold values even while
    // it is off.
    InsertFlag flag;
    // Pointers to members let one piece of code serve both covers: `paper.*side` is frontCoverSide
    // through kFront and backCoverSide through kBack.
    int16_t PdlPaperSettings::* side;
    PaperSource PdlPaperSettings::* source;
    SettingId sideItem;
    SettingId sourceItem;
    PaperSource lastInserter;  // of those that the plain switch knows

    bool isOn(const SDK& command) const { return command.settings().pdl.paper.inserts.has(flag); }

    /// An unprinted cover from that source or, without one, no cover.
    void Write(const SDK& command, std::optional<PaperSource> from) const {
        PdlPaperSettings& paper = command.settings().pdl.paper;
        // The three fields change together. Without a source the bit is cleared and the source
        // falls back to Drawer1, so no inserter stays behind in the record.
        paper.inserts.Assign(flag, from.has_value());
        paper.*side = std::to_underlying(PrintSide::None);
        paper.*source = from.value_or(PaperSource::Drawer1);
    }
};

// The covers are passed as template arguments by reference, and code below compares their
// addresses, as in `&Which == &kBack`. A copy of either would not be recognised.
constexpr Cover kFront{
    InsertFlag::FrontCover,         &PdlPaperSettings::frontCoverSide, &PdlPaperSettings::frontCoverSource,
    SettingId::FrontCoverPrintSide, SettingId::FrontCoverSource,       PaperSource::BinderInserter2};
constexpr Cover kBack{
    InsertFlag::BackCover,         &PdlPaperSettings::backCoverSide, &PdlPaperSettings::backCoverSource,
    SettingId::BackCoverPrintSide, SettingId::BackCoverSource,       PaperSource::Inserter2};

// --- A cover by its source

constexpr uint32_t kNoCover = 0;

// Dereferences the found item without a check, so it may run only after CoverSource has made sure
// that the item exists.
template <const Cover& Which>
CmSvMulti& SourcesOf(const SDK& command) {
    return *command.Find<CmSvMulti>(Which.sourceItem);
}

/// The sources depend on other settings. What the rules have said about those that stay is kept.
void RefreshSources(CmSvMulti& sources, const WorkingSettingsRecord& settings) {
    // The rows are copied because Initialize sets the options up anew, and the old marks are
    // needed afterwards.
    const std::vector<OptionRow> before(sources.options().begin(), sources.options().end());
    sources.Initialize(settings);
    sources.LoadFromRecord(settings);
    // Rows are matched by keyword, not by position, as the list may have changed. Marks are only
    // ever taken away: a row that was hidden or disabled becomes so again, but one that was shown
    // is not forced back if the new setup hides it.
    for (const OptionRow& old : before) {
        const OptionRow* row = sources.findByKeyword(old.keyword);
        if (row && !old.shown) sources.SetOptionShown(*row, false);
        if (row && !old.enabled) sources.SetOptionEnabled(*row, false);
    }
}

template <const Cover& Which>
uint32_t GetCoverSource(const SDK& command) {
    // The flag is asked first, because the item has a current source even when the cover is off.
    return Which.isOn(command) ? CommandCodeOf(SourcesOf<Which>(command).current()) : kNoCover;
}

template <const Cover& Which>
SdkResult SetCoverSource(const SDK& command, uint32_t code) {
    std::optional<PaperSource> source;
    if (code != kNoCover) {
        const CmSvMulti& sources = SourcesOf<Which>(command);
        // The number is tried as an SDK value first and as the option's own value second, so the
        // SDK value wins where both would match. A number that matches neither is refused before
        // anything is written.
        const OptionRow* row = sources.findBySdkValue(code);
        if (!row) row = sources.findByValue(code);
        if (!row) return SdkResult::Disabled;
        source = row->value.as<PaperSource>();
    }
    // The record comes first, so that reloading the cover settings finds the new state. The source
    // is then selected through its own item. For code 0 the cover is already off in the record and
    // nothing is left to select.
    Which.Write(command, source);
    command.ReloadAndCommit(SettingId::CoverSettings);
    if (source) command.SelectOptionByValue(Which.sourceItem, *source);
    return SdkResult::Ok;
}

template <const Cover& Which>
SdkResult ResetCoverSource(const SDK& command) {
    Which.Write(command, std::nullopt);
    return SdkResult::Ok;
}

SdkResult ListCoverSources(const SDK& command, const CmSvMulti& sources, bool needsOffered) {
    // "No cover" is a choice of its own and leads the list, so two offered sources make three
    // codes.
    std::vector<uint32_t> codes{kNoCover};
    for (const OptionRow& row : sources.options()) {
        if (row.offered()) codes.push_back(CommandCodeOf(row));
    }
    const SdkResult result = AnswerList(command, codes);
    // With three sources of which none is offered, `codes` holds just kNoCover. The front cover
    // then answers Disabled, while the back cover still answers Ok, as it asks only whether there
    // are any rows. The list has been written to the caller in either case, and a count is not
    // affected.
    const bool none = needsOffered ? codes.size() == 1 : sources.options().empty();
    return result == SdkResult::Ok && command.mode == SdkMode::OptionList && none ? SdkResult::Disabled : result;
}

template <const Cover& Which>
SdkResult CoverSource(const SDK& command) {
    auto* sources = command.Find<CmSvMulti>(Which.sourceItem);
    if (!sources) return SdkResult::Failed;
    // Done on every request, so that listing, reading and setting work with sources that fit the
    // present settings.
    RefreshSources(*sources, command.settings());

    if (command.mode == SdkMode::OptionCount || command.mode == SdkMode::OptionList) {
        return ListCoverSources(command, *sources, &Which == &kFront);
    }
    return Setting<GetCoverSource<Which>, SetCoverSource<Which>, ResetCoverSource<Which>>(command);
}

// --- A cover as a switch, for a device whose inserter has no trays to choose from

/// Such devices take one cover, by manual feed.
bool FeedsCoverManually(const SDK& command) {
    return command.has(FeatureId::CoversFromInserter) &&
           !MatchesResourceString(command.context.core(), text::OverseasLocale);
}

template <const Cover& Which>
uint32_t GetCoverSwitch(const SDK& command) {
    if (FeedsCoverManually(command)) return command.settings().source.flags.has(SourceFlag::ManualFeed);
    const PdlPaperSettings& paper = command.settings().pdl.paper;
    const PaperSource source = paper.*Which.source;
    // Other covers read as off even when their flag is set, for example one that is printed on a
    // side or comes from a drawer. The upper limit relies on the order of the PaperSource values.
    return Which.isOn(command) && IsInserterSource(source) && source <= Which.lastInserter &&
           paper.*Which.side == std::to_underlying(PrintSide::None);
}

SdkResult SwitchCoverThroughItems(const SDK& command, const Cover& cover, bool on) {
    if (!command.manager()) return SdkResult::Disabled;

    // A back cover leaves the front one as it is; the front cover's switch speaks for both.
    Flags<InsertFlag> covers;
    covers.Assign(InsertFlag::FrontCover, kFront.isOn(command));
    // With both covers on, switching the back one off leaves {FrontCover}. Switching the front one
    // on also gives {FrontCover}, which drops the back cover, and switching it off gives the empty
    // set.
    covers.Assign(cover.flag, on);

    if (!on) {
        // The rules see the cover without its print side before its source goes.
        command.SelectOptionByValue(cover.sideItem, PrintSide::None);
        if (CmSvItem* coverSettings = command.Find(SettingId::CoverSettings)) command.Commit(*coverSettings);
        command.SelectOptionByValue(cover.sourceItem, PaperSource::Drawer1);
    }
    command.SelectOptionByValue(SettingId::CoverSettings, covers);
    if (!on) return SdkResult::Ok;

    // Looked up after the cover has been switched on, because which sources are offered can depend
    // on that.
    const auto* sources = command.Find<CmSvMulti>(cover.sourceItem);
    if (!sources) return SdkResult::Disabled;
    const auto inserter = std::ranges::find_if(sources->options(), [](const OptionRow& row) {
        return row.offered() && IsInserterSource(row.value.as<PaperSource>());
    });
    // The first offered inserter in list order is taken. If there is none, the source stays as it
    // is and the call still succeeds.
    if (inserter != sources->options().end()) command.SelectOptionByValue(cover.sourceItem, inserter->value);
    return SdkResult::Ok;
}

void SwitchCoverInRecord(const SDK& command, const Cover& cover, bool on) {
    // Works without a manager too: the record is written in any case, and items are reloaded from
    // it only where they exist.
    cover.Write(command, on ? std::optional(PaperSource::FolderInserter) : std::nullopt);
    if (command.manager()) command.manager()->ReloadFromWorkingRecord();
}

template <const Cover& Which>
SdkResult SetCoverSwitch(const SDK& command, uint32_t on) {
    if (&Which == &kBack && FeedsCoverManually(command)) {
        if (on <= 1) command.settings().source.flags.Assign(SourceFlag::ManualFeed, on == 1);
        command.ReloadAndCommit(SettingId::CoverManualFeed);
        return SdkResult::Ok;
    }
    // Values above 1 are treated differently here: 2 compares unequal to 1 and switches the cover
    // off, whereas the manual feed flag above and the record below are left unchanged by it.
    if (command.has(FeatureId::CoverDetails)) return SwitchCoverThroughItems(command, Which, on == 1);
    if (on <= 1) SwitchCoverInRecord(command, Which, on == 1);
    return SdkResult::Ok;
}

template <const Cover& Which>
SdkResult ResetCoverSwitch(const SDK& command) {
    if (command.has(FeatureId::CoverDetails)) return SetCoverSwitch<Which>(command, 0);
    command.settings().source.flags.Clear(SourceFlag::ManualFeed);
    SwitchCoverInRecord(command, Which, false);
    return SdkResult::Ok;
}

template <const Cover& Which>
SdkResult CoverSwitch(const SDK& command) {
    // The switch is for inserters without a choice of trays. Where the nested question about
    // InserterChoices is answered, covers are chosen by source instead.
    if (command.GetNested(SdkFunctionId::InserterChoices, SdkMode::ValueType)) return SdkResult::Unsupported;
    if (&Which == &kBack && !command.manager()) return SdkResult::Failed;
    return Setting<GetCoverSwitch<Which>, SetCoverSwitch<Which>, ResetCoverSwitch<Which>>(command);
}

// --- The trays

constexpr std::array kTrayNames{text::InserterTray2, text::InserterTray3, text::InserterTray4, text::InserterTray5};
constexpr size_t kNameCapacity = std::size(NamedValue{}.name);

/// Answers the trays that `names` name, numbered from `firstCode`. Each of the caller's entries gets its value and its
/// name, which a longer text fills cut; the rest of the entry stays as the caller left it. An empty list answers
/// `whenEmpty`.
SdkResult AnswerTrays(const SDK& command, uint32_t firstCode, std::span<const StringId> names, SdkResult whenEmpty) {
    switch (command.mode) {
    case SdkMode::ValueType: return WriteSize(command, sizeof(NamedValue));
    case SdkMode::OptionCount: return WriteSize(command, names.size());
    case SdkMode::OptionList: break;
    default: return SdkResult::Unsupported;
    }
    if (!command.buffer) return SdkResult::Failed;
    for (size_t index = 0; index < names.size(); ++index) {
        // Entries lie one after another, so the third starts at 2 * sizeof(NamedValue). Number and
        // name are written separately to spare the entry's other bytes.
        const SdkBuffer entry = command.buffer.from(index * sizeof(NamedValue));
        entry.Write<uint32_t>(firstCode + static_cast<uint32_t>(index));
        entry.from(offsetof(NamedValue, name)).WriteText(command.context.text(names[index]), kNameCapacity);
    }
    return names.empty() ? whenEmpty : SdkResult::Ok;
}

SdkResult InserterChoices(const SDK& command) {
    const DeviceRecord& device = command.device();
    // The count must not exceed the four names in kTrayNames, since `first` does not accept more
    // than the span holds.
    auto names = std::span(kTrayNames).first(CountInserterTrays(device));

    if (device.feed.binderInserter.isFitted() && device.feed.inserter.option == FeedOption::OldInserter) {
        if (!command.has(FeatureId::Inserter)) return SdkResult::Unsupported;
        // Unless the binder takes its own trays for the book, they come first in the numbering.
        if (device.finishing.has(Finishing::PerfectBinding) &&
            !command.settings().pdl.finishing.output.has(OutputFlag::PerfectBinding)) {
            // Only the names move, not the codes: with two trays the names change from
            // InserterTray2 and InserterTray3 to InserterTray4 and InserterTray5, still numbered
            // from kFirstInserterCode.
            names = std::span(kTrayNames).last(names.size());
        }
    }
    return AnswerTrays(command, kFirstInserterCode, names, SdkResult::Disabled);
}

/// The binder's two trays.
SdkResult BinderTrayChoices(const SDK& command) {
    constexpr uint32_t kFirstBinderCode = 0x101F4;
    return AnswerTrays(command, kFirstBinderCode, std::span(kTrayNames).first<2>(), SdkResult::Ok);
}

// Bit n of the result stands for the tray with code kFirstInserterCode + n, so a paper that the
// first and third trays take gives 0x5.
uint32_t FindTraysFor(const SDK& command, const CmSvMulti& sources, PaperCode paper) {
    constexpr uint32_t kMostTrays = 3;
    uint32_t trays = 0;
    for (const OptionRow& row : sources.options()) {
        const auto source = row.value.as<PaperSource>();
        // The subtraction is unsigned: a code below kFirstInserterCode wraps to a huge number and
        // fails the `tray < kMostTrays` test, which also keeps the shift in range.
        const uint32_t tray = CommandCodeOf(row) - kFirstInserterCode;
        if (IsInserterSource(source) && source != PaperSource::FolderInserter && tray < kMostTrays &&
            IsPaperSizeAvailableForSource(command.context, source, paper)) {
            trays |= 1U << tray;
        }
    }
    return trays;
}

SdkResult InserterPaperSizes(const SDK& command) {
    // The front cover's sources stand in for the inserter's trays here, so without that item there
    // is no answer.
    const auto* sources = command.Find<CmSvMulti>(SettingId::FrontCoverSource);
    if (!sources) return SdkResult::Failed;

    std::vector<InserterPaper> papers;
    for (const PaperSizeEntry& paper : command.context.core().paperSizes()) {
        if (IsSpecialLargePaperCode(command.device(), paper.code)) continue;
        papers.push_back({std::to_underlying(paper.code), FindTraysFor(command, *sources, paper.code)});
    }
    const SdkResult result = AnswerList(command, papers);
    // Papers that no tray takes stay in the list with 0. Only when that holds for the whole list
    // does listing answer Disabled, after the list has been written.
    const bool feedsAny = std::ranges::any_of(papers, [](const InserterPaper& paper) { return paper.trays != 0; });
    return result == SdkResult::Ok && command.mode == SdkMode::OptionList && !feedsAny ? SdkResult::Disabled : result;
}

using Fn = SdkFunctionId;

constexpr CommandRow kRows[] = {
    {Fn::FrontCoverSource, CoverSource<kFront>},  {Fn::BackCoverSource, CoverSource<kBack>},
    {Fn::FrontCover, CoverSwitch<kFront>},        {Fn::BackCover, CoverSwitch<kBack>},
    {Fn::InserterChoices, InserterChoices},       {Fn::BindingInserterChoices, BinderTrayChoices},
    {Fn::InserterPaperSizes, InserterPaperSizes},
};

}  // namespace

// Constant initialization makes the table ready before any dynamic initializer runs.
constinit const CommandRows kCoverCommands = kRows;

}  // namespace velmo
