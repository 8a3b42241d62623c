/*
 * Lets the user pick the medium for one use in a job, such as the first page or the tab paper, and
 * shows on a page of its own the media picked for the current paper selection. That page puts the
 * role into MediaCatalog, runs the library as a sub-dialog and, on IDOK, reads the record again
 * for the names to show. The library filters the driver's and the device's media into media_, and
 * its list rows refer to them by position, so media_ is collected before the list is filled and
 * keeps its order while the list stands. OK checks the selected medium against the job and writes
 * it to the record's field for the role; in the envelope step it goes to the wizard's work block
 * instead.
 */
#include "UI/dialogs/paper/MediaLibraryProcs.h"

#include <algorithm>
#include <utility>

#include "UI/dialogs/paper/PaperInformationRefresh.h"
#include "UI/wizard/EnvelopeWizard.h"
#include "base/Placeholders.h"
#include "context/window/Scaling.h"
#include "core/customization/CustomizationSource.h"
#include "device/media/JobMedia.h"
#include "device/media/MediaCapability.h"
#include "device/media/MediaRows.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "devinfo/MediaAttributeNames.h"
#include "ids/Help.h"
#include "ids/MailBox.h"
#include "ids/MediaAttributes.h"
#include "ids/MediaLibrary.h"
#include "ids/PaperSource.h"
#include "ids/SettingPages.h"
#include "settings/commands/topics/PageTable.h"
#include "settings/paper/MediaChoices.h"

