#include "settings/items/source/PaperTypeList.h"

#include <algorithm>

#include "device/DeviceQueries.h"

namespace velmo {

void PaperTypeList::Initialize(const WorkingSettingsRecord& record) {
    requirements_ = BuildFinishingRequirementFromRecord(record);
    SetOptions(BuildPaperTypeRows(context(), ListMedia({manager(), record, use_, requirements_})));
}

bool PaperTypeList::LoadFromRecord(const WorkingSettingsRecord& record) {
    if (CmSvList::LoadFromRecord(record)) return true;
    return descriptor().binding.Read(context(), record) == MediaId::PrinterDefault &&
           context().has(FeatureId::DefaultSourceType) && context().has(FeatureId::SelectPaperType) &&
           SelectValue(kDefaultPaperType);
}

bool PaperTypeList::lists(std::span<const MediaId> media) const {
    return std::ranges::equal(options(), media, [](const OptionRow& row, MediaId id) { return row.value == id; });
}

bool PaperTypeList::Refill(std::span<const MediaId> media, Keep keep, TaggedValue& result) {
    const MediaId before = medium();
    // Most changes leave most lists as they are, and the names take far longer to make than the list.
    if (!lists(media)) SetOptions(BuildPaperTypeRows(context(), media));
    if (!hasValue()) return false;

    if (keep == Keep::Stored) LoadFromRecord(context().settings());
    if (medium() != before) MarkChanged();
    // The rows may have changed under a type that stayed.
    MarkForRedraw();
    result = keywordResult();
    return true;
}

}  // namespace velmo
