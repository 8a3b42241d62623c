/*
 * Two tables are built from the core's paper lists, and rule questions about them are answered.
 * Initialize turns papers or sources into rows of keyword and code. A column function later takes
 * the code from a row and looks the record up again in the core, so a cell follows the current
 * list while the rows stay until the next Initialize. To turn a size keyword into a paper code,
 * the source table also reads the form table, which it finds through the item manager. A lookup
 * that finds nothing ends as an empty cell or a false answer.
 */
#include "settings/items/TableItems.h"

#include "core/KeywordTable.h"
#include "core/PaperKeywords.h"
#include "device/source/FeedUnitRules.h"
#include "device/source/FeedUnits.h"
#include "settings/PaperSizeQueries.h"
#include "settings/framework/Items.h"
#include "settings/rows/PaperRows.h"

namespace velmo {
namespace {

using Cell = std::optional<TaggedValue>;

// --- Forms

template <PaperAbility ability>
Cell HasAbility(CmSvItem& table, const OptionRow& row) {
    const PaperSizeEntry* paper = FindPaper(table.context().core().paperSizes(), row.value.as<PaperCode>());
    // The row holds only a code, and the paper may have gone from the core's list since
    // Initialize. The cell is then empty, which is not the same as Off.
    return paper ? Cell(TaggedValue::OnOff(paper->abilities.has(ability))) : std::nullopt;
}

// The ability is a template argument, so that each column is a plain function with the signature
// that the table expects.
constexpr CmSvSecondKey kFormColumns[] = {
    {"Assumed", SettingKind::OnOff, HasAbility<PaperAbility::Large>},
    {"NoPairingOutputPage", SettingKind::OnOff, HasAbility<PaperAbility::Pairable>},
    {"Duplex", SettingKind::OnOff, HasAbility<PaperAbility::Duplex>},
    {"Staple", SettingKind::OnOff, HasAbility<PaperAbility::Staple>},
    {"ZFold", SettingKind::OnOff, HasAbility<PaperAbility::ZFold>},
    {"Saddle", SettingKind::OnOff, HasAbility<PaperAbility::Saddle>},
    {"HolePunch", SettingKind::OnOff, HasAbility<PaperAbility::Punch>},
};

class FormTable final : public CmSvMulti {
public:
    using CmSvMulti::CmSvMulti;

    void Initialize(const WorkingSettingsRecord&) override {
        std::vector<OptionRow> rows;
        for (const PaperSizeEntry& paper : context().core().paperSizes()) {
            // Papers beyond kMaxPaperRows are dropped without an error, and so have no row for
            // CHECKPAPERSIZE to find.
            if (rows.size() < kMaxPaperRows) rows.push_back({FormKeywordOf(paper.code), paper.code});
        }
        SetOptions(std::move(rows));
    }

