/*
 * Settles for a job whether the host or the device places several pages on a sheet, scales them
 * and makes booklets, and records this in the layout, the device layout and the host flags.
 * LayoutValidator runs its steps once, in a fixed order, over references into the record, so a
 * later step sees the flags and device layout that an earlier one chose. The steps also share the
 * layout asked for, which may differ for a while from the one that is kept. Page areas, margins,
 * scaling and the remaining switches are fitted after these decisions.
 */
#include <algorithm>

#include "device/hooks/Pcl6Merge.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/validation/Validators.h"

namespace velmo::validation {
namespace {

// The limit itself is allowed: FitScaling() keeps 25 and turns 24 into 100 when the output size is
// the user's own.
constexpr int kLeastScaling = 25;

class LayoutValidator {
public:
    explicit LayoutValidator(ValidationContext& context) : context_(context), record_(context.record) {}

    void Run() {
        // Starts from the requested layout, so values of a former run do not carry over. It must
        // stay first, as the steps below edit this copy.
        pdl_ = context_.sourceRecord.pdl.layout;
        if (context_.spoolingDisabled()) LeaveLayoutToDevice();
        AssignPagesPerSheet();

        // The output size has to be settled before the scaling, which compares the form of the
        // page with that of the output.
        const bool oversize = FitOutputSize();
        if (oversize) AssignReduction();
        const bool scales = AssignScaling();
        AssignGutter(scales);
        LeaveLayoutForTabPaper();

        // Has to precede the two areas, which read the margins and the flag fitted here.
        FitUserMargins();
        RefreshArea(pdl_.pageArea, page_.paper);
        RefreshArea(pdl_.outputArea, page_.outputPaper);
        FitScaling();
        FitPageOrder();
        FitBooklet();
        FitRemainingSwitches();
    }

private:
    bool has(FeatureId feature) const { return context_.has(feature); }
    bool postScript() const { return context_.language() == PdlCode::PostScript3; }
    bool onHost() const { return record_.job.flags.has({JobFlag::Folverin, JobFlag::FolverinSwitch}); }
    bool ownOutputSize() const { return page_.flags.has(PageFlag::OutputSizeDiffers); }
    // Compares the form codes only; an output size of the user's own counts as different even when
    // the forms match.
    bool outputIsPage() const { return !ownOutputSize() && page_.paper.form == page_.outputPaper.form; }
    bool deviceCanPlacePages() const { return pagesPerSheet_ <= PagesPerSheet::Four; }

    bool bookletWithSeveralPages() const {
        return has(FeatureId::DeviceBookletWithNup) && pdl_.flags.has(PdlLayoutFlag::BookletMultiplePages);
    }

    void LeaveRasterMode() {
        if (record_.graphics.mode == GraphicsMode::Raster) record_.graphics.mode = GraphicsMode::Vector;
    }

    // Called for a job that is not spooled. It reads asked_ but lowers page_.layout only, so the
    // steps up to FitUserMargins() still work from the original wish.
    void LeaveLayoutToDevice() {
        if (asked_ == PageLayout::Booklet) {
            LeaveBookletToDevice();
        } else if (asked_ == PageLayout::MultiplePages && !postScript()) {
            // PCL6 gives up several pages altogether; the other languages here keep up to four and
            // leave raster mode for them.
            if (context_.language() == PdlCode::Pcl6 || !deviceCanPlacePages()) {
                page_.layout = PageLayout::Normal;
            } else {
                LeaveRasterMode();
            }
        } else if (asked_ >= PageLayout::Catalog) {
            page_.layout = PageLayout::Normal;
        }
        // The stamp goes off for every layout, including those that pass the branches untouched.
        record_.stamp.flags.Clear(StampFlag::On);
    }

    void LeaveBookletToDevice() {
        if (!context_.enabled(FlagId::DeviceBooklet)) {
            page_.layout = PageLayout::Normal;
            return;
        }
        // An ordinary booklet, or one in PostScript, can stay as it is.
        if (!bookletWithSeveralPages() || postScript()) return;
        // Four pages stay with a device that does not speak PCL. On a PCL device, or with more
        // than four, the booklet falls back to its plain form.
        if (deviceCanPlacePages()) {
            LeaveRasterMode();
            if (!context_.speaksPcl()) return;
        }
        DropBookletPagesPerSheet(record_);
        page_.deviceLayout = DeviceLayout::None;
    }

