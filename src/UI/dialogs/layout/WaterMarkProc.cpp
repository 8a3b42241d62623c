/*
 * Runs the dialog in which the user picks, adds, edits and deletes text watermarks and sees a
 * drawn sample of the chosen one. OnInitDialog copies the store's entries into `list_`, and
 * everything afterwards works on that copy and on the index `current_`. ShowCurrent carries an
 * entry into the controls and ReadCurrent carries it back after each change, with `showing_`
 * keeping the first from setting off the second. On OK the names are checked, the whole list goes
 * to the store, and the chosen entry is applied to the settings. Without a store or entries,
 * everything but the closing buttons is disabled and commands pass straight to the base class.
 */
#include "UI/dialogs/layout/WaterMarkProc.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>

#include "UI/controls/ColorCombo.h"
#include "base/Handles.h"
#include "base/PseudoPrinterHandle.h"
#include "base/Text.h"
#include "context/utility/DecimalText.h"
#include "core/record/WorkingSettingsRecord.h"
#include "ids/PageFramework.h"
#include "ids/PageSetup.h"
#include "ids/SettingPages.h"
#include "ids/Watermarks.h"
#include "settings/watermarks/PCWaterMark.h"

namespace velmo {
namespace {

// Limits what can be typed into the name and text fields. EM_LIMITTEXT does not shorten text that
// the program sets itself.
constexpr int kLongestText = 31;
// Used with its sign turned for the falling diagonal, so that one is -45.
constexpr int kDiagonalDegrees = 45;

/// A number field, its up-down control and the numbers that it takes.
struct NumberField {
    ControlId edit;
    ControlId spin;
    int32_t minimum;
    int32_t maximum;
};

// The same limits serve the up-down control's range, the clamping in ReadCurrent and the stepping
// in OnNotify, so a change here reaches all three.
constexpr NumberField kSize{control::WatermarkSize, control::WatermarkSizeSpin, 1, 500};  // points
constexpr NumberField kAngle{control::WatermarkAngle, control::WatermarkAngleSpin, -180, 180};
// A percentage of the page's width, and for the next one of its height. DrawSample adds it to the
// middle, so 50 puts the watermark's centre on the right or lower edge.
constexpr NumberField kAcross{control::WatermarkX, control::WatermarkXSpin, -50, 50};  // from the page's centre
constexpr NumberField kDown{control::WatermarkY, control::WatermarkYSpin, -50, 50};
constexpr NumberField kNumberFields[] = {kSize, kAngle, kAcross, kDown};

/// What only an editable watermark lets the user change.
constexpr ControlId kEditingControls[] = {control::WatermarkNameLabel,
                                          control::WatermarkName,
                                          control::WatermarkTextLabel,
                                          control::WatermarkText,
                                          control::WatermarkFontLabel,
                                          control::WatermarkFont,
                                          control::WatermarkSizeLabel,
                                          control::WatermarkSize,
                                          control::WatermarkSizeSpin,
                                          control::WatermarkBold,
                                          control::WatermarkItalic,
                                          control::WatermarkColorLabel,
                                          control::WatermarkColor,
                                          control::WatermarkPositionGroup,
                                          control::WatermarkDiagonalUp,
                                          control::WatermarkDiagonalDown,
                                          control::WatermarkFreeAngle,
                                          control::WatermarkAngle,
                                          control::WatermarkAngleSpin,
                                          control::WatermarkAngleUnit,
                                          control::WatermarkXLabel,
                                          control::WatermarkX,
                                          control::WatermarkXSpin,
                                          control::WatermarkYLabel,
                                          control::WatermarkY,
                                          control::WatermarkYSpin,
                                          control::WatermarkStyleGroup,
                                          control::WatermarkNoFrame,
                                          control::WatermarkSquareFrame,
                                          control::WatermarkRoundFrame,
                                          control::WatermarkOnTop,
                                          control::WatermarkBehind,
                                          control::WatermarkFirstPageOnly,
                                          control::RestoreDefaults};
constexpr ControlId kClosingButtons[] = {control::Ok, control::Cancel, control::Help};

/// The fields whose every change is taken at once, so that the sample follows.
constexpr ControlId kLiveFields[] = {control::WatermarkName,  control::WatermarkText, control::WatermarkSize,
                                     control::WatermarkAngle, control::WatermarkX,    control::WatermarkY};

// The two diagonals ignore `entry.angle`, which keeps its value meanwhile and counts again once
// the free angle is chosen. Positive degrees turn counterclockwise.
int DegreesOf(const WatermarkPreset& entry) {
    switch (entry.direction) {
    case WatermarkDirection::DiagonalUp: return kDiagonalDegrees;
    case WatermarkDirection::DiagonalDown: return -kDiagonalDegrees;
    default: return entry.angle;
    }
}

}  // namespace

// --- Opening

void WaterMarkProc::OnInitDialog() {
    store_ = context().userData().watermarks();
    if (!store_) return DisableChildControlsExcept(window(), kClosingButtons);

    // The dialog edits a copy, so Cancel has nothing to undo: the store learns of changes in
    // Store().
    const auto entries = store_->entries();
    list_.assign(entries.begin(), entries.end());
    if (list_.empty()) return DisableChildControlsExcept(window(), kClosingButtons);
    // Has to be set before Choose below, because IsEditable compares names with it.
    reservedName_ = context().text(text::NamelessWatermark);

    // The combos are filled before the first Choose, since ShowCurrent looks up its font and
    // colour in them.
    FillTrueTypeFontCombo();
    ColorCombo(item(control::WatermarkColor)).Fill(context());
    Send(control::WatermarkName, EM_LIMITTEXT, kLongestText);
    Send(control::WatermarkText, EM_LIMITTEXT, kLongestText);
    for (const NumberField& field : kNumberFields) {
        Send(field.spin, UDM_SETRANGE32, field.minimum, field.maximum);
        // Four characters are enough for the longest number, "-180".
        Send(field.edit, EM_LIMITTEXT, 4);
    }

    // The entry is found again by its id, because the store's pointer does not point into `list_`.
    // With no match the first row is chosen.
    const WatermarkPreset* chosen = store_->FindFor(settings().stamp);
    const auto found = chosen ? std::ranges::find(list_, chosen->id, &WatermarkPreset::id) : list_.end();
    const size_t index = found == list_.end() ? 0 : static_cast<size_t>(found - list_.begin());
    // Name and kind at opening are noted so that EnableEditing can recognise this entry later and
    // keep it from being deleted.
    initialName_ = FieldText(list_[index].name);
    initialKind_ = store_->GetWatermarkKind(list_[index]);
    FillList();
    Choose(index);
}

/// A watermark is printed in a TrueType face, which the printer scales to any size; "Symbol" has no letters.
void WaterMarkProc::FillTrueTypeFontCombo() const {
    if (item(control::WatermarkFont) == nullptr) return;
    Send(control::WatermarkFont, CB_RESETCONTENT);
    for (const CmFontList::Family& family : context().userData().utility().fontList().families()) {
        // The type is a set of flags, so the TrueType bit is tested by itself.
        if ((family.type & TRUETYPE_FONTTYPE) == 0 || family.face() == L"Symbol") continue;
        Send(control::WatermarkFont, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::wstring(family.face()).c_str()));
    }
}

