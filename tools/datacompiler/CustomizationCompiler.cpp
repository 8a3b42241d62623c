/*
 * Turns a source of named values into a token file. CompileCustomization goes through the
 * top-level nodes in source order, keeps the title aside for the header, and looks every other
 * name up in a table to get the id it is written under. WriteValue then lets the name of the
 * node's single attribute choose how the value is encoded. Each mistake ends in a Fail that
 * throws, so a file comes back only when the whole source is right.
 */
#include <algorithm>
#include <charconv>
#include <set>

#include "datacompiler/Compiler.h"
#include "datacompiler/TokenFileWriter.h"

namespace velmo::datacompiler {
namespace {

struct ValueName {
    std::string_view name;
    CustomValueId id;
};

using enum CustomValueId;
// Names are matched exactly, case included, and an id without a row here cannot be given in a
// source. No row fixes a form, so each value may be given as number, text, hex or files. `Title`
// is missing because it goes into the file's header.
constexpr ValueName kValueNames[] = {
    {"Descriptor", Descriptor},
    {"RuleText", RuleText},
    {"PreferredRuleText", PreferredRuleText},
    {"CommonRuleVersion", CommonRuleVersion},
    {"PdlRuleVersion", PdlRuleVersion},
    {"DefaultSettings", DefaultSettings},
    {"DefaultDeviceOptions", DefaultDeviceOptions},
    {"ProfileName", ProfileName},
    {"ProfileComment", ProfileComment},
    {"Watermarks", Watermarks},
    {"WatermarkCount", WatermarkCount},
    {"DisabledControls", DisabledControls},
    {"CustomCode", CustomCode},
    {"Profiles", Profiles},
    {"ProfileCount", ProfileCount},
    {"SelectedProfileName", SelectedProfileName},
    {"Permissions", Permissions},
    {"Preconfiguration", Preconfiguration},
    {"HiddenControls", HiddenControls},
    {"CustomComment", CustomComment},
    {"PaperSourceCodes", PaperSourceCodes},
    {"ToolVersion", ToolVersion},
    {"DisabledDeviceControls", DisabledDeviceControls},
    {"HiddenDeviceControls", HiddenDeviceControls},
    {"PrintCapabilities", PrintCapabilities},
};

// Spaces may stand anywhere, as they go before the digits are paired: "0A FF" gives the bytes 10
// and 255. Other white space is refused as a wrong digit.
Bytes ParseHex(const SourceNode& node, std::string digits) {
    std::erase(digits, ' ');
    if (digits.size() % 2 != 0) node.Fail("hex needs two digits for each byte");
    Bytes bytes;
    for (size_t start = 0; start < digits.size(); start += 2) {
        uint8_t byte = 0;
        const char* pair = &digits[start];
        // A pair such as "1G" parses as 1 and stops after one character, so the end of the parse
        // has to be checked, not just its success.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) node.Fail("not a hexadecimal digit");
        Append(bytes, byte);
    }
    return bytes;
}

Bytes WidenAscii(const SourceNode& node, std::string_view text) {
    Bytes bytes;
    for (const char character : text) {
        // Where `char` is signed, a byte such as 0xE9 is negative and would pass the comparison
        // without the cast.
        if (static_cast<uint8_t>(character) > 0x7F) node.Fail("text must be ASCII; give anything else as hex");
        Append(bytes, static_cast<char16_t>(character));
    }
    Append(bytes, u'\0');
    return bytes;
}

void WriteValue(TokenFileWriter& writer, CustomValueId id, const SourceNode& node, const FileLoader& loadFiles) {
    const auto& [form, text] = node.attributes.front();
    if (form == "number") {
        writer.Add(id, static_cast<uint32_t>(node.number(form)));
    } else if (form == "text") {
        writer.Add(id, WidenAscii(node, text), CustomValueKind::WideText);
    } else if (form == "hex") {
        writer.Add(id, ParseHex(node, text));
    } else if (form == "files") {
        // Binary even when they hold text: a length can be passed over, while a text has to be measured at every open.
        const std::string contents = loadFiles(text);
        // A pattern that matches nothing, or only empty files, leaves the value out; an empty text
        // would still be written, as its terminator.
        if (!contents.empty()) writer.Add(id, std::as_bytes(std::span(contents)));
    } else {
        node.Fail("a value is given as number, text, hex or files");
    }
}

std::string TitleOf(const SourceNode& node) {
    const std::string* title = node.find("text");
    // The bound keeps one byte of the field free. The 27 in the message is written by hand, so it
    // must follow any change of the field's size.
    if (!title || title->size() >= sizeof(TokenFileHeader::title))
        node.Fail("Title needs a text of at most 27 characters");
    return *title;
}

}  // namespace

Bytes CompileCustomization(std::string_view source, std::string_view fileName, const FileLoader& loadFiles) {
    const SourceNode root = ParseSource(source, fileName);
    TokenFileWriter writer;
    std::string title;
    // Holds views of the names in `root`, which outlives it and does not change.
    std::set<std::string_view> seen;
    for (const SourceNode& node : root.children) {
        if (!seen.insert(node.name).second) node.Fail(node.name + " is given twice");
        // WriteValue takes the front attribute unchecked, so this has to come before it.
        if (node.attributes.size() != 1 || !node.children.empty()) node.Fail(node.name + " takes one attribute");

        if (node.name == "Title") {
            title = TitleOf(node);
        } else if (const auto* value = std::ranges::find(kValueNames, node.name, &ValueName::name);
                   value != std::end(kValueNames)) {
            WriteValue(writer, value->id, node, loadFiles);
        } else {
            node.Fail("there is no value " + node.name);
        }
    }
    // The title is used only now, so it may stand anywhere in the source; without one it is empty.
    return writer.Finish(title);
}

}  // namespace velmo::datacompiler
