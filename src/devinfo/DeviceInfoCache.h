#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "device/accounts/AccountRecord.h"
#include "device/accounts/SecuredPrintStore.h"
#include "devinfo/MailBoxInfo.h"

namespace velmo {

class DriverContext;

/// The user's secured-print values as the settings dialogs edit them. A switch that was never stored reads as 0 and
/// is marked as not found, so that the device's default applies.
struct SecuredPrintValues {
    SecuredPrintBlock block{};
    uint32_t confirmUserInfo = 0;
    uint32_t confirmUserName = 0;
    uint32_t useLastSetting = 0;
    bool dataFound = false;
    bool confirmUserInfoFound = false;
    bool confirmUserNameFound = false;
};

/// The values of a printer that several pages and dialogs of one context share and that are written back together: the
/// account record, the secured-print values, the "IrregularPaper" setting, the device's mailboxes, its model names and
/// its pages per minute. Each is read from its store when first asked for; a value that a caller stored is kept, and
/// never read over, until `Save` has written it.
class DeviceInfoCache {
public:
    explicit DeviceInfoCache(DriverContext& context) : context_(context) {}
    DeviceInfoCache(const DeviceInfoCache&) = delete;
    DeviceInfoCache& operator=(const DeviceInfoCache&) = delete;

    /// With the device's rules applied: the management that the device has is switched on, and off where the
    /// administrator's flag forbids both.
    AccountRecord LoadAccountRecord();
    void StoreAccountRecord(const AccountRecord& record);

    /// Nothing is read for a pseudo handle, which has no user.
    SecuredPrintValues LoadSecuredPrintSettings();
    /// The name becomes the account's user name too, so that both stay the same.
    void StoreSecuredPrintData(const SecuredPrintBlock& block);
    void StoreSecuredPrintSettings(const SecuredPrintValues& settings);

    /// What the device last said about taking irregular paper sizes, with a value not yet saved.
    uint32_t GetIrregularPaperSetting();
    void SetIrregularPaperSetting(uint32_t value);

    /// The mailbox tables, written with the time of the save.
    void StoreMailBoxInfo(const MailBoxInfo& info);

    /// The model names, at most 31 characters. Never stored, they are the printer's, else the product's own name.
    std::wstring GetModelNameInfo();
    std::wstring GetModelName2Info();
    void StoreModelNameInfo(std::wstring_view name);
    void StoreModelName2Info(std::wstring_view name);
    /// The model name as the device reports it, at most 63 characters. An empty one is removed at the save.
    void StoreModelNameOrg(std::wstring_view name);

    void StorePrintPagePerMinute(uint64_t pages);

    /// Writes what was stored, and the device's toner status. False when a write failed, or when nothing could be
    /// written; what it should have written stays to be written.
    bool Save();

private:
    /// A model name and whether it was read or stored.
    struct ModelName {
        std::wstring text;
        bool loaded = false;
        bool dirty = false;
    };

    std::wstring GetModelName(ModelName& name, ZStringView value);
    bool WriteModelName(ModelName& name, ZStringView value);
    bool WriteMailBoxInfo();
    bool WriteDeviceValues();

    void ReadAccountRecord();
    bool WriteAccountRecord();
    bool WriteSecuredPrintSettings();
    void TakeUserName(const SecuredPrintBlock& block);

    DriverContext& context_;
    bool accountLoaded_ = false;
    bool accountDirty_ = false;
    AccountRecord account_{};
    std::optional<AccountRecord> accountBase_;  // the stored record as last read or written here
    bool securedPrintLoaded_ = false;
    bool securedPrintDirty_ = false;
    SecuredPrintValues securedPrint_;
    std::optional<uint32_t> irregularPaper_;
    bool irregularPaperDirty_ = false;
    MailBoxInfo mailBoxes_;
    bool mailBoxDirty_ = false;
    ModelName modelName_;
    ModelName modelName2_;
    std::wstring modelNameOrg_;
    bool modelNameOrgDirty_ = false;
    uint64_t pagesPerMinute_ = 0;
    bool pagesPerMinuteDirty_ = false;
};

/// Forgets what was fetched from the device of the context's printer, when the user chooses another device type: the
/// profiles, the pages per minute, the calibration, the mailboxes and the model names. The empty mailboxes and the
/// product's model names are written at the next save.
void ResetDeviceInformation(DriverContext& context);

}  // namespace velmo
