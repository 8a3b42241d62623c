// What the finisher does besides stapling: offset, rotation, punching, folding, and where the paper goes out.

#include <algorithm>
#include <string>

#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ReportValueNames.h"
#include "context/DriverContext.h"
#include "context/Units.h"
#include "device/DeviceQueries.h"
#include "device/DeviceRecord.h"
#include "ids/CommonChoices.h"
#include "ids/Finishing.h"
#include "ids/PageFramework.h"
#include "ids/PaperDialogs.h"
#include "ids/QualityDetails.h"
#include "ids/ReportDevice.h"
#include "ids/ReportLayout.h"
#include "ids/ReportQuality.h"
#include "ids/SettingsReport.h"

namespace velmo {
namespace {

// Compares just the flags in `bits`; a difference in other flags of the same word is ignored. With
// several bits given, one that differs is enough.
template <typename Bit>
bool Differs(Flags<Bit> current, Flags<Bit> initial, Flags<Bit> bits) {
    return (current & bits) != (initial & bits);
}

const PdlFinishingSettings& FinishingOf(const WorkingSettingsRecord& record) {
    return record.pdl.finishing;
}

/// The punch choices that name a kind of punching; any other is no punching.
constexpr PunchType kPunchKinds[] = {PunchType::On,          PunchType::TwoHoles,
                                     PunchType::FourHoles,   PunchType::MultipleHoles,
                                     PunchType::ThreeHoles,  PunchType::MultipleHolesDouble,
                                     PunchType::SaddleDouble};

// Turns the stored punch choice into its text. The same choice can read differently by product
// class and by the punch units fitted, so the text must not be used to tell whether the choice
// changed; PunchDiffers does that from the stored values.
StringId GetPunchStringId(const ReportBuilder& report, PunchType punch) {
    // Drivers of every class but one name the punching of the fitted unit by its kind of holes.
    const bool byKind = report.context().productClass() != ProductClass::Zepl;
    // The fitted units form a bit mask in which several kinds can be set at once. For
    // PunchType::On the tests below run in order and the first match wins: with both TwoHoles and
    // FourHoles fitted the text is TwoHoles.
    const uint32_t kinds = report.device().punchUnits().word();
    const auto has = [kinds](PunchKind kind) { return (kinds & static_cast<uint32_t>(kind)) != 0; };
    switch (punch) {
    case PunchType::On:
        if (!byKind) return text::PunchOn;
        if (has(PunchKind::TwoHoles)) return text::TwoHoles;
        if (has(PunchKind::TwoOrThreeHoles)) {
            return report.isEnabled(FlagId::Hide2Or3Holes) ? text::TwoOrThreeHoles : text::HolesByPaperSize;
        }
        if (has(PunchKind::FourHoles)) return text::SwedishFourHoles;
        if (has(PunchKind::TwoOrFourHoles)) return text::HolesByPaperSize;
        if (has(PunchKind::ProPuncher)) return text::MultipleHoles;
        // No known kind is fitted, so the text falls back to the plain "on" that the other product
        // class gets as well.
        return text::PunchOn;
    case PunchType::TwoHoles:
        if (!byKind) return text::DomesticTwoHoles;
        return has(PunchKind::TwoOrThreeHoles) ? text::TwoHoles : text::TwoHolesOfTwoOrFour;
    case PunchType::FourHoles: return byKind ? text::FourHoles : text::DomesticFourHoles;
    case PunchType::MultipleHoles: return text::MultipleHoles;
    case PunchType::ThreeHoles: return text::ThreeHoles;
    case PunchType::MultipleHolesDouble: return text::MultipleHolesDouble;
    case PunchType::SaddleDouble: return text::SaddleDoubleHoles;
    default: return text::NoHoles;
    }
}

// Compares membership kind by kind, so values outside kPunchKinds count as equal. Two different
// stored values that both mean no punching leave the line unmarked, while TwoHoles against
// ThreeHoles marks it.
bool PunchDiffers(PunchType current, PunchType initial) {
    return std::ranges::any_of(kPunchKinds, [&](PunchType kind) { return (current == kind) != (initial == kind); });
}

/// The fold patterns are numbered as the halftone patterns are.
constexpr ReportValueName kFoldPatterns[] = {
    {0, text::HalftonePattern1}, {1, text::HalftonePattern2}, {2, text::HalftonePattern3}, {3, text::HalftonePattern4}};

/// The fold kinds of the second finisher word, in the order in which they are tested.
struct FoldRow {
    // The flag that selects this row.
    FinisherFlag bit;
    // The text of the folding line itself.
    StringId value;
    // The label of the pattern line that follows it.
    StringId pattern;
    // Whether the saddle-fold details come after the pattern.
    bool saddle;
};
// WriteFold takes the first row whose flag is set, so the order decides when a record carries more
// than one: HalfFold with SaddleFold reads as a half fold.
constexpr FoldRow kFolds[] = {
    {FinisherFlag::HalfFold, text::HalfFold, text::ReportHalfFoldPattern, false},
    {FinisherFlag::AccordionFold, text::AccordionFold, text::ReportAccordionFoldPattern, false},
    {FinisherFlag::DoubleParallelFold, text::DoubleParallelFold, text::ReportFourFoldPattern, false},
    {FinisherFlag::SaddleFold, text::ReportFoldSaddle, text::ReportSaddleFoldPattern, true},
    {FinisherFlag::SaddleCFold, text::SaddleCFold, text::ReportSaddleCFoldPattern, true},
};
// Has to hold the same flags as the rows of kFolds. A kind that is added to the table alone would
// be shown, but a change to it would not be marked.
constexpr Flags<FinisherFlag> kFoldKinds{FinisherFlag::HalfFold, FinisherFlag::AccordionFold,
                                         FinisherFlag::DoubleParallelFold, FinisherFlag::SaddleFold,
                                         FinisherFlag::SaddleCFold};

// A pattern outside 1 to 3 is shown as the first one and compared as such: 0 against an unknown 9
// is no change, 2 against 1 is one. That keeps the mark in step with the name that is shown.
void WriteFoldPattern(const ReportBuilder& report) {
    const uint8_t current = FinishingOf(report.current()).foldPattern;
    const uint8_t initial = FinishingOf(report.defaults()).foldPattern;
    const bool bold = std::ranges::any_of(std::initializer_list<uint8_t>{1, 2, 3},
                                          [&](uint8_t k) { return (current == k) != (initial == k); });
    report.Value(FindValueName(kFoldPatterns, current, text::HalftonePattern1), bold);
}

// Follows the pattern line of a saddle fold. It writes the sheets per set, then, for a saddle
// C-fold on a driver with the micro adjustment, whether the fold width is adjusted and by how
// much.
void WriteSaddleFoldDetails(const ReportBuilder& report) {
    const PdlFinishingSettings& pdl = FinishingOf(report.current());
    const PdlFinishingSettings& initialPdl = FinishingOf(report.defaults());
    if (report.IsShown(SettingId::SheetsPerSetSaddleFold)) {
        report.Name(text::ReportSheetsPerSet);
        report.Value(report.Format(text::ReportNumber, {std::to_wstring(pdl.saddleFoldSheetsPerSet)}),
                     pdl.saddleFoldSheetsPerSet != initialPdl.saddleFoldSheetsPerSet);
    }
    if (!report.has(FeatureId::SaddleCFoldMicroAdjust) || !pdl.finisher.has(FinisherFlag::SaddleCFold)) return;
    const bool on = pdl.finisher.has(FinisherFlag::FoldWidthAdjusted);
    report.Name(text::ReportFoldWidthAdjust);
    report.Value(on ? text::On : text::Off,
                 Differs(pdl.finisher, initialPdl.finisher, Flags<FinisherFlag>(FinisherFlag::FoldWidthAdjusted)));
    if (!on) return;
    // The limits depend on the output paper, so the starting width that counts as unchanged can
    // differ from one paper to the next.
    const AdjustLimits limits = GetFoldAdjustLimits(report.current().page.outputPaper.form);
    // A customized driver keeps a fold width of its own among its defaults; any other starts from the paper's.
    const int32_t initial = IsCustomizedDriver(report.context()) ? initialPdl.foldWidth : limits.metric.initial;
    report.Name(text::ReportFoldWidth);
    // The unit is taken from the current settings. In millimetres the stored width is shown and
    // compared as it is, without the clamping that the inch branch does.
    if (pdl.output.has(OutputFlag::MetricUnits)) {
        report.Value(report.AdjustmentLength(pdl.foldWidth, LengthUnit::Millimetres), pdl.foldWidth != initial);
        return;
    }
    // Converts tenths of a millimetre to hundredths of an inch and keeps the result within the
    // inch limits: 254 becomes 100, or the nearer limit if 100 lies outside them.
    const auto inches = [&limits](int32_t tenthsMm) {
        return std::clamp(ConvertMmTenthsToInchHundredths(tenthsMm), int32_t{limits.inches.min},
                          int32_t{limits.inches.max});
    };
    const int32_t shown = inches(pdl.foldWidth);
    // A customized driver's own default is compared as it is kept; the paper's is kept within the limits.
    const int32_t compared =
        IsCustomizedDriver(report.context()) ? ConvertMmTenthsToInchHundredths(initial) : inches(initial);
    // Compared after conversion, so two widths that come to the same hundredth of an inch are not
    // marked as a change.
    report.Value(report.AdjustmentLength(shown, LengthUnit::Inches), shown != compared);
}

// The record can hold several folds at once, but one is reported: the Z-fold comes first, then the
// C-fold, then the first match in kFolds, and "off" when none is set. Each case returns before the
// next is looked at, so their order is part of the result.
void WriteFold(const ReportBuilder& report) {
    if (!report.has(FeatureId::Fold) && !report.has(FeatureId::SaddleFold)) return;
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    const PdlFinishingSettings& pdl = FinishingOf(current);
    const PdlFinishingSettings& initialPdl = FinishingOf(initial);
    report.Name(text::ReportFoldingUnit);
    if (current.finishing.flags.has(FinishingFlag::ZFold)) {
        report.Value(text::ZFold, !initial.finishing.flags.has(FinishingFlag::ZFold));
        return;
    }
    // At first the mark just tells whether the C-fold flag changed, which is all that the C-fold
    // branch needs.
    bool bold = Differs(pdl.output, initialPdl.output, Flags<OutputFlag>(OutputFlag::CFold));
    if (pdl.output.has(OutputFlag::CFold)) {
        report.Value(text::CFold, bold);
        report.Name(text::ReportCFoldPattern);
        WriteFoldPattern(report);
        return;
    }
    // Past this point the current settings have no C-fold. If the defaults have one, it was
    // switched off and the mark is already true; if not, the other fold kinds decide.
    if (!initialPdl.output.has(OutputFlag::CFold)) bold = Differs(pdl.finisher, initialPdl.finisher, kFoldKinds);
    const auto* fold = std::ranges::find_if(kFolds, [&pdl](const FoldRow& row) { return pdl.finisher.has(row.bit); });
    if (fold == std::end(kFolds)) {
        report.Value(text::Off, bold);
        return;
    }
    report.Value(fold->value, bold);
    report.Name(fold->pattern);
    WriteFoldPattern(report);
    if (fold->saddle) WriteSaddleFoldDetails(report);
}

}  // namespace

// Writes the offset, rotation, punch and fold lines in report order. A booklet gets at most the
// offset part.
void WriteFinishingOptions(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    const PdlFinishingSettings& pdl = FinishingOf(current);
    const PdlFinishingSettings& initialPdl = FinishingOf(initial);
    const Flags<FinishingCapability> capabilities = GetFinishingCapabilityBits(report.device());
    const bool booklet = current.page.layout == PageLayout::Booklet;

    // A booklet shows the offset line just when the driver can shift booklets and the sheets are
    // not centre-folded.
    const bool offsetShown =
        !booklet || (report.has(FeatureId::BookletShift) && !pdl.finisher.has(FinisherFlag::CenterFold));
    if (offsetShown && capabilities.has(FinishingCapability::Offset)) {
        const bool on = pdl.output.has(OutputFlag::Offset);
        report.Name(text::ReportOffsetUnit);
        report.OnOff(on, initialPdl.output.has(OutputFlag::Offset));
        // WriteCopiesPerOffset checks its own conditions again, so the count can still be left out
        // although the offset is on.
        if (on) WriteCopiesPerOffset(report);
    }
    if (booklet) return;

    if (capabilities.has(FinishingCapability::Rotate)) {
        report.Name(text::ReportRotate);
        report.OnOff(current.finishing.flags.has(FinishingFlag::Rotate),
                     initial.finishing.flags.has(FinishingFlag::Rotate));
    }
    // Both sides have to agree: the driver offers punching and the device's finishing capabilities
    // include it.
    if (report.has(FeatureId::Punch) && capabilities.has(FinishingCapability::Punch)) {
        report.Name(text::ReportPunch);
        report.Value(GetPunchStringId(report, pdl.punchType), PunchDiffers(pdl.punchType, initialPdl.punchType));
    }
    WriteFold(report);
}

void WritePaperOutputSettings(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    const PdlFinishingSettings& pdl = FinishingOf(current);
    const PdlFinishingSettings& initialPdl = FinishingOf(report.defaults());
    if (report.IsShown(SettingId::PaperOutput)) {
        // Old and new trays of one kind share a name, so the names are compared; the default's is looked for from
        // the current tray's row on, so a default that the table lists before it counts as changed.
        const std::span<const ReportValueName> trays = GetPaperOutputNameTable();
        // The value is captured by copy, because `tray` no longer exists when the returned
        // predicate runs.
        const auto isValue = [](OutputTray tray) {
            return [value = static_cast<int32_t>(tray)](const ReportValueName& row) { return row.value == value; };
        };
        const auto row = std::ranges::find_if(trays, isValue(pdl.outputTray));
        // If the current tray is not in the table, `row` is the end and this search is empty. The
        // line then reads as automatic and is marked.
        const auto initialRow = std::find_if(row, trays.end(), isValue(initialPdl.outputTray));
        const StringId tray = row != trays.end() ? row->text : text::OutputAuto;
        report.Name(text::ReportPaperOutput);
        // The end test has to come first, since the right-hand side reads through `initialRow`.
        report.Value(tray, initialRow == trays.end() || tray != initialRow->text);
    }
    // Both the copies per stack and the eject timing below depend on the auto-eject button being
    // shown.
    const bool autoEject = report.IsShown(SettingId::AutoEjectButton);
    if (report.has(FeatureId::CopyForStack) && report.IsShown(SettingId::CopyForStack) && autoEject) {
        const bool on = pdl.finisher.has(FinisherFlag::CopiesPerStack);
        const bool bold = on != initialPdl.finisher.has(FinisherFlag::CopiesPerStack);
        report.Name(text::ReportCopiesPerStack);
        report.Value(on ? text::SwitchedOn : text::SwitchedOff, bold);
        if (on) {
            report.Name(text::ReportCopiesPerStackCount);
            report.Value(report.Format(text::ReportCopiesPerStackFormat, {std::to_wstring(pdl.copiesPerStack)}), bold);
        }
    }
    // The stackers' stack outputs can eject the stack while the job prints.
    const auto tray = static_cast<int32_t>(pdl.outputTray);
    if (report.has(FeatureId::StackDetail) && autoEject && (tray == 24 || tray == 25) &&
        report.IsShown(SettingId::AutoEjectTiming)) {
        constexpr ReportValueName kTimings[] = {{0, text::ReportEjectDefault},
                                                {1, text::ReportEjectDisabled},
                                                {2, text::ReportEjectBefore},
                                                {3, text::ReportEjectAfter},
                                                {4, text::ReportEjectBeforeAndAfter}};
        report.Name(text::ReportEjectTiming);
        // A timing outside the table is shown as the default one, but the mark compares the stored
        // values, so it can still count as changed.
        report.Value(FindValueName(kTimings, static_cast<int32_t>(pdl.ejectTiming), text::ReportEjectDefault),
                     pdl.ejectTiming != initialPdl.ejectTiming);
    }
}

}  // namespace velmo
