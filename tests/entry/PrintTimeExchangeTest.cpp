// The questions that the rendering side asks the user at the start of a document.

#include "UI/dialogs/accounts/PrintTimeRunners.h"
#include "base/Module.h"
#include "base/Registry.h"
#include "device/ByteLimits.h"
#include "device/PdlRegistry.h"
#include "device/ScriptedDevice.h"
#include "device/accounts/SecuredPrintStore.h"
#include "devinfo/Account.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/DeviceInformationRecord.h"
#include "devinfo/PCConfiguration.h"
#include "entry/events/DocumentEvents.h"
#include "entry/events/JobBlock.h"
#include "host/WindowDriver.h"
#include "ids/Accounts.h"
#include "ids/MailBox.h"
#include "support/DataFiles.h"
#include "support/ImportRedirect.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

/// The rendering side: hands out `block`, and keeps each block that is written back with the escape that wrote it.
struct Renderer {
    JobBlock block{};
    bool readable = true;
    bool confirms = true;
    /// What the block's escapes answer when they are sent: 1, or a failure.
    int readAnswer = 1;
    // A write is recorded before this answer is given, so a failed one still shows up in `writes`.
    int writeAnswer = 1;
    std::vector<std::pair<int, JobBlock>> writes;
    uint32_t mode = 0;
};

// Global because the escape is a plain function that carries no pointer to a test. The fixture's
// constructor resets it.
Renderer renderer;

// Serves the support query, the reading of the block, the print-time mode and the writing of
// answers. Of the block's escapes, the query confirms only 0x3000 and 0x300B, each by its switch;
// 0x3001 to 0x300A are reported as unsupported but are still served when sent.
int WINAPI ScriptedEscape(HDC, int code, int inputSize, LPCSTR input, int outputSize, LPSTR output) {
    const ByteView in = BytesAt(input, inputSize);
    if (code == QUERYESCSUPPORT) {
        const uint32_t asked = LoadAt<uint32_t>(in).value_or(0);
        return asked == 0x3000 ? renderer.readable : asked == 0x300B ? renderer.confirms : asked == 12544;
    }
    if (code == 0x3000) {
        // A failure leaves the output untouched, so the caller has only the answer to go by.
        if (renderer.readAnswer <= 0) return renderer.readAnswer;
        return StoreAt(WritableBytesAt(output, outputSize), 0, renderer.block) ? 1 : -1;
    }
    if (code == 12544) {
        // An input without a number keeps the mode, so that the same escape also reads it.
        renderer.mode = LoadAt<uint32_t>(in).value_or(renderer.mode);
        return StoreAt(WritableBytesAt(output, outputSize), 0, renderer.mode) ? 1 : -1;
    }
    if (code >= 0x3001 && code <= 0x300B) {
        // An input too short for a block is noted as an empty one, which keeps the list of escapes
        // complete.
        renderer.writes.emplace_back(code, LoadAt<JobBlock>(in).value_or(JobBlock{}));
        return renderer.writeAnswer;
    }
    return 1;
}

// The order of the codes shows which questions were asked, and when, since each question writes
// back through an escape of its own.
std::vector<int> WrittenEscapes() {
    std::vector<int> codes;
    for (const auto& write : renderer.writes) codes.push_back(write.first);
    return codes;
}

// Stops the test if nothing was written, before back() is called on an empty list. The reference
// holds only until `writes` changes.
const JobBlock& LastWritten() {
    REQUIRE(!renderer.writes.empty());
    return renderer.writes.back().second;
}

// Holds what a start-of-document event needs. The context is made from the printer, so the printer
// must be declared before it. By default the device manages departments; tests that want a user
// login switch the mode themselves.
struct StartOfDocument {
    StartOfDocument() {
        renderer = {};
        DeviceRecord& device = context->device();
        device.functions.Set(
            {DeviceFunction::SetUserInformation, DeviceFunction::ConfirmUserName, DeviceFunction::FixNameConfirmation});
        device.userDefaults.confirmSecuredPrint = 0;
        device.userDefaults.fixSecuredPrintConfirmation = 1;
        device.management.Clear({ManagementMode::Off, ManagementMode::User});
        device.management.Set(ManagementMode::Department);
    }

