#include "UI/preview/PagePreview.h"

namespace velmo {

std::unique_ptr<PagePreview> CreatePreviewForPage(HWND /*control*/, DriverContext& /*context*/,
                                                  WorkingSettingsRecord& /*settings*/, DialogId /*page*/) {
    // TODO(PagePreview): make the preview of the page.
    return nullptr;
}

}  // namespace velmo
