#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "base/Flags.h"
#include "rules/HostTypes.h"
#include "rules/program/Word.h"
#include "rules/support/Heap.h"

namespace velmo::rules {

class BuiltinCall;
struct Clause;
struct FunctorRecord;
struct OperatorEntry;
struct SharedGoal;
struct Term;

inline constexpr int kMaxArity = 31;
/// Stands between a setting's name and an option's in the name of the option's predicate.
inline constexpr char kElementSeparator = '@';

/// The most of a setting's or an option's name that counts, where the host hands one in and where the two are joined.
inline constexpr size_t kMaxSettingNameLength = 512;

/// `text` as far as a name from the host counts; empty for none.
inline std::string_view HostName(const char* text) {
    return text ? std::string_view(text, strnlen(text, kMaxSettingNameLength)) : std::string_view();
}

/// An interned text: equal names are one object. What is looked up by name hangs off it.
struct Name {
    std::string_view text;  ///< Terminated.
    uint32_t serial;        ///< Order of creation.
    FunctorRecord* firstFunctor = nullptr;
    OperatorEntry* operators = nullptr;
    Name* abbreviates = nullptr;   ///< What "?" followed by this name stands for.
    const Term* reason = nullptr;  ///< An integer or an atom.

    const char* c_str() const { return text.data(); }
    /// True for the names that the engine makes up: those of options and of no-propagate predicates.
    bool isGenerated() const { return text.contains(kElementSeparator); }
};

/// The outcome of a goal. The numbers choose the trace prefix.
enum class CallResult : uint8_t {
    Failure = 0,
    Success = 1,
    Cut = 2,  ///< A cut was passed; the enclosing predicate tries no other clause.
    FailureAfterCut = 3,
    NoValue = 7,  ///< A settled setting has another value, or none.
};

constexpr CallResult ResultOf(bool succeeded) {
    return succeeded ? CallResult::Success : CallResult::Failure;
}

using BuiltinHandler = CallResult (*)(BuiltinCall&);

enum class FunctorFlag : uint32_t {
    EngineFunctor = 1 << 0,  ///< Its values are never recorded; as an operator it cannot be changed.
    System = 1 << 1,         ///< Rule texts may not give it clauses.
    Local = 1 << 2,          ///< Its name, or its base's, begins with '$': the engine keeps its value.
    NoPropagate = 1 << 3,
    ReasonBearing = 1 << 4,
    DefaultsDecided = 1 << 5,  ///< It has had a clause, so whether it gets an ON or OFF default is settled.
    Done = 1 << 6,             ///< Pre-set or written since the batch began.
    ValueEvaluated = 1 << 7,   ///< Its value was worked out on demand and has not been propagated yet.
    BeingChecked = 1 << 8,     ///< Propagates even if its value stays the same.
    InitialCheck = 1 << 9,

    // These end with the query; QueryState sets them.
    Touched = 1 << 16,
    InResultSet = 1 << 17,
    InChangedSet = 1 << 18,
    Propagated = 1 << 19,  ///< Its value is settled: calls compare it instead of running clauses.
    SolveByRules = 1 << 20,
    Reevaluating = 1 << 21,
    EvaluationGuard = 1 << 22,
    Queued = 1 << 23,
    Movable = 1 << 24,     ///< A candidate that may still be moved ahead of one that depends on it.
    KeepReason = 1 << 25,  ///< Ends with the query only where the query changed the predicate.
    Disabled = 1 << 26,
    Hidden = 1 << 27,
    ReadOnly = 1 << 28,
    ReportState = 1 << 29,
    ReportInBatch = 1 << 30,  ///< Its state is reported even though the batch is done with it.
};
using FunctorFlags = Flags<FunctorFlag>;
inline constexpr FunctorFlags kQueryFlags = FunctorFlags::FromWord(0xFFFF0000);
/// Of those, the ones that end only with a query that changed the predicate: its control's state, and a kept reason.
inline constexpr FunctorFlags kReportedFlags{FunctorFlag::KeepReason, FunctorFlag::Disabled, FunctorFlag::Hidden,
                                             FunctorFlag::ReadOnly, FunctorFlag::ReportState};

/// What a property holds for one row of its table.
struct PropertyRow {
    Name* row;
    const Term* value = nullptr;      ///< Bound by the running query.
    const Term* keptValue = nullptr;  ///< Of a local property.
    bool written = false;
};

/// Everything known about one name with one arity, or about one property of a table setting.
struct FunctorRecord {
    Name& name;
    const int arity;
    FunctorRecord* const propertyBase;
    const uint32_t serial;  ///< Order of creation, which is the order of every set of records.
    FunctorRecord* const nextOfName;

    FunctorFlags flags = {};
    Word word = Word::None;
    uint8_t imageCode = 0;  ///< Not 0 when images write it as one byte.
    BuiltinHandler handler = nullptr;
    const Term* atom = nullptr;        ///< For arity 0, once needed.
    const Term* valueQuery = nullptr;  ///< ?- P(_X), once needed.

    // A call tries the clauses in this order.
    Vector<Clause*> clauses = {};
    Clause* defaultRule = nullptr;
    Clause* statusRule = nullptr;  ///< Answers with the current value.
    Vector<SharedGoal*> sharedGoals = {};

    Vector<FunctorRecord*> dependants = {};  ///< To re-evaluate when this one changes; ordered by serial.
    Vector<FunctorRecord*> waitsFor = {};
    FunctorRecord* propagatedFrom = nullptr;

    uint32_t settingId = 0;
    void* entity = nullptr;
    ValueKind valueKind = ValueKind::Unknown;
    std::optional<Vector<Name*>> elements = {};  ///< The option keywords, once the host has told them.

    const Term* value = nullptr;      ///< Bound by the running query.
    const Term* keptValue = nullptr;  ///< Of a local status variable.
    const Term* constant = nullptr;
    Vector<PropertyRow> rows = {};
    /// The host's latest text for its value and the term for that text, which `hostValue` holds when one is kept.
    String hostText = {};
    const Term* hostValue = nullptr;
    ValueKind hostValueKind = ValueKind::Unknown;

    bool has(FunctorFlags any) const { return flags.has(any); }
    bool isSystem() const { return has(FunctorFlag::System); }
    bool isLocal() const { return has(FunctorFlag::Local); }
    bool isProperty() const { return propertyBase != nullptr; }
    /// True for what can stand for a setting or a local status variable.
    bool isValuePredicate() const { return arity == 1 && !isSystem(); }
    bool hasClauses() const { return !clauses.empty() || defaultRule || statusRule; }
    bool canHaveDependants() const { return arity > 0 && !name.isGenerated(); }

    bool hasDependant(const FunctorRecord& record) const;
    /// Enters `record` once, unless this one can have no dependants.
    void AddDependant(FunctorRecord& record);
    /// The entry of `row`, made if need be. The reference holds until the next entry is made.
    PropertyRow& Row(Name& row);
};

/// Orders names or records by creation.
inline constexpr auto kBySerial = [](const auto* a, const auto* b) { return a->serial < b->serial; };

}  // namespace velmo::rules
