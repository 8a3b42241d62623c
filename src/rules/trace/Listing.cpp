#include "rules/trace/Listing.h"

#include "rules/trace/TermPrinter.h"

namespace velmo::rules {
namespace {

constexpr const char* kVersion = "1.81";
constexpr const char* kVersionDate = "Feb 22 2023";

void ListClauses(Engine& engine, const Vector<Clause*>& clauses, int& number) {
    for (const Clause* clause : clauses) {
        engine.trace.Print("%2d: ", ++number);
        PrintTerm(engine, clause->Spelling(engine.symbols));
        engine.trace.PrintLine(".");
    }
}

void DumpFunctors(Engine& engine) {
    engine.trace.PrintLine("<<Functor Dump>>");
    for (int arity = 0; arity <= kMaxArity; ++arity) {
        for (const FunctorRecord& record : engine.symbols.functors()) {
            if (record.arity != arity || record.has({FunctorFlag::EngineFunctor, FunctorFlag::System})) continue;
            engine.trace.PrintLine("  %s/%d", record.name.c_str(), arity);
        }
    }
}

void DumpFunctorReferences(Engine& engine) {
    engine.trace.PrintLine("<<Functor Reference Dump>>");
    for (const FunctorRecord& record : engine.symbols.functors()) {
        if (!record.canHaveDependants() || record.isSystem()) continue;
        engine.trace.Print("%s/%d : ", record.name.c_str(), record.arity);
        for (const FunctorRecord* dependant : record.dependants) {
            engine.trace.Print(" %s/%d", dependant->name.c_str(), dependant->arity);
        }
        engine.trace.EndLine();
    }
}

void PrintPropertyLinks(Engine& engine, const FunctorRecord& property) {
    const char* separator = "";
    for (const PropertyRow& row : property.rows) {
        if (!row.written || !row.value->isAtom()) continue;
        engine.trace.Print("%s%s->%s", std::exchange(separator, ", "), row.row->c_str(), row.value->name->c_str());
    }
}

}  // namespace

void ListProgram(Engine& engine) {
    int number = 0;
    engine.trace.PrintLine("<< QVX(ver %s) [%s] >>", kVersion, kVersionDate);
    engine.trace.PrintLine("<< USER PREDICATES >>");
    ListClauses(engine, engine.program.userClauses(), number);
    engine.trace.PrintLine("<< COMPLETE PREDICATES >>");
    ListClauses(engine, engine.program.defaultRules(), number);
    ListClauses(engine, engine.program.statusRules(), number);

    if (engine.has(kQvxDumpFunctors)) DumpFunctors(engine);
    if (engine.has(kQvxDumpReferences)) DumpFunctorReferences(engine);
}

void PrintQueryOutcome(Engine& engine, const Term& query, bool succeeded) {
    PrintTerm(engine, query);
    engine.trace.PrintLine(".\t=>%s.", succeeded ? "yes" : "no");
}

void PrintQueryBindings(Engine& engine, TermSpan variables, VariableFrame frame) {
    if (variables.empty()) return;
    for (const Term* variable : variables) {
        engine.trace.Print("\t%s:=", variable->name->c_str());
        PrintTerm(engine, *engine.bindings.DerefTerm({*variable, frame}));
        engine.trace.Print(" ");
    }
    engine.trace.EndLine();
}

void PrintCommittedValue(Engine& engine, const FunctorRecord& predicate) {
    engine.trace.Print("\t");
    if (predicate.isProperty()) engine.trace.Print("%s(_)::", predicate.propertyBase->name.c_str());
    engine.trace.Print("%s/%d[", predicate.name.c_str(), predicate.arity);
    if (predicate.isProperty()) {
        PrintPropertyLinks(engine, predicate);
    } else {
        PrintTerm(engine, *predicate.value);
    }
    engine.trace.PrintLine("]");
}

}  // namespace velmo::rules
