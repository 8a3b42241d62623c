/*
 * Converts between fields of the device record and the words that a type file holds for them.
 * ExportKey and ImportKey dispatch on the mechanism of a key; switches, choices, word sets and
 * numbers reach the record through a RecordField, which ReadField and WriteField turn into access
 * at an offset and width. The source word lists are built once and serve both directions, so a
 * word is recognised in the spelling in which it is written. Lengths of the user paper range sit
 * in the record as hundredths after ImportKey, until the caller converts them.
 */
#include "devicetype/typefile/TypeFileKeys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <optional>
#include <ranges>
#include <utility>

#include "base/UiMemory.h"
#include "context/Units.h"
#include "device/media/PaperTypeTable.h"
#include "device/paper/PaperSizeTable.h"
#include "device/source/PaperSourceTable.h"

namespace velmo {
namespace {

// Inherits the call operators of several lambdas, so that std::visit picks one by the type of the
// mechanism. A new mechanism without a lambda of its own then fails to compile instead of being
// passed over.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

/// The blanks that may stand before a number: those of ASCII, the next line and the no-break space, and every
/// other character that the platform counts as a space.
bool IsLeadingSpace(wchar_t c) {
    // Up to U+00FF the blanks are listed by hand, so the answer for those characters does not
    // depend on the locale; iswspace is asked only above that.
    return (c >= L'\t' && c <= L'\r') || c == L' ' || c == L'\x0085' || c == L'\x00A0' ||
           (c > L'\x00FF' && std::iswspace(c));
}

/// Numbers in type files may be written in the digits of other scripts, which read as their ASCII counterparts.
std::optional<int> DecimalDigitValue(wchar_t c) {
    // Each entry is the zero of a script whose ten digits follow one another, so a digit's value
    // is its distance from the zero: U+0663 minus U+0660 is 3.
    constexpr wchar_t kZeros[] = {L'0',      L'\x0660', L'\x06F0', L'\x0966', L'\x09E6', L'\x0A66',
                                  L'\x0AE6', L'\x0B66', L'\x0C66', L'\x0CE6', L'\x0D66', L'\x0E50',
                                  L'\x0ED0', L'\x0F20', L'\x1040', L'\x17E0', L'\x1810', L'\xFF10'};
    for (const wchar_t zero : kZeros) {
        if (c >= zero && c <= zero + 9) return c - zero;
    }
    return std::nullopt;
}

// Gives the field zero-extended to 32 bits, and 0 when the load yields nothing. Sizes other than 1
// and 2 are read as four bytes.
uint32_t ReadField(const DeviceRecord& device, const RecordField& field) {
    const ByteView bytes = BytesOf(device);
    switch (field.size) {
    case 1: return LoadAt<uint8_t>(bytes, field.offset).value_or(0);
    case 2: return LoadAt<uint16_t>(bytes, field.offset).value_or(0);
    default: return LoadAt<uint32_t>(bytes, field.offset).value_or(0);
    }
}

// A narrow field keeps only the low bits of the value: 70000 stored into two bytes becomes 4464.
void WriteField(DeviceRecord& device, const RecordField& field, uint32_t value) {
    const MutableByteView bytes = WritableBytesOf(device);
    switch (field.size) {
    case 1: StoreAt(bytes, field.offset, static_cast<uint8_t>(value)); break;
    case 2: StoreAt(bytes, field.offset, static_cast<uint16_t>(value)); break;
    default: StoreAt(bytes, field.offset, value); break;
    }
}

// Extends the sign from the width of the field: two bytes holding 0xFFFB are 65531 to ReadField
// and -5 here.
int32_t ReadSignedField(const DeviceRecord& device, const RecordField& field) {
    const uint32_t value = ReadField(device, field);
    switch (field.size) {
    case 1: return static_cast<int8_t>(value);
    case 2: return static_cast<int16_t>(value);
    default: return static_cast<int32_t>(value);
    }
}

// A byte of Store::One that holds 2 counts as clear. For the other stores a single bit of the mask
// is enough.
bool IsSet(const DeviceRecord& device, const RecordField& bit) {
    const uint32_t value = ReadField(device, bit);
    return bit.store == RecordField::Store::One ? value == 1 : (value & bit.mask) != 0;
}

void Assign(DeviceRecord& device, const RecordField& bit, bool on) {
    switch (bit.store) {
    case RecordField::Store::Bits: {
        const uint32_t value = ReadField(device, bit);
        // Clearing touches the mask alone, so the extra bits of `value` outlive it: with mask 0x1
        // and value 0x4, a field of 0 becomes 0x5 when set and 0x4 when cleared again.
        WriteField(device, bit, on ? value | bit.mask | bit.value : value & ~bit.mask);
        break;
    }
    // This store replaces the whole field, whatever else it held; the mask matters only for
    // reading.
    case RecordField::Store::Value: WriteField(device, bit, on ? bit.value : 0); break;
    case RecordField::Store::One: WriteField(device, bit, on ? 1 : 0); break;
    }
}

// Splits an id into its parts: the top byte is the index of a 32-bit word in the mask, the low 24
// bits are the bits within that word. Id 0x02000010 gives the word at maskOffset + 8 with mask
// 0x10.
RecordField MaskBit(size_t maskOffset, uint32_t id) {
    constexpr uint32_t kWordCount = 16;
    const uint32_t word = id >> 24;
    // No key names a word beyond the mask; such an id would read as clear and change nothing.
    if (word >= kWordCount) return {static_cast<uint16_t>(maskOffset), 4, 0};
    // Offsets are kept in 16 bits, so a mask reached this way must lie within the first 64 KiB of
    // the record.
    return {static_cast<uint16_t>(maskOffset + 4 * word), 4, id & 0x00FFFFFF};
}

std::wstring Decimal(int32_t value) {
    // The longest result, -2147483648, takes 11 units and the terminator.
    wchar_t text[16]{};
    std::swprintf(text, std::size(text), L"%d", value);
    return text;
}

TypeFileWords ExportText(const DeviceRecord& device, const TextKey& key) {
    std::wstring text;
    for (size_t i = 0; i < key.capacity; ++i) {
        // The factor of 2 is the size of a UTF-16 unit. A field filled to its capacity without a
        // terminator ends with the loop.
        const auto unit = LoadAt<wchar_t>(BytesOf(device), key.offset + 2 * i);
        if (!unit || *unit == L'\0') break;
        text += *unit;
    }
    // An empty field still gives one word, an empty one, so its key is written and an import can
    // empty the field again.
    return {text};
}

void ImportText(DeviceRecord& device, const TextKey& key, std::wstring_view word) {
    // Units behind the new terminator keep what they held.
    const size_t copied = std::min<size_t>(word.size(), key.capacity);
    for (size_t i = 0; i < copied; ++i) StoreAt(WritableBytesOf(device), key.offset + 2 * i, word[i]);
    // The terminator goes last because it may have to replace a copied unit. With a capacity of 8,
    // a word of 10 units has 8 copied, then the last of them overwritten, which leaves 7.
    StoreAt(WritableBytesOf(device), key.offset + 2 * std::min<size_t>(word.size(), key.capacity - 1u), L'\0');
}

/// The first two numbers between dots as major << 8 | minor; 0 for a word that has fewer.
uint32_t ParseTypeVersion(std::wstring_view word) {
    constexpr size_t kMaxLength = 31;
    if (word.empty() || word.size() > kMaxLength) return 0;
    std::vector<std::wstring_view> parts;
    // Empty parts are dropped, so "2..70" reads like "2.70". Parts after the second are ignored.
    for (auto part : word | std::views::split(L'.')) {
        if (!part.empty()) parts.emplace_back(part.begin(), part.end());
    }
    if (parts.size() < 2) return 0;
    // "2.70" becomes 2 << 8 | 70, which is 582, the form in which CompareTypeVersion compares it.
    return static_cast<uint32_t>(ParseTypeFileNumber(parts[0])) << 8 |
           static_cast<uint32_t>(ParseTypeFileNumber(parts[1]));
}

// A version that could not be parsed arrives as 0 and so counts as Older.
TypeFileAge CompareTypeVersion(uint32_t fileVersion) {
    if (TypeFileMeta::kDriverTypeVersion < fileVersion) return TypeFileAge::Newer;
    return TypeFileMeta::kDriverTypeVersion == fileVersion ? TypeFileAge::Same : TypeFileAge::Older;
}

// A template so that a const record gives a pointer to a const row and a mutable one a row that
// can be written. Null when no row has the paper.
template <class Record>
auto* FindMarginRow(Record& device, PaperCode paper) {
    const auto row = std::ranges::find(device.margins, paper, &PaperMargins::paper);
    return row != std::end(device.margins) ? &*row : nullptr;
}

bool Matches(ChoiceKind kind, const ChoiceWord& choice, uint32_t value) {
    switch (kind) {
    case ChoiceKind::Exclusive: return (value & choice.value) != 0;
    // Here `test` decides rather than `value`. A word whose `test` is 0 matches whatever the field
    // holds, so it has to come last in its list or the words after it are never written.
    case ChoiceKind::Nested: return choice.test == 0 || (value & choice.test) != 0;
    default: return value == choice.value;
    }
}

TypeFileWords ExportChoice(const DeviceRecord& device, const ChoiceKey& key) {
    const uint32_t value = ReadField(device, key.field);
    const bool gated = key.kind == ChoiceKind::FlagGated || key.kind == ChoiceKind::ValueFirst;
    // FlagGated looks at the flag before the value; ValueFirst gets to it only after no word has
    // matched.
    if (key.kind == ChoiceKind::FlagGated && !IsSet(device, key.flag)) return {L"off"};
    for (const ChoiceWord& choice : key.words) {
        // Words without a value are for the import. Skipping them also keeps a field of 0xFFFFFFFF
        // from matching one by accident.
        if (choice.value == ChoiceWord::kNoValue) continue;
        if (Matches(key.kind, choice, value)) return {std::wstring(choice.word)};
    }
    // FlagGated has its flag set by now, so only ValueFirst can still say "off" here. Otherwise a
    // value without a word gives an empty list, and the key is not written.
    if (gated && !IsSet(device, key.flag)) return {L"off"};
    return {};
}

void ImportChoice(DeviceRecord& device, const ChoiceKey& key, std::wstring_view word) {
    const auto choice = std::ranges::find(key.words, word, &ChoiceWord::word);
    if (choice == key.words.end()) return;
    // A word without a value skips the field but still reaches its flag below.
    if (choice->value != ChoiceWord::kNoValue) {
        const uint32_t held = ReadField(device, key.field);
        uint32_t value = choice->value;
        // Keeps the bits outside the mask: with mask 0x0F, a held 0x35 and a choice of 0x02 give
        // 0x32.
        if (key.kind == ChoiceKind::Exclusive) value |= held & ~key.field.mask;
        // Bits already held stay, so a simpler word does not take away what the record had: 0x1
        // held and 0x6 chosen give 0x7.
        if (key.kind == ChoiceKind::Nested) value |= held;
        WriteField(device, key.field, value);
    }
    if (choice->flag != ChoiceFlag::Keep) Assign(device, key.flag, choice->flag == ChoiceFlag::Set);
}

/// A length in the range's unit, with six decimals as every driver version has written it, whatever the locale.
std::wstring FormatRangeLength(PaperRangeUnit unit, int32_t tenthsOfMm) {
    const bool inches = unit == PaperRangeUnit::Inch;
    const int32_t value = inches ? ConvertMmTenthsToInchHundredths(tenthsOfMm) : tenthsOfMm;
    // Widened first, because the magnitude of INT32_MIN does not fit 32 bits. The sign is printed
    // apart, since -5 / 10 is 0 and would lose it: -5 tenths are written as -0.500000.
    const int64_t magnitude = std::abs(int64_t{value});
    const int64_t scale = inches ? 100 : 10;
    wchar_t text[32]{};
    // The remainder fills two places for inches and one for millimetres, and literal zeros make up
    // the six: 850 hundredths give 8.500000, 2105 tenths give 210.500000.
    std::swprintf(text, std::size(text), inches ? L"%s%lld.%02lld0000" : L"%s%lld.%01lld00000", value < 0 ? L"-" : L"",
                  magnitude / scale, magnitude % scale);
    return text;
}

/// A leading decimal number, as hundredths: "4.35" is 435. Rounding keeps what was written, where cutting would not.
int32_t ParseRangeLength(std::wstring_view word) {
    size_t i = 0;
    while (i < word.size() && std::iswspace(word[i])) ++i;
    std::string number;
    if (i < word.size() && (word[i] == L'-' || word[i] == L'+')) {
        // Only a minus is passed on, because std::from_chars does not accept a leading plus.
        if (word[i] == L'-') number += '-';
        ++i;
    }
    // The test against 0x80 comes before the cast, which would otherwise fold wide characters into
    // ASCII: U+0130 would turn into 0x30, the digit 0.
    for (; i < word.size() && word[i] < 0x80 && std::strchr("0123456789.eE+-", static_cast<char>(word[i])); ++i) {
        number += static_cast<char>(word[i]);
    }
    double value = 0;
    // Reads the longest valid prefix, with a dot as the decimal point in every locale. On failure
    // `value` is left alone, so a word without a number, or one too large for a double, gives 0.
    std::from_chars(number.data(), number.data() + number.size(), value);
    // In binary, 4.35 * 100 comes out just below 435.
    const double hundredths = std::round(value * 100);
    // The comparison is negated so that a NaN lands here as well and becomes 0. Out-of-range
    // values saturate: 99999999 would be 9999999900 hundredths and gives INT32_MAX.
    if (!(hundredths > INT32_MIN)) return hundredths != hundredths ? 0 : INT32_MIN;
    return hundredths < INT32_MAX ? static_cast<int32_t>(hundredths) : INT32_MAX;
}

TypeFileWords ExportNumber(const DeviceRecord& device, const NumberKey& key) {
    switch (key.kind) {
    // Read without a sign, so a byte of 200 is written as 200 and not as -56.
    case NumberKey::Kind::Unsigned: return {Decimal(static_cast<int32_t>(ReadField(device, key.field)))};
    case NumberKey::Kind::RangeLength:
        // The unit comes from the record and not from the key, so the lengths are written in
        // whichever unit the range has at that moment.
        return {FormatRangeLength(device.userPaper.unit, ReadSignedField(device, key.field))};
    default: return {Decimal(ReadSignedField(device, key.field))};
    }
}

void ImportNumber(DeviceRecord& device, const NumberKey& key, std::wstring_view word) {
    // A range length is stored here as hundredths of its unit, not yet in 0.1 mm. The unit has a
    // key of its own that may be read later, so the conversion cannot happen at this point.
    const int32_t value = key.kind == NumberKey::Kind::RangeLength ? ParseRangeLength(word) : ParseTypeFileNumber(word);
    WriteField(device, key.field, static_cast<uint32_t>(value));
}

bool SourceHas(const DeviceRecord& device, const SourceWordsKey& key, const SourceWord& word) {
    // Each list fills only one of a word's two ids and leaves the other at None, so the key's kind
    // must choose both the list and the test.
    return key.words == SourceWordsKey::Words::Sizes
               ? IsPaperSizeInSourceEntry(device, key.unit, key.source, word.paper)
               : IsPaperTypeInSourceEntry(device, key.unit, key.source, word.media);
}

void AddToSource(DeviceRecord& device, const SourceWordsKey& key, DeviceSource source, const SourceWord& word) {
    if (key.words == SourceWordsKey::Words::Sizes) {
        AddSourcePaperCode(device, key.unit, source, word.paper);
    } else {
        AddSourcePaperType(device, key.unit, source, word.media);
    }
}

std::span<const SourceWord> WordsOf(const SourceWordsKey& key) {
    return key.words == SourceWordsKey::Words::Sizes ? SourceSizeWords() : SourceMediaWords();
}

TypeFileWords ExportSourceWords(const DeviceRecord& device, const SourceWordsKey& key) {
    TypeFileWords words;
    // Words come out in the order of the list, not in the order in which the source's entry holds
    // them.
    for (const SourceWord& word : WordsOf(key)) {
        if (SourceHas(device, key, word)) words.emplace_back(word.word);
    }
    return words;
}

void ImportSourceWords(DeviceRecord& device, const SourceWordsKey& key, const TypeFileWords& words) {
    for (const DeviceSource source : {key.alsoSource, key.source}) {
        if (source == DeviceSource::None) continue;
        // Goes through the known words instead of the file's. Unknown words are thereby ignored, a
        // repeated word adds its item once, and items are added in list order however the file
        // sorts them.
        for (const SourceWord& word : WordsOf(key)) {
            if (std::ranges::find(words, word.word) != words.end()) AddToSource(device, key, source, word);
        }
    }
}

/// The words of a paper source's sizes or media in the order of `order`, which is that of earlier drivers rather than
/// that of the size or paper type table: `wordOf` makes the word of each id that `find` gives a table row.
template <typename Id, size_t N, typename Find, typename WordOf>
std::vector<SourceWord> SourceWordsInOrder(const std::array<Id, N>& order, Find find, WordOf wordOf) {
    std::vector<SourceWord> words;
    for (const Id id : order) {
        // An id without a table row is left out, so the result may be shorter than `order`.
        if (const std::optional<size_t> row = find(id)) words.push_back(wordOf(*row, id));
    }
    return words;
}

/// The order in which a paper source's sizes are handed to the writer. Every standard size that has a file word is
/// here once; 11x17 shares the bit of Tabloid and has no word of its own.
constexpr auto kSourceSizeOrder = [] {
    using enum PaperCode;
    // clang-format off
    return std::array{
        Custom, Size13x19, Size12x18, Sra3, EnvelopeYou0, EnvelopeKaku2, EnvelopeChou3, FourPostcard,
        DoublePostcard, Postcard, A3, B4, A4, B5, B6, A5, A6, Executive, Legal, Tabloid, Letter, Envelope10,
        EnvelopeMonarch, EnvelopeC5, EnvelopeB5, EnvelopeDL, Index3x5, EnvelopeYou4, EnvelopeYou6, EnvelopeChou4,
        EnvelopeChou40, Size5x7, Size10x8, Size10x12, Index4x6, Index5x8, Photo2L, Statement, Banner297x900,
        Banner297x1200};
    // clang-format on
}();

/// The two banner sizes end in "mm" here, but in "MM" in their own keys.
std::wstring_view SourceSizeWord(const DevicePaperSize& size) {
    // Words are compared exactly, case included, so this spelling decides both what is written and
    // what is recognised for a source.
    if (size.code == PaperCode::Banner297x900) return L"297X900mm";
    if (size.code == PaperCode::Banner297x1200) return L"297X1200mm";
    return size.fileWord;
}

/// The order in which a paper source's media are handed to the writer. Every medium that has a file word is here once.
constexpr auto kSourceMediaOrder = [] {
    using enum MediaId;
    // clang-format off
    return std::array{
        Letterhead7, Letterhead6, Letterhead5, Letterhead4, Letterhead3, Letterhead2, Letterhead1, Polyester,
        Polypropylene, Magnetic, InkjetGlossy, InkjetMatte, CarbonlessCopy, TransparentFilm, TranslucentFilm,
        WaterResistant, Vellum3, Vellum2, Vellum1, Embossed8, Embossed7, Embossed6, Embossed5, Embossed4,
        Embossed3, Embossed2, Embossed1, MatteCoated9, MatteCoated8, MatteCoated7, MatteCoated6, MatteCoated5,
        MatteCoated4, MatteCoated3, MatteCoated2, MatteCoated1, MatteCoatedThin3, MatteCoatedThin2,
        MatteCoatedThin, JapanesePaper, Rough3, Rough2, Rough, TwoSideCoated9, TwoSideCoated8, TwoSideCoated7,
        TwoSideCoated6, TwoSideCoated5, TwoSideCoated4, TwoSideCoated3, TwoSideCoated2, TwoSideCoated1,
        TwoSideCoatedThin3, TwoSideCoatedThin2, TwoSideCoatedThin1, OneSideCoated9, OneSideCoated8,
        OneSideCoated7, OneSideCoated6, OneSideCoated5, OneSideCoated4, OneSideCoated3, OneSideCoated2,
        OneSideCoated1, OneSideCoatedThin3, OneSideCoatedThin2, OneSideCoatedThin1, Tab4, Tab3, Tab2, Tab,
        MedicineEnvelope, Envelope2, Envelope, Postcard, Tracing, Labels, Transparency, Heavy9, Heavy8, Heavy7,
        Heavy6, Heavy5, Heavy4, Heavy3, Heavy2, Heavy, Letterhead, Bond3, Bond2, Bond, Prepunched2, Prepunched,
        Color2, Color, Recycled4, Recycled7, Recycled3, Recycled2, Recycled, Plain4, Plain3, Plain2, Plain,
        Thin3, Thin2, Thin};
    // clang-format on
}();

/// The films are spelt as words here, and in one piece in their own keys.
std::wstring_view SourceMediaWord(const PaperType& type) {
    if (type.id == MediaId::TransparentFilm) return L"transparent-film";
    if (type.id == MediaId::TranslucentFilm) return L"translucent-film";
    return type.fileWord;
}

}  // namespace

std::span<const SourceWord> SourceSizeWords() {
    // Made on the first call and kept, which lets the returned span stay valid. The words are
    // views, so the texts of the size table have to last as long as the list.
    static const std::vector<SourceWord> words = MadeForProcess([] {
        return SourceWordsInOrder(kSourceSizeOrder, FindPaperSizeIndex, [](size_t row, PaperCode code) {
            return SourceWord{.word = SourceSizeWord(GetPaperCodeList()[row]), .paper = code};
        });
    });
    return words;
}

std::span<const SourceWord> SourceMediaWords() {
    static const std::vector<SourceWord> words = MadeForProcess([] {
        return SourceWordsInOrder(kSourceMediaOrder, FindPaperTypeIndex, [](size_t row, MediaId id) {
            return SourceWord{.word = SourceMediaWord(PaperTypeTable()[row]), .media = id};
        });
    });
    return words;
}

RecordField HiddenBit(FlagId id) {
    return MaskBit(offsetof(DeviceRecord, hidden), std::to_underlying(id));
}

RecordField EnabledBit(FlagId id) {
    return MaskBit(offsetof(DeviceRecord, enabled), std::to_underlying(id));
}

RecordField ShownBit(ShownFlagId id) {
    return MaskBit(offsetof(DeviceRecord, shown), std::to_underlying(id));
}

RecordField PaperSizeBit(size_t sizeIndex, PaperSizeFlag flag) {
    // Every size has its own block of flags, and the index picks the block before MaskBit picks
    // the word in it. The index is not checked and must belong to an entry of `paperSizes`.
    return MaskBit(offsetof(DeviceRecord, paperSizes) + sizeof(PaperSizeFlags) * sizeIndex, std::to_underlying(flag));
}

int32_t ParseTypeFileNumber(std::wstring_view word) {
    size_t i = 0;
    while (i < word.size() && IsLeadingSpace(word[i])) ++i;
    bool negative = false;
    // One sign is taken at most. In "+-5" the minus is then no digit, and the result is 0.
    if (i < word.size() && (word[i] == L'-' || word[i] == L'+')) negative = word[i++] == L'-';
    int64_t value = 0;
    for (; i < word.size(); ++i) {
        const std::optional<int> digit = DecimalDigitValue(word[i]);
        if (!digit) break;
        // Capping at each digit keeps a long run of digits from overflowing 64 bits. The cap is
        // one above INT32_MAX so that -2147483648 can still be reached; the clamp at the end takes
        // the positive case back to 2147483647.
        value = std::min<int64_t>(value * 10 + *digit, int64_t{INT32_MAX} + 1);
    }
    value = negative ? -value : value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

std::wstring FormatPaperMarginWords(const DeviceRecord& device, PaperCode paper) {
    const PaperMargins* row = FindMarginRow(device, paper);
    // ExportKey passes this empty text on as a word, so the key is written even without a row. On
    // import it has no separators and changes nothing.
    if (row == nullptr) return {};
    const PaperMargins::Edges& a = row->edges;
    const PaperMargins::Edges& b = row->secondEdges;
    std::wstring word;
    // This sequence is file format, and ParsePaperMarginWords relies on it.
    for (const int16_t value : {a.left, a.right, a.top, a.bottom, b.left, b.right, b.top, b.bottom}) {
        if (!word.empty()) word += L'\v';
        word += Decimal(value);
    }
    return word;
}

void ParsePaperMarginWords(DeviceRecord& device, PaperCode paper, std::wstring_view word) {
    constexpr size_t kValueCount = 8;
    PaperMargins* row = FindMarginRow(device, paper);
    // Anything from an embedded null on is cut off before the separators are counted.
    word = word.substr(0, std::min(word.find(L'\0'), word.size()));
    // Eight numbers have seven separators between them. Checking the count first means that a row
    // is replaced as a whole or not at all.
    if (row == nullptr || std::ranges::count(word, L'\v') != kValueCount - 1) return;

    int16_t values[kValueCount];
    for (int16_t& value : values) {
        // The last number has no separator after it, so both the end and the removal are limited
        // to what is left. An empty place between two separators reads as 0.
        const size_t end = std::min(word.find(L'\v'), word.size());
        value = static_cast<int16_t>(ParseTypeFileNumber(word.substr(0, end)));
        word.remove_prefix(std::min(end + 1, word.size()));
    }
    // The numbers fill the edges by position, so the members must be declared in the order left,
    // right, top, bottom that FormatPaperMarginWords writes.
    row->edges = {values[0], values[1], values[2], values[3]};
    row->secondEdges = {values[4], values[5], values[6], values[7]};
}

TypeFileWords ExportKey(const TypeFileKey& key, const DeviceRecord& device, const TypeFileMeta& meta) {
    return std::visit(Overloaded{
                          [&](const SwitchKey& k) {
                              // A size of 0 is the default of `exportedBit` and means that the key
                              // reads the same bit that it writes.
                              const RecordField& bit = k.exportedBit.size != 0 ? k.exportedBit : k.bit;
                              return TypeFileWords{std::wstring(IsSet(device, bit) ? k.words.set : k.words.clear)};
                          },
                          [&](const ChoiceKey& k) { return ExportChoice(device, k); },
                          [&](const WordSetKey& k) {
                              TypeFileWords words;
                              for (const SetWord& word : k.words) {
                                  // Skipping the read-only spellings keeps a bit that has two of
                                  // them from being written twice.
                                  if (word.exported && IsSet(device, word.bit)) words.emplace_back(word.word);
                              }
                              return words;
                          },
                          [&](const SourceWordsKey& k) { return ExportSourceWords(device, k); },
                          [&](const NumberKey& k) { return ExportNumber(device, k); },
                          [&](const TextKey& k) { return ExportText(device, k); },
                          [&](const MarginKey& k) { return TypeFileWords{FormatPaperMarginWords(device, k.paper)}; },
                          [&](const VersionKey&) {
                              constexpr uint32_t kVersion = TypeFileMeta::kDriverTypeVersion;
                              // The reverse of ParseTypeVersion: 582 >> 8 is 2 and 582 & 0xFF is
                              // 70, which gives "2.70".
                              return TypeFileWords{Decimal(kVersion >> 8) + L"." + Decimal(kVersion & 0xFF)};
                          },
                          [&](const PdlNameKey&) { return TypeFileWords{meta.driverPdlName}; },
                          [&](const IgnoredKey&) { return TypeFileWords{}; },
                      },
                      key.mechanism);
}

void ImportKey(const TypeFileKey& key, const TypeFileWords& words, DeviceRecord& device, TypeFileMeta& meta) {
    // This has to come before `front()`, which needs at least one word.
    if (words.empty()) return;
    const std::wstring_view first = words.front();
    std::visit(Overloaded{
                   [&](const SwitchKey& k) {
                       // The words are tested separately, so one that is neither of the two leaves
                       // the bit as it is.
                       if (first == k.words.set) Assign(device, k.bit, true);
                       if (first == k.words.clear) Assign(device, k.bit, false);
                   },
                   [&](const ChoiceKey& k) { ImportChoice(device, k, first); },
                   [&](const WordSetKey& k) {
                       for (const SetWord& word : k.words) {
                           // Bits that the record already has are never cleared here, so a record
                           // that was not reset keeps them beside the file's.
                           if (std::ranges::find(words, word.word) != words.end()) Assign(device, word.bit, true);
                       }
                   },
                   [&](const SourceWordsKey& k) { ImportSourceWords(device, k, words); },
                   [&](const NumberKey& k) { ImportNumber(device, k, first); },
                   [&](const TextKey& k) { ImportText(device, k, first); },
                   [&](const MarginKey& k) { ParsePaperMarginWords(device, k.paper, first); },
                   [&](const VersionKey&) {
                       // The raw version stays in the meta data, while the record receives only
                       // how it compares with the driver's.
                       meta.fileTypeVersion = ParseTypeVersion(first);
                       device.typeFileAge = CompareTypeVersion(meta.fileTypeVersion);
                   },
                   [&](const PdlNameKey&) {
                       constexpr size_t kMaxLength = 63;
                       meta.filePdlName = first.substr(0, kMaxLength);
                   },
                   [&](const IgnoredKey&) {},
               },
               key.mechanism);
}

}  // namespace velmo
