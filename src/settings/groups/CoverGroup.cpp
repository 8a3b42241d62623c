// The group of the dialog of front and back covers.

#include "context/messages/PCMessage.h"
#include "device/ResourceLocale.h"
#include "ids/Locales.h"
#include "ids/PaperDialogs.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/items/ChoiceTables.h"
#include "settings/items/source/InsertSheetRules.h"
#include "settings/rows/SourceRows.h"

namespace velmo {
namespace {

constexpr Flags<InsertFlag> kCovers{InsertFlag::FrontCover, InsertFlag::BackCover};

/// True when `side` has the front cover printed, and the job inserts sheets whose first one would collide with it:
/// then the user is told, and the front cover is left unprinted.
bool RefuseFrontCoverSide(CmSvItem& item, PrintSide side) {
    const WorkingSettingsRecord& settings = item.context().settings();
    if (side == PrintSide::None || settings.source.selection != PaperSelection::InsertSheets) return false;
    const auto message = FindCoverCollision(item.context().device(), settings.pdl.paper, side);
    if (!message) return false;
    ShowMessage(item.context(), item.dialog(), *message);
    return true;
}

constexpr Option kCoverChoices[] = {
    {"NONE", 0, text::CoverNone, std::nullopt, {}, Icons(icon::CoverNone)},
    {"FRONT", InsertFlag::FrontCover, text::CoverFront, std::nullopt, {}, Icons(icon::CoverFront)},
    {"BACK", InsertFlag::BackCover, text::CoverBack, std::nullopt, {}, Icons(icon::CoverBack)},
    {"BOTH", kCovers, text::CoverBoth, std::nullopt, {}, Icons(icon::CoverBoth)},
};

/// Which covers the job gets.
class CoverChoice final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // The collision is tested on every choice, also of the cover already chosen: the inserted sheets may have
    // moved since.
    bool ReadControl(HWND dialog, ControlId control) override {
        const bool changed = CmSvComboBox::ReadControl(dialog, control);
        PdlPaperSettings& paper = context().settings().pdl.paper;
        const auto side = static_cast<PrintSide>(paper.frontCoverSide);
        const bool front = current().value.as<Flags<InsertFlag>>().has(InsertFlag::FrontCover);
        if (front && RefuseFrontCoverSide(*this, side)) {
            paper.frontCoverSide = std::to_underlying(PrintSide::None);
            manager().LoadItemsFromRecord(context().settings(), {SettingId::FrontCoverPrintSide});
            // The print side changed, so the page is redrawn even where the covers stay as they were.
            return true;
        }
        return changed;
    }
};

constexpr Option kPrintSides[] = {
    PrintSideOption("NONE", PrintSide::None, text::CoverNotPrinted),
    PrintSideOption("FRONT", PrintSide::Front, text::PrintedFront),
    PrintSideOption("BACK", PrintSide::Back, text::PrintedBack),
    PrintSideOption("BOTH", PrintSide::Both, text::PrintedBothSides),
};

/// On which sides the front cover is printed.
class FrontCoverSide final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    bool ReadControl(HWND dialog, ControlId control) override {
        const bool changed = CmSvComboBox::ReadControl(dialog, control);
        if (RefuseFrontCoverSide(*this, current().value.as<PrintSide>())) {
            SelectValue(PrintSide::None);
            UpdateControl(dialog, Refresh::Change);
            // A refused side is never "NONE", so going back to it changes the value even where the user chose the
            // side that the list held already.
            return true;
        }
        return changed;
    }

    /// A one-sided job that is neither bound nor given a gutter prints the covers on their outside.
    bool DoAction(const RuleAction& action, TaggedValue&) override {
        if (!action.is("RESET")) return true;
        const WorkingSettingsRecord& settings = context().settings();
        if (context().deviceOptions().spoolMode() == SpoolMode::Disabled || settings.dm.dmDuplex != DMDUP_SIMPLEX ||
            settings.page.flags.has(PageFlag::TwoSided)) {
            return true;
        }
        if (settings.layout.bindingEdge == BindingEdge::ShortTop ||
            settings.layout.bindingEdge == BindingEdge::ShortBottom || settings.layout.gutter != 0) {
            PdlPaperSettings& paper = context().settings().pdl.paper;
            paper.frontCoverSide = paper.backCoverSide = std::to_underlying(PrintSide::Front);
            manager().LoadItemsFromRecord(settings, {SettingId::FrontCoverPrintSide, SettingId::BackCoverPrintSide});
        }
        return true;
    }
};

/// Where a cover comes from: the printer's sources, then the inserters' trays that can feed that cover.
class CoverSource final : public CmSvComboBox {
public:
    CoverSource(const ItemSetup& setup, InserterUse cover) : CmSvComboBox(setup), cover_(cover) {}

