/*
 * Walks a term recursively and appends its text to the engine's trace, either as it is written in
 * rules or in a tagged form that names the kind of each part, with addresses where that option is
 * on. plout_tree chooses the style for every nested term, the Print helpers write the pieces, and
 * Enclose leads back to plout_tree with the text that goes around a child. The options are read
 * once, in the constructor, so one call keeps one style.
 */
#include "rules/trace/TermPrinter.h"

#include "rules/program/Operators.h"

namespace velmo::rules {
namespace {

// Keeps the low 32 bits, which fill the eight digits of "%08x". In a 64-bit process two objects
// can thus show the same number.
unsigned AddressOf(const void* object) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(object));
}

// Zero stands for "no operator". A null term gives it as well, so the outermost term and the
// children passed without a parent need no special case.
int64_t PriorityOf(const Term* term) {
    if (!term || !term->isStructure() || term->functor->arity < 1 || term->functor->arity > 2) return 0;
    const auto& [prefix, infix, postfix] = OperatorsOf(*term->name);
    if (term->functor->arity == 2 && infix) return infix->priority;
    return prefix ? prefix->priority : postfix ? postfix->priority : 0;
}

// Made anew for each PrintTerm call. It holds references to the engine and its trace and must not
// outlive them.
class TermPrinter {
public:
    explicit TermPrinter(Engine& engine)
        : engine_(engine),
          out_(engine.trace),
          addresses_(engine.has(kQvxPrintAddresses)),
          typed_(engine.has(kQvxPrintTyped)) {}

    // Groups, sets and shared goals have their own brackets in both styles, so they are taken out
    // before the style is chosen. `parent` matters to plain structures alone, which use it to
    // decide on brackets.
    void plout_tree(const Term& term, const Term* parent = nullptr) {
        engine_.limit.Step();
        if (term.is(TermKind::AndGroup)) return PrintGroup(term, "AND_GROUP", "{{", "}}");
        if (term.is(TermKind::Set)) return PrintGroup(term, "MEMBER", "[[", "]]");
        if (term.is(TermKind::Shared)) return Enclose(typed_ ? "(TAG " : "#(", *term.shared->goal, typed_ ? ")" : "#)");
        if (addresses_ || typed_) return PrintTagged(term);
        PrintPlain(term, parent);
    }

private:
    void Enclose(const char* open, const Term& term, const char* close, const Term* parent = nullptr) {
        out_.Print("%s", open);
        plout_tree(term, parent);
        out_.Print("%s", close);
    }

    // Prints nothing, `after` included, when addresses are off, so callers need not test the
    // option.
    void PrintAddress(const void* object, const char* after = "") {
        if (addresses_) out_.Print("{%08x}%s", AddressOf(object), after);
    }

    void PrintGroup(const Term& group, const char* tag, const char* open, const char* close) {
        if (typed_) {
            out_.Print("(%s ", tag);
            for (const Term* member : group.arguments) Enclose("", *member, " ");
            out_.Print(")");
            return;
        }
        out_.Print("%s", open);
        for (size_t i = 0; i < group.arguments.size(); ++i) Enclose(i > 0 ? ", " : "", group.argument(i), "");
        out_.Print("%s", close);
    }

    void PrintPlain(const Term& term, const Term* parent) {
        switch (term.kind) {
        case TermKind::Variable: return out_.Print("%s", term.name->c_str());
        case TermKind::Integer: return out_.Print("%d", term.value);
        case TermKind::Structure: return PrintStructure(term, parent);
        case TermKind::ListCell: return PrintList(term);
        case TermKind::EmptyList: return out_.Print("[]");
        default: return out_.Print("_");
        }
    }

    void PrintList(const Term& list) {
        const Term* rest = &list;
        // Follows the tails in a loop, so the depth of recursion does not grow with the length of
        // the list. Cells a and b that end in a variable T give "[a", ",b", "|T" and "]".
        for (; rest->is(TermKind::ListCell); rest = &rest->tail()) Enclose(rest == &list ? "[" : ",", rest->head(), "");
        if (!rest->is(TermKind::EmptyList)) Enclose("|", *rest, "");
        out_.Print("]");
    }

