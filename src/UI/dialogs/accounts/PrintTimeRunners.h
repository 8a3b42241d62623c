#pragma once

// The dialogs that the start of a document runs. Each answers what its dialog ended with: IDOK (1) when the user
// confirmed, IDCANCEL (2) when he cancelled, -1 when it could not be shown. The caller's values change only on IDOK.

#include <cstdint>
#include <span>
#include <string_view>

#include "base/Flags.h"
#include "core/record/PdlSettingValues.h"

namespace velmo {

class DriverContext;
struct MailboxExchange;

int RunHoldQueueDialogForJob(DriverContext& context, Flags<HoldQueueFlag>& flags, std::span<wchar_t> name);

int RunMailboxDialogForJob(DriverContext& context, MailboxExchange& mailbox);

/// `mode` says when the stored values make asking needless.
int RunSecuredPrintDialogForJob(DriverContext& context, std::span<wchar_t> documentName, std::span<wchar_t> userName,
                                std::span<wchar_t> pin, uint16_t mode);

/// What the rendering side asks of the department: 0 the stored account, checked with the device unless it must be
/// entered; 2 the account given in `id` and `pin`, checked when both `check` and `deviceChecks` say so.
struct DepartmentRequest {
    uint8_t mode = 0;
    int8_t check = 0;
    int32_t deviceChecks = 0;
};

int RunDepartmentIdDialogForJob(DriverContext& context, std::span<wchar_t> id, std::span<wchar_t> pin,
                                DepartmentRequest request);

/// `keepPassword` 0 asks for the password whatever was stored.
int RunUserLoginDialogForJob(DriverContext& context, std::span<wchar_t> userName, std::span<wchar_t> password,
                             uint32_t keepPassword);

/// The confirmed name replaces `userName`.
int RunUserNameConfirmationForJob(DriverContext& context, std::span<wchar_t> userName);

}  // namespace velmo
