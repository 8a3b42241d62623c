#include "settings/items/PaperSizeChecks.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "core/PaperKeywords.h"
#include "device/media/PaperTypes.h"
#include "device/paper/MixedPaper.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeTable.h"
#include "device/source/PaperSourceList.h"
#include "devinfo/MediaCatalog.h"
#include "settings/framework/Items.h"

namespace velmo {
namespace {

PaperCode CodeOf(std::string_view paperKeyword) {
    return FindPaperCode(paperKeyword).value_or(PaperCode::None);
}

class PaperSizeCheck final : public CmSvItem {
public:
    using CmSvItem::CmSvItem;

    bool DoAction(const RuleAction& action, TaggedValue&) override {
        if (action.size() < 2) return false;
        const std::string_view paper = action[0];
        const std::string_view question = action[1];

        if (question == "MEDIALIBRARY") return CheckMediaLibrary(paper);
        if (question == "SPECIALPAPERTYPE") return CheckSpecialPaperType(paper);
        if (question == "ADJUSTPAPERTYPE") return AdjustPaperType(CodeOf(paper));
        if (question == "PRINTERDEFAULT") return true;
        const auto media = FindMediaId(question);
        return media && CheckPaperType(paper, *media);
    }

private:
    const DeviceRecord& device() const { return context().device(); }
    PdlPaperSettings& paperSettings() const { return context().settings().pdl.paper; }
    MediaCatalog catalog() const { return MediaCatalog(context()); }

    PaperSelection selection() const {
        const auto* item = manager().Find<CmSvMulti>(SettingId::PaperSelection);
        return item ? item->current().value.as<PaperSelection>() : context().settings().source.selection;
    }

    bool isSelected(SettingId id, std::string_view keyword) const {
        const auto* item = manager().Find<CmSvMulti>(id);
        return item && item->current().keyword == keyword;
    }

    /// True for a user-defined size that is so narrow that the paper's weight matters. Only the width of the one
    /// that is the output size is known.
    bool needsWeightCheck(std::string_view paper) const {
        if (!IsUserPaperKeyword(paper)) return false;
        const auto* sizes = manager().Find<CmSvMulti>(SettingId::PageSize);
        const OptionRow* row = sizes ? sizes->findByKeyword(paper) : nullptr;
        const PaperDescriptor& output = context().settings().page.outputPaper;
        const bool isOutputSize = row && row->value == output.form;
        return IsHeavyMediaAllowed(device(), isOutputSize ? static_cast<uint16_t>(output.extent.width) : 0);
    }

    bool CheckPaperType(std::string_view paper, MediaId media) const {
        const PaperCode code = CodeOf(paper);
        if (!IsPaperSizeAllowedForMedia(device(), code, media)) return false;
        if (device().isSfp() && media == MediaId::Transparency && IsGroupPaperCode(code)) return false;
        return !needsWeightCheck(paper) || catalog().IsWeightAllowedWhenNarrow({.media = media});
    }

    /// The size of the sheets that a job of that page size is printed on.
    PaperCode SheetSizeFor(PaperCode code) const {
        const PdlPaperSettings& paper = paperSettings();
        const bool createsTabs =
            selection() == PaperSelection::AllPages && paper.flags.has(PaperFlag::TabCreateShiftOff) &&
            (paper.flags.has(PaperFlag::ByPaperType) || context().has(FeatureId::SelectPaperType)) &&
            catalog().IsTabMedia(paper.jobMedia);
        if (createsTabs) code = paper.tabCreatePaper == PaperCode::Letter ? PaperCode::Letter : PaperCode::A4;

        const bool deviceFoldsBooklet =
            IsSourceKind2Allowed(device(), context().deviceOptions().spoolMode(), context().settings().pdl) &&
            isSelected(SettingId::PrintingSides, "BOOKLET") &&
            isSelected(SettingId::BookletPrintingProcess, "INDEVICE");
        return deviceFoldsBooklet ? GetDoubledPaperCode(code, true) : code;
    }

    std::vector<MediaChoice> MediaOfPages() const {
        const PdlPaperSettings& paper = paperSettings();
        const bool oneTypeOnly =
            context().has(FeatureId::SfpMediaLibrary) && !context().has(FeatureId::SfpPaperTypePerPage);
        const auto withBody = [&](std::vector<MediaChoice> media) {
            if (oneTypeOnly) media.clear();
            media.push_back(paper.jobMedia);
            return media;
        };

        switch (selection()) {
        case PaperSelection::AllPages:
        case PaperSelection::InsertSheets: return withBody({});
        case PaperSelection::FirstAndLast: return withBody({paper.firstPageMedia, paper.lastPageMedia});
        case PaperSelection::FirstSecondAndLast:
            return withBody({paper.firstPageMedia, paper.secondPageMedia, paper.lastPageMedia});
        case PaperSelection::AddCover: return withBody({paper.firstPageMedia});
        default: return {};
        }
    }

