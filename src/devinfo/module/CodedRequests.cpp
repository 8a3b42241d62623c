#include "devinfo/module/CodedRequests.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/Handles.h"
#include "base/Trace.h"
#include "base/Windows.h"

namespace velmo::coded {
namespace {

// --- Block access

template <typename T>
T Load(const std::byte* block, size_t offset) {
    T value;
    std::memcpy(&value, block + offset, sizeof(T));
    return value;
}

template <typename T>
void Store(std::byte* block, size_t offset, T value) {
    std::memcpy(block + offset, &value, sizeof(T));
}

/// Writes a zero-terminated text into a field of `size` bytes, cut to fit.
void StoreText(std::byte* block, size_t offset, size_t size, std::string_view text) {
    std::memset(block + offset, 0, size);
    std::memcpy(block + offset, text.data(), std::min(text.size(), size - 1));
}

// --- The channel of the connection codes

/// An open channel to the device, closed with the object.
class Channel {
public:
    Channel(const ConnectionInterface& connection, uint64_t channel) : connection_(connection), channel_(channel) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() {
        if (connection_.close != nullptr) connection_.close(channel_);
    }
    [[nodiscard]] uint64_t id() const { return channel_; }
    [[nodiscard]] const ConnectionInterface& connection() const { return connection_; }

private:
    const ConnectionInterface& connection_;
    uint64_t channel_;
};

/// Checks the connection context and opens a channel. The result of the request when it cannot go on: a failure of
/// its own, or 0 with the opening's error in the status word at `statusAt`.
std::optional<int32_t> OpenChannel(void* context, std::byte* block, size_t statusAt, std::optional<Channel>& channel) {
    const auto* connection = static_cast<const ConnectionContext*>(context);
    if (connection == nullptr || block == nullptr || connection->connection == nullptr) return kMissingArgument;
    const ConnectionSession* session = connection->session;
    if (session == nullptr) return kNoSession;
    if (session->address == nullptr || session->enabled == 0) return kNoAddress;
    if (connection->connection->open == nullptr) return kMissingArgument;
    std::byte address[kAddressBlockSize];
    std::memcpy(address, session->address, sizeof(address));
    uint64_t id = 0;
    const int32_t opened = connection->connection->open(session->openValue, address, 0, 0, session->openParameter, &id);
    if (opened != 0) {
        Store(block, statusAt, opened);
        return 0;
    }
    channel.emplace(*connection->connection, id);
    return std::nullopt;
}

// --- Code 1: the capability query

/// How an attribute's answer is kept in the block.
enum class Field : uint8_t {
    Number,
    Text,
    TextList,
    FormNameList,  // 16-bit numbers, each followed by its text
    NumberList,
    FailedNumberIsMinusOne,  // as Number, and -1 stored with the bit
    OtherTypeIsMinusTwo,     // as Number; a value of another type stores -2 and sets no bit
    OtherTypeIsTwo,          // as Number; a value of another type stores 2 and sets no bit
    OtherTypeIsZero,         // as Number; a value of another type stores 0 as well as the bit
    InterruptBits,           // attribute 209 of object 501
    OutputBits,              // attribute 2228 of object 501
};

struct CapabilityRow {
    uint8_t word;
    uint32_t bit;  // 0: asked by no bit
    uint32_t attribute;
    Field field;
    uint16_t at;
    uint16_t size = 4;  // of a text, or of one entry of a list
    uint8_t room = 1;   // entries of a list
};

constexpr CapabilityRow Number(uint8_t word, uint32_t bit, uint32_t attribute, uint16_t at,
                               Field field = Field::Number) {
    return {word, bit, attribute, field, at};
}
constexpr CapabilityRow Text(uint8_t word, uint32_t bit, uint32_t attribute, uint16_t at, uint16_t size) {
    return {word, bit, attribute, Field::Text, at, size};
}
constexpr CapabilityRow List(uint8_t word, uint32_t bit, uint32_t attribute, Field field, uint16_t at, uint16_t size,
                             uint8_t room) {
    return {word, bit, attribute, field, at, size, room};
}

/// The request bits in table order: word, bit, attribute, where its answer goes.
constexpr CapabilityRow kCapabilityRows[] = {
    Number(0, 0x1, 0x20006, 340),
    Text(0, 0x2, 0x40026, 344, 24),
    Number(0, 0x4, 0x70000003, 368),
    Number(0, 0x8, 0x20001, 372),
    Text(0, 0x10, 0x4000C, 376, 24),
    Number(0, 0x20, 0x21003, 400),
    Text(0, 0x40, 0x70000002, 404, 32),
    Number(0, 0x80, 0x70000001, 436),
    Number(0, 0x100, 0x70000006, 440),
    Number(0, 0x200, 0x70000007, 444),
    Number(0, 0x400, 0x7000000B, 448),
    Number(0, 0x1000, 0x21001, 452),
    Text(0, 0x2000, 0x40074, 460, 32),
    List(0, 0x4000, 0x3000305, Field::TextList, 492, 33, 8),
    Text(0, 0x10000, 0x40075, 788, 24),
    Text(0, 0x20000, 0x40076, 812, 24),
    Text(0, 0x40000, 0x40077, 836, 24),
    Text(0, 0x80000, 0x40078, 860, 24),
    Text(0, 0x100000, 0x40079, 884, 24),
    Text(0, 0x200000, 0x4007A, 908, 24),
    Text(0, 0x400000, 0x4007B, 932, 24),
    Text(0, 0x1000000, 220, 1204, 64),
    Text(0, 0x2000000, 221, 1268, 64),
    Text(0, 0x4000000, 222, 1332, 64),
    Text(0, 0x8000000, 223, 1396, 64),
    Number(0, 0x80000000, 209, 456, Field::InterruptBits),
    Number(1, 0x1, 224, 956, Field::FailedNumberIsMinusOne),
    Number(1, 0x2, 225, 960, Field::FailedNumberIsMinusOne),
    Number(1, 0x4, 226, 964, Field::FailedNumberIsMinusOne),
    Number(1, 0x8, 227, 968, Field::FailedNumberIsMinusOne),
    Number(1, 0x10, 228, 972, Field::FailedNumberIsMinusOne),
    Number(1, 0x20, 229, 976, Field::FailedNumberIsMinusOne),
    Number(1, 0x40, 230, 980, Field::FailedNumberIsMinusOne),
    Number(1, 0x100, 240, 984, Field::OtherTypeIsMinusTwo),
    Number(1, 0x200, 241, 988, Field::OtherTypeIsMinusTwo),
    Number(1, 0x400, 242, 992, Field::OtherTypeIsMinusTwo),
    Number(1, 0x800, 243, 996, Field::OtherTypeIsMinusTwo),
    Number(1, 0x1000, 244, 1000, Field::OtherTypeIsMinusTwo),
    Number(1, 0x2000, 245, 1004, Field::OtherTypeIsMinusTwo),
    Text(1, 0x10000, 0x40037, 1008, 24),
    Text(1, 0x20000, 0x40038, 1032, 24),
    Text(1, 0x40000, 0x40039, 1056, 24),
    Text(1, 0x80000, 0x4003A, 1080, 24),
    Text(1, 0x100000, 0x40060, 1104, 24),
    Text(1, 0x200000, 0x40061, 1128, 24),
    Text(1, 0x400000, 0x40062, 1152, 24),
    Number(1, 0x1000000, 260, 1176, Field::OtherTypeIsTwo),
    Number(1, 0x2000000, 261, 1180, Field::OtherTypeIsTwo),
    Number(1, 0x4000000, 262, 1184, Field::OtherTypeIsTwo),
    Number(1, 0x8000000, 263, 1188, Field::OtherTypeIsTwo),
    Number(1, 0x10000000, 264, 1192, Field::OtherTypeIsTwo),
    Number(1, 0x20000000, 265, 1196, Field::OtherTypeIsTwo),
    Number(1, 0x40000000, 266, 1200, Field::OtherTypeIsTwo),
    Text(2, 0x1, 0x70000013, 1460, 64),
    Text(2, 0x2, 0x7000000C, 1524, 64),
    Text(2, 0x4, 0x7000000D, 1588, 64),
    Text(2, 0x8, 0x7000000E, 1652, 64),
    Text(2, 0x10, 0x7000000F, 1716, 64),
    Text(2, 0x20, 0x70000010, 1780, 64),
    Text(2, 0x40, 0x70000011, 1844, 64),
    List(2, 0x100, 0x30025, Field::FormNameList, 1908, 66, 16),
    Text(2, 0x200, 0x40063, 2964, 24),
    Text(2, 0x400, 0x10001, 2988, 64),
    List(2, 0x2000, 0x4000100, Field::TextList, 3052, 256, 16),
    List(2, 0x4000, 0x4000108, Field::NumberList, 7148, 4, 16),
    List(2, 0x8000, 0x3000200, Field::TextList, 7212, 256, 16),
    List(2, 0x10000, 0x3000001, Field::TextList, 11308, 64, 16),
    List(2, 0x20000, 0x3000002, Field::NumberList, 12332, 4, 16),
    List(2, 0x40000, 0x3000003, Field::NumberList, 12396, 4, 16),
    List(2, 0x80000, 0x3000005, Field::NumberList, 12460, 4, 16),
    List(2, 0x100000, 0x3000004, Field::NumberList, 12588, 4, 16),
    List(2, 0x200000, 0x3000007, Field::NumberList, 12524, 4, 16),
    List(2, 0x400000, 0x3000006, Field::TextList, 12652, 64, 16),
    List(2, 0x800000, 0x400010A, Field::NumberList, 13680, 4, 4),
    List(2, 0x1000000, 0x400010B, Field::NumberList, 13696, 4, 4),
    Number(2, 0x2000000, 2228, 13712, Field::OutputBits),
    List(2, 0x4000000, 0x3000301, Field::NumberList, 756, 4, 8),
    Number(2, 0x40000000, 0x4000101, 13676, Field::OtherTypeIsZero),
    // Sent by some devices with the texts of 0x3000305, though no bit asks for it.
    List(0, 0, 0x70000012, Field::TextList, 492, 33, 8),
};

/// Asked of object 501 before everything else.
constexpr uint32_t kObjectAttributesObject = 501;
constexpr uint32_t kInterruptBit = 0x80000000;  // of mask 0
constexpr uint32_t kOutputBit = 0x2000000;      // of mask 2

/// The query in flight: its block, the event that the callback sets, and the attributes that were answered.
struct CapabilityQuery {
    std::byte* block;
    UniqueKernelHandle event;
    std::vector<uint32_t> answered;
    int32_t completion = 0;
};

class CapabilityDecoder {
public:
    explicit CapabilityDecoder(std::byte* block) : block_(block) {}

