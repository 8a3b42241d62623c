/*
 * Describes the on/off items that the rules and calling programs use without any control on
 * screen. Most are a single bit of the settings record, made by small constexpr helpers that
 * choose the record field from the flag's type; others state facts taken from the driver context.
 * Where a plain bit is not enough, a class derived from the ordinary switch overrides how the
 * value is stored, read or set by commands. Some descriptors stand alone and others sit in tables
 * that the functions at the end hand out as spans.
 */
#include "settings/items/NonGuiSwitches.h"

#include <optional>
#include <utility>

#include "core/datafile/DriverDataRecord.h"
#include "settings/PaperSourceOverrides.h"
#include "settings/framework/Items.h"

namespace velmo {
namespace {

// One overload for each flag type, so the type of the flag alone decides which field of the record
// it is bound to and a flag cannot end up in the wrong one. A new flag type needs an overload here
// before Switch accepts it.
constexpr RecordBinding BindingOf(JobFlag flag) {
    return BIND_SETTING(job.flags).Bits(flag);
}
constexpr RecordBinding BindingOf(PageFlag flag) {
    return BIND_SETTING(page.flags).Bits(flag);
}
constexpr RecordBinding BindingOf(GraphicsFlag flag) {
    return BIND_SETTING(graphics.flags).Bits(flag);
}
constexpr RecordBinding BindingOf(FinishingFlag flag) {
    return BIND_SETTING(finishing.flags).Bits(flag);
}
constexpr RecordBinding BindingOf(OutputFlag flag) {
    return BIND_SETTING(pdl.finishing.output).Bits(flag);
}
constexpr RecordBinding BindingOf(CallerFlag flag) {
    return BIND_SETTING(pdl.caller.flags).Bits(flag);
}

/// A switch that is one bit of the record.
template <class Item = CmSvOnOff, class Flag>
constexpr ItemDescriptor Switch(const char* key, SettingId id, Flag flag, CommandBinding command = {}) {
    return {.kind = Kind<Item>, .key = key, .id = id, .binding = BindingOf(flag), .command = command};
}

/// One whose own command function exchanges the record's bit in its place.
template <class Flag>
constexpr ItemDescriptor MaskSwitch(const char* key, SettingId id, Flag flag) {
    // The same flag serves twice, for the item's binding and as the command's mask, so the two
    // cannot drift apart.
    return Switch(key, id, flag, MaskCommand(FunctionOf(id), std::to_underlying(flag)));
}

constexpr CommandBinding OffByDefault(SdkFunctionId function) {
    return {.functions = {function}, .defaultValue = false};
}

/// Something that the rules are told once. Commands reach it, but carry no bit of it.
constexpr ItemDescriptor Fact(const char* key, SettingId id, RecordBinding binding) {
    return {.kind = Kind<CmSvOnOff>,
            .key = key,
            .id = id,
            .binding = binding,
            .command = MaskCommand(FunctionOf(id), 0),
            .constant = true};
}

template <uint32_t Treatment>
constexpr ItemDescriptor ApplicationFact(const char* key, SettingId id) {
    // The bit is a template argument and not a parameter, which makes it a constant inside the
    // bound expression.
    return Fact(key, id, BIND_CONTEXT(core().TestApplicationFlags(ApplicationFlag{Treatment})));
}

// Keeps a second flag in step with its own. The base class stores the bit that the descriptor is
// bound to, and the booklet layout gets a copy.
class BookletNup final : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    void StoreToRecord(WorkingSettingsRecord& record) override {
        CmSvOnOff::StoreToRecord(record);
        // Without the feature the booklet's flag is left alone, neither set nor cleared. With it,
        // switching the item off clears the flag as well.
        if (context().has(FeatureId::DeviceBookletWithNup)) {
            record.layout.booklet.flags.Assign(BookletFlag::MultiplePages, value());
        }
    }
};

class GutterUnit final : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        // The default follows the user's locale instead of a fixed value in the descriptor, and
        // the caller's buffer is not looked at.
        Assign(context().core().LocaleUsesInches());
        return SdkResult::Ok;
    }
};

