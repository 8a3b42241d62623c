/*
 * Drives a list of paper sizes with check boxes and four length fields that bound user-defined
 * paper. A change of a check box first passes OnListNotify, which may refuse it, and then
 * SwitchPaperSize, which writes the flag, recalculates the limits and shows the range again. Typed
 * lengths stay in their fields until ReadCustomRange checks them all and stores them, which
 * happens on validation, before a unit change and before a check box changes. The record keeps
 * lengths in 0.1 mm, while the fields use the last decimal place of the shown unit, so values pass
 * through ToShown on their way out.
 */
#include "UI/dialogs/device/PageSizeSettingProc.h"

#include <algorithm>
#include <utility>

#include "UI/controls/ReportList.h"
#include "base/Placeholders.h"
#include "context/Units.h"
#include "context/utility/DecimalText.h"
#include "context/window/Bitmaps.h"
#include "core/datafile/EntryName.h"
#include "core/resources/ResourceLoader.h"
#include "device/paper/PaperSizeFlags.h"
#include "devicetype/UserPaperLimits.h"
#include "ids/JobDetails.h"
#include "ids/PageFramework.h"
#include "ids/PageSizeSettings.h"
#include "ids/SettingPages.h"
#include "ids/UserDefinedPaper.h"

namespace velmo {

struct PageSizeSettingProc::RangeField {
    /// The text beside the field, which names the furthest that this end can be moved.
    struct Hint {
        ControlId label;
        StringId text;
    };

