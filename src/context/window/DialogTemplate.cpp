#include "context/window/DialogTemplate.h"

#include <algorithm>
#include <utility>

#include "base/Handles.h"
#include "base/Library.h"
#include "base/Text.h"
#include "base/UiMemory.h"
#include "core/resources/ResourceLoader.h"

namespace velmo {

/// Where the two forms of a template keep what is adjusted here.
struct DialogTemplate::Layout {
    size_t style;
    size_t width;
    size_t height;
    size_t headerSize;
    /// Weight, slant and character set, between the point size and the face.
    size_t fontAttributesSize;
};

namespace {

constexpr size_t kSignatureOffset = 2;
constexpr uint16_t kExtendedSignature = 0xFFFF;
constexpr uint16_t kOrdinalMark = 0xFFFF;
constexpr size_t kItemAlignment = 4;
constexpr int kUnitsPerLine = 8;
constexpr int kPointsPerInch = 72;

/// What a sheet's tabs and buttons take above, and again below, a page, besides a line of text. In pixels.
constexpr int kSheetBorderHeight = 25;

constexpr TemplateId kSheetFrameTemplate{1006};

struct SystemPages {
    const wchar_t* library;
    std::initializer_list<uint16_t> templates;
};

void SkipText(ByteReader& reader) {
    while (reader.Read<uint16_t>() != 0) {
    }
}

void SkipTextOrOrdinal(ByteReader& reader) {
    const auto first = reader.Read<uint16_t>();
    if (first == kOrdinalMark) {
        reader.Skip(sizeof(uint16_t));
    } else if (first != 0) {
        SkipText(reader);
    }
}

constexpr size_t AlignForItems(size_t offset) {
    return (offset + kItemAlignment - 1) / kItemAlignment * kItemAlignment;
}

constexpr int DivideRoundingUp(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

bool IsUsable(const std::optional<TemplateFont>& font) {
    return font && !font->face.empty() && font->pointSize != 0;
}

std::optional<TemplateFont> LoadSheetFrameFont() {
    const UniqueModule commonControls = LoadSystemLibrary(L"COMCTL32.DLL");
    const auto frame = DialogTemplate::Load(commonControls.get(), kSheetFrameTemplate);
    return frame ? frame->GetTemplateFont() : std::nullopt;
}

/// The system's file does not change while the process runs, so it is read once, not for every page and dialog.
const std::optional<TemplateFont>& GetSheetFrameFont() {
    static const std::optional<TemplateFont> font = MadeForProcess(LoadSheetFrameFont);
    return font;
}

int FindTallestSystemPage() {
    const SystemPages sources[] = {
        {L"PrintUI.DLL", {507, 510, 508, 509}},
        {L"colorui.dll", {105}},
        {L"aclui.dll", {103}},
    };
    int tallest = 0;
    for (const SystemPages& source : sources) {
        const UniqueModule library = LoadSystemResources(source.library);
        for (const uint16_t id : source.templates) {
            const auto page = DialogTemplate::Load(library.get(), TemplateId{id});
            if (page && (page->style() & DS_SETFONT) != 0) tallest = std::max(tallest, page->height());
        }
    }
    return tallest;
}

/// The height of the tallest page that Windows itself puts on Printer Properties; 0 when none is found. The system's
/// files do not change while the process runs, so they are read once, not for every page of every sheet.
int GetTallestSystemPage() {
    static const int tallest = FindTallestSystemPage();
    return tallest;
}

BOOL CALLBACK KeepSmallestWorkHeight(HMONITOR monitor, HDC, RECT*, LPARAM parameter) {
    int& smallest = *reinterpret_cast<int*>(parameter);
    if (MONITORINFO info{.cbSize = sizeof(info)}; GetMonitorInfoW(monitor, &info)) {
        const int height = info.rcWork.bottom - info.rcWork.top;
        if (height > 0 && (smallest == 0 || height < smallest)) smallest = height;
    }
    return TRUE;
}

int GetSmallestWorkHeight() {
    int smallest = 0;
    if (EnumDisplayMonitors(nullptr, nullptr, KeepSmallestWorkHeight, reinterpret_cast<LPARAM>(&smallest)) &&
        smallest > 0) {
        return smallest;
    }
    RECT primary{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &primary, 0);
    return primary.bottom - primary.top;
}

int GetAvailableHeight(PageKind kind, int fontHeight, int workHeight) {
    int border = GetSystemMetrics(SM_CYDLGFRAME);
    if (kind != PageKind::Dialog) border += kSheetBorderHeight + fontHeight;
    return workHeight - 2 * border - GetSystemMetrics(SM_CYCAPTION);
}

}  // namespace

int ScreenRoom::FontHeight(const DialogTemplate& layout) {
    auto font = layout.GetTemplateFont();
    if (font && font->pointSize == 0) font.reset();
    const auto measured = std::ranges::find(fonts_, font, &MeasuredFont::font);
    if (measured != fonts_.end()) return measured->height;
    const int height = layout.GetTemplateFontHeight();
    fonts_.push_back({std::move(font), height});
    return height;
}

int ScreenRoom::SmallestWorkHeight() {
    if (!workHeight_) workHeight_ = GetSmallestWorkHeight();
    return *workHeight_;
}

std::optional<DialogTemplate> DialogTemplate::Load(HMODULE module, TemplateId id) {
    return Parse(FindResourceBytes(module, std::to_underlying(id), RT_DIALOG));
}

std::optional<DialogTemplate> DialogTemplate::Parse(ByteView bytes) {
    DialogTemplate result(bytes);
    ByteReader reader(bytes);
    reader.Skip(result.layout().headerSize);
    SkipTextOrOrdinal(reader);  // menu
    SkipTextOrOrdinal(reader);  // window class
    SkipText(reader);           // title
    result.fontOffset_ = reader.position();
    if (result.hasFont()) {
        reader.Skip(sizeof(TemplateFont::pointSize) + result.layout().fontAttributesSize);
        SkipText(reader);
    }
    result.fontEnd_ = reader.position();
    if (!reader.ok()) return std::nullopt;
    return result;
}

const DialogTemplate::Layout& DialogTemplate::layout() const {
    static constexpr Layout kPlain{.style = 0, .width = 14, .height = 16, .headerSize = 18, .fontAttributesSize = 0};
    static constexpr Layout kExtended{
        .style = 12, .width = 22, .height = 24, .headerSize = 26, .fontAttributesSize = 4};
    return isExtended() ? kExtended : kPlain;
}

bool DialogTemplate::isExtended() const {
    return LoadAt<uint16_t>(bytes_, kSignatureOffset) == kExtendedSignature;
}

uint32_t DialogTemplate::style() const {
    return LoadAt<uint32_t>(bytes_, layout().style).value_or(0);
}

int DialogTemplate::width() const {
    return LoadAt<uint16_t>(bytes_, layout().width).value_or(0);
}

int DialogTemplate::height() const {
    return LoadAt<uint16_t>(bytes_, layout().height).value_or(0);
}

std::optional<TemplateFont> DialogTemplate::GetTemplateFont() const {
    if (!hasFont()) return std::nullopt;
    ByteReader reader(bytes().subspan(fontOffset_, fontEnd_ - fontOffset_));
    const auto pointSize = reader.Read<uint16_t>();
    reader.Skip(layout().fontAttributesSize);
    TemplateFont font{WideTextFromBytes(reader.rest()), pointSize};
    if (font.face.size() >= LF_FACESIZE) return std::nullopt;
    return font;
}

int DialogTemplate::GetTemplateFontHeight() const {
    const int systemHeight = HIWORD(GetDialogBaseUnits());
    const auto named = GetTemplateFont();
    if (!named || named->pointSize == 0) return systemHeight;

    const UniqueDc dc(CreateCompatibleDC(nullptr));
    LOGFONTW description{
        .lfHeight = -MulDiv(named->pointSize, GetDeviceCaps(dc.get(), LOGPIXELSY), kPointsPerInch),
        .lfCharSet = DEFAULT_CHARSET,
    };
    CopyText(description.lfFaceName, named->face);
    const UniqueFont font(CreateFontIndirectW(&description));
    if (!dc || !font) return systemHeight;

    const ScopedSelection selection(dc.get(), font.get());
    TEXTMETRICW metrics{};
    return GetTextMetricsW(dc.get(), &metrics) ? metrics.tmHeight : systemHeight;
}

void DialogTemplate::ReplaceTemplateFont(const TemplateFont& font) {
    if (font.face.size() >= LF_FACESIZE) return;

    Bytes rebuilt(bytes_.begin(), bytes_.begin() + fontOffset_);
    Append(rebuilt, font.pointSize);
    if (hasFont()) {
        AppendBytes(rebuilt, bytes().subspan(rebuilt.size(), layout().fontAttributesSize));
    } else {
        rebuilt.resize(rebuilt.size() + layout().fontAttributesSize);
    }
    AppendBytes(rebuilt, TerminatedBytesOf(font.face));
    const size_t newFontEnd = rebuilt.size();

    // The items start on a boundary before and after, so they keep their own alignment and can move as one block.
    rebuilt.resize(AlignForItems(newFontEnd));
    AppendBytes(rebuilt, bytes().subspan(std::min(AlignForItems(fontEnd_), bytes_.size())));
    StoreAt<uint32_t>(rebuilt, layout().style, style() | DS_SETFONT);

    bytes_ = std::move(rebuilt);
    fontEnd_ = newFontEnd;
}

void DialogTemplate::ApplyCommonControlsFontToTemplate() {
    const auto own = GetTemplateFont();
    if (!IsUsable(own)) return;
    if (const auto frame = GetSheetFrameFont(); IsUsable(frame) && frame != own) ReplaceTemplateFont(*frame);
}

void DialogTemplate::Resize(int width, int height) {
    if (width > 0) StoreAt(bytes_, layout().width, static_cast<uint16_t>(width));
    if (height > 0) StoreAt(bytes_, layout().height, static_cast<uint16_t>(height));
}

void DialogTemplate::ReduceHeight(int units) {
    Resize(width(), height() - units);
}

int DialogTemplate::FitTo(const TemplateRoom& room) {
    if (!hasFont() || room.availableHeight < 1 || room.fontHeight < 1) return 0;
    const int oldHeight = height();
    const int availableUnits = room.availableHeight * kUnitsPerLine / room.fontHeight;
    if (availableUnits >= oldHeight) return 0;

    const int newHeight = std::min(std::max(availableUnits, room.leastHeight), oldHeight);
    Resize(width() + DivideRoundingUp(room.scrollBarWidth * kUnitsPerLine, room.fontHeight), newHeight);
    return DivideRoundingUp((oldHeight - newHeight) * room.fontHeight, kUnitsPerLine);
}

int DialogTemplate::FitTemplateToMonitor(PageKind kind, SheetMode sheet, ScreenRoom& screen) {
    TemplateRoom room{.fontHeight = screen.FontHeight(*this), .scrollBarWidth = GetSystemMetrics(SM_CXVSCROLL)};
    room.availableHeight = GetAvailableHeight(kind, room.fontHeight, screen.SmallestWorkHeight());

    // The usual page fits, which spares loading three system libraries for it.
    if (room.availableHeight * kUnitsPerLine >= height() * room.fontHeight) return 0;
    if (kind != PageKind::Dialog && sheet == SheetMode::Device) {
        room.leastHeight = GetTallestSystemPage();
        if (room.leastHeight == 0) return 0;
    }
    return FitTo(room);
}

}  // namespace velmo
