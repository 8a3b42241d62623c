/*
 * Draws bitmap resources at the area that a `Placement` works out, some of them through a mask,
 * and icons of an image list at a size scaled by DPI. The masked variants differ in where the
 * image and the mask come from, and meet in `DrawThroughMask`. They load the image afresh for each
 * call, because masking changes its pixels. A picture that cannot be loaded is left undrawn, and
 * only the icon function reports whether it succeeded.
 */
#include "context/window/Bitmaps.h"

#include <utility>

#include "base/Bytes.h"
#include "base/Handles.h"
#include "context/DriverContext.h"
#include "context/window/Scaling.h"

namespace velmo {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kMaxPaletteDepth = 8;

/// A bitmap in a memory device context of its own.
class Canvas {
public:
    Canvas(HDC target, UniqueBitmap bitmap)
        : bitmap_(std::move(bitmap)), dc_(CreateCompatibleDC(target)), selection_(dc_.get(), bitmap_.get()) {}

    explicit operator bool() const { return bitmap_ && dc_; }
    HDC dc() const { return dc_.get(); }

    SIZE size() const {
        BITMAP info{};
        GetObjectW(bitmap_.get(), sizeof(info), &info);
        return {info.bmWidth, info.bmHeight};
    }

private:
    // The order of these members matters. The bitmap and the device context must exist before the
    // selection is made, and destruction runs backwards, so the selection goes first and the
    // bitmap last. GDI does not delete a bitmap that is still selected.
    UniqueBitmap bitmap_;
    UniqueDc dc_;
    ScopedSelection selection_;
};

/// Copies all of `source`, which has the size `own`, onto `area`.
void Transfer(HDC target, const RECT& area, HDC source, SIZE own, DWORD operation) {
    const SIZE size{area.right - area.left, area.bottom - area.top};
    if (size.cx == own.cx && size.cy == own.cy) {
        BitBlt(target, area.left, area.top, own.cx, own.cy, source, 0, 0, operation);
    } else {
        StretchBlt(target, area.left, area.top, size.cx, size.cy, source, 0, 0, own.cx, own.cy, operation);
    }
}

/// Draws `image` where `mask` is black. The rest of `image` is blacked out on the way.
void DrawThroughMask(HDC target, const RECT& area, const Canvas& image, const Canvas& mask) {
    // The white and black of a monochrome source become the background and text colours of its destination.
    const SIZE own = image.size();
    // White mask pixels arrive as black and black ones as white, so the AND clears the image where
    // the mask is white and keeps it elsewhere. The mask is read at the image's size and has to be
    // at least that large.
    SetBkColor(image.dc(), kBlack);
    SetTextColor(image.dc(), kWhite);
    BitBlt(image.dc(), 0, 0, own.cx, own.cy, mask.dc(), 0, 0, SRCAND);

    const int oldMode = SetBkMode(target, OPAQUE);
    const COLORREF oldBackground = SetBkColor(target, kWhite);
    const COLORREF oldText = SetTextColor(target, kBlack);
    // With the colours now the other way round, the AND keeps the target under white mask pixels
    // and blackens it under black ones. The OR then adds the image to the blackened part, while
    // the cleared part of the image leaves the rest as it was.
    Transfer(target, area, mask.dc(), own, SRCAND);
    Transfer(target, area, image.dc(), own, SRCPAINT);
    SetTextColor(target, oldText);
    SetBkColor(target, oldBackground);
    SetBkMode(target, oldMode);
}

bool NeedsPalette(HDC target) {
    const WindowDc screen;
    // A palette matters only where pixels are indices, so the screen must have at most 8 bits a
    // pixel and the target must support palettes.
    return GetDeviceCaps(screen.get(), BITSPIXEL) * GetDeviceCaps(screen.get(), PLANES) <= kMaxPaletteDepth &&
           (GetDeviceCaps(target, RASTERCAPS) & RC_PALETTE) != 0;
}

size_t PixelOffset(const BITMAPINFOHEADER& header) {
    size_t colours = header.biClrUsed;
    // A colour count of 0 stands for a full table up to 8 bits a pixel, and for no table above
    // that. A 4-bit bitmap with a 40-byte header then has its pixels at 40 + 16 * 4 = 104.
    if (colours == 0 && header.biBitCount <= kMaxPaletteDepth) colours = size_t{1} << header.biBitCount;
    return header.biSize + colours * sizeof(RGBQUAD);
}

}  // namespace

RECT Placement::areaOn(HDC target, SIZE own) const {
    if (fitted_ && scaled_ && size_) {
        const SIZE wanted = ScaleByDpi(target, own);
        // The DPI size is taken only if it fits: 16 by 16 in a box of 32 by 32 is centred 8 in
        // from the corner. A larger one goes on to the fitting below and is shrunk to the box.
        if (wanted.cx <= size_->cx && wanted.cy <= size_->cy) {
            const POINT corner{origin_.x + (size_->cx - wanted.cx) / 2, origin_.y + (size_->cy - wanted.cy) / 2};
            return {corner.x, corner.y, corner.x + wanted.cx, corner.y + wanted.cy};
        }
    }
    if (fitted_ && size_ && own.cx > 0 && own.cy > 0) {
        // The side that meets the box first sets the scale.
        const bool byWidth = int64_t{size_->cx} * own.cy <= int64_t{size_->cy} * own.cx;
        // A picture of 200 by 100 in a box of 100 by 100 is bound by the width, as 100 * 100 <=
        // 100 * 200. It becomes 100 by 50 and is centred 25 down.
        const SIZE fitted = byWidth ? SIZE{size_->cx, static_cast<LONG>(int64_t{size_->cx} * own.cy / own.cx)}
                                    : SIZE{static_cast<LONG>(int64_t{size_->cy} * own.cx / own.cy), size_->cy};
        const POINT corner{origin_.x + (size_->cx - fitted.cx) / 2, origin_.y + (size_->cy - fitted.cy) / 2};
        return {corner.x, corner.y, corner.x + fitted.cx, corner.y + fitted.cy};
    }
    // This is reached without fitting, or when there is no box or no picture size to fit. Scaling
    // by DPI then outranks a given size.
    const SIZE size = scaled_ ? ScaleByDpi(target, own) : size_.value_or(own);
    return {origin_.x, origin_.y, origin_.x + size.cx, origin_.y + size.cy};
}

