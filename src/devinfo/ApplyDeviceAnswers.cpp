/*
 * Turns the answers of a printer about its paper, colour, trays, finishers, firmware and accounts
 * into the fields of its DeviceRecord. ApplyDeviceAnswers runs the steps one after the other on
 * the same record, and their order counts: the paper-source step, for one, reads the perfect
 * binding that the finishing step has set. Most steps are gated by the device type, through flags
 * in shown that let an answer in or flags in hidden that keep it out, and a field that is gated
 * off keeps the value it had. Where a step may write, it mostly clears the old state first and
 * then sets what the answers report, so that options since removed do not linger.
 */
#include "devinfo/ApplyDeviceAnswers.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/Text.h"
#include "device/output/OutputTrays.h"
#include "device/source/FeedUnitRules.h"
#include "device/source/FeedUnits.h"
#include "devinfo/DeviceText.h"
#include "devinfo/PaperSourceRows.h"

namespace velmo {
namespace {

template <typename Row, size_t Capacity>
std::span<const Row> RowsOf(const CappedList<Row, Capacity>& list) {
    // The array behind a list has its full capacity, but just the first size() rows hold answers.
    // The span points into the list and must not outlive it.
    return std::span(list.rows).first(list.size());
}

// The id of the controller's row in the firmware list, whose number is compared with the versions
// that functions need.
constexpr uint32_t kControllerKind = 21;

// Size, colour and kind

void ApplyPaperSizeClass(const DeviceInformationRecord& answers, const MediaInformationRecord& media,
                         DeviceRecord& device) {
    if (!device.shown.has(ShownFlagId::SizeClass)) return;
    // The type gives the starting point, and the answers can do no more than raise A4 to A3. A
    // type that shows SizeClass but not SizeClassA3 keeps this value whatever the device says.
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
            // The second list of colour modes wins when it has any rows, and a first number from 7
            // to 9 then means colour. Without it the older list must hold the exact pair 1, 1. As
            // with the paper size, an answer can raise mono to colour but not lower it.
            const bool colour =
                answers.colorModes2.count != 0
                    ? std::ranges::any_of(RowsOf(answers.colorModes2),
                                          [](const ValueTriple& mode) { return mode.first >= 7 && mode.first <= 9; })
                    : std::ranges::find(RowsOf(answers.colorModes), BytePair{1, 1}) != RowsOf(answers.colorModes).end();
            if (colour) device.colorClass = ColorClass::Color;
        }
    }
    // Stands outside the test of ColorClass on purpose of order: a device with this feature counts
    // as colour whatever the type shows and whatever was decided above.
    if (IsDeviceFeatureAvailable(productClass, device, FeatureId::SpecialMonochrome)) {
        device.colorClass = ColorClass::Color;
    }
}

/// A device of a family other than the printers' counts as multifunction where its type allows that.
void ApplyDeviceKind(ModelFamilyKinds family, DeviceRecord& device) {
    if (!device.shown.has(ShownFlagId::DeviceKind)) return;
    // Starts from the type: single-function if it shows DeviceKindSfp, else multifunction. The
    // family can then turn single-function into multifunction, but not the other way round.
    device.kind = device.shown.has(ShownFlagId::DeviceKindSfp) ? DeviceKind::Sfp : DeviceKind::Mfp;
    if (device.shown.has(ShownFlagId::DeviceKindMfp) && family.otherFamily) device.kind = DeviceKind::Mfp;
}

void ApplyLocale(const DeviceInformationRecord& answers, DeviceRecord& device) {
    // The flag is assigned, not just set, so a country other than "JP", or an empty one, clears
    // it. No flag of the type guards this step.
    device.locale.Assign(DeviceLocale::Japan, FieldText(answers.locale.country) == "JP");
}

// Output trays

struct OutputTrayRow {
    uint32_t deviceId;
    OutputTrayBit bit;
};

// The device's ids of output bins and the tray bits that they stand for. An id without a row here
// is passed over by ApplyOutputTrayBits.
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
    // Clears just the trays that the type can show. Installed bits outside that set stay, since
    // the answers are not allowed to set them either.
    device.installedTrays.Clear(possible);
    // Collected apart from the record so that the inner tray alone can be told from the inner tray
    // beside others. Ids 118 and 160 set Inner and FinisherUpper, if the type shows both; 118 by
    // itself sets nothing, and Inner stays cleared.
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
        // The first number must be 2 or 4 and the second 1: the pair 2, 1 counts as a duplex unit,
        // while 2, 0 does not.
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
    // Set by a value of 16 in any unit, even when the type does not show the perfect binder,
    // because it changes how often a trimmer must be listed.
    bool hasValue16 = false;
    // The trimmers are counted and not set at once, since TrimmerFound can judge the count only
    // when the whole list has been read.
    int trimmerFront = 0;  // values 8
    int trimmerTopBottom = 0;
    // Set by a value of 12 in a function of id 5, whichever folds the type shows, as long as it
    // shows the fold unit.
    bool foldKindFive = false;
};

constexpr Flags<FoldKind> kZAndC{FoldKind::Z, FoldKind::C};
constexpr Flags<FoldKind> kMultiFoldNoHalf{FoldKind::Z, FoldKind::C, FoldKind::Accordion, FoldKind::Four};
constexpr Flags<FoldKind> kAllFolds{FoldKind::Z, FoldKind::C, FoldKind::Half, FoldKind::Accordion, FoldKind::Four};

// Must run before ScanFinishingUnits, which only adds what it finds. It clears exactly the
// functions that the type lets the answers decide; the others keep the type's own setting, and the
// scan leaves them alone as well.
void ResetFinishing(DeviceRecord& device) {
    const auto& shown = device.shown;
    if (shown.has(ShownFlagId::Staple)) device.finishing.Clear(Finishing::Staple);
    if (shown.has(ShownFlagId::EcoStaple)) device.finishing.Clear(Finishing::EcoStaple);
    if (shown.has(ShownFlagId::Puncher)) {
        device.finishing.Clear(Finishing::Punch);
        // Drops the kinds of the ordinary puncher and keeps the professional one, which has a flag
        // of its own and is cleared by the next test.
        device.punchKinds = device.punchKinds & PunchKind::ProPuncher;
    }
    if (shown.has(ShownFlagId::ProPuncher)) device.punchKinds.Clear(PunchKind::ProPuncher);
    if (shown.has(ShownFlagId::SaddleStitch)) device.finishing.Clear(Finishing::SaddleStitch);
    if (shown.has(ShownFlagId::PerfectBinder)) device.finishing.Clear(Finishing::PerfectBinding);
    // The saddle press is one of the on/off flags, so it is guarded by hidden where its neighbours
    // are guarded by shown.
    if (!device.hidden.has(FlagId::SaddlePress)) device.enabled.Clear(FlagId::SaddlePress);
    if (shown.has(ShownFlagId::ForeTrimmer)) device.finishing.Clear(Finishing::ForeTrimmer);
    if (shown.has(ShownFlagId::TopBottomTrimmer)) device.finishing.Clear(Finishing::TopBottomTrimmer);
    if (shown.has(ShownFlagId::FoldUnit)) {
        device.finishing.Clear(Finishing::Fold);
        device.foldKinds.Clear(kAllFolds);
    }
}

