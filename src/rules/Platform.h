#pragma once

#include <cstddef>

// The two things that the engine needs and standard C++ cannot tell. Whoever links the engine defines them.

namespace velmo::rules {

/// How far the calling thread's stack can still grow, in bytes.
size_t FreeStackBytes();

/// How many of the `wanted` bytes from `start` on can be read.
size_t ReadableBytes(const void* start, size_t wanted);

}  // namespace velmo::rules
