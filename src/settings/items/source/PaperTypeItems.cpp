/*
 * Provides the lists from which the paper type of each kind of page is chosen. A rule refreshes a
 * list: its action is taken in, a request is built from it, the media that meet the request are
 * listed and the rows are refilled. Several lists show the same medium of the record, since each
 * paper selection has controls of its own, so every descriptor names the others to reload when its
 * value changes. NoteTabPaperBody keeps the tab paper flag in step with the job medium and is also
 * called when the paper selection is stored.
 */
#include "settings/items/source/PaperTypeItems.h"

#include <algorithm>

#include "device/media/JobMedia.h"
#include "device/media/PaperTypes.h"
#include "ids/PaperSource.h"
#include "settings/items/source/PaperTypeList.h"

namespace velmo {
namespace {

using Paper = PdlPaperSettings;

/// A list of one of the record's page media.
class PageTypeList : public PaperTypeList {
protected:
    // The field says which medium of the record the list edits. It must be the one the
    // descriptor's binding uses; the PageType template passes the same field to both.
    PageTypeList(const ItemSetup& setup, ControlType controlType, MediaField field, PaperTypeUse use)
        : PaperTypeList(setup, controlType, use), field_(field) {}

    /// Stores the first row, or the second in place of tab paper.
    bool StoreFirstRow() {
        // An empty list has no first row, and the record then stays as it was.
        if (!SelectIndex(0)) return false;
        MediaChoice& stored = context().settings().pdl.paper.*field_;
        // A row gives the medium only, so the brand already stored completes the pair for the
        // test. The medium is read again afterwards, because the selected row may have changed.
        if (IsTabMedia({stored.brand, medium()})) SelectIndex(1);
        stored.media = medium();
        return true;
    }

private:
    const MediaField field_;
};

class PageTypeBox : public PageTypeList {
public:
    PageTypeBox(const ItemSetup& setup, MediaField field, PaperTypeUse use)
        : PageTypeList(setup, ControlType::ComboBox, field, use) {}

    // INDEXSTORE writes straight into the working settings, while REFRESH only refills the rows.
    // The action must be followed before request() is called, or the request would lack what the
    // rule has just named.
    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        if (action.is("INDEXSTORE")) return StoreFirstRow();
        if (!action.is("REFRESH")) return false;
        FollowSetting(action);
        return Refill(ListMedia(request()), Keep::Selected, result);
    }

protected:
    // The two device families have separate ways of listing types, so this one class serves the
    // page of one and the dialog of the other.
    std::vector<MediaId> ListMedia(const PaperTypeRequest& request) const override {
        return context().device().isSfp() ? ListPaperTypesSfp(request) : ListPaperTypesMfp(request);
    }
};

class InterleafTypeBox final : public PageTypeBox {
public:
    using PageTypeBox::PageTypeBox;

    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        // True when the device has none of the interleaf media enabled, so that a rule can tell
        // there is nothing to offer.
        if (action.is("NONELIST")) {
            const MediaSet& enabled = context().device().enabledMedia;
            return std::ranges::none_of(kInterleafMedia, [&](MediaId media) { return enabled.has(media); });
        }
        if (!action.is("REFRESH")) return false;

        // The rules name one requirement a call. The sheets go through the finisher with the transparencies and must
        // take all of them, so the requirements add up, as they do for the pages: a type that took only the one just
        // named would be offered here and then replaced when the settings are checked against the device.
        FollowSetting(action);
        // Lists by source here instead of through ListMedia, so the split by device family in the
        // base class plays no part in this refresh.
        return Refill(ListSourcePaperTypes(request()), Keep::Stored, result);
    }
};

/// The list box that stands in for that of the sources, or beside it.
class AllPagesTypeList final : public PageTypeList {
public:
    explicit AllPagesTypeList(const ItemSetup& setup)
        : PageTypeList(setup, ControlType::ListBox, &Paper::jobMedia, PaperTypeUse::BookletBody) {}

