#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// An image is an ELF32 file: the header, the sections in the order of ImageSection, then the section headers. Every
// section is padded to four bytes, and the numbers inside sections are big-endian.

namespace velmo::rules {

inline constexpr std::string_view kImageMagic = "\177ELF";

struct ElfSectionHeader {
    uint32_t nameOffset = 0;
    uint32_t type = 0;
    uint32_t flags = 0;
    uint32_t address = 0;
    uint32_t offset = 0;
    uint32_t size = 0;
    uint32_t link = 0;
    uint32_t info = 0;
    uint32_t alignment = 0;
    uint32_t entrySize = 0;
};
static_assert(sizeof(ElfSectionHeader) == 40);

struct ElfHeader {
    std::array<char, 16> identity = {'\177', 'E', 'L', 'F', 1, 1, 1};
    uint16_t type = 4;
    uint16_t machine = 3;
    uint32_t version = 1;
    uint32_t entry = 0;
    uint32_t programHeadersOffset = 0;
    uint32_t sectionHeadersOffset = 0;
    uint32_t flags = 0;
    uint16_t headerSize = sizeof(ElfHeader);
    uint16_t programHeaderSize = 0;
    uint16_t programHeaderCount = 0;
    uint16_t sectionHeaderSize = sizeof(ElfSectionHeader);
    uint16_t sectionHeaderCount = 0;
    uint16_t sectionNamesIndex = 1;
};
static_assert(sizeof(ElfHeader) == 52 && offsetof(ElfHeader, sectionHeadersOffset) == 32);

enum ImageSection : size_t {
    kSectionNames,
    kNames,       ///< Every name, terminated.
    kPredicates,  ///< Per one-argument predicate its name offset; with the top bit set, then the index of its base.
    kAtoms,       ///< Per atom its name offset.
    kClauses,     ///< One term after another.
    kDependants,  ///< Per predicate its index, a count, and the indices of as many dependants.
    kSharedGoalCount,
    kImageSectionCount,
};

/// Name offsets take two bytes if they all fit, else four.
struct ImageForm {
    size_t offsetSize;
    uint32_t propertyBit;
    std::array<std::string_view, kImageSectionCount> sectionNames;
};

inline constexpr ImageForm kShortForm{
    2, 0x8000, {".shstrtab", ".strtab", ".functor", ".atom", ".user", ".refer", ".tag"}};
inline constexpr ImageForm kLongForm{
    4, 0x80000000, {".shstrtab", ".strtab", ".functor4", ".atom4", ".user4", ".refer", ".tag"}};

/// Indices take two bytes; slots and the sizes of groups take one.
inline constexpr size_t kMaxImageIndices = 65536;
inline constexpr size_t kMaxImageByte = 255;

/// The first byte of a term, and what follows it. Built-in predicates and standard atoms have the codes of
/// BuiltinTable.cpp, followed by their arguments.
enum class TermCode : uint8_t {
    Variable = 0x00,  ///< name offset, slot
    Anonymous = 0x01,
    Integer = 0x02,    ///< four bytes
    Predicate = 0x03,  ///< predicate index, argument
    ListCell = 0x04,   ///< head, tail
    EmptyList = 0x05,
    Property = 0x06,     ///< predicate index, argument, row
    Atom = 0x07,         ///< atom index
    Structure = 0x08,    ///< name offset, arity, arguments
    AndGroup = 0x09,     ///< count, goals
    NoPropagate = 0x38,  ///< stands for "$$"(_)
    Shared = 0xFD,       ///< number; the first time also the goal
    Set = 0xFE,          ///< count, members
    End = 0xFF,
};

}  // namespace velmo::rules