    /// Starts the event; the dialogs that it shows are worked through the driver that this returns.
    std::unique_ptr<WindowDriver> Start(Flags<PrintTimeStep> steps) {
        // The steps go into the block first, since the event reads them from there. The event
        // writes `result`, so a test reads it only after Finish. The closure points into this
        // fixture, which has to outlive the driver.
        renderer.block.steps = steps;
        return std::make_unique<WindowDriver>(
            [this] { result = PdlOnDocumentEvent(*context, {.code = DOCUMENTEVENT_STARTDOCPRE, .input = &input}); });
    }

    /// The same before a device that answers, asked over the bidirectional channel, about accounts.
    std::unique_ptr<WindowDriver> StartBeforeDevice(
        Flags<PrintTimeStep> steps, std::string description = std::string(device::ColourDeviceDescription())) {
        context->device().enabled.Set(FlagId::GenericCompatible);
        context->device().enabled.Set(FlagId::UseBidi);
        renderer.block.steps = steps;
        // The device answers in the apartment of the thread that prints.
        return std::make_unique<WindowDriver>([this, description = std::move(description)] {
            // The closure owns the description, because the parameter ends with this function
            // while the event may still be waiting in a dialog.
            const device::ScriptedDevice scripted(description);
            result = PdlOnDocumentEvent(*context, {.code = DOCUMENTEVENT_STARTDOCPRE, .input = &input});
        });
    }

    // Takes the stored bytes as UTF-16 without decoding them, so that a test can search for text
    // that would be readable in the registry. An odd last byte is dropped.
    std::wstring StoredValueText(ZStringView value) const {
        const auto path = BuildPrinterRegistryPath(printer, printer.name(), L"Secured");
        REQUIRE(path);
        const auto bytes = RegistryKey::Open(HKEY_CURRENT_USER, *path).ReadBytes(value);
        REQUIRE(bytes);
        return std::wstring(reinterpret_cast<const wchar_t*>(bytes->data()), bytes->size() / sizeof(wchar_t));
    }

    TestPrinter printer{DeviceModel::Colour};
    std::unique_ptr<DriverContext> context =
        MakeTestContext(printer, {.kind = EntryKind::DocumentEvent, .subKind = EntrySubKind::StartDocument});
    const ImportRedirect escapes{ModuleHandle(), "ExtEscape", ScriptedEscape};
    DOCINFOW document{.cbSize = sizeof(document), .lpszDocName = L"Quarterly report"};
    // The event expects the address of a pointer to the document info, so the pointer needs a
    // place that lasts as long as the event.
    DOCINFOW* input = &document;
    int result = 0;
};

