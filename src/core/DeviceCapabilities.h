#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "base/Bytes.h"
#include "base/Text.h"
#include "base/Windows.h"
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

/// Answers a capability query from the data file and the context's lists alone: the count for a list, else the value;
/// 0 when what it takes cannot be read, and kCapabilityNotSupported for an index that the driver does not answer.
DWORD CoreDeviceCapabilities(CoreContext& core, WORD index, void* output);

}  // namespace velmo
