#include "devicetype/TypeCapabilities.h"

#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"

namespace velmo {
namespace {

constexpr FlagId kFlagsOfEveryType[] = {
    FlagId::MaxCopies,          FlagId::MaxSheetsPerSet,        FlagId::Objective,
    FlagId::JpegCompressMethod, FlagId::ResidentFonts,          FlagId::PathPointLimit,
    FlagId::UserNameMaxBytes,   FlagId::DomainNameMaxBytes,     FlagId::JobDetailNameProcess,
    FlagId::FinishingDefault,   FlagId::SaddleFoldSheetsPerSet, FlagId::SaddleCFoldSheetsPerSet,
};

void SetPaperFeed(const TypeCapabilities& type, DeviceRecord& device) {
    device.feed.basicTray.option = type.basicTray;
    if (!type.stackBypass) device.feed.stackBypass.option = FeedOption::None;
    if (!type.duplex) device.functions.Clear(DeviceFunction::Duplex);
}

void SetPapers(const TypeCapabilities& type, DeviceRecord& device) {
    for (const PaperCode size : type.absentSizes) ClearPaperSizeFlag(device, size, PaperSizeFlag::On);
    device.userPaper.minLength = type.length.min;
    device.userPaper.maxLength = type.length.max;
    device.userPaper.minWidth = type.width.min;
    device.userPaper.maxWidth = type.width.max;
    for (const auto& [media, minWeight, maxWeight] : type.media) EnablePaperType(device, media, minWeight, maxWeight);
}

void SetDetails(const TypeCapabilities& type, DeviceRecord& device) {
    for (const FlagId flag : kFlagsOfEveryType) device.enabled.Set(flag);
    for (const FlagId flag : type.familyFlags) device.enabled.Set(flag);
    device.enabled.Set(type.flags);
    device.details = *type.details;
    device.details.finishingDefault = FinishingDefault::Collate;
}

}  // namespace

void SetTypeCapabilities(const TypeCapabilities& type, DeviceRecord& device) {
    device.sizeClass = type.sizeClass;
    device.colorClass = type.colorClass;
    SetPaperFeed(type, device);
    SetPapers(type, device);
    SetDetails(type, device);
    device.tonerStatusDetail = type.tonerStatusDetail;
}

}  // namespace velmo