TEST_CASE_FIXTURE(StartOfDocument, "each question is answered in turn, and the answers go back at their places") {
    renderer.block.mailboxCount = 0;
    SetFieldText(renderer.block.holdQueueName, L"Team");
    renderer.block.securedPrintMode = 1;
    // A mark in a part of the block that no question answers; it must come back unchanged.
    renderer.block.reserved849[3] = 0x5A;
    auto driver = Start({PrintTimeStep::HoldQueue, PrintTimeStep::Mailbox, PrintTimeStep::SecuredPrint,
                         PrintTimeStep::ConfirmUserName});

    // The name in the block is offered as the first suggestion.
    CHECK(driver->top().control(control::HoldQueueName).text() == L"Team");
    driver->top().control(control::HoldQueueName).Type(L"Night");
    driver->top().Answer(IDOK);

    // Row 2 is mailbox 2, which is bit 2 of the first byte: 1 << 2 gives the 0x04 checked below,
    // and the count becomes 1.
    driver->top().control(control::Mailboxes).Select(2);
    driver->top().Answer(IDOK);

    const Window secured = driver->top();
    CHECK(secured.control(control::SecuredDocumentName).text() == L"Quarterly report");
    CHECK((secured.control(control::SecuredPin).style() & ES_PASSWORD) != 0);
    secured.control(control::SecuredUserName).Type(L"ana");
    secured.control(control::SecuredPin).Type(L"0042");
    secured.Answer(IDOK);

    // The confirmation starts from the name just typed for the secured print, and its own answer
    // then replaces that name in the block.
    CHECK(driver->top().control(control::SecuredUserName).text() == L"ana");
    driver->top().control(control::SecuredUserName).Type(L"ana.lima");
    driver->top().Answer(IDOK);
    driver->Finish();

    CHECK(result == DOCUMENTEVENT_SUCCESS);
    CHECK(WrittenEscapes() == std::vector{0x3004, 0x3003, 0x3001, 0x300B});
    // Each write sends the whole block with the answers gathered so far, so the last one can be
    // checked for all four questions.
    const JobBlock& block = LastWritten();
    CHECK(FieldText(block.holdQueueName) == L"Night");
    CHECK((block.holdQueue.accepted == 1 && block.holdQueue.cancelled == 0));
    CHECK(block.mailboxes[0] == 0x04);
    CHECK(block.mailboxCount == 1);
    CHECK(block.mailbox.accepted == 1);
    CHECK(FieldText(block.documentName) == L"Quarterly report");
    CHECK(FieldText(block.pin) == L"0042");
    CHECK(FieldText(block.userName) == L"ana.lima");
    CHECK((block.securedPrint.accepted == 1 && block.securedPrint.cancelled == 0));
    CHECK(block.reserved849[3] == 0x5A);
    CHECK_FALSE(context->isJobCancelled());

    // The PIN is remembered, leading zeros and all, but nobody reads it in the registry.
    SecuredPrintBlock last{};
    // Two readers of the same stored data: this one gives back the user name with an empty PIN,
    // the other one the PIN as well.
    REQUIRE(ReadLastSecuredPrintDataValue({printer, printer.name()}, last));
    CHECK(FieldText(last.pin) == L"");
    CHECK(FieldText(last.userName) == L"ana.lima");
    const auto stored = ReadSecuredPrintDataValue({printer, printer.name()});
    REQUIRE(stored);
    CHECK(FieldText(stored->pin) == L"0042");
    // If the block were stored as it is, the user name would show up here as plain text.
    CHECK(StoredValueText(L"DATA").find(L"ana") == std::wstring::npos);
}

TEST_CASE_FIXTURE(StartOfDocument, "a cancelled question cancels the job, and the later ones are not asked") {
    auto driver =
        Start({PrintTimeStep::HoldQueue, PrintTimeStep::Mailbox, PrintTimeStep::Account, PrintTimeStep::SecuredPrint});
    driver->top().Answer(IDCANCEL);
    // The mailbox is still asked for, so that the rendering side learns of both.
    driver->top().Answer(IDOK);
    driver->Finish();

    CHECK(result == DOCUMENTEVENT_SUCCESS);
    CHECK(WrittenEscapes() == std::vector{0x3004, 0x3003});
    CHECK((LastWritten().holdQueue.accepted == 0 && LastWritten().holdQueue.cancelled == 1));
    // The cancellation also reaches the rendering side, as mode 1 through the escape 12544.
    CHECK(renderer.mode == 1);
    CHECK(context->isJobCancelled());
}

TEST_CASE_FIXTURE(StartOfDocument, "a cancelled mailbox cancels the job, and the later questions are not asked") {
    auto driver = Start({PrintTimeStep::Mailbox, PrintTimeStep::Account, PrintTimeStep::SecuredPrint});
    driver->top().Answer(IDCANCEL);
    driver->Finish();

    CHECK(result == DOCUMENTEVENT_SUCCESS);
    CHECK(WrittenEscapes() == std::vector{0x3003});
    CHECK((LastWritten().mailbox.accepted == 0 && LastWritten().mailbox.cancelled == 1));
    CHECK(renderer.mode == 1);
    CHECK(context->isJobCancelled());
}

