#include "UI/wizard/HandoutWizard.h"

#include <algorithm>
#include <array>

#include "UI/viewsettings/StapleLocation.h"
#include "UI/wizard/WizardSettings.h"
#include "base/Placeholders.h"
#include "context/PDLUserData.h"
#include "context/Units.h"
#include "context/window/Bitmaps.h"
#include "device/paper/PaperSizeFlags.h"
#include "ids/BasicSettings.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/MediaLibrary.h"
#include "ids/PageSetup.h"
#include "ids/PaperDialogs.h"
#include "ids/ReportDevice.h"
#include "ids/SettingPages.h"
#include "ids/SettingsReport.h"
#include "ids/Wizard.h"
#include "settings/framework/CmSvMulti.h"
#include "settings/groups/PDLSvConflict.h"
#include "settings/groups/WizardGroups.h"
#include "settings/items/finishing/StapleItems.h"

namespace velmo {
namespace {

// The record values of the choices that the handout needs.
constexpr RecordValue kOneSided = 0;
using wizard_job::kEcoStaple;
using wizard_job::kStaple;
using wizard_job::kTwoSided;
constexpr RecordValue kEcoStapleSet = 6;
constexpr RecordValue kOnePage = 0;
using wizard_job::kBookletSides;
constexpr RecordValue kBindLeft = 0;
constexpr RecordValue kBindRight = 1;
/// The option of "PaperSource$Method" that chooses the paper by its source.
constexpr RecordValue kBySource = 0;
/// As long as the name of a size may be where a source row keeps it.
constexpr size_t kSizeNameLength = 63;

/// The value that each radio button of the steps stands for.
struct RadioValue {
    ControlId button;
    RecordValue value;
};

constexpr RadioValue kRadioValues[] = {
    {control::Portrait, 0},         {control::Landscape, 1},        {control::HandoutOneSided, 0},
    {control::HandoutTwoSided, 1},  {control::HandoutOnePage, 0},   {control::HandoutTwoPages, 1},
    {control::HandoutFourPages, 2}, {control::HandoutStaple, 3},    {control::HandoutEcoStaple, 5},
    {control::HandoutBindLeft, 0},  {control::HandoutBindRight, 1},
};

/// The settings that the radio buttons of the first step choose, with their buttons.
struct RadioGroup {
    SettingId setting;
    std::array<ControlId, 3> buttons;
};

constexpr RadioGroup kLayoutGroups[] = {
    {SettingId::PrintingSides, {control::HandoutOneSided, control::HandoutTwoSided}},
    {SettingId::PageLayout, {control::HandoutOnePage, control::HandoutTwoPages, control::HandoutFourPages}},
    {SettingId::BindingLocation, {control::HandoutBindLeft, control::HandoutBindRight}},
    {SettingId::Orientation, {control::Portrait, control::Landscape}},
};

/// The finishing buttons, which the step shows apart: one of them is always chosen.
constexpr ControlId kFinishingButtons[] = {control::HandoutStaple, control::HandoutEcoStaple};

std::optional<RecordValue> ValueOf(ControlId button) {
    const auto found = std::ranges::find(kRadioValues, button, &RadioValue::button);
    return found == std::end(kRadioValues) ? std::nullopt : std::optional(found->value);
}

/// Brings the settings to where a stapled handout can be made, asking to start from the standard settings where they
/// do not allow it. False when that cannot be done.
class HandoutPreparation {
public:
    explicit HandoutPreparation(const CmSvProc& page)
        : page_(page), context_(page.context()), manager_(page.manager()) {}

