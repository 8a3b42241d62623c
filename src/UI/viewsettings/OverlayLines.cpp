// The form overlay: whether the job prints over a form or makes one, and which form, file and storage it uses.

#include <commdlg.h>

#include <algorithm>
#include <array>
#include <string>

#include "UI/viewsettings/ReportSections.h"
#include "base/Text.h"
#include "context/DriverContext.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/datafile/DriverDataValues.h"
#include "core/record/WorkingSettingsRecord.h"
#include "ids/ReportQuality.h"
#include "ids/SettingsReport.h"
#include "settings/overlays/Overlay.h"

namespace velmo {
namespace {

/// Whether the storage of a used form has a heading of its own. The PCL6 data file keeps forms in one place.
bool IsOverlaySubheadingShown(const ReportBuilder& report) {
    if (report.context().driverData().pdl.code == PdlCode::Pcl6) return false;
    return report.has(FeatureId{0x0F000010});  // the overlay's storage is chosen apart
}

std::wstring Converted(std::span<const char> field) {
    return AnsiToWide(FieldText(field));
}

/// "2024/03/05 09:07".
std::wstring FormatFormDate(const SYSTEMTIME& date) {
    std::array<wchar_t, 32> text{};
    swprintf(text.data(), text.size(), L"%02u/%02u/%02u %02u:%02u", unsigned{date.wYear}, unsigned{date.wMonth},
             unsigned{date.wDay}, unsigned{date.wHour}, unsigned{date.wMinute});
    return text.data();
}

/// The file of the form, by its title; false when the record names none, which ends the block.
bool WriteFileLine(const ReportBuilder& report, bool& bold) {
    const std::wstring path = Converted(report.current().overlay.path);
    if (path.empty()) return false;
    std::array<wchar_t, 128> title{};
    if (GetFileTitleW(path.c_str(), title.data(), static_cast<WORD>(title.size())) != 0) title[0] = L'\0';
    bold = bold || FieldText(report.current().overlay.path) != FieldText(report.defaults().overlay.path);
    report.Name(text::ReportOverlayFile, ReportIndent::One);
    report.Value(title.data(), bold);
    return true;
}

/// What the form file tells of its paper, a line for each fact below the heading; nothing for a file that cannot be
/// read.
void WriteFileInformation(const ReportBuilder& report, bool bold) {
    const Overlay* overlays = report.context().userData().overlays();
    const auto header = Overlay::ReadFileHeader(report.current(), report.context().printerName());
    if (overlays == nullptr || !header) return;
    report.Name(text::ReportOverlayFileInformation, ReportIndent::One);
    report.Value(L"", bold);
    if (const auto lines = IndentReportLines(overlays->FormatFileInfo(*header), bold)) report.Value(*lines, bold);
}

void WriteFormTexts(const ReportBuilder& report, bool bold) {
    const OverlaySettings& current = report.current().overlay;
    const OverlaySettings& initial = report.defaults().overlay;
    bold = bold || FieldText(current.comment) != FieldText(initial.comment);
    report.Name(text::ReportOverlayComment, ReportIndent::One);
    report.Value(Converted(current.comment), bold);
    bold = bold || FieldText(current.formName) != FieldText(initial.formName);
    report.Name(text::ReportOverlayFormName, ReportIndent::One);
    report.Value(Converted(current.formName), bold);
}

bool ChoosesSide(const WorkingSettingsRecord& record) {
    return record.page.layout == PageLayout::Booklet || record.page.flags.has(PageFlag::TwoSided);
}

void WritePrintingSide(const ReportBuilder& report) {
    constexpr StringId kSides[] = {text::ReportOverlayBothSides, text::ReportOverlayFrontSide,
                                   text::ReportOverlayBackSide};
    const WorkingSettingsRecord& current = report.current();
    const bool choiceDiffers = ChoosesSide(current) != ChoosesSide(report.defaults());
    report.Name(text::ReportOverlaySide, ReportIndent::One);
    if (!ChoosesSide(current)) {
        report.Value(text::ReportOverlayBothSides, choiceDiffers);
        return;
    }
    const uint16_t side = current.pdl.overlay.side;
    report.Value(side < std::size(kSides) ? kSides[side] : text::ReportOther,
                 choiceDiffers || side != report.defaults().pdl.overlay.side);
}

void WriteCreatedForm(const ReportBuilder& report, bool deviceForms) {
    const PdlOverlaySettings& current = report.current().pdl.overlay;
    const PdlOverlaySettings& initial = report.defaults().pdl.overlay;
    if (deviceForms) report.Name(text::ReportOverlayCreateIn, ReportIndent::One);
    const bool bold = current.createLocation != initial.createLocation;
    if (current.createLocation == FormLocation::Device) {
        report.Value(text::ReportOverlayCreateOnDevice, bold);
        report.Name(text::ReportOverlayFile, ReportIndent::One);
        report.Value(FieldText(current.formName), bold || FieldText(current.formName) != FieldText(initial.formName));
        return;
    }
    if (current.createLocation != FormLocation::File) return;
    if (deviceForms) report.Value(text::ReportOverlayCreateInFile, bold);
    bool chain = bold;
    if (!WriteFileLine(report, chain)) return;
    WriteFormTexts(report, chain);
}

void WriteUsedForm(const ReportBuilder& report, bool deviceForms) {
    const WorkingSettingsRecord& currentRecord = report.current();
    const PdlOverlaySettings& current = currentRecord.pdl.overlay;
    const PdlOverlaySettings& initial = report.defaults().pdl.overlay;
    const bool headed = deviceForms || IsOverlaySubheadingShown(report);
    if (headed) report.Name(text::ReportOverlayUseFrom, ReportIndent::One);
    const bool bold = current.useLocation != initial.useLocation;
    switch (current.useLocation) {
    case FormLocation::PdlFile: {
        report.Value(deviceForms ? text::ReportOverlayPdlFileOnDevice : text::ReportOverlayOnDevice, bold);
        const std::wstring_view name = FieldText(currentRecord.pdl.pcl6.overlayFormName);
        const bool chain = bold || name != FieldText(report.defaults().pdl.pcl6.overlayFormName);
        report.Name(text::ReportOverlayFile, ReportIndent::One);
        report.Value(name, chain);
        WriteFileInformation(report, chain);
        return;
    }
    case FormLocation::Device: {
        // Without a heading of its own the choice needs no value; with one it gets an empty one.
        if (deviceForms) {
            report.Value(text::ReportOverlayOnDevice, bold);
        } else if (headed) {
            report.Value(std::wstring_view(), bold);
        }
        const bool nameDiffers = FieldText(current.formName) != FieldText(initial.formName);
        if (current.formDate.wYear != 0) {
            bool chain = current.formId != initial.formId;
            report.Heading(text::ReportOverlayStoredForm, chain, ReportIndent::One);
            chain = chain || nameDiffers;
            report.Name(text::ReportOverlayStoredName, ReportIndent::One);
            report.Value(FieldText(current.formName), chain);
            const std::wstring date = FormatFormDate(current.formDate);
            chain = chain || date != FormatFormDate(initial.formDate);
            report.Name(text::ReportOverlayFormDate, ReportIndent::One);
            report.Value(date, chain);
        } else {
            report.Name(text::ReportOverlayFile, ReportIndent::One);
            report.Value(FieldText(current.formName), bold || nameDiffers);
        }
        WritePrintingSide(report);
        return;
    }
    case FormLocation::File: {
        if (headed) report.Value(text::ReportOverlayInFile, bold);
        bool chain = bold;
        if (WriteFileLine(report, chain)) WriteFileInformation(report, chain);
        return;
    }
    }
}

}  // namespace

void WriteOverlay(ReportBuilder& report) {
    const OverlayMode mode = report.current().overlay.mode;
    const bool bold = mode != report.defaults().overlay.mode;
    const bool deviceForms = report.has(FeatureId{0x01000001});  // forms can be kept on the device
    report.Heading(text::ReportOverlay, bold);
    report.Name(text::ReportOverlayMode, ReportIndent::One);
    switch (mode) {
    case OverlayMode::None: report.Value(text::ReportOverlayOff, bold); break;
    case OverlayMode::CreateForm:
        report.Value(text::ReportOverlayCreate, bold);
        WriteCreatedForm(report, deviceForms);
        break;
    case OverlayMode::UseForm:
        report.Value(text::ReportOverlayUse, bold);
        WriteUsedForm(report, deviceForms);
        break;
    default: report.Value(text::ReportOther, bold); break;
    }
}

}  // namespace velmo
