// The group of the dialog of inserted sheets: what is inserted, where it comes from and on which sides it is printed.
// The pages themselves are listed by the dialog; the table is kept in the record.

#include <algorithm>

#include "context/messages/PCMessage.h"
#include "device/media/MediaNames.h"
#include "device/media/PaperTypes.h"
#include "device/source/PaperSourceList.h"
#include "device/source/PaperSourceTable.h"
#include "ids/MediaAttributes.h"
#include "ids/PaperDialogs.h"
#include "ids/SettingPages.h"
#include "settings/commands/topics/PageTable.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/items/ChoiceTables.h"
#include "settings/items/source/InsertSheetRules.h"
#include "settings/rows/InserterRows.h"
#include "settings/rows/SourceRows.h"

namespace velmo {
namespace {

constexpr auto kDefaultKind = InsertKind{3};  // the job inserts nothing

InsertKind KindOf(Flags<InsertFlag> inserts) {
    if (inserts.has(InsertFlag::Sheets)) return InsertKind::Sheet;
    if (inserts.has(InsertFlag::Chapters)) return InsertKind::Chapter;
    if (inserts.has(InsertFlag::Tabs)) return InsertKind::Tab;
    return kDefaultKind;
}

InsertKind KindOfWord(std::string_view word) {
    if (word == "INDEXPAPER") return InsertKind::Tab;
    if (word == "CHAPTERPAPER") return InsertKind::Chapter;
    return InsertKind::Sheet;
}

/// Sets the one bit of `kind`, unless it is set already.
void StoreKind(Flags<InsertFlag>& inserts, InsertKind kind) {
    constexpr InsertFlag kBits[] = {InsertFlag::Sheets, InsertFlag::Chapters, InsertFlag::Tabs};
    const auto index = std::to_underlying(kind);
    if (index >= std::size(kBits)) {
        inserts.Clear(kInsertKinds);
        return;
    }
    if (inserts.has(kBits[index])) return;
    inserts.Clear(kInsertKinds);
    inserts.Set(kBits[index]);
}

bool IsTabMediumOn(const DeviceRecord& device, MediaId tab) {
    return GetPaperTypeStatus(device, tab) && GetPaperTypeValue(device, tab);
}

/// The tab paper that a tab kind of the rules stands for; the first kind when there is no such row.
MediaId TabMediumOfWord(const CmSvConflict& manager, std::string_view word) {
    const auto* kinds = manager.Find<CmSvMulti>(SettingId::IndexPaperType);
    const OptionRow* row = kinds ? kinds->findByKeyword(word) : nullptr;
    if (!row) return MediaId::Tab2;
    return TabMediumOf({BrandId::BuiltIn, row->value.as<MediaId>()}).media;
}

/// The source that a source word of the rules names; the first drawer when it names none.
PaperSource SourceOfWord(const CmSvConflict& manager, std::string_view word) {
    const auto* sources = manager.Find<CmSvMulti>(SettingId::InsertSheetSource);
    const OptionRow* row = sources ? sources->findByKeyword(word) : nullptr;
    return row ? row->value.as<PaperSource>() : PaperSource::Drawer1;
}

bool IsPerfectBound(const WorkingSettingsRecord& record) {
    return record.pdl.finishing.output.has(OutputFlag::PerfectBinding);
}

// --- What is inserted

constexpr Option kKinds[] = {
    {"INSERTIONPAPER", InsertKind::Sheet, text::InsertKindSheet},
    {"CHAPTERPAPER", InsertKind::Chapter, text::InsertKindChapter},
    {"INDEXPAPER", InsertKind::Tab, text::MediaKindTab},
    {.keyword = "DEFAULT", .value = kDefaultKind, .offered = false},  // without a text of its own, never in the list
};

RecordValue ReadKind(DriverContext&, const WorkingSettingsRecord& record) {
    return KindOf(record.pdl.paper.inserts);
}

void WriteKind(DriverContext&, WorkingSettingsRecord& record, RecordValue value) {
    StoreKind(record.pdl.paper.inserts, value.as<InsertKind>());
}

class InsertKindChoice final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    bool DoAction(const RuleAction& action, TaggedValue&) override {
        const DeviceRecord& device = context().device();
        if (action.is("CHECK_TABPAPER")) return CanFeedTabPaper(action);
        for (size_t kind = 0; kind < std::size(kTabMedia); ++kind) {
            if (action.is(kTabQuestions[kind])) return IsTabMediumOn(device, kTabMedia[kind]);
        }
        if (action.is("INIT_INSERTLIST")) return ResetList(action);
        if (action.is("REFRESH_TABPAPERLIST")) {
            if (action.size() < 3) return false;
            PageTable(context().settings().pdl.paper)
                .SetTabPaper(SourceOfWord(manager(), action[2]),
                             {BrandId::BuiltIn, TabMediumOfWord(manager(), action[1])});
            return true;
        }
        return false;
    }

private:
    static constexpr const char* kTabQuestions[] = {"CHECK_TABPAPER1", "CHECK_TABPAPER2", "CHECK_TABPAPER3",
                                                    "CHECK_TABPAPER4"};

