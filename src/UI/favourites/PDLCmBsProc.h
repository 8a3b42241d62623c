#pragma once

#include "UI/framework/PageMessages.h"

namespace velmo {

class CmProc;

/// The strip at the top of a main page, in which a favourite is chosen. `PDLSvBsProc` hands it the page's messages.
class PDLCmBsProc {
public:
    explicit PDLCmBsProc(CmProc& page) : page_(page) {}

    /// Fills the list, or hides the strip where favourites do not apply.
    void Initialize();

    /// True for the notifications of the list that the page would otherwise drop.
    bool IsMessageHandled(const Command& command) const;

    /// Applies the favourite that was chosen. True when that changed the settings.
    bool OnCommand(const Command& command);

    /// True when it was an entry of the list.
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw);

    /// Lists the favourites anew, since another page may have changed them.
    void OnSetActive();

    /// Notes that the settings no longer equal the favourite that they came from.
    void MarkModified();

    /// False for the controls of the strip itself, whose use does not modify a favourite.
    static bool IsSettingControl(ControlId control);

private:
    CmProc& page_;
};

}  // namespace velmo
