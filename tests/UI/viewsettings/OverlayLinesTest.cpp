/*
 * Checks what the report says about the form behind an overlay: the paper it was made on and its
 * orientation, both taken from the form's header. One test writes the header to a file on disk and
 * then cuts it short; the other serves it from a scripted device as lines of hex bytes. Each sets
 * the overlay fields of the working record first and then writes the section or reads the header
 * directly, so the record decides which form is looked up.
 */
#include <doctest/doctest.h>

#include <cstdio>

#include "UI/viewsettings/ReportSections.h"
#include "base/Text.h"
#include "device/ScriptedDevice.h"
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
        // The inner block closes the file before the report reads it by path, because fwrite's
        // bytes may stay in the stream's buffer until fclose.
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
        // Opening with "wb" emptied the file, so these 100 bytes are all that it holds, under the
        // same path that the record still names.
        fwrite(&header, 100, 1, file);
        fclose(file);
    }
    CHECK(WrittenLines(test, WriteOverlay).find(L"Made on:") == std::wstring::npos);
    DeleteFileW(path.c_str());
}

TEST_CASE("a form that the device keeps is read through the download module, which the printer is given for it") {
    TestSettings test(DeviceModel::Colour, Audience::Dialogs, {DownloadModuleFile()});
    WorkingSettingsRecord& record = test.settings();
    record.overlay.mode = OverlayMode::UseForm;
    record.overlay.formStore = 1;
    record.pdl.overlay.useLocation = FormLocation::PdlFile;
    record.overlay.formNumber = 2;
    CopyText(record.overlay.formName, "Letterhead");
    // The form's data: the 387 bytes of its header, A4 (code 9) at byte 64 and landscape at 68, then more.
    std::string data = "\\Printer.Velmo.Qox.Resource.Form.FormEntry.2:Data = blob";
    // Each pass adds one byte as a blank and two hex digits; 400 bytes are 13 more than the header
    // takes.
    for (size_t index = 0; index < 400; ++index) {
        data += index == 64 ? " 09" : index == 68 ? " 01" : " 00";
    }
    const std::string description =
        "\\Printer.Velmo.Qox.Resource.Form.FormEntry.2:NameString = text Letterhead\n" + data;

    SUBCASE("the header comes from the form's data") {
        const device::ScriptedDevice scripted(description + "\n");
        for (int read = 0; read < 2; ++read) {  // the printer was given up, so it can be given again
            const auto header = Overlay::ReadFileHeader(record, test.context().printerName());
            REQUIRE(header.has_value());
            CHECK(header->paper == PaperCode::A4);
            CHECK(header->landscape == 1);
        }
        CHECK(WrittenLines(test, WriteOverlay).find(L"Made on: A4") != std::wstring::npos);
    }
    SUBCASE("a form that the module does not know, of another name, or without a device tells nothing") {
        // No scripted device exists yet at this check, so it covers the missing device.
        CHECK_FALSE(Overlay::ReadFileHeader(record, test.context().printerName()));
        const device::ScriptedDevice scripted(description + "\n");
        CopyText(record.overlay.formName, "Invoice");
        CHECK_FALSE(Overlay::ReadFileHeader(record, test.context().printerName()));
        CopyText(record.overlay.formName, "Letterhead");
        // The name fits again, so only the number 3 differs from the entry 2 that the device
        // describes.
        record.overlay.formNumber = 3;
        CHECK_FALSE(Overlay::ReadFileHeader(record, test.context().printerName()));
    }
}

}  // namespace velmo