// A finishing value that means punching, the flag by which the type shows that punch, and the kind
// to record.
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
    // The rules are tried in order and a match returns, so one value has one effect. A value whose
    // function the type does not show falls through the remaining rules without touching the
    // record.
    const auto& shown = device.shown;
    if (value == 1 && shown.has(ShownFlagId::Staple)) return device.finishing.Set(Finishing::Staple);
    if (value == 26 && shown.has(ShownFlagId::EcoStaple)) return device.finishing.Set(Finishing::EcoStaple);
    if (const auto* punch = std::ranges::find(kPunches, value, &PunchRow::value);
        punch != std::end(kPunches) && shown.has(ShownFlagId::Puncher)) {
        // Punching is recorded even when the type does not show this kind of punch. The code then
        // runs on, but none of the later rules takes 3, 4, 6 or 7, so nothing else happens.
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
    // The folds below count only in a function of id 5. The same numbers in other functions have
    // nothing to do with the fold unit: 12 in a function of id 2 is what
    // ApplyFinishingUnitCapability looks for.
    if (!shown.has(ShownFlagId::FoldUnit) || kind != 5) return;
    if (value == 12) scan.foldKindFive = true;
    // Both 11 and 12 record the Z and the C fold together. That 12 was among them is kept in the
    // scan, for the correction that ScanFinishingUnits makes at its end.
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
    // Listed once, a trimmer is there without value 16 and not there with it; listed twice, it is
    // the reverse. Three or more listings count as none in both cases.
    return hasValue16 ? count == 2 : count == 1;
}

void ScanFinishingUnits(const DeviceInformationRecord& answers, DeviceRecord& device) {
    FinishingScan scan;
    // A pass of its own looks for value 16 wherever it stands. It writes nothing to the record, so
    // it does not depend on what the type shows.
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
                // The function's id goes in as the kind and the kind of the pair as the value,
                // which is how ApplyFinishingValue uses the two words.
                ApplyFinishingValue(function.id, pair.kind, scan, device);
            }
        }
    }
    // A Z fold without the fold kind of its own is a C fold alone.
    if (device.shown.has(ShownFlagId::ZFold) && !scan.foldKindFive &&
        (device.foldKinds & Flags<FoldKind>::FromWord(232)) == FoldKind::C && device.finishing.has(Finishing::Fold)) {
        device.foldKinds.Clear(FoldKind::C);
    }
    // Devices that send no finishing units may still send a plain list of codes. Its numbers are
    // not those of the units: 12 is a staple here and a fold there, and a unit reports its staple
    // as 1.
    if (answers.finishingUnits.count == 0) {
        for (const uint32_t code : RowsOf(answers.finishingInfo)) {
            if (code == 26 && device.shown.has(ShownFlagId::EcoStaple)) device.finishing.Set(Finishing::EcoStaple);
            if (code == 12 && device.shown.has(ShownFlagId::Staple)) device.finishing.Set(Finishing::Staple);
            if (code == 14 && device.shown.has(ShownFlagId::SaddleStitch)) {
                device.finishing.Set(Finishing::SaddleStitch);
            }
        }
    }
    // The value already there is kept for types that do not show the trimmer: nothing was cleared
    // or counted for them, and the count alone would turn their setting off. For the other types
    // ResetFinishing has cleared the flag, so the count decides.
    device.finishing.Assign(Finishing::ForeTrimmer, device.finishing.has(Finishing::ForeTrimmer) ||
                                                        TrimmerFound(scan.trimmerFront, scan.hasValue16));
    device.finishing.Assign(Finishing::TopBottomTrimmer, device.finishing.has(Finishing::TopBottomTrimmer) ||
                                                             TrimmerFound(scan.trimmerTopBottom, scan.hasValue16));
    // The punch for two or four holes covers the one for two, so a device that reports both values
    // 3 and 6 is left with TwoOrFourHoles alone.
    if (device.punchKinds.hasAll({PunchKind::TwoHoles, PunchKind::TwoOrFourHoles})) {
        device.punchKinds.Clear(PunchKind::TwoHoles);
    }
}

/// Every sub-entry of the second finishing-unit list: a kind and the values of its items.
template <typename Visit>
void ForEachFinishingItem2(const DeviceInformationRecord& answers, Visit visit) {
    // Walks units, functions and items in the order of the answer. Visitors that overwrite a
    // setting thus end up with the last item that matches.
    for (const FinishingUnit2Entry& unit : RowsOf(answers.finishingUnits2)) {
        for (const FinishingFunction2Entry& function : RowsOf(unit.functions)) {
            for (const FinishingItem2& item : RowsOf(function.items)) visit(item);
        }
    }
}

bool HoldsValue(const FinishingItem2& item, std::initializer_list<uint32_t> values) {
    // Looks at the first number of each sub-item; one match is enough, and an item without
    // sub-items holds nothing.
    return std::ranges::any_of(RowsOf(item.subItems), [values](const FinishingSubItem2& sub) {
        return std::ranges::find(values, sub.first) != values.end();
    });
}

/// The die in the professional puncher decides which of the crease and perforation modes it offers.
constexpr uint32_t kCreaseDie = 4;
constexpr uint32_t kPerforationDie = 6;
/// Controllers from this version on know the later variants of the puncher's functions.
constexpr uint32_t kLaterPuncherFunctions = 790;