    // Both questions get the same answer: true when their one argument is the keyword of a
    // user-defined paper. The rows are not consulted, and any other action gives false.
    bool DoAction(const RuleAction& question, TaggedValue&) override {
        return (question.is("CHECK_OUTPUTPAPER_SIZE", 1) || question.is("CHECK_PAGE_SIZE", 1)) &&
               IsUserPaperKeyword(question[1]);
    }
};

// --- Paper sources

/// The paper types that a tray can report, under the words of this table.
constexpr Keyword<MediaId> kSourceMediaTypes[] = {
    {MediaId::PrinterDefault, "PANEL"},
    {MediaId::Preprinted, "PREPRINTED"},
    {MediaId::Plain, "PLANE"},
    {MediaId::Recycled, "RECYCLED"},
    {MediaId::Color, "COLOR"},
    {MediaId::Letterhead, "LETTERHEAD"},
    {MediaId::Rough, "ROUGH"},
    {MediaId::Thin, "FLIMSY"},
    {MediaId::Thick, "THICKNESS"},
    {MediaId::Transparency, "TRANSPARENCY"},
    {MediaId::Labels, "LABELS"},
    {MediaId::Tracing, "TRACING"},
    {MediaId::Postcard, "POSTCARD"},
    {MediaId::Envelope, "ENVELOPE"},
    {MediaId::Coated, "COATED"},
    {MediaId::CardStock, "CARDSTOCK"},
    {MediaId::PlainL, "PLANEL"},
    {MediaId::ThickH, "THICKNESSH"},
    {MediaId::Glossy, "GLOSSYPAPER"},
    {MediaId::GlossyFilm, "GLOSSYFILM"},
    {MediaId::JapanesePaper, "JAPANESEPAPER"},
};

// An orientation other than these two has no keyword and leaves its cell empty.
constexpr Keyword<int16_t> kFeedOrientations[] = {{3, "LANDSCAPE"}, {4, "PORTRAIT"}};

// Turns the null of a failed keyword search into an empty cell, so that the column functions can
// pass on what FindKeyword gives them.
Cell TextCell(const char* text) {
    return text ? Cell(TaggedValue::Text(text)) : std::nullopt;
}

Cell LoadedSize(CmSvItem& table, const PaperSourceInfo& source) {
    // With this device option, 8K and 16K share one word, and a rule cannot tell them apart by
    // this column. Without it they go through the keyword list like the other sizes.
    const bool regional = table.context().device().legacyOptions.has(LegacyOption::LocalStandardSizes) &&
                          (source.paper == PaperCode::Size8K || source.paper == PaperCode::Size16K);
    return TextCell(regional ? "LOCALSTANDARED" : FindKeyword(PaperSizeKeywords(), source.paper));
}

Cell FeedOrientation(CmSvItem&, const PaperSourceInfo& source) {
    return TextCell(FindKeyword(kFeedOrientations, source.feedOrientation));
}

Cell LoadedMedia(CmSvItem&, const PaperSourceInfo& source) {
    return TextCell(FindKeyword(kSourceMediaTypes, source.media));
}

Cell TrayName(CmSvItem& table, const PaperSourceInfo& source) {
    // TextCell takes a pointer to a word that exists already. This name is a string made on the
    // spot, so it goes through the table's TextResult instead.
    return table.TextResult(std::string(FieldText(source.trayName)));
}

Cell RemainingPaper(CmSvItem&, const PaperSourceInfo& source) {
    return TaggedValue::Number(source.remainingPaper);
}

Cell ChoosesTray(CmSvItem&, const PaperSourceInfo& source) {
    // Only 1 counts as On; 0 and 2 both give Off, not an empty cell.
    return TaggedValue::OnOff(source.choosesTray == 1);
}

// Fits a function on a source record to the signature of a column. `answer` runs only when the
// row's source is still in the core's list, so the functions above need no check for a missing
// one.
template <Cell (*answer)(CmSvItem&, const PaperSourceInfo&)>
Cell OfSource(CmSvItem& table, const OptionRow& row) {
    const PaperSourceInfo* source = FindPaperSource(table.context().core().paperSources(), row.value.as<PaperSource>());
    return source ? answer(table, *source) : std::nullopt;
}

constexpr CmSvSecondKey kSourceColumns[] = {
    {"PaperSize", SettingKind::Enumerated, OfSource<LoadedSize>},
    {"PaperOrient", SettingKind::String, OfSource<FeedOrientation>},
    {"MediaType", SettingKind::String, OfSource<LoadedMedia>},
    {"TrayName", SettingKind::String, OfSource<TrayName>},
    {"PaperRemain", SettingKind::Numeric, OfSource<RemainingPaper>},
    {"Ftadel", SettingKind::OnOff, OfSource<ChoosesTray>},
};

/// The sources of "CASSETTE1" to "CASSETTE15", in the order in which drawers are fitted.
constexpr uint16_t kDrawerOrder[] = {1, 3, 2, 264, 265, 266, 267, 268, 269, 271, 272, 273, 274, 275, 276};

/// The inserters, which the table lists under other names or not at all.
constexpr Keyword<PaperSource> kInserterNames[] = {
    {PaperSource{292}, "INSERTIONUNIT1"},      {PaperSource{293}, "INSERTIONUNIT2"},
    {PaperSource{294}, "INSERTIONUNIT1OLD"},   {PaperSource{295}, "INSERTIONUNIT2OLD"},
    {PaperSource{296}, "MULTIINSERTIONUNIT1"}, {PaperSource{297}, "MULTIINSERTIONUNIT2"},
    {PaperSource{298}, "MULTIINSERTIONUNIT3"}, {PaperSource{291}, "PFINSERTIONUNIT"},
    {PaperSource{299}, "INSERTIONUNITPB1"},    {PaperSource{300}, "INSERTIONUNITPB2"},
};

constexpr PaperSource kAutomaticSelection{7};
constexpr PaperSource kManualFeed{4};
constexpr PaperSource kEnvelopeFeeder{5};

/// Whether the device has as many sources as `source` needs: automatic selection always, manual feed and the envelope
/// feeder when they are fitted, and a drawer when as many drawers as its place in the order are.
bool HasSourceFitted(const DeviceRecord& device, PaperSource source) {
    if (source == kAutomaticSelection) return true;
    const FeedUnits& feed = device.feed;
    // A POD deck counts as a device without a bypass, whatever the stackBypass field says.
    const bool withoutBypass = IsPodDeck(feed.optionDeck.option) || feed.stackBypass.option == FeedOption::None;
    if (withoutBypass && source == kManualFeed) return false;

    // Automatic selection, and the bypass when there is one, are counted among the sources but are no drawers.
    auto limit = static_cast<uint16_t>(CountInstalledPaperSources(device) + CountOptionPaperSources(device) -
                                       (withoutBypass ? 1 : 2));
    if (feed.envelopeFeeder.option != FeedOption::None) {
        // A fitted envelope feeder is also among the counted sources, though it is no drawer.
        --limit;
    } else if (source == kEnvelopeFeeder) {
        return false;
    }
    const auto* listed = std::ranges::find(kDrawerOrder, std::to_underlying(source));
    // Positions start at 1, so that 0 can stand for a source outside the drawer order, which then
    // passes. Manual feed and the envelope feeder come this way once the tests above have let them
    // through.
    const size_t position = listed == std::end(kDrawerOrder) ? 0 : static_cast<size_t>(listed - kDrawerOrder) + 1;
    // With six counted sources, a bypass and no envelope feeder, the limit is 6 - 2 = 4: source
    // 264, fourth in the order, is fitted, and 265, the fifth, is not. With an envelope feeder
    // among the six the limit is 3, and 264 fails too.
    return position <= limit;
}

class PaperSourceTable final : public CmSvMulti {
public:
    using CmSvMulti::CmSvMulti;

