#include "UI/wizard/BookletWizard.h"

#include <algorithm>

#include "UI/wizard/WizardSettings.h"
#include "context/PDLUserData.h"
#include "core/stores/DeviceOptionBlock.h"
#include "ids/FinishingDialogs.h"
#include "ids/PageSetup.h"
#include "ids/SettingPages.h"
#include "ids/SettingsReport.h"
#include "ids/Wizard.h"
#include "settings/framework/CmSvValues.h"
#include "settings/groups/PDLSvConflict.h"

namespace velmo {
namespace {

// The record values of the choices that a booklet needs.
constexpr RecordValue kBookletSides = 2;
constexpr RecordValue kFoldedInTheMiddle = 2;
constexpr RecordValue kOnePage = 0;
constexpr RecordValue kAllPages = 0;
constexpr RecordValue kNoCover = 0;
constexpr RecordValue kByDriver = 0;
constexpr RecordValue kByApplication = 2;
constexpr RecordValue kAllPagesAtOnce = 0;
constexpr RecordValue kDividedIntoSets = 2;
constexpr int32_t kDefaultMaxSheetsPerSet = 20;

/// Brings the settings to where a booklet can be made, asking to start from the standard settings where they do not
/// allow it. False when that cannot be done.
class BookletPreparation {
public:
    explicit BookletPreparation(const CmSvProc& page)
        : page_(page), context_(page.context()), manager_(page.manager()), block_(GetWizardWorkBlock(context_)) {}

    bool Run() {
        if (!ChooseOutputSize()) return false;
        if (IsItemValue(manager_, SettingId::PrintingSides, kBookletSides) &&
            IsItemValue(manager_, SettingId::BookletPrintingProcess, kByApplication) && !Reset(0)) {
            return false;
        }
        if (!Set(SettingId::OutputSize, size_)) return false;
        if (!IsItemOptionSelectable(manager_, SettingId::PrintingSides, kBookletSides) && !Reset(1)) return false;
        if (!Set(SettingId::PrintingSides, kBookletSides)) return false;
        if (!IsItemOptionSelectable(manager_, SettingId::CenterFold, kFoldedInTheMiddle) && !Reset(2)) return false;
        if (!Set(SettingId::CenterFold, kFoldedInTheMiddle)) return false;
        if (!IsItemOptionSelectable(manager_, SettingId::PageLayout, kOnePage) && !Reset(3)) return false;
        if (!Set(SettingId::PageLayout, kOnePage) || !Set(SettingId::PaperSelection, kAllPages) ||
            !Set(SettingId::CoverSettings, kNoCover)) {
            return false;
        }
        block_.hostBookletAllowed = context_.deviceOptions().spoolMode() != SpoolMode::Disabled &&
                                    IsItemOptionSelectable(manager_, SettingId::BookletPrintingProcess, kByDriver);
        return true;
    }

private:
    bool Set(SettingId id, RecordValue value) const { return SelectEnabledItemOption(manager_, id, value); }

    /// The device's paper, or, when the device lays out every booklet, the first size that it can.
    bool ChooseOutputSize() {
        size_ = block_.devicePaperSize;
        if (context_.deviceOptions().spoolMode() != SpoolMode::Disabled) return true;
        const auto booklets = context_.userData().BuildBookletPaperList();
        if (booklets.empty()) return false;
        if (std::ranges::find(booklets, size_) == booklets.end()) size_ = booklets.front();
        return true;
    }

    /// Starts from the standard settings, and makes again the first `choices` of the output size, the booklet and
    /// the fold.
    bool Reset(int choices) const {
        if (!ConfirmWizardReset(page_)) return false;
        if (choices >= 1 && !Set(SettingId::OutputSize, size_)) return false;
        if (choices >= 2 && !Set(SettingId::PrintingSides, kBookletSides)) return false;
        return choices < 3 || Set(SettingId::CenterFold, kFoldedInTheMiddle);
    }

