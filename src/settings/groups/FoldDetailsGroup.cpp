// The details of a fold: its pattern, the sheets of a saddle fold, and the width of the first panel of a saddle C
// fold, which has a dialog of its own.

#include <algorithm>

#include "context/PDLUserData.h"
#include "device/DeviceQueries.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/SettingPages.h"
#include "settings/commands/DeviceUnits.h"
#include "settings/conflict/CmSvConflict.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/items/finishing/TrimItems.h"

namespace velmo {
namespace {

constexpr Option kFoldPatterns[] = {
    {.keyword = "FOLDDETAILS_PATTERN1", .value = 0, .sdkValue = 1, .button = control::FoldPattern1},
    {.keyword = "FOLDDETAILS_PATTERN2", .value = 1, .sdkValue = 2, .button = control::FoldPattern2},
    {.keyword = "FOLDDETAILS_PATTERN3", .value = 2, .sdkValue = 3, .button = control::FoldPattern3},
    {.keyword = "FOLDDETAILS_PATTERN4", .value = 3, .sdkValue = 4, .button = control::FoldPattern4},
};

/// How many patterns the chosen fold has.
size_t CountFoldPatterns(const PdlFinishingSettings& finishing) {
    const Flags<FinisherFlag> fold = finishing.finisher;
    if (finishing.output.has(OutputFlag::CFold) || fold.has(FinisherFlag::DoubleParallelFold)) return 4;
    if (fold.has({FinisherFlag::HalfFold, FinisherFlag::AccordionFold, FinisherFlag::SaddleFold})) return 2;
    return fold.has(FinisherFlag::SaddleCFold) ? 4 : 0;
}

/// Settings commands see only the patterns of the chosen fold.
class FoldPatternButtons final : public CmSvRadioButton {
public:
    using CmSvRadioButton::CmSvRadioButton;

    /// Without a buffer the type is answered as not available.
    SdkResult GetValueType(SdkFunctionId, SdkBuffer buffer) override {
        return buffer ? buffer.Write<uint32_t>(sizeof(uint32_t)) : SdkResult::Disabled;
    }

    SdkResult GetOptionCount(SdkFunctionId, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        if (!IsFoldAvailable(context().device())) return SdkResult::Unsupported;
        return buffer.Write<uint32_t>(static_cast<uint32_t>(offered()));
    }

    SdkResult GetOptionList(SdkFunctionId, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        if (!IsFoldAvailable(context().device())) return SdkResult::Unsupported;
        size_t written = 0;
        for (const OptionRow& row : options().first(std::min(offered(), options().size()))) {
            if (row.shown) buffer.Write<uint32_t>(*row.sdkValue, written++);
        }
        return written != 0 ? SdkResult::Ok : SdkResult::Disabled;
    }

    /// The patterns are those of the fold that the record holds, which the caller may have written itself. A pattern
    /// that no row has is taken without effect. Before one is chosen, the rules judge that fold, and a fold that the
    /// device cannot make takes its patterns away with it: the command is refused, rather than answered as done and
    /// the pattern then lost with the fold.
    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        const auto input = buffer.Read<uint32_t>();
        if (!input) return SdkResult::Failed;
        if (const auto refusal = RefusalOf(*input)) return *refusal;
        const SdkResult judged = JudgeFoldOfRecord(*input);
        const OptionRow* row = findBySdkValue(*input);
        if (row == nullptr) return SdkResult::Ok;
        if (judged != SdkResult::Ok) return judged;
        Select(row);
        return SdkResult::Ok;
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        SelectIndex(0);
        return SdkResult::Ok;
    }

private:
    size_t offered() const { return CountFoldPatterns(context().settings().pdl.finishing); }

    /// Why the pattern `sdkValue` cannot be chosen under the fold as it stands, if it cannot.
    std::optional<SdkResult> RefusalOf(uint32_t sdkValue) const {
        const size_t count = offered();
        if (count == 0 || (count == 2 && (sdkValue == 3 || sdkValue == 4))) return SdkResult::Unsupported;
        return std::nullopt;
    }

