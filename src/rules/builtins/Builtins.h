/*
 * Declares the handlers so that the table in BuiltinTable.cpp can point to them. Handler is the
 * function type behind BuiltinHandler, so each name in a list below declares a function, not a
 * variable, and all of them follow when that type changes. A definition whose parameters differ
 * would be a separate overload, and the declared handler would stay undefined at link time.
 */
#pragma once

#include <type_traits>

#include "rules/program/FunctorRecord.h"

// The handlers of the built-in predicates. BuiltinTable.cpp gives their names; docs/rules.md says what each does.

namespace velmo::rules::builtin {

using Handler = std::remove_pointer_t<BuiltinHandler>;

// ControlBuiltins.cpp
Handler True, Fail, Cut, Not, And, Definition, Apply;
Handler Unify, Identical, NotIdentical, IsVariable, IsAtom, IsInteger, IsCompound, Member;
Handler HeapUsed, CpuTime, Version, Reflected, DeclareOperator, DeclareAbbreviation;

// ArithmeticBuiltins.cpp
Handler Sum, Difference, Product, Quotient, Modulo, BitAnd, BitOr, ShiftLeft, ShiftRight, Complement;
Handler Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual;

// DatabaseBuiltins.cpp
Handler AssertFirst, AssertLast, FindClause, Retract, Abolish;

// SettingBuiltins.cpp
Handler Status, SetStatus, IsAllowed, InitialStatus, PreviousStatus, CellStatus, SetCellStatus;
Handler Enable, Show, ReadOnly, Unsupported, ForcePropagation;
Handler Reason, SetReason, CopyReason, ElementReason, SetElementReason;

// HostBuiltins.cpp
Handler ShowElements, HideElements, EnableElements, DisableElements, CountElements, CountAvailableElements, TopEnabled;
Handler AddElement, DeleteElement, InsertElement, IndexOfElement, IndexOfCurrent;
Handler Action, ActionWithResult, Message, FolverinIs, Folverin, Sdk, WindowExists, RegistryKeyExists;

}  // namespace velmo::rules::builtin
