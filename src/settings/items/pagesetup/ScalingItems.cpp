#include "settings/items/pagesetup/ScalingItems.h"

#include <algorithm>

#include "ids/MainPages.h"
#include "ids/PageSetup.h"
#include "settings/framework/Items.h"

namespace velmo {
namespace {

// In percent
constexpr int32_t kLeastRatio = 25;
constexpr int32_t kMostRatio = 400;
constexpr int32_t kFull = 100;
constexpr int32_t kHalf = 50;

RecordValue IsScaled(DriverContext&, const WorkingSettingsRecord& record) {
    return record.page.layout == PageLayout::Scaled;
}

/// Any other layout stays: the rules decide whether scaling can be combined with it.
void StoreScaled(DriverContext&, WorkingSettingsRecord& record, RecordValue on) {
    PageLayout& layout = record.page.layout;
    if (layout != PageLayout::Normal && layout != PageLayout::Scaled) return;
    layout = on.as<bool>() ? PageLayout::Scaled : PageLayout::Normal;
}

/// Wide enough for the products of lengths from any record.
struct Box {
    int64_t width;
    int64_t length;

    Box turned() const { return {length, width}; }
    Box less(Box margins) const { return {width - margins.width, length - margins.length}; }
};

Box BoxOf(PaperExtent extent) {
    return {extent.width, extent.length};
}

Box BoxOf(const ImageableArea& area) {
    return {int64_t{area.right} - area.left, int64_t{area.bottom} - area.top};
}

/// The ratio at which `page` fills `across` percent of the sheet's width or `down` percent of its length, whichever
/// is less. 0 for a page without a size.
int32_t RatioToFill(Box sheet, Box page, int32_t across, int32_t down) {
    if (page.width == 0 || page.length == 0) return 0;
    return std::min(static_cast<int16_t>(sheet.width * across / page.width),
                    static_cast<int16_t>(sheet.length * down / page.length));
}

/// The ratio at which the settings' page fits their output size.
class FitRatio {
public:
    explicit FitRatio(const DriverContext& context) : context_(context) {
        if (IsLaidOutByHost()) layout_ = PageLayout::Normal;
    }

    /// The sheets along one side of a poster; 1 for any other layout.
    int32_t posterSheets() const {
        if (page_.layout != PageLayout::Poster) return 1;
        switch (record_.layout.posterSize) {
        case PosterSize::TwoByTwo:
        case PosterSize::OneByTwo: return 2;
        case PosterSize::ThreeByThree: return 3;
        case PosterSize::FourByFour: return 4;
        default: return 1;
        }
    }

    int32_t ratio() const {
        const bool samePaper = page_.paper.form == page_.outputPaper.form;
        if (layout_ != PageLayout::MultiplePages) return samePaper ? kFull : RatioToFill(sheet(), page(), kFull, kFull);

        const PagesPerSheet pages = record_.layout.pagesPerSheet;
        if (pages == PagesPerSheet::Two) return TwoUpRatio();
        if (pages == PagesPerSheet::Four && samePaper && !keepsGap()) return kHalf;
        const int32_t share = pages == PagesPerSheet::Four || insetsPages() ? kHalf : kFull;
        return RatioToFill(sheet().less(gap()), page(), share, share);
    }

    bool isPrintable() const {
        if (IsInRange(ratio())) return true;
        const int32_t whole = posterSheets() * kFull;
        return layout_ == PageLayout::Poster && IsInRange(RatioToFill(sheet(), page(), whole, whole));
    }

private:
    static bool IsInRange(int32_t ratio) { return ratio >= kLeastRatio && ratio <= kMostRatio; }

    /// The ratio is then that of one page on one sheet.
    bool IsLaidOutByHost() const {
        const bool atHost = context_.deviceOptions().spoolMode() == SpoolMode::AtHost;
        const bool severalPages = page_.layout == PageLayout::MultiplePages;
        switch (context_.driverData().pdl.code) {
        case PdlCode::Zepl4: return atHost && !severalPages;
        case PdlCode::ZeplLX: return atHost;
        default: return atHost || severalPages;
        }
    }

