/*
 * Binds two combo boxes, the fold of single sheets and the centre fold of a booklet, to flags that
 * lie in different parts of the settings record, and answers settings commands for both. Neither
 * choice is stored as one value: a read function derives the option from the flags, and a write
 * function sets or clears each flag that belongs to it. The sheet fold also has details that are
 * reset, and sibling items that are reloaded, when its flags change. Commands select a row of the
 * box; those for SaddleStitchBooklet also store it at once and then reload the covers.
 */
#include "settings/items/finishing/FoldItems.h"

#include "device/media/MediaCapability.h"
#include "devinfo/MediaCatalog.h"
#include "ids/CommonChoices.h"
#include "ids/Finishing.h"
#include "settings/commands/CurrentMedia.h"
#include "settings/framework/Items.h"

namespace velmo {
namespace {

// The number at the end of a row is not the value of its FoldType: C is 1 in the enum and 2 here,
// Z is 2 there and 1 here, so one cannot stand in for the other.
constexpr Option kFolds[] = {
    {"OFF", FoldType::Off, text::Off, 0},
    {"CFOLD", FoldType::C, text::CFold, 2},
    {"ZFOLD", FoldType::Z, text::ZFold, 1},
    {"SADDLE", FoldType::Saddle, text::SaddleFold, 3},
    {"SADDLECFOLD", FoldType::SaddleC, text::SaddleCFold, 7},
    {"MIDDLE", FoldType::Half, text::HalfFold, 4},
    {"ACCORDION", FoldType::Accordion, text::AccordionFold, 5},
    {"FOUR", FoldType::DoubleParallel, text::DoubleParallelFold, 6},
};

/// Of several flags the first one here counts.
constexpr std::pair<FoldType, FinisherFlag> kFinisherFolds[] = {
    {FoldType::Saddle, FinisherFlag::SaddleFold},
    {FoldType::SaddleC, FinisherFlag::SaddleCFold},
    {FoldType::Half, FinisherFlag::HalfFold},
    {FoldType::Accordion, FinisherFlag::AccordionFold},
    {FoldType::DoubleParallel, FinisherFlag::DoubleParallelFold},
};

RecordValue ReadFold(DriverContext&, const WorkingSettingsRecord& record) {
    return GetFoldType(record);
}

/// One bit for each fold flag of the record, so that a record with more than one of them set is seen to change.
uint32_t FoldFlagsOf(const WorkingSettingsRecord& record) {
    const PdlFinishingSettings& finishing = record.pdl.finishing;
    // Bit 0 is the Z fold, bit 1 the C fold, and the entries of the table follow from bit 2. Z
    // together with Half gives 1 | 4 << 2 = 17, while GetFoldType answers Z for 17 and for 1
    // alike.
    uint32_t bits = (record.finishing.flags.has(FinishingFlag::ZFold) ? 1U : 0U) |
                    (finishing.output.has(OutputFlag::CFold) ? 2U : 0U);
    for (size_t i = 0; i < std::size(kFinisherFolds); ++i) {
        if (finishing.finisher.has(kFinisherFolds[i].second)) bits |= 4U << i;
    }
    return bits;
}

// Leaves at most one fold flag set, whatever the record held before. Off matches no flag and so
// clears them all.
void WriteFold(DriverContext&, WorkingSettingsRecord& record, RecordValue value) {
    const auto fold = value.as<FoldType>();
    PdlFinishingSettings& finishing = record.pdl.finishing;
    // Has to be taken before the first Assign. When Z is written to a record with Z and Half, the
    // bits go from 17 to 1 and the details are reset, although the fold reads as Z both times.
    // Writing the one fold that is already set keeps them.
    const uint32_t before = FoldFlagsOf(record);
    record.finishing.flags.Assign(FinishingFlag::ZFold, fold == FoldType::Z);
    finishing.output.Assign(OutputFlag::CFold, fold == FoldType::C);
    for (const auto& [type, flag] : kFinisherFolds) finishing.finisher.Assign(flag, type == fold);

    // The details of one fold mean nothing for another.
    if (FoldFlagsOf(record) != before) {
        finishing.finisher.Clear(FinisherFlag::FoldWidthAdjusted);
        finishing.foldPattern = 0;
        finishing.saddleFoldSheetsPerSet = 1;
    }
}

/// Its own function is older than the other folds, and is a switch for the Z fold.
class FoldBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    /// The details follow any change of the flags, also one that leaves the fold that shows as it was.
    void StoreToRecord(WorkingSettingsRecord& record) override {
        if (!hasValue()) return;
        // WriteFold does not report a change, so the bits are compared here again. The siblings
        // are reloaded after the write, when the record already holds the reset details.
        const uint32_t before = FoldFlagsOf(record);
        WriteFold(context(), record, current().value);
        if (FoldFlagsOf(record) != before) ReloadSiblings(record);
    }

    // Tells only whether the fold is Z: a C or saddle fold reads the same as Off.
    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        return supported() ? buffer.Write(current().value == FoldType::Z) : SdkResult::Unsupported;
    }

