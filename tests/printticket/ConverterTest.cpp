/*
 * Drives a print ticket provider and checks what its conversions do to tickets, settings records
 * and capabilities. Ticket text is put together by small XML helpers, loaded into a document and
 * handed to the provider; the result is read back through Ticket and XmlElement or as a DEVMODEW
 * record. A provider remembers the settings of its last conversion, so the order of calls within a
 * test matters, and each test makes a provider of its own. The first element of a written ticket
 * is a snapshot that holds the whole settings record in base 64. Two tests take the class factory
 * themselves, to watch reference counts and a provider with no printer yet.
 */
#include <string>
#include <vector>

#include "support/TestContext.h"
#include "support/TestProvider.h"
#include "support/TestText.h"

namespace velmo {
namespace {

/// The keywords of the ticket's top-level elements, in order, each without its prefix.
std::vector<std::wstring> TopLevelKeywords(IXMLDOMDocument2& document) {
    // Repeated keywords are kept, and so is the order of the document, because callers count a
    // keyword and look at the front one.
    std::vector<std::wstring> keywords;
    for (const XmlElement& element : Ticket(document).root().children()) keywords.push_back(element.keyword());
    return keywords;
}

/// The settings that an application hands in, turned to landscape.
SettingsBuffer LandscapeSettings(const TestProvider& provider) {
    SettingsBuffer settings = GetDefaultSettings(provider.printer());
    settings->dmOrientation = DMORIENT_LANDSCAPE;
    return MergeSettings(provider.printer(), settings);
}

/// The snapshot's text that a ticket written from these settings carries.
std::wstring SnapshotText(const TestProvider& provider, const SettingsBuffer& settings) {
    const XmlDocument written = provider.ToTicket(settings);
    // Relies on the snapshot being the first child of the root, which is where the provider writes
    // it.
    return Ticket(*written).root().children().front().value().text();
}

// A snapshot element around the given text. Both arguments go into the markup unescaped, so they
// must be free of quotes, angle brackets and ampersands; base 64 text is. The prefix in the name,
// and the f: used here, must be declared by the root around it.
std::wstring SnapshotXml(std::wstring_view name, std::wstring_view text) {
    return L"<f:ParameterInit name='" + std::wstring(name) + L"'><f:Value>" + std::wstring(text) +
           L"</f:Value></f:ParameterInit>";
}

// Validation rewrites the ticket in place, so the same document is read again afterwards. The
// scope of a keyword is told from its first letter: P for page, D for document, J for job.
TEST_CASE("a ticket is validated into the keywords of its own scope, after the settings snapshot") {
    const std::wstring page =
        FeatureXml(L"k:PageOrientation", L"k:Landscape") + FeatureXml(L"k:PageScaling", L"k:None");
    const std::wstring document = FeatureXml(L"k:DocumentCollate", L"k:Collated");
    const std::wstring job = ParameterXml(L"k:JobCopiesAllDocuments", L"2");
    struct Case {
        const char* name;
        std::wstring elements;
        // The first letter of the widest scope that the elements name, and so the last scope that
        // may turn up in the result.
        wchar_t widest;
    };
    // A ticket with no elements still comes back with page keywords. The last case names no
    // document keyword and puts the job first: it must still yield all three scopes, so the widest
    // keyword counts wherever it stands, and the scope between is filled in.
    const Case cases[] = {
        {"empty", L"", L'P'},
        {"page", page, L'P'},
        {"document", page + document, L'D'},
        {"job", page + document + job, L'J'},
        {"job first", job + page, L'J'},
    };
    const TestProvider provider;
    for (const Case& c : cases) {
        CAPTURE(c.name);
        const XmlDocument ticket = MakeTicket(c.elements);
        // This is a success code other than S_OK, so the value is compared as a whole; a mere test
        // for success would let S_OK through.
        CHECK(provider->ValidatePrintTicket(ticket.get()) == 0x40002);
        const std::vector<std::wstring> keywords = TopLevelKeywords(*ticket);
        REQUIRE(!keywords.empty());
        CHECK(keywords.front() == L"PageDevmodeSnapshot");
        // Wider scopes include the narrower ones: 'D' gives "PD", so a job keyword in the result
        // fails the check below.
        const std::wstring scopes = c.widest == L'P' ? L"P" : c.widest == L'D' ? L"PD" : L"PDJ";
        bool seen[3] = {};
        // Starts at 1 because the snapshot at the front was checked already.
        for (size_t i = 1; i < keywords.size(); ++i) {
            CAPTURE(WideToAnsi(keywords[i]));
            CHECK(scopes.find(keywords[i].front()) != std::wstring::npos);
            // The page case hands PageScaling in, and validation must not give it back.
            CHECK(keywords[i] != L"PageScaling");
            // P, D and J become 0, 1 and 2. As scopes is a beginning of "PDJ", index s below means
            // the same scope in both.
            seen[std::wstring(L"PDJ").find(keywords[i].front())] = true;
        }
        for (size_t s = 0; s < scopes.size(); ++s) CHECK(seen[s]);
    }
    // A ticket that needed no change is still answered as resolved, and is then as it was.
    const XmlDocument validated = MakeTicket(page + document + job);
    REQUIRE(provider->ValidatePrintTicket(validated.get()) == 0x40002);
    const std::wstring once = XmlOf(*validated);
    CHECK(provider->ValidatePrintTicket(validated.get()) == 0x40002);
    CHECK(XmlOf(*validated) == once);
}

TEST_CASE("a ticket of pages only leaves the document's and the job's settings of the last conversion") {
    // One provider serves both conversions; a new one for the second would start from the
    // printer's defaults and could show nothing of what is kept.
    const TestProvider provider;
    const SettingsBuffer collated = provider.ToSettings(
        MakeTicket(FeatureXml(L"k:DocumentCollate", L"k:Collated") + ParameterXml(L"k:JobCopiesAllDocuments", L"4")));
    REQUIRE(collated->dmCopies == 4);
    REQUIRE(collated->dmCollate == DMCOLLATE_TRUE);

    // This ticket names the orientation alone, so the 4 copies and the collation can come only
    // from the conversion before.
    const SettingsBuffer turned = provider.ToSettings(MakeTicket(FeatureXml(L"k:PageOrientation", L"k:Landscape")));
    CHECK(turned->dmOrientation == DMORIENT_LANDSCAPE);
    CHECK(turned->dmCopies == 4);
    CHECK(turned->dmCollate == DMCOLLATE_TRUE);
}

TEST_CASE("a ticket is converted on the settings of the provider's printer, not on the record handed in with it") {
    const TestProvider provider;
    SettingsBuffer landscape = LandscapeSettings(provider);
    REQUIRE(landscape->dmOrientation == DMORIENT_LANDSCAPE);
    ULONG size = 0;
    DEVMODEW* output = nullptr;
    // The ticket is empty and asks for nothing, so the orientation of the result shows which
    // record it was built on: landscape would mean the one handed in, portrait the printer's.
    REQUIRE(provider->ConvertPrintTicketToDevMode(MakeTicket().get(), static_cast<ULONG>(landscape.bytes().size()),
                                                  landscape.get(), &size, &output) == S_OK);
    // The output is the caller's to free with CoTaskMemFree. The record is taken over into the
    // buffer first, as it is read after the free.
    const SettingsBuffer converted(*output);
    CoTaskMemFree(output);
    CHECK(converted->dmOrientation == DMORIENT_PORTRAIT);
}

TEST_CASE("a record is written into a ticket in place of all that the ticket held") {
    const TestProvider provider;
    // Three things that must go: an old snapshot, whose "AAAA" is just three zero bytes in base
    // 64, a keyword that the provider does not write, and a private property that it does not
    // know.
    const XmlDocument ticket = MakeTicket(SnapshotXml(L"p:PageDevmodeSnapshot", L"AAAA") +
                                          FeatureXml(L"k:PageScaling", L"k:None") + L"<f:Property name='p:Unknown'/>");
    SettingsBuffer settings = GetDefaultSettings(provider.printer());
    REQUIRE(provider->ConvertDevModeToPrintTicket(static_cast<ULONG>(settings.bytes().size()), settings.get(),
                                                  ticket.get()) == S_OK);
    const std::vector<std::wstring> keywords = TopLevelKeywords(*ticket);
    // A count of exactly 1 shows that the old snapshot was replaced, and not joined by a second
    // one.
    CHECK(std::ranges::count(keywords, L"PageDevmodeSnapshot") == 1);
    CHECK(keywords.front() == L"PageDevmodeSnapshot");
    CHECK(std::ranges::count(keywords, L"PageScaling") == 0);
    CHECK(std::ranges::count(keywords, L"Unknown") == 0);
    CHECK(std::ranges::count(keywords, L"JobCopiesAllDocuments") == 1);
    CHECK(Ticket(*ticket).root().children().front().value().text() != L"AAAA");
}

TEST_CASE("the capabilities are written into the document that the caller hands in") {
    const TestProvider provider;
    const XmlDocument given = CreateXmlDocument();
    REQUIRE(LoadXml(*given, L"<old/>") == S_OK);
    // The pointer goes both in and out. As it is not null on the way in, the provider must fill
    // this very document and hand the same pointer back, with the old root gone.
    IXMLDOMDocument2* capabilities = given.get();
    REQUIRE(provider->GetPrintCapabilities(nullptr, &capabilities) == S_OK);
    CHECK(capabilities == given.get());
    CHECK(XmlElement::RootOf(*given).tag() == L"PrintCapabilities");
    CHECK(XmlOf(*given).find(L"priority=") == std::wstring::npos);
}

TEST_CASE("the class factory and the provider answer only for their own interfaces") {
    const TestPrinter printer(DeviceModel::Colour);
    auto& canUnload = printer.Export<decltype(DllCanUnloadNow)>("DllCanUnloadNow");
    {
        const ComPtr<IClassFactory> factory = GetProviderFactory(printer);
        // Any value but null will do here: only then does the check for null show that the failed
        // call cleared it. The same is done before each later call.
        void* object = &object;
        CHECK(factory->QueryInterface(__uuidof(IPrintTicketProvider), &object) == E_NOINTERFACE);
        CHECK(object == nullptr);
        CHECK(factory->QueryInterface(IID_IUnknown, nullptr) == E_POINTER);
        // AddRef and Release return the new count, so 2 and then 1 show that the smart pointer
        // holds the only reference.
        CHECK(factory->AddRef() == 2);
        CHECK(factory->Release() == 1);
        object = &object;
        CHECK(factory->CreateInstance(nullptr, IID_IClassFactory, &object) == E_NOINTERFACE);
        CHECK(object == nullptr);
        CHECK(factory->CreateInstance(nullptr, IID_IUnknown, nullptr) == E_POINTER);

        ComPtr<IPrintTicketProvider> provider;
        REQUIRE(factory->CreateInstance(nullptr, IID_IUnknown, provider.putVoid()) == S_OK);
        object = &object;
        CHECK(provider->QueryInterface(IID_IClassFactory, &object) == E_NOINTERFACE);
        CHECK(object == nullptr);
        CHECK(provider->QueryInterface(IID_IUnknown, nullptr) == E_POINTER);
        ComPtr<IUnknown> same;
        REQUIRE(provider->QueryInterface(IID_IUnknown, same.putVoid()) == S_OK);
        // Two smart pointers, provider and same, hold the object by now, which makes this the
        // third reference.
        CHECK(provider->AddRef() == 3);
        CHECK(provider->Release() == 2);

        // Two locks and one unlock leave one lock, which must outlast the factory and the provider
        // when the block ends.
        factory->LockServer(TRUE);
        factory->LockServer(TRUE);
        factory->LockServer(FALSE);
    }
    CHECK(canUnload() == S_FALSE);
    // The lock left over is released through a factory fetched anew, so locks are counted for the
    // module and not for one factory object. The temporary factory is gone before the next line
    // asks.
    GetProviderFactory(printer)->LockServer(FALSE);
    CHECK(canUnload() == S_OK);
}

TEST_CASE("a provider that has not yet found its printer refuses every call, and then binds") {
    const TestPrinter printer(DeviceModel::Colour);
    ComPtr<IPrintTicketProvider> provider;
    REQUIRE(GetProviderFactory(printer)->CreateInstance(nullptr, __uuidof(IPrintTicketProvider), provider.putVoid()) ==
            S_OK);
    DWORD options = 1;
    DWORD fields = 0;
    INT count = 0;
    BSTR* namespaces = nullptr;
    // The arguments are all in order, so the missing printer is what makes the call fail.
    CHECK(FAILED(provider->BindPrinter(printer.handle(), 1, &options, &fields, &count, &namespaces)));
    BSTR uri = nullptr;
    CHECK(FAILED(provider->QueryDeviceNamespace(&uri)));
    CHECK(uri == nullptr);
    IXMLDOMDocument2* capabilities = nullptr;
    CHECK(FAILED(provider->GetPrintCapabilities(nullptr, &capabilities)));
    CHECK(capabilities == nullptr);
    SettingsBuffer settings = GetDefaultSettings(printer);
    const auto size = static_cast<ULONG>(settings.bytes().size());
    CHECK(FAILED(provider->ConvertDevModeToPrintTicket(size, settings.get(), MakeTicket().get())));

    // A first call whose counter is missing fails, and still leaves the printer known.
    INT* versions = nullptr;
    CHECK(provider->GetSupportedVersions(printer.handle(), &versions, nullptr) == E_INVALIDARG);
    CHECK(provider->GetSupportedVersions(printer.handle(), &versions, &count) == S_OK);
    CHECK(count == 1);
    CoTaskMemFree(versions);
    // Cleared so that the checks below see what the next call wrote. That call passes no handle,
    // and works because the provider knows its printer by now.
    versions = nullptr;
    count = 0;
    CHECK(provider->GetSupportedVersions(nullptr, &versions, &count) == S_OK);
    REQUIRE(count == 1);
    CHECK(versions[0] == 1);
    CoTaskMemFree(versions);
    CHECK(provider->BindPrinter(printer.handle(), 1, &options, &fields, &count, &namespaces) == S_OK);
    CHECK(options == 0);
    CHECK(count == 1);
    // The caller owns both the strings and the array: first the string by SysFreeString, then the
    // array by CoTaskMemFree.
    SysFreeString(namespaces[0]);
    CoTaskMemFree(static_cast<void*>(namespaces));
}

TEST_CASE("a settings snapshot shorter than the record it says it holds is ignored") {
    const TestProvider provider;
    const std::wstring landscape = SnapshotText(provider, LandscapeSettings(provider));
    const std::wstring portrait = SnapshotText(provider, GetDefaultSettings(provider.printer()));
    struct Case {
        const char* name;
        std::wstring text;
        short orientation;
    };
    // Every 4 characters of base 64 stand for 3 bytes, so 88 characters give 66. In a DEVMODEW the
    // two size fields begin at bytes 68 and 70, beyond that end. Cutting off 8 characters keeps
    // whole groups of 4, so the text still decodes, but to a record shorter than its own sizes
    // say.
    const Case cases[] = {
        {"whole", landscape, DMORIENT_LANDSCAPE},
        // 66 bytes: not even the public fields up to the size of the private part.
        {"shorter than its fields", landscape.substr(0, 88), DMORIENT_PORTRAIT},
        {"cut short", landscape.substr(0, landscape.size() - 8), DMORIENT_PORTRAIT},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        // Every case starts from the printer's portrait defaults.
        REQUIRE(provider.ToSettings(MakeTicket(SnapshotXml(L"p:PageDevmodeSnapshot", portrait)))->dmOrientation ==
                DMORIENT_PORTRAIT);
        // An ignored snapshot leaves the portrait settings of the conversion just before; without
        // that step a landscape left over from the "whole" case would show here.
        CHECK(provider.ToSettings(MakeTicket(SnapshotXml(L"p:PageDevmodeSnapshot", c.text)))->dmOrientation ==
              c.orientation);
    }
}

TEST_CASE("the settings snapshot is the exported record, typed as a string, in one line of base 64") {
    const TestProvider provider;
    const SettingsBuffer settings = GetDefaultSettings(provider.printer());
    const XmlDocument written = provider.ToTicket(settings);
    const XmlElement snapshot = Ticket(*written).root().children().front();
    CHECK(snapshot.tag() == L"ParameterInit");
    CHECK(snapshot.attribute(L"name") == L"p:PageDevmodeSnapshot");
    const XmlElement value = snapshot.value();
    std::wstring type;
    // The prefix of the type attribute is chosen by the writer, so just the part after the colon
    // is compared; the same goes for its value.
    for (const auto& [name, text] : value.attributes()) {
        if (name.ends_with(L":type")) type = text;
    }
    CHECK(type.ends_with(L":string"));
    const std::wstring text = value.text();
    CHECK(text.find_first_of(L"\r\n ") == std::wstring::npos);
    DWORD decoded = 0;
    // With no output buffer, the function only reports how many bytes the text decodes to.
    REQUIRE(CryptStringToBinaryW(text.c_str(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64, nullptr, &decoded,
                                 nullptr, nullptr));
    CHECK(decoded == settings.bytes().size());
}

}  // namespace
}  // namespace velmo
