// The finishing details: settings of the output that only some devices have, edited through one list.

#include <algorithm>
#include <iterator>

#include "context/DriverContext.h"
#include "core/datafile/DriverDataRecord.h"
#include "ids/CommonChoices.h"
#include "ids/DetailSettings.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/SettingPages.h"
#include "ids/SettingsReport.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/items/ChoiceTables.h"
#include "settings/items/finishing/DeviceModeItems.h"

namespace velmo {
namespace {

using Options = std::span<const Option>;

/// Commands reach the face of the output and the secure watermark whether or not the rules found them supported;
/// only a greyed control, and an option that is hidden or greyed, refuse them.
template <class Box>
class CommandedWhileUnsupported : public Box {
public:
    using Box::Box;

    // The answer is the size of a command value, 4 bytes, and is given without asking whether the
    // item is supported or enabled.
    SdkResult GetValueType(SdkFunctionId, SdkBuffer buffer) override { return buffer.Write(sizeof(uint32_t)); }

    // Reading is possible even while the control is greyed. A current row that has no command
    // number is reported as 0, which a caller cannot tell from a row that is numbered 0.
    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        return this->WriteCommandValue(buffer, this->current().sdkValue.value_or(0));
    }

    // The control is checked before the buffer, so a greyed control answers Disabled even when the
    // buffer could not have been read. An unreadable buffer gives Failed, and a number that was
    // read is passed to Choose. Support by the rules is deliberately absent from these checks.
    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (!this->enabled()) return SdkResult::Disabled;
        const auto input = this->ReadCommandValue(buffer);
        return input ? Choose(*input) : SdkResult::Failed;
    }

protected:
    // Only rows that are shown are searched, so a hidden choice gets the same Unsupported as a
    // number that no row has. A row that is found goes to SelectForCommand, whose result is passed
    // on. The control is checked here again so that the rule also holds for a derived class that
    // calls this directly.
    SdkResult Choose(uint32_t sdkValue) {
        if (!this->enabled()) return SdkResult::Disabled;
        const OptionRow* shown = this->findShownBySdkValue(sdkValue);
        return shown ? this->SelectForCommand(shown) : SdkResult::Unsupported;
    }
};

// --- The banner sheet

constexpr Option kBannerOptions[] = {
    {"OFF", 0, text::Off, 0},
    {"AUTO", BannerFlag::On, text::OutputAuto, 1},
};

/// Commands choose the banner sheet even while the rules grey its control.
class BannerBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // Support by the rules is the one state checked here; enabled() is left out so that a greyed
    // control does not stop the command. With the rows above, the number 1 leads to AUTO and thus
    // to BannerFlag::On. If Select does not accept the row, the answer is Unsupported, while
    // Failed is kept for a buffer that could not be read.
    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        const auto input = ReadCommandValue(buffer);
        if (!input) return SdkResult::Failed;
        return Select(findBySdkValue(*input)) ? SdkResult::Ok : SdkResult::Unsupported;
    }
};

// The item is bound to a single flag, so the rows may hold just 0 or that flag as their value.
constexpr ItemDescriptor PCSvCB_Banner{.kind = Kind<BannerBox>,
                                       .key = "Detl$Banner",
                                       .id = SettingId::Banner,
                                       .control = control::BannerSwitch,
                                       .options = kBannerOptions,
                                       .binding = BIND_SETTING(pdl.finishing.banner).Bits(BannerFlag::On),
                                       .command = {.functions = {SdkFunctionId::Banner}}};

// --- Copy numbering

constexpr Option kEmbedDocumentOptions[] = {
    {"OFF", 0, text::Off, 0},
    {"ON", OutputFlag::CopySetNumbering, text::On, 1},
};

/// A command may not read the switch while its control is greyed either.
class EmbedDocumentBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // Asks the same question as for a change: if changing is refused, reading returns that same
    // refusal. Otherwise the ordinary combo box answers.
    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        return CmSvComboBox::GetValue(function, buffer);
    }
};

