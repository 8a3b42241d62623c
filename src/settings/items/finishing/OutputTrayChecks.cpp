// The items through which the rules ask which output trays there are, and what each of them takes.

#include <algorithm>
#include <bit>

#include "base/Text.h"
#include "core/KeywordTable.h"
#include "core/PaperKeywords.h"
#include "device/media/JobMedia.h"
#include "device/media/MediaCapability.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/PaperSourceList.h"
#include "device/source/PaperSourceTable.h"
#include "devinfo/MediaCatalog.h"
#include "settings/ItemQueries.h"
#include "settings/PaperSizeQueries.h"
#include "settings/framework/Items.h"
#include "settings/items/finishing/OutputTrayItems.h"

namespace velmo {
namespace {

/// The words by which "GRAY" knows the trays.
constexpr Keyword<OutputTray> kTrayWords[] = {
    {OutputTray::Right, "COPY_TRAY"},
    {OutputTray::InnerFinisher, "TRAY_INNER"},
    {OutputTray::InnerFinisherUpper, "TRAY_INNER_UPPER"},
    {OutputTray::FinisherUpper, "TRAY_UPPER"},
    {OutputTray::FinisherLower, "TRAY_LOWER"},
    {OutputTray::SampleUpper, "SAMPLE_UPPER"},
    {OutputTray::SampleLower, "SAMPLE_LOWER"},
    {OutputTray::OldFinisherUpper, "TRAY_UPPER_TWO"},
    {OutputTray::OldFinisherLower, "TRAY_LOWER_TWO"},
    {OutputTray::Inner, "TRAY_INNER_TWO"},
    {OutputTray::InnerUpper, "TRAY_INNER_UPPER_TWO"},
    {OutputTray::StackerAStack, "STACKER_A_STACK"},
    {OutputTray::StackerBStack, "STACKER_B_STACK"},
    {OutputTray::StackerASample, "STACKER_A_OUTTRAY"},
    {OutputTray::StackerBSample, "STACKER_B_OUTTRAY"},
    {OutputTray::OldStackerAStack, "STACKER_A_STACK_TWO"},
    {OutputTray::OldStackerBStack, "STACKER_B_STACK_TWO"},
    {OutputTray::OldStackerASample, "STACKER_A_OUTTRAY_TWO"},
    {OutputTray::OldStackerBSample, "STACKER_B_OUTTRAY_TWO"},
    {OutputTray::DfdAdapter, "DFD_ADAPTER_TRAY"},
};

constexpr Keyword<TrayAbility> kAbilityWords[] = {
    {TrayAbility::Shift, "SHIFT"},
    {TrayAbility::Staple, "STAPLE"},
    {TrayAbility::Punch2, "TWOHOLES"},
    {TrayAbility::Punch4, "FOURHOLES"},
    {TrayAbility::ZFold, "ZFOLD"},
    {TrayAbility::HalfFold, "MIDDLEFOLD"},
    {TrayAbility::EcoStaple, "ECOSTAPLE"},
    {TrayAbility::Punch2Of2Or3, "TWO23HOLES"},
    {TrayAbility::Punch3, "THREEHOLES"},
    {TrayAbility::ProPunch, "GBCHOLES"},
    {TrayAbility::SwedishPunch4, "SWEHOLES"},
    {TrayAbility::DoublePunch, "GBCDOUBLEHOLES"},
};

/// Empty for a word that is not the option of a single tray.
Flags<OutputTrayBit> SingleTrayOf(std::string_view keyword) {
    const auto trays = OutputTrayTable();
    // By length first: the rules ask with every option of the output, and the trays' words share their beginning.
    const auto tray = std::ranges::find(trays, keyword, &OutputTrayInfo::keyword);
    return tray == trays.end() ? Flags<OutputTrayBit>() : tray->bit;
}

/// The trays that an option of "Finishing$PaperOutput" delivers to.
Flags<OutputTrayBit> TraysOf(std::string_view keyword) {
    if (keyword == "PAPEROUTPUT_AUTOCHANGE_STACKER_A" || keyword == "PAPEROUTPUT_AUTOCHANGE_STACKER_B") {
        return kStackerStacks;
    }
    if (keyword == "PAPEROUTPUT_AUTOCHANGE_STACKER_A2" || keyword == "PAPEROUTPUT_AUTOCHANGE_STACKER_B2") {
        return kOldStackerStacks;
    }
    return SingleTrayOf(keyword);
}

/// None for a kind that is no pair of sizes.
PaperCode LargerSizeOf(MixedPaperKind kind) {
    switch (kind) {
    case MixedPaperKind::A3WithA4: return PaperCode::A3;
    case MixedPaperKind::A4WithA5: return PaperCode::A4;
    case MixedPaperKind::B4WithB5: return PaperCode::B4;
    case MixedPaperKind::LetterWith11x17: return PaperCode::Size11x17;
    case MixedPaperKind::LetterWithLegal: return PaperCode::Legal;
    default: return PaperCode::None;
    }
}

/// The size of the tab paper, without its tab, in a job whose custom size stands for that; else Custom.
PaperCode TabSheetSizeOf(const WorkingSettingsRecord& record) {
    const PdlPaperSettings& paper = record.pdl.paper;
    if (record.source.selection == PaperSelection::AllPages &&
        paper.flags.hasAll({PaperFlag::ByPaperType, PaperFlag::TabCreateShiftOff}) &&
        std::ranges::count(kTabMedia, paper.jobMedia.media) != 0) {
        return paper.tabCreatePaper;
    }
    const bool insertsTabs = record.source.selection == PaperSelection::InsertSheets &&
                             paper.flags.has(PaperFlag::TabInsertShiftOff) && paper.inserts.has(InsertFlag::Tabs);
    return insertsTabs ? paper.tabInsertPaper : PaperCode::Custom;
}

/// Despite their words, "HIDE" holds for an output that is fitted, and "GRAY" for one that need not be greyed.
class OutputOptionCheck final : public CmSvItem {
public:
    using CmSvItem::CmSvItem;

