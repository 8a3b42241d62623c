#include "rules/support/Errors.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

namespace velmo::rules {
namespace {

// Callers compare these texts, so their spelling is fixed.
const char* MessageOf(ErrorCode code) {
    using enum ErrorCode;
    switch (code) {
    case UnusableActionResult: return "Not enough memory.\n";
    case SystemPredicateRedefined: return "System functor '%s' can't redefined.\n";
    case NoPropagateProperty: return "Don't use no propagate functor in property.\n";
    case NoPropagateArity: return "No propagate functor must be one argument.\n";
    case CannotWriteFile: return "File %s can't open.\n";
    case NotInitialised: return "Not call prolog_init().\n";
    case IntegerOverflow: return "Integer overflow.\n";
    case EmptyParentheses: return "Match void paren.\n";
    case UnmatchedParenthesis: return "Unmatch parren.\n";
    case UnmatchedBracket: return "Unmatch bracket.\n";
    case UnsupportedBasicTerm: return "No support basic term.\n";
    case TermCannotProceed: return "This term cannot proceed.\n";
    case MissingRightOperand: return "Binary operator need two operand.\n";
    case EmptyArguments: return "Functor '%s' has no parameter.\n";
    case MissingPrefixOperand: return "Prefix operator need one operand.\n";
    case WaitElementNotAtom: return "wait/1 have not atom element.\n";
    case WaitNeedsList: return "wait/1 must have a list paramater.\n";
    case BadReason: return "%s/1 have either integer or atom.\n";
    case ConstantNotLocal: return "constant/0 is only use local status variable.\n";
    case BadConstantValue: return "constant/0's header don't have atom or integer.\n";
    case WordInProperty: return "Property cannot use '%s/%d'.\n";
    case ConstantRedefined: return "Constant redefine '%s/%d'.\n";
    case DifferentTarget: return "Different target '%s/%d'.\n";
    case IllegalElement: return "Illegal element in GUI operate functor.\n";
    case IllegalOperand: return "Illegal '%s/%d' operand(arg %d)\n.";
    case DivisionByZero: return "Division by zero.\n";
    case ComplexConstantRule: return "Too complex constant rule.\n";
    case MissingFullStop: return "Predicate without '.'.\n";
    case NotAPredicate: return "Not functor predicate.\n";
    case NameTooLong: return "Too long variable name.\n";
    case UnknownAbbreviation: return "Abbrev '%s' not defined.\n";
    case IllegalCharacter: return "Illegal character '0x%02x'.\n";
    case TooManySymbols: return "Too much symbol.\n";
    case TooManyPredicates: return "Too much functor.\n";
    case TooManyAtoms: return "Too much atom\n.";
    case AndGroupTooLarge: return "Too much and_group elements.\n";
    case SetTooLarge: return "Too much member elements.\n";
    case IllegalImageHeader: return "Illegal elf header.\n";
    case IllegalImageElement: return "Illegal load element (%x).\n";
    case FunctorSymbolOverflow: return "Functor symbol overflow %d > %d\n";
    case UnsupportedTermKind: return "plt_code [%d] is unsupported.\n";
    case OperationCodeMismatch: return "op_code unmatched.\n";
    case OperationCodeUndefined: return "op_code undefined.\n";
    case DuplicateKey: return "Same key crash.\n";
    case StackExhausted: return "Too much stack element.\n";
    case LogicalTreeWithoutParent: return "No logical tree's parent node.\n";
    case ReadOnlyOperator: return "Put to read-only operator.\n";
    case UnsupportedLogicalCode: return "Logical code [%d] is unsupported.\n";
    case BitmapSizesDiffer: return "Not equal bitmap size.\n";
    case TreeTranslationFailed: return "Tree translation fail(%s).\n";
    case LogicalTreeNotFound: return "Logical tree not found.\n";
    case PatternNotFound: return "Matching pattern not found %02x.\n";
    case FrameMismatch: return "Unmatch variable stack frame.\n";
    case NotUnifiable: return "term is not unifiable.\n";
    case NotCallable: return "Must be call functor.\n";
    case PredicateTableFailed: return "Functor table create failed.\n";
    case NotInSymbolTable: return "'%s' not in compile symbol table.\n";
    case PropertyBaseNotCollected: return "Property base %s/%d not collected.\n";
    case AtomTableFailed: return "Atom table create failed.\n";
    case DependantNotInImage: return "Functor %s/%d not collected.\n";
    case PropertyBoundToList: return "Property can't bound list element.\n";
    case PropertyBoundToStructure: return "Property can't bound functor with argument element.\n";
    case PropertyBoundToProperty: return "Property can't bound property element.\n";
    case BadPropertyRow: return "Bound process for table error.\n";
    case NodeOverflow: return "Node overflow.\n";
    case TooManyArguments: return "Unmach argument.\n";
    case DataMismatch: return "Unmatch data.\n";
    case TableCrashed: return "Table is crashed.\n";
    }
    return "Unknown Error.\n";
}

/// The internal errors name the routine that raised them; the others, and a code that has no text, do not.
bool IsInternal(ErrorCode code) {
    const auto number = std::to_underlying(code);
    return number >= std::to_underlying(ErrorCode::UnsupportedTermKind) &&
           number <= std::to_underlying(ErrorCode::TableCrashed);
}

void AppendMessage(EngineError& error, std::va_list arguments) {
    const size_t used = std::strlen(error.message.data());
    std::vsnprintf(error.message.data() + used, error.message.size() - used, MessageOf(error.code), arguments);
}

}  // namespace

EngineError Describe(ErrorCode code) {
    EngineError error{code, {}};
    std::snprintf(error.message.data(), error.message.size(), "%s", MessageOf(code));
    return error;
}

void Raise(ErrorCode code, ...) {
    EngineError error{code, {}};
    std::va_list arguments;
    va_start(arguments, code);
    AppendMessage(error, arguments);
    va_end(arguments);
    throw error;
}

void RaiseIn(const char* routine, ErrorCode code, ...) {
    EngineError error{code, {}};
    if (IsInternal(code)) std::snprintf(error.message.data(), error.message.size(), "[%s] ", routine);
    std::va_list arguments;
    va_start(arguments, code);
    AppendMessage(error, arguments);
    va_end(arguments);
    throw error;
}

}  // namespace velmo::rules
