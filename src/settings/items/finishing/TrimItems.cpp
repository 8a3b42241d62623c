/*
 * Turns the trimming choices and cut widths of a booklet or a book into flags and two widths in
 * the settings record, and answers settings commands about the booklet's trimming. A choice box
 * decides how the cut is given. Number fields then show a width either as the amount cut off or as
 * the size left over, both read from the same stored width. Whether trimming happens at all lies
 * with the centre fold item, which the choice box reads and switches. Limits have to be set before
 * a field loads, because loading falls back on them.
 */
#include "settings/items/finishing/TrimItems.h"

#include <algorithm>

#include "context/Units.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "settings/PaperSizeQueries.h"
#include "settings/commands/DeviceUnits.h"
#include "settings/commands/RunSdkCommand.h"
#include "settings/framework/Items.h"
#include "settings/items/finishing/FoldItems.h"

namespace velmo {
namespace {

/// The values of `SdkFunctionId::Trimming`.
constexpr uint32_t kNoTrimming = 0;
constexpr uint32_t kTrimByDevice = 1;
constexpr uint32_t kTrimByAmount = 2;
constexpr uint32_t kTrimForeEdge = 3;

// The last two rows carry no command value. The choice box relies on that to tell finished sizes
// from the choices that a command can name, so giving one a value also changes which number fields
// it reloads.
constexpr Option kTrimChoices[] = {
    {"DEVICE", TrimChoice::ByDevice, text::TrimByPrinter, kTrimByDevice},
    {"FOREONLY", TrimChoice::ForeEdgeOnly, text::TrimForeEdgeOnly, kTrimForeEdge},
    {"MANUAL", TrimChoice::ByAmount, text::TrimByAmount, kTrimByAmount},
    {"WIDTH", TrimChoice::ToWidth, text::TrimToWidth},
    {"WIDTHHEIGHT", TrimChoice::ToWidthAndHeight, text::TrimToWidthAndHeight},
};

// The order matters: without `TrimWidthGiven` the finisher flags are not looked at, and fore edge
// only wins over both finished sizes. A given width with none of the three finisher flags means
// trimming by amount.
RecordValue ReadTrimChoice(DriverContext&, const WorkingSettingsRecord& record) {
    const Flags<FinisherFlag> finisher = record.pdl.finishing.finisher;
    if (!record.pdl.finishing.output.has(OutputFlag::TrimWidthGiven)) return TrimChoice::ByDevice;
    if (finisher.has(FinisherFlag::TrimForeEdgeOnly)) return TrimChoice::ForeEdgeOnly;
    if (finisher.has(FinisherFlag::TrimToWidthAndHeight)) return TrimChoice::ToWidthAndHeight;
    return finisher.has(FinisherFlag::TrimToWidth) ? TrimChoice::ToWidth : TrimChoice::ByAmount;
}

// Every flag is assigned, not just set, so the flag of the previous choice is cleared and at most
// one of the three finisher flags stays. Choosing "MANUAL" after "WIDTH" leaves only
// `TrimWidthGiven`, which `ReadTrimChoice` reads back as `ByAmount`.
void WriteTrimChoice(DriverContext&, WorkingSettingsRecord& record, RecordValue choice) {
    PdlFinishingSettings& finishing = record.pdl.finishing;
    finishing.output.Assign(OutputFlag::TrimWidthGiven, choice != TrimChoice::ByDevice);
    finishing.finisher.Assign(FinisherFlag::TrimForeEdgeOnly, choice == TrimChoice::ForeEdgeOnly);
    finishing.finisher.Assign(FinisherFlag::TrimToWidth, choice == TrimChoice::ToWidth);
    finishing.finisher.Assign(FinisherFlag::TrimToWidthAndHeight, choice == TrimChoice::ToWidthAndHeight);
}

/// Set for a caller that does not know `kTrimForeEdge`.
constexpr auto kEarlyCaller = CallerFlag{0x20};

// Has no row for "no trimming": the command value 0 is answered from the centre fold item and set
// through it, while the row picked here says only how to trim.
class TrimChoiceBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    /// The amounts and the finished sizes show the same two fields of the record.
    void StoreToRecord(WorkingSettingsRecord& record) override {
        CmSvComboBox::StoreToRecord(record);
        // Reloads the fields that go with the new choice, so a width entered in one form carries
        // over to the other. A cut of 30 tenths on a sheet 4200 tenths long shows as a finished
        // width of 4200 / 2 - 30 = 2070.
        if (current().sdkValue) {
            manager().LoadItemsFromRecord(record, {SettingId::TrimmerSize, SettingId::TrimmerSizeTopBottom});
        } else {
            manager().LoadItemsFromRecord(record,
                                          {SettingId::TrimmerSizeExtend, SettingId::TrimmerSizeTopBottomExtend});
        }
    }

