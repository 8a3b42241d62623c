// What a careless or hostile caller hands the exports: null ids, records and structures at any address, blocks that
// are shorter than the fields they should hold, and writes that the printer's store refuses. Each export answers them
// as it answers a careful caller, or refuses them as bad arguments, and the checked build answers as the release one.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Library.h"
#include "base/PrintTicketInterface.h"
#include "base/PrinterInterface.h"
#include "base/PrinterStoreLock.h"
#include "base/SplitPrinterData.h"
#include "entry/devicemode/DeviceModeExports.h"
#include "entry/install/CustomizationSetUp.h"
#include "entry/pinpoint/PinPoint.h"
#include "settings/SdkFunctionId.h"
#include "settings/commands/DeviceTypeValues.h"
#include "settings/commands/SdkCommand.h"
#include "settings/commands/topics/AccountValues.h"
#include "support/EventLogSpy.h"
#include "support/Mutation.h"
#include "support/StoredConfiguration.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"
#include "support/Threads.h"

namespace velmo {
namespace {

using Fn = SdkFunctionId;
using Binding = DeviceModeBinding;
using SettingsCommand = decltype(VelmoDeviceModeW);
/// The export as a caller may call it, with either id null: a reference cannot say that.
using ClassObjectExport = HRESULT(const CLSID* classId, const IID* iid, void** object);

/// The installed driver of one printer, with what it writes to the event log when it catches a fault.
struct HostileCaller {
    // The colour model is the default, and a test can ask for another.
    explicit HostileCaller(DeviceModel model = DeviceModel::Colour) : printer(model) {}

    // The caller names the function type. A wrong one is not noticed here, since an export is
    // found by its name alone.
    template <typename Function>
    Function& Find(const char* name) const {
        return printer.Export<Function>(name);
    }

    /// A settings command as a program runs it, with a binding or without one.
    DWORD Command(SdkMode mode, Fn function, void* buffer, Binding** binding = nullptr) {
        // Passes the mode and the function as plain numbers, as a C program would, and always
        // hands over `settings`. Commands that change the record therefore change this caller's
        // state for the commands that follow.
        return Find<SettingsCommand>("VelmoDeviceModeW")(nullptr, name.c_str(), binding, std::to_underlying(mode),
                                                         std::to_underlying(function), settings.get(), buffer);
    }

    /// The value of the function as its size says; empty when it cannot be read.
    Bytes Read(Fn function, Binding** binding = nullptr) {
        // Two commands: the first asks for the size, the second fills a buffer of that size. With
        // a binding the value comes from the binding, without one from the record and the printer,
        // which lets a test compare the two.
        uint32_t size = 0;
        if (Command(SdkMode::ValueType, function, &size, binding) != 0) return {};
        Bytes value(size);
        return Command(SdkMode::GetValue, function, value.data(), binding) == 0 ? value : Bytes();
    }

    // The members are initialised from top to bottom and each builds on earlier ones: the name and
    // the defaults need the printer, and the spy needs the loaded module. Their order must stay.
    TestPrinter printer;
    std::wstring name = printer.name();
    SettingsBuffer defaults = GetDefaultSettings(printer);
    // The working copy that commands may change, while `defaults` stays as the driver gave it.
    SettingsBuffer settings = defaults;
    UniqueModule module{LoadLibraryAt(printer.interfaceModuleFile())};
    EventLogSpy crashes{module.get()};
};

// --- Null ids

TEST_CASE("the class object is refused for a null class or interface id, in either build") {
    const HostileCaller caller;
    // Found under the type with pointers, because the usual declaration takes references and could
    // not be called with null.
    auto& getClassObject = caller.Find<ClassObjectExport>("DllGetClassObject");
    const struct {
        const char* name;
        const CLSID* classId;
        const IID* iid;
        bool out;
        HRESULT answer;
    } calls[] = {
        {"no class id", nullptr, &IID_IClassFactory, true, CLASS_E_CLASSNOTAVAILABLE},
        {"no ids at all", nullptr, nullptr, true, CLASS_E_CLASSNOTAVAILABLE},
        {"no interface id", &kPrintTicketProviderClass, nullptr, true, E_NOINTERFACE},
        {"no interface id and no out pointer", &kPrintTicketProviderClass, nullptr, false, E_POINTER},
    };
    for (const auto& call : calls) {
        const std::string named = call.name;
        CAPTURE(named);
        // The pointer starts out non-null, so the check below proves that a refused call clears it
        // rather than leaving it as it was.
        int sentinel = 0;
        void* object = &sentinel;
        CHECK(getClassObject(call.classId, call.iid, call.out ? &object : nullptr) == call.answer);
        if (call.out) CHECK(object == nullptr);
    }
    CHECK_MESSAGE(caller.crashes.events().empty(), caller.crashes.Describe());
}

// --- Addresses of any alignment

/// The bytes of a value, kept.
template <PlainData T>
Bytes CopyBytesOf(const T& value) {
    const ByteView bytes = BytesOf(value);
    return Bytes(bytes.begin(), bytes.end());
}

/// A copy of `bytes` that starts `offset` bytes past a multiple of 8, where a program's own copy may lie: in a packed
/// structure, or a buffer that it laid out itself.
class PlacedBytes {
public:
    // The 16 spare bytes cover at most 7 for reaching a multiple of 8 and the offsets used here,
    // up to 6. `bytes_` points into `storage_`, so a copied object would still refer to the buffer
    // of the first one.
    PlacedBytes(ByteView bytes, size_t offset) : storage_(bytes.size() + 16) {
        // For storage at 5 mod 8 and an offset of 3, the way to the next multiple of 8 is 3, so
        // the copy starts at 3 + 3 = 6, and 5 + 6 = 11 is 3 mod 8. Storage that is already aligned
        // gives 0 plus the offset.
        const size_t start = (8 - reinterpret_cast<uintptr_t>(storage_.data()) % 8) % 8 + offset;
        bytes_ = MutableByteView(storage_).subspan(start, bytes.size());
        CopyBytes(bytes_, bytes);
    }
    /// A number, a structure or a pointer.
    template <typename T>
        requires std::is_trivially_copyable_v<T>
    PlacedBytes(const T& value, size_t offset) : PlacedBytes(BytesAt(&value, sizeof(T)), offset) {}

