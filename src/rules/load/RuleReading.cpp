/*
 * Records the requests a reader makes to the symbols of one handle and repeats them on another.
 * Requests become numbered steps, and a step refers to an earlier result by that step's number,
 * never by address, since addresses mean nothing in another handle. Replay keeps its own results
 * under the same numbers and runs the steps in recorded order, so a reference finds its target
 * already made. Something that cannot be expressed this way marks the recording unusable, but
 * recording goes on.
 */
#include "rules/load/RuleReading.h"

namespace velmo::rules {

void ReadingRecorder::Add(ReadingStep step, const void* made) {
    // Finding again what an earlier step gave changes nothing, so the steps after it refer to that step instead.
    const bool makesNew = step.kind == ReadingStep::Kind::Variable || step.kind == ReadingStep::Kind::Compound;
    // If foo is interned as step 0 and asked for again, no step is added and later references
    // still say 0. Variables and compounds are new terms at each request, so leaving one out would
    // change the replay.
    if (made && !makesNew && madeBy_.contains(made)) return;
    const auto index = static_cast<uint32_t>(reading_.steps_.size());
    reading_.steps_.push_back(step);
    if (made) madeBy_.insert_or_assign(made, index);
}

uint32_t ReadingRecorder::AddText(std::string_view text) {
    // Texts are kept as offsets, because appending may move the string's storage.
    const auto first = static_cast<uint32_t>(reading_.texts_.size());
    reading_.texts_.append(text);
    return first;
}

// Whatever the reader holds came from the symbols while it read, or is the same in every handle. Anything else, which
// no reader today hands on, would make another handle's program differ, so the reading is not kept.
ReadingRef ReadingRecorder::RefTo(const Name* name) {
    if (!name) return {};
    // Earlier steps are searched before the standard names, so a standard name that the text
    // itself mentioned is referred to by its step.
    if (const auto made = madeBy_.find(name); made != madeBy_.end()) return {ReadingRef::Kind::Step, made->second};
    if (!symbols_.isStandard(*name)) Abandon();
    const auto index = static_cast<uint32_t>(reading_.standardNames_.size());
    reading_.standardNames_.push_back({AddText(name->text), static_cast<uint32_t>(name->text.size())});
    return {ReadingRef::Kind::StandardName, index};
}

ReadingRef ReadingRecorder::RefTo(const FunctorRecord* record) {
    if (!record) return {};
    if (const auto made = madeBy_.find(record); made != madeBy_.end()) return {ReadingRef::Kind::Step, made->second};
    if (!symbols_.isStandard(*record)) Abandon();
    // Replay uses the serial as an index into the functors, so for standard records serial and
    // position must agree.
    return {ReadingRef::Kind::StandardFunctor, record->serial};
}

ReadingRef ReadingRecorder::RefTo(const Term* term) {
    if (term == &kAnonymous) return {ReadingRef::Kind::Anonymous};
    if (term == &kEmptyList) return {ReadingRef::Kind::EmptyList};
    if (term == &kUnbound) return {ReadingRef::Kind::Unbound};
    if (const auto made = madeBy_.find(term); made != madeBy_.end()) return {ReadingRef::Kind::Step, made->second};
    Abandon();
    return {};
}

void ReadingRecorder::Interned(std::string_view text, const Name& name) {
    const uint32_t first = AddText(text);
    Add({.kind = ReadingStep::Kind::Intern, .first = first, .count = static_cast<uint32_t>(text.size())}, &name);
}

void ReadingRecorder::FunctorFound(const Name& name, int arity, const FunctorRecord* propertyBase,
                                   const FunctorRecord& record) {
    Add({.kind = ReadingStep::Kind::Functor, .value = arity, .name = RefTo(&name), .functor = RefTo(propertyBase)},
        &record);
}

void ReadingRecorder::IntegerMade(int32_t value, const Term& term) {
    Add({.kind = ReadingStep::Kind::Integer, .value = value}, &term);
}

void ReadingRecorder::VariableMade(const Name& name, size_t slot, const Term& term) {
    Add({.kind = ReadingStep::Kind::Variable, .value = static_cast<int32_t>(slot), .name = RefTo(&name)}, &term);
}

void ReadingRecorder::AtomMade(const FunctorRecord& functor, const Term& term) {
    Add({.kind = ReadingStep::Kind::Atom, .functor = RefTo(&functor)}, &term);
}

void ReadingRecorder::CompoundMade(const Term& model, TermSpan arguments, const Term& term) {
    // A step has no field for a shared goal, so such a term cannot be repeated.
    if (model.shared) Abandon();
    ReadingStep step{.kind = ReadingStep::Kind::Compound,
                     .termKind = model.kind,
                     .value = model.value,
                     .name = RefTo(model.name),
                     .functor = RefTo(model.functor),
                     .first = static_cast<uint32_t>(reading_.arguments_.size()),
                     .count = static_cast<uint32_t>(arguments.size())};
    // The step above took the size before these references are added: with 4 stored and 2
    // arguments here, it says first 4 and count 2, which is the range that replay cuts out.
    for (const Term* argument : arguments) reading_.arguments_.push_back(RefTo(argument));
    Add(step, &term);
}

void ReadingRecorder::EndOfClause(const Term* clause, size_t variables, int32_t line, int64_t work) {
    // The clause travels in the functor field. A null clause leaves that reference at None, which
    // replay hands on as the end of the text.
    Add({.kind = ReadingStep::Kind::EndOfClause,
         .value = line,
         .functor = clause ? RefTo(clause) : ReadingRef{},
         .count = static_cast<uint32_t>(variables),
         .work = work},
        nullptr);
    if (!clause) ended_ = true;
}

// A reference of kind None gives null. FunctorOf may pass that on, but NameOf and TermOf
// dereference the result, so their callers have to rule None out.
const void* ReadingReplay::Resolve(ReadingRef ref) {
    using enum ReadingRef::Kind;
    switch (ref.kind) {
    case Step: return made_[ref.index];
    case StandardName: return &engine_.symbols.Intern(reading_.StandardName(ref.index));
    case StandardFunctor: return &engine_.symbols.functors()[ref.index];
    case Anonymous: return &kAnonymous;
    case EmptyList: return &kEmptyList;
    case Unbound: return &kUnbound;
    case None: break;
    }
    return nullptr;
}

const Term* ReadingReplay::NextClause(size_t& variables) {
    Symbols& symbols = engine_.symbols;
    const std::span<const ReadingStep> steps = reading_.steps();
    // The first call sets the size; later calls leave it and the results alone, because a clause
    // may refer to names and records made for an earlier one.
    made_.resize(steps.size());
    for (; next_ < steps.size(); ++next_) {
        const ReadingStep& step = steps[next_];
        const void*& made = made_[next_];
        switch (step.kind) {
        case ReadingStep::Kind::Intern: made = &symbols.Intern(reading_.TextAt(step.first, step.count)); break;
        case ReadingStep::Kind::Functor:
            // Without a property base FunctorOf gives null, the same value the recorder was
            // handed.
            made = &symbols.Functor(NameOf(step.name), step.value, FunctorOf(step.functor));
            break;
        case ReadingStep::Kind::Integer: made = &symbols.Integer(step.value); break;
        case ReadingStep::Kind::Variable: made = &symbols.Variable(NameOf(step.name), step.value); break;
        case ReadingStep::Kind::Atom: made = &symbols.Structure(*FunctorOf(step.functor), {}); break;
        case ReadingStep::Kind::Compound: {
            // The buffer is reused from one compound to the next, so it must be emptied first.
            arguments_.clear();
            for (const ReadingRef argument : reading_.arguments().subspan(step.first, step.count)) {
                arguments_.push_back(&TermOf(argument));
            }
            Name* name = step.name.kind == ReadingRef::Kind::None ? nullptr : &NameOf(step.name);
            const Term model{
                .kind = step.termKind, .value = step.value, .name = name, .functor = FunctorOf(step.functor)};
            made = &symbols.WithArguments(model, arguments_);
            break;
        }
        case ReadingStep::Kind::EndOfClause:
            // The return skips the loop's increment, so the step is passed here; otherwise the
            // next call would end on the same clause again.
            ++next_;
            engine_.line = step.value;
            // Charges the work that reading the clause took, so a replayed text counts against the
            // limit as a read one does.
            engine_.limit.Spend(step.work);
            variables = step.count;
            return step.functor.kind == ReadingRef::Kind::None ? nullptr : &TermOf(step.functor);
        }
    }
    // Reached when the steps have run out, as on a call after the end of the text; the variable
    // count is then left untouched.
    return nullptr;
}

}  // namespace velmo::rules
