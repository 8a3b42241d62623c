#pragma once

#include "base/ResourceIds.h"

namespace velmo {

class CoreContext;

/// Whether the user interface is in the locale that the text `locale` of ids/Locales.h names. `text::OverseasLocale`
/// goes by the product class instead: every class is sold overseas but ZEPL.
bool MatchesResourceString(CoreContext& core, StringId locale);

}  // namespace velmo
