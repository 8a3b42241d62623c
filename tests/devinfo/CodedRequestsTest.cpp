#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "devinfo/module/CodedRequests.h"
#include "support/TestText.h"

namespace velmo::coded {
namespace {

/// A device behind the caller's connection interface: it answers each attribute from a script, at once, and
/// writes down what it was asked.
struct ScriptedConnection {
    struct Value {
        ValueType type;
        uint32_t number = 0;
        std::string text;
        std::vector<std::byte> structured;
    };
    // An id missing here gets no answer record, whereas an id with an empty list gets a record
    // with no values.
    std::map<uint32_t, std::vector<Value>> script;
    // One line for each call, beginning with a word or number for the function and followed by
    // arguments. Tests compare whole lists, so order, grouping and closing are checked too.
    std::vector<std::string> calls;
    // Returned by Open; a negative value plays a device that refuses.
    int32_t openResult = 0;

    // The interface functions are static and most receive nothing that leads back to this object,
    // so they find it here. The constructor sets it and the destructor clears it.
    static ScriptedConnection*& Current() {
        static ScriptedConnection* current = nullptr;
        return current;
    }

    /// Answers the ids that the script holds; the others get no answer record.
    template <typename Callback>
    void Answer(uint32_t count, const uint32_t* ids, Callback callback) {
        // Owns the value arrays to which the answers point. They and the answers end when this
        // function returns, so the receiver has to copy what it keeps during the callback.
        std::vector<std::vector<AttributeAnswerValue>> values;
        std::vector<AttributeAnswer> answers;
        values.reserve(count);
        for (const uint32_t id : std::span(ids, count)) {
            const auto found = script.find(id);
            if (found == script.end()) continue;
            auto& wire = values.emplace_back();
            for (const Value& value : found->second) {
                AttributeAnswerValue entry{.type = value.type};
                if (value.type == ValueType::Number) {
                    entry.number = value.number;
                    entry.length = sizeof(value.number);
                }
                if (value.type == ValueType::Text) {
                    entry.text = value.text.c_str();
                    // The length counts the terminator: "abc" is sent with length 4.
                    entry.length = static_cast<uint16_t>(value.text.size() + 1);
                }
                // Structured values are sent without a length; it stays 0.
                if (value.type == ValueType::Structured) entry.structured = value.structured.data();
                wire.push_back(entry);
            }
            answers.push_back(
                {.attribute = id, .valueCount = static_cast<uint32_t>(wire.size()), .values = wire.data()});
        }
        callback(static_cast<uint32_t>(answers.size()), answers.data());
    }

    // Puts a space before each id, so the result can be appended directly to the channel or object
    // number.
    static std::string Ids(uint32_t count, const uint32_t* ids) {
        std::string text;
        for (const uint32_t id : std::span(ids, count)) text += " " + std::to_string(id);
        return text;
    }

    static int32_t Open(uint64_t value, const void* address, uint64_t, uint64_t, uint32_t parameter,
                        uint64_t* channel) {
        ScriptedConnection& self = *Current();
        // Byte 71 of the address block is logged to prove that the caller's own block arrives.
        // With the constructor's values the line reads "open 1234 5 9".
        self.calls.push_back("open " + std::to_string(value) + " " + std::to_string(parameter) + " " +
                             std::to_string(static_cast<const uint8_t*>(address)[71]));
        *channel = 77;
        // The channel number is set even when the result is a failure, so a request that ignored
        // the result would go on with channel 77 and show up in the calls.
        return self.openResult;
    }
    static int32_t Close(uint64_t channel) {
        Current()->calls.push_back("close " + std::to_string(channel));
        return 0;
    }
    static int32_t GetAttributes(uint64_t channel, uint32_t count, const uint32_t* ids, AttributeCallback callback,
                                 void* context) {
        Current()->calls.push_back("27 " + std::to_string(channel) + Ids(count, ids));
        // The lambda fits the shared Answer to this callback's own signature. The callback runs
        // before the function returns.
        Current()->Answer(count, ids, [&](uint32_t n, const void* answers) { callback(context, 0, 0, n, answers); });
        return 0;
    }
    static int32_t GetObjectAttributes(uint64_t channel, uint32_t object, uint32_t two, uint32_t count,
                                       const uint32_t* ids, ObjectAttributeCallback callback, void* context) {
        Current()->calls.push_back("29 " + std::to_string(channel) + " " + std::to_string(object) + " " +
                                   std::to_string(two) + Ids(count, ids));
        Current()->Answer(count, ids,
                          [&](uint32_t n, const void* answers) { callback(context, 0, 0, 0, 0, n, answers); });
        return 0;
    }

