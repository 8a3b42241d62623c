/*
 * Feeds damaged settings records to the code that takes them in: sample records with random
 * damage, a well-formed record with random values, and a bare pointer as a program passes it. In
 * the first two cases a record that loads goes on to Use, which merges it into the defaults and
 * requires the result to load again. Each case seeds its own generator with a fixed number, so a
 * captured round comes up again on a rerun.
 */
#include <doctest/doctest.h>

#include <algorithm>

#include "base/PrinterInterface.h"
#include "core/record/ConvertDevMode.h"
#include "core/record/DefaultRecord.h"
#include "core/record/RecordIntake.h"
#include "core/record/RecordMerge.h"
#include "core/record/SerializedRecord.h"
#include "support/FuzzRounds.h"
#include "support/Mutation.h"
#include "support/RecordSamples.h"
#include "support/TestCore.h"

namespace velmo::test {
namespace {

// The cases take these six in turn by round % size, so round 7 starts from the second.
std::vector<Bytes> MakeSeeds(CoreContext& core) {
    const Bytes current = SerializeRecord(core, *GetDefaultWorkingRecord(core));
    Bytes earlier = current;
    StoreAt(earlier, 244, uint32_t{1536});
    const DEVMODEW foreign = MakeForeignDevMode();
    return {current,
            earlier,
            MakeLegacySample(1024),
            MakeLegacySample(1280),
            MakeAnsiSample(),
            Bytes(BytesOf(foreign).begin(), BytesOf(foreign).end())};
}

/// Whatever was read is fitted to the device, and must then be a record that the driver can store and read again.
void Use(CoreContext& core, WorkingSettingsRecord& loaded) {
    WorkingSettingsRecord target = *GetDefaultWorkingRecord(core);
    REQUIRE(MergeSettingsRecord(core, MergeMode::Caller, loaded, target));
    REQUIRE(LoadSerializedRecord(core, SerializeRecord(core, target)));
}

TEST_CASE("mutated settings records are read or refused") {
    const TestCore core;
    const std::vector<Bytes> seeds = MakeSeeds(*core);

    std::mt19937 random(1);
    int accepted = 0;
    const int rounds = FuzzRounds(1'500, 100'000);
    for (int round = 0; round < rounds; ++round) {
        CAPTURE(round);
        const GuardedBytes record(Mutate(seeds[round % seeds.size()], random));
        if (auto loaded = LoadSerializedRecord(*core, record.bytes(), {.checkRanges = random() % 2 == 0})) {
            ++accepted;
            Use(*core, *loaded);
        }
    }
    // Were nearly everything refused, Use would hardly run: of 1,500 rounds, more than 75 must
    // load.
    CHECK(accepted > rounds / 20);
}

TEST_CASE("any values in a well-formed settings record can be merged") {
    const TestCore core;
    const WorkingSettingsRecord defaults = *GetDefaultWorkingRecord(*core);

    std::mt19937 random(2);
    for (int round = 0, rounds = FuzzRounds(300, 20'000); round < rounds; ++round) {
        CAPTURE(round);
        WorkingSettingsRecord record = defaults;
        for (int changes = 0; changes < 200; ++changes) {
            // The random shift favours small values: a shift of 28 leaves at most 15, one of 31
            // only 0 or 1.
            WritableBytesOf(record)[random() % sizeof(record)] = static_cast<std::byte>(random() >> (random() % 32));
        }
        // The changes may have hit the header too; restoring it keeps the record well-formed.
        record.header = defaults.header;
        if (auto loaded = LoadSerializedRecord(*core, SerializeRecord(*core, record))) Use(*core, *loaded);
    }
}

TEST_CASE("whatever record a program hands in, it gets settings back") {
    TestCore core;
    const std::vector<Bytes> seeds = MakeSeeds(*core);

    std::mt19937 random(3);
    for (int round = 0, rounds = FuzzRounds(60, 3'000); round < rounds; ++round) {
        CAPTURE(round);

        // A pointer is all that a program hands in, so here the record has the size that it claims.
        Bytes mutated = Mutate(seeds[round % seeds.size()], random);
        // The claimed size is read through a DEVMODEW pointer, so the buffer must first hold a
        // whole one.
        mutated.resize(std::max(mutated.size(), sizeof(DEVMODEW)));
        const size_t claimed = SettingsRecordBytes(reinterpret_cast<const DEVMODEW*>(mutated.data())).size();
        // Rounded up to a multiple of 4, and never shorter than the fields before dmFields: a
        // claim of 221 gives 224, a claim of 10 gives 72.
        mutated.resize((std::max(claimed, offsetof(DEVMODEW, dmFields)) + 3) / 4 * 4);
        const GuardedBytes record(mutated);
        const auto* input = reinterpret_cast<const DEVMODEW*>(record.bytes().data());

        REQUIRE(GetCurrentWorkingRecord(core.Reopen(input)));
        const GuardedBytes output(Bytes(GetSerializedRecordSize(*core)));
        for (const DWORD mode : {CDM_CONVERT, CDM_CONVERT351}) {
            // Passed by pointer, so each mode starts again from the full output size.
            auto size = static_cast<LONG>(output.bytes().size());
            REQUIRE(CoreConvertDevMode(*core, input, reinterpret_cast<DEVMODEW*>(output.bytes().data()), &size, mode));
        }
    }
}

}  // namespace
}  // namespace velmo::test