// --- The list

void WaterMarkProc::FillList() const {
    // Row n has to stand for `list_[n]`: Choose and OnCommand use the row number as an index. The
    // reset also drops the selection, so callers follow with Choose.
    Send(control::WatermarkList, LB_RESETCONTENT);
    for (const WatermarkPreset& entry : list_) {
        Send(control::WatermarkList, LB_ADDSTRING, 0,
             reinterpret_cast<LPARAM>(std::wstring(FieldText(entry.name)).c_str()));
    }
}

void WaterMarkProc::Choose(size_t index) {
    // `list_` must not be empty, as the subtraction would wrap around. Clamping serves deletion:
    // when row 2 of three is deleted, Choose(2) lands on row 1, the new last one.
    current_ = std::min(index, list_.size() - 1);
    Send(control::WatermarkList, LB_SETCURSEL, current_);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the controls are brought up to date here.
    ShowCurrent();
    EnableEditing();
}

void WaterMarkProc::AddWatermark() {
    const auto id = PCWaterMark::FindFreeId(list_);
    if (!id)
        return void(ShowMessage(MessageId::TooManyWatermarks, static_cast<int32_t>(PCWaterMark::kMaxUserWatermarks)));

    // A new watermark starts as a copy of the chosen one, under a name of its own.
    WatermarkPreset entry = current();
    // Id and kind are both replaced, because the copied entry may be a built-in one.
    entry.id = *id;
    entry.kind = WatermarkKind::UserDefined;
    const std::wstring base = context().text(text::NewWatermarkName);
    std::wstring name = base;
    // Counts up until no entry has the name, ignoring case as CheckNames does. If the plain name
    // and the one with 2 are taken, the result ends in 3.
    for (int number = 2; std::ranges::any_of(
             list_, [&](const WatermarkPreset& other) { return EqualsIgnoringCase(FieldText(other.name), name); });
         ++number) {
        name = base + L" " + std::to_wstring(number);
    }
    SetFieldText(entry.name, name);
    list_.push_back(WithinLimits(entry));
    // The list box is refilled before Choose, which needs the new row to exist.
    FillList();
    Choose(list_.size() - 1);
    FocusAndSelect(control::WatermarkName);
}

