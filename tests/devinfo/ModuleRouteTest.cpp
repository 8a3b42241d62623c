/*
 * Runs the device-information module's route from the opening of a device to the record that it
 * fills, against devices scripted as lines of text. Many cases build a ModulePrinter, then a
 * ScriptedDevice, whose lifetime decides whether the device is there, and then call
 * PCConfiguration, an OpenedModule or a PlanFetch. The checks read the filled record, the
 * DeviceQueryStatus and the requests that the device received. Order matters: the device must
 * exist before the module is opened, and a closing brace takes it away for the lines that follow.
 * Other cases need no device and check module loading, version names, fetch plans and the
 * printer-information table.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FormDevice.h"
#include "ModuleBlocks.h"
#include "base/Library.h"
#include "context/PDLUserData.h"
#include "device/ScriptedDevice.h"
#include "device/paper/PaperSizeFlags.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/DeviceInformationRecord.h"
#include "devinfo/PCConfiguration.h"
#include "devinfo/module/AccountChecks.h"
#include "devinfo/module/DevCommServices.h"
#include "devinfo/module/DeviceAttributeStore.h"
#include "devinfo/module/DeviceInfoConnection.h"
#include "devinfo/module/ModuleQueries.h"
#include "devinfo/module/ModuleRequests.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using device::ScriptedDevice;

/// A colour printer on a network port, whose device is asked through the device-information module.
struct ModulePrinter {
    // The members are initialised in the order of their declaration, not of this list: the printer
    // first, then the context made from it, then the configuration made from the context. Moving a
    // declaration below would hand a later one an object that is not built yet.
    ModulePrinter() : context(MakeTestContext(printer, kPlainRequest)), configuration(*context) {}

    // Gives a record that can be changed even from a const ModulePrinter, because the constness of
    // the fixture does not reach through the pointer to the context. Cases use this to preset
    // fields before a retrieval, and read the same record afterwards.
    DeviceRecord& device() const { return context->device(); }

    const TestPrinter printer{DeviceModel::Colour, {DeviceInformationModuleFile()}};
    std::unique_ptr<DriverContext> context;
    PCConfiguration configuration;
};

/// The device-information module opened on a printer's device, as a fetch opens it.
struct OpenedModule {
    // A REQUIRE stands in the constructor, so a device that cannot be opened ends the case here
    // and the lines after it may take an open connection for granted. The services, the connection
    // and the status are already built when the body runs.
    explicit OpenedModule(const TestPrinter& printer) { REQUIRE(connection.Open(printer, printer.name(), status)); }

    // Cases unpack this type by position, as in auto& [services, connection, status], so the order
    // and the number of these fields are part of its use. The services must also stay before the
    // connection, which is constructed from them.
    DevCommServices services;
    DeviceInfoConnection connection{services};
    DeviceQueryStatus status;
};

/// A configuration fetch through the module with a plan, into a record of its own.
struct PlanFetch {
    // The fetch runs in the body, when the record and the status declared further down already
    // exist. Its result is kept in a field and not required, as several cases expect a fetch to
    // fail and then look at what the status and the record hold. No OpenedModule is needed, since
    // the fetch is given the services and the printer and does the opening itself.
    PlanFetch(const ModulePrinter& printer, DeviceQueryPlan asked) : plan(std::move(asked)) {
        fetched =
            FetchDeviceConfigurationViaModule(services, *record, plan, printer.printer, printer.printer.name(), status);
    }

    DevCommServices services;
    DeviceQueryPlan plan;
    std::unique_ptr<DeviceInformationRecord> record = std::make_unique<DeviceInformationRecord>();
    DeviceQueryStatus status;
    bool fetched = false;
};

/// The colour device, whose interrupt print says that it keeps file boxes.
std::string ColourDevice() {
    // Cases that want a device without file boxes give the same attribute as 01 03 00, so the last
    // byte is what decides. The added line closes with a newline, which lets callers append
    // further lines, such as "refuses = ..." or "tqla ...", directly.
    return std::string(device::ColourDeviceDescription()) +
           "\\Printer.Velmo.Qox.Printer.Capability.InterruptPrint_Binary:Data = bytes 01 03 01\n";
}

// Blanks the rest of the line from wherever start is found, and searches from the beginning again
// until none is left. The newline stays, so "X=1\nY=2\n" without "X" becomes "\nY=2\n"; a last
// line that has no newline is erased to the end of the text. The match is by prefix, so a shorter
// start takes more lines with it. The start must not be empty, since an empty one would be found
// at every pass and the loop would not end.
std::string WithoutLines(std::string text, std::string_view start) {
    for (size_t begin = text.find(start); begin != std::string::npos; begin = text.find(start)) {
        text.erase(begin, text.find('\n', begin) - begin);
    }
    return text;
}

TEST_CASE("the device-information module opens the printer's device only when the device is there") {
    const ModulePrinter printer;
    CHECK_FALSE(printer.configuration.IsBidiRoute());
    // The same configuration answers false here and true two lines further down, once the scripted
    // device exists. The answer must therefore follow the device and may not be remembered from
    // the first call.
    CHECK_FALSE(printer.configuration.IsDeviceLibraryUsable());
    const ScriptedDevice scripted(device::ColourDeviceDescription());
    CHECK(printer.configuration.IsDeviceLibraryUsable());
    // Asking whether the library is usable is a probe: whatever it binds on the device it has to
    // release again, so nothing is left bound when the answer is given.
    CHECK(scripted.leftBound() == 0);
    // The module is asked whether it reaches the device by the printer's name, which it needs.
    DevCommServices services;
    DeviceInfoConnection connection(services);
    CHECK(connection.IsDeviceReachable(printer.printer.name()));
    CHECK_FALSE(connection.IsDeviceReachable(L""));
    CHECK_FALSE(connection.IsDeviceReachable(L"No such printer"));
    // IsDeviceReachable leaves the connection closed whatever it answers, so there is no module
    // interface afterwards. A caller that wants to go on asking has to call Open, even after a
    // true.
    CHECK_FALSE(connection.module());
    // An open connection is closed first, and then asks as any other.
    DeviceQueryStatus status;
    REQUIRE(connection.Open(printer.printer, printer.printer.name(), status));
    CHECK(connection.IsDeviceReachable(printer.printer.name()));
    // The probe ends the connection that was open before it, and does not restore it. Code that
    // holds an open connection loses it by asking this question.
    CHECK_FALSE(connection.module());
}

TEST_CASE(
    "the device-information module is usable only where it reaches the device, though it may open one it cannot") {
    const ModulePrinter printer;
    const ScriptedDevice scripted("exchange = fails\n");
    // The device is there, but its exchanges fail. Usability needs an answer and so is false,
    // while Open further down succeeds on the same device, which means that a true from Open says
    // nothing about whether questions will be answered.
    CHECK_FALSE(printer.configuration.IsDeviceLibraryUsable());
    DevCommServices services;
    DeviceInfoConnection connection(services);
    DeviceQueryStatus status;
    CHECK(connection.Open(printer.printer, printer.printer.name(), status));
    // The list covers the usability probe and the open together, as the device was made before
    // both, and it holds a single get. A second entry would mean that the opening had begun to ask
    // the device something as well.
    CHECK(scripted.SchemasOf(BIDI_ACTION_GET) ==
          std::vector<std::wstring>{L"\\Printer.Velmo.Qox.Device:DeviceModelName"});
}

TEST_CASE("a retrieval through the module fits the trays, finisher, model and mailboxes to the device") {
    ModulePrinter printer;
    DeviceRecord& device = printer.device();
    // The record starts with values that contradict the device: four drawers, no stapling or
    // punching and an empty basic tray. What the checks find later, such as two drawers and both
    // finishings, can then have come from the retrieval alone. The shown flags are set first
    // because the fixture's record may not be relied on to have them.
    device.shown.Set({ShownFlagId::Staple, ShownFlagId::Puncher, ShownFlagId::Punch2Holes, ShownFlagId::DrawerCount});
    device.shown.Clear(ShownFlagId::PaperSourceDetails);
    device.feed.basicTray = {};
    device.drawers = DrawerOption::Four;
    device.finishing.Clear({Finishing::Staple, Finishing::Punch});
    device.shown.Set(ShownFlagId::Details);
    device.hidden.Clear(FlagId::InsertSheet);
    device.enabled.Clear(FlagId::InsertSheet);
    {
        // The block ends this device before the record is checked, so every value read below has
        // to be kept in the record, the cache or the mailbox information. It also clears the way
        // for the second device, which is made later in the case.
        const ScriptedDevice scripted(ColourDevice());
        CHECK(printer.configuration.GetDeviceModelName(nullptr) == "Velmo C500");
        REQUIRE(printer.configuration.RetrieveDeviceSettings(nullptr, false));
    }
    CHECK(FieldText(device.modelName) == "Velmo C500");
    // The name that the pages show is the device's with the language that the driver speaks to it.
    DeviceInfoCache* cache = printer.context->userData().deviceInfo();
    REQUIRE(cache != nullptr);
    CHECK(cache->GetModelNameInfo() == L"Velmo C500 PCL6");
    CHECK(cache->GetModelName2Info() == L"Velmo C500 PCL6");
    CHECK(device.finishing.hasAll({Finishing::Staple, Finishing::Punch}));
    CHECK(device.punchKinds.has(PunchKind::TwoHoles));
    CHECK(device.engineSpeed == 50);
    CHECK(device.drawers == DrawerOption::Two);
    CHECK(device.feed.basicTray.option == FeedOption::BaseCassettes2);
    CHECK(device.retrievalState == 1);
    // The mailboxes are not part of the device record; the configuration keeps them and hands them
    // out by reference. Index 1 carries both the name "Accounts" and the proof-print mark, which
    // shows that the arrays of this structure run in parallel.
    const MailBoxInfo& boxes = printer.configuration.mailBoxInfo();
    CHECK(FieldText(boxes.names[0]) == "Sales");
    CHECK(FieldText(boxes.names[1]) == "Accounts");
    CHECK(boxes.proofPrint[1] == 1);
    // No route brings the function attributes, so the abilities that they decide stay as the device type has them.
    CHECK_FALSE(device.enabled.has(FlagId::InsertSheet));

    // Without its finishing unit the same device takes the stapler away.
    const ScriptedDevice bare(
        WithoutLines(std::string(device::ColourDeviceDescription()), "\\Printer.Velmo.Qox.Device.FinishingUnitInfo"));
    // This is the second retrieval on one configuration, and the first left stapling set. It must
    // take the ability away again and not merely add what a device reports. The description also
    // goes without the interrupt-print line that ColourDevice adds, and the retrieval succeeds all
    // the same.
    CHECK(printer.configuration.RetrieveDeviceSettings(nullptr, false));
    CHECK_FALSE(device.finishing.has(Finishing::Staple));
}

TEST_CASE("a device that lists no sizes among its values has them taken from its table of the sizes it supports") {
    ModulePrinter printer;
    DeviceRecord& device = printer.device();
    device.shown.Set({ShownFlagId::SizeClass, ShownFlagId::SizeClassA4, ShownFlagId::SizeClassA3});
    // The table is put in place of the MediumSupported lines, which are removed from the
    // description below; with those still there, the sizes would not have to come from here. Two
    // sizes are listed, and the checks find A3 and A4 on, while Letter, which the table does not
    // give, is not.
    const std::string sizes =
        "\\Printer.Velmo.Qox.Media.MediumSupportInfo.MediumSupportInfoEntry.0:Type = int 2\n"
        "\\Printer.Velmo.Qox.Media.MediumSupportInfo.MediumSupportInfoEntry.0:Size = int 1\n"
        "\\Printer.Velmo.Qox.Media.MediumSupportInfo.MediumSupportInfoEntry.1:Size = int 2\n";
    const ScriptedDevice scripted(
        WithoutLines(std::string(device::ColourDeviceDescription()), "\\Printer.Velmo.Qox.Device.MediumSupported") +
        sizes);
    REQUIRE(printer.configuration.RetrieveDeviceSettings(nullptr, false));
    // Size class 1 is A3, which an A4-class type gives up for the device's answer.
    CHECK(device.sizeClass == SizeClass::A3);
    CHECK(IsPaperSizeFlagSet(device, PaperCode::A3, PaperSizeFlag::On));
    CHECK(IsPaperSizeFlagSet(device, PaperCode::A4, PaperSizeFlag::On));
    CHECK_FALSE(IsPaperSizeFlagSet(device, PaperCode::Letter, PaperSizeFlag::On));
}

TEST_CASE("without a device, or with one that names no model, a retrieval through the module changes nothing") {
    // Three ways to have no usable answer: no device at all, one that cannot be bound, and one
    // that answers but names no model. The last has a duplex unit to report, so a retrieval that
    // stored values before it looked for the model would be caught by the comparison below.
    const char* descriptions[] = {nullptr, "bind = none\n",
                                  "\\Printer.Velmo.Qox.Device.DuplexUnit_Binary:Data = bytes 01 01 01\n"};
    for (const char* description : descriptions) {
        CAPTURE(description);
        ModulePrinter printer;
        // A copy of the whole record is taken before the device exists and compared byte by byte
        // afterwards. This catches a write to a field that no check names, and also a retrieval
        // that fails halfway after changing something.
        const DeviceRecord before = printer.device();
        // The device is held by pointer because the null description must leave the printer with
        // none. It lives until the end of the round, so both calls below meet the same device.
        const auto scripted = description ? std::make_unique<ScriptedDevice>(description) : nullptr;
        CHECK_FALSE(printer.configuration.RetrieveDeviceSettings(nullptr, false));
        CHECK_FALSE(printer.configuration.GetDeviceModelName(nullptr));
        CHECK(std::ranges::equal(BytesOf(printer.device()), BytesOf(before)));
    }
}

TEST_CASE("file boxes are listed page by page and asked four at a time, each entry with its object") {
    const ModulePrinter printer;
    std::string description = "\\Printer.Velmo.Qox.Printer.Capability.InterruptPrint_Binary:Data = bytes 01 03 01\n";
    // Nine boxes are chosen against requests of four: they need 4 + 4 + 1, so box 8 comes alone in
    // a third request. A loop that dropped the remainder, or put each answer at the start of the
    // list again, would fail on the last entry.
    for (int box = 0; box < 9; ++box) {
        description += "\\Printer.Velmo.Qox.FileBox.FileBoxEntry." + std::to_string(box) + ":Number = int " +
                       std::to_string(box) + "\n";
        description += "\\Printer.Velmo.Qox.FileBox.FileBoxEntry." + std::to_string(box) + ":NameString = text Box " +
                       std::to_string(box) + "\n";
    }
    DevCommServices services;
    DeviceQueryStatus status;
    {
        const ScriptedDevice scripted(description);
        DeviceInformationRecord record;
        REQUIRE(RefreshFileBoxesViaModule(services, record, printer.printer, printer.printer.name(), std::nullopt, 0,
                                          status));
        REQUIRE(record.fileBoxes.size() == 9);
        CHECK(FieldText(record.fileBoxes[8].name) == "Box 8");
        // Number and name are compared at the same index, so the attributes of a later request
        // must land on the object that they were asked for, not merely somewhere in the list.
        CHECK(record.fileBoxes[8].number == 8);
        CHECK(record.fileBoxes[0].objectId != record.fileBoxes[8].objectId);
    }

    // A device whose interrupt print lists no file boxes keeps none.
    const ScriptedDevice without(
        "\\Printer.Velmo.Qox.Printer.Capability.InterruptPrint_Binary:Data = bytes 01 03 00\n");
    DeviceInformationRecord empty;
    CHECK_FALSE(
        RefreshFileBoxesViaModule(services, empty, printer.printer, printer.printer.name(), std::nullopt, 0, status));
    // No file boxes is told by a code of its own and a false result. The caller can thereby tell a
    // device that has nothing to list from one that failed to answer.
    CHECK(status.code == DeviceQueryCode::NoFileBoxes);
    CHECK(empty.fileBoxes.empty());
}

TEST_CASE("the file boxes are not refreshed without a device, from another model, or without the device's capability") {
    const ModulePrinter printer;
    DevCommServices services;
    DeviceQueryStatus status;
    // Each call gets a fresh record, while the status is shared, so the checks after a call read
    // the status of that latest refresh. The lambda also holds the result and the record together:
    // true comes with at least one box, false with none. No model means that the device's name is
    // not compared.
    const auto refresh = [&](std::optional<std::string_view> model) {
        DeviceInformationRecord record;
        const bool refreshed =
            RefreshFileBoxesViaModule(services, record, printer.printer, printer.printer.name(), model, 0, status);
        CHECK(refreshed == !record.fileBoxes.empty());
        return refreshed;
    };
    CHECK_FALSE(refresh(std::nullopt));
    CHECK_FALSE(IsClean(status));
    {
        const ScriptedDevice scripted(ColourDevice());
        CHECK(refresh("Velmo C500"));
        CHECK_FALSE(refresh("Velmo C600"));
        // Another model is no fault of the device, so the refresh ends with NotAsked and not with
        // a device error. In the refusal further down the device itself says no, and the status
        // carries -2.
        CHECK(status.code == DeviceQueryCode::NotAsked);
    }
    const ScriptedDevice scripted(ColourDevice() +
                                  "refuses = \\Printer.Velmo.Qox.Printer.Capability.InterruptPrint_Binary:Data\n");
    CHECK_FALSE(refresh(std::nullopt));
    CHECK(status.deviceError == -2);
}

TEST_CASE("a list whose attributes the device cannot give has an entry for each object it listed, and nothing more") {
    const ModulePrinter printer;
    const ScriptedDevice scripted(
        "\\Printer.Velmo.Qox.Printer.Capability.InterruptPrint_Binary:Data = bytes 01 03 01\n"
        "\\Printer.Velmo.Qox.FileBox.FileBoxEntry.0:NameString = text Sales\n"
        "\\Printer.Velmo.Qox.FileBox.FileBoxEntry.1:NameString = text Legal\n"
        "refuses = \\Printer.Velmo.Qox.FileBox.FileBoxEntry.1:NameString\n");
    DevCommServices services;
    DeviceQueryStatus status;
    DeviceInformationRecord record;
    // The record starts with an entry that the device does not have. Finding two entries without
    // the id 7 afterwards shows that the list is replaced by what the device lists, not added to.
    record.fileBoxes.push_back({.objectId = 7, .number = 3, .name = {'O', 'l', 'd'}});
    CHECK_FALSE(
        RefreshFileBoxesViaModule(services, record, printer.printer, printer.printer.name(), std::nullopt, 0, status));
    CHECK(status.deviceError == -2);
    // The result is false and yet the record has changed: the listing worked and gave two objects,
    // and the request for their attributes failed. The refusal is set for the second name alone,
    // but the first box goes without its name too.
    REQUIRE(record.fileBoxes.size() == 2);
    CHECK(record.fileBoxes[0].objectId != 7);
    CHECK(record.fileBoxes[1].objectId == record.fileBoxes[0].objectId + 1);
    for (const FileBoxEntry& box : record.fileBoxes) {
        CHECK(box.number == 0);
        CHECK(FieldText(box.name).empty());
    }

    // A list that names the same objects is made afresh too: what an earlier fetch left in it goes.
    for (FileBoxEntry& box : record.fileBoxes) {
        box.number = 3;
        box.name = {'O', 'l', 'd'};
    }
    // The device is still the same, so it gives the same ids again. The blank numbers and names
    // below can then not be explained by new objects; the refresh has to reset the fields of
    // entries that it already knew.
    const uint32_t first = record.fileBoxes[0].objectId;
    CHECK_FALSE(
        RefreshFileBoxesViaModule(services, record, printer.printer, printer.printer.name(), std::nullopt, 0, status));
    REQUIRE(record.fileBoxes.size() == 2);
    CHECK(record.fileBoxes[0].objectId == first);
    for (const FileBoxEntry& box : record.fileBoxes) {
        CHECK(box.number == 0);
        CHECK(FieldText(box.name).empty());
    }
}

TEST_CASE("forms come through the module with their files, and each file is then asked for its image type") {
    const ModulePrinter printer;
    const ScriptedDevice scripted(TwoFormsDevice());
    // The device must be scripted before this line, since the opening happens in the constructor
    // and ends the case if there is nothing to open.
    OpenedModule opened(printer.printer);
    const auto record = std::make_unique<DeviceInformationRecord>();
    CHECK(GetFormsViaModule(opened.connection, *record, opened.status));
    CHECK(IsClean(opened.status));
    REQUIRE(record->forms.size() == 2);
    CHECK(FieldText(record->forms[0].name) == "Invoice");
    CHECK(record->forms[0].fileHandle == 0x00010200);
    // A form can carry two file handles. The second, 0x000102FF, is stored in the record but does
    // not appear among the image-type requests checked below.
    CHECK(record->forms[0].secondFileHandle == 0x000102FF);
    CHECK(record->forms[0].imageType == 2);
    CHECK(record->forms[1].fileHandle == 0x00010300);
    CHECK(record->forms[1].imageType == 5);
    // The device is asked for the image type of each form's first file, one file a request.
    const auto asked = ImageTypeRequestsOf(scripted);
    REQUIRE(asked.size() == 2);
    // Bytes 4 to 7 carry the file handle with its lowest byte first: 00 02 01 00 is 0x00010200,
    // the first file of form 0, and 00 03 01 00 in the next line is 0x00010300 of form 1. The
    // remaining bytes are equal in both requests, so a change of the layout shows here at once.
    CHECK(asked[0] == quor::Of({0xBD, 1, 1, 0, 0x00, 0x02, 0x01, 0x00, 0xC4, 0x2D, 0, 0, 0, 0, 0, 0}));
    CHECK(asked[1] == quor::Of({0xBD, 1, 1, 0, 0x00, 0x03, 0x01, 0x00, 0xC4, 0x2D, 0, 0, 0, 0, 0, 0}));
    // Whether the device takes UTF-16 texts is asked once for both passes, and what it said is kept in the record.
    const auto questions = std::ranges::count_if(scripted.requests(), [](const device::ReceivedRequest& request) {
        return request.schema.find(L"UnicodeSupported") != std::wstring::npos;
    });
    CHECK(questions == 1);
    REQUIRE(record->unicodeSupport.size() == 1);
    CHECK(record->unicodeSupport.rows[0].kind == 4);
    CHECK(record->unicodeSupport.rows[0].value == 1);
}

TEST_CASE("forms whose files' image types cannot all be had keep none of them, and say what the device said") {
    const ModulePrinter printer;
    // 66304 is 0x00010300, the file of the second form. The failure is therefore placed on the
    // second image-type request, after the first has been answered.
    const ScriptedDevice scripted(TwoFormsDevice() + "image 66304 = fails\n");
    OpenedModule opened(printer.printer);
    const auto record = std::make_unique<DeviceInformationRecord>();
    // The result stays true because the forms themselves came; what went wrong is told by the
    // status alone. A caller that needs the image types has to look at the status and not just at
    // the result.
    CHECK(GetFormsViaModule(opened.connection, *record, opened.status));
    CHECK(opened.status.deviceError == -2);
    REQUIRE(record->forms.size() == 2);
    CHECK(FieldText(record->forms[1].name) == "Letterhead");
    // The first file's type came before the second could not be asked; it is not taken on its own.
    CHECK(record->forms[0].imageType == 0);
}

TEST_CASE("a device's texts are asked with the text condition only when it lists the pair of kind 4 and value 1") {
    const ModulePrinter printer;
    struct Case {
        const char* pairs;
        size_t nameBytes;  // of the box's name: 6 in UTF-8, as the condition asks; 4 in the computer's code page
    };
    // The first two bytes end in the number of pairs, and the pairs of kind and value follow. "00
    // 02 04 00 03 01" has a kind 4 and a value 1, but in different pairs, (4,0) and (3,1), so it
    // does not count. "00 02 03 01 04 01" has the wanted pair in second place and does. The name
    // has four letters, two of which take two bytes in UTF-8, which gives 6 against 4.
    const Case cases[] = {{"00 01 04 01", 6}, {"00 02 04 00 03 01", 4}, {"00 02 03 01 04 01", 6}, {"00 00", 4}};
    for (const Case& sample : cases) {
        CAPTURE(sample.pairs);
        const ScriptedDevice scripted(
            std::string("\\Printer.Velmo.Qox.Printer.Capability.InterruptPrint_Binary:Data = bytes 01 03 01\n"
                        "\\Printer.Velmo.Qox.Printer.Capability.UnicodeSupported_Binary:Data = bytes ") +
            sample.pairs +
            "\n\\Printer.Velmo.Qox.FileBox.FileBoxEntry.0:Number = int 1\n"
            "\\Printer.Velmo.Qox.FileBox.FileBoxEntry.0:NameString = text B\u00fcr\u00f6\n");
        DevCommServices services;
        DeviceQueryStatus status;
        DeviceInformationRecord record;
        REQUIRE(RefreshFileBoxesViaModule(services, record, printer.printer, printer.printer.name(), std::nullopt, 0,
                                          status));
        REQUIRE(record.fileBoxes.size() == 1);
        CHECK(FieldText(record.fileBoxes[0].name).size() == sample.nameBytes);
    }
}

TEST_CASE("the forms that the device keeps are fetched through the module with the device's model") {
    ModulePrinter printer;
    auto record = std::make_unique<DeviceInformationRecord>();
    {
        const ScriptedDevice scripted(TwoFormsDevice());
        // This way in brings the model name together with the forms and their image types, in
        // contrast to FetchFormsViaModule, which leaves the name empty. The record belongs to the
        // caller and is filled in place.
        CHECK(printer.configuration.GetDeviceFormInformation(nullptr, *record));
        CHECK_FALSE(FieldText(record->modelName).empty());
        REQUIRE(record->forms.size() == 2);
        CHECK(FieldText(record->forms[1].name) == "Letterhead");
        CHECK(record->forms[1].imageType == 5);
    }
    // Without a device nothing is fetched.
    record = std::make_unique<DeviceInformationRecord>();
    CHECK_FALSE(printer.configuration.GetDeviceFormInformation(nullptr, *record));
    CHECK(record->forms.empty());
}

TEST_CASE("a listing takes as many of its answers as the module counts in the latest, page after page") {
    const ModulePrinter printer;
    std::string description;
    for (int box = 0; box < 200; ++box) {
        description += "\\Printer.Velmo.Qox.FileBox.FileBoxEntry." + std::to_string(box) + ":Number = int 1\n";
    }
    const ScriptedDevice scripted(description);
    OpenedModule opened(printer.printer);
    auto& [services, connection, status] = opened;
    // Two pages, of 128 and 72 ids: the latest counts 72, so both answers are taken.
    const auto ids = services.ListDeviceObjects(status, connection.module(), connection.device(), quor::kFileBoxes);
    CHECK(IsClean(status));
    // What is compared with the latest count is the number of answers, not of ids. There are two
    // answers and the count is 72, so neither is cut off, and 128 + 72 ids come back. The last id
    // being the first plus 199 shows that the pages are joined in order, without a gap or a
    // repeat.
    REQUIRE(ids.size() == 200);
    CHECK(ids[199] == (ids[0] + 199));
}

/// The value of the first entry of the first group of an entry-19 answer, and its attribute's status.
struct AnsweredValue {
    // The status starts at 0xFFFF and not at 0, because 0 is what an attribute that was answered
    // has. An answer without any group or entry is thus not mistaken for a good one.
    uint16_t status = 0xFFFF;
    const std::byte* value = nullptr;
};
// Walks the answer down by its fixed offsets: a 16-bit group count at 0 and the groups' pointer at
// 8, then the entries' pointer at 8 of the first group, then the status at 2 and the value's
// pointer at 8 of the first entry. A zero count or a null pointer on the way gives the preset
// result. The value points into the answer's own memory, so the answer must outlive it.
AnsweredValue FirstValue(const quor::ModuleCopy& answer) {
    const std::byte* groups = quor::PointerAt(answer.data(), 8);
    if (LoadAt<uint16_t>(answer.root()).value_or(0) == 0 || groups == nullptr) return {};
    const std::byte* entries = quor::PointerAt(groups, 8);
    if (entries == nullptr) return {};
    return {LoadAt<uint16_t>(ByteView(entries, 16), 2).value_or(0xFFFF), quor::PointerAt(entries, 8)};
}

// The block carries no length, so the caller answers for both arguments: the pointer must not be
// null, and size bytes must be readable behind it. The sizes used below come from the layout under
// test, for example 11 for ten letters and their zero.
Bytes BytesAtOf(const std::byte* block, size_t size) {
    return Bytes(block, block + size);
}

TEST_CASE("the module answers every attribute in the layout of its shape, and no value for one it lacks") {
    const ModulePrinter printer;
    const ScriptedDevice scripted(ColourDevice());
    OpenedModule opened(printer.printer);
    auto& [services, connection, status] = opened;
    // Asks one attribute of one object, which makes the first group and the first entry that
    // FirstValue reads the right ones. The request lives through the call that the span refers to
    // it in. The overall status has to be clean even for an attribute that the device lacks, since
    // that is told in the entry.
    const auto ask = [&](uint32_t object, uint16_t attribute) {
        const DeviceAttributeRequest request{.objects = {object}, .attributes = {attribute}};
        auto answers =
            services.GetDeviceAttributes(status, connection.module(), connection.device(), std::span(&request, 1));
        REQUIRE(IsClean(status));
        REQUIRE(answers.size() == 1);
        return std::move(answers.front());
    };

    // The test framework runs the whole case anew for each SUBCASE, so the device is scripted and
    // the module opened again every time, and no subcase sees another's requests or status.
    SUBCASE("a short text: the length at 2, the text and its zero at the pointer at 8") {
        const auto answer = ask(101, 1056);
        const auto [entryStatus, value] = FirstValue(answer);
        REQUIRE(value != nullptr);
        CHECK(entryStatus == 0);
        // The length counts the letters alone: "Velmo C500" has 10. The bytes compared below are
        // 11, as the zero that ends the text is stored but not counted.
        CHECK(value[2] == std::byte{10});
        CHECK(BytesAtOf(quor::PointerAt(value, 8), 11) == quor::Block(std::string_view("Velmo C500\0", 11)).bytes);
    }
    SUBCASE("a list of byte pairs with a 16-bit count") {
        const auto answer = ask(101, 1097);
        const std::byte* value = FirstValue(answer).value;
        REQUIRE(value != nullptr);
        // The count takes two bytes here, lowest first, so 1 is stored as 01 00. One pair follows
        // at the pointer, the kind 4 and the value 1 that the UTF-16 question looks for.
        CHECK(BytesAtOf(value, 2) == quor::Of({1, 0}));
        CHECK(BytesAtOf(quor::PointerAt(value, 8), 2) == quor::Of({4, 1}));
    }
    SUBCASE("trays: 56-byte items, each with its name and its byte list") {
        const auto answer = ask(601, 2150);
        const std::byte* value = FirstValue(answer).value;
        REQUIRE(value != nullptr);
        CHECK(value[0] == std::byte{3});
        const std::byte* trays = quor::PointerAt(value, 8);
        REQUIRE(trays != nullptr);
        // The second of three trays is read, since the item size of 56 matters only from there on.
        // Its name has its length 7 at offset 10 and its text at the pointer at 16, with the zero
        // as eighth byte. The pointer at 40 leads to its byte list. The last four bytes are a
        // number with the lowest byte first: 26 02 00 00 is 0x226, or 550.
        const std::byte* drawer = trays + 56;
        CHECK(drawer[0] == std::byte{1});
        CHECK(drawer[10] == std::byte{7});
        CHECK(BytesAtOf(quor::PointerAt(drawer, 16), 8) == quor::Block(std::string_view("Drawer1\0", 8)).bytes);
        CHECK(drawer[24] == std::byte{1});
        CHECK(drawer[32] == std::byte{1});
        CHECK(BytesAtOf(quor::PointerAt(drawer, 40), 1) == quor::Of({0x65}));
        CHECK(BytesAtOf(drawer + 52, 4) == quor::Of({0x26, 0x02, 0, 0}));
    }
    SUBCASE("the media state: 20-byte items, the fields where the module puts them") {
        const auto answer = ask(601, 2152);
        const std::byte* value = FirstValue(answer).value;
        REQUIRE(value != nullptr);
        CHECK(value[0] == std::byte{1});
        // The whole item is compared, zeros included, so a field that moves is noticed even if its
        // value stays right. The bytes that are not 0 stand at offsets 2, 4 and 18.
        CHECK(BytesAtOf(quor::PointerAt(value, 8), 20) ==
              quor::Of({0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x32, 0}));
    }
    SUBCASE("the locale: six bytes, the number little-endian") {
        const auto answer = ask(101, 1008);
        const std::byte* value = FirstValue(answer).value;
        REQUIRE(value != nullptr);
        CHECK(BytesAtOf(value, 6) == quor::Of({'e', 'n', 'U', 'S', 1, 0}));
    }
    SUBCASE("an attribute without a shape, or one the device does not have: status 1 and no value") {
        // Both attributes give the same answer, so a caller cannot tell from it why there is no
        // value. The refusal stays inside the entry: ask has already required a clean overall
        // status.
        for (const uint16_t attribute : {uint16_t{2284}, uint16_t{2463}}) {
            CAPTURE(attribute);
            const auto answer = ask(101, attribute);
            const auto [entryStatus, value] = FirstValue(answer);
            CHECK(entryStatus == 1);
            CHECK(value == nullptr);
        }
    }
}

TEST_CASE("device operations through the module name the trays and tell the capabilities that the device has") {
    const ModulePrinter printer;
    const ScriptedDevice scripted(ColourDevice() + "tqla 1003 = on\n");
    OpenedModule opened(printer.printer);
    auto& [services, connection, status] = opened;
    const auto record = std::make_unique<DeviceInformationRecord>();
    // These two fields are filled beforehand with text that must go. The device has no answer for
    // the fourth name nor for the gray compensation, and the query has to empty the fields and not
    // leave what an earlier fetch put there.
    CopyText(record->trayNames[3], "stale");
    CopyText(record->grayCompensation.name, "stale");
    const ExecuteMethodId methods[] = {ExecuteMethodId::TrayName,   ExecuteMethodId::Cassette1Name,
                                       ExecuteMethodId{2004},       ExecuteMethodId{2005},
                                       ExecuteMethodId::JpegFormat, ExecuteMethodId::GrayCompensationDefault};
    // This one call sends the tray names out of the mixed list and leaves the two capabilities to
    // the loop below. A name's place in the record is its number minus 2002, so 2004 goes to index
    // 2 and 2005 to index 3.
    REQUIRE(QueryDeviceControlKind2(connection, methods, *record, status));
    CHECK(IsClean(status));
    for (const ExecuteMethodId id : methods) {
        CAPTURE(std::to_underlying(id));
        // The loop hands over the tray ids too, and they come back true and clean. The names are
        // checked after the loop, so passing them through here must not disturb what was already
        // stored.
        REQUIRE(QueryCapabilityValuesViaModule(connection, id, *record, status));
        CHECK(IsClean(status));
    }
    CHECK(FieldText(record->trayNames[0]) == "Bypass tray");
    CHECK(FieldText(record->trayNames[1]) == "Drawer 1");
    CHECK(FieldText(record->trayNames[2]) == "Drawer 2");
    CHECK(FieldText(record->trayNames[3]).empty());
    CHECK(FieldText(record->jpegFormat.name) == "WJPEG_Format");
    CHECK(FieldText(record->jpegFormat.value) == "on");
    CHECK(record->jpegFormat.valueKind == 3);
    CHECK(record->jpegFormat.status == 1);
    CHECK(FieldText(record->grayCompensation.name).empty());
    // Numbered entries go as whole 326-byte payloads, which the module takes; this device keeps none.
    const quor::NumberedCode codes[] = {{5500, 7}, {5502, 0}};
    CHECK(QueryDeviceControlKind1(connection, codes, *record, status));
    CHECK(IsClean(status));
    // The device takes the payloads and has no entries, which is a success with an empty list. An
    // empty list alone is therefore no sign of a failure.
    CHECK(record->numberedEntries.size() == 0);
    // Nothing to ask is asked cleanly.
    status = {DeviceQueryCode::NoAnswer};
    CHECK(QueryDeviceControlKind1(connection, {}, *record, status));
    CHECK(IsClean(status));
    status = {DeviceQueryCode::NoAnswer};
    // The last two methods are the capabilities, so for the names query nothing remains to be
    // sent. The status was set to NoAnswer before, and has to come back clean and not as it was
    // left.
    CHECK(QueryDeviceControlKind2(connection, std::span(methods).last(2), *record, status));
    CHECK(IsClean(status));

    // The module refuses an operation whose unlisted bytes are not 0, and nothing more is sent after it.
    auto operations = quor::BuildTrayNameOperations(std::vector<std::array<char, 260>>(2, {'T', 'R', 'A', 'Y'}));
    // The change is made in the first of two operations. The empty answer list then shows both
    // things at once: the first was refused, and the second was not sent.
    operations.operations[0].request.reserved18[0] = 1;
    const auto answers = services.SendDeviceOperations(status, connection.module(), connection.device(), operations);
    CHECK(answers.empty());
    CHECK(status.deviceError == -1);
    CHECK(services.SendDeviceOperations(status, connection.module(), connection.device(), {}).empty());
    // The lower function is stricter than the queries above: an empty set of operations ends with
    // NoAnswer here, while those treat an empty question as done.
    CHECK(status.code == DeviceQueryCode::NoAnswer);
    // Without the module's interface or a session nothing is sent, and the library's result stays as preset.
    for (const bool withModule : {false, true}) {
        CAPTURE(withModule);
        // The 7s show which fields are written. Each round leaves out one thing, first the
        // interface, then the session, and both end alike: Done, a library result of 1 and no
        // device error. The code alone does not tell this from a sending that worked; the empty
        // answers and the library result do.
        status = {DeviceQueryCode::BadArgument, 7, 7};
        CHECK(services
                  .SendDeviceOperations(status, withModule ? connection.module() : nullptr,
                                        withModule ? 0 : connection.device(),
                                        quor::BuildTrayNameOperations(std::vector<std::array<char, 260>>(1, {'T'})))
                  .empty());
        CHECK(status.code == DeviceQueryCode::Done);
        CHECK(status.libraryResult == 1);
        CHECK(status.deviceError == 0);
    }

    // A name that cannot be put in its payload ends the sending there, after the requests before it went out.
    std::array<char, 260> unterminated{};
    // All 260 places are filled, so there is no zero to end the name. It stands second in the
    // list, after a good one, which lets the case see one answer come back before the sending
    // stops. The code is then -1 with no device error, as the device never saw the second request.
    unterminated.fill('n');
    const std::array<char, 260> names[] = {{'T', 'R', 'A', 'Y'}, unterminated};
    CHECK(services
              .SendDeviceOperations(status, connection.module(), connection.device(),
                                    quor::BuildTrayNameOperations(names))
              .size() == 1);
    CHECK(status.code == static_cast<DeviceQueryCode>(-1));
    CHECK(status.deviceError == 0);
}

TEST_CASE("a tray name of one to 32 characters is kept, and a longer one leaves the tray without a name") {
    const ModulePrinter printer;
    // The lengths sit on both sides of the limit: one character for 2002, 33 for 2003 and 32 for
    // 2004. These land at index 0, 1 and 2 of the names. The 33 characters are not cut to 32; the
    // field stays empty, and the query still counts as clean.
    const ScriptedDevice scripted(ColourDevice() + "tqla 2002 = B\ntqla 2003 = " + std::string(33, 'd') +
                                  "\ntqla 2004 = " + std::string(32, 'e') + "\n");
    OpenedModule opened(printer.printer);
    auto& [services, connection, status] = opened;
    const auto record = std::make_unique<DeviceInformationRecord>();
    const ExecuteMethodId methods[] = {ExecuteMethodId::TrayName, ExecuteMethodId::Cassette1Name,
                                       ExecuteMethodId{2004}};
    REQUIRE(QueryDeviceControlKind2(connection, methods, *record, status));
    CHECK(IsClean(status));
    CHECK(FieldText(record->trayNames[0]) == "B");
    CHECK(FieldText(record->trayNames[1]).empty());
    CHECK(FieldText(record->trayNames[2]) == std::string(32, 'e'));
}

TEST_CASE(
    "a configuration fetch through the module names the trays and tells the capabilities around its numbered entries") {
    const ModulePrinter printer;
    // The device lists no numbered entries, yet the fetch goes through with an empty list of them.
    // They are in the plan so that their place in the order of requests can be checked below.
    const ScriptedDevice scripted(ColourDevice() + "tqla 1003 = on\n");
    const PlanFetch fetch(printer, {.controlMethods = {ExecuteMethodId::TrayName, ExecuteMethodId::Cassette1Name,
                                                       ExecuteMethodId::JpegFormat},
                                    .numberedCodes = {{5500, 7}}});
    REQUIRE(fetch.fetched);
    const auto& record = fetch.record;
    CHECK(FieldText(record->trayNames[0]) == "Bypass tray");
    CHECK(FieldText(record->trayNames[1]) == "Drawer 1");
    CHECK(FieldText(record->jpegFormat.name) == "WJPEG_Format");
    CHECK(FieldText(record->jpegFormat.value) == "on");
    CHECK(record->numberedEntries.size() == 0);

    // The device saw the operations in that order: the two names, the numbered entries of code 5500, the capability,
    // which asks for one value.
    std::vector<std::pair<uint16_t, uint16_t>> operations;  // kind, id
    // Picks the control operations out of everything the device received and decodes each packet:
    // the kind is the 16-bit number at 6, the id the one at 2. A text that does not decode becomes
    // an empty packet and so the pair (0, 0), which fails the comparison below instead of being
    // passed over.
    for (const device::ReceivedRequest& request : scripted.requests()) {
        if (!request.schema.starts_with(L"\\Printer.Velmo.Qox.Device.TqlaOperation.MultiExecuteMethod.")) continue;
        const Bytes packet = DecodeBase64(request.text()).value_or(Bytes());
        operations.emplace_back(LoadAt<uint16_t>(packet, 6).value_or(0), LoadAt<uint16_t>(packet, 2).value_or(0));
        // Offset 14 holds the number of values asked for. It is looked at for kind 144 alone, the
        // capability; the other kinds are compared by kind and id only.
        if (operations.back().first == 144) CHECK(LoadAt<uint8_t>(packet, 14) == 1);
    }
    const std::vector<std::pair<uint16_t, uint16_t>> expected = {
        {0x2010, 2002}, {0x2010, 2003}, {0x2014, 5500}, {144, 1003}};
    CHECK(operations == expected);
}

TEST_CASE("a device-control operation that the device cannot answer ends the fetch with the module's refusal") {
    const ModulePrinter printer;
    const ScriptedDevice scripted(TwoFormsDevice() + "tqla = fails\n");
    struct Case {
        const char* what;
        DeviceQueryPlan plan;
    };
    const Case cases[] = {
        {"a tray's name", {.controlMethods = {ExecuteMethodId::TrayName}, .wantForms = true}},
        {"numbered entries", {.numberedCodes = {{5500, 7}}, .wantForms = true}},
        {"a capability", {.controlMethods = {ExecuteMethodId::JpegFormat}, .wantForms = true}},
    };
    // Every plan also wants the forms, which this device has. That the record holds none is then
    // proof that the fetch stopped at the failed control step, as the fetch without such a step at
    // the end of the case does bring them.
    for (const Case& sample : cases) {
        CAPTURE(sample.what);
        const PlanFetch fetch(printer, sample.plan);
        CHECK_FALSE(fetch.fetched);
        CHECK(fetch.status.deviceError == -1);
        // Nothing after the failed step was asked.
        CHECK(fetch.record->forms.empty());
    }
    // Asking nothing of the control protocol, the same device is fetched.
    const PlanFetch fetch(printer, {.wantForms = true});
    CHECK(fetch.fetched);
    CHECK(IsClean(fetch.status));
    CHECK(fetch.record->forms.size() == 2);
}

TEST_CASE("a device that names no model ends the fetch through the module before any list is asked") {
    const ModulePrinter printer;
    const ScriptedDevice scripted(WithoutLines(TwoFormsDevice(), "\\Printer.Velmo.Qox.Device:DeviceModelName"));
    const PlanFetch fetch(printer, {.wantForms = true});
    CHECK_FALSE(fetch.fetched);
    // A model line that is missing gives no answer to work with, so the code is NotAsked and there
    // is no device error. The next case has the device refuse the same question and gets Done with
    // -2 instead.
    CHECK(fetch.status.code == DeviceQueryCode::NotAsked);
    CHECK(fetch.status.deviceError == 0);
    CHECK(fetch.record->forms.empty());
}

TEST_CASE("a device that cannot tell its model or its file boxes ends the fetch through the module with its refusal") {
    const ModulePrinter printer;
    for (const char* refused : {"\\Printer.Velmo.Qox.Device:DeviceModelName",
                                "\\Printer.Velmo.Qox.Printer.Capability.InterruptPrint_Binary:Data"}) {
        CAPTURE(refused);
        const ScriptedDevice scripted(TwoFormsDevice() + "refuses = " + refused + "\n");
        // The plan asks for the file-box capability so that the second refusal is met at all;
        // without that wish the question would not be put. The forms come after both questions,
        // and stay empty in either round.
        const PlanFetch fetch(printer, {.wantFileBoxCapability = true, .wantForms = true});
        CHECK_FALSE(fetch.fetched);
        CHECK(fetch.status.code == DeviceQueryCode::Done);
        CHECK(fetch.status.deviceError == -2);
        CHECK(fetch.record->forms.empty());
    }
}

TEST_CASE("a configuration fetch asks the device whether it keeps file boxes only where the plan says so") {
    const ModulePrinter printer;
    // The device has file boxes, but says that it keeps none.
    const ScriptedDevice scripted(
        std::string(device::ColourDeviceDescription()) +
        "\\Printer.Velmo.Qox.Printer.Capability.InterruptPrint_Binary:Data = bytes 01 03 00\n");
    for (const bool asked : {false, true}) {
        CAPTURE(asked);
        const PlanFetch fetch(printer, {.wantFileBoxCapability = asked, .wantFileBoxes = true});
        REQUIRE(fetch.fetched);
        // The capability is 0 in both rounds, once because it was not asked and once because the
        // device said no. The field alone does not tell the two apart, and the two boxes fetched
        // in the first round show that the fetch itself does.
        CHECK(fetch.record->fileBoxCapability == 0);
        // Not asked, the device counts as keeping them.
        CHECK(fetch.record->fileBoxes.size() == (asked ? 0U : 2U));
    }
}

TEST_CASE("the paper-source refresh through the module asks the trays' names after its attributes, and those alone") {
    const ModulePrinter printer;
    DevCommServices services;
    // The plan names a capability besides the tray name, and the device would answer it. Finding
    // its field empty and a single control operation in the log shows that the refresh passes it
    // over on purpose, and not for want of an answer.
    const DeviceQueryPlan plan{.listedAttributes = {{quor::kTrayObject, quor::kTrayInfoAttribute}},
                               .controlMethods = {ExecuteMethodId::TrayName, ExecuteMethodId::JpegFormat}};
    DeviceQueryStatus status;
    {
        const ScriptedDevice scripted(ColourDevice() + "tqla 1003 = on\n");
        const auto record = std::make_unique<DeviceInformationRecord>();
        REQUIRE(GetPaperSourceInfoViaModule(services, *record, plan, printer.printer, printer.printer.name(), {}, 0,
                                            status));
        CHECK(IsClean(status));
        CHECK(record->trays.size() == 3);
        CHECK(FieldText(record->trayNames[0]) == "Bypass tray");
        CHECK(FieldText(record->jpegFormat.name).empty());
        const auto operations = std::ranges::count_if(scripted.requests(), [](const device::ReceivedRequest& request) {
            return request.schema.starts_with(L"\\Printer.Velmo.Qox.Device.TqlaOperation.MultiExecuteMethod.");
        });
        CHECK(operations == 1);
    }
    const ScriptedDevice scripted(ColourDevice() + "tqla = fails\n");
    const auto record = std::make_unique<DeviceInformationRecord>();
    // The trays' attributes arrive on this device, and just the names fail. That is enough for the
    // whole refresh to be false, with the module's -1.
    CHECK_FALSE(
        GetPaperSourceInfoViaModule(services, *record, plan, printer.printer, printer.printer.name(), {}, 0, status));
    CHECK(status.deviceError == -1);
}

TEST_CASE("the paper-source refresh through the module ends without a device, another model or the trays' values") {
    const ModulePrinter printer;
    DevCommServices services;
    DeviceQueryStatus status;
    DeviceQueryPlan plan{.checkModel = true,
                         .listedAttributes = {{quor::kTrayObject, quor::kTrayInfoAttribute}},
                         .controlMethods = {ExecuteMethodId::TrayName}};
    // The plan is captured by reference, so a change made to it between two calls counts for the
    // next one. The record is thrown away after each call: these checks concern the result and the
    // status.
    const auto refresh = [&](std::string_view model) {
        const auto record = std::make_unique<DeviceInformationRecord>();
        return GetPaperSourceInfoViaModule(services, *record, plan, printer.printer, printer.printer.name(), model, 0,
                                           status);
    };
    CHECK_FALSE(refresh("Velmo C500"));
    CHECK_FALSE(IsClean(status));
    {
        const ScriptedDevice scripted(ColourDevice());
        CHECK(refresh("Velmo C500"));
        CHECK_FALSE(refresh("Velmo C600"));
        CHECK(status.code == DeviceQueryCode::NotAsked);
    }
    // The trays' values cannot be had: their names are not asked.
    plan.checkModel = false;
    const ScriptedDevice scripted(ColourDevice() + "refuses = \\Printer.Velmo.Qox.Device.TrayInfo2_Binary:Data\n");
    // The name does not match the device, but the model check is now off, so it plays no part. The
    // -2 below proves it: a mismatch would have ended with NotAsked.
    CHECK_FALSE(refresh("Velmo C600"));
    CHECK(status.deviceError == -2);
    // The names are asked after the attributes, so a refused attribute must end the refresh before
    // any control operation goes out.
    CHECK(std::ranges::none_of(scripted.requests(), [](const device::ReceivedRequest& request) {
        return request.schema.starts_with(L"\\Printer.Velmo.Qox.Device.TqlaOperation.MultiExecuteMethod.");
    }));
}

TEST_CASE("the device is asked whether it takes UTF-16 texts for each die name, and for nothing else") {
    const ModulePrinter printer;
    ScriptedDevice scripted(ColourDevice());
    OpenedModule opened(printer.printer);
    auto& [services, connection, status] = opened;
    const auto record = std::make_unique<DeviceInformationRecord>();
    // The die name stands in the list twice, with the tray information between. Two questions are
    // expected, so the answer is not carried over from the first to the second, and the tray
    // information adds none of its own.
    const ListedAttribute attributes[] = {{quor::kTrayObject, quor::kDieNameAttribute},
                                          {quor::kTrayObject, quor::kTrayInfoAttribute},
                                          {quor::kTrayObject, quor::kDieNameAttribute}};
    // Empties the log, so that the count below covers this one call and nothing that came before
    // it. This is why the device is not const here.
    scripted.ForgetRequests();
    REQUIRE(GetListedAttributesViaModule(connection, *record, attributes, status));
    CHECK(IsClean(status));
    const auto questions = std::ranges::count_if(scripted.requests(), [](const device::ReceivedRequest& request) {
        return request.schema.find(L"UnicodeSupported") != std::wstring::npos;
    });
    CHECK(questions == 2);
    CHECK(record->trays.size() == 3);
}

TEST_CASE("the custom profiles come through the module with their names, and a device without any has no list") {
    const ModulePrinter printer;
    const auto record = std::make_unique<DeviceInformationRecord>();
    {
        const ScriptedDevice scripted(ColourDevice());
        OpenedModule opened(printer.printer);
        // False with a clean status means that there are no profiles. Further down the same false
        // comes with -2, when the device refuses the names. The result alone does not separate the
        // two, so the status has to be read with it.
        CHECK_FALSE(GetCustomProfilesViaModule(opened.connection, *record, opened.status));
        CHECK(IsClean(opened.status));
        CHECK(record->customProfiles.empty());
    }
    {
        const ScriptedDevice scripted(
            ColourDevice() +
            "\\Printer.Velmo.Qox.Resource.CustomDownloadProfile.CustomProfileEntry.0:Name = text Proof\n"
            "\\Printer.Velmo.Qox.Resource.CustomDownloadProfile.CustomProfileEntry.0:State = int 6\n");
        OpenedModule opened(printer.printer);
        CHECK(GetCustomProfilesViaModule(opened.connection, *record, opened.status));
        CHECK(IsClean(opened.status));
        REQUIRE(record->customProfiles.size() == 1);
        CHECK(record->customProfiles[0].name == "Proof");
        CHECK(record->customProfiles[0].state == 6);
    }
    {
        // Profiles that the device cannot name fail their step, but never the configuration fetch.
        const ScriptedDevice scripted(
            ColourDevice() +
            "\\Printer.Velmo.Qox.Resource.CustomDownloadProfile.CustomProfileEntry.0:Name = text Proof\n"
            "refuses = \\Printer.Velmo.Qox.Resource.CustomDownloadProfile.CustomProfileEntry.0:Name\n");
        OpenedModule opened(printer.printer);
        CHECK_FALSE(GetCustomProfilesViaModule(opened.connection, *record, opened.status));
        CHECK(opened.status.deviceError == -2);
        // The plan is empty and the profiles are fetched nonetheless: they are no choice of the
        // plan. Their failure is dropped from the status, and what stays is one entry, listed by
        // the device but without its name.
        const PlanFetch fetch(printer, {});
        CHECK(fetch.fetched);
        CHECK(IsClean(fetch.status));
        REQUIRE(fetch.record->customProfiles.size() == 1);
        CHECK(fetch.record->customProfiles[0].name.empty());
    }
    // They need an open connection.
    DevCommServices services;
    const DeviceInfoConnection unopened(services);
    DeviceQueryStatus status;
    CHECK_FALSE(GetCustomProfilesViaModule(unopened, *record, status));
    // A closed connection is a BadArgument here, whereas the account checks further down report
    // NoAnswer for the same thing. Code that compares the status has to know which of the two it
    // called.
    CHECK(status.code == DeviceQueryCode::BadArgument);
    CHECK(status.deviceError == 0);
}

TEST_CASE("the forms are fetched through the module on a connection of their own, with their files' image types") {
    const ModulePrinter printer;
    DevCommServices services;
    DeviceQueryStatus status;
    {
        const ScriptedDevice scripted(TwoFormsDevice());
        const auto record = std::make_unique<DeviceInformationRecord>();
        REQUIRE(FetchFormsViaModule(services, *record, printer.printer, printer.printer.name(), status));
        CHECK(IsClean(status));
        REQUIRE(record->forms.size() == 2);
        CHECK(FieldText(record->forms[1].name) == "Letterhead");
        CHECK(record->forms[1].imageType == 5);
        // Only the forms: no model name is read.
        CHECK(FieldText(record->modelName).empty());
    }
    // Without a device the fetch ends with the open's status.
    const auto record = std::make_unique<DeviceInformationRecord>();
    // The result is true even though there was no device to open. The failure shows in the status
    // alone, so a caller that went by the result would take the empty list for the device's
    // answer.
    CHECK(FetchFormsViaModule(services, *record, printer.printer, printer.printer.name(), status));
    CHECK_FALSE(IsClean(status));
    CHECK(record->forms.empty());
}

TEST_CASE("a configuration fetch through the module lists the objects of category 603 with their two values") {
    const ModulePrinter printer;
    // Each object has a different one of the two values and lacks the other. The missing ones must
    // read 0 and not the neighbour's number, which is what the crossed checks below look for.
    const ScriptedDevice scripted(ColourDevice() +
                                  "\\Printer.Velmo.Qox.Device.Category603.Category603Entry.0:Value4036 = int 3\n"
                                  "\\Printer.Velmo.Qox.Device.Category603.Category603Entry.1:Value4121 = int 7\n");
    const PlanFetch fetch(printer, {.wantCategory603 = true});
    REQUIRE(fetch.fetched);
    const auto& record = fetch.record;
    REQUIRE(record->category603.size() == 2);
    CHECK(record->category603[0].value4036 == 3);
    CHECK(record->category603[0].value4121 == 0);
    CHECK(record->category603[1].value4036 == 0);
    CHECK(record->category603[1].value4121 == 7);
    CHECK(record->category603[1].objectId == record->category603[0].objectId + 1);
}

TEST_CASE("a configuration fetch through the module reads each colour profile with its file") {
    const ModulePrinter printer;
    // The profiles of the standard description are removed first, so the three made here are the
    // whole list and their index is their place in the record.
    std::string description = WithoutLines(ColourDevice(), "\\Printer.Velmo.Qox.Resource.ICCProfile.");
    for (int profile = 0; profile < 3; ++profile) {
        const std::string entry =
            "\\Printer.Velmo.Qox.Resource.ICCProfile.ICCProfileEntry." + std::to_string(profile) + ":";
        const std::string n = std::to_string(profile);
        // The code set and the group switch grow with the index, so an entry that took its
        // neighbour's values would be found out: profile 1 has 3 and 6 and the file VLZ001.ICC,
        // profile 2 has 4 and 7 and VLZ002.ICC.
        description += entry + "ICCProfileName = text Profile " + n + "\n" + entry + "UsedFlag = int 1\n" + entry +
                       "CodeSet = int " + std::to_string(profile + 2) + "\n" + entry +
                       "NameSwitchFlagOriginal = int 1\n" + entry + "NameSwitchFlagGroup = int " +
                       std::to_string(profile + 5) + "\n" + entry + "ColorSpace = int 3\n" + entry +
                       "ResourceState = int 4\n" + entry + "InnerFileName = text VLZ00" + n + ".ICC\n";
    }
    const ScriptedDevice scripted(description);
    const PlanFetch fetch(printer, {.wantIccProfiles = true});
    REQUIRE(fetch.fetched);
    const auto& profiles = fetch.record->iccProfiles;
    REQUIRE(profiles.size() == 3);
    for (size_t index = 0; index < profiles.size(); ++index) {
        CAPTURE(index);
        // A profile is made of two parts, the entry with its name and switches and the file with
        // its inner name. Both are checked at one index, so a file matched to the wrong entry
        // would fail.
        const IccProfile& profile = profiles[index];
        CHECK(FieldText(profile.entry.name) == "Profile " + std::to_string(index));
        CHECK(profile.entry.usedFlag == 1);
        CHECK(profile.entry.codeSet == index + 2);
        CHECK(profile.entry.originalNameSwitch == 1);
        CHECK(profile.entry.groupNameSwitch == index + 5);
        CHECK(profile.entry.colorSpace == 3);
        CHECK(profile.entry.resourceState == 4);
        CHECK(FieldText(profile.file.innerFileName) == "VLZ00" + std::to_string(index) + ".ICC");
    }
}

TEST_CASE("the media tables come through the module page by page into the media lists") {
    const ModulePrinter printer;
    const ScriptedDevice scripted(device::ColourDeviceDescription());
    DevCommServices services;
    MediaInformationRecord media;
    DeviceQueryStatus status;
    const ListedAttribute tables[] = {{quor::kTrayObject, 322}, {quor::kTrayObject, 342}};
    CappedList<UnitDescription, 16> trays;
    REQUIRE(
        GetMediaInformationViaModule(services, media, &trays, tables, printer.printer, printer.printer.name(), status));
    CHECK(IsClean(status));
    // The rows come from attribute 322: the cases below that ask for it without 342 end with the
    // same two.
    REQUIRE(media.mediaInfo.size() == 2);
    CHECK(FieldText(media.mediaInfo[0].name) == "Plain");
    CHECK(media.mediaInfo[1].mediaId == 0x16);
    CHECK(media.mediaInfo1_2.empty());
    // The trays' descriptions come after the tables, on the same connection.
    REQUIRE(trays.size() == 3);
    CHECK(FieldText(trays.rows[1].name) == "Drawer1");

    // An attribute that the module does not know ends the fetch with the module's refusal; the tables before it stay,
    // and the trays are not asked.
    const ListedAttribute unknown[] = {{quor::kTrayObject, 322}, {quor::kTrayObject, 999}};
    // Both lists are emptied, so whatever they hold after the next call was put there by it. This
    // matters because the call is expected to fail after its first table.
    media = {};
    trays = {};
    CHECK(GetMediaInformationViaModule(services, media, &trays, unknown, printer.printer, printer.printer.name(),
                                       status));
    CHECK(status.deviceError == -2);
    // The first table was fetched before the unknown attribute was reached, and it is not taken
    // back. The result is true all the same, so a partly filled record has to be recognised by the
    // status.
    CHECK(media.mediaInfo.size() == 2);
    CHECK(trays.size() == 0);
    // Without a printer's name nothing is asked.
    CHECK(GetMediaInformationViaModule(services, media, nullptr, tables, printer.printer, L"", status));
    // The empty name is refused with a status of its own, without a device error. The trays may be
    // left out, as the null pointer in this call and in the refused table's case shows.
    CHECK(status.code == DeviceQueryCode::BadArgument);
    CHECK(status.deviceError == 0);
}

TEST_CASE("the media fetch through the module tells a device that is not there, and keeps trays it cannot describe") {
    const ModulePrinter printer;
    DevCommServices services;
    MediaInformationRecord media;
    DeviceQueryStatus status;
    const ListedAttribute tables[] = {{quor::kTrayObject, 322}};
    CappedList<UnitDescription, 16> trays;
    // One row is put in by hand and must survive both calls below: the one without a device and
    // the one whose descriptions are refused. The list is replaced when new descriptions have
    // come, not emptied beforehand.
    trays.count = 1;
    CopyText(trays.rows[0].name, "Kept");
    // The device is not there: the open's status, and nothing asked.
    CHECK(
        GetMediaInformationViaModule(services, media, &trays, tables, printer.printer, printer.printer.name(), status));
    CHECK_FALSE(IsClean(status));
    CHECK(media.mediaInfo.empty());
    // The trays' descriptions cannot be had: the tables come, and the trays stay as they were.
    const ScriptedDevice scripted(std::string(device::ColourDeviceDescription()) +
                                  "refuses = \\Printer.Velmo.Qox.Device.TrayInfo2_Binary:Data\n");
    CHECK(
        GetMediaInformationViaModule(services, media, &trays, tables, printer.printer, printer.printer.name(), status));
    // The refusal of the trays' descriptions stays in the status although the tables came through.
    // A status that is not clean therefore does not mean that the media lists are useless.
    CHECK(status.deviceError == -2);
    CHECK(media.mediaInfo.size() == 2);
    REQUIRE(trays.size() == 1);
    CHECK(FieldText(trays.rows[0].name) == "Kept");
}

TEST_CASE("a media table that the device cannot give fails the fetch with the module's refusal") {
    const ModulePrinter printer;
    // The device still has an entry in the table, but its data is a number where the module
    // expects bytes. This tests an answer of the wrong kind, not a missing one.
    const ScriptedDevice scripted(
        WithoutLines(std::string(device::ColourDeviceDescription()), "\\Printer.Velmo.Qox.Media.MediaInfo_Binary") +
        "\\Printer.Velmo.Qox.Media.MediaInfo_Binary.MediaInfoEntry.0:Data = int 5\n");
    DevCommServices services;
    MediaInformationRecord media;
    DeviceQueryStatus status;
    const ListedAttribute tables[] = {{quor::kTrayObject, 322}};
    // The call returns true, as it does in the other failing media fetches; the -2 in the status
    // is what tells the failure.
    CHECK(GetMediaInformationViaModule(services, media, nullptr, tables, printer.printer, printer.printer.name(),
                                       status));
    CHECK(status.deviceError == -2);
}

TEST_CASE("accounts are looked up and verified through the module, with the secret as a digest when the device asks") {
    ModulePrinter printer;
    const ScriptedDevice scripted(device::ColourDeviceDescription());
    RetrievalResult result;
    AccountEntry account{.idText = L"777", .pin = 5678};
    REQUIRE(printer.configuration.QueryDepartmentId(account, result));
    CHECK(result.succeeded());
    CHECK(account.departmentId == 1234);
    AccountEntry unknown{.idText = L"778"};
    CHECK_FALSE(printer.configuration.QueryDepartmentId(unknown, result));
    AccountEntry tooLong{.idText = L"123456789"};
    // Nine digits are too many for the lookup. The result then carries
    // kDepartmentLookupUnsupported, which lets the caller tell an entry that cannot be looked up
    // from one that the device does not know.
    CHECK_FALSE(printer.configuration.QueryDepartmentId(tooLong, result));
    CHECK(result.deviceCode == kDepartmentLookupUnsupported);
    {
        // An empty name is asked for like any other; the device knows no department of it.
        const size_t sent = scripted.requests().size();
        OpenedModule opened(printer.printer);
        CHECK_FALSE(QueryDepartmentIdViaModule(opened.connection, "", opened.status));
        CHECK(scripted.requests().size() == sent + 1);
    }
    {
        // The module has nothing to say of a name that the device knows no department of: its status stays.
        OpenedModule opened(printer.printer);
        // The 7 is put in to see it overwritten. A lookup that finds nothing ends with Done and
        // zeros, just as a good one may, so the missing value is the one sign that there was no
        // department.
        opened.status.deviceError = 7;
        CHECK_FALSE(QueryDepartmentIdViaModule(opened.connection, "00000778", opened.status));
        CHECK(opened.status.code == DeviceQueryCode::Done);
        CHECK(opened.status.libraryResult == 0);
        CHECK(opened.status.deviceError == 0);
    }
    for (const std::string_view name : {"abcdefghijklmno", "abcdefghijklmnop"}) {
        // Fifteen characters fit the field with the terminator; sixteen are not sent.
        CAPTURE(name);
        const bool fits = name.size() == 15;
        // The count is taken before the module is opened. As the name of sixteen characters must
        // leave it unchanged, the check also holds the opening to sending no request of its own.
        const size_t sent = scripted.requests().size();
        OpenedModule opened(printer.printer);
        CHECK_FALSE(QueryDepartmentIdViaModule(opened.connection, name, opened.status));
        CHECK(scripted.requests().size() == sent + (fits ? 1 : 0));
        if (fits) continue;
        CHECK(opened.status.code == DeviceQueryCode::NoAnswer);
        CHECK(opened.status.libraryResult == 0);
        CHECK(opened.status.deviceError == 0);
    }

    struct Case {
        bool secured;
        ManagementMode mode;
        AccountEntry account;
        bool accepted;
    };
    // The rows pair each good account with one wrong part: 5679 for the PIN, 1235 for the
    // department, a capital letter in the password, another user name. The Off row carries the PIN
    // 1, which is not the department's 5678, and is accepted, so the PIN does not decide in that
    // mode.
    const Case cases[] = {
        {false, ManagementMode::Department, {.pin = 5678, .departmentId = 1234}, true},
        {false, ManagementMode::Department, {.pin = 5679, .departmentId = 1234}, false},
        {true, ManagementMode::Department, {.pin = 5678, .departmentId = 1234}, true},
        {true, ManagementMode::Department, {.pin = 5679, .departmentId = 1234}, false},
        {true, ManagementMode::Department, {.pin = 5678, .departmentId = 1235}, false},
        {true, ManagementMode::Off, {.pin = 1, .departmentId = 1234}, true},
        {true, ManagementMode::User, {.userName = L"alice", .password = L"secret"}, true},
        {true, ManagementMode::User, {.userName = L"alice", .password = L"Secret"}, false},
        {true, ManagementMode::User, {.userName = L"alicia", .password = L"secret"}, false},
    };
    for (const Case& c : cases) {
        CAPTURE(c.secured);
        CAPTURE(std::to_underlying(c.mode));
        CAPTURE(c.account.pin);
        // The flag and the mode are read from the device record at the time of the check, so
        // writing them here is enough to choose between the plain and the digest way, without a
        // new configuration.
        printer.device().enabled.Assign(FlagId::TqlaSecured, c.secured);
        printer.device().management = c.mode;
        CHECK(printer.configuration.VerifyAccountWithDevice(c.account, result) == c.accepted);
        // The check succeeded even where the account was turned down: a no from the device is an
        // answer. The result reports a failure when no answer could be had, as the cases further
        // down show.
        CHECK(result.succeeded());
    }
    // With the digest the PIN and the password never reach the device.
    for (const auto& request : scripted.requests()) {
        // The plain rows above send the PIN as it is, so the search is limited to the requests for
        // the digest.
        if (request.schema != L"\\Printer.Velmo.Qox.Service.CheckUserPasswordDigest") continue;
        const std::string input(AsChars(request.input));
        CHECK(input.find("secret") == std::string::npos);
        // 5678 is 0x162E, and the bytes searched for are that number with the highest byte first.
        // The length 4 is given because the pattern begins with zeros: taken as an ordinary C
        // string it would be empty, and an empty pattern is found in any input.
        CHECK(input.find("\x00\x00\x16\x2E", 0, 4) == std::string::npos);
    }
}

TEST_CASE("without an open connection no account is looked up or verified, and the status says that none answered") {
    DevCommServices services;
    const DeviceInfoConnection closed(services);
    // The checks are wrapped to one signature so that a single loop can run them. What comes back
    // is an optional, and CHECK_FALSE below asks whether it is empty; a 0 inside it would count as
    // an answer and fail the case.
    const std::function<std::optional<uint32_t>(DeviceQueryStatus&)> checks[] = {
        [&](DeviceQueryStatus& status) { return QueryDepartmentIdViaModule(closed, "alice", status); },
        [&](DeviceQueryStatus& status) { return CheckDepartmentIdPinViaModule(closed, 1234, 5678, status); },
        [&](DeviceQueryStatus& status) {
            return CheckDepartmentIdPinSecureViaModule(closed, quor::VerifyForm::DepartmentWithPin, 1234, 5678, status);
        },
        [&](DeviceQueryStatus& status) { return CheckUserPasswordViaModule(closed, "alice", "secret", status); },
    };
    for (const auto& check : checks) {
        // The status starts as a finished call with two odd numbers. A check that returned early
        // without touching it would leave Done and the 7s behind, and be taken for a real answer.
        DeviceQueryStatus status{DeviceQueryCode::Done, 7, 7};
        CHECK_FALSE(check(status));
        CHECK(status.code == DeviceQueryCode::NoAnswer);
        CHECK(status.libraryResult == 0);
        CHECK(status.deviceError == 0);
    }
}

TEST_CASE("a verification that the device cannot make fails without the module's reason") {
    ModulePrinter printer;
    // The prefix also covers CheckUserPasswordDigest, so neither way of verifying has a service
    // left on this device and both rounds of the loop meet the same refusal.
    const ScriptedDevice scripted(
        WithoutLines(std::string(device::ColourDeviceDescription()), "\\Printer.Velmo.Qox.Service.CheckUserPassword"));
    for (const bool secured : {false, true}) {
        CAPTURE(secured);
        printer.device().enabled.Assign(FlagId::TqlaSecured, secured);
        printer.device().management = ManagementMode::Department;
        RetrievalResult result;
        CHECK_FALSE(printer.configuration.VerifyAccountWithDevice({.pin = 5678, .departmentId = 1234}, result));
        // The module refused it with -6, but no answer is a failed check.
        CHECK(result.status == static_cast<int32_t>(DeviceQueryCode::BadArgument));
        CHECK(result.deviceCode == 0);
    }
}

TEST_CASE("without a device an account is neither looked up nor verified through the module") {
    ModulePrinter printer;
    RetrievalResult result;
    // The department is filled in beforehand so that the failed lookup can be seen to leave it
    // alone. An entry keeps what it had until the device gives something better.
    AccountEntry account{.idText = L"777", .pin = 5678, .departmentId = 1234};
    CHECK_FALSE(printer.configuration.QueryDepartmentId(account, result));
    CHECK_FALSE(result.succeeded());
    CHECK(account.departmentId == 1234);
    printer.device().management = ManagementMode::Department;
    CHECK_FALSE(printer.configuration.VerifyAccountWithDevice(account, result));
    CHECK_FALSE(result.succeeded());
}

TEST_CASE("a module is loaded once from the folder that its mode names, the second file standing in for the first") {
    const TestPrinter printer(DeviceModel::Colour, {DeviceInformationModuleFile()});
    using Folder = DevCommServices::LibraryFolder;
    DevCommServices services;
    // The first file does not exist, so the second is loaded in its place and the load counts as a
    // plain success. The caller is not told which of the two it got.
    CHECK(services.LoadDeviceModule(L"Missing.dll", L"VlxQUOR2.dll", printer.name()) == 0);
    CHECK(services.GetDeviceModuleProc("QUOR_GetInterface") != nullptr);
    // A module is already loaded, so the call is refused with -1 although the file exists.
    // Unloading is what makes a further load possible, and it takes the functions away with it.
    CHECK(services.LoadDeviceModule(L"VlxQUOR2.dll", {}, printer.name()) == -1);
    services.UnloadDeviceModule();
    CHECK(services.GetDeviceModuleProc("QUOR_GetInterface") == nullptr);

    struct Case {
        Folder folder;
        int32_t status;
    };
    for (const Case& row : {Case{Folder::Driver, -23}, Case{Folder::System, -33}, Case{Folder::SystemToo, -33},
                            Case{Folder::DriverToo, -43}, Case{static_cast<Folder>(5), -1}}) {
        CAPTURE(static_cast<uint32_t>(row.folder));
        CHECK(services.LoadDeviceModule(L"Missing.dll", L"Absent.dll", printer.name(), row.folder) == row.status);
        // A failed load is kept until the module is unloaded.
        CHECK(services.LoadDeviceModule(L"kernel32.dll", {}, printer.name(), Folder::System) == -1);
        // The unload has to close every round, because a failed load blocks the next one just as a
        // good one does. Without it, the rows after the first would get -1 whatever their folder.
        services.UnloadDeviceModule();
    }
    // This is the same call that got -1 inside the loop. It now succeeds, so the refusals there
    // came from the load that was kept and not from the file.
    CHECK(services.LoadDeviceModule(L"kernel32.dll", {}, printer.name(), Folder::System) == 0);
    services.UnloadDeviceModule();
    // A name that belongs to no printer has a status of its own, different from the -23 given when
    // the printer is known but its folder lacks both files.
    CHECK(services.LoadDeviceModule(L"VlxQUOR2.dll", {}, L"No such printer") == -21);
    services.UnloadDeviceModule();
    CHECK(services.LoadDeviceModuleFrom(L"kernel32.dll", {}, std::wstring(260, L'x'), Folder::Driver) == -2);
    services.UnloadDeviceModule();
    // One character decides here: with its closing zero, 259 makes 260 and is tried, failing with
    // -1 as there is no such folder. The 260 above does not fit any more and is turned away with
    // -2.
    CHECK(services.LoadDeviceModuleFrom(L"kernel32.dll", {}, std::wstring(259, L'x'), Folder::Driver) == -1);
    services.UnloadDeviceModule();
    CHECK(services.LoadDeviceModuleFrom(L"kernel32.dll", {}, SystemDirectory(), Folder::Driver) == 0);
}

TEST_CASE("a printer of this computer has no server, and only this computer's name is local") {
    const TestPrinter printer(DeviceModel::Colour);
    // The first byte is filled so that the check below can see it cleared. A caller that ignores
    // the false still finds an empty text and not old bytes.
    char server[16]{'x'};
    CHECK_FALSE(DevCommServices::GetPrinterServerName(printer, server));
    CHECK(server[0] == '\0');
    char computer[MAX_COMPUTERNAME_LENGTH + 1]{};
    // The size goes in as the room in the buffer and comes back as the length of the name without
    // its zero, which is why the text below is built from the buffer and the size.
    DWORD size = static_cast<DWORD>(std::size(computer));
    REQUIRE(GetComputerNameA(computer, &size));
    std::string lower(computer, size);
    // Only the letters A to Z are changed, and the name must still count as local, so the
    // comparison may not depend on their case. No name at all counts as this computer too, while
    // the added "2" further down shows that a mere beginning is not enough.
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    CHECK(DevCommServices::IsLocalComputer(lower.c_str()));
    CHECK(DevCommServices::IsLocalComputer(nullptr));
    CHECK_FALSE(DevCommServices::IsLocalComputer((lower + "2").c_str()));
}

namespace printer_info {
// A device library's information functions, answering as each case scripts them.
struct Script {
    uint32_t open = 0;
    uint32_t firstQuery = 0;
    uint32_t needed = 0;
    uint32_t secondQuery = 0;
};
// The script and the log are global because the functions are called through plain pointers that
// carry no state of their own. Each round therefore has to set the script and clear the log before
// it calls.
Script script;
std::vector<std::string> calls;

// Hands out the handle even when the scripted result is a failure. A caller that closed whatever
// handle it held, without looking at the result, would leave a "close 77" in the log and fail the
// last row.
uint32_t Open(const char* name, uint64_t* handle) {
    calls.push_back(std::string("open ") + name);
    *handle = 77;
    return script.open;
}
uint32_t Close(uint64_t handle) {
    calls.push_back("close " + std::to_string(handle));
    return 0;
}
// Plays both steps of a query. Without a buffer it tells the size needed and returns the first
// result; with one it fills the buffer and returns the second. The log line ends in "buffer" for
// the latter, so the two can be told apart in the expected calls.
uint32_t Query(uint64_t handle, uint32_t item, void* buffer, uint32_t size, uint32_t* needed) {
    calls.push_back("query " + std::to_string(handle) + " " + std::to_string(item) + " " + std::to_string(size) +
                    (buffer != nullptr ? " buffer" : ""));
    if (buffer == nullptr) {
        *needed = script.needed;
        return script.firstQuery;
    }
    // The size counts units of two bytes: a needed size of 4 has 8 bytes written here. The caller
    // must make its buffer twice as large as the number it passes.
    std::memset(buffer, 'a', size_t{size} * 2);
    return script.secondQuery;
}
}  // namespace printer_info

TEST_CASE("a device library's printer information is asked with room for its answer") {
    using printer_info::calls;
    using Status = DevCommServices::PrinterInfoStatus;
    // Entries 6 to 8 are the open, close and query of the first variant, 10 to 12 those of the
    // second. The others stay null, so a call through one of them would not go unnoticed.
    std::array<void*, 13> table{};
    table[6] = table[10] = reinterpret_cast<void*>(&printer_info::Open);
    table[7] = table[11] = reinterpret_cast<void*>(&printer_info::Close);
    table[8] = table[12] = reinterpret_cast<void*>(&printer_info::Query);
    const std::string open = "open Printer A";
    struct Case {
        printer_info::Script script;
        Status status;
        size_t answerSize;  // 0: no answer
        std::vector<std::string> calls;
    };
    // Of the first results scripted here, 0xC098807A leads to the second query; 0 ends quietly
    // without an answer, and 7 is passed on as the device code. A second query that fails gives
    // -28 with its code. The handle is closed in each of these, but not in the last row, where the
    // open itself failed with 5.
    const Case cases[] = {
        {{0, 0xC098807A, 4, 0}, {0, 0}, 8, {open, "query 77 10 0", "query 77 10 4 buffer", "close 77"}},
        {{0, 0, 4, 0}, {0, 0}, 0, {open, "query 77 10 0", "close 77"}},
        {{0, 0xC098807A, 4, 0xC098B001},
         {-28, 0xC098B001},
         0,
         {open, "query 77 10 0", "query 77 10 4 buffer", "close 77"}},
        {{0, 7, 0, 0}, {0, 7}, 0, {open, "query 77 10 0", "close 77"}},
        {{5, 0, 0, 0}, {0, 5}, 0, {open}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.calls.size());
        CAPTURE(c.status.deviceCode);
        printer_info::script = c.script;
        calls.clear();
        // The 9s must be gone afterwards in every row, including those that end without an answer,
        // so the status is written on each of these paths.
        Status status{9, 9};
        const auto answer = DevCommServices::QueryPrinterInfoItem(L"Printer A", 1, table, status);
        CHECK(status == c.status);
        CHECK(calls == c.calls);
        CHECK(answer.has_value() == (c.answerSize != 0));
        if (answer) CHECK(*answer == Bytes(c.answerSize, std::byte{'a'}));
    }

    // The other variant reads the later entries only; a table without them, or no name, is refused untouched.
    printer_info::script = {0, 0xC098807A, 2, 0};
    std::array<void*, 13> later{};
    std::copy(table.begin() + 10, table.end(), later.begin() + 10);
    Status status;
    CHECK(DevCommServices::QueryPrinterInfoItem(L"Printer A", 2, later, status) == Bytes(4, std::byte{'a'}));
    // This table has nothing at entries 6 to 8, so the first variant finds no functions and does
    // not fall back on the later ones. In the call before, the needed size of 2 gave 4 bytes.
    CHECK(DevCommServices::QueryPrinterInfoItem(L"Printer A", 1, later, status) == std::nullopt);
    CHECK(status == Status{-1, 0});
    // The log is cleared after the last call that was allowed to reach the library. The check that
    // closes the case then covers all the refused calls from here on together.
    calls.clear();
    CHECK(DevCommServices::QueryPrinterInfoItem(L"", 1, table, status) == std::nullopt);
    CHECK(status == Status{-1, 0});
    // Eight entries end at index 7, so the open and the close are there but the query at 8 is not.
    // The length of the table has to be checked before the entry is read.
    CHECK(DevCommServices::QueryPrinterInfoItem(L"Printer A", 1, std::span(table).first(8), status) == std::nullopt);
    CHECK(status == Status{-1, 0});
    // Each of the three entries is needed: a table without its close is refused before the printer is opened.
    std::array<void*, 13> withoutClose = table;
    withoutClose[7] = nullptr;
    CHECK(DevCommServices::QueryPrinterInfoItem(L"Printer A", 1, withoutClose, status) == std::nullopt);
    CHECK(status == Status{-1, 0});
    withoutClose = table;
    withoutClose[8] = nullptr;
    CHECK(DevCommServices::QueryPrinterInfoItem(L"Printer A", 1, withoutClose, status) == std::nullopt);
    CHECK(calls.empty());
}

TEST_CASE("the module's version is asked once and shown only when it told one") {
    {
        ModulePrinter printer;
        CHECK(printer.configuration.GetDeviceLibraryStatus() == 0);
        printer.configuration.GetDeviceLibraryInfo();
        CHECK(printer.configuration.GetDeviceLibraryStatus() == PCConfiguration::kLibraryVersionAsked);
        // Without a device the question still counts as asked, but the version is not marked valid
        // and its text is empty. The two flags have to be read separately.
        CHECK(printer.configuration.CopyDeviceLibraryVersion().empty());
    }
    // A new configuration is needed, because the first one has its question behind it and would
    // not put it again for the device made below.
    ModulePrinter printer;
    const ScriptedDevice scripted(device::ColourDeviceDescription());
    printer.configuration.GetDeviceLibraryInfo();
    CHECK(printer.configuration.GetDeviceLibraryStatus() ==
          (PCConfiguration::kLibraryVersionAsked | PCConfiguration::kLibraryVersionValid));
    CHECK(printer.configuration.CopyDeviceLibraryVersion() == L"2.10");
}

TEST_CASE("the attributes of one object come through the module with the shapes of their entry") {
    const ModulePrinter printer;
    const ScriptedDevice scripted(ColourDevice());
    OpenedModule opened(printer.printer);
    auto& [services, connection, status] = opened;
    // 1097 is not among the attributes that this entry carries: its value stays null.
    const DevCommServices::ObjectAttributesItem items[] = {{101, {1056, 115, 1097}}};
    const auto answers = services.QueryObjectAttributes(status, connection.module(), connection.device(), items);
    REQUIRE(IsClean(status));
    REQUIRE(answers.size() == 1);
    const auto record = std::make_unique<DeviceInformationRecord>();
    // The answers are stored in the record by a separate step; the query itself leaves the record
    // alone. An attribute without a value is passed over and does not make the storing fail.
    CHECK(quor::StoreObjectAttributes(*record, answers));
    CHECK(FieldText(record->modelName) == "Velmo C500");
    CHECK(record->userManagementLevel == 4);
    // The same device answers 1097 with one pair when it is asked by GetDeviceAttributes, as an
    // earlier case shows. The list is empty here because of the entry used, not for want of an
    // answer from the device.
    CHECK(record->unicodeSupport.size() == 0);

    using enum DevCommServices::SummaryQuery;
    constexpr auto kObject = DevCommServices::SummaryEntry::ObjectAttributes;
    const auto summary =
        services.QueryAttributeSummary(status, connection.module(), connection.device(), ModelName, kObject);
    CHECK(IsClean(status));
    CHECK(FieldText(summary.modelName) == "Velmo C500");
    CHECK(
        services.QueryAttributeSummary(status, connection.module(), connection.device(), PairFlag, kObject).pairFlag ==
        1);
    // This kind of summary cannot be had through the object-attributes entry, and is refused as a
    // BadArgument. The returned summary is not looked at, as the status tells all there is.
    services.QueryAttributeSummary(status, connection.module(), connection.device(), UnitTypeFlag, kObject);
    CHECK(status.code == DeviceQueryCode::BadArgument);
}

TEST_CASE("the model check takes the expected name, byte for byte") {
    const ModulePrinter printer;
    const ScriptedDevice scripted(device::ColourDeviceDescription());
    OpenedModule opened(printer.printer);
    auto& [services, connection, status] = opened;
    CHECK(CheckDeviceModel(connection, status, "Velmo C500", 0));
    // The names differ in the case of one letter, and that is enough to fail. The status says
    // NotAsked, as for any other model, and the connection stays open: the question that follows
    // is still answered.
    CHECK_FALSE(CheckDeviceModel(connection, status, "Velmo c500", 0));
    CHECK(status.code == DeviceQueryCode::NotAsked);
    DeviceInformationRecord record;
    CHECK(QueryUnicodeSupportViaModule(connection, record, status));
}

TEST_CASE("only a controller firmware named exactly as one of the Rovk family counts") {
    DeviceInformationRecord record;
    // The rows are written directly, so the count has to be set by hand for them to be seen. The
    // row with id 20 says "ROVK" all along and does not make a controller; the answer turns when
    // the row with id 21 goes from "ROVK2-Lite2" to "ROVK2", so a name that merely begins right is
    // not enough.
    record.firmware.count = 2;
    record.firmware.rows[0] = {.id = 20};
    SetFieldText(record.firmware.rows[0].text, "ROVK");
    record.firmware.rows[1] = {.id = 21};
    SetFieldText(record.firmware.rows[1].text, "ROVK2-Lite2");
    CHECK_FALSE(HasRovkController(record));
    SetFieldText(record.firmware.rows[1].text, "ROVK2");
    CHECK(HasRovkController(record));
}

TEST_CASE("the module's version is asked from the class's module and by the name that the class gives") {
    using Query = DeviceInfoConnection::VersionQuery;
    struct Case {
        Query query;
        std::optional<std::wstring> address;
        std::wstring_view first, second;
        std::optional<std::string> name;
        quor::NameForm form;
    };
    using enum quor::NameForm;
    // "Office" and "!!!" take 9 characters, so 511 digits bring the whole name to exactly 520. The
    // last row adds one digit, and no name is made at all; it is not cut short.
    const std::wstring longAddress(520 - 9, L'1');  // the longest that the module takes
    // The address is used when the query asks for it and there is one to add. An empty address
    // counts as none, and falls back to the printer's name with the matching form. The other flag
    // changes the module files but not the name, and names the same file first and second, so
    // nothing else can stand in for it.
    const Case cases[] = {
        {{}, std::nullopt, L"VlxQUOR2.dll", L"VlxQUOR.dll", "Office", PrinterName},
        {{}, L"10.0.0.7", L"VlxQUOR2.dll", L"VlxQUOR.dll", "Office", PrinterName},
        {{.nameWithAddress = true}, L"10.0.0.7", L"VlxQUOR2.dll", L"VlxQUOR.dll", "Office!!!10.0.0.7", WithAddress},
        {{.nameWithAddress = true}, L"", L"VlxQUOR2.dll", L"VlxQUOR.dll", "Office", PrinterName},
        {{.nameWithAddress = true}, std::nullopt, L"VlxQUOR2.dll", L"VlxQUOR.dll", "Office", PrinterName},
        {{.ownModule = true}, L"10.0.0.7", L"VLAP3SMD.dll", L"VLAP3SMD.dll", "Office", PrinterName},
        {{.ownModule = true, .nameWithAddress = true},
         L"fe80::1",
         L"VLAP3SMD.dll",
         L"VLAP3SMD.dll",
         "Office!!!fe80::1",
         WithAddress},
        {{.nameWithAddress = true},
         longAddress,
         L"VlxQUOR2.dll",
         L"VlxQUOR.dll",
         "Office!!!" + WideToAnsi(longAddress),
         WithAddress},
        {{.nameWithAddress = true}, longAddress + L"1", L"VlxQUOR2.dll", L"VlxQUOR.dll", std::nullopt, WithAddress},
    };
    for (const Case& c : cases) {
        CAPTURE(c.query.ownModule);
        CAPTURE(c.query.nameWithAddress);
        CAPTURE(WideToAnsi(c.address.value_or(L"(none)")));
        const auto files = DeviceInfoConnection::ModuleFilesFor(c.query.ownModule);
        CHECK(files.first == c.first);
        CHECK(files.second == c.second);
        const auto name = DeviceInfoConnection::VersionName(L"Office", c.query, c.address);
        // The two must agree on whether there is a name before either is opened. The row with the
        // address that is too long has none on both sides, and is done after this check.
        REQUIRE(name.has_value() == c.name.has_value());
        if (!name) continue;
        CHECK(name->text == *c.name);
        CHECK(name->form == c.form);
    }
}

TEST_CASE(
    "a configuration fetch asks for file boxes only where the type has mailboxes, and for colour profiles "
    "outside the PCL6 classes") {
    struct Case {
        ProductClass productClass;
        size_t mailboxes;
        bool fileBoxes, iccProfiles;
    };
    // One mailbox is enough to want the file boxes, and none switches them off. The colour
    // profiles follow the class alone: both PCL6 classes go without, whatever their mailboxes.
    const Case cases[] = {
        {ProductClass::Krv, 100, true, true}, {ProductClass::Krv, 0, false, true},
        {ProductClass::Pcl6, 1, true, false}, {ProductClass::TessaroPcl6, 0, false, false},
        {ProductClass::Ps3, 5, true, true},   {ProductClass::TessaroKrv, 2, true, true},
    };
    for (const Case& c : cases) {
        CAPTURE(static_cast<uint32_t>(c.productClass));
        CAPTURE(c.mailboxes);
        const DeviceQueryPlan plan = ConfigurationPlan(c.productClass, c.mailboxes);
        CHECK(plan.wantFileBoxes == c.fileBoxes);
        CHECK(plan.wantIccProfiles == c.iccProfiles);
        // The capability is asked even for a type without mailboxes, where the boxes themselves
        // are not wanted. The forms are left out of the plan for each class here, and the number
        // of listed attributes is the same for them all.
        CHECK(plan.wantFileBoxCapability);
        CHECK_FALSE(plan.wantForms);
        CHECK(plan.listedAttributes.size() == 42);
    }
}

}  // namespace
}  // namespace velmo
