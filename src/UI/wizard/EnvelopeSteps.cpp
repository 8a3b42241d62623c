/*
 * Runs the envelope part of the print wizard: a step for size, style, medium and direction with a
 * flap dialog of its own, a step for the paper source, and a summary. The dialogs hold no choices
 * themselves; they read and write one EnvelopeWorkBlock through block(), and its `next` names the
 * dialog that follows. The heart of it is a pair of tables tying style, flap, orientation and
 * rotation to the three directions on offer: SelectDirectionChoice reads them from the settings to
 * a direction, ApplyDirectionChoice from a direction back to the settings. The summary only shows
 * names and pictures that the earlier steps left in the block, so those steps must have run first.
 */
#include "UI/wizard/EnvelopeSteps.h"

#include <algorithm>
#include <array>

#include "UI/controls/CmTooltip.h"
#include "UI/controls/IconButton.h"
#include "base/Placeholders.h"
#include "context/window/Bitmaps.h"
#include "context/window/Controls.h"
#include "device/paper/PaperRules.h"
#include "devinfo/MediaCatalog.h"
#include "ids/Help.h"
#include "ids/Messages.h"
#include "ids/PaperSource.h"
#include "ids/SettingPages.h"
#include "ids/Wizard.h"
#include "settings/ItemQueries.h"
#include "settings/PaperSizeQueries.h"
#include "settings/rows/SourceRows.h"

