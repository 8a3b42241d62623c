/*
 * Decides which pages make up a sheet and opens it as one dialog. GetSheetEntry maps a sheet id to
 * a title and an ordered list of dialog ids, with helpers for the sheets whose pages depend on the
 * device. RunRegisteredSheet then turns those ids into page definitions through the dialog
 * registry and runs the result.
 */
#include <algorithm>

#include "UI/favourites/PDLCmBsProc.h"
#include "UI/registry/DialogRegistry.h"
#include "base/Trace.h"
#include "context/DriverContext.h"
#include "ids/PageFramework.h"

namespace velmo {
namespace {

using enum DialogId;

// ColorMatching is left out for SpecialMonochrome and for MonoQualityRefine. A mono device with
// neither feature has the grey title but still both pages.
SheetEntry GetColorSettingsSheet(const DriverContext& context) {
    const bool special = context.has(FeatureId::SpecialMonochrome);
    SheetEntry sheet{context.device().isColor() && !special ? text::ColorSettingsTitle : text::GraySettingsTitle,
                     {DialogId::ColorAdjustment}};
    if (!special && !context.has(FeatureId::MonoQualityRefine)) sheet.pages.push_back(ColorMatching);
    return sheet;
}

// The cover page is added for a device category other than Default, provided PaperSourceNs is
// absent.
SheetEntry GetBookletSheet(const DriverContext& context) {
    SheetEntry sheet{text::BookletTitle, {BookletOptions}};
    if (context.device().category != DeviceCategory::Default && !context.has(FeatureId::PaperSourceNs)) {
        sheet.pages.push_back(BookletCover);
    }
    return sheet;
}

SheetEntry GetEditFavouriteSheet(const DriverContext& context) {
    SheetEntry sheet{text::EditFavouriteTitle,
                     {FavouriteAttributes, PageSetup, DialogId::Finishing, DialogId::PaperSource, Quality}};
    // Added last, so the five pages before it keep their positions whether or not the wizard is
    // allowed.
    if (IsWizardPageAllowed(context)) sheet.pages.push_back(SimpleWizard);
    return sheet;
}

}  // namespace

// Needs the feature, a real printer and no Dyrk layout flags in the job before spooling is looked
// at. With spooling disabled, EnvelopeWizard alone still lets the page in.
bool IsWizardPageAllowed(const DriverContext& context) {
    if (!context.has(FeatureId::SimpleWizard) || context.printer().isPseudo()) return false;
    if (context.settings().job.flags.has({JobFlag::DyrkSeparateLayouts, JobFlag::DyrkUnitedLayout})) return false;
    // Of the wizard's tasks only envelopes can do without page processing on the host.
    return context.deviceOptions().spoolMode() != SpoolMode::Disabled || context.has(FeatureId::EnvelopeWizard);
}

std::optional<SheetEntry> GetSheetEntry(const DriverContext& context, SheetId id) {
    switch (id) {
    case SheetId::ViewSettings:
        return SheetEntry{text::ViewSettingsTitle,
                          {ViewPageSetup, ViewFinishing, ViewPaperSource, ViewQuality, ViewDeviceSettings}};
    case SheetId::ViewFavourite:
        return SheetEntry{
            text::ViewSettingsTitle,
            {ViewFavouritePageSetup, ViewFavouriteFinishing, ViewFavouritePaperSource, ViewFavouriteQuality}};
    case SheetId::PageOptions: return SheetEntry{text::PageOptionsTitle, {LayoutOptions, DialogId::Overlay}};
    case SheetId::ColorSettings: return GetColorSettingsSheet(context);
    case SheetId::Fonts: return SheetEntry{text::FontsTitle, {FontSubstitutions, OptionFonts}};
    case SheetId::Clarvex: return SheetEntry{text::ClarvexTitle, {ClarvexSet}};
    case SheetId::EditFavourite: return GetEditFavouriteSheet(context);
    case SheetId::DeviceProperties:
        return SheetEntry{text::DevicePropertiesTitle,
                          {DeviceProperties1, DeviceProperties2, DeviceProperties3, DeviceProperties4,
                           DeviceProperties5, DeviceProperties6}};
    case SheetId::Favourites: return SheetEntry{text::EditFavouriteTitle, {FavouritesList}};
    case SheetId::ColorDensity:
        return SheetEntry{text::DensityTitle, {FineAdjustCyan, FineAdjustMagenta, FineAdjustYellow, FineAdjustBlack}};
    case SheetId::MonoDensity: return SheetEntry{text::DensityTitle, {FineAdjustBlack}};
    case SheetId::Booklet: return GetBookletSheet(context);
    }
    // Reached by an id without a case above, which callers must treat as no sheet.
    return std::nullopt;
}

SettingsDialogResult RunRegisteredSheet(DriverContext& context, HWND owner, SheetId id, size_t startPage) {
    TraceScope trace;
    const auto sheet = GetSheetEntry(context, id);
    // An id without a sheet opens nothing and returns a default result.
    if (!sheet) return {};

    // Page order follows the sheet's list, which is also what startPage refers to.
    std::vector<PageDefinition> pages;
    for (const DialogId page : sheet->pages) pages.push_back(GetDialogEntry(context, page));
    return RunSettingsDialogWithItems(
        context, owner,
        {.title = sheet->title,
         .pages = pages,
         .startPage = startPage,
         // The main pages have no use for their favourites strip while a favourite is being edited.
         .heightReduction = id == SheetId::EditFavourite ? PDLCmBsProc::kStripHeight : 0});
}

}  // namespace velmo