    bool Run() {
        const PaperCode size = GetWizardWorkBlock(context_).devicePaperSize;
        if (!Set(SettingId::OutputSize, size)) return false;
        if (context_.settings().finishing.flags.has(FinishingFlag::Punch) && !Reset({})) return false;
        if (!ResetIfWizardStartsAfresh(page_)) return false;
        if (!IsItemOptionSelectable(manager_, SettingId::PrintingSides, kTwoSided) && !Reset({})) return false;
        if (!IsItemValue(manager_, SettingId::PrintingSides, kOneSided) &&
            !IsItemValue(manager_, SettingId::PrintingSides, kTwoSided) && !Set(SettingId::PrintingSides, kTwoSided)) {
            return false;
        }
        const bool ecoStapler = context_.device().finishing.has(Finishing::EcoStaple);
        const bool staples = IsItemOptionSelectable(manager_, SettingId::FinishingMethod, kStaple);
        if ((!staples || (ecoStapler && !IsItemOptionSelectable(manager_, SettingId::FinishingMethod, kEcoStaple))) &&
            !Reset({SettingId::PrintingSides})) {
            return false;
        }
        if (!IsStapled() && !Set(SettingId::FinishingMethod, kStaple)) return false;
        if (!IsItemOptionSelectable(manager_, SettingId::PageLayout, kOnePage) &&
            !Reset({SettingId::PrintingSides, SettingId::FinishingMethod})) {
            return false;
        }
        if (!Set(SettingId::PageLayout, kOnePage)) return false;
        const bool binding =
            manager_->IsItemVisible(SettingId::BindingLocation) && manager_->IsItemEnabled(SettingId::BindingLocation);
        return binding || Reset({SettingId::PrintingSides, SettingId::FinishingMethod, SettingId::PageLayout});
    }

private:
    bool Set(SettingId id, RecordValue value) const { return SelectEnabledItemOption(manager_, id, value); }

    bool IsStapled() const {
        return IsItemValue(manager_, SettingId::FinishingMethod, kStaple) ||
               IsItemValue(manager_, SettingId::FinishingMethod, kEcoStaple) ||
               IsItemValue(manager_, SettingId::FinishingMethod, kEcoStapleSet);
    }

    /// Starts from the standard settings, and makes again the choices that were made before.
    bool Reset(std::initializer_list<SettingId> again) const {
        if (!ConfirmWizardReset(page_)) return false;
        if (!Set(SettingId::OutputSize, GetWizardWorkBlock(context_).devicePaperSize)) return false;
        for (const SettingId id : again) {
            const RecordValue value = id == SettingId::PrintingSides     ? kTwoSided
                                      : id == SettingId::FinishingMethod ? kStaple
                                                                         : kOnePage;
            if (!Set(id, value)) return false;
        }
        return true;
    }

