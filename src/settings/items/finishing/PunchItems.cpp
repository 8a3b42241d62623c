#include "settings/items/finishing/PunchItems.h"

#include <algorithm>

#include "context/PCPdlData.h"
#include "device/ResourceLocale.h"
#include "ids/Finishing.h"
#include "ids/Locales.h"
#include "settings/framework/Items.h"
#include "settings/items/finishing/NamedOption.h"

namespace velmo {
namespace {

/// The command value for "whatever the fitted unit punches".
constexpr uint32_t kAnyHoles = 1;

constexpr Option kNoHoles{"NONE", PunchType::None, text::NoHoles, 0};
constexpr Option kPunchOn{"ON", PunchType::On, text::PunchOn, kAnyHoles};
constexpr Option kTwoHoles{"HOLE2", PunchType::TwoHoles, text::TwoHolesOfTwoOrFour, 2};
constexpr Option kFourHoles{"HOLE4", PunchType::FourHoles, text::FourHoles, 3};

constexpr Option kTwoOrThreeHoles[] = {
    {"ON", PunchType::On, text::TwoOrThreeHoles, kAnyHoles},
    kNoHoles,
    {"HOLE2", PunchType::TwoHoles, text::TwoHoles, 2},
    {"HOLE3", PunchType::ThreeHoles, text::ThreeHoles, 6},
};
constexpr Option kTwoOrFourHoles[] = {kPunchOn, kNoHoles, kTwoHoles, kFourHoles};
constexpr Option kOtherHoles[] = {kNoHoles, kPunchOn, kTwoHoles, kFourHoles};
constexpr Option kDieHoles[] = {
    {"HOLEM", PunchType::MultipleHoles, text::MultipleHoles, 5},
    {"HOLEMD", PunchType::MultipleHolesDouble, text::MultipleHolesDouble, 7},
    {"HOLESD", PunchType::SaddleDouble, text::SaddleDoubleHoles, 8},
};
constexpr Option kDomesticHoles[] = {kNoHoles, kPunchOn};
constexpr Option kDomesticTwoOrFourHoles[] = {
    kNoHoles,
    {"HOLE2", PunchType::TwoHoles, text::DomesticTwoHoles, 2},
    {"HOLE4", PunchType::FourHoles, text::DomesticFourHoles, 3},
};

/// An early product class, whose callers name the holes of a two-or-three-hole unit themselves.
constexpr ProductClass kClassWithoutAnyHoles{1001};

/// What "ON" means on the fitted units, of which a plain two-hole one names it first; None where the table's own
/// text serves.
StringId NameOfUnitsHoles(const DeviceRecord& device) {
    const Flags<PunchKind> kinds = device.punchKinds;
    if (device.punchUnits().has(PunchKind::TwoHoles)) return text::TwoHoles;
    if (kinds.has(PunchKind::TwoOrThreeHoles) && !device.enabled.has(FlagId::Hide2Or3Holes)) {
        return text::HolesByPaperSize;
    }
    if (kinds.has(PunchKind::TwoOrFourHoles)) return text::HolesByPaperSize;
    return device.punchUnits().has(PunchKind::FourHoles) ? text::SwedishFourHoles : StringId::None;
}

std::vector<OptionRow> OverseasRows(const DeviceRecord& device) {
    const Flags<PunchKind> units = device.punchKinds;
    std::vector<OptionRow> rows = MakeRows(units.has(PunchKind::TwoOrThreeHoles)  ? kTwoOrThreeHoles
                                           : units.has(PunchKind::TwoOrFourHoles) ? kTwoOrFourHoles
                                                                                  : kOtherHoles);
    if (const StringId name = NameOfUnitsHoles(device); name != StringId::None) {
        std::ranges::find(rows, RecordValue(PunchType::On), &OptionRow::value)->text = name;
    }
    for (const Option& option : kDieHoles) rows.push_back(OptionRow::From(option));
    return rows;
}

RecordValue ReadPunch(DriverContext&, const WorkingSettingsRecord& record) {
    return record.pdl.finishing.punchType;
}

void WritePunch(DriverContext&, WorkingSettingsRecord& record, RecordValue value) {
    record.pdl.finishing.punchType = value.as<PunchType>();
    record.finishing.flags.Assign(FinishingFlag::Punch, value != PunchType::None);
}

class PunchBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void Initialize(const WorkingSettingsRecord&) override {
        const DeviceRecord& device = context().device();
        if (MatchesResourceString(context().core(), text::OverseasLocale) &&
            !context().has(FeatureId::AllPunchChoices)) {
            SetOptions(OverseasRows(device));
        } else if (device.punchKinds.has(PunchKind::TwoOrFourHoles)) {
            SetOptions(kDomesticTwoOrFourHoles);
        } else {
            SetOptions(kDomesticHoles);
        }
    }

    SdkResult GetValueType(SdkFunctionId function, SdkBuffer buffer) override {
        return buffer.Write(function == SdkFunctionId::Punch ? sizeof(uint32_t) : sizeof(NamedOption));
    }

