// The finishing details: settings of the output that only some devices have, edited through one list.

#include "ids/CommonChoices.h"
#include "ids/DetailSettings.h"
#include "ids/FinishingDialogs.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"

namespace velmo {
namespace {

// Keywords are the rules' atoms as they have always been spelt, a blank and mixed case included.
constexpr Option kBackSides[] = {
    {"ROTATE", BackSideFit::Rotate, text::BackSideRotate},
    {"REDUCE", BackSideFit::Reduce, text::BackSideReduce},
};
constexpr Option kReverseOrders[] = {
    {"Printer Default", ReverseOrder::PrinterDefault, text::PrinterDefault},
    {"OFF", ReverseOrder::Off, text::ReverseOrderOff},
    {"On", ReverseOrder::On, text::ReverseOrderOn},
};
constexpr Option kNarrowMargins[] = {
    {"OFF", 0, text::SwitchedOff, 0},
    {"ON", FinisherFlag::OneSixthInchMargin, text::SwitchedOn, 0},
};

constexpr ItemDescriptor PDLSvCB_BackSide{.kind = Kind<CmSvComboBox>,
                                          .key = "Finishing$BackSide",
                                          .id = SettingId::BackSide,
                                          .control = control::BackSide,
                                          .related = {control::BackSideLabel, control::DetailsValueLabel},
                                          .options = kBackSides,
                                          .binding = BIND_SETTING(pdl.pcl6.backSide)};

constexpr ItemDescriptor PDLSvCB_OneSixthInchMargin{
    .kind = Kind<CmSvComboBox>,
    .key = "Finishing$OneSixthInchMargin",
    .id = SettingId::OneSixthInchMargin,
    .control = control::OneSixthInchMargin,
    .related = {control::DetailsValueLabel},
    .options = kNarrowMargins,
    .binding = BIND_SETTING(pdl.finishing.finisher).Bits(FinisherFlag::OneSixthInchMargin)};

constexpr ItemDescriptor PDLSvCB_ReverseOrder{.kind = Kind<CmSvComboBox>,
                                              .key = "Finishing$ReverseOrder",
                                              .id = SettingId::ReverseOrder,
                                              .control = control::ReverseOrder,
                                              .options = kReverseOrders,
                                              .binding = BIND_SETTING(pdl.pcl6.reverseOrder)};

constexpr auto PCSvPB_Detl_OK = PushButton("Detl$OK", SettingId::DetailsOk, control::Ok);
constexpr auto PCSvPB_Detl_Cancel = PushButton("Detl$Cancel", SettingId::DetailsCancel, control::Cancel);
constexpr auto PCSvPB_Detl_Default = PushButton("Detl$Default", SettingId::DetailsDefaults, control::RestoreDefaults);

}  // namespace

void BuildFinishingDetailsGroup(CmSvGroup& group) {
    // TODO(PCSvCB_Banner): the product-class switches of the list, from the banner to the document name, join here in
    // the order of the list.
    group.Add(PDLSvCB_BackSide, PDLSvCB_OneSixthInchMargin, PDLSvCB_ReverseOrder, PCSvPB_Detl_OK, PCSvPB_Detl_Cancel,
              PCSvPB_Detl_Default);
}

}  // namespace velmo
