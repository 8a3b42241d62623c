/*
 * Fetches a device's configuration, trays, media, forms, calibration, mailboxes and account
 * checks, and puts the answers into the context's device record, the printer's data and the user's
 * registry key. Queries mostly take one of two routes, the bidirectional channel through a manager
 * that is made on first use, or the device-information module through a connection opened for the
 * call; IsBidiRoute chooses between them. A PostScript device may instead be described over SNMP.
 * RetrieveDeviceSettings runs the whole sequence: the model name proves that the device answers,
 * the configuration follows, the answers are applied, and trays and media come last. Outcomes
 * travel as a RetrievalResult, whose status and device code are turned into one message for the
 * user. Records handed out by the manager belong to it, so they are applied or copied before it is
 * cleared.
 */
#include "devinfo/PCConfiguration.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "base/Registry.h"
#include "base/SplitPrinterData.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "context/DriverContext.h"
#include "context/PDLUserData.h"
#include "context/messages/PCMessage.h"
#include "device/ColorProfileSettings.h"
#include "device/PdlRegistry.h"
#include "device/ResourceLocale.h"
#include "device/TextChecks.h"
#include "device/accounts/UserNames.h"
#include "device/source/PaperSourceInfoList.h"
#include "devinfo/ApplyDeviceAnswers.h"
#include "devinfo/CalibrationStore.h"
#include "devinfo/DeviceAddress.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/DeviceInformationRecord.h"
#include "devinfo/DevicePaperSizes.h"
#include "devinfo/DeviceText.h"
#include "devinfo/MediaCatalog.h"
#include "devinfo/PaperSourceRows.h"
#include "devinfo/PrinterAttachment.h"
#include "devinfo/SnmpManager.h"
#include "devinfo/bidi/CalibrationAnswers.h"
#include "devinfo/bidi/PCBidiMgr.h"
#include "devinfo/module/AccountChecks.h"
#include "devinfo/module/DeviceInfoConnection.h"
#include "devinfo/module/LanguageMonitor.h"
#include "devinfo/module/ModuleQueries.h"
#include "ids/About.h"
#include "ids/Locales.h"
#include "ids/Messages.h"

