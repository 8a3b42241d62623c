#pragma once

#include <string_view>

#include "rules/Engine.h"

// Reading a rule text is most of the work of loading it, and every binding of a printer loads the same text. What the
// reader asked of the symbols, step by step, is the same whatever the handle: asking the same of another handle's
// symbols, and filing each clause where the reader ended it, gives that handle what reading the text would have given
// it, the same names, records and terms made in the same order, so that their serials order the same work.

namespace velmo::rules {

/// A reference from one step of a reading to what the step uses.
struct ReadingRef {
    enum class Kind : uint8_t {
        None,
        Step,             ///< What an earlier step gave.
        StandardName,     ///< By its text: a name that every handle makes as it starts.
        StandardFunctor,  ///< By its serial: a record that every handle makes as it starts.
        Anonymous,        ///< The engine's own terms.
        EmptyList,
        Unbound,
    };

    Kind kind = Kind::None;
    uint32_t index = 0;
};

/// One thing that the reader asked the symbols for, or the end of a clause.
struct ReadingStep {
    enum class Kind : uint8_t { Intern, Functor, Integer, Variable, Atom, Compound, EndOfClause };

    Kind kind;
    TermKind termKind = TermKind::Structure;  ///< Of a compound.
    /// An integer's value, a variable's slot, a record's arity, a compound's value, or the line at a clause's end.
    int32_t value = 0;
    ReadingRef name;  ///< Of a record, a variable or a compound.
    ReadingRef
        functor;  ///< Of an atom or a compound; a record's property base; the clause at its end (None at the end).
    uint32_t first = 0;  ///< Where an interned text, or a compound's arguments, begin among the reading's.
    uint32_t count = 0;  ///< Their number; at a clause's end, the clause's variables.
    int64_t work = 0;    ///< At a clause's end: the steps of the work limit that reading it took.
};

/// What reading one rule text asked, apart from any handle. It never changes once made, so that handles on any number
/// of threads may load from one at once.
class RuleReading {
public:
    static void* operator new(size_t size) { return xmalloc(size); }
    static void operator delete(void* memory) { std::free(memory); }

    explicit RuleReading(std::string_view text) : text_(text) {}

    /// The text that was read.
    std::string_view text() const { return text_; }

    std::span<const ReadingStep> steps() const { return steps_; }
    std::span<const ReadingRef> arguments() const { return arguments_; }
    std::string_view TextAt(uint32_t first, uint32_t count) const {
        return std::string_view(texts_).substr(first, count);
    }
    std::string_view StandardName(uint32_t index) const {
        return TextAt(standardNames_[index].first, standardNames_[index].count);
    }

private:
    friend class ReadingRecorder;

    struct TextSpan {
        uint32_t first;
        uint32_t count;
    };

    String text_;
    Vector<ReadingStep> steps_;
    Vector<ReadingRef> arguments_;
    String texts_;  ///< The interned texts and the names of standard names, one after the other.
    Vector<TextSpan> standardNames_;
};

/// Writes down what the reader asks of one handle's symbols, while it reads.
class ReadingRecorder final : public SymbolLog {
public:
    ReadingRecorder(const Symbols& symbols, RuleReading& reading) : symbols_(symbols), reading_(reading) {}

    void Interned(std::string_view text, const Name& name) override;
    void FunctorFound(const Name& name, int arity, const FunctorRecord* propertyBase,
                      const FunctorRecord& record) override;
    void IntegerMade(int32_t value, const Term& term) override;
    void VariableMade(const Name& name, size_t slot, const Term& term) override;
    void AtomMade(const FunctorRecord& functor, const Term& term) override;
    void CompoundMade(const Term& model, TermSpan arguments, const Term& term) override;

    /// The reader gave `clause`, or null at the end of the text, having ended at `line` and taken `work` steps.
    void EndOfClause(const Term* clause, size_t variables, int32_t line, int64_t work);

    /// Another handle cannot load the text from what was written down: it held what a reading cannot repeat.
    void Abandon() { usable_ = false; }
    /// True once the reader reached the end of the text, with nothing that a reading cannot repeat.
    bool complete() const { return usable_ && ended_; }

private:
    void Add(ReadingStep step, const void* made);
    uint32_t AddText(std::string_view text);
    ReadingRef RefTo(const Name* name);
    ReadingRef RefTo(const FunctorRecord* record);
    ReadingRef RefTo(const Term* term);

    const Symbols& symbols_;
    RuleReading& reading_;
    HashTable<const void*, uint32_t> madeBy_;  ///< The latest step that gave each name, record and term.
    bool usable_ = true;
    bool ended_ = false;
};

/// Asks a handle's symbols what a reading asked, one clause at a time.
class ReadingReplay {
public:
    ReadingReplay(Engine& engine, const RuleReading& reading) : engine_(engine), reading_(reading) {}

    /// The next clause, as the reader gave it, and the engine at the line where the reader ended it; null at the end
    /// of the text. `variables` is the clause's number of variables.
    const Term* NextClause(size_t& variables);

private:
    const void* Resolve(ReadingRef ref);
    Name& NameOf(ReadingRef ref) { return *static_cast<Name*>(const_cast<void*>(Resolve(ref))); }
    FunctorRecord* FunctorOf(ReadingRef ref) { return static_cast<FunctorRecord*>(const_cast<void*>(Resolve(ref))); }
    const Term& TermOf(ReadingRef ref) { return *static_cast<const Term*>(Resolve(ref)); }

    Engine& engine_;
    const RuleReading& reading_;
    size_t next_ = 0;
    Vector<const void*> made_;  ///< What each step gave in this handle.
    Vector<const Term*> arguments_;
};

}  // namespace velmo::rules
