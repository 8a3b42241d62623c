/*
 * Feeds rule texts to the engine and checks what the language makes of them: the clauses they are
 * rewritten into, the error they give, and which goals hold. Several cases are tables of a text
 * and its expected result, run with a fresh RuleHost for each row so that no clause or change of
 * one row reaches the next. Listing loads a text and returns the program's clauses, which add up
 * over several calls on one host, while Holds runs a goal against what has been loaded. The
 * remaining cases test limits of length and nesting, the Bindings class directly, and the
 * built-ins that read or change the host's settings.
 */
#include "TestRules.h"
#include "base/Windows.h"
#include "rules/run/Bindings.h"
#include "rules/support/Errors.h"

namespace velmo::rules {
namespace {

// A count of zero or less gives an empty text.
std::string Repeat(std::string_view text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

// Goals with a known answer are worked out while the text is read: one that holds disappears from
// its body, and one that fails turns the body into fail, as Folverin does for S(W). Goals about
// elements leave their rule and become rules of their own, named setting@element. Such a rule
// begins with the setting and takes over the ordinary goals that stood before it, so T(ON) is
// repeated in both S@E and U@E.
TEST_CASE("texts are read, and rewritten, into these clauses") {
    // Sizes are counted in KB: 12KB is 12 and 2MB is 2048. "mod" binds tighter than "*", so 2 * 7
    // mod 4 is 2 * 3 = 6. Division drops the fraction, so -7 / 2 is -3, and 7 mod -2 is 1.
    // Arithmetic in a head is not worked out, which is why f(-3) is listed as "f(- 3)". Among the
    // constants, $k(_V) turns into _V = 5, and not $k(6) holds and disappears.
    const std::pair<const char*, const char*> cases[] = {
        {"a.b. % one\n# two \x82\n still two\n c", "a.\nb."},
        {"a.\x1A\t\fb. % \x80\n still a comment\n", "a.\nb."},
        {"f(12KB, 2MB, 'x y', '', {z}).", "f(12,2048,x y,,z)."},
        {"f((a, b), (c, d)).  g([a, (b, c) | _T], ','(a, b)).", "f(a, b,c,d).\ng([a,b,c|_T],a, b)."},
        {"p(1) :- a(1) :: b(2), not(x) :: b(2), f($).", "p(1) :- b(2), not (x) :: b(2), f($)."},
        {"f(a * - b, ^a, (a + b) * c, - = x).", "f(a * - (b),^a,(a + b) * c,- = x)."},
        {"f(-3) :- g(-3, 7 mod -2, -7 / 2, 2 * 7 mod 4, ~(0), 2 < 3, \\ 1, _X + 1 * 2).",
         "f(- 3) :- g(-3,1,-3,6,-1,true,\\ 1,_X + 2)."},
        {"f(1) :- g(3 <= 3, 3 >= 4, 2 =\\= 2, 5 > 4, 3 =:= 3, 1 is 2).", "f(1) :- g(true,fail,fail,true,true,fail)."},
        {"?- op(700, xfy, and), op(100, xf, pages), abbrev(long, l).  f(?l and 2 pages, ?t).",
         "f(long and 2 pages,true)."},
        {"S(V) :- ?d, show, readonly, unsupported, sreason(4), rreason(T).",
         "S(V) :- enable(S,1,OFF), show(S,1,ON), readonly(S,1,ON), unsupported(S,1,ON), sreason(S,1,4), rreason(S,T)."},
        {"S(V) :- reason(f(x)).", "S(V) :- reason(S,1,f(x))."},
        {"S(V) :- (win9X | win2k), not SDK, wait([T]), T(ON).  S(W) :- Folverin, T(ON).  S(X) :- fail.",
         "S(V) :- T(ON).\nS(W) :- fail."},
        {"$k(5) :- constant.  $k(6).  S(_V) :- $k(_V), $k(5), not $k(6), T(_).", "S(_V) :- _V = 5."},
        {"$$(_) :- a(1).  $$(_) :- a(2).", "$$@0(_) :- a(1).\n$$@1(_) :- a(2)."},
        {"X(ON) :- disable_element(S, [A4 | A3]).",
         "true.\nS@A4(_) :- S(_), enable(S@A4,1,OFF).\nS@A3(_) :- S(_), enable(S@A3,1,OFF)."},
        {"X(_) :- T(ON), hide, sreason_element(S, E, 3), hide_element(U, [E]).",
         "X(_) :- T(ON), show(X,1,OFF).\nS@E(_) :- S(_), T(ON), sreason(S@E,1,3).\nU@E(_) :- U(_), T(ON), "
         "show(U@E,1,OFF)."},
    };
    for (const auto& [text, clauses] : cases) {
        RuleHost host;
        CHECK(Listing(host, text) == clauses);
    }
}

TEST_CASE("element goals about every option ask the host once for the options") {
    RuleHost host;
    host.AddChoice("S", {"A4", "A3"});
    // The goal needs all options of S to write their rules: A4 and A3 both get enable OFF, and A4,
    // the one named, gets ON after it.
    CHECK(Listing(host, "X(ON) :- select_enable(S, A4).") ==
          "true.\n"
          "S@A4(_) :- S(_), enable(S@A4,1,OFF), enable(S@A4,1,ON).\n"
          "S@A3(_) :- S(_), enable(S@A3,1,OFF).\n"
          "S@A4(_) :- S(_), enable(S@A4,1,OFF), enable(S@A4,1,ON).");
    // "_" stands for every option, so the options of S are needed a second time. The count of one
    // read shows that the first answer was kept from one text to the next.
    CHECK(Listing(host, "Y(ON) :- hide_element(S, _).").ends_with("\nS@A3(_) :- S(_), show(S@A3,1,OFF)."));
    CHECK(host.optionTableReads == 1);

    // A setting whose options the host cannot tell has no options to control.
    CHECK(Listing(host, "Z(ON) :- disable_element(U, _).").ends_with("show(S@A3,1,OFF).\ntrue."));

    // A state goal takes a list or "_", so one with a single name is refused, and says nothing for the rules of the
    // goals before it, which stay.
    CHECK(host.Load("W(ON) :- disable_element(S, [A3]), enable_element(S, A3).") == kQvxNotLoaded);
    CHECK(LastError(host).code == 280);
    // Loading v on the same host shows what the failed text left behind: the rule for S@A3 made
    // before the error.
    CHECK(Listing(host, "v.").ends_with("\nS@A3(_) :- S(_), enable(S@A3,1,OFF).\nv."));
}

TEST_CASE("an option keyword counts as far as its first 512 bytes") {
    RuleHost host;
    // 511 + 2 makes 513 bytes, one more than counts. The x is byte 512 and still belongs to the
    // name; the y is dropped.
    const std::string keyword = std::string(511, 'k') + "xy";
    host.AddChoice("S", {keyword.c_str()});
    REQUIRE(host.Load("X(ON) :- disable_element(S, _).") == kQvxOk);
    host.PreSetAll();
    host.Change("S", keyword.c_str());
    const QvxOrderEntry* order = nullptr;
    REQUIRE(QVX_GetOrder(host.handle, &order) == kQvxOk);
    // The option's own predicate follows the change.
    CHECK(order[0].name == "S@" + keyword.substr(0, 512));
    // A list obtained from QVX_GetOrder is given back here, after its entries have been read.
    QVX_FreeOrder(host.handle);
}

TEST_CASE("preparation makes and-groups, sets and shared goals") {
    // "{{...}}" is an and-group, and inner parentheses dissolve in it. A setting followed by a
    // member test becomes one goal with a set: S(_X), member(_X, [a, 2, f(x)]) turns into S([[a,
    // 2]]), without the compound f(x). This needs _X to be used nowhere else, so an _X in the head
    // keeps its test. "#(...#)" marks a shared goal: the run x(1), w(2) of the first two rules is
    // one, and so is not w(2) of the last two, while a lone x(1) at the start of two rules is not
    // shared.
    const std::pair<const char*, const char*> cases[] = {
        {"p(1) :- a(1), (b(1), c), d.", "p(1) :- {{a(1), b(1), c, d}}."},
        {"p(1) :- S(_X), member(_X, [a, 2, f(x)]), T(_Y), not member(_Y, [b]).",
         "p(1) :- {{S([[a, 2]]), not T([[b]])}}."},
        {"p(_X) :- S(_X), member(_X, [a]).", "p(_X) :- {{S(_X), member(_X,[a])}}."},
        // A no-propagate predicate shares no goals.
        {"$$(_) :- (x(1), w(2), y) | (x(1), w(2), z).", "$$@0(_) :- x(1), w(2), y | x(1), w(2), z."},
        // A variable that also stands in a list keeps its member test, or the list would lose its value.
        {"p([_X]) :- S(_X), member(_X, [a]).", "p([_X]) :- {{S(_X), member(_X,[a])}}."},
        {"p(1) :- x(1), y.  p(2) :- x(1), z.", "p(1) :- {{x(1), y}}.\np(2) :- {{x(1), z}}."},
        {"p(1) :- x(1), w(2), y.  p(2) :- x(1), w(2), z.  p(3) :- not w(2), y.  p(4) :- z | not w(2).",
         "p(1) :- {{#(#(x(1)#), #(w(2)#)#), y}}.\np(2) :- {{#(#(x(1)#), #(w(2)#)#), z}}.\n"
         "p(3) :- {{#(not #(w(2)#)#), y}}.\np(4) :- z | #(not #(w(2)#)#)."},
    };
    for (const auto& [text, clauses] : cases) {
        RuleHost host;
        CHECK(Listing(host, text, kHostOptions | kQvxPrepareRules) == clauses);
    }

    // The constants of a later text reach the groups made before, and a group whose goals all hold is true, not empty:
    // an empty group would fail.
    RuleHost host;
    CHECK(Listing(host, "p(1) :- x(_), $k(_), $k(5), y(_).", kHostOptions | kQvxPrepareRules) ==
          "p(1) :- {{x(_), $k(_), $k(5), y(_)}}.");
    // The rule for p was prepared while $k was still unknown. With $k fixed at 5 both of its goals
    // hold, and the whole group comes down to true.
    CHECK(Listing(host, "$k(5) :- constant.") == "p(1) :- true.");
    CHECK(Holds(host, "p(1)"));
}

TEST_CASE("a bad text gives its code, line and message, and the handle stays usable") {
    const struct {
        // A std::string rather than a pointer, because some rows build their text with Repeat and
        // that temporary would be gone before the loop runs.
        std::string text;
        int32_t code;
        // Compared to the last byte, wording and punctuation included, so a message can only be
        // changed together with its row here.
        const char* message;
    } cases[] = {
        {"a.\r\nb.\rc.\f_X = a :- b.", 257, "%% 3 :System functor '=' can't redefined.\n"},
        {"?- assert(status(a, b)).", 257, "%% 1 :System functor 'status' can't redefined.\n"},
        {"_X + _Y :- a.", 257, "%% 1 :System functor '+' can't redefined.\n"},
        {"not(a).", 257, "%% 1 :System functor 'not' can't redefined.\n"},
        {"a(1) :: $$(2) :- b.", 258, "%% 1 :Don't use no propagate functor in property.\n"},
        {"$$(a, b) :- c.", 259, "%% 1 :No propagate functor must be one argument.\n"},
        {"a(2147483647).  a(2147483648).", 262, "%% 1 :Integer overflow.\n"},
        {"a(4294967297).", 262, "%% 1 :Integer overflow.\n"},
        {"a(2097152MB).", 262, "%% 1 :Integer overflow.\n"},
        {"a :- ().", 263, "%% 1 :Match void paren.\n"},
        {"\n\na(b.", 264, "%% 3 :Unmatch parren.\n"},
        {"a([b ; c]).", 265, "%% 1 :Unmatch bracket.\n"},
        {"a(b,).", 268, "%% 1 :Binary operator need two operand.\n"},
        {"a :- .", 268, "%% 1 :Binary operator need two operand.\n"},
        {"a().", 269, "%% 1 :Functor 'a' has no parameter.\n"},
        {"a :- not.", 270, "%% 1 :Prefix operator need one operand.\n"},
        {"a(1) :- wait([f(x)]).\nb.\n", 271, "%% 1 :wait/1 have not atom element.\n"},
        {"a(1) :- wait([]).", 272, "%% 1 :wait/1 must have a list paramater.\n"},
        {"a(1) :- hide, reason(f(x)).", 273, "%% 1 :reason/1 have either integer or atom.\n"},
        {"a(1) :- rreason(5).", 273, "%% 1 :rreason/1 have either integer or atom.\n"},
        {"a(1) :- constant.", 274, "%% 1 :constant/0 is only use local status variable.\n"},
        {"$a(_X) :- constant.", 275, "%% 1 :constant/0's header don't have atom or integer.\n"},
        {"a(r) :: p(1) :- hide.", 276, "%% 1 :Property cannot use 'hide/0'.\n"},
        {"$a(1) :- constant.\n$a(2) :- b.", 277, "%% 2 :Constant redefine '$a/1'.\n"},
        {"a(1) :- enable(b, 1, ON).", 278, "%% 1 :Different target 'enable/3'.\n"},
        {"a(1) :- hide_element(S, [3]).", 279, "%% 1 :Illegal element in GUI operate functor.\n"},
        {"a(1) :- hide_element(S, E).", 280, "%% 1 :Illegal 'hide_element/2' operand(arg 2)\n."},
        {"a(_X) :- _X is 7 / 0.", 281, "%% 1 :Division by zero.\n"},
        {"$a(1) :- constant, 1 < 2.", 282, "%% 1 :Too complex constant rule.\n"},
        {"a b.", 283, "%% 1 :Predicate without '.'.\n"},
        {"'a''b'.", 283, "%% 1 :Predicate without '.'.\n"},
        {"_X :- a.", 284, "%% 1 :Not functor predicate.\n"},
        {Repeat("n", 511) + ".\n" + Repeat("n", 512) + ".", 285, "%% 2 :Too long variable name.\n"},
        {"?zz.", 286, "%% 1 :Abbrev 'zz' not defined.\n"},
        {"a(\"b\").", 287, "%% 1 :Illegal character '0x22'.\n"},
        {".", 4098, "%% 1 :[operator_to_functor] plt_code [19] is unsupported.\n"},
        {"?- op(200, xfx, =).", 4104, "%% 1 :[plop_put] Put to read-only operator.\n"},
        {"?- op(400, yfx, <<).", 4104, "%% 1 :[plop_put] Put to read-only operator.\n"},
        {"f(^ :: b).", 264, "%% 1 :Unmatch parren.\n"},  // "::" leaves "^" its operand
        {"'open.", 4109, "%% 1 :[pattern_length] Matching pattern not found 20.\n"},
        {"?- not 3.", 4112, "%% 1 :[pl_call] Must be call functor.\n"},
        {"?- apply([a]).", 4112, "%% 1 :[pl_apply] Must be call functor.\n"},
        {"f(" + Repeat("a,", 31) + "a).", 4123, "%% 1 :[pl_parse_term] Unmach argument.\n"},

        {"a :- " + Repeat("(", 100'000), 4102, "%% 1 :[stack_allocate] Too much stack element.\n"},
        {"?- _X is _Y.", 4102, "%% 1 :[stack_allocate] Too much stack element.\n"},
        {"p(_X) :- apply(p(_X)).  ?- p(1).", 4102, "%% 1 :[stack_allocate] Too much stack element.\n"},
        {"?- _X = [a | _X], _Y = [a | _Y], _X = _Y.", 4122, "%% 1 :[pl_call] Node overflow.\n"},
        {"?- true, " + Repeat("(true | true), ", 40) + "fail.", 4122, "%% 1 :[pl_call] Node overflow.\n"},
    };
    // The last rows would run for ever or nearly so. Forty choices of two give 2^40 ways to reach
    // the closing fail, and the lists that contain themselves have no end to compare, so the
    // engine has to stop with an error instead of hanging or running out of stack.
    for (const auto& [text, code, message] : cases) {
        // Only the start is shown on a failure, since one text has 100,000 parentheses.
        CAPTURE(text.substr(0, 60));
        RuleHost host;
        CHECK(host.Load(text) == kQvxNotLoaded);
        CHECK(LastError(host).code == code);
        CHECK(LastError(host).text == message);
        // The same handle must still answer a goal after the error.
        CHECK(Holds(host, "1 = 1"));
    }
}

TEST_CASE("endless recursion is an error on a thread with a small stack too") {
    // The error code leaves the thread as its exit code, so the check itself is made on the thread
    // that runs the test. The lambda captures nothing, as CreateThread takes a plain function
    // pointer.
    const auto run = [](void*) -> DWORD {
        RuleHost host;
        // Wine gives every thread at least a megabyte, so most of it is used up first.
        volatile char ballast[900 * 1024];
        // Writing and reading a volatile array keeps it from being removed. 900 KB of the 1024 KB
        // are taken, which leaves the engine about 124 KB. The element is zero, so adding it does
        // not alter the code returned.
        ballast[0] = 0;
        host.Load("?- _X is _Y.");
        return LastError(host).code + ballast[0];
    };
    // The flag makes the size the reserved stack; without it the size would be the part committed
    // at the start and the reserve could be larger.
    const HANDLE thread = CreateThread(nullptr, 1024 * 1024, run, nullptr, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    // The exit code is the thread's own result only after it has ended, so the wait has to come
    // first.
    WaitForSingleObject(thread, INFINITE);
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    CloseHandle(thread);
    CHECK(code == 4102);
}

TEST_CASE("long lists and bodies do not count as nesting") {
    RuleHost host;
    // z stands last, so all 20,000 cells before it are passed. Nested parentheses in such numbers
    // give error 4102, but the tail of a list and the rest of a body must not use up the stack in
    // the same way.
    CHECK(Holds(host, "member(z, [" + Repeat("a, ", 20'000) + "z])"));
    CHECK(Holds(host, Repeat("true, ", 100) + "true"));
    CHECK(Holds(host, Repeat("fail | ", 100) + "true"));
}

TEST_CASE("goals succeed and fail as the language says") {
    // The arithmetic built-ins solve for the one argument left open: sum(2, _A, 5) gives 3, and
    // multiply(_A, 3, 7) gives 7 / 3 = 2 without the fraction. Results wrap at 32 bits, so
    // 2147483647 + 1 is the smallest integer, and dividing that by -1 gives it back. A shift count
    // wraps as well: 1 << 33 is 1 << 1 = 2, and with 2 * (7 mod 4) = 6 this makes 8. With two
    // arguments open, or a division by zero, the goal fails without an answer.
    const std::pair<const char*, bool> cases[] = {
        {"p(_X), _X > 1, _X == 2", true},
        {"(fail ; p(2)), not p(3)", true},
        {"first(_X)", false},
        {"cut(1)", false},
        {"afterCut(1)", true},
        {"_X = _X, _X = _Y, _Y = _X, var(_X)", true},
        {"_X = _Y, _X = 5, var(_Y)", true},
        {"f(_X, [1 | _T]) = f(a, [_Y, 2]), _X == a, _T == [2], _Y == 1", true},
        {"(_X = 1, fail | var(_X))", true},
        {"_X == _Y", false},
        {"f(a, b) \\== f(a, c), [1, 2] \\== [1, 3], f(a, [b]) == f(a, [b])", true},
        {"_X is 2 * 7 mod 4 + (1 << 33), _X =:= 8", true},
        {"(a = b = c) == ((a = b) = c), (a = b = c) \\== (a = (b = c)), (x - y - z) == ((x - y) - z)", true},
        {"_X is \\ 0, _Y is - _X, _Y >= 1, _Y <= 1, _Y =\\= 2", true},
        {"sum(2, _A, 5), sub(_B, 2, 5), sub(9, _C, 5), [_A, _B, _C] == [3, 7, 4]", true},
        {"multiply(_A, 3, 7), quotient(_B, 2, 3), quotient(9, _C, 4), [_A, _B, _C] == [2, 6, 2]", true},
        {"sum(2147483647, 1, _M), bitcmp(0, _N), quotient(_M, _N, _M), modulo(_M, _N, 0), rshift(_M, 31, _N)", true},
        {"sum(_X, _Y, 5) | multiply(0, _X, 0) | quotient(7, 0, _) | quotient(_X, 0, 1) | eq(_X, 3)", false},
        {"sum(2, 3, _), quotient(_, 0, 1), bitand(6, 3, 2), bitor(6, 3, 7), bitcmp(_X, 0), _X < 0", true},
        {"member([], [a]), member(f(_X, b), [f(1, a), f(2, b)]), _X == 2", true},
        {"atom(a), integer(1), term(f(1)), not term(a), version(1), heapused(_H), _H > 0", true},
        {"apply(p(3)), apply(p(_X)), _X == 1", true},
        {"clause(q(_X), _B), _B = p(_Y), _X == _X, clause(p(1), _C), _C == true", true},
        {"_B = _C, clause(p(1), _B)", false},
        {"asserta(p(0)), assertz(p(3)), p(_X), !, _X == 0, p(3)", true},
        {"retract(p(_X)), _X == 2, not p(2), p(1), abolish(p, 1), not p(_)", true},
        // Only a clause put first gets the rules that a loaded one would: here the OFF of a local variable ruled ON.
        {"asserta(($n(ON) :- fail)), $n(OFF), assertz(($m(ON) :- fail)), not $m(OFF)", true},
        {"grow(1), grow(2), not grow(3)", true},
        {"halt | SDK | reflected(p) | unsupported_element(a, [b]) | abbrev(x, t)", false},
        // A definition met in a unification runs as a conjunction.
        {"(p(_X) :- _X == 1) = (x :- y), not ((p(_Y) :- _Y == 3) = (x :- y))", true},
        {"abolish(true, 0), true, abolish(sum, 3), sum(1, 2, 3)", true},
        {"abolish(x, 31), not abolish(x, 32), not abolish(x, -1)", true},
        {"sreason(S, 0, 12), rreason(T, S), reason(T, 0, 12), not reason(U, 0, _)", true},
        {"sreason_element(S, E, 3), reason_element(S, E, 3)", true},
    };
    for (const auto& [goal, holds] : cases) {
        CAPTURE(std::string(goal));
        // Rows with retract, abolish or assert change the program, so each row loads it anew. No
        // options are set, and the bodies run unprepared.
        RuleHost host(0);
        // first(_X) finds 1, and the cut keeps it from trying 2, so _X > 1 fails. A cut as the
        // last goal does not count as success: cut(1) fails and its second clause is not tried,
        // whereas afterCut goes on to true. grow(1) removes its own clause while it is running,
        // after adding grow(2).
        REQUIRE(host.Load("p(1). p(2). q(_X) :- p(_X). cut(1) :- !. cut(1). afterCut(1) :- !, true."
                          "first(_X) :- p(_X), !, _X > 1. grow(1) :- assert(grow(2)), retract(grow(1)).") == kQvxOk);
        CHECK(Holds(host, goal) == holds);
    }
}

TEST_CASE("a prepared rule body commits its bindings only when every goal holds, and a cut in it ends its predicate") {
    // third binds both variables and then fails, so _A and _B must still be unbound when the other
    // alternative is taken. In a prepared body nothing after a cut counts: afterCut(1) fails here
    // although true follows the cut, while it holds in the unprepared program of the case before.
    const std::pair<const char*, bool> cases[] = {
        {"both(_A, _B), _A == 1, _B == 2", true},
        {"(third(_A, _B) | true), var(_A), var(_B)", true},
        {"afterCut(1)", false},
        {"cut(1)", false},
    };
    for (const auto& [goal, holds] : cases) {
        CAPTURE(std::string(goal));
        RuleHost host(kQvxPrepareRules);
        REQUIRE(host.Load("both(_X, _Y) :- _X = 1, _Y = 2.  third(_X, _Y) :- _X = 1, _Y = 2, fail."
                          "afterCut(1) :- !, true.  cut(1) :- !, fail.  cut(1).") == kQvxOk);
        CHECK(Holds(host, goal) == holds);
    }
}

TEST_CASE("bindings cannot go back to a state of work that has been taken back already") {
    Bindings bindings;
    bindings.PushFrame(2);
    const Bindings::Mark later = bindings.mark();
    // An empty mark is the state before any work, so this takes back the frame pushed above, and
    // `later` now lies beyond what is left.
    bindings.Undo({});
    try {
        bindings.Undo(later);
        // Reached only if Undo accepts the outdated mark. FAIL does not throw an EngineError, so
        // the handler below cannot swallow it.
        FAIL("undone work was returned to");
    } catch (const EngineError& error) {
        CHECK(error.code == ErrorCode::FrameMismatch);
        CHECK(std::string(error.message.data()) == "[frame_copy] Unmatch variable stack frame.\n");
    }
}

TEST_CASE("built-ins reach the host") {
    RuleHost host;
    // A4 is disabled and B5 hidden, which leaves A3 as the one option that is both enabled and
    // shown. The goals about counts and the first usable option depend on this.
    host.AddChoice("Paper", {"A4", "A3", "B5"}).options[0].enabled = 0;
    host["Paper"].options[2].shown = 0;
    host["Paper"].cells["A3.Rotated"] = 1;
    host.Add("Copies", ValueKind::Numeric).number = 3;
    host.Add("Device", ValueKind::Capability);
    host.AddChoice("Memory", {"300MB", "12 MB", "64KB"});

    CHECK(Holds(host, "status(Paper, A4), status(Copies, 3), init_status(Paper, FIRST), prev_status(Copies, 77)"));
    // A text of 512 bytes or more is too long to be read as a number.
    const std::string longest = "1" + std::string(508, ' ') + "MB", tooLong = longest + " ";
    for (const auto& [keyword, value] : {std::pair{"300MB", "307200"},
                                         {"12 MB", "12288"},
                                         {"64KB", "64"},
                                         {longest.c_str(), "1024"},
                                         {tooLong.c_str(), "0"}}) {
        host["Memory"].text = keyword;
        CHECK(Holds(host, std::string("status(Memory, ") + value + ")"));
    }
    // Positions count from 0, so with three options 2 is the last valid one and 3 is refused.
    CHECK(Holds(host, "cstatus(Paper, B5), cstatus(Paper, 2), cstatus(Copies, 99)"));
    CHECK_FALSE(Holds(host, "cstatus(Paper, B4) | cstatus(Paper, 3) | cstatus(Copies, 100) | status(Device, _)"));
    CHECK(Holds(host, "count_element(Paper, 2), count_element(Paper, OFF, _, 1), index_element(Paper, B5, 2)"));
    // From A4, which is disabled, the search moves on to A3. From B5, which is hidden and the last
    // option, it finds nothing.
    CHECK(Holds(host, "get_top_enable(Paper, A4, A3), not get_top_enable(Paper, B5, _), index_element(Paper, 0)"));
    CHECK_FALSE(
        Holds(host, "count_element(Paper, ON, x, _) | get_top_enable(Copies, 3, _) | get_top_enable(Paper, 3, _)"));

    // The goals run from left to right: the cell is first seen as ON, then set to OFF and read
    // again within the same query.
    CHECK(Holds(host,
                "sstatus(Copies, 5), status(Paper, A3, Rotated, ON), sstatus(Paper, A3, Rotated, OFF),"
                "status(Paper, A3, Rotated, OFF)"));
    CHECK(host["Copies"].number == 5);
    // A value the query has read is what it set last.
    REQUIRE(host.Load("t :- Copies(_).") == kQvxOk);
    CHECK(Holds(host, "Copies(5), sstatus(Copies, 6), status(Copies, 6)"));
    // A state other than 1, a lower-case "on" and a number in place of a setting's name are all
    // refused.
    CHECK_FALSE(Holds(host, "unsupported(Paper, 2, ON) | unsupported(Paper, 1, on) | unsupported(3, 1, ON)"));
    CHECK(host["Paper"].cells["A3.Rotated"] == 0);

    host.actionResult = TaggedValue::Text("YES");
    // Each goal is joined by a comma, so one failure would fail them all. Variables are replaced
    // by their values before the host sees them: _N arrives as 3.
    CHECK(Holds(host,
                "_N = 3, action(Device, [GO, _N]), action(Device, [f(1)]), action(Device, [ASK], YES),"
                "action(Device, [A, 1, B, 22, C, 333, D, 4444, E, _N]),"
                "add_element(Paper, B4, A4), not ins_element(Paper, 1, A3, _), ins_element(Paper, 1, C5, A4),"
                "del_element(Paper, A3, _),"
                "hide_element(Paper, [A3]), hide_element(Paper, _), not show_element(Paper, [A3])"));
    // The log shows which goals got as far as the host. The action with f(1) holds but leaves no
    // entry, and inserting A3, which Paper already has, fails without one.
    CHECK(host.actions ==
          "Device(GO 3)Device(ASK)Device(A 1 B 22 C 333 D 4444 E 3)insert(5 B4)insert(1 C5)delete(A3)hide(Paper A3)"
          "hide(Paper *)");

    // The same word as a keyword instead of a text is not accepted as an answer: the goal fails
    // and an error is recorded.
    host.actionResult = TaggedValue::Keyword("YES");
    CHECK_FALSE(Holds(host, "action(Device, [ASK], _)"));
    CHECK(LastError(host).code == 1);

    // An option's reason is filed under the first 512 characters of each name, as the host asks for it.
    const std::string longName = std::string(511, 'n') + "xy";
    // The z comes after the 512th character, so both names are cut to the same key, and asking
    // with longName for each finds the reason.
    CHECK(Holds(host, "sreason_element('" + longName + "', '" + longName + "z', 3)"));
    uint32_t reason = 0;
    CHECK(QVX_getReasonElement(host.handle, longName.c_str(), longName.c_str(), &reason) == kQvxOk);
    CHECK(reason == 3);

    // Reached only through clauses of the text's own, which they answer in place of.
    host.Load("Folverin.  SDK.");
    // The text states SDK as a fact and still "not SDK" holds, so the answer comes from the
    // built-in and not from the clause.
    CHECK(Holds(host, "Folverin, not SDK"));

    // Without a registry service of the host, a key asked for by a rule of the text's own exists.
    host.Load("RegistoryCheck(_, _).");
    // The doubled backslash is for C++ only; the rule text contains a single one.
    CHECK(Holds(host, "RegistoryCheck(HKEY_CURRENT_USER, 'Software\\Velmo')"));
    // The arguments are still checked: a number as the root and an unbound key both fail.
    CHECK_FALSE(Holds(host, "RegistoryCheck(1, x) | RegistoryCheck(HKEY_CURRENT_USER, _)"));

    // Copies was last set to 6, so it can only become 8 if all three goals of this body hold.
    host.Load("Copies(8) :- Folverin(ON), FindWindow(Any), cputime(0).");
    host.Change("Copies", "");
    CHECK(host["Copies"].number == 8);
}

}  // namespace
}  // namespace velmo::rules
