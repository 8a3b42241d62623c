/*
 * Describes and drives the controls that decide how paper is chosen: the selection box, the choice
 * between source and type, four check boxes and the Restore Defaults button in two forms. The
 * descriptors at the end tie a class, a key and a control to a place in the settings record, and
 * the page and the SDK commands both work through them. The selection box leads: storing it first
 * fits covers and inserted sheets to the new selection, and setting it by command goes on to the
 * source lists that belong to it. The method buttons and the carbon copy box read the same working
 * record, so the order in which flags, sources and media are written matters.
 */
#include "settings/items/source/PaperSelectionItems.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/datafile/DriverDataRecord.h"
#include "device/source/PaperSourceInfoList.h"
#include "device/validation/Validation.h"
#include "ids/PaperSource.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/items/source/PaperTypeItems.h"
#include "settings/items/source/SourceListItems.h"

namespace velmo {
namespace {

// Covers and BodyIsTabPaper are left out on purpose of this group: the selections treat them
// differently, so FitInserts names them separately where they have to go.
constexpr Flags<InsertFlag> kInsertions{InsertFlag::Sheets, InsertFlag::Chapters, InsertFlag::Tabs};

constexpr Option Selection(const char* keyword, PaperSelection value, StringId text, uint32_t sdkValue, IconId normal,
                           IconId disabled) {
    return {
        .keyword = keyword, .value = value, .text = text, .sdkValue = sdkValue, .pictures = Icons(normal, disabled)};
}

// These three values have names because code below tests or falls back on them; 1, 2 and 3 occur
// in the table alone.
constexpr uint32_t kSdkAllPages = 0;
constexpr uint32_t kSdkTransparency = 4;
constexpr uint32_t kSdkInsertSheets = 5;

// The SDK value does not follow the row order: INSERTSHEET is the fifth row with 5, TRANSPARENCY
// the sixth with 4. Look rows up by value, never by index.
constexpr Option kSelections[] = {
    Selection("ALLPAGES", PaperSelection::AllPages, text::SelectionAllPages, kSdkAllPages, icon::SelectionAllPages,
              icon::SelectionAllPagesDisabled),
    Selection("FIRSTLAST", PaperSelection::FirstAndLast, text::SelectionFirstAndLast, 1, icon::SelectionFirstAndLast,
              icon::SelectionFirstAndLastDisabled),
    Selection("FIRST2NDLAST", PaperSelection::FirstSecondAndLast, text::SelectionFirstSecondAndLast, 2,
              icon::SelectionFirstSecondAndLast, icon::SelectionFirstSecondAndLastDisabled),
    Selection("ADDCOVER", PaperSelection::AddCover, text::SelectionAddCover, 3, icon::SelectionAddCover,
              icon::SelectionAddCoverDisabled),
    Selection("INSERTSHEET", PaperSelection::InsertSheets, text::SelectionInsertSheets, kSdkInsertSheets,
              icon::SelectionInsertSheets, icon::SelectionInsertSheetsDisabled),
    Selection("TRANSPARENCY", PaperSelection::Transparency, text::SelectionTransparency, kSdkTransparency,
              icon::SelectionTransparency, icon::SelectionTransparencyDisabled),
};

/// One of the sources that the command exchanges under a selection: its list, and its place in the value.
struct CommandSource {
    PaperSelection selection;
    SettingId list;
    // In bytes from the start of PaperSelectionValue, so that a buffer can be read or written at
    // one source without touching the others.
    size_t offset;
};

// With the 4-byte mode in front and 2 bytes a source, these come to 4, 6, 8 and 10, and the
// interleaf to 12. They are part of the layout callers use.
constexpr size_t kFirst = offsetof(PaperSelectionValue, firstPage);
constexpr size_t kSecond = offsetof(PaperSelectionValue, secondPage);
constexpr size_t kOther = offsetof(PaperSelectionValue, otherPages);
constexpr size_t kLast = offsetof(PaperSelectionValue, lastPage);

// A selection has one row for each source it exchanges, and ForEachSource visits them in this
// order. Mode 1, for example, uses the first, other and last page, so whatever a caller puts in
// secondPage is ignored. A new selection without rows here would exchange its mode alone.
constexpr CommandSource kCommandSources[] = {
    {PaperSelection::AllPages, SettingId::AllPagesSource, kOther},
    {PaperSelection::FirstAndLast, SettingId::FirstPageSource, kFirst},
    {PaperSelection::FirstAndLast, SettingId::OtherPageSource, kOther},
    {PaperSelection::FirstAndLast, SettingId::LastPageSource, kLast},
    {PaperSelection::FirstSecondAndLast, SettingId::FirstPage2ndSource, kFirst},
    {PaperSelection::FirstSecondAndLast, SettingId::SecondPage2ndSource, kSecond},
    {PaperSelection::FirstSecondAndLast, SettingId::OtherPage2ndSource, kOther},
    {PaperSelection::FirstSecondAndLast, SettingId::LastPage2ndSource, kLast},
    {PaperSelection::AddCover, SettingId::CoverPageSource, kFirst},
    {PaperSelection::AddCover, SettingId::OtherPageCoverSource, kOther},
    {PaperSelection::InsertSheets, SettingId::TextPaperSource, kOther},
    {PaperSelection::Transparency, SettingId::InterleafSource, offsetof(PaperSelectionValue, interleaf)},
};

// Adds to the combo box what depends on the selection as a whole: the inserts that may accompany
// it, and a command that carries the mode together with its sources.
class PaperSelectionBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // The inserts are fitted before the cover and insert sheet items load from the record; the
    // other way round, those items would go on showing covers or sheets that have just been
    // dropped.
    void StoreToRecord(WorkingSettingsRecord& record) override {
        FitInserts(record);
        manager().LoadItemsFromRecord(record, {SettingId::CoverSettings, SettingId::InsertSheet});
        CmSvComboBox::StoreToRecord(record);
    }

