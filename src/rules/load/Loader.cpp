/*
 * Prepares an interpreter and loads rules into its program from text, an image or a recorded
 * reading. SetUpInterpreter has to run first, because later loads build on its operators, builtins
 * and prelude. A load then asks the host for its environment, files the clauses and runs the
 * passes over the whole program. Text and recorded readings meet in FileClause and are treated
 * alike from there; an image takes its own way in but shares the first and last steps.
 */
#include "rules/load/Loader.h"

#include <atomic>

#include "base/ScopeExit.h"
#include "rules/builtins/BuiltinTable.h"
#include "rules/image/RuleImage.h"
#include "rules/load/Preparation.h"
#include "rules/load/ProgramPass.h"
#include "rules/load/Reader.h"
#include "rules/load/RuleRewriting.h"
#include "rules/run/Query.h"
#include "rules/trace/Listing.h"

namespace velmo::rules {
namespace {

// Shared by all engines of the process, hence atomic. A text is counted before it is read, so one
// that raises an error counts too; the prelude does not.
constinit std::atomic<uint64_t> textsRead{0};
constinit std::atomic<uint64_t> textsFromReadings{0};

// A raw string, so the backslashes of the operators stand as they are. A two-sided `is` rule works
// out both sides before it calls the builtin: in `_Z is 2+(3*4)` the right side gives 12 and then
// sum gives 14. The last rule ends this, as an integer is its own value.
constexpr std::string_view kPrelude = R"(unsupported_element(_,_).
(_X|_):-_X.
(_|_Y):-_Y.
(_X;_):-_X.
(_;_Y):-_Y.
_X=:=_Y :- eq(_X,_Y).
_X=\=_Y :- ne(_X,_Y).
_X<_Y :- less(_X,_Y).
_X>_Y :- greater(_X,_Y).
_X<=_Y :- leq(_X,_Y).
_X>=_Y :- geq(_X,_Y).
_X==_Y :- teq(_X,_Y).
_X\==_Y :- tne(_X,_Y).
^(_X) :- reflected(_X).
_Z is _X+_Y:-_Xval is _X,_Yval is _Y,sum(_Xval,_Yval,_Z).
_Z is _X-_Y:-_Xval is _X,_Yval is _Y,sub(_Xval,_Yval,_Z).
_Z is _X*_Y:-_Xval is _X,_Yval is _Y,multiply(_Xval,_Yval,_Z).
_Z is _X/_Y:-_Xval is _X,_Yval is _Y,quotient(_Xval,_Yval,_Z).
_Z is _X mod _Y:-_Xval is _X,_Yval is _Y,modulo(_Xval,_Yval,_Z).
_Z is _X /\ _Y:-_Xval is _X,_Yval is _Y,bitand(_Xval,_Yval,_Z).
_Z is _X \/ _Y:-_Xval is _X,_Yval is _Y,bitor(_Xval,_Yval,_Z).
_Z is _X << _Y:-_Xval is _X,_Yval is _Y,lshift(_Xval,_Yval,_Z).
_Z is _X >> _Y:-_Xval is _X,_Yval is _Y,rshift(_Xval,_Yval,_Z).
_Z is + _X :-_Xval is _X,sum(_Xval,0,_Z).
_Z is - _X :-_Xval is _X,sub(0,_Xval,_Z).
_Z is \ _X :-_Xval is _X,bitcmp(_Xval,_Z).
_X is heapused:-heapused(_X).
_X is _X:-integer(_X).
)";

struct Abbreviation {
    std::string_view key;
    std::string_view name;
};

constexpr Abbreviation kAbbreviationTable[] = {
    {"w2", "win2k"},
    {"w9", "win9X"},
    {"wN", "winNT"},
    {"d", "disable"},
    {"de", "disable_element"},
    {"h", "hide"},
    {"he", "hide_element"},
    {"s", "show"},
    {"se", "show_element"},
    {"e", "enable"},
    {"ee", "enable_element"},
    {"is", "init_status"},
    {"ps", "prev_status"},
    {"m", "member"},
    {"me", "message"},
    {"a", "action"},
    {"sr", "sreason"},
    {"r", "reason"},
    {"rr", "rreason"},
    {"sre", "sreason_element"},
    {"re", "reason_element"},
    {"rre", "rreason_element"},
    {"t", "true"},
};

void pl_parse_system(Engine& engine) {
    Reader reader(engine, kPrelude);
    while (const Term* term = reader.ReadClause()) {
        // System clauses bypass FileClause and with it the preprocessing, the system predicate
        // check and the generated rules.
        engine.program.AddSystemClause(Clause::Of(*term, reader.variables().size()));
    }
}

void FileClause(Engine& engine, Clause clause) {
    clause.line = engine.line;
    if (clause.body) PreprocessRule(engine, clause);
    // Comes before the tests below, so that they see the predicate under its new name.
    RenameNoPropagateHead(engine, clause);
    if (clause.predicate().constant) return;
    system_predicate_check(clause.predicate());
    if (clause.body && clause.body->is(Word::Fail)) return;  // Only declares the predicate.

    engine.program.CollectDependencies(clause);
    engine.program.GenerateRulesForClause(clause);
    engine.program.Add(clause);
}

/// Reads the next clause, telling `recorder` of what the reader asks, if there is one.
const Term* ReadClause(Engine& engine, Reader& reader, ReadingRecorder* recorder) {
    if (!recorder) return reader.ReadClause();
    const int64_t stepsBefore = engine.limit.stepsLeft();
    engine.symbols.SetLog(recorder);
    // Ends the logging also when reading raises an error; otherwise the symbols would keep a
    // pointer to the recorder.
    const ScopeExit stopLogging([&] { engine.symbols.SetLog(nullptr); });
    const Term* term = reader.ReadClause();
    recorder->EndOfClause(term, reader.variables().size(), engine.line, stepsBefore - engine.limit.stepsLeft());
    return term;
}

void pl_parse(Engine& engine, std::string_view text, ReadingRecorder* recorder) {
    ++textsRead;
    Reader reader(engine, text);
    while (const Term* term = ReadClause(engine, reader, recorder)) {
        if (term->is(Word::Query)) {
            // A query runs at once, on the clauses filed so far. The recording is given up, and
            // queriesRun keeps later loads from being recorded.
            if (recorder) recorder->Abandon();
            engine.queriesRun = true;
            pl_execute_main(engine, *term, reader.variables());
        } else {
            FileClause(engine, Clause::Of(*term, reader.variables().size()));
        }
    }
}

void FileReading(Engine& engine, const RuleReading& reading) {
    ++textsFromReadings;
    ReadingReplay replay(engine, reading);
    size_t variables = 0;
    while (const Term* term = replay.NextClause(variables)) FileClause(engine, Clause::Of(*term, variables));
}

/// The passes that follow the clauses of a load.
void FinishLoad(Engine& engine) {
    if (!engine.has(kQvxNoPreprocessing)) {
        PreprocessProgram(engine);
        if (engine.constantsSeen) SubstituteConstants(engine);
    }
    if (engine.has(kQvxPrepareRules)) PrepareProgram(engine);
    // Comes last, so that the listing shows what the passes have made of the program.
    if (engine.tracing()) ListProgram(engine);
}

void AskForEnvironment(Engine& engine) {
    Environment& environment = engine.environment;
    environment.folverin = false;
    // The host is asked only while no Windows version is set. An answer of 0 sets winNT, which
    // then stays, so later loads do not ask again; after 1 they do, as folverin is cleared each
    // time.
    if (!environment.win9x && !environment.winNT && !environment.win2k) {
        const int32_t pageComposition = engine.host.FolverinMode();
        environment.folverin = pageComposition == 1;
        environment.winNT = pageComposition == 0;
    }
    environment.sdk = engine.host.IsSdkMode();
}

void StartLoad(Engine& engine) {
    AskForEnvironment(engine);
    if (engine.tracing()) engine.trace.EnableTraceEcho();
}

}  // namespace

