/*
 * Lists the edges at which sheets can be bound and the sides on which a booklet or a book can
 * open, and passes a choice between dialogs, settings commands and the working record. Texts and
 * pictures depend on whether the page is read upright or on its side, so the lists are built for
 * an orientation in Initialize and rebuilt when a rule action names one. A binding edge also
 * reaches other settings: storing it on a two-sided job adjusts the duplex mode, and a command
 * that picks it moves punching and folding along. The two opening items share one record field and
 * reload each other.
 */
#include "settings/items/finishing/BindingItems.h"

#include <algorithm>

#include "context/Units.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "settings/framework/Items.h"
#include "settings/items/finishing/BookletItems.h"
#include "settings/items/finishing/SidesItems.h"

namespace velmo {
namespace {

using enum BindingEdge;

/// An option whose command value is its record value.
constexpr Option Edge(const char* keyword, RecordValue value, StringId text, IconId normal, IconId disabled) {
    return {keyword, value, text, value.as<uint32_t>(), {}, Icons(normal, disabled)};
}

// Every device binds at the first and the third of each table: the left and the top of the page as it is read.
constexpr Option kPortraitEdges[] = {
    Edge("LONGLT", LongLeft, text::BindLongLeft, icon::BindLongLeft, icon::BindLongLeftGrey),
    Edge("LONGRB", LongRight, text::BindLongRight, icon::BindLongRight, icon::BindLongRightGrey),
    Edge("SHORTTR", ShortTop, text::BindShortTop, icon::BindShortTop, icon::BindShortTopGrey),
    Edge("SHORTBL", ShortBottom, text::BindShortBottom, icon::BindShortBottom, icon::BindShortBottomGrey),
};
// The record values are those of the portrait table, but LongLeft now reads as the top of the page
// and ShortBottom as its left. The short edges therefore swap places, so that the third row is
// again the left or the top; RowsFor relies on that position.
constexpr Option kLandscapeEdges[] = {
    Edge("LONGLT", LongLeft, text::BindLongTop, icon::BindLongTop, icon::BindLongTopGrey),
    Edge("LONGRB", LongRight, text::BindLongBottom, icon::BindLongBottom, icon::BindLongBottomGrey),
    Edge("SHORTBL", ShortBottom, text::BindShortLeft, icon::BindShortLeft, icon::BindShortLeftGrey),
    Edge("SHORTTR", ShortTop, text::BindShortRight, icon::BindShortRight, icon::BindShortRightGrey),
};

// Keywords and record values are the same for both orientations. Turning the page changes only the
// text and the pictures, so a stored opening is found again in the other table.
constexpr Option kPortraitOpenings[] = {
    Edge("LT", BookletOpening::LeftOrTop, text::OpensLeft, icon::OpensLeft, icon::OpensLeftGrey),
    Edge("RB", BookletOpening::RightOrBottom, text::OpensRight, icon::OpensRight, icon::OpensRightGrey),
};
constexpr Option kLandscapeOpenings[] = {
    Edge("LT", BookletOpening::LeftOrTop, text::OpensTop, icon::OpensTop, icon::OpensTopGrey),
    Edge("RB", BookletOpening::RightOrBottom, text::OpensBottom, icon::OpensBottom, icon::OpensBottomGrey),
};

// The list of binding edges. It remembers the orientation its rows were built for, since the same
// edge has another text, and possibly another place in the list, once the page is turned.
class BindingLocationBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // The orientation is kept before the rows are made from it, because Turn later compares
    // against it to tell whether anything has to be rebuilt.
    void Initialize(const WorkingSettingsRecord& record) override {
        landscape_ = GetBindingOrientation(record) == DMORIENT_LANDSCAPE;
        SetOptions(RowsFor(landscape_));
    }

    // The base class stores first, so that SetDuplexByBindingEdge works on a record that already
    // holds the new edge. A one-sided job (DMDUP_SIMPLEX, 1) keeps its duplex value, while 2 and 3
    // are set anew.
    void StoreToRecord(WorkingSettingsRecord& record) override {
        CmSvComboBox::StoreToRecord(record);
        if (record.dm.dmDuplex > DMDUP_SIMPLEX) SetDuplexByBindingEdge(record);
    }

    /// An orientation turns the list. With a keyword and "CHECKVALUECHANGED" after it, the action only asks whether
    /// the turned list has both that edge and the stored one, and they differ.
    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        const auto orientation = FindOrientation(action[0]);
        if (!orientation) return false;
        const bool landscape = orientation == DMORIENT_LANDSCAPE;
        // The question is answered by the return value alone: the list, the selection and `result`
        // stay as they are. It needs exactly three words; with another count the orientation word
        // turns the list.
        if (action.size() == 3 && action[2] == "CHECKVALUECHANGED") return differsFromStored(action[1], landscape);
        Turn(landscape);
        result = keywordResult();
        return true;
    }

