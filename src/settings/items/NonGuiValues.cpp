#include "settings/items/NonGuiValues.h"

#include <lmcons.h>

#include <limits>

#include "device/accounts/UserNames.h"
#include "settings/framework/Items.h"

namespace velmo {
namespace {

/// An option that commands know by its record value.
constexpr Option Plain(const char* keyword, RecordValue value) {
    return {.keyword = keyword, .value = value, .sdkValue = value.as<uint32_t>()};
}

constexpr CommandBinding OwnFunction(SettingId id, uint32_t valueType = sizeof(uint32_t)) {
    return {.functions = {FunctionOf(id)}, .valueType = valueType};
}

constexpr Option kDeviceLayouts[] = {
    Plain("LAYOUT_NONE", DeviceLayout::None),   Plain("LAYOUT_STRETCH", DeviceLayout::Stretch),
    Plain("LAYOUT_ZOOM", DeviceLayout::Zoom),   Plain("LAYOUT_FIT", DeviceLayout::Fit),
    Plain("LAYOUT_2UP", DeviceLayout::TwoUp),   Plain("LAYOUT_4UP", DeviceLayout::FourUp),
    Plain("LAYOUT_6UP", DeviceLayout::SixUp),   Plain("LAYOUT_8UP", DeviceLayout::EightUp),
    Plain("LAYOUT_9UP", DeviceLayout::NineUp),  Plain("LAYOUT_16UP", DeviceLayout::SixteenUp),
    Plain("LAYOUT_TWICE", DeviceLayout::Twice),
};

constexpr Option kBitsPerPixel[] = {Plain("BIT1", 1), Plain("BIT3", 3), Plain("BIT4", 4), Plain("BIT8", 8),
                                    Plain("BIT24", 24)};
constexpr Option kSurfaceBitsPerPixel[] = {Plain("BIT1", 1), Plain("BIT8", 8), Plain("BIT24", 24)};

constexpr Option kPixelDepths[] = {
    Plain("PANEL", ColorDepth::PrinterDefault),
    Plain("DEPTH1", ColorDepth::Standard),
    Plain("DEPTH2", ColorDepth::High),
    Plain("DEPTH4", ColorDepth::Highest),
};

constexpr Flags<JobFlag> kSpoolFlags{JobFlag::SpoolAtHost, JobFlag::SpoolAtPrinter};

constexpr Option kSpoolSettings[] = {
    {.keyword = "UNSPECIFIED", .value = 0, .sdkValue = 0},
    {.keyword = "HOST", .value = JobFlag::SpoolAtHost, .sdkValue = 2},
    {.keyword = "PRINTER", .value = JobFlag::SpoolAtPrinter, .sdkValue = 3},
    {.keyword = "AUTO", .value = kSpoolFlags, .sdkValue = 1},
};

constexpr Option kLayoutModes[] = {
    Plain("NORMAL", LayoutMode::Normal),
    Plain("UNITELAYOUT", LayoutMode::UnitedLayout),
    Plain("NONUNITELAYOUT", LayoutMode::SeparateLayouts),
};

constexpr Option kPermissionLevels[] = {
    Plain("NORMAL", PermissionLevel::Full),
    Plain("NOEDIT", PermissionLevel::Locked),
    Plain("PROFILESELECT", PermissionLevel::SelectOnly),
    Plain("NOPERMISSION", PermissionLevel::NoPermission),
};

constexpr Option kSheetTypes[] = {
    Plain("STANDARD", SheetMode::Document),
    Plain("PRNFOLDER", SheetMode::UserDefaults),
    Plain("PRNPROP", SheetMode::Device),
};

constexpr Option kApplications[] = {
    Plain("NONE", 0), Plain("VAKE", 1), Plain("LORQ", 2), Plain("LORQ2", 3),
    Plain("PEWX", 4), Plain("uGrv", 5), Plain("QOF", 6),
};

/// Keeps its selection for a depth that it does not list, and does not count that as a failure.
class PixelDepth final : public CmSvMulti {
public:
    using CmSvMulti::CmSvMulti;

    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        CmSvMulti::LoadFromRecord(record);
        return true;
    }
};

/// A program may set it even where the rules call it unsupported.
class DocumentSpoolSetting final : public CmSvMulti {
public:
    using CmSvMulti::CmSvMulti;

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        const auto input = buffer.Read();
        return input ? SelectForCommand(findBySdkValue(*input)) : SdkResult::Failed;
    }
};

/// A calling program names itself here for the rules to see. That holds until the next load, and cannot be read back.
class CallingApplication final : public CmSvMulti {
public:
    using CmSvMulti::CmSvMulti;

    bool LoadFromRecord(const WorkingSettingsRecord&) override { return SelectIndex(0); }
    SdkResult GetValue(SdkFunctionId, SdkBuffer) override { return SdkResult::Unsupported; }
};

class SdkVersion final : public CmSvNumeric {
public:
    using CmSvNumeric::CmSvNumeric;

    SdkResult SetValue(SdkFunctionId, SdkBuffer) override { return SdkResult::Unsupported; }
};

constexpr uint16_t kLoginNameCapacity = UNLEN + 1;

