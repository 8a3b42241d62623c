#include "context/Units.h"

#include "base/Windows.h"

namespace velmo {
namespace {

bool TurnsSheet(PagesPerSheet pages) {
    return pages == PagesPerSheet::Two || pages == PagesPerSheet::Six || pages == PagesPerSheet::Eight;
}

short Turned(short orientation) {
    return orientation == DMORIENT_PORTRAIT ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

}  // namespace

short GetEffectiveOrientation(PageLayout layout, PagesPerSheet pages, short orientation) {
    const bool turns = layout == PageLayout::Booklet || (layout == PageLayout::MultiplePages && TurnsSheet(pages));
    return turns ? Turned(orientation) : orientation;
}

short GetEffectiveOrientationByFlags(PagesPerSheet pages, Flags<BookletFlag> booklet, short orientation) {
    return booklet.has(BookletFlag::MultiplePages) && TurnsSheet(pages) ? Turned(orientation) : orientation;
}

}  // namespace velmo
