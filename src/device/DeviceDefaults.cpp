#include "device/DeviceDefaults.h"

#include <algorithm>

#include "device/defaults/ClassDefaults.h"

namespace velmo {
namespace {

void ApplyPs3CategoryFlags(DeviceCategory category, DeviceRecord& device) {
    // A small PostScript device may lack a sorter, and then leaves sorting to the application.
    const bool sorts = device.enabled.has(FlagId::DeviceSort) || device.enabled.has(FlagId::HostSort);
    if (category == DeviceCategory::Printer || category == DeviceCategory::CompactMfp) {
        device.enabled.Assign(FlagId::OutputAppFirst, !sorts);
    }
    if (category == DeviceCategory::CompactMfp) {
        device.enabled.Set(FlagId::FinishingDefault);
        device.details.finishingDefault = sorts ? FinishingDefault::Collate : FinishingDefault::Group;
    }
    if (category == DeviceCategory::Default) {
        device.enabled.Set(FlagId::PsError);
        device.details.psError = PsErrorDefault::Off;
    }
}

}  // namespace

void SetDeviceRecordDefaults(ProductClass productClass, DeviceCategory category, DeviceRecord& device,
                             DefaultsPass pass) {
    if (pass != DefaultsPass::Full) {  // any other number asks for the base pass
        WriteBaseClassDefaults(productClass, device);
    } else {
        WriteFullClassDefaults(productClass, category, device);
    }
    FillDetailValuesFromFlags(device);
    ApplyModeEnabledFlags(productClass, category, device);
}

void InitDeviceRecordForClass(DeviceRecord& device, ProductClass productClass) {
    device.category = IsTessaroClass(productClass) ? DeviceCategory::TessaroDefault : DeviceCategory::Default;
    device.typeIndex = 0;
    device.sourceInfoFetched = 0;
    SetDeviceRecordDefaults(productClass, device.category, device, DefaultsPass::Base);
    SetDeviceRecordDefaults(productClass, device.category, device, DefaultsPass::Full);

    device.productClass = productClass;
    device.autoGetDeviceInfo = 1;
    device.reserved17124 = 0;
    device.sourceInfoEdited = 0;
    device.userDefaults.confirmSecuredPrint = 0;
}

void ApplyModeEnabledFlags(ProductClass productClass, DeviceCategory category, DeviceRecord& device) {
    switch (productClass) {
    case ProductClass::Ps3: ApplyPs3CategoryFlags(category, device); [[fallthrough]];
    case ProductClass::Krv:
    case ProductClass::Pcl6:
    case ProductClass::Zepl:
    case ProductClass::KrvDl: device.enabled.Set(FlagId::AutoCustomPaper); break;
    default: break;
    }
}

bool IsValidFinishingDefault(ProductClass productClass, FinishingDefault value) {
    if (value == FinishingDefault::None) return IsKrvClass(productClass) || productClass == ProductClass::Zepl;
    return value == FinishingDefault::Collate || value == FinishingDefault::Group;
}

void FillDetailValuesFromFlags(DeviceRecord& device) {
    DeviceDetails& details = device.details;
    const auto fill = [&]<class Detail>(FlagId flag, Detail& detail) {
        if (detail == Detail{0} && device.enabled.has(flag)) detail = Detail{1};
    };
    fill(FlagId::Resolution1200, details.resolution);
    fill(FlagId::CurlPaperAdjust, details.curlPaperAdjust);
    fill(FlagId::HyperSharpness, details.hyperSharpness);
    fill(FlagId::BarcodeAdjust, details.barcodeAdjust);
    fill(FlagId::HyperSharpnessPrinterDefault, details.hyperSharpnessPrinterDefault);
    fill(FlagId::MixedPaperA4A5, details.mixedPaperA4A5);
    fill(FlagId::SaddleFold, details.saddleFold);
    fill(FlagId::Crease, details.crease);
    fill(FlagId::DoublePunch, details.doublePunch);
    fill(FlagId::Perforation, details.perforation);

    if (!device.enabled.has(FlagId::FinishingDefault) ||
        !IsValidFinishingDefault(device.productClass, details.finishingDefault)) {
        device.enabled.Set(FlagId::FinishingDefault);
        details.finishingDefault = FinishingDefault::Collate;
    }
    if (!device.enabled.has(FlagId::MaxEcoStapleSheets)) details.maxEcoStapleSheets = 0;
    std::ranges::fill(details.spare, 1);
}

void ClearClassUnsupportedFlags(ProductClass productClass, DeviceRecord& device) {
    DeviceDetails& details = device.details;
    const ResidentFontSet fonts = details.residentFonts;
    if (IsPcl6Class(productClass)) {
        device.enabled.Clear({FlagId::Interrupt, FlagId::MonoDepartment, FlagId::OptionFont, FlagId::SecureMarkSetting,
                              FlagId::DeviceCountPoints});
        if (details.hyperSharpness == DetailLevel::Simple) details.hyperSharpness = DetailLevel::Complex;
        if (fonts >= ResidentFontSet::Set136 && fonts <= ResidentFontSet::Set138Second) {
            details.residentFonts = ResidentFontSet::Set45;
        }
    } else if (IsPs3Class(productClass)) {
        if (fonts == ResidentFontSet::Set93 || fonts == ResidentFontSet::Set109) {
            details.residentFonts = ResidentFontSet::Set45;
        }
    } else if (productClass == ProductClass::Zepl) {
        device.enabled.Clear({FlagId::LongPaper, FlagId::Crease, FlagId::BannerPage, FlagId::SourceAndTypeTogether,
                              FlagId::Resolution1200, FlagId::ChinaRed, FlagId::ExternalController,
                              FlagId::LowEndDevice});
    }
}

void ResetEnabledFlagsPreserving(DeviceRecord& device) {
    const auto before = device.enabled;
    device.enabled = {};
    device.details = {};
    for (const FlagId kept :
         {FlagId::AutoCustomPaper, FlagId::DetailedCustomPaper, FlagId::UseBidi, FlagId::SecureMarkSetting}) {
        device.enabled.Assign(kept, before.has(kept));
    }
}

}  // namespace velmo
