#pragma once

// The lists of the Paper Source page that say where each kind of page is fed from.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

extern const ItemDescriptor PCSvCB_Transparency;

/// All the others, in the order in which they join their group.
std::span<const ItemDescriptor> GetPageSourceItems();

/// The lists that show the DEVMODE's own source, which is that of all pages without one of their own.
inline constexpr InlineList<SettingId, 8> kOtherPagesSources{
    SettingId::AllPagesSource, SettingId::OtherPageSource, SettingId::OtherPage2ndSource,
    SettingId::OtherPageCoverSource, SettingId::TextPaperSource};

}  // namespace velmo
