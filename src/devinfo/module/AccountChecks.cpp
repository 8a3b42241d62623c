#include "devinfo/module/AccountChecks.h"

#include "base/Trace.h"
#include "devinfo/bidi/DeviceControlPackets.h"

namespace velmo {
namespace {

/// Where a reply packet of the control protocol keeps its length.
constexpr size_t kReplyLengthOffset = 4;

/// The verdict word of a department's answer; none and `BadArgument` without an answer.
std::optional<uint32_t> VerdictOf(const std::optional<quor::VerifyAnswer>& answer, DeviceQueryStatus& status) {
    if (!answer) {
        status = {DeviceQueryCode::BadArgument, status.libraryResult, 0};
        return std::nullopt;
    }
    status = {DeviceQueryCode::Done, status.libraryResult, 0};
    return answer->words[2];
}

}  // namespace

std::optional<uint32_t> QueryDepartmentIdViaModule(const DeviceInfoConnection& connection, std::string_view userName,
                                                   DeviceQueryStatus& status) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 0, 0};
    if (!connection.isOpen() || userName.size() > kLongestDepartmentUserName) return std::nullopt;
    const auto request = BuildExecuteMethodRequest(ExecuteMethodId::DepartmentId, userName);
    if (!request) return std::nullopt;
    const auto replies = connection.services().SendDeviceControl(status, connection.module(), connection.device(),
                                                                 quor::kDepartmentOfUser, *request);
    if (!replies || status.libraryResult < 1) return std::nullopt;

    DepartmentIdReply department;
    const auto requestId = LoadAt<uint16_t>(*request, 2);
    for (const ByteView packet : SplitPackets(*replies, kReplyLengthOffset)) {
        if (LoadAt<uint16_t>(packet, 2) != requestId) continue;
        if (ApplyExecuteMethodReply(ExecuteMethodId::DepartmentId, *request, packet, {.department = &department})) {
            status = {DeviceQueryCode::Done, status.libraryResult, 0};
            trace.Result(true);
            return department.departmentId;
        }
    }
    status = {DeviceQueryCode::BadArgument, status.libraryResult, 0};
    return std::nullopt;
}

std::optional<uint32_t> CheckDepartmentIdPinViaModule(const DeviceInfoConnection& connection, uint32_t departmentId,
                                                      uint32_t pin, DeviceQueryStatus& status) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 0, 0};
    if (!connection.isOpen()) return std::nullopt;
    const auto answer = connection.services().VerifyDepartmentIdPin(status, connection.module(), connection.device(),
                                                                    departmentId, pin);
    return VerdictOf(answer, status);
}

std::optional<uint32_t> CheckDepartmentIdPinSecureViaModule(const DeviceInfoConnection& connection,
                                                            quor::VerifyForm form, uint32_t departmentId, uint32_t pin,
                                                            DeviceQueryStatus& status) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 0, 0};
    if (!connection.isOpen()) return std::nullopt;
    const auto answer = connection.services().VerifyDepartmentIdPinDigest(status, connection.module(),
                                                                          connection.device(), form, departmentId, pin);
    // Without SHA-256 the device is asked as it was before it took digests.
    if (!answer && status.code == DeviceQueryCode::NoSha256) {
        return CheckDepartmentIdPinViaModule(connection, departmentId, pin, status);
    }
    return VerdictOf(answer, status);
}

std::optional<uint32_t> CheckUserPasswordViaModule(const DeviceInfoConnection& connection, std::string_view userName,
                                                   std::string_view password, DeviceQueryStatus& status) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 0, 0};
    if (!connection.isOpen()) return std::nullopt;
    const auto answer = connection.services().VerifyUserPasswordDigest(status, connection.module(), connection.device(),
                                                                       userName, password);
    if (!answer) {
        status = {DeviceQueryCode::BadArgument, status.libraryResult, 0};
        return std::nullopt;
    }
    status = {DeviceQueryCode::Done, status.libraryResult, 0};
    return answer->words[2];
}

}  // namespace velmo
