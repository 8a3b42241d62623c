/*
 * Turns record members into a tag stream and a data stream and back, driven by field lists. The
 * writer emits a number and a type for each field, then its count or nested members in the tags
 * and its bytes in the data. The reader looks each number up and converts or copies the value to
 * its place. Both streams advance together, so a value that is cut must still be consumed in full;
 * callers check ok() at the end, as a failure lasts.
 */
#include "core/record/stream/SettingsByteStream.h"

#include <algorithm>

namespace velmo {

void StreamWriter::WriteFields(FieldList fields, ByteView record) {
    for (const FieldLayout& field : fields) {
        WriteTag(field.number);
        tags_.Write(field.type);
        switch (field.shape) {
        case FieldShape::Array:
        case FieldShape::Text: WriteCount(field.place.count()); [[fallthrough]];
        case FieldShape::Scalar:
        case FieldShape::Block: data_.WriteBytes(field.place.in(record)); break;
        case FieldShape::CountedText:
            // Callers size their buffers once, by a record in which these texts are empty, and no page sets them.
            tags_.Write(uint16_t{0});
            break;
        case FieldShape::Group:
            // Members get the whole record, since their places do not count from the group.
            WriteFields(field.members(), record);
            WriteTag(kEndOfGroup);
            break;
        }
    }
}

// A count that is a multiple of kCountContinues ends with a 0, without which the reader would take
// the next tag as part of it: kCountContinues itself is written as kCountContinues, 0.
void StreamWriter::WriteCount(size_t count) {
    for (; count >= kCountContinues; count -= kCountContinues) WriteTag(kCountContinues);
    WriteTag(static_cast<uint8_t>(count));
}

// The caller has already read the field's number. The stored type matters for numbers and texts;
// blocks and groups follow the layout alone.
void StreamReader::ReadField(const FieldLayout& field, MutableByteView record, StreamDialect dialect) {
    const auto type = static_cast<WireType>(ReadTag());
    if (!ok()) return;

    const MutableByteView destination = field.place.in(record);
    switch (field.shape) {
    case FieldShape::Scalar: ReadScalar(type, destination, dialect); break;
    case FieldShape::Array:
    case FieldShape::Text:
        if (dialect == StreamDialect::Core) {
            ReadFixedArray(type, field.place, destination);
        } else {
            ReadLongArray(type, field.place, destination, dialect);
        }
        break;
    case FieldShape::CountedText: ReadCountedText(type, field.place, destination); break;
    // The length comes from the layout, as the stream states none.
    case FieldShape::Block: data_.ReadBytes(destination); break;
    case FieldShape::Group: ReadMembers(field.members(), record, dialect); break;
    }
}

void StreamReader::ReadMembers(FieldList members, MutableByteView record, StreamDialect dialect) {
    // In a group that numbers its members from 0, only a 0 that does not come first is the end.
    bool zeroIsMember = members.front().number == 0;
    for (uint8_t number = ReadTag(); ok() && (number != kEndOfGroup || zeroIsMember); number = ReadTag()) {
        // Only listed members are entered, so a damaged stream cannot nest deeper than the tables
        // do.
        const FieldLayout* member = FindField(members, number);
        if (!member) return Fail();
        ReadField(*member, record, dialect);
        zeroIsMember = false;
    }
}

// Goes through 32 bits: Int16 and Char keep their sign, other types are filled up with zeros. A
// stored Int16 of -2 becomes 0xFFFFFFFE in a Dword, while a Word of 0xFFFE becomes 0x0000FFFE.
void StreamReader::ReadScalar(WireType type, MutableByteView destination, StreamDialect dialect) {
    int32_t value = 0;
    if (type == WireType::Int16) {
        value = data_.Read<int16_t>();
    } else if (type == WireType::Char) {
        value = data_.Read<int8_t>();  // NOLINT(bugprone-signed-char-misuse): the type is a signed one
    } else if (const size_t size = ScalarSize(type); size != 0) {
        data_.ReadBytes(WritableBytesOf(value).first(size));
    } else if (dialect != StreamDialect::Legacy) {
        Fail();
    }
    if (ok()) CopyBytes(destination, BytesOf(value));
}

void StreamReader::ReadFixedArray(WireType type, const FieldPlace& place, MutableByteView destination) {
    const size_t count = ReadTag();
    const size_t elementSize = type == WireType::WideChar ? sizeof(wchar_t) : 1;
    const ByteView elements = data_.Take(count * elementSize);
    if (!ok()) return;

    // An array that is too long leaves the last element untouched as a terminator: of 40
    // characters for a place of 32, 31 are kept and all 40 consumed.
    const size_t kept = count <= place.count() ? count : place.count() - 1;
    CopyBytes(destination, elements.first(kept * elementSize));
}

void StreamReader::ReadLongArray(WireType type, const FieldPlace& place, MutableByteView destination,
                                 StreamDialect dialect) {
    const size_t count = ReadLongCount();
    if (count > place.count() && dialect == StreamDialect::Pdl) Fail();
    if (!ok()) return;

    const size_t kept = std::min(count, place.count());
    // Equal widths allow one copy; otherwise each element is converted like a single number.
    if (ScalarSize(type) == place.elementSize) {
        data_.ReadBytes(destination.first(kept * place.elementSize));
    } else {
        for (size_t i = 0; i < kept && ok(); ++i) {
            ReadScalar(type, destination.subspan(i * place.elementSize, place.elementSize), dialect);
        }
    }
    // Steps over what was cut, to stay level with the tags: 50 Int16 values for 32 places skip 36
    // bytes.
    data_.Skip((count - kept) * ScalarSize(type));
}

void StreamReader::ReadCountedText(WireType type, const FieldPlace& place, MutableByteView destination) {
    const size_t length = tags_.Read<uint16_t>();
    // The length must leave room for a terminator. A longer text counts as damage and is not cut.
    if ((type != WireType::WideChar && type != WireType::Char) || length >= place.count()) Fail();
    if (!ok()) return;

    std::ranges::fill(destination, std::byte{0});
    CopyBytes(destination, data_.Take(length * ScalarSize(type)));
}

size_t StreamReader::ReadLongCount() {
    size_t count = 0;
    uint8_t part = 0;
    do {
        part = ReadTag();
        count += part;
    } while (part == kCountContinues);
    return count;
}

const FieldLayout* FindField(FieldList fields, uint8_t number) {
    // Nearly every list numbers its fields 1, 2, 3 and so on.
    const size_t likely = number - size_t{1};
    if (likely < fields.size() && fields[likely].number == number) return &fields[likely];

    const auto found = std::ranges::find(fields, number, &FieldLayout::number);
    return found == fields.end() ? nullptr : &*found;
}

// A stored text may fill its place to the last character. Counted texts need no such care, as
// ReadCountedText refuses a length without room for the terminator.
void TerminateTexts(FieldList fields, MutableByteView record) {
    for (const FieldLayout& field : fields) {
        if (field.shape == FieldShape::Group) TerminateTexts(field.members(), record);
        if (field.shape == FieldShape::Text) {
            std::ranges::fill(field.place.in(record).last(field.place.elementSize), std::byte{0});
        }
    }
}

}  // namespace velmo
