/*
 * Turns the user clauses of a program into an image laid out like an ELF file and saves it. One
 * walk over the clause terms fills the clause section and, on the way, numbers the names,
 * predicates, atoms and shared goals it meets; the other tables are written from those numberings,
 * so the walk has to come first. At the end the sections are padded, joined and described by
 * headers. If a name offset does not fit the short form, the whole work is repeated with the long
 * one.
 */
#include <algorithm>
#include <cstdio>

#include "base/Bytes.h"
#include "rules/image/ImageFormat.h"
#include "rules/image/RuleImage.h"

namespace velmo::rules {
namespace {

using Buffer = Vector<std::byte>;

void AppendRaw(Buffer& buffer, ByteView bytes) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

// Writes the low `size` bytes of `number`, the highest first, whatever the byte order of the
// machine: 0x1234 in two bytes gives 12 34. Higher bits are dropped without notice.
void AppendNumber(Buffer& buffer, uint64_t number, size_t size) {
    while (size-- > 0) buffer.push_back(static_cast<std::byte>(number >> (8 * size)));
}

void AppendText(Buffer& buffer, std::string_view text) {
    AppendRaw(buffer, std::as_bytes(std::span(text)));
    buffer.push_back(std::byte{0});
}

template <typename... Fields>
void SwapBytes(Fields&... fields) {
    ((fields = std::byteswap(fields)), ...);
}

void SwapBytes(ElfHeader& h) {
    SwapBytes(h.type, h.machine, h.version, h.entry, h.programHeadersOffset, h.sectionHeadersOffset, h.flags,
              h.headerSize, h.programHeaderSize, h.programHeaderCount, h.sectionHeaderSize, h.sectionHeaderCount,
              h.sectionNamesIndex);
}

void SwapBytes(ElfSectionHeader& h) {
    SwapBytes(h.nameOffset, h.type, h.flags, h.address, h.offset, h.size, h.link, h.info, h.alignment, h.entrySize);
}

/// Numbers things in the order in which they are first met.
template <typename T>
class Numbering {
public:
    explicit Numbering(ErrorCode whenFull) : whenFull_(whenFull) {}

    /// The index of `item`, and whether it is new.
    std::pair<uint32_t, bool> Enter(const T& item) {
        // Items are told apart by address, not by content. The number is the count of items before
        // this one, so the first gets 0 and a repeat keeps the number it has.
        const auto [entry, isNew] = indices_.try_emplace(&item, static_cast<uint32_t>(items_.size()));
        if (isNew && items_.size() == kMaxImageIndices) Raise(whenFull_);
        if (isNew) items_.push_back(&item);
        return {entry->second, isNew};
    }

    std::optional<uint32_t> Find(const T& item) const {
        const auto found = indices_.find(&item);
        return found == indices_.end() ? std::nullopt : std::optional(found->second);
    }

    const Vector<const T*>& items() const { return items_; }

private:
    ErrorCode whenFull_;
    HashTable<const T*, uint32_t> indices_;
    Vector<const T*> items_;
};

// Makes one image per object: Build appends to the member sections and never empties them, so
// another attempt needs a new writer.
class ImageWriter {
public:
    ImageWriter(Engine& engine, const ImageForm& form) : engine_(engine), form_(form) {}

    /// The image; nothing when a name offset does not fit the form.
    std::optional<Buffer> Build() {
        for (const Clause* clause : engine_.program.userClauses()) compile_pltree(clause->Spelling(engine_.symbols));
        WritePredicates();
        for (const Name* atom : atoms_.items()) AppendOffset(sections_[kAtoms], *atom);
        WriteDependants();
        AppendNumber(sections_[kSharedGoalCount], sharedGoals_.items().size(), 4);
        // Looked at only here, because WritePredicates and the atom table can still set it.
        if (overflow_) return std::nullopt;
        return Assemble();
    }

private:
    // Adds the text on the first call for a name and gives the same offset from then on. With "ab"
    // and "c" entered in that order, the closing zero counts too, so the offsets are 0 and 3.
    uint32_t OffsetOf(const Name& name) {
        const auto [index, isNew] = names_.Enter(name);
        if (isNew) {
            nameOffsets_.push_back(static_cast<uint32_t>(sections_[kNames].size()));
            AppendText(sections_[kNames], name.text);
        }
        return nameOffsets_[index];
    }

    void AppendOffset(Buffer& section, const Name& name) {
        const uint64_t offset = OffsetOf(name);
        // With two-byte offsets, 65535 shifts to 0 and fits, while 65536 shifts to 1 and sets the
        // flag. The cut-off number is still written, as Build discards the result.
        overflow_ |= offset >> (8 * form_.offsetSize) != 0;
        AppendNumber(section, offset, form_.offsetSize);
    }