    void Decode(const CapabilityRow& row, std::span<const AttributeAnswerValue> values) {
        switch (row.field) {
        case Field::Text: DecodeText(row, values); break;
        case Field::TextList:
        case Field::FormNameList: DecodeTextList(row, values); break;
        case Field::NumberList: DecodeNumberList(row, values); break;
        case Field::InterruptBits: DecodeInterruptBits(row, values); break;
        case Field::OutputBits: DecodeOutputBits(row, values); break;
        default: DecodeNumber(row, values); break;
        }
    }

    /// An attribute that was asked and not answered.
    void Missing(const CapabilityRow& row) { Decode(row, {}); }

private:
    void Unsupported(const CapabilityRow& row) {
        if (row.bit == 0) return;
        const size_t at = kCapabilityUnsupportedAt + 4 * row.word;
        Store(block_, at, Load<uint32_t>(block_, at) | row.bit);
    }

    void DecodeNumber(const CapabilityRow& row, std::span<const AttributeAnswerValue> values) {
        if (!values.empty() && values.front().type == ValueType::Number) {
            Store(block_, row.at, values.front().number);
            return;
        }
        const bool otherType = !values.empty();
        if (row.field == Field::OtherTypeIsMinusTwo && otherType) return Store(block_, row.at, int32_t{-2});
        if (row.field == Field::OtherTypeIsTwo && otherType) return Store(block_, row.at, int32_t{2});
        Unsupported(row);
        if (row.field == Field::FailedNumberIsMinusOne) Store(block_, row.at, int32_t{-1});
        if (row.field == Field::OtherTypeIsZero && otherType) Store(block_, row.at, int32_t{0});
    }

