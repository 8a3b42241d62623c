/*
 * Makes damaged input for tests and lays bytes out so that overruns show. Mutate works on a copy
 * and draws its choices from the caller's generator, while GuardedBytes places a copy against the
 * end of accessible memory. The two share no state.
 */
#include "support/Mutation.h"

#include <algorithm>
#include <new>

#include "base/Windows.h"

namespace velmo::test {
namespace {

constexpr size_t kPageSize = 4096;
constexpr std::byte kGuardByte{0xA5};
constexpr uint32_t kEdgeValues[] = {0, 1, 0x7F, 0x100, 0x101, 0x7FFF, 0xFFFF, 0x7FFF'FFFF, 0xFFFF'FFFC, 0xFFFF'FFFF};

void ChangeOnce(Bytes& bytes, std::mt19937& random) {
    const auto place = [&] { return random() % bytes.size(); };
    const uint32_t edge = kEdgeValues[random() % std::size(kEdgeValues)];
    // Headers hold the sizes and offsets, so they get more than their share.
    const size_t offset = random() % 4 == 0 ? place() % 96 : place();
    // Five of the eight draws pick a case of their own and the other three flip a single bit, so
    // small damage is the commonest.
    switch (random() % 8) {
    case 0: StoreAt(bytes, offset & ~size_t{3}, edge); break;
    case 1: StoreAt(bytes, offset & ~size_t{1}, static_cast<uint16_t>(edge)); break;
    case 2:
        CopyBytes(std::span(bytes).subspan(offset),
                  Slice(ByteView(bytes), place(), random() % 32).value_or(ByteView{}));
        break;
    // At least one byte stays, since a later change takes a remainder by the size.
    case 3: bytes.resize(std::max<size_t>(offset, 1)); break;
    case 4: bytes[offset] = static_cast<std::byte>(random()); break;
    default: bytes[offset] ^= static_cast<std::byte>(1 << random() % 8); break;
    }
}

}  // namespace

GuardedBytes::GuardedBytes(ByteView bytes, size_t guardSize) {
    // Rounds up to whole pages: 100 bytes with a 16-byte guard get 4096, the guard at 4080 and the
    // bytes at 3980. A total of exactly 4096 gets 8192, with the unused part in front.
    const size_t usable = ((bytes.size() + guardSize) / kPageSize + 1) * kPageSize;
    pages_ = static_cast<std::byte*>(VirtualAlloc(nullptr, usable + kPageSize, MEM_RESERVE, PAGE_NOACCESS));
    if (!pages_ || !VirtualAlloc(pages_, usable, MEM_COMMIT, PAGE_READWRITE)) throw std::bad_alloc();
    guard_ = {pages_ + usable - guardSize, guardSize};
    bytes_ = {guard_.data() - bytes.size(), bytes.size()};
    CopyBytes(bytes_, bytes);
    std::ranges::fill(guard_, kGuardByte);
}

bool GuardedBytes::guardIntact() const {
    return std::ranges::all_of(guard_, [](std::byte each) { return each == kGuardByte; });
}

GuardedBytes::~GuardedBytes() {
    // MEM_RELEASE demands a size of 0 and gives back the whole reservation, the inaccessible last
    // page included.
    VirtualFree(pages_, 0, MEM_RELEASE);
}

Bytes Mutate(ByteView original, std::mt19937& random) {
    Bytes bytes(original.begin(), original.end());
    for (auto changes = 1 + random() % 3; changes > 0 && !bytes.empty(); --changes) ChangeOnce(bytes, random);
    return bytes;
}

}  // namespace velmo::test
