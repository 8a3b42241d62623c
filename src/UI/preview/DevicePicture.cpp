/*
 * Lays out and draws a picture of the printer with its trays, and below it a row for each part of
 * the job with the paper source it uses. LayOutDevicePicture turns the device and the settings
 * into a list of labelled areas, and DevicePreview paints that list and finds the part under the
 * pointer in it. The parts come from one table keyed by the paper selection, which also sets their
 * order for the arrow keys. A picked part is passed on through the shared PCPdlData, as a topic
 * and a flag.
 */
#include "UI/preview/DevicePicture.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "UI/preview/PictureControl.h"
#include "UI/viewsettings/ReportValueNames.h"
#include "base/CrashGuard.h"
#include "base/Handles.h"
#include "base/Placeholders.h"
#include "context/DriverContext.h"
#include "context/PCPdlData.h"
#include "context/PDLUserData.h"
#include "device/output/OutputTrays.h"
#include "device/source/PaperSourceInfoList.h"
#include "ids/DevicePicture.h"
#include "ids/PreviewTips.h"

namespace velmo {
namespace {

using namespace picture;
using Kind = DeviceArea::Kind;
using enum DevicePart;

struct PartTopic {
    DevicePart part;
    StringId topic;
};

// The topics are those of the pages, which the parts share.
constexpr PartTopic kPartTopics[] = {
    {FirstPage, StringId{25625}}, {SecondPage, StringId{25626}},   {LastPage, StringId{25628}},
    {Cover, StringId{25629}},     {Transparency, StringId{25631}}, {Interleaf, StringId{25632}},
};

/// A part that a paper selection shows, with its label there.
struct ShownPart {
    PaperSelection selection;
    DevicePart part;
    StringId label;
};

// The order within a selection is the order of the rows on screen and of the arrow keys. A
// selection without an entry shows no parts.
constexpr ShownPart kShownParts[] = {
    {PaperSelection::AllPages, OtherPages, text::PictureAllPages},
    {PaperSelection::FirstAndLast, FirstPage, text::PictureFirstPage},
    {PaperSelection::FirstAndLast, OtherPages, text::PictureOtherPages},
    {PaperSelection::FirstAndLast, LastPage, text::PictureLastPage},
    {PaperSelection::FirstSecondAndLast, FirstPage, text::PictureFirstPage},
    {PaperSelection::FirstSecondAndLast, SecondPage, text::PictureSecondPage},
    {PaperSelection::FirstSecondAndLast, OtherPages, text::PictureOtherPages},
    {PaperSelection::FirstSecondAndLast, LastPage, text::PictureLastPage},
    {PaperSelection::Transparency, Transparency, text::PictureTransparencies},
    {PaperSelection::Transparency, Interleaf, text::PictureInterleaf},
    {PaperSelection::AddCover, Cover, text::PictureCover},
    {PaperSelection::AddCover, OtherPages, text::PictureOtherPages},
    {PaperSelection::InsertSheets, TextPages, text::PictureTextPages},
};

// One of these trays is enough for HasFinisher, even if the device lists no finishing.
constexpr Flags<OutputTrayBit> kFinisherTrays{OutputTrayBit::InnerFinisher,    OutputTrayBit::InnerFinisherUpper,
                                              OutputTrayBit::FinisherUpper,    OutputTrayBit::FinisherLower,
                                              OutputTrayBit::OldFinisherUpper, OutputTrayBit::OldFinisherLower};

// The pointers lead into the constant table above, so they stay valid for as long as the program
// runs.
std::vector<const ShownPart*> ShownPartsOf(const WorkingSettingsRecord& settings) {
    std::vector<const ShownPart*> parts;
    for (const ShownPart& shown : kShownParts) {
        if (shown.selection == settings.source.selection) parts.push_back(&shown);
    }
    return parts;
}

/// The other pages, and the text pages between inserted sheets, take the DEVMODE's own source.
PaperSource SourceOfPart(const WorkingSettingsRecord& settings, DevicePart part) {
    switch (part) {
    case FirstPage:
    case Cover: return settings.source.firstPage;
    case SecondPage: return settings.source.secondPage;
    case LastPage: return settings.source.lastPage;
    case Interleaf: return settings.source.interleafSource;
    case Transparency: return settings.source.filmSource;
    case OtherPages:
    case TextPages: break;
    }
    // dmDefaultSource is a signed short. Going through uint16_t keeps a high value from turning
    // negative: a stored -32767 is read as 32769.
    return static_cast<PaperSource>(static_cast<uint16_t>(settings.dm.dmDefaultSource));
}

/// The sources that are trays of the printer, not a way of choosing one.
std::vector<PaperSource> TraysOf(const DeviceRecord& device) {
    // Auto and ByPaperType are dropped, so a part that uses one of them has no tray in the picture
    // to mark.
    std::vector<PaperSource> trays = ListPaperSources(device);
    std::erase_if(trays,
                  [](PaperSource source) { return source == PaperSource::Auto || source == PaperSource::ByPaperType; });
    return trays;
}

/// The bypass and the envelope feeder stand out of the printer's side.
bool IsSideTray(PaperSource source) {
    return source == PaperSource::StackBypass || source == PaperSource::EnvelopeFeeder;
}

/// The spaces of the picture, which follow the height of its texts and so the screen's resolution.
struct Spacing {
    // The lower limits keep the spaces usable for a tiny or zero height. A line of 16 gives a pad
    // of 4, a gap of 2 and a row of 24.
    explicit Spacing(int lineHeight)
        : line(std::max(lineHeight, 1)), pad(std::max(2, line / 4)), gap(std::max(1, line / 6)), row(line + 2 * pad) {}

