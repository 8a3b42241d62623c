/*
 * Drives a printer's bidirectional channel against a device scripted in text, then checks the
 * records filled, the codes returned and the requests the device saw. The scripted device is not
 * handed to the code under test: it answers by being alive, so its lifetime decides what a call
 * reaches. Tests of the manager go through Fixture, which has the manager ready before the device
 * exists; tests of the free functions set up a ScriptedDevice themselves. Outputs are often preset
 * to an odd value, so that a result left alone can be told from one that was written.
 */
#include <memory>
#include <optional>

#include "base/Com.h"
#include "base/Handles.h"
#include "base/SystemServices.h"
#include "device/ScriptedDevice.h"
#include "devinfo/FormDevice.h"
#include "devinfo/ModuleBlocks.h"
#include "devinfo/PCConfiguration.h"
#include "devinfo/bidi/PCBidiMgr.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using device::ScriptedDevice;

// The empty entry ends the list: the finisher path behind it must be neither asked nor filled. The
// first test sees this from a finisher count of 0 and from FileBoxEntry being the last schema
// requested, so a path that is to be asked belongs before the empty one.
constexpr std::wstring_view kConfigurationPaths[] = {
    L"\\Printer.Velmo.Qox.Device:DeviceModelName",
    L"\\Printer.Velmo.Qox.Device.TrayInfo2_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.DuplexUnit_Binary:Data",
    L"\\Printer.Velmo.Qox.Device.Specification:Data1",
    L"\\Printer.Velmo.Qox.FileBox.FileBoxEntry",
    L"",
    L"\\Printer.Velmo.Qox.Device.FinisherInfo2_Binary:Data",
};

constexpr std::wstring_view kMediaPaths[] = {L"\\Printer.Velmo.Qox.Media.MediaInfo_Binary.MediaInfoEntry.0:Data"};

/// The manager of a device that is asked over the bidirectional channel.
PCBidiMgr& BidiManagerOf(DriverContext& context, PCConfiguration& configuration) {
    // The flag goes in before the manager is requested, on the same context that the configuration
    // was built from. The result is handed on as a reference, so a null pointer has to stop the
    // test here.
    context.device().enabled.Set(FlagId::UseBidi);
    PCBidiMgr* bidi = configuration.EnsureBidiManager();
    REQUIRE(bidi != nullptr);
    return *bidi;
}

/// A printer whose device answers as `description` says.
struct Fixture {
    explicit Fixture(std::string_view description = device::ColourDeviceDescription())
        : context(MakeTestContext(printer, kPlainRequest)),
          configuration(*context),
          bidi(BidiManagerOf(*context, configuration)),
          device(description) {}

    // The order of these members matters, as C++ initialises them in this order whatever the
    // constructor's list says: the context needs the printer, the configuration the context, and
    // the manager the configuration. They are destroyed in reverse, so the device goes first and
    // the printer last.
    const TestPrinter printer;
    std::unique_ptr<DriverContext> context;
    PCConfiguration configuration;
    PCBidiMgr& bidi;
    ScriptedDevice device;
};

std::string_view TextOf(std::span<const char> field) {
    return FieldText(field);
}

/// The text of the last "Set" of `schema`.
std::wstring SetValueOf(const ScriptedDevice& device, std::wstring_view schema) {
    // Later matches overwrite earlier ones. With no matching "Set" the result is empty, which the
    // tests read as "nothing was written"; a "Set" of empty text would look the same.
    std::wstring value;
    for (const auto& request : device.requests()) {
        if (request.action == BIDI_ACTION_SET && request.schema == schema) value = request.text();
    }
    return value;
}

