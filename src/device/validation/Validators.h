#pragma once

// The passes of ValidateDevmodeAgainstDevice, in the order in which they run, and the tests that they share.

#include "device/validation/ValidationContext.h"

namespace velmo::validation {

/// The operation, or plain printing when the device cannot carry it out.
JobOperation ValidateJobOperation(ValidationContext& context, JobOperation operation);

/// Takes over `pdl.quality`; corrects the colour mode, the objective and its values, and the resolution.
void ValidateColourAndQuality(ValidationContext& context);

/// Corrects `color` and the ICM fields.
void ValidateColourMatching(ValidationContext& context);

/// Takes over `pdl.layout`; corrects the page layout, the output size and the scaling.
void ValidatePageLayout(ValidationContext& context);

/// Takes over `pdl.paper`; corrects sources, media, covers and inserted sheets.
void ValidatePaperSource(ValidationContext& context);

/// Takes over `pdl.finishing`; corrects two-sided printing, sorting, every finishing and the device's special modes.
void ValidateDeviceFunctions(ValidationContext& context);

/// The paper that the device is asked to print on.
PaperCode OutputPaperOf(const ValidationContext& context);

/// True when the size is switched on and has `flag`.
bool IsPaperSizeFunctionAllowed(const DeviceRecord& device, PaperCode paper, PaperSizeFlag flag,
                                bool specialCustomSize);

/// True for more pages on a sheet than a device can place by itself.
constexpr bool IsPlacedByHostOnly(PagesPerSheet pages) {
    return pages >= PagesPerSheet::Six && pages <= PagesPerSheet::Sixteen;
}

/// Goes back to one document page on each booklet page.
void DropBookletPagesPerSheet(WorkingSettingsRecord& record);

inline constexpr int16_t kSmallBookletGutter = 50;

/// A device that uses a booklet gutter from the start has a wider one.
void SetDefaultBookletGutter(BookletSettings& booklet, bool used);

/// The sizes that perfect binding starts with.
struct BindingSizes {
    PaperCode cover;
    PaperCode page;
};
BindingSizes DefaultBindingSizes(const DriverDataRecord& driverData, ProductClass productClass);

/// Gives every source plain tab paper.
void ResetTabSources(PdlPaperSettings& paper);

/// Empties the list of inserted sheets, and has the dialog offer the first drawer next.
void StartInsertSheetsAfresh(PdlPaperSettings& paper);

/// No covers, from the first drawer and on plain paper.
void ResetCovers(PdlPaperSettings& paper);

/// The values of `PdlPaperSettings` that stand for the plain tab paper and the usual number of tabs.
inline constexpr MediaId kFirstTabKind{1};
inline constexpr uint8_t kDefaultTabsPerSet = 5;

}  // namespace velmo::validation