    int line;
    int pad;  // between an area's edge and its text
    int gap;  // between two rows
    int row;  // the height of a row with its text
};

// A right or bottom edge that would fall before its opposite is moved onto it, so the rectangle
// can be empty but never inverted.
RECT Rect(int left, int top, int right, int bottom) {
    return {left, top, std::max(left, right), std::max(top, bottom)};
}

}  // namespace

// OtherPages and TextPages are not in the table and give None.
StringId TopicOfPart(DevicePart part) {
    const auto found = std::ranges::find(kPartTopics, part, &PartTopic::part);
    return found == std::end(kPartTopics) ? StringId::None : found->topic;
}

// The way back is not exact: None, or a topic that is not in the table, becomes OtherPages, so
// TextPages does not survive a round trip.
DevicePart PartOfTopic(StringId topic) {
    const auto found = std::ranges::find(kPartTopics, topic, &PartTopic::topic);
    return found == std::end(kPartTopics) ? OtherPages : found->part;
}

bool HasFinisher(const DeviceRecord& device) {
    return !device.finishing.empty() || device.installedTrays.has(kFinisherTrays);
}

std::vector<DevicePart> PartsShown(const WorkingSettingsRecord& settings) {
    std::vector<DevicePart> parts;
    for (const ShownPart* shown : ShownPartsOf(settings)) parts.push_back(shown->part);
    return parts;
}

// Works from fixed needs to what is left: the part rows get their full height first, and the
// printer shares the rest among its rows. In the result the printer comes before the finisher and
// the trays, and as areas are painted in this order, the later ones lie on top of it.
std::vector<DeviceArea> LayOutDevicePicture(const DriverContext& context, const WorkingSettingsRecord& settings,
                                            const RECT& client, int lineHeight) {
    const Spacing space(lineHeight);
    const DeviceRecord& device = context.device();
    const std::vector<PaperSource> trays = TraysOf(device);
    const std::vector<const ShownPart*> parts = ShownPartsOf(settings);

    // The printer's rows: its name, its output tray and its trays. They shrink to fit a printer with many drawers.
    const RECT inner =
        Rect(client.left + space.pad, client.top + space.pad, client.right - space.pad, client.bottom - space.pad);
    const int partsHeight = static_cast<int>(parts.size()) * (space.row + space.gap);
    // The two extra rows are the printer's name and its output tray.
    const int rows = 2 + static_cast<int>(trays.size());
    const int roomForPrinter = inner.bottom - inner.top - partsHeight - 2 * space.pad;
    // A control of 300 by 400 with a line of 16, four trays and two parts leaves 392 - 52 - 8 =
    // 332 for the printer. Its six rows could take 324 / 6 = 54 each but are held to 26, so it is
    // 164 high and starts at 4 + 84 = 88. With 20 trays the step would shrink to 324 / 22 = 14.
    const int step = std::clamp((roomForPrinter - 2 * space.pad) / rows, 1, space.row + space.gap);
    const int printerHeight = rows * step + 2 * space.pad;
    // The whole stands in the middle of the control.
    const int top = inner.top + std::max(0, (roomForPrinter - printerHeight) / 2);

    const bool finisher = HasFinisher(device);
    // Kept free at the printer's right, so that a side tray can stand out by this much and still
    // end at the inner edge.
    const int sideReach = 2 * space.pad;
    const int finisherWidth = finisher ? (inner.right - inner.left) / 4 : 0;
    const RECT printer = Rect(inner.left + finisherWidth, top, inner.right - sideReach, top + printerHeight);

    std::vector<DeviceArea> areas;
    areas.push_back({.kind = Kind::Printer, .rect = printer, .label = context.text(text::PicturePrinter)});
    if (finisher) {
        // Beside the printer, its left edge on the printer's.
        areas.push_back({.kind = Kind::Finisher,
                         .rect = Rect(inner.left, printer.top + step, printer.left + 1, printer.bottom),
                         .label = context.text(text::PictureFinisher)});
    }
    // Row 0 belongs to the printer's name, so the output tray is row 1 and the trays start at row
    // 2. The gap is taken off the row's height, but at least one pixel remains.
    const auto rowAt = [&](int index, int right) {
        const int y = printer.top + space.pad + index * step;
        return Rect(printer.left + space.pad, y, right, y + std::max(1, step - space.gap));
    };
    areas.push_back({.kind = Kind::Output,
                     .rect = rowAt(1, printer.right - space.pad),
                     .label = context.text(text::PictureOutputTray)});
    for (size_t index = 0; index < trays.size(); ++index) {
        const PaperSource tray = trays[index];
        const int right = IsSideTray(tray) ? printer.right + sideReach : printer.right - space.pad;
        areas.push_back({.kind = Kind::Source,
                         .rect = rowAt(2 + static_cast<int>(index), right),
                         .label = context.text(PaperSourceName(device, tray)),
                         .source = tray});
    }

    // The part rows use the full width and a fixed height. They are the only areas with a part
    // set, which is how the drawing and the hit tests tell them from the rest.
    int y = printer.bottom + 2 * space.pad;
    for (const ShownPart* shown : parts) {
        const PaperSource source = SourceOfPart(settings, shown->part);
        areas.push_back({.kind = Kind::Part,
                         .rect = Rect(inner.left, y, inner.right, y + space.row),
                         .label = context.text(shown->label),
                         .source = source,
                         .part = shown->part,
                         .sourceName = GetReportSourceName(context, source)});
        y += space.row + space.gap;
    }
    return areas;
}

namespace {

/// Draws the picture, and in the large preview takes the part that a click or an arrow key picks.
class DevicePreview final : public PictureControl {
public:
    // A line height of zero or less means that the caller has none, and the font is measured
    // instead.
    DevicePreview(HWND control, DriverContext& context, WorkingSettingsRecord& settings, DevicePictureUse use,
                  int lineHeight)
        : PictureControl(control),
          context_(context),
          settings_(settings),
          use_(use),
          lineHeight_(lineHeight > 0 ? lineHeight : MeasureLineHeight(control)) {
        Refresh();
    }