    uint32_t IndexOf(const FunctorRecord& predicate) {
        OffsetOf(predicate.name);
        const uint32_t index = predicates_.Enter(predicate).first;
        // Enters the base as well, so that WritePredicates can count on finding its number. The
        // property takes its own number first.
        if (predicate.isProperty()) IndexOf(*predicate.propertyBase);
        return index;
    }

    void Emit(uint64_t number, size_t size) { AppendNumber(sections_[kClauses], number, size); }
    void Emit(TermCode code) { Emit(std::to_underlying(code), 1); }

    void EmitByte(size_t number, ErrorCode whenTooLarge) {
        if (number > kMaxImageByte) Raise(whenTooLarge);
        Emit(number, 1);
    }

    // Writes a term in prefix order, each code before its arguments. The loop follows the tails of
    // a list, so nesting deepens the recursion but length does not: [a,b] gives ListCell, a,
    // ListCell, b, EmptyList.
    void compile_pltree(const Term& whole) {
        const Term* term = &whole;
        for (; term->is(TermKind::ListCell); term = &term->tail()) {
            Emit(TermCode::ListCell);
            compile_pltree(term->head());
        }
        engine_.limit.Step();
        if (!EmitHeader(*term)) return;
        for (const Term* argument : term->arguments) compile_pltree(*argument);
    }

    /// Writes all of a term but its arguments. False when those are not to follow.
    bool EmitHeader(const Term& term) {
        switch (term.kind) {
        case TermKind::Structure: return EmitFunctor(*term.functor);
        case TermKind::Anonymous: Emit(TermCode::Anonymous); break;
        case TermKind::EmptyList: Emit(TermCode::EmptyList); break;
        case TermKind::Variable:
            Emit(TermCode::Variable);
            AppendOffset(sections_[kClauses], *term.name);
            EmitByte(term.value, ErrorCode::TooManySymbols);
            break;
        case TermKind::Integer:
            Emit(TermCode::Integer);
            Emit(static_cast<uint32_t>(term.value), 4);
            break;
        case TermKind::AndGroup:
            Emit(TermCode::AndGroup);
            EmitByte(term.arguments.size(), ErrorCode::AndGroupTooLarge);
            break;
        case TermKind::Set:
            Emit(TermCode::Set);
            EmitByte(term.arguments.size(), ErrorCode::SetTooLarge);
            break;
        case TermKind::Shared: EmitShared(*term.shared); break;
        default: RaiseIn("compile_pltree", ErrorCode::UnsupportedTermKind, static_cast<int>(term.kind));
        }
        return true;
    }

    bool EmitFunctor(const FunctorRecord& functor) {
        // A single code stands for the entire goal, so the caller must not write the arguments.
        if (functor.has(FunctorFlag::NoPropagate)) {
            Emit(TermCode::NoPropagate);
            return false;
        }
        // Tested before the arity, so a functor with its own code enters neither the atom nor the
        // predicate table here.
        if (functor.imageCode != 0) {
            Emit(functor.imageCode, 1);
        } else if (functor.arity == 0) {
            OffsetOf(functor.name);
            Emit(TermCode::Atom);
            Emit(atoms_.Enter(functor.name).first, 2);
        } else if (functor.arity == 1) {
            Emit(functor.isProperty() ? TermCode::Property : TermCode::Predicate);
            Emit(IndexOf(functor), 2);
        } else {
            Emit(TermCode::Structure);
            AppendOffset(sections_[kClauses], functor.name);
            Emit(functor.arity, 1);
        }
        return true;
    }

    // Writes the goal in full only where it is first met; later places hold just the code and the
    // number. The number is taken before the goal is compiled, so a new shared goal nested in the
    // first one gets 2.
    void EmitShared(const SharedGoal& shared) {
        const auto [number, isNew] = sharedGoals_.Enter(shared);
        Emit(TermCode::Shared);
        Emit(number + 1, 2);  // Numbers count from 1.
        if (isNew) compile_pltree(*shared.goal);
    }

    void WritePredicates() {
        Buffer& section = sections_[kPredicates];
        for (const FunctorRecord* predicate : predicates_.items()) {
            const uint32_t offset = OffsetOf(predicate->name);
            // The property mark shares the number with the offset, so an offset that reaches the
            // mark could not be told from it. For a mark of 0x8000, 0x7FFF is the last offset that
            // fits.
            overflow_ |= offset >= form_.propertyBit;
            AppendNumber(section, predicate->isProperty() ? offset | form_.propertyBit : offset, form_.offsetSize);
            if (predicate->isProperty()) AppendNumber(section, *predicates_.Find(*predicate->propertyBase), 2);
        }
    }

