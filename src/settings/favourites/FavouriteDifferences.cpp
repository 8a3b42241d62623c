#include "settings/favourites/FavouriteDifferences.h"

#include "context/DriverContext.h"
#include "core/customization/CustomizationSource.h"

// Compares one expression, written in terms of the record `r`, between the wanted and the applied settings.
#define DIFFERS(expression) differs([](const WorkingSettingsRecord& r) { return expression; })

namespace velmo {
namespace {

/// Earlier drivers stored a single crease as a flag.
Crease CreaseOf(const PdlFinishingSettings& finishing) {
    return finishing.finisher.has(FinisherFlag::OldCrease) ? Crease::Single : finishing.crease;
}

class Comparison {
public:
    Comparison(const DriverContext& context, const WorkingSettingsRecord& wanted, const WorkingSettingsRecord& applied)
        : context_(context), wanted_(wanted), applied_(applied) {}

    bool CompareLayoutGroup() const {
        const PageLayout layout = applied_.page.layout;
        const bool ordered = layout == PageLayout::MultiplePages ||
                             (isBooklet() && applied_.layout.booklet.flags.has(BookletFlag::MultiplePages));
        return DIFFERS(r.page.layout) || DIFFERS(r.stamp.flags.has(StampFlag::On)) ||
               (isBooklet() && DIFFERS(r.layout.booklet.flags.has(BookletFlag::MultiplePages))) ||
               (ordered && DIFFERS(r.layout.pageOrder)) ||
               (layout == PageLayout::Poster && DIFFERS(r.page.flags.has(PageFlag::PosterBorders)));
    }

    /// Offset is left out, since the device's default decides on it as much as the favourite does.
    bool CompareFinishingGroup() const {
        const PdlFinishingSettings& finishing = applied_.pdl.finishing;
        return DIFFERS(r.page.flags.has(PageFlag::TwoSided)) ||
               DIFFERS(r.pdl.finishing.output.has(OutputFlag::PerfectBinding)) ||
               (isBooklet() ? CompareBooklet() : CompareLooseSheets()) ||
               (finishing.output.has(OutputFlag::Trim) && CompareTrimming()) ||
               DIFFERS(r.pdl.finishing.mixedPaper.isOn()) || DIFFERS(r.pdl.finishing.outputTray) ||
               DIFFERS(r.pdl.finishing.perforation) ||
               (finishing.outputTray != OutputTray{} &&
                DIFFERS(r.pdl.finishing.finisher.has(FinisherFlag::CopiesPerStack)));
    }

    bool ComparePaperFeedGroup() const {
        if (DIFFERS(r.source.selection)) return true;
        if (selection() == PaperSelection::Transparency && DIFFERS(r.source.flags.has(SourceFlag::PrintOnInterleaf))) {
            return true;
        }
        return context_.device().isSfp() ? CompareSingleFunctionFeed() : CompareMultiFunctionFeed();
    }

    bool CompareColorGroup() const {
        return (DIFFERS(r.quality.baseObjective()) && !IsCustomizedMonoObjective()) ||
               DIFFERS(r.graphics.flags.has(GraphicsFlag::ManualColor));
    }

private:
    bool differs(auto value) const { return value(wanted_) != value(applied_); }
    bool isBooklet() const { return applied_.page.layout == PageLayout::Booklet; }
    PaperSelection selection() const { return applied_.source.selection; }

    bool CompareBooklet() const {
        return DIFFERS(r.layout.booklet.flags.has(BookletFlag::SaddleStitch)) || DIFFERS(CreaseOf(r.pdl.finishing)) ||
               DIFFERS(r.pdl.finishing.output.has(OutputFlag::Trim)) ||
               DIFFERS(r.pdl.finishing.finisher.has(FinisherFlag::CenterFold));
    }

    bool CompareTrimming() const {
        using enum FinisherFlag;
        static constexpr Flags<FinisherFlag> kTrimming{TrimForeEdgeOnly, TrimToWidth, TrimToWidthAndHeight};
        return DIFFERS(r.pdl.finishing.finisher & kTrimming) ||
               DIFFERS(r.pdl.finishing.output.has(OutputFlag::TrimWidthGiven));
    }