    static int32_t GetRows(uint64_t, uint32_t object, uint32_t blockObject, uint32_t attribute, uint32_t parameter,
                           uint32_t start, uint32_t count, RowsCallback callback, void* context) {
        // Logged before extraRows is added, so the line shows the number of rows that the request
        // really asked for.
        Current()->calls.push_back("36 " + std::to_string(object) + " " + std::to_string(blockObject) + " " +
                                   std::to_string(attribute) + " " + std::to_string(parameter) + " " +
                                   std::to_string(start) + " " + std::to_string(count));
        // Rows of two numbers and a name (or of a number, a name and words), the first number telling where each row
        // stands.
        const uint32_t kind = Current()->rowKind;
        const size_t size = kind == 51 ? 88 : 76;
        count += Current()->extraRows;
        // Filling with 'n' leaves the names without a terminator, so a terminator found later was
        // put there by the request.
        std::vector<std::byte> rows(size_t{count} * size, std::byte{'n'});
        for (uint32_t row = 0; row < count; ++row) {
            const uint32_t number = start + row;
            std::memcpy(rows.data() + row * size, &number, 4);
        }
        callback(context, 0, Current()->rowStatus, kind, count, rows.data());
        return 0;
    }
    uint32_t rowKind = 2;
    int32_t rowStatus = 0;
    uint32_t extraRows = 0;  // sent beyond those asked for
    static int32_t Exchange(uint64_t channel, uint32_t first, uint32_t second, uint32_t* firstOut,
                            uint32_t* secondOut) {
        // The answers are the inputs plus one, which shows that each went to its own place; they
        // are written even if the result is a failure.
        Current()->calls.push_back("30 " + std::to_string(channel) + " " + std::to_string(first) + " " +
                                   std::to_string(second));
        *firstOut = first + 1;
        *secondOut = second + 1;
        return Current()->exchangeResult;
    }
    static int32_t Update(uint64_t channel, void* first, void* second) {
        uint32_t in = 0;
        // Reads the first four bytes of the input to prove which part of the block was handed
        // over.
        std::memcpy(&in, first, 4);
        Current()->calls.push_back("39 " + std::to_string(channel) + " " + std::to_string(in));
        std::memcpy(second, "out", 4);
        return Current()->exchangeResult;
    }
    int32_t exchangeResult = 0;
    static int32_t GetSetting(uint64_t, uint32_t, uint32_t attribute, uint32_t one, const SettingText* entries,
                              SettingCallback callback, void* context) {
        Current()->calls.push_back("35 " + std::to_string(attribute) + " " + std::to_string(one) + " " +
                                   entries[0].text + "/" + std::to_string(entries[0].length) + " " + entries[1].text);
        // The same name and value are sent whatever was asked, so a request for another name
        // receives an answer that does not fit it.
        callback(context, 0, 0, "Gray", 7);
        return 0;
    }
    static int32_t GetRecords(uint64_t, uint32_t first, uint16_t second, uint32_t third, RecordsCallback callback,
                              void* context) {
        Current()->calls.push_back("41 " + std::to_string(first) + " " + std::to_string(second) + " " +
                                   std::to_string(third));
        // The records are freed on return, so a request that keeps them needs its own copy. They
        // are sent even when recordStatus reports a failure.
        std::vector<std::byte> records(2 * kRecordSize, std::byte{0x3C});
        callback(context, 0, Current()->recordStatus, 2, Current()->recordKind, records.data());
        return 0;
    }
    uint32_t recordKind = 2001;
    int32_t recordStatus = 0;

    /// Data block `id` is `id` bytes of the value `id`, after an offset of 8.
    static int32_t PrepareData(uint64_t, uint32_t one, uint32_t zero, uint32_t* scratch, uint32_t four) {
        // A missing scratch pointer is written into the log line, which then no longer equals the
        // line a test expects.
        Current()->calls.push_back("18 " + std::to_string(one) + " " + std::to_string(zero) + " " +
                                   std::to_string(four) + (scratch != nullptr ? "" : " no scratch"));
        return 0;
    }
    static int32_t ReadData(uint64_t, uint32_t, uint32_t id, uint32_t, void* buffer, uint32_t size, uint32_t* written) {
        Current()->calls.push_back("42 " + std::to_string(id) + " " + std::to_string(size));
        *written = id;
        // Stores the needed size but leaves the buffer alone. For block 20,000 a buffer of 16,348
        // bytes is less than the 20,008 needed, so the caller has to ask again with a larger one.
        if (size < id + 8) return 0;  // tells the size only
        // The buffer begins with the offset at which the data starts.
        const uint32_t offset = 8;
        std::memcpy(buffer, &offset, 4);
        std::memset(static_cast<std::byte*>(buffer) + 8, static_cast<int>(id & 0xFF), id);
        return 0;
    }

    // Entries of the interface that are not set here stay empty.
    ScriptedConnection() {
        Current() = this;
        functions.getRows = GetRows;
        functions.prepareData = PrepareData;
        functions.readData = ReadData;
        functions.getSetting = GetSetting;
        functions.getRecords = GetRecords;
        functions.open = Open;
        functions.close = Close;
        functions.getAttributes = GetAttributes;
        functions.getObjectAttributes = GetObjectAttributes;
        functions.exchange = Exchange;
        functions.update = Update;
        // This and the session values below are what Open writes down as "1234 5 9".
        address[71] = std::byte{9};
        session = {.openParameter = 5, .enabled = 1, .address = address, .openValue = 1234};
        context = {&session, &functions};
    }
    // Current() and the context point into this object, so a copy would refer to the original's
    // members.
    ScriptedConnection(const ScriptedConnection&) = delete;
    ScriptedConnection& operator=(const ScriptedConnection&) = delete;
    ~ScriptedConnection() { Current() = nullptr; }

    ConnectionInterface functions{};
    std::byte address[kAddressBlockSize]{};
    ConnectionSession session{};
    ConnectionContext context{};
};

/// The capability query's block, with its masks set.
struct CapabilityBlock {
    // Starts zeroed, so fields that the query does not write read as 0.
    std::vector<std::byte> bytes = std::vector<std::byte>(kCapabilityRequestSize);