    /// Decides whether the host or the device puts several pages on a sheet.
    void AssignPagesPerSheet() {
        // Page counts beyond sixteen leave the flags and the device layout alone.
        if (pagesPerSheet_ > PagesPerSheet::Sixteen) return;
        if (asked_ == PageLayout::MultiplePages && context_.spoolMode() == SpoolMode::AtHost) {
            page_.flags.Set(PageFlag::HostPagesPerSheet);
        }
        if (asked_ != PageLayout::Booklet || !bookletWithSeveralPages()) return;

        // LeaveLayoutToDevice() may have dropped the several pages already, in which case the test
        // above has returned. Two pages become TwoUp and four FourUp; other counts keep the device
        // layout.
        if (context_.spoolingDisabled()) {
            page_.flags.Clear(PageFlag::HostPagesPerSheet);
            if (pagesPerSheet_ == PagesPerSheet::Two) page_.deviceLayout = DeviceLayout::TwoUp;
            if (pagesPerSheet_ == PagesPerSheet::Four) page_.deviceLayout = DeviceLayout::FourUp;
            return;
        }
        if (!postScript() || onHost()) page_.flags.Set(PageFlag::HostPagesPerSheet);
        // The host may place the pages, but it does not make the booklet as well.
        page_.flags.Clear(PageFlag::HostBooklet);
        if (record_.job.isInsideFolverin())
            page_.deviceLayout = outputIsPage() ? DeviceLayout::Fit : DeviceLayout::None;
    }

    /// True when the page is larger than any paper of the device.
    bool FitOutputSize() {
        const DeviceRecord& device = context_.device;
        const PaperCode paper = page_.paper.form;
        const auto papers = context_.core.paperSizes();

        bool beyondLimit = false;
        if (IsUserFormCode(paper)) {
            const PaperSizeEntry* form = FindPaper(papers, paper);
            // A form that is missing from the paper list is measured with an empty extent.
            beyondLimit = IsCustomSizeBeyondLimit(device, form ? form->size : PaperExtent{}, context_.language());
        }
        const bool oversize = beyondLimit || IsSpecialLargePaperCode(record_.productClass(), device, paper);

        PaperDescriptor& output = page_.outputPaper;
        const bool mayStandIn =
            output.size == PaperCode::A3 || output.size == PaperCode::A4 || output.size == PaperCode::B4;
        // An output size of the user's own is left alone. Otherwise A3, A4 and B4 are worked out
        // again even when the page is not oversize, since they may stand in for an earlier page.
        if (ownOutputSize() || !(oversize || mayStandIn)) return oversize;

        if (beyondLimit) {
            output.size = output.form = device.isA4Class() ? PaperCode::A4 : PaperCode::A3;
        } else {
            output.size = NormalizePaperCode(device, paper);
            // The size is normalised, but a user form keeps its own code as the form, so
            // outputIsPage() still finds page and output equal.
            output.form = IsUserFormCode(paper) ? paper : output.size;
        }
        // If the form is not listed, the former extent and area remain.
        if (const PaperSizeEntry* entry = FindPaper(papers, output.form)) {
            output.extent = entry->size;
            output.area = entry->area;
        }
        return oversize;
    }

    bool annotated() const {
        const AnnotationSettings& annotations = record_.layout.annotations;
        const auto places = annotations.datePlace | annotations.userNamePlace | annotations.pageNumberPlace |
                            pdl_.documentNamePlace | pdl_.computerNamePlace;
        return annotations.edging != Edging::None || places.has(AnnotationPlace::Printed);
    }

    /// Decides who reduces an oversize page.
    void AssignReduction() {
        DeviceLayout& deviceLayout = page_.deviceLayout;
        if (context_.spoolingDisabled()) {
            if (ownOutputSize()) return;
            page_.flags.Clear(PageFlag::HostScaling);
            if (asked_ == PageLayout::Booklet && record_.pdl.finishing.output.has(OutputFlag::DeviceBooklet)) {
                // TwoUp or FourUp, as AssignPagesPerSheet() may have chosen, must survive for a
                // device booklet; anything else is dropped.
                if (!devicePlacesPages()) deviceLayout = DeviceLayout::None;
            } else {
                deviceLayout = asked_ == PageLayout::Scaled ? DeviceLayout::Stretch : DeviceLayout::Fit;
            }
            return;
        }
        // Stands before the test of the output size, so a page with annotations is scaled by the
        // host even when the user chose that size.
        if (annotated()) page_.flags.Set(PageFlag::HostScaling);
        if (ownOutputSize()) return;
        if (context_.spoolMode() == SpoolMode::AtHost) {
            page_.flags.Set(PageFlag::HostScaling);
        } else if (deviceLayout == DeviceLayout::Fit && page_.flags.has(PageFlag::HostScaling)) {
            // The host scales already; with Fit left on, the page would be reduced a second time.
            deviceLayout = DeviceLayout::None;
        }
    }