    /// A type that is not on offer gives way to the first that is, in the record being edited as well.
    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        // Gives false only if the record's type is not listed and the list has no rows at all.
        if (PageTypeList::LoadFromRecord(record)) return true;
        if (!SelectIndex(0)) return false;
        WorkingSettingsRecord& edited = context().settings();
        // Compares addresses, not contents: the type is corrected in the working record alone. Any
        // other record being loaded is const and keeps its type, even though the list shows the
        // first row.
        if (&record == &edited) edited.pdl.paper.jobMedia.media = medium();
        return true;
    }

    void StoreToRecord(WorkingSettingsRecord& record) override {
        Paper& paper = record.pdl.paper;
        // An unchanged type ends the store here, so covers and inserts are dropped only when the
        // user really picks another type.
        if (!hasValue() || paper.jobMedia.media == medium()) return;
        // Must be written before the switch, because NoteTabPaperBody judges the job medium it
        // finds in the record.
        paper.jobMedia.media = medium();

        // Under AllPages the inserted sheets go and the covers stay; under InsertSheets both stay
        // and only the tab paper mark goes; under the other selections nothing is left.
        switch (record.source.selection) {
        case PaperSelection::AllPages: NoteTabPaperBody(context(), paper); break;
        case PaperSelection::InsertSheets: paper.inserts.Clear(InsertFlag::BodyIsTabPaper); break;
        default: paper.inserts = {};
        }
        // The boxes for the same medium are not reloaded when the choice is left to the printer.
        if (medium() != MediaId::PrinterDefault) ReloadSiblings(record);
    }

    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        if (action.is("INDEXSTORE")) return StoreFirstRow();
        if (!action.is("REFRESH")) return false;
        FollowSetting(action);
        return Refill(ListMedia(request()), Keep::Stored, result);
    }

private:
    std::vector<MediaId> ListMedia(const PaperTypeRequest& request) const override {
        return ListSourcePaperTypes(request);
    }
};

// Reads and writes the medium and never the brand beside it. The field is a template argument, so
// the lambdas capture nothing.
template <MediaField Field>
constexpr RecordBinding kMediumOf{
    [](DriverContext&, const WorkingSettingsRecord& record) { return RecordValue((record.pdl.paper.*Field).media); },
    [](DriverContext&, WorkingSettingsRecord& record, RecordValue value) {
        (record.pdl.paper.*Field).media = value.as<MediaId>();
    }};

using SettingIds = InlineList<SettingId, 8>;

// Each of these groups holds the settings that show one medium of the record. A new list for that
// medium has to be added, or it would go on showing the old type after another list changed it.
constexpr SettingIds kFirstPageTypes{SettingId::FirstPageType, SettingId::FirstPage2ndType, SettingId::CoverPageType};
constexpr SettingIds kLastPageTypes{SettingId::LastPageType, SettingId::LastPage2ndType};
constexpr SettingIds kOtherPagesTypes{SettingId::OtherPageType,      SettingId::TextPaperType,
                                      SettingId::AllPagesType,       SettingId::OtherPage2ndType,
                                      SettingId::OtherPageCoverType, SettingId::PaperType};

/// `sharing` are all the lists of that field.
template <class Box, MediaField Field, PaperTypeUse Use>
constexpr ItemDescriptor PageType(const char* key, SettingId id, ControlId control, ControlId label,
                                  SettingIds sharing = {}) {
    // A list does not reload itself: FirstPageType, for example, reloads FirstPage2ndType and
    // CoverPageType. With no group given, nothing is reloaded.
    return {.kind = Kind<Box, Field, Use>,
            .key = key,
            .id = id,
            .control = control,
            .related = {label},
            .binding = kMediumOf<Field>,
            .reloads = sharing.without(id)};
}

constexpr ItemDescriptor PCSvCB_FirstPageType = PageType<PageTypeBox, &Paper::firstPageMedia, PaperTypeUse::OwnPage>(
    "PaperSource$FirstPageType", SettingId::FirstPageType, control::FirstPageType, control::FirstPageTypeLabel,
    kFirstPageTypes);
constexpr ItemDescriptor PCSvCB_OtherPageType = PageType<PageTypeBox, &Paper::jobMedia, PaperTypeUse::OtherPages>(
    "Devmode$OtherPageType", SettingId::OtherPageType, control::OtherPageType, control::OtherPageTypeLabel,
    kOtherPagesTypes);
constexpr ItemDescriptor PCSvCB_LastPageType = PageType<PageTypeBox, &Paper::lastPageMedia, PaperTypeUse::OwnPage>(
    "PaperSource$LastPageType", SettingId::LastPageType, control::LastPageType, control::LastPageTypeLabel,
    kLastPageTypes);
constexpr ItemDescriptor PCSvCB_FirstPage2ndType = PageType<PageTypeBox, &Paper::firstPageMedia, PaperTypeUse::OwnPage>(
    "PaperSource$FirstPage2ndType", SettingId::FirstPage2ndType, control::FirstPage2ndType,
    control::FirstPage2ndTypeLabel, kFirstPageTypes);
