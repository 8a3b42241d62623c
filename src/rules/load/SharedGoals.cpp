#include "rules/load/SharedGoals.h"

#include <algorithm>

namespace velmo::rules {
namespace {

enum class Connective { And, Or, Not, None };

Connective ConnectiveOf(const Term& term) {
    switch (term.word()) {
    case Word::And: return Connective::And;
    case Word::Bar:
    case Word::Semicolon: return Connective::Or;
    case Word::Not: return Connective::Not;
    default: return Connective::None;
    }
}

struct Entry;

/// A rule body as a tree that can be regrouped.
struct Node {
    const Term* term;  ///< Of a connective only the functor counts; the operands are `left` and `right`.
    Connective connective;
    Node* parent;
    Node* left = nullptr;
    Node* right = nullptr;
    Entry* entry = nullptr;
    bool used = false;  ///< Has become part of a group.

    bool isLeftOperand() const { return parent && parent->left == this; }
};

/// A goal, or a group of goals, and the places where it occurs.
struct Entry {
    Vector<Node*> occurrences;
    const Term* shared = nullptr;
};

class GoalSharer {
public:
    GoalSharer(Engine& engine, FunctorRecord& predicate) : engine_(engine), predicate_(predicate) {}

    void Run() {
        Vector<Node*> roots;
        for (const Clause* clause : predicate_.clauses) roots.push_back(clause->body ? Build(*clause->body) : nullptr);
        if (DropSingleGoals() < 2) return;

        // The groups are appended meanwhile, and can be grouped in turn.
        for (size_t i = 0; i < entries_.size(); ++i) Group(entries_[i]);
        for (size_t i = 0; i < roots.size(); ++i) {
            if (roots[i]) predicate_.clauses[i]->body = &TermOf(*roots[i]);
        }
    }

private:
    Node* Build(const Term& term, Node* parent = nullptr) {
        engine_.limit.Step();
        Node& node = nodes_.emplace_back(&term, ConnectiveOf(term), parent);
        if (node.connective != Connective::None) {
            node.left = Build(term.argument(0), &node);
            if (node.connective != Connective::Not) node.right = Build(term.argument(1), &node);
        } else if (term.isStructure() && term.functor->isValuePredicate() && AreSameGroundTerm(term, term)) {
            Join(EntryFor(term), node);
        }
        return &node;
    }

    bool AreSameGroundTerm(const Term& a, const Term& b) {
        engine_.limit.Step();
        if (a.kind != b.kind || a.functor != b.functor) return false;
        if (a.isInteger() || a.is(TermKind::EmptyList)) return a.value == b.value;
        if (!a.isStructure() && !a.is(TermKind::ListCell)) return false;
        return std::ranges::equal(a.arguments, b.arguments,
                                  [&](const Term* x, const Term* y) { return AreSameGroundTerm(*x, *y); });
    }

    Entry& EntryFor(const Term& goal) {
        Vector<Entry*>& candidates = goalsByPredicate_[goal.functor];
        const auto known = std::ranges::find_if(
            candidates, [&](const Entry* entry) { return AreSameGroundTerm(*entry->occurrences.front()->term, goal); });
        return known != candidates.end() ? **known : *candidates.emplace_back(&entries_.emplace_back());
    }

    static void Join(Entry& entry, Node& node) {
        node.entry = &entry;
        entry.occurrences.push_back(&node);
    }

    /// Forgets the goals that occur once, and answers how many others there are.
    size_t DropSingleGoals() {
        size_t repeated = 0;
        for (Entry& entry : entries_) {
            if (entry.occurrences.size() > 1) {
                ++repeated;
            } else {
                entry.occurrences.front()->entry = nullptr;
                entry.occurrences.clear();
            }
        }
        return repeated;
    }

    /// Makes a group of each way in which the entry occurs more than once: negated, or followed by the same goal.
    void Group(const Entry& entry) {
        const Vector<Node*>& occurrences = entry.occurrences;
        for (size_t first = 0; first < occurrences.size(); ++first) {
            Entry* group = nullptr;
            Node& model = *occurrences[first];
            if (!CanLeadGroup(model)) continue;
            const Connective connective = model.parent->connective;
            const Entry* partner = PartnerOf(model);

            for (size_t i = first + 1; i < occurrences.size(); ++i) {
                Node& other = *occurrences[i];
                engine_.limit.Step();
                if (!CanLeadGroup(other) || other.parent->connective != connective) continue;
                if (PartnerOf(other) != partner || Overlap(model, other)) continue;
                if (!group) Join(*(group = &entries_.emplace_back()), Gather(model));
                Join(*group, Gather(other));
            }
        }
    }

    bool CanLeadGroup(const Node& node) const {
        if (node.used || !node.isLeftOperand() || node.parent->entry) return false;
        return node.parent->connective == Connective::Not || PartnerOf(node);
    }

    /// The operand that follows `node` in the chain of its parent's connective; null under a negation.
    static Node* NextOperand(const Node& node) {
        Node* next = node.parent->right;
        while (next && !next->entry && next->connective == node.parent->connective) next = next->left;
        return next;
    }

    static const Entry* PartnerOf(const Node& node) {
        const Node* next = NextOperand(node);
        return next && !next->used ? next->entry : nullptr;
    }

    static bool Overlap(const Node& a, const Node& b) { return NextOperand(a) == &b || NextOperand(b) == &a; }

    /// The node that holds just `node` and, unless it is a negation, the next operand.
    static Node& Gather(Node& node) {
        node.used = true;
        Node* next = NextOperand(node);
        if (!next) return *node.parent;
        next->used = true;
        return translate_logical_tree(node, *next);
    }

    /// Turns a op (... (b op y)) into (a op b) op (... y), and answers the node of (a op b).
    static Node& translate_logical_tree(Node& a, Node& b) {
        Node& chain = *a.parent;
        Node& pair = *b.parent;
        if (&pair == &chain) return pair;

        (pair.isLeftOperand() ? pair.parent->left : pair.parent->right) = pair.right;
        pair.right->parent = pair.parent;
        pair.parent = &chain;
        pair.left = &a;
        pair.right = &b;
        a.parent = &pair;
        chain.left = &pair;
        return pair;
    }

    const Term& TermOf(const Node& node) {
        engine_.limit.Step();
        if (!node.entry || !node.parent) return UnsharedTermOf(node);
        if (!node.entry->shared) {
            node.entry->shared = &engine_.symbols.Shared(UnsharedTermOf(node));
            predicate_.sharedGoals.push_back(node.entry->shared->shared);
        }
        return *node.entry->shared;
    }

    const Term& UnsharedTermOf(const Node& node) {
        if (!node.left) return *node.term;
        if (!node.right) return engine_.symbols.Structure(*node.term->functor, {&TermOf(*node.left)});
        return engine_.symbols.Structure(*node.term->functor, {&TermOf(*node.left), &TermOf(*node.right)});
    }

    Engine& engine_;
    FunctorRecord& predicate_;
    Deque<Node> nodes_;
    Deque<Entry> entries_;
    HashTable<const FunctorRecord*, Vector<Entry*>> goalsByPredicate_;
};

}  // namespace

void BuildSharedNodes(Engine& engine, FunctorRecord& predicate) {
    if (predicate.clauses.empty() || predicate.isSystem() || predicate.has(FunctorFlag::NoPropagate)) return;
    GoalSharer(engine, predicate).Run();
}

}  // namespace velmo::rules
