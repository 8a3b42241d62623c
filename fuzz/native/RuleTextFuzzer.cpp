#include <cstring>

#include "RuleFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmo::test::LoadAndExercise({data, size});
    return 0;
}

/// Now and then puts a sample rule in front, since random bytes seldom make one.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    using velmo::test::kSampleRules;
    const std::string_view rule = kSampleRules[seed / 16 % std::size(kSampleRules)];
    if (seed % 16 != 0 || size + rule.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memmove(data + rule.size(), data, size);
    std::memcpy(data, rule.data(), rule.size());
    return size + rule.size();
}
