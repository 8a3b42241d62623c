#include <doctest/doctest.h>

#include <cstdio>

#include "UI/viewsettings/ReportSections.h"
#include "base/Text.h"
#include "settings/overlays/Overlay.h"
#include "support/ReportTestText.h"

namespace velmo {

TEST_CASE("a used form file reports the paper that it was made on, a line for each fact") {
    TestSettings test(DeviceModel::Colour);
    wchar_t folder[MAX_PATH]{};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"ReportedForm.ovl";
    OverlayFileHeader header{};
    header.paper = PaperCode::A4;
    header.landscape = 1;
    {
        FILE* file = _wfopen(path.c_str(), L"wb");
        REQUIRE(file != nullptr);
        fwrite(&header, sizeof(header), 1, file);
        fclose(file);
    }

    WorkingSettingsRecord& record = test.settings();
    record.overlay.mode = OverlayMode::UseForm;
    record.pdl.overlay.useLocation = FormLocation::File;
    REQUIRE(WideToAnsiBounded(record.overlay.path, path));
    const std::wstring lines = WrittenLines(test, WriteOverlay);
    CAPTURE(lines);
    CHECK(lines.find(L"ReportedForm.ovl") != std::wstring::npos);
    // The facts stand below their heading, indented, and the changed use marks each of them.
    CHECK(lines.ends_with(L"  Form file\t\x11\r\n    Made on: A4\x11\r\n    Orientation: Landscape\x11\r\n"));

    // A file too short for its header tells nothing.
    {
        FILE* file = _wfopen(path.c_str(), L"wb");
        fwrite(&header, 100, 1, file);
        fclose(file);
    }
    CHECK(WrittenLines(test, WriteOverlay).find(L"Made on:") == std::wstring::npos);
    DeleteFileW(path.c_str());
}

}  // namespace velmo
