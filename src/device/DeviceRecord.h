#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/Flags.h"
#include "base/StoredFields.h"
#include "base/Windows.h"
#include "core/PaperIds.h"
#include "core/ProductClass.h"
#include "core/stores/DeviceOptionBlock.h"
#include "device/DeviceDetails.h"
#include "device/DeviceOptions.h"
#include "device/FlagMask.h"
#include "device/accounts/UserManagement.h"
#include "device/ids/FeatureId.h"
#include "device/ids/FlagId.h"
#include "device/ids/PaperSizeFlag.h"
#include "device/ids/ShownFlagId.h"
#include "device/media/MediaSet.h"
#include "device/media/PaperTypeSlot.h"
#include "device/output/OutputTrays.h"
#include "device/source/FeedUnits.h"

namespace velmo {

/// Whether a tray is held to one paper size. The device reports it with the tray's paper; a user may set it by hand.
enum class TraySize : uint16_t { Unknown = 0, Fixed = 1, NotFixed = 2 };

/// What the device last reported about one of its trays.
struct TrayStatus {
    static constexpr int16_t kLevelUnknown = -2;
    static constexpr int16_t kLevelNotEmpty = -3;

    wchar_t sourceName[34];  // empty in a row that is not in use
    PaperSource source;      // +68
    PaperCode paper;         // +70
    TraySize fixedSize;      // +72
    int16_t level;           // +74: percent
    MediaId media;           // +76: MediaId::NotLoaded ends the rows
    BrandId brand;           // +78
    char trayName[18];       // +80: as the device sends it
    uint8_t reserved[34];
    uint16_t listedByDevice;  // +132: 0 or 1, the state that lists of trays show; 0xFFFF until the device was asked

    constexpr MediaChoice medium() const { return {brand, media}; }
};

constexpr size_t kTrayStatusCount = 15;
using PaperSourceInfoBlock = TrayStatus[kTrayStatusCount];

/// Each counts up, wrapping round, when the administrator changes what it is named after. A settings record keeps
/// copies, and so learns that it was made for a device that has changed since.
struct ChangeCounters {
    uint8_t sortMethod;  // 3444
    uint8_t sizeClass;   // 3445
    uint8_t colorClass;  // 3446
    uint8_t deviceKind;  // 3447
};

/// How a device type describes itself. Comments give the offset in the device record.
struct DeviceTypeInfo {
    wchar_t displayName[32];   // 3524
    wchar_t description[256];  // 3588
    wchar_t author[32];        // 4100
    wchar_t makeDate[64];      // 4164
    wchar_t specificId[64];    // 4292: the model that the type is meant for
    wchar_t application[32];   // 4420
    int16_t icon;              // 4484
};

enum class PaperRangeUnit : uint32_t { Inch = 0, Millimetre = 1 };

/// The limits of user-defined paper, in 0.1 mm whatever unit they are shown in.
struct UserPaperRange {
    PaperRangeUnit unit;  // 4504
    int32_t minLength;    // 4508
    int32_t maxLength;    // 4512
    int32_t minWidth;     // 4516
    int32_t maxWidth;     // 4520
};

/// The unprintable border of one paper size, in dots at 600 dpi.
struct PaperMargins {
    struct Edges {
        int16_t left;
        int16_t right;
        int16_t top;
        int16_t bottom;
    };

    Edges edges;
    Edges secondEdges;  // only carried, for the rendering side
    PaperCode paper;    // rows are found by this; PaperCode::None in an unused row
};

/// What one source of one feed option takes.
struct PaperSourceEntry {
    uint32_t inUse;  // the used entries come first
    UnitMask unit;
    DeviceSource source;
    uint8_t reserved[3];
    PaperSizeSet sizes;
    MediaSet media;
};

using PaperSizeFlags = FlagMask<PaperSizeFlag, 2>;

/// All that the driver knows about one printer. It is stored in the printer's data byte for byte and read by other
/// driver versions, so nothing here may move; DeviceRecord.cpp asserts the offsets that the comments give.
/// Texts come from storage and may lack their terminator.
struct DeviceRecord {
    static constexpr uint32_t kCurrentStamp = 0x330C;

    uint32_t stamp;                     // 0: the layout; any but the current one must be converted before use
    Flags<DrawerOption> drawers;        // 4
    Flags<Finishing> finishing;         // 8
    Flags<FoldKind> foldKinds;          // 12
    Flags<DeviceFunction> functions;    // 16
    Flags<LegacyOption> legacyOptions;  // 20
    Flags<MediaOption> mediaOptions;    // 24
    uint8_t reserved28[240];
    Flags<PunchKind> punchKinds;  // 268
    Flags<DeviceLocale> locale;   // 272
    wchar_t dieName[14];          // 276: of the die in the professional puncher
    uint32_t unitCapacity;        // 304: the sum that FlagId::DeviceCountPoints depends on
    uint32_t reserved308;
    AccountOptions accounts;    // 312
    UserDefaults userDefaults;  // 544