/// Only a multifunction device binds several documents into one job, and only where the job may be fed from any
/// source.
class MultiBinder final : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        // A missing buffer is reported before the lock, so a caller who passes none gets Failed
        // even while the item is locked. SetDefault makes no such test of its own.
        if (!buffer) return SdkResult::Failed;
        return isLocked() ? SdkResult::Disabled : CmSvOnOff::SetValue(function, buffer);
    }

    SdkResult SetDefault(SdkFunctionId function, SdkBuffer buffer) override {
        return isLocked() ? SdkResult::Disabled : CmSvOnOff::SetDefault(function, buffer);
    }

private:
    bool isLocked() const {
        // An unsupported item does not count as locked. Commands on it go on to the base class, so
        // the caller gets that class's answer and not Disabled.
        return supported() && (!context().has(FeatureId::MfpCommands) || HasPaperSourceOverride(context()));
    }
};

/// Programs may only read it. The first read after the rules were loaded for one gives what its own record held.
class FolverinSwitch final : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    void StoreToRecord(WorkingSettingsRecord& record) override {
        // The record's flag has to be copied before the base class stores, because that call
        // overwrites the very bit being remembered. Any store at another time drops a remembered
        // value that nobody has read yet.
        const bool atStart = manager().withoutDialogs() && manager().rulesLoading();
        callersValue_ = atStart ? std::optional(record.job.flags.has(JobFlag::FolverinSwitch)) : std::nullopt;
        CmSvOnOff::StoreToRecord(record);
    }

    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        const bool loaded = CmSvOnOff::LoadFromRecord(record);
        // A load while a remembered value is waiting replaces it with what was loaded, so the
        // first read does not give an outdated one. If none is waiting, none is created.
        if (callersValue_) callersValue_ = value();
        return loaded;
    }

    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        if (!buffer) return SdkResult::Failed;
        // The remembered value is used up by reading it. If the caller's record held true and the
        // rules then stored false, the first read gives true and the next one false. The two
        // failing exits above come first, so a failed attempt does not use it up.
        return buffer.Write(std::exchange(callersValue_, std::nullopt).value_or(value()));
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer) override { return SdkResult::Unsupported; }

private:
    // Empty except between a store at the start, while the rules load without dialogs, and the
    // next read or store.
    std::optional<bool> callersValue_;
};

class MetafileSpooling final : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    void StoreToRecord(WorkingSettingsRecord& record) override {
        // Both flags are written together, so that storing the item cannot leave spooling on while
        // it is not allowed. The base class is not called, since its one bit is already among the
        // two.
        record.graphics.flags.Assign({GraphicsFlag::MetafileSpooling, GraphicsFlag::MetafileSpoolingAllowed}, value());
    }

    /// Validation may have changed the record behind the item.
    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        // This reads the record and not value(), which may lag behind it.
        return buffer.Write(context().settings().graphics.flags.has(GraphicsFlag::MetafileSpooling));
    }
};

/// Programs may use it whatever the rules say. Switching it on also releases the lock button.
class RepealLockButton final : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    void StoreToRecord(WorkingSettingsRecord& record) override {
        CmSvOnOff::StoreToRecord(record);
        // Works in one direction only: storing an item that is off does not lock the button again.
        if (value()) context().deviceOptions().flags().Clear(DeviceOptionFlag::Locked);
    }

    // This and the two commands below answer without asking supported(), which is how the item
    // stays usable when the rules have switched it off.
    SdkResult GetValueType(SdkFunctionId, SdkBuffer buffer) override {
        return buffer.Write(descriptor().command.valueType);
    }

    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override { return buffer.Write(value()); }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        // A missing input gives Failed and a number above 1 gives Unsupported, and in both cases
        // the value stays as it was. Only 0 and 1 are assigned.
        const auto input = buffer.Read();
        if (!input) return SdkResult::Failed;
        if (*input > 1) return SdkResult::Unsupported;
        Assign(*input == 1);
        return SdkResult::Ok;
    }
};

/// Programs may bring the dialogs back whatever the rules say.
class DontDisplayUi final : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        // Assigned directly, with neither the item's state nor the buffer consulted. Reading and
        // setting a value are left to the base class.
        Assign(false);
        return SdkResult::Ok;
    }
};