    /// With a source and a tab kind: whether that source takes that tab paper. Without: whether any source does.
    bool CanFeedTabPaper(const RuleAction& action) const {
        const DeviceRecord& device = context().device();
        if (action.size() == 3) {
            return IsMediaAllowedInSource(device, SourceOfWord(manager(), action[1]),
                                          TabMediumOfWord(manager(), action[2]));
        }
        if (std::ranges::none_of(kTabMedia, [&](MediaId tab) { return IsTabMediumOn(device, tab); })) return false;
        for (const PaperSourceInfo& info : context().core().paperSources()) {
            if (info.source != PaperSource::ByPaperType && info.source != PaperSource::Auto &&
                IsTabPaperInSource(device, info.source)) {
                return true;
            }
        }
        const bool perfectBinding = IsPerfectBound(context().settings());
        const auto serves = [&](PaperSource tray) {
            return (perfectBinding || IsInserterSourceAvailable(device, tray, InserterUse::Sheets, false)) &&
                   IsTabPaperAllowedForInserter(device, tray);
        };
        if (device.feed.folderInserter.isFitted() && serves(FolderInserterRow().source)) return true;
        return std::ranges::any_of(GetInserterTrayRows(device, perfectBinding),
                                   [&](const InserterRow& tray) { return serves(tray.source); });
    }

    /// Empties the table. For tab paper it notes which tab paper the source holds; for other kinds, that none does.
    bool ResetList(const RuleAction& action) const {
        PdlPaperSettings& paper = context().settings().pdl.paper;
        const size_t used = std::min<size_t>(paper.insertSheetCount, kMaxInsertSheets);
        for (InsertSheetEntry& entry : std::span(paper.insertSheets).first(used)) {
            entry = {
                .page = 0, .sourceIndex = entry.sourceIndex, .printSide = PrintSide::None, .kind = InsertKind::Sheet};
        }
        paper.insertSheetCount = 0;
        if (action.size() < 4) return true;

        if (KindOfWord(action[1]) != InsertKind::Tab) {
            paper.tabSourceMedia.fill(MediaId::Tab);
            paper.tabSourceBrands.fill(BrandId::BuiltIn);
            return true;
        }
        const PaperSource source = SourceOfWord(manager(), action[2]);
        const MediaId medium = TabMediumOfWord(manager(), action[3]);
        // An empty first slot takes the source; else the slot that holds it is updated. A new source is listed only
        // in a list whose first slot is free.
        auto* slot = paper.tabSources[0] == PaperSource::None ? paper.tabSources.begin()
                                                              : std::ranges::find(paper.tabSources, source);
        if (slot == paper.tabSources.end()) return true;
        const auto index = static_cast<size_t>(slot - paper.tabSources.begin());
        paper.tabSources[index] = source;
        paper.tabSourceMedia[index] = medium;
        paper.tabSourceBrands[index] = BrandId::BuiltIn;
        return true;
    }
};

// --- Where the sheets come from

/// The source of every sheet, kept in the first entry while the list is empty.
class InsertSourceChoice final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    /// A record that names more than one kind lists the sources of the rarer one.
    void Initialize(const WorkingSettingsRecord& record) override {
        const Flags<InsertFlag> inserts = record.pdl.paper.inserts;
        kind_ = inserts.has(InsertFlag::Tabs)       ? InsertKind::Tab
                : inserts.has(InsertFlag::Chapters) ? InsertKind::Chapter
                                                    : InsertKind::Sheet;
        SetOptions(BuildInsertionSourceRows(context(), kind_, IsPerfectBound(record)));
    }

    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        const PaperSource stored = GetSourceIdByIndex(record.pdl.paper.insertSheets[0].sourceIndex);
        if (SelectValue(stored)) return true;

