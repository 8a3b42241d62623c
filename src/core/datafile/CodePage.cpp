#include "core/datafile/CodePage.h"

#include "base/Windows.h"

namespace velmo {

unsigned GetAnsiCodePageOfLocale(uint32_t locale) {
    DWORD codePage = 0;
    if (locale != 0) {
        GetLocaleInfoW(locale, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                       reinterpret_cast<wchar_t*>(&codePage), sizeof codePage / sizeof(wchar_t));
    }
    return codePage != 0 ? codePage : GetACP();
}

}  // namespace velmo
