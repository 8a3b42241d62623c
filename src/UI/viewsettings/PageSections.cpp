// The finishing page: print style, mixed paper, binding, booklet, the finisher's options and the paper output.

#include <string>

#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ReportValueNames.h"
#include "context/DriverContext.h"
#include "context/Units.h"
#include "device/DeviceQueries.h"
#include "device/DeviceRecord.h"
#include "device/ResourceLocale.h"
#include "ids/CommonChoices.h"
#include "ids/Finishing.h"
#include "ids/PageFramework.h"
#include "ids/PaperDialogs.h"
#include "ids/QualityDetails.h"
#include "ids/ReportDevice.h"
#include "ids/ReportLayout.h"
#include "ids/ReportQuality.h"
#include "ids/SettingsReport.h"
#include "settings/conflict/CmSvConflict.h"
#include "settings/framework/CmSvMulti.h"

namespace velmo {
namespace {

template <typename Bit>
bool Differs(Flags<Bit> current, Flags<Bit> initial, Bit bit) {
    return current.has(bit) != initial.has(bit);
}

const PdlFinishingSettings& FinishingOf(const WorkingSettingsRecord& record) {
    return record.pdl.finishing;
}

bool IsBooklet(const WorkingSettingsRecord& record) {
    return record.page.layout == PageLayout::Booklet;
}

// Mixed paper

/// The device names the two sizes by their widths rather than by their names.
bool NamesMixedByWidth(const ReportBuilder& report) {
    return report.isEnabled(FlagId::MixedPaper) && report.device().details.mixedPaper == MixedPaperMode::SameWidth;
}

bool IsSameSizeMixing(const ReportBuilder& report) {
    return (report.isEnabled(FlagId::MixedPaper) &&
            FinishingOf(report.current()).mixedPaper.kind == MixedPaperKind::SameSize) ||
           NamesMixedByWidth(report);
}

void WriteMixedPaperPrint(ReportBuilder& report) {
    if (IsBooklet(report.current())) return;
    report.Name(IsSameSizeMixing(report) ? text::ReportMixedSameSize : text::ReportMixedPaper);
    report.OnOff(FinishingOf(report.current()).mixedPaper.isOn(), FinishingOf(report.defaults()).mixedPaper.isOn());
}

constexpr ReportValueName kMixedSizes[] = {
    {1, text::MixedA3A4},        {2, text::MixedA4A5},        {3, text::MixedB4B5},
    {4, text::MixedLetter11x17}, {5, text::MixedLetterLegal},
};
constexpr ReportValueName kSameSizePatterns[] = {
    {1, text::MixedAlignedAtEdge}, {2, text::MixedAlternate}, {3, text::MixedZFolded}, {4, text::MixedFolded}};
constexpr ReportValueName kMixedPatterns[] = {
    {1, text::MixedAlternate}, {2, text::MixedFolded}, {3, text::MixedAlignedAtEdge}, {4, text::MixedZFolded}};

/// The size that the mixed paper control offers first, for a default record that names none.
int32_t FirstOfferedMixedSize(const ReportBuilder& report) {
    const CmSvConflict* items = report.conflict();
    const CmSvMulti* sizes = items == nullptr ? nullptr : items->Find<CmSvMulti>(SettingId::MixedPaperSize);
    if (sizes == nullptr || sizes->options().empty()) return -1;
    return static_cast<int32_t>(sizes->options().front().value.number());
}

void WriteMixedPaperSize(ReportBuilder& report) {
    const MixedPaperSettings& current = FinishingOf(report.current()).mixedPaper;
    const MixedPaperSettings& initial = FinishingOf(report.defaults()).mixedPaper;
    if (!current.isOn()) return;
    if (IsSameSizeMixing(report)) {
        const int32_t compared = initial.pattern == 0 ? 2 : initial.pattern;
        report.Name(text::ReportMixedPattern);
        report.Value(FindValueName(kSameSizePatterns, current.pattern, text::MixedAlternate),
                     current.pattern != compared);
        return;
    }
    int32_t initialSize = static_cast<int32_t>(initial.kind);
    if (initialSize == 0) initialSize = FirstOfferedMixedSize(report);
    report.Name(text::ReportMixedSize);
    report.Value(FindValueName(kMixedSizes, static_cast<int32_t>(current.kind), text::MixedA3A4),
                 static_cast<int32_t>(current.kind) != initialSize);
    // Without the size control there is no default to compare with: the size stays marked, and the pattern is left out.
    if (initialSize < 0) return;
    const int32_t compared = initial.pattern == 0 ? 1 : initial.pattern;
    report.Name(text::ReportMixedPattern);
    report.Value(FindValueName(kMixedPatterns, current.pattern, text::MixedAlternate), current.pattern != compared);
}

void WriteMixedPaper(ReportBuilder& report) {
    WriteMixedPaperPrint(report);
    WriteMixedPaperSize(report);
}

// Binding

constexpr ReportValueName kPortraitEdges[] = {
    {0, text::BindLongLeft}, {1, text::BindLongRight}, {2, text::BindShortTop}, {3, text::BindShortBottom}};
constexpr ReportValueName kLandscapeEdges[] = {
    {0, text::BindLongTop}, {1, text::BindLongBottom}, {2, text::BindShortRight}, {3, text::BindShortLeft}};

void WriteLayoutOrder(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    if (IsBooklet(current)) return;
    const short orientation =
        GetEffectiveOrientation(current.page.layout, current.layout.pagesPerSheet, current.dm.dmOrientation);
    const auto edge = static_cast<int32_t>(current.layout.bindingEdge);
    report.Name(text::ReportBindingEdge);
    report.Value(
        FindValueName(orientation == DMORIENT_PORTRAIT ? kPortraitEdges : kLandscapeEdges, edge, text::ReportOther),
        current.layout.bindingEdge != report.defaults().layout.bindingEdge);
}

void WriteBindingMargin(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    if (IsBooklet(current)) return;
    // The margin is kept in whole millimetres, which the conversion of tenths to hundredths turns into tenths of an
    // inch; the line shows one place behind the point.
    const uint32_t millimetres = current.layout.gutter;
    const auto tenthsInch = static_cast<int16_t>(ConvertTenthsMmToHundredthsInch(millimetres));
    report.Name(text::ReportBindingMargin);
    report.Value(report.usesInches() ? report.Format(text::ReportMarginInches, {report.Decimal(tenthsInch % 100, 1)})
                                     : report.Format(text::ReportMarginMillimetres, {std::to_wstring(millimetres)}),
                 millimetres != report.defaults().layout.gutter);
}

// Booklet

bool BookletLineBold(const ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    const Flags<BookletFlag> flags = current.layout.booklet.flags;
    const Flags<BookletFlag> initialFlags = initial.layout.booklet.flags;
    const PdlFinishingSettings& pdl = FinishingOf(current);
    const PdlFinishingSettings& initialPdl = FinishingOf(initial);
    // Without the opening shown the line cannot tell whether it changed, so it is marked.
    bool bold = true;
    if (report.IsShown(SettingId::BookletBindingLocation) && current.dm.dmOrientation != 0 &&
        initial.dm.dmOrientation != 0) {
        bold = current.layout.booklet.opening != initial.layout.booklet.opening;
    }
    bold = bold || Differs(flags, initialFlags, BookletFlag::DivideIntoSets);
    if (flags.has(BookletFlag::DivideIntoSets) &&
        (report.IsShown(SettingId::BookletSheetsPerSet) || report.IsShown(SettingId::BookletSheetsPerSetFolded))) {
        if (!flags.has(BookletFlag::SaddleStitch) && pdl.finisher.has(FinisherFlag::CenterFold)) {
            bold = bold || pdl.foldedSheetsPerSet != initialPdl.foldedSheetsPerSet;
        } else {
            uint8_t initialSheets = initial.layout.booklet.sheetsPerSet;
            if (initialSheets > 15 && report.device().finishing.empty()) initialSheets = 15;
            bold = bold || current.layout.booklet.sheetsPerSet != initialSheets;
        }
    }
    bool initialGutter = initialFlags.has(BookletFlag::UseGutter);
    if (report.has(FeatureId::BookletGutterByDefault) && initialPdl.output.has(OutputFlag::DeviceBooklet) &&
        report.has(FeatureId::BookletPrintProcess)) {
        initialGutter = false;
    }
    bold = bold || flags.has(BookletFlag::UseGutter) != initialGutter;
    bold = bold || current.layout.booklet.gutter != initial.layout.booklet.gutter;
    bold = bold || Differs(pdl.finisher, initialPdl.finisher, FinisherFlag::ApplicationBooklet) ||
           Differs(pdl.output, initialPdl.output, OutputFlag::DeviceBooklet);
    bold = bold || Differs(pdl.output, initialPdl.output, OutputFlag::CreepCorrection);
    if (pdl.output.has(OutputFlag::CreepCorrection)) {
        bold = bold || pdl.creepSetting != initialPdl.creepSetting ||
               (pdl.creepSetting == CreepSetting::EntireCopy && pdl.creepWidth != initialPdl.creepWidth);
    }
    if (report.has(FeatureId::SaddlePress))
        bold = bold || Differs(pdl.finisher, initialPdl.finisher, FinisherFlag::SaddlePress);
    if (pdl.finisher.has(FinisherFlag::SaddlePress)) bold = bold || pdl.saddlePress != initialPdl.saddlePress;
    return bold;
}

void WriteBookletSettings(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    if (!IsBooklet(current)) return;
    report.Heading(text::BookletTitle, BookletLineBold(report));
    if (!report.has(FeatureId::BookletPrintProcess)) return;
    const auto process = [](const WorkingSettingsRecord& record) {
        if (FinishingOf(record).finisher.has(FinisherFlag::ApplicationBooklet)) return text::ReportBookletByApplication;
        return FinishingOf(record).output.has(OutputFlag::DeviceBooklet) ? text::ReportBookletByDevice
                                                                         : text::ReportBookletByDriver;
    };
    const WorkingSettingsRecord& initial = report.defaults();
    report.Name(text::ReportBookletProcess, ReportIndent::One);
    report.Value(
        process(current),
        Differs(FinishingOf(current).finisher, FinishingOf(initial).finisher, FinisherFlag::ApplicationBooklet) ||
            Differs(FinishingOf(current).output, FinishingOf(initial).output, OutputFlag::DeviceBooklet));
}

void WriteBookletStitchAndFold(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    if (!IsBooklet(current)) return;
    const Flags<BookletFlag> flags = current.layout.booklet.flags;
    const Flags<BookletFlag> initialFlags = initial.layout.booklet.flags;
    if (report.IsShown(SettingId{1050})) {  // the saddle stitch of the basic settings page
        report.Name(text::ReportSaddleStitcher);
        report.OnOff(flags.has(BookletFlag::SaddleStitch), initialFlags.has(BookletFlag::SaddleStitch));
    }
    if (!report.IsShown(SettingId::CenterFold)) return;
    const PdlFinishingSettings& pdl = FinishingOf(current);
    const PdlFinishingSettings& initialPdl = FinishingOf(initial);
    const bool foldDiffers = Differs(pdl.finisher, initialPdl.finisher, FinisherFlag::CenterFold);
    report.Name(text::ReportCenterFold);
    if (!pdl.finisher.has(FinisherFlag::CenterFold)) {
        report.Value(text::CenterFoldOff, foldDiffers);
        return;
    }
    const bool stitch = flags.has(BookletFlag::SaddleStitch);
    const bool trim = pdl.output.has(OutputFlag::Trim);
    const StringId value = stitch ? (trim ? text::CenterFoldStitchTrim : text::CenterFoldStitch)
                                  : (trim ? text::CenterFoldTrim : text::CenterFoldOnly);
    report.Value(value, foldDiffers || Differs(flags, initialFlags, BookletFlag::SaddleStitch) ||
                            Differs(pdl.output, initialPdl.output, OutputFlag::Trim));
}

void WriteBookletCreepCorrection(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    if (!IsBooklet(current) || !report.has(FeatureId::BookletPrintProcess) ||
        report.has(FeatureId{0x09000010})) {  // the device corrects the creep by itself
        return;
    }
    const PdlFinishingSettings& pdl = FinishingOf(current);
    const PdlFinishingSettings& initialPdl = FinishingOf(report.defaults());
    const bool on = pdl.output.has(OutputFlag::CreepCorrection);
    report.Name(text::ReportCreepCorrection, ReportIndent::One);
    report.Value(on ? text::SwitchedOn : text::SwitchedOff,
                 Differs(pdl.output, initialPdl.output, OutputFlag::CreepCorrection));
    if (!on) return;
    const bool settingDiffers = pdl.creepSetting != initialPdl.creepSetting;
    report.Name(text::ReportCreepSetting, ReportIndent::One);
    switch (pdl.creepSetting) {
    case CreepSetting::ByDevice: report.Value(text::ReportTrimOffFinished, settingDiffers); return;
    case CreepSetting::PerPage: report.Value(text::ReportCreepPerPage, settingDiffers); return;
    case CreepSetting::EntireCopy: break;
    default: report.Value(text::ReportOther, settingDiffers); return;
    }
    report.Value(text::ReportCreepEntireCopy, settingDiffers);
    // The width is kept in 0.01 mm, so the same conversion gives thousandths of an inch.
    report.Name(text::ReportCreepWidth, ReportIndent::One);
    if (report.usesInches()) {
        const auto inches = static_cast<int16_t>(ConvertMmTenthsToInchHundredths(pdl.creepWidth));
        const auto initialInches = static_cast<int16_t>(ConvertMmTenthsToInchHundredths(initialPdl.creepWidth));
        report.Value(report.Format(text::ReportCreepWidthInches, {report.Decimal(inches, 3)}), inches != initialInches);
    } else {
        report.Value(report.Format(text::ReportCreepWidthMillimetres, {report.Decimal(pdl.creepWidth, 2)}),
                     pdl.creepWidth != initialPdl.creepWidth);
    }
}

}  // namespace

void WriteFinishingSection(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    WritePrintStyle(report);
    if (FinishingOf(current).output.has(OutputFlag::PerfectBinding)) {
        WriteDashRule(report);
        WritePaperSettingsHeading(report);
        WriteBindingLocation(report);
        WriteBindingDetails(report);
    } else {
        const bool mixed = FinishingOf(current).mixedPaper.isOn();
        if (report.isEnabled(FlagId::MixedPaper)) WriteMixedPaper(report);
        if (!mixed) WriteLayoutOrder(report);
        WriteDashRule(report);
        if (report.device().finishing.has(Finishing::SaddleStitch)) WriteBookletStitchAndFold(report);
        if (report.device().finishing.has(Finishing::ForeTrimmer)) WriteTrimmerWidths(report);
        if (!mixed || !report.has(FeatureId::NoDeviceBindMargin)) WriteBindingMargin(report);
        WriteCollateAndStaple(report);
        WriteBookletSettings(report);
        WriteBindingLocation(report);
        WriteBookletCreepCorrection(report);
        if (report.has(FeatureId::SaddlePress)) WriteBookletFlatten(report);
        WriteCreaseSettings(report);
        WriteFinishingOptions(report);
        WritePaperOutputSettings(report);
        WritePerforation(report);
    }
    WriteAdvancedSettingsList(report);
}

}  // namespace velmo
