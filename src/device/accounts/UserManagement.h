#pragma once

// The parts of the device record that say who prints and how the device accounts for it.

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace velmo {

/// Exactly one of these bits is set.
enum class ManagementMode : uint32_t { Off = 0x1, Department = 0x2, User = 0x4 };

/// The switches are 0 or 1. Comments give the offset in the device record.
struct AccountOptions {
    wchar_t departmentId[16];  // 312
    wchar_t departmentPin[8];  // 344
    uint8_t reserved360[16];
    uint32_t departmentAllowPin;     // 376
    uint32_t departmentEntryNeeded;  // 380: 1 when the ID and PIN are asked for each job
    uint32_t departmentSkipMono;     // 384: black-and-white jobs are not accounted for
    uint32_t reserved388;
    uint32_t departmentAuthAtDevice;  // 392
    uint8_t reserved396[132];
    uint32_t userAllowPin;  // 528
    uint8_t reserved532[8];
    uint32_t userAuthAtDevice;  // 540
};

/// Clears the department ID and PIN of the user who is printing: they belong to that user alone, never to data that
/// every user of the printer can read.
inline void ForgetUserSecrets(AccountOptions& accounts) {
    std::ranges::fill(accounts.departmentId, L'\0');
    std::ranges::fill(accounts.departmentPin, L'\0');
}

enum class UserNameSource : uint8_t { LogonName = 0, ComputerName = 1, Entered = 2 };
enum class LogonNameForm : uint8_t { AccountName = 0, DisplayName = 1, PrincipalName = 2, ShortPrincipalName = 3 };
enum class DomainNameSource : uint8_t { Fixed = 0, Entered = 1 };

/// The administrator's defaults for the owner of a job. Comments give the offset in the device record.
struct UserDefaults {
    UserNameSource nameSource;  // 544
    uint8_t reserved545;
    wchar_t userName[129];                 // 546
    uint32_t prohibitNameChange;           // 804
    wchar_t securedPrintPin[8];            // 808
    uint32_t confirmSecuredPrint;          // 824
    uint32_t fixSecuredPrintConfirmation;  // 828
    LogonNameForm logonNameForm;           // 832
    DomainNameSource domainSource;         // 833
    wchar_t domainName[256];               // 834
    uint8_t reserved1346[2];
};

}  // namespace velmo
