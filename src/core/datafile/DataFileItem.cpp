#include "core/datafile/DataFileItem.h"

#include <span>
#include <type_traits>
#include <utility>

namespace velmo {
namespace {

constexpr uint32_t kAddressBit = 0x1'0000;
constexpr uint32_t kUnusedBits = 0xFE'0000;

enum class Block : uint32_t { General = 1, Device, Options, DeviceOptions };

/// One answer, made from the field that gives it.
struct Item {
    uintptr_t value = 0;
    bool isAddress = false;

    // NOLINTBEGIN(google-explicit-constructor)
    Item() = default;
    template <class Number>
        requires std::is_integral_v<Number> || std::is_enum_v<Number>
    Item(Number number) : value(static_cast<uintptr_t>(number)) {}
    Item(DataFlag flag) : value(flag.value) {}
    Item(const void* address) : value(reinterpret_cast<uintptr_t>(address)), isAddress(true) {}
    template <class Char>
    Item(const std::basic_string<Char>& text) : Item(text.c_str()) {}
    template <class Entry>
    Item(const std::vector<Entry>& entries) : Item(entries.empty() ? nullptr : entries.data()) {}
    // NOLINTEND(google-explicit-constructor)
};

/// Picks one field, counted from 1, of a group.
class FieldOf {
public:
    explicit FieldOf(uint32_t field) : index_(size_t{field} - 1) {}

    Item operator()(std::initializer_list<Item> items) const {
        return index_ < items.size() ? std::data(items)[index_] : Item{};
    }
    Item operator()(std::span<const std::wstring> texts) const {
        return index_ < texts.size() ? texts[index_] : Item{};
    }

    template <class Entry>
    Item operator()(const SupportedList<Entry>& list) const {
        return (*this)({list.supported, list.entries.size(), list.entries});
    }
    template <class Entry>
    Item operator()(const StateList<Entry>& list) const {
        return (*this)({list.state, list.entries.size(), list.entries});
    }

private:
    size_t index_;
};

Item GeneralItem(const DriverDataRecord& r, uint32_t group, FieldOf pick) {
    switch (group) {
    case 0:
        return pick({r.productClass, r.dataVersion, r.headerWord, r.language, r.makerName, r.modelName, r.familyName,
                     r.regionName});
    case 1: return pick(r.notices);
    case 2: return pick({&r.pdl, &r.jobLanguage, &r.controlProtocol});
    case 3: return pick(r.texts);
    default: return {};
    }
}

Item DeviceItem(const DriverDataRecord& r, uint32_t group, FieldOf pick) {
    const JobManagement& jobs = r.jobManagement;
    switch (group) {
    case 0x00:
        return pick({r.color, r.maxCopies, r.maxBindingMargin, r.defaultFace, r.printerPaperNames, r.fixingMode,
                     r.highRegistration, r.colorCalibration});
    case 0x01: return pick({r.engineType, r.pagesPerMinute});
    case 0x02: return pick({r.ram.supported, {}, r.ram.defaultSize, r.ram.workSize, r.ram.slots});
    case 0x03: return pick({r.rom.supported, &r.rom.slots, r.rom.slots, r.rom.fontSlots, r.rom.flashSlots});
    case 0x05: return pick(r.inserters);
    case 0x06: return pick(r.storage);
    case 0x07: return pick(r.faxes);
    case 0x08: return pick({r.memoryManager.name, r.memoryManager.value});
    case 0x09: return pick(r.pageProtect);
    case 0x0A: return pick({r.fonts.supported, &r.fonts.defaultFont, r.fonts.entries.size(), r.fonts.entries});
    case 0x0B:
        return pick({r.colorSpaces.supported, r.colorSpaces.entries.size(), r.colorSpaces.entries, r.baseColorSpace,
                     r.colorSwitch});
    case 0x0C: return pick({&r.resolutions.defaultDpi, r.resolutions.entries.size(), r.resolutions.entries});
    case 0x0D: return pick(r.pixelDepths);
    case 0x0E: return pick(r.layouts);
    case 0x0F: return pick({r.finishing, &r.features});
    case 0x10: return pick({r.forms, r.pdlForms, r.copyForms});
    case 0x11: return pick({r.defaultPaper, r.papers.size(), r.papers});
    case 0x12: return pick(r.customSizes);
    case 0x13: return pick({r.defaultSource, r.sources.size(), r.sources});
    case 0x14: return pick({r.defaultDestination, r.destinations.size(), r.destinations});
    case 0x15: return pick(r.media);
    case 0x16: return pick(r.tonerSave);
    case 0x17: return pick(r.smoothing);
    case 0x18: return pick(r.ditherSmoothing);
    case 0x19: return pick(r.halftones);
    case 0x1A: return pick(r.halftoneSets);
    case 0x1B: return pick(r.grayout);
    case 0x1C: return pick({jobs.state, &jobs.promote, jobs.promote, jobs.interrupt, jobs.store, jobs.secure});
    default: return {};
    }
}

Item OptionsItem(const DriverOptions& o, uint32_t group, FieldOf pick) {
    switch (group) {
    case 0:
        return pick({o.hasPersonality, o.personality, o.flags[0], o.flags[1], o.tags[0], o.tags[1], o.trueTypeCaps});
    case 1: return pick(o.texts);
    default: return {};
    }
}

Item DeviceOptionsItem(const DeviceOptionLists& lists, uint32_t group, FieldOf pick) {
    switch (group) {
    case 1: return pick(lists.memory);
    case 2: return pick(lists.fontCards);
    case 3: return pick(lists.duplexUnits);
    case 4: return pick(lists.feeders);
    case 5: return pick(lists.finishers);
    case 6: return pick(lists.inserters);
    case 7: return pick(lists.storage);
    case 8: return pick(lists.faxes);
    default: return {};
    }
}

Item FindItem(const DriverDataRecord& record, uint32_t id) {
    const uint32_t group = (id >> 4) & 0xFFF;
    const FieldOf pick(id & 0xF);
    switch (Block{id >> 24}) {
    case Block::General: return GeneralItem(record, group, pick);
    case Block::Device: return DeviceItem(record, group, pick);
    case Block::Options: return OptionsItem(record.options, group, pick);
    case Block::DeviceOptions: return DeviceOptionsItem(record.deviceOptions, group, pick);
    }
    return {};
}

}  // namespace

uintptr_t GetDataFileItem(const DriverDataRecord& record, DataFileItemId id) {
    const uint32_t bits = std::to_underlying(id);
    const Item item = FindItem(record, bits);
    return (bits & kUnusedBits) == 0 && item.isAddress == ((bits & kAddressBit) != 0) ? item.value : 0;
}

}  // namespace velmo