    // With nothing to offer this writes a count of 0, where `GetOptionList` answers `Disabled`.
    SdkResult GetOptionCount(SdkFunctionId, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        return IsTrimmerAvailable(context().device()) ? buffer.Write(CommandValues().size()) : SdkResult::Unsupported;
    }

    SdkResult GetOptionList(SdkFunctionId, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        if (!IsTrimmerAvailable(context().device())) return SdkResult::Unsupported;
        const std::vector<uint32_t> values = CommandValues();
        return values.empty() ? SdkResult::Disabled : buffer.WriteList(values);
    }

    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        const CmSvMulti* fold = centerFold();
        // A missing fold item does not count as untrimmed: the answer then comes from the current
        // choice alone.
        if (!IsTrimmerAvailable(context().device()) || (fold && !IsTrimmed(fold->current().value.as<CenterFold>()))) {
            return buffer.Write(kNoTrimming);
        }
        // A finished size has no command value: the caller is told the device's trimming, and that it is not that.
        const std::optional<uint32_t> choice = current().sdkValue;
        if (!choice) {
            buffer.Write(kTrimByDevice);
            return SdkResult::Unsupported;
        }
        // Such a caller gets 2 in place of 3, a value that it can interpret.
        const bool early = context().settings().pdl.caller.flags.has(kEarlyCaller);
        return buffer.Write(early && choice == kTrimForeEdge ? kTrimByAmount : *choice);
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        const auto input = buffer.Read();
        return input ? SetTrimming(*input) : SdkResult::Failed;
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        // The result is dropped on purpose of the sequence: even where trimming cannot be
        // switched, the default row is selected and `Ok` returned. The selection comes last, so it
        // overrides the one `SetTrimming` may have made.
        SetTrimming(kNoTrimming);
        SelectValue(has(Finishing::TopBottomTrimmer) ? TrimChoice::ForeEdgeOnly : TrimChoice::ByDevice);
        return SdkResult::Ok;
    }

private:
    bool has(Finishing unit) const { return context().device().finishing.has(unit); }

    // Null without the centre fold feature or without its item, so callers test the pointer before
    // use.
    CmSvMulti* centerFold() const {
        return context().has(FeatureId::CenterFold) ? manager().Find<CmSvMulti>(SettingId::CenterFold) : nullptr;
    }

    // Zero is added last, and only when some row with a command value is offered. With the first
    // three rows of the table offered, the list is 1, 3, 2, 0.
    std::vector<uint32_t> CommandValues() const {
        std::vector<uint32_t> values;
        for (const OptionRow& row : options()) {
            if (row.offered() && row.sdkValue) values.push_back(*row.sdkValue);
        }
        if (!values.empty()) values.push_back(kNoTrimming);
        return values;
    }

    // Where the device can trim a plain fold and has a fore edge trimmer, the centre fold flag
    // decides; elsewhere the booklet has to be saddle stitched.
    bool hasBookletToTrim() const {
        const WorkingSettingsRecord& record = context().settings();
        return context().has(FeatureId::VFoldTrim) && has(Finishing::ForeTrimmer)
                   ? record.pdl.finishing.finisher.has(FinisherFlag::CenterFold)
                   : record.layout.booklet.flags.has(BookletFlag::SaddleStitch);
    }

