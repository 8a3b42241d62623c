// The fine adjustments of the perfect binder: where the content and the cover are placed, and where and how squarely
// the book is trimmed.

#include <algorithm>
#include <array>
#include <vector>

#include "ids/FinishingDialogs.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"

namespace velmo {
namespace {

using Fn = SdkFunctionId;

/// Settings commands count hundredths of a millimetre; the record counts tenths.
constexpr int32_t kCommandUnitsPerTenth = 10;

/// Adjustments that a settings command gets and sets together, as 32-bit numbers. The first field answers for all.
struct AdjustmentCommand {
    Fn value;
    Fn range;
    InlineList<SettingId, 3> fields;
    /// Of the value; a slot beyond the fields is always 0.
    size_t slots;
    /// In hundredths of a millimetre, either way.
    int32_t limit;
};

constexpr AdjustmentCommand kContentCommand{
    Fn::ContentPageAdjustment, Fn::ContentPageAdjustmentRange, {SettingId::ContentPageVertical}, 2, 500};
constexpr AdjustmentCommand kCoverCommand{Fn::CoverPageAdjustment,
                                          Fn::CoverPageAdjustmentRange,
                                          {SettingId::CoverPageVertical, SettingId::CoverPageHorizontal},
                                          2,
                                          500};
constexpr AdjustmentCommand kTrimAngleCommand{
    Fn::TrimAngle,
    Fn::TrimAngleRange,
    {SettingId::TrimAngleTop, SettingId::TrimAngleBottom, SettingId::TrimAngleFore},
    3,
    1000};
constexpr AdjustmentCommand kTrimLocationCommand{
    Fn::TrimLocation, Fn::TrimLocationRange, {SettingId::TrimLocationVertical}, 1, 500};

/// A shift or angle in 0.1 mm. The fields that answer a settings command answer for their partners too.
class AdjustmentField final : public PCSvPubDigit {
public:
    AdjustmentField(const ItemSetup& setup, const AdjustmentCommand* command)
        : PCSvPubDigit(setup), command_(command) {}

    // Without a place for the answer the command is refused, as it has been since it was first offered.
    SdkResult GetValueType(SdkFunctionId function, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Disabled;
        if (!command_ || (function != command_->value && function != command_->range)) return SdkResult::Unsupported;
        const size_t numbers = function == command_->value ? command_->slots : 2 * command_->slots;
        return buffer.Write<uint32_t>(static_cast<uint32_t>(numbers * sizeof(int32_t)));
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (!command_ || (function != command_->value && function != command_->range)) return SdkResult::Unsupported;
        if (!buffer) return SdkResult::Failed;
        const size_t slots = command_->slots;
        if (function == command_->range) {
            for (size_t slot = 0; slot < slots; ++slot) {
                const bool used = slot < command_->fields.size();
                buffer.Write<int32_t>(used ? command_->limit : 0, slot);
                buffer.Write<int32_t>(used ? -command_->limit : 0, slots + slot);
            }
            return SdkResult::Ok;
        }
        const auto fields = Fields();
        if (!fields) return SdkResult::Failed;
        for (size_t slot = 0; slot < slots; ++slot) {
            const int32_t hundredths = slot < fields->size() ? (*fields)[slot]->value() * kCommandUnitsPerTenth : 0;
            buffer.Write<int32_t>(std::clamp(hundredths, -command_->limit, command_->limit), slot);
        }
        return SdkResult::Ok;
    }

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (!command_ || function != command_->value) return SdkResult::Unsupported;
        if (!buffer) return SdkResult::Failed;
        std::array<int32_t, 3> input{};
        for (size_t slot = 0; slot < command_->slots; ++slot) {
            const auto number = buffer.Read<int32_t>(slot);
            if (!number) return SdkResult::Failed;
            input[slot] = *number;
        }
        return SetAll(input);
    }

