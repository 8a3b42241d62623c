#include "devinfo/module/ModuleRequests.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace velmo::quor {
namespace {

constexpr uint32_t kNumberedEntriesObject = 601;
constexpr uint16_t kNumberedEntriesKind = 0x2014;
constexpr uint32_t kTrayNamesObject = 0x1910000;
constexpr uint16_t kTrayNamesKind = 0x2010;
constexpr uint32_t kNamedValuesObject = 0;
constexpr uint16_t kNamedValuesKind = 0x3110;
constexpr uint32_t kUserNumberObject = 101;
constexpr uint16_t kUserNumberKind = 0x3A01;
constexpr uint32_t kNamedObject = 601;
constexpr uint16_t kNamedKind = 144;

/// The text of a field up to its terminator; nothing when the field holds none.
std::optional<std::string_view> TerminatedText(std::span<const char> field) {
    const auto end = std::ranges::find(field, '\0');
    if (end == field.end()) return std::nullopt;
    return std::string_view(field.data(), static_cast<size_t>(end - field.begin()));
}

Operation MakeOperation(uint32_t objectId, uint16_t kind, Bytes payload, bool counted = true) {
    Operation operation{.request = {.objectId = objectId, .kind = kind}, .payload = std::move(payload)};
    operation.request.payload = operation.payload.data();
    operation.request.length = counted ? static_cast<uint16_t>(operation.payload.size()) : 0;
    return operation;
}

/// The batch ends at the request whose payload could not be built; those before it are kept.
OperationBatch Failed(OperationBatch batch, int32_t result) {
    batch.failure = result;
    return batch;
}

void AppendText(Bytes& bytes, std::string_view text) {
    AppendBytes(bytes, std::as_bytes(std::span(text)));
}

/// Reads the copied answer: its object, kind and data.
struct OperationAnswer {
    uint32_t objectId;
    uint16_t kind;
    const std::byte* data;
    uint16_t length;
};
OperationAnswer ReadOperationAnswer(const ModuleCopy& copy) {
    const ByteView root = copy.root();
    const std::byte* data = nullptr;
    std::memcpy(static_cast<void*>(&data), root.data() + 8, sizeof(data));
    return {LoadAt<uint32_t>(root, 0).value_or(0), LoadAt<uint16_t>(root, 4).value_or(0), data,
            LoadAt<uint16_t>(root, 16).value_or(0)};
}

void PutText(std::span<char> field, std::string_view text) {
    std::ranges::fill(field, '\0');
    if (!field.empty()) std::memcpy(field.data(), text.data(), std::min(text.size(), field.size() - 1));
}

/// The tray or bin name of one answer, into the field of its key.
void StoreTrayBinName(DeviceInformationRecord& record, ByteView payload) {
    ByteReader reader(payload);
    reader.Skip(2);
    const uint8_t keyLength = reader.Read<uint8_t>();
    const std::string_view key = AsChars(reader.Take(keyLength));
    reader.Skip(2);
    const uint8_t valueLength = reader.Read<uint8_t>();
    const std::string_view value = AsChars(reader.Take(valueLength));
    if (!reader.ok() || keyLength >= 32 || valueLength < 1 || valueLength > 32) return;
    std::span<char> field;
    if (key == "TRAY-NAME") field = record.trayNames[0];
    if (key == "ENVELOPE-NAME") field = record.envelopeName;
    if (key == "NAMED-STACK") field = record.namedStackName;
    for (size_t index = 0; index < 7; ++index) {
        if (index >= 1 && key == "CASSETTE" + std::to_string(index) + "-NAME") field = record.trayNames[index];
        if (key == "BIN" + std::to_string(index + 1) + "-NAME") field = record.binNames[index];
    }
    if (!field.empty()) PutText(field, value);
}

/// The numbered entries of one answer, into the fields of its code.
void StoreNumberedEntries(DeviceInformationRecord& record, ByteView payload, uint32_t code) {
    constexpr uint32_t kTextType = 1;
    ByteReader reader(payload);
    reader.Skip(3);
    const size_t count = std::min<size_t>(reader.Read<uint8_t>(), 10);
    if (!reader.ok()) return;
    record.numberedEntries.count = static_cast<uint32_t>(count);
    for (size_t index = 0; index < count; ++index) {
        const ByteView header = reader.Take(16);
        const uint32_t type = reader.ReadBigEndian<uint32_t>();
        const uint32_t length = reader.ReadBigEndian<uint32_t>();
        const ByteView value = reader.Take(length);
        if (!reader.ok()) return;
        const bool used = length >= 1 && length <= 31 && LoadAt<uint32_t>(header, 12) == 0u;
        if (!used) continue;
        NumberedEntry& entry = record.numberedEntries.rows[index];
        if (type == kTextType) {
            if (code == 5502) PutText(entry.text5502, AsChars(value));
            continue;
        }
        if (length < 4) continue;
        const uint32_t number = std::byteswap(*LoadAt<uint32_t>(value));
        if (code == 5500) entry.value5500 = number;
        if (code == 5501) entry.value5501 = number;
        if (code == 5503) entry.value5503 = number;
    }
}

void StoreNamedValueRows(std::vector<NamedValueRow>& rows, ByteView payload) {
    ByteReader reader(payload);
    const uint16_t count = reader.ReadBigEndian<uint16_t>();
    for (uint16_t row = 0; row < count && reader.ok(); ++row) {
        const std::string_view name = AsChars(reader.Take(reader.Read<uint8_t>()));
        const std::string_view value = AsChars(reader.Take(reader.Read<uint8_t>()));
        const uint8_t flag = reader.Read<uint8_t>();
        if (!reader.ok()) break;
        NamedValueRow& stored = rows.emplace_back();
        std::memcpy(stored.name.data(), name.data(), name.size());
        std::memcpy(stored.value.data(), value.data(), value.size());
        stored.flag = flag;
    }
}

/// The counted text of a copied block: its length byte at `lengthAt`, its pointer at `pointerAt`.
std::string_view CountedText(const std::byte* block, size_t lengthAt, size_t pointerAt) {
    const char* text = nullptr;
    std::memcpy(static_cast<void*>(&text), block + pointerAt, sizeof(text));
    return text != nullptr ? std::string_view(text, static_cast<uint8_t>(block[lengthAt])) : std::string_view();
}

template <typename T>
T LoadFrom(const std::byte* block, size_t offset) {
    T value;
    std::memcpy(&value, block + offset, sizeof(T));
    return value;
}

const std::byte* PointerFrom(const std::byte* block, size_t offset) {
    return LoadFrom<const std::byte*>(block, offset);
}

}  // namespace

