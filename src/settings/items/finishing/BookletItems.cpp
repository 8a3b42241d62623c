/*
 * Builds the booklet dialog's settings, each a constant descriptor that joins a kind of control to
 * its place in the settings record and, for some, to SDK functions. The classes above the
 * descriptors handle cases that a plain control does not cover: a method that carries a sheet
 * count, limits that depend on the device, and functions that answer limits. Stitched and folded
 * sets keep separate counts, and the printing method picks between them by the finishing flags in
 * the working record. Changes by command to the printing method pass through
 * `RefusalOutsideBooklet` first, so they fail while the booklet dialog cannot be opened.
 */
#include "settings/items/finishing/BookletItems.h"

#include <algorithm>

#include "core/PaperKeywords.h"
#include "device/BookletLimits.h"
#include "device/paper/MixedPaper.h"
#include "ids/FinishingDialogs.h"
#include "settings/framework/Items.h"

namespace velmo {
namespace {

// The number a command passes for divided sets. It is separate from `BookletFlag::DivideIntoSets`,
// the bit kept in the record; the table below pairs the two.
constexpr uint32_t kDivideIntoSets = 1;

// The second member is what the record holds and the fourth is what a command passes. With 0 the
// flag is clear and all pages go at once.
constexpr Option kPrintingMethods[] = {
    {"ALLPAGESATONCE", 0, {}, 0, control::AllPagesAtOnce},
    {"DEVIDEINTOSETS", BookletFlag::DivideIntoSets, {}, kDivideIntoSets, control::DivideIntoSets},
};

/// The value of `SdkFunctionId::BookletPrintingMethod`.
struct MethodCommand {
    // Must stay first: `SetValue` reads the method alone before it reads the whole struct for the
    // count.
    uint32_t method;
    int32_t sheetsPerSet;  // only with kDivideIntoSets
};

// Carries the sheet count along with the method, though the count belongs to another item. Reading
// and writing both go through `sheetsPerSet()`, so a command meets the count that applies to the
// current finishing.
class PrintingMethodButtons final : public CmSvRadioButton {
public:
    using CmSvRadioButton::CmSvRadioButton;

    // Only divided sets fill the whole struct. For all pages at once a bare number is written, so
    // a caller must look at the method before it reads a count. If the count item is not found,
    // the count is given as 1.
    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        const uint32_t method = *current().sdkValue;
        if (method != kDivideIntoSets) return buffer.Write(method);
        const CmSvNumeric* sheets = sheetsPerSet();
        return buffer.Write<MethodCommand>({method, sheets ? sheets->value() : 1});
    }

    // The checks run from the broadest to the narrowest: support and dialog, then this item's
    // state, then the buffer, then the count. All of them come before the first change, so a
    // refused count leaves the method as it was too.
    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (const auto refusal = RefusalOutsideBooklet(*this)) return *refusal;
        if (!enabled()) return SdkResult::Disabled;
        const auto method = buffer.Read();
        if (!method) return SdkResult::Failed;

        // May be null for a number that no row has. The count is then skipped and the null row is
        // handed on to `SelectForCommand`.
        const OptionRow* row = findBySdkValue(*method);
        // A refused row changes no count either.
        if (*method == kDivideIntoSets && row && row->enabled) {
            CmSvNumeric* sheets = sheetsPerSet();
            const int32_t count = buffer.Read<MethodCommand>()->sheetsPerSet;
            // The limits are those that `SheetsPerSetField::Initialize` took from the device. If
            // they are 1 to 10, a count of 12 ends here with Unsupported, before either item has
            // changed.
            if (!sheets || !sheets->inRange(count)) return SdkResult::Unsupported;
            sheets->Assign(count);
            // The count is another item than the one being set, so its change has to be queued by
            // hand; the method's own change goes through `SelectForCommand`.
            manager().QueueChange(*sheets);
        }
        return SelectForCommand(row);
    }

    // SDK value 0 is the row for all pages at once. Neither sheet count is touched, so a count set
    // earlier stays.
    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = RefusalOutsideBooklet(*this)) return *refusal;
        return SelectForCommand(findBySdkValue(0));
    }

private:
    /// A booklet that is folded but not stitched has a count of its own.
    CmSvNumeric* sheetsPerSet() const {
        const WorkingSettingsRecord& record = context().settings();
        // Center fold without saddle stitch selects the folded count. With both flags, or without
        // center fold, the stitched count applies.
        const bool onlyFolded = record.pdl.finishing.finisher.has(FinisherFlag::CenterFold) &&
                                !record.layout.booklet.flags.has(BookletFlag::SaddleStitch);
        return manager().Find<CmSvNumeric>(onlyFolded ? SettingId::BookletSheetsPerSetFolded
                                                      : SettingId::BookletSheetsPerSet);
    }
};