    bool devicePlacesPages() const {
        return page_.deviceLayout == DeviceLayout::TwoUp || page_.deviceLayout == DeviceLayout::FourUp;
    }

    /// Decides who scales; true when the page is scaled at all.
    bool AssignScaling() {
        const PdlCode language = context_.language();
        // In PCL6 a differing form does not count as scaling unless the user set an output size.
        const bool sameSize = outputIsPage() || (!ownOutputSize() && language == PdlCode::Pcl6);
        const bool scales = !sameSize || page_.deviceLayout == DeviceLayout::Zoom;
        const bool deviceFits =
            language == PdlCode::Zepl4 || language == PdlCode::PostScript3 || language == PdlCode::ZeplLX;
        if (scales) {
            if (context_.spoolingDisabled()) {
                page_.flags.Clear(PageFlag::HostScaling);
            } else if (onHost()) {
                page_.flags.Set(PageFlag::HostScaling);
            } else if (deviceFits && page_.deviceLayout == DeviceLayout::None) {
                page_.deviceLayout = DeviceLayout::Fit;
            }
        }
        page_.flags.Set(PageFlag::PagesPerSheetPattern1);
        // Host scaling excludes a device layout: a Fit chosen before becomes None. A booklet with
        // several pages is exempt because its device layout also carries the placing of the pages.
        if (!context_.spoolingDisabled() && page_.flags.has(PageFlag::HostScaling) && !bookletWithSeveralPages()) {
            page_.deviceLayout = DeviceLayout::None;
        }
        return scales;
    }

    void AssignGutter(bool scales) {
        if (asked_ == PageLayout::Booklet || record_.layout.gutter == 0) return;
        // Exactly one side makes the gutter; the two assignments below also clear what was left
        // from before.
        const bool byHost = !context_.spoolingDisabled() && record_.job.flags.has(JobFlag::Folverin);
        page_.flags.Assign(PageFlag::HostGutter, byHost);
        page_.flags.Assign(PageFlag::DeviceGutter, !byHost);
        if (!byHost) return;
        // A device layout would move the page after the host has added the gutter, so any scaling
        // passes to the host too.
        page_.deviceLayout = DeviceLayout::None;
        if (scales) page_.flags.Set(PageFlag::HostScaling);
    }

    bool hasOnlyTabPaper() const {
        MediaSet others = context_.device.enabledMedia;
        // Takes the tab types out of a copy of the enabled media; whatever remains is other paper
        // and settles the answer.
        for (const MediaId tab : kTabMedia) others.Assign(tab, false);
        if (!others.empty()) return false;
        if (has(FeatureId::NoMediaLibrary)) return true;
        // The kind of a brand row is consulted only with this flag. Without it any row counts as
        // other paper, so the list has to be empty.
        if (!context_.enabled(FlagId::DetectType2)) return context_.brandMedia.empty();
        return std::ranges::all_of(context_.brandMedia, [](const auto& row) { return row.kind == MediaKind::Tab; });
    }

    /// Tab paper takes neither booklets nor several pages nor posters.
    void LeaveLayoutForTabPaper() {
        // The last test relies on the enumerator order and takes in Poster and every layout after
        // it.
        const bool rearranges =
            asked_ == PageLayout::Booklet || asked_ == PageLayout::MultiplePages || asked_ >= PageLayout::Poster;
        const bool oneType = record_.source.selection == PaperSelection::AllPages && has(FeatureId::SelectPaperType);
        if (rearranges && !oneType && context_.sourceRecord.pdl.paper.flags.has(PaperFlag::ByPaperType) &&
            hasOnlyTabPaper()) {
            // Changes the asked layout too, so that the steps below treat the page as a normal
            // one.
            page_.layout = asked_ = PageLayout::Normal;
        }
    }

