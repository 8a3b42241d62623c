#pragma once

// The numbers by which calling programs know media and paper sources.

#include <cstdint>
#include <vector>

#include "core/PaperIds.h"
#include "settings/framework/CmSvMulti.h"

namespace velmo {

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

}  // namespace velmo
