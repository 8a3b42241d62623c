#pragma once

#include <cstdint>

namespace velmo {

/// An area or control of the device settings, as a bit of `DeviceRecord::shown`. Only what is shown is taken over
/// from the device's answers. Built like a FlagId, but the same number means something else.
enum class ShownFlagId : uint32_t {
    None = 0,  // never set

    DeviceType = 0x00000001,
    NumberOfDrawers = 0x00000002,
    DeckType = 0x00000004,
    InserterType = 0x00000008,
    Finisher = 0x00000010,
    OutputOptions = 0x00000020,
    SizeClass = 0x00000040,  // "device-type1"
    SizeClassA3 = 0x00000080,
    SizeClassA4 = 0x00000100,
    ColorClass = 0x00000200,  // "device-type2"
    ColorClassMono = 0x00000400,
    ColorClassColor = 0x00000800,
    DeviceKind = 0x00001000,  // "device-type3"
    DeviceKindSfp = 0x00002000,
    DeviceKindMfp = 0x00004000,
    SpoolAuto = 0x00008000,
    SpoolAtHost = 0x00010000,
    SpoolDisabled = 0x00020000,
    PaperSourceDetails = 0x00040000,  // the feed units
    FormToTray = 0x00080000,
    OptionalPaperSource = 0x00100000,
    DrawerCount = 0x00200000,
    OnlyLoadedPaper = 0x00400000,
    LanguageSetting = 0x00800000,

    StackerType = 0x01000001,
    DuplexUnit = 0x01000002,

    PerfectBinder = 0x02000001,
    SaddleStitch = 0x02000002,
    SecureWatermark = 0x02000004,  // "secure-printing-function-of-device"
    RegionalPaperSizes = 0x02000008,
    Shift = 0x02000010,

    SpoolSetting = 0x03000001,
    UserManagement = 0x03000002,
    Puncher = 0x03000004,
    Special = 0x03000008,
    AddinInformation = 0x03000010,
    FunctionVersion = 0x03000020,  // "function"
    FontSettings = 0x03000040,
    GetDeviceInformation = 0x03000080,
    About = 0x03000100,
    SpecialOutputForbidden = 0x03000200,
    SpecificationId = 0x03000400,
    SpecificationVersion = 0x03000800,
    DepartmentAllowPin = 0x03001000,
    DepartmentSkipMono = 0x03020000,
    DepartmentAuthAtDevice = 0x03040000,
    UserAllowPin = 0x03080000,
    UserAuthAtDevice = 0x03100000,
    ProPuncher = 0x03200000,

    SetUserInformation = 0x04000001,
    BoxNumber = 0x04000002,
    Details = 0x04000004,
    UserDefaults = 0x04000100,
    DefaultUserName = 0x04000200,
    DefaultPin = 0x04000400,
    DefaultConfirmSecuredPrint = 0x04000800,
    DefaultConfirmName = 0x04001000,
    ProhibitNameChange = 0x04002000,
    FixSecuredPrintConfirmation = 0x04004000,
    FixNameConfirmation = 0x04008000,
    PaperSizeDetails = 0x04010000,
    PaperSizeList = 0x04020000,
    UserPaperUnit = 0x04040000,
    UserPaperWidth = 0x04080000,
    UserPaperHeight = 0x04100000,

    HardDisk = 0x05000002,
    Staple = 0x05000004,
    SaddlePressInOldTypes = 0x05000008,  // only imported types of older drivers carry it
    DoubleStaple = 0x05000010,
    FoldUnit = 0x05000020,
    ForeTrimmer = 0x05000040,
    TopBottomTrimmer = 0x05000080,
    CzFold = 0x05000200,
    MultiFold = 0x05000400,
    Punch2Holes = 0x05001000,
    Punch2Or4Holes = 0x05002000,
    Punch2Or3Holes = 0x05004000,
    Punch4Holes = 0x05008000,
    EcoStaple = 0x05020000,
    ManagementOff = 0x05040000,
    ManagementByDepartment = 0x05080000,
    ManagementByUser = 0x05100000,
    ZFold = 0x05200000,
    MultiFoldNoHalf = 0x05400000,
};

}  // namespace velmo
