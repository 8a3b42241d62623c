#include "devinfo/DeviceInfoCache.h"

#include "base/DataProtection.h"
#include "base/Registry.h"
#include "context/DriverContext.h"
#include "device/PdlRegistry.h"

namespace velmo {
namespace {

constexpr uint16_t kAccountVersion = 2;
constexpr size_t kLongestPrinterName = 255;

/// The administrator has taken account management out of the user's hands.
bool ForbidsAccountManagement(const DeviceRecord& device) {
    return device.enabled.has(FlagId::PrintProcessor);
}

bool ManagesUsers(const DeviceRecord& device) {
    return device.management.has(ManagementMode::User);
}

/// A printer whose key would not fit keeps nothing.
bool HasUsableName(const DriverContext& context) {
    return context.printerName().size() <= kLongestPrinterName;
}

std::optional<std::wstring> AccountKeyPath(const DriverContext& context) {
    if (context.printer().isPseudo()) return std::nullopt;
    return BuildPdlKeyPath(context.driverData().pdl.code, context.printerName(), kAccountKey);
}

AccountRecord DefaultAccountRecord(const DeviceRecord& device) {
    AccountRecord record{.size = sizeof(AccountRecord), .version = kAccountVersion};
    if (ManagesUsers(device)) {
        record.loginEntryNeeded = 1;
    } else {
        record.departmentEntryNeeded = 1;
    }
    if (ForbidsAccountManagement(device)) record.departmentEntryNeeded = record.loginEntryNeeded = 0;
    return record;
}

/// These fields belong to the stored record, whatever a caller made of them.
void KeepStoredFields(AccountRecord& record, const AccountRecord& stored) {
    record.reserved48 = stored.reserved48;
    record.reserved52 = stored.reserved52;
    record.reserved388 = stored.reserved388;
    record.reserved392 = stored.reserved392;
}

}  // namespace

void DeviceInfoCache::ReadAccountRecord() {
    const auto path = AccountKeyPath(context_);
    if (!path || !RegistryKey::Open(HKEY_CURRENT_USER, *path)) {
        account_ = DefaultAccountRecord(context_.device());
        return;
    }
    if (const auto stored = ReadStoredAccountRecord(*path)) account_ = *stored;
}

AccountRecord DeviceInfoCache::LoadAccountRecord() {
    if (!HasUsableName(context_)) return account_;
    if (!accountLoaded_) {
        ReadAccountRecord();
        accountLoaded_ = true;
    }
    const DeviceRecord& device = context_.device();
    const AccountOptions& options = device.accounts;
    if (ManagesUsers(device) && options.userAllowPin == 0 && account_.loginEntryNeeded != 1) {
        account_.loginEntryNeeded = 1;
        accountDirty_ = true;
    } else if (!ManagesUsers(device) && options.departmentAllowPin == 0 && account_.departmentEntryNeeded != 1) {
        account_.departmentEntryNeeded = 1;
        accountDirty_ = true;
    }
    if (ForbidsAccountManagement(device) && (account_.departmentEntryNeeded != 0 || account_.loginEntryNeeded != 0)) {
        account_.departmentEntryNeeded = account_.loginEntryNeeded = 0;
        accountDirty_ = true;
    }
    return account_;
}

void DeviceInfoCache::StoreAccountRecord(const AccountRecord& record) {
    account_ = record;
    accountLoaded_ = accountDirty_ = true;
}

bool DeviceInfoCache::WriteAccountRecord() {
    const auto path = AccountKeyPath(context_);
    if (!path) return false;
    account_.size = sizeof(AccountRecord);
    account_.version = kAccountVersion;
    if (const auto stored = ReadStoredAccountRecord(*path)) KeepStoredFields(account_, *stored);
    const auto secret = ProtectForCurrentUser(BytesOf(account_));
    return secret && RegistryKey::Create(HKEY_CURRENT_USER, *path).WriteBinary(kAccountValue, *secret);
}

SecuredPrintValues DeviceInfoCache::LoadSecuredPrintSettings() {
    if (context_.printer().isPseudo() || !HasUsableName(context_)) return securedPrint_;
    if (!securedPrintDirty_) {
        const SecuredPrintKey key{context_.printer(), context_.printerName()};
        const auto data = ReadSecuredPrintDataValue(key);
        const auto confirmUserInfo = GetConfirmUserInfoFlag(key);
        const auto confirmUserName = GetConfirmUserNameFlag(key);
        securedPrint_ = {
            .block = data.value_or(SecuredPrintBlock{}),
            .confirmUserInfo = confirmUserInfo.value_or(false) ? 1U : 0U,
            .confirmUserName = confirmUserName.value_or(0),
            .useLastSetting = GetUseLastSettingFlag(key).value_or(0),
            .dataFound = data.has_value(),
            .confirmUserInfoFound = confirmUserInfo.has_value(),
            .confirmUserNameFound = confirmUserName.has_value(),
        };
        securedPrintLoaded_ = true;
    }
    return securedPrint_;
}

void DeviceInfoCache::TakeUserName(const SecuredPrintBlock& block) {
    if (!accountLoaded_) {
        ReadAccountRecord();
        accountLoaded_ = true;
    }
    if (std::ranges::equal(account_.userName, block.userName)) return;
    std::ranges::copy(block.userName, account_.userName);
    accountDirty_ = true;
}

void DeviceInfoCache::StoreSecuredPrintData(const SecuredPrintBlock& block) {
    securedPrint_.block = block;
    TakeUserName(block);
    securedPrintLoaded_ = securedPrintDirty_ = true;
}

void DeviceInfoCache::StoreSecuredPrintSettings(const SecuredPrintValues& settings) {
    securedPrint_ = settings;
    securedPrint_.dataFound = securedPrint_.confirmUserInfoFound = securedPrint_.confirmUserNameFound = true;
    TakeUserName(settings.block);
    securedPrintLoaded_ = securedPrintDirty_ = true;
}

bool DeviceInfoCache::WriteSecuredPrintSettings() {
    if (context_.printer().isPseudo()) return true;
    const SecuredPrintKey key{context_.printer(), context_.printerName()};
    const bool written = WriteSecuredPrintDataValue(key, securedPrint_.block);
    const bool switches = SetConfirmUserInfoFlag(key, securedPrint_.confirmUserInfo == 1) &&
                          SetConfirmUserNameFlag(key, securedPrint_.confirmUserName) &&
                          SetUseLastSettingFlag(key, securedPrint_.useLastSetting);
    return written && switches;
}

bool DeviceInfoCache::Save() {
    if (!HasUsableName(context_)) return false;
    bool saved = true;
    if (accountDirty_) {
        accountDirty_ = !WriteAccountRecord();
        saved = !accountDirty_;
    }
    if (securedPrintDirty_) {
        securedPrintDirty_ = !WriteSecuredPrintSettings();
        saved = saved && !securedPrintDirty_;
    }
    return saved;
}

}  // namespace velmo