    void FitUserMargins() {
        bool ruledOut = has(FeatureId::GenericPcl6) ||
                        (!has(FeatureId::FinishingInRasterMode) && record_.graphics.mode == GraphicsMode::Raster);
        if (context_.language() != PdlCode::Zepl4 && !postScript() && context_.spoolingDisabled()) {
            // From here on the steps see the layout that was kept, not the one first asked for.
            asked_ = page_.layout;
            const bool severalPages =
                asked_ == PageLayout::MultiplePages || (asked_ == PageLayout::Booklet && bookletWithSeveralPages());
            ruledOut |= severalPages && deviceCanPlacePages();
        }
        if (ruledOut) requested_.output.Clear(OutputFlag::UserMargins);
        // The flag and the four numbers are separate: a job may lose the flag and keep the
        // numbers, which are zeroed only where the feature is missing.
        if (!has(FeatureId::UserMargins)) {
            requested_.userMarginTop = requested_.userMarginLeft = 0;
            requested_.userMarginRight = requested_.userMarginBottom = 0;
        }
    }

    void RefreshArea(PaperArea& area, const PaperDescriptor& paper) {
        area.size = paper.size;
        area.form = paper.form;
        area.extent = paper.extent;
        area.area = paper.area;
        // Margins apply only to a paper that the driver lists; for others the plain copy above is
        // the result.
        if (!requested_.output.has(OutputFlag::UserMargins) ||
            std::ranges::count(context_.driverData.papers, area.size, &PaperEntry::code) == 0) {
            return;
        }
        // RECT runs left, top, right, bottom, which differs from the order in which the margins
        // are reset.
        const RECT margins{requested_.userMarginLeft, requested_.userMarginTop, requested_.userMarginRight,
                           requested_.userMarginBottom};
        // Multiplies before dividing to keep precision. A margin of 100 gives 118 dots at quality
        // 300 and 472 at 1200; the quality counts in whole steps of 300.
        const auto dots = [&](LONG length) { return length * 300 / 254 * (record_.dm.dmPrintQuality / 300); };
        const auto less = [](int64_t side, LONG margin) { return static_cast<int32_t>(side - margin); };
        area.margins = margins;
        // Right and bottom are positions, not widths: an extent of 2100 with a right margin of 50
        // ends at 2050.
        area.area = {margins.left, margins.top, less(area.extent.width, margins.right),
                     less(area.extent.length, margins.bottom)};
        area.marginsInDots = {dots(margins.left), dots(margins.top), dots(margins.right), dots(margins.bottom)};
    }

    void FitScaling() {
        int16_t& scaling = record_.layout.scaling;
        if (page_.deviceLayout == DeviceLayout::Fit) {
            const int16_t fitting = ScaleToFit(page_.paper.area, page_.outputPaper.area);
            // A fit above 200 is not used: 71 stays 71, while 210 becomes 100.
            scaling = fitting > 200 ? 100 : fitting;
        }
        const int most = context_.speaksPcl() || postScript() ? 400 : 200;
        // Checks the range only for an output size of the user's own, and not for posters. A
        // scaling of 250 stays with PCL or PostScript and becomes 100 elsewhere.
        if (ownOutputSize() && asked_ != PageLayout::Poster && (scaling < kLeastScaling || scaling > most))
            scaling = 100;
    }

    void FitPageOrder() {
        PageOrder& order = record_.layout.pageOrder;
        if (pagesPerSheet_ != PagesPerSheet::Two || order >= PageOrder::AcrossFromLeft) return;
        // Two pages can only lie side by side, so the orders before AcrossFromLeft are mapped:
        // RightToLeft keeps its direction, the others run from the left.
        order = order == PageOrder::RightToLeft ? PageOrder::AcrossFromRight : PageOrder::AcrossFromLeft;
    }

