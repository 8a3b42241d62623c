/*
 * Lists the papers the driver knows and lets the user register a new one, change the measures of
 * an existing one or delete it. Selecting a row loads its name and size into the fields; SavePaper
 * checks them and writes them to the form store, after which the paper list is reloaded, the rows
 * are rebuilt and the settings record is brought into line. Lengths are held in tenths of a
 * millimetre and converted only for showing and reading. The flag filling_ marks changes made by
 * the code itself, so that they do not count as the user's edits.
 */
#include "UI/dialogs/layout/UserDefinedPaperExProc.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "UI/controls/ReportList.h"
#include "base/Placeholders.h"
#include "base/Text.h"
#include "context/Units.h"
#include "context/utility/DecimalText.h"
#include "core/paper/CmCustomPaper.h"
#include "ids/PageFramework.h"
#include "ids/PageSetup.h"
#include "ids/SettingPages.h"
#include "ids/UserDefinedPaper.h"
#include "settings/items/pagesetup/PaperSizeItems.h"

namespace velmo {
namespace {

using PaperRow = UserDefinedPaperExProc::PaperRow;
using Problem = UserDefinedPaperExProc::Problem;
using enum PaperCode;

/// Oversizes that some devices lack in their own list, offered so that one can be registered by picking it.
struct PredefinedPaperSize {
    StringId name;
    PaperCode code;
    PaperExtent size;  // 0.1 mm
};

// The index in this table is kept as the item data of the combo box entries, since sizes the
// device already lists are left out there and an entry's position need not match its row here.
// Oficio, for example, is 216.0 by 317.0 mm.
constexpr PredefinedPaperSize kPredefinedSizes[] = {
    {text::OficioName, Oficio, {2160, 3170}},
    {text::ArgentinaOficioName, ArgentinaOficio, {2200, 3400}},
    {text::BrazilOficioName, BrazilOficio, {2160, 3550}},
    {text::EcuadorOficioName, EcuadorOficio, {2200, 3200}},
    {text::MexicoOficioName, MexicoOficio, {2160, 3410}},
    {text::ArgentinaLetterName, ArgentinaLetter, {2200, 2800}},
    {text::GovernmentLetterName, GovernmentLetter, {2030, 2670}},
    {text::GovernmentLegalName, GovernmentLegal, {2030, 3300}},
    {text::IndianLegalName, IndianLegal, {2150, 3450}},
    {text::FoolscapName, Foolscap, {2160, 3300}},
    {text::AustralianFoolscapName, AustralianFoolscap, {2060, 3370}},
    {text::F4aName, F4a, {2160, 3430}},
    {text::Size16KName, Size16K, {1950, 2700}},
    {text::Size8KName, Size8K, {2700, 3900}},
};

// In characters. The edit field holds typing to it, and SavePaper checks it again because the
// names of predefined sizes do not pass through that field.
constexpr size_t kMaxNameLength = 31;
constexpr int kSizeTextLength = 6;

// Enabled only in custom mode, as the next table is only in predefined mode. Both units' range
// texts are listed; ShowRanges then decides which of the two is visible.
constexpr ControlId kCustomControls[] = {control::PaperNameLabel,
                                         control::PaperName,
                                         control::PaperWidthLabel,
                                         control::PaperWidth,
                                         control::PaperWidthSpin,
                                         control::PaperWidthRangeMetric,
                                         control::PaperWidthRangeInches,
                                         control::PaperLengthLabel,
                                         control::PaperLength,
                                         control::PaperLengthSpin,
                                         control::PaperLengthRangeMetric,
                                         control::PaperLengthRangeInches};
constexpr ControlId kPredefinedControls[] = {
    control::PredefinedSizeLabel,         control::PredefinedSize,
    control::PredefinedWidthLabel,        control::PredefinedWidth,
    control::PredefinedWidthRangeMetric,  control::PredefinedWidthRangeInches,
    control::PredefinedLengthLabel,       control::PredefinedLength,
    control::PredefinedLengthRangeMetric, control::PredefinedLengthRangeInches};
// These stay usable for a user without permission, who could not leave the dialog otherwise.
constexpr ControlId kClosingButtons[] = {control::Ok, control::Cancel, control::Help};

/// The sizes of the user's papers are whole tenths of a millimetre; the inch value that stands for a limit is taken as
/// that limit, though converting it back would overshoot it a little.
std::optional<int32_t> WithinLimits(int32_t tenths, std::optional<int32_t> typedInches, int32_t minimum,
                                    int32_t maximum) {
    // Example for the leeway below: a maximum of 1000 is 3.937 inches, shown as 3.94 when rounded
    // to the nearest hundredth. Typed back, 3.94 inches is 1000.76 tenths, which may round above
    // the maximum, so the typed 394 is matched with the limit's own inch value and 1000 is
    // returned.
    if (tenths >= minimum && tenths <= maximum) return tenths;
    for (const int32_t limit : {minimum, maximum}) {
        if (typedInches && *typedInches == ConvertMmTenthsToInchHundredths(limit)) return limit;
    }
    return std::nullopt;
}

}  // namespace

// --- Opening

void UserDefinedPaperExProc::OnInitDialog() {
    // Stands for "not named yet": UpdateButtons keeps the save button off in custom mode while the
    // field still holds it.
    defaultName_ = context().text(text::NewPaperName);
    unit_ = unitAtStart_ = settings().pdl.layout.flags.has(PdlLayoutFlag::Inches) ? Unit::Inch : Unit::Millimetre;

    const auto papers = context().core().paperSizes();
    const auto defaultPaper = std::ranges::find(papers, context().driverData().defaultPaper, &PaperSizeEntry::code);
    // An index into paperSizes() serves as a row number because FillPaperList adds one row for
    // each entry in the same order. Without the default paper the first row is taken.
    selected_ = defaultPaper == papers.end() ? 0 : static_cast<int>(defaultPaper - papers.begin());

    InitPaperList();
    Send(control::PaperName, EM_LIMITTEXT, kMaxNameLength);
    Send(control::PaperWidth, EM_LIMITTEXT, kSizeTextLength);
    Send(control::PaperLength, EM_LIMITTEXT, kSizeTextLength);

    // Kept so that OK can tell whether the option was really switched.
    optionAtStart_ = settings().pdl.layout.flags.has(PdlLayoutFlag::CustomSizeAsStandard);
    SetChecked(control::CustomSizeAsStandard, optionAtStart_);

    // Setting the name below makes the edit field send EN_CHANGE, which must not mark the name as
    // edited.
    filling_ = true;
    for (size_t index = 0; index < std::size(kPredefinedSizes); ++index) {
        const PredefinedPaperSize& row = kPredefinedSizes[index];
        if (FindPaper(papers, row.code)) continue;
        const auto entry =
            Send(control::PredefinedSize, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(context().text(row.name).c_str()));
        Send(control::PredefinedSize, CB_SETITEMDATA, entry, static_cast<LPARAM>(index));
    }
    // With no entries this selects nothing, and predefinedSize() then answers nullopt.
    Send(control::PredefinedSize, CB_SETCURSEL, 0);
    SetText(control::PaperName, defaultName_);
    filling_ = false;

    // Also loads the fields: selecting a row notifies OnPaperSelected, which sets size_ and the
    // name. The sizes are shown again further down, when the arrows have their range.
    FillPaperList();
    ChangeMode(Mode::Custom);
    // Once the arrows have their range, which would otherwise hold them at their own.
    ShowSizes();
    if (Send(control::PredefinedSize, CB_GETCOUNT) <= 0) Enable(control::PredefinedSizeRadio, false);
    // Has to follow ChangeMode, which enables controls by mode and would undo this. UpdateButtons
    // returns early without permission, so the save and delete buttons stay off afterwards.
    if (!context().hasPermission()) DisableChildControlsExcept(window(), kClosingButtons);
    if (device().category == DeviceCategory::Default) Show(control::CustomSizeAsStandard, false);
}

void UserDefinedPaperExProc::InitPaperList() const {
    const ReportList list(item(control::PaperList));
    list.AddStyles(LVS_EX_FULLROWSELECT);
    const int side = GetSystemMetrics(SM_CXSMICON);
    // Holds a single picture, index 0, which FillPaperList gives to papers that are not the user's
    // own. If the image list cannot be made, the list goes without icons.
    UniqueImageList icons(ImageList_Create(side, side, ILC_COLOR32 | ILC_MASK, 1, 0));
    if (icons) {
        ImageList_ReplaceIcon(icons.get(), -1,
                              context().resources().LoadResourceImage(icon::PaperListIcon, {side, side}).get());
        // The list takes over the image list here; icons is empty afterwards.
        list.SetIcons(std::move(icons));
    }
    list.AddNameValueColumns(context().text(text::PaperNameHeading), context().text(text::PaperSizeHeading));
}

// --- The list

void UserDefinedPaperExProc::FillPaperList(Keep keep) {
    const ReportList list(item(control::PaperList));
    const PaperRow* row = currentRow();
    // Must be read before rows_ is cleared, as row points into it. A code that SavePaper has
    // already set wins, so that a newly saved paper is chosen rather than the old one.
    if (keep == Keep::Paper && row && !selectedCode_) selectedCode_ = row->code;

    // The former value is put back instead of false, because ChangeUnit calls this with the flag
    // already set and relies on it staying set.
    const bool wasFilling = std::exchange(filling_, true);
    list.Clear();
    rows_.clear();
    const std::wstring_view mark = context().resources().Text(text::UserFormMark);
    for (const PaperSizeEntry& paper : context().core().paperSizes()) {
        PaperRow row{std::wstring(FieldText(paper.name)), paper.code, paper.sizeCode, paper.size};
        // The mark is added only to the shown text. The stored name stays bare, since saving and
        // deleting look papers up by it.
        const std::wstring shown = IsUserFormCode(paper.code) ? row.name + std::wstring(mark) : row.name;
        const StringId pattern = inInches() ? text::PaperExtentInches : text::PaperExtentMetric;
        const std::wstring extent = FillPlaceholders(context().text(pattern),
                                                     {FormatLength(paper.size.width), FormatLength(paper.size.length)});
        list.AddRow({shown, extent}, row.isUsersPaper() ? I_IMAGENONE : 0);
        // One row is stored for each list row, so a list index can be used in rows_ directly.
        rows_.push_back(std::move(row));
    }
    filling_ = wasFilling;

    const int last = static_cast<int>(rows_.size()) - 1;
    // The list may have become shorter, so the old place is held to the last row. An empty list
    // gives -1, which means no selection.
    if (selected_ >= 0) selected_ = std::min(selected_, last);
    current_ = selected_ >= 0 ? selected_ : last;
    if (selectedCode_) {
        const auto kept = std::ranges::find(rows_, *selectedCode_, &PaperRow::code);
        // The code, when still present, overrides the place, because a reload can move a paper to
        // another row. It is used once and then dropped.
        if (kept != rows_.end()) current_ = static_cast<int>(kept - rows_.begin());
        selectedCode_.reset();
    }
    // Without a selection in the list the paper stays current, and the list stays without one.
    if (selected_ < 0) return UpdateButtons();
    selected_ = current_;
    // Runs after filling_ is restored, so outside a unit change the selection is handled by
    // OnPaperSelected like one made by the user.
    list.SelectRow(selected_);
}

// The pointer leads into rows_ and is good only until FillPaperList clears it. It is null when no
// row is current.
const PaperRow* UserDefinedPaperExProc::currentRow() const {
    return current_ >= 0 && static_cast<size_t>(current_) < rows_.size() ? &rows_[current_] : nullptr;
}

void UserDefinedPaperExProc::OnPaperSelected(const NMLISTVIEW& change) {
    if (filling_ || !(change.uChanged & LVIF_STATE)) return;
    const bool nowSelected = (change.uNewState & LVIS_SELECTED) != 0;
    // The list also reports changes of focus and other states; only a change of the selection
    // itself matters here.
    if (nowSelected == ((change.uOldState & LVIS_SELECTED) != 0)) return;
    if (!nowSelected && change.iItem != selected_) return;  // another row has taken the selection
    // Going from row 3 to row 5 can report the new selection first. Then selected_ is already 5
    // when row 3 reports its loss, and the test above drops that report. A loss by the selected
    // row itself gives -1.
    selected_ = nowSelected ? change.iItem : -1;
    // An index outside the rows, such as the -1 that stands for all items, has no paper to load.
    if (change.iItem < 0 || static_cast<size_t>(change.iItem) >= rows_.size()) return UpdateButtons();
    // A row that loses the selection stays the paper to save, as it was shown.
    current_ = change.iItem;
    const PaperRow& row = rows_[current_];

    // The user-defined size keeps its name; any other paper is a starting point for a new one.
    filling_ = true;
    size_ = row.size;
    // The two tests differ: code decides whether the name is locked, sizeCode whether it is shown.
    // A row whose sizeCode is Custom but whose code is not shows its own name and leaves it
    // editable.
    Send(control::PaperName, EM_SETREADONLY, row.code == Custom);
    SetText(control::PaperName, row.sizeCode == Custom ? row.name : defaultName_);
    ShowSizes();
    filling_ = false;
    // The fields now show the row as stored, so there is no unsaved edit left for ConfirmClosing
    // to ask about.
    nameEdited_ = sizeEdited_ = false;
    UpdateButtons();
}

// --- Sizes

int32_t UserDefinedPaperExProc::ToShown(int32_t length) const {
    // Gives the whole number behind the shown text: tenths of a millimetre or hundredths of an
    // inch. A width of 2100 is 210.0 mm, or 827 for 8.27 inches.
    return inInches() ? ConvertMmTenthsToInchHundredths(length) : length;
}

std::wstring UserDefinedPaperExProc::FormatLength(int32_t length) const {
    return FormatShown(ToShown(length));
}

std::wstring UserDefinedPaperExProc::FormatShown(int32_t shown) const {
    // The count of decimals has to match the one in ParseSizeText, or a shown size would be read
    // back as another.
    return FormatLocaleMeasure(context(), inInches() ? text::PaperMeasureInches : text::PaperMeasureMetric, shown,
                               inInches() ? 2 : 1);
}

/// Only digits, with an optional plus sign before them and one separator after the first digit.
std::optional<int32_t> UserDefinedPaperExProc::ParseSizeText(std::wstring_view text) const {
    const std::wstring_view digits = text.starts_with(L'+') ? text.substr(1) : text;
    // Refuses a leading minus or separator, so "-210" and ".5" are no sizes, while "+210" passes.
    if (digits.empty() || digits.front() < L'0' || digits.front() > L'9') return std::nullopt;
    return ParseLocaleDecimal(context(), text, inInches() ? 2 : 1);
}

// Brings everything that depends on the unit or the mode into step: range texts, arrow ranges and
// the unit buttons. Calling it without changing unit_ therefore also puts the buttons back after a
// refused change.
void UserDefinedPaperExProc::ShowRanges() const {
    const UserPaperRange range = limits();
    const auto rangeText = [&](StringId pattern, int32_t minimum, int32_t maximum) {
        return FillPlaceholders(context().text(pattern), {FormatLength(minimum), FormatLength(maximum)});
    };
    const StringId pattern = inInches() ? text::SizeRangeInches : text::SizeRangeMetric;
    const std::wstring widths = rangeText(pattern, range.minWidth, range.maxWidth);
    const std::wstring lengths = rangeText(pattern, range.minLength, range.maxLength);

    const bool custom = mode_ == Mode::Custom;
    const auto show = [&](ControlId metric, ControlId inches, const std::wstring& text, bool enabled) {
        // Each range has one control per unit in the same role; only the one for the current unit
        // is filled and shown.
        SetText(inInches() ? inches : metric, text);
        ShowDlgItem(window(), metric, !inInches());
        ShowDlgItem(window(), inches, inInches());
        Enable(inInches() ? inches : metric, enabled);
    };
    show(control::PaperWidthRangeMetric, control::PaperWidthRangeInches, widths, custom);
    show(control::PaperLengthRangeMetric, control::PaperLengthRangeInches, lengths, custom);
    show(control::PredefinedWidthRangeMetric, control::PredefinedWidthRangeInches, widths, !custom);
    show(control::PredefinedLengthRangeMetric, control::PredefinedLengthRangeInches, lengths, !custom);

    // The arrows count in shown units, the same as Step, so their range must be set again whenever
    // the unit changes.
    Send(control::PaperWidthSpin, UDM_SETRANGE32, ToShown(range.minWidth), ToShown(range.maxWidth));
    Send(control::PaperLengthSpin, UDM_SETRANGE32, ToShown(range.minLength), ToShown(range.maxLength));
    SetChecked(control::PaperInMillimetres, !inInches());
    SetChecked(control::PaperInInches, inInches());
}

// Shows size_ in the fields and moves the arrows to it. The arrows must already have their range
// for the current unit, and filling_ keeps the new texts from counting as typed.
void UserDefinedPaperExProc::ShowSizes() {
    const bool wasFilling = std::exchange(filling_, true);
    SetText(control::PaperWidth, FormatLength(size_.width));
    SetText(control::PaperLength, FormatLength(size_.length));
    Send(control::PaperWidthSpin, UDM_SETPOS32, 0, ToShown(size_.width));
    Send(control::PaperLengthSpin, UDM_SETPOS32, 0, ToShown(size_.length));
    filling_ = wasFilling;
    ShowPredefinedSizes();
}

void UserDefinedPaperExProc::ShowPredefinedSizes() const {
    // The range beside each field names the unit, as it does beside the fields of a custom size.
    const auto size = predefinedSize();
    SetText(control::PredefinedWidth, size ? FormatLength(size->width) : L"");
    SetText(control::PredefinedLength, size ? FormatLength(size->length) : L"");
}

std::optional<PaperExtent> UserDefinedPaperExProc::predefinedSize() const {
    const auto entry = Send(control::PredefinedSize, CB_GETCURSEL);
    if (entry < 0) return std::nullopt;
    // On failure the message answers -1, which becomes a huge index here and is caught by the next
    // test.
    const auto index = static_cast<size_t>(Send(control::PredefinedSize, CB_GETITEMDATA, entry));
    if (index >= std::size(kPredefinedSizes)) return std::nullopt;
    return kPredefinedSizes[index].size;
}

/// Steps from what the field shows, or, when that is no size, from where the arrows last left it.
void UserDefinedPaperExProc::Step(ControlId edit, ControlId spin, int32_t minimum, int32_t maximum, int delta) {
    const auto typed = ParseSizeText(GetText(edit));
    // The sum is made in 64 bits so that a large typed value plus the step cannot overflow before
    // it is clamped.
    const int64_t from = typed ? *typed : static_cast<int32_t>(Send(spin, UDM_GETPOS32));
    // One step up from 210.0 mm goes from 2100 to 2101, shown as 210.1; in inches 827 becomes 828,
    // shown as 8.28. A typed value far outside the limits lands on the nearer one.
    const auto shown = static_cast<int32_t>(std::clamp<int64_t>(from + delta, ToShown(minimum), ToShown(maximum)));
    // filling_ is not set here, so the new text counts as an edit of the size, just as typing
    // does.
    SetText(edit, FormatShown(shown));
    Send(spin, UDM_SETPOS32, 0, shown);
}

// Reports the first problem only, width before length before shape. The limits themselves are
// allowed, and so is a square paper.
Problem UserDefinedPaperExProc::CheckRange(PaperExtent size) const {
    const UserPaperRange range = limits();
    if (size.width < range.minWidth || size.width > range.maxWidth) return Problem::WidthOutOfRange;
    if (size.length < range.minLength || size.length > range.maxLength) return Problem::LengthOutOfRange;
    return size.length < size.width ? Problem::WiderThanLong : Problem::None;
}

std::optional<PaperExtent> UserDefinedPaperExProc::ReadTypedSize() const {
    const UserPaperRange range = limits();
    // Compares before converting: a length of 2970 shows as 11.69 inches, which alone would come
    // back as about 2969, so an untouched field would otherwise change the paper.
    const auto read = [&](ControlId edit, int32_t current, int32_t minimum, int32_t maximum) -> std::optional<int32_t> {
        const auto shown = ParseSizeText(GetText(edit));
        if (!shown) return std::nullopt;
        // An entry that was not changed stands for what it shows, without the rounding of another unit.
        if (*shown == ToShown(current)) return current;
        const int32_t tenths = inInches() ? InchHundredthsToMmTenths(*shown) : *shown;
        // The leeway at the limits is for inches only; in millimetres the typed value is already
        // exact.
        return WithinLimits(tenths, inInches() ? shown : std::nullopt, minimum, maximum);
    };
    const auto width = read(control::PaperWidth, size_.width, range.minWidth, range.maxWidth);
    // Reports and gives up at the width, so the user gets one message at a time. No name is needed
    // for a size problem.
    if (!width) return ReportPaperProblem(Problem::WidthOutOfRange, {}), std::nullopt;
    const auto length = read(control::PaperLength, size_.length, range.minLength, range.maxLength);
    if (!length) return ReportPaperProblem(Problem::LengthOutOfRange, {}), std::nullopt;
    return PaperExtent{*width, *length};
}

// --- Commands

bool UserDefinedPaperExProc::OnCommand(const Command& command) {
    switch (command.control) {
    case control::Ok:
        if (ConfirmClosing()) {
            // Counts anything that must outlast the dialog: stored forms, the unit and the option.
            // With no such change, OK closes like a cancel.
            const bool changed =
                savedOrDeleted_ || unit_ != unitAtStart_ || IsChecked(control::CustomSizeAsStandard) != optionAtStart_;
            Close(changed ? IDOK : IDCANCEL);
        }
        return false;
    case control::Cancel:
        // What was stored stays, and so must the record's references to it, with the unit and the option as they
        // were switched; with nothing stored the record is given back whole.
        Close(savedOrDeleted_ ? IDOK : IDCANCEL);
        return false;
    case control::PaperName:
        // Only the user's typing counts. The save button depends on the name, so it is updated
        // with each change.
        if (command.code == EN_CHANGE && !filling_) {
            nameEdited_ = true;
            UpdateButtons();
        }
        return false;
    case control::PaperWidth:
    case control::PaperLength:
        // The text is not read yet, as it may be half typed; saving or changing the unit reads it.
        if (command.code == EN_CHANGE && !filling_) sizeEdited_ = true;
        return false;
    case control::PaperInMillimetres: ChangeUnit(Unit::Millimetre); return false;
    case control::PaperInInches: ChangeUnit(Unit::Inch); return false;
    case control::CustomSizeRadio: ChangeMode(Mode::Custom); return false;
    case control::PredefinedSizeRadio: ChangeMode(Mode::Predefined); return false;
    case control::PredefinedSize:
        if (command.code == CBN_SELCHANGE) ShowPredefinedSizes();
        return false;
    case control::SavePaper: SavePaper(); return false;
    case control::DeletePaper: DeletePaper(); return false;
    case control::CustomSizeAsStandard:
        // Written to the record at the click, not at OK.
        settings().pdl.layout.flags.Assign(PdlLayoutFlag::CustomSizeAsStandard,
                                           IsChecked(control::CustomSizeAsStandard));
        return false;
    default: return CmProc::OnCommand(command);
    }
}

bool UserDefinedPaperExProc::OnNotify(const NMHDR& notification) {
    const auto from = static_cast<ControlId>(notification.idFrom);
    if (from == control::PaperList && notification.code == LVN_ITEMCHANGED) {
        OnPaperSelected(reinterpret_cast<const NMLISTVIEW&>(notification));
        return true;
    }
    if (notification.code == UDN_DELTAPOS && (from == control::PaperWidthSpin || from == control::PaperLengthSpin)) {
        const UserPaperRange range = limits();
        const int delta = reinterpret_cast<const NMUPDOWN&>(notification).iDelta;
        if (from == control::PaperWidthSpin) {
            Step(control::PaperWidth, from, range.minWidth, range.maxWidth, delta);
        } else {
            Step(control::PaperLength, from, range.minLength, range.maxLength, delta);
        }
        // A nonzero answer stops the arrows from changing their position themselves; Step has set
        // it already.
        SetMessageResult(TRUE);
        return true;
    }
    return CmProc::OnNotify(notification);
}

/// A size that cannot be read in the old unit keeps the old one.
void UserDefinedPaperExProc::ChangeUnit(Unit unit) {
    if (unit == unit_) return;
    // Without the driver's data there are no limits that a size could be checked against.
    if (!context().core().driverData()) return ShowRanges();
    // What was typed has to be read while unit_ is still the old one, because ReadTypedSize takes
    // the text in the current unit. An untouched size stays in size_ without passing through the
    // text.
    if (sizeEdited_) {
        const auto typed = ReadTypedSize();
        // The unit stays as it was, and ShowRanges sets the unit buttons back to it.
        if (!typed) return ShowRanges();
        size_ = *typed;
    }
    unit_ = unit;
    settings().pdl.layout.flags.Assign(PdlLayoutFlag::Inches, inInches());
    // Ranges come before sizes: the arrows would hold the new position to the range of the old
    // unit. From 210.0 mm the position goes from 2100 to 827.
    ShowRanges();
    ShowSizes();
    // The list shows its sizes in the new unit; the same paper stays selected, and what was typed stays typed.
    filling_ = true;
    // With filling_ set, reselecting the row does not reach OnPaperSelected, which would replace
    // the typed name and size with the row's.
    FillPaperList();
    filling_ = false;
}

void UserDefinedPaperExProc::ChangeMode(Mode mode) {
    mode_ = mode;
    SetChecked(control::CustomSizeRadio, mode == Mode::Custom);
    SetChecked(control::PredefinedSizeRadio, mode == Mode::Predefined);
    for (const ControlId control : kCustomControls) Enable(control, mode == Mode::Custom);
    for (const ControlId control : kPredefinedControls) Enable(control, mode == Mode::Predefined);
    // Follows the loops above, since it settles which of the range texts for the two units is in
    // use.
    ShowRanges();
    UpdateButtons();
}

std::wstring UserDefinedPaperExProc::enteredName() const {
    // Trimmed, so a name of blanks alone counts as empty and cannot be saved.
    if (mode_ == Mode::Custom) return std::wstring(TrimBlanks(GetText(control::PaperName)));
    const auto entry = Send(control::PredefinedSize, CB_GETCURSEL);
    if (entry < 0) return {};
    const auto index = static_cast<size_t>(Send(control::PredefinedSize, CB_GETITEMDATA, entry));
    return index < std::size(kPredefinedSizes) ? context().text(kPredefinedSizes[index].name) : std::wstring();
}

void UserDefinedPaperExProc::UpdateButtons() const {
    if (!context().hasPermission()) return;
    const std::wstring name = enteredName();
    // A predefined size brings its own name, so only a custom one has to be named first.
    Enable(control::SavePaper, mode_ == Mode::Predefined || (!name.empty() && name != defaultName_));
    const PaperRow* row = currentRow();
    // Needs a selection in the list as well as a current paper, because a row that lost the
    // selection stays current for saving.
    Enable(control::DeletePaper, selected_ >= 0 && row && row->isUsersPaper());
}

// --- Saving

void UserDefinedPaperExProc::SavePaper() {
    // Checks first, then writes, reloads, rebuilds the list and updates the record. Each failure
    // returns before the store is touched or leaves the list and record as they were.
    const std::wstring name = enteredName();
    if (name.empty() || name.size() > kMaxNameLength) return;

    // Reading a typed size reports its own problem, so an empty result needs no message here.
    const auto size = mode_ == Mode::Predefined ? predefinedSize() : ReadTypedSize();
    if (!size) return;
    if (const Problem problem = CheckRange(*size); problem != Problem::None)
        return void(ReportPaperProblem(problem, name));

    const PaperRow* row = currentRow();
    // The user-defined size is no form of the store: its measures go to the core, and its name is
    // in the list already, so the check for taken names would refuse it.
    const bool setsUserDefinedSize = mode_ == Mode::Custom && row && row->code == Custom;
    bool replace = false;
    // A copy, since FillPaperList empties rows_ before the name is used for the last time.
    std::wstring savedName = setsUserDefinedSize ? row->name : name;
    if (!setsUserDefinedSize) {
        if (const Problem problem = CheckName(name); problem != Problem::None) {
            // Only a yes to replacing a paper gets past this line; every other problem ends the
            // saving.
            if (!ReportPaperProblem(problem, name)) return;
            // The paper keeps the name that it was saved under.
            const auto named = std::ranges::find_if(
                rows_, [&](const PaperRow& other) { return EqualsIgnoringCase(other.name, name); });
            // The match ignores case, so typing "card a" replaces the paper stored as "Card A" and
            // keeps that spelling for the store and the lookups below.
            if (named != rows_.end()) savedName = named->name;
            replace = true;
        }
    }

    const bool written =
        setsUserDefinedSize ? context().core().SetUserDefinedPaperSize(*size) : WritePaper(savedName, *size, replace);
    if (!written) return void(ReportPaperProblem(Problem::StoreFailed, name));

    // Must come before the lookup by name, which would not find a new paper in the old list.
    context().core().ReloadPaperSizes();
    // A new paper is chosen in the list; a replaced one leaves the row that the user started from chosen.
    if (const PaperSizeEntry* saved = FindPaperByName(context().core().paperSizes(), savedName);
        saved && !replace && !setsUserDefinedSize) {
        selectedCode_ = saved->code;
        // One past the old rows, so that a selection exists even if the list had none. With 12
        // rows this is 12; after the refill FillPaperList finds the saved paper by its code.
        selected_ = static_cast<int>(rows_.size());
    }
    size_ = *size;
    FillPaperList();
    UpdateRecordForSavedPaper(savedName);
    // Cleared after the refill, so nothing set on the way there leaves the saved paper marked as
    // edited.
    nameEdited_ = sizeEdited_ = false;
    savedOrDeleted_ = true;
    UpdateButtons();
}

/// Names are told apart as the user reads them: in UTF-16, whatever their case.
Problem UserDefinedPaperExProc::CheckName(std::wstring_view name) const {
    // The list is asked first, and the store only for names that it does not show, since the store
    // can hold forms that are not listed.
    const auto named =
        std::ranges::find_if(rows_, [&](const PaperRow& row) { return EqualsIgnoringCase(row.name, name); });
    if (named != rows_.end()) return named->isUsersPaper() ? Problem::NameOfUsersPaper : Problem::NameTaken;

    CmCustomPaper* store = context().userData().customPaper();
    if (store == nullptr) return Problem::StoreFailed;
    // NameFree is the only answer that lets a new form be added; an unknown status counts as a
    // failure of the store.
    switch (store->CheckName(name)) {
    case FormStatus::NameFree: return Problem::None;
    case FormStatus::ListedPaper: return Problem::NameOfUsersPaper;
    case FormStatus::BuiltInForm:
    case FormStatus::UnlistedForm: return Problem::NameTaken;
    default: return Problem::StoreFailed;
    }
}

bool UserDefinedPaperExProc::WritePaper(std::wstring_view name, PaperExtent size, bool replace) {
    CmCustomPaper* store = context().userData().customPaper();
    if (store == nullptr) return false;
    // Replacing and adding are separate calls, and only Done counts as success.
    return (replace ? store->SetForm(name, size) : store->AddForm(name, size)) == FormStatus::Done;
}

/// The page and output sizes that are this paper take its new measures.
void UserDefinedPaperExProc::UpdateRecordForSavedPaper(std::wstring_view name) {
    // Reads the list anew, so the caller must have reloaded it, or the old measures would be
    // written to the record.
    const auto papers = context().core().paperSizes();
    const PaperSizeEntry* saved = FindPaperByName(papers, name);
    if (!saved) return;

    PageSettings& page = settings().page;
    // Compares by name after looking up the code. A code that is no longer listed matches nothing.
    const auto isSaved = [&](PaperCode code) {
        const PaperSizeEntry* paper = FindPaper(papers, code);
        return paper && FieldText(paper->name) == name;
    };
    if (isSaved(page.paper.form)) {
        page.paper.Assign(*saved);
        // The output size goes along with the page size unless the record says that the two
        // differ.
        if (!page.flags.has(PageFlag::OutputSizeDiffers)) page.outputPaper.Assign(*saved);
        settings().setPaperExtent(saved->size);
    }
    // Tested on its own, because the output can be this paper while the page is another.
    if (isSaved(page.outputPaper.form)) page.outputPaper.Assign(*saved);
}

// --- Deleting

bool UserDefinedPaperExProc::CanDeleteSelectedPaper() const {
    const PaperRow* row = currentRow();
    if (!row) return false;
    const auto papers = context().core().paperSizes();
    const WorkingSettingsRecord& record = settings();
    for (const PaperCode used : {record.page.paper.form, record.page.outputPaper.form}) {
        // If a paper in use is not in the list, it cannot be compared reliably, and the deletion
        // ends without a message.
        if (!FindPaper(papers, used)) return false;
        if (used == row->code) return RefuseField(control::PaperList, MessageId::PaperInUse);
    }
    const PdlFinishingSettings& binding = record.pdl.finishing;
    // Unlike the two above, these codes need not be in the list; only a match with the selected
    // paper matters.
    for (const PaperCode used : {binding.bindingCoverSize, binding.bindingBodySize, binding.bindingFinishedSize}) {
        if (used == row->code) return RefuseField(control::PaperList, MessageId::PaperInUse);
    }
    return true;
}

void UserDefinedPaperExProc::DeletePaper() {
    if (!CanDeleteSelectedPaper()) return;
    // A copy, because the rows can be rebuilt and the selection can move before the name is used
    // again.
    const PaperRow row = *currentRow();
    if (ShowMessage(MessageId::ConfirmDeletePaper, ZStringView(row.name)) == IDNO || selected_ < 0) return;

    // The forms after the deleted one move down, so the record's references are found again by name.
    WorkingSettingsRecord& record = settings();
    // The references are pointers into the record with each paper's name beside them, gathered
    // before the deletion while the old codes still lead to the right names.
    PdlFinishingSettings& binding = record.pdl.finishing;
    std::vector<std::pair<PaperCode*, std::wstring>> references;
    for (PaperCode* code : {&record.page.paper.form, &record.page.outputPaper.form, &binding.bindingCoverSize,
                            &binding.bindingBodySize, &binding.bindingFinishedSize}) {
        const PaperSizeEntry* paper = FindPaper(context().core().paperSizes(), *code);
        // Only papers with sizeCode Custom and a code of their own are followed. If forms had the
        // codes 301 and 302 and the first were deleted, the second would become 301, and a
        // reference to 302 has to follow it.
        if (paper && paper->sizeCode == Custom && *code != Custom) references.emplace_back(code, paper->name);
    }

    CmCustomPaper* store = context().userData().customPaper();
    // A failed deletion returns here, before any code in the record is changed.
    if (store == nullptr || store->DeleteForm(row.name) != FormStatus::Done) {
        return void(ReportPaperProblem(Problem::StoreFailed, row.name));
    }
    context().core().ReloadPaperSizes();
    FollowRenumberedPapers(references);

    // Deleting the last of 13 rows moves the place from 12 to 11, the last of the 12 that remain.
    // Elsewhere the place stays, and the next paper moves up into it.
    if (static_cast<size_t>(selected_) + 1 >= rows_.size()) --selected_;
    // Kept by place, as the paper that was selected no longer exists.
    FillPaperList(Keep::Place);
    // The newly selected paper may not be the user's own, which disables the delete button while
    // it still has the focus.
    MoveFocusFromDisabledControl(item(control::DeletePaper), window());
    savedOrDeleted_ = true;
}

void UserDefinedPaperExProc::FollowRenumberedPapers(
    const std::vector<std::pair<PaperCode*, std::wstring>>& references) {
    const auto papers = context().core().paperSizes();
    for (const auto& [code, name] : references) {
        // Writes through the pointer into the record. A name that is not found leaves the old code
        // in place.
        if (const PaperSizeEntry* paper = FindPaperByName(papers, name)) *code = paper->code;
    }
    PageSettings& page = settings().page;
    // The checksums and the public fields are renewed after the codes, because they are to agree
    // with the new ones.
    page.paper.RefreshChecksum(papers);
    page.outputPaper.RefreshChecksum(papers);
    SyncPublicPaperFields(context(), settings());
}

// --- Messages

/// Answers true only when the user chose to replace a paper of the same name.
bool UserDefinedPaperExProc::ReportPaperProblem(Problem problem, std::wstring_view name) const {
    // The view need not end in a zero, which the message's text requires, so it is copied into a
    // string first.
    const std::wstring text(name);
    switch (problem) {
    case Problem::None: return false;
    case Problem::WidthOutOfRange: return RefuseField(control::PaperWidth, MessageId::PaperSizeOutOfRange);
    case Problem::LengthOutOfRange: return RefuseField(control::PaperLength, MessageId::PaperSizeOutOfRange);
    case Problem::WiderThanLong: return RefuseField(control::PaperWidth, MessageId::PaperWiderThanLong);
    case Problem::NameTaken: return RefuseField(control::PaperName, MessageId::PaperNameTaken);
    case Problem::NameOfUsersPaper:
        if (ShowMessage(MessageId::ConfirmReplacePaper, ZStringView(text)) == IDYES) return true;
        // After a no, the user is taken back to the name to type another.
        FocusAndSelect(control::PaperName);
        return false;
    case Problem::StoreFailed: ShowMessage(MessageId::PaperNotSaved); return false;
    }
    return false;
}

/// An edit that was not saved is lost only when the user agrees.
bool UserDefinedPaperExProc::ConfirmClosing() const {
    // Only the name and size fields count here. The unit and the option are in the record already
    // and need no question.
    if (!nameEdited_ && !sizeEdited_) return true;
    return ShowMessage(MessageId::ConfirmDiscardPaper) != IDNO;
}

}  // namespace velmo
