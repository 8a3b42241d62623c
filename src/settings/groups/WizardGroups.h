#pragma once

// What the wizard's page asks of the device.

#include <initializer_list>
#include <vector>

#include "core/PaperIds.h"
#include "device/ids/PaperSizeFlag.h"
#include "settings/framework/Option.h"

namespace velmo {

class CmSvConflict;
class DriverContext;
struct DeviceRecord;

/// The record values of the print sides ("Layout$Printing") and the finishing method ("Finishing$Method") that the
/// wizards choose, and that the output size's rows read as the job.
namespace wizard_job {
inline constexpr RecordValue kTwoSided = 1;
inline constexpr RecordValue kBookletSides = 2;
inline constexpr RecordValue kStaple = 3;
inline constexpr RecordValue kEcoStaple = 5;
}  // namespace wizard_job

/// True when one of the common office sizes, or on a device for large paper one of the large sizes too, has one of
/// the flags: what the wizards ask when they offer staples, eco staples or stitching.
bool SomeWizardSizeHas(const DeviceRecord& device, std::initializer_list<PaperSizeFlag> flags);

/// True when the driver may lay a booklet out itself, as the spool setting and, on the PostScript classes, the job's
/// host processing allow.
bool CanHostLayOutBooklet(const DriverContext& context);

/// The output size that the wizard's job is printed on: where a booklet's wizard starts, and what the user last chose
/// in the output size dialog. A work block of the context, which each run of a wizard starts afresh.
struct WizardOutputSizeChoice {
    PaperCode size = PaperCode::None;
};

PaperCode& WizardChosenOutputSize(DriverContext& context);

/// The rows of the output size dialog: the sizes that can carry the job as the items now describe it.
std::vector<OptionRow> BuildWizardOutputSizeRows(const CmSvConflict& manager);

}  // namespace velmo