    // The answer is the return value alone, and the tagged value stays untouched. An action of
    // another name gets false.
    bool DoAction(const RuleAction& action, TaggedValue&) override {
        return action.is("TRANSPARENCY") && context().device().enabledMedia.has(MediaId::Transparency);
    }

    // Writes the sources of the current selection, then the mode at the start of the buffer. A
    // list without a value is passed over, which leaves the caller's bytes at that place as they
    // were.
    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        ForEachSource(current(), [&](const CmSvMulti& list, size_t offset) {
            if (list.hasValue()) buffer.from(offset).Write<PaperSource>(list.current().value.as<PaperSource>());
        });
        return buffer.Write(current().sdkValue.value_or(kSdkAllPages));
    }

    // Works in two passes: first the mode and all its sources are checked, then they are applied.
    // A source that a list does not have is thus refused before the selection has moved.
    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        // Taken before anything is selected, because committing changes the working settings that
        // the comparison at the end reads.
        const PaperSelection before = context().settings().source.selection;
        const auto mode = buffer.Read();
        if (!mode) return SdkResult::Failed;
        // A mode the device lacks and a number no row carries both end as a null row, and so as
        // Unsupported; a known row that is switched off at the moment gives Disabled instead.
        const OptionRow* row = DeviceHasMode(*mode) ? findBySdkValue(*mode) : nullptr;
        if (!row) return SdkResult::Unsupported;
        if (!row->enabled) return SdkResult::Disabled;

        // A source that cannot be read from the buffer counts as None, which passes the check
        // below only if the list itself has a None row.
        const auto sourceAt = [buffer](size_t offset) {
            return buffer.from(offset).Read<PaperSource>().value_or(PaperSource::None);
        };
        // The lists checked are those of the requested row, not of the current one. A list the
        // manager does not have is not visited and so cannot cause a refusal.
        bool listed = true;
        ForEachSource(*row,
                      [&](CmSvMulti& list, size_t offset) { listed &= list.findByValue(sourceAt(offset)) != nullptr; });
        if (!listed) return SdkResult::Unsupported;

        // The selection comes first, so that the rules have opened its lists when they see the sources.
        Select(row);
        manager().CommitItemChange(*this);
        // Asks for current() again rather than using the requested row, so that the sources go to
        // the lists of whatever selection stands after the commit.
        ForEachSource(current(), [&](CmSvMulti& list, size_t offset) {
            // Returns from the lambda only: a list that no longer takes the source after the rules
            // have run is skipped, the remaining ones are still set, and the command reports Ok.
            if (!list.SelectValue(sourceAt(offset))) return;
            manager().CommitItemChange(list);
            list.MarkForRedraw();
        });
        // Compares the record, not the requested mode, so selecting what was already selected
        // leaves the paper types alone.
        if (context().settings().source.selection != before) FitMediaToSelection(manager());
        return SdkResult::Ok;
    }

    // Goes through SetValue, so the same refusals apply, and a default source missing from the
    // all-pages list gives Unsupported. The sources not named here are zero, which does no harm
    // since mode 0 reads otherPages only.
    SdkResult SetDefault(SdkFunctionId function, SdkBuffer) override {
        PaperSelectionValue value{.mode = kSdkAllPages, .otherPages = context().defaultSettings().defaultSource()};
        return SetValue(function, SdkBuffer::Of(value));
    }