namespace velmo {
namespace {

/// How an envelope of one style and flap lies, for each of the three directions that the user can choose.
struct DirectionRow {
    EnvelopeStyle style;
    // From 1 to 3, one more than the index of the same direction in kDirectionChoices.
    uint16_t direction;
    bool flap;
    short orientation;  // as dmOrientation
    // Part of the key by which SelectDirectionChoice finds a direction, and the value that
    // ApplyDirectionChoice copies back once style, direction and flap are known.
    bool rotate;
};

constexpr auto J = EnvelopeStyle::Japanese;
constexpr auto W = EnvelopeStyle::Western;

// Orientation 1 is portrait and 2 is landscape. A style, orientation, flap and rotation together
// occur at most once, so a search by these four gives one direction or none. None is possible: a
// portrait Japanese envelope with a flap and no rotation has no row. Within one style and
// direction both flap rows share the orientation and differ in the rotation.
constexpr DirectionRow kDirections[] = {
    {J, 1, false, 2, true}, {J, 1, true, 2, false},  {J, 2, true, 2, true},  {J, 2, false, 2, false},
    {J, 3, true, 1, true},  {J, 3, false, 1, false}, {W, 1, false, 1, true}, {W, 1, true, 1, false},
    {W, 2, true, 1, true},  {W, 2, false, 1, false}, {W, 3, false, 2, true}, {W, 3, true, 2, false},
};

/// The same, for user-defined envelopes on the devices that turn them the other way.
constexpr DirectionRow kCustomDirections[] = {
    {J, 1, false, 2, false}, {J, 1, true, 2, true},   {J, 2, true, 2, false},  {J, 2, false, 2, true},
    {J, 3, true, 1, true},   {J, 3, false, 1, false}, {W, 1, false, 1, false}, {W, 1, true, 1, true},
    {W, 2, true, 1, false},  {W, 2, false, 1, true},  {W, 3, false, 2, false}, {W, 3, true, 2, false},
};

// The same settings can mean different directions in the two tables: Western, portrait, no flap
// and rotated is direction 1 in kDirections but 2 in kCustomDirections. Searches therefore go
// through this function, and the direction must be settled again when the paper code changes.
std::span<const DirectionRow> ActiveDirections(const EnvelopeWorkBlock& block) {
    if (block.directionTableVariant == 2 && block.paperCode == PaperCode::Custom) return kCustomDirections;
    return kDirections;
}

/// The radio button, the text and the pictures of each direction.
struct DirectionChoice {
    ControlId button;
    ControlId picture;
    StringId text;
    IconId japanese;
    IconId western;
};

// The order matters: the code takes the entry at index i as direction i + 1, both when it reads
// the radio buttons and when it looks up the text and picture.
constexpr std::array<DirectionChoice, 3> kDirectionChoices{{
    {control::EnvelopeDirection1, control::EnvelopeDirection1Picture, text::EnvelopeDirection1Text,
     icon::EnvelopeJapaneseFlapTop, icon::EnvelopeWesternFlapTop},
    {control::EnvelopeDirection2, control::EnvelopeDirection2Picture, text::EnvelopeDirection2Text,
     icon::EnvelopeJapaneseFlapBottom, icon::EnvelopeWesternFlapBottom},
    {control::EnvelopeDirection3, control::EnvelopeDirection3Picture, text::EnvelopeDirection3Text,
     icon::EnvelopeJapaneseFlapSide, icon::EnvelopeWesternFlapSide},
}};

IconId DirectionPicture(const DirectionChoice& choice, EnvelopeStyle style) {
    return style == EnvelopeStyle::Japanese ? choice.japanese : choice.western;
}

/// The four choices of the flap dialog, in the order of its radio buttons.
struct FlapChoice {
    EnvelopeStyle style;
    bool flap;
    ControlId button;
    StringId text;
    ControlId picture;
    IconId icon;
};

constexpr std::array<FlapChoice, 4> kFlapChoices{{
    {W, true, control::WesternWithFlap, text::WesternEnvelopeWithFlap, control::WesternWithFlapPicture,
     icon::EnvelopeWesternFlapOpen},
    {W, false, control::WesternWithoutFlap, text::WesternEnvelopeWithoutFlap, control::WesternWithoutFlapPicture,
     icon::EnvelopeWesternFlapClosed},
    {J, true, control::JapaneseWithFlap, text::JapaneseEnvelopeWithFlap, control::JapaneseWithFlapPicture,
     icon::EnvelopeJapaneseFlapOpen},
    {J, false, control::JapaneseWithoutFlap, text::JapaneseEnvelopeWithoutFlap, control::JapaneseWithoutFlapPicture,
     icon::EnvelopeJapaneseFlapClosed},
}};

// The result of the search is dereferenced unchecked. That holds because kFlapChoices has both
// styles, each with and without a flap; a row taken out, or a style added without its two rows,
// would break it.
const FlapChoice& FlapChoiceOf(const EnvelopeWorkBlock& block) {
    return *std::ranges::find_if(kFlapChoices, [&](const FlapChoice& choice) {
        return choice.style == block.style && choice.flap == block.flap;
    });
}

/// The loading picture, as large as the box takes, on the dialog's ground where it is magenta.
void DrawLoadingPicture(DriverContext& context, const DRAWITEMSTRUCT& draw, BitmapId picture) {
    const RECT& area = draw.rcItem;
    // The ground is painted before the test for a picture, so a box without one is left blank
    // instead of keeping what was drawn there before.
    FillRect(draw.hDC, &area, GetSysColorBrush(COLOR_BTNFACE));
    if (picture == BitmapId::None) return;
    DrawColorKeyedBitmap(context, draw.hDC,
                         Placement::Fitted(area.left, area.top, area.right - area.left, area.bottom - area.top),
                         picture, RGB(0xFF, 0, 0xFF));
}

}  // namespace

// Does nothing without a manager or when the settings are not locked. It only disables and never
// enables, so it has to run after any code that enables the same controls by other rules.
void PCSimpleWizardENVBaseProc::DisableWhenLocked(std::initializer_list<ControlId> controls) const {
    if (!manager() || !GetSettingsLockState(*manager())) return;
    for (const ControlId control : controls) Enable(control, false);
}

void PCSimpleWizardENVBaseProc::ChooseHelpTopic() {
    // Otherwise the help topic stays as it was.
    if (block().fromStartPage) SetHelpTopic(text::WizardStepsHelp);
}

// --- The first step

void EnvelopeSettingProc::OnInitDialog() {
    PCSimpleWizardENVBaseProc::OnInitDialog();
    // The medium's name may be longer than its field.
    tooltip().AddTool({.kind = ToolKind::Label, .control = control::EnvelopeMedia, .makeText = GetOwnTipText});
    ChooseHelpTopic();
    FillSizeList();
    // Filling the list sends no selection notice, since CB_SETCURSEL does not raise CBN_SELCHANGE.
    // The direction, its buttons and its pictures are therefore brought up to date here by direct
    // calls.
    SelectDirectionChoice();
    EnableDirectionChoices();
    ShowMediaText();
    RepaintDirectionPictures();
    // Comes after EnableDirectionChoices, which would otherwise enable the direction buttons again
    // although the settings are locked.
    DisableWhenLocked({control::EnvelopeSizeLabel, control::EnvelopeStyleLabel, control::EnvelopeSize,
                       control::EnvelopeStyleButton, control::EnvelopeMediaLabel, control::EnvelopeMedia,
                       control::EnvelopeMediaButton, control::EnvelopeDirectionLabel, control::EnvelopeDirection1,
                       control::EnvelopeDirection2, control::EnvelopeDirection3});
    SetFocus(item(control::Ok));
}

void EnvelopeSettingProc::FillSizeList() const {
    EnvelopeWorkBlock& choices = block();
    const auto& rows = choices.sizeRows;
    // Without rows the size in the work block is left alone; if that is PaperCode::None, Proceed
    // will ask for a size.
    if (rows.empty()) return;
    // A size that is not among the rows is replaced by the first row, in the work block as well,
    // so that the list and the settings agree.
    auto chosen = std::ranges::find(rows, choices.sizeId, &EnvelopeSizeRow::value);
    if (chosen == rows.end()) {
        chosen = rows.begin();
        choices.sizeId = chosen->value;
    }
    choices.sizeName = chosen->name;

    Send(control::EnvelopeSize, CB_RESETCONTENT);
    // The index in the box is later used as the index in sizeRows, so the box has to keep the
    // strings in the order in which they are added; a sorted combo box would pick the wrong size.
    for (const EnvelopeSizeRow& row : rows) {
        Send(control::EnvelopeSize, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.name.c_str()));
    }
    Send(control::EnvelopeSize, CB_SETCURSEL, static_cast<WPARAM>(chosen - rows.begin()));
}