/// What the professional puncher offers: double punching, the saddle C fold's fine adjustment, creasing and
/// perforation. The first crease mode is that of every model the driver knows; one model of the maker's starts at the
/// second, and the driver does not tell it apart.
void ApplyPuncherFunctions(const DeviceInformationRecord& answers, DeviceRecord& device) {
    const bool later = GetControllerVersion(answers) >= kLaterPuncherFunctions;
    // When the administrator has fixed double punching, the walk below still records the
    // professional puncher and leaves just the double punch as it was.
    const bool doublePunchFree = !device.hidden.has(FlagId::DoublePunch);
    if (doublePunchFree) device.enabled.Clear(FlagId::DoublePunch);
    ForEachFinishingItem2(answers, [&](const FinishingItem2& item) {
        // The puncher's function is the item of id 14. Finding it sets ProPuncher, which the
        // creasing and perforation below depend on, so this walk has to come before them.
        if (item.id != 14 || !device.shown.has(ShownFlagId::ProPuncher)) return;
        device.punchKinds.Set(PunchKind::ProPuncher);
        if (!doublePunchFree) return;
        if (HoldsValue(item, {4})) {
            device.enabled.Set(FlagId::DoublePunch);
            device.details.doublePunch = DoublePunchKind::DoublePunch;
        }
        // Tested after value 4 so that it wins when an item holds both: a controller of version
        // 790 or later then gets SaddlePunch, an earlier one DoublePunch.
        if (later && HoldsValue(item, {12})) {
            device.enabled.Set(FlagId::DoublePunch);
            device.details.doublePunch = DoublePunchKind::SaddlePunch;
        }
    });

    if (!device.hidden.has(FlagId::SaddleCFoldMicroAdjust)) {
        device.enabled.Clear(FlagId::SaddleCFoldMicroAdjust);
        // Any item may bring value 11, whatever its id, and the professional puncher is not
        // required.
        ForEachFinishingItem2(answers, [&](const FinishingItem2& item) {
            if (HoldsValue(item, {11})) device.enabled.Set(FlagId::SaddleCFoldMicroAdjust);
        });
    }

    // Read after the walk above, and true also when the scan of the first list found value 19 or
    // when the type set the puncher itself and does not let the answers change it.
    const bool proPuncher = device.punchKinds.has(PunchKind::ProPuncher);
    const uint32_t die = answers.dieName.detailInfo;
    if (!device.hidden.has(FlagId::Crease)) {
        device.enabled.Clear(FlagId::Crease);
        device.details.crease = DetailMode::Off;
        // The die alone gives the first crease mode, and the items can only change it to a later
        // one. An item with the values 5 and 7 gives Mode3 on a controller of version 800 and
        // Mode2 on one of version 780, which is below the 790 that value 7 needs.
        if (proPuncher && die == kCreaseDie) {
            device.enabled.Set(FlagId::Crease);
            device.details.crease = DetailMode::Mode1;
            ForEachFinishingItem2(answers, [&](const FinishingItem2& item) {
                if (HoldsValue(item, {5, 6})) device.details.crease = DetailMode::Mode2;
                if (later && HoldsValue(item, {7})) device.details.crease = DetailMode::Mode3;
            });
        }
    }
    if (!device.hidden.has(FlagId::Perforation)) {
        device.enabled.Clear(FlagId::Perforation);
        if (proPuncher && die == kPerforationDie) {
            // Unlike creasing, perforation has no mode that comes with the die: without 8, 9 or,
            // on a later controller, 10 in some item it stays off.
            ForEachFinishingItem2(answers, [&](const FinishingItem2& item) {
                if (HoldsValue(item, {8, 9})) {
                    device.enabled.Set(FlagId::Perforation);
                    device.details.perforation = DetailMode::Mode1;
                }
                if (later && HoldsValue(item, {10})) {
                    device.enabled.Set(FlagId::Perforation);
                    device.details.perforation = DetailMode::Mode2;
                }
            });
        }
    }
}

/// The name of the die that the professional puncher holds, in the device's character set.
void ApplyDieName(const DeviceInformationRecord& answers, DeviceRecord& device) {
    if (!device.shown.has(ShownFlagId::ProPuncher)) return;
    // The whole field is cleared first, because a new name that is shorter would leave the end of
    // the old one behind it. The copy below cuts a name that is longer than the field.
    std::ranges::fill(device.dieName, L'\0');
    const std::wstring name = ConvertDeviceText(FieldText(answers.dieName.text), DeviceCharset{answers.dieName.code});
    std::ranges::copy(std::wstring_view(name).substr(0, std::size(device.dieName)), std::begin(device.dieName));
}

/// Whether the finisher folds at the saddle, and how: a V fold where the finisher saddle-stitches and the controller
/// is recent enough, a V and a C fold where its saddle unit also folds in three.
void ApplyFinishingUnitCapability(const DeviceInformationRecord& answers, DeviceRecord& device) {
    if (device.hidden.has(FlagId::SaddleFold)) return;
    device.enabled.Clear(FlagId::SaddleFold);
    const auto holds = [](const FinishingFunctionEntry& function, uint32_t value) {
        return std::ranges::find(RowsOf(function.values), value, &KindValue::kind) != RowsOf(function.values).end();
    };
    if (answers.finishingUnits.count != 0) {
        bool saddle = false;
        bool triFold = false;
        for (const FinishingUnitEntry& unit : RowsOf(answers.finishingUnits)) {
            for (const FinishingFunctionEntry& function : RowsOf(unit.functions)) {
                // A value of 2 in any function tells of the saddle stitch, but the tri-fold counts
                // only as value 12 in a function of id 2. Both are gathered over all units, so
                // they need not come from the same one.
                saddle = saddle || holds(function, 2);
                triFold = triFold || (function.id == 2 && holds(function, 12));
            }
        }
        if (!saddle) return;
        // The tri-fold settles the matter whatever the controller's version; it is the V fold
        // alone, below, that needs a recent one.
        if (triFold) {
            device.enabled.Set(FlagId::SaddleFold);
            device.details.saddleFold = SaddleFoldKind::VAndCFold;
            return;
        }
    } else if (std::ranges::find(RowsOf(answers.finishingInfo), 14u) == RowsOf(answers.finishingInfo).end()) {
        return;
    }
    // Reached with a saddle stitcher that has no tri-fold, or with code 14 in the plain list.
    // Version 771 of the controller gives the V fold, 770 leaves the saddle fold off, and so does
    // an answer without a controller row.
    const bool recent = std::ranges::any_of(RowsOf(answers.firmware), [](const FirmwareEntry& entry) {
        return entry.id == kControllerKind && entry.number >= 771;
    });
    if (recent) {
        device.enabled.Set(FlagId::SaddleFold);
        device.details.saddleFold = SaddleFoldKind::VFold;
    }
}