    bool showsDevice() const override { return true; }

    // The shared topic is written even when the highlight does not come from a click. For
    // OtherPages and TextPages it is None, which PartOfTopic reads back as OtherPages.
    void Highlight(DevicePart part) override {
        highlighted_ = part;
        if (PCPdlData* shared = context_.userData().pdlData()) shared->pictureTopic = TopicOfPart(part);
        Refresh();
    }

    // Measures the part rows alone, since they hold two texts side by side. A label of 60 and a
    // source of 80 with a pad of 4 need 140 + 16 inside the row and 8 for the picture's margins,
    // 164 in all. Zero means that no parts are shown.
    int neededWidth() const override {
        const WindowDc screen(control());
        const TextSetUp text(screen.get(), control());
        const Spacing space(lineHeight_);
        int widest = 0;
        for (const DeviceArea& area : Layout()) {
            if (area.kind != Kind::Part) continue;
            widest = std::max(widest, text.WidthOf(area.label) + text.WidthOf(area.sourceName) + 4 * space.pad);
        }
        return widest == 0 ? 0 : widest + 2 * space.pad;
    }

private:
    /// The dialog's font, selected into a DC for as long as the object lives.
    struct TextSetUp {
        TextSetUp(HDC dc, HWND control) : dc(dc), selection(dc, FontOf(control)) {}

        // WM_GETFONT answers null when the dialog uses the system font, and the stock GUI font
        // stands in for it.
        static HGDIOBJ FontOf(HWND control) {
            const auto font = reinterpret_cast<HFONT>(SendMessageW(GetParent(control), WM_GETFONT, 0, 0));
            return font ? font : GetStockObject(DEFAULT_GUI_FONT);
        }

