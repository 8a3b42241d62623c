// Department accounting, and the names that go with a job.

#include <algorithm>
#include <optional>

#include "context/PDLUserData.h"
#include "device/ByteLimits.h"
#include "device/PdlRegistry.h"
#include "device/ResourceLocale.h"
#include "device/TextChecks.h"
#include "device/accounts/AccountRecord.h"
#include "device/accounts/UserNames.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/PCConfiguration.h"
#include "ids/Locales.h"
#include "settings/commands/CommandForms.h"
#include "settings/commands/topics/AccountValues.h"

namespace velmo {
namespace {

// --- Department IDs

bool ValidateAccountIds(const SDK& command, const DepartmentLogin& login) {
    constexpr size_t kMostDigits = 7;
    constexpr size_t kMostCharacters = 8;

    const std::wstring_view id = FieldText(login.departmentId);
    if (id.empty() || !ValidateIdText(FieldText(login.pin), IdCharacters::Digits, kMostPinDigits)) return false;
    if (MatchesResourceString(command.context.core(), text::OverseasLocale)) {
        return ValidateIdText(id, IdCharacters::Digits, kMostDigits) && IsNotAllZeroId(id);
    }
    return ValidateIdText(id, IdCharacters::LettersAndDigits, kMostCharacters);
}

bool ManagesDepartments(const DeviceRecord& device) {
    return device.management.has(ManagementMode::Department);
}

/// The calling user's; all zeros when there is none.
AccountRecord ReadAccount(const DriverContext& context) {
    if (context.printer().isPseudo()) return {};
    const auto path = BuildPdlKeyPath(context.driverData().pdl.code, context.printerName(), kAccountKey);
    return path.and_then(ReadStoredAccountRecord).value_or(AccountRecord{});
}

DepartmentManagementValue GetManagement(const SDK& command) {
    if (!ManagesDepartments(command.device())) return {};

    DepartmentManagementValue value{.managementOn = 1, .pinCheck = command.device().accounts.departmentAllowPin != 0};
    const AccountRecord account = ReadAccount(command.context);
    CopyText(value.login.departmentId, FieldText(account.departmentId));
    if (value.pinCheck != 0) CopyText(value.login.pin, FormatZeroPadded(account.pin).value_or(L""));
    return value;
}

/// Only a caller that may administer the printer changes how its departments are managed.
SdkResult CheckPrinterRights(const SDK& command) {
    if (!command.context.printer()) return SdkResult::Failed;
    const bool administers =
        bool(command.context.services().OpenPrinterChecked(command.context.printerName(), PRINTER_ALL_ACCESS));
    return OkOr(administers, SdkResult::Disabled);
}

void ManageDepartments(DeviceRecord& device, bool on, bool checksPin) {
    device.management.Clear({ManagementMode::Off, ManagementMode::Department, ManagementMode::User});
    device.management.Set(on ? ManagementMode::Department : ManagementMode::Off);
    device.accounts.departmentAllowPin = on && checksPin;
}

SdkResult SetManagement(const SDK& command, const DepartmentManagementValue& value) {
    if (const SdkResult rights = CheckPrinterRights(command); rights != SdkResult::Ok) return rights;
    if (value.managementOn > 1 || (value.managementOn == 1 && value.pinCheck > 1)) return SdkResult::Unsupported;
    const bool stored = command.ChangeDeviceOptions(
        [&](DeviceRecord& device) { ManageDepartments(device, value.managementOn == 1, value.pinCheck == 1); });
    return OkOr(stored, SdkResult::Disabled);
}

SdkResult ResetManagement(const SDK& command) {
    if (const SdkResult rights = CheckPrinterRights(command); rights != SdkResult::Ok) return rights;
    const bool stored = command.ChangeDeviceOptions([](DeviceRecord& device) {
        AccountOptions& accounts = device.accounts;
        SetFieldText(accounts.departmentId, {});
        SetFieldText(accounts.departmentPin, {});
        std::ranges::fill(accounts.reserved360, 0);
        ManageDepartments(device, false, false);
    });
    return OkOr(stored, SdkResult::Disabled);
}

/// The user's account record as the cache holds it, pending changes and the device's own switches included; the
/// device record's copy of the flag where there is no cache.
uint32_t NeedsLoginForEachJob(const SDK& command) {
    const DeviceRecord& device = command.device();
    if (!ManagesDepartments(device)) return 0;
    DeviceInfoCache* cache = command.context.userData().deviceInfo();
    const uint32_t needed =
        cache != nullptr ? cache->LoadAccountRecord().departmentEntryNeeded : device.accounts.departmentEntryNeeded;
    return needed == 1;
}

SdkResult SetJobDepartment(const SDK& command, const JobDepartmentValue& value) {
    const bool known = value.useMode <= std::to_underlying(AccountUse::Given);
    const AccountUse use = known ? static_cast<AccountUse>(value.useMode) : AccountUse::PrinterSetting;
    if (command.device().management.has(ManagementMode::User)) return SdkResult::Failed;
    if (use == AccountUse::Given && !ValidateAccountIds(command, value.login)) return SdkResult::Failed;

    AccountSettings& account = command.settings().pdl.account;
    account.use = use;
    account.confirm = value.confirm == 1;
    if (use == AccountUse::Given) {
        SetFieldText(account.departmentId, FieldText(value.login.departmentId));
        SetFieldText(account.pin, FieldText(value.login.pin));
    }
    return SdkResult::Ok;
}

/// What the device said of a login: valid, or not with a reason when there is one to give.
struct LoginCheck {
    bool valid = false;
    std::optional<VerifyAccountValue::Reason> reason;
};

using Reason = VerifyAccountValue::Reason;

}  // namespace

std::optional<VerifyAccountValue::Reason> ReasonOfLookup(const RetrievalResult& result, bool numericId) {
    // The module's own status comes before what the device answered.
    if (result.status < 0) {
        switch (result.status) {
        case -21:
        case -23:
        case -24:
        case -25: return Reason::NotConnected;
        case -11: return Reason::OutOfMemory;
        case -28: return numericId ? Reason::NumberUnsupported : Reason::IdNotNumeric;
        default: return Reason::NoAnswer;
        }
    }
    switch (result.deviceCode) {
    case 0xC09884C9: return Reason::DeviceRefused;
    case 0xC021000F: return Reason::DeviceBusy;
    case 0xC0528009:
    case 0xC052800E: return Reason::DepartmentLocked;
    default: return Reason::NoAnswer;
    }
}

namespace {

LoginCheck CheckLogin(const SDK& command, const DepartmentLogin& login) {
    PCConfiguration* configuration = command.context.userData().configuration();
    if (configuration == nullptr || configuration->IsUnknownUsbDevice()) return {};
    if (!ValidateAccountIds(command, login)) return {.reason = Reason::Malformed};

    AccountEntry account{.idText = std::wstring(FieldText(login.departmentId))};
    if (account.idText.size() > 9) return {};
    account.pin = PCConfiguration::ParseAccountId(FieldText(login.pin), false).value_or(0);
    const std::optional<uint32_t> numericId = PCConfiguration::ParseAccountId(account.idText, false);

    RetrievalResult result;
    if (!configuration->QueryDepartmentId(account, result)) {
        if (result.deviceCode != kDepartmentLookupUnsupported) {
            return {.reason =
                        configuration->IsBidiRoute() ? std::nullopt : ReasonOfLookup(result, numericId.has_value())};
        }
        if (!numericId) return {.reason = Reason::LookupUnsupported};
        account.departmentId = *numericId;
    }
    if (!configuration->VerifyAccountWithDevice(account, result)) return {.reason = Reason::Refused};
    return {.valid = true};
}

SdkResult VerifyAccount(const SDK& command) {
    if (command.mode == SdkMode::ValueType) return WriteSize(command, sizeof(VerifyAccountValue));
    if (command.mode != SdkMode::Execute) return SdkResult::Unsupported;
    const auto login = command.buffer.Read<DepartmentLogin>();
    if (!login) return SdkResult::Failed;

    const LoginCheck check = CheckLogin(command, *login);
    if (check.reason) {
        command.buffer.from(offsetof(VerifyAccountValue, reason)).Write<VerifyAccountValue::Reason>(*check.reason);
    }
    return OkOr(check.valid, SdkResult::Failed);
}

// --- User and domain names

/// The name that the next job would carry.
std::optional<std::wstring> FindJobUserName(const SDK& command) {
    const DriverContext& context = command.context;
    if (const auto owner = GetJobOwnerName(command.device())) return owner->owner;
    return GetJobUserName(context.printer(), context.printerName(), command.device());
}

std::optional<std::wstring> FindJobDomainName(const SDK& command) {
    if (const auto owner = GetJobOwnerName(command.device())) return owner->domain;
    return GetJobDomainName(command.device());
}

/// A name of less than `Capacity` characters, cut to `limit`, in a zero-filled field of `Size` bytes.
template <size_t Size, size_t Capacity>
Answer<std::array<wchar_t, Size / sizeof(wchar_t)>> GetUserNameField(const SDK& command, ByteLimit limit) {
    const auto name = FindJobUserName(command);
    if (!name || name->size() >= Capacity) return std::unexpected(SdkResult::Failed);
    std::array<wchar_t, Size / sizeof(wchar_t)> field{};
    CopyText(field, TruncateToByteLength(*name, limit));
    return field;
}

auto GetShortUserName(const SDK& command) {
    return GetUserNameField<260, 64>(command, {kShortUserNameBytes});
}

auto GetLongUserName(const SDK& command) {
    const DeviceRecord& device = command.device();
    return GetUserNameField<1028, 256>(command, {GetUserNameMaxBytes(device), GetNameEncoding(device)});
}

std::wstring_view FitDomainName(const DeviceRecord& device, std::wstring_view name) {
    return TruncateToByteLength(name, {GetDomainNameMaxBytes(device), GetNameEncoding(device)});
}

Answer<DomainNameValue> GetDomainName(const SDK& command) {
    const auto name = FindJobDomainName(command);
    if (!name) return std::unexpected(SdkResult::Failed);

    const bool fixed = command.device().userDefaults.domainSource == DomainNameSource::Fixed;
    DomainNameValue value{.source = fixed ? DomainNameValue::Source::Fixed : DomainNameValue::Source::Entered};
    CopyText(value.name, FitDomainName(command.device(), *name));
    return value;
}

/// Stores the name's source and, when one is given, the entered name. Choosing the fixed name keeps the entered one,
/// which only the reset clears.
SdkResult StoreDomainName(const SDK& command, bool fixed, std::optional<std::wstring_view> entered) {
    const auto change = [&](DeviceRecord& device) {
        UserDefaults& defaults = device.userDefaults;
        defaults.domainSource = fixed ? DomainNameSource::Fixed : DomainNameSource::Entered;
        if (entered) SetFieldText(defaults.domainName, FitDomainName(device, *entered));
    };
    return OkOr(command.ChangeDeviceOptions(change), SdkResult::Disabled);
}

SdkResult SetDomainName(const SDK& command, const DomainNameValue& value) {
    const bool fixed = value.source == DomainNameValue::Source::Fixed;
    const std::wstring_view name = FieldText(value.name);
    if (!fixed && name.size() == std::size(value.name)) return SdkResult::Failed;
    return StoreDomainName(command, fixed, fixed ? std::nullopt : std::optional(name));
}

SdkResult ResetDomainName(const SDK& command) {
    return StoreDomainName(command, true, std::wstring_view());
}

/// Only a logon name has a domain.
SdkResult DomainName(const SDK& command) {
    const DeviceRecord& device = command.device();
    if (!device.functions.has(DeviceFunction::SetUserInformation) ||
        device.userDefaults.nameSource != UserNameSource::LogonName) {
        return SdkResult::Disabled;
    }
    return Setting<GetDomainName, SetDomainName, ResetDomainName>(command);
}

NameLimitsValue GetNameLimits(const DeviceRecord& device) {
    return {static_cast<uint32_t>(GetUserNameMaxBytes(device)), static_cast<uint32_t>(GetDomainNameMaxBytes(device)),
            device.has(FeatureId::UnicodeTqla)};
}

using Fn = SdkFunctionId;

constexpr CommandRow kRows[] = {
    {Fn::DepartmentIdManagement, Setting<GetManagement, SetManagement, ResetManagement>},
    {Fn::DepartmentPinCheck, Query<NeedsLoginForEachJob>},
    {Fn::JobDepartmentId, Input<JobDepartmentValue, SetJobDepartment>},
    {Fn::VerifyAccount, VerifyAccount},
    {Fn::UserName, Query<GetShortUserName>},
    {Fn::UserNameLong, Query<GetLongUserName>},
    {Fn::DomainName, DomainName},
    {Fn::UserNameLimits, Query<GetNameLimits>},
};

}  // namespace

constinit const CommandRows kAccountCommands = kRows;

}  // namespace velmo
