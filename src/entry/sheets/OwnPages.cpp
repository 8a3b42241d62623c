#include "entry/sheets/OwnPages.h"

#include "context/DriverContext.h"
#include "context/window/PropertyPages.h"
#include "ids/Entry.h"

namespace velmo {
namespace {

constexpr PageTableRow kDocumentPages[] = {
    {DialogId::BasicSettings, text::BasicSettingsTitle},
    {DialogId::PageSetup, text::PageSetupTitle},
    {DialogId::Finishing, text::FinishingTitle},
    {DialogId::PaperSource, text::PaperSourceTitle},
    {DialogId::Quality, text::QualityTitle},
};
constexpr PageTableRow kWizardPage{DialogId::SimpleWizard, text::SimpleWizardTitle};
constexpr PageTableRow kDevicePage{DialogId::DeviceSettings, text::DeviceSettingsTitle};
constexpr PageTableRow kFavouritesPage{DialogId::FavouritesList};

bool OffersWizard(const DriverContext& context) {
    if (!context.has(FeatureId::SimpleWizard)) return false;
    if (context.settings().job.flags.has({JobFlag::DyrkSeparateLayouts, JobFlag::DyrkUnitedLayout})) return false;
    // Of the wizard's tasks only envelopes can do without page processing on the host.
    return context.deviceOptions().spoolMode() != SpoolMode::Disabled || context.has(FeatureId::EnvelopeWizard);
}

PageDefinition DefineOwnPage(const DriverContext& context, const PageTableRow& row) {
    // TODO(DialogRegistry): give the page its `layout` (SelectDialogTemplate) and `procedure` (FindDialogProcedure),
    // both chosen by `row.page` and the printer's default record. Without them it is left off the sheet.
    return {.title = row.title == StringId::None ? std::wstring() : context.text(row.title)};
}

}  // namespace

std::vector<PageTableRow> PdlBuildPageList(const DriverContext& context) {
    if (context.sheetMode() == SheetMode::Device) return {kDevicePage, kFavouritesPage};

    std::vector<PageTableRow> rows(std::begin(kDocumentPages), std::end(kDocumentPages));
    if (context.printer().isPseudo()) {
        // A customization tool has no Printer Properties, so it sets up the device on this sheet.
        rows.push_back(kDevicePage);
    } else if (OffersWizard(context)) {
        rows.push_back(kWizardPage);
    }
    return rows;
}

void BuildOwnPages(DriverContext& context, PropertyPages& pages) {
    for (const PageTableRow& row : PdlBuildPageList(context)) {
        const bool firstDevicePage = context.sheetMode() == SheetMode::Device && pages.empty();
        pages.Add(DefineOwnPage(context, row), firstDevicePage ? PageKind::FirstDevicePage : PageKind::HostPage);
    }
}

}  // namespace velmo
