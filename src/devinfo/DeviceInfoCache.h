#pragma once

#include <cstdint>

#include "device/accounts/AccountRecord.h"
#include "device/accounts/SecuredPrintStore.h"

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

/// The per-user values of a printer that several pages and dialogs of one context share and that are written back
/// together: the account record and the secured-print values. Each is read from its store when first asked for; a
/// value that a caller stored is kept, and never read over, until `Save` has written it.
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

    /// Writes what was stored. False when a write failed; what it should have written stays to be written.
    bool Save();

private:
    void ReadAccountRecord();
    bool WriteAccountRecord();
    bool WriteSecuredPrintSettings();
    void TakeUserName(const SecuredPrintBlock& block);

    // TODO(DeviceInfoCache): the mailbox names, model names, pages per minute, "IrregularPaper" and
    // "TonerStatus_Detail" of the device.
    DriverContext& context_;
    bool accountLoaded_ = false;
    bool accountDirty_ = false;
    AccountRecord account_{};
    bool securedPrintLoaded_ = false;
    bool securedPrintDirty_ = false;
    SecuredPrintValues securedPrint_;
};

}  // namespace velmo
