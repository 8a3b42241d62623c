#include <doctest/doctest.h>

#include <fstream>

#include "core/datafile/DriverDataRecord.h"
#include "settings/ruletext/CmSvCnfRuleMng.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("the version clause of a rule text") {
    constexpr std::pair<const char*, uint32_t> kCases[] = {
        {"CommonRuleVersion(120) :- true.", 120},  {"# note\n a(b) :- c.\n CommonRuleVersion ( 120).", 120},
        {"CommonRuleVersion(120) :- false.", 100}, {"CommonRuleVersion(120) :- true x.", 120},
        {"CommonRuleVersion(1 20).", 100},         {"# CommonRuleVersion(120).", 100},
        {"abc. CommonRuleVersion(120).", 100},     {"", 100},
    };
    for (const auto& [text, version] : kCases) CHECK_MESSAGE(ParseRuleVersion(text) == version, std::string(text));
}

TEST_CASE("the rules in an envelope") {
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"<size>12</size><rule>ab</rule>", "ab"},
        {"\xEF\xBB\xBF<?xml a?><!-- <rule> --><![CDATA[<]]><r x='1'><size> 1 2 </size><rule>a\xC3\xA9z</rule></r>",
         "az"},
        {"<size>2</size><rule>abc</rule><rule>def", "de"},
        {"<size>2</size><rule>ab</rule><aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa>\x01", "ab"},
        {"<rule>ab</rule>", nullptr},
        {"<size>2x</size><rule>ab</rule>", nullptr},
        {"<size>2</size><rule>ab</rule>\x01", nullptr},
        {"<size>2</size><rule>ab</rule x>", nullptr},
        {"<size>2</size><rule>ab</rule><!-- a -- b -->", nullptr},
        {"<size>2</size><rule>a < b</rule>", nullptr},
        {"a :- b.", nullptr},
    };
    for (const auto& [envelope, rules] : kCases) {
        CHECK_MESSAGE(ParseXmlRules(envelope).text == (rules ? std::optional<std::string>(rules) : std::nullopt),
                      std::string(envelope));
    }
}

TEST_CASE("only old rule sets are given the facts, and the engine takes them") {
    TestSettings test;
    const CmSvCnfRuleMng old(test.context(), {.text = "CommonRuleVersion(109)."});
    const CmSvCnfRuleMng current(test.context(), {.text = "CommonRuleVersion(110)."});

    CHECK(current.GetInitialRules().empty());
    CHECK(current.GetMainRules() == "CommonRuleVersion(110).");
    test.Rebuild(std::string(old.GetInitialRules()) + "Layout$PaperCenter(ON) :- $NumPaper(_N), _N > 1.");
    CHECK(test.value(SettingId::PaperCenter) == "ON");
}

TEST_CASE("a rule file is read from the driver's directory and from nowhere else") {
    const TestSettings test;
    const std::wstring& directory = test.context().core().GetDriverDirectoryName();
    const std::string path = WideToAnsi(JoinPath(directory, L"TestRules.xml"));
    std::ofstream(path) << "<size>99</size><rule>CommonRuleVersion(130).</rule>";
    const auto load = [&](RuleSourceMode mode, const std::string& name) {
        return CmSvCnfRuleMng(test.context(), {.mode = mode, .fileName = name});
    };

    CHECK(load(RuleSourceMode::FileName, "TestRules.xml").GetCommonRuleVersion() == 130);
    CHECK(load(RuleSourceMode::ZipFile, "TestRules.xml").GetMainRules().empty());
    CHECK(load(RuleSourceMode::FileName, "Missing.xml").GetMainRules().empty());
    const std::string detour = "..\\" + WideToAnsi(FindFileName(directory)) + "\\TestRules.xml";
    CHECK(load(RuleSourceMode::FileName, detour).GetMainRules().empty());
    DeleteFileA(path.c_str());
}

}  // namespace
}  // namespace velmo
