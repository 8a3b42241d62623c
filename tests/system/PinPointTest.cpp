// Single parts of the user interface, as another program opens them by themselves.

#include "UI/DialogId.h"
#include "UI/dialogs/accounts/PrintTimeBuffers.h"
#include "base/Text.h"
#include "context/messages/MessageId.h"
#include "entry/pinpoint/PinPoint.h"
#include "host/WindowDriver.h"
#include "ids/Accounts.h"
#include "ids/MailBox.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

// The members are initialised in the order written, and the name and the function are both taken
// from the printer, which therefore stands first. Requests borrow the handle and the name, so they
// may not outlive the fixture.
struct PinPointPrinter {
    TestPrinter printer{DeviceModel::Colour};
    std::wstring name = printer.name();
    decltype(NTPinPointUIOpen)& open = printer.Export<decltype(NTPinPointUIOpen)>("NTPinPointUIOpen");

    PinPointRequest Request(uint32_t mode, uint32_t id = 0) const {
        return {.printer = printer.handle(), .printerName = name.c_str(), .mode = mode, .id = id};
    }
};

TEST_CASE_FIXTURE(PinPointPrinter, "each mode opens its window and answers how it was closed") {
    // The id is read according to the mode: a dialog for 1 and a sheet for 3. Modes 4 and 5 get 0
    // here.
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
        // 99 is none of the expected answers, so a call that never returned a result would be
        // noticed.
        DWORD result = 99;
        WindowDriver driver([&] { result = open(&request); });
        // Required before a button is answered: if the call had already returned, there would be
        // no window to answer.
        REQUIRE_FALSE(driver.finished());
        driver.top().Answer(button);
        driver.Finish();
        CHECK(result == expected);
    }
}

TEST_CASE_FIXTURE(PinPointPrinter, "a message shows the caller's texts in its place and answers its button") {
    PinPointRequest request = Request(2, static_cast<uint32_t>(MessageId::NameReserved));
    // The written null and the literal's own terminator together end the list of texts after its
    // one entry.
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
    // 255 characters are the longest name that fits in 256 with its terminator. The copies below
    // write no terminator themselves and rely on the block having been zeroed.
    const std::wstring longName(255, L'd');
    std::ranges::copy(longName, block.documentName);
    std::ranges::copy(std::wstring_view(L"alice"), block.userName);

    PinPointRequest request = Request(1, static_cast<uint32_t>(DialogId::SecuredPrintAtPrintTime));
    request.data = &block;
    WindowDriver driver([&] { open(&request); });
    REQUIRE_FALSE(driver.finished());
    // The control is looked up by its text, so it is found only if the dialog shows the name
    // uncut.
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
    // Here the call has to be over without a window having waited for an answer.
    REQUIRE(driver.finished());
    driver.Finish();
    CHECK(result == IDOK);
    CHECK_FALSE(std::wstring_view(name).empty());
    CHECK(std::wstring_view(name) != L"caller");
}

TEST_CASE_FIXTURE(PinPointPrinter, "an unknown mode or a name that does not fit opens nothing") {
    PinPointRequest unknown = Request(6);
    // With neither a known mode nor a handle, the request has to be turned down without a window.
    // The call is made directly, without a window driver, because a window opened here would have
    // nobody to close it.
    unknown.printer = nullptr;
    CHECK(open(&unknown) == 0);
    // The handle stays valid in this request, so the length of the name alone has to be the reason
    // for the refusal.
    const std::wstring tooLong(300, L'p');
    PinPointRequest longName = Request(5);
    longName.printerName = tooLong.c_str();
    CHECK(open(&longName) == 0);
    CHECK(open(nullptr) == 0);
}

