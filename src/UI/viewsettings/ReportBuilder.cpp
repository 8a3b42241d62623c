/*
 * Gives the section writers one object through which they read settings, test conditions, format
 * values and append lines. The current and the default settings are bound once, at construction,
 * while device and feature queries go to the context or the report at each call. Lengths pass
 * through Decimal and then a text with the unit. A line is appended as a name and then its value,
 * and apart from OnOff the caller decides whether the value is bold.
 */
#include "UI/viewsettings/ReportBuilder.h"

#include <cstdlib>

#include "UI/viewsettings/ViewSettings.h"
#include "base/Text.h"
#include "context/DriverContext.h"
#include "context/PDLUserData.h"
#include "context/Units.h"
#include "context/utility/CmUtility.h"
#include "device/DeviceRecord.h"
#include "ids/CommonChoices.h"
#include "ids/FinishingSummary.h"
#include "ids/SettingsReport.h"
#include "settings/groups/PDLSvConflict.h"

namespace velmo {

ReportBuilder::ReportBuilder(ViewSettings& report, ReportText& text)
    : report_(report),
      context_(report.context()),
      text_(text),
      current_(report.context().settings()),
      defaults_(report.context().defaultSettings()) {}

const DeviceRecord& ReportBuilder::device() const {
    return context_.device();
}

const DeviceRecord& ReportBuilder::defaultDevice() const {
    return report_.defaultDevice();
}

bool ReportBuilder::has(FeatureId feature) const {
    return context_.has(feature);
}

bool ReportBuilder::isEnabled(FlagId flag) const {
    return context_.device().enabled.has(flag);
}

CmSvConflict* ReportBuilder::conflict() const {
    return context_.userData().conflict();
}

// The null test must come first, and its outcome is the reverse of the one in IsFunctionShown:
// without items this gives false, so the toner save row, for example, is left out.
bool ReportBuilder::IsShown(SettingId id) const {
    const CmSvConflict* items = conflict();
    return items != nullptr && items->IsItemVisible(id);
}

bool ReportBuilder::IsFunctionShown(SdkFunctionId function) const {
    const CmSvConflict* items = conflict();
    return items == nullptr || items->IsSdkVisible(function);
}

bool ReportBuilder::isCopying() const {
    return report_.isCopying();
}

bool ReportBuilder::usesInches() const {
    return context_.userData().usesInches();
}

std::wstring ReportBuilder::Text(StringId id) const {
    return id == StringId::None ? std::wstring() : context_.text(id);
}

std::wstring ReportBuilder::Format(StringId format, std::initializer_list<std::wstring_view> arguments) const {
    return FormatReportText(Text(format), arguments);
}

std::wstring ReportBuilder::Decimal(int32_t value, int decimals) const {
    std::wstring text = FormatFixedPoint(value, decimals);
    // Works in place on the finished digits, so it has to follow the fixed-point formatting.
    context_.userData().utility().localeText().LocalizeNumberSeparators(text);
    return text;
}

std::wstring ReportBuilder::Length(int32_t tenthsMm) const {
    return Length(tenthsMm, usesInches() ? LengthUnit::Inches : LengthUnit::Millimetres);
}

std::wstring ReportBuilder::Length(int32_t tenthsMm, LengthUnit unit) const {
    // Inches keeps two decimals, so the length is first converted to hundredths: 2100, which is
    // 210.0 mm, becomes 827 and reads 8.27.
    if (unit == LengthUnit::Inches) return Inches(ConvertMmTenthsToInchHundredths(tenthsMm));
    return Format(text::ReportLengthMillimetres, {Decimal(tenthsMm, 1)});
}

std::wstring ReportBuilder::Inches(int32_t hundredthsInch) const {
    return Format(text::ReportLengthInches, {Decimal(hundredthsInch, 2)});
}

std::wstring ReportBuilder::AdjustmentLength(int32_t value, LengthUnit unit) const {
    const bool inches = unit == LengthUnit::Inches;
    // The namespace has to be spelled out, since the member Format would hide the free function.
    return velmo::Format(Text(inches ? text::SummaryLengthInches : text::SummaryLengthMillimetres).c_str(),
                         Decimal(value, inches ? 2 : 1).c_str());
}

void ReportBuilder::Name(StringId label, ReportIndent indent) const {
    Name(Text(label), indent);
}

void ReportBuilder::Name(std::wstring_view label, ReportIndent indent) const {
    // The label is appended only when the indent went in, so a failed indent leaves out the name
    // too.
    if (text_.Append(IndentBlanks(indent))) text_.AppendItemName(label);
}

void ReportBuilder::Value(StringId value, bool bold) const {
    text_.AppendItemValue(Text(value), bold);
}

void ReportBuilder::Value(std::wstring_view value, bool bold) const {
    text_.AppendItemValue(value, bold);
}

void ReportBuilder::Continuation(std::wstring_view value, bool bold) const {
    text_.AppendContinuation(value, bold);
}

// The mark belongs to the value, hence the empty one. Bold must be known before the lines below
// are written; Into lets a writer build those apart first.
void ReportBuilder::Heading(StringId label, bool bold, ReportIndent indent) const {
    Name(label, indent);
    Value(std::wstring_view(), bold);
}

void ReportBuilder::Line(StringId line) const {
    text_.AppendLine(Text(line));
}

void ReportBuilder::Line(std::wstring_view line) const {
    text_.AppendLine(line);
}

void ReportBuilder::OnOff(bool current, bool initial) const {
    Value(current ? text::On : text::Off, current != initial);
}

}  // namespace velmo
