#pragma once

#include <cstdint>

#include "base/ResourceIds.h"
#include "base/Windows.h"
#include "settings/GroupId.h"

namespace velmo {

class CmSvConflict;
class CmSvItem;

/// The parts of a preview picture that take clicks.
enum class PreviewArea : uint32_t {
    PageLayout = 0,
    PrintingSides = 1,
    BindingLocation = 2,
    StaplePosition = 3,
    PaperSource = 4,  ///< The sub-area is a `PreviewPage`.
    Output = 5,
    Button = 6,  ///< The sub-area is the button's hot spot.
    Color = 8,
    CenterFold = 9,
};

/// The pages whose paper source can be chosen in the preview.
enum class PreviewPage : uint32_t { Other, First, Second, Last, Cover, Transparency, Interleaf };

/// A click in a preview, as the preview reports it to its page.
struct PreviewNotification {
    PreviewArea area{};
    uint32_t subArea = 0;
    uint16_t value = 0;
};

/// The two families of setting pages, which differ in how they take preview clicks.
enum class PageLayer { ProductClass, Pcl6 };

/// What a page or dialog whose controls are setting items does with its messages: it fills the controls from the items
/// of its group, and turns the user's input into changes. It holds no state, so a page makes one for each message.
class CmSvPage {
public:
    CmSvPage(CmSvConflict& manager, HWND dialog, GroupId group) : manager_(manager), dialog_(dialog), group_(group) {}

    /// Fills all controls. `CmSvConflict::InitializePage` comes before.
    void OnInitDialog() const;

    /// Fills them again, unless the page has just been applied. False when the group does not exist.
    bool OnSetActive() const;
    void OnKillActive() const;
    void OnApply() const;

    /// For a cancelled dialog, whose copy of the record is thrown away: the next command first reloads the items.
    void OnDialogReset() const;

    /// WM_COMMAND, of any kind, from `control`. True when a setting changed.
    bool OnCommand(ControlId control) const;

    /// WM_NOTIFY of up-down controls and list views. True when a step was taken; as the message's result, that keeps
    /// the up-down control from taking it again.
    bool OnNotify(const NMHDR& notification) const;

    void OnDrawItem(const DRAWITEMSTRUCT& draw) const;
    void OnMeasureItem(MEASUREITEMSTRUCT& measure) const;

    /// True when the control's item took a value.
    bool OnHScroll(ControlId control, WORD scrollCode) const;
    bool OnVScroll(ControlId control) const;

    /// True when a setting changed.
    bool OnPreviewChange(PageLayer layer, const PreviewNotification& click) const;

private:
    /// What came of a command.
    struct Routed {
        bool read = false;     ///< The item took input.
        bool changed = false;  ///< And the settings differ for it.
    };

    /// Which messages of a control are meant: commands and measures of the shared controls go to the shared items.
    enum class ControlUse { Commands, Drawing, Own };
    CmSvItem* itemOf(ControlId control, ControlUse use = ControlUse::Commands) const;
    Routed RouteControlCommand(ControlId control) const;
    bool RouteSpinDelta(const NMUPDOWN& step) const;
    void RouteListViewNotification(const NMLISTVIEW& notification) const;
    bool FollowPrintingSidesClick(uint32_t sides) const;
    void RedrawChanges() const;

    CmSvConflict& manager_;
    HWND dialog_;
    GroupId group_;
};

}  // namespace velmo
