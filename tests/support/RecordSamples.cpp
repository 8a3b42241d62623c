/*
 * Assembles printer settings records in older binary layouts, for tests that read them. A record
 * is a public DEVMODE, a private block with fixed offsets, a stream of tags and a stream of data.
 * The sample functions write the two streams side by side, so a change to one needs the matching
 * change to the other. Sizes stored in the headers are computed from the streams.
 */
#include "support/RecordSamples.h"

#include "base/Text.h"

namespace velmo::test {
namespace {

constexpr uint16_t kPcl6Stamp = 512;

}  // namespace

Bytes MakeBytes(std::initializer_list<int> values) {
    Bytes bytes;
    for (const int value : values) bytes.push_back(static_cast<std::byte>(value));
    return bytes;
}

DEVMODEW MakeForeignDevMode(WORD size) {
    DEVMODEW dm{};
    CopyText(dm.dmDeviceName, L"Other printer");
    // The full structure gets 0x401 and any other size 0x400, so a shortened record also carries
    // the older specification number.
    dm.dmSpecVersion = size == sizeof(DEVMODEW) ? 0x401 : 0x400;
    dm.dmSize = size;
    dm.dmPaperSize = DMPAPER_A4;
    dm.dmOrientation = DMORIENT_PORTRAIT;
    return dm;
}

Bytes MakeLegacyRecord(uint32_t version, ByteView tags, ByteView data) {
    DEVMODEW dm = MakeForeignDevMode();
    // Only the paper is declared as set; the orientation that MakeForeignDevMode filled in stays
    // undeclared.
    dm.dmFields = DM_PAPERSIZE;
    // The private part starts after the 220 public bytes: 324 - 220 = 104 fixed bytes, then both
    // streams, then the 16 bytes added at the end.
    dm.dmDriverExtra = static_cast<WORD>(104 + tags.size() + data.size() + 16);

    Bytes record(324);
    StoreAt(record, 0, dm);
    StoreAt(record, 220, "Velmo");
    StoreAt(record, 240, uint16_t{1});
    StoreAt(record, 244, version);
    StoreAt(record, 248, uint16_t{1});
    StoreAt(record, 252, kPcl6Stamp);
    // This length fills the last two bytes of the fixed part, so the tags begin right after it at
    // 324, and the data begins where the tags end.
    StoreAt(record, 322, static_cast<uint16_t>(tags.size()));
    AppendBytes(record, tags);
    AppendBytes(record, data);
    record.resize(record.size() + 16);
    return record;
}

Bytes MakeLegacySample(uint32_t version) {
    // clang-format off
    const Bytes tags = MakeBytes({
        1, 100,
            1, 3,  2, 3,
            3, 100,  2, 100, 1, 1, 2, 1, 0,  9, 1,  0,
            5, 100,  2, 2,  5, 8, 3,  7, 100,  0,
            10, 100,  1, 3,  2, 2,  3, 4, 255, 45,  0,
            11, 8, 3,
        0, 0});
    // clang-format on

    Bytes data;
    Append(data, uint32_t{0x1001});  // job flags
    Append(data, uint32_t{5});       // rendering options
    Append(data, int16_t{DMPAPER_A5});
    Append(data, int16_t{DMPAPER_A4});  // the second code, which the public part has too
    Append(data, int16_t{141});         // scaling
    Append(data, uint8_t{1});           // stamp on the first page only
    // Six bytes are the three UTF-16 letters without their terminator.
    AppendBytes(data, BytesOf(L"Old").first(6));

    // Version 1280 has a shorter font of 80 bytes, with the weight at 8 and the face name at 14.
    // Otherwise the offsets are those of LOGFONTW: 16 and 28 in 92 bytes.
    Bytes font(version == 1280 ? 80 : 92);
    StoreAt(font, 0, 48);
    StoreAt(font, version == 1280 ? 8 : 16, FW_BOLD);
    StoreAt(font, version == 1280 ? 14 : 28, L"Serif");
    AppendBytes(data, font);

    Append(data, uint32_t{2});  // mailbox options
    Append(data, uint8_t{7});
    // The array has four letters and 296 zeros, so the field's size does not depend on the length
    // of the text.
    const char name[300] = "memo";
    Append(data, name);
    AppendBytes(data, BytesOf(L"Fav").first(6));
    return MakeLegacyRecord(version, tags, data);
}

Bytes MakeAnsiSample() {
    // clang-format off
    const Bytes tags = MakeBytes({
        1, 100,  1, 5,  9, 1,  13, 2,  0,
        10, 100, 0,  11, 100, 0,
        12, 100,
        13, 100, 0,  14, 100, 0,
        15, 100,  2, 8, 4,  6, 14,  0,
        16, 100, 0,  17, 100, 0,  18, 100, 0,  19, 100, 0,
        0});
    // clang-format on

    Bytes data;
    Append(data, uint16_t{0xFFFF});  // job flags, as a 16-bit unsigned
    Append(data, int16_t{300});
    Append(data, uint8_t{4});  // bits per pixel
    Bytes color(130);
    StoreAt(color, 0, uint16_t{512});
    StoreAt(color, 2 + 8, "\\IMG.ICC");
    StoreAt(color, 66 + 8, "\\TXT.ICC");
    StoreAt(color, 98 + 3, uint8_t{1});  // monochrome
    AppendBytes(data, color);
    Append(data, "Top");
    Append(data, int16_t{-1});
    Append(data, int16_t{2});

    DEVMODEA dm{};
    StoreAt(WritableBytesOf(dm.dmDeviceName), 0, "Old printer");
    StoreAt(WritableBytesOf(dm.dmFormName), 0, "Form");
    // 148 bytes end just before the two panning fields, so the declared size is 8 less than
    // sizeof(DEVMODEA).
    dm.dmSize = 148;
    // 82 is the fixed private part, from 148 to 230.
    dm.dmDriverExtra = static_cast<WORD>(82 + tags.size() + data.size());
    dm.dmFields = DM_COPIES;
    dm.dmCopies = 3;
    dm.dmDitherType = DMDITHER_FINE;

    Bytes record(230);
    // This writes all 156 bytes of the structure, 8 of them beyond the declared size. It has to
    // come before the store at 148, or its zeros would wipe out the signature.
    StoreAt(record, 0, dm);
    StoreAt(record, 148, "Velmo");
    StoreAt(record, 168, uint16_t{1});
    StoreAt(record, 170, uint32_t{1541});
    StoreAt(record, 174, static_cast<uint16_t>(data.size()));
    StoreAt(record, 178, kPcl6Stamp);
    StoreAt(record, 218, uint16_t{0x10});
    StoreAt(record, 224, static_cast<uint16_t>(tags.size()));
    AppendBytes(record, tags);
    AppendBytes(record, data);
    return record;
}

}  // namespace velmo::test
