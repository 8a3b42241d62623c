// The detail and advanced options at the end of the finishing page, in the order of the advanced settings dialog.

#include <cstdlib>
#include <string>

#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ReportValueNames.h"
#include "base/Text.h"
#include "context/DriverContext.h"
#include "context/Units.h"
#include "core/record/WorkingSettingsRecord.h"
#include "core/stores/DeviceOptionBlock.h"
#include "device/DeviceRecord.h"
#include "ids/CommonChoices.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/FinishingSummary.h"
#include "ids/QualityDetails.h"
#include "ids/ReportDevice.h"
#include "ids/ReportLayout.h"
#include "ids/ReportQuality.h"
#include "ids/SettingsReport.h"

namespace velmo {
namespace {

// Many options keep their choice of the device's numbering; a row shows its name for each.

/// For a byte whose values other than those listed show alike: the listed value, or -1.
template <int32_t... kListed>
int32_t ClassOf(int32_t value) {
    // The fold compares the value with each listed number. ClassOf<0, 2, 3> gives 2 for 2 and -1
    // for 1; two unlisted values, say 7 and 9, both give -1 and so count as equal.
    return ((value == kListed) || ...) ? value : -1;
}

// Shortens the rows whose value is a single output flag; their name tables list 0 for clear and 1
// for set.
#define ADVANCED_OUTPUT_FLAG(bit) REPORT_FLAG(pdl.finishing.output, OutputFlag::bit)

constexpr ReportValueName kOnOff[] = {{0, text::Off}, {1, text::On}};
// For a flag that turns something off. When SkipTraySizeCheck is set the value is 1, and the row,
// labelled after the check itself, has to read Off.
constexpr ReportValueName kOffOn[] = {{0, text::On}, {1, text::Off}};
constexpr ReportValueName kSwitch[] = {{0, text::SwitchedOff}, {1, text::SwitchedOn}};
constexpr ReportValueName kUsed[] = {{0, text::ReportNo}, {1, text::ReportYes}};
// Numbered unlike kOnOff: here 1 means Off and 2 means On, because 0 is taken by the printer's
// default. Swapping the two tables would invert the report.
constexpr ReportValueName kDefaultOffOn[] = {{0, text::PrinterDefault}, {1, text::Off}, {2, text::On}};
constexpr ReportValueName kDefaultSwitch[] = {{0, text::PrinterDefault}, {1, text::SwitchedOff}, {2, text::SwitchedOn}};
// There is no name for 1; WriteSkipBlankPages folds it into -1 together with other unlisted
// values.
constexpr ReportValueName kSkipBlankPages[] = {
    {0, text::ReportSkipBlankDefault}, {2, text::SwitchedOff}, {3, text::ReportSkipBlankAuto}};
/// A device without the second automatic choice names the panel's choice as the control does.
constexpr ReportValueName kSkipBlankPagesWithoutAuto[] = {
    {0, text::OutputAuto}, {2, text::SwitchedOff}, {3, text::ReportSkipBlankAuto}};
constexpr ReportValueName kOutputFaces[] = {
    {0, text::PrinterDefault}, {1, text::ReportFaceDown}, {2, text::ReportFaceUp}};
// 0 is a valid value without a name here. Its row supplies PrinterDefault as the text for whatever
// the table does not list.
constexpr ReportValueName kReverseOrders[] = {{1, text::ReverseOrderOn}, {3, text::ReverseOrderOff}};
constexpr ReportValueName kBackSides[] = {{0, text::BackSideRotate}, {1, text::BackSideReduce}};
constexpr ReportValueName kFeedDirections[] = {{0, text::ReportFeedShortEdge}, {1, text::ReportFeedLongEdge}};
// Counts from 1, so a stored 0 has no name in this table.
constexpr ReportValueName kPriorities[] = {
    {1, text::ReportPriorityStandard}, {2, text::CompressForSpeed}, {3, text::ReportPriorityQuality}};
constexpr ReportValueName kImageProcessing[] = {
    {0, text::PrinterDefault}, {1, text::Off}, {2, text::ReportImageLevel1}, {3, text::ReportImageLevel2}};
// The levels stop at 4, and the plain off and on are 9 and 10. The numbers between have no name.
constexpr ReportValueName kServiceA[] = {{0, text::PrinterDefault}, {1, text::ReportLevel1}, {2, text::ReportLevel2},
                                         {3, text::ReportLevel3},   {4, text::ReportLevel4}, {9, text::SwitchedOff},
                                         {10, text::SwitchedOn}};
// Differs from kServiceA in its ends: 0 is off here and 4 is the printer's default, whereas there
// 0 is the default and 4 a level. The tables are not interchangeable.
constexpr ReportValueName kServiceB[] = {{0, text::SwitchedOff},
                                         {1, text::ReportLevel1},
                                         {2, text::ReportLevel2},
                                         {3, text::ReportLevel3},
                                         {4, text::PrinterDefault}};
// Has the same numbers as kServiceB, but 4 is a real fourth level here.
constexpr ReportValueName kSmoothingModes[] = {{0, text::SwitchedOff},
                                               {1, text::ReportLevel1},
                                               {2, text::ReportLevel2},
                                               {3, text::ReportLevel3},
                                               {4, text::ReportLevel4}};
constexpr ReportValueName kImageModes[] = {
    {0, text::ReportImageMode0}, {1, text::ReportImageMode1}, {2, text::ReportImageMode2}, {3, text::ReportImageMode3},
    {4, text::ReportImageMode4}, {5, text::ReportImageMode5}, {6, text::ReportImageMode6}};

// Several rows are dropped for a generic compatible driver; this keeps their conditions short.
bool Generic(const ReportBuilder& report) {
    return report.has(FeatureId::GenericCompatible);
}

// Written in array order, directly after WriteFlagAndText696. The first row says just whether user
// margins are on; their lengths come much later, from WriteUserMargins.
constexpr ReportRow kRowsAfterDocumentName[] = {
    {.when = [](const ReportBuilder& report) { return !report.has(FeatureId::GenericPcl6); },
     .label = text::ReportUserMarginsStart,
     .field = ADVANCED_OUTPUT_FLAG(UserMargins),
     .names = kOnOff},
    {.when = [](const ReportBuilder& report) { return report.has(FeatureId::TrayCheck); },
     .label = text::ReportTraySizeCheck,
     .field = ADVANCED_OUTPUT_FLAG(SkipTraySizeCheck),
     .names = kOffOn},
    {.when =
         [](const ReportBuilder& report) { return !Generic(report) && report.IsShown(SettingId::OneSixthInchMargin); },
     .label = text::ReportOneSixthInchMargin,
     .field = REPORT_FLAG(pdl.finishing.finisher, FinisherFlag::OneSixthInchMargin),
     .names = kOnOff},
    {.when = [](const ReportBuilder& report) { return !Generic(report); },
     .label = text::ReportRotate180,
     .field = ADVANCED_OUTPUT_FLAG(Rotate180),
     .names = kOnOff},
    {.when = [](const ReportBuilder& report) { return report.has(FeatureId::LineRefine); },
     .label = text::ReportLineRefine,
     .field =
         [](const WorkingSettingsRecord& record) {
             // An unlisted value, say 5, becomes -1, which has no name and takes the row's
             // fallback text. It then reads like 0, the printer's default.
             return ClassOf<0, 1, 2>(static_cast<int32_t>(record.pdl.finishing.lineRefine));
         },
     .names = kDefaultOffOn,
     .otherwise = text::PrinterDefault},
};

// Continues the list after the blank page row, which needs a function because its names vary.
constexpr ReportRow kRowsAfterSkipBlankPages[] = {
    {.when = [](const ReportBuilder& report) { return report.has(FeatureId::FaceOfOutputCopies); },
     .label = text::ReportOutputFace,
     .field =
         [](const WorkingSettingsRecord& record) {
             return ClassOf<0, 1, 2>(static_cast<int32_t>(record.pdl.finishing.outputFace));
         },
     .names = kOutputFaces},
    {.when =
         [](const ReportBuilder& report) {
             // Two separate tests: the setting has to be shown, and the device has to have the
             // function enabled.
             return report.IsShown(SettingId::ReverseOrder) && report.isEnabled(FlagId::ReverseOrder);
         },
     .label = text::ReportReverseOrder,
     .field =
         [](const WorkingSettingsRecord& record) {
             // Keeps 0 apart from the unlisted values although kReverseOrders names neither. Both
             // read as the printer's default, while 1 and 3 read as on and off.
             return ClassOf<0, 1, 3>(static_cast<int32_t>(record.pdl.pcl6.reverseOrder));
         },
     .names = kReverseOrders,
     .otherwise = text::PrinterDefault},
    {.when = [](const ReportBuilder& report) { return !Generic(report) && report.IsShown(SettingId::BackSide); },
     .label = text::ReportBackSide,
     .field =
         [](const WorkingSettingsRecord& record) {
             return ClassOf<0, 1>(static_cast<int32_t>(record.pdl.pcl6.backSide));
         },
     .names = kBackSides},
};

// A function rather than a constant row, since the table of names depends on a feature known only
// at run time. The conditions are tested first, so the row built below needs no `when`.
void WriteSkipBlankPages(ReportBuilder& report) {
    if (!report.has(FeatureId::SkipBlankPages) || !report.IsShown(SettingId::SkipWhitePage)) return;
    WriteRow(report, {.label = text::ReportSkipBlankPages,
                      .field =
                          [](const WorkingSettingsRecord& record) {
                              // Lists exactly the values that both name tables hold; a new choice
                              // has to be added here and in the two tables, or it would show as
                              // unlisted.
                              return ClassOf<0, 2, 3>(static_cast<int32_t>(record.pdl.finishing.skipBlankPages));
                          },
                      .names = report.has(FeatureId::SkipBlankPagesWithoutAuto)
                                   ? std::span<const ReportValueName>(kSkipBlankPagesWithoutAuto)
                                   : std::span<const ReportValueName>(kSkipBlankPages)});
}

// Stands alone, like kSmooth below, because its neighbours in the list are written by functions
// and it must be placed between them.
constexpr ReportRow kSecureWatermark{.when =
                                         [](const ReportBuilder& report) {
                                             return report.has(FeatureId::SecureWatermark) &&
                                                    report.IsShown(SettingId::SecureWatermark);
                                         },
                                     .label = text::ReportSecureWatermark,
                                     .field = ADVANCED_OUTPUT_FLAG(SecureWatermark),
                                     .names = kSwitch};

// Depends on a flag enabled for the device, with no test of whether the setting is shown. Values
// beyond 0, 1 and 2 fall back to the printer's default.
constexpr ReportRow kSmooth{
    .when = [](const ReportBuilder& report) { return report.isEnabled(FlagId::SuperSmoothing); },
    .label = text::ReportSuperSmoothing,
    .field =
        [](const WorkingSettingsRecord& record) {
            return ClassOf<0, 1, 2>(static_cast<int32_t>(record.pdl.finishing.superSmoothing));
        },
    .names = kDefaultSwitch,
    .otherwise = text::PrinterDefault};

// Most of these fields are passed on as stored, without ClassOf, so an unlisted value reaches the
// name lookup unchanged and no fallback text is set for it.
constexpr ReportRow kRowsAfterMargins[] = {
    {.when =
         [](const ReportBuilder& report) {
             return report.IsShown(SettingId{3043}) && report.has(FeatureId{0x02001000});
         },
     .label = text::ReportImageProcessingOption,
     .field = ADVANCED_OUTPUT_FLAG(ImageProcessingOption),
     .names = kUsed},
    {.when =
         [](const ReportBuilder& report) {
             // The field below reduces the graphics mode to a yes or no: mode 1 gives 1, and modes
             // 0 and 2 both give 0, so a change between those two does not count as a difference.
             return report.IsShown(SettingId{3052}) && report.has(FeatureId::FixedGraphicsMode);
         },
     .label = text::ReportFixedGraphicsMode,
     .field =
         [](const WorkingSettingsRecord& record) { return static_cast<int32_t>(record.graphics.mode) == 1 ? 1 : 0; },
     .names = kUsed},
    {.when =
         [](const ReportBuilder& report) {
             return report.has(FeatureId::ExceptionalSheet) && report.IsShown(SettingId{3094});
         },
     .label = text::ReportFeedDirection,
     .field = REPORT_FIELD(pdl.finishing.feedDirection),
     .names = kFeedDirections},
    {.when = [](const ReportBuilder& report) { return report.IsShown(SettingId{3014}); },
     .label = text::ReportProcessingPriority,
     .field = REPORT_FIELD(pdl.finishing.processingPriority),
     .names = kPriorities},
    {.when =
         [](const ReportBuilder& report) {
             return report.IsShown(SettingId::SpecialImageProcessing) && report.has(FeatureId::SpecialImageProcess);
         },
     .label = text::ReportSpecialImageProcessing,
     .field = REPORT_FIELD(pdl.finishing.specialImageProcessing),
     .names = kImageProcessing},
    {.when =
         [](const ReportBuilder& report) {
             // The A and B services have separate features, settings and fields, so a device with
             // both gets two rows, each with its own numbering of levels.
             return report.has(FeatureId::SpecialServiceA) && report.IsShown(SettingId::SpecialService);
         },
     .label = text::ReportSpecialServiceA,
     .field = REPORT_FIELD(pdl.finishing.specialService),
     .names = kServiceA},
    {.when =
         [](const ReportBuilder& report) {
             return report.has(FeatureId::SpecialServiceB) && report.IsShown(SettingId::SpecialServiceB);
         },
     .label = text::ReportSpecialServiceB,
     .field = REPORT_FIELD(pdl.finishing.specialServiceB),
     .names = kServiceB},
};

// Kept out of kRowsAfterMargins because four written options come between that table and this row.
constexpr ReportRow kSpecialImage{.when =
                                      [](const ReportBuilder& report) {
                                          return report.IsShown(SettingId::SpecialImage) &&
                                                 report.has(FeatureId::SpecialImageMode);
                                      },
                                  .label = text::ReportSpecialImageMode,
                                  .field = REPORT_FIELD(pdl.finishing.specialImageMode),
                                  .names = kImageModes};

// The first row uses kDefaultOffOn, in which 1 is Off. The smoothing mode below it is a different
// field from the super smoothing of kSmooth and has its own names.
constexpr ReportRow kRowsAfterMetafile[] = {
    {.when =
         [](const ReportBuilder& report) {
             return report.has(FeatureId{0x09000400}) && report.IsShown(SettingId{3183});
         },
     .label = text::ReportDeviceOption,
     .field = REPORT_FIELD(pdl.finishing.deviceOption),
     .names = kDefaultOffOn},
    {.when = [](const ReportBuilder& report) { return report.IsShown(SettingId{3021}); },
     .label = text::ReportSpecialSmoothing,
     .field = REPORT_FIELD(pdl.finishing.specialSmoothingMode),
     .names = kSmoothingModes},
    {.when =
         [](const ReportBuilder& report) {
             return report.IsShown(SettingId::FullColorFix) && report.has(FeatureId::FullColorFix);
         },
     .label = text::ReportFullColorFix,
     .field = ADVANCED_OUTPUT_FLAG(FullColorFix),
     .names = kOnOff},
};

// A table with a single row, so that further options can follow the duplex check without a new
// call.
constexpr ReportRow kRowsAfterDuplexCheck[] = {
    {.when =
         [](const ReportBuilder& report) {
             return report.IsShown(SettingId{3045}) && report.has(FeatureId{0x02008000});
         },
     .label = text::ReportFixingOption,
     .field = ADVANCED_OUTPUT_FLAG(FixingOption),
     .names = kOnOff},
};

constexpr ReportRow kColorDeviceOption{.when =
                                           [](const ReportBuilder& report) {
                                               return report.IsShown(SettingId{3620}) &&
                                                      report.has(FeatureId::AdvancedOptionLine);
                                           },
                                       .label = text::ReportColorDeviceOption,
                                       .field = ADVANCED_OUTPUT_FLAG(ColorDeviceOption),
                                       .names = kOnOff};

// Shows the text of the user panel. The row appears whenever the device has the feature, even if
// the text is empty.
void WriteJobText(ReportBuilder& report) {
    if (!report.has(FeatureId::UserPanelText)) return;
    // The same lambda reads the current and the default text, so both come from the same field,
    // Unicode or ANSI, and are compared only after conversion to wide characters. Comparing one
    // field with the other would mark unchanged text as changed.
    const auto text = [&report](const WorkingSettingsRecord& record) {
        const PdlFinishingSettings& finishing = record.pdl.finishing;
        if (report.has(FeatureId::UnicodeJobText)) return std::wstring(FieldText(finishing.jobText));
        return AnsiToWide(FieldText(finishing.ansiJobText));
    };
    const std::wstring current = text(report.current());
    report.Name(text::ReportJobText);
    report.Value(current, current != text(report.defaults()));
}

// Writes one line when the banner is off. When it is on, the choice of paper follows, indented:
// normally a line saying how the paper is selected, then the paper type or the source. With
// PaperSourceNs the selection line is dropped, which leaves two lines instead of three.
void WriteBannerPage(ReportBuilder& report) {
    if (!report.has(FeatureId::BannerPage)) return;
    const PdlFinishingSettings& current = report.current().pdl.finishing;
    const PdlFinishingSettings& initial = report.defaults().pdl.finishing;
    const bool on = current.banner.has(BannerFlag::On);
    // Reused further down for the selection line, where it must be assigned again before it is
    // passed on.
    bool bold = on != initial.banner.has(BannerFlag::On);
    report.Name(text::ReportBannerPage);
    report.Value(on ? text::OutputAuto : text::Off, bold);
    // The paper fields may still hold values while the banner is off; stopping here keeps them out
    // of the report.
    if (!on) return;
    const bool byType = current.bannerPaper.has(BannerPaperFlag::ByPaperType);
    const bool plainNames = report.has(FeatureId::PaperSourceNs);
    if (!plainNames) {
        bold = byType != initial.bannerPaper.has(BannerPaperFlag::ByPaperType);
        report.Name(text::ReportSelectBy, ReportIndent::One);
        report.Value(byType ? text::CoverByType : text::CoverBySource, bold);
    }
    // Not tied to the selection line: even where PaperSourceNs suppresses that line, the flag
    // still decides between type and source.
    if (byType) {
        report.Name(text::ReportBannerPaperType, ReportIndent::One);
        report.Value(GetMediaLibraryName(report, current.bannerMedia), current.bannerMedia != initial.bannerMedia);
        return;
    }
    report.Name(text::SummaryPaperSource, ReportIndent::One);
    // Takes both sources instead of a ready bold mark, so the comparison is left to the shared
    // writer.
    WritePaperSourceValue(report, static_cast<int16_t>(current.bannerSource),
                          static_cast<int16_t>(initial.bannerSource));
}

// Copy numbering is one output flag plus a first number. With the flag set and a first number of
// 5, the report gets Yes and, indented below, 5; with it clear there is a single Off line,
// whatever number is stored.
void WriteCopyNumbering(ReportBuilder& report) {
    if (!report.has(FeatureId::CopyNumbering)) return;
    const PdlFinishingSettings& current = report.current().pdl.finishing;
    const PdlFinishingSettings& initial = report.defaults().pdl.finishing;
    const bool on = current.output.has(OutputFlag::CopySetNumbering);
    report.Name(text::ReportCopyNumbering);
    report.Value(on ? text::ReportYes : text::Off, on != initial.output.has(OutputFlag::CopySetNumbering));
    if (!on) return;
    report.Name(text::ReportFirstCopyNumber, ReportIndent::One);
    report.Value(std::to_wstring(current.firstCopySetNumber), current.firstCopySetNumber != initial.firstCopySetNumber);
}

/// A length kept in 0.1 mm, in the user's unit; bold when what is shown differs.
void WriteShownLength(const ReportBuilder& report, StringId label, ReportIndent indent, int32_t current,
                      int32_t initial) {
    report.Name(label, indent);
    const bool inches = report.usesInches();
    // In inches the comparison is made in hundredths, the precision used for that unit. 5.1 mm and
    // 5.2 mm are stored as 51 and 52 and both come to 20 hundredths, so the line is not bold; in
    // millimetres the same pair differs and is.
    const bool bold = inches ? ConvertMmTenthsToInchHundredths(current) != ConvertMmTenthsToInchHundredths(initial)
                             : current != initial;
    report.Value(report.Length(current), bold);
}

// Writes a heading and four lengths, but only while margins are switched on now. Defaults with
// margins on and current settings with them off produce nothing here; the on or off row near the
// top of the list reports that change.
void WriteUserMargins(ReportBuilder& report) {
    const PdlFinishingSettings& current = report.current().pdl.finishing;
    const PdlFinishingSettings& initial = report.defaults().pdl.finishing;
    if (!report.has(FeatureId::UserMargins) || !current.output.has(OutputFlag::UserMargins)) return;
    // The heading is bold when the defaults have margins off. The lengths below are marked one by
    // one, so an unchanged length stays plain under a bold heading.
    report.Heading(text::ReportUserMargins, !initial.output.has(OutputFlag::UserMargins), ReportIndent::One);
    // The fields are signed 16-bit but hold unsigned lengths. Going through uint16_t first keeps
    // large values positive: a stored -25536 becomes 40000, whereas widening it directly to 32
    // bits would leave it negative.
    const auto length = [](int16_t value) { return static_cast<int32_t>(static_cast<uint16_t>(value)); };
    WriteShownLength(report, text::ReportMarginTop, ReportIndent::Two, length(current.userMarginTop),
                     length(initial.userMarginTop));
    WriteShownLength(report, text::ReportMarginBottom, ReportIndent::Two, length(current.userMarginBottom),
                     length(initial.userMarginBottom));
    WriteShownLength(report, text::ReportMarginLeft, ReportIndent::Two, length(current.userMarginLeft),
                     length(initial.userMarginLeft));
    WriteShownLength(report, text::ReportMarginRight, ReportIndent::Two, length(current.userMarginRight),
                     length(initial.userMarginRight));
}

// Has no condition of its own, so this line appears in every advanced list.
void WriteMetafileSpooling(ReportBuilder& report) {
    report.Name(text::ReportMetafileSpooling);
    // Where users are authenticated on the device, the job is always spooled as it is made.
    if (report.context().deviceOptions().flags().has(DeviceOptionFlag::UserAuthentication)) {
        // The forced value does not come from the settings, so it is not compared with the
        // defaults and is never bold. It also bypasses the stored flag, which may say otherwise.
        report.Value(text::On, false);
        return;
    }
    const bool on = report.current().graphics.flags.has(GraphicsFlag::MetafileSpooling);
    report.Value(on ? text::ReportYes : text::ReportNo,
                 on != report.defaults().graphics.flags.has(GraphicsFlag::MetafileSpooling));
}

// Two flags make three answers. DuplexCheck set reads On, whatever the other flag says; with it
// clear, DuplexCheckByPrinter reads as the printer's default, and neither flag reads Off.
void WriteDuplexCheck(ReportBuilder& report) {
    if (!report.has(FeatureId::DuplexCheck)) return;
    const PdlFinishingSettings& current = report.current().pdl.finishing;
    const PdlFinishingSettings& initial = report.defaults().pdl.finishing;
    const bool on = current.output.has(OutputFlag::DuplexCheck);
    const bool byPrinter = current.finisher.has(FinisherFlag::DuplexCheckByPrinter);
    // Compares both flags instead of the text, so a difference in the printer flag marks the line
    // even when DuplexCheck is set on both sides.
    const bool bold = on != initial.output.has(OutputFlag::DuplexCheck) ||
                      byPrinter != initial.finisher.has(FinisherFlag::DuplexCheckByPrinter);
    report.Name(text::ReportDuplexCheck);
    report.Value(on ? text::On : (byPrinter ? text::PrinterDefault : text::Off), bold);
}

/// A shift of the print origin, in whole millimetres or in 0.1 mm.
void WriteShift(const ReportBuilder& report, StringId label, ReportIndent indent, int32_t current, int32_t initial,
                bool tenths) {
    // Brings both kinds of shift to the 0.1 mm that WriteShownLength expects. A stored 3 in whole
    // millimetres becomes 30, while a stored 3 in tenths stays 3, that is 0.3 mm.
    const int32_t scale = tenths ? 1 : 10;
    WriteShownLength(report, label, indent, scale * current, scale * initial);
}

// Reports the moved print origin in one of three forms: four shifts by side, two fine shifts, or
// two coarse ones. The on or off line is optional and the shifts do not depend on it, so a device
// that hides that line still reports its shifts.
void WriteShiftOrigin(ReportBuilder& report) {
    const PdlFinishingSettings& current = report.current().pdl.finishing;
    const PdlFinishingSettings& initial = report.defaults().pdl.finishing;
    const bool on = current.output.has(OutputFlag::ShiftOrigin);
    // NoPrintStartPosition removes the on or off line but not the shifts below.
    const bool headed = report.IsShown(SettingId::ShiftOrigin) && !report.has(FeatureId::NoPrintStartPosition);
    if (headed) {
        report.Name(text::ReportShiftOrigin);
        // With the flag clear, an MFP leaves the position to the printer, so its line names the
        // printer's default where other devices show Off.
        const bool deviceDefault = report.device().kind == DeviceKind::Mfp;
        report.Value(on ? text::On : (deviceDefault ? text::PrinterDefault : text::Off),
                     on != initial.output.has(OutputFlag::ShiftOrigin));
    }
    if (!on) return;
    // Without their own line the shifts stand at the top level, rather than below the option before them.
    const ReportIndent in = headed ? ReportIndent::One : ReportIndent::None;
    // Per-side shifts take precedence: a device that also has FinePrintPosition gets the four
    // lines by side and no fine ones.
    if (report.has(FeatureId::PrintPositionPerSide)) {
        // The vertical shifts are shown with the opposite sign to the stored one: -5 appears as 5
        // mm. Current and default values are both negated, so the bold comparison is unaffected.
        WriteShift(report, text::ReportFrontSideTop, in, -current.frontShiftTop, -initial.frontShiftTop, false);
        WriteShift(report, text::ReportFrontSideRight, in, current.frontShiftRight, initial.frontShiftRight, false);
        WriteShift(report, text::ReportBackSideTop, in, -current.backShiftTop, -initial.backShiftTop, false);
        WriteShift(report, text::ReportBackSideRight, in, current.backShiftRight, initial.backShiftRight, false);
    } else if (report.has(FeatureId::FinePrintPosition)) {
        // The fine fields are already in 0.1 mm, hence the true. Passing false here would show ten
        // times the distance.
        WriteShift(report, text::ReportShiftAcross, in, current.fineShiftX, initial.fineShiftX, true);
        WriteShift(report, text::ReportShiftDown, in, -current.fineShiftY, -initial.fineShiftY, true);
    } else {
        // The fallback for a device with neither feature, with its own pair of fields in whole
        // millimetres. The fine fields are not consulted, even if they hold values.
        WriteShift(report, text::ReportShiftAcross, in, current.coarseShiftX, initial.coarseShiftX, false);
        WriteShift(report, text::ReportShiftDown, in, -current.coarseShiftY, -initial.coarseShiftY, false);
    }
}

}  // namespace

// The order of the calls is the order of the lines in the report. Options that fit a constant row
// stand in tables, split wherever an option that needs a function falls between them; a new option
// therefore goes into the table or the gap that matches its place in the dialog.
void WriteAdvancedSettingsList(ReportBuilder& report) {
    WriteJobText(report);
    WriteBannerPage(report);
    WriteFlagAndText696(report);
    WriteRows(report, kRowsAfterDocumentName);
    WriteSkipBlankPages(report);
    WriteRows(report, kRowsAfterSkipBlankPages);
    // This condition is tested here, at the call, while the tables and the functions above carry
    // their own. Another caller of WritePageRotate would have to repeat it.
    if (!Generic(report)) WritePageRotate(report);
    WriteRow(report, kSecureWatermark);
    WriteCopyNumbering(report);
    WriteRow(report, kSmooth);
    // Indented from its heading on, so it reads as a detail of the list and not as a new option.
    WriteUserMargins(report);
    WriteRows(report, kRowsAfterMargins);
    WriteSpecialServiceC(report);
    WriteByte694Mode(report);
    WriteStillnessMode(report);
    WriteRow(report, kSpecialImage);
    WriteByte691Mode(report);
    WriteWrinkleEscape(report);
    WriteMetafileSpooling(report);
    WriteRows(report, kRowsAfterMetafile);
    WriteDuplexCheck(report);
    WriteRows(report, kRowsAfterDuplexCheck);
    WriteByte613Mode(report);
    WritePlainPaperMode(report);
    WriteSpecialPrintMode(report);
    WriteRow(report, kColorDeviceOption);
    // Has to follow the rows above directly: when it writes no line of its own, the shifts stand
    // at the top level and their labels alone tell the reader what they are.
    WriteShiftOrigin(report);
    WriteByte617Mode(report);
}

}  // namespace velmo
