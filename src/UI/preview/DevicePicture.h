#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UI/preview/PagePreview.h"
#include "core/PaperIds.h"

namespace velmo {

struct DeviceRecord;

/// One labelled area of the device picture.
struct DeviceArea {
    enum class Kind : uint8_t { Printer, Output, Finisher, Source, Part };

    Kind kind;
    RECT rect;
    std::wstring label;
    /// Of a source, the source; of a part, the source that its paper comes from.
    PaperSource source = PaperSource::None;
    /// Of a part only.
    std::optional<DevicePart> part;
    /// Of a part, the name of its source; empty where the printer has no such source.
    std::wstring sourceName;
};

/// Whether the printer has a finisher fitted: an output tray of one, or a finishing that only a finisher does.
bool HasFinisher(const DeviceRecord& device);

/// The parts that the paper selection of `settings` shows, in the order of the page's lists.
std::vector<DevicePart> PartsShown(const WorkingSettingsRecord& settings);

/// The areas of the picture of the context's printer, with the sources that `settings` chooses, laid out in `client`
/// for texts `lineHeight` pixels high. A printer seen from the front: its name, its output tray and its paper sources
/// from the top down, the finisher at its side, and below it one row for each part that the settings show.
std::vector<DeviceArea> LayOutDevicePicture(const DriverContext& context, const WorkingSettingsRecord& settings,
                                            const RECT& client, int lineHeight);

/// Paper Source's picture follows the page's focus; in the large preview a click or an arrow key picks a part, whose
/// list Paper Source then focuses.
enum class DevicePictureUse { Following, Picking };

/// The picture of the printer in `control`, its texts `fontHeight` pixels high: the height of its dialog's font, as the
/// dialog's opening measured it. With 0 the picture measures the font itself, once.
std::unique_ptr<PagePreview> CreateDevicePreview(HWND control, DriverContext& context, WorkingSettingsRecord& settings,
                                                 DevicePictureUse use, int fontHeight);

}  // namespace velmo
