#include "devinfo/module/AccountChecks.h"

#include "base/Trace.h"
#include "devinfo/bidi/DeviceControlPackets.h"
#include "devinfo/module/ModuleQueries.h"

namespace velmo {
namespace {

/// Without an answer: a request that the device or the module refused keeps what they said, which the user is told;
/// one that went without bringing an answer is `BadArgument`.
void NoteMissingAnswer(DeviceQueryStatus& status) {
    if (status.deviceError == 0 && status.code == DeviceQueryCode::NoAnswer) {
        status = {DeviceQueryCode::BadArgument, status.libraryResult, 0};
    }
}

/// The verdict word of a department's answer.
template <typename Answer>
std::optional<uint32_t> VerdictOf(const std::optional<Answer>& answer, DeviceQueryStatus& status) {
    if (!answer) {
        NoteMissingAnswer(status);
        return std::nullopt;
    }
    status = {DeviceQueryCode::Done, status.libraryResult, 0};
    return answer->verdict;
}

}  // namespace

std::optional<uint32_t> QueryDepartmentIdViaModule(const DeviceInfoConnection& connection, std::string_view userName,
                                                   DeviceQueryStatus& status) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 0, 0};
    if (!connection.isOpen() || userName.size() > kLongestDepartmentUserName) return std::nullopt;
    const auto request = BuildExecuteMethodRequest(ExecuteMethodId::DepartmentId, userName);
    if (!request) return std::nullopt;
    const auto reply = SendExecuteMethodViaModule(connection, quor::kDepartmentOfUser, *request, status);
    if (!reply || status.libraryResult < 1) return std::nullopt;

    DepartmentIdReply department;
    if (!reply->empty() &&
        ApplyExecuteMethodReply(ExecuteMethodId::DepartmentId, *request, *reply, {.department = &department})) {
        status = {DeviceQueryCode::Done, status.libraryResult, 0};
        trace.Result(true);
        return department.departmentId;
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
    return VerdictOf(answer, status);
}

}  // namespace velmo
