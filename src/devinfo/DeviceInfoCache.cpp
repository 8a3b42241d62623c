#include "devinfo/DeviceInfoCache.h"

#include <algorithm>

#include "base/DataProtection.h"
#include "base/PrinterStoreLock.h"
#include "base/Registry.h"
#include "base/SplitPrinterData.h"
#include "context/DriverContext.h"
#include "context/PDLUserData.h"
#include "device/ColorProfileSettings.h"
#include "device/PdlRegistry.h"
#include "device/PrinterValues.h"
#include "device/hooks/Addins.h"
#include "devinfo/CalibrationStore.h"
#include "devinfo/PCConfiguration.h"
#include "devinfo/PrinterAttachment.h"
#include "ids/Entry.h"

namespace velmo {
namespace {

constexpr uint16_t kAccountVersion = 2;
constexpr size_t kLongestPrinterName = 255;
constexpr size_t kLongestModelName = 31;
constexpr size_t kLongestModelNameOrg = 63;
constexpr uint32_t kValueMissing = 0xFFFFFFFF;

namespace value {
constexpr ZStringView kTonerStatus = L"TonerStatus_Detail";
constexpr ZStringView kModelName = L"ModelName";
constexpr ZStringView kModelName2 = L"ModelName2";
constexpr ZStringView kModelNameOrg = L"ModelNameOrg";
constexpr ZStringView kPagesPerMinute = L"PrintPagePerMinute";
}  // namespace value

std::wstring Truncated(std::wstring_view text, size_t longest) {
    return std::wstring(text.substr(0, std::min(text.find(L'\0'), longest)));
}

/// The product's own model name, which a printer has until the device or the user names its model. The names of the
/// other classes are kept by the resources of their drivers.
std::optional<StringId> DefaultModelNameId(const DriverContext& context) {
    switch (context.productClass()) {
    case ProductClass::Krv: return StringId{static_cast<uint16_t>(IsZeplLxDriver(context) ? 25079 : 25080)};
    case ProductClass::Pcl6: return text::GenericModelName;
    case ProductClass::Zepl: return StringId{25033};
    case ProductClass::Ps3: return StringId{25069};
    case ProductClass::TessaroKrv: return StringId{static_cast<uint16_t>(IsZeplLxDriver(context) ? 25237 : 25238)};
    case ProductClass::TessaroPcl6: return text::TessaroModelName;
    case ProductClass::TessaroPs3: return StringId{25236};
    case ProductClass::KrvDl: return StringId{25432};
    default: return std::nullopt;
    }
}

std::wstring DefaultModelName(const DriverContext& context) {
    const auto id = DefaultModelNameId(context);
    return id ? Truncated(context.resources().Text(*id), kLongestModelName) : std::wstring();
}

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
    } else if (const auto stored = ReadStoredAccountRecord(*path)) {
        account_ = *stored;
    }
    accountBase_ = account_;
}

