/*
 * Feeds mutated copies of two small valid files, a driver data file and a customization file, to
 * their loaders and then uses whatever the loaders accept. Each copy sits in a guarded buffer, so
 * a read past its end faults instead of passing unseen. Accepted driver data goes on through the
 * locale, device adjustment and list queries; an accepted customization file is asked for every
 * value id in its range.
 */
#include <doctest/doctest.h>

#include <utility>

#include "core/customization/CustomizationFile.h"
#include "core/datafile/DriverDataFile.h"
#include "core/datafile/DriverDataQueries.h"
#include "datacompiler/TokenFileWriter.h"
#include "device/hooks/DriverDataAdjustment.h"
#include "support/DataFiles.h"
#include "support/FuzzRounds.h"
#include "support/Mutation.h"

namespace velmo::test {
namespace {

/// Whatever was accepted goes on to the code that relies on it.
void Use(DriverDataRecord& record, const DeviceRecord& device) {
    StampUserLocale(record, 0x409, PaperCode::Letter);
    AdjustDriverDataForDevice(record, device);
    for (uint32_t list = 0; list < 12; ++list) {
        // The first query gets an empty buffer and only measures; the second gets exactly the
        // bytes that the first asked for, so the two must agree on the size.
        Bytes buffer(GetDataFileList(record, DataFileList{list}, DataFileListMode::All, {}).bytesNeeded);
        GetDataFileList(record, DataFileList{list}, DataFileListMode::All, buffer);
    }
}

TEST_CASE("mutated driver data files are read or refused") {
    const Bytes seed = MakeDriverDataVariant(R"(Device {
        HalftoneSets { HalftoneSet { TextHalftones { TextHalftone value=Tone } } }
        DeviceOptions {
            FontCards { FontCard name=A id=1 { CardFonts { Font name=B id=2 } } }
            Finishers { Finisher { Destinations { Destination { use AnySize } }; Finishing { Folding { Folds { Fold } } } } }
        }})");
    DeviceRecord device{};
    device.margins[0] = {.edges = {118, 118, 118, 118}, .paper = PaperCode::Custom};

    // The fixed seed makes each run repeat the same mutations, so a failing round can be
    // reproduced.
    std::mt19937 random(1);
    int accepted = 0;
    const int rounds = FuzzRounds(150, 10'000);
    for (int round = 0; round < rounds; ++round) {
        const GuardedBytes file(Mutate(seed, random));
        if (auto record = LoadDriverDataRecord(file.bytes())) {
            Use(*record, device);
            ++accepted;
        }
    }
    // With none accepted, Use never ran; with all accepted, no refusal was tried.
    CHECK(accepted > 0);
    CHECK(accepted < rounds);
}

TEST_CASE("mutated customization files give whole values, or none, or are refused") {
    const Bytes seed = datacompiler::TokenFileWriter()
                           .Add(300)
                           .Add(1, "attribute")
                           .Add(kEndToken)
                           .Add(CustomValueId::Descriptor, Bytes(320))
                           .Add(CustomValueId::RuleText, BytesOf("a :- b."), CustomValueKind::AnsiText)
                           .Add(CustomValueId::ProfileCount, 2)
                           .Add(CustomValueId::ProfileName, BytesOf(L"Sales"), CustomValueKind::WideText)
                           .Finish("Title");

    std::mt19937 random(2);
    int accepted = 0;
    for (int round = FuzzRounds(3000, 300'000); round > 0; --round) {
        const GuardedBytes image(Mutate(seed, random));
        const auto file = OpenCustomizationFile(image.bytes());
        if (!file) continue;
        ++accepted;
        // Counts the underlying integer, so ids that the seed does not hold are asked for too.
        for (auto id = std::to_underlying(CustomValueId::First); CustomValueId{id} <= CustomValueId::Last; ++id) {
            // A value whose bytes the file lacks keeps its measured size and reads as nothing.
            const auto value = file->ReadCustomizationValue(CustomValueId{id});
            const uint32_t size = file->GetCustomizationValueSize(CustomValueId{id});
            // A partial value fails here: if 320 bytes are measured, the span must hold 320 or 0,
            // never 100.
            REQUIRE((value.size() == size || value.empty()));
            if (size > image.bytes().size()) REQUIRE(value.empty());
        }
    }
    CHECK(accepted > 0);
}

}  // namespace
}  // namespace velmo::test