// Copy numbering shares the output field with the secure watermark, the half turn, the user
// margins and the tray size check. Each of them is bound to its own flag; without Bits this item
// would stand for the whole field.
constexpr ItemDescriptor PCSvCB_EmbedDocumentCB{
    .kind = Kind<EmbedDocumentBox>,
    .key = "Detl$EmbedDocumentCB",
    .id = SettingId::EmbedDocument,
    .control = control::EmbedDocumentSwitch,
    .options = kEmbedDocumentOptions,
    .binding = BIND_SETTING(pdl.finishing.output).Bits(OutputFlag::CopySetNumbering),
    .command = {.functions = {SdkFunctionId::EmbedDocument}, .defaultValue = 0}};

// --- The face of the copies in the output tray

template <StringId kDownText, StringId kUpText>
constexpr Option kOutputFaces[] = {
    {"PANEL", DefaultOffOn::PrinterDefault, text::PrinterDefault, 0},
    {"OFF", DefaultOffOn::Off, kDownText, 1},
    {"ON", DefaultOffOn::On, kUpText, 2},
};

/// Two earlier product lines, whose data files may still be in use, name the faces in their own way.
constexpr ProductClass kClassesWithOwnFaceNames[] = {ProductClass{1002}, ProductClass{1091}};

// The two tables differ in their texts alone. Keywords, values and command numbers are the same,
// so a stored choice or a command means the same face for either product class. The tables are
// constants with static storage, which keeps the returned span valid after the call.
Options OutputFacesOf(DriverContext& context) {
    if (std::ranges::find(kClassesWithOwnFaceNames, context.productClass()) != std::end(kClassesWithOwnFaceNames)) {
        return kOutputFaces<text::OutputPrintedSideDown, text::OutputPrintedSideUp>;
    }
    return kOutputFaces<text::ReportFaceDown, text::ReportFaceUp>;
}

class FaceOfOutputBox final : public CommandedWhileUnsupported<DeviceChoiceBox> {
public:
    using CommandedWhileUnsupported::CommandedWhileUnsupported;

    // A greyed control refuses the default, but missing support does not, in line with the other
    // commands of this item. The choice is selected by its record value, without going through a
    // command number.
    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (!enabled()) return SdkResult::Disabled;
        SelectValue(DefaultOffOn::PrinterDefault);
        return SdkResult::Ok;
    }
};

// No options are given here, because the rows come from OutputFacesOf, which picks them by the
// product class of the context.
constexpr ItemDescriptor PCSvCB_FaceOfOutputCopies{.kind = Kind<FaceOfOutputBox, OutputFacesOf>,
                                                   .key = "Detl$FaceOfOutputCopies",
                                                   .id = SettingId::FaceOfOutputCopies,
                                                   .control = control::FaceOfOutput,
                                                   .binding = BIND_SETTING(pdl.finishing.outputFace),
                                                   .command = {.functions = {SdkFunctionId::FaceOfOutputCopies}}};

// --- Line refinement

constexpr Option kLineRefineOptions[] = {
    {"PANEL", DefaultOffOn::PrinterDefault, text::PrinterDefault, 2},
    {"OFF", DefaultOffOn::Off, text::Off, 0},
    {"ON", DefaultOffOn::On, text::On, 1},
};

// The command numbers do not follow the order of the rows: off is 0, on is 1 and the printer
// default, though listed first, is 2. Sorting the rows by number would change the list, and
// renumbering them would change what existing commands mean. The command default is written as the
// record value of the PANEL row.
constexpr ItemDescriptor PCSvCB_LineRefine{
    .kind = Kind<CmSvComboBox>,
    .key = "Detl$LineRefine",
    .id = SettingId::LineRefine,
    .control = control::LineRefine,
    .options = kLineRefineOptions,
    .binding = BIND_SETTING(pdl.finishing.lineRefine),
    .command = {.functions = {SdkFunctionId::LineRefine}, .defaultValue = DefaultOffOn::PrinterDefault}};

// --- Secure watermark

constexpr Option kSecureWatermarkOptions[] = {
    {"OFF", 0, text::SwitchedOff, 0},
    {"ON", OutputFlag::SecureWatermark, text::SwitchedOn, 1},
};