        // The rows may be those of another kind of sheet. Listing them anew is no change of the user's.
        if (const auto* kinds = manager().Find<CmSvMulti>(SettingId::InsertSheet)) {
            kind_ = KindOfWord(kinds->current().keyword);
            SetOptions(rowsFor(kind_), Reselect::ByKeyword);
        }
        if (SelectValue(stored)) return true;

        SelectIndex(0);
        if (record.pdl.paper.insertSheetCount > 0 || !hasValue()) return true;
        SelectValue(PaperSource::Drawer1);
        context().settings().pdl.paper.insertSheets[0].sourceIndex = SourceIndexOf(current());
        return true;
    }

    /// Without rows there is no source to store, and the first entry keeps its own.
    void StoreToRecord(WorkingSettingsRecord& record) override {
        if (record.pdl.paper.insertSheetCount == 0 && hasValue()) {
            record.pdl.paper.insertSheets[0].sourceIndex = SourceIndexOf(current());
        }
    }

    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        if (!context().core().driverData()) return false;
        if (action.is("INIT")) {
            MarkChanged();
            return true;
        }
        if (action.is("REFRESH")) return Refresh(action, result);
        if (action.is("CHANGETABPAPER")) return AnswerTabKind(action, result);
        const bool check = action.is("CHECKPAPER");
        const bool change = action.is("CHANGEPAPER");
        if (check || change) return AnswerSourceFor(action, result, change);
        if (action.is("GETINIT_VALUE")) return AnswerInitialSource(action, result);
        return false;
    }

    // Other programs name a source that holds tab paper, and thereby ask for tab sheets from it.

    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (!buffer || !context().core().driverData()) return SdkResult::Failed;
        const PaperSource source = GetSourceIdByIndex(context().settings().pdl.paper.insertSheets[0].sourceIndex);
        const OptionRow* row = findByValue(source);
        if (!row || IsInserterSource(source)) return SdkResult::Unsupported;
        Select(row);  // the list follows the entry that the program was told of
        return buffer.Write(std::to_underlying(source));
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        const auto wanted = buffer.Read();
        if (!wanted) return SdkResult::Failed;
        if (!context().core().driverData()) return SdkResult::Failed;
        const auto source = static_cast<PaperSource>(*wanted);
        if (*wanted > UINT16_MAX || !IsTabPaperInSource(context().device(), source)) return SdkResult::Unsupported;
        const OptionRow* row = findByValue(source);
        if (!row) return SdkResult::Unsupported;
        if (!row->enabled || !row->shown) return SdkResult::Disabled;

        WorkingSettingsRecord& settings = context().settings();
        if (std::exchange(settings.source.selection, PaperSelection::InsertSheets) != PaperSelection::InsertSheets) {
            manager().LoadItemsFromRecord(settings, {SettingId::PaperSelection});
        }
        PdlPaperSettings& paper = settings.pdl.paper;
        const bool tabs = paper.insertSheets[0].kind == InsertKind::Tab;
        for (InsertSheetEntry& entry : paper.insertSheets) {
            if (!tabs) {
                entry.kind = InsertKind::Tab;
                entry.printSide = PrintSide::Front;
            }
            entry.sourceIndex = static_cast<uint8_t>(GetSourceIndexById(source));
        }
        StoreKind(paper.inserts, InsertKind::Tab);
        Select(row);
        return SdkResult::Ok;
    }

