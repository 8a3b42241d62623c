/*
 * Builds constant descriptors for the paper source lists, many of which are different views of one
 * stored value. A SourceField pairs a field of the record with the lists that show it, and
 * Source() turns that pair into a descriptor whose reload list names the other views. The
 * descriptor's factory makes a SourceChoice, which fills itself with rows when it is initialized.
 * A new list over an existing field must therefore also be entered in that field's SourceField, or
 * a change made in one view does not name the new one for reloading.
 */
#include "settings/items/source/SourceListItems.h"

#include "ids/PaperSource.h"
#include "settings/framework/Items.h"
#include "settings/rows/SourceRows.h"

namespace velmo {
namespace {

// One class serves all the source lists; they differ only in the control type and in the
// SourceList that the factory passes in.
class SourceChoice final : public CmSvList {
public:
    SourceChoice(const ItemSetup& setup, ControlType controlType, SourceList list)
        : CmSvList(setup, controlType), list_(list) {}

    // The record is not used: the rows follow from the context and the kind of list alone, so they
    // do not depend on the source that is stored.
    void Initialize(const WorkingSettingsRecord&) override { SetOptions(BuildPaperSourceRows(context(), list_)); }

private:
    SourceList list_;
};

// The kind of list is a template argument, so that a descriptor can choose it while remaining a
// compile-time constant.
template <SourceList List>
constexpr ItemFactory kSourceBox = Kind<SourceChoice, ControlType::ComboBox, List>;

/// A field of the record, and the lists that show it.
struct SourceField {
    RecordBinding binding;
    InlineList<SettingId, 8> lists;
};

// Five lists edit this one DEVMODE field, so a choice in any of them is a choice for the other
// four as well.
constexpr SourceField kOtherPages{BIND_SETTING(dm.dmDefaultSource), kOtherPagesSources};
constexpr SourceField kFirstPage{
    BIND_SETTING(source.firstPage),
    {SettingId::FirstPageSource, SettingId::FirstPage2ndSource, SettingId::CoverPageSource}};
// Only one list shows this field, so its set stays empty and the descriptor reloads nothing. The
// interleaf and transparency fields work the same way.
constexpr SourceField kSecondPage{BIND_SETTING(source.secondPage)};
constexpr SourceField kLastPage{BIND_SETTING(source.lastPage),
                                {SettingId::LastPageSource, SettingId::LastPage2ndSource}};
constexpr SourceField kInterleaf{BIND_SETTING(source.interleafSource)};
constexpr SourceField kTransparency{BIND_SETTING(source.filmSource)};

// The list's own id is taken out of the field's lists, so that it does not ask to reload itself.
// PCSvCB_FirstPage, for example, reloads FirstPage2ndSource and CoverPageSource, but not
// FirstPageSource.
constexpr ItemDescriptor Source(const char* key, SettingId id, ControlId control, ControlId label, PreviewCode preview,
                                const SourceField& field, ItemFactory kind = kSourceBox<SourceList::Pages>) {
    return {.kind = kind,
            .key = key,
            .id = id,
            .control = control,
            .related = {label},
            .binding = field.binding,
            .reloads = field.lists.without(id),
            .preview = preview};
}

constexpr ItemDescriptor PCSvCB_TextPaperSource =
    Source("PaperSource$TextPaperSource", SettingId::TextPaperSource, control::TextPaperSource,
           control::TextPaperSourceLabel, PreviewCode::BodyPagesSource, kOtherPages);
// Needs its own factory because it is a list box; the rows are the same page sources that the
// combo boxes show.
constexpr ItemDescriptor PCSvLB_PaperSource =
    Source("Devmode$PaperSelection", SettingId::AllPagesSource, control::AllPagesSource, control::AllPagesSourceLabel,
           PreviewCode::AllPagesSource, kOtherPages, Kind<SourceChoice, ControlType::ListBox, SourceList::Pages>);
constexpr ItemDescriptor PCSvCB_FirstPage =
    Source("PaperSource$FirstPage", SettingId::FirstPageSource, control::FirstPageSource, control::FirstPageSourceLabel,
           PreviewCode::FirstPageSource, kFirstPage);
constexpr ItemDescriptor PCSvCB_OtherPage =
    Source("Devmode$OtherPage", SettingId::OtherPageSource, control::OtherPageSource, control::OtherPageSourceLabel,
           PreviewCode::OtherPageSource, kOtherPages);
constexpr ItemDescriptor PCSvCB_LastPage =
    Source("PaperSource$LastPage", SettingId::LastPageSource, control::LastPageSource, control::LastPageSourceLabel,
           PreviewCode::LastPageSource, kLastPage);
constexpr ItemDescriptor PCSvCB_FirstPage2nd =
    Source("PaperSource$FirstPage2nd", SettingId::FirstPage2ndSource, control::FirstPage2ndSource,
           control::FirstPage2ndSourceLabel, PreviewCode::FirstPage2ndSource, kFirstPage);
constexpr ItemDescriptor PCSvCB_2ndPage2nd =
    Source("PaperSource$2ndPage2nd", SettingId::SecondPage2ndSource, control::SecondPage2ndSource,
           control::SecondPage2ndSourceLabel, PreviewCode::SecondPage2ndSource, kSecondPage);
constexpr ItemDescriptor PCSvCB_OtherPage2nd =
    Source("Devmode$OtherPage2nd", SettingId::OtherPage2ndSource, control::OtherPage2ndSource,
           control::OtherPage2ndSourceLabel, PreviewCode::OtherPage2ndSource, kOtherPages);
constexpr ItemDescriptor PCSvCB_LastPage2nd =
    Source("PaperSource$LastPage2nd", SettingId::LastPage2ndSource, control::LastPage2ndSource,
           control::LastPage2ndSourceLabel, PreviewCode::LastPage2ndSource, kLastPage);
constexpr ItemDescriptor PCSvCB_CoverPage =
    Source("PaperSource$CoverPage", SettingId::CoverPageSource, control::CoverPageSource, control::CoverPageSourceLabel,
           PreviewCode::CoverPageSource, kFirstPage);
constexpr ItemDescriptor PCSvCB_OtherPageCover =
    Source("Devmode$OtherPageCover", SettingId::OtherPageCoverSource, control::OtherPageCoverSource,
           control::OtherPageCoverSourceLabel, PreviewCode::OtherPageCoverSource, kOtherPages);
// Asks for the Interleaf rows in place of the default Pages rows.
constexpr ItemDescriptor PCSvCB_Interleaf =
    Source("PaperSource$Interleaf", SettingId::InterleafSource, control::InterleafSource, control::InterleafSourceLabel,
           PreviewCode::InterleafSource, kInterleaf, kSourceBox<SourceList::Interleaf>);

// GetPageSourceItems promises this order to the group, so a new entry's place matters.
constexpr ItemDescriptor kPageSources[] = {
    PCSvCB_TextPaperSource, PCSvLB_PaperSource,  PCSvCB_FirstPage,      PCSvCB_OtherPage,
    PCSvCB_LastPage,        PCSvCB_FirstPage2nd, PCSvCB_2ndPage2nd,     PCSvCB_OtherPage2nd,
    PCSvCB_LastPage2nd,     PCSvCB_CoverPage,    PCSvCB_OtherPageCover, PCSvCB_Interleaf,
};

}  // namespace

// Stands outside the unnamed namespace because the header declares it extern; that earlier
// declaration gives the constexpr object external linkage. It is not part of kPageSources, so a
// group has to add it by name.
constexpr ItemDescriptor PCSvCB_Transparency = Source(
    "PaperSource$Transparency", SettingId::Transparency, control::TransparencySource, control::TransparencySourceLabel,
    PreviewCode::TransparencySource, kTransparency, kSourceBox<SourceList::Transparency>);

std::span<const ItemDescriptor> GetPageSourceItems() {
    // The span refers to an array with static storage, so callers may keep it.
    return kPageSources;
}

}  // namespace velmo
