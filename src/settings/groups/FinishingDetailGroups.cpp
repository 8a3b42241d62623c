// The dialogs that the finishing details open for one row: the first number of the copies, the shift of the print
// origin on each side, and the turn of the pages.

#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/items/finishing/FinishMethodItems.h"

namespace velmo {
namespace {

/// The number of the first copy. Its default is the lowest number, which a greyed field refuses as unsupported.
class FirstNumberField final : public CopiesField {
public:
    using CopiesField::CopiesField;

    // The default is taken from the descriptor's minimum, which is 1 for the one item of this kind
    // below. An item without a control is not asked whether it is enabled, so a missing control
    // does not block the command. The function id and the buffer play no part.
    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (!supported() || (hasControl() && !enabled())) return SdkResult::Unsupported;
        Assign(minimum());
        return SdkResult::Ok;
    }
};

// The upper limit and the text limit belong together: 9999 is the largest number that four
// characters can hold. The initial value equals the minimum, which SetDefault assigns, so a change
// to one of them has to be made to the other as well.
constexpr ItemDescriptor PCSvDGT_EmbedDocumentNumberSettings{
    .kind = Kind<FirstNumberField>,
    .key = "Detl$EmbedDocumentNumber",
    .id = SettingId::EmbedDocumentNumber,
    .control = control::FirstNumber,
    .related = {control::FirstNumberLabel, control::FirstNumberRange},
    .number = {.minimum = 1,
               .maximum = 9999,
               .spin = control::FirstNumberSpin,
               .textLimit = 4,
               .rangeLabel = control::FirstNumberRange,
               .rangeText = text::SaddlePressRange},
    .initial = 1,
    .binding = BIND_SETTING(pdl.finishing.firstCopySetNumber),
    .command = {.functions = {SdkFunctionId::EmbedDocumentNumber}}};

// The record counts a shift of the origin upwards; the field shows how far the print moves down.
template <int8_t PdlFinishingSettings::* kShift>
RecordValue ReadLowered(DriverContext&, const WorkingSettingsRecord& record) {
    // A stored 5 is shown as -5. The int8_t is widened to int before the sign turns, so even -128
    // can be negated without overflow.
    return RecordValue(-(record.pdl.finishing.*kShift));
}

// The inverse of ReadLowered. Both must be given the same member in a binding, or a value would be
// read from one side of the sheet and written to the other.
template <int8_t PdlFinishingSettings::* kShift>
void WriteLowered(DriverContext&, WorkingSettingsRecord& record, RecordValue value) {
    // A field value of 30 is stored as -30. The cast to int8_t loses nothing because Shift limits
    // the field to -50 to 50; a range that goes beyond what int8_t holds would need a wider record
    // member.
    record.pdl.finishing.*kShift = static_cast<int8_t>(-value.number());
}

// The control ids of one shift field. The items below fill this in by position, without member
// names, so the order of the members must match the order in those lists.
struct ShiftControls {
    ControlId edit;
    ControlId spin;
    ControlId range;
    ControlId label;
    // Shared by two fields: the top and right shifts of the same side name the same box.
    ControlId box;
};

/// In whole millimetres, or tenths of an inch.
constexpr ItemDescriptor Shift(const char* key, SettingId id, const ShiftControls& controls, RecordBinding binding) {
    // The text limits leave room for the sign: "-50" takes three characters, and -20 tenths shown
    // with one decimal is "-2.0", which takes four. Widening a range therefore means checking its
    // text limit too.
    return {.kind = Kind<PCSvPubDigit>,
            .key = key,
            .id = id,
            .control = controls.edit,
            .related = {controls.label, controls.range, controls.box},
            .number = {.minimum = -50,
                       .maximum = 50,
                       .spin = controls.spin,
                       .textLimit = 3,
                       .isSigned = true,
                       .rangeLabel = controls.range,
                       .rangeText = text::MillimetreRange,
                       .inches = InchDisplay{.minimum = -20,
                                             .maximum = 20,
                                             .decimals = 1,
                                             .rangeText = text::ShiftRangeInches,
                                             .textLimit = 4}},
            .binding = binding};
}

// The vertical shift goes through the pair that turns the sign, since record and field count in
// opposite directions.
constexpr ItemDescriptor PCSvDGT_FrontSide_Top =
    Shift("Adva$FrontSideTop", SettingId::FrontSideTop,
          {control::FrontShiftTop, control::FrontShiftTopSpin, control::FrontShiftTopRange, control::FrontShiftTopLabel,
           control::FrontShiftBox},
          RecordBinding(ReadLowered<&PdlFinishingSettings::frontShiftTop>,
                        WriteLowered<&PdlFinishingSettings::frontShiftTop>));

// The sideways shift has the same sign in the record and in the field, so it is bound directly and
// 5 stays 5.
constexpr ItemDescriptor PCSvDGT_FrontSide_Right =
    Shift("Adva$FrontSideRight", SettingId::FrontSideRight,
          {control::FrontShiftRight, control::FrontShiftRightSpin, control::FrontShiftRightRange,
           control::FrontShiftRightLabel, control::FrontShiftBox},
          BIND_SETTING(pdl.finishing.frontShiftRight));

// Uses the same sign-turning pair as the front, applied to the member for the back.
constexpr ItemDescriptor PCSvDGT_BackSide_Top = Shift(
    "Adva$BackSideTop", SettingId::BackSideTop,
    {control::BackShiftTop, control::BackShiftTopSpin, control::BackShiftTopRange, control::BackShiftTopLabel,
     control::BackShiftBox},
    RecordBinding(ReadLowered<&PdlFinishingSettings::backShiftTop>, WriteLowered<&PdlFinishingSettings::backShiftTop>));

constexpr ItemDescriptor PCSvDGT_BackSide_Right =
    Shift("Adva$BackSideRight", SettingId::BackSideRight,
          {control::BackShiftRight, control::BackShiftRightSpin, control::BackShiftRightRange,
           control::BackShiftRightLabel, control::BackShiftBox},
          BIND_SETTING(pdl.finishing.backShiftRight));

constexpr Option kPageRotations[] = {
    {"AUTO", PageRotation::Auto, text::OutputAuto},
    {"RIGHTROTATE", PageRotation::Right, text::RotateRight},
    {"LEFTROTATE", PageRotation::Left, text::RotateLeft},
};

// The direction is kept in a field of its own, apart from the PageRotation flag that the on/off
// switch among the finishing details uses. The item names no command function, and its rows
// accordingly carry no command number.
constexpr ItemDescriptor PCSvCB_PageRotateDetailedSettings{
    .kind = Kind<CmSvComboBox>,
    .key = "Detl$PageRotateSettings",
    .id = SettingId::PageRotateSettings,
    .control = control::PageRotate,
    .related = {control::PageRotateNote, control::PageRotateLabel},
    .options = kPageRotations,
    .binding = BIND_SETTING(pdl.finishing.pageRotation)};

// The three dialogs use the same control id for their defaults button. The setting id tells which
// dialog's defaults are meant, so the ids must not be merged.
constexpr auto PCSvPB_EmbedDocumentDetl_Default =
    PushButton("EmbedDocument$Default", SettingId::EmbedDocumentDefaults, control::RestoreDefaults);
constexpr auto PCSvPB_ShiftOriginDetl_Default =
    PushButton("ShiftOrigin$Default", SettingId::ShiftOriginDefaults, control::RestoreDefaults);
constexpr auto PCSvPB_PageRotateDetl_Default =
    PushButton("PageRotate$Default", SettingId::PageRotateDefaults, control::RestoreDefaults);

}  // namespace

void BuildNumberingGroup(CmSvGroup& group) {
    group.Add(PCSvDGT_EmbedDocumentNumberSettings, PCSvPB_EmbedDocumentDetl_Default);
}

// Both sides of the sheet belong to one group, so the single defaults button stands beside all
// four shifts.
void BuildDrawingShiftGroup(CmSvGroup& group) {
    group.Add(PCSvDGT_FrontSide_Top, PCSvDGT_FrontSide_Right, PCSvDGT_BackSide_Top, PCSvDGT_BackSide_Right,
              PCSvPB_ShiftOriginDetl_Default);
}

void BuildPageRotateDetailGroup(CmSvGroup& group) {
    group.Add(PCSvCB_PageRotateDetailedSettings, PCSvPB_PageRotateDetl_Default);
}

}  // namespace velmo
