/*
 * Cuts rule text into tokens and reads the number at the head of an option keyword. pllex passes
 * over blanks and comments, then picks a reader by the first character; the readers consume their
 * text from the front of rest_ through Take, so rest_ is what is still unread. At the end peek
 * gives 0, which belongs to no class of characters and so ends every run without a separate length
 * test.
 */
#include "rules/load/Lexer.h"

#include <charconv>

#include "rules/support/Errors.h"

namespace velmo::rules {
namespace {

constexpr size_t kMaxNameLength = 511;
constexpr int32_t kKilobytesPerMegabyte = 1024;

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

bool IsNameStart(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '$';
}

bool IsNamePart(unsigned char c) {
    return IsNameStart(c) || IsDigit(c) || c == '_';
}

bool IsSymbol(unsigned char c) {
    return std::string_view("&*+-/:<=>@\\`~").contains(static_cast<char>(c));
}

bool IsLineEnd(unsigned char c) {
    return c == '\n' || c == '\f';
}

bool IsBlank(unsigned char c) {
    constexpr unsigned char kEndOfFileMark = 0x1A;
    return c == ' ' || c == '\t' || c == '\r' || c == kEndOfFileMark || IsLineEnd(c);
}

/// The value of the digits that `text` begins with.
int32_t fetch_number(std::string_view text) {
    int32_t value = 0;
    // Reading stops at the first character that is no digit. 2147483647 is still accepted,
    // 2147483648 raises the error.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        Raise(ErrorCode::IntegerOverflow);
    }
    return value;
}

int32_t MegabytesToKilobytes(int32_t megabytes) {
    // Tested before the multiplication, which would otherwise overflow: 2097151 is the largest
    // count that passes.
    if (megabytes > INT32_MAX / kKilobytesPerMegabyte) Raise(ErrorCode::IntegerOverflow);
    return megabytes * kKilobytesPerMegabyte;
}

}  // namespace

Lexer::Lexer(Symbols& symbols, std::string_view text, int32_t& line)
    : symbols_(symbols), rest_(text.substr(0, text.find('\0'))), line_(line) {
    line_ = 1;
}

Token Lexer::pllex() {
    SkipBlanksAndComments();
    if (rest_.empty()) return {TokenKind::EndOfText};

    const unsigned char first = peek();
    if (IsNameStart(first)) return Bounded(TokenKind::Name, TakeRun(IsNamePart));
    if (first == '_') {
        const std::string_view text = TakeRun(IsNamePart);
        return text == "_" ? Token{TokenKind::Anonymous} : Bounded(TokenKind::Variable, text);
    }
    if (IsSymbol(first)) {
        // The longest run counts, so ":-" is a neck only when no other symbol touches it; ":--" is
        // one name.
        const std::string_view text = TakeRun(IsSymbol);
        return Bounded(text == ":-" ? TokenKind::Neck : TokenKind::Name, text);
    }
    if (first == '?') return ReadAfterQuestionMark();
    if (first == '\'') return ReadQuotedName();
    if (IsDigit(first)) return ReadInteger();
    return ReadPunctuation();
}

std::string_view Lexer::Take(size_t count) {
    // substr shortens a count that goes past the end. SkipComment relies on this when the text
    // ends in a lead byte.
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
}

std::string_view Lexer::TakeRun(bool (*belongs)(unsigned char)) {
    // The first character is not tested, so "?de" can be taken with IsNamePart although "?" does
    // not pass it.
    size_t length = 1;
    while (belongs(peek(length))) ++length;
    return Take(length);
}

Token Lexer::Named(TokenKind kind, std::string_view text) {
    return {kind, &symbols_.Intern(text)};
}

Token Lexer::Bounded(TokenKind kind, std::string_view text) {
    if (text.size() > kMaxNameLength) Raise(ErrorCode::NameTooLong);
    return Named(kind, text);
}

void Lexer::SkipBlanksAndComments() {
    for (;;) {
        // SkipComment leaves the line end unread, so that it is counted here like any other.
        if (peek() == '#' || peek() == '%') SkipComment();
        if (!IsBlank(peek())) return;
        if (IsLineEnd(peek())) ++line_;
        Take(1);
    }
}

void Lexer::SkipComment() {
    // The second byte of a double-byte character can be anything, so it must not end the comment.
    constexpr unsigned char kFirstLeadByte = 0x80;
    while (!rest_.empty() && !IsLineEnd(peek())) Take(peek() >= kFirstLeadByte ? 2 : 1);
}

Token Lexer::ReadAfterQuestionMark() {
    if (!IsNamePart(peek(1))) {
        return Named(TokenKind::Name, TakeRun([](unsigned char c) { return c == '?' || IsSymbol(c); }));
    }
    // "?de" looks up "de" and yields the name it abbreviates, so the short form does not appear in
    // the token.
    const Name& key = symbols_.Intern(TakeRun(IsNamePart).substr(1));
    if (!key.abbreviates) Raise(ErrorCode::UnknownAbbreviation, key.c_str());
    return {TokenKind::Name, key.abbreviates};
}

Token Lexer::ReadQuotedName() {
    constexpr unsigned kQuotePattern = 0x20;
    // Searching from 1 passes over the opening quote. For 'ab' the closing one is at 3: four
    // characters are taken and the middle two are the name.
    const size_t closing = rest_.find('\'', 1);
    if (closing == std::string_view::npos) RaiseIn("pattern_length", ErrorCode::PatternNotFound, kQuotePattern);
    return Named(TokenKind::Name, Take(closing + 1).substr(1, closing - 1));
}

Token Lexer::ReadInteger() {
    int32_t value = fetch_number(TakeRun(IsDigit));
    // A size comes out in kilobytes: 2MB gives 2048, 2KB gives 2. A plain number is left as it is.
    if (rest_.starts_with("MB")) value = MegabytesToKilobytes(value);
    if (rest_.starts_with("MB") || rest_.starts_with("KB")) Take(2);
    return {.kind = TokenKind::Integer, .value = value};
}

Token Lexer::ReadPunctuation() {
    const unsigned char character = peek();
    const std::string_view text = Take(1);
    switch (character) {
    case '.': return {TokenKind::FullStop};
    case '(':
    case '{': return {TokenKind::Open};
    case ')':
    case '}': return {TokenKind::Close};
    case '[': return {TokenKind::OpenList};
    case ']': return {TokenKind::CloseList};
    case ',': return Named(TokenKind::Comma, text);
    case ';': return Named(TokenKind::Semicolon, text);
    case '|': return Named(TokenKind::Bar, text);
    case '!':
    case '^': return Named(TokenKind::Name, text);
    default: Raise(ErrorCode::IllegalCharacter, unsigned{character});
    }
}

std::optional<int32_t> NumberOfKeyword(std::string_view keyword) {
    constexpr size_t kMaxNumberText = 511;
    if (keyword.empty() || !IsDigit(keyword.front())) return std::nullopt;
    // Tested before the digits are read, so a longer keyword gives 0 and cannot raise an overflow.
    if (keyword.size() > kMaxNumberText) return 0;
    const int32_t number = fetch_number(keyword);
    // What stands between the digits and the ending is ignored: "4x6MB" gives 4096.
    return keyword.ends_with("MB") ? MegabytesToKilobytes(number) : number;
}

}  // namespace velmo::rules