OperationBatch BuildNumberedEntryOperations(std::span<const NumberedCode> codes) {
    constexpr uint32_t kEntryWords[] = {700, 0, 20, 1};
    OperationBatch batch;
    for (const NumberedCode& code : codes) {
        Bytes payload(4);
        payload.push_back(std::byte{1});
        payload.push_back(std::byte{10});
        for (uint32_t entry = 1; entry <= 10; ++entry) {
            for (const uint32_t word : kEntryWords) AppendBigEndian(payload, word);
            AppendBigEndian(payload, code.code);
            AppendBigEndian(payload, entry);
            AppendBigEndian(payload, code.value);
            AppendBigEndian(payload, uint32_t{0});
        }
        batch.operations.push_back(MakeOperation(kNumberedEntriesObject, kNumberedEntriesKind, std::move(payload)));
    }
    return batch;
}

OperationBatch BuildTrayNameOperations(std::span<const std::array<char, 260>> names) {
    OperationBatch batch;
    for (const auto& field : names) {
        const auto name = TerminatedText(field);
        if (!name || name->size() > UINT8_MAX) return Failed(std::move(batch), -1);
        Bytes payload{std::byte{1}, std::byte{0}, static_cast<std::byte>(name->size())};
        AppendText(payload, *name);
        batch.operations.push_back(MakeOperation(kTrayNamesObject, kTrayNamesKind, std::move(payload)));
    }
    return batch;
}