    // A value that no row has and a row that is not offered are treated alike: both reach
    // SelectForCommand as null, so that the answer for them is given in one place.
    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        const auto input = buffer.Read();
        if (!input) return SdkResult::Failed;
        if (const auto refusal = refusalToChange()) return *refusal;
        const OptionRow* row = findBySdkValue(*input);
        return SelectWithPunchAndFold(row && row->offered() ? row : nullptr);
    }

    // The default is a fixed edge, not the one in the default settings. LongLeft heads both
    // tables, so it has a row whatever the orientation and the device.
    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        return SelectWithPunchAndFold(findByValue(LongLeft));
    }

private:
    bool bindsAllEdges() const { return context().has(FeatureId::AllBindingEdges); }

    // Without AllBindingEdges only the rows at index 0 and 2 are kept: LONGLT and SHORTTR in
    // portrait, LONGLT and SHORTBL in landscape. Reordering a table would change what such a
    // device offers.
    std::vector<OptionRow> RowsFor(bool landscape) const {
        const std::span<const Option> edges = landscape ? kLandscapeEdges : kPortraitEdges;
        if (bindsAllEdges()) return MakeRows(edges);
        return {OptionRow::From(edges[0]), OptionRow::From(edges[2])};
    }

    // Builds the rows of the asked orientation on the side, leaving the shown list alone. The
    // stored edge comes from the working record, not from the selection, and an edge without a row
    // there gives false.
    bool differsFromStored(std::string_view keyword, bool landscape) const {
        const std::vector<OptionRow> rows = RowsFor(landscape);
        const auto named = std::ranges::find(rows, keyword, &OptionRow::keyword);
        const auto stored =
            std::ranges::find(rows, RecordValue(context().settings().layout.bindingEdge), &OptionRow::value);
        return named != rows.end() && stored != rows.end() && named != stored;
    }

    /// A turned page is bound at its left or its top again, keeping to the long or the short edge.
    void Turn(bool landscape) {
        // An unchanged orientation must leave at once, or an edge chosen at the right or the
        // bottom would be reset to the left or the top. From ShortTop, turning to landscape gives
        // ShortBottom, the left of the turned page; from LongRight it gives LongLeft.
        if (landscape == landscape_) return;
        const auto before = current().value.as<BindingEdge>();
        const bool longEdge = before == LongLeft || before == LongRight;
        const BindingEdge after = longEdge ? LongLeft : landscape ? ShortBottom : ShortTop;

        // The new rows must be in place before the edge is selected, as the selection is looked up
        // in them. The target is the first or third row of its table, so devices with two edges
        // have it as well.
        landscape_ = landscape;
        SetOptions(RowsFor(landscape));
        SelectValue(after);
        if (after != before) MarkChanged();
    }

    // Both command paths, SetValue and SetDefault, end here. Punch and fold edges are written
    // straight into the working record and follow the selection only after Ok, so a refused
    // command leaves all three edges as they were.
    SdkResult SelectWithPunchAndFold(const OptionRow* row) {
        const SdkResult result = SelectForCommand(row);
        if (result == SdkResult::Ok) {
            FinishingSettings& finishing = context().settings().finishing;
            finishing.punchEdge = finishing.foldEdge = current().value.as<BindingEdge>();
        }
        return result;
    }

    // The orientation that the present rows stand for; it has to change together with them.
    bool landscape_ = false;
};

/// The opening side as the perfect-binding dialog shows it.
class OpeningBox : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // Takes the orientation of the document's page as it is, without regard to pages per sheet,
    // which the booklet's own list does take into account.
    void Initialize(const WorkingSettingsRecord& record) override { SetOptions(TableFor(record.dm.dmOrientation)); }

    // Takes a single orientation word and nothing after it. The value is copied before the rows
    // are replaced, then the selection is read back from the working record; the item counts as
    // changed only if that gives another value than before.
    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        const auto orientation = FindOrientation(action[0]);
        if (!orientation || action.size() != 1) return false;
        const RecordValue before = current().value;
        SetOptions(TableFor(*orientation));
        LoadFromRecord(context().settings());
        if (current().value != before) MarkChanged();
        result = keywordResult();
        return true;
    }

    /// Counted for any caller while a dialog that shows it can be opened, whether or not the device binds books.
    SdkResult GetOptionCount(SdkFunctionId, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        if (!canBeOpened()) return SdkResult::Disabled;
        return buffer.Write(options().size());
    }

    SdkResult GetOptionList(SdkFunctionId, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        if (!canBeOpened()) return SdkResult::Disabled;
        // Each row has a command value to dereference, because Edge fills it in for all entries of
        // both opening tables. An entry added without one would break this.
        return buffer.WriteList(options() | std::views::transform([](const OptionRow& row) { return *row.sdkValue; }));
    }

