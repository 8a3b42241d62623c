#include "ModuleValues.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>

#include "base/Bytes.h"
#include "base/SystemServices.h"
#include "base/Text.h"

namespace velmo::quor::standin {
namespace {

// A value is built by a form: its size and its fields. Binary values of the channel are read by the form from the
// device's bytes (big-endian) into the module's layout (little-endian); other values are put together from several
// typed values of the channel, one field each.

enum class Op : uint8_t {
    U8,        // a byte
    U16,       // a 16-bit number
    U32,       // a 32-bit number
    Raw,       // `size` bytes as they are
    Skip,      // `size` bytes that the module does not keep
    Name8,     // a text after its length byte: the length at `at`, the text at the pointer at `pointerAt`
    Name16,    // the same after a 16-bit length, kept as 16 bits
    Bytes8,    // a byte block after its length byte: the length at `at`, the block at `pointerAt`
    List8,     // items of `item` after their count byte: the count at `at`, the items at `pointerAt`
    List16,    // the same after a 16-bit count, kept as 16 bits
    UnitArea,  // eight bytes, kept by the unit's kind (at 32): bytes, 16-bit or 32-bit numbers
    Time,      // a SYSTEMTIME, packed as the module packs times
    Triple,    // three 32-bit numbers: a byte, then two 16-bit numbers at 2 and 4
    Handles,   // big-endian 32-bit numbers sent without a count: the 16-bit count at `at`, the numbers at `pointerAt`
};

struct Form;

struct Field {
    Op op;
    uint8_t at = 0;
    uint8_t pointerAt = 0;
    uint8_t size = 0;
    const Form* item = nullptr;
};

struct Form {
    uint16_t size;
    std::span<const Field> fields;
};

/// Where a value of the channel is, for a value put together field by field.
struct Part {
    std::wstring_view path;  // after the device's prefix, or the property of a list entry
    Field field;
};

/// One attribute: either one binary value of the channel read by `form`, or `parts` into a block of `form.size`.
struct AttributeForm {
    uint16_t attribute;
    std::wstring_view binaryPath;
    const Form* form;
    std::span<const Part> parts;
};

constexpr Field U8(uint8_t at) {
    return {Op::U8, at};
}
constexpr Field U16(uint8_t at) {
    return {Op::U16, at};
}
constexpr Field U32(uint8_t at) {
    return {Op::U32, at};
}
constexpr Field Skip(uint8_t size) {
    return {Op::Skip, 0, 0, size};
}
constexpr Field Name8(uint8_t at, uint8_t pointerAt) {
    return {Op::Name8, at, pointerAt};
}
constexpr Field Bytes8(uint8_t at, uint8_t pointerAt) {
    return {Op::Bytes8, at, pointerAt};
}
constexpr Field List8(uint8_t at, uint8_t pointerAt, const Form& item) {
    return {Op::List8, at, pointerAt, 0, &item};
}
constexpr Field List16(uint8_t at, uint8_t pointerAt, const Form& item) {
    return {Op::List16, at, pointerAt, 0, &item};
}

template <const Form& Item>
constexpr Field kList8[] = {List8(0, 8, Item)};
template <const Form& Item>
constexpr Field kList16[] = {List16(0, 8, Item)};
template <const Form& Item>
constexpr Form kListOf8{16, kList8<Item>};
template <const Form& Item>
constexpr Form kListOf16{16, kList16<Item>};

// Items of lists.
constexpr Field kByteFields[] = {U8(0)};
constexpr Form kByteItem{1, kByteFields};
constexpr Field kPairFields[] = {U8(0), U8(1)};
constexpr Form kPairItem{2, kPairFields};
constexpr Field kTripleFields[] = {U8(0), U8(1), U8(2)};
constexpr Form kTripleItem{3, kTripleFields};
constexpr Field kAttributeFields[] = {U16(0), U8(2)};
constexpr Form kAttributeItem{4, kAttributeFields};
constexpr Field kDwordFields[] = {U32(0)};
constexpr Form kDwordItem{4, kDwordFields};
constexpr Field kMediumFields[] = {U8(0), U8(1), U16(2), U8(4)};
constexpr Form kMediumItem{6, kMediumFields};
constexpr Field kSpeedFields[] = {U8(0), U32(4)};
constexpr Form kSpeedItem{8, kSpeedFields};
constexpr Field kResolutionFields[] = {U8(0), U16(2), U16(4), U8(6)};
constexpr Form kResolutionItem{8, kResolutionFields};
constexpr Field kMediaStateFields[] = {Skip(2), U8(2), Skip(1), U16(4), Skip(9), U8(17), U8(18), Skip(1)};
constexpr Form kMediaStateItem{20, kMediaStateFields};
constexpr Field kFinishingFields[] = {U8(0), Skip(20)};
constexpr Form kFinishingItem{24, kFinishingFields};
constexpr Field kTrayFields[] = {U8(0), Skip(2), Name8(10, 16), U8(24), Bytes8(32, 40), Skip(1), U32(52)};
constexpr Form kTrayItem{56, kTrayFields};
constexpr Field kOutputBinFields[] = {U8(0), Skip(2), Name8(10, 16), U8(24), Bytes8(32, 40), Skip(16), U32(64)};
constexpr Form kOutputBinItem{72, kOutputBinFields};
constexpr Field kFinisherFields[] = {U8(0), Skip(2), Name8(10, 16), U8(24), Bytes8(32, 40), U8(48)};
constexpr Form kFinisherItem{56, kFinisherFields};
constexpr Field kOptionalUnitFields[] = {U8(0),   Skip(2), Name8(10, 16), U16(24),           U16(26),
                                         U16(28), U8(30),  U8(32),        {Op::UnitArea, 36}};
constexpr Form kOptionalUnitItem{48, kOptionalUnitFields};
constexpr Field kFirmwareFields[] = {U8(0), U16(8), Name8(10, 16), U16(24), U16(26), U16(28)};
constexpr Form kFirmwareItem{32, kFirmwareFields};
constexpr Field kDeckFields[] = {U8(0), U16(8), Name8(10, 16), U8(24), U8(25), Bytes8(32, 40)};
constexpr Form kDeckItem{48, kDeckFields};
constexpr Field kDataBlockFields[] = {U8(0), Bytes8(8, 16)};
constexpr Form kDataBlockItem{24, kDataBlockFields};

// The finishing units: units of functions, each with its pairs, or with items of triples.
constexpr Field kKindValueFields[] = {U8(0), U32(4)};
constexpr Form kKindValueItem{8, kKindValueFields};
constexpr Field kFunctionFields[] = {U8(0), Skip(2), Name8(10, 16), List8(24, 32, kKindValueItem)};
constexpr Form kFunctionItem{40, kFunctionFields};
constexpr Field kUnitFields[] = {U8(0), List8(8, 16, kFunctionItem)};
constexpr Form kUnitItem{24, kUnitFields};
constexpr Field kTripleOfWordsFields[] = {U16(0), U16(2), U32(4)};
constexpr Form kTripleOfWordsItem{8, kTripleOfWordsFields};
constexpr Field kFunctionItemFields[] = {U16(0), U32(4), List8(8, 16, kTripleOfWordsItem)};
constexpr Form kFunctionItemItem{24, kFunctionItemFields};
constexpr Field kFunction2Fields[] = {U8(0), Skip(2), Name8(10, 16), List8(24, 32, kFunctionItemItem)};
constexpr Form kFunction2Item{40, kFunction2Fields};
constexpr Field kUnit2Fields[] = {U8(0), List8(8, 16, kFunction2Item)};
constexpr Form kUnit2Item{24, kUnit2Fields};

// Records.
constexpr Field kThreeListsFields[] = {Bytes8(0, 8), Bytes8(16, 24), Bytes8(32, 40)};
constexpr Form kThreeLists{48, kThreeListsFields};
constexpr Field kComponentStateFields[] = {U8(0), U8(1), List8(8, 16, kDwordItem)};
constexpr Form kComponentState{48, kComponentStateFields};
constexpr Field kLocaleFields[] = {{Op::Raw, 0, 0, 2}, {Op::Raw, 2, 0, 2}, U16(4)};
constexpr Form kLocale{6, kLocaleFields};

// Values put together from typed values.
constexpr Form kByteValue{1, {}};
constexpr Form kWordValue{2, {}};
constexpr Form kDwordValue{4, {}};
constexpr Form kSixBytes{6, {}};
constexpr Form kQwordValue{8, {}};
constexpr Form kTextValue{16, {}};
constexpr Form kRecord20{20, {}};
constexpr Form kLabelRecord{24, {}};
constexpr Form kListHeader{16, {}};

constexpr Part kModelName[] = {{L"Device:DeviceModelName", Name8(2, 8)}};
constexpr Part kUserManagementLevel[] = {{L"Device:UserManagementLevel", U8(0)}};
constexpr Part kSecurePrint[] = {{L"Printer.Capability.SecurePrintSupported:Supported", U8(0)}};
constexpr Part kMustAuthenticate[] = {{L"Device.UserMustAuthentication:Supported", U8(0)}};
constexpr Part kTrustPrint[] = {{L"Printer.Capability.TrustPrintMode:Mode", U8(0)}};
constexpr Part kMaxBinder[] = {{L"Device:MaxBinder", U32(0)}};
constexpr Part kTrayByCopies[] = {{L"Printer.Capability.InputTrayByCopiesSupported:Supported", U8(0)}};
constexpr Part kSpecification[] = {
    {L"Device.Specification:Data1", U32(0)},  {L"Device.Specification:Data2", U16(4)},
    {L"Device.Specification:Data3", U16(6)},  {L"Device.Specification:Data40", U8(8)},
    {L"Device.Specification:Data41", U8(9)},  {L"Device.Specification:Data42", U8(10)},
    {L"Device.Specification:Data43", U8(11)}, {L"Device.Specification:Data44", U8(12)},
    {L"Device.Specification:Data45", U8(13)}, {L"Device.Specification:Data46", U8(14)},
    {L"Device.Specification:Data47", U8(15)}, {L"Device.Specification:Version", U16(16)},
};
constexpr Part kDieName[] = {
    {L"Device.Diename:DieNumber", U16(0)},
    {L"Device.Diename:Flag", U8(2)},
    {L"Device.Diename:DetailInfo", U8(3)},
    {L"Device.Diename.DieName:Code", U16(8)},
    {L"Device.Diename.DieName:String", Name8(10, 16)},
};

// Properties of list entries.
constexpr Part kFileBoxNumber[] = {{L"Number", U16(0)}};
constexpr Part kFileBoxName[] = {{L"NameCode", U16(0)}, {L"NameString", Name8(2, 8)}};
constexpr Part kFileBoxExecute[] = {{L"JobExecutePrint", U8(0)}};
constexpr Part kFormName[] = {{L"NameCode", U16(0)}, {L"NameString", Name8(2, 8)}};
constexpr Part kFormFiles[] = {{L"FileListHandles", {Op::Handles, 0, 8}}};
constexpr Part kProfileName[] = {{L"ICCProfileNameCodeSet", U16(0)}, {L"ICCProfileName", Name8(2, 8)}};
constexpr Part kProfileUse[] = {{L"UsedFlag", U8(0)}};
constexpr Part kCodeSet[] = {{L"CodeSet", U8(0)}};
constexpr Part kNameSwitch[] = {{L"NameSwitchFlagOriginal", U32(0)}, {L"NameSwitchFlagGroup", U32(4)}};
constexpr Part kColorSpace[] = {{L"ColorSpace", U8(0)}};
constexpr Part kResourceState[] = {{L"ResourceState", U8(0)}};
constexpr Part kProfileState[] = {{L"State", U8(0)}};
constexpr Part kInnerFileName[] = {{L"InnerFileNameCodeSet", U16(0)}, {L"InnerFileName", Name8(2, 8)}};
constexpr Part kCustomProfileName[] = {{L"NameCode", U16(0)}, {L"Name", {Op::Name16, 2, 8}}};
constexpr Part kCalibrationKind[] = {{L"Kind", U8(0)}};
constexpr Part kCalibrationTime[] = {{L"TimeStamp", {Op::Time, 0}}};
constexpr Part kCalibrationSubtype[] = {{L"Subtype", U8(0)}};
constexpr Part kCalibrationResolution[] = {{L"Resolution", {Op::Triple, 0}}};
constexpr Part kDensity[] = {{L"DensityCharacteristic", U8(0)}};
constexpr Part kTargetMedium[] = {{L"TargetMediumType", U8(0)}};
constexpr Part kInputDepth[] = {{L"InputDataDepth", U8(0)}};
constexpr Part kOutputDepth[] = {{L"OutputDataDepth", U8(0)}};
constexpr Part kHalftoneDepth[] = {{L"HalftoneOutputDataDepth", U8(0)}};
// The data lists of a calibration entry, each sent as one binary value: a count byte, then for each block its kind
// byte, its length byte and its bytes.
constexpr Part kFirstDataList[] = {{L"FirstDataList", List8(0, 8, kDataBlockItem)}};
constexpr Part kSecondDataList[] = {{L"SecondDataList", List8(0, 8, kDataBlockItem)}};
constexpr Part kValue4036[] = {{L"Value4036", U8(0)}};
constexpr Part kValue4121[] = {{L"Value4121", U8(0)}};

constexpr AttributeForm Binary(uint16_t attribute, std::wstring_view path, const Form& form) {
    return {attribute, path, &form, {}};
}
constexpr AttributeForm Parts(uint16_t attribute, const Form& form, std::span<const Part> parts) {
    return {attribute, {}, &form, parts};
}

/// The attributes of the device itself. Binary paths are after "\Printer.Velmo.Qox." and end in "_Binary:Data".
constexpr AttributeForm kDeviceForms[] = {
    Parts(1056, kTextValue, kModelName),
    Parts(115, kByteValue, kUserManagementLevel),
    Parts(161, kByteValue, kSecurePrint),
    Parts(359, kByteValue, kMustAuthenticate),
    Parts(1082, kRecord20, kSpecification),
    Parts(2372, kByteValue, kTrustPrint),
    Parts(2404, kLabelRecord, kDieName),
    Parts(2462, kDwordValue, kMaxBinder),
    Parts(2465, kByteValue, kTrayByCopies),
    Binary(1008, L"Device.Locale", kLocale),
    Binary(282, L"Device.ComponentState", kComponentState),
    Binary(63, L"Device.JobAttributes", kListOf16<kAttributeItem>),
    Binary(64, L"Device.BinderAttributes", kListOf16<kAttributeItem>),
    Binary(65, L"Device.DocumentAttributes", kListOf16<kAttributeItem>),
    Binary(111, L"Device.ComponentAttributes", kListOf16<kAttributeItem>),
    Binary(89, L"Printer.Capability.SecureSchedulePrint", kListOf8<kByteItem>),
    Binary(2125, L"Printer.Capability.Rotation", kListOf8<kPairItem>),
    Binary(2106, L"Device.ColorMode", kListOf8<kPairItem>),
    Binary(1097, L"Printer.Capability.UnicodeSupported", kListOf16<kPairItem>),
    Binary(12513, L"Printer.Capability.ICCProfileUseSupported", kListOf8<kPairItem>),
    Binary(209, L"Printer.Capability.InterruptPrint", kListOf8<kPairItem>),
    Binary(1098, L"Device.AuthenticationTypeSupported", kListOf8<kPairItem>),
    Binary(2050, L"Device.OutputsSupported", kListOf8<kPairItem>),
    Binary(2466, L"Printer.Capability.BiColorExtension", kListOf8<kByteItem>),
    Binary(2469, L"Printer.Capability.BarcodeAdjustment", kListOf8<kByteItem>),
    Binary(2470, L"Printer.Capability.BlurryImageCorrection", kListOf8<kByteItem>),
    Binary(12012, L"Printer.Capability.ColorOutputProfile", kListOf8<kByteItem>),
    Binary(2157, L"Device.ColorMode2", kListOf8<kTripleItem>),
    Binary(2159, L"Device.FinishingInfo", kListOf8<kFinishingItem>),
    Binary(2062, L"Device.MediumSupported", kListOf16<kMediumItem>),
    Binary(2152, L"Device.MediaState", kListOf8<kMediaStateItem>),
    Binary(2234, L"Device.EngineSpeed", kListOf8<kSpeedItem>),
    Binary(109, L"Printer.Capability.Resolution", kListOf8<kResolutionItem>),
    Binary(2296, L"Printer.Capability.JobEncryptionInfoSupported", kThreeLists),
    Binary(2150, L"Device.TrayInfo2", kListOf8<kTrayItem>),
    Binary(2153, L"Device.OutputBinInfo2", kListOf8<kOutputBinItem>),
    Binary(2297, L"Device.FinisherInfo2", kListOf8<kFinisherItem>),
    Binary(1016, L"Device.OptionalUnits", kListOf16<kOptionalUnitItem>),
    Binary(1050, L"Device.FirmwareVersion", kListOf16<kFirmwareItem>),
    Binary(2315, L"Device.DeckName", kListOf8<kDeckItem>),
    Binary(2321, L"Device.FinishingUnitInfo", kListOf8<kUnitItem>),
    Binary(2463, L"Device.FinishingUnitInfo2", kListOf8<kUnit2Item>),
};

/// The attributes of list entries, by the list's path after "\Printer.Velmo.Qox.".
struct EntryForm {
    std::wstring_view list;
    AttributeForm form;
};

constexpr std::wstring_view kFileBoxes = L"FileBox.FileBoxEntry";
constexpr std::wstring_view kForms = L"Resource.Form.FormEntry";
constexpr std::wstring_view kIccProfiles = L"Resource.ICCProfile.ICCProfileEntry";
constexpr std::wstring_view kCustomProfiles = L"Resource.CustomDownloadProfile.CustomProfileEntry";
constexpr std::wstring_view kCalibrations = L"Resource.Calibration.CalibrationEntry";
constexpr std::wstring_view kCategory603 = L"Device.Category603.Category603Entry";

constexpr EntryForm kEntryForms[] = {
    {kFileBoxes, Parts(10617, kWordValue, kFileBoxNumber)},
    {kFileBoxes, Parts(10601, kTextValue, kFileBoxName)},
    {kFileBoxes, Parts(10911, kByteValue, kFileBoxExecute)},
    {kForms, Parts(11804, kTextValue, kFormName)},
    {kForms, Parts(231, kListHeader, kFormFiles)},
    {kIccProfiles, Parts(12502, kTextValue, kProfileName)},
    {kIccProfiles, Parts(12507, kByteValue, kProfileUse)},
    {kIccProfiles, Parts(178, kByteValue, kCodeSet)},
    {kIccProfiles, Parts(288, kQwordValue, kNameSwitch)},
    {kIccProfiles, Parts(12506, kByteValue, kColorSpace)},
    {kIccProfiles, Parts(179, kByteValue, kResourceState)},
    {kIccProfiles, Parts(12508, kTextValue, kInnerFileName)},
    {kCustomProfiles, Parts(11918, kTextValue, kCustomProfileName)},
    {kCustomProfiles, Parts(179, kByteValue, kProfileState)},
    {kCustomProfiles, Parts(178, kByteValue, kCodeSet)},
    {kCalibrations, Parts(178, kByteValue, kCalibrationKind)},
    {kCalibrations, Parts(180, kQwordValue, kCalibrationTime)},
    {kCalibrations, Parts(11610, kByteValue, kCalibrationSubtype)},
    {kCalibrations, Parts(11616, kSixBytes, kCalibrationResolution)},
    {kCalibrations, Parts(11617, kByteValue, kDensity)},
    {kCalibrations, Parts(11612, kByteValue, kTargetMedium)},
    {kCalibrations, Parts(11618, kByteValue, kInputDepth)},
    {kCalibrations, Parts(11611, kByteValue, kOutputDepth)},
    {kCalibrations, Parts(11619, kByteValue, kHalftoneDepth)},
    {kCalibrations, Parts(11613, kListHeader, kFirstDataList)},
    {kCalibrations, Parts(11614, kListHeader, kSecondDataList)},
    {kCategory603, Parts(4036, kByteValue, kValue4036)},
    {kCategory603, Parts(4121, kByteValue, kValue4121)},
};

constexpr std::wstring_view kPrefix = L"\\Printer.Velmo.Qox.";

/// The device's bytes of a binary value: they travel as base64 text, or as a blob.
std::optional<Bytes> BinaryOf(const BidiValue& value) {
    if (value.type == BIDI_BLOB) return value.data;
    if (value.type == BIDI_STRING) return DecodeBase64(WideTextFromBytes(value.data));
    return std::nullopt;
}

/// Builds values into blocks; a value of the device that does not read whole makes none.
class Builder {
public:
    Builder(ValueBlocks& blocks, bool utf8Texts) : blocks_(blocks), utf8Texts_(utf8Texts) {}