TEST_CASE("the device is asked in one exchange after the gate, and its answers fill the record") {
    Fixture fixture;
    // Starts from a failure code, so that Done below can only have been stored by the call.
    DeviceQueryStatus status{DeviceQueryCode::NoAnswer};
    const DeviceInformationRecord* record = fixture.bidi.GetDeviceInformation(status, kConfigurationPaths);
    REQUIRE(record != nullptr);
    CHECK(status.code == DeviceQueryCode::Done);
    CHECK(TextOf(record->modelName) == "Velmo C500");
    CHECK(record->specification.data1 == 5004);
    CHECK(record->duplexUnit.count == 1);
    // REQUIRE rather than CHECK, because the rows below are indexed on the strength of this count;
    // the same holds for the file boxes.
    REQUIRE(record->trays.count == 3);
    CHECK(TextOf(record->trays.rows[1].name) == "Drawer1");
    CHECK(record->trays.rows[1].items.rows[0] == 101);
    CHECK(record->trays.rows[2].value == 550);
    REQUIRE(record->fileBoxes.size() == 2);
    CHECK(TextOf(record->fileBoxes[1].name) == "Accounts");
    CHECK(record->finishers.count == 0);  // after the empty path

    // The device learns the printer's name, and the monitor speaks Unicode since the device does.
    const auto sets = fixture.device.SchemasOf(BIDI_ACTION_SET);
    // The order counts as well as the number: the printer's name is set first, the Unicode
    // attribute second.
    REQUIRE(sets.size() == 2);
    CHECK(sets[0] == L"\\Printer.Velmo.Qox.Device:PrinterName");
    CHECK(sets[1] == L"\\Printer.Velmo.Qox.LMAttribute:TqlaUnicodeSupport");
    // The last request is the last path before the empty entry, so the sets above came earlier and
    // the finisher path was not sent.
    CHECK(fixture.device.requests().back().schema == L"\\Printer.Velmo.Qox.FileBox.FileBoxEntry");
    CHECK(SetValueOf(fixture.device, L"\\Printer.Velmo.Qox.LMAttribute:TqlaUnicodeSupport") == L"Supported");
    CHECK(fixture.device.leftBound() == 0);
}

TEST_CASE("media are asked without Unicode, whatever the device supports") {
    // This is the same default device for which the first test sees "Supported". The "UnSupported"
    // below therefore comes from the kind of query and not from the device's answer.
    Fixture fixture;
    DeviceQueryStatus status;
    const MediaInformationRecord* media = fixture.bidi.GetMediaInformation(status, kMediaPaths);
    REQUIRE(media != nullptr);
    REQUIRE(media->mediaInfo.size() == 2);
    CHECK(TextOf(media->mediaInfo[1].name) == "Heavy");
    CHECK(media->mediaInfo[1].values[0] == 160);
    CHECK(SetValueOf(fixture.device, L"\\Printer.Velmo.Qox.LMAttribute:TqlaUnicodeSupport") == L"UnSupported");
}

TEST_CASE("a device that cannot be bound or sent to is not asked, and the record is no answer") {
    // The two devices fail at different steps. The first refuses the binding itself; the second
    // can be bound but fails when something is sent, which is the case where a binding could be
    // left behind.
    const char* descriptions[] = {"bind = none\n", "exchange = fails\n"};
    for (const char* description : descriptions) {
        CAPTURE(description);
        Fixture fixture(description);
        DeviceQueryStatus status;
        CHECK(fixture.bidi.GetDeviceInformation(status, kConfigurationPaths) == nullptr);
        CHECK(status.code == DeviceQueryCode::NotAsked);
        CHECK(fixture.bidi.GetMediaInformation(status, kMediaPaths) == nullptr);
        CHECK(fixture.device.leftBound() == 0);
    }
}

TEST_CASE(
    "an answer that cannot be read fails the exchange, so a device whose Unicode answer is unreadable is not asked") {
    // Only the Unicode capability has an answer here, and it is not base64. The failure comes
    // before the attribute is written, which is why the value looked up at the end is empty.
    Fixture fixture("\\Printer.Velmo.Qox.Printer.Capability.UnicodeSupported_Binary:Data = text !not base64!\n");
    DeviceQueryStatus status;
    CHECK(fixture.bidi.GetDeviceInformation(status, kConfigurationPaths) == nullptr);
    CHECK(status.code == DeviceQueryCode::NotAsked);
    CHECK(SetValueOf(fixture.device, L"\\Printer.Velmo.Qox.LMAttribute:TqlaUnicodeSupport").empty());
}