void EnvelopeSettingProc::OnSizeSelected() const {
    EnvelopeWorkBlock& choices = block();
    const auto index = Send(control::EnvelopeSize, CB_GETCURSEL);
    // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected; the signed test must come
    // before the cast to size_t.
    if (index < 0 || static_cast<size_t>(index) >= choices.sizeRows.size()) return;
    const EnvelopeSizeRow& row = choices.sizeRows[static_cast<size_t>(index)];
    // Choosing the same size again leaves style, direction and rotation as the user set them.
    if (row.value == choices.sizeId) return;

    choices.sizeId = row.value;
    const PaperSizeEntry* paper = FindPaper(context().core().paperSizes(), row.value);
    choices.paperCode = paper ? paper->sizeCode : PaperCode::None;
    choices.sizeName = row.name;
    // A standard size decides the style by its paper code. A user-defined one says nothing about
    // it, so the style chosen before stays.
    if (choices.paperCode != PaperCode::Custom) {
        choices.style = IsJapaneseEnvelopeCode(choices.paperCode) ? EnvelopeStyle::Japanese : EnvelopeStyle::Western;
    }
    // The style may have changed, and with it the rows that match; a change to or from a
    // user-defined size can also switch the table. The direction is settled first, then the
    // buttons and pictures follow.
    SelectDirectionChoice();
    EnableDirectionChoices();
    RepaintDirectionPictures();
    // A user-defined envelope without a medium gets the built-in envelope medium in ShowMediaText.
    // In other cases a new size leaves the medium and its text as they are.
    if (choices.paperCode == PaperCode::Custom && choices.media.media == MediaId{}) ShowMediaText();
}

