#include "settings/items/finishing/SidesItems.h"

#include "core/PaperKeywords.h"
#include "device/paper/MixedPaper.h"
#include "ids/Finishing.h"
#include "settings/ItemQueries.h"
#include "settings/framework/Items.h"
#include "settings/items/finishing/FinishingSpot.h"

namespace velmo {
namespace {

using enum PrintStyle;

constexpr OptionPictures kBookPictures = Bitmaps({bitmap::PerfectBinding, bitmap::PerfectBindingMask},
                                                 {bitmap::PerfectBindingGrey, bitmap::PerfectBindingGreyMask});

constexpr Option kPrintStyles[] = {
    {.keyword = "ONESIDED",
     .value = OneSided,
     .text = text::OneSided,
     .pictures = Bitmaps({bitmap::OneSided, bitmap::OneSidedMask}, {bitmap::OneSidedGrey, bitmap::OneSidedGreyMask})},
    {.keyword = "TWOSIDED",
     .value = TwoSided,
     .text = text::TwoSided,
     .pictures = Bitmaps({bitmap::TwoSided, bitmap::TwoSidedMask}, {bitmap::TwoSidedGrey, bitmap::TwoSidedGreyMask})},
    {.keyword = "BOOKLET",
     .value = Booklet,
     .text = text::BookletPrinting,
     .pictures = Bitmaps({bitmap::BookletPrinting, bitmap::BookletPrintingMask},
                         {bitmap::BookletPrintingGrey, bitmap::BookletPrintingGreyMask})},
    {.keyword = "BINDINGONE", .value = BoundOneSided, .text = text::PerfectBindingOneSided, .pictures = kBookPictures},
    {.keyword = "BINDING", .value = BoundTwoSided, .text = text::PerfectBindingTwoSided, .pictures = kBookPictures},
};
constexpr size_t kStylesWithoutBinder = 3;

/// The values of `SdkFunctionId::PerfectBinding`.
enum class BookCommand : uint32_t { Off = 0, LeftOrTop = 1, RightOrBottom = 2 };

/// What `CallerSettings::bindingRequest` holds while a caller's own request stands in for perfect binding.
constexpr uint8_t kCallerBindsItself = 2;

constexpr bool IsBound(PrintStyle style) {
    return style == BoundOneSided || style == BoundTwoSided;
}
constexpr bool IsTwoSided(PrintStyle style) {
    return style == TwoSided || style == BoundTwoSided;
}
constexpr PrintStyle StyleOf(bool twoSided, bool bound) {
    if (bound) return twoSided ? BoundTwoSided : BoundOneSided;
    return twoSided ? TwoSided : OneSided;
}

class PrintStyleBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void Initialize(const WorkingSettingsRecord&) override {
        const std::span<const Option> styles = kPrintStyles;
        SetOptions(context().has(FeatureId::PerfectBinding) ? styles : styles.first(kStylesWithoutBinder));
    }

    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        if (!agreesWithDevMode(record)) return false;
        const bool twoSided = record.page.flags.has(PageFlag::TwoSided);
        const bool booklet = twoSided && record.page.layout == PageLayout::Booklet;
        const OptionRow* row = findByValue(booklet ? Booklet : StyleOf(twoSided, isBound(record)));

        const bool lacksDuplexUnit =
            row && row->value == TwoSided && !row->enabled && context().has(FeatureId::SingleFunctionDevice);
        return lacksDuplexUnit || Select(row);
    }

    void StoreToRecord(WorkingSettingsRecord& record) override {
        record.pdl.finishing.output.Assign(OutputFlag::PerfectBinding, IsBound(style()));
        if (style() == Booklet) {
            StoreBooklet(record);
        } else {
            StoreSides(record, IsTwoSided(style()));
        }
    }

    bool ReadControl(HWND dialog, ControlId control) override {
        const bool changed = CmSvComboBox::ReadControl(dialog, control);
        if (style() == Booklet) RuleOutMonoDistinction(manager());
        return changed;
    }

    bool SetFromPreview(const PreviewClick& click) override {
        const uint32_t clicked =
            click.fromControl ? click.hotSpot - uint32_t{std::to_underlying(FinishingSpot::OneSided)} : click.detail;
        return clicked < kStylesWithoutBinder && CmSvComboBox::SetFromPreview({.detail = clicked});
    }

    bool IsEnabled(SdkFunctionId function) const override {
        const OptionRow* row = rowOf(function);
        return row && row->offered();
    }

    bool IsVisible(SdkFunctionId function) const override {
        const OptionRow* row = rowOf(function);
        return row && row->shown;
    }