TEST_CASE("a user's rights are enough when an administrator's are refused") {
    // The binding succeeds with a user's rights alone, so getting the model name shows that a
    // refusal of the higher rights does not end the query.
    Fixture fixture("bind = user\n\\Printer.Velmo.Qox.Device:DeviceModelName = text Velmo M200\n");
    DeviceQueryStatus status;
    const DeviceInformationRecord* record = fixture.bidi.GetDeviceInformation(status, kConfigurationPaths);
    REQUIRE(record != nullptr);
    CHECK(TextOf(record->modelName) == "Velmo M200");
}

TEST_CASE("attributes of the language monitor are sent only with their known values") {
    Fixture fixture;
    // Values are compared exactly, so a difference in case is enough for E_FAIL. A refused value
    // sends nothing: four calls leave two requests, and the accepted authentication method is
    // therefore at index 1.
    CHECK(fixture.bidi.SetUsbInterfaceProtocol(L"usbprint") == S_OK);
    CHECK(fixture.bidi.SetUsbInterfaceProtocol(L"USBPRINT") == E_FAIL);
    CHECK(fixture.bidi.SetAuthenticationMethod(L"method_2") == S_OK);
    CHECK(fixture.bidi.SetAuthenticationMethod(L"method_3") == E_FAIL);
    REQUIRE(fixture.device.requests().size() == 2);
    CHECK(fixture.device.requests()[1].text() == L"method_2");
}

TEST_CASE("a reply to the device-control operations that is not a run of their packets is refused") {
    const std::string path = "\\Printer.Velmo.Qox.Device.TqlaOperation.MultiExecuteMethod.FromOmnivoDriver = ";
    // Not base64, nothing, packets that do not begin with 0xBD, and packets longer than the reply.
    for (const char* reply : {"text !!!!", "text", "text AAAQAAYA", "text vQAQAP8A"}) {
        CAPTURE(reply);
        Fixture fixture(path + reply + "\n");
        // The record is supplied so that the failure can only concern the reply; without an output
        // to fill, a call can fail with E_INVALIDARG instead, as the department test shows.
        const auto record = std::make_unique<DeviceInformationRecord>();
        CHECK(fixture.bidi.RunExecuteMethods(ExecuteMethodGroup::TrayNames, {}, {.record = record.get()}) == E_FAIL);
        // One request means that the operation was sent and its reply refused, with no second
        // attempt.
        CHECK(fixture.device.requests().size() == 1);
    }
}

TEST_CASE("the device is told the printer's name only when it holds another") {
    const TestPrinter printer;
    // The device's description is narrow text, so the printer's wide name is converted before it
    // is put into an answer.
    const std::string name = WideToAnsi(printer.name());
    struct Case {
        std::string answer;  // the device's value of the path, after "="
        bool written;
    };
    const Case cases[] = {
        {"text " + name, false},
        {"text Reception", true},
        {"blob 41 00 00 00", true},  // not text: the device holds no name
    };
    for (const Case& item : cases) {
        CAPTURE(item.answer);
        // A fresh device for each case, so that requests of an earlier one cannot satisfy the
        // checks.
        ScriptedDevice device("\\Printer.Velmo.Qox.Device:PrinterName = " + item.answer + "\n");
        // The result tells whether a name was written, not whether the two agree: it is false when
        // the device already holds the right name.
        CHECK(SyncPrinterNameToDevice(printer) == item.written);
        CHECK(SetValueOf(device, L"\\Printer.Velmo.Qox.Device:PrinterName") == (item.written ? printer.name() : L""));
        CHECK(device.leftBound() == 0);
    }

    // A device that keeps no name at all is not asked to.
    ScriptedDevice silent("");
    CHECK_FALSE(SyncPrinterNameToDevice(printer));
    CHECK(silent.SchemasOf(BIDI_ACTION_SET).empty());
    // Nor is anything asked without a printer to name.
    CHECK_FALSE(SyncPrinterNameToDevice(Printer()));
    CHECK(silent.requests().size() == 1);
}