// Paper-source units

/// Writes a unit's option unless the unit is locked against changes.
void SetOption(FeedUnit& unit, FeedOption option) {
    // Every option that the answers decide goes through here, so a unit that the administrator has
    // hidden keeps its option.
    if (!unit.isHidden()) unit.option = option;
}
void SetOption(FeedUnit& unit, uint32_t option) {
    SetOption(unit, FeedOption{option});
}

/// What the device's trays and finishing units say is fitted.
struct FittedUnits {
    // The names with numbers follow the tray ids that NoteUnitId reads: b101 is set by id 101 and
    // o121 by id 121. The flag w is set once both 102 and 142 have been seen.
    bool b101 = false, b102 = false, b103 = false, b141 = false, b142 = false, w = false;
    bool o121 = false, o121Large = false, o122 = false, o123 = false, o124 = false, e6 = false;
    bool p = false, qd = false, r = false, x = false, y = false, z = false, f = false, g = false, b = false;
    // The running sum of the capacities of ids 161, 162 and 163, which tells two kinds of deck
    // apart when 163 is reached.
    uint32_t deckSheets = 0;
};

// What the finishing functions say of inserters. NoteUnitId takes an inserter from the tray list
// only when the mark that belongs to it is set here.
struct InserterMarks {
    bool s = false, t = false, u = false;
    int value15 = 0;
};

InserterMarks ScanInserterFunctions(const DeviceInformationRecord& answers) {
    InserterMarks marks;
    const auto units = RowsOf(answers.finishingUnits);
    // Reads no more than the first six units and, further down, the first four values of each
    // function. The min keeps first() within the list when the device sent fewer.
    for (const FinishingUnitEntry& unit : units.first(std::min<size_t>(units.size(), 6))) {
        for (const FinishingFunctionEntry& function : RowsOf(unit.functions)) {
            // Function 6 sets both marks and function 5 just s, so a device with function 5 alone
            // can have the folder's inserter but none of the three that need t.
            if (function.id == 6) marks.s = marks.t = true;
            if (function.id == 5) marks.s = true;
            if (function.id == 8) marks.u = true;
            const auto values = RowsOf(function.values);
            marks.value15 += static_cast<int>(
                std::ranges::count(values.first(std::min<size_t>(values.size(), 4)), 15u, &KindValue::kind));
        }
    }
    return marks;
}

// Called for each tray item in the order of the answer, and that order matters for the decks,
// because a higher id replaces what a lower one suggested. The same FittedUnits goes through all
// the calls and gathers the result.
void NoteUnitId(uint32_t id, uint32_t kind, uint32_t capacity, const InserterMarks& marks, FittedUnits& fitted,
                FeedUnits& feed) {
    switch (id) {
    case 101: fitted.b101 = true; break;
    case 102: fitted.b102 = true; break;
    case 103: fitted.b103 = true; break;
    case 141: fitted.b141 = true; break;
    case 142: fitted.b142 = true; break;
    case 121:
        fitted.o121 = true;
        // The large capacity is remembered once seen, so a second entry of id 121 with a smaller
        // one does not take it back.
        fitted.o121Large = fitted.o121Large || capacity >= 2450;
        break;
    case 122: fitted.o122 = true; break;
    case 123: fitted.o123 = true; break;
    case 124: fitted.o124 = true; break;
    case 6: fitted.e6 = true; break;
    case 164:
        fitted.z = true;
        fitted.r = false;
        break;
    // This id rules out the three decks that the ids before it suggested. The next one, 166, then
    // sets f, and 169 replaces f with g.
    case 165: fitted.z = fitted.y = fitted.r = false; break;
    case 166: fitted.f = true; break;
    case 169:
        fitted.g = true;
        fitted.f = false;
        break;
    case 7:
    case 18: fitted.b = true; break;
    default: break;
    }
    // Worked out anew on each call, so it makes no difference which of 102 and 142 comes first.
    fitted.w = fitted.w || (fitted.b102 && fitted.b142);
    if (id == 161 && (kind == 3 || kind == 6)) {
        fitted.deckSheets += capacity;
        (kind == 3 ? fitted.p : fitted.qd) = true;
    } else if (id == 162) {
        fitted.deckSheets += capacity;
        // A second deck drawer means that the deck is not one of the single-drawer ones that 161
        // stood for.
        fitted.p = fitted.qd = false;
        fitted.r = true;
    }
    // A drawer of 2000 sheets, or one of kind 6, is enough to make the deck a y when id 163
    // follows, whatever the sum is.
    if ((id == 161 || id == 162) && (capacity == 2000 || kind == 6)) fitted.x = true;
    if (id == 163) {
        fitted.deckSheets += capacity;
        // Three drawers of 1000 sheets, the first of kind 3, add up to 3000 and stay r. With 2000
        // sheets each they make 6000 and become y.
        if (fitted.deckSheets == 6000 || fitted.x) {
            fitted.y = true;
            fitted.r = false;
            return;
        }
    }
    const auto insert = [&feed](FeedOption option, uint32_t lockBit) {
        // An inserter can be locked by itself through its bit in the hide flags, besides the lock
        // on the whole unit that SetOption tests.
        if ((feed.inserter.hideFlags & (1u << lockBit)) == 0) SetOption(feed.inserter, option);
    };
    // Two answers must agree here, the mark from the finishing functions and the id among the
    // trays. The first three share one unit, so the last id in the tray list wins if there are
    // several.
    if (marks.t && id == 197) insert(FeedOption::Inserter, 21);
    if (marks.t && id == 187) insert(FeedOption::OldInserter, 22);
    if (marks.t && id == 200) insert(FeedOption::MultiInserter, 23);
    if (marks.s && id == 194) SetOption(feed.folderInserter, FeedOption::Fitted);
    if (marks.u && id == 185) SetOption(feed.binderInserter, FeedOption::Fitted);
}

