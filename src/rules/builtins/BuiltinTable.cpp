/*
 * Holds the fixed list of predicates and atoms that the engine knows from the start, and files it
 * in an engine's symbols and program. RegisterBuiltins goes through the rows once: each row yields
 * a functor record, found by name and arity, which receives its word, image code and handler. The
 * standing then decides whether the record is flagged as the engine's and whether a system clause
 * is added. That clause matters as much as the handler, since a handler without any clause on its
 * predicate does not run.
 */
#include "rules/builtins/BuiltinTable.h"

#include "rules/builtins/Builtins.h"

namespace velmo::rules {
namespace {

/// A handler runs in place of any clause of its predicate, and so only if the predicate has one.
enum Standing {
    Builtin,  ///< Gets a system clause.
    Engine,   ///< The engine's own; its clauses, if any, come from the prelude.
    Plain,    ///< Like any name of a rule text: it has the clauses that the text gives it, or a status rule.
};

// One predicate or atom. Name and arity together are the key, so status/2 and status/4 are
// separate rows with their own words, codes and handlers, and show/0 is an atom while show/3 is a
// goal.
struct BuiltinRow {
    std::string_view name;
    // Also the number of arguments in the head of the system clause; 0 makes an atom.
    int arity;
    Standing standing;
    // Must fit in eight bits; the highest in use is 118. A new row needs a code that no other row
    // has, or 0, and changing a code that is in use changes the format. The bar and the semicolon
    // share 21, so the code alone does not tell them apart.
    uint8_t imageCode;  ///< Part of the image format; 0 for what is written by name.
    // Lets C++ code recognise the record without comparing text, as BuiltinCall::onOff does with
    // Word::On and Word::Off. None suits a row that is reached only through its handler or its
    // name.
    Word word = Word::None;
    // Null where the row only makes the name known, as for the operator + or the atom enable. Two
    // names may share one handler: assert and assertz both run AssertLast, and teq and == both run
    // Identical.
    BuiltinHandler handler = nullptr;
};

// The columns are name, arity, standing, image code, word and handler; a row may stop after the
// code, as ^/0 does. Choose the standing with care: halt/0 has the handler Fail but is Plain, so
// it gets no system clause and the handler waits until a rule text gives halt a clause. fail/0 has
// the same handler but is Builtin, and so works at once.
constexpr BuiltinRow kBuiltinTable[] = {
    // Control
    {"true", 0, Builtin, 102, Word::True, builtin::True},
    {"fail", 0, Builtin, 103, Word::Fail, builtin::Fail},
    {"halt", 0, Plain, 0, Word::None, builtin::Fail},
    {"!", 0, Builtin, 0, Word::Cut, builtin::Cut},
    {",", 2, Builtin, 20, Word::And, builtin::And},
    {"|", 2, Engine, 21, Word::Bar},
    {";", 2, Engine, 21, Word::Semicolon},
    {"not", 1, Builtin, 19, Word::Not, builtin::Not},
    {":-", 2, Engine, 55, Word::Neck, builtin::Definition},
    {"?-", 1, Engine, 0, Word::Query},
    {"apply", 1, Builtin, 82, Word::None, builtin::Apply},
    {"::", 2, Plain, 0, Word::Property},
    {"$$", 1, Plain, 49, Word::NoPropagate},
    {"^", 0, Engine, 0},
    {"^", 1, Engine, 97, Word::Reflected},
    {"reflected", 1, Builtin, 94, Word::None, builtin::Reflected},

    // Terms
    {"=", 2, Builtin, 79, Word::Unify, builtin::Unify},
    {"teq", 2, Builtin, 73, Word::None, builtin::Identical},
    {"tne", 2, Builtin, 74, Word::None, builtin::NotIdentical},
    {"==", 2, Engine, 80, Word::None, builtin::Identical},
    {"\\==", 2, Engine, 81, Word::None, builtin::NotIdentical},
    {"var", 1, Builtin, 75, Word::None, builtin::IsVariable},
    {"atom", 1, Builtin, 76, Word::None, builtin::IsAtom},
    {"integer", 1, Builtin, 77, Word::None, builtin::IsInteger},
    {"term", 1, Builtin, 78, Word::None, builtin::IsCompound},
    {"member", 2, Builtin, 88, Word::Member, builtin::Member},

    // Arithmetic
    {"sum", 3, Builtin, 57, Word::None, builtin::Sum},
    {"sub", 3, Builtin, 58, Word::None, builtin::Difference},
    {"multiply", 3, Builtin, 59, Word::None, builtin::Product},
    {"quotient", 3, Builtin, 60, Word::None, builtin::Quotient},
    {"modulo", 3, Builtin, 61, Word::None, builtin::Modulo},
    {"bitand", 3, Builtin, 68, Word::None, builtin::BitAnd},
    {"bitor", 3, Builtin, 69, Word::None, builtin::BitOr},
    {"lshift", 3, Builtin, 70, Word::None, builtin::ShiftLeft},
    {"rshift", 3, Builtin, 71, Word::None, builtin::ShiftRight},
    {"bitcmp", 2, Builtin, 72, Word::None, builtin::Complement},
    {"eq", 2, Builtin, 62, Word::None, builtin::Equal},
    {"ne", 2, Builtin, 63, Word::None, builtin::NotEqual},
    {"less", 2, Builtin, 64, Word::None, builtin::Less},
    {"greater", 2, Builtin, 65, Word::None, builtin::Greater},
    {"leq", 2, Builtin, 66, Word::None, builtin::LessOrEqual},
    {"geq", 2, Builtin, 67, Word::None, builtin::GreaterOrEqual},
    {"=:=", 2, Engine, 41, Word::Equal, builtin::Equal},
    {"=\\=", 2, Engine, 42, Word::NotEqual, builtin::NotEqual},
    {"<", 2, Engine, 43, Word::Less, builtin::Less},
    {">", 2, Engine, 44, Word::Greater, builtin::Greater},
    {"<=", 2, Engine, 45, Word::LessOrEqual, builtin::LessOrEqual},
    {">=", 2, Engine, 46, Word::GreaterOrEqual, builtin::GreaterOrEqual},
    {"is", 2, Engine, 47, Word::Is},
    {"+", 2, Engine, 31, Word::Plus},
    {"-", 2, Engine, 32, Word::Minus},
    {"*", 2, Engine, 33, Word::Times},
    {"/", 2, Engine, 34, Word::Quotient},
    {"mod", 2, Engine, 35, Word::Mod},
    {"+", 1, Engine, 36, Word::Positive},
    {"-", 1, Engine, 37, Word::Negative},
    {"/\\", 2, Engine, 38, Word::BitAnd},
    {"\\/", 2, Engine, 39, Word::BitOr},
    {"~", 1, Engine, 40, Word::Complement},

    // The program and the engine
    {"assert", 1, Builtin, 0, Word::None, builtin::AssertLast},
    {"asserta", 1, Builtin, 0, Word::None, builtin::AssertFirst},
    {"assertz", 1, Builtin, 0, Word::None, builtin::AssertLast},
    {"clause", 2, Builtin, 0, Word::None, builtin::FindClause},
    {"retract", 1, Builtin, 0, Word::None, builtin::Retract},
    {"abolish", 2, Builtin, 0, Word::None, builtin::Abolish},
    {"op", 3, Builtin, 0, Word::None, builtin::DeclareOperator},
    {"abbrev", 2, Builtin, 0, Word::None, builtin::DeclareAbbreviation},
    {"heapused", 1, Builtin, 0, Word::None, builtin::HeapUsed},
    {"heapused", 0, Engine, 0},
    {"cputime", 1, Plain, 0, Word::None, builtin::CpuTime},
    {"version", 1, Builtin, 95, Word::None, builtin::Version},

    // Values
    {"ON", 0, Plain, 100, Word::On},
    {"OFF", 0, Plain, 101, Word::Off},
    {"status", 2, Builtin, 24, Word::Status, builtin::Status},
    {"sstatus", 2, Builtin, 13, Word::None, builtin::SetStatus},
    {"cstatus", 2, Builtin, 0, Word::None, builtin::IsAllowed},
    {"init_status", 2, Builtin, 83, Word::None, builtin::InitialStatus},
    {"prev_status", 2, Builtin, 84, Word::None, builtin::PreviousStatus},
    {"status", 4, Builtin, 30, Word::CellStatus, builtin::CellStatus},
    {"sstatus", 4, Builtin, 14, Word::None, builtin::SetCellStatus},
    {"$set_force_propagate", 2, Plain, 0, Word::None, builtin::ForcePropagation},
    {"constant", 0, Plain, 111, Word::Constant},
    {"wait", 1, Builtin, 53, Word::Wait},
    {"wait", 3, Plain, 54},

    // States
    {"disable", 0, Plain, 104, Word::Disable},
    {"enable", 0, Plain, 105, Word::Enable},
    {"show", 0, Plain, 106, Word::Show},
    {"hide", 0, Plain, 107, Word::Hide},
    {"readonly", 0, Plain, 108, Word::ReadOnly},
    {"writable", 0, Plain, 109, Word::Writable},
    {"unsupported", 0, Plain, 110, Word::Unsupported},
    {"show", 3, Builtin, 10, Word::ShowGoal, builtin::Show},
    {"enable", 3, Builtin, 11, Word::EnableGoal, builtin::Enable},
    {"readonly", 3, Builtin, 12, Word::ReadOnlyGoal, builtin::ReadOnly},
    {"unsupported", 3, Builtin, 52, Word::UnsupportedGoal, builtin::Unsupported},

    // Reasons
    {"reason", 1, Builtin, 17, Word::Reason},
    {"sreason", 1, Builtin, 18, Word::SetReason},
    {"rreason", 1, Builtin, 50, Word::CopyReason},
    {"reason", 3, Builtin, 15, Word::ReasonGoal, builtin::Reason},
    {"sreason", 3, Builtin, 16, Word::SetReasonGoal, builtin::SetReason},
    {"rreason", 2, Builtin, 51, Word::CopyReasonGoal, builtin::CopyReason},
    {"reason_element", 3, Builtin, 0, Word::ReasonElement, builtin::ElementReason},
    {"sreason_element", 3, Builtin, 0, Word::SetReasonElement, builtin::SetElementReason},
    {"rreason_element", 3, Plain, 0, Word::CopyReasonElement},

    // Options and value lists
    {"disable_element", 2, Builtin, 26, Word::DisableElement, builtin::DisableElements},
    {"enable_element", 2, Builtin, 27, Word::EnableElement, builtin::EnableElements},
    {"show_element", 2, Builtin, 28, Word::ShowElement, builtin::ShowElements},
    {"hide_element", 2, Builtin, 29, Word::HideElement, builtin::HideElements},
    {"unsupported_element", 2, Builtin, 98, Word::UnsupportedElement, builtin::Fail},
    {"select_enable", 2, Plain, 0, Word::SelectEnable},
    {"select_show", 2, Plain, 0, Word::SelectShow},
    {"count_element", 4, Builtin, 85, Word::None, builtin::CountElements},
    {"count_element", 2, Builtin, 86, Word::None, builtin::CountAvailableElements},
    {"get_top_enable", 3, Builtin, 87, Word::None, builtin::TopEnabled},
    {"add_element", 3, Builtin, 89, Word::None, builtin::AddElement},
    {"del_element", 3, Builtin, 90, Word::None, builtin::DeleteElement},
    {"ins_element", 4, Builtin, 91, Word::None, builtin::InsertElement},
    {"index_element", 3, Builtin, 92, Word::None, builtin::IndexOfElement},
    {"index_element", 2, Builtin, 93, Word::None, builtin::IndexOfCurrent},

    // The host and the environment
    {"action", 2, Builtin, 22, Word::None, builtin::Action},
    {"action", 3, Builtin, 23, Word::None, builtin::ActionWithResult},
    {"message", 1, Builtin, 25, Word::None, builtin::Message},
    {"FindWindow", 1, Plain, 0, Word::None, builtin::WindowExists},
    {"RegistoryCheck", 2, Plain, 96, Word::None, builtin::RegistryKeyExists},
    {"Folverin", 1, Plain, 0, Word::None, builtin::FolverinIs},
    {"Folverin", 0, Plain, 117, Word::Folverin, builtin::Folverin},
    {"SDK", 0, Plain, 118, Word::Sdk, builtin::Sdk},
    {"win9X", 0, Plain, 112, Word::Win9X},
    {"win2k", 0, Plain, 113, Word::Win2k},
    {"winNT", 0, Plain, 114, Word::WinNT},
    {"win95", 0, Plain, 115, Word::Win95},
    {"win98", 0, Plain, 116, Word::Win98},
};

}  // namespace

// Meant for symbols and a program that have not been through it yet: it keeps no note of an
// earlier run, and a second one would ask for each system clause again.
void RegisterBuiltins(Symbols& symbols, Program& program) {
    for (const BuiltinRow& row : kBuiltinTable) {
        // The record is held by reference and filled in place, so the word, handler and flag set
        // below belong to the same record that the system clause's head names.
        FunctorRecord& record = symbols.Functor(symbols.Intern(row.name), row.arity);
        symbols.MakeStandard(record, row.word, row.imageCode);
        record.handler = row.handler;
        // Set for Builtin and Engine alike. A Plain name stays unflagged even when it has a
        // handler, as cputime/1 does.
        if (row.standing != Plain) record.flags.Set(FunctorFlag::EngineFunctor);
        if (row.standing == Builtin) {
            // The head has one kAnonymous for each argument, all pointing to the same shared term,
            // and the body is null. For sum/3 that is a structure with three of them; for true/0
            // the list is empty and the head is an atom. FindClause reads a null body as true.
            program.AddSystemClause({&symbols.Structure(record, Vector<const Term*>(row.arity, &kAnonymous)), nullptr});
        }
    }
}

}  // namespace velmo::rules
