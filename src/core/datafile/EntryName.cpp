#include "core/datafile/EntryName.h"

namespace velmo {

std::wstring_view TextOfEntryName(const ResourceLoader& resources, std::wstring_view name) {
    if (name.empty() || name.find_first_not_of(L"0123456789") != std::wstring_view::npos) return name;
    uint16_t id = 0;
    for (const wchar_t digit : name) id = static_cast<uint16_t>(id * 10 + (digit - L'0'));
    return resources.Text(StringId{id});
}

}  // namespace velmo