/// Unlike the face of the output, a command that names a hidden choice is told that it is not available now.
class SecureWatermarkBox final : public CommandedWhileUnsupported<CmSvComboBox> {
public:
    using CommandedWhileUnsupported::CommandedWhileUnsupported;

    // Overridden because the inherited version ends in Choose, which does not tell a hidden row
    // from an unknown number. The order of the checks is the same: greyed control, then unreadable
    // buffer, then the choice itself.
    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (!enabled()) return SdkResult::Disabled;
        const auto input = ReadCommandValue(buffer);
        return input ? ChooseNamed(*input) : SdkResult::Failed;
    }

    // The default is the choice numbered 0, which is OFF. It takes the same path as a command that
    // sets 0, so it is refused when the control is greyed or the OFF row is hidden.
    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override { return ChooseNamed(0); }

private:
    // Searches all rows, hidden ones included, and looks at visibility afterwards. A 2 matches no
    // row and gives Unsupported; a 1 while ON is hidden gives Disabled; a 1 while ON is shown goes
    // on to SelectForCommand.
    SdkResult ChooseNamed(uint32_t sdkValue) {
        if (!enabled()) return SdkResult::Disabled;
        // The sought number is wrapped in an optional to compare like with like. Since it always
        // holds a value, a row without a command number can never match.
        const auto row = std::ranges::find(options(), std::optional(sdkValue), &OptionRow::sdkValue);
        // This test must come before the row is used, because the end of the list refers to no
        // row.
        if (row == options().end()) return SdkResult::Unsupported;
        return row->shown ? SelectForCommand(&*row) : SdkResult::Disabled;
    }
};

constexpr ItemDescriptor PCSvCB_SecureWatermarkCB{
    .kind = Kind<SecureWatermarkBox>,
    .key = "Detl$SecureWatermarkCB",
    .id = SettingId::SecureWatermark,
    .control = control::SecureWatermark,
    .options = kSecureWatermarkOptions,
    .binding = BIND_SETTING(pdl.finishing.output).Bits(OutputFlag::SecureWatermark),
    .command = {.functions = {SdkFunctionId::SecureWatermark}}};

// --- Skipping blank pages

constexpr Option kSkipBlankPagesWithAuto[] = {
    {"PANEL", SkipBlankPages::PrinterDefault, text::ReportSkipBlankDefault, 0},
    {"AUTO2", SkipBlankPages::Auto, text::ReportSkipBlankAuto, 0},
    {"OFF", SkipBlankPages::Off, text::SwitchedOff, 1},
};

/// Where the device decides by itself, leaving it to the device is its automatic skipping.
constexpr Option kSkipBlankPagesByDevice[] = {
    {"PANEL", SkipBlankPages::PrinterDefault, text::OutputAuto, 0},
    {"OFF", SkipBlankPages::Off, text::SwitchedOff, 1},
};

// With the feature the list has two rows, and the printer default carries the text for automatic.
// Without it there are three, and automatic is a choice of its own. The shorter list has no row
// for SkipBlankPages::Auto.
Options SkipBlankPagesOf(DriverContext& context) {
    if (context.has(FeatureId::SkipBlankPagesWithoutAuto)) return kSkipBlankPagesByDevice;
    return kSkipBlankPagesWithAuto;
}

/// Its default is left to the device, whatever the rules say of the control.
class SkipWhitePageBox final : public DeviceChoiceBox {
public:
    using DeviceChoiceBox::DeviceChoiceBox;

    // Neither support nor the state of the control is checked, so the answer is Ok in either case.
    // PrinterDefault is a row of both lists, so the default exists whichever of them
    // SkipBlankPagesOf returned.
    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        SelectValue(SkipBlankPages::PrinterDefault);
        return SdkResult::Ok;
    }
};

constexpr ItemDescriptor PCSvCB_SkipWhitePage{.kind = Kind<SkipWhitePageBox, SkipBlankPagesOf>,
                                              .key = "Detl$SkipWhitePage",
                                              .id = SettingId::SkipWhitePage,
                                              .control = control::SkipWhitePage,
                                              .binding = BIND_SETTING(pdl.finishing.skipBlankPages),
                                              .command = {.functions = {SdkFunctionId::SkipWhitePage}}};