private:
    // Judges the two modes that depend on a device feature and lets the rest through, even a
    // number such as 9; the lookup by SDK value that follows has to turn that away.
    bool DeviceHasMode(uint32_t mode) const {
        if (mode == kSdkInsertSheets) return context().has(FeatureId::InsertedSheets);
        return mode != kSdkTransparency || !context().has(FeatureId::NoTransparencyInterleaving);
    }

    // Passes on the lists that belong to the row's selection and that the manager finds, each with
    // its offset, so visitors need no null check.
    template <class Visit>
    void ForEachSource(const OptionRow& row, Visit visit) const {
        const RecordValue selection = row.value;
        for (const CommandSource& source : kCommandSources) {
            auto* list = selection == source.selection ? manager().Find<CmSvMulti>(source.list) : nullptr;
            if (list) visit(*list, source.offset);
        }
    }

    /// Drops the covers and inserted sheets that do not go with the selection.
    void FitInserts(WorkingSettingsRecord& record) const {
        Flags<InsertFlag>& inserts = record.pdl.paper.inserts;
        // Covers have to be cleared here because the AllPages and InsertSheets cases below leave
        // them alone.
        if (record.job.operation == JobOperation::Store && context().has(FeatureId::SingleBox)) {
            inserts.Clear(kInsertions | Flags{InsertFlag::FrontCover, InsertFlag::BackCover});
        }

        // Goes by the selected row and not by the record's selection, since StoreToRecord calls
        // this before the base class stores the row.
        switch (current().value.as<PaperSelection>()) {
        case PaperSelection::AllPages: NoteTabPaperBody(context(), record.pdl.paper); break;
        case PaperSelection::InsertSheets:
            inserts.Clear(InsertFlag::BodyIsTabPaper);
            // Keeps the selection from standing without an insertion: a record that arrives here
            // with no inserts leaves with Sheets.
            if (!inserts.has(kInsertions)) inserts.Set(InsertFlag::Sheets);
            break;
        case PaperSelection::Transparency: inserts = {}; break;
        // Takes in FirstAndLast, FirstSecondAndLast and AddCover. Inserted sheets go in each case;
        // covers stay only on a device that allows them beside a paper selection.
        default:
            inserts.Clear(kInsertions | InsertFlag::BodyIsTabPaper);
            if (!context().has(FeatureId::CoversWithPaperSelection)) inserts = {};
        }
    }
};

enum class PaperMethod { BySource, ByType };

// Each row names its own button, which is why the descriptor of this item has no control of its
// own.
constexpr Option kPaperMethods[] = {
    {.keyword = "PAPERSELECTION", .value = PaperMethod::BySource, .sdkValue = 0, .button = control::SelectBySource},
    {.keyword = "PAPERTYPE", .value = PaperMethod::ByType, .sdkValue = 1, .button = control::SelectByType},
};

/// Choosing by type takes the place of the source in the DEVMODE, so the source is remembered for the way back.
class PaperMethodButtons final : public CmSvRadioButton {
public:
    using CmSvRadioButton::CmSvRadioButton;

    /// A record that is chosen by type and comes with no source to go back to has the driver's default source.
    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        // The source only feeds the memory; which button is selected depends on the flag further
        // down. When the record says ByPaperType and a source is already remembered, that one is
        // kept, so reloading does not lose the way back.
        const PaperSource source = record.defaultSource();
        if (source != PaperSource::ByPaperType) {
            rememberedSource_ = source;
        } else if (rememberedSource_ == PaperSource::None) {
            rememberedSource_ = context().driverData().defaultSource;
        }
        const bool byType = record.pdl.paper.flags.has(PaperFlag::ByPaperType);
        return SelectValue(byType ? PaperMethod::ByType : PaperMethod::BySource);
    }

    // Example: a record with source S is switched to type, so S is remembered and ByPaperType
    // written. On the way back the record holds ByPaperType, which Remember ignores, and S is
    // written again.
    void StoreToRecord(WorkingSettingsRecord& record) override {
        const bool byType = current().value == PaperMethod::ByType;
        record.pdl.paper.flags.Assign(PaperFlag::ByPaperType, byType);
        // Has to come before setDefaultSource, which overwrites the source that is to be
        // remembered.
        Remember(record.defaultSource());
        const PaperSource source = byType ? PaperSource::ByPaperType : rememberedSource_;
        // The flag is already stored at this point; what is saved is the reload of the source
        // lists when the source stays the same.
        if (source == record.defaultSource()) return;
        record.setDefaultSource(source);
        ReloadSiblings(record);
    }

    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        return buffer.Write(current().sdkValue.value_or(0));
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        const auto input = buffer.Read();
        // Source and type both apply, so there is nothing to choose; a call without a value is still no success.
        if (context().has(FeatureId::SelectPaperType) && selection() == PaperSelection::AllPages) {
            return input ? SdkResult::Ok : SdkResult::Failed;
        }
        // Comes before the check of the input, so under FirstAndLast a call without a value is
        // answered with Disabled and not with Failed.
        if (const auto refusal = refusalOfSelection()) return *refusal;
        if (!input) return SdkResult::Failed;
        const OptionRow* row = findBySdkValue(*input);
        // A row that is not shown is treated like a number that no row has.
        return SelectForCommand(row && row->shown ? row : nullptr);
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = refusalOfSelection()) return *refusal;
        SelectValue(PaperMethod::BySource);
        return SdkResult::Ok;
    }

