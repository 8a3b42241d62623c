#pragma once

// The device's own control protocol: little-endian packets that begin with 0xBD, sent base64-encoded as the input of
// one schema path, several in one block, and answered in kind. Replies are matched to requests by their id.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "devinfo/DeviceInformationRecord.h"

namespace velmo {

/// The operations of the protocol that the driver uses.
enum class ExecuteMethodId : uint16_t {
    GrayCompensationDefault = 1001,
    FineLineExpression = 1002,
    JpegFormat = 1003,
    EnvelopeName = 2001,
    TrayName = 2002,
    Cassette1Name = 2003,
    Cassette6Name = 2008,
    DepartmentId = 3001,
};

/// Which operations one exchange carries.
enum class ExecuteMethodGroup : uint32_t {
    Configuration = 0,  // the capabilities and the tray names
    DepartmentId = 1,
    Capabilities = 2,
    TrayNames = 3,
};

/// The department of a user, as the device answers it.
struct DepartmentIdReply {
    uint32_t departmentId = 0;
    uint32_t second = 0;
    uint32_t third = 0;
};

/// Where the replies of an exchange go: the record for every group but the department's.
struct ExecuteMethodTarget {
    DeviceInformationRecord* record = nullptr;
    DepartmentIdReply* department = nullptr;
};

/// The operations of a group, in the order in which they are sent.
[[nodiscard]] std::span<const ExecuteMethodId> ExecuteMethodsOf(ExecuteMethodGroup group);

/// The request packet of an operation. `userName` (8-bit) is the argument of the department's, at most 255 bytes.
/// Nothing for an operation without a packet, or without its argument.
[[nodiscard]] std::optional<Bytes> BuildExecuteMethodRequest(ExecuteMethodId id, std::string_view userName = {});

/// The packets of a reply block that are whole: each begins with 0xBD, has a length and ends within the block. The walk
/// stops at the first that is not. `lengthOffset` is where a packet keeps its length.
[[nodiscard]] std::vector<ByteView> SplitPackets(ByteView block, size_t lengthOffset);

/// What an operation asks for by name, and the kind of value that it asks; nothing for the department's, which asks
/// for a user's.
struct NamedExecuteMethod {
    std::string_view name;
    uint16_t valueKind;
};
[[nodiscard]] std::optional<NamedExecuteMethod> NamedExecuteMethodOf(ExecuteMethodId id);

/// The record's block of a capability that the device tells by name; null for an operation of another kind.
CapabilityValueBlock* CapabilityBlockOf(ExecuteMethodId id, DeviceInformationRecord& record);
/// The record's field of a tray name, which keeps a terminator; empty for an operation of another kind.
std::span<char> TrayNameFieldOf(ExecuteMethodId id, DeviceInformationRecord& record);

/// Stores the reply of an operation, or clears its destination when there is none (`reply` empty). A department is
/// left as it was without a reply. False when the reply does not belong to the request or is too short.
bool ApplyExecuteMethodReply(ExecuteMethodId id, ByteView request, ByteView reply, const ExecuteMethodTarget& target);

/// The device answers the image type of at most this many form files in one exchange.
inline constexpr size_t kFormImageTypeChunk = 255;

/// The request for the image type of each form's file: 0xBD, the count, 1, 0, the handles, the attribute 11716 and a
/// zero word. `forms` holds 1 to `kFormImageTypeChunk` entries.
[[nodiscard]] Bytes BuildFormImageTypeRequest(std::span<const FormEntry> forms);

/// Gives each form whose file handle a reply packet names that packet's image type. False when the block is not a
/// reply or names none of the forms; the forms that no packet names keep their image type.
bool ApplyFormImageTypeReply(ByteView replies, std::span<FormEntry> forms);

}  // namespace velmo
