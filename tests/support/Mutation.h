#pragma once

#include <random>

#include "base/Bytes.h"

namespace velmo::test {

/// A copy of some bytes that ends right before a page which may not be touched, so that reading past them faults.
/// With `guardSize`, that many bytes of a known pattern lie between them and the page: a write past the end that
/// stops short of the page changes them instead of faulting, and the test can say which call did it.
class GuardedBytes {
public:
    explicit GuardedBytes(ByteView bytes, size_t guardSize = 0);
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    ~GuardedBytes();

    MutableByteView bytes() const { return bytes_; }

    /// False once anything was written into the guard bytes.
    [[nodiscard]] bool guardIntact() const;

private:
    std::byte* pages_;
    MutableByteView bytes_;
    MutableByteView guard_;
};

/// `original` with a few random changes: bytes, words at the edges of their range, moved runs, a lost end.
Bytes Mutate(ByteView original, std::mt19937& random);

}  // namespace velmo::test
