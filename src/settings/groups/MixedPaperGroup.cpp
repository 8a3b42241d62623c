// The group of the dialog of mixed paper sizes: which two sizes are mixed, how they are aligned, and the margin.

#include "context/Units.h"
#include "context/utility/DecimalText.h"
#include "context/window/Controls.h"
#include "core/PaperKeywords.h"
#include "device/ResourceLocale.h"
#include "device/paper/MixedPaper.h"
#include "device/paper/PaperSizeFlags.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/Locales.h"
#include "ids/PaperDialogs.h"
#include "ids/SettingPages.h"
#include "settings/ItemQueries.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/items/finishing/GutterItems.h"
#include "settings/items/source/MixedPaperMargin.h"

namespace velmo {
namespace {

using enum MixedPaperKind;

constexpr Option kPairs[] = {
    {"MIXEDPAPER_A3A4", A3WithA4, text::MixedA3A4, 0},
    {"MIXEDPAPER_A4A5", A4WithA5, text::MixedA4A5, 1},
    {"MIXEDPAPER_B4B5", B4WithB5, text::MixedB4B5, 2},
    {"MIXEDPAPER_LTR11X17", LetterWith11x17, text::MixedLetter11x17, 3},
    {"MIXEDPAPER_LTRLGL", LetterWithLegal, text::MixedLetterLegal, 4},
};
constexpr Option kSameSize{"MIXEDPAPER_SAMESIZE", SameSize, text::MixedSameSize};

/// The pairs that a job on `paper` can mix, in the order of the table.
std::vector<OptionRow> PairsFor(const DeviceRecord& device, PaperCode paper, PrintedSides sides) {
    const auto can = [&](PaperCode code, MixedPaperKind kind, PrintedSides asked) {
        return GetMixedPaperSizeInfo(device, code, kind, asked);
    };
    const auto rows = [](std::initializer_list<MixedPaperKind> kinds) {
        std::vector<OptionRow> chosen;
        for (const MixedPaperKind kind : kinds) chosen.push_back(OptionRow::From(kPairs[std::to_underlying(kind) - 1]));
        return chosen;
    };
    using enum PaperCode;
    switch (paper) {
    case Letter:
        if (can(Letter, LetterWith11x17, PrintedSides::Unknown) &&
            can(Letter, LetterWithLegal, PrintedSides::Unknown)) {
            return rows({LetterWith11x17, LetterWithLegal});
        }
        return rows({can(Letter, LetterWith11x17, PrintedSides::Unknown) ? LetterWith11x17 : LetterWithLegal});
    case Tabloid:
    case Size11x17: return rows({LetterWith11x17});
    case Legal: return rows({LetterWithLegal});
    case A3: return rows({A3WithA4});
    case A5: return rows({A4WithA5});
    case B4:
    case B5: return rows({B4WithB5});
    case A4:
        if (can(A4, A3WithA4, PrintedSides::Unknown) && can(A4, A4WithA5, sides)) return rows({A3WithA4, A4WithA5});
        return rows({can(A4, A3WithA4, PrintedSides::Unknown) ? A3WithA4 : A4WithA5});
    default: return MakeRows(kPairs);
    }
}

/// The two sizes of the job. A device that mixes the job's size with itself offers only that.
class MixedPaperPair final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void Initialize(const WorkingSettingsRecord& record) override { SetOptions(RowsFor(record, PaperCode::None)); }

    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        if (options().empty()) return false;
        if (SelectValue(record.pdl.finishing.mixedPaper.kind)) return true;
        SelectIndex(0);
        // Only a job that mixes sizes needs a pair; the others keep their record as it came.
        MixedPaperSettings& mixed = context().settings().pdl.finishing.mixedPaper;
        if (mixed.isOn()) mixed.kind = current().value.as<MixedPaperKind>();
        return true;
    }

    void StoreToRecord(WorkingSettingsRecord& record) override {
        PdlFinishingSettings& finishing = record.pdl.finishing;
        finishing.mixedPaper.kind = current().value.as<MixedPaperKind>();
        finishing.output.Clear({OutputFlag::MixedPaperLargeSize, OutputFlag::MixedPaperSmallSize});
        finishing.output.Set(MixedSizeClassOf(record.page.outputPaper.form));
    }

