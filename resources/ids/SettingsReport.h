#pragma once

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId ReportTree{8853};
constexpr ControlId CopyReport{8748};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId ReportClipboardMark{4829};
constexpr StringId ReportContinuation{4830};
constexpr StringId ReportLengthMillimetres{4608};
constexpr StringId ReportLengthInches{4609};
constexpr StringId ReportSettingsName{13829};
constexpr StringId ReportPrinterName{13830};
constexpr StringId ReportEnvironment{13831};
constexpr StringId ReportDeviceLibrary{13834};
constexpr StringId ReportOperatingSystem{13835};
constexpr StringId ReportInstalledFiles{13837};
constexpr StringId ReportPcl6Driver{16014};
constexpr StringId ReportTessaroPcl6Driver{25243};
constexpr StringId ReportManualTwoSided{13869};
constexpr StringId ReportFeedStandardPaperVertically{18342};
}  // namespace velmo::text