    // Picks the row first and switches the fold second, so a row that is refused leaves the fold
    // untouched.
    SdkResult SetTrimming(uint32_t trimming) {
        if (!IsTrimmerAvailable(context().device()) || !hasBookletToTrim()) return SdkResult::Disabled;
        // Trimming by the device is refused where the top and bottom trimmer is fitted;
        // `SetDefault` likewise avoids that choice there.
        if (trimming > kTrimForeEdge || (trimming == kTrimByDevice && has(Finishing::TopBottomTrimmer))) {
            return SdkResult::Unsupported;
        }
        if (trimming == kNoTrimming) {
            // Switching off also resets the choice on such a device. On others the row is kept and
            // only the fold changes.
            if (has(Finishing::TopBottomTrimmer)) SelectValue(TrimChoice::ForeEdgeOnly);
        } else {
            // A request for an amount falls back to the fore edge alone when the amount row is
            // disabled but a fore edge trimmer exists: 2 is then handled as 3.
            const bool onlyForeEdge =
                trimming == kTrimByAmount && !findBySdkValue(trimming)->enabled && has(Finishing::ForeTrimmer);
            const SdkResult result = SelectForCommand(findBySdkValue(onlyForeEdge ? kTrimForeEdge : trimming));
            if (result != SdkResult::Ok) return result;
        }
        SwitchTrimming(trimming != kNoTrimming);
        return SdkResult::Ok;
    }

    void SwitchTrimming(bool on) const {
        CmSvMulti* item = centerFold();
        const CenterFold fold = item ? item->current().value.as<CenterFold>() : CenterFold::Off;
        // A missing item counts as `Off`, so past this line `item` is not null. An unfolded job
        // stays unfolded, and a fold already in the wanted state raises no change.
        if (fold == CenterFold::Off || IsTrimmed(fold) == on) return;
        // The new fold keeps its stitching and differs only in trimming. The change is committed
        // only if the item accepts the value.
        if (item->SelectValue(FoldedAnd(IsStitched(fold), on))) manager().CommitItemChange(*item);
    }
};

// Selects the record field, the limits and, for finished sizes, how many edges the cut removes.
enum class Cut { ForeEdge, TopAndBottom };

/// One of the two cuts, of a booklet or of a book. Both share the record's fields, so each field is at rest while
/// the job is of the other kind.
class TrimField : public FinishingLengthField {
public:
    // `cut` names the edge and `work` the kind of job, booklet or book, for which the field is
    // live.
    TrimField(const ItemSetup& setup, Cut cut, TrimAdjustment work)
        : FinishingLengthField(setup), cut_(cut), work_(work) {}

    // Runs ahead of loading, which takes the initial value from these limits when the field is at
    // rest.
    void Initialize(const WorkingSettingsRecord&) override { SetLimits(cutLimits()); }

    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        // At rest the field shows its initial value, since the stored width then belongs to the
        // other kind of job.
        Assign(applies(record) ? withinShownRange(record.pdl.finishing.*cutField()) : limits().metric.initial);
        return true;
    }

    void StoreToRecord(WorkingSettingsRecord& record) override {
        // Without this test a resting field would overwrite the live field's width with its own
        // initial value.
        if (applies(record)) record.pdl.finishing.*cutField() = static_cast<int16_t>(value());
    }

    /// Any action has the value stored.
    bool DoAction(const RuleAction&, TaggedValue&) override {
        MarkChanged();
        return true;
    }

protected:
    Cut cut() const { return cut_; }

    // Loading and storing both go through this pointer to member, so a field cannot read one width
    // and write the other.
    int16_t PdlFinishingSettings::* cutField() const {
        return cut_ == Cut::ForeEdge ? &PdlFinishingSettings::foreTrimWidth : &PdlFinishingSettings::topBottomTrimWidth;
    }

    // Fore edge limits depend on the device as well as on the kind of job; top and bottom limits
    // depend on the kind alone.
    AdjustLimits cutLimits() const {
        return cut_ == Cut::ForeEdge ? GetTrimmerAdjustLimits(context().device(), work_)
                                     : GetBindingAdjustLimits(work_);
    }

    // For a given record either the booklet fields or the book fields apply, never both: with
    // `PerfectBinding` set the comparison holds for `BoundWidth`, with it clear for
    // `BookletWidth`.
    bool applies(const WorkingSettingsRecord& record) const {
        return record.pdl.finishing.output.has(OutputFlag::PerfectBinding) == (work_ == TrimAdjustment::BoundWidth);
    }

    /// The range of a booklet's field in inches is a little narrower than the one in millimetres.
    int32_t withinShownRange(int32_t length) const {
        return work_ == TrimAdjustment::BoundWidth ? length : withinInchLimits(length);
    }

