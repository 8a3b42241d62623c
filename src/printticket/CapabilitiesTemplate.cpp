/*
 * Loads the capabilities XML kept in the customization source and turns the numeric display names
 * in it into localized text. The two public functions are separate steps: a caller loads the
 * document, wraps it in Capabilities, and then has the names replaced in place. A failure at any
 * stage of loading gives an empty document, so that is all a caller has to test.
 */
#include "printticket/CapabilitiesTemplate.h"

#include "base/Text.h"
#include "core/customization/CustomizationSource.h"
#include "core/datafile/EntryName.h"

namespace velmo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Without an output buffer the call only returns the converted length, which is 0 for an invalid
// sequence. It is 0 for empty text as well, so that is rejected too.
bool IsUtf8(std::string_view text) {
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0) >
           0;
}

void LocalizeDisplayName(const ResourceLoader& resources, const DisplayNameLookup& lookup, const XmlElement& feature,
                         const XmlElement& option) {
    const XmlElement value = (option ? option : feature).property(L"DisplayName").value();
    const std::wstring name = value.text();
    std::wstring_view text;
    if (name.size() > 1 && name.find_first_not_of(L'0') == std::wstring::npos) {
        // "0" is a name; more zeros ask the keyword.
        const StringId id = lookup(SkipNamespacePrefix(feature.attribute(L"name")),
                                   option ? SkipNamespacePrefix(option.attribute(L"name")) : L"");
        if (id != StringId::None) text = resources.Text(id);
    } else {
        text = TextOfEntryName(resources, name);
    }
    // When no text is found the name stays as it was.
    if (!text.empty() && text != name) value.SetText(text);
}

}  // namespace

XmlDocument LoadCapabilitiesTemplate(const DriverContext& context) {
    const auto source = OpenCustomizationSource(context.core());
    if (!source) return {};
    const Bytes stored = source->GetCustomValue(CustomValueId::PrintCapabilities);
    std::string_view xml = FieldText(std::span(reinterpret_cast<const char*>(stored.data()), stored.size()));
    // The mark is itself valid UTF-8, so the check below would let it through into the XML text.
    if (xml.starts_with(kByteOrderMark)) xml.remove_prefix(kByteOrderMark.size());
    if (!IsUtf8(xml)) return {};

    XmlDocument document = CreateXmlDocument();
    if (document && FAILED(LoadXml(*document, MultiByteToWide(xml, CP_UTF8)))) document.reset();
    return document;
}

void LocalizeDisplayNames(const DriverContext& context, const Capabilities& capabilities,
                          const DisplayNameLookup& lookup) {
    const ResourceLoader resources = context.resources();
    for (const XmlElement& element : capabilities.root().children()) {
        // The empty option selects the element's own DisplayName and gives the lookup an empty
        // option name.
        LocalizeDisplayName(resources, lookup, element, {});
        for (const XmlElement& option : element.children(L"Option"))
            LocalizeDisplayName(resources, lookup, element, option);
    }
}

}  // namespace velmo
