#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "printticket/schema/XmlElement.h"

namespace velmo {

/// The namespaces that the driver writes in, in the order in which missing ones are declared.
enum class Namespace { Private, XmlSchema, XmlSchemaInstance, Keywords, Framework };

std::wstring_view UriOf(Namespace space);

/// The name of a feature, an option, a property or a parameter.
struct SchemaName {
    std::wstring_view local;
    Namespace space = Namespace::Keywords;
};

/// A name in the driver's own namespace.
constexpr SchemaName PrivateName(std::wstring_view local) {
    return {local, Namespace::Private};
}

/// How much of a job a ticket is about. A wider scope takes in the narrower ones.
enum class TicketScope { Page = 0, Document = 1, Job = 2 };

/// The scope that a keyword's first word names; nothing for any other.
std::optional<TicketScope> ScopeOfKeyword(std::wstring_view keyword);

/// Why an option of the capabilities cannot be chosen.
enum class Constraint { None, PrintTicketSettings, DeviceSettings };

/// What tickets and capabilities have in common: top-level elements found by keyword, and the document's own prefixes.
class SchemaDocument {
public:
    /// False when the document's root is not what its kind requires. It is then empty, and stays so.
    explicit operator bool() const { return static_cast<bool>(root_); }
    const XmlElement& root() const { return root_; }

    /// The first top-level element of that keyword, among those that were there at the start.
    XmlElement Find(std::wstring_view keyword) const;

    /// The first element of that tag, such as "Feature", and keyword anywhere in the document, as it is now.
    XmlElement FindElement(std::wstring_view tag, std::wstring_view keyword) const;

    /// Removes a child of `parent`, such as a feature that the device does not have.
    void Remove(const XmlElement& parent, const XmlElement& child) const;

    /// Learns the prefixes of the root and declares the missing ones there. To be called before anything is written.
    void DeclareNamespaces();

    /// The name with the document's prefix of its namespace, in place of any prefix it has. Unchanged before the
    /// prefixes are known.
    std::wstring QualifyName(SchemaName name) const;

    // Each appends an element of the framework to `parent` and returns it.

    XmlElement Add(const XmlElement& parent, std::wstring_view tag) const;
    XmlElement Add(const XmlElement& parent, std::wstring_view tag, SchemaName name) const;
    XmlElement AddValue(const XmlElement& parent, std::wstring_view text) const;
    XmlElement AddValue(const XmlElement& parent, int32_t number) const;
    XmlElement AddScoredProperty(const XmlElement& option, std::wstring_view keyword, int32_t number) const;

    /// Gives the option's scored property of that keyword the number, and appends the property when it has none.
    void SetScoredProperty(const XmlElement& option, std::wstring_view keyword, int32_t number) const;

protected:
    struct TopLevelElement {
        std::wstring keyword;
        XmlElement element;
    };

    SchemaDocument(IXMLDOMDocument2& document, std::wstring_view rootTag);
    SchemaDocument(const SchemaDocument&) = delete;
    SchemaDocument& operator=(const SchemaDocument&) = delete;

    /// Every Feature of that keyword, wherever it is, in document order.
    const std::vector<XmlElement>& features(std::wstring_view keyword) const;
    /// Every ParameterInit of that keyword, wherever it is, in document order.
    const std::vector<XmlElement>& parameterInits(std::wstring_view keyword) const;

    /// To be called after a change to the document that did not go through `Add`.
    void ForgetNamedElements() const { named_.reset(); }

    /// The top-level elements as they were at the start, in document order.
    const std::vector<TopLevelElement>& topLevel() const { return topLevel_; }
    /// Forgets them, once they are removed from the document.
    void ForgetTopLevel();

private:
    /// Finds texts by a view of them.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>{}(text); }
    };
    /// The tags that are gathered: Feature, ParameterInit and ParameterDef.
    static constexpr size_t kNamedTagCount = 3;
    /// For each of those tags, the elements of each keyword, in document order.
    using NamedElements =
        std::array<std::unordered_map<std::wstring, std::vector<XmlElement>, TextHash, std::equal_to<>>,
                   kNamedTagCount>;