namespace velmo {
namespace {

using Role = MediaLibraryRole;

/// The key of the list row that chooses no medium; the others are their medium's index plus one.
constexpr LPARAM kNoMediumKey = 0;

constexpr int kNameColumnWidth = 200;  // pixels at 96 dpi
// Also at 96 dpi: AddColumns scales it and leaves it free on the right, so that a vertical scroll
// bar does not force a horizontal one.
constexpr int kScrollBarRoom = 25;

/// The job's page size as the printer takes it.
PaperCode JobPaperCode(const DeviceRecord& device, const WorkingSettingsRecord& settings) {
    // A differing output size is what the job is printed on, so it wins over the page size. It is
    // returned as stored; only the page size goes through NormalizePaperCode.
    if (settings.page.flags.has(PageFlag::OutputSizeDiffers)) return settings.page.outputPaper.size;
    return NormalizePaperCode(device, settings.page.paper.size);
}

/// Whether a job on envelopes under that paper selection is printed on envelopes alone, as the driver's family has it.
bool FeedsEnvelopesOnly(ProductClass productClass, PaperSelection selection) {
    // The first three classes count four selections as envelopes alone, the next two only
    // AllPages. For any other class the answer is false, and the list is then not narrowed to
    // envelopes.
    switch (productClass) {
    case ProductClass::Krv:
    case ProductClass::Zepl:
    case ProductClass::KrvDl:
        return selection == PaperSelection::AllPages || selection == PaperSelection::FirstAndLast ||
               selection == PaperSelection::FirstSecondAndLast || selection == PaperSelection::AddCover;
    case ProductClass::Pcl6:
    case ProductClass::Ps3: return selection == PaperSelection::AllPages;
    default: return false;
    }
}

std::wstring WeightText(const DriverContext& context, const DeviceMediaRow& row) {
    // Only a built-in medium may have no weight to show; a device medium with weight 0 is shown as
    // "0" with the unit.
    if (row.key.isBuiltIn() && row.weight == 0) return context.text(text::NoValue);
    return std::to_wstring(row.weight) + context.text(text::WeightUnit);
}

std::wstring NameOrNoValue(const DriverContext& context, StringId name) {
    return context.text(name == StringId::None ? text::NoValue : name);
}

std::wstring KindText(const DriverContext& context, MediaKind kind) {
    // Tested before the general lookup, since with this feature the ordinary kind has a caption of
    // its own.
    if (kind == MediaKind::Ordinary && context.has(FeatureId::MediaLibrary)) return context.text(text::MediaKindPlain);
    // A kind of 0 is no kind that the library shows.
    return std::to_underlying(kind) == 0 ? context.text(text::NoValue) : NameOrNoValue(context, GetMediaKindName(kind));
}

std::wstring ColourText(const DriverContext& context, MediaColor color) {
    // This value is caught before GetMediaColorName is asked, because it has its own text.
    constexpr uint16_t kOtherFilm = 99;
    if (std::to_underlying(color) == kOtherFilm) return context.text(text::MediaColourOtherFilm);
    return NameOrNoValue(context, GetMediaColorName(color));
}

std::wstring MaterialText(const DriverContext& context, Material material) {
    return std::to_underlying(material) == 0 ? context.text(text::NoValue)
                                             : NameOrNoValue(context, GetMaterialName(material));
}

/// How two media compare in a column of the list: the name, where they come from, weight, kind, surface, colour.
int CompareInColumn(const PCMediaLibrarySettingsProc::LibraryMedium& a,
                    const PCMediaLibrarySettingsProc::LibraryMedium& b, int column) {
    // Gives -1, 0 or 1, as a list view's sort callback expects. The numeric columns are compared
    // as signed 16-bit values, so a raw 0xFFFF counts as -1 and sorts before 0.
    const auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    const DeviceMediaRow& x = a.row;
    const DeviceMediaRow& y = b.row;
    switch (column) {
    // Compares by character code, not by the rules of a language: "Z" comes before "a".
    case 0: return a.name.compare(b.name) < 0 ? -1 : (a.name == b.name ? 0 : 1);
    case 1: return order(static_cast<int16_t>(x.key.brand), static_cast<int16_t>(y.key.brand));
    case 2: return order(static_cast<int16_t>(x.weight), static_cast<int16_t>(y.weight));
    case 3: return order(static_cast<int16_t>(x.kind), static_cast<int16_t>(y.kind));
    case 4: return order(static_cast<int16_t>(x.material), static_cast<int16_t>(y.material));
    case 5: return order(static_cast<int16_t>(x.color), static_cast<int16_t>(y.color));
    // Equal for an unknown column, so that sorting by it prefers no row.
    default: return 0;
    }
}

struct SortRequest {
    // Borrowed from the dialog. The request lives on the stack of SortBy, which is enough because
    // the list view finishes sorting before the call returns.
    const std::vector<PCMediaLibrarySettingsProc::LibraryMedium>* media;
    int column;
    bool descending;
};

// The list view passes the lParam of two rows, which are their keys, and the SortRequest that
// SortBy gave it.
int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM request) {
    const auto& sort = *reinterpret_cast<const SortRequest*>(request);
    // The row that chooses no medium stays where it is.
    if (first == kNoMediumKey || second == kNoMediumKey) return 0;
    // Keys start at 1 for media, so key 3 stands for element 2 of the vector.
    const int order = CompareInColumn((*sort.media)[static_cast<size_t>(first - 1)],
                                      (*sort.media)[static_cast<size_t>(second - 1)], sort.column);
    // Negating is enough to reverse the order, since CompareInColumn returns nothing but -1, 0 and
    // 1; equal rows stay equal.
    return sort.descending ? -order : order;
}

// The product classes whose devices warn of very heavy paper, and the message that each gives.
constexpr uint32_t kHeavyPaperClasses[] = {1006, 1007, 1009, 1072, 1074, 1076};
constexpr uint32_t kHeavyPaperFinishingClasses[] = {1008, 1010, 1073, 1075};

}  // namespace

// --- The media library

MediaLibraryRole PCMediaLibrarySettingsProc::role() const {
    // The envelope step has one medium to choose and ignores the role left in the catalog.
    // Otherwise the role is the one set with SetRole before the dialog was opened.
    return forEnvelopeStep() ? Role::OtherPages : MediaCatalog(context()).role();
}

// The counterpart of StoreChoice: it reads from the same place and, for tab paper, turns the
// stored form into the one that the list's rows are keyed by. A role without a field in the record
// gives the empty choice.
MediaChoice PCMediaLibrarySettingsProc::currentChoice() const {
    if (forEnvelopeStep()) return GetEnvelopeWorkBlock(context()).media;
    const MediaChoice* medium = FindRoleMedium(settings().pdl.paper, role());
    if (medium == nullptr) return {};
    return role() == Role::TabPaper ? TabMediumOf(*medium) : *medium;
}

