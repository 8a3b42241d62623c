/*
 * Reads a binary rule image and files its clauses in the engine's program. SectionTable finds
 * sections by name and decides between the short and the long form; ImageLoader then reads the
 * predicate, atom and dependant tables, which must come before the clauses because clauses refer
 * to predicates and atoms by index. Clauses are decoded by one recursive term reader, checked,
 * added to the program and completed with what the image leaves out. Broken headers, tables and
 * terms are raised as errors, but an image whose form is not recognised loads nothing and raises
 * nothing.
 */
#include <algorithm>

#include "base/Bytes.h"
#include "rules/Platform.h"
#include "rules/image/ImageFormat.h"
#include "rules/image/RuleImage.h"
#include "rules/load/ElementRules.h"
#include "rules/load/Loader.h"
#include "rules/load/RuleRewriting.h"

namespace velmo::rules {
namespace {

/// The value of something that a sound header or table must yield.
template <typename T>
T Required(std::optional<T> value) {
    if (!value) Raise(ErrorCode::IllegalImageHeader);
    return *value;
}

// Null means that no terminated text could be read at the offset.
std::optional<std::string_view> TextAt(ByteView table, size_t offset) {
    ByteReader reader(table);
    reader.Seek(offset);
    const std::string_view text = reader.ReadTerminatedText();
    return reader.ok() ? std::optional(text) : std::nullopt;
}

template <typename T>
std::optional<T> ElementAt(const Vector<T>& table, size_t index) {
    return index < table.size() ? std::optional(table[index]) : std::nullopt;
}

/// The sections of an image, each checked to lie inside it.
class SectionTable {
public:
    // The names section is fetched last because Contents needs `image_`, and Find needs the names
    // to compare sections by.
    explicit SectionTable(ByteView image) : image_(image), header_(Required(LoadAt<ElfHeader>(image))) {
        if (header_.sectionHeaderSize != sizeof(ElfSectionHeader) ||
            header_.sectionNamesIndex >= header_.sectionHeaderCount) {
            Raise(ErrorCode::IllegalImageHeader);
        }
        names_ = Contents(Header(header_.sectionNamesIndex));
    }

    std::optional<ByteView> Find(const ImageForm& form, ImageSection section) const {
        for (size_t i = 0; i < header_.sectionHeaderCount; ++i) {
            const ElfSectionHeader header = Header(i);
            // The first section of that name wins. A bad name offset met on the way raises an
            // error instead of counting as not found.
            if (Required(TextAt(names_, header.nameOffset)) == form.sectionNames[section]) return Contents(header);
        }
        return std::nullopt;
    }

    /// The form of the image; null when it lacks a table or mixes the two forms.
    const ImageForm* Form() const {
        // The long predicate table decides the form. Both forms use the same section name for the
        // names, the dependants and the shared goal count, so those cannot show a mixture and are
        // not tested for one.
        const bool isLong = Find(kLongForm, kPredicates).has_value();
        const ImageForm& form = isLong ? kLongForm : kShortForm;
        const ImageForm& other = isLong ? kShortForm : kLongForm;
        // Atoms are not required, as a missing atom section simply reads as empty.
        const bool complete = Find(form, kNames) && Find(form, kPredicates) && Find(form, kClauses);
        const bool mixed = Find(other, kPredicates) || Find(other, kAtoms) || Find(other, kClauses);
        return complete && !mixed ? &form : nullptr;
    }

private:
    ElfSectionHeader Header(size_t index) const {
        // Headers are 40 bytes apart: with the table at offset 52, header 2 is loaded from 52 + 2
        // * 40 = 132.
        return Required(
            LoadAt<ElfSectionHeader>(image_, header_.sectionHeadersOffset + index * sizeof(ElfSectionHeader)));
    }

    ByteView Contents(const ElfSectionHeader& header) const {
        return Required(Slice(image_, header.offset, header.size));
    }

    ByteView image_;
    ElfHeader header_;
    ByteView names_;
};

class ImageLoader {
public:
    // The form must come from `SectionTable::Form`, which has made sure that the names section
    // dereferenced here exists. The stream is opened last, since Open uses `sections_` and
    // `form_`.
    ImageLoader(Engine& engine, const SectionTable& sections, const ImageForm& form)
        : engine_(engine),
          symbols_(engine.symbols),
          sections_(sections),
          form_(form),
          names_(*sections.Find(form, kNames)),
          stream_(Open(kClauses)) {}