    static std::string_view Unquoted(const char* text) {
        std::string_view view = text != nullptr ? std::string_view(text) : std::string_view();
        if (view.size() >= 2 && view.front() == '"' && view.back() == '"') view = view.substr(1, view.size() - 2);
        return view;
    }

    void DecodeText(const CapabilityRow& row, std::span<const AttributeAnswerValue> values) {
        if (!values.empty() && values.front().type == ValueType::Text && values.front().text != nullptr) {
            return StoreText(block_, row.at, row.size, Unquoted(values.front().text));
        }
        Unsupported(row);
        StoreText(block_, row.at, row.size, "?");
    }

    void DecodeTextList(const CapabilityRow& row, std::span<const AttributeAnswerValue> values) {
        const bool forms = row.field == Field::FormNameList;
        const ValueType type = forms ? ValueType::Structured : ValueType::Text;
        const bool whole =
            !values.empty() && std::ranges::all_of(values.first(std::min<size_t>(values.size(), row.room)),
                                                   [&](const AttributeAnswerValue& value) {
                                                       return value.type == type && value.text != nullptr;
                                                   });
        for (size_t index = 0; index < row.room; ++index) {
            const size_t at = row.at + index * row.size;
            // A form name entry is a 16-bit number, then its text.
            const size_t textAt = forms ? at + 2 : at;
            const size_t textSize = forms ? row.size - 2 : row.size;
            if (!whole) {
                StoreText(block_, textAt, textSize, "?");
                continue;
            }
            if (index >= values.size()) continue;
            if (forms) {
                const std::byte* entry = values[index].structured;
                Store(block_, at, Load<uint16_t>(entry, 0));
                StoreText(block_, textAt, textSize, reinterpret_cast<const char*>(entry + 2));
            } else {
                StoreText(block_, textAt, textSize, values[index].text);
            }
        }
        if (!whole) Unsupported(row);
    }

    void DecodeNumberList(const CapabilityRow& row, std::span<const AttributeAnswerValue> values) {
        if (values.empty()) Unsupported(row);
        size_t stored = 0;
        for (const AttributeAnswerValue& value : values) {
            if (value.type != ValueType::Number) {
                Unsupported(row);
                continue;
            }
            if (stored < row.room) Store(block_, row.at + 4 * stored++, value.number);
        }
    }

    void DecodeInterruptBits(const CapabilityRow& row, std::span<const AttributeAnswerValue> values) {
        constexpr uint32_t kBitOfKind[] = {0, 0x1, 0x4, 0x8, 0x2, 0x10};
        uint32_t bits = Load<uint32_t>(block_, row.at);
        if (values.empty()) Unsupported(row);
        for (const AttributeAnswerValue& value : values) {
            if (value.type != ValueType::Structured || value.structured == nullptr) {
                Unsupported(row);
                continue;
            }
            const auto kind = Load<uint8_t>(value.structured, 0);
            if (Load<uint8_t>(value.structured, 1) == 1 && kind >= 1 && kind <= 5) bits |= kBitOfKind[kind];
        }
        Store(block_, row.at, bits);
    }

    void DecodeOutputBits(const CapabilityRow& row, std::span<const AttributeAnswerValue> values) {
        uint32_t bits = Load<uint32_t>(block_, row.at);
        if (values.empty()) Unsupported(row);
        for (const AttributeAnswerValue& value : values) {
            if (value.type != ValueType::Number) {
                Unsupported(row);
                continue;
            }
            if (value.number == 1) bits |= 0x1;
            if (value.number == 2) bits |= 0x2;
        }
        Store(block_, row.at, bits);
    }

