#pragma once

// What callers exchange about who prints, and where a stored job goes.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace velmo {

struct RetrievalResult;

struct DepartmentLogin {
    wchar_t departmentId[16];
    wchar_t pin[16];
};

/// The value of SdkFunctionId::DepartmentIdManagement. The login is only read, never set.
struct DepartmentManagementValue {
    uint16_t managementOn;
    uint16_t pinCheck;
    uint32_t reserved;
    DepartmentLogin login;
};
static_assert(sizeof(DepartmentManagementValue) == 72);

/// The value of SdkFunctionId::JobDepartmentId.
struct JobDepartmentValue {
    uint16_t useMode;  // an AccountUse
    uint16_t confirm;
    DepartmentLogin login;
};
static_assert(sizeof(JobDepartmentValue) == 68);

/// The value of SdkFunctionId::VerifyAccount.
struct VerifyAccountValue {
    enum class Reason : uint32_t {
        Malformed = 1,
        IdNotNumeric = 2,       // the device looks departments up by number only
        DepartmentLocked = 5,   // the device keeps the department from printing
        LookupUnsupported = 6,  // and the ID is not a number to look up by
        Refused = 9,            // the ID or the PIN is wrong
        NoAnswer = 10,
        NumberUnsupported = 12,
        NotConnected = 13,
        OutOfMemory = 14,
        DeviceRefused = 15,
        DeviceBusy = 16,
    };

    DepartmentLogin login;
    Reason reason;  // written only when the check fails
};
static_assert(sizeof(VerifyAccountValue) == 68);

/// The value of SdkFunctionId::SecuredPrintUser and, with room for 256 characters, of SecuredPrintUserLong.
template <size_t NameCapacity = 64>
struct SecuredPrintUserValue {
    uint16_t nameGiven;   // 0 for the default user
    uint16_t nameSource;  // 0 to 2
    wchar_t userName[NameCapacity];
    wchar_t pin[16];
};
static_assert(sizeof(SecuredPrintUserValue<>) == 164 && sizeof(SecuredPrintUserValue<256>) == 548);

/// The value of SdkFunctionId::DomainName.
struct DomainNameValue {
    enum class Source : uint32_t { Fixed = 1, Entered = 2 };

    Source source;
    wchar_t name[256];
    uint32_t reserved;
};
static_assert(sizeof(DomainNameValue) == 520);

/// The value of SdkFunctionId::UserNameLimits.
struct NameLimitsValue {
    uint32_t userNameBytes;
    uint32_t domainNameBytes;
    uint32_t unicode;
};

/// The value of SdkFunctionId::JobMailbox.
struct JobMailboxValue {
    uint32_t usesDocumentName;  // 1 in place of a name
    wchar_t name[32];
    uint32_t number;
};
static_assert(sizeof(JobMailboxValue) == 72);

/// The value of SdkFunctionId::MailboxNames, and an entry of its list.
struct MailboxNameValue {
    uint32_t number;
    wchar_t name[32];
};
static_assert(sizeof(MailboxNameValue) == 68);

/// Why the device-information module could not look a department up, from its status and the device's answer: the
/// status decides when it tells a failure. `numericId` tells whether the department's ID is a number.
std::optional<VerifyAccountValue::Reason> ReasonOfLookup(const RetrievalResult& result, bool numericId);

}  // namespace velmo