// Adds up the basic tray, the optional cassettes and the deck. Within each of the three the first
// match counts, from the largest down, because a device also lists the smaller drawers. With b102,
// o123 and p the sum is 2 + 3 + 1 = 6.
uint32_t DrawerCountOf(const FittedUnits& fitted) {
    uint32_t count = fitted.w      ? 4
                     : fitted.b103 ? 3
                     : fitted.b102 ? 2
                     : fitted.b101 ? 1
                     : fitted.b142 ? 2
                     : fitted.b141 ? 1
                                   : 0;
    count += fitted.o124 ? 4 : fitted.o123 ? 3 : fitted.o122 ? 2 : fitted.o121 ? 1 : 0;
    count += fitted.g ? 9 : fitted.f ? 6 : fitted.z ? 4 : (fitted.r || fitted.y) ? 3 : (fitted.qd || fitted.p) ? 1 : 0;
    return count;
}

Flags<DrawerOption> DrawerWordOf(uint32_t count) {
    switch (count) {
    case 2: return DrawerOption::Two;
    case 3: return DrawerOption::Three;
    case 4: return DrawerOption::Four;
    // A count of 0 is taken as one drawer, the same as 1, and 5 or more share one word.
    default: return count >= 5 ? DrawerOption::FiveOrMore : DrawerOption::One;
    }
}

/// The basic tray's option; nothing leaves it as it is.
std::optional<FeedOption> BasicTrayOf(const FittedUnits& fitted, const FeedUnit& unit) {
    using enum FeedOption;
    // From here on the most specific fitting comes first, and a fitting that the unit does not
    // offer falls through to the next test and does not end the search.
    if (fitted.w && unit.offers(BaseDecks2Cassettes2)) return BaseDecks2Cassettes2;
    if (fitted.b141 || fitted.b142) {
        if (fitted.b142 && unit.offers(BaseDecks2)) return BaseDecks2;
        if (!fitted.b142 && unit.offers(BaseDecks1)) return BaseDecks1;
    }
    if (fitted.b102) {
        if (fitted.b103 && unit.offers(BaseCassettes4)) return BaseCassettes4;
        if (!fitted.b103 && unit.offers(BaseCassettes2)) return BaseCassettes2;
    } else if (fitted.b101) {
        if (unit.offers(BaseCassettes1)) return BaseCassettes1;
    } else if (fitted.b103 && unit.offers(BaseCassettes4)) {
        return BaseCassettes4;
    }
    const bool nothing = !fitted.b101 && !fitted.b102 && !fitted.b103 && !fitted.b142 && !fitted.w;
    // At this point b103 is known to be false, so the comparison asks that b141 be false too: no
    // tray of the basic unit was reported at all.
    if (nothing && fitted.b141 == fitted.b103 && unit.offers(NoBaseTray)) return NoBaseTray;
    // The fallback when trays were reported but no matching option is offered, or when the unit
    // cannot be without a tray.
    if (unit.offers(BaseCassettes1)) return BaseCassettes1;
    return std::nullopt;
}

/// The first choice that the unit offers; none when it offers neither.
FeedOption Prefer(const FeedUnit& unit, FeedOption first, FeedOption second) {
    // A unit that offers neither choice gets None, which SetOption then stores in place of the old
    // option.
    if (unit.offers(first)) return first;
    return unit.offers(second) ? second : FeedOption::None;
}

FeedOption OptionCassetteOf(const FittedUnits& fitted, const FeedUnit& unit, bool otherFamily) {
    using enum FeedOption;
    if (fitted.o124 && !fitted.o121 && !fitted.o122 && !fitted.o123) return unit.offers(Cassettes4) ? Cassettes4 : None;
    // The topmost cassette decides, because the device lists those below it as well: 123 with 124
    // is four cassettes, 123 without it three.
    if (fitted.o123) {
        if (fitted.o124) return unit.offers(Cassettes4) ? Cassettes4 : None;
        return otherFamily ? Prefer(unit, Pedestal3, Cassettes3) : Prefer(unit, Cassettes3, Pedestal3);
    }
    // With id 122 a device of another family gets Pedestal2 if the unit offers it, else
    // Cassettes2, else None. For a printer the first two change places.
    if (fitted.o122) return otherFamily ? Prefer(unit, Pedestal2, Cassettes2) : Prefer(unit, Cassettes2, Pedestal2);
    if (fitted.o121) {
        if (fitted.o121Large && unit.offers(LargePedestal)) return LargePedestal;
        return otherFamily ? Prefer(unit, Pedestal1, Cassettes1) : Prefer(unit, Cassettes1, Pedestal1);
    }
    return None;
}

FeedOption DeckOf(const FittedUnits& fitted, const FeedUnit& unit) {
    using enum FeedOption;
    // Ordered by preference, and the first deck that is both present and offered wins. One that is
    // present but not offered gives way to the next.
    const std::pair<bool, FeedOption> decks[] = {
        {fitted.g, PodDecks3}, {fitted.f, PodDecks2},      {fitted.z, MultiDeckPlusLite}, {fitted.y, MultiDeck},
        {fitted.r, PodDeck},   {fitted.qd, PaperDeckLite}, {fitted.p, PaperDeck},
    };
    for (const auto& [present, option] : decks) {
        if (present && unit.offers(option)) return option;
    }
    return None;
}

/// The feed units that the device's trays and inserters say are fitted. A family other than the printers' prefers
/// pedestals to cassettes.
void ApplyPaperSourceUnits(const DeviceInformationRecord& answers, ModelFamilyKinds family, DeviceRecord& device) {
    if (!device.shown.has(ShownFlagId::PaperSourceDetails) && !device.shown.has(ShownFlagId::DrawerCount)) return;
    FeedUnits& feed = device.feed;
    // NoteUnitId sets inserters and has no way to take one back, so they start from none. The
    // units below need no such reset, as they are written from the result.
    for (FeedUnit* unit : {&feed.inserter, &feed.binderInserter, &feed.folderInserter}) SetOption(*unit, 0u);

    // The marks must be complete before the trays are read, since each tray id is judged against
    // them.
    const InserterMarks marks = ScanInserterFunctions(answers);
    FittedUnits fitted;
    for (const UnitDescription& unit : RowsOf(answers.trays)) {
        for (const uint32_t id : RowsOf(unit.items)) NoteUnitId(id, unit.kind, unit.value, marks, fitted, feed);
    }
    // Value 15 is expected once, or twice beside a perfect binder. The finishing flag must be up
    // to date for this, so ApplyFunctionSettings has to run before this step.
    const int inserted = device.finishing.has(Finishing::PerfectBinding) ? 2 : 1;
    SetOption(feed.sheetsToInsert,
              feed.inserter.option == FeedOption::OldInserter && marks.value15 == inserted ? 1u : 0u);
    // The plain count of drawers is for types that show no details of their paper sources; the
    // others are described by the units alone.
    if (device.shown.has(ShownFlagId::DrawerCount) && !device.shown.has(ShownFlagId::PaperSourceDetails)) {
        device.drawers = DrawerWordOf(DrawerCountOf(fitted));
    }
    if (const auto basic = BasicTrayOf(fitted, feed.basicTray)) SetOption(feed.basicTray, *basic);
    SetOption(feed.optionCassette, OptionCassetteOf(fitted, feed.optionCassette, family.otherFamily));
    SetOption(feed.optionDeck, DeckOf(fitted, feed.optionDeck));
    SetOption(feed.stackBypass, fitted.b ? 1u : 0u);
    SetOption(feed.envelopeFeeder, fitted.e6 ? 1u : 0u);
    if (!IsExtendedPaperUnitSet(device)) SetOption(feed.envelopeAttachment, 0u);
}

