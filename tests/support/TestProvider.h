#pragma once

#include <string>
#include <string_view>

#include "base/Com.h"
#include "printticket/schema/SchemaDocument.h"
#include "support/TestPrinter.h"

namespace velmo {

/// The print-ticket provider of the installed DLL, bound to a real printer as the system's host binds it.
class TestProvider {
public:
    explicit TestProvider(DeviceModel model = DeviceModel::Colour);

    const TestPrinter& printer() const { return printer_; }
    IPrintTicketProvider* operator->() const { return provider_.get(); }

    /// Replaces the provider by a new one, which knows nothing of earlier calls.
    void Rebind();
    void Release() { provider_.reset(); }

    XmlDocument ToTicket(SettingsBuffer settings) const;
    SettingsBuffer ToSettings(const XmlDocument& ticket) const;
    XmlDocument GetCapabilities(const XmlDocument& ticket = {}) const;

private:
    ComApartment apartment_;
    TestPrinter printer_;
    SettingsBuffer defaults_;
    ComPtr<IPrintTicketProvider> provider_;
};

/// The class factory of the printer's installed DLL.
ComPtr<IClassFactory> GetProviderFactory(const TestPrinter& printer);

/// A ticket of these elements, in which "f" is the prefix of the framework, "k" of the keywords and "p" the driver's.
XmlDocument MakeTicket(std::wstring_view elements = {});

// Elements for it. Names carry their prefixes.
std::wstring FeatureXml(std::wstring_view name, std::wstring_view option);
std::wstring ParameterXml(std::wstring_view name, std::wstring_view value);
std::wstring PagesPerSheetXml(int count);

/// The element as text, with its attributes in their order but without namespace declarations, and without the
/// white space between elements that the platform's XML writer may add. Element names lose their prefixes.
std::wstring Outline(const XmlElement& element);

}  // namespace velmo