/// Whether a set is stitched, or only folded.
enum class SetKind { Stitched, Folded };

// One class serves both counts. The kind decides which device limit applies, which record the
// rules read, and how a value out of range is corrected.
class SheetsPerSetField final : public CmSvDigit {
public:
    SheetsPerSetField(const ItemSetup& setup, SetKind kind) : CmSvDigit(setup), kind_(kind) {}

    // Replaces the fixed maximum in the descriptor, 15 or 5, with the limit of the device at hand.
    // `inRange` and `maximum()` depend on this having run.
    void Initialize(const WorkingSettingsRecord&) override {
        const DeviceRecord& device = context().device();
        SetRange(1, kind_ == SetKind::Stitched ? GetMaxSheetsPerSet(device) : GetMaxFoldedSheetsPerSet(device));
    }

    // Answers a rule's question about the count: the stitched field reads the default settings,
    // the folded one the working settings. Only GET_INITVALUE is held to the device limit. With 15
    // in the record and a maximum of 10, it gives 10, while other action names give 15. An empty
    // action is left unhandled.
    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        if (action.size() == 0) return false;
        const int32_t sheets = ValueIn(kind_ == SetKind::Stitched ? context().defaultSettings() : context().settings());
        result = TaggedValue::Number(action.is("GET_INITVALUE") ? std::min(sheets, maximum()) : sheets);
        return true;
    }

    /// A count beyond a smaller unit's limit is shown at the limit. A stitched set is only ever brought down to it.
    void UpdateControl(HWND dialog, Refresh refresh) override {
        // With a maximum of 10, a value of 15 becomes 10 for both kinds. A value of 0 becomes 1
        // for a folded set but stays 0 for a stitched one. The value must be corrected before the
        // base class draws the control.
        Assign(kind_ == SetKind::Stitched ? std::min(value(), maximum()) : std::clamp(value(), minimum(), maximum()));
        CmSvDigit::UpdateControl(dialog, refresh);
    }

private:
    SetKind kind_;
};

// The SDK numbers are not those of `BookletProcess`: a command passes 1 for the application, 2 for
// the host and 3 for the device, while the enum holds 2, 0 and 1.
constexpr Option kProcesses[] = {
    {"INHOST", BookletProcess::Host, {}, 2, control::BookletByDriver},
    {"INDEVICE", BookletProcess::Device, {}, 3, control::BookletByPrinter},
    {"INAPP", BookletProcess::Application, {}, 1, control::BookletByApplication},
};

// Three choices are kept in two flags of different fields. The application's flag is looked at
// first and wins if both are set; with neither set, the host lays out the booklet.
RecordValue ReadProcess(DriverContext&, const WorkingSettingsRecord& record) {
    if (record.pdl.finishing.finisher.has(FinisherFlag::ApplicationBooklet)) return BookletProcess::Application;
    return record.pdl.finishing.output.has(OutputFlag::DeviceBooklet) ? BookletProcess::Device : BookletProcess::Host;
}

// Writes both flags each time, so that the choice before leaves nothing behind. Device sets the
// first and clears the second, Application does the reverse, and Host clears both.
void WriteProcess(DriverContext&, WorkingSettingsRecord& record, RecordValue value) {
    record.pdl.finishing.output.Assign(OutputFlag::DeviceBooklet, value == BookletProcess::Device);
    record.pdl.finishing.finisher.Assign(FinisherFlag::ApplicationBooklet, value == BookletProcess::Application);
}

/// The only sizes that take part in the device's own booklets.
PaperCode DeviceBookletSizeOf(std::string_view keyword) {
    using enum PaperCode;
    constexpr PaperCode kSizes[] = {A5, A4, A3, B5, B4, Statement, Letter, Size11x17, Tabloid};
    // An unknown keyword turns into `None`. As `None` is not in the list, unknown keywords and
    // known sizes outside the list give the same result.
    const PaperCode code = FindPaperCode(keyword).value_or(None);
    return std::ranges::count(kSizes, code) != 0 ? code : None;
}

class ProcessButtons final : public CmSvRadioButton {
public:
    using CmSvRadioButton::CmSvRadioButton;

    // The return value is itself the answer to the rule, and no result is written. False therefore
    // stands for a paper size that is not allowed as well as for another action or a missing size.
    // The count is tested before `action[1]` is read.
    bool DoAction(const RuleAction& action, TaggedValue&) override {
        return action.is("CHKDEVBOOKLET2X") && action.size() >= 2 &&
               IsBookletPaperSizeAllowed(context().device(), DeviceBookletSizeOf(action[1]),
                                         context().deviceOptions().spoolMode(), context().settings().pdl);
    }
};

