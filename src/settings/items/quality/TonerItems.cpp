// The settings that say how much toner is used, and that other programs can set.

#include "ids/CommonChoices.h"
#include "ids/QualityDetails.h"
#include "settings/items/quality/QualityItems.h"

namespace velmo {
namespace {

// Defines three drop-down settings for toner saving, toner volume and toner density, each tied to
// the settings record and to one command function by its descriptor at the end. The toner save box
// changes only how its default is chosen, while the volume box puts its own enabled check before
// the rows that its command selects. The density switch differs most: its state is a record flag,
// but its command also carries a density level. Setting it by command therefore selects a row,
// writes densities into the record and reloads the density edits, and reading it back combines the
// flag with the stored densities.
constexpr Option kTonerSaveOptions[] = {
    {"PRINTDEFAULT", DefaultOffOn::PrinterDefault, text::PrinterDefault, 2},
    {"OFF", DefaultOffOn::Off, text::SwitchedOff, 0},
    {"ON", DefaultOffOn::On, text::SwitchedOn, 1},
};

class TonerSaveBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // Picks Off and not the printer's default. A list without an Off row gives Failed, while an
    // Off row that is not on offer gives Disabled, so a caller can tell the two apart.
    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        const OptionRow* off = findByValue(DefaultOffOn::Off);
        if (!off) return SdkResult::Failed;
        return off->offered() ? SelectForCommand(off) : SdkResult::Disabled;
    }
};

// The last number of each row is what the command sends and receives, and it does not follow the
// order of the rows. The 3 must stay equal to `kDefaultCode` in TonerVolumeBox, or SetDefault
// would no longer find the printer's default.
constexpr Option kTonerVolumes[] = {
    {"DEFAULT", TonerVolume::PrinterDefault, text::PrinterDefault, 3},
    {"OFF", TonerVolume::Off, text::TonerVolumeOff, 0},
    {"Level1", TonerVolume::Level1, text::TonerVolumeLevel1, 1},
    {"Level2", TonerVolume::Level2, text::TonerVolumeLevel2, 2},
};

/// Its command takes any option that the list has, and is refused only while the list is greyed.
class TonerVolumeBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // A current row that carries no command number is reported as 0, the same answer as for Off.
    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        return WriteCommandValue(buffer, current().sdkValue.value_or(0));
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        const auto input = ReadCommandValue(buffer);
        // Unreadable input is turned down before the state of the list is looked at, so a greyed
        // list also answers it with Failed and not with Disabled.
        if (!input) return SdkResult::Failed;
        return SelectWhileEnabled(findBySdkValue(*input));
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override { return SelectWhileEnabled(findBySdkValue(kDefaultCode)); }

private:
    static constexpr uint32_t kDefaultCode = 3;  // the printer's default

    // The enabled check comes first, so a greyed list answers Disabled whatever row was asked for.
    // Unsupported is left for a row that Select turns down.
    SdkResult SelectWhileEnabled(const OptionRow* row) {
        if (!enabled()) return SdkResult::Disabled;
        return Select(row) ? SdkResult::Ok : SdkResult::Unsupported;
    }
};

// Only this flag decides the state of the switch. The fine adjustment flag that WriteDensitySwitch
// sets beside it is not read back here.
RecordValue ReadDensitySwitch(DriverContext&, const WorkingSettingsRecord& record) {
    return record.pdl.quality.flags.has(QualityFlag::DensityAdjustment);
}

void WriteDensitySwitch(DriverContext& context, WorkingSettingsRecord& record, RecordValue value) {
    const bool on = value.as<bool>();
    Flags<QualityFlag>& flags = record.pdl.quality.flags;
    flags.Assign(QualityFlag::DensityAdjustment, on);
    // Fine adjustment needs both the switch and the device's own DensityAdjust flag. Switching off
    // therefore clears both flags, and switching on where the device flag is not enabled sets only
    // the first.
    flags.Assign(QualityFlag::DensityFineAdjustment, on && context.device().enabled.has(FlagId::DensityAdjust));
}

