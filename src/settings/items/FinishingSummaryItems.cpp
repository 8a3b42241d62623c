#include "settings/items/FinishingSummaryItems.h"

#include "ids/FinishingSummary.h"
#include "settings/framework/Items.h"

namespace velmo {
namespace {

constexpr Option kSummaryColumns[] = {
    {"NAME", text::ColumnName, text::ColumnName},
    {"SETTING", text::ColumnSetting, text::ColumnSetting},
};

/// Can be read even while the finishing settings cannot be changed.
class FinishingSummary final : public CmSvListView {
public:
    using CmSvListView::CmSvListView;

    void UpdateControl(HWND dialog, Refresh refresh) override { ShowControls(dialog, refresh); }
};

/// The name of the chosen paper type. It is never typed, whatever the rules say, and no record holds it.
class PaperTypeName final : public CmSvText {
public:
    using CmSvText::CmSvText;

    bool LoadFromRecord(const WorkingSettingsRecord&) override { return true; }

    void UpdateControl(HWND dialog, Refresh refresh) override {
        SetReadOnly(true);
        CmSvText::UpdateControl(dialog, refresh);
    }
};

}  // namespace

constexpr ItemDescriptor PCSvLV_FinishingSetting{.kind = Kind<FinishingSummary>,
                                                 .key = "Finishing$FinishingSetting",
                                                 .id = SettingId::FinishingSettingList,
                                                 .control = control::FinishingSummary,
                                                 .related = {control::FinishingSummaryLabel},
                                                 .options = kSummaryColumns};

constexpr ItemDescriptor PCSvTXT_SelectType{.kind = Kind<PaperTypeName>,
                                            .key = "Adva$SelectType",
                                            .id = SettingId::SelectType,
                                            .control = control::BindingPaperType,
                                            .related = {control::BindingPaperTypeLabel},
                                            .textCapacity = 34,
                                            .readOnly = true};

}  // namespace velmo
