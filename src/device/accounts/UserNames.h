#pragma once

// The names that jobs and accounts carry. The administrator may impose a job owner for the machine; otherwise the
// names are the logged-on user's. Inside the spooler the code runs as "SYSTEM", so the interactive user is found
// from the system's logon records.

#include <optional>
#include <string>
#include <string_view>

#include "base/Printer.h"

namespace velmo {

struct DeviceRecord;
struct UserDefaults;

/// The longest name or domain, in characters, that the logon and job-owner records are taken with.
inline constexpr size_t kLongestOwnerName = 255;

/// Each at most `kLongestOwnerName` characters, except where a function says otherwise.
struct OwnerName {
    std::wstring owner;
    std::wstring domain;
};

/// The owner that the machine's job-owner key names, with a domain; empty when it names none.
[[nodiscard]] std::optional<OwnerName> GetJobOwnerName(const DeviceRecord& device);
/// Under a location such as "HKEY_LOCAL_MACHINE\SOFTWARE\Owner": its texts "Owner" and "Domain".
[[nodiscard]] std::optional<OwnerName> ReadJobOwnerFromRegistryPath(std::wstring_view location);
/// A file tagged "DOJC" with two names of 64 UTF-16 units.
[[nodiscard]] std::optional<OwnerName> ReadJobOwnerFile(ZStringView path);

/// The domain that the device is told: the administrator's, or the user's logon domain unless that is this machine.
[[nodiscard]] std::wstring GetLogonDomainName(const DeviceRecord& device);

/// The domain of the calling user; inside the spooler, that of the interactive user.
[[nodiscard]] std::wstring GetJobDomainName(const DeviceRecord& device);

/// The user who last logged on interactively, from the logon records; "Unknown User" when they name nobody.
[[nodiscard]] OwnerName GetInteractiveUserName();
/// The same names as the logon records hold them, not cut to the length that `OwnerName` promises.
[[nodiscard]] OwnerName ReadInteractiveUserName();

/// The user's name in the form the device asks for; none when it asks for none or the account has no name in it.
[[nodiscard]] std::optional<std::wstring> GetFormattedUserName(const DeviceRecord& device);

/// The account that the calling thread runs as; empty when the system cannot tell. A read scope asks the system once:
/// the spooler's threads take on the accounts of the programs that call them, so it is kept no longer.
[[nodiscard]] std::wstring GetThreadUserName();

/// The calling user's account name, with "SYSTEM" replaced by the interactive user.
[[nodiscard]] std::wstring GetLogonUserName();

/// "DOMAIN\user" of the calling user; empty when it cannot be told.
[[nodiscard]] std::wstring GetSamCompatibleUserName();

[[nodiscard]] std::wstring GetThisComputerName();

/// A document title without the prefix that some applications put before the file name.
[[nodiscard]] std::wstring_view StripDocumentTitlePrefix(std::wstring_view title);

[[nodiscard]] bool IsUsbPortName(std::wstring_view port);
/// False for "." and for this computer's own name.
[[nodiscard]] bool IsOtherMachineName(std::wstring_view name);

/// The name and PIN that the account and secured-print dialogs offer.
struct DefaultAccountUser {
    std::wstring name;
    std::wstring pin;
    /// The name is the administrator's choice, which the user cannot change.
    bool imposed = false;
};

/// Worked out from the user's stored secured-print name (or `given` in its place), the job owner and the
/// administrator's owner settings. Empty for a given name of more than 128 characters.
[[nodiscard]] std::optional<DefaultAccountUser> GetDefaultAccountUserName(
    const Printer& printer, std::wstring_view printerName, const DeviceRecord& device,
    std::optional<std::wstring_view> given = std::nullopt);

/// The name that the administrator's owner settings choose: this computer's, the entered one, or the user's own
/// account, with "SYSTEM" replaced by the interactive user.
[[nodiscard]] std::wstring GetOwnerSettingsUserName(const UserDefaults& defaults);

/// The name that a job carries as its user.
[[nodiscard]] std::wstring GetJobUserName(const Printer& printer, std::wstring_view printerName,
                                          const DeviceRecord& device);

}  // namespace velmo