// These rows have no SDK value, and the item that uses them declares no command.
constexpr Option kCreepSettings[] = {
    {.keyword = "DEVICE", .value = CreepSetting::ByDevice, .button = control::CreepByPrinter},
    {.keyword = "ENTIRECOPY", .value = CreepSetting::EntireCopy, .button = control::CreepEntireCopy},
    {.keyword = "PERPAGE", .value = CreepSetting::PerPage, .button = control::CreepPerPage},
};

// Both rows share one bit: square folding sets it, and 0 for the ordinary press clears it.
constexpr Option kPressTypes[] = {
    {.keyword = "SQUAREFOLDING", .value = PressFlag::SquareFold, .button = control::SquareFoldPress},
    {.keyword = "SADDLEPRESS", .value = 0, .button = control::OrdinaryPress},
};

/// The press functions answer Disabled, not Unsupported, for a value out of range.
SdkResult AsPressResult(const CmSvItem& item, SdkResult result) {
    // The test of `supported()` keeps Unsupported for an item that the device really lacks. Other
    // results, success included, pass through unchanged.
    return result == SdkResult::Unsupported && item.supported() ? SdkResult::Disabled : result;
}

class SaddlePressBox final : public CmSvCheckBox {
public:
    using CmSvCheckBox::CmSvCheckBox;

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        return AsPressResult(*this, CmSvCheckBox::SetValue(function, buffer));
    }
};

// One item answers three functions: the value, its maximum and its minimum. The two limits can be
// read, but not set or reset.
class SaddlePressField final : public PCSvPubDigit {
public:
    using PCSvPubDigit::PCSvPubDigit;

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        if (function == SdkFunctionId::SaddlePress) return buffer.Write<int32_t>(value());
        return buffer.Write<int32_t>(function == SdkFunctionId::SaddlePressMaximum ? maximum() : minimum());
    }

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (function != SdkFunctionId::SaddlePress) return SdkResult::Unsupported;
        return AsPressResult(*this, PCSvPubDigit::SetValue(function, buffer));
    }

    SdkResult SetDefault(SdkFunctionId function, SdkBuffer buffer) override {
        return function == SdkFunctionId::SaddlePress ? PCSvPubDigit::SetDefault(function, buffer)
                                                      : SdkResult::Unsupported;
    }
};

}  // namespace

// Support is tested first, so an unsupported item answers Unsupported even while the dialog is
// also out of reach. An empty result means that the command may go on.
std::optional<SdkResult> RefusalOutsideBooklet(const CmSvItem& item) {
    if (!item.supported()) return SdkResult::Unsupported;
    if (!item.manager().IsItemEnabled(SettingId::BookletOptionsButton)) return SdkResult::Disabled;
    return std::nullopt;
}

constexpr ItemDescriptor PCSvRB_PrintingMethod{
    .kind = Kind<PrintingMethodButtons>,
    .key = "Booklet$PrintingMethod",
    .id = SettingId::BookletPrintingMethod,
    .related = {control::BookletMethodGroup, control::BookletMethodPicture},
    .options = kPrintingMethods,
    .binding = BIND_SETTING(layout.booklet.flags).Bits(BookletFlag::DivideIntoSets),
    .command = {.functions = {SdkFunctionId::BookletPrintingMethod}, .valueType = sizeof(MethodCommand)}};

// The limit of 15 holds only until `Initialize` puts the device's own in its place.
constexpr ItemDescriptor PCSvDGT_SheetPerSets{.kind = Kind<SheetsPerSetField, SetKind::Stitched>,
                                              .key = "Booklet$SheetPerSets",
                                              .id = SettingId::BookletSheetsPerSet,
                                              .control = control::SheetsPerSet,
                                              .related = {control::SheetsPerSetLabel, control::SheetsPerSetRange},
                                              .number = {.minimum = 1,
                                                         .maximum = 15,
                                                         .spin = control::SheetsPerSetSpin,
                                                         .textLimit = 2,
                                                         .rangeLabel = control::SheetsPerSetRange,
                                                         .rangeText = text::SheetsPerSetRange},
                                              .initial = 15,
                                              .binding = BIND_SETTING(layout.booklet.sheetsPerSet)};