    SdkResult SetDefault(SdkFunctionId function, SdkBuffer) override {
        if (!command_ || function != command_->value) return SdkResult::Unsupported;
        return SetAll({});
    }

private:
    /// This field and its partners; empty when one is missing.
    std::optional<std::vector<CmSvNumeric*>> Fields() const {
        std::vector<CmSvNumeric*> fields;
        for (const SettingId id : command_->fields) {
            auto* field = manager().Find<CmSvNumeric>(id);
            if (!field) return std::nullopt;
            fields.push_back(field);
        }
        return fields;
    }

    /// Only a job that is bound is adjusted.
    std::optional<SdkResult> RefusalUnbound() const {
        CmSvItem* printing = manager().Find<CmSvItem>(SettingId::PrintingSides);
        if (!printing) return SdkResult::Failed;
        uint32_t edge = 0;
        const SdkResult result = printing->GetValue(Fn::PerfectBinding, SdkBuffer::Of(edge));
        if (result != SdkResult::Ok) return result;
        return edge == 0 ? std::optional(SdkResult::Disabled) : std::nullopt;
    }

    SdkResult SetAll(const std::array<int32_t, 3>& input) {
        if (const auto refusal = RefusalUnbound()) return *refusal;
        const bool inRange = std::ranges::all_of(input.begin(), input.begin() + command_->slots, [&](int32_t number) {
            return number >= -command_->limit && number <= command_->limit;
        });
        if (!inRange) return SdkResult::Disabled;
        const auto fields = Fields();
        if (!fields) return SdkResult::Failed;

        // Division by ten cuts toward zero, as it did when the command was first offered.
        for (size_t slot = 0; slot < fields->size(); ++slot) {
            CmSvNumeric& field = *(*fields)[slot];
            field.Assign(input[slot] / kCommandUnitsPerTenth);
            if (&field != this) manager().QueueChange(field);
        }
        return SdkResult::Ok;
    }

