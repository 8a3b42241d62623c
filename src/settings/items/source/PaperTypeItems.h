#pragma once

// The lists that say which type of paper each kind of page is printed on.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

/// Of the single pages, the other pages and the interleaf sheets. A multifunction device has them on the Paper Source
/// page, and a single-function printer in a dialog.
std::span<const ItemDescriptor> GetPageTypeItems();

// Of a multifunction device only.
extern const ItemDescriptor PCSvCB_TextPaperType;
extern const ItemDescriptor PCSvLB_PaperSourceType;

/// The one paper type of a job on a single-function printer.
extern const ItemDescriptor PCSvCB_PaperType;

/// A list of paper types on a page or dialog: the setting that it shows, and its label. A device with a media library
/// has no such lists; the label names the chosen paper instead.
struct PaperTypeControls {
    SettingId setting;
    ControlId list;
    ControlId label;
};

/// The combo boxes that show the type of the pages without paper of their own.
inline constexpr InlineList<SettingId, 8> kOtherPagesTypeBoxes{
    SettingId::TextPaperType, SettingId::OtherPageType, SettingId::OtherPage2ndType, SettingId::OtherPageCoverType};

/// Notes in the record whether a job that has one paper for all pages is printed on built-in tab paper.
void NoteTabPaperBody(const DriverContext& context, PdlPaperSettings& paper);

}  // namespace velmo