    void PrintStructure(const Term& term, const Term* parent) {
        const char* name = term.name->c_str();
        const int arity = term.functor->arity;
        const OperatorEntry& operators = OperatorsOf(*term.name);
        // With + at 500 and * at 400, a sum inside a product is put in brackets, as 500 > 400.
        // Equal priorities get none, and neither does a term whose parent is no operator.
        const bool bindsLooser = PriorityOf(parent) != 0 && PriorityOf(&term) > PriorityOf(parent);
        const char* open = bindsLooser ? "(" : "";
        const char* close = bindsLooser ? ")" : "";

        if (arity == 1 && operators.prefix) {
            out_.Print("%s%s", name, term.is(Word::Reflected) ? "" : " ");
            Enclose(open, term.argument(0), close, &term);
        } else if (arity == 1 && operators.postfix) {
            Enclose(open, term.argument(0), close, &term);
            out_.Print(" %s", name);
        } else if (arity == 2 && operators.infix) {
            Enclose(open, term.argument(0), term.is(Word::And) ? "" : " ", &term);
            out_.Print("%s", name);
            Enclose(" ", term.argument(1), close, &term);
        } else {
            out_.Print("%s", name);
            // An atom has no arguments, so the loop does not run and the bare name is left,
            // without brackets.
            for (int i = 0; i < arity; ++i)
                Enclose(i == 0 ? "(" : ",", term.argument(i), i + 1 == arity ? ")" : "", &term);
        }
    }

    void PrintTagged(const Term& term) {
        if (term.isStructure()) return PrintTaggedStructure(term);
        PrintAddress(&term);
        switch (term.kind) {
        case TermKind::Variable:
            out_.Print("(VAR: ");
            PrintAddress(term.name, " ");
            return out_.Print("%s)", term.name->c_str());
        case TermKind::ListCell:
            // Both halves of the cell are printed as terms of their own, so here a list nests once
            // per cell, unlike in PrintList.
            out_.Print("(LIST ");
            PrintAddress(&term.head());
            Enclose("", term.head(), " . ");
            PrintAddress(&term.tail());
            return Enclose("", term.tail(), ")");
        case TermKind::Anonymous: return out_.Print("(ANONYMOUS)");
        case TermKind::Integer: return out_.Print("(INT: %d)", term.value);
        case TermKind::EmptyList: return out_.Print("(NIL)");
        default: return out_.Print("_");
        }
    }

    void PrintTaggedStructure(const Term& term) {
        const FunctorRecord& functor = *term.functor;
        if (functor.isProperty()) {
            out_.Print("%s/%d", functor.propertyBase->name.c_str(), functor.propertyBase->arity);
            Enclose("(", term.row(), ")::");
        }
        PrintAddress(&term);
        out_.Print("(");
        PrintAddress(&functor);
        out_.Print("%s: ", term.isAtom() ? "ATOM" : "FUNCTOR");
        PrintAddress(term.name, " ");
        out_.Print("%s", term.name->c_str());
        if (!term.isAtom()) out_.Print("/%d", functor.arity);
        for (int i = 0; i < functor.arity; ++i) {
            // With types on and addresses off, f(a,1) becomes "(FUNCTOR: f/2 [0] (ATOM: a) [1]
            // (INT: 1))". With addresses on, commas take the place of the indexes.
            if (!addresses_) out_.Print(" [%d] ", i);
            Enclose(addresses_ && i > 0 ? "," : "", term.argument(i), "");
        }
        out_.Print(")");
    }

    Engine& engine_;
    TraceText& out_;
    bool addresses_;
    bool typed_;
};

}  // namespace

void PrintTerm(Engine& engine, const Term& term) {
    TermPrinter(engine).plout_tree(term);
}

}  // namespace velmo::rules
