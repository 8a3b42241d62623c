#include "device/accounts/UserNames.h"

#include "base/Registry.h"
#include "base/SpoolerReadScope.h"
#include "base/SystemServices.h"
#include "device/DeviceRecord.h"
#include "device/accounts/SecuredPrintStore.h"
// After the everyday platform headers, which they need.
#define SECURITY_WIN32
#include <lm.h>
#include <security.h>

namespace velmo {
namespace {

constexpr size_t kLongestGivenName = 128;

constexpr ZStringView kJobOwnerKey = L"SOFTWARE\\Velmo\\PrinterDriver\\JobOwner";
constexpr ZStringView kLogonUiKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Authentication\\LogonUI";
constexpr ZStringView kWinlogonKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon";

enum class OwnerDataType : uint32_t { RegistryLocation = 0, File = 1 };

struct RootName {
    std::wstring_view name;
    HKEY key;
};

const RootName kRoots[] = {
    {L"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},         {L"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
    {L"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},       {L"HKEY_USERS", HKEY_USERS},
    {L"HKEY_PERFORMANCE_DATA", HKEY_PERFORMANCE_DATA}, {L"HKEY_DYN_DATA", HKEY_DYN_DATA},
    {L"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
};

/// The owner-file's header and its two names.
struct JobOwnerFile {
    char tag[4];
    uint32_t nameBytes;
    uint32_t codePage;
    wchar_t owner[64];
    wchar_t domain[64];
};
static_assert(sizeof(JobOwnerFile) == 268);

constexpr uint32_t kOwnerFileNameBytes = 256;
constexpr uint32_t kOwnerFileCodePage = 1200;

constexpr std::wstring_view kTitlePrefixes[] = {L"Microsoft Word - ", L"Microsoft PowerPoint - ",
                                                L"Microsoft Office Outlook - ", L"Microsoft Outlook - "};

std::wstring Shortened(std::wstring_view text) {
    return std::wstring(text.substr(0, kLongestOwnerName));
}

/// A value only counts with the type that it is meant to have.
std::optional<std::wstring> ReadText(const RegistryKey& key, ZStringView name) {
    const auto value = key.ReadValue(name);
    if (!value || value->type != REG_SZ) return std::nullopt;
    return WideTextFromBytes(value->data);
}

std::wstring AskThreadUserName() {
    std::wstring name(UNLEN + 1, L'\0');
    DWORD size = static_cast<DWORD>(name.size());
    if (!GetUserNameW(name.data(), &size)) return {};
    name.resize(wcsnlen(name.data(), name.size()));
    return name;
}

struct KeptUserName final : SpoolerReadScope::Made {
    std::wstring name;
};

std::wstring UserNameEx(EXTENDED_NAME_FORMAT form) {
    ULONG size = 0;
    GetUserNameExW(form, nullptr, &size);
    if (size == 0) return {};
    std::wstring name(size, L'\0');
    if (!GetUserNameExW(form, name.data(), &size)) return {};
    name.resize(wcsnlen(name.data(), name.size()));
    return name;
}

bool IsSystemAccount(std::wstring_view name) {
    return EqualsIgnoringCase(name, L"SYSTEM");
}

/// The user name of the interactive user in the place of "SYSTEM".
std::wstring ReplaceSystem(std::wstring name) {
    if (IsSystemAccount(name)) return GetInteractiveUserName().owner;
    return name;
}

/// "domain\user" from the logon records; the domain only where it is not this machine.
OwnerName SplitLogonName(std::wstring_view text) {
    const size_t slash = text.rfind(L'\\');
    if (slash == std::wstring_view::npos) return OwnerName{std::wstring(text), {}};
    const std::wstring_view domain = text.substr(0, slash);
    return OwnerName{std::wstring(text.substr(slash + 1)), IsOtherMachineName(domain) ? std::wstring(domain) : L""};
}

/// Empty when the workstation service does not answer.
std::optional<std::wstring> LogonDomainOfWorkstation() {
    WKSTA_USER_INFO_1* info = nullptr;
    if (NetWkstaUserGetInfo(nullptr, 1, reinterpret_cast<BYTE**>(&info)) != NERR_Success || info == nullptr) {
        return std::nullopt;
    }
    std::wstring domain = info->wkui1_logon_domain != nullptr ? info->wkui1_logon_domain : L"";
    NetApiBufferFree(info);
    return domain;
}

}  // namespace

std::wstring GetThreadUserName() {
    SpoolerReadScope* scope = SpoolerReadScope::current();
    if (!scope) return AskThreadUserName();
    constexpr std::wstring_view kKey = L"thread user name";
    const KeptUserName* kept = scope->FindMade<KeptUserName>(kKey);
    if (!kept) {
        kept = &scope->KeepMade<KeptUserName>(kKey, [] {
            auto made = std::make_unique<KeptUserName>();
            made->name = AskThreadUserName();
            return made;
        });
    }
    return kept->name;
}

std::optional<OwnerName> GetJobOwnerName(const DeviceRecord& device) {
    const RegistryKey key = RegistryKey::Open(HKEY_LOCAL_MACHINE, kJobOwnerKey, KEY_QUERY_VALUE);
    const auto type = key.ReadValue(L"DataType");
    const auto path = ReadText(key, L"DataPath");
    if (!type || type->type != REG_DWORD || !path || path->empty()) return std::nullopt;

    std::optional<OwnerName> owner;
    switch (static_cast<OwnerDataType>(LoadAt<uint32_t>(type->data).value_or(~0U))) {
    case OwnerDataType::RegistryLocation: owner = ReadJobOwnerFromRegistryPath(*path); break;
    case OwnerDataType::File: owner = ReadJobOwnerFile(*path); break;
    default: return std::nullopt;
    }
    if (owner && owner->domain.empty()) owner->domain = GetJobDomainName(device);
    return owner;
}

std::optional<OwnerName> ReadJobOwnerFromRegistryPath(std::wstring_view location) {
    const size_t slash = location.find(L'\\');
    const std::wstring_view rootName = location.substr(0, slash);
    const auto* root =
        std::ranges::find_if(kRoots, [&](const RootName& row) { return EqualsIgnoringCase(row.name, rootName); });
    if (root == std::end(kRoots)) return std::nullopt;

    const std::wstring subKey(slash == std::wstring_view::npos ? L"" : location.substr(slash + 1));
    const RegistryKey key = RegistryKey::Open(root->key, subKey, KEY_QUERY_VALUE);
    OwnerName owner{Shortened(ReadText(key, L"Owner").value_or(L"")),
                    Shortened(ReadText(key, L"Domain").value_or(L""))};
    if (owner.owner.empty()) return std::nullopt;
    return owner;
}

std::optional<OwnerName> ReadJobOwnerFile(ZStringView path) {
    const UniqueKernelHandle file = CreateFileAsSpooler(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    if (!file) return std::nullopt;
    JobOwnerFile content{};
    DWORD read = 0;
    if (!ReadFile(file.get(), &content, sizeof(content), &read, nullptr) || read != sizeof(content))
        return std::nullopt;
    if (std::string_view(content.tag, 4) != "DOJC" || content.nameBytes != kOwnerFileNameBytes ||
        content.codePage != kOwnerFileCodePage) {
        return std::nullopt;
    }
    OwnerName owner{std::wstring(FieldText(content.owner)), std::wstring(FieldText(content.domain))};
    if (owner.owner.empty()) return std::nullopt;
    return owner;
}

std::wstring GetLogonDomainName(const DeviceRecord& device) {
    const UserDefaults& defaults = device.userDefaults;
    if (device.functions.has(DeviceFunction::SetUserInformation) &&
        defaults.domainSource == DomainNameSource::Entered) {
        return std::wstring(FieldText(defaults.domainName));
    }
    const std::wstring computer = GetThisComputerName();
    if (computer.empty()) return {};

    const std::wstring account = GetSamCompatibleUserName();
    std::wstring accountDomain = account.substr(0, account.find(L'\\'));
    if (EqualsIgnoringCase(accountDomain, computer)) return {};

    const auto logonDomain = LogonDomainOfWorkstation();
    if (!logonDomain) return accountDomain;
    if (EqualsIgnoringCase(*logonDomain, computer)) return {};
    return *logonDomain;
}

std::wstring GetJobDomainName(const DeviceRecord& device) {
    return IsSystemAccount(GetThreadUserName()) ? GetInteractiveUserName().domain : GetLogonDomainName(device);
}

OwnerName ReadInteractiveUserName() {
    const auto last = ReadText(RegistryKey::Open(HKEY_LOCAL_MACHINE, kLogonUiKey), L"LastLoggedOnUser");
    if (last && !last->empty()) {
        if (OwnerName user = SplitLogonName(*last); !user.owner.empty()) return user;
    }
    const RegistryKey winlogon = RegistryKey::Open(HKEY_LOCAL_MACHINE, kWinlogonKey);
    std::wstring user = ReadText(winlogon, L"DefaultUserName").value_or(L"");
    if (!user.empty()) {
        std::wstring domain = ReadText(winlogon, L"DefaultDomainName").value_or(L"");
        return {std::move(user), IsOtherMachineName(domain) ? std::move(domain) : L""};
    }
    return {L"Unknown User", {}};
}

OwnerName GetInteractiveUserName() {
    const OwnerName user = ReadInteractiveUserName();
    return {Shortened(user.owner), Shortened(user.domain)};
}

std::optional<std::wstring> GetFormattedUserName(const DeviceRecord& device) {
    std::wstring name;
    switch (device.userDefaults.logonNameForm) {
    case LogonNameForm::DisplayName: name = UserNameEx(NameDisplay); break;
    case LogonNameForm::PrincipalName: name = UserNameEx(NameUserPrincipal); break;
    case LogonNameForm::ShortPrincipalName:
        name = UserNameEx(NameUserPrincipal);
        name.resize(std::min(name.size(), name.find(L'@')));
        break;
    default: break;
    }
    // An account without a name in that form, such as a local one without a principal name, has none to give.
    if (name.empty()) return std::nullopt;
    return name;
}

std::wstring GetLogonUserName() {
    return ReplaceSystem(GetThreadUserName());
}

std::wstring GetSamCompatibleUserName() {
    return UserNameEx(NameSamCompatible);
}

std::wstring GetThisComputerName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1]{};
    DWORD size = std::size(name);
    return GetComputerNameW(name, &size) ? std::wstring(name, size) : std::wstring();
}

std::wstring_view StripDocumentTitlePrefix(std::wstring_view title) {
    for (const std::wstring_view prefix : kTitlePrefixes) {
        if (title.starts_with(prefix)) return title.substr(prefix.size());
    }
    return title;
}

bool IsUsbPortName(std::wstring_view port) {
    return port.size() >= 3 && EqualsIgnoringCase(port.substr(0, 3), L"USB");
}

bool IsOtherMachineName(std::wstring_view name) {
    if (name.empty() || name == L".") return false;
    const std::wstring computer = GetThisComputerName();
    return computer.empty() || !EqualsIgnoringCase(computer, name);
}

std::optional<DefaultAccountUser> GetDefaultAccountUserName(const Printer& printer, std::wstring_view printerName,
                                                            const DeviceRecord& device,
                                                            std::optional<std::wstring_view> given) {
    SecuredPrintBlock stored{};
    if (!printer.isPseudo()) stored = ReadSecuredPrintDataValue({printer, printerName}).value_or(stored);
    if (given) {
        if (given->size() > kLongestGivenName) return std::nullopt;
        SetFieldText(stored.userName, *given);
    }

    const UserDefaults& defaults = device.userDefaults;
    const bool ownerSettings = device.functions.has(DeviceFunction::SetUserInformation);
    DefaultAccountUser user;
    if (ownerSettings) {
        user.pin = FieldText(stored.pin);
    } else {
        user.name = GetLogonUserName();
    }
    if (const auto owner = GetJobOwnerName(device)) {
        user.imposed = true;
        user.name = owner->owner;
        return user;
    }
    if (!ownerSettings) return user;

    const std::wstring_view storedName = FieldText(stored.userName);
    if (defaults.prohibitNameChange != 1 && !storedName.empty()) {
        user.name = storedName;
        return user;
    }
    user.imposed = defaults.prohibitNameChange != 0;
    user.name = GetOwnerSettingsUserName(defaults);
    return user;
}

std::wstring GetOwnerSettingsUserName(const UserDefaults& defaults) {
    const auto source = std::to_underlying(defaults.nameSource);
    if ((source & std::to_underlying(UserNameSource::ComputerName)) != 0) return GetThisComputerName();
    if ((source & std::to_underlying(UserNameSource::Entered)) != 0) return std::wstring(FieldText(defaults.userName));
    const std::wstring account = GetSamCompatibleUserName();
    return account.empty() ? GetLogonUserName() : ReplaceSystem(account);
}

std::wstring GetJobUserName(const Printer& printer, std::wstring_view printerName, const DeviceRecord& device) {
    if (!device.functions.has(DeviceFunction::SetUserInformation)) return GetThreadUserName();

    if (!printer.isPseudo()) {
        if (const auto stored = ReadSecuredPrintDataValue({printer, printerName})) {
            const std::wstring_view name = FieldText(stored->userName);
            if (device.userDefaults.prohibitNameChange == 0 && !name.empty()) return std::wstring(name);
        }
    }
    switch (device.userDefaults.nameSource) {
    case UserNameSource::ComputerName: return GetThisComputerName();
    case UserNameSource::Entered: return std::wstring(FieldText(device.userDefaults.userName));
    default: {
        const std::wstring account = GetSamCompatibleUserName();
        return ReplaceSystem(account.empty() ? GetThreadUserName() : account);
    }
    }
}

}  // namespace velmo
