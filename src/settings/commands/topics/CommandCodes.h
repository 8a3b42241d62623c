#pragma once

// The numbers by which calling programs know media and paper sources.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/PaperIds.h"
#include "settings/commands/SdkCommand.h"
#include "settings/framework/CmSvMulti.h"

namespace velmo {

struct SDK;

/// 0 for a medium that callers do not know.
uint32_t MapMediaIdToCommandCode(MediaId media);

/// The first of the tab papers for a code that is none of theirs.
MediaId CommandCodeToTabMediaId(uint32_t code);

/// A built-in medium by its code, and one of the device's library by its own number.
uint32_t CommandCodeOf(MediaChoice medium);

/// The code of the first inserter tray; the others follow it.
inline constexpr uint32_t kFirstInserterCode = 0x10000;

/// An option of a list of sources goes by its command value, or else by the source's own number.
inline uint32_t CommandCodeOf(const OptionRow& source) {
    return source.sdkValue.value_or(source.value.as<uint32_t>());
}

/// The first option with that code, or null.
const OptionRow* FindByCommandCode(const CmSvMulti& sources, uint32_t code);

/// A value of a code list, with the code that the device has for it when it has one. An entry without a value is
/// one that the list steps over, leaving all of it the caller's.
struct CodedValue {
    std::optional<uint32_t> value;
    std::optional<uint32_t> code;
};

/// Answers the size, the count and the list of `values` in entries of three words: the value, its code, and one
/// that stays the caller's. A value without a code leaves the caller's word for the code as well. The list is
/// answered with `whenNoCode` when no value has a code. The count is `count`, which no shorter list changes; a longer
/// one is cut to it, so that nothing is written beyond the entries that the caller was told to make room for.
SdkResult AnswerCodeList(const SDK& command, std::span<const CodedValue> values, size_t count, SdkResult whenNoCode);

inline SdkResult AnswerCodeList(const SDK& command, std::span<const CodedValue> values, SdkResult whenNoCode) {
    return AnswerCodeList(command, values, values.size(), whenNoCode);
}

}  // namespace velmo