// Kept in the finishing settings and not beside the stitched count, so changing one leaves the
// other alone.
constexpr ItemDescriptor PCSvDGT_SheetPerSetsVFLD{
    .kind = Kind<SheetsPerSetField, SetKind::Folded>,
    .key = "Booklet$SheetPerSetsVFLD",
    .id = SettingId::BookletSheetsPerSetFolded,
    .control = control::FoldedSheetsPerSet,
    .related = {control::FoldedSheetsPerSetLabel, control::FoldedSheetsPerSetRange},
    .number = {.minimum = 1,
               .maximum = 5,
               .spin = control::FoldedSheetsPerSetSpin,
               .textLimit = 2,
               .rangeLabel = control::FoldedSheetsPerSetRange,
               .rangeText = text::SheetsPerSetRange},
    .initial = 5,
    .binding = BIND_SETTING(pdl.finishing.foldedSheetsPerSet)};

constexpr ItemDescriptor PCSvRB_BookletPrintingProcess{
    .kind = Kind<ProcessButtons>,
    .key = "Booklet$PrintingProcess",
    .id = SettingId::BookletPrintingProcess,
    .related = {control::BookletProcessGroup},
    .options = kProcesses,
    .binding = RecordBinding(ReadProcess, WriteProcess),
    .command = {.functions = {SdkFunctionId::BookletPrintingProcess}, .defaultValue = BookletProcess::Host}};

// Creep is kept in three separate places: this flag, the choice of who sets the width, and the
// width itself.
constexpr ItemDescriptor PCSvCK_UseDisplacementCorrection{
    .kind = Kind<CmSvCheckBox>,
    .key = "Booklet$CreepCorrection",
    .id = SettingId::CreepCorrection,
    .control = control::CreepCorrection,
    .binding = BIND_SETTING(pdl.finishing.output).Bits(OutputFlag::CreepCorrection)};

constexpr ItemDescriptor PCSvRB_DisplacementWidthAdjustment{.kind = Kind<CmSvRadioButton>,
                                                            .key = "Booklet$CreepSetting",
                                                            .id = SettingId::CreepSetting,
                                                            .related = {control::CreepSettingGroup},
                                                            .options = kCreepSettings,
                                                            .binding = BIND_SETTING(pdl.finishing.creepSetting)};

// With two decimals, 1000 stands for 10.00 millimetres; with three, 400 stands for 0.400 inches.
// Five characters are enough for both.
constexpr ItemDescriptor PCSvDGT_DeviceBookletCorrectionWidth{
    .kind = Kind<PCSvPubDigit>,
    .key = "Booklet$CorrectionWidth",
    .id = SettingId::CreepCorrectionWidth,
    .control = control::CreepWidth,
    .related = {control::CreepWidthLabel, control::CreepWidthRange},
    .number = {.maximum = 1000,
               .spin = control::CreepWidthSpin,
               .textLimit = 5,
               .rangeLabel = control::CreepWidthRange,
               .rangeText = text::CreepRangeMillimetres,
               .decimals = 2,
               .inches = InchDisplay{.maximum = 400, .decimals = 3, .rangeText = text::CreepRangeInches}},
    .binding = BIND_SETTING(pdl.finishing.creepWidth)};

constexpr ItemDescriptor PCSvCK_UseFlatten{
    .kind = Kind<SaddlePressBox>,
    .key = "Booklet$UseFlatten",
    .id = SettingId::UseFlatten,
    .control = control::UseSaddlePress,
    .binding = BIND_SETTING(pdl.finishing.finisher).Bits(FinisherFlag::SaddlePress),
    .command = {.functions = {SdkFunctionId::UseFlatten}, .defaultValue = false}};

// The text limit of 3 leaves room for the sign in -10. The three functions listed here are the
// ones that `SaddlePressField` tells apart, so a function added here needs a branch there.
constexpr ItemDescriptor PCSvDGT_SaddlePress{
    .kind = Kind<SaddlePressField>,
    .key = "Booklet$SaddlePress",
    .id = SettingId::SaddlePress,
    .control = control::SaddlePress,
    .related = {control::SaddlePressLabel, control::SaddlePressRange},
    .number = {.minimum = -10,
               .maximum = 10,
               .spin = control::SaddlePressSpin,
               .textLimit = 3,
               .isSigned = true,
               .rangeLabel = control::SaddlePressRange,
               .rangeText = text::SaddlePressRange},
    .binding = BIND_SETTING(pdl.finishing.saddlePress),
    .command = {
        .functions = {SdkFunctionId::SaddlePress, SdkFunctionId::SaddlePressMaximum, SdkFunctionId::SaddlePressMinimum},
        .defaultValue = 0}};

constexpr ItemDescriptor PCSvRB_SquareFoldingOrSaddlePress{
    .kind = Kind<CmSvRadioButton>,
    .key = "Booklet$PressType",
    .id = SettingId::BookletPressType,
    .related = {control::PressTypeGroup},
    .options = kPressTypes,
    .binding = BIND_SETTING(pdl.finishing.press).Bits(PressFlag::SquareFold)};

}  // namespace velmo
