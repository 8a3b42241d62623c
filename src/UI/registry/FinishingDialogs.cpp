/*
 * Describes the finishing dialogs to the registry: the class that runs a dialog, its usual layout
 * and its help. Where the look depends on the device or on the current settings, the row also
 * names a table that pairs other layouts with conditions on the DriverContext. The conditions are
 * lambdas without captures, so the tables are compile-time constants and nothing is decided until
 * a context is passed in.
 */
#include "ids/FinishingDialogs.h"
#include "UI/dialogs/finishing/BookletCoverProc.h"
#include "UI/dialogs/finishing/BookletProcs.h"
#include "UI/dialogs/finishing/FinishingAdjustProc.h"
#include "UI/dialogs/finishing/FinishingBindingProc.h"
#include "UI/dialogs/finishing/FinishingCheckProcs.h"
#include "UI/dialogs/finishing/FinishingDetailsSetProc.h"
#include "UI/dialogs/finishing/FoldDetailsProc.h"
#include "UI/dialogs/finishing/SaddleFoldWidthProc.h"
#include "UI/dialogs/finishing/StapleProc.h"
#include "UI/dialogs/layout/JobDetailProcs.h"
#include "UI/dialogs/paper/CoverAndTabProcs.h"
#include "UI/registry/DialogRows.h"

