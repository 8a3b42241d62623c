#pragma once

// The objects and attributes of the device-information module that the driver asks for, and the lists of the
// bidirectional channel that hold the same entries.

#include <cstdint>
#include <string_view>

namespace velmo::quor {

inline constexpr uint32_t kDeviceObject = 101;
inline constexpr uint32_t kPrinterObject = 501;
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

/// The paper sizes that the device supports: a table of the printer object, whose rows are the entries of this list
/// of the bidirectional channel.
inline constexpr uint16_t kMediumSupportAttribute = 2062;
inline constexpr std::wstring_view kMediumSupportList =
    L"\\Printer.Velmo.Qox.Media.MediumSupportInfo.MediumSupportInfoEntry";

/// A table of the tray object, and the value of the bidirectional channel that holds the same rows.
struct AttributePath {
    uint16_t attribute;
    std::wstring_view path;
};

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
/// The objects of category 603, which only the module lists; the channel has no list of them.
inline constexpr std::wstring_view kCategory603List = L"\\Printer.Velmo.Qox.Device.Category603.Category603Entry";

inline constexpr uint32_t kMaxListEntries = 10'000;
inline constexpr ObjectCategory kFileBoxes{1002, 4033, kFileBoxList, 100};
inline constexpr ObjectCategory kForms{1015, 4037, kFormList, kMaxListEntries};
inline constexpr ObjectCategory kIccProfiles{1019, 101, kIccProfileList, kMaxListEntries};
inline constexpr ObjectCategory kCustomProfiles{1016, 101, kCustomProfileList, kMaxListEntries};
inline constexpr ObjectCategory kCalibrations{1013, 101, kCalibrationList, kMaxListEntries};
inline constexpr ObjectCategory kCategory603{603, 0, kCategory603List, kMaxListEntries};
inline constexpr ObjectCategory kObjectCategories[] = {kFileBoxes,      kForms,        kIccProfiles,
                                                       kCustomProfiles, kCalibrations, kCategory603};

}  // namespace velmo::quor
