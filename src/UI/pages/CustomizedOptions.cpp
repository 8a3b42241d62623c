/*
 * Applies a customization to one drop-down list of a page: it steps over, greys or removes the
 * options that are not allowed. The list is looked up through the page's manager at each call, and
 * without one the methods do nothing. Entries are matched to option rows through the combo box, as
 * removal makes positions differ from those in the table.
 */
#include "UI/pages/CustomizedOptions.h"

#include <windowsx.h>

#include <algorithm>

#include "UI/framework/CmSvProc.h"
#include "context/window/OptionLists.h"
#include "settings/framework/ListControls.h"

namespace velmo {

const CmSvList* CustomizedOptions::list() const {
    return page_.manager() ? page_.manager()->Find<CmSvList>(setting_) : nullptr;
}

bool CustomizedOptions::IsFor(ControlId control) const {
    const CmSvList* options = list();
    return options != nullptr && options->controlId() == control;
}

UiFunctionId CustomizedOptions::FunctionOf(int64_t value) const {
    const auto option = std::ranges::find(options_, value, &CustomizedOption::value);
    // A value that the table does not list has no function, and so no customization can refuse it.
    return option != options_.end() ? option->function : UiFunctionId::None;
}

bool CustomizedOptions::IsUsable(HWND combo, int entry) const {
    // The list is used without a test, so a caller must have found it first, as SkipUnusableOption
    // and DrawOption do.
    const OptionRow* row = list()->rowAt(combo, entry);
    // An entry without a row has nothing that could refuse it and counts as usable.
    if (row == nullptr) return true;
    const UiFunctionId function = FunctionOf(row->value.number());
    // Both must agree: the rules through `enabled`, and the customization unless the option has no
    // function.
    return row->enabled && (function == UiFunctionId::None || IsIdAllowedByControlList10(page_.context(), function));
}

bool CustomizedOptions::SkipUnusableOption() const {
    // The rules grey options too, so this runs with or without a customization's list.
    const CmSvList* options = list();
    if (options == nullptr) return false;

    const HWND combo = page_.item(options->controlId());
    // Searches backwards for the entry of the option that the setting holds, which after a pick
    // can differ from the one the combo box shows. With five entries and the current option at 3,
    // it starts at 4 and stops at 3. If none matches it ends at 0, and an empty list gives -1.
    int present = ComboBox_GetCount(combo) - 1;
    while (present > 0 && options->rowAt(combo, present) != &options->current()) --present;
    return SkipDisabledComboSelection(combo, present, [&](int entry) { return IsUsable(combo, entry); });
}

bool CustomizedOptions::DrawOption(const DRAWITEMSTRUCT& draw) const {
    const CmSvList* options = list();
    if (options == nullptr || options->controlId() != static_cast<ControlId>(draw.CtlID)) return false;
    const OptionRow* row = options->rowAt(draw.hwndItem, static_cast<int>(draw.itemID));
    if (row == nullptr) return false;
    SettingComboEntry entry{.usable = IsUsable(draw.hwndItem, static_cast<int>(draw.itemID)),
                            .picture = row->pictures,
                            .widePicture = options->descriptor().look.widePictures};
    const auto option = std::ranges::find(options_, row->value.number(), &CustomizedOption::value);
    // An icon in the table replaces the setting's own pictures and is drawn wide; without one the
    // entry keeps what the setting provides.
    if (option != options_.end() && option->icon != IconId{}) {
        entry.picture = OptionPicture<IconId>{option->icon, option->refusedIcon};
        entry.widePicture = true;
    }
    return DrawSettingComboItem(page_.context(), draw, entry);
}

void CustomizedOptions::RemoveHiddenOptions() const {
    const CmSvList* options = page_.context().hideList() ? list() : nullptr;
    if (options == nullptr || page_.context().userData().conflict() == nullptr) return;

    const HWND combo = page_.item(options->controlId());
    if (combo == nullptr) return;
    // Runs from the end because a deletion moves later entries up: going forwards, deleting entry
    // 2 would put entry 3 in its place and skip it.
    for (int entry = ComboBox_GetCount(combo) - 1; entry >= 0; --entry) {
        const OptionRow* row = options->rowAt(combo, entry);
        const UiFunctionId function = row ? FunctionOf(row->value.number()) : UiFunctionId::None;
        // Removal asks another control list than the greying in IsUsable, so an option can be
        // refused and still be listed.
        if (function == UiFunctionId::None || IsIdAllowedByControlList11(page_.context(), function)) continue;
        ComboBox_DeleteString(combo, entry);
    }
    // Deleting the selected entry leaves the combo box with no selection, so the first remaining
    // one is shown. Selecting from code sends no CBN_SELCHANGE, and the setting is not changed
    // here.
    if (ComboBox_GetCurSel(combo) == CB_ERR) ComboBox_SetCurSel(combo, 0);
}

}  // namespace velmo
