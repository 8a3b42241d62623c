#include "rules/trace/StepTrace.h"

#include "rules/program/Operators.h"

namespace velmo::rules {
namespace {

class GoalPrinter {
public:
    explicit GoalPrinter(Engine& engine) : engine_(engine), out_(engine.trace) {}

    void Print(TermRef term) {
        engine_.limit.Step();
        term = engine_.bindings.DerefTerm(term);
        switch (term->kind) {
        case TermKind::Integer: return out_.Print("%d", term->value);
        case TermKind::Structure: return PrintStructure(term);
        case TermKind::ListCell: return PrintList(term);
        case TermKind::EmptyList: return out_.Print("[]");
        case TermKind::AndGroup: return PrintAll(term, term->arguments.size(), "", ", ", "");
        case TermKind::Set: return PrintAll(term, term->arguments.size(), "{{", ", ", "}}");
        case TermKind::Shared: return PrintShared(term);
        default: return out_.Print("_");
        }
    }

private:
    void PrintAll(TermRef term, size_t count, const char* open, const char* separator, const char* close) {
        out_.Print("%s", open);
        for (size_t i = 0; i < count; ++i) {
            if (i > 0) out_.Print("%s", separator);
            Print(term.argument(i));
        }
        out_.Print("%s", close);
    }

    void PrintStructure(TermRef term) {
        const char* name = term->name->c_str();
        const int arity = term->functor->arity;
        const OperatorEntry& operators = OperatorsOf(*term->name);
        if (arity == 1 && operators.prefix) {
            out_.Print("%s ", name);
            Print(term.argument(0));
        } else if (arity == 1 && operators.postfix) {
            Print(term.argument(0));
            out_.Print(" %s", name);
        } else if (arity == 2 && operators.infix) {
            Print(term.argument(0));
            out_.Print(" %s ", name);
            Print(term.argument(1));
        } else {
            out_.Print("%s", name);
            if (arity > 0) PrintAll(term, arity, "(", ",", ")");
        }
    }

    void PrintList(TermRef list) {
        for (const char* before = "["; list->is(TermKind::ListCell); before = ",") {
            out_.Print("%s", before);
            Print(list.argument(0));
            list = engine_.bindings.DerefTerm(list.argument(1));
        }
        if (!list->is(TermKind::EmptyList)) {
            out_.Print("|");
            Print(list);
        }
        out_.Print("]");
    }

    void PrintShared(TermRef term) {
        using enum SharedGoal::Status;
        const SharedGoal::Status status = term->shared->status;
        out_.Print("#(%s){", status == Undecided ? "undecided" : status == Succeeded ? "true" : "fail");
        Print({*term->shared->goal, term.frame});
        out_.Print("}");
    }

    Engine& engine_;
    TraceText& out_;
};

}  // namespace

void PrintStep(Engine& engine, const char* event, TermRef goal, int32_t clauseNumber) {
    if (clauseNumber > 0) {
        engine.trace.Print("%s[%3d] ", event, clauseNumber);
    } else {
        engine.trace.Print("%s      ", event);
    }
    GoalPrinter(engine).Print(goal);
    engine.trace.EndLine();
}

const char* EventOf(CallResult result) {
    switch (result) {
    case CallResult::Failure: return "FAIL: ";
    case CallResult::Success: return "TRUE: ";
    case CallResult::NoValue: return "FAIL*:";
    default: return "CUT:  ";
    }
}

}  // namespace velmo::rules
