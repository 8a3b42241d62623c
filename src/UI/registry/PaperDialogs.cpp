/*
 * Lists the dialogs about paper for the registry: inserted sheets, covers, tabs, paper types,
 * media libraries and source information. Two rows add a layout variant, chosen by a single device
 * feature.
 */
#include "UI/dialogs/layout/JobDetailProcs.h"
#include "UI/dialogs/paper/CoverAndTabProcs.h"
#include "UI/dialogs/paper/InsertingSheetProc.h"
#include "UI/dialogs/paper/MediaLibraryProcs.h"
#include "UI/dialogs/paper/PaperSourceInfoProc.h"
#include "UI/registry/DialogRows.h"

namespace velmo {
namespace {

constexpr TemplateVariant kInsertingSheetVariants[] = {
    {layout::InsertingSheetWithLibrary, ONLY_IF(context.has(FeatureId::MfpMediaLibrary))},
};

// This table is attached to PaperSourceInfo alone. A restricted input tray leaves the layout of
// EnvelopeSourceInfo as it is, although the same class runs both.
constexpr TemplateVariant kPaperSourceInfoVariants[] = {
    {layout::PaperSourceInfoRestricted, ONLY_IF(context.has(FeatureId::RestrictedInputTray))},
};

// The three media library rows have a class and a layout each, so a change to one does not carry
// over to the others. PCPaperSourceInfoProc is constructed alike for its two rows and gets nothing
// but the PageCreation to tell them apart.
constexpr DialogRow kRows[] = {
    {DialogId::InsertingSheet, Page<InsertingSheetProc>, layout::InsertingSheet, text::PaperSourceHelp,
     kInsertingSheetVariants},
    {DialogId::FrontAndBackCover, Page<FrontAndBackCoverProc>, layout::FrontAndBackCover, text::PaperSourceHelp},
    {DialogId::TabPaperDetails, Page<TabPaperDetailsProc>, layout::TabPaperDetails, text::PaperSourceHelp},
    {DialogId::TabPosition, Page<TABPositionProc>, layout::TabPosition, text::PaperSourceHelp},
    {DialogId::PaperType, Page<PaperTypeProc>, layout::PaperType, text::PaperSourceHelp},
    {DialogId::MediaLibrary, Page<MediaLibrarySettingsProc>, layout::MediaLibrary, text::PaperSourceHelp},
    {DialogId::SfpMediaLibrary, Page<SFPMediaLibraryProc>, layout::SfpMediaLibrary, text::PaperSourceHelp},
    {DialogId::EnvelopeMediaLibrary, Page<PCMediaLibrarySettingsProc>, layout::EnvelopeMediaLibrary,
     text::PageDetailsHelp},
    {DialogId::PaperSourceInfo, Page<PCPaperSourceInfoProc>, layout::PaperSourceInfo, text::PaperSourceDetailsHelp,
     kPaperSourceInfoVariants},
    {DialogId::EnvelopeSourceInfo, Page<PCPaperSourceInfoProc>, layout::EnvelopeSourceInfo, text::PageDetailsHelp},
    {DialogId::CarbonCopy, Page<PCCarbonCopyProc>, layout::CarbonCopy, text::PaperSourceDetailsHelp},
};

}  // namespace

std::span<const DialogRow> GetPaperDialogRows() {
    return kRows;
}

}  // namespace velmo