namespace velmo {
namespace {

/// The calibration that is kept in step with the device: its main entry, and the companion that the class uses.
constexpr uint32_t kSyncedCalibrationType = 3;
// Both calibration types below name their main entry by this subtype.
constexpr uint32_t kMainSubtype = 1;
/// The entries that printing's calibration slots are filled from.
constexpr uint32_t kSlotCalibrationType = 2;

// Only the one kind has its companion under subtype 3; every other kind uses 4. Fetching and
// filling slots both go through here, so they agree on the pair.
constexpr uint32_t CompanionSubtype(CalibrationKind kind) {
    return kind == CalibrationKind::WithSubtype3 ? 3 : 4;
}

// The subkey in the user's part of the registry. The printer's data holds values of the same names
// without such a key, and LoadStoredMailBoxInfo chooses between the two places.
constexpr ZStringView kMailBoxKey = L"MailBoxInfo";
using mailbox_value::kBoxName;
using mailbox_value::kBoxNameStringCode;
using mailbox_value::kBoxTimeStamp;
using mailbox_value::kProofPrint;

// The count and the list are separate values that must agree. SaveInnerProfileList therefore takes
// the list back when the count cannot be written.
constexpr ZStringView kInnerProfileCountValue = L"InnerProfileCount";
constexpr ZStringView kInnerProfileListValue = L"InnerProfileList";

/// The code set of a profile that was downloaded for printing rather than built into the device.
constexpr uint32_t kDownloadCodeSet = 3;
// A custom profile in another state is left out of the stored list.
constexpr uint32_t kReadyState = 2;

/// One of the device's own colour profiles as the printer's data keeps it.
struct InnerProfileListEntry {
    std::array<char, 128> name;
    std::array<char, 128> innerFileName;
    // Written by nothing here; the designated initialiser leaves it zero, so the stored bytes do
    // not depend on what was in memory before.
    std::array<std::byte, 128> reserved;
    uint8_t usedFlag;
    uint8_t colorSpace;
    uint16_t reserved2;
    uint32_t originalNameSwitch;
};
// Rows are stored byte for byte, so the layout is part of the stored format: three fields of 128
// bytes put usedFlag at 384, and the remaining 1 + 1 + 2 + 4 bytes make 392.
static_assert(sizeof(InnerProfileListEntry) == 392 && offsetof(InnerProfileListEntry, usedFlag) == 384);

/// A profile that was downloaded to the device and that it offers for printing: its kind, usage and type. Its
/// option byte is 0, or has bit 0 set.
constexpr uint8_t kOfferedProfileKind = 5;
// Compared with the entry's colorSpace, whereas the kind above is compared with its usedFlag.
constexpr uint8_t kOfferedProfileUsage = 3;
/// The type of a profile that the device holds ready.
constexpr uint8_t kResidentProfileType = 2;
/// The code set of a profile that may not be chosen for printing.
constexpr uint8_t kHiddenProfileCodeSet = 2;

/// The device's ICC profiles as the printer's data keeps them: this header, then a row for each profile.
struct IccProfileBlockHeader {
    // Stands at the start of every block, including the short one written for a device without
    // profiles.
    uint16_t version = 256;
    uint16_t count = 0;
    std::array<std::byte, 12> reserved{};
};
// 2 + 2 + 12 bytes. Rows follow directly, so a block of 3 profiles takes 16 + 3 * 136 = 424 bytes.
static_assert(sizeof(IccProfileBlockHeader) == 16);

// Joins what the device tells of a profile in two places: the entry gives the name and its
// properties, the file gives the character set in which the name is to be read.
struct IccProfileBlockRow {
    std::array<char, 128> name{};
    uint8_t usedFlag = 0;
    uint8_t colorSpace = 0;
    uint8_t resourceState = 0;
    uint8_t codeSet = 0;
    uint32_t nameCodeSet = 0;  // the device's character set of the name
};
// The name and four single bytes put nameCodeSet at 132, and its 4 bytes end the row at 136,
// without padding that would add unset bytes to the stored block.
static_assert(sizeof(IccProfileBlockRow) == 136 && offsetof(IccProfileBlockRow, nameCodeSet) == 132);

/// The header and a row for each resident profile that `take` accepts, in the order of the answer.
template <typename Take>
Bytes BuildIccProfileBlock(const DeviceInformationRecord& record, Take take) {
    std::vector<IccProfileBlockRow> rows;
    for (const auto& [entry, file] : record.iccProfiles) {
        // The resident test comes before the caller's, so `take` can only narrow the choice
        // further.
        if (entry.resourceState != kResidentProfileType || !take(entry)) continue;
        rows.push_back({.name = entry.name,
                        .usedFlag = entry.usedFlag,
                        .colorSpace = entry.colorSpace,
                        .resourceState = entry.resourceState,
                        .codeSet = entry.codeSet,
                        .nameCodeSet = file.nameCodeSet});
    }
    // The header counts in 16 bits. Clamping to 65535 and writing just that many rows keeps the
    // two in step; a plain cast would turn 65536 rows into a count of 0.
    const IccProfileBlockHeader header{.count = static_cast<uint16_t>(std::min<size_t>(rows.size(), UINT16_MAX))};
    Bytes block;
    AppendBytes(block, BytesOf(header));
    AppendBytes(block, std::as_bytes(std::span(rows).first(header.count)));
    return block;
}

/// Writes a block with its size: the size first, and the block afresh.
void WriteIccProfileBlock(const Printer& printer, ZStringView sizeName, ZStringView valueName, ByteView block,
                          uint32_t size) {
    printer.SetPrinterDataDword(sizeName, size);
    // The former block is gone before the new one is written, so a write that then fails leaves no
    // block rather than the profiles of an earlier answer.
    printer.DeletePrinterDataValue(valueName);
    printer.SetPrinterDataBinary(valueName, block);
}

/// The lowest positive id that no row has.
int16_t FreeDownloadProfileId(std::span<const DownloadProfileRow> rows) {
    // Gaps are filled first: with ids 1, 2 and 4 in use the answer is 3, and without rows it is 1.
    // The caller must add its row before asking again, or it gets the same id twice.
    int16_t id = 1;
    while (std::ranges::find(rows, id, &DownloadProfileRow::id) != rows.end()) ++id;
    return id;
}

// Asked for alone before larger requests, because a device that gives no name is treated as not
// answering at all.
constexpr std::wstring_view kModelNamePath = L"\\Printer.Velmo.Qox.Device:DeviceModelName";
// Kept out of the configuration paths, since file boxes are asked for only once the device has
// shown that it has them.
constexpr std::wstring_view kFileBoxPath = L"\\Printer.Velmo.Qox.FileBox.FileBoxEntry";

/// Everything that the device's configuration is made of, with the colour profiles that it holds. The die name's
/// code comes before its text, which it decodes.
constexpr std::wstring_view kConfigurationPaths[] = {
    L"\\Printer.Velmo.Qox.Device.TrayInfo2_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.MediaState_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.ComponentState_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.OptionalUnits_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.FirmwareVersion_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.ColorMode_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.ColorMode2_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.OutputsSupported_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.DuplexUnit_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.FinishingInfo_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.FinishingUnitInfo_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.FinishingUnitInfo2_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.DeckName_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.OutputBinInfo2_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.FinisherInfo2_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.AuthenticationTypeSupported_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.JobAttributes_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.BinderAttributes_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.DocumentAttributes_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.ComponentAttributes_Binary:Data",
    L"\\Printer.Velmo.Qox.Printer.Capability.SecureSchedulePrint_Binary:Data",
    L"\\Printer.Velmo.Qox.Printer.Capability.InterruptPrint_Binary:Data",
    L"\\Printer.Velmo.Qox.Printer.Capability.Rotation_Binary:Data",
    L"\\Printer.Velmo.Qox.Printer.Capability.BlurryImageCorrection_Binary:Data",
    L"\\Printer.Velmo.Qox.Printer.Capability.BarcodeAdjustment_Binary:Data",
    L"\\Printer.Velmo.Qox.Printer.Capability.Resolution_Binary:Data",
    L"\\Printer.Velmo.Qox.Printer.Capability.BiColorExtension_Binary:Data",
    L"\\Printer.Velmo.Qox.Printer.Capability.JobEncryptionInfoSupported_Binary:Data",
    L"\\Printer.Velmo.Qox.Printer.Capability.ICCProfileUseSupported_Binary:Data",
    L"\\Printer.Velmo.Qox.Printer.Capability.ColorOutputProfile_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.EngineSpeed_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.MediumSupported_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.Locale_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.Specification:Data1",
    L"\\Printer.Velmo.Qox.Device.Specification:Data2",
    L"\\Printer.Velmo.Qox.Device.Specification:Data3",
    L"\\Printer.Velmo.Qox.Device.Specification:Data40",
    L"\\Printer.Velmo.Qox.Device.Specification:Data41",
    L"\\Printer.Velmo.Qox.Device.Specification:Data42",
    L"\\Printer.Velmo.Qox.Device.Specification:Data43",
    L"\\Printer.Velmo.Qox.Device.Specification:Data44",
    L"\\Printer.Velmo.Qox.Device.Specification:Data45",
    L"\\Printer.Velmo.Qox.Device.Specification:Data46",
    L"\\Printer.Velmo.Qox.Device.Specification:Data47",
    L"\\Printer.Velmo.Qox.Device.Specification:Version",
    L"\\Printer.Velmo.Qox.Device:UserManagementLevel",
    L"\\Printer.Velmo.Qox.Device.UserMustAuthentication:Supported",
    L"\\Printer.Velmo.Qox.Printer.Capability.SecurePrintSupported:Supported",
    L"\\Printer.Velmo.Qox.Printer.Capability.TrustPrintMode:Mode",
    L"\\Printer.Velmo.Qox.Printer.Capability.InputTrayByCopiesSupported:Supported",
    L"\\Printer.Velmo.Qox.Device.Diename:DieNumber",
    L"\\Printer.Velmo.Qox.Device.Diename:Flag",
    L"\\Printer.Velmo.Qox.Device.Diename:DetailInfo",
    L"\\Printer.Velmo.Qox.Device.Diename.DieName:Code",
    L"\\Printer.Velmo.Qox.Device.Diename.DieName:Count",
    L"\\Printer.Velmo.Qox.Device.Diename.DieName:String",
    L"\\Printer.Velmo.Qox.Device:MaxBinder",
    L"\\Printer.Velmo.Qox.Resource.ICCProfile.ICCProfileEntry",
    L"\\Printer.Velmo.Qox.Resource.CustomDownloadProfile.CustomProfileEntry",
};

/// The media that the device knows and those in its trays.
constexpr std::wstring_view kMediaPaths[] = {
    quor::kMediumSupportList,
    L"\\Printer.Velmo.Qox.Media.MediaInfo_Binary.MediaInfoEntry.0:Data",
    L"\\Printer.Velmo.Qox.Media.MediaInfo1_2_Binary.MediaInfoEntry.0:Data",
    L"\\Printer.Velmo.Qox.Media.MediaInfo1_3_Binary.MediaInfoEntry.0:Data",
    L"\\Printer.Velmo.Qox.Media.MediaInfo2_Binary.MediaInfoEntry.0:Data",
    L"\\Printer.Velmo.Qox.Media.MediaInfo2_2_Binary.MediaInfoEntry.0:Data",
    L"\\Printer.Velmo.Qox.Media.MediaInfo2_3_Binary.MediaInfoEntry.0:Data",
    L"\\Printer.Velmo.Qox.Media.InputTrayMediaInfo_Binary.InputBinsEntry.0:Data",
    L"\\Printer.Velmo.Qox.Media.InputTrayMediaInfo2_Binary.InputBinsEntry.0:Data",
    L"\\Printer.Velmo.Qox.Media.InputTrayMediaInfo3_Binary.InputBinsEntry.0:Data",
};

/// The tables that a retrieval asks of the device-information module: the paper sizes that the device supports, and
/// the media in its input bins as devices of three ages send them.
constexpr ListedAttribute kRetrievalTables[] = {{quor::kPrinterObject, quor::kMediumSupportAttribute},
                                                {quor::kTrayObject, 2356},
                                                {quor::kTrayObject, 2396},
                                                {quor::kTrayObject, 2425}};

/// The weights of the media that the device knows, as devices of three ages send them.
constexpr std::span<const quor::AttributePath> kMediaWeightAttributes = std::span(quor::kMediaAttributes).last(3);

// Asked for alongside the media when a caller wants the trays that the media lie in.
constexpr std::wstring_view kTrayInfoPath = L"\\Printer.Velmo.Qox.Device.TrayInfo2_Binary:Data";

/// A single-function device that is not sold overseas offers vellum 2 and tracing paper whatever its type says.
constexpr size_t kVellum2Slot = 43;
// Both slots are indexes into the device record's paperTypes, so they are bound to the order of
// that array.
constexpr size_t kTracingSlot = 45;

/// What the trays hold and how they stand.
constexpr std::wstring_view kPaperSourcePaths[] = {
    L"\\Printer.Velmo.Qox.Device.DeckName_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.TrayInfo2_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.MediaState_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.ComponentState_Binary:Data",
};

/// The same through the device-information module: attributes of the tray object, and the trays' names.
DeviceQueryPlan PaperSourcePlan() {
    // The names do not come as attributes but through control methods, so the plan carries both
    // sorts of request.
    const auto trayNames = ExecuteMethodsOf(ExecuteMethodGroup::TrayNames);
    return {.listedAttributes = {{quor::kTrayObject, quor::kMediaStateAttribute},
                                 {quor::kTrayObject, quor::kTrayInfoAttribute},
                                 {quor::kTrayObject, quor::kDeckNameAttribute},
                                 {quor::kTrayObject, quor::kComponentStateAttribute}},
            .controlMethods = {trayNames.begin(), trayNames.end()}};
}

/// A device that answers without a model name is taken to have given no answer.
constexpr uint32_t kNoModelName = 0x80000000;

// The length asked of the module is well above the 63 characters accepted below, so that an
// overlong name can be told from one that fits.
constexpr size_t kLongestDeviceModelName = 260;
/// The model name that callers keep in a field of 64 bytes with its end; a longer one is no answer rather than another
/// model's name.
constexpr size_t kLongestReportedModelName = 63;
constexpr size_t kLongestLibraryVersion = 19;

/// The attributes of the device's configuration that the device-information module is asked for, by the object that
/// holds each: 101 the device, 501 the printer, 601 the trays, 2022 and 2023 the colour profiles. The model name is
/// asked first and alone.
constexpr ListedAttribute kConfigurationAttributes[] = {
    {601, 2152}, {601, 2150}, {101, 1016},   {101, 1082}, {501, 2058}, {501, 2296},   {601, 2297},
    {101, 115},  {501, 359},  {601, 2321},   {601, 2463}, {601, 2159}, {601, 2153},   {601, 2315},
    {501, 2372}, {501, 109},  {501, 89},     {101, 1098}, {501, 161},  {501, 2062},   {501, 2106},
    {601, 2157}, {501, 2050}, {2022, 12012}, {501, 63},   {501, 64},   {501, 65},     {601, 2234},
    {501, 209},  {101, 1097}, {101, 1050},   {501, 2462}, {501, 2125}, {101, 1008},   {501, 2466},
    {501, 2470}, {501, 2469}, {601, 111},    {601, 2404}, {501, 2465}, {2023, 12513}, {601, 282},
};

/// The capabilities that a device tells by name in its control protocol, by the language that the driver speaks.
std::span<const ExecuteMethodId> NamedCapabilitiesOf(ProductClass productClass) {
    // Static, because the span that is returned refers to the array after the function has ended.
    static constexpr ExecuteMethodId kPcl6[] = {ExecuteMethodId::JpegFormat, ExecuteMethodId::GrayCompensationDefault};
    static constexpr ExecuteMethodId kKrv[] = {ExecuteMethodId::FineLineExpression};
    if (IsPcl6Class(productClass)) return kPcl6;
    if (IsKrvClass(productClass)) return kKrv;
    return {};
}

// Pairs a code that the device itself reported with the message for it. A code without a row gets
// the general failure message, so a new row is needed only where the user should read something
// more exact.
struct DeviceCodeMessage {
    uint32_t code;
    MessageId message;
};

constexpr DeviceCodeMessage kDeviceCodeMessages[] = {
    {0xC0528004, MessageId::DeviceBusy},
    {0xC021000F, MessageId::DeviceBusy},
    {0xC0310017, MessageId::DeviceBusy},
    {0xC052000C, MessageId::DeviceBusy},
    {0xC031000C, MessageId::DeviceQueryOutOfMemory},
    {0xC098800E, MessageId::DeviceQueryOutOfMemory},
    {0xC0988036, MessageId::DeviceRefusedQuery},
    {0xC09884C9, MessageId::DeviceRefusedQuery},
    {0xC098B001, MessageId::DeviceQueryUnsupported},
};

// The status of the query is judged first, and the device's own code counts only when that status
// is 0. Status 0 with 0xC0988036 therefore gives DeviceRefusedQuery, and status 0 with
// kNoModelName, which has no row, gives DeviceQueryFailed.
MessageId MessageOf(const RetrievalResult& result, PdlCode pdlCode) {
    if (result.status == 0) {
        if (result.deviceCode == 0) return MessageId::DeviceStatusReceived;
        const auto* row = std::ranges::find(kDeviceCodeMessages, result.deviceCode, &DeviceCodeMessage::code);
        return row == std::end(kDeviceCodeMessages) ? MessageId::DeviceQueryFailed : row->message;
    }
    if (result.status == -28) return MessageId::DeviceQueryUnsupported;
    // Both ends belong to the range, so -21 and -26 each mean that the device is not connected;
    // -28 lies outside it and has been dealt with above.
    if (result.status >= -26 && result.status <= -21) return MessageId::DeviceNotConnected;
    if (result.status == static_cast<int32_t>(DeviceQueryCode::NoMemory)) return MessageId::DeviceQueryOutOfMemory;
    // Without a PDL code the message puts the failure down to the port instead of the query.
    return pdlCode == PdlCode{} ? MessageId::DevicePortUnusable : MessageId::DeviceQueryFailed;
}

/// Shows the wait cursor while it lives, when there is a window to show it over.
class WaitCursor {
public:
    // The cursor is changed only when both the window and the cursor exist, and the destructor
    // undoes it on every way out of the calling function.
    explicit WaitCursor(HWND owner) {
        HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
        if (owner != nullptr && wait != nullptr) previous_ = SetCursor(wait);
        // Kept apart from previous_, because SetCursor returns null when no cursor was shown
        // before, and that null must be put back too.
        shown_ = owner != nullptr && wait != nullptr;
    }
    // A copy would restore the former cursor a second time, possibly while the wait still goes on.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() {
        if (shown_) SetCursor(previous_);
    }

private:
    HCURSOR previous_ = nullptr;
    bool shown_ = false;
};

// An optional unit is listed by its kind and its first number.
bool HasOptionalUnit(const DeviceInformationRecord& record, uint32_t kind, std::optional<uint32_t> number = {}) {
    // The rows are a fixed table of which size() are filled; the rest must not be searched.
    // Without a number, any unit of the kind counts.
    return std::ranges::any_of(std::span(record.optionalUnits.rows).first(record.optionalUnits.size()),
                               [kind, number](const OptionalUnitDescription& unit) {
                                   return unit.id == kind && (!number || unit.numbers[0] == *number);
                               });
}

// File boxes are taken as present when a unit of this kind has 1 as its first number, while the
// department unit below is looked for by its kind alone.
constexpr uint32_t kFileBoxUnit = 3;
constexpr uint32_t kDepartmentUnit = 4;
constexpr std::wstring_view kOptionalUnitsPath = L"\\Printer.Velmo.Qox.Device.OptionalUnits_Binary:Data";

constexpr size_t kLongestModelName = 31;

/// Up to four speeds, each in the 16 bits that its kind gives it.
uint64_t PackEngineSpeeds(const DeviceInformationRecord& record) {
    uint64_t packed = 0;
    for (const EngineSpeed& speed : std::span(record.engineSpeeds.rows).first(record.engineSpeeds.size())) {
        // Kind 1 takes the lowest 16 bits and kind 4 the highest: 45 pages for kind 1 and 30 for
        // kind 2 pack to 30 * 65536 + 45 = 1966125. Another kind has no place in the 64 bits and
        // is skipped. Adding relies on a kind being listed once.
        if (speed.kind >= 1 && speed.kind <= 4) packed += uint64_t{speed.pagesPerMinute} << (16 * (speed.kind - 1));
    }
    return packed;
}

/// The device's model name with the language that this driver speaks to it, within the length of a model name.
std::wstring ModelNameWithLanguage(const DriverContext& context) {
    // Cut before the suffix is added, so that the length test below sees whether any room is left
    // for it.
    std::wstring name = AnsiToWide(FieldText(context.device().modelName)).substr(0, kLongestModelName);
    // The first feature that matches decides, so the order matters for a context that has more
    // than one of them.
    const wchar_t* suffix = context.has(FeatureId::ZeplDriver)   ? L" ZEPL"
                            : context.has(FeatureId::KrvDriver)  ? (IsZeplLxDriver(context) ? L" ZEPLLX" : L" KRV II")
                            : context.has(FeatureId::Ps3Driver)  ? L" PS3"
                            : context.has(FeatureId::Pcl6Driver) ? L" PCL6"
                                                                 : L"";
    // The suffix gives way to the name: 28 characters and " PCL6" make 33, of which 31 are kept,
    // and a name that already fills the length gets no suffix.
    if (name.size() < kLongestModelName) name = (name + suffix).substr(0, kLongestModelName);
    return name;
}

/// The longest credentials, in UTF-8 bytes, that the device-information module takes.
constexpr size_t kLongestModuleUserName = 512;
// Counted after conversion to UTF-8, where a single character can take several bytes, so a
// password of fewer than 128 characters can still be too long.
constexpr size_t kLongestModulePassword = 128;

/// An account ID as the device looks its department up: 8-bit, padded with zeros on the left to 8 characters.
/// Nothing for a longer one.
std::optional<std::string> PadAccountIdText(std::wstring_view idText) {
    // "1234" becomes "00001234", and an empty text becomes eight zeros. The length is tested
    // first, as 8 - id.size() would wrap for a longer text.
    std::string id = WideToAnsi(idText);
    if (id.size() > 8) return std::nullopt;
    id.insert(0, 8 - id.size(), '0');
    return id;
}

/// A number as the device reads it in a credential: decimal, of at most 8 digits.
std::wstring CredentialText(uint32_t value) {
    return std::to_wstring(value).substr(0, 8);
}

}  // namespace

