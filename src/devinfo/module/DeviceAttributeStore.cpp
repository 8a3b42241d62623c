#include "devinfo/module/DeviceAttributeStore.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <string_view>

namespace velmo::quor {
namespace {

/// A copied value, read field by field. A copy holds every block that the layout of its shape reaches, so the reads
/// of a shape's fields stay inside the copy.
class Value {
public:
    explicit Value(const std::byte* data) : data_(data) {}

    [[nodiscard]] const std::byte* data() const { return data_; }

    template <PlainData T>
    [[nodiscard]] T At(size_t offset) const {
        T value;
        std::memcpy(&value, data_ + offset, sizeof(T));
        return value;
    }
    [[nodiscard]] uint32_t Byte(size_t offset) const { return At<uint8_t>(offset); }
    [[nodiscard]] uint32_t Word(size_t offset) const { return At<uint16_t>(offset); }
    [[nodiscard]] uint32_t Dword(size_t offset) const { return At<uint32_t>(offset); }
    [[nodiscard]] int32_t SignedByte(size_t offset) const { return At<int8_t>(offset); }
    [[nodiscard]] int32_t SignedWord(size_t offset) const { return At<int16_t>(offset); }
    [[nodiscard]] const std::byte* Pointer(size_t offset) const {
        const std::byte* pointer = nullptr;
        std::memcpy(static_cast<void*>(&pointer), data_ + offset, sizeof(pointer));
        return pointer;
    }
    /// The text whose length byte is at `lengthAt` and whose pointer is at `pointerAt`, by default 6 bytes after it.
    [[nodiscard]] std::string_view CountedText(size_t lengthAt, size_t pointerAt = 0) const {
        const std::byte* text = Pointer(pointerAt != 0 ? pointerAt : lengthAt + 6);
        return text != nullptr ? std::string_view(reinterpret_cast<const char*>(text), Byte(lengthAt))
                               : std::string_view();
    }

private:
    const std::byte* data_;
};

/// Clears the field and copies at most `limit` bytes of the text, and never its last byte.
void PutText(std::span<char> field, std::string_view text, size_t limit = SIZE_MAX) {
    std::ranges::fill(field, '\0');
    if (field.empty()) return;
    const size_t size = std::min({text.size(), limit, field.size() - 1});
    std::memcpy(field.data(), text.data(), size);
}

enum class Count : uint8_t { Byte = 1, Word = 2 };
enum class Clear : bool { No, Yes };

template <typename Row, size_t Capacity, typename Fill>
void StoreElements(CappedList<Row, Capacity>& list, size_t count, const std::byte* elements, size_t elementSize,
                   Clear clear, Fill fill) {
    if (clear == Clear::Yes) list = {};
    if (elements == nullptr) count = 0;
    list.count = static_cast<uint32_t>(std::min(count, Capacity));
    for (size_t index = 0; index < list.count; ++index) fill(list.rows[index], Value(elements + index * elementSize));
}

/// A counted list: `count` (a byte or a word at 0) elements of `elementSize` bytes at the pointer at 8, cut to the
/// list's room. Without elements the count is 0.
template <typename Row, size_t Capacity, typename Fill>
void StoreList(CappedList<Row, Capacity>& list, Value value, Count width, size_t elementSize, Clear clear, Fill fill) {
    const std::byte* elements = value.Pointer(8);
    StoreElements(list, width == Count::Byte ? value.Byte(0) : value.Word(0), elements, elementSize, clear, fill);
}

/// A byte list whose count is at `countAt` and pointer at `pointerAt`.
template <size_t Capacity>
void StoreByteList(CappedList<uint32_t, Capacity>& list, Value value, size_t countAt, size_t pointerAt) {
    StoreElements(list, value.Byte(countAt), value.Pointer(pointerAt), 1, Clear::Yes,
                  [](uint32_t& row, Value element) { row = element.Byte(0); });
}

void FillByte(uint32_t& row, Value element) {
    row = element.Byte(0);
}
void FillBytePair(BytePair& row, Value element) {
    row = {element.Byte(0), element.Byte(1)};
}
void FillAttributeValue(AttributeValue& row, Value element) {
    row = {element.Word(0), element.Byte(2)};
}

/// A tray, output bin or finisher: its id, name and kind, the ids that it serves, and one more value.
void FillUnit(UnitDescription& row, Value element) {
    row.id = element.Byte(0);
    PutText(row.name, element.CountedText(10));
    row.kind = element.Byte(24);
    StoreByteList(row.items, element, 32, 40);
}

void FillDeck(DeckDescription& row, Value element) {
    row.id = element.Byte(0);
    row.number = element.Word(8);
    row.nameLength = element.Byte(10);
    PutText(row.name, element.CountedText(10));
    row.values = {element.Byte(24), element.Byte(25)};
    StoreByteList(row.items, element, 32, 40);
}

void StoreOptionalUnit(OptionalUnitDescription& row, Value element) {
    row = {.id = element.Byte(0)};
    PutText(row.name, element.CountedText(10));
    row.numbers = {element.Word(24), element.Word(26), element.Word(28), element.Byte(30)};
    row.kind = element.Byte(32);
    constexpr uint32_t kByteValues = 2, kWordValues = 3, kDwordValues = 4;
    for (size_t index = 0; index < 8; ++index) {
        if (row.kind == kByteValues) row.values[index] = element.Byte(36 + index);
        if (row.kind == kWordValues && index < 4) row.values[index] = element.Word(36 + 2 * index);
        if (row.kind == kDwordValues && index < 2) row.values[index] = element.Dword(36 + 4 * index);
    }
}

/// Stores the attributes of the device as a whole; false for an id that is none of them.
bool StoreDeviceValue(DeviceInformationRecord& record, uint16_t attribute, Value value) {
    ModuleOnlyParts& only = record.moduleOnly;
    switch (attribute) {
    // Single values.
    case 115: record.userManagementLevel = value.Byte(0); return true;
    case 161: record.securePrintSupport = static_cast<uint32_t>(value.SignedByte(0)); return true;
    case 359: record.userMustAuthenticate = static_cast<uint32_t>(value.SignedByte(0)); return true;
    case 1008: {
        record.locale = {};
        const uint16_t language = value.At<uint16_t>(0), country = value.At<uint16_t>(2);
        std::memcpy(record.locale.language.data(), &language, sizeof(language));
        std::memcpy(record.locale.country.data(), &country, sizeof(country));
        record.locale.number = value.Word(4);
        return true;
    }
    case 1056: PutText(record.modelName, value.CountedText(2)); return true;
    case 1082:
        record.specification = {.version = value.At<uint16_t>(16),
                                .data1 = value.Dword(0),
                                .data2 = value.At<uint16_t>(4),
                                .data3 = value.At<uint16_t>(6)};
        for (size_t index = 0; index < 8; ++index) record.specification.data4[index] = value.At<uint8_t>(8 + index);
        return true;
    case 2372: record.trustPrintMode = value.Byte(0); return true;
    case 2404:
        record.dieName = {.number = value.Word(0),
                          .flag = static_cast<uint32_t>(value.SignedByte(2)),
                          .detailInfo = value.Byte(3),
                          .code = value.Word(8),
                          .count = value.Byte(10)};
        PutText(record.dieName.text, value.CountedText(10));
        return true;
    case 2405:
        only.values2405.first = value.Dword(0);
        for (size_t index = 0; index < 12; ++index) only.values2405.values[index] = value.SignedWord(4 + 2 * index);
        return true;
    case 2408: only.value2408 = value.Byte(0); return true;
    case 2462: record.maxBinder = value.Dword(0); return true;
    case 2465: record.inputTrayByCopies = static_cast<uint32_t>(value.SignedByte(0)); return true;
    case 282: {
        auto& state = record.componentState;
        state.header1 = value.Byte(0);
        state.header2 = value.Byte(1);
        StoreElements(state.states, value.Byte(8), value.Pointer(16), 4, Clear::Yes,
                      [](uint32_t& row, Value element) { row = element.Dword(0); });
        state.extra1 = value.Dword(24);
        state.extra2 = value.Byte(28);
        return true;
    }
    // Lists of attribute values, bytes and pairs.
    case 63: StoreList(record.jobAttributes, value, Count::Word, 4, Clear::No, FillAttributeValue); return true;
    case 64: StoreList(record.binderAttributes, value, Count::Word, 4, Clear::No, FillAttributeValue); return true;
    case 65: StoreList(record.documentAttributes, value, Count::Word, 4, Clear::No, FillAttributeValue); return true;
    case 111: StoreList(record.componentAttributes, value, Count::Word, 4, Clear::No, FillAttributeValue); return true;
    case 1002: StoreList(only.list1002, value, Count::Word, 4, Clear::No, FillAttributeValue); return true;
    case 89: StoreList(record.secureSchedule, value, Count::Byte, 1, Clear::No, FillByte); return true;
    case 363: StoreList(only.list363, value, Count::Byte, 1, Clear::No, FillByte); return true;
    case 1047:
        StoreList(only.list1047, value, Count::Word, 4, Clear::No,
                  [](uint32_t& row, Value element) { row = element.Dword(0); });
        return true;
    case 2125: StoreList(record.rotations, value, Count::Byte, 2, Clear::No, FillBytePair); return true;
    case 2106: StoreList(record.colorModes, value, Count::Byte, 2, Clear::No, FillBytePair); return true;
    case 1097:
        StoreList(record.unicodeSupport, value, Count::Word, 2, Clear::No,
                  [](KindValue& row, Value element) { row = {element.Byte(0), element.Byte(1)}; });
        return true;
    case 4026: StoreList(only.pairs4026, value, Count::Byte, 2, Clear::No, FillBytePair); return true;
    case 12513: StoreList(record.iccProfileUse, value, Count::Byte, 2, Clear::No, FillBytePair); return true;
    case 209: StoreList(record.interruptPrint, value, Count::Byte, 2, Clear::Yes, FillBytePair); return true;
    case 1098: StoreList(record.authenticationTypes, value, Count::Byte, 2, Clear::Yes, FillBytePair); return true;
    case 2050: StoreList(record.outputsSupported, value, Count::Byte, 2, Clear::Yes, FillBytePair); return true;
    case 2058: StoreList(only.pairs2058, value, Count::Byte, 2, Clear::Yes, FillBytePair); return true;
    case 2487: StoreList(only.pairs2487, value, Count::Byte, 2, Clear::Yes, FillBytePair); return true;
    case 2466: StoreList(record.biColorExtension, value, Count::Byte, 1, Clear::No, FillByte); return true;
    case 2469: StoreList(record.barcodeAdjustment, value, Count::Byte, 1, Clear::No, FillByte); return true;
    case 2470: StoreList(record.blurryImageCorrection, value, Count::Byte, 1, Clear::No, FillByte); return true;
    case 4140: StoreList(only.list4140, value, Count::Byte, 1, Clear::No, FillByte); return true;
    case 12012: StoreList(record.colorOutputProfiles, value, Count::Byte, 1, Clear::No, FillByte); return true;
    case 2157:
        StoreList(record.colorModes2, value, Count::Byte, 3, Clear::No,
                  [](ValueTriple& row, Value element) { row = {element.Byte(0), element.Byte(1), element.Byte(2)}; });
        return true;
    case 2159: StoreList(record.finishingInfo, value, Count::Byte, 24, Clear::No, FillByte); return true;
    case 2062:
        StoreList(record.mediumSupported, value, Count::Word, 6, Clear::No, [](MediumSupportEntry& row, Value element) {
            row = {element.Byte(0), element.Byte(1), element.Word(2), element.Byte(4)};
        });
        return true;
    case 2151:
        StoreList(only.triples2151, value, Count::Byte, 8, Clear::Yes,
                  [](ValueTriple& row, Value element) { row = {element.Byte(0), element.Byte(1), element.Dword(4)}; });
        return true;
    case 2152:
        StoreList(record.mediumStates, value, Count::Byte, 20, Clear::Yes, [](MediumStateEntry& row, Value element) {
            row.values = {element.Word(4), element.Byte(18), element.Byte(17), element.Byte(2)};
        });
        return true;
    case 2234:
        StoreList(record.engineSpeeds, value, Count::Byte, 8, Clear::Yes,
                  [](EngineSpeed& row, Value element) { row = {element.Byte(0), element.Dword(4)}; });
        return true;
    case 109:
        StoreList(record.resolutions, value, Count::Byte, 8, Clear::Yes, [](DeviceResolution& row, Value element) {
            row = {element.Byte(0), element.Word(2), element.Word(4), element.Byte(6)};
        });
        return true;
    case 2296: {
        // Three byte lists, each at most 8 long; one longer list leaves all three empty.
        record.jobEncryption = {};
        for (size_t list = 0; list < 3; ++list) {
            if (value.Byte(16 * list) > 8) {
                record.jobEncryption = {};
                break;
            }
            StoreByteList(record.jobEncryption[list], value, 16 * list, 16 * list + 8);
        }
        return true;
    }
    // Lists of named entries.
    case 2150:
        StoreList(record.trays, value, Count::Byte, 56, Clear::Yes, [](UnitDescription& row, Value element) {
            FillUnit(row, element);
            row.value = element.Dword(52);
        });
        return true;
    case 2153:
        StoreList(record.outputBins, value, Count::Byte, 72, Clear::Yes, [](UnitDescription& row, Value element) {
            FillUnit(row, element);
            row.value = element.Dword(64);
        });
        return true;
    case 2297:
        StoreList(record.finishers, value, Count::Byte, 56, Clear::Yes, [](UnitDescription& row, Value element) {
            FillUnit(row, element);
            row.value = element.Byte(48);
        });
        return true;
    case 1064:
        StoreList(only.rows1064, value, Count::Byte, 64, Clear::Yes, [](ModuleUnitRow& row, Value element) {
            row.id = element.Byte(0);
            PutText(row.name, element.CountedText(10));
            row.kind = element.Byte(24);
            row.numbers = {element.Dword(28), element.Dword(32), element.Dword(36), element.Dword(40)};
            StoreByteList(row.items, element, 48, 56);
        });
        return true;
    case 1016: StoreList(record.optionalUnits, value, Count::Word, 48, Clear::Yes, StoreOptionalUnit); return true;
    case 1050:
        StoreList(record.firmware, value, Count::Word, 32, Clear::Yes, [](FirmwareEntry& row, Value element) {
            row.id = element.Byte(0);
            PutText(row.text, element.CountedText(10));
            row.number = element.Word(8);
            row.textLength = element.Byte(10);
            row.numbers = {element.Word(24), element.Word(26), element.Word(28)};
        });
        return true;
    case 2163:
        StoreList(only.rows2163, value, Count::Byte, 80, Clear::Yes, [](NamedListsRow& row, Value element) {
            PutText(row.name, element.CountedText(10));
            row.kind = element.Byte(24);
            StoreByteList(row.first, element, 48, 56);
            StoreByteList(row.second, element, 64, 72);
        });
        return true;
    case 2085: {
        // The first element begins 8 bytes after the element pointer.
        const std::byte* elements = value.Pointer(8);
        StoreElements(only.rows2085, value.Byte(0), elements != nullptr ? elements + 8 : nullptr, 104, Clear::Yes,
                      [](NamedTripleRow& row, Value element) {
                          PutText(row.name, element.CountedText(0, 8));
                          row.values = {element.Byte(16), element.Byte(64), element.Byte(89)};
                      });
        return true;
    }
    case 2131:
        only.row2131 = {};
        FillUnit(only.row2131, value);
        return true;
    // Nested lists.
    case 2315: StoreList(record.decks, value, Count::Byte, 48, Clear::No, FillDeck); return true;
    case 2467: StoreList(only.decks2467, value, Count::Byte, 48, Clear::No, FillDeck); return true;
    case 2321:
        StoreList(record.finishingUnits, value, Count::Byte, 24, Clear::Yes, [](FinishingUnitEntry& unit, Value group) {
            unit.id = group.Byte(0);
            StoreElements(unit.functions, group.Byte(8), group.Pointer(16), 40, Clear::No,
                          [](FinishingFunctionEntry& function, Value item) {
                              function.id = item.Byte(0);
                              PutText(function.name, item.CountedText(10));
                              StoreElements(
                                  function.values, item.Byte(24), item.Pointer(32), 8, Clear::No,
                                  [](KindValue& pair, Value element) { pair = {element.Byte(0), element.Dword(4)}; });
                          });
        });
        return true;
    case 2463:
        StoreList(record.finishingUnits2, value, Count::Byte, 24, Clear::Yes,
                  [](FinishingUnit2Entry& unit, Value group) {
                      unit.id = group.Byte(0);
                      StoreElements(unit.functions, group.Byte(8), group.Pointer(16), 40, Clear::No,
                                    [](FinishingFunction2Entry& function, Value item) {
                                        function.id = item.Byte(0);
                                        PutText(function.name, item.CountedText(10));
                                        StoreElements(function.items, item.Byte(24), item.Pointer(32), 24, Clear::No,
                                                      [](FinishingItem2& entry, Value sub) {
                                                          entry.id = sub.Word(0);
                                                          entry.value = sub.Dword(4);
                                                          StoreElements(entry.subItems, sub.Byte(8), sub.Pointer(16), 8,
                                                                        Clear::No,
                                                                        [](FinishingSubItem2& triple, Value element) {
                                                                            triple = {element.Word(0), element.Word(2),
                                                                                      element.Dword(4)};
                                                                        });
                                                      });
                                    });
                  });
        return true;
    default: return false;
    }
}

/// The row of a list entry with that object id: the one that the counter names when its id matches, else the first
/// match, which the counter is set to. Null, with the counter at -1, when no row matches.
template <typename Row, typename Id>
Row* FindRow(std::vector<Row>& rows, int32_t& counter, uint32_t objectId, Id id) {
    if (counter >= 0 && static_cast<size_t>(counter) < rows.size() && id(rows[counter]) == objectId) {
        return &rows[counter];
    }
    const auto found = std::ranges::find_if(rows, [&](const Row& candidate) { return id(candidate) == objectId; });
    counter = found != rows.end() ? static_cast<int32_t>(found - rows.begin()) : -1;
    return found != rows.end() ? &*found : nullptr;
}

uint32_t IccId(const IccProfile& profile) {
    return profile.entry.objectId;
}
uint32_t FileBoxId(const FileBoxEntry& box) {
    return box.objectId;
}
uint32_t FormId(const FormEntry& form) {
    return form.objectHandle;
}
uint32_t FormFileId(const FormEntry& form) {
    return form.fileHandle;
}
uint32_t CalibrationId(const CalibrationEntry& entry) {
    return entry.objectId;
}
uint32_t CustomProfileId(const CustomProfileEntry& entry) {
    return entry.objectId;
}
uint32_t Category603Id(const Category603Entry& entry) {
    return entry.objectId;
}

/// A calibration entry's data list: up to four items, each with its own copy of the data.
void StoreCalibrationItems(DeviceInformationRecord& record, CalibrationItems& items, Value value) {
    items = {};
    const std::byte* records = value.Pointer(8);
    items.count = records != nullptr ? std::min<uint32_t>(value.Byte(0), 4) : 0;
    for (size_t index = 0; index < items.count; ++index) {
        const Value item(records + index * 24);
        items.items[index].code = static_cast<CalibrationItemCode>(item.Byte(0));
        const std::byte* data = item.Pointer(16);
        if (item.Byte(8) == 0 || data == nullptr) continue;
        auto copy = std::make_unique<const Bytes>(data, data + item.Byte(8));
        items.items[index].data = *copy;
        record.calibrationData.push_back(std::move(copy));
    }
}

/// Stores an attribute of a list entry; false for an id that belongs to no list.
bool StoreRowValue(DeviceInformationRecord& record, uint16_t attribute, Value value, int32_t& counter,
                   uint32_t objectId) {
    switch (attribute) {
    case 10617:
    case 10601:
    case 10911:
        if (FileBoxEntry* box = FindRow(record.fileBoxes, counter, objectId, FileBoxId)) {
            if (attribute == 10617) box->number = value.Word(0);
            if (attribute == 10601) {
                PutText(box->name, value.CountedText(2), 64);
                box->nameCode = value.Word(0);
            }
            if (attribute == 10911) box->jobExecutePrint = value.Byte(0);
        }
        return true;
    case 11806:
    case 11804:
    case 231:
        if (FormEntry* form = FindRow(record.forms, counter, objectId, FormId)) {
            if (attribute == 11806) form->created = UnpackTime(value.data());
            if (attribute == 11804) {
                PutText(form->name, value.CountedText(2), 64);
                form->nameCode = value.Word(0);
            }
            if (attribute == 231) {
                const std::byte* handles = value.Pointer(8);
                for (size_t index = 0; handles != nullptr && index < value.Word(0); ++index) {
                    const uint32_t handle = Value(handles).Dword(4 * index);
                    ((handle & 0xFF) == 0xFF ? form->secondFileHandle : form->fileHandle) = handle;
                }
            }
        }
        return true;
    case 11716:
        // The image type belongs to the form whose file handle the object is.
        if (FormEntry* form = FindRow(record.forms, counter, objectId, FormFileId)) {
            form->imageType = value.Byte(0);
        }
        return true;
    case 12502:
    case 12507:
    case 12506:
    case 288:
    case 12508:
        if (IccProfile* profile = FindRow(record.iccProfiles, counter, objectId, IccId)) {
            if (attribute == 12502) {
                PutText(profile->entry.name, value.CountedText(2));
                profile->file.nameCodeSet = value.Word(0);
            }
            if (attribute == 12507) profile->entry.usedFlag = value.At<uint8_t>(0);
            if (attribute == 12506) profile->entry.colorSpace = value.At<uint8_t>(0);
            if (attribute == 288) {
                profile->entry.originalNameSwitch = value.Dword(0);
                profile->entry.groupNameSwitch = value.Dword(4);
            }
            if (attribute == 12508) {
                PutText(profile->file.innerFileName, value.CountedText(2));
                profile->file.innerFileNameCodeSet = value.Word(0);
            }
        }
        return true;
    case 178:
    case 179:
        // The lists are tried in this order; a calibration entry takes no state.
        if (IccProfile* profile = FindRow(record.iccProfiles, counter, objectId, IccId)) {
            (attribute == 178 ? profile->entry.codeSet : profile->entry.resourceState) = value.At<uint8_t>(0);
        } else if (CalibrationEntry* entry = FindRow(record.calibrations, counter, objectId, CalibrationId)) {
            if (attribute == 178) entry->type = value.Byte(0);
        } else if (CustomProfileEntry* custom = FindRow(record.customProfiles, counter, objectId, CustomProfileId)) {
            (attribute == 178 ? custom->codeSet : custom->state) = value.Byte(0);
        }
        return true;
    case 11608:
    case 180:
    case 11610:
    case 11613:
    case 11614:
    case 11616:
    case 11617:
    case 11612:
    case 11618:
    case 11611:
    case 11619:
        if (CalibrationEntry* entry = FindRow(record.calibrations, counter, objectId, CalibrationId)) {
            constexpr uint16_t kParameters[] = {11617, 11612, 11618, 11611, 11619};
            if (attribute == 180) entry->time = UnpackTime(value.data());
            if (attribute == 11610) entry->subtype = value.Byte(0);
            if (attribute == 11613) StoreCalibrationItems(record, entry->first, value);
            if (attribute == 11614) StoreCalibrationItems(record, entry->second, value);
            if (attribute == 11616) {
                entry->parameters[0] = value.Byte(0);
                entry->parameters[1] = value.Word(2);
                entry->parameters[2] = value.Word(4);
            }
            const auto* parameter = std::ranges::find(kParameters, attribute);
            if (parameter != std::end(kParameters)) entry->parameters[3 + (parameter - kParameters)] = value.Byte(0);
        }
        return true;
    case 11918:
        if (CustomProfileEntry* custom = FindRow(record.customProfiles, counter, objectId, CustomProfileId)) {
            custom->nameCode = value.Word(0);
            const std::byte* data = value.Pointer(8);
            custom->name.assign(data != nullptr ? reinterpret_cast<const char*>(data) : "",
                                data != nullptr ? value.Word(2) : 0);
        }
        return true;
    case 4036:
    case 4121:
    case 4122:
        if (Category603Entry* entry = FindRow(record.category603, counter, objectId, Category603Id)) {
            if (attribute == 4036) entry->value4036 = value.Byte(0);
            if (attribute == 4121) entry->value4121 = value.Byte(0);
            if (attribute == 4122) StoreList(entry->pairs4122, value, Count::Byte, 2, Clear::Yes, FillBytePair);
        }
        return true;
    default: return false;
    }
}

template <typename Walk>
bool WalkAnswers(std::span<const ModuleCopy> answers, Walk walk) {
    for (const ModuleCopy& answer : answers) {
        if (!answer) break;
        walk(Value(answer.data()));
    }
    return true;
}

std::vector<uint32_t> JoinValueLists(std::span<const ModuleCopy> answers, size_t countAt, size_t pointerAt) {
    std::vector<uint32_t> values;
    for (const ModuleCopy& answer : answers) {
        if (!answer) break;
        const Value list(answer.data());
        const std::byte* items = list.Pointer(pointerAt);
        // An answer of no values has no list, and passes; one whose values are missing ends the walk.
        if (items == nullptr && list.Word(countAt) != 0) break;
        for (size_t index = 0; items != nullptr && index < list.Word(countAt); ++index) {
            values.push_back(Value(items).Dword(4 * index));
        }
    }
    return values;
}

/// Where the values of a media row come from: a byte block of big-endian numbers, or a list of signed 16-bit numbers
/// counted by a byte or a word.
enum class MediaValues : uint8_t { BigEndianBlock, ByteCountedList, WordCountedList };

struct MediaTable {
    uint16_t kind;
    std::vector<MediaInfoRow> MediaInformationRecord::* mediaRows;    // rows of 40 or 56 bytes
    std::vector<InputBinMediaRow> MediaInformationRecord::* binRows;  // rows of 48 or 64 bytes
    MediaValues values;
};
constexpr MediaTable kMediaTables[] = {
    {321, &MediaInformationRecord::mediaInfo2, nullptr, MediaValues::BigEndianBlock},
    {322, &MediaInformationRecord::mediaInfo, nullptr, MediaValues::BigEndianBlock},
    {341, &MediaInformationRecord::mediaInfo2_2, nullptr, MediaValues::ByteCountedList},
    {342, &MediaInformationRecord::mediaInfo1_2, nullptr, MediaValues::ByteCountedList},
    {350, &MediaInformationRecord::mediaInfo2_3, nullptr, MediaValues::WordCountedList},
    {351, &MediaInformationRecord::mediaInfo1_3, nullptr, MediaValues::WordCountedList},
    {2356, nullptr, &MediaInformationRecord::inputBinMedia, MediaValues::BigEndianBlock},
    {2396, nullptr, &MediaInformationRecord::inputBinMedia2, MediaValues::ByteCountedList},
    {2425, nullptr, &MediaInformationRecord::inputBinMedia3, MediaValues::WordCountedList},
};

/// The name and values of a media row, whose text is counted at `textAt` and whose values follow at `valuesAt`.
void FillMediaRow(std::array<char, 128>& name, std::array<uint32_t, 39>& values, Value row, MediaValues form,
                  size_t textAt, size_t valuesAt) {
    const bool wideCounts = form == MediaValues::WordCountedList;
    const std::byte* text = row.Pointer(textAt + 6);
    const size_t length = wideCounts ? row.Word(textAt) : row.Byte(textAt);
    PutText(name, text != nullptr ? std::string_view(reinterpret_cast<const char*>(text), length) : std::string_view());
    const std::byte* items = row.Pointer(valuesAt + 8);
    const size_t count = wideCounts ? row.Word(valuesAt) : row.Byte(valuesAt);
    values = {};
    if (items == nullptr) return;
    const Value list(items);
    if (form == MediaValues::BigEndianBlock) {
        for (size_t index = 0; index < std::min<size_t>(count / 2, values.size()); ++index) {
            values[index] = std::byteswap(list.At<uint16_t>(2 * index));
        }
        return;
    }
    for (size_t index = 0; index < std::min<size_t>(count, values.size()); ++index) {
        values[index] = static_cast<uint32_t>(list.SignedWord(2 * index));
    }
}

template <typename Row, typename Fill>
void AppendRows(std::vector<Row>& rows, Value answer, size_t count, Fill fill) {
    const std::byte* pointers = answer.Pointer(16);
    for (size_t index = 0; pointers != nullptr && index < count; ++index) {
        const std::byte* row = Value(pointers).Pointer(index * sizeof(void*));
        if (row != nullptr) fill(rows.emplace_back(), Value(row));
    }
}

}  // namespace

void MergeTableAnswers(MediaInformationRecord& media, std::span<const ModuleCopy> answers) {
    for (const ModuleCopy& copy : answers) {
        if (!copy) break;
        const Value answer(copy.data());
        const uint16_t kind = answer.At<uint16_t>(8);
        const size_t count = answer.Word(14);
        if (kind == 2062) {
            AppendRows(media.mediumSupport, answer, count, [](MediumSupportEntry& row, Value source) {
                row = {source.Byte(0), source.Byte(1), source.Word(2), source.Byte(4)};
            });
            continue;
        }
        if (kind == 242) {
            AppendRows(media.table242, answer, count, [](ModuleTableRow& row, Value source) {
                row.numbers = {source.Word(0), source.Dword(4), source.Dword(8), source.Dword(12)};
                const std::byte* elements = source.Pointer(24);
                for (size_t index = 0; elements != nullptr && index < source.Byte(16); ++index) {
                    const Value element(elements + 16 * index);
                    row.elements.push_back({element.Dword(0), element.Dword(4), element.Dword(8), element.Byte(12)});
                }
            });
            continue;
        }
        const auto* table = std::ranges::find(kMediaTables, kind, &MediaTable::kind);
        if (table == std::end(kMediaTables)) continue;
        if (table->mediaRows != nullptr) {
            AppendRows(media.*table->mediaRows, answer, count, [&](MediaInfoRow& row, Value source) {
                row.brandId = source.Word(0);
                row.mediaId = source.Word(2);
                FillMediaRow(row.name, row.values, source, table->values, 10, 24);
                row.nameCodeSet = source.Word(8);
            });
        } else {
            AppendRows(media.*table->binRows, answer, count, [&](InputBinMediaRow& row, Value source) {
                row.binId = source.Byte(0);
                row.brandId = source.Word(8);
                row.mediaId = source.Word(10);
                FillMediaRow(row.name, row.values, source, table->values, 18, 32);
                row.nameCodeSet = source.Word(16);
            });
        }
    }
}

SYSTEMTIME UnpackTime(const std::byte* packed) {
    if (packed == nullptr) return {};
    const Value time(packed);
    const uint32_t word = time.Dword(0);
    const uint32_t milliseconds = time.Word(4);
    return {.wYear = static_cast<WORD>(word >> 20),
            .wMonth = static_cast<WORD>((word >> 16) & 0xF),
            .wDayOfWeek = static_cast<WORD>((word >> 8) & 0x7),
            .wDay = static_cast<WORD>((word >> 11) & 0x1F),
            .wHour = static_cast<WORD>(time.Byte(7)),
            .wMinute = static_cast<WORD>(time.Byte(6)),
            .wSecond = static_cast<WORD>(milliseconds / 1000),
            .wMilliseconds = static_cast<WORD>(milliseconds % 1000)};
}

namespace {

/// The first row whose id is `id`; null when there is none.
template <typename Row, typename Id>
Row* FindRowById(std::vector<Row>& rows, uint32_t id, Id idOf) {
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return idOf(row) == id; });
    return found != rows.end() ? &*found : nullptr;
}

