#pragma once

#include <span>
#include <vector>

#include "settings/framework/Items.h"
#include "settings/rows/PaperTypeRows.h"

namespace velmo {

/// A list of the paper types that suit the other settings, which the rules have refilled as those change.
class PaperTypeList : public CmSvList {
public:
    void Initialize(const WorkingSettingsRecord& record) override;

    /// On some devices, a record that leaves the type to the printer shows as plain paper in a list without that row.
    bool LoadFromRecord(const WorkingSettingsRecord& record) override;

protected:
    PaperTypeList(const ItemSetup& setup, ControlType controlType, PaperTypeUse use)
        : CmSvList(setup, controlType), use_(use) {}

    virtual std::vector<MediaId> ListMedia(const PaperTypeRequest& request) const = 0;

    /// For the record that is being edited, and the requirements as the rules last told them.
    PaperTypeRequest request() const { return {manager(), context().settings(), use_, requirements_}; }

    /// Takes note of the setting that a "REFRESH" action names.
    void FollowSetting(const RuleAction& action) { UpdateFinishingRequirement(action, requirements_); }

    /// Which row a new list starts with, if it has it.
    enum class Keep { Selected, Stored };

    /// Lists `media` for a rule, and answers the keyword of the row that ends up selected; the control is drawn again.
    /// False for an empty list.
    bool Refill(std::span<const MediaId> media, Keep keep, TaggedValue& result);

    MediaId medium() const { return current().value.as<MediaId>(); }

private:
    bool lists(std::span<const MediaId> media) const;

    const PaperTypeUse use_;
    FinishingRequirementMask requirements_;
};

}  // namespace velmo