void PCMediaLibrarySettingsProc::StoreChoice(MediaChoice medium) {
    // The envelope step leaves the record alone here, including the insert flags below.
    if (forEnvelopeStep()) {
        GetEnvelopeWorkBlock(context()).media = medium;
        return;
    }
    PdlPaperSettings& paper = settings().pdl.paper;
    MediaChoice* target = FindRoleMedium(paper, role());
    // A role that has no field in the record stores nothing, and ApplyChosenMedia still reports
    // success.
    if (target == nullptr) return;
    *target = role() == Role::TabPaper && medium != MediaChoice{} ? StoredTabMedium(medium) : medium;
    // The flags below describe the body of the job, so a medium for a cover, a single page or tabs
    // must not touch them.
    if (role() != Role::OtherPages) return;

    // The other pages' medium decides whether inserted sheets, chapters and tabs stay set for the paper selection.
    Flags<InsertFlag>& inserts = paper.inserts;
    // The three flags for inserted pages, cleared together under selections that insert nothing.
    constexpr Flags<InsertFlag> kInserted{InsertFlag::Sheets, InsertFlag::Chapters, InsertFlag::Tabs};
    switch (settings().source.selection) {
    case PaperSelection::FirstAndLast:
    case PaperSelection::FirstSecondAndLast:
        // Only the named flags go; a back cover that is set stays set here, unlike under AddCover.
        inserts.Clear(kInserted);
        inserts.Clear(InsertFlag::BodyIsTabPaper);
        break;
    case PaperSelection::AddCover:
        inserts.Clear(kInserted);
        inserts.Clear({InsertFlag::BodyIsTabPaper, InsertFlag::BackCover});
        break;
    // Sheets, chapters and tabs are what this selection is about, so their flags are kept; only
    // the mark for a body on tab paper goes.
    case PaperSelection::InsertSheets: inserts.Clear(InsertFlag::BodyIsTabPaper); break;
    case PaperSelection::AllPages: {
        inserts.Clear(kInserted);
        // Read from the record's job medium after the store above, not from the argument, which
        // may have been converted for storing.
        const MediaId media = paper.jobMedia.media;
        const bool tab = media == MediaId::Tab || std::ranges::count(kTabMedia, media) != 0;
        // Assign clears the flag as well as setting it. Tab paper alone is not enough: without the
        // SelectPaperType feature and without ByPaperType in the record, the flag ends up cleared.
        inserts.Assign(InsertFlag::BodyIsTabPaper,
                       tab && (context().has(FeatureId::SelectPaperType) || paper.flags.has(PaperFlag::ByPaperType)));
        break;
    }
    // Other selections drop the whole set, flags not named in this function included.
    default: inserts = {}; break;
    }
}