    void Initialize(const WorkingSettingsRecord&) override {
        std::vector<OptionRow> rows;
        for (const PaperSourceInfo& source : context().core().paperSources()) {
            // A source without a name gets no row, and so no keyword by which SourceNamed could
            // find it here.
            if (source.name[0] == L'\0') continue;
            rows.push_back({.keyword = KeywordOf(source.source), .value = source.source, .displayText = source.name});
        }
        SetOptions(std::move(rows));
    }

    /// "CHECKPAPERSOURCE" asks whether a source is fitted, "CHECKPAPERSIZE" whether it takes a size of the form table.
    bool DoAction(const RuleAction& action, TaggedValue&) override {
        const bool checkSource = action.is("CHECKPAPERSOURCE");
        if (!checkSource && !action.is("CHECKPAPERSIZE")) return false;
        // A missing word must not match a row whose keyword is empty.
        if (action.size() < (checkSource ? 2U : 3U)) return false;
        // Both questions need the source, so an unknown keyword gives false before they part.
        const auto source = SourceNamed(action[1]);
        if (!source) return false;
        if (checkSource) return HasSourceFitted(context().device(), *source);

        // A size keyword has a meaning only through the rows of the form table, so this answer
        // depends on that table's last Initialize as well as on this one's.
        const auto* forms = manager().Find<CmSvMulti>(SettingId::FormTable);
        const OptionRow* form = forms ? forms->findByKeyword(action[2]) : nullptr;
        if (form == nullptr) return false;
        const auto code = form->value.as<PaperCode>();
        // The code is checked against the present list, since the form rows may be older than it.
        return FindPaper(context().core().paperSizes(), code) != nullptr &&
               IsPaperSizeAvailableForSource(context(), *source, code);
    }

private:
    // The fixed inserter names win over a row with the same keyword, and answer even when the
    // source has no row: "INSERTIONUNIT1" gives 292 either way.
    std::optional<PaperSource> SourceNamed(std::string_view keyword) const {
        if (const auto inserter = FindCode(kInserterNames, keyword)) return inserter;
        const OptionRow* row = findByKeyword(keyword);
        return row ? std::optional(row->value.as<PaperSource>()) : std::nullopt;
    }
};

}  // namespace

// No options are listed, as FormTable::Initialize sets the rows. The extern declaration in the
// header gives this constexpr object external linkage; without it, the name would be local to this
// source file.
constexpr ItemDescriptor PDLSvMulti_FormTable{
    .kind = Kind<FormTable>,
    .key = "Core$FormTable",
    .id = SettingId::FormTable,
    .command = {.functions = {FunctionOf(SettingId::FormTable)}, .valueType = sizeof(uint16_t)},
    .secondKeys = kFormColumns};

// The columns expect a PaperSource as the value of a row, which is what
// PaperSourceTable::Initialize puts there.
constexpr ItemDescriptor PCSvMulti_PaperSourceTable{
    .kind = Kind<PaperSourceTable>,
    .key = "Core$PaperSourceTable",
    .id = SettingId::PaperSourceTable,
    .command = {.functions = {FunctionOf(SettingId::PaperSourceTable)}, .valueType = sizeof(uint16_t)},
    .secondKeys = kSourceColumns};

}  // namespace velmo
