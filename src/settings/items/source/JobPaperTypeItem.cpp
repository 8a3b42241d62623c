/*
 * Runs the paper type list of the job: it fills the list to suit paper and source, answers
 * questions from the rules and serves the command that reads or sets the type. Rules enter through
 * DoAction, which either refills the list or tests a medium against a finishing option or a
 * source. Their words are first turned into codes by keyword lookups and by the rules' own table
 * of sources, and the device checks then work on those codes. The base class does the general
 * storing and command work, while this class supplies the media to list and the choice of default.
 */
#include <algorithm>

#include "context/window/Controls.h"
#include "core/PaperKeywords.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/PaperSourceTable.h"
#include "ids/PaperSource.h"
#include "settings/items/source/PaperTypeItems.h"
#include "settings/items/source/PaperTypeList.h"

namespace velmo {
namespace {

// The misspelt word is part of the rule language.
constexpr Keyword<MediaAbility> kFinishingAbilityKeywords[] = {
    {MediaAbility::Duplex, "DUPLEX"},
    {MediaAbility::DeviceBooklet, "DEVICEBOOKLET"},
    {MediaAbility::Interleaf, "INTERLEAF"},
    {MediaAbility::Collate, "COLLATE"},
    {MediaAbility::Offset, "OFFSET"},
    {MediaAbility::Staple, "STAPLE"},
    {MediaAbility::Punch, "PUNCH"},
    {MediaAbility::ProPunch, "GBCPUNCH"},
    {MediaAbility::SaddleStitch, "SADDLESTITCH"},
    {MediaAbility::SaddleStitchOther, "SADDLESTITCH_OTHER"},
    {MediaAbility::Rotate, "COLLATE_ROTATE"},
    {MediaAbility::PerfectBinding, "PERFECTBINDING"},
    {MediaAbility::BindingCover, "FERFECTBINDINGCOVER"},
    {MediaAbility::CFold, "CFOLD"},
    {MediaAbility::ZFold, "ZFOLD"},
    {MediaAbility::FourFold, "FOURFOLD"},
    {MediaAbility::HalfFold, "MIDDLEFOLD"},
    {MediaAbility::AccordionFold, "ACCORDIONFOLD"},
    {MediaAbility::EcoStaple, "ECOSTAPLE"},
    {MediaAbility::SaddleCFold, "SADDLECFOLD"},
};

/// The medium that a paper size calls for. Only early product classes know more than one such size.
std::optional<MediaId> MediumCalledFor(ProductClass productClass, PaperCode paper) {
    using enum PaperCode;
    // Classes are compared by their underlying number. Those listed here know postcards and both
    // groups of envelopes, while class 13 knows postcards and the smaller group only.
    constexpr uint16_t kWithAllEnvelopes[] = {4, 32, 34, 43, 44, 49, 54, 55, 70, 75, 78, 85};
    constexpr uint16_t kWithFewEnvelopes = 13;
    constexpr PaperCode kFewEnvelopes[] = {EnvelopeC6, EnvelopeKaku2, EnvelopeYou4};
    constexpr PaperCode kFurtherEnvelopes[] = {Envelope10, EnvelopeDL, EnvelopeC5, EnvelopeB5, EnvelopeMonarch};

    const bool all = std::ranges::count(kWithAllEnvelopes, std::to_underlying(productClass)) != 0;
    const bool few = std::to_underlying(productClass) == kWithFewEnvelopes;
    // This has to come before the next test, which would send most classes away without an answer.
    // It also catches class 13, so FourPostcard gives Heavy there and is not tested as a postcard.
    if (paper == FourPostcard && !all) return MediaId::Heavy;
    if (!all && !few) return std::nullopt;

    if (IsPostcardPaperCode(paper)) return MediaId::Postcard;
    if (std::ranges::count(kFewEnvelopes, paper) != 0) return MediaId::Envelope;
    // Class 13 has an answer for each size: Envelope10 gives Plain here, but Envelope in a class
    // of the first list. For A4 such a class gives nothing and leaves the choice to the caller.
    if (few) return MediaId::Plain;
    return std::ranges::count(kFurtherEnvelopes, paper) != 0 ? std::optional(MediaId::Envelope) : std::nullopt;
}

class JobPaperTypeBox final : public PaperTypeList {
public:
    explicit JobPaperTypeBox(const ItemSetup& setup) : PaperTypeList(setup, ControlType::ComboBox, PaperTypeUse::Job) {}

