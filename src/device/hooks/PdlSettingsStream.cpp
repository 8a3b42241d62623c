#include "device/hooks/PdlSettingsStream.h"

#include <algorithm>

#include "core/CoreContext.h"
#include "core/record/stream/RecordFields.h"
#include "core/record/stream/SettingsByteStream.h"
#include "device/DeviceQueries.h"
#include "device/DeviceRecord.h"
#include "device/hooks/Pcl6Hooks.h"

namespace velmo {
namespace {

/// The first values of dmDriverVersion whose records have these settings.
constexpr WORD kPrintTimeVersion = 296;
constexpr WORD kFoldWidthVersion = 768;

void DropMonochromeMatching(WorkingSettingsRecord& record) {
    if (record.dm.dmColor != DMCOLOR_MONOCHROME || record.dm.dmICMMethod != DMICMMETHOD_DRIVER ||
        !record.graphics.flags.has(GraphicsFlag::ApplicationColorMatching)) {
        return;
    }
    const bool matched = std::ranges::count(record.color.objects, MatchingState::On, &ObjectColor::matching) != 0;
    record.dm.dmICMMethod = DMICMMETHOD_NONE;
    for (ObjectColor& object : record.color.objects) {
        object.kind = matched ? MatchingKind::General : MatchingKind::Perceptual;
    }
    record.pdl.pcl6.flags.Assign(Pcl6Flag::GeneralMatching, matched);
}

void UpgradeFromEarlierDriver(WorkingSettingsRecord& record) {
    PdlPrivateBlock& pdl = record.pdl;
    const WORD version = record.dm.dmDriverVersion;
    if (version != kPdlDriverVersion) pdl.securedPrint = {};
    if (version < kPrintTimeVersion) pdl.job.printHour = pdl.job.printMinute = kPrintTimeUnset;
    if (version < kFoldWidthVersion) {
        pdl.finishing.foldWidthPaper = record.page.outputPaper.form;
        pdl.finishing.foldWidth = GetFoldAdjustLimits(pdl.finishing.foldWidthPaper).metric.initial;
    }
    record.dm.dmDriverVersion = kPdlDriverVersion;
}

}  // namespace

void ExportPdlSettings(StreamWriter& writer, WorkingSettingsRecord& record) {
    writer.WriteFields(kPdlPart, BytesOf(record));
    DropMonochromeMatching(record);
}

bool ImportPdlSettings(CoreContext& core, WorkingSettingsRecord& record, StreamReader& reader) {
    const DeviceRecord* device = FindDeviceRecord(core);
    if (!device) return false;

    reader.ReadField(kPdlPart.front(), WritableBytesOf(record), StreamDialect::Pdl);
    if (!reader.ok()) return false;

    if (record.page.layout == PageLayout::Booklet &&
        IsDeviceFeatureAvailable(core.productClass(), *device, FeatureId::DeviceBookletWithNup)) {
        const bool multiplePages = record.pdl.layout.flags.has(PdlLayoutFlag::BookletMultiplePages);
        record.layout.booklet.flags.Assign(BookletFlag::MultiplePages, multiplePages);
    }
    UpgradeFromEarlierDriver(record);
    if (record.dm.dmICMMethod == DMICMMETHOD_SYSTEM) record.dm.dmICMMethod = DMICMMETHOD_NONE;
    return true;
}

}  // namespace velmo