// Start sets up no scripted device, so the check of the typed account has nobody to answer it.
TEST_CASE_FIXTURE(StartOfDocument, "an account that the device cannot check is not taken") {
    auto driver = Start({PrintTimeStep::Account, PrintTimeStep::SecuredPrint});
    const Window account = driver->top();
    CHECK((account.control(control::JobDepartmentPin).style() & ES_PASSWORD) != 0);
    account.control(control::JobDepartmentId).Type(L"123");
    account.control(control::JobDepartmentPin).Type(L"77");
    account.Answer(IDOK);
    // The second window is the message about the failed check. Once it is answered, the same
    // account dialog is on top again, and only Cancel ends the question.
    CHECK(driver->depth() == 2);
    driver->top().Answer(IDOK);
    CHECK(driver->top().handle() == account.handle());
    account.Answer(IDCANCEL);
    driver->Finish();

    CHECK(WrittenEscapes() == std::vector{0x3002});
    CHECK((LastWritten().account.accepted == 0 && LastWritten().account.cancelled == 1));
    CHECK(context->isJobCancelled());
}

TEST_CASE_FIXTURE(StartOfDocument, "a remembered login that the device takes goes to the job, beside the hold queue") {
    context->device().management.Clear(ManagementMode::Department);
    context->device().management.Set(ManagementMode::User);
    // Lets the job take the remembered password; with 0 here, a job that is not checked by the
    // device has to ask for it.
    context->device().accounts.userAllowPin = 1;
    // The longest name a login keeps: the device is asked about all of it.
    const std::string name(128, 'a');
    AccountRecord remembered{};
    SetFieldText(remembered.userName, std::wstring(name.begin(), name.end()));
    SetFieldText(remembered.password, L"secret");
    REQUIRE(context->userData().deviceInfo() != nullptr);
    context->userData().deviceInfo()->StoreAccountRecord(remembered);
    renderer.block.accountDeviceChecks = 1;
    // Hold queue data that the account question has no part in. It shares the block with the login
    // and must survive the write.
    renderer.block.holdQueueFlags = 0x0101;
    SetFieldText(renderer.block.holdQueueName, L"Team");

    // The device knows the login as it was remembered, so nobody is asked.
    std::string description(device::ColourDeviceDescription());
    const std::string_view alice = "accepts alice secret";
    const size_t at = description.find(alice);
    // Without this check, a changed description would make the replacement below fail in a less
    // obvious way.
    REQUIRE(at != std::string::npos);
    // The device now accepts only the full name of 128 characters in place of alice, so a name cut
    // short on the way would be refused and a dialog would appear.
    description.replace(at, alice.size(), "accepts " + name + " secret");
    const auto printing = StartBeforeDevice(PrintTimeStep::Account, description);
    // Already finished before any dialog was answered, which shows that none was opened.
    CHECK(printing->finished());
    printing->Finish();
    CHECK(WrittenEscapes() == std::vector{0x3002});
    const JobBlock& block = LastWritten();
    CHECK((block.account.accepted == 1 && block.account.cancelled == 0));
    CHECK(FieldText(block.loginUserName) == std::wstring(name.begin(), name.end()));
    CHECK(FieldText(block.loginPassword) == L"secret");
    CHECK(block.holdQueueFlags == 0x0101);
    CHECK(FieldText(block.holdQueueName) == L"Team");
    CHECK_FALSE(context->isJobCancelled());
}

