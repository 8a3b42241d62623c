/*
 * Looks up one row for a model by class, category and type index, then rewrites the record's size
 * flags and media abilities from it. With the default table, which is empty, the search finds
 * nothing and the record stays as it was.
 */
#include "device/defaults/ModelPaperTables.h"

#include <algorithm>

#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"

namespace velmo {
namespace {

using enum PaperCode;

// clang-format off
constexpr PaperCode kModelPapers[] = {
    Letter, Tabloid, Legal, Statement, Executive, A6, B6, A5, B5, A4, B4, A3, Postcard, DoublePostcard, FourPostcard,
    EnvelopeChou3, EnvelopeYou0, EnvelopeKaku2, EnvelopeMonarch, Envelope10, EnvelopeDL, EnvelopeC5, EnvelopeB5,
    Index3x5, Sra3, Size12x18, Size13x19, EnvelopeChou4, EnvelopeChou40, Banner297x900, Banner297x1200, Custom,
};
// clang-format on

void ApplyRow(const ModelPaperRow& row, DeviceRecord& device) {
    for (const ModelSizeAbility& ability : row.sizes) {
        for (const PaperCode paper : kModelPapers) {
            // Both outcomes are written, so a flag left by an earlier step cannot survive on a
            // paper in kModelPapers.
            const bool able = std::ranges::count(ability.papers, paper) != 0;
            (able ? SetPaperSizeFlag : ClearPaperSizeFlag)(device, paper, ability.flag);
        }
    }
    // Must follow the loop, so that the copy starts from the new flags.
    if (!row.sizes.empty()) CopyPaperSizeFlagsToGroup(device, Letter);

    // Clearing comes first; after the loop below it would wipe the row's abilities.
    for (PaperTypeSlot& slot : device.paperTypes) slot.abilities = {};
    for (const ModelMediaAbility& medium : row.media) {
        if (PaperTypeSlot* slot = FindPaperTypeSlot(device, medium.media)) slot->abilities = medium.abilities;
    }
}

}  // namespace

std::span<const ModelPaperRow> ModelPaperTable() {
    return {};
}

void ApplyClassPaperSizeFlags(ProductClass productClass, DeviceCategory category, uint32_t typeIndex,
                              DeviceRecord& device, ModelRules rules, std::span<const ModelPaperRow> table) {
    // Type index 0 is not looked up, even if the table has a row for it.
    if (typeIndex == 0 || (rules == ModelRules::WhereAskedFor && !device.enabled.has(FlagId::UseSpecificConflict)))
        return;
    for (const ModelPaperRow& row : table) {
        // The first matching row wins; a later duplicate has no effect.
        if (row.productClass == productClass && row.category == category && row.typeIndex == typeIndex) {
            return ApplyRow(row, device);
        }
    }
}

}  // namespace velmo
