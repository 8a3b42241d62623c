// UI add-ins as the installation lists them: description files among the driver's files, a module beside them, and
// the driver's own switches. The module serves the add-ins' class and asks this program for the objects, by its name.

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>

#include "base/Com.h"
#include "base/Library.h"
#include "base/PrinterInterface.h"
#include "core/record/SerializedRecord.h"
#include "entry/addins/AddinInterfaces.h"
#include "entry/devicemode/DeviceModeExports.h"
#include "support/EventLogSpy.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"
#include "support/Threads.h"

// Lets a failed CHECK on the journal or on Called() print its lists, for example as {Seven, Five,
// Nine}.
template <>
struct doctest::StringMaker<std::vector<std::wstring>> {
    static String convert(const std::vector<std::wstring>& lines) {
        std::wstring joined;
        // The separator goes in front of an element, and only once something has been joined, so
        // the list neither starts nor ends with a comma.
        for (const std::wstring& line : lines) joined += (joined.empty() ? L"" : L", ") + line;
        return StringMaker<std::wstring>::convert(L"{" + joined + L"}");
    }
};

namespace velmo {
namespace {

// The default answer of GetFlags. Tests that want an add-in loaded but left out of the calls set 0
// instead.
constexpr DWORD kAllEvents = 0x1FE;
// The one function number that TestAddin::OnDeviceModeCall answers; it declines the others with
// S_FALSE.
constexpr DWORD kAddinFunction = 0x1997A0;
constexpr DWORD kSetValue = 3;
/// The section of the driver's add-in switches is its data file's model name.
constexpr ZStringView kSwitchSection = L"Velmo Generic PCL6";
/// The rendering module Qtrx90R.DLL keeps the switches in QtADZrx90R.ini beside it.
constexpr ZStringView kSwitchFile = L"QtADZrx90R.ini";

/// What one add-in does; an add-in without a script is not made.
struct AddinScript {
    DWORD flags = kAllEvents;
    // Makes Initialize fail as long as the driver's object offers IWOXDriverUI2. The driver is
    // expected to try again with an object of the older interface, so the journal then holds
    // Initialize2 followed by Initialize1.
    bool refusesDriverUI2 = false;
    // The add-in is still made and initialised, as GetFlags is asked later; the tests expect no
    // further calls to it.
    bool failsFlags = false;
    /// Handles the device-mode calls meant for add-ins with this result.
    std::optional<DWORD> deviceModeResult;
    // Changes the record in place, during the driver's call of EditDevMode.
    std::function<void(DEVMODEW&)> edit;
    /// Runs when the add-in is told of a document event.
    std::function<void()> documentEvent;
    // The document events to ask for, without the closing zero, which GetDocumentEventFilter adds.
    std::vector<DWORD> filter;
    /// Runs when the add-in is initialised, with what the driver handed it.
    std::function<void(IUnknown&)> probe;
};

// Keyed by the name that the module passes to MakeTestAddin. An entry must stand before the driver
// call that loads the add-in: the object copies its script when made, so later changes reach only
// objects made after them.
std::map<std::wstring, AddinScript> scripts;
/// "name:call", in the order of the calls.
std::vector<std::wstring> journal;

/// The add-ins that the journal shows called so, in order.
std::vector<std::wstring> Called(std::wstring_view call) {
    std::vector<std::wstring> names;
    for (const std::wstring& line : journal) {
        // The whole text behind the first colon must match, event number included: "OnPrinterEvent
        // 7" finds "Watcher:OnPrinterEvent 7" and yields "Watcher", but would not find
        // "OnPrinterEvent 70".
        const size_t colon = line.find(L':');
        if (std::wstring_view(line).substr(colon + 1) == call) names.push_back(line.substr(0, colon));
    }
    return names;
}

// A reference-counted COM object that notes the driver's calls in the journal and acts as its
// script says. It lives on the heap and deletes itself with the last Release, which the private
// destructor enforces.
class TestAddin final : public IWOXAddin {
public:
    TestAddin(std::wstring name, const AddinScript& script) : name_(std::move(name)), script_(script) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        *object = iid == IID_IUnknown || iid == kIID_IWOXAddin ? this : nullptr;
        if (*object == nullptr) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local, because the member no longer exists after the delete.
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE Initialize(IUnknown* driver) override {
        // The kind of object is found by asking it for the newer interface, so the journal tells
        // which of the driver's two objects was handed over.
        const bool second = driver != nullptr && ComPtr(driver).Query<IWOXDriverUI2>(kIID_IWOXDriverUI2);
        Note(second ? L"Initialize2" : L"Initialize1");
        // The refusal comes after the note and before the probe: a refused Initialize2 is still in
        // the journal, while the probe sees only an object that the add-in accepts.
        if (second && script_.refusesDriverUI2) return E_NOINTERFACE;
        if (script_.probe && driver != nullptr) script_.probe(*driver);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetFlags(DWORD* flags) override {
        // This call is not noted, so tests that compare the whole journal need not list it.
        if (script_.failsFlags) return E_FAIL;
        *flags = script_.flags;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Reserved() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EditDevMode(DEVMODEW* settings) override {
        Note(L"EditDevMode");
        if (script_.edit) script_.edit(*settings);
        return S_OK;
    }
    // Succeeds without adding a page; the block pointer stays as the caller passed it.
    HRESULT STDMETHODCALLTYPE AddDocumentSheetPages(AddinDocumentSheetRequest*, AddinPageBlock**) override {
        Note(L"AddDocumentSheetPages");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE AddDeviceSheetPages(DEVICEPROPERTYHEADER*, AddinPageBlock**) override {
        Note(L"AddDeviceSheetPages");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnPrinterEvent(wchar_t*, int event, DWORD, LPARAM) override {
        // The event number becomes part of the noted call, so a test can look for one particular
        // event.
        Note(L"OnPrinterEvent " + std::to_wstring(event));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnDocumentEvent(HANDLE, HDC, int event, ULONG, void*) override {
        Note(L"OnDocumentEvent " + std::to_wstring(event));
        if (script_.documentEvent) script_.documentEvent();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDocumentEventFilter(DWORD** events) override {
        Note(L"GetDocumentEventFilter");
        // COM's task allocator is used because the block passes to the caller, who has to free it
        // without knowing this module's heap. One element more than the filter is allocated for
        // the closing zero: a filter of one event takes two DWORDs, an empty one a single zero.
        auto* block = static_cast<DWORD*>(CoTaskMemAlloc((script_.filter.size() + 1) * sizeof(DWORD)));
        std::ranges::copy(script_.filter, block);
        block[script_.filter.size()] = 0;
        *events = block;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnUpgradePrinter(DWORD level, BYTE*) override {
        Note(L"OnUpgradePrinter " + std::to_wstring(level));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnDeviceModeCall(DWORD, DWORD function, DEVMODEW*, void*, DWORD* result) override {
        Note(L"OnDeviceModeCall");
        // Each add-in must find 1 here, even when one called before it has already answered;
        // answers are not passed along from add-in to add-in.
        CHECK(*result == 1U);
        // S_FALSE tells the driver that the call was not handled, and the result keeps its 1.
        if (function != kAddinFunction || !script_.deviceModeResult) return S_FALSE;
        *result = *script_.deviceModeResult;
        return S_OK;
    }

private:
    ~TestAddin() = default;
    void Note(std::wstring_view call) const { journal.push_back(name_ + L":" + std::wstring(call)); }

    std::wstring name_;
    AddinScript script_;
    // Starts at one: this is the reference that MakeTestAddin hands to its caller, who gives it up
    // with Release.
    ULONG references_ = 1;
};

}  // namespace
}  // namespace velmo

/// Called by the add-in module named `name` (without its extension) for its object.
extern "C" __declspec(dllexport) HRESULT WINAPI MakeTestAddin(const wchar_t* name, IUnknown** addin) {
    using namespace velmo;
    // The lookup does not insert, so a name without a script stays absent and its add-in fails to
    // be made. Tests use this for a module that loads but yields no object.
    const auto script = scripts.find(name);
    if (script == scripts.end()) return E_FAIL;
    *addin = new TestAddin(name, script->second);
    return S_OK;
}

namespace velmo {
namespace {

/// One description file of the printer's driver, in order of discovery.
struct AddinFile {
    // Serves three times: as the key of the script, as the module's file name before ".dll", and,
    // behind the fixture's prefix, as the description file's name.
    std::wstring name;
    // Without a value no entry is written at all; such an add-in is expected after all those with
    // a number.
    std::optional<int> callOrder;
    /// The module that the file names; the add-in module under the add-in's name when not given.
    std::optional<std::wstring> module;
    /// The driver's switch, by the description file's name.
    std::wstring switched = L"ON";
};

std::wstring TemporaryFolder() {
    wchar_t folder[MAX_PATH]{};
    GetTempPathW(MAX_PATH, folder);
    return folder;
}

/// A colour printer whose driver lists these add-ins. Each fixture has description files of its own names, as every
/// driver shares one folder; the modules are copies of one and the same.
class AddinPrinter {
public:
    // The journal is emptied after the installation, so tests see only the calls that they cause
    // themselves.
    explicit AddinPrinter(const std::vector<AddinFile>& addins) : printer_(MakePrinter(addins)) { journal.clear(); }
    ~AddinPrinter() {
        // The switch file lies in the driver's own folder, so it would otherwise still be there
        // for the next fixture.
        DeleteFileW(switches_.c_str());
        // With three null names this call drops the cached profile, so a later fixture does not
        // read entries of the deleted file.
        WritePrivateProfileStringW(nullptr, nullptr, nullptr, switches_.c_str());
        // Scripts refer to local variables of the test, which are already gone here. They are
        // cleared before the printer member is destroyed, so its removal cannot make an add-in
        // that would run them.
        scripts.clear();
        journal.clear();
    }

    /// A settings command through the device-mode export, on the printer's defaults.
    DWORD RunDeviceMode(DWORD mode, DWORD function, void* buffer) {
        // Each call gets a fresh copy of the defaults, so what an add-in changes in one call does
        // not show in the next.
        SettingsBuffer settings = GetDefaultSettings(printer());
        return printer().Export<decltype(VelmoDeviceModeW)>("VelmoDeviceModeW")(
            nullptr, printer().name().c_str(), nullptr, mode, function, settings.get(), buffer);
    }

    // The input size is that of a pointer, as the reset events pass the address of a DEVMODEW
    // pointer; the query for the filter passes null with the same size.
    int SendDocumentEvent(int code, void* input, ULONG outputSize = 0, void* output = nullptr) {
        return printer().Export<decltype(DrvDocumentEvent)>("DrvDocumentEvent")(
            printer().handle(), nullptr, code, sizeof(void*), input, outputSize, output);
    }

    const TestPrinter& printer() const { return *printer_; }
    /// The description file's name without its extension, by which the printer's data switches it.
    std::wstring stem(std::wstring_view name) const { return prefix_ + std::wstring(name); }
    // With the extension this is also the add-in's key in the switch file, whereas the printer's
    // data uses the stem.
    std::wstring fileName(std::wstring_view name) const { return stem(name) + L".WOX"; }

private:
    // Writes the description files and module copies first, installs the printer with them, and
    // only then sets the switches, since their folder is known only from the installed driver.
    std::unique_ptr<TestPrinter> MakePrinter(const std::vector<AddinFile>& addins) {
        // Counts through the whole run, so that the fixtures get the prefixes F1_, F2_ and so on.
        static int fixtures = 0;
        prefix_ = L"F" + std::to_wstring(++fixtures) + L"_";
        const std::wstring temporary = TemporaryFolder();
        const std::wstring module = JoinPath(FindDirectory(ModulePath(nullptr)), L"addin.dll");
        std::vector<std::wstring> files;
        for (const AddinFile& addin : addins) {
            const std::wstring description = JoinPath(temporary, fileName(addin.name));
            // The prefixes start again at F1_ in every run, and writing an entry leaves the file's
            // other entries alone. A file left by an earlier run could otherwise contribute a
            // stale call order.
            DeleteFileW(description.c_str());
            // An empty module name is a given one and is written as such; only an absent one
            // becomes the add-in's name, as in Zero.dll.
            const std::wstring moduleName = addin.module.value_or(addin.name + L".dll");
            WritePrivateProfileStringW(L"Add-Ins", L"{BB8A8CB7-910C-4996-8B71-D52A4C817BC0}", moduleName.c_str(),
                                       description.c_str());
            if (addin.callOrder) {
                WritePrivateProfileStringW(L"Add-Ins", L"CallOrderOfUIAdd-in",
                                           std::to_wstring(*addin.callOrder).c_str(), description.c_str());
            }
            // Flushes the cached profile, so that the entries are in the file before the
            // installation copies it.
            WritePrivateProfileStringW(nullptr, nullptr, nullptr, description.c_str());
            // The order of this list matters: the tests count on the add-ins being found in the
            // order in which they are given.
            files.push_back(description);
            // A module named explicitly is neither copied nor listed, which is how Absent.dll
            // comes to be missing.
            if (!addin.module) {
                const std::wstring copy = JoinPath(temporary, moduleName);
                Require(CopyFileW(module.c_str(), copy.c_str(), FALSE), L"copy the add-in module");
                files.push_back(copy);
            }
        }
        auto printer = std::make_unique<TestPrinter>(DeviceModel::Colour, files);
        const auto driver = printer->GetPrinterDriverInfo<DRIVER_INFO_3W>();
        Require(driver && driver->pDriverPath != nullptr, L"find the rendering module");
        switches_ = JoinPath(FindDirectory(driver->pDriverPath), kSwitchFile);
        // Every add-in gets an entry such as F1_Zero.WOX=ON; an empty switch is written as an
        // entry without a value.
        for (const AddinFile& addin : addins) {
            WritePrivateProfileStringW(kSwitchSection.c_str(), fileName(addin.name).c_str(), addin.switched.c_str(),
                                       switches_.c_str());
        }
        // Flushes again, so the driver reads the switches from the file.
        WritePrivateProfileStringW(nullptr, nullptr, nullptr, switches_.c_str());
        return printer;
    }

    // The prefix and the switch file's path must be declared before the printer: MakePrinter
    // assigns both while the printer member is being initialised, so they have to be constructed
    // by then.
    std::wstring prefix_;
    std::wstring switches_;
    std::unique_ptr<TestPrinter> printer_;
};

// Equal call orders are scattered over the list, so that sorting and order of discovery give
// different results.
const std::vector<AddinFile> kTenAddins{
    {L"Zero", 100}, {L"One", 100},          {L"Two", 300},  {L"Three", 200}, {L"Four", 200},
    {L"Five", 100}, {L"Six", std::nullopt}, {L"Seven", 50}, {L"Eight", 200}, {L"Nine", 100},
};

TEST_CASE("of ten add-ins the last eight found are called by their call order, and in order found among equals") {
    AddinPrinter fixture(kTenAddins);
    for (const AddinFile& addin : kTenAddins) scripts[addin.name] = {};
    // The three answers come in the order Three, Eight, Two, so 2 wins. It is neither the largest
    // answer nor that of the add-in found last, which rules out both as the driver's rule.
    scripts[L"Two"].deviceModeResult = 2;
    scripts[L"Eight"].deviceModeResult = 8;
    scripts[L"Three"].deviceModeResult = 3;

    DWORD value = 0;
    // The answer is the last one of those that handled the call.
    CHECK(fixture.RunDeviceMode(kSetValue, kAddinFunction, &value) == 2U);
    // Zero and One, the first found, drop out. Then come 50 (Seven), 100 (Five, Nine), 200 (Three,
    // Four, Eight), 300 (Two), and last Six, which has no call order.
    const std::vector<std::wstring> order{L"Seven", L"Five", L"Nine", L"Three", L"Four", L"Eight", L"Two", L"Six"};
    CHECK(Called(L"Initialize2") == order);
    CHECK(Called(L"OnDeviceModeCall") == order);
}

TEST_CASE("a description file that names no module takes one of the eight places, and its add-in is not loaded") {
    // Zero to Seven and the nameless one make nine, so only Zero falls out of the last eight. If
    // the nameless file took no place, Zero would be called as well.
    std::vector<AddinFile> nine(kTenAddins.begin(), kTenAddins.begin() + 8);
    nine.push_back({.name = L"Nameless", .module = L""});
    AddinPrinter fixture(nine);
    // The nameless add-in gets a script too, so its absence from the journal cannot come from a
    // missing script.
    for (const AddinFile& addin : nine) scripts[addin.name] = {};

    DWORD value = 0;
    fixture.RunDeviceMode(kSetValue, kAddinFunction, &value);
    const std::vector<std::wstring> order{L"Seven", L"One", L"Five", L"Three", L"Four", L"Two", L"Six"};
    CHECK(Called(L"Initialize2") == order);
}

TEST_CASE("the driver's switches, and add-ins that fail, leave only the sound ones called") {
    AddinPrinter fixture({
        {.name = L"Off", .switched = L"off"},
        {.name = L"Unswitched", .switched = L""},
        {.name = L"OnThenZero"},
        {.name = L"OnThenOne"},
        {.name = L"Missing", .module = L"Absent.dll"},
        {.name = L"NoAddin", .module = L"Qtrx90ui.dll"},
        {.name = L"Unmade"},
        {.name = L"Flagless"},
        {.name = L"Refusing"},
        {.name = L"Sound"},
    });
    // Missing, NoAddin and Unmade get no script. Those that should be switched off do get one, so
    // they would appear in the journal if the driver loaded them after all.
    for (const wchar_t* name : {L"Off", L"Unswitched", L"OnThenZero", L"OnThenOne", L"Flagless", L"Refusing", L"Sound"})
        scripts[name].deviceModeResult = 0;
    scripts[L"Flagless"].failsFlags = true;
    scripts[L"Refusing"].refusesDriverUI2 = true;
    // Sound is called after Refusing, so its 7 replaces the 0 that Refusing answers.
    scripts[L"Sound"].deviceModeResult = 7;
    // Named after the add-in: 0 switches it off, and 1 only what the product's own list approves.
    const Printer& printer = fixture.printer();
    // The value's name is the stem, without ".WOX". Both add-ins are ON in the switch file, so
    // only the printer's data can hold them back.
    REQUIRE(printer.SetPrinterDataDword(fixture.stem(L"OnThenZero"), 0));
    REQUIRE(printer.SetPrinterDataDword(fixture.stem(L"OnThenOne"), 1));

    DWORD value = 0;
    CHECK(fixture.RunDeviceMode(kSetValue, kAddinFunction, &value) == 7U);
    // Flagless is initialised before its flags are asked for, so it appears here and is missing
    // only from the device-mode calls below.
    CHECK(Called(L"Initialize2") == std::vector<std::wstring>{L"Flagless", L"Refusing", L"Sound"});
    CHECK(Called(L"Initialize1") == std::vector<std::wstring>{L"Refusing"});
    CHECK(Called(L"OnDeviceModeCall") == std::vector<std::wstring>{L"Refusing", L"Sound"});

    // The host goes on with none at all, too.
    scripts.clear();
    journal.clear();
    // With no script left, no add-in can be made, and the export returns 1, the same value that
    // add-ins find in their result before answering.
    CHECK(fixture.RunDeviceMode(kSetValue, kAddinFunction, &value) == 1U);
    CHECK(journal.empty());
}

// Only the result of the query matters; a reference that was handed out is released at once, so
// asking leaves the object's count as it was.
HRESULT Ask(IUnknown& object, REFIID iid) {
    void* answer = nullptr;
    const HRESULT result = object.QueryInterface(iid, &answer);
    if (answer != nullptr) static_cast<IUnknown*>(answer)->Release();
    return result;
}

// A VT_I4 variant owns no memory, so callers need not clear it.
VARIANT Number(LONG value) {
    VARIANT variant;
    VariantInit(&variant);
    variant.vt = VT_I4;
    variant.lVal = value;
    return variant;
}

/// Checks what the driver's object for add-ins answers. Only CHECKs here: nothing may be thrown through the driver.
void ProbeDriverUI2(IUnknown& driver, const std::wstring& printerName) {
    // Noted first, because the CHECKs below would say nothing if the probe never ran; the test
    // looks for this line.
    journal.push_back(L"Prober:probed");
    // The newer object does not answer to the older interface, so an add-in cannot use it as a
    // fallback.
    CHECK(Ask(driver, kIID_IWOXDriverUI) == E_NOINTERFACE);
    CHECK(Ask(driver, IID_IUnknown) == S_OK);
    const auto ui = ComPtr(&driver).Query<IWOXDriverUI2>(kIID_IWOXDriverUI2);
    // A plain return instead of a REQUIRE, which would throw through the driver.
    if (!ui) return;

    HANDLE handle = nullptr;
    DWORD needed = 0;
    // Four bytes are too few for a 64-bit handle. Here the needed size stays 0, unlike with the
    // printer's name below, where a short buffer does report it.
    CHECK(ui->GetProperty(L"PrinterHandle", &handle, 4, &needed) == E_OUTOFMEMORY);
    CHECK(needed == 0U);
    // Set to a value that is not the answer, so that the check proves the size was written.
    needed = 1;
    CHECK(ui->GetProperty(L"PrinterHandle", &handle, sizeof(handle), &needed) == S_OK);
    CHECK(needed == 8U);
    CHECK(handle != nullptr);

    wchar_t text[MAX_PATH]{};
    // Sizes are in bytes and include the terminator: a name of five characters needs 12.
    const auto textSize = static_cast<DWORD>((printerName.size() + 1) * sizeof(wchar_t));
    needed = 1;
    // Two bytes less leave out just the terminator, and that is already refused.
    CHECK(ui->GetProperty(L"FriendlyName", text, textSize - 2, &needed) == E_OUTOFMEMORY);
    CHECK(needed == textSize);
    CHECK(ui->GetProperty(L"FriendlyName", text, textSize, &needed) == S_OK);
    CHECK(std::wstring_view(text) == printerName);
    // Property names are matched by case, and an unknown one fails with another code than a short
    // buffer does.
    CHECK(ui->GetProperty(L"friendlyName", text, sizeof(text), &needed) == E_FAIL);
    CHECK(ui->GetProperty(L"ModelName", text, sizeof(text), &needed) == S_OK);
    CHECK(std::wstring_view(text).starts_with(L"Velmo PCL6"));

    VARIANT first = Number(1), second = Number(2), kept;
    VariantInit(&kept);
    CHECK(ui->SetNamedProperty(L"Tray", &first) == S_OK);
    // A name that is taken is not overwritten: the first value stays until it is removed.
    CHECK(ui->SetNamedProperty(L"Tray", &second) == E_FAIL);
    CHECK(ui->GetNamedProperty(L"Tray", &kept) == S_OK);
    CHECK(kept.lVal == 1);
    CHECK(ui->GetNamedProperty(L"tray", &kept) == E_FAIL);
    CHECK(ui->RemoveNamedProperty(L"Tray") == S_OK);
    CHECK(ui->GetNamedProperty(L"Tray", &kept) == E_FAIL);

    // A settings command without a record is the context's own.
    DWORD version = 0, result = 9;
    // The result starts at 9 and the version at 0, so both checks below hold only if the driver
    // has written them.
    CHECK(ui->DeviceMode(2, 0x10000, nullptr, &version, &result) == S_OK);
    CHECK(result == 0U);
    CHECK(version == 0x50000U);
}

TEST_CASE("the driver's objects for add-ins answer by their interface") {
    AddinPrinter fixture({{.name = L"Prober"}, {.name = L"Refusing"}});
    const std::wstring printerName = fixture.printer().name();
    scripts[L"Prober"].probe = [&](IUnknown& driver) { ProbeDriverUI2(driver, printerName); };
    scripts[L"Refusing"].refusesDriverUI2 = true;
    // Refusing turns down the first object before its probe would run, so this sees only the
    // object of the second Initialize.
    scripts[L"Refusing"].probe = [](IUnknown& driver) {
        journal.push_back(L"Refusing:probed");
        CHECK(Ask(driver, kIID_IWOXDriverUI2) == E_NOINTERFACE);
        const auto ui = ComPtr(&driver).Query<IWOXDriverUI>(kIID_IWOXDriverUI);
        DWORD version = 0, result = 9;
        // The inner parentheses are needed, as doctest cannot take apart an expression with &&.
        // The test of ui comes first, so a missing interface fails the check instead of being
        // called.
        CHECK((ui && ui->DeviceMode(2, 0x10000, nullptr, &version, &result) == S_OK));
        CHECK(version == 0x50000U);
    };
    DWORD value = 0;
    fixture.RunDeviceMode(kSetValue, kAddinFunction, &value);
    // One line each: both probes ran, and each of them once.
    CHECK(Called(L"probed") == std::vector<std::wstring>{L"Prober", L"Refusing"});
}

TEST_CASE("an add-in's settings command without a record runs where the context runs commands, else is refused") {
    AddinPrinter fixture({{.name = L"Asker"}});
    std::vector<DWORD> results;
    scripts[L"Asker"].probe = [&](IUnknown& driver) {
        const auto ui = ComPtr(&driver).Query<IWOXDriverUI2>(kIID_IWOXDriverUI2);
        REQUIRE(ui);
        DWORD version = 0, result = 9;
        // The method returns S_OK in either context; a refusal shows only in the result.
        CHECK(ui->DeviceMode(2, 0x10000, nullptr, &version, &result) == S_OK);
        results.push_back(result);
    };
    DWORD value = 0;
    fixture.RunDeviceMode(kSetValue, kAddinFunction, &value);
    // The event loads the add-in anew in another kind of context, so the probe runs a second time
    // and adds the second result.
    CHECK(SendPrinterEvent(fixture.printer().name(), PRINTER_EVENT_ATTRIBUTES_CHANGED));
    // 0 comes from the device-mode call, where the command ran, and 6 from the printer event,
    // where it was refused.
    CHECK(results == std::vector<DWORD>{0, 6});
}

TEST_CASE("an add-in's commands on a record share one binding, also when two of its threads make the first at once") {
    AddinPrinter fixture({{.name = L"Twins"}});
    const EventLogSpy crashes(GetModuleHandleW(L"Qtrx90ui.dll"));
    const SettingsBuffer defaults = GetDefaultSettings(fixture.printer());
    std::atomic<int> answered = 0;
    std::atomic<int> refused = 0;
    std::atomic<int> wrong = 0;
    scripts[L"Twins"].probe = [&](IUnknown& driver) {
        const auto ui = ComPtr(&driver).Query<IWOXDriverUI2>(kIID_IWOXDriverUI2);
        REQUIRE(ui);
        test::RunOnThreads(2, [&](size_t) {
            // Each thread works on its own copy of the record, so the binding is what the two
            // calls compete for.
            SettingsBuffer settings = defaults;
            DWORD version = 0, result = 9;
            // The last error belongs to the thread, so it has to be read here, right after the
            // call, and not after the threads have ended.
            if (ui->DeviceMode(2, 0x10000, settings.get(), &version, &result) != S_OK) {
                ++wrong;
            } else if (result == 0 && version == 0x50000) {
                ++answered;
            } else if (result == 1 && GetLastError() == ERROR_BUSY) {
                // The other thread's call was in the binding.
                ++refused;
            } else {
                ++wrong;
            }
        });
        // And later calls find the binding that one of the two made.
        SettingsBuffer settings = defaults;
        DWORD version = 0, result = 9;
        // By now no other call is in the binding, so being busy is no longer an acceptable answer.
        CHECK(ui->DeviceMode(2, 0x10000, settings.get(), &version, &result) == S_OK);
        CHECK(result == 0U);
        CHECK(version == 0x50000U);
    };
    // Each call of the driver gives the add-in objects of its own.
    constexpr int kRounds = 12;
    // Whether the two threads really meet is up to the scheduler; the rounds give them twelve
    // chances, each with a binding not yet made.
    for (int round = 0; round < kRounds; ++round) {
        DWORD value = 0;
        fixture.RunDeviceMode(kSetValue, kAddinFunction, &value);
    }
    // Two calls in each of 12 rounds make 24, and each must have ended in one of the two permitted
    // ways.
    CHECK(answered + refused == 2 * kRounds);
    // At most one of the two calls in a round may be turned away, so at least 12 are answered; all
    // 24 are if the threads never meet.
    CHECK(answered >= kRounds);
    CHECK(wrong == 0);
    CHECK_MESSAGE(crashes.events().empty(), crashes.Describe());
}

TEST_CASE("the driver's own code hands a record to the add-ins that edit records, if the printer has any") {
    AddinPrinter fixture({{.name = L"Editor"}, {.name = L"Deaf"}});
    // Without flags the add-in is loaded but not handed the record.
    scripts[L"Deaf"].flags = 0;
    scripts[L"Editor"].edit = [](DEVMODEW& record) { record.dmCopies = 9; };
    SettingsBuffer settings = GetDefaultSettings(fixture.printer());
    const auto context = MakeTestContext(fixture.printer(), kPlainRequest);
    // The second edit changes nothing, and is an edit all the same.
    for (int round = 0; round < 2; ++round) {
        // The return value says that an add-in was given the record, not that the record changed:
        // in the second round the copies are 9 already, and it is still true.
        CHECK(context->services().HandSettingsToAddins(settings.bytes()));
        CHECK(settings->dmCopies == 9);
    }
    CHECK(Called(L"EditDevMode") == std::vector<std::wstring>{L"Editor", L"Editor"});

    // A printer without add-ins has nobody to hand the record to, which the caller learns from
    // false.
    const TestPrinter bare(DeviceModel::Colour);
    CHECK_FALSE(MakeTestContext(bare, kPlainRequest)->services().HandSettingsToAddins(settings.bytes()));
}

TEST_CASE("add-ins told of the start of a job that is already cancelled find that as the last error") {
    AddinPrinter fixture({{.name = L"Watcher"}});
    std::vector<DWORD> seen;
    scripts[L"Watcher"].documentEvent = [&] { seen.push_back(GetLastError()); };
    const auto context =
        MakeTestContext(fixture.printer(), {.kind = EntryKind::DocumentEvent, .subKind = EntrySubKind::StartDocument});
    Addins* addins = context->LoadAddins();
    REQUIRE(addins != nullptr);

    // A recognisable error to start from. The first call is not cancelled, so the add-in sees it
    // unchanged. The second sees the cancellation. The third is cancelled too but is not the start
    // of a job, so it sees the first error again, which also shows that the second call restored
    // it.
    SetLastError(ERROR_ACCESS_DENIED);
    CHECK(addins->OnDocumentEvent({.code = DOCUMENTEVENT_STARTDOCPRE}, false));
    CHECK(addins->OnDocumentEvent({.code = DOCUMENTEVENT_STARTDOCPRE}, true));
    CHECK(addins->OnDocumentEvent({.code = DOCUMENTEVENT_STARTPAGE}, true));
    CHECK(seen == std::vector<DWORD>{ERROR_ACCESS_DENIED, ERROR_PRINT_CANCELLED, ERROR_ACCESS_DENIED});
    CHECK(GetLastError() == ERROR_ACCESS_DENIED);
}

/// The job flags of a serialized record, read and changed through a context of the linked code.
class JobFlagsEditor {
public:
    explicit JobFlagsEditor(const Printer& printer) : context_(MakeTestContext(printer, kPlainRequest)) {}

    // A record that cannot be loaded reads as one without flags.
    Flags<JobFlag> Read(const DEVMODEW& record) const {
        const auto settings = LoadSerializedRecord(context_->core(), SettingsRecordBytes(&record));
        return settings ? settings->job.flags : Flags<JobFlag>{};
    }
    /// Clears, then sets.
    void Change(DEVMODEW& record, Flags<JobFlag> set, Flags<JobFlag> cleared) const {
        // The view covers the record itself, so the change is stored in place. The whole record is
        // loaded and stored again, with only the job's flags changed; one that cannot be loaded is
        // left as it is.
        const MutableByteView bytes = WritableBytesAt(&record, SettingsRecordBytes(&record).size());
        auto settings = LoadSerializedRecord(context_->core(), bytes);
        if (!settings) return;
        settings->job.flags.Clear(cleared);
        settings->job.flags.Set(set);
        StoreSerializedRecord(context_->core(), bytes, *settings);
    }

private:
    std::unique_ptr<DriverContext> context_;
};

TEST_CASE("events reach the add-ins that want them, and their edits the settings handed back") {
    AddinPrinter fixture({{.name = L"Watcher"}, {.name = L"Deaf"}});
    const JobFlagsEditor editor(fixture.printer());
    scripts[L"Deaf"].flags = 0;
    // The reference stays valid while other scripts are added, as a map does not move its
    // elements.
    AddinScript& watcher = scripts[L"Watcher"];
    watcher.filter = {DOCUMENTEVENT_ESCAPE};
    watcher.edit = [&](DEVMODEW& record) {
        record.dmCopies = 5;
        // The add-in would have the driver's request for host processing the other way round.
        if (editor.Read(record).has(JobFlag::FolverinSwitch)) {
            editor.Change(record, {}, JobFlag::FolverinSwitch);
        } else {
            editor.Change(record, JobFlag::FolverinSwitch, {});
        }
    };

    // doctest runs the test case from the top for each subcase, so each has its own printer,
    // scripts and journal.
    SUBCASE("a printer event") {
        CHECK(SendPrinterEvent(fixture.printer().name(), PRINTER_EVENT_ATTRIBUTES_CHANGED));
        // The whole journal is compared: both add-ins are initialised, but only the one with flags
        // hears of the event.
        CHECK(journal ==
              std::vector<std::wstring>{L"Watcher:Initialize2", L"Deaf:Initialize2", L"Watcher:OnPrinterEvent 7"});
    }
    SUBCASE("the printer's upgrade") {
        // A copy, because the structure wants a pointer to writable text.
        std::wstring name = fixture.printer().name();
        DRIVER_UPGRADE_INFO_1 upgrade{.pPrinterName = name.data()};
        CHECK(fixture.printer().Export<decltype(DrvUpgradePrinter)>("DrvUpgradePrinter")(
            1, reinterpret_cast<BYTE*>(&upgrade)));
        CHECK(Called(L"OnUpgradePrinter 1") == std::vector<std::wstring>{L"Watcher"});
    }
    SUBCASE("the document event filter holds the add-in's events") {
        // DOCEVENT_FILTER ends in an array of one event; the 31 that follow make up the 32
        // announced as allocated. The returned count starts at a value that the driver has to
        // replace before the span below can use it.
        struct {
            DOCEVENT_FILTER header;
            DWORD more[31];
        } filter{{.cbSize = sizeof(filter), .cElementsAllocated = 32, .cElementsReturned = 0xFFFFFFFF}};
        CHECK(fixture.SendDocumentEvent(DOCUMENTEVENT_QUERYFILTER, nullptr, sizeof(filter), &filter) ==
              DOCUMENTEVENT_SUCCESS);
        const std::span returned(filter.header.aDocEventCall, filter.header.cElementsReturned);
        // The event is searched for among the returned ones, since the driver may add events of
        // its own.
        CHECK(std::ranges::find(returned, DOCUMENTEVENT_ESCAPE) != returned.end());
        CHECK(Called(L"GetDocumentEventFilter") == std::vector<std::wstring>{L"Watcher"});
        // The query itself also reaches the add-in as an ordinary document event.
        CHECK(Called(L"OnDocumentEvent " + std::to_wstring(DOCUMENTEVENT_QUERYFILTER)) ==
              std::vector<std::wstring>{L"Watcher"});
    }
    SUBCASE("a reset hands back the add-in's edits, but while the host processes the pages not of the request") {
        for (const bool hostProcessing : {false, true}) {
            CAPTURE(hostProcessing);
            SettingsBuffer settings = GetDefaultSettings(fixture.printer());
            // Clearing comes before setting, so a flag named in both lists ends up set: with host
            // processing just Folverin is on, without it neither flag is.
            editor.Change(*settings.get(), hostProcessing ? JobFlag::Folverin : Flags<JobFlag>{},
                          {JobFlag::Folverin, JobFlag::FolverinSwitch});
            REQUIRE(editor.Read(*settings.get()).has(JobFlag::Folverin) == hostProcessing);
            // The event takes the address of a record pointer, and writes another such pointer to
            // the output.
            DEVMODEW* input = settings.get();
            DEVMODEW* output = nullptr;
            fixture.SendDocumentEvent(DOCUMENTEVENT_RESETDCPRE, &input, sizeof(output), &output);
            REQUIRE(output != nullptr);
            CHECK(output->dmCopies == 5);
            // The switch is off in the request, so the add-in turns it on. Without host processing
            // it comes back on; with it the driver keeps the request's value, off, while the
            // copies of 5 are taken over both times.
            CHECK(editor.Read(*output).has(JobFlag::FolverinSwitch) == !hostProcessing);
            // The edits are made on the driver's copy; the caller's record is untouched.
            CHECK(settings->dmCopies != 5);
            // Ends the reset and takes the record back: the pointer is null afterwards, so
            // everything that is read from the output has to be read before.
            fixture.SendDocumentEvent(DOCUMENTEVENT_RESETDCPOST, &output);
            CHECK(output == nullptr);
        }
        // One edit for each of the two resets; the closing event causes none.
        CHECK(Called(L"EditDevMode") == std::vector<std::wstring>{L"Watcher", L"Watcher"});
    }
}

// Plays the part of the system's property sheet: every page that the driver adds gets a non-zero
// handle, so its set-up succeeds without a window. Other requests get 0.
LONG_PTR CALLBACK AcceptEveryPage(HANDLE, UINT function, LPARAM, LPARAM) {
    return function == CPSFUNC_ADD_PROPSHEETPAGEW ? 1 : 0;
}

TEST_CASE("add-ins edit the confirmed settings as the caller gets them, and black and white stays so in finer greys") {
    AddinPrinter fixture({{.name = L"Editor"}});
    const TestPrinter& printer = fixture.printer();
    // The driver's exports do the work; this context of the linked code only prepares and decodes
    // the records.
    const auto linked = MakeTestContext(printer, kPlainRequest);
    SettingsBuffer input = GetDefaultSettings(printer);
    auto settings = LoadSerializedRecord(linked->core(), input.bytes());
    REQUIRE(settings);
    settings->graphics.flags.Set(GraphicsFlag::MonoHighGradation);
    settings->pdl.quality.monoHighGradationOff = 0;
    REQUIRE(StoreSerializedRecord(linked->core(), input.bytes(), *settings));
    const size_t whole = input.bytes().size();

    Bytes seen;
    scripts[L"Editor"].edit = [&](DEVMODEW& record) {
        // Copies the full size even when the caller's room is smaller, so the bytes behind the
        // shortened record can be checked as well.
        seen.assign(reinterpret_cast<const std::byte*>(&record), reinterpret_cast<const std::byte*>(&record) + whole);
        record.dmColor = DMCOLOR_MONOCHROME;
    };
    // Once with room for the whole record, and once with 8 bytes less.
    for (const size_t room : {whole, whole - 8}) {
        CAPTURE(room);
        // The buffer has the full size in both rounds; only cbOut tells the driver of the smaller
        // room.
        SettingsBuffer output(whole);
        std::wstring name = printer.name();
        DOCUMENTPROPERTYHEADER header{.cbSize = sizeof(header),
                                      .hPrinter = printer.handle(),
                                      .pszPrinterName = name.data(),
                                      .pdmIn = input.get(),
                                      .pdmOut = output.get(),
                                      .cbOut = static_cast<DWORD>(room),
                                      .fMode = DM_IN_BUFFER | DM_OUT_BUFFER | DM_IN_PROMPT};
        PROPSHEETUI_INFO info{.cbSize = sizeof(info),
                              .hComPropSheet = reinterpret_cast<HANDLE>(1),
                              .pfnComPropSheet = AcceptEveryPage,
                              .lParamInit = reinterpret_cast<LPARAM>(&header)};
        // The three calls share one info structure, in which the driver can keep its state from
        // INIT to DESTROY. The result has to be set between these two, as that is when the
        // settings are confirmed.
        const auto call = [&](WORD reason, void* parameter) {
            info.Reason = reason;
            return printer.Export<decltype(DrvDocumentPropertySheets)>("DrvDocumentPropertySheets")(
                &info, reinterpret_cast<LPARAM>(parameter));
        };
        REQUIRE(call(PROPSHEETUI_REASON_INIT, nullptr) == 1);
        SETRESULT_INFO outcome{.cbSize = sizeof(outcome), .Result = CPSUI_OK};
        CHECK(call(PROPSHEETUI_REASON_SET_RESULT, &outcome) == 1);
        CHECK(call(PROPSHEETUI_REASON_DESTROY, nullptr) == 1);

        REQUIRE(seen.size() == whole);
        const auto& edited = *reinterpret_cast<const DEVMODEW*>(seen.data());
        // The add-in gets the record already cut to the caller's room: its two sizes add up to
        // that room, not to the whole.
        CHECK(edited.dmSize + edited.dmDriverExtra == room);
        // With full room there is no rest, and the check holds for the empty range.
        CHECK(std::ranges::all_of(ByteView(seen).subspan(room), [](std::byte b) { return b == std::byte{0}; }));
        // The add-in set this field to monochrome, yet the caller gets colour in it; the black and
        // white choice is in the driver's own part of the record, as the decoded colour mode below
        // shows.
        CHECK(output->dmColor == DMCOLOR_COLOR);
        CHECK((output->dmFields & DM_COLOR) != 0);
        // Only the complete record is decoded; the shortened one lacks its last 8 bytes.
        if (room == whole) {
            const auto handed = LoadSerializedRecord(linked->core(), output.bytes());
            REQUIRE(handed);
            CHECK(handed->graphics.colorMode == OutputColor::Monochrome);
        }
    }
}

}  // namespace
}  // namespace velmo