void ApplySecurityAndSpecification(ProductClass productClass, const DeviceInformationRecord& answers,
                                   DeviceRecord& device) {
    if (device.shown.has(ShownFlagId::SecureWatermark)) {
        const uint32_t mode = answers.trustPrintMode;
        // The modes 1, 3 and 4 include the secure watermark; any other mode turns it off.
        device.functions.Assign(DeviceFunction::SecureWatermark, mode == 1 || mode == 3 || mode == 4);
    }
    if (device.shown.has(ShownFlagId::FunctionVersion)) {
        const auto& specification = answers.specification;
        if (device.shown.has(ShownFlagId::SpecificationId)) {
            // The last member of a GUID is an array and cannot be initialized from another array,
            // so it starts empty here and is copied by the next line.
            device.specificationId = GUID{specification.data1, specification.data2, specification.data3, {}};
            std::ranges::copy(specification.data4, device.specificationId.Data4);
        }
        if (device.shown.has(ShownFlagId::SpecificationVersion)) {
            device.specificationVersion = specification.version;
        }
    }
    uint32_t speed = 0;
    // The fastest entry counts, and an empty list gives 0. A device with the TessaroDriver feature
    // is recorded as 0 whatever it answered.
    for (const EngineSpeed& entry : RowsOf(answers.engineSpeeds)) speed = std::max(speed, entry.pagesPerMinute);
    device.engineSpeed = IsDeviceFeatureAvailable(productClass, device, FeatureId::TessaroDriver) ? 0 : speed;
}

/// The capacity of the units that count points, optional units of kind 2 whose two sub-kinds are 4; the device
/// counts points only below the limit.
constexpr uint32_t kPointCountingUnit = 2;
// Both of a unit's first two numbers must equal this for its third, the capacity, to count.
constexpr uint32_t kPointCountingSubKind = 4;
constexpr uint32_t kPointCapacityLimit = 0x60000;

void ApplyUnitCapacity(const DeviceInformationRecord& answers, DeviceRecord& device) {
    if (!device.shown.has(ShownFlagId::Details) || device.hidden.has(FlagId::DeviceCountPoints)) return;
    uint32_t capacity = 0;
    for (const OptionalUnitDescription& unit : RowsOf(answers.optionalUnits)) {
        if (unit.id == kPointCountingUnit && unit.numbers[0] == kPointCountingSubKind &&
            unit.numbers[1] == kPointCountingSubKind) {
            capacity += unit.numbers[2];
        }
    }
    device.unitCapacity = capacity;
    device.reserved308 = 0;
    // The sum is stored in any case, but the flag needs it to be above 0 and below the limit. Two
    // units of 0x20000 make 0x40000 and turn it on; a third brings the sum to 0x60000 and turns it
    // off.
    device.enabled.Assign(FlagId::DeviceCountPoints, capacity != 0 && capacity < kPointCapacityLimit);
}

/// How the device manages its users: by department ID, or by user authentication in one of two ways. A way that the
/// device offers only when the user must authenticate is taken by the type that shows it; where none fits, the
/// account switches are turned off.
void ApplyUserManagementMode(const DeviceInformationRecord& answers, DeviceRecord& device) {
    if (!device.shown.has(ShownFlagId::DepartmentAllowPin)) return;
    const auto switchTo = [&device](ManagementMode mode) { device.management = mode; };
    const auto switchesOff = [&device] {
        device.accounts.departmentAllowPin = 0;
        device.accounts.userAllowPin = 0;
    };
    device.management.Clear({ManagementMode::Department, ManagementMode::User});
    // Off is the state that remains wherever the code below ends in switchesOff, which resets the
    // two PIN switches and does not touch the management itself.
    device.management.Set(ManagementMode::Off);

    const bool mayAuthenticate = answers.userMustAuthenticate != 1;
    const bool levelFour = answers.userManagementLevel == 4;
    bool w = false, x = false, y = false, z = false;
    if (mayAuthenticate && levelFour) {
        for (const BytePair& type : RowsOf(answers.authenticationTypes)) {
            // Only pairs that begin with 1 are looked at. Their second number sets w for 1, x for
            // 2, y for 4 and z for 3 or 5, and more than one may be set.
            if (type.first != 1) continue;
            w = w || type.second == 1;
            x = x || type.second == 2;
            y = y || type.second == 4;
            z = z || type.second == 3 || type.second == 5;
        }
    }
    bool both = false;
    if (mayAuthenticate) {
        if (w) {
            // With w the ways x and y matter only as a pair. Without w, y on its own means user
            // authentication, and the decision ends there whether or not the type shows it.
            both = x && y;
        } else if (y && !x) {
            device.shown.has(ShownFlagId::ManagementByUser) ? switchTo(ManagementMode::User) : switchesOff();
            return;
        }
    }
    const bool plain = !levelFour || !mayAuthenticate;
    // A device that names z and none of w and x gets no management, although its level is 4.
    if (!both && !plain && !w && !x && z) return switchesOff();
    // Level 4 on a device that may authenticate ends here if the type shows department management.
    // This includes a device that lists no authentication types at all.
    if ((both || !plain) && device.shown.has(ShownFlagId::ManagementByDepartment)) {
        return switchTo(ManagementMode::Department);
    }
    // Left for the devices whose userMustAuthenticate is 1, which skipped the types above.
    if (!mayAuthenticate && device.shown.has(ShownFlagId::ManagementByUser)) return switchTo(ManagementMode::User);
    switchesOff();
}