    std::byte* block_;
};

void TakeCapabilityAnswers(CapabilityQuery& query, int32_t status, uint32_t count, const void* answers) noexcept {
    query.completion = status;
    Store(query.block, kCapabilityStatusAt, status);
    if (status >= 0 && answers != nullptr) {
        CapabilityDecoder decoder(query.block);
        for (const AttributeAnswer& answer : std::span(static_cast<const AttributeAnswer*>(answers), count)) {
            const auto* row = std::ranges::find(kCapabilityRows, answer.attribute, &CapabilityRow::attribute);
            if (row == std::end(kCapabilityRows)) continue;
            const auto values = answer.values != nullptr ? std::span(answer.values, answer.valueCount)
                                                         : std::span<const AttributeAnswerValue>();
            decoder.Decode(*row, values);
            query.answered.push_back(answer.attribute);
        }
    }
    SetEvent(query.event.get());
}

void OnCapabilities(void* context, uint32_t, int32_t status, uint32_t count, const void* answers) {
    if (context != nullptr) TakeCapabilityAnswers(*static_cast<CapabilityQuery*>(context), status, count, answers);
}
void OnObjectCapabilities(void* context, uint32_t, int32_t status, uint32_t, uint32_t, uint32_t count,
                          const void* answers) {
    if (context != nullptr) TakeCapabilityAnswers(*static_cast<CapabilityQuery*>(context), status, count, answers);
}

/// Sends one attribute request and waits for it. False when the query stops here.
template <typename Send>
bool AskCapabilities(CapabilityQuery& query, std::span<const uint32_t> ids, Send send) {
    query.answered.clear();
    ResetEvent(query.event.get());
    const int32_t sent = send();
    if (sent < 0) {
        Store(query.block, kCapabilityStatusAt, sent);
        return false;
    }
    WaitForSingleObject(query.event.get(), INFINITE);
    CapabilityDecoder decoder(query.block);
    for (const uint32_t id : ids) {
        if (std::ranges::find(query.answered, id) != query.answered.end()) continue;
        decoder.Missing(*std::ranges::find(kCapabilityRows, id, &CapabilityRow::attribute));
    }
    return Load<int32_t>(query.block, kCapabilityStatusAt) == 0 && query.completion >= 0;
}

int32_t QueryCapabilities(std::byte* block, void* context) {
    std::optional<Channel> channel;
    if (const auto stopped = OpenChannel(context, block, kCapabilityStatusAt, channel)) return *stopped;
    CapabilityQuery query{.block = block, .event = UniqueKernelHandle(CreateEventW(nullptr, FALSE, FALSE, nullptr))};
    if (!query.event) return kNoEvent;
    uint32_t masks[3];
    for (size_t word = 0; word < 3; ++word) masks[word] = Load<uint32_t>(block, kCapabilityMasksAt + 4 * word);
    const ConnectionInterface& connection = channel->connection();

    // The two bit words are attributes of object 501, asked first and apart.
    std::vector<uint32_t> objectIds;
    if ((masks[0] & kInterruptBit) != 0) objectIds.push_back(209);
    if ((masks[2] & kOutputBit) != 0) objectIds.push_back(2228);
    masks[0] &= ~kInterruptBit;
    masks[2] &= ~kOutputBit;
    if (!objectIds.empty()) {
        const bool going = connection.getObjectAttributes != nullptr && AskCapabilities(query, objectIds, [&] {
                               return connection.getObjectAttributes(channel->id(), kObjectAttributesObject, 2,
                                                                     static_cast<uint32_t>(objectIds.size()),
                                                                     objectIds.data(), OnObjectCapabilities, &query);
                           });
        if (!going) return std::min(query.completion, 0);
    }

    // Then one request for each byte of the masks that has bits set, with its ids in table order.
    for (uint8_t word = 0; word < 3; ++word) {
        for (uint32_t shift = 0; shift < 32; shift += 8) {
            std::vector<uint32_t> ids;
            for (const CapabilityRow& row : kCapabilityRows) {
                const bool inByte = row.word == word && ((row.bit >> shift) & 0xFF) != 0;
                if (inByte && (masks[word] & row.bit) != 0) ids.push_back(row.attribute);
            }
            if (ids.empty()) continue;
            const bool going = connection.getAttributes != nullptr && AskCapabilities(query, ids, [&] {
                                   return connection.getAttributes(channel->id(), static_cast<uint32_t>(ids.size()),
                                                                   ids.data(), OnCapabilities, &query);
                               });
            if (!going) return std::min(query.completion, 0);
        }
    }
    return 0;
}

// --- Codes 2 to 4: the download module

constexpr size_t kDownloadStatusAt = 260;

int32_t ReadDownloadList(std::byte* block, DownloadContext& download) {
    constexpr uint32_t kLargeSelector = 256;
    constexpr uint32_t kWholeBuffer = 0x4;  // of the parameter: the large form reads one block
    constexpr size_t kBufferSize = 6400, kLargeBufferSize = 13'200, kNumbersSize = 400;
    constexpr size_t kRecordsAt = 416, kRecordSize = 132, kRecordCount = 100;
    const uint32_t kind = Load<uint32_t>(block, 272);
    if (kind < 1 || kind > 5 || download.entries.read == nullptr) return kMissingArgument;
    const uint32_t parameter = Load<uint32_t>(block, 276);
    if (Load<uint32_t>(block, 256) <= kLargeSelector) {
        uint32_t size = kBufferSize;
        const int32_t read = download.entries.read(kind, block + 288, &size, parameter);
        if (read < 0) {
            Store(block, kDownloadStatusAt, read);
        } else {
            Store(block, 280, read);
            Store(block, 284, size);
        }
        return 0;
    }
    int32_t read = 0;
    if ((parameter & kWholeBuffer) != 0) {
        std::memset(block + 288, 0, kLargeBufferSize);
        uint32_t size = kLargeBufferSize;
        read = download.entries.read(kind, block + 288, &size, parameter);
    } else {
        uint32_t numbers[kNumbersSize / 4]{};
        uint32_t size = kNumbersSize;
        read = download.entries.read(kind, numbers, &size, parameter);
        for (size_t index = 0; index < kRecordCount; ++index) {
            Store(block, kRecordsAt + index * kRecordSize, numbers[index]);
        }
    }
    if (read != 0) Store(block, 280, read);
    return 0;
}

int32_t ReadDownloadForm(std::byte* block, DownloadContext& download) {
    if ((download.version != 1 && download.version != 2) || download.entries.readForm == nullptr) {
        return kMissingArgument;
    }
    const bool second = download.version == 2;
    std::vector<std::byte> answer(second ? 3232 : 3168);
    auto& request = *reinterpret_cast<FormRequest*>(block);
    const int32_t read = download.entries.readForm(request.handle, request.parameters, answer.data(),
                                                   static_cast<uint32_t>(answer.size()));
    if (read < 0) {
        request.status = read;
        return 0;
    }
    const std::byte* bytes = answer.data();
    const auto* name = reinterpret_cast<const char*>(bytes + 2);
    const size_t nameLength = std::find(name, name + sizeof(request.name), '\0') - name;
    if (nameLength == sizeof(request.name)) return kUnterminatedName;
    request.firstWord = Load<uint16_t>(bytes, 0);
    std::memset(request.name, 0, sizeof(request.name));
    std::memcpy(request.name, name, nameLength);
    constexpr uint32_t kDataOffset = 160;
    const size_t dataSize = sizeof(request.data);
    if (second) {
        std::memcpy(request.firstField, bytes + 66, sizeof(request.firstField));
        std::memcpy(request.secondField, bytes + 98, sizeof(request.secondField));
        request.number = Load<uint16_t>(bytes, 130);
        request.value = Load<uint32_t>(bytes, 132);
        // The data's first word is its length.
        const size_t length = std::min<size_t>(Load<uint32_t>(bytes, kDataOffset), dataSize);
        std::memcpy(request.data, bytes + kDataOffset, std::max<size_t>(length, 4));
    } else {
        request.number = Load<uint16_t>(bytes, 66);
        request.value = Load<uint32_t>(bytes, 68);
        std::memcpy(request.data, bytes + 96, dataSize);
    }
    request.dataOffset = kDataOffset;
    request.dataEnd = Load<uint32_t>(request.data, 0) + kDataOffset;
    return 0;
}

int32_t OpenDownloadRequest(std::byte* block, DownloadContext& download) {
    if (download.entries.openRequest == nullptr || download.entries.readState == nullptr) return kMissingArgument;
    const int32_t opened = download.entries.openRequest(block, &download);
    if (opened < 0) {
        Store(block, kDownloadStatusAt, opened);
        return 0;
    }
    Store(block, 272, opened);
    const int32_t state = download.entries.readState(block + 276);
    if (state < 0) Store(block, kDownloadStatusAt, state);
    return 0;
}

// --- Codes 5 and 17: one call on the channel

int32_t Exchange(std::byte* block, void* context) {
    std::optional<Channel> channel;
    if (const auto stopped = OpenChannel(context, block, 272, channel)) return *stopped;
    if (channel->connection().exchange == nullptr) return kMissingArgument;
    const int32_t result = channel->connection().exchange(
        channel->id(), Load<uint32_t>(block, 288), Load<uint32_t>(block, 292), reinterpret_cast<uint32_t*>(block + 296),
        reinterpret_cast<uint32_t*>(block + 300));
    if (result < 0) Store(block, 272, result);
    return 0;
}

int32_t Update(std::byte* block, void* context) {
    std::optional<Channel> channel;
    if (const auto stopped = OpenChannel(context, block, 272, channel)) return *stopped;
    if (channel->connection().update == nullptr) return kMissingArgument;
    const int32_t result = channel->connection().update(channel->id(), block + 260, block + 280);
    if (result < 0) {
        Store(block, 272, result);
        Store(block, 276, result);
    }
    return 0;
}

// --- Codes 7, 8, 9, 18 and 20: requests whose callback fills the block

/// A request that waits for its callback: the block, the event, and what the callback reported.
struct CallbackWait {
    std::byte* block;
    size_t statusAt;
    UniqueKernelHandle event{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    int32_t completion = 0;
    int32_t failure = 0;

    void Report(int32_t status) {
        completion = status;
        Store(block, statusAt, status);
    }
    /// Sends with `send` and waits; false when the request stops here.
    template <typename Send>
    bool SendAndWait(Send send) {
        ResetEvent(event.get());
        const int32_t sent = send();
        if (sent < 0) {
            Store(block, statusAt, sent);
            return false;
        }
        WaitForSingleObject(event.get(), INFINITE);
        return Load<int32_t>(block, statusAt) == 0 && completion >= 0;
    }
};

struct RowListWait : CallbackWait {
    uint32_t start = 0;
    /// The rows asked for: the caller's table has room for no more, whatever the device sends.
    uint32_t asked = 0;
};

void OnRows(void* context, uint32_t, int32_t status, uint32_t kind, uint32_t count, const void* rows) {
    if (context == nullptr) return;
    auto& wait = *static_cast<RowListWait*>(context);
    wait.Report(status);
    constexpr uint32_t kNamedRows = 2, kNamedValueRows = 51;
    const size_t size = kind == kNamedRows ? 76 : 88;
    const size_t textAt = kind == kNamedRows ? 8 : 4;  // 65 bytes, at most 64 characters
    auto* table = Load<std::byte*>(wait.block, 280);
    if (status < 0 || count == 0 || rows == nullptr || table == nullptr ||
        (kind != kNamedRows && kind != kNamedValueRows)) {
        Store(wait.block, 276, uint32_t{0});
    } else {
        std::byte* first = table + size_t{wait.start} * size;
        count = std::min(count, wait.asked);
        std::memcpy(first, rows, size_t{count} * size);
        for (size_t row = 0; row < count; ++row) first[row * size + textAt + 64] = std::byte{0};
    }
    SetEvent(wait.event.get());
}

int32_t QueryRowList(std::byte* block, void* context) {
    struct ListOf {
        uint32_t object;
        uint32_t attribute;
    };
    constexpr ListOf kLists[] = {{4033, 1002}, {4037, 1015}};
    const uint32_t mode = block != nullptr ? Load<uint32_t>(block, 264) : 0;
    if (block != nullptr && mode >= std::size(kLists)) return kMissingArgument;
    std::optional<Channel> channel;
    if (const auto stopped = OpenChannel(context, block, 256, channel)) return *stopped;
    RowListWait wait{{.block = block, .statusAt = 256}};
    if (!wait.event) return kNoEvent;
    const ConnectionInterface& connection = channel->connection();
    if (connection.getRows == nullptr) return kMissingArgument;
    constexpr uint32_t kRowsPerRequest = 100;
    for (wait.start = 0; wait.start < Load<uint32_t>(block, 276); wait.start += kRowsPerRequest) {
        wait.asked = std::min(kRowsPerRequest, Load<uint32_t>(block, 276) - wait.start);
        const bool going = wait.SendAndWait([&] {
            return connection.getRows(channel->id(), kLists[mode].object, Load<uint32_t>(block, 268),
                                      kLists[mode].attribute, Load<uint32_t>(block, 272), wait.start, wait.asked,
                                      OnRows, &wait);
        });
        if (!going) break;
    }
    return 0;
}

struct SettingWait : CallbackWait {
    uint32_t rows = 0;
};

void OnSetting(void* context, uint32_t, int32_t status, const char* text, uint32_t value) {
    if (context == nullptr) return;
    auto& wait = *static_cast<SettingWait*>(context);
    wait.Report(status);
    auto* table = Load<std::byte*>(wait.block, 528);
    if (status < 0) {
        Store(wait.block, 524, uint32_t{0});
    } else if (text != nullptr && table != nullptr) {
        constexpr size_t kRowSize = 260;
        for (size_t row = 0; row < wait.rows; ++row) {
            std::byte* entry = table + row * kRowSize;
            if (std::strncmp(reinterpret_cast<const char*>(entry), text, 256) == 0) Store(entry, 256, value);
        }
    }
    SetEvent(wait.event.get());
}

int32_t QuerySettings(std::byte* block, void* context) {
    std::optional<Channel> channel;
    if (const auto stopped = OpenChannel(context, block, 256, channel)) return *stopped;
    const auto* table = Load<const std::byte*>(block, 528);
    if (table == nullptr) return kMissingArgument;
    const auto text = [](const std::byte* field) -> std::optional<std::string_view> {
        const auto* chars = reinterpret_cast<const char*>(field);
        const size_t length = std::find(chars, chars + 256, '\0') - chars;
        if (length == 256) return std::nullopt;
        return std::string_view(chars, length);
    };
    const auto name = text(block + 268);
    const auto firstRow = text(table);
    if (!name || !firstRow) return kUnterminatedName;
    constexpr uint32_t kTextKind = 2, kSettingAttribute = 12560;
    const SettingText entries[] = {{static_cast<uint32_t>(name->size() + 1), kTextKind, name->data()},
                                   {static_cast<uint32_t>(firstRow->size() + 1), kTextKind, firstRow->data()}};
    SettingWait wait{{.block = block, .statusAt = 256}, Load<uint32_t>(block, 524)};
    if (!wait.event) return kNoEvent;
    const ConnectionInterface& connection = channel->connection();
    if (connection.getSetting == nullptr) return kMissingArgument;
    for (uint32_t repeat = 0; repeat < Load<uint32_t>(block, 524); ++repeat) {
        const bool going = wait.SendAndWait(
            [&] { return connection.getSetting(channel->id(), 0, kSettingAttribute, 1, entries, OnSetting, &wait); });
        if (!going) break;
    }
    return 0;
}

void OnDeviceRecords(void* context, uint32_t, int32_t status, uint32_t count, const void* answers) {
    if (context == nullptr) return;
    auto& wait = *static_cast<CallbackWait*>(context);
    wait.Report(status);
    constexpr uint32_t kRecordsAttribute = 0x4000109;
    constexpr size_t kRecordsAt = 268, kRecordBytes = 44, kMostRecords = 4;
    size_t stored = 0;
    if (status >= 0 && answers != nullptr) {
        for (const AttributeAnswer& answer : std::span(static_cast<const AttributeAnswer*>(answers), count)) {
            if (answer.attribute != kRecordsAttribute || answer.values == nullptr) continue;
            for (const AttributeAnswerValue& value : std::span(answer.values, answer.valueCount)) {
                if (value.type != ValueType::Structured || value.structured == nullptr || stored == kMostRecords)
                    continue;
                std::memcpy(wait.block + kRecordsAt + kRecordBytes * stored++, value.structured, kRecordBytes);
            }
        }
    }
    SetEvent(wait.event.get());
}

int32_t QueryDeviceRecords(std::byte* block, void* context) {
    std::optional<Channel> channel;
    if (const auto stopped = OpenChannel(context, block, 256, channel)) return *stopped;
    CallbackWait wait{.block = block, .statusAt = 256};
    if (!wait.event) return kNoEvent;
    const ConnectionInterface& connection = channel->connection();
    if (connection.getAttributes == nullptr) return kMissingArgument;
    constexpr uint32_t kRecordsAttribute = 0x4000109;
    wait.SendAndWait(
        [&] { return connection.getAttributes(channel->id(), 1, &kRecordsAttribute, OnDeviceRecords, &wait); });
    return 0;
}

void OnRecords(void* context, uint32_t, int32_t status, uint32_t count, uint32_t kind, const void* records) {
    if (context == nullptr) return;
    auto& wait = *static_cast<CallbackWait*>(context);
    wait.Report(status);
    constexpr uint32_t kRecordKind = 2001;
    Store(wait.block, 288, status < 0 ? 0 : count);
    if (status >= 0 && count != 0) {
        if (kind != kRecordKind || records == nullptr) {
            wait.failure = kMissingArgument;
        } else if (void* copy = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size_t{count} * kRecordSize)) {
            std::memcpy(copy, records, size_t{count} * kRecordSize);
            Store(wait.block, 296, copy);
        } else {
            wait.failure = kNoMemory;
        }
    }
    SetEvent(wait.event.get());
}

int32_t QueryRecords(std::byte* block, void* context) {
    std::optional<Channel> channel;
    if (const auto stopped = OpenChannel(context, block, 260, channel)) return *stopped;
    CallbackWait wait{.block = block, .statusAt = 260};
    if (!wait.event) return kNoEvent;
    const ConnectionInterface& connection = channel->connection();
    if (connection.getRecords == nullptr) return kMissingArgument;
    wait.SendAndWait([&] {
        return connection.getRecords(channel->id(), Load<uint32_t>(block, 276), Load<uint16_t>(block, 280),
                                     Load<uint32_t>(block, 284), OnRecords, &wait);
    });
    return wait.failure;
}

// --- Code 11: data blocks

int32_t ReadDataBlocks(std::byte* block, void* context) {
    std::optional<Channel> channel;
    if (const auto stopped = OpenChannel(context, block, 256, channel)) return *stopped;
    const ConnectionInterface& connection = channel->connection();
    if (connection.prepareData == nullptr || connection.readData == nullptr) return kMissingArgument;
    constexpr size_t kSlotsAt = 268, kSlotSize = 16'328, kKept = 16'324, kBufferSize = 16'348;
    for (size_t slot = 0; slot < 2; ++slot) {
        std::byte* at = block + kSlotsAt + slot * kSlotSize;
        const uint32_t id = Load<uint32_t>(at, 0);
        if (id == 0) return kUnknownCode;
        uint32_t scratch = 0;
        connection.prepareData(channel->id(), 1, 0, &scratch, 4);
        std::vector<std::byte> buffer(kBufferSize);
        uint32_t size = 0;
        int32_t read = connection.readData(channel->id(), 1, id, 0, buffer.data(), kBufferSize, &size);
        // A block too large for the first buffer is read again whole, with the room that the first buffer had beside
        // the block, and as much of it kept as the slot holds.
        if (read >= 0 && size > kKept) {
            buffer.assign(size + (kBufferSize - kKept), std::byte{0});
            read = connection.readData(channel->id(), 1, id, 0, buffer.data(), static_cast<uint32_t>(buffer.size()),
                                       &size);
        }
        if (read < 0) {
            Store(block, 256, read);
            return 0;
        }
        const size_t offset = Load<uint32_t>(buffer.data(), 0);
        const size_t kept = std::min<size_t>(size, kKept);
        if (size == 0 || offset > buffer.size() || kept > buffer.size() - offset) return kUnknownCode;
        std::memcpy(at + 4, buffer.data() + offset, kept);
    }
    return 0;
}

// --- Codes 12 and 19: attributes by id, merged into one block

struct MergedValue {
    MergedEntry entry;
    std::vector<std::byte> data;  // kinds 2 and 3
};
struct MergedRowValues {
    MergedRow row;
    std::vector<MergedValue> values;
};

struct MergeWait : CallbackWait {
    std::vector<MergedRowValues> rows;
};

constexpr size_t RoundUp8(size_t size) {
    return (size + 7) / 8 * 8;
}

/// Packs the rows into a new block on the process heap, which replaces the request's: the headers, then each row's
/// entries, each followed by its data.
bool StoreMergedRows(MergeWait& wait) {
    size_t size = wait.rows.size() * sizeof(MergedRow);
    for (const MergedRowValues& row : wait.rows) {
        for (const MergedValue& value : row.values) size += sizeof(MergedEntry) + RoundUp8(value.data.size());
    }
    auto* merged = static_cast<std::byte*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, std::max<size_t>(size, 1)));
    if (merged == nullptr) return false;
    size_t at = wait.rows.size() * sizeof(MergedRow);
    for (size_t index = 0; index < wait.rows.size(); ++index) {
        MergedRow header = wait.rows[index].row;
        header.entriesAt = static_cast<uint32_t>(at);
        std::memcpy(merged + index * sizeof(MergedRow), &header, sizeof(header));
        for (const MergedValue& value : wait.rows[index].values) {
            MergedEntry entry = value.entry;
            const bool withData = entry.kind == static_cast<uint16_t>(ValueType::Text) ||
                                  entry.kind == static_cast<uint16_t>(ValueType::Structured);
            // Every length is kept a multiple of 8; for the kinds with data it is the room that the data takes.
            entry.length = static_cast<uint16_t>(RoundUp8(withData ? value.data.size() : entry.length));
            if (withData) entry.value = static_cast<uint32_t>(at + sizeof(MergedEntry));
            std::memcpy(merged + at, &entry, sizeof(entry));
            at += sizeof(MergedEntry);
            if (!value.data.empty()) std::memcpy(merged + at, value.data.data(), value.data.size());
            at += RoundUp8(value.data.size());
        }
    }
    if (void* former = Load<void*>(wait.block, 320)) HeapFree(GetProcessHeap(), 0, former);
    Store(wait.block, 320, merged);
    Store(wait.block, 312, static_cast<uint32_t>(wait.rows.size()));
    return true;
}

