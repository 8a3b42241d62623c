/*
 * The duplex unit, the finishing units, the fold unit and the puncher are items over bit flags of
 * the device record. Simple units are check boxes on one bit, while the fold unit and the puncher
 * are lists whose choice is turned into flags and back. CommandedUnit lets programs read a unit
 * only on devices with the feature; the setters make that test themselves and then go through
 * WriteDeviceOption, which checks the right, runs the change and stores it. The puncher has two
 * commands, and whether they name a model or a kind depends on the device.
 */
#include "settings/items/device/DeviceUnitItems.h"

#include <algorithm>

#include "context/window/Controls.h"
#include "device/ResourceLocale.h"
#include "ids/DeviceSettings.h"
#include "ids/Locales.h"
#include "settings/framework/Items.h"
#include "settings/items/device/DeviceOptionWrite.h"

namespace velmo {
namespace {

// Describes a unit that is one bit of the shared `finishing` flags. It sets no command, so a unit
// that programs can reach needs a descriptor written out in full, as the trimmer has.
constexpr ItemDescriptor FinishingUnit(const char* key, SettingId id, ControlId control, Finishing unit) {
    return {.kind = Kind<CmSvCheckBox>,
            .key = key,
            .id = id,
            .control = control,
            .binding = BIND_DEVICE(finishing).Bits(unit)};
}

/// An item that programs can reach only on some devices.
template <class Control>
class CommandedUnit : public Control {
public:
    using Control::Control;

    // serves() guards the reading here, but not SetValue and SetDefault: a class built on this one
    // has to make the test itself before it changes anything.
    SdkResult GetValueType(SdkFunctionId function, SdkBuffer buffer) override {
        return serves(function) ? Control::GetValueType(function, buffer) : SdkResult::Unsupported;
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        return serves(function) ? Control::GetValue(function, buffer) : SdkResult::Unsupported;
    }

protected:
    // `this->` is needed because the base is a template parameter, and the compiler does not look
    // for plain names in such a base.
    bool takesCommands() const { return this->context().has(FeatureId::FinishingUnitCommands); }
    // The commands of an item are treated alike unless this is overridden, as PuncherTypeBox does
    // to tell its two apart.
    virtual bool serves(SdkFunctionId) const { return takesCommands(); }
};

class DuplexUnitBox final : public CommandedUnit<CmSvCheckBox> {
public:
    using CommandedUnit::CommandedUnit;

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (!takesCommands()) return SdkResult::Unsupported;
        // The base call sits in the callback, so it runs only after the printer and the right to
        // it have been checked.
        return WriteDeviceOption(*this, [&] { return CmSvCheckBox::SetValue(function, buffer); });
    }

    SdkResult SetDefault(SdkFunctionId function, SdkBuffer buffer) override {
        if (!takesCommands()) return SdkResult::Unsupported;
        if (const auto refusal = refusalToChange()) return *refusal;
        return WriteDeviceOption(*this, [&] { return CmSvCheckBox::SetDefault(function, buffer); });
    }
};

class TrimmerBox final : public CommandedUnit<CmSvCheckBox> {
public:
    using CommandedUnit::CommandedUnit;

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (!takesCommands()) return SdkResult::Unsupported;
        if (const auto refusal = refusalToChange()) return *refusal;
        // A failed store is answered as Failed here instead of the usual Disabled. A missing right
        // to the printer still gives Disabled, because WriteDeviceOption decides that before the
        // store.
        return WriteDeviceOption(*this, [&] { return CmSvCheckBox::SetValue(function, buffer); }, SdkResult::Failed);
    }

    /// It can be taken off even while its box is disabled.
    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        // supported() is asked in place of the refusalToChange() that SetValue uses, which is what
        // lets the command through while the box is disabled.
        if (!takesCommands() || !supported()) return SdkResult::Unsupported;
        const auto takeOff = [this] {
            Assign(false);
            return SdkResult::Ok;
        };
        return WriteDeviceOption(*this, takeOff, SdkResult::Failed);
    }
};

// --- The fold unit

constexpr Flags<FoldKind> kZFold = FoldKind::Z;
// Each of these sets takes in the one before it. ReadFoldUnit relies on this, and kAllFolds is
// also the mask that WriteFoldUnit clears.
constexpr Flags<FoldKind> kCzFolds = kZFold | FoldKind::C;
constexpr Flags<FoldKind> kFoldsButHalf = kCzFolds | FoldKind::Accordion | FoldKind::Four;
constexpr Flags<FoldKind> kAllFolds = kFoldsButHalf | FoldKind::Half;