// Stands in for the colour depth list towards programs. It has no binding to the record and passes
// the commands on to the list item, so its own on/off value is not what callers see. Only the
// question about the value's type is answered here, from this item's descriptor.
class ColorDepthCommands final : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    SdkResult GetValueType(SdkFunctionId, SdkBuffer buffer) override {
        if (!context().has(FeatureId::PixelDepth)) return SdkResult::Unsupported;
        return buffer.Write(descriptor().command.valueType);
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        // The command is passed as a pointer to a virtual member, so the call still reaches the
        // override of the list's own class.
        return Forward(&CmSvItem::GetValue, function, buffer);
    }
    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        return CommitListOn(Forward(&CmSvItem::SetValue, function, buffer));
    }
    SdkResult SetDefault(SdkFunctionId function, SdkBuffer buffer) override {
        return CommitListOn(Forward(&CmSvItem::SetDefault, function, buffer));
    }

private:
    // Looked up afresh on each use, and null when the manager has no such item.
    CmSvItem* list() const { return manager().FindItem(SettingId::ColorDepth); }

    SdkResult Forward(SdkResult (CmSvItem::*command)(SdkFunctionId, SdkBuffer), SdkFunctionId function,
                      SdkBuffer buffer) const {
        // The order decides which answer a caller gets: a device without the feature is
        // Unsupported even if colour is disabled, and disabled colour gives Failed before the list
        // is looked for. A missing list is Unsupported again.
        if (!context().has(FeatureId::PixelDepth)) return SdkResult::Unsupported;
        if (context().driverData().color == TriState::Disable) return SdkResult::Failed;
        return list() ? (list()->*command)(function, buffer) : SdkResult::Unsupported;
    }

    SdkResult CommitListOn(SdkResult result) const {
        // Ok can come only from the list's own command, because every other way out of Forward
        // gives a different result. That is why the list can be dereferenced here without a test.
        if (result == SdkResult::Ok) manager().Pull(*list());
        return result;
    }
};

// All but the last row are mask switches, whose commands carry the same bit as the record.
// AppBooklet is a plain switch without a command function.
constexpr ItemDescriptor kWorkSharingSwitches[] = {
    MaskSwitch("Layout$PcAutoColor", SettingId::PcAutoColor, PageFlag::HostAutoColor),
    MaskSwitch("Layout$PcPoster", SettingId::PcPoster, PageFlag::HostPoster),
    MaskSwitch("Layout$PcCatalog", SettingId::PcCatalog, PageFlag::HostCatalog),
    MaskSwitch("Layout$DeviceBind", SettingId::DeviceBind, PageFlag::DeviceGutter),
    MaskSwitch("Layout$PcPaperSelection", SettingId::PcPaperSelection, PageFlag::HostPaperSelection),
    MaskSwitch("Layout$PosterReverse", SettingId::PosterReverse, PageFlag::PosterReverse),
    MaskSwitch("Layout$PcNup", SettingId::PcNup, PageFlag::HostPagesPerSheet),
    MaskSwitch("Layout$NupPattern1", SettingId::NupPattern1, PageFlag::PagesPerSheetPattern1),
    MaskSwitch("Layout$PcCollate", SettingId::PcCollate, PageFlag::HostCollate),
    MaskSwitch("Layout$PcReverse", SettingId::PcReverse, PageFlag::HostReverse),
    MaskSwitch("Layout$PcBooklet", SettingId::PcBooklet, PageFlag::HostBooklet),
    MaskSwitch("Layout$PcStretch", SettingId::PcStretch, PageFlag::HostScaling),
    MaskSwitch("Layout$PcBind", SettingId::PcBind, PageFlag::HostGutter),
    MaskSwitch("Layout$PcStamp", SettingId::PcStamp, PageFlag::HostStamp),
    MaskSwitch("Finishing$MechanicalBin", SettingId::MechanicalBin, FinishingFlag::MechanicalBin),
    MaskSwitch("Finishing$Mechanical", SettingId::Mechanical, FinishingFlag::MechanicalSort),
    Switch("Layout$AppBooklet", SettingId::AppBooklet, PageFlag::ApplicationBooklet),
};

