/*
 * Runs printing dialogs and DocumentProperties calls against a small sample driver. The fixture
 * installs the driver, adds a printer for it and opens that printer, and its destructor deletes
 * the printer again. A dialog runs as the function given to a WindowDriver while the test types,
 * clicks and answers in its windows. Results that this function writes are read after Finish or
 * after the WindowDriver is gone. The sample driver leaves a trace in the printer's data, which
 * tells which calls it got and in what order.
 */
#include <cstddef>
#include <vector>

#include "base/Library.h"
#include "base/PrinterInterface.h"
#include "host/DialogWalk.h"
#include "host/Installation.h"
#include "host/Settings.h"
#include "support/TestText.h"

namespace velmo {
namespace {

constexpr ZStringView kPrinterName = L"Sample";

// The sample library and the picture are kept next to the test program, so the tests do not depend
// on the current directory.
std::wstring BesideThisProgram(std::wstring_view name) {
    return JoinPath(FindDirectory(ModulePath(nullptr)), name);
}

struct SamplePrinter {
    SamplePrinter() {
        // Starts from the package of the driver as built and replaces its name and interface
        // module. The sample library also has to be added as a file, or the package would name a
        // module that it does not bring.
        DriverPackage package = DriverPackage::Built();
        package.name = L"Sample driver";
        package.interfaceModule = L"sample.dll";
        package.Add(BesideThisProgram(package.interfaceModule));
        // The order is fixed: the printer names the driver, and opening needs the printer.
        InstallDriver(package);
        AddBarePrinter(kPrinterName, package.name);
        printer = OpenedPrinter::Open(kPrinterName);
    }
    // The body runs before the members are destroyed, so the printer is deleted while its handle
    // is still open. The driver stays installed.
    ~SamplePrinter() { DeleteBarePrinter(kPrinterName); }

    // One digit for each reason with which the sheet host called the driver, in order: 0 start, 1
    // title, 3 result, 2 end. A printer without the value gives an empty string.
    [[nodiscard]] std::wstring reasons() const { return printer.GetPrinterDataString(L"Reasons").value_or(L""); }

