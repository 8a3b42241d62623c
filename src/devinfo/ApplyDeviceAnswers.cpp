#include "devinfo/ApplyDeviceAnswers.h"

#include <algorithm>
#include <span>

#include "base/Text.h"
#include "device/output/OutputTrays.h"

namespace velmo {
namespace {

template <typename Row, size_t Capacity>
std::span<const Row> RowsOf(const CappedList<Row, Capacity>& list) {
    return std::span(list.rows).first(list.size());
}

constexpr uint32_t kControllerKind = 21;

// Size, colour and kind

void ApplyPaperSizeClass(const DeviceInformationRecord& answers, const MediaInformationRecord& media,
                         DeviceRecord& device) {
    if (!device.shown.has(ShownFlagId::SizeClass)) return;
    device.sizeClass = device.shown.has(ShownFlagId::SizeClassA4) ? SizeClass::A4 : SizeClass::A3;
    if (!device.shown.has(ShownFlagId::SizeClassA3)) return;
    // A3 media are the size class 1; the device's own list comes first, else the one of its media answers.
    const auto takesA3 = [](const MediumSupportEntry& entry) { return entry.size == 1; };
    const bool a3 = answers.mediumSupported.count != 0 ? std::ranges::any_of(RowsOf(answers.mediumSupported), takesA3)
                                                       : std::ranges::any_of(media.mediumSupport, takesA3);
    if (a3) device.sizeClass = SizeClass::A3;
}

void ApplyColorClass(ProductClass productClass, const DeviceInformationRecord& answers, DeviceRecord& device) {
    if (device.shown.has(ShownFlagId::ColorClass)) {
        device.colorClass = device.shown.has(ShownFlagId::ColorClassMono) ? ColorClass::Mono : ColorClass::Color;
        if (device.shown.has(ShownFlagId::ColorClassColor)) {
            const bool colour =
                answers.colorModes2.count != 0
                    ? std::ranges::any_of(RowsOf(answers.colorModes2),
                                          [](const ValueTriple& mode) { return mode.first >= 7 && mode.first <= 9; })
                    : std::ranges::find(RowsOf(answers.colorModes), BytePair{1, 1}) != RowsOf(answers.colorModes).end();
            if (colour) device.colorClass = ColorClass::Color;
        }
    }
    if (IsDeviceFeatureAvailable(productClass, device, FeatureId::SpecialMonochrome)) {
        device.colorClass = ColorClass::Color;
    }
}

/// A device of a model family other than the general one counts as multifunction even when its type says it is not.
/// The driver knows no model families, so the type decides.
void ApplyDeviceKind(DeviceRecord& device) {
    if (!device.shown.has(ShownFlagId::DeviceKind)) return;
    device.kind = device.shown.has(ShownFlagId::DeviceKindSfp) ? DeviceKind::Sfp : DeviceKind::Mfp;
}

void ApplyLocale(const DeviceInformationRecord& answers, DeviceRecord& device) {
    device.locale.Assign(DeviceLocale::Japan, FieldText(answers.locale.country) == "JP");
}

// Output trays

struct OutputTrayRow {
    uint32_t deviceId;
    OutputTrayBit bit;
};

constexpr OutputTrayRow kOutputTrays[] = {
    {101, OutputTrayBit::Right},
    {106, OutputTrayBit::OldFinisherUpper},
    {107, OutputTrayBit::OldFinisherLower},
    {118, OutputTrayBit::Inner},
    {119, OutputTrayBit::InnerUpper},
    {120, OutputTrayBit::InnerFinisher},
    {121, OutputTrayBit::InnerFinisherUpper},
    {134, OutputTrayBit::OldStackerAStack},
    {135, OutputTrayBit::OldStackerBStack},
    {143, OutputTrayBit::OldStackerASample},
    {144, OutputTrayBit::OldStackerBSample},
    {160, OutputTrayBit::FinisherUpper},
    {161, OutputTrayBit::FinisherLower},
    {163, OutputTrayBit::StackerAStack},
    {164, OutputTrayBit::StackerBStack},
    {165, OutputTrayBit::SampleUpper},
    {166, OutputTrayBit::StackerASample},
    {167, OutputTrayBit::StackerBSample},
    {177, OutputTrayBit::SampleLower},
    {179, OutputTrayBit::DfdAdapter},
};

void ApplyOutputTrayBits(const DeviceInformationRecord& answers, DeviceRecord& device) {
    if (!device.shown.has(ShownFlagId::OutputOptions)) return;
    const Flags<OutputTrayBit> possible = device.shownTrays;
    device.installedTrays.Clear(possible);
    Flags<OutputTrayBit> found;
    for (const UnitDescription& bin : RowsOf(answers.outputBins)) {
        for (const uint32_t id : RowsOf(bin.items)) {
            const auto* row = std::ranges::find(kOutputTrays, id, &OutputTrayRow::deviceId);
            if (row != std::end(kOutputTrays) && possible.has(row->bit)) found.Set(row->bit);
        }
    }
    // An inner tray alone is what every device has; it says nothing of what is installed.
    if (found != Flags<OutputTrayBit>(OutputTrayBit::Inner)) device.installedTrays.Set(found);
}

// Functions and finishing

bool HasDuplexUnit(const DeviceInformationRecord& answers) {
    return std::ranges::any_of(RowsOf(answers.duplexUnit), [](const BytePair& pair) {
        return (pair.first == 2 || pair.first == 4) && pair.second == 1;
    });
}

bool HasShiftFinisher(const DeviceInformationRecord& answers) {
    return std::ranges::any_of(RowsOf(answers.finishers), [](const UnitDescription& finisher) {
        return finisher.id == 12 || finisher.id == 14 || finisher.id == 15;
    });
}

/// What the scan of the finishing functions counted.
struct FinishingScan {
    bool hasValue16 = false;
    int trimmerFront = 0;  // values 8
    int trimmerTopBottom = 0;
    bool foldKindFive = false;
};

constexpr Flags<FoldKind> kZAndC{FoldKind::Z, FoldKind::C};
constexpr Flags<FoldKind> kMultiFoldNoHalf{FoldKind::Z, FoldKind::C, FoldKind::Accordion, FoldKind::Four};
constexpr Flags<FoldKind> kAllFolds{FoldKind::Z, FoldKind::C, FoldKind::Half, FoldKind::Accordion, FoldKind::Four};

void ResetFinishing(DeviceRecord& device) {
    const auto& shown = device.shown;
    if (shown.has(ShownFlagId::Staple)) device.finishing.Clear(Finishing::Staple);
    if (shown.has(ShownFlagId::EcoStaple)) device.finishing.Clear(Finishing::EcoStaple);
    if (shown.has(ShownFlagId::Puncher)) {
        device.finishing.Clear(Finishing::Punch);
        device.punchKinds = device.punchKinds & PunchKind::ProPuncher;
    }
    if (shown.has(ShownFlagId::ProPuncher)) device.punchKinds.Clear(PunchKind::ProPuncher);
    if (shown.has(ShownFlagId::SaddleStitch)) device.finishing.Clear(Finishing::SaddleStitch);
    if (shown.has(ShownFlagId::PerfectBinder)) device.finishing.Clear(Finishing::PerfectBinding);
    if (!device.hidden.has(FlagId::SaddlePress)) device.enabled.Clear(FlagId::SaddlePress);
    if (shown.has(ShownFlagId::ForeTrimmer)) device.finishing.Clear(Finishing::ForeTrimmer);
    if (shown.has(ShownFlagId::TopBottomTrimmer)) device.finishing.Clear(Finishing::TopBottomTrimmer);
    if (shown.has(ShownFlagId::FoldUnit)) {
        device.finishing.Clear(Finishing::Fold);
        device.foldKinds.Clear(kAllFolds);
    }
}

struct PunchRow {
    uint32_t value;
    ShownFlagId shown;
    PunchKind kind;
};

constexpr PunchRow kPunches[] = {
    {3, ShownFlagId::Punch2Holes, PunchKind::TwoHoles},
    {6, ShownFlagId::Punch2Or4Holes, PunchKind::TwoOrFourHoles},
    {4, ShownFlagId::Punch2Or3Holes, PunchKind::TwoOrThreeHoles},
    {7, ShownFlagId::Punch4Holes, PunchKind::FourHoles},
};

/// The first rule that a finishing value of an entry meets.
void ApplyFinishingValue(uint32_t kind, uint32_t value, FinishingScan& scan, DeviceRecord& device) {
    const auto& shown = device.shown;
    if (value == 1 && shown.has(ShownFlagId::Staple)) return device.finishing.Set(Finishing::Staple);
    if (value == 26 && shown.has(ShownFlagId::EcoStaple)) return device.finishing.Set(Finishing::EcoStaple);
    if (const auto* punch = std::ranges::find(kPunches, value, &PunchRow::value);
        punch != std::end(kPunches) && shown.has(ShownFlagId::Puncher)) {
        device.finishing.Set(Finishing::Punch);
        if (shown.has(punch->shown)) return device.punchKinds.Set(punch->kind);
    }
    if (value == 19 && shown.has(ShownFlagId::ProPuncher)) return device.punchKinds.Set(PunchKind::ProPuncher);
    if (value == 2 && shown.has(ShownFlagId::SaddleStitch)) return device.finishing.Set(Finishing::SaddleStitch);
    if (value == 16 && shown.has(ShownFlagId::PerfectBinder)) return device.finishing.Set(Finishing::PerfectBinding);
    if (value == 25 && !device.hidden.has(FlagId::SaddlePress)) return device.enabled.Set(FlagId::SaddlePress);
    if (value == 8 && shown.has(ShownFlagId::ForeTrimmer)) {
        ++scan.trimmerFront;
        return;
    }
    if (value == 9 && shown.has(ShownFlagId::TopBottomTrimmer)) {
        ++scan.trimmerTopBottom;
        return;
    }
    if (!shown.has(ShownFlagId::FoldUnit) || kind != 5) return;
    if (value == 12) scan.foldKindFive = true;
    if ((value == 11 || value == 12) && (shown.has(ShownFlagId::CzFold) || shown.has(ShownFlagId::ZFold))) {
        device.finishing.Set(Finishing::Fold);
        device.foldKinds.Set(kZAndC);
    } else if ((value == 20 || value == 21) && shown.has(ShownFlagId::MultiFoldNoHalf)) {
        device.finishing.Set(Finishing::Fold);
        device.foldKinds.Set(kMultiFoldNoHalf);
    } else if (value == 13 && shown.has(ShownFlagId::MultiFold)) {
        device.finishing.Set(Finishing::Fold);
        device.foldKinds.Set(kAllFolds);
    }
}

/// A trimmer is there when the device lists its function once, or twice beside a perfect binder.
bool TrimmerFound(int count, bool hasValue16) {
    return hasValue16 ? count == 2 : count == 1;
}

void ScanFinishingUnits(const DeviceInformationRecord& answers, DeviceRecord& device) {
    FinishingScan scan;
    for (const FinishingUnitEntry& unit : RowsOf(answers.finishingUnits)) {
        for (const FinishingFunctionEntry& function : RowsOf(unit.functions)) {
            for (const KindValue& pair : RowsOf(function.values)) {
                if (pair.kind == 16) scan.hasValue16 = true;
            }
        }
    }
    for (const FinishingUnitEntry& unit : RowsOf(answers.finishingUnits)) {
        for (const FinishingFunctionEntry& function : RowsOf(unit.functions)) {
            for (const KindValue& pair : RowsOf(function.values)) {
                ApplyFinishingValue(function.id, pair.kind, scan, device);
            }
        }
    }
    // A Z fold without the fold kind of its own is a C fold alone.
    if (device.shown.has(ShownFlagId::ZFold) && !scan.foldKindFive &&
        (device.foldKinds & Flags<FoldKind>::FromWord(232)) == FoldKind::C && device.finishing.has(Finishing::Fold)) {
        device.foldKinds.Clear(FoldKind::C);
    }
    if (answers.finishingUnits.count == 0) {
        for (const uint32_t code : RowsOf(answers.finishingInfo)) {
            if (code == 26 && device.shown.has(ShownFlagId::EcoStaple)) device.finishing.Set(Finishing::EcoStaple);
            if (code == 12 && device.shown.has(ShownFlagId::Staple)) device.finishing.Set(Finishing::Staple);
            if (code == 14 && device.shown.has(ShownFlagId::SaddleStitch)) {
                device.finishing.Set(Finishing::SaddleStitch);
            }
        }
    }
    device.finishing.Assign(Finishing::ForeTrimmer, device.finishing.has(Finishing::ForeTrimmer) ||
                                                        TrimmerFound(scan.trimmerFront, scan.hasValue16));
    device.finishing.Assign(Finishing::TopBottomTrimmer, device.finishing.has(Finishing::TopBottomTrimmer) ||
                                                             TrimmerFound(scan.trimmerTopBottom, scan.hasValue16));
    if (device.punchKinds.hasAll({PunchKind::TwoHoles, PunchKind::TwoOrFourHoles})) {
        device.punchKinds.Clear(PunchKind::TwoHoles);
    }
}

void ApplySecurityAndSpecification(ProductClass productClass, const DeviceInformationRecord& answers,
                                   DeviceRecord& device) {
    if (device.shown.has(ShownFlagId::SecureWatermark)) {
        const uint32_t mode = answers.trustPrintMode;
        device.functions.Assign(DeviceFunction::SecureWatermark, mode == 1 || mode == 3 || mode == 4);
    }
    if (device.shown.has(ShownFlagId::FunctionVersion)) {
        const auto& specification = answers.specification;
        if (device.shown.has(ShownFlagId::SpecificationId)) {
            device.specificationId = GUID{specification.data1, specification.data2, specification.data3, {}};
            std::ranges::copy(specification.data4, device.specificationId.Data4);
        }
        if (device.shown.has(ShownFlagId::SpecificationVersion)) {
            device.specificationVersion = specification.version;
        }
    }
    uint32_t speed = 0;
    for (const EngineSpeed& entry : RowsOf(answers.engineSpeeds)) speed = std::max(speed, entry.pagesPerMinute);
    device.engineSpeed = IsDeviceFeatureAvailable(productClass, device, FeatureId::TessaroDriver) ? 0 : speed;
}

void ApplyJobEncryptionKinds(const DeviceInformationRecord& answers, DeviceRecord& device) {
    device.jobEncryptionKinds = 0;
    device.jobEncryptionMethods = 0;
    for (const uint32_t kind : RowsOf(answers.jobEncryption[0])) {
        if (kind >= 1 && kind <= 3) device.jobEncryptionKinds |= 1u << (kind - 1);
    }
    for (const uint32_t kind : RowsOf(answers.jobEncryption[1])) {
        if (kind >= 1 && kind <= 6) device.jobEncryptionMethods |= 1u << (kind - 1);
    }
}

}  // namespace

uint32_t GetControllerVersion(const DeviceInformationRecord& answers) {
    const auto controllers = RowsOf(answers.firmware);
    const auto controller = std::ranges::find(controllers, kControllerKind, &FirmwareEntry::id);
    return controller == controllers.end() ? 0 : controller->number;
}

void ApplyFunctionSettings(ProductClass productClass, const DeviceInformationRecord& answers, DeviceRecord& device) {
    if (device.shown.has(ShownFlagId::DuplexUnit))
        device.functions.Assign(DeviceFunction::Duplex, HasDuplexUnit(answers));
    if (device.shown.has(ShownFlagId::Shift)) device.functions.Assign(DeviceFunction::Shift, HasShiftFinisher(answers));
    ResetFinishing(device);
    ScanFinishingUnits(answers, device);
    if (!IsDeviceFeatureAvailable(productClass, device, FeatureId::ExternalController)) {
        device.enabled.Assign(FlagId::SaddleFoldPaperOrderRevised, GetControllerVersion(answers) >= 787);
    }
}

void ApplyDeviceAnswers(ProductClass productClass, const DeviceInformationRecord& answers,
                        const MediaInformationRecord& media, DeviceRecord& device) {
    ApplyPaperSizeClass(answers, media, device);
    ApplyColorClass(productClass, answers, device);
    ApplyDeviceKind(device);
    ApplyLocale(answers, device);
    ApplyOutputTrayBits(answers, device);
    ApplyFunctionSettings(productClass, answers, device);
    ApplySecurityAndSpecification(productClass, answers, device);
    ApplyJobEncryptionKinds(answers, device);
}

}  // namespace velmo
