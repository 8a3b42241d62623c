#include "settings/items/pagesetup/PageLayoutItems.h"

#include <utility>

#include "device/DeviceQueries.h"
#include "ids/MainPages.h"
#include "ids/PageSetup.h"
#include "ids/SettingPages.h"
#include "settings/ItemQueries.h"
#include "settings/framework/Items.h"
#include "settings/items/finishing/FinishMethodItems.h"

namespace velmo {
namespace {

// --- Pages on a sheet, and posters

using enum LayoutChoice;

constexpr Option kLayouts[] = {
    {"NUP_1PAGES", OnePage, text::OnePagePerSheet, 0},
    {"NUP_2PAGES", TwoPages, text::TwoPagesPerSheet, 1},
    {"NUP_4PAGES", FourPages, text::FourPagesPerSheet, 2},
    {"NUP_6PAGES", SixPages, text::SixPagesPerSheet, 10},
    {"NUP_8PAGES", EightPages, text::EightPagesPerSheet, 3},
    {"NUP_9PAGES", NinePages, text::NinePagesPerSheet, 4},
    {"NUP_16PAGES", SixteenPages, text::SixteenPagesPerSheet, 5},
    {"POSTER_1X2", Poster1x2, text::Poster1x2, 23},
    {"POSTER_2X2", Poster2x2, text::Poster2x2, 20},
    {"POSTER_3X3", Poster3x3, text::Poster3x3, 21},
    {"POSTER_4X4", Poster4x4, text::Poster4x4, 22},
};

struct LayoutIcons {
    IconId color;
    IconId mono;
    IconId colorLandscape = color;
    IconId monoLandscape = mono;

    IconId choose(bool inColor, bool landscape) const {
        if (landscape) return inColor ? colorLandscape : monoLandscape;
        return inColor ? color : mono;
    }
};

/// In the order of `LayoutChoice`.
constexpr LayoutIcons kLayoutIcons[] = {
    {icon::OneUp, icon::OneUpMono},
    {icon::TwoUp, icon::TwoUpMono, icon::TwoUpLandscape, icon::TwoUpLandscapeMono},
    {icon::FourUp, icon::FourUpMono},
    {icon::SixUp, icon::SixUpMono, icon::SixUpLandscape, icon::SixUpLandscapeMono},
    {icon::EightUp, icon::EightUpMono, icon::EightUpLandscape, icon::EightUpLandscapeMono},
    {icon::NineUp, icon::NineUpMono},
    {icon::SixteenUp, icon::SixteenUpMono},
    {icon::Poster2x2, icon::Poster2x2Mono},
    {icon::Poster3x3, icon::Poster3x3Mono},
    {icon::Poster4x4, icon::Poster4x4Mono},
    {icon::Poster1x2, icon::Poster1x2Mono, icon::Poster1x2Landscape, icon::Poster1x2LandscapeMono},
};

/// The member of a run of enumerators that is as far from `first` as `value` is from `from`.
template <class To, class From>
constexpr To Corresponding(From value, From from, To first) {
    return static_cast<To>(std::to_underlying(value) - std::to_underlying(from) + std::to_underlying(first));
}

constexpr bool IsPoster(LayoutChoice choice) {
    return choice >= Poster2x2;
}

LayoutChoice ChoiceOf(PagesPerSheet pages, PagesPerSheet most) {
    return pages <= most ? Corresponding(pages, PagesPerSheet::Two, TwoPages) : OnePage;
}

bool HasKnownOrientation(const WorkingSettingsRecord& record) {
    return record.dm.dmOrientation == DMORIENT_PORTRAIT || record.dm.dmOrientation == DMORIENT_LANDSCAPE;
}

bool IsSpoolingDisabled(const DriverContext& context) {
    return context.deviceOptions().spoolMode() == SpoolMode::Disabled;
}

/// The most that a page of a booklet can hold.
LayoutChoice FullestBookletPage(const DriverContext& context, const WorkingSettingsRecord& record) {
    if (context.has(FeatureId::DeviceBookletWithNup)) return SixteenPages;
    const bool byDevice = IsSpoolingDisabled(context) && context.has(FeatureId::ZeplBookletNup) &&
                          !record.pdl.finishing.finisher.has(FinisherFlag::ApplicationBooklet);
    return byDevice ? FourPages : OnePage;
}

void StoreLayout(DriverContext& context, WorkingSettingsRecord& record, RecordValue value) {
    const auto choice = value.as<LayoutChoice>();
    const bool booklet = record.page.layout == PageLayout::Booklet && choice <= FullestBookletPage(context, record);
    PageSettings& page = record.page;
    if (IsPoster(choice)) {
        page.layout = PageLayout::Poster;
        record.layout.posterSize = Corresponding(choice, Poster2x2, PosterSize::TwoByTwo);
    } else if (choice == OnePage) {
        if (!booklet && page.layout != PageLayout::Scaled) page.layout = PageLayout::Normal;
        record.layout.pagesPerSheet = PagesPerSheet::Two;
    } else {
        if (booklet) {
            page.deviceLayout = Corresponding(choice, TwoPages, DeviceLayout::TwoUp);
        } else {
            page.layout = PageLayout::MultiplePages;
        }
        record.layout.pagesPerSheet = Corresponding(choice, TwoPages, PagesPerSheet::Two);
    }

    if (context.has(FeatureId::DeviceBookletWithNup)) {
        const bool severalPages = booklet && choice != OnePage;
        record.pdl.layout.flags.Assign(PdlLayoutFlag::BookletMultiplePages, severalPages);
        record.layout.booklet.flags.Assign(BookletFlag::MultiplePages, severalPages);
    }
}

RecordValue LoadLayout(DriverContext& context, const WorkingSettingsRecord& record) {
    return GetLayoutValueFromRecord(context, record);
}

class LayoutBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    /// A record of no known orientation leaves the pictures as they are.
    void Initialize(const WorkingSettingsRecord& record) override {
        if (!HasKnownOrientation(record)) return;
        const OutputColor color = record.graphics.colorMode;
        SetIcons(color == OutputColor::Color || color == OutputColor::Auto, record.isLandscape());
    }

