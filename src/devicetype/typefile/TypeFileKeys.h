#pragma once

// The keys of device type files. A key is a row that binds one of a few mechanisms to a field of the device record;
// each mechanism writes the field as words and reads it back. The words and their sense are file format.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/PaperIds.h"
#include "device/DeviceRecord.h"
#include "devicetype/typefile/TypeFileText.h"

namespace velmo {

/// Where a key's bit or number lies in the record, found by the record's named fields.
struct RecordField {
    enum class Store : uint8_t {
        Bits,   ///< The mask's bits are set and cleared; the others stay.
        Value,  ///< The whole field becomes `value` or 0; it is set when any bit of the mask is.
        One,    ///< A byte that is set when it holds exactly 1, and becomes 1 or 0.
    };

    uint16_t offset;
    uint8_t size;  // 1, 2 or 4 bytes
    uint32_t mask = 0xFFFFFFFF;
    Store store = Store::Bits;
    uint32_t value = 0;  // of Store::Value; with Store::Bits, bits that are set along with the mask but never tested
};

/// The bit of a detail, a shown area or a paper size.
RecordField HiddenBit(FlagId id);
RecordField EnabledBit(FlagId id);
RecordField ShownBit(ShownFlagId id);
RecordField PaperSizeBit(size_t sizeIndex, PaperSizeFlag flag);

/// Two words, for a set and a clear bit.
struct SwitchWords {
    std::wstring_view set;
    std::wstring_view clear;
};
inline constexpr SwitchWords kHideShow{L"hide", L"show"};
inline constexpr SwitchWords kShowHide{L"show", L"hide"};
inline constexpr SwitchWords kOnOff{L"on", L"off"};

/// One bit, as one of two words. A few keys write a bit that follows the one they read.
struct SwitchKey {
    RecordField bit;
    SwitchWords words;
    RecordField exportedBit{.offset = 0, .size = 0};
};

/// A field that holds one of a few values, one word for each, tried in their order. A detail's word may also set or
/// clear its flag; a word of `kNoValue` leaves the field as it is.
enum class ChoiceFlag : uint8_t { Keep, Set, Clear };
struct ChoiceWord {
    static constexpr uint32_t kNoValue = 0xFFFFFFFF;

    std::wstring_view word;
    uint32_t value;
    ChoiceFlag flag = ChoiceFlag::Keep;
    uint32_t test = 0;  // of a nested choice: the word is written when one of these bits is set; 0 for always
};
enum class ChoiceKind : uint8_t {
    Value,       ///< The field's value decides the word.
    Exclusive,   ///< The values are bits of the field's mask, of which the import leaves only the chosen one set.
    FlagGated,   ///< A clear flag is "off", whatever the field holds.
    ValueFirst,  ///< The value decides, and only a value without a word leaves a clear flag to say "off".
    Nested,      ///< Each word adds its bits, which hold those of the simpler words after it.
};
struct ChoiceKey {
    RecordField field;
    std::span<const ChoiceWord> words;
    ChoiceKind kind = ChoiceKind::Value;
    RecordField flag{};
};

/// Bits or bytes of which each word sets one. The import only adds; the export gives every word whose bit is set.
struct SetWord {
    std::wstring_view word;
    RecordField bit;
    bool exported = true;  // else a spelling that is only read
};
struct WordSetKey {
    std::vector<SetWord> words;
};

/// A decimal number. A length of the user paper range is kept in 0.1 mm but written with six decimals in the unit
/// of the range, and read in hundredths of that unit, which the import turns into 0.1 mm once all keys are read.
struct NumberKey {
    enum class Kind : uint8_t { Signed, Unsigned, RangeLength };

    RecordField field;
    Kind kind = Kind::Signed;
};

/// The sizes or media that a paper source takes, one word each. The import adds to the entry of the source, and
/// with `alsoSource` first to that one's.
struct SourceWordsKey {
    enum class Words : uint8_t { Sizes, Media };

    UnitMask unit;
    DeviceSource source;
    Words words;
    DeviceSource alsoSource = DeviceSource::None;
};

/// A text field of `capacity` units, the terminator included.
struct TextKey {
    uint16_t offset;
    uint16_t capacity;
};

/// The margins of one paper size, as eight numbers separated by U+000B.
struct MarginKey {
    PaperCode paper;
};

/// The version of the type file, and the page description language it was made for; they decide whether the file
/// may be imported.
struct VersionKey {};
struct PdlNameKey {};

/// A key that a file may hold but that carries nothing.
struct IgnoredKey {};

using KeyMechanism = std::variant<SwitchKey, ChoiceKey, WordSetKey, SourceWordsKey, NumberKey, TextKey, MarginKey,
                                  VersionKey, PdlNameKey, IgnoredKey>;

struct TypeFileKey {
    std::wstring key;
    KeyMechanism mechanism;
};

/// What the two meta keys bring in and give out.
struct TypeFileMeta {
    static constexpr uint32_t kDriverTypeVersion = 2 << 8 | 70;

    std::wstring driverPdlName;
    std::wstring filePdlName;
    uint32_t fileTypeVersion = 0;
};

/// The words of a key for the record. None means the key is not written.
TypeFileWords ExportKey(const TypeFileKey& key, const DeviceRecord& device, const TypeFileMeta& meta);

/// Stores the words into the record. Words that the key does not know, and an empty list, change nothing.
void ImportKey(const TypeFileKey& key, const TypeFileWords& words, DeviceRecord& device, TypeFileMeta& meta);

/// The margin word of the row of `paper`; empty when no row has it.
std::wstring FormatPaperMarginWords(const DeviceRecord& device, PaperCode paper);

/// Stores the eight numbers into the row of `paper`. A word that has not exactly eight changes nothing.
void ParsePaperMarginWords(DeviceRecord& device, PaperCode paper, std::wstring_view word);

/// A leading, optionally signed decimal number, saturated to 32 bits; 0 without digits.
int32_t ParseTypeFileNumber(std::wstring_view word);

/// The words of the sizes and the media that paper sources take.
struct SourceWord {
    std::wstring_view word;
    PaperCode paper = PaperCode::None;
    MediaId media = MediaId::None;
};
std::span<const SourceWord> SourceSizeWords();
std::span<const SourceWord> SourceMediaWords();

}  // namespace velmo