// --- Plain switches

constexpr ItemDescriptor PCSvCB_DocNameCB =
    Choice("Detl$DocNameCB", SettingId::PrintDocumentName, control::DocumentNameSwitch,
           kOffOn<FinisherFlag::DocumentNameGiven>,
           BIND_SETTING(pdl.finishing.finisher).Bits(FinisherFlag::DocumentNameGiven));

// This switch only says whether pages are turned; the direction is a separate setting with its own
// dialog. The flag is named twice, once for the rows and once for the binding, and both must name
// the same one.
constexpr ItemDescriptor PCSvCB_PageRotateCB =
    Choice("Detl$PageRotateCB", SettingId::PageRotate, control::PageRotateSwitch, kOffOn<FinisherFlag::PageRotation>,
           BIND_SETTING(pdl.finishing.finisher).Bits(FinisherFlag::PageRotation));

constexpr ItemDescriptor PCSvCB_RotatePrint180 =
    Choice("Detl$RotatePrint180CB", SettingId::RotatePrint180, control::Rotate180, kOffOn<OutputFlag::Rotate180>,
           BIND_SETTING(pdl.finishing.output).Bits(OutputFlag::Rotate180));

// The record keeps this choice as the UserMargins flag of the shared output field, so look for it
// under that name there.
constexpr ItemDescriptor PCSvCB_StartingPoint =
    Choice("Detl$StartingPointCB", SettingId::StartingPoint, control::StartingPoint, kOffOn<OutputFlag::UserMargins>,
           BIND_SETTING(pdl.finishing.output).Bits(OutputFlag::UserMargins));

/// The record notes that the check is skipped.
constexpr Option kTraySizeChecks[] = {
    {"OFF", OutputFlag::SkipTraySizeCheck, text::Off},
    {"ON", 0, text::On},
};

// The meaning is inverted: a clear flag selects ON and a set flag selects OFF. A record whose
// output field is 0 therefore has the check switched on.
constexpr ItemDescriptor PCSvCB_TypeSizeCheck =
    Choice("Detl$TraySizeCheckCB", SettingId::TraySizeCheck, control::TraySizeCheck, kTraySizeChecks,
           BIND_SETTING(pdl.finishing.output).Bits(OutputFlag::SkipTraySizeCheck));

// --- The switches that the other product lines share. Keywords are the rules' atoms as they have always been
// spelt, a blank and mixed case included.
constexpr Option kBackSides[] = {
    {"ROTATE", BackSideFit::Rotate, text::BackSideRotate},
    {"REDUCE", BackSideFit::Reduce, text::BackSideReduce},
};
constexpr Option kReverseOrders[] = {
    {"Printer Default", ReverseOrder::PrinterDefault, text::PrinterDefault},
    {"OFF", ReverseOrder::Off, text::ReverseOrderOff},
    {"On", ReverseOrder::On, text::ReverseOrderOn},
};
// Both lists put their rows back whenever the items reload, so that nothing that the rules or a display made of a row
// outlives the reload.
std::span<const Option> BackSides(DriverContext&) {
    return kBackSides;
}
// The context is unused, but the parameter stays: Kind is given a function of this form for each
// list supplied by the device, as with OutputFacesOf.
std::span<const Option> ReverseOrders(DriverContext&) {
    return kReverseOrders;
}

// Coded 0 and 1 for the rules; the record keeps the choice as one flag.
constexpr Option kNarrowMargins[] = {
    {"OFF", 0, text::SwitchedOff, 0},
    {"ON", 1, text::SwitchedOn, 0},
};

// Turns the flag into the 1 or 0 that the rows above use. A binding by Bits would work with the
// flag's own value instead, which need not be 1.
RecordValue ReadNarrowMargin(DriverContext&, const WorkingSettingsRecord& record) {
    return record.pdl.finishing.finisher.has(FinisherFlag::OneSixthInchMargin) ? 1 : 0;
}