private:
    Cut cut_;
    TrimAdjustment work_;
};

/// Settings commands count the cuts in 0.01 mm.
constexpr int32_t kCommandUnitsPerTenth = 10;

// The fore edge cut as an amount. Its commands convert between the caller's 0.01 mm and the
// field's 0.1 mm.
class ForeTrimField final : public TrimField {
public:
    explicit ForeTrimField(const ItemSetup& setup) : TrimField(setup, Cut::ForeEdge, TrimAdjustment::BookletWidth) {}

    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        // Callers do not know of the trimmers that cut more.
        constexpr int32_t kWidestReported = 200;
        // A cut of 250 tenths is reported as 200 * 10 = 2000. `std::clamp` needs the lower bound
        // not to exceed the upper, so the field's minimum must stay at or below 200.
        return buffer.Write(std::clamp(value(), minimum(), kWidestReported) * kCommandUnitsPerTenth);
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        const auto input = buffer.Read<int32_t>();
        if (!input) return SdkResult::Failed;
        if (!isAmountWanted()) return SdkResult::Disabled;
        // The division drops what is finer than a tenth before the range is checked: 1234 becomes
        // 123, which is 12.3 mm.
        if (!inRange(*input / kCommandUnitsPerTenth)) return SdkResult::Unsupported;
        Assign(*input / kCommandUnitsPerTenth);
        // The command gives its length in metric units, so the record is marked to match;
        // `prefersInches` reads this flag.
        context().settings().pdl.finishing.output.Set(OutputFlag::MetricUnits);
        return SdkResult::Ok;
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (!isAmountWanted()) return SdkResult::Disabled;
        Assign(limits().metric.initial);
        return SdkResult::Ok;
    }

private:
    // `TrimWidthGiven` is set by every choice except the device's own, so a fore edge amount is
    // also taken while a finished size is chosen.
    bool isAmountWanted() const {
        return IsTrimmerAvailable(context().device()) &&
               context().settings().pdl.finishing.output.has(OutputFlag::TrimWidthGiven);
    }
};

/// The value of `SdkFunctionId::TrimmerSizeTopBottom`. The device cuts both edges alike, by the first amount.
struct TopBottomCommand {
    int32_t top;
    int32_t bottom;
};

// Holds the widest cut first and the narrowest second. The member order is the layout that a
// caller's buffer receives, so it must not change.
struct TopBottomRange {
    TopBottomCommand most;
    TopBottomCommand least;
};

class TopBottomTrimField final : public TrimField {
public:
    explicit TopBottomTrimField(const ItemSetup& setup)
        : TrimField(setup, Cut::TopAndBottom, TrimAdjustment::BookletWidth) {}

    SdkResult GetValueType(SdkFunctionId function, SdkBuffer buffer) override {
        // A buffer of 8 bytes for the cut and 16 for the range, which is two cuts of two `int32_t`
        // each.
        return buffer.Write(function == SdkFunctionId::TrimmerSizeTopBottom ? sizeof(TopBottomCommand)
                                                                            : sizeof(TopBottomRange));
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (function == SdkFunctionId::TrimmerSizeTopBottom) {
            return buffer.Write<TopBottomCommand>(BothEdges(std::clamp(value(), minimum(), maximum())));
        }
        return buffer.Write<TopBottomRange>({BothEdges(maximum()), BothEdges(minimum())});
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        const auto input = buffer.Read<TopBottomCommand>();
        return input ? SetCut(*input) : SdkResult::Failed;
    }

    // Goes through `SetCut`, so the default is refused under the same conditions as a caller's
    // value, and an initial width of 0 selects fore edge only.
    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override { return SetCut(BothEdges(limits().metric.initial)); }

private:
    /// Asked as a caller asks, since some of these functions belong to no item.
    std::optional<uint32_t> commandValue(SdkFunctionId function) const {
        // An answer other than `Ok` gives no value, which lets `SetCut` tell a failed query from a
        // reported number.
        uint32_t value = 0;
        if (RunSdkCommand(context(), SdkMode::GetValue, function, SdkBuffer::Of(value)) != SdkResult::Ok) {
            return std::nullopt;
        }
        return value;
    }