    SdkResult GetOptionCount(SdkFunctionId function, SdkBuffer buffer) override {
        if (function != SdkFunctionId::Punch) return buffer.Write(std::ranges::count_if(options(), &OptionRow::shown));
        return buffer.Write(countOffered());
    }

    SdkResult GetOptionList(SdkFunctionId function, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Disabled;
        if (function != SdkFunctionId::Punch) return ListNames(buffer);
        return countOffered() == 0 ? SdkResult::Disabled : CmSvComboBox::GetOptionList(function, buffer);
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        return function == SdkFunctionId::Punch ? buffer.Write(*current().sdkValue) : SdkResult::Unsupported;
    }

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        const auto input = buffer.Read();
        return input ? SetHoles(function, *input) : SdkResult::Failed;
    }

    SdkResult SetDefault(SdkFunctionId function, SdkBuffer) override {
        return supported() ? SetHoles(function, *kNoHoles.sdkValue) : SdkResult::Unsupported;
    }

private:
    size_t countOffered() const { return enabled() ? std::ranges::count_if(options(), &OptionRow::offered) : 0; }

    SdkResult ListNames(SdkBuffer buffer) const {
        size_t count = 0;
        for (const OptionRow& row : options()) {
            if (!row.shown) continue;
            if (!WriteNamedOption(buffer, count, *this, row)) break;
            ++count;
        }
        return count == 0 ? SdkResult::Disabled : SdkResult::Ok;
    }

    /// The most holes that a unit with two kinds of them punches; None for the other units.
    PunchType mostHolesOfUnit() const {
        const Flags<PunchKind> units = context().device().punchUnits();
        if (units.has(PunchKind::TwoOrFourHoles)) return PunchType::FourHoles;
        const bool threeHoles =
            units.has(PunchKind::TwoOrThreeHoles) && context().productClass() != kClassWithoutAnyHoles;
        return threeHoles ? PunchType::ThreeHoles : PunchType::None;
    }

    SdkResult SelectHoles(uint32_t holes) {
        const PunchType most = mostHolesOfUnit();
        if (holes != kAnyHoles || most == PunchType::None) {
            return SelectForCommand(findShownBySdkValue(holes));
        }
        for (const PunchType type : {PunchType::On, most, PunchType::TwoHoles}) {
            if (const OptionRow* row = findByValue(type); row && row->offered()) return SelectForCommand(row);
        }
        return SdkResult::Disabled;
    }

    SdkResult SetHoles(SdkFunctionId function, uint32_t holes) {
        if (!enabled()) return SdkResult::Disabled;
        if (function != SdkFunctionId::Punch) return SdkResult::Unsupported;
        const SdkResult result = SelectHoles(holes);
        WorkingSettingsRecord& record = context().settings();
        if (result == SdkResult::Ok) record.finishing.punchEdge = record.layout.bindingEdge;
        return result;
    }
};

constexpr Option kPerforations[] = {
    {"OFF", Perforation::Off, text::NoPerforation},
    {"ONEPLACE", Perforation::OnePlace, text::PerforateOnce},
    {"TWOPLACE", Perforation::TwoPlaces, text::PerforateTwice},
};
constexpr Option kAdjustablePerforations[] = {
    {"OFF", Perforation::Off, text::NoPerforation},
    {"ONEPLACE", Perforation::OnePlace, text::PerforateOnceAtCentre},
    {"ONEPLACEANY", Perforation::OnePlaceAnywhere, text::PerforateOnceAnywhere},
    {"TWOPLACE", Perforation::TwoPlaces, text::PerforateTwice},
};

class PerforationBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void Initialize(const WorkingSettingsRecord&) override {
        if (context().device().details.perforation == DetailMode::Mode2) {
            SetOptions(kAdjustablePerforations);
        } else {
            SetOptions(kPerforations);
        }
    }

    bool DoAction(const RuleAction& action, TaggedValue&) override {
        const PCPdlData* data = context().userData().pdlData();
        return action.is("CHECKNUPPERFORATIONMSG") && data && data->warnOfPerforation;
    }
};

}  // namespace

constexpr ItemDescriptor PCSvCB_Punch{
    .kind = Kind<PunchBox>,
    .key = "Adva$PunchCB",
    .id = SettingId::Punch,
    .control = control::Punch,
    .related = {control::PunchLabel},
    .binding = RecordBinding(ReadPunch, WritePunch),
    .command = {.functions = {SdkFunctionId::Punch, SdkFunctionId::PunchOptions}, .listsOptions = true}};

constexpr ItemDescriptor PCSvCB_Perforation{.kind = Kind<PerforationBox>,
                                            .key = "Finishing$Perforation",
                                            .id = SettingId::Perforation,
                                            .control = control::Perforation,
                                            .related = {control::PerforationLabel},
                                            .binding = BIND_SETTING(pdl.finishing.perforation)};

}  // namespace velmo
