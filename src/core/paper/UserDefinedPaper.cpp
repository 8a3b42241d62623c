/*
 * Keeps one user-defined paper size as three numbers in the printer's data, and writes it into the
 * list's custom paper. A missing number is read as 0, so an absent switch, width or length gives
 * no size.
 */
#include "core/paper/UserDefinedPaper.h"

#include <algorithm>

namespace velmo {
namespace {

constexpr ZStringView kEnableValue = L"udpEnable";
constexpr ZStringView kWidthValue = L"udpWidth";
constexpr ZStringView kLengthValue = L"udpLength";

}  // namespace

std::optional<PaperExtent> ReadUserDefinedPaper(const Printer& printer) {
    const auto read = [&](ZStringView name) {
        return static_cast<int32_t>(printer.GetPrinterDataDword(name).value_or(0));
    };
    if (read(kEnableValue) == 0) return std::nullopt;
    const PaperExtent size{read(kWidthValue), read(kLengthValue)};
    if (size.width == 0 || size.length == 0) return std::nullopt;
    return size;
}

bool StoreUserDefinedPaper(const Printer& printer, std::optional<PaperExtent> size) {
    if (!size) return printer.SetPrinterDataDword(kEnableValue, 0);
    // The enabling value goes last, so where no size was switched on, a failure halfway does not
    // switch on an incomplete one.
    return printer.SetPrinterDataDword(kWidthValue, size->width) &&
           printer.SetPrinterDataDword(kLengthValue, size->length) && printer.SetPrinterDataDword(kEnableValue, 1);
}

void ApplyUserDefinedPaper(std::span<PaperSizeEntry> papers, PaperExtent size, const DriverDataRecord& data) {
    const auto entry = std::ranges::find(papers, PaperCode::Custom, &PaperSizeEntry::code);
    const PaperEntry* paper = data.findPaper(PaperCode::Custom);
    // Without both the list entry and the data file's margins nothing changes.
    if (entry == papers.end() || !paper) return;
    entry->size = size;
    entry->area = AreaWithinMargins(size, paper->geometry.margins);
}

}  // namespace velmo