    /// The rules name the job's new paper size; the pairs follow it.
    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        if (options().empty() || action.size() < 1) return false;
        const PaperCode paper = FindPaperCode(action[0]).value_or(PaperCode::None);
        result = RefillOptions(RowsFor(context().settings(), paper));
        MarkForRedraw();
        return true;
    }

    // Settings commands number the pairs from 0 in the order of the table, and call a job that mixes its size
    // with itself 5. `SdkFunctionId::MixedPaperSizePairs` lists the pairs that the device can mix at all.

    SdkResult GetOptionCount(SdkFunctionId function, SdkBuffer buffer) override {
        if (function == SdkFunctionId::MixedPaperSizePairs)
            return buffer.Write(static_cast<uint32_t>(PairsOfDevice().size()));
        if (const auto refusal = RefusalOfPrint()) {
            return *refusal == SdkResult::Disabled ? buffer.Write(0) : *refusal;
        }
        return buffer.Write(static_cast<uint32_t>(options().size()));
    }

    SdkResult GetOptionList(SdkFunctionId function, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        if (function == SdkFunctionId::MixedPaperSizePairs) return buffer.WriteList(PairsOfDevice());
        if (const auto refusal = RefusalOfPrint()) return *refusal;
        size_t index = 0;
        for (const OptionRow& row : options()) {
            if (!row.sdkValue) return SdkResult::Disabled;
            buffer.Write(*row.sdkValue, index++);
        }
        return SdkResult::Ok;
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (function == SdkFunctionId::MixedPaperSizePairs) return SdkResult::Unsupported;
        if (const auto refusal = RefusalOfPrint()) return *refusal;
        const bool sameSize = mixesAnySize() && context().settings().pdl.finishing.mixedPaper.kind == SameSize;
        if (context().has(FeatureId::FreeMixedPaper) || sameSize) return buffer.Write(kSameSizeCommand);
        return CmSvComboBox::GetValue(function, buffer);
    }

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (function == SdkFunctionId::MixedPaperSizePairs) return SdkResult::Unsupported;
        if (!supported()) return SdkResult::Unsupported;
        const auto input = buffer.Read();
        if (!input) return SdkResult::Failed;
        if (!context().settings().pdl.finishing.mixedPaper.isOn()) return SdkResult::Disabled;
        if (*input == kSameSizeCommand || isSameSizeMode()) {
            return *input == kSameSizeCommand && isSameSizeMode() ? SdkResult::Ok : SdkResult::Unsupported;
        }
        const OptionRow* row = findBySdkValue(*input);
        if (!row || !row->enabled) return SdkResult::Disabled;
        Select(row);
        return SdkResult::Ok;
    }

    SdkResult SetDefault(SdkFunctionId function, SdkBuffer buffer) override {
        if (function == SdkFunctionId::MixedPaperSizePairs || !supported()) return SdkResult::Unsupported;
        if (!context().settings().pdl.finishing.mixedPaper.isOn()) return SdkResult::Disabled;
        if (buffer && !enabled()) return SdkResult::Disabled;
        SelectIndex(0);
        return SdkResult::Ok;
    }

private:
    /// What a caller that asks for the pair of a job that does not mix sizes is told.
    static constexpr uint32_t kSameSizeCommand = 5;

    bool mixesAnySize() const { return context().device().enabled.has(FlagId::MixedPaper); }

    /// A device that mixes a size only with itself, or does so for the job, knows no pairs.
    bool isSameSizeMode() const {
        const MixedPaperMode mode = context().device().details.mixedPaper;
        return mixesAnySize() &&
               (mode == MixedPaperMode::SameWidth || (mode == MixedPaperMode::Both && current().value == SameSize));
    }

    /// The pairs are asked for only while mixing sizes can be switched on.
    std::optional<SdkResult> RefusalOfPrint() const {
        const auto* print = manager().Find<CmSvItem>(SettingId::MixedPaperPrint);
        if (!mixesAnySize() || !print) return SdkResult::Unsupported;
        if (!print->enabled()) return SdkResult::Disabled;
        return std::nullopt;
    }

    std::vector<uint32_t> PairsOfDevice() const {
        if (!mixesAnySize()) return {};
        if (context().settings().pdl.finishing.mixedPaper.kind == SameSize) return {kSameSizeCommand};
        const DeviceRecord& device = context().device();
        const PrintedSides sides = MixedPaperSides(manager());
        const struct {
            PaperCode paper;
            MixedPaperKind kind;
            PrintedSides sides;
        } kTests[] = {{PaperCode::A4, A3WithA4, PrintedSides::Unknown},
                      {PaperCode::A4, A4WithA5, sides},
                      {PaperCode::B5, B4WithB5, PrintedSides::Unknown},
                      {PaperCode::Letter, LetterWith11x17, PrintedSides::Unknown},
                      {PaperCode::Letter, LetterWithLegal, PrintedSides::Unknown}};
        std::vector<uint32_t> pairs;
        for (const auto& test : kTests) {
            if (GetMixedPaperSizeInfo(device, test.paper, test.kind, test.sides)) {
                pairs.push_back(*kPairs[std::to_underlying(test.kind) - 1].sdkValue);
            }
        }
        return pairs;
    }

    std::vector<OptionRow> RowsFor(const WorkingSettingsRecord& record, PaperCode given) const {
        const DeviceRecord& device = context().device();
        const PrintedSides sides = MixedPaperSides(manager());
        const PaperCode jobPaper = record.page.outputPaper.form;
        if (IsMixedPaperKind6(device, jobPaper, sides)) return {OptionRow::From(kSameSize)};
        // A size that the rules name is taken as the device prints it: an oversize as the largest of its series.
        return PairsFor(device, given != PaperCode::None ? NormalizePaperCode(device, given) : jobPaper, sides);
    }
};