// The counterpart of ReadNarrowMargin: 1 sets the flag, and any other value clears it. The flag
// shares the finisher field with the document name and page rotation switches.
void WriteNarrowMargin(DriverContext&, WorkingSettingsRecord& record, RecordValue on) {
    record.pdl.finishing.finisher.Assign(FinisherFlag::OneSixthInchMargin, on == 1);
}

// Unlike most settings of this group, this one and the reverse order are kept in the pcl6 part of
// the record, not in its finishing part.
constexpr ItemDescriptor PDLSvCB_BackSide{.kind = Kind<DeviceChoiceBox, &BackSides>,
                                          .key = "Finishing$BackSide",
                                          .id = SettingId::BackSide,
                                          .control = control::BackSide,
                                          .related = {control::BackSideLabel, control::DetailsValueLabel},
                                          .binding = BIND_SETTING(pdl.pcl6.backSide)};

// Names the same value label as the back side item, so a change to that label concerns both.
constexpr ItemDescriptor PDLSvCB_OneSixthInchMargin{.kind = Kind<CmSvComboBox>,
                                                    .key = "Finishing$OneSixthInchMargin",
                                                    .id = SettingId::OneSixthInchMargin,
                                                    .control = control::OneSixthInchMargin,
                                                    .related = {control::DetailsValueLabel},
                                                    .options = kNarrowMargins,
                                                    .binding = RecordBinding(ReadNarrowMargin, WriteNarrowMargin)};

constexpr ItemDescriptor PDLSvCB_ReverseOrder{.kind = Kind<DeviceChoiceBox, &ReverseOrders>,
                                              .key = "Finishing$ReverseOrder",
                                              .id = SettingId::ReverseOrder,
                                              .control = control::ReverseOrder,
                                              .binding = BIND_SETTING(pdl.pcl6.reverseOrder)};

// The controls are the ones that other dialogs use as well; the Details ids mark these three as
// belonging to this dialog.
constexpr auto PCSvPB_Detl_OK = PushButton("Detl$OK", SettingId::DetailsOk, control::Ok);
constexpr auto PCSvPB_Detl_Cancel = PushButton("Detl$Cancel", SettingId::DetailsCancel, control::Cancel);
constexpr auto PCSvPB_Detl_Default = PushButton("Detl$Default", SettingId::DetailsDefaults, control::RestoreDefaults);

}  // namespace

// Collects the items described above together with those from the included headers. A new setting
// needs both its descriptor and its place in one of these calls.
void BuildFinishingDetailsGroup(CmSvGroup& group) {
    group.Add(PCSvCB_Banner, PCSvCB_StartingPoint, PCSvCB_RotatePrint180, PDLSvCB_BackSide, PCSvCB_MetafileCB,
              PCSvCB_SecureWatermarkCB, PCSvCB_SkipWhitePage, PCSvCB_PageRotateCB, PCSvCB_FaceOfOutputCopies,
              PCSvCB_EmbedDocumentCB, PCSvCB_TypeSizeCheck);
    group.Add(PCSvCB_SpecialService, PCSvCB_SpecialServiceB, PCSvCB_SpecialServiceC, PCSvCB_DotThinningMode,
              PCSvCB_StillnessMode, PCSvCB_CurlPaperAdjust, PCSvCB_ShiftOriginCB, PCSvCB_PlainPaperMode,
              PCSvCB_SpecialPrintMode);
    group.Add(PCSvCB_LineRefine, PDLSvCB_OneSixthInchMargin, PDLSvCB_ReverseOrder);
    group.Add(PCSvCB_WrinkleEscape, PCSvCB_SpecialSettings1, PCSvCB_FormMode, PCSvCB_FullcolorFix, PCSvCB_DuplexCheck,
              PCSvOnOff_UserSetDuplexCheck, PCSvCB_Smooth, PCSvCB_SpImgProcessing, PCSvCB_SpImage);
    // The document name switch is an ordinary setting; the three buttons after it act for the
    // dialog and are bound to no record field.
    group.Add(PCSvCB_DocNameCB, PCSvPB_Detl_OK, PCSvPB_Detl_Cancel, PCSvPB_Detl_Default);
}

}  // namespace velmo
