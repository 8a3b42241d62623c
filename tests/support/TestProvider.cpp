#include "support/TestProvider.h"

#include "support/TestText.h"

namespace velmo {

TestProvider::TestProvider(DeviceModel model) : printer_(model), defaults_(GetDefaultSettings(printer_)) {
    Rebind();
}

void TestProvider::Rebind() {
    REQUIRE(GetProviderFactory(printer_)->CreateInstance(nullptr, __uuidof(IPrintTicketProvider),
                                                         provider_.putVoid()) == S_OK);
    INT* versions = nullptr;
    INT count = 0;
    REQUIRE(provider_->GetSupportedVersions(printer_.handle(), &versions, &count) == S_OK);
    CHECK((count == 1 && versions[0] == 1));
    CoTaskMemFree(versions);
}

XmlDocument TestProvider::ToTicket(SettingsBuffer settings) const {
    XmlDocument ticket = MakeTicket();
    const auto size = static_cast<ULONG>(settings.bytes().size());
    REQUIRE(provider_->ConvertDevModeToPrintTicket(size, settings.get(), ticket.get()) == S_OK);
    return ticket;
}

SettingsBuffer TestProvider::ToSettings(const XmlDocument& ticket) const {
    SettingsBuffer base = defaults_;
    ULONG size = 0;
    DEVMODEW* output = nullptr;
    REQUIRE(provider_->ConvertPrintTicketToDevMode(ticket.get(), static_cast<ULONG>(base.bytes().size()), base.get(),
                                                   &size, &output) == S_OK);
    SettingsBuffer settings(*output);
    CoTaskMemFree(output);
    CHECK(settings.bytes().size() == size);
    return settings;
}

XmlDocument TestProvider::GetCapabilities(const XmlDocument& ticket) const {
    XmlDocument capabilities;
    REQUIRE(provider_->GetPrintCapabilities(ticket.get(), capabilities.put()) == S_OK);
    return capabilities;
}

ComPtr<IClassFactory> GetProviderFactory(const TestPrinter& printer) {
    ComPtr<IClassFactory> factory;
    auto& getClassObject = printer.Export<decltype(DllGetClassObject)>("DllGetClassObject");
    REQUIRE(getClassObject(kPrintTicketProviderClass, IID_IClassFactory, factory.putVoid()) == S_OK);
    return factory;
}

XmlDocument MakeTicket(std::wstring_view elements) {
    std::wstring xml = L"<f:PrintTicket version='1'";
    for (const auto& [prefix, space] : {std::pair(L"f", Namespace::Framework), std::pair(L"k", Namespace::Keywords),
                                        std::pair(L"p", Namespace::Private)}) {
        xml.append(L" xmlns:").append(prefix).append(L"='").append(UriOf(space)).append(L"'");
    }
    XmlDocument ticket = CreateXmlDocument();
    REQUIRE(LoadXml(*ticket, xml.append(L">").append(elements).append(L"</f:PrintTicket>")) == S_OK);
    return ticket;
}

std::wstring FeatureXml(std::wstring_view name, std::wstring_view option) {
    return std::wstring(L"<f:Feature name='")
        .append(name)
        .append(L"'><f:Option name='")
        .append(option)
        .append(L"'/></f:Feature>");
}

std::wstring ParameterXml(std::wstring_view name, std::wstring_view value) {
    return std::wstring(L"<f:ParameterInit name='")
        .append(name)
        .append(L"'><f:Value>")
        .append(value)
        .append(L"</f:Value></f:ParameterInit>");
}

std::wstring PagesPerSheetXml(int count) {
    return L"<f:Feature name='k:DocumentNUp'><f:Option><f:ScoredProperty name='k:PagesPerSheet'><f:Value>" +
           std::to_wstring(count) + L"</f:Value></f:ScoredProperty></f:Option></f:Feature>";
}

std::wstring Outline(const XmlElement& element) {
    std::wstring text = L"<" + element.tag();
    for (const auto& [name, value] : element.attributes()) {
        if (!name.starts_with(L"xmlns")) text += L" " + name + L"=\"" + value + L"\"";
    }
    text += L">";
    const auto children = element.children();
    for (const XmlElement& child : children) text += Outline(child);
    if (children.empty()) text += element.text();
    return text + L"</" + element.tag() + L">";
}

}  // namespace velmo
