// The group of the dialog of mixed paper sizes: which two sizes are mixed, how they are aligned, and the margin.

#include "context/utility/DecimalText.h"
#include "context/window/Controls.h"
#include "core/PaperKeywords.h"
#include "device/paper/MixedPaper.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/PaperDialogs.h"
#include "ids/SettingPages.h"
#include "settings/ItemQueries.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"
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
        using enum PaperCode;
        switch (record.page.outputPaper.form) {
        case Letter:
        case A4:
        case B5: finishing.output.Set(OutputFlag::MixedPaperSmallSize); break;
        case Tabloid:
        case Legal:
        case A3:
        case A5:
        case B4:
        case Size11x17: finishing.output.Set(OutputFlag::MixedPaperLargeSize); break;
        default: break;
        }
    }

    /// The rules name the job's new paper size; the pairs follow it.
    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        if (options().empty() || action.size() < 1) return false;
        const PaperCode paper = FindPaperCode(action[0]).value_or(PaperCode::None);
        result = RefillOptions(RowsFor(context().settings(), paper));
        MarkForRedraw();
        return true;
    }

private:
    std::vector<OptionRow> RowsFor(const WorkingSettingsRecord& record, PaperCode given) const {
        const DeviceRecord& device = context().device();
        const PrintedSides sides = MixedPaperSides(manager());
        const PaperCode jobPaper = record.page.outputPaper.form;
        if (IsMixedPaperKind6(device, jobPaper, sides)) return {OptionRow::From(kSameSize)};
        return PairsFor(device, given != PaperCode::None ? given : jobPaper, sides);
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

    /// Tenths of an inch become whole millimetres by truncation, so that the margin never grows on the way.
    bool ReadControl(HWND dialog, ControlId control) override {
        if (!prefersInches()) return PCSvPubDigit::ReadControl(dialog, control);
        const HWND field = DlgItem(dialog, controlId());
        if (!field) return false;
        const auto tenths = ParseLocaleDecimal(context(), GetControlText(field), 1);
        if (!tenths || *tenths < 0 || *tenths > mostInches_) return false;
        return Assign(*tenths * 254 / 100);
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
    .command = {.functions = {SdkFunctionId::MixedPaperSize}, .defaultValue = A3WithA4, .listsOptions = true}};

constexpr ItemDescriptor PCSvRB_MixedPaperPattern{
    .kind = Kind<MixedPaperPattern>,
    .key = "Finishing$MixedPaperPattern",
    .id = SettingId::MixedPaperPattern,
    .related = {control::MixedPatternLabel},
    .options = kPatterns,
    .binding = BIND_SETTING(pdl.finishing.mixedPaper.pattern),
    .command = {.functions = {SdkFunctionId::MixedPaperPattern}, .defaultValue = 1, .listsOptions = true}};

constexpr ItemDescriptor PCSvDGT_MixedPaperMarginSettings{
    .kind = Kind<MixedPaperMargin>,
    .key = "Layout$MixedPaperMarginSettings",
    .id = SettingId::MixedPaperGutter,
    .control = control::MixedMargin,
    .related = {control::MixedMarginLabel, control::MixedMarginRange},
    .number = {.spin = control::MixedMarginSpin,
               .textLimit = 2,
               .rangeLabel = control::MixedMarginRange,
               .rangeText = text::GutterRangeMillimetres,
               .inches = InchDisplay{.decimals = 1, .rangeText = text::GutterRangeInches, .textLimit = 3}},
    .binding = BIND_SETTING(layout.gutter)};

constexpr auto PDLSvPB_MixedPaperOK = PushButton("Mix$OK", SettingId::MixedPaperOk, control::Ok);
constexpr auto PDLSvPB_MixedPaperCancel = PushButton("Mix$Cancel", SettingId::MixedPaperCancel, control::Cancel);

}  // namespace

void BuildMixedPaperGroup(CmSvGroup& group) {
    group.Add(PCSvCB_MixedPaperSize, PCSvRB_MixedPaperPattern, PCSvDGT_MixedPaperMarginSettings, PDLSvPB_MixedPaperOK,
              PDLSvPB_MixedPaperCancel);
}

}  // namespace velmo
