/*
 * Runs three small dialogs that edit the working settings of a job: the time of a timed print, the
 * paper sources of carbon copies and the document name. Each fills its controls from settings() in
 * OnInitDialog and writes them back in OnCommand when OK arrives, before CmProc::OnCommand handles
 * the command. The restore buttons of the last two change the settings at once, ahead of OK. The
 * carbon copy dialog also draws its own rows, and its list rows, sources_ and the record's places
 * share one index.
 */
#include "UI/dialogs/layout/JobDetailProcs.h"

#include <algorithm>

#include "UI/controls/ByteLimitedEdit.h"
#include "UI/controls/ReportList.h"
#include "base/Text.h"
#include "context/window/Bitmaps.h"
#include "core/resources/ResourceLoader.h"
#include "ids/DeviceSettings.h"
#include "ids/JobDetails.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

/// Sources that feed no carbon copy: the choice by paper type, and the automatic choice.
constexpr PaperSource kNoCarbonCopySources[] = {PaperSource::ByPaperType, PaperSource::Auto};

// Counted in bytes of the ANSI text, not in characters: a double-byte character uses two of the
// 255.
constexpr size_t kDocumentNameBytes = 255;

constexpr ControlId kCarbonCopyControls[] = {control::CarbonCopyJobSourceLabel, control::CarbonCopyJobSource,
                                             control::CarbonCopySourcesLabel, control::CarbonCopySources,
                                             control::RestoreDefaults};
constexpr ControlId kDocumentNameControls[] = {control::DocumentNameNote, control::JobDocumentName,
                                               control::DocumentNameLabel, control::DocumentNameLimit,
                                               control::RestoreDefaults};

/// Today at the stored hour and minute of UTC, as local time; now when no time is stored.
SYSTEMTIME LocalPrintTime(const PdlJobSettings& job) {
    SYSTEMTIME local{};
    GetLocalTime(&local);
    if (job.printHour == kPrintTimeUnset || job.printMinute == kPrintTimeUnset) return local;
    SYSTEMTIME utc{};
    // Today's UTC date stays in place and only the time is replaced, so the conversion uses the
    // offset in force on that date. With local time two hours ahead, a stored 13:30 is shown as
    // 15:30.
    GetSystemTime(&utc);
    utc.wHour = job.printHour;
    utc.wMinute = job.printMinute;
    utc.wSecond = utc.wMilliseconds = 0;
    // If the conversion fails, the UTC time is shown as it stands.
    return SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) ? local : utc;
}

/// A dialog opened over a sheet that may stay on top keeps to the ordinary band of windows.
void LeaveTopmostBand(HWND dialog) {
    SetWindowPos(dialog, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

// --- Timed print

void PCTimingPrintSettingsProc::OnInitDialog() {
    LeaveTopmostBand(window());
    wchar_t format[80]{};
    // The record keeps only hour and minute, so the picker takes the user's short time pattern. If
    // that cannot be read, the picker keeps its own format.
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTTIME, format, static_cast<int>(std::size(format))) > 0) {
        Send(control::TimedPrintTime, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(format));
    }
    SYSTEMTIME shown = LocalPrintTime(settings().pdl.job);
    Send(control::TimedPrintTime, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&shown));
}

bool PCTimingPrintSettingsProc::OnCommand(const Command& command) {
    if (command.control == control::TimedPrintNow) {
        SYSTEMTIME now{};
        GetLocalTime(&now);
        Send(control::TimedPrintTime, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&now));
        // Only the picker has changed; the record waits for OK.
        return false;
    }
    if (command.control == control::Ok) {
        SYSTEMTIME local{};
        SYSTEMTIME utc{};
        // Hour and minute are stored together or not at all: when the picker gives no valid time
        // or the conversion fails, the record keeps what it had.
        if (Send(control::TimedPrintTime, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&local)) == GDT_VALID &&
            TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc)) {
            settings().pdl.job.printHour = utc.wHour;
            settings().pdl.job.printMinute = utc.wMinute;
        }
    }
    return CmProc::OnCommand(command);
}

// --- Carbon copies

