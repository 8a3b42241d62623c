#pragma once

// The Paper Source page. Each kind of page has a source, a paper type, and the name of a medium of the media library
// with the button that chooses it.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId PaperSourcePreview{8304};
constexpr ControlId PaperSelectionLabel{8376};
constexpr ControlId PaperSelection{8412};
constexpr ControlId PaperMethodLabel{8411};
constexpr ControlId PaperMethodFrame{24665};
constexpr ControlId SelectBySource{24631};
constexpr ControlId SelectByType{24632};
constexpr ControlId AllPagesSourceLabel{8410};
constexpr ControlId AllPagesSource{8384};
constexpr ControlId AllPagesTypeLabel{24639};
constexpr ControlId AllPagesType{24640};
constexpr ControlId AllPagesMediaName{24673};
constexpr ControlId AllPagesMediaButton{24686};
constexpr ControlId FirstPageSourceLabel{8385};
constexpr ControlId FirstPageSource{8386};
constexpr ControlId FirstPageTypeLabel{24641};
constexpr ControlId FirstPageType{24642};
constexpr ControlId FirstPageMediaName{24674};
constexpr ControlId FirstPageMediaButton{24687};
constexpr ControlId OtherPageSourceLabel{8387};
constexpr ControlId OtherPageSource{8388};
constexpr ControlId OtherPageTypeLabel{24643};
constexpr ControlId OtherPageType{24644};
constexpr ControlId OtherPageMediaName{24675};
constexpr ControlId OtherPageMediaButton{24688};
constexpr ControlId LastPageSourceLabel{8389};
constexpr ControlId LastPageSource{8390};
constexpr ControlId LastPageTypeLabel{24645};
constexpr ControlId LastPageType{24646};
constexpr ControlId LastPageMediaName{24676};
constexpr ControlId LastPageMediaButton{24689};
constexpr ControlId FirstPage2ndSourceLabel{8391};
constexpr ControlId FirstPage2ndSource{8392};
constexpr ControlId FirstPage2ndTypeLabel{24647};
constexpr ControlId FirstPage2ndType{24648};
constexpr ControlId FirstPage2ndMediaName{24677};
constexpr ControlId FirstPage2ndMediaButton{24690};
constexpr ControlId SecondPage2ndSourceLabel{8393};
constexpr ControlId SecondPage2ndSource{8394};
constexpr ControlId SecondPage2ndTypeLabel{24649};
constexpr ControlId SecondPage2ndType{24650};
constexpr ControlId SecondPage2ndMediaName{24678};
constexpr ControlId SecondPage2ndMediaButton{24691};
constexpr ControlId OtherPage2ndSourceLabel{8395};
constexpr ControlId OtherPage2ndSource{8396};
constexpr ControlId OtherPage2ndTypeLabel{24651};
constexpr ControlId OtherPage2ndType{24652};
constexpr ControlId OtherPage2ndMediaName{24679};
constexpr ControlId OtherPage2ndMediaButton{24692};
constexpr ControlId LastPage2ndSourceLabel{8397};
constexpr ControlId LastPage2ndSource{8398};
constexpr ControlId LastPage2ndTypeLabel{24653};
constexpr ControlId LastPage2ndType{24654};
constexpr ControlId LastPage2ndMediaName{24680};
constexpr ControlId LastPage2ndMediaButton{24693};
constexpr ControlId CoverPageSourceLabel{8404};
constexpr ControlId CoverPageSource{8405};
constexpr ControlId CoverPageTypeLabel{24655};
constexpr ControlId CoverPageType{24656};
constexpr ControlId CoverPageMediaName{24681};
constexpr ControlId CoverPageMediaButton{24694};
constexpr ControlId OtherPageCoverSourceLabel{8406};
constexpr ControlId OtherPageCoverSource{8407};
constexpr ControlId OtherPageCoverTypeLabel{24657};
constexpr ControlId OtherPageCoverType{24658};
constexpr ControlId OtherPageCoverMediaName{24682};
constexpr ControlId OtherPageCoverMediaButton{24695};
constexpr ControlId TextPaperSourceLabel{24667};
constexpr ControlId TextPaperSource{24668};
constexpr ControlId TextPaperTypeLabel{24669};
constexpr ControlId TextPaperType{24670};
constexpr ControlId TextPaperMediaName{24683};
constexpr ControlId TextPaperMediaButton{24696};
constexpr ControlId InterleafSourceLabel{8399};
constexpr ControlId InterleafSource{8400};
constexpr ControlId InterleafTypeLabel{24659};
constexpr ControlId InterleafType{24660};
constexpr ControlId InterleafMediaName{24684};
constexpr ControlId InterleafMediaButton{24697};
constexpr ControlId TransparencySourceLabel{24662};
constexpr ControlId TransparencySource{24661};
constexpr ControlId TransparencyTypeLabel{24663};
constexpr ControlId TransparencyMediaName{24685};
constexpr ControlId TransparencyMediaButton{24698};
constexpr ControlId InterleafPrint{8401};
constexpr ControlId ManualTwoSided{8413};
constexpr ControlId PaperTypeLabel{8414};
constexpr ControlId PaperType{8415};
constexpr ControlId DevicePictureButton{24576};
constexpr ControlId IndexPaperButton{24638};
constexpr ControlId InsertSheetsButton{24666};
constexpr ControlId PaperTypeButton{24813};
constexpr ControlId PaperSourceInfoButton{24932};
constexpr ControlId RestrictedInputTray{24936};
constexpr ControlId CoversButton{26935};
constexpr ControlId CarbonCopy{28134};
constexpr ControlId CarbonCopyDetail{28135};
constexpr ControlId SfpMediaLibraryButton{28141};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId SelectionAllPages{4478};
constexpr StringId SelectionFirstAndLast{4479};
constexpr StringId SelectionFirstSecondAndLast{4480};
constexpr StringId SelectionAddCover{4481};
constexpr StringId SelectionTransparency{4482};
constexpr StringId SelectionInsertSheets{15209};
constexpr StringId MediaUnknown{14005};
// The paper level and the state of a source, as the device reported them.
constexpr StringId PaperLevelPercent{13999};
constexpr StringId PaperLevelEmpty{14006};
constexpr StringId PaperLevelNotEmpty{14007};
constexpr StringId SourceEnabledOnDevice{25865};
constexpr StringId SourceDisabledOnDevice{25866};
constexpr StringId MediaPrinterDefault{17954};
constexpr StringId MediaAutomatic{23754};
constexpr StringId PrintOnInterleaf{23670};
constexpr StringId InterleafSheets{23671};
// The same, as the first devices named them.
constexpr StringId PrintOnSlipSheets{16341};
constexpr StringId SlipSheets{16342};
}  // namespace velmo::text

namespace velmo::icon {
constexpr IconId SelectionAllPages{6723};
constexpr IconId SelectionAllPagesDisabled{20485};
constexpr IconId SelectionFirstAndLast{6724};
constexpr IconId SelectionFirstAndLastDisabled{20486};
constexpr IconId SelectionFirstSecondAndLast{6725};
constexpr IconId SelectionFirstSecondAndLastDisabled{20487};
constexpr IconId SelectionTransparency{6726};
constexpr IconId SelectionTransparencyDisabled{20488};
constexpr IconId SelectionAddCover{6727};
constexpr IconId SelectionAddCoverDisabled{20489};
constexpr IconId SelectionInsertSheets{20484};
constexpr IconId SelectionInsertSheetsDisabled{20490};
}  // namespace velmo::icon