TEST_CASE_FIXTURE(StartOfDocument,
                  "a login that is to be typed for each job is asked for, though the device knows it") {
    context->device().management.Clear(ManagementMode::Department);
    context->device().management.Set(ManagementMode::User);
    context->device().accounts.userAllowPin = 1;
    AccountRecord remembered{};
    SetFieldText(remembered.userName, L"alice");
    SetFieldText(remembered.password, L"secret");
    // This alone forces the dialog: the scripted device accepts alice with this password, and the
    // password is even filled in.
    remembered.loginEntryNeeded = 1;
    context->userData().deviceInfo()->StoreAccountRecord(remembered);
    renderer.block.accountDeviceChecks = 1;

    const auto printing = StartBeforeDevice(PrintTimeStep::Account);
    REQUIRE_FALSE(printing->finished());
    CHECK(printing->top().control(control::JobLoginPassword).text() == L"secret");
    printing->top().Answer(IDCANCEL);
    printing->Finish();
    CHECK((LastWritten().account.accepted == 0 && LastWritten().account.cancelled == 1));
    CHECK(context->isJobCancelled());
}

TEST_CASE_FIXTURE(StartOfDocument, "a department that the job gives is offered to the device before anyone is asked") {
    REQUIRE(context->userData().account() != nullptr);
    // What was remembered does not decide for an account that the job brings.
    context->userData().account()->record().departmentEntryNeeded = 1;
    renderer.block.departmentMode = 2;
    renderer.block.departmentCheck = 1;
    renderer.block.accountDeviceChecks = 1;
    SetFieldText(renderer.block.departmentId, L"1234");
    SetFieldText(renderer.block.departmentPin, L"5678");

    // No dialog is answered here, so the department is accepted on the device's word alone.
    StartBeforeDevice(PrintTimeStep::Account)->Finish();
    const JobBlock& block = LastWritten();
    CHECK((block.account.accepted == 1 && block.account.cancelled == 0));
    CHECK(FieldText(block.departmentId) == L"1234");
    CHECK(FieldText(block.departmentPin) == L"5678");
    CHECK_FALSE(context->isJobCancelled());
}

TEST_CASE_FIXTURE(StartOfDocument, "a department that the job gives unchecked is taken as it is") {
    renderer.block.departmentMode = 2;
    // Without the check the device is not asked. Start offers none that could answer, and the
    // department is accepted all the same and kept in the user data.
    renderer.block.departmentCheck = 0;
    renderer.block.accountDeviceChecks = 1;
    SetFieldText(renderer.block.departmentId, L"77");
    SetFieldText(renderer.block.departmentPin, L"12");
    auto driver = Start(PrintTimeStep::Account);
    driver->Finish();
    CHECK((LastWritten().account.accepted == 1 && LastWritten().account.cancelled == 0));
    CHECK(FieldText(context->userData().account()->record().departmentId) == L"77");
    CHECK_FALSE(context->isJobCancelled());
}

TEST_CASE_FIXTURE(StartOfDocument, "the account questions want somewhere to put both answers") {
    std::array<wchar_t, 130> buffer{};
    const std::span<wchar_t> field(buffer);
    // Each pair leaves one of the two fields empty. Both runners must return -1 for either, as an
    // answer with only half its places could not be handed back whole.
    for (const auto& [first, second] :
         {std::pair{field, std::span<wchar_t>()}, std::pair{std::span<wchar_t>(), field}}) {
        CHECK(RunDepartmentIdDialogForJob(*context, first, second, {.mode = 2}) == -1);
        CHECK(RunUserLoginDialogForJob(*context, first, second, 1) == -1);
    }
}

TEST_CASE_FIXTURE(StartOfDocument, "a job that keeps no password asks for it, unless the device keeps it") {
    context->device().management.Clear(ManagementMode::Department);
    context->device().management.Set(ManagementMode::User);
    AccountRecord remembered{};
    SetFieldText(remembered.userName, L"alice");
    SetFieldText(remembered.password, L"secret");
    context->userData().deviceInfo()->StoreAccountRecord(remembered);
    // With the device's check turned off, only userAllowPin decides: 1 takes the remembered
    // password without a dialog, 0 opens the dialog with an empty password field.
    renderer.block.accountDeviceChecks = 0;
    for (const uint32_t deviceKeeps : {1U, 0U}) {
        CAPTURE(deviceKeeps);
        // Both rounds share one renderer, so a write of the first must not pass for one of the
        // second.
        renderer.writes.clear();
        context->device().accounts.userAllowPin = deviceKeeps;
        auto driver = StartBeforeDevice(PrintTimeStep::Account);
        if (deviceKeeps == 0) {
            CHECK(driver->top().control(control::JobLoginPassword).text().empty());
            driver->top().Answer(IDCANCEL);
        }
        driver->Finish();
        // The loop value doubles as the expected flag: accepted is 1 when the device keeps the
        // password, and 0 after the dialog is cancelled.
        CHECK(LastWritten().account.accepted == deviceKeeps);
    }
}

