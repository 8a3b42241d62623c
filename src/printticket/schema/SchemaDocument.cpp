/*
 * Keeps a print ticket or a capabilities document as a DOM root with two indexes over it, and
 * writes to it in the document's own prefixes. The constructor walks the tree once and fills both:
 * a list of the top-level elements, which stays as it was at the start, and a map of features and
 * parameters by keyword, which follows later changes. `Add` enters new elements into the map
 * through `Learn`, `Remove` drops it, and the next lookup gathers it again. `DeclareNamespaces`
 * has to run before a write, as `QualifyName` takes its prefixes from there.
 */
#include "printticket/schema/SchemaDocument.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>

#include "base/Text.h"

namespace velmo {
namespace {

/// In the order of `Namespace`.
constexpr std::wstring_view kUris[] = {
    L"http://www.example.com/ns/printschema/qox/v200",
    L"http://www.w3.org/2001/XMLSchema",
    L"http://www.w3.org/2001/XMLSchema-instance",
    L"http://schemas.microsoft.com/windows/2003/08/printing/printschemakeywords",
    L"http://schemas.microsoft.com/windows/2003/08/printing/printschemaframework",
};

/// In the order of `Constraint`.
constexpr std::wstring_view kConstraintNames[] = {L"None", L"PrintTicketSettings", L"DeviceSettings"};

constexpr std::wstring_view kDeclaration = L"xmlns:";

constexpr std::wstring_view NameOf(Constraint reason) {
    return kConstraintNames[std::to_underlying(reason)];
}

/// An XPath step that selects the children of that tag whose name, after its prefix, is `keyword`.
std::wstring NamedStep(std::wstring_view tag, std::wstring_view keyword) {
    // Every keyword here is one of the driver's own; a quote would end the literal early, so it matches nothing.
    if (keyword.contains(L'\'')) return L"*[false()]";
    // Matching on local-name() spares the query any prefix of its own. For "Property" and
    // "DisplayName" the step is
    // *[local-name()='Property'][substring-after(@name,':')='DisplayName'].
    std::wstring step = L"*[local-name()='";
    step.append(tag).append(L"'][substring-after(@name,':')='").append(keyword).append(L"']");
    return step;
}

/// The tags that `SchemaDocument::named` gathers; other tags are looked up through the document each time.
constexpr std::wstring_view kNamedTags[] = {L"Feature", L"ParameterInit", L"ParameterDef"};

/// The place of the tag among them; none for another.
constexpr std::optional<size_t> NamedTagIndex(std::wstring_view tag) {
    const auto found = std::ranges::find(kNamedTags, tag);
    return found == std::end(kNamedTags) ? std::nullopt : std::optional<size_t>(found - std::begin(kNamedTags));
}

// Tells a missing attribute from an empty one, which `XmlElement::attribute` both reports as empty
// text.
bool HasAttribute(const XmlElement& element, std::wstring_view name) {
    return std::ranges::any_of(element.attributes(), [&](const auto& attribute) { return attribute.first == name; });
}

}  // namespace

std::wstring_view UriOf(Namespace space) {
    return kUris[std::to_underlying(space)];
}

std::optional<TicketScope> ScopeOfKeyword(std::wstring_view keyword) {
    if (keyword.starts_with(L"Job")) return TicketScope::Job;
    if (keyword.starts_with(L"Document")) return TicketScope::Document;
    if (keyword.starts_with(L"Page")) return TicketScope::Page;
    return std::nullopt;
}

// With a root of another tag `root_` stays empty, so the walk finds nothing and lookups come back
// empty. Of several top-level elements with one keyword, `try_emplace` keeps the place of the
// first.
SchemaDocument::SchemaDocument(IXMLDOMDocument2& document, std::wstring_view rootTag) {
    if (XmlElement root = XmlElement::RootOf(document); root.tag() == rootTag) root_ = std::move(root);
    Gather(&topLevel_);
    // The keywords stay where they are: nothing is added to the list after this.
    for (size_t place = 0; place < topLevel_.size(); ++place)
        firstTopLevel_.try_emplace(topLevel_[place].keyword, place);
}

// Answers from the list made at the start, so an element added since is not found here;
// `FindElement` sees the document as it is now.
XmlElement SchemaDocument::Find(std::wstring_view keyword) const {
    const auto found = firstTopLevel_.find(keyword);
    return found == firstTopLevel_.end() ? XmlElement() : topLevel_[found->second].element;
}

// The two go together: the keys of the map are views of the keywords that the list owns.
void SchemaDocument::ForgetTopLevel() {
    topLevel_.clear();
    firstTopLevel_.clear();
}

// A prefix that the root already declares is reused. A default namespace does not count, as
// `namespaceDeclarations` lists prefixed ones alone, and a value such as that of `name` needs a
// prefix to be qualified with.
void SchemaDocument::DeclareNamespaces() {
    const auto declared = root_.namespaceDeclarations();
    // Holds views into `declared`, which therefore stays unchanged until the end.
    std::unordered_set<std::wstring_view> taken;
    for (const auto& declaration : declared) taken.insert(declaration.first);

    int nextNumber = 0;
    for (size_t space = 0; space < kNamespaceCount; ++space) {
        const auto found = std::ranges::find(declared, kUris[space], &std::pair<std::wstring, std::wstring>::second);
        if (found != declared.end()) {
            prefixes_[space] = found->first;
            continue;
        }
        std::wstring prefix;
        // The number runs on across the namespaces, so two new prefixes cannot be the same. With
        // ns0000 taken by the document and two namespaces missing, these get ns0001 and ns0002.
        do prefix = Format(L"ns%04d", nextNumber++);
        while (taken.contains(prefix));
        root_.SetAttribute(std::wstring(kDeclaration) + prefix, kUris[space]);
        prefixes_[space] = std::move(prefix);
    }
}

// With `psk` as the prefix of the keywords, "PageResolution" and "ns0000:PageResolution" both
// become "psk:PageResolution".
std::wstring SchemaDocument::QualifyName(SchemaName name) const {
    const std::wstring& prefix = prefixes_[std::to_underlying(name.space)];
    if (prefix.empty()) return std::wstring(name.local);
    const size_t colon = name.local.find(L':');
    return (prefix + L':').append(colon == std::wstring_view::npos ? name.local : name.local.substr(colon + 1));
}

// Leaves the index alone, so that a caller can set the name first: `Learn` files an element under
// the keyword it has at that moment.
XmlElement SchemaDocument::AddUnnamed(const XmlElement& parent, std::wstring_view tag) const {
    return parent.Append(QualifyName({tag, Namespace::Framework}), UriOf(Namespace::Framework));
}

XmlElement SchemaDocument::Add(const XmlElement& parent, std::wstring_view tag) const {
    XmlElement element = AddUnnamed(parent, tag);
    Learn(tag, element);
    return element;
}

XmlElement SchemaDocument::Add(const XmlElement& parent, std::wstring_view tag, SchemaName name) const {
    XmlElement element = AddUnnamed(parent, tag);
    element.SetAttribute(L"name", QualifyName(name));
    Learn(tag, element);
    return element;
}

// The child may hold features and parameters of its own, at any depth, so the whole index goes
// rather than one entry.
void SchemaDocument::Remove(const XmlElement& parent, const XmlElement& child) const {
    parent.RemoveChild(child);
    ForgetNamedElements();
}

void SchemaDocument::Gather(std::vector<TopLevelElement>* topLevel) const {
    static_assert(std::size(kNamedTags) == kNamedTagCount);
    // Replaces whatever index there was with an empty one, so nothing is listed twice.
    NamedElements& named = named_.emplace();
    struct Pending {
        XmlElement element;
        bool topLevel;
    };
    const auto push = [](std::vector<Pending>& pending, std::vector<XmlElement> children, bool topLevel) {
        // Pushed last to first, since the stack gives back the last one first. For A with children
        // A1 and A2, followed by B, the order of visits is A, A1, A2, B.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            pending.push_back({std::move(*child), topLevel});
        }
    };
    // One walk in document order, without recursion, as a caller's document may be nested deeply. Walking the
    // elements costs a few times less than a search of the document for their tags.
    std::vector<Pending> pending;
    push(pending, root_.children(), true);
    while (!pending.empty()) {
        const Pending next = std::move(pending.back());
        pending.pop_back();
        const std::optional<size_t> tag = NamedTagIndex(next.element.tag());
        // A later gathering passes no list, which leaves the top-level elements as the constructor
        // found them.
        const bool listed = topLevel != nullptr && next.topLevel;
        if (tag || listed) {
            std::wstring keyword = next.element.keyword();
            // Has to come before the next line, which moves the keyword away.
            if (tag) named[*tag][keyword].push_back(next.element);
            if (listed) topLevel->push_back({std::move(keyword), next.element});
        }
        push(pending, next.element.children(), false);
    }
}

