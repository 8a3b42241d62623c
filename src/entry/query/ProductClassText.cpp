/*
 * Picks a product class's text by the current settings and copies it to a caller's buffer; a call
 * without a buffer learns the size needed.
 */
#include "entry/query/ProductClassText.h"

#include <windows.h>

#include <algorithm>

#include "context/DriverContext.h"

namespace velmo {
namespace {

constexpr uint8_t kColumnMediaNumber = 5;

constexpr ProductClassTextRow kRows[] = {{ProductClass::None, {}}};

}  // namespace

std::span<const ProductClassTextRow> ProductClassTexts() {
    return kRows;
}

std::optional<std::wstring_view> FindProductClassText(const WorkingSettingsRecord& record, ProductClass productClass,
                                                      std::span<const ProductClassTextRow> rows) {
    // Media number 5 adds 2 and colour depth 1 adds 1: both together give column 3, media number 5
    // alone column 2, neither column 0.
    const size_t column = (record.source.mediaNumber == kColumnMediaNumber ? 2 : 0) +
                          (std::to_underlying(record.quality.colorDepth) == 1 ? 1 : 0);
    const auto row = std::ranges::find(rows, productClass, &ProductClassTextRow::productClass);
    // An empty text counts as none, so the row for None answers nothing.
    if (row == rows.end() || row->texts[column].empty()) return std::nullopt;
    return row->texts[column];
}

bool PdlQueryText(const DriverContext& context, uint32_t flags, wchar_t* buffer, uint32_t& size, uint32_t& resultFlags,
                  std::span<const ProductClassTextRow> rows) {
    if ((flags & 0x1) != 0) return false;
    const auto text = FindProductClassText(context.settings(), context.productClass(), rows);
    if (!text) return false;

    // Counted in bytes with the terminator: a text of 7 characters needs 16. On success `size`
    // stays as the caller gave it.
    const uint32_t needed = static_cast<uint32_t>((text->size() + 1) * sizeof(wchar_t));
    if (buffer == nullptr || size < needed) {
        size = needed;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return false;
    }
    std::ranges::copy(*text, buffer);
    buffer[text->size()] = L'\0';
    resultFlags |= kQueryTextWritten;
    return true;
}

}  // namespace velmo
