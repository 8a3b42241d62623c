#pragma once

#include "base/ResourceIds.h"
#include "base/Windows.h"
#include "core/record/SettingValues.h"
#include "ids/SettingPages.h"
#include "settings/SettingId.h"

namespace velmo {

class CmSvList;
class CmSvProc;

/// What the output-method list of a main page and its details button do beyond their setting items: they open the
/// dialog of the chosen method, and withhold the methods that a customization or a calling program does not allow.
/// The list of the operation that follows editing and previewing works the same way.
class OutputMethodControl {
public:
    explicit OutputMethodControl(const CmSvProc& page, SettingId setting = SettingId::JobOperation,
                                 ControlId combo = control::JobOperation)
        : page_(page), setting_(setting), combo_(combo) {}

    /// Runs the dialog of the present method, if it has one. True when that changed the settings.
    bool OpenOutputMethodDialog() const;

    /// For a method that has just been chosen: says what it does, and opens its dialog when the user wants that.
    void OfferDetails() const;

    /// Moves the selection off a method that is not allowed. True when there is none to move it to.
    bool SkipUnusableOutputMethod() const;

    /// Draws a method that is not allowed in grey. False for any other.
    bool DrawOutputMethodItem(const DRAWITEMSTRUCT& draw) const;

    /// Disables the button of "edit and preview" when no method is left that could follow it.
    void DisableIdleDetails() const;

    /// Takes the methods that must not be shown out of the list.
    void RemoveHiddenMethods() const;

private:
    const CmSvList* list() const;
    JobOperation operation() const;
    bool IsOutputMethodUsable(int entry) const;

    const CmSvProc& page_;
    SettingId setting_;
    ControlId combo_;
};

}  // namespace velmo