void SetUpInterpreter(Engine& engine) {
    Symbols& symbols = engine.symbols;
    BuildOperatorTable(symbols);
    RegisterBuiltins(symbols, engine.program);
    for (const auto& [key, name] : kAbbreviationTable) symbols.Intern(key).abbreviates = &symbols.Intern(name);
    pl_parse_system(engine);
    // Comes after the prelude, so that its symbols are among the standard ones.
    symbols.EndStandardSymbols();

    engine.environment.win9x = engine.has(kQvxWin9x);
    engine.environment.winNT = !engine.has(kQvxWin9x) && engine.has(kQvxWinNT);
    engine.environment.win2k = !engine.has(kQvxWin9x | kQvxWinNT) && engine.has(kQvxWin2k);
}

bool LoadSource(Engine& engine, std::string_view source, ReadingRecorder* recorder) {
    StartLoad(engine);
    if (IsRuleImage(source)) {
        LoadRuleImage(engine, source);
    } else if (!source.empty() && source.front() != '\0' && IsRuleImage(source.substr(1))) {
        // An image behind one extra character is refused. The environment has been asked for by
        // then, but no clause is filed.
        return false;
    } else {
        pl_parse(engine, source, ReadsAsStarted(engine) ? recorder : nullptr);
    }
    FinishLoad(engine);
    return true;
}

void LoadReading(Engine& engine, const RuleReading& reading) {
    StartLoad(engine);
    FileReading(engine, reading);
    FinishLoad(engine);
}

RuleLoadCounts CountRuleLoads() {
    // The two are read one after the other, so they need not belong to the same moment while
    // another thread loads.
    return {textsRead, textsFromReadings};
}

bool ReadsAsStarted(const Engine& engine) {
    // Tested as the reading of a text begins; a query inside that text is dealt with by Abandon.
    return !engine.queriesRun && !engine.tracing();
}

void RenameNoPropagateHead(Engine& engine, Clause& clause) {
    // Compares names rather than functors, so the head matches with any number of arguments.
    if (clause.head->name != &engine.symbols.Functor(Word::NoPropagate).name) return;
    clause.head = &engine.symbols.Structure(engine.program.replace_nopropagate_functor(clause.predicate()),
                                            clause.head->arguments);
}

}  // namespace velmo::rules