    /// Reads `form` from the device's bytes into `target`.
    bool Read(ByteReader& wire, std::byte* target, const Form& form) {
        for (const Field& field : form.fields) {
            if (!ReadField(wire, target, field)) return false;
        }
        return wire.ok();
    }

    /// Puts one typed value of the channel into its field.
    bool Put(const BidiValue& value, std::byte* target, const Field& field) {
        switch (field.op) {
        case Op::U8:
        case Op::U16:
        case Op::U32: return PutNumber(value, target, field);
        case Op::Name8:
        case Op::Name16: {
            if (value.type != BIDI_STRING) return false;
            const std::wstring wide = WideTextFromBytes(value.data);
            const std::string text = utf8Texts_ ? WideToMultiByte(wide, CP_UTF8) : WideToAnsi(wide);
            return PutText(std::as_bytes(std::span(text)), target, field);
        }
        case Op::Time: return PutTime(value, target + field.at);
        case Op::List8:
        case Op::List16: {
            // A list that the device sends whole, as one binary value.
            const auto bytes = BinaryOf(value);
            if (!bytes) return false;
            ByteReader wire(*bytes);
            return ReadField(wire, target, field) && wire.atEnd();
        }
        case Op::Triple: {
            if (value.type != BIDI_BLOB || value.data.size() < 12) return false;
            ByteReader reader(value.data);
            target[field.at] = static_cast<std::byte>(reader.Read<uint32_t>());
            StoreAt(MutableByteView(target + field.at, 6), 2, static_cast<uint16_t>(reader.Read<uint32_t>()));
            StoreAt(MutableByteView(target + field.at, 6), 4, static_cast<uint16_t>(reader.Read<uint32_t>()));
            return true;
        }
        case Op::Handles: {
            const auto bytes = BinaryOf(value);
            if (!bytes) return false;
            const size_t count = std::min<size_t>(bytes->size() / 4, UINT16_MAX);
            Store(target, field.at, static_cast<uint32_t>(count), Op::U16);
            if (count == 0) return true;
            std::byte* numbers = blocks_.New(4 * count);
            ByteReader wire(*bytes);
            for (size_t index = 0; index < count; ++index) {
                StoreAt(MutableByteView(numbers + 4 * index, 4), 0, wire.ReadBigEndian<uint32_t>());
            }
            StorePointer(target, field.pointerAt, numbers);
            return true;
        }
        default: return false;
        }
    }

private:
    static void Store(std::byte* target, size_t at, uint32_t value, Op op) {
        if (op == Op::U8) target[at] = static_cast<std::byte>(value);
        if (op == Op::U16) StoreAt(MutableByteView(target + at, 2), 0, static_cast<uint16_t>(value));
        if (op == Op::U32) StoreAt(MutableByteView(target + at, 4), 0, value);
    }
    static void StorePointer(std::byte* target, size_t at, const std::byte* pointer) {
        std::memcpy(target + at, static_cast<const void*>(&pointer), sizeof(pointer));
    }

