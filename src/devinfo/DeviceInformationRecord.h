#pragma once

// What the driver learns from a device, collected before it is mapped into the device record and the stores. The
// records live in memory only and never leave the process, so they are plain C++: fixed lists keep the count that the
// device announced (capped, or as sent where a list says so) beside rows of fixed capacity, and open lists are vectors.
// Texts are 8-bit, in the device's code page, zero-padded, and without a terminator when they fill their field.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Windows.h"
#include "device/Calibration.h"

namespace velmo {

/// A list of at most `Capacity` rows. `count` is what the device announced, capped unless the list keeps it as sent:
/// rows up to `min(count, Capacity)` that did not arrive keep their earlier content.
template <typename Row, size_t Capacity>
struct CappedList {
    uint32_t count = 0;
    std::array<Row, Capacity> rows{};

    static constexpr size_t capacity = Capacity;
    /// The rows that the count covers, never more than there is room for.
    [[nodiscard]] size_t size() const { return count < Capacity ? count : Capacity; }
};

struct BytePair {
    uint32_t first = 0;
    uint32_t second = 0;
    friend bool operator==(const BytePair&, const BytePair&) = default;
};

struct ValueTriple {
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t third = 0;
    friend bool operator==(const ValueTriple&, const ValueTriple&) = default;
};

/// An attribute of a job, binder, document or component: a 16-bit id and a byte value.
struct AttributeValue {
    uint32_t id = 0;
    uint32_t value = 0;
    friend bool operator==(const AttributeValue&, const AttributeValue&) = default;
};

struct EngineSpeed {
    uint32_t kind = 0;
    uint32_t pagesPerMinute = 0;
};

struct DeviceResolution {
    uint32_t kind = 0;
    uint32_t horizontal = 0;  // dpi
    uint32_t vertical = 0;
    uint32_t flags = 0;
};

/// A paper tray, output bin or finisher.
struct UnitDescription {
    uint32_t id = 0;
    std::array<char, 64> name{};
    uint32_t kind = 0;
    CappedList<uint32_t, 4> items;  // of a tray: the paper-source ids that it serves, such as 101 for cassette 1
    uint32_t value = 0;             // of a tray: its capacity in sheets
};

struct OptionalUnitDescription {
    uint32_t id = 0;
    std::array<char, 64> name{};
    std::array<uint32_t, 4> numbers{};
    uint32_t kind = 0;  // how `values` were sent: 2 bytes, 3 16-bit numbers, 4 32-bit numbers
    std::array<uint32_t, 8> values{};
};

struct MediumStateEntry {
    std::array<uint32_t, 4> values{};
};

struct DeckDescription {
    uint32_t id = 0;
    uint32_t number = 0;
    uint32_t nameLength = 0;  // as sent
    std::array<char, 256> name{};
    std::array<uint32_t, 2> values{};
    CappedList<uint32_t, 8> items;
};

struct FirmwareEntry {
    uint32_t id = 0;
    std::array<char, 256> text{};
    uint32_t number = 0;
    uint32_t textLength = 0;  // as sent
    std::array<uint32_t, 3> numbers{};
};

struct KindValue {
    uint32_t kind = 0;
    uint32_t value = 0;
};

struct FinishingFunctionEntry {
    uint32_t id = 0;
    std::array<char, 64> name{};
    CappedList<KindValue, 8> values;
};

struct FinishingUnitEntry {
    uint32_t id = 0;
    CappedList<FinishingFunctionEntry, 10> functions;
};

struct FinishingSubItem2 {
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t third = 0;
};

struct FinishingItem2 {
    uint32_t id = 0;
    uint32_t value = 0;
    CappedList<FinishingSubItem2, 12> subItems;
};

struct FinishingFunction2Entry {
    uint32_t id = 0;
    std::array<char, 64> name{};  // at most 63 bytes, so always terminated
    CappedList<FinishingItem2, 8> items;
};

struct FinishingUnit2Entry {
    uint32_t id = 0;
    CappedList<FinishingFunction2Entry, 10> functions;
};

/// A capability that the device answers by name in its control protocol.
struct CapabilityValueBlock {
    uint8_t status = 0;
    uint16_t valueKind = 0;
    std::array<char, 260> name{};
    uint8_t firstFlag = 0;
    uint8_t secondFlag = 0;
    std::array<char, 260> value{};
};

/// A medium that the device supports; `size` is its size class.
struct MediumSupportEntry {
    uint32_t type = 0;
    uint32_t color = 0;
    uint32_t size = 0;
    uint32_t support = 0;
    friend bool operator==(const MediumSupportEntry&, const MediumSupportEntry&) = default;
};

struct FileBoxEntry {
    uint32_t objectId = 0;  // of the device-information module
    uint32_t number = 0;
    std::array<char, 68> name{};  // at most 64 bytes
    uint32_t nameCode = 0;
    uint32_t jobExecutePrint = 0;
};

struct FormEntry {
    uint32_t objectHandle = 0;
    SYSTEMTIME created{};
    std::array<char, 64> name{};
    uint32_t nameCode = 0;
    uint32_t fileHandle = 0;
    uint32_t secondFileHandle = 0;  // a handle whose lowest byte is 0xFF
    uint32_t imageType = 0;
};

struct IccProfileEntry {
    uint32_t objectId = 0;
    std::array<char, 128> name{};  // at most 127 bytes
    uint8_t usedFlag = 0;
    uint8_t colorSpace = 0;
    uint8_t resourceState = 0;
    uint8_t codeSet = 0;
    uint32_t originalNameSwitch = 0;
    uint32_t groupNameSwitch = 0;
};

struct IccProfileFileEntry {
    uint32_t nameCodeSet = 0;
    std::array<char, 256> innerFileName{};  // at most 255 bytes
    uint32_t innerFileNameCodeSet = 0;
};

struct CustomProfileEntry {
    uint32_t objectId = 0;
    uint32_t codeSet = 0;
    uint32_t state = 0;
    uint32_t nameCode = 0;
    std::string name;
};

/// A calibration table of the device, for the calibration entry of the same object.
struct CalibrationLutEntry {
    uint32_t firstWord = 0;
    uint32_t secondWord = 0;
    uint32_t objectId = 0;
    uint32_t presence = 0;  // nonzero when the device has a table
    Bytes data;
};

/// One colour profile, with what the device says about its file.
struct IccProfile {
    IccProfileEntry entry;
    IccProfileFileEntry file;
};

/// The values that a device operation of numbered entries answers, entry by entry.
struct NumberedEntry {
    uint32_t value5500 = 0;
    uint32_t value5501 = 0;
    std::array<char, 36> text5502{};  // at most 31 bytes
    uint32_t value5503 = 0;
};

/// An entry of the device-information module's list 603.
struct Category603Entry {
    uint32_t objectId = 0;
    uint32_t value4036 = 0;
    uint32_t value4121 = 0;
    CappedList<BytePair, 2> pairs4122;
};

/// A row of attribute 1064: a unit with four numbers and the ids that it serves.
struct ModuleUnitRow {
    uint32_t id = 0;
    std::array<char, 64> name{};
    uint32_t kind = 0;
    std::array<uint32_t, 4> numbers{};
    CappedList<uint32_t, 4> items;
};

/// A row of attribute 2085: a name and three bytes.
struct NamedTripleRow {
    std::array<char, 64> name{};
    std::array<uint32_t, 3> values{};
};

/// A row of attribute 2163: a name, a kind and two byte lists.
struct NamedListsRow {
    std::array<char, 64> name{};
    uint32_t kind = 0;
    CappedList<uint32_t, 16> first;
    CappedList<uint32_t, 4> second;
};

/// What only the device-information module answers, by the attribute that carries it. The readers of the record give
/// the parts their meaning.
struct ModuleOnlyParts {
    CappedList<uint32_t, 8> list363;
    CappedList<AttributeValue, 64> list1002;
    CappedList<uint32_t, 16> list1047;
    CappedList<ModuleUnitRow, 10> rows1064;
    CappedList<BytePair, 10> pairs2058;
    CappedList<NamedTripleRow, 16> rows2085;
    UnitDescription row2131;
    CappedList<ValueTriple, 16> triples2151;
    CappedList<NamedListsRow, 16> rows2163;
    struct {
        uint32_t first = 0;
        std::array<int32_t, 12> values{};
    } values2405;
    uint32_t value2408 = 0;
    CappedList<DeckDescription, 8> decks2467;
    CappedList<BytePair, 5> pairs2487;
    CappedList<BytePair, 16> pairs4026;
    CappedList<uint32_t, 32> list4140;
};

/// The answers of a device.
struct DeviceInformationRecord {
    std::array<char, 64> modelName{};
    std::array<CappedList<uint32_t, 8>, 3> jobEncryption;