    void StoreToRecord(WorkingSettingsRecord& record) override {
        // While the box has no value, or the feature is absent, this line leaves the medium in
        // `jobMedia` as it was.
        if (hasValue() && context().has(FeatureId::SfpPaperTypePerPage)) record.pdl.paper.jobMedia.media = medium();
        PaperTypeList::StoreToRecord(record);
    }

    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        // The size test covers the reads of parts 1 and 2 below, and the source check asks for a
        // fourth part itself. False can mean that a check failed as well as that the action was
        // not handled.
        if (!context().device().isSfp() || action.size() < 3) return false;
        if (action.is("REFRESH")) return Refresh(action, result);
        // The rule names the finishing word before the medium, the reverse of CanTake's
        // parameters, hence the swapped indexes.
        if (action.is("CHECKCAP")) return CanTake(action[2], action[1]);
        return action.is("CHECKCONFLICT_SOURCE_TYPE") && action.size() >= 4 && CanFeed(action[1], action[2], action[3]);
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        // The box is first brought into line with the record, so the command reports the stored
        // medium and not an older selection. A stored medium that cannot be selected gives
        // Unsupported.
        if (supported() && buffer && !SelectValue(context().settings().source.media())) return SdkResult::Unsupported;
        return PaperTypeList::GetValue(function, buffer);
    }

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        // With no value in the box, a standing reason for refusing changes is the more exact
        // answer, and Unsupported is used only when there is none.
        if (!hasValue()) return refusalToChange().value_or(SdkResult::Unsupported);
        return PaperTypeList::SetValue(function, buffer);
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        const OptionRow* printerDefault = findByValue(MediaId::PrinterDefault);
        // The printer's default is the usual choice only while it is on offer; otherwise Plain
        // takes its place.
        const MediaId usual = printerDefault && printerDefault->offered() ? MediaId::PrinterDefault : MediaId::Plain;
        const PaperCode paper = context().settings().page.outputPaper.size;

        // A medium that the output size calls for goes before the usual one: FourPostcard on class
        // 13 looks for Heavy even when the printer's default is offered.
        const OptionRow* row = findByValue(MediumCalledFor(context().productClass(), paper).value_or(usual));
        if (!row) return SdkResult::Failed;
        // A row that exists but is hidden gives Disabled, in contrast to the Failed of a missing
        // row.
        return row->shown ? SelectForCommand(row) : SdkResult::Disabled;
    }

private:
    std::vector<MediaId> ListMedia(const PaperTypeRequest& request) const override {
        return ListPaperTypesSfp(request);
    }

    bool Refresh(const RuleAction& action, TaggedValue& result) {
        FollowSetting(action);
        // The rule replaces only parts of the current request: OUTPUTSIZE sets paper and source,
        // PAPERSOURCE the source alone, and any other word takes the paper from the size boxes. A
        // source word that is not in the table empties the source and does not keep the earlier
        // one.
        PaperTypeRequest wanted = request();
        if (action[1] == "OUTPUTSIZE") {
            wanted.paper = FindPaperCode(action[2]);
            wanted.source = SourceInTable(action[3]);
        } else if (action[1] == "PAPERSOURCE") {
            wanted.source = SourceInTable(action[2]);
        } else {
            wanted.paper = ChosenPaper();
        }

        // The revision must be taken before Refill, since comparing it afterwards is how a change
        // of the rows is noticed. The list in the window is filled again only when the dialog has
        // the control and the rows did change.
        const uint32_t revision = optionsRevision();
        if (!Refill(ListMedia(wanted), Keep::Selected, result)) return false;
        const HWND list = dialog() ? DlgItem(dialog(), controlId()) : nullptr;
        if (list && revision != optionsRevision()) FillList(list);
        return true;
    }

