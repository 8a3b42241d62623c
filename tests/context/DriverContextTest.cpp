/*
 * Builds driver contexts for a test printer and checks what each takes from its request and from
 * the values stored with the printer. Most cases write printer data or fill in a DriverRequest
 * first, then make the context and read its root object or its services. The subjects run from
 * names, permission levels and withheld functions through nested copies of the settings and the
 * shared objects of each kind of entry to the calls a page makes to its host sheet. Contexts are
 * often made anew after a value is stored, so that the check covers reading it back.
 */
#include <array>
#include <string>
#include <utility>

#include "context/PageParameters.h"
#include "context/window/DialogRunner.h"
#include "entry/ContextFactory.h"
#include "settings/groups/PDLSvConflict.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

// Turns control identifiers into plain numbers in the order of the list, so the checks below also
// fix that order.
std::vector<int> NumbersOf(const CustomizedControlList& list) {
    std::vector<int> numbers;
    for (const ControlId control : list.controls) numbers.push_back(std::to_underlying(control));
    return numbers;
}

TEST_CASE("a context finds its printer's name, and refuses one that is too long") {
    const TestPrinter printer;
    CHECK(MakeTestContext(printer, kPlainRequest)->printerName() == printer.name());

    // The request only views this string, so it must outlive the request. 260 characters are
    // refused; remove_suffix shortens the view to 259, which are accepted, and leaves the string
    // as it is.
    const std::wstring name(260, L'p');
    DriverRequest request = kPlainRequest;
    request.printer = printer.handle();
    request.printerName = name;
    CHECK(CreateDriverContext(request) == nullptr);
    request.printerName.remove_suffix(1);
    CHECK(CreateDriverContext(request) != nullptr);
}

TEST_CASE("the administrator's policy binds Printing Preferences, but not Printer Properties") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer);
    CHECK(context->userData().permissionLevel() == PermissionLevel::Full);

    REQUIRE(context->userData().WritePermissionLevel(PermissionLevel::SelectOnly));
    // One level is stored as two values: SelectOnly permits selecting and forbids editing.
    CHECK(printer.GetPrinterDataDword(L"PermitSelect") == 1U);
    CHECK(printer.GetPrinterDataDword(L"PermitEdit") == 0U);
    CHECK(MakeTestContext(printer)->userData().permissionLevel() == PermissionLevel::SelectOnly);

    REQUIRE(context->userData().WritePermissionLevel(PermissionLevel::NoPermission));
    // A stored NoPermission is read back as Locked on this entry, so the level written and the
    // level read differ here.
    CHECK(MakeTestContext(printer)->userData().permissionLevel() == PermissionLevel::Locked);

    // The stored policy is still NoPermission at this point. This entry ignores it and follows the
    // request's own permission flag, giving Full or NoPermission.
    DriverRequest device = kDeviceSheetRequest;
    CHECK(MakeTestContext(printer, device)->userData().permissionLevel() == PermissionLevel::Full);
    device.permission = false;
    CHECK(MakeTestContext(printer, device)->userData().permissionLevel() == PermissionLevel::NoPermission);
}

TEST_CASE("a customization withholds functions, and more of them on Printer Properties") {
    const TestPrinter printer;
    // A zero ends this list, while the next one has no zero and ends with its data; both forms are
    // accepted.
    printer.SetPrinterDataBinary(L"CustomVOVDisableControllist", BytesOf(std::array<uint16_t, 3>{4, 9, 0}));
    printer.SetPrinterDataBinary(L"CustomVOVDevDisableControllist", BytesOf(std::array<uint16_t, 1>{1030}));
    printer.SetPrinterDataBinary(L"CustomVOVHideControllist", BytesOf(std::array<uint16_t, 2>{1, 0}));

    const auto document = MakeTestContext(printer);
    // Function 9 stands in the list of disabled functions, which the first query consults and the
    // second does not. Function 1 is only in the hidden list, and IsIdAllowed refuses it all the
    // same.
    CHECK_FALSE(IsIdAllowedByControlList10(*document, UiFunctionId{9}));
    CHECK(IsIdAllowedByControlList11(*document, UiFunctionId{9}));
    CHECK_FALSE(IsIdAllowed(*document, UiFunctionId{1}));
    // 1030 is listed for Printer Properties alone, so it stays allowed here and adds control 27174
    // only to the device context below.
    CHECK(IsIdAllowed(*document, UiFunctionId{1030}));
    CHECK(document->userData().lockedControls().scope == ControlScope::Listed);
    CHECK(NumbersOf(document->userData().lockedControls()) == std::vector{8344, 8743});
    CHECK(NumbersOf(document->userData().hiddenControls()) == std::vector{8309, 8310});

    const auto device = MakeTestContext(printer, kDeviceSheetRequest);
    CHECK(NumbersOf(device->userData().lockedControls()) == std::vector{8344, 8743, 27174});
}

