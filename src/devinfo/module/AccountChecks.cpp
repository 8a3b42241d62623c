#include "devinfo/module/AccountChecks.h"

#include <algorithm>
#include <array>

#include "base/Trace.h"
#include "devinfo/bidi/DeviceControlPackets.h"
#include "devinfo/module/ModuleQueries.h"
#include "devinfo/module/ModuleRequests.h"

namespace velmo {
namespace {

/// The verdict word of a department's answer. Without one, whatever the device or the module said, the check failed.
template <typename Answer>
std::optional<uint32_t> VerdictOf(const std::optional<Answer>& answer, DeviceQueryStatus& status) {
    status = {answer ? DeviceQueryCode::Done : DeviceQueryCode::BadArgument, status.libraryResult, 0};
    return answer ? std::optional(answer->verdict) : std::nullopt;
}

}  // namespace

std::optional<uint32_t> QueryDepartmentIdViaModule(const DeviceInfoConnection& connection, std::string_view userName,
                                                   DeviceQueryStatus& status) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 0, 0};
    if (!connection.isOpen() || userName.size() > kLongestDepartmentUserName) return std::nullopt;
    // The name goes in a 16-byte field, with its terminator.
    std::array<char, 16> field{};
    std::ranges::copy(userName, field.begin());
    const auto answers = connection.services().SendDeviceOperations(status, connection.module(), connection.device(),
                                                                    quor::BuildUserNumberOperations(field));
    // A negative status is the device's or the module's, and stays.
    const bool refused = status.code < DeviceQueryCode::Done || status.deviceError < 0;
    if (refused || status.libraryResult < 1 || answers.empty()) return std::nullopt;

    // The answer's payload holds the department's two numbers and a third of 16 bits.
    constexpr uint16_t kUserNumberPayload = 10;
    quor::UserNumberAnswer department;
    quor::UnpackOperationAnswers({.userNumber = &department}, {}, answers);
    if (answers.front() && LoadAt<uint16_t>(answers.front().root(), 16).value_or(0) >= kUserNumberPayload) {
        status = {DeviceQueryCode::Done, status.libraryResult, 0};
        trace.Result(true);
        return department.first;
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