/// An entry-15 counted text (length at 2, at the pointer at 8); an empty one copies nothing.
void PutCountedText(std::span<char> field, Value value) {
    if (!value.CountedText(2, 8).empty()) PutText(field, value.CountedText(2, 8));
}

/// An entry-15 counted value: its number at 0 and its text.
void PutCountedValue(std::span<char> field, uint32_t& number, Value value) {
    number = value.Word(0);
    PutCountedText(field, value);
}

/// One value of an entry-15 answer into its row of the table. False when data could not be copied.
bool StoreIdTableValue(DeviceInformationRecord& record, IdTable table, uint32_t rowId, uint16_t attribute,
                       Value value) {
    switch (table) {
    case IdTable::FileBoxes:
        if (FileBoxEntry* box = FindRowById(record.fileBoxes, rowId, FileBoxId)) {
            if (attribute == 10601) PutCountedValue(box->name, box->nameCode, value);
            if (attribute == 10617) box->number = value.Dword(0);
        }
        return true;
    case IdTable::Forms:
        if (FormEntry* form = FindRowById(record.forms, rowId, FormId)) {
            if (attribute == 11806) form->created = UnpackTime(value.data());
            if (attribute == 11804) PutCountedValue(form->name, form->nameCode, value);
        }
        return true;
    case IdTable::IccProfiles:
        if (IccProfile* profile = FindRowById(record.iccProfiles, rowId, IccId)) {
            IccProfileEntry& entry = profile->entry;
            if (attribute == 12502) PutCountedText(entry.name, value);
            if (attribute == 12507) entry.usedFlag = value.At<uint8_t>(0);
            if (attribute == 12506) entry.colorSpace = value.At<uint8_t>(0);
            if (attribute == 179) entry.resourceState = value.At<uint8_t>(0);
            if (attribute == 178) entry.codeSet = value.At<uint8_t>(0);
            if (attribute == 288) {
                entry.originalNameSwitch = value.Dword(0);
                entry.groupNameSwitch = value.Dword(4);
            }
        }
        return true;
    case IdTable::Calibrations: {
        CalibrationEntry* entry = FindRowById(record.calibrations, rowId, CalibrationId);
        if (entry == nullptr) return true;
        if (attribute == 178) entry->type = value.Byte(0);
        if (attribute == 180) entry->time = UnpackTime(value.data());
        if (attribute != 11608) return true;
        // The row's bytes from its subtype on: the list's count, then four items, each with its own copy of its data.
        constexpr uint32_t kItems = 4;
        entry->subtype = value.Byte(0);
        entry->first.count = kItems;
        for (size_t index = 0; index < kItems; ++index) {
            const size_t at = 8 + 24 * index;
            CalibrationItem& item = entry->first.items[index];
            item = {.code = static_cast<CalibrationItemCode>(value.Byte(at))};
            const std::byte* data = value.Pointer(at + 16);
            const size_t size = value.Byte(at + 8);
            if (size == 0 || data == nullptr) continue;
            try {
                auto copy = std::make_unique<const Bytes>(data, data + size);
                item.data = *copy;
                record.calibrationData.push_back(std::move(copy));
            } catch (const std::bad_alloc&) {
                return false;
            }
        }
        return true;
    }
    }
    return true;
}

}  // namespace

