#pragma once

#include <cstdint>

namespace velmo::rules {

// clang-format off
/// The predicates and atoms that the engine's code refers to. BuiltinTable.cpp spells them.
enum class Word : uint8_t {
    None,

    On, Off, True, Fail, Cut,
    Neck, Query, And, Bar, Semicolon, Not, Unify, Property, Reflected, NoPropagate, Member, Status, CellStatus,

    // The words of a rule body, and the goals that they stand for.
    Enable, Disable, Show, Hide, ReadOnly, Writable, Unsupported, Constant, Reason, SetReason, CopyReason, Wait,
    EnableGoal, ShowGoal, ReadOnlyGoal, UnsupportedGoal, ReasonGoal, SetReasonGoal, CopyReasonGoal,

    SelectEnable, SelectShow,
    EnableElement, DisableElement, ShowElement, HideElement, UnsupportedElement,
    ReasonElement, SetReasonElement, CopyReasonElement,

    WinNT, Win2k, Win9X, Win95, Win98, Folverin, Sdk,

    Plus, Minus, Times, Quotient, Mod, BitAnd, BitOr, Positive, Negative, Complement,
    Is, Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual,

    Count,
};
// clang-format on

constexpr bool IsElementStateGoal(Word word) {
    return word >= Word::EnableElement && word <= Word::UnsupportedElement;
}

/// A goal about single options: their state or their reason.
constexpr bool IsElementGoal(Word word) {
    return word >= Word::EnableElement && word <= Word::CopyReasonElement;
}

constexpr bool IsEnvironmentWord(Word word) {
    return word >= Word::WinNT && word <= Word::Sdk;
}

/// An operation or comparison that is worked out on loading when its operands are integers.
constexpr bool IsFoldable(Word word) {
    return word >= Word::Plus && word <= Word::GreaterOrEqual;
}

}  // namespace velmo::rules