    // The pointer is meant for an export. The tests do not read through it, since it may be
    // misaligned for T; they take the bytes with copy() and load values from those.
    template <typename T>
    [[nodiscard]] T* as() const {
        return reinterpret_cast<T*>(bytes_.data());
    }
    [[nodiscard]] Bytes copy() const { return Bytes(bytes_.begin(), bytes_.end()); }

private:
    Bytes storage_;
    MutableByteView bytes_;
};

/// What an export answered and wrote, to be compared between addresses.
struct Outcome {
    // Wide enough for each kind of answer compared here: a DWORD, a LONG, an HRESULT, or two
    // counts packed into one number.
    int64_t answer = 0;
    Bytes written;
    bool operator==(const Outcome&) const = default;
};

/// The caller's record in 8-bit text: the names left empty, the private part moved up behind the DEVMODEA.
Bytes AnsiRecordOf(const SettingsBuffer& record) {
    // Between the names both records have the same fields in the same order, so two blocks can be
    // moved as they are: 38 bytes from dmSpecVersion up to the form name, and 54 from dmLogPixels
    // to the end.
    Bytes ansi(sizeof(DEVMODEA) + record->dmDriverExtra);
    CopyBytes(MutableByteView(ansi).subspan(offsetof(DEVMODEA, dmSpecVersion)),
              BytesAt(&record->dmSpecVersion, offsetof(DEVMODEW, dmFormName) - offsetof(DEVMODEW, dmSpecVersion)));
    CopyBytes(MutableByteView(ansi).subspan(offsetof(DEVMODEA, dmLogPixels)),
              BytesAt(&record->dmLogPixels, sizeof(DEVMODEW) - offsetof(DEVMODEW, dmLogPixels)));
    // The first block brought along the size of the wide record, 220. It has to become 156, or the
    // driver would look for the private part in the wrong place.
    StoreAt<WORD>(ansi, offsetof(DEVMODEA, dmSize), sizeof(DEVMODEA));
    // The private part starts where the record's own dmSize ends, not at a fixed offset.
    CopyBytes(MutableByteView(ansi).subspan(sizeof(DEVMODEA)), ByteView(record.bytes()).subspan(record->dmSize));
    return ansi;
}

TEST_CASE("records and structures at any address are answered as at aligned ones, in either build") {
    HostileCaller caller;
    const std::wstring& name = caller.name;
    const HANDLE printer = caller.printer.handle();
    const Bytes& defaults = caller.defaults.bytes();
    const Bytes ansiDefaults = AnsiRecordOf(caller.defaults);
    constexpr uint32_t kCollate = 0x10041;
    // A change, so that the record is written back as well as read.
    constexpr uint32_t kSet = std::to_underlying(SdkMode::SetValue);

    // Each entry builds its own buffers at the offset it is given, makes the call, and returns the
    // answer with the bytes written. No run sees what an earlier one left, so outcomes can be
    // compared byte for byte.
    const struct {
        const char* name;
        // Empty where the right answer depends on the printer. Such an export is checked against
        // its own aligned run alone.
        std::optional<int64_t> answer;  // as a careful caller gets it
        std::function<Outcome(size_t)> call;
    } exports[] = {
        {"VelmoDeviceModeW", 0,
         [&](size_t offset) {
             const PlacedBytes record(defaults, offset);
             uint32_t off = 0;
             // Without a binding the command works on the record itself, so the change shows in
             // the bytes that are returned.
             const DWORD answer = caller.Find<SettingsCommand>("VelmoDeviceModeW")(
                 nullptr, name.c_str(), nullptr, kSet, kCollate, record.as<DEVMODEW>(), &off);
             return Outcome{answer, record.copy()};
         }},
        {"VelmoDeviceModeA", 0,
         [&](size_t offset) {
             const PlacedBytes record(ansiDefaults, offset);
             const std::string ansiName = WideToAnsi(name);
             uint32_t off = 0;
             const DWORD answer = caller.Find<decltype(VelmoDeviceModeA)>("VelmoDeviceModeA")(
                 nullptr, ansiName.c_str(), nullptr, kSet, kCollate, record.as<DEVMODEA>(), &off);
             return Outcome{answer, record.copy()};
         }},
        {"VelmoDeviceModeInit and a binding's address", 0,
         [&](size_t offset) {
             const PlacedBytes record(defaults, offset);
             Binding* opened =
                 caller.Find<decltype(VelmoDeviceModeInit)>("VelmoDeviceModeInit")(name.c_str(), record.as<DEVMODEW>());
             // Here the pointer to the binding is itself stored at the offset, so the driver has
             // to read an address from a misaligned place.
             const PlacedBytes binding(opened, offset);
             uint32_t off = 0;
             const DWORD answer = caller.Find<SettingsCommand>("VelmoDeviceMode")(
                 nullptr, name.c_str(), binding.as<Binding*>(), kSet, kCollate, record.as<DEVMODEW>(), &off);
             caller.Find<decltype(VelmoDeviceModeTerm)>("VelmoDeviceModeTerm")(opened);
             // An export that opens no binding must not pass for one that answered 0, so that case
             // becomes -1.
             return Outcome{opened != nullptr ? answer : -1, record.copy()};
         }},
        {"DrvConvertDevMode", 0b111,
         [&](size_t offset) {
             Outcome outcome;
             for (const DWORD mode : {CDM_CONVERT, CDM_CONVERT351, CDM_DRIVER_DEFAULT}) {
                 const PlacedBytes input(defaults, offset);
                 const PlacedBytes output(Bytes(defaults.size()), offset);
                 const PlacedBytes size(static_cast<LONG>(defaults.size()), offset);
                 // The export takes a writable name, so it gets a copy of its own instead of the
                 // caller's.
                 std::wstring printerName = name;
                 // Each mode shifts its answer in from the right: three times TRUE gives 1, then
                 // 3, then 7, which is the 0b111 expected. One refusal leaves a 0 at the place of
                 // its mode.
                 outcome.answer = outcome.answer * 2 + caller.Find<decltype(DrvConvertDevMode)>("DrvConvertDevMode")(
                                                           printerName.data(), input.as<DEVMODEW>(),
                                                           output.as<DEVMODEW>(), size.as<LONG>(), mode);
                 AppendBytes(outcome.written, output.copy());
                 AppendBytes(outcome.written, size.copy());
             }
             return outcome;
         }},
        {"DrvDocumentPropertySheets without a sheet", 1,
         [&](size_t offset) {
             const PlacedBytes input(defaults, offset);
             const PlacedBytes output(Bytes(defaults.size()), offset);
             std::wstring printerName = name;
             // With no sheet the call is a plain request for settings: the default record goes in,
             // and the output gets the result.
             const DOCUMENTPROPERTYHEADER fields{.cbSize = sizeof(DOCUMENTPROPERTYHEADER),
                                                 .hPrinter = printer,
                                                 .pszPrinterName = printerName.data(),
                                                 .pdmIn = input.as<DEVMODEW>(),
                                                 .pdmOut = output.as<DEVMODEW>(),
                                                 .cbOut = static_cast<DWORD>(defaults.size()),
                                                 .fMode = DM_IN_BUFFER | DM_OUT_BUFFER};
             const PlacedBytes header(fields, offset);
             const LONG answer = caller.Find<decltype(DrvDocumentPropertySheets)>("DrvDocumentPropertySheets")(
                 nullptr, reinterpret_cast<LPARAM>(header.as<void>()));
             return Outcome{answer, output.copy()};
         }},
        {"DrvDeviceCapabilities", std::nullopt,
         [&](size_t offset) {
             const PlacedBytes record(defaults, offset);
             std::wstring printerName = name;
             auto& capabilities = caller.Find<decltype(DrvDeviceCapabilities)>("DrvDeviceCapabilities");
             // The first call has no output and returns how many papers there are. The second
             // fills a buffer made for exactly that many.
             const DWORD count = capabilities(printer, printerName.data(), DC_PAPERS, nullptr, record.as<DEVMODEW>());
             const PlacedBytes papers(Bytes(size_t{count} * sizeof(WORD)), offset);
             const DWORD written =
                 capabilities(printer, printerName.data(), DC_PAPERS, papers.as<void>(), record.as<DEVMODEW>());
             CHECK((count != 0 && written == count));
             // The shift binds tighter than the or, so the count lies in the upper half and the
             // number written in the lower: 3 and 3 give 0x300000003.
             return Outcome{int64_t{count} << 32 | written, papers.copy()};
         }},
        {"DevQueryPrintEx", TRUE,
         [&](size_t offset) {
             const PlacedBytes record(defaults, offset);
             const DEVQUERYPRINT_INFO fields{.cbSize = sizeof(DEVQUERYPRINT_INFO),
                                             .Level = 1,
                                             .hPrinter = printer,
                                             .pDevMode = record.as<DEVMODEW>()};
             const PlacedBytes job(fields, offset);
             return Outcome{caller.Find<decltype(DevQueryPrintEx)>("DevQueryPrintEx")(job.as<DEVQUERYPRINT_INFO>())};
         }},
        {"DrvDocumentEvent", DOCUMENTEVENT_SUCCESS,
         [&](size_t offset) {
             auto& event = caller.Find<decltype(DrvDocumentEvent)>("DrvDocumentEvent");
             const PlacedBytes record(defaults, offset);
             const PlacedBytes creation(DOCEVENT_CREATEDCPRE{.pdm = record.as<DEVMODEW>()}, offset);
             const PlacedBytes copy(static_cast<DEVMODEW*>(nullptr), offset);
             const int answer = event(printer, nullptr, DOCUMENTEVENT_CREATEDCPRE, sizeof(DOCEVENT_CREATEDCPRE),
                                      creation.as<void>(), sizeof(DEVMODEW*), copy.as<void>());
             // The driver wrote the address of its copy to a place that may be misaligned, so it
             // is loaded from the bytes.
             auto* made = reinterpret_cast<DEVMODEW*>(LoadAt<uintptr_t>(copy.copy()).value_or(0));
             const ByteView madeBytes = BytesAt(made, made != nullptr ? defaults.size() : 0);
             Outcome outcome{answer, Bytes(madeBytes.begin(), madeBytes.end())};
             // The bytes were taken above, so the copy can now be released through an ordinary
             // aligned pointer.
             if (made != nullptr) {
                 event(printer, nullptr, DOCUMENTEVENT_CREATEDCPOST, sizeof(made), &made, 0, nullptr);
             }
             return outcome;
         }},
        {"DllGetClassObject", S_OK,
         [&](size_t offset) {
             const PlacedBytes object(static_cast<void*>(nullptr), offset);
             const HRESULT answer = caller.Find<ClassObjectExport>("DllGetClassObject")(
                 &kPrintTicketProviderClass, &IID_IClassFactory, object.as<void*>());
             auto* factory = reinterpret_cast<IClassFactory*>(LoadAt<uintptr_t>(object.copy()).value_or(0));
             // Required rather than checked, since the next line calls through the pointer.
             REQUIRE(factory != nullptr);
             factory->Release();
             // The address of the factory may differ from call to call, so the outcome records
             // just that there was one.
             return Outcome{answer, Bytes{std::byte{factory != nullptr}}};
         }},
        {"SetupCustomizedDriverEx", ERROR_INVALID_PRINTER_NAME,
         [&](size_t offset) {
             // A printer that is not there: the name is read, and nothing is set up.
             const CustomizeSetupRequest fields{
                 .size = sizeof(CustomizeSetupRequest), .printerName = L"No Such Printer", .source = L"nothing.cus"};
             const PlacedBytes request(fields, offset);
             const DWORD answer = caller.Find<decltype(SetupCustomizedDriverEx)>("SetupCustomizedDriverEx")(
                 request.as<CustomizeSetupRequest>());
             return Outcome{answer};
         }},
        {"DrvUpgradePrinter", FALSE,
         [&](size_t offset) {
             // A printer that is not there: the name is read, and nothing is upgraded.
             DRIVER_UPGRADE_INFO_1 fields{.pPrinterName = const_cast<wchar_t*>(L"No Such Printer")};
             const PlacedBytes information(fields, offset);
             return Outcome{caller.Find<decltype(DrvUpgradePrinter)>("DrvUpgradePrinter")(1, information.as<BYTE>())};
         }},
        {"DrvDriverEvent", TRUE,
         [&](size_t offset) {
             // A driver without files: the information is read, and nothing is deleted.
             DRIVER_INFO_3W fields{.pName = const_cast<wchar_t*>(L"No Such Driver")};
             const PlacedBytes information(fields, offset);
             return Outcome{caller.Find<decltype(DrvDriverEvent)>("DrvDriverEvent")(DRIVER_EVENT_DELETE, 3,
                                                                                    information.as<BYTE>(), 0)};
         }},
        {"NTPinPointUIOpen", 0,
         [&](size_t offset) {
             const PinPointRequest fields{.printerName = L"No Such Printer", .mode = 1, .id = 1};
             const PlacedBytes request(fields, offset);
             return Outcome{caller.Find<decltype(NTPinPointUIOpen)>("NTPinPointUIOpen")(request.as<PinPointRequest>())};
         }},
    };
    for (const auto& [exportName, answer, call] : exports) {
        const std::string named = exportName;
        CAPTURE(named);
        // Counted anew for each export, so that a fault in one is not reported again for those
        // after it.
        const size_t faults = caller.crashes.events().size();
        // The run at a multiple of 8 sets the standard: every other offset must give the same
        // answer and the same bytes.
        const Outcome aligned = call(0);
        if (answer) CHECK(aligned.answer == *answer);
        // The odd offsets break every alignment, 2 and 6 leave that of a WORD, and 4 leaves that
        // of a DWORD but not of a pointer.
        for (const size_t offset : {1, 2, 3, 4, 6}) {
            CAPTURE(offset);
            CHECK(call(offset) == aligned);
        }
        CHECK_MESSAGE(caller.crashes.events().size() == faults, caller.crashes.Describe());
    }
}

// --- Blocks shorter than their fields

TEST_CASE("blocks that end before the fields that are read are refused as bad arguments, and read no further") {
    const HostileCaller caller;
    auto& setUp = caller.Find<decltype(SetupCustomizedDriverEx)>("SetupCustomizedDriverEx");
    for (const uint32_t size : {0U, 1U, 4U, 8U, 12U, 15U}) {
        CAPTURE(size);
        // The block ends where its size says, or after the size itself, right before a page that may not be read.
        Bytes fields(std::max<size_t>(size, sizeof(size)));
        StoreAt(fields, 0, size);
        const test::GuardedBytes request(fields);
        SetLastError(0);
        CHECK(setUp(reinterpret_cast<const CustomizeSetupRequest*>(request.bytes().data())) == ERROR_INVALID_PARAMETER);
        CHECK(GetLastError() == ERROR_INVALID_PARAMETER);
    }

    const std::pair<const char*, decltype(DrvDocumentPropertySheets)*> sheets[] = {
        {"DrvDocumentPropertySheets", &caller.Find<decltype(DrvDocumentPropertySheets)>("DrvDocumentPropertySheets")},
        {"DrvDevicePropertySheets", &caller.Find<decltype(DrvDevicePropertySheets)>("DrvDevicePropertySheets")},
    };
    std::wstring printerName = caller.name;
    const DEVICEPROPERTYHEADER device{.cbSize = sizeof(DEVICEPROPERTYHEADER),
                                      .hPrinter = caller.printer.handle(),
                                      .pszPrinterName = printerName.data()};
    // The print query reads as far as the settings; a block that ends there is whole.
    constexpr WORD kThroughSettings = offsetof(DEVQUERYPRINT_INFO, pDevMode) + sizeof(DEVMODEW*);
    for (const WORD size : {WORD{kThroughSettings - 1}, kThroughSettings}) {
        CAPTURE(size);
        // The settings pointer is left null. A query without settings counts as complete as long
        // as the field lies within the block.
        const DEVQUERYPRINT_INFO fields{.cbSize = size, .Level = 1, .hPrinter = caller.printer.handle()};
        const test::GuardedBytes job(BytesOf(fields).first(kThroughSettings));
        SetLastError(0);
        const BOOL printable = caller.Find<decltype(DevQueryPrintEx)>("DevQueryPrintEx")(
            reinterpret_cast<DEVQUERYPRINT_INFO*>(job.bytes().data()));
        CHECK(printable == (size == kThroughSettings));
        if (!printable) CHECK(GetLastError() == ERROR_INVALID_PARAMETER);
    }

    for (const auto& [sheetName, sheet] : sheets) {
        // Each size ends inside or right after a field: the reason, the pointers, the sheet's own data, the result.
        for (const WORD size : {2, 6, 8, 16, 24, 31, 32, 40, 47}) {
            const std::string named = sheetName;
            CAPTURE(named);
            CAPTURE(size);
            PROPSHEETUI_INFO fields{.cbSize = size, .Reason = PROPSHEETUI_REASON_INIT};
            // A device header serves both sheets here, because each of these sizes is to be
            // refused before any page is built.
            fields.lParamInit = reinterpret_cast<LPARAM>(&device);
            const test::GuardedBytes host(BytesOf(fields).first(size));
            SetLastError(0);
            CHECK(sheet(reinterpret_cast<PROPSHEETUI_INFO*>(host.bytes().data()), 0) == -1);
            CHECK(GetLastError() == ERROR_INVALID_PARAMETER);
        }
    }
    CHECK_MESSAGE(caller.crashes.events().empty(), caller.crashes.Describe());
}

TEST_CASE("the sheet host's title and result blocks are refused where they end before their fields, at any address") {
    const HostileCaller caller;
    std::wstring printerName = caller.name;
    // Filled with zeros and compared with zeros at the end: neither a title nor a result may write
    // settings to the caller's buffer, although the document header points to it.
    Bytes output(caller.defaults.bytes().size());
    DOCUMENTPROPERTYHEADER document{.cbSize = sizeof(DOCUMENTPROPERTYHEADER),
                                    .hPrinter = caller.printer.handle(),
                                    .pszPrinterName = printerName.data(),
                                    .pdmIn = const_cast<DEVMODEW*>(caller.defaults.get()),
                                    .pdmOut = reinterpret_cast<DEVMODEW*>(output.data()),
                                    .fMode = DM_IN_BUFFER | DM_OUT_BUFFER | DM_IN_PROMPT};
    DEVICEPROPERTYHEADER device{.cbSize = sizeof(DEVICEPROPERTYHEADER),
                                .hPrinter = caller.printer.handle(),
                                .pszPrinterName = printerName.data()};
    const struct {
        const char* name;
        decltype(DrvDocumentPropertySheets)* sheet;
        void* header;
    } sheets[] = {
        {"DrvDocumentPropertySheets", &caller.Find<decltype(DrvDocumentPropertySheets)>("DrvDocumentPropertySheets"),
         &document},
        {"DrvDevicePropertySheets", &caller.Find<decltype(DrvDevicePropertySheets)>("DrvDevicePropertySheets"),
         &device},
    };
    // The title block is filled up to the instance; its icon is the host's. The result block is read for its result.
    constexpr WORD kTitleThroughInstance = offsetof(PROPSHEETUI_INFO_HEADER, hInst) + sizeof(HINSTANCE);
    // A mark for values that the driver must leave alone: the icon in the title block, and the
    // host's result when a call is refused or asks for the title.
    constexpr LONG_PTR kUntouched = 0x5A5A;
    const struct {
        WORD reason;
        std::vector<WORD> shortSizes;  // each ends inside a field that is read or written, or right before one
        Bytes whole;
    } blocks[] = {
        {PROPSHEETUI_REASON_GET_INFO_HEADER,
         {0, 2, 3, 8, 16, 24, kTitleThroughInstance - 1},
         [&] {
             PROPSHEETUI_INFO_HEADER fields{.cbSize = kTitleThroughInstance};
             fields.IconID = kUntouched;
             return CopyBytesOf(fields);
         }()},
        {PROPSHEETUI_REASON_SET_RESULT,
         {0, 2, 8, 16, sizeof(SETRESULT_INFO) - 1},
         CopyBytesOf(SETRESULT_INFO{.cbSize = sizeof(SETRESULT_INFO), .Result = CPSUI_CANCEL})},
    };

    for (const auto& [sheetName, sheet, header] : sheets) {
        const std::string named = sheetName;
        CAPTURE(named);
        // Makes one call as the sheet host would: the header goes in through lParamInit and the
        // block as the second argument. The host's result starts as the mark and is handed back on
        // request.
        const auto call = [&](WORD reason, void* block, LONG_PTR* result = nullptr) {
            PROPSHEETUI_INFO host{.cbSize = sizeof(PROPSHEETUI_INFO), .Reason = reason, .Result = kUntouched};
            host.lParamInit = reinterpret_cast<LPARAM>(header);
            const LONG answer = sheet(&host, reinterpret_cast<LPARAM>(block));
            if (result != nullptr) *result = host.Result;
            return answer;
        };
        for (const auto& block : blocks) {
            CAPTURE(block.reason);
            for (const WORD size : block.shortSizes) {
                CAPTURE(size);
                // The block ends where its size says, or after the size itself, right before a page that may not be
                // touched.
                Bytes fields(block.whole.begin(), block.whole.begin() + std::max<size_t>(size, sizeof(WORD)));
                StoreAt(fields, 0, size);
                const test::GuardedBytes shortened(fields);
                LONG_PTR result = 0;
                SetLastError(0);
                CHECK(call(block.reason, shortened.bytes().data(), &result) == -1);
                CHECK(GetLastError() == ERROR_INVALID_PARAMETER);
                CHECK(result == kUntouched);
                // A refused block must not be filled in part either, so its bytes have to be the
                // same as before the call.
                CHECK(std::ranges::equal(shortened.bytes(), fields));
            }
            // Whole, the block is answered alike wherever it lies.
            std::optional<Outcome> aligned;
            for (const size_t offset : {0, 1, 2, 3, 4}) {
                CAPTURE(offset);
                const PlacedBytes placed(block.whole, offset);
                LONG_PTR result = 0;
                // The parts of a braced list are evaluated from left to right, so the bytes are
                // taken after the call has written them.
                const Outcome outcome{call(block.reason, placed.as<void>(), &result), placed.copy()};
                if (!aligned) aligned = outcome;
                CHECK(outcome == *aligned);
                // For a result the driver copies the block's value into the host's structure, here
                // CPSUI_CANCEL. A request for the title leaves the host's result alone.
                CHECK(result == (block.reason == PROPSHEETUI_REASON_SET_RESULT ? CPSUI_CANCEL : kUntouched));
            }
            CHECK(aligned->answer == 1);
            if (block.reason == PROPSHEETUI_REASON_GET_INFO_HEADER) {
                const auto filled = LoadAt<PROPSHEETUI_INFO_HEADER>(aligned->written).value();
                CHECK(filled.Flags == (PSUIHDRF_PROPTITLE | PSUIHDRF_NOAPPLYNOW));
                // The driver returns the caller's own pointer and no copy of the name, so the name
                // has to live as long as the title is in use.
                CHECK(filled.pTitle == printerName.data());
                CHECK(filled.hInst == caller.module.get());
                CHECK(filled.IconID == kUntouched);
            } else {
                CHECK(aligned->written == block.whole);
            }
        }
    }
    CHECK(output == Bytes(output.size()));
    CHECK_MESSAGE(caller.crashes.events().empty(), caller.crashes.Describe());
}

TEST_CASE("a settings or sheet header that ends before its fields is refused as a bad argument") {
    const HostileCaller caller;
    auto& document = caller.Find<decltype(DrvDocumentPropertySheets)>("DrvDocumentPropertySheets");
    auto& device = caller.Find<decltype(DrvDevicePropertySheets)>("DrvDevicePropertySheets");
    std::wstring printerName = caller.name;
    const HANDLE printer = caller.printer.handle();
    Bytes output(caller.defaults.bytes().size());
    // Valid in every field, so each shortened copy below can fail for its length alone.
    const DOCUMENTPROPERTYHEADER documentFields{.cbSize = sizeof(DOCUMENTPROPERTYHEADER),
                                                .hPrinter = printer,
                                                .pszPrinterName = printerName.data(),
                                                .pdmIn = const_cast<DEVMODEW*>(caller.defaults.get()),
                                                .pdmOut = reinterpret_cast<DEVMODEW*>(output.data()),
                                                .cbOut = static_cast<DWORD>(output.size()),
                                                .fMode = DM_IN_BUFFER | DM_OUT_BUFFER};
    const DEVICEPROPERTYHEADER deviceFields{
        .cbSize = sizeof(DEVICEPROPERTYHEADER), .hPrinter = printer, .pszPrinterName = printerName.data()};

    const struct {
        const char* name;
        ByteView fields;
        std::vector<WORD> sizes;  // each ends inside a field, or right before one
        // Hides how a header reaches the driver: a settings request passes it as the second
        // argument with no host block, while a sheet passes it through lParamInit of a host block
        // that starts.
        std::function<LONG(void* header)> call;
    } headers[] = {
        {"a settings request",
         BytesOf(documentFields),
         {2, 8, 16, 24, 32, 40, 44, 47},
         [&](void* header) { return document(nullptr, reinterpret_cast<LPARAM>(header)); }},
        {"the document sheet's header",
         BytesOf(documentFields),
         {2, 8, 16, 24, 40, 47},
         [&](void* header) {
             PROPSHEETUI_INFO host{.cbSize = sizeof(PROPSHEETUI_INFO), .Reason = PROPSHEETUI_REASON_INIT};
             // The host's own block is whole and aligned, so the driver gets as far as the header
             // before it refuses.
             host.lParamInit = reinterpret_cast<LPARAM>(header);
             return document(&host, 0);
         }},
        {"the device sheet's header",
         BytesOf(deviceFields),
         {2, 8, 16, 23},
         [&](void* header) {
             PROPSHEETUI_INFO host{.cbSize = sizeof(PROPSHEETUI_INFO), .Reason = PROPSHEETUI_REASON_INIT};
             host.lParamInit = reinterpret_cast<LPARAM>(header);
             return device(&host, 0);
         }},
    };
    for (const auto& header : headers) {
        const std::string named = header.name;
        CAPTURE(named);
        for (const WORD size : header.sizes) {
            CAPTURE(size);
            Bytes fields(header.fields.first(size).begin(), header.fields.first(size).end());
            // The copied bytes still state the full size. It is replaced by the shortened one, so
            // that the header says truthfully where it ends.
            StoreAt(fields, 0, size);
            const test::GuardedBytes block(fields);
            SetLastError(0);
            CHECK(header.call(block.bytes().data()) == -1);
            CHECK(GetLastError() == ERROR_INVALID_PARAMETER);
        }
    }
    CHECK_MESSAGE(caller.crashes.events().empty(), caller.crashes.Describe());
}

TEST_CASE("a sheet host's block at any address is answered as at an aligned one, in either build") {
    const HostileCaller caller;
    std::wstring printerName = caller.name;
    const DEVICEPROPERTYHEADER header{.cbSize = sizeof(DEVICEPROPERTYHEADER),
                                      .hPrinter = caller.printer.handle(),
                                      .pszPrinterName = printerName.data()};
    const std::pair<const char*, decltype(DrvDocumentPropertySheets)*> sheets[] = {
        {"DrvDevicePropertySheets", &caller.Find<decltype(DrvDevicePropertySheets)>("DrvDevicePropertySheets")},
    };
    for (const auto& [sheetName, sheet] : sheets) {
        const std::string named = sheetName;
        CAPTURE(named);
        // A reason that no host gives: the block is read, and the call is refused.
        PROPSHEETUI_INFO fields{.cbSize = sizeof(PROPSHEETUI_INFO), .Reason = 0x7777};
        fields.lParamInit = reinterpret_cast<LPARAM>(&header);
        for (const size_t offset : {0, 1, 2, 3, 4}) {
            CAPTURE(offset);
            const PlacedBytes host(fields, offset);
            // The refusal is the same at each offset, so the unchanged block and the empty event
            // log are what show that the misaligned read went well.
            CHECK(sheet(host.as<PROPSHEETUI_INFO>(), 0) == -1);
            CHECK(host.copy() == CopyBytesOf(fields));
        }
    }
    CHECK_MESSAGE(caller.crashes.events().empty(), caller.crashes.Describe());
}

// --- Writes that the store refuses

/// A way in which the printer's store refuses a write, and the error that the write then leaves.
struct StoreRefusal {
    // `during` sets up the refusal, runs the write inside it and takes it away again. The tests
    // use what the write captured as soon as it returns, so the write must be over by then.
    const char* name;
    DWORD error;
    /// Runs `write` while the store refuses it.
    std::function<void(HostileCaller&, const std::function<void()>&)> during;
};

const StoreRefusal kRefusals[] = {
    {"another program holds the store's lock", ERROR_TIMEOUT,
     [](HostileCaller& caller, const std::function<void()>& write) {
         // The lock is held by this thread and the write runs on another one, so the writer meets
         // a lock that is not its own and gives up with a timeout.
         const PrinterStoreLock other(caller.name);
         REQUIRE(other);
         test::RunOnThreads(1, [&](size_t) { write(); });
     }},
    {"the store's lock may not be opened", ERROR_ACCESS_DENIED,
     [](HostileCaller& caller, const std::function<void()>& write) {
         // Kept in a variable so that the closed lock exists for as long as the write runs.
         const UniqueKernelHandle closed = test::MakeClosedStoreLock(caller.name);
         write();
     }},
    {"the stored options cannot be read", ERROR_INVALID_DATA,
     [](HostileCaller& caller, const std::function<void()>& write) {
         const auto stored = test::StoredConfiguration::Of(caller.printer);
         Bytes unknownFormat = stored.chunks;
         // The first two bytes of the stored options are overwritten with a format that the driver
         // does not accept, and the rest stays as it was. This is done on a copy, because the
         // original is needed to restore the printer.
         REQUIRE(StoreAt<uint16_t>(unknownFormat, 0, 0x0300));
         REQUIRE(ReplaceSplitPrinterData(caller.printer, printer_value::kDeviceOption, unknownFormat));
         write();
         // Put back before returning, since the tests go on to read the option and write it again.
         stored.Restore(caller.printer);
     }},
};

/// A device option that a command stores with the printer at once, and a value other than the one it has.
struct StoredOption {
    // `other` gets the present value as bytes and returns one that differs from it. A fixed value
    // could happen to equal the present one, and then a refused write would look the same as an
    // accepted one.
    const char* name;
    Fn function;
    std::function<Bytes(HostileCaller& caller, ByteView now)> other;
};

/// A built-in device type that the printer offers, other than its own.
Bytes OtherDeviceType(HostileCaller& caller, ByteView now) {
    // The list carries no length of its own, so the number of types is asked first and the buffer
    // made to fit.
    uint32_t count = 0;
    REQUIRE(caller.Command(SdkMode::OptionCount, Fn::DeviceType, &count) == 0);
    std::vector<DeviceTypeValue> types(count);
    REQUIRE(caller.Command(SdkMode::OptionList, Fn::DeviceType, types.data()) == 0);
    // The number of the type comes first in the value, so the first four bytes are enough to
    // recognise the current one.
    const uint32_t current = LoadAt<uint32_t>(now).value_or(0);
    for (const DeviceTypeValue& type : types) {
        if (type.type != current && type.type != DeviceTypeValue::kAutomatic &&
            type.type != DeviceTypeValue::kImported) {
            return CopyBytesOf(type);
        }
    }
    FAIL("the printer offers no other device type");
    return {};
}

const StoredOption kStoredOptions[] = {
    {"the print processor option", Fn::PrintProcessorOption,
     [](HostileCaller&, ByteView now) { return CopyBytesOf(uint32_t{LoadAt<uint32_t>(now) == 0U}); }},
    {"the device type", Fn::DeviceType, OtherDeviceType},
    {"department management", Fn::DepartmentIdManagement,
     [](HostileCaller&, ByteView now) {
         // Management is switched to the opposite of what it was, so the result differs from the
         // present value even where the PIN check was already on.
         const auto value = LoadAt<DepartmentManagementValue>(now).value_or(DepartmentManagementValue{});
         const DepartmentManagementValue other{.managementOn = uint16_t(value.managementOn == 0), .pinCheck = 1};
         return CopyBytesOf(other);
     }},
    {"the domain name", Fn::DomainName,
     [](HostileCaller&, ByteView /*now*/) {
         DomainNameValue entered{.source = DomainNameValue::Source::Entered};
         CopyText(entered.name, L"REFUSED");
         return CopyBytesOf(entered);
     }},
};

TEST_CASE("a device option that the store refuses stays as it was, in the binding and for its next write") {
    for (const StoredOption& option : kStoredOptions) {
        for (const StoreRefusal& refusal : kRefusals) {
            const std::string optionName = option.name;
            const std::string refusalName = refusal.name;
            CAPTURE(optionName);
            CAPTURE(refusalName);
            // A new printer and caller for each pair of option and refusal, so that a damaged
            // store or a changed binding cannot reach the next pair.
            HostileCaller caller;
            Binding* binding = caller.Find<decltype(VelmoDeviceModeInit)>("VelmoDeviceModeInit")(caller.name.c_str(),
                                                                                                 caller.settings.get());
            REQUIRE(binding != nullptr);
            // Read through the binding, whose view of the option is what a refused write might
            // leave changed.
            const Bytes before = caller.Read(option.function, &binding);
            REQUIRE(!before.empty());

            Bytes refused = option.other(caller, before);
            DWORD answer = 0;
            DWORD error = 0;
            refusal.during(caller, [&] {
                answer = caller.Command(SdkMode::SetValue, option.function, refused.data(), &binding);
                // Taken inside the write, right after the command: the last error belongs to a
                // thread, and one of the refusals runs the write on a thread of its own.
                error = GetLastError();
            });
            CHECK(answer != 0);
            CHECK(error == refusal.error);
            CHECK(caller.Read(option.function, &binding) == before);

            // The next write that the store takes stores none of it.
            uint32_t box = 1;
            CHECK(caller.Command(SdkMode::SetValue, Fn::BoxNumberOption, &box, &binding) == 0);
            // Read without the binding, so this is what the printer has stored and not what the
            // binding remembers.
            CHECK(caller.Read(option.function) == before);
            // Taken, the same write is stored as it was given.
            CHECK(caller.Command(SdkMode::SetValue, option.function, refused.data(), &binding) == 0);
            CHECK(caller.Read(option.function) == caller.Read(option.function, &binding));
            CHECK(caller.Read(option.function) != before);
            caller.Find<decltype(VelmoDeviceModeTerm)>("VelmoDeviceModeTerm")(binding);
            // Checked after the binding is closed, so a fault while closing it counts too.
            CHECK_MESSAGE(caller.crashes.events().empty(), caller.crashes.Describe());
        }
    }
}

TEST_CASE("a reset that the store refuses keeps the stored value, in the binding and for its next write") {
    // The name has to differ from the default, or a reset would change nothing and the test could
    // not tell a refused one from an accepted one.
    DomainNameValue entered{.source = DomainNameValue::Source::Entered};
    CopyText(entered.name, L"KEPT");
    const std::pair<Fn, Bytes> resets[] = {
        {Fn::DepartmentIdManagement, CopyBytesOf(DepartmentManagementValue{.managementOn = 1, .pinCheck = 1})},
        {Fn::DomainName, CopyBytesOf(entered)},
    };
    for (const auto& [function, kept] : resets) {
        for (const StoreRefusal& refusal : kRefusals) {
            CAPTURE(std::to_underlying(function));
            const std::string refusalName = refusal.name;
            CAPTURE(refusalName);
            HostileCaller caller;
            Binding* binding = caller.Find<decltype(VelmoDeviceModeInit)>("VelmoDeviceModeInit")(caller.name.c_str(),
                                                                                                 caller.settings.get());
            REQUIRE(binding != nullptr);
            // A copy, because a command takes a writable buffer and the table is constant.
            Bytes value = kept;
            // The value is stored before the refusal begins, so there is something for the reset
            // to lose.
            REQUIRE(caller.Command(SdkMode::SetValue, function, value.data(), &binding) == 0);
            const Bytes before = caller.Read(function, &binding);

            DWORD answer = 0;
            refusal.during(caller,
                           [&] { answer = caller.Command(SdkMode::SetDefault, function, value.data(), &binding); });
            CHECK(answer != 0);
            // The reset must be undone in the binding as well: it still shows the stored value,
            // not the default.
            CHECK(caller.Read(function, &binding) == before);

            uint32_t box = 1;
            CHECK(caller.Command(SdkMode::SetValue, Fn::BoxNumberOption, &box, &binding) == 0);
            // After another option was written through the binding, the printer still holds the
            // old value, so the refused reset was not saved up for later.
            CHECK(caller.Read(function) == before);
            // Taken, the reset is stored.
            CHECK(caller.Command(SdkMode::SetDefault, function, value.data(), &binding) == 0);
            // The opposite case proves the test: once the store accepts the reset, the stored
            // value does change.
            CHECK(caller.Read(function) != before);
            caller.Find<decltype(VelmoDeviceModeTerm)>("VelmoDeviceModeTerm")(binding);
            CHECK_MESSAGE(caller.crashes.events().empty(), caller.crashes.Describe());
        }
    }
}

}  // namespace
}  // namespace velmo
