#pragma once

// Facts about paper sizes that need the printer's forms or the settings. Lengths are in 0.1 mm.

#include <cstdint>
#include <string_view>

#include "context/DriverContext.h"

namespace velmo {

/// The form that the rules know by `keyword`, or null. Valid until the forms are reloaded.
const PaperSizeEntry* GetPaperSizeByKeyword(const DriverContext& context, std::string_view keyword);

/// True for a user-defined size that has the measures of a regional one, while the settings ask for such a size to
/// have that one's abilities.
bool IsCustomPaperStandardSized(const DriverContext& context, PaperCode code);

/// True when the device takes the size and can do `flag` with it. A size of `IsCustomPaperStandardSized` counts as
/// Letter.
bool IsPaperSizeFlagSetForPaper(const DriverContext& context, PaperCode code, PaperSizeFlag flag);

/// True when the source takes the size, which counts as Letter in the same case.
bool IsPaperSizeAvailableForSource(const DriverContext& context, PaperSource source, PaperCode code);

/// True when a booklet that is to be trimmed is laid out by the device, because the host does not process the job.
bool IsTrimmingWithSaddle(const DriverContext& context, const WorkingSettingsRecord& record);

/// The sheet that goes into the saddle finisher; zero by zero when the printer has no such form.
PaperExtent GetFinishedSheetSize(const DriverContext& context, const WorkingSettingsRecord& record);

inline int32_t GetFinishedSheetWidth(const DriverContext& context, const WorkingSettingsRecord& record) {
    return GetFinishedSheetSize(context, record).width;
}
inline int32_t GetFinishedSheetLength(const DriverContext& context, const WorkingSettingsRecord& record) {
    return GetFinishedSheetSize(context, record).length;
}

}  // namespace velmo