TEST_CASE_FIXTURE(StartOfDocument, "a secured-print PIN must be one to seven digits") {
    renderer.block.securedPrintMode = 1;
    auto driver = Start(PrintTimeStep::SecuredPrint);
    const Window secured = driver->top();
    // One text is too short and the other holds a letter. Each opens a message above the dialog,
    // which stays open for the next try.
    for (const wchar_t* pin : {L"", L"12a"}) {
        secured.control(control::SecuredPin).Type(pin);
        secured.Answer(IDOK);
        REQUIRE(driver->depth() == 2);
        CHECK(driver->top().message().find(L"1 to 7 digits") != std::wstring::npos);
        driver->top().Answer(IDOK);
    }
    secured.Answer(IDCANCEL);
    driver->Finish();
    CHECK((LastWritten().securedPrint.accepted == 0 && LastWritten().securedPrint.cancelled == 1));
}

TEST_CASE_FIXTURE(StartOfDocument, "a stored PIN answers a job that asks only when none is known") {
    // The name is longer than the device takes, and goes to the job cut to its limit all the same.
    context->device().details.userNameMaxBytes = NameByteLimit::Max32;
    // Makes sure that the limit is really 32 bytes; otherwise the 40 letters would prove nothing
    // about the cut.
    REQUIRE(GetUserNameMaxBytes(context->device()) == 32);
    SecuredPrintBlock known{};
    SetFieldText(known.userName, std::wstring(40, L'a'));
    SetFieldText(known.pin, L"0042");
    REQUIRE(WriteSecuredPrintDataValue({printer, printer.name()}, known));

    // In this mode a stored PIN is used as it is, so the event ends without a dialog. The first
    // test sets 1 and is asked although its block brings no PIN.
    renderer.block.securedPrintMode = 0;
    auto driver = Start(PrintTimeStep::SecuredPrint);
    driver->Finish();
    CHECK(FieldText(LastWritten().pin) == L"0042");
    CHECK(FieldText(LastWritten().userName) == std::wstring(32, L'a'));
    CHECK(LastWritten().securedPrint.accepted == 1);
}

TEST_CASE_FIXTURE(StartOfDocument, "the mailboxes are listed by number, with the names that the device gave them") {
    auto record = std::make_unique<DeviceInformationRecord>();
    const auto box = [](uint32_t number, const char* name) {
        FileBoxEntry entry{.number = number, .nameCode = 1010};
        CopyText(entry.name, name);
        return entry;
    };
    // The first name holds UTF-8 bytes, which must appear as one accented letter. The second is
    // cut after 32 characters, so its last one is a blank. The third is empty.
    record->fileBoxes = {box(3, "Caf\xC3\xA9"), box(7, "A name of forty characters, cut at 32.."), box(8, "")};
    REQUIRE(context->userData().configuration() != nullptr);
    context->userData().configuration()->TakeMailBoxInfo(record.get(), false);

    auto driver = Start(PrintTimeStep::Mailbox);
    const Window list = driver->top().control(control::Mailboxes);
    // The name is the last column, whichever the device has before it.
    const auto header = reinterpret_cast<HWND>(list.Send(LVM_GETHEADER));
    const int nameColumn = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) - 1;
    // The first column holds the number, so the name needs at least one more.
    REQUIRE(nameColumn >= 1);
    const auto nameOf = [&](int row) {
        std::wstring text(64, L'\0');
        LVITEMW cell{.iSubItem = nameColumn, .pszText = text.data(), .cchTextMax = static_cast<int>(text.size())};
        list.Send(LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&cell));
        // Builds the text again up to its first zero; the 64 characters of the buffer would
        // otherwise never equal a shorter name.
        return std::wstring(text.c_str());
    };
    // Numbers 0 to 99 of the driver data.
    CHECK(list.items().size() == 100);
    CHECK(list.items()[42] == L"42");
    CHECK(nameOf(3) == L"Caf\u00E9");
    CHECK(nameOf(7) == L"A name of forty characters, cut ");
    CHECK(nameOf(8).empty());
    // The record has no entry for box 0, which is listed all the same, just without a name.
    CHECK(nameOf(0).empty());
    driver->top().Answer(IDCANCEL);
    driver->Finish();
    CHECK((LastWritten().mailbox.accepted == 0 && LastWritten().mailbox.cancelled == 1));
}

