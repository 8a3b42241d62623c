#pragma once

#include <random>

#include "base/Bytes.h"

namespace velmo::test {

/// A copy of some bytes that ends right before a page which may not be touched, so that reading past them faults.
class GuardedBytes {
public:
    explicit GuardedBytes(ByteView bytes);
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    ~GuardedBytes();

    MutableByteView bytes() const { return bytes_; }

private:
    std::byte* pages_;
    MutableByteView bytes_;
};

/// `original` with a few random changes: bytes, words at the edges of their range, moved runs, a lost end.
Bytes Mutate(ByteView original, std::mt19937& random);

}  // namespace velmo::test