namespace velmo {
namespace {

// Reads the fold from the current settings, not from what the device can do, so the answer follows
// the selection at the moment of asking.
bool HasFold(const DriverContext& context, FinisherFlag fold) {
    return context.settings().pdl.finishing.finisher.has(fold);
}

// A device with both the process and the press meets both conditions. The narrower entry has to
// stay first for a lookup that takes the first match.
constexpr TemplateVariant kBookletOptionsVariants[] = {
    {layout::BookletOptionsWithPress, ONLY_IF(context.has(FeatureId::BookletPrintProcess) && HasSaddlePress(context))},
    {layout::BookletOptionsWithProcess, ONLY_IF(context.has(FeatureId::BookletPrintProcess))},
};

// The entries overlap and run from narrow to broad. An SFP device that has SelectPaperType but not
// SfpMediaLibrary meets the second and the fourth entry, and the order puts the SFP layout ahead.
// The later conditions do not exclude SFP devices themselves.
constexpr TemplateVariant kBookletCoverVariants[] = {
    {layout::BookletCoverSfpWithLibrary, ONLY_IF(context.device().isSfp() && context.has(FeatureId::SfpMediaLibrary))},
    {layout::BookletCoverSfp, ONLY_IF(context.device().isSfp())},
    {layout::BookletCoverByTypeWithLibrary,
     ONLY_IF(context.has(FeatureId::SelectPaperType) && context.has(FeatureId::MfpMediaLibrary))},
    {layout::BookletCoverByType, ONLY_IF(context.has(FeatureId::SelectPaperType))},
    {layout::BookletCoverWithLibrary, ONLY_IF(context.has(FeatureId::MfpMediaLibrary))},
    {layout::BookletCoverFirstCategory, ONLY_IF(context.device().category == DeviceCategory{1})},
};

constexpr TemplateVariant kMixedPaperVariants[] = {
    {layout::MixedPaperSameSize, ONLY_IF(context.device().enabled.has(FlagId::MixedPaper) &&
                                         context.settings().pdl.finishing.mixedPaper.kind == MixedPaperKind::SameSize)},
};

// CFold is an output flag while the other folds are finisher flags, hence the direct test in the
// first entry. A double parallel fold shares the C-fold layout. The adjustable saddle C-fold must
// precede the plain one, whose condition it meets too.
constexpr TemplateVariant kFoldDetailsVariants[] = {
    {layout::FoldDetailsCFold, ONLY_IF(context.settings().pdl.finishing.output.has(OutputFlag::CFold))},
    {layout::FoldDetailsAccordion, ONLY_IF(HasFold(context, FinisherFlag::AccordionFold))},
    {layout::FoldDetailsHalf, ONLY_IF(HasFold(context, FinisherFlag::HalfFold))},
    {layout::FoldDetailsCFold, ONLY_IF(HasFold(context, FinisherFlag::DoubleParallelFold))},
    {layout::FoldDetailsSaddle, ONLY_IF(HasFold(context, FinisherFlag::SaddleFold))},
    {layout::FoldDetailsSaddleCAdjustable,
     ONLY_IF(HasFold(context, FinisherFlag::SaddleCFold) && context.has(FeatureId::SaddleCFoldMicroAdjust))},
    {layout::FoldDetailsSaddleC, ONLY_IF(HasFold(context, FinisherFlag::SaddleCFold))},
};

// Both conditions are negative. A device with StackDetail and CopyForStack meets neither and keeps
// the row's AutoEject layout; a device with neither feature meets both, and the count-only layout
// stands first.
constexpr TemplateVariant kAutoEjectVariants[] = {
    {layout::AutoEjectCountOnly, ONLY_IF(!context.has(FeatureId::StackDetail))},
    {layout::AutoEjectTimingOnly, ONLY_IF(!context.has(FeatureId::CopyForStack))},
};

constexpr TemplateVariant kDrawingShiftVariants[] = {
    {layout::DrawingShiftSfp, ONLY_IF(!context.device().isMfp())},
};

// CmSvProc runs the Banner, PageRotateDetail and StartBin rows, so a change to that class reaches
// all three.
constexpr DialogRow kRows[] = {
    {DialogId::BookletOptions, Page<BookletOptionsProc>, layout::BookletOptions, text::FinishingHelp,
     kBookletOptionsVariants},
    {DialogId::BookletCover, Page<BookletCoverProc>, layout::BookletCover, text::FinishingHelp, kBookletCoverVariants},
    {DialogId::CreaseDetails, Page<PCCreaseDetailsProc>, layout::CreaseDetails, text::FinishingDetailsHelp},
    {DialogId::Gutter, Page<GutterProc>, layout::Gutter, text::FinishingHelp},
    {DialogId::Staple, Page<StapleProc>, layout::Staple, text::FinishingHelp},
    {DialogId::MixedPaper, Page<MixPaperSettingProc>, layout::MixedPaper, text::FinishingHelp, kMixedPaperVariants},
    {DialogId::FinishingAdjust, Page<FinishingAdjustProc>, layout::FinishingAdjust, text::FinishingHelp},
    {DialogId::FoldDetails, Page<CFoldDetailsProc>, layout::FoldDetails, text::FinishingHelp, kFoldDetailsVariants},
    {DialogId::SaddleFoldMicroAdjust, Page<PCSaddleCfoldMicroAdjustProc>, layout::SaddleFoldMicroAdjust,
     text::FinishingDetailsHelp},
    {DialogId::FinishingBinding, Page<FinishingBindingProc>, layout::FinishingBinding, text::FinishingHelp},
    {DialogId::AutoEject, Page<FinishingAutoEjectProc>, layout::AutoEject, text::FinishingHelp, kAutoEjectVariants},
    {DialogId::FinishingDetails, Page<FinishingDetailsSetProc>, layout::FinishingDetails, text::FinishingHelp},
    {DialogId::Banner, Page<CmSvProc>, layout::Banner, text::FinishingHelp},
    {DialogId::Numbering, Page<FinishingNumberingProc>, layout::Numbering, text::FinishingHelp},
    {DialogId::DrawingShift, Page<FinishingDrawingShiftProc>, layout::DrawingShift, text::FinishingHelp,
     kDrawingShiftVariants},
    {DialogId::PageRotateDetail, Page<CmSvProc>, layout::PageRotateDetail, text::FinishingHelp},
    {DialogId::DocumentName, Page<PCDocNameSettingProc>, layout::DocumentName, text::FinishingDetailsHelp},
    // The start bin has no layout of its own: a page that opens it supplies one.
    {DialogId::StartBin, Page<CmSvProc>, TemplateId::None, text::FinishingHelp},
};

}  // namespace

std::span<const DialogRow> GetFinishingDialogRows() {
    return kRows;
}

}  // namespace velmo
