#pragma once

// What kind of device it is and which units are installed: the values and bits of the device record's small fields.

#include <cstdint>

namespace velmo {

// A stored record may hold other numbers in these three; it is then neither of the two.
enum class SizeClass : uint8_t { A3 = 0, A4 = 1 };
enum class ColorClass : uint8_t { Color = 0, Mono = 1 };
enum class DeviceKind : uint8_t { Mfp = 0, Sfp = 1 };

/// A family of device types; the built-in ones are 1 to 14.
enum class DeviceCategory : uint8_t {
    None = 0,
    Generic = 1,
    Printer = 2,
    HighVolumeMfp = 3,
    OfficeMfp = 4,
    Press = 5,
    Controller = 7,  // devices that are driven through an external controller
    CompactMfp = 8,
    Default = 9,
    TessaroDefault = 10,
    KrvDlDefault = 11,
    LaterOfficeMfp = 14,  // shown as more of OfficeMfp
    Imported = 99,        // the record came from a device type file
};

/// How many drawers a device has whose feed units are not described one by one.
enum class DrawerOption : uint32_t {
    EnvelopeInDrawer1 = 0x4,
    One = 0x80,
    Two = 0x100,
    Three = 0x200,
    Four = 0x400,
    FiveOrMore = 0x2000,
};

enum class Finishing : uint32_t {
    Staple = 0x800,
    ForeTrimmer = 0x1000,
    TopBottomTrimmer = 0x2000,
    PerfectBinding = 0x4000,
    Fold = 0x10000,
    SaddleStitch = 0x80000,
    Punch = 0x8000000,
    EcoStaple = 0x10000000,
};

/// The folds of the fold unit. Each better unit has the folds of the simpler ones.
enum class FoldKind : uint32_t {
    Z = 0x04,
    C = 0x08,
    Half = 0x20,
    Accordion = 0x40,
    Four = 0x80,
};

enum class PunchKind : uint32_t {
    TwoHoles = 0x1,
    TwoOrThreeHoles = 0x2,
    TwoOrFourHoles = 0x4,  // French
    FourHoles = 0x8,       // Swedish
    ProPuncher = 0x10,     // a unit of its own with exchangeable dies
};

enum class DeviceFunction : uint32_t {
    Duplex = 0x1,
    SecureWatermark = 0x20,  // "secure-printing-function-of-device" in type files
    SetUserInformation = 0x400,
    DeviceMediaInTray = 0x800,  // a tray holds one of the device's own media
    StoreOnly = 0x100,          // every job goes to a mailbox
    ConfirmUserName = 0x8000,
    FixNameConfirmation = 0x10000,
    OnlyLoadedPaper = 0x80000,  // offer only the media that are in the trays
    Shift = 0x200000,
    TypeChosenByHand = 0x1000000,  // else the device is asked for its model
};

/// Switches that earlier drivers stored and that are still honoured.
enum class LegacyOption : uint32_t {
    LocalStandardSizes = 0x4,  // 8K and 16K count as regional sizes
    ReducedCommandValue = 0x200000,
};

enum class MediaOption : uint32_t {
    InsertedSheetsPerPage = 0x10,
    TabPaperPerSource = 0x20,
    InsertBeforeFirstPage = 0x400,
    MediaListChanged = 0x800,  // the device's media list was fetched anew; cached copies are out of date
};

enum class DeviceLocale : uint32_t { Japan = 0x80000000 };

/// How the version of the last imported type file compared with the driver's.
enum class TypeFileAge : uint32_t { Unknown = 0, Same = 1, Newer = 2, Older = 4 };

}  // namespace velmo
