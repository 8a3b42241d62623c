#pragma once

// The edge at which sheets are bound, and the side on which a booklet or a book opens.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

/// The orientation (DMORIENT_) in which the sheets of a job that is no booklet are read.
short GetBindingOrientation(const WorkingSettingsRecord& record);

/// The orientation that the words "PORTRAIT" and "LANDSCAPE" of a rule action stand for.
std::optional<short> FindOrientation(std::string_view word);

extern const ItemDescriptor PCSvCB_BindDirect;
extern const ItemDescriptor PCSvCB_BookletBindingLocationDT;
extern const ItemDescriptor PCSvCB_BookletBindingLocation;

}  // namespace velmo
