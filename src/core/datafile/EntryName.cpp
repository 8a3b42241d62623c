#include "core/datafile/EntryName.h"

namespace velmo {

std::wstring_view TextOfEntryName(const ResourceLoader& resources, std::wstring_view name) {
    if (name.empty() || name.find_first_not_of(L"0123456789") != std::wstring_view::npos) return name;
    constexpr uint32_t kLargest = 0xFFFF;
    uint32_t id = 0;
    for (const wchar_t digit : name) {
        id = id * 10 + static_cast<uint32_t>(digit - L'0');
        if (id > kLargest) return {};  // no string has such an id
    }
    return resources.Text(StringId{static_cast<uint16_t>(id)});
}

}  // namespace velmo