// The order matters: envelopesOnly_ is settled before CollectMedia, which filters by it; the
// columns exist before FillMediaList writes cells into them; and the OK button is updated last,
// from the selection that filling has made.
void PCMediaLibrarySettingsProc::OnInitDialog() {
    CmProc::OnInitDialog();
    if (forEnvelopeStep() && GetEnvelopeWorkBlock(context()).fromStartPage) SetHelpTopic(text::WizardStepsHelp);
    // Taken before the user can refresh from the device; ValidateInput puts this state back.
    openingOptions_ = context().deviceOptions();
    refreshButton_.Attach(item(control::MediaRefresh), context().resources(), icon::MailboxRefresh);
    if (forEnvelopeStep()) {
        envelopesOnly_ = true;
    } else if (context().has(FeatureId::SfpMediaLibrary)) {
        // Both conditions are needed: with an envelope size but a selection that also feeds other
        // paper, the list still offers media of every kind.
        const PaperCode paper = JobPaperCode(device(), settings());
        envelopesOnly_ =
            IsEnvelopePaperCode(paper) && FeedsEnvelopesOnly(device().productClass, settings().source.selection);
    }
    CollectMedia();
    ShowRefreshButton();
    ListView_SetExtendedListViewStyleEx(item(control::MediaList), LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    AddColumns();
    FillMediaList();
    UpdateMediaOkButton();
    // The list can still be looked at, but neither the selection nor the media behind it can be
    // changed.
    if (context().userData().isReadOnly()) {
        for (const ControlId control : {control::MediaListLabel, control::MediaList, control::MediaRefresh}) {
            Enable(control, false);
        }
    }
    SetFocus(item(control::Ok));
}

// Built-in media come first, then those of the device, which is the order of the list until a
// column is sorted. Rows already in the list refer to the old contents, so FillMediaList has to
// follow.
void PCMediaLibrarySettingsProc::CollectMedia() {
    const MediaCatalog catalog(context());
    media_.clear();
    for (const DeviceMediaRow& row : catalog.BuildMediaLibraryRows()) {
        if (IsListed(row, true)) media_.push_back({row, catalog.GetBrandMediaDisplayName(row.key)});
    }
    for (const DeviceMediaRow& row : catalog.deviceRows()) {
        if (IsListed(row, false)) media_.push_back({row, catalog.GetBrandMediaDisplayName(row.key)});
    }
    // Removed here and not while filling the list, so that the positions used as row keys have no
    // gaps.
    std::erase_if(media_, [](const LibraryMedium& medium) { return medium.name.empty(); });
}

// Starts from "listed" and rejects step by step; a medium has to pass each test that applies to
// the role. `builtIn` tells the driver's rows from the device's, which skip the first test.
bool PCMediaLibrarySettingsProc::IsListed(const DeviceMediaRow& row, bool builtIn) const {
    const DeviceRecord& device = this->device();
    const Role role = this->role();
    // A built-in medium that the device has not enabled gets through in two cases: as a specific
    // tab type whose paper type slot is both available and switched on, or when transparencies are
    // asked for, where the material test below decides.
    if (builtIn && !device.enabledMedia.has(row.key.media)) {
        const PaperTypeSlot* slot = FindPaperTypeSlot(device, row.key.media);
        // The general tab medium is left out on purpose: only the specific types have a slot that
        // can offer them while they are not enabled.
        const bool offeredTab = role == Role::TabPaper && row.kind == MediaKind::Tab && row.key.media != MediaId::Tab &&
                                slot != nullptr && GetPaperTypeStatus(device, row.key.media) &&
                                GetPaperTypeValue(device, row.key.media);
        if (role != Role::Transparency && !offeredTab) return false;
    }
    // Interleaf paper must be a usable record and also pass the device's interleaf check; either
    // failing hides the medium.
    if (role == Role::Interleaf &&
        (!IsMediaRecordUsable(device, row) || !CheckDeviceCapabilityByKind(device, FinishingCheck::Interleaf, row))) {
        return false;
    }
    if (role == Role::TabPaper && row.kind != MediaKind::Tab) return false;
    if (role == Role::Transparency && row.material != Material::Transparency) return false;
    if (envelopesOnly_ && row.kind != MediaKind::Envelope) return false;
    // Tab paper of a source is judged by the device's binding cover check, not by its kind as for
    // Role::TabPaper.
    if (role == Role::TabPaperOfSource && !CheckDeviceCapabilityByKind(device, FinishingCheck::BindingCover, row)) {
        return false;
    }
    return true;
}

void PCMediaLibrarySettingsProc::ShowRefreshButton() const {
    const bool fromDevice = context().has(FeatureId::MfpMediaLibrary) || context().has(FeatureId::SfpMediaLibrary);
    // Hidden where there is nothing to fetch: for tab paper, and in the envelope step of a device
    // without either media library feature.
    if (role() == Role::TabPaper || (forEnvelopeStep() && !fromDevice)) {
        Show(control::MediaRefresh, false);
        return;
    }
    // Where the customization renumbers the paper sources, the device's answer would name them in its own numbers.
    const auto customization = OpenCustomizationSource(context().core());
    // Disabled but left visible, unlike the case above.
    if (customization && customization->has(CustomValueId::PaperSourceCodes)) Enable(control::MediaRefresh, false);
}

// Whether the list starts with a row for no particular medium. FillMediaList preselects it when
// the printer's default is stored.
bool PCMediaLibrarySettingsProc::OffersNone() const {
    // A custom envelope size needs a definite medium, so the row is missing there.
    if (forEnvelopeStep()) return GetEnvelopeWorkBlock(context()).paperCode != PaperCode::Custom;
    if (context().has(FeatureId::SelectPaperType) && settings().source.selection == PaperSelection::AllPages)
        return true;
    // With a list narrowed to envelopes the row would leave the envelope medium open, so it is not
    // offered.
    return context().has(FeatureId::SfpMediaLibrary) && !envelopesOnly_;
}

void PCMediaLibrarySettingsProc::AddColumns() const {
    const HWND list = item(control::MediaList);
    const bool colours = context().has(FeatureId::MediaLibrary);
    // One title for each cell that AddMediumRow writes, in the same order, and in the order of the
    // cases in CompareInColumn. A change to one needs the same change in the other two.
    std::vector<StringId> titles = {text::MediaNameColumn, text::MediaOriginColumn, text::MediaWeightColumn,
                                    colours ? text::MediaKindAndUseColumn : text::MediaKindColumn,
                                    text::MediaMaterialColumn};
    if (colours) titles.push_back(text::MediaColourColumn);

    RECT client{};
    GetClientRect(list, &client);
    // The other columns share what the name leaves, so that a list without the colour column has no empty end.
    const int nameWidth = ScaleByScreenDpiX(context(), kNameColumnWidth);
    // For a client width of 700 at 96 dpi, 700 - 200 - 25 leaves 475: 95 for each of five further
    // columns, or 118 for each of four. In a list too narrow for the name column the result would
    // be negative, hence the floor of 0.
    const int otherWidth = std::max<int>(0, (client.right - nameWidth - ScaleByScreenDpiX(context(), kScrollBarRoom)) /
                                                static_cast<int>(titles.size() - 1));
    for (size_t i = 0; i < titles.size(); ++i) {
        // A copy, because pszText wants a writable buffer; the control copies the text during the
        // call.
        std::wstring title = context().text(titles[i]);
        const LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT,
                               .fmt = LVCFMT_LEFT,
                               .cx = i == 0 ? nameWidth : otherWidth,
                               .pszText = title.data()};
        ListView_InsertColumn(list, static_cast<int>(i), &column);
    }
}