    static TopBottomCommand BothEdges(int32_t tenths) {
        return {tenths * kCommandUnitsPerTenth, tenths * kCommandUnitsPerTenth};
    }

    /// Only for an application's own booklet. No cut at either edge leaves the fore edge alone to be trimmed.
    SdkResult SetCut(TopBottomCommand cut) {
        // A failed query refuses the cut too: the first then counts as 0, and an empty second
        // differs from 1.
        if (commandValue(SdkFunctionId::SaddleStitchBooklet).value_or(0) == 0 ||
            commandValue(SdkFunctionId::AppBooklet) != 1) {
            return SdkResult::Disabled;
        }
        const bool foreEdgeOnly = cut.top == 0 && cut.bottom == 0;
        // The limits are compared in command units, before any rounding down: with a maximum of
        // 150 tenths, 1505 is refused. Zero at both edges skips this test, even below the minimum
        // or without the trimmer.
        const bool possible = cut.top >= BothEdges(minimum()).top && cut.top <= BothEdges(maximum()).top &&
                              context().device().finishing.has(Finishing::TopBottomTrimmer);
        if (!foreEdgeOnly && !possible) return SdkResult::Disabled;

        WorkingSettingsRecord& record = context().settings();
        record.pdl.finishing.output.Set(OutputFlag::TrimWidthGiven);
        record.pdl.finishing.finisher.Assign(FinisherFlag::TrimForeEdgeOnly, foreEdgeOnly);
        Assign(cut.top / kCommandUnitsPerTenth);
        // The flags were written to the record directly, so the choice box is reloaded from it;
        // otherwise it would go on showing the earlier choice.
        manager().LoadItemFromRecord(record, SettingId::TrimmerSelect);
        return SdkResult::Ok;
    }
};

/// What a cut leaves of the folded sheet.
class FinishedSizeField final : public TrimField {
public:
    FinishedSizeField(const ItemSetup& setup, Cut cut) : TrimField(setup, cut, TrimAdjustment::BookletWidth) {}

    // The limits follow the sheet, so they have to be worked out again whenever the paper changes.
    void Initialize(const WorkingSettingsRecord& record) override {
        const int32_t uncut = uncutLength(record);
        const AdjustLimits cuts = cutLimits();
        const auto left = [&](int32_t width) { return static_cast<int16_t>(uncut - edges() * width); };
        const auto leftInInches = [&](int16_t width) {
            // For top and bottom the two cuts are added before the conversion, so the pair is
            // converted as one length.
            const int32_t removed =
                cut() == Cut::ForeEdge ? TenthInchToMillimetres(width) : InchHundredthsToMmTenths(edges() * width);
            return static_cast<int16_t>(ConvertMmTenthsToInchHundredths(uncut - removed));
        };
        // The widest cut leaves the smallest size, hence maximum before minimum. Cuts of 20 to 150
        // tenths from a half sheet of 2100 leave 1950 to 2080.
        SetLimits({.metric = {left(cuts.metric.max), left(cuts.metric.min), left(cuts.metric.initial)},
                   .inches = {leftInInches(cuts.inches.max), leftInInches(cuts.inches.min),
                              leftInInches(cuts.inches.initial)}});
    }

