/*
 * Ties the format settings control to its dialog through a static table that outlives the returned
 * span.
 */
#include "UI/dialogs/layout/LayoutOptionsProc.h"

namespace velmo {

std::span<const SubDialogRow> LayoutOptionsProc::GetSubDialogTable() const {
    static constexpr SubDialogRow kRows[] = {{control::FormatSettings, DialogId::FormatSettings}};
    return kRows;
}

}  // namespace velmo