// `key` goes into the row's lParam and is the only link from the row back to its medium. It
// survives sorting, which row numbers do not.
void PCMediaLibrarySettingsProc::AddMediumRow(int index, LPARAM key, std::wstring_view name) const {
    const HWND list = item(control::MediaList);
    // The view need not end in a null character, which the control relies on, so the text is
    // copied into a string.
    std::wstring text(name);
    const LVITEMW row{.mask = LVIF_TEXT | LVIF_PARAM, .iItem = index, .pszText = text.data(), .lParam = key};
    const int inserted = ListView_InsertItem(list, &row);

    std::vector<std::wstring> cells;
    if (key == kNoMediumKey) {
        // One "no value" for every column after the name: five with the colour column, four
        // without it, matching AddColumns.
        cells.assign(context().has(FeatureId::MediaLibrary) ? 5 : 4, context().text(text::NoValue));
    } else {
        const DeviceMediaRow& medium = media_[static_cast<size_t>(key - 1)].row;
        cells = {context().text(medium.key.isBuiltIn() ? text::MediaFromDriver : text::MediaFromDevice),
                 WeightText(context(), medium), KindText(context(), medium.kind),
                 MaterialText(context(), medium.material)};
        if (context().has(FeatureId::MediaLibrary)) cells.push_back(ColourText(context(), medium.color));
    }
    for (size_t column = 0; column < cells.size(); ++column) {
        // Column 0 holds the name set with the row, so the cells start at subitem 1.
        ListView_SetItemText(list, inserted, static_cast<int>(column + 1), cells[column].data());
    }
}

void PCMediaLibrarySettingsProc::FillMediaList() const {
    const HWND list = item(control::MediaList);
    ListView_DeleteAllItems(list);
    const MediaChoice current = currentChoice();
    // -1 means no row matches the stored choice. Nothing is selected then, and OK stays disabled
    // until the user picks a row.
    int selected = -1;
    int index = 0;
    if (OffersNone()) {
        const StringId none =
            context().has(FeatureId::SfpMediaLibrary) ? text::MediaPrinterDefault : text::MediaAutomatic;
        AddMediumRow(index, kNoMediumKey, context().text(none));
        if (current.media == MediaId::PrinterDefault) selected = index;
        ++index;
    }
    // `index` counts rows and `i` media. With the row for no medium on top, the first medium is
    // row 1, without it row 0; its key is 1 either way.
    for (size_t i = 0; i < media_.size(); ++i, ++index) {
        AddMediumRow(index, static_cast<LPARAM>(i + 1), media_[i].name);
        // The first match wins, so a row already selected, the one for no medium included, is not
        // replaced.
        if (selected < 0 && media_[i].row.key == current) selected = index;
    }
    if (selected >= 0) {
        ListView_SetItemState(list, selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(list, selected, FALSE);
    }
}

void PCMediaLibrarySettingsProc::SortBy(int column) {
    // A second click on the same column turns the order round; another column starts ascending.
    // The comparison needs the old sortColumn_, so that is overwritten afterwards.
    descending_ = column == sortColumn_ ? !descending_ : false;
    sortColumn_ = column;
    SortRequest request{&media_, column, descending_};
    // Only the rows in the control move. media_ keeps its order, or the keys in the rows would
    // point at other media.
    ListView_SortItems(item(control::MediaList), CompareRows, reinterpret_cast<LPARAM>(&request));
}

void PCMediaLibrarySettingsProc::UpdateMediaOkButton() const {
    Enable(control::Ok, ListView_GetSelectedCount(item(control::MediaList)) != 0);
}

bool PCMediaLibrarySettingsProc::OnNotify(const NMHDR& notification) {
    if (static_cast<ControlId>(notification.idFrom) == control::MediaList) {
        if (notification.code == LVN_COLUMNCLICK) {
            // The list view sends this notification as an NMLISTVIEW, whose first member is the
            // NMHDR, which makes the cast valid.
            SortBy(reinterpret_cast<const NMLISTVIEW&>(notification).iSubItem);
        } else if (notification.code == LVN_ITEMCHANGED) {
            UpdateMediaOkButton();
        } else if (notification.code == NM_DBLCLK && ListView_GetSelectedCount(item(control::MediaList)) != 0) {
            // Acts as a click on OK. It is posted, not sent, so that the dialog closes only after
            // the list view's own notification has returned. A double click beside the rows leaves
            // nothing selected and is ignored.
            PostMessageW(window(), WM_COMMAND, IDOK, 0);
        }
    }
    return CmProc::OnNotify(notification);
}

bool PCMediaLibrarySettingsProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control != control::MediaRefresh) return CmProc::OnDrawItem(control, draw);
    refreshButton_.Draw(draw);
    return true;
}