/// The pictures show the envelope of the style chosen, as it lies in each direction.
void EnvelopeSettingProc::RepaintDirectionPictures() const {
    for (const DirectionChoice& choice : kDirectionChoices) {
        SetIcon(choice.picture, DirectionPicture(choice, block().style));
    }
}

/// Finds the direction in which the envelope lies as the choices have it, or else chooses the usual one.
void EnvelopeSettingProc::SelectDirectionChoice() const {
    EnvelopeWorkBlock& choices = block();
    // Turns the envelope along with the flap so that the direction can stay. With kDirections, a
    // Japanese landscape envelope in direction 1 without a flap is rotated; once it has a flap,
    // rotation must go off to match direction 1 again, while leaving it on would match direction
    // 2. This is done only if a source feeds the envelope that way.
    if (choices.flapChanged &&
        IsEnvelopeFeedAvailable(context(), choices, choices.style, choices.flap, !choices.rotate)) {
        choices.rotate = !choices.rotate;
    }
    // The flag stands for one change only. Left set, it would turn the envelope again at the next
    // call, for example after a new size.
    choices.flapChanged = false;
    FitEnvelopeFeed(context(), choices, false);
    // 0 stands for no match and must not outlive this method, since Proceed uses the direction
    // less one as an index.
    choices.direction = 0;
    for (const DirectionRow& row : ActiveDirections(choices)) {
        if (row.style == choices.style && row.orientation == choices.orientation && row.flap == choices.flap &&
            row.rotate == choices.rotate) {
            choices.direction = row.direction;
        }
    }
    if (choices.direction == 0) {
        // The usual direction is the one that keeps the orientation: 3 for a landscape Western or
        // a portrait Japanese envelope, else 1. A portrait Japanese envelope with a flap and no
        // rotation matches no row, so it gets direction 3, and ApplyDirectionChoice then turns
        // rotation on from that row.
        const bool sideways = (choices.style == W && choices.orientation == DMORIENT_LANDSCAPE) ||
                              (choices.style == J && choices.orientation == DMORIENT_PORTRAIT);
        choices.direction = sideways ? 3 : 1;
        ApplyDirectionChoice();
    }
    ShowDirection();
}

void EnvelopeSettingProc::ApplyDirectionChoice() const {
    EnvelopeWorkBlock& choices = block();
    for (const DirectionRow& row : ActiveDirections(choices)) {
        // Two rows pass this test, one for each flap. They agree on the orientation, but only the
        // row with the chosen flap may set the rotation. With kDirections, Japanese, direction 2
        // and a flap give landscape and rotated; without the flap, landscape and not rotated.
        if (row.style != choices.style || row.direction != choices.direction) continue;
        choices.orientation = row.orientation;
        if (row.flap == choices.flap) choices.rotate = row.rotate;
    }
    FitEnvelopeFeed(context(), choices, true);
}

/// A direction is on offer when some source feeds the envelope in it, in whichever style and flap.
void EnvelopeSettingProc::EnableDirectionChoices() const {
    const EnvelopeWorkBlock& choices = block();
    for (size_t i = 0; i < kDirectionChoices.size(); ++i) {
        const bool fed =
            !HasEnvelopeFeed(choices) || std::ranges::any_of(ActiveDirections(choices), [&](const DirectionRow& row) {
                return row.direction == i + 1 &&
                       IsEnvelopeFeedAvailable(context(), choices, row.style, row.flap, row.rotate);
            });
        Enable(kDirectionChoices[i].button, fed);
    }
}

void EnvelopeSettingProc::ShowDirection() const {
    for (size_t i = 0; i < kDirectionChoices.size(); ++i) {
        SetChecked(kDirectionChoices[i].button, block().direction == i + 1);
    }
}

