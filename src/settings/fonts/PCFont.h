#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/fonts/FontSubstitutionTable.h"

namespace velmo {

class DriverContext;
struct DeviceOptionHeader;
struct DriverDataRecord;

/// How the device prints each TrueType font of the system: with one of its own fonts, and which, or by downloading it.
/// The font pages of one sheet share it, so the choices outlive a change of page; nothing is stored until the sheet
/// applies them.
class PCFont {
public:
    explicit PCFont(DriverContext& context) : context_(context) {}

    struct Substitution {
        std::wstring trueType;
        std::wstring deviceFont;  // empty for a download
        DeviceFontId fontId = DeviceFontId::None;
    };

    /// A font that the device can print in the place of a TrueType font.
    struct DeviceFont {
        std::wstring name;
        DeviceFontId id = DeviceFontId::None;
    };

    /// Which table the substitutions start from.
    enum class Start { Stored, Defaults };

    /// The device's own fonts, then those of the option font sets `installed`, each name once, whatever its case. A
    /// font is offered only under the id that the device knows it by.
    std::vector<DeviceFont> ListDeviceFonts(std::span<const uint16_t> installed) const;

    /// One entry for each TrueType font of the system, each once, substituted as the table says.
    void BuildSubstitutionTable(Start start);

    std::span<const Substitution> entries() const { return entries_; }

    /// Prints the TrueType font of entry `index` with `font`; DeviceFontId::None downloads it.
    void SetDeviceFont(size_t index, const DeviceFont& font);

    /// A TrueType font is printed with its device font under the id that `offered` gives it, or downloaded where
    /// `offered` lacks that font. A table stored by another version may name a font under an id that the device no
    /// longer gives it.
    void MatchDeviceFonts(std::span<const DeviceFont> offered);

    /// Stores the substitutions, and the option font sets `installed` with the memory that they take: in the printer's
    /// device options, or in those being edited where the data file says so. False when the substitutions could not be
    /// stored.
    bool StoreSubstitutionTable(std::span<const uint16_t> installed);

private:
    DriverContext& context_;
    std::vector<Substitution> entries_;
};

/// Makes `installed` (0 for none) the option font sets of `header`, with the memory that they take together. Ids
/// beyond the header's slots are left out.
void SetInstalledOptionFonts(DeviceOptionHeader& header, const DriverDataRecord& data,
                             std::span<const uint16_t> installed);

}  // namespace velmo
