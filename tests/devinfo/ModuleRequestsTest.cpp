#include <memory>
#include <string>
#include <vector>

#include "devinfo/ModuleBlocks.h"
#include "devinfo/module/DevCommServices.h"
#include "devinfo/module/DeviceAttributeStore.h"
#include "devinfo/module/ModuleRequests.h"
#include "support/TestText.h"

namespace velmo::quor {
namespace {

template <size_t Size>
std::array<char, Size> Field(std::string_view text) {
    std::array<char, Size> field{};
    std::ranges::copy(text, field.begin());
    return field;
}

Bytes BigEndian(std::initializer_list<uint32_t> words) {
    Bytes bytes;
    for (const uint32_t word : words) AppendBigEndian(bytes, word);
    return bytes;
}

std::string_view Text(std::span<const char> field) {
    return {field.data(), static_cast<size_t>(std::ranges::find(field, '\0') - field.begin())};
}

/// An entry-14 answer as the module hands it over, copied as the callback copies it.
ModuleCopy OperationAnswer(uint32_t objectId, uint16_t kind, const Bytes& data) {
    Block answer(48);
    std::memcpy(answer.bytes.data(), &objectId, 4);
    std::memcpy(answer.bytes.data() + 4, &kind, 2);
    const auto length = static_cast<uint16_t>(data.size());
    std::memcpy(answer.bytes.data() + 16, &length, 2);
    answer.PutPointer(8, data.data());
    return CopyOperationAnswer(answer.data());
}

TEST_CASE("device operations carry the payload of their mode, byte for byte") {
    const NumberedCode codes[] = {{5500, 0x01020304}, {5502, 7}};
    const auto numbered = BuildNumberedEntryOperations(codes);
    REQUIRE_FALSE(numbered.failure);
    REQUIRE(numbered.operations.size() == 2);
    const Operation& first = numbered.operations[0];
    CHECK(first.request.objectId == 601);
    CHECK(first.request.kind == 0x2014);
    CHECK(first.request.length == 326);
    CHECK(first.request.payload == first.payload.data());
    CHECK(ByteView(first.payload).first(6).size() == 6);
    CHECK(std::ranges::equal(ByteView(first.payload).first(6), Of({0, 0, 0, 0, 1, 10})));
    CHECK(
        std::ranges::equal(ByteView(first.payload).subspan(6, 32), BigEndian({700, 0, 20, 1, 5500, 1, 0x01020304, 0})));
    CHECK(std::ranges::equal(ByteView(first.payload).subspan(6 + 9 * 32, 32),
                             BigEndian({700, 0, 20, 1, 5500, 10, 0x01020304, 0})));

    const std::array<char, 260> tray = Field<260>("TRAY");
    const auto names = BuildTrayNameOperations(std::span(&tray, 1));
    REQUIRE_FALSE(names.failure);
    CHECK(names.operations[0].request.objectId == 0x1910000);
    CHECK(names.operations[0].request.kind == 0x2010);
    CHECK(names.operations[0].payload == Of({1, 0, 4, 'T', 'R', 'A', 'Y'}));

    const std::array<char, 260> values[] = {Field<260>("ab"), Field<260>("c")};
    const auto named = BuildNamedValueOperations(Field<260>("KEY"), values);
    REQUIRE_FALSE(named.failure);
    REQUIRE(named.operations.size() == 2);
    CHECK(named.operations[0].request.kind == 0x3110);
    CHECK(named.operations[1].payload == Of({0, 1, 3, 'K', 'E', 'Y', 1, 'c'}));

    const auto user = BuildUserNumberOperations(Field<16>("alice"));
    REQUIRE_FALSE(user.failure);
    CHECK(user.operations[0].request.objectId == 101);
    CHECK(user.operations[0].request.kind == 0x3A01);
    CHECK(user.operations[0].payload == Of({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 'a', 'l', 'i', 'c', 'e'}));
    const auto nobody = BuildUserNumberOperations(Field<16>(""));
    REQUIRE_FALSE(nobody.failure);
    CHECK(nobody.operations[0].payload == Of({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    const auto blocks = BuildNamedOperations(2, 7, 0x0102, Field<260>("GRAY"));
    REQUIRE_FALSE(blocks.failure);
    REQUIRE(blocks.operations.size() == 2);
    const Operation& block = blocks.operations[1];
    CHECK(block.request.objectId == 601);
    CHECK(block.request.kind == 144);
    CHECK(block.request.length == 0);
    CHECK(block.payload.size() == 4 + 25);
    CHECK(block.payload[0] == std::byte{7});
    CHECK(block.payload[2] == std::byte{0x02});
    CHECK(block.payload[3] == std::byte{0x01});
    CHECK(block.payload[8] == std::byte{4});
    CHECK(PointerAt(block.payload.data(), 16) == block.payload.data() + 24);
    CHECK(std::ranges::equal(ByteView(block.payload).subspan(24, 5), Of({'G', 'R', 'A', 'Y', 0})));

    SUBCASE("a text that is not terminated within its field is not sent") {
        std::array<char, 16> full{};
        full.fill('x');
        CHECK(BuildUserNumberOperations(full).failure == -2);
        std::array<char, 260> unterminated{};
        unterminated.fill('n');
        CHECK(BuildTrayNameOperations(std::span(&unterminated, 1)).failure == -1);
        CHECK(BuildNamedValueOperations(unterminated, values).failure == -2);
        CHECK(BuildNamedOperations(1, 0, 0, unterminated).failure == -1);
        // The requests before the one that cannot be built stay in the batch.
        const std::array<char, 260> trays[] = {Field<260>("TRAY"), unterminated};
        const auto partial = BuildTrayNameOperations(trays);
        CHECK(partial.failure == -1);
        CHECK(partial.operations.size() == 1);
        const std::array<char, 260> mixed[] = {Field<260>("a"), Field<260>("b"), unterminated};
        const auto valueBatch = BuildNamedValueOperations(Field<260>("KEY"), mixed);
        CHECK(valueBatch.failure == -2);
        CHECK(valueBatch.operations.size() == 2);
    }
}

TEST_CASE("answers of device operations fill the names of the trays and bins and the numbered entries") {
    auto record = std::make_unique<DeviceInformationRecord>();
    std::vector<ModuleCopy> answers;
    // Key, a 16-bit word, the value's length and the value.
    const Bytes cassette = Of({1,   0,   14,  'C', 'A', 'S', 'S', 'E', 'T', 'T', 'E', '3', '-',
                               'N', 'A', 'M', 'E', 0,   0,   6,   'D', 'r', 'a', 'w', 'e', 'r'});
    Bytes stack = Of({1, 0, 11, 'N', 'A', 'M', 'E', 'D', '-', 'S', 'T', 'A', 'C', 'K', 0, 0, 32});
    stack.resize(stack.size() + 32, std::byte{'s'});
    Bytes tooLong = Of({1, 0, 14, 'C', 'A', 'S', 'S', 'E', 'T', 'T', 'E', '1', '-', 'N', 'A', 'M', 'E', 0, 0, 40});
    tooLong.resize(tooLong.size() + 40, std::byte{'x'});
    // Twelve entries are reported and ten read: a 16-byte header, a type, a length and the value.
    Bytes entries = Of({0, 0, 0, 12});
    for (uint32_t entry = 0; entry < 12; ++entry) {
        entries.resize(entries.size() + 16);
        AppendBytes(entries, BigEndian({2, 4, 100 + entry}));
    }
    const NumberedCode codes[] = {{0, 0}, {0, 0}, {0, 0}, {5501, 0}};
    for (const Bytes* data : std::initializer_list<const Bytes*>{&cassette, &stack, &tooLong})
        answers.push_back(OperationAnswer(0x1910000, 0x2010, *data));
    answers.push_back(OperationAnswer(601, 0x2014, entries));
    UnpackOperationAnswers({.record = record.get()}, codes, answers);
    CHECK(Text(record->trayNames[3]) == "Drawer");
    CHECK(Text(record->namedStackName) == std::string(31, 's'));
    CHECK(Text(record->trayNames[1]).empty());
    CHECK(record->numberedEntries.count == 10);
    CHECK(record->numberedEntries.rows[9].value5501 == 109);
    // A number needs four bytes: a shorter value is passed over, and the entry after it is still read.
    Bytes shortNumber = Of({0, 0, 0, 2});
    shortNumber.resize(shortNumber.size() + 16);
    AppendBytes(shortNumber, BigEndian({2, 3}));
    AppendBytes(shortNumber, Of({0, 0, 7}));
    shortNumber.resize(shortNumber.size() + 16);
    AppendBytes(shortNumber, BigEndian({2, 4, 55}));
    auto shortRecord = std::make_unique<DeviceInformationRecord>();
    std::vector<ModuleCopy> shortAnswers;
    shortAnswers.push_back(OperationAnswer(601, 0x2014, shortNumber));
    const NumberedCode shortCodes[] = {{5501, 0}};
    UnpackOperationAnswers({.record = shortRecord.get()}, shortCodes, shortAnswers);
    CHECK(shortRecord->numberedEntries.count == 2);
    CHECK(shortRecord->numberedEntries.rows[0].value5501 == 0);
    CHECK(shortRecord->numberedEntries.rows[1].value5501 == 55);

    // Mode 4: two big-endian numbers and a 16-bit one with its bytes swapped.
    UserNumberAnswer user;
    const Bytes numbers = Of({0, 0, 0, 42, 0, 0, 1, 0, 0x12, 0x34});
    std::vector<ModuleCopy> userAnswers;
    userAnswers.push_back(OperationAnswer(101, 0x3A01, numbers));
    UnpackOperationAnswers({.userNumber = &user}, {}, userAnswers);
    CHECK(user.first == 42);
    CHECK(user.second == 256);
    CHECK(user.swapped == 0x1234);

    // Mode 3: a big-endian row count, then rows of a name, a value and a flag.
    std::vector<NamedValueRow> rows;
    const Bytes table = Of({0, 2, 1, 'a', 2, 'b', 'c', 1, 1, 'd', 0, 0});
    std::vector<ModuleCopy> rowAnswers;
    rowAnswers.push_back(OperationAnswer(0, 0x3110, table));
    UnpackOperationAnswers({.rows = &rows}, {}, rowAnswers);
    REQUIRE(rows.size() == 2);
    CHECK(Text(rows[0].value) == "bc");
    CHECK(rows[0].flag == 1);
    CHECK(Text(rows[1].name) == "d");
}

TEST_CASE("credential answers give their numbers and the device's verdict") {
    const Block plain{0x39, 0x30, 0, 0, 7, 1, 0, 0};
    const auto plainVerdict = UnpackPlainCredentialAnswer(ModuleCopy::Make(plain.data(), kPlainCredentialAnswer));
    CHECK(plainVerdict.first == 12345);
    CHECK(plainVerdict.second == 7);
    CHECK(plainVerdict.verdict == 1);

    const Block text("Sales");
    Block answer(72);
    answer.Set(0, {9}).Set(4, {0x2A}).Set(8, {5}).Put(16, text).Set(24, {3, 1});
    const ModuleCopy copy = ModuleCopy::Make(answer.data(), kCredentialAnswer);
    const auto verdict = UnpackCredentialAnswer(copy);
    CHECK(verdict.first == 42);
    CHECK(verdict.second == 3);
    CHECK(verdict.verdict == 1);
    const auto withText = UnpackCredentialAnswerText(copy);
    CHECK(withText.number == 42);
    CHECK(Text(withText.text) == "Sales");
    CHECK(withText.first == 3);
    CHECK(withText.second == 9);
    CHECK(withText.verdict == 1);

    std::array<char, 300> name{};
    name.fill('u');
    CHECK(CredentialNameLength(name) == 255);
    CHECK(CredentialNameLength(Field<300>("alice")) == 5);
}

TEST_CASE("ids are asked four at a time, and no more batches after the hundredth id") {
    std::vector<uint32_t> ids(200);
    const auto nine = IdBatches(std::span(ids).first(9));
    REQUIRE(nine.size() == 3);
    CHECK(nine[2].size() == 1);
    const auto many = IdBatches(ids);
    CHECK(many.size() == 26);
    CHECK(many.back().data() == ids.data() + 100);
    CHECK(many.back().size() == 4);
}

TEST_CASE("a single-attribute answer leaves the model name, the flags and the byte lists in the summary") {
    const std::string eighty(80, 'm');
    const Block name(eighty);
    const Block pairs{1, 0, 3, 1};
    const Block units = Block(48).Set(0, {4});
    const Block first{1, 2}, nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    Block values(5 * 16);
    const Block modelValue = Block(16).Set(2, {80}).Put(8, name);
    const Block pairValue = Block(16).Set(0, {2}).Put(8, pairs);
    const Block unitValue = Block(16).Set(0, {1, 0}).Put(8, units);
    const Block listValue = Block(48).Set(0, {2}).Put(8, first).Set(16, {2}).Put(24, first);
    Block entries(64);
    entries.Set(0, {0x20, 0x04}).Put(8, modelValue).Set(16, {0xD1, 0x00}).Put(24, pairValue);
    entries.Set(32, {0xF8, 0x03}).Put(40, unitValue).Set(48, {0xF8, 0x08}).Put(56, listValue);
    const Block group = Block(16).Set(0, {0x65}).Set(4, {4}).Put(8, entries);
    const Block answer = Block(40).Set(0, {1}).Put(8, group);
    AttributeSummary summary;
    TakeSummaryAnswer(summary, answer.data(), true);
    CHECK(Text(summary.modelName) == eighty.substr(0, 63));
    CHECK(summary.pairFlag == 1);
    CHECK(summary.unitTypeFlag == 1);
    CHECK(summary.byteLists[1].count == 2);
    CHECK(summary.byteLists[1].rows[1] == 2);

    // A second list of nine bytes leaves all three empty; entry 13 reads neither units nor lists.
    Block longer = listValue;
    longer.Set(16, {9}).Put(24, nine);
    entries.Put(56, longer);
    TakeSummaryAnswer(summary, answer.data(), true);
    CHECK(summary.byteLists[0].count == 0);

    // A pair of 1 and 3 is not the pair 3 and 1.
    AttributeSummary reversed;
    Block reversedEntries(16);
    reversedEntries.Set(0, {0xD1, 0x00}).Put(8, Block(16).Set(0, {1}).Put(8, Block{1, 3}));
    const Block reversedGroup = Block(16).Set(4, {1}).Put(8, reversedEntries);
    TakeSummaryAnswer(reversed, Block(40).Set(0, {1}).Put(8, reversedGroup).data(), true);
    CHECK(reversed.pairFlag == 0);

    AttributeSummary object;
    Block objectAnswer(48);
    objectAnswer.Set(8, {4}).Put(16, entries);
    TakeSummaryAnswer(object, objectAnswer.data(), false);
    CHECK(object.pairFlag == 1);
    CHECK(object.unitTypeFlag == 0);
    CHECK(Text(object.modelName).size() == 63);
}

/// A module whose entries 15, 16 and 18 answer at once, as a script says, and note the requests that they get.
struct FakeModule {
    static inline std::vector<std::string> requests;
    static inline int32_t refuseAt = -1;  // the request that is refused, counted from 0
    static inline std::vector<int32_t> statuses;

    static int32_t Answer(Callback callback, void* context, const Block& answer) {
        const int32_t status = statuses.empty() ? 0 : statuses.front();
        if (!statuses.empty()) statuses.erase(statuses.begin());
        callback(context, 0, 0, status, answer.data());
        return 0;
    }
    static bool Refused() { return static_cast<int32_t>(requests.size()) - 1 == refuseAt; }

    static int32_t IdBatches(uint64_t, Callback callback, uint32_t*, const void* request, void* context) {
        const auto& batch = *static_cast<const IdBatchRequest*>(request);
        requests.push_back("15 " + std::to_string(batch.count) + " " + std::to_string(batch.ids[0]) + " " +
                           std::to_string(batch.firstParameter) + " " + std::to_string(batch.secondParameter));
        if (Refused()) return -9;
        return Answer(callback, context, Block(40).Set(0, {0}));
    }
    static int32_t ListPaged(uint64_t, Callback callback, uint32_t*, const void* request, void* context) {
        const auto& list = *static_cast<const ListRequest*>(request);
        requests.push_back("16 " + std::to_string(list.header.continuation) + " " +
                           std::to_string(static_cast<int>(list.header.kind)) + " " +
                           std::to_string(list.firstParameter) + " " + std::to_string(list.secondParameter) + " " +
                           std::to_string(list.total));
        static const std::vector<uint32_t> values{1, 2, 3};
        Block answer(48);
        answer.Set(0, {0x21, 0}).Set(14, {3}).PutPointer(16, values.data());
        return Answer(callback, context, answer);
    }
    static int32_t Attributes(uint64_t, Callback callback, uint32_t*, const void* request, void* context) {
        const auto& query = *static_cast<const AttributeQuery*>(request);
        requests.push_back("19 " + std::to_string(query.version) + " " + std::to_string(query.objectCount) + " " +
                           std::to_string(query.objects[0]) + " " + std::to_string(query.attributeCount) + " " +
                           std::to_string(query.attributes[0]));
        if (Refused()) return -9;
        static const Block name("C500");
        static const Block value = Block(16).Set(2, {4}).Put(8, name);
        static const Block entries = Block(16).Set(0, {0x20, 0x04}).Put(8, value);
        static const Block group = Block(16).Set(0, {0x65}).Set(4, {1}).Put(8, entries);
        return Answer(callback, context, Block(40).Set(0, {1}).Put(8, group));
    }
    static int32_t ObjectAttributes(uint64_t, Callback callback, uint32_t*, const void* request, void* context) {
        const auto& query = *static_cast<const ObjectAttributesRequest*>(request);
        requests.push_back("13 " + std::to_string(query.header.version) + " " + std::to_string(query.objectId) + " " +
                           std::to_string(query.attributeCount) + " " + std::to_string(query.attributes[0]));
        if (Refused()) return -9;
        return Answer(callback, context, Block(48));
    }
    static int32_t Item(uint64_t, Callback callback, uint32_t*, const void* request, void* context) {
        const auto& item = *static_cast<const ItemRequest*>(request);
        requests.push_back("18 " + std::to_string(item.item) + " " + std::to_string(item.header.version));
        static const std::vector<uint32_t> values{7, 8};
        Block answer(48);
        answer.Set(10, {2}).PutPointer(16, values.data());
        return Answer(callback, context, answer);
    }

    /// Entry 20 answers pages of two, then one id; each page counts as many entries as it holds.
    static int32_t ObjectList(uint64_t, Callback callback, uint32_t*, const void* request, void* context) {
        const auto& query = *static_cast<const ObjectListQuery*>(request);
        requests.push_back("20 " + std::to_string(query.header.continuation) + " " +
                           std::to_string(static_cast<int>(query.header.kind)) + " " + std::to_string(query.category) +
                           " " + std::to_string(query.subCode) + " " + std::to_string(query.total));
        static const std::vector<uint32_t> firstPage{11, 12}, nextPage{13};
        const bool first = query.header.kind == PageKind::First;
        Block answer(56);
        answer.Set(0, {first ? 0x21 : 0x22, 0}).Set(16, {first ? 2 : 1});
        answer.PutPointer(24, first ? firstPage.data() : nextPage.data());
        return Answer(callback, context, answer);
    }
    /// Entry 21 answers pages of one kind-2062 row each.
    static int32_t Table(uint64_t, Callback callback, uint32_t*, const void* request, void* context) {
        const auto& query = *static_cast<const ObjectAttributeQuery*>(request);
        requests.push_back("21 " + std::to_string(query.header.continuation) + " " +
                           std::to_string(static_cast<int>(query.header.kind)) + " " + std::to_string(query.objectId) +
                           " " + std::to_string(query.attributeId) + " " + std::to_string(query.total));
        static const Block row{7, 1, 0x16, 0, 2, 0};
        static const void* const rows[] = {row.data()};
        Block answer(48);
        answer.Set(0, {0x40 + static_cast<int>(requests.size()), 0}).Set(8, {0x0E, 0x08}).Set(14, {1});
        answer.PutPointer(16, rows);
        return Answer(callback, context, answer);
    }

    FakeModule() {
        requests.clear();
        statuses.clear();
        refuseAt = -1;
        table.idBatches = IdBatches;
        table.listPaged = ListPaged;
        table.item = Item;
        table.objectAttributes = ObjectAttributes;
        table.getAttributes = Attributes;
        table.listObjects = ObjectList;
        table.listObjectAttributes = Table;
    }
    Interface table{};
};

TEST_CASE("requests of ids, paged lists and items go out in the module's blocks and wait for their answers") {
    FakeModule module;
    DevCommServices services;
    DeviceQueryStatus status;
    std::vector<uint32_t> ids(9);
    for (uint32_t index = 0; index < ids.size(); ++index) ids[index] = 100 + index;
    auto batches = services.QueryByIdBatches(status, &module.table, 1, ids, 5, 6);
    CHECK(IsClean(status));
    CHECK(batches.size() == 3);
    CHECK(FakeModule::requests == std::vector<std::string>{"15 4 100 5 6", "15 4 104 5 6", "15 1 108 5 6"});

    // A refusal ends the sending, with the answers before it.
    FakeModule::requests.clear();
    FakeModule::refuseAt = 1;
    batches = services.QueryByIdBatches(status, &module.table, 1, ids, 5, 6);
    CHECK(batches.size() == 1);
    CHECK(status.code == DeviceQueryCode::Done);
    CHECK(status.deviceError == -9);
    CHECK(FakeModule::requests.size() == 2);

    // Nothing to ask: nothing is sent.
    FakeModule::requests.clear();
    CHECK(services.QueryByIdBatches(status, &module.table, 1, {}, 0, 0).empty());
    CHECK(status.code == DeviceQueryCode::Done);
    CHECK(FakeModule::requests.empty());
    // Nor without the module: the ids go nowhere, and the status is that of a request that told nothing.
    CHECK(services.QueryByIdBatches(status, nullptr, 1, ids, 5, 6).empty());
    CHECK(IsClean(status));
    CHECK(status.libraryResult == 1);

    // A page that says that more follow is asked again as the next page, with what came so far.
    FakeModule::statuses = {4, 0};
    const auto pages = services.QueryListPaged(status, &module.table, 1, 601, 7);
    CHECK(IsClean(status));
    CHECK(FakeModule::requests == std::vector<std::string>{"16 0 1 601 7 0", "16 33 3 601 7 3"});
    CHECK(UnpackListAnswers(pages) == std::vector<uint32_t>{1, 2, 3, 1, 2, 3});

    // A negative completion is the device's error, and a failed paged request returns nothing.
    FakeModule::requests.clear();
    FakeModule::statuses = {4, -5};
    CHECK(services.QueryListPaged(status, &module.table, 1, 601, 7).empty());
    CHECK(status.deviceError == -5);

    FakeModule::requests.clear();
    const auto item = services.QueryItem(status, &module.table, 1, 12);
    REQUIRE(item);
    CHECK(FakeModule::requests == std::vector<std::string>{"18 12 480"});
    const auto items = services.QueryItemList(status, &module.table, 1, 12);
    CHECK(UnpackItemListAnswers(items) == std::vector<uint32_t>{7, 8});
    CHECK(IsClean(status));
    CHECK_FALSE(services.QueryItem(status, nullptr, 1, 12));
    CHECK(status.code == DeviceQueryCode::Done);
    // Without the module nothing is asked, and the status is that of a request that went and told nothing.
    CHECK_FALSE(services.VerifyDepartmentIdPin(status, nullptr, 1, 5, 6));
    CHECK(IsClean(status));
    CHECK(status.libraryResult == 1);
    // So is a table request without a module: there is nothing to ask, and the fetch goes on.
    CHECK(services.ListObjectAttributes(status, nullptr, 1, 2, 322).empty());
    CHECK(status.code == DeviceQueryCode::Done);
}

TEST_CASE("listings and tables come page by page, each next page with the word and the total that came before") {
    FakeModule module;
    DevCommServices services;
    DeviceQueryStatus status;
    // The total of a listing is the count of its latest page, so of the two pages only the first answer is taken.
    FakeModule::statuses = {4, 0};
    CHECK(services.ListDeviceObjects(status, &module.table, 1, kCategory603) == std::vector<uint32_t>{11, 12});
    CHECK(IsClean(status));
    CHECK(FakeModule::requests == std::vector<std::string>{"20 0 1 603 0 0", "20 33 3 603 0 2"});

    // A table goes on after 4 and after 29, and its total grows by the rows of each page.
    FakeModule::requests.clear();
    FakeModule::statuses = {29, 4, 0};
    const auto tables = services.ListObjectAttributes(status, &module.table, 1, 601, 2062);
    CHECK(IsClean(status));
    CHECK(tables.size() == 3);
    CHECK(FakeModule::requests ==
          std::vector<std::string>{"21 0 1 601 2062 0", "21 65 3 601 2062 1", "21 66 3 601 2062 2"});
    MediaInformationRecord media;
    MergeTableAnswers(media, tables);
    REQUIRE(media.mediumSupport.size() == 3);
    CHECK(media.mediumSupport[2].type == 7);

    // A failed page fails the whole table.
    FakeModule::requests.clear();
    FakeModule::statuses = {29, -6};
    CHECK(services.ListObjectAttributes(status, &module.table, 1, 601, 2062).empty());
    CHECK(status.deviceError == -6);
}

TEST_CASE("attributes of objects are asked one object after the other, and a refusal keeps the answers before it") {
    FakeModule module;
    DevCommServices services;
    DeviceQueryStatus status;
    const DevCommServices::ObjectAttributesItem items[] = {{101, {1056}}, {501, {209, 1016}}, {601, {2296}}};
    CHECK(services.QueryObjectAttributes(status, &module.table, 1, items).size() == 3);
    CHECK(IsClean(status));
    CHECK(FakeModule::requests ==
          std::vector<std::string>{"13 480 101 1 1056", "13 480 501 2 209", "13 480 601 1 2296"});

    FakeModule::requests.clear();
    FakeModule::refuseAt = 1;
    CHECK(services.QueryObjectAttributes(status, &module.table, 1, items).size() == 1);
    CHECK(status.code == DeviceQueryCode::Done);
    CHECK(status.deviceError == -9);
    CHECK(FakeModule::requests.size() == 2);

    // A page that fails after the module took it ends the sending as well.
    FakeModule::requests.clear();
    FakeModule::refuseAt = -1;
    FakeModule::statuses = {0, -4};
    CHECK(services.QueryObjectAttributes(status, &module.table, 1, items).size() == 1);
    CHECK(status.deviceError == -4);
    CHECK(FakeModule::requests.size() == 2);
}

/// A module that takes a request at once and answers it later, from a thread of its own, as the real one does.
struct LateModule {
    static inline Callback callback = nullptr;
    static inline void* context = nullptr;
    static inline HANDLE thread = nullptr;
    static inline const std::vector<uint32_t> values{7, 8};

    static DWORD WINAPI AnswerLater(void*) {
        Sleep(50);
        Block answer(48);
        answer.Set(10, {2}).PutPointer(16, values.data());
        callback(context, 0, 0, 0, answer.data());
        return 0;
    }
    static int32_t Item(uint64_t, Callback callback, uint32_t*, const void*, void* context) {
        LateModule::callback = callback;
        LateModule::context = context;
        thread = CreateThread(nullptr, 0, AnswerLater, nullptr, 0, nullptr);
        return thread != nullptr ? 0 : -1;
    }
};

TEST_CASE("an answer that the module sends later, from a thread of its own, is waited for") {
    Interface table{};
    table.item = LateModule::Item;
    DevCommServices services;
    DeviceQueryStatus status;
    auto item = services.QueryItem(status, &table, 1, 12);
    WaitForSingleObject(LateModule::thread, INFINITE);
    CloseHandle(LateModule::thread);
    REQUIRE(item);
    CHECK(IsClean(status));
    std::vector<ModuleCopy> items;
    items.push_back(std::move(*item));
    CHECK(UnpackItemListAnswers(items) == std::vector<uint32_t>{7, 8});
}

TEST_CASE("a device that always has more pages is asked no more than one request collects") {
    FakeModule module;
    DevCommServices services;
    DeviceQueryStatus status;
    FakeModule::statuses.assign(200, 4);
    const auto pages = services.QueryListPaged(status, &module.table, 1, 601, 7);
    CHECK(IsClean(status));
    CHECK(FakeModule::requests.size() == 100);
    CHECK(pages.size() == 100);

    FakeModule::requests.clear();
    FakeModule::statuses.assign(500, 29);
    const auto tables = services.ListObjectAttributes(status, &module.table, 1, 601, 2062);
    CHECK(IsClean(status));
    CHECK(FakeModule::requests.size() == 450);
    CHECK(tables.size() == 450);
}

TEST_CASE("a single-attribute query asks one attribute of one object and reads the answer as it comes") {
    FakeModule module;
    DevCommServices services;
    DeviceQueryStatus status;
    const AttributeSummary summary =
        services.QueryAttributeSummary(status, &module.table, 1, DevCommServices::SummaryQuery::ModelName);
    CHECK(IsClean(status));
    CHECK(FakeModule::requests == std::vector<std::string>{"19 480 1 101 1 1056"});
    CHECK(Text(summary.modelName) == "C500");

    FakeModule::requests.clear();
    FakeModule::refuseAt = 0;
    const AttributeSummary refused =
        services.QueryAttributeSummary(status, &module.table, 1, DevCommServices::SummaryQuery::PairFlag);
    CHECK(FakeModule::requests == std::vector<std::string>{"19 480 1 501 1 209"});
    CHECK(status.code == DeviceQueryCode::Done);
    CHECK(status.deviceError == -9);
    CHECK(Text(refused.modelName).empty());
}

}  // namespace
}  // namespace velmo::quor