    bool DoAction(const RuleAction& action, TaggedValue&) override {
        if (action.is("HIDE")) return isFitted(action[1]);
        if (!action.is("GRAY")) return action[1] == "STACKER_SHIFT" && typeHasOffsetStacker();
        if (action[1] == "ONLY_ONE_OUTPUTTRAY") return !std::has_single_bit(device().installedTrays.word());
        return action.size() >= 4 && takes(action[1], action[2], action[3]);
    }

private:
    const DeviceRecord& device() const { return context().device(); }

    bool isFitted(std::string_view output) const {
        const Flags<OutputTrayBit> fitted = device().installedTrays;
        if (output == "PAPEROUTPUT") return !fitted.empty();
        if (output == "PAPEROUTPUT_AUTOCHANGE_STACKER") return fitted.hasAll(kStackerStacks);
        if (output == "PAPEROUTPUT_AUTOCHANGE_STACKER2") return fitted.hasAll(kOldStackerStacks);
        return fitted.has(SingleTrayOf(output));
    }

    bool typeHasOffsetStacker() const {
        const Flags<OutputTrayBit> trays = device().shownTrays;
        return trays.has(kOldStackerStacks) || trays.hasAll(kStackerStacks) ||
               trays.hasAll({OutputTrayBit::StackerASample, OutputTrayBit::StackerBSample});
    }

    bool takes(std::string_view trayWord, std::string_view paperWord, std::string_view finishingWord) const {
        const TrayAbility ability = FindCode(kAbilityWords, finishingWord).value_or(TrayAbility::Shift);
        if (ability == TrayAbility::ZFold || ability == TrayAbility::HalfFold) {
            // Sheets that cannot be folded arrive flat, which any tray takes.
            const auto fold = ability == TrayAbility::ZFold ? PaperSizeFlag::ZFold : PaperSizeFlag::HalfFold;
            if (!GetPaperSizeFlagMapped(device(), FoldedSizeFor(paperWord), fold)) return true;
        }
        const auto tray = FindCode(kTrayWords, trayWord);
        return tray && IsOutputTrayAbilitySet(device(), *tray, ability);
    }