    CapabilityBlock(uint32_t mask0, uint32_t mask1, uint32_t mask2) {
        // The three masks stand side by side at 264, 268 and 272; a set bit asks for one
        // attribute.
        std::memcpy(bytes.data() + 264, &mask0, 4);
        std::memcpy(bytes.data() + 268, &mask1, 4);
        std::memcpy(bytes.data() + 272, &mask2, 4);
    }
    [[nodiscard]] uint32_t Word(size_t at) const {
        uint32_t value = 0;
        std::memcpy(&value, bytes.data() + at, 4);
        return value;
    }
    // Reads up to the first zero byte, so the field has to hold a terminated text.
    [[nodiscard]] std::string_view Text(size_t at) const { return reinterpret_cast<const char*>(bytes.data() + at); }
};

// A missing pointer gives -1 and a code that is not offered gives -2. In both cases the block
// stays untouched, which the mark 0x5A shows.
TEST_CASE("a coded request needs its context and block, and a code that is offered") {
    std::byte block[16]{std::byte{0x5A}};
    uint32_t context[32]{};
    CHECK(RunCodedRequest(nullptr, block, 3) == -1);
    CHECK(RunCodedRequest(context, nullptr, 3) == -1);
    for (const uint32_t code : {0u, 6u, 10u, 13u, 14u, 15u, 16u, 21u}) {
        CAPTURE(code);
        CHECK(RunCodedRequest(context, block, code) == -2);
    }
    CHECK(block[0] == std::byte{0x5A});
}

// The script mixes fitting answers, answers of the wrong type and missing ones, because each kind
// leaves a different trace in the block.
TEST_CASE("the capability query asks each byte of its masks apart and keeps every answer in its field") {
    ScriptedConnection device;
    device.script[0x40026] = {{ValueType::Text, 0, "\"ABC\""}};
    device.script[0x20006] = {{ValueType::Number, 42}};
    device.script[225] = {{ValueType::Text, 0, "no"}};
    device.script[240] = {{ValueType::Text, 0, "no"}};
    device.script[260] = {{ValueType::Text, 0, "no"}};
    device.script[0x3000200] = {{ValueType::Text, 0, "one"}, {ValueType::Text, 0, "two"}, {ValueType::Number, 3}};
    device.script[0x3000001] = {{ValueType::Text, 0, "first"}, {ValueType::Text, 0, "second"}};
    device.script[0x3000002] = {{ValueType::Number, 7}, {ValueType::Text, 0, "x"}, {ValueType::Number, 8}};
    device.script[209] = {{ValueType::Structured, 0, "", {std::byte{3}, std::byte{1}}},
                          {ValueType::Structured, 0, "", {std::byte{4}, std::byte{0}}}};
    // Masks: 0x20006 and 0x40026 (byte 0), 0x40075 (byte 2), 209; 225, 240, 260, 262; 0x3000200, 0x3000001,
    // 0x3000002.
    CapabilityBlock block(0x80010003, 0x05000102, 0x00038000);
    // Returns 0 although several attributes are missing or of the wrong type; those are marked in
    // the words at 280, 284 and 288.
    CHECK(RunCodedRequest(&device.context, block.bytes.data(), 1) == 0);
    // Each mask byte with a bit set makes one call. 0x80010003 has bits 0 and 1 in its lowest
    // byte, asked together, and bit 16 alone in its third. Bit 31 stands for 209, which goes first
    // and through the object call, on object 501.
    CHECK(device.calls == std::vector<std::string>{"open 1234 5 9", "29 77 501 2 209", "27 77 131078 262182",
                                                   "27 77 262261", "27 77 225", "27 77 240", "27 77 260 262",
                                                   "27 77 50332160", "27 77 50331649 50331650", "close 77"});
    CHECK(block.Word(276) == 0);
    CHECK(block.Word(340) == 42);
    // The quotation marks around the answer are removed.
    CHECK(block.Text(344) == "ABC");
    CHECK(block.Text(788) == "?");  // 0x40075 was not answered
    // Bit 3 is set for the pair {3, 1}; the pair {4, 0} adds no bit.
    CHECK(block.Word(456) == 0x8);
    CHECK(block.Word(960) == static_cast<uint32_t>(-1));  // 225 as a text
    CHECK(block.Word(984) == static_cast<uint32_t>(-2));  // 240 as a text: no bit
    CHECK(block.Word(1176) == 2);                         // 260 as a text: no bit
    // These words mirror the masks and mark what was not properly answered. 0x10000 is bit 16 of
    // the first mask, for 0x40075.
    CHECK(block.Word(280) == 0x10000);
    // Bit 1 is 225, answered with a text, and bit 26 is 262, which the script lacks. 240 and 260
    // got texts too, but have default values and no mark.
    CHECK(block.Word(284) == (0x2 | 0x4000000));
    // A list of texts with a number among them is none; a list of numbers keeps its numbers.
    for (size_t index = 0; index < 16; ++index) CHECK(block.Text(7212 + 256 * index) == "?");
    CHECK(block.Text(11308) == "first");
    CHECK(block.Text(11308 + 64) == "second");
    CHECK(block.Word(12332) == 7);
    // The text between the two numbers is skipped without leaving a gap, so 8 follows 7 directly.
    CHECK(block.Word(12336) == 8);
    // Bit 15 is 0x3000200, the text list with a number in it. Bit 17 is 0x3000002, marked for its
    // text even though its numbers are kept.
    CHECK(block.Word(288) == (0x8000 | 0x20000));
}

TEST_CASE("a capability query without masks only opens and closes the channel; one without a device stops") {
    ScriptedConnection device;
    CapabilityBlock empty(0, 0, 0);
    CHECK(RunCodedRequest(&device.context, empty.bytes.data(), 1) == 0);
    CHECK(device.calls == std::vector<std::string>{"open 1234 5 9", "close 77"});

    device.calls.clear();
    device.openResult = -7;
    CapabilityBlock refused(1, 0, 0);
    // A refused opening is no failure of the call itself: it returns 0 and puts -7 into the
    // block's status at 276. No close follows, since no channel was opened.
    CHECK(RunCodedRequest(&device.context, refused.bytes.data(), 1) == 0);
    CHECK(static_cast<int32_t>(refused.Word(276)) == -7);
    CHECK(device.calls == std::vector<std::string>{"open 1234 5 9"});

    device.session.enabled = 0;
    // A session that is not enabled gives -27 and a missing session -2, both as the return value.
    CHECK(RunCodedRequest(&device.context, refused.bytes.data(), 1) == -27);
    device.context.session = nullptr;
    CHECK(RunCodedRequest(&device.context, refused.bytes.data(), 1) == -2);
}

// Writes as many bytes as the argument's type has, so callers spell out uint32_t{2} or
// uint16_t{12}. Copying bytes avoids any need for alignment at the offset.
template <typename T>
void Put(std::vector<std::byte>& block, size_t at, T value) {
    std::memcpy(block.data() + at, &value, sizeof(T));
}
// The type cannot be deduced and has to be named; it decides how many bytes are read.
template <typename T>
T Get(const std::vector<std::byte>& block, size_t at) {
    T value;
    std::memcpy(&value, block.data() + at, sizeof(T));
    return value;
}

/// The block of a paged row list (code 7): the list's mode, the object it is of, its parameter, its total and the
/// caller's table of rows.
std::vector<std::byte> RowList(uint32_t mode, uint32_t object, uint32_t parameter, uint32_t total,
                               std::vector<std::byte>& rows) {
    // The block keeps just a pointer to the rows, so the caller's table has to outlive the request
    // and must not be resized meanwhile.
    std::vector<std::byte> list(288);
    Put(list, 264, mode);
    Put(list, 268, object);
    Put(list, 272, parameter);
    Put(list, 276, total);
    Put(list, 280, rows.data());
    return list;
}

TEST_CASE("the connection's rows, settings and records come into the request block") {
    ScriptedConnection device;

    // Code 7: a list of 250 rows is asked a hundred at a time, each stored where it stands.
    std::vector<std::byte> rows(250 * 76);
    // Mode 1 makes the request ask for object 4037 and attribute 1015, with rows of 76 bytes.
    std::vector<std::byte> list = RowList(1, 9, 3, 250, rows);
    CHECK(RunCodedRequest(&device.context, list.data(), 7) == 0);
    // 250 rows become calls for 100 from 0, 100 from 100 and 50 from 200, over one open channel.
    CHECK(device.calls == std::vector<std::string>{"open 1234 5 9", "36 4037 9 1015 3 0 100",
                                                   "36 4037 9 1015 3 100 100", "36 4037 9 1015 3 200 50", "close 77"});
    // Row numbers count through the whole list, so 249 in the last place shows that the third
    // batch was stored after the first two.
    CHECK(Get<uint32_t>(rows, 249 * 76) == 249);
    CHECK(rows[249 * 76 + 8 + 64] == std::byte{0});  // the name ends within its field
    // Modes 0 and 1 are served in these tests; mode 2 is refused by the return value.
    Put(list, 264, uint32_t{2});
    CHECK(RunCodedRequest(&device.context, list.data(), 7) == -1);

    // Code 8: the value of the text that a row holds.
    device.calls.clear();
    std::vector<std::byte> settings(532);
    std::memcpy(settings.data() + 268, "GRAY_COMPENSATION", 17);
    // Two rows of 260 bytes, each with its text in front and its value at byte 256.
    std::vector<std::byte> table(2 * 260);
    std::memcpy(table.data(), "Gray", 4);
    std::memcpy(table.data() + 260, "Other", 5);
    Put(settings, 524, uint32_t{2});
    Put(settings, 528, table.data());
    CHECK(RunCodedRequest(&device.context, settings.data(), 8) == 0);
    // The name is sent with its terminator counted: 17 characters give 18.
    CHECK(device.calls[1] == "35 12560 1 GRAY_COMPENSATION/18 Gray");
    // One opening, one call for each of the two rows, and one closing.
    CHECK(device.calls.size() == 4);
    CHECK(Get<uint32_t>(table, 256) == 7);
    // The device answered "Gray" for this row as well. The name does not match "Other", so the
    // value stays 0.
    CHECK(Get<uint32_t>(table, 516) == 0);

    // Codes 18 and 20: records of kind 2001 are kept; records of another kind fail the request.
    device.calls.clear();
    std::vector<std::byte> records(304);
    Put(records, 276, uint32_t{11});
    Put(records, 280, uint16_t{12});
    Put(records, 284, uint32_t{13});
    CHECK(RunCodedRequest(&device.context, records.data(), 18) == 0);
    CHECK(device.calls[1] == "41 11 12 13");
    CHECK(Get<uint32_t>(records, 288) == 2);
    // The request allocates this copy on the process heap, and the caller has to free it, as is
    // done below.
    auto* kept = Get<std::byte*>(records, 296);
    REQUIRE(kept != nullptr);
    CHECK(kept[2 * kRecordSize - 1] == std::byte{0x3C});
    HeapFree(GetProcessHeap(), 0, kept);
    device.recordKind = 5;
    // Code 20 checks the kind of the records as code 18 does, and here the mismatch is the return
    // value, not the block's status.
    CHECK(RunCodedRequest(&device.context, records.data(), 20) == -1);
    // A failure that the connection reports is the block's status; the records that came with it are not kept.
    device.recordKind = 2001;
    device.recordStatus = -3;
    // Cleared first, so that a null pointer afterwards shows that nothing was stored.
    Put(records, 296, static_cast<std::byte*>(nullptr));
    CHECK(RunCodedRequest(&device.context, records.data(), 18) == 0);
    CHECK(Get<int32_t>(records, 260) == -3);
    CHECK(Get<uint32_t>(records, 288) == 0);
    CHECK(Get<std::byte*>(records, 296) == nullptr);
    device.recordStatus = 0;

    // Code 9: the records of attribute 0x4000109 that are structured values, four at most.
    device.script[0x4000109] = {};
    for (int record = 0; record < 5; ++record) {
        device.script[0x4000109].push_back(
            {ValueType::Structured, 0, "", std::vector<std::byte>(44, static_cast<std::byte>(record + 1))});
    }
    // A plain number is put in front to show that it is skipped without using up a place: the
    // first slot still receives record 1.
    device.script[0x4000109].insert(device.script[0x4000109].begin(), {ValueType::Number, 1});
    // Has room for five records, one more than is kept, so the empty fifth slot proves the limit.
    std::vector<std::byte> devices(268 + 5 * 44);
    CHECK(RunCodedRequest(&device.context, devices.data(), 9) == 0);
    CHECK(devices[268] == std::byte{1});
    CHECK(devices[268 + 3 * 44 + 43] == std::byte{4});
    CHECK(devices[268 + 4 * 44] == std::byte{0});
}

TEST_CASE("data blocks fill their slots, and attributes asked five at a time are merged into one block") {
    ScriptedConnection device;
    // Each slot has 16,328 bytes: four for the id and 16,324 for the data.
    std::vector<std::byte> blocks(268 + 2 * 16'328);
    Put(blocks, 268, uint32_t{10});
    Put(blocks, 268 + 16'328, uint32_t{20'000});
    CHECK(RunCodedRequest(&device.context, blocks.data(), 11) == 0);
    // The first buffer is a full slot's data plus 24 bytes, 16,348. Block 10 fits. Block 20,000
    // does not, so it is read again with 20,000 plus 24, without being prepared a second time.
    CHECK(device.calls == std::vector<std::string>{"open 1234 5 9", "18 1 0 4", "42 10 16348", "18 1 0 4",
                                                   "42 20000 16348", "42 20000 20024", "close 77"});
    CHECK(blocks[268 + 4 + 9] == std::byte{10});
    // The byte after the ten that were sent stays 0.
    CHECK(blocks[268 + 4 + 10] == std::byte{0});
    // The last byte of the slot is filled with 0x20, the low byte of 20,000. The data is cut to
    // the 16,324 bytes the slot can hold.
    CHECK(blocks[268 + 16'328 + 4 + 16'323] == std::byte{20'000 & 0xFF});
    Put(blocks, 268 + 16'328, uint32_t{0});
    // An id of 0 in a slot is refused.
    CHECK(RunCodedRequest(&device.context, blocks.data(), 11) == -2);

    device.calls.clear();
    std::vector<uint32_t> ids;
    for (uint32_t id = 1; id <= 11; ++id) {
        ids.push_back(id);
        device.script[id] = {{ValueType::Number, id * 10}};
    }
    // Replaces the number 30 set in the loop by a text and a number, so that one row has two
    // entries of different kinds.
    device.script[3] = {{ValueType::Text, 0, "abc"}, {ValueType::Number, 7}};
    std::vector<std::byte> merge(328);
    Put(merge, 300, uint32_t{11});
    Put(merge, 304, ids.data());
    CHECK(RunCodedRequest(&device.context, merge.data(), 12) == 0);
    // Eleven ids make groups of 5, 5 and 1.
    CHECK(device.calls ==
          std::vector<std::string>{"open 1234 5 9", "27 77 1 2 3 4 5", "27 77 6 7 8 9 10", "27 77 11", "close 77"});
    CHECK(Get<uint32_t>(merge, 312) == 11);
    // The merged block belongs to the caller, who frees it from the process heap.
    auto* merged = Get<std::byte*>(merge, 320);
    REQUIRE(merged != nullptr);
    MergedRow third;
    // The rows stand together at the front in the order of the ids, so attribute 3 is the third
    // row.
    std::memcpy(&third, merged + 2 * sizeof(MergedRow), sizeof(third));
    CHECK(third.attribute == 3);
    CHECK(third.valueCount == 2);
    MergedEntry text;
    // Positions such as entriesAt count from the start of the merged block, not from the row.
    std::memcpy(&text, merged + third.entriesAt, sizeof(text));
    CHECK(text.kind == 2);
    CHECK(text.length == 8);
    // A text entry holds the position of its characters, which follow its 12 bytes directly. "abc"
    // needs 4 bytes with its terminator and takes up 8, so the next entry begins at entriesAt + 12
    // + 8.
    CHECK(text.value == third.entriesAt + 12);
    CHECK(std::string_view(reinterpret_cast<const char*>(merged + text.value)) == "abc");
    MergedEntry number;
    std::memcpy(&number, merged + third.entriesAt + 12 + 8, sizeof(number));
    CHECK(number.kind == 1);
    CHECK(number.length == 8);
    // A number stands in the entry itself, not at a position elsewhere.
    CHECK(number.value == 7);
    HeapFree(GetProcessHeap(), 0, merged);
}

/// A download module that knows one form.
struct DownloadModule {
    static inline std::vector<std::byte> form;
    static inline int32_t result = 0;
    static inline uint32_t size = 0;
    static int32_t ReadForm(uint32_t handle, const void* parameters, void* answer, uint32_t size) {
        // The parameter hides the static of the same name, so the static has to be qualified.
        DownloadModule::size = size;
        CHECK(handle == 0x99);
        CHECK(static_cast<const uint8_t*>(parameters)[0] == 0x42);
        // Copies no more than either side holds.
        std::memcpy(answer, form.data(), std::min<size_t>(size, form.size()));
        return result;
    }
};

TEST_CASE("a form's information comes from the download module into the fields of the request") {
    DownloadContext download{.version = 2, .entries = {.readForm = DownloadModule::ReadForm}};
    // The answer of version 2 has 160 bytes of fields and then 3,072 bytes of data, 3,232
    // together.
    DownloadModule::form.assign(3232, std::byte{0});
    auto& form = DownloadModule::form;
    // The first word is little-endian: 34 12 is read as 0x1234.
    form[0] = std::byte{0x34};
    form[1] = std::byte{0x12};
    std::memcpy(form.data() + 2, "Letterhead", 10);
    std::memcpy(form.data() + 66, "Sales", 5);
    std::memcpy(form.data() + 98, "2026", 4);
    form[130] = std::byte{7};
    form[132] = std::byte{0x10};
    form[160] = std::byte{8};  // 8 bytes of data
    form[164] = std::byte{0xAB};
    DownloadModule::result = 0;
    auto request = std::make_unique<FormRequest>();
    request->handle = 0x99;
    request->parameters[0] = std::byte{0x42};
    CHECK(RunCodedRequest(&download, request.get(), 3) == 0);
    CHECK(request->firstWord == 0x1234);
    CHECK(std::string_view(request->name) == "Letterhead");
    CHECK(std::string_view(request->firstField) == "Sales");
    CHECK(std::string_view(request->secondField) == "2026");
    CHECK(request->number == 7);
    CHECK(request->value == 0x10);
    CHECK(request->dataOffset == 160);
    // The data begins with its own length, here 8, so it ends at 160 + 8 = 168. Byte 164 of the
    // answer is therefore byte 4 of the data.
    CHECK(request->dataEnd == 168);
    CHECK(request->data[4] == std::byte{0xAB});

    SUBCASE("a name without its terminator keeps nothing of the answer") {
        // Fills the 64 bytes of the name, from 2 to 65, with no room for a terminator. Each
        // SUBCASE runs the case from its start, so the change does not reach the others.
        std::memset(form.data() + 2, 'N', 64);
        auto untouched = std::make_unique<FormRequest>();
        untouched->handle = 0x99;
        untouched->parameters[0] = std::byte{0x42};
        CHECK(RunCodedRequest(&download, untouched.get(), 3) == -12);
        // The first word was valid, yet it is not kept either: the answer is taken whole or not at
        // all.
        CHECK(untouched->firstWord == 0);
        CHECK(untouched->name[0] == '\0');
    }
    SUBCASE("the module's failure is the request's status") {
        DownloadModule::result = -5;
        auto failed = std::make_unique<FormRequest>();
        failed->handle = 0x99;
        failed->parameters[0] = std::byte{0x42};
        // The call itself went through, so it returns 0, and the module's -5 stands in the status.
        CHECK(RunCodedRequest(&download, failed.get(), 3) == 0);
        CHECK(failed->status == -5);
    }
    SUBCASE("only interface versions 1 and 2 are read") {
        download.version = 3;
        CHECK(RunCodedRequest(&download, request.get(), 3) == -1);
    }
}

TEST_CASE("a paged list of another kind of row, or one the device refuses, has no rows") {
    ScriptedConnection device;
    std::vector<std::byte> rows(3 * 88);
    // Mode 0 asks for object 4033 and attribute 1002, whose rows of kind 51 have 88 bytes.
    std::vector<std::byte> list = RowList(0, 9, 0, 3, rows);
    device.rowKind = 51;
    CHECK(RunCodedRequest(&device.context, list.data(), 7) == 0);
    CHECK(device.calls[1] == "36 4033 9 1002 0 0 3");
    CHECK(Get<uint32_t>(list, 276) == 3);
    CHECK(Get<uint32_t>(rows, 2 * 88) == 2);
    CHECK(rows[2 * 88 + 87] == std::byte{'n'});  // the words after the name come as they are

    for (const auto& [kind, status] : {std::pair{9u, 0}, std::pair{2u, -4}}) {
        CAPTURE(kind);
        device.rowKind = kind;
        device.rowStatus = status;
        // Set again in each round, because a failed list leaves its total at 0.
        Put(list, 276, uint32_t{3});
        CHECK(RunCodedRequest(&device.context, list.data(), 7) == 0);
        CHECK(Get<uint32_t>(list, 276) == 0);
    }

    // Rows beyond those asked for do not run past the caller's table.
    device.rowKind = 2;
    device.rowStatus = 0;
    device.extraRows = 2;
    // Three rows and eight guard bytes behind them. The device sends five rows, so the guard would
    // be overwritten if the request trusted the count in the answer.
    std::vector<std::byte> guarded(3 * 76 + 8, std::byte{0x5A});
    list = RowList(1, 9, 0, 3, guarded);
    CHECK(RunCodedRequest(&device.context, list.data(), 7) == 0);
    CHECK(Get<uint32_t>(guarded, 2 * 76) == 2);
    CHECK(Get<uint64_t>(guarded, 3 * 76) == 0x5A5A5A5A5A5A5A5AULL);
    device.extraRows = 0;

    // A channel that does not open is the list's status.
    device.openResult = -9;
    CHECK(RunCodedRequest(&device.context, list.data(), 7) == 0);
    // A list keeps its status at 256, not at the offsets used by the other blocks.
    CHECK(Get<int32_t>(list, 256) == -9);
}

TEST_CASE("the connection's exchange and update keep their answers, and a refusal is the status") {
    ScriptedConnection device;
    std::vector<std::byte> exchange(304);
    Put(exchange, 288, uint32_t{10});
    Put(exchange, 292, uint32_t{20});
    CHECK(RunCodedRequest(&device.context, exchange.data(), 5) == 0);
    CHECK(device.calls == std::vector<std::string>{"open 1234 5 9", "30 77 10 20", "close 77"});
    // 10 and 20 come back as 11 and 21, each in its own field.
    CHECK(Get<uint32_t>(exchange, 296) == 11);
    CHECK(Get<uint32_t>(exchange, 300) == 21);
    CHECK(Get<int32_t>(exchange, 272) == 0);

    std::vector<std::byte> update(300);
    Put(update, 260, uint32_t{44});
    device.calls.clear();
    CHECK(RunCodedRequest(&device.context, update.data(), 17) == 0);
    CHECK(device.calls == std::vector<std::string>{"open 1234 5 9", "39 77 44", "close 77"});
    // The answer text stands at 280, behind the two status words at 272 and 276.
    CHECK(std::string_view(reinterpret_cast<const char*>(update.data() + 280)) == "out");
    CHECK(Get<int32_t>(update, 272) == 0);

    device.exchangeResult = -6;
    CHECK(RunCodedRequest(&device.context, exchange.data(), 5) == 0);
    // The refusal is stored as the status, while the call returns 0.
    CHECK(Get<int32_t>(exchange, 272) == -6);
    CHECK(RunCodedRequest(&device.context, update.data(), 17) == 0);
    CHECK(Get<int32_t>(update, 272) == -6);
    // The update stores the refusal in both of its words.
    CHECK(Get<int32_t>(update, 276) == -6);

    device.exchangeResult = 0;
    device.openResult = -8;
    CHECK(RunCodedRequest(&device.context, exchange.data(), 5) == 0);
    // A channel that does not open uses the same status field as a refused exchange.
    CHECK(Get<int32_t>(exchange, 272) == -8);
}

/// A download module that lists numbers and opens requests.
struct ListingModule {
    static inline std::vector<std::string> calls;
    static inline int32_t result = 5;
    static int32_t Read(uint32_t kind, void* buffer, uint32_t* size, uint32_t parameter) {
        // The first byte of the buffer is logged to show whether it was cleared before the call.
        calls.push_back("read " + std::to_string(kind) + " " + std::to_string(*size) + " " + std::to_string(parameter) +
                        " " + std::to_string(static_cast<const uint8_t*>(buffer)[0]));
        // A failure leaves the buffer and the size as they were.
        if (result < 0) return result;
        // The size alone tells the two kinds of list apart: 400 bytes are room for 100 numbers of
        // four bytes, and other sizes get ten bytes of 0x61.
        if (*size == 400) {
            for (uint32_t index = 0; index < 100; ++index) {
                const uint32_t number = 1000 + index;
                std::memcpy(static_cast<std::byte*>(buffer) + 4 * index, &number, 4);
            }
        } else {
            std::memset(buffer, 0x61, 10);
        }
        *size = 10;
        return result;
    }
    static int32_t OpenRequest(void* request, void*) {
        calls.push_back("open " + std::to_string(static_cast<const uint8_t*>(request)[0]));
        return result;
    }
    static int32_t ReadState(void* state) {
        calls.push_back("state");
        // Copies six bytes, so the terminator of "ready" comes along.
        std::memcpy(state, "ready", 6);
        return 0;
    }
};

TEST_CASE("the download module's lists and requests come into the request block") {
    ListingModule::calls.clear();
    ListingModule::result = 5;
    DownloadContext download{.version = 2,
                             .entries = {.read = ListingModule::Read,
                                         .readState = ListingModule::ReadState,
                                         .openRequest = ListingModule::OpenRequest}};
    // Filled with 0x77, so bytes the request left alone can be told from bytes it cleared.
    std::vector<std::byte> list(416 + 100 * 132, std::byte{0x77});
    Put(list, 256, uint32_t{0});
    Put(list, 272, uint32_t{3});
    Put(list, 276, uint32_t{0x10});
    Put(list, 280, uint32_t{0});
    CHECK(RunCodedRequest(&download, list.data(), 2) == 0);
    // Compares just the start, leaving out the first buffer byte, which is not fixed here.
    CHECK(ListingModule::calls.at(0).starts_with("read 3 6400 16 "));
    // The module's positive result, 5, is stored as the count at 280, and the size it reports goes
    // to 284.
    CHECK(Get<uint32_t>(list, 280) == 5);
    CHECK(Get<uint32_t>(list, 284) == 10);
    CHECK(list[288 + 9] == std::byte{0x61});

    // Kinds just outside the accepted ones are refused by the return value; 1 and 3 are accepted
    // in this case.
    for (const uint32_t kind : {0u, 6u}) {
        CAPTURE(kind);
        Put(list, 272, kind);
        CHECK(RunCodedRequest(&download, list.data(), 2) == -1);
    }

    // The large form: a cleared buffer of 13,200 bytes, or 100 numbers spread into records of 132 bytes.
    ListingModule::calls.clear();
    // 257 at offset 256 selects the large form, and 0 the small one used above.
    Put(list, 256, uint32_t{257});
    Put(list, 272, uint32_t{1});
    Put(list, 276, uint32_t{0x4});
    CHECK(RunCodedRequest(&download, list.data(), 2) == 0);
    // The closing 0 is the first buffer byte, which shows that the buffer was cleared before the
    // module filled it.
    CHECK(ListingModule::calls == std::vector<std::string>{"read 1 13200 4 0"});
    CHECK(list[288 + 10] == std::byte{0});
    CHECK(Get<uint32_t>(list, 280) == 5);
    ListingModule::calls.clear();
    Put(list, 276, uint32_t{0});
    CHECK(RunCodedRequest(&download, list.data(), 2) == 0);
    REQUIRE(ListingModule::calls.size() == 1);
    CHECK(ListingModule::calls[0].starts_with("read 1 400 0 "));
    CHECK(Get<uint32_t>(list, 416) == 1000);
    // Number n goes to 416 + n * 132, so the last, 1099, stands at 416 + 99 * 132.
    CHECK(Get<uint32_t>(list, 416 + 99 * 132) == 1099);

    ListingModule::result = -3;
    Put(list, 256, uint32_t{0});
    CHECK(RunCodedRequest(&download, list.data(), 2) == 0);
    // The module's failure becomes the status at 260, and the call returns 0.
    CHECK(Get<int32_t>(list, 260) == -3);

    // Code 4: the request is opened, then its state read into the block.
    ListingModule::calls.clear();
    ListingModule::result = 2;
    std::vector<std::byte> request(300);
    request[0] = std::byte{0x42};
    CHECK(RunCodedRequest(&download, request.data(), 4) == 0);
    // 0x42 is logged as 66. The state is read after the opening, whose result, 2, is kept at 272.
    CHECK(ListingModule::calls == std::vector<std::string>{"open 66", "state"});
    CHECK(Get<uint32_t>(request, 272) == 2);
    CHECK(std::string_view(reinterpret_cast<const char*>(request.data() + 276)) == "ready");
    ListingModule::result = -4;
    CHECK(RunCodedRequest(&download, request.data(), 4) == 0);
    CHECK(Get<int32_t>(request, 260) == -4);
}

TEST_CASE("a form of the first interface version has its number, value and data at their older places") {
    DownloadContext download{.version = 1, .entries = {.readForm = DownloadModule::ReadForm}};
    DownloadModule::form.assign(3232, std::byte{0});
    auto& form = DownloadModule::form;
    form[0] = std::byte{0x01};
    std::memcpy(form.data() + 2, "Invoice", 7);
    // Version 1 lacks the two text fields that version 2 has after the name, so the number stands
    // at 66 and the value at 68, and the data begins at 96.
    form[66] = std::byte{9};
    form[68] = std::byte{0x20};
    form[96] = std::byte{6};
    form[96 + 3071] = std::byte{0xCD};
    DownloadModule::result = 0;
    auto request = std::make_unique<FormRequest>();
    request->handle = 0x99;
    request->parameters[0] = std::byte{0x42};
    CHECK(RunCodedRequest(&download, request.get(), 3) == 0);
    // 96 bytes of fields and 3,072 bytes of data.
    CHECK(DownloadModule::size == 3168);
    CHECK(request->firstWord == 1);
    CHECK(std::string_view(request->name) == "Invoice");
    // With no such field in version 1, the text stays empty.
    CHECK(request->firstField[0] == '\0');
    CHECK(request->number == 9);
    CHECK(request->value == 0x20);
    CHECK(request->data[0] == std::byte{6});
    CHECK(request->data[3071] == std::byte{0xCD});

    // Of the second version, data that says it is longer than the field is cut to the field.
    download.version = 2;
    std::ranges::fill(form, std::byte{0});
    // Little-endian 88 13 is 0x1388, or 5,000, more than the 3,072 bytes of the data field.
    form[160] = std::byte{0x88};
    form[161] = std::byte{0x13};  // 5,000 bytes
    form[160 + 3071] = std::byte{0xAB};
    auto cut = std::make_unique<FormRequest>();
    cut->handle = 0x99;
    cut->parameters[0] = std::byte{0x42};
    CHECK(RunCodedRequest(&download, cut.get(), 3) == 0);
    CHECK(DownloadModule::size == 3232);
    CHECK(cut->data[3071] == std::byte{0xAB});
    // The end still follows from the length that the form states, 160 + 5,000, so it can lie
    // beyond the data really kept. A reader of the data has to limit itself to the field.
    CHECK(cut->dataEnd == 5160);
}

}  // namespace
}  // namespace velmo::coded
