#pragma once

// What many lists of options are made of: the two options of a switch, and a combo box whose options depend on the
// device.

#include <span>

#include "ids/CommonChoices.h"
#include "ids/FinishingDialogs.h"
#include "settings/framework/Items.h"

namespace velmo {

/// A switch that is off at 0 and on at `kOn`, which is the whole value or, with `.Bits`, its bits in place.
template <auto kOn, StringId kOffText = text::Off, StringId kOnText = text::On>
constexpr Option kOffOn[] = {{"OFF", 0, kOffText}, {"ON", kOn, kOnText}};

/// An option of the sides of a sheet that are printed, with a picture of the printed sides beside its text.
constexpr Option PrintSideOption(const char* keyword, PrintSide side, StringId text) {
    const auto icons = [side] {
        switch (side) {
        case PrintSide::Front: return Icons(icon::CoverSidesOutside, icon::CoverSidesOutsideGrey);
        case PrintSide::Back: return Icons(icon::CoverSidesInside, icon::CoverSidesInsideGrey);
        case PrintSide::Both: return Icons(icon::CoverSidesBoth, icon::CoverSidesBothGrey);
        default: return Icons(icon::CoverSidesNone, icon::CoverSidesNoneGrey);
        }
    };
    return {.keyword = keyword, .value = side, .text = text, .pictures = icons()};
}

/// The look of a list of `PrintSideOption`s.
inline constexpr ListLook kPrintSideLook{.rowHeight = 20};

/// A combo box whose options are chosen anew, by the device and the product class, whenever the items reload.
class DeviceChoiceBox : public CmSvComboBox {
public:
    using Chooser = std::span<const Option> (*)(DriverContext& context);

    DeviceChoiceBox(const ItemSetup& setup, Chooser choose) : CmSvComboBox(setup), choose_(choose) {}

    void Initialize(const WorkingSettingsRecord&) override { SetOptions(choose_(context())); }

private:
    Chooser choose_;
};

using RelatedControls = decltype(ItemDescriptor::related);

/// A plain combo box with a constant table.
constexpr ItemDescriptor Choice(const char* key, SettingId id, ControlId control, std::span<const Option> options,
                                RecordBinding binding, RelatedControls related = {}) {
    return {.kind = Kind<CmSvComboBox>,
            .key = key,
            .id = id,
            .control = control,
            .related = related,
            .options = options,
            .binding = binding};
}

template <DeviceChoiceBox::Chooser kChoose>
constexpr ItemDescriptor DeviceChoice(const char* key, SettingId id, ControlId control, RecordBinding binding,
                                      RelatedControls related = {}) {
    return {.kind = Kind<DeviceChoiceBox, kChoose>,
            .key = key,
            .id = id,
            .control = control,
            .related = related,
            .binding = binding};
}

}  // namespace velmo
