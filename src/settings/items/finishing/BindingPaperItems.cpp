/*
 * Holds the choices for a perfect-bound book: whether and where its cover is printed, the sizes of
 * cover, body and finished book, and the source that feeds the cover. The three size lists run on
 * the same class, told apart by a constant role that names their record fields and command
 * functions. A size has two forms, a paper code and a pair of measures, and the measures are
 * accepted only once the code says custom. Items reach one another through the manager and ask
 * about the binder by running settings commands, so they depend on those items and commands being
 * present.
 */
#include "settings/items/finishing/BindingPaperItems.h"

#include <array>

#include "context/DriverContext.h"
#include "device/ResourceLocale.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "ids/FinishingDialogs.h"
#include "ids/FinishingSummary.h"
#include "ids/Locales.h"
#include "ids/PaperDialogs.h"
#include "settings/commands/RunSdkCommand.h"
#include "settings/framework/Items.h"
#include "settings/items/ChoiceTables.h"
#include "settings/rows/PaperRows.h"
#include "settings/rows/SourceRows.h"

namespace velmo {
namespace {

using Fn = SdkFunctionId;

// --- Whether the cover is printed, and on which sides

/// What the record holds for a printed cover; 0 leaves it blank.
constexpr uint8_t kCoverPrinted = 2;

// These numbers belong to the list, not to the record: a printed cover is 1 here but 2 in the
// record. CoverPrintingBox translates in both directions.
enum class CoverPrinting : uint8_t { LeftBlank = 0, Printed = 1 };

constexpr Option kCoverPrintings[] = {
    {"NONE", CoverPrinting::LeftBlank, text::CoverLeftBlank},
    {"COVERPAGE", CoverPrinting::Printed, text::CoverPrinted},
};

// One table serves the front and the back cover. Its rows must include every side that
// CoverSidesOf can return, or the covers could not show what a command has set.
constexpr Option kCoverSides[] = {
    PrintSideOption("NONE", PrintSide::None, text::CoverNotPrinted),
    PrintSideOption("FRONT", PrintSide::Front, text::CoverPrintedOutside),
    PrintSideOption("BACK", PrintSide::Back, text::CoverPrintedInside),
    PrintSideOption("BOTH", PrintSide::Both, text::CoverPrintedBoth),
};

/// The values of `SdkFunctionId::BindingPrint`: which sides of the front cover are printed, the back cover's being
/// the other way round. 0 leaves both blank.
constexpr uint32_t kHighestCoverSides = 3;

// The sides to print on each of the two covers, as one command value sets them together.
struct CoverSides {
    PrintSide front;
    PrintSide back;
};

// For example, 2 prints the back side of the front cover and the front side of the back cover.
// Values above 3 would fall to the blank pair, but SetValue turns them away beforehand.
constexpr CoverSides CoverSidesOf(uint32_t command) {
    switch (command) {
    case 1: return {PrintSide::Front, PrintSide::Back};
    case 2: return {PrintSide::Back, PrintSide::Front};
    case 3: return {PrintSide::Both, PrintSide::Both};
    default: return {PrintSide::None, PrintSide::None};
    }
}

// Chooses between a blank and a printed cover. In the dialog it is a list of two, but its command
// also covers the sides of both covers, which belong to two other items; the methods below keep
// the three in step.
class CoverPrintingBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // Loading goes through PrintingIn because the record's number is not the list's. A record
    // holding 2 selects COVERPAGE; any other number selects NONE.
    bool LoadFromRecord(const WorkingSettingsRecord& record) override { return SelectValue(PrintingIn(record)); }

    // Writes 2 or 0 and no other number, so a stray value in the record is normalised the next
    // time it is stored.
    void StoreToRecord(WorkingSettingsRecord& record) override {
        record.pdl.finishing.bindingCoverPrinting = printing() == CoverPrinting::Printed ? kCoverPrinted : 0;
    }