    /// The size whose abilities decide whether the job's sheets are folded.
    PaperCode FoldedSizeFor(std::string_view paperWord) const {
        const PaperSizeEntry* form =
            IsUserPaperKeyword(paperWord) ? GetPaperSizeByKeyword(context(), paperWord) : nullptr;
        if (form && IsCustomPaperStandardSized(context(), form->code)) return PaperCode::Letter;

        const WorkingSettingsRecord& record = context().settings();
        const MixedPaperSettings& mixed = record.pdl.finishing.mixedPaper;
        PaperCode paper = mixed.isOn() ? LargerSizeOf(mixed.kind) : PaperCode::None;
        if (paper == PaperCode::None) paper = FindPaperCode(paperWord).value_or(PaperCode::None);
        if (IsDeviceBookletChosen(manager())) paper = GetDoubledPaperCode(paper, true);
        return paper == PaperCode::Custom && context().has(FeatureId::TabPaper) ? TabSheetSizeOf(record) : paper;
    }
};

/// Asked with an option of "Finishing$PaperOutput" and a paper type, "ALLTABPAPER" or "MEDIALIBRARY".
class OutputMediaCheck final : public CmSvItem {
public:
    using CmSvItem::CmSvItem;

    bool DoAction(const RuleAction& action, TaggedValue&) override {
        if (action.size() < 2) return false;
        const Flags<OutputTrayBit> trays = TraysOf(action[0]);
        if (action[1] == "MEDIALIBRARY") return CheckMediaLibrary(trays);
        if (action[1] == "ALLTABPAPER" && action.size() == 2) return takeAllTabPapers(trays);
        const auto media = FindMediaId(action[1]);
        return media && take(trays, *media);
    }

private:
    const DeviceRecord& device() const { return context().device(); }

    /// The printer's own choice goes to any tray.
    bool take(Flags<OutputTrayBit> trays, MediaId media) const {
        return media == MediaId::PrinterDefault || takeListed(trays, media);
    }

    /// A medium without a row of the paper type table goes to none.
    bool takeListed(Flags<OutputTrayBit> trays, MediaId media) const {
        const PaperTypeSlot* slot = FindPaperTypeSlot(device(), media);
        return slot && slot->outputTrays.hasAll(trays);
    }

    /// Whether the trays take the media of all pages. Only a page left to the printer passes unasked: a medium of the
    /// device's library that names no type is no choice of the printer's.
    bool CheckMediaLibrary(Flags<OutputTrayBit> trays) const {
        const WorkingSettingsRecord& record = context().settings();
        return std::ranges::all_of(MediaUsedUnder(record.source.selection), [&](MediaField field) {
            const MediaChoice medium = record.pdl.paper.*field;
            return medium == MediaChoice{} || takeListed(trays, BuiltInLike(medium));
        });
    }

    MediaId BuiltInLike(MediaChoice medium) const {
        if (medium.isBuiltIn()) return medium.media;
        const DeviceMediaRow* row = FindMediaRowLinear(MediaCatalog(context()).deviceRows(), medium);
        return row ? SelectMediaByWeight(device(), *row) : medium.media;
    }

    bool takeAllTabPapers(Flags<OutputTrayBit> trays) const {
        return std::ranges::all_of(FindFeedableTabPapers(manager()), [&](MediaId tab) { return take(trays, tab); });
    }
};

}  // namespace

constexpr ItemDescriptor PCSv_NonGUICheckOutputTray{
    .kind = Kind<OutputOptionCheck>, .key = "Output$OutputOption", .id = SettingId::OutputOption};

constexpr ItemDescriptor PCSvNonGUI_CheckOutputTray{
    .kind = Kind<OutputMediaCheck>, .key = "PaperType$CheckOutputTray", .id = SettingId::CheckOutputTray};

}  // namespace velmo