void WaterMarkProc::DeleteWatermark() {
    // A copy of its own, as the message needs a terminated string.
    const std::wstring name(FieldText(current().name));
    if (ShowMessage(MessageId::ConfirmDeleteWatermark, ZStringView(name)) != IDYES) return;
    list_.erase(list_.begin() + static_cast<ptrdiff_t>(current_));
    FillList();
    // The index stays the same, so the entry that followed the deleted one is chosen, or the last
    // one when none followed.
    Choose(current_);
    // Must come after Choose, whose EnableEditing may just have disabled the Delete button while
    // it had the focus.
    MoveFocusFromDisabledControl(item(control::DeleteWatermark), window());
}

// --- The chosen watermark

/// The built-in watermarks, and the one that only the settings hold, are shown as they are.
bool WaterMarkProc::IsEditable(const WatermarkPreset& entry) const {
    if (store_->GetWatermarkKind(entry) == WatermarkKind::BuiltIn) return false;
    // Id and name must both match. An entry with this id under another name can be edited.
    return !(entry.id == PCWaterMark::kNamelessId && FieldText(entry.name) == reservedName_);
}

void WaterMarkProc::ShowCurrent() {
    // Setting a field's text sends EN_CHANGE at once, which leads to ReadCurrent. Without this
    // flag the half-filled controls, still holding the previous watermark's values, would be
    // written into the new one.
    showing_ = true;
    const WatermarkPreset& entry = current();
    SetText(control::WatermarkName, std::wstring(FieldText(entry.name)));
    SetText(control::WatermarkText, std::wstring(FieldText(entry.text)));
    // A typeface that is not installed shows as the one that would take its place.
    LRESULT font = CB_ERR;
    // The entry's own face is tried first and the default face only if that is not in the combo.
    // If neither is found, the first row is selected.
    for (const std::wstring& face :
         {std::wstring(FieldText(entry.font.lfFaceName)), context().userData().utility().fontList().defaultFace()}) {
        if (font == CB_ERR) {
            font = Send(control::WatermarkFont, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>(face.c_str()));
        }
    }
    Send(control::WatermarkFont, CB_SETCURSEL, font == CB_ERR ? 0 : font);
    SetText(control::WatermarkSize, std::to_wstring(entry.font.lfHeight));
    SetChecked(control::WatermarkBold, entry.font.lfWeight >= FW_BOLD);
    SetChecked(control::WatermarkItalic, entry.font.lfItalic != 0);
    ColorCombo(item(control::WatermarkColor)).Select(entry.color);

    SetChecked(control::WatermarkDiagonalUp, entry.direction == WatermarkDirection::DiagonalUp);
    SetChecked(control::WatermarkDiagonalDown, entry.direction == WatermarkDirection::DiagonalDown);
    SetChecked(control::WatermarkFreeAngle, entry.direction == WatermarkDirection::FreeAngle);
    // Shown for the diagonals too, although the field is disabled then, so ReadCurrent reads back
    // the same angle and it is not lost.
    SetText(control::WatermarkAngle, std::to_wstring(entry.angle));
    SetText(control::WatermarkX, std::to_wstring(entry.x));
    SetText(control::WatermarkY, std::to_wstring(entry.y));

    // Two flags stand for three buttons. Round counts only together with Framed; by itself it
    // shows as no frame.
    const bool framed = entry.frame.has(WatermarkFrame::Framed);
    const bool round = entry.frame.has(WatermarkFrame::Round);
    SetChecked(control::WatermarkNoFrame, !framed);
    SetChecked(control::WatermarkSquareFrame, framed && !round);
    SetChecked(control::WatermarkRoundFrame, framed && round);
    // Only the value 1 means on top; all others show as behind.
    SetChecked(control::WatermarkOnTop, entry.superimposed == 1);
    SetChecked(control::WatermarkBehind, entry.superimposed != 1);
    SetChecked(control::WatermarkFirstPageOnly, entry.firstPageOnly != 0);
    showing_ = false;
    RedrawSample();
}