    void Initialize(const WorkingSettingsRecord& record) override {
        const bool perfectBinding = record.pdl.finishing.output.has(OutputFlag::PerfectBinding);
        SetOptions(BuildCoverSourceRows(context(), cover_, perfectBinding));
    }

    /// Answers the row of the source that feeds the paper that the rule names; the value stays as it is.
    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        const bool check = action.is("CHECKPAPER");
        const bool initial = action.is("INIT_CHECKPAPER");
        if ((!check && !initial && !action.is("CHANGEPAPER")) || action.size() < 2) return false;
        if (!context().core().driverData()) return false;

        WantedPaper paper = ReadWantedPaper(context(), action[1]);
        if (cover_ == InserterUse::FrontCover && isBookletOnDoubleSheets()) {
            paper = DoubledSheetOf(paper, MatchesResourceString(context().core(), text::OverseasLocale));
        }
        const auto current = static_cast<PaperSource>(cover_ == InserterUse::FrontCover
                                                          ? context().settings().pdl.paper.frontCoverSource
                                                          : context().settings().pdl.paper.backCoverSource);
        const bool searchAnew = !check && !initial;
        const PaperSource source = ChooseSourceFor(context(), paper, current, searchAnew);
        const OptionRow* row = FindFeedingRow(*this, source);
        // Set-up asks only for a replacement, even where the search comes back to the source that cannot feed it.
        if (!row || (initial && CanKeepSource(context(), paper, current))) return false;
        result = TextResult(row->keyword);
        return true;
    }

private:
    bool isBookletOnDoubleSheets() const {
        const WorkingSettingsRecord& settings = context().settings();
        return settings.page.layout == PageLayout::Booklet &&
               context().deviceOptions().spoolMode() == SpoolMode::Disabled &&
               settings.pdl.finishing.output.has(OutputFlag::DeviceBooklet);
    }

    InserterUse cover_;
};

constexpr ItemDescriptor PCSvCB_CoverSettings{
    .kind = Kind<CoverChoice>,
    .key = "PaperSource$CoverSettings",
    .id = SettingId::CoverSettings,
    .control = control::CoverSettings,
    .related = {control::CoverSettingsLabel, control::BackCoverPicture, control::FrontCoverPicture},
    .options = kCoverChoices,
    .look = kLargePictures,
    .binding = BIND_SETTING(pdl.paper.inserts).Bits(kCovers)};

constexpr ItemDescriptor PCSvCB_FrontPrintSide{.kind = Kind<FrontCoverSide>,
                                               .key = "PaperSource$FrontPrintSide",
                                               .id = SettingId::FrontCoverPrintSide,
                                               .control = control::FrontCoverSide,
                                               .related = {control::FrontCoverSideLabel},
                                               .options = kPrintSides,
                                               .look = kPrintSideLook,
                                               .binding = BIND_SETTING(pdl.paper.frontCoverSide)};

constexpr ItemDescriptor PCSvCB_BackPrintSide{.kind = Kind<CmSvComboBox>,
                                              .key = "PaperSource$BackPrintSide",
                                              .id = SettingId::BackCoverPrintSide,
                                              .control = control::BackCoverSide,
                                              .related = {control::BackCoverSideLabel},
                                              .options = kPrintSides,
                                              .look = kPrintSideLook,
                                              .binding = BIND_SETTING(pdl.paper.backCoverSide)};

constexpr ItemDescriptor PCSvCB_FrontCoverSource{.kind = Kind<CoverSource, InserterUse::FrontCover>,
                                                 .key = "PaperSource$FrontSource",
                                                 .id = SettingId::FrontCoverSource,
                                                 .control = control::FrontCoverSource,
                                                 .related = {control::FrontCoverSourceLabel, control::FrontCoverGroup},
                                                 .binding = BIND_SETTING(pdl.paper.frontCoverSource)};

constexpr ItemDescriptor PCSvCB_BackCoverSource{.kind = Kind<CoverSource, InserterUse::BackCover>,
                                                .key = "PaperSource$BackSource",
                                                .id = SettingId::BackCoverSource,
                                                .control = control::BackCoverSource,
                                                .related = {control::BackCoverSourceLabel, control::BackCoverGroup},
                                                .binding = BIND_SETTING(pdl.paper.backCoverSource)};

constexpr auto PCSvPB_FrontAndBackCoverOK = PushButton("Cover$OK", SettingId::CoverOk, control::Ok);
constexpr auto PCSvPB_FrontAndBackCoverCancel = PushButton("Cover$Cancel", SettingId::CoverCancel, control::Cancel);

}  // namespace

void BuildFrontAndBackCoverGroup(CmSvGroup& group) {
    group.Add(PCSvCB_CoverSettings, PCSvCB_FrontPrintSide, PCSvCB_BackPrintSide, PCSvCB_FrontCoverSource,
              PCSvCB_BackCoverSource, PCSvPB_FrontAndBackCoverOK, PCSvPB_FrontAndBackCoverCancel);
}

}  // namespace velmo