    bool CompareLooseSheets() const {
        using enum FinishingFlag;
        using enum FinisherFlag;
        static constexpr Flags<FinishingFlag> kFinishing{Group, Staple, Punch, ZFold, Rotate};
        static constexpr Flags<FinisherFlag> kFolds{HalfFold, AccordionFold, DoubleParallelFold, SaddleFold,
                                                    SaddleCFold};
        return DIFFERS(r.finishing.flags & kFinishing) || DIFFERS(r.pdl.finishing.finisher & kFolds) ||
               DIFFERS(r.pdl.finishing.output.has(OutputFlag::CFold));
    }

    bool CompareSingleFunctionFeed() const {
        if (selection() == PaperSelection::InsertSheets) return false;
        if (selection() != PaperSelection::AllPages) return CompareSources();

        const bool knowsMedia = context_.device().functions.has(DeviceFunction::OnlyLoadedPaper) ||
                                context_.has(FeatureId::SfpMediaLibrary);
        return CompareSources() || (knowsMedia && DIFFERS(r.source.media())) ||
               DIFFERS(r.pdl.paper.flags.has(PaperFlag::ManualTwoSided));
    }

    bool CompareMultiFunctionFeed() const {
        const bool choosesType = context_.has(FeatureId::SelectPaperType);
        const bool hasMethod = choosesType || !context_.has(FeatureId::PaperSourceNs);
        if (hasMethod && DIFFERS(r.pdl.paper.flags.has(PaperFlag::ByPaperType))) return true;

        if (choosesType && selection() == PaperSelection::AllPages) return CompareMedia() || CompareSources();
        return applied_.pdl.paper.flags.has(PaperFlag::ByPaperType) ? CompareMedia() : CompareSources();
    }

    bool CompareSources() const {
        if (selection() == PaperSelection::Transparency) {
            return DIFFERS(r.source.interleafSource) || DIFFERS(r.source.filmSource);
        }
        return DIFFERS(r.defaultSource()) || (hasFirstPage() && DIFFERS(r.source.firstPage)) ||
               (hasSecondPage() && DIFFERS(r.source.secondPage)) || (hasLastPage() && DIFFERS(r.source.lastPage));
    }

    bool CompareMedia() const {
        if (selection() == PaperSelection::Transparency) {
            return DIFFERS(r.pdl.paper.interleafPaper.media) || DIFFERS(r.pdl.paper.filmMedia.media);
        }
        return DIFFERS(r.pdl.paper.jobMedia.media) || (hasFirstPage() && DIFFERS(r.pdl.paper.firstPageMedia.media)) ||
               (hasSecondPage() && DIFFERS(r.pdl.paper.secondPageMedia.media)) ||
               (hasLastPage() && DIFFERS(r.pdl.paper.lastPageMedia.media));
    }

    bool hasSecondPage() const { return selection() == PaperSelection::FirstSecondAndLast; }
    bool hasLastPage() const { return hasSecondPage() || selection() == PaperSelection::FirstAndLast; }
    bool hasFirstPage() const { return hasLastPage() || selection() == PaperSelection::AddCover; }

    /// A customization made for a colour device names the objective that a monochrome one calls otherwise.
    bool IsCustomizedMonoObjective() const {
        if (context_.device().isColor() || !IsPcl6Class(context_.productClass()) ||
            wanted_.quality.baseObjective() != PrintObjective::General ||
            applied_.quality.baseObjective() != PrintObjective::DocumentAndTable) {
            return false;
        }
        const auto source = OpenCustomizationSource(context_.core());
        return source && source->GetCustomNumber(CustomValueId::CustomCode).value_or(0) != 0;
    }

    const DriverContext& context_;
    const WorkingSettingsRecord& wanted_;
    const WorkingSettingsRecord& applied_;
};

}  // namespace

bool WasFavouriteAdjusted(const DriverContext& context, const WorkingSettingsRecord& wanted,
                          const WorkingSettingsRecord& applied) {
    const Comparison comparison(context, wanted, applied);
    return comparison.CompareLayoutGroup() || comparison.CompareFinishingGroup() ||
           comparison.ComparePaperFeedGroup() || comparison.CompareColorGroup();
}

}  // namespace velmo