/// A number that cannot be read leaves the watermark's as it was.
void WaterMarkProc::ReadCurrent() {
    WatermarkPreset& entry = current();
    // Entries that cannot be edited are left untouched, even when OK calls this for one of them.
    if (showing_ || !IsEditable(entry)) return;

    const std::wstring name = GetText(control::WatermarkName);
    // A list box cannot change a row's text, so the row is deleted and inserted again. That loses
    // the selection, which is then set anew. All this is skipped while the name is unchanged.
    if (FieldText(entry.name) != name) {
        SetFieldText(entry.name, name);
        Send(control::WatermarkList, LB_DELETESTRING, current_);
        Send(control::WatermarkList, LB_INSERTSTRING, current_, reinterpret_cast<LPARAM>(name.c_str()));
        Send(control::WatermarkList, LB_SETCURSEL, current_);
    }
    SetFieldText(entry.text, GetText(control::WatermarkText));
    // Without a selection the typeface stays as it was. Otherwise the shown face is stored,
    // including one that ShowCurrent put in place of a missing face.
    if (const auto face = Send(control::WatermarkFont, CB_GETCURSEL); face != CB_ERR) {
        // CB_ERR is negative and would become a huge size, hence the maximum with 0. The length
        // leaves out the terminator, which CB_GETLBTEXT writes at the string's own terminating
        // position.
        std::wstring text(
            static_cast<size_t>(std::max<LRESULT>(Send(control::WatermarkFont, CB_GETLBTEXTLEN, face), 0)), L'\0');
        Send(control::WatermarkFont, CB_GETLBTEXT, face, reinterpret_cast<LPARAM>(text.data()));
        SetFieldText(entry.font.lfFaceName, FieldText(text));
    }
    // Clamps without rewriting the field: if 700 is typed as the size, the entry and the sample
    // take 500 while the field still shows 700.
    const auto number = [this](const NumberField& field) -> std::optional<int32_t> {
        const auto value = ParseDecimal(GetText(field.edit), L'.', 0);
        if (!value) return std::nullopt;
        return std::clamp(*value, field.minimum, field.maximum);
    };
    // Here `lfHeight` holds a positive number of points, not the device units that GDI expects.
    // DrawSample converts it.
    entry.font.lfHeight = number(kSize).value_or(entry.font.lfHeight);
    entry.angle = static_cast<int16_t>(number(kAngle).value_or(entry.angle));
    entry.x = static_cast<int16_t>(number(kAcross).value_or(entry.x));
    entry.y = static_cast<int16_t>(number(kDown).value_or(entry.y));
    // Just two weights are written back, so an entry of weight 900 becomes 700 and one of 500
    // becomes 400 when it is read.
    entry.font.lfWeight = IsChecked(control::WatermarkBold) ? FW_BOLD : FW_NORMAL;
    entry.font.lfItalic = IsChecked(control::WatermarkItalic) ? 1 : 0;
    entry.color = ColorCombo(item(control::WatermarkColor)).selected();

    // With no button checked the rising diagonal is taken.
    entry.direction = IsChecked(control::WatermarkDiagonalDown) ? WatermarkDirection::DiagonalDown
                      : IsChecked(control::WatermarkFreeAngle)  ? WatermarkDirection::FreeAngle
                                                                : WatermarkDirection::DiagonalUp;
    entry.frame.Assign(WatermarkFrame::Framed, !IsChecked(control::WatermarkNoFrame));
    entry.frame.Assign(WatermarkFrame::Round, IsChecked(control::WatermarkRoundFrame));
    entry.superimposed = IsChecked(control::WatermarkBehind) ? 0 : 1;
    entry.firstPageOnly = IsChecked(control::WatermarkFirstPageOnly) ? 1 : 0;
    entry = WithinLimits(entry);
}