    /// The output size, or the page size where that follows it.
    std::optional<PaperCode> ChosenPaper() const {
        const auto* size = manager().Find<CmSvMulti>(SettingId::OutputSize);
        if (size && size->current().value == PaperCode::None) size = manager().Find<CmSvMulti>(SettingId::PageSize);
        const auto paper = size ? FindPaperCode(size->current().keyword) : std::nullopt;

        const DeviceRecord& device = context().device();
        // Special large papers are exchanged for their normalized code, so the media are listed
        // for that code and not for the one the size box holds.
        return paper && IsSpecialLargePaperCode(device, *paper) ? NormalizePaperCode(device, *paper) : paper;
    }

    bool CanTake(std::string_view mediaWord, std::string_view finishingWord) const {
        const MediaId media = FindMediaId(mediaWord).value_or(MediaId::PrinterDefault);
        // INDEXTAB has no entry in the table of abilities, so it must be answered from the tab
        // media before that table is searched.
        if (finishingWord == "INDEXTAB") return std::ranges::count(kTabMedia, media) != 0;
        const auto ability = FindCode(kFinishingAbilityKeywords, finishingWord);
        // An unknown finishing word is passed on as an empty set of abilities, and an unknown
        // medium word as the printer's default, so the device check still gives the answer.
        return IsPaperTypeAbilityAllowed(context().device(), media, ability ? *ability : Flags<MediaAbility>());
    }

    /// The source of that keyword in the rules' table of the sources that have a name.
    std::optional<PaperSource> SourceInTable(std::string_view keyword) const {
        const auto* table = manager().Find<CmSvMulti>(SettingId::PaperSourceTable);
        const OptionRow* row = table ? table->findByKeyword(keyword) : nullptr;
        return row ? std::optional(row->value.as<PaperSource>()) : std::nullopt;
    }

    /// Asked only where the rules have their table of sources.
    bool CanFeed(std::string_view sourceWord, std::string_view mediaWord, std::string_view paperWord) const {
        // This comes before the postcard and envelope shortcuts, so without the table even those
        // pairs are answered with no.
        if (!manager().Find<CmSvMulti>(SettingId::PaperSourceTable)) return false;
        const MediaId media = FindMediaId(mediaWord).value_or(MediaId::PrinterDefault);
        const PaperCode paper = FindPaperCode(paperWord).value_or(PaperCode::None);
        // A postcard with the Postcard medium passes whatever the source, as does an envelope with
        // either envelope medium. A postcard with Plain goes on to the check of the source.
        if (IsPostcardPaperCode(paper) && media == MediaId::Postcard) return true;
        if (IsEnvelopePaperCode(paper) && (media == MediaId::Envelope || media == MediaId::Envelope2)) return true;
        // A source word that is not in the table becomes None, and the device check then decides
        // on that value.
        const PaperSource source = SourceInTable(sourceWord).value_or(PaperSource::None);
        return IsMediaAllowedInSource(context().device(), source, media);
    }
};

}  // namespace

constexpr ItemDescriptor PCSvCB_PaperType{.kind = Kind<JobPaperTypeBox>,
                                          .key = "PaperSource$PaperType",
                                          .id = SettingId::PaperType,
                                          .control = control::PaperType,
                                          .related = {control::PaperTypeLabel},
                                          .binding = BIND_SETTING(source.mediaNumber),
                                          .reloads = kOtherPagesTypeBoxes,
                                          .command = {.functions = {SdkFunctionId::PaperType}}};

}  // namespace velmo