// No other list here shows the second page's medium, so there is no group to pass; the same goes
// for the interleaf paper below.
constexpr ItemDescriptor PCSvCB_2ndPage2ndType = PageType<PageTypeBox, &Paper::secondPageMedia, PaperTypeUse::OwnPage>(
    "PaperSource$2ndPage2ndType", SettingId::SecondPage2ndType, control::SecondPage2ndType,
    control::SecondPage2ndTypeLabel);
constexpr ItemDescriptor PCSvCB_OtherPage2ndType = PageType<PageTypeBox, &Paper::jobMedia, PaperTypeUse::OtherPages>(
    "Devmode$OtherPage2ndType", SettingId::OtherPage2ndType, control::OtherPage2ndType, control::OtherPage2ndTypeLabel,
    kOtherPagesTypes);
constexpr ItemDescriptor PCSvCB_LastPage2ndType = PageType<PageTypeBox, &Paper::lastPageMedia, PaperTypeUse::OwnPage>(
    "PaperSource$LastPage2ndType", SettingId::LastPage2ndType, control::LastPage2ndType, control::LastPage2ndTypeLabel,
    kLastPageTypes);
constexpr ItemDescriptor PCSvCB_CoverPageType = PageType<PageTypeBox, &Paper::firstPageMedia, PaperTypeUse::OwnPage>(
    "PaperSource$CoverPageType", SettingId::CoverPageType, control::CoverPageType, control::CoverPageTypeLabel,
    kFirstPageTypes);
// Edits the job medium like the other-page lists, but asks for types fit for a booklet body, as
// the all-pages list does.
constexpr ItemDescriptor PCSvCB_OtherPageCoverType = PageType<PageTypeBox, &Paper::jobMedia, PaperTypeUse::BookletBody>(
    "Devmode$OtherPageCoverType", SettingId::OtherPageCoverType, control::OtherPageCoverType,
    control::OtherPageCoverTypeLabel, kOtherPagesTypes);
constexpr ItemDescriptor PCSvCB_InterleafType =
    PageType<InterleafTypeBox, &Paper::interleafPaper, PaperTypeUse::Interleaf>(
        "PaperSource$InterleafType", SettingId::InterleafType, control::InterleafType, control::InterleafTypeLabel);

constexpr ItemDescriptor kPageTypes[] = {
    PCSvCB_FirstPageType,      PCSvCB_OtherPageType,    PCSvCB_LastPageType,    PCSvCB_FirstPage2ndType,
    PCSvCB_2ndPage2ndType,     PCSvCB_OtherPage2ndType, PCSvCB_LastPage2ndType, PCSvCB_CoverPageType,
    PCSvCB_OtherPageCoverType, PCSvCB_InterleafType,
};

}  // namespace

// The table has static storage, so the span stays valid for as long as the program runs.
std::span<const ItemDescriptor> GetPageTypeItems() {
    return kPageTypes;
}

// Not part of the table above, yet it edits the same job medium and therefore belongs to the same
// group.
constexpr ItemDescriptor PCSvCB_TextPaperType = PageType<PageTypeBox, &Paper::jobMedia, PaperTypeUse::OtherPages>(
    "PaperSource$TextPaperType", SettingId::TextPaperType, control::TextPaperType, control::TextPaperTypeLabel,
    kOtherPagesTypes);

// The reload list holds the four combo boxes and not this setting, so nothing has to be taken out
// of it as PageType does.
constexpr ItemDescriptor PCSvLB_PaperSourceType{.kind = Kind<AllPagesTypeList>,
                                                .key = "Devmode$PaperSelectionType",
                                                .id = SettingId::AllPagesType,
                                                .control = control::AllPagesType,
                                                .related = {control::AllPagesTypeLabel},
                                                .binding = kMediumOf<&Paper::jobMedia>,
                                                .reloads = kOtherPagesTypeBoxes};

// Clears the inserted sheets as well, since a job on one paper has none, but leaves the covers to
// the caller.
void NoteTabPaperBody(const DriverContext& context, PdlPaperSettings& paper) {
    // Where paper is chosen by source alone, the type in the record does not decide the paper. Tab
    // paper left there from an earlier choice then gives false, and the flag is cleared rather
    // than kept.
    const bool typeCounts = context.has(FeatureId::SelectPaperType) || paper.flags.has(PaperFlag::ByPaperType);
    paper.inserts.Clear({InsertFlag::Sheets, InsertFlag::Chapters, InsertFlag::Tabs});
    paper.inserts.Assign(InsertFlag::BodyIsTabPaper, typeCounts && IsTabMedia(paper.jobMedia));
}

}  // namespace velmo
