#pragma once

// The checks of accounts that the device makes through the device-information module, on an open connection. Each
// answers the device's value, or nothing; the status then says why. A verification without the device's answer, refused
// or missing, is `BadArgument`; a department lookup keeps what the device or the module said when they refused.

#include <cstdint>
#include <optional>
#include <string_view>

#include "devinfo/module/DeviceInfoConnection.h"

namespace velmo {

/// The longest user name, in bytes, whose department the device is asked for.
inline constexpr size_t kLongestDepartmentUserName = 15;

/// The department ID that the device gives the user name (8-bit). A longer name than the device takes is not sent.
std::optional<uint32_t> QueryDepartmentIdViaModule(const DeviceInfoConnection& connection, std::string_view userName,
                                                   DeviceQueryStatus& status);

/// The device's verdict on a department ID and its PIN sent as numbers: 1 when it accepts them.
std::optional<uint32_t> CheckDepartmentIdPinViaModule(const DeviceInfoConnection& connection, uint32_t departmentId,
                                                      uint32_t pin, DeviceQueryStatus& status);

/// The same with the PIN sent as a salted digest (or the department ID alone, by `form`). Where the platform cannot
/// make the digest, the numbers are sent as they are.
std::optional<uint32_t> CheckDepartmentIdPinSecureViaModule(const DeviceInfoConnection& connection,
                                                            quor::VerifyForm form, uint32_t departmentId, uint32_t pin,
                                                            DeviceQueryStatus& status);

/// The device's verdict on a user name and password (both UTF-8), the password sent as a salted digest.
std::optional<uint32_t> CheckUserPasswordViaModule(const DeviceInfoConnection& connection, std::string_view userName,
                                                   std::string_view password, DeviceQueryStatus& status);

}  // namespace velmo