    const CmSvProc& page_;
    DriverContext& context_;
    CmSvConflict* manager_;
};

/// The wizard starts from the staple position of the settings when they staple in a place that it offers, else from
/// the usual corner; a job that was only now made to staple has no place yet.
void StartStaplePosition(DriverContext& context) {
    const WorkingSettingsRecord& record = context.settings();
    CmSvConflict* manager = context.userData().conflict();
    const auto* places = manager ? manager->Find<CmSvMulti>(SettingId::WizardPosition) : nullptr;
    const StaplePosition stapled = record.finishing.staplePosition;
    const bool kept =
        record.finishing.flags.has(FinishingFlag::Staple) && places && places->findByValue(stapled) != nullptr;
    PendingWizardStaplePosition(context) = kept                   ? stapled
                                           : record.isLandscape() ? StaplePosition::LowerLeft
                                                                  : StaplePosition::UpperLeft;
    if (manager) manager->LoadItemsFromRecord(record, {SettingId::WizardPosition});
}

}  // namespace

bool RunHandoutWizardChain(const CmSvProc& page) {
    return RunSourceWizardChain(page, {.first = DialogId::WizardHandout,
                                       .prepare = [&] { return HandoutPreparation(page).Run(); },
                                       .unusable = IsHandoutSourceUnusable,
                                       .noSource = MessageId::WizardNoSource,
                                       .ready = [&] { StartStaplePosition(page.context()); }});
}

bool PCSimpleWizardHtBaseProc::SetItemFromChoice(const Command& command, SettingId setting) const {
    const std::optional<RecordValue> value = ValueOf(command.control);
    if (!value || IsItemValue(manager(), setting, *value)) return false;
    return SelectEnabledItemOption(manager(), setting, *value);
}

// --- The first step

void SimpleWizardHandoutProc::OnInitDialog() {
    PCSimpleWizardHtBaseProc::OnInitDialog();
    if (IsItemValue(manager(), SettingId::FinishingMethod, kEcoStapleSet)) {
        SelectEnabledItemOption(manager(), SettingId::FinishingMethod, kEcoStaple);
    }
    if (!IsItemValue(manager(), SettingId::BindingLocation, kBindLeft) &&
        !IsItemValue(manager(), SettingId::BindingLocation, kBindRight)) {
        SelectEnabledItemOption(manager(), SettingId::BindingLocation, kBindLeft);
    }
    // Where the binding is not offered its box goes, and the step shrinks by its band.
    KeepGapsClosedAbove(control::Ok);
    ShowChoices();
    SetFocus(item(control::Ok));
}

std::span<const SubDialogRow> SimpleWizardHandoutProc::GetSubDialogTable() const {
    static constexpr SubDialogRow kRows[] = {{control::StaplePositionButton, DialogId::WizardStaple}};
    return kRows;
}

/// Each radio button shows the setting's value, and is enabled when its value can be chosen.
void SimpleWizardHandoutProc::ShowChoices() const {
    for (const RadioGroup& group : kLayoutGroups) {
        for (const ControlId button : group.buttons) {
            if (button == ControlId::None) continue;
            const RecordValue value = *ValueOf(button);
            SetChecked(button, IsItemValue(manager(), group.setting, value));
            Enable(button, IsItemOptionSelectable(manager(), group.setting, value));
        }
    }
    ShowFinishingChoices();
    // With one page to a sheet the order is shown, but cannot be chosen; otherwise it is as the rules leave it.
    const bool onePage = IsItemValue(manager(), SettingId::PageLayout, kOnePage);
    const bool shown = onePage || (manager() && manager()->IsItemVisible(SettingId::PageOrder));
    const bool enabled = !onePage && manager() && manager()->IsItemEnabled(SettingId::PageOrder);
    for (const ControlId id : {control::PageOrder, control::PageOrderLabel}) {
        Show(id, shown);
        Enable(id, enabled);
    }
    ShowBindingChoices();
    ShowPictures();
}

/// The pictures follow the choices: two pages lie across a sheet of the other orientation, and the binding edges are
/// those of the sheet as it lies, and the pages are drawn in colour unless the job is printed in black and white.
void SimpleWizardHandoutProc::ShowPictures() const {
    SetIcon(control::HandoutOneSidedPicture, icon::HandoutOneSided);
    SetIcon(control::HandoutTwoSidedPicture, icon::HandoutTwoSided);
    SetIcon(control::FirstOrientationPicture, icon::WizardPortrait);
    SetIcon(control::SecondOrientationPicture, icon::WizardLandscape);
    const OutputColor mode = settings().graphics.colorMode;
    const bool colour = mode == OutputColor::Color || mode == OutputColor::Auto;
    SetIcon(control::HandoutOnePagePicture, GetPagesPerSidePicture(1, colour, settings().isLandscape()));
    SetIcon(control::HandoutTwoPagesPicture, GetPagesPerSidePicture(2, colour, settings().isLandscape()));
    SetIcon(control::HandoutFourPagesPicture, GetPagesPerSidePicture(4, colour, settings().isLandscape()));
    SetIcon(control::HandoutStaplePicture, icon::HandoutStaple);
    SetIcon(control::HandoutEcoStaplePicture, icon::HandoutEcoStaple);
    const bool portrait = GetSheetOrientation() == DMORIENT_PORTRAIT;
    SetIcon(control::HandoutBindLeftPicture, portrait ? icon::OpensLeft : icon::OpensTop);
    SetIcon(control::HandoutBindRightPicture, portrait ? icon::OpensRight : icon::OpensBottom);
}

/// A job that is not bound staple-free is stapled, so Staple is chosen for any other method. Staple-free binding needs
/// the binder, and a common size that it binds; the position of the staples can be chosen where they can be had.
void SimpleWizardHandoutProc::ShowFinishingChoices() const {
    const bool eco = IsItemValue(manager(), SettingId::FinishingMethod, kEcoStaple);
    SetChecked(control::HandoutStaple, !eco);
    SetChecked(control::HandoutEcoStaple, eco);
    const bool staples = IsItemOptionSelectable(manager(), SettingId::FinishingMethod, kStaple);
    const bool binds = device().finishing.has(Finishing::EcoStaple) &&
                       SomeWizardSizeHas(device(), {PaperSizeFlag::EcoStapleShort, PaperSizeFlag::EcoStapleLong}) &&
                       IsItemOptionSelectable(manager(), SettingId::FinishingMethod, kEcoStaple);
    Enable(control::HandoutStaple, staples);
    Enable(control::HandoutEcoStaple, binds);
    Enable(control::StaplePositionButton, staples || binds);
}

/// The binding is named by the edges of the sheet as it lies. This driver's own classes bind where the finishing
/// page says, so the wizard offers no choice there.
void SimpleWizardHandoutProc::ShowBindingChoices() const {
    if (IsPcl6Class(context().productClass())) {
        for (const ControlId id : {control::HandoutBindingLabel, control::HandoutBindLeft, control::HandoutBindRight,
                                   control::HandoutBindLeftPicture, control::HandoutBindRightPicture}) {
            Show(id, false);
            Enable(id, false);
        }
        return;
    }
    const bool portrait = GetSheetOrientation() == DMORIENT_PORTRAIT;
    SetText(control::HandoutBindLeft, portrait ? text::OpensLeft : text::OpensTop);
    SetText(control::HandoutBindRight, portrait ? text::OpensRight : text::OpensBottom);
}

bool SimpleWizardHandoutProc::OnCommand(const Command& command) {
    if (command.is(control::Ok, BN_CLICKED)) block().next = DialogId::WizardHandoutPaperSource;
    bool changed = false;
    if (command.code == BN_CLICKED) {
        for (const RadioGroup& group : kLayoutGroups) {
            if (std::ranges::find(group.buttons, command.control) != group.buttons.end())
                changed = SetItemFromChoice(command, group.setting);
        }
        if (std::ranges::count(kFinishingButtons, command.control) != 0) {
            changed = SetItemFromChoice(command, SettingId::FinishingMethod);
        }
    }
    changed = PCSimpleWizardHtBaseProc::OnCommand(command) || changed;
    if (command.control != control::Ok && command.control != control::Cancel) ShowChoices();
    return changed;
}

// --- The second step

/// The sources are held to the sides and the staples that the first step chose.
bool SimpleWizardHandoutProc_2::IsUnusable(const WizardSourceRow& row, bool first) const {
    const bool metal = IsItemValue(manager(), SettingId::FinishingMethod, kStaple);
    return IsHandoutSourceUnusable(context(), row, first,
                                   {.twoSided = IsItemValue(manager(), SettingId::PrintingSides, kTwoSided),
                                    .staples = metal ? HandoutNeeds::Staples::Metal : HandoutNeeds::Staples::Eco});
}

bool SimpleWizardHandoutProc_2::OnCommand(const Command& command) {
    if (command.is(control::WizardBack, BN_CLICKED)) {
        block().next = DialogId::WizardHandout;
        Close(IDOK);
        return false;
    }
    if (command.is(control::Ok, BN_CLICKED) && !Proceed()) return false;
    if (command.is(control::SourceRefresh, BN_CLICKED)) FetchSources();
    return PCSimpleWizardSourceStepProc::OnCommand(command);
}

bool SimpleWizardHandoutProc_2::Proceed() const {
    if (!ConfirmSource()) return false;
    const WizardSourceRow& row = *block().bodyRow();
    ApplySource(row);
    FitStaplePosition(row);
    block().next = DialogId::WizardHandoutSummary;
    return true;
}

/// The job's pages come from the source. Where the device chooses paper by its type the medium follows the source;
/// elsewhere the source is chosen only where the paper is chosen by source.
void SimpleWizardHandoutProc_2::ApplySource(const WizardSourceRow& row) const {
    SelectEnabledItemOption(manager(), SettingId::PaperSelection, PaperSelection::AllPages);
    if (context().has(FeatureId::SelectPaperType)) {
        SelectEnabledItemOption(manager(), SettingId::AllPagesSource, row.sourceId);
        UseMediaOfSource(manager(), context());
    } else if (SelectEnabledItemOption(manager(), SettingId::PaperMethod, kBySource)) {
        SelectEnabledItemOption(manager(), SettingId::AllPagesSource, row.sourceId);
    }
}

/// A position that the source's paper cannot be stapled in moves to a corner that it can, and the user is told.
void SimpleWizardHandoutProc_2::FitStaplePosition(const WizardSourceRow& row) const {
    StaplePosition& position = PendingWizardStaplePosition(context());
    const StaplePosition before = position;
    const PaperCode code = IsUserFormCode(row.sizeCode) ? PaperCode::Custom : row.sizeCode;
    const bool portrait = GetSheetOrientation() == DMORIENT_PORTRAIT;
    const auto can = [&](PaperSizeFlag flag, uint16_t feed) {
        return GetPaperSizeFlagMapped(device(), code, flag) && row.feed == feed;
    };
    switch (position) {
    case StaplePosition::TopDouble:
        if (!can(PaperSizeFlag::DoubleStapleShort, 1)) position = StaplePosition::UpperLeft;
        break;
    case StaplePosition::LeftDouble:
        if (!can(PaperSizeFlag::DoubleStapleLong, 2))
            position = portrait ? StaplePosition::UpperLeft : StaplePosition::LowerLeft;
        break;
    case StaplePosition::RightDouble:
        if (!can(PaperSizeFlag::DoubleStapleLong, 2))
            position = portrait ? StaplePosition::UpperRight : StaplePosition::LowerRight;
        break;
    case StaplePosition::BottomDouble:
        if (!can(PaperSizeFlag::DoubleStapleShort, 1)) position = StaplePosition::LowerLeft;
        break;
    default: break;
    }
    if (position == before) return;
    ShowMessage(MessageId::WizardStapleMoved);
    manager()->LoadItemsFromRecord(settings(), {SettingId::WizardPosition});
}

// --- The summary

void SimpleWizardHandoutProc_3::OnInitDialog() {
    PCSimpleWizardHtBaseProc::OnInitDialog();
    SetText(control::HandoutSummary, BuildHandoutSummary());
    SetFocus(item(control::Ok));
}

std::wstring SimpleWizardHandoutProc_3::BuildHandoutSummary() const {
    const WorkingSettingsRecord& record = settings();
    std::wstring summary;
    AppendSummaryLine(summary, context().text(text::HandoutSummaryTitle), 0);
    AppendSummaryLine(summary, text::HandoutSummaryOrientation,
                      context().text(record.isLandscape() ? text::ReportLandscape : text::ReportPortrait), 1);
    AppendSummaryLine(summary, text::HandoutSummarySides,
                      context().text(record.page.flags.has(PageFlag::TwoSided) ? text::TwoSided : text::OneSided), 1);
    if (!IsPcl6Class(context().productClass())) {
        // A binding on a short edge is not one that the wizard offers, and is not named.
        const BindingEdge edge = record.layout.bindingEdge;
        const bool named = edge == BindingEdge::LongLeft || edge == BindingEdge::LongRight;
        if (named) {
            AppendSummaryLine(summary, text::HandoutSummaryBinding, BindingSummary(edge == BindingEdge::LongRight), 1);
        } else {
            AppendSummaryLine(summary, context().text(text::HandoutSummaryBinding), 1);
        }
    }
    const StringId pages = IsItemValue(manager(), SettingId::PageLayout, 1)   ? text::TwoPagesPerSheet
                           : IsItemValue(manager(), SettingId::PageLayout, 2) ? text::FourPagesPerSheet
                                                                              : text::OnePagePerSheet;
    AppendSummaryLine(summary, text::HandoutSummaryPages, context().text(pages), 1);
    const bool eco = IsItemValue(manager(), SettingId::FinishingMethod, kEcoStaple);
    AppendSummaryLine(summary, text::HandoutSummaryFinishing,
                      context().text(eco ? text::HandoutEcoStapleText : text::HandoutStapleText), 1);
    const short pageOrientation =
        GetEffectiveOrientation(record.page.layout, record.layout.pagesPerSheet, record.dm.dmOrientation);
    if (const StringId staple = GetStapleLocationStringId(PendingWizardStaplePosition(context()), pageOrientation);
        staple != StringId::None) {
        AppendSummaryLine(summary, text::HandoutSummaryStaple, context().text(staple), 2);
    }
    summary += L"\r\n";
    AppendSummaryLine(summary, context().text(text::HandoutSummaryPaper), 0);
    // In the wizard a source is always chosen by now; the step opened on its own has none.
    if (const WizardSourceRow* row = block().bodyRow()) AppendSourceLines(summary, *row, row->sizeName, 1);
    return summary;
}

bool SimpleWizardHandoutProc_3::OnCommand(const Command& command) {
    if (command.is(control::WizardBack, BN_CLICKED)) {
        block().next = DialogId::WizardHandoutPaperSource;
        Close(IDOK);
        return false;
    }
    if (command.is(control::Ok, BN_CLICKED)) {
        WizardWorkBlock& choices = block();
        choices.next = kWizardFinished;
        const StaplePosition position = PendingWizardStaplePosition(context());
        settings().finishing.staplePosition = position;
        if (const WizardSourceRow* row = choices.bodyRow()) {
            SelectEnabledItemOption(manager(), SettingId::OutputSize, row->sizeCode);
        }
        manager()->LoadItemsFromRecord(settings(), {SettingId::StaplePosition});
        SelectEnabledItemOption(manager(), SettingId::StaplePosition, position);
    }
    return PCSimpleWizardHtBaseProc::OnCommand(command);
}

// --- The output size

void SimpleWizardSelPaperSizeProc::OnInitDialog() {
    PCSimpleWizardHtBaseProc::OnInitDialog();
    block().sizeDialogAccepted = false;
    // The sizes on offer follow the job as the steps so far have made it.
    ReloadGroup();
}

bool SimpleWizardSelPaperSizeProc::OnCommand(const Command& command) {
    if (command.is(control::Ok, BN_CLICKED)) {
        block().sizeDialogAccepted = true;
        ApplyOutputPaperSize();
    }
    if (command.is(control::Cancel, BN_CLICKED)) block().sizeDialogAccepted = false;
    return PCSimpleWizardHtBaseProc::OnCommand(command);
}

/// The picture keeps its own size where the box takes it, else it shrinks to fit; its black ground is left out.
bool SimpleWizardSelPaperSizeProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control != control::WizardOutputSizePicture) return PCSimpleWizardHtBaseProc::OnDrawItem(control, draw);
    const RECT& area = draw.rcItem;
    FillRect(draw.hDC, &area, GetSysColorBrush(COLOR_BTNFACE));
    DrawColorKeyedBitmap(context(), draw.hDC,
                         Placement::Contained(area.left, area.top, area.right - area.left, area.bottom - area.top),
                         bitmap::WizardOutputSize, RGB(0, 0, 0));
    return true;
}

