#pragma once

#include <cstdint>
#include <memory>

#include "UI/DialogId.h"
#include "base/Windows.h"

namespace velmo {

class DriverContext;
struct WorkingSettingsRecord;
enum class PreviewPage : uint32_t;

/// The picture on a page that shows what the settings will print. It reports clicks to the page with `NotifyPage` and a
/// `PreviewChangeBlock`.
class PagePreview {
public:
    virtual ~PagePreview() = default;

    /// Follows the settings as they are now.
    virtual void Refresh() = 0;

    virtual void HideTip() = 0;

    /// True for the picture of the device, with its paper sources.
    virtual bool showsDevice() const { return false; }

    /// Makes that picture show, and a click in it choose, the source of these pages.
    virtual void Highlight(PreviewPage /*pages*/) {}

    /// For screens of 256 colours. True when the preview has realized a palette.
    virtual bool OnQueryNewPalette() { return false; }
    virtual void OnPaletteChanged(HWND /*changer*/) {}
};

/// The preview of `page`, drawn in `control`, which may be null. Null when the page has none.
std::unique_ptr<PagePreview> CreatePreviewForPage(HWND control, DriverContext& context, WorkingSettingsRecord& settings,
                                                  DialogId page);

}  // namespace velmo
