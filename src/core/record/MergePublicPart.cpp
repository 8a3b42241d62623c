#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "core/CoreContext.h"
#include "core/record/RecordCache.h"
#include "core/record/RecordChecks.h"
#include "core/record/RecordMerge.h"
#include "core/record/SerializedRecord.h"

namespace velmo {
namespace {

constexpr DWORD kPaperMeasures = DM_PAPERLENGTH | DM_PAPERWIDTH;

/// One merge of public fields. A field counts only when the source's dmFields names it.
class PublicPartMerge {
public:
    PublicPartMerge(CoreContext& core, WorkingSettingsRecord& source, WorkingSettingsRecord& target)
        : core_(core), data_(*core.driverData()), source_(source), target_(target) {}

    void Run() {
        const bool sizeFromMeasures = FindUnsetPaperSize();
        MergeOrientation();
        MergePaperSize(sizeFromMeasures);
        MergeFormName();
        MergePaperMeasures();
        MergeCopiesAndResolution();
        MergeColor();
        MergeColorMatching();
        MergeDuplexAndCollate();
        if (Take(DM_DEFAULTSOURCE)) target_.dm.dmDefaultSource = source_.dm.dmDefaultSource;
        if (Take(DM_TTOPTION)) target_.dm.dmTTOption = source_.dm.dmTTOption;
        // A value that the driver would refuse when the record comes back would cost all its other settings then.
        if (Take(DM_MEDIATYPE) && Valid(DM_MEDIATYPE)) target_.dm.dmMediaType = source_.dm.dmMediaType;
        if (Take(DM_DITHERTYPE) && Valid(DM_DITHERTYPE)) target_.dm.dmDitherType = source_.dm.dmDitherType;
    }

private:
    /// True when the source gives `field`, which the target then gives too.
    bool Take(DWORD field) {
        if (!source_.hasFields(field)) return false;
        target_.SetFields(field);
        return true;
    }

    /// True when the source's value of `field` is one that the driver takes in when a record comes back.
    bool Valid(DWORD field) const { return HoldsValidPublicValue(source_.dm, field); }

    bool FindUnsetPaperSize() {
        if (!source_.hasFields(DM_PAPERSIZE | kPaperMeasures)) return false;
        const auto tolerance = core_.hooks().CheckUnsetPaperSize(core_, source_);
        if (!tolerance) return false;

        const auto papers = core_.paperSizes();
        const auto match = std::ranges::find_if(papers, [&](const PaperSizeEntry& paper) {
            return IsWithin(paper.size, source_.paperExtent(), *tolerance);
        });
        source_.setPaperSize(match == papers.end() ? PaperCode::Custom : match->code);
        return true;
    }

    void MergeOrientation() {
        const short orientation = source_.dm.dmOrientation;
        if (Take(DM_ORIENTATION) && (orientation == DMORIENT_PORTRAIT || orientation == DMORIENT_LANDSCAPE)) {
            target_.dm.dmOrientation = orientation;
        }
    }

    void MergePaperSize(bool sizeFromMeasures) {
        if (!source_.hasFields(DM_PAPERSIZE)) {
            if (source_.dm.dmFields != 0 && source_.paperSize() == PaperCode::None) {
                target_.ClearFields(DM_PAPERSIZE);
                target_.setPaperSize(PaperCode::None);
            }
            return;
        }

        const PaperSizeEntry* paper = FindPaper(core_.paperSizes(), source_.paperSize());
        if (!paper) return target_.setPaperSize(data_.defaultPaper);

        target_.SetFields(DM_PAPERSIZE);
        TakePaper(*paper);
        customSize_ = paper->code == PaperCode::Custom;
        if (sizeFromMeasures) {
            target_.setPaperExtent(source_.paperExtent());
            core_.records().rememberedPaper = paper->size;
        } else if (!customSize_) {
            source_.setPaperExtent(paper->size);
        }
    }

    void MergeFormName() {
        if (!source_.hasFields(DM_FORMNAME)) return;
        if (source_.hasFields(DM_PAPERSIZE)) return target_.SetFields(DM_FORMNAME);

        const std::wstring_view name = FieldText(source_.dm.dmFormName);
        const auto papers = core_.paperSizes();
        const PaperSizeEntry* paper = FindPaperByName(papers, name);
        if (!paper && !name.empty()) {
            const auto form =
                std::ranges::find(papers, name, [](const PaperSizeEntry& entry) { return FieldText(entry.formName); });
            if (form != papers.end()) paper = &*form;
        }
        if (!paper) return;
        target_.SetFields(DM_FORMNAME);
        TakePaper(*paper);
    }

    void TakePaper(const PaperSizeEntry& paper) {
        target_.setPaperSize(paper.code);
        target_.setPaperExtent(paper.size);
        SetFieldText(target_.dm.dmFormName, paper.formNameOrName());
    }