    static bool PutNumber(const BidiValue& value, std::byte* target, const Field& field) {
        uint32_t number = 0;
        if (value.type == BIDI_INT || value.type == BIDI_ENUM) {
            number = LoadAt<uint32_t>(value.data).value_or(0);
        } else if (value.type == BIDI_BOOL) {
            number = !value.data.empty() && value.data.front() != std::byte{0} ? 1 : 0;
        } else if (value.type == BIDI_STRING) {
            number = static_cast<uint32_t>(std::wcstoul(WideTextFromBytes(value.data).c_str(), nullptr, 10));
        } else {
            return false;
        }
        Store(target, field.at, number, field.op);
        return true;
    }

    bool PutText(ByteView text, std::byte* target, const Field& field) {
        const size_t longest = field.op == Op::Name8 ? UINT8_MAX : UINT16_MAX;
        text = text.first(std::min(text.size(), longest));
        Store(target, field.at, static_cast<uint32_t>(text.size()), field.op == Op::Name8 ? Op::U8 : Op::U16);
        std::byte* copy = blocks_.New(text.size() + 1);
        std::ranges::copy(text, copy);
        StorePointer(target, field.pointerAt, copy);
        return true;
    }

    /// A SYSTEMTIME as the module packs a time: year, month, day and day of the week in a word, the milliseconds of
    /// the minute, the minute and the hour.
    static bool PutTime(const BidiValue& value, std::byte* target) {
        if (value.type != BIDI_BLOB || value.data.size() < sizeof(SYSTEMTIME)) return false;
        const auto time = LoadAt<SYSTEMTIME>(value.data).value_or(SYSTEMTIME{});
        const uint32_t date = uint32_t{time.wYear} << 20 | uint32_t{time.wMonth} << 16 | uint32_t{time.wDay} << 11 |
                              uint32_t{time.wDayOfWeek} << 8;
        StoreAt(MutableByteView(target, 8), 0, date);
        StoreAt(MutableByteView(target, 8), 4, static_cast<uint16_t>(time.wSecond * 1000 + time.wMilliseconds));
        target[6] = static_cast<std::byte>(time.wMinute);
        target[7] = static_cast<std::byte>(time.wHour);
        return true;
    }

