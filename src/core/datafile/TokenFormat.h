#pragma once

// The container that driver data files and customization files share: a header, an area of 16-bit tokens that gives the
// structure, and an area with the data that the tokens consume in turn. Standard C++, for the compiler in tools/ too.

#include <cstddef>
#include <cstdint>

namespace velmo {

constexpr uint32_t kTokenFileEndMarker = 0xFFFFFFFF;

/// The start of both kinds of file.
struct TokenFileHeader {
    uint32_t fileSize;
    uint32_t tokenOffset;
    uint32_t dataOffset;  // also the end of the token area
    uint32_t reserved[8];
    uint32_t headerWord;  // driver data files only
    char title[28];       // customization files only
    uint32_t endMarker;
};
static_assert(sizeof(TokenFileHeader) == 80);
static_assert(offsetof(TokenFileHeader, headerWord) == 44);
static_assert(offsetof(TokenFileHeader, title) == 48);

/// A word of the token area: the end of the innermost element, an attribute, or the start of an element.
using Token = uint16_t;

constexpr Token kEndToken = 0;

/// An attribute takes the next terminated 8-bit text of the data area.
constexpr bool IsAttributeToken(Token token) {
    return token >= 1 && token <= 256;
}

}  // namespace velmo