/// The medium must suit envelopes; a user-defined envelope is printed as one.
void EnvelopeSettingProc::ShowMediaText() const {
    EnvelopeWorkBlock& choices = block();
    const MediaCatalog catalog(context());
    // An unsuitable medium is replaced in the work block, not just hidden: by the built-in
    // envelope medium for a user-defined size, and by no medium for the others, which is shown as
    // automatic.
    if (!catalog.IsEnvelopeMedia(choices.media)) {
        if (choices.paperCode == PaperCode::Custom) {
            choices.media = {BrandId::BuiltIn, MediaId::Envelope};
        } else if (choices.media.media != MediaId{}) {
            choices.media = {};
        }
    }
    const bool none = choices.media == MediaChoice{};
    // The text is kept in the work block because the summary shows it from there.
    choices.mediaText = none ? context().text(text::MediaAutomatic) : catalog.GetBrandMediaDisplayName(choices.media);
    SetText(control::EnvelopeMedia, choices.mediaText);
}

bool EnvelopeSettingProc::OnCommand(const Command& command) {
    EnvelopeWorkBlock& choices = block();
    for (size_t i = 0; i < kDirectionChoices.size(); ++i) {
        // The button must also be checked, so a notice from a button that is not the chosen one
        // leaves the direction alone.
        if (command.control == kDirectionChoices[i].button && IsChecked(command.control)) {
            choices.direction = static_cast<uint16_t>(i + 1);
            ApplyDirectionChoice();
        }
    }
    if (command.is(control::EnvelopeSize, CBN_SELCHANGE)) OnSizeSelected();
    if (command.is(control::EnvelopeStyleButton, BN_CLICKED)) {
        RunSubDialog(DialogId::WizardEnvelopeFlap);
        // flapAccepted is cleared when the flap dialog opens and set by its OK button, so after a
        // cancel the direction is not settled again.
        if (choices.flapAccepted && IsWizardEnvelopeCode(choices.paperCode)) {
            SelectDirectionChoice();
            RepaintDirectionPictures();
            tooltip().HideTip();
        }
    }
    if (command.is(control::EnvelopeMediaButton, BN_CLICKED)) {
        MediaCatalog(context()).SetRole(MediaLibraryRole::OtherPages);
        RunSubDialog(DialogId::EnvelopeMediaLibrary);
        ShowMediaText();
        tooltip().HideTip();
    }
    // A refusal by Proceed ends the handling here, before the base class sees the OK button.
    if (command.is(control::Ok, BN_CLICKED) && !Proceed()) return false;
    return PCSimpleWizardENVBaseProc::OnCommand(command);
}

/// Next: without a size the step stays open.
bool EnvelopeSettingProc::Proceed() const {
    EnvelopeWorkBlock& choices = block();
    if (choices.sizeId == PaperCode::None) {
        ShowMessage(MessageId::WizardChooseEnvelopeSize);
        return false;
    }
    choices.next = DialogId::WizardEnvelopeSource;
    // Brings orientation and rotation in line with the direction once more before the texts are
    // taken from the choices.
    ApplyDirectionChoice();
    choices.styleText = context().text(FlapChoiceOf(choices).text);
    // The direction is 1 to 3 here, as SelectDirectionChoice leaves no 0 behind. With 0 the index
    // would wrap round to a huge number and at() would throw.
    const DirectionChoice& direction = kDirectionChoices.at(choices.direction - 1);
    choices.directionText = context().text(direction.text);
    choices.directionPicture = DirectionPicture(direction, choices.style);
    return true;
}

// --- The flap dialog