/// Its command is the switch and the density in one: `kCodeOff`, or the stored density plus `kCodeOff`.
class DensitySwitch final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // The rows are built here and not in a constant table because the text of the off row depends
    // on whether the command can switch the adjustment off.
    void Initialize(const WorkingSettingsRecord&) override {
        SetOptions({{"OFF", false, commandsSwitchOff() ? text::DensityNotAdjusted : text::DensityOfPrinter},
                    {"ON", true, text::DensityAdjusted}});
    }

    // The query for the type goes through the same refusal check as the value, so a caller is not
    // told a type for a command that would then be refused.
    SdkResult GetValueType(SdkFunctionId function, SdkBuffer buffer) override {
        if (const auto refusal = refusalToAnswer()) return *refusal;
        return CmSvComboBox::GetValueType(function, buffer);
    }

    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (const auto refusal = refusalToAnswer()) return *refusal;
        if (!buffer) return SdkResult::Failed;

        const PdlQualitySettings& quality = context().settings().pdl.quality;
        if (!quality.flags.has(QualityFlag::DensityAdjustment)) {
            // Where off cannot be commanded, code 1 is not a valid answer, so a switch that is off
            // is reported as the neutral density plus 1.
            return buffer.Write(commandsSwitchOff() ? kCodeOff : kCodeOff + kNeutralDensity);
        }
        const uint8_t black = quality.blackDensity;
        const bool alike =
            quality.cyanDensity == black && quality.magentaDensity == black && quality.yellowDensity == black;
        // One code can carry only one density, so a colour job whose four densities differ answers
        // Disabled. Otherwise black speaks for all: a density of 9 is reported as 10. Without
        // colour the other three do not count, just as SetDensities leaves them alone then.
        return alike || !printsColor() ? buffer.Write(kCodeOff + black) : SdkResult::Disabled;
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (const auto refusal = refusalToAnswer()) return *refusal;
        const auto code = buffer.Read<uint8_t>();
        if (!code) return SdkResult::Failed;
        // The lowest code is 1 where off can be commanded and 2 elsewhere, and the highest is 18,
        // so densities 1 to 17 get through. Testing before the first selection means that a
        // refused code changes nothing.
        if (*code < (commandsSwitchOff() ? kCodeOff : kCodeOff + 1) || *code > kCodeDarkest) {
            return SdkResult::Unsupported;
        }
        // Code 1 stops at the switch and writes no density. Code 10 selects the on row and then
        // stores a density of 9.
        SelectValue(*code != kCodeOff);
        if (*code != kCodeOff) SetDensities(*code - kCodeOff);
        return SdkResult::Ok;
    }

    /// Switches the adjustment off, as setting `kCodeOff` does, whatever state the rules gave that option.
    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = refusalToAnswer()) return *refusal;
        // This also switches off where ColorTonerDensity is absent, although SetValue turns down
        // code 1 there.
        SelectValue(false);
        return SdkResult::Ok;
    }

private:
    static constexpr uint8_t kCodeOff = 1;
    static constexpr uint8_t kCodeDarkest = 18;

    bool commandsSwitchOff() const { return context().has(FeatureId::ColorTonerDensity); }

    // Auto counts as colour because such a job may still print in colour, so the cyan, magenta and
    // yellow densities matter for it too.
    bool printsColor() const {
        const OutputColor mode = context().settings().graphics.colorMode;
        return mode == OutputColor::Color || mode == OutputColor::Auto;
    }

    // The feature is tested before the state of the item: without TonerDensity the answer is
    // Unsupported even when the box is greyed as well. An empty result lets the command go on.
    std::optional<SdkResult> refusalToAnswer() const {
        return context().has(FeatureId::TonerDensity) ? refusalToChange() : SdkResult::Unsupported;
    }

    void SetDensities(uint8_t density) const {
        WorkingSettingsRecord& record = context().settings();
        PdlQualitySettings& quality = record.pdl.quality;
        quality.blackDensity = density;
        if (printsColor()) quality.cyanDensity = quality.magentaDensity = quality.yellowDensity = density;
        // The densities were written straight into the record, past the edit items, so the edits
        // must load them again or they would keep their earlier values.
        manager().LoadItemsFromRecord(record, {SettingId::DensityBlackEdit, SettingId::DensityCyanEdit,
                                               SettingId::DensityMagentaEdit, SettingId::DensityYellowEdit});
    }
};

}  // namespace

constexpr ItemDescriptor PCSvCB_TonerSave{.kind = Kind<TonerSaveBox>,
                                          .key = "Quality$TonerSave",
                                          .id = SettingId::TonerSave,
                                          .control = control::TonerSave,
                                          .options = kTonerSaveOptions,
                                          .binding = BIND_SETTING(quality.tonerSave),
                                          .command = {.functions = {SdkFunctionId::TonerSave}}};

constexpr ItemDescriptor PCSvCB_TonerVolumeForColor{.kind = Kind<TonerVolumeBox>,
                                                    .key = "Quality$TonerVolumeForColor",
                                                    .id = SettingId::TonerVolumeForColor,
                                                    .control = control::TonerVolume,
                                                    .options = kTonerVolumes,
                                                    .binding = BIND_SETTING(pdl.quality.colorTonerVolume),
                                                    .command = {.functions = {SdkFunctionId::TonerVolumeForColor}}};

// No options are given because Initialize sets them, and the binding is a pair of functions
// because one switch writes two flags.
constexpr ItemDescriptor PCSvCB_TonerDensityAdjust{.kind = Kind<DensitySwitch>,
                                                   .key = "Quality$TonerDensityAdjust",
                                                   .id = SettingId::TonerDensityAdjust,
                                                   .control = control::TonerDensity,
                                                   .binding = RecordBinding(ReadDensitySwitch, WriteDensitySwitch),
                                                   .command = {.functions = {SdkFunctionId::TonerDensityAdjust}}};

}  // namespace velmo
