#include "device/conversion/DeviceRecordConversion.h"

#include <algorithm>
#include <memory>

#include "device/DeviceDefaults.h"
#include "device/conversion/ModelLists.h"
#include "device/conversion/StoredLayouts.h"
#include "device/defaults/ModelPaperTables.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/FeedUnitRules.h"

namespace velmo {
namespace {

using namespace conversion;

/// The first version that stored each of these.
namespace since {
constexpr Version kFinishingDefault = 0x321E;
constexpr Version kPaperName = 0x3228;
constexpr Version kWeightCheck = 0x323C;
constexpr Version kSubsetStapleMax = 0x3250;
constexpr Version kFoldSheetLimits = 0x325A;
constexpr Version kNameLimits = 0x330A;
constexpr Version kModelWizards = 0x330C;
}  // namespace since

/// The one version in which the KRV class had categories 11 to 13.
constexpr Version kVersionWithDlCategories = 0x321F;

constexpr DeviceCategory kFirstCategory{1};

bool IsOneOf(DeviceCategory category, std::initializer_list<uint8_t> numbers) {
    return std::ranges::count(numbers, std::to_underlying(category)) != 0;
}

/// The category whose defaults fill what an imported type of an old layout lacks.
DeviceCategory StandInCategory(ProductClass productClass) {
    if (IsTessaroClass(productClass)) return DeviceCategory::TessaroDefault;
    return productClass == ProductClass::KrvDl ? DeviceCategory{11} : kFirstCategory;
}

void RefreshPaperTypes(const DeviceRecord& defaults, DeviceRecord& device) {
    for (size_t i = 0; i < std::size(device.paperTypes); ++i) {
        PaperTypeSlot& slot = device.paperTypes[i];
        const PaperTypeSlot& fresh = defaults.paperTypes[i];
        slot.abilities = fresh.abilities;
        slot.sizes = fresh.sizes;
        slot.outputTrays = fresh.outputTrays;
        if (!slot.shown) {
            slot.minWeight = fresh.minWeight;
            slot.maxWeight = fresh.maxWeight;
            slot.referenceWeight = fresh.referenceWeight;
        }
        if (device.typeIndex == 0) slot.shown = fresh.shown;
    }
}

/// Replaces what follows from the category, and keeps what was chosen.
void RefreshFromDefaults(const DeviceRecord& defaults, DeviceRecord& device) {
    device.hidden = defaults.hidden;
    device.shown = defaults.shown;
    device.shownTrays = defaults.shownTrays;
    for (size_t i = 0; i < std::size(device.paperSources); ++i) {
        CopyPaperSourceFields(defaults.paperSources[i], device.paperSources[i]);
    }
    RefreshPaperTypes(defaults, device);

    for (size_t i = 0; i < std::size(device.paperSizes); ++i) {
        const bool on = device.paperSizes[i].has(PaperSizeFlag::On);
        device.paperSizes[i] = defaults.paperSizes[i];
        device.paperSizes[i].Assign(PaperSizeFlag::On, on);
    }
    for (const FeedUnitField unit : kFeedUnitFields) (device.feed.*unit).hideFlags = (defaults.feed.*unit).hideFlags;

    constexpr size_t kAbilitiesWithDefaults = 16;
    for (size_t i = 0; i < std::size(device.trayAbilities); ++i) {
        std::copy_n(defaults.trayAbilities[i].offered, kAbilitiesWithDefaults, device.trayAbilities[i].offered);
    }
}

/// The first category was a plain device then, whatever its record said.
void StripFirstCategory(DeviceRecord& device) {
    using enum FlagId;
    // clang-format off
    device.enabled.Clear({
        Interrupt, BoxHold, DeviceOverlay, UserPanel, PrintStartPosition, DeviceRotate, BookletShift, StapleShift,
        SaddleFold, LineRefine, FaceOfOutputCopies, CopyNumbering, TrayCheck, SuperSmoothing, SpecialImageProcess,
        SpecialImageMode, SpecialServiceA, SpecialServiceB, SpecialServiceC, CurlPaperAdjust, WrinkleEscape, FixColor,
        DuplexCheck, BarcodeAdjust, PlainPaperMode, FormMode, FrontBackCover, InsertSheet, DeviceTransparency,
        Objective, ObjectiveDefault2, MonoDepth, OfficeHalftone, GetCalibration, TonerDensity, DensityAdjust, Sharpness,
        HyperSharpness, ImageCompression, StrokeWidth, Trapping, TonerVolumeAdjustment, MonoDepartment});
    // clang-format on
    device.functions.Clear(DeviceFunction::SecureWatermark);

    DeviceDetails& details = device.details;
    details.maxCopies = CopiesLimit::Max999;
    details.maxSheetsPerSet = SheetsPerSetLimit::Max15;
    details.curlPaperAdjust = CurlCorrection::Off;
    details.reserved11438[2] = 0;
    details.imageCompression = ImageCompressionKind::Off;
    details.trapping = DetailLevel::Off;
    details.hyperSharpness = DetailLevel::Off;

    FindPaperTypeSlot(device, MediaId::Transparency)->on = 0;
    for (const MediaId tab : kTabMedia) FindPaperTypeSlot(device, tab)->on = 0;
}

/// The first layout had fewer details, and kept the saddle press among the finishings.
void CompleteFirstLayout(DeviceRecord& device) {
    constexpr Finishing kOldSaddlePress{0x4000000};
    if (device.category == DeviceCategory::Imported) {
        device.hidden.Assign(FlagId::SaddlePress, !device.shown.has(ShownFlagId::SaddlePressInOldTypes));
    }
    device.enabled.Assign(FlagId::SaddlePress, device.finishing.has(kOldSaddlePress));
    device.enabled.Set({FlagId::MaxCopies, FlagId::SkipBlankPages, FlagId::UserPanel, FlagId::PrintStartPosition});
    device.details.maxCopies = CopiesLimit::Max9999;
    if (device.category == kFirstCategory) StripFirstCategory(device);
}

void FallBackToFirstCategory(ProductClass productClass, DeviceRecord& device) {
    device.category = kFirstCategory;
    device.typeIndex = 0;
    if (device.isMono()) {
        uint8_t& changes = device.changes.colorClass;
        if (++changes == UINT8_MAX) changes = 0;
    }
    SetDeviceRecordDefaults(productClass, kFirstCategory, device, DefaultsPass::Full);
}

void ConvertOldLayout(ProductClass productClass, Version version, const StoredRecord& stored, DeviceRecord& device) {
    const Model model{productClass, stored.category(), stored.typeNumber()};
    const bool imported = model.category == DeviceCategory::Imported;

    device.typeIndex = stored.layout == Layout::V3 ? TypeIndexOfCode(productClass, model.index) : model.index;
    if (IsListed(ModelList::Withdrawn, model)) device.typeIndex = 0;

    SetDeviceRecordDefaults(productClass, imported ? StandInCategory(productClass) : model.category, device,
                            DefaultsPass::Full);
    const auto defaults = std::make_unique<DeviceRecord>(device);
    stored.CopyTo(device);
    device.productClass = productClass;
    if (!imported) RefreshFromDefaults(*defaults, device);

    if (stored.layout == Layout::V1) CompleteFirstLayout(device);
    if (version == kVersionWithDlCategories && productClass == ProductClass::Krv &&
        IsOneOf(model.category, {11, 12, 13})) {
        FallBackToFirstCategory(productClass, device);
    }
    if (stored.layout >= Layout::V4 && version < since::kFoldSheetLimits && IsListed(ModelList::WithoutA6, model)) {
        ClearPaperSizeFlag(device, PaperCode::A6, PaperSizeFlag::On);
    }
}

void RefreshCurrentLayout(ProductClass productClass, const StoredRecord& stored, DeviceRecord& device) {
    if (stored.category() == DeviceCategory::Imported) return stored.CopyTo(device);

    SetDeviceRecordDefaults(productClass, stored.category(), device, DefaultsPass::Full);
    const auto defaults = std::make_unique<DeviceRecord>(device);
    stored.CopyTo(device);
    RefreshFromDefaults(*defaults, device);
    if (IsListed(ModelList::Withdrawn, {productClass, device.category, device.typeIndex})) device.typeIndex = 0;
}

void Complete(DeviceRecord& device) {
    device.stamp = DeviceRecord::kCurrentStamp;
    ApplyClassPaperSizeFlags(device.productClass, device.category, device.typeIndex, device, ModelRules::Always);
    FillDetailValuesFromFlags(device);
    device.hidden.Clear(
        {FlagId::AutoCustomPaper, FlagId::DetailedCustomPaper, FlagId::UseBidi, FlagId::PrintProcessor});
    BuildPaperSourceTableFromUnits(device);
    if (device.enabled.has(FlagId::MixedPaperA4A5)) {
        SetPaperSizeFlag(device, PaperCode::A5, PaperSizeFlag::LongEdgeFeed);
    }
}

void AddModelFlags(ProductClass productClass, Version version, DeviceRecord& device) {
    const Model model{productClass, device.category, device.typeIndex};
    const auto enableIfListed = [&](ModelList list, FlagId flag) {
        if (IsListed(list, model)) device.enabled.Set(flag);
    };
    if (version < since::kModelWizards) {
        enableIfListed(ModelList::EnvelopeWizard, FlagId::EnvelopeWizard);
        if (const auto wizard = HasSimpleWizard(model)) device.enabled.Assign(FlagId::SimpleWizard, *wizard);
        enableIfListed(ModelList::ZFoldWithPunch, FlagId::ZFoldWithPunch);
    }
    // These versions offered the types without the flag.
    if (version >= 0x3025 && version <= 0x3245) enableIfListed(ModelList::Hide2Or3Holes, FlagId::Hide2Or3Holes);
    if (version >= 0x3241 && version <= 0x3255) enableIfListed(ModelList::SelectPaperType, FlagId::SelectPaperType);
}

void AddFoldSheetLimits(DeviceRecord& device) {
    DeviceDetails& details = device.details;
    device.enabled.Set({FlagId::SaddleFoldSheetsPerSet, FlagId::SaddleCFoldSheetsPerSet});
    details.saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5;
    switch (details.maxSheetsPerSet) {
    case SheetsPerSetLimit::Max20:
    case SheetsPerSetLimit::Max25: details.saddleFoldSheetsPerSet = FoldSheetsLimit::Max5; break;
    case SheetsPerSetLimit::Max20Or3: details.saddleFoldSheetsPerSet = FoldSheetsLimit::Max3; break;
    default: details.saddleFoldSheetsPerSet = FoldSheetsLimit::Max1; break;
    }
}

void AddNameLimits(DeviceRecord& device) {
    const bool longNames = IsOneOf(device.category, {2, 3, 4, 5, 14}) && device.enabled.has(FlagId::UnicodeTqla);
    device.enabled.Set({FlagId::UserNameMaxBytes, FlagId::DomainNameMaxBytes});
    device.details.userNameMaxBytes = longNames ? NameByteLimit::Max128 : NameByteLimit::Max32;
    device.details.domainNameMaxBytes = NameByteLimit::Max64;
}

/// Gives the record the details that were introduced after it was stored.
void AddLaterDetails(ProductClass productClass, Version version, DeviceRecord& device) {
    auto& enabled = device.enabled;
    if (version < since::kFinishingDefault && device.productClass == ProductClass::Ps3 &&
        !enabled.has(FlagId::DeviceSort) && !enabled.has(FlagId::HostSort)) {
        enabled.Set(FlagId::FinishingDefault);
        device.details.finishingDefault = FinishingDefault::Group;
    }
    if (version < since::kPaperName && device.productClass == ProductClass::Zepl && IsOneOf(device.category, {2})) {
        enabled.Set(FlagId::PaperName);
    }
    if (version < since::kWeightCheck) device.details.userPaperWeightCheck = DetailMode::Off;
    AddModelFlags(productClass, version, device);
    if (version < since::kSubsetStapleMax && IsDeviceFeatureAvailable(productClass, device, FeatureId::SubsetStaple)) {
        enabled.Set(FlagId::SubsetStapleMax);
        device.details.subsetStapleMax = DetailMode::Mode1;
    }
    if (version < since::kFoldSheetLimits && enabled.has(FlagId::MaxSheetsPerSet)) AddFoldSheetLimits(device);
    if (version < since::kNameLimits) AddNameLimits(device);
}

}  // namespace

bool ConvertDeviceRecord(ProductClass productClass, uint32_t stamp, ByteView bytes, DeviceRecord& device) {
    const auto version = static_cast<Version>(stamp);
    const Layout layout = LayoutOf(version);
    if (bytes.size() < StoredRecord::SizeOf(layout)) return false;

    // The caller may be converting a record in place.
    const Bytes copy(bytes.begin(), bytes.begin() + StoredRecord::SizeOf(layout));
    const StoredRecord stored{layout, copy};

    device.tonerStatusDetail = 0;
    device.resetTime = {};
    if (layout == Layout::Current) {
        RefreshCurrentLayout(productClass, stored, device);
    } else {
        ConvertOldLayout(productClass, version, stored, device);
    }
    Complete(device);
    AddLaterDetails(productClass, version, device);
    return true;
}

}  // namespace velmo
