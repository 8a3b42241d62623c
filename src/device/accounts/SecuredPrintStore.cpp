#include "device/accounts/SecuredPrintStore.h"

#include "base/DataProtection.h"
#include "base/Registry.h"
#include "device/DeviceRecord.h"
#include "device/PdlRegistry.h"

namespace velmo {
namespace {

constexpr std::wstring_view kSecuredKey = L"Secured";
constexpr ZStringView kConfirmUserNameValue = L"ConfirmUserName";
constexpr ZStringView kUseLastSettingValue = L"UseLastSetting";
constexpr ZStringView kConfirmUserInfoValue = L"ConfirmUserInfo";
constexpr ZStringView kDataValue = L"DATA";
constexpr ZStringView kLastDataValue = L"LAST_DATA";

constexpr size_t kLongestPinText = 16;

/// One stored name and PIN, as every version of the driver reads it.
struct SecuredPrintRecord {
    uint16_t size;
    wchar_t userName[129];
    std::array<std::byte, sizeof(PinValue)> pin;
    uint8_t reserved[5];
};
static_assert(offsetof(SecuredPrintRecord, pin) == 260 && sizeof(SecuredPrintRecord) == 270);

/// Earlier drivers kept shorter names.
struct EarlierSecuredPrintRecord {
    uint16_t size;
    wchar_t userName[33];
    std::array<std::byte, sizeof(PinValue)> pin;
    uint8_t reserved[5];
};
static_assert(offsetof(EarlierSecuredPrintRecord, pin) == 68 && sizeof(EarlierSecuredPrintRecord) == 78);

std::optional<std::wstring> KeyPath(const SecuredPrintKey& key) {
    if (key.printerName.empty()) return std::nullopt;
    return BuildPrinterRegistryPath(key.printer, key.printerName, kSecuredKey);
}

/// Through the registry's read scope, so that a call or a sheet opens the key once for all of its values.
std::optional<Bytes> ReadStored(const SecuredPrintKey& key, ZStringView name) {
    const auto path = KeyPath(key);
    auto value = path ? ReadRegistryValue(HKEY_CURRENT_USER, *path, name) : std::nullopt;
    if (!value) return std::nullopt;
    return std::move(value->data);
}

RegistryKey OpenForWriting(const SecuredPrintKey& key) {
    const auto path = KeyPath(key);
    return path ? RegistryKey::Create(HKEY_CURRENT_USER, *path) : RegistryKey();
}

/// Only a value of four bytes counts.
std::optional<uint32_t> ReadFlag(const SecuredPrintKey& key, ZStringView name) {
    const auto stored = ReadStored(key, name);
    if (!stored || stored->size() != sizeof(uint32_t)) return std::nullopt;
    return LoadAt<uint32_t>(*stored);
}

bool WriteFlag(const SecuredPrintKey& key, ZStringView name, uint32_t value) {
    return OpenForWriting(key).WriteDword(name, value);
}

SecuredPrintRecord InCurrentForm(const EarlierSecuredPrintRecord& earlier) {
    SecuredPrintRecord record{.size = sizeof(SecuredPrintRecord)};
    std::ranges::copy(earlier.userName, record.userName);
    record.pin = earlier.pin;
    return record;
}

/// The plain record of a stored value. "DATA" was once written with other sizes, which are read as the start of a
/// record; "LAST_DATA" never was.
std::optional<SecuredPrintRecord> ReadRecord(const SecuredPrintKey& key, ZStringView name, bool anyPlainSize) {
    const auto stored = ReadStored(key, name);
    if (!stored) return std::nullopt;
    const bool plain = stored->size() <= sizeof(SecuredPrintRecord);
    const auto bytes = UnprotectStoredSecret(*stored, sizeof(SecuredPrintRecord));
    if (!bytes) return std::nullopt;

    if (bytes->size() == sizeof(EarlierSecuredPrintRecord)) {
        return LoadAt<EarlierSecuredPrintRecord>(*bytes).transform(InCurrentForm);
    }
    if (bytes->size() == sizeof(SecuredPrintRecord) || (plain && anyPlainSize)) {
        SecuredPrintRecord record{};
        CopyBytes(WritableBytesOf(record), *bytes);
        return record;
    }
    return std::nullopt;
}

/// False for a name without its terminator, which no driver writes.
bool FillBlock(const SecuredPrintRecord& record, SecuredPrintBlock& block) {
    const std::wstring_view name = FieldText(record.userName);
    if (name.size() == std::size(record.userName)) return false;
    SetFieldText(block.userName, name);
    const std::wstring pin = FormatPinText(LoadAt<PinValue>(record.pin).value_or(PinValue{}));
    if (!pin.empty()) SetFieldText(block.pin, pin);
    return true;
}

bool WriteRecord(const SecuredPrintKey& key, ZStringView name, const SecuredPrintBlock& block) {
    const std::wstring_view user = FieldText(block.userName);
    if (user.size() == std::size(block.userName)) return false;

    SecuredPrintRecord record{.size = sizeof(SecuredPrintRecord)};
    SetFieldText(record.userName, user);
    CopyBytes(record.pin, BytesOf(ParsePinText(FieldText(block.pin))));
    const auto secret = ProtectForCurrentUser(BytesOf(record));
    return secret && OpenForWriting(key).WriteBinary(name, *secret);
}

}  // namespace

std::optional<uint32_t> GetConfirmUserNameFlag(const SecuredPrintKey& key) {
    return ReadFlag(key, kConfirmUserNameValue);
}

bool SetConfirmUserNameFlag(const SecuredPrintKey& key, uint32_t value) {
    return WriteFlag(key, kConfirmUserNameValue, value);
}

bool IsUserNameConfirmed(const SecuredPrintKey& key, const DeviceRecord& device) {
    const bool suggested = device.functions.has(DeviceFunction::ConfirmUserName);
    if (key.printer.isPseudo() || device.functions.has(DeviceFunction::FixNameConfirmation)) return suggested;
    return GetConfirmUserNameFlag(key).transform([](uint32_t value) { return value != 0; }).value_or(suggested);
}

std::optional<uint32_t> GetUseLastSettingFlag(const SecuredPrintKey& key) {
    return ReadFlag(key, kUseLastSettingValue);
}

bool SetUseLastSettingFlag(const SecuredPrintKey& key, uint32_t value) {
    return WriteFlag(key, kUseLastSettingValue, value);
}

std::optional<bool> GetConfirmUserInfoFlag(const SecuredPrintKey& key) {
    return ReadFlag(key, kConfirmUserInfoValue).transform([](uint32_t value) { return value == 1; });
}

bool SetConfirmUserInfoFlag(const SecuredPrintKey& key, bool value) {
    return WriteFlag(key, kConfirmUserInfoValue, value ? 1 : 0);
}

std::optional<SecuredPrintBlock> ReadSecuredPrintDataValue(const SecuredPrintKey& key) {
    const auto record = ReadRecord(key, kDataValue, true);
    SecuredPrintBlock block{};
    if (!record || !FillBlock(*record, block)) return std::nullopt;
    return block;
}

bool ReadLastSecuredPrintDataValue(const SecuredPrintKey& key, SecuredPrintBlock& block) {
    const auto record = ReadRecord(key, kLastDataValue, false);
    SecuredPrintBlock filled = block;
    if (!record || !FillBlock(*record, filled)) return false;
    block = filled;
    return true;
}

bool WriteSecuredPrintDataValue(const SecuredPrintKey& key, const SecuredPrintBlock& block) {
    return WriteRecord(key, kDataValue, block);
}

bool WriteLastSecuredPrintDataValue(const SecuredPrintKey& key, const SecuredPrintBlock& block) {
    return WriteRecord(key, kLastDataValue, block);
}

PinValue ParsePinText(std::wstring_view text) {
    if (text.size() > kLongestPinText) return {};
    PinValue pin{.digits = static_cast<uint8_t>(text.size()), .value = 0};
    for (const wchar_t c : text) {
        if (c < L'0' || c > L'9') return {pin.digits, 0xFFFF'FFFF};
        pin.value = pin.value * 10 + static_cast<uint32_t>(c - L'0');
    }
    return pin;
}

std::wstring FormatPinText(PinValue pin) {
    if (pin.digits == 0) return {};
    std::wstring text = Format(L"%ld", static_cast<long>(static_cast<int32_t>(pin.value)));
    if (text.size() < pin.digits) text.insert(0, pin.digits - text.size(), L'0');
    return text.substr(0, kLongestPinText);
}

}  // namespace velmo
