#include "settings/items/TableItems.h"

#include "core/PaperKeywords.h"
#include "settings/framework/Items.h"
#include "settings/rows/PaperRows.h"

namespace velmo {
namespace {

using Cell = std::optional<TaggedValue>;

// --- Forms

template <PaperAbility ability>
Cell HasAbility(CmSvItem& table, const OptionRow& row) {
    const PaperSizeEntry* paper = FindPaper(table.context().core().paperSizes(), row.value.as<PaperCode>());
    return paper ? Cell(TaggedValue::OnOff(paper->abilities.has(ability))) : std::nullopt;
}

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
            if (rows.size() < kMaxPaperRows) rows.push_back({FormKeywordOf(paper.code), paper.code});
        }
        SetOptions(std::move(rows));
    }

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

constexpr Keyword<int16_t> kFeedOrientations[] = {{3, "LANDSCAPE"}, {4, "PORTRAIT"}};

Cell TextCell(const char* text) {
    return text ? Cell(TaggedValue::Text(text)) : std::nullopt;
}

Cell LoadedSize(CmSvItem& table, const PaperSourceInfo& source) {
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
    return table.TextResult(std::string(FieldText(source.trayName)));
}

Cell RemainingPaper(CmSvItem&, const PaperSourceInfo& source) {
    return TaggedValue::Number(source.remainingPaper);
}

Cell ChoosesTray(CmSvItem&, const PaperSourceInfo& source) {
    return TaggedValue::OnOff(source.choosesTray == 1);
}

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

// TODO(PCSvMulti_PaperSourceTable): the actions "CHECKPAPERSOURCE" and "CHECKPAPERSIZE".
class PaperSourceTable final : public CmSvMulti {
public:
    using CmSvMulti::CmSvMulti;

    void Initialize(const WorkingSettingsRecord&) override {
        std::vector<OptionRow> rows;
        for (const PaperSourceInfo& source : context().core().paperSources()) {
            if (source.name[0] == L'\0') continue;
            rows.push_back({.keyword = KeywordOf(source.source), .value = source.source, .displayText = source.name});
        }
        SetOptions(std::move(rows));
    }
};

}  // namespace

constexpr ItemDescriptor PDLSvMulti_FormTable{
    .kind = Kind<FormTable>,
    .key = "Core$FormTable",
    .id = SettingId::FormTable,
    .command = {.functions = {FunctionOf(SettingId::FormTable)}, .valueType = sizeof(uint16_t)},
    .secondKeys = kFormColumns};

constexpr ItemDescriptor PCSvMulti_PaperSourceTable{
    .kind = Kind<PaperSourceTable>,
    .key = "Core$PaperSourceTable",
    .id = SettingId::PaperSourceTable,
    .command = {.functions = {FunctionOf(SettingId::PaperSourceTable)}, .valueType = sizeof(uint16_t)},
    .secondKeys = kSourceColumns};

}  // namespace velmo
