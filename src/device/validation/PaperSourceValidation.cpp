#include <algorithm>

#include "device/hooks/MediaBins.h"
#include "device/media/JobMedia.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperRules.h"
#include "device/paper/SpecialCustomSize.h"
#include "device/source/PaperSourceTable.h"
#include "device/validation/PaperValidator.h"

namespace velmo::validation {
namespace {

constexpr MediaChoice BuiltIn(MediaId media) {
    return {BrandId::BuiltIn, media};
}

bool IsEnvelopeMedia(MediaId media) {
    return media == MediaId::Envelope || media == MediaId::Envelope2;
}

}  // namespace

PaperValidator::PaperValidator(ValidationContext& context)
    : context_(context),
      record_(context.record),
      device_(context.device),
      pdl_(context.record.pdl.paper),
      requested_(context.sourceRecord.pdl.finishing),
      selection_(context.record.source.selection),
      paper_(OutputPaperOf(context)),
      specialSize_(IsSpecialCustomSize(paper_, context.record)),
      twoSided_(IsPaperSizeFunctionAllowed(device_, paper_, PaperSizeFlag::Duplex, specialSize_) &&
                record_.page.flags.has(PageFlag::TwoSided) && record_.dm.dmDuplex != DMDUP_SIMPLEX) {}

void PaperValidator::Run() {
    pdl_ = context_.sourceRecord.pdl.paper;
    if (context_.driverData.media.supported) TakeMediaFromSource();
    FitEnvelopeFeeder();
    if (context_.changed.deviceKind) ResetMediaForDeviceKind();
    FitSelection();
    FitDefaultSource();
    if (!has(FeatureId::MfpMediaLibrary) && !has(FeatureId::SfpMediaLibrary)) DropLibraryMedia();
    FitMedia();

    FitInsertedSheets();
    FitCovers();
    FitTabSettings();
    FitFilmSource();
    FitTrayName();
    FitManualTwoSided();
    FitCarbonCopy();
    if (has(FeatureId::PaperSourceNs)) LeaveSourceToDevice();
}

void PaperValidator::FitMedia() {
    has(FeatureId::PaperPerPage) || has(FeatureId::SfpMediaLibrary) ? FitMediaOfPages() : FitMediaOfJob();
}

std::array<MediaChoice*, 4> PaperValidator::pageMedia() const {
    return {&pdl_.firstPageMedia, &pdl_.secondPageMedia, &pdl_.lastPageMedia, &pdl_.interleafPaper};
}

void PaperValidator::StopChoosingByType() {
    pdl_.flags.Clear(PaperFlag::ByPaperType);
    if (record_.defaultSource() == PaperSource::ByPaperType) record_.setDefaultSource(PaperSource::Auto);
}

/// Applications that know no paper types are offered each medium as a source of its own.
void PaperValidator::TakeMediaFromSource() {
    if (choosesTypeApart()) StopChoosingByType();
    pdl_.flags.Assign(PaperFlag::ByPaperType, record_.defaultSource() == PaperSource::ByPaperType);

    const auto source = std::to_underlying(record_.defaultSource());
    const bool builtInBins = context_.enabled(FlagId::MediaBinType1);
    const bool libraryBins = context_.enabled(FlagId::MediaBinType2) && context_.enabled(FlagId::MediaLibrary);
    if (!(source & kMediaBinBit) || !(builtInBins || libraryBins)) return;
    pdl_.flags.Assign(PaperFlag::ByPaperType, !has(FeatureId::SfpMediaLibrary) && !choosesTypeApart());

    const auto useForAllPages = [&](MediaChoice medium) {
        pdl_.jobMedia = pdl_.firstPageMedia = pdl_.secondPageMedia = pdl_.lastPageMedia = medium;
    };
    const size_t index = source & ~kMediaBinBit;
    if (libraryBins && index >= kFirstBrandMediaBin) {
        const size_t row = index - kFirstBrandMediaBin;
        if (row < context_.brandMedia.size()) useForAllPages(context_.brandMedia[row].key);
    } else if (builtInBins && index < PaperTypeTable().size()) {
        useForAllPages(MakeBuiltinMediaRow(PaperTypeTable()[index], nullptr).key);
    }
}

void PaperValidator::FitEnvelopeFeeder() {
    if (device_.feed.envelopeFeeder.isFitted() && !twoSided_ &&
        CanSourceFeedPaperSize(device_, PaperSource::EnvelopeFeeder, paper_)) {
        return;
    }
    SourceSettings& sources = record_.source;
    for (PaperSource* source : {&sources.firstPage, &sources.secondPage, &sources.lastPage, &sources.interleafSource}) {
        if (*source == PaperSource::EnvelopeFeeder) *source = PaperSource::Auto;
    }
    if (record_.defaultSource() == PaperSource::EnvelopeFeeder) record_.setDefaultSource(PaperSource::Auto);
}

void PaperValidator::ResetMediaForDeviceKind() {
    const bool typePerPage = has(FeatureId::SfpPaperTypePerPage);
    const bool printerChooses = typePerPage || has(FeatureId::SfpMediaLibrary) || has(FeatureId::SelectPaperType);
    record_.source.setMedia(MediaId::PrinterDefault);
    pdl_.jobMedia.media = printerChooses ? MediaId::PrinterDefault : MediaId::Plain;
    for (MediaChoice* medium : pageMedia()) medium->media = typePerPage ? MediaId::PrinterDefault : MediaId::Plain;
}

bool PaperValidator::allowsSelection() const {
    if (selection_ == PaperSelection::Transparency) {
        return GetPaperTypeValue(device_, MediaId::Transparency) && isLetterOrA4() &&
               (CountUsablePaperSources(device_) || device_.feed.stackBypass.option != FeedOption::None) &&
               (!context_.spoolingDisabled() || has(FeatureId::DeviceTransparency));
    }
    return !context_.spoolingDisabled() &&
           (selection_ != PaperSelection::AddCover || device_.functions.has(DeviceFunction::Duplex));
}

void PaperValidator::FitSelection() {
    if (!allowsSelection()) selection_ = PaperSelection::AllPages;
}

void PaperValidator::FitDefaultSource() {
    const PaperSource source = record_.defaultSource();
    if (source == PaperSource::ByPaperType || has(FeatureId::PaperPerPage) || selection_ != PaperSelection::AllPages)
        return;

    const PaperCode paper = specialSize_ ? PaperCode::Letter : paper_;
    if (CanSourceFeedPaperSize(device_, source, paper)) return;
    const bool automatic = CanSourceFeedPaperSize(device_, PaperSource::Auto, paper);
    record_.setDefaultSource(automatic ? PaperSource::Auto : PaperSource::StackBypass);
}

void PaperValidator::DropLibraryMedia() {
    const auto drop = [](MediaChoice& medium, MediaId replacement) {
        if (!medium.isBuiltIn()) medium = BuiltIn(replacement);
    };
    for (MediaChoice* medium : pageMedia()) drop(*medium, MediaId::PrinterDefault);
    drop(pdl_.jobMedia, MediaId::PrinterDefault);
    drop(pdl_.filmMedia, MediaId::PrinterDefault);
    drop(pdl_.tabMedia, kFirstTabKind);
    for (size_t i = 0; i < kSourceListLength; ++i) {
        if (std::exchange(pdl_.tabSourceBrands[i], BrandId::BuiltIn) != BrandId::BuiltIn) {
            pdl_.tabSourceMedia[i] = MediaId::Tab;
        }
    }
}

// A device that takes one paper type for the whole job.

void PaperValidator::FitMediaOfJob() {
    const MediaId usual = device_.isSfp() || has(FeatureId::SelectPaperType) ? MediaId::PrinterDefault : MediaId::Plain;
    const auto replaceIfOff = [&](MediaId& media, MediaId replacement) {
        if (media != MediaId::PrinterDefault && !device_.enabledMedia.has(media)) media = replacement;
    };
    if (!has(FeatureId::SfpPaperTypePerPage)) {
        for (MediaChoice* medium : pageMedia()) medium->media = MediaId::Plain;
        pdl_.jobMedia.media = usual;
    } else if (selection_ != PaperSelection::AllPages) {
        for (MediaChoice* medium : pageMedia()) replaceIfOff(medium->media, MediaId::PrinterDefault);
        replaceIfOff(pdl_.jobMedia.media, usual);
    }
    StopChoosingByType();

    MediaId media = MediaForPaperSize(record_.source.media());
    if (!sourceTakes(media) || !takesFinishing(media)) media = MediaId::PrinterDefault;
    if (media == MediaId::PrinterDefault && record_.defaultSource() == PaperSource::EnvelopeFeeder &&
        selection_ == PaperSelection::AllPages) {
        media = MediaForEnvelopeFeeder();
    }
    record_.source.setMedia(media);
}

MediaId PaperValidator::MediaForPaperSize(MediaId media) const {
    const bool offered = GetPaperTypeValue(device_, media) && device_.enabledMedia.has(media) &&
                         (media != MediaId::Transparency || isLetterOrA4()) &&
                         IsPaperSizeAllowedForMedia(device_, paper_, media);
    if (!IsEnvelopePaperCode(paper_)) return offered ? media : MediaId::PrinterDefault;
    if (!offered || media != MediaId::Envelope2) return MediaId::Envelope;

    const PaperSource source = record_.defaultSource();
    const bool onlyFirstKind = device_.isSfp() && !IsMediaAllowedInSource(device_, source, MediaId::Envelope2) &&
                               IsMediaAllowedInSource(device_, source, MediaId::Envelope);
    return onlyFirstKind ? MediaId::Envelope : MediaId::Envelope2;
}

bool PaperValidator::sourceTakes(MediaId media) const {
    const PaperSource source = record_.defaultSource();
    return (IsPostcardPaperCode(paper_) && media == MediaId::Postcard) ||
           (IsEnvelopePaperCode(paper_) && IsEnvelopeMedia(media)) || source == PaperSource::StackBypass ||
           IsMediaAllowedInSource(device_, source, media) ||
           (source == PaperSource::Auto && FindSourceForPaperSize(device_, paper_) == PaperSource::StackBypass);
}

bool PaperValidator::takesFinishing(MediaId media) const {
    const Flags<FinishingFlag> finishing = record_.finishing.flags;
    const Flags<OutputFlag> output = requested_.output;
    const Flags<FinisherFlag> finisher = requested_.finisher;
    const bool stapled = finishing.has(FinishingFlag::Staple);
    const std::pair<bool, MediaAbility> needs[] = {
        {twoSided_, MediaAbility::Duplex},
        {record_.page.layout == PageLayout::Booklet && output.has(OutputFlag::DeviceBooklet),
         MediaAbility::DeviceBooklet},
        {output.has(OutputFlag::PerfectBinding), MediaAbility::PerfectBinding},
        {stapled, MediaAbility::Staple},
        {stapled && finisher.has(FinisherFlag::StapleFree), MediaAbility::EcoStaple},
        {finishing.has(FinishingFlag::Rotate), MediaAbility::Rotate},
        {finishing.has(FinishingFlag::Punch), MediaAbility::Punch},
        {record_.layout.booklet.flags.has(BookletFlag::SaddleStitch), MediaAbility::SaddleStitch},
        {finisher.has({FinisherFlag::CenterFold, FinisherFlag::SaddleFold}), MediaAbility::SaddleStitch},
        {finisher.has(FinisherFlag::SaddleCFold), MediaAbility::SaddleCFold},
        {finishing.has(FinishingFlag::ZFold) || finisher.has(FinisherFlag::HalfFold), MediaAbility::ZFold},
        {output.has(OutputFlag::CFold), MediaAbility::CFold},
        {finisher.has({FinisherFlag::AccordionFold, FinisherFlag::DoubleParallelFold}), MediaAbility::CFold},
        {output.has(OutputFlag::Offset), MediaAbility::Offset},
    };
    for (const auto& [needed, ability] : needs) {
        if (needed && !IsPaperTypeAbilityAllowed(device_, media, ability)) return false;
    }
    return !IsTabPaperMedia(media) || (!requested_.mixedPaper.isOn() && finishing.has(FinishingFlag::Collate));
}

MediaId PaperValidator::MediaForEnvelopeFeeder() const {
    for (const MediaId media : {MediaId::Envelope, MediaId::Envelope2}) {
        if (device_.enabledMedia.has(media) && IsMediaAllowedInSource(device_, PaperSource::EnvelopeFeeder, media)) {
            return media;
        }
    }
    return MediaId::PrinterDefault;
}

// A device that takes a paper type for each kind of page.

void PaperValidator::FitMediaOfPages() {
    MediaChoice& jobMedia = pdl_.jobMedia;
    if (choosesTypeApart()) {
        if (record_.defaultSource() == PaperSource::ByPaperType) record_.setDefaultSource(PaperSource::Auto);
        if (jobMedia.isBuiltIn() && !device_.enabledMedia.has(jobMedia.media)) jobMedia.media = MediaId::PrinterDefault;
    }

    const bool sfpLibrary = has(FeatureId::SfpMediaLibrary);
    const bool hostInterleaves = selection_ == PaperSelection::Transparency && !has(FeatureId::DeviceTransparency);
    if (sfpLibrary || !hostInterleaves) record_.source.setMedia(MediaId::PrinterDefault);
    if (sfpLibrary && !has(FeatureId::SfpPaperTypePerPage)) {
        for (MediaChoice* medium : pageMedia()) medium->media = MediaId::Plain;
    }
    if (sfpLibrary || !device_.shown.has(ShownFlagId::FormToTray)) StopChoosingByType();

    const bool onEnvelopes = sfpLibrary && UseEnvelopeMedia();
    RepairMedia(hostInterleaves || onEnvelopes);
    FitFilmMedia();
    FitTabMedia();
}

bool PaperValidator::UseEnvelopeMedia() {
    const ProductClass productClass = device_.productClass;
    const bool withOwnPages =
        productClass == ProductClass::Krv || productClass == ProductClass::Zepl || productClass == ProductClass::KrvDl;
    const bool applies =
        withOwnPages ? selection_ <= PaperSelection::FirstSecondAndLast || selection_ == PaperSelection::AddCover
                     : (productClass == ProductClass::Pcl6 || productClass == ProductClass::Ps3) &&
                           selection_ == PaperSelection::AllPages;
    if (!applies || !IsEnvelopePaperCode(paper_)) return false;

    MediaChoice& medium = pdl_.jobMedia;
    const DeviceMediaRow* row = FindMediaRowLinear(context_.brandMedia, medium);
    const bool isEnvelope =
        medium.isBuiltIn() ? IsEnvelopeMedia(medium.media) : row && row->kind == MediaKind::Envelope;
    if (!isEnvelope) medium = BuiltIn(MediaId::Envelope);
    return true;
}

void PaperValidator::RepairMedia(bool keepJobMedia) {
    const JobUnderCheck job{record_, requested_};
    const MediaRows rows = context_.brandMedia;
    const MediaSet usable = BuildUsableMediaBits(device_, job, MediaRole::Pages);
    const bool printerMayChoose =
        has(FeatureId::SfpMediaLibrary) ||
        (selection_ == PaperSelection::AllPages && (choosesTypeApart() || context_.mergeMode == MergeMode::Normalize));

    const auto isUsable = [&](MediaChoice medium, MediaRole role) {
        if (medium.isBuiltIn()) {
            return usable.has(medium.media) ||
                   (medium.media == MediaId::PrinterDefault && printerMayChoose && role != MediaRole::Interleaf);
        }
        if (!context_.enabled(FlagId::DetectType2)) return true;
        if (!CheckJobMediaByIds(device_, job, rows, medium)) return false;
        return role != MediaRole::Interleaf || IsMediaRecordUsable(device_, *FindMediaRowLinear(rows, medium));
    };
    const auto repair = [&](MediaChoice& medium, MediaRole role) {
        if (isUsable(medium, role)) return;
        const auto chosen = SelectSourceMedia(device_, context_.driverData, job, rows, role);
        medium = chosen ? *chosen : BuiltIn(LastResortMedia(usable));
    };

    if (!keepJobMedia) repair(pdl_.jobMedia, MediaRole::Pages);
    repair(pdl_.firstPageMedia, selection_ == PaperSelection::AddCover ? MediaRole::Cover : MediaRole::Pages);
    repair(pdl_.secondPageMedia, MediaRole::Pages);
    repair(pdl_.lastPageMedia, MediaRole::Pages);
    repair(pdl_.interleafPaper, MediaRole::Interleaf);
}

MediaId PaperValidator::LastResortMedia(const MediaSet& usable) const {
    for (const MediaSet& set : {usable, device_.enabledMedia}) {
        const MediaId media = GetFirstEnabledLibraryMedia(context_.driverData, set);
        if (media != MediaId::None) return media;
    }
    return MediaId::Plain;
}

void PaperValidator::FitFilmMedia() {
    MediaChoice& film = pdl_.filmMedia;
    const bool unchecked = !film.isBuiltIn() && !context_.enabled(FlagId::DetectType2);
    if (!unchecked && !IsTransparencyMediumWithRows(film, context_.brandMedia)) film = BuiltIn(MediaId::Transparency);
}

/// The tab medium to use for a library medium that may be gone: itself, else a loaded one, else the plain kind.
MediaChoice PaperValidator::ReplacementTabMedium(MediaChoice medium) const {
    if (FindMediaRowLinear(context_.brandMedia, medium)) return medium;

    std::optional<MediaChoice> loadedTab;
    for (const TrayStatus& tray : device_.sourceInfo) {
        if (tray.media == MediaId::NotLoaded) break;
        const MediaChoice loaded = tray.medium();
        if (loaded == medium) return medium;
        const DeviceMediaRow* row = FindMediaRowLinear(context_.brandMedia, loaded);
        const bool isTab =
            loaded.isBuiltIn() ? std::ranges::count(kTabMedia, loaded.media) != 0 : row && row->kind == MediaKind::Tab;
        if (isTab && !loadedTab) loadedTab = loaded;
    }
    return loadedTab.value_or(BuiltIn(MediaId::Tab));
}

void PaperValidator::FitTabMedia() {
    const bool checksLibrary = !has(FeatureId::NoMediaLibrary) && context_.enabled(FlagId::DetectType2);
    if (checksLibrary && !pdl_.tabMedia.isBuiltIn()) pdl_.tabMedia = ReplacementTabMedium(pdl_.tabMedia);

    for (size_t i = 0; i < kSourceListLength; ++i) {
        BrandId& brand = pdl_.tabSourceBrands[i];
        MediaId& media = pdl_.tabSourceMedia[i];
        if (brand == BrandId::BuiltIn) {
            if (!device_.enabledMedia.has(media)) media = MediaId::Tab;
        } else if (checksLibrary && !FindMediaRowLinear(context_.brandMedia, {brand, media})) {
            brand = pdl_.tabMedia.brand;
            media = pdl_.tabMedia.media;
        }
    }
}

void ValidatePaperSource(ValidationContext& context) {
    PaperValidator(context).Run();
}

}  // namespace velmo::validation