    bool ReadField(ByteReader& wire, std::byte* target, const Field& field) {
        switch (field.op) {
        case Op::U8: Store(target, field.at, wire.Read<uint8_t>(), field.op); break;
        case Op::U16: Store(target, field.at, wire.ReadBigEndian<uint16_t>(), field.op); break;
        case Op::U32: Store(target, field.at, wire.ReadBigEndian<uint32_t>(), field.op); break;
        case Op::Raw: CopyBytes(MutableByteView(target + field.at, field.size), wire.Take(field.size)); break;
        case Op::Skip: wire.Take(field.size); break;
        case Op::Name8:
        case Op::Name16:
        case Op::Bytes8: {
            const size_t length = field.op == Op::Name16 ? wire.ReadBigEndian<uint16_t>() : wire.Read<uint8_t>();
            const ByteView bytes = wire.Take(length);
            if (!wire.ok()) return false;
            if (field.op != Op::Bytes8) return PutText(bytes, target, field);
            Store(target, field.at, static_cast<uint32_t>(length), Op::U8);
            std::byte* copy = blocks_.New(length);
            std::ranges::copy(bytes, copy);
            StorePointer(target, field.pointerAt, length != 0 ? copy : nullptr);
            break;
        }
        case Op::List8:
        case Op::List16: {
            const size_t count = field.op == Op::List16 ? wire.ReadBigEndian<uint16_t>() : wire.Read<uint8_t>();
            Store(target, field.at, static_cast<uint32_t>(count), field.op == Op::List16 ? Op::U16 : Op::U8);
            if (count == 0) break;
            std::byte* items = blocks_.New(count * field.item->size);
            for (size_t index = 0; index < count; ++index) {
                if (!Read(wire, items + index * field.item->size, *field.item)) return false;
            }
            StorePointer(target, field.pointerAt, items);
            break;
        }
        case Op::UnitArea: {
            const ByteView area = wire.Take(8);
            if (!wire.ok()) return false;
            const auto kind = static_cast<uint8_t>(target[32]);
            for (size_t index = 0; index < 8; ++index) {
                if (kind == 2) target[field.at + index] = area[index];
                if (kind == 3 && index % 2 == 0) target[field.at + index] = area[index + 1];
                if (kind == 3 && index % 2 == 1) target[field.at + index] = area[index - 1];
                if (kind == 4) target[field.at + index] = area[index - index % 4 + 3 - index % 4];
            }
            break;
        }
        case Op::Time:
        case Op::Triple:
        case Op::Handles: return false;
        }
        return wire.ok();
    }