bool PCMediaLibrarySettingsProc::OnCommand(const Command& command) {
    if (command.is(control::MediaRefresh, BN_CLICKED)) Refresh();
    return CmProc::OnCommand(command);
}

// Null has two meanings, which `chosen` tells apart: false when no row is selected, true when the
// row for no medium is.
const PCMediaLibrarySettingsProc::LibraryMedium* PCMediaLibrarySettingsProc::selectedMedium(bool& chosen) const {
    const HWND list = item(control::MediaList);
    const int row = ListView_GetNextItem(list, -1, LVNI_SELECTED);
    chosen = row >= 0;
    if (!chosen) return nullptr;
    LVITEMW item{.mask = LVIF_PARAM, .iItem = row};
    ListView_GetItem(list, &item);
    // The upper bound keeps a key that media_ has no element for from being used as an index; it
    // is treated like the row for no medium.
    if (item.lParam == kNoMediumKey || static_cast<size_t>(item.lParam) > media_.size()) return nullptr;
    return &media_[static_cast<size_t>(item.lParam - 1)];
}

bool PCMediaLibrarySettingsProc::IsChoiceUsable(const DeviceMediaRow& row) const {
    const Role role = this->role();
    // Roles that are not checked against the job take any medium that the list offers.
    if (!IsCheckedAgainstJob(role)) return true;
    const WorkingSettingsRecord& record = settings();
    // The pages inside the cover have a stitching of their own only in a booklet that is both stitched and folded at
    // its centre; any other spine is asked of every medium as of the whole booklet.
    const bool stitchedAndFolded = record.layout.booklet.flags.has(BookletFlag::SaddleStitch) &&
                                   record.pdl.finishing.finisher.has(FinisherFlag::CenterFold);
    const SpineCheck spine = stitchedAndFolded && IsForInnerPages(record.source.selection, role)
                                 ? SpineCheck::InnerPages
                                 : SpineCheck::Whole;
    return CheckMediaRowForJob(device(), {record, record.pdl.finishing}, row, spine);
}

// Shown after the choice is stored and without effect on the result. The two class lists share no
// number, so at most one message appears.
void PCMediaLibrarySettingsProc::ShowHeavyPaperNotice(const DeviceMediaRow& row) const {
    if (!IsMediaLibraryCode(row.weight)) return;
    const uint32_t productClass = std::to_underlying(settings().productClass());
    if (std::ranges::count(kHeavyPaperClasses, productClass) != 0) ShowMessage(MessageId::HeavyPaperNotice);
    if (std::ranges::count(kHeavyPaperFinishingClasses, productClass) != 0) {
        ShowMessage(MessageId::HeavyPaperFinishingNotice);
    }
}

// OK: a medium that cannot carry the job is refused, and the dialog stays open. Either way the device options go back
// to what they were at the opening.
bool PCMediaLibrarySettingsProc::ValidateInput() {
    // The result is kept so that the options are restored on both outcomes before it is returned.
    const bool applied = ApplyChosenMedia();
    context().deviceOptions() = openingOptions_;
    return applied;
}