    /// A printed cover answers with the sides of the front cover.
    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        // A blank cover answers 0 whatever side the front cover's item still has selected. The
        // back cover is not consulted, since its sides follow from the front's in the command's
        // numbering.
        if (printing() == CoverPrinting::LeftBlank) return buffer.Write(0);
        const auto* front = manager().Find<CmSvMulti>(SettingId::BindFrontCover);
        if (front == nullptr) return SdkResult::Failed;
        return buffer.Write(static_cast<uint32_t>(front->current().value.number()));
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        const auto input = buffer.Read();
        if (!input) return SdkResult::Failed;
        // The range is checked before anything is selected or written, so a value such as 4 leaves
        // the cover settings untouched.
        if (*input > kHighestCoverSides) return SdkResult::Unsupported;
        const OptionRow* row = findByValue(*input == 0 ? CoverPrinting::LeftBlank : CoverPrinting::Printed);
        if (row == nullptr) return SdkResult::Disabled;

        // A command value of 2 selects the printed row, stores Back for the front cover and Front
        // for the back cover, then reloads those two items. Without the reload they would go on
        // showing their former sides. A value of 0 stores None for both.
        Select(row);
        WorkingSettingsRecord& record = context().settings();
        const CoverSides sides = CoverSidesOf(*input);
        record.pdl.finishing.bindingFrontCover = sides.front;
        record.pdl.finishing.bindingBackCover = sides.back;
        manager().LoadItemsFromRecord(record, {SettingId::BindFrontCover, SettingId::BindBackCover});
        return SdkResult::Ok;
    }

    /// The printing and both covers' sides of the defaults, all or none.
    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        // All three rows are looked up before the first is selected. If either cover item or any
        // row is missing, the method leaves with nothing changed.
        if (const auto refusal = refusalToChange()) return *refusal;
        const WorkingSettingsRecord& defaults = context().defaultSettings();
        const OptionRow* row = findByValue(PrintingIn(defaults));
        auto* front = manager().Find<CmSvMulti>(SettingId::BindFrontCover);
        auto* back = manager().Find<CmSvMulti>(SettingId::BindBackCover);
        if (front == nullptr || back == nullptr) return SdkResult::Failed;
        const OptionRow* frontRow = front->findByValue(defaults.pdl.finishing.bindingFrontCover);
        const OptionRow* backRow = back->findByValue(defaults.pdl.finishing.bindingBackCover);
        if (row == nullptr || frontRow == nullptr || backRow == nullptr) return SdkResult::Disabled;

        // The two covers are changed from within this item's command, so each is queued with the
        // manager explicitly once all three selections are made.
        Select(row);
        front->Select(frontRow);
        back->Select(backRow);
        manager().QueueChange(*front);
        manager().QueueChange(*back);
        return SdkResult::Ok;
    }

private:
    CoverPrinting printing() const { return current().value.as<CoverPrinting>(); }

    // The one place where the record's number is interpreted, used for the working record and for
    // the defaults alike.
    static CoverPrinting PrintingIn(const WorkingSettingsRecord& record) {
        return record.pdl.finishing.bindingCoverPrinting == kCoverPrinted ? CoverPrinting::Printed
                                                                          : CoverPrinting::LeftBlank;
    }
};

// --- The sizes of the cover, the body and the finished book

/// The code by which a size is given as a width and a length.
constexpr uint32_t kSizeByMeasures = std::to_underlying(PaperCode::Custom);

/// What tells the three size lists apart.
struct BindingSizeRole {
    // Selects which rows are built for the list and which limits IsSizeInRangeForMode applies to
    // given measures.
    BindingPart part;
    SdkFunctionId codeFunction;  ///< The paper code, or kSizeByMeasures.
    SdkFunctionId sizeFunction;  ///< The width and the length, in 0.1 mm.
    // Pointers to members rather than references, so that one role can be applied to the working
    // record, the defaults or any record passed in.
    PaperCode PdlFinishingSettings::* code;
    PaperExtent PdlFinishingSettings::* measures;
    // Left out by the finished book's role. FinishedSizeBox overrides the two methods that use it,
    // GetCodeValue and SelectCode; a role used with BindingSizeBox itself has to name a flag.
    OutputFlag sizeGiven;  ///< Set while a caller has given the size by its measures.
    /// What a command answers when it may not change a disabled list.
    SdkResult whenDisabled;
    // Gives the size that the "GetDefaultValue" action looks for first. The list need not offer
    // it, as the action then falls back to the first row.
    PaperCode (*defaultCode)(const DriverContext& context);
};