AccountRecord DeviceInfoCache::LoadAccountRecord() {
    if (!HasUsableName(context_)) return account_;
    if (!accountLoaded_) {
        ReadAccountRecord();
        accountLoaded_ = true;
    }
    // A switch that the device decides is written at the next save even when the cache already holds it, so that
    // the record that a job reads from the registry says what the pages show.
    const DeviceRecord& device = context_.device();
    const AccountOptions& options = device.accounts;
    if (ManagesUsers(device) && options.userAllowPin == 0) {
        account_.loginEntryNeeded = 1;
        accountDirty_ = true;
    } else if (!ManagesUsers(device) && options.departmentAllowPin == 0) {
        account_.departmentEntryNeeded = 1;
        accountDirty_ = true;
    }
    if (ForbidsAccountManagement(device)) {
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
    // A pseudo handle has no key of its own, and so nothing to keep.
    if (context_.printer().isPseudo()) return true;
    const auto path = AccountKeyPath(context_);
    if (!path) return false;
    // The user's other programs write the record too: none may write between this one's reading it and its writing.
    const PrinterStoreLock lock(context_.printerName());
    if (!lock) return false;
    // As the registry has it now, not as an open sheet kept it: another program may have saved since.
    const FreshReads afresh;
    account_.size = sizeof(AccountRecord);
    account_.version = kAccountVersion;
    // A printer that has no key yet has the default record's values there.
    if (!RegistryKey::Open(HKEY_CURRENT_USER, *path)) {
        KeepStoredFields(account_, DefaultAccountRecord(context_.device()));
    } else if (const auto stored = ReadStoredAccountRecord(*path)) {
        // What another program changed since this one read the record stays, where this one left a field as it was.
        if (accountBase_) {
            KeepChangedFields(AccountRecordFields(), BytesOf(*accountBase_), BytesOf(*stored),
                              WritableBytesOf(account_));
        }
        KeepStoredFields(account_, *stored);
    }
    const auto secret = ProtectForCurrentUser(BytesOf(account_));
    if (!secret || !RegistryKey::Create(HKEY_CURRENT_USER, *path).WriteBinary(kAccountValue, *secret)) return false;
    accountBase_ = account_;
    return true;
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

uint32_t DeviceInfoCache::GetIrregularPaperSetting() {
    if (!irregularPaper_) irregularPaper_ = ReadIrregularPaperSetting(context_.printer());
    return *irregularPaper_;
}

void DeviceInfoCache::SetIrregularPaperSetting(uint32_t value) {
    irregularPaper_ = value;
    irregularPaperDirty_ = true;
}

void DeviceInfoCache::StoreMailBoxInfo(const MailBoxInfo& info) {
    mailBoxes_ = info;
    mailBoxDirty_ = true;
}

std::wstring DeviceInfoCache::GetModelName(ModelName& name, ZStringView value) {
    if (!name.loaded) {
        const auto stored = context_.printer().GetPrinterDataString(value);
        name.text = stored ? Truncated(*stored, kLongestModelName) : DefaultModelName(context_);
        name.loaded = true;
    }
    return name.text;
}

std::wstring DeviceInfoCache::GetModelNameInfo() {
    return GetModelName(modelName_, value::kModelName);
}

std::wstring DeviceInfoCache::GetModelName2Info() {
    return GetModelName(modelName2_, value::kModelName2);
}

void DeviceInfoCache::StoreModelNameInfo(std::wstring_view name) {
    modelName_ = {.text = Truncated(name, kLongestModelName), .loaded = true, .dirty = true};
}

void DeviceInfoCache::StoreModelName2Info(std::wstring_view name) {
    modelName2_ = {.text = Truncated(name, kLongestModelName), .loaded = true, .dirty = true};
}

void DeviceInfoCache::StoreModelNameOrg(std::wstring_view name) {
    modelNameOrg_ = Truncated(name, kLongestModelNameOrg);
    modelNameOrgDirty_ = true;
}

void DeviceInfoCache::StorePrintPagePerMinute(uint64_t pages) {
    pagesPerMinute_ = pages;
    pagesPerMinuteDirty_ = true;
}

/// Once written, the name is read again when next asked for, as the printer now has it.
bool DeviceInfoCache::WriteModelName(ModelName& name, ZStringView value) {
    if (!context_.printer().SetPrinterDataString(value, name.text)) return false;
    name.dirty = name.loaded = false;
    return true;
}

bool DeviceInfoCache::WriteMailBoxInfo() {
    const Printer& printer = context_.printer();
    GetSystemTime(&mailBoxes_.stamp);
    const bool names = WriteSplitPrinterData(printer, mailbox_value::kBoxName, BytesOf(mailBoxes_.names));
    const bool flags = WriteSplitPrinterData(printer, mailbox_value::kProofPrint, BytesOf(mailBoxes_.proofPrint));
    const bool codes = WriteSplitPrinterData(printer, mailbox_value::kBoxNameStringCode, BytesOf(mailBoxes_.codePages));
    return printer.SetPrinterDataBinary(mailbox_value::kBoxTimeStamp, BytesOf(mailBoxes_.stamp)) && names && flags &&
           codes;
}

/// Values that follow the device record rather than a caller; they are written at every save.
bool DeviceInfoCache::WriteDeviceValues() {
    const Printer& printer = context_.printer();
    const DeviceRecord& device = context_.device();
    bool written = printer.SetPrinterDataDword(value::kTonerStatus, device.tonerStatusDetail);
    if (device.enabled.has(FlagId::EncryptedPrintAddin) &&
        printer.GetPrinterDataDword(printer_value::kEncryptedSecuredPrintInUse).value_or(kValueMissing) ==
            kValueMissing) {
        written = printer.SetPrinterDataDword(printer_value::kEncryptedSecuredPrintInUse, 0) && written;
    }
    return written;
}

bool DeviceInfoCache::Save() {
    if (!HasUsableName(context_)) return false;
    const Printer& printer = context_.printer();
    bool saved = true;
    // Each write that fails keeps its value to be written at the next save.
    const auto write = [&saved](bool& dirty, bool written) {
        dirty = !written;
        saved = saved && written;
    };
    if (accountDirty_) write(accountDirty_, WriteAccountRecord());
    if (securedPrintDirty_) write(securedPrintDirty_, WriteSecuredPrintSettings());
    if (irregularPaperDirty_) write(irregularPaperDirty_, WriteIrregularPaperSetting(printer, *irregularPaper_));
    if (mailBoxDirty_) write(mailBoxDirty_, WriteMailBoxInfo());
    WriteDeviceValues();
    if (modelName_.dirty) saved = WriteModelName(modelName_, value::kModelName) && saved;
    if (modelNameOrgDirty_) {
        printer.DeletePrinterDataValue(value::kModelNameOrg);
        write(modelNameOrgDirty_,
              modelNameOrg_.empty() || printer.SetPrinterDataString(value::kModelNameOrg, modelNameOrg_));
    }
    if (pagesPerMinuteDirty_) {
        write(pagesPerMinuteDirty_,
              printer.SetPrinterDataValue(value::kPagesPerMinute, REG_QWORD, BytesOf(pagesPerMinute_)));
    }
    if (modelName2_.dirty) saved = WriteModelName(modelName2_, value::kModelName2) && saved;
    return saved;
}

void ResetDeviceInformation(DriverContext& context) {
    DeviceInfoCache* cache = context.userData().deviceInfo();
    const PCConfiguration* configuration = context.userData().configuration();
    if (cache == nullptr || configuration == nullptr) return;
    const Printer& printer = context.printer();
    printer.DeletePrinterDataValue(kDownloadProfileNamesValue);
    printer.SetPrinterDataDword(kIccProfileSizeValue, 0);
    printer.DeletePrinterDataValue(kIccProfileValue);
    printer.SetPrinterDataDword(kIccProfileAllSizeValue, 0);
    printer.DeletePrinterDataValue(kIccProfileAllValue);
    printer.DeletePrinterDataValue(value::kPagesPerMinute);
    DeleteCalibrationStore(printer, context.printerName());
    cache->StoreMailBoxInfo(MailBoxInfo{});
    configuration->DeleteCustomDownloadProfileList();
    configuration->ClearInnerProfileList();
    // A class without a name of its own keeps the printer's, which then becomes the second name too.
    const std::wstring name = DefaultModelNameId(context) ? DefaultModelName(context) : cache->GetModelNameInfo();
    cache->StoreModelNameInfo(name);
    cache->StoreModelName2Info(name);
    cache->StoreModelNameOrg({});
}

}  // namespace velmo