    void Load() {
        ReadPredicates();
        ReadAtoms();
        ReadDependants();
        const uint32_t sharedGoalCount = Open(kSharedGoalCount).ReadBigEndian<uint32_t>();
        // The limit is checked before the table is sized, so a damaged count cannot ask for
        // billions of places.
        if (sharedGoalCount > kMaxImageIndices) Raise(ErrorCode::IllegalImageHeader);
        // The goals are numbered from 1.
        sharedGoals_.resize(sharedGoalCount + 1);

        while (!stream_.atEnd() && LoadAt<TermCode>(stream_.rest()) != TermCode::End) ReadClause();
    }

private:
    /// A missing section reads as empty.
    ByteReader Open(ImageSection section) const {
        return ByteReader(sections_.Find(form_, section).value_or(ByteView{}));
    }

    uint32_t ReadOffset(ByteReader& reader) const {
        return form_.offsetSize == 2 ? reader.ReadBigEndian<uint16_t>() : reader.ReadBigEndian<uint32_t>();
    }

    // Interning gives equal texts the same Name, which lets ReadVariable compare names by address.
    std::optional<Name*> NameAt(uint32_t offset) const {
        return TextAt(names_, offset).transform([&](std::string_view text) { return &symbols_.Intern(text); });
    }

    // Two passes are needed because a property may name a base that stands later in the table.
    void ReadPredicates() {
        struct Entry {
            Name* name;
            std::optional<uint16_t> base;
        };
        Vector<Entry> entries;
        for (ByteReader reader = Open(kPredicates); reader.remaining() >= form_.offsetSize;) {
            const uint32_t offset = ReadOffset(reader);
            // In the short form, 0x8012 has the property bit set: the name is at offset 0x12 and
            // the index of the base follows. Without the bit, the entry ends after the offset.
            Entry& entry = entries.emplace_back(Required(NameAt(offset & ~form_.propertyBit)));
            if (offset & form_.propertyBit) entry.base = reader.ReadBigEndian<uint16_t>();
            if (!reader.ok()) Raise(ErrorCode::IllegalImageHeader);
        }

        for (const Entry& entry : entries) {
            FunctorRecord* base = nullptr;
            if (entry.base) {
                const Entry baseEntry = Required(ElementAt(entries, *entry.base));
                base = &symbols_.Setting(*baseEntry.name);
                // A base must be a plain setting: neither a property itself nor a system
                // predicate.
                if (baseEntry.base || base->isSystem()) Raise(ErrorCode::IllegalImageHeader);
            }
            // One record is stored per entry, in table order, as clauses and dependants refer to
            // these positions.
            predicates_.push_back(&symbols_.Functor(*entry.name, 1, base));
        }
    }

    void ReadAtoms() {
        for (ByteReader reader = Open(kAtoms); reader.remaining() >= form_.offsetSize;) {
            atoms_.push_back(&symbols_.Atom(*Required(NameAt(ReadOffset(reader)))));
        }
    }

    void ReadDependants() {
        // Leaving here keeps `dependenciesLoaded` unchanged, and File consults it for generated
        // predicates. A table that is present but empty still sets it.
        if (!sections_.Find(form_, kDependants)) return;
        ByteReader reader = Open(kDependants);
        const auto readPredicate = [&]() -> FunctorRecord& {
            const uint16_t index = reader.ReadBigEndian<uint16_t>();
            return *Required(reader.ok() ? ElementAt(predicates_, index) : std::nullopt);
        };
        // An entry needs at least an index and a count, four bytes. The numbers 5, 2, 7, 9 make
        // predicates 7 and 9 dependants of predicate 5.
        while (reader.remaining() >= 2 * sizeof(uint16_t)) {
            FunctorRecord& predicate = readPredicate();
            for (int count = reader.ReadBigEndian<uint16_t>(); count > 0; --count) {
                FunctorRecord& dependant = readPredicate();
                if (dependant.isSystem()) Raise(ErrorCode::IllegalImageHeader);
                predicate.AddDependant(dependant);
            }
        }
        engine_.dependenciesLoaded = true;
    }

    void ReadClause() {
        // Slots belong to one clause, so a variable left from the clause before would be taken for
        // one of this clause.
        variables_.clear();
        newSharedGoals_.clear();
        const Term& term = pl_load_predicate();
        if (!term.isStructure()) Raise(ErrorCode::NotAPredicate);

        // The frame size is known only once the whole term has been read, as reading is what fills
        // `variables_`.
        Clause clause = Clause::Of(term, variables_.size());
        clause.line = engine_.line;
        if (clause.body) clause.pending = preprocessor_check(engine_, clause, RuleOrigin::Image);
        RenameNoPropagateHead(engine_, clause);
        if (!term.is(Word::True)) system_predicate_check(clause.predicate());
        // File works on the clause that the program returns, not on the local one.
        File(engine_.program.Add(clause));
    }

