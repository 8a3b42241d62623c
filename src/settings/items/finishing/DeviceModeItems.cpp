/*
 * Offers the device's special print modes as lists of choices, each bound to a field or flag of
 * the settings record. A table pairs a keyword with the stored number and the text shown for it.
 * Where devices differ, a function picks the table at run time from the device's features and may
 * drop its first row. Most modes bind straight to one field, but curl correction and the two
 * duplex checks go through read and write functions, because their value depends on the device or
 * is spread over two flags. Each such pair must stay in step, or a stored choice would read back
 * as another.
 */
#include "settings/items/finishing/DeviceModeItems.h"

#include <optional>
#include <utility>

#include "context/DriverContext.h"
#include "context/ServiceTable.h"
#include "core/datafile/DriverDataRecord.h"
#include "ids/FinishingDialogs.h"
#include "ids/ReportLayout.h"
#include "ids/ReportQuality.h"
#include "ids/SettingsReport.h"
#include "settings/items/ChoiceTables.h"

namespace velmo {
namespace {

using Options = std::span<const Option>;

// "PRNDEF", "PANEL" and "DEFAULT" leave the mode to the device's own setting. A table whose first row is one of them
// loses that row on devices that do not offer it.

constexpr Option kServiceModes[] = {
    {"PRNDEF", 0, text::PrinterDefault}, {"OFF", 9, text::SwitchedOff},    {"MODE1", 1, text::ReportLevel1},
    {"MODE2", 2, text::ReportLevel2},    {"MODE3", 3, text::ReportLevel3}, {"MODE4", 4, text::ReportLevel4},
};

// Here 0 is off and 4 is the printer's default, while in `kServiceModes` 0 is the default and 9 is
// off. The stored numbers of the two tables cannot be exchanged. The default must stay the first
// row, since that is the one `WithDeviceDefault` removes.
constexpr Option kServiceBModes[] = {
    {"PRNDEF", 4, text::PrinterDefault}, {"OFF", 0, text::SwitchedOff},    {"MODE1", 1, text::ReportLevel1},
    {"MODE2", 2, text::ReportLevel2},    {"MODE3", 3, text::ReportLevel3},
};

// Serves two items: special service C, which may lose the first row, and the stillness mode, which
// uses the table whole.
constexpr Option kDefaultOffOnSwitch[] = {
    {"PRNDEF", OffOnDefault::PrinterDefault, text::PrinterDefault},
    {"OFF", OffOnDefault::Off, text::SwitchedOff},
    {"ON", OffOnDefault::On, text::SwitchedOn},
};

// Off is stored as 0x15, apart from the modes 1 to 4, and 0 leaves the mode to the printer.
constexpr Option kDotThinningModes[] = {
    {"PRNDEF", 0, text::PrinterDefault}, {"OFF", 0x15, text::Off},         {"MODE1", 1, text::ReportLevel1},
    {"MODE2", 2, text::ReportLevel2},    {"MODE3", 3, text::ReportLevel3}, {"MODE4", 4, text::ReportLevel4},
};

// "ON" holds the flag's own bit and not 1, because `ReadCurlCorrection` returns the masked bit and
// `WriteCurlCorrection` compares with it.
constexpr Option kCurlSwitch[] = {
    {"OFF", 0, text::Off},
    {"ON", FinisherFlag::CurlCorrection, text::On},
};

// The stored number is one more than the mode in the keyword: "MODE1" is 2 and "MODE2" is 3, as 1
// is taken by off.
constexpr Option kCurlModes[] = {
    {"PANEL", 0, text::PrinterDefault},
    {"OFF", 1, text::Off},
    {"MODE1", 2, text::ReportLevel1},
    {"MODE2", 3, text::ReportLevel2},
};

// Stores the same numbers as `kCurlModes`, but its first keyword is "PRNDEF" and not "PANEL".
constexpr Option kPlainPaperModes[] = {
    {"PRNDEF", 0, text::PrinterDefault},
    {"OFF", 1, text::Off},
    {"MODE1", 2, text::ReportLevel1},
    {"MODE2", 3, text::ReportLevel2},
};

// Has no row for the device's default, so it must not be passed through `WithDeviceDefault`, which
// would remove "OFF".
constexpr Option kSpecialPrintModes[] = {
    {"OFF", 0, text::Off},
    {"MODE1", 1, text::ReportSpecialPrint1},
    {"MODE2", 2, text::ReportSpecialPrint2},
};

// The default is stored as 3 although it comes first, so a stored 0 means off here and not the
// device's own setting.
constexpr Option kWrinkleModes[] = {
    {"PANEL", 3, text::PrinterDefault},
    {"OFF", 0, text::Off},
    {"MODE1", 1, text::ReportLevel1},
    {"MODE2", 2, text::ReportLevel2},
};

// Off comes after the five modes as 6, and 0 is the default. A mode's number is the same as in its
// keyword.
constexpr Option kSpecialSettings1Modes[] = {
    {"DEFAULT", 0, text::PrinterDefault}, {"OFF", 6, text::SwitchedOff},    {"MODE1", 1, text::ReportLevel1},
    {"MODE2", 2, text::ReportLevel2},     {"MODE3", 3, text::ReportLevel3}, {"MODE4", 4, text::ReportLevel4},
    {"MODE5", 5, text::ReportLevel5},
};

// The texts follow the stored number and not the keyword: "OFF" stores 1 and shows form mode 1,
// and "MODE1" stores 2 and shows form mode 2.
constexpr Option kFormModes[] = {
    {"DEFAULT", 0, text::ReportFormModeStandard},
    {"OFF", 1, text::ReportFormMode1},
    {"MODE1", 2, text::ReportFormMode2},
    {"MODE2", 3, text::ReportFormMode3},
};

/// The two duplex checks: left to the panel, off or on.
constexpr Option kPanelOffOn[] = {
    {"PANEL", 0, text::PrinterDefault},
    {"OFF", 1, text::Off},
    {"ON", 2, text::On},
};

// Uses the codes of `DefaultOffOn`, a different type from the `OffOnDefault` of
// `kDefaultOffOnSwitch`, though the choices look alike.
constexpr Option kSmoothModes[] = {
    {"PANEL", DefaultOffOn::PrinterDefault, text::PrinterDefault},
    {"OFF", DefaultOffOn::Off, text::SwitchedOff},
    {"ON", DefaultOffOn::On, text::SwitchedOn},
};

// Off has the keyword "NONE" and the number 1, so "LEVEL1" is stored as 2 and "LEVEL2" as 3.
constexpr Option kImageProcessingLevels[] = {
    {"PANEL", 0, text::PrinterDefault},
    {"NONE", 1, text::Off},
    {"LEVEL1", 2, text::ReportImageLevel1},
    {"LEVEL2", 3, text::ReportImageLevel2},
};

// The first row has a text of its own in place of the usual one for the printer's default, but it
// is still the row dropped on devices without a default.
constexpr Option kSpecialImageModes[] = {
    {"PRNDEF", 0, text::ReportImageMode0}, {"MODE1", 1, text::ReportImageMode1}, {"MODE2", 2, text::ReportImageMode2},
    {"MODE3", 3, text::ReportImageMode3},  {"MODE4", 4, text::ReportImageMode4}, {"MODE5", 5, text::ReportImageMode5},
    {"MODE6", 6, text::ReportImageMode6},
};

/// The table without its first row, which leaves the mode to the device, unless `withDeviceDefault`.
Options WithDeviceDefault(Options table, bool withDeviceDefault) {
    // Returns a view into the table, without copying rows, and relies on the table having at least
    // one. The five rows of `kServiceBModes` become four that begin with "OFF"; their stored
    // numbers do not change.
    return table.subspan(withDeviceDefault ? 0 : 1);
}

/// Asked of the device as the printer stores it, not of the copy that a page may be editing.
bool PrinterDeviceHas(DriverContext& context, FeatureId feature) {
    // Only the tables for services B and C ask this way. The other functions here that test a
    // feature use `context.has`.
    return IsDeviceFeatureAvailable(context.productClass(), context.services().deviceRecord(), feature);
}

Options ServiceBModesOf(DriverContext& context) {
    return WithDeviceDefault(kServiceBModes, PrinterDeviceHas(context, FeatureId::SpecialServiceBPrinterDefault));
}

Options ServiceCModesOf(DriverContext& context) {
    return WithDeviceDefault(kDefaultOffOnSwitch, PrinterDeviceHas(context, FeatureId::SpecialServiceCPrinterDefault));
}

// The switch is asked before the modes, the same order as in `ReadCurlCorrection` and
// `WriteCurlCorrection`. If the orders differed on a device with both features, the list would
// offer values that belong to the other field. A device with neither gets an empty list.
Options CurlModesOf(DriverContext& context) {
    if (context.has(FeatureId::CurlCorrectionSwitch)) return kCurlSwitch;
    if (context.has(FeatureId::CurlCorrectionModes)) return kCurlModes;
    return {};
}

/// A multifunction device shows the origin that is not shifted as the printer's default.
Options ShiftOriginsOf(DriverContext& context) {
    if (context.device().isMfp()) return kOffOn<OutputFlag::ShiftOrigin, text::PrinterDefault>;
    return kOffOn<OutputFlag::ShiftOrigin>;
}

// Only the product class `Zepl` loses the "PANEL" row; its list starts with "OFF".
Options WrinkleModesOf(DriverContext& context) {
    return WithDeviceDefault(kWrinkleModes, context.productClass() != ProductClass::Zepl);
}

Options SpecialSettings1ModesOf(DriverContext& context) {
    // Either of the two features is enough to remove the default row.
    const bool withoutDefault =
        context.has(FeatureId::BarcodeAdjustMode3) || context.has(FeatureId::BarcodeAdjustMode4);
    return WithDeviceDefault(kSpecialSettings1Modes, !withoutDefault);
}

Options ImageProcessingLevelsOf(DriverContext& context) {
    // The feature marks devices that lack the panel row, hence the negation: with it, the list
    // starts at "NONE".
    return WithDeviceDefault(kImageProcessingLevels, !context.has(FeatureId::SpecialImageProcessWithoutPanel));
}

Options SpecialImageModesOf(DriverContext& context) {
    return WithDeviceDefault(kSpecialImageModes, !context.has(FeatureId::SpecialImageModeWithoutDefault));
}

// --- Modes kept in more than one place

/// A device switches curl correction on and off, or chooses among its modes; either keeps it in a field of its own.
RecordValue ReadCurlCorrection(DriverContext& context, const WorkingSettingsRecord& record) {
    const PdlFinishingSettings& finishing = record.pdl.finishing;
    if (context.has(FeatureId::CurlCorrectionSwitch)) return finishing.finisher & FinisherFlag::CurlCorrection;
    return finishing.curlCorrectionMode;
}

// Changes only the field that belongs to the device and leaves the other as it was. With neither
// feature nothing is written.
void WriteCurlCorrection(DriverContext& context, WorkingSettingsRecord& record, RecordValue value) {
    PdlFinishingSettings& finishing = record.pdl.finishing;
    if (context.has(FeatureId::CurlCorrectionSwitch)) {
        // Any value other than the flag's own bit clears the flag, so a plain 1 turns correction
        // on only if that is the bit.
        finishing.finisher.Assign(FinisherFlag::CurlCorrection, value == FinisherFlag::CurlCorrection);
    } else if (context.has(FeatureId::CurlCorrectionModes)) {
        finishing.curlCorrectionMode = value.as<uint8_t>();
    }
}

// The duplex check is on when the record says so, or else left to the panel; the check that the user set is off when
// the record says so, or else on. Each holds one of the codes of `kPanelOffOn`.
enum class CheckCode : uint8_t { Panel = 0, Off = 1, On = 2 };

/// Empty for a value that is none of the codes, which leaves the record as it is.
std::optional<CheckCode> CheckCodeOf(RecordValue value) {
    // The range is tested before the cast, so that no number outside the enum becomes a code: 2
    // gives `On`, while 3 and -1 give nothing.
    if (value.number() < 0 || value.number() > std::to_underlying(CheckCode::On)) return std::nullopt;
    return value.as<CheckCode>();
}

// The record's own flag wins over the printer's. With neither set the check is off, which is how
// `WriteDuplexCheck` stores `Off`.
RecordValue ReadDuplexCheck(DriverContext&, const WorkingSettingsRecord& record) {
    const PdlFinishingSettings& finishing = record.pdl.finishing;
    if (finishing.output.has(OutputFlag::DuplexCheck)) return CheckCode::On;
    return finishing.finisher.has(FinisherFlag::DuplexCheckByPrinter) ? CheckCode::Panel : CheckCode::Off;
}

// Writes both flags from one code, so at most one is set afterwards. `Panel` clears the first and
// sets the second, which reads back as `Panel`.
void WriteDuplexCheck(DriverContext&, WorkingSettingsRecord& record, RecordValue value) {
    PdlFinishingSettings& finishing = record.pdl.finishing;
    const auto code = CheckCodeOf(value);
    if (!code) return;
    finishing.output.Assign(OutputFlag::DuplexCheck, *code == CheckCode::On);
    finishing.finisher.Assign(FinisherFlag::DuplexCheckByPrinter, *code == CheckCode::Panel);
}

// The flags mean something else here than in `ReadDuplexCheck`: the first stands for off, the
// second for on, and neither for the panel. A record with both clear thus reads as `Panel` here
// but as `Off` there.
RecordValue ReadUserSetDuplexCheck(DriverContext&, const WorkingSettingsRecord& record) {
    const PdlFinishingSettings& finishing = record.pdl.finishing;
    if (finishing.output.has(OutputFlag::UserSetDuplexCheck)) return CheckCode::Off;
    return finishing.finisher.has(FinisherFlag::UserSetDuplexCheckByPrinter) ? CheckCode::On : CheckCode::Panel;
}

// `On` clears the first flag and sets the second, and `Panel` clears both. An unknown code returns
// before either flag is touched.
void WriteUserSetDuplexCheck(DriverContext&, WorkingSettingsRecord& record, RecordValue value) {
    PdlFinishingSettings& finishing = record.pdl.finishing;
    const auto code = CheckCodeOf(value);
    if (!code) return;
    finishing.output.Assign(OutputFlag::UserSetDuplexCheck, *code == CheckCode::Off);
    finishing.finisher.Assign(FinisherFlag::UserSetDuplexCheckByPrinter, *code == CheckCode::On);
}

}  // namespace

// Spelled out field by field, where the other items here go through `Choice` or `DeviceChoice`. It
// is kept among the graphics flags and names `EmfSpool` as the item to reload.
constexpr ItemDescriptor PCSvCB_MetafileCB{.kind = Kind<CmSvComboBox>,
                                           .key = "Adva$MetafileCB",
                                           .id = SettingId::Metafile,
                                           .control = control::Metafile,
                                           .options = kOffOn<GraphicsFlag::MetafileSpooling>,
                                           .binding = BIND_SETTING(graphics.flags).Bits(GraphicsFlag::MetafileSpooling),
                                           .reloads = {SettingId::EmfSpool}};

// Takes its table whole, so the printer's default is offered on each device, unlike services B and
// C.
constexpr ItemDescriptor PCSvCB_SpecialService =
    Choice("Adva$SpecialService", SettingId::SpecialService, control::SpecialService, kServiceModes,
           BIND_SETTING(pdl.finishing.specialService));

// The table function is a template argument, so the rows are chosen for the device and not fixed
// in the descriptor.
constexpr ItemDescriptor PCSvCB_SpecialServiceB =
    DeviceChoice<ServiceBModesOf>("Adva$SpecialServiceB", SettingId::SpecialServiceB, control::SpecialServiceB,
                                  BIND_SETTING(pdl.finishing.specialServiceB));

constexpr ItemDescriptor PCSvCB_SpecialServiceC = DeviceChoice<ServiceCModesOf>(
    "Adva$SpecialServiceC", SettingId::SpecialServiceC, ControlId::None, BIND_SETTING(pdl.finishing.specialServiceC));

constexpr ItemDescriptor PCSvCB_DotThinningMode =
    Choice("Adva$DotThinningMode", SettingId::DotThinningMode, control::DotThinning, kDotThinningModes,
           BIND_SETTING(pdl.finishing.dotThinningMode));

constexpr ItemDescriptor PCSvCB_StillnessMode = Choice("Adva$StillnessMode", SettingId::StillnessMode, ControlId::None,
                                                       kDefaultOffOnSwitch, BIND_SETTING(pdl.finishing.stillnessMode));

// Needs a `RecordBinding` because the place of the value depends on the device: a flag on some, a
// number on others.
constexpr ItemDescriptor PCSvCB_CurlPaperAdjust = DeviceChoice<CurlModesOf>(
    "Adva$CurlPaper", SettingId::CurlPaper, ControlId::None, RecordBinding(ReadCurlCorrection, WriteCurlCorrection));

constexpr ItemDescriptor PCSvCB_ShiftOriginCB =
    DeviceChoice<ShiftOriginsOf>("Adva$ShiftOriginCB", SettingId::ShiftOrigin, control::ShiftOrigin,
                                 BIND_SETTING(pdl.finishing.output).Bits(OutputFlag::ShiftOrigin));

constexpr ItemDescriptor PCSvCB_PlainPaperMode =
    Choice("Adva$PlainPaperMode", SettingId::PlainPaperMode, control::PlainPaperMode, kPlainPaperModes,
           BIND_SETTING(pdl.finishing.plainPaperMode));

constexpr ItemDescriptor PCSvCB_SpecialPrintMode =
    Choice("Adva$SpecialPrintMode", SettingId::SpecialPrintMode, ControlId::None, kSpecialPrintModes,
           BIND_SETTING(pdl.finishing.specialPrintMode));

constexpr ItemDescriptor PCSvCB_WrinkleEscape = DeviceChoice<WrinkleModesOf>(
    "Adva$WrinkleEscape", SettingId::WrinkleEscape, ControlId::None, BIND_SETTING(pdl.finishing.wrinkleEscape));

constexpr ItemDescriptor PCSvCB_SpecialSettings1 =
    DeviceChoice<SpecialSettings1ModesOf>("Adva$SPSettings1", SettingId::SpSettings1, control::SpecialSettings1,
                                          BIND_SETTING(pdl.finishing.specialSettings1));

constexpr ItemDescriptor PCSvCB_FormMode =
    Choice("Adva$FormMode", SettingId::FormMode, control::FormMode, kFormModes, BIND_SETTING(pdl.finishing.formMode));

constexpr ItemDescriptor PCSvCB_FullcolorFix =
    Choice("Adva$FullcolorFix", SettingId::FullColorFix, control::FullColorFix, kOffOn<OutputFlag::FullColorFix>,
           BIND_SETTING(pdl.finishing.output).Bits(OutputFlag::FullColorFix));

// Shares its table with the next item, but their flags have different meanings, so the read and
// write functions of the two must not be exchanged.
constexpr ItemDescriptor PCSvCB_DuplexCheck = Choice("Adva$DuplexCheckCB", SettingId::DuplexCheck, control::DuplexCheck,
                                                     kPanelOffOn, RecordBinding(ReadDuplexCheck, WriteDuplexCheck));

constexpr ItemDescriptor PCSvOnOff_UserSetDuplexCheck =
    Choice("Adva$UserSetDuplexCheck", SettingId::UserSetDuplexCheck, control::UserSetDuplexCheck, kPanelOffOn,
           RecordBinding(ReadUserSetDuplexCheck, WriteUserSetDuplexCheck));

constexpr ItemDescriptor PCSvCB_Smooth =
    Choice("Adva$Smooth", SettingId::Smooth, control::Smooth, kSmoothModes, BIND_SETTING(pdl.finishing.superSmoothing));

constexpr ItemDescriptor PCSvCB_SpImgProcessing = DeviceChoice<ImageProcessingLevelsOf>(
    "Adva$SpImgProcessing", SettingId::SpecialImageProcessing, control::SpecialImageProcessing,
    BIND_SETTING(pdl.finishing.specialImageProcessing));

constexpr ItemDescriptor PCSvCB_SpImage = DeviceChoice<SpecialImageModesOf>(
    "Adva$SpImage", SettingId::SpecialImage, control::SpecialImage, BIND_SETTING(pdl.finishing.specialImageMode));

}  // namespace velmo
