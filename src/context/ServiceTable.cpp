#include "context/ServiceTable.h"

#include "base/Library.h"
#include "context/Addins.h"
#include "context/DriverContext.h"
#include "context/PageParameters.h"
#include "core/datafile/CodePage.h"
#include "core/record/RecordIntake.h"
#include "device/hooks/Pcl6Hooks.h"

namespace velmo {
namespace {

/// The rendering side's escape that reads and sets the print-time mode.
constexpr int kPrintTimeModeEscape = 12544;

template <typename T>
const char* EscapeInput(const T& value) {
    return reinterpret_cast<const char*>(&value);
}

/// Sends the new mode, if any, and returns the rendering side's answer.
std::optional<uint32_t> ExchangePrintTimeMode(HDC dc, std::optional<uint32_t> mode) {
    uint32_t answer = 0;
    const int result = ExtEscape(dc, kPrintTimeModeEscape, mode ? sizeof(*mode) : 0,
                                 mode ? EscapeInput(*mode) : nullptr, sizeof(answer), reinterpret_cast<char*>(&answer));
    if (result <= 0) return std::nullopt;
    return answer;
}

}  // namespace

WorkingSettingsRecord& ServiceTable::workingRecord() const {
    return *GetCurrentWorkingRecord(context_.core());
}

DeviceOptionBlock& ServiceTable::deviceOptions() const {
    return *context_.core().deviceOptions();
}

DeviceRecord& ServiceTable::deviceRecord() const {
    return DeviceRecordOf(deviceOptions());
}

SdkResult ServiceTable::RunSettingsCommand(SdkMode mode, SdkFunctionId function, const SdkBuffer& buffer) const {
    return context_.handlers_.RunSettingsCommand(context_, mode, function, buffer);
}

CallerSheetsResult ServiceTable::OpenSheetsForCaller(const CallerSheetsRequest& request) const {
    return context_.handlers_.OpenSheetsForCaller(request);
}

bool ServiceTable::SetSheetResult(const PageParameters& page) const {
    if (context_.hostCallback_ == nullptr || page.hostPage == nullptr) return false;
    return context_.hostCallback_(context_.hostSheet_, CPSFUNC_SET_RESULT, reinterpret_cast<LPARAM>(page.hostPage),
                                  CPSUI_OK) > 0;
}

std::optional<uint32_t> ServiceTable::GetPrintTimeMode(HDC dc) {
    if (ExtEscape(dc, QUERYESCSUPPORT, sizeof(int), EscapeInput(kPrintTimeModeEscape), 0, nullptr) <= 0) {
        return std::nullopt;
    }
    return ExchangePrintTimeMode(dc, std::nullopt);
}

bool ServiceTable::SetPrintTimeMode(HDC dc, uint32_t mode) const {
    const auto current = GetPrintTimeMode(dc);
    if (!current) return false;
    if (*current == mode) return true;
    if (!ExchangePrintTimeMode(dc, mode)) return false;
    if ((mode & kPrintTimeCancelled) != 0) context_.jobCancelled_ = true;
    return true;
}

std::vector<std::wstring> ServiceTable::GetAddinNames() const {
    return context_.handlers_.ListAddins(context_);
}

bool ServiceTable::HandSettingsToAddins(MutableByteView record) const {
    Addins* addins = context_.LoadAddins();
    if (addins == nullptr) return false;
    addins->EditDevMode(record);
    return true;
}

UniqueModule ServiceTable::LoadDriverModule(std::wstring_view fileName) const {
    const std::wstring& directory = context_.core().GetDriverDirectoryName();
    if (directory.empty() || fileName.empty() || fileName.find_first_of(L"\\/:") != std::wstring_view::npos) return {};
    return LoadLibraryAt(JoinPath(directory, fileName));
}

OpenedPrinter ServiceTable::OpenPrinterChecked(ZStringView name, std::optional<ACCESS_MASK> access) const {
    return context_.printer().isPseudo() ? OpenedPrinter() : OpenedPrinter::Open(name, access);
}

uint32_t ServiceTable::GetDriverLocale() const {
    return context_.printer().GetPrinterDataDword(kDriverLocaleValue).value_or(0);
}

bool ServiceTable::SetDriverLocale(uint32_t language) const {
    if (language != 0 && !GetLocaleNameById(context_.core().localeTable(), language)) return false;
    return context_.printer().SetPrinterDataDword(kDriverLocaleValue, language);
}

std::wstring ServiceTable::ToWideByDriverLocale(std::string_view text) const {
    return MultiByteToWide(text, GetAnsiCodePageOfLocale(context_.driverData().language));
}

}  // namespace velmo
