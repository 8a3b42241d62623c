#pragma once

#include <span>
#include <string_view>

#include "rules/Engine.h"
#include "rules/load/Lexer.h"
#include "rules/program/Operators.h"

namespace velmo::rules {

/// Reads a rule text clause by clause. Operators and abbreviations declared between two clauses count from there on.
class Reader {
public:
    Reader(Engine& engine, std::string_view text);

    /// The structure before the next full stop; null at the end of the text, where an unfinished clause is dropped.
    /// Leaves the engine's line at the full stop.
    const Term* ReadClause();

    /// The named variables of the clause just read, by slot.
    TermSpan variables() const { return variables_; }

private:
    struct Operand {
        const Term* term = nullptr;  ///< Null when there is nothing to read.
        int64_t priority = 0;        ///< Of its outermost operator.
    };
    enum class Fixity { None, Infix, Postfix, InfixIfFollowed };

    void Advance() { token_ = lexer_.pllex(); }
    bool Accept(TokenKind kind);

    /// Reads operators of priority up to `limit`, stopping before the token `until`.
    Operand pl_parse_term(int64_t limit, TokenKind until = TokenKind::EndOfText);
    Operand pl_parse_term_basic();
    Operand ReadAfterName(Name& name);
    const Term& ReadStructure(Name& name);
    Operand ReadParenthesized();
    const Term& ReadList();
    const Term& ReadVariable();
    Operand ReadPunctuationChain(const Term& first);
    const Term& ReadRightOperand(int64_t limit, TokenKind until = TokenKind::EndOfText);
    bool TakesAsLeftOperand(const Operator& prefix) const;
    static Fixity ChooseFixity(const OperatorEntry& entry, int64_t leftPriority, int64_t limit);

    Operand Apply(const Operator& op, std::initializer_list<const Term*> operands);
    const Term& MakeStructure(FunctorRecord& functor, TermSpan arguments);

    Engine& engine_;
    Symbols& symbols_;
    Lexer lexer_;
    Token token_;
    Vector<const Term*> variables_;
};

}  // namespace velmo::rules
