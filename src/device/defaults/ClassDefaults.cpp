#include "device/defaults/ClassDefaults.h"

#include <algorithm>
#include <utility>

#include "device/defaults/ClassTables.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/PaperSourceTable.h"

namespace velmo {
namespace {

using namespace defaults;

constexpr uint32_t kAllBits = 0xFFFFFFFF;

constexpr SecureDotSizes kDotSizes{
    .basic = {{10, 15}, {11, 17}, {12, 16}},
    .detail = {{4, 12, {7, 8, 10, 12, 13, 14, 16}},
               {4, 13, {9, 10, 11, 12, 13, 14, 16}},
               {4, 14, {9, 10, 11, 12, 13, 14, 16}}},
};

const ClassDefaults& DefaultsOf(ProductClass productClass) {
    switch (productClass) {
    case ProductClass::Krv: return kKrvDefaults;
    case ProductClass::Pcl6: return kPcl6Defaults;
    case ProductClass::Ps3: return kPs3Defaults;
    case ProductClass::KrvDl: return kKrvDlDefaults;
    case ProductClass::TessaroKrv: return kTessaroKrvDefaults;
    case ProductClass::TessaroPcl6: return kTessaroPcl6Defaults;
    case ProductClass::TessaroPs3: return kTessaroPs3Defaults;
    default: return kOtherDefaults;
    }
}

template <class Row>
const Row& RowFor(std::span<const Row> rows, DeviceCategory category) {
    for (const Row& row : rows) {
        if (std::ranges::count(row.categories, std::to_underlying(category)) != 0) return row;
    }
    return rows.back();
}

template <class Mask>
void WriteMask(Mask& mask, MaskWords words, uint32_t rest) {
    std::ranges::fill(mask.words, rest);
    std::ranges::copy(words, mask.words);
}

template <class T, size_t N>
void Clear(T (&items)[N]) {
    std::ranges::fill(items, T{});
}

template <class Change>
void ForEachSlot(DeviceRecord& device, List<MediaId> media, Change change) {
    for (const MediaId medium : media) {
        if (PaperTypeSlot* slot = FindPaperTypeSlot(device, medium)) change(*slot);
    }
}

void ResetOptions(DeviceRecord& device) {
    device.specificationId = {};
    device.specificationVersion = 0;
    device.drawers = DrawerOption::One;
    device.finishing = {};
    device.foldKinds.Clear({FoldKind::Z, FoldKind::C, FoldKind::Half, FoldKind::Accordion, FoldKind::Four});
    device.unitCapacity = 0;
    device.sizeClass = SizeClass::A3;
    device.colorClass = ColorClass::Color;
}

void ResetUserManagement(const ClassDefaults& defaults, DeviceRecord& device) {
    device.management.Clear({ManagementMode::Department, ManagementMode::User});
    device.management.Set(ManagementMode::Off);
    device.accounts.departmentAllowPin = 0;
    device.accounts.departmentSkipMono = 0;
    device.accounts.departmentAuthAtDevice = 0;

    UserDefaults& user = device.userDefaults;
    user.nameSource = UserNameSource::LogonName;
    Clear(user.userName);
    Clear(user.securedPrintPin);
    user.prohibitNameChange = 0;
    user.confirmSecuredPrint = 0;
    user.fixSecuredPrintConfirmation = 0;
    if (defaults.resetsDomain) {
        user.logonNameForm = LogonNameForm::AccountName;
        user.domainSource = DomainNameSource::Fixed;
        Clear(user.domainName);
    }
}

void RemovePaperSizes(DeviceRecord& device, List<PaperCode> papers) {
    for (const PaperCode paper : papers) {
        SetPaperSizeFlag(device, paper, PaperSizeFlag::Hidden);
        ClearPaperSizeFlag(device, paper, PaperSizeFlag::On);
    }
}

void SetUpRegionalSizes(DeviceRecord& device, RegionalSizes style, bool hideAll) {
    PropagatePaperSizeFlags(device, PaperCode::Letter);
    for (const DevicePaperSize& size : GetPaperCodeList()) {
        if (size.group != SizeGroup::Regional) continue;
        ClearPaperSizeFlag(device, size.code, PaperSizeFlag::On);
        const bool kSize = size.code == PaperCode::Size8K || size.code == PaperCode::Size16K;
        if (hideAll || (style == RegionalSizes::HiddenBut8KAnd16K && !kSize)) {
            SetPaperSizeFlag(device, size.code, PaperSizeFlag::Hidden);
        }
    }
}

void SetModelPaperSizeFlags(const HardwareDefaults& hardware, DeviceRecord& device) {
    for (const SizeAbility& ability : hardware.sizeAbilities) {
        for (const PaperCode paper : ability.papers) SetPaperSizeFlag(device, paper, ability.flag);
    }
}

void SetPaperSizes(const ClassDefaults& defaults, const PaperDefaults& papers, DeviceRecord& device) {
    RemovePaperSizes(device, defaults.absent);
    RemovePaperSizes(device, papers.absent);
    for (const PaperCode paper : papers.fixed) SetPaperSizeFlag(device, paper, PaperSizeFlag::Hidden);
    if (defaults.regionalSizes != RegionalSizes::NotSetUp) {
        SetUpRegionalSizes(device, defaults.regionalSizes, papers.hidesRegionalSizes);
    }

    if (papers.userPaper) device.userPaper = *papers.userPaper;
    device.userPaper.unit = PaperRangeUnit::Millimetre;
    if (defaults.clearsMargins) Clear(device.margins);
    WriteMargins(device, papers.margins);
}

void SetDefaultPaperSources(const HardwareDefaults& hardware, DeviceRecord& device) {
    Clear(device.paperSources);
    AddPaperSourceEntry(device, UnitMask::Any, DeviceSource::Auto, {{kAllBits, kAllBits}}, MediaSet::All());
    for (const SourceRun& run : hardware.sources) {
        MediaSet media{};
        media.Add(run.media);
        for (auto source = std::to_underlying(run.first); source <= std::to_underlying(run.last); ++source) {
            AddPaperSourceEntry(device, run.unit, DeviceSource{source}, run.sizes, media);
        }
    }
}

void SetDefaultOutputTrayAbilities(const HardwareDefaults& hardware, DeviceRecord& device) {
    device.installedTrays = {};
    Clear(device.trayAbilities);
    for (const TrayOffer& offer : hardware.trayAbilities) {
        for (const uint8_t tray : offer.trays) {
            device.trayAbilities[tray].offered[std::to_underlying(offer.ability)] = 1;
        }
    }
}

void FillModelPaperTypeTrays(const HardwareDefaults& hardware, DeviceRecord& device) {
    for (const MediaWord& trays : hardware.mediaTrays) {
        ForEachSlot(device, trays.media,
                    [&](PaperTypeSlot& slot) { slot.outputTrays = Flags<OutputTrayBit>::FromWord(trays.word); });
    }
}

void FillModelPaperTypeSizes(const HardwareDefaults& hardware, DeviceRecord& device) {
    for (const MediaAbilities& row : hardware.mediaAbilities) {
        ForEachSlot(device, row.media, [&](PaperTypeSlot& slot) {
            slot.abilities = Flags<MediaAbility>::FromWord(row.abilities);
            slot.sizes = row.sizes;
        });
    }
}

void SetPaperTypes(const MediaDefaults& media, DeviceRecord& device) {
    device.enabledMedia = {};
    for (const MediaOffer& offer : media.offers) EnablePaperType(device, offer.media, offer.minWeight, offer.maxWeight);
    for (const MediaWord& abilities : media.abilities) {
        ForEachSlot(device, abilities.media,
                    [&](PaperTypeSlot& slot) { slot.abilities = Flags<MediaAbility>::FromWord(abilities.word); });
    }
}

void SetAreas(const AreaDefaults& areas, DeviceRecord& device) {
    WriteMask(device.shown, areas.shown, 0);
    WriteMask(device.hidden, areas.hidden, kAllBits);
    device.functions = areas.functions;
    device.foldKinds.Set(areas.folds);
    device.punchKinds = areas.punch;
    device.kind = areas.kind;
    device.spoolMode = areas.spoolMode;
    if (areas.shownTrays) device.shownTrays = Flags<OutputTrayBit>::FromWord(*areas.shownTrays);
    device.feed = areas.feed ? *areas.feed : FeedUnits{};
}

void SetDetails(const ClassDefaults& defaults, const DetailDefaults& details, DeviceRecord& device) {
    // The full pass starts from a clear mask, so no enabled flag of the record's earlier contents outlives it.
    WriteMask(device.enabled, details.enabled, 0);
    device.details = details.details;
    device.dotSizes = defaults.hasDotSizes ? kDotSizes : SecureDotSizes{};
    if (defaults.resetsTonerStatus) device.tonerStatusDetail = 0;
}

}  // namespace

void WriteMargins(DeviceRecord& device, std::span<const defaults::MarginRun> runs) {
    PaperMargins* row = device.margins;
    for (const MarginRun& run : runs) {
        for (const PaperCode paper : run.papers) *row++ = {run.edges, run.secondEdges, paper};
    }
}

void WriteBaseClassDefaults(ProductClass productClass, DeviceRecord& device) {
    const ClassDefaults& defaults = DefaultsOf(productClass);
    ClearPaperTypeSlots(device);
    WriteMask(device.shown, defaults.baseShown, 0);
    WriteMask(device.hidden, {}, kAllBits);

    FeedUnits& feed = device.feed;
    for (const FeedUnitField unit : kFeedUnitFields) (feed.*unit).hideFlags = FeedUnit::kHidden;
    feed.basicTray.hideFlags = feed.optionCassette.hideFlags = feed.optionDeck.hideFlags = kAllBits;

    device.shownTrays = {};
    for (PaperSizeFlags& flags : device.paperSizes) flags.Set(PaperSizeFlag::Hidden);
    WriteMargins(device, defaults.baseMargins);
}

void WriteFullClassDefaults(ProductClass productClass, DeviceCategory category, DeviceRecord& device) {
    const ClassDefaults& defaults = DefaultsOf(productClass);
    const HardwareDefaults& hardware = RowFor(defaults.hardware, category);

    ResetOptions(device);
    ResetUserManagement(defaults, device);
    SetAreas(RowFor(defaults.areas, category), device);
    SetDetails(defaults, RowFor(defaults.details, category), device);

    ResetPaperSizeFlags(device);
    SetModelPaperSizeFlags(hardware, device);
    SetPaperSizes(defaults, RowFor(defaults.papers, category), device);
    SetDefaultPaperSources(hardware, device);
    SetDefaultOutputTrayAbilities(hardware, device);

    ClearPaperTypeSlots(device);
    FillModelPaperTypeTrays(hardware, device);
    FillModelPaperTypeSizes(hardware, device);
    SetPaperTypes(RowFor(defaults.media, category), device);
}

}  // namespace velmo