void OnMergeRows(void* context, uint32_t, int32_t status, uint32_t count, const void* answers) {
    if (context == nullptr) return;
    auto& wait = *static_cast<MergeWait*>(context);
    wait.Report(status);
    if (status >= 0 && answers != nullptr) {
        try {
            for (const AttributeAnswer& answer : std::span(static_cast<const AttributeAnswer*>(answers), count)) {
                MergedRowValues& row = wait.rows.emplace_back();
                row.row = {answer.attribute, answer.reserved4[0], static_cast<uint32_t>(RoundUp8(answer.reserved4[1])),
                           answer.valueCount, 0};
                for (size_t index = 0; answer.values != nullptr && index < answer.valueCount; ++index) {
                    const AttributeAnswerValue& value = answer.values[index];
                    MergedValue& merged = row.values.emplace_back();
                    merged.entry = {static_cast<uint16_t>(value.type), value.length, value.field, value.number};
                    const auto* data = value.type == ValueType::Text ? reinterpret_cast<const std::byte*>(value.text)
                                       : value.type == ValueType::Structured ? value.structured
                                                                             : nullptr;
                    if (data != nullptr) merged.data.assign(data, data + value.length);
                }
            }
            if (!StoreMergedRows(wait)) wait.failure = kNoMemory;
        } catch (...) {
            wait.failure = kNoMemory;
        }
    }
    SetEvent(wait.event.get());
}

