/*
 * Checks the life of the provider's module, the binding to a printer, the refusal of bad input,
 * and the ticket classes that the provider's results are read with. Binding comes before
 * conversion, and it is then that the capabilities template is taken in. Tests that install a
 * template of their own therefore do so first, and then rebind the provider or make a new one. The
 * settings of the last conversion stay with the provider from call to call. The tests at the end
 * need no provider: they work on a Ticket or on attribute text directly.
 */
#include "core/customization/CustomValueId.h"
#include "datacompiler/TokenFileWriter.h"
#include "support/DataFiles.h"
#include "support/TestContext.h"
#include "support/TestProvider.h"
#include "support/TestText.h"

namespace velmo {
namespace {

// The module must stay loaded while either an object or a lock is left, so the two are taken away
// one at a time, with the question asked after each.
TEST_CASE("the module can be unloaded once the last object and lock are gone") {
    TestProvider provider;
    auto& canUnload = provider.printer().Export<decltype(DllCanUnloadNow)>("DllCanUnloadNow");
    CHECK(canUnload() == S_FALSE);
    // The lock is taken while the provider still lives; when that is released, the lock is all
    // that holds the module.
    GetProviderFactory(provider.printer())->LockServer(TRUE);
    provider.Release();
    CHECK(canUnload() == S_FALSE);
    GetProviderFactory(provider.printer())->LockServer(FALSE);
    CHECK(canUnload() == S_OK);

    auto& getClassObject = provider.printer().Export<decltype(DllGetClassObject)>("DllGetClassObject");
    void* object = nullptr;
    // A class that exists, but not in this module. The next two calls name the right class and
    // fail on the interface and on the missing output.
    CHECK(getClassObject(kDomDocument60, IID_IClassFactory, &object) == CLASS_E_CLASSNOTAVAILABLE);
    CHECK(getClassObject(kPrintTicketProviderClass, IID_IDispatch, &object) == E_NOINTERFACE);
    CHECK(getClassObject(kPrintTicketProviderClass, IID_IClassFactory, nullptr) == E_POINTER);
    // Failed requests must not leave an object counted, or the module could never be unloaded.
    CHECK(canUnload() == S_OK);
}

/// A provider of the printer's factory, not yet bound.
ComPtr<IPrintTicketProvider> NewProvider(const TestPrinter& printer) {
    ComPtr<IPrintTicketProvider> provider;
    REQUIRE(GetProviderFactory(printer)->CreateInstance(nullptr, __uuidof(IPrintTicketProvider), provider.putVoid()) ==
            S_OK);
    return provider;
}

TEST_CASE("a provider without a printer converts nothing") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto factory = GetProviderFactory(printer);
    ComPtr<IPrintTicketProvider> provider;
    // COM asks an aggregated object for IID_IUnknown first, so the interface is not what is
    // refused here, only the outer object. Any pointer other than null would do as that; the
    // factory is at hand.
    CHECK(factory->CreateInstance(factory.get(), IID_IUnknown, provider.putVoid()) == CLASS_E_NOAGGREGATION);
    REQUIRE(factory->CreateInstance(nullptr, __uuidof(IPrintTicketProvider), provider.putVoid()) == S_OK);