// These values index kFoldsOfUnit in WriteFoldUnit, so the two must keep the same order.
enum class FoldUnit { Z, Cz, MultiNoHalf, Multi };

constexpr Option kFoldUnits[] = {
    {"ZFOLD", FoldUnit::Z, text::FoldUnitZ},
    {"CZFOLD", FoldUnit::Cz, text::FoldUnitCz},
    {"MULTINO2FOLD", FoldUnit::MultiNoHalf, text::FoldUnitMultiNoHalf},
    {"MULTIFOLD", FoldUnit::Multi, text::FoldUnitMulti},
};

RecordValue ReadFoldUnit(DriverContext& context, const WorkingSettingsRecord&) {
    const Flags<FoldKind> folds = context.device().foldKinds;
    // The tests run from the largest set down, because it contains the smaller ones. Z, C,
    // Accordion and Four without Half give MultiNoHalf; a test for C ahead of the others would
    // take that unit for Cz.
    if (folds.has(FoldKind::Half)) return FoldUnit::Multi;
    if (folds.has(FoldKind::Accordion)) return FoldUnit::MultiNoHalf;
    // A device with none of these flags is also shown as Z.
    return folds.has(FoldKind::C) ? FoldUnit::Cz : FoldUnit::Z;
}

void WriteFoldUnit(DriverContext& context, WorkingSettingsRecord&, RecordValue unit) {
    static constexpr Flags<FoldKind> kFoldsOfUnit[] = {kZFold, kCzFolds, kFoldsButHalf, kAllFolds};
    // The old folds go first; otherwise a change from Multi to Cz would leave Half set and be read
    // back as Multi.
    context.device().foldKinds.Clear(kAllFolds);
    context.device().foldKinds.Set(kFoldsOfUnit[unit.as<size_t>()]);
}

// --- The puncher

constexpr Option kPunchers[] = {
    {"PUNCHERTYPE_2HOLES", PunchKind::TwoHoles, text::Puncher2Holes, 1},
    {"PUNCHERTYPE_2AND3HOLES", PunchKind::TwoOrThreeHoles, text::Puncher2Or3Holes, 2},
    {"PUNCHERTYPE_4HOLESFRANCE", PunchKind::TwoOrFourHoles, text::PuncherFrench, 3},
    {"PUNCHERTYPE_4HOLESSWEDEN", PunchKind::FourHoles, text::PuncherSwedish, 4},
};

// The last number is the model that commands use, and ExternalValueOf looks it up in
// kPuncherExternalValueMap: 10 gives kind 1, and 3 gives kind 2.
constexpr Option kZeplPunchers[] = {
    {"PUNCHERTYPE_2HOLES", PunchKind::TwoHoles, text::Puncher2Holes, 10},
    {"PUNCHERTYPE_4HOLESFRANCE", PunchKind::TwoOrFourHoles, text::Puncher2Or4Holes, 3},
};

// A product class outside these tests gets an empty list. The spans refer to constants that last
// as long as the program, so they stay valid after the call.
std::span<const Option> PunchersOf(ProductClass productClass) {
    if (productClass == ProductClass::Zepl) return kZeplPunchers;
    if (IsKrvClass(productClass) || IsPcl6Class(productClass) || IsPs3Class(productClass)) return kPunchers;
    return {};
}

/// The kind of puncher that each command value of a model of puncher stands for.
constexpr uint32_t kPuncherExternalValueMap[] = {0, 1, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};

uint32_t ExternalValueOf(const OptionRow& row) {
    // A row without a command value counts as model 0, whose kind is 0, and a model past the end
    // of the map gives 0 too.
    const uint32_t model = row.sdkValue.value_or(0);
    return model < std::size(kPuncherExternalValueMap) ? kPuncherExternalValueMap[model] : 0;
}

/// Where a device has both commands, SdkFunctionId::DevicePuncher names the model and DevicePuncherType its kind.
/// Elsewhere the second names the model.
class PuncherTypeBox final : public CommandedUnit<CmSvComboBox> {
public:
    using CommandedUnit::CommandedUnit;

    // The list depends on the product class, so it is chosen here and not in the descriptor.
    void Initialize(const WorkingSettingsRecord&) override { SetOptions(PunchersOf(context().productClass())); }