    // Member pointers let the same loops serve all four ends: end picks the stored length in the
    // record, side picks width or length in the limits that BoundsOf reads.
    int32_t UserPaperRange::* end;
    int32_t PaperExtent::* side;
    // Decides which pair of limits bounds the field, and whether its hint names the lower or the
    // upper of the two.
    bool isMinimum;
    ControlId edit;
    ControlId spin;
    Hint metricHint;
    Hint inchHint;
};

namespace {

using RangeField = PageSizeSettingProc::RangeField;

/// Of each picture of a check box, in pixels at 96 dpi.
constexpr int kCheckWidth = 11;
using enum PaperCode;

constexpr RangeField kMinWidth{&UserPaperRange::minWidth,
                               &PaperExtent::width,
                               true,
                               control::MinWidth,
                               control::MinWidthSpin,
                               {control::MinWidthMetricHint, text::MinWidthMetricHint},
                               {control::MinWidthInchHint, text::MinWidthInchHint}};
constexpr RangeField kMaxWidth{&UserPaperRange::maxWidth,
                               &PaperExtent::width,
                               false,
                               control::MaxWidth,
                               control::MaxWidthSpin,
                               {control::MaxWidthMetricHint, text::MaxWidthMetricHint},
                               {control::MaxWidthInchHint, text::MaxWidthInchHint}};
constexpr RangeField kMinLength{&UserPaperRange::minLength,
                                &PaperExtent::length,
                                true,
                                control::MinLength,
                                control::MinLengthSpin,
                                {control::MinLengthMetricHint, text::MinLengthMetricHint},
                                {control::MinLengthInchHint, text::MinLengthInchHint}};
constexpr RangeField kMaxLength{&UserPaperRange::maxLength,
                                &PaperExtent::length,
                                false,
                                control::MaxLength,
                                control::MaxLengthSpin,
                                {control::MaxLengthMetricHint, text::MaxLengthMetricHint},
                                {control::MaxLengthInchHint, text::MaxLengthInchHint}};

/// In the order in which they are checked.
constexpr RangeField kRangeFields[] = {kMaxWidth, kMinWidth, kMaxLength, kMinLength};

// This group and the three below are each hidden as a whole by ApplyRestrictions, so a control
// added to one of these areas must be entered here too.
constexpr ControlId kUnitControls[] = {control::RangeUnitLabel, control::RangeInMillimetres, control::RangeInInches};
constexpr ControlId kWidthControls[] = {
    control::WidthRangeGroup,    control::MinWidthLabel,      control::MinWidth,        control::MinWidthSpin,
    control::MinWidthMetricHint, control::MinWidthInchHint,   control::MaxWidthLabel,   control::MaxWidth,
    control::MaxWidthSpin,       control::MaxWidthMetricHint, control::MaxWidthInchHint};
constexpr ControlId kLengthControls[] = {
    control::LengthRangeGroup,    control::MinLengthLabel,      control::MinLength,        control::MinLengthSpin,
    control::MinLengthMetricHint, control::MinLengthInchHint,   control::MaxLengthLabel,   control::MaxLength,
    control::MaxLengthSpin,       control::MaxLengthMetricHint, control::MaxLengthInchHint};
constexpr ControlId kRegionalControls[] = {control::AddRegionalSizes};
// These stay enabled for a user without permission, so that the dialog can still be closed.
constexpr ControlId kClosingButtons[] = {control::Ok, control::Cancel, control::Help};

/// No device takes these; they are only ever printed reduced.
constexpr PaperCode kOversizes[] = {A2, A0, A1, B1, B2, B3};

bool IsListed(const DriverContext& context, PaperCode code) {
    // Outside Japan the same sheet is listed as 11 x 17.
    if (code == Tabloid && context.productClass() != ProductClass::Zepl) return false;
    return std::ranges::count(kOversizes, code) == 0 &&
           !IsPaperSizeFlagSetMapped(context.device(), code, PaperSizeFlag::Hidden);
}

/// In 0.1 mm.
NumberRange BoundsOf(const DeviceRecord& device, const RangeField& field) {
    const CustomPaperSizeLimits limits = GetCustomPaperSizeLimits(device);
    // For kMinWidth this gives lowestMinimum.width to highestMinimum.width; kMaxLength takes
    // lowestMaximum.length to highestMaximum.length below.
    if (field.isMinimum) return {limits.lowestMinimum.*field.side, limits.highestMinimum.*field.side};
    return {limits.lowestMaximum.*field.side, limits.highestMaximum.*field.side};
}

/// What a change of a list entry makes of its check box; empty when that stays.
std::optional<bool> NewCheckOf(const NMLISTVIEW& change) {
    const UINT picture = change.uNewState & LVIS_STATEIMAGEMASK;
    // A list entry also reports changes of selection and focus, which leave the picture as it was.
    // Picture 0 means that the entry has no check box yet, so it is no choice of the user either.
    if (!(change.uChanged & LVIF_STATE) || picture == 0 || picture == (change.uOldState & LVIS_STATEIMAGEMASK))
        return std::nullopt;
    // List views number the pictures from 1: index 1 is the clear box (0x1000) and index 2 the
    // ticked one (0x2000).
    constexpr UINT kChecked = INDEXTOSTATEIMAGEMASK(2);
    return picture == kChecked;
}

}  // namespace

void PageSizeSettingProc::OnInitDialog() {
    // Taken before a check box can be worked, because SwitchPaperSize updates limits through the
    // context. Without such data the snapshot stays empty and Cancel puts nothing back.
    if (const PCPdlData* known = context().userData().pdlData()) snapshot_ = *known;
    // The range is shown in the device's unit, in which type files and the report give it too.
    shownUnit_ = device().userPaper.unit;
    checks_ = context().resources().LoadImageListResource(bitmap::CarbonCopyChecks, kCheckWidth, 0, kPictureKey);

    FillPaperSizeList();
    for (const RangeField& field : kRangeFields) {
        const bool takesLongPaper = field.edit == control::MaxLength && context().has(FeatureId::LongPaper);
        // Five characters hold 297.0 or 11.69; a long paper such as 1200.0 needs the sixth.
        Send(field.edit, EM_LIMITTEXT, takesLongPaper ? 6 : 5);
        Send(field.spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(item(field.edit)));
    }
    SetChecked(control::AddRegionalSizes, device().addRegionalSizes != 0);
    ShowCustomRange();
}

// ShowCustomRange calls this last each time, because it has just shown a hint label of every field
// again, even in an area that is to stay hidden.
void PageSizeSettingProc::ApplyRestrictions() const {
    const auto hideUnless = [this](ShownFlagId area, std::span<const ControlId> controls) {
        if (!device().shown.has(area)) HideAndDisableControls(window(), ControlScope::Listed, controls);
    };
    hideUnless(ShownFlagId::UserPaperUnit, kUnitControls);
    hideUnless(ShownFlagId::UserPaperWidth, kWidthControls);
    hideUnless(ShownFlagId::UserPaperHeight, kLengthControls);
    hideUnless(ShownFlagId::RegionalPaperSizes, kRegionalControls);
    if (!context().hasPermission()) DisableChildControlsExcept(window(), kClosingButtons);
}

bool PageSizeSettingProc::OnCommand(const Command& command) {
    switch (command.control) {
    case control::Ok: device().addRegionalSizes = IsChecked(control::AddRegionalSizes); break;
    case control::Cancel:
        // The device record is a copy that is thrown away, but this is the context's own.
        if (snapshot_) {
            PCPdlData& known = *context().userData().pdlData();
            known.paperSizeRange = snapshot_->paperSizeRange;
            known.offeredPaperSizes = snapshot_->offeredPaperSizes;
        }
        break;
    case control::RangeInMillimetres: ChangeUnit(PaperRangeUnit::Millimetre); break;
    case control::RangeInInches: ChangeUnit(PaperRangeUnit::Inch); break;
    default: break;
    }
    // Every command goes on to the base class, the ones handled above included.
    return CmProc::OnCommand(command);
}

bool PageSizeSettingProc::OnNotify(const NMHDR& notification) {
    const auto from = static_cast<ControlId>(notification.idFrom);
    if (from == control::DevicePaperSizes) return OnListNotify(notification);

    const auto* field = std::ranges::find(kRangeFields, from, &RangeField::spin);
    if (notification.code != UDN_DELTAPOS || field == std::end(kRangeFields)) return CmProc::OnNotify(notification);
    // Only the direction counts: a larger delta, as an up-down control sends when its arrow is
    // held down, still moves the entry by one last decimal place.
    Step(*field, reinterpret_cast<const NMUPDOWN&>(notification).iDelta > 0 ? 1 : -1);
    // TRUE keeps the up-down control from moving its own position; Step has already written the
    // new text.
    SetMessageResult(TRUE);
    return true;
}

// --- The list

void PageSizeSettingProc::FillPaperSizeList() {
    const HWND list = item(control::DevicePaperSizes);
    ReportList(list).AddStyles(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);

    RECT client{};
    GetClientRect(list, &client);
    std::wstring heading = context().text(text::DevicePaperSizesHeading);
    // The column leaves the width of a vertical scroll bar free, so that a long list does not need
    // a horizontal one as well.
    const LVCOLUMNW column{
        .mask = LVCF_TEXT | LVCF_WIDTH, .cx = client.right - GetSystemMetrics(SM_CYVTHUMB), .pszText = heading.data()};
    ListView_InsertColumn(list, 0, &column);

    // Inserting and ticking entries sends the same notifications as a click. While this is set
    // OnListNotify ignores them; otherwise filling the list would write paper flags into the
    // record.
    filling_ = true;
    for (const PaperEntry& paper : context().driverData().papers) {
        if (!IsListed(context(), paper.code)) continue;
        std::wstring name = paper.code == Custom ? context().text(text::CustomSizesEntry)
                                                 : std::wstring(TextOfEntryName(context().resources(), paper.name));
        // The paper code travels in lParam: OnListNotify and OnDrawItem get the size from there,
        // as the row number says nothing about it once sizes have been left out.
        const LVITEMW entry{.mask = LVIF_TEXT | LVIF_PARAM,
                            .iItem = ListView_GetItemCount(list),
                            .pszText = name.data(),
                            .lParam = std::to_underlying(paper.code)};
        const int index = ListView_InsertItem(list, &entry);
        // A special large size starts clear even when its flag is set in the record; the flag
        // itself is not touched here.
        const bool taken = IsPaperSizeFlagSet(device(), paper.code, PaperSizeFlag::On) &&
                           !IsSpecialLargePaperCode(device(), paper.code);
        ListView_SetCheckState(list, index, taken);
    }
    ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    filling_ = false;
}

/// True for a size that the device cannot take, whatever the administrator says.
bool PageSizeSettingProc::IsPaperSizeFixed(PaperCode code) const {
    const bool isBanner = code == Banner297x900 || code == Banner297x1200;
    // Three separate reasons: a special large size, a size too large for an A4 class device, or a
    // banner while long paper is not enabled. OnListNotify refuses to switch such a size, and
    // OnDrawItem greys it.
    return IsSpecialLargePaperCode(device(), code) || (device().isA4Class() && IsTooLargeForA4Class(code)) ||
           (isBanner && !device().enabled.has(FlagId::LongPaper));
}

bool PageSizeSettingProc::OnListNotify(const NMHDR& notification) {
    if (notification.code == NM_CLICK) {
        // A click anywhere on a size works its check box.
        ReportList(notification.hwndFrom)
            .ToggleClickedRow(reinterpret_cast<const NMITEMACTIVATE&>(notification).ptAction);
        return true;
    }
    if (filling_ || (notification.code != LVN_ITEMCHANGING && notification.code != LVN_ITEMCHANGED)) return false;

    const auto& change = reinterpret_cast<const NMLISTVIEW&>(notification);
    const auto checked = NewCheckOf(change);
    if (!checked) return false;

    const auto code = static_cast<PaperCode>(change.lParam);
    // The list asks with LVN_ITEMCHANGING and tells with LVN_ITEMCHANGED. Refusals belong to the
    // first, where TRUE stops the change; the record is written at the second, when the box has
    // really changed.
    if (notification.code == LVN_ITEMCHANGED) {
        SwitchPaperSize(code, *checked);
    } else if (!ReadCustomRange() || IsPaperSizeFixed(code)) {
        SetMessageResult(TRUE);
    }
    return true;
}

void PageSizeSettingProc::SwitchPaperSize(PaperCode code, bool on) {
    (on ? SetPaperSizeFlag : ClearPaperSizeFlag)(device(), code, PaperSizeFlag::On);
    // With this feature the range does not follow the single sizes, so the limits and the fields
    // stay as they are.
    if (context().has(FeatureId::SizeClassSetsPaperRange)) return;
    // Must come after the flag is written and before the range is shown, so that the fields get
    // the new limits.
    UpdateCustomPaperLimits(context());
    ShowCustomRange();
}

bool PageSizeSettingProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    const bool drawn = CmProc::OnDrawItem(control, draw);
    if (control != control::DevicePaperSizes) return drawn;
    const HWND list = draw.hwndItem;
    // A size that the device cannot take shows as greyed and clear, whatever the list says of it.
    const bool fixed = IsPaperSizeFixed(static_cast<PaperCode>(draw.itemData));
    ReportList::DrawRow(draw, ReportList::kLongestDrawnText, fixed);
    const bool checked = ReportList(list).isChecked(static_cast<int>(draw.itemID));
    using enum ReportList::CheckPicture;
    // A disabled list still tells ticked from clear, only in grey.
    auto picture = IsWindowEnabled(list) ? (checked ? Ticked : Clear) : (checked ? TickedGreyed : ClearGreyed);
    if (fixed) picture = ClearGreyed;
    ReportList::DrawCheckPicture(draw, checks_.get(), picture);
    return true;
}