OperationBatch BuildNamedValueOperations(const std::array<char, 260>& field,
                                         std::span<const std::array<char, 260>> values) {
    OperationBatch batch;
    const auto name = TerminatedText(field);
    if (!name || name->size() > UINT8_MAX) return Failed(std::move(batch), -2);
    for (const auto& valueField : values) {
        const auto value = TerminatedText(valueField);
        if (!value || value->size() > UINT8_MAX) return Failed(std::move(batch), -2);
        Bytes payload{std::byte{0}, std::byte{1}, static_cast<std::byte>(name->size())};
        AppendText(payload, *name);
        payload.push_back(static_cast<std::byte>(value->size()));
        AppendText(payload, *value);
        batch.operations.push_back(MakeOperation(kNamedValuesObject, kNamedValuesKind, std::move(payload)));
    }
    return batch;
}

OperationBatch BuildUserNumberOperations(const std::array<char, 16>& field) {
    OperationBatch batch;
    const auto text = TerminatedText(field);
    if (!text) return Failed(std::move(batch), -2);
    Bytes payload(10);
    payload.push_back(static_cast<std::byte>(text->size()));
    AppendText(payload, *text);
    batch.operations.push_back(MakeOperation(kUserNumberObject, kUserNumberKind, std::move(payload)));
    return batch;
}

OperationBatch BuildNamedOperations(uint32_t count, uint8_t first, uint16_t second,
                                    const std::array<char, 260>& field) {
    OperationBatch batch;
    const auto name = TerminatedText(field);
    if (!name || name->size() > UINT8_MAX) return Failed(std::move(batch), -1);
    for (uint32_t index = 0; index < count; ++index) {
        // The block names its own name, which follows it.
        Bytes payload(24 + name->size() + 1);
        payload[0] = static_cast<std::byte>(first);
        StoreAt(payload, 2, second);
        payload[8] = static_cast<std::byte>(name->size());
        std::memcpy(payload.data() + 24, name->data(), name->size());
        Operation operation = MakeOperation(kNamedObject, kNamedKind, std::move(payload), false);
        const std::byte* text = operation.payload.data() + 24;
        std::memcpy(operation.payload.data() + 16, static_cast<const void*>(&text), sizeof(text));
        batch.operations.push_back(std::move(operation));
    }
    return batch;
}

void UnpackOperationAnswers(const OperationResults& results, std::span<const NumberedCode> codes,
                            std::span<const ModuleCopy> answers) {
    for (size_t index = 0; index < answers.size(); ++index) {
        if (!answers[index]) continue;
        const OperationAnswer answer = ReadOperationAnswer(answers[index]);
        if (answer.data == nullptr) continue;
        const ByteView payload(answer.data, answer.length);
        if (answer.objectId == kTrayNamesObject && answer.kind == kTrayNamesKind && results.record != nullptr) {
            StoreTrayBinName(*results.record, payload);
        } else if (answer.objectId == kNumberedEntriesObject && answer.kind == kNumberedEntriesKind &&
                   results.record != nullptr && index < codes.size()) {
            StoreNumberedEntries(*results.record, payload, codes[index].code);
        } else if (answer.objectId == kUserNumberObject && answer.kind == kUserNumberKind &&
                   results.userNumber != nullptr) {
            ByteReader reader(payload);
            const uint32_t first = reader.ReadBigEndian<uint32_t>();
            const uint32_t second = reader.ReadBigEndian<uint32_t>();
            const uint16_t third = reader.ReadBigEndian<uint16_t>();
            if (reader.ok()) *results.userNumber = {first, second, third};
        } else if (answer.objectId == kNamedValuesObject && answer.kind == kNamedValuesKind &&
                   results.rows != nullptr) {
            StoreNamedValueRows(*results.rows, payload);
        } else if (answer.objectId == kNamedObject && answer.kind == kNamedKind && results.named != nullptr) {
            // The data is the copied named value, not a byte block.
            NamedAnswer& named = *results.named;
            named = {.status = static_cast<uint8_t>(answer.data[0]), .valueKind = LoadFrom<uint16_t>(answer.data, 2)};
            PutText(named.name, CountedText(answer.data, 8, 16));
            named.firstFlag = static_cast<uint8_t>(answer.data[24]);
            named.secondFlag = static_cast<uint8_t>(answer.data[25]);
            PutText(named.value, CountedText(answer.data, 32, 40));
        }
    }
}

CredentialVerdict UnpackPlainCredentialAnswer(const ModuleCopy& answer) {
    if (!answer) return {};
    const std::byte* block = answer.data();
    return {LoadFrom<uint32_t>(block, 0), static_cast<uint8_t>(block[4]), static_cast<uint8_t>(block[5])};
}