const SchemaDocument::NamedElements& SchemaDocument::named() const {
    if (!named_) Gather(nullptr);
    return *named_;
}

// The result refers into the index and dangles once that is dropped, as by `Remove` or by adding a
// second element of a known keyword. Finish with it, or copy it, before such a change.
const std::vector<XmlElement>& SchemaDocument::NamedLike(std::wstring_view tag, std::wstring_view keyword) const {
    static const std::vector<XmlElement> kNone;
    const std::optional<size_t> index = NamedTagIndex(tag);
    if (!index) return kNone;
    const auto& all = named()[*index];
    const auto entry = all.find(keyword);
    return entry == all.end() ? kNone : entry->second;
}

void SchemaDocument::Learn(std::wstring_view tag, const XmlElement& element) const {
    const std::optional<size_t> index = NamedTagIndex(tag);
    // Without an index there is nothing to update, as the next lookup gathers the new element with
    // the rest. The element is empty when appending it failed.
    if (!named_ || !element || !index) return;
    // The one element of its name is the first whatever its place; where there are others, where it stands among
    // them depends on its parent, so everything is gathered afresh when next looked up.
    if (!(*named_)[*index].try_emplace(element.keyword(), std::vector{element}).second) ForgetNamedElements();
}

const std::vector<XmlElement>& SchemaDocument::features(std::wstring_view keyword) const {
    return NamedLike(L"Feature", keyword);
}

