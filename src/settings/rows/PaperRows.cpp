/*
 * Turns the printer's list of forms into option rows. AppendPaperRows walks that list, drops what
 * the caller's filter refuses and makes the rows; the builders differ in their filter and in what
 * they do before and after. The output lists get a second pass that gives forms missing from the
 * data file an undefined keyword. The filters deal with user forms first, because those are judged
 * by their measures or refused outright, not looked up by code.
 */
#include "settings/rows/PaperRows.h"

#include <algorithm>
#include <utility>

#include "context/DriverContext.h"
#include "core/PaperKeywords.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/paper/PaperSizeTable.h"
#include "ids/PageSetup.h"

namespace velmo {
namespace {

// The last code of the range is never handed out.
bool IsUsersForm(PaperCode code) {
    return IsUserFormCode(code) && code != PaperCode::LastUserForm;
}

bool CanBeOutputSize(const DriverContext& context, const PaperSizeEntry& paper) {
    const DriverDataRecord& data = context.driverData();
    // A size that the data file lacks passes here, whatever the device says of its code, and gets
    // its undefined keyword later.
    if (IsUsersForm(paper.code)) return !IsCustomSizeBeyondLimit(context.device(), paper.size, data.pdl.code);
    return !data.findPaper(paper.code) || !IsSpecialLargePaperCode(context.device(), paper.code);
}

/// The rules must not credit a form of the spooler with the abilities of a size that the data file lacks.
void MarkSizesUnknownToDataFile(const DriverContext& context, std::span<OptionRow> rows) {
    for (OptionRow& row : rows) {
        const auto code = row.value.as<PaperCode>();
        if (IsUsersForm(code) || context.driverData().findPaper(code)) continue;
        row.keyword = UndefinedKeyword(std::to_underlying(code));
    }
}

std::vector<OptionRow> BuildOutputSizeRows(const DriverContext& context) {
    std::vector<OptionRow> rows{{kMatchPageSize, PaperCode::None, text::MatchPageSize, 0}};
    AppendPaperRows(context, rows, [&](const PaperSizeEntry& paper) { return CanBeOutputSize(context, paper); });
    // The first row holds PaperCode::None and is no form, so the pass starts behind it and leaves
    // its keyword alone. That row counts towards kMaxPaperRows too: of 295 rows at most 294 are
    // forms.
    MarkSizesUnknownToDataFile(context, std::span(rows).subspan(1));
    return rows;
}

bool SuitsWizardJob(const DriverContext& context, PaperCode code, const WizardPaperJob& job) {
    const DeviceRecord& device = context.device();
    if (code == PaperCode::Custom || IsUsersForm(code)) return false;
    if (job.booklet) {
        const bool listed = std::ranges::find(job.bookletSizes, code) != job.bookletSizes.end();
        // While no booklet sizes are listed, A4 is the one size that passes. Once there are some,
        // A4 has to meet the same conditions as the others: both flags and a place in the list.
        return (code == PaperCode::A4 && job.bookletSizes.empty()) ||
               (IsPaperSizeFlagSet(device, code, PaperSizeFlag::Duplex) &&
                IsPaperSizeFlagSet(device, code, PaperSizeFlag::SaddleStitch) && listed);
    }
    // This comes before the duplex and staple tests, so A4 stays even where it would fail them.
    if (code == PaperCode::A4) return true;
    if (job.twoSided && !IsPaperSizeFlagSet(device, code, PaperSizeFlag::Duplex)) return false;
    switch (job.staples) {
    case WizardPaperJob::Staples::Metal: return HasAnyPaperSizeFlag(device, code, kStapleSizeFlags);
    case WizardPaperJob::Staples::Eco: return HasAnyPaperSizeFlag(device, code, kEcoStapleSizeFlags);
    case WizardPaperJob::Staples::None: return true;
    }
    return true;
}

/// A size that the data file knows by its word is left out where the device can only print it reduced.
bool IsReducedOnly(const DriverContext& context, PaperCode code) {
    return FindKeyword(PaperSizeKeywords(), code) != nullptr && context.driverData().findPaper(code) &&
           IsSpecialLargePaperCode(context.productClass(), context.device(), code);
}

bool SuitsBindingPart(const DriverContext& context, const PaperSizeEntry& paper, BindingPart part) {
    const PaperCode code = paper.code;
    if (IsUsersForm(code)) return IsSizeInRangeForMode(paper.size, part);
    // A size without a keyword is accepted before the device's rules are asked. The group sizes
    // below are likewise settled by their measures before the lookup by code.
    if (FindKeyword(PaperSizeKeywords(), code) == nullptr) return true;
    if (IsGroupPaperCode(code)) return IsSizeInRangeForMode(paper.size, part);
    const DeviceRecord& device = context.device();
    return !IsSpecialLargePaperCode(device, code) && IsPaperSizeAllowedForMode(device, code, part);
}

}  // namespace

std::string FormKeywordOf(PaperCode code) {
    // The last code of the user range gets the keyword of its code like an ordinary size. For the
    // others the code follows in decimal, which keeps the keywords of two forms apart.
    if (!IsUsersForm(code)) return KeywordOf(code);
    return KeywordOf(PaperCode::Custom) + std::to_string(std::to_underlying(code));
}

OptionRow MakePaperRow(const DriverContext& context, const PaperSizeEntry& paper) {
    OptionRow row{.keyword = FormKeywordOf(paper.code),
                  .value = paper.code,
                  .sdkValue = std::to_underlying(paper.code),
                  .displayText = paper.name};
    if (IsUsersForm(paper.code)) row.displayText += context.resources().Text(text::UserFormMark);
    return row;
}

void AppendPaperRows(const DriverContext& context, std::vector<OptionRow>& rows, const PaperFilter& filter) {
    const auto papers = context.core().paperSizes();
    rows.reserve(rows.size() + papers.size());
    for (const PaperSizeEntry& paper : papers) {
        // Rows that were in the list before the call count towards the limit; forms that are
        // unnamed or refused do not.
        if (rows.size() >= kMaxPaperRows) break;
        if (paper.name[0] != L'\0' && (!filter || filter(paper))) rows.push_back(MakePaperRow(context, paper));
    }
}

std::vector<OptionRow> BuildBindingPaperSizeRows(const DriverContext& context, BindingPart part) {
    std::vector<OptionRow> rows;
    AppendPaperRows(context, rows, [&](const PaperSizeEntry& paper) { return SuitsBindingPart(context, paper, part); });
    return rows;
}

std::vector<OptionRow> BuildWizardOutputSizeRows(const DriverContext& context, const WizardPaperJob& job) {
    std::vector<OptionRow> rows;
    AppendPaperRows(context, rows, [&](const PaperSizeEntry& paper) {
        return SuitsWizardJob(context, paper.code, job) && !IsReducedOnly(context, paper.code);
    });
    MarkSizesUnknownToDataFile(context, rows);
    return rows;
}

std::vector<OptionRow> BuildPaperSizeRows(const DriverContext& context, PaperSizeUse use) {
    if (use == PaperSizeUse::Output) return BuildOutputSizeRows(context);
    std::vector<OptionRow> rows;
    // No filter is passed, so special large sizes stay in the page size list.
    AppendPaperRows(context, rows);
    return rows;
}

}  // namespace velmo