    /// The switch takes its row even where the rules have greyed it: the commit that follows lets them answer.
    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        if (options().empty()) return SdkResult::Disabled;
        const auto input = buffer.Read();
        // Only 1 means on. Any other number, 2 as well as 0, selects Off and so also ends a fold
        // of another type, such as C.
        return input ? SelectRow(findByValue(*input == 1 ? FoldType::Z : FoldType::Off)) : SdkResult::Failed;
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        return supported() ? SelectRow(findByValue(FoldType::Off)) : SdkResult::Unsupported;
    }

private:
    SdkResult SelectRow(const OptionRow* row) {
        if (!row) return SdkResult::Unsupported;
        Select(row);
        return SdkResult::Ok;
    }
};

constexpr Option kCenterFolds[] = {
    {"OFF", CenterFold::Off, text::CenterFoldOff},
    {"FOLD", CenterFold::Fold, text::CenterFoldOnly},
    {"STPL", CenterFold::Stitch, text::CenterFoldStitch},
    {"FOLDTRM", CenterFold::FoldAndTrim, text::CenterFoldTrim},
    {"TRM", CenterFold::StitchAndTrim, text::CenterFoldStitchTrim},
};

RecordValue ReadCenterFold(DriverContext&, const WorkingSettingsRecord& record) {
    const PdlFinishingSettings& finishing = record.pdl.finishing;
    // This flag leads: stitching or trimming that is set without it reads as Off.
    if (!finishing.finisher.has(FinisherFlag::CenterFold)) return CenterFold::Off;
    return FoldedAnd(record.layout.booklet.flags.has(BookletFlag::SaddleStitch),
                     finishing.output.has(OutputFlag::Trim));
}

// The inverse of ReadCenterFold. Off is neither stitched nor trimmed, so it clears all three
// flags; FoldAndTrim clears SaddleStitch and sets the other two.
void WriteCenterFold(DriverContext&, WorkingSettingsRecord& record, RecordValue value) {
    const auto fold = value.as<CenterFold>();
    record.layout.booklet.flags.Assign(BookletFlag::SaddleStitch, IsStitched(fold));
    record.pdl.finishing.output.Assign(OutputFlag::Trim, IsTrimmed(fold));
    record.pdl.finishing.finisher.Assign(FinisherFlag::CenterFold, fold != CenterFold::Off);
}

/// The values of `SdkFunctionId::CenterFoldMode`.
enum class FoldCommand : uint32_t { Off = 1, FoldOnly = 2 };

class CenterFoldBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void Initialize(const WorkingSettingsRecord&) override {
        // The rows are made here and not named in the descriptor, because FoldAndTrim depends on a
        // feature. StitchAndTrim stays in the list without it.
        std::vector<OptionRow> rows = MakeRows(kCenterFolds);
        if (!context().has(FeatureId::VFoldTrim)) {
            std::erase_if(rows, [](const OptionRow& row) { return row.value == CenterFold::FoldAndTrim; });
        }
        SetOptions(std::move(rows));
    }

    /// The detail switches stitching.
    bool SetFromPreview(const PreviewClick& click) override {
        if (!acceptsInput() || click.detail > 1) return false;
        // Trimming is carried over from the record: detail 1 selects StitchAndTrim when the flag
        // is set and Stitch when it is not.
        const bool trimmed = context().settings().pdl.finishing.output.has(OutputFlag::Trim);
        return SelectValue(click.detail == 0 ? CenterFold::Off : FoldedAnd(true, trimmed));
    }

    // The function is not looked at: CenterFoldMode too counts as enabled only while the Stitch
    // row is offered.
    bool IsEnabled(SdkFunctionId) const override {
        const OptionRow* stitched = findByValue(CenterFold::Stitch);
        return enabled() && stitched && stitched->offered();
    }

    // CenterFoldMode reports only the plain fold: Fold reads as 2, while Stitch and both trimmed
    // options read as 1, like Off. The other two functions report stitching, so for them Fold
    // reads as off.
    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (function != SdkFunctionId::CenterFoldMode) return buffer.Write(IsStitched(fold()));
        return buffer.Write<FoldCommand>(fold() == CenterFold::Fold ? FoldCommand::FoldOnly : FoldCommand::Off);
    }

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        const auto input = buffer.Read();
        if (!input) return SdkResult::Failed;
        // Comes before the functions part, so the paper can refuse any of them, even a command
        // that switches stitching off.
        if (!IsCurrentMediaCapable(context(), spineCheck())) return SdkResult::Disabled;
        // Leaves before the two checks below, as a program with its own booklet does not need
        // PageLayout::Booklet, which the other functions require.
        if (function == SdkFunctionId::SaddleStitchBooklet) return StitchApplicationBooklet(*input);

        if (const auto refusal = refusalToChange()) return *refusal;
        if (!isBooklet()) return SdkResult::Disabled;
        return SelectOfferedForCommand(function == SdkFunctionId::CenterFold ? rowForStitching(*input)
                                                                             : rowForFolding(FoldCommand{*input}));
    }

    SdkResult SetDefault(SdkFunctionId function, SdkBuffer) override {
        const bool forApplication = function == SdkFunctionId::SaddleStitchBooklet;
        if (!forApplication && !isBooklet()) return SdkResult::Disabled;
        SelectValue(CenterFold::Off);
        if (forApplication) StoreAndReloadCovers();
        return SdkResult::Ok;
    }