PCConfiguration::PCConfiguration(DriverContext& context) : context_(context) {
    // Names stored by an earlier session are available at once, without asking the device.
    LoadStoredMailBoxInfo();
}

// The user's key has the tables as this user last fetched them, the printer's data as any user last did: the later
// serve, and the user's when the two are as old.
void PCConfiguration::LoadStoredMailBoxInfo() {
    const Printer& printer = context_.printer();
    const auto path = BuildPdlKeyPath(context_.driverData().pdl.code, context_.printerName(), kMailBoxKey);
    // Opened rather than created, since loading has nothing to write. Without a path the key stays
    // empty and the user's stamp ends as zeros.
    const RegistryKey key = path ? RegistryKey::Open(HKEY_CURRENT_USER, *path) : RegistryKey{};
    SYSTEMTIME userStamp{};
    SYSTEMTIME printerStamp{};
    // A stamp that cannot be read becomes all zeros and so counts as older than any real one. When
    // neither store has a stamp they compare equal, and the user's key is read.
    if (!key.ReadInto(kBoxTimeStamp, WritableBytesOf(userStamp))) userStamp = {};
    if (!printer.GetPrinterDataBytes(kBoxTimeStamp, WritableBytesOf(printerStamp))) printerStamp = {};

    // Only as many names are read as the device type has mailboxes, the same size that
    // WriteMailBoxInfoStore writes. The names behind them keep their initial contents.
    const MutableByteView names = std::as_writable_bytes(std::span(mailBoxes_.names)).first(StoredMailBoxNameSize());
    const MutableByteView proofPrint = WritableBytesOf(mailBoxes_.proofPrint);
    const MutableByteView codePages = WritableBytesOf(mailBoxes_.codePages);
    // All three values come from the one store that was chosen; mixing them could pair a name with
    // the code page of another answer.
    if (CompareSystemTimes(userStamp, printerStamp) < 0) {
        // The names alone decide whether anything counts as stored. Proof-print flags and code
        // pages that are missing do not.
        mailBoxesStored_ = ReadSplitPrinterData(printer, kBoxName, names);
        ReadSplitPrinterData(printer, kProofPrint, proofPrint);
        ReadSplitPrinterData(printer, kBoxNameStringCode, codePages);
    } else {
        mailBoxesStored_ = key.ReadInto(kBoxName, names).has_value();
        key.ReadInto(kProofPrint, proofPrint);
        key.ReadInto(kBoxNameStringCode, codePages);
    }
    // A name that fills its field is kept only as far as the field holds it with its end.
    for (auto& name : mailBoxes_.names) name.back() = '\0';
}

size_t PCConfiguration::StoredMailBoxNameSize() const {
    // Ten mailboxes make ten fields of kNameSize bytes. MailboxCount stays within the capacity, so
    // the size never goes beyond the names array.
    return MailboxCount() * MailBoxInfo::kNameSize;
}

/// What the configuration is asked for through the device-information module: the device's values, the names of its
/// trays and the capabilities that it tells by name, the file boxes where the device type has mailboxes, and the
/// colour profiles, which the PCL6 classes do not use.
DeviceQueryPlan ConfigurationPlan(ProductClass productClass, size_t mailboxCount) {
    // Mailboxes and colour profiles are asked for only where they can be used, which the count and
    // the product class tell.
    DeviceQueryPlan plan{.wantFileBoxCapability = true,
                         .listedAttributes = {std::begin(kConfigurationAttributes), std::end(kConfigurationAttributes)},
                         .wantFileBoxes = mailboxCount != 0,
                         .wantIccProfiles = !IsPcl6Class(productClass)};
    const auto trayNames = ExecuteMethodsOf(ExecuteMethodGroup::TrayNames);
    plan.controlMethods.assign(trayNames.begin(), trayNames.end());
    const auto capabilities = NamedCapabilitiesOf(productClass);
    // The capabilities are added behind the tray names, so one run of control methods fetches
    // both.
    plan.controlMethods.insert(plan.controlMethods.end(), capabilities.begin(), capabilities.end());
    return plan;
}

// Both ends of the range count: mailboxes 0 to 99 are 100. A highest number below the lowest means
// none and is sorted out before the subtraction, whose result is taken as a size_t; the capacity
// of MailBoxInfo bounds the rest.
size_t PCConfiguration::MailboxCount() const {
    const auto& features = context_.driverData().features;
    return features.highestMailbox >= features.lowestMailbox
               ? std::min<size_t>(features.highestMailbox - features.lowestMailbox + 1, MailBoxInfo::kCapacity)
               : 0;
}

// The manager goes before the apartment it was made in.
PCConfiguration::~PCConfiguration() {
    bidi_.reset();
}

// A device that the user has set to be asked over the channel gets a manager, and so does every device whose queries
// take that route, the basic type's among them: without one such a device could never be asked at all.
PCBidiMgr* PCConfiguration::EnsureBidiManager() {
    // Made at most once and kept until the destructor. Null comes back when the context neither
    // uses the channel nor takes its route, so callers test for it.
    if (!bidi_ && (context_.has(FeatureId::UseBidi) || IsBidiRoute())) {
        // The apartment must exist before the manager whose COM calls run in it. It belongs to the
        // thread that enters it, so the manager is to be used from the thread that first needed
        // it.
        apartment_ = std::make_unique<ComApartment>(COINIT_APARTMENTTHREADED);
        bidi_ = std::make_unique<PCBidiMgr>(*this);
    }
    return bidi_.get();
}

bool PCConfiguration::IsKnownUsbDevice() const {
    // The answer is found anew on each call and also kept in the member, which is why a const
    // method changes it.
    knownUsbDevice_ = IsKnownDeviceOnUsbPort(context_);
    return knownUsbDevice_;
}

bool PCConfiguration::IsUnknownUsbDevice() const {
    // The port is tested first, so a printer on another port is never called unknown and the
    // second question is not put for it.
    return IsPrinterOnUsbPort(context_) && !IsKnownUsbDevice();
}

bool PCConfiguration::IsInterruptPrintPairPresent(const DeviceInformationRecord* record) {
    // Null is accepted, so a caller can pass on the result of a query that failed without testing
    // it.
    if (record == nullptr) return false;
    const auto pairs = std::span(record->interruptPrint.rows).first(record->interruptPrint.size());
    return std::ranges::find(pairs, BytePair{3, 1}) != pairs.end();
}

bool PCConfiguration::IsBidiRoute() const {
    // UseBidi is not part of the route. It gets a device a manager, but of the queries here only
    // FetchPaperSourceInfo goes by it.
    return context_.has(FeatureId::GenericCompatible) || IsPrinterOnUsbPort(context_);
}

bool PCConfiguration::DeleteCustomDownloadProfileList() const {
    return DeleteCustomProfileList(context_.printer());
}

bool PCConfiguration::ClearInnerProfileList() const {
    const Printer& printer = context_.printer();
    // The count is set to zero before the list goes, so a reader does not meet a count for rows
    // that are already gone.
    const bool counted = printer.SetPrinterDataDword(kInnerProfileCountValue, 0);
    // The deletion stands first in the expression so that it is carried out even when the count
    // could not be written; true needs both.
    return printer.DeletePrinterDataValue(kInnerProfileListValue) && counted;
}

bool PCConfiguration::IsDeviceLibraryUsable() const {
    TraceScope trace;
    DevCommServices services;
    // The services must outlive the connection made from them. Declared in this order, the
    // connection is destroyed first; the other module queries keep the same order.
    DeviceInfoConnection connection(services);
    return trace.Result(connection.IsDeviceReachable(context_.printerName()));
}

void PCConfiguration::GetDeviceLibraryInfo() {
    TraceScope trace;
    // The flag for having asked is set before the attempt and the one for a valid version is
    // cleared, so a failed attempt can be told from one that was never made.
    libraryStatus_ = (libraryStatus_ & ~kLibraryVersionValid) | kLibraryVersionAsked;
    DevCommServices services;
    DeviceInfoConnection connection(services);
    const auto version = connection.ReadModuleVersion(context_.printer(), context_.printerName(),
                                                      {.ownModule = context_.has(FeatureId::PsColorModule),
                                                       .nameWithAddress = context_.has(FeatureId::StatusByIpAddress)});
    // The text of an earlier version may remain in libraryVersion_, so it is to be read only while
    // the valid flag is set.
    if (!version) return;
    libraryStatus_ |= kLibraryVersionValid;
    const std::wstring format = context_.text(text::DeviceLibraryVersionFormat);
    libraryVersion_ =
        Format(format.c_str(), unsigned{version->major}, unsigned{version->minor}).substr(0, kLongestLibraryVersion);
    trace.Result(true);
}

bool PCConfiguration::ShowDeviceResultMessage(HWND owner, const RetrievalResult& result) const {
    ShowMessage(context_, owner, MessageOf(result, context_.driverData().pdl.code));
    // Returns the outcome of the query, not the user's answer to the message, so callers can show
    // the message and test success in one step.
    return result.succeeded();
}

// Asks for nothing but the name and shows a message only when there is none. Either route can
// succeed as a query and still bring no usable name; that case gets kNoModelName as its device
// code, which turns a clean status into a failure.
std::optional<std::string> PCConfiguration::GetDeviceModelName(HWND owner) {
    TraceScope trace;
    RetrievalResult result{static_cast<int32_t>(DeviceQueryCode::NoAnswer)};
    std::optional<std::string> name;
    const bool bidiRoute = IsBidiRoute();
    // A device on the bidirectional route whose manager is missing enters neither branch, so the
    // result stays at NoAnswer and the module is not tried in its place.
    if (PCBidiMgr* const bidi = bidiRoute ? EnsureBidiManager() : nullptr) {
        bidi->ClearDeviceInformation();
        DeviceQueryStatus status;
        const std::wstring_view paths[] = {kModelNamePath};
        if (const DeviceInformationRecord* record = bidi->GetDeviceInformation(status, paths)) {
            const std::string_view model = FieldText(record->modelName);
            // The text is copied, as the record belongs to the manager and may be cleared by the
            // next query. A name of 63 characters is taken, and one of 64 is treated like no name.
            if (!model.empty() && model.size() <= kLongestReportedModelName) name = std::string(model);
        }
        result.status = static_cast<int32_t>(status.code);
        if (result.status == 0 && !name) result.deviceCode = kNoModelName;
    } else if (!bidiRoute) {
        DevCommServices services;
        DeviceInfoConnection connection(services);
        DeviceQueryStatus status;
        if (connection.Open(context_.printer(), context_.printerName(), status)) {
            const auto model =
                services.ReadDeviceModelName(status, connection.module(), connection.device(), kLongestDeviceModelName);
            // The same bounds as on the other route, so callers need not know which one was taken.
            if (model && !model->empty() && model->size() <= kLongestReportedModelName) name = *model;
        }
        result = {static_cast<int32_t>(status.code), static_cast<uint32_t>(status.deviceError)};
        if (result.succeeded() && !name) result.deviceCode = kNoModelName;
    }
    if (!name) ShowDeviceResultMessage(owner, result);
    trace.Result(name.has_value());
    return name;
}

