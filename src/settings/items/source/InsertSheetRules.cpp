/*
 * Decides whether a front cover and inserted sheets can go together in one job, and which source
 * can feed a given paper. The two collision checks look at the same clash from opposite sides, one
 * starting from the cover's print side and the other from a range of pages for new sheets, and
 * both ask GetInsertModes whether a sheet may come before page 1. For sources, a keyword becomes a
 * WantedPaper, which can be doubled for a booklet cover and is then matched with the current
 * source or a newly found one. The functions keep no state and leave the settings they are given
 * unchanged.
 */
#include "settings/items/source/InsertSheetRules.h"

#include "core/PaperKeywords.h"
#include "device/DeviceRecord.h"
#include "device/paper/PaperRules.h"
#include "device/source/PaperSourceTable.h"
#include "settings/PaperSizeQueries.h"
#include "settings/commands/DeviceUnits.h"

namespace velmo {

InsertModes GetInsertModes(const DeviceRecord& device) {
    return {.perPage = HasSourcePerInsertedSheet(device),
            .tabPerSource = HasTabPaperPerSource(device),
            .pageOne = CanInsertBeforeFirstPage(device),
            .tabInAllSources = device.has(FeatureId::TabPaperInAllSources)};
}

std::optional<MessageId> FindCoverCollision(const DeviceRecord& device, const PdlPaperSettings& paper,
                                            PrintSide frontSide) {
    // Entry 0 alone picks the branch below, and for a sheet or a chapter no later entry is looked
    // at.
    const InsertSheetEntry& first = paper.insertSheets[0];
    const bool pageOne = GetInsertModes(device).pageOne;
    const bool bothSides = frontSide == PrintSide::Both;
    switch (first.kind) {
    case InsertKind::Sheet:
        if ((first.page == 2 && bothSides) || (pageOne && first.page == 1)) return MessageId::SheetCollidesWithCover;
        return std::nullopt;
    case InsertKind::Chapter:
        // A chapter whose print side is None may stand before page 2 even under a two-sided cover,
        // which a plain sheet may not. Before page 1 the print side makes no difference.
        if ((first.page == 2 && bothSides && first.printSide != PrintSide::None) || (pageOne && first.page == 1)) {
            return MessageId::ChapterCollidesWithCover;
        }
        return std::nullopt;
    default:
        // Either of the first two entries may be the tab that collides. Tabs at pages 2 and 3 go
        // with a one-sided cover, but the one at page 2 collides with a two-sided cover. Page 1
        // collides here whatever `pageOne` says.
        for (const InsertSheetEntry& entry : std::span(paper.insertSheets).first<2>()) {
            if (entry.kind == InsertKind::Tab && (entry.page == 1 || (entry.page == 2 && bothSides))) {
                return MessageId::TabCollidesWithCover;
            }
        }
        return std::nullopt;
    }
}

// For a two-sided cover the range matters only if it contains page 2: 1 to 2 and 2 to 5 collide,
// while 1 to 1 and 3 to 4 do not, unless page 1 is ruled out by itself.
std::optional<MessageId> FindInsertCollision(const DeviceRecord& device, const PdlPaperSettings& paper, InsertKind kind,
                                             PrintSide side, uint16_t first, uint16_t last) {
    // The stored cover side counts only while the cover is switched on, so this test has to come
    // before it is read.
    if (!paper.inserts.has(InsertFlag::FrontCover)) return std::nullopt;
    const auto coverSide = static_cast<PrintSide>(paper.frontCoverSide);
    // A cover printed on both sides takes the place of the second page as well.
    const bool coversSecondPage = coverSide == PrintSide::Both && last > 1 && first < 3;
    const bool beforeFirstPage = GetInsertModes(device).pageOne && coverSide != PrintSide::None && first == 1;
    switch (kind) {
    case InsertKind::Sheet:
        if (coversSecondPage || beforeFirstPage) return MessageId::SheetCollidesWithCover;
        return std::nullopt;
    case InsertKind::Chapter:
        if ((coversSecondPage && side != PrintSide::None) || beforeFirstPage)
            return MessageId::ChapterCollidesWithCover;
        return std::nullopt;
    case InsertKind::Tab:
        if (coverSide != PrintSide::None && (first == 1 || coversSecondPage)) return MessageId::TabCollidesWithCover;
        return std::nullopt;
    }
    return std::nullopt;
}

WantedPaper ReadWantedPaper(const DriverContext& context, std::string_view keyword) {
    const DriverDataRecord* driverData = context.core().driverData();
    const PaperSizeEntry* form = GetPaperSizeByKeyword(context, keyword);
    // `code` gets a value in every case, falling back to the default paper of the driver data and
    // then to A4, while `form` stays empty when the keyword has no entry.
    WantedPaper paper{.code = FindPaperCode(keyword).value_or(driverData ? driverData->defaultPaper : PaperCode::A4),
                      .form = form ? std::optional(form->code) : std::nullopt,
                      .standardSized = false};
    if (IsUserPaperKeyword(keyword) && paper.form)
        paper.standardSized = IsCustomPaperStandardSized(context, *paper.form);
    return paper;
}

WantedPaper DoubledSheetOf(const WantedPaper& paper, bool as11x17) {
    WantedPaper sheet = paper;
    sheet.code = GetDoubledPaperCode(paper.code, as11x17);
    // A missing form stays missing, so CanKeepSource goes on accepting the current source for the
    // doubled sheet as it did for the single one.
    if (paper.form) sheet.form = GetDoubledPaperCode(*paper.form, as11x17);
    return sheet;
}

bool CanKeepSource(const DriverContext& context, const WantedPaper& paper, PaperSource current) {
    return !paper.form || IsPaperSizeAvailableForSource(context, current, *paper.form);
}

PaperSource ChooseSourceFor(const DriverContext& context, const WantedPaper& paper, PaperSource current,
                            bool searchAnew) {
    if (!searchAnew && CanKeepSource(context, paper, current)) return current;
    // The search goes by `code` and not by `form`, and a user-defined paper with standard measures
    // is searched for as Letter.
    return FindSourceForPaperSize(context.device(), paper.standardSized ? PaperCode::Letter : paper.code);
}

const OptionRow* FindFeedingRow(const CmSvMulti& sources, PaperSource source) {
    for (const PaperSource candidate : {source, PaperSource::StackBypass, PaperSource::Auto}) {
        if (const OptionRow* row = sources.findByValue(candidate)) return row;
    }
    return nullptr;
}

}  // namespace velmo
