#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/ProductClass.h"
#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

class DriverContext;

/// A product class's texts for the four combinations of its media number (5 or not) and its colour depth (1 or not).
struct ProductClassTextRow {
    ProductClass productClass;
    std::wstring_view texts[4];
};

/// The rows the driver knows. No class has texts of its own yet, so every query answers nothing.
std::span<const ProductClassTextRow> ProductClassTexts();

/// The text of `productClass` for the settings of `record`; nothing where its row has none or there is no row.
std::optional<std::wstring_view> FindProductClassText(const WorkingSettingsRecord& record, ProductClass productClass,
                                                      std::span<const ProductClassTextRow> rows = ProductClassTexts());

/// What a text query gives back in its result flags when it wrote a text.
constexpr uint32_t kQueryTextWritten = 0x2;

/// Answers a query for the product class's text into `buffer`, whose size in bytes `size` gives. Flags with bit 0
/// set ask for nothing. True, with the text and its terminator written and kQueryTextWritten set in `resultFlags`,
/// where the buffer holds it; false otherwise, and where a text was found, `size` then gives the bytes it needs and
/// the thread's last error is ERROR_INSUFFICIENT_BUFFER.
bool PdlQueryText(const DriverContext& context, uint32_t flags, wchar_t* buffer, uint32_t& size, uint32_t& resultFlags,
                  std::span<const ProductClassTextRow> rows = ProductClassTexts());

}  // namespace velmo