// Each row tests a single bit of its own, from 0x01 to 0x40, and the values come from the context
// and not from the settings record.
constexpr ItemDescriptor kApplicationSwitches[] = {
    ApplicationFact<0x01>("AppInfo$EMF", SettingId::AppInfoEmf),
    ApplicationFact<0x02>("AppInfo$DevMode", SettingId::AppInfoDevMode),
    ApplicationFact<0x04>("AppInfo$Job", SettingId::AppInfoJob),
    ApplicationFact<0x08>("AppInfo$ForceColor", SettingId::AppInfoForceColor),
    ApplicationFact<0x10>("AppInfo$PrintQuality", SettingId::AppInfoPrintQuality),
    ApplicationFact<0x20>("AppInfo$ForceRaster", SettingId::AppInfoForceRaster),
    ApplicationFact<0x40>("AppInfo$NumColors", SettingId::AppInfoNumColors),
};

// Most rows are bits of the job's flags. JobOnlyCopies is the exception: its flag type belongs to
// the caller's settings, so BindingOf ties it to another part of the record.
constexpr ItemDescriptor kJobSwitches[] = {
    MaskSwitch("DocProp$Folverin", SettingId::Folverin, JobFlag::Folverin),
    MaskSwitch("DocProp$PresetPP", SettingId::PresetPP, JobFlag::FavoritePreset),
    MaskSwitch("DocProp$PresetOnEdit", SettingId::PresetOnEdit, JobFlag::FavoriteModified),
    MaskSwitch("DocProp$PresetAdd", SettingId::PresetAdd, JobFlag::FavoriteAddable),
    MaskSwitch("DocProp$DyrkUIDisUnion", SettingId::DyrkUIDisUnion, JobFlag::DyrkSeparateLayouts),
    MaskSwitch("DocProp$DyrkUIUnion", SettingId::DyrkUIUnion, JobFlag::DyrkUnitedLayout),
    MaskSwitch("DocProp$DyrkJobStore", SettingId::DyrkJobStore, JobFlag::DyrkJobStore),
    Switch<DontDisplayUi>("DocProp$DontDisplayUI", SettingId::DontDisplayUi, JobFlag::DontDisplayUi,
                          {.functions = {SdkFunctionId::DontDisplayUi}}),
    Switch<RepealLockButton>("DocProp$RepealLockButtonSetting", SettingId::RepealLockButtonSetting,
                             JobFlag::RepealLockButton, {.functions = {SdkFunctionId::RepealLockButtonSetting}}),
    Switch("DocProp$JobCopies", SettingId::JobCopies, JobFlag::JobCopies, OffByDefault(SdkFunctionId::JobCopies)),
    Switch("SDK$JobOnlyCopies", SettingId::JobOnlyCopies, CallerFlag::NoJobCopies,
           OffByDefault(SdkFunctionId::JobOnlyCopies)),
    Switch("DocProp$eDocDespoolPrint", SettingId::EDocDespoolPrint, JobFlag::EDocDespoolPrint,
           {.functions = {SdkFunctionId::EDocDespoolPrint}}),
};

RecordValue MaySelectFavourites(DriverContext& context, const WorkingSettingsRecord&) {
    // Selecting is allowed at two levels, Full and SelectOnly, and every other level gives off.
    const PermissionLevel level = context.userData().permissionLevel();
    return level == PermissionLevel::Full || level == PermissionLevel::SelectOnly;
}

}  // namespace

constexpr ItemDescriptor PDLSvbOnOff_BinStack =
    Switch("Finishing$BinStack", SettingId::BinStack, FinishingFlag::BinStack);

constexpr ItemDescriptor PDLSvbOnOff_BinUserSeparate =
    Switch("Finishing$BinUserSeparate", SettingId::BinUserSeparate, FinishingFlag::BinPerUser);

constexpr ItemDescriptor PDLSvbOnOff_PCL6{.kind = Kind<CmSvOnOff>,
                                          .key = "Device$PCL6",
                                          .id = SettingId::IsPcl6,
                                          .binding = BIND_CONTEXT(driverData().pdl.code == PdlCode::Pcl6)};

