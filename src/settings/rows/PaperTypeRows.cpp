/*
 * Works out which media a list of paper types offers, then turns them into rows. Single-function
 * printers have their own path through SfpFilter, which weighs size, source and finishing; the
 * other two lists share ListPaperTypes and differ in the test they hand it. Both paths walk the
 * media library in its order, skip entries without a name, and fall back to a medium of their
 * choice when the tests leave nothing. BuildPaperTypeRows is a separate step that takes the
 * finished list of media and adds keywords, names and command codes.
 */
#include "settings/rows/PaperTypeRows.h"

#include <algorithm>

#include "core/MediaKeywords.h"
#include "core/PaperKeywords.h"
#include "core/datafile/DriverDataRecord.h"
#include "device/media/MediaNames.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/PaperSourceTable.h"
#include "ids/PaperSource.h"
#include "settings/framework/Items.h"

namespace velmo {
namespace {

std::span<const MediaEntry> LibraryOf(const DriverContext& context) {
    const auto& library = context.driverData().media;
    return library.supported ? std::span(library.entries) : std::span<const MediaEntry>();
}

// The pointer leads into the span's entries and is null for a medium that the library lacks.
const MediaEntry* FindEntry(std::span<const MediaEntry> library, MediaId media) {
    const auto entry = std::ranges::find(library, media, &MediaEntry::value);
    return entry == library.end() ? nullptr : &*entry;
}

/// The items are ahead of the record while a change is being followed.
template <class Value>
Value ChosenValue(const CmSvConflict& manager, SettingId id, Value stored) {
    // An item that is missing or has no value yet gives way to the stored value.
    const auto* item = manager.Find<CmSvMulti>(id);
    return item && item->hasValue() ? item->current().value.as<Value>() : stored;
}

PaperSelection SelectionOf(const PaperTypeRequest& request) {
    return ChosenValue(request.manager, SettingId::PaperSelection, request.record.source.selection);
}

/// Decides which media a single-function printer offers.
class SfpFilter {
public:
    // The filter keeps a reference to the request, which must outlive it. The argument of value_or
    // is worked out in any case, so the stored paper is read even when the request brings its own.
    explicit SfpFilter(const PaperTypeRequest& request)
        : request_(request),
          device_(request.manager.context().device()),
          perPage_(IsPerPage(request)),
          paper_(request.paper.value_or(StoredPaper())),
          source_(request.source.value_or(perPage_ ? PaperSource::Auto : ChosenSource())) {}

    bool onEnvelopes() const { return IsEnvelopePaperCode(paper_); }

    bool OffersPrinterDefault() const {
        const bool bound = request_.record.pdl.finishing.output.has(OutputFlag::PerfectBinding);
        // For an envelope size fed from a drawer, a job without perfect binding gets no printer
        // default, while a bound job or a list for single pages does. From the envelope feeder it
        // is left out in each of these cases.
        return source_ != PaperSource::EnvelopeFeeder && (perPage_ || !onEnvelopes() || bound);
    }

    bool Offers(MediaId media) const {
        // Envelopes and postcards must have their medium, whatever else is set. Each medium is judged on its own:
        // an envelope that cannot take the finishing lets no other medium past the finishing test.
        const bool ownMedium = (media == MediaId::Postcard && IsPostcardPaperCode(paper_)) ||
                               (media == MediaId::Envelope && onEnvelopes());
        // This holds for the paper's own medium as well: an envelope size does not bring back an
        // envelope medium that is not enabled.
        if (!device_.enabledMedia.has(media)) return false;
        if (!ownMedium && !IsMediaAllowedInSource(device_, source_, media)) return false;
        // Even the paper's own medium must pass the size test, though it skipped the source test
        // above and skips the finishing test below.
        if (!perPage_ && !ComesInSize(media)) return false;
        // Envelope2 on an envelope size is spared the finishing test, but unlike Envelope it has
        // already had to suit the source.
        return ownMedium || (media == MediaId::Envelope2 && onEnvelopes()) ||
               IsMediaFinishingCapable(device_, request_.record, PaperTypeUse::Job, media, request_.requirements);
    }

private:
    /// The types of single pages depend on neither the size nor the source of the job. The job's own type does, in
    /// every paper selection: the printer takes it for the pages that have none of their own.
    static bool IsPerPage(const PaperTypeRequest& request) {
        // The job's own type leaves here before the paper selection is looked at, so its list
        // depends on size and source even when the pages differ.
        if (!request.manager.context().has(FeatureId::SfpPaperTypePerPage) || request.use == PaperTypeUse::Job) {
            return false;
        }
        const PaperSelection selection = SelectionOf(request);
        return request.use == PaperTypeUse::OwnPage || selection == PaperSelection::FirstAndLast ||
               selection == PaperSelection::FirstSecondAndLast || selection == PaperSelection::AddCover;
    }

