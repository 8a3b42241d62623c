/*
 * Builds the paper list that one device offers: it takes the core's list, drops what the device
 * cannot print, turns the names into display text and marks what finishing each size allows. User
 * forms are judged by their measures, standard sizes by their code in the device's flag table.
 */
#include "device/hooks/PaperSizeFilter.h"

#include "base/Trace.h"
#include "core/datafile/EntryName.h"
#include "core/record/PdlPrivateBlock.h"
#include "device/hooks/Pcl6Hooks.h"
#include "device/paper/MixedPaper.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"

namespace velmo {
namespace {

/// The list is the printer's, so no job's settings bear on it.
constexpr PdlPrivateBlock kNoJob{};

// A user form is decided by its range alone. For the other sizes A4 is tested first, so neither
// the class rule nor a cleared flag can remove it.
bool IsPrintable(const PaperSizeEntry& paper, const DeviceRecord& device, const DriverDataRecord& data) {
    if (IsUserFormCode(paper.code)) return IsCustomSizeInRange(device, paper.size, data.pdl.code);
    return paper.sizeCode == PaperCode::A4 || (IsPaperCodeAllowedForClass(data.productClass, device, paper.sizeCode) &&
                                               GetPaperSizeFlagMapped(device, paper.sizeCode, PaperSizeFlag::On));
}

void MarkAbilities(PaperSizeEntry& paper, const DeviceRecord& device, const DriverDataRecord& data,
                   SpoolMode spooling) {
    using enum PaperSizeFlag;
    const auto allows = [&](PaperSizeFlag flag) { return GetPaperSizeFlagMapped(device, paper.sizeCode, flag); };
    // Both branches answer the same question, but a form is compared with the device's limit while
    // a standard size is looked up by its code.
    const bool isLarge = IsUserFormCode(paper.code) ? IsCustomSizeBeyondLimit(device, paper.size, data.pdl.code)
                                                    : IsSpecialLargePaperCode(device, paper.sizeCode);

    Flags<PaperAbility>& abilities = paper.abilities;
    abilities.Assign(PaperAbility::Large, isLarge);
    abilities.Assign(PaperAbility::Duplex, allows(Duplex));
    // One permitted position is enough: a size that allows StapleLong but not StapleShort still
    // counts as staplable. Punch works the same way.
    abilities.Assign(PaperAbility::Staple, allows(StapleShort) || allows(StapleLong));
    abilities.Assign(PaperAbility::Saddle, allows(SaddleStitch));
    abilities.Assign(PaperAbility::ZFold, allows(ZFold));
    abilities.Assign(PaperAbility::Punch, allows(Punch2Short) || allows(Punch2Long));
    // Booklet depends on the spool mode as well as on the size.
    abilities.Assign(PaperAbility::Booklet, IsBookletPaperSizeAllowed(device, paper.sizeCode, spooling, kNoJob));
    abilities.Assign(PaperAbility::Shift, allows(Shift));
    abilities.Assign(PaperAbility::Rotate, allows(Rotate));
}

}  // namespace

PaperSizeList FilterPaperSizeTable(CoreContext& core) {
    const TraceScope trace;
    const DeviceRecord* device = FindDeviceRecord(core);
    const DriverDataRecord* data = core.driverData();
    if (!device || !data) return {};

    PaperSizeList papers = BuildPaperSizeList(core);
    // Filtering comes first, so names and abilities are worked out just for the sizes that stay.
    std::erase_if(papers, [&](const PaperSizeEntry& paper) { return !IsPrintable(paper, *device, *data); });
    for (PaperSizeEntry& paper : papers) {
        // A user may well call a form "1234", and the spooler knows the form by that name.
        if (!IsUserFormCode(paper.code)) {
            // The text goes into a string of its own before the field it was looked up from is
            // overwritten.
            SetFieldText(paper.name, std::wstring(TextOfEntryName(core.resources(), FieldText(paper.name))));
        }
        // The options need no null check here, since the device record found above lies inside
        // them.
        MarkAbilities(paper, *device, *data, core.deviceOptions()->spoolMode());
    }
    return papers;
}

}  // namespace velmo