void PCEnvelopeSetting_FlapSetting_Proc::OnInitDialog() {
    PCSimpleWizardENVBaseProc::OnInitDialog();
    EnvelopeWorkBlock& choices = block();
    SetChecked(FlapChoiceOf(choices).button, true);
    for (const FlapChoice& choice : kFlapChoices) SetIcon(choice.picture, choice.icon);
    EnableFlapChoices();
    // Both flags are cleared on opening, so that a result from an earlier run is not taken for
    // this one if the user cancels.
    choices.flapChanged = false;
    choices.flapAccepted = false;
    ChooseHelpTopic();
    // Locked settings grey the label and the pictures; the choices keep what EnableFlapChoices gave them.
    DisableWhenLocked({control::EnvelopeFlapLabel, control::WesternWithFlapPicture, control::WesternWithoutFlapPicture,
                       control::JapaneseWithFlapPicture, control::JapaneseWithoutFlapPicture});
    SetFocus(item(control::Ok));
}

/// A style and flap is on offer when some source feeds it in the chosen direction; a user-defined envelope may lie in
/// any. When only one is on offer there is nothing to choose.
void PCEnvelopeSetting_FlapSetting_Proc::EnableFlapChoices() const {
    const EnvelopeWorkBlock& choices = block();
    std::array<bool, kFlapChoices.size()> fed{};
    for (size_t i = 0; i < kFlapChoices.size(); ++i) {
        const FlapChoice& choice = kFlapChoices[i];
        fed[i] =
            !HasEnvelopeFeed(choices) || std::ranges::any_of(ActiveDirections(choices), [&](const DirectionRow& row) {
                // For a standard size at most one style can match, because the two styles lie
                // differently in the same direction: direction 1 is portrait for Western and
                // landscape for Japanese. A user-defined size drops the test of the direction, so
                // a portrait one can match Western in directions 1 and 2 and Japanese in direction
                // 3, and both styles may be on offer.
                return row.style == choice.style && row.flap == choice.flap && row.orientation == choices.orientation &&
                       (choices.paperCode == PaperCode::Custom || row.direction == choices.direction) &&
                       IsEnvelopeFeedAvailable(context(), choices, row.style, row.flap, row.rotate);
            });
    }
    // With a single choice its own button is disabled too, not only the other three. The button
    // that was checked on opening keeps its mark, and OK stores that one.
    const bool onlyOne = std::ranges::count(fed, true) == 1;
    for (size_t i = 0; i < kFlapChoices.size(); ++i) Enable(kFlapChoices[i].button, fed[i] && !onlyOne);
}

bool PCEnvelopeSetting_FlapSetting_Proc::OnCommand(const Command& command) {
    if (command.is(control::Ok, BN_CLICKED)) {
        EnvelopeWorkBlock& choices = block();
        const auto checked =
            std::ranges::find_if(kFlapChoices, [&](const FlapChoice& choice) { return IsChecked(choice.button); });
        if (checked != kFlapChoices.end()) {
            // Must be worked out before style and flap are overwritten. It is set only when the
            // flap alone changed: from Western with a flap to Western without one it is true, to
            // Japanese without one it is false, and SelectDirectionChoice then leaves out its turn
            // of the envelope.
            choices.flapChanged = checked->style == choices.style && checked->flap != choices.flap;
            choices.style = checked->style;
            choices.flap = checked->flap;
        }
        // Set even if no button was checked; the style and flap then stay as they were.
        choices.flapAccepted = true;
    }
    return PCSimpleWizardENVBaseProc::OnCommand(command);
}

// --- The second step

void L4EnvelopeSetting_2_Proc::OnInitDialog() {
    PCSimpleWizardENVBaseProc::OnInitDialog();
    ChooseHelpTopic();
    // Must come before the next two calls, which show the name and the loading instructions of the
    // source that is chosen here.
    SelectDefaultSource();
    ShowSourceName();
    ShowLoadingText();
    DisableWhenLocked({control::EnvelopeSource, control::EnvelopeSourceButton, control::EnvelopeLoadingText});
    SetFocus(item(control::Ok));
}

/// The source of the settings when it takes and feeds the envelope, else the first that does.
void L4EnvelopeSetting_2_Proc::SelectDefaultSource() const {
    EnvelopeWorkBlock& choices = block();
    if (HasEnvelopeFeed(choices) && IsPaperSizeFeedableFromSource(context(), choices.sourceId, choices.paperCode)) {
        return;
    }
    // If no source feeds the envelope, the source stays as it was.
    if (const auto source = FindEnvelopeFeedSource(context(), choices, choices.style, choices.flap, choices.rotate)) {
        choices.sourceId = *source;
    }
}