    /// Each function is a switch, which can always be turned off.
    SdkOptionState IsOptionEnabled(SdkFunctionId function, uint32_t sdkValue) const override {
        return sdkValue == 0 || IsEnabled(function) ? SdkOptionState::Yes : SdkOptionState::No;
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        if (function == SdkFunctionId::TwoSided) return buffer.Write(IsTwoSided(storedStyle()));
        if (function == SdkFunctionId::Booklet) return buffer.Write(style() == Booklet);
        return buffer.Write<BookCommand>(bookCommand());
    }

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        const auto input = buffer.Read();
        if (!input) return SdkResult::Failed;
        if (function == SdkFunctionId::PerfectBinding) return SetBook(BookCommand{*input});
        if (*input > 1) return SdkResult::Unsupported;
        return function == SdkFunctionId::TwoSided ? SetTwoSided(*input != 0) : SetBooklet(*input != 0);
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        return SelectOfferedForCommand(findByValue(OneSided));
    }

private:
    PrintStyle style() const { return current().value.as<PrintStyle>(); }

    static bool isBound(const WorkingSettingsRecord& record) {
        return record.pdl.finishing.output.has(OutputFlag::PerfectBinding);
    }

    /// On some devices the driver's own flag counts whatever the application put into the DEVMODE.
    bool agreesWithDevMode(const WorkingSettingsRecord& record) const {
        return context().device().enabled.has(FlagId::PrintStyleDriverFirst) ||
               record.page.flags.has(PageFlag::TwoSided) == (record.dm.dmDuplex != DMDUP_SIMPLEX);
    }

    PrintStyle storedStyle() const {
        const WorkingSettingsRecord& record = context().settings();
        if (record.page.layout == PageLayout::Booklet) return Booklet;
        return agreesWithDevMode(record) ? StyleOf(record.page.flags.has(PageFlag::TwoSided), isBound(record))
                                         : OneSided;
    }

    const OptionRow* rowOf(SdkFunctionId function) const {
        if (function == SdkFunctionId::TwoSided) return findByValue(TwoSided);
        return findByValue(function == SdkFunctionId::Booklet ? Booklet : OneSided);
    }

    bool placesSeveralPages() const {
        const auto* layout = manager().Find<CmSvMulti>(SettingId::PageLayout);
        return layout && layout->current().keyword.starts_with("NUP_") && layout->current().keyword != "NUP_1PAGES";
    }

    void StoreBooklet(WorkingSettingsRecord& record) const {
        if (record.page.layout == PageLayout::Booklet && record.page.flags.has(PageFlag::TwoSided)) return;
        record.page.flags.Set(PageFlag::TwoSided);
        record.page.layout = PageLayout::Booklet;
        if (context().has(FeatureId::DeviceBookletWithNup)) {
            const bool severalPages = manager().SdkGetValue(SdkFunctionId::PageLayout).value_or(0) != 0;
            record.layout.booklet.flags.Assign(BookletFlag::MultiplePages, severalPages);
            record.pdl.layout.flags.Assign(PdlLayoutFlag::BookletMultiplePages, severalPages);
        }
        SetDuplexByBindingEdge(record);
    }

    void StoreSides(WorkingSettingsRecord& record, bool twoSided) const {
        if (twoSided && record.page.layout == PageLayout::Normal && record.page.flags.has(PageFlag::TwoSided)) return;
        record.page.flags.Assign(PageFlag::TwoSided, twoSided);
        if (record.page.layout == PageLayout::Booklet) {
            record.page.layout = placesSeveralPages() ? PageLayout::MultiplePages : PageLayout::Normal;
        }
        if (twoSided) {
            SetDuplexByBindingEdge(record);
        } else {
            record.dm.dmDuplex = DMDUP_SIMPLEX;
        }
    }

    BookCommand bookCommand() const {
        const WorkingSettingsRecord& record = context().settings();
        if (!isBound(record)) return BookCommand::Off;
        return record.layout.booklet.opening == BookletOpening::RightOrBottom ? BookCommand::RightOrBottom
                                                                              : BookCommand::LeftOrTop;
    }

    SdkResult SetTwoSided(bool on) {
        const PrintStyle stored = storedStyle();
        if (stored == Booklet || IsTwoSided(stored) == on) return SdkResult::Ok;
        return SelectOfferedForCommand(findByValue(StyleOf(on, IsBound(stored))));
    }

    SdkResult SetBooklet(bool on) {
        if (on) return SelectOfferedForCommand(findByValue(Booklet));
        const PrintStyle stored = storedStyle();
        const bool followsDevMode = stored == Booklet || stored == BoundTwoSided;
        const bool twoSided = context().settings().dm.dmDuplex != DMDUP_SIMPLEX;
        return SelectOfferedForCommand(findByValue(followsDevMode ? StyleOf(twoSided, IsBound(stored)) : stored));
    }

    SdkResult SetBook(BookCommand command) {
        if (command > BookCommand::RightOrBottom) return SdkResult::Unsupported;
        const PrintStyle stored = storedStyle();
        const bool bound = command != BookCommand::Off;
        if (!bound && !IsBound(stored)) return SdkResult::Ok;

        const SdkResult result = SelectOfferedForCommand(findByValue(StyleOf(IsTwoSided(stored), bound)));
        if (result != SdkResult::Ok || !bound) return result;

        WorkingSettingsRecord& record = context().settings();
        record.layout.booklet.opening =
            command == BookCommand::LeftOrTop ? BookletOpening::LeftOrTop : BookletOpening::RightOrBottom;
        manager().LoadItemsFromRecord(record, {SettingId::BookletBindingLocation, SettingId::BookletPcBindingLocation});
        if (record.pdl.caller.bindingRequest == kCallerBindsItself) record.pdl.caller.bindingRequest = 0;
        return SdkResult::Ok;
    }
};

