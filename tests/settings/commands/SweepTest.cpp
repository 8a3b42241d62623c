// Every function in every mode, as a careless or hostile program might call it.

#include "core/record/RecordChecks.h"
#include "settings/commands/TestCommands.h"
#include "support/Mutation.h"

namespace velmo {
namespace {

using enum SdkMode;

/// The units and media that neither test printer has, so that the commands for them have something to say.
void FitEverything(TestCommands& test) {
    DeviceRecord& device = test.device();
    device.finishing.Set({Finishing::PerfectBinding, Finishing::ForeTrimmer, Finishing::TopBottomTrimmer});
    device.feed.inserter.option = FeedOption::MultiInserter;
    device.mediaOptions.Set({MediaOption::InsertedSheetsPerPage, MediaOption::TabPaperPerSource});
    device.functions.Set(DeviceFunction::SetUserInformation);
    device.enabled.Set({FlagId::ExternalController, FlagId::SecureMarkSetting, FlagId::MediaBinType1});
    test.Refit();
    test.SkipGate();
}

template <class Check>
void ForEachFunction(Check check) {
    const auto sweep = [&check](const TestCommands& test) {
        for (uint32_t id = 0x10000; id <= 0x10240; ++id) {
            INFO(Format("function %#x", id));
            // A batch's buffer has a size of its own.
            if (Fn{id} != Fn::BatchQuery) check(test, Fn{id});
        }
    };
    sweep(TestCommands(DeviceModel::Mono));
    TestCommands colour(DeviceModel::Colour);
    sweep(colour);
    FitEverything(colour);
    sweep(colour);
}

/// The records as they were, to compare with and to go back to.
class Snapshot {
public:
    explicit Snapshot(const TestCommands& test)
        : test_(test), settings_(test.settings()), options_(test.context().deviceOptions()) {}

    bool unchanged() const {
        return std::ranges::equal(BytesOf(settings_), BytesOf(test_.settings())) &&
               options_ == test_.context().deviceOptions();
    }