// --- The range

std::wstring PageSizeSettingProc::FormatMeasure(int32_t length, StringId format) const {
    return FormatLocaleMeasure(context(), format, length, decimals());
}

int32_t PageSizeSettingProc::ToShown(int32_t length) const {
    // A stored 2100 is 210.0 mm and stays 2100; in inches it becomes about 827, shown as 8.27.
    return inInches() ? ConvertMmTenthsToInchHundredths(length) : length;
}

NumberRange PageSizeSettingProc::shownBoundsOf(const RangeField& field) const {
    const NumberRange bounds = BoundsOf(device(), field);
    return {ToShown(bounds.minimum), ToShown(bounds.maximum)};
}

std::optional<int32_t> PageSizeSettingProc::ReadEntry(const RangeField& field) const {
    // The result is a whole number in the last decimal place: 210.0 is read as 2100 while
    // millimetres are shown. It compares directly with shownBoundsOf, but not with lengths in the
    // record.
    return ParseLocaleDecimal(context(), GetText(field.edit), decimals());
}

// The bounds of the two ends do not overlap, so a minimum within its own is below the maximum.
bool PageSizeSettingProc::ValidateCustomRange() const {
    for (const RangeField& field : kRangeFields) {
        // An entry that cannot be read is refused like one out of bounds. The check stops at the
        // first bad field, so only that one is reported.
        const auto entry = ReadEntry(field);
        const NumberRange bounds = shownBoundsOf(field);
        if (!entry || *entry < bounds.minimum || *entry > bounds.maximum) {
            return RefuseField(field.edit, MessageId::PaperRangeInvalid);
        }
    }
    // Both entries are known to be present here, so the comparison is between numbers. A smallest
    // width of 297.0 mm with a greatest length of 210.0 mm is refused; equal values pass.
    return ReadEntry(kMinWidth) <= ReadEntry(kMaxLength) || RefuseField(kMinWidth.edit, MessageId::PaperWiderThanLong);
}

