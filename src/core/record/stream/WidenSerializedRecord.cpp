/*
 * Rebuilds an ANSI record as a wide one, so that the reader of wide records can take it. The tag
 * stream is copied unchanged, and its types steer the widening of the data stream: texts,
 * coordinates and unsigned values grow, the rest is copied. The PCL6 data follows byte for byte,
 * and the header is put in place last, when the length of the core's data is known. After the wide
 * record has been read, AdjustWidenedRecord corrects values in the working form.
 */
#include <algorithm>
#include <array>
#include <cstddef>

#include "base/Text.h"
#include "core/record/stream/RecordFields.h"
#include "core/record/stream/RecordReaders.h"
#include "core/record/stream/SerializedHeader.h"

namespace velmo {
namespace {

// A higher tag ends the core's sections, and the walk over the tags stops there.
constexpr uint8_t kLastSectionTag = 100;

/// The colour settings as 16-bit drivers stored them: only the half of each ObjectColor that the variant uses.
struct AnsiColorBlock {
    ColorVariant variant;
    std::byte objects[3][32];  // images, graphics, text
    std::byte options[7];      // ColorSettings::adjustImages onwards
    std::byte unused[25];
};
// The block is read by copying, so this size is what the stream advances by: 2 + 96 + 7 + 25
// bytes.
static_assert(sizeof(AnsiColorBlock) == 130);

ByteView Range(ByteView bytes, size_t begin, size_t end) {
    return bytes.subspan(begin, end - begin);
}

// Leaves coreLength at 0 for the caller to set after widening. The extension length stays 0 too,
// as records with such a part are refused earlier.
SerializedHeader WidenHeader(const AnsiSerializedHeader& ansi, size_t recordSize) {
    SerializedHeader wide{};
    wide.dm = WidenPublicPart(ansi.publicPart, recordSize);
    std::ranges::copy(ansi.signature, wide.header.signature);
    wide.header.workingSize = ansi.workingSize;
    wide.header.reserved232 = ansi.reserved232;
    wide.header.reserved236 = ansi.reserved236;
    wide.header.flags = ansi.flags;
    wide.header.version = ansi.version;
    wide.header.pdlLength = ansi.pdlLength;
    wide.header.dataFileStamp = ansi.dataFileStamp;
    wide.header.language = ansi.language;
    wide.header.familyNumber = ansi.familyNumber;
    AnsiToWideBounded(wide.header.modelName, FieldText(ansi.modelName));
    // Marks the streams as wide; the flags of the ANSI record are not carried over.
    wide.streamFlags = kWideStreams;
    wide.sectionMask = ansi.sectionMask;
    wide.tagCount = ansi.tagCount;
    wide.pdlTagCount = ansi.pdlTagCount;
    wide.extensionTagCount = ansi.extensionTagCount;
    return wide;
}

/// Widens the data stream by the types that the tag stream gives.
class DataWidener {
public:
    DataWidener(ByteView tags, ByteView ansiData, MutableByteView wideData)
        : tags_(tags), ansi_(ansiData), wide_(wideData) {}

    bool ok() const { return tags_.ok() && ansi_.ok() && wide_.ok(); }
    size_t written() const { return wide_.position(); }

    void WidenSections() {
        while (ok() && !tags_.atEnd()) {
            const auto tag = tags_.Read<uint8_t>();
            if (tag == kEndOfGroup || tag > kLastSectionTag) return;
            tags_.Skip(sizeof(WireType));
            // This section has no member tags and no kEndOfGroup, so the group walk would misread
            // the next section's tags.
            if (SectionTag{tag} == SectionTag::OldColor) {
                WidenColorBlock();
            } else {
                WidenTagStreamGroup();
            }
        }
    }

    void Copy(size_t size) { wide_.WriteBytes(ansi_.Take(size)); }

private:
    // Counts the nesting instead of recursing, since its depth is the record's to choose.
    void WidenTagStreamGroup() {
        // Starts inside one open group: the tags of a nested group raise the depth to 2, its end
        // brings it back to 1, and the section's own end to 0. Each turn reads a tag, so a stream
        // that is cut short ends the loop through ok().
        for (size_t depth = 1; depth > 0 && ok();) {
            if (tags_.Read<uint8_t>() == kEndOfGroup) {
                --depth;
            } else if (const auto type = tags_.Read<WireType>(); type == WireType::Nested) {
                ++depth;
            } else {
                WidenValue(type);
            }
        }
    }

    // Must consume exactly what the ANSI record holds for the type, or all later values shift.
    // Char and WideChar have a one-byte count in the tags; both are stored as single bytes, but
    // WideChar is converted.
    void WidenValue(WireType type) {
        switch (type) {
        case WireType::Char: return Copy(tags_.Read<uint8_t>());
        case WireType::WideChar: return WidenText(tags_.Read<uint8_t>());
        case WireType::Unsigned: wide_.Write(uint32_t{ansi_.Read<uint16_t>()}); return;
        case WireType::Double: return Copy(sizeof(double));
        case WireType::Point:
        case WireType::Size: return WidenCoordinates(2);
        case WireType::Rect: return WidenCoordinates(4);
        default: return Copy(ScalarSize(type));
        }
    }