private:
    PaperSelection selection() const { return context().settings().source.selection; }

    // No value means that the choice is open. That holds for AllPages and InsertSheets; under the
    // other selections the method cannot be set by command.
    std::optional<SdkResult> refusalOfSelection() const {
        if (!supported()) return SdkResult::Unsupported;
        if (selection() == PaperSelection::AllPages || selection() == PaperSelection::InsertSheets) return std::nullopt;
        return SdkResult::Disabled;
    }

    // ByPaperType is the mark this class writes into the record itself. Remembering it would leave
    // no real source to return to.
    void Remember(PaperSource source) {
        if (source != PaperSource::ByPaperType) rememberedSource_ = source;
    }

    // None stands for nothing remembered yet, and makes LoadFromRecord fall back on the driver's
    // default.
    PaperSource rememberedSource_ = PaperSource::None;
};

/// The sources of the copies are chosen in a dialog of their own, which keeps them in the record beside the switch.
class CarbonCopyBox final : public CmSvCheckBox {
public:
    using CmSvCheckBox::CmSvCheckBox;

    // Switching the copies off also forgets their sources, so switching them on again starts with
    // none chosen.
    void StoreToRecord(WorkingSettingsRecord& record) override {
        CmSvCheckBox::StoreToRecord(record);
        if (!value()) record.pdl.paper.carbonCopySources = {};
    }

    /// Asks the record what no item shows, and what decides whether the printer makes the copies:
    /// [CHOSENSOURCES] holds while a source that the printer still offers is chosen for them; [NAMEDTYPE] holds while
    /// the pages are chosen by paper type, which the copies cannot follow.
    bool DoAction(const RuleAction& action, TaggedValue&) override {
        if (action.is("CHOSENSOURCES", 0)) return hasChosenSource();
        if (action.is("NAMEDTYPE", 0)) {
            return NamesPaperTypeForCopies(context().has(FeatureId::SelectPaperType), context().settings());
        }
        return false;
    }

private:
    // None marks an entry without a choice. The offered sources are listed anew on each call, so a
    // chosen source that the device has since lost stops counting: None and a lost source together
    // give false.
    bool hasChosenSource() const {
        const std::vector<PaperSource> offered = ListPaperSources(context().device());
        return std::ranges::any_of(context().settings().pdl.paper.carbonCopySources, [&](PaperSource source) {
            return source != PaperSource::None && std::ranges::count(offered, source) != 0;
        });
    }
};

class PaperDefaultsButton final : public CmSvPushButton {
public:
    using CmSvPushButton::CmSvPushButton;

    bool ReadControl(HWND dialog, ControlId control) override {
        PdlPaperSettings& paper = context().settings().pdl.paper;
        // Resets the whole paper block in one step, including fields no item shows, and keeps the
        // old one so that parts of it can be put back.
        const PdlPaperSettings before = std::exchange(paper, context().defaultSettings().pdl.paper);

        const bool sfpLibrary = context().has(FeatureId::SfpMediaLibrary);
        const bool printerChooses = sfpLibrary || context().has(FeatureId::SelectPaperType);
        // Looks at the defaults just copied in, not at the user's former choice. Only a job medium
        // that is empty in brand and media alike becomes Plain; where the printer chooses the
        // type, empty is left as it is.
        if (!printerChooses && paper.jobMedia == MediaChoice{}) paper.jobMedia.media = MediaId::Plain;

        // These have a dialog, and a Restore Defaults, of their own.
        if (sfpLibrary && context().has(FeatureId::SfpPaperTypePerPage)) {
            // The job medium and the interleaf paper are not put back, so they do take their
            // defaults.
            paper.firstPageMedia = before.firstPageMedia;
            paper.secondPageMedia = before.secondPageMedia;
            paper.lastPageMedia = before.lastPageMedia;
        }
        // Comes last, so that what the base class sets off already finds the reset settings.
        return CmSvPushButton::ReadControl(dialog, control);
    }
};

}  // namespace

