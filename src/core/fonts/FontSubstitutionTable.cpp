/*
 * Keeps font substitutions as one run of wide characters and moves it to and from the printer's
 * data. Parse and Add build the run; Find and entries walk it with TakeEntry and hand out views
 * into it. The stored size and count decide whether a printer has its own table or takes the
 * device's default.
 */
#include "core/fonts/FontSubstitutionTable.h"

#include <algorithm>

#include "base/SplitPrinterData.h"
#include "core/CoreContext.h"

namespace velmo {
namespace {

constexpr ZStringView kSizeValue = L"FontSubstTableSize";
constexpr ZStringView kCountValue = L"FontSubstTableNum";
constexpr ZStringView kDataValue = L"FontSubstTable";

constexpr size_t kUnitsAfterNames = 2;  // the font id and a zero

/// Takes a terminated text off the front of `rest`.
std::optional<std::wstring_view> TakeName(std::wstring_view& rest) {
    const size_t length = rest.find(L'\0');
    if (length == rest.npos) return std::nullopt;
    const std::wstring_view name = rest.substr(0, length);
    rest.remove_prefix(length + 1);
    return name;
}

/// Takes an entry off the front of `rest`; nothing at the end of the table.
std::optional<FontSubstitution> TakeEntry(std::wstring_view& rest) {
    const auto faceName = TakeName(rest);
    // An empty face name marks the end. In a table's own `data_` the walk stops because `rest`
    // runs out, as the final empty name is just the string's terminator.
    if (!faceName || faceName->empty()) return std::nullopt;
    const auto substitute = TakeName(rest);
    // The id is taken by position and not as text, since an id of zero would look like a
    // terminator.
    if (!substitute || rest.size() < kUnitsAfterNames) return std::nullopt;
    const DeviceFontId fontId{rest.front()};
    rest.remove_prefix(kUnitsAfterNames);
    return FontSubstitution{*faceName, *substitute, fontId};
}

/// The dialogs hand over whole lines of their list, whose columns are set apart by tabs.
std::wstring_view FirstColumn(std::wstring_view text) {
    // When neither mark is found, both searches give npos and substr returns the whole text.
    return text.substr(0, std::min(text.find(L'\t'), text.find(L'\0')));
}

}  // namespace

FontSubstitutionTable FontSubstitutionTable::Parse(ByteView data, uint32_t count) {
    std::wstring units(data.size() / sizeof(wchar_t), L'\0');
    CopyBytes(std::as_writable_bytes(std::span(units)), data);

    FontSubstitutionTable table;
    std::wstring_view rest = units;
    while (table.count_ < count) {
        const auto entry = TakeEntry(rest);
        if (!entry) break;
        // The entry's views point into `units`, which ends with this call, so Add has to copy
        // them. An entry that Add refuses is not counted, but the loop goes on to the next.
        table.Add(entry->faceName, entry->substitute, entry->fontId);
    }
    return table;
}

bool FontSubstitutionTable::Add(std::wstring_view faceName, std::wstring_view substitute, DeviceFontId fontId) {
    if (FirstColumn(faceName).empty()) return false;
    data_.append(FirstColumn(faceName)).push_back(L'\0');
    data_.append(FirstColumn(substitute)).push_back(L'\0');
    // An entry "Abc" to "Xy" takes 4 + 3 + 2 = 9 units, and bytes() then covers 10 with the final
    // empty name.
    data_.append({static_cast<wchar_t>(fontId), L'\0'});
    ++count_;
    return true;
}

std::optional<FontSubstitution> FontSubstitutionTable::Find(std::wstring_view faceName) const {
    std::wstring_view rest = data_;
    while (const auto entry = TakeEntry(rest)) {
        // Add does not look for duplicates, so the first entry of a name wins.
        if (entry->faceName == faceName) return entry;
    }
    return std::nullopt;
}

std::vector<FontSubstitution> FontSubstitutionTable::entries() const {
    std::vector<FontSubstitution> entries;
    entries.reserve(count_);
    std::wstring_view rest = data_;
    while (const auto entry = TakeEntry(rest)) entries.push_back(*entry);
    return entries;
}

bool HasStoredFontSubstitutions(const Printer& printer) {
    return printer.GetPrinterDataDword(kSizeValue) && printer.GetPrinterDataDword(kCountValue);
}

std::optional<FontSubstitutionTable> LoadFontSubstitutionTable(CoreContext& core) {
    const Printer& printer = core.printer();
    const auto size = printer.GetPrinterDataDword(kSizeValue);
    const auto count = size ? printer.GetPrinterDataDword(kCountValue) : std::nullopt;
    if (!count) return core.GetFontSubstitutionTable(FontTableKind::DeviceDefault);
    // A count of zero is a table of the printer's own that hides the default; its data is not
    // read.
    if (*count == 0) return FontSubstitutionTable();

    const auto data = ReadSplitPrinterData(printer, kDataValue, *size);
    if (!data) return std::nullopt;
    return FontSubstitutionTable::Parse(*data, *count);
}

// The first failure stops the chain, so the count changes only after data and size are written.
// The size is in bytes and includes the final empty name.
bool WriteFontSubstitutionTable(const Printer& printer, const FontSubstitutionTable& table) {
    // The data goes first, so that a table that is refused for its size leaves the old one whole.
    return WriteSplitPrinterData(printer, kDataValue, table.bytes()) &&
           printer.SetPrinterDataDword(kSizeValue, static_cast<uint32_t>(table.bytes().size())) &&
           printer.SetPrinterDataDword(kCountValue, table.count());
}

}  // namespace velmo
