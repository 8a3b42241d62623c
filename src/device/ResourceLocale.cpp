#include "device/ResourceLocale.h"

#include "core/CoreContext.h"
#include "ids/Locales.h"

namespace velmo {

bool MatchesResourceString(CoreContext& core, StringId locale) {
    if (locale == text::OverseasLocale) return core.productClass() != ProductClass::Zepl;

    // Without a language module both texts are empty, which says nothing about the locale.
    const std::wstring_view own = core.resources().Text(text::ResourceLocale);
    return !own.empty() && own == core.resources().Text(locale);
}

}  // namespace velmo
