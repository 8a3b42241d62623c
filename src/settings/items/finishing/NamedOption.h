#pragma once

#include "settings/framework/CmSvMulti.h"

namespace velmo {

/// An entry of the lists in which settings commands get options together with their names.
struct NamedOption {
    static constexpr size_t kNameCapacity = 32;

    uint32_t value;
    wchar_t name[kNameCapacity];
    uint32_t notWritten;
};
static_assert(sizeof(NamedOption) == 72);

/// Writes `row` as entry `index` of such a list. False when the buffer is missing, or the name had to be cut.
inline bool WriteNamedOption(SdkBuffer list, size_t index, const CmSvMulti& item, const OptionRow& row) {
    const SdkBuffer entry = list.from(index * sizeof(NamedOption));
    entry.Write(row.sdkValue.value_or(0));
    return entry.from(offsetof(NamedOption, name)).WriteText(item.displayText(row), NamedOption::kNameCapacity) ==
           SdkResult::Ok;
}

}  // namespace velmo