protected:
    // Whatever is not DMORIENT_LANDSCAPE gets the portrait table, so an unset orientation still
    // yields a list.
    static std::span<const Option> TableFor(short orientation) {
        return orientation == DMORIENT_LANDSCAPE ? kLandscapeOpenings : kPortraitOpenings;
    }

private:
    // One enabled button is enough, since either dialog shows the opening side.
    bool canBeOpened() const {
        return manager().IsItemEnabled(SettingId::FinishingBindingButton) ||
               manager().IsItemEnabled(SettingId::BookletOptionsButton);
    }
};

/// The same setting in the booklet dialog, where a page may hold several of the document's and so be turned.
class BookletOpeningBox final : public OpeningBox {
public:
    using OpeningBox::OpeningBox;

    // The pages per sheet and the booklet flags go into the orientation here, so the list can
    // speak of top and bottom although the document itself is portrait.
    void Initialize(const WorkingSettingsRecord& record) override {
        const LayoutSettings& layout = record.layout;
        SetOptions(TableFor(
            GetEffectiveOrientationByFlags(layout.pagesPerSheet, layout.booklet.flags, record.dm.dmOrientation)));
    }

    // Adds the test for support that the base class leaves out. A null buffer is still refused
    // first, with Failed.
    SdkResult GetOptionCount(SdkFunctionId function, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        return supported() ? OpeningBox::GetOptionCount(function, buffer) : SdkResult::Unsupported;
    }

    // The booklet test comes before all others, so outside a booklet its refusal is the answer
    // even when the value itself is bad.
    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (const auto refusal = RefusalOutsideBooklet(*this)) return *refusal;
        return OpeningBox::SetValue(function, buffer);
    }

    SdkResult SetDefault(SdkFunctionId function, SdkBuffer buffer) override {
        if (const auto refusal = RefusalOutsideBooklet(*this)) return *refusal;
        return OpeningBox::SetDefault(function, buffer);
    }
};

// Both opening items answer to the same command function and have the same default, so the binding
// is written once for the two of them.
constexpr CommandBinding kOpeningCommand{.functions = {SdkFunctionId::BookletBindingLocation},
                                         .defaultValue = BookletOpening::LeftOrTop};

}  // namespace

// For a booklet the document's own orientation is returned, without counting pages per sheet.
// Other layouts pass through GetEffectiveOrientation, as several pages on a sheet can turn it.
short GetBindingOrientation(const WorkingSettingsRecord& record) {
    const short orientation = record.dm.dmOrientation;
    if (record.page.layout == PageLayout::Booklet) return orientation;
    return GetEffectiveOrientation(record.page.layout, record.layout.pagesPerSheet, orientation);
}

// The words must match exactly, in capitals. Any other word gives an empty result, which the
// DoAction methods here turn into a failed action.
std::optional<short> FindOrientation(std::string_view word) {
    if (word == "PORTRAIT") return DMORIENT_PORTRAIT;
    if (word == "LANDSCAPE") return DMORIENT_LANDSCAPE;
    return std::nullopt;
}

// The bound field, layout.bindingEdge, is also the one that differsFromStored reads as the stored
// edge.
constexpr ItemDescriptor PCSvCB_BindDirect{
    .kind = Kind<BindingLocationBox>,
    .key = "Layout$BindingLocation",
    .id = SettingId::BindingLocation,
    .control = control::BindingLocation,
    .related = {control::BindingLocationLabel},
    .look = kLargePictures,
    .binding = BIND_SETTING(layout.bindingEdge),
    .command = {.functions = {SdkFunctionId::BindingLocation}, .listsOptions = true},
    .preview = PreviewCode::BindingLocation};

// Shares its control and its record field with the item below. Each names the other in `reloads`,
// so a change made through one does not leave the other with the old opening.
constexpr ItemDescriptor PCSvCB_BookletBindingLocationDT{.kind = Kind<BookletOpeningBox>,
                                                         .key = "Booklet$BindingLocation",
                                                         .id = SettingId::BookletBindingLocation,
                                                         .control = control::BookletOpening,
                                                         .related = {control::BookletOpeningLabel},
                                                         .look = kLargePictures,
                                                         .binding = BIND_SETTING(layout.booklet.opening),
                                                         .reloads = {SettingId::BookletPcBindingLocation},
                                                         .command = kOpeningCommand};

constexpr ItemDescriptor PCSvCB_BookletBindingLocation{.kind = Kind<OpeningBox>,
                                                       .key = "Booklet$PCBindingLocation",
                                                       .id = SettingId::BookletPcBindingLocation,
                                                       .control = control::BookletOpening,
                                                       .related = {control::BookletOpeningLabel},
                                                       .look = kLargePictures,
                                                       .binding = BIND_SETTING(layout.booklet.opening),
                                                       .reloads = {SettingId::BookletBindingLocation},
                                                       .command = kOpeningCommand};

}  // namespace velmo