    bool DoAction(const RuleAction& action, TaggedValue&) override {
        if (!action.is("RESET_ICN", 2)) return false;
        const bool inColor = action[1] == "COLOR" || action[1] == "AUTO";
        const bool landscape = action[2] == "LANDSCAPE";
        if ((!inColor && action[1] != "MONO") || (!landscape && action[2] != "PORTRAIT")) return false;
        SetIcons(inColor, landscape);
        return true;
    }

    bool SetFromPreview(const PreviewClick& click) override {
        return click.detail <= std::to_underlying(FourPages) && CmSvComboBox::SetFromPreview(click);
    }

    bool ReadControl(HWND dialog, ControlId control) override {
        const bool changed = CmSvComboBox::ReadControl(dialog, control);
        if (IsPoster(current().value.as<LayoutChoice>())) RuleOutMonoDistinction(manager());
        return changed;
    }

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        const auto input = buffer.Read();
        if (!input) return SdkResult::Failed;
        return NeedsVectorMode(findBySdkValue(*input)) ? SdkResult::Disabled : CmSvComboBox::SetValue(function, buffer);
    }

private:
    void SetIcons(bool inColor, bool landscape) {
        for (OptionRow& row : options()) {
            const IconId picture = kLayoutIcons[row.value.as<size_t>()].choose(inColor, landscape);
            const auto* before = std::get_if<OptionPicture<IconId>>(&row.pictures);
            if (&row == &current() && (!before || before->normal != picture)) MarkForRedraw();
            row.pictures = Icons(picture);
        }
    }

