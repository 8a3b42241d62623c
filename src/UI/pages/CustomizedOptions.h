#pragma once

#include <span>

#include "base/Windows.h"
#include "context/CustomizationIdList.h"
#include "settings/SettingId.h"

namespace velmo {

class CmSvList;
class CmSvProc;

/// An option of a setting's owner-drawn combo box that a customization or a calling program may withhold.
struct CustomizedOption {
    int64_t value;
    UiFunctionId function;
    /// Where a page shows the option with icons of its own: while it may be chosen, and while it may not.
    IconId icon{};
    IconId refusedIcon{};
};

/// The options of one combo box of a page that the context's id lists can grey or remove. An option without a row here
/// is as usable as the rules make it.
class CustomizedOptions {
public:
    CustomizedOptions(const CmSvProc& page, SettingId setting, std::span<const CustomizedOption> options)
        : page_(page), setting_(setting), options_(options) {}

    /// True when `control` is this combo box.
    bool IsFor(ControlId control) const;

    /// Moves the selection off an option that may not be chosen. True when there is none to move it to.
    bool SkipUnusableOption() const;

    /// Draws an entry, greyed when it may not be chosen. False when the entry is not this combo box's.
    bool DrawOption(const DRAWITEMSTRUCT& draw) const;

    /// Takes the options that must not be shown out of the list.
    void RemoveHiddenOptions() const;

private:
    const CmSvList* list() const;
    UiFunctionId FunctionOf(int64_t value) const;
    bool IsUsable(HWND combo, int entry) const;

    const CmSvProc& page_;
    SettingId setting_;
    std::span<const CustomizedOption> options_;
};

}  // namespace velmo
