#pragma once

// What the covers and the inserted sheets of one job must agree on, and how the device treats inserted sheets.

#include <optional>
#include <string_view>

#include "context/DriverContext.h"
#include "context/messages/MessageId.h"
#include "core/record/PdlPrivateBlock.h"
#include "settings/framework/CmSvMulti.h"

namespace velmo {

/// How the device handles the list of inserted sheets.
struct InsertModes {
    bool perPage = false;          // each sheet has its own source and print side
    bool tabPerSource = false;     // the tab paper is kept for each source
    bool pageOne = false;          // a sheet or chapter may come before the first page
    bool tabInAllSources = false;  // every source holds the same tab paper
};

InsertModes GetInsertModes(const DeviceRecord& device);

/// The message that forbids a front cover printed on `frontSide` while the first inserted sheet is where it is; empty
/// when the two go together.
std::optional<MessageId> FindCoverCollision(const DeviceRecord& device, const PdlPaperSettings& paper,
                                            PrintSide frontSide);

/// The same for sheets of `kind` inserted before the pages `first` to `last`, printed on `side`.
std::optional<MessageId> FindInsertCollision(const DeviceRecord& device, const PdlPaperSettings& paper, InsertKind kind,
                                             PrintSide side, uint16_t first, uint16_t last);

/// A paper that a rule names, as the lists of inserted sheets and covers look for a source of it.
struct WantedPaper {
    PaperCode code;                 // the printer's default paper for a word that names none
    std::optional<PaperCode> form;  // the printer's form of that name; none when it has no such form
    bool standardSized;             // a user-defined size with the measures of a standard one
};

WantedPaper ReadWantedPaper(const DriverContext& context, std::string_view keyword);

/// The sheet of twice the size of `paper`, which a booklet's front cover takes where the device folds the booklet
/// from such sheets: the source must feed that sheet, both where it is kept and where one is searched.
WantedPaper DoubledSheetOf(const WantedPaper& paper, bool as11x17);

/// True when `current` takes `paper`, or when the printer has no such form to check it against.
bool CanKeepSource(const DriverContext& context, const WantedPaper& paper, PaperSource current);

/// The source that feeds `paper`: `current` when it takes it, or when the printer has no such form and `searchAnew`
/// is false; else where the device finds it.
PaperSource ChooseSourceFor(const DriverContext& context, const WantedPaper& paper, PaperSource current,
                            bool searchAnew);

/// The row of `source`, else that of the bypass, else that of automatic selection; null when none is listed.
const OptionRow* FindFeedingRow(const CmSvMulti& sources, PaperSource source);

}  // namespace velmo
