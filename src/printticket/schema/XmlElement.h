#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Com.h"
#include "base/PrintTicketInterface.h"

namespace velmo {

using XmlDocument = ComPtr<IXMLDOMDocument2>;

/// A new, empty MSXML 6 document; none when COM cannot make one.
XmlDocument CreateXmlDocument();

/// Replaces the document's content. Fails when `xml` is not well-formed.
HRESULT LoadXml(IXMLDOMDocument2& document, std::wstring_view xml);

/// The document as text.
std::wstring XmlOf(IXMLDOMDocument2& document);

/// An attribute's value as the platform writes it, with its references to entities and characters replaced by what
/// they stand for. A reference that is not well formed stays as it is.
std::wstring DecodeAttributeText(std::wstring_view written);

/// What follows the first colon; the whole name when nothing does.
std::wstring_view SkipNamespacePrefix(std::wstring_view name);

/// An element of a Print Schema document, or none. None has no text, attributes or children, and ignores changes, so
/// a path can be followed to its end before it is tested. Names are compared without their prefixes.
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(ComPtr<IXMLDOMElement> element) : element_(std::move(element)) {}

    static XmlElement RootOf(IXMLDOMDocument2& document);

    explicit operator bool() const { return static_cast<bool>(element_); }

    /// The element's own name, such as "Feature".
    std::wstring tag() const;

    /// What follows the prefix in its "name" attribute; empty when that has no prefix.
    std::wstring keyword() const;

    /// Empty when there is none.
    std::wstring attribute(std::wstring_view name) const;

    /// The names and values of all attributes, namespace declarations included.
    std::vector<std::pair<std::wstring, std::wstring>> attributes() const;

    /// The prefixes that the element itself declares and their URIs, in their order, read in one pass however many
    /// there are: the platform's list of attributes walks from its start for each one asked for.
    std::vector<std::pair<std::wstring, std::wstring>> namespaceDeclarations() const;

    std::wstring text() const;

    /// The text as a decimal number; nothing when it is not one, or too large.
    std::optional<int32_t> integer() const;

    /// The child elements, or those of one tag.
    std::vector<XmlElement> children(std::wstring_view tag = {}) const;

    /// The elements that an XPath selects from here, in document order; a path that starts with "//" looks through
    /// the whole document. None when the path is not valid.
    std::vector<XmlElement> Select(std::wstring_view path) const;

    /// The text of the first node, of any kind, that an XPath selects; nothing when it selects none.
    std::optional<std::wstring> SelectText(std::wstring_view path) const;

    /// The first child of that tag and, if one is given, that keyword.
    XmlElement child(std::wstring_view tag, std::wstring_view keyword = {}) const;

    XmlElement property(std::wstring_view keyword) const { return child(L"Property", keyword); }
    XmlElement scoredProperty(std::wstring_view keyword) const { return child(L"ScoredProperty", keyword); }
    XmlElement value() const { return child(L"Value"); }

    void SetText(std::wstring_view text) const;
    void SetInteger(int32_t number) const { SetText(std::to_wstring(number)); }
    void SetAttribute(std::wstring_view name, std::wstring_view value) const;
    void SetAttribute(std::wstring_view qualifiedName, std::wstring_view uri, std::wstring_view value) const;
    void RemoveAttribute(std::wstring_view name) const;

    /// Appends a new element; none when that fails.
    XmlElement Append(std::wstring_view qualifiedName, std::wstring_view uri) const;
    void RemoveChild(const XmlElement& child) const;

private:
    ComPtr<IXMLDOMNode> CreateNode(DOMNodeType type, std::wstring_view qualifiedName, std::wstring_view uri) const;

    ComPtr<IXMLDOMElement> element_;
};

/// A decimal number with an optional sign; nothing for any other text, or a number that is too large.
std::optional<int32_t> ParseSchemaInteger(std::wstring_view text);

}  // namespace velmo