void L4EnvelopeSetting_2_Proc::ShowSourceName() const {
    EnvelopeWorkBlock& choices = block();
    const auto rows = BuildPaperSourceRows(context(), SourceList::Pages);
    const auto row = std::ranges::find(rows, RecordValue{choices.sourceId}, &OptionRow::value);
    // Automatic selection is named as the step's own choice, not as the printer calls it.
    choices.sourceName = row == rows.end()                       ? std::wstring()
                         : choices.sourceId == PaperSource::Auto ? context().text(text::EnvelopeSourceAutomatic)
                         : row->displayText.empty()              ? context().text(row->text)
                                                                 : row->displayText;
    SetText(control::EnvelopeSource, context().text(text::EnvelopeSourceCaption) + L" " + choices.sourceName);
}

void L4EnvelopeSetting_2_Proc::ShowLoadingText() const {
    EnvelopeWorkBlock& choices = block();
    // Kept in the work block because OnDrawItem here and in the summary draws it from there.
    choices.loadingPicture = GetEnvelopeLoadingPicture(context(), choices);
    // A device type that does not say how its sources take envelopes has no picture of it.
    Show(control::EnvelopeLoadingPicture, choices.loadingPicture != BitmapId::None);
    // The box may already be visible with the picture of another source; without this it would not
    // be drawn anew when the source changes.
    InvalidateRect(item(control::EnvelopeLoadingPicture), nullptr, TRUE);
    PlaceLoadingText(choices.loadingPicture != BitmapId::None);
    if (choices.loadingPicture == BitmapId::None) {
        SetText(control::EnvelopeLoadingText, text::EnvelopeLoadingWithoutPicture);
        return;
    }
    // A source without a row of its own in the feed table gets the general instruction to load
    // with the print side up.
    const EnvelopeFeedRow* row = FindEnvelopeFeedRow(context().device(), choices.feedTable, choices.sourceId);
    const std::wstring instructions = context().text(row ? row->instructions : text::EnvelopeLoadingPrintSideUp);
    const std::wstring flap =
        context().text(choices.flap ? text::EnvelopeLoadingFlapOpen : text::EnvelopeLoadingFlapClosed);
    SetText(control::EnvelopeLoadingText,
            FillPlaceholders(context().text(text::EnvelopeLoadingWithPicture), {instructions, flap}));
}

/// Beside the picture, or in its place where the source has none.
void L4EnvelopeSetting_2_Proc::PlaceLoadingText(bool besidePicture) const {
    constexpr int kGap = 8;  // dialog units between the picture and the text
    RECT gap{0, 0, kGap, 0};
    // Turns dialog units into pixels, so the gap grows with the dialog font: at a horizontal base
    // unit of 6 pixels, 8 units become 8 * 6 / 4 = 12 pixels.
    MapDialogRect(window(), &gap);
    const RECT picture = GetDlgItemPlace(window(), control::EnvelopeLoadingPicture);
    const RECT text = GetDlgItemPlace(window(), control::EnvelopeLoadingText);
    // Only the left edge moves; the right edge stays, so the text gets wider without the picture.
    // The edge is worked out from the picture's place and not from the text's own, so repeated
    // calls do not make it drift.
    const LONG left = besidePicture ? picture.right + gap.right : picture.left;
    SetDlgItemPlace(window(), control::EnvelopeLoadingText, {left, text.top, text.right, text.bottom});
}

bool L4EnvelopeSetting_2_Proc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control != control::EnvelopeLoadingPicture) return PCSimpleWizardENVBaseProc::OnDrawItem(control, draw);
    DrawLoadingPicture(context(), draw, block().loadingPicture);
    return true;
}

