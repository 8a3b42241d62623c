// Options of the quality details: toner save, line control, grey, fonts, the device's dithering and the density.

#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "context/DriverContext.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "ids/CommonChoices.h"
#include "ids/QualityDetails.h"
#include "ids/ReportQuality.h"
#include "ids/SettingsReport.h"

namespace velmo {
namespace {

// Writes quality lines of the settings report, mostly from constant rows that pair a settings
// field with the texts of its values. A writer passes its row to WriteRow, which tests the row's
// own condition, reads the field from the current and the default settings and marks a difference
// in bold. Where the label, the names or the choice of row depends on the device, the writer
// settles that before the call.
constexpr ReportValueName kTonerSave[] = {{0, text::PrinterDefault}, {2, text::On}};

// The names leave out 1, so a stored 1, like any number other than 0 and 2, reads Off. Bold still
// follows the numbers: 1 against a default of 0 gives a bold Off.
constexpr ReportRow kTonerSaveRow{
    .when = [](const ReportBuilder& report) { return report.IsShown(SettingId::TonerSave); },
    .label = text::ReportTonerSave,
    .field = REPORT_FIELD(quality.tonerSave),
    .names = kTonerSave,
    .otherwise = text::Off,
};

constexpr ReportValueName kLineControl[] = {
    {0, text::PrinterDefault}, {1, text::LinesByResolution}, {2, text::LinesByGradation}};

constexpr ReportRow kLineControlRow{
    .when = [](const ReportBuilder& report) { return report.has(FeatureId::LineControl); },
    .label = text::ReportLineControl,
    .field = REPORT_FIELD(pdl.quality.lineControl),
    .names = kLineControl,
};

constexpr ReportValueName kSwitch[] = {{0, text::SwitchedOff}, {1, text::SwitchedOn}};

// Has no condition of its own, so WriteItem231Mode must test for a colour device with an external
// controller before writing it.
constexpr ReportRow kGrayCompensationSwitch{
    .label = text::ReportGrayCompensation,
    .field = REPORT_FLAG(pdl.pcl6.flags, Pcl6Flag::GrayCompensation),
    .names = kSwitch,
};

constexpr ReportRow kPrinterFonts{
    .label = text::ReportPrinterFonts,
    .field = REPORT_FLAG(graphics.flags, GraphicsFlag::UsePrinterFonts),
    .names = kSwitch,
};

constexpr ReportValueName kTrueType[] = {{0, text::DownloadBitmaps}, {1, text::DownloadOutlines}};

constexpr ReportRow kTrueTypeDownload{
    .label = text::ReportTrueTypeDownload,
    .field = REPORT_FLAG(graphics.flags, GraphicsFlag::DownloadTrueType),
    .names = kTrueType,
};

constexpr ReportRow kDeviceDither{
    .when = [](const ReportBuilder& report) { return !report.device().isColor(); },
    .label = text::ReportDeviceDither,
    .field = REPORT_FLAG(pdl.pcl6.flags, Pcl6Flag::DeviceImageDither),
    .names = kSwitch,
};

// The stored number is the step plus 2: 0 reads as minus 2, 2 as zero and 4 as plus 2. Numbers
// outside 0 to 4 read as the printer's default.
constexpr ReportValueName kDensities[] = {
    {0, text::DensityMinus2}, {1, text::DensityMinus1}, {2, text::DensityZero},
    {3, text::DensityPlus1},  {4, text::DensityPlus2},
};

constexpr ReportRow kDensity{
    .when = [](const ReportBuilder& report) { return report.has(FeatureId::DensityFineAdjust); },
    .label = text::ReportDensity,
    .field = REPORT_FIELD(pdl.quality.density),
    .names = kDensities,
    .otherwise = text::PrinterDefault,
};

}  // namespace

void WriteTonerSave(ReportBuilder& report) {
    // A copy, because the shared row is constant and the label may change below.
    ReportRow row = kTonerSaveRow;
    const ProductClass productClass = report.context().productClass();
    // Tested first, so this label wins on a device that also has the draft mode.
    if (report.has(FeatureId::TessaroTonerSave)) {
        row.label = text::ReportTonerSaveEco;
    } else if (report.has(FeatureId::DraftMode) && (IsKrvClass(productClass) || productClass == ProductClass::Zepl)) {
        // These classes offer toner saving as a draft mode, and the report names it so.
        row.label = text::ReportTonerSaveDraft;
    }
    WriteRow(report, row);
}

void WriteGradationPriority(ReportBuilder& report) {
    if (!report.has(FeatureId::ExternalController)) WriteRow(report, kLineControlRow);
}

// Writes at most one line, and only for colour devices: with an external controller the two-way
// switch, otherwise the list of ten choices unless the device has the special monochrome feature.
// The two lines read different fields.
void WriteItem231Mode(ReportBuilder& report) {
    const bool controller = report.has(FeatureId::ExternalController);
    if (report.device().isColor() && !controller && !report.has(FeatureId::SpecialMonochrome)) {
        // The drivers of the PCL6 classes call the first two choices on and off.
        const bool pcl6 = IsPcl6Class(report.context().productClass());
        // The row holds only a span over this local array, which is enough because WriteRow has
        // finished with it before the block ends.
        const ReportValueName names[] = {
            {0, text::PrinterDefault},
            {1, pcl6 ? text::On : text::GrayTextAndGraphics},
            {2, pcl6 ? text::Off : text::GrayText},
            {3, text::GrayOff},
            {4, text::GrayDefault},
            {5, text::GrayGraphics},
            {6, text::GrayImages},
            {7, text::GrayTextAndImages},
            {8, text::GrayGraphicsAndImages},
            {9, text::GrayAll},
        };
        WriteRow(
            report,
            ReportRow{.label = text::ReportGrayOut, .field = REPORT_FIELD(quality.grayCompensation), .names = names});
    }
    if (report.device().isColor() && controller) WriteRow(report, kGrayCompensationSwitch);
}

void WriteOption15966(ReportBuilder& report) {
    WriteRow(report, kPrinterFonts);
}

void WriteOption15967(ReportBuilder& report) {
    WriteRow(report, kTrueTypeDownload);
}

void WriteOption15972(ReportBuilder& report) {
    WriteRow(report, kDeviceDither);
}

void WriteDensityAdjustment(ReportBuilder& report) {
    WriteRow(report, kDensity);
}

}  // namespace velmo