bool PCMediaLibrarySettingsProc::ApplyChosenMedia() {
    bool chosen = false;
    const LibraryMedium* medium = selectedMedium(chosen);
    if (!chosen) return false;
    // The row for no medium stores an empty choice and skips the checks, as there is no medium to
    // test.
    if (medium == nullptr) {
        StoreChoice({});
        return true;
    }
    if (!IsChoiceUsable(medium->row)) {
        ShowMessage(MessageId::MediaUnusable);
        // The refused row stays selected, so the user can pick another medium or cancel.
        UpdateMediaOkButton();
        return false;
    }
    if (role() != Role::TabPaperOfSource) StoreChoice(medium->row.key);
    ShowHeavyPaperNotice(medium->row);
    return true;
}

void PCMediaLibrarySettingsProc::Refresh() {
    // Without new information the list and its selection stay as they are.
    if (!RefreshPaperInformation(*this, true)) return;
    CollectMedia();
    // The selection is made afresh from the stored choice, so a row marked but not yet confirmed
    // is lost, and the OK button has to be updated.
    FillMediaList();
    UpdateMediaOkButton();
}

void PCMediaLibrarySettingsProc::DisableLockedControls() {
    CmProc::DisableLockedControls();
    // Runs after the base class, so that nothing there can enable the button again.
    if (context().printer().isPseudo()) Enable(control::MediaRefresh, false);
}

// --- The media library page of single-function devices

namespace {

/// A paper of the page, shown under one paper selection, and the role whose medium it shows.
struct SfpMediaGroup {
    // The group is visible only while the record holds this selection.
    PaperSelection selection;
    ControlId label;
    ControlId name;
    ControlId button;
    Role role;
};

// A button or name control belongs to one group, but a role occurs in several: OtherPages under
// all three selections, and the cover shares the FirstPage medium. Lookups by role therefore have
// to visit every group.
constexpr SfpMediaGroup kSfpGroups[] = {
    {PaperSelection::FirstAndLast, control::FirstPageTypeLabel, control::FirstPageMediaName,
     control::FirstPageMediaButton, Role::FirstPage},
    {PaperSelection::FirstAndLast, control::OtherPageTypeLabel, control::OtherPageMediaName,
     control::OtherPageMediaButton, Role::OtherPages},
    {PaperSelection::FirstAndLast, control::LastPageTypeLabel, control::LastPageMediaName, control::LastPageMediaButton,
     Role::LastPage},
    {PaperSelection::FirstSecondAndLast, control::FirstPage2ndTypeLabel, control::FirstPage2ndMediaName,
     control::FirstPage2ndMediaButton, Role::FirstPage},
    {PaperSelection::FirstSecondAndLast, control::SecondPage2ndTypeLabel, control::SecondPage2ndMediaName,
     control::SecondPage2ndMediaButton, Role::SecondPage},
    {PaperSelection::FirstSecondAndLast, control::OtherPage2ndTypeLabel, control::OtherPage2ndMediaName,
     control::OtherPage2ndMediaButton, Role::OtherPages},
    {PaperSelection::FirstSecondAndLast, control::LastPage2ndTypeLabel, control::LastPage2ndMediaName,
     control::LastPage2ndMediaButton, Role::LastPage},
    {PaperSelection::AddCover, control::CoverPageTypeLabel, control::CoverPageMediaName, control::CoverPageMediaButton,
     Role::FirstPage},
    {PaperSelection::AddCover, control::OtherPageCoverTypeLabel, control::OtherPageCoverMediaName,
     control::OtherPageCoverMediaButton, Role::OtherPages},
};

}  // namespace

void PCSFPMediaLibraryProc::OnInitDialog() {
    // Cleared before UpdateSFPMediaControls asks for the names, so that opening the page raises no
    // message about a medium stored earlier.
    justChosen_ = false;
    CmProc::OnInitDialog();
    // The rows of each paper selection share their places; the selection with fewer rows closes up.
    KeepGapsClosedAbove(control::RestoreDefaults);
    UpdateSFPMediaControls();
    // A name may be longer than its text has room for.
    for (const SfpMediaGroup& group : kSfpGroups) {
        tooltip().AddTool({.kind = ToolKind::Label, .control = group.name, .makeText = GetOwnTipText});
    }
}