bool LocalePrefersLetter(const DriverContext& context) {
    return context.core().GetLocaleDefaultPaper() == PaperCode::Letter;
}

/// A large sheet that wraps a book of the locale's everyday size.
PaperCode DefaultCoverSize(const DriverContext& context) {
    // Where Letter is not the everyday paper the answer is A3. Otherwise the resource language
    // decides between Size11x17 and Tabloid, and that sheet is used only if the device's paper
    // flags have it on; if not, A3 is named here too.
    if (!LocalePrefersLetter(context)) return PaperCode::A3;
    const PaperCode ledger =
        MatchesResourceString(context.core(), text::OverseasLocale) ? PaperCode::Size11x17 : PaperCode::Tabloid;
    return GetPaperSizeFlagMapped(context.device(), ledger, PaperSizeFlag::On) ? ledger : PaperCode::A3;
}

PaperCode DefaultBookSize(const DriverContext& context) {
    return LocalePrefersLetter(context) ? PaperCode::Letter : PaperCode::A4;
}

// Unlike the other two roles, this one answers a command on a disabled list with Unsupported
// instead of Disabled. Callers can tell these apart, so the difference has to be kept.
constexpr BindingSizeRole kCoverSize{.part = BindingPart::Cover,
                                     .codeFunction = Fn::BindingPaper,
                                     .sizeFunction = Fn::BindingPaperDimensions,
                                     .code = &PdlFinishingSettings::bindingCoverSize,
                                     .measures = &PdlFinishingSettings::bindingCoverExtent,
                                     .sizeGiven = OutputFlag::CoverSizeGiven,
                                     .whenDisabled = SdkResult::Unsupported,
                                     .defaultCode = DefaultCoverSize};

constexpr BindingSizeRole kBodySize{.part = BindingPart::Body,
                                    .codeFunction = Fn::BodyPageSize,
                                    .sizeFunction = Fn::BodyPageDimensions,
                                    .code = &PdlFinishingSettings::bindingBodySize,
                                    .measures = &PdlFinishingSettings::bindingBodyExtent,
                                    .sizeGiven = OutputFlag::BodySizeGiven,
                                    .whenDisabled = SdkResult::Disabled,
                                    .defaultCode = DefaultBookSize};

// Has no `sizeGiven`: whether the finished size is custom is read from the selection alone.
constexpr BindingSizeRole kFinishedSize{.part = BindingPart::Finished,
                                        .codeFunction = Fn::FinishingPaperSize,
                                        .sizeFunction = Fn::FinishingPaperDimensions,
                                        .code = &PdlFinishingSettings::bindingFinishedSize,
                                        .measures = &PdlFinishingSettings::bindingFinishedExtent,
                                        .whenDisabled = SdkResult::Disabled,
                                        .defaultCode = DefaultBookSize};

/// The paper size of the cover or of the body. A caller may give the size by its measures instead, which the record
/// marks with `sizeGiven`.
class BindingSizeBox : public CmSvComboBox {
public:
    // The role is kept by reference and must outlive the item, which the constants above do. The
    // pointer is dereferenced at once and must not be null.
    BindingSizeBox(const ItemSetup& setup, const BindingSizeRole* role) : CmSvComboBox(setup), role_(*role) {}

    /// A device that prints no size that this part can have, such as a cover on a printer of the A4 class, has no list
    /// to show.
    void Initialize(const WorkingSettingsRecord& /*record*/) override {
        // The rows come from the device and the part, not from the record passed in. An empty list
        // hides the item, and the methods below have to cope with having no selection.
        SetOptions(BuildBindingPaperSizeRows(context(), role_.part));
        if (options().empty()) SetVisible(false);
    }

