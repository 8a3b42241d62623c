/*
 * Builds one list of media options at initialization, and uses it to translate between the
 * keywords of tickets and the medium in the settings. Initialize therefore has to run before a
 * ticket is read or written: with an empty list a ticket's keyword is taken for the unnamed
 * medium, and nothing is written. Where the medium is kept depends on the device, which
 * GetRecordMedia and SetRecordMedia hide from the rest. When reading changes the medium, the
 * conflict manager is brought up to date and run.
 */
#include "printticket/keywords/MediaTypeKeyword.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "base/Text.h"
#include "device/hooks/MediaBins.h"
#include "devinfo/MediaCatalog.h"
#include "ids/PaperSource.h"
#include "printticket/keywords/KeywordTables.h"
#include "settings/conflict/CmSvConflict.h"

namespace velmo {
namespace {

// Limits what the capabilities show, not options_: a ticket that names an option beyond the 128th
// is still understood.
constexpr size_t kMostOfferedMedia = 128;

/// What stands for a medium that a ticket cannot name. Single-function printers list it as their first plain paper.
constexpr MediaChoice kUnnamedMedium{BrandId::BuiltIn, MediaId::Thin};

}  // namespace

bool PCPskPageMediaType::Initialize(const Capabilities& capabilities) {
    const XmlElement feature = capabilities.Find(name());
    if (!feature) return false;
    if (!OffersMedia()) {
        // The feature is taken out and options_ stays empty, yet this counts as success.
        capabilities.Remove(capabilities.root(), feature);
        return true;
    }
    BuildOptions();
    for (const PskOptionItem& option : options_ | std::views::take(kMostOfferedMedia)) {
        capabilities.AddCapabilityOption(feature, {option.keyword, option.space}, option.displayName);
    }
    return true;
}

void PCPskPageMediaType::BuildOptions() {
    // The two cases add the same medium under different display names, and a single-function
    // device takes precedence. A device with neither feature gets no such option.
    if (context().has(FeatureId::SingleFunctionDevice)) {
        AddBuiltInOption(MediaId::PrinterDefault, context().text(text::MediaPrinterDefault));
    } else if (context().has(FeatureId::SelectPaperType)) {
        AddBuiltInOption(MediaId::PrinterDefault, context().text(text::MediaAutomatic));
    }

    // The device's media are numbered as when they are offered as paper sources.
    const MediaCatalog catalog(context());
    int number = kFirstBrandMediaBin;
    for (const DeviceMediaRow& row : catalog.deviceRows()) {
        // The bit goes into the printed number alone; the counter itself runs on without it. The
        // keyword thus depends on a row's place in the catalog.
        options_.push_back({row.key, Format(L"UserPaper%d", number++ | kMediaBinBit), Namespace::Private,
                            catalog.GetBrandMediaDisplayName(row.key)});
    }

    for (const DeviceMediaRow& row : catalog.BuildMediaLibraryRows()) {
        // The printer's own choice is offered above, or not at all.
        if (row.key.media == MediaId::PrinterDefault || !device().enabledMedia.has(row.key.media)) continue;
        AddBuiltInOption(row.key.media, catalog.GetBrandMediaDisplayName(row.key));
    }
}

void PCPskPageMediaType::AddBuiltInOption(MediaId media, std::wstring displayName) {
    // A medium without a row in the keyword table is left out silently. The name is copied into a
    // string that the list owns.
    if (const auto option = FindOptionName(MediaTypeKeywordTable(), media)) {
        options_.push_back(
            {{BrandId::BuiltIn, media}, std::wstring(option->local), option->space, std::move(displayName)});
    }
}

void PCPskPageMediaType::ReadFromTicket(const Ticket& ticket) {
    const auto keyword = ticket.GetTicketOption(name());
    // A ticket that says nothing about the medium changes nothing, whereas a keyword that is not
    // in the list selects kUnnamedMedium below.
    if (!keyword || !OffersMedia()) return;
    const auto option = std::ranges::find(options_, *keyword, &PskOptionItem::keyword);
    if (!SetRecordMedia(option == options_.end() ? kUnnamedMedium : option->medium)) return;

    // Committing an item has the rules look at the settings that depend on the medium.
    CmSvConflict& manager = owner().manager;
    // Has to follow the change of the record and precede the commit, so that the rules work from
    // the new medium.
    manager.ReloadFromWorkingRecord();
    // Held until the function returns, so that it covers the commit.
    const CmSvConflict::Silence silence(manager);
    if (CmSvItem* item = manager.FindItem(SettingId::BindingLocation)) manager.CommitItemChange(*item);
}

void PCPskPageMediaType::WriteToTicket(const Ticket& ticket) {
    const auto option = std::ranges::find(options_, GetRecordMedia(), &PskOptionItem::medium);
    // A medium that has no option leaves the ticket as it is.
    if (option != options_.end()) ticket.SetTicketOption(schemaName(), SchemaName{option->keyword, option->space});
}

bool PCPskPageMediaType::OffersMedia() const {
    return device().shown.has(ShownFlagId::FormToTray);
}

bool PCPskPageMediaType::KeepsMediaWithSource() const {
    return context().has(FeatureId::SingleFunctionDevice) && !context().has(FeatureId::SfpMediaLibrary);
}

MediaChoice PCPskPageMediaType::GetRecordMedia() const {
    if (!KeepsMediaWithSource()) return settings().pdl.paper.jobMedia;
    const SourceSettings& source = settings().source;
    // With transparencies selected, the media id beside the selection is passed over.
    return source.selection == PaperSelection::Transparency ? kUnnamedMedium
                                                            : MediaChoice{BrandId::BuiltIn, source.media()};
}

bool PCPskPageMediaType::SetRecordMedia(MediaChoice medium) const {
    // The exchange stores the new medium and hands back the old one, which tells whether anything
    // changed.
    if (!KeepsMediaWithSource()) return std::exchange(settings().pdl.paper.jobMedia, medium) != medium;
    const bool changed = settings().source.media() != medium.media;
    // Only the media id is kept here, which is why GetRecordMedia fills in the built-in brand.
    settings().source.setMedia(medium.media);
    return changed;
}

}  // namespace velmo