void DrawBitmapResource(DriverContext& context, HDC target, Placement placement, BitmapId bitmap) {
    if (const Canvas image(target, context.resources().LoadResourceBitmap(bitmap)); image) {
        Transfer(target, placement.areaOn(target, image.size()), image.dc(), image.size(), SRCCOPY);
    }
}

void DrawDibResourceWithPalette(DriverContext& context, HDC target, Placement placement, BitmapId bitmap,
                                HPALETTE palette) {
    const ByteView dib = context.resources().GetResourceData(std::to_underlying(bitmap), RT_BITMAP);
    const auto header = LoadAt<BITMAPINFOHEADER>(dib);
    // A bitmap resource has no file header, so the data begin with the info header. Data that end
    // before the first pixel are refused, which the index into `dib` below relies on.
    if (!header || PixelOffset(*header) >= dib.size()) return;

    HPALETTE previous = nullptr;
    if (palette != nullptr && NeedsPalette(target)) {
        // The palette has to be selected and realized before the pixels are drawn, because their
        // colours are matched to it at that moment.
        previous = SelectPalette(target, palette, FALSE);
        RealizePalette(target);
    }
    const RECT area = placement.areaOn(target, {header->biWidth, header->biHeight});
    StretchDIBits(target, area.left, area.top, area.right - area.left, area.bottom - area.top, 0, 0, header->biWidth,
                  header->biHeight, &dib[PixelOffset(*header)], reinterpret_cast<const BITMAPINFO*>(dib.data()),
                  DIB_RGB_COLORS, SRCCOPY);
    if (previous != nullptr) SelectPalette(target, previous, FALSE);
}

void DrawMaskedBitmap(DriverContext& context, HDC target, Placement placement, MaskedBitmap picture,
                      std::optional<int> backgroundColour) {
    const Canvas image(target, context.resources().LoadResourceBitmap(picture.image));
    const Canvas mask(target, context.resources().LoadResourceBitmap(picture.mask));
    if (!image || !mask) return;

    const RECT area = placement.areaOn(target, image.size());
    // The fill comes first, so the colour shows wherever the mask leaves the target alone. The
    // value is the index of a system colour, whose brush belongs to the system and is not deleted
    // here.
    if (backgroundColour) FillRect(target, &area, GetSysColorBrush(*backgroundColour));
    DrawThroughMask(target, area, image, mask);
}

void DrawPaletteMaskedBitmap(DriverContext& context, HDC target, Placement placement, MaskedBitmap picture,
                             HPALETTE palette) {
    const Canvas image(target, context.resources().LoadResourceBitmap(picture.image));
    const Canvas mask(target, context.resources().LoadResourceBitmap(picture.mask));
    if (!image || !mask) return;

    // The image is drawn again over its loaded copy, this time with the palette. That has to
    // happen before the masking, which blacks out part of the image.
    DrawDibResourceWithPalette(context, image.dc(), Placement::At(0, 0), picture.image, palette);
    DrawThroughMask(target, placement.areaOn(target, image.size()), image, mask);
}

void DrawColorKeyedBitmap(DriverContext& context, HDC target, Placement placement, BitmapId bitmap, COLORREF key) {
    const Canvas image(target, context.resources().LoadResourceBitmap(bitmap));
    if (!image) return;
    const SIZE own = image.size();
    const Canvas mask(target, UniqueBitmap(CreateBitmap(own.cx, own.cy, 1, 1, nullptr)));
    if (!mask) return;

    // Copied to a monochrome bitmap, the pixels of the background colour become white and all others black.
    SetBkColor(image.dc(), key);
    BitBlt(mask.dc(), 0, 0, own.cx, own.cy, image.dc(), 0, 0, SRCCOPY);
    // Pixels of the key colour are white in the mask, so the target shows through there.
    DrawThroughMask(target, placement.areaOn(target, own), image, mask);
}

bool DrawImageListIconScaled(HIMAGELIST images, int index, HDC target, int x, int y) {
    int width = 0;
    int height = 0;
    if (images == nullptr || !ImageList_GetIconSize(images, &width, &height)) return false;

    // An image list resizes the icons that are added to it.
    const SIZE size = ScaleByDpi(target, {width, height});
    const UniqueImageList scaled(ImageList_Create(size.cx, size.cy, ILC_COLOR32 | ILC_MASK, 1, 0));
    const UniqueIcon icon(ImageList_GetIcon(images, index, ILD_TRANSPARENT));
    // The temporary list starts empty, so a successful add answers index 0, the one drawn next; a
    // failed add answers -1.
    return scaled && icon && ImageList_AddIcon(scaled.get(), icon.get()) == 0 &&
           ImageList_Draw(scaled.get(), 0, target, x, y, ILD_TRANSPARENT);
}

}  // namespace velmo
