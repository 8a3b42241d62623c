// Perfect binding, trimming, creasing, perforation, booklet pressing, offset copies and the device's advanced options.

#include <algorithm>
#include <string>

#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "context/DriverContext.h"
#include "context/Units.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/paper/PaperSizeList.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceQueries.h"
#include "device/DeviceRecord.h"
#include "device/ResourceLocale.h"
#include "ids/CommonChoices.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/FinishingSummary.h"
#include "ids/Locales.h"
#include "ids/QualityDetails.h"
#include "ids/ReportLayout.h"
#include "ids/ReportQuality.h"
#include "settings/PaperSizeQueries.h"
#include "settings/conflict/CmSvConflict.h"
#include "settings/framework/CmSvMulti.h"

namespace velmo {
namespace {

/// A stored default width of 20 stands for the 65 that the trimmer starts at.
int16_t TrimReference(int16_t width) {
    // Meant for widths from the defaults, never for current ones: a current 65 against a stored
    // default of 20 is no change. The mark of the heading and those of the width lines both rely
    // on it.
    return width == 20 ? int16_t{65} : width;
}

// Wraps a feature test in a function of its own for each feature, so that a constexpr ReportRow
// can name it as its `.when` condition.
template <FeatureId kFeature>
bool Has(const ReportBuilder& report) {
    return report.has(kFeature);
}

// A cover side of 0 is left out on purpose: WriteBindingDetails falls back to CoverBlank for
// values that are not listed.
constexpr ReportValueName kPrintSides[] = {
    {1, text::CoverPrintedOutside}, {2, text::CoverPrintedInside}, {3, text::CoverPrintedBoth}};

// Takes both widths in tenths of a millimetre and converts just the one that is shown. The
// comparison uses the stored numbers, so a change too small to alter the inch text is still
// marked.
void WriteLength(ReportBuilder& report, StringId label, ReportIndent indent, int16_t current, int16_t initial) {
    report.Name(label, indent);
    const bool inches = report.usesInches();
    report.Value(report.AdjustmentLength(inches ? ConvertMmTenthsToInchHundredths(current) : current,
                                         inches ? LengthUnit::Inches : LengthUnit::Millimetres),
                 current != initial);
}

// --- Advanced options of the device

constexpr ReportValueName kPlainPaperModes[] = {{0, text::PrinterDefault},
                                                {1, text::Off},
                                                {2, text::ReportLevel1},
                                                {3, text::ReportLevel2},
                                                {4, text::ReportLevel3}};
// The feature alone is not enough for this row; the setting must also be shown. An unlisted mode
// reads as the printer default.
constexpr ReportRow kPlainPaperMode{
    .when =
        [](const ReportBuilder& report) {
            return report.has(FeatureId::PlainPaperModeReport) && report.IsShown(SettingId::PlainPaperMode);
        },
    .label = text::ReportPlainPaperMode,
    .field = REPORT_FIELD(pdl.finishing.plainPaperMode),
    .names = kPlainPaperModes,
    .otherwise = text::PrinterDefault,
};

// The printer default is 3 here, not 0 as in kPlainPaperModes, and an unlisted value reads as off.
// The two tables can't be swapped for one another.
constexpr ReportValueName kWrinkleModes[] = {
    {0, text::Off}, {1, text::ReportLevel1}, {2, text::ReportLevel2}, {3, text::PrinterDefault}};
constexpr ReportRow kWrinkleEscape{
    .when = Has<FeatureId::WrinkleEscape>,
    .label = text::ReportWrinkleEscape,
    .field = REPORT_FIELD(pdl.finishing.wrinkleEscape),
    .names = kWrinkleModes,
    .otherwise = text::Off,
};

// Shared by the rows of special service C and of the stillness mode, which number their choices
// alike.
constexpr ReportValueName kOffOnDefault[] = {{0, text::SwitchedOff}, {1, text::SwitchedOn}, {2, text::PrinterDefault}};
// Gives way to kStillnessMode: a driver with both features gets the stillness line alone, so at
// most one of the two rows appears.
constexpr ReportRow kSpecialServiceC{
    .when =
        [](const ReportBuilder& report) {
            return report.has(FeatureId::SpecialServiceC) && !report.has(FeatureId::StillnessMode);
        },
    .label = text::ReportSpecialServiceC,
    .field = REPORT_FIELD(pdl.finishing.specialServiceC),
    .names = kOffOnDefault,
    .otherwise = text::SwitchedOff,
};

constexpr ReportRow kStillnessMode{
    .when = Has<FeatureId::StillnessMode>,
    .label = text::ReportStillnessMode,
    .field = REPORT_FIELD(pdl.finishing.stillnessMode),
    .names = kOffOnDefault,
    .otherwise = text::SwitchedOff,
};

// Value 1 is missing because its text depends on the device; WritePerforation fills it in.
constexpr ReportValueName kPerforations[] = {
    {0, text::NoPerforation}, {2, text::PerforateTwice}, {3, text::PerforateOnceAnywhere}};

}  // namespace

// The rows are private to this file, so this function and the three after it are how the report
// reaches them. Whether a line appears is decided by the row's `.when`, so they can be called
// without a check.
void WritePlainPaperMode(ReportBuilder& report) {
    WriteRow(report, kPlainPaperMode);
}

void WriteWrinkleEscape(ReportBuilder& report) {
    WriteRow(report, kWrinkleEscape);
}

void WriteSpecialServiceC(ReportBuilder& report) {
    WriteRow(report, kSpecialServiceC);
}

void WriteStillnessMode(ReportBuilder& report) {
    WriteRow(report, kStillnessMode);
}

void WriteSpecialPrintMode(ReportBuilder& report) {
    if (!report.has(FeatureId::SpecialPrintMode)) return;
    static constexpr ReportValueName kModes[] = {
        {0, text::Off}, {1, text::ReportSpecialPrint1}, {2, text::ReportSpecialPrint2}};
    // One accessor serves both the name lookup and the comparison with the defaults, so the two
    // can't read different fields.
    const auto mode = [](const WorkingSettingsRecord& r) { return r.pdl.finishing.specialPrintMode; };
    // Looked up without a fallback text, so that an unknown mode comes back as StringId::None and
    // can be told apart from "off".
    const StringId name = FindValueName(kModes, mode(report.current()));
    report.Name(text::ReportSpecialPrintMode);
    // A mode that this driver does not know is the device's own: it has no text, and is not counted as a change.
    if (name == StringId::None) {
        report.Value(std::wstring_view(), false);
    } else {
        report.Value(name, Differs(report, mode));
    }
}

void WriteOption18335(ReportBuilder& report) {
    static constexpr ReportValueName kSwitch[] = {{0, text::ReportKrvAdvancedOff}, {1, text::ReportKrvAdvancedOn}};
    static constexpr ReportRow kRow{
        .when = Has<FeatureId::KrvAdvancedSwitch>,
        .label = text::ReportKrvAdvanced,
        .field = REPORT_FLAG(pdl.finishing.finisher, FinisherFlag::KrvAdvancedSwitch),
        .names = kSwitch,
    };
    WriteRow(report, kRow);
}

// Writes the switch, and below it the direction as long as the current settings rotate. If just
// the defaults rotate, the switch is marked as changed and no direction follows.
void WritePageRotate(ReportBuilder& report) {
    static constexpr ReportValueName kDirections[] = {
        {0, text::OutputAuto}, {1, text::RotateRight}, {2, text::RotateLeft}};
    // Has no `.when` of its own; the test at the end of the function stands in for it.
    static constexpr ReportRow kDirection{
        .label = text::ReportPageRotateDirection,
        .indent = ReportIndent::One,
        .field = REPORT_FIELD(pdl.finishing.pageRotation),
        .names = kDirections,
    };
    const auto rotate = [](const WorkingSettingsRecord& r) {
        return r.pdl.finishing.finisher.has(FinisherFlag::PageRotation);
    };
    report.Name(text::ReportPageRotate);
    report.OnOff(rotate(report.current()), rotate(report.defaults()));
    if (rotate(report.current())) WriteRow(report, kDirection);
}

// --- Perfect binding

void AppendPaperSizeValue(ReportBuilder& report, PaperCode code, bool bold) {
    // The lookup falls back in steps: the paper of `code`, then the driver's default paper, then
    // the text for "other". The caller passes the mark, because it compares the paper codes; two
    // codes that end in the same text still count as different.
    const auto papers = report.context().core().paperSizes();
    const PaperSizeEntry* paper = FindPaper(papers, code);
    if (paper == nullptr) paper = FindPaper(papers, report.context().driverData().defaultPaper);
    // An entry without a name would leave the value blank, so it is treated like a paper that was
    // not found.
    if (paper == nullptr || paper->name[0] == L'\0') {
        report.Value(text::ReportOther, bold);
    } else {
        report.Value(FieldText(paper->name), bold);
    }
}

// Writes the cover block, the body size, the way of cutting with its widths or finished size, and
// then the positions. WritePaperSettingsHeading sums up the same fields in one mark, so a field
// added here belongs there too.
void WriteBindingDetails(ReportBuilder& report) {
    const PdlFinishingSettings& current = report.current().pdl.finishing;
    const PdlFinishingSettings& initial = report.defaults().pdl.finishing;
    // The heading is marked as soon as one of the five cover lines under it is, so this condition
    // has to cover the same fields as they do.
    const bool coverChanged = current.bindingCoverSize != initial.bindingCoverSize ||
                              current.bindingCoverSource != initial.bindingCoverSource ||
                              current.bindingCoverPrinting != initial.bindingCoverPrinting ||
                              current.bindingFrontCover != initial.bindingFrontCover ||
                              current.bindingBackCover != initial.bindingBackCover;
    report.Heading(text::SummaryCover, coverChanged, ReportIndent::One);
    report.Name(text::SummaryCoverSize, ReportIndent::Two);
    AppendPaperSizeValue(report, current.bindingCoverSize, current.bindingCoverSize != initial.bindingCoverSize);
    report.Name(text::SummaryPaperSource, ReportIndent::Two);
    WritePaperSourceValue(report, static_cast<int16_t>(current.bindingCoverSource),
                          static_cast<int16_t>(initial.bindingCoverSource));
    report.Name(text::SummaryCoverPrinting, ReportIndent::Two);
    // Just 2 counts as printed; other values read as left blank, while the mark still compares the
    // stored numbers.
    report.Value(current.bindingCoverPrinting == 2 ? text::CoverPrinted : text::CoverLeftBlank,
                 current.bindingCoverPrinting != initial.bindingCoverPrinting);
    const auto side = [](PrintSide value) {
        return FindValueName(kPrintSides, static_cast<int32_t>(value), text::CoverBlank);
    };
    report.Name(text::SummaryFrontCover, ReportIndent::Two);
    report.Value(side(current.bindingFrontCover), current.bindingFrontCover != initial.bindingFrontCover);
    report.Name(text::SummaryBackCover, ReportIndent::Two);
    report.Value(side(current.bindingBackCover), current.bindingBackCover != initial.bindingBackCover);
    report.Name(text::SummaryBodySize, ReportIndent::One);
    AppendPaperSizeValue(report, current.bindingBodySize, current.bindingBodySize != initial.bindingBodySize);

    const bool byWidth = current.finisher.has(FinisherFlag::BindingByTrimWidth);
    report.Name(text::SummaryCutBy, ReportIndent::One);
    report.Value(byWidth ? text::CutByTrimWidth : text::CutToFinishedSize,
                 byWidth != initial.finisher.has(FinisherFlag::BindingByTrimWidth));
    // The way of cutting picks the lines: trimming by width shows the two trim widths, the other
    // way shows the finished size. The settings that are not in use are not reported.
    if (byWidth) {
        // The default passes through TrimReference. Stored as 20, it is compared as 65, so a
        // current width of 65 stays unmarked and one of 70 is marked.
        WriteLength(report, text::SummaryForeTrim, ReportIndent::One, current.foreTrimWidth,
                    TrimReference(initial.foreTrimWidth));
        WriteLength(report, text::SummaryTopBottomTrim, ReportIndent::One, current.topBottomTrimWidth,
                    TrimReference(initial.topBottomTrimWidth));
    } else {
        report.Name(text::SummaryFinishedSize, ReportIndent::One);
        AppendPaperSizeValue(report, current.bindingFinishedSize,
                             current.bindingFinishedSize != initial.bindingFinishedSize);
    }
    WriteBindingPositions(report);
}

// Writes four groups of shifts and angles, each a heading with its lengths below. It tests for
// perfect binding itself, so it can also be called apart from WriteBindingDetails.
void WriteBindingPositions(ReportBuilder& report) {
    if (!report.device().finishing.has(Finishing::PerfectBinding)) return;
    struct Position {
        StringId label;
        // A pointer to the member rather than a value, so that one table entry reads the field
        // from the current settings and from the defaults.
        int16_t PdlFinishingSettings::* field;
    };
    struct Group {
        StringId heading;
        // The list does not own its positions. They live as long as `groups` does, so a Group must
        // not be copied to somewhere that outlives this function.
        std::initializer_list<Position> positions;
    };
    const Group groups[] = {
        {text::SummaryContentShift, {{text::SummaryVerticalShift, &PdlFinishingSettings::contentShiftVertical}}},
        {text::SummaryCoverShift,
         {{text::SummaryVerticalShift, &PdlFinishingSettings::coverShiftVertical},
          {text::SummaryHorizontalShift, &PdlFinishingSettings::coverShiftHorizontal}}},
        {text::SummaryTrimAngle,
         {{text::SummaryTopAngle, &PdlFinishingSettings::trimAngleTop},
          {text::SummaryBottomAngle, &PdlFinishingSettings::trimAngleBottom},
          {text::SummaryForeAngle, &PdlFinishingSettings::trimAngleFore}}},
        {text::SummaryTrimShift, {{text::SummaryVerticalShift, &PdlFinishingSettings::trimShiftVertical}}},
    };
    const PdlFinishingSettings& current = report.current().pdl.finishing;
    const PdlFinishingSettings& initial = report.defaults().pdl.finishing;
    for (const Group& group : groups) {
        // A heading is marked when at least one length of its own group changed; the other groups
        // have no influence on it.
        const bool changed = std::ranges::any_of(
            group.positions, [&](const Position& p) { return current.*p.field != initial.*p.field; });
        report.Heading(group.heading, changed, ReportIndent::One);
        for (const Position& position : group.positions) {
            WriteLength(report, position.label, ReportIndent::Two, current.*position.field, initial.*position.field);
        }
    }
}

// Gathers the orientation, the opening side and the binding fields into a single mark, and writes
// nothing but the heading. The lines below show which value changed; this shows that one did.
void WritePaperSettingsHeading(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    const PdlFinishingSettings& now = current.pdl.finishing;
    const PdlFinishingSettings& before = initial.pdl.finishing;
    bool changed =
        current.dm.dmOrientation != initial.dm.dmOrientation ||
        current.layout.booklet.opening != initial.layout.booklet.opening ||
        now.bindingCoverSize != before.bindingCoverSize || now.bindingCoverSource != before.bindingCoverSource ||
        now.bindingCoverPrinting != before.bindingCoverPrinting || now.bindingFrontCover != before.bindingFrontCover ||
        now.bindingBackCover != before.bindingBackCover || now.bindingBodySize != before.bindingBodySize;
    const bool byWidth = now.finisher.has(FinisherFlag::BindingByTrimWidth);
    changed = changed || byWidth != before.finisher.has(FinisherFlag::BindingByTrimWidth);
    // Just the settings of the chosen way of cutting are compared, as WriteBindingDetails shows no
    // others. A changed finished size has no effect while the cut goes by width.
    if (byWidth) {
        changed = changed || now.topBottomTrimWidth != TrimReference(before.topBottomTrimWidth) ||
                  now.foreTrimWidth != TrimReference(before.foreTrimWidth);
    } else {
        changed = changed || now.bindingFinishedSize != before.bindingFinishedSize;
    }
    // These are the seven fields in the groups of WriteBindingPositions. A position added there
    // has to be added here, or its change would not reach this heading.
    for (int16_t PdlFinishingSettings::* field :
         {&PdlFinishingSettings::contentShiftVertical, &PdlFinishingSettings::coverShiftVertical,
          &PdlFinishingSettings::coverShiftHorizontal, &PdlFinishingSettings::trimAngleTop,
          &PdlFinishingSettings::trimAngleBottom, &PdlFinishingSettings::trimAngleFore,
          &PdlFinishingSettings::trimShiftVertical}) {
        changed = changed || now.*field != before.*field;
    }
    report.Heading(text::ReportPageSizeSettings, changed);
}

// --- Booklets, perforation and offset

void WritePerforation(ReportBuilder& report) {
    // Perforation is not reported for booklets, whatever the record holds.
    if (!report.has(FeatureId::Perforation) || report.current().page.layout == PageLayout::Booklet) return;
    const auto perforation = [](const WorkingSettingsRecord& r) {
        return static_cast<int32_t>(r.pdl.finishing.perforation);
    };
    const int32_t current = perforation(report.current());
    StringId name = FindValueName(kPerforations, current, text::NoPerforation);
    // The table does not list 1, so the lookup above gave NoPerforation for it. This step replaces
    // that with the text that fits the device's kind of perforation unit.
    if (current == 1) {
        name = report.device().details.perforation == DetailMode::Mode2 ? text::PerforateOnceAtCentre
                                                                        : text::PerforateOnce;
    }
    report.Name(text::ReportPerforation);
    // The mark depends on the stored value and not on the name, so two values that read alike
    // would still count as different.
    report.Value(name, Differs(report, perforation));
}

// The counterpart of the perforation line: it appears for booklets alone, and its level follows
// just while pressing is switched on.
void WriteBookletFlatten(ReportBuilder& report) {
    if (!report.has(FeatureId::SaddlePress) || report.current().page.layout != PageLayout::Booklet) return;
    const auto pressed = [](const WorkingSettingsRecord& r) {
        return r.pdl.finishing.finisher.has(FinisherFlag::SaddlePress);
    };
    report.Name(text::ReportSaddlePress, ReportIndent::One);
    report.OnOff(pressed(report.current()), pressed(report.defaults()));
    if (!pressed(report.current())) return;
    const int8_t strength = report.current().pdl.finishing.saddlePress;
    report.Name(text::ReportSaddlePressLevel, ReportIndent::One);
    // The 8-bit strength is promoted to int by to_wstring and so comes out as digits, not as a
    // character.
    report.Value(report.Format(text::ReportNumber, {std::to_wstring(strength)}),
                 strength != report.defaults().pdl.finishing.saddlePress);
}

// Called by WriteFinishingOptions once the offset is on, but it checks its conditions itself.
// Perfect binding rules the line out in both branches, and the branches differ in how they treat
// booklets.
void WriteCopiesPerOffset(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    const bool bound = current.pdl.finishing.output.has(OutputFlag::PerfectBinding);
    // A driver that can shift booklets drops the line for centre-folded sheets alone. A booklet
    // without the centre fold gets it here, but not on a driver without that feature.
    if (report.has(FeatureId::BookletShift)) {
        if (current.pdl.finishing.finisher.has(FinisherFlag::CenterFold) || bound) return;
    } else if (current.page.layout == PageLayout::Booklet || bound) {
        return;
    }
    if (!report.has(FeatureId::Offset)) return;
    const uint16_t copies = current.pdl.finishing.copiesPerOffset;
    report.Name(text::ReportCopiesPerOffset);
    report.Value(report.Format(text::ReportCopiesFormat, {std::to_wstring(copies)}),
                 copies != report.defaults().pdl.finishing.copiesPerOffset);
}

// --- Creasing and trimming

void WriteCreaseSettings(ReportBuilder& report) {
    // Creasing is reported just where the resource strings match the overseas locale.
    if (!report.has(FeatureId::Crease) || !MatchesResourceString(report.context().core(), text::OverseasLocale)) return;
    const CmSvConflict* items = report.conflict();
    // An item hides its line just when it exists and is invisible. Without a conflict object, or
    // without that item in it, the line is shown, so the report also works where no such object is
    // at hand.
    const auto shownOrMissing = [items](SettingId id) {
        return items == nullptr || items->FindItem(id) == nullptr || items->IsItemVisible(id);
    };
    const auto* sides = items != nullptr ? items->Find<CmSvMulti>(SettingId::PrintingSides) : nullptr;
    // With no conflict object or no such item this stays false, so missing information does not
    // suppress the crease lines.
    const bool bookletSides = sides != nullptr && sides->current().value == RecordValue(2);
    // A driver with the perforation feature gets no crease lines, whatever its settings are.
    if (report.has(FeatureId::Perforation)) return;
    // The booklet choice suppresses the lines on drivers without an external controller; with one
    // they stay.
    if (!report.has(FeatureId::ExternalController) && bookletSides) return;
    if (!shownOrMissing(SettingId::CreaseDetailsButton)) return;

    const PdlFinishingSettings& current = report.current().pdl.finishing;
    const PdlFinishingSettings& initial = report.defaults().pdl.finishing;
    report.Heading(text::ReportCrease, current.crease != initial.crease);
    const auto crease = static_cast<int32_t>(current.crease);
    // Starts as "off" and is replaced for 1, 2 and 3, so an unlisted value reads as off too.
    StringId kind = text::CreaseOff;
    if (crease == 1) kind = text::CreaseSingle;
    // Just this kind has two texts, chosen by the crease mode in the device record: Mode3 names it
    // by sheet.
    if (crease == 2)
        kind = report.device().details.crease == DetailMode::Mode3 ? text::CreaseDoubleSheet : text::CreaseDouble;
    if (crease == 3) kind = text::CreaseDoubleForBooklet;
    report.Name(text::ReportCreaseKind, ReportIndent::One);
    report.Value(kind, current.crease != initial.crease);
    // A crease that is off has no sheets to name. The stored choice may still differ from the
    // default, but it is not reported then.
    if (crease == 0 || !shownOrMissing(SettingId::CreaseType)) return;
    static constexpr ReportValueName kSheets[] = {
        {0, text::CreaseAllSheets}, {1, text::CreaseFrontCover}, {2, text::CreaseBackCover}};
    report.Name(text::ReportCreasedSheets, ReportIndent::One);
    // The value that the table leaves out falls back to both covers.
    report.Value(FindValueName(kSheets, static_cast<int32_t>(current.creasedSheets), text::CreaseBothCovers),
                 current.creasedSheets != initial.creasedSheets);
}

// Writes the fore-edge trim, how it is measured and its width, then the top and bottom trim.
// Unlike WriteCreaseSettings it needs the conflict object: without one, or with the trimmer item
// disabled, nothing is written.
void WriteTrimmerWidths(ReportBuilder& report) {
    const CmSvConflict* items = report.conflict();
    if (items == nullptr || !items->IsItemEnabled(SettingId::TrimmerSelect)) return;
    const WorkingSettingsRecord& current = report.current();
    const PdlFinishingSettings& now = current.pdl.finishing;
    const PdlFinishingSettings& before = report.defaults().pdl.finishing;
    if (!report.device().finishing.has(Finishing::ForeTrimmer) || !now.output.has(OutputFlag::Trim)) return;

    const AdjustLimits limits = GetTrimmerAdjustLimits(report.device(), TrimAdjustment::BookletWidth);
    const PaperExtent sheet = GetFinishedSheetSize(report.context(), current);
    // The width before the fore edge is cut, from which the remaining width is worked out below.
    const int32_t half = sheet.width / 2;
    const bool metric = now.output.has(OutputFlag::MetricUnits);
    const auto inch = [](int32_t tenthsMm) { return ConvertMmTenthsToInchHundredths(tenthsMm); };

    report.Name(text::ReportForeEdgeTrim);
    // Trimming can be on without a width. The line then reads as trimmed off, is marked if the
    // defaults did give a width, and the top and bottom trim is skipped as well.
    if (!now.output.has(OutputFlag::TrimWidthGiven)) {
        report.Value(report.has(FeatureId::ForeTrimmer) ? text::ReportTrimOffFinished : text::ReportTrimOff,
                     before.output.has(OutputFlag::TrimWidthGiven));
        return;
    }
    // Packs the three flags into one number, so that a single comparison notices a change in one
    // of them: TrimToWidth alone is 2, TrimToWidthAndHeight alone is 4, both are 6 and none is 0.
    const auto mode = [](const PdlFinishingSettings& f) {
        return f.finisher.has(FinisherFlag::TrimForeEdgeOnly) * 1 + f.finisher.has(FinisherFlag::TrimToWidth) * 2 +
               f.finisher.has(FinisherFlag::TrimToWidthAndHeight) * 4;
    };
    // Each later test overrides the earlier ones. With several flags set TrimForeEdgeOnly wins,
    // then TrimToWidthAndHeight, then TrimToWidth; with none, the text depends on the fore-trimmer
    // feature.
    StringId how = report.has(FeatureId::ForeTrimmer) ? text::TrimByAmount : text::ReportTrimOn;
    if (now.finisher.has(FinisherFlag::TrimToWidth)) how = text::TrimToWidth;
    if (now.finisher.has(FinisherFlag::TrimToWidthAndHeight)) how = text::TrimToWidthAndHeight;
    if (now.finisher.has(FinisherFlag::TrimForeEdgeOnly)) how = text::TrimForeEdgeOnly;
    report.Value(how, mode(now) != mode(before));

    // The width is either what is cut off, or, relative to the finished size, what is left.
    const bool relative =
        now.finisher.has(FinisherFlag::TrimToWidth) || now.finisher.has(FinisherFlag::TrimToWidthAndHeight);
    const bool named = report.has(FeatureId::ExternalController) || report.has(FeatureId::ForeTrimmer);
    report.Name(named ? (relative ? text::ReportTrimWidthOfSize : text::SummaryForeTrim) : text::ReportTrimWidth);
    const int16_t width = now.foreTrimWidth;
    const int16_t initialWidth = before.foreTrimWidth;
    if (metric) {
        // With a sheet 4200 wide, `half` is 2100 and a cut of 100 is shown as 2000 when relative,
        // or as 100 when not. The default goes through the same sum before the two are compared.
        const int32_t value = relative ? half - width : width;
        const int32_t reference = relative ? half - initialWidth : initialWidth;
        report.Value(report.AdjustmentLength(value, LengthUnit::Millimetres), value != reference);
    } else {
        int32_t low = limits.inches.min;
        int32_t high = limits.inches.max;
        if (relative) {
            // The limits are given as cuts, so they are converted back, subtracted from `half` and
            // turned into inches again. The largest cut leaves the narrowest page, which is why
            // the maximum gives `low` and the minimum gives `high`; the clamp needs them in that
            // order.
            low = inch(half - TenthInchToMillimetres(limits.inches.max));
            high = inch(half - TenthInchToMillimetres(limits.inches.min));
        }
        // The current and the default width both pass through here and are compared as shown. Two
        // widths that end at the same limit are therefore not marked.
        const auto shown = [&](int16_t w) { return std::clamp(inch(relative ? half - w : w), low, high); };
        report.Value(report.AdjustmentLength(shown(width), LengthUnit::Inches), shown(width) != shown(initialWidth));
    }

    // Either of the two items is enough, but the driver must have the top and bottom trimmer too.
    const bool topBottom = (items->IsItemEnabled(SettingId::TrimmerSizeTopBottom) ||
                            items->IsItemEnabled(SettingId::TrimmerSizeTopBottomExtend)) &&
                           report.has(FeatureId::TopBottomTrimmer);
    if (!topBottom) return;
    const bool toHeight = now.finisher.has(FinisherFlag::TrimToWidthAndHeight);
    const int32_t length = sheet.length;
    const int16_t cut = now.topBottomTrimWidth;
    const int16_t initialCut = before.topBottomTrimWidth;
    report.Name(toHeight ? text::ReportTopBottomTrimOfSize : text::SummaryTopBottomTrim);
    if (metric) {
        // The same cut is taken at the top and at the bottom, so it counts twice: a length of 2970
        // with a cut of 50 leaves 2870.
        const int32_t value = toHeight ? length - 2 * cut : cut;
        const int32_t reference = toHeight ? length - 2 * initialCut : initialCut;
        report.Value(report.AdjustmentLength(value, LengthUnit::Millimetres), value != reference);
    } else {
        // When the height is shown, it is kept between the length less 305 and the length less 41.
        // For a length of 2970 and a cut of 200, 2570 would remain, and the line shows the inches
        // of 2665 instead. A plain cut is converted without limits.
        const int32_t value =
            toHeight ? std::clamp(inch(length - 2 * cut), inch(length - 305), inch(length - 41)) : inch(cut);
        // The mark compares the stored cuts, so a change shows up even where the limits above give
        // both the same height.
        report.Value(report.AdjustmentLength(value, LengthUnit::Inches), cut != initialCut);
    }
}

}  // namespace velmo
