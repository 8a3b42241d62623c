#include "datacompiler/SourceTree.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace velmo::datacompiler {
namespace {

class Parser {
public:
    Parser(std::string_view text, std::string_view fileName) : rest_(text), fileName_(fileName) {}

    SourceNode ParseFile() {
        SourceNode root{.place = place()};
        root.children = ParseStatements();
        if (!rest_.empty()) Fail("'}' closes nothing");
        return root;
    }

private:
    /// Up to a closing brace or the end of the text.
    std::vector<SourceNode> ParseStatements() {
        std::vector<SourceNode> nodes;
        for (SkipSeparators(); !rest_.empty() && !rest_.starts_with('}'); SkipSeparators()) {
            SourceNode node{.name = TakeWord(), .place = place()};
            if (node.name == "define") {
                ParseDefinition(node);
            } else if (node.name == "use") {
                const auto& definition = FindDefinition(TakeWord());
                nodes.insert(nodes.end(), definition.begin(), definition.end());
            } else {
                ParseAttributes(node);
                if (Accept('{')) node.children = ParseBlock(node);
                nodes.push_back(std::move(node));
            }
        }
        return nodes;
    }

    std::vector<SourceNode> ParseBlock(const SourceNode& owner) {
        auto nodes = ParseStatements();
        if (!Accept('}')) owner.Fail("'{' is never closed");
        return nodes;
    }

    void ParseDefinition(const SourceNode& statement) {
        const std::string name = TakeWord();
        if (!Accept('{')) Fail("'{' expected");
        if (!definitions_.emplace(name, ParseBlock(statement)).second) statement.Fail(name + " is defined twice");
    }

    const std::vector<SourceNode>& FindDefinition(const std::string& name) const {
        const auto definition = definitions_.find(name);
        if (definition == definitions_.end()) Fail(name + " is not defined");
        return definition->second;
    }

    void ParseAttributes(SourceNode& node) {
        for (SkipBlanks(); !rest_.empty() && rest_.find_first_of("\n;{}") != 0; SkipBlanks()) {
            std::string name = TakeWord();
            if (!Accept('=')) Fail("'=' expected after " + name);
            if (node.find(name)) Fail(name + " is given twice");
            node.attributes.push_back({std::move(name), Accept('"') ? TakeQuotedText() : TakeWord()});
        }
    }

    std::string TakeWord() {
        SkipBlanks();
        const std::string_view word = TakeUpTo(" \t\r\n;{}=\"#");
        if (word.empty()) Fail("a word is expected");
        return std::string(word);
    }

    std::string TakeQuotedText() {
        const std::string_view text = TakeUpTo("\"\n");
        if (!Accept('"')) Fail("the text lacks its closing quote");
        return std::string(text);
    }

    std::string_view TakeUpTo(std::string_view stops) {
        const std::string_view taken = rest_.substr(0, rest_.find_first_of(stops));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    bool Accept(char character) {
        SkipBlanks();
        if (!rest_.starts_with(character)) return false;
        rest_.remove_prefix(1);
        if (character == '\n') ++line_;
        return true;
    }

    /// Stays on the line.
    void SkipBlanks() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r"), rest_.size()));
        if (rest_.starts_with('#')) TakeUpTo("\n");
    }

    void SkipSeparators() {
        while (Accept('\n') || Accept(';')) {
        }
    }

    std::string place() const { return std::string(fileName_) + ':' + std::to_string(line_); }

    [[noreturn]] void Fail(const std::string& message) const { SourceNode{.place = place()}.Fail(message); }

    std::string_view rest_;
    std::string_view fileName_;
    int line_ = 1;
    std::map<std::string, std::vector<SourceNode>> definitions_;
};

}  // namespace

const std::string* SourceNode::find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &SourceAttribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

int32_t SourceNode::number(std::string_view attribute) const {
    const std::string* text = find(attribute);
    if (!text) Fail(name + " needs " + std::string(attribute));
    int32_t value = 0;
    const char* end = text->data() + text->size();
    const auto result = std::from_chars(text->data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) Fail('"' + *text + "\" is not a number");
    return value;
}

void SourceNode::Fail(const std::string& message) const {
    throw SourceError(place + ": " + message);
}

SourceNode ParseSource(std::string_view text, std::string_view fileName) {
    return Parser(text, fileName).ParseFile();
}

}  // namespace velmo::datacompiler