    OpenedPrinter printer;
};

TEST_CASE_FIXTURE(SamplePrinter, "OK reaches the driver as a result, and its settings come back") {
    std::optional<SettingsBuffer> chosen;
    // The function writes to `chosen`, which is therefore declared before the driver and read
    // after Finish.
    WindowDriver driver([&] { chosen = EditSettings(printer, GetDefaultSettings(printer)); });
    const Window sheet = driver.top();
    CHECK(sheet.text() == L"Sample Properties");
    // The field takes digits only: the x is dropped, and 12 copies are expected at the end.
    sheet.control(100).Type(L"1x2");
    sheet.control(101).Select(L"Landscape");

    sheet.control(L"About...").Click();
    CHECK(driver.top().message() == L"A sample driver.");
    // While the message box is open the sheet under it cannot be answered, so the box has to be
    // closed first.
    CHECK_THROWS(sheet.Answer(IDOK));
    driver.top().Answer(IDOK);

    const Window page = sheet.SelectPage(L"Other");
    page.control(L"Staple").Click();
    CHECK(page.control(L"Staple").checked());
    CHECK_THROWS(page.control(L"Punch").Click());
    // The copies field belongs to the first page, which is no longer shown, so typing into it
    // fails and the 12 stays.
    CHECK_THROWS(sheet.control(100).Type(L"3"));

    sheet.Answer(IDOK);
    driver.Finish();
    CHECK(reasons() == L"0132");
    REQUIRE(chosen);
    CHECK((*chosen)->dmCopies == 12);
    CHECK((*chosen)->dmOrientation == DMORIENT_LANDSCAPE);
}

TEST_CASE_FIXTURE(SamplePrinter, "Cancel returns no settings") {
    DEVMODEW output{};
    LONG answer = 0;
    WindowDriver driver([&] {
        answer =
            DocumentPropertiesW(nullptr, printer.handle(), nullptr, &output, nullptr, DM_IN_PROMPT | DM_OUT_BUFFER);
    });
    driver.top().control(100).Type(L"5");
    driver.top().Answer(IDCANCEL);
    driver.Finish();
    CHECK(answer == IDCANCEL);
    // Without OK there is no 3 in the trace: the driver is started, asked for its title and ended,
    // but never told a result. The 5 that was typed does not reach the output.
    CHECK(reasons() == L"012");
    CHECK(output.dmCopies == 0);
}

TEST_CASE_FIXTURE(SamplePrinter, "what the output buffer held is not taken for its size") {
    DEVMODEA input{.dmSize = sizeof(DEVMODEA)};
    input.dmFields = DM_FORMNAME;
    input.dmCopies = 7;
    input.dmMediaType = 300;
    CopyBytes(WritableBytesOf(input.dmFormName), BytesOf("Ticket"));
    // The stated size is a leftover. dmMediaType starts at byte 132 of a DEVMODEA, so its value
    // would be lost if 114 were taken for the room in the buffer.
    DEVMODEA output{.dmSize = 114};
    CHECK(DocumentPropertiesA(nullptr, printer.handle(), nullptr, &output, &input, DM_IN_BUFFER | DM_OUT_BUFFER) ==
          IDOK);
    CHECK(output.dmSize == sizeof(DEVMODEA));
    CHECK(output.dmCopies == 7);
    CHECK(output.dmMediaType == 300);
    CHECK(AsChars(BytesOf(output.dmFormName)).starts_with("Ticket"));
}

TEST_CASE_FIXTURE(SamplePrinter, "the 8-bit size is that of the 8-bit record, whose names take 64 bytes fewer") {
    const LONG wide = DocumentPropertiesW(nullptr, printer.handle(), nullptr, nullptr, nullptr, 0);
    const LONG narrow = DocumentPropertiesA(nullptr, printer.handle(), nullptr, nullptr, nullptr, 0);
    REQUIRE(wide >= static_cast<LONG>(sizeof(DEVMODEW)));
    // Both records have two names of 32 characters, and each character takes one byte less in the
    // 8-bit record: 2 * 32 = 64.
    CHECK(narrow == wide - 64);

    std::vector<std::byte> output(static_cast<size_t>(narrow));
    auto* settings = reinterpret_cast<DEVMODEA*>(output.data());
    REQUIRE(DocumentPropertiesA(nullptr, printer.handle(), nullptr, settings, nullptr, DM_OUT_BUFFER) == IDOK);
    CHECK(settings->dmSize + settings->dmDriverExtra == narrow);
}

TEST_CASE_FIXTURE(SamplePrinter, "a caller's own sheet can take in the driver's pages by the spooler's name") {
    // The provider inserts the driver's pages when it starts and passes on the header it was
    // given. It sets its own result of 42, so the value at the end shows that the caller's sheet,
    // not the driver, decides what comes back.
    const PFNPROPSHEETUI provider = [](PROPSHEETUI_INFO* info, LPARAM) -> LONG {
        if (info->Reason == PROPSHEETUI_REASON_SET_RESULT) info->Result = 42;
        if (info->Reason != PROPSHEETUI_REASON_INIT) return 1;
        const INSERTPSUIPAGE_INFO pages{sizeof(pages),
                                        PSUIPAGEINSERT_DLL,
                                        INSPSUIPAGE_MODE_FIRST_CHILD,
                                        reinterpret_cast<ULONG_PTR>(L"WinSpool.Drv"),
                                        reinterpret_cast<ULONG_PTR>("DocumentPropertySheets"),
                                        static_cast<ULONG_PTR>(info->lParamInit)};
        return info->pfnComPropSheet(info->hComPropSheet, CPSFUNC_INSERT_PSUIPAGEW, 0, reinterpret_cast<LPARAM>(&pages))
                   ? 1
                   : -1;
    };
    const UniqueModule host = LoadSystemLibrary(L"compstui.dll");
    const auto show = FindExport<decltype(CommonPropertySheetUIW)>(host.get(), "CommonPropertySheetUIW");
    DOCUMENTPROPERTYHEADER header{.cbSize = sizeof(header), .hPrinter = printer.handle(), .fMode = DM_IN_PROMPT};
    DWORD result = 0;
    WindowDriver driver([&] { show(nullptr, provider, reinterpret_cast<LPARAM>(&header), &result); });
    driver.top().Answer(IDOK);
    driver.Finish();
    CHECK(result == 42);
}

TEST_CASE_FIXTURE(SamplePrinter, "the walk reaches every page and dialog, and what it leaves open is cancelled") {
    const std::wstring picture = BesideThisProgram(L"sample.png");
    // A picture from an earlier run would make the last check pass without one being saved.
    DeleteFileW(picture.c_str());
    std::vector<std::wstring> paths;
    {
        // The inner scope ends the driver before the trace is read. Nobody answered the sheet, so
        // the trace is that of a cancelled one.
        WindowDriver driver([&] { EditPrinterProperties(printer); });
        driver.top().SavePicture(picture);
        WalkDialogs(driver, [&](const Window&, const std::wstring& path) { paths.push_back(path); });
    }
    CHECK(paths == std::vector<std::wstring>{L"Job", L"Job/About...", L"Other"});
    CHECK(reasons() == L"012");
    CHECK(GetFileAttributesW(picture.c_str()) != INVALID_FILE_ATTRIBUTES);
}

TEST_CASE(
    "a message box closes at once: the display says that it showed, so Wine does not wait for that as it closes") {
    // Wine hides a window only once a window manager has said that it shows, and gives up waiting after two seconds.
    constexpr ULONGLONG kQuickMilliseconds = 1'000;
    WindowDriver driver([] { MessageBoxW(nullptr, L"Text", L"Sample", MB_OK); });
    const ULONGLONG pressed = GetTickCount64();
    driver.top().Answer(IDOK);
    const ULONGLONG took = GetTickCount64() - pressed;
    // The function has already returned here, so the time taken covers the whole closing and not
    // just the click.
    REQUIRE(driver.finished());
    driver.Finish();
    CHECK_MESSAGE(took < kQuickMilliseconds, "closing a message box took "
                                                 << took
                                                 << " ms: the window states of the display are not kept, so every "
                                                    "dialog waits two seconds as it closes (tools/window-states)");
}

}  // namespace
}  // namespace velmo
