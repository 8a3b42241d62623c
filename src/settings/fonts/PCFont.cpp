/*
 * Pairs the TrueType fonts of the system with fonts of the device, and keeps the pairs in memory
 * until they are stored. BuildSubstitutionTable must come first, since it fills the entries that
 * SetDeviceFont and MatchDeviceFonts change. ListDeviceFonts gathers the names on offer and their
 * ids. StoreSubstitutionTable writes the pairs through the core, then has SetInstalledOptionFonts
 * enter the installed font sets in a device option header.
 */
#include "settings/fonts/PCFont.h"

#include <algorithm>

#include "base/Text.h"
#include "context/DriverContext.h"
#include "core/CoreContext.h"

namespace velmo {
namespace {

// The result points into `fonts`, so it holds only while that storage stays unchanged.
const PCFont::DeviceFont* FindByName(std::span<const PCFont::DeviceFont> fonts, std::wstring_view name) {
    const auto found = std::ranges::find_if(
        fonts, [&](const PCFont::DeviceFont& font) { return EqualsIgnoringCase(font.name, name); });
    return found == fonts.end() ? nullptr : &*found;
}

}  // namespace

std::vector<PCFont::DeviceFont> PCFont::ListDeviceFonts(std::span<const uint16_t> installed) const {
    CoreContext& core = context_.core();
    std::vector<std::wstring> names;
    for (const FontSubstitution& font : core.GetFontSubstitutionTable(FontTableKind::DeviceDefault).entries()) {
        names.emplace_back(font.substitute);
    }
    for (const FontCardEntry& card : context_.driverData().deviceOptions.fontCards.entries) {
        // Id 0 stands for no set, so zeros in `installed` select no card.
        if (card.id == 0 || std::ranges::count(installed, card.id) == 0) continue;
        for (const FontEntry& font : card.fonts) names.push_back(font.name);
    }

    std::vector<DeviceFont> fonts;
    for (std::wstring& name : names) {
        const DeviceFontId id = core.QueryDeviceFontId(name);
        // The search must run before the name is moved from. With "Courier" listed, a later
        // "COURIER" is dropped and the first spelling stays.
        if (id == DeviceFontId::None || FindByName(fonts, name)) continue;
        fonts.push_back({.name = std::move(name), .id = id});
    }
    return fonts;
}

void PCFont::BuildSubstitutionTable(Start start) {
    const FontSubstitutionTable& table = context_.core().GetFontSubstitutionTable(
        start == Start::Stored ? FontTableKind::Stored : FontTableKind::DeviceDefault);
    entries_.clear();
    for (const CmFontList::Family& family : context_.userData().utility().fontList().families()) {
        Substitution entry{.trueType = std::wstring(family.face())};
        // Exact comparison, unlike that of device fonts: two faces that differ only in case get an
        // entry each.
        if (std::ranges::count(entries_, entry.trueType, &Substitution::trueType) != 0) continue;
        if (const auto found = table.Find(entry.trueType); found && found->fontId != DeviceFontId::None) {
            entry.deviceFont = found->substitute;
            entry.fontId = found->fontId;
        }
        entries_.push_back(std::move(entry));
    }
}

void PCFont::SetDeviceFont(size_t index, const DeviceFont& font) {
    // Before the table is built there are no entries, so every index is ignored.
    if (index >= entries_.size()) return;
    Substitution& entry = entries_[index];
    entry.fontId = font.id;
    entry.deviceFont = font.id == DeviceFontId::None ? std::wstring() : font.name;
}

void PCFont::MatchDeviceFonts(std::span<const DeviceFont> offered) {
    for (Substitution& entry : entries_) {
        if (entry.fontId == DeviceFontId::None) continue;
        if (const DeviceFont* font = FindByName(offered, entry.deviceFont)) {
            entry.fontId = font->id;
        } else {
            // The new value is complete before it is assigned, so the TrueType name survives while
            // the device font and id fall back to a download.
            entry = {.trueType = entry.trueType};
        }
    }
}

bool PCFont::StoreSubstitutionTable(std::span<const uint16_t> installed) {
    FontSubstitutionTable table;
    for (const Substitution& entry : entries_) {
        // Downloads are left out; BuildSubstitutionTable takes a font that the table lacks for a
        // download, so they come back as such.
        if (entry.fontId != DeviceFontId::None) table.Add(entry.trueType, entry.deviceFont, entry.fontId);
    }
    const bool stored = context_.core().StoreFontSubstitutionTable(table);

    // The data file's option-font store flag keeps the installed sets with the device options being edited.
    const DriverDataRecord& data = context_.driverData();
    DeviceOptionBlock& options =
        data.deviceOptions.fontCards.supported ? context_.deviceOptions() : context_.services().deviceOptions();
    // This runs even when the table could not be stored; the result speaks of the table alone.
    SetInstalledOptionFonts(options.header(), data, installed);
    return stored;
}

void SetInstalledOptionFonts(DeviceOptionHeader& header, const DriverDataRecord& data,
                             std::span<const uint16_t> installed) {
    const auto& cards = data.deviceOptions.fontCards.entries;
    header.optionFontMemory = 0;
    // Every slot is written, so a shorter list clears the rest: {3} puts 3 in the first slot and 0
    // in the others. An id without a card is kept but adds no memory.
    for (size_t slot = 0; slot < std::size(header.optionFonts); ++slot) {
        const uint16_t id = slot < installed.size() ? installed[slot] : uint16_t{0};
        header.optionFonts[slot] = id;
        const auto card = std::ranges::find(cards, id, &FontCardEntry::id);
        if (id != 0 && card != cards.end()) header.optionFontMemory += card->memory();
    }
}

}  // namespace velmo