constexpr ItemDescriptor PCSvOnOff_BookletNup{
    .kind = Kind<BookletNup>,
    .key = "Layout$BookletNup",
    .id = SettingId::BookletNup,
    .binding = BIND_SETTING(pdl.layout.flags).Bits(PdlLayoutFlag::BookletMultiplePages)};

constexpr ItemDescriptor PDLSvOnOff_BindMarginInch =
    Switch<GutterUnit>("Finishing$BindMarginInch", SettingId::BindMarginInch, OutputFlag::GutterInInches,
                       {.functions = {SdkFunctionId::BindMarginInch}});

constexpr ItemDescriptor PDLSvOnOff_ResetShift =
    Switch("Finishing$ResetShift", SettingId::ResetShift, OutputFlag::OffsetDeclined);

constexpr ItemDescriptor PDLSvOnOff_StackerShift =
    Switch("Finishing$StackerShift", SettingId::StackerShift, OutputFlag::StackerOffset);

// Written out in full because the record keeps this as a field of its own and not as a bit among
// flags, which is what Switch needs.
constexpr ItemDescriptor PDLSvOnOff_RetainLastPagePrint{.kind = Kind<CmSvOnOff>,
                                                        .key = "Finishing$RetainLastPagePrint",
                                                        .id = SettingId::RetainLastPagePrint,
                                                        .binding = BIND_SETTING(pdl.pcl6.retainLastPage)};

constexpr ItemDescriptor PDLSvOnOff_MultiBinder = Switch<MultiBinder>(
    "DocProp$MultiBinder", SettingId::MultiBinder, JobFlag::MultiBinder, OffByDefault(SdkFunctionId::MultiBinder));

constexpr ItemDescriptor PDLSvOnOff_DocPropFolverinSW =
    Switch<FolverinSwitch>("DocProp$FolverinSW", SettingId::FolverinSwitch, JobFlag::FolverinSwitch,
                           {.functions = {SdkFunctionId::FolverinSwitch}});

constexpr ItemDescriptor PDLSvOnOff_EMFSpool = Switch<MetafileSpooling>(
    "Quality$EMFSpool", SettingId::EmfSpool, GraphicsFlag::MetafileSpooling, {.functions = {SdkFunctionId::EmfSpool}});

constexpr ItemDescriptor CmSvOnOff_AutoColor =
    MaskSwitch("Quality$AutoColor", SettingId::AutoColor, GraphicsFlag::AutoColor);

constexpr ItemDescriptor CmSvOnOff_JobDivide =
    MaskSwitch("Layout$JobDivide", SettingId::JobDivide, PageFlag::JobDivide);

constexpr ItemDescriptor CmSvOnOff_LorqPrint = MaskSwitch("LorqPrint", SettingId::LorqPrint, JobFlag::LorqPrint);

// The user's permissions enter the rules as constants: a command can address them, but its mask of
// 0 leaves it no bit to change.
constexpr ItemDescriptor CmSvOnOff_PermitSelect2 =
    Fact("User$PermitSelect", SettingId::PermitSelect, RecordBinding(MaySelectFavourites));

// The context tells whether the user is read-only, so the binding is inverted to make the item
// mean that editing is allowed.
constexpr ItemDescriptor CmSvOnOff_PermitEdit2 =
    Fact("User$PermitEdit", SettingId::PermitEdit, BIND_CONTEXT(userData().isReadOnly()).Inverted());

constexpr ItemDescriptor PDLSvMulti_ColorDepthSDK{.kind = Kind<ColorDepthCommands>,
                                                  .key = "SDK$ColorDepth",
                                                  .id = SettingId::SdkColorDepth,
                                                  .command = {.functions = {SdkFunctionId::ColorDepth}}};

// The spans point at constexpr arrays at namespace scope, which last as long as the program, so
// callers may keep them.
std::span<const ItemDescriptor> WorkSharingSwitches() {
    return kWorkSharingSwitches;
}

std::span<const ItemDescriptor> ApplicationSwitches() {
    return kApplicationSwitches;
}

std::span<const ItemDescriptor> JobSwitches() {
    return kJobSwitches;
}

}  // namespace velmo
