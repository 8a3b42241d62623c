/*
 * Three combo boxes choose the size class, the colour class and the kind of the device, each bound
 * to a field of the device record. Around that choice they keep dependent data in step: rule
 * actions refit the paper sizes or clear an accounting option, and storing the kind switches media
 * on. The colour and kind boxes share one DoAction, which relies on the order of their option
 * lists. The size class refits the paper only on the rule's action; its box adds nothing to the
 * storing.
 */
#include "settings/items/device/DeviceClassItems.h"

#include "device/ResourceLocale.h"
#include "device/paper/PaperSizeFlags.h"
#include "devicetype/UserPaperLimits.h"
#include "ids/DeviceSettings.h"
#include "ids/Locales.h"
#include "settings/framework/Items.h"

namespace velmo {
namespace {

constexpr Option kSizeClasses[] = {
    {"DEVTYPE_A3", SizeClass::A3, text::SizeClassA3},
    {"DEVTYPE_A4", SizeClass::A4, text::SizeClassA4},
};

// Mono has to stay last, because AccountingClassBox takes the last option for the one that loses
// the accounting option.
constexpr Option kColorClasses[] = {
    {"DEVTYPE_COLOR", ColorClass::Color, text::ColorClassColor},
    {"DEVTYPE_MONO", ColorClass::Mono, text::ColorClassMono},
};

// The same rule of order holds here, with the single-function printer last.
constexpr Option kDeviceKinds[] = {
    {"DEVTYPE_MFP", DeviceKind::Mfp, text::DeviceKindMfp},
    {"DEVTYPE_SFP", DeviceKind::Sfp, text::DeviceKindSfp},
};

class SizeClassBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // Answers true to any action, known or not; only an UPDATEPAGELIST that comes with its class
    // has an effect.
    bool DoAction(const RuleAction& action, TaggedValue&) override {
        if (action.is("UPDATEPAGELIST") && action.size() >= 2) {
            // Any word but "DEVTYPE_A4" counts as A3.
            UpdatePageList(action[1] == "DEVTYPE_A4" ? SizeClass::A4 : SizeClass::A3);
        }
        return true;
    }

private:
    // The large sizes are switched before the reload, so that the new list is made with them. The
    // range of user-defined paper follows one of two ways: with the feature it is set from the
    // class before the reload, and without it the limits are updated afterwards.
    void UpdatePageList(SizeClass sizeClass) const {
        const bool classSetsRange = context().has(FeatureId::SizeClassSetsPaperRange);
        SwitchLargeSizesFor(context().device(), sizeClass);
        if (classSetsRange) SetLargestUserPaperFor(context().device(), sizeClass);
        context().core().ReloadPaperSizes();
        if (!classSetsRange) UpdateCustomPaperLimits(context());
    }
};

/// A class of which the second kind cannot leave black-and-white jobs out of its accounts.
class AccountingClassBox : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    bool DoAction(const RuleAction& action, TaggedValue&) override {
        uint32_t& skipMono = context().device().accounts.departmentSkipMono;
        // The last option is DEVTYPE_MONO in one box and DEVTYPE_SFP in the other, so one test
        // serves both. The two boxes clear the same field.
        if (action.is("CHECKDEVOPT") && action[1] == options().back().keyword && skipMono == 1) skipMono = 0;
        return true;
    }
};

class DeviceKindBox final : public AccountingClassBox {
public:
    using AccountingClassBox::AccountingClassBox;

    /// A single-function printer always takes envelopes and, in Japan, postcards.
    void StoreToRecord(WorkingSettingsRecord& record) override {
        // The base call comes first, because it stores the chosen kind, which isSfp() has to see.
        AccountingClassBox::StoreToRecord(record);
        DeviceRecord& device = context().device();
        // Media are only switched on here. For a multifunction device they stay as they are,
        // including those that an earlier single-function choice switched on.
        if (!device.isSfp()) return;

        device.enabledMedia.Assign(MediaId::Envelope, true);
        if (!MatchesResourceString(context().core(), text::OverseasLocale)) {
            device.enabledMedia.Assign(MediaId::Postcard, true);
        }
    }
};

}  // namespace

constexpr ItemDescriptor PCSvCB_DeviceType1{.kind = Kind<SizeClassBox>,
                                            .key = "Device$DeviceType1",
                                            .id = SettingId::DeviceTypeSize,
                                            .control = control::DeviceSizeClass,
                                            .related = {control::DeviceSizeClassLabel},
                                            .options = kSizeClasses,
                                            .binding = BIND_DEVICE(sizeClass)};

constexpr ItemDescriptor PCSvCB_DeviceType2{.kind = Kind<AccountingClassBox>,
                                            .key = "Device$DeviceType2",
                                            .id = SettingId::DeviceTypeColor,
                                            .control = control::DeviceColorClass,
                                            .related = {control::DeviceColorClassLabel},
                                            .options = kColorClasses,
                                            .binding = BIND_DEVICE(colorClass)};

// The kind needs a class of its own because storing it also changes the enabled media.
constexpr ItemDescriptor PCSvCB_DeviceType3{.kind = Kind<DeviceKindBox>,
                                            .key = "Device$DeviceType3",
                                            .id = SettingId::DeviceTypeFunction,
                                            .control = control::DeviceKind,
                                            .related = {control::DeviceKindLabel},
                                            .options = kDeviceKinds,
                                            .binding = BIND_DEVICE(kind)};

}  // namespace velmo