const std::vector<XmlElement>& SchemaDocument::parameterInits(std::wstring_view keyword) const {
    return NamedLike(L"ParameterInit", keyword);
}

XmlElement SchemaDocument::AddValue(const XmlElement& parent, std::wstring_view text) const {
    return AddTypedValue(parent, L"string", text);
}

XmlElement SchemaDocument::AddValue(const XmlElement& parent, int32_t number) const {
    return AddTypedValue(parent, L"integer", std::to_wstring(number));
}

XmlElement SchemaDocument::AddScoredProperty(const XmlElement& option, std::wstring_view keyword,
                                             int32_t number) const {
    XmlElement property = Add(option, L"ScoredProperty", {keyword});
    AddValue(property, number);
    return property;
}

void SchemaDocument::SetScoredProperty(const XmlElement& option, std::wstring_view keyword, int32_t number) const {
    if (const XmlElement value = option.scoredProperty(keyword).value()) {
        value.SetInteger(number);
    } else {
        AddScoredProperty(option, keyword, number);
    }
}

// The type goes into both the name and the value of an attribute, each with its own namespace. If
// the prefixes are `xsi` and `xsd`, the number 5 becomes a Value with xsi:type="xsd:integer" and
// the text 5.
XmlElement SchemaDocument::AddTypedValue(const XmlElement& parent, std::wstring_view type,
                                         std::wstring_view text) const {
    XmlElement value = Add(parent, L"Value");
    value.SetAttribute(QualifyName({L"type", Namespace::XmlSchemaInstance}), UriOf(Namespace::XmlSchemaInstance),
                       QualifyName({type, Namespace::XmlSchema}));
    value.SetText(text);
    return value;
}

// Features and parameters come from the index; another tag, such as "Property", costs a search of
// the whole document on each call. The handle returned is a copy, so it outlasts the index.
XmlElement SchemaDocument::FindElement(std::wstring_view tag, std::wstring_view keyword) const {
    if (NamedTagIndex(tag)) {
        const std::vector<XmlElement>& found = NamedLike(tag, keyword);
        return found.empty() ? XmlElement() : found.front();
    }
    const std::vector<XmlElement> found = root_.Select(L"//" + NamedStep(tag, keyword));
    return found.empty() ? XmlElement() : found.front();
}

// Starts from the narrowest scope and can only widen. A keyword that names no scope falls back to
// the one reached so far: PageResolution, then a keyword in Job, then an unknown one give Page,
// Job, Job.
TicketScope Ticket::GetTicketScope() const {
    TicketScope scope = TicketScope::Page;
    for (const TopLevelElement& entry : topLevel())
        scope = std::max(scope, ScopeOfKeyword(entry.keyword).value_or(scope));
    return scope;
}