    /// At rest, while the job is a book, the field shows its largest size in the unit that the user works in.
    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        if (!applies(record)) {
            Assign(context().userData().usesInches() ? InchHundredthsToMmTenths(limits().inches.max) : maximum());
            return true;
        }
        // A stored top and bottom width counts twice: 30 tenths off a sheet 2970 wide shows 2970 -
        // 2 * 30 = 2910.
        Assign(withinShownRange(uncutLength(record) - edges() * record.pdl.finishing.*cutField()));
        return true;
    }

    /// A length that no cut gives, as one that was chosen for other paper, leaves the cut as it is.
    void StoreToRecord(WorkingSettingsRecord& record) override {
        // Reverses the sum in `LoadFromRecord`. With two edges an odd tenth is dropped: a height
        // of 2909 out of 2970 gives 61 / 2 = 30 for each edge.
        const int32_t width = (uncutLength(record) - value()) / edges();
        const AdjustLimits cuts = cutLimits();
        const bool inches = context().userData().usesInches();
        // Half of the widest top and bottom cut in inches rounds up once more.
        const int32_t most = inches ? TenthInchToMillimetres(cuts.inches.max) + edges() - 1 : cuts.metric.max;
        if (applies(record) && width >= cuts.metric.min && width <= most) {
            record.pdl.finishing.*cutField() = static_cast<int16_t>(width);
        }
    }

    /// Any action makes the field follow the paper.
    bool DoAction(const RuleAction&, TaggedValue&) override {
        const int32_t before = value();
        // New limits come before the new value. The stored cut stays and the size moves: with a
        // cut of 30, a half sheet going from 2100 to 1820 changes the field from 2070 to 1790.
        Initialize(context().settings());
        LoadFromRecord(context().settings());
        // Redrawn even when the value is the same, as the range beside it may have changed.
        MarkForRedraw();
        if (value() != before) MarkChanged();
        return true;
    }

private:
    // The record stores the cut of a single edge, so the top and bottom width is taken off twice
    // and the fore edge width once.
    int32_t edges() const { return cut() == Cut::ForeEdge ? 1 : 2; }

    // Folding halves the length and leaves the width: a sheet of 4200 by 2970 gives 2100 for the
    // fore edge cut and 2970 for top and bottom.
    int32_t uncutLength(const WorkingSettingsRecord& record) const {
        const PaperExtent sheet = GetFinishedSheetSize(context(), record);
        return cut() == Cut::ForeEdge ? sheet.length / 2 : sheet.width;
    }
};

// Shared by all the trim fields. Values are whole tenths of a millimetre, so with one decimal 125
// reads as 12.5.
constexpr NumberField TrimNumber(ControlId spin, ControlId rangeLabel) {
    return {.spin = spin,
            .textLimit = 5,
            .isSigned = true,
            .rangeLabel = rangeLabel,
            .rangeText = text::TrimRangeMillimetres,
            .decimals = 1,
            .inches = InchDisplay{.rangeText = text::TrimRangeInches}};
}

// Each value is the state of one flag: 0 when it is clear, the flag itself when it is set. The
// item's binding therefore touches that bit alone.
constexpr Option kBookCuts[] = {
    {"SIZE", 0, text::CutToFinishedSize},
    {"TRM", FinisherFlag::BindingByTrimWidth, text::CutByTrimWidth},
};

}  // namespace

// Goes by the job's own flag, whereas `withinInchLimits` asks for the user's unit; the two can
// differ.
bool FinishingLengthField::prefersInches() const {
    return !context().settings().pdl.finishing.output.has(OutputFlag::MetricUnits);
}

// Keeps the whole set besides passing on the ranges, because the initial value and the inch limits
// are read again later.
void FinishingLengthField::SetLimits(const AdjustLimits& limits) {
    limits_ = limits;
    SetRange(limits.metric.min, limits.metric.max);
    SetInchRange(limits.inches.min, limits.inches.max);
}

// Takes and returns tenths of a millimetre. With a maximum of 60 hundredths of an inch, 160 tenths
// converts to more than 60 and comes back as about 152. A length inside the range is returned
// unconverted, so it picks up no rounding.
int32_t FinishingLengthField::withinInchLimits(int32_t length) const {
    if (!context().userData().usesInches()) return length;
    const int32_t shown = ConvertMmTenthsToInchHundredths(length);
    const AdjustRange range = limits_.inches;
    if (shown > range.max) return InchHundredthsToMmTenths(range.max);
    return shown < range.min ? InchHundredthsToMmTenths(range.min) : length;
}

// Bound through a pair of functions because one choice is spread over flags in two fields of the
// record.
constexpr ItemDescriptor PCSvCB_TrimmerSelect{.kind = Kind<TrimChoiceBox>,
                                              .key = "Finishing$TrimmerSelectCB",
                                              .id = SettingId::TrimmerSelect,
                                              .control = control::Trimming,
                                              .related = {control::TrimmingLabel},
                                              .options = kTrimChoices,
                                              .binding = RecordBinding(ReadTrimChoice, WriteTrimChoice),
                                              .command = {.functions = {SdkFunctionId::Trimming}}};