    ValueBlocks& blocks_;
    bool utf8Texts_;
};

}  // namespace

std::byte* ValueBlocks::New(size_t size) {
    blocks_.push_back(std::make_unique<std::byte[]>(std::max<size_t>(size, 1)));
    return blocks_.back().get();
}

bool AsksUtf8Texts(uint8_t conditionSize, uint8_t conditionKind, const void* condition) {
    constexpr uint8_t kTextKind = 2;
    constexpr uint32_t kUtf8 = 1010;
    uint32_t value = 0;
    if (conditionSize != sizeof(value) || conditionKind != kTextKind || condition == nullptr) return false;
    std::memcpy(&value, condition, sizeof(value));
    return value == kUtf8;
}

const std::byte* BuildAttributeValue(const DeviceValues& device, const AskedObject& object, uint16_t attribute,
                                     bool utf8Texts, ValueBlocks& blocks) {
    const AttributeForm* form = nullptr;
    std::wstring base = std::wstring(kPrefix);
    if (object.list.empty()) {
        const auto* found = std::ranges::find(kDeviceForms, attribute, &AttributeForm::attribute);
        if (found != std::end(kDeviceForms)) form = found;
    } else {
        const auto* found = std::ranges::find_if(kEntryForms, [&](const EntryForm& row) {
            return row.form.attribute == attribute && kPrefix.size() + row.list.size() == object.list.size() &&
                   object.list.ends_with(row.list);
        });
        if (found != std::end(kEntryForms)) form = &found->form;
        base = std::wstring(object.list) + L'.' + std::to_wstring(object.index) + L':';
    }
    if (form == nullptr) return nullptr;
    Builder builder(blocks, utf8Texts);
    std::byte* value = blocks.New(form->form->size);
    if (!form->binaryPath.empty()) {
        const auto bytes = BinaryOf(device(base + std::wstring(form->binaryPath) + L"_Binary:Data"));
        if (!bytes) return nullptr;
        ByteReader wire(*bytes);
        return builder.Read(wire, value, *form->form) ? value : nullptr;
    }
    bool any = false;
    for (const Part& part : form->parts) {
        const BidiValue found = device(base + std::wstring(part.path));
        if (found.type != BIDI_NULL) any = builder.Put(found, value, part.field) || any;
    }
    return any ? value : nullptr;
}

}  // namespace velmo::quor::standin