/// Slots that a single-function device keeps offering when they are off.
constexpr size_t kKeptOffSlots[] = {43, 45};

/// The media offered follow what the type switched on: a single-function device offers exactly those that are on, a
/// multifunction device loses those that are off.
void ApplyEnabledMedia(DeviceRecord& device) {
    // The slot number is at the same time the row of the medium in enabledMedia.
    for (size_t slot = 0; slot < std::size(device.paperTypes); ++slot) {
        const PaperTypeSlot& type = device.paperTypes[slot];
        if (device.isSfp()) {
            // A slot of kKeptOffSlots that is off is left as it is, so a medium offered there
            // before is still offered. If it is on, it is treated like the others.
            const bool keptOff = type.on == 0 && std::ranges::find(kKeptOffSlots, slot) != std::end(kKeptOffSlots);
            // A slot that the type does not show keeps its row. A multifunction device, below, has
            // no such test: whatever is off is taken away, and nothing is added.
            if (type.shown != 0 && !keptOff) device.enabledMedia.AssignRow(slot, type.on != 0);
        } else if (type.on == 0) {
            device.enabledMedia.AssignRow(slot, false);
        }
    }
}

void ApplyJobEncryptionKinds(const DeviceInformationRecord& answers, DeviceRecord& device) {
    device.jobEncryptionKinds = 0;
    device.jobEncryptionMethods = 0;
    for (const uint32_t kind : RowsOf(answers.jobEncryption[0])) {
        // Kind n becomes bit n - 1, so the kinds 1 and 3 give 5. Kinds outside the range are left
        // out, which also keeps the shift from going below bit 0.
        if (kind >= 1 && kind <= 3) device.jobEncryptionKinds |= 1u << (kind - 1);
    }
    for (const uint32_t kind : RowsOf(answers.jobEncryption[1])) {
        if (kind >= 1 && kind <= 6) device.jobEncryptionMethods |= 1u << (kind - 1);
    }
}

// Abilities that the function attributes decide

/// Whom a rule is for, where not every device.
enum class RuleFor {
    AnyDevice,
    PrinterFamily,           // a device of the printers' family
    ColourPrinterOrCompact,  // a colour device of the printers' or a compact family, not held to monochrome
};

/// An ability that the device has when it answers one of the attributes with 1. The maker's lists of models whose
/// answers over-report an ability are not known to the driver, so no model is excluded.
struct CapabilityRule {
    // One of the two answering with 1 is enough: either 2327 or 2426 turns on the image
    // compression.
    std::array<uint16_t, 2> attributes;  // 0: none
    std::array<FlagId, 2> flags;         // FlagId{}: none
    RuleFor ruleFor = RuleFor::AnyDevice;
};

constexpr CapabilityRule kCapabilityRules[] = {
    {{2488}, {FlagId::RestrictedInputTray}},
    {{2176}, {FlagId::DeviceBooklet}, RuleFor::PrinterFamily},
    {{2123}, {FlagId::FaceOfOutputCopies}},
    {{2431}, {FlagId::StackDetail}},
    {{2301}, {FlagId::CopyNumbering}},
    {{2173}, {FlagId::FrontBackCover}},
    {{2284}, {FlagId::InsertSheet}},
    {{2178}, {FlagId::DeviceOverlay}},
    {{2017}, {FlagId::DeviceBindMargin}},
    {{2140}, {FlagId::UserPanel}},
    {{2093}, {FlagId::SuperSmoothing}},
    {{2415}, {FlagId::SpecialImageMode}},
    {{2305}, {FlagId::SpecialImageProcess}, RuleFor::PrinterFamily},
    {{2104}, {FlagId::FixColor}, RuleFor::ColourPrinterOrCompact},
    {{2179}, {FlagId::LineRefine}},
    {{2418}, {FlagId::SpecialPrintMode}},
    {{2112}, {FlagId::DeviceTransparency}},
    {{2103}, {FlagId::MonoDepth}},
    {{2259}, {FlagId::TonerDensity}},
    {{2230}, {FlagId::DensityAdjust}},
    {{2327, 2426}, {FlagId::ImageCompression}},
    {{2479}, {FlagId::MonoDistinctionMode}},
    {{2395}, {FlagId::Trapping}},
    {{2371}, {FlagId::TonerVolumeAdjustment}},
    {{2305}, {FlagId::TonerVolumeForColor}},
    {{2427}, {FlagId::StrokeWidth}},
    {{2365}, {FlagId::DensityFineAdjust}},
    {{2041}, {FlagId::GrayscaleConversion}},
    {{2390}, {FlagId::DotGain}},
    {{2471}, {FlagId::ColorModeExtension}},
    {{2286}, {FlagId::PureBlackProcess, FlagId::RgbMatching}},
    {{2489}, {FlagId::CmykMatching}},
    {{2309}, {FlagId::CombineColorSeparations}},
    {{2490}, {FlagId::BlackPointCompensation}},
    {{2254}, {FlagId::SpotColorMatching}},
    {{2256}, {FlagId::BlackOverprint}},
    {{2329}, {FlagId::CompositeOverprint, FlagId::TwoColor}},
    {{2460}, {FlagId::SharpenText}},
    {{2461}, {FlagId::HighlightThinLine}},
    {{2487}, {FlagId::BlackDensityIncrease}},
};

/// These go off before the function attributes are read. Only the restricted input tray and the black density come on
/// again by a rule above: the rules of the other two take the maker's model lists, which the driver does not have.
constexpr FlagId kClearedBeforeAttributes[] = {FlagId::TrueCms, FlagId::JobNote, FlagId::RestrictedInputTray,
                                               FlagId::BlackDensityIncrease};

// A rule that does not apply is skipped as a whole by ApplyCapabilityFlags, so its flags keep the
// type's setting and are not turned off.
bool RuleApplies(RuleFor ruleFor, ModelFamilyKinds family, const DeviceRecord& device) {
    switch (ruleFor) {
    case RuleFor::AnyDevice: return true;
    case RuleFor::PrinterFamily: return !family.otherFamily;
    case RuleFor::ColourPrinterOrCompact:
        return device.isColor() && (!family.otherFamily || family.compactFamily) &&
               !device.enabled.has(FlagId::SpecialMonochrome);
    }
    return false;
}