// Runs the whole retrieval and changes the device record as it goes. The message about the outcome
// is shown before the trays and media are asked for; those follow-up queries are silent, and their
// failure does not change the value returned.
bool PCConfiguration::RetrieveDeviceSettings(HWND owner, bool confirm) {
    TraceScope trace;
    if (confirm) {
        // The sound goes with a visible question, so it is left out when there is no window.
        if (owner != nullptr) MessageBeep(MB_ICONASTERISK);
        if (ShowMessage(context_, owner, MessageId::ConfirmGetDeviceStatus) == IDNO) return trace.Result(false);
    }
    const WaitCursor cursor(owner);
    DeviceRecord& device = context_.device();
    const ProductClass productClass = context_.productClass();

    // A PostScript device without job control is asked over SNMP first; one that does not say it is the maker's is
    // described by the Printer MIB alone.
    std::optional<bool> bySnmp;
    if (IsPs3Class(productClass) && !device.enabled.has(FlagId::JobControlMode)) {
        if (const auto address = GetDeviceAddress(context_.printer(), context_.printerName())) {
            SnmpDeviceSummary probe;
            if (SnmpManager(*address).Walk(SnmpWalkMode::Identity, probe) && (probe.flags & SnmpFlag::Maker) == 0) {
                bySnmp = RetrieveViaSnmp(owner, *address);
            }
        }
    }
    bool retrieved = bySnmp.value_or(false);
    if (!bySnmp) {
        RetrievalResult result{static_cast<int32_t>(DeviceQueryCode::NoAnswer)};
        retrieved = RunFullRetrieval(owner, result);
        ShowDeviceResultMessage(owner, result);
    }
    // The queries for trays and media below need one of the two routes, so they are left out for a
    // device described over SNMP.
    const bool fullRoute = retrieved && !bySnmp;
    // The trays tell what they hold as well; a device with a media library of its own tells it with its media, and
    // the media offered stay those that the user had.
    if (fullRoute && (context_.has(FeatureId::MfpMediaLibrary) || context_.has(FeatureId::SfpMediaLibrary))) {
        // Settling the media library rebuilds enabledMedia from the answer, so the set is saved
        // before the call and put back after it, whether or not the fetch worked.
        const MediaSet offered = device.enabledMedia;
        GetDeviceMediaInformation(owner, std::nullopt, MediaFetchMode::Retrieval, false, false);
        device.enabledMedia = offered;
    } else if (fullRoute) {
        RefreshPaperSourceInfo(owner, false);
        // Without a media library only the weights are of use, so the smaller query is made.
        RefreshMediaWeights(owner, std::nullopt);
    }
    if (retrieved && IsPs3Class(productClass)) {
        // Sorting by either side turns the option off; it is on only when neither the device nor
        // the host sorts. This comes after the retrieval, which may have changed DeviceSort.
        const bool hostHandles = device.enabled.has(FlagId::DeviceSort) || device.enabled.has(FlagId::HostSort);
        device.enabled.Assign(FlagId::OutputAppFirst, !hostHandles);
    }
    DeviceInfoCache* cache = context_.userData().deviceInfo();
    if (retrieved && cache != nullptr && context_.has(FeatureId::EditableModelName)) {
        const std::wstring name = ModelNameWithLanguage(context_);
        cache->StoreModelNameInfo(name);
        // Both stored names get the same text, so either can be read for the name with its
        // language.
        cache->StoreModelName2Info(name);
    }
    return trace.Result(retrieved);
}

// `makers` is only ever set to true, so the caller must start it at false. It can be true even
// when the result is empty, because a device may identify itself without giving a model text.
std::optional<std::string> PCConfiguration::GetDeviceModelNameBySnmp(bool& makers) const {
    TraceScope trace;
    const auto address = GetDeviceAddress(context_.printer(), context_.printerName());
    SnmpDeviceSummary probe;
    if (!address || !SnmpManager(*address).Walk(SnmpWalkMode::Identity, probe)) {
        trace.Result(false);
        return std::nullopt;
    }
    if ((probe.flags & SnmpFlag::Maker) != 0) makers = true;
    const std::string_view model = FieldText(probe.modelText);
    trace.Result(!model.empty());
    if (model.empty()) return std::nullopt;
    return std::string(model);
}

// Fills the device record from one walk through the Printer MIB. Nothing in the record is touched
// until the walk has succeeded, and options that the device type does not show or that it hides
// keep their values.
bool PCConfiguration::RetrieveViaSnmp(HWND owner, const std::string& address) {
    TraceScope trace;
    static constexpr SnmpWalkMode kDescription[] = {
        SnmpWalkMode::Identity, SnmpWalkMode::Colorants, SnmpWalkMode::MediaPathSizes, SnmpWalkMode::MediaPathTypes,
        SnmpWalkMode::Storage,  SnmpWalkMode::Finisher,  SnmpWalkMode::InputTrays};
    SnmpDeviceSummary summary;
    if (!SnmpManager(address).Walk(kDescription, summary)) {
        ShowMessage(context_, owner, MessageId::DeviceQueryFailed);
        return trace.Result(false);
    }
    const uint32_t flags = summary.flags;
    DeviceRecord& device = context_.device();
    // A name that does not fit is replaced by an empty one, so the record does not keep the former
    // device's name beside the new device's values.
    if (!SetFieldText(device.modelName, FieldText(summary.modelText))) SetFieldText(device.modelName, {});
    if (device.shown.has(ShownFlagId::SizeClass)) {
        // The device's word counts only within what the type offers. If both sizes are offered,
        // FeedsA3 decides; a type that offers only A4 gets A4 even when FeedsA3 is set, and one
        // that offers only A3 stays A3 when it is not.
        const bool a3 = device.shown.has(ShownFlagId::SizeClassA3) && (flags & SnmpFlag::FeedsA3) != 0;
        device.sizeClass = device.shown.has(ShownFlagId::SizeClassA4) && !a3 ? SizeClass::A4 : SizeClass::A3;
    }
    if (device.shown.has(ShownFlagId::ColorClass)) {
        // The same scheme for colour: Mono needs a type that offers it and a device that is not
        // taken as colour. Everything else ends as Color, including a type that offers neither.
        const bool colour = device.shown.has(ShownFlagId::ColorClassColor) && (flags & SnmpFlag::Monochrome) == 0;
        device.colorClass =
            device.shown.has(ShownFlagId::ColorClassMono) && !colour ? ColorClass::Mono : ColorClass::Color;
    }
    // Comes after the choice above because it overrides it, whatever the device reported.
    if (context_.has(FeatureId::SpecialMonochrome)) device.colorClass = ColorClass::Color;
    // The flag states an absence, so a device from which the walk learnt nothing about duplexing
    // counts as able to do it.
    device.functions.Assign(DeviceFunction::Duplex, (flags & SnmpFlag::NoDuplex) == 0);
    if (device.shown.has(ShownFlagId::Staple))
        device.finishing.Assign(Finishing::Staple, (flags & SnmpFlag::Stitcher) != 0);
    // The tray count is the index. No automatic tray and one both give One, 4 gives Four, and from
    // 5 on the table ends and FiveOrMore is taken.
    static constexpr DrawerOption kDrawersByTrays[] = {DrawerOption::One, DrawerOption::One, DrawerOption::Two,
                                                       DrawerOption::Three, DrawerOption::Four};
    device.drawers = summary.automaticTrays < std::size(kDrawersByTrays) ? kDrawersByTrays[summary.automaticTrays]
                                                                         : DrawerOption::FiveOrMore;
    // A missing disk is believed only when the OtherVendor flag is not set; with that flag the
    // disk is assumed.
    const bool hasDisk = (flags & SnmpFlag::NoHardDisk) == 0 || (flags & SnmpFlag::OtherVendor) != 0;
    for (const FlagId flag : {FlagId::SecurePrint, FlagId::DeviceSort}) {
        if (!device.hidden.has(flag)) device.enabled.Assign(flag, hasDisk);
    }
    // The speed is not taken from the walk, so a value left by an earlier retrieval is cleared.
    device.engineSpeed = 0;
    ShowMessage(context_, owner, MessageId::DeviceStatusReceived);
    return trace.Result(true);
}

bool PCConfiguration::RunFullRetrieval(HWND owner, RetrievalResult& result) {
    // The module route reports its own outcome in `result`. When the manager is missing below,
    // `result` keeps what the caller set, which is NoAnswer.
    if (!IsBidiRoute()) return RetrieveViaModule(owner, result);
    PCBidiMgr* const bidi = EnsureBidiManager();
    if (bidi == nullptr) return false;
    const bool retrieved = RetrieveViaBidi(*bidi, result);
    // By now RetrieveViaBidi has applied the answers to the device record, so what the manager
    // holds is no longer needed and cannot be taken for a later answer.
    bidi->ClearDeviceInformation();
    bidi->ClearMediaInformation();
    return retrieved;
}

// Fetches in stages and applies everything at the end, so a device that stops answering before its
// configuration has arrived leaves the device record as it was. File boxes and media are extras:
// their failure does not fail the retrieval.
bool PCConfiguration::RetrieveViaBidi(PCBidiMgr& bidi, RetrievalResult& result) {
    // Answers left from an earlier query would otherwise mix with the new ones.
    bidi.ClearDeviceInformation();
    bidi.ClearMediaInformation();
    DeviceQueryStatus status;
    const std::wstring_view modelPath[] = {kModelNamePath};
    DeviceInformationRecord* record = bidi.GetDeviceInformation(status, modelPath);
    result = {static_cast<int32_t>(status.code), 0};
    if (record == nullptr || FieldText(record->modelName).empty()) {
        // The query itself went well but named no device, and without this code the result would
        // read as a success.
        if (result.status == 0) result.deviceCode = kNoModelName;
        return false;
    }

    record = bidi.GetDeviceInformation(status, kConfigurationPaths);
    if (record == nullptr) {
        result = {static_cast<int32_t>(status.code), 0};
        return false;
    }
    DeviceInformationRecord* answers = record;
    // Forms that came with the configuration are of no use without the image types of their files.
    if (!answers->forms.empty()) bidi.GetFormImageTypes(*answers);
    bidi.RunExecuteMethods(ExecuteMethodGroup::Configuration, {}, {.record = answers});
    // The unit list arrived with the configuration above, so this test has to come after it.
    if (HasOptionalUnit(*answers, kFileBoxUnit, 1)) {
        answers->fileBoxCapability = 1;
        const std::wstring_view boxes[] = {kFileBoxPath};
        // The return value is not used: the boxes are read through `answers`, which points at the
        // manager's record, and if the query fails the list of boxes brings nothing new.
        bidi.GetDeviceInformation(status, boxes);
    }
    const MediaInformationRecord* media = bidi.GetMediaInformation(status, kMediaPaths);
    // Stands in for a failed media query, so that the step below has a record to read either way.
    const MediaInformationRecord noMedia;
    TakeRetrievedAnswers(*answers, media ? *media : noMedia);
    // Sets status and device code to 0, so that a failure in one of the optional queries above is
    // not reported as a failed retrieval.
    result = {};
    return true;
}

// The module's counterpart to RetrieveViaBidi: the configuration must arrive, while calibration
// and media may fail without undoing it.
bool PCConfiguration::RetrieveViaModule(HWND owner, RetrievalResult& result) {
    const auto answers = std::make_unique<DeviceInformationRecord>();
    DevCommServices services;
    DeviceQueryPlan plan = ConfigurationPlan(context_.productClass(), MailboxCount());
    DeviceQueryStatus status;
    const bool fetched =
        FetchDeviceConfigurationViaModule(services, *answers, plan, context_.printer(), context_.printerName(), status);
    result = {static_cast<int32_t>(status.code), static_cast<uint32_t>(status.deviceError)};
    if (!fetched) {
        if (result.succeeded()) result.deviceCode = kNoModelName;
        return false;
    }
    // Looked at after the fetch. A calibration that does not arrive shows its own message there
    // and leaves the retrieval to go on.
    if (plan.syncCalibration) SyncCalibration(owner);
    MediaInformationRecord media;
    // Without its media the device keeps what the driver offers of them.
    if (!GetMediaInformationViaModule(services, media, nullptr, kRetrievalTables, context_.printer(),
                                      context_.printerName(), status) ||
        !IsClean(status)) {
        // Drops whatever part of the media had arrived, as an incomplete answer would be applied
        // as if it were the whole.
        media = {};
    }
    TakeRetrievedAnswers(*answers, media);
    result = {};
    return true;
}

