#pragma once

#include "base/Windows.h"

namespace velmo {

class CmSvList;
class CmSvProc;

/// What the output-method list of a main page and its details button do beyond their setting items: they open the
/// dialog of the chosen method, and withhold the methods that a customization or a calling program does not allow.
class OutputMethodControl {
public:
    explicit OutputMethodControl(const CmSvProc& page) : page_(page) {}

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
    bool IsOutputMethodUsable(int entry) const;

    const CmSvProc& page_;
};

}  // namespace velmo