    /// On a device that binds, a size that the list lacks gives way to the list's first, in the working record too.
    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        // An unknown size on a device that does not bind, or with an empty list, returns false and
        // leaves selection and record alone.
        if (SelectValue(record.pdl.finishing.*role_.code)) return true;
        if (options().empty() || !context().device().finishing.has(Finishing::PerfectBinding)) return false;
        SelectIndex(0);
        // The addresses are compared to see whether the working record is being loaded. Only then
        // is the replacement written back; another record, such as the defaults, is read without
        // being altered.
        if (&record == &context().settings()) context().settings().pdl.finishing.*role_.code = codeOfCurrent();
        return true;
    }

    /// A size that the printer has no form for stands for its fallback paper; without either the record keeps its own.
    /// Without a list the part is of the document's size.
    void StoreToRecord(WorkingSettingsRecord& record) override {
        // With no selection the document's own paper form is stored, so the field does not keep a
        // size from earlier.
        if (!hasValue()) {
            record.pdl.finishing.*role_.code = record.page.paper.form;
            return;
        }
        const auto papers = context().core().paperSizes();
        const auto formOf = [&](PaperCode code) { return std::ranges::find(papers, code, &PaperSizeEntry::code); };
        // If A3 is selected but has no entry among the printer's sizes, and the default paper is
        // A4 with an entry, A4 is stored. If neither has an entry, nothing is written.
        auto form = formOf(codeOfCurrent());
        if (form == papers.end()) form = formOf(context().driverData().defaultPaper);
        if (form != papers.end()) record.pdl.finishing.*role_.code = form->code;
    }

    /// "GetDefaultValue": the list's choice for the locale and the device, else its first.
    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        // Only names a default: the keyword goes into `result` and the selection stays. A default
        // that is listed but not offered is passed over like one that is missing.
        if (!action.is("GetDefaultValue") || options().empty()) return false;
        const PaperCode code = role_.defaultCode(context());
        const auto offered =
            std::ranges::find_if(options(), [&](const OptionRow& row) { return row.offered() && row.value == code; });
        result = TextResult(offered == options().end() ? options().front().keyword : offered->keyword);
        return true;
    }

    /// The type is told whether or not the device binds books, as the value's own functions tell that.
    SdkResult GetValueType(SdkFunctionId function, SdkBuffer buffer) override {
        // The role's size function is told the size of a PaperExtent; any other function is told
        // 4, the bytes of a uint32_t.
        return buffer.Write(function == role_.sizeFunction ? sizeof(PaperExtent) : sizeof(uint32_t));
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        // The measures are handed out whatever size is selected, so a caller should ask for the
        // code first to know whether they count.
        if (function == role_.sizeFunction) return buffer.Write<PaperExtent>(measures());
        return buffer.Write(GetCodeValue());
    }

    // Serves both functions of the role. Support and the disabled state are tested before the
    // buffer is read, and `whenDisabled` decides the answer for a disabled list. The measures are
    // written straight to the working record and do not alter the selection.
    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        if (!enabled()) return role_.whenDisabled;
        if (function == role_.sizeFunction) {
            const auto size = buffer.Read<PaperExtent>();
            if (!size) return SdkResult::Failed;
            if (const auto refusal = RefusalOfMeasures(*size)) return *refusal;
            measures() = *size;
            return SdkResult::Ok;
        }
        const auto input = buffer.Read();
        return input ? SelectCode(*input) : SdkResult::Failed;
    }

    SdkResult SetDefault(SdkFunctionId function, SdkBuffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        if (function == role_.sizeFunction) {
            // Measures have a default only while the custom size is selected, and that default is
            // 0 by 0. With any other size the call is refused and the stored measures stay.
            if (current().value != PaperCode::Custom) return SdkResult::Disabled;
            measures() = {0, 0};
            return SdkResult::Ok;
        }
        const OptionRow* row = findByValue(context().defaultSettings().pdl.finishing.*role_.code);
        return Select(row) ? SdkResult::Ok : SdkResult::Unsupported;
    }

