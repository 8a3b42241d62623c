// To the engine a misspelt name is no error, only a goal that never holds. These tests read the shipped rules for it.

#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Files.h"
#include "core/customization/CustomValueId.h"
#include "datacompiler/TokenFileWriter.h"
#include "settings/conflict/RuleBridge.h"
#include "settings/conflict/RuleReadings.h"
#include "settings/framework/CmSvMulti.h"
#include "settings/groups/PDLSvConflict.h"
#include "settings/ruletext/CmSvCnfRuleMng.h"
#include "settings/ruletext/RuleEnvelope.h"
#include "support/DataFiles.h"
#include "support/RuleHost.h"
#include "support/TestContext.h"
#include "support/TestSettings.h"
#include "support/Threads.h"

namespace velmo {
namespace {

using Tokens = std::vector<std::string>;

// '_' and '$' belong to words, so "Layout$PageLayout" and "$$" are one token each. The cast is
// needed because isalnum is undefined for a negative char.
bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

/// Words without their quotes, and single signs.
Tokens Tokenize(std::string_view text) {
    Tokens tokens;
    while (!text.empty()) {
        size_t length = 1;
        // A comment runs up to its newline. In a last line without one, find gives npos, which the
        // min() further down cuts to what is left of the text.
        if (text[0] == '#' || text[0] == '%') {
            length = text.find('\n');
        } else if (text[0] == '\'') {
            // For a quote that is never closed, npos + 1 wraps to 0, and the next line stops the
            // test. For 'ON' the closing quote is at 3, so the length is 4 and substr(1, 2) gives
            // ON.
            length = text.find('\'', 1) + 1;
            REQUIRE(length != 0);
            tokens.emplace_back(text.substr(1, length - 2));
        } else if (!std::isspace(static_cast<unsigned char>(text[0]))) {
            if (IsWordCharacter(text[0])) length = std::ranges::find_if_not(text, IsWordCharacter) - text.begin();
            tokens.emplace_back(text.substr(0, length));
        }
        // Whitespace reaches this with the initial length of 1 and is dropped without a token.
        // Each pass removes at least one character, so the loop ends.
        text.remove_prefix(std::min(length, text.size()));
    }
    return tokens;
}

// "$$" starts like a variable but is the head of clauses such as "$$(_) :- ...", so it must not be
// looked up among the variables.
bool IsVariable(const std::string& token) {
    return token.starts_with('$') && token != "$$";
}

// A '$' inside the word marks a settings key, as in "Layout$PageLayout"; a leading one marks a
// variable or "$$".
bool IsKey(const std::string& token) {
    return token.contains('$') && !token.starts_with('$');
}

// One capital letter is enough, so ON, POSTER_2X2 and CommonRuleVersion all count, while
// "disable", plain numbers and "_T" do not.
bool IsKeyword(const std::string& token) {
    return !token.contains('$') && !token.starts_with('_') &&
           std::ranges::any_of(token, [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
}

/// The shipped rules as words.
struct RuleWords {
    // Tokenize copies each word into a string of its own, so the tokens outlive the temporary rule
    // manager whose text they come from.
    explicit RuleWords(const DriverContext& context) : tokens(Tokenize(CmSvCnfRuleMng(context).GetMainRules())) {
        for (size_t index = 0; index < tokens.size(); ++index) {
            // A variable counts as defined where it opens a clause, at the very start or right
            // after a full stop. One inside a body is just a use and must not vouch for itself.
            if (!IsVariable(tokens[index]) || (index != 0 && tokens[index - 1] != ".")) continue;
            variables.insert(tokens[index]);
            // In "$X(ON)." the name is at index, "(" at index + 1 and the value ON at index + 2.
            variableValues.insert(at(index + 2));
        }
    }

    // Indexes out of range give an empty string. That covers index - 1 and index - 2 near the
    // start too, since size_t wraps them to huge numbers, so callers need no bounds checks.
    std::string at(size_t index) const { return index < tokens.size() ? tokens[index] : ""; }

    /// The values that the key at `index` is given: in "S(V)", "status(S, V)" and "hide_element(S, [V, W])".
    Tokens valuesOf(size_t index) const {
        if (at(index + 1) == "(") return {at(index + 2)};
        // In "status(S, V)" with S at index, "(" is at index - 1 and the goal's name at index - 2.
        const std::string goal = at(index - 2);
        if (at(index + 1) != "," || at(index - 1) != "(") return {};
        // The closing parenthesis must follow at once, so a second argument of more than one token
        // gives no value instead of its first piece.
        if (goal.ends_with("status")) return at(index + 3) == ")" ? Tokens{at(index + 2)} : Tokens{};
        if (at(index + 2) != "[" || !(goal.ends_with("_element") || goal.starts_with("select_"))) return {};
        // The list's content starts after the key, the comma and the "[". The commas between
        // values are returned as well; the caller drops them with IsKeyword.
        const auto first = tokens.begin() + static_cast<ptrdiff_t>(index) + 3;
        return {first, std::find(first, tokens.end(), "]")};
    }

    Tokens tokens;
    std::set<std::string> variables;
    std::set<std::string> variableValues;
};

/// Whether the item can have that value; true where that depends on rows that are made at run time.
bool CanHave(const CmSvItem& item, const std::string& value) {
    // An on/off item has no table of options to look in, so its two keywords are spelled out here.
    // A numeric item takes no keyword at all.
    if (item.kind() == SettingKind::OnOff) return value == "ON" || value == "OFF";
    if (item.kind() == SettingKind::Numeric) return false;
    const auto* choice = dynamic_cast<const CmSvMulti*>(&item);
    // An empty option list in the descriptor, or a revision other than 0, means that the rows are
    // not the fixed ones, so a missing keyword proves nothing.
    if (!choice || item.descriptor().options.empty() || choice->optionsRevision() != 0) return true;
    return choice->findByKeyword(value) != nullptr;
}

TEST_CASE("the shipped rules load to their end, without the data file's facts") {
    TestSettings test;
    PDLSvConflict manager(test.context(), Audience::Dialogs);
    const bool loaded = manager.BuildControls();
    // INFO is printed when a later check in its scope fails, so it has to stand before the CHECK
    // to show the engine's message.
    INFO(manager.rules().lastError());
    CHECK(loaded);

    // The capability facts are put before rule sets older than version 110, so an empty text here
    // also shows that the shipped set is not taken for one of those.
    CHECK(CmSvCnfRuleMng(test.context()).GetInitialRules().empty());
    const RuleWords rules(test.context());
    REQUIRE_FALSE(rules.tokens.empty());
    // A last token other than a full stop would mean that the text breaks off within a clause.
    CHECK(rules.tokens.back() == ".");
}

TEST_CASE("the shipped rules name only known keys, keywords and variables") {
    TestSettings test(DeviceModel::Colour);
    const RuleWords rules(test.context());

    // Many items, rows and actions exist only on some devices, but every word of theirs is a text in the module.
    const auto module = ReadWholeFile(JoinPath(_wgetenv(L"QTRX_DRIVER_DIR"), L"Qtrx90ui.dll"));
    REQUIRE(module);
    // The views point into the module's bytes, so `module` has to live as long as this set.
    std::set<std::string_view> texts;
    const std::string_view image = AsChars(*module);
    // `start` is where the current run of word characters began. A run is kept when a zero byte
    // ends it: "ON\0" gives ON, while in "ON,\0" the comma moves `start` on and nothing is kept.
    // After "a b\0" the set holds "b", the tail of the text.
    for (size_t start = 0, end = 0; end < image.size(); ++end) {
        if (IsWordCharacter(image[end])) continue;
        if (image[end] == '\0' && end != start) texts.insert(image.substr(start, end - start));
        start = end + 1;
    }
    // The linker lets a text end inside a longer one.
    const auto isInModule = [&](const std::string& word) {
        // The exact lookup comes first because the search for an ending walks through the whole
        // set.
        return texts.contains(word) || std::ranges::any_of(texts, [&](auto text) { return text.ends_with(word); });
    };

    // The set leaves each distinct word once, so a name used in many clauses is checked and
    // reported a single time.
    for (const std::string& word : std::set(rules.tokens.begin(), rules.tokens.end())) {
        INFO(word);
        if (IsVariable(word)) CHECK(rules.variables.contains(word));
        // A key has to be a whole run in the module. The ending of a longer text is accepted for
        // keywords but not here.
        if (IsKey(word)) CHECK(texts.contains(word));
        // A keyword may also be a value that the rules themselves give to a variable, which the
        // module need not contain. The inner parentheses are required, as doctest cannot take an
        // || apart.
        if (IsKeyword(word)) CHECK((rules.variableValues.contains(word) || isInModule(word)));
    }

    // The check above shows that a word exists somewhere; this one shows that it belongs to the
    // item it is used with. It covers the items this colour device has.
    for (const auto& item : test.manager().items()) {
        for (size_t index = 0; index < rules.tokens.size(); ++index) {
            if (rules.tokens[index] != item->key()) continue;
            for (const std::string& value : rules.valuesOf(index)) {
                INFO(rules.tokens[index] << " with " << value);
                // valuesOf also hands back commas, variables and numbers, which are no option
                // keywords and would fail CanHave.
                if (IsKeyword(value)) CHECK(CanHave(*item, value));
            }
        }
    }
}

TEST_CASE("no alternative of the shipped rules is written so that loading drops what it does") {
    // Loading simplifies "A | true" to true, and "A | fail" to A, so that "(B, disable | true)" never disables.
    const RuleWords rules(TestSettings().context());
    const auto isConstant = [&](size_t index) { return rules.at(index) == "true" || rules.at(index) == "fail"; };
    // index + 1 < size() is used rather than size() - 1, which would wrap for an empty token list.
    for (size_t index = 1; index + 1 < rules.tokens.size(); ++index) {
        // The tokens directly beside the bar are compared, so "(B, disable | true)" is caught by
        // the word on its right. An alternative that merely begins with a constant, as in "| true,
        // X", is reported too.
        if (rules.tokens[index] != "|") continue;
        INFO(rules.at(index - 1) << " | " << rules.at(index + 1));
        CHECK_FALSE((isConstant(index - 1) || isConstant(index + 1)));
    }
}

TEST_CASE("the rule version is read from its clause, and only from a clause that says it plainly") {
    struct Case {
        std::string_view text;
        uint32_t version;
    };
    // 100 is the result when no clause states a version. Blanks may stand before the parenthesis
    // and before the digits, but not within or after them: "( 007)" gives 7, "(7 )" and "(1 20)"
    // give 100. A body other than "true" makes the clause count for nothing, and the first clause
    // that matches wins, so 120 stands before 130.
    constexpr Case kCases[] = {
        {"CommonRuleVersion(120).", 120},
        {"CommonRuleVersion(120) :- true.", 120},
        {"CommonRuleVersion (120).", 120},
        {"# a comment\n  CommonRuleVersion( 007).", 7},
        {"CommonRuleVersion(7 ).", 100},
        {"A(1). B :- C. CommonRuleVersion(111).", 111},
        {"CommonRuleVersion(120) :- false.", 100},
        {"CommonRuleVersion(120) :- true. X. CommonRuleVersion(130).", 120},
        {"CommonRuleVersion(1 20).", 100},
        {"# CommonRuleVersion(120).", 100},
        {"CommonRuleversion(120).", 100},
        // The end of the first clause fails it, and the skip takes the next clause with it.
        {"abc. CommonRuleVersion(120).", 100},
        // A word fails at its 32nd character, so the skip ends with the clause's own full stop.
        {"abcdefghijklmnopqrstuvwxyzabcdefghij. CommonRuleVersion(120).", 120},
        {"CommonRuleVersion(1234567890123456789012345678901234567890. CommonRuleVersion(120).", 120},
        {"", 100},
    };
    for (const Case& c : kCases) CHECK_MESSAGE(ParseRuleVersion(c.text) == c.version, c.text);
}

TEST_CASE("the rules are taken out of their envelope, and a malformed envelope gives none") {
    struct Case {
        std::string_view envelope;
        std::optional<std::string_view> rules;
    };
    // The size is an upper limit for the rule text: 12 leaves "ab" whole, 4 cuts "abcdef" to
    // "abcd". Without a size there are no rules, and a later rule element replaces an earlier one.
    // Control characters such as a vertical tab or 0x7F spoil the whole envelope, while bytes
    // outside ASCII are just left out.
    const Case cases[] = {
        {"<size>12</size><rule>ab</rule>", "ab"},
        {"<?xml version=\"1.0\"?>\n<!-- rules --><r><size> 4 </size><rule>abcdef</rule></r>", "abcd"},
        {"\xEF\xBB\xBF<size>9</size><![CDATA[x]]><rule>a\xC3\xA9z</rule>", "az"},
        {"<size>2</size><rule>ab</rule><rule>cd</rule>", "cd"},
        {"<rule>ab</rule>", std::nullopt},
        {"<size>12</size><rule>a\vb</rule>", std::nullopt},
        {"<size>12</size><!-- a -- b --><rule>ab</rule>", std::nullopt},
        {"<size>12</size><? a ? b ?><rule>ab</rule>", std::nullopt},
        {"<size>1x</size><rule>ab</rule>", std::nullopt},
        {"<size>12</size>< rule>ab</rule>", std::nullopt},
        {"<size>12</size><rule>ab</rule x>", std::nullopt},
        // A section's content starts nine characters after its "<![", however it is spelled.
        {"<size>12</size><![]]><rule>ab</rule>", std::nullopt},
        {"<size>12</size><![CDATA]]>]]><rule>ab</rule>", "ab"},
        {"<size>12</size><![CDATA]]>x<rule>ab</rule>]]>", std::nullopt},
        // Only a size element sets the size; what stands between the tags is passed over.
        {"<size>4</size><x>y<rule>ab</rule>", "ab"},
        // 31 digits are a size; 32 end the scan with what was found.
        {"<size>0000000000000000000000000000003</size><rule>abcdef</rule>", "abc"},
        {"<size>3</size><rule>ab</rule><size>00000000000000000000000000000003</size><rule>cd</rule>", "ab"},
        {"<size>3</size><rule>a~b</rule>", "a~b"},
        {"<size>3</size><rule>a\x7F"
         "b</rule>",
         std::nullopt},
    };
    for (const Case& c : cases) {
        // An absent text compares equal to nullopt alone, so an envelope that wrongly gave an
        // empty text would still fail its row.
        const EnvelopedRules found = ParseXmlRules(c.envelope);
        CHECK_MESSAGE(found.text == c.rules, c.envelope);
    }
    // The size of 40 is more than the 30 characters of content, so the whole text is taken and the
    // version comes from its first clause.
    CHECK(ParseXmlRules("<size>40</size><rule>CommonRuleVersion(115). A(ON).</rule>").version == 115);
}

TEST_CASE("a rule element's version is read from its content as the file has it") {
    struct Case {
        std::string_view envelope;
        uint32_t version;
        std::optional<std::string_view> rules;
    };
    // Version and text are expected separately because they can disagree: the version can be found
    // although the rules are refused, and the cleaned text can show a version clause that the raw
    // bytes did not have. One literal is split after its last hex escape, since the C that follows
    // would be read as another hex digit.
    const Case cases[] = {
        // A vertical tab spoils the envelope, but only after the version has been read past it.
        {"<size>40</size><rule>\v CommonRuleVersion(120).</rule>", 120, std::nullopt},
        {"<size>40</size><rule>A(1). \v CommonRuleVersion(120).</rule>", 120, std::nullopt},
        // Bytes outside ASCII are left out of the rules, not out of the text the version is read from.
        {"<size>40</size><rule>CommonRule\xC3\xA9Version(120).</rule>", 100, "CommonRuleVersion(120)."},
        {"<size>40</size><rule>\xC3\xA9"
         "CommonRuleVersion(120).</rule>",
         120, "CommonRuleVersion(120)."},
        {"<size>4</size><rule>", 100, std::nullopt},
    };
    for (const Case& c : cases) {
        const EnvelopedRules found = ParseXmlRules(c.envelope);
        CHECK_MESSAGE(found.version == c.version, c.envelope);
        CHECK_MESSAGE(found.text == c.rules, c.envelope);
    }
}

/// A rule source that names a file, as a data file can.
RuleSource RuleFile(std::string name, RuleSourceMode mode = RuleSourceMode::FileName) {
    return {.mode = mode, .fileName = std::move(name)};
}

// The result is a view of the caller's characters. A temporary string may be passed if the bytes
// are used within the same statement.
ByteView BytesOfText(std::string_view text) {
    return std::as_bytes(std::span(text));
}

TEST_CASE("a rule file is read from the driver's folder, and from no other") {
    TestSettings test;
    const std::wstring folder = test.context().core().GetDriverDirectoryName();
    // Trailing backslashes have to go first, or the directory part would be the folder itself. The
    // cut also takes the last letter of the name, which changes nothing: "C:\A\Drv\" becomes
    // "C:\A\Dr", still directly inside "C:\A".
    const std::wstring parent(FindDirectory(std::wstring_view(folder).substr(0, folder.find_last_not_of(L'\\'))));
    REQUIRE_FALSE(parent.empty());

    constexpr std::string_view kEnvelope = "<size>40</size><rule>CommonRuleVersion(115). A(ON).</rule>";
    const test::ScratchFile inside(L"Inside.rules", BytesOfText(kEnvelope), folder);
    // It has the same content as the file inside, so when it gives no rules the reason is its
    // place and not its text.
    const test::ScratchFile outside(L"Outside.rules", BytesOfText(kEnvelope), parent);
    const test::ScratchFile declared(L"Declared.rules", BytesOfText(std::string("<?xml?>").append(kEnvelope)), folder);
    const test::ScratchFile plain(L"Plain.rules", BytesOfText("CommonRuleVersion(115). A(ON)."), folder);

    const CmSvCnfRuleMng found(test.context(), RuleFile("Inside.rules"));
    CHECK(found.GetMainRules() == "CommonRuleVersion(115). A(ON).");
    CHECK(found.GetCommonRuleVersion() == 115);
    CHECK(found.GetInitialRules().empty());

    // The name comes from a data file; it must not lead anywhere else.
    const std::string outsideFromParent = WideToAnsi(JoinPath(parent, L"Outside.rules"));
    // The names try both kinds of slash, a detour through a subfolder, a full path and a bare
    // "..", as each could slip past a check made for just one of them.
    for (const std::string& name : {std::string("..\\Outside.rules"), std::string("../Outside.rules"),
                                    std::string("sub\\..\\..\\Outside.rules"), outsideFromParent, std::string("..")}) {
        const CmSvCnfRuleMng refused(test.context(), RuleFile(name));
        CHECK_MESSAGE(refused.GetMainRules().empty(), name);
        CHECK(refused.GetCommonRuleVersion() == kUnstatedRuleVersion);
    }

    // A packed file cannot be unpacked here, so only a file that declares itself an envelope is read as one.
    CHECK(CmSvCnfRuleMng(test.context(), RuleFile("Declared.rules", RuleSourceMode::ZipFile)).GetMainRules() ==
          "CommonRuleVersion(115). A(ON).");
    // The same file gives its rules in FileName mode above. Here it lacks the leading "<?xml"
    // declaration and is therefore taken for a packed file.
    CHECK(CmSvCnfRuleMng(test.context(), RuleFile("Inside.rules", RuleSourceMode::ZipFile)).GetMainRules().empty());
    CHECK(CmSvCnfRuleMng(test.context(), RuleFile("Plain.rules", RuleSourceMode::ZipFile)).GetMainRules().empty());
    // A named file must be an envelope in this mode too; bare rule text is not accepted as it
    // stands.
    CHECK(CmSvCnfRuleMng(test.context(), RuleFile("Plain.rules")).GetMainRules().empty());
}

TEST_CASE("the customization gives its preferred rule text, else its other, and its versions as stored") {
    using datacompiler::TokenFileWriter;
    using Id = CustomValueId;
    TestSettings test;
    const RuleSource source = test.context().driverData().ruleSource;
    // The rest of the test depends on this mode, in which the texts come from the binary file that
    // the printer data names.
    REQUIRE(source.mode == RuleSourceMode::BinaryFile);
    // Each call writes a new Rules.vov, points the printer at it and builds a manager. The file
    // object ends with the call, so the checks afterwards rest on what the manager took in while
    // it was constructed.
    const auto texts = [&](const TokenFileWriter& values) {
        const test::ScratchFile file(L"Rules.vov", values.Finish(), test.context().core().GetDriverDirectoryName());
        test.printer().SetPrinterDataString(L"RenameConfigFile02", L"Rules.vov");
        return CmSvCnfRuleMng(test.context(), source);
    };

    const CmSvCnfRuleMng both = texts(TokenFileWriter()
                                          .Add(Id::RuleText, BytesOfText("A(1)."))
                                          .Add(Id::PreferredRuleText, BytesOfText("B(2)."))
                                          .Add(Id::CommonRuleVersion, 120)
                                          .Add(Id::PdlRuleVersion, 7));
    CHECK(both.GetMainRules() == "B(2).");
    CHECK(both.GetCommonRuleVersion() == 120);
    CHECK(both.GetPdlRuleVersion() == 7);
    CHECK(both.GetInitialRules().empty());

    // A version of fewer than four bytes is read as far as it goes, and one of more by its first four.
    const uint16_t shortVersion = 109;
    // Eight bytes are stored, of which the first four hold 111; the 5 must not show up in the
    // result.
    const uint32_t longVersion[] = {111, 5};
    const CmSvCnfRuleMng other = texts(TokenFileWriter()
                                           .Add(Id::RuleText, BytesOfText("A(1)."))
                                           .Add(Id::CommonRuleVersion, BytesOf(shortVersion))
                                           .Add(Id::PdlRuleVersion, std::as_bytes(std::span(longVersion))));
    CHECK(other.GetMainRules() == "A(1).");
    CHECK(other.GetCommonRuleVersion() == 109);
    CHECK(other.GetPdlRuleVersion() == 111);
    // The common version of 109 is below 110, so the capability facts are supplied here, while the
    // 120 above gave none.
    CHECK_FALSE(other.GetInitialRules().empty());
}

TEST_CASE("rule sets before version 110 get the capabilities as facts first") {
    TestSettings test;
    // 109 and 110 lie on either side of the limit, so a comparison that is off by one fails one of
    // the two rounds.
    for (const auto& [version, hasFacts] : {std::pair{"109", true}, {"110", false}}) {
        const CmSvCnfRuleMng texts(
            test.context(), {.text = std::string("CommonRuleVersion(") + version + ").", .mode = RuleSourceMode::Text});
        CHECK(texts.GetInitialRules().starts_with("# Initial Rule >\n") == hasFacts);
        // Together with the heading check this rules out a half result: there is either a text
        // that starts with the heading or no text at all.
        CHECK(texts.GetInitialRules().empty() != hasFacts);
    }
}

TEST_CASE("a printer whose rule file is missing gets its settings all the same") {
    const test::ScratchFile data(
        L"MissingRules.xpd", test::MakeDriverDataVariant("Rules { RuleFile kind=FILENAME name=\"Missing.rules\" }"));
    const TestPrinter printer(DeviceModel::Colour, {data.path()});
    const auto context = MakeTestContext(printer);
    // This makes sure that the variant data took effect. With the usual rule source the checks
    // below would pass without showing anything about a missing file.
    REQUIRE(context->driverData().ruleSource.mode == RuleSourceMode::FileName);

    PDLSvConflict manager(*context, Audience::Dialogs);
    CHECK(manager.BuildControls());
    CHECK(manager.SetNumericItemValue(SettingId::Copies, 3));
    // The new value has to arrive in the DEVMODE as well, which shows that the settings still work
    // and are not merely listed.
    CHECK(context->settings().dm.dmCopies == 3);
}

/// The value, the state and the options' states of every item, one item a line.
std::string StatesOf(const CmSvConflict& manager) {
    std::string states;
    for (const auto& item : manager.items()) {
        // Marks are written just for what departs from the normal state, so an enabled, visible
        // item shows its key alone.
        states += std::string(item->key()) + (item->enabled() ? "" : " disabled") + (item->visible() ? "" : " hidden");
        if (auto* choice = dynamic_cast<CmSvMulti*>(item.get())) {
            states += " " + std::to_string(choice->currentIndex());
            for (const OptionRow& row : choice->options()) {
                // "-" stands for a disabled option and "~" for one that is not shown. Each option
                // is led by a blank and the last is followed by a newline, so a search such as "
                // POSTER_2X2 " matches an unmarked option that has another one after it.
                states += std::string(" ") + (row.enabled ? "" : "-") + (row.shown ? "" : "~") + row.keyword;
            }
        }
        states += "\n";
    }
    return states;
}

TEST_CASE("a second binding of a printer loads its rules without reading them again, and keeps a state of its own") {
    const TestPrinter printer(DeviceModel::Colour);
    // The readings are shared by the whole process. Without this call one left by an earlier test
    // could serve the first binding, and the count of one read would fail.
    ForgetRuleReadings();
    const rules::RuleLoadCounts before = rules::CountRuleLoads();
    const auto firstContext = MakeTestContext(printer);
    PDLSvConflict first(*firstContext, Audience::Dialogs);
    REQUIRE(first.BuildControls());
    const rules::RuleLoadCounts afterFirst = rules::CountRuleLoads();
    CHECK(afterFirst.read == before.read + 1);

    const auto secondContext = MakeTestContext(printer);
    PDLSvConflict second(*secondContext, Audience::Dialogs);
    REQUIRE(second.BuildControls());
    CHECK(rules::CountRuleLoads().read == afterFirst.read);
    // This shows that the second binding really loaded its rules from the reading, and did not
    // just skip loading them.
    CHECK(rules::CountRuleLoads().fromReadings > afterFirst.fromReadings);

    const std::string states = StatesOf(first);
    CHECK(StatesOf(second) == states);
    // Printing on both sides leaves no poster; one side gives them back, in the binding where it was chosen only.
    CHECK(states.contains(" 1 ONESIDED TWOSIDED "));
    CHECK(states.contains(" -POSTER_2X2 "));
    const auto* sides = first.Find<CmSvMulti>(SettingId::PrintingSides);
    REQUIRE(sides);
    REQUIRE(first.SetMultiItemIndex(SettingId::PrintingSides, sides->indexOf(*sides->findByKeyword("ONESIDED"))));
    CHECK(StatesOf(first).contains(" NUP_16PAGES POSTER_1X2 POSTER_2X2 "));
    CHECK(StatesOf(second) == states);
}

TEST_CASE("a rule text is read again once it changed, or once the texts loaded after it took its place") {
    ForgetRuleReadings();
    // Each call uses a new host, so a result of 0 can come only from a reading kept outside the
    // handle. The result is the number of texts read: 1 for a fresh reading, 0 for a kept one.
    const auto load = [](std::string_view text) {
        test::RuleHost host;
        const rules::RuleLoadCounts before = rules::CountRuleLoads();
        REQUIRE(LoadRuleText(host.handle, text) == rules::kQvxOk);
        return rules::CountRuleLoads().read - before.read;
    };
    const std::string text = "A(ON) :- B(ON).\n";
    CHECK(load(text) == 1);
    CHECK(load(text) == 0);
    CHECK(load(text + "C(ON).") == 1);
    CHECK(load(text) == 0);

    // A text that another handle could not load alike is not kept.
    CHECK(load("?- true.") == 1);
    CHECK(load("?- true.") == 1);

    // Four texts are kept, and loading one makes it the newest. Before this line `text` is newer
    // than the one with "C(ON).", so a, b and c put out the latter and `text` still gives 0. Then
    // "d." puts out "a.", and the longer text has to be read again.
    for (const char* other : {"a.", "b.", "c."}) CHECK(load(other) == 1);
    CHECK(load(text) == 0);
    CHECK(load("d.") == 1);
    CHECK(load(text + "C(ON).") == 1);
    CHECK(load(text) == 0);

    // A text that bindings loaded from is put out in its turn all the same, by four others.
    for (const char* other : {"e.", "f.", "g.", "h."}) CHECK(load(other) == 1);
    CHECK(load(text) == 1);
    CHECK(load("h.") == 0);
    ForgetRuleReadings();
    CHECK(load("h.") == 1);
}

TEST_CASE("a binding takes the rules that its printer's file holds now, and another printer's file its own") {
    ForgetRuleReadings();
    const auto dataFile = [](const wchar_t* name, const char* ruleFile) {
        return test::ScratchFile(name, test::MakeDriverDataVariant(
                                           std::string("Rules { RuleFile kind=FILENAME name=\"") + ruleFile + "\" }"));
    };
    const test::ScratchFile firstData = dataFile(L"OwnRulesFirst.xpd", "First.rules");
    const test::ScratchFile secondData = dataFile(L"OwnRulesSecond.xpd", "Second.rules");
    const TestPrinter first(DeviceModel::Colour, {firstData.path()});
    const TestPrinter second(DeviceModel::Colour, {secondData.path()});
    const std::wstring folder = MakeTestContext(first)->core().GetDriverDirectoryName();

    // The rule disables one page layout, so the "-" in StatesOf tells which file's rules a binding
    // got. The size of 1000 is far above the length of the text and cuts nothing off.
    const auto rulesHiding = [](const char* layout) {
        return std::string(
                   "<size>1000</size><rule>CommonRuleVersion(115).\n"
                   "$$(_) :- Layout$PageLayout(_), disable_element(Layout$PageLayout, [") +
               layout + "]).</rule>";
    };
    struct Binding {
        uint64_t textsRead;
        std::string states;
    };
    // The manager and its context end with each call, so a following binding can share nothing
    // with it but the readings of the process. The states are copied out as text before that.
    const auto bind = [](const TestPrinter& printer) {
        const rules::RuleLoadCounts before = rules::CountRuleLoads();
        const auto context = MakeTestContext(printer);
        PDLSvConflict manager(*context, Audience::Dialogs);
        REQUIRE(manager.BuildControls());
        return Binding{rules::CountRuleLoads().read - before.read, StatesOf(manager)};
    };

    // The optional allows this file to be replaced halfway through the test, while the printer and
    // its data file stay the same.
    std::optional<test::ScratchFile> firstRules(std::in_place, L"First.rules", BytesOfText(rulesHiding("POSTER_2X2")),
                                                folder);
    const test::ScratchFile secondRules(L"Second.rules", BytesOfText(rulesHiding("POSTER_3X3")), folder);
    const Binding firstOnce = bind(first);
    CHECK(firstOnce.textsRead == 1);
    CHECK(firstOnce.states.contains(" -POSTER_2X2 POSTER_3X3 "));
    const Binding firstAgain = bind(first);
    CHECK(firstAgain.textsRead == 0);
    CHECK(firstAgain.states == firstOnce.states);

    const Binding secondOnce = bind(second);
    CHECK(secondOnce.textsRead == 1);
    CHECK(secondOnce.states.contains(" POSTER_2X2 -POSTER_3X3 "));

    // The same name and size, other rules.
    firstRules.reset();
    // POSTER_4X4 is as long as POSTER_2X2, so the change shows in the content and not in the
    // file's length.
    firstRules.emplace(L"First.rules", BytesOfText(rulesHiding("POSTER_4X4")), folder);
    const Binding firstChanged = bind(first);
    CHECK(firstChanged.textsRead == 1);
    // The search has no blank at its end, so it also matches if POSTER_4X4 is the last option of
    // its line.
    CHECK(firstChanged.states.contains(" POSTER_2X2 POSTER_3X3 -POSTER_4X4"));
    CHECK(bind(second).states == secondOnce.states);
}

TEST_CASE("bindings on several threads each load the text they were given, while the kept readings change places") {
    ForgetRuleReadings();
    // More texts than the process keeps, so that a reading is put out while other threads load from theirs.
    constexpr size_t kTexts = 6, kThreads = 4, kRounds = 24;
    // Long enough that a reading is still being loaded from when another thread's text would take its place.
    const auto textOf = [](size_t text) {
        std::string rules;
        for (int clause = 0; clause < 400; ++clause) rules += "f(" + std::to_string(clause) + ", [a, b | _T]).\n";
        return rules + "$$(_) :- T(ON), disable_element(S, [A" + std::to_string(text) + "]).\n";
    };
    const rules::RuleLoadCounts before = rules::CountRuleLoads();
    // Each thread writes to its own element, so no lock is needed. Failures are counted here and
    // checked after the threads have run.
    std::array<size_t, kThreads> wrong{};
    test::RunOnThreads(kThreads, [&](size_t number) {
        for (size_t round = 0; round < kRounds; ++round) {
            // The steps differ by thread: thread 0 goes through 0, 1, 2 and so on to 5, thread 1
            // through 1, 3, 5, and thread 2 through 2, 5. They meet on some texts and push each
            // other's readings out on others.
            const size_t text = (number * 7 + round * (number + 1)) % kTexts;
            test::RuleHost host;
            host.AddSwitches({"T"});
            host.AddChoice("S", {"A0", "A1", "A2", "A3", "A4", "A5"});
            // The disabling clause asks for T(ON), so without this value every option would stay
            // enabled and the comparison would fail.
            host["T"].text = "ON";
            bool right = LoadRuleText(host.handle, textOf(text)) == rules::kQvxOk;
            host.PreSetAll();
            for (size_t option = 0; option < kTexts; ++option) {
                right = right && host["S@A" + std::to_string(option)].enabled == (option != text);
            }
            if (!right) ++wrong[number];
        }
    });
    CHECK(wrong == std::array<size_t, kThreads>{});
    const rules::RuleLoadCounts after = rules::CountRuleLoads();
    // Every load counts either as read or as served from a reading, so 4 threads of 24 rounds must
    // add up to 96. How the loads divide depends on timing, hence the looser check that follows.
    CHECK(after.read + after.fromReadings - before.read - before.fromReadings == kThreads * kRounds);
    CHECK(after.fromReadings > before.fromReadings);
}

}  // namespace
}  // namespace velmo
