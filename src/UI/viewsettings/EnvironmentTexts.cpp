/*
 * Fetches and formats the environment texts of the settings report. The operating-system text runs
 * from a WMI query through single property reads into one joined string, which
 * WriteOperatingSystem puts into the report or replaces with the unknown text. File texts are put
 * together from the version resource and the last-write time, with leading TABs as column spacing,
 * and go back to the caller as strings. Helpers hand back an empty value on failure, so a missing
 * property or file shortens the text instead of raising an error. No state is kept between calls.
 */
#include "UI/viewsettings/EnvironmentTexts.h"

#include "UI/viewsettings/ReportSections.h"

#include <vector>

#include "base/Com.h"
#include "base/Handles.h"
#include "base/Library.h"
#include "base/Registry.h"
#include "context/DriverContext.h"
#include "device/ResourceLocale.h"
#include "ids/Locales.h"
#include "ids/ReportDevice.h"

// clang-format off
#include <wbemcli.h>
// clang-format on

namespace velmo {
namespace {

// Relative to HKEY_LOCAL_MACHINE. GetMonitorDriverPath appends the monitor's name to reach the
// subkey that holds its Driver value.
constexpr wchar_t kMonitorsKeyPath[] = L"System\\CurrentControlSet\\Control\\Print\\Monitors";

/// The parenthesised version had a room of 32 characters with its terminator, so a long version loses its end.
constexpr size_t kLongestVersionPart = 31;

/// Clears the VARIANT that a property was read into.
class PropertyValue {
public:
    // The destructor clears the VARIANT even when the read failed and wrote nothing, so it must be
    // a valid empty one from the start.
    PropertyValue() { VariantInit(&value_); }
    // Two copies would free the same BSTR twice.
    PropertyValue(const PropertyValue&) = delete;
    PropertyValue& operator=(const PropertyValue&) = delete;
    ~PropertyValue() { VariantClear(&value_); }

    VARIANT* put() { return &value_; }
    /// The text, when the property is one.
    [[nodiscard]] std::optional<std::wstring_view> text() const {
        // WMI hands out a property without a value as VT_NULL, so a system without a service pack
        // ends up here too.
        if (value_.vt != VT_BSTR) return std::nullopt;
        return BstrText(value_.bstrVal);
    }

private:
    VARIANT value_;
};

// The view from `text()` points into the BSTR that `value` frees on return, so the result has to
// be a copy.
std::optional<std::wstring> ReadTextProperty(IWbemClassObject& object, const wchar_t* name) {
    PropertyValue value;
    if (FAILED(object.Get(name, 0, value.put(), nullptr, nullptr))) return std::nullopt;
    const auto text = value.text();
    if (!text) return std::nullopt;
    return std::wstring(*text);
}

ComPtr<IWbemClassObject> QueryFirstOperatingSystem() {
    ComPtr<IWbemLocator> locator;
    if (FAILED(
            CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator, locator.putVoid()))) {
        return {};
    }
    // These interfaces take BSTRs, which carry their length in front of the text; a plain wide
    // literal would not do.
    const UniqueBstr nameSpace = MakeBstr(L"ROOT\\CIMV2");
    ComPtr<IWbemServices> services;
    if (!nameSpace || FAILED(locator->ConnectServer(nameSpace.get(), nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                                    services.put()))) {
        return {};
    }
    // Lets WMI impersonate the caller on this proxy. It has to be set before the query goes out
    // through `services`.
    if (FAILED(CoSetProxyBlanket(services.get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr, RPC_C_AUTHN_LEVEL_CALL,
                                 RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE))) {
        return {};
    }
    const UniqueBstr language = MakeBstr(L"WQL");
    const UniqueBstr query = MakeBstr(L"SELECT * FROM Win32_OperatingSystem");
    ComPtr<IEnumWbemClassObject> rows;
    if (!language || !query ||
        FAILED(services->ExecQuery(language.get(), query.get(), WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY,
                                   nullptr, rows.put()))) {
        return {};
    }
    ComPtr<IWbemClassObject> row;
    ULONG count = 0;
    // With WBEM_FLAG_RETURN_IMMEDIATELY the query may still be running, so Next waits for it. An
    // empty result is a success code, hence the test of `count`.
    if (FAILED(rows->Next(WBEM_INFINITE, 1, row.put(), &count)) || count == 0) return {};
    return row;
}

/// Appends a part and then one blank, unless the text already ends in one.
void AppendSeparatedPart(std::wstring& text, std::wstring_view part) {
    text += part;
    if (!text.ends_with(L' ')) text += L' ';
}

/// The first translation of a version resource, as "\StringFileInfo\llllcccc\ProductVersion" wants it.
std::optional<std::wstring> ProductVersionQuery(const void* resource) {
    struct Translation {
        WORD language;
        WORD codePage;
    };
    void* found = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(resource, L"\\VarFileInfo\\Translation", &found, &size) || found == nullptr ||
        size < sizeof(Translation)) {
        return std::nullopt;
    }
    const auto& first = *static_cast<const Translation*>(found);
    // Both numbers are padded to four hex digits: language 0x0409 and code page 0x04b0 give
    // "\StringFileInfo\040904b0\ProductVersion".
    return Format(L"\\StringFileInfo\\%04x%04x\\ProductVersion", first.language, first.codePage);
}

