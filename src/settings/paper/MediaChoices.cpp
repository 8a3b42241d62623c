/*
 * Keeps the media of the paper selection in step with the paper size, the finishing and the
 * device. The sheet size functions work out which sheet a page ends up on, and the fitness tests
 * hold a medium against that sheet. `AdjustMainMediaForPaperKind` and `RepairMediaChoices` write
 * to the record, while the tests only read it. The repair goes by steps: it keeps what is usable,
 * then tries the loaded media, then the device's own, and at last sets a fallback.
 */
#include "settings/paper/MediaChoices.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "context/DriverContext.h"
#include "core/datafile/DriverDataRecord.h"
#include "device/media/JobMedia.h"
#include "device/media/MediaCapability.h"
#include "device/media/PaperTypes.h"
#include "device/paper/MixedPaper.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "devinfo/MediaCatalog.h"

namespace velmo {
namespace {

MediaSet UnionOf(const MediaSet& a, const MediaSet& b) {
    MediaSet both{};
    for (size_t row = 0; row < kPaperTypeCapacity; ++row) both.AssignRow(row, a.hasRow(row) || b.hasRow(row));
    return both;
}

/// A medium of the paper selection that may have to be replaced, and the set its built-in replacements come from.
struct MediaSlot {
    // Refers into the record, so an assignment to it changes the setting at once.
    MediaChoice& medium;
    // Only referred to, so the set has to outlive the slot.
    const MediaSet& builtIns;
    bool fine = false;
};

/// Gives the slot the first candidate among `media`, and stops at the first that also prints on both sides. A
/// built-in candidate is in the slot's set, one the device reported is in `rows` and usable.
void RepairFrom(const DriverContext& context, MediaSlot& slot, MediaRows rows, std::span<const MediaChoice> media) {
    // With candidates A and B that print on one side and C that prints on both, A is taken, B is
    // passed over and C replaces A. When none is usable, the slot keeps its medium and stays not
    // fine, for the next list or the fallback.
    for (const MediaChoice candidate : media) {
        const DeviceMediaRow builtIn{.key = candidate};
        const DeviceMediaRow* row = candidate.isBuiltIn() ? &builtIn : FindMediaRow(rows, candidate);
        const bool usable =
            candidate.isBuiltIn() ? slot.builtIns.has(candidate.media) : row && IsMediaRowUsable(context, *row, false);
        if (!usable) continue;
        // `row` is not null here: a built-in candidate has its own row, and a reported one without
        // a row has been skipped as not usable.
        const bool twoSided = CheckDeviceCapabilityByKind(context.device(), FinishingCheck::Duplex, *row);
        if (!slot.fine || twoSided) slot.medium = candidate;
        slot.fine = true;
        if (twoSided) return;
    }
}

/// The sheet that pages of `paper` are printed on.
PaperCode GetSheetOfPaper(const DriverContext& context, const WorkingSettingsRecord& record, PaperCode paper) {
    const Flags<OutputFlag> output = record.pdl.finishing.output;
    // Perfect binding goes first and disregards `paper`: the body of the book has a size of its
    // own.
    if (output.has(OutputFlag::PerfectBinding)) return record.pdl.finishing.bindingBodySize;
    // Only when the device itself makes the booklet is the sheet twice the page; in other booklets
    // `paper` is taken as the sheet already.
    const bool deviceFoldsBooklet =
        IsSourceKind2Allowed(context.device(), context.deviceOptions().spoolMode(), record.pdl) &&
        record.page.layout == PageLayout::Booklet && output.has(OutputFlag::DeviceBooklet);
    return deviceFoldsBooklet ? GetDoubledPaperCode(paper, true) : paper;
}

}  // namespace

PaperCode GetMediaSheetSize(const DriverContext& context, const WorkingSettingsRecord& record) {
    // A page without a size of its own on the sheet is printed on the largest size of its series that the device has.
    const PaperCode paper = record.page.flags.has(PageFlag::OutputSizeDiffers)
                                ? record.page.outputPaper.size
                                : NormalizePaperCode(context.device(), record.page.paper.size);
    return GetSheetOfPaper(context, record, paper);
}

PaperCode GetOutputSheetSize(const DriverContext& context, const WorkingSettingsRecord& record) {
    return GetSheetOfPaper(context, record, record.page.outputPaper.size);
}

bool IsMediumFitForSheet(const DriverContext& context, const WorkingSettingsRecord& record, MediaChoice medium) {
    return IsMediumFitForSheet(context, record, medium, GetMediaSheetSize(context, record));
}

// Built-in media are looked up in the device's rules, reported ones in the catalog; the weight
// test then applies to both. The width it depends on is that of the record's output paper, even
// when the caller passes another `paper`.
bool IsMediumFitForSheet(const DriverContext& context, const WorkingSettingsRecord& record, MediaChoice medium,
                         PaperCode paper) {
    // Narrow paper of a size of the user's own is also weighed.
    const bool weighs =
        (paper == PaperCode::Custom || (IsUserFormCode(paper) && paper != PaperCode::LastUserForm)) &&
        IsHeavyMediaAllowed(context.device(), static_cast<uint16_t>(record.page.outputPaper.extent.width));
    const MediaCatalog catalog(context);
    if (medium.isBuiltIn() && !IsPaperSizeAllowedForMedia(context.device(), paper, medium.media)) return false;
    if (!medium.isBuiltIn() && !catalog.IsPaperSizeAllowedForMedia(medium, paper)) return false;
    return !weighs || catalog.IsWeightAllowedWhenNarrow(medium);
}

// Only the media that the current selection uses are tested, so an unfit one in an unused field
// does no harm.
bool CheckMediaChoicesAgainstPaper(const DriverContext& context, const WorkingSettingsRecord& record) {
    return std::ranges::all_of(MediaUsedUnder(record.source.selection), [&](MediaField field) {
        return IsMediumFitForSheet(context, record, record.pdl.paper.*field);
    });
}

// Touches the job's medium only. A postcard size turns a medium that is not for postcards into the
// built-in Postcard; on return to an ordinary size that would no longer fit, so it is reset to the
// default choice. Media that already suit the paper stay.
void AdjustMainMediaForPaperKind(const DriverContext& context, WorkingSettingsRecord& record) {
    const MediaCatalog catalog(context);
    MediaChoice& medium = record.pdl.paper.jobMedia;
    const PaperCode paper = record.page.outputPaper.size;
    if (IsPostcardPaperCode(paper)) {
        if (!catalog.IsPostcardMedia(medium)) medium = {BrandId::BuiltIn, MediaId::Postcard};
    } else if (IsEnvelopePaperCode(paper)) {
        if (!catalog.IsEnvelopeMedia(medium)) medium = {BrandId::BuiltIn, MediaId::Envelope};
    } else if (catalog.IsPostcardMedia(medium) || catalog.IsEnvelopeMedia(medium)) {
        medium = {};
    }
}

bool IsMediaRowUsable(const DriverContext& context, const DeviceMediaRow& row, bool quick) {
    const MediaCatalog catalog(context);
    // In a role that is not checked against the job, each row passes, whatever the finishing.
    if (!IsCheckedAgainstJob(catalog.role())) return true;
    const WorkingSettingsRecord& record = context.settings();
    // `quick` takes precedence: it leaves out the spine even while inner pages are being chosen.
    const SpineCheck spine = quick                            ? SpineCheck::Skipped
                             : catalog.IsChoosingInnerPages() ? SpineCheck::InnerPages
                                                              : SpineCheck::Included;
    return CheckMediaRowForJob(context.device(), {record, record.pdl.finishing}, row, spine);
}

void RepairMediaChoices(const DriverContext& context) {
    const DriverDataRecord& driverData = context.driverData();
    if (!driverData.media.supported) return;

    WorkingSettingsRecord& record = context.settings();
    const DeviceRecord& device = context.device();
    const PaperSelection method = record.source.selection;
    const JobUnderCheck job{record, record.pdl.finishing};
    const bool printerChooses = context.has(FeatureId::SfpMediaLibrary);
    const bool choosesByType = context.has(FeatureId::SelectPaperType);
    // Both sets are worked out before the record is changed, so the repairs below do not influence
    // them.
    const MediaSet forPages = BuildUsableMediaBits(device, job, MediaRole::Pages);
    const MediaSet usable = UnionOf(BuildUsableMediaBits(device, job, MediaRole::Cover), forPages);

    PdlPaperSettings& paper = record.pdl.paper;
    // The order is relied on below: 0 is the job's medium, 1 to 3 are single pages and 4 is the
    // interleaf, for which the printer's default is not accepted as an empty choice.
    std::array<MediaSlot, 5> slots{{
        {paper.jobMedia, usable},
        {paper.firstPageMedia, forPages},
        {paper.secondPageMedia, forPages},
        {paper.lastPageMedia, forPages},
        {paper.interleafPaper, forPages},
    }};
    const auto builtInFine = [&](MediaChoice medium, bool emptyFine) {
        return usable.has(medium.media) || (emptyFine && medium.media == MediaId::PrinterDefault);
    };
    MediaSlot& main = slots[0];
    // Here the job's medium counts as fine unseen, so the repair leaves it alone.
    if (!context.has(FeatureId::DeviceTransparency) && method == PaperSelection::Transparency) {
        main.fine = true;
    } else if (main.medium.isBuiltIn()) {
        const bool emptyFine = printerChooses || (choosesByType && method == PaperSelection::AllPages);
        main.fine = builtInFine(main.medium, emptyFine);
        // Reached with the printer's default where the selection does not accept it. If the
        // library has no enabled medium among the usable ones, the slot stays open for the steps
        // below.
        if (!main.fine && choosesByType && method != PaperSelection::Transparency &&
            main.medium.media == MediaId::PrinterDefault) {
            const MediaId first = GetFirstEnabledLibraryMedia(driverData, usable);
            if (first != MediaId::None) main.medium = {BrandId::BuiltIn, first};
            main.fine = first != MediaId::None;
        }
    }
    for (size_t i = 1; i < slots.size(); ++i) {
        if (slots[i].medium.isBuiltIn()) slots[i].fine = builtInFine(slots[i].medium, printerChooses && i < 4);
    }

    const MediaCatalog catalog(context);
    // The film has no slot: it is replaced at once, by the one built-in medium that suits it.
    if (!IsTransparencyMediumWithRows(paper.filmMedia, catalog.deviceRows())) {
        paper.filmMedia = {BrandId::BuiltIn, MediaId::Transparency};
    }

    // The device's own media, by ids and then the other way round.
    std::vector<DeviceMediaRow> ascending;
    if (!context.has(FeatureId::NoMediaLibrary)) {
        const MediaRows rows = catalog.deviceRows();
        ascending.assign(rows.begin(), rows.end());
        SortMediaRows(ascending, MediaRowOrder::ByIds);
    }
    // Built-in media have been judged above. A reported medium that the device no longer lists
    // finds no row and is replaced, as are all of them when there is no media library and
    // `ascending` is empty.
    for (MediaSlot& slot : slots) {
        if (slot.fine || slot.medium.isBuiltIn()) continue;
        const DeviceMediaRow* row = FindMediaRow(ascending, slot.medium);
        slot.fine = row && IsMediaRowUsable(context, *row, false);
    }

    std::vector<MediaChoice> loaded;
    for (const TrayStatus& tray : device.sourceInfo) {
        // The first tray marked NotLoaded ends the list; later ones are not looked at.
        if (tray.media == MediaId::NotLoaded) break;
        loaded.push_back(tray.medium());
    }
    std::vector<MediaChoice> descending;
    for (auto row = ascending.rbegin(); row != ascending.rend(); ++row) descending.push_back(row->key);
    // Loaded media come first for all slots. A slot filled from them is fine, so it is not tried
    // again with the second list, even if its medium prints on one side only.
    for (const std::vector<MediaChoice>* media : {&loaded, &descending}) {
        for (MediaSlot& slot : slots) {
            if (!slot.fine) RepairFrom(context, slot, ascending, *media);
        }
    }
    if (std::ranges::all_of(slots, &MediaSlot::fine)) return;

    // Stays the default choice where the printer can choose. Otherwise the search widens from
    // usable media to all enabled ones, and ends at Plain, so a built-in medium is found in any
    // case.
    MediaChoice fallback{};
    if (!printerChooses) {
        MediaId first = GetFirstEnabledLibraryMedia(driverData, usable);
        if (first == MediaId::None) first = GetFirstEnabledLibraryMedia(driverData, device.enabledMedia);
        fallback = {BrandId::BuiltIn, first == MediaId::None ? MediaId::Plain : first};
    }
    for (MediaSlot& slot : slots) {
        if (!slot.fine) slot.medium = fallback;
    }
}

}  // namespace velmo
