#pragma once

// The attribute values of the maker's device-information module, in the module's own layouts, built from what a
// scripted device holds for the bidirectional channel. The stand-in module and the stand-in language monitor answer
// attribute queries with them. Each attribute has one shape, whichever answer carries it; an attribute without a
// shape here is one that the device does not have.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bidi.h"

namespace velmo::quor::standin {

/// The blocks of the values of one answer; they live as long as it.
class ValueBlocks {
public:
    /// A block of `size` zero bytes.
    std::byte* New(size_t size);

private:
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
};

/// The device's value of a schema path; a null value when it has none.
using DeviceValues = std::function<BidiValue(std::wstring_view path)>;

/// The list of entries whose attributes an object names, and the entry's index; no list for the device itself.
struct AskedObject {
    std::wstring_view list;
    uint32_t index = 0;
};

/// The value of `attribute` of the object, in the module's layout of its shape, with its texts in UTF-8 when
/// `utf8Texts`, else in the ANSI code page. Null when the device has none of the values that it is built from.
const std::byte* BuildAttributeValue(const DeviceValues& device, const AskedObject& object, uint16_t attribute,
                                     bool utf8Texts, ValueBlocks& blocks);

/// True when a query's condition asks for texts in UTF-8: 4 bytes of kind 2 holding 1010.
bool AsksUtf8Texts(uint8_t conditionSize, uint8_t conditionKind, const void* condition);

}  // namespace velmo::quor::standin
