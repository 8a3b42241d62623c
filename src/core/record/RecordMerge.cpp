#include "core/record/RecordMerge.h"

#include <algorithm>

#include "base/Trace.h"
#include "core/CoreContext.h"
#include "core/extension/ExtensionModule.h"
#include "core/record/DefaultRecord.h"

namespace velmo {
namespace {

constexpr Flags<JobFlag> kHostProcessing = {JobFlag::Folverin, JobFlag::FolverinSwitch};

/// A record may override the printer's spool setting for as long as the context lives.
void ApplySpoolRequest(const JobSettings& job, DeviceOptionHeader& options) {
    const bool atHost = job.flags.has(JobFlag::SpoolAtHost);
    const bool atPrinter = job.flags.has(JobFlag::SpoolAtPrinter);
    if (atHost) {
        options.spoolMode = atPrinter ? SpoolMode::Automatic : SpoolMode::AtHost;
    } else if (atPrinter) {
        options.spoolMode = SpoolMode::Disabled;
    }
}

/// Settles whether the job is processed on the host, from the spool setting and the lock button.
void SettleHostProcessing(CoreContext& core, DeviceOptionHeader& options, WorkingSettingsRecord& record) {
    JobSettings& job = record.job;
    ApplySpoolRequest(job, options);

    const bool spoolingDisabled = options.spoolMode == SpoolMode::Disabled;
    if (spoolingDisabled && Flags(job.operation).has(JobOperation::Folverin)) {
        Flags operations(job.operation);
        operations.Clear(JobOperation::Folverin);
        operations.Set(JobOperation::Print);
        job.operation = JobOperation{operations.word()};
    }
    if (!job.isInsideFolverin() && (spoolingDisabled || options.spoolMode == SpoolMode::AtHost)) {
        job.flags.Assign(kHostProcessing, !spoolingDisabled);
    }
    if (spoolingDisabled || job.flags.has(JobFlag::RepealLockButton)) options.flags.Clear(DeviceOptionFlag::Locked);

    const bool authenticated = options.flags.has(DeviceOptionFlag::UserAuthentication);
    job.flags.Assign(JobFlag::ForcedHostProcessing, authenticated && job.flags.has(JobFlag::Folverin));
    if (authenticated && core.mode() == CreationMode::Rendering) {
        record.graphics.flags.Set({GraphicsFlag::MetafileSpooling, GraphicsFlag::MetafileSpoolingAllowed});
    }

    // The lock button keeps every job going through Folverin.
    if (options.flags.has(DeviceOptionFlag::Locked) && job.operation != JobOperation::Folverin) {
        if (!job.flags.has(JobFlag::Folverin)) job.flags.Set(kHostProcessing);
        if (job.flags.has(JobFlag::FolverinSwitch)) job.operation = JobOperation::Folverin;
    }
}

void FollowPublicDuplex(WorkingSettingsRecord& record) {
    if (!record.hasFields(DM_DUPLEX)) return;

    const bool twoSided = record.isPublicTwoSided();
    record.page.flags.Assign(PageFlag::TwoSided, twoSided);
    if (record.page.layout == (twoSided ? PageLayout::Poster : PageLayout::Booklet)) {
        record.page.layout = PageLayout::Normal;
    }
}

void DescribeUserDefinedPaper(const DriverDataRecord& data, PaperExtent extent, PaperDescriptor& paper) {
    paper.size = paper.form = PaperCode::Custom;
    paper.extent = extent;
    if (const SizeRange* range = data.customRange()) {
        const ValueQuad& margins = range->margins;
        paper.area = {margins.left, margins.top, extent.width - margins.right, extent.length - margins.bottom};
    }
}

/// Brings the page size to the paper that the public part names.
void FollowPublicPaper(CoreContext& core, WorkingSettingsRecord& record) {
    const bool hasMeasures = record.hasFields(DM_PAPERLENGTH | DM_PAPERWIDTH);
    if (!hasMeasures && !record.hasFields(DM_PAPERSIZE) && !record.hasFields(DM_FORMNAME)) return;

    PaperDescriptor& paper = record.page.paper;
    const PaperCode code = record.paperSize();
    if (paper.form == code && (paper.size != PaperCode::Custom || paper.extent == record.paperExtent())) return;

    const auto papers = core.paperSizes();
    const bool onlyMeasures = code == PaperCode::None && hasMeasures && !record.hasFields(DM_PAPERSIZE);
    if (code == PaperCode::Custom || onlyMeasures) {
        DescribeUserDefinedPaper(*core.driverData(), record.paperExtent(), paper);
    } else if (const PaperSizeEntry* listed = FindPaper(papers, code)) {
        paper.Assign(*listed);
    }
    paper.nameChecksum = GetPaperNameChecksum(papers, paper.size);
    if (paper.nameChecksum == 0) paper.RefreshChecksum(papers);
    if (!record.page.flags.has(PageFlag::OutputSizeDiffers)) record.page.outputPaper = paper;
}

/// Replaces an output size that the printer cannot feed, or whose form is no longer the one that was chosen.
void SettleOutputPaper(CoreContext& core, PageSettings& page) {
    const auto papers = core.paperSizes();
    PaperDescriptor& output = page.outputPaper;

    const PaperSizeEntry* listed = FindPaper(papers, output.form);
    if (!listed || listed->abilities.has(PaperAbility::Large)) {
        listed = FindPaper(papers, core.driverData()->defaultPaper);
        if (!listed) return;
        output.Assign(*listed);
        if (page.deviceLayout == DeviceLayout::None) page.deviceLayout = DeviceLayout::Fit;
    }

    const bool isForm = output.size == PaperCode::Custom && output.form != PaperCode::Custom;
    if (isForm && (listed->size != output.extent || listed->area != output.area)) {
        page.flags.Clear(PageFlag::OutputSizeDiffers);
        output = page.paper;
    }
}

void FollowPublicGraphics(const DriverDataRecord& data, WorkingSettingsRecord& record) {
    GraphicsSettings& graphics = record.graphics;
    if (record.dm.dmICMMethod != DMICMMETHOD_NONE) {
        graphics.flags.Clear({GraphicsFlag::Clarvex, GraphicsFlag::ClarvexAll, GraphicsFlag::ClarvexVivid});
        graphics.flags.Set(GraphicsFlag::ManualColor);
    }
    if (graphics.colorMode != OutputColor::Auto) {
        graphics.colorMode = record.dm.dmColor == DMCOLOR_COLOR ? OutputColor::Color : OutputColor::Monochrome;
    } else if (data.color == TriState::Disable) {
        graphics.colorMode = OutputColor::Monochrome;
    }
    if (record.hasFields(DM_PRINTQUALITY)) graphics.resolution = record.dm.dmPrintQuality;
}

void MergeMainSection(CoreContext& core, const WorkingSettingsRecord& source, WorkingSettingsRecord& target) {
    const int16_t verticalResolution = target.graphics.verticalResolution;
    target.job = source.job;
    target.page = source.page;
    target.graphics = source.graphics;
    target.graphics.verticalResolution = verticalResolution;

    SettleHostProcessing(core, core.deviceOptions()->header(), target);
    FollowPublicDuplex(target);
    FollowPublicPaper(core, target);
    SettleOutputPaper(core, target.page);
    FollowPublicGraphics(*core.driverData(), target);
}

void FollowPublicBindingEdge(const DEVMODEW& dm, BindingEdge& edge) {
    using enum BindingEdge;
    if (dm.dmDuplex == DMDUP_VERTICAL && (edge == ShortTop || edge == ShortBottom)) {
        edge = LongLeft;
    } else if (dm.dmDuplex == DMDUP_HORIZONTAL && (edge == LongLeft || edge == LongRight)) {
        edge = dm.dmOrientation == DMORIENT_PORTRAIT ? ShortTop : ShortBottom;
    }
}

/// The order nearest to `order` among those that two pages on a sheet can have.
PageOrder TwoUpOrder(PageOrder order, bool landscape, bool byCorner) {
    using enum PageOrder;
    if (byCorner) return order == RightToLeft || order == AcrossFromRight ? AcrossFromRight : AcrossFromLeft;
    if (landscape) return order == BottomToTop ? BottomToTop : TopToBottom;
    return order == RightToLeft ? RightToLeft : LeftToRight;
}

void MergeLayout(DeviceOptionFlags options, const LayoutSettings& source, WorkingSettingsRecord& target) {
    LayoutSettings& layout = target.layout;
    layout = source;
    if (target.hasFields(DM_DUPLEX)) FollowPublicBindingEdge(target.dm, layout.bindingEdge);
    if (layout.pagesPerSheet == PagesPerSheet::Two) {
        const bool byCorner = options.has(DeviceOptionFlag::PageOrderByCorner);
        layout.pageOrder = TwoUpOrder(layout.pageOrder, target.isLandscape(), byCorner);
    }
    if (layout.pagesPerSheet == PagesPerSheet::Unset) layout.pagesPerSheet = PagesPerSheet::Two;
}

void MergeOverlayAndStamp(const WorkingSettingsRecord& source, WorkingSettingsRecord& target) {
    target.overlay = source.overlay;
    target.stamp = source.stamp;
    if (target.page.layout == PageLayout::Poster) {
        target.overlay.mode = OverlayMode::None;
        target.stamp.flags.Clear(StampFlag::On);
    }
}

void MergeFinishing(DeviceOptionFlags options, const FinishingSettings& source, WorkingSettingsRecord& target) {
    target.finishing = source;
    if (options.has(DeviceOptionFlag::FinishingCollates)) return;

    const bool collate = target.dm.dmCollate == DMCOLLATE_TRUE;
    target.finishing.flags.Assign(FinishingFlag::Collate, collate);
    target.finishing.flags.Assign(FinishingFlag::Group, !collate);
}

void MergeSources(CoreContext& core, const SourceSettings& source, WorkingSettingsRecord& target) {
    target.source = source;
    if (core.has(ModuleFlag::KeepsSources)) return;
    if (core.mode() == CreationMode::Rendering && core.has(ModuleFlag::RenderingKeepsSources)) return;
    const auto listed = core.paperSources();
    if (listed.empty()) return;

    const auto usable = [&](PaperSource id) {
        const bool isMediaBin = (std::to_underlying(id) & kMediaBinBit) != 0;
        return FindPaperSource(listed, id) || (isMediaBin && core.hooks().HasMediaBins(core)) ? id : PaperSource::Auto;
    };
    target.setDefaultSource(usable(target.defaultSource()));
    target.source.firstPage = usable(source.firstPage);
    target.source.secondPage = usable(source.secondPage);
    target.source.lastPage = usable(source.lastPage);
    target.source.interleafSource = usable(source.interleafSource);
}

std::optional<MatchingKind> MatchingKindOfIntent(DWORD intent) {
    switch (intent) {
    case DMICM_SATURATE: return MatchingKind::Saturation;
    case DMICM_CONTRAST: return MatchingKind::Perceptual;
    case DMICM_COLORIMETRIC: return MatchingKind::Colorimetric;
    case DMICM_ABS_COLORIMETRIC: return MatchingKind::AbsoluteColorimetric;
    default: return std::nullopt;
    }
}

void MergeColor(const DriverDataRecord& data, const ColorSettings& source, WorkingSettingsRecord& target) {
    ColorSettings& color = target.color;
    color = source;

    const DEVMODEW& dm = target.dm;
    const bool followsIntent = (target.hasFields(DM_ICMMETHOD) || target.hasFields(DM_ICMINTENT)) &&
                               (dm.dmICMMethod == DMICMMETHOD_SYSTEM || dm.dmICMMethod == DMICMMETHOD_DRIVER) &&
                               std::ranges::all_of(color.objects, [](const ObjectColor& object) {
                                   return object.kind <= MatchingKind::AbsoluteColorimetric;
                               });
    for (ObjectColor& object : color.objects) {
        if (followsIntent) object.kind = MatchingKindOfIntent(dm.dmICMIntent).value_or(object.kind);
        if (data.color == TriState::Disable && object.kind == MatchingKind::AbsoluteColorimetric) {
            object.kind = MatchingKind::Colorimetric;
        }
    }
    color.colorCatalogStep = color.monoCatalogStep = ColorSettings::kCatalogStep;
}

void MergeQuality(CoreContext& core, const QualitySettings& source, WorkingSettingsRecord& target) {
    target.quality = source;
    if (target.graphics.mode == GraphicsMode::Raster && !core.has(ModuleFlag::KeepsHalftone) &&
        target.quality.colorDepth == ColorDepth::PrinterDefault) {
        target.quality.colorDepth = ColorDepth::Standard;
    }
}

/// A form that is wider than long is listed turned, so the page on it is turned too.
void TurnPageOnRotatedForm(CoreContext& core, WorkingSettingsRecord& record) {
    if (!core.has(ModuleFlag::RotatesWideForms) || !record.hasFields(DM_PAPERSIZE) || record.job.isInsideFolverin()) {
        return;
    }
    const PaperSizeEntry* paper = FindPaper(core.paperSizes(), record.paperSize());
    if (paper && paper->abilities.has(PaperAbility::RotatedForm)) {
        record.dm.dmOrientation = OtherOrientation(record.dm.dmOrientation);
        record.SetFields(DM_ORIENTATION);
    }
}

}  // namespace

bool MergeSettingsRecord(CoreContext& core, MergeMode mode, WorkingSettingsRecord& source,
                         WorkingSettingsRecord& target) {
    TraceScope trace;
    if (!core.driverData() || !core.deviceOptions() || core.paperSizes().empty()) return false;
    if (!source.hasPrivatePart() || !core.hooks().MergePublicFields(core, source, target)) return false;

    WritePrivateHeader(core, target);
    MergeMainSection(core, source, target);
    const DeviceOptionFlags options = core.deviceOptions()->flags();
    MergeLayout(options, source.layout, target);
    MergeOverlayAndStamp(source, target);
    MergeFinishing(options, source.finishing, target);
    MergeSources(core, source.source, target);
    MergeColor(*core.driverData(), source.color, target);
    MergeQuality(core, source.quality, target);
    target.rendering = source.rendering;
    target.mailbox = source.mailbox;
    target.favorite = source.favorite;
    TurnPageOnRotatedForm(core, target);

    const bool merged = core.hooks().MergeDevmode(core, source, target, mode);
    if (core.extension()) core.extension()->Merge(source, target, mode);
    return merged && core.hooks().CheckMergedDevmode(core, target);
}

bool NormalizeSettingsRecord(CoreContext& core, WorkingSettingsRecord& record) {
    WorkingSettingsRecord source = record;
    return MergeSettingsRecord(core, MergeMode::Normalize, source, record);
}

bool CheckAfterMerge(CoreContext& core, WorkingSettingsRecord& record) {
    const DeviceOptionBlock* options = core.deviceOptions();
    if (!options || options->spoolMode() != SpoolMode::Disabled) return true;

    record.job.flags.Clear(kHostProcessing);
    if (record.job.operation == JobOperation::Folverin) record.job.operation = JobOperation::Print;
    constexpr Flags<PageFlag> kHostLayouts = {PageFlag::HostBooklet, PageFlag::HostCatalog};
    if (record.page.flags.has(kHostLayouts)) record.page.layout = PageLayout::Normal;
    record.page.flags.Clear(kHostLayouts);
    record.graphics.flags.Clear(GraphicsFlag::Clarvex);
    record.layout.annotations.SwitchOff();
    if (record.source.selection == PaperSelection::AddCover) record.source.selection = PaperSelection::AllPages;
    return true;
}

}  // namespace velmo
