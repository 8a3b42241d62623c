#pragma once

#include <string_view>

#include "rules/program/Symbols.h"

namespace velmo::rules {

enum class TokenKind {
    FullStop,
    Open,  ///< "(" or "{"
    Close,
    OpenList,
    CloseList,
    Name,
    Comma,  ///< This and the next three are always operators; they carry their names.
    Semicolon,
    Bar,
    Neck,
    Variable,
    Anonymous,
    Integer,
    EndOfText,
};

struct Token {
    TokenKind kind = TokenKind::EndOfText;
    Name* name = nullptr;
    int32_t value = 0;
};

/// Cuts a rule text into tokens. The text ends at its first NUL, if it has one.
class Lexer {
public:
    /// Keeps `line` at the line that has been reached.
    Lexer(Symbols& symbols, std::string_view text, int32_t& line);

    /// The next token; EndOfText again and again at the end. Raises an error for what is no token.
    Token pllex();

private:
    unsigned char peek(size_t ahead = 0) const { return ahead < rest_.size() ? rest_[ahead] : 0; }
    std::string_view Take(size_t count);
    /// Takes one character and all that follow it and pass `belongs`.
    std::string_view TakeRun(bool (*belongs)(unsigned char));
    Token Named(TokenKind kind, std::string_view text);
    Token Bounded(TokenKind kind, std::string_view text);

    void SkipBlanksAndComments();
    void SkipComment();
    Token ReadAfterQuestionMark();
    Token ReadQuotedName();
    Token ReadInteger();
    Token ReadPunctuation();

    Symbols& symbols_;
    std::string_view rest_;
    int32_t& line_;
};

/// The number that an option keyword stands for: its leading digits, times 1024 if it ends in "MB". Nothing for a
/// keyword that does not begin with a digit.
std::optional<int32_t> NumberOfKeyword(std::string_view keyword);

}  // namespace velmo::rules
