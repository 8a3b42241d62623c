#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "UI/controls/NumberCheck.h"
#include "UI/viewsettings/ReportText.h"
#include "base/ResourceIds.h"
#include "device/ids/FeatureId.h"
#include "device/ids/FlagId.h"
#include "settings/SdkFunctionId.h"
#include "settings/SettingId.h"

namespace velmo {

class CmSvConflict;
class DriverContext;
class ViewSettings;
struct DeviceRecord;
struct WorkingSettingsRecord;

/// What the writers of one section share: the records that they compare, the tests of what the device and the pages
/// show, and the text that they append to. A writer tests its condition first and appends nothing when it fails;
/// then it appends a name and a value that is bold when the current value differs from the default:
///
///     void WriteManualTwoSided(ReportBuilder& report) {
///         if (report.current().source.selection != PaperSelection::AllPages) return;
///         const bool on = report.current().pdl.paper.flags.has(PaperFlag::ManualTwoSided);
///         report.Name(text::ReportManualTwoSided);
///         report.Value(on ? text::On : text::Off, on != report.defaults().pdl.paper.flags.has(...));
///     }
///
/// Most writers are rows of `ReportRow` instead (ReportRows.h).

class ReportBuilder {
public:
    /// `report` and `text` must outlive the builder.
    ReportBuilder(ViewSettings& report, ReportText& text);

    /// The same report, appending to `text`: for lines that are built apart and then placed.
    ReportBuilder Into(ReportText& text) const { return ReportBuilder(report_, text); }

    DriverContext& context() const { return context_; }
    ViewSettings& report() const { return report_; }
    ReportText& text() const { return text_; }

    // What is compared

    /// The settings that are being edited, and the driver's defaults.
    const WorkingSettingsRecord& current() const { return current_; }
    const WorkingSettingsRecord& defaults() const { return defaults_; }
    /// The device as it is configured, and the device of the product class with nothing configured.
    const DeviceRecord& device() const;
    const DeviceRecord& defaultDevice() const;

    // Conditions

    bool has(FeatureId feature) const;
    bool isEnabled(FlagId flag) const;
    /// Whether the setting's control is shown. Without setting items none is.
    bool IsShown(SettingId id) const;
    /// Whether a setting of the function has its control shown. Without setting items every function counts as shown.
    bool IsFunctionShown(SdkFunctionId function) const;
    /// The setting items, or null when the context has none.
    CmSvConflict* conflict() const;
    /// True while the clipboard text is built; some lines belong only to it.
    bool isCopying() const;
    /// Lengths are shown in inches rather than millimetres.
    bool usesInches() const;

    // Texts

    /// The text in the user's language; empty when there is none.
    std::wstring Text(StringId id) const;
    /// The text of `format` with the arguments in place of "%1" to "%9".
    std::wstring Format(StringId format, std::initializer_list<std::wstring_view> arguments) const;
    /// `value` with its last `decimals` digits after the user's decimal separator: 2505 and 2 give "25.05".
    std::wstring Decimal(int32_t value, int decimals) const;
    /// A length kept in 0.1 mm, in the unit that the user chose, with the unit: "210.0 mm", "8.27 in".
    std::wstring Length(int32_t tenthsMm) const;
    /// The same in millimetres or inches, as a setting of its own chose.
    std::wstring Length(int32_t tenthsMm, LengthUnit unit) const;
    /// A length that is kept in 0.01 inch: "8.27 in".
    std::wstring Inches(int32_t hundredthsInch) const;
    /// A finishing adjustment as the finishing summary writes it: `value` in 0.1 mm ("12.5 mm") or, for inches, in
    /// 0.01 inch ("0.49 inches").
    std::wstring AdjustmentLength(int32_t value, LengthUnit unit) const;

    // Appending. Each does nothing once the text is full.

    void Name(StringId label, ReportIndent indent = ReportIndent::None) const;
    void Name(std::wstring_view label, ReportIndent indent = ReportIndent::None) const;
    void Value(StringId value, bool bold) const;
    void Value(std::wstring_view value, bool bold) const;
    /// A further part of the value of the line above.
    void Continuation(std::wstring_view value, bool bold) const;
    /// A name with an empty value: the heading of the lines below it, bold when any of them is.
    void Heading(StringId label, bool bold, ReportIndent indent = ReportIndent::None) const;
    /// A plain line, which marks nothing.
    void Line(StringId line) const;
    void Line(std::wstring_view line) const;
    /// "On" or "Off", bold when `current` differs from `initial`.
    void OnOff(bool current, bool initial) const;

private:
    ViewSettings& report_;
    DriverContext& context_;
    ReportText& text_;
    const WorkingSettingsRecord& current_;
    const WorkingSettingsRecord& defaults_;
};

}  // namespace velmo
