#include "settings/ruletext/RuleEnvelope.h"

#include <algorithm>
#include <iterator>

namespace velmo {
namespace {

constexpr size_t kLongestWord = 31;

constexpr bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// What is left of a text. Past its end every character is NUL.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text.substr(0, text.find('\0'))) {}

    bool atEnd() const { return rest_.empty(); }
    char next() const { return rest_.empty() ? '\0' : rest_.front(); }
    std::string_view rest() const { return rest_; }

    std::string_view Take(size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    template <class Test>
    std::string_view TakeWhile(Test test) {
        return Take(std::ranges::find_if_not(rest_, test) - rest_.begin());
    }

    /// `TakeWhile`, up to `most` characters.
    template <class Test>
    std::string_view TakeWhile(Test test, size_t most) {
        return Take(std::min<size_t>(std::ranges::find_if_not(rest_, test) - rest_.begin(), most));
    }

    /// Passes `text` when it comes next.
    bool Accept(std::string_view text) { return rest_.starts_with(text) && !Take(text.size()).empty(); }

    /// Passes everything up to and including `text`; false, at the end, when it does not come.
    bool SkipPast(std::string_view text) {
        Take(rest_.find(text));
        return Accept(text);
    }

private:
    std::string_view rest_;
};

uint64_t NumberOf(std::string_view digits) {
    uint64_t number = 0;
    for (const char digit : digits) number = std::min<uint64_t>(number * 10 + (digit - '0'), UINT32_MAX);
    return number;
}

/// Looks for the version clause. A clause that turns out to be something else is skipped from the offending character
/// on, whatever that is; installed rule files may count on exactly which clauses this passes over.
class VersionScan {
public:
    explicit VersionScan(std::string_view text) : text_(text) {}

    uint32_t Run() {
        while (SkipComments(), !text_.atEnd()) {
            if (ReadClause()) break;
            text_.Take(1);
            text_.SkipPast(".");
        }
        return version_;
    }

private:
    void SkipComments() {
        text_.TakeWhile(IsSpace);
        while (text_.Accept("#")) {
            text_.SkipPast("\n");
            text_.TakeWhile(IsSpace);
        }
    }

    /// True when the clause settles the version; else the scanner stands on the offending character.
    bool ReadClause() {
        // A word that would reach 32 characters fails at its 32nd, and the skip starts there.
        const std::string_view name = text_.TakeWhile(IsLetter, kLongestWord);
        if (name.empty() || IsLetter(text_.next())) return false;
        text_.TakeWhile(IsSpace);
        if (name != "CommonRuleVersion" || !text_.Accept("(")) return false;

        text_.TakeWhile(IsSpace);
        const std::string_view digits = text_.TakeWhile(IsDigit, kLongestWord);
        if (digits.empty() || IsDigit(text_.next()) || !text_.Accept(")")) return false;
        version_ = static_cast<uint32_t>(NumberOf(digits));

        text_.TakeWhile(IsSpace);
        return text_.Accept(".") || (text_.Accept(":-") && ReadBody());
    }

    bool ReadBody() {
        std::string word;
        bool wordEnded = false;
        for (; !text_.atEnd() && text_.next() != '.'; text_.Take(1)) {
            wordEnded |= IsSpace(text_.next()) && !word.empty();
            if (!IsLetter(text_.next())) continue;
            if (wordEnded || word.size() == kLongestWord) return false;
            word += text_.next();
        }
        if (!text_.atEnd() && word != "true") version_ = kUnstatedRuleVersion;
        return true;
    }

    Scanner text_;
    uint32_t version_ = kUnstatedRuleVersion;
};

bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

/// `raw` from its byte below 128 that is the `index`th such byte, counted from 0; empty when it has fewer.
std::string_view FromAsciiByte(std::string_view raw, size_t index) {
    for (size_t at = 0; at < raw.size(); ++at) {
        if (IsAscii(raw[at]) && index-- == 0) return raw.substr(at);
    }
    return {};
}

/// Scans `allowed`, the envelope's bytes below 128 up to the first one forbidden there. The version of a rule element
/// is read from the envelope as it stands, `raw`, from the element's first byte below 128 on, forbidden or not.
class EnvelopeScan {
public:
    enum class Outcome { Going, Stopped, Malformed };