    void WidenText(size_t count) {
        // Large enough for any one-byte count, so `first` cannot overrun it.
        std::array<wchar_t, UINT8_MAX> buffer{};
        const std::span text = std::span(buffer).first(count);
        const std::string_view ansi = FieldText(AsChars(ansi_.Take(count)));
        if (!text.empty()) AnsiToWideBounded(text, ansi);
        // Writes all `count` characters, with zeros after the converted text, because the copied
        // tags still state that count: 32 ANSI bytes become 32 wide characters.
        wide_.WriteBytes(std::as_bytes(text));
    }

    void WidenCoordinates(int count) {
        // Reading as int16_t keeps the sign, so -100 stays -100 in 32 bits. A Rect grows from 8 to
        // 16 bytes.
        for (int i = 0; i < count; ++i) wide_.Write(int32_t{ansi_.Read<int16_t>()});
    }

    void WidenColorBlock() {
        constexpr size_t kObjectOrder[] = {ColorSettings::kImages, ColorSettings::kGraphics, ColorSettings::kText};
        const auto ansi = ansi_.Read<AnsiColorBlock>();
        // The variant decides which half of ObjectColor the stored 32 bytes belong to; the other
        // half keeps its initial value.
        const size_t half = ansi.variant == ColorVariant::Old ? 0 : offsetof(ObjectColor, adjustment);

        ColorSettings color{};
        for (size_t i = 0; i < std::size(kObjectOrder); ++i) {
            CopyBytes(WritableBytesOf(color.objects[kObjectOrder[i]]).subspan(half), ansi.objects[i]);
        }
        color.variant = ansi.variant;
        CopyBytes(WritableBytesOf(color).subspan(offsetof(ColorSettings, adjustImages)), ansi.options);
        // Stops before the profile paths, the same length that field 1 of the Color section has.
        wide_.WriteBytes(BytesOf(color).first(kColorBlockPlace.size));
    }

    ByteReader tags_;
    ByteReader ansi_;
    ByteWriter wide_;
};

}  // namespace

DEVMODEW WidenPublicPart(ByteView ansiBytes, size_t recordSize) {
    // The stored part ends before dmPanningWidth, so the panning fields stay 0.
    DEVMODEA ansi{};
    CopyBytes(WritableBytesOf(ansi), ansiBytes);

    // Apart from the two names, the forms have the same fields in the same order.
    DEVMODEW wide{};
    CopyBytes(WritableBytesOf(wide).subspan(offsetof(DEVMODEW, dmSpecVersion)),
              Range(BytesOf(ansi), offsetof(DEVMODEA, dmSpecVersion), offsetof(DEVMODEA, dmFormName)));
    CopyBytes(WritableBytesOf(wide).subspan(offsetof(DEVMODEW, dmLogPixels)),
              Range(BytesOf(ansi), offsetof(DEVMODEA, dmLogPixels), sizeof(DEVMODEA)));
    AnsiToWideBounded(wide.dmDeviceName, FieldText(AsChars(BytesOf(ansi.dmDeviceName))));
    AnsiToWideBounded(wide.dmFormName, FieldText(AsChars(BytesOf(ansi.dmFormName))));
    // These three must follow the block copies, which brought in the ANSI values.
    wide.dmSpecVersion = kSpecVersion401;
    wide.dmSize = sizeof(DEVMODEW);
    // `recordSize` must be at least sizeof(DEVMODEW); 1000 bytes give 1000 - 220 = 780.
    wide.dmDriverExtra = static_cast<WORD>(recordSize - sizeof(DEVMODEW));
    return wide;
}

Bytes WidenSerializedRecord(ByteView ansi, size_t size) {
    ByteReader source(ansi);
    const auto ansiHeader = source.Read<AnsiSerializedHeader>();
    const ByteView tags = source.Take(ansiHeader.tagCount);
    // A negative length would turn into a huge size_t in the copy below.
    if (!source.ok() || ansiHeader.extensionLength != 0 || ansiHeader.pdlLength < 0) return {};

    Bytes wide(size);
    ByteWriter destination(wide);
    // Reserves the header's room, so that tags and data can be written behind it first.
    const MutableByteView headerBytes = destination.Take(SerializedHeader::kSize);
    if (!destination.WriteBytes(tags)) return {};

    SerializedHeader header = WidenHeader(ansiHeader, size);
    DataWidener widener(tags, source.rest(), destination.rest());
    widener.WidenSections();
    // Must come before the PCL6 data is copied, which would otherwise be counted as the core's.
    header.header.coreLength = static_cast<int16_t>(widener.written());
    widener.Copy(static_cast<size_t>(ansiHeader.pdlLength));
    if (!widener.ok()) return {};

    CopyBytes(headerBytes, BytesOf(header));
    return wide;
}

void AdjustWidenedRecord(WorkingSettingsRecord& record) {
    GraphicsSettings& graphics = record.graphics;
    // Any value but 0 means colour here. It is read before the field is overwritten below, so the
    // function is to run once per record.
    const bool fullColor = graphics.bitsPerPixel != 0;
    record.dm.dmPrintQuality = graphics.resolution;
    graphics.bitsPerPixel = fullColor ? kFullColorBits : kMonochromeBits;
    // Raster mode needs a colour surface even for monochrome output: with 0 stored, bitsPerPixel
    // becomes kMonochromeBits and the surface kFullColorBits.
    graphics.surfaceBitsPerPixel =
        fullColor || graphics.mode == GraphicsMode::Raster ? kFullColorBits : kMonochromeBits;
}

}  // namespace velmo
