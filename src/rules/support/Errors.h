#pragma once

#include <array>
#include <cstdint>

namespace velmo::rules {

/// What QVX_Error answers. The comments name the arguments of each message.
enum class ErrorCode : int32_t {
    UnusableActionResult = 1,  ///< A warning: recorded, never thrown.

    SystemPredicateRedefined = 257,  ///< name
    NoPropagateProperty = 258,
    NoPropagateArity = 259,
    CannotWriteFile = 260,  ///< path
    NotInitialised = 261,
    IntegerOverflow = 262,
    EmptyParentheses = 263,
    UnmatchedParenthesis = 264,
    UnmatchedBracket = 265,
    UnsupportedBasicTerm = 266,
    TermCannotProceed = 267,
    MissingRightOperand = 268,
    EmptyArguments = 269,  ///< name
    MissingPrefixOperand = 270,
    WaitElementNotAtom = 271,
    WaitNeedsList = 272,
    BadReason = 273,  ///< word
    ConstantNotLocal = 274,
    BadConstantValue = 275,
    WordInProperty = 276,     ///< name, arity
    ConstantRedefined = 277,  ///< name, arity
    DifferentTarget = 278,    ///< name, arity
    IllegalElement = 279,
    IllegalOperand = 280,  ///< name, arity, argument number
    DivisionByZero = 281,
    ComplexConstantRule = 282,
    MissingFullStop = 283,
    NotAPredicate = 284,
    NameTooLong = 285,
    UnknownAbbreviation = 286,  ///< key
    IllegalCharacter = 287,     ///< byte
    TooManySymbols = 288,
    TooManyPredicates = 289,
    TooManyAtoms = 290,
    AndGroupTooLarge = 291,
    SetTooLarge = 292,
    IllegalImageHeader = 293,
    IllegalImageElement = 294,    ///< element code
    FunctorSymbolOverflow = 295,  ///< count, limit

    // These are raised with the name of a routine. The engine raises some of them nowhere; they keep their texts.
    UnsupportedTermKind = 4098,  ///< kind
    OperationCodeMismatch = 4099,
    OperationCodeUndefined = 4100,
    DuplicateKey = 4101,
    StackExhausted = 4102,
    LogicalTreeWithoutParent = 4103,
    ReadOnlyOperator = 4104,
    UnsupportedLogicalCode = 4105,  ///< code
    BitmapSizesDiffer = 4106,
    TreeTranslationFailed = 4107,  ///< text
    LogicalTreeNotFound = 4108,
    PatternNotFound = 4109,  ///< pattern
    FrameMismatch = 4110,
    NotUnifiable = 4111,
    NotCallable = 4112,
    PredicateTableFailed = 4113,
    NotInSymbolTable = 4114,          ///< name
    PropertyBaseNotCollected = 4115,  ///< name, arity
    AtomTableFailed = 4116,
    DependantNotInImage = 4117,  ///< name, arity
    PropertyBoundToList = 4118,
    PropertyBoundToStructure = 4119,
    PropertyBoundToProperty = 4120,
    BadPropertyRow = 4121,
    NodeOverflow = 4122,
    TooManyArguments = 4123,
    DataMismatch = 4124,
    TableCrashed = 4125,
};

/// An error on its way to the exported call, which keeps it for QVX_Error. Making one allocates nothing.
struct EngineError {
    ErrorCode code;
    std::array<char, 512> message;  ///< Terminated.
};

/// The error `code`, whose message takes no arguments.
EngineError Describe(ErrorCode code);

/// Throws the error `code`, formatting its message with the further arguments.
[[noreturn]] void Raise(ErrorCode code, ...);
/// As Raise, with "[routine] " before the message of an internal error (4098 to 4125).
[[noreturn]] void RaiseIn(const char* routine, ErrorCode code, ...);

}  // namespace velmo::rules