// The common end of both routes, which turns the answers into changes of the device record and the
// printer's data. The general answers go first, because later steps ask the record whether the
// device is a colour one and which functions it hides.
void PCConfiguration::TakeRetrievedAnswers(const DeviceInformationRecord& answers,
                                           const MediaInformationRecord& media) {
    DeviceRecord& device = context_.device();
    SetFieldText(device.modelName, FieldText(answers.modelName));
    ApplyDeviceAnswers(context_.productClass(), answers, media, device, &context_);
    ApplyPaperSizesAndMedia(answers, media, PaperRegionsOf(context_), device);
    // The names go into the members and the printer's data but not into the user's registry key,
    // which is what the second argument holds back.
    TakeMailBoxInfo(&answers, false);
    device.retrievalState = 1;
    // Whether the device takes the access-management add-in is told only by the maker's object over SNMP.
    if (!device.hidden.has(FlagId::AccessManagementAddin)) {
        // The flags start at zero, so that a walk which brings nothing cannot leave a stray bit
        // that reads as support.
        SnmpDeviceSummary addIn{.flags = 0};
        const auto address = GetDeviceAddress(context_.printer(), context_.printerName());
        // Each part runs only if the one before it succeeded: no address means no walk, and no
        // walk means that the add-in counts as not taken.
        const bool takesAddIn =
            address && SnmpManager(*address).Walk(SnmpWalkMode::AddIn, addIn) && (addIn.flags & SnmpFlag::AddIn) != 0;
        device.enabled.Assign(FlagId::AccessManagementAddin, takesAddIn);
    }
    TakeColourProfiles(answers);
    // A monochrome device keeps calibration tables for printing, which come along; a colour device has none to give.
    if (!device.hidden.has(FlagId::GetCalibration) || device.enabled.has(FlagId::GetCalibration)) {
        bool calibrated = false;
        // For a colour device nothing is fetched and `calibrated` stays false, which switches the
        // option off.
        if (!device.isColor()) {
            const auto calibration = std::make_unique<DeviceInformationRecord>();
            RetrievalResult fetched{static_cast<int32_t>(DeviceQueryCode::NoAnswer)};
            calibrated = FetchCalibration(*calibration, fetched) && fetched.succeeded();
        }
        device.enabled.Assign(FlagId::GetCalibration, calibrated);
    }
    if (DeviceInfoCache* cache = context_.userData().deviceInfo()) {
        cache->StoreModelNameOrg(AnsiToWide(FieldText(device.modelName)));
        // A device that tells no speeds leaves the stored value as it was, instead of writing
        // zeros over it.
        if (answers.engineSpeeds.size() != 0) cache->StorePrintPagePerMinute(PackEngineSpeeds(answers));
    }
}

// The profiles of the former answer go first, so that none of them outlives a device that no longer has it.
void PCConfiguration::TakeColourProfiles(const DeviceInformationRecord& answers) {
    DeviceRecord& device = context_.device();
    // Colour profiles are kept in two forms: PostScript drivers store blocks with the properties
    // of each profile, the others only a list of names with ids. A device treated as monochrome
    // changes neither.
    if (device.isColor() && !context_.has(FeatureId::SpecialMonochrome)) {
        if (IsPs3Class(context_.productClass())) {
            LoadDeviceIccProfile(answers);
        } else {
            TakeDownloadProfileNames(answers);
        }
    }
    if (!device.hidden.has(FlagId::DownloadCustomProfile)) {
        // Only a colour device of the Rovk family takes custom profiles; the driver knows of no other models that do.
        const bool rovk = device.isColor() && !context_.has(FeatureId::SpecialMonochrome) && HasRovkController(answers);
        device.enabled.Assign(FlagId::DownloadCustomProfile, rovk);
    }
    DeleteCustomDownloadProfileList();
    // The option has just been settled above, so it decides from the new answer. Since the former
    // list is already deleted, a device without the option ends with none.
    if (device.enabled.has(FlagId::DownloadCustomProfile)) SaveCustomDownloadProfileList(answers);
    if (IsPs3Class(context_.productClass())) {
        // The list is cleared first because SaveInnerProfileList writes nothing when the answer
        // has no suitable profile.
        ClearInnerProfileList();
        SaveInnerProfileList(answers);
    }
}

bool PCConfiguration::FetchPaperSourceInfo(DeviceQueryStatus& status) {
    TraceScope trace;
    // USB and UseBidi lead to the channel here. This is a different condition from IsBidiRoute, so
    // one device can have its trays asked over the channel and its media through the module.
    if (context_.has(FeatureId::UseBidi) || IsPrinterOnUsbPort(context_)) {
        PCBidiMgr* const manager = EnsureBidiManager();
        // `status` is left as the caller made it, which is why RefreshPaperSourceInfo starts it at
        // NoAnswer.
        if (manager == nullptr) return trace.Result(false);
        PCBidiMgr& bidi = *manager;
        bidi.ClearDeviceInformation();
        DeviceInformationRecord* record = bidi.GetDeviceInformation(status, kPaperSourcePaths);
        if (record == nullptr) return trace.Result(false);
        // Adds the trays' names to the same record, so it must run after the query that fetched
        // the record and before the record is applied.
        bidi.RunExecuteMethods(ExecuteMethodGroup::TrayNames, {}, {.record = record});
        ApplyTrayInformation(context_, *record, context_.device());
        bidi.ClearDeviceInformation();
        return trace.Result(true);
    }
    const auto record = std::make_unique<DeviceInformationRecord>();
    DevCommServices services;
    // This is the name from the driver's data file, not the one that the device reported.
    const std::string model = WideToAnsi(context_.driverData().modelName);
    if (!GetPaperSourceInfoViaModule(services, *record, PaperSourcePlan(), context_.printer(), context_.printerName(),
                                     model, 0, status)) {
        return trace.Result(false);
    }
    ApplyTrayInformation(context_, *record, context_.device());
    return trace.Result(true);
}

bool PCConfiguration::RefreshPaperSourceInfo(HWND owner, bool confirm) {
    TraceScope trace;
    // Without a window nothing is asked, so a retrieval that runs without one leaves the trays as
    // they were.
    if (owner == nullptr) return trace.Result(false);
    if (confirm) {
        MessageBeep(MB_ICONASTERISK);
        if (ShowMessage(context_, owner, MessageId::ConfirmGetDeviceStatus) == IDNO) return trace.Result(false);
    }
    const WaitCursor cursor(owner);
    RetrievalResult result{static_cast<int32_t>(DeviceQueryCode::NoAnswer)};
    DeviceQueryStatus status{DeviceQueryCode::NoAnswer};
    if (FetchPaperSourceInfo(status)) {
        DeviceRecord& device = context_.device();
        // One time goes into both the device record and the store, so that stored rows can be
        // matched with the record they came from.
        GetSystemTime(&device.sourceInfoTime);
        const bool stored = WritePaperSourceInfoStore(device.sourceInfo, device.sourceInfoTime);
        // The device answered but its rows could not be kept; this is reported as an error, since
        // the next reader would not find them.
        result = {stored ? 0 : static_cast<int32_t>(DeviceQueryCode::BadArgument), 0};
    } else {
        result = {static_cast<int32_t>(status.code), static_cast<uint32_t>(status.deviceError)};
    }
    // A silent refresh returns false even when it worked, so the value means something only with
    // `confirm`. The effect is to be read from the device record.
    if (!confirm) return trace.Result(false);
    return trace.Result(ShowDeviceResultMessage(owner, result));
}

// Fetches the device's media list and lets everything that depends on it follow: the stored list,
// the trays, the weights, the media library and the cached rows. The query comes before any
// change, so a device that does not answer leaves all of them alone. Messages are shown only in
// interactive mode with `confirm`; otherwise the return value tells whether the list was kept.
bool PCConfiguration::GetDeviceMediaInformation(HWND owner, std::optional<std::wstring_view> portName,
                                                MediaFetchMode mode, bool skipPaperSource, bool confirm) {
    TraceScope trace;
    const bool interactive = mode == MediaFetchMode::Interactive && confirm;
    if (interactive) {
        if (owner != nullptr) MessageBeep(MB_ICONASTERISK);
        if (ShowMessage(context_, owner, MessageId::ConfirmGetDeviceStatus) == IDNO) return trace.Result(false);
    }
    const WaitCursor cursor(owner);
    const std::optional<std::wstring> name = MediaQueryName(owner, portName, context_.printerName());
    if (!name) return trace.Result(false);
    RetrievalResult result{static_cast<int32_t>(DeviceQueryCode::NoAnswer)};
    const auto media = std::make_unique<MediaInformationRecord>();
    const auto trays = std::make_unique<CappedList<UnitDescription, 16>>();
    // The trays are always handed over here, but they are used further on only with the
    // TrayDescriptions feature.
    if (!QueryDeviceMedia(MediaQuery::All, *name, *media, trays.get(), result)) {
        // The failure is reported only to a user who started the fetch; the value is false in a
        // silent one.
        return trace.Result(interactive && ShowDeviceResultMessage(owner, result));
    }

    DeviceRecord& device = context_.device();
    MediaCatalog(context_).ForgetDeviceMedia();
    // The trays' media go onto the rows that the user sees, which a former refresh may have kept only in the user's
    // copy: the printer's record is stored by administrators alone. Else the stamp below would hide that copy and the
    // rows written back would be the record's.
    const TrayStatusRows seen = ReadTrayStatus(context_.core(), device);
    std::ranges::copy(seen, std::begin(device.sourceInfo));
    if (!skipPaperSource) {
        DeviceQueryStatus status;
        // The outcome is not looked at: if the trays do not answer, the rows copied above remain,
        // and the media are still applied to them.
        FetchPaperSourceInfo(status);
    }
    GetSystemTime(&device.sourceInfoTime);
    const bool described = context_.has(FeatureId::TrayDescriptions);
    // Has to follow the refresh of the trays, because the media of the trays are written into the
    // rows that it fills.
    const bool kept = DecodeMediaInfo(*this, ChooseMediaAnswerVersion(*media), *media,
                                      described ? trays.get() : nullptr, device, mode);
    // Besides storing the weights this forgets the cached media, so that rows read since the first
    // call to ForgetDeviceMedia are dropped as well.
    TakeMediaWeights(*media);
    SettleMediaLibrary(*media, mode, skipPaperSource);
    // A silent fetch sets this back to false, so a change noted earlier and not yet taken is
    // dropped by it.
    mediaListChanged_ = mode == MediaFetchMode::Interactive;
    // A list that could not be kept is not reported as fetched: the former one stays in its store.
    result = {kept ? 0 : static_cast<int32_t>(DeviceQueryCode::BadArgument), 0};
    if (interactive) return trace.Result(ShowDeviceResultMessage(owner, result));
    return trace.Result(kept);
}

// Fetches the weights alone, for devices whose media list is not otherwise read. Nothing is shown
// and nothing returned; on failure the former weights stay.
void PCConfiguration::RefreshMediaWeights(HWND owner, std::optional<std::wstring_view> portName) {
    TraceScope trace;
    const WaitCursor cursor(owner);
    const std::optional<std::wstring> name = MediaQueryName(owner, portName, context_.printerName());
    if (!name) {
        trace.Result(false);
        return;
    }
    RetrievalResult result{static_cast<int32_t>(DeviceQueryCode::NoAnswer)};
    const auto media = std::make_unique<MediaInformationRecord>();
    if (QueryDeviceMedia(MediaQuery::WeightsOnly, *name, *media, nullptr, result)) TakeMediaWeights(*media);
    trace.Result(result.succeeded());
}

bool PCConfiguration::TakeMediaListChange() {
    // Reading resets the flag, so one change is reported to one caller once.
    return std::exchange(mediaListChanged_, false);
}

// Fills `media`, and `trays` when that is not null, and changes nothing in the device record. The
// channel has one list of media paths, so there `query` makes no difference; through the module it
// limits the tables that are asked for.
bool PCConfiguration::QueryDeviceMedia(MediaQuery query, const std::wstring& name, MediaInformationRecord& media,
                                       CappedList<UnitDescription, 16>* trays, RetrievalResult& result) {
    DeviceQueryStatus status;
    if (IsBidiRoute()) {
        PCBidiMgr* const manager = EnsureBidiManager();
        if (manager == nullptr) return false;
        PCBidiMgr& bidi = *manager;
        bidi.ClearDeviceInformation();
        bidi.ClearMediaInformation();
        if (trays != nullptr) {
            const std::wstring_view trayPaths[] = {kTrayInfoPath};
            const DeviceInformationRecord* record = bidi.GetDeviceInformation(status, trayPaths);
            if (record == nullptr) {
                result = {static_cast<int32_t>(status.code), 0};
                return false;
            }
            *trays = record->trays;
        }
        const MediaInformationRecord* answer = bidi.GetMediaInformation(status, kMediaPaths);
        result = {static_cast<int32_t>(status.code), 0};
        // Copied before the manager is cleared; afterwards `answer` serves only to tell whether
        // there was one.
        if (answer != nullptr) media = *answer;
        bidi.ClearDeviceInformation();
        bidi.ClearMediaInformation();
        return answer != nullptr && result.succeeded();
    }

    DevCommServices services;
    std::vector<ListedAttribute> tables;
    for (const quor::AttributePath& table :
         query == MediaQuery::All ? std::span(quor::kMediaAttributes) : kMediaWeightAttributes) {
        tables.push_back({quor::kTrayObject, table.attribute});
    }
    const bool fetched =
        GetMediaInformationViaModule(services, media, context_.has(FeatureId::TrayDescriptions) ? trays : nullptr,
                                     tables, context_.printer(), name, status);
    result = {static_cast<int32_t>(status.code), static_cast<uint32_t>(status.deviceError)};
    return fetched && result.succeeded();
}