// Has no binding: `TrimField` loads and stores the width itself, which lets it skip records of the
// other kind of job.
constexpr ItemDescriptor PCSvDGT_TrimmerSize{.kind = Kind<ForeTrimField>,
                                             .key = "Finishing$TrimmerSize",
                                             .id = SettingId::TrimmerSize,
                                             .control = control::ForeTrim,
                                             .related = {control::ForeTrimLabel, control::ForeTrimRange},
                                             .number = TrimNumber(control::ForeTrimSpin, control::ForeTrimRange),
                                             .command = {.functions = {SdkFunctionId::TrimmerSize}}};

// Answers two functions, and `GetValueType` and `GetValue` tell them apart by the function passed
// in.
constexpr ItemDescriptor PCSvDGT_TrimmerSizeTopBtm{
    .kind = Kind<TopBottomTrimField>,
    .key = "Finishing$TrimmerSizeTopBtm",
    .id = SettingId::TrimmerSizeTopBottom,
    .control = control::TopBottomTrim,
    .related = {control::TopBottomTrimLabel, control::TopBottomTrimRange},
    .number = TrimNumber(control::TopBottomTrimSpin, control::TopBottomTrimRange),
    .command = {.functions = {SdkFunctionId::TrimmerSizeTopBottom, SdkFunctionId::TrimmerSizeTopBottomRange}}};

// Shows the same stored width as `PCSvDGT_TrimmerSize`, as the size left over. It lists no
// command, so settings commands reach the width through the amount.
constexpr ItemDescriptor PCSvDGT_TrimmerSizeExtend{
    .kind = Kind<FinishedSizeField, Cut::ForeEdge>,
    .key = "Finishing$TrimmerSizeExtend",
    .id = SettingId::TrimmerSizeExtend,
    .control = control::FinishedWidth,
    .related = {control::FinishedWidthLabel, control::FinishedWidthRange},
    .number = TrimNumber(control::FinishedWidthSpin, control::FinishedWidthRange)};

constexpr ItemDescriptor PCSvDGT_TrimmerSizeTopBtmExtend{
    .kind = Kind<FinishedSizeField, Cut::TopAndBottom>,
    .key = "Finishing$TrimmerSizeTopBtmExtend",
    .id = SettingId::TrimmerSizeTopBottomExtend,
    .control = control::FinishedHeight,
    .related = {control::FinishedHeightLabel, control::FinishedHeightRange},
    .number = TrimNumber(control::FinishedHeightSpin, control::FinishedHeightRange)};

constexpr ItemDescriptor PCSvCB_SelectFinishing{
    .kind = Kind<CmSvComboBox>,
    .key = "Adva$SelectFini",
    .id = SettingId::SelectFinishing,
    .control = control::BookCutBy,
    .related = {control::BookCutByLabel},
    .options = kBookCuts,
    .binding = BIND_SETTING(pdl.finishing.finisher).Bits(FinisherFlag::BindingByTrimWidth)};

// Uses the same stored width as the booklet's fore edge items, but with the limits for a book and
// only while `PerfectBinding` is set.
constexpr ItemDescriptor PCSvDGT_BindTrimmerSize{
    .kind = Kind<TrimField, Cut::ForeEdge, TrimAdjustment::BoundWidth>,
    .key = "Adva$BindTrimmerSize",
    .id = SettingId::BindTrimmerSize,
    .control = control::BookForeTrim,
    .related = {control::BookForeTrimLabel, control::BookForeTrimRange},
    .number = TrimNumber(control::BookForeTrimSpin, control::BookForeTrimRange)};

// The counterpart for top and bottom. The value is the cut at one edge, and the inch narrowing
// used for booklets is not applied.
constexpr ItemDescriptor PCSvDGT_BindTopbtmSize{
    .kind = Kind<TrimField, Cut::TopAndBottom, TrimAdjustment::BoundWidth>,
    .key = "Adva$BindTopbtmSize",
    .id = SettingId::BindTopBottomSize,
    .control = control::BookTopBottomTrim,
    .related = {control::BookTopBottomTrimLabel, control::BookTopBottomTrimRange},
    .number = TrimNumber(control::BookTopBottomTrimSpin, control::BookTopBottomTrimRange)};

}  // namespace velmo
