#pragma once

#include <list>
#include <span>
#include <string>
#include <vector>

#include "base/PropertySheetPage.h"
#include "base/ResourceIds.h"
#include "base/Windows.h"
#include "context/PageParameters.h"
#include "context/window/DialogTemplate.h"

namespace velmo {

/// What a dialog, or a page of a property sheet, is made from.
struct PageDefinition {
    DialogId dialog{};
    TemplateId layout = TemplateId::None;
    DLGPROC procedure = nullptr;
    /// On a page's tab. Empty for the template's own caption.
    std::wstring title;
};

/// The driver's pages of one property sheet, with all that their page structures point to. It must outlive the sheet.
class PropertyPages {
public:
    /// The pages will edit `settings`.
    PropertyPages(DriverContext& context, WorkingSettingsRecord& settings) : context_(context), settings_(settings) {}
    PropertyPages(const PropertyPages&) = delete;
    PropertyPages& operator=(const PropertyPages&) = delete;

    /// Adds a page, `heightReduction` dialog units shorter than its template, in the sheet's font and fitted to the
    /// screen. False, with nothing added, for a page that lacks its template or its procedure.
    bool Add(const PageDefinition& definition, PageKind kind, int heightReduction = 0);

    /// For the system. `lParam` of each points to its `PageParameters`.
    std::span<const PropSheetPageRecord> records() const { return records_; }
    bool empty() const { return records_.empty(); }

    /// Notes the handle by which the system's property-sheet host knows the page at `index`.
    void SetHostPage(size_t index, HANDLE hostPage);

    /// Shows the pages as a modal sheet with the PSH_ bits `flags`, owned by the top-level window of `owner`, which is
    /// disabled while it shows and left as it was. The answer is that of `PropertySheetW`: positive when confirmed, 0
    /// when cancelled, and -1 when the sheet cannot be shown.
    INT_PTR RunPropertySheet(HWND owner, const std::wstring& title, DWORD flags, size_t startPage = 0) const;

private:
    struct Page {
        DialogTemplate layout;
        std::wstring title;
        PageParameters parameters;
    };

    DriverContext& context_;
    WorkingSettingsRecord& settings_;
    std::list<Page> pages_;
    std::vector<PropSheetPageRecord> records_;
    /// Measured for the first page, for all of them.
    ScreenRoom screen_;
};

}  // namespace velmo