void PCConfiguration::TakeMediaWeights(const MediaInformationRecord& media) {
    DeviceRecord& device = context_.device();
    // The time is set before the weights are stored under it. MediaCatalog hands the same field to
    // the store when it reads them back, so a different time there would make the weights look out
    // of date.
    GetSystemTime(&device.resetTime);
    const BuiltInMediaWeights weights = TakeDeviceMediaWeights(media, device);
    const DeviceMediaStore store(context_.printer(), context_.driverData().pdl.code, context_.printerName());
    store.StoreGsmList(weights, device.resetTime);
    // Weights cached before the new ones were stored would otherwise go on being served.
    MediaCatalog(context_).ForgetDeviceMedia();
}

// Decides whether the device has a media library and which media it offers. The paper types are
// settled first, because the set of enabled media is rebuilt from the record afterwards.
void PCConfiguration::SettleMediaLibrary(const MediaInformationRecord& media, MediaFetchMode mode,
                                         bool skipPaperSource) {
    DeviceRecord& device = context_.device();
    const bool anyMedia = !media.mediaInfo.empty() || !media.mediaInfo1_2.empty() || !media.mediaInfo1_3.empty();
    // A device that reports media of its own has a media library, which replaces the paper names.
    if (mode == MediaFetchMode::Retrieval && !skipPaperSource && anyMedia && !device.hidden.has(FlagId::MediaLibrary) &&
        !device.enabled.has(FlagId::MediaLibrary)) {
        device.enabled.Set(FlagId::MediaLibrary);
        // The two options exclude each other, but a hidden one is not touched.
        if (!device.hidden.has(FlagId::PaperName)) device.enabled.Clear(FlagId::PaperName);
    }
    if (context_.has(FeatureId::NoMediaLibrary)) return;
    if (device.isSfp()) {
        // Tracing paper is offered to every single-function device, vellum 2 only when the locale
        // text is not the overseas one.
        if (!MatchesResourceString(context_.core(), text::OverseasLocale)) device.paperTypes[kVellum2Slot].on = 1;
        device.paperTypes[kTracingSlot].on = 1;
    }
    RebuildEnabledMedia(device, device.enabledMedia);
    // A silent retrieval does not save the availability, since its caller puts the user's former
    // set back afterwards.
    if (mode == MediaFetchMode::Interactive) {
        const DeviceMediaStore store(context_.printer(), context_.driverData().pdl.code, context_.printerName());
        store.SaveMediaAvailability(device, CacheCounter::Create);
    }
}

bool PCConfiguration::WritePaperSourceInfoStore(std::span<const TrayStatus> rows, const SYSTEMTIME& stamp) const {
    const auto path = BuildPdlKeyPath(context_.driverData().pdl.code, context_.printerName(), tray_cache::kSubKey);
    if (!path) return false;
    const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, *path);
    if (!key) return false;
    // Both former values go first, so that a write which fails halfway cannot pair the new time
    // with old rows.
    key.DeleteValue(tray_cache::kTime);
    key.DeleteValue(tray_cache::kRows);
    // Both are written whatever becomes of the first; a reader takes the rows only with a time that is current.
    const bool stamped = key.WriteBinary(tray_cache::kTime, BytesOf(stamp));
    // The write stands first in the expression so that it takes place even when the time could not
    // be written; true needs both.
    return key.WriteBinary(tray_cache::kRows, std::as_bytes(rows)) && stamped;
}

// Reads the forms into the caller's record. Over the channel the model name is asked first to see
// that the device answers; through the module the whole configuration is fetched and the forms
// follow. One of two messages is always shown, and the value returned matches it.
bool PCConfiguration::GetDeviceFormInformation(HWND owner, DeviceInformationRecord& record) {
    TraceScope trace;
    RetrievalResult result{static_cast<int32_t>(DeviceQueryCode::NoAnswer)};
    DeviceQueryStatus status;
    const bool bidiRoute = IsBidiRoute();
    if (PCBidiMgr* const manager = bidiRoute ? EnsureBidiManager() : nullptr) {
        PCBidiMgr& bidi = *manager;
        bidi.ClearDeviceInformation();
        const std::wstring_view modelPath[] = {kModelNamePath};
        DeviceInformationRecord* answers = bidi.GetDeviceInformation(status, modelPath);
        result = {static_cast<int32_t>(status.code), 0};
        if (answers != nullptr && FieldText(answers->modelName).empty()) {
            result.deviceCode = kNoModelName;
        } else if (answers != nullptr) {
            // The forms and the image types of their files are read into the manager's answer, which is handed over
            // whole and cleared below.
            const bool forms = SUCCEEDED(bidi.GetFormInformation(*answers));
            // Leaves the manager's record emptied of its contents, so the manager must be cleared
            // before its next use, as happens below in every case.
            if (forms) record = std::move(*answers);
            result = {forms ? 0 : static_cast<int32_t>(DeviceQueryCode::BadArgument), 0};
        }
        bidi.ClearDeviceInformation();
    } else if (bidiRoute) {
        result.status = static_cast<int32_t>(DeviceQueryCode::BadArgument);
    } else {
        // Everything that the device reports, and then its forms.
        DevCommServices services;
        DeviceQueryPlan plan = ConfigurationPlan(context_.productClass(), MailboxCount());
        const bool fetched = FetchDeviceConfigurationViaModule(services, record, plan, context_.printer(),
                                                               context_.printerName(), status);
        // Forms are asked for only after the configuration arrived. The status is then that of the
        // second query, so a failure to read the forms is what gets reported.
        if (fetched) FetchFormsViaModule(services, record, context_.printer(), context_.printerName(), status);
        result = {static_cast<int32_t>(status.code), static_cast<uint32_t>(status.deviceError)};
        if (!fetched && result.succeeded()) result.deviceCode = kNoModelName;
    }
    // Read as a signed number, a device code with its top bit set is negative and means failure:
    // kNoModelName and 0xC0988036 fail, 0 passes. A positive status passes as well.
    if (result.status >= 0 && static_cast<int32_t>(result.deviceCode) >= 0) {
        ShowMessage(context_, owner, MessageId::DeviceStatusReceived);
        return trace.Result(true);
    }
    // The drivers whose overlays are forms on the device say so.
    const PdlCode pdl = context_.driverData().pdl.code;
    const bool overlays =
        pdl == PdlCode::Pcl5e || pdl == PdlCode::Pcl5c || pdl == PdlCode::Pcl6 || pdl == PdlCode::PostScript3;
    ShowMessage(context_, owner, overlays ? MessageId::OverlayFormsNotReceived : MessageId::FormsNotReceived);
    return trace.Result(false);
}

// A USB device that is not known is refused before the user is asked to confirm, as it could not
// be queried anyway.
bool PCConfiguration::GetCalibrationData(HWND owner) {
    TraceScope trace;
    if (IsUnknownUsbDevice()) {
        ShowMessage(context_, owner, MessageId::UnknownUsbDevice, context_.text(text::DeviceQueryFailedMessage));
        return trace.Result(false);
    }
    if (owner != nullptr) MessageBeep(MB_ICONASTERISK);
    if (ShowMessage(context_, owner, MessageId::ConfirmGetDeviceStatus) == IDNO) return trace.Result(false);
    const WaitCursor cursor(owner);
    RetrievalResult result{static_cast<int32_t>(DeviceQueryCode::NoAnswer)};
    const auto record = std::make_unique<DeviceInformationRecord>();
    // The return value can be left aside because `result` carries the outcome, and the message is
    // made from it.
    FetchCalibration(*record, result);
    return trace.Result(ShowDeviceResultMessage(owner, result));
}

// Reads the list of entries, selects the tables that suit the driver, fetches those and stores
// them. The boolean tells whether the tables were stored; `result` holds the reason if not.
bool PCConfiguration::FetchCalibration(DeviceInformationRecord& record, RetrievalResult& result) {
    if (!IsBidiRoute()) return FetchCalibrationViaModule(record, result);
    // The manager comes with the apartment that the channel's calls run in.
    if (EnsureBidiManager() == nullptr) return false;
    DeviceQueryStatus status;
    const std::wstring& printerName = context_.printerName();
    // The language monitor of a USB port is told the way to reach the device first. A monitor that does not know the
    // attribute keeps its way, and the calibration is asked all the same.
    if (IsPrinterOnUsbPort(context_)) {
        static_cast<void>(WriteUsbInterfaceProtocol(printerName, L"usbprint", apartment_ && apartment_->usable()));
    }
    if (!GetCalibrationEntriesViaBidi(record, status, printerName)) {
        result = {static_cast<int32_t>(status.code), 0};
        return false;
    }
    // The former tables are deleted only once the device has answered, so a device that cannot be
    // reached does not cost the user what was stored.
    DeleteCalibrationStore(context_.printer(), printerName);
    const std::vector<uint32_t> selected = SelectCalibrationTables(record, context_.has(FeatureId::Calibration600Dpi));
    // An empty selection is no error: there is nothing to fetch, and the store is written with an
    // empty choice.
    if (!selected.empty() && !GetCalibrationLutsViaBidi(record, selected, status, printerName)) {
        result = {static_cast<int32_t>(status.code), 0};
        return false;
    }
    const bool stored =
        StoreCalibrationPatterns(context_.printer(), printerName, record, selected, context_.device().isColor());
    result = {stored ? 0 : static_cast<int32_t>(DeviceQueryCode::BadArgument), 0};
    return stored;
}

bool PCConfiguration::SyncCalibration(HWND owner) {
    TraceScope trace;
    const auto record = std::make_unique<DeviceInformationRecord>();
    DeviceQueryStatus status;
    bool synced = false;
    // The port's language monitor keeps the tables of a device that is not asked over USB. No product offers that
    // feature yet, and a printer on a USB port is asked over the bidirectional channel, which fetches a monochrome
    // device's calibration whole after its retrieval; so this branch waits for such a product.
    if (context_.has(FeatureId::NoQueryOverUsb) && IsPrinterOnUsbPort(context_)) {
        LanguageMonitorSession session;
        // The session has to be open before it can be asked, which the order of the two operands
        // ensures; a failed opening leaves `synced` false.
        synced = session.Open(context_.printerName(), status) && SyncCalibrationViaModule(session, *record, status);
    } else {
        DevCommServices services;
        DeviceInfoConnection connection(services);
        synced = connection.Open(context_.printer(), context_.printerName(), status) &&
                 SyncCalibrationViaDeviceLibrary(connection, *record, status);
    }
    if (!synced) ShowMessage(context_, owner, MessageId::CalibrationNotReceived);
    return trace.Result(synced);
}

// Compares the device's entries with what is stored and fetches tables only when they are out of
// date. True also means that nothing had to be done, so it does not say that tables were written.
bool PCConfiguration::SyncCalibrationViaDeviceLibrary(const DeviceInfoConnection& connection,
                                                      DeviceInformationRecord& record, DeviceQueryStatus& status) {
    // Where the entries are read with their data lists, the stored state is not compared: only whether the device
    // has calibrated itself decides.
    const bool withDataLists = context_.has(FeatureId::CalibrationWithDataLists);
    const bool read = withDataLists ? GetCalibrationEntriesViaModule(connection, record, status)
                                    : ListCalibrationEntriesViaModule(connection, record, status);
    if (!read) return false;
    // Runs before the question of need, so printing's slots follow the device even when no table
    // has to be fetched.
    if (withDataLists) TakeCalibrationSlots(record.calibrations);
    const bool needed =
        withDataLists ? IsCalibrationEntryChanged(record.calibrations) : IsCalibrationSyncNeeded(record);
    if (!needed) return true;
    const CalibrationEntry* main = FindCalibrationEntry(record.calibrations, kSyncedCalibrationType, kMainSubtype);
    const CalibrationEntry* companion =
        FindCalibrationEntry(record.calibrations, kSyncedCalibrationType,
                             CompanionSubtype(GetClassCalibrationKind(context_.productClass())));
    // The tables are of use only as a pair, so nothing is fetched or deleted while one half is
    // missing.
    if (main == nullptr || companion == nullptr) return false;
    // Main first and companion second. The tables arrive in this order, and
    // TakeCalibrationSlotsWithTables relies on it.
    const uint32_t ids[] = {main->objectId, companion->objectId};
    if (!GetCalibrationLutsViaModule(connection, record, ids, status)) return false;
    if (withDataLists) TakeCalibrationSlotsWithTables(record);
    return StoreSyncedCalibration(record, ids);
}

