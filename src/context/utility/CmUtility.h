#pragma once

#include "context/utility/CmFontList.h"
#include "context/utility/CmGetAddinInfo.h"
#include "context/utility/CmLocaleText.h"

namespace velmo {

/// The small helpers that all pages and dialogs of a context share.
class CmUtility {
public:
    explicit CmUtility(DriverContext& context) : localeText_(context), addinInfo_(context) {}

    CmFontList& fontList() { return fontList_; }
    CmLocaleText& localeText() { return localeText_; }
    const CmGetAddinInfo& addinInfo() const { return addinInfo_; }

private:
    CmFontList fontList_;
    CmLocaleText localeText_;
    CmGetAddinInfo addinInfo_;
};

}  // namespace velmo
