#pragma once

// The dialog templates. One with a suffix is a variant, which the dialog registry chooses for some devices.

#include "base/ResourceIds.h"

namespace velmo::layout {
// The pages of the two sheets, and the small dialogs of their shared controls
constexpr TemplateId BasicSettings{23002};
constexpr TemplateId PageSetup{12289};
constexpr TemplateId Finishing{12467};
constexpr TemplateId PaperSource{12302};
constexpr TemplateId PaperSourceSfpWithLibrary{23111};
constexpr TemplateId PaperSourceSfp{12446};
constexpr TemplateId PaperSourceByTypeWithLibrary{23074};
constexpr TemplateId PaperSourceByTypeRestricted{23153};
constexpr TemplateId PaperSourceByType{23073};
constexpr TemplateId PaperSourceWithLibrary{23679};
constexpr TemplateId PaperSourceRestricted{23152};
constexpr TemplateId Quality{12305};
constexpr TemplateId QualityMonoCalibrated{12451};
constexpr TemplateId QualitySimpleColor{12447};
constexpr TemplateId DeviceSettings{12465};
constexpr TemplateId DyrkJobOperation{23095};
constexpr TemplateId About{12356};
constexpr TemplateId AboutWithLibraryVersion{12357};
constexpr TemplateId BookCoverWarning{31073};
constexpr TemplateId DevicePreview{12371};

// Favourites
constexpr TemplateId AddFavourite{4101};
constexpr TemplateId EditFavourites{4102};
constexpr TemplateId FavouritesList{4155};
constexpr TemplateId FavouriteAttributes{4123};

// Finishing
constexpr TemplateId BookletOptions{12332};
constexpr TemplateId BookletOptionsWithPress{23004};
constexpr TemplateId BookletOptionsWithProcess{16346};
constexpr TemplateId BookletCover{23122};
constexpr TemplateId BookletCoverSfpWithLibrary{23123};
constexpr TemplateId BookletCoverSfp{23124};
constexpr TemplateId BookletCoverByTypeWithLibrary{23119};
constexpr TemplateId BookletCoverByType{23120};
constexpr TemplateId BookletCoverWithLibrary{23121};
constexpr TemplateId BookletCoverFirstCategory{23126};
constexpr TemplateId CreaseDetails{23091};
constexpr TemplateId Gutter{23078};
constexpr TemplateId Staple{12337};
constexpr TemplateId MixedPaper{23105};
constexpr TemplateId MixedPaperSameSize{23106};
constexpr TemplateId FinishingAdjust{12338};
constexpr TemplateId FoldDetails{4131};
constexpr TemplateId FoldDetailsCFold{12408};
constexpr TemplateId FoldDetailsAccordion{12407};
constexpr TemplateId FoldDetailsHalf{12409};
constexpr TemplateId FoldDetailsSaddle{23094};
constexpr TemplateId FoldDetailsSaddleCAdjustable{23139};
constexpr TemplateId FoldDetailsSaddleC{25452};
constexpr TemplateId SaddleFoldMicroAdjust{23137};
constexpr TemplateId FinishingBinding{12397};
constexpr TemplateId AutoEject{23082};
constexpr TemplateId AutoEjectCountOnly{23084};
constexpr TemplateId AutoEjectTimingOnly{23083};
constexpr TemplateId FinishingDetails{4132};
constexpr TemplateId Banner{12398};
constexpr TemplateId Numbering{12399};
constexpr TemplateId DrawingShift{12400};
constexpr TemplateId DrawingShiftSfp{12401};
constexpr TemplateId PageRotateDetail{23077};
constexpr TemplateId DocumentName{23109};

// Paper sources, covers and paper types
constexpr TemplateId InsertingSheet{12363};
constexpr TemplateId InsertingSheetWithLibrary{23090};
constexpr TemplateId FrontAndBackCover{12367};
constexpr TemplateId TabPaperDetails{12369};
constexpr TemplateId TabPosition{12365};
constexpr TemplateId PaperType{12438};
constexpr TemplateId MediaLibrary{12372};
constexpr TemplateId SfpMediaLibrary{23112};
constexpr TemplateId EnvelopeMediaLibrary{23118};
constexpr TemplateId PaperSourceInfo{23108};
constexpr TemplateId PaperSourceInfoRestricted{23138};
constexpr TemplateId EnvelopeSourceInfo{23115};
constexpr TemplateId CarbonCopy{23104};

// What Page Setup opens
constexpr TemplateId UserDefinedPaper{4161};
constexpr TemplateId LayoutOptions{12512};
constexpr TemplateId Overlay{12390};
constexpr TemplateId Watermark{4137};
constexpr TemplateId FormatSettings{4148};
constexpr TemplateId PosterDetails{23093};
constexpr TemplateId SelectLanguage{4160};

// Quality and colour
constexpr TemplateId QualityMode{23151};
constexpr TemplateId QualityDetails{4143};
constexpr TemplateId ColorAdjustment{4141};
constexpr TemplateId ColorAdjustmentMono{4142};
constexpr TemplateId ColorMatching{12349};
constexpr TemplateId ColorMatchingMono{4157};
constexpr TemplateId ColorMatchingTrueCms{23064};
constexpr TemplateId ColorMatchingExternalController{23096};
constexpr TemplateId Trapping{12410};
constexpr TemplateId TrappingComplex{23033};
constexpr TemplateId ClarvexSet{12392};
constexpr TemplateId Threshold{12411};
constexpr TemplateId TonerDensity{12492};
constexpr TemplateId TonerDensityMono{12489};
constexpr TemplateId FineAdjustCyan{12493};
constexpr TemplateId FineAdjustMagenta{12494};
constexpr TemplateId FineAdjustYellow{12495};
constexpr TemplateId FineAdjustBlack{12488};

// What Device Settings opens
constexpr TemplateId PaperSourceSetup{12350};
constexpr TemplateId PaperSourceSetupRestricted{12533};
constexpr TemplateId FontSubstitutions{31061};
constexpr TemplateId OptionFonts{4121};
constexpr TemplateId DeviceFunction{12321};
constexpr TemplateId DeviceDetails{12375};
constexpr TemplateId PageSizeSettings{23036};
constexpr TemplateId OutputOptions{23043};
constexpr TemplateId InputTray{23044};
constexpr TemplateId DeviceProperties1{23037};
constexpr TemplateId DeviceProperties2{23038};
constexpr TemplateId DeviceProperties3{23039};
constexpr TemplateId DeviceProperties4{23040};
constexpr TemplateId DeviceProperties5{23041};
constexpr TemplateId DeviceProperties6{23042};
constexpr TemplateId TypeSelect{23045};
constexpr TemplateId TypeExport{23046};

// Names, PINs and accounts
constexpr TemplateId MailBoxSettings{12319};
constexpr TemplateId HoldQueue{12374};
constexpr TemplateId SecuredPrint{12498};
constexpr TemplateId DefaultSecuredPrint{12351};
constexpr TemplateId DefaultSecuredPrintWithoutPin{12505};
constexpr TemplateId SecuredPrintAtPrintTime{12352};
constexpr TemplateId AccountManagement{12353};
constexpr TemplateId AccountManagementByUser{23085};
constexpr TemplateId JobAccountAtPrintTime{12354};
constexpr TemplateId JobAccountAtPrintTimeByUser{23086};
constexpr TemplateId JobOwnerName{12373};
constexpr TemplateId JobOwnerNameWithoutSecuredPrint{12478};
constexpr TemplateId UserNameAtPrintTime{12419};
constexpr TemplateId TimedPrint{23100};

// The wizards
constexpr TemplateId SimpleWizard{23141};
constexpr TemplateId WizardBooklet{23144};
constexpr TemplateId WizardBookletPaperSource{23145};
constexpr TemplateId WizardBookletSummary{23146};
constexpr TemplateId WizardPaperSize{23150};
constexpr TemplateId WizardBookletOthers{23142};
constexpr TemplateId WizardBookletOthersWithPress{23143};
constexpr TemplateId WizardHandout{23147};
constexpr TemplateId WizardHandoutPaperSource{23148};
constexpr TemplateId WizardHandoutSummary{23149};
constexpr TemplateId WizardEnvelope{23114};
constexpr TemplateId WizardEnvelopeSource{23116};
constexpr TemplateId WizardEnvelopeSummary{23140};
constexpr TemplateId WizardEnvelopeFlap{23117};

// The settings report: as one dialog, and as a page for each topic
constexpr TemplateId ViewSettingsPage{4103};
constexpr TemplateId ViewSettings{4158};
}  // namespace velmo::layout