constexpr Option kPatterns[] = {
    {"MIXEDPAPER_PATTERN1", 1, text::MixedAlternate, 0, control::MixedPattern1},
    {"MIXEDPAPER_PATTERN2", 2, text::MixedFolded, 2, control::MixedPattern2},
    {"MIXEDPAPER_PATTERN3", 3, text::MixedAlignedAtEdge, 3, control::MixedPattern3},
    {"MIXEDPAPER_PATTERN4", 4, text::MixedZFolded, 4, control::MixedPattern4},
};

/// A job that mixes sizes but names no pattern yet has the first.
class MixedPaperPattern final : public CmSvRadioButton {
public:
    using CmSvRadioButton::CmSvRadioButton;

    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        MixedPaperSettings& mixed = context().settings().pdl.finishing.mixedPaper;
        if (record.pdl.finishing.mixedPaper.pattern == 0 && mixed.isOn()) mixed.pattern = 1;
        return SelectValue(record.pdl.finishing.mixedPaper.pattern == 0 ? 1 : record.pdl.finishing.mixedPaper.pattern);
    }

    SdkResult GetOptionCount(SdkFunctionId, SdkBuffer buffer) override {
        if (!context().core().driverData()) return SdkResult::Failed;
        return buffer.Write(static_cast<uint32_t>(OfferedPatterns().size()));
    }

    SdkResult GetOptionList(SdkFunctionId, SdkBuffer buffer) override {
        if (!context().core().driverData()) return SdkResult::Failed;
        if (const auto refusal = refusalToChange()) return *refusal;
        const std::vector<uint32_t> patterns = OfferedPatterns();
        if (patterns.empty()) return SdkResult::Disabled;
        return buffer.WriteList(patterns);
    }

    /// The punched and the folded edge follow the binding edge of the aligned sizes.
    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (!context().core().driverData()) return SdkResult::Failed;
        if (const auto refusal = refusalToChange()) return *refusal;
        const auto input = buffer.Read();
        if (!input) return SdkResult::Failed;
        if (isRestricted() && IsEdgePattern(*input)) return SdkResult::Unsupported;
        if (!context().settings().pdl.finishing.mixedPaper.isOn()) return SdkResult::Disabled;
        const SdkResult result = CmSvRadioButton::SetValue(function, buffer);
        if (result == SdkResult::Ok) {
            WorkingSettingsRecord& settings = context().settings();
            settings.finishing.punchEdge = settings.finishing.foldEdge = settings.layout.bindingEdge;
        }
        return result;
    }

    SdkResult SetDefault(SdkFunctionId function, SdkBuffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        if (!context().settings().pdl.finishing.mixedPaper.isOn()) return SdkResult::Disabled;
        uint32_t first = *kPatterns[0].sdkValue;
        return SetValue(function, SdkBuffer::Of(first));
    }