private:
    static uint8_t SourceIndexOf(const OptionRow& row) {
        return static_cast<uint8_t>(GetSourceIndexById(row.value.as<PaperSource>()));
    }

    std::vector<OptionRow> rowsFor(InsertKind kind) const {
        return BuildInsertionSourceRows(context(), kind, IsPerfectBound(context().settings()));
    }

    /// Lists the sources of another kind of sheet, and keeps the chosen one where it is still listed.
    bool Refresh(const RuleAction& action, TaggedValue& result) {
        if (action.size() < 2) return false;
        kind_ = KindOfWord(action[1]);
        result = RefillOptions(rowsFor(kind_), Reselect::ByKeyword);
        MarkForRedraw();
        return hasValue();
    }

    /// The tab kind that the table notes for the source; none while a tab paper of the media library is chosen.
    bool AnswerTabKind(const RuleAction& action, TaggedValue& result) {
        if (action.size() < 2) return false;
        const PdlPaperSettings& paper = context().settings().pdl.paper;
        const auto* kinds = manager().Find<CmSvMulti>(SettingId::IndexPaperType);
        if (!paper.tabMedia.isBuiltIn() || !kinds || kinds->options().empty()) return false;

        const OptionRow* sourceRow = findByKeyword(action[1]);
        const PaperSource source = sourceRow ? sourceRow->value.as<PaperSource>() : PaperSource::None;
        const auto medium = PageTable(context().settings().pdl.paper).FindTabPaper(source);
        const MediaChoice stored = StoredTabMedium({BrandId::BuiltIn, medium ? medium->media : MediaId::Tab});
        const OptionRow* kind = kinds->findByValue(stored.media);
        if (!kind) return false;
        result = TextResult(kind->keyword);
        return true;
    }

    /// The source for the paper of the inserted sheets; `change` searches anew, else the chosen one is kept where it
    /// takes the paper. The first entry notes the source found, even when the list lacks it.
    bool AnswerSourceFor(const RuleAction& action, TaggedValue& result, bool change) {
        if (action.size() < 2) return false;
        WorkingSettingsRecord& settings = context().settings();
        PdlPaperSettings& paper = settings.pdl.paper;
        if (paper.inserts.has(InsertFlag::Tabs)) return false;
        if (paper.inserts.word() == 0) {
            paper.inserts = InsertFlag::Sheets;
            manager().LoadItemsFromRecord(settings, {SettingId::InsertSheet});
        }
        const InsertSheetEntry& first = paper.insertSheets[0];
        const PaperSource start = first.kind == InsertKind::Sheet || first.kind == InsertKind::Chapter
                                      ? GetSourceIdByIndex(first.sourceIndex)
                                      : PaperSource::None;
        const PaperSource source = ChooseSourceFor(context(), ReadWantedPaper(context(), action[1]), start, change);
        paper.insertSheets[0].sourceIndex = static_cast<uint8_t>(GetSourceIndexById(source));

        const OptionRow* row = FindFeedingRow(*this, source);
        if (!row) return false;
        Select(row);
        result = keywordResult();
        return true;
    }

    /// The same for a list that is being set up, without writing anything.
    bool AnswerInitialSource(const RuleAction& action, TaggedValue& result) {
        const PdlPaperSettings& paper = context().settings().pdl.paper;
        if (paper.inserts.has(InsertFlag::Tabs)) {
            if (options().empty()) return false;
            result = TextResult(options().front().keyword);
            return true;
        }
        if (action.size() < 2) return false;
        const InsertKind kind = paper.insertSheets[0].kind;
        const PaperSource start =
            kind == InsertKind::Sheet || kind == InsertKind::Chapter ? PaperSource::Drawer1 : PaperSource::None;
        const PaperSource source = ChooseSourceFor(context(), ReadWantedPaper(context(), action[1]), start, false);
        const OptionRow* row = FindFeedingRow(*this, source);
        if (!row) return false;
        result = TextResult(row->keyword);
        return true;
    }

    InsertKind kind_ = InsertKind::Sheet;
};

// --- On which sides they are printed

constexpr Option kSides[] = {
    PrintSideOption("NONE", PrintSide::None, text::InsertNotPrinted),
    PrintSideOption("FRONT", PrintSide::Front, text::PrintedFront),
    PrintSideOption("BACK", PrintSide::Back, text::PrintedBack),
    PrintSideOption("BOTH", PrintSide::Both, text::PrintedBothSides),
};

RecordValue ReadSide(DriverContext&, const WorkingSettingsRecord& record) {
    return record.pdl.paper.insertSheets[0].printSide;
}

void WriteSide(DriverContext&, WorkingSettingsRecord& record, RecordValue value) {
    if (record.pdl.paper.insertSheetCount == 0) record.pdl.paper.insertSheets[0].printSide = value.as<PrintSide>();
}

class InsertSideChoice final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    /// A sheet printed on both sides cannot follow a front cover that is printed on both sides too; asked again
    /// whenever the side is chosen, also when it stays as it was.
    bool ReadControl(HWND dialog, ControlId control) override {
        const bool changedValue = CmSvComboBox::ReadControl(dialog, control);
        if (collidesWithCover()) {
            ShowMessage(context(), dialog, MessageId::SheetCollidesWithCover);
            SelectIndex(0);
            UpdateControl(dialog, Refresh::Change);
        }
        return changedValue;
    }

    bool DoAction(const RuleAction&, TaggedValue&) override {
        MarkChanged();
        return true;
    }

