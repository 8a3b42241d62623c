#pragma once

// The notation of the sources in data/; see docs/file-formats.md.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::datacompiler {

/// A mistake in a source. `what()` starts with "file:line: ".
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `name=value`
struct SourceAttribute {
    std::string name;
    std::string value;
};

/// `Name attribute=value ... { children }`
struct SourceNode {
    std::string name;
    std::string place;  // "file:line"
    std::vector<SourceAttribute> attributes;
    std::vector<SourceNode> children;

    /// The value of an attribute, or null.
    const std::string* find(std::string_view attribute) const;

    /// The value of an attribute that must be there and be a number.
    int32_t number(std::string_view attribute) const;

    /// Throws a SourceError that points at this node.
    [[noreturn]] void Fail(const std::string& message) const;
};

/// The statements of a source as the children of a nameless node, with every `use` replaced by what was defined.
SourceNode ParseSource(std::string_view text, std::string_view fileName);

}  // namespace velmo::datacompiler
