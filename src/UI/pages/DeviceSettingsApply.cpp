#include "UI/pages/DeviceSettingsApply.h"

#include <algorithm>
#include <utility>

#include "context/DriverContext.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/record/RecordCache.h"
#include "core/record/RecordIntake.h"
#include "device/PrinterValues.h"
#include "device/SpoolerSetUp.h"
#include "device/media/DeviceMediaStore.h"
#include "device/media/PaperTypes.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "devicetype/UserPaperLimits.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/PCConfiguration.h"

namespace velmo {
namespace {

void CountUpIf(bool changed, uint8_t& counter) {
    constexpr uint8_t kHighestCount = 254;
    if (changed) counter = counter >= kHighestCount ? 0 : counter + 1;
}

/// The drivers that cannot leave copies unsorted collate them instead.
bool CollatesByDefault(FinishingDefault order, ProductClass productClass) {
    if (order == FinishingDefault::None) return !IsKrvClass(productClass) && productClass != ProductClass::Zepl;
    return order != FinishingDefault::Group;
}

}  // namespace

void LimitUserPaperLength(DriverContext& context) {
    if (context.has(FeatureId::LongPaper)) return;
    DeviceRecord& device = context.device();
    device.userPaper.maxLength =
        std::min<int32_t>(device.userPaper.maxLength, GetCustomPaperSizeLimits(device).highestMaximum.length);
}

DeviceSettingsApply::Traits::Traits(const DeviceRecord& device)
    : sizeClass(device.sizeClass),
      colorClass(device.colorClass),
      kind(device.kind),
      deviceSort(device.enabled.has(FlagId::DeviceSort)),
      hostSort(device.enabled.has(FlagId::HostSort)),
      secondDefaultObjective(device.enabled.has(FlagId::ObjectiveDefault2)),
      printProcessor(device.enabled.has(FlagId::PrintProcessor)) {}

DeviceSettingsApply::DeviceSettingsApply(DriverContext& context) : context_(context), applied_(context.device()) {}

void DeviceSettingsApply::BeforeStoring() {
    DeviceRecord& device = context_.device();
    const Traits now(device);

    if (context_.printer().isPseudo()) device.customized = 1;
    if (DeviceInfoCache* cache = context_.userData().deviceInfo()) cache->Save();
    ApplyAddinSelection(context_.printer(), context_.productClass(), device);
    if (const PCConfiguration* configuration = context_.userData().configuration()) configuration->IsKnownUsbDevice();
    CountChanges(device, now);
    ApplyHeavyMediaLimits(device);
    if (context_.core().UsesLanguageResourceModule()) {
        context_.services().SetDriverLocale(context_.userData().driverLocale());
    }
    LimitUserPaperLength(context_);
    context_.deviceOptions().flags().Assign(DeviceOptionFlag::UserAuthentication, now.printProcessor);
    PreparePrinter(now);
    applied_ = now;
}

void DeviceSettingsApply::CountChanges(DeviceRecord& device, const Traits& now) const {
    CountUpIf(now.sizeClass != applied_.sizeClass, device.changes.sizeClass);
    CountUpIf(now.colorClass != applied_.colorClass, device.changes.colorClass);
    CountUpIf(now.kind != applied_.kind, device.changes.deviceKind);
    if (context_.has(FeatureId::Ps3Driver)) {
        CountUpIf(now.deviceSort != applied_.deviceSort || now.hostSort != applied_.hostSort,
                  device.changes.sortMethod);
    }
    if (!device.hidden.has(FlagId::ObjectiveDefault2)) {
        CountUpIf(now.secondDefaultObjective != applied_.secondDefaultObjective, device.objectiveDefaultChanges);
    }
}

/// The driver's print processor sees only jobs that are spooled as metafiles.
void DeviceSettingsApply::PreparePrinter(const Traits& now) {
    const Printer& printer = context_.printer();
    if (!now.printProcessor || printer.isPseudo()) return;

    if (!applied_.printProcessor || printerPrepared_) {
        ClearRawOnlyAttribute(printer);
        ResetEmfDespooling(printer);
        printerPrepared_ = true;
    }
    SetDriverPrintProcessor(printer);
}

void DeviceSettingsApply::AfterStoring() const {
    if (context_.driverData().features.collate == TriState::On) FollowSortDefault();

    const Printer& printer = context_.printer();
    // A customization's set-up keeps its one type in memory; the media it switched on are stored all the same.
    if (P6DeviceTypeProfile* profile = context_.userData().deviceTypeProfile(); profile && !printer.isPseudo()) {
        profile->store().SaveTypeStore();
    }
    if (!context_.has(FeatureId::NoMediaLibrary)) {
        DeviceMediaStore(printer, context_.driverData().pdl.code, context_.printerName())
            .SaveMediaAvailability(context_.device(), CacheCounter::Leave);
    }
}

void DeviceSettingsApply::FollowSortDefault() const {
    if (GetSettingsRecordOf(context_.core(), RecordKind::CustomizedDefault) == nullptr) return;
    WorkingSettingsRecord& defaults = *context_.core().records().defaults;
    const FinishingDefault order = context_.device().details.finishingDefault;

    defaults.SetFields(DM_COLLATE);
    defaults.dm.dmCollate = DMCOLLATE_FALSE;
    if (Flags<FinishingFlag> finishing = context_.settings().finishing.flags; !finishing.has(FinishingFlag::Staple)) {
        const bool collates = CollatesByDefault(order, context_.productClass());
        finishing.Assign(FinishingFlag::Group, order == FinishingDefault::Group);
        finishing.Assign(FinishingFlag::Collate, collates);
        defaults.finishing.flags = finishing;
        if (collates) defaults.dm.dmCollate = DMCOLLATE_TRUE;
    }
    defaults.pdl.finishing.finisher.Set(FinisherFlag::FollowsSortDefault);
    defaults.pdl.finishing.appliedSortDefault = std::to_underlying(order);
}

}  // namespace velmo
