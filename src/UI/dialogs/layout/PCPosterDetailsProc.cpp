#include "UI/dialogs/layout/PCPosterDetailsProc.h"

#include "context/window/Bitmaps.h"
#include "devinfo/PosterPages.h"
#include "ids/FinishingDialogs.h"

namespace velmo {
namespace {

constexpr COLORREF kPictureBackground = RGB(0xFF, 0, 0xFF);

BitmapId PictureOf(const WorkingSettingsRecord& record) {
    switch (record.layout.posterSize) {
    case PosterSize::TwoByTwo: return bitmap::PosterTiles2x2;
    case PosterSize::ThreeByThree: return bitmap::PosterTiles3x3;
    case PosterSize::FourByFour: return bitmap::PosterTiles4x4;
    case PosterSize::OneByTwo:
        return record.dm.dmOrientation == DMORIENT_PORTRAIT ? bitmap::PosterTilesTwoPortrait
                                                            : bitmap::PosterTilesTwoLandscape;
    }
    return BitmapId::None;
}

}  // namespace

bool PCPosterDetailsProc::ValidateInput() {
    const PosterSettings& poster = settings().pdl.poster;
    const bool onPoster = (poster.chosenPages & GetPosterPageMask(settings().layout.posterSize)) != 0;
    if (!poster.flags.has(PosterFlag::ChosenPagesOnly) || onPoster) return CmSvProc::ValidateInput();
    ShowMessage(MessageId::NoPosterPageChosen);
    return false;
}

bool PCPosterDetailsProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    const bool drawn = CmSvProc::OnDrawItem(control, draw);
    if (control != control::PosterLayoutPicture) return drawn;
    if (const BitmapId picture = PictureOf(settings()); picture != BitmapId::None) {
        // As large as the screen makes the picture, which fills the box. The box is measured in the dialog's font,
        // which grows with the screen by other steps than pictures do, so where it comes out smaller the picture
        // shrinks to it rather than lose its lower edge.
        const RECT& box = draw.rcItem;
        DrawColorKeyedBitmap(context(), draw.hDC,
                             Placement::Contained(box.left, box.top, box.right - box.left, box.bottom - box.top),
                             picture, kPictureBackground);
    }
    return true;
}

}  // namespace velmo
