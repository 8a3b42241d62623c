/*
 * Feeds damaged input to two readers, in loops whose random generator starts from a fixed seed.
 * The first test writes a mutated option block to the printer, reopens it and expects a working
 * record and capability queries that survive it; the second parses mutated font tables.
 */
#include <doctest/doctest.h>

#include "core/record/RecordIntake.h"
#include "support/FuzzRounds.h"
#include "support/Mutation.h"
#include "support/TestCore.h"

namespace velmo::test {
namespace {

TEST_CASE("a printer with mutated device options still has settings and capabilities") {
    TestCore core;
    const DeviceOptionBlock seed = core.options();
    // 0x330C stands twice, so it is drawn in about two rounds of nine.
    constexpr uint16_t kStamps[] = {0x330C, 0x330C, 0x330A, 0x3300, 0x3250, 0x3030, 0x3020, 0x2175, 0x2000};

    std::mt19937 random(1);
    for (int round = 0, rounds = FuzzRounds(40, 3'000); round < rounds; ++round) {
        DeviceOptionBlock block = seed;
        // Stamped before Mutate runs, so the mutation works on the stamped header too.
        block.header().versionStamp = MAKELONG(kStamps[random() % std::size(kStamps)], ProductClass::Pcl6);
        REQUIRE(core.printer().SetPrinterDataBinary(L"DeviceOption01", Mutate(block.bytes(), random)));
        REQUIRE(core.printer().SetPrinterDataDword(L"DeviceOptionSize", 0));

        CHECK(GetCurrentWorkingRecord(core.Reopen()));
        for (WORD index = DC_FIELDS; index <= DC_NUP; ++index) core->QueryDeviceCapabilities(index, nullptr);
    }
}

TEST_CASE("mutated font tables are read no further than they go") {
    const TestCore core;
    const ByteView seed = core->GetFontSubstitutionTable(FontTableKind::DeviceDefault).bytes();

    std::mt19937 random(1);
    for (int round = 0, rounds = FuzzRounds(200, 20'000); round < rounds; ++round) {
        const GuardedBytes stored(Mutate(seed, random));
        const auto table = FontSubstitutionTable::Parse(stored.bytes(), UINT32_MAX);
        // However damaged the table is, the entries it hands out must match the count it reports.
        CHECK(table.entries().size() == table.count());
    }
}

}  // namespace
}  // namespace velmo::test