    void FitBooklet() {
        BookletSettings& booklet = record_.layout.booklet;
        // The default gutter is written only after such a change, so that a gutter set by the user
        // is otherwise kept.
        if (context_.changed.colorMode || context_.changed.deviceKind) {
            SetDefaultBookletGutter(booklet, context_.device.isColor() && context_.device.isMfp());
        }

        const bool deviceMakesBooklets = has(FeatureId::BookletPrintProcess);
        if (!has(FeatureId::DeviceBookletWithNup)) {
            booklet.flags.Clear(BookletFlag::MultiplePages);
            if (asked_ == PageLayout::Booklet) {
                page_.flags.Clear(PageFlag::HostPagesPerSheet);
                // The host takes over where the device makes no booklets: in PostScript if the job
                // runs on the host, in other languages if it is spooled.
                if (!deviceMakesBooklets && (postScript() ? onHost() : !context_.spoolingDisabled())) {
                    page_.flags.Set(PageFlag::HostBooklet);
                }
            }
            // The several pages survive only if all three hold: no spooling, the ZeplBookletNup
            // feature and a device that makes booklets.
            if (!context_.spoolingDisabled() || !has(FeatureId::ZeplBookletNup) || !deviceMakesBooklets) {
                pdl_.flags.Clear(PdlLayoutFlag::BookletMultiplePages);
            }
        }
        if (!deviceMakesBooklets && asked_ == PageLayout::Booklet && postScript() && !onHost()) {
            const bool severalPages = devicePlacesPages() || IsPlacedByHostOnly(pagesPerSheet_);
            // Neither side can make this booklet, so its pages are placed without folding. The
            // asked layout follows, because the next step still reads it.
            page_.layout = asked_ = severalPages ? PageLayout::MultiplePages : PageLayout::Normal;
        }
    }

    void FitRemainingSwitches() {
        if (context_.spoolingDisabled() || asked_ == PageLayout::Booklet || record_.overlay.mode != OverlayMode::None) {
            pdl_.flags.Clear(PdlLayoutFlag::OneOnOnePriority);
        }
        const ProductClass productClass = record_.productClass();
        if ((productClass == ProductClass::Pcl6 || productClass == ProductClass::Ps3) &&
            context_.device.category == DeviceCategory::Default) {
            pdl_.flags.Clear(PdlLayoutFlag::CustomSizeAsStandard);
        }
        // A catalog needs colour in both the device and the job; PS3 classes need colour profiles
        // besides.
        const bool catalogPossible = !context_.device.isMono() &&
                                     record_.graphics.colorMode != OutputColor::Monochrome &&
                                     !has(FeatureId::SpecialMonochrome) && !has(FeatureId::GenericCompatible) &&
                                     (!IsPs3Class(productClass) || has(FeatureId::Ps3ColorProfiles));
        if (asked_ == PageLayout::Catalog && !catalogPossible) page_.layout = PageLayout::Normal;
    }

    ValidationContext& context_;
    WorkingSettingsRecord& record_;
    // These references are initialised from record_ and context_ and must be declared after them.
    PageSettings& page_ = record_.page;
    PdlLayoutSettings& pdl_ = record_.pdl.layout;
    // Lies in the source record, not in record_, so the fitted margins are written back to the
    // request itself.
    PdlFinishingSettings& requested_ = context_.sourceRecord.pdl.finishing;
    // A reference, so that a count lowered by DropBookletPagesPerSheet() is seen at once.
    const PagesPerSheet& pagesPerSheet_ = record_.layout.pagesPerSheet;

    /// The layout that the flags are worked out for, which a printer that does not spool may have had to give up.
    PageLayout asked_ = page_.layout;
};

}  // namespace

// The several pages of a booklet are noted in three flags and the count; all change together,
// since a leftover flag would contradict the count of two.
void DropBookletPagesPerSheet(WorkingSettingsRecord& record) {
    record.pdl.layout.flags.Clear(PdlLayoutFlag::BookletMultiplePages);
    record.page.flags.Clear(PageFlag::HostPagesPerSheet);
    record.layout.booklet.flags.Clear(BookletFlag::MultiplePages);
    record.layout.pagesPerSheet = PagesPerSheet::Two;
}

void SetDefaultBookletGutter(BookletSettings& booklet, bool used) {
    booklet.flags.Assign(BookletFlag::UseGutter, used);
    // A width is stored even when the gutter is off, so switching it on later finds a value.
    booklet.gutter = used ? 100 : kSmallBookletGutter;
}

void ValidatePageLayout(ValidationContext& context) {
    // The validator takes its asked layout when it is built, so each run needs a new one.
    LayoutValidator(context).Run();
}

}  // namespace velmo::validation