bool L4EnvelopeSetting_2_Proc::OnCommand(const Command& command) {
    if (command.is(control::Ok, BN_CLICKED)) block().next = DialogId::WizardEnvelopeSummary;
    if (command.is(control::EnvelopeSourceButton, BN_CLICKED)) {
        RunSubDialog(DialogId::EnvelopeSourceInfo);
        // The source may be another one after the dialog. Its name and its loading text and
        // picture are read again however the dialog was closed.
        ShowSourceName();
        ShowLoadingText();
    }
    if (command.is(control::WizardBack, BN_CLICKED)) {
        block().next = DialogId::WizardEnvelope;
        Close(std::to_underlying(control::WizardBack));
        // The dialog has been closed with the Back button's id, so the command does not go on to
        // the base class.
        return false;
    }
    return PCSimpleWizardENVBaseProc::OnCommand(command);
}

// --- The summary

void _EnvelopeSetting_3_Proc::OnInitDialog() {
    PCSimpleWizardENVBaseProc::OnInitDialog();
    ChooseHelpTopic();
    // The names come from the work block as the first two steps left them: size, style, medium and
    // direction from the first, source and loading picture from the second. A new line here needs
    // a step that fills its text beforehand.
    const EnvelopeWorkBlock& choices = block();
    std::wstring summary;
    AppendSummaryLine(summary, context().text(text::EnvelopeSummaryTitle), 0);
    AppendSummaryLine(summary, text::EnvelopeSummarySize, choices.sizeName, 1);
    AppendSummaryLine(summary, text::EnvelopeSummaryStyle, choices.styleText, 1);
    AppendSummaryLine(summary, text::EnvelopeSummaryMedia, choices.mediaText, 1);
    AppendSummaryLine(summary, text::EnvelopeSummaryDirection, choices.directionText, 1);
    SetText(control::EnvelopeSummary, summary);

    summary.clear();
    AppendSummaryLine(summary, context().text(text::EnvelopeSourceSummaryTitle), 0);
    const std::wstring source = FillPlaceholders(context().text(text::EnvelopeSourceSummaryLine), {choices.sourceName});
    AppendSummaryLine(summary, text::EnvelopeSourceSummaryLabel, source, 1);
    SetText(control::EnvelopeSourceSummary, summary);

    // Both pictures are hidden when there is none.
    Show(control::EnvelopeLoadingPicture, choices.loadingPicture != BitmapId::None);
    Show(control::EnvelopeDirectionPicture, choices.directionPicture != IconId::None);
    DisableWhenLocked({control::EnvelopeSummaryLabel, control::EnvelopeSummary, control::EnvelopeSourceSummary});
    SetFocus(item(control::Ok));
}

bool _EnvelopeSetting_3_Proc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control == control::EnvelopeLoadingPicture) {
        DrawLoadingPicture(context(), draw, block().loadingPicture);
        return true;
    }
    if (control == control::EnvelopeDirectionPicture) {
        // The ground is filled first, so the box is plain where no icon is drawn. The icon is then
        // drawn through a list of one button made up for this call.
        FillRect(draw.hDC, &draw.rcItem, GetSysColorBrush(COLOR_BTNFACE));
        const IconButton picture{control, block().directionPicture};
        if (picture.normal != IconId::None) DrawIconButton(context(), {&picture, 1}, draw);
        return true;
    }
    return PCSimpleWizardENVBaseProc::OnDrawItem(control, draw);
}

bool _EnvelopeSetting_3_Proc::OnCommand(const Command& command) {
    // Ends the wizard instead of naming another step.
    if (command.is(control::Ok, BN_CLICKED)) block().next = kWizardFinished;
    if (command.is(control::WizardBack, BN_CLICKED)) {
        block().next = DialogId::WizardEnvelopeSource;
        Close(std::to_underlying(control::WizardBack));
        return false;
    }
    return PCSimpleWizardENVBaseProc::OnCommand(command);
}

}  // namespace velmo
