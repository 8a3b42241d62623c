#include "base/StoredFields.h"

#include <algorithm>

namespace velmo {
namespace {

struct MergedBlocks {
    ByteView base;
    ByteView theirs;
    MutableByteView mine;
};

void KeepChangedBits(ByteView base, ByteView theirs, MutableByteView mine) {
    for (size_t at = 0; at < mine.size(); ++at) {
        const std::byte changedHere = base[at] ^ mine[at];
        mine[at] = (theirs[at] & ~changedHere) | (mine[at] & changedHere);
    }
}

/// The field of `size` bytes at `offset`, as much of it as lies inside the blocks.
void MergeField(const MergedBlocks& blocks, size_t offset, size_t size, FieldMerge merge) {
    if (offset >= blocks.mine.size()) return;
    size = std::min(size, blocks.mine.size() - offset);
    const ByteView base = blocks.base.subspan(offset, size);
    const ByteView theirs = blocks.theirs.subspan(offset, size);
    const MutableByteView mine = blocks.mine.subspan(offset, size);
    if (merge == FieldMerge::Bits) {
        KeepChangedBits(base, theirs, mine);
    } else if (std::ranges::equal(base, mine)) {
        CopyBytes(mine, theirs);
    }
}

}  // namespace

void KeepChangedFields(std::span<const StoredField> fields, ByteView base, ByteView theirs, MutableByteView mine) {
    if (base.size() != mine.size() || theirs.size() != mine.size()) return;
    const MergedBlocks blocks{base, theirs, mine};
    size_t next = 0;  // the first byte that no field has merged yet
    for (const StoredField& field : fields) {
        if (field.offset < next) continue;
        if (field.offset > next) MergeField(blocks, next, field.offset - next, FieldMerge::Whole);
        for (size_t row = 0; row < field.rows; ++row) {
            MergeField(blocks, field.offset + row * field.size, field.size, field.merge);
        }
        next = field.end();
    }
    if (next < mine.size()) MergeField(blocks, next, mine.size() - next, FieldMerge::Whole);
}

}  // namespace velmo
