#include "device/accounts/AccountRecord.h"

#include <algorithm>
#include <array>

#include "base/DataProtection.h"
#include "base/Registry.h"

namespace velmo {
namespace {

constexpr size_t kLongestPin = 7;

/// The earlier form differs from the user name on, which was shorter.
struct EarlierAccountRecord {
    std::byte start[offsetof(AccountRecord, userName)];
    wchar_t userName[33];
    wchar_t password[33];
    uint32_t loginEntryNeeded;
    uint8_t reserved192[4];
    uint32_t reserved196;
    uint32_t reserved200;
};
static_assert(sizeof(EarlierAccountRecord) == 204);

AccountRecord InCurrentForm(const EarlierAccountRecord& earlier) {
    AccountRecord record{};
    CopyBytes(WritableBytesOf(record), earlier.start);
    record.size = sizeof(record);
    record.reserved32[1] = 0;
    std::ranges::fill(std::span(record.reserved44).subspan(1), 0);
    std::ranges::copy(earlier.userName, record.userName);
    std::ranges::copy(earlier.password, record.password);
    record.loginEntryNeeded = earlier.loginEntryNeeded;
    record.reserved384[0] = earlier.reserved192[0];
    record.reserved388 = earlier.reserved196;
    record.reserved392 = earlier.reserved200;
    return record;
}

}  // namespace

std::optional<std::wstring> FormatZeroPadded(PinValue pin) {
    if (pin.digits == 0) return std::wstring();
    std::wstring text = Format(L"%0*lu", int{pin.digits}, static_cast<unsigned long>(pin.value));
    if (text.size() > kLongestPin) return std::nullopt;
    return text;
}

std::span<const StoredField> AccountRecordFields() {
    // Reserved bytes are left out: each run of them counts as one field.
    static constexpr auto kFields = std::to_array<StoredField>({
        STORED_FIELD(AccountRecord, size),
        STORED_FIELD(AccountRecord, version),
        STORED_FIELD(AccountRecord, departmentId),
        STORED_FIELD(AccountRecord, pin),
        STORED_FIELD(AccountRecord, departmentEntryNeeded),
        STORED_FIELD(AccountRecord, userName),
        STORED_FIELD(AccountRecord, password),
        STORED_FIELD(AccountRecord, loginEntryNeeded),
    });
    static_assert(AreInOrder(kFields));
    return kFields;
}

std::optional<AccountRecord> UpgradeAccountData(ByteView plain) {
    if (plain.size() == sizeof(AccountRecord)) return LoadAt<AccountRecord>(plain);
    if (plain.size() == sizeof(EarlierAccountRecord))
        return LoadAt<EarlierAccountRecord>(plain).transform(InCurrentForm);
    return std::nullopt;
}

std::optional<AccountRecord> ReadStoredAccountRecord(ZStringView keyPath) {
    // A merge reads it for each record that it settles.
    const auto stored = ReadRegistryValue(HKEY_CURRENT_USER, keyPath, kAccountValue);
    const auto plain = stored ? UnprotectStoredSecret(stored->data, sizeof(AccountRecord)) : std::nullopt;
    return plain ? UpgradeAccountData(*plain) : std::nullopt;
}

}  // namespace velmo
