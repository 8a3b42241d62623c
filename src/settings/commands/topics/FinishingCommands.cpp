// Collating, folding, punching and the saddle finisher.

#include <algorithm>

#include "device/BookletLimits.h"
#include "device/DeviceQueries.h"
#include "device/ResourceLocale.h"
#include "device/media/MediaCapability.h"
#include "device/media/PaperTypes.h"
#include "devinfo/MediaCatalog.h"
#include "ids/CommonChoices.h"
#include "ids/Finishing.h"
#include "ids/Locales.h"
#include "settings/commands/CmSvSDK.h"
#include "settings/commands/CommandForms.h"
#include "settings/commands/topics/CenterFoldQuery.h"
#include "settings/framework/CmSvMulti.h"
#include "settings/groups/PDLSvConflict.h"
#include "settings/items/finishing/FoldItems.h"

namespace velmo {
namespace {

using Fn = SdkFunctionId;

// The command goes on unchanged, with the same mode, function and buffer, so whatever the items
// answer is the answer here, refusals included.
SdkResult RunThroughItems(const SDK& command) {
    return CmSvSDK(command.context).Execute(command.mode, command.function, command.buffer);
}

// --- Collating

bool CanCollate(const SDK& command) {
    const DeviceRecord& device = command.device();
    // One of three is enough. A device that sorts counts only together with a stapler: with
    // spooling disabled and sorting but no stapler, the answer is no unless the model has
    // AlwaysCollate.
    const bool somebodySorts = command.context.deviceOptions().spoolMode() != SpoolMode::Disabled ||
                               (device.enabled.has(FlagId::DeviceSort) && device.finishing.has(Finishing::Staple)) ||
                               command.has(FeatureId::AlwaysCollate);
    // A booklet and the mechanical sorter rule collating out whoever would do the sorting.
    return somebodySorts && command.settings().page.layout != PageLayout::Booklet &&
           !command.settings().finishing.flags.has(FinishingFlag::MechanicalSort);
}

/// Stapled sets are collated ones, unless they are grouped.
bool IsCollated(const WorkingSettingsRecord& settings) {
    // Staple alone counts as collated, Staple with Group does not, and Collate counts whatever
    // else is set.
    const Flags<FinishingFlag> flags = settings.finishing.flags;
    return flags.has(FinishingFlag::Collate) || (flags.has(FinishingFlag::Staple) && !flags.has(FinishingFlag::Group));
}

// The finishing method is asked only for whether it can answer: its refusal becomes this
// command's, while its number is dropped. The value itself comes from the flags in the settings.
Answer<uint32_t> GetCollate(const SDK& command) {
    uint32_t method = 0;
    const SdkResult result = command.RunNestedCommand(SdkMode::GetValue, Fn::FinishingMethod, SdkBuffer::Of(method));
    if (result != SdkResult::Ok) return std::unexpected(result);
    return IsCollated(command.settings());
}

// Switches collating by way of the finishing method, which holds more than collating. What must
// survive is therefore read first, then the flag and the method are set, and the holes are put
// back last if the method changed them.
SdkResult SetCollate(const SDK& command, uint32_t on) {
    enum Method : uint32_t { Unsorted = 0, Collated = 1, Grouped = 2, RotateAndFoldBits = 0x50000 };
    if (on > 1 || !command.manager()) return SdkResult::Unsupported;

    // Setting the method writes its whole value, so the rotate and fold bits have to be read
    // before and sent along. With 0x40000 kept, switching on sends 0x40001, and switching off
    // sends 0x40002, or 0x40000 on an SFP device. A method that cannot be read keeps no bits.
    const uint32_t kept = command.GetNested(Fn::FinishingMethod).value_or(0) & RotateAndFoldBits;
    // Read before the method is set, since afterwards the old choice of holes may be gone. Without
    // an answer nothing is restored at the end.
    const std::optional<uint32_t> punch = command.GetNested(Fn::Punch);
    const Method uncollated = command.device().isSfp() ? Unsorted : Grouped;

    Flags<FinishingFlag>& flags = command.settings().finishing.flags;
    const Flags<FinishingFlag> before = flags;
    // The flag is touched only if the state would differ. Stapled sets that are not grouped are
    // collated already, so switching on leaves Collate as it was. Where collating is impossible
    // the flag also stays, but the method below is still asked and decides the result.
    if (CanCollate(command) && IsCollated(command.settings()) != (on == 1)) {
        flags.Assign(FinishingFlag::Collate, on == 1);
    }
    const SdkResult result = command.SetNested(Fn::FinishingMethod, kept | (on == 1 ? Collated : uncollated));
    // The flag was changed ahead of the method, so a refusal has to take it back, or the settings
    // would keep half of the change.
    if (result != SdkResult::Ok) {
        flags = before;
        return result;
    }

    // The method's value can say that there are holes, but not how many.
    return punch && punch != command.GetNested(Fn::Punch) ? command.SetNested(Fn::Punch, *punch) : SdkResult::Ok;
}

// --- The saddle finisher

/// The centre fold's item answers; without it the command fails.
SdkResult RunThroughCenterFold(const SDK& command) {
    return command.Find<CmSvMulti>(SettingId::CenterFold) ? RunThroughItems(command) : SdkResult::Failed;
}

/// A device that has the centre fold accepts the modes that the function lacks, and does nothing.
SdkResult CenterFold(const SDK& command) {
    constexpr std::array kModes{SdkMode::ValueType, SdkMode::GetValue, SdkMode::SetValue, SdkMode::SetDefault};
    // Without the feature the items judge every mode themselves, so the lenient Ok below is not
    // given.
    if (!command.has(FeatureId::CenterFold)) return RunThroughItems(command);
    return std::ranges::count(kModes, command.mode) == 0 ? SdkResult::Ok : RunThroughCenterFold(command);
}

/// Saddle stitching of a booklet that the calling program has laid out itself.
SdkResult Booklet(const SDK& command) {
    constexpr BookletFlag kLaidOutByCaller{0x80000};

    // The centre fold takes the value first. The booklet's own flags follow only when a value was
    // set and accepted; reading, sizes and defaults end here with the centre fold's result.
    const SdkResult result = CenterFold(command);
    if (result != SdkResult::Ok || command.mode != SdkMode::SetValue) return result;

    WorkingSettingsRecord& settings = command.settings();
    // A value that cannot be read counts as 0 and switches both flags off. A value above 1 leaves
    // the flags alone, but the item below is still reloaded.
    if (const uint32_t on = command.buffer.Read().value_or(0); on <= 1) {
        settings.page.flags.Assign(PageFlag::TwoSided, on == 1);
        settings.layout.booklet.flags.Assign(kLaidOutByCaller, on == 1);
        // The device's own booklet making gives way to the caller's layout. Switching off does not
        // bring it back.
        if (on == 1) settings.pdl.finishing.output.Clear(OutputFlag::DeviceBooklet);
    }
    // The flags are written before this point because the item is reloaded from the settings.
    if (!command.Find(SettingId::AppBooklet)) return SdkResult::Failed;
    command.ReloadAndCommit(SettingId::AppBooklet);
    return SdkResult::Ok;
}

// The values a program reads and writes start at 1, so off is not 0. SetSaddleFold tests only for
// On, and takes anything else it is handed as off.
enum class SaddleFoldState : uint32_t { Off = 1, On = 2 };

/// The command values of the fold's options.
enum class FoldCode : uint32_t { Off = 0, Z = 1, C = 2, Saddle = 3, Half = 4, Accordion = 5, Four = 6, SaddleC = 7 };

// Null when the item has no row for the code, which differs between devices; callers tell that
// apart from a row that is there but disabled.
const OptionRow* FindFold(const CmSvMulti& folds, FoldCode code) {
    return folds.findBySdkValue(std::to_underlying(code));
}

// On has two sources, matching the two ways of SetSaddleFold: the fold item's saddle fold, and a
// centre fold of the caller's booklet.
SaddleFoldState GetSaddleFold(const SDK& command) {
    const WorkingSettingsRecord& settings = command.settings();
    const PdlFinishingSettings& finishing = settings.pdl.finishing;
    const bool foldsSheets = command.has(FeatureId::SaddleFold) && finishing.finisher.has(FinisherFlag::SaddleFold);
    // A centre fold counts only without trimming and stitching. FoldCallersBooklet clears both, so
    // what it switches on is read back as On here.
    const bool onlyFoldsBooklet = finishing.finisher.has(FinisherFlag::CenterFold) &&
                                  !finishing.output.has(OutputFlag::Trim) &&
                                  !settings.layout.booklet.flags.has(BookletFlag::SaddleStitch);
    return foldsSheets || onlyFoldsBooklet ? SaddleFoldState::On : SaddleFoldState::Off;
}

// Writes straight to the settings, without an item or its rules. Stitching and trimming are
// cleared in both directions; switching off leaves DeviceBooklet and ApplicationBooklet as they
// are.
void FoldCallersBooklet(WorkingSettingsRecord& settings, bool on) {
    PdlFinishingSettings& finishing = settings.pdl.finishing;
    settings.layout.booklet.flags.Clear(BookletFlag::SaddleStitch);
    finishing.output.Clear(OutputFlag::Trim);
    finishing.finisher.Assign(FinisherFlag::CenterFold, on);
    if (!on) return;
    finishing.output.Clear(OutputFlag::DeviceBooklet);
    finishing.finisher.Set(FinisherFlag::ApplicationBooklet);
}

SdkResult SetSaddleFold(const SDK& command, SaddleFoldState state) {
    const bool on = state == SaddleFoldState::On;
    // A booklet laid out by the caller bypasses the fold item. If the nested command gives no
    // answer, the comparison is false and the item's way is taken.
    if (command.GetNested(Fn::AppBooklet) == 1U) {
        FoldCallersBooklet(command.settings(), on);
        return SdkResult::Ok;
    }
    // The driver's own booklet layout excludes this fold, as does a model without the feature.
    if (!command.has(FeatureId::SaddleFold) || command.settings().page.layout == PageLayout::Booklet) {
        return SdkResult::Disabled;
    }

    auto* folds = command.Find<CmSvMulti>(SettingId::Fold);
    if (!folds) return SdkResult::Failed;
    const OptionRow* saddle = FindFold(*folds, FoldCode::Saddle);
    // An item without a saddle row has nothing to switch, which is accepted without a change.
    if (!saddle) return SdkResult::Ok;
    if (!saddle->enabled || !folds->enabled()) return SdkResult::Disabled;

    // Rows are compared by address, which works because both pointers lead into the same item's
    // options.
    const bool isOn = &folds->current() == saddle;
    // Switching off undoes only the saddle fold. With the Z fold selected, isOn is false and off
    // changes nothing, so the Z fold stays. The commit runs only after a selection that took
    // effect.
    if (on != isOn && folds->Select(on ? saddle : FindFold(*folds, FoldCode::Off))) command.Commit(*folds);
    return SdkResult::Ok;
}

// Off is the default. Both finisher flags that GetSaddleFold reads are cleared, and stitching and
// trimming go with them; the centre fold's item is then reloaded to match.
SdkResult ResetSaddleFold(const SDK& command) {
    FoldCallersBooklet(command.settings(), false);
    command.settings().pdl.finishing.finisher.Clear(FinisherFlag::SaddleFold);
    command.ReloadAndCommit(SettingId::CenterFold);
    return SdkResult::Ok;
}

/// Whether the saddle finisher only folds a booklet, without stitching it; the centre fold's item answers.
SdkResult CenterFoldMode(const SDK& command) {
    // Unlike CenterFold, this asks for no feature and accepts no mode by itself: the item has to
    // exist, and it judges all modes.
    return RunThroughCenterFold(command);
}

SdkResult SaddleFold(const SDK& command) {
    return command.manager() ? Setting<GetSaddleFold, SetSaddleFold, ResetSaddleFold>(command) : SdkResult::Disabled;
}

/// A unit that the device record does not know has no answer, and the caller's word stays as it was.
Answer<uint32_t> GetMaxStitchedSheets(const DeviceRecord& device) {
    const SheetsPerSetLimit unit = device.details.maxSheetsPerSet;
    // This relies on the order of the enumerators: a new limit is known only if it lies between
    // these two.
    const bool known = unit >= SheetsPerSetLimit::Max15 && unit <= SheetsPerSetLimit::Max20Or3;
    // Only a device that stitches is held to this; for others the general function answers even
    // when the unit is unknown.
    if (device.finishing.has(Finishing::SaddleStitch) && !known) return std::unexpected(SdkResult::Ok);
    return GetMaxSheetsPerSet(device);
}

uint32_t GetMaxFoldedSheets(const DeviceRecord& device) {
    // A device without the saddle stitcher is treated as having no limit on record, and so ends at
    // 1, as does a limit not listed here.
    switch (device.finishing.has(Finishing::SaddleStitch) ? device.details.saddleFoldSheetsPerSet
                                                          : FoldSheetsLimit::None) {
    case FoldSheetsLimit::Max3: return 3;
    case FoldSheetsLimit::Max5: return 5;
    default: return 1;
    }
}

// --- Folds. A device without a choice of them has the Z fold, as a switch.

bool ChoosesFold(const SDK& command) {
    // ListFolds and FoldKindCommand both branch on this and have to agree, or a program would be
    // offered folds that the command then handles as a mere switch.
    return command.has(FeatureId::LegacyFinishing) || command.has(FeatureId::FoldCommands) ||
           command.has(FeatureId::SaddleFold);
}

std::vector<NamedValue> ListFolds(const SDK& command) {
    if (!ChoosesFold(command)) {
        return {NamedValue::Of(std::to_underlying(FoldCode::Off), command.context.text(text::Off)),
                NamedValue::Of(std::to_underlying(FoldCode::Z), command.context.text(text::ZFold))};
    }
    std::vector<NamedValue> entries;
    // Without the item the list is empty. Hidden rows are left out, but disabled ones are listed,
    // so a listed fold can still be refused by SetFold. A row without a command value is listed as
    // 0, just as GetFold reports it.
    if (const auto* folds = command.Find<CmSvMulti>(SettingId::Fold)) {
        for (const OptionRow& row : folds->options()) {
            if (row.shown) entries.push_back(NamedValue::Of(row.sdkValue.value_or(0), folds->displayText(row)));
        }
    }
    return entries;
}

// An empty answer, for Off and for unknown codes, means that the paper has no say; PaperTakesFold
// then agrees at once.
Flags<MediaAbility> AbilityFor(FoldCode fold) {
    switch (fold) {
    case FoldCode::Z: return MediaAbility::ZFold;
    case FoldCode::C: return MediaAbility::CFold;
    case FoldCode::Saddle: return MediaAbility::SaddleStitch;
    case FoldCode::Half: return MediaAbility::HalfFold;
    case FoldCode::Accordion: return MediaAbility::AccordionFold;
    case FoldCode::Four: return MediaAbility::FourFold;
    case FoldCode::SaddleC: return MediaAbility::SaddleCFold;
    default: return {};
    }
}

bool PaperTakesFold(const SDK& command, FoldCode fold) {
    const PdlPaperSettings& paper = command.settings().pdl.paper;
    if (AbilityFor(fold).empty() || !paper.flags.has(PaperFlag::ByPaperType)) return true;

    // Built-in media are judged as they are. Others are looked up in the catalogue and judged by
    // the medium that their weight selects; a paper that is not found there refuses the fold.
    MediaId media = paper.jobMedia.media;
    if (!paper.jobMedia.isBuiltIn()) {
        const auto row = MediaCatalog(command.context).FindRow(paper.jobMedia);
        if (!row) return false;
        media = SelectMediaByWeight(command.device(), *row);
    }
    return IsPaperTypeAbilityAllowed(command.device(), media, AbilityFor(fold));
}

// The item must exist. FoldKindCommand makes sure of it before it hands over to the functions that
// call this.
CmSvMulti& FoldsOf(const SDK& command) {
    return *command.Find<CmSvMulti>(SettingId::Fold);
}

FoldCode GetFold(const SDK& command) {
    return FoldCode{FoldsOf(command).current().sdkValue.value_or(0)};
}

SdkResult SetFold(const SDK& command, FoldCode fold) {
    if (!PaperTakesFold(command, fold)) return SdkResult::Disabled;
    // The caller may have changed the finishing by other means; the rules judge the fold by what the settings hold.
    command.manager()->ReloadGroupFromRecord(nullptr, GroupId::Finishing);
    CmSvMulti& folds = FoldsOf(command);
    const OptionRow* row = FindFold(folds, fold);
    // A fold that the device lacks is Unsupported; one that it has but the rules forbid at the
    // moment is Disabled.
    if (!row) return SdkResult::Unsupported;
    if (!row->enabled) return SdkResult::Disabled;

    folds.Select(row);
    command.Commit(folds);
    // Only the Z fold needs an edge, and it takes the binding edge of the moment. Other folds
    // leave the stored edge untouched.
    if (fold == FoldCode::Z) command.settings().finishing.foldEdge = command.settings().layout.bindingEdge;
    return SdkResult::Ok;
}

/// No fold, stored without asking the rules; every item then follows the record.
SdkResult ResetFold(const SDK& command) {
    CmSvMulti& folds = FoldsOf(command);
    const OptionRow* off = FindFold(folds, FoldCode::Off);
    // Stays Unsupported if there is no Off row; a disabled one gives Disabled. The items are
    // reloaded in each of these cases too.
    SdkResult result = SdkResult::Unsupported;
    if (off != nullptr) {
        result = off->enabled ? SdkResult::Ok : SdkResult::Disabled;
        if (off->enabled && folds.Select(off)) folds.StoreToRecord(command.settings());
    }
    command.ReloadAllItems();
    return result;
}

SdkResult FoldKindCommand(const SDK& command) {
    // The media of the job are judged by what the device's configuration knows of them.
    if (command.context.userData().configuration() == nullptr) return SdkResult::Failed;
    // Lists come before the split below, because ListFolds covers both kinds of device. Only the
    // values are given here, for example 0 and 1 on a device with just the switch.
    if (command.mode == SdkMode::OptionCount || command.mode == SdkMode::OptionList) {
        const std::vector<NamedValue> folds = ListFolds(command);
        return AnswerList(command, folds | std::views::transform(&NamedValue::value));
    }
    // The switch is another function with the same modes, so mode and buffer pass through as they
    // are. After a reset the items are reloaded whatever its result.
    if (!ChoosesFold(command)) {
        const SdkResult result = command.RunNestedCommand(command.mode, Fn::Fold, command.buffer);
        if (command.mode == SdkMode::SetDefault) command.ReloadAllItems();
        return result;
    }
    // FoldsOf dereferences the item unchecked, so its absence has to end the command here.
    if (!command.Find<CmSvMulti>(SettingId::Fold)) return SdkResult::Failed;
    return Setting<GetFold, SetFold, ResetFold>(command);
}

// --- Holes

SdkResult PunchOptions(const SDK& command) {
    if (command.mode == SdkMode::ValueType) return WriteSize(command, sizeof(NamedValue));
    if (command.mode != SdkMode::OptionCount && command.mode != SdkMode::OptionList) return SdkResult::Unsupported;
    if (command.has(FeatureId::Punch)) return RunThroughItems(command);
    // Units of the earlier finishers have no choice of holes; the others' on/off switch is no item of this driver.
    return command.has(FeatureId::LegacyFinishing) ? SdkResult::Unsupported : SdkResult::Failed;
}

/// Stands for a row of many holes.
constexpr uint32_t kManyHoles = 47;

/// The holes that the fitted unit makes when it is simply switched on.
uint32_t GetPunchHoleCode(const SDK& command) {
    constexpr uint32_t kAmericanEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    const DeviceRecord& device = command.device();
    if (!device.finishing.has(Finishing::Punch)) return 0;
    const Flags<PunchKind> units = device.punchUnits();
    // The order decides for units with several kinds of holes: two holes win over four. If neither
    // matches, the driver's language chooses, 3 for American English and 2 for any other, British
    // English included.
    if (units.has({PunchKind::TwoHoles, PunchKind::TwoOrThreeHoles, PunchKind::TwoOrFourHoles})) return 2;
    if (units.has(PunchKind::FourHoles)) return 4;
    return command.context.driverData().language == kAmericanEnglish ? 3 : 2;
}

Answer<uint32_t> GetPunchHoleCount(const SDK& command) {
    // An earlier finisher's holes are not counted.
    if (!command.has(FeatureId::Punch) && command.has(FeatureId::LegacyFinishing)) return 0;
    // A device with neither punch feature ends in Failed, the same as one whose punch command
    // gives no answer.
    const auto type = command.has(FeatureId::Punch) ? command.GetNested(Fn::Punch) : std::nullopt;
    if (!type) return std::unexpected(SdkResult::Failed);

    // The codes are not hole counts: 3 stands for four holes and 6 for three, so a code must never
    // be returned as it is.
    enum Code : uint32_t { On = 1, Two = 2, Four = 3, Many = 5, Three = 6, ManyDouble = 7, SaddleDouble = 8 };
    switch (*type) {
    // Plain "on" names no number. It depends on the unit only if the resources match the overseas
    // locale, and is 2 otherwise.
    case On: return MatchesResourceString(command.context.core(), text::OverseasLocale) ? GetPunchHoleCode(command) : 2;
    case Two: return 2;
    case Three: return 3;
    case Four: return 4;
    case Many:
    case ManyDouble:
    case SaddleDouble: return kManyHoles;
    default: return 0;
    }
}

// --- What a job that is stored in the device has to do without

enum class Lack : uint32_t { TabPaper = 0x1, Finishing = 0x2, Third = 0x4, Fourth = 0x8, PerfectBinding = 0x10 };

// A set bit means that something is missing, so 0 is the full set. A device with both InBox
// features for tab paper and finishing, but nothing else asked here, gives 0x4 + 0x8 + 0x10 =
// 0x1C.
Flags<Lack> GetMissingFinishing(const DeviceRecord& device) {
    // Two abilities of a stored job that no device of this driver's data file has yet.
    constexpr FeatureId kThirdInBox{0x06002000};
    constexpr FeatureId kFourthInBox{0x06004000};
    Flags<Lack> lacks;
    lacks.Assign(Lack::TabPaper, !device.has(FeatureId::TabPaperInBox));
    lacks.Assign(Lack::Finishing, !device.has(FeatureId::FinishingInBox));
    lacks.Assign(Lack::Third, !device.has(kThirdInBox));
    lacks.Assign(Lack::Fourth, !device.has(kFourthInBox));
    lacks.Assign(Lack::PerfectBinding, !device.finishing.has(Finishing::PerfectBinding));
    return lacks;
}

// SaddleFold and FoldKindCommand wrap the Setting form in functions of their own, because they
// have to check the manager, the configuration or the item before a getter or setter may run.
constexpr CommandRow kRows[] = {
    {Fn::CollateSwitch, Setting<GetCollate, SetCollate>},
    {Fn::CenterFold, CenterFold},
    {Fn::SaddleStitchBooklet, Booklet},
    {Fn::SaddleFold, SaddleFold},
    {Fn::CenterFoldMode, CenterFoldMode},
    {Fn::MaxSaddleStitchSheets, Query<GetMaxStitchedSheets>},
    {Fn::SaddleFoldSheets, Query<GetMaxFoldedSheets>},
    {Fn::BindingSheetRange, Constant<200, 10>},  // the most sheets of a perfect-bound book, and the fewest
    {Fn::FoldKind, FoldKindCommand},
    {Fn::FoldOptions, ListQuery<ListFolds, SdkResult::Unsupported>},
    {Fn::PunchOptions, PunchOptions},
    {Fn::PunchHoleCount, Query<GetPunchHoleCount>},
    {Fn::MissingFinishing, Query<GetMissingFinishing>},
};

}  // namespace

// Constant initialization makes the table ready before any dynamic initializer runs, whatever the
// order of the translation units.
constinit const CommandRows kFinishingCommands = kRows;

// Answers about the centre fold straight from the context, without an SDK command. The checks go
// from the device to the settings to the item, so Unsupported means never on this device, and
// Disabled means not with these settings.
SdkResult CenterFoldQuery(DriverContext& context, uint32_t question, uint32_t* answer) {
    constexpr uint32_t kFolds = 3;
    if (answer == nullptr) return SdkResult::Failed;
    if (!GetFinishingCapabilityBits(context.device()).has(FinishingCapability::SaddleStitch) ||
        !context.has(FeatureId::SaddleStitchCommands)) {
        return SdkResult::Unsupported;
    }
    const WorkingSettingsRecord& settings = context.settings();
    if (!settings.page.flags.has(PageFlag::TwoSided) || settings.page.layout != PageLayout::Booklet) {
        return SdkResult::Disabled;
    }
    PDLSvConflict* manager = context.userData().conflict();
    auto* fold = manager ? manager->Find<CmSvMulti>(SettingId::CenterFold) : nullptr;
    if (fold == nullptr) return SdkResult::Failed;

    switch (static_cast<CenterFoldQuestion>(question)) {
    // Adds to the caller's number instead of replacing it: 4 becomes 5. The caller has to
    // initialize it.
    case CenterFoldQuestion::Count: ++*answer; return SdkResult::Ok;
    case CenterFoldQuestion::IsFolded:
        // Without the fold the caller's word stays as it was, so it should hold a known value
        // before the call.
        if (fold->current().value == CenterFold::Fold) *answer = kFolds;
        return SdkResult::Ok;
    case CenterFoldQuestion::Fold: {
        const auto options = fold->options();
        // The row must also be on offer at the moment; otherwise nothing is selected or stored.
        const auto folded = std::ranges::find_if(
            options, [](const OptionRow& row) { return row.value == CenterFold::Fold && row.offered(); });
        if (folded == options.end()) return SdkResult::Unsupported;
        fold->Select(&*folded);
        // The choice goes into the settings directly, with no commit through the manager.
        fold->StoreToRecord(context.settings());
        return SdkResult::Ok;
    }
    // Unlike IsFolded, this gives the number whether or not the fold is selected.
    case CenterFoldQuestion::Folds: *answer = kFolds; return SdkResult::Ok;
    default: return SdkResult::Unsupported;
    }
}

}  // namespace velmo