    struct Specification {
        uint16_t version = 0;
        uint32_t data1 = 0;
        uint16_t data2 = 0;
        uint16_t data3 = 0;
        std::array<uint8_t, 8> data4{};  // Data40 to Data47
    } specification;
    uint32_t userManagementLevel = 0;

    CappedList<BytePair, 10> duplexUnit;
    CappedList<OptionalUnitDescription, 8> optionalUnits;
    CappedList<MediumStateEntry, 16> mediumStates;
    CappedList<UnitDescription, 16> trays;
    CappedList<UnitDescription, 16> outputBins;
    CappedList<FinishingUnitEntry, 10> finishingUnits;
    CappedList<UnitDescription, 16> finishers;

    /// Names that the device-control answers give to the trays: the tray, then cassettes 1 to 6.
    std::array<std::array<char, 64>, 7> trayNames{};
    std::array<char, 24> envelopeName{};
    std::array<char, 32> namedStackName{};
    std::array<std::array<char, 24>, 7> binNames{};
    CappedList<NumberedEntry, 10> numberedEntries;

    CapabilityValueBlock jpegFormat;
    CapabilityValueBlock grayCompensation;
    CapabilityValueBlock fineLineExpression;

    uint32_t trustPrintMode = 0;
    CappedList<DeviceResolution, 16> resolutions;