    /// Whether the pattern `sdkValue` can be chosen once the rules have had their say on the fold of the record.
    /// Whatever they changed is taken back, since the pattern is all that the command changes; the fold is left
    /// showing the record's, or the commit that follows would store the fold that it showed before.
    SdkResult JudgeFoldOfRecord(uint32_t sdkValue) {
        CmSvConflict::Checkpoint checkpoint(manager());
        if (CmSvItem* fold = manager().FindItem(SettingId::Fold)) {
            fold->LoadFromRecord(context().settings());
            manager().CommitItemChange(*fold);
        }
        const OptionRow* row = findBySdkValue(sdkValue);
        const bool enabled = row == nullptr || row->enabled;
        const SdkResult answer = RefusalOf(sdkValue).value_or(enabled ? SdkResult::Ok : SdkResult::Disabled);
        checkpoint.RollBack();
        return answer;
    }
};

/// The sheets of one saddle-folded set; the device's folding unit decides how many it takes.
class SaddleFoldSheetsField final : public CmSvDigit {
public:
    using CmSvDigit::CmSvDigit;

    void Initialize(const WorkingSettingsRecord& record) override {
        const DeviceRecord& device = context().device();
        if (!device.finishing.has(Finishing::SaddleStitch)) return SetRange(1, 1);
        if (record.pdl.finishing.finisher.has(FinisherFlag::SaddleFold)) {
            const FoldSheetsLimit limit = device.details.saddleFoldSheetsPerSet;
            return SetRange(1, limit == FoldSheetsLimit::Max3 ? 3 : limit == FoldSheetsLimit::Max5 ? 5 : 1);
        }
        SetRange(1, device.details.saddleCFoldSheetsPerSet == FoldSheetsLimit::Max6 ? 6 : 5);
    }

    /// A count that the device no longer takes starts again from one.
    void UpdateControl(HWND dialog, Refresh refresh) override {
        if (!inRange(value())) Assign(minimum());
        CmSvDigit::UpdateControl(dialog, refresh);
    }
};

/// The first panel of a saddle C fold, within the limits of the paper that is folded.
class FoldWidthField final : public FinishingLengthField {
public:
    using FinishingLengthField::FinishingLengthField;

    void Initialize(const WorkingSettingsRecord& record) override {
        if (!context().device().finishing.has(Finishing::SaddleStitch)) return;
        SetLimits(GetFoldAdjustLimits(record.page.outputPaper.form));
    }

    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        Assign(withinInchLimits(record.pdl.finishing.foldWidth));
        return true;
    }

    /// A width beyond the paper's limits is stored as the limit. In inches the limits are those in inches, turned
    /// back into tenths of a millimetre as the device rounds them.
    void StoreToRecord(WorkingSettingsRecord& record) override {
        const AdjustLimits limits = GetFoldAdjustLimits(record.page.outputPaper.form);
        int32_t width = std::clamp<int32_t>(value(), limits.metric.min, limits.metric.max);
        if (context().userData().usesInches()) {
            width = value() < TenthInchToMillimetres(limits.inches.min)   ? limits.metric.min
                    : value() > TenthInchToMillimetres(limits.inches.max) ? limits.metric.max
                                                                          : value();
        }
        record.pdl.finishing.foldWidth = static_cast<int16_t>(width);
    }

    /// The paper has changed: the limits follow it.
    bool DoAction(const RuleAction&, TaggedValue&) override {
        const int32_t before = value();
        Initialize(context().settings());
        LoadFromRecord(context().settings());
        MarkForRedraw();
        if (value() != before) MarkChanged();
        return true;
    }
};

constexpr ItemDescriptor PCSvRB_FoldDetailsPattern{
    .kind = Kind<FoldPatternButtons>,
    .key = "Finishing$FoldDetailsPattern",
    .id = SettingId::FoldDetailsPattern,
    .related = {control::FoldPatternNote, control::FoldPattern1Picture, control::FoldPattern2Picture,
                control::FoldPattern3Picture, control::FoldPattern4Picture},
    .options = kFoldPatterns,
    .binding = BIND_SETTING(pdl.finishing.foldPattern),
    .command = {.functions = {SdkFunctionId::FoldDetailsPattern}}};

