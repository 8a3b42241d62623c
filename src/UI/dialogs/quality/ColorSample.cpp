/*
 * Draws a sample picture with its colours changed as the chosen adjustment would change them. A
 * drawing request takes a bitmap resource, checks its layout, gathers its colours as red, green
 * and blue triplets, has the conversion module change them and puts them back into a copy, from
 * which a device bitmap is made and stretched onto the target. Gathering and scattering must walk
 * the bitmap in the same order, as only its position ties a triplet to its place. The picture ids
 * come from parallel tables, indexed by the adjusted objects or by the kind of sample.
 */
#include "UI/dialogs/quality/ColorSample.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "context/DriverContext.h"
#include "ids/ColorAdjustment.h"

namespace velmo {
namespace {

/// A packed bitmap as the resource holds it: header, colour table, pixels. Empty when the bytes do not hold one
/// that this can convert.
struct PackedBitmap {
    BITMAPINFOHEADER header;
    size_t colorTableOffset;
    size_t colorCount;
    size_t pixelOffset;
    size_t stride;
};

// A used count of 0 stands for the full table of the bit depth, so an 8-bit picture without a
// count has 256 entries. For 24 bits a count of 0 means no table, but any other count still has to
// be skipped to reach the pixels.
size_t ColorTableLength(const BITMAPINFOHEADER& header) {
    if (header.biClrUsed != 0) return header.biClrUsed;
    switch (header.biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

std::optional<PackedBitmap> ReadPackedBitmap(std::span<const std::byte> bytes) {
    PackedBitmap bitmap{};
    if (bytes.size() < sizeof(BITMAPINFOHEADER)) return std::nullopt;
    std::memcpy(&bitmap.header, bytes.data(), sizeof(BITMAPINFOHEADER));
    const BITMAPINFOHEADER& header = bitmap.header;
    // A negative height marks a top-down bitmap and is allowed, but INT32_MIN is ruled out before
    // std::abs, which cannot represent its positive value. The limit on the sides keeps the later
    // products small: at 24 bits the largest picture takes 49152 * 16384 bytes, which fits in 32
    // bits.
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biSize > bytes.size() || header.biWidth <= 0 ||
        header.biHeight == 0 || header.biHeight == INT32_MIN || header.biCompression != BI_RGB ||
        header.biWidth > 0x4000 || std::abs(header.biHeight) > 0x4000) {
        return std::nullopt;
    }
    const int bits = header.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return std::nullopt;

    bitmap.colorTableOffset = header.biSize;
    bitmap.colorCount = ColorTableLength(header);
    bitmap.pixelOffset = bitmap.colorTableOffset + bitmap.colorCount * sizeof(RGBQUAD);
    // Each row is padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 gives 4, and the stride is 16 bytes for 15 bytes of colour.
    bitmap.stride = ((static_cast<size_t>(header.biWidth) * bits + 31) / 32) * 4;
    const size_t pixelBytes = bitmap.stride * static_cast<size_t>(std::abs(header.biHeight));
    // The offset is compared with the size first, since the subtraction is unsigned and would wrap
    // for pixels that start past the end.
    if (bitmap.colorCount > 256 || bitmap.pixelOffset > bytes.size() ||
        bytes.size() - bitmap.pixelOffset < pixelBytes) {
        return std::nullopt;
    }
    return bitmap;
}

/// The colours to convert: the colour table of a palette picture, else every pixel. As red, green, blue.
std::vector<uint8_t> GatherEntries(const PackedBitmap& bitmap, std::span<const std::byte> bytes) {
    std::vector<uint8_t> triplets;
    const auto at = [&](size_t offset) { return std::to_integer<uint8_t>(bytes[offset]); };
    // The pixels of a palette picture are only indices into the table, so converting the table
    // recolours the whole picture with at most 256 conversions.
    if (bitmap.header.biBitCount <= 8) {
        for (size_t i = 0; i < bitmap.colorCount; ++i) {
            const size_t entry = bitmap.colorTableOffset + i * sizeof(RGBQUAD);
            // The bytes lie as blue, green, red, so they are turned round here and turned back in
            // ScatterEntries.
            triplets.insert(triplets.end(), {at(entry + 2), at(entry + 1), at(entry)});
        }
        return triplets;
    }
    const auto height = static_cast<size_t>(std::abs(bitmap.header.biHeight));
    for (size_t row = 0; row < height; ++row) {
        for (size_t column = 0; column < static_cast<size_t>(bitmap.header.biWidth); ++column) {
            const size_t pixel = bitmap.pixelOffset + row * bitmap.stride + column * 3;
            triplets.insert(triplets.end(), {at(pixel + 2), at(pixel + 1), at(pixel)});
        }
    }
    return triplets;
}

// The reverse of GatherEntries: it expects as many triplets as that returned for the same bitmap,
// in the same order, and runs through them without a check. The padding at the end of each row is
// left as it was.
void ScatterEntries(const PackedBitmap& bitmap, std::span<const uint8_t> triplets, std::span<std::byte> bytes) {
    const auto put = [&](size_t offset, uint8_t value) { bytes[offset] = std::byte{value}; };
    size_t next = 0;
    if (bitmap.header.biBitCount <= 8) {
        for (size_t i = 0; i < bitmap.colorCount; ++i, next += 3) {
            const size_t entry = bitmap.colorTableOffset + i * sizeof(RGBQUAD);
            put(entry, triplets[next + 2]);
            put(entry + 1, triplets[next + 1]);
            put(entry + 2, triplets[next]);
            put(entry + 3, 0);
        }
        return;
    }
    const auto height = static_cast<size_t>(std::abs(bitmap.header.biHeight));
    for (size_t row = 0; row < height; ++row) {
        for (size_t column = 0; column < static_cast<size_t>(bitmap.header.biWidth); ++column, next += 3) {
            const size_t pixel = bitmap.pixelOffset + row * bitmap.stride + column * 3;
            put(pixel, triplets[next + 2]);
            put(pixel + 1, triplets[next + 1]);
            put(pixel + 2, triplets[next]);
        }
    }
}

/// The bitmap of the copy, converted; or of the resource's own bytes when the conversion cannot be had.
UniqueBitmap CreateSampleBitmap(HDC target, const ColorConversion* conversion, const SampleDrawRequest& request,
                                std::span<const std::byte> resource) {
    const auto bitmap = ReadPackedBitmap(resource);
    if (!bitmap) return {};
    std::vector<std::byte> copy(resource.begin(), resource.end());
    if (conversion != nullptr) {
        std::vector<uint8_t> triplets = GatherEntries(*bitmap, copy);
        if (conversion->Convert(request.values, request.monochrome, triplets)) {
            ScatterEntries(*bitmap, triplets, copy);
        } else {
            std::ranges::copy(resource, copy.begin());
        }
    }
    const auto* info = reinterpret_cast<const BITMAPINFO*>(copy.data());
    // CBM_INIT fills the new bitmap from the pixels at once, so the copy may go when this returns.
    return UniqueBitmap(
        CreateDIBitmap(target, &info->bmiHeader, CBM_INIT, copy.data() + bitmap->pixelOffset, info, DIB_RGB_COLORS));
}

/// The pictures of one kind of sample: for a document, by the objects adjusted, in the order of `AdjustedObjects`.
struct SamplePictures {
    BitmapId colour;
    BitmapId grey;
};

constexpr SamplePictures kDocumentSamples[] = {
    {bitmap::SampleImages, bitmap::SampleImagesGrey},
    {bitmap::SampleGraphics, bitmap::SampleGraphicsGrey},
    {bitmap::SampleText, bitmap::SampleTextGrey},
    {bitmap::SampleImagesGraphics, bitmap::SampleImagesGraphicsGrey},
    {bitmap::SampleImagesText, bitmap::SampleImagesTextGrey},
    {bitmap::SampleGraphicsText, bitmap::SampleGraphicsTextGrey},
    {bitmap::SampleAllObjects, bitmap::SampleAllObjectsGrey},
};
// Indexed by the sample kind less 2, so kinds 2, 3 and 4 take these rows in order. kOtherMarkers
// must keep the same order, or the marker would not belong to the sample shown.
constexpr SamplePictures kOtherSamples[] = {
    {bitmap::SamplePhoto, bitmap::SamplePhotoGrey},
    {bitmap::SampleBusinessGraphics, bitmap::SampleBusinessGraphicsGrey},
    {bitmap::SampleChart, bitmap::SampleChartGrey},
};
constexpr SamplePictures kDocumentMarkers[] = {
    {bitmap::MarkerImages, bitmap::MarkerImagesGrey},
    {bitmap::MarkerGraphics, bitmap::MarkerGraphicsGrey},
    {bitmap::MarkerText, bitmap::MarkerTextGrey},
    {bitmap::MarkerImagesGraphics, bitmap::MarkerImagesGraphicsGrey},
    {bitmap::MarkerImagesText, bitmap::MarkerImagesTextGrey},
    {bitmap::MarkerGraphicsText, bitmap::MarkerGraphicsTextGrey},
    {bitmap::MarkerAllObjects, bitmap::MarkerAllObjectsGrey},
};
constexpr SamplePictures kOtherMarkers[] = {
    {bitmap::MarkerPhoto, bitmap::MarkerPhotoGrey},
    {bitmap::MarkerBusinessGraphics, bitmap::MarkerBusinessGraphicsGrey},
    {bitmap::MarkerChart, bitmap::MarkerChartGrey},
};

/// Images alone, graphics, text, images and graphics, images and text, graphics and text, all (or none).
size_t AdjustedObjects(const ColorSettings& color) {
    const bool unavailable = std::ranges::any_of(
        color.objects, [](const ObjectColor& object) { return object.matching == MatchingState::Soravin; });
    if (unavailable) return 6;
    const bool images = color.adjustImages != 0, graphics = color.adjustGraphics != 0, text = color.adjustText != 0;
    if (images && !graphics && !text) return 0;
    if (!images && graphics && !text) return 1;
    if (!images && !graphics && text) return 2;
    if (images && graphics && !text) return 3;
    if (images && !graphics && text) return 4;
    if (!images && graphics && text) return 5;
    return 6;
}

BitmapId PictureOf(std::span<const SamplePictures> documents, std::span<const SamplePictures> others,
                   const ColorSettings& color, uint32_t sampleKind, bool colorOutput) {
    const SamplePictures* pictures = nullptr;
    // Kind 0, when the page has not chosen yet, is treated like kind 1. Taking both here also
    // keeps the unsigned subtraction below from wrapping; kind 5 gives 3, which is past the three
    // rows, and so no picture.
    if (sampleKind <= 1) {
        pictures = &documents[AdjustedObjects(color)];
    } else if (sampleKind - 2 < others.size()) {
        pictures = &others[sampleKind - 2];
    }
    if (pictures == nullptr) return BitmapId::None;
    return colorOutput ? pictures->colour : pictures->grey;
}

}  // namespace

BitmapId GetSamplePictureId(const ColorSettings& color, uint32_t sampleKind, bool colorOutput) {
    return PictureOf(kDocumentSamples, kOtherSamples, color, sampleKind, colorOutput);
}

BitmapId GetMarkerPictureId(const ColorSettings& color, uint32_t sampleKind, bool colorOutput) {
    return PictureOf(kDocumentMarkers, kOtherMarkers, color, sampleKind, colorOutput);
}

std::unique_ptr<ColorConversion> ColorConversion::Open(DriverContext& context) {
    auto library = LoadColourConversionLibrary(context);
    if (!library) return nullptr;

    const DriverDataRecord& data = context.driverData();
    const std::string name = WideToAnsi(data.modelName).substr(0, 63);
    const uint64_t handle =
        CallEntry<ColourConversionLibrary::Start>(library->start, name.c_str(), data.baseColorSpace);
    // Handle 0 means that the module did not start. No ColorConversion is made then, so its
    // destructor does not end a conversion that was not begun.
    if (handle == 0) return nullptr;
    CallEntry<ColourConversionLibrary::SetDefaultForDisplay>(library->setDefaultForDisplay, handle);
    return std::make_unique<ColorConversion>(std::move(*library), handle);
}

// The body runs before the members are destroyed, so the module is still held in library_ while
// its conversion is ended.
ColorConversion::~ColorConversion() {
    CallEntry<ColourConversionLibrary::End>(library_.end, handle_);
}

// The values are set anew on each call and kept by the module under the handle, so one
// ColorConversion can serve samples with different adjustments.
bool ColorConversion::Convert(const AdjustValues& doubled, bool monochrome, std::span<uint8_t> triplets) const {
    const auto setPair = [this](FARPROC function, int32_t first, int32_t second) {
        return CallEntry<ColourConversionLibrary::SetPair>(function, handle_, static_cast<int16_t>(first),
                                                           static_cast<int16_t>(second)) != FALSE;
    };
    if (!setPair(library_.setColour, doubled.x, doubled.y) ||
        !setPair(library_.setLightnessAndContrast, doubled.l, doubled.c)) {
        return false;
    }
    const auto count = static_cast<uint32_t>(triplets.size() / 3);
    if (!monochrome) {
        return CallEntry<ColourConversionLibrary::ConvertLine>(library_.convertRgbLine, handle_, triplets.data(),
                                                               count) != FALSE;
    }
    // Grey is converted in a buffer of its own, one byte per triplet, so a refusal leaves the
    // caller's triplets as they were.
    std::vector<uint8_t> grey(count);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t red = triplets[i * 3], green = triplets[i * 3 + 1], blue = triplets[i * 3 + 2];
        // The weights add up to 200, so white stays 255 and the result fits a byte; pure red gives
        // 58 * 255 / 200, cut to 73.
        grey[i] = static_cast<uint8_t>((58 * red + 121 * green + 21 * blue) / 200);
    }
    if (CallEntry<ColourConversionLibrary::ConvertLine>(library_.convertGreyLine, handle_, grey.data(), count) ==
        FALSE) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) std::fill_n(triplets.begin() + static_cast<ptrdiff_t>(i * 3), 3, grey[i]);
    return true;
}

void DrawAdjustedSample(DriverContext& context, const ColorConversion* conversion, const SampleDrawRequest& request) {
    const ByteView resource = context.resources().GetResourceData(std::to_underlying(request.picture), RT_BITMAP);
    const UniqueBitmap bitmap = CreateSampleBitmap(request.target, conversion, request, resource);
    if (!bitmap) return;

    BITMAP shape{};
    GetObjectW(bitmap.get(), sizeof(shape), &shape);
    const UniqueDc memory(CreateCompatibleDC(request.target));
    const ScopedSelection selection(memory.get(), bitmap.get());
    // Each side falls back by itself: a size of 0 by 50 draws a picture of 200 by 100 at 200 by
    // 50.
    const int width = request.size.cx > 0 ? request.size.cx : shape.bmWidth;
    const int height = request.size.cy > 0 ? request.size.cy : shape.bmHeight;
    // When the picture is shrunk, this mode drops surplus rows and columns rather than combining
    // them, which keeps the converted colours from being mixed.
    SetStretchBltMode(request.target, COLORONCOLOR);
    StretchBlt(request.target, request.origin.x, request.origin.y, width, height, memory.get(), 0, 0, shape.bmWidth,
               shape.bmHeight, SRCCOPY);
}

}  // namespace velmo