bool ReportsAbility(const DeviceInformationRecord& answers, const CapabilityRule& rule) {
    return std::ranges::any_of(answers.functionAttributes, [&rule](const AttributeValue& attribute) {
        // The value must be exactly 1. An attribute that is missing, or that has any other value,
        // does not report the ability.
        return attribute.value == 1 && std::ranges::find(rule.attributes, attribute.id) != rule.attributes.end();
    });
}

/// A flag that the administrator has not fixed follows the answer.
void AssignUnlessFixed(DeviceRecord& device, FlagId flag, bool on) {
    // Rules with a single flag leave the second entry at FlagId{}, which is passed over here so
    // that the loop over a rule's flags needs no test.
    if (flag != FlagId{} && !device.hidden.has(flag)) device.enabled.Assign(flag, on);
}

/// The third list of the job-encryption answer names the kinds of protected jobs; kind 6 is a secure print job.
constexpr uint32_t kSecurePrintJobKind = 6;

bool TakesSecurePrint(const DeviceInformationRecord& answers) {
    const auto kinds = RowsOf(answers.jobEncryption[2]);
    // Either answer is enough: the support value of 1, or kind 6 in the third list.
    return answers.securePrintSupport == 1 || std::ranges::find(kinds, kSecurePrintJobKind) != kinds.end();
}

}  // namespace

// The two kinds overlap: a compact device also belongs to another family than the printers'. Rules
// for printers and compact devices therefore have to test both.
ModelFamilyKinds ModelFamilyKindsOf(const DeviceRecord& device) {
    const DeviceCategory family = device.category;
    return {.otherFamily = family != DeviceCategory::Printer,
            .compactFamily = family == DeviceCategory::CompactMfp || family == DeviceCategory::TessaroDefault};
}

// The devices of the maker's external-controller lines (ExternalController) are known by the prefixes of their
// model names, and the host sorting limits (HostSort and the two after it) by a count of the device; the driver has
// neither, so those flags stay as the device type set them.
void ApplyCapabilityFlags(const DeviceInformationRecord& answers, ModelFamilyKinds family, DeviceRecord& device) {
    if (!device.shown.has(ShownFlagId::Details)) return;
    AssignUnlessFixed(device, FlagId::SecurePrint, TakesSecurePrint(answers));
    AssignUnlessFixed(device, FlagId::LowEndDevice, family.compactFamily);
    // On for printers and compact devices, off for the other multifunction families.
    AssignUnlessFixed(device, FlagId::DriverRotate, !family.otherFamily || family.compactFamily);
    // Secured TQLA is for every model but those of the maker's that lack it, and for those too when they authenticate
    // their users by password; the driver knows of no such model.
    AssignUnlessFixed(device, FlagId::TqlaSecured, true);
    // A route that brings no function attributes says nothing about these abilities.
    if (answers.functionAttributes.empty()) return;
    // Has to come before the rules, which would otherwise have the flags that they share with this
    // list cleared behind them.
    for (const FlagId flag : kClearedBeforeAttributes) AssignUnlessFixed(device, flag, false);
    for (const CapabilityRule& rule : kCapabilityRules) {
        if (!RuleApplies(rule.ruleFor, family, device)) continue;
        // An ability that is not reported is turned off, so a rule that applies replaces the
        // type's setting in both directions.
        const bool on = ReportsAbility(answers, rule);
        for (const FlagId flag : rule.flags) AssignUnlessFixed(device, flag, on);
    }
}

uint32_t GetControllerVersion(const DeviceInformationRecord& answers) {
    const auto controllers = RowsOf(answers.firmware);
    const auto controller = std::ranges::find(controllers, kControllerKind, &FirmwareEntry::id);
    // A device that names no controller counts as version 0 and so falls short of every version
    // that is asked for here.
    return controller == controllers.end() ? 0 : controller->number;
}

void ApplyFunctionSettings(ProductClass productClass, const DeviceInformationRecord& answers, DeviceRecord& device) {
    if (device.shown.has(ShownFlagId::DuplexUnit))
        device.functions.Assign(DeviceFunction::Duplex, HasDuplexUnit(answers));
    if (device.shown.has(ShownFlagId::Shift)) device.functions.Assign(DeviceFunction::Shift, HasShiftFinisher(answers));
    // The old state is cleared, then the first finishing list is read, then the second. The
    // puncher's step needs the result of the scan, as either list can report the professional
    // puncher.
    ResetFinishing(device);
    ScanFinishingUnits(answers, device);
    ApplyPuncherFunctions(answers, device);
    if (!IsDeviceFeatureAvailable(productClass, device, FeatureId::ExternalController)) {
        // Assigned in both directions by version 787 of the controller; a device with an external
        // controller keeps the setting it had.
        device.enabled.Assign(FlagId::SaddleFoldPaperOrderRevised, GetControllerVersion(answers) >= 787);
    }
    ApplyDieName(answers, device);
}

void ApplyDeviceAnswers(ProductClass productClass, const DeviceInformationRecord& answers,
                        const MediaInformationRecord& media, DeviceRecord& device, const DriverContext* context) {
    // Taken once from the category in the record and handed to the steps that treat printers and
    // other families differently.
    const ModelFamilyKinds family = ModelFamilyKindsOf(device);
    ApplyPaperSizeClass(answers, media, device);
    ApplyColorClass(productClass, answers, device);
    ApplyDeviceKind(family, device);
    ApplyLocale(answers, device);
    ApplyOutputTrayBits(answers, device);
    // Comes before the paper sources, which read the perfect binding from the finishing flags to
    // know how many inserter functions to expect.
    ApplyFunctionSettings(productClass, answers, device);
    ApplyPaperSourceUnits(answers, family, device);
    ApplyCapabilityFlags(answers, family, device);
    ApplyFinishingUnitCapability(answers, device);
    // The tray information needs a driver context, so a caller without one gets the rest of the
    // answers applied and this step left out.
    if (context != nullptr) ApplyTrayInformation(*context, answers, device);
    ApplyUnitCapacity(answers, device);
    ApplyUserManagementMode(answers, device);
    ApplySecurityAndSpecification(productClass, answers, device);
    ApplyEnabledMedia(device);
    ApplyJobEncryptionKinds(answers, device);
}

}  // namespace velmo
