/*
 * Writes the PDL part of a working record to a pair of byte streams, reads it back and checks what
 * each direction does to the record. Exported does the writing on its own copy and returns it,
 * because the export itself may change the colour matching. The second case keeps the written
 * bytes in Streams and imports them several times under different driver versions.
 */
#include "device/hooks/PdlSettingsStream.h"

#include <doctest/doctest.h>

#include <vector>

#include "core/record/DefaultRecord.h"
#include "core/record/stream/FieldLayout.h"
#include "core/record/stream/SettingsByteStream.h"
#include "device/DeviceQueries.h"
#include "support/TestCore.h"

namespace velmo {
namespace {

// Tags and data go to separate buffers of fixed size. The written sizes tell how much of each is
// filled, and a reader has to be cut to them, since the rest is zeros.
struct Streams {
    std::vector<std::byte> tags = std::vector<std::byte>(16384);
    std::vector<std::byte> data = std::vector<std::byte>(16384);
    StreamSize written{};
};

// The record comes in by value, so the caller's original stays as it was and can be compared with
// or exported again. Without streams the bytes go to buffers that end with the call.
WorkingSettingsRecord Exported(WorkingSettingsRecord record, Streams* streams = nullptr) {
    Streams own;
    Streams& kept = streams ? *streams : own;
    StreamWriter writer(kept.tags, kept.data);
    ExportPdlSettings(writer, record);
    REQUIRE(writer.ok());
    kept.written = writer.written();
    return record;
}

TEST_CASE("a black-and-white record that the application matched leaves the driver's matching once written") {
    const TestCore core;
    WorkingSettingsRecord record = *GetDefaultWorkingRecord(*core);
    record.dm.dmColor = DMCOLOR_MONOCHROME;
    record.dm.dmICMMethod = DMICMMETHOD_DRIVER;
    record.graphics.flags.Set(GraphicsFlag::ApplicationColorMatching);
    for (const bool matched : {true, false}) {
        CAPTURE(matched);
        for (ObjectColor& object : record.color.objects) object.matching = MatchingState::Off;
        // One matched object is enough: with only the second one on, all objects must come out as
        // General, and with none on, as Perceptual.
        if (matched) record.color.objects[1].matching = MatchingState::On;
        const WorkingSettingsRecord written = Exported(record);
        CHECK(written.dm.dmICMMethod == DMICMMETHOD_NONE);
        for (const ObjectColor& object : written.color.objects) {
            CHECK(object.kind == (matched ? MatchingKind::General : MatchingKind::Perceptual));
        }
        CHECK(written.pdl.pcl6.flags.has(Pcl6Flag::GeneralMatching) == matched);
    }

    // A colour record, one that the driver matches, and one without the application's matching stay as they are.
    for (const auto change :
         {+[](WorkingSettingsRecord& r) { r.dm.dmColor = DMCOLOR_COLOR; },
          +[](WorkingSettingsRecord& r) { r.dm.dmICMMethod = DMICMMETHOD_DEVICE; },
          +[](WorkingSettingsRecord& r) { r.graphics.flags.Clear(GraphicsFlag::ApplicationColorMatching); }}) {
        WorkingSettingsRecord other = record;
        change(other);
        // Taken after the change, because one of the changes sets the method itself. Each pass
        // breaks one condition on a fresh copy, so each condition is shown to be needed by itself.
        const DWORD method = other.dm.dmICMMethod;
        CHECK(Exported(other).dm.dmICMMethod == method);
    }
}

TEST_CASE("a record of a driver before the fold width takes that of its output paper, and a later one keeps its own") {
    const TestCore core;
    WorkingSettingsRecord record = *GetDefaultWorkingRecord(*core);
    record.page.outputPaper.form = PaperCode::A4;
    // The stored fold width belongs to A3 while the output paper is A4, so the result shows which
    // of the two the import used.
    record.pdl.finishing.foldWidthPaper = PaperCode::A3;
    record.pdl.finishing.foldWidth = 1234;
    Streams streams;
    Exported(record, &streams);
    const int16_t initial = GetFoldAdjustLimits(PaperCode::A4).metric.initial;
    // If the A4 default happened to be 1234, a kept width and a replaced one would look alike.
    REQUIRE(initial != 1234);
    // 767 and 768 lie on either side of the limit: the first still gets the width of its output
    // paper, the second keeps the stored one.
    for (const auto& [version, upgraded] :
         {std::pair<WORD, bool>{767, true}, {768, false}, {kPdlDriverVersion, false}}) {
        CAPTURE(version);
        StreamReader reader(ByteView(streams.tags).first(streams.written.tags),
                            ByteView(streams.data).first(streams.written.data));
        // The part's tag has to be read first, since the import goes on from behind it.
        REQUIRE(reader.ReadTag() == kPdlPartTag);
        WorkingSettingsRecord target = *GetDefaultWorkingRecord(*core);
        target.dm.dmDriverVersion = version;
        target.page.outputPaper.form = PaperCode::A4;
        REQUIRE(ImportPdlSettings(*core, target, reader));
        CHECK(target.pdl.finishing.foldWidthPaper == (upgraded ? PaperCode::A4 : PaperCode::A3));
        CHECK(target.pdl.finishing.foldWidth == (upgraded ? initial : 1234));
        CHECK(target.dm.dmDriverVersion == kPdlDriverVersion);
    }
}

}  // namespace
}  // namespace velmo
