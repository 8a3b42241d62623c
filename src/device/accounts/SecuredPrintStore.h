#pragma once

// What the secured-print dialogs remember between jobs, for each user and printer: three switches and two pairs of a
// user name and a PIN, under the printer's per-user key "Secured". The PINs are kept under the user's data protection.
// Every function opens the key for the one value and keeps nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Printer.h"
#include "device/accounts/AccountRecord.h"

namespace velmo {

struct DeviceRecord;

/// The user name and PIN of secured print, as the dialogs and the device-information cache hand them round.
struct SecuredPrintBlock {
    /// Belongs to the secured-print pages; the store leaves it alone.
    wchar_t reserved[33];
    wchar_t pin[17];
    wchar_t userName[129];

    bool operator==(const SecuredPrintBlock&) const = default;
};
static_assert(sizeof(SecuredPrintBlock) == 358);

/// The printer that the values belong to.
struct SecuredPrintKey {
    const Printer& printer;
    std::wstring_view printerName;
};

/// "ConfirmUserName": whether the user is asked to confirm the name of each job. Empty when it was never stored.
[[nodiscard]] std::optional<uint32_t> GetConfirmUserNameFlag(const SecuredPrintKey& key);
bool SetConfirmUserNameFlag(const SecuredPrintKey& key, uint32_t value);

/// Whether the user's jobs confirm their user name: as the device fixes it, else as the user chose, else as the device
/// suggests. A pseudo handle has no user, and gets the suggestion.
[[nodiscard]] bool IsUserNameConfirmed(const SecuredPrintKey& key, const DeviceRecord& device);

/// "UseLastSetting": whether the print-time dialog starts from what was entered last.
[[nodiscard]] std::optional<uint32_t> GetUseLastSettingFlag(const SecuredPrintKey& key);
bool SetUseLastSettingFlag(const SecuredPrintKey& key, uint32_t value);

/// "ConfirmUserInfo": whether name and PIN are confirmed at each job. While it is off, what is entered at print time
/// also becomes the stored name and PIN. Any stored value but 1 reads as off.
[[nodiscard]] std::optional<bool> GetConfirmUserInfoFlag(const SecuredPrintKey& key);
bool SetConfirmUserInfoFlag(const SecuredPrintKey& key, bool value);

/// The stored name and PIN ("DATA") in a block that is otherwise empty. Empty when none can be read.
[[nodiscard]] std::optional<SecuredPrintBlock> ReadSecuredPrintDataValue(const SecuredPrintKey& key);
/// What was entered at the last print-time dialog ("LAST_DATA"), over the name and PIN of `block`. False, with the
/// block unchanged, when there is none to be read.
bool ReadLastSecuredPrintDataValue(const SecuredPrintKey& key, SecuredPrintBlock& block);

/// Store the block's name and PIN, protected. False, with the stored value unchanged, for a name without its
/// terminator or a failed write.
bool WriteSecuredPrintDataValue(const SecuredPrintKey& key, const SecuredPrintBlock& block);
bool WriteLastSecuredPrintDataValue(const SecuredPrintKey& key, const SecuredPrintBlock& block);

/// A PIN text of up to 16 characters. A longer one gives no PIN at all; one with a character that is no digit keeps
/// its length with the value 0xFFFFFFFF, which no dialog lets through.
[[nodiscard]] PinValue ParsePinText(std::wstring_view text);
/// The PIN with its leading zeros; empty for no PIN.
[[nodiscard]] std::wstring FormatPinText(PinValue pin);

}  // namespace velmo