private:
    bool collidesWithCover() const {
        const DriverDataRecord* driverData = context().core().driverData();
        const PdlPaperSettings& paper = context().settings().pdl.paper;
        return driverData && driverData->pdl.code != PdlCode::PostScript3 &&
               !GetInsertModes(context().device()).pageOne && current().value == PrintSide::Both &&
               paper.inserts.has(InsertFlag::Sheets) && paper.frontCoverSide == std::to_underlying(PrintSide::Both) &&
               paper.insertSheets[0].page == 2;
    }
};

// --- The kind of tab paper

constexpr Option kTabKinds[] = {
    {"INDEXTAB_1", MediaId{1}, text::TabKind1, 0},
    {"INDEXTAB_2", MediaId{2}, text::TabKind2, 1},
    {"INDEXTAB_3", MediaId{3}, text::TabKind3, 2},
    {"INDEXTAB_4", MediaId{4}, text::TabKind4, 3},
};

/// The kinds of tab paper, each named as the media library names its paper.
class TabKindChoice final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void Initialize(const WorkingSettingsRecord& /*record*/) override {
        std::vector<OptionRow> rows = MakeRows(kTabKinds);
        const auto& library = context().driverData().media.entries;
        for (OptionRow& row : rows) {
            const MediaId tab = TabPaperOfKind(static_cast<uint32_t>(row.value.number()));
            const auto entry = std::ranges::find_if(
                library, [&](const MediaEntry& named) { return named.value == tab && !named.name.empty(); });
            // A kind that the library does not list keeps its own text.
            if (entry == library.end()) continue;
            row.displayText = GetMediaDisplayName(context().resources(), context().device(), tab, entry->name);
        }
        SetOptions(std::move(rows));
    }
};

constexpr ItemDescriptor PCSvCB_InsertingSheet{.kind = Kind<InsertKindChoice>,
                                               .key = "Chapter$InsertSheet",
                                               .id = SettingId::InsertSheet,
                                               .control = control::InsertKind,
                                               .related = {control::InsertKindLabel},
                                               .options = kKinds,
                                               .binding = RecordBinding(ReadKind, WriteKind)};

constexpr ItemDescriptor PCSvPB_TabPaperDetails{.kind = Kind<CmSvPushButton>,
                                                .key = "Chapter$TabPaperDetails",
                                                .id = SettingId::TabPaperDetailsButton,
                                                .control = control::TabPaperDetailsButton,
                                                .related = {control::TabPaperFrame, control::TabPaperNameLabel,
                                                            control::TabPaperName, control::TabPaperLibraryButton}};

constexpr ItemDescriptor PCSvCB_PaperSource{.kind = Kind<InsertSourceChoice>,
                                            .key = "Chapter$PaperSource",
                                            .id = SettingId::InsertSheetSource,
                                            .control = control::InsertSource,
                                            .related = {control::InsertSourceLabel},
                                            .command = {.functions = {SdkFunctionId::InsertSheetSource}}};

constexpr ItemDescriptor PCSvCB_PrintSide{.kind = Kind<InsertSideChoice>,
                                          .key = "Chapter$PrintSide",
                                          .id = SettingId::InsertSheetPrintSide,
                                          .control = control::InsertSide,
                                          .related = {control::InsertSideLabel},
                                          .options = kSides,
                                          .look = kPrintSideLook,
                                          .binding = RecordBinding(ReadSide, WriteSide)};

constexpr ItemDescriptor PCSvCB_IndexPaperType{.kind = Kind<TabKindChoice>,
                                               .key = "Chapter$IndexPaperType",
                                               .id = SettingId::IndexPaperType,
                                               .control = control::TabKind,
                                               .options = kTabKinds,
                                               .binding = BIND_SETTING(pdl.paper.tabMedia.media)};

constexpr auto PCSvPB_ChapterOK = PushButton("Chap$OK", SettingId::InsertSheetOk, control::Ok);

}  // namespace

void BuildInsertingSheetGroup(CmSvGroup& group) {
    group.Add(PCSvCB_InsertingSheet, PCSvPB_TabPaperDetails, PCSvCB_PaperSource, PCSvCB_PrintSide,
              PCSvCB_IndexPaperType, PCSvPB_ChapterOK);
}

}  // namespace velmo
