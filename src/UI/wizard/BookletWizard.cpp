/*
 * Leads the user through making a booklet in three steps: layout, paper sources and summary.
 * BookletPreparation first brings the settings to a state that allows a booklet; then the steps
 * run as a chain, each naming its successor in `next` of the shared WizardWorkBlock before it
 * closes. Choices go to the settings through the conflict manager as they are made, while the work
 * block keeps what the steps share: printing method, cover, source rows and the current picture.
 * Since one choice can rule out another, the controls are shown afresh from the settings after a
 * change, and the order of the selections matters.
 */
#include "UI/wizard/BookletWizard.h"

#include <algorithm>
#include <array>
#include <utility>

#include "UI/wizard/WizardSettings.h"
#include "base/Placeholders.h"
#include "context/PDLUserData.h"
#include "context/window/Controls.h"
#include "core/stores/DeviceOptionBlock.h"
#include "ids/FinishingDialogs.h"
#include "ids/MediaLibrary.h"
#include "ids/PageSetup.h"
#include "ids/PaperSource.h"
#include "ids/ReportDevice.h"
#include "ids/SettingPages.h"
#include "ids/SettingsReport.h"
#include "ids/Wizard.h"
#include "settings/framework/CmSvValues.h"
#include "settings/groups/PDLSvConflict.h"
#include "settings/groups/WizardGroups.h"

namespace velmo {
namespace {

// The record values of the choices that a booklet needs.
using wizard_job::kBookletSides;
// These values mean something only together with their setting: 0 is one page for PageLayout, all
// pages for PaperSelection, no cover for CoverSettings and the driver for BookletPrintingProcess.
constexpr RecordValue kFoldedInTheMiddle = 2;
constexpr RecordValue kOnePage = 0;
constexpr RecordValue kAllPages = 0;
constexpr RecordValue kNoCover = 0;
constexpr RecordValue kOwnCover = 1;
constexpr RecordValue kAddCover = 4;
constexpr RecordValue kByDriver = 0;
constexpr RecordValue kByApplication = 2;
constexpr RecordValue kAllPagesAtOnce = 0;
constexpr RecordValue kDividedIntoSets = 2;
// Used when there is no manager or it has no numeric item for the sheets of a set.
constexpr int32_t kDefaultMaxSheetsPerSet = 20;

/// Brings the settings to where a booklet can be made, asking to start from the standard settings where they do not
/// allow it. False when that cannot be done.
class BookletPreparation {
public:
    explicit BookletPreparation(const CmSvProc& page)
        : page_(page), context_(page.context()), manager_(page.manager()), block_(GetWizardWorkBlock(context_)) {}

    // Makes the choices one after the other: output size, sides, fold, layout. Before sides, fold
    // and layout it checks that the value can be selected; if not, it resets and makes the earlier
    // choices again. A fold that is ruled out, for example, leads to Reset(2), which restores size
    // and sides, and then the fold is set. A refusal anywhere ends the run with false.
    bool Run() {
        if (!ChooseOutputSize() || !ResetIfWizardStartsAfresh(page_)) return false;
        // A booklet that the application lays out is started over even if its options could be
        // selected. Nothing has been chosen yet, so Reset(0) has nothing to make again.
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
        // Asked last, because whether the driver can lay out the booklet depends on the choices
        // made above. The first step enables the choice of sets by it, and the second the printing
        // on the cover.
        block_.hostBookletAllowed = CanHostLayOutBooklet(context_) &&
                                    IsItemOptionSelectable(manager_, SettingId::BookletPrintingProcess, kByDriver);
        return true;
    }

private:
    bool Set(SettingId id, RecordValue value) const { return SelectEnabledItemOption(manager_, id, value); }

    /// The device's paper, or, when the device lays out every booklet, the first size that it can.
    bool ChooseOutputSize() {
        // The size is kept twice: in the member for Reset and in the context for the rest of the
        // wizard. Both must change together, as they do again below.
        size_ = WizardChosenOutputSize(context_) = block_.devicePaperSize;
        if (context_.deviceOptions().spoolMode() != SpoolMode::Disabled) return true;
        const auto booklets = context_.userData().BuildBookletPaperList();
        if (booklets.empty()) return false;
        // The device's paper stays if it is in the list; otherwise the first entry replaces it. An
        // empty list has already ended the preparation.
        if (std::ranges::find(booklets, size_) == booklets.end())
            size_ = WizardChosenOutputSize(context_) = booklets.front();
        return true;
    }

