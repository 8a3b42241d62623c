#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>

#include "UI/controls/TipWindow.h"
#include "base/ResourceIds.h"

namespace velmo {

class DriverContext;

enum class ToolKind {
    /// The tip shows below the control, also while that is disabled.
    Control,
    /// The same for a static control, which gets no mouse messages of its own.
    Label,
    /// A combo box, with a tip beside the hot entry of its open list. Off until `EnableTool` says that it is open.
    ListEntries,
    /// A static control that shows an information sign, which lights up with its tip. Off until it is enabled.
    InfoIcon,
    /// The tab titled `tab` of the sheet that the page is on. It needs no control id.
    SheetTab,
};

/// Gives the text of a tip; an empty one shows no tip. `entry` is the index of the hot entry of a list.
using TipText = std::function<std::wstring(HWND control, int entry)>;

/// For a label that may be too short for its text: the text, as far as its first `kMostOwnTipCharacters`.
std::wstring GetOwnTipText(HWND control, int entry);
constexpr size_t kMostOwnTipCharacters = 128;

struct TooltipEntry {
    ToolKind kind = ToolKind::Control;
    ControlId control = ControlId::None;
    StringId text = StringId::None;
    /// Asked when there is no `text`.
    TipText makeText = nullptr;
    /// The title of the tab, for ToolKind::SheetTab.
    StringId tab = StringId::None;
};

/// The tips of one page or dialog. A tip shows at the first mouse move over its tool, and goes when the mouse leaves or
/// a button is pressed. `CmProc::tooltip` has the one of a page.
class CmTooltip {
public:
    CmTooltip(DriverContext& context, HWND dialog) : context_(context), dialog_(dialog) {}
    CmTooltip(const CmTooltip&) = delete;
    CmTooltip& operator=(const CmTooltip&) = delete;
    ~CmTooltip();

    /// Does nothing when the dialog lacks the control, or when it holds 20 tools already.
    void AddTool(TooltipEntry entry);

    /// Both do nothing for a control without a tool.
    void EnableTool(ControlId control, bool enable);
    void SetToolText(ControlId control, StringId text);

    /// Enables the tool of a combo box when its list opens, and disables it when the list closes or loses the focus.
    /// False for any other notification.
    bool FollowList(ControlId combo, WORD notification);

    /// Follows a mouse move over the dialog itself, which is where those over a disabled control arrive.
    void HitTest(POINT position);

    void HideTip();

private:
    struct Tool : TooltipEntry {
        HWND window = nullptr;
        bool enabled = false;
    };

    static LRESULT CALLBACK TooltipSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR self,
                                                DWORD_PTR tool);
    bool Watch(Tool& tool, UINT message, WPARAM wParam, LPARAM lParam);
    void FollowMouse(Tool& tool, POINT position);
    void FollowHotEntry(Tool& tool);
    void ShowTip(Tool& tool);
    void PaintInfoIcon(const Tool& tool) const;
    Tool* FindToolById(ControlId control);
    std::wstring textOf(const Tool& tool, int entry) const;
    std::optional<RECT> hotAreaOf(const Tool& tool) const;

    DriverContext& context_;
    HWND dialog_;
    std::list<Tool> tools_;

    // While a tip is shown
    std::optional<TipWindow> tip_;
    const Tool* current_ = nullptr;
    int currentEntry_ = CB_ERR;
    HWND capture_ = nullptr;
};

}  // namespace velmo
