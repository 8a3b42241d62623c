#pragma once

// The parts from which the builders of the driver data record are put together. A reader is offered the token just
// read. If the token is its own, it reads what belongs to it into the field that it is bound to, and answers true.

#include <type_traits>
#include <utility>
#include <vector>

#include "core/datafile/DriverDataFile.h"
#include "core/datafile/DriverDataKeywords.h"
#include "core/datafile/DriverDataTokens.h"

namespace velmo::fieldreaders {

/// The capacities of wide texts, with the terminator.
constexpr size_t kNameCapacity = 64;
constexpr size_t kLongNameCapacity = 128;

/// Reads up to the end of the open element, skipping whatever none of the readers takes.
template <class... Readers>
void ReadElement(DriverDataFile& file, Readers... readers) {
    for (Token token = file.NextToken(); token != kEndToken; token = file.NextToken()) {
        if (!(readers(file, token) || ...)) file.SkipDriverDataItem(token);
    }
}

/// Several readers as one.
template <class... Readers>
auto All(Readers... readers) {
    return [=](DriverDataFile& file, Token token) mutable { return (readers(file, token) || ...); };
}

/// Lets `read(file)` take what follows the token `id`.
template <class Id, class Read>
auto On(Id id, Read read) {
    return [=](DriverDataFile& file, Token token) mutable {
        if (token != std::to_underlying(id)) return false;
        read(file);
        return true;
    };
}

/// A child element. Each occurrence starts with fresh readers, so the entries of a list are filled from the first
/// again.
template <class... Readers>
auto Child(DataElement element, Readers... readers) {
    return On(element, [=](DriverDataFile& file) { ReadElement(file, readers...); });
}

/// An attribute whose text `parse` turns into a number, of which the field keeps as many bits as it has.
template <class Field, class Parse>
auto Parsed(DataAttribute attribute, Field& field, Parse parse) {
    return On(attribute, [&field, parse](DriverDataFile& file) {
        const uint32_t value = parse(file.ReadDriverDataString());
        if constexpr (std::is_enum_v<Field>) {
            field = Field(static_cast<std::underlying_type_t<Field>>(value));
        } else {
            field = static_cast<Field>(value);
        }
    });
}

/// A decimal number.
template <class Field>
auto Number(DataAttribute attribute, Field& field) {
    return Parsed(attribute, field, ParseDecimalInt);
}

/// A keyword of `table`.
template <class Field>
auto Keyword(DataAttribute attribute, Field& field, DataKeywordTable table) {
    return Parsed(attribute, field, [table](std::string_view text) { return LookupKeyword(table, text); });
}

/// Whether a function is there, which is the first value of its element unless said.
inline auto State(DataFlag& flag, DataAttribute attribute = DataAttribute::Value) {
    return Keyword(attribute, flag.value, datakeywords::kFalseTrue);
}
inline auto State(TriState& state) {
    return Keyword(DataAttribute::Value, state, datakeywords::kTriState);
}

/// A wide text.
inline auto Name(std::wstring& field, DataAttribute attribute = DataAttribute::Name, size_t capacity = kNameCapacity) {
    return On(attribute, [&field, capacity](DriverDataFile& file) { file.ReadDriverDataWideString(field, capacity); });
}

/// An 8-bit text, taken as it stands if it is shorter than `capacity`.
template <class Field>
auto AnsiText(Field& field, size_t capacity = SIZE_MAX) {
    return On(DataAttribute::Name, [&field, capacity](DriverDataFile& file) {
        const std::string_view text = file.ReadDriverDataString();
        if (text.size() < capacity) field = std::string(text);
    });
}

/// The number of entries of a list: replaces the list by that many blank ones.
template <class Entry>
auto Count(DataAttribute attribute, std::vector<Entry>& entries) {
    return On(attribute, [&entries](DriverDataFile& file) {
        entries = std::vector<Entry>(static_cast<uint16_t>(ParseDecimalInt(file.ReadDriverDataString())));
    });
}

/// The entries of a list, each read by the readers of `content(entry)`. Those beyond the count are read and dropped.
template <class Entry, class Content>
auto Entries(DataElement element, std::vector<Entry>& entries, Content content) {
    return On(element, [&entries, content, next = size_t{0}](DriverDataFile& file) mutable {
        Entry surplus{};
        ReadElement(file, content(next < entries.size() ? entries[next++] : surplus));
    });
}

/// The content of a list whose first value is its count.
template <class Entry, class Content>
auto CountedList(DataElement entry, std::vector<Entry>& entries, Content content) {
    return All(Count(DataAttribute::Value, entries), Entries(entry, entries, content));
}

/// The content of a list whose first value is its availability and whose second is its count.
template <class Entry, class Content>
auto CountedList(DataElement entry, SupportedList<Entry>& list, Content content) {
    return All(State(list.supported), Count(DataAttribute::Value2, list.entries),
               Entries(entry, list.entries, content));
}
template <class Entry, class Content>
auto CountedList(DataElement entry, StateList<Entry>& list, Content content) {
    return All(State(list.state), Count(DataAttribute::Value2, list.entries), Entries(entry, list.entries, content));
}

}  // namespace velmo::fieldreaders
