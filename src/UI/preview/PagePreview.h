#pragma once

#include <cstdint>
#include <memory>

#include "UI/DialogId.h"
#include "base/ResourceIds.h"
#include "base/Windows.h"

namespace velmo {

class DriverContext;
struct WorkingSettingsRecord;

/// The parts of the device picture that stand for the pages of a job, each shown with the source that its paper comes
/// from. The numbers are those by which the pages name the parts.
enum class DevicePart : uint8_t {
    OtherPages = 7,
    FirstPage = 8,
    SecondPage = 9,
    LastPage = 10,
    Cover = 11,
    Interleaf = 12,
    Transparency = 13,
    TextPages = 14,
};

/// The help topic by which the context's shared data names a part: the first, second and last pages, the cover, the
/// interleaf sheets and the transparencies have one each. Every other topic, `StringId::None` too, is the other pages.
StringId TopicOfPart(DevicePart part);
DevicePart PartOfTopic(StringId topic);

/// The picture on a page that shows what the settings will print. It reports clicks to the page with `NotifyPage` and a
/// `PreviewChangeBlock`.
class PagePreview {
public:
    virtual ~PagePreview() = default;

    /// Follows the settings as they are now.
    virtual void Refresh() = 0;

    virtual void HideTip() = 0;

    /// True while it shows the picture of the device, with its paper sources and its output.
    virtual bool showsDevice() const { return false; }

    /// Marks `part` in the device picture. The larger picture opens on the part marked last.
    virtual void Highlight(DevicePart /*part*/) {}

    /// The width in pixels that the picture needs to show all its texts; 0 when any width will do.
    virtual int neededWidth() const { return 0; }

    /// For screens of 256 colours. True when the preview has realized a palette.
    virtual bool OnQueryNewPalette() { return false; }
    virtual void OnPaletteChanged(HWND /*changer*/) {}
};

/// The preview of `page`, drawn in `control`, which may be null. Null when the page has none. `fontHeight` is the
/// height in pixels of the page's font as its opening measured it, 0 where it measured none.
std::unique_ptr<PagePreview> CreatePreviewForPage(HWND control, DriverContext& context, WorkingSettingsRecord& settings,
                                                  DialogId page, int fontHeight);

}  // namespace velmo
