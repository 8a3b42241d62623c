#pragma once

// Option rows for the printer's forms. A row's record value and command value are the form's paper code.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/paper/PaperSizeList.h"
#include "device/paper/PaperRules.h"
#include "settings/framework/Option.h"

namespace velmo {

class DriverContext;

/// The word by which the rules know a form: that of its size, or "USER" and the code for a user's own.
std::string FormKeywordOf(PaperCode code);

/// A row that shows the form's name, with a mark after that of a user's own.
OptionRow MakePaperRow(const DriverContext& context, const PaperSizeEntry& paper);

using PaperFilter = std::function<bool(const PaperSizeEntry& paper)>;

/// Appends a row for each form that has a name and passes `filter`, in the printer's order, as far as a list goes.
void AppendPaperRows(const DriverContext& context, std::vector<OptionRow>& rows, const PaperFilter& filter = nullptr);

/// No list of forms has more rows.
inline constexpr size_t kMaxPaperRows = 295;

/// The keyword of the output size that follows the page size. Its value is `PaperCode::None`.
inline constexpr const char* kMatchPageSize = "DRAFT";

enum class PaperSizeUse {
    Page,
    /// Starts with `kMatchPageSize`, and leaves out what the device can only print reduced.
    Output,
};

std::vector<OptionRow> BuildPaperSizeRows(const DriverContext& context, PaperSizeUse use);

/// The sizes that suit that part of a perfect-bound book: the user's own forms and the regional sizes by their
/// measures, the others by what the device allows for that part. A form that the data file does not know is offered
/// as it is, since nothing is known against it.
std::vector<OptionRow> BuildBindingPaperSizeRows(const DriverContext& context, BindingPart part);

/// What a wizard's job asks of the paper that it is printed on.
struct WizardPaperJob {
    enum class Staples { None, Metal, Eco };
    /// Printed as a booklet, on the sizes of `bookletSizes` that the device folds and stitches.
    bool booklet = false;
    bool twoSided = false;
    Staples staples = Staples::None;
    std::span<const PaperCode> bookletSizes;
};

/// The sizes that the wizard offers for a source whose paper the device has not reported: the printer's forms that
/// can carry `job`, without the user's own. A4 stays for every job but a booklet, which keeps it only while the
/// device names no booklet size.
std::vector<OptionRow> BuildWizardOutputSizeRows(const DriverContext& context, const WizardPaperJob& job);

}  // namespace velmo