protected:
    const BindingSizeRole& role() const { return role_; }
    PaperCode codeOfCurrent() const { return current().value.as<PaperCode>(); }
    // Returns a reference into the working record, so assigning to it changes the setting at once,
    // although the method is const.
    PaperExtent& measures() const { return context().settings().pdl.finishing.*role_.measures; }

    // The flag outranks the selection: while it is set, the answer is the custom code even if the
    // list has another row selected.
    virtual uint32_t GetCodeValue() const {
        if (context().settings().pdl.finishing.output.has(role_.sizeGiven)) return kSizeByMeasures;
        return static_cast<uint32_t>(current().value.number());
    }

    // The flag is assigned only after the selection has succeeded. Choosing the custom code sets
    // it and choosing an ordinary one, such as A4, clears it, so GetCodeValue reports the real
    // code again.
    virtual SdkResult SelectCode(uint32_t code) {
        if (!Select(findOffered(code))) return SdkResult::Unsupported;
        context().settings().pdl.finishing.output.Assign(role_.sizeGiven, code == kSizeByMeasures);
        return SdkResult::Ok;
    }

    /// Measures are taken only while the record holds a size given by them, and only when they suit the part.
    virtual std::optional<SdkResult> RefusalOfMeasures(PaperExtent size) const {
        // The record's code is tested here, not the selection. A caller has to choose the custom
        // size and have it stored before the measures are taken; otherwise the answer is
        // Unsupported. Measures outside the part's range give Disabled.
        if (context().settings().pdl.finishing.*role_.code != PaperCode::Custom) return SdkResult::Unsupported;
        if (!IsSizeInRangeForMode(size, role_.part)) return SdkResult::Disabled;
        return std::nullopt;
    }

    // A row that exists but is not offered counts as missing. The pointer goes into the list's own
    // rows and is of no use once they are replaced.
    const OptionRow* findOffered(uint32_t code) const {
        const auto row = std::ranges::find_if(
            options(), [&](const OptionRow& option) { return option.offered() && option.value == code; });
        return row == options().end() ? nullptr : &*row;
    }

private:
    const BindingSizeRole& role_;
};

/// The size of the finished book. Its measures are limited by what the settings commands tell of the binder.
class FinishedSizeBox final : public BindingSizeBox {
public:
    using BindingSizeBox::BindingSizeBox;

private:
    uint32_t GetCodeValue() const override { return static_cast<uint32_t>(current().value.number()); }

    // The custom row is looked up with findByValue, so it can be chosen by command even when it is
    // not offered. Other codes must be offered.
    SdkResult SelectCode(uint32_t code) override {
        const OptionRow* row = code == kSizeByMeasures ? findByValue(PaperCode::Custom) : findOffered(code);
        return Select(row) ? SdkResult::Ok : SdkResult::Unsupported;
    }

    // Looks at the selection, where the base class looks at the record, and answers Disabled when
    // it is not the custom size.
    std::optional<SdkResult> RefusalOfMeasures(PaperExtent size) const override {
        if (current().value != PaperCode::Custom) return SdkResult::Disabled;
        // Six words each: the cover's, the body's and the finished book's width and length.
        std::array<uint32_t, 6> largest{};
        // Words 4 and 5 are the finished book's width and length. One command fills the upper
        // limits and the other the lower ones; both must succeed, or the measures are refused with
        // Failed.
        std::array<uint32_t, 6> smallest{};
        if (RunSdkCommand(context(), SdkMode::GetValue, Fn::BindingCoverSizeRange, SdkBuffer::Of(largest)) !=
                SdkResult::Ok ||
            RunSdkCommand(context(), SdkMode::GetValue, Fn::BindingBodySizeRange, SdkBuffer::Of(smallest)) !=
                SdkResult::Ok) {
            return SdkResult::Failed;
        }
        // Both limits are inclusive: between 1000 and 2100, a width of 2100 passes and 2101 does
        // not. The sign is tested before the casts, as -1 would otherwise turn into 4294967295.
        const auto within = [](int32_t length, uint32_t low, uint32_t high) {
            return length >= 0 && static_cast<uint32_t>(length) >= low && static_cast<uint32_t>(length) <= high;
        };
        if (!within(size.width, smallest[4], largest[4]) || !within(size.length, smallest[5], largest[5])) {
            return SdkResult::Disabled;
        }
        return std::nullopt;
    }
};

