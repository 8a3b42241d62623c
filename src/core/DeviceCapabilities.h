#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/Text.h"
#include "base/Windows.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/paper/PaperSizeList.h"

namespace velmo {

/// The list that answers a capability query. Counts its items, and writes them too when the caller gave a buffer,
/// which by the rules of that interface has room for them all.
class CapabilityList {
public:
    explicit CapabilityList(void* output) : next_(static_cast<std::byte*>(output)) {}

    template <PlainData Item>
    void Add(const Item& item) {
        if (next_) next_ += CopyBytes({next_, sizeof(item)}, BytesOf(item));
        ++count_;
    }

    /// Adds a name in a cell of `Characters`, cut to fit with its terminator.
    template <size_t Characters>
    void AddName(std::wstring_view name) {
        wchar_t cell[Characters];
        SetFieldText(cell, name);
        Add(cell);
    }

    DWORD count() const { return count_; }

private:
    std::byte* next_;
    DWORD count_ = 0;
};

/// Adds the paper to the answer to DC_PAPERS, DC_PAPERSIZE or DC_PAPERNAMES.
void AddPaperCapability(CapabilityList& list, WORD index, const PaperSizeEntry& paper);

/// Answers DC_ENUMRESOLUTIONS with the resolutions that `offers` lets through. A data file fitted to a device that
/// lacks a resolution lists another one in its place, and a program would show each entry: so each is listed once.
template <typename Offers>
DWORD ListResolutions(std::span<const ResolutionEntry> entries, void* output, Offers offers) {
    CapabilityList list(output);
    std::vector<uint16_t> listed;
    for (const ResolutionEntry& entry : entries) {
        if (!offers(entry) || std::ranges::find(listed, entry.dpi) != listed.end()) continue;
        listed.push_back(entry.dpi);
        list.Add(SIZE{entry.dpi, entry.dpi});
    }
    return list.count();
}

/// Answers a capability query from the data file and the context's lists alone: the count for a list, else the value;
/// 0 when what it takes cannot be read, and kCapabilityNotSupported for an index that the driver does not answer.
DWORD CoreDeviceCapabilities(CoreContext& core, WORD index, void* output);

}  // namespace velmo
