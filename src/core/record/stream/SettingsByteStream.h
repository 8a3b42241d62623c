#pragma once

// The pair of streams in which settings are stored: tags that name each value, and the values in the same order.

#include <cstdint>

#include "base/Bytes.h"
#include "core/record/stream/FieldLayout.h"

namespace velmo {

/// Writes the two streams. What does not fit is not written and clears `ok()`.
class StreamWriter {
public:
    StreamWriter(MutableByteView tags, MutableByteView data) : tags_(tags), data_(data) {}

    bool ok() const { return tags_.ok() && data_.ok(); }
    StreamSize written() const { return {tags_.position(), data_.position()}; }

    void WriteTag(uint8_t tag) { tags_.Write(tag); }

    /// Writes each of `fields` with the value that it has in `record`.
    void WriteFields(FieldList fields, ByteView record);

private:
    void WriteCount(size_t count);

    ByteWriter tags_;
    ByteWriter data_;
};

/// The writers of the three kinds of stream agree on all but arrays and numbers of unknown type.
enum class StreamDialect {
    Core,    // a count is one byte; an array that is too long is cut
    Pdl,     // a count may be several bytes; an array that is too long is damage
    Legacy,  // a count may be several bytes; an array that is too long is cut; an unknown number is 0
};

/// Reads the two streams. The first damage clears `ok()` for good; after that, every tag reads as kEndOfGroup.
class StreamReader {
public:
    StreamReader(ByteView tags, ByteView data) : tags_(tags), data_(data) {}

    bool ok() const { return tags_.ok() && data_.ok(); }
    void Fail() { tags_.Fail(); }

    uint8_t ReadTag() { return data_.ok() ? tags_.Read<uint8_t>() : kEndOfGroup; }

    /// Reads what follows the number of `field` into its place in `record`. Members of a group may come in any order,
    /// and those that do not come keep their values. A number may be stored as any type; it is cut or widened.
    void ReadField(const FieldLayout& field, MutableByteView record, StreamDialect dialect);

private:
    void ReadMembers(FieldList members, MutableByteView record, StreamDialect dialect);
    void ReadScalar(WireType type, MutableByteView destination, StreamDialect dialect);
    void ReadFixedArray(WireType type, const FieldPlace& place, MutableByteView destination);
    void ReadLongArray(WireType type, const FieldPlace& place, MutableByteView destination, StreamDialect dialect);
    void ReadCountedText(WireType type, const FieldPlace& place, MutableByteView destination);
    size_t ReadLongCount();

    ByteReader tags_;
    ByteReader data_;
};

/// The field of that number, or null.
const FieldLayout* FindField(FieldList fields, uint8_t number);

/// Makes the last character of every text among `fields` a terminator.
void TerminateTexts(FieldList fields, MutableByteView record);

}  // namespace velmo
