#include "context/window/PropertyPages.h"

#include <iterator>
#include <utility>

#include "context/DriverContext.h"
#include "context/window/ActivationContext.h"

namespace velmo {
namespace {

/// The pages keep nothing that the host must count or release, so each may be created whenever the host wants it.
UINT CALLBACK AcceptEveryPageMessage(HWND, UINT, PROPSHEETPAGEW*) {
    return 1;
}

}  // namespace

bool PropertyPages::Add(const PageDefinition& definition, PageKind kind, int heightReduction) {
    HMODULE module = context_.languageModule();
    auto layout = DialogTemplate::Load(module, definition.layout);
    if (!layout || definition.procedure == nullptr) return false;

    layout->ReduceHeight(heightReduction);
    layout->ApplyCommonControlsFontToTemplate();
    // The system's own pages share a sheet only with those of its host.
    const SheetMode sheet = kind == PageKind::OwnSheetPage ? SheetMode::Document : context_.sheetMode();
    const int extraHeight = layout->FitTemplateToMonitor(kind, sheet, screen_);
    const int fontHeight = screen_.FontHeight(*layout);
    const Page& page = pages_.emplace_back(std::move(*layout), definition.title,
                                           PageParameters{.context = context_,
                                                          .settings = settings_,
                                                          .dialog = definition.dialog,
                                                          .kind = kind,
                                                          .extraHeight = extraHeight,
                                                          .fontHeight = fontHeight});

    PropSheetPageRecord entry{};
    PROPSHEETPAGEW& record = entry.page;
    record.dwSize = sizeof(entry);
    record.dwFlags = PSP_DLGINDIRECT | PSP_HASHELP | PSP_USECALLBACK;
    record.pfnCallback = AcceptEveryPageMessage;
    record.hInstance = module;
    record.pResource = page.layout.get();
    record.pfnDlgProc = definition.procedure;
    record.lParam = reinterpret_cast<LPARAM>(&page.parameters);
    if (!page.title.empty()) {
        record.dwFlags |= PSP_USETITLE;
        record.pszTitle = page.title.c_str();
    }
    record.hActCtx = GetModuleActivationContext(module);
    if (record.hActCtx != nullptr) record.dwFlags |= PSP_USEFUSIONCONTEXT;
    records_.push_back(entry);
    return true;
}

void PropertyPages::SetHostPage(size_t index, HANDLE hostPage) {
    std::next(pages_.begin(), static_cast<ptrdiff_t>(index))->parameters.hostPage = hostPage;
}

INT_PTR PropertyPages::RunPropertySheet(HWND owner, const std::wstring& title, DWORD flags, size_t startPage) const {
    if (empty()) return -1;

    PROPSHEETHEADERW header{};
    header.dwSize = sizeof(header);
    header.dwFlags = PSH_PROPSHEETPAGE | flags;
    // The system's sheet disables only the window that it is given, and a page is a child of its sheet: the sheet
    // belongs to the top-level window, which then takes no input beside it.
    const HWND topLevelOwner = owner != nullptr ? GetAncestor(owner, GA_ROOT) : nullptr;
    const bool ownerWasEnabled = topLevelOwner != nullptr && IsWindowEnabled(topLevelOwner);
    header.hwndParent = topLevelOwner;
    header.hInstance = context_.languageModule();
    header.pszCaption = title.c_str();
    header.nPages = static_cast<UINT>(records_.size());
    header.nStartPage = startPage < records_.size() ? static_cast<UINT>(startPage) : 0;
    // The host steps from page to page by each one's size.
    header.ppsp = &records_.front().page;

    const ScopedActivation themed(header.hInstance);
    const INT_PTR result = PropertySheetW(&header);
    // As it ends, the system enables the owner again even when a window above it had disabled it.
    if (topLevelOwner != nullptr && !ownerWasEnabled) EnableWindow(topLevelOwner, FALSE);
    return result;
}

}  // namespace velmo