    void Restore() const {
        if (unchanged()) return;
        test_.settings() = settings_;
        test_.context().deviceOptions() = options_;
        test_.Reload();
    }

private:
    const TestCommands& test_;
    WorkingSettingsRecord settings_;
    DeviceOptionBlock options_;
};

/// Runs the command on exactly these bytes, with a page behind them that may not be touched.
SdkResult RunGuarded(const TestCommands& test, SdkMode mode, Fn function, Bytes& bytes) {
    const test::GuardedBytes guarded(bytes);
    const SdkResult result = test.Run(mode, function, SdkBuffer(guarded.bytes().data()));
    CopyBytes(bytes, guarded.bytes());
    return result;
}

size_t Announced(const TestCommands& test, SdkMode mode, Fn function) {
    Bytes word(sizeof(uint32_t));
    return RunGuarded(test, mode, function, word) == SdkResult::Ok ? *LoadAt<uint32_t>(word) : 0;
}

/// Runs the command on a buffer of exactly `size` bytes, and checks that it wrote nothing behind them.
void RunWithin(const TestCommands& test, SdkMode mode, Fn function, size_t size) {
    const test::GuardedBytes buffer(Bytes(size), 64);
    test.Run(mode, function, SdkBuffer(buffer.bytes().data()));
    CHECK_MESSAGE(buffer.guardIntact(), "written past the ", size, " bytes announced");
}

TEST_CASE("queries stay inside the announced size, need no buffer, and change nothing") {
    ForEachFunction([](const TestCommands& test, Fn function) {
        const Snapshot before(test);
        const size_t size = Announced(test, ValueType, function);
        const size_t count = Announced(test, OptionCount, function);
        const std::pair<SdkMode, size_t> queries[] = {
            {GetValue, size},
            {OptionList, count * size},
            // Each id of the list with states comes with its state, a 32-bit word.
            {IdsWithStates, count * (size + sizeof(uint32_t))},
            {OptionTexts, Announced(test, OptionTextsSize, function)},
            {SdkMode{5}, 0},
            {SdkMode{11}, 0},
        };
        for (const auto& [mode, bytes] : queries) {
            CAPTURE(mode);
            RunWithin(test, mode, function, bytes);
            test.Run(mode, function);
        }
        test.Run(ValueType, function);
        test.Run(OptionCount, function);
        CHECK(before.unchanged());
    });
}

/// A batch of the one function, measured in `measure` and then filled in `fill` on a buffer of exactly its list and the
/// size announced, and checks that it wrote nothing behind them.
void RunBatchWithin(const TestCommands& test, SdkMode measure, SdkMode fill, Fn function) {
    // The offset of the output, the function, the zero that ends the list.
    constexpr size_t kList = 3 * sizeof(uint32_t);
    Bytes bytes(kList + sizeof(uint32_t));
    StoreAt<uint32_t>(bytes, 0, kList);
    StoreAt<uint32_t>(bytes, sizeof(uint32_t), std::to_underlying(function));
    REQUIRE(RunGuarded(test, measure, Fn::BatchQuery, bytes) == SdkResult::Ok);
    const size_t announced = *LoadAt<uint32_t>(bytes, kList);

    bytes.resize(kList + announced);
    const test::GuardedBytes buffer(bytes, 64);
    CHECK(test.Run(fill, Fn::BatchQuery, SdkBuffer(buffer.bytes().data())) == SdkResult::Ok);
    CHECK_MESSAGE(buffer.guardIntact(), "a batch in mode ", std::to_underlying(fill), " wrote past the ", announced,
                  " bytes announced");
}

TEST_CASE("a batch of any one function stays inside the size that it announced") {
    ForEachFunction([](const TestCommands& test, Fn function) {
        const Snapshot before(test);
        RunBatchWithin(test, ValueType, GetValue, function);
        RunBatchWithin(test, OptionCount, OptionList, function);
        CHECK(before.unchanged());
    });
}

TEST_CASE("no value damages the record, and one that the table refuses leaves it as it was") {
    ForEachFunction([](const TestCommands& test, Fn function) {
        const size_t size = Announced(test, ValueType, function);
        if (size == 0 || function == Fn::DeviceType) return;

        Bytes current(size);
        RunGuarded(test, GetValue, function, current);
        Bytes one(size);
        one[0] = std::byte{1};
        const Snapshot before(test);
        // A kind of tab paper makes the job one of tab sheets before the kind itself is looked at.
        const bool keepsRefused = FindCommand(function) && function != Fn::TabPaperKind;
        const auto check = [&](SdkResult result) {
            CHECK(ValidateIncomingSections(test.settings()));
            if (result != SdkResult::Ok && keepsRefused) CHECK(before.unchanged());
            before.Restore();
        };
        for (Bytes value : {current, one, Bytes(size), Bytes(size, std::byte{0xFF})}) {
            check(RunGuarded(test, SetValue, function, value));
        }
        check(test.Run(SetValue, function));
        check(test.Reset(function));
    });
}

TEST_CASE("each value that a command lists can be set and read back, unless it is disabled") {
    size_t readBack = 0;
    ForEachFunction([&readBack](const TestCommands& test, Fn function) {
        // The lists of the two tables of pages are those of their sources.
        if (!FindCommand(function) || function == Fn::DeviceType || function == Fn::ChapterPages ||
            function == Fn::ChapterPageSources || function == Fn::ChapterSources) {
            return;
        }
        const size_t size = Announced(test, ValueType, function);
        Bytes list(size * Announced(test, OptionCount, function));
        Bytes value(size);
        if (list.empty() || RunGuarded(test, OptionList, function, list) != SdkResult::Ok ||
            RunGuarded(test, GetValue, function, value) == SdkResult::Unsupported) {
            return;
        }

        const Snapshot before(test);
        for (size_t offset = 0; offset < list.size(); offset += size) {
            CAPTURE(offset / size);
            CopyBytes(value, ByteView(list).subspan(offset));
            const SdkResult result = RunGuarded(test, SetValue, function, value);
            if (result == SdkResult::Disabled) continue;
            CHECK(result == SdkResult::Ok);
            Bytes read(size);
            CHECK(RunGuarded(test, GetValue, function, read) == SdkResult::Ok);
            CHECK((read == value));
            ++readBack;
            before.Restore();
        }
    });
    CHECK(readBack > 10);
}

}  // namespace
}  // namespace velmo
