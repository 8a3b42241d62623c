#include "TestRules.h"

namespace velmo::rules {
namespace {

std::string Order(const RuleHost& host) {
    const QvxOrderEntry* entry = nullptr;
    std::string names;
    if (QVX_GetOrder(host.handle, &entry) != kQvxOk) return "none";
    for (; entry->name; ++entry) names += entry->name;
    QVX_FreeOrder(host.handle);
    return names;
}

/// "name=value " for each local status variable, as the engine keeps them.
std::string KeptValues(const RuleHost& host) {
    const QvxValueEntry* entry = nullptr;
    std::string values;
    if (QVX_GetTmpSVInfo(host.handle, &entry) != kQvxOk) return "none";
    for (; entry->name; ++entry) values += entry->name + std::string("=") + (entry->value ? entry->value : "") + " ";
    QVX_FreeTmpSVInfo(host.handle);
    return values;
}

/// Preparation must not change what these rules do, so each case runs with and without it.
struct Switches : RuleHost {
    Switches() {
        SUBCASE("as written") {}
        SUBCASE("prepared") {
            prepared = true;
        }
        QVX_setOption(handle, kHostOptions | (prepared ? kQvxPrepareRules : 0));
        AddSwitches({"D", "C", "B", "A"});
    }

    void Start(const std::string& rules) {
        REQUIRE_MESSAGE(Load(rules) == kQvxOk, LastError(*this).text);
        PreSetAll();
    }

    std::string Values() {
        std::string on;
        for (const char* name : {"A", "B", "C", "D"}) on += (*this)[name].text == "ON" ? name : "-";
        return on;
    }

