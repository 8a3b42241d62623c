#include "devinfo/bidi/BidiResponses.h"

#include <algorithm>
#include <charconv>

#include "base/SystemServices.h"
#include "base/Text.h"
#include "devinfo/DeviceText.h"
#include "devinfo/bidi/BinaryAnswers.h"
#include "devinfo/module/ModuleAttributes.h"

namespace velmo {
namespace {

// The values of an answer

/// The value as a number: its first four bytes, little-endian, fewer when fewer came.
uint32_t IntegerOf(const BidiValue& value) {
    uint32_t number = 0;
    CopyBytes(WritableBytesOf(number), value.data);
    return number;
}

uint32_t FirstByteOf(const BidiValue& value) {
    return IntegerOf(value) & 0xFF;
}
uint32_t SignedFirstByteOf(const BidiValue& value) {
    return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(IntegerOf(value) & 0xFF)));
}
uint32_t LowWordOf(const BidiValue& value) {
    return IntegerOf(value) & 0xFFFF;
}

std::wstring TextOf(const BidiValue& value) {
    return WideTextFromBytes(value.data);
}

/// A decimal text; zero when it is none.
uint32_t DecimalOf(const BidiValue& value) {
    const std::string text = WideToAnsi(TextOf(value));
    uint32_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// Converts a text value into a field of the record, which is zero already.
void StoreText(std::span<char> field, const BidiValue& value, uint32_t charset, size_t limit) {
    const std::string text = ConvertToDeviceText(TextOf(value), DeviceCharset{charset}, limit);
    std::ranges::fill(field, '\0');
    CopyBytes(std::as_writable_bytes(field), std::as_bytes(std::span(text)));
}

// Binary values

DeviceInformationRecord* TargetOf(const BidiTargets& targets, DeviceValueParser) {
    return targets.device;
}
MediaInformationRecord* TargetOf(const BidiTargets& targets, MediaValueParser) {
    return targets.media;
}

/// Each value of the answer is base64 of one binary structure.
template <auto Parse>
HRESULT HandleBinary(const BidiAnswer& answer, const BidiTargets& targets) {
    auto* record = TargetOf(targets, Parse);
    if (record == nullptr) return E_FAIL;
    HRESULT result = S_OK;
    for (const BidiValue& value : answer.values) {
        const auto bytes = DecodeBase64Value(value.data);
        if (!bytes || bytes->empty()) return E_FAIL;
        result = Parse(*bytes, *record) ? S_OK : E_FAIL;
    }
    return FAILED(answer.result) ? answer.result : result;
}

// Single values

enum class ValueForm { Integer, FirstByte, SignedFirstByte, LowWord, Decimal };

uint32_t ValueOf(const BidiValue& value, ValueForm form) {
    switch (form) {
    case ValueForm::Integer: return IntegerOf(value);
    case ValueForm::FirstByte: return FirstByteOf(value);
    case ValueForm::SignedFirstByte: return SignedFirstByteOf(value);
    case ValueForm::LowWord: return LowWordOf(value);
    case ValueForm::Decimal: return DecimalOf(value);
    }
    return 0;
}

struct DeviceValueRow {
    std::wstring_view path;
    ValueForm form;
    void (*store)(DeviceInformationRecord& record, uint32_t value);
};

#define VELMO_STORE(field, type) \
    [](DeviceInformationRecord& record, uint32_t value) { record.field = static_cast<type>(value); }

constexpr DeviceValueRow kDeviceValues[] = {
    {L"\\Printer.Velmo.Qox.Device.Specification:Data1", ValueForm::Decimal, VELMO_STORE(specification.data1, uint32_t)},
    {L"\\Printer.Velmo.Qox.Device.Specification:Data2", ValueForm::LowWord, VELMO_STORE(specification.data2, uint16_t)},
    {L"\\Printer.Velmo.Qox.Device.Specification:Data3", ValueForm::LowWord, VELMO_STORE(specification.data3, uint16_t)},
    {L"\\Printer.Velmo.Qox.Device.Specification:Data40", ValueForm::FirstByte,
     VELMO_STORE(specification.data4[0], uint8_t)},
    {L"\\Printer.Velmo.Qox.Device.Specification:Data41", ValueForm::FirstByte,
     VELMO_STORE(specification.data4[1], uint8_t)},
    {L"\\Printer.Velmo.Qox.Device.Specification:Data42", ValueForm::FirstByte,
     VELMO_STORE(specification.data4[2], uint8_t)},
    {L"\\Printer.Velmo.Qox.Device.Specification:Data43", ValueForm::FirstByte,
     VELMO_STORE(specification.data4[3], uint8_t)},
    {L"\\Printer.Velmo.Qox.Device.Specification:Data44", ValueForm::FirstByte,
     VELMO_STORE(specification.data4[4], uint8_t)},
    {L"\\Printer.Velmo.Qox.Device.Specification:Data45", ValueForm::FirstByte,
     VELMO_STORE(specification.data4[5], uint8_t)},
    {L"\\Printer.Velmo.Qox.Device.Specification:Data46", ValueForm::FirstByte,
     VELMO_STORE(specification.data4[6], uint8_t)},
    {L"\\Printer.Velmo.Qox.Device.Specification:Data47", ValueForm::FirstByte,
     VELMO_STORE(specification.data4[7], uint8_t)},
    {L"\\Printer.Velmo.Qox.Device.Specification:Version", ValueForm::LowWord,
     VELMO_STORE(specification.version, uint16_t)},
    {L"\\Printer.Velmo.Qox.Device:UserManagementLevel", ValueForm::FirstByte,
     VELMO_STORE(userManagementLevel, uint32_t)},
    {L"\\Printer.Velmo.Qox.Device.UserMustAuthentication:Supported", ValueForm::SignedFirstByte,
     VELMO_STORE(userMustAuthenticate, uint32_t)},
    {L"\\Printer.Velmo.Qox.Printer.Capability.SecurePrintSupported:Supported", ValueForm::SignedFirstByte,
     VELMO_STORE(securePrintSupport, uint32_t)},
    {L"\\Printer.Velmo.Qox.Printer.Capability.TrustPrintMode:Mode", ValueForm::FirstByte,
     VELMO_STORE(trustPrintMode, uint32_t)},
    {L"\\Printer.Velmo.Qox.Printer.Capability.InputTrayByCopiesSupported:Supported", ValueForm::SignedFirstByte,
     VELMO_STORE(inputTrayByCopies, uint32_t)},
    {L"\\Printer.Velmo.Qox.Device.Diename:DieNumber", ValueForm::LowWord, VELMO_STORE(dieName.number, uint32_t)},
    {L"\\Printer.Velmo.Qox.Device.Diename:Flag", ValueForm::SignedFirstByte, VELMO_STORE(dieName.flag, uint32_t)},
    {L"\\Printer.Velmo.Qox.Device.Diename:DetailInfo", ValueForm::FirstByte, VELMO_STORE(dieName.detailInfo, uint32_t)},
    {L"\\Printer.Velmo.Qox.Device.Diename.DieName:Code", ValueForm::LowWord, VELMO_STORE(dieName.code, uint32_t)},
    {L"\\Printer.Velmo.Qox.Device.Diename.DieName:Count", ValueForm::FirstByte, VELMO_STORE(dieName.count, uint32_t)},
    {L"\\Printer.Velmo.Qox.Device:MaxBinder", ValueForm::Integer, VELMO_STORE(maxBinder, uint32_t)},
};

#undef VELMO_STORE

constexpr std::wstring_view kModelNamePath = L"\\Printer.Velmo.Qox.Device:DeviceModelName";
constexpr std::wstring_view kDieNamePath = L"\\Printer.Velmo.Qox.Device.Diename.DieName:String";

HRESULT HandleDeviceValues(const BidiAnswer& answer, const BidiTargets& targets) {
    if (targets.device == nullptr) return E_FAIL;
    DeviceInformationRecord& record = *targets.device;
    for (const BidiValue& value : answer.values) {
        if (value.schema == kModelNamePath) {
            StoreText(record.modelName, value, 0, record.modelName.size());
        } else if (value.schema == kDieNamePath) {
            StoreText(record.dieName.text, value, record.dieName.code, record.dieName.text.size());
        } else if (const auto* row = std::ranges::find(kDeviceValues, value.schema, &DeviceValueRow::path);
                   row != std::end(kDeviceValues)) {
            row->store(record, ValueOf(value, row->form));
        }
    }
    return answer.result;
}

// Entry lists

/// No device keeps so many forms or profiles; an index beyond is refused rather than allocated for.
constexpr size_t kMaxListEntries = 10'000;
constexpr size_t kMaxFileBoxes = 100;

/// Where an entry of a list answer belongs: "<list>.<index>:<property>".
struct EntryPath {
    std::optional<size_t> index;  // none when it is not a number, or too large
    std::wstring_view property;
};

EntryPath SplitEntryPath(std::wstring_view path, std::wstring_view list) {
    EntryPath entry;
    const size_t colon = path.find(L':');
    if (colon != std::wstring_view::npos) entry.property = path.substr(colon + 1);
    if (!path.starts_with(list) || path.size() <= list.size() || path[list.size()] != L'.' ||
        colon == std::wstring_view::npos) {
        entry.index = 0;
        return entry;
    }
    const std::wstring_view digits = path.substr(list.size() + 1, std::min<size_t>(colon - list.size() - 1, 20));
    size_t index = 0;
    for (const wchar_t digit : digits) {
        if (digit < L'0' || digit > L'9' || index > kMaxListEntries) return entry;
        index = index * 10 + static_cast<size_t>(digit - L'0');
    }
    if (!digits.empty() && index < kMaxListEntries) entry.index = index;
    return entry;
}

/// Runs `store` for each entry of a list answer, on a list sized by the highest index that came, up to `limit`
/// entries. An answer without entries leaves the list as it was. An entry whose index is refused, or whose
/// property `store` does not know, fails the answer without stopping it.
template <typename Entry, typename Store>
HRESULT HandleEntryList(const BidiAnswer& answer, std::wstring_view listPath, std::vector<Entry>& list, size_t limit,
                        Store store) {
    if (answer.values.empty()) return answer.result;
    size_t size = 0;
    for (const BidiValue& value : answer.values) {
        const EntryPath entry = SplitEntryPath(value.schema, listPath);
        if (entry.index) size = std::max(size, std::min(*entry.index + 1, limit));
    }
    std::vector<Entry> entries(size);
    size_t count = 0;
    HRESULT result = S_OK;
    for (const BidiValue& value : answer.values) {
        const EntryPath entry = SplitEntryPath(value.schema, listPath);
        if (!entry.index || *entry.index >= size) {
            if (!entry.index) result = E_FAIL;
            continue;
        }
        if (!store(entries[*entry.index], entry.property, value)) result = E_FAIL;
        count = std::max(count, *entry.index + 1);
    }
    entries.resize(count);
    list = std::move(entries);
    return FAILED(answer.result) ? answer.result : result;
}

constexpr std::wstring_view kFileBoxList = L"\\Printer.Velmo.Qox.FileBox.FileBoxEntry";
constexpr std::wstring_view kIccProfileList = L"\\Printer.Velmo.Qox.Resource.ICCProfile.ICCProfileEntry";
constexpr std::wstring_view kCustomProfileList =
    L"\\Printer.Velmo.Qox.Resource.CustomDownloadProfile.CustomProfileEntry";
using quor::kMediumSupportList;

HRESULT HandleFileBoxEntries(const BidiAnswer& answer, const BidiTargets& targets) {
    if (targets.device == nullptr) return E_FAIL;
    return HandleEntryList(answer, kFileBoxList, targets.device->fileBoxes, kMaxFileBoxes,
                           [](FileBoxEntry& box, std::wstring_view property, const BidiValue& value) {
                               if (property == L"Number")
                                   box.number = IntegerOf(value);
                               else if (property == L"NameCode")
                                   box.nameCode = IntegerOf(value);
                               else if (property == L"JobExecutePrint")
                                   box.jobExecutePrint = IntegerOf(value);
                               else if (property == L"NameString")
                                   StoreText(box.name, value, box.nameCode, 64);
                               else
                                   return false;
                               return true;
                           });
}

/// year in bits 31 to 20, month 19 to 16, day 15 to 11, day of the week 10 to 8.
void StoreCreatedDate(SYSTEMTIME& time, uint32_t packed) {
    time.wYear = static_cast<WORD>(packed >> 20);
    time.wMonth = static_cast<WORD>(packed >> 16 & 0xF);
    time.wDay = static_cast<WORD>(packed >> 11 & 0x1F);
    time.wDayOfWeek = static_cast<WORD>(packed >> 8 & 0x7);
}

/// hour in bits 31 to 24, minute 23 to 16, and seconds times 1000 plus milliseconds in 15 to 0.
void StoreCreatedTime(SYSTEMTIME& time, uint32_t packed) {
    time.wHour = static_cast<WORD>(packed >> 24);
    time.wMinute = static_cast<WORD>(packed >> 16 & 0xFF);
    time.wSecond = static_cast<WORD>((packed & 0xFFFF) / 1000);
    time.wMilliseconds = static_cast<WORD>((packed & 0xFFFF) % 1000);
}

/// Big-endian handles; one whose lowest byte is 0xFF is the form's second file.
void StoreFileHandles(FormEntry& form, const BidiValue& value) {
    const auto bytes = DecodeBase64Value(value.data);
    if (!bytes) return;
    ByteReader reader(*bytes);
    while (reader.remaining() >= 4) {
        const auto handle = reader.ReadBigEndian<uint32_t>();
        ((handle & 0xFF) == 0xFF ? form.secondFileHandle : form.fileHandle) = handle;
    }
}

HRESULT HandleFormEntries(const BidiAnswer& answer, const BidiTargets& targets) {
    if (targets.device == nullptr) return E_FAIL;
    if (answer.values.empty()) targets.device->forms.clear();
    return HandleEntryList(answer, kFormListPath, targets.device->forms, kMaxListEntries,
                           [](FormEntry& form, std::wstring_view property, const BidiValue& value) {
                               if (property == L"NameCode") {
                                   form.nameCode = IntegerOf(value);
                               } else if (property == L"ObjectHandle") {
                                   if (const auto bytes = DecodeBase64Value(value.data); bytes && bytes->size() == 4) {
                                       CopyBytes(WritableBytesOf(form.objectHandle), *bytes);
                                   }
                               } else if (property == L"NameString") {
                                   StoreText(form.name, value, form.nameCode, 64);
                                   if (form.name[0] == '\0') form.name[0] = ' ';
                               } else if (property == L"CreatedDate") {
                                   StoreCreatedDate(form.created, IntegerOf(value));
                               } else if (property == L"CreatedTime") {
                                   StoreCreatedTime(form.created, IntegerOf(value));
                               } else if (property == L"FileListHandles") {
                                   StoreFileHandles(form, value);
                               }
                               return true;  // forms may carry more than the driver reads
                           });
}

HRESULT HandleIccProfileEntries(const BidiAnswer& answer, const BidiTargets& targets) {
    if (targets.device == nullptr) return E_FAIL;
    return HandleEntryList(answer, kIccProfileList, targets.device->iccProfiles, kMaxListEntries,
                           [](IccProfile& profile, std::wstring_view property, const BidiValue& value) {
                               auto& [entry, file] = profile;
                               if (property == L"ICCProfileNameCodeSet")
                                   file.nameCodeSet = LowWordOf(value);
                               else if (property == L"InnerFileNameCodeSet")
                                   file.innerFileNameCodeSet = LowWordOf(value);
                               else if (property == L"ICCProfileName")
                                   StoreText(entry.name, value, file.nameCodeSet, 127);
                               else if (property == L"InnerFileName") {
                                   StoreText(file.innerFileName, value, file.innerFileNameCodeSet, 255);
                               } else if (property == L"UsedFlag")
                                   entry.usedFlag = static_cast<uint8_t>(FirstByteOf(value));
                               else if (property == L"ColorSpace")
                                   entry.colorSpace = static_cast<uint8_t>(FirstByteOf(value));
                               else if (property == L"CodeSet")
                                   entry.codeSet = static_cast<uint8_t>(FirstByteOf(value));
                               else if (property == L"ResourceState") {
                                   entry.resourceState = static_cast<uint8_t>(FirstByteOf(value));
                               } else if (property == L"NameSwitchFlagOriginal")
                                   entry.originalNameSwitch = IntegerOf(value);
                               else if (property == L"NameSwitchFlagGroup")
                                   entry.groupNameSwitch = IntegerOf(value);
                               else
                                   return false;
                               return true;
                           });
}

HRESULT HandleCustomProfileEntries(const BidiAnswer& answer, const BidiTargets& targets) {
    if (targets.device == nullptr) return E_FAIL;
    return HandleEntryList(answer, kCustomProfileList, targets.device->customProfiles, kMaxListEntries,
                           [](CustomProfileEntry& profile, std::wstring_view property, const BidiValue& value) {
                               if (property == L"NameCode")
                                   profile.nameCode = IntegerOf(value);
                               else if (property == L"CodeSet")
                                   profile.codeSet = FirstByteOf(value);
                               else if (property == L"State")
                                   profile.state = FirstByteOf(value);
                               else if (property == L"Name") {
                                   const std::wstring name = TextOf(value);
                                   profile.name =
                                       WideToMultiByte(name, GetCodePageForLanguage(DeviceCharset{profile.nameCode}));
                                   return !profile.name.empty();
                               } else
                                   return false;
                               return true;
                           });
}

HRESULT HandleMediumSupportInfoEntries(const BidiAnswer& answer, const BidiTargets& targets) {
    if (targets.media == nullptr) return E_FAIL;
    return HandleEntryList(answer, kMediumSupportList, targets.media->mediumSupport, kMaxListEntries,
                           [](MediumSupportEntry& entry, std::wstring_view property, const BidiValue& value) {
                               if (property == L"Type")
                                   entry.type = IntegerOf(value);
                               else if (property == L"Color")
                                   entry.color = IntegerOf(value);
                               else if (property == L"Size")
                                   entry.size = IntegerOf(value);
                               else if (property == L"Support")
                                   entry.support = IntegerOf(value);
                               else
                                   return false;
                               return true;
                           });
}

constexpr std::wstring_view kCalibrationList = L"\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry";

/// A value of exactly this many bytes, little-endian; nothing else is taken.
template <PlainData T>
bool StoreExact(T& field, const BidiValue& value) {
    if (value.data.size() != sizeof(T)) return false;
    CopyBytes(WritableBytesOf(field), value.data);
    return true;
}

HRESULT HandleCalibrationEntries(const BidiAnswer& answer, const BidiTargets& targets) {
    if (targets.device == nullptr) return E_FAIL;
    return HandleEntryList(answer, kCalibrationList, targets.device->calibrations, kMaxListEntries,
                           [](CalibrationEntry& entry, std::wstring_view property, const BidiValue& value) {
                               auto& parameters = entry.parameters;
                               if (property == L"Kind")
                                   entry.type = IntegerOf(value);
                               else if (property == L"TimeStamp")
                                   return StoreExact(entry.time, value);
                               else if (property == L"Subtype")
                                   entry.subtype = IntegerOf(value);
                               else if (property == L"Resolution") {
                                   std::array<uint32_t, 3> triple{};
                                   if (!StoreExact(triple, value)) return false;
                                   std::ranges::copy(triple, parameters.begin());
                               } else if (property == L"DensityCharacteristic")
                                   parameters[3] = IntegerOf(value);
                               else if (property == L"TargetMediumType")
                                   parameters[4] = IntegerOf(value);
                               else if (property == L"InputDataDepth")
                                   parameters[5] = IntegerOf(value);
                               else if (property == L"OutputDataDepth")
                                   parameters[6] = IntegerOf(value);
                               else if (property == L"HalftoneOutputDataDepth")
                                   parameters[7] = IntegerOf(value);
                               else
                                   return false;
                               return true;
                           });
}

// The table

struct BidiResponseRow {
    std::wstring_view path;
    BidiResponseHandler handler;
};

constexpr BidiResponseRow kBidiResponseHandlers[] = {
    {kMediumSupportList, HandleMediumSupportInfoEntries},
    {kFileBoxList, HandleFileBoxEntries},
    {kFormListPath, HandleFormEntries},
    {kIccProfileList, HandleIccProfileEntries},
    {kCustomProfileList, HandleCustomProfileEntries},
    {kCalibrationList, HandleCalibrationEntries},
    {L"\\Printer.Velmo.Qox.Device.TrayInfo2_Binary:Data", HandleBinary<ParseTrayInfo2>},
    {L"\\Printer.Velmo.Qox.Device.MediaState_Binary:Data", HandleBinary<ParseMediumState>},
    {L"\\Printer.Velmo.Qox.Device.ComponentState_Binary:Data", HandleBinary<ParseComponentState>},
    {L"\\Printer.Velmo.Qox.Device.OptionalUnits_Binary:Data", HandleBinary<ParseOptionalUnits>},
    {L"\\Printer.Velmo.Qox.Device.FirmwareVersion_Binary:Data", HandleBinary<ParseFirmwareVersion>},
    {L"\\Printer.Velmo.Qox.Device.ColorMode_Binary:Data", HandleBinary<ParseColorMode>},
    {L"\\Printer.Velmo.Qox.Device.ColorMode2_Binary:Data", HandleBinary<ParseColorMode2>},
    {L"\\Printer.Velmo.Qox.Device.OutputsSupported_Binary:Data", HandleBinary<ParseOutputsSupported>},
    {L"\\Printer.Velmo.Qox.Device.DuplexUnit_Binary:Data", HandleBinary<ParseDuplexUnit>},
    {L"\\Printer.Velmo.Qox.Device.FinishingInfo_Binary:Data", HandleBinary<ParseFinishingInfo>},
    {L"\\Printer.Velmo.Qox.Device.FinishingUnitInfo_Binary:Data", HandleBinary<ParseFinishingUnitInfo>},
    {L"\\Printer.Velmo.Qox.Device.FinishingUnitInfo2_Binary:Data", HandleBinary<ParseFinishingUnitInfo2>},
    {L"\\Printer.Velmo.Qox.Device.DeckName_Binary:Data", HandleBinary<ParseDeckName>},
    {L"\\Printer.Velmo.Qox.Device.OutputBinInfo2_Binary:Data", HandleBinary<ParseOutputBinInfo2>},
    {L"\\Printer.Velmo.Qox.Device.FinisherInfo2_Binary:Data", HandleBinary<ParseFinisherInfo2>},
    {L"\\Printer.Velmo.Qox.Device.AuthenticationTypeSupported_Binary:Data",
     HandleBinary<ParseAuthenticationTypeSupported>},
    {L"\\Printer.Velmo.Qox.Device.JobAttributes_Binary:Data", HandleBinary<ParseJobAttributes>},
    {L"\\Printer.Velmo.Qox.Device.BinderAttributes_Binary:Data", HandleBinary<ParseBinderAttributes>},
    {L"\\Printer.Velmo.Qox.Device.DocumentAttributes_Binary:Data", HandleBinary<ParseDocumentAttributes>},
    {L"\\Printer.Velmo.Qox.Device.ComponentAttributes_Binary:Data", HandleBinary<ParseComponentAttributes>},
    {L"\\Printer.Velmo.Qox.Printer.Capability.SecureSchedulePrint_Binary:Data", HandleBinary<ParseSecureSchedulePrint>},
    {L"\\Printer.Velmo.Qox.Printer.Capability.InterruptPrint_Binary:Data", HandleBinary<ParseInterruptPrint>},
    {L"\\Printer.Velmo.Qox.Printer.Capability.Rotation_Binary:Data", HandleBinary<ParseRotation>},
    {L"\\Printer.Velmo.Qox.Printer.Capability.BlurryImageCorrection_Binary:Data",
     HandleBinary<ParseBlurryImageCorrection>},
    {L"\\Printer.Velmo.Qox.Printer.Capability.BarcodeAdjustment_Binary:Data", HandleBinary<ParseBarcodeAdjustment>},
    {L"\\Printer.Velmo.Qox.Printer.Capability.Resolution_Binary:Data", HandleBinary<ParseResolution>},
    {L"\\Printer.Velmo.Qox.Printer.Capability.BiColorExtension_Binary:Data", HandleBinary<ParseBiColorExtension>},
    {L"\\Printer.Velmo.Qox.Printer.Capability.JobEncryptionInfoSupported_Binary:Data",
     HandleBinary<ParseJobEncryptionInfoSupported>},
    {L"\\Printer.Velmo.Qox.Printer.Capability.UnicodeSupported_Binary:Data", HandleBinary<ParseUnicodeSupported>},
    {L"\\Printer.Velmo.Qox.Printer.Capability.ICCProfileUseSupported_Binary:Data",
     HandleBinary<ParseIccProfileUseSupported>},
    {L"\\Printer.Velmo.Qox.Printer.Capability.ColorOutputProfile_Binary:Data", HandleBinary<ParseColorOutputProfile>},
    {L"\\Printer.Velmo.Qox.Device.EngineSpeed_Binary:Data", HandleBinary<ParseEngineSpeed>},
    {L"\\Printer.Velmo.Qox.Device.MediumSupported_Binary:Data", HandleBinary<ParseMediumSupported>},
    {L"\\Printer.Velmo.Qox.Device.Locale_Binary:Data", HandleBinary<ParseLocale>},
    {L"\\Printer.Velmo.Qox.Media.MediaInfo_Binary.MediaInfoEntry.0:Data", HandleBinary<ParseMediaInfo>},
    {L"\\Printer.Velmo.Qox.Media.MediaInfo1_2_Binary.MediaInfoEntry.0:Data", HandleBinary<ParseMediaInfo1_2>},
    {L"\\Printer.Velmo.Qox.Media.MediaInfo1_3_Binary.MediaInfoEntry.0:Data", HandleBinary<ParseMediaInfo1_3>},
    {L"\\Printer.Velmo.Qox.Media.MediaInfo2_Binary.MediaInfoEntry.0:Data", HandleBinary<ParseMediaInfo2>},
    {L"\\Printer.Velmo.Qox.Media.MediaInfo2_2_Binary.MediaInfoEntry.0:Data", HandleBinary<ParseMediaInfo2_2>},
    {L"\\Printer.Velmo.Qox.Media.MediaInfo2_3_Binary.MediaInfoEntry.0:Data", HandleBinary<ParseMediaInfo2_3>},
    {L"\\Printer.Velmo.Qox.Media.InputTrayMediaInfo_Binary.InputBinsEntry.0:Data",
     HandleBinary<ParseInputTrayMediaInfo>},
    {L"\\Printer.Velmo.Qox.Media.InputTrayMediaInfo2_Binary.InputBinsEntry.0:Data",
     HandleBinary<ParseInputTrayMediaInfo2>},
    {L"\\Printer.Velmo.Qox.Media.InputTrayMediaInfo3_Binary.InputBinsEntry.0:Data",
     HandleBinary<ParseInputTrayMediaInfo3>},
    {kModelNamePath, HandleDeviceValues},
    {kDieNamePath, HandleDeviceValues},
};

}  // namespace

BidiResponseHandler FindBidiResponseHandler(std::wstring_view path) {
    if (const auto* row = std::ranges::find(kBidiResponseHandlers, path, &BidiResponseRow::path);
        row != std::end(kBidiResponseHandlers)) {
        return row->handler;
    }
    const bool isDeviceValue = std::ranges::find(kDeviceValues, path, &DeviceValueRow::path) != std::end(kDeviceValues);
    return isDeviceValue ? HandleDeviceValues : nullptr;
}

std::optional<Bytes> DecodeBase64Value(ByteView text) {
    return DecodeBase64(WideTextFromBytes(text));
}

}  // namespace velmo
