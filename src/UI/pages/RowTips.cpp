/*
 * Builds the tip for one list entry: it finds the entry's option row through the conflict manager,
 * then picks a text by the row's value. An entry without a row gives an empty tip. Timed printing
 * is the one output method whose tip also depends on the job, since it names the print time when
 * one is set and can be formatted.
 */
#include "UI/pages/RowTips.h"

#include <array>

#include "base/Placeholders.h"
#include "context/DriverContext.h"
#include "context/PDLUserData.h"
#include "ids/OutputMethods.h"
#include "settings/framework/Items.h"
#include "settings/items/finishing/FinishMethodItems.h"

namespace velmo {
namespace {

// Null both when the manager has no list item for the id and when the item has no row for the
// entry, so callers need a single check.
const OptionRow* FindRow(const CmSvConflict& manager, SettingId id, HWND list, int entry) {
    const auto* item = manager.Find<CmSvList>(id);
    return item ? item->rowAt(list, entry) : nullptr;
}

/// The print time as the user's clock shows it today; empty when none is set.
std::wstring FormatPrintTime(const PdlJobSettings& job) {
    if (job.printHour == kPrintTimeUnset || job.printMinute == kPrintTimeUnset) return {};

    // The stored hour and minute are in UTC. Today's date fills the other fields because the
    // conversion picks daylight saving by date. In a zone one hour ahead, 13:30 becomes 14:30.
    SYSTEMTIME universal{};
    GetLocalTime(&universal);
    universal.wHour = job.printHour;
    universal.wMinute = job.printMinute;
    SYSTEMTIME local{};
    if (!SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) return {};

    // The short time format where the user has one, since a tip has no room for seconds.
    std::array<wchar_t, 80> format{};
    // The returned length counts the terminating null, so 1 means an empty format. In that case
    // the locale's default time format is used, without seconds.
    const bool hasShortFormat =
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTTIME, format.data(), static_cast<int>(format.size())) > 1;
    std::array<wchar_t, 32> time{};
    const int length = GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &local,
                                      hasShortFormat ? format.data() : nullptr, time.data(), time.size());
    return length != 0 ? time.data() : L"";
}

StringId TipOf(JobOperation operation, bool currentWording) {
    switch (operation) {
    case JobOperation::Print: return text::MethodPrintTip;
    case JobOperation::Store: return text::MethodStoreTip;
    case JobOperation::PrintAndStore: return text::MethodPrintAndStoreTip;
    case JobOperation::Interrupt: return text::MethodInterruptTip;
    case JobOperation::Secured: return currentWording ? text::MethodSecuredTip : text::MethodSecuredOlderTip;
    case JobOperation::Folverin: return text::MethodEditAndPreviewTip;
    case JobOperation::Promote: return text::MethodPromoteTip;
    case JobOperation::Hold: return text::MethodHoldTip;
    case JobOperation::Timed: return text::MethodTimedTip;
    default: return StringId::None;
    }
}

}  // namespace

std::wstring GetJobOperationRowTip(const CmSvConflict& manager, SettingId id, HWND list, int entry) {
    const OptionRow* row = FindRow(manager, id, list, entry);
    if (!row) return {};

    const DriverContext& context = manager.context();
    // Stays empty for the other methods, for an unset time and for a failed conversion; all of
    // these take the plain tip below.
    const std::wstring time = row->value == JobOperation::Timed ? FormatPrintTime(context.settings().pdl.job) : L"";
    if (time.empty()) {
        return context.text(TipOf(row->value.as<JobOperation>(), context.userData().usesCurrentWording()));
    }
    return FillPlaceholders(context.text(text::MethodTimedAtTip), {time});
}

std::wstring GetFinishingMethodRowTip(const CmSvConflict& manager, HWND list, int entry) {
    const OptionRow* row = FindRow(manager, SettingId::FinishingMethod, list, entry);
    if (!row || (row->value != FinishMethod::StapleFree && row->value != FinishMethod::StapleFreeGroup)) return {};

    const DriverContext& context = manager.context();
    // The field is compared as a code, not as a number of sheets: 1 selects the ten-sheet text,
    // any other value the five-sheet one.
    const bool holdsTen = context.device().details.maxEcoStapleSheets == 1;
    return context.text(holdsTen ? text::StapleFreeTenSheetsTip : text::StapleFreeFiveSheetsTip);
}

}  // namespace velmo