// The items are loaded again only if the fitting reports a change, and then only those that differ
// from the record.
void FitMediaToSelection(CmSvConflict& items) {
    WorkingSettingsRecord& record = items.context().settings();
    if (FitMediaToPaperSelection(items.context().core(), record)) items.LoadItemsThatDiffer(record);
}

// The command exchanges the whole 16-byte structure, not a bare number, hence the size as value
// type. The extern declaration in the header is what gives this and the following descriptors
// external linkage, as constexpr alone would keep them local to this file.
constexpr ItemDescriptor PCSvCB_PaperSelection{
    .kind = Kind<PaperSelectionBox>,
    .key = "PaperSource$Selection",
    .id = SettingId::PaperSelection,
    .control = control::PaperSelection,
    .related = {control::PaperSelectionLabel},
    .options = kSelections,
    .look = kLargePictures,
    .binding = BIND_SETTING(source.selection),
    .command = {.functions = {SdkFunctionId::PaperSelection}, .valueType = sizeof(PaperSelectionValue)}};

// Has no binding because the class reads and writes two places itself, the ByPaperType flag and
// the default source.
constexpr ItemDescriptor PCSvRB_PaperMethod{.kind = Kind<PaperMethodButtons>,
                                            .key = "PaperSource$Method",
                                            .id = SettingId::PaperMethod,
                                            .related = {control::PaperMethodLabel, control::PaperMethodFrame},
                                            .options = kPaperMethods,
                                            .reloads = kOtherPagesSources,
                                            .command = {.functions = {SdkFunctionId::PaperMethod}}};

constexpr ItemDescriptor CmSvCK_InterLeafPrint{
    .kind = Kind<CmSvCheckBox>,
    .key = "PaperSource$InterLeafPrint",
    .id = SettingId::InterleafPrint,
    .control = control::InterleafPrint,
    .binding = BIND_SETTING(source.flags).Bits(SourceFlag::PrintOnInterleaf),
    .command = {.functions = {SdkFunctionId::InterleafPrint}, .defaultValue = false}};

// This and the two check boxes after it are single bits of the same flags that also hold
// ByPaperType, so a store must change its own bit and keep the rest.
constexpr ItemDescriptor PCSvCK_Manual2Sided{.kind = Kind<CmSvCheckBox>,
                                             .key = "PaperSource$Manual2Sided",
                                             .id = SettingId::ManualTwoSided,
                                             .control = control::ManualTwoSided,
                                             .binding = BIND_SETTING(pdl.paper.flags).Bits(PaperFlag::ManualTwoSided)};

constexpr ItemDescriptor PCSvCK_CarbonCopy{.kind = Kind<CarbonCopyBox>,
                                           .key = "PaperSource$CarbonCopy",
                                           .id = SettingId::CarbonCopy,
                                           .control = control::CarbonCopy,
                                           .binding = BIND_SETTING(pdl.paper.flags).Bits(PaperFlag::CarbonCopy)};

constexpr ItemDescriptor PCSvCK_RestrictedInputTray{
    .kind = Kind<CmSvCheckBox>,
    .key = "PaperSource$RestrictedInputTray",
    .id = SettingId::RestrictedInputTray,
    .control = control::RestrictedInputTray,
    .binding = BIND_SETTING(pdl.paper.flags).Bits(PaperFlag::RestrictedInputTray)};

constexpr ItemDescriptor CmSvPB_PaperDefault{.kind = Kind<CmSvPushButton>,
                                             .key = "Pape$Default",
                                             .id = SettingId::PaperSourceDefaults,
                                             .control = control::RestoreDefaults};

// Borrows key and id from the plain button, so both forms are the same setting to the page and the
// rules; what differs is the class behind it.
constexpr ItemDescriptor PCSvPB_PaperDefault{.kind = Kind<PaperDefaultsButton>,
                                             .key = CmSvPB_PaperDefault.key,
                                             .id = CmSvPB_PaperDefault.id,
                                             .control = control::RestoreDefaults};

}  // namespace velmo