int32_t QueryMergedAttributes(std::byte* block, void* context) {
    std::optional<Channel> channel;
    if (const auto stopped = OpenChannel(context, block, 292, channel)) return *stopped;
    const ConnectionInterface& connection = channel->connection();
    const auto* ids = Load<const uint32_t*>(block, 304);
    const uint32_t count = Load<uint32_t>(block, 300);
    if (connection.getAttributes == nullptr || (ids == nullptr && count != 0)) return kMissingArgument;
    MergeWait wait{{.block = block, .statusAt = 292}};
    if (!wait.event) return kNoEvent;
    constexpr uint32_t kBatch = 5;
    for (uint32_t first = 0; first < count && wait.failure == 0; first += kBatch) {
        const uint32_t batch = std::min(kBatch, count - first);
        const bool going = wait.SendAndWait(
            [&] { return connection.getAttributes(channel->id(), batch, ids + first, OnMergeRows, &wait); });
        if (!going) break;
    }
    return wait.failure;
}

}  // namespace

int32_t RunCodedRequest(void* context, void* block, uint32_t code) {
    TraceScope trace;
    if (context == nullptr || block == nullptr) return trace.Result(kMissingArgument);
    auto* bytes = static_cast<std::byte*>(block);
    auto& download = *static_cast<DownloadContext*>(context);
    int32_t result = kUnknownCode;
    switch (code) {
    case 1: result = QueryCapabilities(bytes, context); break;
    case 2: result = ReadDownloadList(bytes, download); break;
    case 3: result = ReadDownloadForm(bytes, download); break;
    case 4: result = OpenDownloadRequest(bytes, download); break;
    case 5: result = Exchange(bytes, context); break;
    case 7: result = QueryRowList(bytes, context); break;
    case 8: result = QuerySettings(bytes, context); break;
    case 9: result = QueryDeviceRecords(bytes, context); break;
    case 11: result = ReadDataBlocks(bytes, context); break;
    case 12:
    case 19: result = QueryMergedAttributes(bytes, context); break;
    case 17: result = Update(bytes, context); break;
    case 18:
    case 20: result = QueryRecords(bytes, context); break;
    default: break;
    }
    return trace.Result(result);
}

}  // namespace velmo::coded
