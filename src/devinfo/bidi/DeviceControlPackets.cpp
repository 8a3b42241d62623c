#include "devinfo/bidi/DeviceControlPackets.h"

#include <algorithm>

namespace velmo {
namespace {

constexpr std::byte kMagic{0xBD};

/// How the device files an operation: a word and a value that its reply repeats.
struct Operation {
    uint16_t word = 0;
    uint32_t value = 0;
};

constexpr Operation kCapabilityOperation{0x0090, 601};
constexpr Operation kTrayNameOperation{0x2010, 0x01910000};
constexpr Operation kDepartmentOperation{0x3A01, 101};

struct ExecuteMethodRow {
    ExecuteMethodId id;
    std::string_view name;  // what is asked for; the department's asks for the user's
    Operation operation;
    uint16_t valueKind;
};

constexpr ExecuteMethodRow kExecuteMethods[] = {
    {ExecuteMethodId::GrayCompensationDefault, "GRAY_COMPENSATION_DEFAULT", kCapabilityOperation, 3},
    {ExecuteMethodId::FineLineExpression, "FINE_LINE_EXPRESSION_CAPABILITY", kCapabilityOperation, 0x83},
    {ExecuteMethodId::JpegFormat, "WJPEG_Format", kCapabilityOperation, 3},
    {ExecuteMethodId::EnvelopeName, "ENVELOPE-NAME", kTrayNameOperation, 0},
    {ExecuteMethodId::TrayName, "TRAY-NAME", kTrayNameOperation, 0},
    {ExecuteMethodId{2003}, "CASSETTE1-NAME", kTrayNameOperation, 0},
    {ExecuteMethodId{2004}, "CASSETTE2-NAME", kTrayNameOperation, 0},
    {ExecuteMethodId{2005}, "CASSETTE3-NAME", kTrayNameOperation, 0},
    {ExecuteMethodId{2006}, "CASSETTE4-NAME", kTrayNameOperation, 0},
    {ExecuteMethodId{2007}, "CASSETTE5-NAME", kTrayNameOperation, 0},
    {ExecuteMethodId{2008}, "CASSETTE6-NAME", kTrayNameOperation, 0},
    {ExecuteMethodId::DepartmentId, {}, kDepartmentOperation, 0},
};

const ExecuteMethodRow* FindRow(ExecuteMethodId id) {
    const auto* row = std::ranges::find(kExecuteMethods, id, &ExecuteMethodRow::id);
    return row == std::end(kExecuteMethods) ? nullptr : row;
}

constexpr ExecuteMethodId kConfigurationMethods[] = {
    ExecuteMethodId::GrayCompensationDefault,
    ExecuteMethodId::FineLineExpression,
    ExecuteMethodId::JpegFormat,
    ExecuteMethodId::EnvelopeName,
    ExecuteMethodId::TrayName,
    ExecuteMethodId{2003},
    ExecuteMethodId{2004},
    ExecuteMethodId{2005},
    ExecuteMethodId{2006},
    ExecuteMethodId{2007},
    ExecuteMethodId{2008},
};
constexpr ExecuteMethodId kDepartmentMethods[] = {ExecuteMethodId::DepartmentId};

/// The checks that every reply passes: it is a reply to `request`, under the same operation, with a payload.
bool IsReplyTo(ByteView request, ByteView reply) {
    const auto word = LoadAt<uint16_t>(reply, 6);
    const auto value = LoadAt<uint32_t>(reply, 8);
    const auto payload = LoadAt<uint16_t>(reply, 12);
    return !reply.empty() && reply[0] == kMagic && LoadAt<uint16_t>(reply, 2) == LoadAt<uint16_t>(request, 2) && word &&
           word == LoadAt<uint16_t>(request, 6) && value && value == LoadAt<uint32_t>(request, 8) &&
           payload.value_or(0) != 0;
}

/// The name and the value of a capability or tray-name reply, when they lie inside it.
struct NamedReply {
    uint8_t status = 0;
    uint16_t valueKind = 0;
    uint8_t firstFlag = 0;
    uint8_t secondFlag = 0;
    ByteView name;
    ByteView value;
};

constexpr size_t kNamedReplyHeader = 28;

/// False for a reply that is too short for what it says it holds.
std::optional<NamedReply> ReadNamedReply(ByteView reply) {
    const auto payload = LoadAt<uint16_t>(reply, 12).value_or(0);
    const auto nameLength = LoadAt<uint8_t>(reply, 18).value_or(0);
    const auto valueLength = LoadAt<uint8_t>(reply, 24).value_or(0);
    const auto name = Slice(reply, kNamedReplyHeader, nameLength);
    const auto value = Slice(reply, kNamedReplyHeader + nameLength + 1, valueLength);
    if (payload < nameLength + valueLength + 18 || !name || !value) return std::nullopt;
    return NamedReply{.status = LoadAt<uint8_t>(reply, 14).value_or(0),
                      .valueKind = LoadAt<uint16_t>(reply, 16).value_or(0),
                      .firstFlag = LoadAt<uint8_t>(reply, 22).value_or(0),
                      .secondFlag = LoadAt<uint8_t>(reply, 23).value_or(0),
                      .name = *name,
                      .value = *value};
}

void CopyInto(std::span<char> field, ByteView bytes, size_t limit) {
    std::ranges::fill(field, '\0');
    CopyBytes(std::as_writable_bytes(field.first(std::min(limit, field.size()))), bytes);
}

/// The department's three numbers fill the first bytes of the payload.
constexpr size_t kDepartmentPayload = 10;

bool ApplyDepartmentReply(ByteView request, ByteView reply, DepartmentIdReply& department) {
    if (reply.empty()) return true;
    const auto id = LoadAt<uint32_t>(reply, 14);
    const auto second = LoadAt<uint32_t>(reply, 18);
    const auto third = LoadAt<uint16_t>(reply, 22);
    if (!IsReplyTo(request, reply) || !id || !second || !third) return false;
    if (LoadAt<uint16_t>(reply, 12).value_or(0) < kDepartmentPayload) return false;
    department = {*id, *second, *third};
    return true;
}

}  // namespace

std::span<const ExecuteMethodId> ExecuteMethodsOf(ExecuteMethodGroup group) {
    const std::span<const ExecuteMethodId> configuration(kConfigurationMethods);
    switch (group) {
    case ExecuteMethodGroup::DepartmentId: return kDepartmentMethods;
    case ExecuteMethodGroup::Capabilities: return configuration.first(3);
    case ExecuteMethodGroup::TrayNames: return configuration.subspan(3);
    default: return configuration;
    }
}

std::optional<Bytes> BuildExecuteMethodRequest(ExecuteMethodId id, std::string_view userName) {
    const ExecuteMethodRow* row = FindRow(id);
    if (row == nullptr) return std::nullopt;
    const bool department = id == ExecuteMethodId::DepartmentId;
    const std::string_view name = department ? userName : row->name;
    if ((department && name.empty()) || name.size() > 255) return std::nullopt;

    Bytes packet(name.size() + 29);
    MutableByteView bytes(packet);
    StoreAt(bytes, 0, kMagic);
    StoreAt(bytes, 2, static_cast<uint16_t>(id));
    StoreAt(bytes, 4, static_cast<uint16_t>(packet.size()));
    StoreAt(bytes, 6, row->operation.word);
    StoreAt(bytes, 8, row->operation.value);
    StoreAt(bytes, 12, static_cast<uint16_t>(name.size() + 13));
    if (department) {
        StoreAt(bytes, 24, static_cast<uint8_t>(name.size()));
    } else {
        StoreAt(bytes, 14, uint8_t{1});
        StoreAt(bytes, 16, row->valueKind);
        StoreAt(bytes, 18, static_cast<uint8_t>(name.size()));
    }
    CopyBytes(bytes.subspan(26), std::as_bytes(std::span(name)));
    return packet;
}

std::vector<ByteView> SplitPackets(ByteView block, size_t lengthOffset) {
    std::vector<ByteView> packets;
    while (!block.empty() && block[0] == kMagic) {
        const auto length = LoadAt<uint16_t>(block, lengthOffset).value_or(0);
        if (length == 0 || length > block.size()) break;
        packets.push_back(block.first(length));
        block = block.subspan(length);
    }
    return packets;
}

std::optional<NamedExecuteMethod> NamedExecuteMethodOf(ExecuteMethodId id) {
    const ExecuteMethodRow* row = FindRow(id);
    if (row == nullptr || id == ExecuteMethodId::DepartmentId) return std::nullopt;
    return NamedExecuteMethod{row->name, row->valueKind};
}

CapabilityValueBlock* CapabilityBlockOf(ExecuteMethodId id, DeviceInformationRecord& record) {
    switch (id) {
    case ExecuteMethodId::GrayCompensationDefault: return &record.grayCompensation;
    case ExecuteMethodId::FineLineExpression: return &record.fineLineExpression;
    case ExecuteMethodId::JpegFormat: return &record.jpegFormat;
    default: return nullptr;
    }
}

std::span<char> TrayNameFieldOf(ExecuteMethodId id, DeviceInformationRecord& record) {
    if (id == ExecuteMethodId::EnvelopeName) return record.envelopeName;
    const auto index = static_cast<size_t>(id) - static_cast<size_t>(ExecuteMethodId::TrayName);
    if (index < record.trayNames.size()) return record.trayNames[index];
    return {};
}

bool ApplyExecuteMethodReply(ExecuteMethodId id, ByteView request, ByteView reply, const ExecuteMethodTarget& target) {
    if (id == ExecuteMethodId::DepartmentId) {
        return target.department != nullptr && ApplyDepartmentReply(request, reply, *target.department);
    }
    if (target.record == nullptr) return false;
    CapabilityValueBlock* capability = CapabilityBlockOf(id, *target.record);
    const std::span<char> trayName = capability ? std::span<char>() : TrayNameFieldOf(id, *target.record);
    if (capability == nullptr && trayName.empty()) return false;
    if (capability) *capability = {};
    std::ranges::fill(trayName, '\0');
    if (reply.empty()) return true;

    const auto named = IsReplyTo(request, reply) ? ReadNamedReply(reply) : std::nullopt;
    if (!named) return false;
    if (capability) {
        capability->status = named->status;
        capability->valueKind = named->valueKind;
        capability->firstFlag = named->firstFlag;
        capability->secondFlag = named->secondFlag;
        CopyInto(capability->name, named->name, capability->name.size() - 1);
        CopyInto(capability->value, named->value, capability->value.size() - 1);
    } else {
        CopyInto(trayName, named->value, trayName.size() - 1);
    }
    return true;
}

namespace {

constexpr uint32_t kImageTypeAttribute = 11716;

/// A reply of the image type: 0xBD, u16 length at 2, u32 file handle at 4, u16 attribute at 8, u8 value at 12.
constexpr size_t kImageTypeReplySize = 13;

}  // namespace

Bytes BuildFormImageTypeRequest(std::span<const FormEntry> forms) {
    Bytes request;
    Append(request, kMagic);
    Append(request, static_cast<uint8_t>(forms.size()));
    Append(request, uint8_t{1});
    Append(request, uint8_t{0});
    for (const FormEntry& form : forms) Append(request, form.fileHandle);
    Append(request, kImageTypeAttribute);
    Append(request, uint32_t{0});
    return request;
}

bool ApplyFormImageTypeReply(ByteView replies, std::span<FormEntry> forms) {
    if (replies.empty() || replies[0] != kMagic || LoadAt<uint16_t>(replies, 2).value_or(0) > replies.size()) {
        return false;
    }
    bool matched = false;
    for (const ByteView packet : SplitPackets(replies, 2)) {
        if (packet.size() < kImageTypeReplySize || LoadAt<uint16_t>(packet, 8) != kImageTypeAttribute) continue;
        const auto handle = LoadAt<uint32_t>(packet, 4);
        for (FormEntry& form : forms) {
            if (form.fileHandle != handle) continue;
            form.imageType = static_cast<uint8_t>(packet[12]);
            matched = true;
        }
    }
    return matched;
}

}  // namespace velmo
