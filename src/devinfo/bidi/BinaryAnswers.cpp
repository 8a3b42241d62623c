#include "devinfo/bidi/BinaryAnswers.h"

#include <algorithm>

#include "devinfo/bidi/WireReader.h"

namespace velmo {
namespace {

// Lists

/// What a list's count field holds: the count capped at the capacity, or the count as the device sent it.
enum class CountRule { Capped, AsSent };

/// Reads a count of `countWidth` bytes, then elements while the count allows and bytes remain, storing the first
/// `Capacity` of them. Elements past the capacity are still read (and must fit) when the count is kept as sent.
template <typename Row, size_t Capacity, typename ReadRow>
bool ReadCountedList(WireReader& wire, CappedList<Row, Capacity>& list, size_t countWidth, CountRule rule,
                     ReadRow readRow) {
    uint32_t announced = 0;
    if (!wire.Number(announced, countWidth)) return false;
    list.count = rule == CountRule::Capped ? std::min<uint32_t>(announced, Capacity) : announced;
    for (uint32_t index = 0; index < list.count && !wire.atEnd(); ++index) {
        Row scratch{};
        if (!readRow(wire, index < Capacity ? list.rows[index] : scratch)) return false;
    }
    return true;
}

/// Reads `announced` elements, all of which must fit, and stores the first `Capacity`. Devices may send more than the
/// driver has room for; the surplus is passed over so that what follows is read from the right place.
template <typename Row, size_t Capacity, typename ReadRow>
bool ReadAllStoreCapped(WireReader& wire, CappedList<Row, Capacity>& list, uint32_t announced, ReadRow readRow) {
    list.count = std::min<uint32_t>(announced, Capacity);
    for (uint32_t index = 0; index < announced; ++index) {
        Row scratch{};
        if (!readRow(wire, index < Capacity ? list.rows[index] : scratch)) return false;
    }
    return true;
}

bool ReadBytePair(WireReader& wire, BytePair& pair) {
    return wire.Byte(pair.first) && wire.Byte(pair.second);
}

bool ReadKindValue(WireReader& wire, KindValue& pair) {
    return wire.Byte(pair.kind) && wire.Byte(pair.value);
}

bool ReadAttribute(WireReader& wire, AttributeValue& attribute) {
    return wire.U16(attribute.id) && wire.Byte(attribute.value);
}

bool ReadByte(WireReader& wire, uint32_t& value) {
    return wire.Byte(value);
}

template <size_t Capacity>
bool ParsePairs(ByteView value, CappedList<BytePair, Capacity>& list) {
    WireReader wire(value);
    return ReadCountedList(wire, list, 1, CountRule::Capped, ReadBytePair);
}

template <size_t Capacity>
bool ParseAttributes(ByteView value, CappedList<AttributeValue, Capacity>& list) {
    WireReader wire(value);
    return ReadCountedList(wire, list, 2, CountRule::Capped, ReadAttribute);
}

/// A count as sent and as many bytes. A list shorter than its count is left as it was.
enum class ShortList { Fails, Passes };
template <size_t Capacity>
bool ParseCountedBytes(ByteView value, CappedList<uint32_t, Capacity>& list, ShortList shortList) {
    WireReader wire(value);
    uint32_t announced = 0;
    if (!wire.Byte(announced)) return false;
    list.count = announced;
    if (value.size() - 1 < announced) return shortList == ShortList::Passes;
    list.rows = {};
    for (uint32_t index = 0; index < announced; ++index) {
        uint32_t scratch = 0;
        wire.Byte(index < Capacity ? list.rows[index] : scratch);
    }
    return true;
}

// Names of units

/// A unit's name, after its length byte. The whole name is passed over, however much of it fits.
bool ReadName(WireReader& wire, std::span<char> field, size_t limit) {
    uint32_t length = 0;
    return wire.Byte(length) && wire.Text(field, length, limit);
}
bool ReadName(WireReader& wire, std::span<char> field) {
    return ReadName(wire, field, field.size());
}

/// How a tray, output bin or finisher description ends.
enum class UnitTail { Tray, OutputBin, Finisher };

bool ReadUnit(WireReader& wire, UnitDescription& unit, UnitTail tail) {
    if (!wire.Byte(unit.id) || !wire.Skip(2) || !ReadName(wire, unit.name) || !wire.Byte(unit.kind)) return false;
    uint32_t items = 0;
    if (!wire.Byte(items) || !ReadAllStoreCapped(wire, unit.items, items, ReadByte)) return false;
    switch (tail) {
    case UnitTail::Tray: return wire.Skip(1) && wire.U32(unit.value);
    case UnitTail::OutputBin: return wire.Skip(16) && wire.U32(unit.value);
    case UnitTail::Finisher: return wire.Byte(unit.value);
    }
    return false;
}

bool ParseUnits(ByteView value, CappedList<UnitDescription, 16>& list, UnitTail tail) {
    WireReader wire(value);
    return ReadCountedList(wire, list, 1, CountRule::Capped,
                           [tail](WireReader& reader, UnitDescription& unit) { return ReadUnit(reader, unit, tail); });
}

// Media lists

/// How a device of a certain age lists the values of a medium.
enum class ValueList {
    ByteLength,  // one byte: the length in bytes; an odd last byte is passed over
    Count1,      // one byte: the number of 16-bit values
    Count2,      // two bytes: the number of 16-bit values
};

struct MediaRowFormat {
    bool binId = false;  // an input-bin row: bin id first, two unused bytes in place of the name code set
    bool storesNameCodeSet = true;
    size_t nameLengthWidth = 1;
    ValueList values = ValueList::ByteLength;
    bool secondList = false;  // a counted list of 16-bit numbers that nothing uses
};

constexpr MediaRowFormat kMediaInfo{};
constexpr MediaRowFormat kMediaInfoCounted{.values = ValueList::Count1};
constexpr MediaRowFormat kMediaInfo1_3{
    .storesNameCodeSet = false, .nameLengthWidth = 2, .values = ValueList::Count2, .secondList = true};
constexpr MediaRowFormat kMediaInfo2_3{.nameLengthWidth = 2, .values = ValueList::Count2, .secondList = true};
constexpr MediaRowFormat kInputBin{.binId = true};
constexpr MediaRowFormat kInputBin2{.binId = true, .values = ValueList::Count1};
constexpr MediaRowFormat kInputBin3{
    .binId = true, .nameLengthWidth = 2, .values = ValueList::Count2, .secondList = true};

bool ReadMediaValues(WireReader& wire, std::span<uint32_t> values, ValueList form) {
    uint32_t count = 0;
    uint32_t oddByte = 0;
    switch (form) {
    case ValueList::ByteLength: {
        uint32_t length = 0;
        if (!wire.Byte(length)) return false;
        count = length / 2;
        oddByte = length % 2;
        break;
    }
    case ValueList::Count1:
        if (!wire.Byte(count)) return false;
        break;
    case ValueList::Count2:
        if (!wire.U16(count)) return false;
        break;
    }
    for (uint32_t index = 0; index < count; ++index) {
        uint32_t scratch = 0;
        if (!wire.U16(index < values.size() ? values[index] : scratch)) return false;
    }
    return wire.Skip(oddByte);
}

/// The fields that both kinds of row share, after their ids.
template <typename Row>
bool ReadMediaRowRest(WireReader& wire, Row& row, const MediaRowFormat& format) {
    uint32_t nameLength = 0;
    if (!wire.Number(nameLength, format.nameLengthWidth) || !wire.Text(row.name, nameLength)) return false;
    if (!ReadMediaValues(wire, row.values, format.values)) return false;
    if (!format.secondList) return true;
    uint32_t unused = 0;
    return wire.U16(unused) && wire.Skip(size_t{unused} * 2);
}

bool ReadMediaRow(WireReader& wire, MediaInfoRow& row, const MediaRowFormat& format) {
    uint32_t nameCodeSet = 0;
    if (!wire.U16(row.brandId) || !wire.U16(row.mediaId) || !wire.U16(nameCodeSet)) return false;
    if (format.storesNameCodeSet) row.nameCodeSet = nameCodeSet;
    return ReadMediaRowRest(wire, row, format);
}

bool ReadMediaRow(WireReader& wire, InputBinMediaRow& row, const MediaRowFormat& format) {
    return wire.Byte(row.binId) && wire.U16(row.brandId) && wire.U16(row.mediaId) && wire.Skip(2) &&
           ReadMediaRowRest(wire, row, format);
}

/// Replaces `list` with the complete rows of the value, up to `capacity` of them.
template <typename Row>
bool ParseMediaRows(ByteView value, std::vector<Row>& list, const MediaRowFormat& format, size_t capacity) {
    WireReader wire(value);
    std::vector<Row> rows;
    while (rows.size() < capacity && !wire.atEnd()) {
        Row row{};
        if (!ReadMediaRow(wire, row, format)) break;
        rows.push_back(row);
    }
    list = std::move(rows);
    return true;
}

constexpr size_t kMediaRowCapacity = 200;
constexpr size_t kInputBinRowCapacity = 64;

// Finishing units

bool ReadFinishingFunction(WireReader& wire, FinishingFunctionEntry& function) {
    if (!wire.Byte(function.id) || !wire.Skip(2) || !ReadName(wire, function.name)) return false;
    uint32_t pairs = 0;
    return wire.Byte(pairs) &&
           ReadAllStoreCapped(wire, function.values, pairs, [](WireReader& reader, KindValue& pair) {
               return reader.Byte(pair.kind) && reader.U32(pair.value);
           });
}

bool ReadFinishingUnit(WireReader& wire, FinishingUnitEntry& unit) {
    uint32_t functions = 0;
    return wire.Byte(unit.id) && wire.Byte(functions) &&
           ReadAllStoreCapped(wire, unit.functions, functions, ReadFinishingFunction);
}

bool ReadFinishingItem2(WireReader& wire, FinishingItem2& item) {
    uint32_t subItems = 0;
    return wire.U16(item.id) && wire.U32(item.value) && wire.Byte(subItems) &&
           ReadAllStoreCapped(wire, item.subItems, subItems, [](WireReader& reader, FinishingSubItem2& sub) {
               return reader.U16(sub.first) && reader.U16(sub.second) && reader.U32(sub.third);
           });
}

bool ReadFinishingFunction2(WireReader& wire, FinishingFunction2Entry& function) {
    if (!wire.Byte(function.id) || !wire.Skip(2) || !ReadName(wire, function.name, function.name.size() - 1)) {
        return false;
    }
    uint32_t items = 0;
    return wire.Byte(items) && ReadAllStoreCapped(wire, function.items, items, ReadFinishingItem2);
}

bool ReadFinishingUnit2(WireReader& wire, FinishingUnit2Entry& unit) {
    uint32_t functions = 0;
    return wire.Byte(unit.id) && wire.Byte(functions) &&
           ReadAllStoreCapped(wire, unit.functions, functions, ReadFinishingFunction2);
}

}  // namespace

bool ParseBiColorExtension(ByteView value, DeviceInformationRecord& record) {
    return ParseCountedBytes(value, record.biColorExtension, ShortList::Fails);
}

bool ParseBarcodeAdjustment(ByteView value, DeviceInformationRecord& record) {
    return ParseCountedBytes(value, record.barcodeAdjustment, ShortList::Fails);
}

bool ParseBlurryImageCorrection(ByteView value, DeviceInformationRecord& record) {
    return ParseCountedBytes(value, record.blurryImageCorrection, ShortList::Fails);
}

bool ParseColorOutputProfile(ByteView value, DeviceInformationRecord& record) {
    return ParseCountedBytes(value, record.colorOutputProfiles, ShortList::Passes);
}

bool ParseSecureSchedulePrint(ByteView value, DeviceInformationRecord& record) {
    WireReader wire(value);
    return ReadCountedList(wire, record.secureSchedule, 1, CountRule::Capped, ReadByte);
}

bool ParseDuplexUnit(ByteView value, DeviceInformationRecord& record) {
    return ParsePairs(value, record.duplexUnit);
}

bool ParseAuthenticationTypeSupported(ByteView value, DeviceInformationRecord& record) {
    return ParsePairs(value, record.authenticationTypes);
}

bool ParseColorMode(ByteView value, DeviceInformationRecord& record) {
    return ParsePairs(value, record.colorModes);
}

bool ParseColorMode2(ByteView value, DeviceInformationRecord& record) {
    WireReader wire(value);
    return ReadCountedList(wire, record.colorModes2, 1, CountRule::Capped, [](WireReader& reader, ValueTriple& triple) {
        return reader.Byte(triple.first) && reader.Byte(triple.second) && reader.Byte(triple.third);
    });
}

bool ParseOutputsSupported(ByteView value, DeviceInformationRecord& record) {
    return ParsePairs(value, record.outputsSupported);
}

bool ParseInterruptPrint(ByteView value, DeviceInformationRecord& record) {
    return ParsePairs(value, record.interruptPrint);
}

bool ParseIccProfileUseSupported(ByteView value, DeviceInformationRecord& record) {
    return ParsePairs(value, record.iccProfileUse);
}

bool ParseUnicodeSupported(ByteView value, DeviceInformationRecord& record) {
    WireReader wire(value);
    return ReadCountedList(wire, record.unicodeSupport, 2, CountRule::Capped, ReadKindValue);
}

bool ParseEngineSpeed(ByteView value, DeviceInformationRecord& record) {
    WireReader wire(value);
    return ReadCountedList(wire, record.engineSpeeds, 1, CountRule::Capped, [](WireReader& reader, EngineSpeed& speed) {
        return reader.Byte(speed.kind) && reader.U32(speed.pagesPerMinute);
    });
}

bool ParseJobAttributes(ByteView value, DeviceInformationRecord& record) {
    return ParseAttributes(value, record.jobAttributes);
}

bool ParseBinderAttributes(ByteView value, DeviceInformationRecord& record) {
    return ParseAttributes(value, record.binderAttributes);
}

bool ParseDocumentAttributes(ByteView value, DeviceInformationRecord& record) {
    return ParseAttributes(value, record.documentAttributes);
}

bool ParseComponentAttributes(ByteView value, DeviceInformationRecord& record) {
    return ParseAttributes(value, record.componentAttributes);
}

bool ParseRotation(ByteView value, DeviceInformationRecord& record) {
    WireReader wire(value);
    return ReadCountedList(wire, record.rotations, 1, CountRule::AsSent, ReadBytePair);
}

bool ParseResolution(ByteView value, DeviceInformationRecord& record) {
    WireReader wire(value);
    return ReadCountedList(wire, record.resolutions, 1, CountRule::Capped,
                           [](WireReader& reader, DeviceResolution& entry) {
                               return reader.Byte(entry.kind) && reader.U16(entry.horizontal) &&
                                      reader.U16(entry.vertical) && reader.Byte(entry.flags);
                           });
}

bool ParseJobEncryptionInfoSupported(ByteView value, DeviceInformationRecord& record) {
    WireReader wire(value);
    for (CappedList<uint32_t, 8>& list : record.jobEncryption) {
        uint32_t announced = 0;
        if (!wire.Byte(announced)) return false;
        list.count = std::min<uint32_t>(announced, list.capacity);
        CappedList<uint32_t, 8> values;
        if (!ReadAllStoreCapped(wire, values, announced, ReadByte)) return false;
        list.rows = values.rows;
    }
    return true;
}

bool ParseLocale(ByteView value, DeviceInformationRecord& record) {
    WireReader wire(value);
    auto& locale = record.locale;
    if (wire.Text(locale.language, 2) && wire.Text(locale.country, 2)) wire.U16(locale.number);
    return true;
}

bool ParseComponentState(ByteView value, DeviceInformationRecord& record) {
    if (value.size() < 3) return false;
    WireReader wire(value);
    auto& state = record.componentState;
    wire.Byte(state.header1);
    wire.Byte(state.header2);
    const bool read = ReadCountedList(wire, state.states, 1, CountRule::Capped,
                                      [](WireReader& reader, uint32_t& entry) { return reader.U32(entry); });
    state.extra1 = 0;
    state.extra2 = 0;
    return read;
}

bool ParseMediumSupported(ByteView value, DeviceInformationRecord& record) {
    if (value.size() < 2) return false;
    WireReader wire(value);
    return ReadCountedList(wire, record.mediumSupported, 2, CountRule::Capped,
                           [](WireReader& reader, MediumSupportEntry& entry) {
                               return reader.Byte(entry.type) && reader.Byte(entry.color) && reader.U16(entry.size) &&
                                      reader.Byte(entry.support);
                           });
}

bool ParseTrayInfo2(ByteView value, DeviceInformationRecord& record) {
    return ParseUnits(value, record.trays, UnitTail::Tray);
}

bool ParseOutputBinInfo2(ByteView value, DeviceInformationRecord& record) {
    return ParseUnits(value, record.outputBins, UnitTail::OutputBin);
}

bool ParseFinisherInfo2(ByteView value, DeviceInformationRecord& record) {
    return ParseUnits(value, record.finishers, UnitTail::Finisher);
}

bool ParseOptionalUnits(ByteView value, DeviceInformationRecord& record) {
    WireReader wire(value);
    return ReadCountedList(
        wire, record.optionalUnits, 2, CountRule::Capped, [](WireReader& reader, OptionalUnitDescription& unit) {
            if (!reader.Byte(unit.id) || !reader.Skip(2) || !ReadName(reader, unit.name) ||
                !reader.U16(unit.numbers[0]) || !reader.U16(unit.numbers[1]) || !reader.U16(unit.numbers[2]) ||
                !reader.Byte(unit.numbers[3]) || !reader.Byte(unit.kind)) {
                return false;
            }
            std::array<uint32_t, 8> area{};
            for (uint32_t& byte : area) reader.Byte(byte);
            if (!reader.ok()) return false;
            const auto word = [&area](size_t first, size_t width) {
                uint32_t number = 0;
                for (size_t index = first; index < first + width; ++index) {
                    number = number << 8 | area[index];
                }
                return number;
            };
            if (unit.kind == 2) unit.values = area;
            for (size_t index = 0; unit.kind == 3 && index < 4; ++index) {
                unit.values[index] = word(index * 2, 2);
            }
            for (size_t index = 0; unit.kind == 4 && index < 2; ++index) {
                unit.values[index] = word(index * 4, 4);
            }
            return true;
        });
}

bool ParseMediumState(ByteView value, DeviceInformationRecord& record) {
    WireReader wire(value);
    return ReadCountedList(
        wire, record.mediumStates, 1, CountRule::Capped, [](WireReader& reader, MediumStateEntry& entry) {
            auto& values = entry.values;
            return reader.Skip(2) && reader.Byte(values[3]) && reader.Skip(1) && reader.U16(values[0]) &&
                   reader.Skip(9) && reader.Byte(values[2]) && reader.Byte(values[1]) && reader.Skip(1);
        });
}

bool ParseDeckName(ByteView value, DeviceInformationRecord& record) {
    WireReader wire(value);
    return ReadCountedList(wire, record.decks, 1, CountRule::Capped, [](WireReader& reader, DeckDescription& deck) {
        uint32_t items = 0;
        return reader.Byte(deck.id) && reader.U16(deck.number) && reader.Byte(deck.nameLength) &&
               reader.Text(deck.name, deck.nameLength) && reader.Byte(deck.values[0]) && reader.Byte(deck.values[1]) &&
               reader.Byte(items) && ReadAllStoreCapped(reader, deck.items, items, ReadByte);
    });
}

bool ParseFirmwareVersion(ByteView value, DeviceInformationRecord& record) {
    WireReader wire(value);
    return ReadCountedList(wire, record.firmware, 2, CountRule::Capped, [](WireReader& reader, FirmwareEntry& entry) {
        return reader.Byte(entry.id) && reader.U16(entry.number) && reader.Byte(entry.textLength) &&
               reader.Text(entry.text, entry.textLength) && reader.U16(entry.numbers[0]) &&
               reader.U16(entry.numbers[1]) && reader.U16(entry.numbers[2]);
    });
}

bool ParseFinishingInfo(ByteView value, DeviceInformationRecord& record) {
    WireReader wire(value);
    return ReadCountedList(wire, record.finishingInfo, 1, CountRule::Capped,
                           [](WireReader& reader, uint32_t& code) { return reader.Byte(code) && reader.Skip(20); });
}

bool ParseFinishingUnitInfo(ByteView value, DeviceInformationRecord& record) {
    WireReader wire(value);
    return ReadCountedList(wire, record.finishingUnits, 1, CountRule::Capped, ReadFinishingUnit);
}

bool ParseFinishingUnitInfo2(ByteView value, DeviceInformationRecord& record) {
    WireReader wire(value);
    return ReadCountedList(wire, record.finishingUnits2, 1, CountRule::Capped, ReadFinishingUnit2);
}

bool ParseMediaInfo(ByteView value, MediaInformationRecord& record) {
    return ParseMediaRows(value, record.mediaInfo, kMediaInfo, kMediaRowCapacity);
}

bool ParseMediaInfo1_2(ByteView value, MediaInformationRecord& record) {
    return ParseMediaRows(value, record.mediaInfo1_2, kMediaInfoCounted, kMediaRowCapacity);
}

bool ParseMediaInfo1_3(ByteView value, MediaInformationRecord& record) {
    return ParseMediaRows(value, record.mediaInfo1_3, kMediaInfo1_3, kMediaRowCapacity);
}

bool ParseMediaInfo2(ByteView value, MediaInformationRecord& record) {
    return ParseMediaRows(value, record.mediaInfo2, kMediaInfo, kMediaRowCapacity);
}

bool ParseMediaInfo2_2(ByteView value, MediaInformationRecord& record) {
    return ParseMediaRows(value, record.mediaInfo2_2, kMediaInfoCounted, kMediaRowCapacity);
}

bool ParseMediaInfo2_3(ByteView value, MediaInformationRecord& record) {
    return ParseMediaRows(value, record.mediaInfo2_3, kMediaInfo2_3, kMediaRowCapacity);
}

bool ParseInputTrayMediaInfo(ByteView value, MediaInformationRecord& record) {
    return ParseMediaRows(value, record.inputBinMedia, kInputBin, kInputBinRowCapacity);
}

bool ParseInputTrayMediaInfo2(ByteView value, MediaInformationRecord& record) {
    return ParseMediaRows(value, record.inputBinMedia2, kInputBin2, kInputBinRowCapacity);
}

bool ParseInputTrayMediaInfo3(ByteView value, MediaInformationRecord& record) {
    return ParseMediaRows(value, record.inputBinMedia3, kInputBin3, kInputBinRowCapacity);
}

}  // namespace velmo