// --- Where the cover comes from

/// The binder's upper tray, which no cover is fed from.
constexpr uint32_t kBinderUpperTray = 0x101F4;

/// What a settings command calls a source: an inserter's tray has a code of its own, the printer's sources are their
/// number.
uint32_t CommandCodeOf(const OptionRow& row) {
    // Used for listing, reading and finding a source, so that a code taken from the list can be
    // given back to SetValue and match the same row.
    return row.sdkValue.value_or(static_cast<uint32_t>(row.value.number()));
}

bool IsOfferedToCommands(const OptionRow& row) {
    return row.enabled && CommandCodeOf(row) != kBinderUpperTray;
}

// The list of sources that can feed the cover. Counting, listing and setting by command depend on
// the job being bound, which is asked anew each time; reading the value and restoring the default
// do not.
class CoverSourceBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void Initialize(const WorkingSettingsRecord& /*record*/) override {
        SetOptions(BuildBindingCoverSourceRows(context()));
    }

    SdkResult GetOptionCount(SdkFunctionId, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        const auto bound = IsBound();
        if (!bound) return SdkResult::Failed;
        // A job that is not bound has a count of 0 and still answers Ok from the write's point of
        // view, whereas a question that could not be asked gives Failed.
        return buffer.Write(*bound ? static_cast<uint32_t>(std::ranges::count_if(options(), IsOfferedToCommands)) : 0);
    }

    SdkResult GetOptionList(SdkFunctionId, SdkBuffer buffer) override {
        // Support and the buffer come first, so the binding command is not run when the answer is
        // settled already. Every case without a list ends in Disabled here, where GetOptionCount
        // tells them apart.
        const auto bound = supported() && buffer ? IsBound() : std::nullopt;
        if (!bound || !*bound) return SdkResult::Disabled;
        size_t count = 0;
        for (const OptionRow& row : options()) {
            // The index moves on only for a row that is written, so the codes lie side by side
            // with no gaps for rows left out.
            if (IsOfferedToCommands(row)) buffer.Write(CommandCodeOf(row), count++);
        }
        return count == 0 ? SdkResult::Disabled : SdkResult::Ok;
    }

    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        return supported() ? buffer.Write(CommandCodeOf(current())) : SdkResult::Unsupported;
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        const auto input = buffer.Read();
        if (!input) return SdkResult::Failed;
        const auto bound = IsBound();
        if (!bound) return SdkResult::Failed;
        if (!*bound) return SdkResult::Disabled;
        // The input is compared with each row's command code, not its record value, because an
        // inserter's tray differs in the two.
        const auto row = std::ranges::find(options(), *input, CommandCodeOf);
        return Select(row == options().end() ? nullptr : &*row) ? SdkResult::Ok : SdkResult::Unsupported;
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        return SelectValue(context().defaultSettings().pdl.finishing.bindingCoverSource) ? SdkResult::Ok
                                                                                         : SdkResult::Unsupported;
    }

private:
    /// Whether the job is bound at an edge; empty when that cannot be asked.
    std::optional<bool> IsBound() const {
        // Asks through the PerfectBinding command instead of reading a field, so the answer is the
        // one a caller would get. An edge of 0 means not bound.
        uint32_t edge = 0;
        if (RunSdkCommand(context(), SdkMode::GetValue, Fn::PerfectBinding, SdkBuffer::Of(edge)) != SdkResult::Ok) {
            return std::nullopt;
        }
        return edge != 0;
    }
};

}  // namespace