    bool fromEdges() const { return record_.pdl.finishing.output.has(OutputFlag::UserMargins); }
    bool keepsGap() const { return page_.flags.has(PageFlag::PagesPerSheetPattern1); }
    bool insetsPages() const { return keepsGap() && !fromEdges(); }

    Box measure(const PaperDescriptor& paper) const { return fromEdges() ? BoxOf(paper.extent) : BoxOf(paper.area); }
    Box page() const { return measure(page_.paper); }
    Box sheet() const { return measure(page_.outputPaper); }

    /// What lies between the pages on a sheet: as much as the sheet's own margins.
    Box gap() const {
        if (!insetsPages()) return {};
        constexpr int32_t kUsual = 50;
        const PaperEntry* paper = context_.driverData().findPaper(page_.outputPaper.size);
        const bool known = paper && paper->geometry.margins.left != 0;
        const ValueQuad margins = known ? paper->geometry.margins : ValueQuad{kUsual, kUsual, kUsual, kUsual};
        return {int64_t{margins.left} + margins.right, int64_t{margins.top} + margins.bottom};
    }

    /// The sheet is turned, unless the pages are so narrow that they fit better side by side on an upright one.
    int32_t TwoUpRatio() const {
        const Box paper = BoxOf(page_.paper.extent);
        const bool upright = paper.length > 2 * paper.width && (fromEdges() || keepsGap());
        return RatioToFill((upright ? sheet() : sheet().turned()).less(gap()), page(), kHalf, kFull);
    }

    const DriverContext& context_;
    const WorkingSettingsRecord& record_ = context_.settings();
    const PageSettings& page_ = record_.page;
    PageLayout layout_ = page_.layout;
};

class ScalingRatioField final : public CmSvDigit {
public:
    using CmSvDigit::CmSvDigit;

    /// Takes any entry, so that the page can say what is wrong with it, but steps only within the range.
    void UpdateControl(HWND dialog, Refresh refresh) override {
        constexpr int32_t kLargestEntry = 999;
        if (refresh == Refresh::Fill) SetRange(1, kLargestEntry);
        CmSvDigit::UpdateControl(dialog, refresh);
        if (refresh == Refresh::Fill && hasControlsIn(dialog)) LimitInput(dialog, kLeastRatio, kMostRatio, textLimit());
    }

    /// Answers the fit ratio, and whether the page can be printed at it. With "GETRATIO" as the third word it always
    /// succeeds, and only a poster has a ratio.
    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        const FitRatio fit(context());
        const bool onlyAsked = action[2] == "GETRATIO";
        result = TaggedValue::Number(onlyAsked && fit.posterSheets() == 1 ? kFull : fit.ratio());
        return onlyAsked || fit.isPrintable();
    }
};

}  // namespace

constexpr ItemDescriptor CmSvCK_Scaling{.kind = Kind<CmSvCheckBox>,
                                        .key = "Layout$Scaling",
                                        .id = SettingId::Scaling,
                                        .control = control::Scaling,
                                        .binding = RecordBinding(IsScaled, StoreScaled),
                                        .command = {.functions = {SdkFunctionId::Scaling}, .defaultValue = false}};

constexpr ItemDescriptor PDLSvDGT_ScalingRatio{
    .kind = Kind<ScalingRatioField>,
    .key = "Layout$ScalingRatio",
    .id = SettingId::ScalingRatio,
    .control = control::ScalingRatio,
    .related = {control::ScalingRatioLabel, control::ScalingRatioRange},
    .number = {.minimum = kLeastRatio, .maximum = kMostRatio, .spin = control::ScalingRatioSpin, .textLimit = 3},
    .binding = BIND_SETTING(layout.scaling),
    .command = {.functions = {SdkFunctionId::ScalingRatio}, .defaultValue = kFull}};

constexpr ItemDescriptor CmSvCK_PaperCenter{.kind = Kind<CmSvCheckBox>,
                                            .key = "Layout$PaperCenter",
                                            .id = SettingId::PaperCenter,
                                            .control = control::PaperCenter,
                                            .binding = BIND_SETTING(page.flags).Bits(PageFlag::CenterOnPaper)};

}  // namespace velmo
