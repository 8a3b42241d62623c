/*
 * Drives the engine through its QVX_ functions and compares return codes, host callbacks and trace
 * text with exact expected values. Most cases build a RuleHost, load rule text, call the interface
 * through host.handle and then read back a setting, the last error or the trace. Two cases open
 * their own handle with QVX_init, because they install callback tables of their own, and close it
 * with QVX_finish. The trace grows from call to call, so a case clears it before the step it wants
 * to look at. Two helpers make output comparable: one catches standard output in a temporary file,
 * the other blanks out addresses.
 */
#include "TestRules.h"

#include <io.h>

#include <cstdio>

#include <vector>

namespace velmo::rules {
namespace {

TEST_CASE("only six option bits are reported") {
    RuleHost host(0xFFFF & ~kQvxTrace);
    QvxOptionFlags options = 0;
    QVX_getOption(host.handle, &options);
    // Every one of the low 16 bits except kQvxTrace was asked for. 0x8027 keeps five of them
    // (0x8000, 0x20, 4, 2 and 1), and the rest are dropped without an error.
    CHECK(options == 0x8027);
}

TEST_CASE("checks tell unknown settings from conflicts") {
    RuleHost host;
    host.AddSwitches({"A", "Unmentioned"});
    QVX_SetID(host.handle, "Second", 1);
    host.Load("A(ON) :- true.");
    // Id 1 still reaches A although Second was bound to the same id, and the check applies A's
    // rule, which turns A on.
    CHECK(QVX_checkConflictID(host.handle, 1) == kQvxOk);
    CHECK(host["A"].text == "ON");
    // Unmentioned is a switch of the host that no rule speaks of, which counts as a conflict. A
    // name or an id that was never added gives kQvxUnknownSetting instead, and leaves kQvxError as
    // the code of the last error.
    CHECK(QVX_checkConflict(host.handle, "Unmentioned") == kQvxConflict);
    CHECK(QVX_checkConflict(host.handle, "Nobody") == kQvxUnknownSetting);
    CHECK(QVX_checkConflictID(host.handle, 3) == kQvxUnknownSetting);
    CHECK(LastError(host).code == kQvxError);

    // A reason filed as a word is not turned into a number; asking for it gives a code of its own.
    host.Load("?- sreason(A, 1, WORD).");
    CHECK(host.Reason("A") == kQvxReasonNotInteger);
}

TEST_CASE("constants are checked and substituted") {
    RuleHost host;
    const auto set = [&](const char* name, TaggedValue value) { return QVX_SetConst(host.handle, name, &value); };
    // A refused value leaves the name free, so the number 2 can still be set afterwards. Once set,
    // a constant cannot be replaced: the 3 is turned down and 2 stays, as the listing at the end
    // shows.
    CHECK(set("Dev$Trays", TaggedValue::Keyword("TWO")) == kQvxBadConstant);
    CHECK(set("Dev$Trays", TaggedValue::Text("A4")) == kQvxBadConstant);
    CHECK(set("Dev$Trays", TaggedValue::Number(2)) == kQvxOk);
    CHECK(set("Dev$Trays", TaggedValue::Number(3)) == kQvxAlreadyConstant);
    CHECK(set("Dev$Tray2", TaggedValue::Number(2)) == kQvxError);
    CHECK(set("$Local", TaggedValue::Number(2)) == kQvxError);
    CHECK(set("Dev$Duplex", TaggedValue::OnOff(true)) == kQvxOk);
    // Dev$Duplex(ON) holds and drops out, Dev$Trays(_N) becomes _N = 2, and Dev$Trays(3) can never
    // hold, so the whole body of B becomes fail.
    CHECK(Listing(host, "A(_N) :- Dev$Duplex(ON), Dev$Trays(_N).  B(1) :- Dev$Trays(3).") ==
          "A(_N) :- _N = 2.\nB(1) :- fail.");
}

TEST_CASE("a setting is asked by entity, else by id, else by name, and a callback cannot re-enter") {
    // These are static because the callbacks are lambdas without captures, which is what lets them
    // convert to plain function pointers.
    static std::string asked;
    static QvxHandle* handle;
    QvxHandlerTableByName byName{};
    QvxHandlerTableById byId{};
    QvxHandlerTableByEntity byEntity{};
    // Each callback notes the key it was asked with and returns -1. The status goal then fails, so
    // the query goes on to its next alternative and all three settings are asked in turn.
    byName.values.getKind = [](void*, const char* name, ValueKind*) { return (asked += name, -1); };
    byId.values.getKind = [](void*, uint32_t id, ValueKind*) { return (asked += std::to_string(id), -1); };
    byEntity.values.getKind = [](void*, void* entity, ValueKind*) {
        // The callback runs inside QVX_main on the same handle. Both calls must be refused there;
        // a QVX_finish that went through would destroy the handle still in use.
        CHECK(QVX_checkConflictID(handle, 7) == kQvxError);
        CHECK(QVX_finish(handle) == kQvxError);
        return (asked += static_cast<const char*>(entity), -1);
    };

    char entity[] = "!";
    REQUIRE(QVX_init(&handle, nullptr, kHostOptions) == kQvxOk);
    QVX_SetHandler(handle, &byName);
    QVX_SetHandlerID(handle, &byId);
    QVX_SetHandlerEntity(handle, &byEntity);
    QVX_SetID(handle, "B", 7);
    QVX_SetEntity(handle, "C", 8, entity);
    // A has no binding and is asked by name, B has only id 7, and C has both id 8 and an entity,
    // of which the entity wins. That gives "A", "7" and "!" in this order.
    CHECK(QVX_main(handle, "?- status(A, _) | status(B, _) | status(C, _).") == kQvxOk);
    CHECK(asked == "A7!");

    // A pre-set by entity binds the entity as well as the id.
    CHECK(QVX_main(handle, "D(ON) :- true.") == kQvxOk);
    asked.clear();
    // D got neither QVX_SetID nor QVX_SetEntity, so without the binding made here the query would
    // have noted "D".
    QVX_PreSetEntity(handle, "D", 9, entity);
    CHECK(QVX_main(handle, "?- status(D, _).") == kQvxOk);
    CHECK(asked == "!");
    CHECK(QVX_finish(handle) == kQvxOk);
}

TEST_CASE("without a platform option, the host's page-composition answer decides between winNT and Folverin") {
    static int32_t pageComposition;
    // Without the callback the result is the same as for the answer 0, and with kQvxWin2k neither
    // name holds, whatever the callback is there to say.
    const struct {
        QvxOptionFlags platform;
        bool asked;
        int32_t answer;
        std::vector<int32_t> holding;  // 1: winNT, 2: Folverin
    } cases[] = {
        {0, true, 0, {1}},
        {0, true, 1, {2}},
        {0, false, 0, {1}},
        {kQvxWin2k, true, 0, {}},
    };
    for (const auto& [platform, asked, answer, holding] : cases) {
        CAPTURE(answer);
        pageComposition = answer;
        std::vector<int32_t> messages;
        QvxHandlerTableByName byName{};
        // The first argument is the pointer given to QVX_init, here the vector of this round, so
        // the lambda needs no capture.
        byName.showMessage = [](void* host, int32_t message) {
            static_cast<std::vector<int32_t>*>(host)->push_back(message);
            return 0;
        };
        if (asked) byName.isFolverinMode = [](void*) { return pageComposition; };

        QvxHandle* handle = nullptr;
        REQUIRE(QVX_init(&handle, &messages, kQvxCheckMode | platform) == kQvxOk);
        QVX_SetHandler(handle, &byName);
        CHECK(QVX_main(handle, "nt(1) :- winNT.  page(1) :- Folverin.") == kQvxOk);
        // Each query sends its number only if the platform name in its rule held, so {2} means
        // that Folverin held and winNT did not.
        CHECK(QVX_main(handle, "?- nt(1), message(1).  ?- page(1), message(2).") == kQvxOk);
        CHECK(messages == holding);
        QVX_finish(handle);
    }
}

TEST_CASE("an id names the first setting bound to it, and a check that changes nothing re-evaluates nothing") {
    RuleHost host;
    host.AddSwitches({"A", "B"});
    QVX_SetID(host.handle, "Twin", 1);
    host.Load("A(ON) :- B(ON).  Twin(ON) :- true.");
    // Id 1 belongs to A and to Twin. Twin's rule would give ON, so A staying OFF shows that A's
    // rule was the one tried, and it fails while B is off.
    CHECK(QVX_checkConflictID(host.handle, 1) == kQvxOk);
    CHECK(host["A"].text == "OFF");

    const QvxOrderEntry* order = nullptr;
    // Nothing changed, so there is no order to hand out and the call reports an error.
    CHECK(QVX_GetOrder(host.handle, &order) == kQvxError);
    // Checked by name, Twin gets its ON, which lands in A because the two share id 1.
    CHECK(QVX_checkConflict(host.handle, "Twin") == kQvxOk);
    CHECK(host["A"].text == "ON");
}

TEST_CASE("an error text is cut to its buffer") {
    RuleHost host;
    host.Load("a(");
    char buffer[] = "xxxxxxxxxx";
    // Nine bytes take the eight characters "%% 1 :Un" and the closing zero, and the tenth byte
    // keeps its x. The code 264 is returned in full although the text is cut. The expected string
    // needs its length given because of the zero inside it.
    CHECK(QVX_Error(host.handle, buffer, 9) == 264);
    CHECK(std::string(buffer, 10) == std::string("%% 1 :Un\0x", 10));
}

TEST_CASE("the trace lists the program and shows every step") {
    RuleHost host(kHostOptions | kQvxTrace | kQvxDumpFunctors | kQvxDumpReferences);
    host.AddSwitches({"A", "B"});
    host.Load("B(ON) :- A(ON).");
    // The loaded rule is number 1. After it, each setting gets a rule that reads its status, so B
    // has something to fall back on and A, which has no rule, has a value at all.
    CHECK(
        host.trace.starts_with("<< QVX(ver 1.81) [Feb 22 2023] >>\n"
                               "<< USER PREDICATES >>\n"
                               " 1: B(ON) :- A(ON).\n"
                               "<< COMPLETE PREDICATES >>\n"
                               " 2: B(_X) :- !, status(B,_X).\n"
                               " 3: A(_X) :- !, status(A,_X).\n"
                               "<<Functor Dump>>\n"));
    // The functors of the rules by arity, without the engine's own and the built-ins.
    const std::string functors = host.trace.substr(0, host.trace.find("<<Functor Reference Dump>>\n"));
    CHECK(functors.find("\n  ON/0\n") < functors.find("\n  A/1\n  B/1\n"));
    CHECK(!functors.contains("  status/2\n"));
    CHECK(!functors.contains("  ,/2\n"));
    CHECK(!functors.contains("  heapused/0\n"));
    // Each line names a predicate and then those whose rules use it: B's rule uses A, and no rule
    // uses B.
    CHECK(host.trace.ends_with("A/1 :  B/1\nB/1 : \n"));

    host.trace.clear();
    host.Change("A", "ON");
    // A number in brackets is the clause being tried, as numbered in the listing. A is read
    // through clause 3, then the change goes on to B, the user of A in the reference dump, and
    // clause 1 settles it as ON.
    CHECK(host.trace ==
          "<< check conflict A/1 >>\n"
          "CALL: [  3] A(_)\n"
          "CALL:       ! , status(A,_)\n"
          "CALL:       !\n"
          "CUT:        !\n"
          "CALL:       status(A,_)\n"
          "TRUE:       status(A,ON)\n"
          "TRUE:       ! , status(A,ON)\n"
          "TRUE: [  3] A(ON)\n"
          "?- A(_X).\t=>yes.\n"
          "\t_X:=ON \n"
          "<< [ B ] >>\n"
          "<< propagate from A/1>>\n"
          "CALL:       B(_)\n"
          "CALL: [  1] B(ON)\n"
          "TRUE: [  1] B(ON)\n"
          "TRUE:       B(ON)\n"
          "\tB/1[ON]\n");

    // A's settled value no longer matches B's rule, which then gives way to B's status rule.
    host.trace.clear();
    host.Change("A", "OFF");
    CHECK(
        host.trace.contains("<< propagate from A/1>>\n"
                            "CALL:       B(_)\n"
                            "CALL: [  1] B(ON)\n"
                            "FAIL*:[  1] B(ON)\n"
                            "CALL: [  2] B(_)\n"));

    // A pre-set by id announces itself; one by name does not.
    host.trace.clear();
    QVX_PreSetBegin(host.handle);
    QVX_PreSetByID(host.handle, 2);
    QVX_PreSet(host.handle, "A");
    QVX_PreSetEnd(host.handle);
    CHECK(host.trace.starts_with("<< Initial conflict B/1 >>\nCALL: "));
    // The search starts at 1 to pass over the heading at the very beginning, so a second heading,
    // for A, would be found.
    CHECK(host.trace.find("<< ", 1) == std::string::npos);

    host.trace.clear();
    host.Load("?- _X = 3, [1, 2|_Y] = [_X].");
    // Steps show an unbound variable as "_" and a bound one as its value, so _X appears as 3 from
    // the second goal on. The closing line keeps the names as written.
    CHECK(
        host.trace.starts_with("CALL:       _ = 3 , [1,2|_] = [_]\n"
                               "CALL:       _ = 3\n"
                               "TRUE:       3 = 3\n"
                               "CALL:       [1,2|_] = [3]\n"
                               "FAIL:       [1,2|_] = [3]\n"
                               "FAIL:       _ = 3 , [1,2|_] = [_]\n"
                               "?- _X = 3, [1,2|_Y] = [_X].\t=>no.\n"));
}

TEST_CASE("a local predicate ruled ON or OFF gets the other as its default, a no-propagate one too") {
    RuleHost host(kHostOptions | kQvxTrace);
    host.Load("$r(ON) :- c.  $$(OFF) :- d.");
    // The two rules take the numbers 1 and 2, so the defaults follow as 3 and 4. The no-propagate
    // predicate is listed under a numbered name, $$@0.
    CHECK(host.trace.contains("<< COMPLETE PREDICATES >>\n 3: $r(OFF) :- true.\n 4: $$@0(ON) :- true.\n"));

    // A rule for the other value leaves the predicate without a default.
    host.trace.clear();
    host.Load("$r(OFF) :- d.");
    CHECK(host.trace.contains("<< COMPLETE PREDICATES >>\n 4: $$@0(ON) :- true.\n"));
}

TEST_CASE("the clauses are numbered again once one is taken away") {
    RuleHost host(kHostOptions);
    REQUIRE(host.Load("p(1).\np(2).\n?- retract(p(1)).") == kQvxOk);
    QVX_setOption(host.handle, kQvxTrace);
    host.trace.clear();
    host.Load("?- p(_X).");
    // p(2) was loaded as clause 2 and is now tried as clause 1.
    CHECK(host.trace.starts_with("CALL: [  1] p(_)\nTRUE: [  1] p(2)\n"));
}

TEST_CASE("a step shows operators as written and shared goals with their state") {
    RuleHost host(kHostOptions | kQvxPrepareRules);
    host.AddSwitches({"x", "w"});
    REQUIRE(host.Load("p(1) :- x(1), w(2), y.  p(2) :- x(1), w(2), z.") == kQvxOk);
    QVX_setOption(host.handle, kHostOptions | kQvxPrepareRules | kQvxTrace);
    host.trace.clear();
    // Both rules for p begin with x(1), w(2), which preparation turns into goals they share. Each
    // is undecided until it has run: x(1) fails and is shown so, while w(2) is not reached and
    // stays undecided.
    host.Load("?- not fail, p(_).");
    CHECK(host.trace.contains("CALL:       not fail\n"));
    CHECK(host.trace.contains("CALL:       #(undecided){x(1)} , #(undecided){w(2)}\n"));
    CHECK(host.trace.contains("FAIL:       #(fail){x(1)} , #(undecided){w(2)}\n"));
}

/// What reaches the standard output while `work` runs.
template <typename Work>
std::string StandardOutputOf(Work&& work) {
    // Text still buffered from before must go to the real output, not into the file. The second
    // flush, before the old descriptor is put back, keeps the text of `work` from ending up there
    // in turn.
    std::fflush(stdout);
    FILE* file = std::tmpfile();
    REQUIRE(file);
    const int saved = _dup(_fileno(stdout));
    _dup2(_fileno(file), _fileno(stdout));
    work();
    std::fflush(stdout);
    _dup2(saved, _fileno(stdout));
    _close(saved);

    // `file` and the redirected output share one file position, so ftell tells how much was
    // written though nothing went through `file` itself.
    std::string text(static_cast<size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    return text;
}

TEST_CASE("the trace echoes each piece to the standard output as it is made, also of a line that an error cuts") {
    RuleHost host(kHostOptions | kQvxTrace);
    const std::string echoed = StandardOutputOf([&] {
        host.Load("a.");
        // _X = f(_X) makes a term that contains itself. Writing it in the TRUE line would go on
        // for ever, and error 4102 is what stops it.
        host.Load("?- _X = f(_X), _X = a.");
    });
    CHECK(LastError(host).code == 4102);
    CHECK(echoed.starts_with("<< QVX(ver 1.81) [Feb 22 2023] >>\n<< USER PREDICATES >>\n 1: a.\n"));
    CHECK(echoed.contains("CALL:       _ = f(_)\nTRUE:       f(f(f(f("));
    // The unfinished line reached the standard output piece by piece but never the host's trace.
    CHECK(!host.trace.contains("TRUE:"));
}

TEST_CASE("the typed style names every term") {
    RuleHost host(kQvxTrace | kQvxPrintTyped);
    host.Load("t(r) :: p(f([_X, 5, _], b)).");
    // A list is shown as nested pairs of head and tail that end in NIL, and "[0]" and "[1]" give
    // the position of each argument.
    CHECK(
        host.trace.contains(" 1: t/1((ATOM: r))::(FUNCTOR: p/1 [0] (FUNCTOR: f/2 [0] "
                            "(LIST (VAR: _X) . (LIST (INT: 5) . (LIST (ANONYMOUS) . (NIL)))) [1] (ATOM: b))).\n"));
}

/// `text` with every address "{%08x}" written as "{}".
std::string WithoutAddresses(std::string text) {
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        // An address is eight lower-case hex digits between braces, so its closing brace stands
        // nine places after the opening one. The length is tested before that place is read.
        // "{0012ab34}x" becomes "{}x", while other braces stay as they are.
        const bool address = at + 9 < text.size() && text[at + 9] == '}' &&
                             text.substr(at + 1, 8).find_first_not_of("0123456789abcdef") == std::string::npos;
        if (address) text.erase(at + 1, 8);
    }
    return text;
}

TEST_CASE("the address style shows where every term, record and name is") {
    RuleHost host(kQvxTrace | kQvxPrintAddresses);
    host.Load("p([_X|a], _) :- q.");
    const size_t start = host.trace.find(" 1: ") + 4;
    const std::string line = host.trace.substr(start, host.trace.find('\n', start) - start);
    CHECK(WithoutAddresses(line) ==
          "{}({}FUNCTOR: {} :-/2{}({}FUNCTOR: {} p/2{}(LIST {}{}(VAR: {} _X) . {}{}({}ATOM: {} a)),{}(ANONYMOUS)),"
          "{}({}ATOM: {} q)).");
    // A list cell names its head and its tail, and each of them then begins with its own address.
    const size_t head = line.find("(LIST ") + 6;
    const size_t tail = line.find(" . ") + 3;
    // Ten characters are one address with its braces. The first ten are what the cell points to
    // and the next ten are where the term says it is, so equal pieces mean that both speak of the
    // same term.
    CHECK(line.substr(head, 10) == line.substr(head + 10, 10));
    CHECK(line.substr(tail, 10) == line.substr(tail + 10, 10));
}

}  // namespace
}  // namespace velmo::rules