    XmlElement AddTypedValue(const XmlElement& parent, std::wstring_view type, std::wstring_view text) const;
    XmlElement AddUnnamed(const XmlElement& parent, std::wstring_view tag) const;

    /// The features and parameters of the whole document, gathered by one pass the first time one is looked up, and
    /// kept while every change goes through `Add` and `Remove`: a lookup for each keyword through the whole document,
    /// or through a list of the names gathered, would make the cost of a ticket grow with the square of its size.
    const NamedElements& named() const;
    /// Gathers the named elements, and into `topLevel` the top-level ones too, as the constructor does.
    void Gather(std::vector<TopLevelElement>* topLevel) const;
    /// The elements of that tag and keyword; none when the document has none.
    const std::vector<XmlElement>& NamedLike(std::wstring_view tag, std::wstring_view keyword) const;
    void Learn(std::wstring_view tag, const XmlElement& element) const;

    static constexpr size_t kNamespaceCount = 5;

    XmlElement root_;
    std::array<std::wstring, kNamespaceCount> prefixes_;
    std::vector<TopLevelElement> topLevel_;
    /// The place in `topLevel_` of the first element of each keyword.
    std::unordered_map<std::wstring_view, size_t> firstTopLevel_;
    mutable std::optional<NamedElements> named_;
};

/// A caller's print ticket.
class Ticket : public SchemaDocument {
public:
    explicit Ticket(IXMLDOMDocument2& document) : SchemaDocument(document, L"PrintTicket") {}

    /// The widest scope that one of its keywords has.
    TicketScope GetTicketScope() const;

    /// The selected option of a feature: the first Option of a Feature of that keyword anywhere in the ticket; none
    /// when the ticket selects none.
    XmlElement option(std::wstring_view feature) const;

    /// The name without its prefix of the first such Option that has a name; nothing when none has.
    std::optional<std::wstring> GetTicketOption(std::wstring_view feature) const;

    /// Every parameter of that keyword anywhere in the ticket, in document order.
    const std::vector<XmlElement>& parameters(std::wstring_view keyword) const { return parameterInits(keyword); }

    /// Removes all that the ticket says, and makes it ready to be written.
    void ClearTicket();

    /// Selects an option of a feature, which it returns: the first Option of the feature's first Feature element gets
    /// that name, and what is missing of the two is appended. Without a name the Option keeps the one it has.
    XmlElement SetTicketOption(SchemaName feature, std::optional<SchemaName> option) const;

    /// Appends a parameter, to which `AddValue` then gives its value.
    XmlElement CreateParameterInit(SchemaName parameter) const { return Add(root(), L"ParameterInit", parameter); }
};

/// The capabilities template, or an answer that is made from it.
class Capabilities : public SchemaDocument {
public:
    explicit Capabilities(IXMLDOMDocument2& document) : SchemaDocument(document, L"PrintCapabilities") {
        DeclareNamespaces();
    }

    /// The Options of every Feature of that keyword, wherever it is.
    std::vector<XmlElement> options(std::wstring_view feature) const;

    /// Appends an option that can be chosen, and returns it.
    XmlElement AddCapabilityOption(const XmlElement& feature, SchemaName option, std::wstring_view displayName) const;

    /// Gives the option this reason, unless it has one that no ticket can lift.
    void Constrain(const XmlElement& option, Constraint reason) const;
    void ConstrainOption(std::wstring_view feature, std::wstring_view option, Constraint reason) const;

    /// Frees the option, whatever reason it had.
    void Release(const XmlElement& option) const;

    /// The same for each option but the one that switches the feature off, which stays free.
    void ConstrainAllOptions(std::wstring_view feature, Constraint reason) const;
};

}  // namespace velmo