TEST_CASE_FIXTURE(PinPointPrinter,
                  "the hold-queue and mailbox questions start from the caller's values and hand the answers back") {
    SUBCASE("hold queue") {
        HoldQueueExchange block{};
        // A name in the block makes the dialog start with the choice of a named queue, as the
        // checked button below shows.
        SetFieldText(block.name, L"Night");
        PinPointRequest request = Request(1, static_cast<uint32_t>(DialogId::HoldQueueAtPrintTime));
        request.data = &block;
        DWORD result = 0;
        WindowDriver driver([&] { result = open(&request); });
        REQUIRE_FALSE(driver.finished());
        CHECK(driver.top().control(control::HoldQueueNamed).checked());
        const Window name = driver.top().control(control::HoldQueueName);
        CHECK(name.text() == L"Night");
        name.Type(L"Morning");
        driver.top().Answer(IDOK);
        driver.Finish();
        CHECK(result == IDOK);
        CHECK(FieldText(block.name) == L"Morning");
        // The flags and the reserved field started at zero and have to come back so; the answer
        // changes the name and nothing beside it.
        CHECK(block.flags.word() == 0);
        CHECK(block.reserved1 == 0);
    }
    SUBCASE("mailbox") {
        // With usesFileName at 0 the dialog starts from the entered name. The mailbox number 7 is
        // not touched in the dialog and shows whether the rest of the block survives the way back.
        MailboxExchange block{.usesFileName = 0, .selectedCount = 2, .singleMailbox = 7};
        SetFieldText(block.documentName, L"Memo");
        PinPointRequest request = Request(1, static_cast<uint32_t>(DialogId::MailBoxAtPrintTime));
        request.data = &block;
        WindowDriver driver([&] { open(&request); });
        REQUIRE_FALSE(driver.finished());
        const Window name = driver.top().control(control::MailboxDocumentName);
        CHECK(driver.top().control(control::UseEnteredName).checked());
        CHECK(name.text() == L"Memo");
        name.Type(L"Minutes");
        driver.top().Answer(IDCANCEL);
        driver.Finish();
        // The answers come back however the dialog ended.
        CHECK(FieldText(block.documentName) == L"Minutes");
        CHECK(block.singleMailbox == 7);
    }
}

TEST_CASE_FIXTURE(PinPointPrinter,
                  "a mailbox question without the caller's values starts from an entered name left empty") {
    // The data pointer stays null here, so the dialog has to start from its own values and has no
    // block to write its answers to.
    PinPointRequest request = Request(1, static_cast<uint32_t>(DialogId::MailBoxAtPrintTime));
    WindowDriver driver([&] { open(&request); });
    REQUIRE_FALSE(driver.finished());
    CHECK(driver.top().control(control::UseEnteredName).checked());
    CHECK(driver.top().control(control::MailboxDocumentName).text().empty());
    driver.top().Answer(IDCANCEL);
    driver.Finish();
}

TEST_CASE_FIXTURE(PinPointPrinter, "a dialog that takes no print-time values leaves the caller's block as it was") {
    std::array<std::byte, 900> block{};
    // The filler is not zero, so clearing the block would be noticed as much as writing values to
    // it.
    block.fill(std::byte{0xAB});
    const auto before = block;
    PinPointRequest request = Request(1, static_cast<uint32_t>(DialogId::Watermark));
    request.data = block.data();
    WindowDriver driver([&] { open(&request); });
    REQUIRE_FALSE(driver.finished());
    driver.top().Answer(IDOK);
    driver.Finish();
    CHECK(block == before);
}

TEST_CASE_FIXTURE(PinPointPrinter,
                  "a message puts the caller's number in its place, and an unknown one opens nothing") {
    PinPointRequest request = Request(2, static_cast<uint32_t>(MessageId::TooManyPapers));
    // The first number takes its place in the text: 50 gives "No more than 50 custom".
    request.numbers[0] = 50;
    DWORD result = 0;
    WindowDriver driver([&] { result = open(&request); });
    REQUIRE_FALSE(driver.finished());
    CHECK(driver.top().message().find(L"No more than 50 custom") != std::wstring::npos);
    CHECK(driver.top().text() == L"Printer Driver");
    driver.top().Answer(IDOK);
    driver.Finish();
    CHECK(result == IDOK);

    // The same unknown id is tried as a dialog, a message and a sheet, one for each mode that
    // looks something up by it. The answer starts at 99, so the 0 has to come from the call.
    for (const uint32_t mode : {1u, 2u, 3u}) {
        CAPTURE(mode);
        PinPointRequest unknown = Request(mode, 0xFFFF);
        DWORD answer = 99;
        WindowDriver nothing([&] { answer = open(&unknown); });
        CHECK(nothing.finished());
        nothing.Finish();
        CHECK(answer == 0);
    }
}

TEST_CASE_FIXTURE(PinPointPrinter,
                  "without a handle the printer is opened by its name, and an unknown name is given up at once") {
    PinPointRequest request = Request(5);
    // The name alone is left to identify the printer. Cancelling the sheet and getting IDCANCEL
    // back shows that it was opened from there.
    request.printer = nullptr;
    DWORD result = 0;
    WindowDriver driver([&] { result = open(&request); });
    REQUIRE_FALSE(driver.finished());
    driver.top().Answer(IDCANCEL);
    driver.Finish();
    CHECK(result == IDCANCEL);

    PinPointRequest unknown = Request(5);
    unknown.printer = nullptr;
    unknown.printerName = L"No such printer";
    // The time is taken right before the call. The limit of two seconds fails a driver that waits
    // or keeps trying before it gives up on a name it cannot open.
    const ULONGLONG start = GetTickCount64();
    CHECK(open(&unknown) == 0);
    CHECK(GetTickCount64() - start < 2000);
}

}  // namespace
}  // namespace velmo
