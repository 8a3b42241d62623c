#pragma once

// The request blocks that the driver hands to the device-information module's asynchronous entries beside those of
// `QuorInterface.h` (entries 19 to 21), the payloads
// of its device operations, and the readers of the answers that are not attribute values. All of it crosses to the
// module: little-endian, pointers of 64 bits, unlisted bytes 0.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "devinfo/DeviceInformationRecord.h"
#include "devinfo/module/AnswerCopies.h"
#include "devinfo/module/QuorInterface.h"

namespace velmo::quor {

/// Entry 13: the attributes of one object.
struct ObjectAttributesRequest {
    PageHeader header;
    uint8_t reserved6[2]{};
    uint32_t objectId = 0;
    uint16_t attributeCount = 0;
    uint8_t reserved14[2]{};
    const uint16_t* attributes = nullptr;
    uint8_t reserved24[24]{};
};
static_assert(sizeof(ObjectAttributesRequest) == 48 && offsetof(ObjectAttributesRequest, objectId) == 8);
static_assert(offsetof(ObjectAttributesRequest, attributeCount) == 12);
static_assert(offsetof(ObjectAttributesRequest, attributes) == 16);

/// Entry 14: a device operation with its payload.
struct OperationRequest {
    uint32_t objectId = 0;
    uint16_t kind = 0;
    uint8_t reserved6[2]{};
    const std::byte* payload = nullptr;
    uint16_t length = 0;
    uint8_t reserved18[30]{};
};
static_assert(sizeof(OperationRequest) == 48 && offsetof(OperationRequest, payload) == 8);
static_assert(offsetof(OperationRequest, length) == 16);

/// Entry 15: up to four ids.
struct IdBatchRequest {
    uint16_t count = 0;
    uint8_t reserved2[6]{};
    const uint32_t* ids = nullptr;
    uint16_t firstParameter = 0;
    uint8_t reserved18[6]{};
    uint64_t secondParameter = 0;
    uint8_t reserved32[24]{};
};
static_assert(sizeof(IdBatchRequest) == 56 && offsetof(IdBatchRequest, ids) == 8);
static_assert(offsetof(IdBatchRequest, firstParameter) == 16 && offsetof(IdBatchRequest, secondParameter) == 24);

/// Entry 16: a paged list.
struct ListRequest {
    PageHeader header;
    uint8_t reserved6[2]{};
    uint32_t firstParameter = 0;
    uint8_t reserved12[4]{};
    uint16_t secondParameter = 0;
    uint16_t total = 0;
};
static_assert(sizeof(ListRequest) == 20 && offsetof(ListRequest, firstParameter) == 8);
static_assert(offsetof(ListRequest, secondParameter) == 16 && offsetof(ListRequest, total) == 18);

/// Entry 18: one item.
struct ItemRequest {
    PageHeader header;
    uint16_t item = 0;
    uint8_t reserved8[2]{};
};
static_assert(sizeof(ItemRequest) == 10 && offsetof(ItemRequest, item) == 6);

/// Entry 17: a department ID and its PIN, as numbers.
struct PlainCredentialRequest {
    uint32_t first = 0;
    uint32_t second = 0;
    uint64_t reserved8 = 0;
};
static_assert(sizeof(PlainCredentialRequest) == 16);

/// Entry 22: a number, or a name, with a salted digest of the secret.
struct CredentialRequest {
    uint8_t kind = 0;  // 1 a number, 2 a number with the digest of another, 3 a name with the digest of a text
    uint8_t reserved1[3]{};
    uint32_t number = 0;
    uint8_t nameLength = 0;
    uint8_t reserved9[7]{};
    const char* name = nullptr;
    uint8_t saltLength = 0;
    uint8_t reserved25[7]{};
    const std::byte* salt = nullptr;
    uint8_t digestLength = 0;
    uint8_t reserved41[7]{};
    const std::byte* digest = nullptr;
};
static_assert(sizeof(CredentialRequest) == 56 && offsetof(CredentialRequest, nameLength) == 8);
static_assert(offsetof(CredentialRequest, name) == 16 && offsetof(CredentialRequest, saltLength) == 24);
static_assert(offsetof(CredentialRequest, salt) == 32 && offsetof(CredentialRequest, digestLength) == 40);
static_assert(offsetof(CredentialRequest, digest) == 48);

// --- Device operations (entry 14)

/// What a device operation asks, by the mode of its payload.
enum class OperationMode : uint8_t { NumberedEntries = 1, TrayNames = 2, NamedValues = 3, UserNumber = 4, Named = 5 };

/// One operation, ready to send: the request points into `payload`, which must not move while it is in flight.
struct Operation {
    OperationRequest request;
    Bytes payload;
};

/// A code and its value, sent as ten numbered entries.
struct NumberedCode {
    uint32_t code;
    uint32_t value;
};

/// The operations of one mode, one per request, in order, as far as their payloads could be built. Where one could
/// not, `failure` is the operation's result: -1 or -2 as the mode says, for a name or text that is not terminated
/// within its field, is empty, or leaves no memory. The requests before it are still sent.
struct OperationBatch {
    std::vector<Operation> operations;
    std::optional<int32_t> failure;
};

OperationBatch BuildNumberedEntryOperations(std::span<const NumberedCode> codes);
OperationBatch BuildTrayNameOperations(std::span<const std::array<char, 260>> names);
OperationBatch BuildNamedValueOperations(const std::array<char, 260>& name,
                                         std::span<const std::array<char, 260>> values);
OperationBatch BuildUserNumberOperations(const std::array<char, 16>& text);
OperationBatch BuildNamedOperations(uint32_t count, uint8_t first, uint16_t second, const std::array<char, 260>& name);

/// A name/value row of a mode-3 answer.
struct NamedValueRow {
    std::array<char, 256> name{};
    std::array<char, 256> value{};
    uint32_t flag = 0;
};

/// What mode-4 and mode-5 answers tell.
struct UserNumberAnswer {
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t swapped = 0;
};
/// A mode-5 answer is a capability that the device answers by name.
using NamedAnswer = CapabilityValueBlock;

/// Where the answers of device operations go: the names of the trays and bins, and the numbered entries, into the
/// record; the rest to the caller.
struct OperationResults {
    DeviceInformationRecord* record = nullptr;
    std::vector<NamedValueRow>* rows = nullptr;
    UserNumberAnswer* userNumber = nullptr;
    NamedAnswer* named = nullptr;
};

/// Reads the copied entry-14 answers in order; `codes` are those of the mode-1 requests, one per answer.
void UnpackOperationAnswers(const OperationResults& results, std::span<const NumberedCode> codes,
                            std::span<const ModuleCopy> answers);

// --- Credentials (entries 17 and 22)

/// The three numbers of a credential answer; the last is the device's verdict.
struct CredentialVerdict {
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t verdict = 0;
};
CredentialVerdict UnpackPlainCredentialAnswer(const ModuleCopy& answer);
CredentialVerdict UnpackCredentialAnswer(const ModuleCopy& answer);

struct CredentialTextVerdict {
    uint32_t number = 0;
    std::array<char, 256> text{};
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t verdict = 0;
};
CredentialTextVerdict UnpackCredentialAnswerText(const ModuleCopy& answer);

/// The length of a user name as entry 22 sends it: up to its terminator within 256 bytes, else 255.
uint8_t CredentialNameLength(std::span<const char> name);

// --- Ids in batches (entry 15)

/// The batches of four ids (the last with the rest) that are sent while fewer than 101 were sent before.
std::vector<std::span<const uint32_t>> IdBatches(std::span<const uint32_t> ids);

// --- The single-attribute summary (entries 13 and 19)

/// What a single-attribute query keeps of its answer.
struct AttributeSummary {
    std::array<char, 64> modelName{};
    uint32_t pairFlag = 0;      // attribute 209 lists the pair (3, 1)
    uint32_t unitTypeFlag = 0;  // attribute 1016 has a unit of type 4
    std::array<CappedList<uint32_t, 8>, 3> byteLists;
};

/// Reads an entry-13 answer (`groups` false) or an entry-19 answer into the summary, as the module hands it over.
void TakeSummaryAnswer(AttributeSummary& summary, const void* answer, bool groups);

}  // namespace velmo::quor