/// The chosen watermark takes the look of the default settings' one, and keeps its name.
void WaterMarkProc::RestoreLook() {
    WatermarkPreset& entry = current();
    if (!IsEditable(entry)) return;
    const StampSettings& defaults = context().defaultSettings().stamp;
    // When the default settings have no watermark text, built-in number 1 gives the look. If that
    // cannot be made either, the watermark stays as it is.
    auto look =
        defaults.text[0] ? std::optional(DescribeWatermark(defaults)) : BuildBuiltinWatermark(context().core(), 1);
    if (!look) return;
    // Id, kind and name are carried over before the entry is overwritten. Store() finds the chosen
    // watermark by its id, so a foreign id would apply the wrong one or none.
    look->id = entry.id;
    look->kind = entry.kind;
    std::ranges::copy(entry.name, look->name);
    entry = WithinLimits(*look);
    ShowCurrent();
}

void WaterMarkProc::EnableEditing() const {
    const WatermarkPreset& entry = current();
    const bool editable = IsEditable(entry);
    // All are switched together first. The two calls that follow then narrow the angle field and
    // its arrows to the free angle, so they must stay after the loop.
    for (const ControlId control : kEditingControls) Enable(control, editable);
    Enable(control::WatermarkAngle, editable && entry.direction == WatermarkDirection::FreeAngle);
    Enable(control::WatermarkAngleSpin, editable && entry.direction == WatermarkDirection::FreeAngle);

    const Printer& printer = context().printer();
    // Adding is possible for a real printer, or for a pseudo printer in the mode for editing
    // watermarks, but in no other pseudo mode.
    const bool editingCustomization =
        printer.isPseudo() && printer.pseudoMode() == PseudoPrinterHandle::kModeEditingWatermarks;
    Enable(control::AddWatermark, !printer.isPseudo() || editingCustomization);

    // The watermark of the settings stays, and a customization keeps at least one.
    const std::wstring_view name = FieldText(entry.name);
    // The entry is recognised by name and kind as noted at opening, not by its position, which
    // shifts when others are deleted.
    const bool opened =
        name == initialName_ && store_->GetWatermarkKind(entry) == initialKind_ && name != reservedName_;
    const bool deletable = editingCustomization ? list_.size() > 1 : !opened;
    Enable(control::DeleteWatermark, editable && deletable);
}

// --- Commands

bool WaterMarkProc::OnCommand(const Command& command) {
    // The cases below use current(), which needs an entry in the list.
    if (!store_ || list_.empty()) return CmProc::OnCommand(command);
    switch (command.control) {
    case control::Ok:
        // Takes over the fields first, because CheckNames may choose another row and so overwrite
        // them. If a check or the saving fails, the base class does not get the command.
        ReadCurrent();
        if (!CheckNames() || !Store()) return false;
        break;
    case control::WatermarkList:
        if (command.code == LBN_SELCHANGE) {
            // The row being left needs no saving here: its edits went into `list_` as they were
            // made. LB_ERR is negative and is ignored.
            const auto index = Send(control::WatermarkList, LB_GETCURSEL);
            if (index >= 0) Choose(static_cast<size_t>(index));
        }
        return false;
    case control::AddWatermark: AddWatermark(); return false;
    case control::DeleteWatermark: DeleteWatermark(); return false;
    case control::RestoreDefaults: RestoreLook(); return false;
    default:
        // Edit fields report EN_CHANGE, while buttons and combos report a click or a new
        // selection. Cancel and Help pass through here too, which alters nothing but `list_`.
        if (std::ranges::count(kLiveFields, command.control)
                ? command.code == EN_CHANGE
                : command.code == BN_CLICKED || command.code == CBN_SELCHANGE) {
            // Comes before EnableEditing, which looks at the entry's direction to decide about the
            // angle field.
            ReadCurrent();
            EnableEditing();
            RedrawSample();
        }
        break;
    }
    return CmProc::OnCommand(command);
}