    /// A device that places the pages itself cannot do so with a bitmap.
    bool NeedsVectorMode(const OptionRow* row) const {
        return row && (row->value == TwoPages || row->value == FourPages) &&
               !context().has(FeatureId::DeviceBookletWithNup) && IsSpoolingDisabled(context()) &&
               context().settings().graphics.mode == GraphicsMode::Raster;
    }
};

// --- Their order. Commands count the orders differently from list to list.

constexpr Option Order(const char* keyword, PageOrder order, StringId text, uint32_t sdkValue, IconId picture) {
    return {keyword, order, text, sdkValue, {}, Icons(picture)};
}

constexpr Option kAllOrders[] = {
    Order("DIRECTION_LR", PageOrder::LeftToRight, text::LeftToRight, 0, icon::LeftToRight),
    Order("DIRECTION_RL", PageOrder::RightToLeft, text::RightToLeft, 1, icon::RightToLeft),
    Order("DIRECTION_UD", PageOrder::TopToBottom, text::TopToBottom, 2, icon::TopToBottom),
    Order("DIRECTION_DU", PageOrder::BottomToTop, text::BottomToTop, 3, icon::BottomToTop),
    Order("DIRECTION_LUR", PageOrder::AcrossFromLeft, text::AcrossFromLeft, 4, icon::AcrossFromLeft),
    Order("DIRECTION_LUD", PageOrder::DownFromLeft, text::DownFromLeft, 5, icon::DownFromLeft),
    Order("DIRECTION_RUL", PageOrder::AcrossFromRight, text::AcrossFromRight, 6, icon::AcrossFromRight),
    Order("DIRECTION_RUD", PageOrder::DownFromRight, text::DownFromRight, 7, icon::DownFromRight),
};

constexpr Option kPortraitOrders[] = {kAllOrders[0], kAllOrders[1]};
constexpr Option kLandscapeOrders[] = {kAllOrders[2], kAllOrders[3]};

constexpr Option kPortraitOrdersByCorner[] = {
    Order("DIRECTION_LUR", PageOrder::AcrossFromLeft, text::TwoUpFromLeft, 0, icon::LeftToRight),
    Order("DIRECTION_RUL", PageOrder::AcrossFromRight, text::TwoUpFromRight, 1, icon::RightToLeft),
};

constexpr Option kLandscapeOrdersByCorner[] = {
    Order("DIRECTION_LUR", PageOrder::AcrossFromLeft, text::TwoUpFromTop, 2, icon::TopToBottom),
    Order("DIRECTION_RUL", PageOrder::AcrossFromRight, text::TwoUpFromBottom, 3, icon::BottomToTop),
};

constexpr Option kGridOrders[] = {
    Order("DIRECTION_LUR", PageOrder::AcrossFromLeft, text::AcrossFromLeft, 4, icon::AcrossFromLeft),
    Order("DIRECTION_LUD", PageOrder::DownFromLeft, text::DownFromLeft, 6, icon::DownFromLeft),
    Order("DIRECTION_RUL", PageOrder::AcrossFromRight, text::AcrossFromRight, 5, icon::AcrossFromRight),
    Order("DIRECTION_RUD", PageOrder::DownFromRight, text::DownFromRight, 7, icon::DownFromRight),
};

class PageOrderBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    /// Two pages on a sheet of no known orientation keep the orders that were offered.
    void Initialize(const WorkingSettingsRecord& record) override {
        if (isTwoUp(record) && !HasKnownOrientation(record)) return;
        SetOptions(OrdersFor(record));
    }

    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        if (!hasValue()) return false;
        if (action.is("DEFAULT", 0)) {
            Initialize(context().defaultSettings());
            LoadFromRecord(context().defaultSettings());
        } else if (action.is("PORTRAIT", 0) || action.is("LANDSCAPE", 0)) {
            SetOptions(TwoUpOrders(action.is("LANDSCAPE")));
        } else if (action.is("NUP4", 0)) {
            SetOptions(kGridOrders);
        } else {
            return false;
        }
        MarkChanged();
        result = keywordResult();
        return true;
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        return SelectForCommand(findByValue(DefaultOrder(context().settings())));
    }

    /// A program may choose any order of the list in use that the rules leave enabled, also while the list itself is
    /// greyed. The orders are counted as in the full list.
    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        const auto input = ReadCommandValue(buffer);
        if (!input) return SdkResult::Failed;
        if (*input >= std::size(kAllOrders)) return SdkResult::Unsupported;
        const OptionRow* row = findBySdkValue(*input);
        if (row == nullptr) return SdkResult::Unsupported;
        if (!row->enabled) return SdkResult::Disabled;
        Select(row);
        return SdkResult::Ok;
    }

