#pragma once

#include <cstddef>
#include <functional>

namespace velmo::test {

/// Runs `work` on `count` threads at once, each given its number, and returns when all have ended.
void RunOnThreads(size_t count, const std::function<void(size_t)>& work);

}  // namespace velmo::test
