#pragma once

#include <string>

#include "UI/viewsettings/ReportBuilder.h"
#include "UI/viewsettings/ViewSettings.h"
#include "context/PDLUserData.h"
#include "support/TestSettings.h"

namespace velmo {

/// What `write` appends to a section of the report of `test`, without the section's title.
///
///     CHECK(WrittenLines(test, WritePageRotate) == L"Rotate pages\tOff\r\n");
template <typename Write>
std::wstring WrittenLines(const TestSettings& test, Write write) {
    ReportText text;
    ReportBuilder report(*test.context().userData().report(), text);
    report.Line(L"T");
    write(report);
    return text.str().substr(text.str().find(L"\r\n") + 2);
}

}  // namespace velmo