    const CmSvProc& page_;
    DriverContext& context_;
    CmSvConflict* manager_;
    WizardWorkBlock& block_;
    PaperCode size_ = PaperCode::None;
};

struct RadioValue {
    ControlId button;
    SettingId setting;
    RecordValue value;
};

constexpr RadioValue kBookletRadios[] = {
    {control::BookletBindLeft, SettingId::BookletPcBindingLocation, 0},
    {control::BookletBindRight, SettingId::BookletPcBindingLocation, 1},
    {control::Portrait, SettingId::Orientation, 0},
    {control::Landscape, SettingId::Orientation, 1},
};

}  // namespace

bool RunWizardSubDialogChain(const CmSvProc& page) {
    DriverContext& context = page.context();
    if (!page.manager()) return false;
    WizardWorkBlock& block = RestartWizardWorkBlock(context);

    const WizardChain chain{
        .next = block.next,
        .first = DialogId::WizardBooklet,
        .prepare =
            [&] {
                if (!BookletPreparation(page).Run()) return false;
                if (!ListWizardSources(context, block, IsBookletBodyUnusable)) {
                    page.ShowMessage(MessageId::WizardNoBookletSource);
                    return false;
                }
                // The sizes that a booklet can have follow the settings that the wizard makes.
                context.userData().ForgetBookletPaperList();
                return true;
            },
    };
    return RunWizardChain(page, chain);
}

// --- The first step

void SimpleWizardBookletProc::OnInitDialog() {
    PCSimpleWizardBaseProc::OnInitDialog();
    const bool sets = IsItemValue(manager(), SettingId::BookletPrintingMethod, kDividedIntoSets) &&
                      IsItemValue(manager(), SettingId::BookletPrintingProcess, kByDriver);
    block().printingMethod = sets ? 2 : 1;
    SetText(control::SheetsPerSet, std::to_wstring(settings().layout.booklet.sheetsPerSet));
    ShowChoices();
    SetFocus(item(control::Ok));
}

int32_t SimpleWizardBookletProc::maxSheetsPerSet() const {
    const auto* sheets = manager() ? manager()->Find<CmSvNumeric>(SettingId::BookletSheetsPerSet) : nullptr;
    return sheets ? sheets->maximum() : kDefaultMaxSheetsPerSet;
}

void SimpleWizardBookletProc::ShowChoices() const {
    const bool sets = block().printingMethod == 2;
    SetChecked(control::AllPagesAtOnce, !sets);
    SetChecked(control::DivideIntoSets, sets);
    Enable(control::DivideIntoSets, block().hostBookletAllowed);
    Enable(control::SheetsPerSet, sets);
    for (const RadioValue& radio : kBookletRadios) {
        SetChecked(radio.button, IsItemValue(manager(), radio.setting, radio.value));
        Enable(radio.button, IsItemOptionSelectable(manager(), radio.setting, radio.value));
    }
}

void SimpleWizardBookletProc::ApplyPrintingMethod(uint32_t method) const {
    if (method == block().printingMethod) return;
    if (method == 1) {
        SelectEnabledItemOption(manager(), SettingId::BookletPrintingMethod, kAllPagesAtOnce);
    } else {
        if (!IsItemOptionSelectable(manager(), SettingId::BookletPrintingProcess, kByDriver)) {
            SelectEnabledItemOption(manager(), SettingId::PageLayout, kOnePage);
        }
        SelectEnabledItemOption(manager(), SettingId::BookletPrintingProcess, kByDriver);
        SelectEnabledItemOption(manager(), SettingId::BookletPrintingMethod, kDividedIntoSets);
        const int32_t sheets = settings().layout.booklet.sheetsPerSet;
        const int32_t most = maxSheetsPerSet();
        manager()->SetNumericItemValue(SettingId::BookletSheetsPerSet, sheets < 1 || sheets > most ? most : sheets);
        SetText(control::SheetsPerSet, std::to_wstring(settings().layout.booklet.sheetsPerSet));
    }
    block().printingMethod = method;
}

bool SimpleWizardBookletProc::ValidateSheetsPerSet() const {
    if (block().printingMethod != 2) return true;
    const std::wstring text = GetText(control::SheetsPerSet);
    int32_t sheets = 0;
    const bool number = !text.empty() && text.size() <= 4 && std::ranges::all_of(text, iswdigit);
    if (number) sheets = std::stoi(text);
    if (!number || sheets < 1 || sheets > maxSheetsPerSet()) {
        return RefuseField(control::SheetsPerSet, MessageId::ValueOutOfRange);
    }
    manager()->SetNumericItemValue(SettingId::BookletSheetsPerSet, sheets);
    return true;
}

bool SimpleWizardBookletProc::OnCommand(const Command& command) {
    if (command.is(control::Ok, BN_CLICKED)) {
        if (!ValidateSheetsPerSet()) return false;
        block().next = DialogId::WizardBookletPaperSource;
        return PCSimpleWizardBaseProc::OnCommand(command);
    }
    bool changed = false;
    if (command.code == BN_CLICKED) {
        if (command.control == control::AllPagesAtOnce || command.control == control::DivideIntoSets) {
            ApplyPrintingMethod(command.control == control::DivideIntoSets ? 2 : 1);
            changed = true;
        }
        for (const RadioValue& radio : kBookletRadios) {
            if (command.control == radio.button && !IsItemValue(manager(), radio.setting, radio.value)) {
                changed = SelectEnabledItemOption(manager(), radio.setting, radio.value);
            }
        }
    }
    changed = PCSimpleWizardBaseProc::OnCommand(command) || changed;
    if (command.control != control::Cancel) ShowChoices();
    return changed;
}

// --- The second step

bool SimpleWizardBookletProc_2::IsUnusable(const WizardSourceRow& row, bool first) const {
    return IsBookletBodyUnusable(context(), row, first);
}

void SimpleWizardBookletProc_2::ApplySource(const WizardSourceRow& row) const {
    SelectEnabledItemOption(manager(), SettingId::OutputSize, row.sizeCode);
    if (!context().has(FeatureId::SelectPaperType)) SelectEnabledItemOption(manager(), SettingId::PaperMethod, 0);
    SelectEnabledItemOption(manager(), SettingId::AllPagesSource, row.sourceId);
    // TODO(PCSvLV_Booklet_SimpleWizardPs_Cover): a cover from a source of its own.
}

bool SimpleWizardBookletProc_2::OnCommand(const Command& command) {
    if (command.is(control::WizardBack, BN_CLICKED)) {
        block().next = DialogId::WizardBooklet;
        Close(IDOK);
        return false;
    }
    if (command.is(control::Ok, BN_CLICKED)) {
        if (!ConfirmSource()) return false;
        ApplySource(*block().bodyRow());
        block().next = DialogId::WizardBookletSummary;
    }
    return PCSimpleWizardSourceStepProc::OnCommand(command);
}

// --- The summary

void SimpleWizardBookletProc_3::OnInitDialog() {
    PCSimpleWizardBaseProc::OnInitDialog();
    const WizardWorkBlock& block = GetWizardWorkBlock(context());
    std::wstring summary;
    AppendSummaryLine(summary, context().text(text::BookletSummaryTitle), 0);
    AppendSummaryLine(summary, text::HandoutSummaryOrientation,
                      context().text(settings().isLandscape() ? text::ReportLandscape : text::ReportPortrait), 1);
    const bool right = IsItemValue(manager(), SettingId::BookletPcBindingLocation, 1);
    AppendSummaryLine(summary, text::BookletSummaryBinding,
                      context().text(right ? text::BookletBindRightText : text::BookletBindLeftText), 1);
    AppendSummaryLine(summary, text::BookletSummaryMethod,
                      context().text(block.printingMethod == 2 ? text::BookletInSetsText : text::BookletAtOnceText), 1);
    summary += L"\r\n";
    AppendSummaryLine(summary, context().text(text::HandoutSummaryPaper), 0);
    if (const WizardSourceRow* row = block.bodyRow()) {
        AppendSummaryLine(summary, text::HandoutSizeColumn, row->sizeName, 1);
        AppendSummaryLine(summary, text::HandoutMediaColumn, row->mediaName, 1);
        AppendSummaryLine(summary, text::HandoutSourceColumn, row->sourceName, 1);
        AppendSummaryLine(summary, text::HandoutLevelColumn, row->levelText, 1);
    }
    SetText(control::HandoutSummary, summary);
    SetFocus(item(control::Ok));
}

bool SimpleWizardBookletProc_3::OnCommand(const Command& command) {
    WizardWorkBlock& block = GetWizardWorkBlock(context());
    if (command.is(control::WizardBack, BN_CLICKED)) {
        block.next = DialogId::WizardBookletPaperSource;
        Close(IDOK);
        return false;
    }
    if (command.is(control::Ok, BN_CLICKED)) block.next = kWizardFinished;
    return PCSimpleWizardBaseProc::OnCommand(command);
}

}  // namespace velmo