bool WaterMarkProc::OnNotify(const NMHDR& notification) {
    const auto field =
        std::ranges::find(kNumberFields, static_cast<ControlId>(notification.idFrom), &NumberField::spin);
    // The end test comes before `field` is used, and the notification is an NMUPDOWN only for
    // UDN_DELTAPOS.
    if (notification.code != UDN_DELTAPOS || field == std::end(kNumberFields)) return CmProc::OnNotify(notification);
    // Only the sign counts, so holding an arrow down does not make the steps larger.
    const int direction = reinterpret_cast<const NMUPDOWN&>(notification).iDelta > 0 ? 1 : -1;
    // An unreadable field counts as 0. For the size, up then gives 1, and down gives -1, which is
    // clamped to 1.
    const int32_t value = ParseDecimal(GetText(field->edit), L'.', 0).value_or(0);
    // Setting the text sends EN_CHANGE, and through it the entry and the sample follow.
    SetText(field->edit, std::to_wstring(std::clamp(value + direction, field->minimum, field->maximum)));
    // A nonzero result keeps the up-down control from moving its own position; the number in the
    // field is what counts.
    SetMessageResult(TRUE);
    return true;
}

bool WaterMarkProc::CheckNames() {
    for (size_t index = 0; index < list_.size(); ++index) {
        const WatermarkPreset& entry = list_[index];
        // Names that the user cannot change are not checked themselves, but still count as taken
        // for the others.
        if (!IsEditable(entry)) continue;
        const std::wstring name(TrimBlanks(FieldText(entry.name)));
        const auto refuse = [&](MessageId message, MessageInsert insert) {
            // Shows the offending entry first, so that the message refers to the name now in the
            // field.
            Choose(index);
            return RefuseField(control::WatermarkName, message, insert);
        };
        if (name.empty()) return refuse(MessageId::NameMissing, {});
        if (name == reservedName_) return refuse(MessageId::NameReserved, ZStringView(name));
        // Both names are trimmed because Store() trims them: "Draft " and "draft" would clash once
        // saved. The address comparison keeps an entry from clashing with itself.
        const bool taken = std::ranges::any_of(list_, [&](const WatermarkPreset& other) {
            return &other != &entry && EqualsIgnoringCase(TrimBlanks(FieldText(other.name)), name);
        });
        if (taken) return refuse(MessageId::WatermarkNameTaken, ZStringView(name));
    }
    return true;
}

/// Keeps the list, and gives the settings the chosen watermark.
bool WaterMarkProc::Store() {
    for (WatermarkPreset& entry : list_) SetFieldText(entry.name, TrimBlanks(FieldText(entry.name)));
    // The id is noted so that the settings receive the entry as the store holds it after the
    // replacement.
    const uint16_t chosen = current().id;
    // On failure the settings stay unchanged and the list is still there for another try.
    if (!store_->Replace(list_)) {
        ShowMessage(MessageId::WatermarksNotSaved);
        return false;
    }
    if (const WatermarkPreset* entry = store_->FindById(chosen)) store_->Apply(*entry, settings().stamp);
    return true;
}

// --- The sample

void WaterMarkProc::RedrawSample() const {
    // The test matters: InvalidateRect with a null window would repaint every window. The drawing
    // itself happens later, in OnDrawItem, so several calls in a row cost one redraw.
    if (const HWND sample = item(control::WatermarkPreview)) InvalidateRect(sample, nullptr, TRUE);
}

bool WaterMarkProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control == control::WatermarkColor) {
        ColorCombo::DrawItem(context(), draw);
        return true;
    }
    if (control != control::WatermarkPreview) return false;
    DrawSample(draw);
    return true;
}

