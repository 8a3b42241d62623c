#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/ResourceIds.h"
#include "base/Windows.h"
#include "context/EntryKind.h"
#include "context/PageParameters.h"

namespace velmo {

struct TemplateFont {
    std::wstring face;
    uint16_t pointSize = 0;

    bool operator==(const TemplateFont&) const = default;
};

/// The room that a template has to fit into.
struct TemplateRoom {
    /// Pixels, without the frame around the template.
    int availableHeight = 0;
    /// Dialog units below which shortening gains nothing, since other pages keep the sheet that tall.
    int leastHeight = 0;
    /// Pixels.
    int fontHeight = 0;
    int scrollBarWidth = 0;
};

class DialogTemplate;

/// What the screen offers the templates of one sheet or dialog: the height of their font and the work area of the
/// smallest monitor, measured for the first template that asks and kept while the sheet or dialog opens. Monitors may
/// change between openings, so nothing of it outlives the opening.
class ScreenRoom {
public:
    /// The height of `layout`'s font on the screen, in pixels; that of the system font when it names none.
    int FontHeight(const DialogTemplate& layout);
    /// Pixels.
    int SmallestWorkHeight();

private:
    struct MeasuredFont {
        std::optional<TemplateFont> font;
        int height = 0;
    };

    std::vector<MeasuredFont> fonts_;
    std::optional<int> workHeight_;
};

/// A copy of a dialog template, plain or extended, that can be adjusted before a window is made from it.
class DialogTemplate {
public:
    /// Empty when the module has no such template, or the template is cut short.
    static std::optional<DialogTemplate> Load(HMODULE module, TemplateId id);
    static std::optional<DialogTemplate> Parse(ByteView bytes);

    /// For the system's dialog functions. Valid until the font is replaced; a move keeps it valid.
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }
    ByteView bytes() const { return bytes_; }

    bool isExtended() const;
    uint32_t style() const;

    /// In dialog units.
    int width() const;
    int height() const;

    /// Empty when the template names no font, or one whose face name is too long for the system.
    std::optional<TemplateFont> GetTemplateFont() const;

    /// The height of the template's font on the screen, in pixels; that of the system font when it names none.
    int GetTemplateFontHeight() const;

    /// Does nothing when the face name is too long. Weight, slant and character set stay as they are.
    void ReplaceTemplateFont(const TemplateFont& font);

    /// Gives a template that names a font the font of the property-sheet frame, so that it looks like the sheet.
    void ApplyCommonControlsFontToTemplate();

    /// Takes `units` dialog units off the height.
    void ReduceHeight(int units);

    /// Shortens a template that is too tall for `room` and widens it by a scroll bar. Returns the pixels cut off.
    int FitTo(const TemplateRoom& room);

    /// `FitTo` the work area of the smallest monitor, as a window of the given kind, measured in `screen`. A page of
    /// Printer Properties stays at least as tall as the system's own pages there.
    int FitTemplateToMonitor(PageKind kind, SheetMode sheet, ScreenRoom& screen);

private:
    struct Layout;

    explicit DialogTemplate(ByteView bytes) : bytes_(bytes.begin(), bytes.end()) {}
    const Layout& layout() const;
    bool hasFont() const { return (style() & DS_SETFONT) != 0; }
    void Resize(int width, int height);

    Bytes bytes_;
    size_t fontOffset_ = 0;
    size_t fontEnd_ = 0;
};

}  // namespace velmo