    struct DieName {
        uint32_t number = 0;
        uint32_t flag = 0;
        uint32_t detailInfo = 0;
        uint32_t code = 0;  // the character set of `text`
        uint32_t count = 0;
        std::array<char, 256> text{};
    } dieName;

    CappedList<DeckDescription, 8> decks;
    CappedList<uint32_t, 11> finishingInfo;
    CappedList<uint32_t, 16> secureSchedule;
    CappedList<BytePair, 10> authenticationTypes;
    uint32_t securePrintSupport = 0;
    CappedList<MediumSupportEntry, 256> mediumSupported;
    CappedList<BytePair, 3> colorModes;
    CappedList<AttributeValue, 128> jobAttributes;
    CappedList<AttributeValue, 128> binderAttributes;
    CappedList<AttributeValue, 128> documentAttributes;
    CappedList<EngineSpeed, 4> engineSpeeds;
    CappedList<BytePair, 10> interruptPrint;
    CappedList<ValueTriple, 32> colorModes2;
    uint32_t userMustAuthenticate = 0;
    CappedList<KindValue, 8> unicodeSupport;  // kind 4 with value 1: device-control texts are UTF-16
    CappedList<FirmwareEntry, 64> firmware;
    uint32_t maxBinder = 0;
    CappedList<BytePair, 32> rotations;  // count as sent

    struct Locale {
        std::array<char, 4> language{};  // two letters, such as "ja"
        std::array<char, 4> country{};   // such as "JP"
        uint32_t number = 0;
    } locale;

    uint32_t inputTrayByCopies = 0;
    CappedList<uint32_t, 8> biColorExtension;        // count as sent
    CappedList<uint32_t, 32> barcodeAdjustment;      // count as sent
    CappedList<uint32_t, 32> blurryImageCorrection;  // count as sent
    CappedList<BytePair, 8> iccProfileUse;
    CappedList<FinishingUnit2Entry, 6> finishingUnits2;
    CappedList<BytePair, 10> outputsSupported;
    CappedList<AttributeValue, 128> componentAttributes;
    CappedList<uint32_t, 32> colorOutputProfiles;  // count as sent

    struct ComponentState {
        uint32_t header1 = 0;
        uint32_t header2 = 0;
        CappedList<uint32_t, 64> states;
        uint32_t extra1 = 0;  // only the module and the language monitor fill these
        uint32_t extra2 = 0;
    } componentState;

    uint32_t fileBoxCapability = 0;
    /// The device's function attributes (2000 to 2499). Neither route brings them: the bidirectional channel has no
    /// values for them, and the module's attribute answers carry no value for an id without a shape. Left empty, the
    /// abilities that they decide stay as the device type has them.
    std::vector<AttributeValue> functionAttributes;
    std::vector<FileBoxEntry> fileBoxes;
    std::vector<FormEntry> forms;
    std::vector<IccProfile> iccProfiles;
    std::vector<CustomProfileEntry> customProfiles;
    std::vector<CalibrationEntry> calibrations;
    std::vector<CalibrationLutEntry> calibrationLuts;
    /// The data of the calibration entries' items, which point into it.
    std::vector<std::unique_ptr<const Bytes>> calibrationData;
    ModuleOnlyParts moduleOnly;
    std::vector<Category603Entry> category603;
};

/// A medium that the device knows.
struct MediaInfoRow {
    uint32_t brandId = 0;
    uint32_t mediaId = 0;
    std::array<char, 128> name{};
    std::array<uint32_t, 39> values{};
    uint32_t nameCodeSet = 0;
};

/// A medium loaded in one of the device's input bins.
struct InputBinMediaRow {
    uint32_t binId = 0;
    uint32_t brandId = 0;
    uint32_t mediaId = 0;
    std::array<char, 128> name{};
    std::array<uint32_t, 39> values{};
    uint32_t nameCodeSet = 0;
};

/// A row of the device-information module's table 242, with its elements of four numbers.
struct ModuleTableRow {
    std::array<uint32_t, 4> numbers{};
    std::vector<std::array<uint32_t, 4>> elements;
};

/// The media lists of a device, each in the variants that devices of different ages send.
struct MediaInformationRecord {
    std::vector<MediaInfoRow> mediaInfo;
    std::vector<MediaInfoRow> mediaInfo1_2;
    std::vector<MediaInfoRow> mediaInfo1_3;
    std::vector<MediaInfoRow> mediaInfo2;
    std::vector<MediaInfoRow> mediaInfo2_2;
    std::vector<MediaInfoRow> mediaInfo2_3;
    std::vector<InputBinMediaRow> inputBinMedia;
    std::vector<InputBinMediaRow> inputBinMedia2;
    std::vector<InputBinMediaRow> inputBinMedia3;
    std::vector<MediumSupportEntry> mediumSupport;
    std::vector<ModuleTableRow> table242;  // only the device-information module sends it
};

}  // namespace velmo
