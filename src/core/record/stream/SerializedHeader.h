#pragma once

// The headers of serialized records, which are read and written by copying: the records need not be aligned.

#include <cstddef>
#include <cstdint>

#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

/// Private versions, named after what each was the first to have.
namespace private_version {
inline constexpr uint32_t kLastLegacy = 1280;
inline constexpr uint32_t kSections = 1536;
inline constexpr uint32_t kAnnotationFont = 1537;
inline constexpr uint32_t kSavedIcmMethod = 1538;
inline constexpr uint32_t kWideMailboxName = 1540;
}  // namespace private_version

/// In PrivateHeader::flags.
inline constexpr uint16_t kSerializedFlag = 0x1;
inline constexpr uint16_t kCarriedHeaderFlags = 0xF000;

/// In the stream flags.
inline constexpr uint16_t kWideStreams = 0x2;
inline constexpr uint16_t kFitForWidening = 0x10;

inline constexpr uint32_t kAllSections = (1U << kSectionCount) - 1;

/// The dmSpecVersion of each size that DEVMODEW has had.
inline constexpr WORD kSpecVersion320 = 0x320;
inline constexpr WORD kSpecVersion400 = 0x400;
inline constexpr WORD kSpecVersion401 = 0x401;
inline constexpr WORD kPublicSize320 = offsetof(DEVMODEW, dmICMMethod);
inline constexpr WORD kPublicSize400 = offsetof(DEVMODEW, dmPanningWidth);
inline constexpr WORD kAnsiPublicSize = offsetof(DEVMODEA, dmPanningWidth);

struct SerializedHeader {
    static constexpr size_t kSize = 338;  // without the padding at the end: the tag stream follows at once

    DEVMODEW dm;
    PrivateHeader header;
    uint16_t streamFlags;
    uint16_t reserved;
    uint32_t sectionMask;
    uint16_t tagCount;
    uint16_t pdlTagCount;
    uint16_t extensionTagCount;
};

#pragma pack(push, 1)

/// What 16-bit drivers stored. The fields are those of the wide form.
struct AnsiSerializedHeader {
    std::byte publicPart[kAnsiPublicSize];
    char signature[8];
    uint32_t workingSize;
    uint32_t reserved232;
    uint32_t reserved236;
    uint16_t flags;
    uint32_t version;
    int16_t coreLength;
    int16_t pdlLength;
    uint16_t dataFileStamp;
    uint16_t language;
    uint16_t familyNumber;
    char modelName[32];
    int16_t extensionLength;
    uint16_t streamFlags;
    uint32_t sectionMask;
    uint16_t tagCount;
    uint16_t pdlTagCount;
    uint16_t extensionTagCount;
};

#pragma pack(pop)

static_assert(kPublicSize320 == 188 && kPublicSize400 == 212 && kAnsiPublicSize == 148);
static_assert(offsetof(SerializedHeader, sectionMask) == 328 && offsetof(SerializedHeader, extensionTagCount) == 336);
static_assert(offsetof(AnsiSerializedHeader, version) == 170 && offsetof(AnsiSerializedHeader, streamFlags) == 218);
static_assert(sizeof(AnsiSerializedHeader) == 230);

/// The header of a record of private version 1280 or below. Its tag count stands where later ones have the length of
/// the extension part.
struct LegacyHeader {
    DEVMODEW dm;
    PrivateHeader header;

    size_t tagCount() const { return static_cast<uint16_t>(header.extensionLength); }
};
static_assert(sizeof(LegacyHeader) == 324);

}  // namespace velmo
