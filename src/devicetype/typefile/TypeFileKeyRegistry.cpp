/*
 * Turns a device record into the words of a type file and back, by way of one sorted key table.
 * The table is built on first use and shared by all registries. Export visits the rows in order
 * and collects those that give words; import moves forward through the document and the table
 * together. A file import then finishes the record, which has to wait until the document's keys
 * have been stored.
 */
#include "devicetype/typefile/TypeFileKeyRegistry.h"

#include <algorithm>

#include "base/Files.h"
#include "base/UiMemory.h"
#include "context/Units.h"
#include "device/paper/PaperSizeFlags.h"
#include "devicetype/RecordReset.h"
#include "devicetype/typefile/keys/KeyFamilies.h"

namespace velmo {
namespace {

std::vector<TypeFileKey> BuildTypeFileKeys() {
    using namespace typekeys;
    KeyList keys;
    AddDetailKeys(keys);
    AddAreaKeys(keys);
    AddPaperSizeKeys(keys);
    AddPaperSourceKeys(keys);
    AddFormToTrayKeys(keys);
    AddMetaKeys(keys);
    // Export appends to the document and import searches only forward, so both need the rows
    // ascending by key.
    std::ranges::sort(keys, {}, &TypeFileKey::key);
    return keys;
}

/// Media that the type does not show cannot be on, and the set on offer follows the slots.
void RebuildEnabledMedia(DeviceRecord& device) {
    device.enabledMedia = {};
    for (size_t row = 0; row < std::size(device.paperTypes); ++row) {
        PaperTypeSlot& slot = device.paperTypes[row];
        if (slot.shown == 0) slot.on = 0;
        if (slot.on != 0) device.enabledMedia.AssignRow(row, true);
    }
}

/// A file gives the range in hundredths of its unit.
void ConvertUserPaperRange(UserPaperRange& range) {
    // Adding 5 before dividing rounds to the nearest tenth for lengths that are not negative:
    // 21004 hundredths of a millimetre become 2100, 21005 become 2101.
    for (int32_t* length : {&range.minLength, &range.maxLength, &range.minWidth, &range.maxWidth}) {
        *length = range.unit != PaperRangeUnit::Inch ? (*length + 5) / 10 : InchHundredthsToMmTenths(*length);
    }
}

void CompleteImportedRecord(ProductClass productClass, DeviceRecord& device) {
    RebuildEnabledMedia(device);
    CopyPaperSizeFlagsToGroup(device, PaperCode::Letter);
    ConvertUserPaperRange(device.userPaper);
    if (IsDeviceFeatureAvailable(productClass, device, FeatureId::NeedsJobControlMode))
        device.enabled.Set(FlagId::JobControlMode);
    // They are options of the installation, never hidden by a type.
    for (const FlagId flag : kInstallationFlags) device.hidden.Clear(flag);
}

}  // namespace

std::span<const TypeFileKey> TypeFileKeyTable() {
    static const std::vector<TypeFileKey> keys = MadeForProcess(BuildTypeFileKeys);
    return keys;
}

TypeFileDocument TypeFileKeyRegistry::RunExportCallbacks(const DeviceRecord& device) const {
    TypeFileDocument document;
    for (const TypeFileKey& key : TypeFileKeyTable()) {
        TypeFileWords words = ExportKey(key, device, meta_);
        if (!words.empty()) document.emplace_hint(document.end(), key.key, std::move(words));
    }
    return document;
}

void TypeFileKeyRegistry::RunImportCallbacks(const TypeFileDocument& document, DeviceRecord& device) {
    const std::span<const TypeFileKey> keys = TypeFileKeyTable();
    auto key = keys.begin();
    for (const auto& [text, words] : document) {
        // Starting from the last hit is enough, as the document's keys ascend too. An unknown key
        // stops at the next greater row, where the search for the following key resumes.
        key = std::lower_bound(key, keys.end(), text,
                               [](const TypeFileKey& k, const std::wstring& t) { return k.key < t; });
        // Several rows may share one key, and each of them gets the same words.
        for (auto same = key; same != keys.end() && same->key == text; ++same) ImportKey(*same, words, device, meta_);
    }
}

bool ExportDeviceTypeFile(const TypeFileKeyRegistry& registry, ZStringView path, const DeviceRecord& device) {
    return WriteWholeFile(path, WriteTypeFileText(registry.RunExportCallbacks(device)));
}

bool ImportDeviceTypeFile(TypeFileKeyRegistry& registry, ZStringView path, ProductClass productClass,
                          DeviceRecord& device) {
    constexpr size_t kMaxFileSize = size_t{16} << 20;
    const std::optional<Bytes> stored = ReadWholeFile(path, kMaxFileSize);
    const std::optional<TypeFileDocument> document = stored ? ReadTypeFileText(*stored) : std::nullopt;
    // A failed read and an unparsable text both end here, before anything in the record has
    // changed.
    if (!document) return false;
    registry.RunImportCallbacks(*document, device);
    CompleteImportedRecord(productClass, device);
    return true;
}

}  // namespace velmo
