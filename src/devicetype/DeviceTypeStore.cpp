#include "devicetype/DeviceTypeStore.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/conversion/DeviceRecordConversion.h"

namespace velmo {
namespace {

constexpr ZStringView kListValue = L"Typetable";

constexpr std::wstring_view kValueNames[DeviceTypeStore::kCapacity] = {
    L"ImportedType1", L"ImportedType2", L"ImportedType3", L"ImportedType4", L"ImportedType5",
    L"ImportedType6", L"ImportedType7", L"ImportedType8", L"ImportedType9", L"ImportedType10"};

std::wstring PendingName(const ImportSlot& slot) {
    return L'T' + std::wstring(slot.valueName);
}

void Vacate(ImportSlot& slot) {
    ImportSlot vacant{.storedSize = slot.storedSize};
    std::ranges::copy(slot.valueName, vacant.valueName);
    slot = vacant;
}

/// Only the name goes, so that the list keeps the rest of what it was stored with.
void Unlist(ImportSlot& slot) {
    std::ranges::fill(slot.displayName, L'\0');
}

void Describe(ImportSlot& slot, const DeviceRecord& type) {
    SetFieldText(slot.displayName, FieldText(type.typeInfo.displayName));
    SetFieldText(slot.description, FieldText(type.typeInfo.description));
    SetFieldText(slot.specificId, FieldText(type.typeInfo.specificId));
    slot.storedSize = sizeof(DeviceRecord);
    slot.autoGetDeviceInfo = type.autoGetDeviceInfo;
    slot.iconId = type.typeInfo.icon;
}

/// Nothing when the value is missing, or larger than the slot says.
std::optional<Bytes> ReadRecord(const Printer& printer, ZStringView name, size_t largest) {
    auto value = printer.GetPrinterDataValue(name);
    if (!value || value->data.size() > largest) return std::nullopt;
    return std::move(value->data);
}

}  // namespace

DeviceTypeStore::DeviceTypeStore(const Printer& printer) : printer_(printer) {
    ClearSlots();
}

void DeviceTypeStore::ClearSlots() {
    slots_ = {};
    for (size_t i = 0; i < kCapacity; ++i) CopyText(slots_[i].valueName, kValueNames[i]);
}

void DeviceTypeStore::LoadTypeStore(Leftovers leftovers) {
    // Without the list nothing is known of any value, so nothing is deleted either.
    decltype(slots_) stored{};
    if (!printer_.GetPrinterDataBytes(kListValue, WritableBytesOf(stored))) return;
    slots_ = stored;
    RepairSlots();
    for (ImportSlot& slot : slots_) {
        if (leftovers == Leftovers::Discard) printer_.DeletePrinterDataValue(PendingName(slot));
        CheckStoredRecord(slot, leftovers);
    }
    CompactImportSlots();
}

// The stored value names decide what is written and deleted in the printer's data, so only our own are believed.
void DeviceTypeStore::RepairSlots() {
    std::vector<std::wstring_view> freeNames(std::begin(kValueNames), std::end(kValueNames));
    std::vector<ImportSlot*> nameless;
    for (ImportSlot& slot : slots_) {
        for (const std::span<wchar_t> text :
             std::initializer_list<std::span<wchar_t>>{slot.displayName, slot.description, slot.specificId}) {
            text.back() = L'\0';
        }
        if (std::erase(freeNames, FieldText(slot.valueName)) == 0) nameless.push_back(&slot);
    }
    for (size_t i = 0; i < nameless.size(); ++i) {
        // Whatever is stored under the new name is not this slot's type.
        *nameless[i] = {};
        CopyText(nameless[i]->valueName, freeNames[i]);
    }
}

void DeviceTypeStore::CheckStoredRecord(ImportSlot& slot, Leftovers leftovers) const {
    if (!slot.isUsed() || slot.storedSize == 0) {
        Unlist(slot);
        if (leftovers == Leftovers::Discard) printer_.DeletePrinterDataValue(slot.valueName);
    } else if (const auto record = ReadRecord(printer_, slot.valueName, slot.storedSize)) {
        slot.storedSize = static_cast<uint32_t>(record->size());
    } else {
        Unlist(slot);
    }
}

void DeviceTypeStore::CompactImportSlots() {
    auto* firstFree = slots_.begin();
    for (ImportSlot& slot : slots_) {
        if (slot.isUsed()) std::rotate(firstFree++, &slot, &slot + 1);
    }
}

void DeviceTypeStore::AdoptTypeOf(const DeviceRecord& device) {
    // The model that the type is meant for stays unknown: a pseudo handle's type is never chosen by model.
    ImportSlot& slot = slots_.front();
    if (!SetFieldText(slot.displayName, FieldText(device.typeInfo.displayName))) return;
    if (!SetFieldText(slot.description, FieldText(device.typeInfo.description))) return;
    slot.autoGetDeviceInfo = device.autoGetDeviceInfo;
    slot.iconId = device.typeInfo.icon;
    slot.storedSize = sizeof(DeviceRecord);
}

bool DeviceTypeStore::isFull() const {
    return (printer_.isPseudo() ? slots_.front() : slots_.back()).isUsed();
}

const ImportSlot* DeviceTypeStore::FindByName(std::wstring_view displayName) const {
    for (const ImportSlot& slot : types()) {
        if (slot.name() == displayName) return &slot;
    }
    return nullptr;
}

const ImportSlot* DeviceTypeStore::FindByModel(std::wstring_view modelName) const {
    for (const ImportSlot& slot : types()) {
        if (FieldText(slot.specificId) == modelName) return &slot;
    }
    return nullptr;
}

bool DeviceTypeStore::Add(const DeviceRecord& type) {
    ImportSlot described{};
    Describe(described, type);
    if (!described.isUsed()) return false;

    if (printer_.isPseudo()) {
        importedRecordCopy_ = std::make_unique<DeviceRecord>(type);
        AdoptTypeOf(type);
        return true;
    }
    // The slots in use come first, so this is the one of that name, or else the first free one, or else the last.
    ImportSlot& slot = *std::find_if(slots_.begin(), slots_.end() - 1, [&](const ImportSlot& candidate) {
        return !candidate.isUsed() || candidate.name() == described.name();
    });
    // The record comes from this user's sheet, so it may hold this user's department ID and PIN.
    const auto stored = std::make_unique<DeviceRecord>(type);
    ForgetUserSecrets(stored->accounts);
    if (!printer_.SetPrinterDataBinary(PendingName(slot), BytesOf(*stored))) return false;
    Describe(slot, type);
    return true;
}

bool DeviceTypeStore::Remove(std::wstring_view displayName) {
    if (FindByName(displayName) == nullptr) return false;
    const std::wstring name(displayName);  // the view may be of a slot
    for (ImportSlot& slot : slots_) {
        if (slot.name() == name) Vacate(slot);
    }
    CompactImportSlots();
    return true;
}

std::unique_ptr<DeviceRecord> DeviceTypeStore::LoadImportedTypeRecord(std::wstring_view displayName,
                                                                      ProductClass productClass) {
    const auto found = std::ranges::find_if(
        slots_, [&](const ImportSlot& candidate) { return candidate.isUsed() && candidate.name() == displayName; });
    if (found == slots_.end()) return nullptr;
    ImportSlot* slot = &*found;
    auto stored = ReadRecord(printer_, PendingName(*slot), slot->storedSize);
    if (!stored) stored = ReadRecord(printer_, slot->valueName, slot->storedSize);
    if (!stored) return nullptr;
    slot->storedSize = static_cast<uint32_t>(stored->size());
    const auto stamp = LoadAt<uint32_t>(*stored);
    if (!stamp) return nullptr;

    auto record = std::make_unique<DeviceRecord>();
    if (*stamp != DeviceRecord::kCurrentStamp) {
        return ConvertDeviceRecord(productClass, *stamp, *stored, *record) ? std::move(record) : nullptr;
    }
    if (stored->size() != sizeof(DeviceRecord)) return nullptr;
    CopyBytes(WritableBytesOf(*record), *stored);
    return record;
}

bool DeviceTypeStore::SaveTypeStore() {
    // The old list needs the old records, so none is touched unless the new list is there.
    if (printer_.isPseudo() || !printer_.SetPrinterDataBinary(kListValue, BytesOf(slots_))) return false;
    if (types().empty()) printer_.DeletePrinterDataValue(kListValue);

    bool saved = true;
    for (const ImportSlot& slot : slots_) saved &= Commit(slot);
    return saved;
}

bool DeviceTypeStore::SaveOrRevert() {
    if (SaveTypeStore()) return true;
    // A pseudo handle's type lives in memory only, so there is nothing else to go back to.
    if (!printer_.isPseudo()) {
        ClearSlots();
        LoadTypeStore(Leftovers::Keep);
    }
    return false;
}

bool DeviceTypeStore::Commit(const ImportSlot& slot) const {
    const std::wstring pendingName = PendingName(slot);
    if (slot.isUsed()) {
        const auto pending = ReadRecord(printer_, pendingName, sizeof(DeviceRecord));
        if (!pending) return true;
        if (!printer_.SetPrinterDataBinary(slot.valueName, *pending)) return false;
    } else {
        printer_.DeletePrinterDataValue(slot.valueName);
    }
    printer_.DeletePrinterDataValue(pendingName);
    return true;
}

}  // namespace velmo