    EnvelopeScan(std::string_view raw, std::string_view allowed) : raw_(raw), allowed_(allowed), text_(allowed) {}

    /// `Going` when the text ran out.
    Outcome Run() {
        auto outcome = Outcome::Going;
        while (outcome == Outcome::Going && text_.SkipPast("<") && !text_.atEnd()) outcome = ReadMarkup();
        return outcome;
    }

    EnvelopedRules rules;

private:
    Outcome Require(bool wellFormed) const { return wellFormed || text_.atEnd() ? Outcome::Going : Outcome::Malformed; }

    Outcome ReadMarkup() {
        if (text_.Accept("?")) return Require(text_.SkipPast("?") && text_.Accept(">"));
        if (text_.Accept("!--")) return Require(text_.SkipPast("--") && text_.Accept(">"));
        // The section's content starts after "<![CDATA[", whatever the six characters after "<![" are.
        if (text_.Accept("![")) return Require(!text_.Take(6).empty() && text_.SkipPast("]]>"));
        if (text_.Accept("!")) return Require(text_.SkipPast(">"));

        const bool isEndTag = text_.Accept("/");
        return IsLetter(text_.next()) ? ReadTag(isEndTag) : Require(false);
    }

    Outcome ReadTag(bool isEndTag) {
        const std::string_view name = text_.TakeWhile([](char c) { return c != '>' && !IsSpace(c); });
        if (name.size() > kLongestWord) return Outcome::Stopped;

        const std::string_view attributes = text_.TakeWhile([](char c) { return c != '>'; });
        if (isEndTag) {
            const bool hasWords = std::ranges::any_of(attributes, [](char c) { return IsLetter(c) || IsDigit(c); });
            return hasWords ? Outcome::Malformed : Outcome::Going;
        }
        if (!text_.Accept(">")) return Outcome::Going;
        if (name == "rule") return ReadRule();
        return name == "size" && !text_.atEnd() ? ReadSize() : Outcome::Going;
    }

    Outcome ReadSize() {
        std::string digits;
        std::ranges::copy_if(text_.TakeWhile([](char c) { return IsDigit(c) || IsSpace(c); }),
                             std::back_inserter(digits), IsDigit);
        if (digits.size() > kLongestWord) return Outcome::Stopped;
        declaredSize_ = NumberOf(digits);
        return Require(text_.next() == '<');
    }

    Outcome ReadRule() {
        const std::string_view content = FromAsciiByte(raw_, allowed_.size() - text_.rest().size());
        if (content.empty()) return Outcome::Going;
        rules.version = ParseRuleVersion(content);
        // A forbidden first byte spoils the envelope; the caller sees that the scan stopped short of it.
        if (text_.atEnd()) return Outcome::Going;
        if (!declaredSize_) return Outcome::Malformed;
        rules.text = text_.TakeWhile([](char c) { return c != '<'; }).substr(0, *declaredSize_);
        return Outcome::Going;
    }

    std::string_view raw_;
    std::string_view allowed_;
    Scanner text_;
    std::optional<size_t> declaredSize_;
};

bool IsAllowedInEnvelope(char c) {
    return (c >= ' ' && c <= '~') || (IsSpace(c) && c != '\v');
}

}  // namespace

uint32_t ParseRuleVersion(std::string_view text) {
    return VersionScan(text).Run();
}

EnvelopedRules ParseXmlRules(std::string_view envelope) {
    const std::string_view raw = Scanner(envelope).rest();
    std::string ascii;
    std::ranges::copy_if(raw, std::back_inserter(ascii), IsAscii);

    // A forbidden character spoils the envelope only when the scan gets as far as that.
    const std::string_view allowed = Scanner(ascii).TakeWhile(IsAllowedInEnvelope);
    EnvelopeScan scan(raw, allowed);
    const EnvelopeScan::Outcome outcome = scan.Run();
    const bool metForbidden = outcome == EnvelopeScan::Outcome::Going && allowed.size() < ascii.size();
    if (outcome == EnvelopeScan::Outcome::Malformed || metForbidden) scan.rules.text.reset();
    return std::move(scan.rules);
}

}  // namespace velmo