        int WidthOf(const std::wstring& text) const {
            SIZE size{};
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
            return size.cx;
        }

        HDC dc;
        ScopedSelection selection;
    };

    /// The height of the dialog's font on the screen, for a picture whose opening did not measure it.
    static int MeasureLineHeight(HWND control) {
        const WindowDc screen(control);
        // Not used by name, but it must live until the metrics are read, because they describe the
        // font selected at that moment.
        const TextSetUp text(screen.get(), control);
        TEXTMETRICW metrics{};
        GetTextMetricsW(screen.get(), &metrics);
        return metrics.tmHeight;
    }

    // Clicks are handled in both uses but pick only in the large preview. Arrow keys are asked for
    // and handled only there, so on the page they keep moving between the dialog's controls. A
    // focus change redraws because the focus rectangle depends on it.
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override {
        switch (message) {
        case WM_LBUTTONDOWN:
            handled = true;
            // The coordinates are signed, so each half goes through short before it is widened.
            if (picks()) Click({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            return 0;
        case WM_GETDLGCODE: handled = picks(); return DLGC_WANTARROWS;
        case WM_KEYDOWN: handled = picks() && Step(wParam); return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: Refresh(); return 0;
        default: return 0;
        }
    }

    /// The large preview picks; the page's picture follows the page's focus.
    bool picks() const { return use_ == DevicePictureUse::Picking; }

    // Computed afresh from the present client size and settings, so a change in either shows at
    // the next call.
    std::vector<DeviceArea> Layout() const {
        RECT client{};
        GetClientRect(control(), &client);
        return LayOutDevicePicture(context_, settings_, client, lineHeight_);
    }

    void Draw(HDC dc) override {
        RECT client{};
        GetClientRect(control(), &client);
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        const TextSetUp text(dc, control());
        const Spacing space(lineHeight_);
        const int oldMode = SetBkMode(dc, TRANSPARENT);
        // Stored before anything is painted: the marked part is a pointer into this list, and
        // PartAt later looks up the pointer's position in the same areas the user sees.
        drawnAreas_ = Layout();
        const DeviceArea* marked = markedPart(drawnAreas_);
        for (const DeviceArea& area : drawnAreas_) {
            // The marked part is told by its address. A tray is marked with it when it is the
            // part's source, so both ends of the choice stand out.
            const bool subject =
                &area == marked || (marked && area.kind == Kind::Source && area.source == marked->source);
            DrawArea(dc, area, subject, space);
        }
        if (marked && picks() && GetFocus() == control()) {
            RECT focus = marked->rect;
            InflateRect(&focus, -2, -2);
            DrawFocusRect(dc, &focus);
        }
        SetBkMode(dc, oldMode);
    }

    const DeviceArea* markedPart(const std::vector<DeviceArea>& areas) const {
        // Needed because the printer and the trays have no part: an empty highlight would compare
        // equal to theirs and mark the printer.
        if (!highlighted_) return nullptr;
        const auto found = std::ranges::find(areas, highlighted_, &DeviceArea::part);
        return found == areas.end() ? nullptr : &*found;
    }

    // Paints ground, frame and label. The label's rectangle starts as the whole area and is cut
    // down by whatever else the area holds, so that the texts do not run into each other.
    static void DrawArea(HDC dc, const DeviceArea& area, bool subject, const Spacing& space) {
        const COLORREF ground = subject                                                     ? kSubject
                                : area.kind == Kind::Printer || area.kind == Kind::Finisher ? kDevice
                                                                                            : kPaper;
        Fill(dc, area.rect, ground);
        Frame(dc, area.rect, kOutline);
        SetTextColor(dc, subject ? kPaper : kOutline);

        RECT label = area.rect;
        InflateRect(&label, -space.pad, 0);
        UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
        switch (area.kind) {
        case Kind::Printer:
            // The name stands in the printer's top row.
            label.top += space.pad;
            label.bottom = std::min(area.rect.bottom, label.top + space.line);
            break;
        case Kind::Finisher:
            label.top += space.pad;
            label.bottom = std::min(area.rect.bottom, label.top + space.line);
            format |= DT_CENTER;
            break;
        case Kind::Source:
            // A drawer's handle.
            if (!IsSideTray(area.source)) {
                const int middle = (area.rect.top + area.rect.bottom) / 2;
                const int handle = space.line;
                Fill(dc, Rect(area.rect.right - space.pad - handle, middle, area.rect.right - space.pad, middle + 1),
                     subject ? kPaper : kOutline);
                label.right -= handle + space.pad;
            }
            format |= DT_VCENTER;
            break;
        case Kind::Output:
        case Kind::Part: format |= DT_VCENTER; break;
        }
        // The source name is drawn first at the right edge, then its measured width and a pad are
        // taken from the label.
        if (area.kind == Kind::Part && !area.sourceName.empty()) {
            DrawTextW(dc, area.sourceName.c_str(), -1, &label, format | DT_RIGHT);
            SIZE size{};
            GetTextExtentPoint32W(dc, area.sourceName.c_str(), static_cast<int>(area.sourceName.size()), &size);
            label.right -= size.cx + space.pad;
        }
        // In rows squeezed below half a line the text is left out, as it would be an unreadable
        // strip. With a line of 16, a row 12 high still has its label and one 7 high does not.
        if (label.bottom - label.top >= space.line / 2) DrawTextW(dc, area.label.c_str(), -1, &label, format);
    }

    /// In the large preview, the part at `point` as the picture was drawn last.
    const DeviceArea* PartAt(POINT point) const {
        if (!picks()) return nullptr;
        const auto found = std::ranges::find_if(
            drawnAreas_, [&](const DeviceArea& area) { return area.part && PtInRect(&area.rect, point); });
        return found == drawnAreas_.end() ? nullptr : &*found;
    }

    std::optional<RECT> HotAreaAt(POINT point) const override {
        const DeviceArea* part = PartAt(point);
        return part ? std::optional(part->rect) : std::nullopt;
    }

    /// The part's name and source in full, as its row may be too narrow for them.
    std::wstring TipAt(POINT point) const override {
        const DeviceArea* part = PartAt(point);
        if (!part) return {};
        const std::wstring named = part->sourceName.empty() ? part->label
                                                            : FillPlaceholders(context_.text(text::PreviewTipPart),
                                                                               {part->label, part->sourceName});
        return named + L'\n' + context_.text(text::PreviewTipPickPart);
    }

    // The focus moves here only if the control is a tab stop. The areas are laid out again instead
    // of taken from the last drawing, and a click beside the parts picks nothing.
    void Click(POINT point) {
        if (GetWindowLongW(control(), GWL_STYLE) & WS_TABSTOP) SetFocus(control());
        for (const DeviceArea& area : Layout()) {
            if (area.part && PtInRect(&area.rect, point)) return Pick(*area.part);
        }
    }

    /// The arrow keys go from part to part in their order on the page.
    bool Step(WPARAM key) {
        const bool back = key == VK_UP || key == VK_LEFT;
        if (!back && key != VK_DOWN && key != VK_RIGHT) return false;
        const std::vector<DevicePart> parts = PartsShown(settings_);
        if (parts.empty()) return true;
        const auto current = std::ranges::find(parts, highlighted_);
        // Nothing is highlighted yet, or the highlighted part is not in the present selection.
        // Forward keys then start at the first part and back keys at the last.
        if (current == parts.end()) {
            Pick(back ? parts.back() : parts.front());
        } else if (back) {
            Pick(current == parts.begin() ? *current : *(current - 1));
        } else {
            Pick(current + 1 == parts.end() ? *current : *(current + 1));
        }
        return true;
    }

    /// Paper Source focuses the list of the part picked last when it is back on top.
    void Pick(DevicePart part) {
        Highlight(part);
        if (PCPdlData* shared = context_.userData().pdlData()) shared->pickedInPicture = true;
    }

    DriverContext& context_;
    // Held by reference and read at each layout, so the record must outlive the preview, and
    // changes to it show at the next redraw.
    WorkingSettingsRecord& settings_;
    DevicePictureUse use_;
    /// Pixels; the texts and the spaces between the areas follow it.
    int lineHeight_;
    // Empty until the first Highlight, and until then no part or tray is marked.
    std::optional<DevicePart> highlighted_;
    /// The areas as the picture was drawn last, where the pointer finds the parts.
    std::vector<DeviceArea> drawnAreas_;
};

}  // namespace

// The settings and the context are kept by reference and must live longer than the returned
// preview. A fontHeight of zero or less makes it measure the dialog's font itself.
std::unique_ptr<PagePreview> CreateDevicePreview(HWND control, DriverContext& context, WorkingSettingsRecord& settings,
                                                 DevicePictureUse use, int fontHeight) {
    return std::make_unique<DevicePreview>(control, context, settings, use, fontHeight);
}

}  // namespace velmo