TEST_CASE("a printer of a print server is known to the device by the name after the server's") {
    const TestPrinter printer;
    const std::wstring full = L"\\\\PRINTSRV\\" + printer.name();
    struct Case {
        std::string answer;
        std::wstring written;  // empty: nothing is set
    };
    const std::string local = WideToAnsi(printer.name());
    // The device should hold the short name. "Lobby" differs and is replaced; the short name
    // itself matches and nothing is set; the full name with the server in front counts as
    // different and is replaced by the short one.
    for (const Case& item : {Case{"text Lobby", printer.name()}, Case{"text " + local, L""},
                             Case{"text " + WideToAnsi(full), printer.name()}}) {
        CAPTURE(item.answer);
        ScriptedDevice device("\\Printer.Velmo.Qox.Device:PrinterName = " + item.answer + "\n");
        CHECK(SyncPrinterNameToDevice(full, L"\\\\PRINTSRV") == !item.written.empty());
        CHECK(SetValueOf(device, L"\\Printer.Velmo.Qox.Device:PrinterName") == item.written);
    }
    // A server's printer whose name has no part after the server's is not synchronised.
    ScriptedDevice device("\\Printer.Velmo.Qox.Device:PrinterName = text Lobby\n");
    // Two ways to have no usable part: the name ends right after the server's, or it does not
    // begin with the server's at all. Both are settled before the device is contacted, hence no
    // requests.
    CHECK_FALSE(SyncPrinterNameToDevice(L"\\\\PRINTSRV\\", L"\\\\PRINTSRV"));
    CHECK_FALSE(SyncPrinterNameToDevice(L"Reception", L"\\\\PRINTSRV"));
    CHECK(device.requests().empty());
    // Without a server the whole name is the printer's.
    CHECK(SyncPrinterNameToDevice(L"Front\\Desk", nullptr));
    CHECK(SetValueOf(device, L"\\Printer.Velmo.Qox.Device:PrinterName") == L"Front\\Desk");
}

TEST_CASE(
    "the USB interface protocol is written only with its known values, and counts as told whatever the port did") {
    const TestPrinter printer;
    for (const bool comReady : {false, true}) {
        CAPTURE(comReady);
        ScriptedDevice device("");
        for (const wchar_t* protocol : {L"notsupport", L"usbprint", L"dot4draft130", L"dot4print"}) {
            // The result is checked together with the value that reached the device, as the result
            // alone does not prove delivery; the failing devices further down return true as well.
            CHECK(WriteUsbInterfaceProtocol(printer.name(), protocol, comReady));
            CHECK(SetValueOf(device, L"\\Printer.Velmo.Qox.LMAttribute:USBInterfaceProtocol") == protocol);
        }
        // Drops the four accepted writes, so that the empty list below speaks for the refused
        // values alone.
        device.ForgetRequests();
        // Upper case, a trailing blank and an empty string are each refused: the text is neither
        // trimmed nor folded before it is compared.
        for (const wchar_t* protocol : {L"USBPRINT", L"usbprint ", L""})
            CHECK_FALSE(WriteUsbInterfaceProtocol(printer.name(), protocol, comReady));
        // A known protocol is not enough; an empty printer name is refused too, and nothing is
        // sent.
        CHECK_FALSE(WriteUsbInterfaceProtocol(L"", L"usbprint", comReady));
        CHECK(device.requests().empty());
    }
    for (const char* description : {"bind = none\n", "exchange = fails\n"}) {
        CAPTURE(description);
        ScriptedDevice device(description);
        // True although the device cannot be bound or the exchange fails. A caller cannot take the
        // result as proof that the device received the protocol.
        CHECK(WriteUsbInterfaceProtocol(printer.name(), L"dot4print", false));
        CHECK(device.leftBound() == 0);
    }
}