    bool LoadFromRecord(const WorkingSettingsRecord&) override {
        // `fitted` is a copy, so taking ProPuncher out of it leaves the record alone. That flag
        // has its own check box and matches no row of either list.
        Flags<PunchKind> fitted = context().device().punchKinds;
        fitted.Clear(PunchKind::ProPuncher);
        // With no flag left the first row is chosen, two holes in both lists. With several flags
        // the first row in list order wins.
        if (fitted.empty()) return SelectIndex(0);
        return Select(findRow([&](const OptionRow& row) { return fitted.has(row.value.as<PunchKind>()); }));
    }

    void StoreToRecord(WorkingSettingsRecord&) override {
        Flags<PunchKind>& fitted = context().device().punchKinds;
        // Kinds that are not in the list keep their flags, so ProPuncher survives a change of the
        // type.
        for (const OptionRow& row : options()) fitted.Assign(row.value.as<PunchKind>(), &row == &current());
    }

    bool DoAction(const RuleAction& action, TaggedValue&) override {
        if (!action.is("RESETPUNCHER")) return false;
        Initialize(context().settings());
        // The choice is read again only when the page is open and has this control; otherwise just
        // the list is renewed. The action answers false even when it has been carried out.
        if (const HWND page = dialog(); page && DlgItem(page, controlId())) LoadFromRecord(context().settings());
        return false;
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        const SdkResult result = CommandedUnit::GetValue(function, buffer);
        // The base version has written the row's own command value, the model. A command that asks
        // for the kind gets it written over that: model 10 is answered as 1.
        return result == SdkResult::Ok && namesKind(function) ? buffer.Write(ExternalValueOf(current())) : result;
    }

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        // Input that cannot be read gives Failed even on a device that takes no commands, because
        // this test comes first.
        const auto input = buffer.Read();
        if (!input) return SdkResult::Failed;
        if (!takesCommands()) return SdkResult::Unsupported;

        return WriteDeviceOption(*this, [&] {
            // Asked inside the callback, so a missing right to the printer is answered ahead of
            // the refusals that depend on the command.
            if (const auto refusal = refusalOf(function)) return *refusal;
            if (!namesKind(function)) return SelectForCommand(findBySdkValue(*input));
            // Models can share a kind, and the first row that fits is then taken: in kPunchers,
            // models 1 and 2 are both kind 1, so kind 1 finds two holes.
            return SelectForCommand(findRow([&](const OptionRow& row) { return ExternalValueOf(row) == *input; }));
        });
    }

    SdkResult SetDefault(SdkFunctionId function, SdkBuffer) override {
        if (!takesCommands()) return SdkResult::Unsupported;
        if (const auto refusal = refusalToChange()) return *refusal;

        return WriteDeviceOption(*this, [&] {
            if (const auto refusal = refusalOf(function)) return *refusal;
            // With both commands the default is "no puncher", which the list does not offer.
            const OptionRow* row = hasBothCommands() ? nullptr : findByValue(PunchKind::TwoOrThreeHoles);
            return Select(row) ? SdkResult::Ok : SdkResult::Unsupported;
        });
    }

private:
    bool hasBothCommands() const { return context().has(FeatureId::PuncherTypeCommand); }

    // With a single command, DevicePuncherType carries the model, so a kind is meant only where
    // both exist.
    bool namesKind(SdkFunctionId function) const {
        return function == SdkFunctionId::DevicePuncherType && hasBothCommands();
    }

    // DevicePuncher is served only where both commands exist, DevicePuncherType wherever the
    // device takes commands.
    bool serves(SdkFunctionId function) const override {
        return takesCommands() && (function == SdkFunctionId::DevicePuncherType || hasBothCommands());
    }

    /// The drivers for Japan let programs set the puncher only through both commands.
    std::optional<SdkResult> refusalOf(SdkFunctionId function) const {
        // The order decides the answer: a command that the device lacks is Unsupported even in a
        // driver for Japan, and the refusal of the box itself comes last.
        if (!serves(function)) return SdkResult::Unsupported;
        if (!hasBothCommands() && !MatchesResourceString(context().core(), text::OverseasLocale)) {
            return SdkResult::Disabled;
        }
        return refusalToChange();
    }

    template <class Predicate>
    const OptionRow* findRow(Predicate fits) const {
        // The result points into the item's rows, so it must not be kept once SetOptions has
        // replaced them.
        const auto rows = options();
        const auto row = std::ranges::find_if(rows, fits);
        return row == rows.end() ? nullptr : &*row;
    }
};

}  // namespace

