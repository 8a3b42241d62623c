#pragma once

#include <memory>
#include <string>

#include "UI/viewsettings/ReportText.h"

namespace velmo {

class DriverContext;
struct DeviceRecord;

/// The parts of the report. The dialog shows the five page sections; the clipboard text has all but the separator.
enum class ReportSection : int32_t {
    Separator = -3,
    Environment = -2,
    Header = -1,
    PageSetup = 0,
    Finishing = 1,
    PaperSource = 2,
    Quality = 3,
    DeviceSettings = 4,
    DeviceConfiguration = 5,
};

/// The settings report of a driver context: one line for each setting, the values that differ from the driver's
/// defaults marked. The root object makes one for every context that shows windows. One section is built at a time,
/// on the thread of the window that asks.
class ViewSettings {
public:
    explicit ViewSettings(DriverContext& context);
    ViewSettings(const ViewSettings&) = delete;
    ViewSettings& operator=(const ViewSettings&) = delete;
    ~ViewSettings();

    DriverContext& context() const { return context_; }

    /// The text of the section as it is now. A number that names no section gives an empty text.
    ReportText BuildSection(ReportSection section);

    /// Every section but the separator, joined by separators, with the bold marks made visible.
    std::wstring BuildClipboardText();

    /// Puts `BuildClipboardText` on the clipboard. False when it could not be put there.
    bool CopyReportToClipboard();

    /// True while the clipboard text is built.
    bool isCopying() const { return copying_; }

    /// The device of the product class as it is before anything is configured; made once.
    const DeviceRecord& defaultDevice();

    /// What shows a bold mark in the clipboard text.
    wchar_t clipboardMark() const { return clipboardMark_; }

private:
    DriverContext& context_;
    std::unique_ptr<DeviceRecord> defaultDevice_;
    wchar_t clipboardMark_;
    bool copying_ = false;
};

}  // namespace velmo