bool UnpackIdTableAnswers(DeviceInformationRecord& record, IdTable table, std::span<const ModuleCopy> answers) {
    for (const ModuleCopy& answer : answers) {
        if (!answer) break;
        const Value head(answer.data());
        const size_t groupCount = head.Word(0);
        const size_t perGroup = head.Word(2);
        const std::byte* groups = head.Pointer(8);
        if (groupCount == 0 || perGroup == 0 || groups == nullptr) continue;
        for (size_t group = 0; group < groupCount; ++group) {
            const Value row(groups + 16 * group);
            const std::byte* entries = row.Pointer(8);
            if (row.Dword(0) == 0 || entries == nullptr) continue;
            for (size_t index = 0; index < perGroup; ++index) {
                const Value entry(entries + 16 * index);
                const std::byte* value = entry.Pointer(8);
                if (value == nullptr) continue;
                if (!StoreIdTableValue(record, table, row.Dword(0), static_cast<uint16_t>(entry.Word(0)),
                                       Value(value))) {
                    return false;
                }
            }
        }
    }
    return true;
}

void StoreDeviceAttribute(DeviceInformationRecord& record, uint16_t attribute, const std::byte* value, int32_t* row,
                          uint32_t objectId) {
    if (value == nullptr) return;
    if (StoreDeviceValue(record, attribute, Value(value))) return;
    // An attribute of a list entry needs the entry's object.
    if (row == nullptr || objectId == 0) return;
    // A copy of a row's data that finds no memory ends this attribute alone; what it stored before stays.
    try {
        StoreRowValue(record, attribute, Value(value), *row, objectId);
    } catch (const std::bad_alloc&) {
    }
}