    /// Starts from the standard settings, and makes again the first `choices` of the output size, the booklet and
    /// the fold.
    bool Reset(int choices) const {
        // If the reset is not confirmed, the false travels up through Run and the preparation is
        // given up.
        if (!ConfirmWizardReset(page_)) return false;
        // The thresholds follow the order in Run: 1 restores the size, 2 the size and the sides, 3
        // these and the fold. A new choice in Run needs its own threshold here.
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

// A radio button and the setting value that it stands for. The same row serves to show the button,
// to enable it and to apply a click on it.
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

/// The name of a row's paper; a custom size is named as such, whatever the device called it.
std::wstring SizeNameOf(const DriverContext& context, const WizardSourceRow& row) {
    const bool custom = row.sizeCode == PaperCode::Custom || IsUserFormCode(row.sizeCode);
    return custom ? context.text(text::ReportCustomSize) : row.sizeName;
}

/// The size of the finished booklet, which is its sheets' folded in the middle.
std::wstring FinishedSizeText(const DriverContext& context, PaperCode sheet, std::wstring_view sizeName) {
    struct Folded {
        PaperCode sheet;
        StringId booklet;
    };
    static constexpr Folded kFolded[] = {
        {PaperCode::Letter, text::FoldedLetter}, {PaperCode{3}, text::FoldedLedger},
        {PaperCode{17}, text::FoldedLedger},     {PaperCode::A3, text::FoldedA3},
        {PaperCode::A4, text::FoldedA4},         {PaperCode::B4, text::FoldedB4},
    };
    // Two codes, 3 and 17, share the ledger text. A sheet outside the table is described by its
    // name, put into the text for half of a size; a custom sheet gets there with the name for
    // custom sizes.
    const auto* folded = std::ranges::find(kFolded, sheet, &Folded::sheet);
    if (folded != std::end(kFolded)) return context.text(folded->booklet);
    return FillPlaceholders(context.text(text::BookletHalfOf), {std::wstring(sizeName)});
}

/// The pictures of the finished booklet. A booklet without a cover shows its first page, in the colours that the job
/// is printed in; a cover of its own shows the same in either.
struct BookletPictureRow {
    short orientation;
    // For landscape sheets the same flag means the bottom edge instead of the right one.
    bool rightEdge;
    bool allAtOnce;
    bool cover;
    bool printOnCover;
    BitmapId colour;
    BitmapId mono;
};

constexpr short kPortrait = DMORIENT_PORTRAIT;
constexpr short kLandscape = DMORIENT_LANDSCAPE;

// There is no row for a printed cover on a booklet in sets, since such a booklet has blank covers.
// The rows with a cover name the same bitmap twice, so that the colour choice makes no difference
// to them.
constexpr BookletPictureRow kBookletPictures[] = {
    {kPortrait, false, true, false, false, bitmap::BookletPortraitLeftAtOnce, bitmap::BookletPortraitLeftAtOnceMono},
    {kPortrait, true, true, false, false, bitmap::BookletPortraitRightAtOnce, bitmap::BookletPortraitRightAtOnceMono},
    {kLandscape, false, true, false, false, bitmap::BookletLandscapeTopAtOnce, bitmap::BookletLandscapeTopAtOnceMono},
    {kLandscape, true, true, false, false, bitmap::BookletLandscapeBottomAtOnce,
     bitmap::BookletLandscapeBottomAtOnceMono},
    {kPortrait, false, false, false, false, bitmap::BookletPortraitLeftInSets, bitmap::BookletPortraitLeftInSetsMono},
    {kPortrait, true, false, false, false, bitmap::BookletPortraitRightInSets, bitmap::BookletPortraitRightInSetsMono},
    {kLandscape, false, false, false, false, bitmap::BookletLandscapeTopInSets, bitmap::BookletLandscapeTopInSetsMono},
    {kLandscape, true, false, false, false, bitmap::BookletLandscapeBottomInSets,
     bitmap::BookletLandscapeBottomInSetsMono},
    {kPortrait, false, true, true, true, bitmap::BookletPortraitLeftPrintedCover,
     bitmap::BookletPortraitLeftPrintedCover},
    {kPortrait, true, true, true, true, bitmap::BookletPortraitRightPrintedCover,
     bitmap::BookletPortraitRightPrintedCover},
    {kLandscape, false, true, true, true, bitmap::BookletLandscapeTopPrintedCover,
     bitmap::BookletLandscapeTopPrintedCover},
    {kLandscape, true, true, true, true, bitmap::BookletLandscapeBottomPrintedCover,
     bitmap::BookletLandscapeBottomPrintedCover},
    {kPortrait, false, true, true, false, bitmap::BookletPortraitLeftBlankCover, bitmap::BookletPortraitLeftBlankCover},
    {kPortrait, true, true, true, false, bitmap::BookletPortraitRightBlankCover,
     bitmap::BookletPortraitRightBlankCover},
    {kLandscape, false, true, true, false, bitmap::BookletLandscapeTopBlankCover,
     bitmap::BookletLandscapeTopBlankCover},
    {kLandscape, true, true, true, false, bitmap::BookletLandscapeBottomBlankCover,
     bitmap::BookletLandscapeBottomBlankCover},
    {kPortrait, false, false, true, false, bitmap::BookletPortraitLeftInSetsBlankCover,
     bitmap::BookletPortraitLeftInSetsBlankCover},
    {kPortrait, true, false, true, false, bitmap::BookletPortraitRightInSetsBlankCover,
     bitmap::BookletPortraitRightInSetsBlankCover},
    {kLandscape, false, false, true, false, bitmap::BookletLandscapeTopInSetsBlankCover,
     bitmap::BookletLandscapeTopInSetsBlankCover},
    {kLandscape, true, false, true, false, bitmap::BookletLandscapeBottomInSetsBlankCover,
     bitmap::BookletLandscapeBottomInSetsBlankCover},
};

/// The booklet as the choices of a step make it.
BookletLook LookOf(const PCSimpleWizardBaseProc& step) {
    // Automatic colour counts as colour. Any printing method other than 1 is drawn as a booklet in
    // sets.
    const WizardWorkBlock& block = GetWizardWorkBlock(step.context());
    const OutputColor colour = step.settings().graphics.colorMode;
    return {.colour = colour == OutputColor::Color || colour == OutputColor::Auto,
            .sheetOrientation = step.GetSheetOrientation(),
            .rightEdge = IsItemValue(step.manager(), SettingId::BookletPcBindingLocation, 1),
            .allAtOnce = block.printingMethod == 1,
            .useCover = block.useCover,
            .printOnCover = block.printOnCover};
}

/// Repaints the booklet's picture where the choices have changed it.
void UpdateBookletPicture(const PCSimpleWizardBaseProc& step) {
    // The work block remembers the picture last selected, here or while painting, so a choice that
    // leads to the same picture causes no repaint. The background is not erased, which avoids
    // flicker.
    WizardWorkBlock& block = GetWizardWorkBlock(step.context());
    const BitmapId picture = SelectBookletPicture(LookOf(step));
    if (picture == block.bookletPicture) return;
    block.bookletPicture = picture;
    InvalidateRect(step.item(control::WizardBookletPicture), nullptr, FALSE);
}

}  // namespace

BitmapId SelectBookletPicture(const BookletLook& look) {
    const auto* row = std::ranges::find_if(kBookletPictures, [&](const BookletPictureRow& row) {
        if (row.orientation != look.sheetOrientation || row.rightEdge != look.rightEdge ||
            row.allAtOnce != look.allAtOnce) {
            return false;
        }
        // Without a cover `printOnCover` is ignored, so a value left over from an earlier choice
        // cannot keep a row from matching.
        return look.useCover ? row.cover && row.printOnCover == look.printOnCover : !row.cover;
    });
    // A look that no row matches gets this picture in colour, whatever `look.colour` says.
    if (row == std::end(kBookletPictures)) return bitmap::BookletPortraitLeftAtOnce;
    return look.colour ? row->colour : row->mono;
}

// Supplies the booklet's parts to the chain that runs the dialogs: the first dialog, the
// preparation, the test for unusable sources and the message when none is left. The hooks hold
// `page` by reference, so it has to live for as long as they can be called.
bool RunWizardSubDialogChain(const CmSvProc& page) {
    return RunSourceWizardChain(page, {.first = DialogId::WizardBooklet,
                                       .prepare = [&] { return BookletPreparation(page).Run(); },
                                       .unusable = IsBookletBodyUnusable,
                                       .noSource = MessageId::WizardNoBookletSource,
                                       // The sizes that a booklet can have follow the settings that the wizard makes.
                                       .ready = [&] { page.context().userData().ForgetBookletPaperList(); }});
}

// --- The first step

void SimpleWizardBookletProc::OnInitDialog() {
    PCSimpleWizardBaseProc::OnInitDialog();
    // Sets count only if the driver lays out the booklet. A record that says sets but leaves the
    // layout to the application opens with all pages at once.
    const bool sets = IsItemValue(manager(), SettingId::BookletPrintingMethod, kDividedIntoSets) &&
                      IsItemValue(manager(), SettingId::BookletPrintingProcess, kByDriver);
    // The work block's own codes are 1 for all pages at once and 2 for sets; they are not the
    // record values 0 and 2.
    block().printingMethod = sets ? 2 : 1;
    // As Booklet Options shows it: the record may hold more sheets than this device stitches.
    SetText(control::SheetsPerSet,
            std::to_wstring(std::clamp<int32_t>(settings().layout.booklet.sheetsPerSet, 1, maxSheetsPerSet())));
    ShowChoices();
    SetFocus(item(control::Ok));
}

// The upper limit for the sheets of a set, from the manager's item or the default of 20.
// OnInitDialog clamps the record's number to between 1 and this, so 30 in the record with a limit
// of 20 shows as 20; the clamp needs a limit of at least 1.
int32_t SimpleWizardBookletProc::maxSheetsPerSet() const {
    const auto* sheets = manager() ? manager()->Find<CmSvNumeric>(SettingId::BookletSheetsPerSet) : nullptr;
    return sheets ? sheets->maximum() : kDefaultMaxSheetsPerSet;
}

// Brings the controls in line with the work block and the settings. It runs after commands too,
// because a selection may have changed or ruled out others: the radio buttons are read back from
// the manager rather than set from the click.
void SimpleWizardBookletProc::ShowChoices() {
    const bool sets = block().printingMethod == 2;
    SetChecked(control::BookletAtOnce, !sets);
    SetChecked(control::BookletInSets, sets);
    // Sets depend on the driver laying out the booklet, which the preparation found out once; it
    // is not asked again here.
    Enable(control::BookletInSets, block().hostBookletAllowed);
    Enable(control::SheetsPerSet, sets);
    Enable(control::SheetsPerSetLabel, sets);
    for (const RadioValue& radio : kBookletRadios) {
        SetChecked(radio.button, IsItemValue(manager(), radio.setting, radio.value));
        Enable(radio.button, IsItemOptionSelectable(manager(), radio.setting, radio.value));
    }
    ShowPictures();
}

/// The pictures follow the choices: a set of one sheet looks other than a set of several, and a booklet of landscape
/// sheets opens at the top or the bottom, as its choices then say.
void SimpleWizardBookletProc::ShowPictures() {
    // The labels of the two edges are fetched anew, as the edges are left and right or top and
    // bottom depending on the orientation; their pictures are repainted each time for the same
    // reason.
    SetText(control::BookletBindLeft, BindingText(false));
    SetText(control::BookletBindRight, BindingText(true));
    for (const ControlId edge : {control::BookletOpensLeftPicture, control::BookletOpensRightPicture}) {
        InvalidateRect(item(edge), nullptr, FALSE);
    }
    // Repainted only when the icon changes; `setPicture_` holds the one last asked for.
    if (const IconId sets = GetSetPicture(); sets != setPicture_) {
        setPicture_ = sets;
        InvalidateRect(item(control::BookletSetsPicture), nullptr, FALSE);
    }
    UpdateBookletPicture(*this);
}

IconId SimpleWizardBookletProc::GetSetPicture() const {
    return settings().layout.booklet.sheetsPerSet == 1 ? icon::BookletSetsOfOneSheet : icon::BookletSets;
}

bool SimpleWizardBookletProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    /// The step's own pictures, by the way the sheet lies.
    struct LayoutPicture {
        ControlId control;
        IconId portrait;
        IconId landscape;
    };
    // Only the two pictures of the opening edges differ with the way the sheet lies; the other
    // rows carry the same icon twice.
    static constexpr LayoutPicture kPictures[] = {
        {control::BookletAllPagesPicture, icon::BookletAllPages, icon::BookletAllPages},
        {control::FirstOrientationPicture, icon::WizardPortrait, icon::WizardPortrait},
        {control::SecondOrientationPicture, icon::WizardLandscape, icon::WizardLandscape},
        {control::BookletOpensLeftPicture, icon::OpensLeft, icon::OpensTop},
        {control::BookletOpensRightPicture, icon::OpensRight, icon::OpensBottom},
    };
    if (control == control::BookletSetsPicture) {
        DrawSquareIcon(draw, GetSetPicture());
        return true;
    }
    if (const auto* picture = std::ranges::find(kPictures, control, &LayoutPicture::control);
        picture != std::end(kPictures)) {
        DrawSquareIcon(draw, GetSheetOrientation() == DMORIENT_LANDSCAPE ? picture->landscape : picture->portrait);
        return true;
    }
    if (control != control::WizardBookletPicture) return PCSimpleWizardBaseProc::OnDrawItem(control, draw);
    // What is painted is also stored, so that UpdateBookletPicture compares the next choice with
    // what is on the screen.
    DrawItemBitmap(draw, block().bookletPicture = SelectBookletPicture(LookOf(*this)));
    return true;
}

// Moves the settings from one method to the other and then records the method in the work block.
// Going to all pages at once takes one selection. Going to sets takes several in a fixed order:
// the driver must lay out the booklet, a cover that rules sets out must give way, and only then
// can sets be selected and the number of sheets stored.
void SimpleWizardBookletProc::ApplyPrintingMethod(uint32_t method) const {
    if (method == block().printingMethod) return;
    if (method == 1) {
        SelectEnabledItemOption(manager(), SettingId::BookletPrintingMethod, kAllPagesAtOnce);
    } else {
        // When the driver cannot be chosen as things stand, the layout goes back to one page
        // first, to clear the way for the selection that follows.
        if (!IsItemOptionSelectable(manager(), SettingId::BookletPrintingProcess, kByDriver)) {
            SelectEnabledItemOption(manager(), SettingId::PageLayout, kOnePage);
        }
        SelectEnabledItemOption(manager(), SettingId::BookletPrintingProcess, kByDriver);
        // A cover that the driver adds may rule sets out; the cover then comes from its own source instead.
        if (!IsItemOptionSelectable(manager(), SettingId::BookletPrintingMethod, kDividedIntoSets) &&
            IsItemValue(manager(), SettingId::PaperSelection, kAddCover)) {
            // The two selections together keep the cover but change how it is made: it is no
            // longer added to the job, but taken from its own source.
            SelectEnabledItemOption(manager(), SettingId::PaperSelection, kAllPages);
            SelectEnabledItemOption(manager(), SettingId::CoverSettings, kOwnCover);
        }
        SelectEnabledItemOption(manager(), SettingId::BookletPrintingMethod, kDividedIntoSets);
        const int32_t sheets = settings().layout.booklet.sheetsPerSet;
        const int32_t most = maxSheetsPerSet();
        // A number outside the range becomes the maximum, not the nearest limit: with a maximum of
        // 20, both 0 and 35 become 20. The field is then filled from the record, so it shows what
        // was stored.
        StoreSheetsPerSet(sheets < 1 || sheets > most ? most : sheets);
        SetText(control::SheetsPerSet, std::to_wstring(settings().layout.booklet.sheetsPerSet));
        // A booklet in sets has blank covers.
        if (block().useCover) block().printOnCover = false;
    }
    // Set last, since the comparison at the top needs the old method until the change is made.
    block().printingMethod = method;
}

// Checks the typed number when Next is pressed and stores it. With all pages at once the field is
// disabled, so its text is not looked at and nothing is stored.
bool SimpleWizardBookletProc::ValidateSheetsPerSet() const {
    if (block().printingMethod != 2) return true;
    const std::wstring text = GetText(control::SheetsPerSet);
    int32_t sheets = 0;
    // Four digits at most keep the number at 9999 or less, so the conversion cannot overflow. An
    // empty field, a sign or a space is refused in the same way as a number out of range.
    const bool number = !text.empty() && text.size() <= 4 && std::ranges::all_of(text, iswdigit);
    if (number) sheets = std::stoi(text);
    if (!number || sheets < 1 || sheets > maxSheetsPerSet()) {
        return RefuseField(control::SheetsPerSet, MessageId::ValueOutOfRange);
    }
    StoreSheetsPerSet(sheets);
    return true;
}

// Hands the number to the manager's item first, and commits the setting only if the record does
// not hold the number afterwards. Both callers pass a number that they have already brought into
// range or checked.
void SimpleWizardBookletProc::StoreSheetsPerSet(int32_t sheets) const {
    manager()->SetNumericItemValue(SettingId::BookletSheetsPerSet, sheets);
    if (settings().layout.booklet.sheetsPerSet != sheets) Commit({SettingId::BookletSheetsPerSet});
}

bool SimpleWizardBookletProc::OnCommand(const Command& command) {
    if (command.is(control::Ok, BN_CLICKED)) {
        // The number is checked before the base class sees the click, so a refused value keeps the
        // step open and leaves `next` alone.
        if (!ValidateSheetsPerSet()) return false;
        block().next = DialogId::WizardBookletPaperSource;
        return PCSimpleWizardBaseProc::OnCommand(command);
    }
    bool changed = false;
    if (command.code == BN_CLICKED) {
        if (command.control == control::BookletAtOnce || command.control == control::BookletInSets) {
            ApplyPrintingMethod(command.control == control::BookletInSets ? 2 : 1);
            changed = true;
        }
        for (const RadioValue& radio : kBookletRadios) {
            // A click on the button whose value is already set selects nothing and does not count
            // as a change. At most one row matches a click, so `changed` is not overwritten by a
            // later row.
            if (command.control == radio.button && !IsItemValue(manager(), radio.setting, radio.value)) {
                changed = SelectEnabledItemOption(manager(), radio.setting, radio.value);
            }
        }
    }
    // The base call stands on the left of the `||`, so it runs even when a change has already been
    // noted.
    changed = PCSimpleWizardBaseProc::OnCommand(command) || changed;
    if (command.control != control::Cancel) ShowChoices();
    return changed;
}

// --- The second step

void SimpleWizardBookletProc_2::OnInitDialog() {
    // The order matters: the places are recorded before ArrangeCoverControls moves anything, and
    // ShowCoverChoice settles whether there is a cover before the arrangement and the check box
    // depend on it.
    PCSimpleWizardSourceStepProc::OnInitDialog();
    RecordSourcePlaces();
    ShowCoverChoice();
    ArrangeCoverControls();
    ShowPrintOnCover();
    ShowChoice();
    UpdateBookletPicture(*this);
}

bool SimpleWizardBookletProc_2::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    // Beside each choice of the cover, a booklet without a cover of its own and one with it.
    if (control == control::BookletNoCoverPicture || control == control::BookletWithCoverPicture) {
        const bool withCover = control == control::BookletWithCoverPicture;
        // The picture for no cover is the greyed form of the one with a cover.
        DrawSquareIcon(draw, withCover ? icon::SelectionAddCover : icon::SelectionAddCoverDisabled);
        return true;
    }
    if (control != control::WizardBookletPicture) return PCSimpleWizardSourceStepProc::OnDrawItem(control, draw);
    DrawItemBitmap(draw, block().bookletPicture = SelectBookletPicture(LookOf(*this)));
    return true;
}

bool SimpleWizardBookletProc_2::IsUnusable(const WizardSourceRow& row, bool first) const {
    return IsBookletBodyUnusable(context(), row, first);
}

// A blocked cover source holds the step back only while the booklet has a cover. A cover picked
// earlier stays in the work block but does not count once the cover is switched off.
bool SimpleWizardBookletProc_2::canGoOn() const {
    const WizardWorkBlock& choices = block();
    return !choices.isBodyBlocked() && !(choices.useCover && choices.isCoverBlocked());
}

/// The paper, and under a blank line the booklet that it folds into; while no size is known, both are unknown.
std::wstring SimpleWizardBookletProc_2::DescribeSize(const WizardSourceRow* row) const {
    const bool known = row && row->hasKnownSize();
    const std::wstring name = known ? SizeNameOf(context(), *row) : context().text(text::ReportUnknown);
    const std::wstring finished = known ? FinishedSizeText(context(), row->sizeCode, name) : name;
    return context().text(text::BookletPaperSizeLabel) + L"\r\n" + name + L"\r\n\r\n" +
           context().text(text::BookletSummaryFinishedSize) + L"\r\n" + finished;
}

/// The cover's size where it has one of its own, else that of the sheets.
const WizardSourceRow* SimpleWizardBookletProc_2::sizeRow() const {
    const WizardWorkBlock& choices = block();
    const WizardSourceRow* cover = choices.useCover ? choices.coverRow() : nullptr;
    // Without a cover, with no cover source chosen or with one of unknown size, the sheets' row is
    // given, which may be null; DescribeSize takes null as an unknown size.
    return cover && cover->hasKnownSize() ? cover : choices.bodyRow();
}

/// The places of the two sources' labels and lists, the upper and the lower, as the template has them.
void SimpleWizardBookletProc_2::RecordSourcePlaces() {
    const auto placeOf = [this](ControlId label, ControlId list) {
        return SourcePlace{GetDlgItemPlace(window(), label), GetDlgItemPlace(window(), list)};
    };
    SourcePlace sheets = placeOf(control::HandoutSourcesLabel, control::HandoutSources);
    SourcePlace cover = placeOf(control::CoverSourcesLabel, control::CoverSources);
    // The template may have the pairs in either order, so the position of the lists decides. Label
    // and list are swapped together, which leaves the upper pair first in `sourcePlaces_`, as
    // ArrangeCoverControls expects.
    if (cover.list.top < sheets.list.top) std::swap(sheets, cover);
    sourcePlaces_ = {sheets, cover};
}

/// With a cover of its own, the cover's source stands above that of the sheets; the two change places as the cover
/// comes and goes, each label and list keeping its size.
void SimpleWizardBookletProc_2::ArrangeCoverControls() const {
    const bool useCover = block().useCover;
    SetText(control::HandoutSourcesLabel, useCover ? text::BookletSheetsSourceLabel : text::BookletSourceLabel);
    const auto& [upper, lower] = sourcePlaces_;
    const SourcePlace& sheets = useCover ? lower : upper;
    const SourcePlace& cover = useCover ? upper : lower;
    const auto moveTo = [this](ControlId control, const RECT& place) {
        // The control is shifted by the distance between its present corner and the target corner,
        // so its width and height stay. From top 40 to top 90 it moves by 50. The targets are the
        // recorded places, so repeated calls cause no drift.
        RECT area = GetDlgItemPlace(window(), control);
        OffsetRect(&area, place.left - area.left, place.top - area.top);
        SetDlgItemPlace(window(), control, area);
    };
    moveTo(control::HandoutSourcesLabel, sheets.label);
    moveTo(control::HandoutSources, sheets.list);
    moveTo(control::CoverSourcesLabel, cover.label);
    moveTo(control::CoverSources, cover.list);
}

/// Whether the booklet has a cover of its own follows the settings; the cover's controls show only then.
void SimpleWizardBookletProc_2::ShowCoverChoice() const {
    WizardWorkBlock& choices = block();
    const bool byDriver = IsItemValue(manager(), SettingId::BookletPrintingProcess, kByDriver);
    const bool coverSettings = IsItemValue(manager(), SettingId::CoverSettings, kOwnCover);
    // A cover can be in the settings in two ways: from its own source, or added to the job. The
    // second counts only when the driver lays out the booklet.
    choices.useCover = coverSettings || (byDriver && IsItemValue(manager(), SettingId::PaperSelection, kAddCover));
    SetChecked(control::BookletWithCover, choices.useCover);
    SetChecked(control::BookletNoCover, !choices.useCover);
    // Either way of making a cover is enough to offer the choice; ApplyCoverChoice picks the one
    // to use.
    Enable(control::BookletWithCover, IsItemOptionSelectable(manager(), SettingId::PaperSelection, kAddCover) ||
                                          IsItemOptionSelectable(manager(), SettingId::CoverSettings, kOwnCover));
    Show(control::CoverSourcesLabel, choices.useCover);
    Show(control::CoverSources, choices.useCover);
}

/// A cover is printed on where the settings add it as a sheet of the job; a booklet in sets has blank covers.
void SimpleWizardBookletProc_2::ShowPrintOnCover() const {
    WizardWorkBlock& choices = block();
    // Derived from the settings and not from the check box, so the box shows what the selections
    // led to. A cover with its own source is blank; one that exists without that setting is
    // printed on.
    choices.printOnCover = choices.useCover && !IsItemValue(manager(), SettingId::CoverSettings, kOwnCover);
    SetChecked(control::PrintOnCover, choices.printOnCover);
    Enable(control::PrintOnCover, choices.useCover && choices.hostBookletAllowed && choices.printingMethod != 2);
}

// Turns the choice of a cover into two settings that exclude each other. With all pages at once
// and the driver laying out the booklet, the cover is added to the job: kAddCover with kNoCover.
// In any other case it comes from its own source: kAllPages with kOwnCover. Without a cover both
// go to their neutral values.
void SimpleWizardBookletProc_2::ApplyCoverChoice() {
    WizardWorkBlock& choices = block();
    RecordValue coverSettings = kNoCover;
    RecordValue selection = kAllPages;
    if (choices.useCover) {
        const bool addedByDriver =
            choices.printingMethod == 1 && IsItemValue(manager(), SettingId::BookletPrintingProcess, kByDriver);
        selection = addedByDriver ? kAddCover : kAllPages;
        coverSettings = addedByDriver ? kNoCover : kOwnCover;
    }
    SelectEnabledItemOption(manager(), SettingId::PaperSelection, selection);
    SelectEnabledItemOption(manager(), SettingId::CoverSettings, coverSettings);
    Show(control::CoverSourcesLabel, choices.useCover);
    Show(control::CoverSources, choices.useCover);
    // Reads the cover settings back, so it has to follow the two selections above.
    ShowPrintOnCover();
    if (choices.useCover) FillSources(control::CoverSources);
    FillSources(control::HandoutSources);
    ShowChoice();
}

// Applies the check box for printing on the cover. Cleared, it makes the cover a blank one from
// its own source; ticked, it has the driver add the cover to the job. In sets a ticked box would
// change no setting, but ShowPrintOnCover disables the box there.
void SimpleWizardBookletProc_2::ApplyPrintOnCover() {
    WizardWorkBlock& choices = block();
    choices.printOnCover = IsChecked(control::PrintOnCover);
    if (!choices.printOnCover) {
        SelectEnabledItemOption(manager(), SettingId::PaperSelection, kAllPages);
        SelectEnabledItemOption(manager(), SettingId::CoverSettings, kOwnCover);
    } else if (choices.printingMethod == 1) {
        // Both cover settings are made neutral before the printing process is looked at, so that
        // neither stands in the way of handing the layout to the driver.
        SelectEnabledItemOption(manager(), SettingId::PaperSelection, kAllPages);
        SelectEnabledItemOption(manager(), SettingId::CoverSettings, kNoCover);
        // Only the driver prints on a cover that it adds to the job.
        if (!IsItemValue(manager(), SettingId::BookletPrintingProcess, kByDriver)) {
            if (!IsItemOptionSelectable(manager(), SettingId::BookletPrintingProcess, kByDriver)) {
                SelectEnabledItemOption(manager(), SettingId::PageLayout, kOnePage);
            }
            SelectEnabledItemOption(manager(), SettingId::BookletPrintingProcess, kByDriver);
        }
        // Comes last, since a cover that is added to the job needs the driver to lay out the
        // booklet.
        SelectEnabledItemOption(manager(), SettingId::PaperSelection, kAddCover);
    }
    FillSources(control::CoverSources);
    ShowChoice();
}

/// A cover of another size than the sheets' cannot be folded round them, so the sheets' choice is undone. The sheets'
/// list is marked afresh, since the sheets may have to match the cover's size.
void SimpleWizardBookletProc_2::OnSourceChosen(ControlId list) {
    WizardWorkBlock& choices = block();
    if (list == control::CoverSources) {
        // Refills the sheets' list before the two rows are compared, so the comparison sees the
        // sheets' choice as it stands after that.
        FillSources(control::HandoutSources);
        const WizardSourceRow* cover = choices.coverRow();
        const WizardSourceRow* body = choices.bodyRow();
        // A library entry reports no size.
        if (choices.useCover && cover && body && !choices.isCoverBlocked() && cover->hasKnownSize() &&
            body->hasKnownSize() && cover->sizeCode != body->sizeCode) {
            // The choice is cleared in the work block and in the list alike. If the sheets are A4
            // and an A3 cover is chosen, the A3 cover stays and the sheets have to be chosen
            // again.
            choices.body.reset();
            SelectSource(control::HandoutSources, std::nullopt);
        }
    }
    ShowChoice();
}

/// Next: the sheets, and a cover where there is one, must have a source, and the sheets' size must be known; a size
/// that one of them lacks is taken from the other, or asked for. A library entry reports no size, and takes none. Only
/// then is a source refused that cannot carry its part.
bool SimpleWizardBookletProc_2::ConfirmSources() const {
    WizardWorkBlock& choices = block();
    const bool coverMissing = choices.useCover && !choices.coverRow();
    if (!choices.bodyRow() || coverMissing) {
        // Having no usable source at all goes before the other messages, and a missing cover
        // before missing sheets, so the user sees one message at a time.
        ShowMessage(!HasUsableSource() ? noSourceMessage()
                    : coverMissing     ? MessageId::WizardChooseCoverSource
                                       : MessageId::WizardChooseSource);
        return false;
    }
    // Both rows must be known to exist by now, because SettleSizes dereferences the choices
    // without a check. The test for blocked sources waits until the sizes are settled.
    if (!SettleSizes()) return false;
    return !choices.isBodyBlocked() && !(choices.useCover && choices.isCoverBlocked());
}

// Makes sure that the sheets have a size, and fills in the cover's when it has none. It needs a
// chosen body, and a chosen cover when the booklet has one. It writes into the rows of the work
// block, so ApplySources and the summary see the sizes taken over.
bool SimpleWizardBookletProc_2::SettleSizes() const {
    WizardWorkBlock& choices = block();
    WizardSourceRow& body = choices.rows[*choices.body];
    if (!choices.useCover) return body.sizeCode != PaperCode::None || AskOutputSize();
    WizardSourceRow& cover = choices.rows[*choices.cover];
    // The feed goes along with the size, since the size is taken over as the other paper reports
    // it, direction included.
    const auto takeSize = [](WizardSourceRow& to, const WizardSourceRow& from) {
        to.sizeCode = from.sizeCode;
        to.sizeName = from.sizeName;
        to.feed = from.feed;
    };
    if (body.sizeCode != PaperCode::None) {
        // With A4 sheets and a cover of no size, the cover becomes A4. If both have a size, they
        // are left as they are.
        if (cover.sizeCode == PaperCode::None) takeSize(cover, body);
        return true;
    }
    // A library entry cannot lend its size to the sheets, so the user is asked, just as when
    // neither has a size.
    if (cover.sizeCode == PaperCode::None || cover.isLibraryEntry) return AskOutputSize();
    takeSize(body, cover);
    return true;
}

// Writes the confirmed sources to the settings: the output size of the sheets first, then the
// sources. Without a body, or without a cover source when there is a cover, it leaves everything
// unchanged.
void SimpleWizardBookletProc_2::ApplySources() const {
    const WizardWorkBlock& choices = block();
    const WizardSourceRow* body = choices.bodyRow();
    const WizardSourceRow* cover = choices.useCover ? choices.coverRow() : nullptr;
    if (!body || (choices.useCover && !cover)) return;
    SelectEnabledItemOption(manager(), SettingId::OutputSize, body->sizeCode);
    const bool byType = context().has(FeatureId::SelectPaperType);
    if (!byType) SelectEnabledItemOption(manager(), SettingId::PaperMethod, 0);
    // A printed cover and a blank one use different settings. This branch returns early, so
    // AllPagesSource and FrontCoverSource keep their values when the cover is a page of the job.
    if (cover && choices.printOnCover) {
        // A cover that is printed on is a page of the job, with its own source.
        SelectEnabledItemOption(manager(), SettingId::OtherPageCoverSource, body->sourceId);
        SelectEnabledItemOption(manager(), SettingId::CoverPageSource, cover->sourceId);
        return;
    }
    SelectEnabledItemOption(manager(), SettingId::AllPagesSource, body->sourceId);
    // Runs after the source is selected, as the media are to follow that source.
    if (byType) UseMediaOfSource(manager(), context());
    if (cover) SelectEnabledItemOption(manager(), SettingId::FrontCoverSource, cover->sourceId);
}

bool SimpleWizardBookletProc_2::OnCommand(const Command& command) {
    WizardWorkBlock& choices = block();
    if (command.is(control::WizardBack, BN_CLICKED)) {
        choices.next = DialogId::WizardBooklet;
        // Back closes with IDOK like Next; only `next` tells the directions apart. The sources
        // chosen so far are neither checked nor written to the settings.
        Close(IDOK);
        return false;
    }
    if (command.is(control::Ok, BN_CLICKED)) {
        if (!ConfirmSources()) return false;
        // Follows the check, so unsettled sources never reach the settings from here, and precedes
        // the base call, which handles the click on Ok.
        ApplySources();
        choices.next = DialogId::WizardBookletSummary;
        return PCSimpleWizardSourceStepProc::OnCommand(command);
    }
    if (command.is(control::SourceRefresh, BN_CLICKED)) {
        FetchSources();
    } else if (command.is(control::PrintOnCover, BN_CLICKED)) {
        ApplyPrintOnCover();
    } else if (command.code == BN_CLICKED &&
               (command.control == control::BookletNoCover || command.control == control::BookletWithCover)) {
        const bool useCover = command.control == control::BookletWithCover;
        // A click on the choice already made does nothing. Otherwise the work block changes first,
        // because the arrangement and the settings are both worked out from it.
        if (useCover != choices.useCover) {
            choices.useCover = useCover;
            ArrangeCoverControls();
            ApplyCoverChoice();
        }
    }
    const bool changed = PCSimpleWizardSourceStepProc::OnCommand(command);
    // After the base class has handled the command, so that the picture also reflects what it
    // changed.
    if (command.control != control::Cancel) UpdateBookletPicture(*this);
    return changed;
}

// --- The summary

void SimpleWizardBookletProc_3::OnInitDialog() {
    PCSimpleWizardBaseProc::OnInitDialog();
    ShowSummary();
    SetFocus(item(control::Ok));
}

std::span<const SubDialogRow> SimpleWizardBookletProc_3::GetSubDialogTable() const {
    // Static, because the span that is returned refers to the table after the call has ended.
    static constexpr SubDialogRow kRows[] = {{control::WizardBookletOptions, DialogId::WizardBookletOthers}};
    return kRows;
}

// Writes the whole summary anew from the settings and the work block; the numbers passed with the
// lines are their levels. With a cover, the cover's paper and the sheets' paper each get a
// heading. Without one, the sheets' source follows directly.
void SimpleWizardBookletProc_3::ShowSummary() const {
    const WizardWorkBlock& block = GetWizardWorkBlock(context());
    std::wstring summary;
    AppendSummaryLine(summary, context().text(text::BookletSummaryTitle), 0);
    AppendSummaryLine(summary, text::BookletSummaryOrientation,
                      context().text(settings().isLandscape() ? text::ReportLandscape : text::ReportPortrait), 1);
    const bool right = IsItemValue(manager(), SettingId::BookletPcBindingLocation, 1);
    AppendSummaryLine(summary, text::BookletSummaryBinding, BindingSummary(right), 1);
    // With any other value in the work block the line about the method is left out.
    if (block.printingMethod == 1 || block.printingMethod == 2) {
        AppendSummaryLine(summary, text::BookletSummaryMethod,
                          context().text(block.printingMethod == 2 ? text::BookletInSetsText : text::BookletAtOnceText),
                          1);
    }
    summary += L"\r\n";
    AppendSummaryLine(summary, context().text(text::BookletSummaryPaper), 0);
    AppendSummaryLine(summary, text::BookletSummaryCover,
                      context().text(block.useCover ? text::BookletOwnCoverText : text::BookletNoCoverText), 1);
    const WizardSourceRow* body = block.bodyRow();
    const auto appendSource = [&](const WizardSourceRow& row) {
        // A cover whose size the device has not reported is cut from the sheets' paper.
        const bool ownSize = row.hasKnownSize() || !body;
        // The sheets' name is read only when `ownSize` is false, which cannot happen without a
        // body, so the pointer is never null there.
        AppendSourceLines(summary, row, ownSize ? row.sizeName : body->sizeName, 2);
    };
    if (block.useCover) {
        AppendSummaryLine(
            summary, text::BookletSummaryPrintOnCover,
            context().text(block.printOnCover ? text::BookletPrintedCoverText : text::BookletBlankCoverText), 2);
        AppendSummaryLine(summary, context().text(text::BookletSummaryCoverPaper), 1);
        if (const WizardSourceRow* cover = block.coverRow()) appendSource(*cover);
        AppendSummaryLine(summary, context().text(text::BookletSummarySheetsPaper), 1);
    }
    if (body) appendSource(*body);
    summary += L"\r\n";
    if (body) {
        // Worked out from the sheets and not from the cover: A4 sheets give the text for folded
        // A4. Without a body the line is missing.
        AppendSummaryLine(summary, text::BookletSummaryFinishedSize,
                          FinishedSizeText(context(), body->sizeCode, SizeNameOf(context(), *body)), 0);
    }
    SetText(control::HandoutSummary, summary);
    UpdateBookletPicture(*this);
}

bool SimpleWizardBookletProc_3::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control != control::WizardBookletPicture) return PCSimpleWizardBaseProc::OnDrawItem(control, draw);
    DrawItemBitmap(draw, GetWizardWorkBlock(context()).bookletPicture = SelectBookletPicture(LookOf(*this)));
    return true;
}

bool SimpleWizardBookletProc_3::OnCommand(const Command& command) {
    WizardWorkBlock& block = GetWizardWorkBlock(context());
    if (command.is(control::WizardBack, BN_CLICKED)) {
        // Leads back to the sources, which are still in the work block; the settings already made
        // stay as they are.
        block.next = DialogId::WizardBookletPaperSource;
        Close(IDOK);
        return false;
    }
    // Must be set before the base class handles the click, since the chain goes by `next` once the
    // dialog is closed.
    if (command.is(control::Ok, BN_CLICKED)) block.next = kWizardFinished;
    const bool changed = PCSimpleWizardBaseProc::OnCommand(command);
    // The booklet's options may have changed what it is made of.
    if (command.is(control::WizardBookletOptions, BN_CLICKED)) ShowSummary();
    return changed;
}

}  // namespace velmo