constexpr ItemDescriptor PCSvDGT_SheetPerSetsSaddle2Fold{
    .kind = Kind<SaddleFoldSheetsField>,
    .key = "FoldDetails$SheetPerSetsSaddle2Fold",
    .id = SettingId::SheetsPerSetSaddleFold,
    .control = control::FoldSheets,
    .related = {control::FoldSheetsLabel, control::FoldSheetsRange},
    .number = {.minimum = 1,
               .maximum = 5,
               .spin = control::FoldSheetsSpin,
               .textLimit = 1,
               .rangeLabel = control::FoldSheetsRange,
               .rangeText = text::SheetsPerSetRange},
    .initial = 5,
    .binding = BIND_SETTING(pdl.finishing.saddleFoldSheetsPerSet)};

constexpr ItemDescriptor PCSvCK_SaddleCfold_MicroAdjust{
    .kind = Kind<CmSvCheckBox>,
    .key = "FoldDetails$CKSaddleCfoldMicroAdjust",
    .id = SettingId::SaddleCFoldMicroAdjust,
    .control = control::AdjustFoldWidth,
    .binding = BIND_SETTING(pdl.finishing.finisher).Bits(FinisherFlag::FoldWidthAdjusted)};

constexpr ItemDescriptor PCSvDGT_Adjust_ASideWidth{
    .kind = Kind<FoldWidthField>,
    .key = "Adjust$ASideWidth",
    .id = SettingId::FoldASideWidth,
    .control = control::FoldWidth,
    .related = {control::FoldWidthLabel, control::FoldWidthRange},
    .number = {.spin = control::FoldWidthSpin,
               .textLimit = 5,
               .isSigned = true,
               .rangeLabel = control::FoldWidthRange,
               .rangeText = text::TrimRangeMillimetres,
               .decimals = 1,
               .inches = InchDisplay{.rangeText = text::TrimRangeInches}}};

constexpr auto PCSvPB_SaddleCfold_MicroAdjust =
    PushButton("FoldDetails$SaddleCfoldMicroAdjust", SettingId::SaddleCFoldMicroAdjustButton, control::FoldWidthButton);
constexpr auto PCSvPB_FoldDetails_Cancel =
    PushButton("FoldDetails$Cancel", SettingId::FoldDetailsCancel, control::Cancel);
constexpr auto PCSvPB_FoldDetails_OK = PushButton("FoldDetails$OK", SettingId::FoldDetailsOk, control::Ok);
constexpr auto PCSvPB_FoldDetails_Default =
    PushButton("FoldDetails$Default", SettingId::FoldDetailsDefaults, control::RestoreDefaults);
constexpr auto PCSvPB_FoldWidthMicroAdjust_OK =
    PushButton("FoldWidthMicroAdjust$OK", SettingId::FoldWidthMicroAdjustOk, control::Ok);
constexpr auto PCSvPB_FoldWidthMicroAdjust_Cancel =
    PushButton("FoldWidthMicroAdjust$Cancel", SettingId::FoldWidthMicroAdjustCancel, control::Cancel);
constexpr auto PCSvPB_FoldWidthMicroAdjust_Default =
    PushButton("FoldWidthMicroAdjust$Default", SettingId::FoldWidthMicroAdjustDefaults, control::RestoreDefaults);

}  // namespace

void BuildFoldDetailsGroup(CmSvGroup& group) {
    group.Add(PCSvRB_FoldDetailsPattern, PCSvDGT_SheetPerSetsSaddle2Fold, PCSvCK_SaddleCfold_MicroAdjust,
              PCSvPB_SaddleCfold_MicroAdjust, PCSvPB_FoldDetails_Cancel, PCSvPB_FoldDetails_OK,
              PCSvPB_FoldDetails_Default);
}

void BuildSaddleFoldMicroAdjustGroup(CmSvGroup& group) {
    group.Add(PCSvDGT_Adjust_ASideWidth, PCSvPB_FoldWidthMicroAdjust_OK, PCSvPB_FoldWidthMicroAdjust_Cancel,
              PCSvPB_FoldWidthMicroAdjust_Default);
}

}  // namespace velmo