    void MergePaperMeasures() {
        if (!customSize_ && !source_.hasFields(kPaperMeasures)) return;

        PaperExtent extent = source_.paperExtent();
        const auto smallest = GetMinSizeRangeValue(data_);
        const auto largest = GetMaxSizeRangeValue(data_);
        if (smallest && largest) {
            extent.width = std::min(std::max(extent.width, smallest->width), largest->width);
            extent.length = std::min(std::max(extent.length, smallest->length), largest->length);
        }

        // A user-defined paper is kept as portrait, so one given as landscape turns the page instead.
        const bool userDefined = !target_.hasFields(DM_PAPERSIZE) || source_.paperSize() == PaperCode::Custom;
        if (userDefined && extent.width > extent.length) {
            std::swap(extent.width, extent.length);
            target_.dm.dmOrientation = OtherOrientation(source_.dm.dmOrientation);
        }
        target_.SetFields(kPaperMeasures);
        target_.setPaperExtent(extent);
    }

    void MergeCopiesAndResolution() {
        if (Take(DM_COPIES)) {
            const short copies = source_.dm.dmCopies;
            target_.dm.dmCopies = copies >= 1 && std::cmp_less_equal(copies, data_.maxCopies) ? copies : short{1};
        }
        if (Take(DM_PRINTQUALITY)) {
            const short dpi = source_.dm.dmPrintQuality;
            const bool listed = dpi >= 0 && IsResolutionListed(data_, static_cast<uint16_t>(dpi));
            target_.dm.dmPrintQuality = listed ? dpi : static_cast<short>(data_.resolutions.defaultDpi);
        }
    }

    void MergeColor() {
        if (data_.color == TriState::On && Take(DM_COLOR) && Valid(DM_COLOR)) target_.dm.dmColor = source_.dm.dmColor;

        // Such a job only asks programs for colour, to make better greys from it.
        const bool monochromeInDisguise = source_.graphics.flags.has(GraphicsFlag::MonoHighGradation) &&
                                          source_.hasFields(DM_COLOR) && source_.dm.dmColor == DMCOLOR_COLOR &&
                                          source_.graphics.colorMode == OutputColor::Monochrome;
        if (monochromeInDisguise) {
            target_.dm.dmColor = DMCOLOR_MONOCHROME;
            target_.graphics.colorMode = OutputColor::Monochrome;
        }
    }

    void MergeColorMatching() {
        if (data_.color != TriState::Disable) {
            target_.dm.dmICMMethod = Take(DM_ICMMETHOD) ? source_.dm.dmICMMethod : DMICMMETHOD_NONE;
            if (Take(DM_ICMINTENT) && Valid(DM_ICMINTENT)) target_.dm.dmICMIntent = source_.dm.dmICMIntent;
            return;
        }
        target_.ClearFields(DM_ICMMETHOD);
        target_.dm.dmICMMethod = DMICMMETHOD_NONE;
        if (source_.hasFields(DM_ICMINTENT)) {
            target_.ClearFields(DM_ICMINTENT);
            target_.dm.dmICMIntent = DMICM_SATURATE;
        }
    }

    void MergeDuplexAndCollate() {
        if (Take(DM_DUPLEX)) {
            if (data_.features.duplex == TriState::Disable) {
                target_.dm.dmDuplex = DMDUP_SIMPLEX;
            } else if (source_.dm.dmDuplex == DMDUP_SIMPLEX || source_.isPublicTwoSided()) {
                target_.dm.dmDuplex = source_.dm.dmDuplex;
            }
        }
        if (!core_.deviceOptions()->flags().has(DeviceOptionFlag::FinishingCollates) && Take(DM_COLLATE)) {
            const short collate = source_.dm.dmCollate;
            if (collate == DMCOLLATE_FALSE || collate == DMCOLLATE_TRUE) target_.dm.dmCollate = collate;
        }
    }

    CoreContext& core_;
    const DriverDataRecord& data_;
    WorkingSettingsRecord& source_;
    WorkingSettingsRecord& target_;
    bool customSize_ = false;  // the source's measures count even when its dmFields does not say so
};

}  // namespace

bool MergePublicPart(CoreContext& core, WorkingSettingsRecord& source, WorkingSettingsRecord& target) {
    if (!core.driverData() || !core.deviceOptions() || core.paperSizes().empty()) return false;
    PublicPartMerge(core, source, target).Run();
    return true;
}

bool MergeForeignPublicPart(CoreContext& core, ByteView foreign, WorkingSettingsRecord& target) {
    // The fields that the record has, also when its size is none that the structure ever had.
    const size_t claimed = LoadAt<WORD>(foreign, offsetof(DEVMODEW, dmSize)).value_or(0);
    WorkingSettingsRecord source{};
    CopyBytes(WritableBytesOf(source.dm), foreign.first(std::min({claimed, sizeof(DEVMODEW), foreign.size()})));
    return core.hooks().MergePublicFields(core, source, target);
}

void ApplyRememberedPaperSize(CoreContext& core, DEVMODEW& record) {
    if (const auto& size = core.records().rememberedPaper) {
        record.dmPaperWidth = static_cast<short>(size->width);
        record.dmPaperLength = static_cast<short>(size->length);
    }
}

}  // namespace velmo