TEST_CASE("a calling program's list of allowed functions takes the place of the customization's") {
    const TestPrinter printer;
    printer.SetPrinterDataBinary(L"CustomVOVDisableControllist", BytesOf(std::array<uint16_t, 2>{4, 0}));
    // The locked controls below come from the identifiers 1 and 4 near the end of this block: 8309
    // and 8310 for 1, 8344 and 8743 for 4.
    constexpr uint16_t kBlock[] = {7, 7, 7, 7, 7, 7, 0, 0, 1, 4, 0};
    const auto context = MakeTestContext(
        printer,
        {.kind = EntryKind::DocumentSheets, .subKind = EntrySubKind::DocumentSheetsInitialise, .callerIdList = kBlock});

    // The customization disables function 4, yet the caller's list allows it, and the caller's
    // list wins.
    CHECK(IsIdAllowed(*context, UiFunctionId{4}));
    // Neither 1023 nor 1024 is in the list, but only the first is refused: the range that the
    // caller's list governs ends between them.
    CHECK_FALSE(IsIdAllowed(*context, UiFunctionId{1023}));
    CHECK(IsIdAllowed(*context, UiFunctionId{1024}));
    // The scope is turned round: the controls listed are those left usable and all others are
    // locked. IDOK is added to them although no listed function brings it.
    CHECK(context->userData().lockedControls().scope == ControlScope::AllExceptListed);
    CHECK(NumbersOf(context->userData().lockedControls()) == std::vector{8309, 8310, 8344, 8743, IDOK});
}

TEST_CASE("edits of a copy reach the settings only when every level commits") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);
    // Taken before any copy exists, this reference keeps naming the record underneath while
    // context->settings() moves to the innermost copy.
    const WorkingSettingsRecord& original = context->settings();

    // The pass without a commit must come first, because the other leaves 7 copies in the
    // original, and the check for 1 inside the loop would then fail.
    for (const bool outerCommits : {false, true}) {
        {
            ScopedSettingsCopy outer(*context);
            // Nothing has been edited yet, so there is nothing to commit and the result is false.
            // The same copy can still commit later.
            CHECK_FALSE(outer.Commit());
            {
                ScopedSettingsCopy inner(*context);
                context->settings().dm.dmCopies = 7;
                context->device().engineSpeed = 321;
                CHECK(inner.Commit());
            }
            // The inner commit reached the outer copy only: the context shows 7 while the original
            // still has 1, and the device record behind the services is untouched too.
            CHECK(context->settings().dm.dmCopies == 7);
            CHECK(original.dm.dmCopies == 1);
            CHECK(context->services().deviceRecord().engineSpeed != 321);
            if (outerCommits) CHECK(outer.Commit());
        }
        // With both copies gone the context is back on its own record, whether or not the edits
        // were committed.
        CHECK(&context->settings() == &original);
        CHECK((original.dm.dmCopies == 7) == outerCommits);
        CHECK((context->device().engineSpeed == 321) == outerCommits);
    }
}

/// The names of the shared objects that the context's root object holds, in a fixed order.
std::string MembersOf(const DriverContext& context) {
    const PDLUserData& root = context.userData();
    // The last entry is not an object but a state of the rules, so it is asked only where the
    // rules exist.
    const std::pair<const char*, bool> members[] = {
        {"ticket", root.printTicket() != nullptr},
        {"messages", root.messages() != nullptr},
        {"report", root.report() != nullptr},
        {"configuration", root.configuration() != nullptr},
        {"favourites", root.favourites() != nullptr},
        {"objectives", root.objectives() != nullptr},
        {"watermarks", root.watermarks() != nullptr},
        {"colours", root.colorSettings() != nullptr},
        {"fonts", root.fonts() != nullptr},
        {"pdl", root.pdlData() != nullptr},
        {"paper", root.customPaper() != nullptr},
        {"overlays", root.overlays() != nullptr},
        {"account", root.account() != nullptr},
        {"type", root.deviceTypeProfile() != nullptr},
        {"info", root.deviceInfo() != nullptr},
        {"rules", root.conflict() != nullptr},
        {"unseen", root.conflict() != nullptr && root.conflict()->withoutDialogs()},
    };
    std::string names;
    for (const auto& [name, present] : members) {
        // A space goes before each name but the first, which lets the result be compared with one
        // literal.
        if (present) names += names.empty() ? name : std::string(" ") + name;
    }
    return names;
}