bool PCConfiguration::SyncCalibrationViaModule(const LanguageMonitorSession& session, DeviceInformationRecord& record,
                                               DeviceQueryStatus& status) {
    // Clean is asked for as well as success, because a partial list of times could make an
    // outdated table look current.
    if (!GetCalibrationTimesViaLanguageMonitor(session, record, status) || !IsClean(status)) return false;
    if (!IsCalibrationSyncNeeded(record)) return true;
    // One fixed list names the tables both for fetching and for storing, so the two cannot
    // disagree. The store is touched only if the fetch succeeded.
    return GetCalibrationLutsViaLanguageMonitor(session, record, kLanguageMonitorCalibrations, status) &&
           StoreSyncedCalibration(record, kLanguageMonitorCalibrations);
}

void PCConfiguration::TakeCalibrationSlots(std::span<const CalibrationEntry> entries) {
    // Filled aside and taken over only when complete, so a failed attempt leaves the former slots
    // whole.
    CalibrationSlots slots{};
    if (FillCalibrationSlotsByKind(slots, entries, GetClassCalibrationKind(context_.productClass()))) {
        calibrationSlots_ = slots;
    }
}

void PCConfiguration::TakeCalibrationSlotsWithTables(const DeviceInformationRecord& record) {
    const CalibrationKind kind = GetClassCalibrationKind(context_.productClass());
    const CalibrationEntry* main = FindCalibrationEntry(record.calibrations, kSlotCalibrationType, kMainSubtype);
    const CalibrationEntry* companion =
        FindCalibrationEntry(record.calibrations, kSlotCalibrationType, CompanionSubtype(kind));
    // Without both entries the slots that TakeCalibrationSlots has set remain in use, without
    // their tables.
    if (main == nullptr || companion == nullptr) return;
    // The tables were fetched main first, then the companion, and go with the slots in that order.
    CalibrationSlots slots{};
    if (FillCalibrationSlotsWithData(slots, record.calibrationLuts, kind, *main, *companion)) {
        calibrationSlots_ = std::move(slots);
    }
}

bool PCConfiguration::IsCalibrationSyncNeeded(const DeviceInformationRecord& record) const {
    // Tables stored from an earlier state are replaced only once the device has calibrated itself since.
    return IsCalibrationUpdateNeeded(context_.printer(), context_.printerName(), record.calibrations) &&
           IsCalibrationEntryChanged(record.calibrations);
}

bool PCConfiguration::StoreSyncedCalibration(const DeviceInformationRecord& record,
                                             std::span<const uint32_t> objectIds) {
    // The store is replaced as a whole, so that tables of another selection do not remain beside
    // the new ones. Callers have fetched the new tables before they come here.
    DeleteCalibrationStore(context_.printer(), context_.printerName());
    return StoreCalibrationPatterns(context_.printer(), context_.printerName(), record, objectIds,
                                    context_.device().isColor());
}

// Opening, listing, selecting and fetching share one connection. A failure in any of them ends
// with the status of the step that failed, and nothing new is stored.
bool PCConfiguration::FetchCalibrationViaModule(DeviceInformationRecord& record, RetrievalResult& result) {
    DevCommServices services;
    DeviceInfoConnection connection(services);
    DeviceQueryStatus status;
    const std::wstring& printerName = context_.printerName();
    const bool fetched =
        connection.Open(context_.printer(), printerName, status) &&
        CollectCalibrationEntriesViaModule(connection, record, context_.printer(), printerName, status);
    // Left empty when the entries did not arrive, so that no selection is made from an incomplete
    // record.
    const std::vector<uint32_t> selected =
        fetched ? SelectCalibrationTables(record, context_.has(FeatureId::Calibration600Dpi)) : std::vector<uint32_t>{};
    // `selected.empty()` is tested first, so the device is not asked for tables when none were
    // chosen.
    if (!fetched || (!selected.empty() && !GetCalibrationLutsViaModule(connection, record, selected, status))) {
        result = {static_cast<int32_t>(status.code), static_cast<uint32_t>(status.deviceError)};
        return false;
    }
    const bool stored =
        StoreCalibrationPatterns(context_.printer(), printerName, record, selected, context_.device().isColor());
    result = {stored ? 0 : static_cast<int32_t>(DeviceQueryCode::BadArgument), 0};
    return stored;
}

// Asks the device whether the account is valid. False can mean a refusal or a failed query;
// `result` tells the two apart, as it carries a status of its own and starts at NoAnswer.
bool PCConfiguration::VerifyAccountWithDevice(const AccountEntry& account, RetrievalResult& result) {
    TraceScope trace;
    result = {static_cast<int32_t>(DeviceQueryCode::NoAnswer)};
    if (IsUnknownUsbDevice()) return trace.Result(false);
    if (!IsBidiRoute()) return trace.Result(VerifyAccountViaModule(account, result));
    PCBidiMgr* const manager = EnsureBidiManager();
    if (manager == nullptr) return trace.Result(false);
    PCBidiMgr& bidi = *manager;
    const bool secondMethod = context_.has(FeatureId::TqlaSecured);
    // Has to be set before either check below, since it settles how the credentials are presented.
    bidi.SetAuthenticationMethod(secondMethod ? L"method_2" : L"method_1");
    DeviceQueryStatus status;
    const bool valid =
        context_.device().management.has(ManagementMode::User)
            ? bidi.CheckUserPassword(account.userName, account.password, status)
            : bidi.CheckDepartmentIdPin(CredentialText(account.departmentId), CredentialText(account.pin), status);
    result = {static_cast<int32_t>(status.code), 0};
    return trace.Result(valid);
}

bool PCConfiguration::VerifyAccountViaModule(const AccountEntry& account, RetrievalResult& result) {
    DevCommServices services;
    DeviceInfoConnection connection(services);
    DeviceQueryStatus status;
    // Empty while the device has given no verdict, 0 for a refusal, and any other value for a
    // valid account.
    std::optional<uint32_t> verdict;
    if (connection.Open(context_.printer(), context_.printerName(), status)) {
        const auto& modes = context_.device().management;
        const bool users = modes.has(ManagementMode::User);
        if (!context_.has(FeatureId::TqlaSecured)) {
            // This form of the query has room only for a department and its PIN, so for a device
            // that manages users both are sent as 0.
            verdict = CheckDepartmentIdPinViaModule(connection, users ? 0 : account.departmentId,
                                                    users ? 0 : account.pin, status);
        } else if (users) {
            const std::string user = WideToMultiByte(account.userName, CP_UTF8);
            const std::string password = WideToMultiByte(account.password, CP_UTF8);
            // A credential that does not fit is not cut, which would check another one.
            if (user.size() > kLongestModuleUserName || password.size() > kLongestModulePassword) {
                // The error status keeps the result from counting as success, and `verdict` stays
                // empty because the device is not asked.
                status = {DeviceQueryCode::BadArgument, 0, 0};
            } else {
                verdict = CheckUserPasswordViaModule(connection, user, password, status);
            }
        } else {
            // The device must manage departments for the PIN to be part of the check; otherwise
            // the form with the ID alone is used.
            const auto form = modes.has(ManagementMode::Department) ? quor::VerifyForm::DepartmentWithPin
                                                                    : quor::VerifyForm::DepartmentOnly;
            verdict = CheckDepartmentIdPinSecureViaModule(connection, form, account.departmentId, account.pin, status);
        }
    }
    result = {static_cast<int32_t>(status.code), static_cast<uint32_t>(status.deviceError)};
    // Three conditions in turn: there was a verdict, the query had no error, and the verdict is
    // not 0. The first guards the dereference in the last.
    return verdict && result.succeeded() && *verdict != 0;
}

// Looks up the number of a department from the account's text and writes it into `account` only on
// success, so a failed lookup leaves the former number. The unit is checked first, because a
// device without it cannot answer the lookup.
bool PCConfiguration::QueryDepartmentIdViaModule(AccountEntry& account, RetrievalResult& result) {
    DevCommServices services;
    DeviceInfoConnection connection(services);
    DeviceQueryStatus status;
    if (!connection.Open(context_.printer(), context_.printerName(), status)) {
        result = {static_cast<int32_t>(status.code), static_cast<uint32_t>(status.deviceError)};
        return false;
    }
    // The unit-type flag tells whether the device has the unit of kind 4, which looks departments up.
    const quor::AttributeSummary units = services.QueryAttributeSummary(
        status, connection.module(), connection.device(), DevCommServices::SummaryQuery::UnitTypeFlag);
    result = {static_cast<int32_t>(status.code), static_cast<uint32_t>(status.deviceError)};
    if (!result.succeeded()) return false;
    const auto id = PadAccountIdText(account.idText);
    if (units.unitTypeFlag != 1 || !id) {
        // Covers both a device without the unit and an ID of more than 8 characters, which
        // PadAccountIdText refuses. The device code makes this a failure although the query had
        // status 0.
        result.deviceCode = kDepartmentLookupUnsupported;
        return false;
    }
    // The qualifier is needed: inside the class the plain name would find the member function,
    // which takes other arguments.
    const auto department = velmo::QueryDepartmentIdViaModule(connection, *id, status);
    result = {static_cast<int32_t>(status.code), static_cast<uint32_t>(status.deviceError)};
    if (!department) {
        // Without this, a lookup that ran without error but found no department would be reported
        // as a success.
        if (result.succeeded()) result.status = static_cast<int32_t>(DeviceQueryCode::NoAnswer);
        return false;
    }
    account.departmentId = *department;
    return true;
}

// The same lookup over the channel, by way of the optional units and a control method; a device on
// the other route is handed to QueryDepartmentIdViaModule.
bool PCConfiguration::QueryDepartmentId(AccountEntry& account, RetrievalResult& result) {
    TraceScope trace;
    result = {static_cast<int32_t>(DeviceQueryCode::NoAnswer)};
    if (!IsBidiRoute()) return trace.Result(QueryDepartmentIdViaModule(account, result));
    PCBidiMgr* const manager = EnsureBidiManager();
    if (manager == nullptr) return trace.Result(false);
    PCBidiMgr& bidi = *manager;
    bidi.ClearDeviceInformation();
    DeviceQueryStatus status;
    const std::wstring_view paths[] = {kOptionalUnitsPath};
    const DeviceInformationRecord* record = bidi.GetDeviceInformation(status, paths);
    const auto id = PadAccountIdText(account.idText);
    // The record is tested before its units are searched. The unit of kind 4 may have any first
    // number here, unlike the file box unit.
    if (record == nullptr || !HasOptionalUnit(*record, kDepartmentUnit) || !id) {
        result = {static_cast<int32_t>(status.code), kDepartmentLookupUnsupported};
        return trace.Result(false);
    }
    // Starts with the present number, so a method that succeeds without filling the reply leaves
    // the account unchanged.
    DepartmentIdReply reply{account.departmentId};
    const HRESULT asked = bidi.RunExecuteMethods(ExecuteMethodGroup::DepartmentId, *id, {.department = &reply});
    bidi.ClearDeviceInformation();
    // `result` still holds NoAnswer from the start of the function, which is what the caller then
    // reports.
    if (FAILED(asked)) return trace.Result(false);
    account.departmentId = reply.departmentId;
    result = {};
    return trace.Result(true);
}