    bool CheckMediaLibrary(std::string_view paper) const {
        const PaperCode code = SheetSizeFor(CodeOf(paper));
        const bool narrow = needsWeightCheck(paper);

        return std::ranges::all_of(MediaOfPages(), [&](MediaChoice medium) {
            if (medium == MediaChoice{}) return true;
            if (medium.isBuiltIn()) {
                return narrow ? catalog().IsWeightAllowedWhenNarrow(medium)
                              : IsPaperSizeAllowedForMedia(device(), code, medium.media);
            }
            return catalog().IsPaperSizeAllowedForMedia(medium, code) &&
                   (!narrow || catalog().IsWeightAllowedWhenNarrow(medium));
        });
    }

    /// The medium that says whether the job is on envelopes or postcards. Nothing where the job's pages may differ
    /// too much for that.
    std::optional<MediaChoice> DecidingMedium() const {
        const PaperSelection pages = selection();
        bool bodyDecides = false;
        switch (device().productClass) {
        case ProductClass::Krv:
        case ProductClass::Zepl:
        case ProductClass::KrvDl:
            bodyDecides = pages < PaperSelection::Transparency || pages == PaperSelection::AddCover;
            break;
        case ProductClass::Pcl6:
        case ProductClass::Ps3: bodyDecides = pages == PaperSelection::AllPages; break;
        default: return MediaChoice{};
        }
        return bodyDecides ? std::optional(paperSettings().jobMedia) : std::nullopt;
    }

    bool CheckSpecialPaperType(std::string_view kind) const {
        const auto medium = DecidingMedium();
        if (!medium) return false;
        if (kind == "HAGAKI") return catalog().IsPostcardMedia(*medium);
        return kind == "ENVELOPE" && catalog().IsEnvelopeMedia(*medium);
    }

    bool AdjustPaperType(PaperCode code) const {
        const auto medium = DecidingMedium();
        if (!medium) return false;
        const bool onEnvelopes = catalog().IsEnvelopeMedia(*medium);
        const bool onPostcards = catalog().IsPostcardMedia(*medium);

        MediaChoice& body = paperSettings().jobMedia;
        if (IsPostcardPaperCode(code)) {
            if (!onPostcards) body = {.media = MediaId::Postcard};
        } else if (IsEnvelopePaperCode(code)) {
            if (!onEnvelopes) body = {.media = MediaId::Envelope};
        } else if (onEnvelopes || onPostcards) {
            body = {};
        }
        return true;
    }
};

class InsertListCheck final : public CmSvItem {
public:
    using CmSvItem::CmSvItem;

    bool DoAction(const RuleAction& action, TaggedValue&) override {
        PdlPaperSettings& paper = context().settings().pdl.paper;
        if (action.is("PRINTON")) {
            return std::ranges::any_of(paper.insertSheets | std::views::take(paper.insertSheetCount),
                                       [](InsertSheetEntry sheet) { return sheet.printSide != PrintSide::None; });
        }
        if (action.is("UPDATE_INSERTLIST") && action.size() >= 2) {
            LeaveUnusableInserter(paper, action[1] == "BINDINGONE" || action[1] == "BINDING");
        }
        return false;
    }

private:
    /// A perfect-bound book takes its sheets from the binder's inserter, and any other job from the old one.
    static void LeaveUnusableInserter(PdlPaperSettings& paper, bool perfectBinding) {
        if (paper.insertSheets.front().kind != InsertKind::Sheet) return;

        for (InsertSheetEntry& sheet : paper.insertSheets) {
            const PaperSource source = GetSourceIdByIndex(sheet.sourceIndex);
            const bool unusable =
                perfectBinding ? source == PaperSource::OldInserter1 || source == PaperSource::OldInserter2
                               : source == PaperSource::BinderInserter1 || source == PaperSource::BinderInserter2;
            if (unusable) sheet.sourceIndex = static_cast<uint8_t>(GetSourceIndexById(PaperSource::Drawer1));
        }
    }
};

}  // namespace

constexpr ItemDescriptor PCSvNonGUI_CheckPaperSizes{
    .kind = Kind<PaperSizeCheck>, .key = "PaperType$CheckPaperSizes", .id = SettingId::CheckPaperSizes};

constexpr ItemDescriptor PCSv_NonSVCheckInsertList{
    .kind = Kind<InsertListCheck>, .key = "InsertSheets$NonSVCheckInsertList", .id = SettingId::CheckInsertList};

}  // namespace velmo
