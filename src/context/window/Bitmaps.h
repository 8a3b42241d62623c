#pragma once

#include <optional>

#include "base/ResourceIds.h"
#include "base/Windows.h"

// Drawing the pictures of the resource modules. A picture that cannot be loaded draws nothing, and the target's
// colours, background mode and palette are left as they were.

namespace velmo {

class DriverContext;

/// Where a picture goes on its target, and how large.
class Placement {
public:
    /// At the picture's own size.
    static constexpr Placement At(int x, int y) { return {{x, y}, std::nullopt, false}; }
    /// At its own size on a 96 dpi target, and larger in proportion on a finer one.
    static constexpr Placement Scaled(int x, int y) { return {{x, y}, std::nullopt, true}; }
    static constexpr Placement Stretched(int x, int y, int width, int height) {
        return {{x, y}, SIZE{width, height}, false};
    }
    /// As large as the box takes without changing the picture's proportions, in the box's centre.
    static constexpr Placement Fitted(int x, int y, int width, int height) {
        return {{x, y}, SIZE{width, height}, false, true};
    }
    /// In the box's centre, as `Scaled` makes it, and smaller in proportion where the box is too small for that.
    static constexpr Placement Contained(int x, int y, int width, int height) {
        return {{x, y}, SIZE{width, height}, true, true};
    }

    /// The rectangle that a picture of size `own` covers on `target`.
    RECT areaOn(HDC target, SIZE own) const;

private:
    constexpr Placement(POINT origin, std::optional<SIZE> size, bool scaled, bool fitted = false)
        : origin_(origin), size_(size), scaled_(scaled), fitted_(fitted) {}

    POINT origin_;
    std::optional<SIZE> size_;
    bool scaled_;
    bool fitted_;
};

/// An image and the monochrome bitmap that is black where the image is drawn and white where the background stays.
struct MaskedBitmap {
    BitmapId image = BitmapId::None;
    BitmapId mask = BitmapId::None;
};

void DrawBitmapResource(DriverContext& context, HDC target, Placement placement, BitmapId bitmap);

/// Draws from the resource's own pixels. On a screen of 256 colours or fewer, `palette` (which may be null) is in
/// force meanwhile.
void DrawDibResourceWithPalette(DriverContext& context, HDC target, Placement placement, BitmapId bitmap,
                                HPALETTE palette);

/// With a `backgroundColour`, an index for `GetSysColor`, the picture's rectangle is filled first.
void DrawMaskedBitmap(DriverContext& context, HDC target, Placement placement, MaskedBitmap picture,
                      std::optional<int> backgroundColour = std::nullopt);

/// `DrawMaskedBitmap` with the colours that `DrawDibResourceWithPalette` gives the image.
void DrawPaletteMaskedBitmap(DriverContext& context, HDC target, Placement placement, MaskedBitmap picture,
                             HPALETTE palette);

/// The ground of the pictures that have no mask: magenta, which none of them draws with.
inline constexpr COLORREF kPictureKey = RGB(255, 0, 255);

/// Leaves the target as it is wherever the bitmap has the colour `key`.
void DrawColorKeyedBitmap(DriverContext& context, HDC target, Placement placement, BitmapId bitmap, COLORREF key);

/// Draws one picture of an image list, scaled to the target's resolution. False when nothing was drawn.
bool DrawImageListIconScaled(HIMAGELIST images, int index, HDC target, int x, int y);

}  // namespace velmo
