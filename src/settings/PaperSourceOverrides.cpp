/*
 * Puts one question, GetPaperSourceOverride, in two ways: for the finishing, with the orientation
 * of the pages and the staple position, and for the media, with the orientation of the sheet and
 * no staple position. HasPaperSourceOverride joins the two answers.
 */
#include "settings/PaperSourceOverrides.h"

#include <utility>

#include "device/source/PaperSourceOverride.h"

namespace velmo {
namespace {

/// The orientation of the sheet, which a layout of two, six or eight pages per sheet turns against that of the pages.
uint16_t SheetOrientation(const WorkingSettingsRecord& record) {
    const PagesPerSheet pages = record.layout.pagesPerSheet;
    const bool turned = record.page.layout == PageLayout::MultiplePages &&
                        (pages == PagesPerSheet::Two || pages == PagesPerSheet::Six || pages == PagesPerSheet::Eight);
    // Portrait pages, two per sheet, give a landscape sheet; at four per sheet the sheet stays
    // portrait. The page count is ignored unless the layout is MultiplePages.
    if (!turned) return static_cast<uint16_t>(record.dm.dmOrientation);
    return record.dm.dmOrientation == DMORIENT_PORTRAIT ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

}  // namespace

PaperSource GetPaperSourceOverrideByFinishing(const DriverContext& context) {
    const WorkingSettingsRecord& record = context.settings();
    return GetPaperSourceOverride(context.productClass(), record.finishing.flags.word(),
                                  static_cast<uint16_t>(record.dm.dmOrientation),
                                  std::to_underlying(record.finishing.staplePosition));
}

PaperSource GetPaperSourceOverrideByMedia(const DriverContext& context) {
    const WorkingSettingsRecord& record = context.settings();
    // The constant 0 takes the place of the staple position, so the position chosen has no
    // influence on this answer.
    return GetPaperSourceOverride(context.productClass(), record.finishing.flags.word(), SheetOrientation(record), 0);
}

bool HasPaperSourceOverride(const DriverContext& context) {
    return GetPaperSourceOverrideByMedia(context) != PaperSource::None ||
           GetPaperSourceOverrideByFinishing(context) != PaperSource::None;
}

}  // namespace velmo