constexpr ItemDescriptor PCSvCK_DuplexUnit{
    .kind = Kind<DuplexUnitBox>,
    .key = "Device$DuplexUnit",
    .id = SettingId::DeviceDuplexUnit,
    .control = control::DeviceDuplexUnit,
    .binding = BIND_DEVICE(functions).Bits(DeviceFunction::Duplex),
    .command = {.functions = {SdkFunctionId::DeviceDuplexUnit}, .defaultValue = false}};

constexpr ItemDescriptor PCSvCK_DeviceOffset{.kind = Kind<CmSvCheckBox>,
                                             .key = "Device$Offset",
                                             .id = SettingId::DeviceOffset,
                                             .control = control::DeviceOffset,
                                             .binding = BIND_DEVICE(functions).Bits(DeviceFunction::Shift)};

constexpr ItemDescriptor PCSvCK_Staple =
    FinishingUnit("Device$Staple", SettingId::DeviceStaple, control::DeviceStapler, Finishing::Staple);

constexpr ItemDescriptor PCSvCK_ECOStaple =
    FinishingUnit("Device$ECOStaple", SettingId::DeviceEcoStaple, control::DeviceEcoStapler, Finishing::EcoStaple);

constexpr ItemDescriptor PCSvCK_SaddleStitch = FinishingUnit("Device$SaddleStitch", SettingId::DeviceSaddleStitch,
                                                             control::DeviceSaddleStitcher, Finishing::SaddleStitch);

constexpr ItemDescriptor PCSvCK_Binder =
    FinishingUnit("Device$BinderA2", SettingId::DeviceBinder, control::DeviceBinder, Finishing::PerfectBinding);

// No default value is given, because TrimmerBox::SetDefault takes the unit off by itself.
constexpr ItemDescriptor PCSvCK_DeviceTrimmer{.kind = Kind<TrimmerBox>,
                                              .key = "Device$Trimmer",
                                              .id = SettingId::DeviceTrimmer,
                                              .control = control::DeviceTrimmer,
                                              .binding = BIND_DEVICE(finishing).Bits(Finishing::ForeTrimmer),
                                              .command = {.functions = {SdkFunctionId::DeviceTrimmer}}};

constexpr ItemDescriptor PCSvCK_DeviceTBTrimmer =
    FinishingUnit("Device$TopBottomTrimmer", SettingId::DeviceTopBottomTrimmer, control::DeviceTopBottomTrimmer,
                  Finishing::TopBottomTrimmer);

// This bit says that there is a puncher; which one is kept apart from it, in punchKinds.
constexpr ItemDescriptor PCSvCK_HolePunch =
    FinishingUnit("Device$HolePunch", SettingId::DeviceHolePunch, control::DevicePuncher, Finishing::Punch);

// Shares punchKinds with the puncher type, which is why PuncherTypeBox leaves this flag out when
// it loads.
constexpr ItemDescriptor PCSvCK_ProPuncher{.kind = Kind<CmSvCheckBox>,
                                           .key = "Device$ProPuncher",
                                           .id = SettingId::DeviceProPuncher,
                                           .control = control::DeviceProPuncher,
                                           .binding = BIND_DEVICE(punchKinds).Bits(PunchKind::ProPuncher)};

// This bit says that there is a fold unit; the folds it can make are in foldKinds, under the next
// item.
constexpr ItemDescriptor PCSvCK_PaperFoldUnit = FinishingUnit(
    "Device$PaperFoldingUnitE1", SettingId::DevicePaperFoldingUnit, control::DeviceFoldUnit, Finishing::Fold);

// One choice stands for a set of flags, so the binding is a pair of functions instead of a field.
constexpr ItemDescriptor PCSvCB_PaperFoldUnit{.kind = Kind<CmSvComboBox>,
                                              .key = "Device$FoldUnit",
                                              .id = SettingId::DeviceFoldUnit,
                                              .control = control::DeviceFoldUnitType,
                                              .options = kFoldUnits,
                                              .binding = RecordBinding(ReadFoldUnit, WriteFoldUnit)};

// Neither options nor a binding are given: PuncherTypeBox picks its own list, and reads and writes
// the flags itself.
constexpr ItemDescriptor PCSvCB_PuncherType{
    .kind = Kind<PuncherTypeBox>,
    .key = "Device$PuncherType",
    .id = SettingId::PuncherType,
    .control = control::DevicePuncherType,
    .command = {.functions = {SdkFunctionId::DevicePuncher, SdkFunctionId::DevicePuncherType}}};

}  // namespace velmo
