/*
 * Answers questions about paper sizes from the printer's forms, the device record and the
 * settings. Two rules are shared by several of the queries: a custom size that passes as a
 * standard one is looked up as Letter, and the finished sheet is either the output paper or a
 * sheet that holds two pages. Everything is worked out from the context on each call.
 */
#include "settings/PaperSizeQueries.h"

#include <algorithm>

#include "device/ResourceLocale.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/PaperSourceTable.h"
#include "ids/Locales.h"
#include "settings/rows/PaperRows.h"

namespace velmo {
namespace {

bool IsSpoolingDisabled(const DriverContext& context) {
    return context.deviceOptions().spoolMode() == SpoolMode::Disabled;
}

// Goes up to the sheet that holds two pages side by side, for example A5 to A4. For Letter the
// resource locale picks one of two form codes, and a size without an entry stays as it is.
PaperCode SheetForTwoPages(const DriverContext& context, PaperCode page) {
    switch (page) {
    case PaperCode::Letter:
        return MatchesResourceString(context.core(), text::OverseasLocale) ? PaperCode::Size11x17 : PaperCode::Tabloid;
    case PaperCode::Statement: return PaperCode::Letter;
    case PaperCode::A4: return PaperCode::A3;
    case PaperCode::A5: return PaperCode::A4;
    case PaperCode::B5: return PaperCode::B4;
    default: return page;
    }
}

PaperCode GetFinishedSheetCode(const DriverContext& context, const WorkingSettingsRecord& record) {
    const bool outputIsSheet = context.has(FeatureId::BookletPrintProcess) && !IsTrimmingWithSaddle(context, record);
    // The page size is doubled only when spooling is disabled, the finisher does not have
    // ApplicationBooklet, and the device either lacks BookletPrintProcess or trims with the
    // saddle. An A4 page then gives an A3 sheet; in the other cases the output paper is the sheet
    // already.
    if (outputIsSheet || !IsSpoolingDisabled(context) ||
        record.pdl.finishing.finisher.has(FinisherFlag::ApplicationBooklet)) {
        return record.page.outputPaper.form;
    }
    return SheetForTwoPages(context, record.page.paper.form);
}

}  // namespace

const PaperSizeEntry* GetPaperSizeByKeyword(const DriverContext& context, std::string_view keyword) {
    const auto papers = context.core().paperSizes();
    const auto paper = std::ranges::find_if(
        papers, [keyword](const PaperSizeEntry& entry) { return FormKeywordOf(entry.code) == keyword; });
    return paper == papers.end() ? nullptr : &*paper;
}

// All of these must hold: the setting is on, the code is the custom one or a user form, the form
// exists, and its size is within the device's limit. Only then are the measures compared.
bool IsCustomPaperStandardSized(const DriverContext& context, PaperCode code) {
    if (!context.settings().pdl.layout.flags.has(PdlLayoutFlag::CustomSizeAsStandard)) return false;
    if (code != PaperCode::Custom && !IsUserFormCode(code)) return false;

    const PaperSizeEntry* paper = FindPaper(context.core().paperSizes(), code);
    return paper && !IsCustomSizeBeyondLimit(context.device(), paper->size, context.driverData().pdl.code) &&
           MatchesStandardSize(context.productClass(), paper->size.width, paper->size.length);
}

bool IsPaperSizeFlagSetForPaper(const DriverContext& context, PaperCode code, PaperSizeFlag flag) {
    const PaperCode judgedAs = IsCustomPaperStandardSized(context, code) ? PaperCode::Letter : code;
    return GetPaperSizeFlagMapped(context.device(), judgedAs, flag);
}

bool IsPaperSizeAvailableForSource(const DriverContext& context, PaperSource source, PaperCode code) {
    const PaperCode judged = IsCustomPaperStandardSized(context, code) ? PaperCode::Letter : code;
    return CanSourceFeedPaperSize(context.device(), source, judged);
}

bool IsTrimmingWithSaddle(const DriverContext& context, const WorkingSettingsRecord& record) {
    if (!IsSpoolingDisabled(context)) return false;
    // With spooling disabled the printer language decides: the PCL kinds qualify at once,
    // PostScript 3 only with the caller's BookletException flag.
    switch (context.driverData().pdl.code) {
    case PdlCode::Pcl5e:
    case PdlCode::Pcl5c:
    case PdlCode::Pcl6:
    case PdlCode::Pcl6Color: return true;
    case PdlCode::PostScript3: return record.pdl.caller.flags.has(CallerFlag::BookletException);
    default: return false;
    }
}

PaperExtent GetFinishedSheetSize(const DriverContext& context, const WorkingSettingsRecord& record) {
    const PaperSizeEntry* sheet = FindPaper(context.core().paperSizes(), GetFinishedSheetCode(context, record));
    return sheet ? sheet->size : PaperExtent{};
}

}  // namespace velmo