    /// Restores what the reader and the preprocessor derived from the clause and an image does not hold.
    void File(const Clause& clause) {
        FunctorRecord& predicate = clause.predicate();
        // Shared goals are credited to the predicate of the clause in which they first appear;
        // later clauses just refer to them by number.
        predicate.sharedGoals.insert(predicate.sharedGoals.end(), newSharedGoals_.begin(), newSharedGoals_.end());
        // The table of dependants leaves out generated predicates, so their rules tell them; an image without the
        // table has no dependencies.
        if (predicate.name.isGenerated() && engine_.dependenciesLoaded) engine_.program.CollectDependencies(clause);

        // Element rules are recognised by their head: a generated one-argument predicate that is
        // no property, may propagate and has a body. Other clauses go through the general
        // generation of rules.
        const bool isElementRule = clause.body && predicate.arity == 1 && predicate.name.isGenerated() &&
                                   !predicate.isProperty() && !predicate.has(FunctorFlag::NoPropagate);
        if (isElementRule) {
            CompleteElementRule(engine_, clause);
        } else {
            engine_.program.GenerateRulesForClause(clause);
        }
        if (clause.body) MarkReasonBearers(*clause.body);
    }

    // Flags the settings whose reasons the body can set or copy to. The first argument must be an
    // atom, because a variable names no setting at load time.
    void MarkReasonBearers(const Term& body) {
        engine_.walker.Visit(body, [&](const Term& goal) {
            if ((goal.is(Word::SetReasonGoal) || goal.is(Word::CopyReasonGoal)) && goal.argument(0).isAtom()) {
                symbols_.Setting(*goal.argument(0).name).flags.Set(FunctorFlag::ReasonBearing);
            }
            return true;
        });
    }

    [[noreturn]] static void Refuse(TermCode code) {
        Raise(ErrorCode::IllegalImageElement, static_cast<unsigned>(code));
    }

    /// An operand of a term of the kind `code`, which must have been there and must name something.
    template <typename T>
    T Operand(TermCode code, std::optional<T> value) const {
        // The stream is tested as well as the value, since a number read past the end still
        // arrives here as a value.
        if (!value || !stream_.ok()) Refuse(code);
        return *value;
    }

    template <typename Number>
    Number ReadNumber(TermCode code) {
        return Operand<Number>(code, stream_.ReadBigEndian<Number>());
    }

    Name& ReadName(TermCode code) { return *Operand(code, NameAt(ReadOffset(stream_))); }

    // Reads one term of whatever kind, not just a predicate: a code byte, then its operands,
    // recursing for nested terms. The stream is left just behind the term.
    const Term& pl_load_predicate() {
        // Counting a step per term puts the reading of an image under the engine's limit.
        engine_.limit.Step();
        // No code is known yet, so a stream that ends here is reported under End.
        const auto code = static_cast<TermCode>(ReadNumber<uint8_t>(TermCode::End));
        switch (code) {
        case TermCode::Variable: return ReadVariable();
        case TermCode::Anonymous: return kAnonymous;
        case TermCode::Integer: return symbols_.Integer(ReadNumber<int32_t>(code));
        case TermCode::ListCell: return ReadList();
        case TermCode::EmptyList: return kEmptyList;
        case TermCode::Atom: return *Operand(code, ElementAt(atoms_, ReadNumber<uint16_t>(code)));
        // The image stores no argument for this code, so the anonymous one is supplied here.
        case TermCode::NoPropagate: return symbols_.Structure(Word::NoPropagate, {&kAnonymous});
        case TermCode::AndGroup: return symbols_.Group(TermKind::AndGroup, ReadTerms(ReadNumber<uint8_t>(code)));
        case TermCode::Set: return symbols_.Group(TermKind::Set, ReadTerms(ReadNumber<uint8_t>(code)));
        case TermCode::Shared: return ReadShared();
        default: {
            FunctorRecord& functor = ReadFunctor(code);
            // A property carries its row after its argument: with arity 1 it reads two terms,
            // while a plain predicate reads one.
            return symbols_.Structure(functor, ReadTerms(functor.arity + (functor.isProperty() ? 1 : 0)));
        }
        }
    }

    FunctorRecord& ReadFunctor(TermCode code) {
        if (code == TermCode::Predicate || code == TermCode::Property) {
            FunctorRecord& predicate = *Operand(code, ElementAt(predicates_, ReadNumber<uint16_t>(code)));
            // The code in the stream must agree with the table, or the row would be expected where
            // none was announced.
            if (predicate.isProperty() != (code == TermCode::Property)) Refuse(code);
            return predicate;
        }
        if (code == TermCode::Structure) {
            Name& name = ReadName(code);
            const int arity = ReadNumber<uint8_t>(code);
            if (arity > kMaxArity) Refuse(code);
            return symbols_.Functor(name, arity);
        }
        // Codes not handled so far are looked up as built-ins or standard atoms, and an unknown
        // one is refused.
        FunctorRecord* builtin = symbols_.FindByImageCode(std::to_underlying(code));
        if (!builtin) Refuse(code);
        return *builtin;
    }