XmlElement Ticket::option(std::wstring_view feature) const {
    // A Feature without an Option is passed over, so a later one of the same keyword can still
    // supply it.
    for (const XmlElement& element : features(feature)) {
        if (XmlElement found = element.child(L"Option")) return found;
    }
    return {};
}

std::optional<std::wstring> Ticket::GetTicketOption(std::wstring_view feature) const {
    for (const XmlElement& element : features(feature)) {
        for (const XmlElement& option : element.children(L"Option")) {
            if (!HasAttribute(option, L"name")) continue;
            const std::wstring name = option.attribute(L"name");
            // An Option without the attribute is skipped above, but one whose name is present and
            // empty ends the search with no answer.
            if (name.empty()) return std::nullopt;
            return std::wstring(SkipNamespacePrefix(name));
        }
    }
    return std::nullopt;
}

// Works from the list made at the start, so it belongs before the first write: elements added
// later are not in that list and would stay.
void Ticket::ClearTicket() {
    for (const TopLevelElement& entry : topLevel()) root().RemoveChild(entry.element);
    ForgetTopLevel();
    ForgetNamedElements();
    // Comes last, and finds the declarations that the root already had, since only child elements
    // were removed. The constructor of a ticket does not declare anything, so a ticket that is
    // merely read stays unchanged.
    DeclareNamespaces();
}

// An existing Feature is matched by its local name whatever its namespace, and keeps its name as
// written. The namespace given matters for a Feature that is appended.
XmlElement Ticket::SetTicketOption(SchemaName feature, std::optional<SchemaName> option) const {
    XmlElement element = FindElement(L"Feature", feature.local);
    if (!element) element = Add(root(), L"Feature", feature);
    const std::vector<XmlElement> present = element.Select(L".//*[local-name()='Option']");
    const XmlElement chosen = present.empty() ? Add(element, L"Option") : present.front();
    if (option) chosen.SetAttribute(L"name", QualifyName(*option));
    return chosen;
}

XmlElement Capabilities::AddCapabilityOption(const XmlElement& feature, SchemaName option,
                                             std::wstring_view displayName) const {
    XmlElement element = Add(feature, L"Option", option);
    // `Constrain` passes over an option without this mark, so a new one has to carry it from the
    // start.
    element.SetAttribute(L"constrained", QualifyName({NameOf(Constraint::None)}));
    if (!displayName.empty()) AddValue(Add(element, L"Property", {L"DisplayName"}), displayName);
    return element;
}

// None and PrintTicketSettings can be overwritten, by None too, but DeviceSettings holds until
// `Release`. An option marked DeviceSettings keeps it when a conflict in the ticket is reported
// afterwards. A missing or unknown mark is left as it is.
void Capabilities::Constrain(const XmlElement& option, Constraint reason) const {
    const std::wstring mark = option.attribute(L"constrained");
    const std::wstring_view present = SkipNamespacePrefix(mark);
    if (present == NameOf(Constraint::None) || present == NameOf(Constraint::PrintTicketSettings)) {
        option.SetAttribute(L"constrained", QualifyName({NameOf(reason)}));
    }
}

void Capabilities::Release(const XmlElement& option) const {
    option.SetAttribute(L"constrained", QualifyName({NameOf(Constraint::None)}));
}

// Returns handles of its own, which stay usable when the index is dropped.
std::vector<XmlElement> Capabilities::options(std::wstring_view feature) const {
    std::vector<XmlElement> found;
    for (const XmlElement& element : features(feature)) {
        std::ranges::move(element.children(L"Option"), std::back_inserter(found));
    }
    return found;
}

void Capabilities::ConstrainOption(std::wstring_view feature, std::wstring_view option, Constraint reason) const {
    for (const XmlElement& element : features(feature)) {
        for (const XmlElement& found : element.children(L"Option")) {
            // Stops at the first match in document order; a further option of the same name keeps
            // its mark.
            if (found.keyword() == option) return Constrain(found, reason);
        }
    }
}

void Capabilities::ConstrainAllOptions(std::wstring_view feature, Constraint reason) const {
    for (const XmlElement& option : options(feature)) {
        // Passing None to `Constrain` lifts a reason that came from the ticket, yet leaves
        // DeviceSettings in place.
        Constrain(option, option.property(L"IdentityOption") ? Constraint::None : reason);
    }
}

}  // namespace velmo
