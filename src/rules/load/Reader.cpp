/*
 * Parses rule text by operator priority with one token of lookahead. ReadClause asks for a term of
 * the widest priority; the term loop reads a basic term, then keeps extending it to the right
 * while the next operator fits the limit, recursing for operands. Operators are looked up when
 * their token is met, so the table may change between clauses. Methods that meet nothing readable
 * return a null term without consuming the token, and their callers decide whether that is an
 * error.
 */
#include "rules/load/Reader.h"

#include <algorithm>

namespace velmo::rules {
namespace {

constexpr int64_t kAnyPriority = 1201;
// Wide enough for the commas between items, but it has to stay below the priority of the bar,
// which ReadList handles itself as the start of the tail.
constexpr int64_t kListItemsPriority = 1001;

/// In the `value` of a structure: it was written with an operator, not as name(arguments).
constexpr int32_t kOperatorForm = 1;

// The term loop dereferences the infix entry of these tokens unchecked, so their names must stay
// declared as infix operators.
bool IsPunctuationOperator(TokenKind kind) {
    return kind == TokenKind::Comma || kind == TokenKind::Semicolon || kind == TokenKind::Bar ||
           kind == TokenKind::Neck;
}

[[noreturn]] void RaiseMissingTerm() {
    constexpr int kEmptyTermKind = 19;
    RaiseIn("operator_to_functor", ErrorCode::UnsupportedTermKind, kEmptyTermKind);
}

/// The operands along the chain of right-hand commas. Parentheses leave no trace, so f(a, (b, c)) has three arguments.
Vector<const Term*> SplitAtCommas(const Term& chain) {
    Vector<const Term*> operands;
    const Term* rest = &chain;
    // Just the right-hand side is followed: a, b, c gives three operands, while (a, b), c gives
    // two, the first being a conjunction. A comma structure written as name(arguments) lacks the
    // mark and remains one operand.
    for (; rest->is(Word::And) && rest->value == kOperatorForm; rest = &rest->argument(1)) {
        operands.push_back(&rest->argument(0));
    }
    operands.push_back(rest);
    return operands;
}

// Counts the arguments themselves, not the arity: a property has arity 1 but two arguments, and so
// does not pass as plain.
bool IsPlainOneArgumentStructure(const Term& term) {
    return term.isStructure() && term.arguments.size() == 1;
}

}  // namespace

Reader::Reader(Engine& engine, std::string_view text)
    : engine_(engine), symbols_(engine.symbols), lexer_(symbols_, text, engine.line) {}

const Term* Reader::ReadClause() {
    variables_.clear();
    // The previous full stop is still the current token, and moving past it is left until now. So
    // nothing after a clause is read before the caller has dealt with that clause and its
    // declarations.
    Advance();
    const Term* term = pl_parse_term(kAnyPriority).term;
    if (token_.kind == TokenKind::EndOfText) return nullptr;
    if (token_.kind != TokenKind::FullStop) Raise(ErrorCode::MissingFullStop);
    if (!term) RaiseMissingTerm();
    if (!term->isStructure()) Raise(ErrorCode::NotAPredicate);
    return term;
}

bool Reader::Accept(TokenKind kind) {
    if (token_.kind != kind) return false;
    Advance();
    return true;
}

Reader::Operand Reader::pl_parse_term(int64_t limit, TokenKind until) {
    engine_.limit.Step();
    Operand left = pl_parse_term_basic();
    while (left.term && token_.kind != until) {
        if (IsPunctuationOperator(token_.kind)) {
            if (OperatorsOf(*token_.name).infix->priority > limit) break;
            left = ReadPunctuationChain(*left.term);
            continue;
        }
        if (token_.kind != TokenKind::Name) break;

        const OperatorEntry& entry = OperatorsOf(*token_.name);
        const Fixity fixity = ChooseFixity(entry, left.priority, limit);
        if (fixity == Fixity::None) break;
        Advance();
        if (fixity == Fixity::Postfix) return Apply(*entry.postfix, {left.term});
        // A definite infix operator must have a right operand or an error is raised. In the
        // undecided case a missing operand is accepted, and the operator is then applied as
        // postfix.
        const Term* right = fixity == Fixity::Infix ? &ReadRightOperand(entry.infix->rightLimit())
                                                    : pl_parse_term(entry.infix->priority).term;
        left = right ? Apply(*entry.infix, {left.term, right}) : Apply(*entry.postfix, {left.term});
    }
    return left;
}

Reader::Fixity Reader::ChooseFixity(const OperatorEntry& entry, int64_t leftPriority, int64_t limit) {
    const auto& [prefix, infix, postfix] = entry;
    if (!infix && !postfix) return Fixity::None;
    if (!postfix || (infix && infix->priority > postfix->priority)) {
        return infix->priority <= limit ? Fixity::Infix : Fixity::None;
    }
    if (postfix->priority > limit) return Fixity::None;
    if (!infix || postfix->priority > infix->priority) return Fixity::Postfix;

    // Both are equally strong: take the one that admits the left operand.
    if (leftPriority > postfix->leftLimit() && leftPriority == postfix->priority) return Fixity::Infix;
    // With both at priority 500, an infix left limit of 499, a postfix left limit of 500 and a
    // left operand of priority 500, the infix form cannot take the operand, so postfix is chosen.
    if (leftPriority > infix->leftLimit() && leftPriority == infix->priority) return Fixity::Postfix;
    return Fixity::InfixIfFollowed;
}

// These operators nest to the right. Collecting the operands first keeps long lists and bodies off the stack.
Reader::Operand Reader::ReadPunctuationChain(const Term& first) {
    const TokenKind separator = token_.kind;
    const Operator& op = *OperatorsOf(*token_.name).infix;
    Vector<const Term*> operands{&first};
    while (Accept(separator)) operands.push_back(&ReadRightOperand(op.priority, separator));

    Operand chain{operands.back()};
    // Folds from the right. For a, b, c the chain starts as c, becomes (b, c) at index 1 and (a,
    // (b, c)) at index 0. The caller has seen a separator, so there are at least two operands and
    // the result gets the operator's priority.
    for (size_t i = operands.size() - 1; i-- > 0;) chain = Apply(op, {operands[i], chain.term});
    return chain;
}

const Term& Reader::ReadRightOperand(int64_t limit, TokenKind until) {
    const Term* operand = pl_parse_term(limit, until).term;
    if (!operand) Raise(ErrorCode::MissingRightOperand);
    return *operand;
}

Reader::Operand Reader::pl_parse_term_basic() {
    // A copy, because Advance overwrites the current token while its value or name is still
    // needed.
    const Token token = token_;
    switch (token.kind) {
    case TokenKind::FullStop:
    case TokenKind::Close:
    case TokenKind::CloseList:
    case TokenKind::EndOfText: return {};
    case TokenKind::Open: return ReadParenthesized();
    case TokenKind::OpenList: return {&ReadList()};
    case TokenKind::Variable: return {&ReadVariable()};
    case TokenKind::Anonymous: Advance(); return {&kAnonymous};
    case TokenKind::Integer: Advance(); return {&symbols_.Integer(token.value)};
    default: Advance(); return ReadAfterName(*token.name);
    }
}

Reader::Operand Reader::ReadAfterName(Name& name) {
    // Tested before the prefix operators, so -(a, b) is a structure with two arguments and not a
    // minus applied to a conjunction.
    if (Accept(TokenKind::Open)) return {&ReadStructure(name)};

    const std::optional<Operator>& prefix = OperatorsOf(name).prefix;
    if (!prefix || TakesAsLeftOperand(*prefix)) return {&symbols_.Atom(name)};
    const Term* operand = pl_parse_term(prefix->rightLimit()).term;
    if (!operand) Raise(ErrorCode::MissingPrefixOperand);
    return Apply(*prefix, {operand});
}

/// True when the current token is an operator that claims the prefix operator before it as a mere name: - = x.
bool Reader::TakesAsLeftOperand(const Operator& prefix) const {
    if (token_.kind != TokenKind::Name && !IsPunctuationOperator(token_.kind)) return false;
    const OperatorEntry& next = OperatorsOf(*token_.name);
    // If - has a right limit of 200 and = a left limit of 699, then 200 < 699 and - becomes an
    // atom, the left operand of =. A prefix operator with a limit of 1199 would instead take what
    // follows as its operand.
    const auto claims = [&](const std::optional<Operator>& op) { return op && prefix.rightLimit() < op->leftLimit(); };
    return claims(next.infix) || claims(next.postfix);
}

const Term& Reader::ReadStructure(Name& name) {
    if (token_.kind == TokenKind::Close) Raise(ErrorCode::EmptyArguments, name.c_str());
    // The arguments are read as one term, commas included, and split afterwards; the number of
    // pieces becomes the arity.
    const Term* inside = pl_parse_term(kAnyPriority).term;
    if (!inside || token_.kind != TokenKind::Close) Raise(ErrorCode::UnmatchedParenthesis);

    const Vector<const Term*> arguments = SplitAtCommas(*inside);
    const Term& structure = MakeStructure(symbols_.Functor(name, static_cast<int>(arguments.size())), arguments);
    Advance();
    return structure;
}

Reader::Operand Reader::ReadParenthesized() {
    Advance();
    if (token_.kind == TokenKind::Close) Raise(ErrorCode::EmptyParentheses);
    const Operand inside = pl_parse_term(kAnyPriority);
    if (!Accept(TokenKind::Close)) Raise(ErrorCode::UnmatchedParenthesis);
    // The operand keeps the priority of the operator inside the parentheses, and ChooseFixity sees
    // that value for the left operand.
    return inside;
}

const Term& Reader::ReadList() {
    Advance();
    const Term* items = pl_parse_term(kListItemsPriority).term;
    const Term* tail = Accept(TokenKind::Bar) ? pl_parse_term(kAnyPriority).term : &kEmptyList;
    if (!Accept(TokenKind::CloseList)) Raise(ErrorCode::UnmatchedBracket);
    // For [] the term is null and the tail has kept its default. A bar with nothing after it
    // leaves a null tail instead, which is an error.
    if (!items) return kEmptyList;
    if (!tail) RaiseMissingTerm();
    return symbols_.List(SplitAtCommas(*items), *tail);
}

const Term& Reader::ReadVariable() {
    Name& name = *token_.name;
    Advance();
    // Names are compared by address. In p(X, Y, X) the variables X and Y get slots 0 and 1, and
    // the second X finds the term of slot 0, so a slot is also the index in variables_.
    const auto known = std::ranges::find(variables_, &name, &Term::name);
    if (known != variables_.end()) return **known;
    return *variables_.emplace_back(&symbols_.Variable(name, variables_.size()));
}

Reader::Operand Reader::Apply(const Operator& op, std::initializer_list<const Term*> operands) {
    if (op.functor->word != Word::And) return {&MakeStructure(*op.functor, operands), op.priority};
    // The mark in the value is what SplitAtCommas looks for, so commas written as operators are
    // built from this model and not through MakeStructure.
    const Term comma{TermKind::Structure, kOperatorForm, &op.functor->name, op.functor};
    return {&symbols_.WithArguments(comma, operands), op.priority};
}

// Owner(row) :: Name(value) is the property Name of Owner, with the arguments value and row.
const Term& Reader::MakeStructure(FunctorRecord& functor, TermSpan arguments) {
    if (functor.word == Word::Property) {
        const Term& owner = *arguments[0];
        const Term& property = *arguments[1];
        // When a condition fails, for instance because the owner is a system predicate, the term
        // stays an ordinary structure of the operator.
        if (IsPlainOneArgumentStructure(owner) && IsPlainOneArgumentStructure(property) && !owner.functor->isSystem()) {
            return symbols_.Structure(symbols_.Functor(*property.name, 1, owner.functor),
                                      {&property.argument(0), &owner.argument(0)});
        }
    }
    return symbols_.Structure(functor, arguments);
}

}  // namespace velmo::rules