private:
    CenterFold fold() const { return current().value.as<CenterFold>(); }
    bool isBooklet() const { return context().settings().page.layout == PageLayout::Booklet; }

    /// The inner pages of a booklet may be of paper that cannot be its cover.
    FinishingCheck spineCheck() const {
        const bool inner = MediaCatalog(context()).IsChoosingInnerPages();
        return inner && context().has(FeatureId::SaddleStitchOtherPages) ? FinishingCheck::SaddleStitchOther
                                                                         : FinishingCheck::SaddleStitch;
    }

    const OptionRow* rowForStitching(uint32_t on) const {
        if (on > 1) return nullptr;
        // Switching off takes away only the stitching: Stitch becomes Fold, and StitchAndTrim
        // becomes FoldAndTrim. Off needs its own case, since FoldedAnd(false, false) is Fold and
        // would start a fold that nobody asked for.
        return findByValue(!on && fold() == CenterFold::Off ? CenterFold::Off : FoldedAnd(on, IsTrimmed(fold())));
    }

    const OptionRow* rowForFolding(FoldCommand command) const {
        // A number other than 1 or 2 arrives as a FoldCommand without a name and finds no row.
        if (command == FoldCommand::Off) return findByValue(CenterFold::Off);
        return command == FoldCommand::FoldOnly ? findByValue(CenterFold::Fold) : nullptr;
    }

    /// For a program that lays out the booklet itself, and only wants it stitched.
    SdkResult StitchApplicationBooklet(uint32_t on) {
        auto* applicationBooklet = manager().Find<CmSvOnOff>(SettingId::AppBooklet);
        if (!applicationBooklet || on > 1) return SdkResult::Unsupported;

        // Unlike rowForStitching alone, switching off here also ends the fold: Stitch and
        // StitchAndTrim go to Off, not to Fold or FoldAndTrim. A FoldAndTrim that is already
        // chosen stays.
        const bool dropsFold = !on && fold() != CenterFold::FoldAndTrim;
        const SdkResult result =
            SelectOfferedForCommand(dropsFold ? findByValue(CenterFold::Off) : rowForStitching(on));
        // The booklet switch follows only once the row has been accepted, so a refused command
        // leaves it as it was.
        if (result != SdkResult::Ok) return result;

        if (applicationBooklet->Assign(on != 0)) {
            applicationBooklet->StoreToRecord(context().settings());
            manager().Pull(*applicationBooklet);
        }
        StoreAndReloadCovers();
        return SdkResult::Ok;
    }

    void StoreAndReloadCovers() {
        // Has to come first: the covers are reloaded from the record and would otherwise see the
        // old fold.
        StoreToRecord(context().settings());
        manager().ReloadGroupFromRecord(nullptr, GroupId::FrontAndBackCover);
    }
};

}  // namespace

// The order decides when several flags are set: Z before C, and C before the table. Saddle and
// Half together read as Saddle.
FoldType GetFoldType(const WorkingSettingsRecord& record) {
    if (record.finishing.flags.has(FinishingFlag::ZFold)) return FoldType::Z;
    if (record.pdl.finishing.output.has(OutputFlag::CFold)) return FoldType::C;
    for (const auto& [type, flag] : kFinisherFolds) {
        if (record.pdl.finishing.finisher.has(flag)) return type;
    }
    return FoldType::Off;
}

// The reloads belong to the details that WriteFold resets. When it resets another one, the item
// that shows it has to be added here.
constexpr ItemDescriptor PCSvCB_Fold{
    .kind = Kind<FoldBox>,
    .key = "Finishing$Fold",
    .id = SettingId::Fold,
    .control = control::Fold,
    .related = {control::FoldLabel},
    .options = kFolds,
    .binding = RecordBinding(ReadFold, WriteFold),
    .reloads = {SettingId::FoldDetailsPattern, SettingId::SheetsPerSetSaddleFold, SettingId::SaddleCFoldMicroAdjust},
    .command = {.functions = {SdkFunctionId::Fold}}};

// One box serves three functions, which its command methods tell apart by their id; a function
// added here needs a branch in them, or it is treated like CenterFold or CenterFoldMode.
constexpr ItemDescriptor PCSvCB_CenterFold{
    .kind = Kind<CenterFoldBox>,
    .key = "Adva$CenterFold",
    .id = SettingId::CenterFold,
    .control = control::CenterFold,
    .related = {control::CenterFoldLabel},
    .binding = RecordBinding(ReadCenterFold, WriteCenterFold),
    .command = {.functions = {SdkFunctionId::CenterFold, SdkFunctionId::SaddleStitchBooklet,
                              SdkFunctionId::CenterFoldMode}},
    .preview = PreviewCode::CenterFold};

}  // namespace velmo
