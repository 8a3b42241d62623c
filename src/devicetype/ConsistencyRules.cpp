#include "devicetype/ConsistencyRules.h"

#include <algorithm>

#include "device/DeviceDefaults.h"
#include "device/paper/PaperSizeFlags.h"

namespace velmo {
namespace {

using Shown = ShownFlagId;

/// One choice of an area of the device settings.
template <class Value>
struct Choice {
    Shown shownBy;
    Value value;
};

/// Hides an area that has no choice to show. Answers the first that it shows; null when the area is hidden.
template <class Value, size_t Count>
const Choice<Value>* FirstChoiceOf(DeviceRecord& device, Shown area, const Choice<Value> (&choices)[Count]) {
    const auto* first =
        std::ranges::find_if(choices, [&](const auto& choice) { return device.shown.has(choice.shownBy); });
    if (first == std::end(choices)) device.shown.Clear(area);
    return device.shown.has(area) ? first : nullptr;
}

/// For an area of two choices, of which only one may be shown.
template <class Value>
void FixEitherOr(DeviceRecord& device, Shown area, Value& value, Choice<Value> one, Choice<Value> other) {
    const Choice<Value> choices[] = {one, other};
    const auto* first = FirstChoiceOf(device, area, choices);
    if (first != nullptr && device.shown.has(one.shownBy) != device.shown.has(other.shownBy)) value = first->value;
}

void FixSpoolMode(DeviceRecord& device) {
    static constexpr Choice<SpoolMode> kChoices[] = {{Shown::SpoolAuto, SpoolMode::Automatic},
                                                     {Shown::SpoolAtHost, SpoolMode::AtHost},
                                                     {Shown::SpoolDisabled, SpoolMode::Disabled}};
    const auto* first = FirstChoiceOf(device, Shown::SpoolSetting, kChoices);
    const auto* current = std::ranges::find(kChoices, device.spoolMode, &Choice<SpoolMode>::value);
    if (first != nullptr && current != std::end(kChoices) && !device.shown.has(current->shownBy)) {
        device.spoolMode = first->value;
    }
}

bool IsFoldUnitNotShown(const DeviceRecord& device) {
    using enum FoldKind;
    const auto endsAt = [&](FoldKind best, FoldKind next) {
        return device.foldKinds.has(best) && !device.foldKinds.has(next);
    };
    return (endsAt(Z, C) && !device.shown.has(Shown::ZFold)) ||
           (endsAt(C, Accordion) && !device.shown.has(Shown::CzFold)) ||
           (endsAt(Accordion, Half) && !device.shown.has(Shown::MultiFoldNoHalf)) ||
           (device.foldKinds.has(Half) && !device.shown.has(Shown::MultiFold));
}

void FixFoldUnit(DeviceRecord& device) {
    using enum FoldKind;
    static constexpr Flags<FoldKind> kAllFolds{Z, C, Accordion, Four, Half};
    static constexpr Choice<Flags<FoldKind>> kUnits[] = {{Shown::ZFold, Z},
                                                         {Shown::CzFold, {Z, C}},
                                                         {Shown::MultiFoldNoHalf, {Z, C, Accordion, Four}},
                                                         {Shown::MultiFold, kAllFolds}};
    const auto* first = FirstChoiceOf(device, Shown::FoldUnit, kUnits);
    if (first == nullptr || !IsFoldUnitNotShown(device)) return;
    device.foldKinds.Clear(kAllFolds);
    device.foldKinds.Set(first->value);
}

void FixPuncher(DeviceRecord& device) {
    static constexpr Choice<PunchKind> kChoices[] = {{Shown::Punch2Holes, PunchKind::TwoHoles},
                                                     {Shown::Punch2Or3Holes, PunchKind::TwoOrThreeHoles},
                                                     {Shown::Punch2Or4Holes, PunchKind::TwoOrFourHoles},
                                                     {Shown::Punch4Holes, PunchKind::FourHoles}};
    const auto* first = FirstChoiceOf(device, Shown::Puncher, kChoices);
    if (first != nullptr && device.punchKinds.empty()) device.punchKinds = first->value;
}

void EnableMailboxesForStoreOnly(DeviceRecord& device) {
    if (!device.functions.has(DeviceFunction::StoreOnly) || device.hidden.has(FlagId::BoxStore)) return;
    device.enabled.Set(FlagId::BoxStore);
    if (device.details.boxStore == BoxStore::Off) {
        device.details.boxStore = device.isMfp() ? BoxStore::Multiple : BoxStore::Single;
    }
}

void ClearVariantsOfMissingDetails(DeviceRecord& device) {
    DeviceDetails& details = device.details;
    const auto clear = [&](FlagId flag, auto& variant) {
        if (!device.enabled.has(flag)) variant = {};
    };
    clear(FlagId::BoxStore, details.boxStore);
    clear(FlagId::MixedPaper, details.mixedPaper);
    clear(FlagId::MaxEcoStapleSheets, details.maxEcoStapleSheets);
    clear(FlagId::Crease, details.crease);
    clear(FlagId::ImageCompression, details.imageCompression);
    clear(FlagId::Trapping, details.trapping);
}

/// Every device has these limits, so one that is missing gets a cautious value.
void AddMissingLimits(ProductClass productClass, DeviceRecord& device) {
    DeviceDetails& details = device.details;
    const auto add = [&]<class Variant>(FlagId flag, Variant& variant, Variant value) {
        if (!device.enabled.has(flag)) variant = value;
        device.enabled.Set(flag);
    };
    add(FlagId::FinishingDefault, details.finishingDefault, FinishingDefault::Collate);
    add(FlagId::MaxSheetsPerSet, details.maxSheetsPerSet, SheetsPerSetLimit::Max15);
    add(FlagId::MaxCopies, details.maxCopies, CopiesLimit::Max999);
    add(FlagId::PathPointLimit, details.pathPointLimit, DetailMode::Mode1);
    if (IsPcl6Class(productClass)) add(FlagId::ResidentFonts, details.residentFonts, ResidentFontSet::Set45);
}

void FixVariantsForClass(ProductClass productClass, DeviceDetails& details) {
    if (!IsValidFinishingDefault(productClass, details.finishingDefault)) {
        details.finishingDefault = FinishingDefault::Collate;
    }
    if (details.crease > DetailMode::Mode3 || (details.crease == DetailMode::Mode1 && !IsPcl6Class(productClass))) {
        details.crease = DetailMode::Off;
    }
}

void ClampDotSizes(SecureDotSizes& sizes) {
    const auto clampSize = [](int32_t& size) { size = static_cast<int32_t>(std::clamp<uint32_t>(size, 1, 99)); };
    for (auto& [bigDot, smallDot] : sizes.basic) {
        clampSize(bigDot);
        clampSize(smallDot);
    }
    for (SecureDotSizes::Detail& detail : sizes.detail) {
        clampSize(detail.lvbcBigDot);
        clampSize(detail.tlSmallDot);
        for (uint8_t& dot : detail.detailDots) dot = std::clamp<uint8_t>(dot, 2, 16);
    }
}

void HideFeedUnits(FeedUnits& feed) {
    for (FeedUnit* withOptions :
         {&feed.basicTray, &feed.optionCassette, &feed.optionDeck, &feed.inserter, &feed.envelopeAttachment}) {
        withOptions->hideFlags |= FeedUnit::kHidden;
    }
    for (FeedUnit* plain :
         {&feed.binderInserter, &feed.folderInserter, &feed.stackBypass, &feed.sheetsToInsert, &feed.envelopeFeeder}) {
        plain->hideFlags = FeedUnit::kHidden;
    }
}

}  // namespace

void FixFunctionSettings(DeviceRecord& device) {
    Flags<Finishing>& finishing = device.finishing;
    if (device.isA4Class()) finishing.Clear(Finishing::PerfectBinding);
    if (!device.functions.has(DeviceFunction::Duplex)) finishing.Clear(Finishing::SaddleStitch);
    if (!finishing.has(Finishing::SaddleStitch)) finishing.Clear(Finishing::ForeTrimmer);
    if (!finishing.has(Finishing::ForeTrimmer)) finishing.Clear(Finishing::TopBottomTrimmer);

    if ((device.isMono() || device.isSfp()) && device.accounts.departmentSkipMono == 1) {
        device.accounts.departmentSkipMono = 0;
    }
    if (device.isSfp()) device.installedTrays = {};
}

void FixShownChoices(DeviceRecord& device) {
    FixEitherOr(device, Shown::SizeClass, device.sizeClass, {Shown::SizeClassA3, SizeClass::A3},
                {Shown::SizeClassA4, SizeClass::A4});
    FixEitherOr(device, Shown::ColorClass, device.colorClass, {Shown::ColorClassColor, ColorClass::Color},
                {Shown::ColorClassMono, ColorClass::Mono});
    FixEitherOr(device, Shown::DeviceKind, device.kind, {Shown::DeviceKindMfp, DeviceKind::Mfp},
                {Shown::DeviceKindSfp, DeviceKind::Sfp});
    FixSpoolMode(device);
    FixFoldUnit(device);
    FixPuncher(device);
}

void FixDetailValues(ProductClass productClass, DeviceRecord& device) {
    EnableMailboxesForStoreOnly(device);
    ClearVariantsOfMissingDetails(device);
    AddMissingLimits(productClass, device);
    FixVariantsForClass(productClass, device.details);

    if (IsDeviceFeatureAvailable(productClass, device, FeatureId::NeedsJobControlMode) &&
        !device.enabled.has(FlagId::JobControlMode)) {
        device.enabled.Clear(FlagId::BoxNumber);
    }
    // Such a device is a colour one that is held to black and white.
    if (device.has(FeatureId::SpecialMonochrome)) {
        device.enabled.Set(FlagId::MonoFixedMode);
        device.shown.Clear(Shown::ColorClass);
        device.colorClass = ColorClass::Color;
    }
    FillDetailValuesFromFlags(device);
    ClampDotSizes(device.dotSizes);
}

void ApplyAuthenticationDefaults(DeviceRecord& device) {
    if (!device.enabled.has(FlagId::PrintProcessor)) return;

    device.enabled.Clear({FlagId::BoxNumber, FlagId::HoldQueue});
    device.functions.Clear(DeviceFunction::ConfirmUserName);
    device.functions.Set({DeviceFunction::SetUserInformation, DeviceFunction::FixNameConfirmation});
    device.userDefaults.confirmSecuredPrint = 0;
    device.userDefaults.fixSecuredPrintConfirmation = 1;
    AccountOptions& accounts = device.accounts;
    accounts.userAllowPin = accounts.departmentAllowPin = 1;
    accounts.userAuthAtDevice = accounts.departmentAuthAtDevice = 1;
}

void ApplyHiddenAreas(DeviceRecord& device) {
    if (!device.shown.has(Shown::FormToTray)) {
        for (PaperTypeSlot& slot : device.paperTypes) slot.shown = 0;
    }
    if (!device.shown.has(Shown::PaperSizeDetails)) {
        for (const DevicePaperSize& size : GetPaperCodeList())
            SetPaperSizeFlag(device, size.code, PaperSizeFlag::Hidden);
    }
    if (!device.shown.has(Shown::PaperSourceDetails)) HideFeedUnits(device.feed);
    if (!device.shown.has(Shown::OutputOptions)) device.shownTrays = {};
    if (!device.shown.has(Shown::Details)) std::ranges::fill(device.hidden.words, UINT32_MAX);
    device.hidden.Clear(FlagId::CustomPaper);
    if (!device.shown.has(Shown::FunctionVersion)) {
        device.shown.Clear({Shown::SpecificationId, Shown::SpecificationVersion});
    }
}

}  // namespace velmo
