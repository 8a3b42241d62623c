#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

class CoreContext;
class Printer;

/// A font that is resident in the device.
enum class DeviceFontId : uint16_t { None = 0 };

/// One TrueType font and the device font that is printed in its place.
struct FontSubstitution {
    std::wstring_view faceName;
    std::wstring_view substitute;
    DeviceFontId fontId;
};

/// A list of font substitutions, held in its stored form: for each entry both names with their terminators, the font
/// id and a zero word, and an empty name at the end.
class FontSubstitutionTable {
public:
    /// Takes at most `count` entries of stored data; an entry that is cut short ends the table.
    static FontSubstitutionTable Parse(std::span<const std::byte> data, uint32_t count);

    /// Appends an entry; each name ends at a tab, if it has one. Refuses an empty face name.
    bool Add(std::wstring_view faceName, std::wstring_view substitute, DeviceFontId fontId);

    /// The entry of exactly that face name. Its texts, like those of entries(), last until the table changes.
    std::optional<FontSubstitution> Find(std::wstring_view faceName) const;

    std::vector<FontSubstitution> entries() const;
    uint32_t count() const { return count_; }
    bool empty() const { return count_ == 0; }

    /// The stored form, with the final empty name.
    std::span<const std::byte> bytes() const { return std::as_bytes(std::span(data_.c_str(), data_.size() + 1)); }

private:
    std::wstring data_;  // its terminator is the final empty name
    uint32_t count_ = 0;
};

/// True when the printer keeps a table of its own, be it an empty one.
bool HasStoredFontSubstitutions(const Printer& printer);

/// The printer's own table, or the device's default one when it keeps none. Nothing when its own cannot be read.
std::optional<FontSubstitutionTable> LoadFontSubstitutionTable(CoreContext& core);

/// Makes `table` the printer's own. False when any write fails.
bool WriteFontSubstitutionTable(const Printer& printer, const FontSubstitutionTable& table);

}  // namespace velmo