// Gives a number only when letters are not allowed: "0042" gives 42 and an empty text 0. With
// letters allowed the result just tells whether there is any text, so "A12" gives 1 and an empty
// text 0. In both cases a character that is not permitted gives no value, so callers must test for
// that before using the number.
std::optional<uint32_t> PCConfiguration::ParseAccountId(std::wstring_view text, bool lettersAllowed) {
    uint32_t value = 0;
    for (const wchar_t character : text) {
        const bool digit = character >= L'0' && character <= L'9';
        const bool letter = (character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z');
        if (!digit && !(lettersAllowed && letter)) return std::nullopt;
        if (!lettersAllowed) value = value * 10 + static_cast<uint32_t>(character - L'0');
    }
    return lettersAllowed ? static_cast<uint32_t>(!text.empty()) : value;
}

// Replaces the mailbox names with those in `record`; a null record or one without boxes clears
// them. The new table is built aside and assigned at the end. `store` adds the user's registry key
// to the places written, and it has effect only when boxes did arrive.
void PCConfiguration::TakeMailBoxInfo(const DeviceInformationRecord* record, bool store) {
    mailBoxesFromDevice_ = false;
    MailBoxInfo taken;
    bool named = false;
    if (record != nullptr && !record->fileBoxes.empty()) {
        // No more boxes are read than the table can hold, however many the device lists.
        const auto boxes =
            std::span(record->fileBoxes).first(std::min(record->fileBoxes.size(), MailBoxInfo::kCapacity));
        const uint32_t first = boxes.front().number;
        for (const FileBoxEntry& box : boxes) {
            // Names are placed by the box's own number, so a number beyond the table would write
            // outside it.
            if (box.number >= MailBoxInfo::kCapacity) continue;
            // Proof-print flags count from the first box; one that falls outside the table is not kept.
            if (const uint32_t flag = box.number - first; box.number >= first && flag < MailBoxInfo::kCapacity) {
                // The two tables are indexed differently: if the first box has number 10, box 12
                // has its name at 12 and its flag at 2.
                taken.proofPrint[flag] = box.jobExecutePrint == 3 ? 1 : 0;
            }
            const std::string_view name = FieldText(box.name);
            if (name.empty()) continue;
            // A name that does not fit ends the reading. The boxes read so far are kept for
            // display, but mailBoxesFromDevice_ stays false and nothing is stored, so a partial
            // list does not replace a stored one.
            if (!CopyText(taken.names[box.number], name)) {
                mailBoxes_ = taken;
                mailBoxesNamed_ = named;
                return;
            }
            // The name is kept as the device's bytes, so its character set must be kept under the
            // same index for it to be read later.
            taken.codePages[box.number] = box.nameCode;
            named = true;
        }
    }
    mailBoxes_ = taken;
    mailBoxesNamed_ = named;
    mailBoxesFromDevice_ = record != nullptr && !record->fileBoxes.empty();
    // A device without file boxes leaves none of the former device's in the printer's data either.
    if (DeviceInfoCache* cache = context_.userData().deviceInfo()) cache->StoreMailBoxInfo(mailBoxes_);
    if (!store || !mailBoxesFromDevice_) return;
    // The stamp is set just before writing. LoadStoredMailBoxInfo compares it with the printer's
    // data to find the later of the two.
    GetSystemTime(&mailBoxes_.stamp);
    WriteMailBoxInfoStore(mailBoxes_);
}

// Fetches the mailboxes at the user's request and always shows how it went. The present names are
// replaced only after a successful query.
void PCConfiguration::RefreshMailBoxInfo(HWND owner) {
    TraceScope trace;
    RetrievalResult result{static_cast<int32_t>(DeviceQueryCode::NoAnswer)};
    if (!IsBidiRoute()) {
        const auto record = std::make_unique<DeviceInformationRecord>();
        DevCommServices services;
        DeviceQueryStatus status;
        RefreshFileBoxesViaModule(services, *record, context_.printer(), context_.printerName(), std::nullopt, 0,
                                  status);
        result = {static_cast<int32_t>(status.code), static_cast<uint32_t>(status.deviceError)};
        // The message comes first and its return value decides, so a failed query leaves the names
        // that were loaded before.
        if (ShowDeviceResultMessage(owner, result)) TakeMailBoxInfo(record.get(), true);
        return;
    }
    PCBidiMgr* const manager = EnsureBidiManager();
    if (manager == nullptr) {
        ShowDeviceResultMessage(owner, result);
        return;
    }
    PCBidiMgr& bidi = *manager;
    bidi.ClearDeviceInformation();
    DeviceQueryStatus status;
    const std::wstring_view interrupt[] = {L"\\Printer.Velmo.Qox.Printer.Capability.InterruptPrint_Binary:Data"};
    const DeviceInformationRecord* record = bidi.GetDeviceInformation(status, interrupt);
    // File boxes are asked for only if the device reports the interrupt-print pair. Otherwise the
    // record has no boxes, and taking it below clears the names.
    if (IsInterruptPrintPairPresent(record)) {
        const std::wstring_view boxes[] = {kFileBoxPath};
        record = bidi.GetDeviceInformation(status, boxes);
    }
    result = {static_cast<int32_t>(status.code), 0};
    // The record is still the manager's, so it is taken before the manager is cleared on the next
    // line.
    if (ShowDeviceResultMessage(owner, result) && record != nullptr) TakeMailBoxInfo(record, true);
    bidi.ClearDeviceInformation();
}

/// Every value is written, and the store counts as written only when all of them were.
bool PCConfiguration::SaveCustomDownloadProfileList(const DeviceInformationRecord& record) const {
    // The whole array is written whatever the count; unused places are empty from the initialiser,
    // so the stored value has a fixed size.
    std::array<CustomProfileName, kCustomProfileCapacity> names{};
    size_t count = 0;
    for (const CustomProfileEntry& profile : record.customProfiles) {
        if (profile.codeSet != kDownloadCodeSet || profile.state != kReadyState) continue;
        if (count == names.size()) break;
        SetFieldText(names[count++], ConvertDeviceText(profile.name, DeviceCharset{profile.nameCode}));
    }
    // Without a suitable profile nothing is written and the answer is false. TakeColourProfiles
    // has deleted the former list by then, so no old names remain.
    return count != 0 && context_.printer().SetPrinterDataBinary(kCustomProfileListValue, BytesOf(names));
}

// Brings the stored list of downloaded profiles into line with the device's answer. Names that are
// still offered keep their rows and ids, new ones get free ids, and the rest are dropped.
bool PCConfiguration::TakeDownloadProfileNames(const DeviceInformationRecord& record) const {
    TraceScope trace;
    std::vector<std::wstring> offered;
    for (const auto& [entry, file] : record.iccProfiles) {
        // Only the lowest byte is the option. By the test below 0, 1 and 3 pass, while 2 does not,
        // as it is neither zero nor has bit 0 set.
        const auto option = static_cast<uint8_t>(entry.originalNameSwitch & 0xFF);
        if (entry.usedFlag != kOfferedProfileKind || entry.codeSet != kDownloadCodeSet ||
            entry.colorSpace != kOfferedProfileUsage || entry.resourceState != kResidentProfileType ||
            (option != 0 && (option & 1) == 0)) {
            continue;
        }
        if (offered.size() == kDownloadProfileCapacity) break;
        std::wstring name = ConvertDeviceText(FieldText(entry.name), DeviceCharset{file.nameCodeSet});
        // Cut to the stored field before any comparison. A longer name would otherwise never match
        // its own row and would get a new id at each retrieval.
        name.resize(std::min(name.size(), DownloadProfileRow{}.name.size()));
        // Names are compared after the cut, so two that differ only beyond the field's length
        // become one row.
        if (!name.empty() && std::ranges::find(offered, name) == offered.end()) offered.push_back(std::move(name));
    }

    // The profiles that the user may have chosen keep their ids while the device still has them.
    const Printer& printer = context_.printer();
    std::vector<DownloadProfileRow> rows;
    for (const DownloadProfileRow& row : ReadDownloadProfileRows(printer)) {
        if (std::ranges::find(offered, FieldText(row.name)) != offered.end()) rows.push_back(row);
    }
    for (const std::wstring& name : offered) {
        const bool kept =
            std::ranges::any_of(rows, [&](const DownloadProfileRow& row) { return FieldText(row.name) == name; });
        if (kept) continue;
        // With rows A = 1, B = 2 and C = 3 stored and A, C and D offered, A and C stay as they are
        // and D takes 2, the id that B has left free.
        DownloadProfileRow row{.id = FreeDownloadProfileId(rows)};
        std::ranges::copy(name, row.name.begin());
        rows.push_back(row);
    }
    // An empty list is kept as no value at all, not as a value without bytes.
    if (rows.empty()) return trace.Result(printer.DeletePrinterDataValue(kDownloadProfileNamesValue));
    return trace.Result(printer.SetPrinterDataBinary(kDownloadProfileNamesValue, std::as_bytes(std::span(rows))));
}

// Keeps two blocks in the printer's data: one with every resident profile, and one without those
// that may not be chosen. Both are rewritten on each call, so neither can be left from another
// device.
void PCConfiguration::LoadDeviceIccProfile(const DeviceInformationRecord& record) const {
    TraceScope trace;
    const Printer& printer = context_.printer();
    if (record.iccProfiles.empty()) {
        // A header that counts nothing, cut to its first fields.
        const ByteView none = BytesOf(IccProfileBlockHeader{}).first(4);
        WriteIccProfileBlock(printer, kIccProfileAllSizeValue, kIccProfileAllValue, none, 0);
        WriteIccProfileBlock(printer, kIccProfileSizeValue, kIccProfileValue, none, 0);
        return;
    }
    const Bytes all = BuildIccProfileBlock(record, [](const IccProfileEntry&) { return true; });
    WriteIccProfileBlock(printer, kIccProfileAllSizeValue, kIccProfileAllValue, all, static_cast<uint32_t>(all.size()));
    const Bytes offered = BuildIccProfileBlock(
        record, [](const IccProfileEntry& entry) { return entry.codeSet != kHiddenProfileCodeSet; });
    WriteIccProfileBlock(printer, kIccProfileSizeValue, kIccProfileValue, offered,
                         static_cast<uint32_t>(offered.size()));
}

bool PCConfiguration::SaveInnerProfileList(const DeviceInformationRecord& record) const {
    std::vector<InnerProfileListEntry> rows;
    for (const IccProfile& profile : record.iccProfiles) {
        // Downloaded profiles are kept in lists of their own, so this one leaves them out.
        if (profile.entry.codeSet == kDownloadCodeSet) continue;
        InnerProfileListEntry& row = rows.emplace_back(InnerProfileListEntry{
            .usedFlag = profile.entry.usedFlag,
            .colorSpace = profile.entry.colorSpace,
            .originalNameSwitch = profile.entry.originalNameSwitch,
        });
        // A name that fills its field would be stored without its end.
        if (!SetFieldText(row.name, FieldText(profile.entry.name)) ||
            !SetFieldText(row.innerFileName, FieldText(profile.file.innerFileName))) {
            return false;
        }
    }
    // Leaves the printer's data as it is. The caller has cleared the list before, so the count
    // there stays 0.
    if (rows.empty()) return false;
    const Printer& printer = context_.printer();
    if (!printer.SetPrinterDataBinary(kInnerProfileListValue, std::as_bytes(std::span(rows)))) return false;
    if (printer.SetPrinterDataDword(kInnerProfileCountValue, static_cast<uint32_t>(rows.size()))) return true;
    // A list without a matching count must not remain, so the rows just written are removed again.
    printer.DeletePrinterDataValue(kInnerProfileListValue);
    return false;
}

bool PCConfiguration::WriteMailBoxInfoStore(const MailBoxInfo& info) const {
    const auto path = BuildPdlKeyPath(context_.driverData().pdl.code, context_.printerName(), kMailBoxKey);
    if (!path) return false;
    const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, *path);
    if (!key) return false;
    // All four values go first, so that a write which fails later cannot leave an old value beside
    // new ones under the new stamp.
    for (const ZStringView name : {kBoxName, kProofPrint, kBoxTimeStamp, kBoxNameStringCode}) key.DeleteValue(name);

    // The same size that LoadStoredMailBoxInfo reads back; names beyond the device type's
    // mailboxes are not stored.
    const ByteView names = std::as_bytes(std::span(info.names)).first(StoredMailBoxNameSize());
    bool written = key.WriteBinary(kBoxTimeStamp, BytesOf(info.stamp));
    // The write stands before `written` in the expression, so each value is attempted even after
    // an earlier one failed. The result is true only if all four were written.
    written = key.WriteBinary(kBoxName, names) && written;
    written = key.WriteBinary(kProofPrint, BytesOf(info.proofPrint)) && written;
    written = key.WriteBinary(kBoxNameStringCode, BytesOf(info.codePages)) && written;
    return written;
}

}  // namespace velmo
