/*
 * Passes a sheet's pages to the system's host through its callback: the driver's own first, then
 * the add-ins', each copied into a record of the driver's form that can take a fallback activation
 * context.
 */
#include "entry/sheets/HostedSheet.h"

#include <span>
#include <utility>

#include "entry/sheets/OwnPages.h"

namespace velmo {
namespace {

HANDLE AddToHost(const PROPSHEETUI_INFO& host, const PropSheetPageRecord& page) {
    return reinterpret_cast<HANDLE>(
        host.pfnComPropSheet(host.hComPropSheet, CPSFUNC_ADD_PROPSHEETPAGEW, reinterpret_cast<LPARAM>(&page.page), 0));
}

}  // namespace

// The pages are built from the member, since the parameter has been emptied by then; this relies
// on `context_` being declared before `pages_`.
HostedSheet::HostedSheet(std::unique_ptr<DriverContext> context)
    : context_(std::move(context)), pages_(*context_, context_->settings()) {}

bool HostedSheet::AddPages(const PROPSHEETUI_INFO& host, AddinPageBlocks addinPages) {
    BuildOwnPages(*context_, pages_);
    if (pages_.empty()) return false;

    const auto own = pages_.records();
    for (size_t index = 0; index < own.size(); ++index) pages_.SetHostPage(index, AddToHost(host, own[index]));

    addinPages_ = std::move(addinPages);
    for (const auto& owner : addinPages_) {
        const AddinPageBlock* block = owner.get();
        if (block == nullptr) continue;
        for (const PropSheetPageRecord& entry : std::span(block->entries, block->pageCount)) {
            AddToHost(host, AdoptAddinPage(entry.page, block->pageSize, own.front().page.hActCtx));
        }
    }
    return true;
}

PropSheetPageRecord AdoptAddinPage(const PROPSHEETPAGEW& page, uint32_t pageSize, HANDLE fallback) {
    PropSheetPageRecord record{};
    PROPSHEETPAGEW& adopted = record.page;
    // The fields from pszHeaderTitle on stay zero unless they are set below.
    CopyBytes(WritableBytesOf(adopted), BytesOf(page).first(offsetof(PROPSHEETPAGEW, pszHeaderTitle)));
    adopted.dwSize = sizeof(record);
    // A block whose pages end before or within hActCtx has no such field to read.
    if (pageSize < offsetof(PROPSHEETPAGEW, hActCtx) + sizeof(page.hActCtx)) return record;

    adopted.hActCtx = NullIfInvalid(page.hActCtx);
    if (adopted.hActCtx == nullptr) {
        adopted.hActCtx = fallback;
        // The flag follows the handle: it is set again only when there is a fallback to use.
        adopted.dwFlags &= ~PSP_USEFUSIONCONTEXT;
        if (fallback != nullptr) adopted.dwFlags |= PSP_USEFUSIONCONTEXT;
    }
    return record;
}

}  // namespace velmo
