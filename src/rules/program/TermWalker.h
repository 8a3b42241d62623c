#pragma once

#include "rules/program/Symbols.h"
#include "rules/support/WorkLimit.h"

namespace velmo::rules {

/// Goes through the goals of a rule: the arguments of structures, the members of and-groups and what shared goals
/// stand for. It does not enter lists or sets, which hold data.
class TermWalker {
public:
    TermWalker(Symbols& symbols, WorkLimit& limit) : symbols_(symbols), limit_(limit) {}

    /// Shows `visit` every structure, outermost first, and goes into the arguments of those for which it answers true.
    template <typename Visitor>
    void Visit(const Term& term, Visitor&& visit) {
        limit_.Step();
        if (term.is(TermKind::Shared)) return Visit(*term.shared->goal, visit);
        if (term.is(TermKind::AndGroup) || (term.isStructure() && visit(term))) {
            for (const Term* argument : term.arguments) Visit(*argument, visit);
        }
    }

    /// Replaces every outermost structure for which `replace` answers a term instead of null.
    template <typename Replacer>
    const Term& Rewrite(const Term& term, Replacer&& replace) {
        if (term.isStructure()) {
            if (const Term* replacement = replace(term)) return *replacement;
        }
        return MapChildren(term, [&](const Term& child) -> const Term& { return Rewrite(child, replace); });
    }

    /// `term` with each of its direct children passed through `map`; `term` itself when none changes. A shared goal
    /// must stay one object, so it is changed in place.
    template <typename Mapper>
    const Term& MapChildren(const Term& term, Mapper&& map) {
        limit_.Step();
        if (term.is(TermKind::Shared)) term.shared->goal = &map(*term.shared->goal);
        if (!term.isStructure() && !term.is(TermKind::AndGroup)) return term;

        Vector<const Term*> changed;
        for (size_t i = 0; i < term.arguments.size(); ++i) {
            const Term& child = map(term.argument(i));
            if (&child == term.arguments[i]) continue;
            if (changed.empty()) changed.assign(term.arguments.begin(), term.arguments.end());
            changed[i] = &child;
        }
        return changed.empty() ? term : symbols_.WithArguments(term, changed);
    }

private:
    Symbols& symbols_;
    WorkLimit& limit_;
};

}  // namespace velmo::rules
