/*
 * Compiles a driver-data source by walking its tree from the top, each element ahead of its
 * children. WriteElement finds the rule for an element in its parent, writes the token, the
 * attributes and any count that the source left out, and WriteChildren goes on below it. A Sheet
 * is replaced by the Geometry it stands for before the lookup, so the same rules check it. Fail
 * throws at the first mistake, and the code after it relies on that.
 */
#include <algorithm>
#include <utility>

#include "core/datafile/Dots.h"
#include "core/datafile/DriverDataValues.h"
#include "datacompiler/Compiler.h"
#include "datacompiler/DriverDataSchema.h"
#include "datacompiler/TokenFileWriter.h"

namespace velmo::datacompiler {
namespace {

/// The driver takes any language that it does not know to mean the user's; this is how a source says so on purpose.
constexpr std::string_view kUserLanguage = "UserLocale";

/// `Sheet width= length= margin=`, all in 0.1 mm, is short for the geometry of a paper with four equal margins.
SourceNode ExpandSheet(const SourceNode& sheet) {
    // Only the three numbers are carried over, so a further attribute or a child would be lost
    // silently.
    if (sheet.attributes.size() != 3 || !sheet.children.empty()) sheet.Fail("Sheet takes width, length and margin");
    const int32_t width = sheet.number("width");
    const int32_t length = sheet.number("length");
    const int32_t margin = sheet.number("margin");
    // Half the shorter side is the limit: a sheet of 2100 by 2970 takes margins up to 1049. This
    // also refuses a width or length of zero or less, as the half is then at most 0.
    if (margin < 0 || margin >= std::min(width, length) / 2) sheet.Fail("the margins leave nothing to print on");

    const auto pair = [&](const char* name, int32_t across, int32_t along) {
        return SourceNode{name, sheet.place, {{"width", std::to_string(across)}, {"length", std::to_string(along)}}};
    };
    const auto quad = [&](const char* name, int32_t value) {
        const std::string text = std::to_string(value);
        return SourceNode{name, sheet.place, {{"left", text}, {"top", text}, {"right", text}, {"bottom", text}}};
    };
    // The margin is converted once and then subtracted, so the printable dots and both margins add
    // up to exactly the converted paper size. Converting the printable size by itself could be a
    // dot off.
    const int32_t marginDots = TenthsMmToDots(margin);
    return {.name = "Geometry",
            .place = sheet.place,
            .children = {
                pair("PrintableDots", TenthsMmToDots(width) - 2 * marginDots, TenthsMmToDots(length) - 2 * marginDots),
                quad("MarginDots", marginDots),
                pair("Size", width, length),
                pair("Printable", width - 2 * margin, length - 2 * margin),
                quad("Margins", margin),
            }};
}

/// Entries may stand one level further down, as folds do.
size_t CountEntries(const SourceNode& node, std::string_view entry) {
    size_t count = 0;
    // A match counts as one and is not searched further; anything else is searched to its full
    // depth. A Folding that holds Folds with three Fold entries gives 3.
    for (const SourceNode& child : node.children) count += child.name == entry ? 1 : CountEntries(child, entry);
    return count;
}

void CheckValue(const SourceNode& node, const AttributeRule& rule, const std::string& text) {
    switch (rule.form) {
    case ValueForm::Text:
        if (text.size() > rule.maxLength) node.Fail("the text is longer than " + std::to_string(rule.maxLength));
        break;
    case ValueForm::Number: node.number(rule.name); break;
    case ValueForm::Count:
        // More may be announced than are there, but not fewer: with three entries, 3 and 5 pass
        // and 2 fails. `cmp_less` keeps a negative count below 0 entries, where a plain comparison
        // with an unsigned number might not.
        if (std::cmp_less(node.number(rule.name), CountEntries(node, rule.counted))) {
            node.Fail("there are more entries than " + std::string(rule.name) + " says");
        }
        break;
    case ValueForm::Keyword:
        if (node.name == "Language" && text == kUserLanguage) break;
        if (LookupKeyword(rule.keywords, text) == kUnknownKeyword) node.Fail("unknown keyword " + text);
        break;
    }
}

void WriteAttributes(TokenFileWriter& writer, const SourceNode& node, const ElementRule& element) {
    for (const SourceAttribute& attribute : node.attributes) {
        const auto rule = std::ranges::find(element.attributes, attribute.name, &AttributeRule::name);
        if (rule == element.attributes.end()) node.Fail(node.name + " has no attribute " + attribute.name);
        CheckValue(node, *rule, attribute.value);
        // Numbers and keywords were parsed only to check them; the file gets the text just as the
        // source has it.
        writer.Add(std::to_underlying(rule->token), attribute.value);
    }
}

/// A count empties its list, so an element without entries gets none: it may be amending an earlier one.
void WriteImpliedCounts(TokenFileWriter& writer, const SourceNode& node, const ElementRule& element) {
    for (const AttributeRule& rule : element.attributes) {
        // A count that was given is already written by WriteAttributes and must not follow a
        // second time.
        if (rule.form != ValueForm::Count || node.find(rule.name)) continue;
        if (const size_t count = CountEntries(node, rule.counted)) {
            writer.Add(std::to_underlying(rule.token), std::to_string(count));
        }
    }
}

// Needed ahead of WriteElement, as the two call each other once for each level of the tree.
void WriteChildren(TokenFileWriter& writer, const SourceNode& parent);

void WriteElement(TokenFileWriter& writer, const SourceNode& node, const std::string& parent) {
    const ElementRule* element = FindElementRule(node.name, parent);
    if (!element) node.Fail(node.name + " cannot stand " + (parent.empty() ? "at the top level" : "in " + parent));
    writer.Add(std::to_underlying(element->token));
    WriteAttributes(writer, node, *element);
    WriteImpliedCounts(writer, node, *element);
    WriteChildren(writer, node);
}

void WriteChildren(TokenFileWriter& writer, const SourceNode& parent) {
    for (const SourceNode& child : parent.children) {
        if (child.name == "Sheet") {
            WriteElement(writer, ExpandSheet(child), parent.name);
        } else {
            WriteElement(writer, child, parent.name);
        }
    }
    // Written even when there are no children, so every element is closed by exactly one end
    // token, and the outermost call closes the file's top level in the same way.
    writer.Add(kEndToken);
}

}  // namespace

Bytes CompileDriverData(std::string_view source, std::string_view fileName) {
    TokenFileWriter writer;
    WriteChildren(writer, ParseSource(source, fileName));
    return writer.Finish();
}

}  // namespace velmo::datacompiler