void PCCarbonCopyProc::OnInitDialog() {
    constexpr int kCheckWidth = 11;
    checks_ = context().resources().LoadImageListResource(bitmap::CarbonCopyChecks, kCheckWidth, 0, kPictureKey);
    const ReportList list(item(control::CarbonCopySources));
    list.AddStyles(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    list.AddEqualColumns({context().text(text::TrayColumn)});

    const auto& chosen = settings().pdl.paper.carbonCopySources;
    const auto all = context().core().paperSources();
    // The job's own source is named even where it cannot carry a copy, such as the automatic choice, rather than
    // leave the line blank.
    if (const PaperSourceInfo* job = FindPaperSource(all, static_cast<PaperSource>(settings().dm.dmDefaultSource))) {
        SetText(control::CarbonCopyJobSource, std::wstring(FieldText(job->name)));
    }
    for (const PaperSourceInfo& info : all) {
        // Rows may not outnumber the record's places, because OnCommand writes chosen[row] without
        // a further check.
        if (sources_.size() == chosen.size()) break;
        if (info.name[0] == L'\0' || std::ranges::count(kNoCarbonCopySources, info.source) != 0) continue;
        list.AddRow({FieldText(info.name)});
        // The size before push_back is the number of the row just added. Skipped sources take no
        // number, so with the second of four sources left out, rows 0, 1 and 2 stand for the
        // first, third and fourth.
        list.SetChecked(static_cast<int>(sources_.size()), std::ranges::count(chosen, info.source) != 0);
        sources_.push_back(info.source);
    }
    // The job-operation program's separate layouts choose no carbon copies here.
    if (context().userData().isReadOnly() || context().userData().layoutMode() == LayoutMode::SeparateLayouts) {
        for (const ControlId control : kCarbonCopyControls) Enable(control, false);
    }
    if (!sources_.empty()) list.SelectRow(0);
}

bool PCCarbonCopyProc::OnCommand(const Command& command) {
    const ReportList list(item(control::CarbonCopySources));
    auto& chosen = settings().pdl.paper.carbonCopySources;
    if (command.control == control::Ok) {
        // Each place is emptied first, so unchecked rows and places beyond the list end as None. A
        // checked source keeps its row's place: with only row 2 ticked, chosen[2] is set while
        // chosen[0] and chosen[1] stay None.
        std::ranges::fill(chosen, PaperSource::None);
        for (size_t row = 0; row < sources_.size(); ++row) {
            if (list.isChecked(static_cast<int>(row))) chosen[row] = sources_[row];
        }
    } else if (command.control == control::RestoreDefaults) {
        // Each row's place in the record is cleared at once.
        for (size_t row = 0; row < sources_.size(); ++row) {
            list.SetChecked(static_cast<int>(row), false);
            chosen[row] = PaperSource::None;
        }
        InvalidateRect(list.window(), nullptr, TRUE);
    }
    return CmProc::OnCommand(command);
}

/// A click anywhere on a row works its check box.
bool PCCarbonCopyProc::OnNotify(const NMHDR& notification) {
    if (notification.idFrom == static_cast<UINT_PTR>(control::CarbonCopySources) && notification.code == NM_CLICK) {
        const auto& click = reinterpret_cast<const NMITEMACTIVATE&>(notification);
        ReportList(item(control::CarbonCopySources)).ToggleClickedRow(click.ptAction);
        return true;
    }
    return CmProc::OnNotify(notification);
}

bool PCCarbonCopyProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    // The base goes first and its answer stands for the other controls; the list's row is then
    // drawn over whatever the base left.
    const bool drawn = CmProc::OnDrawItem(control, draw);
    if (control != control::CarbonCopySources) return drawn;
    ReportList::DrawRow(draw);
    const HWND list = draw.hwndItem;
    const bool checked = ReportList(list).isChecked(static_cast<int>(draw.itemID));
    using enum ReportList::CheckPicture;
    // Greying follows the list window's own state, so the pictures match once OnInitDialog has
    // disabled the list.
    const auto picture = IsWindowEnabled(list) ? (checked ? Ticked : Clear) : (checked ? TickedGreyed : ClearGreyed);
    ReportList::DrawCheckPicture(draw, checks_.get(), picture);
    return true;
}

// --- Document name

void PCDocNameSettingProc::OnInitDialog() {
    LeaveTopmostBand(window());
    SetText(control::JobDocumentName, std::wstring(FieldText(settings().pdl.finishing.documentName)));
    LimitEditBytes(item(control::JobDocumentName), {kDocumentNameBytes, TextEncoding::Ansi});
    // The name can be edited only while the record's flag says that one is given; otherwise the
    // controls are greyed but still show the stored name.
    const bool given = settings().pdl.finishing.finisher.has(FinisherFlag::DocumentNameGiven);
    if (!given || context().userData().isReadOnly()) {
        for (const ControlId control : kDocumentNameControls) Enable(control, false);
    }
}

bool PCDocNameSettingProc::OnCommand(const Command& command) {
    if (command.control == control::Ok) {
        SetFieldText(settings().pdl.finishing.documentName, GetText(control::JobDocumentName));
    } else if (command.control == control::RestoreDefaults) {
        // The default name is the settings' at once, as the carbon copies' defaults are.
        auto& name = settings().pdl.finishing.documentName;
        // The whole field is copied, not just its text, so nothing of a longer old name is left
        // behind the new end.
        std::ranges::copy(context().defaultSettings().pdl.finishing.documentName, name);
        SetText(control::JobDocumentName, std::wstring(FieldText(name)));
        return false;
    }
    return CmProc::OnCommand(command);
}

}  // namespace velmo