/// The apartment of the thread that wrote the USB interface protocol, written from a thread of its own that enters
/// `model` first unless that is null.
std::optional<APTTYPE> ApartmentOfWrite(const TestPrinter& printer, std::optional<COINIT> model) {
    ScriptedDevice device("");
    // Carries the arguments to the thread and its result back. The lambda captures nothing, as it
    // has to convert to a plain thread function, so this goes by address; `written` is read after
    // the wait has succeeded.
    struct Work {
        const TestPrinter& printer;
        std::optional<COINIT> model;
        bool written = false;
    } work{printer, model};
    const UniqueKernelHandle thread(CreateThread(
        nullptr, 0,
        [](void* parameter) -> DWORD {
            auto& work = *static_cast<Work*>(parameter);
            // Declared outside the condition so that the apartment, when there is one, lasts until
            // the write is over. The last argument of the write then says whether the thread has
            // entered COM already.
            std::optional<ComApartment> apartment;
            if (work.model) apartment.emplace(*work.model);
            work.written = WriteUsbInterfaceProtocol(work.printer.name(), L"usbprint", work.model.has_value());
            return 0;
        },
        &work, 0, nullptr));
    REQUIRE(thread);
    REQUIRE(WaitForSingleObject(thread.get(), 10'000) == WAIT_OBJECT_0);
    // Checked here and not inside the thread, so that the assertion runs on the test's own thread.
    CHECK(work.written);
    REQUIRE(device.requests().size() == 1);
    return device.requests().front().apartment;
}

TEST_CASE(
    "the USB interface protocol is written from a thread without COM in an apartment of its own, else in the "
    "caller's") {
    const TestPrinter printer;
    // A value that is neither APTTYPE_STA (0) nor APTTYPE_MTA (1), so a request that recorded no
    // apartment fails either comparison.
    constexpr int kNone = -1;
    CHECK(ApartmentOfWrite(printer, std::nullopt).value_or(APTTYPE(kNone)) == APTTYPE_STA);
    CHECK(ApartmentOfWrite(printer, COINIT_MULTITHREADED).value_or(APTTYPE(kNone)) == APTTYPE_MTA);
}

TEST_CASE("credentials are verified by the device, and refused") {
    Fixture fixture;
    // An unrelated code that must survive both calls: a refusal by the device is reported by the
    // false result and leaves the status alone. The next test shows the contrast, where no answer
    // does change it.
    DeviceQueryStatus status{DeviceQueryCode::NoMemory};
    CHECK(fixture.bidi.CheckDepartmentIdPin(L"1234", L"5678", status));
    CHECK_FALSE(fixture.bidi.CheckDepartmentIdPin(L"1234", L"0000", status));
    CHECK(status.code == DeviceQueryCode::NoMemory);
    // The credentials travel inside the schema path, department first and PIN second. Index 1 is
    // the refused check, as the accepted one was sent before it.
    CHECK(fixture.device.requests()[1].schema == L"\\Printer.Velmo.Qox.Service.CheckUserPassword.1234.0000:Result");

    CHECK(fixture.bidi.CheckUserPassword(L"alice", L"secret", status));
    CHECK_FALSE(fixture.bidi.CheckUserPassword(L"alice", L"guess", status));
    CHECK(status.code == DeviceQueryCode::NoMemory);
}

TEST_CASE("a device that does not answer a check leaves a status that says so") {
    Fixture silent("");
    DeviceQueryStatus status;
    CHECK_FALSE(silent.bidi.CheckUserPassword(L"alice", L"secret", status));
    CHECK(status.code == DeviceQueryCode::BadArgument);
}

TEST_CASE("the device-control protocol gives tray names and a user's department") {
    Fixture fixture;
    auto record = std::make_unique<DeviceInformationRecord>();
    // A leftover name in a slot that the device does not name. It must be empty afterwards, so the
    // call clears old names as well as filling new ones.
    CopyText(record->trayNames[5], "old");
    CHECK(fixture.bidi.RunExecuteMethods(ExecuteMethodGroup::Configuration, {}, {.record = record.get()}) == S_OK);
    CHECK(TextOf(record->trayNames[0]) == "Bypass tray");
    CHECK(TextOf(record->trayNames[1]) == "Drawer 1");
    CHECK(TextOf(record->trayNames[2]) == "Drawer 2");
    CHECK(TextOf(record->trayNames[5]).empty());

    // The sevens show which fields the call writes. For "alice" they are replaced, `third` by 0;
    // for "bob" the call also returns S_OK but the 7 stays, so success alone does not mean that a
    // department was found.
    DepartmentIdReply department{7, 7, 7};
    CHECK(fixture.bidi.RunExecuteMethods(ExecuteMethodGroup::DepartmentId, "alice", {.department = &department}) ==
          S_OK);
    CHECK(department.departmentId == 42);
    CHECK(department.third == 0);
    department = {7, 7, 7};
    CHECK(fixture.bidi.RunExecuteMethods(ExecuteMethodGroup::DepartmentId, "bob", {.department = &department}) == S_OK);
    CHECK(department.departmentId == 7);
    // With no place to put the department the call is refused, even though the same user is
    // accepted above.
    CHECK(fixture.bidi.RunExecuteMethods(ExecuteMethodGroup::DepartmentId, "bob", {}) == E_INVALIDARG);
}

TEST_CASE("the device's forms come with the image type of their files") {
    const std::string description = TwoFormsDevice();
    Fixture fixture(description);
    auto record = std::make_unique<DeviceInformationRecord>();
    CHECK(fixture.bidi.GetFormInformation(*record) == S_OK);
    REQUIRE(record->forms.size() == 2);
    CHECK(TextOf(record->forms[0].name) == "Invoice");
    CHECK(record->forms[0].fileHandle == 0x00010200);
    CHECK(record->forms[0].secondFileHandle == 0x000102FF);
    CHECK(record->forms[0].imageType == 2);
    CHECK(record->forms[1].imageType == 5);
    const auto requests = ImageTypeRequestsOf(fixture.device);
    // Both forms share one exchange. Its packet carries `fileHandle` with the low byte first, so
    // 0x00010200 appears as 00 02 01 00; the first form's `secondFileHandle` is not in it.
    REQUIRE(requests.size() == 1);
    CHECK(requests[0] ==
          quor::Of({0xBD, 2, 1, 0, 0x00, 0x02, 0x01, 0x00, 0x00, 0x03, 0x01, 0x00, 0xC4, 0x2D, 0, 0, 0, 0, 0, 0}));
    CHECK(fixture.device.leftBound() == 0);
}

TEST_CASE("image types are asked 255 files an exchange, and a device that names none of them fails") {
    std::string description(device::ColourDeviceDescription());
    // The newline in front starts a line of its own even if the description does not end with one.
    // File 1255 is the one at index 255 below, the first that no longer fits the first exchange.
    description += "\nimage 1255 = 7\n";
    Fixture fixture(description);
    auto record = std::make_unique<DeviceInformationRecord>();
    // The record has no forms yet, so there is nothing to ask about.
    CHECK(fixture.bidi.GetFormImageTypes(*record) == E_INVALIDARG);

    record->forms.resize(256);
    for (uint32_t index = 0; index < 256; ++index) record->forms[index].fileHandle = 1000 + index;
    CHECK(fixture.bidi.GetFormImageTypes(*record) == S_OK);
    CHECK(record->forms[255].imageType == 7);
    // A file that the device does not name keeps type 0, and the call still succeeds because
    // another file was named.
    CHECK(record->forms[254].imageType == 0);
    const auto requests = ImageTypeRequestsOf(fixture.device);
    REQUIRE(requests.size() == 2);
    // A packet is 12 bytes plus 4 for each file: 1032 bytes for 255 files, 16 for the single file
    // left over. That file is 1255, or 0x04E7, sent as E7 04 00 00.
    CHECK(requests[0].size() == 12 + 4 * 255);
    CHECK(requests[0][1] == std::byte{255});
    CHECK(requests[1] == quor::Of({0xBD, 1, 1, 0, 0xE7, 0x04, 0, 0, 0xC4, 0x2D, 0, 0, 0, 0, 0, 0}));

    // The 255 files left are 1000 to 1254, none of which the device names, so the same call now
    // fails.
    record->forms.resize(255);  // the file of 1255 is gone
    CHECK(fixture.bidi.GetFormImageTypes(*record) == E_FAIL);
}

}  // namespace
}  // namespace velmo
