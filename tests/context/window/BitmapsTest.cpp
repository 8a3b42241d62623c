/*
 * Draws tiny pictures onto a row of five pixels and reads the row back. The Target fixture
 * redirects LoadImageW, so the drawing code gets its bitmaps from LoadTinyPicture by id. Each
 * check compares the whole row, which also catches pixels painted outside the picture. The last
 * case needs no fixture, since it only computes rectangles.
 */
#include "context/window/Bitmaps.h"

#include "base/Module.h"
#include "support/ImportRedirect.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kGround = RGB(10, 20, 200);
constexpr BitmapId kRedAndGreen{1};
constexpr BitmapId kLeftOnly{2};

/// Stands in for the resource modules, with pictures of two pixels.
HANDLE WINAPI LoadTinyPicture(HINSTANCE, LPCWSTR name, UINT, int, int, UINT) {
    // Pixels of 32 bits hold red in the high byte, 0xRRGGBB, the reverse of a COLORREF; 0xFF0000
    // is what GetPixel reports as RGB(255, 0, 0).
    constexpr uint32_t kColours[] = {0xFF0000, 0x00FF00};
    // One bit per pixel from the top bit down, in rows padded to 16 bits: the left pixel is 0,
    // black, and the right one 1, white.
    constexpr uint8_t kMask[] = {0b0100'0000, 0};
    if (name == MAKEINTRESOURCEW(kRedAndGreen)) return CreateBitmap(2, 1, 1, 32, kColours);
    return name == MAKEINTRESOURCEW(kLeftOnly) ? CreateBitmap(2, 1, 1, 1, kMask) : nullptr;
}

// The order of the members matters. The surface and the DC must exist before the selection, and
// the selection is destroyed first, because GDI does not delete a bitmap that is still selected.
struct Target {
    Target() {
        for (int x = 0; x < 5; ++x) SetPixel(dc.get(), x, 0, kGround);
    }

    std::vector<COLORREF> pixels() const {
        std::vector<COLORREF> row;
        for (int x = 0; x < 5; ++x) row.push_back(GetPixel(dc.get(), x, 0));
        return row;
    }

    TestPrinter printer;
    std::unique_ptr<DriverContext> context = MakeTestContext(printer, kPlainRequest);
    ImportRedirect pictures{ModuleHandle(), "LoadImageW", LoadTinyPicture};
    UniqueBitmap surface{CreateBitmap(5, 1, 1, 32, nullptr)};
    UniqueDc dc{CreateCompatibleDC(nullptr)};
    ScopedSelection selection{dc.get(), surface.get()};
};

TEST_CASE_FIXTURE(Target, "a masked picture leaves the ground where its mask is white, and the target's colours") {
    // GDI paints a one-bit bitmap on a colour DC in the DC's text and background colours. These
    // odd ones would tint the result if the drawing relied on them, and the checks below show that
    // they are put back.
    SetTextColor(dc.get(), kGreen);
    SetBkColor(dc.get(), kRed);
    // No picture has id 3, so the mask fails to load, and then nothing at all may be drawn.
    DrawMaskedBitmap(*context, dc.get(), Placement::At(1, 0), {kRedAndGreen, BitmapId{3}});
    CHECK(pixels() == std::vector<COLORREF>(5, kGround));

    DrawMaskedBitmap(*context, dc.get(), Placement::At(1, 0), {kRedAndGreen, kLeftOnly});
    CHECK(pixels() == std::vector{kGround, kRed, kGround, kGround, kGround});
    CHECK(GetTextColor(dc.get()) == kGreen);
    CHECK(GetBkColor(dc.get()) == kRed);

    const COLORREF fill = GetSysColor(COLOR_WINDOW);
    DrawMaskedBitmap(*context, dc.get(), Placement::Stretched(0, 0, 4, 1), {kRedAndGreen, kLeftOnly}, COLOR_WINDOW);
    // Two pixels stretched over four: the left half is red, the right half takes the fill instead
    // of the ground, and the fifth pixel lies outside the box.
    CHECK(pixels() == std::vector{kRed, kRed, fill, fill, kGround});
}

TEST_CASE_FIXTURE(Target, "a colour-keyed picture leaves the ground where it has the key colour") {
    DrawColorKeyedBitmap(*context, dc.get(), Placement::At(0, 0), kRedAndGreen, kRed);
    DrawColorKeyedBitmap(*context, dc.get(), Placement::At(3, 0), kRedAndGreen, RGB(1, 2, 3));
    CHECK(pixels() == std::vector{kGround, kGreen, kGround, kRed, kGreen});
}

TEST_CASE("a fitted picture keeps its proportions and stands in the middle of its box") {
    const auto area = [](Placement placement, SIZE own) {
        const RECT r = placement.areaOn(nullptr, own);
        return std::vector<LONG>{r.left, r.top, r.right, r.bottom};
    };
    // Height is the tighter limit: 150 * 62 / 176 gives 52 after truncation, and (100 - 52) / 2
    // leaves 24 at the left, so the picture runs from 24 to 76.
    CHECK(area(Placement::Fitted(0, 0, 100, 62), {150, 176}) == std::vector<LONG>{24, 0, 76, 62});
    CHECK(area(Placement::Fitted(10, 20, 40, 100), {2, 1}) == std::vector<LONG>{10, 60, 50, 80});
    // A picture without a size fills the box.
    CHECK(area(Placement::Fitted(10, 20, 40, 100), {0, 0}) == std::vector<LONG>{10, 20, 50, 120});
}

}  // namespace
}  // namespace velmo