/// The chosen size goes to the sources that lack one. A handout's paper lies as its double staples need it, where
/// the device can feed that size either way round; a booklet's and a cover's lie short edge first.
void SimpleWizardSelPaperSizeProc::ApplyOutputPaperSize() const {
    const auto* sizes = manager() ? manager()->Find<CmSvMulti>(SettingId::WizardOutputSize) : nullptr;
    if (!sizes || !sizes->hasValue()) return;
    const OptionRow& chosen = sizes->current();
    const auto code = chosen.value.as<PaperCode>();
    const std::wstring name = sizes->displayText(chosen).substr(0, kSizeNameLength);
    WizardWorkBlock& choices = block();
    const auto take = [&](std::optional<size_t> at, uint16_t feed) {
        if (!at || *at >= choices.rows.size()) return;
        WizardSourceRow& row = choices.rows[*at];
        if (row.sizeCode != PaperCode::None) return;
        row.sizeCode = code;
        row.sizeName = name;
        row.feed = feed;
    };
    uint16_t feed = 1;
    if (const WizardSourceRow* body = choices.bodyRow(); body && body->sizeCode == PaperCode::None) {
        feed = body->feed;
        const PaperCode tested = IsUserFormCode(code) ? PaperCode::Custom : code;
        if (IsItemValue(manager(), SettingId::PrintingSides, kBookletSides) ||
            !IsPaperSizeFlagSet(device(), tested, PaperSizeFlag::LongEdgeFeed)) {
            feed = 1;
        } else {
            switch (PendingWizardStaplePosition(context())) {
            case StaplePosition::TopDouble:
            case StaplePosition::BottomDouble: feed = 1; break;
            case StaplePosition::LeftDouble:
            case StaplePosition::RightDouble: feed = 2; break;
            default: break;
            }
        }
    }
    take(choices.body, feed);
    if (choices.useCover) take(choices.cover, 1);
}

}  // namespace velmo