TEST_CASE("a data file that gives more mailboxes than a set holds lists no more than a set holds") {
    const test::ScratchFile data(
        L"ManyMailboxes.xpd", test::MakeDriverDataVariant(
                                  "Device { Finishing state=ON { Mailbox state=ON { MailboxRange min=0 max=150 } } }"));
    const TestPrinter printer(DeviceModel::Colour, {data.path()});
    const auto context = MakeTestContext(printer);
    // Proves that the data file's 150 got through, so that the 100 rows below come from the limit
    // of the set and not from the file.
    REQUIRE(context->driverData().features.highestMailbox == 150);
    TestDialog dialog(*context, DialogId::MailBoxAtPrintTime);
    CHECK(dialog.control(control::Mailboxes).items().size() == 100);
}

TEST_CASE_FIXTURE(StartOfDocument, "a rendering side without a job block prints without questions") {
    for (const bool readable : {false, true}) {
        renderer.readable = readable;
        // A block that cannot be had asks nothing, whatever it would hold; one that can asks what it names.
        auto driver = Start(readable ? Flags<PrintTimeStep>{} : Flags<PrintTimeStep>{PrintTimeStep::HoldQueue});
        driver->Finish();
        CHECK(result == DOCUMENTEVENT_SUCCESS);
        CHECK(renderer.writes.empty());
    }
    // Nor is the user name confirmed for a rendering side that would not take the answer.
    renderer.readable = true;
    // Only the support query for 0x300B is refused here; the block can still be read and does name
    // the step.
    renderer.confirms = false;
    auto unconfirmed = Start(PrintTimeStep::ConfirmUserName);
    unconfirmed->Finish();
    CHECK(result == DOCUMENTEVENT_SUCCESS);
    CHECK(renderer.writes.empty());
    renderer.confirms = true;
    // The block is reported as readable, but reading it fails. Both 0 and -1 count as having no
    // block, so the hold queue it names is not asked for and the job goes on.
    for (const int failure : {0, -1}) {
        renderer.readAnswer = failure;
        auto driver = Start(PrintTimeStep::HoldQueue);
        driver->Finish();
        CHECK(result == DOCUMENTEVENT_SUCCESS);
        CHECK(renderer.writes.empty());
    }
}

TEST_CASE_FIXTURE(StartOfDocument, "a rendering side that fails to take the answers back still gets the job") {
    // Each write fails, yet the second question still follows the first. A failed write is not a
    // cancellation, so the job stays alive.
    renderer.writeAnswer = -1;
    auto driver = Start({PrintTimeStep::HoldQueue, PrintTimeStep::Mailbox});
    driver->top().Answer(IDOK);
    driver->top().Answer(IDOK);
    driver->Finish();
    CHECK(result == DOCUMENTEVENT_SUCCESS);
    CHECK(WrittenEscapes() == std::vector{0x3004, 0x3003});
    CHECK_FALSE(context->isJobCancelled());
}

}  // namespace
}  // namespace velmo