    bool prepared = false;
};

TEST_CASE_FIXTURE(Switches, "a change forces a chain, and states and reasons last as long as their cause") {
    Start("C(ON) :- B(ON), A(ON), hide.  B(ON) :- A(ON), disable, sreason(5).  D(_) :- C(ON), readonly, rreason(B).");
    CHECK(Change("A", "ON") == kQvxOk);
    CHECK(Values() == "ABC-");
    CHECK(Order(*this) == "BCD");
    CHECK((!(*this)["B"].enabled && !(*this)["C"].shown && (*this)["D"].readOnly));
    CHECK((Reason("B") == 5 && Reason("D") == 5 && Reason("A") == kQvxError));

    CHECK(Change("B", "OFF") == kQvxOk);
    CHECK(Values() == "ABC-");

    Change("A", "OFF");
    CHECK(Values() == "-BC-");
    CHECK(((*this)["B"].enabled && (*this)["C"].shown && (*this)["D"].readOnly));
    CHECK(Reason("B") == kQvxError);
}

TEST_CASE_FIXTURE(Switches,
                  "a reason given to a setting that the check leaves alone outlasts that setting's next check") {
    Start("C(_) :- D(OFF).");
    REQUIRE(Load("?- sreason(C, 0, 12).") == kQvxOk);
    CHECK(Reason("C") == 12);
    // C's own check finds the reason still protected, and ends that protection.
    CHECK(Change("C", "ON") == kQvxOk);
    CHECK(Reason("C") == 12);
    CHECK(Change("C", "OFF") == kQvxOk);
    CHECK(Reason("C") == kQvxError);
}

TEST_CASE_FIXTURE(Switches, "a setting forced to propagate is followed even when its value stays") {
    // In check mode only the working out of a local variable runs rules of the text's own.
    Start(
        "$set_force_propagate(_, _) :- true.  $f(ON) :- $set_force_propagate(D, ON).  A(_) :- D(_V), $f(ON)."
        "B(ON) :- D(OFF), C(ON).");
    (*this)["C"].text = "ON";  // Behind the engine's back, so that only a propagation from D can see it.
    Change("A", "ON");
    CHECK(Values() == "ABC-");
}

TEST_CASE_FIXTURE(Switches, "a local variable worked out on demand passes its value on once") {
    Start("$v(ON) :- A(ON).  $v(OFF) :- A(OFF).  B(_) :- $v(_X).  D(_) :- $v(_Y).");
    Change("B", "ON");
    CHECK(Order(*this) == "D");
    // Read again with the value it kept, it has nothing new to pass on.
    Change("B", "OFF");
    CHECK(Order(*this) == "none");
}

TEST_CASE_FIXTURE(Switches, "every order and value array handed out lasts until its free call") {
    Start("$on(ON) :- A(ON).  C(ON) :- B(ON), A(ON).  B(ON) :- A(ON).  D(ON) :- C(OFF), B(ON).");
    const auto names = [](const QvxOrderEntry* entry) {
        std::string text;
        for (; entry->name; ++entry) text += entry->name + std::to_string(entry->settingId);
        return text;
    };
    const QvxOrderEntry* first = nullptr;
    const QvxOrderEntry* second = nullptr;
    Change("A", "ON");
    REQUIRE(QVX_GetOrder(handle, &first) == kQvxOk);
    Change("C", "OFF");
    REQUIRE(QVX_GetOrder(handle, &second) == kQvxOk);
    CHECK(names(first) == "B3C2$on0D1");
    CHECK(names(second) == "D1");
    QVX_FreeOrder(handle);

    const QvxValueEntry* before = nullptr;
    const QvxValueEntry* after = nullptr;
    REQUIRE(QVX_GetTmpSVInfo(handle, &before) == kQvxOk);
    Change("A", "OFF");
    REQUIRE(QVX_GetTmpSVInfo(handle, &after) == kQvxOk);
    CHECK(std::string(before[1].name) + before[1].value + after[1].value == "$onONOFF");
    QVX_FreeTmpSVInfo(handle);
}

TEST_CASE_FIXTURE(Switches, "candidates come before what depends on them, and those with rules before those without") {
    // D needs C, C needs B and B needs D: B jumps ahead of C, which stays where it went, ahead of D.
    Start("D(ON) :- A(ON), C(ON).  C(ON) :- A(ON), B(ON).  B(ON) :- A(ON), D(ON).");
    Change("A", "ON");
    CHECK(Order(*this) == "BCD");

    // Without their rules C and D are queued after B: D jumps ahead of B, which D needs, and takes C along.
    REQUIRE(Load("?- retract(C(ON)).  ?- retract(D(ON)).") == kQvxOk);
    Change("A", "OFF");
    CHECK(Order(*this) == "CDB");
}

TEST_CASE_FIXTURE(Switches, "with reflected, the setting that was changed last wins") {
    Start("A(OFF) :- ^B, B(ON).  B(OFF) :- ^A, A(ON).");
    Change("A", "ON");
    Change("B", "ON");
    CHECK(Values() == "-B--");
    Change("A", "ON");
    CHECK(Values() == "A---");
}

TEST_CASE_FIXTURE(Switches, "wait defers a setting, and a circle of waits still ends") {
    Start("D(ON) :- A(ON), wait([B]), status(B, ON).  C(ON) :- A(ON).  B(ON) :- C(ON).");
    Change("A", "ON");
    CHECK(Order(*this) == "CBD");
    CHECK(Values() == "ABCD");

    Start("C(_) :- wait([D]).  D(_) :- wait([C]).");
    CHECK(Change("A", "OFF") == kQvxOk);
    CHECK(trace == "<<ERROR: fetch_candidate/waiting list illegal status.>>\n");
    CHECK(Order(*this) == "CD");  // The first waiting candidate is taken, and so the other may follow.
}

TEST_CASE_FIXTURE(Switches, "what needs a waiting candidate waits with it until only the waits are left") {
    // D waits for Z, which does not change, and C needs D: B goes first, then C as soon as only waits hold it.
    Start("D(ON) :- A(ON), wait([Z]).  C(ON) :- A(ON), D(ON).  B(ON) :- A(ON).");
    Change("A", "ON");
    CHECK(Order(*this) == "BCD");
}

TEST_CASE_FIXTURE(Switches, "single options are disabled, hidden and given back") {
    AddChoice("Paper", {"A4", "A3", "B5"});
    AddChoice("Tray", {"UPPER", "LOWER"});
    Start(
        "$$(_) :- A(ON), disable_element(Paper, [A3]), sreason_element(Paper, A3, 7)."
        "$$(_) :- B(ON), select_show(Tray, [LOWER]).  $$(_) :- C(ON), unsupported_element(Paper, _).");
    Change("A", "ON");
    Change("B", "ON");
    CHECK((!(*this)["Paper@A3"].enabled && (*this)["Paper@A4"].enabled));
    CHECK((!(*this)["Tray@UPPER"].shown && (*this)["Tray@LOWER"].shown));
    uint32_t reason = 0;
    CHECK(QVX_getReasonElement(handle, "Paper", "A3", &reason) == kQvxOk);
    CHECK(reason == 7);

    Change("A", "OFF");
    CHECK((*this)["Paper@A3"].enabled);
    CHECK(QVX_getReasonElement(handle, "Paper", "A3", &reason) == kQvxError);
    Change("C", "ON");
    CHECK_FALSE((*this)["Paper@B5"].supported);
}

TEST_CASE_FIXTURE(Switches, "local status variables are worked out on demand, follow changes and have a default") {
    AddChoice("Paper", {"A4", "A3", "B5"});
    Start(
        "$large(ON) :- Paper(_P), member(_P, [A3, B4]).  $small(ON) :- $large(OFF).  $self(ON) :- $self(OFF)."
        "$count(3) :- true.  B(ON) :- $small(ON), $count(3), $self(_).  B(OFF) :- true.");
    CHECK(Values() == "-B--");
    Change("Paper", "A3");
    CHECK(Values() == "----");

    CHECK(KeptValues(*this) == "$$= $large=ON $small=OFF $self=OFF $count=3 ");
}

/// The engine's functions, with a host that tells whether the user changed a value.
test::RuleApi WithChangesByUser() {
    test::RuleApi api;
    api.setHandlerId = [](QvxHandle* handle, const QvxHandlerTableById* table) {
        QvxHandlerTableById copy = *table;
        copy.status.isChanged = [](void* host, uint32_t id) {
            const auto& settings = static_cast<RuleHost*>(host)->settings;
            return id - 1 < settings.size() && settings[id - 1].changedByUser ? 1 : 0;
        };
        return QVX_SetHandlerID(handle, &copy);
    };
    return api;
}

TEST_CASE("what depends on a setting without rules of its own follows last, from no origin") {
    RuleHost host(kHostOptions, WithChangesByUser());
    host.AddSwitches({"A", "X", "D", "E"});
    REQUIRE(host.Load("X(ON) :- A(ON).  D(ON) :- X(ON), ^X.  D(OFF) :- true.  E(ON) :- D(ON).") == kQvxOk);
    host.PreSetAll();
    REQUIRE(host.Load("?- retract(X(ON)).") == kQvxOk);
    host["X"].changedByUser = true;
    QVX_setOption(host.handle, kHostOptions | kQvxTrace);
    host.trace.clear();
    host.Change("A", "ON");
    // X reads itself from the host; D, reached from it, is not reached from a change, and E is not followed from D.
    CHECK(host.trace.find("<< propagate from X/1>>") == std::string::npos);
    CHECK(host.trace.find("<< propagate from D/1>>") == std::string::npos);
    CHECK(host.trace.find("CALL:       D(_)") != std::string::npos);
    CHECK(host["D"].text + host["E"].text == "OFFOFF");
}

TEST_CASE("while a local variable is worked out, the local variables that it calls run their rules") {
    // D's rule works $b out while C is off, then turns C on without passing it on, and only then asks for $v.
    const std::pair<const char*, const char*> cases[] = {
        {"$v(ON) :- $b(ON).", "ON"},
        {"$v(ON) :- $b(ON), true.", "OFF"},  // the first goal of a conjunction reads what $b keeps
    };
    for (const auto& [rule, d] : cases) {
        CAPTURE(std::string(rule));
        RuleHost host;
        host.AddSwitches({"C", "D"});
        REQUIRE(host.Load(std::string(rule) + "  $b(ON) :- C(ON).  D(ON) :- not $b(ON), sstatus(C, ON), $v(ON).") ==
                kQvxOk);
        host.Change("D", "OFF");
        CHECK(host["C"].text == "ON");
        CHECK(host["D"].text == d);
    }
}

TEST_CASE_FIXTURE(Switches, "a structure matched like a fact settles the predicates in it") {
    // B is in the results of A's rule, so the change of A does not re-evaluate it.
    Start("A(ON) :- B(OFF) = B(OFF).  B(ON) :- A(ON).  C(ON) :- A(ON).");
    Change("A", "OFF");
    CHECK(Values() == "A-C-");
}

TEST_CASE_FIXTURE(Switches, "a settled setting with another value makes its negation hold") {
    (*this)["A"].text = "ON";
    Start("B(ON) :- not A(ON).");
    CHECK(Values() == "A---");
    Change("A", "OFF");
    CHECK(Values() == "-B--");
}

TEST_CASE_FIXTURE(Switches, "a shared goal is asked once per call, and again in the next") {
    Start("D(ON) :- A(ON), B(ON), C(ON).  D(ON) :- A(ON), B(ON), fail.  D(OFF) :- A(ON), B(ON).");
    (*this)["A"].text = (*this)["B"].text = "ON";
    valueReads = 0;
    Change("D", "ON");
    CHECK(Values() == "AB--");
    CHECK(valueReads == (prepared ? 6 : 10));  // Three of them are for the commit.

    (*this)["A"].text = "OFF";
    Change("D", "ON");
    CHECK(Values() == "-B-D");
}

TEST_CASE_FIXTURE(Switches, "an error in the middle of a propagation leaves nothing behind") {
    Start("B(ON) :- A(ON), disable.  C(ON) :- B(ON), D(ON), not 3.  C(ON) :- B(ON).");
    (*this)["D"].text = "ON";
    CHECK(Change("A", "ON") == kQvxError);

    (*this)["B"].text = (*this)["D"].text = "OFF";
    CHECK(Change("A", "ON") == kQvxOk);
    CHECK(Values() == "ABC-");
}

TEST_CASE(
    "what depends on a re-evaluated predicate without rules of its own is evaluated last, and passes nothing on") {
    RuleHost host;
    host.AddSwitches({"A", "C", "D"});
    host["A"].text = "ON";
    REQUIRE(host.Load("$b(ON) :- A(ON).  C(ON) :- $b(OFF).  D(ON) :- C(ON).") == kQvxOk);
    host.PreSetAll();
    REQUIRE(Holds(host, "retract($b(ON)), not clause($b(_), _)"));

    CHECK(host.Change("A", "OFF") == kQvxOk);
    CHECK(host["C"].text == "ON");
    CHECK(host["D"].text == "OFF");
    CHECK(Order(host) == "$b");
}

TEST_CASE("what the engine only read is never written back") {
    RuleHost host;
    host.AddSwitches({"A", "B", "C"});
    host.AddChoice("Count", {"1", "2UP", "3"});
    host["Count"].cells["X.Mark"] = 0;
    host.Load("A(_) :- B(ON), Count(_), fail.  B(_) :- C(ON), disable.  C(_) :- Count(X) :: Mark(_V), true.");

    host.Change("Count", "2UP");
    CHECK(host["Count"].text == "2UP");

    host.Change("A", "ON");
    host["B"].text = "ON";
    host["Count"].cells["X.Mark"] = 1;
    host.Change("C", "ON");
    CHECK(host["B"].text == "ON");
    CHECK(host["Count"].cells["X.Mark"] == 1);
}

TEST_CASE("properties are solved, committed and kept") {
    RuleHost host;
    host.AddSwitches({"A", "B"});
    host.AddChoice("Tray", {"UPPER", "LOWER"}).cells = {{"UPPER.Used", 0}, {"LOWER.Used", 0}};
    host.Load(
        "Tray(LOWER) :: Used(ON) :- true.  A(_) :- apply(Tray(LOWER) :: Used(_V))."
        "$t(_R) :: Copy(_V) :- Tray(_R) :: Used(_V).  B(_V) :- $t(LOWER) :: Copy(_V).");
    QVX_setOption(host.handle, kHostOptions | kQvxTrace);
    host.Change("A", "ON");
    QVX_setOption(host.handle, kHostOptions);
    CHECK(host.trace.contains("\n\tTray(_)::Used/1[LOWER->ON]\n"));
    CHECK((host["Tray"].cells["UPPER.Used"] == 0 && host["Tray"].cells["LOWER.Used"] == 1));
    host.Change("B", "OFF");
    CHECK(host["B"].text == "ON");

    CHECK(host.Load("Tray(UPPER) :: Used([a]).  ?- Tray(UPPER) :: Used(_V).") == kQvxNotLoaded);
    CHECK(LastError(host).code == 4118);
}

TEST_CASE("the start of a batch forgets the rows of local properties") {
    RuleHost host;
    host.AddSwitches({"B"});
    host.AddChoice("Tray", {"UPPER", "LOWER"}).cells = {{"UPPER.Used", 1}};
    host.Load("$t(_R) :: Copy(_V) :- Tray(_R) :: Used(_V).  B(_V) :- $t(UPPER) :: Copy(_V).");
    host.Change("B", "OFF");
    host["Tray"].cells["UPPER.Used"] = 0;
    host.Change("B", "OFF");
    CHECK(host["B"].text == "ON");
    QVX_PreSetBegin(host.handle);
    QVX_PreSetEnd(host.handle);
    host.Change("B", "ON");
    CHECK(host["B"].text == "OFF");
}

TEST_CASE("a batch settles each setting once, so the earlier one wins") {
    RuleHost host;
    host.AddSwitches({"A", "B", "C"});
    host["A"].text = host["B"].text = "ON";
    host.Load("A(OFF) :- B(ON).  B(OFF) :- A(ON).  C(ON) :- A(OFF), disable.");

    QVX_PreSetBegin(host.handle);
    CHECK(QVX_PreSetByID(host.handle, 1) == kQvxOk);
    CHECK(QVX_PreSetByID(host.handle, 1) == kQvxConflict);
    CHECK(QVX_PreSet(host.handle, "C") == kQvxConflict);
    CHECK(QVX_PreSetID(host.handle, "B", 2) == kQvxOk);
    CHECK(QVX_PreSetByID(host.handle, 99) == kQvxConflict);
    QVX_PreSetEnd(host.handle);
    CHECK((host["A"].text == "OFF" && host["B"].text == "ON" && host["C"].text == "ON" && !host["C"].enabled));

    CHECK(QVX_PreSetID(host.handle, "Unmentioned", 2) == kQvxOk);
    CHECK(QVX_SVCheck(host.handle, "Unmentioned") == 0);
    host["B"].text = "BROKEN";
    CHECK(QVX_PreSetID(host.handle, "Unmentioned", 2) == kQvxConflict);
    CHECK(QVX_SVCheck(host.handle, "Unmentioned") == 1);
    CHECK(QVX_PreSetEntity(host.handle, "Other", 2, &host) == kQvxError);

    // A setting that the rules name but the host has not bound yet is bound by its pre-set.
    host.settings.push_back({.name = "Late", .id = 4, .kind = RuleHost::Kind::OnOff, .text = "OFF"});
    REQUIRE(host.Load("Late(ON) :- A(OFF).") == kQvxOk);
    CHECK(QVX_PreSetID(host.handle, "Late", 4) == kQvxOk);
    CHECK(host["Late"].text == "ON");
    host["Late"].text = "OFF";
    CHECK(QVX_checkConflictID(host.handle, 4) == kQvxOk);
    CHECK(host["Late"].text == "ON");
}

TEST_CASE("a batch leaves the settings it is done with alone, and its start makes every setting new again") {
    RuleHost host;
    host.AddSwitches({"A", "B", "C"});
    host.Load("A(ON) :- B(ON).  B(ON) :- true.  $b(_V) :- B(_V).  C(_V) :- $b(_V).");

    // A holds while B is off; B's change then reaches A, which the batch is done with, but not C.
    QVX_PreSetBegin(host.handle);
    CHECK(QVX_PreSetByID(host.handle, 1) == kQvxOk);
    CHECK(QVX_PreSetByID(host.handle, 2) == kQvxOk);
    QVX_PreSetEnd(host.handle);
    CHECK((host["A"].text == "OFF" && host["B"].text == "ON" && host["C"].text == "ON"));
    CHECK(KeptValues(host) == "$$= $b=ON ");

    // Outside a batch a pre-set setting stays done until the next batch begins, which also forgets $b.
    CHECK(QVX_PreSetByID(host.handle, 1) == kQvxOk);
    CHECK(host["A"].text == "ON");
    CHECK(QVX_PreSetByID(host.handle, 1) == kQvxConflict);
    QVX_PreSetBegin(host.handle);
    CHECK(KeptValues(host) == "$$= $b= ");
    CHECK(QVX_PreSetByID(host.handle, 1) == kQvxOk);
    QVX_PreSetEnd(host.handle);
}

}  // namespace
}  // namespace velmo::rules