private:
    /// The patterns that align the sizes at an edge, as settings commands call them.
    static bool IsEdgePattern(uint32_t sdkValue) { return sdkValue == 3 || sdkValue == 4; }

    /// Where a device binds at the long edges only, the sizes are not aligned at an edge.
    bool isRestricted() const {
        return !context().has(FeatureId::AllBindingEdges) &&
               MatchesResourceString(context().core(), text::OverseasLocale);
    }

    std::vector<uint32_t> OfferedPatterns() const {
        std::vector<uint32_t> patterns;
        for (const OptionRow& row : options()) {
            if (row.offered() && !(isRestricted() && IsEdgePattern(*row.sdkValue))) patterns.push_back(*row.sdkValue);
        }
        return patterns;
    }
};

/// In whole millimetres, up to what the data file allows.
class MixedPaperMargin final : public PCSvPubDigit {
public:
    using PCSvPubDigit::PCSvPubDigit;

    void Initialize(const WorkingSettingsRecord&) override {
        const DriverDataRecord* driverData = context().core().driverData();
        const auto most = static_cast<int32_t>(driverData ? driverData->maxBindingMargin : 0);
        SetRange(0, most);
        mostInches_ = MostInchTenthsWithin(most);
        SetInchRange(0, mostInches_);
    }

    /// Tenths of an inch become whole millimetres by truncation, so that the margin never grows on the way. What is
    /// no number counts as none, and the entry is held to the range; the dialog refuses it on OK with its message.
    bool ReadControl(HWND dialog, ControlId control) override {
        if (!prefersInches()) return PCSvPubDigit::ReadControl(dialog, control);
        const HWND field = DlgItem(dialog, controlId());
        if (!field) return false;
        const int32_t tenths =
            std::clamp(ParseLocaleDecimal(context(), GetControlText(field), 1).value_or(0), 0, mostInches_);
        // An entry that still reads as the held margin keeps it: 28 mm shows as 1.1 inches, which is 27 mm.
        if (tenths == ConvertMmTenthsToInchHundredths(value())) return false;
        return Assign(tenths * 254 / 100);
    }

private:
    int32_t mostInches_ = 0;
};

constexpr ItemDescriptor PCSvCB_MixedPaperSize{
    .kind = Kind<MixedPaperPair>,
    .key = "Finishing$MixedPaperSize",
    .id = SettingId::MixedPaperSize,
    .control = control::MixedPairs,
    .related = {control::MixedPairsLabel},
    .options = kPairs,
    .command = {.functions = {SdkFunctionId::MixedPaperSize, SdkFunctionId::MixedPaperSizePairs}}};

constexpr ItemDescriptor PCSvRB_MixedPaperPattern{.kind = Kind<MixedPaperPattern>,
                                                  .key = "Finishing$MixedPaperPattern",
                                                  .id = SettingId::MixedPaperPattern,
                                                  .related = {control::MixedPatternLabel, control::MixedLoadingGroup},
                                                  .options = kPatterns,
                                                  .binding = BIND_SETTING(pdl.finishing.mixedPaper.pattern),
                                                  .command = {.functions = {SdkFunctionId::MixedPaperPattern}}};

constexpr ItemDescriptor PCSvDGT_MixedPaperMarginSettings{
    .kind = Kind<MixedPaperMargin>,
    .key = "Layout$MixedPaperMarginSettings",
    .id = SettingId::MixedPaperGutter,
    .control = control::MixedMargin,
    .related = {control::MixedMarginIcon, control::MixedMarginLabel, control::MixedMarginRange},
    .number = {.spin = control::MixedMarginSpin,
               .textLimit = 2,
               .rangeLabel = control::MixedMarginRange,
               .rangeText = text::MillimetreRange,
               .inches = InchDisplay{.decimals = 1, .rangeText = text::MixedMarginRangeInches, .textLimit = 3}},
    .binding = BIND_SETTING(layout.gutter),
    .reloads = kGutterFields};

constexpr auto PDLSvPB_MixedPaperOK = PushButton("Mix$OK", SettingId::MixedPaperOk, control::Ok);
constexpr auto PDLSvPB_MixedPaperCancel = PushButton("Mix$Cancel", SettingId::MixedPaperCancel, control::Cancel);

}  // namespace

void BuildMixedPaperGroup(CmSvGroup& group) {
    group.Add(PCSvCB_MixedPaperSize, PCSvRB_MixedPaperPattern, PCSvDGT_MixedPaperMarginSettings, PDLSvPB_MixedPaperOK,
              PDLSvPB_MixedPaperCancel);
}

}  // namespace velmo
