#include <array>
#include <functional>
#include <set>

#include "settings/commands/TestCommands.h"
#include "support/Mutation.h"

namespace velmo {
namespace {

using enum SdkResult;

TEST_CASE("no function has two rows in the command table") {
    std::set<Fn> functions;
    for (const CommandRows* topic : CommandTable()) {
        for (const CommandRow& row : *topic) {
            CAPTURE(row.function);
            CHECK(functions.insert(row.function).second);
        }
    }
}

TEST_CASE("the gate refuses what the device lacks, and passes what its table does not cover") {
    TestCommands test;
    test.device().finishing.Clear(Finishing::PerfectBinding);
    test.Refit();
    CHECK(test.Get(Fn::SdkVersion) == 0x50000U);
    CHECK_FALSE(test.offers(Fn{0x10178}));
    CHECK_FALSE(test.Get(Fn{0x10178}, SdkMode::ValueType));
    CHECK(test.Get(Fn::PrintedDocumentName, SdkMode::ValueType) == 516U);
    for (const uint32_t unknown : {0xFFFFU, 0x10235U, 0x10300U, 0x30000U, 0xFFFFFFFFU}) {
        CHECK(test.Run(SdkMode::GetValue, Fn{unknown}) == Unsupported);
    }

    test.device().finishing.Set(Finishing::PerfectBinding);
    CHECK_FALSE(test.offers(Fn{0x10178}));
    test.Refit();
    CHECK(test.Get(Fn{0x10178}) == 1U);
}

TEST_CASE("no function serves mode 5, and only the supported-function list serves mode 7") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    std::array<std::byte, 4096> buffer{};
    for (const CommandRows* topic : CommandTable()) {
        for (const CommandRow& row : *topic) {
            CAPTURE(row.function);
            // The centre fold of a device that has one accepts every other mode, and does nothing.
            if (row.function == Fn::CenterFold || row.function == Fn::SaddleStitchBooklet) {
                CHECK(test.Run(SdkMode{5}, row.function, SdkBuffer(buffer.data())) == Ok);
                continue;
            }
            CHECK(test.Run(SdkMode{5}, row.function, SdkBuffer(buffer.data())) == Unsupported);
            if (row.function != Fn::SupportedFunctions) {
                CHECK(test.Run(SdkMode::IdsWithStates, row.function, SdkBuffer(buffer.data())) == Unsupported);
            }
        }
    }
}

TEST_CASE("the supported functions are listed in order, with their states") {
    const TestCommands test;
    // One id is four bytes; an entry with its state, eight.
    CHECK(test.Get(Fn::SupportedFunctions, SdkMode::ValueType) == 4U);
    const auto functions = test.List<Fn>(Fn::SupportedFunctions);
    REQUIRE(functions.size() > 60);
    CHECK(std::ranges::is_sorted(functions));

    std::vector<std::array<uint32_t, 2>> pairs(functions.size());
    REQUIRE(test.Run(SdkMode::IdsWithStates, Fn::SupportedFunctions, SdkBuffer(pairs.data())) == Ok);
    for (const std::array<uint32_t, 2> pair :
         {std::array{0x10000U, 0U}, {0x10064U, 0xFFFFFFFFU}, {0x10065U, 0xFFFFFFFEU}, {0x1004AU, 0U}}) {
        CHECK(std::ranges::count(pairs, pair) == 1);
    }
    for (const uint32_t never : {0x100CEU, 0x1002FU, 0x101A1U, 0x101A3U, 0x101A4U, 0x10136U}) {
        CHECK_FALSE(test.offers(Fn{never}));
    }
}

TEST_CASE("what a unit or a switch of the device brings is offered, with the state that callers are told") {
    TestCommands test;
    DeviceRecord& device = test.device();
    using Pair = std::array<uint32_t, 2>;
    constexpr uint32_t kSetting = 0xFFFFFFFF;
    constexpr uint32_t kDependent = 0xFFFFFFFE;
    const struct {
        const char* what;
        std::function<void(bool)> fit;
        std::vector<Pair> offered;
    } cases[] = {
        {"mailboxes",
         [&](bool on) { device.enabled.Assign(FlagId::BoxStore, on); },
         {{0x100E6, kSetting}, {0x100E7, 0}, {0x100E8, 0}, {0x10044, 0}}},
        {"mixed paper",
         [&](bool on) { device.enabled.Assign(FlagId::MixedPaper, on); },
         {{0x10025, kDependent}, {0x10026, kDependent}, {0x1004F, kDependent}, {0x10027, kDependent}}},
        {"top and bottom trimmer",
         [&](bool on) { device.finishing.Assign(Finishing::TopBottomTrimmer, on); },
         {{0x10187, kSetting}, {0x10188, 0}, {0x1018E, 0}}},
        {"perfect binder",
         [&](bool on) { device.finishing.Assign(Finishing::PerfectBinding, on); },
         {{0x1013D, 0}, {0x1012F, 0}, {0x10130, 0}, {0x10119, kSetting}, {0x10175, kSetting}, {0x10176, 0}}},
        {"rotated output, where neither a stapler nor a shift unit sorts",
         [&](bool on) {
             device.finishing.Clear(Finishing::Staple);
             device.functions.Clear(DeviceFunction::Shift);
             device.enabled.Assign(FlagId::DeviceRotate, on);
         },
         {{0x10037, kSetting}}},
    };
    for (const auto& row : cases) {
        CAPTURE(row.what);
        for (const bool on : {true, false}) {
            row.fit(on);
            test.Refit();
            const auto functions = test.List<Fn>(Fn::SupportedFunctions);
            std::vector<Pair> pairs(functions.size());
            REQUIRE(test.Run(SdkMode::IdsWithStates, Fn::SupportedFunctions, SdkBuffer(pairs.data())) == Ok);
            for (const Pair& pair : row.offered) {
                CAPTURE(pair[0]);
                CHECK(std::ranges::count(pairs, pair) == (on ? 1 : 0));
                CHECK(test.offers(Fn{pair[0]}) == on);
            }
        }
    }
}

TEST_CASE("functions are taken out of a list of supported ones, and the rest move up") {
    const TestCommands test;
    const auto functions = test.List<Fn>(Fn::SupportedFunctions);
    REQUIRE(functions.size() > 4);
    const std::array removed{functions[1], Fn{0x10234}, functions[3]};
    const auto total = static_cast<uint32_t>(functions.size());

    std::vector<Fn> ids = functions;
    uint32_t count = total;
    FilterFunctionList(test.context(), SdkMode::OptionList, removed, count, SdkBuffer(ids.data()));
    CHECK(count == total);
    CHECK(std::vector(ids.begin(), ids.begin() + 3) == std::vector{functions[0], functions[2], functions[4]});
    CHECK(ids[total - 2] == Fn{0});
    CHECK(ids[total - 1] == Fn{0});

    std::vector<OfferedFunction> pairs(total);
    REQUIRE(test.Run(SdkMode::IdsWithStates, Fn::SupportedFunctions, SdkBuffer(pairs.data())) == SdkResult::Ok);
    const OfferedFunction third = pairs[2];
    FilterFunctionList(test.context(), SdkMode::IdsWithStates, removed, count, SdkBuffer(pairs.data()));
    CHECK(pairs[1].function == third.function);
    CHECK(pairs[1].state == third.state);
    CHECK(pairs.back().function == Fn{0});

    // The count goes to both places; it is the most that the caller has room for.
    uint32_t written = 0;
    FilterFunctionList(test.context(), SdkMode::OptionCount, removed, count, SdkBuffer::Of(written));
    CHECK(count == total - 2);
    CHECK(written == total - 2);
    count = 3;
    FilterFunctionList(test.context(), SdkMode::OptionCount, removed, count, SdkBuffer::Of(written));
    CHECK(count == 2U);
    count = 0;
    FilterFunctionList(test.context(), SdkMode::OptionCount, {}, count, SdkBuffer::Of(written));
    CHECK(count == 0U);
    CHECK(written == 2U);

    // Nothing to take out leaves the list as it was.
    ids = functions;
    count = total;
    FilterFunctionList(test.context(), SdkMode::OptionList, {}, count, SdkBuffer(ids.data()));
    CHECK(ids == functions);
}

TEST_CASE("a command tells whether the control of a setting can be used") {
    const TestCommands test;
    const SDK command{.context = test.context()};
    CmSvItem& orientation = test.item(SettingId::Orientation);
    REQUIRE(orientation.hasControl());
    CHECK(command.GetControlState(SettingId::Orientation) == Ok);
    orientation.SetVisible(false);
    CHECK(command.GetControlState(SettingId::Orientation) == Disabled);
    orientation.SetVisible(true);
    orientation.SetEnabled(false);
    CHECK(command.GetControlState(SettingId::Orientation) == Disabled);
    orientation.MakeUnsupported();
    CHECK(command.GetControlState(SettingId::Orientation) == Unsupported);
    CHECK(command.GetControlState(SettingId{0xFFFF}) == Failed);
}

TEST_CASE("a function without a row reaches its item, and items follow what a row writes") {
    const TestCommands test;
    const Fn orientation = FunctionOf(SettingId::Orientation);
    const auto portrait = test.Get(orientation);
    test.Select(SettingId::Orientation, "LANDSCAPE");
    CHECK(test.Get(orientation) != portrait);
    CHECK(test.Reset(Fn::WholeRecord) == Ok);
    CHECK(test.Get(orientation) == portrait);
    CHECK(test.Get(Fn::WholeRecord, SdkMode::ValueType) == 5556U);
}

TEST_CASE("a batch answers many functions, and never runs itself") {
    const TestCommands test;
    std::vector<uint32_t> words(40, 0xEEEEEEEE);
    std::ranges::copy(std::array{20U, 0x10000U, 0x10051U, 0x1015AU, 0U}, words.begin());

    REQUIRE(test.Run(SdkMode::ValueType, Fn::BatchQuery, SdkBuffer(words.data())) == Ok);
    CHECK(words[5] == 24 + 20 + 32 + 20);
    REQUIRE(test.Run(SdkMode::GetValue, Fn::BatchQuery, SdkBuffer(words.data())) == Ok);
    const auto record = [&](ptrdiff_t first, ptrdiff_t count) {
        return std::vector(words.begin() + first, words.begin() + first + count);
    };
    CHECK(record(5, 5) == std::vector<uint32_t>{0x10000, 0, 0, 4, 0x50000});
    CHECK(record(11, 5) == std::vector<uint32_t>{0x10051, 2, 0, 0, 0xEEEEEE00});
    CHECK(record(16, 7) == std::vector<uint32_t>{0x1015A, 0, 0, 12, 34, 34, 50});
    CHECK(record(24, 6) == std::vector<uint32_t>{0, 0, 0, 0, 0xEEEEEE00, 0xEEEEEEEE});
}

TEST_CASE("a batch reads its list no further than its output, which begins where the caller put it") {
    const TestCommands test;
    // Each buffer ends at a page that may not be touched: a word read past it faults.
    const struct {
        std::vector<uint32_t> words;
        uint32_t size;  // of the batch in mode 2, written at the output
    } cases[] = {
        {{0}, 20},
        {{4, 0}, 20},
        // The output begins where a zero would have ended the list.
        {{12, 0x10000, 0x1015A, 0xEEEEEEEE}, 24 + 32 + 20},
        {{8, 0x10000, 0xEEEEEEEE}, 24 + 20},
    };
    for (const auto& [words, size] : cases) {
        CAPTURE(words.size());
        for (const SdkMode mode : {SdkMode::ValueType, SdkMode::OptionCount}) {
            const test::GuardedBytes buffer(std::as_bytes(std::span(words)));
            REQUIRE(test.Run(mode, Fn::BatchQuery, SdkBuffer(buffer.bytes().data())) == Ok);
            if (mode == SdkMode::ValueType) CHECK(LoadAt<uint32_t>(buffer.bytes(), words[0]) == size);
        }
    }
}

TEST_CASE("a batch's output may lie anywhere after its list, within the buffer") {
    const TestCommands test;
    // Padding between the list's zero and the output, and room for what mode 0 announces: 20 for the record of
    // 0x10000, its 4 bytes, and 20 at the end.
    std::vector<uint32_t> words(4 + 11, 0xEEEEEEEE);
    std::ranges::copy(std::array{16U, 0x10000U, 0U}, words.begin());
    const test::GuardedBytes buffer(std::as_bytes(std::span(words)));
    const SdkBuffer batch(buffer.bytes().data());
    REQUIRE(test.Run(SdkMode::ValueType, Fn::BatchQuery, batch) == Ok);
    CHECK(LoadAt<uint32_t>(buffer.bytes(), 16) == 44);
    REQUIRE(test.Run(SdkMode::GetValue, Fn::BatchQuery, batch) == Ok);
    for (const auto& [at, word] : std::initializer_list<std::pair<size_t, uint32_t>>{{3, 0xEEEEEEEE},
                                                                                     {4, 0x10000},
                                                                                     {5, 0},
                                                                                     {6, 0},
                                                                                     {7, 4},
                                                                                     {8, 0x50000},
                                                                                     {9, 0xEEEEEEEE},
                                                                                     {10, 0},
                                                                                     {13, 0},
                                                                                     {14, 0xEEEEEE00}}) {
        CAPTURE(at);
        CHECK(LoadAt<uint32_t>(buffer.bytes(), at * sizeof(uint32_t)) == word);
    }
}

TEST_CASE("a batch of a function that answers a list gives the whole list, in exactly the room that it announced") {
    const TestCommands test;
    // The printer's three paper sources, 12 bytes each.
    REQUIRE(test.Get(Fn::PaperSourceTable, SdkMode::OptionCount) == 3U);
    REQUIRE(test.Get(Fn::PaperSourceTable, SdkMode::ValueType) == 12U);
    std::array<uint32_t, 9> sources{};
    REQUIRE(test.Run(SdkMode::OptionList, Fn::PaperSourceTable, SdkBuffer(sources.data())) == Ok);

    // The output's offset, the function and the list's zero; then the output.
    const std::vector<uint32_t> list{12, 0x1000F, 0};
    const auto measured = [&](SdkMode mode) {
        std::vector<uint32_t> words = list;
        words.push_back(0xEEEEEEEE);
        const test::GuardedBytes buffer(std::as_bytes(std::span(words)));
        REQUIRE(test.Run(mode, Fn::BatchQuery, SdkBuffer(buffer.bytes().data())) == Ok);
        return LoadAt<uint32_t>(buffer.bytes(), 12);
    };
    CHECK(measured(SdkMode::ValueType) == 20 + 12 + 20);
    CHECK(measured(SdkMode::OptionCount) == 20 + 3 * 12 + 20);

    std::vector<uint32_t> words = list;
    words.resize((12 + 76) / sizeof(uint32_t), 0xEEEEEEEE);
    {
        // One word short of what mode 1 announced.
        const std::span<const uint32_t> shorter(words.data(), words.size() - 1);
        const test::GuardedBytes buffer(std::as_bytes(shorter));
        CHECK(test.Run(SdkMode::OptionList, Fn::BatchQuery, SdkBuffer(buffer.bytes().data())) == Unsupported);
        CHECK(std::ranges::equal(buffer.bytes(), std::as_bytes(shorter)));
    }
    const test::GuardedBytes buffer(std::as_bytes(std::span(words)));
    REQUIRE(test.Run(SdkMode::OptionList, Fn::BatchQuery, SdkBuffer(buffer.bytes().data())) == Ok);
    const auto word = [&](size_t index) { return LoadAt<uint32_t>(buffer.bytes(), index * sizeof(uint32_t)); };
    // The record: the function, its result, the count and the size of the list that follows.
    CHECK(word(3) == 0x1000FU);
    CHECK(word(4) == 0U);
    CHECK(word(5) == 3U);
    CHECK(word(6) == 36U);
    for (size_t entry = 0; entry < sources.size(); ++entry) {
        CAPTURE(entry);
        CHECK(word(7 + entry) == sources[entry]);
    }
    CHECK(word(16) == 0xEEEEEEEEU);
    // The end: an empty record, and the first byte of its padding.
    for (size_t index = 17; index < 21; ++index) CHECK(word(index) == 0U);
    CHECK(word(21) == 0xEEEEEE00U);
}

TEST_CASE("a batch whose output reaches beyond its buffer is refused, and writes nothing") {
    const TestCommands test;
    // Each buffer ends at a page that may not be touched.
    const struct {
        std::vector<uint32_t> words;
        bool measures;  // the buffer has room for the one word that modes 0 and 1 write, but not for more
    } cases[] = {
        {{0xFFFFFFFC, 0x10000, 0}, false},
        {{16, 0x10000, 0, 0xEEEEEEEE, 0xEEEEEEEE}, true},
        {{12, 0, 0xEEEEEEEE}, false},
    };
    for (const auto& [words, measures] : cases) {
        CAPTURE(words[0]);
        for (const SdkMode mode : {SdkMode::ValueType, SdkMode::OptionCount, SdkMode::GetValue, SdkMode::OptionList}) {
            CAPTURE(mode);
            const bool writes = measures && (mode == SdkMode::ValueType || mode == SdkMode::OptionCount);
            const test::GuardedBytes buffer(std::as_bytes(std::span(words)));
            CHECK(test.Run(mode, Fn::BatchQuery, SdkBuffer(buffer.bytes().data())) == (writes ? Ok : Unsupported));
            if (!writes) CHECK(std::ranges::equal(buffer.bytes(), std::as_bytes(std::span(words))));
        }
    }
}

}  // namespace
}  // namespace velmo