class LoginName final : public CmSvString {
public:
    using CmSvString::CmSvString;

    bool LoadFromRecord(const WorkingSettingsRecord&) override {
        const std::wstring name = GetThreadUserName();
        if (name.empty()) return false;
        AssignText(name);
        return true;
    }
};

}  // namespace

constexpr ItemDescriptor CmSvMulti_DevCategory{
    .kind = Kind<CmSvMulti>,
    .key = "Layout$DevCategory",
    .id = SettingId::DeviceLayoutCategory,
    .options = kDeviceLayouts,
    .binding = BIND_SETTING(page.deviceLayout),
    .command = OwnFunction(SettingId::DeviceLayoutCategory, sizeof(uint16_t))};

constexpr ItemDescriptor CmSvMulti_GrphBitsPixel{.kind = Kind<CmSvMulti>,
                                                 .key = "Quality$BitsPixel",
                                                 .id = SettingId::BitsPixel,
                                                 .options = kBitsPerPixel,
                                                 .binding = BIND_SETTING(graphics.bitsPerPixel),
                                                 .command = OwnFunction(SettingId::BitsPixel, sizeof(uint16_t))};

constexpr ItemDescriptor CmSvMulti_GrphSurfaceBitsPixel{
    .kind = Kind<CmSvMulti>,
    .key = "Quality$SurfaceBitsPixel",
    .id = SettingId::SurfaceBitsPixel,
    .options = kSurfaceBitsPerPixel,
    .binding = BIND_SETTING(graphics.surfaceBitsPerPixel),
    .command = OwnFunction(SettingId::SurfaceBitsPixel, sizeof(uint16_t))};

constexpr ItemDescriptor CmSvMulti_GrphPixelDepth{.kind = Kind<PixelDepth>,
                                                  .key = "Quality$PixelDepth",
                                                  .id = SettingId::PixelDepth,
                                                  .options = kPixelDepths,
                                                  .binding = BIND_SETTING(quality.colorDepth),
                                                  .command = OwnFunction(SettingId::PixelDepth, sizeof(uint16_t))};

constexpr ItemDescriptor CmSvMulti_DocPropSpoolSetting{.kind = Kind<DocumentSpoolSetting>,
                                                       .key = "DocProp$SpoolSetting",
                                                       .id = SettingId::DocumentSpoolSetting,
                                                       .options = kSpoolSettings,
                                                       .binding = BIND_SETTING(job.flags).Bits(kSpoolFlags),
                                                       .command = {.functions = {SdkFunctionId::DocumentSpoolSetting}}};

constexpr ItemDescriptor CmSvMulti_DispMode2{.kind = Kind<CmSvMulti>,
                                             .key = "User$DispMode",
                                             .id = SettingId::DisplayMode,
                                             .options = kLayoutModes,
                                             .binding = BIND_CONTEXT(userData().layoutMode()),
                                             .command = OwnFunction(SettingId::DisplayMode),
                                             .constant = true};

constexpr ItemDescriptor CmSvMulti_Permission2{.kind = Kind<CmSvMulti>,
                                               .key = "User$Permission",
                                               .id = SettingId::Permission,
                                               .options = kPermissionLevels,
                                               .binding = BIND_CONTEXT(userData().permissionLevel()),
                                               .command = OwnFunction(SettingId::Permission)};

constexpr ItemDescriptor CmSvMulti_SheetType2{.kind = Kind<CmSvMulti>,
                                              .key = "Core$SheetType",
                                              .id = SettingId::SheetType,
                                              .options = kSheetTypes,
                                              .binding = BIND_CONTEXT(sheetMode()),
                                              .command = OwnFunction(SettingId::SheetType, sizeof(uint16_t)),
                                              .constant = true};

constexpr ItemDescriptor CmSvMulti_SettingForApps{.kind = Kind<CallingApplication>,
                                                  .key = "DocProp$SettingForApps",
                                                  .id = SettingId::SettingForApps,
                                                  .options = kApplications,
                                                  .command = {.functions = {SdkFunctionId::SettingForApps}}};

constexpr ItemDescriptor CmSvNumeric_SDKVersion{.kind = Kind<SdkVersion>,
                                                .key = "SDK$Version",
                                                .id = SettingId::SdkVersion,
                                                .number = {.maximum = std::numeric_limits<int32_t>::max()},
                                                .initial = kSdkVersion,
                                                .command = {.functions = {SdkFunctionId::SdkVersion}}};

constexpr ItemDescriptor CmSvNumeric_SecurityLevel2{.kind = Kind<CmSvNumeric>,
                                                    .key = "Core$SecurityLevel",
                                                    .id = SettingId::SecurityLevel,
                                                    .command = OwnFunction(SettingId::SecurityLevel)};

constexpr ItemDescriptor CmSvString_loginname2{
    .kind = Kind<LoginName>,
    .key = "User$LoginName",
    .id = SettingId::LoginName,
    .textCapacity = kLoginNameCapacity,
    .command = OwnFunction(SettingId::LoginName, kLoginNameCapacity * sizeof(wchar_t)),
    .constant = true};

}  // namespace velmo