private:
    static bool isTwoUp(const WorkingSettingsRecord& record) {
        return record.page.layout == PageLayout::MultiplePages && record.layout.pagesPerSheet == PagesPerSheet::Two;
    }

    bool ordersByCorner() const { return context().deviceOptions().flags().has(DeviceOptionFlag::PageOrderByCorner); }

    std::span<const Option> TwoUpOrders(bool landscape) const {
        if (ordersByCorner()) return landscape ? kLandscapeOrdersByCorner : kPortraitOrdersByCorner;
        return landscape ? kLandscapeOrders : kPortraitOrders;
    }

    std::span<const Option> OrdersFor(const WorkingSettingsRecord& record) const {
        const PagesPerSheet pages = record.layout.pagesPerSheet;
        if (record.page.layout != PageLayout::MultiplePages || pages > PagesPerSheet::Sixteen) return kAllOrders;
        return pages == PagesPerSheet::Two ? TwoUpOrders(record.isLandscape()) : kGridOrders;
    }

    PageOrder DefaultOrder(const WorkingSettingsRecord& record) const {
        if (ordersByCorner() || record.layout.pagesPerSheet != PagesPerSheet::Two) return PageOrder::AcrossFromLeft;
        return record.dm.dmOrientation == DMORIENT_PORTRAIT ? PageOrder::LeftToRight : PageOrder::TopToBottom;
    }
};

// --- Orientation and copies

// The rules count the orientations from 0, and the DEVMODE from 1.
constexpr Option kOrientations[] = {
    {.keyword = "PORTRAIT", .value = 0, .sdkValue = DMORIENT_PORTRAIT, .button = control::Portrait},
    {.keyword = "LANDSCAPE", .value = 1, .sdkValue = DMORIENT_LANDSCAPE, .button = control::Landscape},
};

/// Commands may set the copies of a job before any page has shown them.
class JobCopiesField final : public CopiesField {
public:
    using CopiesField::CopiesField;

    void Initialize(const WorkingSettingsRecord&) override { FollowDevice(); }
};

}  // namespace

LayoutChoice GetLayoutValueFromRecord(const DriverContext& context, const WorkingSettingsRecord& record) {
    const LayoutSettings& layout = record.layout;
    switch (record.page.layout) {
    case PageLayout::MultiplePages: return ChoiceOf(layout.pagesPerSheet, PagesPerSheet::Sixteen);
    case PageLayout::Poster:
        if (layout.posterSize > PosterSize::OneByTwo) return OnePage;
        return Corresponding(layout.posterSize, PosterSize::TwoByTwo, Poster2x2);
    case PageLayout::Booklet:
        if (!context.settings().pdl.layout.flags.has(PdlLayoutFlag::BookletMultiplePages)) return OnePage;
        if (context.has(FeatureId::DeviceBookletWithNup)) return ChoiceOf(layout.pagesPerSheet, PagesPerSheet::Sixteen);
        if (!IsSpoolingDisabled(context) || !context.has(FeatureId::ZeplBookletNup)) return OnePage;
        return ChoiceOf(layout.pagesPerSheet, PagesPerSheet::Four);
    default: return OnePage;
    }
}