class MixedPaperBox final : public CmSvCheckBox {
public:
    using CmSvCheckBox::CmSvCheckBox;

    void StoreToRecord(WorkingSettingsRecord& record) override {
        PdlFinishingSettings& finishing = record.pdl.finishing;
        const bool switchedOff = finishing.mixedPaper.isOn() && !value();
        CmSvCheckBox::StoreToRecord(record);

        const PaperCode paper = record.page.outputPaper.form;
        finishing.output.Clear({OutputFlag::MixedPaperLargeSize, OutputFlag::MixedPaperSmallSize});
        if (value()) finishing.output.Set(MixedSizeClassOf(paper));
        StoreSameSizeKind(record, paper, SidesOf(record));

        // The binding edge of a mixed job follows from its alignment, and means nothing without it.
        if (switchedOff) {
            record.layout.bindingEdge = BindingEdge::LongLeft;
            manager().LoadItemFromRecord(record, SettingId::BindingLocation);
        }
    }

    /// Follows a new output size, whose keyword is the action's word.
    bool DoAction(const RuleAction& action, TaggedValue&) override {
        WorkingSettingsRecord& record = context().settings();
        const PaperCode paper = FindPaperCode(action[0]).value_or(PaperCode::None);
        if (StoreSameSizeKind(record, paper, MixedPaperSides(manager()))) {
            manager().LoadItemFromRecord(record, SettingId::MixedPaperSize);
        }
        return true;
    }

private:
    /// The sides that the record itself prints, which a booklet or a two-sided book prints on both.
    PrintedSides SidesOf(const WorkingSettingsRecord& record) const {
        if (!context().device().enabled.has(FlagId::MixedPaperA4A5)) return PrintedSides::Unknown;
        return record.page.flags.has(PageFlag::TwoSided) ? PrintedSides::Two : PrintedSides::One;
    }

    /// False, with nothing stored, for a size that is mixed with another one.
    bool StoreSameSizeKind(WorkingSettingsRecord& record, PaperCode paper, PrintedSides sides) const {
        if (!IsMixedPaperKind6(context().device(), paper, sides)) return false;
        record.pdl.finishing.mixedPaper.kind = value() ? MixedPaperKind::SameSize : MixedPaperKind::None;
        return true;
    }
};

}  // namespace

void SetDuplexByBindingEdge(WorkingSettingsRecord& record) {
    switch (record.layout.bindingEdge) {
    case BindingEdge::LongLeft:
    case BindingEdge::LongRight: record.dm.dmDuplex = DMDUP_VERTICAL; break;
    case BindingEdge::ShortTop:
    case BindingEdge::ShortBottom: record.dm.dmDuplex = DMDUP_HORIZONTAL; break;
    default: break;
    }
}

constexpr ItemDescriptor PCSvCB_Printing{
    .kind = Kind<PrintStyleBox>,
    .key = "Layout$Printing",
    .id = SettingId::PrintingSides,
    .control = control::PrintingSides,
    .related = {control::PrintingSidesLabel},
    .look = kLargePictures,
    .command = {.functions = {SdkFunctionId::TwoSided, SdkFunctionId::Booklet, SdkFunctionId::PerfectBinding}},
    .preview = PreviewCode::PrintingSides};

constexpr ItemDescriptor PCSvCK_MixedPaperPrint{
    .kind = Kind<MixedPaperBox>,
    .key = "Finishing$MixedPaperPrint",
    .id = SettingId::MixedPaperPrint,
    .control = control::MixedPaperPrint,
    .binding = BIND_SETTING(pdl.finishing.mixedPaper.flags).Bits(MixedPaperFlag::On),
    .command = {.functions = {SdkFunctionId::MixedPaperPrint}, .defaultValue = false}};

}  // namespace velmo