/// A portrait page with the watermark at its place, turned and framed as it is printed.
void WaterMarkProc::DrawSample(const DRAWITEMSTRUCT& draw) const {
    const HDC dc = draw.hDC;
    FillRect(dc, &draw.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    const int boxWidth = draw.rcItem.right - draw.rcItem.left;
    const int boxHeight = draw.rcItem.bottom - draw.rcItem.top;
    const int pageHeight = boxHeight - 4;
    // The proportions of A4 in whole pixels: a page 100 high is 70 wide.
    const int pageWidth = pageHeight * 210 / 297;
    RECT page{draw.rcItem.left + (boxWidth - pageWidth) / 2, draw.rcItem.top + 2, 0, 0};
    page.right = page.left + pageWidth;
    page.bottom = page.top + pageHeight;
    FillRect(dc, &page, GetSysColorBrush(COLOR_WINDOW));
    FrameRect(dc, &page, GetSysColorBrush(COLOR_WINDOWTEXT));
    // Leaves an empty page when there is nothing to show.
    if (!store_ || list_.empty()) return;

    const WatermarkPreset& entry = current();
    constexpr int kPagePoints = 842;  // the height of an A4 page
    LOGFONTW look = entry.font;
    // Scales points to the sample's pixels: 72 points on a page 200 pixels high give 72 * 200 /
    // 842 = 17. The minus sign asks GDI for the character height instead of the cell height. At
    // least 1 is needed, since 0 would mean a default size.
    look.lfHeight = -std::max(1L, entry.font.lfHeight * pageHeight / kPagePoints);
    const int degrees = DegreesOf(entry);
    // GDI counts in tenths of a degree, so 45 becomes 450. Both fields need the same value in the
    // compatible graphics mode.
    look.lfEscapement = look.lfOrientation = degrees * 10;
    const UniqueFont font(CreateFontIndirectW(&look));
    // Declared after the font and so destroyed before it; a font must not be deleted while it is
    // selected.
    const ScopedSelection fontSelection(dc, font.get());

    const std::wstring text(FieldText(entry.text));
    SIZE extent{};
    // Measures the text as if it were horizontal, so `cx` is its length along the line at any
    // angle.
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    const double turn = degrees * std::numbers::pi / 180;
    const int centreX = (page.left + page.right) / 2 + entry.x * pageWidth / 100;
    const int centreY = (page.top + page.bottom) / 2 + entry.y * pageHeight / 100;
    // The text starts where half its length and half its height lead back from the centre, along the turn.
    const double halfX = extent.cx / 2.0;
    const double halfY = extent.cy / 2.0;
    // At 0 degrees this is half the length to the left and half the height up. At 90 degrees it is
    // half the height to the left and half the length down, from where the text runs upwards. The
    // signs allow for y growing downwards.
    const int startX = centreX - static_cast<int>(std::lround(halfX * std::cos(turn) + halfY * std::sin(turn)));
    const int startY = centreY + static_cast<int>(std::lround(halfX * std::sin(turn) - halfY * std::cos(turn)));

    const HRGN clip = CreateRectRgnIndirect(&page);
    // The device context keeps a copy of the region, so it can be deleted right away. Clipping
    // keeps a long or shifted text inside the page.
    SelectClipRgn(dc, clip);
    DeleteObject(clip);
    // Without this the text's background would be painted over the page.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, entry.color);
    TextOutW(dc, startX, startY, text.c_str(), static_cast<int>(text.size()));
    if (entry.frame.has(WatermarkFrame::Framed)) {
        const UniquePen pen(CreatePen(PS_SOLID, 1, entry.color));
        const ScopedSelection penSelection(dc, pen.get());
        // A hollow brush, because the frame is drawn after the text and would otherwise cover it.
        const ScopedSelection brushSelection(dc, GetStockObject(NULL_BRUSH));
        // Half of the longer side plus a margin of 2: a text of 60 by 12 gives 32, so a frame 64
        // wide and high. It is a circle or an upright square and does not turn with the text.
        const int radius = static_cast<int>(std::max(halfX, halfY)) + 2;
        if (entry.frame.has(WatermarkFrame::Round)) {
            Ellipse(dc, centreX - radius, centreY - radius, centreX + radius, centreY + radius);
        } else {
            Rectangle(dc, centreX - radius, centreY - radius, centreX + radius, centreY + radius);
        }
    }
    // The device context belongs to the caller, so colour, mode and clipping do not stay changed
    // for whatever is drawn next.
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectClipRgn(dc, nullptr);
}

}  // namespace velmo