bool PCSFPMediaLibraryProc::IsMessageHandled(const Command& command) const {
    // The name texts only display and carry tooltips, so their commands are reported as not
    // handled.
    const bool nameText = std::ranges::find(kSfpGroups, command.control, &SfpMediaGroup::name) != std::end(kSfpGroups);
    return !nameText && CmProc::IsMessageHandled(command);
}

void PCSFPMediaLibraryProc::UpdateSFPMediaControls() {
    const PaperSelection selection = settings().source.selection;
    for (const SfpMediaGroup& group : kSfpGroups) {
        const bool shown = group.selection == selection;
        // Names are fetched for visible groups only; a hidden one gets its text when its selection
        // comes up.
        if (shown) SetText(group.name, GetTargetMediaName(group.role));
        for (const ControlId control : {group.label, group.name, group.button}) Show(control, shown);
    }
    tooltip().HideTip();
    // The rest applies to users who may not change the settings.
    if (!context().userData().isReadOnly() && context().hasPermission()) return;
    for (const SfpMediaGroup& group : kSfpGroups) {
        Enable(group.label, false);
        Enable(group.name, false);
    }
    Enable(control::RestoreDefaults, false);
}

void PCSFPMediaLibraryProc::SFPMediaLibraryButtonTexts(ControlId button) {
    const auto pressed = std::ranges::find(kSfpGroups, button, &SfpMediaGroup::button);
    if (pressed == std::end(kSfpGroups)) return;
    // Asked for once, before the loop: the first request after a choice may show a message and
    // uses up justChosen_.
    const std::wstring name = GetTargetMediaName(pressed->role);
    for (const SfpMediaGroup& group : kSfpGroups) {
        if (group.role == pressed->role) SetText(group.name, name);
    }
}

std::wstring PCSFPMediaLibraryProc::GetTargetMediaName(MediaLibraryRole role) {
    const MediaChoice* stored = FindRoleMedium(settings().pdl.paper, role);
    // A role without a field in the record is shown as the printer's default.
    const MediaChoice medium = stored != nullptr ? *stored : MediaChoice{};
    // The name asked for first after a choice is that of the medium chosen, the printer's default too: only that one
    // is checked, so that a paper chosen before is not taken for it.
    if (std::exchange(justChosen_, false) && !IsMediumFitForSheet(context(), settings(), medium)) {
        ShowMessage(MessageId::MediaNotInSource);
    }
    if (medium == MediaChoice{}) return context().text(text::MediaPrinterDefault);
    return MediaCatalog(context()).GetBrandMediaDisplayName(medium);
}

void PCSFPMediaLibraryProc::RestoreDefaultMedia() const {
    // A copy of its own, so that FindRoleMedium can point into it while the driver's defaults stay
    // untouched.
    PdlPaperSettings defaults = context().defaultSettings().pdl.paper;
    for (const SfpMediaGroup& group : kSfpGroups) {
        // Only the roles visible now are reset. Under AddCover these are the first and the other
        // pages; a medium for the last page keeps its value.
        if (group.selection != settings().source.selection) continue;
        MediaChoice* target = FindRoleMedium(settings().pdl.paper, group.role);
        const MediaChoice* initial = FindRoleMedium(defaults, group.role);
        if (target != nullptr && initial != nullptr) *target = *initial;
    }
}

bool PCSFPMediaLibraryProc::OnCommand(const Command& command) {
    bool changed = false;
    const auto pressed = std::ranges::find(kSfpGroups, command.control, &SfpMediaGroup::button);
    if (pressed != std::end(kSfpGroups) && command.code == BN_CLICKED) {
        // Has to come before RunSubDialog, because the library takes its role, and with it the
        // field to write, from the catalog.
        MediaCatalog(context()).SetRole(pressed->role);
        tooltip().HideTip();
        if (RunSubDialog(DialogId::MediaLibrary).result == IDOK) {
            // Set before the texts are updated, since the name request made there is the one that
            // checks the new medium.
            justChosen_ = true;
            SFPMediaLibraryButtonTexts(command.control);
            changed = true;
        }
    }
    if (command.is(control::RestoreDefaults, BN_CLICKED)) {
        RestoreDefaultMedia();
        changed = true;
    }
    // The base class is called on the left of ||, so it sees the command even when something has
    // already changed.
    changed = CmProc::OnCommand(command) || changed;
    // Comes after the base class, which may have changed the record. The check of a new medium is
    // used up by now, so these name requests do not repeat its message.
    UpdateSFPMediaControls();
    return changed;
}

}  // namespace velmo
