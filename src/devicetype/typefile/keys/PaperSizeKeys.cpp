// The keys of the paper sizes: whether the type offers and hides each, what it can do with it, its margins, the
// regional sizes and the range of user-defined paper.

#include <cstddef>
#include <utility>

#include "device/paper/PaperSizeTable.h"
#include "devicetype/typefile/keys/KeyFamilies.h"

namespace velmo::typekeys {
namespace {

// One word that may stand in a size's ability value, with the flag that it stands for.
struct SizeAbilityWord {
    std::wstring_view word;
    PaperSizeFlag flag;
};

/// "-l" is along a long edge of the sheet, "-s" along a short one.
constexpr SizeAbilityWord kSizeAbilityWords[] = {
    {L"frn-4hole-punch-l", PaperSizeFlag::FrenchPunch4Long},
    {L"frn-4hole-punch-s", PaperSizeFlag::FrenchPunch4Short},
    {L"frn-2hole-punch-l", PaperSizeFlag::FrenchPunch2Long},
    {L"frn-2hole-punch-s", PaperSizeFlag::FrenchPunch2Short},
    {L"2hole-punch-l", PaperSizeFlag::Punch2Long},
    {L"2hole-punch-s", PaperSizeFlag::Punch2Short},
    {L"2and3-2hole-punch-l", PaperSizeFlag::Punch2Of2Or3Long},
    {L"2and3-2hole-punch-s", PaperSizeFlag::Punch2Of2Or3Short},
    {L"2and3-3hole-punch-l", PaperSizeFlag::Punch3Long},
    {L"2and3-3hole-punch-s", PaperSizeFlag::Punch3Short},
    {L"swe-4hole-punch-l", PaperSizeFlag::SwedishPunch4Long},
    {L"swe-4hole-punch-s", PaperSizeFlag::SwedishPunch4Short},
    {L"gbc-hole-punch-l", PaperSizeFlag::ProPunchLong},
    {L"gbc-hole-punch-s", PaperSizeFlag::ProPunchShort},
    {L"fold-only", PaperSizeFlag::FoldOnly},
    {L"saddle-c-fold", PaperSizeFlag::SaddleCFold},
    {L"saddle", PaperSizeFlag::SaddleStitch},
    {L"double-staple-l", PaperSizeFlag::DoubleStapleLong},
    {L"double-staple-s", PaperSizeFlag::DoubleStapleShort},
    {L"staple-l", PaperSizeFlag::StapleLong},
    {L"staple-s", PaperSizeFlag::StapleShort},
    {L"main-content-paper-size", PaperSizeFlag::BindingContent},
    {L"perfect-binding-cover-page", PaperSizeFlag::BindingCover},
    {L"finishing-size", PaperSizeFlag::FinishingSize},
    {L"accordion-fold", PaperSizeFlag::AccordionFold},
    {L"middle-fold", PaperSizeFlag::HalfFold},
    {L"4-fold", PaperSizeFlag::FourFold},
    {L"c-fold", PaperSizeFlag::CFold},
    {L"z-fold", PaperSizeFlag::ZFold},
    {L"rotate", PaperSizeFlag::Rotate},
    {L"shift", PaperSizeFlag::Shift},
    {L"long-edge-feed", PaperSizeFlag::LongEdgeFeed},
    {L"short-edge-feed", PaperSizeFlag::ShortEdgeFeed},
    {L"duplex", PaperSizeFlag::Duplex},
    {L"ecostaple-l", PaperSizeFlag::EcoStapleLong},
    {L"ecostaple-s", PaperSizeFlag::EcoStapleShort},
    {L"driverrotate-l", PaperSizeFlag::DriverRotateLong},
    {L"driverrotate-s", PaperSizeFlag::DriverRotateShort},
    {L"crease", PaperSizeFlag::Crease},
    {L"kelmordoublepunch-l", PaperSizeFlag::DoublePunchLong},
    {L"kelmordoublepunch-s", PaperSizeFlag::DoublePunchShort},
    {L"crease-middle", PaperSizeFlag::CreaseMiddle},
    {L"crease-double", PaperSizeFlag::CreaseDouble},
    {L"perforation", PaperSizeFlag::Perforation},
};

constexpr ChoiceWord kRangeUnitWords[] = {{L"inch", std::to_underlying(PaperRangeUnit::Inch)},
                                          {L"mm", std::to_underlying(PaperRangeUnit::Millimetre)}};

// AddSetting puts "gzepl.device-settings." in front of this. The string is built at start-up, so
// AddPaperSizeKeys must not be called while the globals of another file are being initialized.
const std::wstring kSizeDetails = L"paper-source-settings.paper-size-details.";

void AddUserPaperRangeKeys(KeyList& keys) {
    const std::wstring range = kSizeDetails + L"user-paper-range.";
    // The offset arrives as a run-time size_t, which braces do not narrow without the cast, and it
    // must fit 16 bits. The name "max-width" gives a key that ends in
    // "user-paper-range.max-width.value" and names a number of four bytes.
    const auto length = [&](std::wstring_view name, size_t offset) {
        AddSetting(keys, range + std::wstring(name) + L".value",
                   NumberKey{{static_cast<uint16_t>(offset), 4}, NumberKey::Kind::RangeLength});
    };
    // What the file calls height is the length in the record, so max-height and min-height go to
    // maxLength and minLength.
    length(L"max-height", offsetof(DeviceRecord, userPaper.maxLength));
    length(L"min-height", offsetof(DeviceRecord, userPaper.minLength));
    length(L"max-width", offsetof(DeviceRecord, userPaper.maxWidth));
    length(L"min-width", offsetof(DeviceRecord, userPaper.minWidth));
    AddSetting(keys, range + L"unit.value", ChoiceKey{{offsetof(DeviceRecord, userPaper.unit), 4}, kRangeUnitWords});
    // "On" is stored here as the value 1 in the whole four-byte word, by Store::Value and the full
    // mask, and not as one bit among others like the switches of a single size.
    AddSetting(
        keys, kSizeDetails + L"add-regional-paper-size.value",
        SwitchKey{{offsetof(DeviceRecord, addRegionalSizes), 4, 0xFFFFFFFF, RecordField::Store::Value, 1}, kOnOff});
}

}  // namespace

void AddPaperSizeKeys(KeyList& keys) {
    const auto sizes = GetPaperCodeList();
    // The index is the size's position in the whole code list and picks its flags in PaperSizeBit,
    // so it must count the skipped sizes too. Filtering the list beforehand would move the flags
    // of the sizes that follow.
    for (size_t index = 0; index < sizes.size(); ++index) {
        const DevicePaperSize& size = sizes[index];
        if (size.fileWord.empty()) continue;
        const std::wstring key = kSizeDetails + L"paper-size." + std::wstring(size.fileWord);
        // Hidden and On are separate flags, so the file can switch a size on and still hide it.
        AddSetting(keys, key + L".status", SwitchKey{PaperSizeBit(index, PaperSizeFlag::Hidden), kHideShow});
        AddSetting(keys, key + L".value", SwitchKey{PaperSizeBit(index, PaperSizeFlag::On), kOnOff});
        // Margins are looked up by the size's code, whereas the flags go by its index.
        AddSetting(keys, key + L".margin.value", MarginKey{size.code});
        // Regional sizes take the abilities of Letter.
        if (size.group == SizeGroup::Regional) continue;
        // The abilities of a size share one key whose value is a set of words. For the size at
        // index 3, the word "duplex" stands for PaperSizeBit(3, PaperSizeFlag::Duplex). The set is
        // built afresh for each size, which lets it be moved into the key below.
        WordSetKey abilities;
        for (const SizeAbilityWord& ability : kSizeAbilityWords) {
            abilities.words.push_back({ability.word, PaperSizeBit(index, ability.flag)});
        }
        AddSetting(keys, key + L".ability.value", std::move(abilities));
    }
    // The user-defined range and the regional switch belong to the type as a whole, so they are
    // added once, after the sizes.
    AddUserPaperRangeKeys(keys);
}

}  // namespace velmo::typekeys