    MediaSet enabledMedia;            // 1348: the media offered to the user
    uint32_t sourceInfoFetched;       // 1364: 1 once the device has told what is in its trays
    PaperSourceInfoBlock sourceInfo;  // 1368
    SYSTEMTIME sourceInfoTime;        // 3378
    uint8_t reserved3394[2];

    GUID specificationId;           // 3396
    uint32_t specificationVersion;  // 3412: major << 8 | minor
    uint8_t reserved3416[16];
    uint32_t jobEncryptionKinds;       // 3432: bit k - 1 for kind k of the device's first list
    uint32_t jobEncryptionMethods;     // 3436: the same for its second list
    uint32_t retrievalState;           // 3440: of the last query of the device
    ChangeCounters changes;            // 3444
    Flags<ManagementMode> management;  // 3448

    DeviceCategory category;    // 3452: with typeIndex, the device type
    uint8_t holdsImportedType;  // 3453
    uint8_t customized;         // 3454: set up by the customization tool
    char modelName[65];         // 3455: as the device reports it
    ProductClass productClass;  // 3520
    DeviceTypeInfo typeInfo;    // 3524
    SizeClass sizeClass;        // 4486
    ColorClass colorClass;      // 4487
    DeviceKind kind;            // 4488
    uint8_t reserved4489[3];
    uint32_t engineSpeed;        // 4492: pages per minute
    uint32_t autoGetDeviceInfo;  // 4496: not 0 to ask the device when its type is chosen
    SpoolMode spoolMode;         // 4500
    uint8_t reserved4502[2];

    UserPaperRange userPaper;                      // 4504
    PaperSizeFlags paperSizes[64];                 // 4524: in the order of GetPaperCodeList
    PaperMargins margins[64];                      // 5036
    PaperTypeSlot paperTypes[kPaperTypeCapacity];  // 6188: in the order of PaperTypeTable

    FlagMask<FlagId, 16> hidden;      // 11308: details that the administrator cannot change
    FlagMask<FlagId, 16> enabled;     // 11372: details that the device has
    DeviceDetails details;            // 11436
    SecureDotSizes dotSizes;          // 11484
    FlagMask<ShownFlagId, 16> shown;  // 11556: areas of the device settings

    FeedUnits feed;                     // 11620
    PaperSourceEntry paperSources[64];  // 11740

    Flags<OutputTrayBit> shownTrays;      // 14556: what the device type can have
    Flags<OutputTrayBit> installedTrays;  // 14560
    OutputTrayAbility trayAbilities[32];  // 14564: in the order of OutputTrayTable; the last 12 are spare

    uint32_t reserved17124;           // cleared together with the next
    uint32_t sourceInfoEdited;        // 17128: the paper sources were changed by hand since the last fetch
    TypeFileAge typeFileAge;          // 17132
    uint32_t addRegionalSizes;        // 17136
    uint32_t tonerStatusDetail;       // 17140
    uint8_t objectiveDefaultChanges;  // 17144: a change counter for FlagId::ObjectiveDefault2
    uint8_t reserved17145[15];
    uint32_t typeIndex;    // 17160: from 1 within the category; 0 for the category as a whole
    SYSTEMTIME resetTime;  // 17164

    /// Whether the device has a feature under its own product class.
    bool has(FeatureId feature) const;

    /// The punch units, with those that earlier records noted in the word that now holds the locale.
    Flags<PunchKind> punchUnits() const { return punchKinds | Flags<PunchKind>::FromWord(locale.word()); }

    bool isColor() const { return colorClass == ColorClass::Color; }
    bool isMono() const { return colorClass == ColorClass::Mono; }
    bool isMfp() const { return kind == DeviceKind::Mfp; }
    bool isSfp() const { return kind == DeviceKind::Sfp; }
    bool isA4Class() const { return sizeClass == SizeClass::A4; }
};

/// Whether the device has a feature when driven by a driver of `productClass`. Never allocates.
bool IsDeviceFeatureAvailable(ProductClass productClass, const DeviceRecord& device, FeatureId feature);

/// Whether the device shifts stapled sets apart: it has the feature and both a stapler and a shift unit. False without
/// a record.
bool IsFeature12020000OptionSet(ProductClass productClass, const DeviceRecord* device);

/// The record's fields, by which the writers of one printer's options keep each other's changes.
std::span<const StoredField> DeviceRecordFields();

/// The record in a printer's device options; null when the block is too small to hold one.
DeviceRecord* FindDeviceRecord(DeviceOptionBlock& options);
const DeviceRecord* FindDeviceRecord(const DeviceOptionBlock& options);

}  // namespace velmo