TEST_CASE("each kind of entry gets the shared objects that it needs, and the rules where it shows settings") {
    const TestPrinter printer(DeviceModel::Colour);
    using enum EntryKind;
    using Sub = EntrySubKind;
    // The kind alone does not decide: the sheets get everything up to the rules when they are
    // initialised, but only the device information for a settings record request. Printer events
    // get the rules for initialising and for adding a connection, not for a cache refresh or a
    // deleted connection. The two rows for settings commands have rules that show no dialogs.
    const struct {
        EntryKind kind;
        EntrySubKind subKind;
        std::string_view members;
    } cases[] = {
        {DocumentSheets, Sub::DocumentSheetsInitialise,
         "messages report configuration favourites objectives watermarks colours fonts pdl paper overlays account type "
         "info rules"},
        {DocumentSheets, Sub::SettingsRecordRequest, "info"},
        {PrinterUpgrade, PrinterUpgradeSubKind(1), "info"},
        {PrinterEvent, PrinterEventSubKind(PRINTER_EVENT_CACHE_REFRESH),
         "configuration favourites objectives pdl type info"},
        {PrinterEvent, Sub::PrinterInitialise, "configuration favourites objectives pdl type info rules"},
        {PrinterEvent, Sub::AddConnection, "configuration favourites objectives pdl type info rules"},
        {PrinterEvent, PrinterEventSubKind(PRINTER_EVENT_DELETE_CONNECTION),
         "configuration favourites objectives pdl type info"},
        {DocumentEvent, DocumentEventSubKind(DOCUMENTEVENT_CREATEDCPRE), "info"},
        {DocumentEvent, Sub::StartDocument,
         "messages report configuration favourites objectives watermarks colours fonts pdl paper overlays account type "
         "info"},
        {PrintQuery, Sub::PrintQuery, "info"},
        {DeviceMode, Sub{84}, "messages configuration objectives watermarks pdl account type info"},
        {DeviceMode, Sub::SettingsCommands,
         "messages configuration objectives watermarks pdl account type info rules unseen"},
        {EntryKind::PrintTicket, Sub::SettingsCommands,
         "ticket messages configuration objectives watermarks pdl account type info rules unseen"},
        {CallerSheets, Sub::None,
         "messages report configuration favourites objectives watermarks colours fonts pdl paper overlays account type "
         "info rules"},
        {PinPoint, Sub::PinPointWatermarks,
         "messages report configuration favourites objectives watermarks colours fonts pdl paper overlays account type "
         "info rules"},
        {PinPoint, Sub::PinPointMessage,
         "messages report configuration favourites objectives watermarks colours fonts pdl paper overlays account type "
         "info"},
    };
    for (const auto& [kind, subKind, members] : cases) {
        CAPTURE(std::to_underlying(kind));
        CAPTURE(std::to_underlying(subKind));
        // The whole string is compared, so an object too many fails the check just as a missing
        // one does.
        CHECK(MembersOf(*MakeTestContext(printer, {.kind = kind, .subKind = subKind})) == members);
    }
}

struct HostCall {
    HANDLE sheet;
    UINT function;
    LPARAM page;
    LPARAM result;
};
// The callback is a plain function with no argument for a test's own data, so the calls are
// gathered here and the test clears them before it starts.
std::vector<HostCall> hostCalls;

LONG_PTR CALLBACK NoteHostCall(HANDLE sheet, UINT function, LPARAM page, LPARAM result) {
    hostCalls.push_back({sheet, function, page, result});
    return 1;
}

TEST_CASE("a page tells the system's sheet that its changes are to be kept, and no other sheet") {
    const TestPrinter printer;
    PROPSHEETUI_INFO host{
        .cbSize = sizeof(host), .hComPropSheet = reinterpret_cast<HANDLE>(7), .pfnComPropSheet = NoteHostCall};
    DriverRequest request = kPlainRequest;
    request.sheetHost = &host;
    const auto context = MakeTestContext(printer, request);
    // The handles 7 and 5 are mere markers. They are passed through and compared, never used as
    // real handles.
    PageParameters page{.context = *context, .settings = context->settings(), .hostPage = reinterpret_cast<HANDLE>(5)};
    hostCalls.clear();

    CHECK(context->services().SetSheetResult(page));
    REQUIRE(hostCalls.size() == 1);
    CHECK(hostCalls[0].sheet == reinterpret_cast<HANDLE>(7));
    CHECK(hostCalls[0].function == CPSFUNC_SET_RESULT);
    CHECK(hostCalls[0].page == 5);
    CHECK(hostCalls[0].result == CPSUI_OK);

    // A page without a host handle and a context made without a sheet host both get false, and the
    // count at the end shows that the callback was not reached.
    page.hostPage = nullptr;
    CHECK_FALSE(context->services().SetSheetResult(page));
    page.hostPage = reinterpret_cast<HANDLE>(5);
    CHECK_FALSE(MakeTestContext(printer, kPlainRequest)->services().SetSheetResult(page));
    CHECK(hostCalls.size() == 1);
}

TEST_CASE("the driver's language must be an installed one, and its modules come from its own directory") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);
    const ServiceTable services = context->services();

    // Without a choice of the administrator's the driver follows Windows.
    CHECK(services.GetDriverLocale() == 0U);
    // A refused language must leave no value behind, as the next check confirms.
    CHECK_FALSE(services.SetDriverLocale(0x0436));
    CHECK_FALSE(printer.GetPrinterDataDword(L"DriverLocale"));
    CHECK(services.SetDriverLocale(0));
    // An accepted zero is stored as a value, unlike the absent one before it, though both mean
    // following Windows.
    CHECK(printer.GetPrinterDataDword(L"DriverLocale") == 0U);

    CHECK(services.LoadDriverModule(L"Qtrx90neutral.DLL"));
    CHECK_FALSE(services.LoadDriverModule(L"kernel32.dll"));
    // The same file name loads on its own above, but a name that carries a path is refused.
    CHECK_FALSE(services.LoadDriverModule(L"..\\3\\Qtrx90neutral.DLL"));
}

}  // namespace
}  // namespace velmo