    const AdjustmentCommand* command_;
};

struct AdjustmentControls {
    ControlId edit;
    ControlId spin;
    ControlId range;
    ControlId label;
    ControlId picture;
    ControlId box;
};

/// In 0.1 mm, shown with one decimal in millimetres and two in inches.
constexpr NumberField AdjustmentNumber(const AdjustmentControls& controls, int32_t tenths, int32_t hundredthsInch) {
    return {.minimum = -tenths,
            .maximum = tenths,
            .spin = controls.spin,
            .textLimit = 5,
            .isSigned = true,
            .rangeLabel = controls.range,
            .rangeText = text::AdjustmentRangeMillimetres,
            .decimals = 1,
            .inches = InchDisplay{
                .minimum = -hundredthsInch, .maximum = hundredthsInch, .rangeText = text::AdjustmentRangeInches}};
}

template <const AdjustmentCommand* kCommand>
constexpr ItemDescriptor Adjustment(const char* key, SettingId id, const AdjustmentControls& controls,
                                    RecordBinding binding, int32_t tenths) {
    CommandBinding command;
    if constexpr (kCommand != nullptr) command.functions = {kCommand->value, kCommand->range};
    return {.kind = Kind<AdjustmentField, kCommand>,
            .key = key,
            .id = id,
            .control = controls.edit,
            .related = {controls.label, controls.spin, controls.range, controls.picture, controls.box},
            .number = AdjustmentNumber(controls, tenths, tenths * 2 / 5),
            .binding = binding,
            .command = command};
}

constexpr int32_t kShift = 50;       // 5.0 mm either way
constexpr int32_t kTrimAngle = 100;  // 10.0 mm either way

constexpr ItemDescriptor PCSvDGT_ContentPageVertical =
    Adjustment<&kContentCommand>("Ajst$ContentPageVertical", SettingId::ContentPageVertical,
                                 {control::ContentVertical, control::ContentVerticalSpin, control::ContentVerticalRange,
                                  control::ContentVerticalLabel, control::ContentPicture, control::ContentVerticalBox},
                                 BIND_SETTING(pdl.finishing.contentShiftVertical), kShift);

constexpr ItemDescriptor PCSvDGT_CoverPageVertical =
    Adjustment<&kCoverCommand>("Ajst$CoverPageVertical", SettingId::CoverPageVertical,
                               {control::CoverVertical, control::CoverVerticalSpin, control::CoverVerticalRange,
                                control::CoverVerticalLabel, control::CoverPicture, control::CoverShiftBox},
                               BIND_SETTING(pdl.finishing.coverShiftVertical), kShift);

constexpr ItemDescriptor PCSvDGT_CoverPageHorizontal =
    Adjustment<nullptr>("Ajst$CoverPageHorizontal", SettingId::CoverPageHorizontal,
                        {control::CoverHorizontal, control::CoverHorizontalSpin, control::CoverHorizontalRange,
                         control::CoverHorizontalLabel, control::CoverPicture, control::CoverShiftBox},
                        BIND_SETTING(pdl.finishing.coverShiftHorizontal), kShift);

constexpr ItemDescriptor PCSvDGT_TrimAngleTop =
    Adjustment<&kTrimAngleCommand>("Ajst$TrimAngleTop", SettingId::TrimAngleTop,
                                   {control::TrimAngleTop, control::TrimAngleTopSpin, control::TrimAngleTopRange,
                                    control::TrimAngleTopLabel, control::TrimAnglePicture, control::TrimAngleBox},
                                   BIND_SETTING(pdl.finishing.trimAngleTop), kTrimAngle);

constexpr ItemDescriptor PCSvDGT_TrimAngleBottom =
    Adjustment<nullptr>("Ajst$TrimAngleBottom", SettingId::TrimAngleBottom,
                        {control::TrimAngleBottom, control::TrimAngleBottomSpin, control::TrimAngleBottomRange,
                         control::TrimAngleBottomLabel, control::TrimAnglePicture, control::TrimAngleBox},
                        BIND_SETTING(pdl.finishing.trimAngleBottom), kTrimAngle);

constexpr ItemDescriptor PCSvDGT_TrimAngleFore =
    Adjustment<nullptr>("Ajst$TrimAngleFore", SettingId::TrimAngleFore,
                        {control::TrimAngleFore, control::TrimAngleForeSpin, control::TrimAngleForeRange,
                         control::TrimAngleForeLabel, control::TrimAnglePicture, control::TrimAngleBox},
                        BIND_SETTING(pdl.finishing.trimAngleFore), kTrimAngle);

constexpr ItemDescriptor PCSvDGT_TrimLocationVertical = Adjustment<&kTrimLocationCommand>(
    "Ajst$TrimLocationVertical", SettingId::TrimLocationVertical,
    {control::TrimLocation, control::TrimLocationSpin, control::TrimLocationRange, control::TrimLocationLabel,
     control::TrimLocationPicture, control::TrimLocationBox},
    BIND_SETTING(pdl.finishing.trimShiftVertical), kShift);

constexpr auto PCSvPB_Ajst_Cancel = PushButton("Ajst$Cancel", SettingId::AdjustmentCancel, control::Cancel);
constexpr auto PCSvPB_Ajst_OK = PushButton("Ajst$OK", SettingId::AdjustmentOk, control::Ok);
constexpr auto PCSvPB_Ajst_Default =
    PushButton("Ajst$Default", SettingId::AdjustmentDefaults, control::RestoreDefaults);

}  // namespace

void BuildFinishingAdjustGroup(CmSvGroup& group) {
    group.Add(PCSvDGT_ContentPageVertical, PCSvDGT_CoverPageVertical, PCSvDGT_CoverPageHorizontal,
              PCSvDGT_TrimLocationVertical, PCSvDGT_TrimAngleFore, PCSvDGT_TrimAngleTop, PCSvDGT_TrimAngleBottom,
              PCSvPB_Ajst_Cancel, PCSvPB_Ajst_OK, PCSvPB_Ajst_Default);
}

}  // namespace velmo