    // Generated predicates are left out: the loader works out their dependencies from their rules.
    void WriteDependants() {
        Buffer& section = sections_[kDependants];
        const auto isWritten = [](const FunctorRecord* dependant) { return !dependant->name.isGenerated(); };
        for (const FunctorRecord* predicate : predicates_.items()) {
            AppendNumber(section, *predicates_.Find(*predicate), 2);
            // The count must use the same test as the loop below: three dependants, one of them
            // generated, give the count 2 and two numbers.
            AppendNumber(section, std::ranges::count_if(predicate->dependants, isWritten), 2);
            for (const FunctorRecord* dependant : predicate->dependants | std::views::filter(isWritten)) {
                const auto index = predicates_.Find(*dependant);
                if (!index) {
                    RaiseIn("create_reftab_sub", ErrorCode::DependantNotInImage, dependant->name.c_str(),
                            dependant->arity);
                }
                AppendNumber(section, *index, 2);
            }
        }
    }

    Buffer Assemble() {
        constexpr uint32_t kStringTableType = 3;
        constexpr size_t kSectionAlignment = 4;

        // An empty header stands before the sections' and another after them.
        std::array<ElfSectionHeader, kImageSectionCount + 2> headers{};
        // The leading zero byte gives the two empty headers, whose name offset is 0, an empty
        // name; the first real name starts at 1.
        AppendText(sections_[kSectionNames], "");
        // All section names have to be in place before the next loop, which pads and copies the
        // section that holds them.
        for (size_t i = 0; i < kImageSectionCount; ++i) {
            headers[i + 1] = {.nameOffset = static_cast<uint32_t>(sections_[kSectionNames].size()),
                              .type = kStringTableType,
                              .alignment = 1};
            AppendText(sections_[kSectionNames], form_.sectionNames[i]);
        }

        Buffer image(sizeof(ElfHeader));
        for (size_t i = 0; i < kImageSectionCount; ++i) {
            Buffer& section = sections_[i];
            // The padding counts in the section's size, so the clause section is filled with End
            // codes instead of zeros. Five bytes of clauses gain three of them, eight gain none.
            const std::byte padding{i == kClauses ? std::to_underlying(TermCode::End) : uint8_t{0}};
            while (section.size() % kSectionAlignment != 0) section.push_back(padding);
            headers[i + 1].offset = static_cast<uint32_t>(image.size());
            headers[i + 1].size = static_cast<uint32_t>(section.size());
            AppendRaw(image, section);
        }

        ElfHeader header{.sectionHeadersOffset = static_cast<uint32_t>(image.size()),
                         .sectionHeaderCount = headers.size()};
        // Swapped only after each field has its value. The section contents need no swap, since
        // AppendNumber does not depend on the machine's order.
        if (engine_.has(kQvxBigEndianImage)) {
            SwapBytes(header);
            for (ElfSectionHeader& sectionHeader : headers) SwapBytes(sectionHeader);
        }
        StoreAt(image, 0, header);
        AppendRaw(image, BytesOf(headers));
        return image;
    }

    Engine& engine_;
    const ImageForm& form_;
    std::array<Buffer, kImageSectionCount> sections_;
    Numbering<Name> names_{ErrorCode::TooManySymbols};
    // Runs parallel to names_: entry i is the offset of the name numbered i.
    Vector<uint32_t> nameOffsets_;
    Numbering<FunctorRecord> predicates_{ErrorCode::TooManyPredicates};
    Numbering<Name> atoms_{ErrorCode::TooManyAtoms};
    Numbering<SharedGoal> sharedGoals_{ErrorCode::TooManySymbols};
    bool overflow_ = false;
};

bool SaveFile(const char* path, const Buffer& bytes) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may be written out only by fclose, so its result counts too. It stands first
    // so that the file is closed even after a short write.
    return std::fclose(file) == 0 && written;
}

}  // namespace

void CompileRuleImage(Engine& engine, const char* path) {
    std::optional<Buffer> image = ImageWriter(engine, kShortForm).Build();
    // Only an offset overflow leads here; a full numbering raises its error out of the first
    // attempt. The second walk takes steps from the limit again.
    if (!image) image = ImageWriter(engine, kLongForm).Build();
    if (!image) Raise(ErrorCode::TooManySymbols);
    if (!SaveFile(path, *image)) Raise(ErrorCode::CannotWriteFile, path);
}

}  // namespace velmo::rules