// Names no record binding, since CoverPrintingBox loads and stores the field itself to translate
// between 1 and 2.
const ItemDescriptor PCSvCB_BindPrintingMethod{.kind = Kind<CoverPrintingBox>,
                                               .key = "Finishing$BindingPrint",
                                               .id = SettingId::BindingPrint,
                                               .control = control::BindingCoverPrinting,
                                               .related = {control::BindingCoverPrintingLabel},
                                               .options = kCoverPrintings,
                                               .command = {.functions = {Fn::BindingPrint}}};

// The two cover items have no command of their own; their sides are set by command through
// BindingPrint, which finds them by these ids.
const ItemDescriptor PCSvCB_BindFrontCover{.kind = Kind<CmSvComboBox>,
                                           .key = "Finishing$BindFrontCover",
                                           .id = SettingId::BindFrontCover,
                                           .control = control::BindingFrontCover,
                                           .related = {control::BindingFrontCoverLabel},
                                           .options = kCoverSides,
                                           .look = kPrintSideLook,
                                           .binding = BIND_SETTING(pdl.finishing.bindingFrontCover)};

const ItemDescriptor PCSvCB_BindBackCover{.kind = Kind<CmSvComboBox>,
                                          .key = "Finishing$BindBackCover",
                                          .id = SettingId::BindBackCover,
                                          .control = control::BindingBackCover,
                                          .related = {control::BindingBackCoverLabel},
                                          .options = kCoverSides,
                                          .look = kPrintSideLook,
                                          .binding = BIND_SETTING(pdl.finishing.bindingBackCover)};

// The functions listed must be the two in the role, as the class decides between code and measures
// by comparing with the role's size function. The record field is named by the role too, which is
// why no binding stands here.
const ItemDescriptor PCSvCB_BindingPaper{.kind = Kind<BindingSizeBox, &kCoverSize>,
                                         .key = "Finishing$BindingPaper",
                                         .id = SettingId::BindingPaper,
                                         .control = control::BindingCoverSize,
                                         .related = {control::BindingCoverSizeLabel, control::BindingCoverSizeNote},
                                         .command = {.functions = {Fn::BindingPaper, Fn::BindingPaperDimensions}}};

const ItemDescriptor PCSvCB_BodyPageSize{.kind = Kind<BindingSizeBox, &kBodySize>,
                                         .key = "Finishing$BodyPageSize",
                                         .id = SettingId::BodyPageSize,
                                         .control = control::BindingBodySize,
                                         .related = {control::BindingBodySizeLabel},
                                         .command = {.functions = {Fn::BodyPageSize, Fn::BodyPageDimensions}}};

// Takes FinishedSizeBox instead of BindingSizeBox, which goes with a role that has no `sizeGiven`.
const ItemDescriptor PCSvCB_FinishingPaperSize{
    .kind = Kind<FinishedSizeBox, &kFinishedSize>,
    .key = "Finishing$FinishingPaperSize",
    .id = SettingId::FinishingPaperSize,
    .control = control::BindingFinishedSize,
    .related = {control::BindingFinishedSizeLabel},
    .command = {.functions = {Fn::FinishingPaperSize, Fn::FinishingPaperDimensions}}};

// Loading and storing are left to the base class through this binding; SetDefault reads the same
// field from the default settings.
const ItemDescriptor PCSvCB_FeedBindingPaper{.kind = Kind<CoverSourceBox>,
                                             .key = "Finishing$FeedBindingPaper",
                                             .id = SettingId::FeedBindingPaper,
                                             .control = control::BindingCoverSource,
                                             .related = {control::BindingCoverSourceLabel},
                                             .binding = BIND_SETTING(pdl.finishing.bindingCoverSource),
                                             .command = {.functions = {Fn::FeedBindingPaper}}};

}  // namespace velmo