/// Writes the entries into the record. False, with nothing written, when one of them was refused.
bool PageSizeSettingProc::ReadCustomRange() {
    // Here the range is not the user's to change, so the fields are not looked at. Returning true
    // lets the dialog go on and check boxes be worked whatever the fields hold.
    if (context().has(FeatureId::SizeClassSetsPaperRange) || !context().hasPermission()) return true;
    if (!ValidateCustomRange()) return false;

    // Storing starts only after all four fields have passed, so a refusal never leaves the record
    // half changed.
    for (const RangeField& field : kRangeFields) {
        int32_t& stored = device().userPaper.*field.end;
        // The fallback is not reached, as validation has refused unreadable entries.
        const int32_t entry = ReadEntry(field).value_or(0);
        // Converting an untouched entry back could move the stored length by the rounding error.
        if (entry != ToShown(stored)) stored = inInches() ? InchHundredthsToMmTenths(entry) : entry;
    }
    // Converting from inches rounds, which can put a length just outside limits that are kept in
    // 0.1 mm.
    ClampUserPaperRange(device());
    return true;
}

void PageSizeSettingProc::ShowCustomRange() const {
    for (const RangeField& field : kRangeFields) {
        const NumberRange bounds = shownBoundsOf(field);
        const int32_t length = ToShown(device().userPaper.*field.end);
        // The range goes before the position, because an up-down control pulls a position outside
        // its current range to the nearest end.
        Send(field.spin, UDM_SETRANGE32, bounds.minimum, bounds.maximum);
        Send(field.spin, UDM_SETPOS32, 0, length);
        SetText(field.edit, FormatMeasure(length, inInches() ? text::PaperMeasureInches : text::PaperMeasureMetric));

        const RangeField::Hint hint = inInches() ? field.inchHint : field.metricHint;
        // A minimum field names how low it may go, a maximum field how high.
        const auto limit =
            FormatLocaleDecimal(context(), field.isMinimum ? bounds.minimum : bounds.maximum, decimals());
        SetText(hint.label, FillPlaceholders(context().text(hint.text), {limit}));
        Show(field.metricHint.label, !inInches());
        Show(field.inchHint.label, inInches());
    }
    SetUnitRadios();
    ApplyRestrictions();
}

void PageSizeSettingProc::SetUnitRadios() const {
    SetChecked(control::RangeInMillimetres, !inInches());
    SetChecked(control::RangeInInches, inInches());
}

void PageSizeSettingProc::ChangeUnit(PaperRangeUnit unit) {
    // The entries must be read while shownUnit_ still names the unit they were typed in. If one is
    // refused the unit stays, and the radio buttons, which the click has already moved, are set
    // back.
    if (!ReadCustomRange()) return SetUnitRadios();
    shownUnit_ = device().userPaper.unit = unit;
    ShowCustomRange();
}

void PageSizeSettingProc::Step(const RangeField& field, int direction) const {
    const NumberRange bounds = shownBoundsOf(field);
    // An unreadable entry counts as -1, so that a step in either direction lands on the minimum.
    // Otherwise 2100 becomes 2101 or 2099, which is 0.1 mm up or down, and stops at the bounds.
    const int32_t length = std::clamp(ReadEntry(field).value_or(-1) + direction, bounds.minimum, bounds.maximum);
    // Only the text changes; the record gets the length when ReadCustomRange next runs.
    SetText(field.edit, FormatMeasure(length, inInches() ? text::MeasureHundredths : text::MeasureTenths));
}

}  // namespace velmo