// CreateFileW fails with INVALID_HANDLE_VALUE, not null; it is turned into null so that callers
// can test the handle as a bool.
UniqueKernelHandle OpenForReading(ZStringView path) {
    return UniqueKernelHandle(
        NullIfInvalid(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)));
}

std::optional<SYSTEMTIME> LocalWriteTime(HANDLE file) {
    FILETIME written{};
    FILETIME local{};
    SYSTEMTIME fields{};
    if (!GetFileTime(file, nullptr, nullptr, &written) || !FileTimeToLocalFileTime(&written, &local) ||
        !FileTimeToSystemTime(&local, &fields)) {
        return std::nullopt;
    }
    return fields;
}

}  // namespace

// For 5 March 2024, 00:07, the styles give "24/03/05 00:07" and "03/05/24 12:07 AM".
std::wstring FormatDateText(const SYSTEMTIME& time, DateStyle style) {
    const int year = time.wYear % 100;
    if (style == DateStyle::YearFirst24Hour) {
        return Format(L"\t\t\t\t%02d/%02d/%02d %02d:%02d", year, time.wMonth, time.wDay, time.wHour, time.wMinute);
    }
    // Midnight and noon are 12 on a 12-hour dial, not 0.
    const int hour = time.wHour % 12 == 0 ? 12 : time.wHour % 12;
    return Format(L"\t\t\t\t%02d/%02d/%02d %02d:%02d %s", time.wMonth, time.wDay, year, hour, time.wMinute,
                  time.wHour < 12 ? L"AM" : L"PM");
}

std::optional<std::wstring> QueryOperatingSystemText() {
    const ComPtr<IWbemClassObject> system = QueryFirstOperatingSystem();
    if (!system) return std::nullopt;

    std::wstring text;
    if (auto caption = ReadTextProperty(*system, L"caption")) AppendSeparatedPart(text, *caption);
    if (auto other = ReadTextProperty(*system, L"OtherTypeDescription")) AppendSeparatedPart(text, *other);
    if (auto version = ReadTextProperty(*system, L"Version")) {
        // The parentheses count towards the limit, so a version of 30 characters or more loses its
        // closing one.
        AppendSeparatedPart(text, Format(L"(%s)", version->c_str()).substr(0, kLongestVersionPart));
    }
    if (auto servicePack = ReadTextProperty(*system, L"CSDVersion")) AppendSeparatedPart(text, *servicePack);
    if (auto architecture = ReadTextProperty(*system, L"OSArchitecture")) text += *architecture;
    // A text that is too long is given up whole, whereas FormatFileVersionAndDate cuts its text at
    // the same length.
    if (text.size() > kEnvironmentTextLength) return std::nullopt;
    return text;
}

std::wstring FormatProductVersion(ZStringView path) {
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    std::vector<std::byte> resource(size + 2);
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, resource.data())) return L"\t\t";

    const auto query = ProductVersionQuery(resource.data());
    if (!query) return {};
    void* found = nullptr;
    UINT length = 0;
    // For a string value `length` counts characters with the terminator, which is why the text is
    // cut at the first NUL below. Without a NUL the whole length is taken.
    if (!VerQueryValueW(resource.data(), query->c_str(), &found, &length) || found == nullptr || length == 0) {
        return L"\t";
    }
    const std::wstring_view version(static_cast<const wchar_t*>(found), length);
    return L'\t' + std::wstring(version.substr(0, version.find(L'\0')));
}

std::optional<std::wstring> FormatFileDate(DriverContext& context, ZStringView path) {
    if (context.core().driverData() == nullptr) return std::nullopt;
    UniqueKernelHandle file = OpenForReading(path);
    if (!file) {
        // The path is tried as given first; the system directory is the second choice, meant for a
        // bare file name.
        const std::wstring directory = SystemDirectory();
        if (!directory.empty()) file = OpenForReading(JoinPath(directory, path));
    }
    if (!file) return std::nullopt;

    const auto written = LocalWriteTime(file.get());
    if (!written) return std::wstring();
    const DateStyle style = MatchesResourceString(context.core(), text::JapaneseLocale) ? DateStyle::YearFirst24Hour
                                                                                        : DateStyle::MonthFirst12Hour;
    return FormatDateText(*written, style);
}

std::wstring FormatFileVersionAndDate(DriverContext& context, ZStringView path) {
    std::wstring text = FormatProductVersion(path);
    // The date stands last, so it is what the cut below shortens first. A file without a date and
    // one whose time can't be read both add nothing.
    text += FormatFileDate(context, path).value_or(L"");
    return text.substr(0, kEnvironmentTextLength);
}

std::wstring GetMonitorDriverPath(std::wstring_view monitorName) {
    if (monitorName.empty()) return {};
    const RegistryKey key = RegistryKey::Open(HKEY_LOCAL_MACHINE, JoinPath(kMonitorsKeyPath, monitorName));
    const auto module = key.ReadString(L"Driver");
    if (!module || module->empty()) return {};
    const std::wstring directory = SystemDirectory();
    if (directory.empty()) return {};
    std::wstring path = directory + L'\\' + *module;
    // MAX_PATH counts the terminator, so the longest path let through has MAX_PATH - 1 characters.
    if (path.size() >= MAX_PATH) return {};
    return path;
}

void WriteOperatingSystem(ReportBuilder& report) {
    // The system is never marked: it is no setting.
    const auto system = QueryOperatingSystemText();
    if (system) {
        report.Value(*system, false);
    } else {
        report.Value(text::ReportUnknown, false);
    }
}

}  // namespace velmo