CredentialVerdict UnpackCredentialAnswer(const ModuleCopy& answer) {
    if (!answer) return {};
    const std::byte* block = answer.data();
    return {LoadFrom<uint32_t>(block, 4), static_cast<uint8_t>(block[24]), static_cast<uint8_t>(block[25])};
}

CredentialTextVerdict UnpackCredentialAnswerText(const ModuleCopy& answer) {
    CredentialTextVerdict verdict;
    if (!answer) return verdict;
    const std::byte* block = answer.data();
    verdict.number = LoadFrom<uint32_t>(block, 4);
    PutText(verdict.text, CountedText(block, 8, 16));
    verdict.first = static_cast<uint8_t>(block[24]);
    verdict.second = LoadFrom<uint32_t>(block, 0);
    verdict.verdict = static_cast<uint8_t>(block[25]);
    return verdict;
}

uint8_t CredentialNameLength(std::span<const char> name) {
    const auto text = TerminatedText(name.first(std::min<size_t>(name.size(), 256)));
    return text ? static_cast<uint8_t>(std::min<size_t>(text->size(), 255)) : 255;
}

std::vector<std::span<const uint32_t>> IdBatches(std::span<const uint32_t> ids) {
    constexpr size_t kBatchSize = 4, kLastSentBefore = 100;
    std::vector<std::span<const uint32_t>> batches;
    for (size_t sent = 0; sent < ids.size() && sent <= kLastSentBefore; sent += kBatchSize) {
        batches.push_back(ids.subspan(sent, std::min(kBatchSize, ids.size() - sent)));
    }
    return batches;
}

void TakeSummaryAnswer(AttributeSummary& summary, const void* answer, bool groups) {
    const auto* block = static_cast<const std::byte*>(answer);
    if (block == nullptr) return;
    auto take = [&](uint16_t attribute, const std::byte* value) {
        if (value == nullptr) return;
        if (attribute == 209) {
            const std::byte* items = PointerFrom(value, 8);
            for (size_t index = 0; items != nullptr && index < static_cast<uint8_t>(value[0]); ++index) {
                if (items[2 * index] == std::byte{3} && items[2 * index + 1] == std::byte{1}) summary.pairFlag = 1;
            }
        }
        if (attribute == 1056) {
            const std::string_view text = CountedText(value, 2, 8);
            if (!text.empty()) PutText(summary.modelName, text);
        }
        if (groups && attribute == 1016) {
            summary.unitTypeFlag = 0;
            const std::byte* items = PointerFrom(value, 8);
            for (size_t index = 0; items != nullptr && index < LoadFrom<uint16_t>(value, 0); ++index) {
                if (items[48 * index] == std::byte{4}) summary.unitTypeFlag = 1;
            }
        }
        if (groups && attribute == 2296) {
            summary.byteLists = {};
            for (size_t list = 0; list < 3; ++list) {
                const auto length = static_cast<uint8_t>(value[16 * list]);
                if (length > 8) {
                    summary.byteLists = {};
                    break;
                }
                const std::byte* bytes = PointerFrom(value, 16 * list + 8);
                summary.byteLists[list].count = bytes != nullptr ? length : 0;
                for (size_t index = 0; index < summary.byteLists[list].count; ++index) {
                    summary.byteLists[list].rows[index] = static_cast<uint8_t>(bytes[index]);
                }
            }
        }
    };
    auto walk = [&](const std::byte* entries, size_t count) {
        for (size_t index = 0; entries != nullptr && index < count; ++index) {
            take(LoadFrom<uint16_t>(entries, 16 * index), PointerFrom(entries, 16 * index + 8));
        }
    };
    if (!groups) return walk(PointerFrom(block, 16), LoadFrom<uint16_t>(block, 8));
    const std::byte* groupArray = PointerFrom(block, 8);
    for (size_t group = 0; groupArray != nullptr && group < LoadFrom<uint16_t>(block, 0); ++group) {
        const std::byte* object = groupArray + 16 * group;
        walk(PointerFrom(object, 8), LoadFrom<uint16_t>(object, 4));
    }
}

}  // namespace velmo::quor
