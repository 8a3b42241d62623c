// The keys of the media: which a type shows and has on, their weights, and the finishing, output trays and paper
// sizes that each can be used with.

#include <cstddef>
#include <ranges>
#include <utility>

#include "device/media/PaperTypeTable.h"
#include "device/output/OutputTrays.h"
#include "device/paper/PaperSizeTable.h"
#include "devicetype/typefile/keys/KeyFamilies.h"

namespace velmo::typekeys {
namespace {

struct AbilityWord {
    std::wstring_view word;
    MediaAbility ability;
};

/// Tab paper has no ability of that name: the bit says that a medium is one.
constexpr MediaAbility kTabPaper{0x80000000};

constexpr AbilityWord kMediaAbilityWords[] = {
    {L"accordion-fold", MediaAbility::AccordionFold},
    {L"middle-fold", MediaAbility::HalfFold},
    {L"four-fold", MediaAbility::FourFold},
    {L"z-fold", MediaAbility::ZFold},
    {L"c-fold", MediaAbility::CFold},
    {L"saddle-c-fold", MediaAbility::SaddleCFold},
    {L"perfect-binding-cover-page", MediaAbility::BindingCover},
    {L"perfect-binding", MediaAbility::PerfectBinding},
    {L"collate-rotate", MediaAbility::Rotate},
    {L"saddle-stitch-other", MediaAbility::SaddleStitchOther},
    {L"saddle-stitch", MediaAbility::SaddleStitch},
    {L"gbc-punch", MediaAbility::ProPunch},
    {L"punch", MediaAbility::Punch},
    {L"staple", MediaAbility::Staple},
    {L"collate-offset", MediaAbility::Offset},
    {L"collate", MediaAbility::Collate},
    {L"interleaf", MediaAbility::Interleaf},
    {L"duplex-booklet", MediaAbility::Duplex},
    {L"ecostaple", MediaAbility::EcoStaple},
    {L"device-booklet", MediaAbility::DeviceBooklet},
    {L"tab", kTabPaper},
    {L"crease", MediaAbility::Crease},
    {L"kelmordoublepunch", MediaAbility::DoublePunch},
    {L"perforation", MediaAbility::Perforation},
    {L"crease-double", MediaAbility::CreaseDouble},
    {L"crease-middle", MediaAbility::CreaseMiddle},
};

/// Spellings of three envelopes that earlier files used; they are read, never written.
struct SizeAlias {
    std::wstring_view word;
    PaperCode paper;
};
constexpr SizeAlias kSizeAliases[] = {
    {L"envelope_y4", PaperCode::EnvelopeYou4},
    {L"envelope_y6", PaperCode::EnvelopeYou6},
    {L"envelope_n4", PaperCode::EnvelopeChou4},
};

const std::wstring kFormToTray = L"paper-source-settings.form-to-tray-assignment.";

template <class Field>
RecordField SlotField(size_t row, size_t fieldOffset, uint32_t mask = 0xFFFFFFFF) {
    return {static_cast<uint16_t>(offsetof(DeviceRecord, paperTypes) + sizeof(PaperTypeSlot) * row + fieldOffset),
            sizeof(Field), mask};
}

/// The bit of a size in the slot's set, which stores the number of its word along with it.
RecordField SlotSizeBit(size_t row, PaperCode paper) {
    constexpr uint32_t kWordNumber = 0xF0000000;
    const uint32_t bit = PaperCodeToSizeBit(paper);
    RecordField field = SlotField<uint32_t>(row, offsetof(PaperTypeSlot, sizes) + 4 * (bit >> 28), bit & ~kWordNumber);
    field.value = bit & kWordNumber;
    return field;
}

WordSetKey AbilityWords(size_t row) {
    WordSetKey key;
    for (const AbilityWord& word : kMediaAbilityWords) {
        key.words.push_back({word.word, SlotField<uint32_t>(row, offsetof(PaperTypeSlot, abilities),
                                                            std::to_underlying(word.ability))});
    }
    return key;
}

/// Every output tray but the adapter of the document feeder, the last tray first as files have them.
WordSetKey TrayWords(size_t row) {
    WordSetKey key;
    for (const OutputTrayInfo& tray : OutputTrayTable() | std::views::reverse) {
        if (tray.bit == OutputTrayBit::DfdAdapter) continue;
        key.words.push_back({tray.fileWord, SlotField<uint32_t>(row, offsetof(PaperTypeSlot, outputTrays),
                                                                std::to_underlying(tray.bit))});
    }
    return key;
}

/// The sizes that a medium may have, in the order in which a file names them: the standard sizes but the two banners.
constexpr PaperCode kMediumSizes[] = {
    PaperCode::Custom,
    PaperCode::Size13x19,
    PaperCode::Size12x18,
    PaperCode::Sra3,
    PaperCode::EnvelopeYou0,
    PaperCode::EnvelopeKaku2,
    PaperCode::EnvelopeChou3,
    PaperCode::FourPostcard,
    PaperCode::DoublePostcard,
    PaperCode::Postcard,
    PaperCode::A3,
    PaperCode::B4,
    PaperCode::A4,
    PaperCode::B5,
    PaperCode::A5,
    PaperCode::A6,
    PaperCode::B6,
    PaperCode::Executive,
    PaperCode::Legal,
    PaperCode::Tabloid,
    PaperCode::Letter,
    PaperCode::Envelope10,
    PaperCode::EnvelopeMonarch,
    PaperCode::EnvelopeC5,
    PaperCode::EnvelopeB5,
    PaperCode::EnvelopeDL,
    PaperCode::Index3x5,
    PaperCode::Statement,
    PaperCode::EnvelopeYou4,
    PaperCode::EnvelopeYou6,
    PaperCode::EnvelopeChou4,
    PaperCode::EnvelopeChou40,
    PaperCode::Index5x8,
    PaperCode::Index4x6,
    PaperCode::Photo2L,
    PaperCode::Size10x12,
    PaperCode::Size10x8,
    PaperCode::Size5x7,
};

WordSetKey SizeWords(size_t row) {
    WordSetKey key;
    for (const PaperCode paper : kMediumSizes) {
        key.words.push_back({GetPaperCodeList()[FindPaperSizeIndex(paper).value()].fileWord, SlotSizeBit(row, paper)});
    }
    for (const SizeAlias& alias : kSizeAliases) key.words.push_back({alias.word, SlotSizeBit(row, alias.paper), false});
    return key;
}

void AddMediumKeys(KeyList& keys, size_t row, const PaperType& type) {
    const std::wstring key = kFormToTray + L"paper-type." + std::wstring(type.fileWord) + L".";
    const RecordField shown = {.offset = SlotField<uint32_t>(row, offsetof(PaperTypeSlot, shown)).offset,
                               .size = 4,
                               .store = RecordField::Store::Value,
                               .value = 1};
    RecordField on = shown;
    on.offset = SlotField<uint32_t>(row, offsetof(PaperTypeSlot, on)).offset;
    const RecordField enabled{static_cast<uint16_t>(offsetof(DeviceRecord, enabledMedia) + row / 8), 1,
                              1u << (row % 8)};
    const SwitchKey onOff{on, kOnOff, enabled};

    AddSetting(keys, key + L"status", SwitchKey{shown, kShowHide});
    AddSetting(keys, key + L"value", onOff);
    // The inkjet media carry their switch under this key as well, in place of abilities.
    const bool inkjet = type.id == MediaId::InkjetGlossy || type.id == MediaId::InkjetMatte;
    AddSetting(keys, key + L"ability.value", inkjet ? KeyMechanism(onOff) : KeyMechanism(AbilityWords(row)));
    AddSetting(keys, key + L"min-weight.value", NumberKey{SlotField<int16_t>(row, offsetof(PaperTypeSlot, minWeight))});
    AddSetting(keys, key + L"max-weight.value", NumberKey{SlotField<int16_t>(row, offsetof(PaperTypeSlot, maxWeight))});
    AddSetting(keys, key + L"support-output-tray.value", TrayWords(row));
    AddSetting(keys, key + L"support-paper-size.value", SizeWords(row));
}

}  // namespace

void AddFormToTrayKeys(KeyList& keys) {
    AddSetting(keys, kFormToTray + L"status", ShowKey(ShownFlagId::FormToTray));
    AddSetting(keys, kFormToTray + L"Only-Select-Load-Paper.status", ShowKey(ShownFlagId::OnlyLoadedPaper));
    AddSetting(
        keys, kFormToTray + L"Only-Select-Load-Paper.value",
        SwitchKey{{offsetof(DeviceRecord, functions), 4, std::to_underlying(DeviceFunction::OnlyLoadedPaper)}, kOnOff});
    const auto media = PaperTypeTable();
    for (size_t row = 0; row < media.size(); ++row) {
        if (!media[row].fileWord.empty()) AddMediumKeys(keys, row, media[row]);
    }
}

}  // namespace velmo::typekeys