constexpr ItemDescriptor PCSvCB_Layout{.kind = Kind<LayoutBox>,
                                       .key = "Layout$PageLayout",
                                       .id = SettingId::PageLayout,
                                       .control = control::PageLayout,
                                       .related = {control::PageLayoutLabel},
                                       .options = kLayouts,
                                       .look = kLargePictures,
                                       .binding = RecordBinding(LoadLayout, StoreLayout),
                                       .reloads = {SettingId::DeviceLayoutCategory, SettingId::BookletNup},
                                       .command = {.functions = {SdkFunctionId::PageLayout}, .defaultValue = OnePage},
                                       .preview = PreviewCode::PageLayout};

constexpr ItemDescriptor CmSvCB_PageOrder{.kind = Kind<PageOrderBox>,
                                          .key = "Layout$PageOrder",
                                          .id = SettingId::PageOrder,
                                          .control = control::PageOrder,
                                          .related = {control::PageOrderLabel},
                                          .look = kLargePictures,
                                          .binding = BIND_SETTING(layout.pageOrder),
                                          .command = {.functions = {SdkFunctionId::PageOrder}}};

constexpr ItemDescriptor PCSvCk_1in1Priority{
    .kind = Kind<CmSvCheckBox>,
    .key = "Layout$1in1Priority",
    .id = SettingId::OneInOnePriority,
    .control = control::OneOnOnePriority,
    .binding = BIND_SETTING(pdl.layout.flags).Bits(PdlLayoutFlag::OneOnOnePriority),
    .reloads = {SettingId::BasicOneInOnePriority}};

constexpr ItemDescriptor CmSvRB_Orientation{
    .kind = Kind<CmSvRadioButton>,
    .key = "Devmode$Orientation",
    .id = SettingId::Orientation,
    .related = {control::OrientationLabel},
    .options = kOrientations,
    .binding = BIND_SETTING(dm.dmOrientation).Plus(DMORIENT_PORTRAIT),
    .command = {.functions = {FunctionOf(SettingId::Orientation)}, .valueType = sizeof(int16_t)}};

constexpr ItemDescriptor PCSvDGT_Copy{
    .kind = Kind<JobCopiesField>,
    .key = "Devmode$Copy",
    .id = SettingId::Copies,
    .control = control::Copies,
    .related = {control::CopiesLabel, control::CopiesRange},
    .number = {.minimum = 1,
               .spin = control::CopiesSpin,
               .rangeLabel = control::CopiesRange,
               .rangeText = text::CopiesRange},
    .initial = 1,
    .binding = BIND_SETTING(dm.dmCopies),
    .command = {.functions = {FunctionOf(SettingId::Copies)}, .valueType = sizeof(int16_t)}};

constexpr ItemDescriptor CmSvCK_PSTBorder{.kind = Kind<CmSvCheckBox>,
                                          .key = "Layout$PSTBorder",
                                          .id = SettingId::PosterBorder,
                                          .control = control::PosterBorder,
                                          .binding = BIND_SETTING(page.flags).Bits(PageFlag::PosterBorders)};

constexpr ItemDescriptor PCSvPB_PosterDetails{Kind<CmSvPushButton>, "Page$PosterDetails",
                                              SettingId::PosterDetailsButton, control::PosterDetails};
constexpr ItemDescriptor CmSvPB_CustomPaper{Kind<CmSvPushButton>, "Page$CustomPaper", SettingId::CustomPaperButton,
                                            control::CustomPaper};
constexpr ItemDescriptor CmSvPB_PageOptions{Kind<CmSvPushButton>, "Page$PageOptions", SettingId::PageOptionsButton,
                                            control::PageOptions};
constexpr ItemDescriptor PCSvPB_Envelope{Kind<CmSvPushButton>, "Page$EnvelopeSetting", SettingId::EnvelopeSettingButton,
                                         control::EnvelopeSettings};
constexpr ItemDescriptor CmSvPB_PageDefault{Kind<CmSvPushButton>, "Page$Default", SettingId::PageSetupDefaults,
                                            control::RestoreDefaults};

}  // namespace velmo
