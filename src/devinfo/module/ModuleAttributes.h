#pragma once

// The objects and attributes of the device-information module, and the schema value of the bidirectional channel
// that each of them carries. The module's answers are decoded by the same handlers as the channel's, through these
// paths.

#include <cstdint>
#include <string_view>

namespace velmo::quor {

inline constexpr uint32_t kDeviceObject = 101;
inline constexpr uint32_t kFileBoxObject = 501;
inline constexpr uint32_t kTrayObject = 601;

inline constexpr uint16_t kModelNameAttribute = 1056;
inline constexpr uint16_t kUnicodeSupportAttribute = 1097;
inline constexpr uint16_t kInterruptPrintAttribute = 209;
inline constexpr uint16_t kTrayInfoAttribute = 2150;
inline constexpr uint16_t kMediaStateAttribute = 2152;
inline constexpr uint16_t kDeckNameAttribute = 2315;
inline constexpr uint16_t kComponentStateAttribute = 282;
inline constexpr uint16_t kOptionalUnitsAttribute = 1016;
/// Takes the condition that asks for texts in UTF-16.
inline constexpr uint16_t kDieNameAttribute = 2404;

/// A value of the device that one attribute carries. An attribute that fills several values has a row for each, in
/// the order in which its values come.
struct AttributePath {
    uint16_t attribute;
    std::wstring_view path;
};

inline constexpr AttributePath kDeviceAttributes[] = {
    {kModelNameAttribute, L"\\Printer.Velmo.Qox.Device:DeviceModelName"},
    {115, L"\\Printer.Velmo.Qox.Device:UserManagementLevel"},
    {161, L"\\Printer.Velmo.Qox.Printer.Capability.SecurePrintSupported:Supported"},
    {359, L"\\Printer.Velmo.Qox.Device.UserMustAuthentication:Supported"},
    {1008, L"\\Printer.Velmo.Qox.Device.Locale_Binary:Data"},
    {1082, L"\\Printer.Velmo.Qox.Device.Specification:Data1"},
    {1082, L"\\Printer.Velmo.Qox.Device.Specification:Data2"},
    {1082, L"\\Printer.Velmo.Qox.Device.Specification:Data3"},
    {1082, L"\\Printer.Velmo.Qox.Device.Specification:Data40"},
    {1082, L"\\Printer.Velmo.Qox.Device.Specification:Data41"},
    {1082, L"\\Printer.Velmo.Qox.Device.Specification:Data42"},
    {1082, L"\\Printer.Velmo.Qox.Device.Specification:Data43"},
    {1082, L"\\Printer.Velmo.Qox.Device.Specification:Data44"},
    {1082, L"\\Printer.Velmo.Qox.Device.Specification:Data45"},
    {1082, L"\\Printer.Velmo.Qox.Device.Specification:Data46"},
    {1082, L"\\Printer.Velmo.Qox.Device.Specification:Data47"},
    {1082, L"\\Printer.Velmo.Qox.Device.Specification:Version"},
    {2372, L"\\Printer.Velmo.Qox.Printer.Capability.TrustPrintMode:Mode"},
    {kDieNameAttribute, L"\\Printer.Velmo.Qox.Device.Diename:DieNumber"},
    {kDieNameAttribute, L"\\Printer.Velmo.Qox.Device.Diename:Flag"},
    {kDieNameAttribute, L"\\Printer.Velmo.Qox.Device.Diename:DetailInfo"},
    {kDieNameAttribute, L"\\Printer.Velmo.Qox.Device.Diename.DieName:Code"},
    {kDieNameAttribute, L"\\Printer.Velmo.Qox.Device.Diename.DieName:Count"},
    {kDieNameAttribute, L"\\Printer.Velmo.Qox.Device.Diename.DieName:String"},
    {2462, L"\\Printer.Velmo.Qox.Device:MaxBinder"},
    {2465, L"\\Printer.Velmo.Qox.Printer.Capability.InputTrayByCopiesSupported:Supported"},
    {kComponentStateAttribute, L"\\Printer.Velmo.Qox.Device.ComponentState_Binary:Data"},
    {63, L"\\Printer.Velmo.Qox.Device.JobAttributes_Binary:Data"},
    {64, L"\\Printer.Velmo.Qox.Device.BinderAttributes_Binary:Data"},
    {65, L"\\Printer.Velmo.Qox.Device.DocumentAttributes_Binary:Data"},
    {111, L"\\Printer.Velmo.Qox.Device.ComponentAttributes_Binary:Data"},
    {89, L"\\Printer.Velmo.Qox.Printer.Capability.SecureSchedulePrint_Binary:Data"},
    {2125, L"\\Printer.Velmo.Qox.Printer.Capability.Rotation_Binary:Data"},
    {2106, L"\\Printer.Velmo.Qox.Device.ColorMode_Binary:Data"},
    {kUnicodeSupportAttribute, L"\\Printer.Velmo.Qox.Printer.Capability.UnicodeSupported_Binary:Data"},
    {12513, L"\\Printer.Velmo.Qox.Printer.Capability.ICCProfileUseSupported_Binary:Data"},
    {kInterruptPrintAttribute, L"\\Printer.Velmo.Qox.Printer.Capability.InterruptPrint_Binary:Data"},
    {1098, L"\\Printer.Velmo.Qox.Device.AuthenticationTypeSupported_Binary:Data"},
    {2050, L"\\Printer.Velmo.Qox.Device.OutputsSupported_Binary:Data"},
    {2466, L"\\Printer.Velmo.Qox.Printer.Capability.BiColorExtension_Binary:Data"},
    {2469, L"\\Printer.Velmo.Qox.Printer.Capability.BarcodeAdjustment_Binary:Data"},
    {2470, L"\\Printer.Velmo.Qox.Printer.Capability.BlurryImageCorrection_Binary:Data"},
    {12012, L"\\Printer.Velmo.Qox.Printer.Capability.ColorOutputProfile_Binary:Data"},
    {2157, L"\\Printer.Velmo.Qox.Device.ColorMode2_Binary:Data"},
    {2159, L"\\Printer.Velmo.Qox.Device.FinishingInfo_Binary:Data"},
    {2062, L"\\Printer.Velmo.Qox.Device.MediumSupported_Binary:Data"},
    {kMediaStateAttribute, L"\\Printer.Velmo.Qox.Device.MediaState_Binary:Data"},
    {2234, L"\\Printer.Velmo.Qox.Device.EngineSpeed_Binary:Data"},
    {109, L"\\Printer.Velmo.Qox.Printer.Capability.Resolution_Binary:Data"},
    {2296, L"\\Printer.Velmo.Qox.Printer.Capability.JobEncryptionInfoSupported_Binary:Data"},
    {kTrayInfoAttribute, L"\\Printer.Velmo.Qox.Device.TrayInfo2_Binary:Data"},
    {2153, L"\\Printer.Velmo.Qox.Device.OutputBinInfo2_Binary:Data"},
    {2297, L"\\Printer.Velmo.Qox.Device.FinisherInfo2_Binary:Data"},
    {1016, L"\\Printer.Velmo.Qox.Device.OptionalUnits_Binary:Data"},
    {1050, L"\\Printer.Velmo.Qox.Device.FirmwareVersion_Binary:Data"},
    {kDeckNameAttribute, L"\\Printer.Velmo.Qox.Device.DeckName_Binary:Data"},
    {2321, L"\\Printer.Velmo.Qox.Device.FinishingUnitInfo_Binary:Data"},
    {2463, L"\\Printer.Velmo.Qox.Device.FinishingUnitInfo2_Binary:Data"},
};

/// The module's function attributes: numbers of the device's abilities, each kept as it comes unless it carries one
/// of the values above.
inline constexpr uint16_t kFirstFunctionAttribute = 2000;
inline constexpr uint16_t kLastFunctionAttribute = 2499;

/// The media lists, as tables of the tray object whose rows are the channel's values of that list: the media that
/// the device knows, their weights, and the media in its input bins, each as devices of three ages send them.
inline constexpr AttributePath kMediaAttributes[] = {
    {322, L"\\Printer.Velmo.Qox.Media.MediaInfo_Binary.MediaInfoEntry.0:Data"},
    {2356, L"\\Printer.Velmo.Qox.Media.InputTrayMediaInfo_Binary.InputBinsEntry.0:Data"},
    {342, L"\\Printer.Velmo.Qox.Media.MediaInfo1_2_Binary.MediaInfoEntry.0:Data"},
    {2396, L"\\Printer.Velmo.Qox.Media.InputTrayMediaInfo2_Binary.InputBinsEntry.0:Data"},
    {351, L"\\Printer.Velmo.Qox.Media.MediaInfo1_3_Binary.MediaInfoEntry.0:Data"},
    {2425, L"\\Printer.Velmo.Qox.Media.InputTrayMediaInfo3_Binary.InputBinsEntry.0:Data"},
    {321, L"\\Printer.Velmo.Qox.Media.MediaInfo2_Binary.MediaInfoEntry.0:Data"},
    {341, L"\\Printer.Velmo.Qox.Media.MediaInfo2_2_Binary.MediaInfoEntry.0:Data"},
    {350, L"\\Printer.Velmo.Qox.Media.MediaInfo2_3_Binary.MediaInfoEntry.0:Data"},
};

/// The objects of a category that the module lists, and the list of the channel that holds them.
struct ObjectCategory {
    uint16_t category;
    uint32_t subCode;
    std::wstring_view list;
    uint32_t capacity;  // entries that the driver keeps at most
};

inline constexpr std::wstring_view kFileBoxList = L"\\Printer.Velmo.Qox.FileBox.FileBoxEntry";
inline constexpr std::wstring_view kFormList = L"\\Printer.Velmo.Qox.Resource.Form.FormEntry";
inline constexpr std::wstring_view kIccProfileList = L"\\Printer.Velmo.Qox.Resource.ICCProfile.ICCProfileEntry";
inline constexpr std::wstring_view kCustomProfileList =
    L"\\Printer.Velmo.Qox.Resource.CustomDownloadProfile.CustomProfileEntry";

inline constexpr std::wstring_view kCalibrationList = L"\\Printer.Velmo.Qox.Resource.Calibration.CalibrationEntry";

inline constexpr uint32_t kMaxListEntries = 10'000;
inline constexpr ObjectCategory kFileBoxes{1002, 4033, kFileBoxList, 100};
inline constexpr ObjectCategory kForms{1015, 4037, kFormList, kMaxListEntries};
inline constexpr ObjectCategory kIccProfiles{1019, 101, kIccProfileList, kMaxListEntries};
inline constexpr ObjectCategory kCustomProfiles{1016, 101, kCustomProfileList, kMaxListEntries};
inline constexpr ObjectCategory kCalibrations{1013, 101, kCalibrationList, kMaxListEntries};
inline constexpr ObjectCategory kObjectCategories[] = {kFileBoxes, kForms, kIccProfiles, kCustomProfiles,
                                                       kCalibrations};

/// A property of an entry of a list. An attribute that fills several properties has a row for each, in the order in
/// which its values come; a name's character set comes before the name, which it decodes.
struct EntryAttribute {
    std::wstring_view list;
    uint16_t attribute;
    std::wstring_view property;
};

inline constexpr EntryAttribute kEntryAttributes[] = {
    {kFileBoxList, 10617, L"Number"},
    {kFileBoxList, 10601, L"NameCode"},
    {kFileBoxList, 10601, L"NameString"},
    {kFileBoxList, 10911, L"JobExecutePrint"},
    {kFormList, 11804, L"NameCode"},
    {kFormList, 11804, L"NameString"},
    {kFormList, 11806, L"CreatedDate"},
    {kFormList, 11806, L"CreatedTime"},
    {kFormList, 231, L"FileListHandles"},
    {kFormList, 231, L"ObjectHandle"},
    {kIccProfileList, 12502, L"ICCProfileNameCodeSet"},
    {kIccProfileList, 12502, L"ICCProfileName"},
    {kIccProfileList, 12507, L"UsedFlag"},
    {kIccProfileList, 178, L"CodeSet"},
    {kIccProfileList, 288, L"NameSwitchFlagOriginal"},
    {kIccProfileList, 288, L"NameSwitchFlagGroup"},
    {kIccProfileList, 12506, L"ColorSpace"},
    {kIccProfileList, 179, L"ResourceState"},
    {kIccProfileList, 12508, L"InnerFileNameCodeSet"},
    {kIccProfileList, 12508, L"InnerFileName"},
    {kCustomProfileList, 11918, L"NameCode"},
    {kCustomProfileList, 11918, L"Name"},
    {kCustomProfileList, 179, L"State"},
    {kCustomProfileList, 178, L"CodeSet"},
    {kCalibrationList, 178, L"Kind"},
    {kCalibrationList, 180, L"TimeStamp"},
    {kCalibrationList, 11610, L"Subtype"},
    {kCalibrationList, 11616, L"Resolution"},
    {kCalibrationList, 11617, L"DensityCharacteristic"},
    {kCalibrationList, 11612, L"TargetMediumType"},
    {kCalibrationList, 11618, L"InputDataDepth"},
    {kCalibrationList, 11611, L"OutputDataDepth"},
    {kCalibrationList, 11619, L"HalftoneOutputDataDepth"},
};

}  // namespace velmo::quor
