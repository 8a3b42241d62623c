#pragma once

#include <cstddef>
#include <cstdint>

namespace velmo {

/// The characters in the value of SdkFunctionId::PaperTypeName and TabPaperName.
inline constexpr size_t kMediaNameCapacity = 128;

/// A number that describes a medium, and the word for it.
struct MediaAttribute {
    uint32_t code;
    wchar_t text[32];
};

/// An entry of the list of SdkFunctionId::MediaLibrary.
struct MediaDetails {
    wchar_t name[256];
    uint32_t codePage;
    uint32_t media;  // the command code of a built-in medium, else the device's own number
    uint32_t brand;
    uint32_t weight;  // g/m2
    MediaAttribute material;
    MediaAttribute kind;
    MediaAttribute colour;
    uint32_t attribute;
};
static_assert(offsetof(MediaDetails, material) == 528 && offsetof(MediaDetails, colour) == 664);
static_assert(sizeof(MediaDetails) == 736);

/// The value of SdkFunctionId::PaperSelectionWithMedia. Setting an empty name leaves that paper type as it is.
struct PageMediaValue {
    using Name = wchar_t[256];

    uint32_t selection;  // the command value of the paper selection
    uint32_t reserved;
    Name firstPage;
    Name secondPage;
    Name otherPages;
    Name lastPage;
    Name interleaf;
};
static_assert(offsetof(PageMediaValue, otherPages) == 1032 && sizeof(PageMediaValue) == 2568);

}  // namespace velmo
