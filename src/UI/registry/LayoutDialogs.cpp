/*
 * Holds the registry rows of the page layout dialogs, joining an id to a class, a layout and its
 * help, with no variants.
 */
#include "UI/dialogs/layout/FormatSettingsProc.h"
#include "UI/dialogs/layout/LayoutOptionsProc.h"
#include "UI/dialogs/layout/OverlayProc.h"
#include "UI/dialogs/layout/PCPosterDetailsProc.h"
#include "UI/dialogs/layout/SelectLanguageProc.h"
#include "UI/dialogs/layout/UserDefinedPaperExProc.h"
#include "UI/dialogs/layout/WaterMarkProc.h"
#include "UI/registry/DialogRows.h"

namespace velmo {
namespace {

// Page<Class> is stored as a function, so listing a dialog here constructs nothing; the object is
// made when that function is called with a PageCreation.
constexpr DialogRow kRows[] = {
    {DialogId::UserDefinedPaper, Page<UserDefinedPaperExProc>, layout::UserDefinedPaper, text::PageSetupHelp},
    {DialogId::LayoutOptions, Page<LayoutOptionsProc>, layout::LayoutOptions, text::PageSetupHelp},
    {DialogId::Overlay, Page<OverlayProc>, layout::Overlay, text::PageSetupHelp},
    {DialogId::Watermark, Page<WaterMarkProc>, layout::Watermark, text::PageSetupHelp},
    {DialogId::FormatSettings, Page<FormatSettingsProc>, layout::FormatSettings, text::PageSetupHelp},
    {DialogId::PosterDetails, Page<PCPosterDetailsProc>, layout::PosterDetails, text::PageDetailsHelp},
    {DialogId::SelectLanguage, Page<SelectLanguageProc>, layout::SelectLanguage, text::SharedControlsHelp},
};

}  // namespace

std::span<const DialogRow> GetLayoutDialogRows() {
    // The array has static storage, so the span stays valid for as long as the program runs.
    return kRows;
}

}  // namespace velmo