    PaperCode StoredPaper() const {
        const PageSettings& page = request_.record.page;
        // An output size of its own is taken as it stands, while the page size is normalized for
        // the device first. A user form then becomes Custom, so the rules see one code for all of
        // them.
        const PaperCode paper = page.flags.has(PageFlag::OutputSizeDiffers)
                                    ? page.outputPaper.form
                                    : NormalizePaperCode(device_, page.paper.form);
        return IsUserFormCode(paper) ? PaperCode::Custom : paper;
    }

    PaperSource ChosenSource() const {
        return ChosenValue(request_.manager, SettingId::AllPagesSource, request_.record.defaultSource());
    }

    bool ComesInSize(MediaId media) const {
        // Transparencies are refused for the group sizes even where the size rule allows them.
        return IsPaperSizeAllowedForMedia(device_, paper_, media) &&
               (media != MediaId::Transparency || !IsGroupPaperCode(paper_));
    }

    // Members are initialized in the order of their declaration. The paper and the source are
    // worked out from the request and the device, and the source also from perPage_, so those must
    // stay ahead of them.
    const PaperTypeRequest& request_;
    const DeviceRecord& device_;
    const bool perPage_;
    const PaperCode paper_;
    const PaperSource source_;
};

/// A device that takes source and type side by side can be left to choose the type, while all pages are alike.
bool OffersAutomaticType(const PaperTypeRequest& request) {
    return (request.use == PaperTypeUse::OtherPages || request.use == PaperTypeUse::BookletBody) &&
           request.manager.context().has(FeatureId::SelectPaperType) &&
           SelectionOf(request) == PaperSelection::AllPages;
}

/// The automatic type is offered even by a library without entries.
template <class Test>
std::vector<MediaId> ListPaperTypes(const PaperTypeRequest& request, Test offers) {
    const DriverContext& context = request.manager.context();
    if (!context.driverData().media.supported) return {};

    const auto library = LibraryOf(context);
    std::vector<MediaId> media;
    media.reserve(library.size() + 1);
    // The automatic type is not put to the test. Since it fills the list, the fallback below does
    // not apply when it is offered.
    if (OffersAutomaticType(request)) media.push_back(MediaId::PrinterDefault);
    for (const MediaEntry& entry : library) {
        if (!entry.name.empty() && offers(entry.value)) media.push_back(entry.value);
    }
    // The fallback asks neither the test nor the name. If a library of Heavy and Coated has both
    // refused, the list is Coated, its last entry; with Plain in the library it would be Plain.
    if (media.empty() && !library.empty()) {
        media.push_back(FindEntry(library, MediaId::Plain) ? MediaId::Plain : library.back().value);
    }
    return media;
}

std::wstring NameOf(const DriverContext& context, MediaId media) {
    if (media == MediaId::PrinterDefault) {
        return context.text(context.device().isSfp() ? text::MediaPrinterDefault : text::MediaAutomatic);
    }
    const MediaEntry* entry = FindEntry(LibraryOf(context), media);
    return GetMediaDisplayName(context.resources(), context.device(), media, entry ? entry->name : L"");
}

}  // namespace

std::vector<MediaId> ListPaperTypesSfp(const PaperTypeRequest& request) {
    const DriverContext& context = request.manager.context();
    if (!context.driverData().media.supported) return {};

    const SfpFilter filter(request);
    const auto library = LibraryOf(context);
    std::vector<MediaId> media;
    media.reserve(library.size() + 1);
    if (filter.OffersPrinterDefault()) media.push_back(MediaId::PrinterDefault);
    for (const MediaEntry& entry : library) {
        if (!entry.name.empty() && filter.Offers(entry.value)) media.push_back(entry.value);
    }
    // A supported library therefore never gives an empty list. The envelope needs both an envelope
    // size and an entry in the library; the printer's default needs neither, even if it was held
    // back above.
    if (media.empty()) {
        const bool envelope = filter.onEnvelopes() && FindEntry(library, MediaId::Envelope);
        media.push_back(envelope ? MediaId::Envelope : MediaId::PrinterDefault);
    }
    return media;
}

std::vector<MediaId> ListPaperTypesMfp(const PaperTypeRequest& request) {
    const DeviceRecord& device = request.manager.context().device();
    return ListPaperTypes(request, [&](MediaId media) {
        // A single-function printer gets its named media unfiltered here; the tests on size and
        // source belong to ListPaperTypesSfp.
        return device.isSfp() ||
               (device.enabledMedia.has(media) &&
                IsMediaFinishingCapable(device, request.record, request.use, media, request.requirements));
    });
}

std::vector<MediaId> ListSourcePaperTypes(const PaperTypeRequest& request) {
    const DriverContext& context = request.manager.context();
    const DeviceRecord& device = context.device();
    // Without this feature neither the enabled media nor the requirements are looked at, and the
    // named entries all pass.
    const bool filtered = context.has(FeatureId::PaperPerPage);
    return ListPaperTypes(request, [&](MediaId media) {
        return !filtered || (device.enabledMedia.has(media) &&
                             IsMediaUsableForRequirements(device, request.use, media, request.requirements));
    });
}

std::vector<OptionRow> BuildPaperTypeRows(const DriverContext& context, std::span<const MediaId> media) {
    std::vector<OptionRow> rows;
    rows.reserve(media.size());
    for (const MediaId medium : media) {
        OptionRow& row = rows.emplace_back(KeywordOf(medium), medium);
        row.displayText = NameOf(context, medium);
        // A medium without a keyword keeps the row's initial command value instead of the
        // catch-all code 8.
        if (FindMediaKeyword(medium)) row.sdkValue = GetSdkMediaCode(context.productClass(), medium);
    }
    return rows;
}

uint32_t GetSdkMediaCode(ProductClass productClass, MediaId media) {
    // Early product classes, which numbered their heavy papers differently.
    constexpr uint16_t kOwnHeavyCodes[] = {34, 49, 75, 78, 85};
    // On class 34, for example, Heavy gives 22 and Heavy2 gives 6, where other classes give 13 and
    // 14. Heavy4 is 22 on both, so a code cannot be turned back into one medium.
    const bool ownHeavyCodes = std::ranges::count(kOwnHeavyCodes, std::to_underlying(productClass)) != 0;

    switch (media) {
    case MediaId::PrinterDefault: return 0;
    case MediaId::Plain: return 1;
    case MediaId::Transparency: return 3;
    case MediaId::Coated: return 4;
    case MediaId::PlainL: return 5;
    case MediaId::Labels: return 11;
    case MediaId::Envelope: return 12;
    case MediaId::Postcard: return 20;
    case MediaId::Plain2: return 24;
    case MediaId::Heavy: return ownHeavyCodes ? 22 : 13;
    case MediaId::Heavy2: return ownHeavyCodes ? 6 : 14;
    case MediaId::Heavy3: return 15;
    case MediaId::Heavy4: return 22;
    case MediaId::Heavy5: return 17;
    default: return 8;
    }
}

}  // namespace velmo
