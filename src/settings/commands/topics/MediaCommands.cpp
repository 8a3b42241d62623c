// Paper types by their names.

#include <algorithm>

#include "device/ResourceLocale.h"
#include "device/media/PaperTypes.h"
#include "devinfo/MediaAttributeNames.h"
#include "devinfo/MediaCatalog.h"
#include "devinfo/PCConfiguration.h"
#include "ids/Locales.h"
#include "ids/PaperSource.h"
#include "settings/commands/topics/CommandCodes.h"
#include "settings/commands/topics/MediaValues.h"
#include "settings/commands/topics/OfferedMedia.h"
#include "settings/commands/topics/PageTable.h"

namespace velmo {
namespace {

// The resets store this when a device takes a type along with the source, and AssignMedia stores
// it for the text that means automatic.
constexpr MediaChoice kAutomatic{BrandId::BuiltIn, MediaId::PrinterDefault};

// The names listed to callers and the ones compared when a tab paper is set both come from here,
// so a listed name can be handed back unchanged. Each call builds a catalog, which matters in
// loops over many rows.
std::wstring NameOf(const SDK& command, MediaChoice medium) {
    return MediaCatalog(command.context).GetBrandMediaDisplayName(medium);
}

// Keeps the order of the rows and gives one name for each, an empty one included. Callers who want
// no empty names have to drop those rows first.
std::vector<std::wstring> NamesOf(const SDK& command, MediaRows rows) {
    std::vector<std::wstring> names;
    for (const DeviceMediaRow& row : rows) names.push_back(NameOf(command, row.key));
    return names;
}

bool ChoosesByType(const SDK& command) {
    return command.settings().pdl.paper.flags.has(PaperFlag::ByPaperType);
}

/// Some devices take a paper type along with a source, for all pages alike.
bool TakesPaperType(const SDK& command, PaperSelection selection) {
    // Choosing by type works with any selection. Without it the feature helps for AllPages only,
    // so InsertSheets takes no type even on a device that has the feature.
    return ChoosesByType(command) || (command.has(FeatureId::SelectPaperType) && selection == PaperSelection::AllPages);
}

bool OffersMediaList(const SDK& command) {
    // Looks at the selection now in the record. SetPageMedia instead asks TakesPaperType about the
    // selection that is requested.
    return TakesPaperType(command, command.settings().source.selection) || command.has(FeatureId::SfpMediaLibrary);
}

// An empty result has two meanings: the list is not offered, or it is offered and has no rows.
// WhenNoMedia tells the two apart, with Disabled for the first and Ok for the second.
std::vector<DeviceMediaRow> ListMedia(const SDK& command) {
    return OffersMediaList(command) ? ListOfferedMedia(command.context) : std::vector<DeviceMediaRow>();
}

SdkResult WhenNoMedia(const SDK& command) {
    return OkOr(OffersMediaList(command), SdkResult::Disabled);
}

// --- The job's paper type

std::wstring GetPaperTypeName(const SDK& command) {
    return NameOf(command, command.settings().pdl.paper.jobMedia);
}

/// The paper method is committed whether or not a medium of the name was taken.
SdkResult SetPaperTypeName(const SDK& command, std::wstring_view name) {
    const Answer<MediaChoice> medium = FindMediaByName(command, name);
    // An unknown name leaves the former medium in place; its error is returned only after the
    // commit.
    if (medium) command.settings().pdl.paper.jobMedia = *medium;
    command.ReloadAndCommit(SettingId::PaperMethod);
    return medium ? SdkResult::Ok : medium.error();
}

// There are two ways back. A job that does not choose by type gets the automatic medium without a
// commit; one that does gets the first medium of the list, by name, as if a caller had set it.
SdkResult ResetPaperType(const SDK& command) {
    if (!OffersMediaList(command)) return SdkResult::Disabled;
    if (!ChoosesByType(command)) {
        command.settings().pdl.paper.jobMedia = kAutomatic;
        return SdkResult::Ok;
    }
    // Without a medium of the library to start from, no name is found; the paper method is committed all the same.
    const std::vector<DeviceMediaRow> rows = ListMedia(command);
    // Only the first row counts. If it is a medium of the device's own, the search does not go on
    // to a built-in one further down.
    const bool fromLibrary = !rows.empty() && rows.front().key.isBuiltIn();
    return SetPaperTypeName(command, fromLibrary ? NameOf(command, rows.front().key) : std::wstring());
}

SdkResult PaperTypeName(const SDK& command) {
    switch (command.mode) {
    // Where the list is not offered the count is 0 and not an error, unlike the list itself, which
    // then answers Disabled.
    case SdkMode::OptionCount: return WriteSize(command, ListMedia(command).size());
    case SdkMode::OptionList:
        return AnswerNames<kMediaNameCapacity>(command, NamesOf(command, ListMedia(command)), WhenNoMedia(command));
    case SdkMode::SetValue:
        // The order of the two checks decides the result: without a list the answer is
        // Unsupported, even when the buffer is missing too.
        if (!OffersMediaList(command)) return SdkResult::Unsupported;
        if (!command.buffer) return SdkResult::Failed;
        // Text that cannot be read is treated as an empty name, so it takes the same path as any
        // other name, with the commit at its end.
        return SetPaperTypeName(command, command.buffer.ReadText(kMediaNameCapacity).value_or(L""));
    case SdkMode::SetDefault: return ResetPaperType(command);
    default: return TextQuery<GetPaperTypeName, kMediaNameCapacity>(command);
    }
}

// --- The media library

MediaAttribute Describe(const SDK& command, uint32_t code, StringId text) {
    // The code is for programs to compare, while the text comes from the context's string
    // resources for display.
    MediaAttribute attribute{.code = code};
    CopyText(attribute.text, command.context.text(text));
    return attribute;
}

/// Of a built-in medium, callers are told only whether it can be seen through.
MediaColor ReportedColour(const DeviceMediaRow& row) {
    if (!row.key.isBuiltIn()) return row.color;
    if (row.material == Material::Transparency) return MediaColor::Clear;
    if (row.material != Material::Film) return MediaColor::White;
    // Among built-in media only film gets here. Clear film stays clear, and film of any other
    // colour is told as translucent.
    return row.color == MediaColor::Clear ? MediaColor::Clear : MediaColor::Translucent;
}

/// Callers know the colours up to translucent and the devices' translucent film; a colour without a value is told as
/// the other colour, and any colour they do not know as the other colour named white.
MediaAttribute DescribeColour(const SDK& command, MediaColor colour) {
    constexpr uint32_t kOtherColour = 99;
    // Has to come before the range test, because the value 0 would pass it as a known colour.
    if (colour == MediaColor{}) return Describe(command, kOtherColour, GetMediaColorName(colour));
    const bool known = colour == MediaColor::TranslucentAlias ||
                       std::to_underlying(colour) <= std::to_underlying(MediaColor::Translucent);
    if (!known) return Describe(command, kOtherColour, GetMediaColorName(MediaColor::White));
    // The alias is told under its own number, not under that of Translucent.
    return Describe(command, std::to_underlying(colour), GetMediaColorName(colour));
}

// Turns a row into the form that callers get: each property becomes a code with a text, and the
// medium itself a command code along with its brand.
MediaDetails DescribeMedium(const SDK& command, const DeviceMediaRow& row) {
    constexpr uint32_t kShiftJis = 932;
    constexpr uint32_t kWestern = 1252;
    // The row's attribute is told in steps of five, so 90 becomes 18. Built-in media are told as
    // 0, whatever their row holds.
    constexpr uint32_t kAttributeStep = 5;

    MediaDetails details{
        .codePage = MatchesResourceString(command.context.core(), text::JapaneseLocale) ? kShiftJis : kWestern,
        .media = CommandCodeOf(row.key),
        .brand = std::to_underlying(row.key.brand),
        .weight = row.weight,
        .material = Describe(command, std::to_underlying(row.material), GetMaterialName(row.material)),
        .kind = Describe(command, std::to_underlying(row.kind), GetMediaKindName(row.kind)),
        .colour = DescribeColour(command, ReportedColour(row)),
        .attribute = row.key.isBuiltIn() ? 0 : row.attribute / kAttributeStep,
    };
    CopyText(details.name, NameOf(command, row.key));
    return details;
}

SdkResult MediaDetailsList(const SDK& command) {
    const auto describe = [&command](const DeviceMediaRow& row) { return DescribeMedium(command, row); };
    // The transformed view calculates each entry only when AnswerList reaches it, and it refers to
    // these rows. They need a variable that outlives that call.
    const std::vector<DeviceMediaRow> rows = ListMedia(command);
    return AnswerList(command, rows | std::views::transform(describe), WhenNoMedia(command));
}

SdkResult FetchMediaList(const SDK& command) {
    if (command.mode != SdkMode::Execute) return SdkResult::Unsupported;
    // The checks run from the cheapest to the device itself: the mode, whether a list is offered,
    // the configuration, and then the model name, without which no media are asked for.
    if (!OffersMediaList(command)) return SdkResult::Disabled;
    PCConfiguration* configuration = command.context.userData().configuration();
    if (configuration == nullptr) return SdkResult::Failed;
    // Noted before the device is asked for anything, so the result goes by what was known at the
    // start.
    const bool unknownUsbDevice = configuration->IsUnknownUsbDevice();
    if (!configuration->GetDeviceModelName(nullptr)) return SdkResult::Failed;
    const bool fetched =
        configuration->GetDeviceMediaInformation(nullptr, std::nullopt, MediaFetchMode::Retrieval, true, true);
    // For a device that was unknown at the start the command reports Failed, even though the media
    // information was fetched.
    return OkOr(fetched && !unknownUsbDevice, SdkResult::Failed);
}

// --- Tab paper

/// The library's tab papers, switched on or not, and then the device's own.
std::vector<DeviceMediaRow> ListKnownTabPapers(const SDK& command) {
    const MediaCatalog catalog(command.context);
    std::vector<DeviceMediaRow> rows = catalog.BuildMediaLibraryRows();
    // The device's rows go after the library's. ResetTabPaper relies on this order when it looks
    // for a built-in paper at the front.
    std::ranges::copy(catalog.deviceRows(), std::back_inserter(rows));
    // Tab papers are chosen by name, so one without a name could be neither listed sensibly nor
    // picked.
    std::erase_if(rows, [&command](const DeviceMediaRow& row) {
        return row.kind != MediaKind::Tab || NameOf(command, row.key).empty();
    });
    return rows;
}

bool IsSwitchedOn(const SDK& command, const DeviceMediaRow& row) {
    // Only built-in papers have a switch on the device; its own papers always count as on.
    return !row.key.isBuiltIn() || GetPaperTypeValue(command.device(), row.key.media);
}

// Starts from all known tab papers and drops those switched off. SetTabPaperName needs the full
// list to give those another result than unknown names.
std::vector<std::wstring> ListTabPaperNames(const SDK& command) {
    std::vector<DeviceMediaRow> rows = ListKnownTabPapers(command);
    std::erase_if(rows, [&command](const DeviceMediaRow& row) { return !IsSwitchedOn(command, row); });
    return NamesOf(command, rows);
}

std::wstring GetTabPaperName(const SDK& command) {
    // The record keeps tab media in a stored form of its own. TabMediumOf reads it and
    // StoredTabMedium makes it, so the field should not be compared with a row's key directly.
    return NameOf(command, TabMediumOf(command.settings().pdl.paper.tabMedia));
}

// An unknown name gives Failed; a known one that is switched off gives Unsupported.
SdkResult SetTabPaperName(const SDK& command, std::wstring_view name) {
    auto refusal = SdkResult::Failed;
    for (const DeviceMediaRow& row : ListKnownTabPapers(command)) {
        if (NameOf(command, row.key) != name) continue;
        if (IsSwitchedOn(command, row)) {
            command.settings().pdl.paper.tabMedia = StoredTabMedium(row.key);
            return SdkResult::Ok;
        }
        // The search goes on, since a later row may have the same name. If a library paper is off
        // and the device's own paper of that name is on, the latter is taken.
        refusal = SdkResult::Unsupported;
    }
    return refusal;
}

SdkResult ResetTabPaper(const SDK& command) {
    const std::vector<DeviceMediaRow> rows = ListKnownTabPapers(command);
    if (rows.empty() || !rows.front().key.isBuiltIn()) return SdkResult::Failed;
    // Setting by name keeps the switch check in force, so a first paper that is switched off is
    // not forced on the job.
    return SetTabPaperName(command, NameOf(command, rows.front().key));
}

/// The tab papers of the device's own, named.
size_t CountDeviceTabPapers(const SDK& command) {
    return static_cast<size_t>(
        std::ranges::count_if(MediaCatalog(command.context).deviceRows(), [&command](const DeviceMediaRow& row) {
            return row.kind == MediaKind::Tab && !NameOf(command, row.key).empty();
        }));
}

/// The built-in tab papers that the device has switched on, whether the library lists them or not, and the device's
/// own.
SdkResult CountTabPapers(const SDK& command) {
    // The count needs a buffer and a configuration, but not a job that inserts tabs; TabPaperName
    // calls this without that check.
    if (!command.buffer || command.context.userData().configuration() == nullptr) return SdkResult::Failed;
    return WriteSize(command,
                     static_cast<size_t>(CountTabPaperTypesOn(command.device())) + CountDeviceTabPapers(command));
}

SdkResult TabPaperName(const SDK& command) {
    const WorkingSettingsRecord& settings = command.settings();
    // Both are needed: the Tabs flag may still be set while another selection is in force.
    const bool insertsTabs =
        settings.source.selection == PaperSelection::InsertSheets && settings.pdl.paper.inserts.has(InsertFlag::Tabs);
    const bool configured = command.context.userData().configuration() != nullptr;
    const auto list = [&command] { return AnswerNames<kMediaNameCapacity>(command, ListTabPaperNames(command)); };

    switch (command.mode) {
    case SdkMode::ValueType: return list();
    case SdkMode::OptionCount: return CountTabPapers(command);
    // The job's state is judged before the configuration. A job without tab inserts gets Disabled,
    // and Failed is kept for a missing configuration.
    case SdkMode::OptionList: return !insertsTabs ? SdkResult::Disabled : configured ? list() : SdkResult::Failed;
    case SdkMode::GetValue:
        return insertsTabs ? TextQuery<GetTabPaperName, kMediaNameCapacity>(command) : SdkResult::Disabled;
    case SdkMode::SetValue:
        if (!insertsTabs) return SdkResult::Disabled;
        if (!configured) return SdkResult::Failed;
        return SetTabPaperName(command, command.buffer.ReadText(kMediaNameCapacity).value_or(L""));
    case SdkMode::SetDefault:
        return !insertsTabs ? SdkResult::Disabled : configured ? ResetTabPaper(command) : SdkResult::Failed;
    default: return SdkResult::Unsupported;
    }
}

// --- The paper selection with a paper type for each kind of page

struct PageKind {
    // Ties the name in the caller's value to the medium in the record. Reading and setting walk
    // the same pairs, so a kind of page has to be described only once.
    PageMediaValue::Name PageMediaValue::* name;
    MediaChoice PdlPaperSettings::* medium;
};

constexpr PageKind kFirst{&PageMediaValue::firstPage, &PdlPaperSettings::firstPageMedia};
constexpr PageKind kSecond{&PageMediaValue::secondPage, &PdlPaperSettings::secondPageMedia};
// This is the job's own medium, the same field that PaperTypeName reads and sets, so each command
// sees what the other has stored.
constexpr PageKind kOther{&PageMediaValue::otherPages, &PdlPaperSettings::jobMedia};
constexpr PageKind kLast{&PageMediaValue::lastPage, &PdlPaperSettings::lastPageMedia};
constexpr PageKind kInterleaf{&PageMediaValue::interleaf, &PdlPaperSettings::interleafPaper};

struct SelectionRow {
    PaperSelection selection;
    // The capacity is that of the longest row, FirstSecondAndLast with four kinds of page. A
    // longer row needs a larger number here.
    InlineList<PageKind, 4> pages;
};

/// By their command values.
constexpr SelectionRow kSelections[] = {
    {PaperSelection::AllPages, {kOther}},
    {PaperSelection::FirstAndLast, {kFirst, kOther, kLast}},
    {PaperSelection::FirstSecondAndLast, {kFirst, kSecond, kOther, kLast}},
    {PaperSelection::AddCover, {kFirst, kOther}},
    {PaperSelection::Transparency, {kInterleaf}},
    {PaperSelection::InsertSheets, {kOther}},
};

Answer<PageMediaValue> GetPageMedia(const SDK& command) {
    // A selection of the record that has no row cannot be told by a command value, so the command
    // answers Disabled.
    const auto* row = std::ranges::find(kSelections, command.settings().source.selection, &SelectionRow::selection);
    if (row == std::end(kSelections)) return std::unexpected(SdkResult::Disabled);

    // Starts from what the caller's buffer holds, so names that the selection does not use go back
    // as they came. For AllPages only otherPages is overwritten.
    PageMediaValue value = command.buffer.Read<PageMediaValue>().value_or(PageMediaValue{});
    // The command value is the position in the table: AddCover is 3. Moving a row or putting one
    // in between would change the meaning of the numbers that callers use.
    value.selection = static_cast<uint32_t>(row - std::begin(kSelections));
    for (const PageKind& page : row->pages) {
        CopyText(value.*page.name, NameOf(command, command.settings().pdl.paper.*page.medium));
    }
    return value;
}

// Drops the insert flags that do not suit the new selection. It runs after the selection is stored
// and before it is committed, so the commit sees flags that match.
void FitInsertsToSelection(const SDK& command, PaperSelection selection) {
    Flags<InsertFlag>& inserts = command.settings().pdl.paper.inserts;
    if (selection == PaperSelection::AllPages) {
        // BodyIsTabPaper is left alone here, because SetPageMedia sets it anew once the medium is
        // known.
        inserts.Clear(kInsertKinds);
    } else if (selection == PaperSelection::InsertSheets) {
        inserts.Clear(InsertFlag::BodyIsTabPaper);
        // Inserting sheets needs a kind of insert. This follows the clearing of the body flag, so
        // that the table is built on the flags as they will stay.
        PageTable(command.settings().pdl.paper).EnsureKind();
    } else if (selection != PaperSelection::Transparency && command.has(FeatureId::CoversWithPaperSelection)) {
        // On devices that combine covers with the paper selection, only the kinds and the body
        // flag go and other flags are kept. Transparency, and devices without the feature, lose
        // all flags in the last branch.
        inserts.Clear(kInsertKinds | InsertFlag::BodyIsTabPaper);
    } else {
        inserts = {};
    }
}

void CommitSelection(const SDK& command, PaperSelection selection) {
    command.ReloadAndCommit(SettingId::PaperSelection);
    // The centre fold is committed after the selection and is passed over for transparencies.
    if (selection != PaperSelection::Transparency) command.ReloadAndCommit(SettingId::CenterFold);
}

// Takes the pages in the order of the row and stops at the first unknown name. With kFirst valid
// and kOther unknown, the first page's medium has already been stored when this returns false.
bool AssignMedia(const SDK& command, const SelectionRow& row, const PageMediaValue& value) {
    const bool hasAutomatic = row.selection == PaperSelection::AllPages && command.has(FeatureId::SelectPaperType);
    return std::ranges::all_of(row.pages, [&](const PageKind& page) {
        const std::wstring_view name = FieldText(value.*page.name);
        // An empty name means no change for that kind of page, so callers can fill in only the
        // names they want to set.
        if (name.empty()) return true;
        // The automatic medium is recognised by its text in the context's resources, and only for
        // AllPages with the feature. Otherwise the same text is looked up like any other name.
        const bool automatic = hasAutomatic && name == command.context.text(text::MediaAutomatic);
        const Answer<MediaChoice> medium = automatic ? kAutomatic : FindMediaByName(command, name);
        if (medium) command.settings().pdl.paper.*page.medium = *medium;
        return medium.has_value();
    });
}

SdkResult SetPageMedia(const SDK& command, const PageMediaValue& value) {
    // The six rows allow values 0 to 5. This check has to come before the value is used as an
    // index.
    if (value.selection >= std::size(kSelections)) return SdkResult::Disabled;
    const SelectionRow& row = kSelections[value.selection];
    if (!TakesPaperType(command, row.selection)) return SdkResult::Disabled;

    // The item tells whether the selection can be chosen at present. All such refusals happen
    // before the first change, so they leave the record untouched.
    const auto* item = command.Find<CmSvMulti>(SettingId::PaperSelection);
    if (!item) return SdkResult::Failed;
    const OptionRow* option = item->findByValue(row.selection);
    // An option that is missing or hidden is Unsupported, while one that is shown but greyed out
    // is Disabled.
    if (!option || !option->shown) return SdkResult::Unsupported;
    if (!option->enabled) return SdkResult::Disabled;

    // Which media are allowed is known only once the selection has had its effects. A name that is not known ends
    // the command; the selection and the media set before it stay.
    command.settings().source.selection = row.selection;
    FitInsertsToSelection(command, row.selection);
    CommitSelection(command, row.selection);
    if (!AssignMedia(command, row, value)) return SdkResult::Failed;

    if (row.selection == PaperSelection::AllPages) {
        PdlPaperSettings& paper = command.settings().pdl.paper;
        // Known only now that the medium has been assigned. The flag follows jobMedia both ways:
        // tab paper sets it and any other medium clears it.
        paper.inserts.Assign(InsertFlag::BodyIsTabPaper, IsTabMedia(paper.jobMedia));
        // The first commit ran before the flag was worked out, so a second one lets the dependent
        // settings follow it.
        CommitSelection(command, row.selection);
    }
    return SdkResult::Ok;
}

SdkResult ResetPageMedia(const SDK& command) {
    WorkingSettingsRecord& settings = command.settings();
    // Goes by the selection the job has now, so it has to come before AllPages is stored.
    if (!TakesPaperType(command, settings.source.selection)) return SdkResult::Disabled;

    // Set before the media are searched, so that IsMediaAllowed judges them with the new selection
    // in the record.
    settings.source.selection = PaperSelection::AllPages;
    if (command.has(FeatureId::SelectPaperType)) {
        settings.pdl.paper.jobMedia = kAutomatic;
        return SdkResult::Ok;
    }
    for (const DeviceMediaRow& row : ListOfferedMedia(command.context)) {
        // Takes the first built-in medium that is allowed. If there is none, jobMedia stays as it
        // was and the result is still Ok.
        if (!row.key.isBuiltIn() || !IsMediaAllowed(command, row)) continue;
        settings.pdl.paper.jobMedia = row.key;
        break;
    }
    return SdkResult::Ok;
}

/// The names are those of the device's configuration, and there is nothing to tell or to choose without it.
SdkResult PageMedia(const SDK& command) {
    // Checked once here for every mode, so the three functions below need not look for the
    // configuration themselves.
    if (command.context.userData().configuration() == nullptr) return SdkResult::Failed;
    return Setting<GetPageMedia, SetPageMedia, ResetPageMedia>(command);
}

using Fn = SdkFunctionId;

// Four of these functions choose by mode themselves or in a helper, and PageMedia adds only its
// configuration check before handing over to Setting, so the rows need no wrappers.
constexpr CommandRow kRows[] = {
    {Fn::PaperTypeName, PaperTypeName}, {Fn::MediaLibrary, MediaDetailsList},     {Fn::FetchMediaList, FetchMediaList},
    {Fn::TabPaperName, TabPaperName},   {Fn::PaperSelectionWithMedia, PageMedia},
};

}  // namespace

// Constant initialisation again: the rows do not depend on the order in which source files are
// initialised.
constinit const CommandRows kMediaCommands = kRows;

}  // namespace velmo