    INT* versions = nullptr;
    INT count = 0;
    // No handle is fine once a printer is known, but this provider has never been given one.
    CHECK(provider->GetSupportedVersions(nullptr, &versions, &count) == E_FAIL);
    CHECK(provider->ValidatePrintTicket(MakeTicket().get()) == E_UNEXPECTED);
}

TEST_CASE("binding tells the private namespace and the fields that tickets cover") {
    const TestProvider provider;
    // Set to 1 so that the 0 checked below must have been written by the call.
    DWORD options = 1;
    DWORD fields = 0;
    INT count = 0;
    BSTR* namespaces = nullptr;
    REQUIRE(provider->BindPrinter(provider.printer().handle(), 1, &options, &fields, &count, &namespaces) == S_OK);
    // The string is taken over before the array that holds its pointer is freed; the array and the
    // string are separate allocations.
    const UniqueBstr uri(namespaces[0]);
    CoTaskMemFree(static_cast<void*>(namespaces));

    CHECK(options == 0);
    // The mask is compared as a whole, so a field too many fails as well as one too few. It
    // follows from the keywords of the template: a smaller template, as in the test of priorities,
    // gives a smaller mask.
    CHECK(fields == 0x2019F0F);
    CHECK(count == 1);
    CHECK(BstrText(uri.get()).ends_with(L"/ns/printschema/qox/v200"));

    BSTR device = nullptr;
    REQUIRE(provider->QueryDeviceNamespace(&device) == S_OK);
    const UniqueBstr deviceUri(device);
    CHECK(BstrText(deviceUri.get()) == BstrText(uri.get()));
}

TEST_CASE("a record that is cut short is refused, and a foreign one leaves the ticket alone") {
    const TestProvider provider;
    SettingsBuffer settings = GetDefaultSettings(provider.printer());
    const auto size = static_cast<ULONG>(settings.bytes().size());
    // PageScaling is never written by the provider, so any rewriting of this ticket would show in
    // its text.
    const XmlDocument ticket = MakeTicket(FeatureXml(L"k:PageScaling", L"k:None"));
    const std::wstring before = XmlOf(*ticket);

    // In a DEVMODEW the size of the private part takes bytes 70 and 71, so 71 bytes end in the
    // middle of it. One byte less than the whole record has all the fields, but not all the data
    // they announce.
    for (const ULONG given : {0UL, 71UL, size - 1}) {
        CHECK(provider->ConvertDevModeToPrintTicket(given, settings.get(), ticket.get()) == E_INVALIDARG);
    }
    // The record is whole this time, but the new document has no root element to write into.
    CHECK(provider->ConvertDevModeToPrintTicket(size, settings.get(), CreateXmlDocument().get()) == E_FAIL);
    // The first byte after the public fields, where the private part begins. With it changed the
    // record no longer passes for this driver's own; the call then succeeds without writing.
    settings.bytes()[sizeof(DEVMODEW)] = std::byte{'X'};
    CHECK(provider->ConvertDevModeToPrintTicket(size, settings.get(), ticket.get()) == S_OK);
    CHECK(XmlOf(*ticket) == before);
}

TEST_CASE("a document that is not a print ticket is refused, and the settings stay as they were") {
    const TestProvider provider;
    SettingsBuffer settings = GetDefaultSettings(provider.printer());
    const auto size = static_cast<ULONG>(settings.bytes().size());
    // The provider keeps the settings of its last conversion, which a refused document must not change.
    const XmlDocument landscape = MakeTicket(FeatureXml(L"k:PageOrientation", L"k:Landscape"));
    const SettingsBuffer before = provider.ToSettings(landscape);
    REQUIRE(before->dmOrientation == DMORIENT_LANDSCAPE);

    const std::wstring framework(UriOf(Namespace::Framework));
    // Two that do not parse, one of another kind, one with the right name in no namespace, and one
    // in the right namespace with the wrong name: a ticket needs both the name and the namespace.
    const std::vector<std::wstring> documents = {L"", L"not XML at all", L"<html><body/></html>",
                                                 L"<PrintTicket version='1'/>",
                                                 L"<f:PrintCapabilities xmlns:f='" + framework + L"' version='1'/>"};
    for (const std::wstring& xml : documents) {
        CAPTURE(WideToAnsi(xml));
        const XmlDocument document = CreateXmlDocument();
        REQUIRE(document);
        // The result is dropped on purpose, as the first two texts cannot be parsed; the document
        // then has no root, and that is the case wanted.
        static_cast<void>(LoadXml(*document, xml));
        CHECK(provider->ValidatePrintTicket(document.get()) == kNotATicket);
        // Neither 0 nor null, so that the checks show that the refused call cleared both. A caller
        // that frees the output after a failure then frees nothing.
        ULONG outputSize = 7;
        DEVMODEW* output = settings.get();
        CHECK(provider->ConvertPrintTicketToDevMode(document.get(), size, settings.get(), &outputSize, &output) ==
              kNotATicket);
        CHECK(outputSize == 0);
        CHECK(output == nullptr);
        IXMLDOMDocument2* capabilities = nullptr;
        CHECK(provider->GetPrintCapabilities(document.get(), &capabilities) == kNotATicket);
        CHECK(capabilities == nullptr);
    }
    // An empty ticket changes nothing, so it brings out the settings that the provider holds. They
    // must equal the landscape record byte for byte; a provider that had gone back to the defaults
    // would give portrait.
    CHECK(provider.ToSettings(MakeTicket()).bytes() == before.bytes());
}

/// Makes the printer's customization file, which lives as long as the result, hold this capabilities template. Its
/// root is given its namespaces.
[[nodiscard]] test::ScratchFile InstallTemplate(const TestPrinter& printer, std::string_view elements) {
    // The text begins with the UTF-8 byte order mark and declares the prefixes psf and psk, which
    // the elements may therefore use without declaring them.
    const std::string capabilities = "\xEF\xBB\xBF<psf:PrintCapabilities version='1' xmlns:psf='" +
                                     WideToMultiByte(UriOf(Namespace::Framework), CP_UTF8) + "' xmlns:psk='" +
                                     WideToMultiByte(UriOf(Namespace::Keywords), CP_UTF8) + "'>" +
                                     std::string(elements) + "</psf:PrintCapabilities>";
    // The printer's data names its customization file; the scratch file below must bear the same
    // name to be found.
    REQUIRE(printer.SetPrinterDataString(L"RenameConfigFile02", L"Priorities.vov"));
    // The context is needed only to learn the driver's directory, where the file has to lie.
    const auto context = MakeTestContext(printer, kPlainRequest);
    return test::ScratchFile(
        L"Priorities.vov",
        datacompiler::TokenFileWriter()
            .Add(CustomValueId::PrintCapabilities, std::as_bytes(std::span(capabilities)), CustomValueKind::Binary)
            .Finish(),
        context->core().GetDriverDirectoryName());
}

// A provider is made for each template and called twice. Where the first call fails, the second
// must succeed, because the binding was made all the same.
TEST_CASE("the provider binds only when the last keyword could ask the device, and a later call finds it made") {
    TestProvider provider;
    const auto versionsOf = [&] {
        const ComPtr<IClassFactory> factory = GetProviderFactory(provider.printer());
        ComPtr<IPrintTicketProvider> fresh;
        REQUIRE(factory->CreateInstance(nullptr, __uuidof(IPrintTicketProvider), fresh.putVoid()) == S_OK);
        std::vector<HRESULT> results;
        for (int call = 0; call < 2; ++call) {
            // Null to begin with, so that freeing it after a failed call does nothing.
            INT* versions = nullptr;
            INT count = 0;
            results.push_back(fresh->GetSupportedVersions(provider.printer().handle(), &versions, &count));
            CoTaskMemFree(versions);
        }
        return results;
    };
    // The largest number of copies has no place to go without its property.
    const std::string copies = "<psf:ParameterDef name='psk:JobCopiesAllDocuments' priority='1'/>";
    const std::string withMaximum =
        "<psf:ParameterDef name='psk:JobCopiesAllDocuments' priority='1'>"
        "<psf:Property name='psf:MaxValue'><psf:Value>1</psf:Value></psf:Property>"
        "</psf:ParameterDef>";
    const std::string orientation =
        "<psf:Feature name='psk:PageOrientation'><psf:Option name='psk:Portrait' "
        "constrained='psk:None'/></psf:Feature>";
    {
        // Copies are the only keyword and so the last one, and without MaxValue the first call
        // fails. Each file lives in its own block, so that it is gone before the next one takes
        // its name.
        const test::ScratchFile file = InstallTemplate(provider.printer(), copies);
        CHECK(versionsOf() == std::vector<HRESULT>{E_FAIL, S_OK});
    }
    {
        const test::ScratchFile file = InstallTemplate(provider.printer(), withMaximum);
        CHECK(versionsOf() == std::vector<HRESULT>{S_OK, S_OK});
    }
    {
        // The copies still lack their maximum, but they have priority 1 and the orientation has
        // none, so the orientation comes last and its success is what counts.
        const test::ScratchFile file = InstallTemplate(provider.printer(), copies + orientation);
        CHECK(versionsOf() == std::vector<HRESULT>{S_OK, S_OK});
    }
}

TEST_CASE("keywords are applied and written in the order of their priorities, and then in the template's") {
    TestProvider provider;
    // A priority is a 32-bit number, so "-1" comes after all others that have one. A name without a prefix is
    // still the keyword's.
    const test::ScratchFile file = InstallTemplate(
        provider.printer(),
        "<psf:Feature name='DocumentNUp'/>"
        "<psf:Feature name='psk:DocumentDuplex' priority='3'><psf:Option name='psk:OneSided' constrained='psk:None'/>"
        "</psf:Feature>"
        "<psf:Feature name='psk:PageOrientation' priority='0'><psf:Option name='psk:Portrait' "
        "constrained='psk:None'/></psf:Feature>"
        "<psf:ParameterDef name='psk:JobCopiesAllDocuments' priority='1'/>"
        "<psf:Feature name='psk:DocumentCollate' priority='-1'><psf:Option name='psk:Collated' "
        "constrained='psk:None'/></psf:Feature>"
        "<psf:Feature name='psk:PageScaling' priority='2'/>"
        // Without a prefix these cannot find their options; they are left out.
        "<psf:Feature name='PageMediaSize'/><psf:Feature name='PageMediaType'/><psf:Feature name='PageInputBin'/>");
    // The provider was bound when it was made, before this template was there; without binding
    // anew it would go on with the old one.
    provider.Rebind();

    std::vector<std::wstring> written;
    const XmlDocument ticket = provider.ToTicket(GetDefaultSettings(provider.printer()));
    for (const XmlElement& element : Ticket(*ticket).root().children()) written.push_back(element.keyword());
    // Copies come first with 1, duplex follows with 3, and collation with "-1", which is
    // 4294967295 as an unsigned number. A priority of 0 counts as none, so the orientation falls
    // in with DocumentNUp behind the others, and there the template's order decides. PageScaling
    // has priority 2 but is not written into tickets.
    CHECK(written == std::vector<std::wstring>{L"PageDevmodeSnapshot", L"JobCopiesAllDocuments", L"DocumentDuplex",
                                               L"DocumentCollate", L"DocumentNUp", L"PageOrientation"});

    // What no keyword stands for is served as it is; no priority is.
    const XmlDocument served = provider.GetCapabilities();
    std::vector<std::wstring> offered;
    for (const XmlElement& element : Capabilities(*served).root().children()) {
        offered.emplace_back(SkipNamespacePrefix(element.attribute(L"name")));
        CHECK(element.attribute(L"priority").empty());
    }
    // The template's own order, untouched by the priorities, and with the three features that
    // tickets leave out.
    CHECK(offered == std::vector<std::wstring>{L"DocumentNUp", L"DocumentDuplex", L"PageOrientation",
                                               L"JobCopiesAllDocuments", L"DocumentCollate", L"PageScaling",
                                               L"PageMediaSize", L"PageMediaType", L"PageInputBin"});

    DWORD options = 0;
    DWORD fields = 0;
    INT count = 0;
    BSTR* namespaces = nullptr;
    REQUIRE(provider->BindPrinter(provider.printer().handle(), 1, &options, &fields, &count, &namespaces) == S_OK);
    SysFreeString(namespaces[0]);
    CoTaskMemFree(static_cast<void*>(namespaces));
    // Only the keywords in use add their fields: 0x1000, 0x1, 0x100 and 0x8000, or 0x9101
    // together. The number-up, the scaling and the three media features without a prefix add
    // nothing.
    CHECK(fields == (DM_DUPLEX | DM_ORIENTATION | DM_COPIES | DM_COLLATE));
}

TEST_CASE("a template that offers nothing fails the first binding, and then serves as it is") {
    // Declared first and so destroyed last, after the provider and the document have been
    // released.
    const ComApartment apartment;
    const TestPrinter printer(DeviceModel::Colour);
    const test::ScratchFile file = InstallTemplate(printer, "");
    const ComPtr<IPrintTicketProvider> provider = NewProvider(printer);
    INT* versions = nullptr;
    INT count = 0;
    CHECK(provider->GetSupportedVersions(printer.handle(), &versions, &count) == E_FAIL);
    // The second call does not repeat the binding's failure: the provider is bound, if to a
    // template without keywords.
    CHECK(provider->GetSupportedVersions(printer.handle(), &versions, &count) == S_OK);
    REQUIRE(count == 1);
    CHECK(versions[0] == 1);
    CoTaskMemFree(versions);

    XmlDocument served;
    // The pointer is null on the way in, so the provider creates the document itself and the
    // caller owns it.
    REQUIRE(provider->GetPrintCapabilities(nullptr, served.put()) == S_OK);
    CHECK(Capabilities(*served).root().children().empty());
}

TEST_CASE("a template that is not UTF-8 is refused") {
    const ComApartment apartment;
    const TestPrinter printer(DeviceModel::Colour);
    // The byte 0xFF occurs nowhere in UTF-8. The markup around it is well formed, so the encoding
    // alone is at fault.
    const test::ScratchFile file =
        InstallTemplate(printer,
                        "<psf:Feature name='psk:PageOrientation'><psf:Property name='psk:DisplayName'>"
                        "<psf:Value>Orientation \xFF</psf:Value></psf:Property></psf:Feature>");
    const ComPtr<IPrintTicketProvider> provider = NewProvider(printer);
    INT* versions = nullptr;
    INT count = 0;
    CHECK(provider->GetSupportedVersions(printer.handle(), &versions, &count) == E_FAIL);
    // The failed call must not announce versions that it did not return.
    CHECK(count == 0);
}

TEST_CASE(
    "without the orientation keyword the punched edge has no name, and neither it nor the printable area is "
    "marked") {
    TestProvider provider;
    // The template offers punched edges and a printable area, but leaves out PageOrientation, on
    // which the naming of the edge and the marking of both depend.
    const test::ScratchFile file = InstallTemplate(
        provider.printer(),
        "<psf:Feature name='psk:DocumentHolePunch'><psf:Option name='psk:None' constrained='psk:None'/>"
        "<psf:Option name='psk:LeftEdge' constrained='psk:None'/><psf:Option name='psk:TopEdge' "
        "constrained='psk:None'/></psf:Feature><psf:Feature name='psk:DocumentHolePunchType'/>"
        "<psf:Feature name='psk:PageMediaSize'/><psf:Property name='psk:PageImageableSize'>"
        "<psf:Property name='psk:ImageableSizeWidth'><psf:Value>1</psf:Value></psf:Property></psf:Property>");
    provider.Rebind();
    // The edge goes into the settings here and is to come out again by way of a new ticket.
    const SettingsBuffer punched = provider.ToSettings(MakeTicket(FeatureXml(L"k:DocumentHolePunch", L"k:LeftEdge")));

    const XmlDocument written = provider.ToTicket(punched);
    const XmlElement option = Ticket(*written).option(L"DocumentHolePunch");
    // The option is still written, but only the prefix and the colon are left of its name.
    CHECK(option.attribute(L"name").ends_with(L":"));
    const Capabilities served(*provider.GetCapabilities());
    for (const XmlElement& edge : served.options(L"DocumentHolePunch")) {
        CAPTURE(edge.keyword());
        // The template's own psk:None must come through for every edge; a mark made by the
        // provider would have replaced it.
        CHECK(edge.attribute(L"constrained") == L"psk:None");
    }
    // The 1 is the template's value, so the provider has not put in the size of a real page.
    CHECK(served.Find(L"PageImageableSize").property(L"ImageableSizeWidth").value().integer() == 1);
}

TEST_CASE("the provider refuses missing arguments") {
    const TestProvider provider;
    const HANDLE printer = provider.printer().handle();
    DWORD options = 0;
    DWORD fields = 0;
    INT count = 0;
    BSTR* namespaces = nullptr;
    // In each call just one argument is missing and the others are in order, so the result can be
    // blamed on that one.
    CHECK(provider->BindPrinter(nullptr, 1, &options, &fields, &count, &namespaces) == E_INVALIDARG);
    CHECK(provider->BindPrinter(printer, 1, nullptr, &fields, &count, &namespaces) == E_INVALIDARG);
    CHECK(provider->BindPrinter(printer, 1, &options, nullptr, &count, &namespaces) == E_INVALIDARG);
    CHECK(provider->BindPrinter(printer, 1, &options, &fields, nullptr, &namespaces) == E_INVALIDARG);
    CHECK(provider->BindPrinter(printer, 1, &options, &fields, &count, nullptr) == E_INVALIDARG);

    SettingsBuffer settings = GetDefaultSettings(provider.printer());
    const auto size = static_cast<ULONG>(settings.bytes().size());
    const XmlDocument ticket = MakeTicket();
    ULONG outputSize = 1;
    DEVMODEW* output = nullptr;
    CHECK(provider->ConvertPrintTicketToDevMode(nullptr, size, settings.get(), &outputSize, &output) == E_INVALIDARG);
    // A record of size 0 is refused just like a missing one.
    CHECK(provider->ConvertPrintTicketToDevMode(ticket.get(), 0, settings.get(), &outputSize, &output) == E_INVALIDARG);
    CHECK(provider->ConvertPrintTicketToDevMode(ticket.get(), size, nullptr, &outputSize, &output) == E_INVALIDARG);
    CHECK(provider->ConvertPrintTicketToDevMode(ticket.get(), size, settings.get(), nullptr, &output) == E_INVALIDARG);
    CHECK(provider->ConvertPrintTicketToDevMode(ticket.get(), size, settings.get(), &outputSize, nullptr) ==
          E_INVALIDARG);
    // Refused arguments leave the outputs untouched, whereas a document that is not a ticket has
    // the size set to 0.
    CHECK(outputSize == 1);
    CHECK(provider->GetSupportedVersions(printer, nullptr, &count) == E_INVALIDARG);
    CHECK(provider->QueryDeviceNamespace(nullptr) == E_INVALIDARG);
    // A null ticket is allowed here, as other tests show, so it is the missing output that is
    // refused. This call and the next answer E_POINTER where the others answer E_INVALIDARG.
    CHECK(provider->GetPrintCapabilities(nullptr, nullptr) == E_POINTER);
    CHECK(provider->ValidatePrintTicket(nullptr) == E_POINTER);
}

TEST_CASE("missing namespaces are declared under prefixes that are free") {
    const ComApartment apartment;
    const XmlDocument document = CreateXmlDocument();
    // The keywords' namespace is declared with a reference to a character, and reused so.
    std::wstring keywords(UriOf(Namespace::Keywords));
    // Turns the first colon of the URI into a character reference. The parser reads the same URI,
    // so a search that compared the written text would miss the declaration and add a second one.
    keywords.replace(keywords.find(L':'), 1, L"&#x3A;");
    // The prefix ns0000 is taken by a foreign namespace, so the numbering of the new ones has to
    // pass over it.
    REQUIRE(LoadXml(*document, L"<f:PrintTicket xmlns:ns0000='urn:other' xmlns:f='" +
                                   std::wstring(UriOf(Namespace::Framework)) + L"' xmlns:k=\"" + keywords +
                                   L"\"><f:Feature name='f:Gone'/></f:PrintTicket>") == S_OK);
    Ticket ticket(*document);
    REQUIRE(ticket.Find(L"Gone"));
    ticket.ClearTicket();
    CHECK_FALSE(ticket.Find(L"Gone"));
    CHECK(ticket.root().children().empty());
    // This one parameter needs all three missing namespaces: the private one for its name, and
    // those of XML Schema and its instances for the type of its value.
    ticket.AddValue(ticket.CreateParameterInit(PrivateName(L"Mine")), 7);

    // Parsing it anew shows that every prefix is declared.
    const XmlDocument reread = CreateXmlDocument();
    // A prefix that was used without being declared would make this load fail.
    REQUIRE(LoadXml(*reread, XmlOf(*document)) == S_OK);
    const XmlElement parameter = Ticket(*reread).Find(L"Mine");
    CHECK(parameter.attribute(L"name") == L"ns0001:Mine");
    // With ns0000 taken, the private namespace got ns0001, the schema ns0002 and its instances
    // ns0003. That there is no ns0004 shows that k was reused for the keywords.
    CHECK(XmlOf(*reread).contains(L"ns0003:type=\"ns0002:integer\">7<"));
    CHECK(ticket.QualifyName({L"JobCopiesAllDocuments"}) == L"k:JobCopiesAllDocuments");
    CHECK_FALSE(XmlOf(*reread).contains(L"ns0004"));

    // Where the first prefix is free, the first missing namespace takes it.
    const XmlDocument plain = CreateXmlDocument();
    REQUIRE(LoadXml(*plain, L"<f:PrintTicket xmlns:f='" + std::wstring(UriOf(Namespace::Framework)) + L"' xmlns:k='" +
                                std::wstring(UriOf(Namespace::Keywords)) + L"'/>") == S_OK);
    Ticket declared(*plain);
    // Called directly this time, without any element being added, so that the order in which
    // prefixes are given out can be seen: private, schema, instance.
    declared.DeclareNamespaces();
    CHECK(declared.QualifyName(PrivateName(L"Mine")) == L"ns0000:Mine");
    CHECK(declared.QualifyName({L"integer", Namespace::XmlSchema}) == L"ns0001:integer");
    CHECK(declared.QualifyName({L"type", Namespace::XmlSchemaInstance}) == L"ns0002:type");
    CHECK(declared.QualifyName({L"Copies"}) == L"k:Copies");
}

// The limits of what XML allows are tried from both sides: D7FF and E000 are replaced, D800 and
// DFFF are not; FFFD is and FFFE is not; 10FFFF is and 110000 is not. What cannot be replaced must
// come through unchanged, character for character, and must not stop the references after it from
// being read.
TEST_CASE("an attribute as it is written stands for its text, with each well-formed reference replaced") {
    // For a surrogate pair 0x10000 is taken off first: 0x1F600 leaves 0xF600, whose upper bits
    // 0x3D give D83D and whose low ten bits 0x200 give DE00. In "&&amp;;" the first ampersand
    // begins no reference and stays, the reference becomes one more, and the last semicolon is
    // plain text, which makes "&&;".
    const struct {
        std::wstring_view written;
        std::wstring_view text;
    } cases[] = {
        {L"urn:plain", L"urn:plain"},
        {L"a&amp;b&lt;c&gt;d&quot;e&apos;f", L"a&b<c>d\"e'f"},
        {L"&#65;&#0066;&#x43;&#x6a;&#x6A;", L"ABCjj"},
        {L"&#9;&#10;&#13;&#32;&#xD7FF;&#xE000;&#xFFFD;", L"\t\n\r \xD7FF\xE000\xFFFD"},
        // Beyond the first 65,536 characters, a surrogate pair.
        {L"&#x1F600;&#128512;&#x10FFFF;", L"\xD83D\xDE00\xD83D\xDE00\xDBFF\xDFFF"},
        // The first of them, and one whose low ten bits are 0.
        {L"&#x10000;&#x1F400;", L"\xD800\xDC00\xD83D\xDC00"},
        // Replaced once: what a reference stands for is text.
        {L"&amp;lt;", L"&lt;"},
        {L"&&amp;;", L"&&;"},
        {L"&amp &lt;", L"&amp <"},
        // Not well formed, or not a character that XML allows: each stays as it is written.
        {L"a&", L"a&"},
        {L"&amp", L"&amp"},
        {L"&#;", L"&#;"},
        {L"&#x;", L"&#x;"},
        {L"&#X41;", L"&#X41;"},
        {L"&# 65;", L"&# 65;"},
        {L"&#+65;", L"&#+65;"},
        {L"&#-65;", L"&#-65;"},
        {L"&#x0x41;", L"&#x0x41;"},
        {L"&#65a;", L"&#65a;"},
        {L"&#0;", L"&#0;"},
        {L"&#1;", L"&#1;"},
        {L"&#x1F;", L"&#x1F;"},
        {L"&#xD800;", L"&#xD800;"},
        {L"&#xDFFF;", L"&#xDFFF;"},
        {L"&#xFFFE;", L"&#xFFFE;"},
        {L"&#x110000;", L"&#x110000;"},
        {L"&#99999999999;", L"&#99999999999;"},
        {L"&nbsp;", L"&nbsp;"},
        {L"&AMP;", L"&AMP;"},
    };
    for (const auto& [written, text] : cases) {
        CAPTURE(std::wstring(written));
        CHECK(DecodeAttributeText(written) == text);
    }

    // As the platform writes a declaration, its URI is the one that the ticket gives.
    const ComApartment apartment;
    const XmlDocument document = CreateXmlDocument();
    // One declaration uses named references and the other numbers, among them one beyond 16 bits,
    // so that both ways of writing pass through the parser and back.
    REQUIRE(LoadXml(*document, L"<r xmlns:a='u&amp;v&lt;w&quot;x&apos;y' xmlns:b=\"&#x1F600;&#233;\"/>") == S_OK);
    const auto declared = XmlElement::RootOf(*document).namespaceDeclarations();
    CHECK(declared ==
          std::vector<std::pair<std::wstring, std::wstring>>{{L"a", L"u&v<w\"x'y"}, {L"b", L"\xD83D\xDE00\xE9"}});
}

TEST_CASE("an option is selected in the feature's first element, wherever it is, or in one that is appended") {
    const ComApartment apartment;
    // The feature lies inside a private element, not directly under the root, and has a property,
    // a scored option and a second option, all of which must survive the change.
    const XmlDocument document = MakeTicket(
        L"<p:Extra><f:Feature name='k:DocumentDuplex'><f:Property name='k:Kept'/><f:Option name='k:OneSided'>"
        L"<f:ScoredProperty name='k:Score'/></f:Option><f:Option name='k:Other'/></f:Feature></p:Extra>");
    Ticket ticket(*document);
    // Before the namespaces are declared the ticket knows no prefix for the keywords, and gives
    // the bare name.
    CHECK(ticket.QualifyName({L"DocumentDuplex"}) == L"DocumentDuplex");
    ticket.DeclareNamespaces();
    CHECK(ticket.QualifyName({L"DocumentDuplex"}) == L"k:DocumentDuplex");
    // The prefix that the name came with is replaced by the one this ticket uses for the
    // namespace.
    CHECK(ticket.QualifyName({L"q:Cassette1", Namespace::Private}) == L"p:Cassette1");
    CHECK(ticket.GetTicketOption(L"DocumentDuplex") == L"OneSided");
    // The first option is renamed where it stands, and so keeps its ScoredProperty. The ticket has
    // no DocumentCollate, so the next line has to append a feature with an option at the end of
    // the root.
    ticket.SetTicketOption({L"DocumentDuplex"}, SchemaName{L"TwoSidedLongEdge"});
    ticket.SetTicketOption({L"DocumentCollate"}, SchemaName{L"Collated"});

    std::vector<std::wstring> outlines;
    for (const XmlElement& element : ticket.root().children()) outlines.push_back(Outline(element));
    CHECK(outlines == std::vector<std::wstring>{
                          L"<Extra><Feature name=\"k:DocumentDuplex\"><Property name=\"k:Kept\"></Property>"
                          L"<Option name=\"k:TwoSidedLongEdge\"><ScoredProperty name=\"k:Score\">"
                          L"</ScoredProperty></Option><Option name=\"k:Other\"></Option></Feature></Extra>",
                          L"<Feature name=\"k:DocumentCollate\"><Option name=\"k:Collated\"></Option></Feature>"});
    CHECK(ticket.GetTicketOption(L"DocumentDuplex") == L"TwoSidedLongEdge");
}

// Looks features up before and after each change, so that an answer found earlier cannot outlive a
// change that makes it wrong.
TEST_CASE("a feature is found where the ticket's changes have put it") {
    const ComApartment apartment;
    const XmlDocument document =
        MakeTicket(L"<p:Extra/>" + FeatureXml(L"k:JobDuplex", L"k:Late") + ParameterXml(L"k:JobCopies", L"2"));
    Ticket ticket(*document);
    ticket.DeclareNamespaces();
    // The lookup comes before the additions on purpose: it is its answer that they must overturn.
    REQUIRE(ticket.GetTicketOption(L"JobDuplex") == L"Late");

    // A second element of the name that comes before the first in the document takes its place.
    const XmlElement extra = ticket.root().children().front();
    // Extra stands before the first JobDuplex, so a feature added inside it comes earlier in the
    // document, although it was made later.
    ticket.AddValue(ticket.Add(ticket.Add(extra, L"Feature", {L"JobDuplex"}), L"Option", {L"Early"}), 1);
    CHECK(ticket.GetTicketOption(L"JobDuplex") == L"Early");
    // One that comes after it does not.
    ticket.Add(ticket.Add(ticket.root(), L"Feature", {L"JobDuplex"}), L"Option", {L"Last"});
    CHECK(ticket.GetTicketOption(L"JobDuplex") == L"Early");
    // The only one of its name is found wherever it goes.
    ticket.SetTicketOption({L"JobCollate"}, SchemaName{L"Collated"});
    CHECK(ticket.GetTicketOption(L"JobCollate") == L"Collated");
    // A parameter of a similar name goes in ahead of JobCopies; the lookup must tell the two apart
    // by the full name and still find the value 2 in the later one.
    ticket.Add(ticket.Add(extra, L"ParameterInit", {L"JobCopyCount"}), L"Value");
    CHECK(ticket.FindElement(L"ParameterInit", L"JobCopyCount"));
    CHECK(ticket.FindElement(L"ParameterInit", L"JobCopies").value().integer() == 2);

    // Found just before, the parameter must not be found again once it has been removed from its
    // parent.
    ticket.Remove(ticket.root(), ticket.FindElement(L"ParameterInit", L"JobCopies"));
    CHECK_FALSE(ticket.FindElement(L"ParameterInit", L"JobCopies"));

    const XmlDocument other = MakeTicket(FeatureXml(L"k:JobDuplex", L"k:Late"));
    Ticket cleared(*other);
    // Finds the feature once before the ticket is cleared; without this the last check would not
    // show that an earlier find is forgotten.
    REQUIRE(cleared.option(L"JobDuplex"));
    cleared.ClearTicket();
    CHECK_FALSE(cleared.option(L"JobDuplex"));
}

}  // namespace
}  // namespace velmo