bool StoreObjectAttributes(DeviceInformationRecord& record, std::span<const ModuleCopy> answers) {
    return WalkAnswers(answers, [&](Value answer) {
        const std::byte* entries = answer.Pointer(16);
        for (size_t index = 0; entries != nullptr && index < answer.Word(8); ++index) {
            const Value entry(entries + 16 * index);
            StoreDeviceAttribute(record, static_cast<uint16_t>(entry.Word(0)), entry.Pointer(8), nullptr, 0);
        }
    });
}

bool StoreAttributeGroups(DeviceInformationRecord& record, std::span<const ModuleCopy> answers) {
    int32_t counter = 0;
    return WalkAnswers(answers, [&](Value answer) {
        const std::byte* groups = answer.Pointer(8);
        for (size_t group = 0; groups != nullptr && group < answer.Word(0); ++group) {
            const Value object(groups + 16 * group);
            const std::byte* entries = object.Pointer(8);
            for (size_t index = 0; entries != nullptr && index < object.Word(4); ++index) {
                const Value entry(entries + 16 * index);
                StoreDeviceAttribute(record, static_cast<uint16_t>(entry.Word(0)), entry.Pointer(8), &counter,
                                     object.Dword(0));
            }
        }
    });
}

std::vector<uint32_t> UnpackListAnswers(std::span<const ModuleCopy> answers) {
    return JoinValueLists(answers, 14, 16);
}
std::vector<uint32_t> UnpackItemListAnswers(std::span<const ModuleCopy> answers) {
    return JoinValueLists(answers, 10, 16);
}
std::vector<uint32_t> UnpackValueListAnswers(std::span<const ModuleCopy> answers) {
    return JoinValueLists(answers, 16, 24);
}

}  // namespace velmo::quor
