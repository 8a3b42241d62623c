// Single parts of the user interface, as another program opens them by themselves.

#include "UI/DialogId.h"
#include "context/messages/MessageId.h"
#include "entry/pinpoint/PinPoint.h"
#include "host/WindowDriver.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

struct PinPointPrinter {
    TestPrinter printer{DeviceModel::Colour};
    std::wstring name = printer.name();
    decltype(NTPinPointUIOpen)& open = printer.Export<decltype(NTPinPointUIOpen)>("NTPinPointUIOpen");

    PinPointRequest Request(uint32_t mode, uint32_t id = 0) const {
        return {.printer = printer.handle(), .printerName = name.c_str(), .mode = mode, .id = id};
    }
};

TEST_CASE_FIXTURE(PinPointPrinter, "each mode opens its window and answers how it was closed") {
    const struct {
        uint32_t mode;
        uint32_t id;
        int button;
        DWORD expected;
    } cases[] = {
        // A print-time dialog, the watermarks and the settings sheet answer how they were closed; another dialog or
        // sheet whether it changed the settings.
        {1, static_cast<uint32_t>(DialogId::Watermark), IDOK, 0},
        {1, static_cast<uint32_t>(DialogId::HoldQueueAtPrintTime), IDCANCEL, IDCANCEL},
        {3, static_cast<uint32_t>(SheetId::PageOptions), IDOK, 0},
        {4, 0, IDCANCEL, 0},
        {5, 0, IDOK, IDOK},
        {5, 0, IDCANCEL, IDCANCEL},
    };
    for (const auto& [mode, id, button, expected] : cases) {
        CAPTURE(mode);
        CAPTURE(id);
        PinPointRequest request = Request(mode, id);
        DWORD result = 99;
        WindowDriver driver([&] { result = open(&request); });
        REQUIRE_FALSE(driver.finished());
        driver.top().Answer(button);
        driver.Finish();
        CHECK(result == expected);
    }
}

TEST_CASE_FIXTURE(PinPointPrinter, "a message shows the caller's texts in its place and answers its button") {
    PinPointRequest request = Request(2, static_cast<uint32_t>(MessageId::NameReserved));
    request.strings = L"LPT1\0";
    DWORD result = 0;
    WindowDriver driver([&] { result = open(&request); });
    REQUIRE_FALSE(driver.finished());
    CHECK(driver.top().message().find(L"LPT1") != std::wstring::npos);
    driver.top().Answer(IDOK);
    driver.Finish();
    CHECK(result == IDOK);
}

TEST_CASE_FIXTURE(PinPointPrinter, "the secured-print dialog shows the caller's values and hands them back whole") {
    // Without a PIN the dialog asks for one rather than answering by itself.
    struct {
        wchar_t documentName[256];
        wchar_t userName[129];
        wchar_t pin[33];
    } block{};
    const std::wstring longName(255, L'd');
    std::ranges::copy(longName, block.documentName);
    std::ranges::copy(std::wstring_view(L"alice"), block.userName);

    PinPointRequest request = Request(1, static_cast<uint32_t>(DialogId::SecuredPrintAtPrintTime));
    request.data = &block;
    WindowDriver driver([&] { open(&request); });
    REQUIRE_FALSE(driver.finished());
    CHECK(driver.top().control(longName).exists());
    driver.top().Answer(IDCANCEL);
    driver.Finish();
    CHECK(std::wstring_view(block.documentName) == longName);
    // The user name is the one that the dialog showed: here the printing user's.
    CHECK_FALSE(std::wstring_view(block.userName).empty());
    CHECK(std::wstring_view(block.pin).empty());
}

TEST_CASE_FIXTURE(PinPointPrinter, "the user-name confirmation answers how it ended and hands back the name") {
    // This printer does not have the user confirm the name: the dialog takes the printing user's and closes.
    wchar_t name[129] = L"caller";
    PinPointRequest request = Request(1, static_cast<uint32_t>(DialogId::UserNameAtPrintTime));
    request.data = name;
    DWORD result = 0;
    WindowDriver driver([&] { result = open(&request); });
    REQUIRE(driver.finished());
    driver.Finish();
    CHECK(result == IDOK);
    CHECK_FALSE(std::wstring_view(name).empty());
    CHECK(std::wstring_view(name) != L"caller");
}

TEST_CASE_FIXTURE(PinPointPrinter, "an unknown mode or a name that does not fit opens nothing") {
    PinPointRequest unknown = Request(6);
    unknown.printer = nullptr;
    CHECK(open(&unknown) == 0);
    const std::wstring tooLong(300, L'p');
    PinPointRequest longName = Request(5);
    longName.printerName = tooLong.c_str();
    CHECK(open(&longName) == 0);
    CHECK(open(nullptr) == 0);
}

}  // namespace
}  // namespace velmo
