#pragma once

#include <cstdint>

namespace velmo {

/// Names a group of setting items. The group of a page or dialog has the number of that dialog.
enum class GroupId : uint32_t {
    SharedControls = 0,  ///< The strip of controls that the main pages have in common.
    PageSetup = 1,
    Finishing = 2,
    PaperSource = 3,
    Quality = 4,
    DeviceSettings = 5,
    BasicSettings = 6,
    SimpleWizardStart = 7,
    MailBoxSettings = 12,
    LayoutOptions = 21,
    BookletOptions = 30,
    Gutter = 31,
    Staple = 34,
    MixedPaper = 37,
    InsertingSheet = 41,
    FrontAndBackCover = 42,
    TabPaperDetails = 44,
    FinishingBinding = 45,
    Banner = 46,
    Numbering = 47,
    DrawingShift = 48,
    ColorAdjustment = 52,
    ColorMatching = 53,
    QualityDetails = 55,
    Trapping = 56,
    ClarvexSet = 57,
    FinishingDetails = 59,
    DeviceFunction = 67,
    JobOwnerName = 68,
    NonGuiSettings = 81,  ///< Settings without a control.
    Capabilities = 82,    ///< The items that answer the rules' questions about the driver data.
    FineAdjustBlack = 110,
    PaperType = 111,
    FineAdjustCyan = 115,
    FineAdjustMagenta = 116,
    FineAdjustYellow = 117,
    InputTray = 127,
    PageRotateDetail = 134,
    AutoEject = 135,
    PosterDetails = 137,
    DyrkJobOperation = 138,
    CreaseDetails = 139,
    BookletCover = 153,
    SaddleFoldMicroAdjust = 154,
    WizardBooklet = 155,
    WizardBookletPaperSource = 156,
    WizardPaperSize = 158,
    WizardBookletOthers = 159,
    WizardStaple = 160,
    WizardHandout = 162,
    WizardHandoutPaperSource = 163,
    QualityMode = 164,
    ColorDetailsClarvex = 202,
    FoldDetails = 203,
    FinishingAdjust = 218,
    TabPosition = 228,
};

}  // namespace velmo
