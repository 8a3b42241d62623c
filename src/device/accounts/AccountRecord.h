#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/Bytes.h"
#include "base/StoredFields.h"
#include "base/Text.h"

namespace velmo {

/// The printer's per-user key, and its value, that hold the account record.
inline constexpr ZStringView kAccountKey = L"AccountMngTBL";
inline constexpr ZStringView kAccountValue = L"DATA";

/// A numeric PIN, kept with its length so that leading zeros count.
struct [[gnu::packed]] PinValue {
    uint8_t digits;
    uint32_t value;
};

/// The PIN's digits; empty for no PIN, and nothing for one of more than seven digits.
[[nodiscard]] std::optional<std::wstring> FormatZeroPadded(PinValue pin);

/// The most characters of a login password, which are as many bytes as the device takes of it.
inline constexpr size_t kMostPasswordCharacters = 32;

/// The account that a user prints to on one printer. Stored as it stands, under the user's data protection.
/// "+N" is a field's byte offset. Texts come from storage and may lack their terminator.
struct AccountRecord {
    uint16_t size;
    uint16_t version;          // +2: 2 since the current form
    wchar_t departmentId[10];  // +4
    PinValue pin;              // +24
    uint8_t reserved29[3];
    uint16_t reserved32[2];
    uint32_t departmentEntryNeeded;  // +36: 1 when ID and PIN must be entered for each job
    uint32_t reserved40;
    uint8_t reserved44[4];
    uint32_t reserved48;
    uint32_t reserved52;
    wchar_t userName[129];      // +56
    wchar_t password[33];       // +314
    uint32_t loginEntryNeeded;  // +380: likewise for user name and password
    uint8_t reserved384[4];
    uint32_t reserved388;
    uint32_t reserved392;
};
static_assert(offsetof(AccountRecord, pin) == 24 && offsetof(AccountRecord, password) == 314);
static_assert(sizeof(AccountRecord) == 396);

/// The record's fields, by which two programs that write it at once keep each other's changes.
[[nodiscard]] std::span<const StoredField> AccountRecordFields();

/// The record from its plain bytes in the current or the earlier form; nothing for any other size.
[[nodiscard]] std::optional<AccountRecord> UpgradeAccountData(ByteView plain);

/// The current user's record under `keyPath`, a path that ends in kAccountKey. Nothing when there is none to be read.
[[nodiscard]] std::optional<AccountRecord> ReadStoredAccountRecord(ZStringView keyPath);

}  // namespace velmo