    Vector<const Term*> ReadTerms(size_t count) {
        Vector<const Term*> terms(count);
        for (const Term*& term : terms) term = &pl_load_predicate();
        return terms;
    }

    // Preprocessing can remove a variable from a rule, so the slots may have gaps; the frame is made to hold them all.
    const Term& ReadVariable() {
        Name& name = ReadName(TermCode::Variable);
        const size_t slot = ReadNumber<uint8_t>(TermCode::Variable);
        // If slots 0 and 3 occur, the vector grows to 4 with null at 1 and 2, and the clause gets
        // a frame of 4.
        if (slot >= variables_.size()) variables_.resize(slot + 1);
        if (!variables_[slot]) variables_[slot] = &symbols_.Variable(name, slot);
        // One slot cannot serve two names within a clause; a second name for it is refused.
        if (variables_[slot]->name != &name) Refuse(TermCode::Variable);
        ++variablesRead_;
        return *variables_[slot];
    }

    // The first cell's code has already been consumed. For codes 4, a, 4, b, 5 the loop gathers a
    // and b, and the closing 5 is read as the tail. Looping over cells keeps a long list from
    // nesting one call per item.
    const Term& ReadList() {
        Vector<const Term*> items{&pl_load_predicate()};
        // The next code is only peeked at, because a code other than ListCell begins the tail and
        // must stay in the stream.
        while (LoadAt<TermCode>(stream_.rest()) == TermCode::ListCell) {
            stream_.Skip(1);
            items.push_back(&pl_load_predicate());
        }
        return symbols_.List(items, pl_load_predicate());
    }

    // Other clauses, with other frames, run the same goal, so it must hold no variable.
    const Term& ReadShared() {
        const size_t number = ReadNumber<uint16_t>(TermCode::Shared);
        // A number outside the table is refused. A null entry means this is the first use, so the
        // goal itself follows in the stream.
        if (const Term* known = Operand(TermCode::Shared, ElementAt(sharedGoals_, number))) return *known;

        const size_t variablesBefore = variablesRead_;
        const Term& goal = pl_load_predicate();
        // The entry is tested again because a goal nested in this one may have taken the same
        // number. Comparing the running count catches variables that already had a slot; anonymous
        // ones do not add to it.
        if (!goal.isStructure() || sharedGoals_[number] || variablesRead_ != variablesBefore) Refuse(TermCode::Shared);
        sharedGoals_[number] = &symbols_.Shared(goal);
        newSharedGoals_.push_back(sharedGoals_[number]->shared);
        return *sharedGoals_[number];
    }

    Engine& engine_;
    Symbols& symbols_;
    const SectionTable& sections_;
    const ImageForm& form_;
    ByteView names_;
    ByteReader stream_;
    Vector<FunctorRecord*> predicates_;
    Vector<const Term*> atoms_;
    // Indexed by goal number and kept for the whole image, whereas `newSharedGoals_` and
    // `variables_` are emptied for each clause.
    Vector<const Term*> sharedGoals_;
    Vector<SharedGoal*> newSharedGoals_;
    Vector<const Term*> variables_;
    size_t variablesRead_ = 0;
};

}  // namespace

bool IsRuleImage(std::string_view source) {
    return source.starts_with(kImageMagic);
}

// Plain text ends at its terminator, but an image contains zero bytes, so its length comes from
// its header.
std::string_view MeasureSource(const char* source) {
    if (const std::string_view text(source); !IsRuleImage(text)) return text;

    size_t size = sizeof(ElfHeader);
    if (const auto header = LoadAt<ElfHeader>(BytesAt(source, ReadableBytes(source, size)))) {
        // The section headers end the file: 7 headers at offset 400 give 400 + 7 * 40 = 680 bytes.
        // The result is then cut to what is readable.
        size = std::max(size,
                        header->sectionHeadersOffset + size_t{header->sectionHeaderCount} * sizeof(ElfSectionHeader));
    }
    return {source, ReadableBytes(source, size)};
}

void LoadRuleImage(Engine& engine, std::string_view image) {
    const SectionTable sections(std::as_bytes(std::span(image)));
    // Without a recognised form the engine is left as it was. The loader keeps references to
    // `sections` and the form, and both last until Load returns.
    if (const ImageForm* form = sections.Form()) ImageLoader(engine, sections, *form).Load();
}

}  // namespace velmo::rules
