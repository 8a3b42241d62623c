/*
 * Wraps the MSXML document and its elements, so that the rest of the driver works with standard
 * strings and vectors instead of COM calls. `CreateXmlDocument` makes a document, `LoadXml` fills
 * it and `XmlElement::RootOf` gives the handle from which the others are reached. A handle may be
 * empty: reading from it gives empty text, an empty list or nothing, and a failed COM call mostly
 * looks the same, so callers test the result rather than an error code. Tags and keywords are
 * compared without their prefixes, since a document chooses those itself.
 */
#include "printticket/schema/XmlElement.h"

#include <algorithm>
#include <cerrno>
#include <cwchar>

namespace velmo {
namespace {

/// The text that `get` stores in a `BSTR`; empty when it fails.
template <typename Get>
std::wstring TakeText(Get get) {
    BSTR raw = nullptr;
    const HRESULT result = get(&raw);
    // Takes the string over before the result is looked at, so it is freed on either path. Only
    // S_OK counts as text: MSXML answers S_FALSE when there is none.
    const UniqueBstr owned(raw);
    return result == S_OK ? std::wstring(BstrText(raw)) : std::wstring();
}

std::wstring TextOf(IXMLDOMNode& node) {
    return TakeText([&](BSTR* text) { return node.get_text(text); });
}

std::wstring NameOf(IXMLDOMNode& node) {
    return TakeText([&](BSTR* name) { return node.get_nodeName(name); });
}

/// Calls `read` with the text of the attribute, when the element has it.
template <typename Read>
void ReadAttribute(IXMLDOMElement& element, std::wstring_view name, Read read) {
    VARIANT value{};
    element.getAttribute(MakeBstr(name).get(), &value);
    // A missing attribute comes back as VT_NULL and `read` is not called; an empty one is a
    // string, and `read` gets empty text.
    if (V_VT(&value) != VT_BSTR) return;
    const UniqueBstr owned(V_BSTR(&value));
    read(BstrText(owned.get()));
}

/// The character that a reference by number stands for, `digits` being its number in decimal or, with `hex`, in
/// hexadecimal; nothing unless the digits are all of that base and name a character that XML allows.
std::optional<char32_t> ReferencedCharacter(std::wstring_view digits, bool hex) {
    constexpr uint32_t kLargest = 0x10FFFF;
    if (digits.empty()) return std::nullopt;
    uint32_t code = 0;
    for (const wchar_t digit : digits) {
        uint32_t value = 0;
        if (digit >= L'0' && digit <= L'9') {
            value = digit - L'0';
        } else if (hex && digit >= L'a' && digit <= L'f') {
            value = digit - L'a' + 10;
        } else if (hex && digit >= L'A' && digit <= L'F') {
            value = digit - L'A' + 10;
        } else {
            return std::nullopt;
        }
        code = code * (hex ? 16 : 10) + value;
        // Checked after each digit, not at the end: `code` is then at most 0x10FFFF before the
        // next step, which gives 0x10FFFFF at most and fits. A long row of digits would otherwise
        // wrap round to a number that looks valid.
        if (code > kLargest) return std::nullopt;
    }
    // Leaves out the surrogates 0xD800 to 0xDFFF, 0xFFFE, 0xFFFF and the control characters other
    // than tab, line feed and carriage return. The upper end is already bounded in the loop.
    const bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                         (code >= 0xE000 && code <= 0xFFFD) || code >= 0x10000;
    return allowed ? std::optional<char32_t>(code) : std::nullopt;
}

/// The character that the reference `name`, the text between its "&" and ";", stands for; nothing for a name that no
/// reference has.
std::optional<char32_t> ReferencedCharacter(std::wstring_view name) {
    constexpr std::pair<std::wstring_view, wchar_t> kEntities[] = {
        {L"amp", L'&'}, {L"lt", L'<'}, {L"gt", L'>'}, {L"quot", L'"'}, {L"apos", L'\''}};
    // Has to be tested before the plain "#", which would read the "x" as a decimal digit and fail.
    // "#x41" and "#65" both give "A".
    if (name.starts_with(L"#x")) return ReferencedCharacter(name.substr(2), true);
    if (name.starts_with(L'#')) return ReferencedCharacter(name.substr(1), false);
    const auto entity = std::ranges::find(kEntities, name, &std::pair<std::wstring_view, wchar_t>::first);
    return entity != std::end(kEntities) ? std::optional<char32_t>(entity->second) : std::nullopt;
}

/// Borrows `text`.
VARIANT TextVariant(const UniqueBstr& text) {
    // The variant does not own the string, so it must not be cleared, and `text` must outlive its
    // use. A temporary passed in the argument of a call lives until that call has returned.
    VARIANT variant{};
    V_VT(&variant) = VT_BSTR;
    V_BSTR(&variant) = text.get();
    return variant;
}

/// Calls `visit` for each child element, until it answers false.
template <typename Visit>
void VisitChildren(IXMLDOMElement& parent, Visit visit) {
    ComPtr<IXMLDOMNode> node;
    parent.get_firstChild(node.put());
    while (node) {
        DOMNodeType type = NODE_INVALID;
        node->get_nodeType(&type);
        // Text, comments and other nodes between the elements are skipped.
        if (type == NODE_ELEMENT && !visit(XmlElement(node.Query<IXMLDOMElement>(IID_IXMLDOMElement)))) return;
        ComPtr<IXMLDOMNode> next;
        // The sibling is asked for after the visit, so `visit` must not take the child out of its
        // parent, or the walk would end there.
        node->get_nextSibling(next.put());
        node = std::move(next);
    }
}

}  // namespace

// Goes through the text once, so what a reference yields is not decoded again: "&amp;lt;" becomes
// "&lt;", not "<".
std::wstring DecodeAttributeText(std::wstring_view written) {
    std::wstring text;
    text.reserve(written.size());
    while (!written.empty()) {
        const size_t start = written.find(L'&');
        text.append(written.substr(0, start));
        if (start == std::wstring_view::npos) break;
        written.remove_prefix(start);
        const size_t end = written.find(L';');
        const auto character =
            end == std::wstring_view::npos ? std::nullopt : ReferencedCharacter(written.substr(1, end - 1));
        // An "&" that begins no known reference is kept as it is, and reading goes on right behind
        // it. In "&x&lt;" the name would be "x&lt", which is unknown, so "&" and "x" are copied
        // and "&lt;" is then decoded, giving "&x<".
        if (!character) {
            text += written.front();
            written.remove_prefix(1);
            continue;
        }
        if (*character < 0x10000) {
            text += static_cast<wchar_t>(*character);
        } else {
            // A character beyond 16 bits is written as a surrogate pair. For 0x1F600 the rest is
            // 0xF600, which gives 0xD83D and 0xDE00.
            text += static_cast<wchar_t>(0xD800 + ((*character - 0x10000) >> 10));
            text += static_cast<wchar_t>(0xDC00 + ((*character - 0x10000) & 0x3FF));
        }
        written.remove_prefix(end + 1);
    }
    return text;
}

// When the object cannot be created, the pointer returned is empty, so test it before use. COM
// must be initialised on the calling thread.
XmlDocument CreateXmlDocument() {
    XmlDocument document;
    CoCreateInstance(kDomDocument60, nullptr, CLSCTX_INPROC_SERVER, kDomDocumentInterface, document.putVoid());
    return document;
}

HRESULT LoadXml(IXMLDOMDocument2& document, std::wstring_view xml) {
    const UniqueBstr text = MakeBstr(xml);
    if (!text) return E_OUTOFMEMORY;
    VARIANT_BOOL loaded = VARIANT_FALSE;
    // Makes `loadXML` return after parsing is done, so that the document can be read at once.
    document.put_async(VARIANT_FALSE);
    const HRESULT result = document.loadXML(text.get(), &loaded);
    if (FAILED(result)) return result;
    // Text that is not well-formed gives S_FALSE, which `FAILED` lets through, so the flag is what
    // turns it into an error.
    return loaded == VARIANT_FALSE ? E_FAIL : S_OK;
}

std::wstring XmlOf(IXMLDOMDocument2& document) {
    return TakeText([&](BSTR* xml) { return document.get_xml(xml); });
}

// "psk:Color" gives "Color"; a name without a colon, or with nothing after it, such as "psk:",
// comes back whole. The result is a view of the caller's text.
std::wstring_view SkipNamespacePrefix(std::wstring_view name) {
    const size_t colon = name.find(L':');
    return colon == std::wstring_view::npos || colon + 1 == name.size() ? name : name.substr(colon + 1);
}

std::optional<int32_t> ParseSchemaInteger(std::wstring_view text) {
    const std::wstring terminated(text);
    wchar_t* end = nullptr;
    // `wcstol` sets errno on overflow but does not reset it on success, so an old value would
    // reject a good number.
    errno = 0;
    const long number = std::wcstol(terminated.c_str(), &end, 10);
    // White space may stand on both sides, but no other text: " 12 " gives 12, while "12px" and
    // empty text give nothing. As `long` has 32 bits on Windows, 2147483648 is out of range and
    // gives nothing too.
    if (end == terminated.c_str() || errno != 0 || end[std::wcsspn(end, L" \t\r\n")] != L'\0') return std::nullopt;
    return number;
}

XmlElement XmlElement::RootOf(IXMLDOMDocument2& document) {
    ComPtr<IXMLDOMElement> root;
    document.get_documentElement(root.put());
    return XmlElement(std::move(root));
}

std::wstring XmlElement::tag() const {
    if (!element_) return {};
    // The name without its prefix, which the document keeps apart: asked so, it need not be joined and split again.
    // A prefix that the document does not declare may stay in it.
    std::wstring local = TakeText([&](BSTR* name) { return element_->get_baseName(name); });
    return local.contains(L':') ? std::wstring(SkipNamespacePrefix(local)) : local;
}

// A name without a prefix gives an empty keyword, unlike `SkipNamespacePrefix`, which would return
// the name itself.
std::wstring XmlElement::keyword() const {
    std::wstring keyword;
    if (element_) {
        ReadAttribute(*element_, L"name", [&](std::wstring_view name) {
            const size_t colon = name.find(L':');
            if (colon != std::wstring_view::npos) keyword = name.substr(colon + 1);
        });
    }
    return keyword;
}

std::wstring XmlElement::attribute(std::wstring_view name) const {
    std::wstring text;
    if (element_) ReadAttribute(*element_, name, [&](std::wstring_view value) { text = value; });
    return text;
}

// Names keep their prefixes here, as in "xsi:type".
std::vector<std::pair<std::wstring, std::wstring>> XmlElement::attributes() const {
    std::vector<std::pair<std::wstring, std::wstring>> all;
    ComPtr<IXMLDOMNamedNodeMap> map;
    LONG count = 0;
    if (!element_ || element_->get_attributes(map.put()) != S_OK || FAILED(map->get_length(&count))) return all;
    for (LONG index = 0; index < count; ++index) {
        ComPtr<IXMLDOMNode> node;
        if (map->get_item(index, node.put()) == S_OK) all.emplace_back(NameOf(*node), TextOf(*node));
    }
    return all;
}

// From <a xmlns:p="u"> it reads the name "xmlns:p" and the value "u", and returns the pair p and
// u. Attributes of other names, a plain "xmlns" among them, are stepped over.
std::vector<std::pair<std::wstring, std::wstring>> XmlElement::namespaceDeclarations() const {
    constexpr std::wstring_view kDeclaration = L"xmlns:";
    constexpr std::wstring_view kSpace = L" \t\r\n";
    std::vector<std::pair<std::wstring, std::wstring>> declared;
    // The element without its children, as text: its name, then each attribute as a name, "=" and a quoted value, in
    // which the platform writes no quote of the same kind.
    ComPtr<IXMLDOMNode> alone;
    if (!element_ || element_->cloneNode(VARIANT_FALSE, alone.put()) != S_OK || !alone) return declared;
    const std::wstring xml = TakeText([&](BSTR* text) { return alone->get_xml(text); });
    const std::wstring_view tag(xml);
    size_t at = tag.find_first_of(L" \t\r\n/>");
    for (;;) {
        at = tag.find_first_not_of(kSpace, at);
        if (at == std::wstring_view::npos || tag[at] == L'/' || tag[at] == L'>') break;
        const size_t equals = tag.find(L'=', at);
        const size_t open = tag.find_first_of(L"\"'", equals);
        // Looks for the same kind of quote that opened the value, as the other kind may occur
        // inside it.
        const size_t close = open == std::wstring_view::npos ? open : tag.find(tag[open], open + 1);
        if (close == std::wstring_view::npos) break;
        const std::wstring_view name = tag.substr(at, tag.find_last_not_of(kSpace, equals - 1) + 1 - at);
        if (name.starts_with(kDeclaration)) {
            // The value is still in its written form, where "&" stands as "&amp;"; undecoded, such
            // a URI would not equal the one sought.
            declared.emplace_back(name.substr(kDeclaration.size()),
                                  DecodeAttributeText(tag.substr(open + 1, close - open - 1)));
        }
        at = close + 1;
    }
    return declared;
}

std::wstring XmlElement::text() const {
    return element_ ? TextOf(*element_) : std::wstring();
}

std::optional<int32_t> XmlElement::integer() const {
    return ParseSchemaInteger(text());
}

// Looks at direct children, not deeper ones. An empty tag takes them all.
std::vector<XmlElement> XmlElement::children(std::wstring_view tag) const {
    std::vector<XmlElement> found;
    if (!element_) return found;
    VisitChildren(*element_, [&](XmlElement child) {
        if (tag.empty() || child.tag() == tag) found.push_back(std::move(child));
        return true;
    });
    return found;
}

std::vector<XmlElement> XmlElement::Select(std::wstring_view path) const {
    std::vector<XmlElement> found;
    ComPtr<IXMLDOMNodeList> nodes;
    if (!element_ || element_->selectNodes(MakeBstr(path).get(), nodes.put()) != S_OK) return found;
    for (;;) {
        ComPtr<IXMLDOMNode> node;
        if (nodes->nextNode(node.put()) != S_OK || !node) return found;
        // Nodes of other kinds that the path selects, such as attributes, are dropped;
        // `SelectText` can read those.
        if (auto element = node.Query<IXMLDOMElement>(IID_IXMLDOMElement)) found.emplace_back(std::move(element));
    }
}

// Nothing means that no node was selected, whereas a node without text gives an empty string.
std::optional<std::wstring> XmlElement::SelectText(std::wstring_view path) const {
    ComPtr<IXMLDOMNode> node;
    if (!element_ || element_->selectSingleNode(MakeBstr(path).get(), node.put()) != S_OK || !node) return std::nullopt;
    return TextOf(*node);
}

XmlElement XmlElement::child(std::wstring_view tag, std::wstring_view keyword) const {
    XmlElement found;
    if (!element_) return found;
    VisitChildren(*element_, [&](XmlElement child) {
        if (child.tag() == tag && (keyword.empty() || child.keyword() == keyword)) found = std::move(child);
        // Answering false once something is found ends the walk at the first match.
        return !found;
    });
    return found;
}

// Replaces the whole content of the element, child elements included.
void XmlElement::SetText(std::wstring_view text) const {
    if (element_) element_->put_text(MakeBstr(text).get());
}

void XmlElement::SetAttribute(std::wstring_view name, std::wstring_view value) const {
    if (element_) element_->setAttribute(MakeBstr(name).get(), TextVariant(MakeBstr(value)));
}

void XmlElement::SetAttribute(std::wstring_view qualifiedName, std::wstring_view uri, std::wstring_view value) const {
    // `setAttribute` takes no namespace, so the attribute is created as a node with its URI and
    // then attached. `CreateNode` yields nothing for an empty handle, so the test below also
    // covers `element_`.
    const auto attribute = CreateNode(NODE_ATTRIBUTE, qualifiedName, uri).Query<IXMLDOMAttribute>(IID_IXMLDOMAttribute);
    if (!attribute || FAILED(attribute->put_value(TextVariant(MakeBstr(value))))) return;
    ComPtr<IXMLDOMAttribute> replaced;
    element_->setAttributeNode(attribute.get(), replaced.put());
}

void XmlElement::RemoveAttribute(std::wstring_view name) const {
    if (element_) element_->removeAttribute(MakeBstr(name).get());
}

// The new element becomes the last child. The handle is empty when it could not be created or
// attached.
XmlElement XmlElement::Append(std::wstring_view qualifiedName, std::wstring_view uri) const {
    const ComPtr<IXMLDOMNode> node = CreateNode(NODE_ELEMENT, qualifiedName, uri);
    ComPtr<IXMLDOMNode> appended;
    if (node) element_->appendChild(node.get(), appended.put());
    return XmlElement(appended.Query<IXMLDOMElement>(IID_IXMLDOMElement));
}

// The handle `child` stays usable after the removal, as it holds its own reference.
void XmlElement::RemoveChild(const XmlElement& child) const {
    ComPtr<IXMLDOMNode> removed;
    if (element_ && child) element_->removeChild(child.element_.get(), removed.put());
}

// The node comes from the document that owns this element and belongs to no parent until the
// caller attaches it.
ComPtr<IXMLDOMNode> XmlElement::CreateNode(DOMNodeType type, std::wstring_view qualifiedName,
                                           std::wstring_view uri) const {
    ComPtr<IXMLDOMNode> node;
    ComPtr<IXMLDOMDocument> document;
    if (!element_ || element_->get_ownerDocument(document.put()) != S_OK) return node;
    VARIANT kind{};
    V_VT(&kind) = VT_I4;
    V_I4(&kind) = type;
    document->createNode(kind, MakeBstr(qualifiedName).get(), MakeBstr(uri).get(), node.put());
    return node;
}

}  // namespace velmo
